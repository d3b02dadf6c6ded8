// The titled report view on the offscreen platform: emptying its report releases the rows' pooled quote keys
// only when the view pooled them (a second key for two-leg option rows), a quote reaches the rows of its symbol,
// and the report takes the place the form marks for it.

#include "trade/views/ViewStrategyTitleReport.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "ext/ui/ReportItems.h"
#include "ext/ui/StockTradeRec.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"

namespace {

constexpr int kPriceItem = 1;
constexpr int kPlaceholderTop = 120;

// A report view whose form marks the report's place, with order rows of the given symbols.
class OrderRowsView : public CViewStrategyTitleReport {
 public:
  explicit OrderRowsView(int pooled) { m_poolKeyFlag = pooled; }

  void AddRow(int dealType, const std::string& leg1, const std::string& leg2) {
    auto order = std::make_unique<COrder>();
    order->dealType = dealType;
    order->symbolId = leg1;
    order->symbolId2 = leg2;
    auto row = std::make_unique<CStockTradeRec>(std::move(order));
    row->AddItem(std::make_unique<CReportRecordItemText>(leg1));
    row->AddItem(std::make_unique<CReportRecordItemNumber>(0.0, 2));
    GetReport()->AddRecord2(std::move(row), TRUE);
  }
  double ShownPrice(int record) const {
    return static_cast<CReportRecordItemNumber*>(GetReport()->GetRecord(record)->GetItem(kPriceItem))->GetValue();
  }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override {
    if (CViewStrategyTitleReport::OnCreate(createStruct) == -1) return -1;
    GetReport()->AddColumn(std::make_unique<CReportColumn>(0, "Symbol", 100));
    GetReport()->AddColumn(std::make_unique<CReportColumn>(kPriceItem, "Price", 80));
    return CreateDlgControl(m_placeholder, this, kReportPlaceholderId, "", CRect(8, kPlaceholderTop, 100, 140), 0)
               ? 0
               : -1;
  }

 private:
  CStatic m_placeholder;
};

class TitleReportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::Clear();
    int serial = 1;
    for (const char* symbol : {"2330.TW", "2317.TW", "2454.TW"}) {
      CQuoteStore::AddSymbol(SymbolRecord::Make(serial++, symbol, symbol, symbol, 1), CStockAttr(symbol, 1, 1));
      CQuoteStore::SetField(symbol, kFieldReference, 10000, "100.00");
    }
    stocks = StartStockMgr2();
    ASSERT_TRUE(frame.Create("Frame", "report host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr,
                             0));
  }
  void TearDown() override {
    frame.DestroyWindow();
    StopStockMgr2();
    CQuoteStore::Clear();
  }
  std::map<std::string, int> RefCounts() const {
    std::map<std::string, int> counts;
    for (const char* symbol : {"2330.TW", "2317.TW", "2454.TW"}) counts[symbol] = stocks->GetPoolRefCount(symbol);
    return counts;
  }

  CWnd frame;
  CStockMgr2* stocks = nullptr;
};

TEST_F(TitleReportTest, EmptyingReleasesTheRowsPooledKeysOnlyWhenTheViewPooledThem) {
  const struct {
    int pooled;
    std::map<std::string, int> left;
  } kCases[] = {
      // Leg 1 of every row; leg 2 of the two-leg option row only (the futures spread keeps its second key).
      {1, {{"2330.TW", 1}, {"2317.TW", 2}, {"2454.TW", 2}}},
      {0, {{"2330.TW", 3}, {"2317.TW", 3}, {"2454.TW", 3}}},
  };
  for (const auto& c : kCases) {
    for (const char* symbol : {"2330.TW", "2317.TW", "2454.TW"})
      for (int i = 0; i < 3; ++i) ASSERT_NE(stocks->AddPoolStockKey(symbol, 0), nullptr);
    {
      OrderRowsView view(c.pooled);
      ASSERT_TRUE(view.CreateView(&frame, CRect(0, 0, 400, 300), 0xE901));
      view.AddRow(kDealTypeStock, "2330.TW", "");
      view.AddRow(kDealTypeOptionPair, "2317.TW", "2454.TW");
      view.AddRow(kDealTypeFuturesCombo, "2330.TW", "2454.TW");
      ASSERT_EQ(view.GetReport()->GetRecordCount(), 3);
      view.ResetView();
      EXPECT_EQ(view.GetReport()->GetRecordCount(), 0) << "pooled " << c.pooled;
      EXPECT_EQ(RefCounts(), c.left) << "pooled " << c.pooled;
      // Emptying an empty report releases nothing more, nor does the view going.
    }
    EXPECT_EQ(RefCounts(), c.left) << "pooled " << c.pooled;
    for (const char* symbol : {"2330.TW", "2317.TW", "2454.TW"})
      while (stocks->DelPoolStockKey(symbol)) {
      }
  }
}

