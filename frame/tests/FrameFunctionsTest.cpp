// The numbered functions, the Escape chain, the alert set-up of the pending symbol, auto-play driven by its
// timer and the last pages offered after the frame is made, on a real offscreen main frame with real page files.
#include <gtest/gtest.h>

#include <optional>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "config/Config.h"
#include "config/SysParam.h"
#include "ext/base/SingleDBChecker.h"
#include "frame/FrameSettings.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/SetWSDocDlg.h"
#include "frame/SysparamDlg.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/Menu.h"
#include "frame/tests/LinkTestSupport.h"
#include "frame/tests/PageTestSupport.h"
#include "pages/PlayList.h"
#include "pages/document/kvDoc.h"
#include "pages/panes/PaneHost.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/ScopedBaseFolder.h"
#include "testsupport/ScopedGlobal.h"

namespace fs = std::filesystem;

namespace {

// Drives the main frame's command handlers with the fixture acting as server, user and clock.
// Services installed in SetUp feed the frame its addresses, list conversions and play list, and
// record each page it starts to open in opened_. Much of the frame's work is posted rather than
// done at once, so tests send a command, call Settle to let the queue run, and then check. Global
// state such as the system parameters, user id and folders is shared between tests, and is put
// back in TearDown.
constexpr const char* kFunctionsFrameKey = "Software\\Veska\\Terminal\\TEST\\1";

class FrameFunctionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Taken before a test changes the global parameters; the reset in TearDown brings the old
    // values back.
    sysParam_.emplace(*g_pSysParam);
    MainFrameServices services;
    services.menus.loadString = [](UINT id) { return StrFormat("<%u>", id); };
    // Reads the member at each call, so a test can finish the start-up after the frame already
    // exists.
    services.login.appInitDone = [this] { return appInitDone_; };
    services.login.isServiceConnected = [] { return true; };
    services.symbols.symbolSources.submit = [](std::function<void()>) { return TRUE; };
    services.symbols.symbolSources.recentSymbols = [] { return std::vector<std::string>(); };
    services.addresses.expandUrlMacros = [](const std::string& text, const char* symbol) {
      return ExpandLinkLike(text, symbol, "DEF");
    };
    services.addresses.urlItem = [](int n) { return StrFormat("page://item%d.kvp?[VESKA.SYMBOL]", n); };
    // Returning false means the text is no group id, and the frame then keeps the text as it was.
    services.symbols.listIdFromGroupId = [](const std::string& text, std::string& listText) {
      if (text != "G:17") return false;
      listText = "2,17";
      return true;
    };
    services.pages.pageOpening = [this](int workspace, const std::string& link) {
      opened_.emplace_back(workspace, link);
    };
    services.pages.resolvePageFile = [](const std::string& path, std::string& link) {
      link = "page://" + path;
      return true;
    };
    // Gives out the address of the fixture's own list, so SetPlayList can change the list under a
    // frame that is already playing it.
    services.pages.autoPlayList = [this](int) { return &playList_; };
    // Returning false plays the user cancelling the auto-play dialog.
    services.pages.runAutoPlayDialog = [this](CWnd*, int) { return playDialogOk_; };
    SetMainFrameServices(std::move(services));
    PaneServices panes;
    panes.sendPrice = [this](const SendPriceRecord& record) { sentPrices_.push_back(record.symbol); };
    SetPaneServices(std::move(panes));
    SetModalResponderRequired(true);
    SetModalResponder([this](const ModalRequest& request) {
      told_.push_back(request.text);
      return static_cast<int>(IDOK);
    });
  }
  void TearDown() override {
    SetModalResponder({});
    SetModalResponderRequired(false);
    SetPaneServices({});
    SetMainFrameServices({});
    sysParam_.reset();
    // The folders a test took go back: a later page open would otherwise go through a temporary copy in them.
    CConfig::SetUserID("");
    SetDataFolder("");
  }
  CMainFrame* Open() { return ShowTestMainFrame(new CMainFrame(), 1, kFunctionsFrameKey); }
  std::vector<std::string> OpenedLinks() const {
    std::vector<std::string> links;
    for (const auto& [workspace, link] : opened_) links.push_back(link);
    return links;
  }
  // Pumps messages for a short while so that commands the frame posted to itself get handled;
  // without it the checks would run too early.
  static void Settle() { SpinFor(30); }

  MainFrameTestWorld world_{"frame-functions-"};
  const fs::path& dir_ = world_.dir();
  std::optional<ScopedGlobal<CSysParam>> sysParam_;  // the system parameters as the test found them
  ScopedBaseFolder base_;  // the install folder as the test found it
  bool appInitDone_ = false;
  std::vector<std::pair<int, std::string>> opened_;
  std::vector<std::string> told_;
  std::vector<std::string> sentPrices_;
  // Sets the frame's play list: one entry per page, all of the same time.
  void SetPlayList(const std::vector<std::string>& pages, int seconds) {
    // Assigns into the same object, so the pointer the frame obtained from the service stays valid
    // and sees the new items.
    playList_ = CPlayList("play", "id");
    for (const std::string& page : pages) playList_.AddItem({page, page, seconds});
  }
  CPlayList playList_;
  bool playDialogOk_ = true;
};

