// The program's main frame, started from the demo installation and logged in as the demo, its page commands running
// the real page dialogs (answered as a user would): open picks the demo page, save-as writes it under a new name,
// new starts an untitled set of the blank layout, export layout writes the typed name among the user's layouts, a
// page put in the favourite folder from outside shows in the favourites menu, and a play list of two pages opens
// them in turn as the frame's play timer ticks. Also what the settings move asks of the page numbers and play
// lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/FrameMgr.h"
#include "platform/ui/testing/ResponderScope.h"
#include "config/Config.h"
#include "controls/Layout.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTestSwitch.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/Monitor.h"
#include "frame/tests/PageTestSupport.h"
#include "app/kvApp.h"
#include "pages/PageListConstants.h"
#include "pages/PageNoList.h"
#include "pages/PlayList.h"
#include "pages/AutoPlayDlg.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/PageNewDlg.h"
#include "pages/dialogs/PageOpenDlg.h"
#include "pages/dialogs/PageSaveDlg.h"
#include "pages/dialogs/LayoutFolderListCtrl.h"
#include "pages/dialogs/LayoutSaveDlg.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/model/MultiPageData.h"
#include "pages/window/PageViewWnd.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DistFolder.h"
#include "testsupport/MenuBarCommand.h"

namespace fs = std::filesystem;

namespace {

// How long a posted play tick may take on a loaded machine; the wait ends when the tick has run.
constexpr DWORD kDemoTickWaitMs = 30000;

std::string ReadPageFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DemoPageCommandsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    frame_ = program_.StartLoggedIn();
    ASSERT_NE(frame_, nullptr);
    // From here the test answers the page dialogs its commands open.
    answers_.emplace([this](const ModalRequest& request) -> int {
      if (request.kind != ModalRequest::Kind::Dialog) {
        boxes_.push_back(request.text);
        return IDOK;
      }
      ++dialogRuns_;
      return onDialog_ ? onDialog_(request.dialog) : IDCANCEL;
    });
  }
  void TearDown() override { answers_.reset(); }
  static void Press(CDialog* dialog, int id) {
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
  }
  // Answers a name dialog of the class as a user does: types the name and presses OK.
  template <class Dialog>
  static std::function<int(CWnd*)> TypeNameAndPressOK(const std::string& name) {
    return [name](CWnd* wnd) {
      auto* dialog = dynamic_cast<Dialog*>(wnd);
      EXPECT_NE(dialog, nullptr);
      if (dialog == nullptr) return IDCANCEL;
      dialog->template GetDlgItemAs<CEdit>(IDC_PD_NAME)->TypeText(name);
      Press(dialog, IDOK);
      return IDCANCEL;
    };
  }
  CkvDoc* Active() const { return frame_->GetActiveDocument(); }
  int PageCount() const {
    CkvDoc* document = Active();
    CMultiPageData* set = document != nullptr ? document->GetMultiPageData() : nullptr;
    return set != nullptr ? set->GetPageCount() : -1;
  }
  std::string PagesFolder() const { return CConfig::GetPagePath(); }

  DemoProgram program_{"demo-page-commands"};
  std::optional<ResponderScope> answers_;
  CMainFrame* frame_ = nullptr;
  std::function<int(CWnd*)> onDialog_;
  std::vector<std::string> boxes_;
  int dialogRuns_ = 0;
};

