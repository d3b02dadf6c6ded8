// The main frame's page side on a real offscreen frame with real page files: the new, open and save commands
// through stand-ins of the page dialogs (the real dialogs take their place at start-up), the rule that gates
// them, links for the outside browser, page paths, and the about and agreement boxes.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ext/base/RegConfig.h"
#include "ext/base/SingleDBChecker.h"
#include "frame/FrameMgrCommandIds.h"
#include "frame/FrameDialogs.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/Monitor.h"
#include "frame/PageFileCommandRule.h"
#include "frame/tests/PageTestSupport.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/kvDoc.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/panes/ModeWizardSheet.h"
#include "pages/panes/PaneWnd.h"
#include "platform/ui/PropertySheet.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "testsupport/WizardUser.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPagesFrameKey = "Software\\Veska\\Terminal\\TEST\\1";

struct PageRuleCase {
  const char* name;
  UINT id;
  std::optional<int> tabKind;
  std::optional<int> tradeBar;
  BOOL allowed;
};

TEST(PageFileCommandRuleTest, NewAndOpenStayOffInTheTradeWorkspacesAndPageFilesNeedTheSimpleTradeBar) {
  const PageRuleCase cases[] = {
      {"no frame or status bar", 6001, std::nullopt, 0, TRUE},
      {"new in a page workspace", 6001, 1, 1, TRUE},
      {"open in the order-return workspace", 6002, 2, 1, FALSE},
      {"new in the trade workspace", 6001, 3, 1, FALSE},
      {"open in a service workspace", 6002, 4, 1, TRUE},
      {"save in the trade workspace", 6003, 3, 1, TRUE},
      {"no frame manager", 6001, 1, std::nullopt, TRUE},
      {"new with trade-bar state 0", 6001, 1, 0, FALSE},
      {"save with trade-bar state 0", 6003, 1, 0, FALSE},
      {"6113 with trade-bar state 0", 6113, 1, 0, FALSE},
      {"6114 with trade-bar state 2", 6114, 1, 2, FALSE},
      {"6132 with trade-bar state 1", 6132, 1, 1, TRUE},
      {"save as with trade-bar state 0", 6004, 1, 0, TRUE},
      {"another command in the trade workspace", 6117, 3, 0, TRUE},
  };
  for (const PageRuleCase& c : cases)
    EXPECT_EQ(CanRunPageFileCommand(c.id, c.tabKind, c.tradeBar), c.allowed) << c.name;
}

class FramePageCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    MainFrameServices services;
    services.menus.loadString = [](UINT id) {
      return id == IDS_PAGE_OPEN_FAILED ? std::string("%s %s") : StrFormat("<%u>", id);
    };
    services.login.appInitDone = [] { return false; };
    services.login.isServiceConnected = [] { return true; };
    services.symbols.symbolSources.submit = [](std::function<void()>) { return TRUE; };
    services.symbols.symbolSources.recentSymbols = [] { return std::vector<std::string>(); };
    services.trade.tradeBarState = [this] { return tradeBar_; };
    services.pages.resolvePageFile = [](const std::string& path, std::string& link) {
      if (path.size() < 4 || path.compare(path.size() - 4, 4, ".kvp") != 0) return false;
      link = "page://" + path;
      return true;
    };
    services.addresses.openExternalLink = [this](const std::string& link) {
      external_.push_back(link);
      return true;
    };
    services.manager.frameManagerWindow = [this] { return frameMgr_.GetSafeHwnd(); };
    SetMainFrameServices(std::move(services));
    FrameDialogs dialogs;
    dialogs.askOpenPageName = [this](CWnd* owner, std::string& name) {
      asked_.push_back(owner);
      name = openChoice_;
      return openChoice_.empty() ? FALSE : TRUE;
    };
    dialogs.askNewPageName = [this](CWnd* owner, std::string& name, BOOL& fromSystem) {
      asked_.push_back(owner);
      name = newChoice_;
      fromSystem = newFromSystem_;
      return TRUE;
    };
    dialogs.askPageSaveName = [this](CWnd* owner, std::string& path, BOOL& asSystem) {
      asked_.push_back(owner);
      defaultSavePath_ = path;
      path = saveChoice_;
      asSystem = FALSE;
      return TRUE;
    };
    dialogs.showAbout = [this](CWnd*) { boxes_.push_back("about"); };
    dialogs.showAgreement = [this](CWnd*) { boxes_.push_back("agreement"); };
    SetFrameDialogs(std::move(dialogs));
    ASSERT_TRUE(frameMgr_.CreateHidden("PagesFrameMgr"));
    SetModalResponderRequired(true);
    SetModalResponder([this](const ModalRequest& request) {
      told_.push_back(request.text);
      return static_cast<int>(IDOK);
    });
  }
  void TearDown() override {
    SetModalResponder({});
    SetModalResponderRequired(false);
    SetFrameDialogs({});
    SetMainFrameServices({});
    frameMgr_.DestroyWindow();
  }
  CMainFrame* Open() { return ShowTestMainFrame(new CMainFrame(), 1, kPagesFrameKey); }
  static std::string Address(CMainFrame* frame) {
    CkvDoc* document = frame->GetActiveDocument();
    return document != nullptr ? document->GetPageURL().GetText() : std::string();
  }

  // The frame manager's window: it keeps the commands it is sent.
  class PagesFrameMgrWnd : public CWnd {
   public:
    std::vector<UINT> commands;

   protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
      if (message == WM_COMMAND) commands.push_back(static_cast<UINT>(wParam));
      return message == WM_COMMAND ? 0 : CWnd::WindowProc(message, wParam, lParam);
    }
  };

  MainFrameTestWorld world_{"frame-pages-"};
  const fs::path& dir_ = world_.dir();
  int tradeBar_ = 1;
  std::string openChoice_;
  std::string newChoice_;
  BOOL newFromSystem_ = FALSE;
  std::string saveChoice_;
  std::string defaultSavePath_;
  std::vector<CWnd*> asked_;
  std::vector<std::string> told_;
  std::vector<std::string> external_;
  std::vector<std::string> boxes_;
  PagesFrameMgrWnd frameMgr_;
};

