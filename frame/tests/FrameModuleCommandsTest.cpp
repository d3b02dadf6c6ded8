// The main frame's commands that open pages by number and list, call the login service and run the editors,
// on a real offscreen frame with real page files: common pages, recent files, report and module-map pages, a
// function run in another workspace, the reset of the system pages, the system fonts, the login-service
// calls with their states, the colour dialogs and what follows their OK, the symbol-list and title editors.
#include <gtest/gtest.h>

#include <optional>
#include <filesystem>
#include <string>
#include <vector>

#include "config/SysParam.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/KVTitleMgr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolListDlg.h"
#include "ext/symbols/TitleListDlg.h"
#include "frame/ColorEntries.h"
#include "frame/FrameDialogs.h"
#include "frame/KVMap.h"
#include "config/Config.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/MapMgr.h"
#include "frame/tests/LinkTestSupport.h"
#include "frame/tests/PageTestSupport.h"
#include "pages/PageNoListDlg.h"
#include "pages/document/kvDoc.h"
#include "pages/model/ModeData.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/MultiPaneDataSet.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/ScopedGlobal.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kModuleCmdsFrameKey = "Software\\Veska\\Terminal\\TEST\\1";

// The page-number list holds a browser control: its engine runs without a sandbox (tests may run as root) and
// without a GPU, settings made before it starts.
const bool kModuleCmdsEngineSettings = [] {
  // The initialiser of a namespace-scope constant runs before the first test creates a window; the
  // last argument 1 replaces a value already in the environment.
  setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
  setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 1);
  return true;
}();

