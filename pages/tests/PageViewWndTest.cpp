// The page window on real offscreen windows over a page document: pages as vertical tabs, each page's frames
// built the first time it is shown and kept, hidden pages releasing their panes' data, the tab strip and split
// rectangles, frame activation and the write-back of a bar drag into the page.
#include "pages/window/PageViewWnd.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "pages/document/PageFrameHost.h"
#include "pages/document/kvDoc.h"
#include "pages/modules/ChildViewWndClipboard.h"
#include "pages/modules/KeyBoardMap.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "pages/tools/ToolPaneBase.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Clipboard.h"
#include "platform/ui/DC.h"
#include "platform/ui/Menu.h"
#include "platform/ui/MessageBox.h"
#include "pages/tests/PageWindowFixture.h"
#include "pages/window/PageSplitWnd.h"
#include "platform/ui/TabStrip.h"

namespace {

// A page of frames side by side across a page of kWidth x kHeight, each frame with tabs of the given modes.
std::unique_ptr<CPageData> MakeColumnsPage(const std::vector<std::vector<int>>& frames, const std::string& name) {
  // `frames` must not be empty, because its size divides the width. Each column but the last stops
  // 2 pixels short of the next, which leaves room for a bar, and the last runs to the page's edge
  // to take up the remainder of the division. With a width of 600 and three frames the columns
  // would be 0 to 198, 200 to 398 and 400 to 600.
  std::unique_ptr<CPageData> page = MakePage(frames);
  const int n = static_cast<int>(frames.size());
  const int width = kWidth / n;
  for (int j = 0; j < n; ++j) {
    const CRect rect(j * width, 0, j == n - 1 ? kWidth : (j + 1) * width - 2, kHeight);
    // The tabs of a frame share one place on the page, so every pane of the frame gets the same
    // rectangle, not just the current one.
    for (auto& pane : page->GetFrame(j)->GetPanes()) pane->SetRect(rect);
  }
  page->SetSize(CSize(kWidth, kHeight));
  page->SetName(name);
  return page;
}

// Tests either let OpenView or OpenFrames fill `doc` and `view`, which TearDown closes, or call
// OpenPageView with a document of their own and then have to destroy that window themselves.
class PageViewWndTest : public PageWindowTestBase {
 public:
  // A page window over a document, created in the main frame; null when it could not be made.
  CPageViewWnd* OpenPageView(CkvDoc& document) {
    // The window comes from new because it deletes itself when it is destroyed; callers end it
    // with DestroyWindow and must not delete it. The extra 28 pixels of width are the 25 of the
    // tab strip and the gap of 3, so the split area keeps kWidth when tabs are shown.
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
    // A failing ASSERT here leaves only this helper, and the test that called it carries on.
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->BuildPages());
  }
  // A document of one page of these frames side by side in a page window.
  void OpenFrames(const std::vector<std::vector<int>>& frames) {
    CMultiPageData set;
    set.InsertPage(-1, MakeColumnsPage(frames, "P"));
    doc.ReplacePageSet(set);
    // The view is made after the document has its pages, since BuildPages works from the
    // document's page set.
    view = OpenPageView(doc);
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(view->BuildPages());
  }
  void TearDown() override {
    // The view is a child of `main`, so it is closed before the base class cleans up. Otherwise
    // `view` could be left pointing at a window that went with its parent.
    CloseView();
    PageWindowTestBase::TearDown();
  }
  // The page window deletes itself once its window is gone.
  void CloseView() {
    // The null check lets a test close the view itself and have TearDown call this again, and lets
    // rows of a table reopen it in a loop.
    if (view != nullptr) view->DestroyWindow();
    view = nullptr;
  }

  // The document belongs to the fixture and so outlives the page window shown over it.
  CkvDoc doc;
  CPageViewWnd* view = nullptr;
};

// The panes and frames of page one are kept by pointer and those of page two by window handle, so
// a rebuild behind the same indexes would show.
TEST_F(PageViewWndTest, TheSecondPageIsBuiltOnceAndHiddenPagesReleaseTheirPanes) {
  OpenView(TRUE);
  EXPECT_EQ(view->GetTabCtrl()->GetItemCount(), 2);
  EXPECT_EQ(view->GetTabCtrl()->GetItemText(1), "B");
  // The count covers the shown page only: two frames here, one after the switch to page B.
  EXPECT_EQ(view->GetPaneFrameCount(), 2);
  // The split window of a page not yet shown already exists, but its frames have not been made.
  EXPECT_FALSE(view->GetSplit(1)->IsCreated());
  CPaneWnd* firstPane = view->GetPaneFrame(0)->GetCurPane();
  EXPECT_TRUE(firstPane->IsReady());
  EXPECT_FALSE(view->GetPaneFrame(0)->GetPane(1)->IsReady());  // a hidden tab is not built

  // The first parameter is the page to show and the second the page being left. The switch also
  // has to reach the document, whose active page is checked below.
  view->SendMessage(WM_PAGE_TAB_CHANGED, 1, 0);
  EXPECT_EQ(view->GetActivePageIndex(), 1);
  EXPECT_EQ(doc.GetMultiPageData()->GetActive(), 1);
  ASSERT_EQ(view->GetPaneFrameCount(), 1);
  const HWND built = view->GetPaneFrame(0)->GetSafeHwnd();
  EXPECT_TRUE(view->GetPaneFrame(0)->GetCurPane()->IsReady());
  // Leaving a page stops its panes' data but keeps their windows, which is why `firstPane` may
  // still be used here and becomes active again on return.
  EXPECT_FALSE(firstPane->IsDataActive());
  EXPECT_FALSE(view->GetSplit(0)->IsWindowVisible());

  view->SendMessage(WM_PAGE_TAB_CHANGED, 0, 1);
  EXPECT_TRUE(firstPane->IsDataActive());
  EXPECT_EQ(view->GetPaneFrame(0)->GetCurPane(), firstPane);  // the same frames, not rebuilt
  view->SendMessage(WM_PAGE_TAB_CHANGED, 1, 0);
  ASSERT_EQ(view->GetPaneFrameCount(), 1);
  // The same window handle as on the first visit means that the second visit reused the frames.
  EXPECT_EQ(view->GetPaneFrame(0)->GetSafeHwnd(), built);
  EXPECT_EQ(view->GetActivePaneFrame(), view->GetPaneFrame(0));
}

