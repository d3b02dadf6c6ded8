// The application interface the maker's libraries and plug-ins use: answers before and after Init, sinks,
// interfaces by id, menu routing and the symbol-list broadcasts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/ShellConstants.h"
#include "app/ZRAppImp.h"
#include "ext/login/KvsTestSwitch.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/RecordingWnd.h"

namespace {


// Each callback becomes one line of text, so comparing the whole vector checks which event
// arrived, with what state and how often. An event that must not be passed on shows as an empty
// vector.
struct Sink : IZRAppSink {
  std::vector<std::string> heard;
  void OnTradeLoginChanged(int state) override { heard.push_back("trade " + std::to_string(state)); }
  void OnQuoteConnectionChanged(int state) override { heard.push_back("quote " + std::to_string(state)); }
};

// The service callbacks capture this and read the fixture's fields, so a test changes what the
// application object is told by assigning a field, even after the object was built.
class ZRAppTest : public ::testing::Test {
 protected:
  void SetUp() override {
    KVSTestReset();
    ASSERT_TRUE(frameMgr_.CreateHidden("FrameMgr"));
    ASSERT_TRUE(mainFrame_.CreateHidden("MainFrame"));
    ASSERT_TRUE(owner_.CreateHidden("Owner"));
    services_.mainFrame = [this] { return haveMainFrame_ ? static_cast<CWnd*>(&mainFrame_) : nullptr; };
    services_.hasStockMgr = [] { return true; };
    services_.isLoggedIn = [this] { return loggedIn_; };
    // 7 and 9 differ from each other and from the 0 that is answered before Init, so a swapped or
    // unasked service shows in the result.
    services_.cmdServiceInitResult = [] { return 7; };
    services_.cmdServiceConnection = [] { return 9; };
    services_.singleDbCheck = [this](CWnd*) { return singleDb_; };
    services_.isBareFullScreen = [this](CWnd*) { return fullScreen_; };
    services_.leaveBareFullScreen = [this](CWnd*) { fullScreen_ = false; };
    // The pair holds the flag first and the function second: PostFrameFunction(42, 1) is recorded
    // as {1, 42}.
    services_.postFunction = [this](CWnd*, int flag, int function) { posted_.push_back({flag, function}); };
    services_.userValue = [](const std::string& key) { return "value of " + key; };
    services_.appInfo = [](const std::string& key) { return "info " + key; };
    services_.readShowAlertHist = [this] { return showAlertHist_; };
    services_.writeShowAlertHist = [this](bool on) { showAlertHist_ = on; };
    // The menu has a single item, so an item the application object appends lands at position 1.
    services_.symbolMenu = [](CWnd*, const std::string&) {
      auto menu = std::make_unique<CMenu>();
      menu->CreatePopupMenu();
      menu->AppendMenu(MF_STRING, 100, "Chart");
      return menu;
    };
    services_.setLinkTarget = [this](CWnd*, const std::string& symbol) { linkTarget_ = symbol; };
    // Only the extra item's id has a text; another id gives an empty string, so "More" in a menu
    // proves that this id was loaded.
    services_.loadString = [](UINT id) { return id == IDS_SYMBOL_MENU_EXTRA ? std::string("More") : std::string(); };
    services_.symbolListDialog = [this](void*) { return listDialogAnswer_; };
  }
  void TearDown() override {
    owner_.DestroyWindow();
    mainFrame_.DestroyWindow();
    frameMgr_.DestroyWindow();
    KVSTestReset();
  }
  // Adds 1 for each recorded call that carries the symbol-list code and the id -1. Callers take
  // the count before and after a step and compare the difference.
  size_t ListBroadcasts() {
    size_t n = 0;
    for (const KVSCallRecord& call : KVSTestGetCalls()) n += call.code == kKvsCallSymbolListChanged && call.id == -1;
    return n;
  }

