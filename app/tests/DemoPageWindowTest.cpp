// The demo installation's page set in the program's own main frame, started and logged in as the demo: typing 500
// opens it with its page tabs and frames, the second page is built once, activating another frame stars the
// child frame's caption, and the save command writes a file that reopens to the same text.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/UrlMacros.h"
#include "config/FontMgr2.h"
#include "controls/NUXSymbolComboBox.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "frame/FrameConstants.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/MainFrameServices.h"
#include "frame/Monitor.h"
#include "frame/tests/PageTestSupport.h"
#include "pages/PageNoList.h"
#include "pages/document/DocumentConstants.h"
#include "pages/document/kvDoc.h"
#include "pages/document/kvView.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/modules/ChildFrame.h"
#include "pages/modules/NullViewWnd.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageSplitWnd.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Object.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/TabStrip.h"
#include "testsupport/DemoPageFixture.h"
#include "testsupport/DistFolder.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::string ReadWholeFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class DemoPageWindowTest : public DemoPageFixture {};

TEST_F(DemoPageWindowTest, Typing500OpensThePageSetWhichBuildsOnceMarksChangesAndSavesToTheSameText) {
  CMainFrame* frame = Open();
  ASSERT_NE(frame, nullptr);
  CNUXSymbolComboBox* box = frame->GetSymbolBox();
  ASSERT_NE(box, nullptr);
  box->SetEditText("500");
  box->PressKey(VK_RETURN);

  CkvDoc* document = frame->GetWorkspaceDocument(0);
  ASSERT_NE(document, nullptr);
  ASSERT_TRUE(document->IsPageDocument());
  auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
  ASSERT_NE(page, nullptr);
  // Two page tabs; the first page's four frames, three of them with tabs.
  EXPECT_EQ(page->GetTabCtrl()->GetItemCount(), 2);
  EXPECT_TRUE(page->GetTabCtrl()->IsWindowVisible());
  ASSERT_EQ(page->GetPaneFrameCount(), 4);
  int tabbed = 0;
  for (int j = 0; j < page->GetPaneFrameCount(); ++j)
    if (page->GetPaneFrame(j)->GetTabCount() > 1) ++tabbed;
  EXPECT_EQ(tabbed, 3);

  // The second page's frames are built when it is first shown, and only then.
  EXPECT_FALSE(page->GetSplit(1)->IsCreated());
  page->SendMessage(WM_PAGE_TAB_CHANGED, 1, 0);
  ASSERT_EQ(page->GetPaneFrameCount(), 1);
  const HWND built = page->GetPaneFrame(0)->GetSafeHwnd();
  page->SendMessage(WM_PAGE_TAB_CHANGED, 0, 0);
  EXPECT_EQ(page->GetPaneFrameCount(), 4);
  page->SendMessage(WM_PAGE_TAB_CHANGED, 1, 0);
  ASSERT_EQ(page->GetPaneFrameCount(), 1);
  EXPECT_EQ(page->GetPaneFrame(0)->GetSafeHwnd(), built);
  page->SendMessage(WM_PAGE_TAB_CHANGED, 0, 0);

  // Activating another frame changes the page: the child frame's caption gets a star.
  CChildFrame* child = frame->GetWorkspaceWindow(0);
  ASSERT_NE(child, nullptr);
  document->SetModifiedLevel(0, TRUE, TRUE);
  const std::string caption = child->GetWindowText();
  ASSERT_FALSE(caption.empty());
  EXPECT_EQ(caption.find('*'), std::string::npos);
  const int other = page->GetPaneFrameIndex(page->GetActivePaneFrame()) == 0 ? 1 : 0;
  ASSERT_TRUE(page->SetActiveFrame(other, FALSE));
  EXPECT_EQ(child->GetWindowText(), caption + "*");

  // The save command writes the page file (the logged-in account's copy); a document opened from it writes the
  // same text.
  const fs::path file = document->GetTarget();
  ASSERT_EQ(file.filename(), "Demo.kvp");
  const std::string before = ReadWholeFile(file);
  frame->SendMessage(WM_COMMAND, ID_PAGE_SAVE, 0);
  const std::string saved = ReadWholeFile(file);
  EXPECT_NE(saved, before) << "the other active frame is saved";
  std::string shown;
  ASSERT_TRUE(CkvDoc::WritePageSetText(*document->GetMultiPageData(), shown));
  EXPECT_EQ(saved, shown);
  CkvDoc reopened;
  ASSERT_TRUE(reopened.OnOpenDocument("page://" + file.string()));
  std::string again;
  ASSERT_TRUE(CkvDoc::WritePageSetText(*reopened.GetMultiPageData(), again));
  EXPECT_EQ(again, saved);
  EXPECT_EQ(reopened.GetMultiPageData()->GetPage(0)->GetActive(), other);
}

}  // namespace