// The strip takes 25 pixels and the gap 3, so the split begins at 28. Without a strip the gap goes
// too and the split begins at 0. Bare full screen wins over the page set's wish to show tabs.
TEST_F(PageViewWndTest, PageTabsTakeTwentyFivePixelsAndAGapUnlessHiddenOrBareFullScreen) {
  struct Row {
    BOOL showTab;
    BOOL bare;
    int stripWidth;
    int splitLeft;
  };
  const Row rows[] = {{FALSE, FALSE, 0, 0}, {TRUE, FALSE, 25, 28}, {TRUE, TRUE, 0, 0}};
  for (const Row& row : rows) {
    // The flag is set before the view opens, so the pages are laid out for it from the start.
    main.bareFullScreen = row.bare;
    OpenView(row.showTab);
    view->RecalcLayout();
    EXPECT_EQ(view->GetTabStripRect().Width(), row.stripWidth) << row.showTab << row.bare;
    EXPECT_EQ(view->GetSplitRect().left, row.splitLeft) << row.showTab << row.bare;
    // Comparing with FALSE turns the BOOL into a plain bool, since any nonzero value counts as
    // visible.
    EXPECT_EQ(view->GetTabCtrl()->IsWindowVisible() != FALSE, row.stripWidth > 0);
    CloseView();
  }
}

TEST_F(PageViewWndTest, ActivatingAnotherFrameMarksTheDocumentAndTheSameFrameDoesNot) {
  OpenView(FALSE);
  EXPECT_EQ(view->GetActivePaneFrame(), view->GetPaneFrame(0));
  // The level is set back to 0 so that the checks below see only what activating a frame adds.
  doc.SetModifiedLevel(0, FALSE, TRUE);
  // FALSE means that nothing was activated: here because the frame is already active, further down
  // because there is no frame 5. Neither may mark the document.
  EXPECT_FALSE(view->SetActiveFrame(0, FALSE));
  EXPECT_EQ(doc.GetModifiedLevel(), 0);
  EXPECT_FALSE(view->SetActiveFrame(5, FALSE));
  EXPECT_TRUE(view->SetActiveFrame(1, FALSE));
  EXPECT_EQ(view->GetActivePaneFrame(), view->GetPaneFrame(1));
  EXPECT_EQ(doc.GetActivePageData()->GetActive(), 1);
  // Changing the active frame alone raises the level to 1, while changing the shown tab as well,
  // below, raises it to 2.
  EXPECT_EQ(doc.GetModifiedLevel(), 1);
  // A click on a tab of the other frame makes it active through the frame.
  view->GetPaneFrame(0)->SendMessage(WM_PANEFRAME_SELECT_TAB, 1, 0);
  EXPECT_EQ(view->GetActivePaneFrame(), view->GetPaneFrame(0));
  EXPECT_EQ(doc.GetModifiedLevel(), 2);
}

// The drag happens in the split window, but the page is what the document holds, so the new
// rectangles must reach the page data of both frames beside the bar.
TEST_F(PageViewWndTest, ABarDragIsWrittenBackIntoThePage) {
  OpenView(FALSE);
  doc.SetModifiedLevel(0, FALSE, TRUE);
  CPageSplitWnd* split = view->GetActiveSplit();
  const int x = split->GetPaneRect(0).right;
  split->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 50));
  split->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 30, 50));
  split->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x + 30, 50));
  CPageData* page = doc.GetActivePageData();
  // The expected rectangle is read back from the split after the drag, so the test does not depend
  // on the bar having moved by exactly 30 pixels.
  const CRect left = split->GetPaneRect(0);
  ASSERT_NE(left.right, x);
  // Both tabs of the frame must get it, the hidden one too, or that tab would keep the place the
  // frame had before the drag.
  for (const auto& pane : page->GetFrame(0)->GetPanes()) EXPECT_EQ(pane->GetRect(), left);
  EXPECT_EQ(page->GetFrame(1)->GetPane(0)->GetRect(), split->GetPaneRect(1));
  EXPECT_EQ(doc.GetModifiedLevel(), 2);
}

// A main frame's child frame caption for a document: its title with one star for modified level 1, two for 2.
class CaptionHost : public IPageFrameHost {
 public:
  void UpdateFrameTitles(CkvDoc* document) override {
    // The level is used as a count of stars, so a document titled "Demo" shows "Demo" at 0,
    // "Demo*" at 1 and "Demo**" at 2.
    const int level = document->GetModifiedLevel();
    caption = document->GetTitle() + std::string(static_cast<size_t>(level), '*');
    // The count tells an update that leaves the caption the same from no update at all.
    ++updates;
  }
  std::string caption;
  int updates = 0;
};

TEST_F(PageViewWndTest, ActivatingAnotherFrameAddsAStarToTheCaption) {
  CaptionHost host;
  doc.SetFrameHost(&host);
  doc.SetTitle("Demo");
  OpenView(FALSE);
  doc.SetModifiedLevel(0, TRUE, TRUE);
  EXPECT_EQ(host.caption, "Demo");
  // The count is taken after the setup, which has already updated the caption.
  const int updates = host.updates;
  // A pane of the frame already active changes nothing.
  EXPECT_TRUE(view->ActivateFrameOfPane(view->GetPaneFrame(0)->GetCurPane()));
  // Unlike SetActiveFrame, which returns FALSE for the frame already active, this call reports
  // success, yet it must not touch the caption.
  EXPECT_EQ(host.updates, updates);
  EXPECT_TRUE(view->ActivateFrameOfPane(view->GetPaneFrame(1)->GetCurPane()));
  EXPECT_EQ(view->GetActivePaneFrame(), view->GetPaneFrame(1));
  EXPECT_EQ(host.caption, "Demo*");
  // A null pane belongs to no frame and is refused.
  EXPECT_FALSE(view->ActivateFrameOfPane(nullptr));
  // The host is a local of this test, while the document lives on into TearDown, where closing the
  // view could still reach it. It has to be detached here.
  doc.SetFrameHost(nullptr);
}