// Surrounds a real frame with replaceable services. The callbacks read the fixture's members when
// they are called, so a test changes the frame's surroundings by assigning a member, even after
// the frame is open, and then reads what happened from opened_, told_, reloads_ and shownEntries_.
class FrameModuleCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Taken before anything else, because tests write fonts, colours and a folder into the global
    // parameters; TearDown resets it last.
    sysParam_.emplace(*g_pSysParam);
    KVSTestReset();
    MainFrameServices services;
    // The open-failed text needs its two placeholders so that the path of the file reaches told_.
    // Other strings come back as their number, for example <6414>.
    services.menus.loadString = [](UINT id) {
      return id == IDS_PAGE_OPEN_FAILED ? std::string("%s %s") : StrFormat("<%u>", id);
    };
    services.login.appInitDone = [] { return false; };
    services.login.isServiceConnected = [this] { return connected_; };
    // Accepts the work and drops it, so no symbol query runs during a test.
    services.symbols.symbolSources.submit = [](std::function<void()>) { return TRUE; };
    services.symbols.symbolSources.recentSymbols = [] { return std::vector<std::string>(); };
    services.addresses.expandUrlMacros = [](const std::string& text, const char* symbol) {
      return ExpandLinkLike(text, symbol, "DEF");
    };
    // Records each address the frame announces, with its workspace. Tests use this to see an
    // opening, and also to see that none took place.
    services.pages.pageOpening = [this](int workspace, const std::string& link) {
      opened_.emplace_back(workspace, link);
    };
    // Decides by the extension alone and never looks at the disk, so a missing .kvp still becomes
    // a link and fails only when it is opened. The length test comes first because size() - 4
    // would wrap round for a shorter path.
    services.pages.resolvePageFile = [](const std::string& path, std::string& link) {
      if (path.size() < 4 || path.compare(path.size() - 4, 4, ".kvp") != 0) return false;
      link = "page://" + path;
      return true;
    };
    // The path is built on each call; a test has to write the file before Open, as the frame loads
    // its common pages while it is made.
    services.pages.commonPageFile = [this] { return (dir_ / "CommonPage.xml").string(); };
    services.login.orderReturnAccountType = [this] { return orderReturnType_; };
    services.login.autoLoginMode = [this] { return autoLoginMode_; };
    // Answers for one map id only and leaves out untouched for others. The map is copied, so a
    // test fills moduleMap_ before it sends a command.
    services.menus.moduleMap = [this](int mapId, CKVMap& out) {
      if (mapId != kMapModulePages) return false;
      out = moduleMap_;
      return true;
    };
    // Hands out a pointer to the fixture's own member; the fixture keeps ownership and so has to
    // outlive its use by the frame.
    services.symbols.symbolListMgr = [this]() -> CKVSymbolListMgr* { return &lists_; };
    services.symbols.titleMgr = [this]() -> CKVTitleMgr* { return &titles_; };
    services.manager.reloadFieldColors = [this] { reloads_.push_back("fields"); };
    services.manager.reloadSymbolColors = [this] { reloads_.push_back("symbols"); };
    SetMainFrameServices(std::move(services));
    FrameDialogs dialogs;
    // The entries are copied before the dialog function runs, so shownEntries_ holds what the
    // frame offered and not what the dialog made of it.
    dialogs.editColors = [this](CWnd* owner, UINT command, const CColorSet& colors, std::vector<ColorEntry>& entries) {
      shownEntries_ = entries;
      return colorDialog_(owner, command, colors, entries);
    };
    SetFrameDialogs(std::move(dialogs));
    SetModalResponderRequired(true);
    // Answers every modal request with OK and keeps its text, so an empty told_ means the user was
    // shown nothing. Tests that drive a dialog put their own responder in its place.
    SetModalResponder([this](const ModalRequest& request) {
      told_.push_back(request.text);
      return static_cast<int>(IDOK);
    });
  }
  // The installed callbacks capture this fixture, or locals of a test, so they are all taken out
  // before the fixture is destroyed. The shared paths and symbol categories are emptied too, or
  // the next test would start with this one's values.
  void TearDown() override {
    SetModalResponder({});
    SetModalResponderRequired(false);
    SetFrameDialogs({});
    SetMainFrameServices({});
    CStockKey::SetInfoArray(kInfoSymbolCategories, {});
    CSysParam::SetTitleMgrSource({});
    kvRcSetSysFilePath("");
    kvRcSetUserPath("");
    KVSTestReset();
    sysParam_.reset();
  }
  // Called by each test after its files and parameters are in place, since part of them is read
  // while the frame is made. The test ends the window with DestroyWindow.
  CMainFrame* Open() { return ShowTestMainFrame(new CMainFrame(), 1, kModuleCmdsFrameKey); }
  // Without a document the result is empty, so a comparison fails with a message instead of
  // reading through a null pointer.
  static std::string Address(CMainFrame* frame) {
    CkvDoc* document = frame->GetActiveDocument();
    return document != nullptr ? document->GetPageURL().GetText() : std::string();
  }
  std::vector<std::string> OpenedLinks() const {
    std::vector<std::string> links;
    for (const auto& [workspace, link] : opened_) links.push_back(link);
    return links;
  }
  // Asks for the state of a command as a menu item would, without running the command.
  static BOOL Enabled(CMainFrame* frame, UINT id) {
    CCmdUI ui;
    ui.m_nID = id;
    frame->UpdateCommand(ui);
    return ui.m_enabled;
  }
  std::string Page(const std::string& name) {
    const std::string path = (dir_ / (name + ".kvp")).string();
    // EXPECT is used because a fatal ASSERT needs a function that returns void, and this one
    // returns the path.
    EXPECT_FALSE(WriteTestPageFile(path, name).empty());
    return path;
  }
  // The login-service calls since the last mark (the service keeps every call of the process).
  void MarkCalls() { callMark_ = KVSTestGetCalls().size(); }
  // The mark is a count of calls, so with a mark of 3 and five calls the result is the fourth and
  // fifth. The service's record must not be reset between mark and read, or the start would lie
  // past the end.
  std::vector<KVSCallRecord> CallsSinceMark() const {
    const std::vector<KVSCallRecord> calls = KVSTestGetCalls();
    return std::vector<KVSCallRecord>(calls.begin() + static_cast<std::ptrdiff_t>(callMark_), calls.end());
  }
  std::vector<int> CallCodes() const {
    std::vector<int> codes;
    for (const KVSCallRecord& call : CallsSinceMark()) codes.push_back(call.code);
    return codes;
  }

  // Has to stand before dir_: members are initialised in the order of their declaration, and dir_
  // refers to the folder inside this object.
  MainFrameTestWorld world_{"frame-modcmds-"};
  const fs::path& dir_ = world_.dir();
  std::optional<ScopedGlobal<CSysParam>> sysParam_;  // the system parameters as the test found them
  bool connected_ = true;
  int orderReturnType_ = 0;
  int autoLoginMode_ = 0;
  CKVMap moduleMap_;
  CKVSymbolListMgr lists_;
  CKVTitleMgr titles_;
  // Pairs of workspace index and link, in the order the frame announced them.
  std::vector<std::pair<int, std::string>> opened_;
  std::vector<std::string> told_;
  std::vector<std::string> reloads_;
  std::vector<ColorEntry> shownEntries_;
  // Stands for OK without a change; the colour test swaps it between commands for a dialog that
  // edits and one that cancels.
  FrameDialogs::ColorEditor colorDialog_ = KeepColorEntries;
  size_t callMark_ = 0;
};