// One call of PostFunction: the number and text given, the links that should open, and the pending
// number left afterwards, where -1 means none.
struct FunctionCase {
  const char* name;
  int code;
  const char* param;
  std::vector<std::string> opened;
  int pendingAfter;
};

TEST_F(FrameFunctionsTest, NumberedFunctionsPostTheirCommandAndSomeDoNothing) {
  const FunctionCase cases[] = {
      {"3 does nothing", 3, "page://x.kvp", {}, -1},
      {"97 does nothing", 97, "page://x.kvp", {}, -1},
      {"below the range", -1, "page://x.kvp", {}, -1},
      {"above the range", 101, "page://x.kvp", {}, -1},
      {"URL item of its number", 5, "2330.TW", {"page://item5.kvp?2330.TW"}, 5},
      {"a group id becomes the list id's text", 17, "G:17", {"page://item17.kvp?2,17"}, 17},
      {"a plain text stays", 17, "2330.TW", {"page://item17.kvp?2330.TW"}, 17},
      {"no conversion outside 11 to 49", 63, "G:17", {"page://item63.kvp?G:17"}, 63},
      {"the text is the address", 50, "page://[VESKA.HTMLSERVER].kvp", {"page://web.example.kvp"}, 50},
      {"62 opens the link and clears the number", 62, "page://link.kvp", {"page://link.kvp"}, -1},
  };
  for (const FunctionCase& c : cases) {
    SCOPED_TRACE(c.name);
    // A new frame for each case, because the pending number outlives the command: after code 5 it
    // stays 5 and would spoil the next case's starting value.
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->GetPendingFunction(), -1);
    opened_.clear();
    frame->PostFunction(c.code, c.param);
    // Nothing runs before the caller has returned: the command is posted.
    EXPECT_TRUE(opened_.empty());
    Settle();
    EXPECT_EQ(OpenedLinks(), c.opened);
    EXPECT_EQ(frame->GetPendingFunction(), c.pendingAfter);
    frame->DestroyWindow();
  }
}

// The frame keeps one text, not one for each posted command. Both commands are handled after the
// second call has replaced that text, so "first" is lost and "second" opens twice.
TEST_F(FrameFunctionsTest, TwoFunctionsPostedBackToBackBothOpenTheSecondText) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->PostFunction(50, "page://first.kvp");
  frame->PostFunction(50, "page://second.kvp");
  Settle();
  EXPECT_EQ(OpenedLinks(), (std::vector<std::string>{"page://second.kvp", "page://second.kvp"}));
  opened_.clear();
  frame->PostFunction(62, "page://a.kvp");
  frame->PostFunction(62, "page://b.kvp");
  Settle();
  // Function 62 clears the pending number when it runs, yet the second posted 62 still finds the
  // text and opens it.
  EXPECT_EQ(OpenedLinks(), (std::vector<std::string>{"page://b.kvp", "page://b.kvp"}));
  frame->DestroyWindow();
}

