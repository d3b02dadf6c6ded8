// The page split window on real offscreen windows: bar drags with the mouse and their bounded undo, snapshots
// that no longer fit the page, the lock, the suspension of panes during a drag, the zoom of one frame and the
// background colour.
#include "pages/window/PageSplitWnd.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"

namespace {

// Eleven drags of this step in one direction add up to 77 pixels, so each one has to pick the bar
// up where the one before left it.
constexpr int kDragStep = 7;

// Split() goes through `page`, which a test's call to Open fills in, so none of these helpers may
// be used before Open.
class PageSplitWndTest : public PageWindowTestBase {
 protected:
  CPageSplitWnd& Split() { return page->split; }
  // Where the bar between frames 0 and 1 lies.
  int BarX() { return Split().GetPaneRect(0).right; }
  // A drag of the bar between frames 0 and 1 by dx with the mouse.
  void Drag(int dx) {
    // The bar's place is read afresh on each call, which is what lets drags be chained without the
    // caller tracking the bar.
    const int x = BarX();
    const int y = kHeight / 2;
    // The messages are sent, not posted, so the whole drag, its snapshot included, is over when
    // this method returns. The button-up message carries no MK_LBUTTON because the button is no
    // longer down by then.
    Split().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
    Split().SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x + dx, y));
    Split().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x + dx, y));
  }
  std::vector<CRect> Rects() {
    // The rectangles are copied out, so a list taken before a drag stays as it was and can be
    // compared with a later one.
    std::vector<CRect> rects;
    for (int i = 0; i < Split().GetPaneCount(); ++i) rects.push_back(Split().GetPaneRect(i));
    return rects;
  }
};

// Eleven snapshots against a limit of ten push out the oldest. What remains are the starts of the
// drags with index 1 to 10, so undo can come back to before[1] but not to before[0].
TEST_F(PageSplitWndTest, ElevenDragsKeepTenSnapshotsAndUndoWalksThemBack) {
  Open({{PM_TICK}, {PM_QUOTE}});
  std::vector<std::vector<CRect>> before;  // the layout at the start of each drag
  for (int i = 0; i < 11; ++i) {
    before.push_back(Rects());
    Drag(kDragStep);
  }
  ASSERT_NE(Rects(), before.back());  // the drags moved the bar
  EXPECT_EQ(Split().GetUndoDepth(), CPageSplitWnd::kMaxUndo);
  // After the last drag the first undo gives before[10], the next before[9], and the tenth
  // before[1], where the stack is empty.
  for (int i = 10; i >= 1; --i) {
    ASSERT_TRUE(Split().Undo());
    EXPECT_EQ(Rects(), before[static_cast<size_t>(i)]) << "undo back to the start of drag " << i;
  }
  // The first drag's start was dropped: an eleventh undo does nothing.
  EXPECT_FALSE(Split().CanUndo());
  EXPECT_FALSE(Split().Undo());
  // A refused undo must leave the layout alone, so it is still the one the tenth undo restored.
  EXPECT_EQ(Rects(), before[1]);
  EXPECT_EQ(page->actions.back(), CKVSplitWnd::kActionLayout);
}

// Call the start S0 and the layouts after the three drags S1, S2 and S3. Two undos lead from S3 to
// S1 and leave only S0 stored; the fourth drag stores S1 on top of it. The depth is then 2, and
// the two undos give S1 and S0.
TEST_F(PageSplitWndTest, ADragAfterTwoUndosDropsTheUndoneSnapshots) {
  Open({{PM_TICK}, {PM_QUOTE}});
  const std::vector<CRect> start = Rects();
  Drag(kDragStep);
  const std::vector<CRect> afterFirst = Rects();
  Drag(kDragStep);
  Drag(kDragStep);
  ASSERT_TRUE(Split().Undo());
  ASSERT_TRUE(Split().Undo());
  EXPECT_EQ(Rects(), afterFirst);
  // Going the other way makes a layout unlike the one the second drag made, so a leftover of the
  // undone drags could not pass for the new one.
  Drag(-kDragStep);
  EXPECT_EQ(Split().GetUndoDepth(), 2);
  ASSERT_TRUE(Split().Undo());
  EXPECT_EQ(Rects(), afterFirst);
  ASSERT_TRUE(Split().Undo());
  EXPECT_EQ(Rects(), start);
  EXPECT_FALSE(Split().Undo());
}

