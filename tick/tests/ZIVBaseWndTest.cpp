// The module lists' base in a tick pane (offscreen): notes and marks merged among the trades, the time filter,
// new ticks that move the rows' pixels and paint only the rows that came in, lists grown in steps against a list
// made at once, scrolling, the quote notice that changes nothing, and the cells' texts.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/WindowPixels.h"
#include "platform/ui/testing/Spin.h"
#include "tick/TSCellRules.h"
#include "tick/ZIVBaseWnd.h"
#include "tick/tests/ShownPixels.h"
#include "tick/tests/TSTickFeed.h"
#include "tick/tests/TickHostFixture.h"

// The base as a list above it uses it, counting the rows it draws.
class CZIVCountingList : public ZIVBaseWnd {
  DECLARE_DYNCREATE(CZIVCountingList, ZIVBaseWnd)
  void DrawRows(CDC* dc, const CRect& clip, const CRect& rowArea, int count, const int* codes, int first, int last,
                int gap) override {
    // Only the rows the clip reaches are painted on the screen.
    for (int row = first, position = 0; first >= 0 && row <= last; ++row, ++position) {
      const CRect band(rowArea.left, rowArea.top + position * GetRowHeight(), rowArea.right,
                       rowArea.top + (position + 1) * GetRowHeight());
      CRect meet;
      if (meet.IntersectRect(band, clip)) drawnRows.push_back(row);
    }
    ZIVBaseWnd::DrawRows(dc, clip, rowArea, count, codes, first, last, gap);
  }
  std::vector<int> drawnRows;
};

namespace {

constexpr const char* kNotesSymbol = "0700.HK";
constexpr int kBelowTitle = 80;
constexpr int kTickKindCount = 64;  // past the highest kind a pane makes
constexpr const char* kQuietNotesSymbol = "0388.HK";  // sub type 205: its notes are not refreshed

class ZIVBaseTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    CQuoteStore::AddSymbol(SymbolRecord::Make(kTickHongKongExchange, kNotesSymbol, "0700", kNotesSymbol),
                           CStockAttr(kNotesSymbol, kTickHongKongExchange, kTickHongKongSymbolType, 2));
    CQuoteStore::AddSymbol(SymbolRecord::Make(kTickHongKongExchange, kQuietNotesSymbol, "0388", kQuietNotesSymbol),
                           CStockAttr(kQuietNotesSymbol, kTickHongKongExchange, kTickHongKongSymbolType, 205));
    CQuoteStore::SetField(kHostListed, kFieldReference, 58000, "580.00");
    CQuoteStore::SetField(kHostListed, kFieldTradeUnit, 1);
  }
  void TearDown() override {
    CWnd::SetInvalidateObserver(nullptr);
    TickHostTest::TearDown();
  }
  void Host(const std::string& symbol, int height = 300) {
    OpenWith(RUNTIME_CLASS(CZIVCountingList), symbol);
    list = dynamic_cast<CZIVCountingList*>(Hosted());
    ASSERT_NE(list, nullptr);
    list->MoveWindow(CRect(0, 0, 420, height));
  }
  // The list's height for a page of rows (and half a row more, which shows no row).
  int HeightForRows(int rows) const {
    return 2 + list->GetTitleHeight() + rows * list->GetRowHeight() + list->GetRowHeight() / 2;
  }
  void Notify(int type, const std::string& id) {
    Pane()->SendMessage(WM_HQ_DATA_NOTIFY, static_cast<WPARAM>(type), reinterpret_cast<LPARAM>(id.c_str()));
  }
  SCROLLINFO Scroll() const {
    SCROLLINFO info;
    list->GetScrollBar()->GetScrollInfo(&info, SIF_RANGE | SIF_PAGE | SIF_POS);
    return info;
  }
  // Paints the whole window once the window system shows it.
  void PaintAll() {
    ShownPixels shown;
    ASSERT_TRUE(shown.Take(list));
  }
  std::vector<CRect> marked;
  void SpyMarks() {
    marked.clear();
    const HWND hwnd = list->GetSafeHwnd();
    CWnd::SetInvalidateObserver([this, hwnd](HWND h, const CRect& r) {
      if (h == hwnd) marked.push_back(r);
    });
  }

  CZIVCountingList* list = nullptr;
};

