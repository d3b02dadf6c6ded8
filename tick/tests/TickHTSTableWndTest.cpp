// The tick table with column sets in a tick pane (offscreen): the caption alone without EditSystemPage, the
// column set and titles each symbol type takes, the rows of the trade series with a valid time drawn with their
// values and colours, the depth view only for types 6 and 9 in its wide or narrow layout, the statistics of an
// empty series, new rows at the newest row painted alone, the order button and following the chart's tick.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TwoStateButton.h"
#include "testsupport/PictureFolder.h"
#include "tick/TickChartConstants.h"
#include "tick/TickHTSTableWnd.h"
#include "tick/TickModeData.h"
#include "tick/TSCellRules.h"
#include "tick/tests/ShownPixels.h"
#include "tick/tests/TickHostFixture.h"

namespace tickhtstable_test {

constexpr const char* kStock = "HT01.TW";    // type 1
constexpr const char* kIndex = "HT02.TW";    // type 2
constexpr const char* kFuture = "HT06.TW";   // type 6: the depth view draws
constexpr const char* kOption = "HT09.TW";   // type 9: so it does
constexpr int kTradeSeries = CHTSTableRows::kSeries;
constexpr int kStatsSeries = CTickDepthStats::kStatsSeries;
constexpr int kBelowTitle = 80;
constexpr int kPastLastKind = 64;

QuoteValue V(int number, const std::string& text) { return QuoteValue{number, text, true}; }

// An entry of the trade series: time, price, bid, ask, tick quantity, total and the side's character.
QuoteFields Entry(int time, int price, int quantity, char side = '0') {
  QuoteFields e;
  if (time != kMissingInt) e[kTickFieldTime] = V(time, std::to_string(time / 3600) + ":" + std::to_string(time % 3600 / 60));
  e[kFieldLast] = V(price, std::to_string(price));
  e[49] = V(price - 1, std::to_string(price - 1));
  e[50] = V(price + 1, std::to_string(price + 1));
  e[kTickFieldVolume] = V(quantity, std::to_string(quantity));
  e[kFieldTotalVolume] = V(quantity * 10, std::to_string(quantity * 10));
  e[kTickFieldSide] = V(side, std::string(1, side));
  return e;
}

class TickHTSTableWndTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    AddPageSymbol(kStock, 1, 1);
    AddPageSymbol(kIndex, 1, 2);
    AddPageSymbol(kFuture, 1, 6);
    AddPageSymbol(kOption, 1, 9);
    for (const char* id : {kStock, kIndex, kFuture, kOption}) {
      CQuoteStore::SetField(id, kFieldReference, 500, "500");
      CQuoteStore::SetField(id, kFieldLimitUp, 550, "550");
      CQuoteStore::SetField(id, kFieldLimitDown, 450, "450");
      CQuoteStore::SetField(id, kFieldTradeUnit, 1);
    }
    EditSystemPage(true);
  }
  void TearDown() override {
    SetPaneServices(PaneServices());
    TickHostTest::TearDown();
  }
  static void EditSystemPage(bool on) {
    PaneServices services;
    services.isEditSystemPage = [on] { return on ? TRUE : FALSE; };
    SetPaneServices(services);
  }
  CTickHTSTableWnd* TableOn(const std::string& id, int height = 320) {
    OpenWith(RUNTIME_CLASS(CTickHTSTableWnd), id);
    auto* wnd = dynamic_cast<CTickHTSTableWnd*>(Hosted());
    EXPECT_NE(wnd, nullptr);
    if (wnd == nullptr) return nullptr;
    wnd->MoveWindow(CRect(0, 0, 480, height));
    wnd->OnSymbolChanged();
    return wnd;
  }
  static void ToTable(CTickHTSTableWnd* wnd) {
    wnd->SendMessage(WM_COMMAND, CTickHTSTableWnd::kTableButtonId, 0);
  }
  static void Paint(CWnd* wnd) {
    ShownPixels shown;
    ASSERT_TRUE(shown.Take(wnd));
  }
  void Notify(int type, const std::string& id) {
    Pane()->SendMessage(WM_HQ_DATA_NOTIFY, static_cast<WPARAM>(type), reinterpret_cast<LPARAM>(id.c_str()));
  }
  // The five levels of a side: prices and quantities from the first level down.
  static void SetDepth(const std::string& id, const int bidQty[5], const int askQty[5]) {
    for (int level = 0; level < 5; ++level) {
      CQuoteStore::SetField(id, CTickDepthStats::kBidPriceField + level, 499 - level, std::to_string(499 - level));
      CQuoteStore::SetField(id, CTickDepthStats::kAskPriceField + level, 501 + level, std::to_string(501 + level));
      CQuoteStore::SetField(id, CTickDepthStats::kBidQtyField + level, bidQty[level], std::to_string(bidQty[level]));
      CQuoteStore::SetField(id, CTickDepthStats::kAskQtyField + level, askQty[level], std::to_string(askQty[level]));
    }
  }
};

