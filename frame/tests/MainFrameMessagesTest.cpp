// The main frame's commands and messages on a real frame window (offscreen): menu links and their symbol,
// the symbol context menu, favourites, workspace keys, the status bar and its indicators, the login and
// trade notifications, the frame's own user messages and the run-time menus of the menu bar.
#include <gtest/gtest.h>

#include <fstream>

#include <optional>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <map>
#include <vector>

#include "config/BaseXMLInfo.h"
#include "config/SysParam.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "controls/NUXSymbolComboBox.h"
#include "ext/base/RegConfig.h"
#include "ext/login/KvsRecords.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/StockAttr.h"
#include "platform/ui/ChildFrame.h"
#include "frame/FrameMgrCommandIds.h"
#include "frame/FrameConstants.h"
#include "frame/FrameLayoutRules.h"
#include "frame/KVMap.h"
#include "frame/KVToolBar.h"
#include "frame/ListSelector.h"
#include "frame/MainFrame.h"
#include "frame/TradeMenuButton.h"
#include "platform/ui/Wait.h"
#include "frame/MainFrameIds.h"
#include "config/Config.h"
#include "frame/MainFrameServices.h"
#include "frame/Monitor.h"
#include "frame/RuntimeMenus.h"
#include "frame/CommonPageList.h"
#include "pages/document/kvDoc.h"
#include "util/PageURL.h"
#include "frame/ZRPaneManager.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/Menu.h"
#include "frame/tests/LinkTestSupport.h"
#include "platform/core/Registry.h"
#include "platform/core/RegistryStore.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/ScopedGlobal.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// The frame gets this settings key in Open, and two tests write the contents of the custom bars
// below it ("\\CustomBar0", "\\CustomBar1") before they open a frame. Both sides must use the same
// key, or the frame would come up without the buttons those tests ask for.
constexpr const char* kMessagesFrameKey = "Software\\Veska\\Terminal\\TEST\\1";
// A URL item of the test configuration that takes the symbol.
constexpr int kUrlItemQuote = 9;

// A hidden receiver standing for the stock manager's and the frame manager's windows: it records what it is
// sent.
class CRecorderWnd : public CWnd {
 public:
  struct Received {
    UINT message;
    WPARAM wParam;
    std::string text;
  };
  // In order of arrival; tests check entries by index, so a message relayed twice or out of turn
  // shows up as a wrong entry or a wrong count.
  std::vector<Received> received;

 protected:
  // Two messages are recorded and answered with 0 without reaching the base class; everything else
  // takes the normal route, so the window can still be created and destroyed. A WM_HQ_DATA_NOTIFY
  // must carry a null-terminated text in lParam, while a command is recorded with an empty text.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_HQ_DATA_NOTIFY) {
      // The std::string copies the characters now, because the pointer belongs to the sender and
      // need not outlive the call.
      received.push_back({message, wParam, reinterpret_cast<const char*>(lParam)});
      return 0;
    }
    if (message == WM_COMMAND) {
      received.push_back({message, wParam, std::string()});
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

std::string ExpandLinkAsDefault(const std::string& text, const char* symbol) {
  return ExpandLinkLike(text, symbol, "DEF");
}

// A login-service notification record of type 3: kind and text at their offsets.
std::vector<BYTE> KvsRecord(int kind, const std::string& text) {
  // The zero fill ends the text, since memcpy copies the characters without a terminator. The text
  // must be shorter than the room between kKvsRecordTextOffset and the end of the record.
  std::vector<BYTE> record(kKvsRecordSize, 0);
  std::memcpy(record.data() + kKvsRecordKindOffset, &kind, sizeof(kind));
  std::memcpy(record.data() + kKvsRecordTextOffset, text.data(), text.size());
  return record;
}

// Replaces the surroundings of the frame with lambdas that read and write the members below. A
// test steers the frame by assigning a member (loginState_, msgConnections_, quotes_) and checks
// what it did in the recording members. What the frame reads while it is built must be set before
// Open; later changes count from the next time the frame asks.
class MainFrameMessagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before anything that reads or writes settings, so that the values a test stores land
    // in its temporary folder and are gone for the next test.
    SetRegistryFolder(dir_.string());
    // The lambda reads monitors_ when it is called, not now. A test that changes the monitors
    // therefore assigns monitors_ and calls CMonitor::Init again before it opens the next frame.
    CMonitor::SetSource([this] { return monitors_; });
    ASSERT_TRUE(CMonitor::Init());
    // Some tests change the global parameters (custom pages, the keyboard type). The holder is
    // filled here and reset in TearDown, so such a change does not carry over into the next test.
    sysParam_.emplace(*g_pSysParam);

    quotes_ = std::make_unique<CBaseXMLInfo>();
    quotes_->SetText("Quotes");
    // As the first item of the only configured menu it gets the command kMainMenuFirstId + 1,
    // which the module item test sends directly. Items that tests add come after it and leave that
    // id alone.
    quotes_->AddChild(CBaseXMLInfo::CreateItem("Taiwan", "page://tw.kvp", "Taiwan quotes"));
    symbolMenu_ = std::make_unique<CBaseXMLInfo>();
    symbolMenu_->SetText("Symbol");
    symbolMenu_->AddChild(CBaseXMLInfo::CreateItem("Chart", "page://chart.kvp?[VESKA.SYMBOL]", ""));
    maps_[kAppMenuMap] = MakeMap(kAppMenuMap, {{"Web", "http://web.example/app"}});
    maps_[1500] = MakeMap(1500, {{"Modes", "module://1501"}});
    maps_[1501] = MakeMap(1501, {{"Wide", "module://x?8"}, {"Narrow", "module://x?9"}});

    // Both receivers need real windows before the frame runs, because the services below hand out
    // their handles as the targets for relayed commands and symbol notices.
    ASSERT_TRUE(stockMgr_.CreateHidden("TestStockMgr"));
    ASSERT_TRUE(frameMgr_.CreateHidden("TestFrameMgr"));

    MainFrameServices services;
    // Looks first at the test's own texts, then at the clock format, and last makes "<id>" from
    // the number. An expected "<43782>" thus means that string 43782 was asked for. An empty text
    // in strings_ counts as found and is returned empty, without falling back to "<id>".
    services.menus.loadString = [this](UINT id) {
      const auto own = strings_.find(id);
      if (own != strings_.end()) return own->second;
      if (id == IDS_TIP_CLOCK) return std::string("Server %s (%s)");
      return StrFormat("<%u>", id);
    };
    services.login.isServiceConnected = [] { return true; };
    services.login.loginState = [this] { return loginState_; };
    services.login.appInitDone = [] { return true; };
    services.manager.frameCount = [] { return 2; };
    // Counts how often the menus are built, which is how tests notice a rebuild. The returned
    // pointers stay owned by quotes_, so that definition has to live as long as a frame may use
    // it.
    services.menus.mainMenus = [this] {
      ++mainMenuCalls_;
      return std::vector<const CBaseXMLInfo*>{quotes_.get()};
    };
    // Knows just the two bare codes and compares them exactly. "  2330 " is found only if the
    // frame trims the text before asking. For any other text it returns false and leaves id as it
    // was.
    services.symbols.lookUpSymbol = [](const std::string& text, std::string& id) {
      if (text == "2330") id = "2330.TW";
      else if (text == "0700") id = "0700.HK";
      else return false;
      return true;
    };
    // Accepts the job but drops it without running it, so no symbol source does background work
    // during a test.
    services.symbols.symbolSources.submit = [](std::function<void()>) { return TRUE; };
    services.symbols.symbolSources.recentSymbols = [] { return std::vector<std::string>(); };
    services.manager.frameManagerWindow = [this] { return frameMgr_.GetSafeHwnd(); };
    services.manager.setDisplayMode = [this](int mode) { displayModes_.push_back(mode); };
    services.manager.createFrameAt = [this](int mode, CMainFrame* at) { createdAt_.emplace_back(mode, at); };
    services.manager.showPopupMessage = [this](int kind, const std::string& text) { popups_.emplace_back(kind, text); };
    services.manager.anyFrameDisabled = [this] { return anyDisabled_; };
    // The market that menu links are measured against: 2330.TW belongs to it, while 0700.HK lies
    // outside and makes the frame fall back to the default symbol or remove the symbol.
    services.login.htmlKey = [] { return std::string("TW"); };
    services.login.userValue = [](const std::string&) { return std::string(); };
    services.addresses.expandUrlMacros = ExpandLinkAsDefault;
    // Copies the map out, and returns false with out untouched when the number is not in maps_.
    // Since maps_ is searched at each call, a test can add a map of its own, as the module item
    // test does with kModuleItemMap.
    services.menus.moduleMap = [this](int id, CKVMap& out) {
      auto it = maps_.find(id);
      if (it == maps_.end()) return false;
      out = it->second;
      return true;
    };
    // The two items differ in how they take the symbol: the company page has a "%s", the quote
    // page a symbol macro. Any other number gives an empty address, which the frame must treat as
    // nothing to open.
    services.addresses.urlItem = [](int n) {
      if (n == kUrlItemCompanyPage) return std::string("http://co.example/?id=%s");
      if (n == kUrlItemQuote) return std::string("page://quote.kvp?[VESKA.SYMBOL]");
      return std::string();
    };
    // Type 1 is the one type with a menu definition; the null for other types is what makes the
    // frame return no symbol menu.
    services.menus.symbolMenuDefinition = [this](int type, int, const std::string&) {
      return type == 1 ? symbolMenu_.get() : nullptr;
    };
    // Only 2330.TW has a known type. For other ids the outputs stay unset and the false return
    // must stop the caller from using them.
    services.symbols.symbolType = [](const std::string& id, int* type, int* subType) {
      if (id != "2330.TW") return false;
      *type = 1;
      *subType = 0;
      return true;
    };
    // Filled for one symbol and one field, so the symbol menu shows the first company page and
    // leaves out the second, whose attribute comes back empty.
    services.symbols.symbolExtAttr = [](const std::string& id, int field) {
      return id == "2330.TW" && field == kExtAttrCompanyPage ? std::string("2330.TW") : std::string();
    };
    services.menus.appMenuText = [this] { return appMenuText_; };
    services.login.orderReturnAccountType = [this] { return orderReturn_; };
    services.menus.reloadConfigMenus = [this] { ++reloads_; };
    services.addresses.openExternalLink = [this](const std::string& link) {
      external_.push_back(link);
      return true;
    };
    services.login.stockManagerWindow = [this] { return stockMgr_.GetSafeHwnd(); };
    services.login.isRelogin = [this] { return !pendingRelogin_.empty(); };
    // Hands the list over and empties it in one step. After that isRelogin answers false, which is
    // why a second login notice sends no symbols again.
    services.login.takePendingReloginSymbols = [this] { return std::exchange(pendingRelogin_, std::string()); };
    services.login.serverTime = [this] { return serverTime_; };
    // The name of the frame's own trade service. Login notices that name "VELT" or no service
    // concern this frame; "2 OTHER" belongs to another service.
    services.trade.tradePaneTitle = [](const CMainFrame*) { return std::string("VELT"); };
    services.trade.tradeLoginChanged = [this](CMainFrame*, int state, const std::string& text) {
      tradeStates_.push_back(state);
      tradeTexts_.push_back(text);
    };
    services.trade.tradeEdition = [] { return true; };
    services.trade.tradeWebEntryLink = [this](std::string& link) {
      ++webEntryAsks_;
      link = "http://broker.example/web";
      return true;
    };
    // Returns a copy of the list as it is at the moment of the call, so a test can bring channels
    // up or remove them between two notifications to the same frame.
    services.trade.tradeMsgConnections = [this] { return msgConnections_; };
    services.trade.tradeLibraryState = [] { return 2; };
    services.trade.recordTradeConnState = [this](int state, const std::string& text) {
      recorded_.emplace_back(state, text);
    };
    services.manager.refreshData = [this](CMainFrame* frame) { refreshedFor_.push_back(frame); };
    services.menus.commandByName = [](const std::string& name, UINT* command) {
      const std::map<std::string, UINT> names = {{"sz_Schedule", 1933}, {"sz_Refresh", ID_CMD_REFRESH},
                                                 {"sz_StatusBar", kStatusBarId},
                                                 {"sz_Map_RecentFile", kCmdRecentFileFirst},
                                                 {"sz_Map_FavoriteAdd", kCmdAddFavorite},
                                                 {"sz_Map_SysColor1", kCmdColorSchemeFirst}};
      auto found = names.find(name);
      if (found == names.end()) return false;
      *command = found->second;
      return true;
    };
    // The road of a link ends at the frame's page template: the tests read what reached it per workspace.
    services.pages.pageOpening = [this](int workspace, const std::string& link) { opened_[workspace] = link; };
    // The lambdas capture the fixture, so they must be taken out again before it dies. A test that
    // needs one more service copies the set with GetMainFrameServices, changes the copy and sets
    // it before Open.
    SetMainFrameServices(std::move(services));
    SetModalResponderRequired(true);
    // The tests' links name no real page: each open that fails tells the user so, as the frame does. Any other
    // modal run fails the test.
    SetModalResponder([this](const ModalRequest& request) {
      // "<35042>" is how loadString above renders string 35042. The check is an EXPECT because an
      // ASSERT needs a function returning void, and this lambda has to return the button pressed.
      EXPECT_NE(request.text.find("<35042>"), std::string::npos) << request.text;
      ++openFailures_;
      return static_cast<int>(IDOK);
    });
  }

  // Empties the process-wide hooks whose lambdas point into this fixture, because the hooks
  // outlive it. Each test destroys its frame at the end of its body, so by now no frame should be
  // asking the services, and the receiver windows can go after them.
  void TearDown() override {
    SetModalResponder({});
    SetModalResponderRequired(false);
    SetMainFrameServices({});
    sysParam_.reset();
    stockMgr_.DestroyWindow();
    frameMgr_.DestroyWindow();
    CMonitor::SetSource({});
    SetRegistryFolder("");
  }

  // Makes frame 1 with the test's settings key and restores it, as most tests need it. Returns
  // null when the window can't be made, so callers assert on the result. A frame that was returned
  // is ended with DestroyWindow and not deleted by the test.
  CMainFrame* Open() {
    auto* frame = new CMainFrame();
    frame->SetFrameNumber(1);
    frame->SetSettingsKey(kMessagesFrameKey);
    frame->SetTitle("VESKA");
    frame->SetDestroyedHandler([this](CMainFrame*) { ++destroyed_; });
    // Without a window there is nothing to destroy, so the object is deleted directly here; this
    // is the one place in these tests that deletes a frame.
    if (!frame->LoadFrame(IDR_MAINFRAME, WS_OVERLAPPEDWINDOW | FWS_ADDTOTITLE)) {
      delete frame;
      return nullptr;
    }
    frame->RestoreFrame(0, nullptr);
    // What the frame opened while it was made (its start page) is not what a test asks about.
    opened_.clear();
    return frame;
  }

  // The last address the frame opened in the workspace.
  std::string Opened(CMainFrame*, int key = 0) const {
    // The frame argument plays no part; the record is kept per workspace only. Empty means nothing
    // was opened there since Open cleared the record. An address stays until the next one replaces
    // it, so "nothing opened" is later checked by expecting the previous address again.
    auto it = opened_.find(key);
    return it != opened_.end() ? it->second : std::string();
  }
  // Tests name a pane by its command id, and the position is looked up at each call, so they don't
  // depend on the order of the panes.
  static std::string Pane(CMainFrame* frame, UINT pane) {
    CStatusBar* bar = frame->GetStatusBar();
    return bar->GetPaneText(bar->CommandToIndex(pane));
  }
  static LRESULT SendKvs(CMainFrame* frame, int kind, const std::string& text) {
    // The record is a local buffer and the message carries its address. This works because
    // SendMessage returns after the frame has handled the message; a posted message would arrive
    // when the buffer is gone.
    std::vector<BYTE> record = KvsRecord(kind, text);
    return frame->SendMessage(WM_KVS_NOTIFY, kKvsTypeCommand, reinterpret_cast<LPARAM>(record.data()));
  }

  // Must stay declared before dir_: members are initialised in order of declaration, and dir_
  // takes its path from this one.
  TempFolder temp_{"mainframe-msg"};  // removed with what the test left in it
  const fs::path dir_ = temp_.Path();
  // The last link that reached the page template, by workspace number; a later link in the same
  // workspace overwrites it.
  std::map<int, std::string> opened_;
  // One monitor of 1280 by 1000 unless a test says otherwise. With one monitor the frame sets no
  // maximum tracking size.
  std::vector<CRect> monitors_{CRect(0, 0, 1280, 1000)};
  std::optional<ScopedGlobal<CSysParam>> sysParam_;  // the system parameters as the test found them
  std::unique_ptr<CBaseXMLInfo> quotes_;
  std::unique_ptr<CBaseXMLInfo> symbolMenu_;
  std::map<int, CKVMap> maps_;
  CRecorderWnd stockMgr_;
  CRecorderWnd frameMgr_;
  // The tests start logged in (2); 0 stands for logged out. This is the answer of the login
  // service, separate from the state that a login notice carries in its text.
  int loginState_ = 2;
  int orderReturn_ = 0;
  std::string appMenuText_;
  bool anyDisabled_ = false;
  // Opening a frame already raises this count, so tests compare it with a value taken after Open
  // rather than with a fixed number.
  int mainMenuCalls_ = 0;
  int openFailures_ = 0;
  int reloads_ = 0;
  int webEntryAsks_ = 0;
  int destroyed_ = 0;
  // Seconds since the epoch, as mktime returns them. The clock's tip asks for it each time, so
  // adding 60 moves the next tip on by one minute.
  long long serverTime_ = 0;
  // Texts a test gives to string ids before the default "<id>".
  std::map<UINT, std::string> strings_;
  // Symbols separated by commas, waiting to be sent to the stock manager at the next login. Not
  // empty means a relogin is under way.
  std::string pendingRelogin_;
  std::vector<int> displayModes_;
  std::vector<std::pair<int, CMainFrame*>> createdAt_;
  std::vector<CMainFrame*> refreshedFor_;
  std::vector<std::pair<int, std::string>> popups_;
  std::vector<std::string> external_;
  std::vector<int> tradeStates_;
  std::vector<std::string> tradeTexts_;
  std::vector<std::pair<int, std::string>> recorded_;
  std::vector<TradeMsgConnection> msgConnections_;
};

