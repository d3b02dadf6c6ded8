// The bottom news bar on a real offscreen frame over the news store of the real market-data service: the height
// its rows give the dock bar and where its strip lies, the ten newest headlines its filters let through, a new
// headline arriving at the head and below a scrolled view, the keys, and a click that shows the story in the
// frame's real news detail bar.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "config/FontSize.h"
#include "config/SysParam.h"
#include "controls/Grid.h"
#include "data/NewsArray.h"
#include "data/NewsCriteria.h"
#include "data/NewsItem.h"
#include "data/NewsSymbolLinks.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/ui/KVHtmlCtrl.h"
#include "ext/ui/tests/WebTestSettings.h"
#include "frame/FrameBarIds.h"
#include "frame/MainFrameIds.h"
#include "news/NewsBarGrid.h"
#include "news/NewsBarTitleWnd.h"
#include "news/NewsGrid.h"
#include "news/NewsBarWnd.h"
#include "pages/model/NewsBarModeData.h"
#include "pages/panes/PaneHost.h"
#include "platform/core/TextCompare.h"
#include "platform/core/XmlEscape.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/WindowPixels.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/NewsKey.h"
#include "testsupport/PublishedNews.h"
#include "testsupport/ScopedGlobal.h"
#include "web/DockNewsBar.h"
#include "web/KvNewsBar.h"

namespace {

const bool kDockNewsBarEngineSettings = PrepareUiWebTests();

constexpr UINT kDockNewsStockMgrId = 9711;
constexpr std::uint64_t kDockNewsSeed = 11;
constexpr int kFrameWidth = 900;
constexpr int kFrameHeight = 600;
constexpr int kColorSetResource = 141;
// One headline comes every five minutes of the market's clock.
constexpr int kOneHeadlineMs = 5 * 60 * 1000;

// The top window the bar belongs to: a main frame with a colour set and the real news detail bar, counting the
// relayouts the dock bar asks for.
class NewsBarFrame : public CWnd, public IPaneMainFrame {
 public:
  CColorSet* GetFrameColorSet() const override { return const_cast<CColorSet*>(&colors); }
  BOOL IsBareFullScreen() const override { return bare; }
  INewsDetailBar* GetNewsBar() override { return &detailBar; }

