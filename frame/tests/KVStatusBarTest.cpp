// The frame's status bar on real offscreen windows: its workspace tabs and what choosing one sends, the
// optional tabs, captions cut to 16 bytes, the market-data animation, the timed message and the reminder
// driven by an injected clock.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "frame/KVStatusBar.h"
#include "frame/MainFrameIds.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ResponderScope.h"
#include "platform/ui/testing/Spin.h"

namespace {

// The frame the bar is docked in: it keeps the commands the bar sends.
class StatusHostWnd : public CWnd {
 public:
  // In the order sent and never cleared, so a test compares the whole history since the host was
  // made.
  std::vector<UINT> commands;

 protected:
  // The low word of wParam is the command id; TRUE marks the command as handled.
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    commands.push_back(static_cast<UINT>(LOWORD(wParam)));
    return TRUE;
  }
};

// Each test gets a fresh host window and clock, but the bar itself is only made by Make, because
// its texts and workspace count must be known by then. Tests steer the bar through strings_,
// loginInfo_ and now_, which its sources read at each call.
class KVStatusBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetModalResponderRequired(true);
    ASSERT_TRUE(host_.Create("StatusHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 300), nullptr, 0));
  }
  void TearDown() override {
    // The bar goes before the window that is its parent. Tests that loop over cases have already
    // destroyed it here, so this also runs on a bar without a window.
    bar_.DestroyWindow();
    host_.DestroyWindow();
    SetModalResponderRequired(false);
  }

  // Gives the bar its sources first and creates it second, since the tabs and panes take their
  // first texts from loadString. Entries a test wants in those first texts must be in strings_
  // before this call.
  void Make(int workspaceCount, int orderReturnType = 0) {
    StatusBarSources sources;
    sources.loadString = [this](UINT id) {
      auto own = strings_.find(id);
      // An id without a text of its own reads as its number, so an expected "<43780>" below says
      // which string the bar asked for.
      return own != strings_.end() ? own->second : StrFormat("<%u>", id);
    };
    // Reads the member at every call: a test moves time by assigning now_, without waiting.
    sources.now = [this] { return now_; };
    // Captured by value, because the bar keeps this function after Make has returned and its
    // parameter is gone.
    sources.orderReturnAccountType = [orderReturnType] { return orderReturnType; };
    sources.loginInfo = [this](int item) {
      auto it = loginInfo_.find(item);
      return it != loginInfo_.end() ? it->second : std::string();
    };
    bar_.SetSources(std::move(sources));
    ASSERT_TRUE(bar_.Create(&host_, workspaceCount, WS_CHILD | WS_VISIBLE, kStatusBarId));
    bar_.MoveWindow(0, 270, 900, 24);
  }

  std::vector<std::string> Captions() {
    std::vector<std::string> out;
    for (int i = 0; i < bar_.GetTabCount(); ++i) out.push_back(bar_.GetTabCaption(i));
    return out;
  }
  // Pairs of key and kind in tab order. The key names a tab wherever it stands, while the index
  // shifts when optional tabs come and go.
  std::vector<std::pair<int, int>> KeysAndKinds() {
    std::vector<std::pair<int, int>> out;
    for (int i = 0; i < bar_.GetTabCount(); ++i) out.emplace_back(bar_.GetTabKey(i), bar_.GetTabKindAt(i));
    return out;
  }
  // Presses the left button at the middle of the tab. The tabs must be laid out by then: an empty
  // rectangle fails the assertion, which leaves only this helper and not the calling test.
  void ClickTab(int index) {
    const CRect rect = bar_.GetTabCtrl().GetItemRect(index);
    ASSERT_FALSE(rect.IsRectEmpty());
    bar_.GetTabCtrl().SendMessage(WM_LBUTTONDOWN, 0,
                                  MAKELPARAM(rect.left + rect.Width() / 2, rect.top + rect.Height() / 2));
  }
  // Delivers the clock timer's message directly, so one call is one tick whatever the real timer
  // does.
  void TickClock() { bar_.SendMessage(WM_TIMER, kStatusClockTimer, 0); }
  // The timed-message window tells the bar through a posted message: it is handled before this returns.
  void SpinPosted() { SpinFor(20); }

  StatusHostWnd host_;
  CKVStatusBar bar_;
  // An arbitrary starting second; the tests count only differences from it.
  long long now_ = 1'700'000'000;
  std::map<UINT, std::string> strings_{{IDS_TAB_PAGE_WORKSPACE, "Page"}, {IDS_TAB_TRADE, "Trade"}};
  std::map<int, std::string> loginInfo_;
};

