// The main frame's favourite commands on a real offscreen frame with real page files and the real favourite
// dialogs: adding the active page writes a link file into the user's favourite folder, an untitled page is
// saved first or not added, a link file that cannot be written is reported, organising runs its dialog, and the
// favourite folder tree opens as its module map. The single-dialog guard keeps both dialogs away.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/Config.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "frame/FrameDialogs.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/MapMgr.h"
#include "frame/ModuleLink.h"
#include "frame/tests/PageTestSupport.h"
#include "pages/dialogs/AddFavDlg.h"
#include "pages/dialogs/EditFavDlg.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/document/kvDoc.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "testsupport/ScopedBaseFolder.h"

namespace fs = std::filesystem;

namespace {

// Runs the frame's favourite commands through their real dialogs, with the fixture playing the
// user. Each test sets what the user would answer (favouriteName_, answer_, saveChoice_), sends a
// WM_COMMAND to the frame and then reads what was recorded in proposed_, told_, organised_ and
// opened_, or the link file itself. The services and the modal responder are installed in SetUp,
// before a test opens its frame. They capture the fixture, so TearDown takes them out again before
// the members disappear.
constexpr const char* kFavoritesFrameKey = "Software\\Veska\\Terminal\\TEST\\1";

class FrameFavoriteCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    SetDataFolder(dir_.string());
    ASSERT_TRUE(CConfig::SetBaseFolder(dir_.string()));
    fs::create_directories(CConfig::GetUserDataPath());
    // The link files are written here and one test iterates the folder, which would throw if it
    // did not exist.
    fs::create_directories(CConfig::GetFavoritePath());
    MainFrameServices services;
    // The write-failure text becomes a format of two parts split by a bar, so a test can find the
    // path in front of it. Any other id turns into its number in angle brackets, which lets a test
    // recognise a message without its wording.
    services.menus.loadString = [](UINT id) {
      return id == IDS_FAVORITE_WRITE_FAILED ? std::string("%s|%s") : StrFormat("<%u>", id);
    };
    services.login.appInitDone = [] { return false; };
    services.login.isServiceConnected = [] { return true; };
    services.symbols.symbolSources.submit = [](std::function<void()>) { return TRUE; };
    services.symbols.symbolSources.recentSymbols = [] { return std::vector<std::string>(); };
    services.pages.resolvePageFile = [](const std::string& path, std::string& link) {
      if (path.size() < 4 || path.compare(path.size() - 4, 4, ".kvp") != 0) return false;
      link = "page://" + path;
      return true;
    };
    services.pages.pageOpening = [this](int, const std::string& link) { opened_.push_back(link); };
    SetMainFrameServices(std::move(services));
    FrameDialogs dialogs;
    dialogs.askNewPageName = [](CWnd*, std::string& name, BOOL& fromSystem) {
      name = "Blank";
      fromSystem = TRUE;
      return TRUE;
    };
    dialogs.askPageSaveName = [this](CWnd*, std::string& path, BOOL& asSystem) {
      // An empty saveChoice_ plays a cancelled save dialog; a path plays the user picking that
      // file outside the system folder.
      path = saveChoice_;
      asSystem = FALSE;
      return saveChoice_.empty() ? FALSE : TRUE;
    };
    SetFrameDialogs(std::move(dialogs));
    SetModalResponderRequired(true);
    // Answers whatever would wait for the user. Dialogs are told apart by their class, and for a
    // plain message box the text is kept and answer_ is the button pressed.
    SetModalResponder([this](const ModalRequest& request) -> int {
      if (request.kind == ModalRequest::Kind::Dialog) {
        if (auto* add = dynamic_cast<CAddFavDlg*>(request.dialog)) {
          // Recorded before the cancel check, so a cancelled dialog still counts as one that was
          // offered.
          proposed_.push_back(add->GetDlgItemText(IDC_PD_NAME));
          if (favouriteName_.empty()) return IDCANCEL;
          add->SetDlgItemText(IDC_PD_NAME, favouriteName_);
          // OK goes in as the button's own command, so the dialog's handling of it runs. A
          // question it asks meanwhile comes back into this responder as a message box and gets
          // answer_.
          add->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(IDOK), BN_CLICKED), 0);
          return IDCANCEL;  // only when OK left the dialog open
        }
        if (dynamic_cast<CEditFavDlg*>(request.dialog) != nullptr) ++organised_;
        return IDCANCEL;
      }
      told_.push_back(request.text);
      return answer_;
    });
  }
  void TearDown() override {
    // The responder and the services hold this, so they are replaced by empty ones while the
    // fixture still exists.
    SetModalResponder({});
    SetModalResponderRequired(false);
    SetFrameDialogs({});
    SetMainFrameServices({});
    kvRCFileFini();
    SetDataFolder("");
  }
  CMainFrame* Open() { return ShowTestMainFrame(new CMainFrame(), 1, kFavoritesFrameKey); }
  std::string Favourite(const std::string& name) const { return CConfig::GetFavoritePath() + "/" + name + ".kvl"; }
  // A file that cannot be opened reads as an empty string, so a search in the result simply fails
  // instead of throwing.
  static std::string Read(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  MainFrameTestWorld world_{"frame-favourites-"};
  ScopedBaseFolder base_;  // the install folder as the test found it
  // A reference into world_, which must therefore be declared above it: members are initialised in
  // declaration order.
  const fs::path& dir_ = world_.dir();
  std::string saveChoice_;
  std::string favouriteName_;
  int answer_ = IDYES;
  int organised_ = 0;
  std::vector<std::string> proposed_;
  std::vector<std::string> told_;
  std::vector<std::string> opened_;
};