TEST_F(TickHTSTableWndTest, WithoutEditSystemPageOnlyTheCaptionShows) {
  for (int i = 0; i < 5; ++i) CQuoteStore::AddTick(kStock, kTradeSeries, Entry(36000 + i, 500 + i, 3));
  EditSystemPage(false);
  CTickHTSTableWnd* wnd = TableOn(kStock);
  ASSERT_NE(wnd, nullptr);
  ToTable(wnd);
  Paint(wnd);
  EXPECT_TRUE(wnd->WasCaptionDrawn());
  EXPECT_TRUE(wnd->GetDrawnRows().empty());
  for (CWnd* control : {static_cast<CWnd*>(wnd->GetViewButton(0)), static_cast<CWnd*>(wnd->GetViewButton(1)),
                        static_cast<CWnd*>(wnd->GetOrderButton()), static_cast<CWnd*>(wnd->GetScrollBar())})
    EXPECT_FALSE(control->IsWindowVisible());
  // Allowed again, the same window draws its rows.
  EditSystemPage(true);
  Paint(wnd);
  EXPECT_FALSE(wnd->WasCaptionDrawn());
  EXPECT_EQ(wnd->GetDrawnRows().size(), 5u);
  EXPECT_TRUE(wnd->GetViewButton(0)->IsWindowVisible());
  // Printed (the window drawn into a page's DC) the same way: the rows, and the caption alone once not allowed.
  CDC printDC;
  printDC.CreateCompatibleDC(nullptr);
  CBitmap sheet;
  ASSERT_TRUE(sheet.CreateCompatibleBitmap(&printDC, 480, 320));
  printDC.SelectObject(&sheet);
  wnd->DrawBackground(&printDC, 1);
  EXPECT_FALSE(wnd->WasCaptionDrawn());
  EXPECT_EQ(wnd->GetDrawnRows().size(), 5u);
  EditSystemPage(false);
  wnd->DrawBackground(&printDC, 1);
  EXPECT_TRUE(wnd->WasCaptionDrawn());
}