TEST_F(FramePageCommandsTest, OpenRunsTheOpenDialogAndOpensTheChosenPageSetUnlessTheRuleRefuses) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  const std::string file = (dir_ / "tw.kvp").string();
  ASSERT_FALSE(WriteTestPageFile(file, "tw").empty());
  openChoice_ = file;

  tradeBar_ = 0;  // not the simple trade bar: the dialog is not even asked
  frame->SendMessage(WM_COMMAND, kCmdOpenPage, 0);
  EXPECT_TRUE(asked_.empty());
  EXPECT_TRUE(frame->GetActiveDocument()->IsNullModule());

  // Another guarded dialog is open: refused silently.
  tradeBar_ = 1;
  {
    CSingleDBChecker other;
    ASSERT_TRUE(other.Check());
    frame->SendMessage(WM_COMMAND, kCmdOpenPage, 0);
    EXPECT_TRUE(asked_.empty());
  }

  frame->SendMessage(WM_COMMAND, kCmdOpenPage, 0);
  ASSERT_EQ(asked_, std::vector<CWnd*>{frame});
  EXPECT_EQ(Address(frame), "page://" + file);
  EXPECT_TRUE(told_.empty());

  // A chosen file that does not open is reported with its name; the page shown stays.
  openChoice_ = (dir_ / "gone.kvp").string();
  frame->SendMessage(WM_COMMAND, kCmdOpenPage, 0);
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_EQ(told_[0].rfind(openChoice_, 0), 0u) << told_[0];
  EXPECT_EQ(Address(frame), "page://" + file);
  frame->DestroyWindow();
}

TEST_F(FramePageCommandsTest, NewOpensAnUntitledSetOfTheChosenLayoutAndBlankInAnyCaseIsOnePage) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  for (const char* blank : {"Blank", "bLANK"}) {
    newChoice_ = blank;
    frame->SendMessage(WM_COMMAND, kCmdNewPage, 0);
    CkvDoc* document = frame->GetActiveDocument();
    ASSERT_NE(document, nullptr) << blank;
    EXPECT_TRUE(document->IsUntitledPage()) << blank;
    ASSERT_NE(document->GetMultiPageData(), nullptr);
    EXPECT_EQ(document->GetMultiPageData()->GetStoredPageCount(), 1) << blank;
    EXPECT_EQ(document->GetMultiPageData()->GetPage(0)->CountPaneData(), 1) << blank;
  }
  EXPECT_TRUE(told_.empty());

  // A user layout of two areas gives a page of two panes.
  const std::string layout = (dir_ / "two.kvl").string();
  std::ofstream(layout)
      << "<?xml version=\"1.0\"?><Layout Version=\"100\"><Param Size=\"1000,1000\" PaneNo=\"2\"/>"
         "<Pane Index=\"0\" Rect=\"0,0,500,1000\"/><Pane Index=\"1\" Rect=\"500,0,1000,1000\"/></Layout>";
  newChoice_ = layout;
  newFromSystem_ = FALSE;
  frame->SendMessage(WM_COMMAND, kCmdNewPage, 0);
  ASSERT_TRUE(told_.empty()) << told_.front();
  EXPECT_EQ(frame->GetActiveDocument()->GetMultiPageData()->GetPage(0)->CountPaneData(), 2);

  // A missing layout file: message 35042 with its name, and no new document.
  CkvDoc* before = frame->GetActiveDocument();
  newChoice_ = (dir_ / "missing.kvl").string();
  frame->SendMessage(WM_COMMAND, kCmdNewPage, 0);
  ASSERT_EQ(told_.size(), 1u);
  EXPECT_EQ(told_[0].rfind(newChoice_, 0), 0u) << told_[0];
  EXPECT_EQ(frame->GetActiveDocument(), before);
  frame->DestroyWindow();
}