// One row: the registry whose rule applies, the link put into it, what is typed in the symbol box,
// and the address that must reach the page.
struct MenuLinkCase {
  const char* name;
  CMainFrame::Registry registry;
  const char* link;
  const char* box;
  const char* expected;
};

// A configured item of the recent-file command is the place of the frame's recent pages: the menu that holds it
// lists them as it opens ("&n" and the file title), and an item opens its copy.
TEST_F(MainFrameMessagesTest, TheRecentPagesItemListsTheRecentPagesWhereItStands) {
  quotes_->AddChild(CBaseXMLInfo::CreateItem("Recent pages", "command://sz_Map_RecentFile", ""));
  quotes_->AddChild(CBaseXMLInfo::CreateItem("After", "page://after.kvp", ""));
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  // Finds the pop-up by its caption, since the bar holds other menus too, and reads it afresh at
  // every call. An empty result means the pop-up is missing, which fails the comparison.
  const auto quotesItems = [frame] {
    std::vector<std::string> items;
    CMenu* bar = frame->GetMenuBarMenu();
    for (int i = 0; i < bar->GetMenuItemCount(); ++i) {
      if (bar->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION) != "Quotes") continue;
      CMenu* popup = bar->GetSubMenu(i);
      for (int j = 0; popup != nullptr && j < popup->GetMenuItemCount(); ++j)
        items.push_back(popup->GetMenuString(static_cast<UINT>(j), MF_BYPOSITION));
    }
    return items;
  };
  // No recent page yet: the item keeps its caption, greyed.
  EXPECT_FALSE(frame->GetMenuBar()->Choose(kCmdRecentFileFirst));
  EXPECT_EQ(quotesItems(), (std::vector<std::string>{"Taiwan", "Recent pages", "After"}));
  CRecentFileMgr& recent = frame->GetRecentFiles();
  const std::string second = (dir_ / "Second.kvp").string();
  // Each call puts its file at the head, so after both calls First is number 1 and Second number
  // 2. The command kCmdRecentFileFirst + 1 below therefore opens Second.
  recent.PutFirst(second);
  recent.PutFirst((dir_ / "First.kvp").string());
  ASSERT_TRUE(frame->GetMenuBar()->Choose(kCmdRecentFileFirst + 1));
  EXPECT_EQ(quotesItems(), (std::vector<std::string>{"Taiwan", "&1 First", "&2 Second", "After"}));
  EXPECT_NE(Opened(frame).find(second), std::string::npos) << Opened(frame);
  frame->DestroyWindow();
}