TEST_F(FrameFunctionsTest, TheAlertSetUpGetsTheSendPriceRecordOfThePendingSymbol) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  // The link target carries more than the symbol; the record should hold just the part before the
  // bar.
  frame->SetLinkTarget("2330.TW|TSE");
  frame->SendMessage(WM_COMMAND, ID_PANE_SEND_PRICE, 0);
  EXPECT_EQ(sentPrices_, std::vector<std::string>{"2330.TW"});
  // The pending text is used once.
  frame->SendMessage(WM_COMMAND, ID_PANE_SEND_PRICE, 0);
  // The second command still sends a record, but with an empty symbol, because the first one used
  // the pending text up.
  EXPECT_EQ(sentPrices_, (std::vector<std::string>{"2330.TW", ""}));
  frame->DestroyWindow();
}

TEST_F(FrameFunctionsTest, AutoPlayOpensTheListsPagesInTurnAsItsTimerTicks) {
  const std::string first = (dir_ / "a.kvp").string();
  const std::string second = (dir_ / "b.kvp").string();
  ASSERT_FALSE(WriteTestPageFile(first, "a").empty());
  ASSERT_FALSE(WriteTestPageFile(second, "b").empty());
  SetPlayList({first, second}, 5);
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  auto tick = [frame] {
    // The timer posts the tick; the tick opens the next page when the item's time is up.
    frame->SendMessage(WM_TIMER, kAutoPlayTimer, 0);
    Settle();
  };
  playDialogOk_ = false;
  frame->SendMessage(WM_COMMAND, kCmdStartAutoPlay, 0);
  // Position -1 means that auto-play is not running; 0 means it has started and no item has been
  // opened yet.
  EXPECT_EQ(frame->GetAutoPlayPosition(), -1) << "cancelled";
  playDialogOk_ = true;
  frame->SendMessage(WM_COMMAND, kCmdStartAutoPlay, 0);
  ASSERT_EQ(frame->GetAutoPlayPosition(), 0);
  // The test is the clock: the frame's own half-second timer is stopped and each tick is sent.
  frame->KillTimer(kAutoPlayTimer);
  // Drops whatever was recorded while the frame started, so the counts below are about auto-play
  // alone.
  opened_.clear();
  tick();
  EXPECT_EQ(OpenedLinks(), std::vector<std::string>{"page://" + first});
  EXPECT_EQ(frame->GetActiveDocument()->GetPageURL().GetText(), "page://" + first);
  // Opening an item loads the clock with that item's seconds, and each later tick takes half a
  // second off.
  EXPECT_EQ(frame->GetAutoPlayClock(), 5.0);
  // Five seconds are ten ticks of half a second: the ninth leaves the first page, the tenth opens the second.
  for (int i = 0; i < 9; ++i) tick();
  // Nine ticks take 4.5 from 5.0 and leave 0.5, so the first page is still showing; the tenth
  // reaches zero.
  EXPECT_EQ(OpenedLinks().size(), 1u);
  tick();
  EXPECT_EQ(OpenedLinks(), (std::vector<std::string>{"page://" + first, "page://" + second}));
  EXPECT_EQ(frame->GetActiveDocument()->GetPageURL().GetText(), "page://" + second);
  // After the last item the list starts again.
  for (int i = 0; i < 10; ++i) tick();
  EXPECT_EQ(OpenedLinks().back(), "page://" + first);
  EXPECT_EQ(OpenedLinks().size(), 3u);

  // The list loses its second page while the first shows: the position past its end opens an empty address
  // (nothing) once, which stays the default ten seconds, then the first page comes again.
  SetPlayList({first}, 5);
  // The position names the item to open next, not the one on show: the first page is visible while
  // it stands at 1. With the list cut to one entry, 1 now lies past the end.
  ASSERT_EQ(frame->GetAutoPlayPosition(), 1);
  for (int i = 0; i < 10; ++i) tick();
  EXPECT_EQ(OpenedLinks().size(), 3u);
  EXPECT_EQ(frame->GetAutoPlayPosition(), 0);
  // The empty turn has no item to take a time from, so the clock gets ten seconds. That makes
  // twenty ticks: nineteen leave 0.5 and the twentieth opens the first page.
  EXPECT_EQ(frame->GetAutoPlayClock(), 10.0);
  for (int i = 0; i < 19; ++i) tick();
  EXPECT_EQ(OpenedLinks().size(), 3u);
  tick();
  EXPECT_EQ(OpenedLinks().size(), 4u);
  EXPECT_EQ(OpenedLinks().back(), "page://" + first);

  // A disabled frame (a modal dialog is up) stops it.
  frame->EnableWindow(FALSE);
  tick();
  frame->EnableWindow(TRUE);
  EXPECT_EQ(frame->GetAutoPlayPosition(), -1);
  EXPECT_EQ(frame->GetAutoPlayClock(), -1.0);
  // Enabling the frame does not resume play: a further tick opens nothing, and EndAutoPlay returns
  // FALSE as there is nothing left to end.
  tick();
  EXPECT_EQ(OpenedLinks().size(), 4u);
  EXPECT_FALSE(frame->EndAutoPlay());
  frame->DestroyWindow();
}