TEST_F(FramePageCommandsTest, SaveAsAsksTheFramesSaveDialogAndWritesTheChosenFile) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  const std::string file = (dir_ / "tw.kvp").string();
  ASSERT_FALSE(WriteTestPageFile(file, "tw").empty());
  ASSERT_TRUE(frame->OpenPageURL(file, 0));
  saveChoice_ = (dir_ / "renamed.kvp").string();
  frame->SendMessage(WM_COMMAND, ID_PAGE_SAVE_AS, 0);
  ASSERT_EQ(asked_, std::vector<CWnd*>{frame});
  EXPECT_EQ(defaultSavePath_, file);
  ASSERT_TRUE(fs::exists(saveChoice_));
  EXPECT_EQ(Address(frame), "page://" + saveChoice_);
  // The saved file opens again as the same page set.
  ASSERT_TRUE(frame->OpenPageURL(saveChoice_, 0));
  EXPECT_EQ(frame->GetActiveDocument()->GetMultiPageData()->GetPage(0)->GetName(), "tw");
  frame->DestroyWindow();
}

TEST_F(FramePageCommandsTest, OutsideBrowserLinksGoToTheDesktopsBrowserAsWebAddresses) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  const struct {
    const char* link;
    bool outside;
    const char* address;
  } cases[] = {
      {"ohttps://broker.example/a?b=1", true, "https://broker.example/a?b=1"},
      {"OHTTP://broker.example/x", true, "http://broker.example/x"},
      {"http://broker.example/x", false, ""},
      {"page://x.kvp", false, ""},
  };
  for (const auto& c : cases) {
    external_.clear();
    EXPECT_EQ(frame->OpenExternalBrowserLink(c.link), c.outside ? TRUE : FALSE) << c.link;
    EXPECT_EQ(external_, c.outside ? std::vector<std::string>{c.address} : std::vector<std::string>{}) << c.link;
  }
  // Through the open chain an outside link is not opened as a page.
  external_.clear();
  EXPECT_TRUE(frame->OpenPageURL("ohttps://broker.example/a", 0));
  EXPECT_EQ(external_, std::vector<std::string>{"https://broker.example/a"});
  EXPECT_TRUE(frame->GetActiveDocument()->IsNullModule());
  EXPECT_TRUE(told_.empty());
  frame->DestroyWindow();
}

TEST_F(FramePageCommandsTest, PagePathsLoseTheirQuotesBecomeAbsoluteAndFollowLinks) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  const std::string file = (dir_ / "tw.kvp").string();
  ASSERT_FALSE(WriteTestPageFile(file, "tw").empty());
  const std::string shortcut = (dir_ / "link.kvp").string();
  fs::create_symlink("tw.kvp", shortcut);
  const std::string cwd = fs::current_path().string();
  const struct {
    std::string text;
    std::string path;
  } cases[] = {
      {file, file},
      {"\"" + file + "\"", file},
      {"\"" + file + "\" -x", file},
      {"rel/a.kvp", cwd + "/rel/a.kvp"},
      {shortcut, file},
      {"/" + std::string(300, 'a'), "/" + std::string(259, 'a')},
  };
  for (const auto& c : cases) {
    std::string path;
    EXPECT_TRUE(frame->GetFullPagePath(path, c.text));
    EXPECT_EQ(path, c.path) << c.text;
  }
  // A quoted shortcut opens the page it points to.
  ASSERT_TRUE(frame->OpenPageURL("\"" + shortcut + "\"", 0));
  EXPECT_EQ(Address(frame), "page://" + file);
  frame->DestroyWindow();
}

TEST_F(FramePageCommandsTest, TheActiveDocumentCountsAsAFileOnlyWhenSaved) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  std::string path = "x";
  std::string title = "x";
  std::string error;
  newChoice_ = "Blank";
  frame->SendMessage(WM_COMMAND, kCmdNewPage, 0);
  EXPECT_FALSE(frame->GetActiveDocumentFile(path, title, error));
  EXPECT_EQ(error, "<47446>");
  EXPECT_EQ(path, "");
  EXPECT_EQ(title, "");
  const std::string file = (dir_ / "tw.kvp").string();
  ASSERT_FALSE(WriteTestPageFile(file, "tw").empty());
  ASSERT_TRUE(frame->OpenPageURL(file, 0));
  EXPECT_TRUE(frame->GetActiveDocumentFile(path, title, error));
  EXPECT_EQ(path, file);
  EXPECT_EQ(title, frame->GetActiveDocument()->GetTitle());
  EXPECT_EQ(error, "");
  frame->DestroyWindow();
}