TEST_F(ZIVBaseTest, NotesStandBeforeTheirTickAndMarksFollowThePrice) {
  for (const char* id : {kNotesSymbol, kQuietNotesSymbol}) {
    SCOPED_TRACE(id);
    for (int i = 0; i < 3; ++i) AddTrade(id, 36000 + i, 30000 + 100 * i);
    AddNote(id, "X", 1, 36001);
    AddNote(id, LoadString(kTSStrMarkA), 2, 36002);
    AddNote(id, "Y", 1, 36001);
    AddNote(id, LoadString(kTSStrMarkB), 0, 36000);
    AddNote(id, "Z", 9, 36003);  // past the end: at the end
    AddNote(id, "W", 1, 0);      // no time: no row
    Host(id);
    if (id == std::string(kQuietNotesSymbol)) {
      // A symbol whose notes are not refreshed still merges the notes its key holds.
      ASSERT_FALSE(list->HasTickNotes(list->GetStockKey()));
      list->GetStockKey()->UpdateTick(kTSFreqNotes, 0, 0);
      list->RebuildTickList(TRUE);
    }
    EXPECT_EQ(list->GetShownList(), (std::vector<int>{0, -1, -3, 1, 2, -5}));
    EXPECT_EQ(list->GetNoteSuffix(-1), "X");
    EXPECT_EQ(list->GetNoteSuffix(2), LoadString(kTSStrMarkA));
    EXPECT_EQ(list->GetNoteSuffix(0), LoadString(kTSStrMarkB));
    EXPECT_EQ(list->GetNoteSuffix(1), "");
    EXPECT_TRUE(list->IsMarkedA(2));
    EXPECT_TRUE(list->IsMarkedB(0));
    // The price column is as wide as a price with the longest suffix shown.
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    int suffix = 0;
    EXPECT_TRUE(list->GetNoteSuffixWidth(&dc, suffix));
    EXPECT_GT(suffix, 0);
    int price = -1;
    for (int c = 0; c < list->GetColumnCount(); ++c)
      if (list->GetColumnCodes()[c] == kTSCodePrice) price = c;
    ASSERT_GE(price, 0);
    list->CalcColumnWidths(TRUE, TRUE);
    EXPECT_GT(list->GetColumnWidth(price), dc.GetTextExtent(list->GetCellText(3, kTSCodePrice)).cx);
    page->DestroyWindow();
    page.reset();
  }
}

TEST_F(ZIVBaseTest, OnlyTicksWithATimeAreShownNegativeTimesIncluded) {
  const struct {
    bool hasTime;
    int seconds;
    bool shown;
  } cases[] = {{true, 36000, true}, {true, 0, false}, {false, 0, false}, {true, -5, true}, {true, 86400, true}};
  std::vector<int> expected;
  for (size_t i = 0; i < std::size(cases); ++i) {
    QuoteFields tick;
    if (cases[i].hasTime) tick[kTSCodeTime].number = cases[i].seconds;
    tick[kTSCodePrice].number = 58000;
    CQuoteStore::AddTick(kHostListed, kTickFreqTrade, tick);
    if (cases[i].shown) expected.push_back(static_cast<int>(i));
  }
  Host(kHostListed);
  EXPECT_EQ(list->GetShownList(), expected);
  EXPECT_EQ(list->GetShownCount(), static_cast<int>(expected.size()));
}

