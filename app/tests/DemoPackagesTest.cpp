// The File menu's packages in the demo program, started and logged in through its own start-up: two of the
// demo's page sets exported from the menu and imported into a fresh user folder open there with their panes, a
// package cut short or naming a place outside the page folder is refused with the failure message and leaves
// nothing behind, a symbol list exported and imported comes back with its rows, and the user's settings return
// from their package.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "config/Config.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/ssfile/PackageEntries.h"
#include "ext/ssfile/SSFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/PageExportDlg.h"
#include "pages/dialogs/SymbolExportDlg.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/Menu.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/MenuBarCommand.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Every file below the folder by its name relative to it, in name order.
std::vector<std::string> FilesBelow(const fs::path& folder) {
  // A folder that cannot be opened gives the end iterator through the error_code overload, so a
  // missing folder yields an empty list instead of an exception.
  std::vector<std::string> names;
  std::error_code error;
  for (auto it = fs::recursive_directory_iterator(folder, error); it != fs::recursive_directory_iterator();
       it.increment(error))
    if (it->is_regular_file()) names.push_back(it->path().lexically_relative(folder).generic_string());
  std::sort(names.begin(), names.end());
  return names;
}

// Drives the program by menu command and plays the user at every modal it opens. A test sets
// onDialog_ and chosenFile_ before it sends a command; Answer reads them while the command runs
// and leaves what it saw in boxes_, fileFolders_ and fileTitles_ for the checks afterwards.
class DemoPackagesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The program starts before the responder is installed, so modals raised during start-up do
    // not reach Answer and boxes_ is still empty when the test body begins.
    frame_ = program_.StartLoggedIn();
    ASSERT_NE(frame_, nullptr);
    answers_.emplace([this](const ModalRequest& request) { return Answer(request); });
  }
  // Called for each modal while the command that opened it is still running. Message boxes are
  // recorded and confirmed, file dialogs are answered from chosenFile_, and other dialogs go to
  // onDialog_, or are cancelled when none is set.
  int Answer(const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes_.push_back(request.text);
      return IDOK;
    }
    if (auto* files = dynamic_cast<CFileDialog*>(request.dialog)) {
      // Folder and caption are noted before the choice is looked at, so a cancelled file dialog
      // leaves its record too; the restart test relies on that.
      fileFolders_.push_back(files->GetInitialFolder());
      fileTitles_.push_back(files->GetTitle());
      if (chosenFile_.empty()) return IDCANCEL;
      files->SetPathName(chosenFile_);
      return IDOK;
    }
    return onDialog_ ? onDialog_(request.dialog) : IDCANCEL;
  }
  // The user id is set through a static of CConfig rather than on the fixture, so a test that
  // switched to "Taker" must not leave it behind.
  void TearDown() override {
    answers_.reset();
    CConfig::SetUserID(std::string());
  }

  // SendMessage returns only after the dialog has handled the click, so a control's enabled state
  // can be checked on the next line.
  static void Press(CWnd* dialog, int id) {
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
  }

  // Chooses the File menu's item as a user does and waits until its command has run (its result message shown).
  void Choose(const std::string& text) {
    const UINT command = MenuBarCommand(frame_->GetMenuBarMenu(), text);
    // A fatal assertion leaves only this helper, not the calling test, which goes on to its own
    // checks.
    ASSERT_NE(command, 0u) << text;
    CCmdUI state;
    state.m_nID = command;
    frame_->UpdateCommand(state);
    EXPECT_TRUE(state.m_enabled) << text << " is not greyed";
    // Counted before sending because the box may already appear inside SendMessage. Comparing with
    // the earlier count, not with zero, lets a test choose several commands without clearing
    // boxes_. A command that shows no box keeps the wait going for the full kDemoWaitMs.
    const size_t before = boxes_.size();
    frame_->SendMessage(WM_COMMAND, command, 0);
    PumpMessagesUntil([&] { return boxes_.size() > before; }, kDemoWaitMs);
  }

  // The pane frames the active view's page window shows; -1 without one.
  int ShownPaneFrames() const {
    CkvView* view = frame_->GetActiveView();
    auto* page = view != nullptr ? dynamic_cast<CPageViewWnd*>(view->GetContentWnd()) : nullptr;
    // -1 means the view shows no page window, as distinct from 0, a page window whose frames are
    // not visible yet.
    if (page == nullptr) return -1;
    int shown = 0;
    for (int i = 0; i < page->GetPaneFrameCount(); ++i)
      if (page->GetPaneFrame(i) != nullptr && page->GetPaneFrame(i)->IsWindowVisible()) ++shown;
    return shown;
  }

  // Opens the page file in the active workspace and tells how many pane frames it shows.
  int OpenAndCountPanes(const fs::path& page) {
    if (!frame_->OpenPageURL("page://" + page.string(), 0)) return -1;
    PumpMessagesUntil([&] { return ShownPaneFrames() > 0; }, kDemoWaitMs);
    CkvDoc* document = frame_->GetActiveDocument();
    // Guards against counting the panes of a page shown earlier: the number is returned only if
    // the active document is the requested file, otherwise -1.
    if (document == nullptr || fs::path(document->GetPageURL().GetTarget()) != page) return -1;
    return ShownPaneFrames();
  }

  // Exports the page files of these names from the page folder through the menu and its dialogs.
  void ExportPages(const std::vector<std::string>& names, const fs::path& package) {
    // The names are copied into the closure because onDialog_ keeps it after this method has
    // returned, when the caller's temporary vector is gone.
    onDialog_ = [names](CWnd* wnd) {
      auto* dialog = dynamic_cast<CPageExportDlg*>(wnd);
      EXPECT_NE(dialog, nullptr);
      if (dialog == nullptr) return IDCANCEL;
      EXPECT_FALSE(dialog->GetDlgItem(IDOK)->IsWindowEnabled()) << "nothing chosen yet";
      for (const std::string& name : names) {
        const int index = dialog->GetList()->GetSpecifiedIndex(name);
        EXPECT_GE(index, 0) << name;
        // Ctrl-click adds to the selection, so with {"Demo", "Quotes"} both stay chosen; a plain
        // click would normally keep just the last.
        dialog->GetList()->CtrlClickItemAsUser(index);
      }
      // The OK handler has run by the time Press returns; the IDCANCEL below does not call the
      // export off, as the tests still expect the done message.
      Press(dialog, IDOK);
      return IDCANCEL;
    };
    chosenFile_ = package.string();
    Choose("匯出頁面");
  }

  // Declared before answers_, so it is destroyed after it: members go in reverse order of
  // declaration.
  DemoProgram program_{"demo-packages"};
  CMainFrame* frame_ = nullptr;
  // Optional so that the responder can be taken away and installed again around a restart of the
  // program.
  std::optional<ResponderScope> answers_;
  std::function<int(CWnd*)> onDialog_;
  std::vector<std::string> boxes_;
  // The folder each file dialog offered first.
  std::vector<std::string> fileFolders_;
  // The caption of each file dialog.
  std::vector<std::string> fileTitles_;
  // Empty means that the user cancels the file dialog.
  std::string chosenFile_;
  TempFolder elsewhere_;
};