  CColorSet colors;
  CKvNewsBar detailBar;
  BOOL bare = FALSE;
  int relayouts = 0;
  std::vector<UINT> commands;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_MAINFRAME_RELAYOUT && wParam == kRelayoutForBar) ++relayouts;
    if (message == WM_COMMAND) commands.push_back(LOWORD(wParam));
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class DockNewsBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationInstance();
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
    ASSERT_TRUE(CColorSet::LoadFromResource(kColorSetResource));
    ASSERT_TRUE(frame.colors.LoadScheme(0));
    HQTestReset(kDockNewsSeed);
    ASSERT_TRUE(stockMgr.Create(nullptr, kDockNewsStockMgrId));
    stockMgr.StartNews();
    stockMgrScope_.emplace(g_pStockMgr, &stockMgr);
    ASSERT_TRUE(frame.Create(std::string(), "frame", WS_VISIBLE, CRect(0, 0, kFrameWidth, kFrameHeight), nullptr, 0));
    ASSERT_TRUE(frame.detailBar.Create(&frame));
    ASSERT_TRUE(dock.Create(&frame));
    settings.SetTextFontFace("DejaVu Sans");
    settings.SetFontSize(12);
    settings.Validate();
  }
  void TearDown() override {
    if (dock.GetSafeHwnd() != nullptr) dock.DestroyWindow();
    if (frame.detailBar.GetSafeHwnd() != nullptr) frame.detailBar.DestroyWindow();
    frame.DestroyWindow();
    stockMgrScope_.reset();
    stockMgr.DestroyWindow();
    HQTestReset(1);
  }
  // The frame brings its bars up; the dock bar then lies along the frame's bottom at the height it took.
  void BringUp(BOOL shown = TRUE) {
    dock.Reload(settings, shown);
    Place();
  }
  void Place() { dock.MoveWindow(0, kFrameHeight - dock.GetDockSize(), kFrameWidth, dock.GetDockSize(), TRUE); }
  CNewsBarWnd* Bar() { return dock.GetBarWnd(); }
  CNewsBarGrid* Grid() { return Bar()->GetTitleWnd()->GetGrid(); }
  std::string HeadlineAt(int index) {
    const CNewsItem* item = Bar()->GetNewsArray()->GetItemPtr(index);
    return item != nullptr ? item->Headline() : std::string("<none>");
  }
  // The store's headlines newest first that pass no filter at all, as an independent list.
  std::vector<std::string> StoreHeadlines() {
    std::unique_ptr<CNewsArray> all(stockMgr.CopyNewsArray());
    CNewsCriteria criteria;
    stockMgr.GetNewsCriteria(criteria);
    all->Fill(&criteria, {}, {}, std::string(), std::string(), -1);
    std::vector<std::string> headlines;
    for (int i = 0; i < all->GetCount(); ++i) headlines.push_back(all->GetItemPtr(i)->Headline());
    return headlines;
  }
  // Five minutes of the market: its new headline reaches the stock manager as the data service hands it on
  // (the provider's first of the day with its sunrise), and the stock manager relays it to the windows.
  bool NextHeadline() {
    const size_t before = StoreHeadlines().size();
    HQTestAdvance(kOneHeadlineMs);
    const std::vector<PublishedHeadline> live = published_.Next();
    if (live.empty()) return false;
    for (const PublishedHeadline& news : live) {
      HQNewsKey key = news.key;
      if (key.first == 1) {
        HQNewsKey sunrise = MakeNewsKey(key.provider, key.date, 0, 0);
        stockMgr.SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_NEWS_SUNRISE, reinterpret_cast<LPARAM>(&sunrise));
      }
      stockMgr.SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_NEWS_TICK, reinterpret_cast<LPARAM>(&key));
    }
    return StoreHeadlines().size() > before;
  }
  PublishedNews published_;

  CStockMgr stockMgr;
  std::optional<ScopedGlobal<CStockMgr*>> stockMgrScope_;
  NewsBarFrame frame;
  CDockNewsBar dock;
  CNewsBarModeData settings;
};

TEST_F(DockNewsBarTest, TheBarIsItsRowsHeightPlusSixAndItsStripLiesInsideIt) {
  EXPECT_EQ(dock.GetBarID(), kDockNewsBarId);
  EXPECT_EQ(Bar()->GetDlgCtrlID(), static_cast<int>(CDockNewsBar::kBarWndId));
  EXPECT_FALSE(dock.IsBarVisible()) << "made hidden";
  dock.ApplySettings(settings, TRUE, TRUE);
  EXPECT_EQ(frame.relayouts, 0) << "no settings are taken before the frame brought its bars up";

  const struct { int rows; BOOL shown; } cases[] = {{3, TRUE}, {10, TRUE}, {5, FALSE}, {3, TRUE}};
  BOOL first = TRUE;
  for (const auto& c : cases) {
    settings.SetRows(c.rows);
    const int asked = frame.relayouts;
    if (first) BringUp(c.shown); else dock.ApplySettings(settings, c.shown, FALSE);
    first = FALSE;
    Place();
    const int row = Grid()->GetRowHeight();
    ASSERT_GT(row, 0);
    EXPECT_EQ(dock.GetDockSize(), c.rows * row + CDockNewsBar::kExtraHeight) << c.rows;
    EXPECT_EQ(dock.CalcDynamicLayout(0, LM_STRETCH | LM_HORZ | LM_HORZDOCK),
              CSize(CKvDockBarBase::kStretchedLength, c.rows * row + CDockNewsBar::kExtraHeight))
        << c.rows << ": docked and stretched it takes the whole bottom";
    EXPECT_EQ(Bar()->GetHeightForRows(0), c.rows * row) << "the settings' rows";
    EXPECT_EQ(dock.IsBarVisible(), c.shown) << c.rows;
    EXPECT_EQ(frame.relayouts, asked + 1) << "the frame lays out again for new rows";
    CRect strip;
    Bar()->GetWindowRect(&strip);
    ::ScreenToClient(dock.GetSafeHwnd(), &strip);
    if (c.shown) {
      EXPECT_EQ(strip, CRect(2, 2, kFrameWidth - 2, dock.GetDockSize())) << c.rows;
    }
  }
  // Settings that change nothing the height depends on ask for no layout.
  const int asked = frame.relayouts;
  dock.ApplySettings(settings, TRUE, FALSE);
  EXPECT_EQ(frame.relayouts, asked);
}