TEST_F(ZIVBaseTest, NewTicksAtTheNewestRowScrollTheRowsAndPaintOnlyTheNewOnes) {
  constexpr int kPage = 10;
  const struct {
    const char* name;
    int before;  // trades listed before
    int added;
    bool scrolledBack;
    int scrolledRows;  // rows the pixels move up (0: none)
    int paintedRows;
  } cases[] = {
      {"three new at the newest row", 40, 3, false, 3, 3},
      {"three new, scrolled back", 40, 3, true, 0, 0},
      {"a page of new rows", 40, kPage, false, 0, kPage},
      {"two new while every row fits", 5, 2, false, 0, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kHostListed, "2330", kHostListed), CStockAttr(kHostListed, 1, 1));
    CQuoteStore::SetField(kHostListed, kFieldReference, 58000, "580.00");
    CQuoteStore::SetField(kHostListed, kFieldTradeUnit, 1);
    // Prices whose texts are all as wide, so that no new row widens a column.
    int trades = 0;
    for (; trades < c.before; ++trades) AddTrade(kHostListed, 36000 + trades, 58000 + 50 * (trades % 4));
    Host(kHostListed);
    // Below the pane's title strip, which a tick notice repaints, and alone, as in its place on a page: the
    // window system moves the pixels of a window no visible sibling overlaps, and repaints the rest.
    list->MoveWindow(CRect(0, kBelowTitle, 420, kBelowTitle + HeightForRows(kPage)));
    for (int kind = 0; kind < kTickKindCount; ++kind)
      if (CTickChildWnd* other = Pane()->GetChild(kind); other != nullptr && other != list) other->ShowWindow(SW_HIDE);
    const bool scrolls = c.before > kPage;
    ASSERT_EQ(list->GetScrollBar()->IsWindowVisible() ? true : false, scrolls);
    if (scrolls) {
      ASSERT_EQ(static_cast<int>(Scroll().nPage), kPage);
      ASSERT_EQ(Scroll().nPos, c.before - kPage);  // the newest end
    }
    if (c.scrolledBack) list->SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
    const int held = Scroll().nPos;
    PaintAll();
    list->drawnRows.clear();
    SpyMarks();
    for (int k = 0; k < c.added; ++k, ++trades) AddTrade(kHostListed, 36000 + trades, 58000 + 50 * (trades % 4));
    Notify(kHqsTick, kHostListed);
    list->RedrawWindow(nullptr, RDW_UPDATENOW);
    CWnd::SetInvalidateObserver(nullptr);
    EXPECT_EQ(list->GetLastIndex(), c.before + c.added - 1);
    if (scrolls) {
      EXPECT_EQ(Scroll().nPos, c.scrolledBack ? held : c.before + c.added - kPage);
    }
    EXPECT_EQ(static_cast<int>(list->drawnRows.size()), c.paintedRows);
    if (c.paintedRows > 0) {
      EXPECT_EQ(list->drawnRows.front(), c.before + c.added - c.paintedRows);
      EXPECT_EQ(list->drawnRows.back(), c.before + c.added - 1);  // the newest row
    }
    if (c.scrolledRows > 0) {
      // The part the moved pixels uncovered: the bottom rows of the page.
      ASSERT_EQ(marked.size(), 1u);
      const CRect area = list->GetRowAreaRect(nullptr, TRUE);
      EXPECT_EQ(marked[0].Height(), c.scrolledRows * list->GetRowHeight());
      EXPECT_EQ(marked[0].bottom, area.top + kPage * list->GetRowHeight());
    } else if (c.paintedRows == 0) {
      EXPECT_TRUE(marked.empty());
    }
    page->DestroyWindow();
    page.reset();
  }
}

