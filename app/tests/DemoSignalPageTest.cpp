// The demo's signal page (530) in the program's own main frame, started and logged in as the demo: its pane's
// grid fills from the simulated market's signal ticks as the clock runs, a tab per source beside the tab of all
// three, the shown source's caption with the user's values, the tabs rotating, and the pane's commands.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "alerts/MarqSignal.h"
#include "alerts/MarqSignalItem.h"
#include "alerts/SignalGridBuff.h"
#include "alerts/SignalConstants.h"
#include "alerts/SignalModeData.h"
#include "alerts/SignalPaneWnd.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "frame/MainFrame.h"
#include "frame/SysparamIds.h"
#include "pages/model/PageModelConstants.h"
#include "pages/dialogs/SyncDlg.h"
#include "pages/panes/ModeSettingsSheet.h"
#include "pages/panes/ModeSettingsSheets.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneHost.h"
#include "pages/panes/PaneMessages.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "config/ColorRules.h"
#include "config/ColorSet.h"
#include "config/FontSize.h"
#include "controls/GridConstants.h"
#include "controls/PaneNotifyMessages.h"
#include "platform/ui/Area.h"
#include "platform/ui/FlatScrollbar.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/PictureFolder.h"
#include "testsupport/PrintedPane.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uint64_t kSignalMarketSeed = 17;
constexpr int kSignalMarketRate = 20;
constexpr const char* kSignalPage = "530";

// The newest signal tick of a source in the store, as (time text, stock); empty when it has none.
std::pair<std::string, std::string> NewestStoredSignal(const std::string& source) {
  std::pair<std::string, std::string> newest;
  for (int series : {kAlertTickSeriesMain, kAlertTickSeriesSecondBoard}) {
    std::vector<QuoteFields> ticks;
    CQuoteStore::GetTicks(source, series, ticks);
    if (ticks.empty()) continue;
    const QuoteFields& last = ticks.back();
    const std::string time = last.at(kAlertTickFieldValue).text;
    if (time >= newest.first) newest = {time, last.at(kAlertTickFieldSymbol).text};
  }
  return newest;
}

// The lots of the stored signal tick a grid row shows (found by its index, stock and time in either series); -1
// when none is.
long long StoredTradeLots(const std::string& source, const CSignalItem& item) {
  for (int series : {kAlertTickSeriesMain, kAlertTickSeriesSecondBoard}) {
    std::vector<QuoteFields> ticks;
    CQuoteStore::GetTicks(source, series, ticks);
    if (item.TickIndex < 0 || item.TickIndex >= static_cast<int>(ticks.size())) continue;
    const QuoteFields& tick = ticks[static_cast<size_t>(item.TickIndex)];
    if (tick.at(kAlertTickFieldSymbol).text == item.SymbolKey && tick.at(kAlertTickFieldValue).text == item.TimeText)
      return tick.at(kTickFieldVolume).number;
  }
  return -1;
}

int StoredSignalCount(const std::string& source) {
  int count = 0;
  for (int series : {kAlertTickSeriesMain, kAlertTickSeriesSecondBoard}) {
    int held = 0;
    CQuoteStore::GetTickCount(source, series, held);
    count += held;
  }
  return count;
}

constexpr long long kTaiwanLot = 1000;

class DemoSignalPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = program_.StartLoggedIn();
    ASSERT_NE(frame_, nullptr);
    frame_->MoveWindow(20, 20, 1100, 760);
    page_ = OpenDemoPage(frame_, kSignalPage);
    ASSERT_NE(page_, nullptr);
    CPaneFrame* paneFrame = page_->GetPaneFrame(0);
    ASSERT_NE(paneFrame, nullptr);
    pane_ = dynamic_cast<CSignalPaneWnd*>(paneFrame->GetCurPane());
    ASSERT_NE(pane_, nullptr) << "mode 8 is the signal pane's";
    ASSERT_TRUE(PumpMessagesUntil([&] { return pane_->IsReady(); }, kDemoWaitMs));
  }

  DemoMarketClock market_{kSignalMarketSeed, kSignalMarketRate};
  DemoProgram program_{"signal-page"};
  CMainFrame* frame_ = nullptr;
  CPageViewWnd* page_ = nullptr;
  CSignalPaneWnd* pane_ = nullptr;
};

