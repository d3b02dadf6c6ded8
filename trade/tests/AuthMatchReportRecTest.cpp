// The order and margin report rows: a futures or options order's cells and child rows (a two-leg order's leg row
// and its fills alternating between the two symbols), the margin rows' maintenance ratio reckoned at the current
// price, and the colours every cell and row takes in the dark and the light scheme, asked through the report
// control as it draws them.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/ReportColor.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "trade/AuthMatchReportCtrl.h"
#include "trade/FinanceDetailPreRec.h"
#include "trade/FinanceQueryPreRec.h"
#include "trade/MatchQueryRec.h"
#include "trade/MatchSortRec.h"
#include "trade/MatchTradeMergerRec.h"
#include "trade/StoreQueryOtherRec.h"
#include "trade/StoreQueryZEPRec.h"
#include "trade/MatchFutOptQueryRec.h"

namespace {

class AuthMatchReportRecTest : public ::testing::Test {
 protected:
  // The rows' words are the string table's: a test of them compares real texts, not two empty ones.
  void SetUp() override {
    HQTestReset(3);
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  }
  void TearDown() override { kvRCFileFini(); }
};

CStockKey Key(const char* id, int decimals, int last, int symbolType = 3) {
  CStockAttr attr(id, 0, symbolType);
  attr.SetDecimalPt(decimals);
  CStockKey key(attr);
  key.SetQuoteValid(TRUE);
  if (last != kMissingInt) key.SetField(kFieldLast, last);
  return key;
}

OrderReportRecord Fill(double price, int matched, int legSide = kReportSideNone) {
  OrderReportRecord fill;
  fill.kind = kOrderReportFill;
  fill.matchPrice = price;
  fill.matchedQty = matched;
  fill.legSide = legSide;
  return fill;
}

OrderReportRecord FutOptOrder(int market, int side, int state) {
  OrderReportRecord record;
  record.orderNo = "F0001";
  record.symbol = "TXFA7";
  record.market = market;
  record.side = side;
  record.legSide = side == kReportSideBuy ? kReportSideSell : kReportSideBuy;
  record.state = state;
  record.orderQty = 5;
  record.orderPrice = 17000;
  record.priceKind = 0;
  return record;
}

// The text a report column shows for a record's item, and its colours, asked of the report control.
struct Shown {
  std::string text;
  COLORREF text_color;
  COLORREF ground;
};

class RowsReport {
 public:
  // One column per item of the widest row (the holdings').
  static constexpr int kColumns = CStoreQueryBaseRec::kColumnCount;
  RowsReport() {
    for (int c = 0; c < kColumns; ++c) m_report.AddColumn(std::make_unique<CReportColumn>(c, std::to_string(c), 60));
  }
  CAuthMatchReportCtrl& Control() { return m_report; }
  void Add(std::unique_ptr<CReportRecord> record) { m_report.AddRecord(std::move(record)); }
  void Show() {
    m_report.ExpandAll();
    m_report.Populate();
  }
  Shown Cell(int row, int item) const {
    ReportItemMetrics metrics;
    m_report.GetItemMetrics(row, m_report.GetColumn(item), &metrics);
    return {metrics.text, metrics.foreground, metrics.background};
  }

 private:
  CAuthMatchReportCtrl m_report;
};

}  // namespace