TEST_F(FrameModuleCommandsTest, CommonPagesOpenTheirExpandedLinkAndAnEmptyEntryDoesNothing) {
  const std::string first = Page("first");
  const std::string second = Page("second");
  // The Index attribute picks the command, not the position in the file: Three is the second
  // element but answers to kCmdCommonPageFirst + 2. Index 1 is left out on purpose to make a gap.
  WriteWholeFile((dir_ / "CommonPage.xml").string(),
             "<?xml version='1.0' encoding='big5' ?>\n<COMMONUSEPAGE>\n"
             "\t<PAGE Index='0' Url='page://" + first + "' Name='One'/>\n"
             "\t<PAGE Index='2' Url='page://" + second + "' Name='Three'/>\n"
             "\t<PAGE Index='3' Url='page://" + (dir_ / "gone.kvp").string() + "' Name='Gone'/>\n"
             "</COMMONUSEPAGE>\n");
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  EXPECT_EQ(frame->GetCommonPages().GetName(2), "Three") << "loaded when the frame is made";
  frame->SendMessage(WM_COMMAND, kCmdCommonPageFirst + 2, 0);
  EXPECT_EQ(Address(frame), "page://" + second);
  frame->SendMessage(WM_COMMAND, kCmdCommonPageFirst, 0);
  EXPECT_EQ(Address(frame), "page://" + first);
  // Forgets the two openings above, so that the next check sees only what the empty entries do.
  opened_.clear();
  // Neither the gap at 1 nor the last command has an entry; both must pass without an opening and
  // without a message.
  frame->SendMessage(WM_COMMAND, kCmdCommonPageFirst + 1, 0);
  frame->SendMessage(WM_COMMAND, kCmdCommonPageLast, 0);
  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(told_.empty());
  // An entry whose file is gone is reported with its path; the page shown stays.
  frame->SendMessage(WM_COMMAND, kCmdCommonPageFirst + 3, 0);
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_NE(told_[0].find("gone.kvp"), std::string::npos) << told_[0];
  EXPECT_EQ(Address(frame), "page://" + first);
  frame->DestroyWindow();
}

TEST_F(FrameModuleCommandsTest, RecentFilesOpenAndAnEntryThatNoLongerOpensLeavesTheList) {
  const std::string page = Page("recent");
  const std::string gone = (dir_ / "gone.kvp").string();
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  // An empty list: every recent command finds no entry.
  frame->SendMessage(WM_COMMAND, kCmdRecentFileFirst, 0);
  EXPECT_TRUE(opened_.empty());
  CRecentFileMgr& recent = frame->GetRecentFiles();
  EXPECT_EQ(recent.GetMaxCount(), kFrameRecentFiles);
  // Each PutFirst pushes the others down, so page ends at 0 and gone at 1.
  recent.PutFirst(gone);
  recent.PutFirst(page);  // first now
  frame->SendMessage(WM_COMMAND, kCmdRecentFileFirst, 0);
  EXPECT_EQ(Address(frame), "page://" + page);
  // The opened page is recorded as its copy in the user's recent folder, in the place of its own file.
  const std::string copy = CConfig::GetRecentPath() + "/recent.kvp";
  // A find result of 0 means the copy's path begins with the test folder, so the recent folder in
  // use is the test's own.
  EXPECT_EQ(copy.find(dir_.string()), 0u) << copy;
  EXPECT_EQ(recent.GetAt(0), copy);
  EXPECT_TRUE(fs::exists(copy));
  // The missing file is still at 1, because the copy took over the place of the opened page
  // instead of being added in front of it. The failed opening gives one message and removes the
  // entry.
  frame->SendMessage(WM_COMMAND, kCmdRecentFileFirst + 1, 0);
  EXPECT_EQ(told_.size(), 1u);
  EXPECT_EQ(recent.GetCount(), 1);
  EXPECT_EQ(recent.GetAt(0), copy);
  // A system link (module 8-15) opens through the system tab and leaves the list.
  recent.PutFirst("module://9");
  opened_.clear();
  frame->SendMessage(WM_COMMAND, kCmdRecentFileFirst, 0);
  EXPECT_EQ(OpenedLinks(), std::vector<std::string>{"module://9"});
  // The list went from one entry to two with the link and is back at one after it opened.
  EXPECT_EQ(recent.GetCount(), 1);
  frame->DestroyWindow();
}

