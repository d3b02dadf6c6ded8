// The page view on real offscreen windows: the content window it makes by class name for each kind of
// document (an unregistered class leaves the view empty), what it relays to that window, and the paths and
// folder of the save-as-picture command.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <vector>
#include <string>

#include "config/Config.h"
#include "ext/base/RegConfig.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/modules/ChildViewWnd.h"
#include "pages/modules/NullViewWnd.h"
#include "pages/panes/PaneMessages.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "pages/tests/PageWindowFixture.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/Registry.h"
#include "testsupport/TempFolder.h"

namespace {

TEST(KvViewPictureTest, ThePathEndsInTheExtensionOnceAndTheFolderIsTheFilesOwn) {
  const struct {
    const char* chosen;
    const char* path;
    const char* folder;
  } rows[] = {
      {"/home/u/pic", "/home/u/pic.bmp", "/home/u/"},
      {"/home/u/pic.bmp", "/home/u/pic.bmp", "/home/u/"},
      // A folder named after the file: the folder is still the one that holds the file.
      {"/data/pic/pic", "/data/pic/pic.bmp", "/data/pic/"},
      {"/data/pic.bmp/pic.bmp", "/data/pic.bmp/pic.bmp", "/data/pic.bmp/"},
      {"pic", "pic.bmp", ""},
      // The extension is the bitmap's whatever its case.
      {"/home/u/Report", "/home/u/Report.bmp", "/home/u/"},
      {"/home/u/Report.BMP", "/home/u/Report.BMP", "/home/u/"},
      {"/home/u/Report.bm", "/home/u/Report.bm.bmp", "/home/u/"},
  };
  for (const auto& row : rows) {
    const std::string path = CkvView::PicturePath(row.chosen);
    EXPECT_EQ(path, row.path) << row.chosen;
    EXPECT_EQ(CkvView::PictureFolder(path), row.folder) << row.chosen;
  }
}

class KvViewTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    REGISTER_RUNTIME_CLASS(CPageViewWnd);
    REGISTER_RUNTIME_CLASS(CNullViewWnd);
  }
  void TearDown() override {
    if (view && view->GetSafeHwnd() != nullptr) view->DestroyWindow();
    view.reset();
    PageWindowTestBase::TearDown();
  }
  // A view of the document in the main window, after its initial update.
  CWnd* Show(CkvDoc& doc) {
    view = std::make_unique<CkvView>();
    EXPECT_TRUE(view->Create(&doc, CRect(0, 0, kWidth, kHeight), &main, 2));
    view->OnInitialUpdate();
    return view->GetContentWnd();
  }
  // A document of one page with a tick pane whose page rule's content is given.
  static void PageDocument(CkvDoc& doc, const std::string& content) {
    CMultiPageData set;
    std::unique_ptr<CPageData> page = MakePage({{PM_TICK}});
    page->SetContent(content);
    set.InsertPage(-1, std::move(page));
    doc.ReplacePageSet(set);
  }
  std::unique_ptr<CkvView> view;
};

TEST_F(KvViewTest, TheContentWindowFollowsTheDocumentAndAnUnregisteredClassLeavesTheViewEmpty) {
  CkvDoc splitDoc;
  PageDocument(splitDoc, "SplitPage");
  EXPECT_EQ(CkvView::ContentClassName(splitDoc), "CSplitPageView");
  EXPECT_EQ(Show(splitDoc), nullptr) << "the split page's class is not registered";
  EXPECT_EQ(view->SendMessage(WM_PANE_SYMBOL, reinterpret_cast<WPARAM>("2330.TW"), 0), 0);
  EXPECT_FALSE(view->CanAcceptSymbol("2330.TW", FALSE));

  CkvDoc pageDoc;
  PageDocument(pageDoc, "splitpage");  // another letter case is a plain page
  EXPECT_EQ(CkvView::ContentClassName(pageDoc), "CPageViewWnd");
  auto* page = dynamic_cast<CPageViewWnd*>(Show(pageDoc));
  ASSERT_NE(page, nullptr);
  EXPECT_NE(page->GetActivePane(), nullptr);
  EXPECT_TRUE(view->CanAcceptSymbol("2330.TW", FALSE));

  CkvDoc moduleDoc;
  ASSERT_TRUE(moduleDoc.OnOpenDocument("module://0"));
  EXPECT_NE(dynamic_cast<CNullViewWnd*>(Show(moduleDoc)), nullptr);
  EXPECT_FALSE(view->CanAcceptSymbol("2330.TW", FALSE)) << "the empty module takes no symbol";
  // A list goes to page windows only.
  EXPECT_EQ(view->SendMessage(WM_PANE_LISTID, 1, 0), 0);

  // Hidden with its frame, shown again.
  CWnd* content = view->GetContentWnd();
  view->ShowContent(FALSE);
  EXPECT_FALSE(content->IsWindowVisible());
  view->ShowContent(TRUE);
  EXPECT_TRUE(content->IsWindowVisible());
}