TEST_F(DemoSignalPageTest, TheGridFillsWithTheMarketsSignalsAsTheClockRuns) {
  EXPECT_EQ(pane_->GetSources(), (std::vector<std::string>{"AL000001.TW", "AL000134.TW", "AL000135.TW"}))
      << "the default source, then the sources of the two enabled Taiwan conditions";
  CSignalTab* tabs = pane_->GetTabs();
  ASSERT_EQ(tabs->GetItemCount(), 4);
  EXPECT_EQ(tabs->GetItemText(0), LoadString(signalpane::IDS_SIGNAL_ALL_SOURCES));
  for (int k = 1; k <= 3; ++k) EXPECT_EQ(tabs->GetItemText(k), "  " + std::to_string(k) + "  ");
  EXPECT_EQ(pane_->GetCaptionHeight(), 0) << "no caption over every source";
  // A new signal pane's default source is the first source the feed lists in its Taiwan signal group, which the
  // group's name tells apart from the other markets' groups.
  EXPECT_EQ(CSignalModeData().GetAlertIDs(), std::vector<std::string>{"AL000134.TW"});
  const struct {
    UINT title;
    int market;
  } kGroups[] = {{signalpane::IDS_SIGNAL_GROUP_TW, 1}, {signalpane::IDS_SIGNAL_GROUP_HK, 7},
                 {signalpane::IDS_SIGNAL_GROUP_SH, 8}, {signalpane::IDS_SIGNAL_ALL_SOURCES, -1}};
  for (const auto& group : kGroups)
    EXPECT_EQ(CSignalModeData::GetGroupMarket("(" + LoadString(group.title) + ")"), group.market) << group.title;
  // The feed's alert groups of the three markets give each source its kind: the default source's new highs are
  // drawn rising, the large-trade and above-average alerts neutral.
  EXPECT_EQ(pane_->GetSourceKinds().GetGroupCount(), 3);
  EXPECT_EQ(pane_->GetSourceColor("AL000001.TW"), signalpane::kClrUp);
  EXPECT_EQ(pane_->GetSourceColor("AL000134.TW"), signalpane::kClrEven);
  EXPECT_EQ(pane_->GetSourceColor("AL000135.TW"), signalpane::kClrEven);

  CSignalScrollGrid* grid = pane_->GetGrid();
  const int before = grid->GetBuffer().GetItemCount();
  market_.Run(20, 60 * 1000);
  ASSERT_TRUE(PumpMessagesUntil([&] { return grid->GetBuffer().GetItemCount() > before + 10; }, kDemoWaitMs))
      << "twenty minutes of the market raise signals";
  // The top row is the newest signal of the sources.
  const CSignalItem top = grid->GetBuffer().GetItem(0);
  std::string newestTime;
  for (const std::string& source : pane_->GetSources()) newestTime = std::max(newestTime, NewestStoredSignal(source).first);
  EXPECT_EQ(top.TimeText, newestTime);
  EXPECT_FALSE(top.NameText.empty());
  EXPECT_TRUE(grid->IsPositionShown(7)) << "the signal column names the source on the tab of all sources";
  frame_->UpdateWindow();
  ASSERT_TRUE(frame_->WriteScreenshot((PictureFolder() / "signal-pane.png").string()));
  // Printed as it shows: the grid's rows in their two ground colours at the grid's place.
  {
    PrintedPane printed(pane_);
    ASSERT_TRUE(printed.Printed());
    const CColorSet* colors = GetWndColorSet(pane_);
    ASSERT_NE(colors, nullptr);
    CRect placed;
    grid->GetWindowRect(&placed);
    ::ScreenToClient(pane_->GetSafeHwnd(), &placed);
    for (int row = 0; row < 2; ++row) {
      CRect line;
      ASSERT_TRUE(grid->GetRowRect(row, &line));
      EXPECT_EQ(printed.Pixel(placed.left + line.right - 3, placed.top + line.top + 1),
                colors->GetColor(row == 0 ? signalpane::kClrRowEven : signalpane::kClrRowOdd))
          << "row " << row;
    }
  }

  // A right click on a row's stock: the symbol menu with "add to a watch list", whose dialog opens for that stock.
  {
    CRect name;
    ASSERT_TRUE(grid->GetCellRect(0, 1, &name));
    CPoint at = name.CenterPoint();
    ::ClientToScreen(grid->GetSafeHwnd(), &at);
    bool offered = false;
    const CMenu::TrackResponder before = CMenu::SetTrackResponder([&](const CMenu& menu) -> UINT {
      for (int i = 0; i < menu.GetMenuItemCount(); ++i) offered = offered || menu.GetMenuItemID(i) == 6120;
      return offered ? 6120 : 0;
    });
    int dialogs = 0;
    SetModalResponder([&](const ModalRequest&) {
      ++dialogs;
      return IDCANCEL;
    });
    grid->SendMessage(WM_CONTEXTMENU, reinterpret_cast<WPARAM>(grid->GetSafeHwnd()), MAKELPARAM(at.x, at.y));
    SetModalResponder(nullptr);
    CMenu::SetTrackResponder(before);
    EXPECT_TRUE(offered);
    EXPECT_EQ(pane_->GetMenuSymbol(), grid->GetBuffer().GetItem(0).SymbolKey);
    EXPECT_EQ(dialogs, 1) << "the add dialog of the user's lists";
  }

  // A reload of the page reads the signals again: the same rows.
  const std::vector<CSignalItem> shownRows = grid->GetBuffer().GetItems();
  pane_->SendMessage(WM_PANE_RELOAD, 0, 0);
  EXPECT_EQ(grid->GetBuffer().GetItems().size(), shownRows.size());
  EXPECT_EQ(grid->GetBuffer().GetItem(0).TimeText, shownRows.front().TimeText);

  // The second source's tab: its caption with the condition's value, its signals only, no signal column. What
  // the caption says holds for every row: each is a trade of more than the condition's 20,000 shares, though the
  // feed also raised the alert for smaller large trades.
  pane_->SelectTab(2);
  EXPECT_EQ(pane_->GetCaptionText(), "單筆成交超過20000股(台股)");
  EXPECT_GT(pane_->GetCaptionHeight(), 0);
  EXPECT_FALSE(grid->IsPositionShown(7));
  ASSERT_GT(grid->GetBuffer().GetItemCount(), 0);
  for (const CSignalItem& item : grid->GetBuffer().GetItems()) {
    ASSERT_EQ(item.SymbolID, "AL000134.TW");
    EXPECT_GT(StoredTradeLots("AL000134.TW", item) * kTaiwanLot, 20000) << item.SymbolKey << " " << item.TimeText;
  }
  EXPECT_LT(grid->GetBuffer().GetItemCount(), StoredSignalCount("AL000134.TW")) << "smaller trades are left out";
  std::string tab;
  ASSERT_TRUE(pane_->GetTabText(2, tab));
  EXPECT_EQ(tab, "單筆成交超過20000股");
  pane_->SelectTab(3);
  EXPECT_EQ(pane_->GetCaptionText(), "單筆量超過均量3倍(台股)");

  // A row's tip: each shown column's title and value on its line, the ratio with its sign.
  frame_->UpdateWindow();
  const std::string tip = grid->GetRowToolTip(0);
  const CSignalItem first = grid->GetBuffer().GetItem(0);
  EXPECT_EQ(tip.find(LoadString(signalpane::IDS_SIGNAL_COLUMN_BASE) + " :  " + first.TimeText + "\r"), 0u) << tip;
  EXPECT_NE(tip.find("漲幅 :  " + first.ChangeRatioText + "%\r"), std::string::npos) << tip;
}