struct TabStripCase {
  int count;
  std::vector<std::string> captions;
  std::vector<std::pair<int, int>> keysAndKinds;
};

// A count of 0 is treated like 1, giving a single unnumbered page. With two pages the captions get
// numbers and blanks around them. The trade tab keeps key 3 in both layouts, so with one page its
// index is 1 but its key still 3.
TEST_F(KVStatusBarTest, OneOrTwoPageTabsThenTheTradeTab) {
  const std::vector<TabStripCase> cases = {
      {1, {"Page", "Trade"}, {{0, 1}, {3, 3}}},
      {0, {"Page", "Trade"}, {{0, 1}, {3, 3}}},
      {2, {" Page 1 ", " Page 2 ", "Trade"}, {{0, 1}, {1, 1}, {3, 3}}},
  };
  for (const TabStripCase& c : cases) {
    SCOPED_TRACE(c.count);
    Make(c.count);
    EXPECT_EQ(Captions(), c.captions);
    EXPECT_EQ(KeysAndKinds(), c.keysAndKinds);
    EXPECT_EQ(bar_.GetCurTabIndex(), 0);
    EXPECT_EQ(bar_.GetCurTabKey(), 0);
    // GetTabKind looks up by key, GetTabKindAt by index; for something not found both give kind 0,
    // and GetTabKey gives -1.
    EXPECT_EQ(bar_.GetTabKind(3), kWorkspaceKindTrade);
    EXPECT_EQ(bar_.GetTabKind(2), 0);  // no order-return tab
    EXPECT_EQ(bar_.GetTabKindAt(9), 0);
    EXPECT_EQ(bar_.GetTabKey(9), -1);
    EXPECT_EQ(bar_.FindTradeTabKey(), kTradeWorkspaceKey);
    // The tab pane spans the tabs plus 3 pixels a tab.
    const int n = bar_.GetTabCount();
    const CRect first = bar_.GetTabCtrl().GetItemRect(0);
    const CRect last = bar_.GetTabCtrl().GetItemRect(n - 1);
    EXPECT_EQ(bar_.GetPaneWidth(bar_.CommandToIndex(kPaneTabs)), last.right - first.left + 3 * n);
    bar_.DestroyWindow();
  }
}

// The indicators are as wide as their texts, whatever text the frame gives them, and the clock as " 88:88:88 ":
// the message pane keeps the rest of the bar, room a chart point's description needs.
TEST_F(KVStatusBarTest, TheIndicatorsFitTheirTextsAndTheClockItsWidestTime) {
  strings_[IDS_PANE_LOGIN] = "Login";
  strings_[IDS_PANE_DATA] = "Data";
  Make(1);
  const auto width = [this](UINT pane) {
    CRect rect;
    // Measures the pane as laid out on the bar, not a stored width, so a text change counts only
    // once the layout has followed.
    bar_.GetItemRect(bar_.CommandToIndex(pane), &rect);
    return rect.Width();
  };
  // The panes are measured after the message queue has run, here and after each text change below.
  SpinPosted();
  EXPECT_EQ(width(kPaneLogin), bar_.GetTextFitWidth("Login"));
  EXPECT_EQ(width(kPaneClock), bar_.GetTextFitWidth(" 88:88:88 "));
  // Taken while both indicators show their first texts; the last two rows restore those texts so
  // the widths can be compared again.
  const int messageBefore = width(kPaneMessage);
  const struct {
    UINT pane;
    const char* text;
  } kTexts[] = {{kPaneLogin, "已登入"},
                {kPaneData, "行情已連線"},
                {kPaneData, "行情連線已中斷，重新連線中"},
                {kPaneData, "Data"},
                {kPaneLogin, "Login"}};
  for (const auto& row : kTexts) {
    SCOPED_TRACE(row.text);
    // The indicator that is not being changed; its width must survive its neighbour growing or
    // shrinking.
    const int other = width(row.pane == kPaneLogin ? kPaneData : kPaneLogin);
    bar_.SetPaneText(bar_.CommandToIndex(row.pane), row.text);
    SpinPosted();
    EXPECT_EQ(width(row.pane), bar_.GetTextFitWidth(row.text));
    EXPECT_EQ(width(row.pane == kPaneLogin ? kPaneData : kPaneLogin), other) << "the other indicator stays";
    EXPECT_EQ(width(kPaneClock), bar_.GetTextFitWidth(" 88:88:88 "));
  }
  EXPECT_EQ(width(kPaneMessage), messageBefore) << "the indicators back at their first texts, the message pane too";
}