TEST_F(FrameModuleCommandsTest, ReportModulePagesWithoutAWindowAreGreyedAndLeaveThePageShown) {
  const std::string shown = Page("shown");
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  // A page has to be on show first, otherwise there would be nothing that a wrong command could
  // replace.
  ASSERT_TRUE(frame->OpenPageURL("page://" + shown, 0));
  const int workspace = frame->GetCurWorkspace();
  // Modules 8 to 14 have no view window: whatever the account type, each command is greyed, and sent as a key
  // or a typed page number sends it, it neither switches the workspace nor opens an empty module view.
  for (int type : {0, 1, 2, 4}) {
    orderReturnType_ = type;
    for (UINT id = kCmdReportModuleFirst; id <= kCmdReportModuleLast; ++id) {
      // The distance from the first command is added to the first module number, so both ranges
      // must keep the same order.
      EXPECT_FALSE(CkvDoc::HasModuleWindow(kReportModuleFirst + static_cast<int>(id - kCmdReportModuleFirst))) << id;
      EXPECT_FALSE(Enabled(frame, id)) << id << " type " << type;
      opened_.clear();
      frame->SendMessage(WM_COMMAND, id, 0);
      EXPECT_TRUE(opened_.empty()) << id;
      EXPECT_EQ(Address(frame), "page://" + shown) << id;
      EXPECT_EQ(frame->GetCurWorkspace(), workspace) << id;
    }
  }
  EXPECT_TRUE(told_.empty()) << "nothing new is shown";
  frame->DestroyWindow();
}

TEST_F(FrameModuleCommandsTest, ModuleMapPagesOpenTheirNodeAndWebAddressesGetTheAreaAndSymbol) {
  CNode plain;
  // A macro inside a module link, put here to show that it reaches the opening unchanged.
  plain.Set("Quotes", "module://7?[VESKASTKPAGE.SYMBOL]");
  CNode web;
  web.Set("Profile", "http://[VESKA.HTMLSERVER]/[VESKASTKPAGE.AREA]/p?s=[VESKASTKPAGE.SYMBOL]");
  moduleMap_.Add(plain);
  moduleMap_.Add(web);
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->SendMessage(WM_COMMAND, kCmdModuleMapPageFirst, 0);
  // Only web addresses get the macros of the symbol page replaced.
  ASSERT_FALSE(opened_.empty());
  EXPECT_EQ(OpenedLinks().back(), "module://7?[VESKASTKPAGE.SYMBOL]");
  // The empty module shows no symbol, and a symbol without an area field is dropped: the default area.
  frame->SendMessage(WM_COMMAND, kCmdModuleMapPageFirst + 1, 0);
  // The server macro becomes web.example and the area macro A-CN, while the symbol macro becomes
  // nothing, which leaves the address ending in s=.
  EXPECT_EQ(OpenedLinks().back(), "http://web.example/A-CN/p?s=");
  opened_.clear();
  frame->SendMessage(WM_COMMAND, kCmdModuleMapPageFirst + 5, 0);  // no such node
  EXPECT_TRUE(opened_.empty());
  // The state does not depend on the map's length: two nodes are present, yet the item for the
  // last command stays enabled.
  EXPECT_TRUE(Enabled(frame, kCmdModuleMapPageLast));
  frame->DestroyWindow();
}

TEST_F(FrameModuleCommandsTest, AFunctionInAWorkspaceShowsThatWorkspaceOnItsEmptyModuleBeforeTheFunctionRuns) {
  const std::string page = Page("func");
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  ASSERT_EQ(frame->GetCurWorkspace(), 0);
  frame->PostFunctionInWorkspace(1, kFuncOpenAddress, "page://" + page);
  EXPECT_EQ(frame->GetCurWorkspace(), 1);
  EXPECT_EQ(OpenedLinks(), std::vector<std::string>{"module://0"});
  ASSERT_TRUE(SpinUntil([&] { return Address(frame) == "page://" + page; }));
  // The page must arrive in workspace 1, the one asked for, not in workspace 0 where the frame
  // started.
  EXPECT_EQ(opened_.back().first, 1);
  frame->DestroyWindow();
}