TEST_F(PageSplitWndTest, ASnapshotThatNoLongerFitsThePageIsNotAppliedAndClearsTheStack) {
  struct Row {
    const char* name;
    // The function returns void because a failing ASSERT leaves by a plain return. It ends only
    // the row's change, not the test around it.
    std::function<void()> change;
  };
  const Row rows[] = {
      {"a frame merged away",
       [this] { ASSERT_TRUE(Split().MergedBy(Split().GetPane(2), CArea::kMergeLeft)); }},
      {"frames released and made again",
       [this] {
         // The area and the pane sets have to be collected before ReleaseFrames, after which the
         // pane count is 0 and the loop below would find nothing.
         CArea area = Split().GetArea();
         std::vector<void*> params;
         for (int i = 0; i < Split().GetPaneCount(); ++i)
           params.push_back(page->pageSet.GetActivePage()->GetPaneArray(i));
         Split().ReleaseFrames();
         ASSERT_EQ(Split().GetPaneCount(), 0);
         // The frames are made from the same area and pane sets as before, so this row differs
         // from the first: nothing was merged, yet the old snapshots must still be refused.
         ASSERT_TRUE(Split().CreatePanes(area, params, {RUNTIME_CLASS(CPaneFrame)}));
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Open({{PM_TICK}, {PM_QUOTE}, {PM_KCHART}});
    // Two drags store two snapshots, so an empty stack after a single refused undo shows that all
    // of it was cleared and not just the top entry.
    Drag(kDragStep);
    Drag(kDragStep);
    row.change();
    // The layout to keep is the one after the change, since the refused undo must not touch it.
    const std::vector<CRect> now = Rects();
    EXPECT_FALSE(Split().Undo());
    EXPECT_FALSE(Split().CanUndo());
    EXPECT_EQ(Rects(), now);
    page->DestroyWindow();
  }
}

// A snapshot stored for a refused drag would offer an undo step that changes nothing, so the undo
// stack is checked as well as the layout.
TEST_F(PageSplitWndTest, ALockedPageSetTakesNoDragAndMakesNoSnapshot) {
  Open({{PM_TICK}, {PM_QUOTE}}, [](CMultiPageData& set, CPageData&) { set.SetLock(TRUE); });
  const std::vector<CRect> start = Rects();
  Drag(kDragStep);
  EXPECT_EQ(Rects(), start);
  EXPECT_FALSE(Split().CanUndo());
}

TEST_F(PageSplitWndTest, PanesAreSuspendedWhileABarIsDragged) {
  // The class must be registered before Open, which creates the panes from it.
  ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CCommandPane)));
  Open({{PM_TICK}, {PM_TICK}});
  auto* left = dynamic_cast<CCommandPane*>(page->Frame(0)->GetCurPane());
  auto* right = dynamic_cast<CCommandPane*>(page->Frame(1)->GetCurPane());
  // The usual class is put back as soon as the panes exist and before the checks below, because a
  // failing ASSERT would leave the test with the wrong class still registered for later tests.
  ASSERT_TRUE(RegisterPaneWndClass(PM_TICK, RUNTIME_CLASS(CPlaceholderPaneWnd)));
  ASSERT_NE(left, nullptr);
  ASSERT_NE(right, nullptr);
  Drag(kDragStep);
  // One drag suspends a pane once and resumes it once, in that order; the list also shows that no
  // pane is left suspended.
  EXPECT_EQ(left->suspends, (std::vector<BOOL>{TRUE, FALSE}));
  EXPECT_EQ(right->suspends, (std::vector<BOOL>{TRUE, FALSE}));
  // A click beside the bar starts no drag and suspends nothing.
  left->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  Split().SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
  Split().SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
  EXPECT_EQ(left->suspends.size(), 2u);
}

