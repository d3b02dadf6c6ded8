// The page dialogs run as the frame runs them, on a real install tree in a temporary folder with the shipped
// texts and built-in layouts: what each lists, the file-name rule, the overwrite question, the page-number
// question of the favourites, the common-page list, and the remembered folders and view.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/Config.h"
#include "controls/Layout.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "pages/PageNoList.h"
#include "pages/dialogs/AddFavDlg.h"
#include "pages/dialogs/EditFavDlg.h"
#include "pages/dialogs/LayoutFolderListCtrl.h"
#include "pages/dialogs/LayoutSaveDlg.h"
#include "pages/dialogs/PageCommonDlg.h"
#include "pages/dialogs/PageDialogs.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/PageExportDlg.h"
#include "pages/dialogs/PageNewDlg.h"
#include "pages/dialogs/PageOpenDlg.h"
#include "pages/dialogs/PageSaveDlg.h"
#include "pages/document/kvDoc.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/FileDialog.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Screenshot.h"
#include "testsupport/ScopedBaseFolder.h"
#include "testsupport/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// No user is needed: the modal responder takes each request in place of a modal loop. Dialogs go
// to onDialog_, where a test works the controls; message boxes are recorded in boxes_ and answered
// from answers_.
class PageDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT here ends SetUp, and gtest then skips the test body but still runs TearDown.
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    SetDataFolder(dir_.Path());
    // The page folder lies under the base folder, so the base must be set before any path is asked
    // for below.
    ASSERT_TRUE(CConfig::SetBaseFolder(dir_.Path()));
    SetRegistryFolder(dir_.Path() + "/Config");
    CRegConfig::SetProgramKey("Veska", "Terminal", "VELT");
    fs::create_directories(CConfig::GetUserDataPath());
    // The built-in layouts come from the source tree, not from the temporary folder, so the tests
    // see the shipped ones.
    kvRcSetSysFilePath(std::string(VK_SOURCE_DIR) + "/install/System");
    pages_ = CConfig::GetPagePath();
    for (const char* page : {"Demo.kvp", "Market/Index.kvp", "Board/Index.kvp", "Board/Deep/Other.kvp"})
      Write(pages_ + "/" + page, "<PageSet/>");
    // A folder with an empty sub-folder and a text file but no page: the open dialog lists it, the
    // tree of the common-page dialog leaves it out.
    fs::create_directories(pages_ + "/NoPages/Inner");
    Write(pages_ + "/NoPages/readme.txt", "not a page");
    SetModalResponderRequired(true);
    // The responder is global and captures this, so TearDown must remove it before the fixture is
    // destroyed.
    SetModalResponder([this](const ModalRequest& request) -> int {
      if (request.kind == ModalRequest::Kind::Dialog) {
        ++dialogRuns_;
        // The returned value counts only while the dialog has not been ended: many handlers press
        // OK, then return IDCANCEL, and the run still succeeds. With no handler set, a dialog is
        // cancelled.
        return onDialog_ ? onDialog_(request.dialog) : IDCANCEL;
      }
      boxes_.push_back(request.text);
      // Once the prepared answers are used up, a box is answered with OK. Its text is already
      // recorded, so an unexpected box shows up when a test compares boxes_.
      if (answers_.empty()) return IDOK;
      const int answer = answers_.front();
      answers_.erase(answers_.begin());
      return answer;
    });
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    SetModalResponderRequired(false);
    // The program key, resource path, resources and data folder are global too, and are cleared so
    // that nothing points into the temporary folder afterwards.
    CRegConfig::SetProgramKey("", "", "");
    kvRcSetSysFilePath(std::string());
    kvRCFileFini();
    SetDataFolder("");
  }
  static void Write(const std::string& path, const std::string& text) {
    // Parent folders are made on the way, so tests can write nested paths such as
    // Board/Deep/Other.kvp directly.
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << text;
  }
  static void Press(CDialog* dialog, int id) {
    // The command goes to the dialog itself and not through the button, so it arrives even when
    // the button is disabled. Tests use this to check that the handler does nothing then.
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
  }
  static void Type(CDialog* dialog, int id, const std::string& text) {
    dialog->GetDlgItemAs<CEdit>(id)->TypeText(text);
  }
  static bool Enabled(CDialog* dialog, int id) { return dialog->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  // The number of built-in layouts the shipped texts name.
  static int BuiltinCount() {
    int count = 0;
    // Both ends of the id range are included. An id without a text counts as zero, so the expected
    // number follows the shipped texts instead of being fixed here.
    for (UINT id = IDS_BUILTIN_LAYOUT_FIRST; id <= IDS_BUILTIN_LAYOUT_LAST; ++id) count += LoadString(id).empty() ? 0 : 1;
    return count;
  }

  // Members are destroyed in reverse order, so base_ restores the install folder before this
  // temporary folder goes away.
  TempFolder dir_;
  ScopedBaseFolder base_;  // the install folder as the test found it
  std::string pages_;
  // Set by a test before it runs a dialog. The handlers capture locals by reference, so one must
  // not be run after those locals are gone.
  std::function<int(CWnd*)> onDialog_;
  std::vector<std::string> boxes_;
  // Taken from the front, one for each message box, so the order must match the order of the
  // questions.
  std::vector<int> answers_;
  // Lets a test prove that its handlers really ran, since checks inside a handler that is not
  // called would pass unnoticed.
  int dialogRuns_ = 0;
};