TEST_F(FrameFunctionsTest, EscapeRestoresTheEnlargedPaneBeforeItStopsAutoPlay) {
  const std::string file = (dir_ / "two.kvp").string();
  // Two panes, so that enlarging one is a real change of the page for Escape to undo.
  ASSERT_FALSE(WriteTestPageFile(file, "two", {PM_TICK, PM_KCHART}).empty());
  SetPlayList({file}, 5);
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  ASSERT_TRUE(frame->OpenPageURL(file, 0));
  Settle();
  auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->ZoomActiveFrame(TRUE));
  ASSERT_TRUE(page->IsZoomed());
  // Started after the zoom, so both things Escape can end are active at the same time and the
  // order between them shows.
  frame->SendMessage(WM_COMMAND, kCmdStartAutoPlay, 0);
  ASSERT_EQ(frame->GetAutoPlayPosition(), 0);

  // First the enlarged pane, with auto-play still running.
  frame->SendMessage(WM_COMMAND, kCmdEscapeKey, 0);
  Settle();
  EXPECT_FALSE(page->IsZoomed());
  EXPECT_EQ(frame->GetAutoPlayPosition(), 0);
  // Then auto-play.
  frame->SendMessage(WM_COMMAND, kCmdEscapeKey, 0);
  EXPECT_EQ(frame->GetAutoPlayPosition(), -1);
  EXPECT_FALSE(page->IsZoomed());
  frame->DestroyWindow();
}

TEST_F(FrameFunctionsTest, TheLastPagesAreOfferedAndOnlyWorkspaceZerosIsReopened) {
  const std::string first = (dir_ / "first.kvp").string();
  const std::string second = (dir_ / "second.kvp").string();
  ASSERT_FALSE(WriteTestPageFile(first, "first").empty());
  ASSERT_FALSE(WriteTestPageFile(second, "second").empty());
  g_pSysParam->SetUseLastPage(TRUE);
  // With this off, the remembered pages are reopened without asking; the next test turns it on and
  // gets the dialog.
  g_pSysParam->SetLastPage(FALSE);
  {
    CFrameSettings settings;
    ASSERT_TRUE(settings.Open(1, 0));
    ASSERT_TRUE(settings.SaveLastUrl(0, "First", first));
    ASSERT_TRUE(settings.SaveLastUrl(1, "Second", second));
  }
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  std::vector<std::string> list;
  ASSERT_TRUE(frame->ReadLastUrls(list));
  // A flat list of title and path in turn, in workspace order, so entry 2 * n is the title for
  // workspace n here.
  EXPECT_EQ(list, (std::vector<std::string>{"First", first, "Second", second}));

  // Before start-up is done nothing is offered.
  frame->SendMessage(WM_COMMAND, kCmdPostWorkspaceDocs, 0);
  Settle();
  EXPECT_TRUE(frame->GetActiveDocument()->IsNullModule());

  appInitDone_ = true;
  // While a modal dialog is up the offer waits; the retry timer asks again until the frame is enabled.
  frame->EnableWindow(FALSE);
  frame->SendMessage(WM_COMMAND, kCmdPostWorkspaceDocs, 0);
  frame->SendMessage(WM_TIMER, kLastPagesRetryTimer, 0);
  Settle();
  EXPECT_TRUE(frame->GetActiveDocument()->IsNullModule());
  frame->EnableWindow(TRUE);
  frame->SendMessage(WM_TIMER, kLastPagesRetryTimer, 0);
  Settle();
  EXPECT_EQ(frame->GetCurWorkspace(), 0);
  EXPECT_EQ(frame->GetWorkspaceDocument(0)->GetPageURL().GetText(), "page://" + first);
  EXPECT_TRUE(frame->GetWorkspaceDocument(1)->IsNullModule()) << "workspace 1 opens its page when first shown";
  // The page not yet opened is kept as title and path joined by a semicolon, to be used when
  // workspace 1 is first shown.
  EXPECT_EQ(frame->GetRememberedPage(1), "Second;" + second);
  EXPECT_TRUE(frame->IsWindowEnabled());
  // The offer takes the single-dialog guard, and a count left above zero would keep later dialogs
  // away.
  EXPECT_EQ(CSingleDBChecker::GetRefCount(), 0);
  // The offer runs once in the frame's life.
  opened_.clear();
  frame->SendMessage(WM_COMMAND, kCmdPostWorkspaceDocs, 0);
  Settle();
  EXPECT_TRUE(opened_.empty());
  EXPECT_TRUE(told_.empty());
  frame->DestroyWindow();
}