TEST_F(TickHTSTableWndTest, EachSymbolTypeTakesItsColumnSetAndTitles) {
  AddPageSymbol("HT07.TW", 1, 7);
  AddPageSymbol("HT17.TW", 1, 17);
  AddPageSymbol("HT05.TW", 1, 5);
  const struct {
    const char* id;
    int set;
    std::vector<int> codes;
    UINT priceTitle;
  } cases[] = {
      {kStock, 0, {47, 49, 50, 48, 51, 52}, kTSStrPrice},
      {kIndex, 1, {47, 48, 51, 52}, kTSStrIndexPrice},
      {"HT07.TW", 2, {47, 48}, kTSStrPrice},
      {"HT17.TW", 3, {47, 49, 50, 99}, 0},
      {"HT05.TW", 4, {47, 49, 50, 51, 52}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    CTickHTSTableWnd* wnd = TableOn(c.id);
    ASSERT_NE(wnd, nullptr);
    EXPECT_EQ(wnd->GetColumnSetInUse(), c.set);
    EXPECT_EQ(CHTSTableRows::ColumnSet(wnd->GetColumnSetInUse()), c.codes);
    EXPECT_EQ(wnd->GetColumnWidths().size(), c.codes.size());
    if (c.priceTitle != 0) {
      CStockAttr attr;
      ASSERT_TRUE(CQuoteStore::GetAttr(c.id, attr));
      EXPECT_EQ(CTickHTSTableWnd::ColumnTitleId(kFieldLast, attr.GetSymbolType(), true), c.priceTitle);
    }
    page->DestroyWindow();
    page.reset();
  }
  // Without a key the price has no title; the depth view's labels share the bid and ask titles.
  EXPECT_EQ(CTickHTSTableWnd::ColumnTitleId(kFieldLast, 1, false), 0u);
  EXPECT_EQ(CTickHTSTableWnd::ColumnTitleId(40, 1, true), CTickHTSTableWnd::ColumnTitleId(49, 1, true));
  EXPECT_EQ(CTickHTSTableWnd::ColumnTitleId(42, 1, true), CTickHTSTableWnd::ColumnTitleId(50, 1, true));
  EXPECT_EQ(CTickHTSTableWnd::ColumnTitleId(17, 1, true), 62512u);
  EXPECT_EQ(CTickHTSTableWnd::ColumnTitleId(27, 1, true), 62523u);
  EXPECT_EQ(CTickHTSTableWnd::ColumnTitleId(1, 1, true), 0u);
}

TEST_F(TickHTSTableWndTest, TheTableDrawsTheEntriesWithATimeInTheirValuesAndColours) {
  // An entry without a time or past the day's end is no row; one after them still is.
  const QuoteFields entries[] = {Entry(36000, 520, 3, '1'), Entry(0, 510, 4), Entry(86401, 510, 4),
                                 Entry(36010, 480, 7, '2'), Entry(36020, 550, 2), Entry(36030, 450, 5)};
  for (const QuoteFields& e : entries) CQuoteStore::AddTick(kStock, kTradeSeries, e);
  CTickHTSTableWnd* wnd = TableOn(kStock);
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->GetView(), CTickHTSTableWnd::kDepthView);
  ToTable(wnd);
  EXPECT_EQ(wnd->GetView(), CTickHTSTableWnd::kTableView);
  EXPECT_EQ(wnd->GetShownRows(), (std::vector<int>{0, 3, 4, 5}));
  EXPECT_EQ(wnd->GetViewButton(1)->GetState(), 1);
  EXPECT_EQ(wnd->GetViewButton(0)->GetState(), 0);
  Paint(wnd);
  ASSERT_TRUE(RenderToPng(wnd, (PictureFolder() / "tick-table.png").string()));
  const auto& rows = wnd->GetDrawnRows();
  ASSERT_EQ(rows.size(), 4u);
  // Set 0: time, bid, ask, price, tick quantity, total; oldest first.
  struct Expect {
    int price;
    int priceText, priceBack, quantityColour;
  };
  const Expect expected[] = {
      {520, kChartColorUp, kChartColorLabelBack, kChartColorDown},   // above the reference; bid side
      {480, kChartColorDown, kChartColorLabelBack, kChartColorUp},   // below it; ask side
      {550, kChartColorLimitUpText, kChartColorLimitUpBack, kChartColorUnchanged},
      {450, kChartColorLimitDownText, kChartColorLimitDownBack, kChartColorUnchanged},
  };
  for (size_t r = 0; r < rows.size(); ++r) {
    SCOPED_TRACE(r);
    ASSERT_EQ(rows[r].size(), 6u);
    // Shown at the symbol's decimals.
    EXPECT_EQ(rows[r][3].text, Pane()->GetStockKey()->GetAttr().GetPriceString(expected[r].price));
    EXPECT_EQ(rows[r][3].textColour, expected[r].priceText);
    EXPECT_EQ(rows[r][3].backColour, expected[r].priceBack);
    EXPECT_EQ(rows[r][4].textColour, expected[r].quantityColour);
    EXPECT_FALSE(rows[r][0].text.empty());
  }
  // Back to the depth view: the rows stay.
  wnd->SendMessage(WM_COMMAND, CTickHTSTableWnd::kDepthButtonId, 0);
  EXPECT_EQ(wnd->GetView(), CTickHTSTableWnd::kDepthView);
  EXPECT_EQ(wnd->GetShownRows().size(), 4u);
  EXPECT_FALSE(wnd->GetOrderButton()->IsWindowVisible());
}