TEST_F(PageDialogsTest, NewPageOffersTheBuiltinLayoutsAsThumbnailsAndRemembersTheChoice) {
  ASSERT_GE(BuiltinCount(), 2);
  std::string chosen;
  onDialog_ = [&](CWnd* wnd) {
    auto* dialog = dynamic_cast<CPageNewDlg*>(wnd);
    EXPECT_NE(dialog, nullptr);
    CLayoutFolderListCtrl* list = dialog->GetLayoutList();
    EXPECT_EQ(list->GetItemCount(), BuiltinCount());
    EXPECT_EQ(list->GetDispStyle(), kPdDispThumbnails);
    EXPECT_EQ(list->GetOp(), kPdOpNone);
    EXPECT_EQ(list->GetItem(0)->name, "空白.kvs");
    EXPECT_EQ(list->GetItem(0)->title, "空白");
    // Every built-in layout reads from the system store and draws its miniature.
    for (int i = 0; i < list->GetItemCount(); ++i) {
      CLayout layout;
      EXPECT_TRUE(list->ReadItemLayout(i, layout)) << list->GetItem(i)->name;
    }
    EXPECT_EQ(dialog->GetDlgItem(IDC_PD_UP), nullptr) << "no tool buttons";
    EXPECT_FALSE(Enabled(dialog, IDOK));
    // DM_GETDEFID returns the button id in the low word and a flag in the high word, hence LOWORD.
    // With nothing selected, OK is not the default button.
    EXPECT_EQ(LOWORD(dialog->SendMessage(DM_GETDEFID)), IDC_PD_NODEFAULT);
    list->ClickItemAsUser(1);
    EXPECT_TRUE(Enabled(dialog, IDOK));
    EXPECT_EQ(LOWORD(dialog->SendMessage(DM_GETDEFID)), IDOK);
    chosen = list->GetItem(1)->name;
    Press(dialog, IDOK);
    return IDOK;
  };
  std::string name;
  // Starts as FALSE, so the TRUE checked below must have been written by the dialog.
  BOOL fromStore = FALSE;
  ASSERT_TRUE(RunPageNewDialog(nullptr, &name, &fromStore));
  EXPECT_EQ(name, chosen);
  EXPECT_TRUE(fromStore);
  CLayout layout;
  EXPECT_TRUE(CkvDoc::LoadLayoutSystemFile(name, layout)) << "the frame reads the chosen name from the store";
  // The next run starts on the same layout; a double click chooses as OK does.
  onDialog_ = [&](CWnd* wnd) {
    auto* dialog = dynamic_cast<CPageNewDlg*>(wnd);
    EXPECT_EQ(dialog->GetLayoutList()->GetSelectedIndex(), 1);
    EXPECT_TRUE(Enabled(dialog, IDOK));
    // Item 1 is selected at this point, but the double click chooses item 0 and ends the dialog,
    // so the IDCANCEL returned next has no effect.
    dialog->GetLayoutList()->DoubleClickItemAsUser(0);
    return IDCANCEL;
  };
  ASSERT_TRUE(RunPageNewDialog(nullptr, &name, &fromStore));
  EXPECT_EQ(name, "空白.kvs");
  EXPECT_EQ(CPageNewDlg::GetLastLayout(), "空白.kvs");
}

TEST_F(PageDialogsTest, NewPageDialogPicture) {
  onDialog_ = [&](CWnd* wnd) {
    auto* dialog = dynamic_cast<CPageNewDlg*>(wnd);
    // Index 3 needs at least four built-in layouts.
    dialog->GetLayoutList()->ClickItemAsUser(3);
    // The name is relative, so the picture goes to the working directory and stays there after the
    // test.
    EXPECT_TRUE(RenderToPng(dialog, "new-page-dialog.png"));
    return IDCANCEL;
  };
  // The output pointers may be null, at least when the dialog is cancelled.
  EXPECT_FALSE(RunPageNewDialog(nullptr, nullptr, nullptr));
  EXPECT_TRUE(fs::exists("new-page-dialog.png"));
}