TEST_F(FrameFunctionsTest, TheOfferDialogListsOnlyPairsWithBothPartsAndKeepsTheCheckedOnes) {
  g_pSysParam->SetUseLastPage(TRUE);
  g_pSysParam->SetLastPage(TRUE);
  const std::string first = (dir_ / "first.kvp").string();
  ASSERT_FALSE(WriteTestPageFile(first, "first").empty());
  {
    CFrameSettings settings;
    ASSERT_TRUE(settings.Open(1, 0));
    ASSERT_TRUE(settings.SaveLastUrl(0, "First", first));
    // A workspace that had no page leaves an empty pair; it must not appear in the dialog, which
    // is why the list below has one entry, not two.
    ASSERT_TRUE(settings.SaveLastUrl(1, "", ""));
  }
  appInitDone_ = true;
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->SendMessage(WM_COMMAND, kCmdPostWorkspaceDocs, 0);
  // The command returns while the dialog is still open. Until it closes, the frame is disabled and
  // the guard is held, and both must be undone together.
  CSetWSDocDlg* dialog = frame->GetLastPagesDialog();
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(frame->IsWindowEnabled());
  EXPECT_EQ(CSingleDBChecker::GetRefCount(), 1);
  EXPECT_EQ(dialog->GetList().GetCount(), 1);
  dialog->SendMessage(WM_COMMAND, IDOK, 0);
  Settle();
  EXPECT_EQ(frame->GetLastPagesDialog(), nullptr);
  EXPECT_TRUE(frame->IsWindowEnabled());
  EXPECT_EQ(CSingleDBChecker::GetRefCount(), 0);
  EXPECT_EQ(frame->GetWorkspaceDocument(0)->GetPageURL().GetText(), "page://" + first);
  frame->DestroyWindow();
}