TEST_F(DockNewsBarTest, TheBarListsTheTenNewestHeadlinesItsFiltersLetThrough) {
  BringUp();
  const std::vector<std::string> store = StoreHeadlines();
  ASSERT_GT(store.size(), 12u) << "the market's archive fills the store";
  ASSERT_NE(Bar()->GetNewsArray(), nullptr);
  ASSERT_EQ(Bar()->GetNewsArray()->GetCount(), CNewsBarWnd::kMaxItems);
  for (int i = 0; i < CNewsBarWnd::kMaxItems; ++i) EXPECT_EQ(HeadlineAt(i), store[static_cast<size_t>(i)]) << i;

  struct Row {
    const char* name;
    BOOL filterProvider;
    std::vector<std::string> providers;
    int wantAtMost;  // -1: exactly ten
  };
  const Row rows[] = {
      {"a provider filter without codes shows nothing", TRUE, {}, 0},
      {"one provider", TRUE, {"1"}, -1},
      {"codes without the filter show all", FALSE, {"1"}, -1},
  };
  for (const Row& row : rows) {
    CNewsBarModeData changed(settings);
    changed.SetFilterProvider(row.filterProvider);
    changed.SetProviders(row.providers);
    dock.ApplySettings(changed, TRUE, FALSE);
    CNewsArray* list = Bar()->GetNewsArray();
    ASSERT_NE(list, nullptr) << row.name;
    if (row.wantAtMost == 0) {
      EXPECT_EQ(list->GetCount(), 0) << row.name;
      continue;
    }
    EXPECT_EQ(list->GetCount(), CNewsBarWnd::kMaxItems) << row.name;
    for (int i = 0; i < list->GetCount(); ++i) {
      const std::string code = RecordFieldText(list->GetItemPtr(i)->Record.provider, sizeof list->GetItemPtr(i)->Record.provider);
      if (row.filterProvider) {
        EXPECT_EQ(code, row.providers[0]) << row.name << " row " << i;
      }
    }
    EXPECT_EQ(Grid()->GetTopIndex(), 0) << "new filters start at the newest";
  }
}

TEST_F(DockNewsBarTest, ANewHeadlineTakesTheFirstRowWhileAScrolledViewKeepsItsRows) {
  settings.SetRows(3);
  BringUp();
  ASSERT_EQ(Bar()->GetNewsArray()->GetCount(), CNewsBarWnd::kMaxItems);
  ASSERT_TRUE(NextHeadline());
  EXPECT_EQ(Bar()->GetNewsArray()->GetCount(), CNewsBarWnd::kMaxItems) << "still ten";
  EXPECT_EQ(HeadlineAt(0), StoreHeadlines()[0]) << "the new headline heads the list";
  EXPECT_EQ(Grid()->GetTopIndex(), 0);
  EXPECT_EQ(Grid()->GetSelectedIndex(), 0) << "and is selected";

  // The third item selected, then scrolled down two rows: a new headline moves nothing the user looks at.
  CWnd* title = Bar()->GetTitleWnd();
  title->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  title->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  title->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  title->SendMessage(WM_VSCROLL, SB_LINEDOWN, 0);
  ASSERT_EQ(Grid()->GetTopIndex(), 2);
  const std::string top = HeadlineAt(2);
  const std::string selected = HeadlineAt(Grid()->GetSelectedIndex());
  ASSERT_TRUE(NextHeadline());
  EXPECT_EQ(Grid()->GetTopIndex(), 3) << "the first row's headline moved one down";
  EXPECT_EQ(HeadlineAt(Grid()->GetTopIndex()), top);
  EXPECT_EQ(HeadlineAt(Grid()->GetSelectedIndex()), selected);
}