TEST_F(TitleReportTest, AQuoteReachesTheRowsOfItsSymbolAndBadArgumentsTouchNothing) {
  for (const char* symbol : {"2330.TW", "2317.TW"}) ASSERT_NE(stocks->AddPoolStockKey(symbol, 0), nullptr);
  OrderRowsView view(0);
  ASSERT_TRUE(view.CreateView(&frame, CRect(0, 0, 400, 300), 0xE901));
  view.AddRow(kDealTypeStock, "2330.TW", "");
  view.AddRow(kDealTypeStock, "2317.TW", "");
  CQuoteStore::SetField("2330.TW", kFieldLast, 10250, "102.50");

  BOOL changed = -1;
  EXPECT_FALSE(view.UpdateReportQuotes("2330.TW", -1, view.GetReport(), &changed));
  EXPECT_FALSE(view.UpdateReportQuotes("", kPriceItem, view.GetReport(), &changed));
  EXPECT_FALSE(view.UpdateReportQuotes("2454.TW", kPriceItem, view.GetReport(), &changed)) << "no pooled key";
  EXPECT_EQ(changed, -1) << "nothing was touched";
  EXPECT_EQ(view.ShownPrice(0), 0.0);

  EXPECT_TRUE(view.UpdateReportQuotes("2330.TW", kPriceItem, view.GetReport(), &changed));
  EXPECT_TRUE(changed);
  EXPECT_DOUBLE_EQ(view.ShownPrice(0), 102.5);
  EXPECT_DOUBLE_EQ(static_cast<CStockTradeRec*>(view.GetReport()->GetRecord(0))->GetOrder()->currentPrice, 102.5);
  EXPECT_EQ(view.ShownPrice(1), 0.0) << "another symbol's row keeps its price";
  // A pooled symbol in no row still redraws: every row with an order may answer for it. No price moves.
  ASSERT_NE(stocks->AddPoolStockKey("2454.TW", 0), nullptr);
  changed = FALSE;
  EXPECT_TRUE(view.UpdateReportQuotes("2454.TW", kPriceItem, view.GetReport(), &changed));
  EXPECT_TRUE(changed);
  EXPECT_DOUBLE_EQ(view.ShownPrice(0), 102.5);
  EXPECT_EQ(view.ShownPrice(1), 0.0);
  stocks->DelPoolStockKey("2454.TW");
  stocks->DelPoolStockKey("2330.TW");
  stocks->DelPoolStockKey("2317.TW");
}

TEST_F(TitleReportTest, TheReportTakesThePlaceTheFormMarksAndKeepsTheRestOfTheView) {
  OrderRowsView view(0);
  ASSERT_TRUE(view.CreateView(&frame, CRect(0, 0, 400, 300), 0xE901));
  view.SendMessage(WM_INITIALUPDATE);
  for (HWND child : GetChildWindows(view.GetSafeHwnd()))
    EXPECT_NE(CWnd::FromHandle(child)->GetDlgCtrlID(), static_cast<int>(CViewStrategyTitleReport::kReportPlaceholderId))
        << "the placeholder is gone";
  CRect placed;
  view.GetReport()->GetWindowRect(&placed);
  ::ScreenToClient(view.GetSafeHwnd(), &placed);
  EXPECT_EQ(placed, CRect(8, kPlaceholderTop, 8 + 400, 300));
  view.MoveWindow(0, 0, 300, 250);
  view.GetReport()->GetWindowRect(&placed);
  ::ScreenToClient(view.GetSafeHwnd(), &placed);
  EXPECT_EQ(placed, CRect(8, kPlaceholderTop, 8 + 300, 250));
}

TEST_F(TitleReportTest, TheReportsMessagesGetTheBasesAnswers) {
  OrderRowsView view(0);
  ASSERT_TRUE(view.CreateView(&frame, CRect(0, 0, 400, 300), 0xE901));
  view.SendMessage(WM_INITIALUPDATE);
  view.AddRow(kDealTypeStock, "2330.TW", "");
  CRect heading;
  ASSERT_TRUE(view.GetReport()->GetHeaderItemRect(0, &heading));
  const CPoint onRow(heading.left + 5, heading.bottom + 5);
  ASSERT_EQ(view.GetReport()->HitTestRow(onRow), 0);
  const struct {
    const char* name;
    LRESULT answer;
    LRESULT expected;
  } kAnswers[] = {
      {"row command on a row", view.GetReport()->SendRowCommand(3, onRow), 0},
      {"row command off the rows", view.GetReport()->SendRowCommand(3, CPoint(5, 290)), 0},
      {"report command 0", view.GetReport()->SendReportCommand(0), 0},
      {"report command 7", view.GetReport()->SendReportCommand(7), -1},
  };
  for (const auto& a : kAnswers) EXPECT_EQ(a.answer, a.expected) << a.name;
  EXPECT_EQ(view.GetReport()->QueryToolTip(onRow), "") << "the base keeps no number-and-order records";
}

}  // namespace
