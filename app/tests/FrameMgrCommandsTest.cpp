// The frame manager's commands and messages on real windows (offscreen platform): the enabling rules of its
// command ids, the exit command with its question, the frames it closes and the frame count it remembers, the
// countdown of closed frames, the order-state reports it passes on, and the messages it ignores.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/FrameCommands.h"
#include "app/FrameMgr.h"
#include "app/CommLog.h"
#include "app/ShellConstants.h"
#include "app/kvApp.h"
#include "config/ColorRules.h"
#include "config/UserSettings.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameServices.h"
#include "frame/Monitor.h"
#include "pages/model/PageListStore.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Time.h"
#include "platform/core/Registry.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/MessageBox.h"
#include "trade/notices/ActReportConstants.h"
#include "trade/notices/WinActReportDlg.h"
#include "platform/ui/Wait.h"
#include "app/tests/FrameMgrTestSupport.h"
#include "app/tests/TestProgramFolder.h"

namespace fs = std::filesystem;

namespace {

// ---- the rules alone ----

struct RuleCase {
  UINT id;
  bool connected;
  bool tradeEdition;
  int autoLoginMode;
  FrameCommandRule expected;
};

TEST(FrameCommandRuleTest, EachCommandFollowsItsRule) {
  using R = FrameCommandRule;
  const RuleCase cases[] = {
      // The connection switch: 1940 only while not connected, 1941 only while connected.
      {ID_CMD_CONNECT, true, false, 0, R::kDisabled},
      {ID_CMD_CONNECT, false, false, 0, R::kEnabled},
      {ID_CMD_DISCONNECT, false, false, 0, R::kDisabled},
      {ID_CMD_DISCONNECT, true, false, 0, R::kEnabled},
      // The password change: connected, but never for the installation's automatic user.
      {ID_CMD_CHANGE_PASSWORD, true, false, kAutoLoginInstalled, R::kDisabled},
      {ID_CMD_CHANGE_PASSWORD, true, false, kAutoLoginTicked, R::kEnabled},
      {ID_CMD_CHANGE_PASSWORD, true, false, kAutoLoginOff, R::kEnabled},
      {ID_CMD_CHANGE_PASSWORD, false, false, kAutoLoginOff, R::kDisabled},
      // Always there, connected or not.
      {ID_CMD_EXIT, false, false, 0, R::kEnabled},
      {ID_CMD_SHOW_POPUP, false, false, 0, R::kEnabled},
      {ID_CMD_COMM_STATUS, false, false, 0, R::kEnabled},
      {ID_CMD_COMM_LOG_0, false, false, 0, R::kEnabled},
      {ID_CMD_COMM_LOG_1, false, false, 0, R::kEnabled},
      {1800, false, false, 0, R::kEnabled},
      {1809, false, false, 0, R::kEnabled},
      {ID_CMD_NETWORK_SETTINGS, false, false, 0, R::kEnabled},
      // Only while connected.
      {ID_CMD_USER_INFO, false, false, 0, R::kDisabled},
      {ID_CMD_USER_INFO, true, false, 0, R::kEnabled},
      {ID_CMD_SYMBOL_LIST, false, false, 0, R::kDisabled},
      {ID_CMD_ALERT_HISTORY_ALT, false, false, 0, R::kDisabled},
      {ID_CMD_ALERT_HISTORY_ALT, true, false, 0, R::kEnabled},
      {ID_CMD_HELP, true, false, 0, R::kEnabled},
      {1926, false, false, 0, R::kDisabled},
      {1938, true, false, 0, R::kEnabled},
      {1939, false, false, 0, R::kDisabled},
      {ID_CMD_LOG_SENDING, false, false, 0, R::kDisabled},
      {ID_CMD_FORWARD_25178, true, false, 0, R::kEnabled},
      // The order-report settings need the trade edition as well.
      {ID_CMD_ACT_REPORT_SETTINGS, true, false, 0, R::kDisabled},
      {ID_CMD_ACT_REPORT_SETTINGS, true, true, 0, R::kEnabled},
      {ID_CMD_ACT_REPORT_SETTINGS, false, true, 0, R::kDisabled},
      // No update rule.
      {1913, false, false, 0, R::kUnchanged},
      {1919, true, false, 0, R::kUnchanged},
      {kCmdSystemParamsChanged, false, false, 0, R::kUnchanged},
      // Around the ranges: not the frame manager's.
      {1799, true, false, 0, R::kNotOurs},
      {1810, true, false, 0, R::kNotOurs},
      {1943, true, false, 0, R::kNotOurs},
      {2000, true, false, 0, R::kNotOurs},
      {1949, true, false, 0, R::kNotOurs},
  };
  for (const RuleCase& c : cases) {
    FrameCommandState state;
    state.serviceConnected = c.connected;
    state.tradeEdition = c.tradeEdition;
    state.autoLoginMode = c.autoLoginMode;
    // The rules of the state, with every command's window there.
    state.windows = AllManagerWindows();
    EXPECT_EQ(GetFrameCommandRule(c.id, state), c.expected)
        << "command " << c.id << (c.connected ? " connected" : " not connected") << " mode " << c.autoLoginMode;
  }
}

// A command whose work is a window of the frame manager is greyed while that window is missing, in a state its
// other rule enables it in, and only its own window lights it up.
TEST(FrameCommandRuleTest, ACommandWithoutItsWindowIsGreyed) {
  struct WindowCase {
    UINT id;
    bool ManagerCommandWindows::*window;
  };
  using W = ManagerCommandWindows;
  const WindowCase cases[] = {
      {1800, &W::appMenuHelp},
      {1809, &W::appMenuHelp},
      {ID_CMD_ACT_REPORT_SETTINGS, &W::actReportSettings},
      {ID_CMD_NETWORK_SETTINGS, &W::networkSettings},
      {ID_CMD_COMM_STATUS, &W::commStatus},
      {ID_CMD_USER_INFO, &W::userInfo},
      {ID_CMD_MESSAGE_BOARD, &W::messageBoard},
      {ID_CMD_LOG_WATCHER, &W::logWatcher},
      {ID_CMD_CHANGE_PASSWORD, &W::passwordDialog},
      {ID_CMD_SETUP_ALERT, &W::alertSetup},
      {ID_CMD_ALERT_HISTORY, &W::alertHistory},
      {ID_CMD_ALERT_HISTORY_ALT, &W::alertHistory},
      {ID_CMD_HELP, &W::helpBook},
      {ID_CMD_ACCOUNT_SETUP, &W::accountSetup},
      {ID_CMD_FUTURES_PASSWORD, &W::futuresPassword},
      {ID_CMD_LOG_SENDING, &W::logSending},
  };
  FrameCommandState state;
  state.serviceConnected = true;
  state.tradeEdition = true;
  state.autoLoginMode = kAutoLoginOff;
  for (const WindowCase& c : cases) {
    state.windows = AllManagerWindows();
    EXPECT_EQ(GetFrameCommandRule(c.id, state), FrameCommandRule::kEnabled) << "command " << c.id;
    state.windows.*c.window = false;
    EXPECT_EQ(GetFrameCommandRule(c.id, state), FrameCommandRule::kDisabled) << "command " << c.id;
    state.windows = ManagerCommandWindows();
    state.windows.*c.window = true;
    EXPECT_EQ(GetFrameCommandRule(c.id, state), FrameCommandRule::kEnabled) << "command " << c.id << " alone";
  }
  // Commands with work of their own ask no window.
  state.windows = ManagerCommandWindows();
  for (UINT id : {ID_CMD_REFRESH, ID_CMD_HISTORY_SCHEDULE, ID_CMD_COMM_LOG_0, ID_CMD_DISCONNECT, ID_CMD_EXIT})
    EXPECT_EQ(GetFrameCommandRule(id, state), FrameCommandRule::kEnabled) << "command " << id;
}

TEST(FrameCommandRuleTest, ApplicationEntriesAndTradeServersAskTheirState) {
  FrameCommandState state;
  // Without an application menu or trade servers: no entry runs, every server may connect, none disconnect.
  EXPECT_EQ(GetFrameCommandRule(1900, state), FrameCommandRule::kDisabled);
  EXPECT_EQ(GetFrameCommandRule(1950, state), FrameCommandRule::kEnabled);
  EXPECT_EQ(GetFrameCommandRule(1975, state), FrameCommandRule::kDisabled);

  state.appMenuEntryAvailable = [](int entry) { return entry == 3; };
  state.tradeServerConnected = [](int server) { return server == 2 || server == 24; };
  struct Case {
    UINT id;
    FrameCommandRule expected;
  } cases[] = {
      {1903, FrameCommandRule::kEnabled},  {1902, FrameCommandRule::kDisabled}, {1909, FrameCommandRule::kDisabled},
      {1952, FrameCommandRule::kDisabled}, {1953, FrameCommandRule::kEnabled},  {1974, FrameCommandRule::kDisabled},
      {1977, FrameCommandRule::kEnabled},  {1976, FrameCommandRule::kDisabled}, {1999, FrameCommandRule::kEnabled},
  };
  for (const Case& c : cases) EXPECT_EQ(GetFrameCommandRule(c.id, state), c.expected) << "command " << c.id;
}

// ---- the frame manager ----

class FrameMgrCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programFolder_.emplace("framecmd");
    dir_ = programFolder_->Path();
    KVSTestReset();
    KVSSetConnState(0);
    previous_ = SetModalResponder([this](const ModalRequest& request) {
      asked_.push_back(request);
      return answer_;
    });
  }
  void TearDown() override {
    if (frameMgr_ != nullptr) {
      if (frameMgr_->GetSafeHwnd() != nullptr) frameMgr_->DestroyWindow();
      delete frameMgr_;
    }
    SetModalResponder(previous_);
    CMonitor::SetSource({});
    KVSSetConnState(0);
    KVSTestReset();
    GetUserSettings().SetAutoLoginMode(kAutoLoginOff);
    programFolder_.reset();
  }

  void Start(int monitors, int addOnFrames, int cap) {
    CMonitor::SetSource([monitors] { return Monitors(monitors); });
    ASSERT_TRUE(CMonitor::Init());
    StartFrameManager(frameMgr_, addOnFrames, cap);
  }
  void Stop() {
    if (frameMgr_->GetSafeHwnd() != nullptr) frameMgr_->DestroyWindow();
    delete frameMgr_;
    frameMgr_ = nullptr;
  }
  LRESULT Command(UINT id) { return frameMgr_->SendMessage(WM_COMMAND, id, 0); }
  bool LastMonitorOpened(DWORD* value) const {
    CRegConfig user;
    return user.Open(REGCONFIG_ROOT_USER) && user.GetDword(kRegSectionSettings, kRegLastMonitorOpened, value);
  }

  std::optional<TestProgramFolder> programFolder_;
  fs::path dir_;
  CFrameMgr* frameMgr_ = nullptr;
  std::vector<ModalRequest> asked_;
  int answer_ = IDYES;
  ModalResponder previous_;
};