// A two-leg order's fills L, F1, F2, F3: the order row, the leg row from L on the leg's symbol with L's side, then
// F1 on the order's symbol, F2 on the leg's and F3 on the order's again, each price in its own symbol's format.
TEST_F(AuthMatchReportRecTest, ATwoLegOrdersLegRowComesFirstAndItsFillsAlternateBetweenTheSymbols) {
  const CStockKey own = Key("TXFA7.TF", 0, 17000);
  const CStockKey leg = Key("TXFB7.TF", 2, 1705000);
  auto color = std::make_shared<CReportColor>();
  using R = CMatchFutOptQueryRec;
  struct Row {
    const char* name;
    std::vector<OrderReportRecord> fills;
    std::vector<const CStockKey*> childKeys;
    std::vector<std::string> childPrices;
  };
  const Row kRows[] = {
      {"L, F1, F2, F3",
       {Fill(17050, 2, kReportSideBuy), Fill(17001, 1), Fill(17002.5, 1), Fill(17003, 1)},
       {&leg, &own, &leg, &own},
       {"17050.00", "17001", "17002.50", "17003"}},
      {"L alone", {Fill(17050, 2, kReportSideBuy)}, {&leg}, {"17050.00"}},
      {"no fills", {}, {}, {}},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    OrderReportRecord record = FutOptOrder(kOrderReportMarketTwoLegFutures, kReportSideSell, kReportStatePartlyFilled);
    record.fills = row.fills;
    R order(record, &own, &leg, color);
    ASSERT_EQ(order.GetItemCount(), R::kColumnCount);
    EXPECT_EQ(order.GetItem(R::kType)->GetCaption(), GetSideText(record.legSide)) << "the order row's leg part side";
    ASSERT_EQ(order.GetChilds().size(), row.childKeys.size());
    for (size_t i = 0; i < row.childKeys.size(); ++i) {
      SCOPED_TRACE(i);
      const auto& child = static_cast<const R&>(*order.GetChilds()[i]);
      EXPECT_EQ(child.GetStockKey(), row.childKeys[i]);
      EXPECT_EQ(child.GetColor(), color) << "the parent's colour object";
      ASSERT_EQ(child.GetItemCount(), R::kColumnCount);
      EXPECT_EQ(child.GetItem(R::kBidPrice)->GetCaption(), row.childPrices[i]);
      EXPECT_EQ(child.GetColourSide(), row.fills[i].legSide);
    }
    if (!row.childKeys.empty()) {
      const auto& legRow = static_cast<const R&>(*order.GetChilds()[0]);
      EXPECT_EQ(legRow.GetItem(R::kType)->GetCaption(), GetSideText(kReportSideBuy)) << "L's own leg side";
      EXPECT_EQ(legRow.GetItem(R::kId)->GetTooltip(), "TXFB7.TF");
    }
  }
}

// A single-leg order's cells: a market order's price word over 0, the state's word, the quantities in units, the
// fills as child rows, and the remaining quantity (a two-leg order's matched contracts halved).
TEST_F(AuthMatchReportRecTest, AnOrdersCellsShowItsPriceStateQuantitiesAndRemainder) {
  using R = CMatchFutOptQueryRec;
  const CStockKey own = Key("TXFA7.TF", 0, 17000);
  OrderReportRecord market = FutOptOrder(kOrderReportMarketFutures, kReportSideBuy, kReportStateWorking);
  market.priceKind = kReportPriceKindMarket;
  market.fills = {Fill(17010, 1), Fill(0, 0)};
  R row(market, &own, nullptr, nullptr);
  const auto* price = dynamic_cast<const CReportRecordItemNumber*>(row.GetItem(R::kAskPrice));
  ASSERT_NE(price, nullptr);
  EXPECT_EQ(price->GetCaption(), "市價");
  EXPECT_EQ(price->GetValue(), 0);
  EXPECT_EQ(row.GetItem(R::kState)->GetCaption(), "委託中");
  EXPECT_EQ(row.GetItem(R::kAskAmount)->GetCaption(), "5");
  EXPECT_EQ(row.GetItem(R::kBidPrice)->GetCaption(), "") << "no match price yet";
  EXPECT_EQ(row.GetItem(R::kBidAmount)->GetCaption(), "");
  EXPECT_EQ(row.GetItem(R::kVolRemain)->GetCaption(), "4");
  EXPECT_EQ(row.GetItem(R::kSource)->GetCaption(), "--") << "a source the table lacks";
  ASSERT_EQ(row.GetChilds().size(), 2u);
  EXPECT_EQ(row.GetChilds()[0]->GetItem(R::kBidAmount)->GetCaption(), "1");
  EXPECT_EQ(row.GetChilds()[1]->GetItem(R::kBidPrice)->GetCaption(), "") << "a fill price of 0 is blank";

  // Two legs: 3 contracts matched over both legs fill 1 of 5 ordered.
  OrderReportRecord spread = FutOptOrder(kOrderReportMarketTwoLegOptions, kReportSideBuy, kReportStatePartlyFilled);
  spread.matchedQty = 1;
  spread.fills = {Fill(10, 1, kReportSideSell), Fill(11, 1)};
  const R twoLegs(spread, nullptr, nullptr, nullptr);
  EXPECT_EQ(twoLegs.GetItem(R::kVolRemain)->GetCaption(), "4");
  EXPECT_EQ(twoLegs.GetItem(R::kId)->GetCaption(), twoLegs.GetItem(R::kId)->GetTooltip()) << "no key: the id";
  EXPECT_EQ(twoLegs.GetItem(R::kId)->GetHyperlinksCount(), 0);
  EXPECT_EQ(twoLegs.GetItem(R::kPrice)->GetCaption(), LoadString(39128)) << "no quote";
}

