// The order detail view's rows: each cell's rule (time, side, remaining quantity in units, time in force, price
// words, the one quantity column a step fills, the matched price, the status text and the failed step's red
// link), the second leg's child row, and the view's recount of what each step leaves open.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ext/base/RcFile.h"
#include "ext/trade/DealConstants.h"
#include "ext/ui/ReportItems.h"
#include "platform/ui/ReportControl.h"
#include "platform/ui/Wnd.h"
#include "trade/reports/DetailRec.h"
#include "trade/reports/ReportConstants.h"
#include "trade/reports/ViewDetailDlg.h"

namespace {

class DetailRecTest : public ::testing::Test {
 protected:
  // The resources must be loaded before any LoadString, so the tables of expected texts are built
  // inside the tests and not as file-level constants.
  void SetUp() override { ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW")); }
  void TearDown() override { kvRCFileFini(); }
};

// A booked step of a whole-lot securities order of three lots.
COrder StockStep() {
  // The tests start from this step and change a few fields. Its 3000 shares in lots of 1000 make
  // the three lots; status 0 is a booked step, and price2, the price that futures rows show, is
  // not set here.
  COrder o;
  o.dealType = kDealTypeStock;
  o.symbolId = "2330.TW";
  o.symbolName = "台積電";
  o.tradeType = kOrderTradeRegular;
  o.quantity = 3000;
  o.remaining = 3000;
  o.price = 580;
  o.decimals = 2;
  o.side = kOrderSideBuy;
  o.stepCondition = kOrderConditionROD;
  o.time = 1704159000;
  o.status = 0;
  return o;
}

std::string Cell(const CReportRecord& row, int column) {
  const CReportRecordItem* item = row.GetItem(column);
  return item != nullptr ? item->GetCaption() : std::string("<none>");
}

}  // namespace

TEST_F(DetailRecTest, EachCellFollowsItsRule) {
  const std::string lot = LoadString(kReportStrUnitWord);
  const std::string none = LoadString(kReportStrNoPrice);
  // The change functions are lambdas without captures, which convert to plain function pointers;
  // one that captured a local would not compile here.
  const struct {
    const char* name;
    void (*change)(COrder&);
    int column;
    std::string text;
  } kCases[] = {
      {"a time of 0 is an empty cell", [](COrder& o) { o.time = 0; }, DetailCol::kTime, ""},
      {"a time below 0 too", [](COrder& o) { o.time = -5; }, DetailCol::kTime, ""},
      {"a buy", [](COrder&) {}, DetailCol::kSide, LoadString(kDetailStrSideBuy)},
      {"a side that is neither", [](COrder& o) { o.side = 'X'; }, DetailCol::kSide, LoadString(kDetailStrSideOther)},
      {"a securities symbol with its name", [](COrder&) {}, DetailCol::kSymbol, "2330 台積電"},
      {"2500 shares left in lots of 1000 are 2 lots", [](COrder& o) { o.remaining = 2500; }, DetailCol::kRemaining,
       "2" + lot},
      {"fill or kill", [](COrder& o) { o.stepCondition = kOrderConditionFOK; }, DetailCol::kCondition,
       LoadString(kDetailStrConditionFOK)},
      {"an unknown time in force", [](COrder& o) { o.stepCondition = 'Z'; }, DetailCol::kCondition, "--"},
      {"a booked step's ordered lots", [](COrder&) {}, DetailCol::kOrdered, "3" + lot},
      {"and no cancelled quantity", [](COrder&) {}, DetailCol::kCancelled, none},
      {"an odd lot's negative cut is 0", [](COrder& o) { o.tradeType = kOrderTradeOdd, o.cancelled = -5, o.status = 3; },
       DetailCol::kCancelled, "0"},
      {"a fill's matched lots", [](COrder& o) { o.status = 5, o.filled = 1000, o.matchPrice = 575; },
       DetailCol::kMatched, "1" + lot},
      {"and its price", [](COrder& o) { o.status = 5, o.filled = 1000, o.matchPrice = 575; }, DetailCol::kMatchPrice,
       "575.00"},
      {"no fill shows no matched price", [](COrder& o) { o.matchPrice = 575; }, DetailCol::kMatchPrice, "--"},
      {"status 2 fills no quantity column", [](COrder& o) { o.status = 2; }, DetailCol::kOrdered, none},
      {"nor the cancelled", [](COrder& o) { o.status = 2; }, DetailCol::kCancelled, none},
      {"nor the matched", [](COrder& o) { o.status = 2; }, DetailCol::kMatched, none},
      {"and has no status text", [](COrder& o) { o.status = 2; }, DetailCol::kStatus, ""},
      {"a cut's status", [](COrder& o) { o.status = 3; }, DetailCol::kStatus, LoadString(37164)},
      {"a securities price", [](COrder&) {}, DetailCol::kPrice, "580.00"},
      {"range market without a price", [](COrder& o) { o.price = 0, o.priceKind = 24; }, DetailCol::kPrice,
       LoadString(kDetailStrPriceRange)},
      {"limit down without a price", [](COrder& o) { o.price = 0, o.priceKind = kOrderPriceLimitDown; },
       DetailCol::kPrice, LoadString(kDetailStrPriceLimitDown)},
      {"a fixed-price step without a price", [](COrder& o) { o.price = 0, o.tradeType = kOrderTradeFixed; },
       DetailCol::kPrice, LoadString(kDetailStrPriceFixed)},
      {"futures at once without a price is the market", [](COrder& o) {
         // Futures rows take their price from price2, so the 17000 in price must not show. With
         // price2 at 0 an immediate-or-cancel step reads as a market order, while the next case,
         // good for the day, shows "--".
         o.dealType = kDealTypeFutures, o.price = 17000, o.price2 = 0, o.stepCondition = kOrderConditionIOC; },
       DetailCol::kPrice, LoadString(kDetailStrPriceMarket)},
      {"futures for the day without a price", [](COrder& o) { o.dealType = kDealTypeFutures, o.price = 17000, o.price2 = 0; },
       DetailCol::kPrice, "--"},
      {"futures show the second price", [](COrder& o) { o.dealType = kDealTypeOption, o.price2 = 120.5; },
       DetailCol::kPrice, "120.50"},
      {"a combination's price change shows a zero", [](COrder& o) {
         // On a combination's price change 0 counts as a price, so it is printed with the order's
         // two decimals instead of being taken for no price.
         o.dealType = kDealTypeFuturesCombo, o.price2 = 0, o.status = kDetailStatusPriceChange; },
       DetailCol::kPrice, "0.00"},
      {"but not at once", [](COrder& o) {
         // Fill or kill is decided ahead of the price change: the same combination with the same
         // zero price now reads as a market order.
         o.dealType = kDealTypeFuturesCombo, o.price2 = 0, o.status = kDetailStatusPriceChange,
         o.stepCondition = kOrderConditionFOK; },
       DetailCol::kPrice, LoadString(kDetailStrPriceMarket)},
  };
  for (const auto& c : kCases) {
    auto order = std::make_unique<COrder>(StockStep());
    // The order is changed before the row is built from it, because the constructor fills the
    // cells.
    c.change(*order);
    const CDetailRec row(std::move(order));
    ASSERT_EQ(row.GetItemCount(), DetailCol::kColumns) << c.name;
    EXPECT_EQ(Cell(row, c.column), c.text) << c.name;
  }
}

TEST_F(DetailRecTest, AFailedOrUnknownStepsStatusIsARedLinkUnlessTheFlagSaysNever) {
  // Status 2 has no text yet still gets a link, of length 0, unless the flag forbids it; status 5,
  // a fill, gets none even with the flag at 0.
  const struct {
    int status, flag;
    bool link;
    std::string text;
  } kCases[] = {{9, 0, true, LoadString(59271)},
                {9, kDetailStatusFlagNoLink, false, LoadString(59271)},
                {2, 0, true, ""},
                {2, kDetailStatusFlagNoLink, false, ""},
                {5, 0, false, LoadString(37166)}};
  for (const auto& c : kCases) {
    auto order = std::make_unique<COrder>(StockStep());
    order->status = c.status;
    order->flag = c.flag;
    const CDetailRec row(std::move(order));
    const CReportRecordItem* status = row.GetItem(DetailCol::kStatus);
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(status->GetCaption(), c.text) << c.status << "/" << c.flag;
    ASSERT_EQ(status->GetHyperlinksCount(), c.link ? 1 : 0) << c.status << "/" << c.flag;
    if (c.link) {
      EXPECT_EQ(status->GetHyperlinks()[0].start, 0);
      // The link spans the whole text, its length counted in bytes as std::string does.
      EXPECT_EQ(status->GetHyperlinks()[0].length, static_cast<int>(c.text.size()));
      EXPECT_EQ(status->GetTextColor(), kDetailLinkColor);
    }
  }
}

TEST_F(DetailRecTest, OnlyATwoLegCombinationGetsOneChildRowForItsSecondLeg) {
  // 0 and 1 stand for trade types outside the two-leg pair: such a combination gets no child
  // although its second-leg fields are filled in.
  for (const int tradeType : {kReportTwoLegTradeTypeA, kReportTwoLegTradeTypeB, 0, 1}) {
    auto order = std::make_unique<COrder>(StockStep());
    order->dealType = kDealTypeFuturesCombo;
    order->tradeType = tradeType;
    order->side2 = kOrderSideSell;
    order->symbolId2 = "TXFB4";
    order->status = 5;
    order->filled2 = 2;
    order->matchPrice2 = 17010;
    order->remaining2 = 3;
    CDetailRec row(std::move(order));
    const bool twoLeg = tradeType == kReportTwoLegTradeTypeA || tradeType == kReportTwoLegTradeTypeB;
    // The constructor has already added the child, so the count is taken before the call below
    // adds another.
    ASSERT_EQ(row.GetChilds().size(), twoLeg ? 1u : 0u) << tradeType;
    EXPECT_EQ(row.AddSecondLegRow() == 1, twoLeg) << "the call adds a child each time it holds";
    if (!twoLeg) continue;
    const CDetailRec* leg = row.GetSecondLegRow();
    ASSERT_NE(leg, nullptr);
    ASSERT_EQ(leg->GetItemCount(), DetailCol::kColumns);
    for (const int empty : {DetailCol::kTime, DetailCol::kCondition, DetailCol::kPrice, DetailCol::kStatus})
      EXPECT_EQ(Cell(*leg, empty), "") << empty;
    EXPECT_EQ(Cell(*leg, DetailCol::kSide), LoadString(kDetailStrSideSell));
    // The leg's quantity is shown as it is: 3 stays "3", with no division by 1000 and no lot word.
    EXPECT_EQ(Cell(*leg, DetailCol::kRemaining), "3");
    EXPECT_EQ(Cell(*leg, DetailCol::kMatched), "2");
    EXPECT_EQ(Cell(*leg, DetailCol::kMatchPrice), "17010.00");
    // A leg row reaches the order through GetLegOrder, which points at the one its parent owns, so
    // that pointer must not be used after the parent is gone.
    EXPECT_EQ(leg->GetOrder(), nullptr) << "the parent keeps the order";
    EXPECT_EQ(leg->GetLegOrder(), row.GetOrder());
  }
}

TEST_F(DetailRecTest, TheViewCountsWhatEachStepLeavesOpenFromTheStepBefore) {
  // A unit test of the view: made without a service, so its query does not start, and fed the steps as its
  // answer would feed them.
  COrder viewed = StockStep();
  CViewDetailDlg view(kDetailQueryStock, "NONE", std::make_unique<COrder>(viewed), nullptr);
  ASSERT_TRUE(view.CreateView());
  EXPECT_FALSE(view.IsQueryRunning());
  EXPECT_EQ(view.FillDetailRows(), 0) << "no answer held";
  // The shares left are 3000, then 2000 after the fill, 1000 after the cut and 500 after the last
  // fill. Each is divided by the unit of 1000 and rounded down, so the last 500 shows as "0".
  const struct {
    int status, filled, cancelled;
    std::string remaining;
  } kSteps[] = {{0, 0, 0, "3"}, {5, 1000, 0, "2"}, {3, 0, 1000, "1"}, {5, 500, 0, "0"}};
  for (const auto& s : kSteps) {
    auto copy = std::make_unique<COrder>(viewed);
    view.PrepareDetailOrder(copy.get());
    // Every step comes in with the full 3000 left, so the falling figures read at the end come
    // from RecalcRemaining.
    EXPECT_EQ(copy->remaining, 3000);
    // Written after PrepareDetailOrder, so nothing that call sets can replace the step's own
    // figures.
    copy->status = s.status;
    copy->filled = s.filled;
    copy->cancelled = s.cancelled;
    view.AddDetailRecord(std::move(copy));
  }
  // Runs once all steps are in, and their order matters, because each figure starts from the one
  // before.
  view.RecalcRemaining();
  view.GetReport().Populate();
  ASSERT_EQ(view.GetReport().GetRowCount(), 4);
  const std::string lot = LoadString(kReportStrUnitWord);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(view.GetReport().GetItemText(i, DetailCol::kRemaining), kSteps[i].remaining + lot) << i;

  // An overseas order counts in shares; an odd-lot one too.
  COrder overseas = viewed;
  overseas.dealType = kDealTypeHongKong;
  // The view's window is not created here; the unit follows from the order alone.
  EXPECT_EQ(CViewDetailDlg(kDetailQueryStock, "", std::make_unique<COrder>(overseas), nullptr).RemainingUnit(), 1);
  COrder odd = viewed;
  odd.tradeType = kOrderTradeOdd;
  EXPECT_EQ(CViewDetailDlg(kDetailQueryStock, "", std::make_unique<COrder>(odd), nullptr).RemainingUnit(), 1);
  // The regular securities order still gives 1000, so the 1 above comes from the deal type or the
  // trade type that was changed.
  EXPECT_EQ(view.RemainingUnit(), 1000);
  // An overseas order opens no detail view.
  EXPECT_EQ(riRarovOravOpenDetail(1, "", std::make_unique<COrder>(viewed), nullptr), nullptr);
  view.DestroyWindow();
}

TEST_F(DetailRecTest, TheViewCountsTheSecondLegFromItsStepBefore) {
  COrder viewed = StockStep();
  viewed.dealType = kDealTypeFuturesCombo;
  viewed.tradeType = kReportTwoLegTradeTypeA;
  viewed.quantity = 5;
  viewed.side2 = kOrderSideSell;
  viewed.symbolId2 = "TXFB4";
  CViewDetailDlg view(kDetailQueryFutOpt, "NONE", std::make_unique<COrder>(viewed), nullptr);
  ASSERT_TRUE(view.CreateView());
  // The second leg starts from the quantity of 5, loses 2 to its own fill in filled2, then 1 to
  // the cut, which leaves 5, 3 and 2. The cut is given in the plain cancelled field and counts
  // against this leg too.
  const struct {
    int status, filled2, cancelled;
  } kSteps[] = {{0, 0, 0}, {5, 2, 0}, {3, 0, 1}};
  for (const auto& s : kSteps) {
    auto copy = std::make_unique<COrder>(viewed);
    view.PrepareDetailOrder(copy.get());
    copy->status = s.status;
    copy->filled2 = s.filled2;
    copy->cancelled = s.cancelled;
    view.AddDetailRecord(std::move(copy));
  }
  view.RecalcRemaining();
  // The legs are child records, which get rows only while their parent is expanded, so this comes
  // before Populate: three steps make six rows.
  view.GetReport().ExpandAll();
  view.GetReport().Populate();
  ASSERT_EQ(view.GetReport().GetRowCount(), 6) << "each step with its second leg under it";
  const char* kLegLeft[] = {"5", "3", "2"};
  // Parents take the even rows and legs the odd ones, so the legs are at 1, 3 and 5.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(view.GetReport().GetItemText(2 * i + 1, DetailCol::kRemaining), kLegLeft[i]) << i;
  view.DestroyWindow();
}