// The pop-up of the favourites commands lists the user's favourite folder below them when it opens: folders as
// pop-ups (an empty one left out), then the favourites, each opening its file; once, until the favourites change.
TEST_F(MainFrameMessagesTest, TheFavouritesPopupListsTheFavouriteFolderBelowItsCommands) {
  // The favourite and page paths are derived from the data folder, so it must be set before
  // CConfig is asked for them. It is reset at the end of the test.
  SetDataFolder(dir_.string());
  const std::string folder = CConfig::GetFavoritePath();
  fs::create_directories(folder + "/Shares");
  fs::create_directories(folder + "/Empty");
  // Each name checks one rule: the "&" must be doubled in the menu so that it isn't taken for a
  // shortcut mark, Home stands beside the sub-folder, and the text file must not be listed.
  for (const char* name : {"/Shares/TW&HK.kvl", "/Home.kvl", "/notes.txt"}) std::ofstream(folder + name) << "x";
  auto favourites = std::make_unique<CBaseXMLInfo>();
  favourites->SetText("Favourites");
  favourites->AddChild(CBaseXMLInfo::CreateItem("Add", "command://sz_Map_FavoriteAdd", ""));
  quotes_->AddChild(std::move(favourites));
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  // Accepts a null menu and then returns null. The nested call below can thus look for
  // "Favourites" inside "Quotes" without a check in between, and one assertion covers a failure of
  // either search.
  auto popupOf = [](CMenu* menu, const std::string& caption) -> CMenu* {
    for (int i = 0; menu != nullptr && i < menu->GetMenuItemCount(); ++i)
      if (menu->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION) == caption) return menu->GetSubMenu(i);
    return nullptr;
  };
  auto texts = [](CMenu* menu) {
    std::vector<std::string> out;
    for (int i = 0; menu != nullptr && i < menu->GetMenuItemCount(); ++i)
      out.push_back(menu->GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
    return out;
  };
  // Choose opens the bar's pop-ups first, as a user does before choosing.
  const UINT home = kFavoriteFirstId + 2;  // the folder's favourite comes after the sub-folder's
  ASSERT_TRUE(frame->GetMenuBar()->Choose(home));
  CMenu* popup = popupOf(popupOf(frame->GetMenuBarMenu(), "Quotes"), "Favourites");
  ASSERT_NE(popup, nullptr);
  // The empty text is the separator between the commands and the favourites. "Empty" is absent
  // because it holds no favourite, and notes.txt because it isn't one.
  EXPECT_EQ(texts(popup), (std::vector<std::string>{"Add", "", "Shares", "Home"}));
  EXPECT_EQ(texts(popupOf(popup, "Shares")), std::vector<std::string>{"TW&&HK"});
  EXPECT_NE(Opened(frame).find("Home.kvl"), std::string::npos) << Opened(frame);
  // Opened again, the pop-up keeps what it holds; after the favourites change it shows them anew.
  ASSERT_TRUE(frame->GetMenuBar()->Choose(home));
  EXPECT_EQ(texts(popup).size(), 4u);
  // Writing the file alone does not refresh the pop-up, which is filled once and kept. It takes
  // the add command to make the frame read the folder again, even when the user cancels it.
  std::ofstream(folder + "/Later.kvl") << "x";
  // Adding a favourite asks first (the start page is not saved); the user cancels, the list may have changed.
  std::vector<std::string> asked;
  // Replaces the fixture's responder, which would fail the test on a question with another text
  // and would answer OK instead of Cancel.
  SetModalResponder([&asked](const ModalRequest& request) {
    asked.push_back(request.text);
    return static_cast<int>(IDCANCEL);
  });
  frame->SendMessage(WM_COMMAND, kCmdAddFavorite, 0);
  EXPECT_EQ(asked.size(), 1u);
  ASSERT_TRUE(frame->GetMenuBar()->Choose(home));
  EXPECT_EQ(texts(popup), (std::vector<std::string>{"Add", "", "Shares", "Home", "Later"}));
  frame->DestroyWindow();
  SetDataFolder("");
}

// The trade menu button stands at the menu bar's right end, also after the menus are built again; a click asks
// the frame for the trade bridge's web entry (command 9980), which opens.
TEST_F(MainFrameMessagesTest, TheTradeMenuButtonAtTheBarsRightEndAsksForTheTradeWebEntry) {
  strings_[kTradeMenuButtonText] = "Trade";
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CTradeMenuButton* button = frame->GetTradeMenuButton();
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(frame->GetMenuBar()->GetRightControl(), button);
  EXPECT_EQ(button->GetToolTipText(), "Trade");
  // The rebuild replaces the configured menus but must keep the same button object, or the bar
  // would be left with a pointer to a control that is gone.
  ASSERT_TRUE(frame->RebuildConfigMenus());
  EXPECT_EQ(frame->GetTradeMenuButton(), button) << "made once per frame";
  EXPECT_EQ(frame->GetMenuBar()->GetRightControl(), button);
  ASSERT_TRUE(button->ClickAsUser());
  EXPECT_EQ(webEntryAsks_, 0) << "posted, not sent";
  // The click only posts its command, so the message loop has to run before the service is asked.
  // The wait ends at the first request or after two seconds.
  ASSERT_TRUE(PumpMessagesUntil([this] { return webEntryAsks_ > 0; }, 2000));
  EXPECT_EQ(webEntryAsks_, 1);
  frame->DestroyWindow();
}

// The split buttons a user puts on a custom bar open what the frame has as they open: the active page's back
// history newest first (the 49 newest of 60, "&" doubled) and forward history, the common pages whose files
// still stand (renumbered from (&1); a page whose file went is cleared from the list), the favourites below
// their commands, a configured menu and the colour schemes' pop-up of the menu bar.
TEST_F(MainFrameMessagesTest, TheBarsSplitButtonsOpenTheHistoryTheCommonPagesAndTheMenus) {
  SetDataFolder(dir_.string());
  // Three page files and one text file; the common pages set further down refer to them by
  // relative path, by absolute path and with different letter case.
  const std::string pages = CConfig::GetPagePath();
  fs::create_directories(pages + "/Sub");
  for (const char* name : {"/a.kvp", "/Sub/b.kvp", "/Sub/c.kvp", "/notes.txt"}) std::ofstream(pages + name) << "x";
  auto schemes = std::make_unique<CBaseXMLInfo>();
  schemes->SetText("Colours");
  schemes->AddChild(CBaseXMLInfo::CreateItem("Scheme one", "command://sz_Map_SysColor1", ""));
  quotes_->AddChild(std::move(schemes));
  auto favourites = std::make_unique<CBaseXMLInfo>();
  favourites->SetText("Favourites");
  favourites->AddChild(CBaseXMLInfo::CreateItem("Add", "command://sz_Map_FavoriteAdd", ""));
  quotes_->AddChild(std::move(favourites));
  fs::create_directories(CConfig::GetFavoritePath());
  std::ofstream(CConfig::GetFavoritePath() + "/Home.kvl") << "x";
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  ASSERT_NE(store, nullptr);
  // The buttons of the custom bar. All but 6001 open a drop-down; 6001 is there to show that an
  // ordinary command does not get one.
  const std::vector<UINT> ids = {ID_NAV_BACK, ID_NAV_FORWARD, kCommonPagesButtonId, kMenuButtonFirstId,
                                 kColorSchemeButtonId, kFavouritesButtonId, 6001};
  // The bar's buttons are read from the settings when the frame is made, so they must be written
  // and saved before Open.
  store->SetValue(std::string(kMessagesFrameKey) + "\\CustomBar0", "Data", RegValue::Text(CommandIdsToString(ids)));
  ASSERT_TRUE(store->Save());
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  // CustomBar0 in the settings is the frame's tool bar 3, and CustomBar1 is tool bar 4.
  CKVToolBar* bar = frame->GetToolBar(3);
  ASSERT_NE(bar, nullptr);
  for (UINT id : ids) EXPECT_EQ(bar->HasButtonDropDown(id), id != 6001 ? TRUE : FALSE) << id;
  // Fills a new menu at every call, as the bar does when a drop-down opens. The result therefore
  // shows the current state and not what an earlier call saw.
  auto texts = [bar](UINT id) {
    CMenu menu;
    bar->FillDropDownMenu(id, menu);
    std::vector<std::string> out;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i)
      out.push_back(menu.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION));
    return out;
  };
  auto idsOf = [bar](UINT id) {
    CMenu menu;
    bar->FillDropDownMenu(id, menu);
    std::vector<UINT> out;
    for (int i = 0; i < menu.GetMenuItemCount(); ++i) out.push_back(menu.GetMenuItemID(i));
    return out;
  };

  // History: 60 entries after the one the frame opened on.
  CkvDoc* document = frame->GetActiveDocument();
  ASSERT_NE(document, nullptr);
  CNavMgr& history = document->GetNavMgr();
  history.Clear();
  // Adds the entries 0 to 60 and stands on 60, which leaves 60 to go back to. The menu holds the
  // 49 newest, from 59 down to 11, so its ids run from kCmdNavigateBackFirst to
  // kCmdNavigateBackFirst + 48.
  for (int i = 0; i < 61; ++i) {
    CPageURL address;
    // The empty module's addresses open in any frame, so going back and forward works.
    ASSERT_TRUE(address.Parse(CPageURL::Format(kSchemeModule, kEmptyModuleTarget, StrFormat("n=%d", i))));
    ASSERT_NE(history.AddRecord(address, i == 59 ? "R&D" : StrFormat("Page %d", i)), nullptr);
  }
  std::vector<std::string> back = texts(ID_NAV_BACK);
  ASSERT_EQ(back.size(), 49u);
  EXPECT_EQ(back.front(), "R&&D") << "the entry just left comes first";
  EXPECT_EQ(back[1], "Page 58");
  EXPECT_EQ(back.back(), "Page 11");
  std::vector<UINT> backIds = idsOf(ID_NAV_BACK);
  EXPECT_EQ(backIds.front(), kCmdNavigateBackFirst);
  EXPECT_EQ(backIds.back(), kCmdNavigateBackFirst + 48);
  EXPECT_TRUE(texts(ID_NAV_FORWARD).empty());
  // Three steps back: the forward list holds the three left, nearest first.
  for (int step = 0; step < 3; ++step) ASSERT_TRUE(history.Go(-1));
  // Three steps back from 60 lead to 57, so 58, 59 ("R&D") and 60 lie ahead, with the nearest
  // first.
  EXPECT_EQ(texts(ID_NAV_FORWARD), (std::vector<std::string>{"Page 58", "R&&D", "Page 60"}));
  EXPECT_EQ(idsOf(ID_NAV_FORWARD).front(), kCmdNavigateForwardFirst);
  // An entry chosen from the drop-down takes the page there.
  for (const auto& [button, steps] : {std::pair{ID_NAV_BACK, -1}, std::pair{ID_NAV_FORWARD, 1}}) {
    const int before = history.GetCurrentIndex();
    // Answers the opened menu with its first item, which is one step in the button's direction.
    // The previous responder is returned here and put back right after the choice, so later menus
    // don't get this answer.
    auto pick = CMenu::SetTrackResponder([](const CMenu& menu) { return menu.GetMenuItemID(0); });
    EXPECT_TRUE(bar->DropDownAsUser(button));
    CMenu::SetTrackResponder(pick);
    EXPECT_EQ(history.GetCurrentIndex(), before + steps) << button;
  }

  // Common pages: 3's file is gone and it leaves the list; 6 has no name; the rest renumber.
  CCommonPageList& common = frame->GetCommonPages();
  common.Clear();
  common.Set(1, "a.kvp", "A");
  common.Set(3, "gone.kvp", "Gone");
  // The file on disk is "b.kvp"; the entry must be kept although its letter case differs.
  common.Set(4, "Sub/B.KVP", "B");
  common.Set(6, "Sub/c.kvp", "");
  common.Set(9, pages + "/Sub/c.kvp", "C");
  EXPECT_EQ(texts(kCommonPagesButtonId), (std::vector<std::string>{"(&1)A", "(&2)B", "(&3)C"}));
  // The captions count on without gaps, but the command ids keep the slot of each page. "(&2)B"
  // thus still runs slot 4, and a command built from the caption's number would open the wrong
  // page.
  EXPECT_EQ(idsOf(kCommonPagesButtonId), (std::vector<UINT>{kCmdCommonPageFirst + 1, kCmdCommonPageFirst + 4,
                                                             kCmdCommonPageFirst + 9}));
  EXPECT_EQ(common.GetLink(3), "");
  EXPECT_EQ(common.GetName(3), "");
  EXPECT_EQ(common.GetLink(6), "Sub/c.kvp") << "its file stands";

  // The favourites: the commands of the favourites pop-up, then the favourites as they are at every opening,
  // also once the menu bar's pop-up lists them.
  EXPECT_EQ(texts(kFavouritesButtonId), (std::vector<std::string>{"Add", "", "Home"}));
  // With no sub-folder here Home is the first favourite and gets kFavoriteFirstId + 1. After
  // Later.kvl is written, filling the drop-down again registers it as kFavoriteFirstId + 2.
  ASSERT_TRUE(frame->GetMenuBar()->Choose(kFavoriteFirstId + 1));
  EXPECT_NE(Opened(frame).find("Home.kvl"), std::string::npos) << Opened(frame);
  std::ofstream(CConfig::GetFavoritePath() + "/Later.kvl") << "x";
  EXPECT_EQ(texts(kFavouritesButtonId), (std::vector<std::string>{"Add", "", "Home", "Later"}));
  ASSERT_TRUE(frame->GetMenuBar()->Choose(kFavoriteFirstId + 2)) << "the bar's list follows the new ids";
  EXPECT_NE(Opened(frame).find("Later.kvl"), std::string::npos) << Opened(frame);

  // The configured menu 0 and the colour schemes' pop-up; a choice runs the item as the menu does.
  EXPECT_EQ(texts(kMenuButtonFirstId), (std::vector<std::string>{"Taiwan", "Colours", "Favourites"}));
  EXPECT_EQ(texts(kColorSchemeButtonId), std::vector<std::string>{"Scheme one"});
  auto previous = CMenu::SetTrackResponder([](const CMenu& menu) { return menu.GetMenuItemID(0); });
  EXPECT_TRUE(bar->DropDownAsUser(kMenuButtonFirstId));
  CMenu::SetTrackResponder(previous);
  EXPECT_EQ(Opened(frame), "page://tw.kvp");
  // A picture of the bar with its split buttons for a person to look at (split-buttons.png); the bar layout
  // hides the custom bars until the user shows them.
  if (!bar->IsWindowVisible()) frame->SendMessage(WM_COMMAND, kToolBarToggles[4].command, 0);
  // Lets the message loop run so that showing the bar takes effect before its visibility is
  // checked and the picture is taken.
  SpinFor(20);
  EXPECT_TRUE(bar->IsWindowVisible());
  // Goes to the working directory and not to the temporary folder, which is removed with the test
  // and would take the picture along.
  const std::string png = (fs::current_path() / "split-buttons.png").string();
  ASSERT_TRUE(frame->WriteScreenshot(png));
  EXPECT_GT(fs::file_size(png), 0u);
  frame->DestroyWindow();
  SetDataFolder("");
}