TEST_F(DemoSignalPageTest, TheMarqueeTabScrollsTheNewestSignals) {
  CPaneFrame* paneFrame = page_->GetPaneFrame(0);
  ASSERT_NE(paneFrame, nullptr);
  ASSERT_EQ(paneFrame->GetTabCount(), 2) << "the frame's second tab holds the marquee";
  paneFrame->SelectTab(1, TRUE);
  EXPECT_EQ(pane_->GetPool().GetQuoteListText(pane_->GetQuoteListHandle()), "")
      << "the hidden tab's pane subscribes nothing";
  auto* strip = dynamic_cast<CSignalPaneWnd*>(paneFrame->GetCurPane());
  ASSERT_NE(strip, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return strip->IsReady(); }, kDemoWaitMs));
  CMarqSignal* marquee = strip->GetMarquee();
  ASSERT_NE(marquee, nullptr);
  EXPECT_TRUE(marquee->IsWindowVisible());
  EXPECT_FALSE(strip->GetGrid()->IsWindowVisible());
  EXPECT_FALSE(strip->GetTabs()->IsWindowVisible());
  EXPECT_FALSE(strip->GetScrollBar()->IsWindowVisible());
  EXPECT_FALSE(strip->GetJumpButton()->IsWindowVisible());
  CRect client, area;
  strip->GetClientRect(&client);
  marquee->GetWindowRect(&area);
  EXPECT_EQ(area.Width(), client.Width()) << "the marquee fills the pane";
  // Before any signal the strip shows the idle item.
  ASSERT_TRUE(PumpMessagesUntil([&] { return marquee->IsLoaded(); }, kDemoWaitMs));
  const auto* idle = dynamic_cast<const CMarqSignalItem*>(marquee->GetGroup(0).front().get());
  ASSERT_NE(idle, nullptr);
  EXPECT_EQ(idle->GetSignal().MessageText, LoadString(signalpane::IDS_SIGNAL_IDLE));
  EXPECT_TRUE(idle->GetSignal().NameText.empty());
  const int idleHeight = idle->GetTimeRect().Height();

  strip->SendMessage(WM_COMMAND, signalpane::kCmdSpeedBase + 3, 0);
  EXPECT_EQ(strip->GetSignalModeData()->GetSpeed(), 3) << "the fastest speed is kept";
  market_.Run(10, 60 * 1000);
  ASSERT_GT(marquee->GetBuffer().GetReplayCount(), 0) << "the market's signals reach the marquee";
  // A signal scrolls into view: its stock under the strip's line, one of the signals the market raised.
  CRect band;
  marquee->GetClientRect(&band);
  const CMarqSignalItem* shown = nullptr;
  ASSERT_TRUE(PumpMessagesUntil([&] {
    for (int x = 0; x < band.Width(); x += 3) {
      const int code = marquee->HitTest(x, marquee->GetTopMargin() + idleHeight / 2);
      const auto* item = dynamic_cast<const CMarqSignalItem*>(marquee->GetItemOfCode(code));
      // Whole in view: from its stock to the end of its caption.
      if (code % 10 == CMarqSignalItem::kHitName && item != nullptr && !item->GetSignal().NameText.empty() &&
          x + item->GetMessageRect().right - item->GetNameRect().left < band.Width()) {
        shown = item;
        return true;
      }
    }
    return false;
  }, 4 * kDemoWaitMs));
  EXPECT_EQ(shown->GetSignal().SymbolID.rfind("AL0", 0), 0u);
  EXPECT_FALSE(shown->GetSignal().PriceText.empty());
  frame_->UpdateWindow();
  ASSERT_TRUE(frame_->WriteScreenshot((PictureFolder() / "signal-marquee.png").string()));
  // Back on the grid's tab: subscribed again, and the signals raised meanwhile come in with the next notice.
  const int before = pane_->GetGrid()->GetBuffer().GetItemCount();
  paneFrame->SelectTab(0, TRUE);
  EXPECT_EQ(pane_->GetPool().GetQuoteListText(pane_->GetQuoteListHandle()), "AL000001.TW,AL000134.TW,AL000135.TW");
  market_.Run(2, 60 * 1000);
  EXPECT_TRUE(PumpMessagesUntil([&] { return pane_->GetGrid()->GetBuffer().GetItemCount() > before; }, kDemoWaitMs));
}