TEST_F(FrameFavoriteCommandsTest, AddingASavedPageProposesItsTitleAndWritesALinkToItsFile) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  const std::string page = (dir_ / "Board.kvp").string();
  ASSERT_FALSE(WriteTestPageFile(page, "board").empty());
  ASSERT_TRUE(frame->OpenPageURL(page, 0));
  const std::string title = frame->GetActiveDocument()->GetTitle();
  ASSERT_FALSE(title.empty());

  favouriteName_ = "Mine";
  frame->SendMessage(WM_COMMAND, kCmdAddFavorite, 0);
  ASSERT_EQ(proposed_, std::vector<std::string>{title});
  EXPECT_TRUE(told_.empty()) << told_.front();
  const std::string link = Read(Favourite("Mine"));
  EXPECT_NE(link.find("<Link"), std::string::npos) << link;
  EXPECT_NE(link.find(page), std::string::npos) << link;
  // Adding a favourite writes a separate link file; the document must not take that file over as
  // its own address.
  EXPECT_EQ(frame->GetActiveDocument()->GetPageURL().GetText(), "page://" + page) << "the document keeps its file";

  // Cancelled: nothing written.
  favouriteName_.clear();
  frame->SendMessage(WM_COMMAND, kCmdAddFavorite, 0);
  EXPECT_EQ(proposed_.size(), 2u);
  // With the name cleared, a link written in spite of the cancel would be called just ".kvl", so
  // that is the path to look for.
  EXPECT_FALSE(fs::exists(Favourite("")));
  // Looks at the first entry, which is definite only while the folder holds a single file. It has
  // to come before the "Taken" folder is made, since directory order is unspecified.
  EXPECT_EQ(fs::directory_iterator(CConfig::GetFavoritePath())->path().filename(), "Mine.kvl");

  // A favourite whose file cannot be written (a folder has its name; the user agrees to replace it): reported
  // with its path.
  fs::create_directories(Favourite("Taken"));
  favouriteName_ = "Taken";
  answer_ = IDYES;
  frame->SendMessage(WM_COMMAND, kCmdAddFavorite, 0);
  ASSERT_FALSE(told_.empty());
  // rfind with position 0 can match only at the start, so a result of 0 means the message begins
  // with the path and the bar.
  EXPECT_EQ(told_.back().rfind(Favourite("Taken") + "|", 0), 0u) << told_.back();
  frame->DestroyWindow();
}

TEST_F(FrameFavoriteCommandsTest, AnUntitledPageIsSavedFirstOrNotAdded) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  frame->SendMessage(WM_COMMAND, kCmdNewPage, 0);
  ASSERT_TRUE(frame->GetActiveDocument()->IsUntitledPage());
  favouriteName_ = "Fresh";
  // No and Cancel must both end the command at the question: one message, and the add dialog is
  // never reached.
  for (int refusal : {IDNO, IDCANCEL}) {
    told_.clear();
    answer_ = refusal;
    frame->SendMessage(WM_COMMAND, kCmdAddFavorite, 0);
    EXPECT_EQ(told_, std::vector<std::string>{StrFormat("<%u>", IDS_FAVORITE_SAVE_FIRST)}) << refusal;
    EXPECT_TRUE(proposed_.empty()) << refusal;
  }
  // Yes, but the save dialog is cancelled: still nothing.
  told_.clear();
  answer_ = IDYES;
  frame->SendMessage(WM_COMMAND, kCmdAddFavorite, 0);
  EXPECT_TRUE(proposed_.empty());
  EXPECT_FALSE(fs::exists(Favourite("Fresh")));
  // Yes and a file: the page is saved, then added under the name the user gives.
  saveChoice_ = (dir_ / "fresh.kvp").string();
  frame->SendMessage(WM_COMMAND, kCmdAddFavorite, 0);
  ASSERT_TRUE(fs::exists(saveChoice_));
  // The three earlier attempts stopped before the add dialog, so this is the first proposal.
  // answer_ is still IDYES and favouriteName_ still "Fresh" from above.
  ASSERT_EQ(proposed_.size(), 1u);
  EXPECT_NE(Read(Favourite("Fresh")).find(saveChoice_), std::string::npos);
  frame->DestroyWindow();
}

TEST_F(FrameFavoriteCommandsTest, OrganisingRunsItsDialogOutsideTheGuardAndTheFolderTreeOpensAsItsMap) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  const std::string page = (dir_ / "Guarded.kvp").string();
  ASSERT_FALSE(WriteTestPageFile(page, "guarded").empty());
  ASSERT_TRUE(frame->OpenPageURL(page, 0));
  {
    // Holds the single-dialog guard for this block, as another open dialog would. Leaving the
    // block gives it back, and the edit command sent after it gets through.
    CSingleDBChecker other;
    ASSERT_TRUE(other.Check());
    frame->SendMessage(WM_COMMAND, kCmdEditFavorites, 0);
    // A name is set so that a dialog that slipped past the guard would go on to OK rather than
    // cancel.
    favouriteName_ = "Never";
    frame->SendMessage(WM_COMMAND, kCmdAddFavorite, 0);
  }
  EXPECT_EQ(organised_, 0);
  EXPECT_TRUE(proposed_.empty());
  frame->SendMessage(WM_COMMAND, kCmdEditFavorites, 0);
  EXPECT_EQ(organised_, 1);

  // Opening Guarded.kvp may have been recorded too, so the list is emptied to leave just the
  // favourites command's own link.
  opened_.clear();
  frame->SendMessage(WM_COMMAND, kCmdOpenFavorites, 0);
  EXPECT_EQ(opened_, std::vector<std::string>{FormatModuleLink(kMapFavoriteRoot)});
  frame->DestroyWindow();
}

}  // namespace