// Without the button's text the frame shows no button.
TEST_F(MainFrameMessagesTest, WithoutItsTextTheFrameShowsNoTradeMenuButton) {
  // The empty text is stored on purpose: leaving the id out would make loadString answer "<id>",
  // and the frame would show a button.
  strings_[kTradeMenuButtonText] = "";
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetTradeMenuButton(), nullptr);
  EXPECT_EQ(frame->GetMenuBar()->GetRightControl(), nullptr);
  frame->DestroyWindow();
}

// A symbol in the box is resolved first and then compared with the HtmlKey. "0700" becomes
// 0700.HK, which lies outside "TW": an http link gets the default symbol, a page link loses the
// symbol. "2330" becomes 2330.TW and is used. For an empty box the registry decides: the main menu
// removes the symbol, the application menu takes the default.
TEST_F(MainFrameMessagesTest, MenuLinksTakeTheSymbolBoxByTheirRegistryRule) {
  const MenuLinkCase cases[] = {
      {"exchange outside HtmlKey, http: default symbol", CMainFrame::kRegMainMenu, "http://x/q?s=[VESKA.MENUSYMBOL]",
       "0700", "http://x/q?s=DEF"},
      {"exchange outside HtmlKey, page link: symbol removed", CMainFrame::kRegMainMenu,
       "page://q.kvp?[VESKA.MENUSYMBOL]", "0700", "page://q.kvp?"},
      {"symbol of the HtmlKey, trimmed and resolved", CMainFrame::kRegMainMenu, "http://x/q?s=[VESKA.MENUSYMBOL]",
       "  2330 ", "http://x/q?s=2330.TW"},
      {"empty box from the main menu: symbol removed", CMainFrame::kRegMainMenu,
       "http://[VESKA.HTMLSERVER]/q?s=[VESKA.MENUSYMBOL]", "", "http://web.example/q?s="},
      {"empty box from the application menu: default symbol", CMainFrame::kRegAppMenu,
       "http://[VESKA.HTMLSERVER]/q?s=[VESKA.MENUSYMBOL]", "", "http://web.example/q?s=DEF"},
      {"no symbol macro: expanded", CMainFrame::kRegAppMenu, "http://[VESKA.HTMLSERVER]/a", "2330",
       "http://web.example/a"},
  };
  for (const MenuLinkCase& c : cases) {
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    frame->GetSymbolBox()->SetEditText(c.box);
    // The id belongs to this frame's registry, and 0 means the link was not registered. A new
    // frame for each row keeps the box and the registered links of one case out of the next.
    const UINT id = frame->GetCmdMgr(c.registry).AddCommand(c.link, "Link", "Link");
    ASSERT_NE(id, 0u) << c.name;
    frame->SendMessage(WM_COMMAND, id, 0);
    EXPECT_EQ(Opened(frame), c.expected) << c.name;
    frame->DestroyWindow();
  }
}

// Sends the last id of each registry's range, to which no link was assigned. The frame must find
// nothing there and open nothing, while an id that AddCommand handed out opens its link.
TEST_F(MainFrameMessagesTest, UnknownRegistryIdsDoNothingAndFavouritesOpen) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->SendMessage(WM_COMMAND, kMainMenuLastId, 0);
  frame->SendMessage(WM_COMMAND, kAppMenuLastId, 0);
  frame->SendMessage(WM_COMMAND, kFavoriteLastId, 0);
  EXPECT_EQ(Opened(frame), "");
  const UINT favourite = frame->GetCmdMgr(CMainFrame::kRegFavorite).AddCommand("page://fav.kvp", "Fav", "");
  frame->SendMessage(WM_COMMAND, favourite, 0);
  EXPECT_EQ(Opened(frame), "page://fav.kvp");
  frame->DestroyWindow();
}

TEST_F(MainFrameMessagesTest, ModuleItemTakesItsLinkFromModuleMap5000) {
  // The map's name is the configured link and its value the address to open instead. The
  // replacement applies just to menu items that carry the module mark, so the first command below
  // still opens the configured page.
  maps_[kModuleItemMap] = MakeMap(kModuleItemMap, {{"page://tw.kvp", "page://module.kvp"}});
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  // Without the module item data the configured link opens.
  frame->SendMessage(WM_COMMAND, kMainMenuFirstId + 1, 0);
  EXPECT_EQ(Opened(frame), "page://tw.kvp");
  CMenu* bar = frame->GetMenuBarMenu();
  bool marked = false;
  // Searches every pop-up of the bar for the command and marks its item with kModuleItemData. The
  // flag ends the outer loop, and the assertion after it makes sure that an item was really
  // marked.
  for (int p = 0; p < bar->GetMenuItemCount() && !marked; ++p) {
    CMenu* popup = bar->GetSubMenu(p);
    for (int i = 0; popup != nullptr && i < popup->GetMenuItemCount(); ++i) {
      if (popup->GetMenuItemID(i) != kMainMenuFirstId + 1) continue;
      popup->SetItemData(i, kModuleItemData);
      marked = true;
    }
  }
  ASSERT_TRUE(marked);
  EXPECT_TRUE(frame->IsMenuItemData5000(kMainMenuFirstId + 1));
  frame->SendMessage(WM_COMMAND, kMainMenuFirstId + 1, 0);
  EXPECT_EQ(Opened(frame), "page://module.kvp");
  frame->DestroyWindow();
}

TEST_F(MainFrameMessagesTest, SymbolMenuItemsRunAfterTheMenuClosed) {
  // Page 0 is set and page 1 is empty. From this the symbol menu gets the command
  // kCmdPostOpenLinkKind1 and leaves out kCmdPostOpenLinkKind0.
  g_pSysParam->SetCustomPage0("page://custom0.kvp");
  g_pSysParam->SetCustomPage1("");
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->CreateSymbolMenu(2, 0, "2330.TW"), nullptr);  // no definition for type 2
  EXPECT_EQ(frame->CreateSymbolMenuFor(CStockAttr("9999.TW", 1, 1)), nullptr);

  std::unique_ptr<CMenu> menu = frame->CreateSymbolMenuFor(CStockAttr("2330.TW", 1, 1));
  ASSERT_NE(menu, nullptr);
  EXPECT_EQ(frame->GetMenuSymbol(), "2330.TW");
  EXPECT_TRUE(menu->ContainsCommand(kSymbolMenuFirstId + 1));
  EXPECT_TRUE(menu->ContainsCommand(kCmdPostOpenLinkKind1));
  EXPECT_FALSE(menu->ContainsCommand(kCmdPostOpenLinkKind0));
  EXPECT_TRUE(menu->ContainsCommand(kCmdCompanyPage));
  EXPECT_FALSE(menu->ContainsCommand(kCmdCompanyPage2));

  // The pending text supplies the symbol that the chosen item puts into its link, so it has to be
  // set before the command is sent.
  frame->SetPendingText("2330.TW");
  frame->SendMessage(WM_COMMAND, kSymbolMenuFirstId + 1, 0);
  EXPECT_EQ(Opened(frame), "");  // not yet: the item runs once the menu's command has returned
  EXPECT_TRUE(SpinUntil([&] { return Opened(frame) == "page://chart.kvp?2330.TW"; }, 3000)) << Opened(frame);

  frame->SendMessage(WM_COMMAND, kCmdCompanyPage, 0);
  // The attribute "2330.TW" takes the place of "%s" with its dot turned into a comma, which gives
  // "2330,TW".
  EXPECT_EQ(Opened(frame), "http://co.example/?id=2330,TW");
  // The second company page has no attribute for this symbol: nothing opens.
  frame->SendMessage(WM_COMMAND, kCmdCompanyPage2, 0);
  EXPECT_EQ(Opened(frame), "http://co.example/?id=2330,TW");
  frame->DestroyWindow();
}