TEST_F(DemoSignalPageTest, TheGridScrollsByRowsAndKeepsTheRowsInViewAsSignalsArrive) {
  CSignalModeData* data = pane_->GetSignalModeData();
  data->SetRotate(0);
  CSignalScrollGrid* grid = pane_->GetGrid();
  market_.Run(20, 60 * 1000);
  const int n = grid->GetBuffer().GetItemCount();
  const int v = grid->GetVisibleRows();
  ASSERT_GT(v, 2);
  ASSERT_GT(n, 3 * v) << "enough signals to scroll";
  ASSERT_TRUE(grid->NeedsVScroll());
  EXPECT_TRUE(pane_->GetScrollBar()->IsWindowVisible());
  struct Row {
    int code, position, top;
  };
  const Row kRows[] = {
      {12, 0, n - v},       // End
      {2, 0, n - v},        // down at the end: nothing
      {1, 0, n - v - 1},    // up
      {5, 0, n - 2 * v - 1},  // the scroll bar's page up
      {11, 0, 0},           // Home
      {1, 0, 0},            // up at the top: nothing
      {9, 7, 7},            // the thumb
      {9, n + 5, n - v},    // past the end
      {6, 0, n - v},        // the scroll bar's page down near the end
  };
  for (const Row& row : kRows) {
    grid->Scroll(row.code, row.position);
    EXPECT_EQ(grid->GetTopRow(), row.top) << "code " << row.code;
  }
  pane_->UpdateScrollBar();
  EXPECT_EQ(pane_->GetScrollBar()->GetScrollPos(), n - v);
  // A top row past the last page comes back to it; one on it stays.
  struct Clamp {
    int items, visible, top, shown;
  };
  for (const Clamp& c : {Clamp{30, 10, 25, 20}, Clamp{30, 10, 20, 20}, Clamp{30, 10, 3, 3}, Clamp{5, 10, 2, 2}})
    EXPECT_EQ(CSignalScrollGrid::ClampedTopRow(c.items, c.visible, c.top), c.shown) << c.items << " " << c.top;
  // The jump button stands as high as the header above the scroll bar, says what it does, and a click brings the
  // newest signal to the top row.
  CKVIconButton* jump = pane_->GetJumpButton();
  ASSERT_TRUE(jump->IsWindowVisible());
  CRect jumpAt, barAt;
  jump->GetWindowRect(&jumpAt);
  pane_->GetScrollBar()->GetWindowRect(&barAt);
  EXPECT_EQ(jumpAt.Height(), grid->GetHeaderHeight());
  EXPECT_EQ(jumpAt.bottom, barAt.top);
  EXPECT_EQ(jumpAt.left, barAt.left);
  ::ScreenToClient(pane_->GetSafeHwnd(), &jumpAt);
  EXPECT_EQ(pane_->GetSideTips()->GetTipTextAt(jumpAt.CenterPoint()), LoadString(signalpane::IDS_SIGNAL_JUMP_TIP));
  {
    // The printed pane shows the button's picture on its flat face (the face's colour at its corner).
    PrintedPane printed(pane_);
    ASSERT_TRUE(printed.Printed());
    const COLORREF face = printed.Pixel(jumpAt.left, jumpAt.top);
    int picture = 0;
    for (int y = jumpAt.top; y < jumpAt.bottom; ++y)
      for (int x = jumpAt.left; x < jumpAt.right; ++x) picture += printed.Pixel(x, y) != face ? 1 : 0;
    EXPECT_GT(picture, 8) << "the picture of the jump button is printed";
  }
  ASSERT_TRUE(jump->ClickAsUser());
  EXPECT_EQ(grid->GetTopRow(), 0);
  pane_->SendMessage(WM_KEYDOWN, VK_END, 0);
  EXPECT_EQ(grid->GetTopRow(), n - v);

  // New signals above rows scrolled into view push those rows down by one; at the top the newest shows.
  grid->Scroll(9, 5);
  EXPECT_TRUE(grid->OnNewRows(0));
  EXPECT_EQ(grid->GetTopRow(), 6);
  grid->Scroll(11, 0);
  EXPECT_TRUE(grid->OnNewRows(2));
  EXPECT_EQ(grid->GetTopRow(), 0);
  pane_->SelectTab(1);
  EXPECT_FALSE(grid->OnNewRows(2)) << "another source's signals leave the first source's tab alone";
}

