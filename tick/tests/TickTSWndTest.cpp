// The time-and-sales list in a tick pane (offscreen): column sets by symbol type, a rate's remark, the time
// filter, note ticks, gaps, following new ticks, newest first and the corner button, and pictures a person can
// look at.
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
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TwoStateButton.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/WindowPixels.h"
#include "platform/ui/testing/Spin.h"
#include "tick/TickTSWnd.h"
#include "tick/tests/TSTickFeed.h"
#include "tick/tests/TickHostFixture.h"

namespace {

constexpr const char* kNotesSymbol = "0700.HK";

class TickTSTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    CQuoteStore::AddSymbol(SymbolRecord::Make(kTickHongKongExchange, kNotesSymbol, "0700", kNotesSymbol),
                           CStockAttr(kNotesSymbol, kTickHongKongExchange, kTickHongKongSymbolType, 2));
    CQuoteStore::SetField(kHostListed, kFieldReference, 58000, "580.00");
    CQuoteStore::SetField(kHostListed, kFieldTradeUnit, 1);
  }
  void TearDown() override {
    CWnd::SetInvalidateObserver(nullptr);
    TickHostTest::TearDown();
  }
  void Host(const std::string& symbol, int height = 400) {
    OpenWith(RUNTIME_CLASS(CTickTSWnd), symbol);
    list = dynamic_cast<CTickTSWnd*>(Hosted());
    ASSERT_NE(list, nullptr);
    list->MoveWindow(CRect(0, 0, 420, height));
  }
  void Notify(int type, const std::string& id) {
    Pane()->SendMessage(WM_HQ_DATA_NOTIFY, static_cast<WPARAM>(type), reinterpret_cast<LPARAM>(id.c_str()));
  }
  // Counts the invalidations of the list's own window.
  void SpyPaints() {
    paints = 0;
    const HWND hwnd = list->GetSafeHwnd();
    CWnd::SetInvalidateObserver([this, hwnd](HWND h, const CRect&) { paints += h == hwnd ? 1 : 0; });
  }
  SCROLLINFO Scroll() const {
    SCROLLINFO info;
    list->GetScrollBar()->GetScrollInfo(&info, SIF_RANGE | SIF_PAGE | SIF_POS);
    return info;
  }
  // The list as the pane's own kind in its place of a page of the layout. In layout 4 it follows the quote board,
  // which takes the trades a quote notice announces into the pane's key, as the feed announces them.
  void HostAsKind(const std::string& symbol, int layout, int height = 200) {
    Open({{PM_TICK}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CTickModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
      ASSERT_NE(data, nullptr);
      data->SetSymbolID(symbol, TRUE, 0);
      data->SetLayout(layout);
      data->SetRotatePaneID(std::vector<UINT>{kTickKindTimeSalesList});
      data->SetSubchart(kTickKindTimeSalesList);
      data->Validate();
    });
    list = dynamic_cast<CTickTSWnd*>(Pane()->GetChild(kTickKindTimeSalesList));
    ASSERT_NE(list, nullptr);
    list->MoveWindow(CRect(0, 0, 420, height));
  }
  // What the list holds and measured: its entries and its columns' widths.
  struct Listed {
    std::vector<int> merged;
    std::vector<int> shown;
    std::vector<int> widths;
    bool operator==(const Listed&) const = default;
  };
  Listed Take() const {
    Listed taken{list->GetMergedList(), list->GetShownList(), {}};
    for (int c = 0; c < list->GetColumnCount(); ++c) taken.widths.push_back(list->GetColumnWidth(c));
    return taken;
  }
  // What the same list holds and measures after listing the symbol's day afresh.
  Listed TakeAfresh() {
    list->OnSymbolChanged();
    return Take();
  }
  // The column of a code in the list's set, -1 when the set has none.
  int Column(int code) const {
    for (int c = 0; c < list->GetColumnCount(); ++c)
      if (list->GetColumnCodes()[c] == code) return c;
    return -1;
  }
  void Close() {
    page->DestroyWindow();
    page.reset();
  }
  int Rows(int& first, int& last) const {
    list->GetVisibleRowRange(list->NeedsScroll(), first, last);
    return first < 0 ? 0 : (first > last ? first - last : last - first) + 1;
  }

  CTickTSWnd* list = nullptr;
  int paints = 0;
};