// A pane asks the main frame above it for the symbol menu, and the frame remembers the symbol. A
// pane with no frame above it has nobody to ask and gets null.
TEST_F(MainFrameMessagesTest, APaneGetsItsMainFramesSymbolMenu) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CPaneWnd inFrame;
  ASSERT_TRUE(inFrame.Create(std::string(), std::string(), WS_CHILD, CRect(0, 0, 50, 50), frame, 1));
  CPaneWnd alone;
  ASSERT_TRUE(alone.Create(std::string(), std::string(), 0, CRect(0, 0, 50, 50), nullptr, 0));

  std::unique_ptr<CMenu> menu = inFrame.CreateSymbolMenu(CStockAttr("2330.TW", 1, 1));
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->ContainsCommand(kSymbolMenuFirstId + 1));
  EXPECT_EQ(frame->GetMenuSymbol(), "2330.TW");
  // The caller states the type here, so the symbol is not looked up. 2317.TW gets the menu of type
  // 1 although the symbolType service does not know it.
  menu = inFrame.CreateSymbolMenuOfType(1, 0, "2317.TW");
  ASSERT_NE(menu, nullptr);
  EXPECT_TRUE(menu->ContainsCommand(kSymbolMenuFirstId + 1));
  EXPECT_EQ(frame->GetMenuSymbol(), "2317.TW");
  EXPECT_EQ(inFrame.CreateSymbolMenuOfType(2, 0, "2330.TW"), nullptr) << "no menu for that type";
  EXPECT_EQ(inFrame.CreateSymbolMenu(CStockAttr("9999.TW", 1, 1)), nullptr) << "an unknown symbol";
  EXPECT_EQ(alone.CreateSymbolMenu(CStockAttr("2330.TW", 1, 1)), nullptr) << "outside a main frame";
  // The panes are local objects, so their windows are destroyed before the objects go, and the
  // child before its frame.
  alone.DestroyWindow();
  inFrame.DestroyWindow();
  frame->DestroyWindow();
}

// The frame keeps a pending text, a pending symbol and the number of a URL item. Each command
// combines some of them, and the last two commands show that the text and the symbol are kept
// apart.
TEST_F(MainFrameMessagesTest, PendingTextCommandsOpenOnlyWithAText) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->SendMessage(WM_COMMAND, kCmdOpenPendingText, 0);
  EXPECT_EQ(Opened(frame), "");
  frame->SetPendingText("page://p.kvp?[VESKA.HTMLSERVER]");
  frame->SendMessage(WM_COMMAND, kCmdOpenPendingText, 0);
  EXPECT_EQ(Opened(frame), "page://p.kvp?web.example");
  frame->SetUrlItemNumber(kUrlItemCompanyPage);
  frame->SetPendingText("1101.TW");
  frame->SendMessage(WM_COMMAND, kCmdOpenUrlItemText, 0);
  EXPECT_EQ(Opened(frame), "http://co.example/?id=%s");  // the URL item has no symbol macro
  // The URL item of the pending symbol; an unknown item opens nothing.
  frame->SetPendingSymbol("2330.TW");
  // Item 7 has an empty address, so the command must open nothing and the address recorded before
  // it stays.
  frame->SetUrlItemNumber(7);
  frame->SendMessage(WM_COMMAND, kCmdOpenUrlItemSymbol, 0);
  EXPECT_EQ(Opened(frame), "http://co.example/?id=%s");
  frame->SetUrlItemNumber(kUrlItemQuote);
  frame->SendMessage(WM_COMMAND, kCmdOpenUrlItemSymbol, 0);
  EXPECT_EQ(Opened(frame), "page://quote.kvp?2330.TW");
  // Uses the pending text, still 1101.TW from above, in the item that the previous command filled
  // with the pending symbol 2330.TW.
  frame->SendMessage(WM_COMMAND, kCmdOpenUrlItemText2, 0);
  EXPECT_EQ(Opened(frame), "page://quote.kvp?1101.TW");
  frame->DestroyWindow();
}

TEST_F(MainFrameMessagesTest, WorkspaceKeysAndStatusBarToggle) {
  g_pSysParam->SetKeyBoardType(FALSE);
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  // Pairs of a command and the workspace that must be current after it. The steps build on each
  // other (1, 0, 1, 0, 0), so their order matters: the last one asks for a workspace that doesn't
  // exist and must leave 0 current.
  const std::pair<UINT, int> steps[] = {
      {kCmdActivateWorkspaceFirst + 1, 1}, {kCmdKeyTabFirst, 0},       {kCmdPageKeyTabFirst + 1, 1},
      {kCmdFirstWorkspace, 0},             {kCmdFirstWorkspace + 5, 0},  // no workspace 5: nothing
  };
  for (const auto& [id, key] : steps) {
    frame->SendMessage(WM_COMMAND, id, 0);
    EXPECT_EQ(frame->GetCurWorkspace(), key) << id;
  }
  // The menu state comes from UpdateCommand. After the steps above workspace 0 is current, so the
  // command for the first workspace is checked.
  CCmdUI ui;
  ui.m_nID = kCmdFirstWorkspace;
  frame->UpdateCommand(ui);
  EXPECT_TRUE(ui.m_checked);

  EXPECT_TRUE(frame->IsStatusBarShown());
  frame->SendMessage(WM_COMMAND, kStatusBarId, 0);
  EXPECT_FALSE(frame->IsStatusBarShown());
  EXPECT_FALSE(frame->GetStatusBar()->IsWindowVisible());
  CCmdUI status;
  status.m_nID = kStatusBarId;
  frame->UpdateCommand(status);
  EXPECT_FALSE(status.m_checked);
  frame->SendMessage(WM_COMMAND, kStatusBarId, 0);
  EXPECT_TRUE(frame->GetStatusBar()->IsWindowVisible());

  EXPECT_EQ(frame->SendMessage(WM_MAINFRAME_RESERVED, 1, 2), 0);
  frame->DestroyWindow();
}

// A new frame and a display mode go through services of their own, while the log commands are
// relayed as WM_COMMAND to the frame manager's window, with the same id and in the order they were
// sent.
TEST_F(MainFrameMessagesTest, FrameManagerCommands) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->SendMessage(WM_COMMAND, kCmdNewFrameMode2, 0);
  frame->SendMessage(WM_COMMAND, kCmdDisplayMode1, 0);
  for (UINT id : {ID_CMD_LOG_SENDING, ID_CMD_COMM_LOG_0, ID_CMD_COMM_LOG_1})
    frame->SendMessage(WM_COMMAND, id, 0);
  ASSERT_EQ(createdAt_.size(), 1u);
  EXPECT_EQ(createdAt_[0], std::make_pair(2, frame));
  EXPECT_EQ(displayModes_, std::vector<int>{1});
  ASSERT_EQ(frameMgr_.received.size(), 3u);
  EXPECT_EQ(frameMgr_.received[0].wParam, ID_CMD_LOG_SENDING);
  EXPECT_EQ(frameMgr_.received[2].wParam, ID_CMD_COMM_LOG_1);
  frame->DestroyWindow();
}

// A configured menu item may name a command: the frame runs it once the menu is done with the link; a name the
// table does not hold is opened as a page, and a link with a query is taken without opening anything.
TEST_F(MainFrameMessagesTest, CommandLinksOfConfiguredMenusRunTheirCommands) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CCmdMgr& menus = frame->GetCmdMgr(CMainFrame::kRegMainMenu);
  const UINT schedule = menus.AddCommand("command://sz_Schedule", "Schedule", "");
  const UINT refresh = menus.AddCommand("command://sz_Refresh", "Refresh", "");
  const UINT statusBar = menus.AddCommand("command://sz_StatusBar", "Status bar", "");
  const UINT unknown = menus.AddCommand("command://sz_Unknown", "Unknown", "");
  const UINT plugin = menus.AddCommand("command://sz_MAP_Plugin?ADDON", "Add-on", "");

  frame->SendMessage(WM_COMMAND, schedule, 0);
  // The command runs after the menu's own command has returned, so the test has to run the message
  // loop until the receiver has it.
  ASSERT_TRUE(SpinUntil([&] { return !frameMgr_.received.empty(); }));
  EXPECT_EQ(frameMgr_.received[0].wParam, 1933u);
  EXPECT_EQ(Opened(frame), "");

  frame->SendMessage(WM_COMMAND, refresh, 0);
  ASSERT_TRUE(SpinUntil([&] { return !refreshedFor_.empty(); }));
  EXPECT_EQ(refreshedFor_, std::vector<CMainFrame*>{frame});

  ASSERT_TRUE(frame->IsStatusBarShown());
  frame->SendMessage(WM_COMMAND, statusBar, 0);
  ASSERT_TRUE(SpinUntil([&] { return !frame->IsStatusBarShown(); }));

  frame->SendMessage(WM_COMMAND, plugin, 0);
  EXPECT_EQ(Opened(frame), "");
  frame->SendMessage(WM_COMMAND, unknown, 0);
  EXPECT_EQ(Opened(frame), "command://sz_Unknown");
  // Still just the schedule command: refresh and the status bar were handled by the frame itself
  // and not relayed, and the other two links sent nothing to the frame manager either.
  EXPECT_EQ(frameMgr_.received.size(), 1u);
  frame->DestroyWindow();
}

// A login notice carries a state and, optionally, the name of the service. For a foreign service
// the menus are rebuilt and the workspace values cleared, but the indicators and pop-ups stay
// untouched.
TEST_F(MainFrameMessagesTest, LoginStateOfAnotherTradeServiceOnlyRebuildsMenus) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  const std::string loginBefore = Pane(frame, kPaneLogin);
  const std::string dataBefore = Pane(frame, kPaneData);
  EXPECT_EQ(loginBefore, "<43782>");
  // Stored so that its disappearance after the notice proves that the workspace values were
  // cleared.
  frame->GetWorkspaceValues().SetWorkspaceValue('s', "name", "text");
  const int menusBefore = mainMenuCalls_;

  EXPECT_EQ(SendKvs(frame, kKvsKindLoginState, "2 OTHER"), 0);
  EXPECT_EQ(Pane(frame, kPaneLogin), loginBefore);
  EXPECT_EQ(Pane(frame, kPaneData), dataBefore);
  EXPECT_TRUE(popups_.empty());
  EXPECT_EQ(reloads_, 1);
  EXPECT_GT(mainMenuCalls_, menusBefore);
  EXPECT_EQ(frame->GetWorkspaceValues().GetWorkspaceValue('s', "name"), "");

  // The frame's own trade service, or no server text, sets the indicators.
  SendKvs(frame, kKvsKindLoginState, "2 VELT");
  EXPECT_EQ(Pane(frame, kPaneLogin), "<43781>");
  SendKvs(frame, kKvsKindLoginState, "0");
  EXPECT_EQ(Pane(frame, kPaneLogin), "<43782>");
  // One reload came from "2 OTHER" and one from "2 VELT"; logging out with "0" adds none.
  EXPECT_EQ(reloads_, 2);  // only logging in reloads the menus
  SendKvs(frame, kKvsKindLoginState, "3");
  EXPECT_EQ(Pane(frame, kPaneData), "<43778>");
  SendKvs(frame, kKvsKindLoginState, "4");
  EXPECT_EQ(Pane(frame, kPaneData), "<43780>");
  EXPECT_EQ(popups_, (std::vector<std::pair<int, std::string>>{{0, "<43778>"}, {0, "<43780>"}}));
  frame->DestroyWindow();
}