  CWnd frameMgr_;
  CRecordingWnd mainFrame_{WM_COMMAND};
  CRecordingWnd owner_{WM_COMMAND};
  ZRAppServices services_;
  bool haveMainFrame_ = true;
  bool loggedIn_ = false;
  bool singleDb_ = true;
  bool fullScreen_ = false;
  bool showAlertHist_ = true;
  int listDialogAnswer_ = 1;
  std::string linkTarget_;
  std::vector<std::pair<int, int>> posted_;
};

// The fixture already has a main frame, the answers 7 and 9, a user value and a symbol menu, so
// the zero, empty and null answers to those calls come from Init not having run.
TEST_F(ZRAppTest, BeforeInitNothingIsReached) {
  CZRAppImp app(services_);
  EXPECT_EQ(app.GetLoginState(), kZRLoginNoFrame);
  EXPECT_EQ(app.GetHQService(), nullptr);
  EXPECT_EQ(app.GetCmdService(), nullptr);
  EXPECT_EQ(app.GetCmdServiceInitResult(), 0);
  EXPECT_EQ(app.GetCmdServiceConnection(), 0);
  EXPECT_EQ(app.GetUserValue("HQKEY"), "");
  EXPECT_EQ(app.CreateSymbolMenu("2330"), nullptr);
  EXPECT_FALSE(app.PostFrameFunction(5, 0));
  // Application information needs no main frame.
  EXPECT_EQ(app.GetAppInfo("APPID"), "info APPID");
}

// The login state follows the services at each call, and a missing main frame outranks the login:
// with loggedIn_ still true, the state goes back to kZRLoginNoFrame once haveMainFrame_ is false.
TEST_F(ZRAppTest, AfterInit) {
  CZRAppImp app(services_);
  app.Init(&frameMgr_);
  EXPECT_EQ(app.GetCmdServiceInitResult(), 7);
  EXPECT_EQ(app.GetCmdServiceConnection(), 9);
  EXPECT_EQ(app.GetLoginState(), kZRLoginLoggedOut);
  loggedIn_ = true;
  EXPECT_EQ(app.GetLoginState(), kZRLoginLoggedIn);
  haveMainFrame_ = false;
  EXPECT_EQ(app.GetLoginState(), kZRLoginNoFrame);
  EXPECT_EQ(app.GetUserValue("HQKEY"), "");
  haveMainFrame_ = true;
  EXPECT_EQ(app.GetUserValue("HQKEY"), "value of HQKEY");
  // The service would answer "info ..." to whatever key it got, so the empty values show that the
  // application object filters keys first. The match is case-sensitive: "APPID" is answered,
  // "appid" is not.
  const std::vector<std::pair<std::string, std::string>> info = {
      {"APPVERSION", "info APPVERSION"}, {"appid", ""}, {"", ""}, {"InstallFolder", "info InstallFolder"},
      {"Other", ""}};
  for (const auto& [key, value] : info) EXPECT_EQ(app.GetAppInfo(key), value) << key;
  EXPECT_EQ(app.Reserved1(), 0);
  EXPECT_EQ(app.Reserved2(), 0);
}

// Adding answers 1 only when the list grows; null and a sink already held answer 0.
TEST_F(ZRAppTest, SinksAreKeptOnceAndToldInOrder) {
  CZRAppImp app(services_);
  Sink a, b;
  EXPECT_EQ(app.AddSink(nullptr), 0);
  EXPECT_EQ(app.AddSink(&a), 1);
  EXPECT_EQ(app.AddSink(&a), 0);
  EXPECT_EQ(app.AddSink(&b), 1);
  EXPECT_EQ(app.SinkCount(), 2u);
  // Trade codes are translated on the way to the sinks: code 2 is heard as state 0 and code 0 as
  // state 1, while 1 and 5 reach nobody.
  const std::vector<std::pair<int, std::vector<std::string>>> trade = {
      {2, {"trade 0"}}, {0, {"trade 1"}}, {1, {}}, {5, {}}};
  for (const auto& [code, heard] : trade) {
    a.heard.clear();
    app.FireTradeLoginChanged(code);
    EXPECT_EQ(a.heard, heard) << code;
  }
  a.heard.clear();
  b.heard.clear();
  // A quote state is passed on as it is: 1 is heard as 1, where trade code 1 was dropped.
  app.FireQuoteConnectionChanged(1);
  EXPECT_EQ(a.heard, std::vector<std::string>{"quote 1"});
  EXPECT_EQ(b.heard, std::vector<std::string>{"quote 1"});
  Sink unknown;
  // Removing a sink that was never added also answers 1, so the result does not tell whether it
  // was in the list; only null answers 0.
  EXPECT_EQ(app.RemoveSink(&unknown), 1);
  EXPECT_EQ(app.RemoveSink(nullptr), 0);
  EXPECT_EQ(app.RemoveSink(&a), 1);
  EXPECT_EQ(app.SinkCount(), 1u);
}

TEST_F(ZRAppTest, InterfacesById) {
  // The two integers serve only as distinct addresses to hand out; their values are not read.
  int alert = 0, data = 0;
  services_.alertMgr = [&alert] { return static_cast<void*>(&alert); };
  services_.symbolAlertData = [&data] { return static_cast<void*>(&data); };
  CZRAppImp app(services_);
  EXPECT_EQ(app.GetInterface(kZRInterfaceAlertMgr), &alert);
  EXPECT_EQ(app.GetInterface(kZRInterfaceSymbolAlertData), &data);
  EXPECT_EQ(app.GetInterface(kZRInterfaceSymbolAlertMgr), nullptr);  // not loaded: logged, null
  EXPECT_EQ(app.GetInterface(3), nullptr);
  auto* util = static_cast<IZRUitl*>(app.GetInterface(kZRInterfaceUtil));
  ASSERT_NE(util, nullptr);
  EXPECT_EQ(app.GetInterface(kZRInterfaceUtil), util);  // made once
  EXPECT_EQ(util->GetProperty("m_bShowAlertHistDlg"), "TRUE");
  // The property travels as the text TRUE or FALSE and ends in the service's bool: after FALSE is
  // set, showAlertHist_ is false and the next read answers "FALSE".
  EXPECT_TRUE(util->SetProperty("m_bShowAlertHistDlg", "FALSE"));
  EXPECT_FALSE(showAlertHist_);
  EXPECT_EQ(util->GetProperty("m_bShowAlertHistDlg"), "FALSE");
  EXPECT_FALSE(util->SetProperty("other", "TRUE"));
  EXPECT_EQ(util->GetProperty("other"), "");
}

TEST_F(ZRAppTest, FrameFunctionsNeedAMainFrameTheCheckAndAKnownMode) {
  CZRAppImp app(services_);
  app.Init(&frameMgr_);
  struct Row {
    bool mainFrame, singleDb, fullScreen;
    int mode;
    BOOL result;
  };
  const std::vector<Row> rows = {
      {true, true, false, 0, TRUE}, {true, true, true, 1, TRUE}, {true, true, false, 2, FALSE},
      {false, true, false, 0, FALSE}, {true, false, false, 0, FALSE},
  };
  // Each refused row fails for one reason: mode 2, no main frame, or a failed database check. The
  // row that starts in full screen must have left it by the time its function is posted.
  for (const Row& r : rows) {
    haveMainFrame_ = r.mainFrame;
    singleDb_ = r.singleDb;
    fullScreen_ = r.fullScreen;
    posted_.clear();
    EXPECT_EQ(app.PostFrameFunction(42, r.mode), r.result);
    if (r.result) {
      EXPECT_EQ(posted_, (std::vector<std::pair<int, int>>{{r.mode, 42}}));
      EXPECT_FALSE(fullScreen_);
    } else {
      EXPECT_TRUE(posted_.empty());
    }
    // The check does not depend on the mode: in the row with mode 2 the post is refused, yet
    // CheckSingleDB still answers TRUE.
    EXPECT_EQ(app.CheckSingleDB(), r.mainFrame && r.singleDb ? TRUE : FALSE);
  }
}

// A choice goes to exactly one of the two windows. Here 0, 3500 and 4001 go to the owner, and the
// neighbouring 3501 and 4000 go to the main frame, so the routing is by single ids, not by ranges
// that start at a round number.
TEST_F(ZRAppTest, CommandMenuRoutesItsChoice) {
  CZRAppImp app(services_);
  app.Init(&frameMgr_);
  CMenu menu;
  menu.CreatePopupMenu();
  for (UINT id : {3500u, 3501u, 3600u, 4000u, 4001u, 8070u}) menu.AppendMenu(MF_STRING, id, "command");
  struct Row {
    UINT chosen;
    bool fullScreen;
    std::vector<WPARAM> toMain, toOwner;
  };
  const std::vector<Row> rows = {
      {3600, true, {3600}, {}}, {8070, false, {8070}, {}}, {0, false, {}, {0}}, {3500, false, {}, {3500}},
      {4001, false, {}, {4001}}, {3501, false, {3501}, {}}, {4000, false, {4000}, {}},
  };
  for (const Row& r : rows) {
    // The responder answers in place of a user's click. It holds a reference to the row, so the
    // previous one is put back before the row's iteration ends.
    CMenu::TrackResponder previous = CMenu::SetTrackResponder([&r](const CMenu&) { return r.chosen; });
    fullScreen_ = r.fullScreen;
    mainFrame_.received.clear();
    owner_.received.clear();
    app.TrackCommandMenu(&menu, 0, 10, 10, &owner_);
    CMenu::SetTrackResponder(previous);
    EXPECT_EQ(mainFrame_.received, r.toMain) << r.chosen;
    EXPECT_EQ(owner_.received, r.toOwner) << r.chosen;
    EXPECT_FALSE(fullScreen_) << r.chosen;
  }
  // Without menu or owner nothing happens.
  app.TrackCommandMenu(nullptr, 0, 0, 0, &owner_);
  app.TrackCommandMenu(&menu, 0, 0, 0, nullptr);
}

TEST_F(ZRAppTest, SymbolMenuGetsTheExtraItemAndTheLinkTarget) {
  CZRAppImp app(services_);
  app.Init(&frameMgr_);
  EXPECT_EQ(app.CreateSymbolMenu(""), nullptr);
  // The caller owns the returned menu, hence the unique_ptr.
  std::unique_ptr<CMenu> menu(app.CreateSymbolMenu("2330"));
  ASSERT_NE(menu, nullptr);
  ASSERT_EQ(menu->GetMenuItemCount(), 2);
  EXPECT_EQ(menu->GetMenuItemID(1), kSymbolMenuExtraCommand);
  EXPECT_EQ(menu->GetMenuString(1, MF_BYPOSITION), "More");
  EXPECT_EQ(linkTarget_, "2330");
  // No menu from the main frame: still the link target.
  services_.symbolMenu = [](CWnd*, const std::string&) { return std::unique_ptr<CMenu>(); };
  // Built after symbolMenu was replaced, so this object starts with the service that makes no
  // menu.
  CZRAppImp bare(services_);
  bare.Init(&frameMgr_);
  EXPECT_EQ(bare.CreateSymbolMenu("2317"), nullptr);
  EXPECT_EQ(linkTarget_, "2317");
}

TEST_F(ZRAppTest, SymbolListChangesAreBroadcast) {
  CZRAppImp app(services_);
  app.Init(&frameMgr_);
  struct Row {
    int changed;
    std::string name;
    bool singleDb;
    size_t broadcasts;
  };
  // A broadcast needs a nonzero change, a name and a passed database check; each of the last three
  // rows lacks just one of them.
  const std::vector<Row> rows = {{1, "group", true, 1}, {0, "group", true, 0}, {1, "", true, 0}, {1, "g", false, 0}};
  for (const Row& r : rows) {
    size_t before = ListBroadcasts();
    singleDb_ = r.singleDb;
    app.NotifySymbolListChanged(r.changed, r.name);
    EXPECT_EQ(ListBroadcasts() - before, r.broadcasts) << r.changed << r.name;
  }
  int argument = 0;
  // The dialog's answer decides: 1 gives one broadcast, 0 gives none.
  const std::vector<std::pair<int, size_t>> dialog = {{1, 1}, {0, 0}};
  for (const auto& [answer, broadcasts] : dialog) {
    size_t before = ListBroadcasts();
    singleDb_ = true;
    listDialogAnswer_ = answer;
    app.ShowSymbolListDialog(&argument);
    EXPECT_EQ(ListBroadcasts() - before, broadcasts);
  }
  size_t before = ListBroadcasts();
  app.ShowSymbolListDialog(nullptr);
  EXPECT_EQ(ListBroadcasts() - before, 0u);
}

}  // namespace