TEST_F(PageDialogsTest, SaveNamesFollowTheFileNameRule) {
  const std::string refused = LoadString(IDS_NAME_REFUSED);
  // The base check shows two texts in one box, joined by a line break.
  const std::string baseCheck = LoadString(IDS_NAME_INVALID) + "\n" + LoadString(IDS_NAME_FORBIDDEN_CHAR);
  const std::string overwrite = FormatResource(LoadString(IDS_ASK_OVERWRITE), {"Demo"});
  // One row is one run of the dialog. The longest accepted name has 259 characters, not counting
  // the added .kvp, and 260 are refused. A dot is refused, and blanks around the name are trimmed.
  // An existing name asks first, and No leaves the dialog open.
  const struct {
    std::string typed;
    std::vector<int> answers;
    std::vector<std::string> boxes;
    bool closes;
    std::string file;
  } rows[] = {
      {"a.b", {}, {refused}, false, ""},
      {std::string(260, 'a'), {}, {refused}, false, ""},
      {std::string(259, 'a'), {}, {}, true, std::string(259, 'a') + ".kvp"},
      {"  a  ", {}, {}, true, "a.kvp"},
      {"a<b", {}, {baseCheck}, false, ""},  // the base check comes first, with its own message
      {"Demo", {IDNO}, {overwrite}, false, ""},
      {"Demo", {IDYES}, {overwrite}, true, "Demo.kvp"},
  };
  for (const auto& row : rows) {
    boxes_.clear();
    answers_ = row.answers;
    bool stayedOpen = false;
    std::string typedBack;
    // Set anew for each row, because it captures the row and the locals of this loop pass.
    onDialog_ = [&](CWnd* wnd) {
      auto* dialog = dynamic_cast<CPageSaveDlg*>(wnd);
      Type(dialog, IDC_PD_NAME, row.typed);
      Press(dialog, IDOK);
      // Still open means that the modal loop runs and no result has been set, which GetEndResult
      // reports as -1.
      stayedOpen = dialog->IsModalRunning() && dialog->GetEndResult() == -1;
      typedBack = dialog->GetDlgItemText(IDC_PD_NAME);
      return IDCANCEL;
    };
    std::string path;
    // Starts as TRUE so that the check below shows the dialog writing FALSE when the system box is
    // not offered.
    BOOL system = TRUE;
    const BOOL saved = RunPageSaveDialog(nullptr, "", FALSE, &path, &system);
    // Ten characters keep the message short for the rows with 259 and 260 letters.
    EXPECT_EQ(saved != FALSE, row.closes) << row.typed.substr(0, 10);
    EXPECT_EQ(stayedOpen, !row.closes);
    EXPECT_EQ(boxes_, row.boxes) << row.typed.substr(0, 10);
    if (!row.closes) {
      EXPECT_EQ(typedBack, row.typed) << "a refused name stays as typed";
    } else {
      EXPECT_EQ(path, pages_ + "/" + row.file);
      EXPECT_FALSE(system) << "not offered, never set";
    }
  }
}

TEST_F(PageDialogsTest, SaveProposesTheTitleOfAnExistingPageAndOpensFolders) {
  // The second run starts where the first saved: the folder is remembered for the run.
  const struct {
    // The path of an existing page puts its title into the name box. Untitled names no existing
    // page, so the box stays empty and OK is disabled.
    std::string proposed;
    std::string nameBox;
    std::string startsIn;
  } rows[] = {
      {pages_ + "/Demo.kvp", "Demo", "Page"},
      {"Untitled", "", "Board"},
  };
  for (const auto& row : rows) {
    onDialog_ = [&](CWnd* wnd) {
      auto* dialog = dynamic_cast<CPageSaveDlg*>(wnd);
      EXPECT_EQ(dialog->GetList()->GetCurrentFolderName(), row.startsIn);
      EXPECT_EQ(dialog->GetDlgItemText(IDC_PD_NAME), row.nameBox);
      EXPECT_EQ(Enabled(dialog, IDOK), !row.nameBox.empty());
      EXPECT_EQ(dialog->GetDlgItemText(IDOK), LoadString(IDS_OK_SAVE));
      // An empty nameBox also marks the row that offers the system-page box: the same expression
      // is passed to RunPageSaveDialog below.
      EXPECT_EQ(dialog->GetDlgItem(IDC_PD_SYSTEM_PAGE) != nullptr, row.nameBox.empty()) << "offered in one row";
      CKVFolderListCtrl* list = dialog->GetList();
      // The second run starts inside Board, so it goes up one level first to find Board in the
      // list.
      if (row.startsIn == "Board") dialog->GetToolButton(IDC_PD_UP)->ClickAsUser();
      // A folder selected: OK opens it.
      list->ClickItemAsUser(list->GetSpecifiedIndex("Board"));
      EXPECT_EQ(dialog->GetDlgItemText(IDOK), LoadString(IDS_OK_OPEN_FOLDER));
      EXPECT_TRUE(Enabled(dialog, IDOK));
      Press(dialog, IDOK);
      EXPECT_EQ(list->GetCurrentFolderName(), "Board");
      EXPECT_TRUE(dialog->IsModalRunning());
      // A file selected: its name goes into the box; Enter in the list saves into the shown folder.
      answers_ = {IDYES};
      // Board/Index.kvp exists, so saving under this name asks whether to overwrite, and the
      // prepared IDYES answers that.
      list->ClickItemAsUser(list->GetSpecifiedIndex("Index"));
      EXPECT_EQ(dialog->GetDlgItemText(IDC_PD_NAME), "Index");
      if (row.nameBox.empty()) dialog->CheckDlgButton(IDC_PD_SYSTEM_PAGE, BST_CHECKED);
      list->KeyAsUser(VK_RETURN);
      return IDCANCEL;
    };
    std::string path;
    BOOL system = FALSE;
    ASSERT_TRUE(RunPageSaveDialog(nullptr, row.proposed, row.nameBox.empty(), &path, &system));
    EXPECT_EQ(path, pages_ + "/Board/Index.kvp");
    EXPECT_EQ(system != FALSE, row.nameBox.empty());
  }
}