// Two page windows over two documents stand for two workspaces. Hiding one must stop the data of
// its current panes, and showing it again must start it.
TEST_F(PageViewWndTest, AWorkspaceSwitchReleasesTheHiddenPagesPanesAndRebindsTheShownOnes) {
  OpenView(FALSE);
  CkvDoc otherDoc;
  CMultiPageData set;
  set.InsertPage(-1, MakeColumnsPage({{PM_QUOTE}, {PM_NEWS, PM_TICK}}, "C"));
  otherDoc.ReplacePageSet(set);
  CPageViewWnd* other = OpenPageView(otherDoc);
  ASSERT_NE(other, nullptr);
  ASSERT_TRUE(other->BuildPages());
  // Only each frame's current tab is listed, since the other tabs are not expected to be active in
  // either state.
  auto currentPanes = [](CPageViewWnd* wnd) {
    std::vector<CPaneWnd*> panes;
    for (int j = 0; j < wnd->GetPaneFrameCount(); ++j) panes.push_back(wnd->GetPaneFrame(j)->GetCurPane());
    return panes;
  };
  // What the view does when its child frame is hidden or shown by a workspace switch.
  auto showView = [](CPageViewWnd* wnd, BOOL shown) {
    wnd->OnViewShow(shown);
    wnd->SetPageActive(shown);
    wnd->NotifyViewVisible(shown);
  };
  // Round 0 hides `view` and shows `other`, round 1 swaps them, so the first view is both released
  // and bound again.
  for (int round = 0; round < 2; ++round) {
    CPageViewWnd* hidden = round == 0 ? view : other;
    CPageViewWnd* shown = round == 0 ? other : view;
    showView(hidden, FALSE);
    showView(shown, TRUE);
    for (CPaneWnd* pane : currentPanes(hidden)) EXPECT_FALSE(pane->IsDataActive()) << round;
    for (CPaneWnd* pane : currentPanes(shown)) EXPECT_TRUE(pane->IsDataActive()) << round;
  }
  // A tab that is not current is left alone.
  EXPECT_FALSE(other->GetPaneFrame(1)->GetPane(1)->IsReady());
  EXPECT_FALSE(other->GetPaneFrame(1)->GetPane(1)->IsDataActive());
  // This window is not the one TearDown closes, and its document is a local, so it must go before
  // the test ends.
  other->DestroyWindow();
}

// A zoom of 1 in the page is honoured only when there is more than one frame and the content is
// not a warrant layout. The last two rows store the zoom and must still open unzoomed.
TEST_F(PageViewWndTest, ASavedZoomReopensZoomedUnlessWarrantOrSingleFrame) {
  struct Row {
    std::vector<std::vector<int>> frames;
    std::string content;
    int zoom;
    bool zoomed;
  };
  const Row rows[] = {
      {{{PM_TICK}, {PM_QUOTE}}, "", 1, true},
      {{{PM_TICK}, {PM_QUOTE}}, "", 0, false},
      {{{PM_TICK}}, "", 1, false},
      {{{PM_TICK}, {PM_QUOTE}, {PM_NEWS}}, "Warrant:L-0,S-1,U-2", 1, false},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.frames.size() << " frames, zoom " << row.zoom << " " << row.content);
    CkvDoc zoomDoc;
    CMultiPageData set;
    auto page = MakeColumnsPage(row.frames, "Z");
    page->SetZoom(row.zoom);
    page->SetContent(row.content);
    // The last frame is made active, so a zoom that simply took frame 0 would fail: with two
    // frames, frame 1 has to fill the page.
    page->SetActive(static_cast<int>(row.frames.size()) - 1);
    set.InsertPage(-1, std::move(page));
    zoomDoc.ReplacePageSet(set);
    CPageViewWnd* wnd = OpenPageView(zoomDoc);
    ASSERT_NE(wnd, nullptr);
    // The saved zoom is applied by the initial update, so this test does not call BuildPages
    // itself.
    wnd->InitialUpdate();
    EXPECT_EQ(wnd->IsZoomed() != FALSE, row.zoomed);
    EXPECT_EQ(zoomDoc.GetModifiedLevel(), 0);  // the initial update leaves the document unmodified
    if (row.zoomed) {
      CPaneFrame* active = wnd->GetActivePaneFrame();
      EXPECT_EQ(active, wnd->GetPaneFrame(static_cast<int>(row.frames.size()) - 1));
      EXPECT_FALSE(wnd->GetPaneFrame(0)->IsWindowVisible());
      CRect rect;
      active->GetWindowRect(&rect);
      CRect split;
      wnd->GetActiveSplit()->GetClientRect(&split);
      // Nine tenths leaves room for the border. Side by side, two frames get about half the width
      // each, well below that.
      EXPECT_GT(rect.Width(), split.Width() * 9 / 10);
    }
    wnd->DestroyWindow();
  }
}