TEST_F(FrameMgrCommandsTest, ExitClosesTheLastFrameBySendAndTheFirstByPost) {
  Start(1, 1, 0);
  ASSERT_EQ(frameMgr_->GetMainFrameCount(), 2);
  HWND first = frameMgr_->GetMainFrame(0)->GetSafeHwnd();
  HWND second = frameMgr_->GetMainFrame(1)->GetSafeHwnd();

  Command(ID_CMD_EXIT);
  // Frames are open: the question is the one that says so, top-most, Yes/No with No as the default.
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(asked_[0].text, LoadString(IDS_EXIT_ASK_OTHERS));
  EXPECT_EQ(asked_[0].type & (MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TOPMOST),
            MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TOPMOST);
  // Frame 1 was closed while the command ran; frame 0 gets its close only from the queue.
  EXPECT_FALSE(::IsWindow(second));
  EXPECT_TRUE(::IsWindow(first));
  EXPECT_TRUE(frameMgr_->IsExitRequested());
  EXPECT_EQ(frameMgr_->GetFramesToClose(), 2);
  HWND manager = frameMgr_->GetSafeHwnd();
  EXPECT_TRUE(PumpMessagesUntil([&] { return !::IsWindow(first); }, 5000));
  // The last frame gone, nobody else uses the login service: the frame manager closed too.
  EXPECT_FALSE(::IsWindow(manager));
}