TEST_F(PageDialogsTest, OpenEntersFoldersRemembersTheLastAndKeepsTheView) {
  onDialog_ = [&](CWnd* wnd) {
    auto* dialog = dynamic_cast<CPageOpenDlg*>(wnd);
    CKVFolderListCtrl* list = dialog->GetList();
    EXPECT_EQ(list->GetDispStyle(), kPdDispIcons);
    // Folders come before pages and are sorted by name: Board is 0, Market 1, NoPages 2. If Demo
    // were sorted in among them, this would be 3.
    EXPECT_EQ(list->GetSpecifiedIndex("NoPages"), 2) << "every sub-folder is listed here";
    EXPECT_FALSE(Enabled(dialog, IDOK));
    // The page folder is the top, so there is nothing to go up to until a sub-folder is opened.
    EXPECT_FALSE(dialog->GetToolButton(IDC_PD_UP)->IsWindowEnabled());
    list->DoubleClickItemAsUser(list->GetSpecifiedIndex("Board"));
    EXPECT_EQ(list->GetCurrentFolderName(), "Board");
    EXPECT_TRUE(dialog->GetToolButton(IDC_PD_UP)->IsWindowEnabled());
    // Details from the view menu, kept in the registry.
    CMenu::TrackResponder previous = CMenu::SetTrackResponder([](const CMenu&) -> UINT { return 10001; });
    // The click opens the menu, and the responder picks the entry in place of a user, so it has to
    // be installed before the click.
    dialog->GetViewButton()->ClickAsUser();
    // The track responder is global, so the earlier one is put back at once.
    CMenu::SetTrackResponder(previous);
    EXPECT_EQ(list->GetDispStyle(), kPdDispDetails);
    list->ClickItemAsUser(list->GetSpecifiedIndex("Index"));
    Press(dialog, IDOK);
    return IDCANCEL;
  };
  std::string path;
  ASSERT_TRUE(RunPageOpenDialog(nullptr, &path));
  EXPECT_EQ(path, pages_ + "/Board/Index.kvp");
  DWORD style = 0;
  ASSERT_TRUE(GetUserRegDword(kPdRegSection, kPdRegDisplayStyle, &style));
  // Details is stored as 1. The save dialog reads the same setting, so both dialogs share one
  // view.
  EXPECT_EQ(style, 1u);
  // The next open starts in Board and in details; so does the save dialog's view.
  onDialog_ = [&](CWnd* wnd) {
    auto* dialog = dynamic_cast<CPageOpenDlg*>(wnd);
    EXPECT_EQ(dialog->GetList()->GetCurrentFolderName(), "Board");
    EXPECT_EQ(dialog->GetList()->GetDispStyle(), kPdDispDetails);
    return IDCANCEL;
  };
  EXPECT_FALSE(RunPageOpenDialog(nullptr, &path));
  onDialog_ = [&](CWnd* wnd) {
    EXPECT_EQ(dynamic_cast<CPageSaveDlg*>(wnd)->GetList()->GetDispStyle(), kPdDispDetails);
    return IDCANCEL;
  };
  EXPECT_FALSE(RunPageSaveDialog(nullptr, "", FALSE, nullptr, nullptr));
  // Two open dialogs and one save dialog: every handler above was really called.
  EXPECT_EQ(dialogRuns_, 3);
}

TEST_F(PageDialogsTest, FavouritePageNumbersAskBeforeTakingOneInUse) {
  // The table's folder: the user's data folder, no PageNo.xml there yet.
  EXPECT_FALSE(CPageNoList::Load(CConfig::GetUserDataPath()));
  const std::string taken = pages_ + "/Demo.kvp";
  // When all numbers are taken, the answer decides. Cancel adds the favourite without a number, No
  // returns to the dialog and adds nothing, and Yes takes 999 away from the page that had it. In
  // the last row a free number is proposed, so no question comes and the answer is not used.
  const struct {
    bool allTaken;
    int answer;     // to 43507
    bool closes;
    int number;     // expected to carry the favourite afterwards (-1 none)
  } rows[] = {
      {true, IDCANCEL, true, -1},
      {true, IDNO, false, -1},
      {true, IDYES, true, 999},
      {false, 0, true, 501},
  };
  for (const auto& row : rows) {
    // The whole range is written again for each row, so a number given away in one row does not
    // carry over to the next.
    for (int n = kPdPageNoFirst; n <= kPdPageNoLast; ++n)
      CPageNoList::SetUser(n, row.allTaken || n == kPdPageNoFirst ? taken : std::string());
    boxes_.clear();
    answers_ = {row.answer};
    bool open = false;
    onDialog_ = [&](CWnd* wnd) {
      auto* dialog = dynamic_cast<CAddFavDlg*>(wnd);
      // With just the first number taken, the proposal is the next one, 501. With none free it is
      // 999, which is in use and therefore brings the question.
      EXPECT_EQ(dialog->GetPageNoSpin()->GetPos(), row.allTaken ? 999 : 501);
      EXPECT_FALSE(dialog->GetPageNoSpin()->IsWindowEnabled());
      EXPECT_EQ(dialog->GetDlgItemText(IDC_PD_NAME), "My page");
      EXPECT_EQ(dialog->GetDlgItemText(IDOK), LoadString(IDS_OK_ADD));
      // The number counts only when this box is ticked, and the spin control is disabled until
      // then.
      dialog->GetDlgItemAs<CButton>(IDC_PD_PAGENO_CHECK)->Click();
      EXPECT_TRUE(dialog->GetPageNoSpin()->IsWindowEnabled());
      Press(dialog, IDOK);
      open = dialog->IsModalRunning() && dialog->GetEndResult() == -1;
      return IDCANCEL;
    };
    std::string path;
    const BOOL added = RunAddFavoriteDialog(nullptr, "My page", &path);
    EXPECT_EQ(added != FALSE, row.closes);
    EXPECT_EQ(open, !row.closes);
    EXPECT_EQ(boxes_.size(), row.allTaken ? 1u : 0u);
    if (row.allTaken && !boxes_.empty()) {
      EXPECT_EQ(boxes_[0], LoadString(IDS_ASK_PAGENO_TAKEN));
    }
    const std::string favourite = CConfig::GetFavoritePath() + "/My page.kvl";
    if (row.closes) {
      EXPECT_EQ(path, favourite);
    }
    std::string address, name;
    if (row.number > 0) {
      ASSERT_TRUE(CPageNoList::Get(row.number, address, name));
      EXPECT_EQ(address, favourite);
      // The table was saved at once: a fresh load finds the number.
      ASSERT_TRUE(CPageNoList::Load(CConfig::GetUserDataPath()));
      ASSERT_TRUE(CPageNoList::Get(row.number, address, name));
      EXPECT_EQ(address, favourite);
    } else {
      // Without an expected number, the whole range is searched to show that the favourite got
      // none at all.
      for (int n = kPdPageNoFirst; n <= kPdPageNoLast; ++n) {
        CPageNoList::Get(n, address, name);
        EXPECT_NE(address, favourite) << n;
      }
    }
  }
}