TEST_F(PageViewWndTest, TheZoomCommandTogglesTheActiveFrameAndItsStates) {
  OpenView(FALSE);
  doc.SetModifiedLevel(0, FALSE, TRUE);
  // Each call starts from a fresh CCmdUI and returns enabled and checked as a pair. The check
  // inside also makes sure that the view knows the command.
  auto state = [&](UINT id) {
    CCmdUI ui;
    ui.m_nID = id;
    EXPECT_TRUE(view->UpdateCommand(ui));
    return std::pair<BOOL, BOOL>(ui.m_enabled, ui.m_checked);
  };
  // Unzoomed, the toggle is enabled and unchecked and the other command disabled; once zoomed, the
  // toggle is also checked and the other command enabled.
  EXPECT_EQ(state(ID_FRAME_ZOOM_TOGGLE), std::make_pair(TRUE, FALSE));
  EXPECT_EQ(state(ID_TIP_ZOOM), std::make_pair(FALSE, FALSE));
  view->SendMessage(WM_COMMAND, ID_FRAME_ZOOM_TOGGLE, 0);
  EXPECT_TRUE(view->IsZoomed());
  // The zoom is stored in the page, which is what lets it be restored when the document is opened
  // again, and it counts as a change of level 1.
  EXPECT_EQ(doc.GetActivePageData()->GetZoom(), 1);
  EXPECT_EQ(doc.GetModifiedLevel(), 1);
  EXPECT_EQ(state(ID_FRAME_ZOOM_TOGGLE), std::make_pair(TRUE, TRUE));
  EXPECT_EQ(state(ID_TIP_ZOOM), std::make_pair(TRUE, FALSE));
  // With one frame zoomed already, no further zoom is possible, although the toggle stays enabled
  // so that it can be ended.
  EXPECT_FALSE(view->CanZoom());
  // In print preview the command does nothing.
  main.printPreview = TRUE;
  // The view is zoomed at this point, so a toggle that did get through would end the zoom.
  view->SendMessage(WM_COMMAND, ID_FRAME_ZOOM_TOGGLE, 0);
  EXPECT_TRUE(view->IsZoomed());
  main.printPreview = FALSE;
  view->SendMessage(WM_COMMAND, ID_FRAME_ZOOM_TOGGLE, 0);
  EXPECT_FALSE(view->IsZoomed());
  EXPECT_EQ(doc.GetActivePageData()->GetZoom(), 0);
  EXPECT_TRUE(view->GetPaneFrame(0)->IsWindowVisible());
  EXPECT_TRUE(view->GetPaneFrame(1)->IsWindowVisible());
  CCmdUI unknown;
  unknown.m_nID = 6300;
  // FALSE means that the view does not know the id. A known but unavailable command returns TRUE
  // and is disabled instead.
  EXPECT_FALSE(view->UpdateCommand(unknown));
}

TEST_F(PageViewWndTest, LockCommandAndUndoOfABarDrag) {
  OpenView(FALSE);
  doc.SetModifiedLevel(0, FALSE, TRUE);
  CPageSplitWnd* split = view->GetActiveSplit();
  const CRect before = split->GetPaneRect(0);
  const int x = before.right;
  split->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, 50));
  split->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + 40, 50));
  split->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x + 40, 50));
  // If the drag had not moved the bar, the undo at the end would prove nothing.
  ASSERT_NE(split->GetPaneRect(0), before);

  // The same command locks and unlocks, so it is sent twice in this test.
  view->SendMessage(WM_COMMAND, ID_PANE_LOCK_PAGE, 0);
  EXPECT_TRUE(doc.GetMultiPageData()->GetLock());
  CCmdUI undo;
  undo.m_nID = kCmdPageUndoDrag;
  view->UpdateCommand(undo);
  EXPECT_FALSE(undo.m_enabled);
  view->SendMessage(WM_COMMAND, kCmdPageUndoDrag, 0);  // refused while locked
  // The refused undo must not use up the snapshot, because it is needed once the set is unlocked.
  EXPECT_EQ(split->GetUndoDepth(), 1);

  view->SendMessage(WM_COMMAND, ID_PANE_LOCK_PAGE, 0);
  EXPECT_FALSE(doc.GetMultiPageData()->GetLock());
  // The same CCmdUI is used again with its disabled state from before, so the update has to enable
  // the command and not merely leave it alone.
  view->UpdateCommand(undo);
  EXPECT_TRUE(undo.m_enabled);
  view->SendMessage(WM_COMMAND, kCmdPageUndoDrag, 0);
  EXPECT_EQ(split->GetPaneRect(0), before);
  // Undo writes the old rectangle back into the page just as the drag wrote the new one, and it
  // counts as a change itself, so the level stays at 2 and does not return to 0.
  EXPECT_EQ(doc.GetActivePageData()->GetFrame(0)->GetPane(0)->GetRect(), before);
  EXPECT_EQ(doc.GetModifiedLevel(), 2);
}

TEST_F(PageViewWndTest, AMergeDropsTheMergedFramesPaneSetAndActivatesTheFrameThatTookItsPlace) {
  OpenFrames({{PM_TICK}, {PM_QUOTE}, {PM_NEWS}});
  CPageSplitWnd* split = view->GetActiveSplit();
  // One snapshot is stored by hand, so the depth of 0 checked after the merge shows that the merge
  // emptied the stack.
  split->SaveSnapshot();
  ASSERT_TRUE(view->SetActiveFrame(1, FALSE));
  // The pane data is remembered by pointer because its index changes: frames 0, 1 and 2 become 0
  // and 1, and what was frame 2 is then frame 1.
  CPaneData* kept = view->GetPaneFrame(2)->GetCurPaneData();
  // The middle frame is the one that goes, and its right neighbour takes over its space. The view
  // has to remove the matching pane set from the page, or frames and page data would no longer
  // line up by index.
  ASSERT_TRUE(split->MergedBy(view->GetPaneFrame(1), CArea::kMergeRight));
  CPageData* page = doc.GetActivePageData();
  ASSERT_EQ(view->GetPaneFrameCount(), 2);
  EXPECT_EQ(page->GetPaneCount(), 2);
  EXPECT_EQ(page->GetActivePaneData(1), kept);
  EXPECT_EQ(view->GetActivePaneFrame(), view->GetPaneFrame(1));
  // The active index is still 1 but now names the frame that moved down to it, in the page as well
  // as in the view.
  EXPECT_EQ(page->GetActive(), 1);
  EXPECT_EQ(split->GetUndoDepth(), 0);
  EXPECT_EQ(doc.GetModifiedLevel(), 2);
}