TEST_F(TickHTSTableWndTest, TheDepthViewDrawsForTypesSixAndNineInTheLayoutTheQuantitiesAllow) {
  const int some[5] = {12, 30, 7, 5, 44}, none[5] = {0, 0, 0, 0, 0};
  const struct {
    const char* id;
    const int* quantities;
    int width;
    bool drawn;
    bool wide;
    const char* picture;
  } cases[] = {
      {kFuture, some, 480, true, true, "depth-view.png"},
      {kOption, some, 480, true, true, nullptr},
      {kFuture, none, 480, true, false, nullptr},   // no quantity: no bars, however wide
      {kFuture, some, 150, true, false, nullptr},   // bars under 20 pixels
      {kStock, some, 480, false, false, nullptr},   // a stock has no depth view
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.id) + " " + std::to_string(c.width));
    SetDepth(c.id, c.quantities, c.quantities);
    CTickHTSTableWnd* wnd = TableOn(c.id);
    ASSERT_NE(wnd, nullptr);
    wnd->MoveWindow(CRect(0, 0, c.width, 320));
    Paint(wnd);
    if (c.picture != nullptr) {
      ASSERT_TRUE(RenderToPng(wnd, (PictureFolder() / c.picture).string()));
    }
    EXPECT_EQ(wnd->GetDrawnDepthRows() > 0, c.drawn);
    if (!c.drawn) continue;
    EXPECT_EQ(wnd->GetDrawnDepthRows(), 6);  // the header and five levels
    EXPECT_EQ(wnd->GetDrawnDepthLayout().wide, c.wide);
    EXPECT_EQ(wnd->GetDrawnDepthLayout().widths.size(), c.wide ? 6u : 4u);
    page->DestroyWindow();
    page.reset();
  }
}