TEST_F(TickTSTest, ColumnSetsFollowTheSymbolType) {
  const struct {
    int type;
    std::vector<int> codes;
    UINT priceTitle;
  } rows[] = {
      {1, {'/', '1', '2', '0', '3', '4'}, 39001},
      {2, {'/', '0', '3', '4'}, 39004},
      {17, {'/', '1', '2', 'c'}, 39001},
      {10, {'/', '0'}, 39001},
      {20, {'/', '1', '2', '3', '4'}, 39001},
  };
  Host(kHostListed);
  for (const auto& row : rows) {
    const std::string id = "T" + std::to_string(row.type) + ".TW";
    AddPageSymbol(id, 1, row.type);
    ASSERT_TRUE(Pane()->SetSymbol(id, TRUE, FALSE)) << row.type;
    list->OnSymbolChanged();
    const std::vector<int> codes(list->GetColumnCodes(), list->GetColumnCodes() + list->GetColumnCount());
    EXPECT_EQ(codes, row.codes) << row.type;
    EXPECT_EQ(list->GetColumnTitle('0'), LoadString(row.priceTitle)) << row.type;
  }
  // The list is the pane's own kind 3.
  EXPECT_EQ(CTickPaneWnd::GetKindClassName(kTickKindTimeSalesList), std::string("CTickTSWnd"));
}

TEST_F(TickTSTest, ARatesRemarkShowsAsTheLibraryGivesIt) {
  constexpr const char* kRate = "USDTWD.TW";
  CStockAttr attr(kRate, 1, 17);
  attr.SetDecimalPt(3);
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, kRate, "USDTWD", kRate), attr);
  const struct {
    bool present;
    int number;
    const char* text;  // null: a remark given as a number alone
    const char* shown;
  } rows[] = {
      {true, 1, "臺灣銀行", "臺灣銀行"},
      {true, 4, nullptr, "4"},
      {false, 0, nullptr, ""},
  };
  for (size_t i = 0; i < std::size(rows); ++i) {
    QuoteFields tick;
    tick[kTSCodeTime].number = 33000 + static_cast<int>(i);
    tick[kTSCodeBid].number = 32410 + static_cast<int>(i);
    tick[kTSCodeAsk].number = 32416 + static_cast<int>(i);
    if (rows[i].present) {
      tick[kTSCodeText].number = rows[i].number;
      tick[kTSCodeText].hasText = rows[i].text != nullptr;
      tick[kTSCodeText].text = rows[i].text != nullptr ? rows[i].text : "";
    }
    CQuoteStore::AddTick(kRate, kTickFreqTrade, tick);
  }
  Host(kRate);
  const std::vector<int> codes(list->GetColumnCodes(), list->GetColumnCodes() + list->GetColumnCount());
  ASSERT_EQ(codes, (std::vector<int>{'/', '1', '2', 'c'}));
  EXPECT_EQ(list->GetColumnTitle('c'), LoadString(39017));
  for (size_t i = 0; i < std::size(rows); ++i) {
    EXPECT_EQ(list->GetCellText(nullptr, static_cast<int>(i), 'c'), rows[i].shown) << i;
    // Bid and ask at the rate's three decimals.
    EXPECT_EQ(list->GetCellText(nullptr, static_cast<int>(i), '1'), "32.41" + std::to_string(i)) << i;
    EXPECT_EQ(list->GetCellText(nullptr, static_cast<int>(i), '2'), "32.41" + std::to_string(6 + i)) << i;
  }
  EXPECT_TRUE(RenderToPng(list, testing::TempDir() + "ts-rate.png"));
}

TEST_F(TickTSTest, TicksOutsideTheDayAreLeftOutAnd86400Stays) {
  const int times[] = {36000, 0, 86400, 86401, 36005};
  for (int t : times) AddTrade(kHostListed, t, 58100);
  Host(kHostListed);
  EXPECT_EQ(list->GetShownList(), (std::vector<int>{0, 2, 4}));
  EXPECT_EQ(list->GetCellText(nullptr, 1, '/'), "24:00:00");
  EXPECT_EQ(list->GetCellText(nullptr, 0, '0'), "581.00");
  // Growing at the tail filters only the new ticks.
  AddTrade(kHostListed, 86401, 58100);
  AddTrade(kHostListed, 36010, 58200);
  Notify(kHqsTick, kHostListed);
  EXPECT_EQ(list->GetShownList(), (std::vector<int>{0, 2, 4, 6}));
}