TEST_F(PageViewWndTest, TheNewFrameOfASplitBecomesActive) {
  OpenView(FALSE);
  ASSERT_TRUE(view->SetActiveFrame(1, FALSE));
  CPageData* page = doc.GetActivePageData();
  auto fresh = std::make_unique<CPaneData>();
  fresh->ResetAll();
  // The page gets the new frame's pane set before the window is split, because Split is handed
  // that set. It is appended, so after the two existing frames its index is 2.
  ASSERT_TRUE(page->InsertFrame(std::move(fresh)));
  CPaneData* freshData = page->GetActivePaneData(2);
  // This comes before the split, which changes the active frame's rectangle.
  view->SaveActiveFrameRect();
  ASSERT_TRUE(view->GetActiveSplit()->Split(view->GetPaneFrame(1), CArea::kSplitRows2, {page->GetPaneArray(2)}));
  ASSERT_EQ(view->GetPaneFrameCount(), 3);
  ASSERT_NE(view->GetActivePaneFrame(), nullptr);
  // The new frame is recognised by its pane data and not by an index, so the test does not depend
  // on where the split puts it among the frames.
  EXPECT_EQ(view->GetActivePaneFrame()->GetCurPaneData(), freshData);
  // The page's own active index has to lead to the same pane data, or the view and the document
  // would disagree about the active frame.
  EXPECT_EQ(page->GetActivePaneData(page->GetActive()), freshData);
}

TEST_F(PageViewWndTest, FramesCycleWithWrapAndTheKeyboardMapIsLoaded) {
  OpenView(FALSE);
  ASSERT_EQ(view->GetPaneFrameCount(), 2);
  // With two frames the steps go from 0 to 1, from 1 round to 0, and then backwards from 0 round
  // to 1.
  view->CycleActiveFrame(TRUE);
  EXPECT_EQ(view->GetActivePaneFrame(), view->GetPaneFrame(1));
  view->CycleActiveFrame(TRUE);
  EXPECT_EQ(view->GetActivePaneFrame(), view->GetPaneFrame(0));
  view->CycleActiveFrame(FALSE);
  EXPECT_EQ(view->GetActivePaneFrame(), view->GetPaneFrame(1));
  // Starting from -1, which is not the expected result, shows that the lookup really wrote the 0.
  int number = -1;
  ASSERT_NE(view->GetKeyBoardMap(), nullptr);
  EXPECT_TRUE(view->GetKeyBoardMap()->Lookup("*21", number));
  EXPECT_EQ(number, 0);
}


// A page is built only when its index is in range and there are as many split windows as pages.
// Any refusal has to leave the shown page as it was.
TEST_F(PageViewWndTest, APageWithoutItsSplitWindowIsNotBuilt) {
  OpenView(TRUE);
  EXPECT_FALSE(view->BuildPage(5));
  // A page added to the set before its split window was made: the windows no longer match the set.
  doc.GetMultiPageData()->InsertPage(-1, MakeColumnsPage({{PM_QUOTE}}, "C"));
  EXPECT_FALSE(view->BuildPage(2));
  // Page 1 has its split window and could be built before the insertion. It is refused because the
  // counts now differ, three pages against two windows.
  EXPECT_FALSE(view->BuildPage(1));
  EXPECT_EQ(view->GetActivePageIndex(), 0);
  EXPECT_EQ(view->GetPaneFrameCount(), 2);
}

TEST_F(PageViewWndTest, SplitCommandsKeepThePaneLimit) {
  // Two frames of 31 tabs: the page set holds 62 panes.
  OpenFrames({std::vector<int>(31, PM_QUOTE), std::vector<int>(31, PM_TICK)});
  std::vector<std::string> messages;
  // The responder answers message boxes in place of a user and keeps their texts. It refers to a
  // local list, so it has to be removed before the test ends.
  SetModalResponder([&](const ModalRequest& request) {
    messages.push_back(request.text);
    return IDOK;
  });
  CPageData* page = doc.GetActivePageData();
  view->SendMessage(WM_COMMAND, kCmdPageSplitFirst + 1, 0);  // three columns: 65 panes
  // The refusal is reported in exactly one box, and neither the windows nor the page data may have
  // changed.
  EXPECT_EQ(messages.size(), 1u);
  EXPECT_EQ(view->GetPaneFrameCount(), 2);
  // The page's pane count is its number of frames, not of tabs: it is 2 here although the frames
  // hold 31 panes each.
  EXPECT_EQ(page->GetPaneCount(), 2);
  view->SendMessage(WM_COMMAND, kCmdPageSplitFirst, 0);  // two columns: 64 panes
  // The number of messages has not grown, so the smaller split went through without a word.
  EXPECT_EQ(messages.size(), 1u);
  ASSERT_EQ(view->GetPaneFrameCount(), 3);
  EXPECT_EQ(page->GetPaneCount(), 3);
  // The new frame, an unassigned pane, lies inside the old one and is active.
  EXPECT_EQ(view->GetActivePaneFrame()->GetCurPaneData()->GetModeNo(), PM_NONE);
  // The page's active index has to have followed the view to the new frame.
  EXPECT_EQ(page->GetActivePaneData(page->GetActive()), view->GetActivePaneFrame()->GetCurPaneData());
  EXPECT_EQ(doc.GetModifiedLevel(), 2);
  SetModalResponder(nullptr);
}

