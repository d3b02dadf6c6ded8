// The frame manager's tray menu and what it sets up for the main frames: the menu's items and their states by
// the command rules, the tray click that opens it or does not, the commands the menu runs, the server time on
// the status-bar clocks, the configured menus every frame builds, the symbol text a second instance hands over,
// and the login-service manager's exit waiter.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "app/AppConstants.h"
#include "app/FrameCommands.h"
#include "app/FrameDataUtil.h"
#include "app/CommStatusDlg.h"
#include "app/FrameMgr.h"
#include "app/UserInfoDlg.h"
#include "app/KvcMgr.h"
#include "app/ShellConstants.h"
#include "app/TrayMenu.h"
#include "app/kvApp.h"
#include "web/HtmlDataStore.h"
#include "app/tests/FrameMgrTestSupport.h"
#include "app/tests/TestProgramFolder.h"
#include "config/Config.h"
#include "config/UserSettings.h"
#include "controls/NUXSymbolComboBox.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/trade/TradeProxyConstants.h"
#include "frame/ConfigMenuBuilder.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/Monitor.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/LoginDialogMark.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/Wait.h"
#include "services/MgrHV2.h"
#include "services/MgrKvs.h"
#include "services/tests/TestServiceHost.h"
#include "services/tests/TradeLoginTestSupport.h"
#include "testsupport/ScopedBaseFolder.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// ---- the menu alone ----

// Every item's state after the rules ran: greyed and checked.
struct ItemState {
  bool grayed;
  bool checked;
};

ItemState StateOf(const CMenu& menu, UINT id) {
  UINT state = menu.GetMenuState(id, MF_BYCOMMAND);
  EXPECT_NE(state, static_cast<UINT>(-1)) << "command " << id << " missing";
  return {(state & MF_GRAYED) != 0, (state & MF_CHECKED) != 0};
}

TEST(TrayMenuTest, HoldsTheFrameManagersCommandsWithTheirCaptions) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  CTrayMenu menu;
  CMenu* popup = menu.GetPopup();
  ASSERT_NE(popup, nullptr);
  // Looked up once: the same pop-up every time.
  EXPECT_EQ(menu.GetPopup(), popup);
  const std::vector<UINT> expected = {1910, 1920, 1921, 1922, 1923, 1924, 1925, 1927, 1928, 1929, 1930,
                                      1931, 1932, 1933, 1934, 1935, 1936, 1940, 1941, 1942};
  EXPECT_EQ(CTrayMenu::Commands(), expected);
  std::vector<UINT> shown;
  for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
    UINT id = popup->GetMenuItemID(i);
    if (id == 0) continue;  // a separator
    shown.push_back(id);
    EXPECT_FALSE(popup->GetMenuString(id, MF_BYCOMMAND).empty()) << "command " << id << " has no caption";
  }
  EXPECT_EQ(shown, expected);
  EXPECT_EQ(popup->GetMenuString(ID_CMD_EXIT, MF_BYCOMMAND), LoadString(IDS_TRAY_EXIT));
}