TEST_F(FrameMgrCommandsTest, ExitAnsweredNoClosesNothing) {
  Start(1, 1, 0);
  answer_ = IDNO;
  Command(ID_CMD_EXIT);
  ASSERT_EQ(asked_.size(), 1u);
  EXPECT_EQ(frameMgr_->GetMainFrameCount(), 2);
  EXPECT_FALSE(frameMgr_->IsExitRequested());
  DWORD stored = 99;
  EXPECT_FALSE(LastMonitorOpened(&stored));
}

TEST_F(FrameMgrCommandsTest, ExitWithAWaitingInstallerAsksNothing) {
  Start(1, 0, 0);
  theApp.SetInstallerImage("/nonexistent/installer");
  HWND first = frameMgr_->GetMainFrame(0)->GetSafeHwnd();
  Command(ID_CMD_EXIT);
  theApp.SetInstallerImage(std::string());
  EXPECT_TRUE(asked_.empty());
  EXPECT_TRUE(frameMgr_->IsExitRequested());
  EXPECT_TRUE(PumpMessagesUntil([&] { return !::IsWindow(first); }, 5000));
}

struct MonitorCase {
  int monitors;
  int cap;
  int frames;
  DWORD stored;
};

TEST_F(FrameMgrCommandsTest, ExitRemembersTheFramesUnlessOnePerMonitor) {
  const MonitorCase cases[] = {{3, 0, 3, 0}, {3, 2, 2, 2}, {1, 0, 1, 0}, {2, 1, 1, 1}};
  for (const MonitorCase& c : cases) {
    Start(c.monitors, 0, c.cap);
    ASSERT_EQ(frameMgr_->GetMainFrameCount(), c.frames);
    Command(ID_CMD_EXIT);
    DWORD stored = 99;
    ASSERT_TRUE(LastMonitorOpened(&stored));
    EXPECT_EQ(stored, c.stored) << c.monitors << " monitors, " << c.frames << " frames";
    Stop();
  }
}