TEST_F(MainFrameMessagesTest, LoginSendsTheRelogInSymbolsToTheStockManager) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  // The list is split at the commas, and each symbol goes to the stock manager in a message of its
  // own, in the order of the list.
  pendingRelogin_ = "2330.TW,0700.HK";
  SendKvs(frame, kKvsKindLoginState, "2");
  ASSERT_EQ(stockMgr_.received.size(), 2u);
  EXPECT_EQ(stockMgr_.received[0].wParam, static_cast<WPARAM>(kHqNotifySymbol));
  EXPECT_EQ(stockMgr_.received[0].text, "2330.TW");
  EXPECT_EQ(stockMgr_.received[1].text, "0700.HK");
  EXPECT_TRUE(pendingRelogin_.empty());
  // Without a relogin nothing more is sent.
  SendKvs(frame, kKvsKindLoginState, "2");
  EXPECT_EQ(stockMgr_.received.size(), 2u);
  frame->DestroyWindow();
}

// A menu notice without a text is ignored, and one with a text rebuilds the menus exactly once.
// The second part sends trade-login records, which have a layout of their own in the same buffer
// size.
TEST_F(MainFrameMessagesTest, MenuKindRebuildsOnlyWithAText) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  int before = mainMenuCalls_;
  SendKvs(frame, kKvsKindMenus, "");
  EXPECT_EQ(mainMenuCalls_, before);
  SendKvs(frame, kKvsKindMenus, "menu");
  EXPECT_EQ(mainMenuCalls_, before + 1);
  EXPECT_EQ(frame->SendMessage(WM_KVS_NOTIFY, kKvsTypeCommand, 0), 0);  // no record: nothing

  // The login service's trade-login record: the service first, the logged-in flag after it; a logout's record
  // still names its service, which is no flag.
  std::vector<BYTE> trade(kKvsRecordSize, 0);
  // Zero-initialised so that the rest of the id field and the flag are defined. The structure is
  // copied into a buffer of the full record size, because the receiver is handed a record and may
  // read beyond this structure.
  KVS_TSLOGIN_NOTIFY notice{};
  std::strcpy(notice.tsid, "VELT");
  notice.loggedIn = 1;
  std::memcpy(trade.data(), &notice, sizeof notice);
  frame->SendMessage(WM_KVS_NOTIFY, kKvsTypeTradeLogin, reinterpret_cast<LPARAM>(trade.data()));
  notice.loggedIn = 0;
  std::memcpy(trade.data(), &notice, sizeof notice);
  frame->SendMessage(WM_KVS_NOTIFY, kKvsTypeTradeLogin, reinterpret_cast<LPARAM>(trade.data()));
  // The flag 1 is passed on as state 2 and the flag 0 as state 0, each time with the service's
  // name.
  EXPECT_EQ(tradeStates_, (std::vector<int>{2, 0}));
  EXPECT_EQ(tradeTexts_, (std::vector<std::string>{"VELT", "VELT"}));
  frame->DestroyWindow();
}

TEST_F(MainFrameMessagesTest, ColoursKindReloadsTheHotKeysAndTheFramesValues) {
  // Names the program's registry path, which matches the start of kMessagesFrameKey. It is global,
  // so it is cleared again at the end of the test.
  CRegConfig::SetProgramKey("Veska", "Terminal", "TEST");
  int hotKeyReloads = 0;
  // Works on a copy, so the fixture's services stay in place and one is added. The lambda refers
  // to the local counter, so the frame that calls it must be gone before the test returns.
  MainFrameServices services = GetMainFrameServices();
  services.manager.reloadHotKeys = [&hotKeyReloads] { ++hotKeyReloads; };
  SetMainFrameServices(services);
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->GetFrameSettings().IsOpen());
  EXPECT_EQ(frame->GetSettingValues().showEasyBar, kDefShowEasyBar);
  // The settings page changed a value of the frame's section meanwhile.
  ASSERT_TRUE(frame->GetFrameSettings().SaveInt(kValShowEasyBar, 0));
  // The stored value is already 0, but the frame keeps working with the value it read at the start
  // until the colours notice makes it read its settings again.
  SendKvs(frame, kKvsKindMenus, "");
  EXPECT_EQ(hotKeyReloads, 0) << "another kind";
  EXPECT_EQ(frame->GetSettingValues().showEasyBar, kDefShowEasyBar);
  SendKvs(frame, kKvsKindColors, "");
  EXPECT_EQ(hotKeyReloads, 1);
  EXPECT_EQ(frame->GetSettingValues().showEasyBar, 0);
  frame->DestroyWindow();
  CRegConfig::SetProgramKey("", "", "");
}

TEST_F(MainFrameMessagesTest, TradeMessagesGoToThePopUpOfKindOne) {
  // A channel up and one down, the second listed twice: the indicator names each once.
  msgConnections_ = {{"M1", "h1", 1, true}, {"M2", "h2", 2, false}, {"M2", "h2", 2, false}};
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  // Type 6 is not the trade message type, so the notice must leave no pop-up.
  EXPECT_EQ(frame->SendMessage(WM_TRADE_MSG_NOTIFY, 6, kTradeMsgCodeNotice), 0);
  EXPECT_TRUE(popups_.empty());
  frame->SendMessage(WM_TRADE_MSG_NOTIFY, kTradeMsgType, kTradeMsgCodeNotice);
  frame->SendMessage(WM_TRADE_MSG_NOTIFY, kTradeMsgType, 3);
  // Built as the caption, a colon, then name[host:port]-state and a space for each channel. M1 is
  // up (38993) and M2 is down (38992); the duplicate M2 adds nothing.
  const std::string partly = "<37173>:M1[h1:1]-<38993> M2[h2:2]-<38992> ";
  EXPECT_EQ(popups_, (std::vector<std::pair<int, std::string>>{{1, "<38986>"}, {1, partly}}));
  // The state sums up the channels: 2 when some are up, 1 when all are, 0 when there are none. A
  // single entry shows that the notice code before it recorded no state.
  EXPECT_EQ(recorded_, (std::vector<std::pair<int, std::string>>{{2, partly}}));
  EXPECT_NE(frame->GetWindowTitle().find("[<47393> : <38993>] [<37173> : <38992>]"), std::string::npos)
      << frame->GetWindowTitle();
  // Every channel up: the second trade state is up; none at all: down, and the indicator says there is none.
  msgConnections_[1].connected = msgConnections_[2].connected = true;
  frame->SendMessage(WM_TRADE_MSG_NOTIFY, kTradeMsgType, 100);
  EXPECT_EQ(recorded_.back(), (std::pair<int, std::string>{1, "<37173>:M1[h1:1]-<38993> M2[h2:2]-<38993> "}));
  EXPECT_NE(frame->GetWindowTitle().find("[<37173> : <38993>]"), std::string::npos) << frame->GetWindowTitle();
  // With no channels the list text is replaced by string 37377 and the title shows 38991, which is
  // neither the up nor the down text.
  msgConnections_.clear();
  frame->SendMessage(WM_TRADE_MSG_NOTIFY, kTradeMsgType, 0);
  EXPECT_EQ(recorded_.back(), (std::pair<int, std::string>{0, "<37173>: <37377>"}));
  EXPECT_NE(frame->GetWindowTitle().find("[<37173> : <38991>]"), std::string::npos) << frame->GetWindowTitle();
  frame->DestroyWindow();
}

// The action returns 1 in both cases, so the result does not tell whether the frame closed. The
// test therefore looks at the message shown, the window and the destroyed count.
TEST_F(MainFrameMessagesTest, CloseActionWarnsWhileAFrameIsDisabled) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  anyDisabled_ = true;
  std::vector<std::string> shown;
  SetModalResponder([&](const ModalRequest& request) {
    shown.push_back(request.text);
    return static_cast<int>(IDOK);
  });
  EXPECT_EQ(frame->SendMessage(WM_MAINFRAME_ACTION, kActionClose, 0), 1);
  EXPECT_EQ(shown, std::vector<std::string>{"<63000>"});
  EXPECT_NE(frame->GetSafeHwnd(), nullptr);
  EXPECT_EQ(destroyed_, 0);

  // Without a disabled frame the close request reaches the frame (whose exit dialog is cancelled here).
  anyDisabled_ = false;
  int dialogs = 0;
  // Counts only dialogs, so a plain message box would not pass for the exit dialog. Cancel keeps
  // the frame open.
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::Dialog) ++dialogs;
    return static_cast<int>(IDCANCEL);
  });
  EXPECT_EQ(frame->SendMessage(WM_MAINFRAME_ACTION, kActionClose, 0), 1);
  EXPECT_EQ(dialogs, 1);
  EXPECT_EQ(destroyed_, 0);
  // The responder refers to locals of this test and is removed before they go. DestroyWindow ends
  // the frame directly, without the question that the close action asks.
  SetModalResponder({});
  frame->DestroyWindow();
}

// One action with its expected answer: what SendMessage returns, the display modes asked for, and
// the function that is then pending.
struct ActionCase {
  int action;
  bool withText;
  LRESULT result;
  std::vector<int> modes;
  // The numbered function the frame was asked for with the text (-1: none).
  int function = -1;
};