TEST_F(PageViewWndTest, MergingAnAssignedPaneAsksFirst) {
  OpenFrames({{PM_TICK}, {PM_NONE}, {PM_QUOTE}});
  // The responder reads this variable each time it is asked, so the test changes the reply by
  // assigning to it between commands. It starts with the answer that keeps the frame.
  int answer = IDNO;
  int asked = 0;
  SetModalResponder([&](const ModalRequest&) {
    ++asked;
    return answer;
  });
  CPageData* page = doc.GetActivePageData();
  // The unassigned pane goes without a question.
  ASSERT_TRUE(view->SetActiveFrame(1, FALSE));
  view->SendMessage(WM_COMMAND, kCmdPageMerge, 0);
  // Only a pane with a mode is worth a question, so merging the unassigned one must not open a
  // box.
  EXPECT_EQ(asked, 0);
  ASSERT_EQ(view->GetPaneFrameCount(), 2);
  EXPECT_EQ(page->GetPaneCount(), 2);
  // An assigned one is kept on "No" and merged on "Yes".
  ASSERT_NE(view->GetActivePaneFrame(), nullptr);
  view->SendMessage(WM_COMMAND, kCmdPageMerge, 0);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(view->GetPaneFrameCount(), 2);
  answer = IDYES;
  view->SendMessage(WM_COMMAND, kCmdPageMerge, 0);
  // The count grows with each attempt: an earlier "No" does not settle the matter, and the next
  // merge asks again.
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(view->GetPaneFrameCount(), 1);
  // Windows and page data shrink together, from two frames to one, and the remaining frame becomes
  // the active one.
  EXPECT_EQ(page->GetPaneCount(), 1);
  EXPECT_EQ(view->GetActivePaneFrame(), view->GetPaneFrame(0));
  // A single frame merges with nothing.
  view->SendMessage(WM_COMMAND, kCmdPageMerge, 0);
  EXPECT_EQ(view->GetPaneFrameCount(), 1);
  SetModalResponder(nullptr);
}

TEST_F(PageViewWndTest, FrameCommandsAreRefusedOnALockedPageSet) {
  OpenView(FALSE);
  doc.GetMultiPageData()->SetLock(TRUE);
  // The commands are sent straight to the window, past any disabled menu entry, so the lock has to
  // be checked when they are carried out too.
  view->SendMessage(WM_COMMAND, kCmdPageSplitFirst, 0);
  view->SendMessage(WM_COMMAND, kCmdPageMerge, 0);
  EXPECT_EQ(view->GetPaneFrameCount(), 2);
  for (UINT id : {kCmdPageSplitFirst, kCmdPageSplitLast, kCmdPageMerge}) {
    CCmdUI ui;
    ui.m_nID = id;
    // The commands remain known to the view, hence TRUE; the lock only disables them.
    EXPECT_TRUE(view->UpdateCommand(ui));
    EXPECT_FALSE(ui.m_enabled) << id;
  }
}

TEST_F(PageViewWndTest, CopyPutsTheActiveFramesPanesOnTheClipboard) {
  OpenFrames({{PM_TICK}, {PM_QUOTE, PM_NEWS}});
  ASSERT_TRUE(OpenClipboard(main.GetSafeHwnd()));
  // The clipboard is emptied so that earlier content cannot pass for the copy. It has to be open
  // for that, and closed again before the view copies, since only one window can hold it open.
  EmptyClipboard();
  CloseClipboard();
  ASSERT_TRUE(view->SetActiveFrame(1, FALSE));
  // The active frame is the second, with two tabs, so the paste below shows both that the right
  // frame was taken and that its hidden tab was copied along, in order.
  view->SendMessage(WM_COMMAND, ID_PANE_COPY, 0);
  ASSERT_TRUE(IsClipboardDataAvailable());
  CMultiPaneDataSet pasted;
  ASSERT_TRUE(PastePaneSetFromClipboard(pasted, view));
  ASSERT_EQ(pasted.GetPaneCount(), 2);
  EXPECT_EQ(pasted.GetPane(0)->GetModeNo(), PM_QUOTE);
  EXPECT_EQ(pasted.GetPane(1)->GetModeNo(), PM_NEWS);
}

// A view holding a page window, as the page view does.
class DocumentView : public CWnd, public IModuleView {
 public:
  // This is how a page window placed inside the view gets its document when Create is not given
  // one.
  CkvDoc* GetViewDocument() const override { return document; }
  CkvDoc* document = nullptr;
};