TEST_F(FrameMgrCommandsTest, ClosedFramesCountDownToTheEndOfTheExit) {
  Start(2, 0, 0);
  ASSERT_EQ(frameMgr_->GetMainFrameCount(), 2);
  Command(ID_CMD_EXIT);
  ASSERT_TRUE(frameMgr_->IsExitRequested());
  // The frames report their close; the request ends with the last of them.
  EXPECT_EQ(frameMgr_->SendMessage(WM_FRAME_CLOSED), 1);
  EXPECT_TRUE(frameMgr_->IsExitRequested());
  EXPECT_EQ(frameMgr_->SendMessage(WM_FRAME_CLOSED), 1);
  EXPECT_FALSE(frameMgr_->IsExitRequested());
  // A stray report after the end changes nothing.
  EXPECT_EQ(frameMgr_->SendMessage(WM_FRAME_CLOSED), 1);
  EXPECT_EQ(frameMgr_->GetFramesToClose(), 0);
  EXPECT_FALSE(frameMgr_->IsExitRequested());
}

TEST_F(FrameMgrCommandsTest, TheSwitchCommandsFollowTheConnection) {
  Start(1, 0, 0);
  struct Case {
    int connState;
    UINT id;
    BOOL enabled;
  } cases[] = {
      {0, ID_CMD_CONNECT, TRUE},     {0, ID_CMD_DISCONNECT, FALSE}, {2, ID_CMD_CONNECT, FALSE},
      {2, ID_CMD_DISCONNECT, TRUE},  {3, ID_CMD_CONNECT, FALSE},    {3, ID_CMD_DISCONNECT, TRUE},
      {0, ID_CMD_REFRESH, FALSE},    {3, ID_CMD_REFRESH, TRUE},     {0, ID_CMD_EXIT, TRUE},
      // The user information window exists: it follows the connection; the status window is always there.
      {0, ID_CMD_USER_INFO, FALSE},  {3, ID_CMD_USER_INFO, TRUE},   {0, ID_CMD_COMM_STATUS, TRUE},
  };
  for (const Case& c : cases) {
    KVSSetConnState(c.connState);
    EXPECT_EQ(frameMgr_->IsCommandEnabled(c.id), c.enabled) << "command " << c.id << " state " << c.connState;
  }
}

// The quote edition's password dialog changes the login service's password: its command is open to a connected
// user, never to the installation's automatic user, whose password is the installation's.
TEST_F(FrameMgrCommandsTest, PasswordChangeIsOpenToAConnectedUserButNotToTheAutomaticOne) {
  Start(1, 0, 0);
  KVSSetConnState(3);
  const int modes[] = {kAutoLoginOff, kAutoLoginTicked, kAutoLoginInstalled};
  const BOOL expected[] = {TRUE, TRUE, FALSE};
  for (size_t i = 0; i < std::size(modes); ++i) {
    GetUserSettings().SetAutoLoginMode(modes[i]);
    EXPECT_EQ(frameMgr_->IsCommandEnabled(ID_CMD_CHANGE_PASSWORD), expected[i]) << "mode " << modes[i];
  }
}