// The colours a report draws an order row in, both schemes: a sell partly filled shows TYPE in 184 and STATE in 35,
// the grounds alternate 176 and 177, and the current price at its upper limit is on red in the default text colour,
// except for a symbol of the derived book's type.
TEST_F(AuthMatchReportRecTest, AnOrderRowsColoursFollowItsSideStateAndLimitsInBothSchemes) {
  using R = CMatchFutOptQueryRec;
  CStockKey own = Key("TXFA7.TF", 0, 17000);
  own.SetField(kFieldLimitUp, 17000);
  own.SetField(kFieldLimitDown, 15000);
  own.SetField(kFieldChange, -20);
  CStockKey derived = Key("TXFA7.TF", 0, 17000, 6);
  derived.SetField(kFieldLimitUp, 17000);
  derived.SetField(kFieldLimitDown, 15000);
  derived.SetField(kFieldChange, 0);
  auto color = std::make_shared<CReportColor>();
  RowsReport report;
  report.Add(std::make_unique<R>(FutOptOrder(kOrderReportMarketFutures, kReportSideSell, kReportStatePartlyFilled),
                                 &own, nullptr, color));
  report.Add(std::make_unique<R>(FutOptOrder(kOrderReportMarketFutures, kReportSideBuy, kReportStateWorking),
                                 &derived, nullptr, color));
  report.Show();
  struct Row {
    int scheme;
    COLORREF type;
    COLORREF state;
  };
  // The colours as the palette gives them: 184 (#3EBCEF dark, #0090D5 light), 35 (#FF0000 in both).
  const Row kSchemes[] = {{CReportColor::kSchemeDark, RGB(0x3E, 0xBC, 0xEF), RGB(0xFF, 0x00, 0x00)},
                          {CReportColor::kSchemeLight, RGB(0x00, 0x90, 0xD5), RGB(0xFF, 0x00, 0x00)}};
  for (const Row& scheme : kSchemes) {
    SCOPED_TRACE(scheme.scheme);
    color->SetScheme(scheme.scheme);
    EXPECT_EQ(report.Cell(0, R::kType).text_color, scheme.type);
    EXPECT_EQ(report.Cell(0, R::kState).text_color, scheme.state);
    EXPECT_EQ(report.Cell(0, R::kNo).ground, color->GetColor(R::kEvenRowId));
    EXPECT_EQ(report.Cell(1, R::kNo).ground, color->GetColor(R::kOddRowId));
    const Shown limit = report.Cell(0, R::kPrice);
    EXPECT_EQ(limit.ground, color->GetColor(CReportColor::kIdLimitUpBack));
    EXPECT_EQ(limit.text_color, color->GetColor(CReportColor::kIdText)) << "the default text on the limit ground";
    EXPECT_EQ(report.Cell(1, R::kPrice).ground, color->GetColor(R::kOddRowId)) << "no limit ground for type 6";
    EXPECT_EQ(report.Cell(1, R::kPrice).text_color, color->GetColor(40)) << "a change of 0: the unchanged colour";
    EXPECT_EQ(report.Cell(0, R::kPrice + 1).text_color, color->GetColor(1)) << "the source: the default text";
    EXPECT_EQ(report.Cell(1, R::kType).text_color, color->GetColor(181)) << "a working buy";
  }
}