TEST_F(PageDialogsTest, LayoutSaveListsTheUsersLayoutsAndRefusesDotsInNames) {
  const std::string layouts = CConfig::GetLayoutPath();
  std::string good;
  // A shipped layout serves as valid content, so Mine can be read while the text cut off in the
  // middle of a tag cannot.
  ASSERT_TRUE(ReadFileContent(std::string(VK_SOURCE_DIR) + "/install/System/空白.kvs", &good));
  Write(layouts + "/Mine.kvs", good);
  Write(layouts + "/Broken.kvs", "<Layout Version='100'><Param");
  Write(layouts + "/Sub/Hidden.kvs", good);
  // IDOK closes the message about the refused name, then IDYES agrees to overwrite Mine.
  answers_ = {IDOK, IDYES};
  onDialog_ = [&](CWnd* wnd) {
    auto* dialog = dynamic_cast<CLayoutSaveDlg*>(wnd);
    CLayoutFolderListCtrl* list = dialog->GetLayoutList();
    // Mine and Broken are counted. The layout in Sub is not, and the folder itself is not shown
    // either.
    EXPECT_EQ(list->GetItemCount(), 2) << "no sub-folders";
    EXPECT_EQ(list->GetOp(), kPdOpLayouts);
    CLayout layout;
    EXPECT_TRUE(list->ReadItemLayout(list->GetSpecifiedIndex("Mine"), layout));
    EXPECT_FALSE(list->ReadItemLayout(list->GetSpecifiedIndex("Broken"), layout)) << "listed without a thumbnail";
    EXPECT_FALSE(dialog->GetToolButton(IDC_PD_UP)->IsWindowEnabled());
    EXPECT_FALSE(dialog->GetToolButton(IDC_PD_NEWFOLDER)->IsWindowEnabled());
    EXPECT_FALSE(dialog->GetToolButton(IDC_PD_DELETE)->IsWindowEnabled());
    EXPECT_FALSE(Enabled(dialog, IDOK));
    EXPECT_EQ(dialog->GetToolButton(IDC_PD_PLACE)->GetCheck(), 1);
    Type(dialog, IDC_PD_NAME, "two.parts");
    // The dot gets the name refused and the dialog stays open, so the click on Mine can replace
    // the text.
    Press(dialog, IDOK);
    list->ClickItemAsUser(list->GetSpecifiedIndex("Mine"));
    EXPECT_EQ(dialog->GetDlgItemText(IDC_PD_NAME), "Mine");
    EXPECT_TRUE(dialog->GetToolButton(IDC_PD_DELETE)->IsWindowEnabled());
    Press(dialog, IDOK);
    return IDCANCEL;
  };
  std::string path;
  ASSERT_TRUE(RunLayoutSaveDialog(nullptr, &path));
  EXPECT_EQ(path, layouts + "/Mine.kvs");
  EXPECT_EQ(boxes_, (std::vector<std::string>{LoadString(IDS_NAME_REFUSED),
                                              FormatResource(LoadString(IDS_ASK_OVERWRITE), {"Mine"})}));
}