TEST_F(PageViewWndTest, InAViewThePageWindowShowsTheViewsDocument) {
  CMultiPageData set;
  set.InsertPage(-1, MakeColumnsPage({{PM_TICK}, {PM_QUOTE}}, "V"));
  doc.ReplacePageSet(set);
  DocumentView docView;
  docView.document = &doc;
  ASSERT_TRUE(docView.Create(std::string(), "docview", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &main, 2));
  view = new CPageViewWnd;
  // No document is passed here, in contrast to OpenPageView, so it can only come from the parent.
  ASSERT_TRUE(view->Create(std::string(), "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &docView, 1));
  EXPECT_EQ(view->GetDocument(), &doc);
  // IModuleView is the second base of DocumentView, so its address may differ from that of the
  // object; the cast gives the one to compare with.
  EXPECT_EQ(view->GetView(), static_cast<IModuleView*>(&docView));
  EXPECT_TRUE(view->BuildPages());
  EXPECT_EQ(view->GetPaneFrameCount(), 2);
  docView.DestroyWindow();  // the page window goes with its view and deletes itself
  // The window has already deleted itself, and with the pointer cleared TearDown does not destroy
  // it again.
  view = nullptr;
}

// Create is given no document and `main` supplies none either, so it has to fail instead of making
// a window with nothing to show.
TEST_F(PageViewWndTest, WithoutADocumentThereIsNoPageWindow) {
  auto* lone = new CPageViewWnd;
  EXPECT_FALSE(lone->Create(std::string(), "view", WS_CHILD | WS_VISIBLE, CRect(0, 0, kWidth, kHeight), &main, 1));
}

TEST_F(PageViewWndTest, TheInitialUpdateStartsPageRotationOnlyForARotatingSet) {
  for (BOOL rotate : {FALSE, TRUE}) {
    CkvDoc rotDoc;
    CMultiPageData set;
    set.InsertPage(-1, MakeColumnsPage({{PM_TICK}}, "A"));
    set.InsertPage(-1, MakeColumnsPage({{PM_QUOTE}}, "B"));
    set.SetRotate(rotate);
    rotDoc.ReplacePageSet(set);
    CPageViewWnd* wnd = OpenPageView(rotDoc);
    ASSERT_NE(wnd, nullptr);
    // The level is raised first, so the 0 found afterwards is the work of the initial update.
    // Otherwise the document could simply have been at 0 already.
    rotDoc.SetModifiedLevel(2, FALSE, TRUE);
    wnd->InitialUpdate();
    EXPECT_EQ(rotDoc.GetModifiedLevel(), 0);
    // Only the first of the two pages has been shown, and it has one frame.
    EXPECT_EQ(wnd->GetPaneFrameCount(), 1);
    // Killing the timer tells whether it ran.
    EXPECT_EQ(wnd->KillTimer(kPageRotateTimerId) != FALSE, rotate != FALSE);
    // The window has to go before the document it shows, which ends with this round of the loop.
    wnd->DestroyWindow();
  }
}

TEST_F(PageViewWndTest, TheInitialUpdateDropsTheDrawingToolAndWithoutAToolManagerBuildsNothing) {
  // Any window will do for the tool to point at; the test only looks at whether the pointer to it
  // is kept or dropped.
  CToolPaneBase drawnOn;
  ASSERT_TRUE(drawnOn.Create(std::string(), std::string(), WS_CHILD, CRect(0, 0, 10, 10), &main, 5));
  for (BOOL withTools : {TRUE, FALSE}) {
    main.withoutToolMgr = !withTools;
    main.inspectorHidden.clear();
    // The qualified name calls the base class's version directly, whatever `main` overrides, so
    // the test can reach the tools even in the round where `main` is to have none.
    CToolMgr* tools = main.IPaneMainFrame::GetToolMgr();
    // A tool and its pane are set in both rounds. With a tool manager the initial update has to
    // drop them; without one they have to be found as they were.
    tools->SetCurToolType(5);
    tools->SetCurPane(&drawnOn);
    CkvDoc toolDoc;
    CMultiPageData set;
    set.InsertPage(-1, MakeColumnsPage({{PM_TICK}, {PM_QUOTE}}, "A"));
    toolDoc.ReplacePageSet(set);
    CPageViewWnd* wnd = OpenPageView(toolDoc);
    ASSERT_NE(wnd, nullptr);
    wnd->InitialUpdate();
    EXPECT_EQ(tools->GetCurToolKey(), withTools ? kToolTypeNone : 5) << withTools;
    EXPECT_EQ(tools->GetCurPane(), withTools ? nullptr : &drawnOn) << withTools;
    // With tools the inspector is hidden exactly once; without them it must not be touched at all.
    EXPECT_EQ(main.inspectorHidden, withTools ? std::vector<BOOL>{TRUE} : std::vector<BOOL>{}) << withTools;
    // Without a tool manager the initial update stops before any frame is made, so the count is 0
    // and not 2.
    EXPECT_EQ(wnd->GetPaneFrameCount(), withTools ? 2 : 0) << withTools;
    wnd->DestroyWindow();
  }
  main.withoutToolMgr = FALSE;
}

TEST_F(PageViewWndTest, PrintingDrawsEveryShownPaneOrTheActivePaneAlone) {
  // The printing pane class is registered only while the frames are made and the usual one put
  // back right after, so later tests get the panes they expect.
  ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CPicturePrintPane)));
  OpenFrames({{PM_TICK}, {PM_TICK}});
  ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CPlaceholderPaneWnd)));
  CPaneWnd* panes[] = {view->GetPaneFrame(0)->GetCurPane(), view->GetPaneFrame(1)->GetCurPane()};
  ASSERT_NE(panes[0], nullptr);
  ASSERT_NE(panes[1], nullptr);
  ASSERT_EQ(view->GetActivePaneFrame(), view->GetPaneFrame(0));
  // The frames lay their panes out once their own sizes have arrived.
  ASSERT_TRUE(SpinUntil([&] {
    CRect a;
    CRect b;
    panes[0]->GetClientRect(&a);
    panes[1]->GetClientRect(&b);
    return !a.IsRectEmpty() && !b.IsRectEmpty();
  }));
  // Window rectangles are in screen coordinates. Taking off the view's corner gives each pane's
  // centre in the view, which is where page printing has to draw it.
  CRect viewRect;
  view->GetWindowRect(&viewRect);
  CPoint centres[2];
  for (int k = 0; k < 2; ++k) {
    CRect rect;
    panes[k]->GetWindowRect(&rect);
    rect.OffsetRect(-viewRect.left, -viewRect.top);
    centres[k] = rect.CenterPoint();
  }
  // The bitmap is filled with this colour first, so a place where nothing was printed can be told
  // from one a pane has painted.
  constexpr COLORREF kUnprinted = 0x00FF00FF;
  // Range 1 prints the page with each pane in its own place; range 3 prints the active pane alone
  // and moves it to the origin. That is why the active pane is looked for at (1, 1) and nothing
  // may appear at the second pane's centre.
  const struct {
    const char* name;
    int range;
    BOOL coverSecond;
    CPoint at;
    bool printed;
  } rows[] = {
      {"page: the first pane", 1, FALSE, centres[0], true},
      {"page: the second pane", 1, FALSE, centres[1], true},
      {"active pane at the origin", 3, FALSE, CPoint(1, 1), true},
      {"active pane: not the other", 3, FALSE, centres[1], false},
      {"a covered pane is not printed", 1, TRUE, centres[1], false},
      {"beside it the other still is", 1, TRUE, centres[0], true},
  };
  for (const auto& row : rows) {
    // Hiding the pane window stands in for covering it. Each row sets the state anew, so a row
    // after a covered one is not affected by it.
    panes[1]->ShowWindow(row.coverSecond ? SW_HIDE : SW_SHOW);
    CDC screen;
    CDC mem;
    ASSERT_TRUE(mem.CreateCompatibleDC(&screen));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&screen, viewRect.Width(), viewRect.Height()));
    // The bitmap that was there before is kept so it can be selected back at the end of the round;
    // GDI does not delete a bitmap that is still selected into a device context.
    CBitmap* old = mem.SelectObject(&bitmap);
    mem.FillSolidRect(CRect(0, 0, viewRect.Width(), viewRect.Height()), kUnprinted);
    view->PrintView(&mem, row.range, 0, nullptr);
    const COLORREF pixel = mem.GetPixel(row.at.x, row.at.y);
    if (row.printed)
      EXPECT_EQ(pixel, CPicturePrintPane::kPrinted) << row.name;
    else
      EXPECT_NE(pixel, CPicturePrintPane::kPrinted) << row.name;
    mem.SelectObject(old);
  }
}