TEST_F(DemoPackagesTest, PagesExportedFromTheMenuOpenWithTheirPanesInAFreshUserFolder) {
  // Kept now because GetPagePath follows the current user id and gives another folder once the
  // test has switched to "Taker".
  const fs::path makerPages = CConfig::GetPagePath();
  const int demoPanes = OpenAndCountPanes(makerPages / "Demo.kvp");
  const int quotePanes = OpenAndCountPanes(makerPages / "Quotes.kvp");
  // Rules out -1 and 0; otherwise two failed openings would compare equal further down.
  ASSERT_GT(demoPanes, 0);
  ASSERT_GT(quotePanes, 0);

  const fs::path package = fs::path(elsewhere_.Path()) / "兩頁.kvo";
  ExportPages({"Demo", "Quotes"}, package);
  ASSERT_EQ(boxes_, std::vector<std::string>{LoadString(IDS_EXPORT_DONE)});
  ASSERT_TRUE(fs::exists(package));

  // Another user of this installation, with a page folder of its own.
  ASSERT_TRUE(CConfig::SetUserID("Taker"));
  const fs::path takerPages = CConfig::GetPagePath();
  ASSERT_NE(takerPages, makerPages);
  chosenFile_ = package.string();
  Choose("匯入頁面");
  EXPECT_EQ(boxes_.back(), LoadString(IDS_IMPORT_DONE));
  ASSERT_EQ(FilesBelow(takerPages), (std::vector<std::string>{"Demo.kvp", "Quotes.kvp"}));
  EXPECT_EQ(OpenAndCountPanes(takerPages / "Demo.kvp"), demoPanes);
  EXPECT_EQ(OpenAndCountPanes(takerPages / "Quotes.kvp"), quotePanes);

  // The same package again: the names are taken, the copies get a counter.
  Choose("匯入頁面");
  // The list is in byte order, where "(" comes before ".", hence "Demo(1).kvp" ahead of
  // "Demo.kvp".
  EXPECT_EQ(FilesBelow(takerPages), (std::vector<std::string>{"Demo(1).kvp", "Demo.kvp", "Quotes(1).kvp", "Quotes.kvp"}));
  EXPECT_EQ(fileFolders_.back(), elsewhere_.Path()) << "the import folder is remembered";
  EXPECT_EQ(fileTitles_.back(), LoadString(IDS_IMPORT_PAGES_TITLE));
}