// A headline older than all ten a full bar lists stays out and marks nothing of the bar for painting; a new one
// repaints its rows.
TEST_F(DockNewsBarTest, AHeadlineOlderThanTheFullListRepaintsNothingWhileANewOneRepaintsTheRows) {
  settings.SetRows(3);
  BringUp();
  ASSERT_EQ(Bar()->GetNewsArray()->GetCount(), CNewsBarWnd::kMaxItems);
  std::unique_ptr<CNewsArray> all(stockMgr.CopyNewsArray());
  ASSERT_TRUE(all->Fill(nullptr, {}, {}, std::string(), std::string(), -1));
  ASSERT_GT(all->GetCount(), CNewsBarWnd::kMaxItems);
  const CNewsItem* older = all->GetItemPtr(CNewsBarWnd::kMaxItems);
  HQNewsKey key = MakeNewsKey(older->ProviderCode(), older->Date(), older->NewsID());
  const std::vector<std::string> before = [&] {
    std::vector<std::string> listed;
    for (int i = 0; i < Bar()->GetNewsArray()->GetCount(); ++i) listed.push_back(HeadlineAt(i));
    return listed;
  }();
  std::set<HWND> marked;
  const std::set<HWND> barWindows = {Bar()->GetSafeHwnd(), Bar()->GetTitleWnd()->GetSafeHwnd(),
                                     Grid()->GetSafeHwnd()};
  CWnd::SetInvalidateObserver([&](HWND window, const CRect&) {
    if (barWindows.count(window) != 0) marked.insert(window);
  });
  Bar()->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_NEWS_TICK, reinterpret_cast<LPARAM>(&key));
  const std::set<HWND> afterOlder = marked;
  std::vector<std::string> after;
  for (int i = 0; i < Bar()->GetNewsArray()->GetCount(); ++i) after.push_back(HeadlineAt(i));
  marked.clear();
  const bool arrived = NextHeadline();
  CWnd::SetInvalidateObserver(nullptr);
  EXPECT_EQ(after, before) << "the older headline stays out";
  EXPECT_TRUE(afterOlder.empty()) << afterOlder.size() << " of the bar's windows marked for nothing";
  ASSERT_TRUE(arrived);
  EXPECT_EQ(HeadlineAt(0), StoreHeadlines()[0]);
  EXPECT_FALSE(marked.empty()) << "a new headline repaints the rows";
}

// A bar taller than its headlines: each headline's row shows in its stripe and the rows below the last one in the
// background colour, after a paint of the whole bar and after one of a band from the last headlines down.
TEST_F(DockNewsBarTest, RowsBelowTheLastHeadlineShowTheBackgroundAndTheHeadlinesTheirStripes) {
  settings.SetRows(5);
  BringUp();
  CNewsBarGrid* grid = Grid();
  const int height = grid->GetRowHeight();
  constexpr int kRowsShown = 13;
  // The dock bar keeps two pixels around the bar but at its bottom.
  dock.MoveWindow(0, 0, kFrameWidth, height * kRowsShown + 2, TRUE);
  const int count = Bar()->GetNewsArray()->GetCount();
  ASSERT_EQ(count, CNewsBarWnd::kMaxItems);
  CRect client;
  grid->GetClientRect(&client);
  ASSERT_GE(client.Height(), height * kRowsShown - 1);
  const COLORREF background = frame.colors.GetColor(CLR_BACKGROUND);
  // The colour set's stripes of the even and the odd rows.
  constexpr int kStripeEvenColour = 58;
  constexpr int kStripeOddColour = 59;
  const COLORREF stripes[] = {frame.colors.GetColor(kStripeEvenColour), frame.colors.GetColor(kStripeOddColour)};
  const auto judge = [&](const char* what) {
    SCOPED_TRACE(what);
    CBitmap shown;
    ASSERT_TRUE(CopyWindowPixels(grid, &shown));
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&shown);
    for (int row = 0; row < kRowsShown - 1; ++row) {
      const COLORREF wanted = row < count ? stripes[row % 2] : background;
      int matching = 0;
      for (int y = row * height; y < (row + 1) * height; ++y)
        for (int x = 0; x < client.Width(); ++x) matching += dc.GetPixel(x, y) == wanted ? 1 : 0;
      if (row < count)
        EXPECT_GT(matching, client.Width() * height / 2) << "headline row " << row << " in its stripe";
      else
        EXPECT_EQ(matching, client.Width() * height) << "row " << row << " below the headlines";
    }
  };
  // What another grid left in the back buffer all grids share shows nowhere.
  const auto otherGridPainted = [&] {
    CGrid::GetMemDC(client.Width(), client.Height(), FALSE)->FillSolidRect(client, RGB(1, 2, 3));
  };
  ASSERT_TRUE(SpinUntil([&] {
    otherGridPainted();
    grid->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    CBitmap probe;
    return CopyWindowPixels(grid, &probe) != FALSE;
  }));
  judge("the whole bar painted");
  otherGridPainted();
  const CRect band(0, height * (count - 2), client.Width(), client.bottom);
  grid->RedrawWindow(&band, RDW_INVALIDATE | RDW_UPDATENOW);
  judge("the band from the last headlines down painted");
}