TEST_F(FrameModuleCommandsTest, ResettingTheSystemPagesDropsTheUserCopiesAndOpensTheActiveSetAgain) {
  const fs::path shipped = dir_ / "System";
  const fs::path user = dir_ / "UserData";
  fs::create_directories(shipped);
  fs::create_directories(user);
  WriteWholeFile((shipped / "Stock.kvp").string(), "shipped");
  // Both folders are set before the save, which puts the changed copy into the user folder beside
  // the shipped one. The reset is expected to remove that copy.
  kvRcSetSysFilePath(shipped.string());
  kvRcSetUserPath(user.string());
  ASSERT_TRUE(kvRcSaveSysFile("Stock.kvp", "changed"));
  ASSERT_TRUE(fs::exists(user / "Stock.kvp"));

  const std::string page = Page("system");
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  EXPECT_FALSE(Enabled(frame, kCmdResetSystemPages)) << "the empty module is no page set";
  EXPECT_FALSE(frame->IsActivePageSetLocked());
  ASSERT_TRUE(frame->OpenPageDocument(page, 0));
  EXPECT_FALSE(Enabled(frame, kCmdResetSystemPages)) << "a user page set";
  EXPECT_FALSE(frame->IsActivePageSetLocked());
  // The flags are set on the open document, as the page file written above was opened as an
  // ordinary user set. Before this, neither the reset command nor the lock query answered yes.
  frame->GetActiveDocument()->GetMultiPageData()->SetSystem(TRUE);
  frame->GetActiveDocument()->GetMultiPageData()->SetLock(TRUE);
  EXPECT_TRUE(Enabled(frame, kCmdResetSystemPages));
  EXPECT_TRUE(frame->IsActivePageSetLocked());
  opened_.clear();
  frame->SendMessage(WM_COMMAND, kCmdResetSystemPages, 0);
  EXPECT_FALSE(fs::exists(user / "Stock.kvp"));
  // The active set is opened again once, from its own address; the list was cleared just before
  // the command, so earlier openings do not count.
  EXPECT_EQ(OpenedLinks(), std::vector<std::string>{"page://" + page});
  frame->DestroyWindow();
}

TEST_F(FrameModuleCommandsTest, SystemFontsGoIntoEveryPaneOfTheActivePageSet) {
  const std::string path = (dir_ / "fonts.kvp").string();
  // Two tick panes give a page with two frames of one pane each, so a change that reaches only the
  // asking pane can be told from one that reaches the whole set.
  ASSERT_FALSE(WriteTestPageFile(path, "fonts", {PM_TICK, PM_TICK}).empty());
  g_pSysParam->SetDefaultFontFaces("SysText", "SysDigit");
  g_pSysParam->SetDefaultFont(14);
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->OpenPageDocument(path, 0));
  CPageData* page = frame->GetActiveDocument()->GetMultiPageData()->GetPage(0);
  ASSERT_NE(page, nullptr);
  std::vector<CModeData*> modes;
  for (int f = 0; f < 2; ++f) modes.push_back(page->GetFrame(f)->GetPane(0)->GetCurModeData());
  for (CModeData* mode : modes) {
    ASSERT_NE(mode, nullptr);
    // Text face and size start away from the system values; without this the final comparison
    // could pass with nothing changed.
    mode->SetTextFontFace("Other");
    mode->SetFontSize(9);
  }
  EXPECT_TRUE(Enabled(frame, ID_PAGE_DEFAULT_FONTS));
  // A pane's own command asks the frame, which then changes every pane of the set.
  auto* view = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->GetPaneFrame(0), nullptr);
  CPaneWnd* pane = view->GetPaneFrame(0)->GetCurPane();
  ASSERT_NE(pane, nullptr);
  // Sent to the pane of the first frame only. The wait below watches the mode of the second frame,
  // so it ends only when the change has gone beyond the pane that asked.
  pane->SendMessage(WM_COMMAND, ID_PANE_DEFAULT_FONTS, 0);
  ASSERT_TRUE(SpinUntil([&] { return modes[1]->GetFontSize() == 14; }));
  for (CModeData* mode : modes) {
    EXPECT_EQ(mode->GetTextFontFace(), "SysText");
    EXPECT_EQ(mode->GetDigitFontFace(), "SysDigit");
    EXPECT_EQ(mode->GetFontSize(), 14);
  }
  frame->DestroyWindow();
}