TEST_F(ZIVBaseTest, ListingInStepsGivesWhatListingAtOnceGives) {
  for (int i = 0; i < 5; ++i) AddTrade(kNotesSymbol, 36000 + i, 30000 + 10 * i);
  Host(kNotesSymbol, 200);
  const int steps[] = {1, 4, 2, 7, 1, 3};
  int trades = 5;
  for (int step : steps) {
    for (int k = 0; k < step; ++k, ++trades) AddTrade(kNotesSymbol, 36000 + trades, 30000 + 10 * (trades % 9));
    if (trades == 12) AddNote(kNotesSymbol, "X", 11, 36011);      // at the newest end
    if (trades == 19) AddNote(kNotesSymbol, "Y", 2, 36002);       // among rows already shown
    if (trades == 20) AddNote(kNotesSymbol, LoadString(kTSStrMarkA), 18, 36018);
    Notify(kHqsTick, kNotesSymbol);
  }
  const std::vector<int> stepped = list->GetShownList();
  const SCROLLINFO steppedScroll = Scroll();
  std::vector<int> steppedWidths;
  for (int c = 0; c < list->GetColumnCount(); ++c) steppedWidths.push_back(list->GetColumnWidth(c));
  ASSERT_EQ(static_cast<int>(stepped.size()), trades + 2);
  list->OnSymbolChanged();
  EXPECT_EQ(list->GetShownList(), stepped);
  EXPECT_EQ(Scroll().nPos, steppedScroll.nPos);
  EXPECT_EQ(Scroll().nMax, steppedScroll.nMax);
  for (int c = 0; c < list->GetColumnCount(); ++c) EXPECT_EQ(list->GetColumnWidth(c), steppedWidths[c]) << c;
}

TEST_F(ZIVBaseTest, AMarkOnARowInViewWidensItsPriceColumnAsListingAfreshDoes) {
  for (int i = 0; i < 5; ++i) AddTrade(kNotesSymbol, 36000 + i, 30000 + 10 * i);
  Host(kNotesSymbol);
  int price = -1;
  for (int c = 0; c < list->GetColumnCount(); ++c)
    if (list->GetColumnCodes()[c] == kTSCodePrice) price = c;
  ASSERT_GE(price, 0);
  const int before = list->GetColumnWidth(price);
  AddNote(kNotesSymbol, LoadString(kTSStrMarkA), 2, 36002);
  Notify(kHqsTick, kNotesSymbol);
  const int marked = list->GetColumnWidth(price);
  EXPECT_GT(marked, before);
  list->OnSymbolChanged();
  EXPECT_EQ(list->GetColumnWidth(price), marked);
}

TEST_F(ZIVBaseTest, ScrollingKeysAndTheInspectedTickMoveWithinTheRange) {
  for (int i = 0; i < 50; ++i) AddTrade(kHostListed, 36000 + i, 58000 + i);
  Host(kHostListed);
  list->MoveWindow(CRect(0, 0, 420, HeightForRows(10)));
  ASSERT_EQ(Scroll().nPos, 40);
  const struct {
    const char* name;
    UINT key;       // a key, or 0
    int tick;       // an inspected tick, or -1
    int position;   // the position after it
  } steps[] = {
      {"page up", VK_PRIOR, -1, 31}, {"line up", VK_UP, -1, 30},     {"page down", VK_NEXT, -1, 39},
      {"line down", VK_DOWN, -1, 40}, {"line down at the end", VK_DOWN, -1, 40},
      {"inspected tick 7", 0, 7, 7},  {"inspected tick 48", 0, 48, 40}, {"a tick not shown", 0, 99, 40},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.name);
    if (s.key != 0)
      list->SendMessage(WM_KEYDOWN, s.key, 0);
    else
      list->SyncToTick(s.tick);
    EXPECT_EQ(Scroll().nPos, s.position);
    int first = -1, last = -1;
    list->GetVisibleRowRange(TRUE, first, last);
    EXPECT_EQ(first, s.position);
    EXPECT_EQ(last, s.position + 9);
  }
}