TEST_F(TickTSTest, NotesStandBeforeTheirTickAndMarksFollowThePrice) {
  for (int i = 0; i < 3; ++i) AddTrade(kNotesSymbol, 36000 + i, 30000 + 100 * i);
  AddNote(kNotesSymbol, "X", 1, 36001);
  AddNote(kNotesSymbol, LoadString(kTSStrMarkA), 2, 36002);
  AddNote(kNotesSymbol, "Y", 1, 36001);
  AddNote(kNotesSymbol, LoadString(kTSStrMarkB), 0, 36000);
  AddNote(kNotesSymbol, "Z", 9, 36003);  // past the end: at the end
  AddNote(kNotesSymbol, "W", 1, 0);      // no time: no row
  Host(kNotesSymbol);
  // Notes of one position in their order, in front of the tick they name.
  EXPECT_EQ(list->GetMergedList(), (std::vector<int>{0, -1, -3, 1, 2, -5}));
  EXPECT_EQ(list->GetNoteSuffix(-1), "X");
  EXPECT_EQ(list->GetNoteSuffix(2), LoadString(kTSStrMarkA));
  EXPECT_EQ(list->GetNoteSuffix(0), LoadString(kTSStrMarkB));
  EXPECT_EQ(list->GetNoteSuffix(1), "");
  // The price column leaves room for a suffix.
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  EXPECT_GT(list->GetNoteSuffixWidth(&dc), 0);
  // A cell too narrow even for "9..." shows string 39123.
  std::string text = "300.00";
  EXPECT_FALSE(list->FitTextToCell(&dc, text, CRect(0, 0, 3, 10), TRUE));
  EXPECT_EQ(text, LoadString(kTSStrTooNarrow));
  text = "300.00";
  EXPECT_TRUE(list->FitTextToCell(&dc, text, CRect(0, 0, 300, 10), TRUE));
  EXPECT_EQ(text, "300.00");
}

TEST_F(TickTSTest, GapsStayWithinTenAndSeventyAndTheTableIsCentred) {
  AddTrade(kHostListed, 36000, 58100);
  Host(kHostListed);
  const struct {
    int width;
    int gap;
  } rows[] = {{2000, 70}, {120, 10}};
  for (const auto& row : rows) {
    list->MoveWindow(CRect(0, 0, row.width, 300));
    EXPECT_EQ(list->GetColumnGap(), row.gap) << row.width;
  }
  list->MoveWindow(CRect(0, 0, 2000, 300));
  const CRect first = list->GetCellRect(0, 0);
  const CRect last = list->GetCellRect(list->GetColumnCount() - 1, 0);
  const int leftRoom = first.left - list->GetRowArea().left;
  const int rightRoom = list->GetRowArea().right - last.right;
  EXPECT_GT(leftRoom, 100);
  EXPECT_LE(std::abs(leftRoom - rightRoom), 2);
  EXPECT_EQ(list->GetCellRect(list->GetColumnCount(), 0), CRect());
}

TEST_F(TickTSTest, ANewTickFollowsAtTheEndAndLeavesAScrolledViewAlone) {
  for (int i = 0; i < 60; ++i) AddTrade(kHostListed, 36000 + i, 58000 + i);
  Host(kHostListed, 200);
  ASSERT_TRUE(list->NeedsScroll());
  const int page = static_cast<int>(Scroll().nPage);
  ASSERT_GT(page, 2);
  EXPECT_EQ(Scroll().nPos, 60 - page);  // the newest end
  SpyPaints();
  AddTrade(kHostListed, 36100, 58100);
  Notify(kHqsTick, kHostListed);
  EXPECT_EQ(Scroll().nPos, 61 - page);
  EXPECT_GT(paints, 0);
  // Scrolled up: the position stays and nothing is repainted.
  list->SendMessage(WM_VSCROLL, SB_PAGEUP, 0);
  const int held = Scroll().nPos;
  SpyPaints();
  AddTrade(kHostListed, 36101, 58100);
  Notify(kHqsTick, kHostListed);
  EXPECT_EQ(Scroll().nPos, held);
  EXPECT_EQ(Scroll().nMax, 61);
  EXPECT_EQ(paints, 0);
}