TEST_F(TickHTSTableWndTest, TheStatisticsFollowTheNewestEntryAndShowMissingWhileTheSeriesIsEmpty) {
  const int some[5] = {12, 30, 7, 5, 44};
  SetDepth(kFuture, some, some);
  CTickHTSTableWnd* wnd = TableOn(kFuture);
  ASSERT_NE(wnd, nullptr);
  Paint(wnd);
  // Nine values, every one "--" while the statistics series holds nothing.
  ASSERT_EQ(wnd->GetDrawnStats().size(), 9u);
  for (const DepthStatCell& cell : wnd->GetDrawnStats()) EXPECT_EQ(cell.text, "--");
  QuoteFields stats;
  stats[40] = V(12, "12");
  stats[41] = V(6, "6");
  stats[42] = V(7, "7");
  stats[43] = V(7, "7");
  CQuoteStore::AddTick(kFuture, kStatsSeries, stats);
  Notify(kHqsTick, kFuture);
  Paint(wnd);
  ASSERT_EQ(wnd->GetDrawnStats().size(), 9u);
  // Row by row: bids (40, 41, 40/41), asks (42, 43, 42/43), differences (115, 116, 120).
  const std::vector<std::string> texts = {"12", "6", "2.00", "7", "7", "1.00", "+5", "-1", "+1.00"};
  for (size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(wnd->GetDrawnStats()[i].text, texts[i]) << i;
}

TEST_F(TickHTSTableWndTest, NewRowsAtTheNewestRowPaintOnlyThemselvesAndNothingWhenScrolledBack) {
  constexpr int kPage = 10;
  const struct {
    const char* name;
    int before, added;
    bool scrolledBack;
    int painted;
  } cases[] = {
      {"three new at the newest row", 40, 3, false, 3},
      {"three new, scrolled back", 40, 3, true, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CQuoteStore::ClearTicks(kStock, kTradeSeries);
    int entries = 0;
    // Prices and quantities whose texts are all as wide, so that no new row widens a column.
    for (; entries < c.before; ++entries)
      CQuoteStore::AddTick(kStock, kTradeSeries, Entry(36000 + entries, 510 + entries % 4, 3));
    CTickHTSTableWnd* wnd = TableOn(kStock);
    ASSERT_NE(wnd, nullptr);
    const int height = 2 + CTickHTSTableWnd::kButtonBand + (wnd->GetTitleBand().Height()) +
                       kPage * wnd->GetRowHeight() + wnd->GetRowHeight() / 2;
    // Below the pane's title strip, which a tick notice repaints, and alone, as in its place on a page: the
    // window system moves the pixels of a window no visible sibling overlaps, and repaints the rest.
    wnd->MoveWindow(CRect(0, kBelowTitle, 480, kBelowTitle + height));
    for (int kind = 0; kind < kPastLastKind; ++kind)
      if (CTickChildWnd* other = Pane()->GetChild(kind); other != nullptr && other != wnd) other->ShowWindow(SW_HIDE);
    ToTable(wnd);
    ASSERT_EQ(wnd->GetVisibleRowCount(), kPage);
    ASSERT_TRUE(wnd->NeedsScroll());
    if (c.scrolledBack) wnd->SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
    Paint(wnd);
    const int paintedBefore = wnd->GetPaintedRowCount();
    for (int k = 0; k < c.added; ++k, ++entries)
      CQuoteStore::AddTick(kStock, kTradeSeries, Entry(36000 + entries, 510 + entries % 4, 3));
    Notify(kHqsTick, kStock);
    wnd->RedrawWindow(nullptr, RDW_UPDATENOW);
    EXPECT_EQ(static_cast<int>(wnd->GetShownRows().size()), c.before + c.added);
    EXPECT_EQ(wnd->GetPaintedRowCount() - paintedBefore, c.painted);
    if (c.painted > 0) {
      // The band painted holds the newest rows.
      ASSERT_FALSE(wnd->GetDrawnRows().empty());
      EXPECT_EQ(wnd->GetDrawnRows().back()[0].text, CTSCellRules::DaySecondsText(36000 + entries - 1));
    }
    page->DestroyWindow();
    page.reset();
  }
}

TEST_F(TickHTSTableWndTest, TheOrderButtonTurnsTheRowsAndFollowingATickBringsItsRowIntoView) {
  for (int i = 0; i < 40; ++i) CQuoteStore::AddTick(kStock, kTradeSeries, Entry(36000 + i, 510 + i % 4, 3));
  CTickHTSTableWnd* wnd = TableOn(kStock, 220);
  ASSERT_NE(wnd, nullptr);
  ToTable(wnd);
  ASSERT_FALSE(wnd->IsLatestAtTop());
  int first = -1, last = -1;
  wnd->GetVisibleRowRange(first, last);
  EXPECT_EQ(last, 39);  // oldest first, the newest at the page's bottom
  // The button's command is its id's low 16 bits.
  wnd->SendMessage(WM_COMMAND, kTSButtonCommand, 0);
  EXPECT_TRUE(wnd->IsLatestAtTop());
  EXPECT_EQ(Pane()->GetTickModeData()->GetLatestAtTop(), 1);
  EXPECT_EQ(wnd->GetOrderButton()->GetState(), 0);
  wnd->GetVisibleRowRange(first, last);
  EXPECT_EQ(first, 39);  // newest first, at the top
  EXPECT_LT(last, first);
  // An entry that is a row comes into view at the page's bottom; one that is none changes nothing.
  wnd->SyncToTick(3);
  wnd->GetVisibleRowRange(first, last);
  EXPECT_EQ(last, 3);
  wnd->SyncToTick(1000);
  int first2 = -1, last2 = -1;
  wnd->GetVisibleRowRange(first2, last2);
  EXPECT_EQ(last2, 3);
  EXPECT_EQ(first2, first);
}

}  // namespace tickhtstable_test