TEST_F(ZIVBaseTest, AQuoteNoticeThatChangesNothingPaintsNothingAndMinimisingHidesTheBar) {
  for (int i = 0; i < 50; ++i) AddTrade(kHostListed, 36000 + i, 58000 + i);
  CQuoteStore::SetField(kHostListed, kFieldLimitUp, 63800, "638.00");
  Host(kHostListed);
  Notify(kHqsQuoteOrTick, kHostListed);
  PaintAll();
  SpyMarks();
  Notify(kHqsQuoteOrTick, kHostListed);
  EXPECT_TRUE(marked.empty());
  // A new limit price repaints the rows in its colours.
  CQuoteStore::SetField(kHostListed, kFieldLimitUp, 58049, "580.49");
  Notify(kHqsQuoteOrTick, kHostListed);
  EXPECT_FALSE(marked.empty());
  CWnd::SetInvalidateObserver(nullptr);
  ASSERT_TRUE(list->GetScrollBar()->IsWindowVisible());
  list->SendMessage(WM_SIZE, SIZE_MINIMIZED, 0);
  EXPECT_FALSE(list->GetScrollBar()->IsWindowVisible());
}

TEST_F(ZIVBaseTest, CellTextsOfPricesBidsAndVolumes) {
  const struct {
    int price;
    int bid;
    const char* priceText;
    const char* bidText;  // null: the price text of the bid
  } cases[] = {{58000, 57950, "580.00", "579.50"}, {0, 0, nullptr, nullptr}, {58000, kTSMarketPrice, "580.00", ""}};
  for (const auto& c : cases) {
    QuoteFields tick;
    tick[kTSCodeTime].number = 36000;
    tick[kTSCodePrice].number = c.price;
    tick[kTSCodeBid].number = c.bid;
    tick[kTSCodeVolume].number = 12;
    CQuoteStore::AddTick(kHostListed, kTickFreqTrade, tick);
  }
  Host(kHostListed);
  ASSERT_EQ(list->GetShownCount(), 3);
  EXPECT_EQ(list->GetCellText(0, kTSCodePrice), "580.00");
  EXPECT_EQ(list->GetCellText(0, kTSCodeBid), "579.50");
  EXPECT_EQ(list->GetCellText(0, kTSCodeTime), "10:00:00");
  // A price or bid of 0 shows the missing text.
  EXPECT_EQ(list->GetCellText(1, kTSCodePrice), LoadString(kTSStrMissing));
  EXPECT_EQ(list->GetCellText(1, kTSCodeBid), LoadString(kTSStrMissing));
  // The market-order bid is a number here, not the market-price text.
  const std::string market = list->GetCellText(2, kTSCodeBid);
  EXPECT_NE(market, LoadString(kTSStrMarketPrice));
  EXPECT_NE(market, LoadString(kTSStrMissing));
  EXPECT_NE(market.find("9999999"), std::string::npos);
  // Volumes in the symbol's unit.
  EXPECT_EQ(list->GetCellText(0, kTSCodeVolume), "12");
}

TEST_F(ZIVBaseTest, PictureOfAHongKongListWithNotes) {
  for (int i = 0; i < 30; ++i) AddTrade(kNotesSymbol, 36000 + i, 30000 + 20 * (i % 7));
  AddNote(kNotesSymbol, "X", 25, 36025);
  AddNote(kNotesSymbol, LoadString(kTSStrMarkA), 27, 36027);
  Host(kNotesSymbol, 260);
  ShownPixels shown;
  ASSERT_TRUE(shown.Take(list));
  CDC& dc = shown.dc;
  // Drawn: more than the background's colour shows in the row area.
  const CRect area = list->GetRowAreaRect(nullptr, TRUE);
  const COLORREF back = dc.GetPixel(area.left + 1, area.bottom - 2);
  int other = 0;
  for (int y = area.top; y < area.bottom; ++y)
    for (int x = area.left; x < area.right; ++x) other += dc.GetPixel(x, y) != back ? 1 : 0;
  EXPECT_GT(other, 200);
  EXPECT_TRUE(RenderToPng(list, testing::TempDir() + "ziv-base-list.png"));
}

}  // namespace