TEST_F(TickTSTest, NewestFirstKeepsTheTopAndDrawsExactlyAPage) {
  for (int i = 0; i < 60; ++i) AddTrade(kHostListed, 36000 + i, 58000 + i);
  Host(kHostListed, 200);
  Pane()->GetTickModeData()->SetLatestAtTop(1);
  list->OnActivateChild(1);
  ASSERT_TRUE(list->IsLatestAtTop());
  EXPECT_EQ(Scroll().nPos, 0);
  const int page = static_cast<int>(Scroll().nPage);
  int first = 0, last = 0;
  EXPECT_EQ(Rows(first, last), page);
  EXPECT_EQ(first, 59);
  AddTrade(kHostListed, 36100, 58100);
  Notify(kHqsTick, kHostListed);
  EXPECT_EQ(Scroll().nPos, 0);
  EXPECT_EQ(Rows(first, last), page);
  EXPECT_EQ(first, 60);
  // Scrolled down to the oldest rows the range still holds one page.
  list->SendMessage(WM_VSCROLL, SB_THUMBPOSITION | (100 << 16), 0);
  EXPECT_EQ(Rows(first, last), page);
  EXPECT_EQ(last, 0);
}

// What the window shows after the rows on the screen were moved for new ticks equals a paint of the whole window,
// and the move left only the new rows' band to paint, in either order of the rows.
TEST_F(TickTSTest, NewTicksMoveTheRowsOnTheScreenAndPaintOnlyTheirBand) {
  const struct {
    bool latestAtTop;
    int perStep;  // trades announced at once
  } cases[] = {{false, 1}, {true, 1}, {false, 3}, {true, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.latestAtTop ? "newest first, " : "oldest first, ") + std::to_string(c.perStep));
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kHostListed, "2330", kHostListed), CStockAttr(kHostListed, 1, 1));
    CQuoteStore::SetField(kHostListed, kFieldReference, 58000, "580.00");
    CQuoteStore::SetField(kHostListed, kFieldTradeUnit, 1);
    const int prices[] = {58000, 58050, 57950, 58100, 58000, 57900};
    int trades = 0;
    for (; trades < 60; ++trades) AddTrade(kHostListed, 36000 + trades, prices[trades % 6], 1 + trades % 7);
    Host(kHostListed, 200);
    Pane()->GetTickModeData()->SetLatestAtTop(c.latestAtTop ? 1 : 0);
    list->OnActivateChild(1);
    ASSERT_TRUE(list->NeedsScroll());
    CBitmap before, moved, painted;
    // The window system shows the window from the message loop; then the whole window is painted once.
    ASSERT_TRUE(SpinUntil([&] {
      list->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
      return CopyWindowPixels(list, &before) != FALSE;
    }));
    std::vector<CRect> marked;
    const HWND hwnd = list->GetSafeHwnd();
    CWnd::SetInvalidateObserver([&](HWND h, const CRect& r) {
      if (h == hwnd) marked.push_back(r);
    });
    for (int step = 0; step < 4; ++step) {
      for (int k = 0; k < c.perStep; ++k, ++trades)
        AddTrade(kHostListed, 36000 + trades, prices[trades % 6], 1 + trades % 7);
      Notify(kHqsTick, kHostListed);
      list->RedrawWindow(nullptr, RDW_UPDATENOW);
    }
    CWnd::SetInvalidateObserver(nullptr);
    // Only the new rows' bands were marked, never the window.
    ASSERT_EQ(marked.size(), 4u);
    for (const CRect& r : marked) {
      EXPECT_EQ(r.Height(), c.perStep * list->GetRowHeight());
      EXPECT_EQ(r.top, c.latestAtTop ? list->GetRowArea().top
                                     : list->GetRowArea().top +
                                           (list->GetVisibleRowCount() - c.perStep) * list->GetRowHeight());
    }
    ASSERT_TRUE(CopyWindowPixels(list, &moved));
    list->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    ASSERT_TRUE(CopyWindowPixels(list, &painted));
    ASSERT_EQ(moved.GetSize(), painted.GetSize());
    CDC movedDC, paintedDC, beforeDC;
    movedDC.CreateCompatibleDC(nullptr);
    paintedDC.CreateCompatibleDC(nullptr);
    beforeDC.CreateCompatibleDC(nullptr);
    movedDC.SelectObject(&moved);
    paintedDC.SelectObject(&painted);
    beforeDC.SelectObject(&before);
    int differing = 0, changed = 0;
    for (int y = 0; y < painted.GetSize().cy; ++y)
      for (int x = 0; x < painted.GetSize().cx; ++x) {
        differing += movedDC.GetPixel(x, y) != paintedDC.GetPixel(x, y) ? 1 : 0;
        changed += beforeDC.GetPixel(x, y) != paintedDC.GetPixel(x, y) ? 1 : 0;
      }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(changed, 100);  // the rows did change: the comparison means something
    page->DestroyWindow();
    page.reset();
  }
}