// The grid keeps a scroll bar and a jump button of its own, hidden behind the pane's: the keys, the pane's
// scroll bar and the grid's own jump command move the rows, and both bars show the same top row of the same rows.
TEST_F(DemoSignalPageTest, TheGridsOwnHiddenScrollBarFollowsItsRowsAsThePanesDoes) {
  pane_->GetSignalModeData()->SetRotate(0);
  CSignalScrollGrid* grid = pane_->GetGrid();
  market_.Run(20, 60 * 1000);
  ASSERT_TRUE(PumpMessagesUntil([&] { return grid->NeedsVScroll() != FALSE; }, kDemoWaitMs));
  CFlatScrollbar* own = grid->GetOwnScrollBar();
  CKVIconButton* ownJump = grid->GetOwnJumpButton();
  ASSERT_NE(own, nullptr);
  ASSERT_NE(ownJump, nullptr);
  EXPECT_EQ(own->GetParent(), grid);
  EXPECT_EQ(own->GetDlgCtrlID(), static_cast<int>(signalpane::kScrollBarId));
  EXPECT_EQ(ownJump->GetDlgCtrlID(), static_cast<int>(signalpane::kJumpButtonId));
  const int n = grid->GetBuffer().GetItemCount();
  const int v = grid->GetVisibleRows();
  const auto bothShow = [&](int top, const char* step) {
    EXPECT_EQ(grid->GetTopRow(), top) << step;
    int low = -1, high = -1;
    own->GetScrollRange(&low, &high);
    EXPECT_EQ(low, 0) << step;
    EXPECT_EQ(high, grid->GetBuffer().GetItemCount() - 1) << step;
    EXPECT_EQ(own->GetPageSize(), v) << step;
    EXPECT_EQ(own->GetScrollPos(), top) << step;
    EXPECT_EQ(pane_->GetScrollBar()->GetScrollPos(), top) << step;
  };
  pane_->SendMessage(WM_KEYDOWN, VK_END, 0);
  bothShow(n - v, "End through the pane");
  pane_->SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 4), 0);
  bothShow(4, "the pane's thumb");
  grid->SendMessage(WM_KEYDOWN, VK_DOWN, 0);
  bothShow(5, "Down to the grid while it holds the focus");
  grid->SendMessage(WM_COMMAND, signalpane::kJumpButtonId, 0);
  EXPECT_EQ(grid->GetTopRow(), 0) << "the grid's jump command";
  EXPECT_EQ(own->GetScrollPos(), 0);
  EXPECT_FALSE(own->IsWindowVisible()) << "the pane's scroll bar is the one shown";
  EXPECT_FALSE(ownJump->IsWindowVisible());
  EXPECT_TRUE(pane_->GetScrollBar()->IsWindowVisible());
}

TEST_F(DemoSignalPageTest, ANarrowPaneShiftsItsColumnsWithItsArrowsAndKeepsTheTabsStart) {
  pane_->GetSignalModeData()->SetRotate(0);
  market_.Run(5, 60 * 1000);
  frame_->MoveWindow(20, 20, 460, 760);
  PumpMessagesUntil([&] { return pane_->GetGrid()->ColumnsOverflow() != FALSE; }, kDemoWaitMs);
  CSignalScrollGrid* grid = pane_->GetGrid();
  ASSERT_TRUE(grid->ColumnsOverflow()) << "the eight columns do not fit a narrow pane";
  CSignalShiftButton* left = pane_->GetShiftButton(0);
  CSignalShiftButton* right = pane_->GetShiftButton(1);
  ASSERT_TRUE(left->IsWindowVisible() && right->IsWindowVisible());
  EXPECT_FALSE(left->IsWindowEnabled()) << "nothing scrolled yet";
  EXPECT_TRUE(right->IsWindowEnabled());
  EXPECT_TRUE(right->PointsRight());
  // Each arrow's tip says which way it moves the columns.
  for (CSignalShiftButton* button : {left, right}) {
    CRect at;
    button->GetWindowRect(&at);
    ::ScreenToClient(pane_->GetSafeHwnd(), &at);
    EXPECT_EQ(pane_->GetSideTips()->GetTipTextAt(at.CenterPoint()),
              LoadString(button == left ? signalpane::IDS_SIGNAL_SHIFT_LEFT_TIP : signalpane::IDS_SIGNAL_SHIFT_RIGHT_TIP));
  }
  const int first = grid->GetFirstScrollColumn();
  pane_->SendMessage(WM_COMMAND, signalpane::kShiftRightId, 0);
  EXPECT_EQ(grid->GetFirstScrollColumn(), first + 1);
  EXPECT_EQ(pane_->GetSignalModeData()->GetStartColumns()[0], static_cast<UINT>(first + 1)) << "kept for the tab";
  EXPECT_TRUE(left->IsWindowEnabled());
  frame_->UpdateWindow();
  ASSERT_TRUE(frame_->WriteScreenshot((PictureFolder() / "signal-narrow.png").string()));
  pane_->SendMessage(WM_COMMAND, signalpane::kShiftLeftId, 0);
  EXPECT_EQ(grid->GetFirstScrollColumn(), first);
  // A wide pane again: every column fits and the arrows go.
  frame_->MoveWindow(20, 20, 1100, 760);
  PumpMessagesUntil([&] { return !left->IsWindowVisible(); }, kDemoWaitMs);
  EXPECT_FALSE(left->IsWindowVisible());
}