// The margin rows reckon the maintenance ratio at the current price: a purchase's worth over its collateral, a
// sale's guarantee and collateral over its worth; none for a collateral of 0 or a symbol without a price. Their
// quantities are in lots, a missing date shows "--", and every cell takes the kind's colour.
TEST_F(AuthMatchReportRecTest, MarginRowsReckonTheRatioAtTheCurrentPriceAndTakeTheKindsColour) {
  struct Row {
    const char* name;
    int kind;
    int quantity;
    int price;  // the current price at 2 decimals; kMissingInt for none
    double collateral, guarantee;
    const char* ratio;
    const char* units;
  };
  const Row kRows[] = {
      {"a margin purchase", kReportCreditMarginPurchase, 2000, 5000, 60000, 0, "166.67%", "2"},
      {"a short sale", kReportCreditShortSale, 1000, 2000, 12000, 18000, "150.00%", "1"},
      {"a purchase without collateral", kReportCreditMarginPurchase, 2000, 5000, 0, 0, "", "2"},
      {"no current price", kReportCreditMarginPurchase, 2000, kMissingInt, 60000, 0, "", "2"},
  };
  auto color = std::make_shared<CReportColor>();
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const CStockKey key = Key("2330.TW", 2, row.price, 1);
    MarginPositionRecord position;
    position.symbol = "2330";
    position.kind = row.kind;
    position.quantity = row.quantity;
    position.collateral = row.collateral;
    position.guarantee = row.guarantee;
    position.ratio = 180.5;
    RowsReport report;
    report.Add(std::make_unique<CFinanceDetailPreRec>(position, &key, color));
    report.Add(std::make_unique<CFinanceQueryPreRec>(position, &key, color));
    report.Show();
    EXPECT_EQ(report.Cell(0, CFinanceDetailPreRec::kReferPreserveRatio).text, row.ratio);
    EXPECT_EQ(report.Cell(1, CFinanceQueryPreRec::kPreserveRatio).text, row.ratio);
    EXPECT_EQ(report.Cell(0, CFinanceDetailPreRec::kPreserveRatio).text, "180.50%") << "as delivered";
    EXPECT_EQ(report.Cell(0, CFinanceDetailPreRec::kMatchVol).text, row.units);
    EXPECT_EQ(report.Cell(1, CFinanceQueryPreRec::kAmount).text, row.units);
    EXPECT_EQ(report.Cell(0, CFinanceDetailPreRec::kMatchDate).text, "--");
    EXPECT_EQ(report.Cell(1, CFinanceQueryPreRec::kBidDate).text, "--");
    const UINT kindId = row.kind == kReportCreditMarginPurchase ? CFinancePreRec::kIdMarginPurchase
                                                                : CFinancePreRec::kIdShortSale;
    for (int item = 0; item < CFinanceDetailPreRec::kColumnCount; ++item)
      EXPECT_EQ(report.Cell(0, item).text_color, color->GetColor(kindId)) << "column " << item;
    EXPECT_EQ(report.Cell(0, 0).ground, color->GetColor(CFinancePreRec::kEvenRowId));
    EXPECT_EQ(report.Cell(1, 0).ground, color->GetColor(CFinancePreRec::kOddRowId));
  }
}

namespace {

OrderReportRecord StockOrder(int orderType, int ordered, int side, int state) {
  OrderReportRecord record;
  record.orderNo = "A0001";
  record.symbol = "2330";
  record.market = kOrderReportMarketStock;
  record.orderType = orderType;
  record.orderQty = ordered;
  record.side = side;
  record.state = state;
  record.orderPrice = 600;
  return record;
}

}  // namespace