// The applications' pop-up is the control the menu's site makes for 1900: at the top with a separator under it
// when it holds entries, and left out (no pop-up, no separator) when the site makes none or an empty one.
TEST(TrayMenuTest, TheApplicationsPopupStandsAtTheTopOnlyWhenItHoldsEntries) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  struct Case {
    const char* name;
    bool hasMaker;
    BOOL made;
    std::vector<std::pair<UINT, std::string>> entries;
  };
  const Case cases[] = {
      {"no maker", false, FALSE, {}},
      {"the site makes none", true, FALSE, {{1900, "Viewer"}}},
      {"an empty pop-up", true, TRUE, {}},
      {"two entries", true, TRUE, {{1900, "Viewer"}, {1902, "Charts"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    UINT askedId = 0;
    std::string askedCaption;
    CTrayMenu::ControlMaker maker;
    if (c.hasMaker) {
      maker = [&](BarControlRecord* record) {
        askedId = record->id;
        askedCaption = record->caption;
        record->popup = std::make_unique<CMenu>();
        record->popup->CreatePopupMenu();
        for (const auto& entry : c.entries) record->popup->AppendMenu(MF_STRING, entry.first, entry.second);
        return c.made;
      };
    }
    CTrayMenu menu({}, {}, maker);
    CMenu* popup = menu.GetPopup();
    ASSERT_NE(popup, nullptr);
    if (c.hasMaker) {
      EXPECT_EQ(askedId, ID_CMD_APP_RUN_FIRST);
      EXPECT_EQ(askedCaption, LoadString(IDS_APP_MENU_CAPTION));
    }
    const bool shown = c.made && !c.entries.empty();
    EXPECT_EQ(popup->FindPopupControl(ID_CMD_APP_RUN_FIRST), shown ? 0 : -1);
    EXPECT_EQ(popup->GetMenuItemID(shown ? 2 : 0), ID_CMD_SHOW_POPUP);
    if (!shown) continue;
    EXPECT_EQ(popup->GetMenuString(0, MF_BYPOSITION), LoadString(IDS_APP_MENU_CAPTION));
    EXPECT_EQ(popup->GetMenuItemID(1), 0u) << "a separator under the pop-up";
    const CMenu* apps = popup->GetSubMenu(0);
    ASSERT_NE(apps, nullptr);
    std::vector<std::pair<UINT, std::string>> listed;
    for (int i = 0; i < apps->GetMenuItemCount(); ++i)
      listed.emplace_back(apps->GetMenuItemID(i), apps->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
    EXPECT_EQ(listed, c.entries);
    // The rules reach the entries inside the pop-up: an entry that may not run is greyed there.
    FrameCommandState state;
    state.serviceConnected = true;
    state.appMenuEntryAvailable = [](int entry) { return entry == 0; };
    menu.UpdateStates(state, false);
    EXPECT_EQ(popup->GetMenuState(1900, MF_BYCOMMAND) & MF_GRAYED, 0u);
    EXPECT_NE(popup->GetMenuState(1902, MF_BYCOMMAND) & MF_GRAYED, 0u);
  }
}

// In a trade edition the trade bridge's server pop-ups take the place before the connect command; each server's
// connect and disconnect follow that server's state.
TEST(TrayMenuTest, ATradeEditionsMenuOffersEachTradeServersConnectAndDisconnect) {
  TempFolder dir;
  StartTradeLoginTest(dir.Path());
  if (HasFatalFailure()) return;
  dir.Write(HVP_SERVER_FILE, "<TradeServers><Server TSID=\"ONE\" Name=\"First Broker\" Server=\"127.0.0.1:1\" "
                             "Path=\"trade\"/><Server TSID=\"TWO\" Name=\"Second Broker\" "
                             "Server=\"127.0.0.1:2\" Path=\"trade\"/></TradeServers>");
  ASSERT_TRUE(HVInit(nullptr, "trade", "trade proxy", nullptr));
  TestServiceHost host;
  CWnd parent;
  ASSERT_TRUE(parent.CreateHidden("TestFrameMgr"));
  CMgrHV2 bridge;
  bridge.SetHost(&host);
  ASSERT_TRUE(bridge.InitPos(&parent));
  for (int k = 0; k < 2; ++k) ASSERT_TRUE(bridge.GetServer(k)->InitTSObject(&bridge));

  CTrayMenu menu({}, [&bridge](CMenu* into) { return bridge.BuildServerMenu(into); });
  CMenu* popup = menu.GetPopup();
  ASSERT_NE(popup, nullptr);
  int connectAt = -1;
  for (int i = 0; i < popup->GetMenuItemCount(); ++i) {
    EXPECT_NE(popup->GetMenuItemID(i), ID_CMD_TRADE_SERVERS_PLACE);
    if (popup->GetMenuItemID(i) == ID_CMD_CONNECT) connectAt = i;
  }
  ASSERT_GE(connectAt, 2);
  EXPECT_EQ(popup->GetMenuString(static_cast<UINT>(connectAt - 2), MF_BYPOSITION), "First Broker");
  EXPECT_EQ(popup->GetMenuString(static_cast<UINT>(connectAt - 1), MF_BYPOSITION), "Second Broker");
  ASSERT_NE(popup->GetSubMenu(connectAt - 1), nullptr);
  EXPECT_EQ(popup->GetSubMenu(connectAt - 1)->GetMenuItemID(0), 1951u);
  EXPECT_EQ(popup->GetSubMenu(connectAt - 1)->GetMenuItemID(1), 1976u);

  FrameCommandState state;
  state.tradeEdition = true;
  state.tradeServerConnected = [](int server) { return server == 1; };
  menu.UpdateStates(state, false);
  EXPECT_FALSE(StateOf(*popup, 1950).grayed);
  EXPECT_TRUE(StateOf(*popup, 1975).grayed);
  EXPECT_TRUE(StateOf(*popup, 1951).grayed);
  EXPECT_FALSE(StateOf(*popup, 1976).grayed);

  bridge.TermPre();
  parent.DestroyWindow();
  EndTradeLoginTest();
}

struct StateCase {
  bool connected;
  int autoLoginMode;
  bool showPopup;
  UINT id;
  ItemState expected;
  bool windows = true;  // the frame manager's command windows are all there
};

TEST(TrayMenuTest, ItemsFollowTheCommandRules) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  const StateCase cases[] = {
      {false, 0, true, ID_CMD_CONNECT, {false, false}},
      {false, 0, true, ID_CMD_DISCONNECT, {true, false}},
      {true, 0, true, ID_CMD_CONNECT, {true, false}},
      {true, 0, true, ID_CMD_DISCONNECT, {false, false}},
      {false, 0, true, ID_CMD_USER_INFO, {true, false}},
      {true, 0, true, ID_CMD_USER_INFO, {false, false}},
      {false, 0, false, ID_CMD_COMM_STATUS, {false, false}},
      {true, kAutoLoginInstalled, true, ID_CMD_CHANGE_PASSWORD, {true, false}},
      {true, kAutoLoginOff, true, ID_CMD_CHANGE_PASSWORD, {false, false}},
      // Without their windows.
      {true, 0, true, ID_CMD_USER_INFO, {true, false}, false},
      {false, 0, false, ID_CMD_COMM_STATUS, {true, false}, false},
      {true, kAutoLoginOff, true, ID_CMD_CHANGE_PASSWORD, {true, false}, false},
      {true, 0, true, ID_CMD_REFRESH, {false, false}, false},
      {false, 0, true, ID_CMD_EXIT, {false, false}},
      // The pop-up setting's item is checked while the setting is on.
      {false, 0, true, ID_CMD_SHOW_POPUP, {false, true}},
      {true, 0, false, ID_CMD_SHOW_POPUP, {false, false}},
  };
  CTrayMenu menu;
  ASSERT_NE(menu.GetPopup(), nullptr);
  for (const StateCase& c : cases) {
    FrameCommandState state;
    state.serviceConnected = c.connected;
    state.autoLoginMode = c.autoLoginMode;
    if (c.windows) state.windows = AllManagerWindows();
    // The same menu is updated over and over: every row must set what the previous one left.
    menu.UpdateStates(state, c.showPopup);
    ItemState got = StateOf(*menu.GetPopup(), c.id);
    EXPECT_EQ(got.grayed, c.expected.grayed) << "command " << c.id << (c.connected ? " connected" : "");
    EXPECT_EQ(got.checked, c.expected.checked) << "command " << c.id;
  }
}

// ---- the frame manager ----

constexpr UINT kTestTemplate = 9991;

class LoginMarkedDlg : public CDialog, public ILoginDialogMark {
 public:
  LoginMarkedDlg() : CDialog(kTestTemplate) {}

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override { tpl.Caption("login").Size(200, 100); }
};

// The configuration every main frame builds its menu bar from.
constexpr const char* kTrayAppXml = R"(<?xml version="1.0" encoding="utf-8"?>
<Configuration>
  <TopMenu>
    <Menu ID="0" name="Quotes"><MenuItem Text="Market" Url="page://1" Desc="Market page"/></Menu>
    <Menu ID="1" name="Charts"><MenuItem Text="Intraday" Url="page://2"/><MenuItem Text="Daily" Url="page://3"/></Menu>
  </TopMenu>
  <Urls><Item Type="80" Url="http://srv.example/profile" Desc="Profile"/></Urls>
</Configuration>)";

class FrameMgrTrayMenuTest : public ::testing::Test {
 protected:
  void SetUp() override {
    programFolder_.emplace("traymenu");
    dir_ = programFolder_->Path();
    // The program's configuration lies in the test's own folder.
    std::ofstream(dir_ / "VESKA.XML") << kTrayAppXml;
    ASSERT_TRUE(CConfig::SetBaseFolder(dir_.string()));
    CConfig::SetModuleFileName("kv.exe");
    KVSTestReset();
    KVSSetConnState(0);
    previousModal_ = SetModalResponder([this](const ModalRequest& request) {
      asked_.push_back(request.text);
      return answer_;
    });
    previousTrack_ = CMenu::SetTrackResponder([this](const CMenu& menu) {
      ++tracked_;
      for (UINT id : CTrayMenu::Commands()) {
        UINT state = menu.GetMenuState(id, MF_BYCOMMAND);
        seen_.push_back({id, (state & MF_GRAYED) != 0, (state & MF_CHECKED) != 0});
      }
      return pick_;
    });
    CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, 1920, 1080)}; });
    ASSERT_TRUE(CMonitor::Init());
    OpenFrameManager(frameMgr_, 0);
    if (HasFatalFailure()) return;
    ASSERT_EQ(frameMgr_->GetMainFrameCount(), 1);
  }
  void TearDown() override {
    CConfig::SetModuleFileName(std::string());  // the program's own name again for the tests after
    CloseFrameManager(frameMgr_);
    CMenu::SetTrackResponder(previousTrack_);
    SetModalResponder(previousModal_);
    CMonitor::SetSource({});
    KvcMgr().GetMgrKvs()->SetExitWaitFlag(0);
    KVSSetConnState(0);
    KVSTestReset();
    GetUserSettings().SetShowPopup(TRUE);
    programFolder_.reset();
  }

  // A tray click, then the queue runs long enough for a posted menu request to arrive.
  LRESULT Click(UINT mouse, DWORD waitMs) {
    int before = frameMgr_->GetPopupListRequests();
    LRESULT answer = frameMgr_->SendMessage(WM_TRAY_NOTIFY, 0, mouse);
    PumpMessagesUntil([&] { return frameMgr_->GetPopupListRequests() > before; }, waitMs);
    return answer;
  }
  const ItemState* Seen(UINT id) const {
    for (const auto& s : seen_)
      if (s.id == id) return &s.state;
    return nullptr;
  }

  struct SeenItem {
    UINT id;
    ItemState state;
    SeenItem(UINT i, bool g, bool c) : id(i), state{g, c} {}
  };

  std::optional<TestProgramFolder> programFolder_;
  fs::path dir_;
  ScopedBaseFolder base_;  // the install folder as the test found it
  CFrameMgr* frameMgr_ = nullptr;
  ModalResponder previousModal_;
  CMenu::TrackResponder previousTrack_;
  std::vector<std::string> asked_;
  int answer_ = IDNO;
  int tracked_ = 0;
  UINT pick_ = 0;
  std::vector<SeenItem> seen_;
};