// Notifications go to every pane of the page, while commands, symbol and list go to the active
// pane alone, so two recording panes are watched side by side.
TEST_F(PageViewWndTest, ThePageWindowPassesTheViewsCallsToItsPanes) {
  ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CCommandPane)));
  OpenFrames({{PM_TICK}, {PM_TICK, PM_QUOTE}});
  ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CPlaceholderPaneWnd)));
  auto* first = dynamic_cast<CCommandPane*>(view->GetPaneFrame(0)->GetCurPane());
  auto* second = dynamic_cast<CCommandPane*>(view->GetPaneFrame(1)->GetCurPane());
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The second frame is made active, so a command that simply went to frame 0 would be noticed.
  ASSERT_TRUE(view->SetActiveFrame(1, FALSE));

  EXPECT_TRUE(view->NotifyPanes(7));
  view->OnViewShow(FALSE);
  for (CCommandPane* pane : {first, second}) {
    // Comparing the whole list also shows that each pane got the call once and not twice.
    EXPECT_EQ(pane->pageNotes, std::vector<int>{7});
    EXPECT_EQ(pane->viewShows, std::vector<BOOL>{FALSE});
  }
  // Commands, symbol and list are the active pane's.
  EXPECT_TRUE(view->ExecPaneCommand(6300));
  EXPECT_TRUE(first->executed.empty());
  EXPECT_EQ(second->executed, std::vector<int>{6300});
  std::string text = "old";
  // When the active pane has no symbol, the call returns FALSE and empties the text as well, so a
  // caller is not left with an old value.
  EXPECT_FALSE(view->GetSymbol(text));
  EXPECT_TRUE(text.empty());
  second->symbol = "2330";
  EXPECT_TRUE(view->GetSymbol(text));
  EXPECT_EQ(text, "2330");
  EXPECT_FALSE(view->GetListIDString(text));
  // Closing: every pane of the page prepares.
  EXPECT_TRUE(view->PrepareClose());
  // Closing concerns the pane that is not active just as much as the active one.
  EXPECT_FALSE(first->IsReady());
  EXPECT_FALSE(second->IsReady());
}

// A typed key is taken only if the map knows it, the class is one that allows it and the page set
// is not a system one. On a locked set the key is still taken, so it goes nowhere else, but the
// mode stays.
TEST_F(PageViewWndTest, TypedModeKeysSwitchTheActiveFramesMode) {
  struct Row {
    std::string text;
    int orderReturnClass;
    BOOL system;
    BOOL locked;
    BOOL taken;
    int mode;  // the active frame's mode afterwards
  };
  // The frame starts with PM_NEWS, so that mode in a row means nothing was switched. The rows for
  // "*34" differ only in the class: 1 switches the mode, 0 and 4 do not.
  const Row rows[] = {
      {"*21", 1, FALSE, FALSE, TRUE, PM_TICK},
      {"*24", 1, FALSE, FALSE, TRUE, PM_QUOTE},
      {"*34", 1, FALSE, FALSE, TRUE, PM_MATCHREPORT},
      {"*34", 0, FALSE, FALSE, FALSE, PM_NEWS},
      {"*34", 4, FALSE, FALSE, FALSE, PM_NEWS},
      {"*21", 1, TRUE, FALSE, FALSE, PM_NEWS},
      {"*21", 1, FALSE, TRUE, TRUE, PM_NEWS},  // taken, but a locked set keeps its modes
      {"*99", 1, FALSE, FALSE, FALSE, PM_NEWS},
      {"2330", 1, FALSE, FALSE, FALSE, PM_NEWS},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.text << " class " << row.orderReturnClass << " system " << row.system
                                    << " locked " << row.locked);
    // Each row starts from a new view, because a mode switched by the row before would otherwise
    // still be there.
    CloseView();
    OpenFrames({{PM_TICK}, {PM_NEWS}});
    ASSERT_TRUE(view->SetActiveFrame(1, FALSE));
    // Both flags are set after the frames have been built and are looked at when the key arrives.
    doc.GetMultiPageData()->SetSystem(row.system);
    doc.GetMultiPageData()->SetLock(row.locked);
    // The source is asked for the class when it is needed and refers to the current row, so it
    // must not stay installed after the loop. The call after the loop removes it.
    CKeyBoardMap::SetOrderReturnClassSource([&row] { return row.orderReturnClass; });
    // The row is const, so the view is handed a copy of its text.
    std::string text = row.text;
    EXPECT_EQ(view->OnKeyText(text), row.taken);
    EXPECT_EQ(view->GetActivePaneFrame()->GetCurPaneData()->GetModeNo(), row.mode);
  }
  CKeyBoardMap::SetOrderReturnClassSource(nullptr);
}

}  // namespace