// A right click on the rows opens the bar's menu: the font sizes and the frame's two commands for the bar, the
// first of them checked while the bar shows; those two reach the frame, the font sizes stay with the bar.
TEST_F(DockNewsBarTest, TheRowsMenuHandsTheBarsCommandsToTheFrame) {
  settings.SetRows(3);
  BringUp();
  struct Case {
    UINT picked;
    std::vector<UINT> reachFrame;
  };
  const Case cases[] = {
      {kCmdShowBottomNewsBar, {kCmdShowBottomNewsBar}},
      {kCmdBottomNewsBarSettings, {kCmdBottomNewsBarSettings}},
      {ID_FONT_LARGER, {}},
      {0, {}},
  };
  for (const Case& c : cases) {
    std::vector<UINT> ids;
    std::vector<std::string> texts;
    UINT shownState = 0;
    CMenu::TrackResponder previous = CMenu::SetTrackResponder([&](const CMenu& menu) {
      for (int i = 0; i < menu.GetMenuItemCount(); ++i) {
        ids.push_back(menu.GetMenuItemID(i));
        if (ids.back() != 0) texts.push_back(menu.GetMenuString(ids.back(), MF_BYCOMMAND));
      }
      shownState = menu.GetMenuState(kCmdShowBottomNewsBar, MF_BYCOMMAND);
      return c.picked;
    });
    frame.commands.clear();
    const CPoint inRows(40, Grid()->GetRowHeight() / 2);
    Grid()->SendMessage(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(inRows.x, inRows.y));
    Grid()->SendMessage(WM_RBUTTONUP, 0, MAKELPARAM(inRows.x, inRows.y));
    CMenu::SetTrackResponder(previous);
    EXPECT_EQ(ids, (std::vector<UINT>{ID_FONT_LARGER, ID_FONT_SMALLER, ID_FONT_DEFAULT, 0, kCmdShowBottomNewsBar,
                                      kCmdBottomNewsBarSettings}))
        << c.picked;
    for (const std::string& text : texts) EXPECT_FALSE(text.empty()) << c.picked;
    EXPECT_NE(shownState & MF_CHECKED, 0u) << "the bar shows";
    // Posted messages come in order: once a marker posted now has arrived, whatever the bar posted has too.
    constexpr UINT kMarker = 1;
    frame.PostMessage(WM_COMMAND, kMarker, 0);
    ASSERT_TRUE(SpinUntil([&] { return !frame.commands.empty() && frame.commands.back() == kMarker; }));
    frame.commands.pop_back();
    EXPECT_EQ(frame.commands, c.reachFrame) << c.picked;
  }
}