TEST_F(FrameModuleCommandsTest, LoginServiceCommandsCallTheirFunctionAndFollowTheirStates) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  // Marked after the frame is open, so calls made while it starts are left out of the comparison.
  MarkCalls();
  for (UINT id : {6412u, 6413u, 6414u, 6415u, 6416u, 6417u, 6438u}) frame->SendMessage(WM_COMMAND, id, 0);
  // The codes follow the order of sending: 6412 to 6417 give 6 to 11, and 6438 gives 21. That last
  // call goes out although the table below expects the item greyed in the same state, so a sent
  // command does not depend on its menu state.
  EXPECT_EQ(CallCodes(), (std::vector<int>{6, 7, 8, 9, 10, 11, 21}));
  for (const KVSCallRecord& call : CallsSinceMark()) {
    EXPECT_EQ(call.id, -1);
    EXPECT_EQ(call.text, "");
  }
  // Each row sets the connection and login mode and names one command with its expected state. An
  // automatic user greys 6417 and the futures password but not 6415.
  const struct {
    const char* name;
    bool connected;
    int loginMode;
    UINT id;
    BOOL enabled;
  } cases[] = {
      {"6414 connected", true, 0, 6414, TRUE},
      {"6416 not connected", false, 0, 6416, FALSE},
      {"6415 also with an automatic user", true, kAutoLoginModeUser, 6415, TRUE},
      {"6417 connected", true, 0, 6417, TRUE},
      {"6417 with an automatic user", true, kAutoLoginModeUser, 6417, FALSE},
      {"6425 with an automatic user", true, kAutoLoginModeUser, kCmdFuturesPassword, FALSE},
      {"6438 not logged in", true, 0, kCmdLoginCall21, FALSE},
  };
  // One frame serves all rows, because the service callbacks read both members anew whenever the
  // state is asked for.
  for (const auto& c : cases) {
    connected_ = c.connected;
    autoLoginMode_ = c.loginMode;
    EXPECT_EQ(Enabled(frame, c.id), c.enabled) << c.name;
  }
  frame->DestroyWindow();
}