TEST_F(MainFrameMessagesTest, ActionsNeedTheirTextOrObject) {
  // An action that needs a text or an object returns 0 without it and must not switch the display
  // mode. The function actions with a text switch to mode 0 and leave the function and the text
  // pending. The last two rows return 1 even without a text.
  const ActionCase cases[] = {
      {kActionDisplayMode2, false, 1, {2}},      {kActionDisplayMode0, false, 1, {0}},
      {kActionNewsText, false, 0, {}},          {kActionFunction51, false, 0, {}},
      {kActionFunction51, true, 1, {0}, kFunctionNewsLink}, {kActionFunction52, true, 1, {0}, kFunctionNewsLink2},
      {kActionFunction51Pending, true, 1, {0}, kFunctionNewsLink}, {kActionFunction51Pending, false, 0, {}},
      {kActionMiniChart, false, 0, {}},         {kActionOrder, false, 0, {}},
      {kActionMiniChartReload, false, 1, {}},   {kActionNewsCommand, false, 1, {}},
  };
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  const char* text = "news://1";
  for (const ActionCase& c : cases) {
    // All rows share one frame and the list only grows, so it is emptied before each action.
    displayModes_.clear();
    const LPARAM lParam = c.withText ? reinterpret_cast<LPARAM>(text) : 0;
    EXPECT_EQ(frame->SendMessage(WM_MAINFRAME_ACTION, static_cast<WPARAM>(c.action), lParam), c.result) << c.action;
    EXPECT_EQ(displayModes_, c.modes) << c.action;
    if (c.function >= 0) {
      EXPECT_EQ(frame->GetPendingFunction(), c.function) << c.action;
      EXPECT_EQ(frame->GetPendingText(), text) << c.action;
    }
  }
  frame->DestroyWindow();
}

TEST_F(MainFrameMessagesTest, LinksFromPagesAndTheOutsideBrowser) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->SendMessage(WM_OPEN_EXTERNAL_LINK, reinterpret_cast<WPARAM>("http://a.example/x"), 0), 0);
  EXPECT_EQ(frame->SendMessage(WM_OPEN_EXTERNAL_LINK, reinterpret_cast<WPARAM>("b.example"), 0), 0);
  EXPECT_EQ(frame->SendMessage(WM_OPEN_EXTERNAL_LINK, 0, 0), 0);
  EXPECT_EQ(external_, (std::vector<std::string>{"ohttp://a.example/x", "ohttp://b.example"}));

  // Makes workspace 1 current so that the link can be told apart from one that opens in workspace
  // 0.
  frame->SendMessage(WM_COMMAND, kCmdActivateWorkspaceFirst + 1, 0);
  EXPECT_EQ(frame->SendMessage(WM_MAINFRAME_OPENLINK, reinterpret_cast<WPARAM>("page://x.kvp"), 0), 1);
  EXPECT_EQ(frame->SendMessage(WM_MAINFRAME_OPENLINK, 0, 0), 0);
  // A link that is not the portal's opens where the user is.
  EXPECT_EQ(Opened(frame, 1), "page://x.kvp");
  EXPECT_FALSE(frame->OpenLinkInWorkspaceChecked(""));
  EXPECT_EQ(frame->SendMessage(WM_MAINFRAME_RELAYOUT, 0, 0), 0);
  EXPECT_EQ(frame->SendMessage(WM_PANE_LISTID, 0, 0), 0);
  // The message carries the address of this object, so the list must live until SendMessage
  // returns. Without an object the message is answered with 0.
  CListID list(kListUser, "1");
  EXPECT_EQ(frame->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&list), 0), 1);
  frame->DestroyWindow();
}

TEST_F(MainFrameMessagesTest, ApplicationAndServiceMenusOnTheMenuBar) {
  // The application menu needs its text, and the service menu the order-return type 1 together
  // with a login. Both are set before Open because the bar is built there.
  appMenuText_ = "Apps";
  orderReturn_ = 1;
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CMenu* bar = frame->GetMenuBarMenu();
  // The helper returns a position or -1. Since 0 is a valid position, the check is for at least 0
  // and not for a nonzero value.
  const int app = FindMenuBarControl(*bar, kAppMenuCmdFirstId);
  ASSERT_GE(app, 0);
  EXPECT_EQ(bar->GetMenuString(static_cast<UINT>(app), MF_BYPOSITION), "<63759>");
  EXPECT_EQ(FindMenuBarControl(*bar, kAppMenuPlaceholder), -1);
  const int service = FindMenuBarControl(*bar, kServiceMenuControl);
  ASSERT_GE(service, 0);
  EXPECT_EQ(bar->GetMenuString(static_cast<UINT>(service), MF_BYPOSITION), "<47451>");
  EXPECT_TRUE(bar->GetSubMenu(service)->ContainsCommand(kCmdModulePage981 + 1));

  // The application menu's item opens its link through registry #4.
  const UINT item = bar->GetSubMenu(app)->GetMenuItemID(0);
  frame->SendMessage(WM_COMMAND, item, 0);
  EXPECT_EQ(Opened(frame), "http://web.example/app");

  // Logged out, or without the menu text, both menus leave the bar.
  loginState_ = 0;
  appMenuText_.clear();
  // The same menu object is filled again, so the pointer bar stays usable. The positions app and
  // service are out of date after this and are searched for anew.
  ASSERT_TRUE(frame->RebuildConfigMenus());
  EXPECT_EQ(FindMenuBarControl(*bar, kAppMenuCmdFirstId), -1);
  EXPECT_EQ(FindMenuBarControl(*bar, kServiceMenuControl), -1);
  frame->DestroyWindow();
}

TEST_F(MainFrameMessagesTest, ClockPaneAndIndicatorTips) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  std::tm local{};
  // Years count from 1900 and months from 0, so 126 and 11 mean December 2026. The 17th is a
  // Thursday, which the tip shows as 四. With tm_isdst at -1 mktime works out daylight saving
  // itself, and as it takes local time the expected clock holds in any time zone.
  local.tm_year = 126;
  local.tm_mon = 11;
  local.tm_mday = 17;
  local.tm_hour = 13;
  local.tm_min = 4;
  local.tm_sec = 5;
  local.tm_isdst = -1;
  serverTime_ = static_cast<long long>(std::mktime(&local));
  frame->SetStatusClock(serverTime_);
  EXPECT_EQ(Pane(frame, kPaneClock), " 13:04:05 ");
  EXPECT_EQ(frame->GetIndicatorTip(kPaneClock), "Server 2026/12/17 13:04:05 (四)");
  EXPECT_EQ(frame->GetIndicatorTip(kPaneTabs), "<43770>");
  EXPECT_EQ(frame->GetIndicatorTip(kPaneData), "");
  frame->DestroyWindow();
}

TEST_F(MainFrameMessagesTest, ATrackedPointsTextShowsInTheMessagePaneUntilTheIdleTextComesBack) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  // Goes through the interface that panes use, so the test covers the way a pane's text reaches
  // the status bar.
  IPaneMainFrame* host = frame;
  host->SetStatusText("2330 2026/12/17 601 605 598 603");
  EXPECT_EQ(Pane(frame, kPaneMessage), "2330 2026/12/17 601 605 598 603");
  frame->SendMessage(WM_SETMESSAGESTRING, AFX_IDS_IDLEMESSAGE, 0);
  EXPECT_EQ(Pane(frame, kPaneMessage), StrFormat("<%u>", AFX_IDS_IDLEMESSAGE)) << "the idle string of the table";
  frame->DestroyWindow();
}

namespace {
// The middle of a rectangle, used as the pointer position because it lies inside the pane or
// button whatever its border is.
CPoint Centre(const CRect& r) { return CPoint(r.left + r.Width() / 2, r.top + r.Height() / 2); }
}  // namespace

// Asks for tips the way the pointer does, by position, so it covers the way from a point through
// the pane to the frame's text, which the test above asks for directly.
TEST_F(MainFrameMessagesTest, StatusBarIndicatorsShowTheFramesTips) {
  std::tm local{};
  local.tm_year = 126;
  local.tm_mon = 11;
  local.tm_mday = 17;
  local.tm_hour = 13;
  local.tm_min = 4;
  local.tm_sec = 5;
  local.tm_isdst = -1;
  serverTime_ = static_cast<long long>(std::mktime(&local));
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CStatusBar* bar = frame->GetStatusBar();
  ASSERT_NE(bar, nullptr);
  SpinFor(50);
  struct Row {
    UINT pane;
    std::string tip;
  };
  const Row rows[] = {{kPaneTabs, "<43770>"}, {kPaneClock, "Server 2026/12/17 13:04:05 (四)"}, {kPaneData, ""},
                      {kPaneLogin, ""}};
  for (const Row& row : rows) {
    CRect rect;
    ASSERT_TRUE(bar->GetItemRect(bar->CommandToIndex(row.pane), &rect)) << row.pane;
    EXPECT_EQ(bar->GetTipTextAt(Centre(rect)), row.tip) << row.pane;
  }

  // Resting the pointer on the clock shows the tip; the server time moves on and the next tip follows it.
  CRect clock;
  ASSERT_TRUE(bar->GetItemRect(bar->CommandToIndex(kPaneClock), &clock));
  ASSERT_NE(bar->GetToolTips(), nullptr);
  EXPECT_TRUE(bar->GetToolTips()->ShowTipAt(Centre(clock)));
  EXPECT_EQ(CToolTipCtrl::GetShownTipText(), "Server 2026/12/17 13:04:05 (四)");
  serverTime_ += 60;
  EXPECT_TRUE(bar->GetToolTips()->ShowTipAt(Centre(clock)));
  EXPECT_EQ(CToolTipCtrl::GetShownTipText(), "Server 2026/12/17 13:05:05 (四)");
  CToolTipCtrl::HideTip();

  // A long text goes into the tip cut to 80 characters.
  strings_[IDS_TIP_CLOCK] = "%s" + std::string(100, '-');
  // The date and time take 19 characters, so of the 100 dashes 61 remain (19 + 61 = 80). The
  // format has no second "%s", so the weekday does not appear.
  EXPECT_EQ(bar->GetTipTextAt(Centre(clock)), "2026/12/17 13:05:05" + std::string(61, '-'));
  frame->DestroyWindow();
}

// A command's tip comes from its registry item or from its string. In a string with a line break
// the part after the break is the tip, so 6001 shows "Quote board" and not the longer description.
TEST_F(MainFrameMessagesTest, ToolBarButtonsShowTheirCommandsTip) {
  strings_[6001] = "Open the quote board\nQuote board";
  strings_[6002] = "Ticks";
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  // A registry item's tip is its description, or its caption without one.
  CCmdMgr& favourites = frame->GetCmdMgr(CMainFrame::kRegFavorite);
  const UINT described = favourites.AddCommand("page://a.kvp", "Page A", "Opens page A");
  const UINT plain = favourites.AddCommand("page://b.kvp", "Page B", "");
  ASSERT_NE(described, 0u);
  EXPECT_EQ(frame->GetCommandTip(described), "Opens page A");
  EXPECT_EQ(frame->GetCommandTip(plain), "Page B");
  EXPECT_EQ(frame->GetCommandTip(6001), "Quote board") << "the tip part after the line break";
  EXPECT_EQ(frame->GetCommandTip(6002), "Ticks") << "a string without a break is its own tip";

  CKVToolBar* bar = frame->GetToolBar(kQuickBarSlot);
  ASSERT_NE(bar, nullptr);
  ASSERT_TRUE(bar->AddButton(described, "A"));
  SpinFor(50);
  struct Row {
    UINT id;
    std::string tip;
  };
  // The reload button has no text in strings_, so its tip is the default that loadString makes
  // from the id.
  const Row rows[] = {{6001, "Quote board"}, {6002, "Ticks"}, {described, "Opens page A"}, {kCmdReload, "<6203>"}};
  for (const Row& row : rows) {
    CRect rect;
    ASSERT_TRUE(bar->GetItemRect(bar->CommandToIndex(row.id), &rect)) << row.id;
    EXPECT_EQ(bar->GetTipTextAt(Centre(rect)), row.tip) << row.id;
  }
  CRect quote;
  ASSERT_TRUE(bar->GetItemRect(bar->CommandToIndex(6001), &quote));
  ASSERT_NE(bar->GetToolTips(), nullptr);
  EXPECT_TRUE(bar->GetToolTips()->ShowTipAt(Centre(quote)));
  EXPECT_EQ(CToolTipCtrl::GetShownTipText(), "Quote board");
  CToolTipCtrl::HideTip();
  frame->DestroyWindow();
}

