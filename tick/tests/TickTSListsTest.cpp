// The pre-market and simulated time-and-sales lists and the derived-orders row in a tick pane (offscreen): which
// symbols show them, their cells' rules, and the table that never scrolls.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TwoStateButton.h"
#include "tick/TickDerivedOrdersWnd.h"
#include "tick/TickPMSTSWnd.h"
#include "tick/TickStockSimulate.h"
#include "tick/tests/TickHostFixture.h"

namespace {

constexpr const char* kIndex = "TSE.TW";
constexpr const char* kFutures = "TXF00.TF";

class TickTSListsTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    AddPageSymbol(kIndex, 1, 2);
    CQuoteStore::AddSymbol(SymbolRecord::Make(3, kFutures, "TXF00", kFutures), CStockAttr(kFutures, 3, 6, 1));
    for (const char* id : {kHostListed, kFutures}) {
      CQuoteStore::SetField(id, kFieldReference, 58000, "580.00");
      CQuoteStore::SetField(id, kFieldLimitUp, 63800, "638.00");
      CQuoteStore::SetField(id, kFieldLimitDown, 52200, "522.00");
      CQuoteStore::SetField(id, kFieldTradeUnit, 1);
    }
  }
  template <typename Wnd>
  Wnd* Host(const std::string& symbol) {
    OpenWith(RUNTIME_CLASS(Wnd), symbol);
    auto* wnd = dynamic_cast<Wnd*>(Hosted());
    EXPECT_NE(wnd, nullptr);
    if (wnd != nullptr) wnd->MoveWindow(CRect(0, 0, 420, 300));
    return wnd;
  }
  static void AddTick(const std::string& id, int frequency, int seconds, int price, int bid, int volume) {
    QuoteFields tick;
    tick[kTSCodeTime].number = seconds;
    tick[kTSCodePrice].number = price;
    tick[kTSCodeBid].number = bid;
    tick[kTSCodeAsk].number = price;
    tick[kTSCodeVolume].number = volume;
    CQuoteStore::AddTick(id, frequency, tick);
  }
  // The text the list draws in a cell: the text of a drawing of the row into a DC, read from the cell rules.
  static std::string BidText(CTickTSWnd* list, int row) { return list->GetCellText(nullptr, row, kTSCodeBid); }
};