TEST_F(DemoPageCommandsTest, OpenSaveAsAndNewRunThePageDialogs) {
  // Open: the dialog lists the user's pages; the demo page is picked.
  onDialog_ = [](CWnd* wnd) {
    auto* dialog = dynamic_cast<CPageOpenDlg*>(wnd);
    EXPECT_NE(dialog, nullptr);
    if (dialog == nullptr) return IDCANCEL;
    const int demo = dialog->GetList()->GetSpecifiedIndex("Demo");
    EXPECT_GE(demo, 0);
    dialog->GetList()->ClickItemAsUser(demo);
    Press(dialog, IDOK);
    return IDCANCEL;
  };
  frame_->SendMessage(WM_COMMAND, kCmdOpenPage, 0);
  ASSERT_EQ(dialogRuns_, 1);
  ASSERT_NE(Active(), nullptr);
  ASSERT_TRUE(Active()->IsPageDocument());
  const fs::path demo = fs::path(PagesFolder()) / "Demo.kvp";
  EXPECT_EQ(fs::path(Active()->GetPageURL().GetTarget()), demo);
  EXPECT_EQ(PageCount(), 2);
  EXPECT_EQ(boxes_, std::vector<std::string>{});
  // The history finds the document's page window through the workspace that shows it.
  CWnd* content = frame_->FindDocumentContent(*Active());
  ASSERT_NE(content, nullptr);
  EXPECT_NE(dynamic_cast<CPageViewWnd*>(content), nullptr);
  EXPECT_EQ(content, frame_->GetActiveView()->GetContentWnd());

  // Save as: a new name in the same folder; the document then is that file.
  onDialog_ = TypeNameAndPressOK<CPageSaveDlg>("Demo copy");
  frame_->SendMessage(WM_COMMAND, ID_PAGE_SAVE_AS, 0);
  ASSERT_EQ(dialogRuns_, 2);
  const fs::path copy = fs::path(PagesFolder()) / "Demo copy.kvp";
  ASSERT_TRUE(fs::exists(copy));
  EXPECT_EQ(fs::path(Active()->GetPageURL().GetTarget()), copy);
  EXPECT_TRUE(fs::exists(demo)) << "the original stays";

  // New: the blank built-in layout gives an untitled set of one page.
  onDialog_ = [](CWnd* wnd) {
    auto* dialog = dynamic_cast<CPageNewDlg*>(wnd);
    EXPECT_NE(dialog, nullptr);
    if (dialog == nullptr) return IDCANCEL;
    CLayoutFolderListCtrl* list = dialog->GetLayoutList();
    EXPECT_EQ(list->GetItem(0)->title, "空白");
    list->DoubleClickItemAsUser(0);
    return IDCANCEL;
  };
  frame_->SendMessage(WM_COMMAND, kCmdNewPage, 0);
  ASSERT_EQ(dialogRuns_, 3);
  ASSERT_NE(Active(), nullptr);
  EXPECT_TRUE(Active()->IsPageDocument());
  EXPECT_TRUE(Active()->GetPageURL().GetTarget().empty()) << "untitled";
  EXPECT_EQ(PageCount(), 1);

  // A cancelled open leaves the document as it is.
  onDialog_ = [](CWnd*) { return IDCANCEL; };
  CkvDoc* shown = Active();
  frame_->SendMessage(WM_COMMAND, kCmdOpenPage, 0);
  EXPECT_EQ(dialogRuns_, 4);
  EXPECT_EQ(Active(), shown);
  EXPECT_EQ(PageCount(), 1);

  // The saved copy is the demo page set under its new name.
  ASSERT_TRUE(frame_->OpenPageURL(copy.string(), 0));
  EXPECT_EQ(fs::path(Active()->GetPageURL().GetTarget()), copy);
  EXPECT_EQ(PageCount(), 2);
  EXPECT_EQ(boxes_, std::vector<std::string>{});
}

// Export layout writes the shown page set's layout under the name typed in the layout save dialog, into the
// user's layouts, and the dialog lists it (with its picture) when the user exports again.
TEST_F(DemoPageCommandsTest, ExportLayoutWritesTheNameTypedInTheLayoutDialogToTheUsersLayouts) {
  ASSERT_TRUE(frame_->OpenPageURL((fs::path(PagesFolder()) / "Demo.kvp").string(), 0));
  onDialog_ = TypeNameAndPressOK<CLayoutSaveDlg>("Two panes");
  frame_->SendMessage(WM_COMMAND, ID_PAGE_EXPORT_LAYOUT, 0);
  ASSERT_EQ(dialogRuns_, 1);
  const fs::path written = fs::path(CConfig::GetLayoutPath()) / ("Two panes." + LoadString(IDS_LAYOUT_EXT));
  ASSERT_TRUE(fs::exists(written));
  EXPECT_NE(ReadPageFile(written).find("<Layout"), std::string::npos) << ReadPageFile(written);

  bool listed = false;
  onDialog_ = [&listed](CWnd* wnd) {
    auto* dialog = dynamic_cast<CLayoutSaveDlg*>(wnd);
    if (dialog == nullptr) return IDCANCEL;
    CLayoutFolderListCtrl* list = dialog->GetLayoutList();
    CLayout layout;
    listed = list->ReadItemLayout(list->GetSpecifiedIndex("Two panes"), layout) != FALSE;
    return IDCANCEL;
  };
  frame_->SendMessage(WM_COMMAND, ID_PAGE_EXPORT_LAYOUT, 0);
  ASSERT_EQ(dialogRuns_, 2);
  EXPECT_TRUE(listed) << "the exported layout is offered with its picture";
  EXPECT_EQ(boxes_, std::vector<std::string>{});
}