// The new-page dialog's page of one pane: the mode wizard first; its Finish opens a "Blank" page whose pane
// takes the mode (17 leaves it unassigned), its Cancel opens nothing.
TEST_F(FramePageCommandsTest, TheNewPageModeWizardOpensABlankPageWhosePaneTakesTheChosenMode) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  const struct {
    int mode;
    int answer;
    bool opens;
    int paneMode;
  } rows[] = {{PM_TICK, static_cast<int>(ID_WIZFINISH), true, PM_TICK},
              {PM_QUOTE, static_cast<int>(ID_WIZFINISH), true, PM_QUOTE},
              {PM_TRADE, static_cast<int>(ID_WIZFINISH), true, PM_NONE},
              {PM_TICK, IDCANCEL, false, PM_NONE},
              {0, static_cast<int>(ID_WIZFINISH), false, PM_NONE},
              {18, static_cast<int>(ID_WIZFINISH), false, PM_NONE}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mode);
    int wizards = 0;
    int wizardMode = -1;
    SetModalResponder([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
      if (sheet == nullptr) return static_cast<int>(IDOK);
      ++wizards;
      wizardMode = sheet->GetCurMode() + 1;
      EXPECT_EQ(sheet->GetTarget(), nullptr) << "no pane yet: the defaults";
      if (row.answer == static_cast<int>(ID_WIZFINISH)) { EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH)); }
      return row.answer;
    });
    // The workspace keeps its document; a new page brings new pane data.
    auto paneData = [&]() -> CPaneData* {
      CPaneWnd* pane = frame->GetActivePagePane();
      return pane != nullptr ? pane->GetPaneData() : nullptr;
    };
    CPaneData* before = paneData();
    EXPECT_EQ(frame->SendMessage(WM_NEW_PAGE_WIZARD, static_cast<WPARAM>(row.mode), 0), 0);
    SetModalResponder({});
    const bool validMode = row.mode >= kPaneModeFirst && row.mode <= kPaneModeLast;
    EXPECT_EQ(wizards, validMode ? 1 : 0);
    if (validMode) { EXPECT_EQ(wizardMode, row.mode) << "the wizard opens on the dialog's mode"; }
    if (!row.opens) {
      EXPECT_EQ(paneData(), before) << "no page";
      continue;
    }
    CkvDoc* document = frame->GetActiveDocument();
    ASSERT_NE(document, nullptr);
    ASSERT_NE(paneData(), before) << "a new page";
    EXPECT_TRUE(document->IsUntitledPage());
    ASSERT_EQ(document->GetMultiPageData()->GetPage(0)->CountPaneData(), 1);
    CPaneWnd* pane = frame->GetActivePagePane();
    ASSERT_NE(pane, nullptr);
    ASSERT_NE(pane->GetPaneData(), nullptr);
    EXPECT_EQ(pane->GetPaneData()->GetModeNo(), row.paneMode);
    if (row.paneMode != PM_NONE) {
      CModeData* settings = pane->GetPaneData()->GetModeData(row.paneMode);
      ASSERT_NE(settings, nullptr);
      EXPECT_NE(settings->GetInit(), 0) << "the wizard's settings are marked set";
    }
  }
  frame->DestroyWindow();
}

TEST_F(FramePageCommandsTest, TheAboutAgreementServiceSwitchAndWebAddressCommands) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->SendMessage(WM_COMMAND, kCmdAbout, 0);
  frame->SendMessage(WM_COMMAND, kCmdAgreement, 0);
  EXPECT_EQ(boxes_, (std::vector<std::string>{"about", "agreement"}));
  frame->SendMessage(WM_COMMAND, kCmdSwitchService, 0);
  EXPECT_EQ(frameMgr_.commands, std::vector<UINT>{ID_CMD_DISCONNECT});
  frame->SendMessage(WM_COMMAND, kCmdFuturesPassword, 0);
  EXPECT_EQ(frameMgr_.commands, (std::vector<UINT>{ID_CMD_DISCONNECT, ID_CMD_FUTURES_PASSWORD}));
  // The two web addresses of the resource texts open in the desktop's browser.
  frame->SendMessage(WM_COMMAND, kCmdWebAddress1, 0);
  frame->SendMessage(WM_COMMAND, kCmdWebAddress2, 0);
  EXPECT_EQ(external_, (std::vector<std::string>{"<39999>", "<39451>"}));
  frame->DestroyWindow();
}

}  // namespace