// One monitor gives no limit, so GetMaxTrackSize returns false. With two, the limit comes from the
// 1280 by 1000 monitor plus the margin on both sides, and not from the joined width of 3200.
TEST_F(MainFrameMessagesTest, MaximumTrackingSizeWithSeveralMonitors) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CSize size;
  EXPECT_FALSE(frame->GetMaxTrackSize(&size));
  frame->DestroyWindow();

  monitors_ = {CRect(0, 0, 1280, 1000), CRect(1280, 0, 3200, 1080)};
  // The monitors are read in Init, so assigning the list is not enough; without this call the new
  // frame would still see one monitor.
  ASSERT_TRUE(CMonitor::Init());
  frame = Open();
  ASSERT_NE(frame, nullptr);
  FrameMinMaxInfo info;
  frame->SendMessage(kMsgGetMinMaxInfo, 0, reinterpret_cast<LPARAM>(&info));
  EXPECT_EQ(info.maxTrackSize.x, 1280 + 2 * kMaxTrackMargin);
  EXPECT_EQ(info.maxTrackSize.y, 1000 + 2 * kMaxTrackMargin);
  frame->DestroyWindow();
}

}  // namespace

namespace {

// The pane exists from the start but is hidden, so the commands show and hide it rather than
// create it. An unknown pane id finds nothing and is refused.
TEST_F(MainFrameMessagesTest, HelpPaneCommands) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  ASSERT_NE(frame->FindDockingPane(IDP_ZR_HELP_PANE), nullptr);
  EXPECT_EQ(frame->FindDockingPane(1234), nullptr);
  EXPECT_FALSE(frame->ShowHelpPane(1234, TRUE));

  CZRPaneManager* panes = frame->GetDockingPaneManager();
  EXPECT_FALSE(panes->IsPaneShown(IDP_ZR_HELP_PANE));
  frame->SendMessage(WM_COMMAND, kCmdShowHelpPane, 0);
  EXPECT_TRUE(panes->IsPaneShown(IDP_ZR_HELP_PANE));
  CCmdUI ui;
  ui.m_nID = kCmdShowHelpPane;
  frame->UpdateCommand(ui);
  EXPECT_TRUE(ui.m_checked);
  // The workspace gives the pane its room.
  CRect view;
  frame->GetMDIClient()->GetWindowRect(&view);
  CRect client;
  frame->GetClientRect(&client);
  EXPECT_LT(view.Width(), client.Width());

  frame->SendMessage(WM_COMMAND, kCmdHideHelpPane, 0);
  EXPECT_FALSE(panes->IsPaneShown(IDP_ZR_HELP_PANE));
  // The same object is used again, so this also checks that the update clears a mark that was set
  // before.
  frame->UpdateCommand(ui);
  EXPECT_FALSE(ui.m_checked);
  frame->DestroyWindow();
}

}  // namespace

namespace {

TEST_F(MainFrameMessagesTest, ListSelectorsOfTheBarsKeepInStepAndResetOnListChanges) {
  TempFolder lists;
  // Written before Init, which loads it: two user lists in one category, L1 at position 0 and L2
  // at position 1.
  WriteWholeFile(lists / "SymbolList.xml",
             "<SymbolLists Default=\"L2\">"
             "<List ID=\"L1\" Name=\"電子股\" Type=\"1\">2330.TW,2317.TW</List>"
             "<List ID=\"L2\" Name=\"金融股\" Type=\"1\">2881.TW</List>"
             "</SymbolLists>");
  CStockMgr stockMgr;
  ASSERT_TRUE(stockMgr.Init(lists.Path()));
  // The first group has a sub-group and becomes the second category in mode 4. The special group
  // has none and is not offered there, so the count below is 2 and not 3.
  stockMgr.GetSymbolListMgr()->AddGroup(kGroupNormal, "上市", "水泥", {"1101.TW"});
  stockMgr.GetSymbolListMgr()->AddGroup(kGroupSpecial, "2330.TW", "", {"2330.TW"});
  MainFrameServices services = GetMainFrameServices();
  services.symbols.symbolListMgr = [&stockMgr] { return stockMgr.GetSymbolListMgr(); };
  SetMainFrameServices(services);
  // Both custom bars carry the symbol-list group.
  CRegistryStore* store = GetRegistryStore(HKEY_CURRENT_USER);
  ASSERT_NE(store, nullptr);
  // Both bars get the group before the frame is made, because the test needs two selectors in one
  // frame to see whether they follow each other.
  for (const char* bar : {"\\CustomBar0", "\\CustomBar1"})
    store->SetValue(std::string(kMessagesFrameKey) + bar, "Data",
                    RegValue::Text(CommandIdsToString({kSymbolGroupPlaceholder})));
  ASSERT_TRUE(store->Save());

  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  SpinFor(20);
  ASSERT_NE(frame->GetToolBar(3), nullptr);
  ASSERT_NE(frame->GetToolBar(4), nullptr);
  CListSelector* first = frame->GetToolBar(3)->GetListSelector();
  CListSelector* second = frame->GetToolBar(4)->GetListSelector();
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);

  // Until a pane tells its mode the selectors offer nothing; a quote pane's mode (4) fills them.
  EXPECT_EQ(first->GetCategoryCombo()->GetCount(), 0);
  static_cast<IPaneMainFrame*>(frame)->BroadcastListID(4, nullptr);
  ASSERT_EQ(second->GetCategoryCombo()->GetCount(), 2) << "the user lists, then the group with sub-groups";

  // The user's choices in one bar reach the frame and are taken by the other.
  first->GetCategoryCombo()->SelectAsUser(1);
  EXPECT_EQ(second->GetCategoryIndex(), 1);
  EXPECT_EQ(second->GetListIndex(), 0) << "the group's first sub-group";
  first->GetCategoryCombo()->SelectAsUser(0);
  // The choice is now made in the second bar, to show that the first follows it as well. Position
  // 1 is L2.
  second->GetListCombo()->SelectAsUser(1);
  EXPECT_EQ(first->GetListIndex(), 1);

  // A change of the user's lists reloads them and leaves every selector without a choice.
  ASSERT_TRUE(stockMgr.GetSymbolListMgr()->AddSymbolList("L3", kListUser, "新清單", "1101.TW", 1));
  // The new list is in the manager already, but the selectors learn of it through this notice.
  // They drop their choice because the old positions may no longer mean the same lists.
  SendKvs(frame, kKvsKindListsChanged, "");
  EXPECT_EQ(first->GetCategoryIndex(), -1);
  EXPECT_EQ(second->GetListIndex(), -1);

  // A list id handed to the frame is shown by every selector.
  CListID list(kListUser, "L3");
  EXPECT_EQ(frame->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&list), 0), 1);
  EXPECT_EQ(first->GetCategoryIndex(), 0);
  EXPECT_EQ(second->GetCategoryIndex(), 0);
  // L3 was added after L1 and L2, so it stands at position 2.
  EXPECT_EQ(second->GetListIndex(), 2) << "the new list was loaded";
  frame->DestroyWindow();
  // Comes after the frame is destroyed, since the selectors get their lists from this manager
  // through the service.
  stockMgr.Fini();
}

}  // namespace

namespace {

// One login state and order-return type, with the menus that must still be on the bar after it was
// built.
struct ServiceMenuCase {
  int loginState;
  int orderReturn;
  bool serviceEntryKept;
  bool modeMenuKept;
};

TEST_F(MainFrameMessagesTest, ServiceMenusFollowTheLoginAndTheOrderReturnType) {
  // The configured service menu is the last one before the mode menu's control: removing it must not make the
  // walk miss that control.
  quotes_->SetText("<47601> services");
  // Logged out (0) keeps neither menu, whatever the order-return type. Logged in, type 0 keeps the
  // configured service menu and type 1 the mode menu, so the two are never on the bar together.
  const ServiceMenuCase cases[] = {
      {0, 0, false, false}, {0, 1, false, false}, {2, 0, true, false}, {3, 1, false, true}, {2, 1, false, true},
  };
  for (const ServiceMenuCase& c : cases) {
    loginState_ = c.loginState;
    orderReturn_ = c.orderReturn;
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    CMenu* bar = frame->GetMenuBarMenu();
    EXPECT_EQ(FindMenuBarControl(*bar, kMenuBarPopupFirstId) >= 0, c.serviceEntryKept)
        << c.loginState << "/" << c.orderReturn;
    EXPECT_EQ(FindMenuBarControl(*bar, kServiceMenuControl) >= 0, c.modeMenuKept)
        << c.loginState << "/" << c.orderReturn;
    frame->DestroyWindow();
  }
}

}  // namespace

namespace {

// A link that contains sz_StrategyStore can be chosen only while the service reports the store as
// enabled. The plain link is the control and stays enabled in both passes.
TEST_F(MainFrameMessagesTest, StrategyStoreLinksFollowTheFrameManagersService) {
  bool storeUp = false;
  MainFrameServices services = GetMainFrameServices();
  services.manager.strategyStoreEnabled = [&storeUp] { return storeUp; };
  SetMainFrameServices(services);
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  const UINT store = frame->GetCmdMgr(CMainFrame::kRegMainMenu).AddCommand("http://x/?sz_StrategyStore=1", "S", "");
  const UINT plain = frame->GetCmdMgr(CMainFrame::kRegMainMenu).AddCommand("http://x/plain", "P", "");
  // The service reads storeUp by reference, so changing it is enough and the same frame gives the
  // new answer at its next update. Each pass uses new CCmdUI objects so that no state is left over
  // from the pass before.
  for (bool up : {false, true}) {
    storeUp = up;
    CCmdUI storeUi;
    storeUi.m_nID = store;
    frame->UpdateCommand(storeUi);
    EXPECT_EQ(storeUi.m_enabled != FALSE, up);
    CCmdUI plainUi;
    plainUi.m_nID = plain;
    frame->UpdateCommand(plainUi);
    EXPECT_TRUE(plainUi.m_enabled);
  }
  frame->DestroyWindow();
}

}  // namespace