TEST_F(TickTSListsTest, TheSimulatedListShowsStocksAndANoticeForOtherSymbols) {
  for (int i = 0; i < 3; ++i) AddTick(kHostListed, kTSFreqSimulated, 48600 + i, 58000 + 50 * i, 57950, 4);
  auto* list = Host<CTickStockSimulate>(kHostListed);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(CTickPaneWnd::GetKindClassName(kTickKindSimulatedList), std::string("CTickStockSimulate"));
  EXPECT_TRUE(list->ShowsList());
  EXPECT_EQ(list->GetShownList(), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(list->GetColumnCount(), 5);
  EXPECT_EQ(list->GetColumnTitle(kTSCodePrice), LoadString(kTSStrSimulatedPrice));
  EXPECT_EQ(list->GetColumnTitle(kTSCodeVolume), LoadString(kTSStrSimulatedVolume));
  EXPECT_EQ(list->GetColumnTitle(kTSCodeTime), LoadString(kTSStrTime));
  ASSERT_TRUE(RenderToPng(list, testing::TempDir() + "ts-simulated.png"));
  EXPECT_TRUE(list->GetCornerButton()->IsWindowVisible());
  // An index: the notice, no scroll bar and no button.
  ASSERT_TRUE(Pane()->SetSymbol(kIndex, TRUE, FALSE));
  list->OnSymbolChanged();
  EXPECT_FALSE(list->ShowsList());
  ASSERT_TRUE(RenderToPng(list, testing::TempDir() + "ts-simulated-index.png"));
  EXPECT_FALSE(list->GetCornerButton()->IsWindowVisible());
  EXPECT_FALSE(list->GetScrollBar()->IsWindowVisible());
  EXPECT_FALSE(LoadString(kTSStrNotAStock).empty());
  // Back on a stock the list and its button come back.
  ASSERT_TRUE(Pane()->SetSymbol(kHostListed, TRUE, FALSE));
  list->OnSymbolChanged();
  ASSERT_TRUE(RenderToPng(list, testing::TempDir() + "ts-simulated.png"));
  EXPECT_TRUE(list->GetCornerButton()->IsWindowVisible());
}

TEST_F(TickTSListsTest, PreMarketCellsTakeBidsByTheSymbolsRuleAndAZeroVolumeIsMissing) {
  AddTick(kHostListed, kTSFreqPreMarket, 30600, 58000, -5, 0);
  AddTick(kHostListed, kTSFreqPreMarket, 30601, 58100, 58050, 3);
  AddTick(kFutures, kTSFreqPreMarket, 30600, 58000, -5, 2);
  auto* list = Host<CTickPMSTSWnd>(kHostListed);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetTickFrequency(), kTSFreqPreMarket);
  EXPECT_EQ(list->GetShownList().size(), 2u);
  // Its own settings start oldest first; the pane's stay as they are.
  EXPECT_NE(list->GetModeData(), Pane()->GetTickModeData());
  EXPECT_EQ(list->GetModeData()->GetLatestAtTop(), 0);
  EXPECT_EQ(list->GetModeData()->GetSubchart(), kTSPreMarketSubchart);
  const struct {
    const char* symbol;
    int row;
    std::string bid;
    std::string volume;
  } rows[] = {
      {kHostListed, 0, LoadString(kTSStrMissing), LoadString(kTSStrMissing)},
      {kHostListed, 1, "580.50", "3"},
      {kFutures, 0, "-0.05", "2"},
  };
  for (const auto& row : rows) {
    // Binding the shown symbol again would start its ticks afresh.
    if (Pane()->GetStockKey()->GetSymbolID() != row.symbol) {
      ASSERT_TRUE(Pane()->SetSymbol(row.symbol, TRUE, FALSE));
      list->OnSymbolChanged();
    }
    EXPECT_EQ(list->GetPreMarketCellText(row.row, kTSCodeBid), row.bid) << row.symbol << row.row;
    EXPECT_EQ(list->GetPreMarketCellText(row.row, kTSCodeVolume), row.volume) << row.symbol << row.row;
  }
  // A symbol whose type maps to another column set: the title band alone.
  ASSERT_TRUE(Pane()->SetSymbol(kIndex, TRUE, FALSE));
  list->OnSymbolChanged();
  EXPECT_EQ(list->GetColumnCount(), 0);
  EXPECT_EQ(list->GetColumnGap(), 0);
  // The corner button stores the order in the list's own settings.
  list->SendMessage(WM_COMMAND, kTSButtonCommand, 0);
  EXPECT_EQ(list->GetModeData()->GetLatestAtTop(), 1);
  EXPECT_EQ(Pane()->GetTickModeData()->GetLatestAtTop(), 0);
}