TEST_F(PageDialogsTest, CommonPagesAddRenameOrderAndLimit) {
  const std::string install = CConfig::GetBaseFolder();
  // The two vectors run in parallel: an address belongs to the name at the same index. The
  // placeholder in brackets stands for the install folder and comes back as a full path when the
  // dialog closes with OK.
  std::vector<std::string> addresses = {"page://[VESKA.INSTALLFOLDER]/User/Page/Demo.kvp", "", "x"};
  // Demo is the one entry listed: NoAddress has an empty address, and the list ends at the empty
  // third name.
  std::vector<std::string> names = {"Demo", "NoAddress", ""};
  onDialog_ = [&](CWnd* wnd) {
    auto* dialog = dynamic_cast<CPageCommonDlg*>(wnd);
    CTreeCtrl& tree = dialog->GetPageTree();
    EXPECT_EQ(dialog->FindTreeItem(pages_ + "/NoPages"), nullptr) << "a folder without pages is left out";
    EXPECT_NE(dialog->FindTreeItem(pages_ + "/Board/Deep/Other.kvp"), nullptr);
    EXPECT_EQ(dialog->GetListTexts(), std::vector<std::string>{"Demo"}) << "up to the first empty name";
    EXPECT_FALSE(Enabled(dialog, IDC_PC_ADD));
    // A folder cannot be added; two pages called Index become Index and Index(1).
    tree.ClickItemAsUser(dialog->FindTreeItem(pages_ + "/Board"));
    // The selected item is a folder, so the command does nothing and shows no box; the three names
    // checked below leave no room for it.
    Press(dialog, IDC_PC_ADD);
    tree.DoubleClickItemAsUser(dialog->FindTreeItem(pages_ + "/Market/Index.kvp"));
    tree.ClickItemAsUser(dialog->FindTreeItem(pages_ + "/Board/Index.kvp"));
    Press(dialog, IDC_PC_ADD);
    EXPECT_EQ(dialog->GetListTexts(), (std::vector<std::string>{"Demo", "Index", "Index(1)"}));
    // Renaming to a name in the list, its own included, asks 63512 and restarts the edit.
    CTreeCtrl& list = dialog->GetCommonList();
    // The second entry is the one named Index.
    HTREEITEM second = list.GetNextSiblingItem(list.GetRootItem());
    list.ClickItemAsUser(second);
    EXPECT_TRUE(dialog->GetButton(IDC_PC_UP)->IsWindowEnabled());
    // Names are compared without regard to case: the first is the entry's own name and the second
    // belongs to another entry. The blanks are trimmed to an empty name, which brings a different
    // message.
    for (const char* typed : {"index", "DEMO", "  "}) {
      Press(dialog, IDC_PC_RENAME);
      EXPECT_NE(list.GetEditControl(), nullptr);
      // Leaves the handler instead of using a null edit control in the next line.
      if (list.GetEditControl() == nullptr) return IDCANCEL;
      list.GetEditControl()->SetText(typed);
      list.EndEditLabelNow(FALSE);
      EXPECT_NE(list.GetEditControl(), nullptr) << typed << ": the edit restarts";
      // TRUE cancels the restarted edit, so the entry is still called Index when the next name is
      // tried.
      list.EndEditLabelNow(TRUE);
    }
    Press(dialog, IDC_PC_RENAME);
    // The blanks around the name are trimmed, so the list shows Market.
    list.GetEditControl()->SetText(" Market ");
    Press(dialog, IDOK);  // Enter ends the edit, not the dialog
    EXPECT_TRUE(dialog->IsModalRunning());
    EXPECT_EQ(dialog->GetListTexts(), (std::vector<std::string>{"Demo", "Market", "Index(1)"}));
    // Up from the first entry is impossible; moving keeps each name with its page.
    list.ClickItemAsUser(list.GetRootItem());
    EXPECT_FALSE(dialog->GetButton(IDC_PC_UP)->IsWindowEnabled());
    Press(dialog, IDC_PC_DOWN);
    EXPECT_EQ(dialog->GetListTexts(), (std::vector<std::string>{"Market", "Demo", "Index(1)"}));
    // A click beside the entries clears the selection.
    list.ClickAsUser(CPoint(5, 200));
    EXPECT_FALSE(dialog->GetButton(IDC_PC_DELETE)->IsWindowEnabled());
    Press(dialog, IDOK);
    return IDCANCEL;
  };
  ASSERT_TRUE(RunPageCommonDialog(&addresses, &names));
  EXPECT_EQ(names, (std::vector<std::string>{"Market", "Demo", "Index(1)"}));
  // An ASSERT, because the lines below index the vector. Its length is only checked from below,
  // whereas the names are compared exactly.
  ASSERT_GE(addresses.size(), 3u);
  EXPECT_EQ(addresses[0], pages_ + "/Market/Index.kvp");
  EXPECT_EQ(addresses[1], install + "/User/Page/Demo.kvp");
  EXPECT_EQ(addresses[2], pages_ + "/Board/Index.kvp");
  const std::string duplicate = LoadString(IDS_COMMON_DUPLICATE);
  // One box for each refused name, in the order they were typed.
  EXPECT_EQ(boxes_, (std::vector<std::string>{duplicate, duplicate, LoadString(IDS_COMMON_EMPTY_NAME)}));
}