TEST_F(FrameMgrCommandsTest, ADisabledCommandDoesNotRun) {
  Start(1, 1, 0);
  KVSSetConnState(0);
  // 1941 while not connected: the switch does not run, nothing is asked or closed.
  Command(ID_CMD_DISCONNECT);
  EXPECT_TRUE(asked_.empty());
  EXPECT_EQ(frameMgr_->GetModalMark(), CFrameMgr::ModalMark::None);
  EXPECT_EQ(frameMgr_->GetMainFrameCount(), 2);
}

TEST_F(FrameMgrCommandsTest, ThePopupCommandTogglesTheSettingAndItsRegistryValue) {
  Start(1, 0, 0);
  CUserSettings& settings = GetUserSettings();
  settings.SetShowPopup(TRUE);
  CRegConfig user;
  ASSERT_TRUE(user.Open(REGCONFIG_ROOT_USER));
  const DWORD expected[] = {0, 1, 0};
  for (DWORD value : expected) {
    Command(ID_CMD_SHOW_POPUP);
    EXPECT_EQ(settings.GetShowPopup() ? 1u : 0u, value);
    DWORD stored = 99;
    ASSERT_TRUE(user.GetDword(kRegSectionSettings, kRegShowPopup, &stored));
    EXPECT_EQ(stored, value);
  }
  settings.SetShowPopup(TRUE);
}

TEST_F(FrameMgrCommandsTest, OrderStateReportsOutsideTheirRangeAreIgnored) {
  Start(1, 0, 0);
  CUserSettings& settings = GetUserSettings();
  const int style = settings.GetActReportStyle();
  settings.SetActReportStyle(style | kActReportStyleList);
  // Two orders that failed and one that did not: a report in range shows a card of each failed order in the
  // returns list, a report out of range or without orders shows nothing.
  auto order = [](const char* number, int flags) {
    COrder o;
    o.tsid = "VELT";
    o.account = "9801234";
    o.symbolId = "2330.TW";
    o.orderNo = number;
    o.side = kOrderSideBuy;
    o.reportFlags = flags;
    return o;
  };
  COrder a = order("A0001", kActReportFailed), b = order("A0002", 0), c = order("A0003", kActReportFailed);
  CFrameMgr::OrderList orders = {&a, &b, &c};
  struct Case {
    WPARAM state;
    bool withOrders;
    LRESULT result;
    int cards;
  } cases[] = {{99, true, 0, 0}, {103, true, 0, 0}, {101, false, 0, 0}, {100, true, 1, 2}, {102, true, 1, 2}};
  int cards = 0;
  for (const Case& k : cases) {
    LPARAM lParam = k.withOrders ? reinterpret_cast<LPARAM>(&orders) : 0;
    EXPECT_EQ(frameMgr_->SendMessage(WM_ORDER_STATE_NOTIFY, k.state, lParam), k.result) << "state " << k.state;
    cards += k.cards;
    CWinActReportDlg* list = frameMgr_->GetActReportList();
    EXPECT_EQ(list != nullptr ? list->GetCardCount() : 0, cards) << "state " << k.state;
  }
  settings.SetActReportStyle(style);
}

TEST_F(FrameMgrCommandsTest, SystemCommandsLeaveTheFrameManagerAsItIs) {
  Start(1, 0, 0);
  HWND manager = frameMgr_->GetSafeHwnd();
  constexpr WPARAM kScClose = 0xF060;
  EXPECT_EQ(frameMgr_->SendMessage(WM_SYSCOMMAND, kScClose, 0), 0);
  EXPECT_TRUE(::IsWindow(manager));
  EXPECT_EQ(frameMgr_->GetMainFrameCount(), 1);
  // A set-up request without its text opens nothing and answers 0.
  EXPECT_EQ(frameMgr_->SendMessage(WM_SETUP_ALERT, 0, 0), 0);
  EXPECT_EQ(frameMgr_->GetModalMark(), CFrameMgr::ModalMark::None);
}