// The mouse resting on a stock's name underlines it in the name's colour; off the name (on its row's price, or out
// of the grid) the underline goes.
TEST_F(DemoSignalPageTest, ANameUnderTheMouseIsUnderlinedUntilTheMouseLeavesIt) {
  pane_->GetSignalModeData()->SetRotate(0);
  market_.Run(10, 60 * 1000);
  CSignalScrollGrid* grid = pane_->GetGrid();
  ASSERT_TRUE(PumpMessagesUntil([&] { return grid->GetBuffer().GetItemCount() > 3; }, kDemoWaitMs));
  const int nameColumn = grid->PositionOfField(1);
  const int priceColumn = grid->PositionOfField(2);
  CRect name, price;
  ASSERT_TRUE(grid->GetCellRect(1, nameColumn, &name));
  ASSERT_TRUE(grid->GetCellRect(1, priceColumn, &price));
  CRect gridAt;
  grid->GetWindowRect(&gridAt);
  ::ScreenToClient(pane_->GetSafeHwnd(), &gridAt);
  const std::string symbol = grid->GetBuffer().GetItem(grid->GetTopRow() + 1).SymbolKey;
  ASSERT_FALSE(symbol.empty());
  const COLORREF colour = GetSymbolColor(symbol, GetWndColorSet(grid));
  // The pixels of the name's colour on the underline's line of the printed pane.
  const auto underlined = [&] {
    PrintedPane printed(pane_);
    int count = 0;
    for (int x = name.left; x < name.left + name.Width() / 2; ++x)
      count += printed.Pixel(gridAt.left + x, gridAt.top + name.bottom - 3) == colour ? 1 : 0;
    return count;
  };
  const int before = underlined();
  EXPECT_EQ(grid->GetHoverRow(), -1);
  grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(name.left + 2, name.CenterPoint().y));
  EXPECT_EQ(grid->GetHoverRow(), 1);
  EXPECT_GT(underlined(), before + name.Width() / 8) << "the name is underlined in its colour";
  grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(price.CenterPoint().x, price.CenterPoint().y));
  EXPECT_EQ(grid->GetHoverRow(), -1) << "the price is not the name";
  EXPECT_EQ(underlined(), before);
  grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(name.left + 2, name.CenterPoint().y));
  EXPECT_EQ(grid->GetHoverRow(), 1);
  grid->SendMessage(WM_MOUSELEAVE, 0, 0);
  EXPECT_EQ(grid->GetHoverRow(), -1) << "the mouse left the grid";
}

TEST_F(DemoSignalPageTest, TheTabsRotateOverTheSourcesAndTheKeysStepThem) {
  // The page's rotation runs on its five-second timer.
  const int start = pane_->GetCurrentTab();
  ASSERT_TRUE(PumpMessagesUntil([&] { return pane_->GetCurrentTab() != start; }, 3 * 5000));
  EXPECT_NE(pane_->GetCurrentTab(), 0);
  pane_->SelectTab(1);
  std::vector<int> seen;
  for (int step = 0; step < 4; ++step) {
    pane_->RotateTab();
    seen.push_back(pane_->GetCurrentTab());
  }
  EXPECT_EQ(seen, (std::vector<int>{2, 3, 1, 2})) << "the tab of all sources is never rotated to";
  pane_->SendMessage(WM_KEYDOWN, 8, 0);
  EXPECT_EQ(pane_->GetCurrentTab(), 1) << "Backspace: the tab before";
  pane_->SendMessage(WM_KEYDOWN, ' ', 0);
  EXPECT_EQ(pane_->GetCurrentTab(), 2) << "space: the tab after";
}

TEST_F(DemoSignalPageTest, SettingsApplyOnOkOnlyAndAWatchListWithoutTheFilterIsIgnored) {
  CSignalModeData* data = pane_->GetSignalModeData();
  ASSERT_NE(data, nullptr);
  const CPaneWnd::SheetFactory previous =
      SetModeSettingsSheet(PM_SIGNAL, [](CPaneWnd* owner, std::unique_ptr<CModeData> copy) {
        return std::make_unique<CModeSettingsSheet>(owner, std::move(copy));
      });
  const auto run = [&](int answer, const std::function<void(CSignalModeData&)>& change) {
    SetModalResponder([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CModeSettingsSheet*>(request.dialog);
      auto* copy = sheet != nullptr ? dynamic_cast<CSignalModeData*>(sheet->GetModeDataCopy()) : nullptr;
      if (copy == nullptr) return IDCANCEL;
      change(*copy);
      return answer;
    });
    pane_->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
    SetModalResponder(nullptr);
  };
  const int builds = pane_->GetSourceBuildCount();
  run(IDCANCEL, [](CSignalModeData& copy) { copy.SetAlertIDs({"AL000001.TW"}); });
  EXPECT_EQ(pane_->GetSources().size(), 3u) << "cancel changes nothing";
  run(IDOK, [](CSignalModeData& copy) { copy.SetSpeed(3); copy.SetCycleTime(9); });
  EXPECT_EQ(data->GetSpeed(), 3);
  EXPECT_EQ(pane_->GetSourceBuildCount(), builds) << "speed and rotation need no new sources";
  run(IDOK, [](CSignalModeData& copy) { copy.SetConditions({}); });
  EXPECT_EQ(pane_->GetSources(), (std::vector<std::string>{"AL000001.TW"})) << "no condition: its sources go";
  EXPECT_EQ(pane_->GetTabs()->GetItemCount(), 1);
  EXPECT_FALSE(pane_->GetGrid()->IsPositionShown(7)) << "one source: no signal column";
  EXPECT_EQ(pane_->GetCaptionText(), "股價創今日新高(台股)") << "its only tab shows its caption";
  EXPECT_GT(pane_->GetSourceBuildCount(), builds);
  SetModeSettingsSheet(PM_SIGNAL, previous);

  // The menu's speeds belong to the marquee: off in the grid, the current one checked in the marquee.
  for (int type : {1, 2}) {
    data->SetType(type);
    for (UINT id = signalpane::kCmdSpeedBase + 1; id <= signalpane::kCmdSpeedBase + 3; ++id) {
      CCmdUI ui;
      ui.m_nID = id;
      ASSERT_TRUE(pane_->OnUpdateSignalCommand(ui));
      EXPECT_EQ(ui.m_enabled, type == 2 ? TRUE : FALSE) << type << " " << id;
      EXPECT_EQ(ui.m_checked, type == 2 && id == signalpane::kCmdSpeedBase + 3 ? TRUE : FALSE) << type << " " << id;
    }
  }
  data->SetType(1);

  // A larger font drops every saved column width.
  std::vector<std::vector<int>> widths(data->GetColumnWidths().size(), std::vector<int>(8, 40));
  data->SetColumnWidths(widths);
  pane_->SendMessage(WM_COMMAND, ID_FONT_LARGER, 0);
  for (const auto& list : data->GetColumnWidths()) EXPECT_TRUE(list.empty());

  // The watch list's changes reach a pane only while it filters by its list.
  const CListID other(1, "Other");
  EXPECT_EQ(pane_->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&other), 0), 0);
  EXPECT_EQ(data->GetWatchListID().GetText(), "DEMO1");
}