TEST_F(DemoPackagesTest, TheFoldersThePackagesUsedAreOfferedAgainAfterARestart) {
  const fs::path package = fs::path(elsewhere_.Path()) / "kept.kvo";
  ExportPages({"Demo"}, package);
  ASSERT_EQ(boxes_, std::vector<std::string>{LoadString(IDS_EXPORT_DONE)});
  Choose("匯入頁面");
  ASSERT_EQ(boxes_.back(), LoadString(IDS_IMPORT_DONE));

  // The same order as in SetUp: no responder of the test is active while the program stops and
  // starts, and frame_ is replaced because the old pointer belongs to the stopped program.
  answers_.reset();
  program_.Stop();
  frame_ = program_.StartLoggedIn();
  ASSERT_NE(frame_, nullptr);
  answers_.emplace([this](const ModalRequest& request) { return Answer(request); });
  std::string offeredExportFolder;
  onDialog_ = [&offeredExportFolder](CWnd* wnd) {
    if (auto* dialog = dynamic_cast<CPageExportDlg*>(wnd)) offeredExportFolder = dialog->GetExportFolder();
    return IDCANCEL;
  };
  fileFolders_.clear();
  // With no file chosen the import is cancelled after its folder has been noted. No result box
  // follows, so the commands are sent directly instead of through Choose, which would wait for
  // one.
  chosenFile_.clear();
  frame_->SendMessage(WM_COMMAND, kCmdImportPages, 0);
  frame_->SendMessage(WM_COMMAND, kCmdExportPages, 0);
  // Exactly one, from the import: the export is cancelled in its own dialog and gets no further.
  ASSERT_EQ(fileFolders_.size(), 1u);
  EXPECT_EQ(fileFolders_[0], elsewhere_.Path()) << "the import folder";
  EXPECT_EQ(offeredExportFolder, elsewhere_.Path()) << "the export folder";
}