TEST_F(PageDialogsTest, TheTwentyFirstCommonPageIsRefused) {
  std::vector<std::string> addresses;
  std::vector<std::string> names;
  for (int i = 0; i < kPdMaxCommonPages; ++i) {
    // The entries all point to the same page. That is allowed, since only the names have to
    // differ.
    addresses.push_back(pages_ + "/Demo.kvp");
    names.push_back("Page" + std::to_string(i));
  }
  onDialog_ = [&](CWnd* wnd) {
    auto* dialog = dynamic_cast<CPageCommonDlg*>(wnd);
    dialog->GetPageTree().ClickItemAsUser(dialog->FindTreeItem(pages_ + "/Demo.kvp"));
    // The list is full, so this brings one message and the number of entries stays at 20.
    Press(dialog, IDC_PC_ADD);
    EXPECT_EQ(boxes_, std::vector<std::string>{LoadString(IDS_COMMON_FULL)});
    EXPECT_EQ(dialog->GetListTexts().size(), 20u);
    // After deleting one, Add works again.
    CTreeCtrl& list = dialog->GetCommonList();
    list.ClickItemAsUser(list.GetRootItem());
    Press(dialog, IDC_PC_DELETE);
    Press(dialog, IDC_PC_ADD);
    EXPECT_EQ(dialog->GetListTexts().size(), 20u);
    // A new entry goes to the end. No other entry is called Demo, so it gets no number in
    // brackets.
    EXPECT_EQ(dialog->GetListTexts().back(), "Demo");
    return IDCANCEL;
  };
  EXPECT_FALSE(RunPageCommonDialog(&addresses, &names));
  // The changes were made in the dialog's own list and are handed back only when it closes with
  // OK, so the deleted Page0 is still here.
  EXPECT_EQ(names.front(), "Page0") << "a cancelled dialog changes nothing";
}

TEST_F(PageDialogsTest, OrganisingFavouritesOpensFoldersClosesOnAFileAndRunsThePageNumbers) {
  const std::string favourites = CConfig::GetFavoritePath();
  Write(favourites + "/Work/a.kvl", "<Link/>");
  Write(favourites + "/b.kvl", "<Link/>");
  int pageNumberRuns = 0;
  for (bool withNumbers : {false, true}) {
    // An empty function means that no page-number dialog is available, and the button is then
    // disabled. The one set here captures a local counter by reference.
    CEditFavDlg::SetPageNumbersDialog(withNumbers ? std::function<void()>([&] { ++pageNumberRuns; })
                                                  : std::function<void()>());
    bool stayedInFolder = false;
    onDialog_ = [&](CWnd* wnd) {
      auto* dialog = dynamic_cast<CEditFavDlg*>(wnd);
      CKVFolderListCtrl* list = dialog->GetList();
      EXPECT_EQ(Enabled(dialog, IDC_PD_PAGENO_BUTTON), withNumbers);
      // Pressed in both passes. The first finds the button disabled and nothing runs, so the count
      // at the end is 1 and not 2.
      Press(dialog, IDC_PD_PAGENO_BUTTON);
      list->ClickItemAsUser(list->GetSpecifiedIndex("Work"));
      EXPECT_EQ(dialog->GetDlgItemText(IDOK), LoadString(IDS_OK_OPEN_FOLDER));
      Press(dialog, IDOK);
      stayedInFolder = dialog->IsModalRunning() && list->GetCurrentFolderName() == "Work";
      // Looked up only now, because opening Work has filled the list with other items.
      list->ClickItemAsUser(list->GetSpecifiedIndex("a"));
      EXPECT_EQ(dialog->GetDlgItemText(IDOK), LoadString(IDS_OK_CLOSE));
      Press(dialog, IDOK);
      return IDCANCEL;
    };
    EXPECT_TRUE(RunEditFavoriteDialog(nullptr)) << "OK on a file closes the dialog";
    EXPECT_TRUE(stayedInFolder);
    EXPECT_TRUE(fs::exists(favourites + "/Work/a.kvl")) << "nothing is written";
  }
  EXPECT_EQ(pageNumberRuns, 1);
  // The function is static in the dialog class and TearDown does not clear it. Left in place, it
  // would refer to a counter that no longer exists.
  CEditFavDlg::SetPageNumbersDialog(nullptr);
}

// Each dialog class keeps the size its last window closed with (its client area), for the run; another class
// is not affected.
TEST_F(PageDialogsTest, EachDialogClassReopensAtItsLastSize) {
  CSize seen;
  CSize closedWith;
  auto look = [&](bool grow) {
    // The returned handler outlives this call, so grow is captured by value. The sizes belong to
    // the test and are captured by reference.
    return [&, grow](CWnd* wnd) {
      CRect window, inside;
      wnd->GetWindowRect(&window);
      wnd->GetClientRect(&inside);
      seen = CSize(inside.Width(), inside.Height());
      if (grow) {
        wnd->MoveWindow(window.left, window.top, window.Width() + 120, window.Height() + 80);
        // Read again after the move, because it is the client area that is remembered, not the
        // window size with its borders.
        wnd->GetClientRect(&inside);
        closedWith = CSize(inside.Width(), inside.Height());
      }
      return IDCANCEL;
    };
  };
  onDialog_ = look(false);
  RunPageOpenDialog(nullptr, nullptr);
  const CSize initial = seen;
  onDialog_ = look(true);
  RunPageOpenDialog(nullptr, nullptr);
  // Without these two checks, a window that did not grow would pass the comparison below without
  // proving anything.
  ASSERT_GT(closedWith.cx, initial.cx);
  ASSERT_GT(closedWith.cy, initial.cy);
  onDialog_ = look(false);
  RunPageOpenDialog(nullptr, nullptr);
  EXPECT_EQ(seen, closedWith);
  RunLayoutSaveDialog(nullptr, nullptr);
  // The comparison uses the first size of the open dialog, so it relies on both classes starting
  // with the same client area.
  EXPECT_EQ(seen, initial) << "the layout dialog keeps its own size";
}