// The colour dialogs' contract: whatever dialog is installed, OK with the entries as shown stores exactly the
// entries shown, the frame's colour set takes them, every frame reloads and the login service hears of it.
TEST_F(FrameModuleCommandsTest, ColourDialogsStoreWhatTheDialogHandsBackAndTellEveryoneAfterOk) {
  const fs::path params = dir_ / "params";
  fs::create_directories(params);
  // Points saving at the test folder; the read-back further down uses the same folder.
  g_pSysParam->SetFolder(params.string());
  CStockKey::SetInfoArray(kInfoSymbolCategories, {{"1", "Stocks"}, {"2", "Warrants"}});
  // The first number counts the values that follow, with six colours to an entry. Two categories
  // need 12, so a text of 6 does not fit and the defaults are shown instead.
  g_pSysParam->SetSymbolColorText("6,1,2,3,4,5,6");  // saved for one entry: ignored for two
  CSysParam::SetTitleMgrSource([this] { return &titles_; });
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  MarkCalls();

  frame->SendMessage(WM_COMMAND, kCmdSymbolColors, 0);
  ASSERT_EQ(shownEntries_.size(), 2u);
  EXPECT_EQ(shownEntries_[1].name, "Warrants");
  const std::string defaults = FlattenColorEntries(shownEntries_);
  // The count 12, then the same six default colours for each of the two categories.
  EXPECT_EQ(defaults, "12,16777215,0,0,6288639,0,0,16777215,0,0,6288639,0,0");
  EXPECT_EQ(g_pSysParam->GetSymbolColorText(), defaults);
  EXPECT_EQ(frame->GetColorSet().GetSymbolColorTable().size(), 12u);
  EXPECT_EQ(reloads_, std::vector<std::string>{"symbols"});
  // The order matters: the parameters are reported as saved first, the colour change after that.
  EXPECT_EQ(CallCodes(), (std::vector<int>{kKvsCallSysParamSaved, kKvsCallColorsChanged}));
  // A fresh object starts without the global's values, so equal text can only have come from the
  // saved parameters.
  CSysParam saved;
  saved.SetFolder(params.string());
  saved.ReadSymbolColors();
  EXPECT_EQ(saved.GetSymbolColorText(), defaults) << "saved with the system parameters";

  // A dialog that changes a colour: the change is what is stored; Cancel stores nothing.
  colorDialog_ = [](CWnd*, UINT, const CColorSet&, std::vector<ColorEntry>& entries) {
    // Colour 1 of the first entry is the third number of the text, after the count and colour 0.
    // 0x0000FF is 255, hence the expected beginning 12,16777215,255.
    entries[0].colors[1] = 0x0000FF;
    return TRUE;
  };
  frame->SendMessage(WM_COMMAND, kCmdSymbolColors, 0);
  EXPECT_EQ(g_pSysParam->GetSymbolColorText().rfind("12,16777215,255,", 0), 0u) << g_pSysParam->GetSymbolColorText();
  colorDialog_ = [](CWnd*, UINT, const CColorSet&, std::vector<ColorEntry>&) { return FALSE; };
  const std::string before = g_pSysParam->GetSymbolColorText();
  frame->SendMessage(WM_COMMAND, kCmdSymbolColors, 0);
  EXPECT_EQ(g_pSysParam->GetSymbolColorText(), before);
  // One reload for each OK, the unchanged and the changed one; Cancel added none.
  EXPECT_EQ(reloads_.size(), 2u);

  // Fields: one entry per field of the title manager; missing values are no colour.
  titles_.SetFieldTable({6, 17});
  // Three values are saved where two fields need 12. Unlike the symbol colours, the short text is
  // not thrown away: 1, 2 and 3 stay in front and the other nine places are filled with
  // 4294967295.
  g_pSysParam->SetFieldColorText("3,1,2,3");
  colorDialog_ = KeepColorEntries;
  frame->SendMessage(WM_COMMAND, kCmdFieldColors, 0);
  ASSERT_EQ(shownEntries_.size(), 2u);
  EXPECT_EQ(shownEntries_[0].name, "6");
  EXPECT_EQ(g_pSysParam->GetFieldColorText(), "12,1,2,3,4294967295,4294967295,4294967295,4294967295,4294967295,"
                                              "4294967295,4294967295,4294967295,4294967295");
  EXPECT_EQ(reloads_.back(), "fields");

  // Refused while another guarded dialog is open.
  shownEntries_.clear();
  {
    // The guard is held only inside this block and is released by its destructor. As shownEntries_
    // was cleared before, it stays empty only if the dialog function was not called.
    CSingleDBChecker other;
    ASSERT_TRUE(other.Check());
    frame->SendMessage(WM_COMMAND, kCmdFieldColors, 0);
  }
  EXPECT_TRUE(shownEntries_.empty());
  frame->DestroyWindow();
}