// The stock order rows' quantities in trading units with the shares' mark for odd lots, their empty cells for no
// fill yet, and one child row per fill that takes its parent's colours column by column.
TEST_F(AuthMatchReportRecTest, StockOrderRowsShowTradingUnitsAndAChildRowPerFill) {
  struct Row {
    const char* name;
    int orderType;
    int ordered;
    const char* askAmount;
  };
  const Row kRows[] = {
      {"300 odd-lot shares", kReportOrderTypeOddLot, 300, "(股)300"},
      {"3000 shares of a 1000 lot", 0, 3000, "3"},
  };
  ASSERT_EQ(LoadString(47099), "(股)");
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    const OrderReportRecord record = StockOrder(row.orderType, row.ordered, kReportSideBuy, kReportStateWorking);
    const CMatchSortRec sort(record, nullptr, nullptr);
    EXPECT_EQ(sort.GetItem(CMatchSortRec::kAskAmount)->GetCaption(), row.askAmount);
    EXPECT_EQ(sort.GetItem(CMatchSortRec::kBidPrice)->GetCaption(), "") << "no match price";
    EXPECT_EQ(sort.GetItem(CMatchSortRec::kBidAmount)->GetCaption(), "") << "nothing matched";
    EXPECT_EQ(sort.GetItem(CMatchSortRec::kVolRemain)->GetCaption(), row.askAmount) << "all of it remains";
    EXPECT_TRUE(sort.GetChilds().empty());
    const CMatchTradeMergerRec merged(record, nullptr, nullptr);
    EXPECT_EQ(merged.GetItem(CMatchTradeMergerRec::kAskAmount)->GetCaption(), row.askAmount);
    EXPECT_EQ(merged.GetItem(CMatchTradeMergerRec::kBidTime)->GetCaption(), " ") << "no fill time: one blank";
    const CMatchQueryRec fill(record, nullptr, nullptr);
    EXPECT_EQ(fill.GetItem(CMatchQueryRec::kBidAmount)->GetCaption(), row.askAmount);
  }

  OrderReportRecord filled = StockOrder(0, 3000, kReportSideSell, kReportStatePartlyFilled);
  filled.fills = {Fill(601, 1000), Fill(602, 1000)};
  filled.fills[1].addedUpQty = 2000;
  auto color = std::make_shared<CReportColor>();
  RowsReport report;
  report.Add(std::make_unique<CMatchSortRec>(filled, nullptr, color));
  report.Add(std::make_unique<CMatchTradeMergerRec>(filled, nullptr, color));
  report.Show();
  ASSERT_EQ(report.Control().GetRowCount(), 6) << "each order and its two fills";
  EXPECT_EQ(report.Cell(0, CMatchSortRec::kVolRemain).text, "1");
  EXPECT_EQ(report.Cell(1, CMatchSortRec::kBidPrice).text, "601.00");
  EXPECT_EQ(report.Cell(2, CMatchSortRec::kBidAmount).text, "1");
  EXPECT_EQ(report.Cell(1, CMatchSortRec::kNo).text, "") << "a fill row's leading cells are empty";
  EXPECT_EQ(report.Cell(5, CMatchTradeMergerRec::kAddUpAmount).text, "2");
  EXPECT_EQ(report.Cell(5, CMatchTradeMergerRec::kBidTime).text, "--");
  // A fill row colours its columns as its order does: a partly filled sell.
  EXPECT_EQ(report.Cell(1, CMatchSortRec::kType).text_color, color->GetColor(32));
  EXPECT_EQ(report.Cell(1, CMatchSortRec::kBidPrice).text_color, color->GetColor(37));
  EXPECT_EQ(report.Cell(4, CMatchTradeMergerRec::kBidPrice).text_color, color->GetColor(95));
  EXPECT_EQ(report.Cell(1, CMatchSortRec::kNo).ground, color->GetColor(CMatchSortRec::kOddRowId));
  EXPECT_EQ(report.Cell(3, CMatchTradeMergerRec::kNo).ground, color->GetColor(CMatchTradeMergerRec::kOddRowId));
}