// A column border dragged keeps the new width in the shown tab's own widths and the page; a double click on it
// puts that column's default back.
TEST_F(DemoSignalPageTest, ADraggedColumnKeepsItsWidthAndADoubleClickPutsItsDefaultBack) {
  CSignalModeData* data = pane_->GetSignalModeData();
  CSignalScrollGrid* grid = pane_->GetGrid();
  const int tab = pane_->GetCurrentTab();
  std::vector<UINT> before;
  grid->GetColumnWidths(before);
  ASSERT_EQ(before.size(), 8u);
  const auto notify = [&](UINT kind, UINT_PTR id, UINT column) {
    NMHDR header;
    header.hwndFrom = grid->GetSafeHwnd();
    header.idFrom = id;
    header.code = column;
    return pane_->SendMessage(WM_NOTIFY, kind, reinterpret_cast<LPARAM>(&header));
  };
  const int wider = static_cast<int>(before[2]) + 37;
  EXPECT_EQ(notify(GRID_NOTIFY_COLUMN_WIDTH, static_cast<UINT_PTR>(wider), 2), TRUE);
  std::vector<UINT> after;
  grid->GetColumnWidths(after);
  EXPECT_EQ(static_cast<int>(after[2]), wider);
  ASSERT_GT(static_cast<int>(data->GetColumnWidths().size()), tab);
  const std::vector<int> kept = data->GetColumnWidths()[static_cast<size_t>(tab)];
  ASSERT_EQ(kept.size(), 8u);
  EXPECT_EQ(kept[2], wider);
  EXPECT_EQ(kept[0], static_cast<int>(before[0])) << "the other columns keep theirs";
  EXPECT_EQ(notify(GRID_NOTIFY_BORDER_DBLCLK, 0, 2), TRUE);
  grid->GetColumnWidths(after);
  EXPECT_EQ(after[2], before[2]) << "the default width again";
  EXPECT_EQ(data->GetColumnWidths()[static_cast<size_t>(tab)][2], static_cast<int>(before[2]));
}

// A new symbol table, or the trade data of a market the signals come from, reads the sources again; another
// market's trade data leaves them.
TEST_F(DemoSignalPageTest, ASymbolTableOrASignalMarketsTradeDataReadsTheSourcesAgain) {
  const struct {
    int type;
    LPARAM exchange;
    bool reads;
  } kRows[] = {{HQ_NOTIFY_TRADE_DATA_32, HQ_EXCH_TW, true}, {HQ_NOTIFY_TRADE_DATA_32, HQ_EXCH_SZ, true},
               {HQ_NOTIFY_TRADE_DATA_32, 3, false},         {HQ_NOTIFY_SYMBOL_TABLE, 0, true}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(::testing::Message() << row.type << " " << row.exchange);
    const int builds = pane_->GetSourceBuildCount();
    pane_->SendMessage(WM_HQ_DATA_NOTIFY, static_cast<WPARAM>(row.type), row.exchange);
    EXPECT_EQ(pane_->GetSourceBuildCount(), builds + (row.reads ? 1 : 0));
    EXPECT_EQ(pane_->GetTabs()->GetItemCount(), 4) << "the same three sources and their tabs";
  }
}