// The mark of the headline under the mouse goes at the grid's next hover tick once the cursor has left the rows,
// and stays while it is still over them.
TEST_F(DockNewsBarTest, TheHoverMarkGoesAtTheNextTickOnceTheCursorHasLeftTheRows) {
  settings.SetRows(3);
  BringUp();
  CNewsBarGrid* grid = Grid();
  // Painting places the headlines' text, which alone takes hover, once the bar shows.
  ASSERT_TRUE(SpinUntil([&] {
    grid->UpdateWindow();
    return !grid->GetCellEntry(CNewsGrid::kColHeadline, 1).IsRectEmpty();
  }));
  const CRect drawn = grid->GetCellEntry(CNewsGrid::kColHeadline, 1);
  CPoint onText = drawn.CenterPoint();
  CPoint onScreen = onText;
  ASSERT_TRUE(ClientToScreen(grid->GetSafeHwnd(), &onScreen));
  struct Case {
    CPoint cursor;
    int hoverAfterTick;
  };
  const Case cases[] = {
      {onScreen, 1},                               // still over the headline
      {CPoint(onScreen.x, onScreen.y - 500), -1},  // above the bar
      {CPoint(5000, 5000), -1},                    // off the screen
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(SetCursorPos(onScreen.x, onScreen.y));
    grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(onText.x, onText.y));
    ASSERT_EQ(grid->GetHoverRow(), 1);
    ASSERT_TRUE(SetCursorPos(c.cursor.x, c.cursor.y));
    EXPECT_EQ(grid->GetHoverRow(), 1) << "the mark waits for the tick";
    grid->SendMessage(WM_TIMER, CNewsGrid::kHoverTimerId, 0);
    EXPECT_EQ(grid->GetHoverRow(), c.hoverAfterTick) << c.cursor.x << "," << c.cursor.y;
  }
  // The grid's own timer brings the tick: the mark goes without a driven one too.
  ASSERT_TRUE(SetCursorPos(onScreen.x, onScreen.y));
  grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(onText.x, onText.y));
  ASSERT_EQ(grid->GetHoverRow(), 1);
  ASSERT_TRUE(SetCursorPos(5000, 5000));
  EXPECT_TRUE(SpinUntil([&] { return grid->GetHoverRow() == -1; }));
}

TEST_F(DockNewsBarTest, PageDownWithTenItemsFourRowsAndTheSelectionAtEightEndsOnTheLast) {
  settings.SetRows(4);
  BringUp();
  ASSERT_EQ(Grid()->GetPageSize(), 4);
  CWnd* title = Bar()->GetTitleWnd();
  for (int i = 0; i < 8; ++i) title->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  ASSERT_EQ(Grid()->GetSelectedIndex(), 8);
  title->SendMessage(WM_KEYDOWN, VK_NEXT, 0);
  EXPECT_EQ(Grid()->GetTopIndex(), 6);
  EXPECT_EQ(Grid()->GetSelectedIndex(), 9);
  title->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  EXPECT_EQ(Grid()->GetSelectedIndex(), 9) << "the last item stays";
  EXPECT_TRUE(Bar()->GetTitleWnd()->GetScrollBar()->IsWindowVisible()) << "ten items in four rows scroll";
}

TEST_F(DockNewsBarTest, AClickShowsTheHeadlinesStoryWithItsSymbolLinksInTheDetailBar) {
  settings.SetRows(5);
  BringUp();
  const int row = 1;
  ASSERT_TRUE(SpinUntil([&] {
    Grid()->UpdateWindow();
    return !Grid()->GetCellEntry(CNewsGrid::kColTime, row).IsRectEmpty();
  })) << "the drawn time cell takes clicks";
  const CRect cell = Grid()->GetCellEntry(CNewsGrid::kColTime, row);
  Grid()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(cell.CenterPoint().x, cell.CenterPoint().y));
  EXPECT_EQ(Grid()->GetSelectedIndex(), row);
  const CNewsItem* item = Bar()->GetNewsArray()->GetItemPtr(row);
  const std::string page = frame.detailBar.GetShownPage();
  EXPECT_NE(page.find(EscapeXmlText(RecordFieldText(item->Record.headline, sizeof item->Record.headline))),
            std::string::npos)
      << page;
  if (!BuildNewsSymbolLinks(item->Symbols).empty()) {
    const std::string first = item->Symbols.substr(0, item->Symbols.find(','));
    EXPECT_NE(page.find(CKVHtmlCtrl::SymbolLinkAddress(first)), std::string::npos) << "the links of its symbols: " << page;
  }
  // Enter on the title window shows the selection again.
  frame.detailBar.ShowNewsItem(nullptr, std::string());
  Bar()->GetTitleWnd()->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  Bar()->GetTitleWnd()->SendMessage(WM_KEYDOWN, VK_RETURN, 0);
  const CNewsItem* next = Bar()->GetNewsArray()->GetItemPtr(row + 1);
  EXPECT_NE(frame.detailBar.GetShownPage().find(
                EscapeXmlText(RecordFieldText(next->Record.headline, sizeof next->Record.headline))),
            std::string::npos);
}