TEST_F(FrameMgrTrayMenuTest, ARightClickOpensTheMenuWithTheStatesOfNow) {
  KVSSetConnState(2);
  GetUserSettings().SetShowPopup(FALSE);
  EXPECT_EQ(Click(WM_RBUTTONUP, 3000), 1);
  ASSERT_EQ(tracked_, 1);
  ASSERT_NE(Seen(ID_CMD_CONNECT), nullptr);
  // Connected: connecting is greyed, disconnecting is not (nor the refresh, nor the user information, whose
  // window the frame manager has); the pop-up setting is off, so no check mark.
  EXPECT_TRUE(Seen(ID_CMD_CONNECT)->grayed);
  EXPECT_FALSE(Seen(ID_CMD_DISCONNECT)->grayed);
  EXPECT_FALSE(Seen(ID_CMD_REFRESH)->grayed);
  EXPECT_FALSE(Seen(ID_CMD_USER_INFO)->grayed);
  EXPECT_FALSE(Seen(ID_CMD_SHOW_POPUP)->checked);

  // Logged out again and the setting on: the next menu shows the change.
  seen_.clear();
  KVSSetConnState(0);
  GetUserSettings().SetShowPopup(TRUE);
  EXPECT_EQ(Click(WM_LBUTTONUP, 3000), 1);
  ASSERT_EQ(tracked_, 2);
  EXPECT_FALSE(Seen(ID_CMD_CONNECT)->grayed);
  EXPECT_TRUE(Seen(ID_CMD_DISCONNECT)->grayed);
  EXPECT_TRUE(Seen(ID_CMD_REFRESH)->grayed);
  EXPECT_TRUE(Seen(ID_CMD_SHOW_POPUP)->checked);
}