TEST_F(DemoPackagesTest, ACutOrEscapingPackageIsRefusedWithTheFailureMessageAndLeavesNothing) {
  const fs::path package = fs::path(elsewhere_.Path()) / "demo.kvo";
  ExportPages({"Demo"}, package);
  ASSERT_EQ(boxes_, std::vector<std::string>{LoadString(IDS_EXPORT_DONE)});
  std::string whole;
  ASSERT_TRUE(ReadFileContent(package.string(), &whole));
  // Integer division keeps the first half, so a package of 1001 bytes is cut to its first 500.
  const std::string cut = elsewhere_.Write("cut.kvo", whole.substr(0, whole.size() / 2));
  const std::string escaping = elsewhere_ / "escaping.kvo";
  {
    // The inner block ends the writer's lifetime before the import opens the same file.
    std::unique_ptr<CSSFile> bad;
    ASSERT_EQ(ssFileOpen(escaping, kSSFilePackageStorage, 0, kSSFileModeCreateWrite, bad), kSSFileOk);
    WritePackageInt(kPackageHead, kPackageCount, 1, bad.get());
    // Entries are numbered from 0, so a count of 1 goes with the suffix _0. From the Page folder
    // inside the user folder, the two ".." steps lead to the user folder's parent, which is where
    // the test looks for Evil.kvp afterwards.
    WritePackageString(kPackageContent, "FileName_0", "../../Evil.kvp", bad.get());
    WritePackageString(kPackageContent, "FileText_0", whole, bad.get());
    ASSERT_TRUE(bad->Close());
  }

  ASSERT_TRUE(CConfig::SetUserID("Taker"));
  const fs::path takerUser = CConfig::GetUserPath(TRUE);
  for (const std::string& refused : {cut, escaping}) {
    SCOPED_TRACE(refused);
    chosenFile_ = refused;
    // Cleared for each package, so that the last box is known to come from this round.
    boxes_.clear();
    Choose("匯入頁面");
    ASSERT_FALSE(boxes_.empty());
    EXPECT_EQ(boxes_.back(), LoadString(IDS_IMPORT_FAILED));
    EXPECT_TRUE(FilesBelow(takerUser).empty()) << "nothing half-written in the user folder";
  }
  EXPECT_FALSE(fs::exists(takerUser.parent_path() / "Evil.kvp"));
  EXPECT_FALSE(fs::exists(fs::path(CConfig::GetUserPath(FALSE)).parent_path() / "Evil.kvp"));

  // Cancelling the file dialog does nothing and tells nothing.
  chosenFile_.clear();
  boxes_.clear();
  frame_->SendMessage(WM_COMMAND, kCmdImportPages, 0);
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(DemoPackagesTest, ASymbolListExportedAndImportedComesBackWithItsRows) {
  CKVSymbolListMgr* lists = g_pStockMgr->GetSymbolListMgr();
  ASSERT_TRUE(lists->AddSymbolList("Moved", kListUser, "搬家清單", "2330.TW,:半導體,2317.TW", 1));
  // A list the broker's system handed out, as the user's list file marks it.
  ASSERT_TRUE(lists->SaveSymbolList());
  const fs::path listFile = lists->GetListFilePath();
  std::string listText;
  ASSERT_TRUE(ReadFileContent(listFile.string(), &listText));
  const size_t moved = listText.find("ID=\"Moved\"");
  ASSERT_NE(moved, std::string::npos);
  // Turns ID="Moved" into System="1" ID="Moved"; the trailing space keeps the two attributes
  // apart. The list had to be saved first to be in the file, and the manager sees the mark only
  // after the reload.
  listText.insert(moved, "System=\"1\" ");
  ASSERT_TRUE(WriteFileAtomic(listFile.string(), listText));
  ASSERT_TRUE(lists->ReloadSymbolList());
  ASSERT_TRUE(lists->IsSystemList("Moved", kListUser));
  const fs::path package = fs::path(elsewhere_.Path()) / "lists.ksl";
  onDialog_ = [](CWnd* wnd) {
    auto* dialog = dynamic_cast<CSymbolExportDlg*>(wnd);
    EXPECT_NE(dialog, nullptr);
    if (dialog == nullptr) return IDCANCEL;
    CListCtrl& list = dialog->GetList();
    EXPECT_FALSE(dialog->GetDlgItem(IDOK)->IsWindowEnabled()) << "no row checked";
    Press(dialog, IDC_SE_CHECK_ALL);
    EXPECT_TRUE(dialog->GetDlgItem(IDOK)->IsWindowEnabled());
    // Leaves no row checked, so the package will hold just the list picked below.
    Press(dialog, IDC_SE_CLEAR_ALL);
    EXPECT_FALSE(dialog->GetDlgItem(IDOK)->IsWindowEnabled());
    // The system's list is named as one, and chosen like any other.
    for (int row = 0; row < list.GetItemCount(); ++row)
      if (list.GetItemText(row, 0) == "搬家清單（系統）") list.SetCheck(row, TRUE);
    // Also fails if no row carried the expected title, since nothing would then be checked.
    EXPECT_TRUE(dialog->GetDlgItem(IDOK)->IsWindowEnabled());
    Press(dialog, IDOK);
    return IDCANCEL;
  };
  chosenFile_ = package.string();
  Choose("匯出商品清單");
  ASSERT_EQ(boxes_, std::vector<std::string>{LoadString(IDS_EXPORT_DONE)});

  // Removed so that the import has to create the list again; that raises the number of lists by
  // one, which the last recorded call must report.
  ASSERT_TRUE(lists->RemoveSymbolList("Moved", kListUser));
  // The record may already hold calls from earlier steps, so the size before the import shows that
  // a new one was added.
  const size_t calls = KVSTestGetCalls().size();
  Choose("匯入商品清單");
  EXPECT_EQ(boxes_.back(), LoadString(IDS_IMPORT_DONE));
  EXPECT_EQ(fileTitles_.back(), LoadString(IDS_IMPORT_SYMBOL_LISTS_TITLE));
  const int index = lists->FindSymbolList(kListUser, "Moved");
  ASSERT_GE(index, 0);
  std::vector<std::string> rows;
  ASSERT_TRUE(lists->GetSymbolListIDs(kListUser, index, rows));
  EXPECT_EQ(rows, (std::vector<std::string>{"2330.TW", ":半導體", "2317.TW"}));
  const std::vector<KVSCallRecord> told = KVSTestGetCalls();
  ASSERT_GT(told.size(), calls);
  EXPECT_EQ(told.back().code, kKvsCallSymbolListsImported);
  EXPECT_EQ(told.back().text, "ListCntChange") << "one list more than before";
}

TEST_F(DemoPackagesTest, TheUserSettingsComeBackFromTheirPackageAndTheShownPageIsReadAgain) {
  const fs::path user = CConfig::GetUserPath(TRUE);
  const fs::path pages = CConfig::GetPagePath();
  const int quotePanes = OpenAndCountPanes(pages / "Quotes.kvp");
  // Opened last so that Demo is the page on screen during the export, the reload and the import.
  const int demoPanes = OpenAndCountPanes(pages / "Demo.kvp");
  ASSERT_GT(demoPanes, 0);
  ASSERT_NE(demoPanes, quotePanes) << "the two pages tell apart by their panes";
  const fs::path settings = user / "Data" / "Moved.xml";
  ASSERT_TRUE(WriteFileAtomic(settings.string(), "<Moved Value=\"1\"/>"));
  const fs::path package = fs::path(elsewhere_.Path()) / "user.ksf";
  chosenFile_ = package.string();
  Choose("匯出使用者設定");
  ASSERT_EQ(boxes_, std::vector<std::string>{LoadString(IDS_EXPORT_DONE)});
  ASSERT_TRUE(fs::exists(package));

  // Meanwhile the settings change and the shown page's file becomes another page, which the view shows.
  ASSERT_TRUE(WriteFileAtomic(settings.string(), "<Moved Value=\"2\"/>"));
  std::string quotes;
  ASSERT_TRUE(ReadFileContent((pages / "Quotes.kvp").string(), &quotes));
  // The file keeps its name but takes the content of Quotes, so the pane count tells which content
  // is shown: if Demo has three panes and Quotes two, it goes from 3 to 2 on reload and back to 3
  // after the import.
  ASSERT_TRUE(WriteFileAtomic((pages / "Demo.kvp").string(), quotes));
  frame_->SendMessage(WM_COMMAND, kCmdReload, 0);
  ASSERT_TRUE(PumpMessagesUntil([&] { return ShownPaneFrames() == quotePanes; }, kDemoWaitMs));

  const int workspace = frame_->GetCurWorkspace();
  Choose("匯入使用者設定");
  EXPECT_EQ(frame_->GetCurWorkspace(), workspace) << "the user stays in the workspace of the import";
  EXPECT_EQ(boxes_.back(), LoadString(IDS_IMPORT_DONE));
  std::string content;
  ASSERT_TRUE(ReadFileContent(settings.string(), &content));
  EXPECT_EQ(content, "<Moved Value=\"1\"/>");
  // Choose returns as soon as the result box has been recorded, and the page may not have been
  // rebuilt by then, so the count is waited for.
  EXPECT_TRUE(PumpMessagesUntil([&] { return ShownPaneFrames() == demoPanes; }, kDemoWaitMs))
      << "the shown page is read again from the imported file";
  EXPECT_EQ(fs::path(frame_->GetActiveDocument()->GetPageURL().GetTarget()), pages / "Demo.kvp");
}

}  // namespace