TEST_F(KVStatusBarTest, ChoosingATabSendsItsWorkspaceCommandAndATabWithoutKindIsRefused) {
  Make(2);
  // Waits until the tab strip is laid out, as ClickTab cannot hit a tab with an empty rectangle.
  ASSERT_TRUE(SpinUntil([&] { return !bar_.GetTabCtrl().GetItemRect(2).IsRectEmpty(); }));
  ClickTab(2);
  // The command number follows the tab's key: key 3 sends 9453, and key 1 below sends 9451.
  EXPECT_EQ(host_.commands, (std::vector<UINT>{9453}));
  EXPECT_EQ(bar_.GetCurTabKey(), kTradeWorkspaceKey);
  ClickTab(1);
  EXPECT_EQ(host_.commands, (std::vector<UINT>{9453, 9451}));
  ClickTab(1);  // the selected tab again: nothing
  EXPECT_EQ(host_.commands.size(), 2u);

  // A tab of no kind is not selected; the user is told instead.
  bar_.GetTabCtrl().InsertTab(3, 9, 0, "None");
  bar_.SetTabCaption(3, "None");
  std::vector<std::string> shown;
  {
    // Answers the message box in place of a user and keeps its text. The scope ends right after
    // the click, so it covers that box alone.
    ResponderScope answer([&](const ModalRequest& request) {
      shown.push_back(request.text);
      return IDOK;
    });
    ClickTab(3);
  }
  EXPECT_EQ(shown, (std::vector<std::string>{kTabNotAvailableText}));
  // The refused click leaves the earlier selection, key 1, and sends no third command.
  EXPECT_EQ(bar_.GetCurTabKey(), 1);
  EXPECT_EQ(host_.commands.size(), 2u);

  // The program's own selection tells nobody.
  bar_.SelectTabByKey(0);
  // No tab has key 42, so the selection stays on key 0 from the call before.
  bar_.SelectTabByKey(42);
  EXPECT_EQ(bar_.GetCurTabKey(), 0);
  EXPECT_EQ(host_.commands.size(), 2u);
}

// The limit counts bytes in Big5, not characters or the bytes of the string in memory. In the last
// case "A" takes 1 byte and seven characters 14, 15 in all; an eighth would make 17, so it is
// dropped whole and one byte stays unused.
TEST_F(KVStatusBarTest, CaptionsAreCutToSixteenBig5Bytes) {
  Make(2);
  struct CaptionCase {
    std::string text;
    std::string shown;
  };
  const std::vector<CaptionCase> cases = {
      {"Index", "Index"},
      {"0123456789abcdef", "0123456789abcdef"},
      {"0123456789abcdefXYZ", "0123456789abcdef"},
      // Two bytes a character in Big5: eight characters fit, none is split.
      {"台灣積體電路製造股份有限公司", "台灣積體電路製造"},
      {"A台灣積體電路製造股", "A台灣積體電路製"},
  };
  for (const CaptionCase& c : cases) {
    SCOPED_TRACE(c.text);
    const int before = bar_.GetPaneWidth(bar_.CommandToIndex(kPaneTabs));
    ASSERT_TRUE(bar_.SetTabCaption(1, c.text));
    EXPECT_EQ(bar_.GetTabCaption(1), c.shown);
    EXPECT_LE(CodePageByteLength(bar_.GetTabCaption(1), CodePage::Big5), kTabCaptionMaxBytes);
    const CRect first = bar_.GetTabCtrl().GetItemRect(0);
    const CRect last = bar_.GetTabCtrl().GetItemRect(2);
    // The 9 is 3 pixels for each of the three tabs. The pane has to follow each new caption; the
    // width before the change is printed only on failure.
    EXPECT_EQ(bar_.GetPaneWidth(bar_.CommandToIndex(kPaneTabs)), last.right - first.left + 9) << before;
  }
  // Index 3 is one past the last tab; out-of-range indexes are refused on both ends.
  EXPECT_FALSE(bar_.SetTabCaption(3, "x"));
  EXPECT_FALSE(bar_.SetTabCaption(-1, "x"));
}