TEST_F(TickTSTest, TheCornerButtonFlipsTheOrderAndStaysAtTheNewestEnd) {
  for (int i = 0; i < 60; ++i) AddTrade(kHostListed, 36000 + i, 58000 + i);
  Host(kHostListed, 200);
  CKVTwoStateBtn* button = list->GetCornerButton();
  ASSERT_NE(button, nullptr);
  list->OnActivateChild(0);
  EXPECT_EQ(button->GetState(), 1);  // pressed while oldest first
  const int page = static_cast<int>(Scroll().nPage);
  const struct {
    bool latestAtTop;
    int pos;
    int state;
  } steps[] = {{true, 0, 0}, {false, 60 - page, 1}, {true, 0, 0}};
  for (const auto& step : steps) {
    list->SendMessage(WM_COMMAND, kTSButtonCommand, reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
    EXPECT_EQ(list->IsLatestAtTop() != FALSE, step.latestAtTop);
    EXPECT_EQ(Pane()->GetTickModeData()->GetLatestAtTop() != 0, step.latestAtTop);
    EXPECT_EQ(Scroll().nPos, step.pos);
    EXPECT_EQ(button->GetState(), step.state);
  }
}

// The chart's inspected tick becomes a visible row: at the top oldest first, at the bottom newest first; a tick
// the list does not show, or a list whose rows all fit, stays where it is.
TEST_F(TickTSTest, TheInspectedTickBecomesAVisibleRow) {
  for (int i = 0; i < 60; ++i) AddTrade(kHostListed, i == 30 ? 0 : 36000 + i, 58000 + i);  // tick 30 is left out
  Host(kHostListed, 200);
  ASSERT_TRUE(list->NeedsScroll());
  const int rows = static_cast<int>(list->GetShownList().size());  // 59
  const int page = static_cast<int>(Scroll().nPage);
  const int r = rows - 1 - page;
  const struct {
    bool latestAtTop;
    int tick;
    int pos;  // -1: unchanged
  } cases[] = {
      {false, 10, 10},         {false, 45, 44},          {false, 59, r + 1},  {false, 30, -1},
      {false, 500, -1},        {true, 10, r - 10 + 1},   {true, 45, r - 44 + 1},
      {true, 59, 0},           {true, 30, -1},
  };
  for (const auto& c : cases) {
    Pane()->GetTickModeData()->SetLatestAtTop(c.latestAtTop ? 1 : 0);
    list->OnActivateChild(1);
    // Somewhere in the middle first, so that every case moves.
    list->SendMessage(WM_VSCROLL, SB_THUMBPOSITION | (20 << 16), 0);
    const int held = Scroll().nPos;
    list->SyncToTick(c.tick);
    SCOPED_TRACE(std::to_string(c.tick) + (c.latestAtTop ? " newest first" : " oldest first"));
    EXPECT_EQ(Scroll().nPos, c.pos < 0 ? held : c.pos);
    if (c.pos < 0) continue;
    int first = 0, last = 0;
    Rows(first, last);
    const int k = c.tick > 30 ? c.tick - 1 : c.tick;  // its row
    EXPECT_TRUE(std::min(first, last) <= k && k <= std::max(first, last));
  }
  // Every row fitting: no scroll information, nothing moves.
  list->MoveWindow(CRect(0, 0, 420, 2000));
  ASSERT_FALSE(list->NeedsScroll());
  list->SyncToTick(10);
  EXPECT_EQ(Scroll().nPos, 0);
}

// The chart's inspector reaches the list through the pane.
TEST_F(TickTSTest, ThePaneHandsTheInspectedTickToItsList) {
  for (int i = 0; i < 60; ++i) AddTrade(kHostListed, 36000 + i, 58000 + i);
  HostAsKind(kHostListed, 2);
  ASSERT_TRUE(list->NeedsScroll());
  ASSERT_NE(Scroll().nPos, 12);
  Pane()->NotifyDetailChildren(12);
  EXPECT_EQ(Scroll().nPos, 12);
}

// The button shows the cell of bitmap 88 for its state: every pixel of the cell that is not the transparent
// magenta is the button's pixel, in both states.
TEST_F(TickTSTest, TheCornerButtonDrawsItsStateFromBitmap88) {
  for (int i = 0; i < 60; ++i) AddTrade(kHostListed, 36000 + i, 58000 + i);
  Host(kHostListed, 200);
  CKVTwoStateBtn* button = list->GetCornerButton();
  ASSERT_NE(button, nullptr);
  CBitmap strip;
  ASSERT_TRUE(strip.LoadFromFile(GetResBitmapPath(kTSButtonBitmap)));
  CDC stripDC;
  stripDC.CreateCompatibleDC(nullptr);
  stripDC.SelectObject(&strip);
  for (int state : {1, 0}) {
    if (button->GetState() != state)
      list->SendMessage(WM_COMMAND, kTSButtonCommand, reinterpret_cast<LPARAM>(button->GetSafeHwnd()));
    ASSERT_EQ(button->GetState(), state);
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap shown;
    ASSERT_TRUE(shown.CreateCompatibleBitmap(&dc, kTSButtonBitmapCell, kTSButtonBitmapCell));
    dc.SelectObject(&shown);
    ASSERT_TRUE(button->Printing(&dc, 1, 0, 0));
    int drawn = 0, differing = 0;
    for (int y = 0; y < kTSButtonBitmapCell; ++y)
      for (int x = 0; x < kTSButtonBitmapCell; ++x) {
        const COLORREF want = stripDC.GetPixel(state * kTSButtonBitmapCell + x, y);
        if (want == RGB(255, 0, 255)) continue;
        ++drawn;
        differing += dc.GetPixel(x, y) != want ? 1 : 0;
      }
    EXPECT_GT(drawn, 20) << state;
    EXPECT_EQ(differing, 0) << state;
  }
}

TEST_F(TickTSTest, EveryRowFittingClearsTheBarAndBareFullScreenHidesIt) {
  for (int i = 0; i < 3; ++i) AddTrade(kHostListed, 36000 + i, 58000);
  Host(kHostListed, 400);
  EXPECT_FALSE(list->NeedsScroll());
  EXPECT_FALSE(list->GetScrollBar()->IsWindowVisible());
  EXPECT_EQ(Scroll().nMax, 0);
  list->SendMessage(WM_KEYDOWN, VK_PRIOR, 0);
  EXPECT_EQ(Scroll().nPos, 0);
  for (int i = 0; i < 60; ++i) AddTrade(kHostListed, 36100 + i, 58000);
  main.bareFullScreen = TRUE;
  Notify(kHqsTick, kHostListed);
  EXPECT_TRUE(list->NeedsScroll());
  EXPECT_FALSE(list->GetScrollBar()->IsWindowVisible());
  EXPECT_EQ(list->GetRowArea().right, list->GetInnerRect().right);
  main.bareFullScreen = FALSE;
  list->MoveWindow(CRect(0, 0, 421, 400));
  EXPECT_TRUE(list->GetScrollBar()->IsWindowVisible());
  EXPECT_EQ(list->GetRowArea().right, list->GetInnerRect().right - kTSBarWidth);
}

TEST_F(TickTSTest, PicturesOfAStockListAndAHongKongListWithNotes) {
  CQuoteStore::SetField(kHostListed, kFieldLimitUp, 58300, "583.00");
  const int prices[] = {58000, 58050, 57950, 58100, 58300, 58000, 57900, 58150};
  for (int i = 0; i < 40; ++i) AddTrade(kHostListed, 32400 + 7 * i, prices[i % 8], 1 + i % 9);
  Host(kHostListed, 360);
  const std::string png = testing::TempDir() + "ts-list.png";
  ASSERT_TRUE(RenderToPng(list, png));
  for (int i = 0; i < 6; ++i) AddTrade(kNotesSymbol, 34200 + 3 * i, 30000 + 20 * (i % 3));
  AddNote(kNotesSymbol, "P", 2, 34206);
  AddNote(kNotesSymbol, LoadString(kTSStrMarkA), 4, 34212);
  AddNote(kNotesSymbol, LoadString(kTSStrMarkB), 5, 34215);
  ASSERT_TRUE(Pane()->SetSymbol(kNotesSymbol, TRUE, FALSE));
  list->OnSymbolChanged();
  EXPECT_EQ(list->GetShownList().size(), 7u);
  EXPECT_TRUE(RenderToPng(list, testing::TempDir() + "ts-notes-hk.png"));
}

// A quote notice after a day of trades appends the trades it brought and reads again only the rows whose texts
// may have changed (a mark a note gives a listed row, a volume of a new trade unit): the entries listed and the
// widths measured are those of listing the day afresh. A note in front of a listed row lists the rows again. The
// stock's list stands beside the board, which takes the trades a quote notice announces; the Hong Kong list,
// alone in its pane, takes its trades at a tick notice and its notes at the quote notice.
TEST_F(TickTSTest, AQuoteNoticeAfterADayOfTradesListsWhatListingTheDayAfreshGives) {
  constexpr int kHeld = 3000;
  constexpr int kNamed = kHeld - 3;  // the listed row a note names
  enum class Note { kNone, kMark, kInFront };
  const struct {
    const char* what;
    const char* symbol;
    Note note;
  } cases[] = {
      {"a stock", kHostListed, Note::kNone},
      {"a mark on a listed row", kNotesSymbol, Note::kMark},
      {"a note in front of a listed row", kNotesSymbol, Note::kInFront},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    for (int i = 0; i < kHeld; ++i) AddTrade(c.symbol, 33000 + i, 58000 + 50 * (i % 3), 1 + i % 9);
    if (c.note == Note::kNone)
      HostAsKind(c.symbol, 4);
    else
      Host(c.symbol, 200);
    ASSERT_EQ(list->GetShownList().size(), static_cast<size_t>(kHeld));
    ASSERT_TRUE(list->NeedsScroll());
    const int volume = Column(kTSCodeVolume);
    ASSERT_GE(volume, 0);
    const int narrow = list->GetColumnWidth(volume);
    // Two trades, the first with a volume wider than any listed, and one past the day, which is left out.
    AddTrade(c.symbol, 36100, 58100, 1234567);
    AddTrade(c.symbol, 36101, 58150, 3);
    AddTrade(c.symbol, 90000, 58150, 3);
    if (c.note != Note::kNone) Notify(kHqsTick, c.symbol);
    if (c.note == Note::kMark) AddNote(c.symbol, LoadString(kTSStrMarkA), kNamed, 33000 + kNamed);
    if (c.note == Note::kInFront) AddNote(c.symbol, "X", kNamed, 33000 + kNamed);
    Notify(kHqsQuote, c.symbol);
    const Listed noticed = Take();
    const std::vector<int>& shown = noticed.shown;
    ASSERT_EQ(shown.size(), static_cast<size_t>(kHeld + 2 + (c.note == Note::kInFront ? 1 : 0)));
    EXPECT_EQ(std::vector<int>(shown.end() - 2, shown.end()), (std::vector<int>{kHeld, kHeld + 1}));
    EXPECT_EQ(list->GetCellText(nullptr, static_cast<int>(shown.size()) - 1, kTSCodeTime), "10:01:41");
    EXPECT_GT(list->GetColumnWidth(volume), narrow);
    if (c.note == Note::kMark) {
      EXPECT_EQ(list->GetNoteSuffix(kNamed), LoadString(kTSStrMarkA));
    } else if (c.note == Note::kInFront) {
      EXPECT_EQ(list->GetNoteSuffix(shown[kNamed]), "X");
    }
    EXPECT_EQ(noticed, TakeAfresh());
    Close();
    CQuoteStore::ClearTicks(c.symbol, kTickFreqTrade);
    CQuoteStore::ClearTicks(c.symbol, kTSFreqNotes);
  }
  // A quote that changes the trade unit and brings no trade: the volumes listed are written and measured again.
  for (int i = 0; i < kHeld; ++i) AddTrade(kHostListed, 33000 + i, 58000, 1 + i % 9);
  HostAsKind(kHostListed, 4);
  const Listed before = Take();
  CQuoteStore::SetField(kHostListed, kFieldTradeUnit, 1000);
  Notify(kHqsQuote, kHostListed);
  const Listed noticed = Take();
  EXPECT_NE(noticed.widths, before.widths);
  EXPECT_EQ(noticed, TakeAfresh());
}

// Ticks that do not continue those the list took (the series started again with fewer or more trades, or the
// store let its oldest go past the most it keeps) are listed afresh, after a tick notice as after a quote notice.
TEST_F(TickTSTest, ASeriesStartedAgainIsListedAfresh) {
  const struct {
    const char* what;
    int before;
    int after;  // trades in the series when the notice comes
    int notice;
  } cases[] = {
      {"fewer after a tick", 300, 120, kHqsTick},
      {"more after a tick", 120, 300, kHqsTick},
      {"fewer after a quote", 300, 120, kHqsQuote},
      {"past the store's bound after a tick", kQuoteSeriesTickLimit, kQuoteSeriesTickLimit + 1, kHqsTick},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const bool bound = c.after > kQuoteSeriesTickLimit;
    // Each trade's volume numbers it, so a row tells which trade it lists.
    for (int i = 0; i < c.before; ++i) AddTrade(kHostListed, 33000 + i / 8, 58000, 1 + i);
    HostAsKind(kHostListed, 4);
    ASSERT_EQ(list->GetShownList().size(), static_cast<size_t>(c.before));
    int first = 0;  // the first trade listed
    if (bound) {
      for (int i = c.before; i < c.after; ++i) AddTrade(kHostListed, 33000 + i / 8, 58000, 1 + i);
      first = CQuoteTickSeries::kBlockTicks;
    } else {
      // Started again with a first trade outside the day, which is left out.
      CQuoteStore::ClearTicks(kHostListed, kTickFreqTrade);
      for (int i = 0; i < c.after; ++i) AddTrade(kHostListed, i == 0 ? 0 : 33000 + i, 58000, 1 + i);
      first = 1;
    }
    Notify(c.notice, kHostListed);
    const std::vector<int>& shown = list->GetShownList();
    ASSERT_EQ(shown.size(), static_cast<size_t>(c.after - first));
    EXPECT_EQ(list->GetStockKey()->GetTickCurrentIndex(kTickFreqTrade), bound ? c.after - first : c.after);
    EXPECT_EQ(list->GetTickFieldValue(shown.front(), kTSCodeVolume), first + 1);
    EXPECT_EQ(list->GetTickFieldValue(shown.back(), kTSCodeVolume), c.after);
    EXPECT_EQ(Take(), TakeAfresh());
    Close();
    CQuoteStore::ClearTicks(kHostListed, kTickFreqTrade);
  }
}

// A busy day lists more rows than sixteen bits count; dragging the thumb reaches every one of them, though the
// scroll message carries only the low sixteen bits of the thumb's position, as Windows' does, and each step of
// the drag paints the rows it brings into view.
TEST_F(TickTSTest, DraggingTheThumbReachesRowsPastSixteenBitsAndPaintsThem) {
  constexpr int kHeld = 70000;
  for (int i = 0; i < kHeld; ++i) AddTrade(kHostListed, 33000 + i / 4, 58000);
  Host(kHostListed, 200);
  CFlatScrollbar* bar = list->GetScrollBar();
  const CRect thumb = bar->GetPartRect(CFlatScrollbar::Part::kThumb);
  const CRect up = bar->GetPartRect(CFlatScrollbar::Part::kUpArrow);
  ASSERT_FALSE(thumb.IsRectEmpty());
  ASSERT_EQ(Scroll().nPos, kHeld - static_cast<int>(Scroll().nPage));  // the newest end
  const int x = thumb.CenterPoint().x, grip = thumb.CenterPoint().y;
  const int room = thumb.top - up.bottom;  // the track above the thumb, where it starts
  bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, grip));
  // To a quarter, half and three quarters of the way down, then released where it lies.
  for (int quarter : {1, 2, 3}) {
    SCOPED_TRACE(quarter);
    SpyPaints();
    bar->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, grip - room + room * quarter / 4));
    EXPECT_GT(paints, 0);
    const int wanted = Scroll().nMax * quarter / 4;
    EXPECT_NEAR(Scroll().nPos, wanted, kHeld / room + 1);
    int first = 0, last = 0;
    Rows(first, last);
    EXPECT_EQ(first, Scroll().nPos);
  }
  const int dropped = Scroll().nPos;
  bar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, grip - room / 4));
  EXPECT_EQ(Scroll().nPos, dropped);
  EXPECT_GT(dropped, 0x8000);
}

}  // namespace
