// The page window on real offscreen windows over a page document: pages as vertical tabs, each page's frames
// built the first time it is shown and kept, hidden pages releasing their panes' data, the tab strip and split
// rectangles, frame activation and the write-back of a bar drag into the page.
#include "pages/window/PageViewWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "pages/document/kvDoc.h"
#include "pages/tests/PageWindowFixture.h"
#include "pages/window/PageSplitWnd.h"
#include "platform/ui/TabStrip.h"

namespace {

// A page of frames side by side across a page of kWidth x kHeight, each frame with tabs of the given modes.
std::unique_ptr<CPageData> MakeColumnsPage(const std::vector<std::vector<int>>& frames, const std::string& name) {
  std::unique_ptr<CPageData> page = MakePage(frames);
  const int n = static_cast<int>(frames.size());
  const int width = kWidth / n;
  for (int j = 0; j < n; ++j) {
    const CRect rect(j * width, 0, j == n - 1 ? kWidth : (j + 1) * width - 2, kHeight);
    for (auto& pane : page->GetFrame(j)->GetPanes()) pane->SetRect(rect);
  }
  page->SetSize(CSize(kWidth, kHeight));
  page->SetName(name);
  return page;
}

class PageViewWndTest : public PageWindowTestBase {
 public:
  // A page window over a document, created in the main frame; null when it could not be made.
  CPageViewWnd* OpenPageView(CkvDoc& document) {
    auto* wnd = new CPageViewWnd;
    if (!wnd->Create(std::string(), "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth + 28, kHeight), &main, 1,
                     &document))
      return nullptr;
    return wnd;
  }

 protected:
  // A document of two pages (two frames, the first with two tabs; one frame) in a page window.
  void OpenView(BOOL showTab) {
    CMultiPageData set;
    set.InsertPage(-1, MakeColumnsPage({{PM_TICK, PM_KCHART}, {PM_QUOTE}}, "A"));
    set.InsertPage(-1, MakeColumnsPage({{PM_NEWS}}, "B"));
    set.SetShowTab(showTab);
    doc.ReplacePageSet(set);
    view = OpenPageView(doc);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->BuildPages());
  }
  void TearDown() override {
    CloseView();
    PageWindowTestBase::TearDown();
  }
  // The page window deletes itself once its window is gone.
  void CloseView() {
    if (view != nullptr) view->DestroyWindow();
    view = nullptr;
  }

  CkvDoc doc;
  CPageViewWnd* view = nullptr;
};

TEST_F(PageViewWndTest, TheSecondPageIsBuiltOnceAndHiddenPagesReleaseTheirPanes) {
  OpenView(TRUE);
  EXPECT_EQ(view->GetTabCtrl()->GetItemCount(), 2);
  EXPECT_EQ(view->GetTabCtrl()->GetItemText(1), "B");
  EXPECT_EQ(view->GetPaneFrameCount(), 2);
  EXPECT_FALSE(view->GetSplit(1)->IsCreated());
  CPaneWnd* firstPane = view->GetPaneFrame(0)->GetCurPane();
  EXPECT_TRUE(firstPane->IsReady());
  EXPECT_FALSE(view->GetPaneFrame(0)->GetPane(1)->IsReady());  // a hidden tab is not built

  view->SendMessage(WM_PAGE_TAB_CHANGED, 1, 0);
  EXPECT_EQ(view->GetActivePageIndex(), 1);
  EXPECT_EQ(doc.GetMultiPageData()->GetActive(), 1);
  ASSERT_EQ(view->GetPaneFrameCount(), 1);
  const HWND built = view->GetPaneFrame(0)->GetSafeHwnd();
  EXPECT_TRUE(view->GetPaneFrame(0)->GetCurPane()->IsReady());
  EXPECT_FALSE(firstPane->IsDataActive());
  EXPECT_FALSE(view->GetSplit(0)->IsWindowVisible());

  view->SendMessage(WM_PAGE_TAB_CHANGED, 0, 1);
  EXPECT_TRUE(firstPane->IsDataActive());
  EXPECT_EQ(view->GetPaneFrame(0)->GetCurPane(), firstPane);  // the same frames, not rebuilt
  view->SendMessage(WM_PAGE_TAB_CHANGED, 1, 0);
  ASSERT_EQ(view->GetPaneFrameCount(), 1);
  EXPECT_EQ(view->GetPaneFrame(0)->GetSafeHwnd(), built);
  EXPECT_EQ(view->GetActivePaneFrame(), view->GetPaneFrame(0));
}

TEST_F(PageViewWndTest, PageTabsTakeTwentyFivePixelsAndAGapUnlessHiddenOrBareFullScreen) {
  struct Row {
    BOOL showTab;
    BOOL bare;
    int stripWidth;
    int splitLeft;
  };
  const Row rows[] = {{FALSE, FALSE, 0, 0}, {TRUE, FALSE, 25, 28}, {TRUE, TRUE, 0, 0}};
  for (const Row& row : rows) {
    main.bareFullScreen = row.bare;
    OpenView(row.showTab);
    view->RecalcLayout();
    EXPECT_EQ(view->GetTabStripRect().Width(), row.stripWidth) << row.showTab << row.bare;
    EXPECT_EQ(view->GetSplitRect().left, row.splitLeft) << row.showTab << row.bare;
    EXPECT_EQ(view->GetTabCtrl()->IsWindowVisible() != FALSE, row.stripWidth > 0);
    CloseView();
  }
}

TEST_F(PageViewWndTest, ActivatingAnotherFrameMarksTheDocumentAndTheSameFrameDoesNot) {
  OpenView(FALSE);
  EXPECT_EQ(view->GetActivePaneFrame(), view->GetPaneFrame(0));
  doc.SetModifiedLevel(0, FALSE, TRUE);
  EXPECT_FALSE(view->SetActiveFrame(0, FALSE));
  EXPECT_EQ(doc.GetModifiedLevel(), 0);
  EXPECT_FALSE(view->SetActiveFrame(5, FALSE));
  EXPECT_TRUE(view->SetActiveFrame(1, FALSE));
  EXPECT_EQ(view->GetActivePaneFrame(), view->GetPaneFrame(1));
  EXPECT_EQ(doc.GetActivePageData()->GetActive(), 1);
  EXPECT_EQ(doc.GetModifiedLevel(), 1);
  // A click on a tab of the other frame makes it active through the frame.
  view->GetPaneFrame(0)->SendMessage(WM_PANEFRAME_SELECT_TAB, 1, 0);
  EXPECT_EQ(view->GetActivePaneFrame(), view->GetPaneFrame(0));
  EXPECT_EQ(doc.GetModifiedLevel(), 2);
}

TEST_F(PageViewWndTest, ABarDragIsWrittenBackIntoThePage) {
  OpenView(FALSE);
  doc.SetModifiedLevel(0, FALSE, TRUE);
  CPageSplitWnd* split = view->GetActiveSplit();
  const int x = split->GetPaneRect(0).right;
  split->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 50));
  split->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 30, 50));
  split->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x + 30, 50));
  CPageData* page = doc.GetActivePageData();
  const CRect left = split->GetPaneRect(0);
  ASSERT_NE(left.right, x);
  for (const auto& pane : page->GetFrame(0)->GetPanes()) EXPECT_EQ(pane->GetRect(), left);
  EXPECT_EQ(page->GetFrame(1)->GetPane(0)->GetRect(), split->GetPaneRect(1));
  EXPECT_EQ(doc.GetModifiedLevel(), 2);
}

}  // namespace