TEST_F(FrameMgrTrayMenuTest, TheChosenItemRunsItsCommand) {
  CUserSettings& settings = GetUserSettings();
  settings.SetShowPopup(TRUE);
  pick_ = ID_CMD_SHOW_POPUP;
  Click(WM_RBUTTONUP, 3000);
  ASSERT_EQ(tracked_, 1);
  // The pop-up setting went off and the registry holds it.
  EXPECT_FALSE(settings.GetShowPopup());
  CRegConfig user;
  ASSERT_TRUE(user.Open(REGCONFIG_ROOT_USER));
  DWORD stored = 99;
  ASSERT_TRUE(user.GetDword(kRegSectionSettings, kRegShowPopup, &stored));
  EXPECT_EQ(stored, 0u);

  // A greyed item cannot be chosen: disconnecting while logged out runs nothing.
  pick_ = ID_CMD_DISCONNECT;
  Click(WM_RBUTTONUP, 3000);
  EXPECT_EQ(tracked_, 2);
  EXPECT_EQ(frameMgr_->GetModalMark(), CFrameMgr::ModalMark::None);
  EXPECT_TRUE(asked_.empty());
}

TEST_F(FrameMgrTrayMenuTest, WhatStopsTheMenu) {
  struct Case {
    const char* name;
    bool frameDisabled;
    bool exitWait;
  } cases[] = {{"a disabled main frame", true, false}, {"the exit wait", false, true}};
  for (const Case& c : cases) {
    frameMgr_->EnableMainFrames(c.frameDisabled ? FALSE : TRUE);
    KvcMgr().GetMgrKvs()->SetExitWaitFlag(c.exitWait ? 1 : 0);
    int before = frameMgr_->GetPopupListRequests();
    EXPECT_EQ(Click(WM_RBUTTONUP, 300), 1) << c.name;
    EXPECT_EQ(frameMgr_->GetPopupListRequests(), before) << c.name;
    EXPECT_EQ(tracked_, 0) << c.name;
  }
  frameMgr_->EnableMainFrames(TRUE);
  KvcMgr().GetMgrKvs()->SetExitWaitFlag(0);
  // Nothing in the way any more: the menu opens.
  Click(WM_RBUTTONUP, 3000);
  EXPECT_EQ(tracked_, 1);
}