TEST_F(DockNewsBarTest, TheScrollBarTakesSixteenPixelsUnlessTheFrameIsBareFullScreen) {
  settings.SetRows(3);
  BringUp();
  const struct { BOOL bare; int gridWidthLess; } cases[] = {{FALSE, 16}, {TRUE, 0}};
  for (const auto& c : cases) {
    frame.bare = c.bare;
    CNewsBarTitleWnd* title = Bar()->GetTitleWnd();
    title->UpdateScrollBar();
    CRect client, grid;
    title->GetClientRect(&client);
    Grid()->GetWindowRect(&grid);
    EXPECT_EQ(grid.Width(), client.Width() - c.gridWidthLess) << "bare " << c.bare;
    EXPECT_TRUE(title->GetScrollBar()->IsWindowVisible()) << "ten items in three rows";
  }
}

// The scroll bar shows only when the list holds more headlines than the bar has rows; without it the rows take
// the whole width. The list holds the store's newest headlines, as many as each case names.
TEST_F(DockNewsBarTest, TheScrollBarShowsOnlyForMoreHeadlinesThanRows) {
  struct Case {
    int rows;
    int items;
    bool scrollBar;
  };
  const Case cases[] = {{5, 4, false}, {5, 5, false}, {5, 6, true}, {3, 10, true}, {10, 10, false}};
  std::unique_ptr<CNewsArray> all(stockMgr.CopyNewsArray());
  ASSERT_TRUE(all->Fill(nullptr, {}, {}, std::string(), std::string(), CNewsBarWnd::kMaxItems));
  ASSERT_EQ(all->GetCount(), CNewsBarWnd::kMaxItems);
  for (const Case& c : cases) {
    settings.SetRows(c.rows);
    BringUp();
    CNewsArray* list = Bar()->GetNewsArray();
    list->Clear();
    for (int i = 0; i < c.items; ++i) {
      const CNewsItem* item = all->GetItemPtr(i);
      ASSERT_EQ(list->Insert(MakeNewsKey(item->ProviderCode(), item->Date(), item->NewsID()), nullptr, {}, {},
                             std::string(), std::string(), CNewsBarWnd::kMaxItems),
                1);
    }
    CNewsBarTitleWnd* title = Bar()->GetTitleWnd();
    title->OnNewsArrayChanged(TRUE);
    CRect client, grid;
    title->GetClientRect(&client);
    Grid()->GetWindowRect(&grid);
    EXPECT_EQ(title->GetScrollBar()->IsWindowVisible() != FALSE, c.scrollBar) << c.items << " in " << c.rows;
    EXPECT_EQ(grid.Width(), client.Width() - (c.scrollBar ? 16 : 0)) << c.items << " in " << c.rows;
  }
}

TEST_F(DockNewsBarTest, WithoutAStoreTheBarHasNoListAndItsKeysDoNothing) {
  stockMgrScope_.reset();
  {
    ScopedGlobal<CStockMgr*> none(g_pStockMgr, nullptr);
    BringUp();
    EXPECT_EQ(Bar()->GetNewsArray(), nullptr);
    Bar()->GetTitleWnd()->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
    EXPECT_EQ(Grid()->GetSelectedIndex(), 0);
    EXPECT_FALSE(Bar()->GetTitleWnd()->GetScrollBar()->IsWindowVisible());
  }
  stockMgrScope_.emplace(g_pStockMgr, &stockMgr);
}

}  // namespace