// A module window (it deletes itself once its window is gone) whose creation may be made to fail.
class CFixViewWnd : public CChildViewWnd {
  DECLARE_DYNCREATE(CFixViewWnd, CChildViewWnd)
 public:
  static inline bool failCreate = false;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override {
    return failCreate ? -1 : CChildViewWnd::OnCreate(createStruct);
  }
};

// A module window whose creation fails leaves the view empty, and is freed once: by itself, as its window went.
TEST_F(KvViewTest, AModuleWindowWhoseCreationFailsLeavesTheViewEmpty) {
  REGISTER_RUNTIME_CLASS(CFixViewWnd);
  CkvDoc doc;
  ASSERT_TRUE(doc.OnOpenDocument("module://2"));
  CFixViewWnd::failCreate = true;
  EXPECT_EQ(Show(doc), nullptr);
  CFixViewWnd::failCreate = false;
  EXPECT_NE(dynamic_cast<CFixViewWnd*>(Show(doc)), nullptr) << "made again, it shows";
}

TEST_F(KvViewTest, AModuleHasAWindowExactlyWhenTheViewMakesOne) {
  // What the menus grey must be what the view cannot show: every module number the document opens.
  for (int module = 0; module <= kModuleLast; ++module) {
    if (!CkvDoc::IsValidModule(module)) {
      EXPECT_FALSE(CkvDoc::HasModuleWindow(module)) << module;
      continue;
    }
    CkvDoc doc;
    ASSERT_TRUE(doc.OnOpenDocument("module://" + std::to_string(module))) << module;
    EXPECT_EQ(CkvDoc::HasModuleWindow(module), Show(doc) != nullptr ? TRUE : FALSE) << module;
  }
  EXPECT_TRUE(CkvDoc::HasModuleWindow(kModuleNull));
  for (int module = 8; module <= 14; ++module) EXPECT_FALSE(CkvDoc::HasModuleWindow(module)) << module;
  EXPECT_FALSE(CkvDoc::HasModuleWindow(-1));
}

TEST_F(KvViewTest, APageWithTabsIsInsetAndWithoutThemFillsTheView) {
  for (BOOL showTab : {FALSE, TRUE}) {
    CkvDoc doc;
    PageDocument(doc, std::string());
    doc.GetMultiPageData()->SetShowTab(showTab);
    CWnd* content = Show(doc);
    ASSERT_NE(content, nullptr);
    view->MoveWindow(0, 0, kWidth, kHeight);
    CRect rect;
    content->GetWindowRect(&rect);
    CRect outer;
    view->GetWindowRect(&outer);
    const int inset = showTab ? 2 : 0;
    EXPECT_EQ(rect.left - outer.left, 0) << showTab;
    EXPECT_EQ(rect.top - outer.top, inset) << showTab;
    EXPECT_EQ(outer.right - rect.right, inset) << showTab;
    EXPECT_EQ(outer.bottom - rect.bottom, inset) << showTab;
    view->DestroyWindow();
  }
}

}  // namespace