TEST(SetWSDocDlgTest, ThreePairsWithAnEmptySecondNameShowTwoAndTheSecondEntryYieldsTheThirdPair) {
  CWnd owner;
  ASSERT_TRUE(owner.Create("WsDocOwner", "owner", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
  struct Case {
    const char* name;
    std::vector<int> checked;  // list entries left checked
    UINT button;
    std::vector<std::string> result;
  };
  const Case cases[] = {
      {"all kept", {0, 1}, IDOK, {"A;page://a", "C;page://c"}},
      {"only the second entry", {1}, IDOK, {"C;page://c"}},
      {"cancel", {0, 1}, IDCANCEL, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CSetWSDocDlg dialog;
    dialog.SetPairs({"A", "page://a", "", "page://b", "C", "page://c"});
    ASSERT_TRUE(dialog.Open(&owner));
    ASSERT_EQ(dialog.GetList().GetCount(), 2);
    EXPECT_EQ(dialog.GetList().GetCheck(0), 1);
    EXPECT_EQ(dialog.GetList().GetCheck(1), 1);
    // Entries start out checked, so a case only has to uncheck those it does not name.
    for (int i = 0; i < 2; ++i)
      if (std::find(c.checked.begin(), c.checked.end(), i) == c.checked.end()) dialog.GetList().SetCheck(i, 0);
    dialog.SendMessage(WM_COMMAND, c.button, 0);
    EXPECT_EQ(dialog.GetSafeHwnd(), nullptr) << "the dialog closes itself";
    EXPECT_EQ(dialog.GetResult(), c.result);
  }
  // Filled without showing: every pair with both parts.
  CSetWSDocDlg hidden;
  hidden.SetPairs({"A", "page://a", "B", "", "C", "page://c"});
  // There are no check boxes to ask without a window, so completeness alone decides. Here B lacks
  // its address, the other half of the rule that both parts must be there.
  hidden.FillResult();
  EXPECT_EQ(hidden.GetResult(), (std::vector<std::string>{"A;page://a", "C;page://c"}));
  owner.DestroyWindow();
}

struct UserFolderCase {
  const char* link;
  const char* user;
  const char* expected;
};

// The user's id goes in right after the User folder, with either kind of slash, and a path that
// already has it is left alone, so applying it twice does no harm. An empty user id, or a path
// without a User folder, also leaves the link unchanged.
TEST(LastPagesUserFolderTest, LinksOfTheSharedUserFolderGetTheUsersFolder) {
  const UserFolderCase cases[] = {
      {"page://C:\\VK\\User\\Page\\a.kvp", "A123", "page://C:\\VK\\User\\A123\\Page\\a.kvp"},
      {"page://C:\\VK\\User\\A123\\Page\\a.kvp", "A123", "page://C:\\VK\\User\\A123\\Page\\a.kvp"},
      {"page://\\[VESKA.USER]\\Page\\a.kvp", "A123", "page://\\User\\A123\\Page\\a.kvp"},
      {"page:///opt/vk/User/Page/a.kvp", "A123", "page:///opt/vk/User/A123/Page/a.kvp"},
      {"page:///opt/vk/User/A123/Page/a.kvp", "A123", "page:///opt/vk/User/A123/Page/a.kvp"},
      {"page:///opt/vk/User/Page/a.kvp", "", "page:///opt/vk/User/Page/a.kvp"},
      {"page:///opt/vk/Page/a.kvp", "A123", "page:///opt/vk/Page/a.kvp"},
  };
  for (const UserFolderCase& c : cases) EXPECT_EQ(CMainFrame::WithUserFolder(c.link, c.user), c.expected) << c.link;
}

}  // namespace

namespace {

// The frame manager's window in the settings tests: it keeps the commands it is sent.
class SettingsFrameMgrWnd : public CWnd {
 public:
  std::vector<UINT> commands;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_COMMAND) return CWnd::WindowProc(message, wParam, lParam);
    commands.push_back(static_cast<UINT>(wParam));
    // Commands stop here instead of going on to CWnd, while other messages keep their normal
    // handling.
    return 0;
  }
};

TEST_F(FrameFunctionsTest, ColourSchemeCommandsStoreTheSchemeAndCheckIt) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  for (UINT id = kCmdColorSchemeFirst; id <= kCmdColorSchemeLast; ++id) {
    frame->SendMessage(WM_COMMAND, id, 0);
    // The stored scheme is the command's offset from the first id, so the first command stores 0.
    EXPECT_EQ(frame->GetSettingValues().colorSet, static_cast<int>(id - kCmdColorSchemeFirst));
    // Asks for the state of the whole group after each choice, since the old scheme's mark has to
    // go when the new one gets its own.
    for (UINT other = kCmdColorSchemeFirst; other <= kCmdColorSchemeLast; ++other) {
      CCmdUI ui;
      ui.m_nID = other;
      frame->UpdateCommand(ui);
      EXPECT_EQ(ui.m_checked, other == id ? TRUE : FALSE) << id << " " << other;
    }
  }
  frame->DestroyWindow();
}