// A page put in the user's favourite folder from outside the program (the file manager, another copy of the
// program) shows in the favourites menu at its next opening, and choosing it opens that page.
TEST_F(DemoPageCommandsTest, AFavouritePutInTheFolderFromOutsideShowsInTheMenuAtItsNextOpening) {
  const fs::path favourites = CConfig::GetFavoritePath();
  ASSERT_TRUE(fs::is_directory(favourites)) << favourites;
  CMenuBar* bar = frame_->GetMenuBar();
  ASSERT_NE(bar, nullptr);
  // Opening the menus (no item has the last favourite id) lists the favourites as the folder is now.
  EXPECT_FALSE(bar->Choose(kFavoriteLastId));
  ASSERT_EQ(MenuBarCommand(frame_->GetMenuBarMenu(), "Outside"), 0u);
  const fs::path outside = favourites / "Outside.kvp";
  fs::copy_file(fs::path(PagesFolder()) / "Demo.kvp", outside);
  UINT id = 0;
  EXPECT_TRUE(PumpMessagesUntil(
      [&] {
        bar->Choose(kFavoriteLastId);
        id = MenuBarCommand(frame_->GetMenuBarMenu(), "Outside");
        return id != 0;
      },
      kDemoWaitMs))
      << "the favourites menu never showed the page put in " << favourites;
  ASSERT_NE(id, 0u);
  ASSERT_TRUE(bar->Choose(id));
  ASSERT_NE(Active(), nullptr);
  EXPECT_EQ(fs::path(Active()->GetPageURL().GetTarget()), outside);
  EXPECT_EQ(PageCount(), 2);
  EXPECT_EQ(boxes_, std::vector<std::string>{});
}

// The reload command reads the shown page file again: a file changed on disk since it was opened shows as it
// now is, in the same workspace.
TEST_F(DemoPageCommandsTest, TheReloadCommandReadsTheShownPageFileAgain) {
  const fs::path shown = fs::path(PagesFolder()) / "Reloaded.kvp";
  fs::copy_file(fs::path(PagesFolder()) / "Demo.kvp", shown, fs::copy_options::overwrite_existing);
  ASSERT_TRUE(frame_->OpenPageURL(shown.string(), 0));
  ASSERT_EQ(PageCount(), 2);
  CkvDoc* document = Active();
  fs::copy_file(fs::path(PagesFolder()) / "News.kvp", shown, fs::copy_options::overwrite_existing);
  frame_->SendMessage(WM_COMMAND, kCmdReload, 0);
  ASSERT_NE(Active(), nullptr);
  EXPECT_EQ(Active(), document) << "the same document";
  EXPECT_EQ(fs::path(Active()->GetPageURL().GetTarget()), shown);
  EXPECT_EQ(PageCount(), 1) << "the file as it is now";
  EXPECT_NE(dynamic_cast<CPageViewWnd*>(frame_->GetActiveView()->GetContentWnd()), nullptr);
  EXPECT_EQ(boxes_, std::vector<std::string>{});
}