TEST_F(FrameMgrTrayMenuTest, AClickWhileALoginDialogRunsBringsItForwardAndOpensNoMenu) {
  int requestsDuring = -1;
  BOOL loginUp = FALSE;
  LRESULT answer = 0;
  SetModalResponder([&](const ModalRequest&) {
    loginUp = frameMgr_->IsLoginDialogUp(FALSE);
    int before = frameMgr_->GetPopupListRequests();
    answer = frameMgr_->SendMessage(WM_TRAY_NOTIFY, 0, WM_RBUTTONUP);
    PumpMessagesUntil([&] { return frameMgr_->GetPopupListRequests() > before; }, 300);
    requestsDuring = frameMgr_->GetPopupListRequests() - before;
    return IDCANCEL;
  });
  LoginMarkedDlg dialog;
  EXPECT_EQ(frameMgr_->RunModal(&dialog), IDCANCEL);
  EXPECT_TRUE(loginUp);
  EXPECT_EQ(answer, 1);
  EXPECT_EQ(requestsDuring, 0);
  EXPECT_EQ(tracked_, 0);
}

TEST_F(FrameMgrTrayMenuTest, CommandsWithoutTheirWindowsRunNothing) {
  KVSSetConnState(2);
  // Each is handled (the frame manager does not pass it on) and opens no dialog or message box.
  const UINT ids[] = {ID_CMD_HELP,          ID_CMD_SETUP_ALERT, ID_CMD_ALERT_HISTORY, ID_CMD_ACCOUNT_SETUP,
                      1900,                 1805,               1950,                 ID_CMD_LOG_SENDING};
  for (UINT id : ids) {
    frameMgr_->SendMessage(WM_COMMAND, id, 0);
    EXPECT_TRUE(asked_.empty()) << "command " << id;
    EXPECT_EQ(frameMgr_->GetModalMark(), CFrameMgr::ModalMark::None) << "command " << id;
  }
  EXPECT_EQ(frameMgr_->GetMainFrameCount(), 1);
}

TEST_F(FrameMgrTrayMenuTest, TheStatusAndUserCommandsShowTheFrameManagersOwnWindowsWithoutAModalRun) {
  KVSSetConnState(2);
  ASSERT_NE(frameMgr_->GetCommStatusDlg(), nullptr);
  ASSERT_NE(frameMgr_->GetUserInfoDlg(), nullptr);
  EXPECT_TRUE(frameMgr_->IsCommandEnabled(ID_CMD_COMM_STATUS));
  EXPECT_TRUE(frameMgr_->IsCommandEnabled(ID_CMD_USER_INFO));
  frameMgr_->SendMessage(WM_COMMAND, ID_CMD_COMM_STATUS, 0);
  frameMgr_->SendMessage(WM_COMMAND, ID_CMD_USER_INFO, 0);
  EXPECT_TRUE(asked_.empty()) << "both are modeless";
  EXPECT_TRUE(frameMgr_->GetCommStatusDlg()->IsWindowVisible());
  EXPECT_TRUE(frameMgr_->GetUserInfoDlg()->IsWindowVisible());
  // Shown again, each is the same window.
  const HWND status = frameMgr_->GetCommStatusDlg()->GetSafeHwnd();
  frameMgr_->SendMessage(WM_COMMAND, ID_CMD_COMM_STATUS, 0);
  EXPECT_EQ(frameMgr_->GetCommStatusDlg()->GetSafeHwnd(), status);
}

TEST_F(FrameMgrTrayMenuTest, TheServerTimeShowsOnEveryStatusBarClock) {
  ASSERT_TRUE(frameMgr_->CreateMainFrames(1, nullptr));
  ASSERT_EQ(frameMgr_->GetMainFrameCount(), 2);
  EXPECT_EQ(frameMgr_->SendMessage(WM_SERVER_TIME, 20240102, 93000), 0);
  for (int n = 0; n < 2; ++n) {
    CStatusBar* bar = frameMgr_->GetMainFrame(n)->GetStatusBar();
    ASSERT_NE(bar, nullptr);
    bool shown = false;
    for (int pane = 0; pane < bar->GetPaneCount() && !shown; ++pane)
      shown = bar->GetPaneText(pane).find("09:30:00") != std::string::npos;
    EXPECT_TRUE(shown) << "frame " << n;
  }
}