TEST_F(TickTSListsTest, DerivedOrdersShowFourColumnsOnFuturesOnlyAndNeverScroll) {
  const struct {
    int field;
    int value;
    const char* text;
  } fields[] = {{kFieldDerivedBidQty, 12, "12"}, {kFieldDerivedBidPrice, 63800, "638.00"},
                {kFieldDerivedAskPrice, 0, "0"}, {kFieldDerivedAskQty, 9, "9"}};
  for (const auto& f : fields) CQuoteStore::SetField(kFutures, f.field, f.value, f.text);
  auto* table = Host<CTickDerivedOrdersWnd>(kHostListed);
  ASSERT_NE(table, nullptr);
  EXPECT_EQ(CTickPaneWnd::GetKindClassName(kTickKindDerivedOrders), std::string("CTickDerivedOrdersWnd"));
  EXPECT_EQ(table->GetColumnCount(), 0);
  ASSERT_TRUE(Pane()->SetSymbol(kFutures, TRUE, FALSE));
  table->OnSymbolChanged();
  ASSERT_EQ(table->GetColumnCount(), 4);
  const UINT titles[] = {kDerivedStrBidQty, kDerivedStrBidPrice, kDerivedStrAskPrice, kDerivedStrAskQty};
  for (int c = 0; c < 4; ++c) {
    EXPECT_EQ(table->GetFieldTitle(table->GetColumnField(c)), LoadString(titles[c])) << c;
    EXPECT_GT(table->GetColumnWidth(c), 0) << c;
  }
  int text = 0, back = 0;
  EXPECT_EQ(table->GetValueText(kFieldDerivedBidPrice, text, back), "638.00");
  EXPECT_EQ(back, kTickLimitUpBackColor);
  EXPECT_EQ(text, kTickLimitUpTextColor);
  EXPECT_EQ(table->GetValueText(kFieldDerivedAskPrice, text, back), "--");
  EXPECT_EQ(table->GetValueText(kFieldDerivedBidQty, text, back), "12");
  // A cell too narrow for "9..." shows "...".
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  std::string narrow = "638.00";
  CTickDerivedOrdersWnd::FitTextOrDots(&dc, narrow, CRect(0, 0, 4, 10), TRUE);
  EXPECT_EQ(narrow, "...");
  // No height ever shows the scroll bar.
  for (int height : {30, 300, 900}) {
    table->MoveWindow(CRect(0, 0, 420, height));
    table->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
    EXPECT_FALSE(table->GetScrollBar()->IsWindowVisible()) << height;
  }
  EXPECT_TRUE(RenderToPng(table, testing::TempDir() + "derived-orders.png"));
}

// A real display's glyph advances are fractional and a text's extent rounds them: a column exactly as wide as its
// widest text ends it in an ellipsis ("…" for a title, "235…" for a price). Every column of the row keeps a pixel
// to spare over its title and its value, as they are drawn.
TEST_F(TickTSListsTest, EveryDerivedOrdersColumnHoldsItsTitleAndValueWithAPixelToSpare) {
  const struct {
    int field;
    int value;
    const char* text;
  } fields[] = {{kFieldDerivedBidQty, 73, "73"}, {kFieldDerivedBidPrice, 2351200, "23512"},
                {kFieldDerivedAskPrice, 2351500, "23515"}, {kFieldDerivedAskQty, 1042, "1042"}};
  for (const auto& f : fields) CQuoteStore::SetField(kFutures, f.field, f.value, f.text);
  auto* table = Host<CTickDerivedOrdersWnd>(kHostListed);
  ASSERT_NE(table, nullptr);
  ASSERT_TRUE(Pane()->SetSymbol(kFutures, TRUE, FALSE));
  table->OnSymbolChanged();
  ASSERT_EQ(table->GetColumnCount(), 4);
  CTickModeData* data = table->GetModeData();
  ASSERT_NE(data, nullptr);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  for (int c = 0; c < table->GetColumnCount(); ++c) {
    SCOPED_TRACE(c);
    const int field = table->GetColumnField(c);
    int text = 0, back = 0;
    const std::string value = table->GetValueText(field, text, back);
    ASSERT_FALSE(value.empty());
    CFont* old = dc.SelectObject(&data->GetFontRef(0)->GetFont());
    const int title = dc.GetTextExtent(CTickDerivedOrdersWnd::GetFieldTitle(field)).cx;
    dc.SelectObject(&data->GetSmallerFontRef(1)->GetFont());
    const int digits = dc.GetTextExtent(value).cx;
    dc.SelectObject(old);
    EXPECT_GT(table->GetColumnWidth(c), title);
    EXPECT_GT(table->GetColumnWidth(c), digits);
  }
}

}  // namespace