TEST_F(FrameFunctionsTest, SystemParametersAfterOkAreSavedAndAChangeOfWhereTheyAreKeptMovesTheUsersData) {
  SetDataFolder(dir_.string());
  ASSERT_TRUE(CConfig::SetBaseFolder(dir_.string()));
  ASSERT_TRUE(CConfig::SetUserID("A123"));
  const std::string perUser = CConfig::GetUserPath(TRUE);
  const std::string shared = CConfig::GetUserPath(FALSE);
  // The two paths must differ, or the move checked below would have the same source and target.
  ASSERT_NE(perUser, shared);
  // The parameters are saved as a file in this folder, so it has to exist before the dialog's OK.
  fs::create_directories(perUser + "/Data");
  g_pSysParam->SetFolder(perUser + "/Data");
  g_pSysParam->SetSaveSettingByAcc(TRUE);
  SettingsFrameMgrWnd frameMgr;
  ASSERT_TRUE(frameMgr.CreateHidden("SettingsFrameMgr"));
  std::vector<std::string> steps;
  // Starts from the services SetUp installed and adds to them, so the recorders stay in place;
  // they are set before the frame is opened.
  MainFrameServices services = GetMainFrameServices();
  services.manager.frameManagerWindow = [&frameMgr] { return frameMgr.GetSafeHwnd(); };
  services.pages.moveUserData = [&steps](const std::string& from, const std::string& to) {
    steps.push_back("move " + from + " > " + to);
    // Really copies the files, so that the shared folder can be checked afterwards; the relocation
    // below is merely noted.
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  };
  services.pages.relocateUserPaths = [&steps](const std::string& from, const std::string& to) {
    steps.push_back("relocate " + from + " > " + to);
  };
  SetMainFrameServices(services);
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);

  // Cancel: nothing follows.
  SetModalResponder([](const ModalRequest&) { return static_cast<int>(IDCANCEL); });
  frame->SendMessage(WM_COMMAND, kCmdSysParams, 0);
  EXPECT_TRUE(frameMgr.commands.empty());
  EXPECT_FALSE(fs::exists(perUser + "/Data/SysParam.xml"));

  // OK with the setting switched off in the dialog.
  std::string title;
  SetModalResponder([&title](const ModalRequest& request) {
    auto* dialog = dynamic_cast<CSysparamDlg*>(request.dialog);
    if (dialog == nullptr) return static_cast<int>(IDCANCEL);
    title = dialog->GetWindowText();
    // Changes the dialog's parameters while it is up. The global ones are read after OK to see
    // that the change arrived there.
    dialog->GetParam().SetSaveSettingByAcc(FALSE);
    return static_cast<int>(IDOK);
  });
  frame->SendMessage(WM_COMMAND, kCmdSysParams, 0);
  EXPECT_EQ(title, "<60090>");
  EXPECT_EQ(frameMgr.commands, std::vector<UINT>{9253});
  EXPECT_FALSE(g_pSysParam->GetSaveSettingByAcc());
  EXPECT_TRUE(fs::exists(perUser + "/Data/SysParam.xml")) << "saved where the parameters were kept";
  // The data moves first and the paths are rewritten after it. The save must come before both,
  // because the copy in the shared folder can only contain SysParam.xml if it was already in the
  // user's folder.
  EXPECT_EQ(steps,
            (std::vector<std::string>{"move " + perUser + " > " + shared, "relocate " + perUser + " > " + shared}));
  EXPECT_TRUE(fs::exists(shared + "/Data/SysParam.xml"));
  // Once the settings are shared, no user id stays in force.
  EXPECT_EQ(CConfig::GetUserID(FALSE), "");

  // The same setting again moves nothing.
  steps.clear();
  SetModalResponder([](const ModalRequest&) { return static_cast<int>(IDOK); });
  frame->SendMessage(WM_COMMAND, kCmdSysParams, 0);
  EXPECT_TRUE(steps.empty());
  // The frame manager is told on each OK, even one that changes nothing, so the second OK brings
  // the count to 2.
  EXPECT_EQ(frameMgr.commands.size(), 2u);
  // The frame goes first: the services it uses refer to frameMgr and steps, which are locals of
  // this test.
  frame->DestroyWindow();
  frameMgr.DestroyWindow();
  CConfig::SetUserID("");
  SetDataFolder("");
}

}  // namespace