TEST_F(FrameMgrTrayMenuTest, EveryFrameGetsTheConfiguredMenus) {
  const CConfigMenuBuilder& menus = frameMgr_->GetMainFrame(0)->GetConfigMenus();
  ASSERT_EQ(menus.GetBuiltCount(), 2);
  ASSERT_NE(menus.GetMenu(0), nullptr);
  ASSERT_NE(menus.GetMenu(1), nullptr);
  ASSERT_EQ(menus.GetMenu(0)->GetMenuItemCount(), 1);
  EXPECT_EQ(menus.GetMenu(0)->GetMenuString(0, MF_BYPOSITION), "Market");
  EXPECT_EQ(menus.GetMenu(1)->GetMenuItemCount(), 2);
  // A frame opened later builds the same menus.
  ASSERT_TRUE(frameMgr_->CreateMainFrames(1, nullptr));
  EXPECT_EQ(frameMgr_->GetMainFrame(1)->GetConfigMenus().GetBuiltCount(), 2);
}

TEST_F(FrameMgrTrayMenuTest, TheFramesReachTheProgramThroughTheirServices) {
  const MainFrameServices& services = GetMainFrameServices();
  // The title's login text follows the login service's state.
  ASSERT_TRUE(services.login.loginText);
  const int states[] = {0, 2, 3};
  for (int state : states) {
    KVSSetConnState(state);
    EXPECT_EQ(services.login.loginText(), CFrameMgr::GetStateText(state)) << "state " << state;
  }
  // The configuration's URL items, the stock manager's window and the trade state the frames record.
  ASSERT_TRUE(services.addresses.urlItem);
  EXPECT_EQ(services.addresses.urlItem(80), "http://srv.example/profile");
  EXPECT_EQ(services.addresses.urlItem(81), "");
  ASSERT_TRUE(services.login.stockManagerWindow);
  EXPECT_EQ(services.login.stockManagerWindow(), g_pStockMgr->GetSafeHwnd());
  ASSERT_TRUE(services.trade.recordTradeConnState);
  services.trade.recordTradeConnState(1, "trade up");
  std::string text;
  EXPECT_EQ(frameMgr_->GetTradeConnState(text), 1);
  EXPECT_EQ(text, "trade up");
  // A disabled frame is seen; a frame opened through the services joins the others.
  ASSERT_TRUE(services.manager.anyFrameDisabled);
  EXPECT_FALSE(services.manager.anyFrameDisabled());
  frameMgr_->EnableMainFrames(FALSE);
  EXPECT_TRUE(services.manager.anyFrameDisabled());
  frameMgr_->EnableMainFrames(TRUE);
  ASSERT_TRUE(services.manager.createFrameAt);
  services.manager.createFrameAt(1, frameMgr_->GetMainFrame(0));
  EXPECT_EQ(frameMgr_->GetMainFrameCount(), 2);
  // No clock before the timer events start: the server time is unknown.
  ASSERT_TRUE(services.login.serverTime);
  EXPECT_EQ(services.login.serverTime(), 0);
}

TEST_F(FrameMgrTrayMenuTest, ASecondInstancesSymbolGoesToTheFirstFramesSymbolBox) {
  CNUXSymbolComboBox* box = frameMgr_->GetMainFrame(0)->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  std::string text = "2330";
  COPYDATASTRUCT data{};
  data.cbData = static_cast<DWORD>(text.size());
  data.lpData = text.data();
  EXPECT_EQ(frameMgr_->SendMessage(WM_COPYDATA, 0, reinterpret_cast<LPARAM>(&data)), 0);
  EXPECT_EQ(box->GetEditText(), "2330");
  // The frame goes to the symbol from its queue; the frame manager stays as it was.
  PumpMessagesUntil([] { return false; }, 200);
  EXPECT_EQ(frameMgr_->GetMainFrameCount(), 1);
}