// A working buy shows its TYPE and ASKPRICE in the order kind's colour (29 in the sorted list, 86 in the merged one:
// #F78E1C dark, #FF00FF light); the current price at its upper limit puts the sorted row's PRICE on red whatever
// the row's own prices; a fill row follows its side and the symbol's change.
TEST_F(AuthMatchReportRecTest, StockRowsColourTheirOrderKindAndTheCurrentPriceAtItsLimit) {
  CStockKey key = Key("2330.TW", 2, 66000, 1);
  key.SetField(kFieldLimitUp, 66000);
  key.SetField(kFieldLimitDown, 54000);
  key.SetField(kFieldChange, 500);
  auto color = std::make_shared<CReportColor>();
  const OrderReportRecord record = StockOrder(0, 1000, kReportSideBuy, kReportStateWorking);
  RowsReport report;
  report.Add(std::make_unique<CMatchSortRec>(record, &key, color));
  report.Add(std::make_unique<CMatchTradeMergerRec>(record, &key, color));
  report.Add(std::make_unique<CMatchQueryRec>(record, &key, color));
  report.Show();
  struct Scheme {
    int scheme;
    COLORREF orderKind;
  };
  const Scheme kSchemes[] = {{CReportColor::kSchemeDark, RGB(0xF7, 0x8E, 0x1C)},
                             {CReportColor::kSchemeLight, RGB(0xFF, 0x00, 0xFF)}};
  for (const Scheme& scheme : kSchemes) {
    SCOPED_TRACE(scheme.scheme);
    color->SetScheme(scheme.scheme);
    EXPECT_EQ(report.Cell(0, CMatchSortRec::kType).text_color, scheme.orderKind);
    EXPECT_EQ(report.Cell(0, CMatchSortRec::kAskPrice).text_color, scheme.orderKind) << "no symbol table: no limit";
    EXPECT_EQ(report.Cell(1, CMatchTradeMergerRec::kType).text_color, scheme.orderKind);
    EXPECT_EQ(report.Cell(0, CMatchSortRec::kPrice).ground, color->GetColor(CReportColor::kIdLimitUpBack));
    EXPECT_EQ(report.Cell(0, CMatchSortRec::kPrice).text_color, color->GetColor(CReportColor::kIdText));
    EXPECT_EQ(report.Cell(0, CMatchSortRec::kAskPrice).ground, color->GetColor(CMatchSortRec::kEvenRowId));
    EXPECT_EQ(report.Cell(2, CMatchQueryRec::kNo).text_color, color->GetColor(58)) << "a buy's fill";
    EXPECT_EQ(report.Cell(2, CMatchQueryRec::kPriceFluctuation).text_color, color->GetColor(60)) << "a rise";
    EXPECT_EQ(report.Cell(2, CMatchQueryRec::kPrice).ground, color->GetColor(CReportColor::kIdLimitUpBack));
    EXPECT_EQ(report.Cell(2, CMatchQueryRec::kNo).ground, color->GetColor(CMatchQueryRec::kEvenRowId));
  }
}