// One account type and what the calls return for it: shown belongs to the first
// ShowOrderReturnTab(TRUE), removed to the later ShowOrderReturnTab(FALSE).
struct OptionalTabCase {
  const char* name;
  int orderReturnType;
  std::vector<std::pair<int, int>> afterShow;
  BOOL shown;
  BOOL removed;
};

// The return value tells whether the strip changed, so repeating a call gives FALSE. The
// order-return tab goes in before the trade tab, which moves from index 2 to 3 but keeps key 3.
TEST_F(KVStatusBarTest, OrderReturnAndServiceTabsComeAndGo) {
  const std::vector<OptionalTabCase> cases = {
      {"order-return account", 1, {{0, 1}, {1, 1}, {2, 2}, {3, 3}}, TRUE, TRUE},
      {"no order-return account", 0, {{0, 1}, {1, 1}, {3, 3}}, FALSE, FALSE},
  };
  for (const OptionalTabCase& c : cases) {
    SCOPED_TRACE(c.name);
    Make(2, c.orderReturnType);
    EXPECT_EQ(bar_.ShowOrderReturnTab(TRUE), c.shown);
    EXPECT_EQ(KeysAndKinds(), c.afterShow);
    EXPECT_FALSE(bar_.ShowOrderReturnTab(TRUE));  // already there, or never
    EXPECT_EQ(bar_.ShowOrderReturnTab(FALSE), c.removed);
    EXPECT_EQ(KeysAndKinds(), (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {3, 3}}));
    bar_.DestroyWindow();
  }

  Make(2);
  ClickTab(2);  // the trade tab is selected
  EXPECT_TRUE(bar_.ShowServiceTab(5, TRUE));
  EXPECT_FALSE(bar_.ShowServiceTab(5, TRUE));
  // Key 7 is refused as a service tab, and the strip keeps only the one with key 5.
  EXPECT_FALSE(bar_.ShowServiceTab(7, TRUE));
  EXPECT_EQ(KeysAndKinds(), (std::vector<std::pair<int, int>>{{0, 1}, {1, 1}, {3, 3}, {5, 5}}));
  EXPECT_EQ(bar_.GetTabCaption(3), "<47602>");
  // A selection that is not a page tab gives way to tab 0.
  EXPECT_EQ(bar_.GetCurTabKey(), 0);
  EXPECT_TRUE(bar_.ShowServiceTab(5, FALSE));
  EXPECT_FALSE(bar_.ShowServiceTab(5, FALSE));
  EXPECT_EQ(bar_.GetTabCount(), 3);
}

// SetDataState returns the text it chose, which also becomes the pane's tip. The blink timer is
// sent by hand, so the frame number depends only on the ticks counted here.
TEST_F(KVStatusBarTest, ConnectingTwiceKeepsOneAnimationAndConnectedStopsIt) {
  Make(2);
  const int data = bar_.CommandToIndex(kPaneData);
  EXPECT_FALSE(bar_.IsPaneEnabled(data));
  EXPECT_EQ(bar_.SetDataState(kDataStateConnecting), "<43780>");
  ASSERT_TRUE(bar_.IsBlinking());
  bar_.SendMessage(WM_TIMER, kStatusBlinkTimer, 0);
  bar_.SendMessage(WM_TIMER, kStatusBlinkTimer, 0);
  EXPECT_EQ(bar_.GetBlinkFrame(), 2);
  // A second "connecting" does not start the animation again.
  bar_.SetDataState(kDataStateConnecting);
  EXPECT_EQ(bar_.GetBlinkFrame(), 2);
  // Two ticks came before, three come now: 5 modulo 4 frames leaves frame 1.
  for (int i = 0; i < 3; ++i) bar_.SendMessage(WM_TIMER, kStatusBlinkTimer, 0);
  EXPECT_EQ(bar_.GetBlinkFrame(), 1);  // four frames, round again

  // With both entries present the server's name is shown; once the name is erased, the text falls
  // back to the server entry "hq1".
  loginInfo_ = {{kLoginInfoDataServer, "hq1"}, {kLoginInfoDataServerName, "Taipei"}};
  EXPECT_EQ(bar_.SetDataState(kDataStateConnected), "[<43792>Taipei] <43778>");
  EXPECT_FALSE(bar_.IsBlinking());
  EXPECT_EQ(bar_.GetBlinkFrame(), 0);
  EXPECT_TRUE(bar_.IsPaneEnabled(data));
  EXPECT_EQ(bar_.GetPaneTip(data), "[<43792>Taipei] <43778>");
  loginInfo_.erase(kLoginInfoDataServerName);
  EXPECT_EQ(bar_.SetDataState(kDataStateConnected), "[<43792>hq1] <43778>");
  EXPECT_EQ(bar_.SetDataState(kDataStateDisconnected), "<43779>");
  EXPECT_FALSE(bar_.IsPaneEnabled(data));
  // A state of 0 reads the same as disconnected.
  EXPECT_EQ(bar_.SetDataState(0), "<43779>");

  const int login = bar_.CommandToIndex(kPaneLogin);
  bar_.SetLoginState(kLoginIndicatorOn);
  EXPECT_TRUE(bar_.IsPaneEnabled(login));
  EXPECT_EQ(bar_.GetPaneTip(login), "<43781>");
  // State 3 also leaves the login indicator enabled; only the off state disables it here.
  bar_.SetLoginState(3);
  EXPECT_TRUE(bar_.IsPaneEnabled(login));
  bar_.SetLoginState(kLoginIndicatorOff);
  EXPECT_FALSE(bar_.IsPaneEnabled(login));
  EXPECT_EQ(bar_.GetPaneTip(login), "<43782>");
}