TEST_F(FrameMgrCommandsTest, TrayClicksAskForTheMenuOnlyWhenNothingElseIsUp) {
  Start(1, 0, 0);
  // Every request opens the tray menu; the "user" closes it without a choice.
  int tracked = 0;
  CMenu::TrackResponder previousTrack = CMenu::SetTrackResponder([&tracked](const CMenu&) {
    ++tracked;
    return 0u;
  });
  struct Case {
    UINT mouse;
    bool commandMarker;
    bool frameDisabled;
    LRESULT answer;
    int menus;
  } cases[] = {
      {WM_RBUTTONUP, false, false, 1, 1},     {WM_LBUTTONUP, false, false, 1, 1},
      {WM_LBUTTONDBLCLK, false, false, 1, 0}, {WM_MOUSEMOVE, false, false, 0, 0},
      {WM_RBUTTONUP, true, false, 1, 0},      {WM_RBUTTONUP, false, true, 1, 0},
  };
  for (const Case& c : cases) {
    int before = frameMgr_->GetPopupListRequests();
    if (c.commandMarker) {
      frameMgr_->MarkModalCommand();
    } else {
      frameMgr_->ClearModalMark();
    }
    frameMgr_->EnableMainFrames(c.frameDisabled ? FALSE : TRUE);
    EXPECT_EQ(frameMgr_->SendMessage(WM_TRAY_NOTIFY, 0, c.mouse), c.answer) << "mouse " << c.mouse;
    // The menu request is posted: it arrives once the queue runs.
    PumpMessagesUntil([&] { return frameMgr_->GetPopupListRequests() > before; }, c.menus > 0 ? 3000 : 200);
    EXPECT_EQ(frameMgr_->GetPopupListRequests() - before, c.menus) << "mouse " << c.mouse;
  }
  EXPECT_EQ(tracked, 2);
  CMenu::SetTrackResponder(previousTrack);
  frameMgr_->ClearModalMark();
  frameMgr_->EnableMainFrames(TRUE);
}

TEST_F(FrameMgrCommandsTest, TheFrameManagerHandsItsTablesToTheRulesAndModels) {
  Start(1, 0, 0);
  ASSERT_NE(g_pStockMgr, nullptr);
  // The colour rules read the stock manager's symbol table and know the main frames from other windows.
  EXPECT_EQ(GetStockSymbolTable(), g_pStockMgr->GetSymbolTableMgr());
  EXPECT_EQ(GetOwnerFrameState(frameMgr_->GetMainFrame(0)), OwnerFrameState::kNormal);
  EXPECT_EQ(GetOwnerFrameState(frameMgr_), OwnerFrameState::kNone);
  // Page sets reach the user's lists; the main frames reach the frame manager.
  EXPECT_NE(GetPageListStore(), nullptr);
  ASSERT_TRUE(GetMainFrameServices().manager.frameCount);
  EXPECT_EQ(GetMainFrameServices().manager.frameCount(), 1);
  EXPECT_EQ(GetMainFrameServices().manager.frameManagerWindow(), frameMgr_->GetSafeHwnd());
  // A connection state reaches the communication logs through the frame manager's listeners.
  frameMgr_->OnConnStateChanged(0, "");
  int today = std::atoi(CTime::GetCurrentTime().Format("%Y%m%d").c_str());
  std::vector<CommLogRecord> records = frameMgr_->GetCommLog()->Read(1, today);
  ASSERT_FALSE(records.empty());
  EXPECT_EQ(records.back().text, CFrameMgr::GetStateText(0));
  std::string commLogFolder = frameMgr_->GetCommLog()->Folder();
  Stop();
  // Nothing keeps pointing at the frame manager that is gone.
  EXPECT_EQ(GetOwnerFrameState(nullptr), OwnerFrameState::kNormal);
  EXPECT_EQ(GetPageListStore(), nullptr);
  EXPECT_FALSE(GetMainFrameServices().manager.frameCount);
  RemoveFolderTree(commLogFolder);
}

TEST_F(FrameMgrCommandsTest, BroadcastAndForwardReachTheFrames) {
  Start(1, 1, 0);
  ASSERT_EQ(frameMgr_->GetMainFrameCount(), 2);
  EXPECT_TRUE(frameMgr_->BroadcastToMainFrames(WM_NULL, 0, 0, FALSE));
  EXPECT_TRUE(frameMgr_->ForwardToMainFrame(WM_NULL, 0, 0));
  // A minimised first frame is passed over for the second.
  frameMgr_->GetMainFrame(0)->ShowWindow(SW_MINIMIZE);
  EXPECT_TRUE(frameMgr_->ForwardToMainFrame(WM_NULL, 0, 0));
  frameMgr_->GetMainFrame(1)->ShowWindow(SW_MINIMIZE);
  EXPECT_FALSE(frameMgr_->ForwardToMainFrame(WM_NULL, 0, 0));
  Stop();
  CFrameMgr empty(theApp, KvcMgr());
  EXPECT_FALSE(empty.BroadcastToMainFrames(WM_NULL, 0, 0, FALSE));
}

}  // namespace