// The holding rows: the balances as stored (no lots), the change ratio or (the ZEP row) the change itself in the
// third column, both quote columns in the change's colour or on the limit ground by the current price, and every
// other column in the holdings' colour.
TEST_F(AuthMatchReportRecTest, HoldingRowsShowTheirBalancesAndColourTheQuoteColumnsByTheChange) {
  CStockKey rising = Key("2330.TW", 2, 60000, 1);
  rising.SetField(kFieldChange, 50, "0.50");
  rising.SetField(kFieldChangeRatio, 84, "0.84%");
  CStockKey atLimit = Key("2330.TW", 2, 66000, 1);
  atLimit.SetField(kFieldLimitUp, 66000);
  atLimit.SetField(kFieldLimitDown, 54000);
  atLimit.SetField(kFieldChange, -10, "-0.10");
  HoldingRecord holding;
  holding.symbol = "2330";
  holding.cash = {3000, 1000, 500, 3500, 3500};
  holding.certificate.usable = 7;
  holding.equel = 12;
  auto color = std::make_shared<CReportColor>();
  RowsReport report;
  report.Add(std::make_unique<CStoreQueryBaseRec>(holding, &rising, color));
  report.Add(std::make_unique<CStoreQueryZEPRec>(holding, &rising, color));
  report.Add(std::make_unique<CStoreQueryOtherRec>(holding, &atLimit, color));
  report.Show();
  using R = CStoreQueryBaseRec;
  EXPECT_EQ(report.Cell(0, R::kPriceChangeRatio).text, "0.84%");
  EXPECT_EQ(report.Cell(1, R::kPriceChangeRatio).text, "0.50") << "the ZEP row shows the change";
  EXPECT_EQ(report.Cell(0, R::kCashPre).text, "3,000") << "as stored, no lots";
  EXPECT_EQ(report.Cell(0, R::kCertificateUsability).text, "7");
  EXPECT_EQ(report.Cell(0, R::kEquel).text, "12");
  for (const int row : {0, 1}) {
    EXPECT_EQ(report.Cell(row, R::kPriceRt).text_color, color->GetColor(145)) << "a rise, row " << row;
    EXPECT_EQ(report.Cell(row, R::kPriceChangeRatio).text_color, color->GetColor(145));
  }
  EXPECT_EQ(report.Cell(0, R::kCashBuy).text_color, color->GetColor(R::kIdQuantity));
  EXPECT_EQ(report.Cell(0, R::kId).text_color, color->GetColor(R::kIdQuantity));
  EXPECT_EQ(report.Cell(2, R::kPriceRt).ground, color->GetColor(CReportColor::kIdLimitUpBack));
  EXPECT_EQ(report.Cell(2, R::kPriceChangeRatio).ground, color->GetColor(CReportColor::kIdLimitUpBack));
  EXPECT_EQ(report.Cell(2, R::kPriceRt).text_color, color->GetColor(CReportColor::kIdText));
  EXPECT_EQ(report.Cell(2, R::kCashPre).ground, color->GetColor(R::kEvenRowId)) << "no limit ground there";
  EXPECT_EQ(report.Cell(1, R::kCashPre).ground, color->GetColor(R::kOddRowId));
}

// A stock order row's price: a market order shows the market price's word over 0 (as the futures rows do), a
// limit order its price in the symbol's format.
TEST_F(AuthMatchReportRecTest, AStockOrderRowShowsAMarketOrdersPriceAsItsWord) {
  using R = CMatchSortRec;
  const CStockKey tsmc = Key("2330.TW", 2, 60000);
  const struct {
    int priceKind;
    double price;
    std::string caption;
    bool zero;  // the cell's value is 0
  } kOrders[] = {{kReportPriceKindMarket, 0, "市價", true}, {0, 600, "600.00", false}};
  for (const auto& order : kOrders) {
    SCOPED_TRACE(order.caption);
    OrderReportRecord record;
    record.orderNo = "A0001";
    record.symbol = "2330";
    record.market = kOrderReportMarketStock;
    record.orderType = 0;
    record.side = kReportSideBuy;
    record.priceKind = order.priceKind;
    record.orderPrice = order.price;
    record.orderQty = 1000;
    const R row(record, &tsmc, nullptr);
    const auto* price = dynamic_cast<const CReportRecordItemNumber*>(row.GetItem(R::kAskPrice));
    ASSERT_NE(price, nullptr);
    EXPECT_EQ(price->GetCaption(), order.caption);
    EXPECT_EQ(price->GetValue() == 0, order.zero);
  }
}