TEST_F(DemoPageCommandsTest, APlayListOfTwoPagesOpensThemInTurnAsThePlayTimerTicks) {
  const std::string first = (fs::path(PagesFolder()) / "Demo.kvp").string();
  const std::string second = (fs::path(PagesFolder()) / "Second.kvp").string();
  fs::copy_file(first, second);
  auto list = std::make_unique<CPlayList>("Two", NewListID());
  list->AddItem({"Demo", first, 5});
  list->AddItem({"Second", second, 5});
  ASSERT_TRUE(GetPlayListSet().Add(std::move(list)));

  // The play-list dialog picks the list for this frame.
  onDialog_ = [](CWnd* wnd) {
    auto* dialog = dynamic_cast<CAutoPlayDlg*>(wnd);
    EXPECT_NE(dialog, nullptr);
    if (dialog == nullptr) return IDCANCEL;
    dialog->GetList().SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    Press(dialog, IDOK);
    return IDCANCEL;
  };
  frame_->SendMessage(WM_COMMAND, kCmdStartAutoPlay, 0);
  ASSERT_EQ(dialogRuns_, 1);
  ASSERT_EQ(GetPlayListSet().GetListForFrame(frame_->GetFrameNumber()), 0);
  ASSERT_EQ(frame_->GetAutoPlayPosition(), 0);

  auto shown = [this] { return Active() != nullptr ? Active()->GetPageURL().GetTarget() : std::string(); };
  // The test is the clock: the frame's own timer is stopped and each tick is sent, then waited for (the timer
  // posts the tick; the tick always moves the play clock).
  frame_->KillTimer(kAutoPlayTimer);
  auto tick = [this] {
    const double clock = frame_->GetAutoPlayClock();
    frame_->SendMessage(WM_TIMER, kAutoPlayTimer, 0);
    ASSERT_TRUE(PumpMessagesUntil([&] { return frame_->GetAutoPlayClock() != clock; }, kDemoTickWaitMs));
  };
  tick();
  EXPECT_EQ(fs::path(shown()), fs::path(first));
  // Five seconds of half-second ticks: the tenth after the first opens the second page, then the list wraps.
  for (int i = 0; i < 9; ++i) tick();
  EXPECT_EQ(fs::path(shown()), fs::path(first));
  tick();
  EXPECT_EQ(fs::path(shown()), fs::path(second));
  for (int i = 0; i < 10; ++i) tick();
  EXPECT_EQ(fs::path(shown()), fs::path(first));
  EXPECT_EQ(boxes_, std::vector<std::string>{});
}

TEST_F(DemoPageCommandsTest, MovingTheUserFolderRewritesPageNumbersAndPlayListsThere) {
  const std::string oldFolder = CConfig::GetUserPath(TRUE);
  const std::string newFolder = oldFolder + "/u42";
  // A page number and a play list naming the old folder.
  CPageNoList::SetUser(777, oldFolder + "/Page/Demo.kvp");
  ASSERT_TRUE(CPageNoList::Save());
  auto list = std::make_unique<CPlayList>("Mine", NewListID());
  list->AddItem({"Demo", oldFolder + "/Page/Demo.kvp", 5});
  ASSERT_TRUE(GetPlayListSet().Add(std::move(list)));
  ASSERT_TRUE(GetPlayListSet().Save(CConfig::GetUserDataPath()));

  const MainFrameServices& services = GetMainFrameServices();
  ASSERT_TRUE(services.pages.moveUserData);
  ASSERT_TRUE(services.pages.relocateUserPaths);
  services.pages.moveUserData(oldFolder, newFolder);
  services.pages.relocateUserPaths(oldFolder, newFolder);

  const fs::path data = fs::path(newFolder) / "Data";
  const std::string pageNumbers = ReadPageFile(data / "PageNo.xml");
  const std::string playLists = ReadPageFile(data / "AutoPlayList.xml");
  EXPECT_NE(pageNumbers.find(newFolder + "/Page/Demo.kvp"), std::string::npos) << pageNumbers;
  EXPECT_NE(playLists.find(newFolder + "/Page/Demo.kvp"), std::string::npos) << playLists;
  // The files of the old folder are left as they were.
  EXPECT_EQ(ReadPageFile(fs::path(oldFolder) / "Data" / "PageNo.xml").find(newFolder), std::string::npos);
}

}  // namespace