TEST_F(FrameMgrTrayMenuTest, TheMainFramesTextAndTheHtmlServicesWithoutTheirWindows) {
  EXPECT_EQ(frameMgr_->GetMainFrameText(kMainFrameTextTitle), frameMgr_->GetMainFrame(0)->GetWindowText());
  EXPECT_FALSE(frameMgr_->GetMainFrameText(kMainFrameTextTitle).empty());
  EXPECT_EQ(frameMgr_->GetMainFrameText(5), "");
  // Before a page map was asked for, a question answers its address at once.
  std::string answered;
  frameMgr_->AskPageMap("getPageUrl", {"NEWS", "", ""}, "http://h/news.aspx?a=news", [&](const std::string& text) {
    answered = text;
  });
  EXPECT_EQ(answered, "http://h/news.aspx?a=news");
  // The HTML data store is the user's data folder's file: a text written is read back, an empty one is not kept.
  std::string out = "kept";
  EXPECT_FALSE(frameMgr_->ReadHtmlData("k", out));
  EXPECT_EQ(out, "kept");
  EXPECT_TRUE(frameMgr_->WriteHtmlData("k", "v"));
  EXPECT_FALSE(frameMgr_->WriteHtmlData("k", ""));
  EXPECT_TRUE(frameMgr_->ReadHtmlData("k", out));
  EXPECT_EQ(out, "v");
  EXPECT_TRUE(frameMgr_->ReadHtmlData("other", out)) << "the file exists now";
  EXPECT_EQ(out, "");
  EXPECT_TRUE(std::filesystem::exists(CConfig::GetUserDataPath() + "/" + CHtmlDataStore::FileName(theApp.GetLangText())));
}

TEST_F(FrameMgrTrayMenuTest, BookmarkGroupsOfFramesAreTheGroupsTheirBarsShow) {
  ASSERT_TRUE(frameMgr_->CreateMainFrames(1, nullptr));
  // The second frame's bar shows the third group; a group past the list shows the first.
  const int shown[2] = {9, 2};
  const int kept[2] = {0, 2};
  for (int n = 0; n < 2; ++n) ASSERT_TRUE(frameMgr_->GetMainFrame(n)->BuildBookmarkBar(shown[n], TRUE));
  frameMgr_->SaveBookmarkGroups();
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  ASSERT_NE(store, nullptr);
  for (int n = 0; n < 2; ++n) {
    const std::string key = frameMgr_->GetMainFrame(n)->GetSettingsKey() + "\\" + kBookmarkBarSection;
    std::optional<RegValue> value = store->GetValue(key, kBookmarkLastGroupValue);
    ASSERT_TRUE(value.has_value()) << key;
    ASSERT_TRUE(value->AsDword().has_value());
    EXPECT_EQ(static_cast<int>(*value->AsDword()), kept[n]) << "frame " << n;
  }
}

// The exit with other programs still on the login service: the frame manager waits for them, shows no menu
// meanwhile, and closes once they are gone; a wait given up ends the exit request.
class FrameMgrExitWaitTest : public FrameMgrTrayMenuTest {
 protected:
  void SetUp() override {
    FrameMgrTrayMenuTest::SetUp();
    answer_ = IDYES;
    ASSERT_TRUE(KVSInit(nullptr, "test", "test"));
    ASSERT_TRUE(KVSPInit(nullptr, 0, "test"));
    for (int i = 0; i < 2; ++i) ASSERT_TRUE(KVSRegister("TEST", KVSGetNewID("")));
    ASSERT_EQ(KVSApCount(""), 2);
  }
  void TearDown() override {
    KvcMgr().GetMgrKvs()->SetExitWaitFlag(0);
    PumpMessagesUntil([] { return !KvcMgr().GetMgrKvs()->IsExitWaiterRunning(); }, 3000);
    KVSPFini();
    KVSFini();
    FrameMgrTrayMenuTest::TearDown();
  }
  // Closes every frame and waits until the last is gone.
  void CloseFrames() {
    HWND frame = frameMgr_->GetMainFrame(0)->GetSafeHwnd();
    frameMgr_->CloseAllMainFrames();
    ASSERT_TRUE(PumpMessagesUntil([&] { return !::IsWindow(frame); }, 5000));
  }
};

TEST_F(FrameMgrExitWaitTest, TheProgramClosesOnceTheOtherProgramsAreGone) {
  HWND manager = frameMgr_->GetSafeHwnd();
  CloseFrames();
  // Another program still uses the login service: the frame manager stays and waits.
  EXPECT_TRUE(::IsWindow(manager));
  EXPECT_EQ(KvcMgr().GetMgrKvs()->GetExitWaitFlag(), 1);
  int before = frameMgr_->GetPopupListRequests();
  EXPECT_EQ(Click(WM_RBUTTONUP, 300), 1);
  EXPECT_EQ(frameMgr_->GetPopupListRequests(), before);
  // The other program goes: the frame manager closes.
  KVSPFini();
  EXPECT_TRUE(PumpMessagesUntil([&] { return !::IsWindow(manager); }, 5000));
}