TEST_F(PageDialogsTest, PageExportPicksSeveralItemsInOrderAndAsksForThePackageInARecreatedFolder) {
  // Neither folder exists yet; the dialog has to make them before it offers the path.
  const std::string exportFolder = dir_ / "Exports/Gone";
  const std::string package = dir_ / "Exports/Gone/pages.kvo";
  std::vector<std::string> initialFolders;
  bool cancelFile = true;
  bool stayedOpen = false;
  onDialog_ = [&](CWnd* wnd) {
    // The file dialog opens from inside the export dialog's OK, so this handler is entered a
    // second time while the first call is still in Press. The type of the window tells the two
    // apart.
    if (auto* files = dynamic_cast<CFileDialog*>(wnd)) {
      initialFolders.push_back(files->GetInitialFolder());
      EXPECT_TRUE(fs::is_directory(files->GetInitialFolder())) << "the export folder is made before it is offered";
      if (cancelFile) return IDCANCEL;
      files->SetPathName(package);
      return IDOK;
    }
    auto* dialog = dynamic_cast<CPageExportDlg*>(wnd);
    EXPECT_NE(dialog, nullptr);
    if (dialog == nullptr) return IDCANCEL;
    CKVFolderListCtrl* list = dialog->GetList();
    EXPECT_FALSE(Enabled(dialog, IDOK)) << "nothing chosen";
    for (int id : {IDC_PD_DELETE, IDC_PD_NEWFOLDER, IDC_PD_RENAME})
      EXPECT_FALSE(dialog->GetToolButton(id)->IsWindowEnabled()) << "the list is only read: " << id;
    const int board = list->GetSpecifiedIndex("Board");
    const int demo = list->GetSpecifiedIndex("Demo");
    const int market = list->GetSpecifiedIndex("Market");
    EXPECT_GE(board, 0);
    EXPECT_GE(demo, 0);
    EXPECT_GE(market, 0);
    list->CtrlClickItemAsUser(demo);
    list->CtrlClickItemAsUser(market);
    list->CtrlClickItemAsUser(board);
    list->CtrlClickItemAsUser(market);  // taken out again
    // The order is that of the clicks, not of the list: Demo comes first although Board stands
    // above it, and Market is gone after its second click.
    EXPECT_EQ(list->GetSelectedIndices(), (std::vector<int>{demo, board}));
    EXPECT_TRUE(Enabled(dialog, IDOK));
    Press(dialog, IDOK);
    stayedOpen = dialog->IsModalRunning() != FALSE;
    EXPECT_TRUE(stayedOpen) << "a cancelled file dialog leaves the choice open";
    // Must change between the two presses: the first OK sees the file dialog cancelled, the second
    // gets the package path and ends the export dialog.
    cancelFile = false;
    Press(dialog, IDOK);
    return IDCANCEL;
  };
  // Made here instead of through a Run function, because the choice is read from the object after
  // DoModal returns.
  CPageExportDlg dialog(nullptr, exportFolder);
  ASSERT_EQ(dialog.DoModal(), IDOK);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(initialFolders, (std::vector<std::string>{exportFolder, exportFolder}));
  // A chosen folder is returned as its own path and not as the pages inside it.
  EXPECT_EQ(dialog.GetChosenItems(), (std::vector<std::string>{pages_ + "/Demo.kvp", pages_ + "/Board"}));
  EXPECT_EQ(dialog.GetTargetPath(), package);
  EXPECT_EQ(dialog.GetExportFolder(), exportFolder);

  // Without a remembered folder the page folder is offered; a plain click chooses one item alone.
  onDialog_ = [&](CWnd* wnd) {
    if (auto* files = dynamic_cast<CFileDialog*>(wnd)) {
      initialFolders.push_back(files->GetInitialFolder());
      return IDCANCEL;
    }
    // The underscore is needed because export is a C++ keyword.
    auto* export_ = dynamic_cast<CPageExportDlg*>(wnd);
    CKVFolderListCtrl* list = export_->GetList();
    list->CtrlClickItemAsUser(list->GetSpecifiedIndex("Demo"));
    list->CtrlClickItemAsUser(list->GetSpecifiedIndex("Board"));
    list->ClickItemAsUser(list->GetSpecifiedIndex("Market"));
    // The plain click drops the two items chosen with Ctrl and leaves Market alone.
    EXPECT_EQ(list->GetSelectedIndices(), std::vector<int>{list->GetSpecifiedIndex("Market")});
    Press(export_, IDOK);
    return IDCANCEL;
  };
  CPageExportDlg fresh(nullptr, "");
  // The file dialog was cancelled, so OK did not end this dialog and the handler's IDCANCEL is
  // what DoModal returns.
  EXPECT_EQ(fresh.DoModal(), IDCANCEL);
  EXPECT_EQ(initialFolders.back(), pages_);
}

}  // namespace