TEST_F(PageSplitWndTest, AZoomedFrameFillsThePageIgnoresDragsAndComesBack) {
  Open({{PM_TICK}, {PM_QUOTE}});
  CPaneFrame* frame = page->Frame(0);
  const std::vector<CRect> start = Rects();
  CRect before;
  // Window rectangles are in screen coordinates, so this one is only comparable with `after` while
  // the split window has the same place and size.
  frame->GetWindowRect(&before);
  Split().ZoomFrame(frame, TRUE);
  EXPECT_TRUE(Split().IsZoomed());
  CRect client;
  Split().GetClientRect(&client);
  // The zoomed frame fills the client area less the border on each side, hence twice the border in
  // the width check after the resize.
  const int border = Split().GetArea().GetBorder();
  client.DeflateRect(border, border);
  CRect zoomed;
  frame->GetWindowRect(&zoomed);
  EXPECT_EQ(zoomed.Width(), client.Width());
  EXPECT_EQ(zoomed.Height(), client.Height());
  EXPECT_FALSE(page->Frame(1)->IsWindowVisible());

  Drag(kDragStep);
  EXPECT_FALSE(Split().CanUndo());
  // A resize keeps the zoomed frame filling the page.
  Split().MoveWindow(0, 0, kWidth - 40, kHeight - 20);
  frame->GetWindowRect(&zoomed);
  EXPECT_EQ(zoomed.Width(), kWidth - 40 - 2 * border);

  // The old size is restored before the zoom ends, otherwise the frame could not come back to
  // exactly its earlier rectangle.
  Split().MoveWindow(0, 0, kWidth, kHeight);
  Split().ZoomFrame(frame, FALSE);
  EXPECT_FALSE(Split().IsZoomed());
  EXPECT_TRUE(page->Frame(1)->IsWindowVisible());
  CRect after;
  frame->GetWindowRect(&after);
  EXPECT_EQ(after, before);
  EXPECT_EQ(Rects(), start);
}

TEST_F(PageSplitWndTest, TheBackgroundUsesColourTwoInBareFullScreen) {
  ASSERT_TRUE(CColorSet::LoadFromXmlText(
      "<Result><Colorset style='0'><color ID='0' R='10' G='0' B='0'/><color ID='2' R='20' G='0' B='0'/>"
      "</Colorset></Result>"));
  // The two colours differ in red, 10 against 20, so painting with the wrong one cannot go
  // unnoticed.
  ASSERT_TRUE(main.colors.LoadScheme(0));
  Open({{PM_TICK}, {PM_QUOTE}});
  for (BOOL bare : {FALSE, TRUE}) {
    main.bareFullScreen = bare;
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight));
    dc.SelectObject(&bitmap);
    Split().DrawBackground(&dc);
    // A rectangle's right edge is exclusive, so BarX() is the first column past frame 0 and lies
    // in the gap the background shows through.
    EXPECT_EQ(dc.GetPixel(BarX(), 3), main.colors.GetColor(bare ? kColorSplitBareBack : kColorSplitBack)) << bare;
  }
}

TEST_F(PageSplitWndTest, APaneMovesABarByItsRectangles) {
  Open({{PM_TICK}, {PM_QUOTE}, {PM_NEWS}});
  const std::vector<CRect> before = Rects();
  // The bar between frames 1 and 2 moves 25 pixels to the left; frame 0 stays.
  CRect oldBar(before[1].right, 0, before[2].left, kHeight);
  CRect newBar = oldBar;
  newBar.OffsetRect(-25, 0);
  // Emptying the list first leaves only what MoveBar reports, which must be exactly one layout
  // action.
  page->actions.clear();
  ASSERT_TRUE(Split().MoveBar(oldBar, newBar, FALSE, 0));
  const std::vector<CRect> after = Rects();
  EXPECT_EQ(after[0], before[0]);
  EXPECT_EQ(after[1].right, before[1].right - 25);
  EXPECT_EQ(after[2].left, before[2].left - 25);
  EXPECT_EQ(after[2].right, before[2].right);
  EXPECT_EQ(page->actions, std::vector<int>{CKVSplitWnd::kActionLayout});
  // A rectangle whose left edge is no bar moves nothing.
  EXPECT_FALSE(Split().MoveBar(after[1], newBar, FALSE, 0));
  EXPECT_EQ(Rects(), after);
}

}  // namespace