namespace {

TEST_F(FrameFunctionsTest, AWorkspaceOpensALinkAndTheFrameGoesBackToThePageWorkspaceItCameFrom) {
  const std::string file = (dir_ / "w.kvp").string();
  ASSERT_FALSE(WriteTestPageFile(file, "w").empty());
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->ActivateWorkspace(1, FALSE, FALSE);
  EXPECT_TRUE(frame->OpenURLInWorkspace(0, file, 0));
  EXPECT_EQ(frame->GetCurWorkspace(), 1) << "back to the page workspace it came from";
  EXPECT_EQ(frame->GetWorkspaceDocument(0)->GetPageURL().GetText(), "page://" + file);
  // A link that fails gives way to a new page set (flags 2: no message).
  EXPECT_TRUE(frame->OpenURLInWorkspace(0, (dir_ / "gone.kvp").string(), 2));
  EXPECT_TRUE(frame->GetWorkspaceDocument(0)->IsUntitledPage());
  EXPECT_TRUE(told_.empty());
  // A workspace without a window cannot be shown.
  EXPECT_FALSE(frame->OpenURLInWorkspace(3, file, 0));
  EXPECT_EQ(frame->GetCurWorkspace(), 1);
  frame->DestroyWindow();
}

// One request for an optional tab, with the account type and connection it is made under. A tab's
// key equals its kind here, and keyKind 0 means that there is no tab with that key.
struct WorkspaceTabCase {
  const char* name;
  int orderReturn;
  bool connected;
  BOOL show;
  int kind;
  BOOL result;
  int keyKind;  // the kind of the tab whose key is the kind, after the call
};

TEST_F(FrameFunctionsTest, OptionalWorkspaceTabsFollowTheAccountTypeAndTheConnection) {
  // Kind 2 depends on the account type alone. The service kinds need a connection and no
  // order-return account. Kind 3 is refused too, but its tab is already there, so its key still
  // reports 3.
  const WorkspaceTabCase cases[] = {
      {"order-return tab with such an account", 1, true, TRUE, 2, TRUE, 2},
      {"order-return tab without one", 0, true, TRUE, 2, FALSE, 0},
      {"service tab while connected", 0, true, TRUE, 5, TRUE, 5},
      {"service tab while not connected", 0, false, TRUE, 5, FALSE, 0},
      {"service tab with an order-return account", 1, true, TRUE, 4, FALSE, 0},
      {"a kind of no optional tab", 0, true, TRUE, 3, FALSE, 3},
  };
  for (const WorkspaceTabCase& c : cases) {
    SCOPED_TRACE(c.name);
    MainFrameServices services = GetMainFrameServices();
    // Both services read the current case by reference, so each frame is opened, asked and
    // destroyed within its own turn of the loop.
    services.login.orderReturnAccountType = [&c] { return c.orderReturn; };
    services.login.isServiceConnected = [&c] { return c.connected; };
    SetMainFrameServices(services);
    CMainFrame* frame = Open();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(frame->ShowWorkspaceTab(c.show, c.kind), c.result);
    EXPECT_EQ(frame->GetTabKind(c.kind), c.keyKind);
    // Removal is tried only where the tab was added; for the refused kinds there is nothing to
    // take away.
    if (c.result) {
      EXPECT_TRUE(frame->ShowWorkspaceTab(FALSE, c.kind)) << "removed again";
      EXPECT_EQ(frame->GetTabKind(c.kind), 0);
    }
    frame->DestroyWindow();
  }
}

TEST_F(FrameFunctionsTest, WhichWorkspacesAreAvailable) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  // Available is less than able to open a link: 3 counts as available, though OpenURLInWorkspace
  // refuses it in the test above.
  for (int key : {0, 1, 3}) EXPECT_TRUE(frame->IsWorkspaceAvailable(key)) << key;
  // 2, 4, 5 and 6 belong to optional tabs that nobody has asked for yet, while -1 and 7 test the
  // values just outside the kinds in use.
  for (int key : {-1, 2, 4, 5, 6, 7}) EXPECT_FALSE(frame->IsWorkspaceAvailable(key)) << key;
  frame->DestroyWindow();
}

}  // namespace