namespace {

class KvViewPictureCommandTest : public KvViewTest {
 protected:
  void SetUp() override {
    KvViewTest::SetUp();
    SetRegistryFolder(dir_.Path());
    CRegConfig::SetProgramKey("Veska", "Terminal", "TEST");
  }
  void TearDown() override {
    CkvView::SetPictureDialogHook({});
    CRegConfig::SetProgramKey("", "", "");
    SetRegistryFolder("");
    KvViewTest::TearDown();
  }
  static std::string LastFolder() {
    CRegConfig config;
    std::string folder;
    if (CConfig::OpenRegConfig(config, kRegRootUser)) config.GetString("Setting", "LastDirectory", folder);
    return folder;
  }
  TempFolder dir_;
};

TEST_F(KvViewPictureCommandTest, ThePageIsWrittenAndTheNextDialogStartsInItsFolder) {
  CkvDoc doc;
  PageDocument(doc, std::string());
  ASSERT_NE(Show(doc), nullptr);
  // The chosen file lies in a folder named after it.
  const std::string folder = dir_.Path() + "/shot/";
  std::filesystem::create_directories(folder);
  std::vector<std::string> startFolders;
  std::string answer = folder + "shot";
  CkvView::SetPictureDialogHook([&](const std::string& start, std::string& path, int& capture) {
    startFolders.push_back(start);
    if (answer.empty()) return FALSE;
    path = answer;
    capture = 1;
    return TRUE;
  });
  view->SendMessage(WM_COMMAND, 6009, 0);
  EXPECT_GT(std::filesystem::file_size(folder + "shot.bmp"), 0u);
  EXPECT_EQ(LastFolder(), folder);

  // A cancelled dialog writes nothing and keeps the folder; the next dialog starts there.
  answer.clear();
  EXPECT_FALSE(view->SaveAsPicture());
  EXPECT_EQ(LastFolder(), folder);
  ASSERT_EQ(startFolders.size(), 2u);
  EXPECT_EQ(startFolders[1], folder);
}

}  // namespace

namespace {

TEST_F(KvViewPictureCommandTest, ThePictureIsWhatTheContentPrintsAtTheViewsOrTheActivePanesSize) {
  ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CPicturePrintPane)));
  // One frame covering the page.
  CkvDoc doc;
  CMultiPageData set;
  std::unique_ptr<CPageData> onePane = MakePage({{PM_TICK}});
  onePane->GetFrame(0)->GetPanes().front()->SetRect(CRect(0, 0, kWidth, kHeight));
  onePane->SetSize(CSize(kWidth, kHeight));
  set.InsertPage(-1, std::move(onePane));
  doc.ReplacePageSet(set);
  auto* page = dynamic_cast<CPageViewWnd*>(Show(doc));
  ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CPlaceholderPaneWnd)));
  ASSERT_NE(page, nullptr);
  CPaneWnd* pane = page->GetActivePane();
  ASSERT_NE(dynamic_cast<CPicturePrintPane*>(pane), nullptr);
  // The frame lays its pane out once its own size has arrived.
  ASSERT_TRUE(SpinUntil([&] {
    CRect rect;
    pane->GetClientRect(&rect);
    return !rect.IsRectEmpty();
  }));
  CRect viewRect;
  view->GetClientRect(&viewRect);
  CRect paneRect;
  pane->GetWindowRect(&paneRect);
  CRect viewScreen;
  view->GetWindowRect(&viewScreen);
  paneRect.OffsetRect(-viewScreen.left, -viewScreen.top);

  const struct {
    int capture;
    CSize size;
    CPoint inPane;  // a point of the pane in the picture
  } rows[] = {
      {1, viewRect.Size(), paneRect.CenterPoint()},
      {2, paneRect.Size(), CPoint(paneRect.Width() / 2, paneRect.Height() / 2)},
      {2, paneRect.Size(), CPoint(0, 0)},
  };
  for (const auto& row : rows) {
    const std::string path = dir_.Path() + "/pane" + std::to_string(row.capture) + ".bmp";
    std::filesystem::remove(path);
    CkvView::SetPictureDialogHook([&](const std::string&, std::string& chosen, int& capture) {
      chosen = path;
      capture = row.capture;
      return TRUE;
    });
    ASSERT_TRUE(view->SaveAsPicture()) << row.capture;
    CBitmap picture;
    ASSERT_TRUE(picture.LoadFromFile(path)) << row.capture;
    EXPECT_EQ(picture.GetSize(), row.size) << row.capture;
    CDC screen;
    CDC reader;
    ASSERT_TRUE(reader.CreateCompatibleDC(&screen));
    CBitmap* old = reader.SelectObject(&picture);
    EXPECT_EQ(reader.GetPixel(row.inPane.x, row.inPane.y), CPicturePrintPane::kPrinted) << row.capture;
    reader.SelectObject(old);
  }
}

}  // namespace