TEST_F(FrameModuleCommandsTest, TheSymbolListAndTitleEditorsRunOverTheFrameAndKeepWhatTheUserTookOver) {
  // One user list exists beforehand, so the list made in the editor must come second, at index 1
  // with the ID ID_2.
  lists_.AddSymbolList("ID_1", kListUser, "Mine", "2330.TW", 1);
  CKVTitle wide("T1", "Wide", 0);
  CKVTitle narrow("T2", "Narrow", 0);
  titles_.Add(wide);
  titles_.Add(narrow);
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  std::vector<std::string> dialogs;
  // Replaces the fixture's responder and plays the user inside each dialog. It captures locals by
  // reference, which holds because the dialogs run while the SendMessage calls below are still
  // waiting.
  SetModalResponder([&](const ModalRequest& request) {
    if (auto* editor = dynamic_cast<CSymbolListDlg*>(request.dialog)) {
      dialogs.push_back("lists");
      EXPECT_EQ(request.owner, frame->GetSafeHwnd());
      editor->SetDlgItemText(kIdListEditName, "New one");
      // Three rows separated by commas. The one that begins with a colon is counted as well, so
      // the list must end with 3 symbols.
      editor->SetDlgItemText(kIdListEditRows, "2317.TW,:Tech,2454.TW");
      // Name and rows have to be filled in before New is pressed, since New takes them from the
      // controls; OK then closes the editor and keeps the list.
      editor->SendMessage(WM_COMMAND, kIdListEditNew, 0);
      editor->SendMessage(WM_COMMAND, IDOK, 0);
      return static_cast<int>(IDOK);
    }
    if (auto* chooser = dynamic_cast<CTitleListDlg*>(request.dialog)) {
      dialogs.push_back("titles");
      // Index 1 is T2, the second title added. Selecting it comes first, because the default
      // button acts on the selection.
      chooser->GetLists().SelectAsUser(1);
      chooser->SendMessage(WM_COMMAND, kIdTitleListDefault, 0);
      chooser->SendMessage(WM_COMMAND, IDOK, 0);
      return static_cast<int>(IDOK);
    }
    return static_cast<int>(IDCANCEL);
  });
  frame->SendMessage(WM_COMMAND, kCmdSymbolListEditor, 0);
  ASSERT_EQ(lists_.GetKVSymbolListCount(kListUser), 2);
  SymbolListInfo info;
  ASSERT_TRUE(lists_.GetKVSymbolListInfo(kListUser, 1, info));
  EXPECT_EQ(info.GetName(), "New one");
  EXPECT_EQ(info.GetID(), "ID_2");
  EXPECT_EQ(lists_.GetKVSymbolCount(kListUser, 1), 3);
  frame->SendMessage(WM_COMMAND, kCmdTitleListEditor, 0);
  // GetDefault returns an object the caller owns, so the pointer is taken into a unique_ptr.
  std::unique_ptr<CKVTitle> chosen(titles_.GetDefault());
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->GetID(), "T2");
  // Shows that both editors ran once each, in the order of the commands; without it a dialog that
  // never opened could go unnoticed.
  EXPECT_EQ(dialogs, (std::vector<std::string>{"lists", "titles"}));
  frame->DestroyWindow();
}

TEST_F(FrameModuleCommandsTest, ThePageNumberListRunsModalUnderTheSingleDialogGuard) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  int shown = 0;
  // Counts only the page-number list, so another modal request cannot be taken for it, and cancels
  // whatever is shown.
  SetModalResponder([&](const ModalRequest& request) {
    if (dynamic_cast<CPageNoListDlg*>(request.dialog) != nullptr) ++shown;
    return static_cast<int>(IDCANCEL);
  });
  {
    CSingleDBChecker other;
    ASSERT_TRUE(other.Check());
    frame->SendMessage(WM_COMMAND, kCmdPageNoList, 0);
  }
  EXPECT_EQ(shown, 0);
  // The same command again, now that the other guard is gone: it must open the list once, which
  // shows that the refusal came from the guard.
  frame->SendMessage(WM_COMMAND, kCmdPageNoList, 0);
  EXPECT_EQ(shown, 1);
  frame->DestroyWindow();
}

// The frame's menu and tool-bar items of page commands show what the active page window allows.
TEST_F(FrameModuleCommandsTest, PageCommandItemsFollowTheActivePageWindow) {
  const std::string path = (dir_ / "two.kvp").string();
  // Two frames are needed, since the link command is expected to be enabled for them.
  ASSERT_FALSE(WriteTestPageFile(path, "two", {PM_TICK, PM_TICK}).empty());
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->OpenPageDocument(path, 0));
  EXPECT_FALSE(Enabled(frame, kCmdPageUndoDrag)) << "no bar was dragged";
  EXPECT_TRUE(Enabled(frame, kCmdPageLink)) << "two frames of an unlocked set";
  // The lock goes through the command and not straight into the data, so the same route that sets
  // it is also covered.
  frame->SendMessage(WM_COMMAND, ID_PANE_LOCK_PAGE, 0);
  ASSERT_TRUE(frame->GetActiveDocument()->GetMultiPageData()->GetLock());
  EXPECT_FALSE(Enabled(frame, kCmdPageLink)) << "a locked set refuses links";
  // Enabled returns only the enabled flag, so the check mark needs an item of its own.
  CCmdUI lock;
  lock.m_nID = ID_PANE_LOCK_PAGE;
  frame->UpdateCommand(lock);
  EXPECT_TRUE(lock.m_checked);
  frame->DestroyWindow();
}

}  // namespace