// The period is 300 seconds, and a fifth of it, 60, is the delay after a clash. The steps below
// depend on each other: each expected time is counted from the value now_ has at that step, so
// their order cannot be changed.
TEST_F(KVStatusBarTest, AReminderDueDuringATimedMessageComesSixtySecondsLater) {
  strings_[IDS_REMINDER_TEXT] = "Remember";
  strings_[IDS_IDLE_MESSAGE] = "Ready";
  Make(2);
  ASSERT_TRUE(SpinUntil([&] { return bar_.IsWindowVisible() != FALSE; }));
  bar_.SetReminder(kReminderFramePeriod);
  bar_.SetReminderText(IDS_REMINDER_TEXT);
  const long long start = now_;
  EXPECT_EQ(bar_.GetNextReminder(), start + 300);

  now_ = start + 250;
  ASSERT_TRUE(bar_.ShowTimedMessage("Order filled"));
  SpinPosted();
  EXPECT_EQ(bar_.GetMessageText(), "Order filled");
  // One second early the tick changes nothing. The message from second 250 still shows although 49
  // seconds passed on the injected clock, because it ends by its window's own timer message and
  // not by now_.
  now_ = start + 299;
  TickClock();
  EXPECT_EQ(bar_.GetNextReminder(), start + 300);
  now_ = start + 300;
  TickClock();  // due, but a message shows: a fifth of the period later
  EXPECT_EQ(bar_.GetNextReminder(), start + 360);
  EXPECT_EQ(bar_.GetMessageText(), "Order filled");

  // While the message shows, the idle text and an empty text are refused; another text replaces it.
  EXPECT_EQ(bar_.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Ready")), -1);
  EXPECT_EQ(bar_.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("")), -1);
  EXPECT_TRUE(bar_.IsTimedMessageShown());

  // Its ten seconds end: the reminder waits a whole period from then.
  now_ = start + 310;
  // Sent to the message's own window, which then informs the bar by a posted message; without the
  // spin the bar would still count the message as shown.
  bar_.GetTimedMessageWnd().SendMessage(WM_TIMER, kTimedMessageTimer, 0);
  SpinPosted();
  EXPECT_FALSE(bar_.IsTimedMessageShown());
  EXPECT_EQ(bar_.GetMessageText(), "Ready");
  // 310 + 300 = 610: the end of the message replaces the time of 360 set by the clash.
  EXPECT_EQ(bar_.GetNextReminder(), start + 610);

  now_ = start + 610;
  TickClock();
  SpinPosted();
  EXPECT_TRUE(bar_.IsTimedMessageShown());
  EXPECT_EQ(bar_.GetMessageText(), "Remember");
  // Showing the reminder sets the next one a whole period ahead, 610 + 300 = 910.
  EXPECT_EQ(bar_.GetNextReminder(), start + 910);

  // Menu help replaces the reminder; it comes back a fifth of the period later.
  now_ = start + 620;
  EXPECT_EQ(bar_.SendMessage(WM_SETTEXT, 0, reinterpret_cast<LPARAM>("Opens a page")), TRUE);
  EXPECT_FALSE(bar_.IsTimedMessageShown());
  EXPECT_EQ(bar_.GetMessageText(), "Opens a page");
  // 620 + 60 = 680, earlier than the 910 planned when the reminder appeared.
  EXPECT_EQ(bar_.GetNextReminder(), start + 680);
}