TEST_F(FrameMgrExitWaitTest, AWaitGivenUpLeavesTheProgramRunning) {
  HWND manager = frameMgr_->GetSafeHwnd();
  CloseFrames();
  ASSERT_EQ(KvcMgr().GetMgrKvs()->GetExitWaitFlag(), 1);
  // Another program of the login service takes the exit over.
  KvcMgr().GetMgrKvs()->SetExitWaitFlag(0);
  EXPECT_TRUE(PumpMessagesUntil([] { return !KvcMgr().GetMgrKvs()->IsExitWaiterRunning(); }, 3000));
  PumpMessagesUntil([] { return false; }, 200);
  EXPECT_TRUE(::IsWindow(manager));
  EXPECT_FALSE(frameMgr_->IsExitRequested());
  // The tray works again.
  Click(WM_RBUTTONUP, 3000);
  EXPECT_EQ(tracked_, 1);
}

// ---- the exit waiter ----

// A window that only records the messages it gets.
class Receiver : public CWnd {
 public:
  std::vector<UINT> got;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_CLOSE || message == kEnd) {
      got.push_back(message);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }

 public:
  static constexpr UINT kEnd = WM_USER + 777;
};

class ExitWaiterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KVSTestReset();
    ASSERT_TRUE(KVSInit(nullptr, "test", "test"));
    ASSERT_TRUE(KVSPInit(nullptr, 0, "test"));
    ASSERT_TRUE(receiver_.CreateHidden("ExitWaiterReceiver"));
  }
  void TearDown() override {
    receiver_.DestroyWindow();
    KVSPFini();
    KVSFini();
    KVSTestReset();
  }
  // Registers this many applications with the login service.
  void Register(int count) {
    for (int i = 0; i < count; ++i) ASSERT_TRUE(KVSRegister("TEST", KVSGetNewID("")));
    ASSERT_EQ(KVSApCount(""), count);
  }
  bool Ended(DWORD ms) {
    return PumpMessagesUntil(
        [&] { return !receiver_.got.empty() && receiver_.got.back() == Receiver::kEnd; }, ms) != FALSE;
  }

  Receiver receiver_;
};

TEST_F(ExitWaiterTest, ClosesOnceTheOtherApplicationsAreGone) {
  Register(2);
  CMgrKvs mgr;
  ASSERT_TRUE(mgr.StartExitWait(receiver_.GetSafeHwnd(), Receiver::kEnd));
  EXPECT_EQ(mgr.GetExitWaitFlag(), 1);
  // One waiter at a time.
  EXPECT_FALSE(mgr.StartExitWait(receiver_.GetSafeHwnd(), Receiver::kEnd));
  // The service was told who waits.
  bool told = false;
  for (const KVSCallRecord& call : KVSTestGetCalls())
    told = told || (call.code == 0 && call.text.find(' ') != std::string::npos);
  EXPECT_TRUE(told);
  // Still two users after a round: no close yet.
  PumpMessagesUntil([] { return false; }, 1200);
  EXPECT_TRUE(receiver_.got.empty());
  // The other application goes: the waiter closes the program, then says it ended.
  KVSPFini();
  ASSERT_TRUE(Ended(5000));
  EXPECT_EQ(receiver_.got, (std::vector<UINT>{WM_CLOSE, Receiver::kEnd}));
  EXPECT_EQ(mgr.GetExitWaitFlag(), 0);
  EXPECT_FALSE(mgr.IsExitWaiterRunning());
}

TEST_F(ExitWaiterTest, GivesUpWithoutClosingWhenTheFlagIsCleared) {
  Register(2);
  CMgrKvs mgr;
  ASSERT_TRUE(mgr.StartExitWait(receiver_.GetSafeHwnd(), Receiver::kEnd));
  mgr.SetExitWaitFlag(0);
  ASSERT_TRUE(Ended(3000));
  EXPECT_EQ(receiver_.got, (std::vector<UINT>{Receiver::kEnd}));
  // Ended: a new waiter may start.
  EXPECT_TRUE(mgr.StartExitWait(receiver_.GetSafeHwnd(), Receiver::kEnd));
  mgr.SetExitWaitFlag(0);
  EXPECT_TRUE(Ended(3000));
}

TEST_F(ExitWaiterTest, TheLastUserClosesAtOnce) {
  Register(1);
  CMgrKvs mgr;
  auto start = std::chrono::steady_clock::now();
  ASSERT_TRUE(mgr.StartExitWait(receiver_.GetSafeHwnd(), Receiver::kEnd));
  ASSERT_TRUE(Ended(3000));
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(CMgrKvs::kExitWaitRoundMs));
  EXPECT_EQ(receiver_.got, (std::vector<UINT>{WM_CLOSE, Receiver::kEnd}));
}

}  // namespace