// The system settings' exchanges changed (the login service's command notice 25, relayed by the stock manager):
// the grid is filled anew from its sources; another notice leaves it as it is.
TEST_F(DemoSignalPageTest, AChangeOfTheChosenExchangesFillsTheGridAnew) {
  market_.Run(10, 60 * 1000);
  CSignalScrollGrid* grid = pane_->GetGrid();
  ASSERT_TRUE(PumpMessagesUntil([&] { return grid->GetBuffer().GetItemCount() > 3; }, kDemoWaitMs));
  const int shown = grid->GetBuffer().GetItemCount();
  const std::string newest = grid->GetBuffer().GetItem(0).TimeText;
  const auto notice = [&](std::int32_t code) {
    std::vector<BYTE> record(KVS_NOTIFY_SIZE, 0);
    std::memcpy(record.data() + KVS_NOTIFY_COMMAND_OFFSET, &code, sizeof code);
    g_pStockMgr->SendMessage(WM_KVS_NOTIFY, KVS_NOTIFY_COMMAND, reinterpret_cast<LPARAM>(record.data()));
  };
  grid->GetBuffer().ClearItems();
  notice(kSettingsDockingInspectChanged);
  EXPECT_EQ(grid->GetBuffer().GetItemCount(), 0) << "another setting reads nothing";
  notice(kSettingsExchangesChanged);
  EXPECT_EQ(grid->GetBuffer().GetItemCount(), shown);
  EXPECT_EQ(grid->GetBuffer().GetItem(0).TimeText, newest);
  EXPECT_EQ(grid->GetTopRow(), 0);
}

// The market's average volumes reach the stocks through the login's feed, and the settings' average-volume
// filter of the Taiwan market keeps only the signals of the stocks traded more on average.
TEST_F(DemoSignalPageTest, TheAverageVolumeFilterKeepsTheStocksTradedMore) {
  market_.Run(20, 60 * 1000);
  CSignalScrollGrid* grid = pane_->GetGrid();
  ASSERT_TRUE(PumpMessagesUntil([&] { return grid->GetBuffer().GetItemCount() > 10; }, kDemoWaitMs));
  std::vector<long long> averages;
  for (const CSignalItem& item : grid->GetBuffer().GetItems()) {
    const long long average = AverageVolumeOf(item.SymbolKey);
    ASSERT_GT(average, 0) << item.SymbolKey << ": every stock has its average volume from the feed";
    averages.push_back(average);
  }
  std::sort(averages.begin(), averages.end());
  const long long threshold = averages[averages.size() / 2] + 1;
  ASSERT_GT(averages.back(), threshold) << "the signals' stocks differ in their averages";
  const CPaneWnd::SheetFactory previous =
      SetModeSettingsSheet(PM_SIGNAL, [](CPaneWnd* owner, std::unique_ptr<CModeData> copy) {
        return std::make_unique<CModeSettingsSheet>(owner, std::move(copy));
      });
  SetModalResponder([&](const ModalRequest& request) {
    auto* sheet = dynamic_cast<CModeSettingsSheet*>(request.dialog);
    auto* copy = sheet != nullptr ? dynamic_cast<CSignalModeData*>(sheet->GetModeDataCopy()) : nullptr;
    if (copy == nullptr) return IDCANCEL;
    copy->SetFilterByAvgVol(1, signalpane::kFilterMarketTWC);
    copy->SetAvgVol(static_cast<int>(threshold), signalpane::kFilterMarketTWC);
    return IDOK;
  });
  pane_->SendMessage(WM_COMMAND, ID_PANE_SETTINGS, 0);
  SetModalResponder(nullptr);
  SetModeSettingsSheet(PM_SIGNAL, previous);
  // Half the signals shown before were of stocks below the threshold: none is left, older ones take their rows.
  EXPECT_GT(grid->GetBuffer().GetItemCount(), 0);
  for (const CSignalItem& item : grid->GetBuffer().GetItems())
    EXPECT_GE(AverageVolumeOf(item.SymbolKey), threshold) << item.SymbolKey;
}

}  // namespace

// While the page's link dialog picks panes the pointer is the page's over the signal grid's rows as over the pane
// around them; once the dialog ends the arrow is back.
TEST_F(DemoSignalPageTest, WhileThePagePicksPanesTheGridShowsThePagesCursor) {
  CSignalScrollGrid* grid = pane_->GetGrid();
  const auto cursorOver = [](CWnd* window) {
    ::SetCursor(nullptr);
    window->SendMessage(WM_SETCURSOR, reinterpret_cast<WPARAM>(window->GetSafeHwnd()),
                        MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
    return ::GetCursor();
  };
  bool ran = false;
  HCURSOR pageCursor = nullptr, overGrid = nullptr, overPane = nullptr;
  SetModalResponder([&](const ModalRequest& request) {
    if (dynamic_cast<CSyncDlg*>(request.dialog) == nullptr) return IDCANCEL;
    ran = true;
    page_->GetLinkCursor(&pageCursor);
    overGrid = cursorOver(grid);
    overPane = cursorOver(pane_);
    return IDCANCEL;
  });
  // The user splits the page beside the signal pane: there is a pane to link it with.
  page_->ActivateFrame(page_->GetPaneFrame(0));
  ASSERT_TRUE(page_->SplitActiveFrame(CArea::kSplitColumns2));
  page_->ActivateFrame(page_->GetPaneFrame(0));
  page_->SendMessage(WM_COMMAND, kCmdPageLink, 0);
  SetModalResponder(nullptr);
  ASSERT_TRUE(ran) << "the link dialog ran";
  ASSERT_NE(pageCursor, nullptr) << "the page offers its link cursor while the dialog runs";
  EXPECT_EQ(overGrid, pageCursor);
  EXPECT_EQ(overPane, pageCursor);
  const HCURSOR after = cursorOver(grid);
  EXPECT_NE(after, nullptr);
  EXPECT_NE(after, pageCursor) << "the arrow once the dialog ended";
}