TEST_F(KVStatusBarTest, AnEmptyReminderTextIsNeverShownAndAHiddenBarShowsNoMessage) {
  strings_[IDS_REMINDER_TEXT] = "";
  Make(2);
  bar_.SetReminder(kReminderFramePeriod);
  bar_.SetReminderText(IDS_REMINDER_TEXT);
  // Far beyond the 300-second period, so the reminder is due and only its empty text holds it
  // back.
  now_ += 1000;
  TickClock();
  SpinPosted();
  EXPECT_FALSE(bar_.IsTimedMessageShown());
  bar_.ShowWindow(SW_HIDE);
  EXPECT_FALSE(bar_.ShowTimedMessage("x"));
  EXPECT_FALSE(bar_.IsTimedMessageShown());
}

}  // namespace

namespace {

// The state is 0 with no connection configured, 1 with all connected and 2 otherwise. The pane is
// enabled as soon as one connection stands, so state 2 occurs both enabled and disabled.
struct TradeConnCase {
  const char* name;
  std::vector<TradeMsgConnection> connections;
  std::string tip;
  int state;
  BOOL enabled;
};

TEST(KVStatusBarTradeConnTest, TheConnectionsIndicatorListsEachConnectionOnceWithItsState) {
  StatusHostWnd host;
  ASSERT_TRUE(host.Create("StatusHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 900, 300), nullptr, 0));
  const std::vector<TradeConnCase> cases = {
      {"none configured", {}, "<37173>: <37377>", 0, FALSE},
      {"none connected", {{"A", "h1", 80, false}}, "<37173>:A[h1:80]-<38992> ", 2, FALSE},
      {"all connected, one listed twice", {{"A", "h1", 80, true}, {"A", "h1", 80, true}},
       "<37173>:A[h1:80]-<38993> ", 1, TRUE},
      {"some connected", {{"A", "h1", 80, true}, {"B", "h2", 81, false}},
       "<37173>:A[h1:80]-<38993> B[h2:81]-<38992> ", 2, TRUE},
  };
  for (const TradeConnCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new bar for each case, because the sources are given before Create; it is destroyed before
    // c, which its source refers to, moves on.
    CKVStatusBar bar;
    StatusBarSources sources;
    sources.loadString = [](UINT id) { return StrFormat("<%u>", id); };
    sources.tradeEdition = [] { return true; };
    sources.tradeMsgConnections = [&c] { return c.connections; };
    bar.SetSources(std::move(sources));
    ASSERT_TRUE(bar.Create(&host, 2, WS_CHILD | WS_VISIBLE, kStatusBarId));
    const int pane = bar.CommandToIndex(kPaneTradeConn);
    // The pane stands directly after the market-data pane, and it starts disabled until the first
    // refresh.
    ASSERT_EQ(pane, bar.CommandToIndex(kPaneData) + 1);
    EXPECT_FALSE(bar.IsPaneEnabled(pane));
    std::string tip;
    // Starts at a value no case expects, so a refresh that leaves it untouched fails the
    // comparison.
    int state = -1;
    bar.RefreshTradeConnState(tip, state);
    EXPECT_EQ(tip, c.tip);
    EXPECT_EQ(state, c.state);
    EXPECT_EQ(bar.IsPaneEnabled(pane), c.enabled);
    EXPECT_EQ(bar.GetPaneTip(pane), c.tip);
    bar.DestroyWindow();
  }
  // Without the trade edition the bar has no such pane.
  CKVStatusBar plain;
  // Created without SetSources: the bar must also stand with no sources given, and -1 means that
  // it has no pane for the command.
  ASSERT_TRUE(plain.Create(&host, 2, WS_CHILD | WS_VISIBLE, kStatusBarId));
  EXPECT_EQ(plain.CommandToIndex(kPaneTradeConn), -1);
  plain.DestroyWindow();
  host.DestroyWindow();
}

}  // namespace
