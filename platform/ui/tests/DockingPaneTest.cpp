/*
 * Docks panes, control bars and auto-hide strips in real frame windows and checks the rectangles,
 * notifications and painted pixels that come out. In the DockFrame tests data goes round a loop: a
 * change in the manager sends the frame WM_SIZE, its OnSize calls the manager's Layout, and the
 * rectangle left over is kept as the frame's workspace. The loop is closed once a test sets the
 * frame's manager pointer; before that a test calls Layout itself and reads the result. Mouse work
 * is done by sending messages to pane and strip windows in their own coordinates, and looks are
 * judged on grabbed images or memory canvases.
 */
#include "platform/ui/DockingPane.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <set>

#include <QImage>

#include "platform/ui/ControlBar.h"
#include "platform/ui/DC.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/DockingPanePaint.h"
#include "platform/ui/DockingTabPaint.h"
#include "platform/ui/Font.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/testing/MemoryCanvas.h"
#include "platform/ui/testing/Spin.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/tests/UiTestSupport.h"
#include "testsupport/PictureFolder.h"

namespace {

// A frame that lays out through the manager on WM_SIZE (as a frame's RecalcLayout does) and records the pane
// actions it is told of, refusing those in `refuse`.
class DockFrame : public CWnd {
 public:
  // Not owned. While it is null a WM_SIZE is counted and nothing is laid out, so tests that leave
  // it null have to call Layout themselves before they read any rectangle.
  CDockingPaneManager* manager = nullptr;
  // What the last Layout run from OnSize returned. A test's own call to Layout does not touch it.
  CRect workspace;
  // Counts each WM_SIZE, with or without a manager. Tests compare it with an earlier reading, not
  // with a fixed number, since creating the window may already have sent some.
  int sizes = 0;
  // Action codes in order of arrival. A refused action is in here too, because it is noted before
  // the refusal is looked up.
  std::vector<int> actions;
  std::set<int> refuse;
  // The panes that asked for their content, and the content the frame gives a pane id.
  std::vector<int> shows;
  // Contents are not owned. A pane id missing from the map is left without content, and an entry
  // has to be taken out when its window is destroyed, or the frame would attach the dead window
  // again.
  std::map<int, CWnd*> contentFor;

 protected:
  // Both notifications arrive as one message told apart by wParam, with lParam carrying a pointer
  // to the pane or to the action. The frame answers inside the call: it attaches content or writes
  // into the action before it returns, so the manager can use the answer in the same pass.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == XTPWM_DOCKINGPANE_NOTIFY && wParam == XTP_DPN_SHOWWINDOW) {
      auto* pane = reinterpret_cast<CDockingPane*>(lParam);
      shows.push_back(pane->GetID());
      if (auto found = contentFor.find(pane->GetID()); found != contentFor.end()) pane->Attach(found->second);
      return 1;
    }
    if (message == XTPWM_DOCKINGPANE_NOTIFY && wParam == XTP_DPN_ACTION) {
      auto* action = reinterpret_cast<DockingPaneAction*>(lParam);
      actions.push_back(action->action);
      // The refusal travels back in the sender's own struct, not in the return value, which is 1
      // either way.
      if (refuse.count(action->action) != 0) action->cancel = TRUE;
      return 1;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
  void OnSize(UINT type, int cx, int cy) override {
    CWnd::OnSize(type, cx, cy);
    ++sizes;
    if (manager != nullptr) {
      // The client area is read from the window and cx and cy are ignored, so the layout follows
      // the real size whatever the message carries.
      CRect client;
      GetClientRect(&client);
      workspace = manager->Layout(client);
    }
  }
};

class DockingPaneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(frame.Create("DockFrame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr,
                             0));
    ASSERT_TRUE(probe.Create("Probe", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), &frame, 1));
    // A manager can be installed once, but a frame can carry several managers: some tests install
    // a second one on this same frame, each with its own panes.
    ASSERT_TRUE(manager.InstallDockingPanes(&frame));
  }
  // A window's place in the frame's client coordinates (the probe sits at the client origin).
  CRect InFrame(CWnd& wnd) {
    // Both rectangles come in screen coordinates, and taking off the probe's corner makes the
    // result relative to the client area. With the client origin at screen (10, 40), a window at
    // (210, 40) comes out at (200, 0).
    CRect origin, rect;
    probe.GetWindowRect(&origin);
    wnd.GetWindowRect(&rect);
    rect.OffsetRect(-origin.left, -origin.top);
    return rect;
  }

  // Pane 1 docked left 200 wide and pane 2 right 150 wide, laid out in the frame.
  void DockLeftAndRight(CDockingPane** left, CDockingPane** right) {
    *left = manager.CreatePane(1, CRect(0, 0, 200, 0), dockLeft);
    *right = manager.CreatePane(2, CRect(0, 0, 150, 0), dockRight);
    // A failed ASSERT in a helper leaves just the helper. Callers therefore wrap the call in
    // ASSERT_NO_FATAL_FAILURE, or they would go on with null panes.
    ASSERT_NE(*left, nullptr);
    ASSERT_NE(*right, nullptr);
    // Has to come before the recalculation: with a null pointer the WM_SIZE would be counted and
    // the workspace would stay as it was.
    frame.manager = &manager;
    manager.RecalcFrameLayout();
  }

  // The same size as the frame made in SetUp. Tests compare the frame's workspace, taken from its
  // real client area, with numbers worked out from this rectangle, so the two have to change
  // together.
  const CRect client{0, 0, 800, 600};
  // Members are destroyed in reverse order: first the manager, then the probe, then the frame. The
  // manager thus goes while its frame's window still stands; the opposite order has a test of its
  // own.
  DockFrame frame;
  CWnd probe;
  CDockingPaneManager manager;
};

TEST_F(DockingPaneTest, APaneOnEachSideTakesItsPlaceAndLeavesTheRest) {
  const int cap = CDockingPaneManager::kCaptionHeight;
  const int edge = CDockingPaneManager::kSizerWidth;
  // The content lies below the caption and short of the sizing edge that faces the workspace (a bottom pane's
  // edge is in its caption).
  struct Row {
    DockingPaneDirection side;
    // Just the extent across the docking side counts: the width for left and right, the height for
    // top and bottom. The 10 in the other direction is ignored, and the pane spans the whole side.
    CRect create;
    CRect pane;
    CRect content;
    CRect rest;
  } rows[] = {
      {dockLeft, {0, 0, 200, 10}, {0, 0, 200, 600}, {0, cap, 200 - edge, 600}, {200, 0, 800, 600}},
      {dockRight, {0, 0, 150, 10}, {650, 0, 800, 600}, {650 + edge, cap, 800, 600}, {0, 0, 650, 600}},
      {dockTop, {0, 0, 10, 120}, {0, 0, 800, 120}, {0, cap, 800, 120 - edge}, {0, 120, 800, 600}},
      {dockBottom, {0, 0, 10, 90}, {0, 510, 800, 600}, {0, 510 + cap, 800, 600}, {0, 0, 800, 510}},
  };
  int id = 100;
  for (const Row& row : rows) {
    // A new manager for each row, so no pane of an earlier row takes room. The content is declared
    // later in the loop body and so is destroyed before the manager whose pane still refers to it.
    CDockingPaneManager m;
    ASSERT_TRUE(m.InstallDockingPanes(&frame));
    CDockingPane* pane = m.CreatePane(++id, row.create, row.side);
    ASSERT_NE(pane, nullptr);
    // The content is a child of the frame: the layout moves it in frame coordinates below the caption.
    CWnd content;
    // Made hidden and one pixel big, so the size, place and visibility checked below can come from
    // the layout alone.
    ASSERT_TRUE(content.Create("Content", "", WS_CHILD, CRect(0, 0, 1, 1), &frame, 2));
    pane->Attach(&content);
    // Layout goes first, since the pane's rectangles and the window positions read afterwards are
    // its results. For the right pane 150 is taken from 800: the pane starts at 650 and its
    // content one sizing edge further in.
    EXPECT_EQ(m.Layout(client), row.rest) << row.side;
    EXPECT_EQ(pane->GetPaneRect(), row.pane) << row.side;
    EXPECT_EQ(pane->GetContentRect(), row.content) << row.side;
    EXPECT_EQ(InFrame(*pane->GetPaneWnd()), row.pane) << row.side;
    EXPECT_EQ(InFrame(content), row.content) << row.side;
    EXPECT_TRUE(content.IsWindowVisible());
  }
}

TEST_F(DockingPaneTest, PanesAndBarsStackFromTheOutsideIn) {
  manager.EnableDocking(CBRS_ALIGN_ANY);
  CControlBar bar;
  ASSERT_TRUE(bar.CreateBar(&frame, 59425, "Inspector", dockRight, 100));
  ASSERT_TRUE(manager.DockControlBar(&bar, dockRight));
  ASSERT_NE(manager.CreatePane(1, CRect(0, 0, 200, 0), dockLeft), nullptr);
  ASSERT_NE(manager.CreatePane(2, CRect(0, 0, 0, 50), dockTop), nullptr);
  ASSERT_NE(manager.CreatePane(3, CRect(0, 0, 120, 0), dockRight), nullptr);
  // A content made as a child of the pane's own window is placed in the pane's coordinates.
  CDockingPane* left = manager.FindPane(1);
  CWnd inner;
  ASSERT_TRUE(inner.Create("Inner", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 1, 1), left->GetPaneWnd(), 3));
  left->Attach(&inner);

  // Each one takes its side of what the ones before it left. The bar takes x 700 to 800, pane 1 x
  // 0 to 200, pane 2 the top 50 between 200 and 700, and pane 3 120 on the right below pane 2,
  // from 580 to 700. The remaining middle is (200, 50, 580, 600).
  EXPECT_EQ(manager.Layout(client), CRect(200, 50, 580, 600));
  EXPECT_EQ(InFrame(bar), CRect(700, 0, 800, 600)) << "the bar is outermost";
  EXPECT_EQ(left->GetPaneRect(), CRect(0, 0, 200, 600));
  EXPECT_EQ(manager.FindPane(2)->GetPaneRect(), CRect(200, 0, 700, 50));
  EXPECT_EQ(manager.FindPane(3)->GetPaneRect(), CRect(580, 50, 700, 600));
  CRect innerClient;
  inner.GetClientRect(&innerClient);
  EXPECT_EQ(innerClient,
            CRect(0, 0, 200 - CDockingPaneManager::kSizerWidth, 600 - CDockingPaneManager::kCaptionHeight));
  CRect innerPlace = InFrame(inner);
  EXPECT_EQ(innerPlace.TopLeft(), CPoint(0, CDockingPaneManager::kCaptionHeight));
  // In the bar's own coordinates and the full 100 wide: unlike a pane, the bar keeps no sizing
  // edge free.
  EXPECT_EQ(bar.GetInsideRect(), CRect(0, CControlBar::kCaptionHeight, 100, 600));

  // A hidden bar gives its room back; a destroyed one drops out without harm.
  bar.ShowBar(FALSE);
  // With the bar's 100 given back, pane 3 moves out to 680 through 800 and the workspace ends at
  // 680 instead of 580.
  EXPECT_EQ(manager.Layout(client), CRect(200, 50, 680, 600));
  // Shown again first, so that the room gained after the next step comes from the destruction and
  // not from the bar being hidden.
  bar.ShowBar(TRUE);
  EXPECT_EQ(manager.FindControlBar(59425), &bar);
  bar.DestroyWindow();
  EXPECT_EQ(manager.Layout(client), CRect(200, 50, 680, 600));
  EXPECT_EQ(manager.FindControlBar(59425), nullptr);
}

TEST_F(DockingPaneTest, BarsDockOnlyOnEnabledSides) {
  CControlBar bar;
  ASSERT_TRUE(bar.CreateBar(&frame, 59431, "News", dockBottom, 40));
  EXPECT_FALSE(manager.DockControlBar(&bar, dockBottom)) << "docking not enabled yet";
  // The argument is a mask of permitted sides. Left is not in it, so the same bar is refused there
  // and accepted at the bottom.
  manager.EnableDocking(CBRS_ALIGN_TOP | CBRS_ALIGN_BOTTOM);
  EXPECT_FALSE(manager.DockControlBar(&bar, dockLeft));
  EXPECT_TRUE(manager.DockControlBar(&bar, dockBottom));
  CControlBar unmade;
  EXPECT_FALSE(manager.DockControlBar(&unmade, dockBottom)) << "no window";
  EXPECT_FALSE(manager.DockControlBar(nullptr, dockBottom));
  EXPECT_EQ(manager.Layout(client), CRect(0, 0, 800, 560));
  CControlBar hidden;
  EXPECT_FALSE(hidden.CreateBar(&frame, 59430, "Notice", dockTop, 0)) << "no size";
  // The refused attempt leaves the object unmade, so it can be created now with the same id.
  // Without WS_VISIBLE the bar starts hidden: it docks, but takes none of its 30 pixels until it
  // is shown.
  ASSERT_TRUE(hidden.CreateBar(&frame, 59430, "Notice", dockTop, 30, WS_CHILD));
  EXPECT_FALSE(hidden.IsBarVisible());
  EXPECT_FALSE(hidden.IsWindowVisible());
  ASSERT_TRUE(manager.DockControlBar(&hidden, dockTop));
  EXPECT_EQ(manager.Layout(client), CRect(0, 0, 800, 560));
  hidden.ShowBar(TRUE);
  EXPECT_EQ(manager.Layout(client), CRect(0, 30, 800, 560));
}

TEST_F(DockingPaneTest, HidingClosingAndShowingChangeTheLayout) {
  CDockingPane* pane = manager.CreatePane(6704, CRect(0, 0, 200, 500), dockLeft);
  ASSERT_NE(pane, nullptr);
  pane->SetTitle("說明");
  CWnd content;
  ASSERT_TRUE(content.Create("Content", "", WS_CHILD, CRect(0, 0, 1, 1), &frame, 2));
  pane->Attach(&content);
  frame.manager = &manager;  // from here on the frame lays out on every change
  // Setting the pointer lays out nothing by itself; this first pass places the pane. Later changes
  // come back through WM_SIZE on their own.
  manager.RecalcFrameLayout();
  EXPECT_EQ(frame.workspace, CRect(200, 0, 800, 600));
  EXPECT_TRUE(pane->GetPaneWnd()->IsWindowVisible());

  // The change, the WM_SIZE and the layout all happen inside this call, so the workspace can be
  // read on the next lines without waiting for events.
  ASSERT_TRUE(manager.HidePane(6704));
  EXPECT_TRUE(pane->IsHidden());
  const int strip = CDockingPaneManager::kAutoHideStrip;
  EXPECT_EQ(frame.workspace, CRect(strip, 0, 800, 600)) << "only the auto-hide tab stays";
  EXPECT_EQ(manager.GetAutoHideRect(dockLeft), CRect(0, 0, strip, 600));
  EXPECT_TRUE(pane->GetPaneRect().IsRectEmpty());
  EXPECT_FALSE(pane->GetPaneWnd()->IsWindowVisible());
  // The content is a child of the frame, not of the pane's window, so hiding the pane's window
  // does not hide it. The layout has to do so itself.
  EXPECT_FALSE(content.IsWindowVisible());

  ASSERT_TRUE(manager.ClosePane(6704));
  EXPECT_TRUE(pane->IsClosed());
  EXPECT_EQ(frame.workspace, client);
  EXPECT_TRUE(manager.GetAutoHideRect(dockLeft).IsRectEmpty());

  // Docking brings a closed pane back into view on the new side with the size it had: 200 off the
  // right of 800 leaves 600.
  ASSERT_TRUE(manager.DockPane(6704, dockRight));
  EXPECT_TRUE(pane->IsShown());
  EXPECT_EQ(frame.workspace, CRect(0, 0, 600, 600));
  EXPECT_EQ(InFrame(content),
            CRect(600 + CDockingPaneManager::kSizerWidth, CDockingPaneManager::kCaptionHeight, 800, 600));
  EXPECT_TRUE(content.IsWindowVisible());
  // Showing a pane that is shown already succeeds and leaves the layout alone.
  ASSERT_TRUE(manager.ShowPane(6704));
  EXPECT_EQ(frame.workspace, CRect(0, 0, 600, 600));
}

TEST_F(DockingPaneTest, APaneNeverTakesTheWholeWorkspace) {
  ASSERT_NE(manager.CreatePane(1, CRect(0, 0, 5000, 0), dockLeft), nullptr);
  ASSERT_NE(manager.CreatePane(2, CRect(0, 0, 300, 0), dockRight), nullptr);
  // The first pane asks for 5000 and is cut to 800 less the minimum workspace. That uses up all
  // the spare width, so the second pane is kept with a width of 0 and not refused.
  const CRect rest = manager.Layout(client);
  EXPECT_EQ(rest.Width(), CDockingPaneManager::kMinWorkspace);
  EXPECT_EQ(manager.FindPane(1)->GetPaneRect(), CRect(0, 0, 800 - CDockingPaneManager::kMinWorkspace, 600));
  EXPECT_EQ(manager.FindPane(2)->GetPaneRect().Width(), 0) << "nothing left for the second";
}

TEST_F(DockingPaneTest, UnknownAndRefusedPanes) {
  EXPECT_EQ(manager.FindPane(6704), nullptr);
  EXPECT_FALSE(manager.ShowPane(6704));
  EXPECT_FALSE(manager.HidePane(6704));
  EXPECT_FALSE(manager.ClosePane(6704));
  EXPECT_FALSE(manager.DockPane(6704, dockTop));
  ASSERT_NE(manager.CreatePane(6704, CRect(0, 0, 200, 0), dockLeft), nullptr);
  EXPECT_EQ(manager.CreatePane(6704, CRect(0, 0, 200, 0), dockLeft), nullptr) << "duplicate id";
  EXPECT_EQ(manager.CreatePane(0, CRect(0, 0, 200, 0), dockLeft), nullptr);
  // The direction is cast from a number that is no docking side, which must be refused like the id
  // 0 above.
  EXPECT_EQ(manager.CreatePane(7, CRect(0, 0, 200, 0), static_cast<DockingPaneDirection>(9)), nullptr);
  EXPECT_EQ(manager.FindPane(6705), nullptr);
  // Still one pane: the refused calls left nothing half made behind.
  EXPECT_EQ(manager.GetPanes().size(), 1u);

  CDockingPaneManager unplaced;
  EXPECT_EQ(unplaced.CreatePane(1, CRect(0, 0, 200, 0), dockLeft), nullptr) << "no frame";
  EXPECT_FALSE(unplaced.InstallDockingPanes(nullptr));
  // The second installation is refused even though it names the same frame as the first.
  EXPECT_FALSE(manager.InstallDockingPanes(&frame)) << "installed once";

  // A destroyed content is simply gone.
  auto content = std::make_unique<CWnd>();
  ASSERT_TRUE(content->Create("Content", "", WS_CHILD, CRect(0, 0, 1, 1), &frame, 2));
  manager.FindPane(6704)->Attach(content.get());
  // Deleting the content destroys its window while the pane still refers to it. The pane must then
  // report null and not a dead pointer, and it keeps its 200 pixels although it is empty.
  content.reset();
  EXPECT_EQ(manager.FindPane(6704)->GetChild(), nullptr);
  EXPECT_EQ(manager.Layout(client), CRect(200, 0, 800, 600));
}

TEST_F(DockingPaneTest, StateRoundTripsIntoANewManager) {
  manager.EnableDocking(CBRS_ALIGN_ANY);
  CControlBar bar;
  ASSERT_TRUE(bar.CreateBar(&frame, 59425, "Inspector", dockRight, 100));
  ASSERT_TRUE(manager.DockControlBar(&bar, dockRight));
  bar.ShowBar(FALSE);
  // Spaces, characters beyond ASCII and a percent sign in one title: the state is plain text with
  // fields parted by spaces and percent escapes, so a title like this breaks if it is not escaped
  // on saving and decoded on restoring.
  manager.CreatePane(6704, CRect(0, 0, 240, 0), dockLeft)->SetTitle("輔助 說明 100%");
  manager.CreatePane(6703, CRect(0, 0, 0, 180), dockBottom)->SetTitle("Trade");
  manager.CreatePane(6705, CRect(0, 0, 90, 0), dockRight);
  manager.HidePane(6703);
  manager.ClosePane(6705);
  const std::string saved = manager.SaveState();

  DockFrame other;
  ASSERT_TRUE(other.Create("DockFrame", "other", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr,
                           0));
  // No panes are made here: restoring creates them with their sides, sizes, states and titles.
  CDockingPaneManager restored;
  ASSERT_TRUE(restored.InstallDockingPanes(&other));
  restored.EnableDocking(CBRS_ALIGN_ANY);
  CControlBar otherBar;
  // Bars, unlike the panes here, are made by the test before restoring and are found by id. This
  // one starts at the top with 30, visible, so the right side, the 100 and the hidden state
  // checked later can come only from the saved text.
  ASSERT_TRUE(otherBar.CreateBar(&other, 59425, "Inspector", dockTop, 30));
  ASSERT_TRUE(restored.DockControlBar(&otherBar, dockTop));
  ASSERT_TRUE(restored.RestoreState(saved));

  // Saving again must give the same text, character for character, which also covers the order of
  // the entries.
  EXPECT_EQ(restored.SaveState(), saved);
  struct Row {
    int id;
    DockingPaneDirection side;
    int size;
    CDockingPane::State state;
    const char* title;
  } rows[] = {
      {6704, dockLeft, 240, CDockingPane::stateShown, "輔助 說明 100%"},
      {6703, dockBottom, 180, CDockingPane::stateHidden, "Trade"},
      {6705, dockRight, 90, CDockingPane::stateClosed, ""},
  };
  for (const Row& row : rows) {
    CDockingPane* pane = restored.FindPane(row.id);
    ASSERT_NE(pane, nullptr) << row.id;
    EXPECT_EQ(pane->GetDirection(), row.side) << row.id;
    EXPECT_EQ(pane->GetDockSize(), row.size) << row.id;
    EXPECT_EQ(pane->GetState(), row.state) << row.id;
    EXPECT_EQ(pane->GetTitle(), row.title) << row.id;
  }
  EXPECT_EQ(otherBar.GetDockSide(), dockRight);
  EXPECT_EQ(otherBar.GetDockSize(), 100);
  EXPECT_FALSE(otherBar.IsBarVisible());
  // The restored layout is the saved one: pane 6704 shown left, the hidden bottom pane's strip at the bottom.
  const int strip = CDockingPaneManager::kAutoHideStrip;
  // Pane 6704 takes 240 on the left, the hidden bottom pane leaves just its strip, and the closed
  // pane and the hidden bar take nothing.
  EXPECT_EQ(restored.Layout(client), CRect(240, 0, 800, 600 - strip));
  EXPECT_EQ(manager.Layout(client), CRect(240, 0, 800, 600 - strip));
}

TEST_F(DockingPaneTest, ADamagedStateChangesNothing) {
  manager.CreatePane(6704, CRect(0, 0, 200, 0), dockLeft);
  const std::string before = manager.SaveState();
  // Bad headers, values out of range, missing fields, broken percent escapes and an unknown line
  // letter. In the row with the Q line a good pane line comes first; applied as it was read, it
  // would have renamed the pane to x. So the whole text has to be checked before anything is
  // changed.
  const char* texts[] = {
      "",
      "P 6704 1 200 0 x\n",
      "DockingPaneState 2\nP 6704 1 200 0 x\n",
      "DockingPaneState 1\nP 6704 7 200 0 x\n",
      "DockingPaneState 1\nP 6704 1 0 0 x\n",
      "DockingPaneState 1\nP 6704 1 200 3 x\n",
      "DockingPaneState 1\nP 6704 1 200\n",
      "DockingPaneState 1\nP 0 1 200 0 x\n",
      "DockingPaneState 1\nP 6704 1 200 0 bad%Z1\n",
      "DockingPaneState 1\nP 6704 1 200 0 cut%4\n",
      "DockingPaneState 1\nP 6704 1 200 0 x\nQ 1 1 1 1\n",
      "DockingPaneState 1\nB 59425 1 100 2\n",
      "DockingPaneState 1\nP 6704 1 99999999 0 x\n",
  };
  for (const char* text : texts) {
    EXPECT_FALSE(manager.RestoreState(text)) << text;
    EXPECT_EQ(manager.SaveState(), before) << text;
  }
}

TEST_F(DockingPaneTest, TheUsersClicksTellTheFrameWhichMayRefuse) {
  CDockingPane* pane = manager.CreatePane(6704, CRect(0, 0, 200, 0), dockLeft);
  ASSERT_NE(pane, nullptr);
  frame.manager = &manager;
  manager.RecalcFrameLayout();
  CWnd* wnd = pane->GetPaneWnd();
  // Coordinates of the pane's window, which is 200 wide. The close button is centred about 10 from
  // the right edge; the hide button lies 18 further left, one 16-pixel button and a 2-pixel gap.
  const LPARAM closeButton = MAKELPARAM(200 - 10, 10);
  const LPARAM hideButton = MAKELPARAM(200 - 28, 10);

  frame.refuse = {xtpPaneActionClosing};
  wnd->SendMessage(WM_LBUTTONDOWN, 0, closeButton);
  // The refused request is the single action on the list: the closed notice is sent after the
  // change, and there was none.
  EXPECT_EQ(frame.actions, (std::vector<int>{xtpPaneActionClosing}));
  EXPECT_TRUE(pane->IsShown()) << "the frame refused";

  frame.refuse.clear();
  frame.actions.clear();
  wnd->SendMessage(WM_LBUTTONDOWN, 0, hideButton);
  // Two notices for each click that works: one before the change, which the frame may refuse, and
  // one after it.
  EXPECT_EQ(frame.actions, (std::vector<int>{xtpPaneActionCollapsing, xtpPaneActionCollapsed}));
  EXPECT_TRUE(pane->IsHidden());
  EXPECT_EQ(frame.workspace.left, CDockingPaneManager::kAutoHideStrip);

  frame.actions.clear();
  CWnd* strip = manager.GetAutoHideWnd(dockLeft);
  ASSERT_NE(strip, nullptr);
  // The point lies in the first tab of the strip's window. The press alone docks the pane again,
  // with its old size of 200.
  strip->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
  EXPECT_EQ(frame.actions, (std::vector<int>{xtpPaneActionDocking, xtpPaneActionDocked}));
  EXPECT_TRUE(pane->IsShown());
  EXPECT_EQ(frame.workspace.left, 200);

  frame.actions.clear();
  wnd->SendMessage(WM_LBUTTONDOWN, 0, closeButton);
  EXPECT_EQ(frame.actions, (std::vector<int>{xtpPaneActionClosing, xtpPaneActionClosed}));
  EXPECT_TRUE(pane->IsClosed());
  EXPECT_EQ(frame.workspace, client);

  // A pane that may not be closed or hidden ignores those buttons.
  manager.ShowPane(6704);
  // The pane was closed a moment ago and has just been shown again, so its window takes the
  // clicks. With these options the frame is not even asked.
  pane->SetOptions(xtpPaneNoCloseable | xtpPaneNoHideable);
  frame.actions.clear();
  wnd->SendMessage(WM_LBUTTONDOWN, 0, closeButton);
  wnd->SendMessage(WM_LBUTTONDOWN, 0, hideButton);
  EXPECT_TRUE(frame.actions.empty());
  EXPECT_TRUE(pane->IsShown());
}

// A shown pane without content asks the frame for it as the layout places it, and the content the frame attaches
// stands in the pane at once; a pane that has its content, or is hidden, asks nothing; a pane whose content went
// asks again.
TEST_F(DockingPaneTest, APaneWithoutContentAsksTheFrameForItWhenItShows) {
  CDockingPane* left = manager.CreatePane(7001, CRect(0, 0, 200, 0), dockLeft);
  CDockingPane* bottom = manager.CreatePane(7002, CRect(0, 0, 0, 150), dockBottom);
  ASSERT_NE(left, nullptr);
  ASSERT_NE(bottom, nullptr);
  CWnd content;
  ASSERT_TRUE(content.Create("Content", "", WS_CHILD, CRect(0, 0, 1, 1), &frame, 77));
  frame.contentFor[7001] = &content;
  EXPECT_TRUE(frame.shows.empty()) << "nothing is asked before the first layout";

  frame.manager = &manager;
  manager.RecalcFrameLayout();
  // One question for each pane, in the order they were made. Attaching the content in the middle
  // of the pass must not start a second pass, or 7002 would be on the list twice.
  EXPECT_EQ(frame.shows, (std::vector<int>{7001, 7002}));
  EXPECT_EQ(left->GetChild(), &content);
  EXPECT_EQ(InFrame(content), left->GetContentRect());
  EXPECT_TRUE(content.IsWindowVisible());
  EXPECT_EQ(bottom->GetChild(), nullptr) << "the frame gave it nothing";

  frame.shows.clear();
  manager.RecalcFrameLayout();
  EXPECT_EQ(frame.shows, (std::vector<int>{7002})) << "only the pane still without content asks again";
  frame.shows.clear();
  // Hiding runs a layout through WM_SIZE, so the empty list below shows that a layout went by
  // without asking, not that none took place.
  manager.HidePane(7002);
  EXPECT_TRUE(frame.shows.empty()) << "a hidden pane asks nothing";

  content.DestroyWindow();
  // Without this the frame would attach the destroyed window again. Pane 7002 is still hidden,
  // which leaves 7001 as the one to ask.
  frame.contentFor.clear();
  manager.RecalcFrameLayout();
  EXPECT_EQ(frame.shows, (std::vector<int>{7001}));
}

TEST_F(DockingPaneTest, DraggingTheSizingEdgeResizesThePane) {
  CDockingPane* left = nullptr;
  CDockingPane* right = nullptr;
  ASSERT_NO_FATAL_FAILURE(DockLeftAndRight(&left, &right));
  ASSERT_EQ(frame.workspace, CRect(200, 0, 650, 600));
  // Puts the press in the middle of the sizing edge, away from its borders.
  const int half = CDockingPaneManager::kSizerWidth / 2;

  // The left pane's edge is its right border: drag it from x 198 to x 258 (pane coordinates).
  CWnd* wnd = left->GetPaneWnd();
  wnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(200 - half, 300));
  // The mouse goes 60 to the right, so the size grows from 200 to 260 and the workspace starts at
  // 260.
  wnd->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(260 - half, 300));
  wnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(260 - half, 300));
  EXPECT_EQ(left->GetDockSize(), 260);
  EXPECT_EQ(frame.workspace, CRect(260, 0, 650, 600));
  // A move after the release has to be ignored, though it comes to the same window.
  wnd->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(100, 300));
  EXPECT_EQ(left->GetDockSize(), 260) << "no drag after the button is up";

  // The right pane's edge is its left border; moving it 50 to the left widens the pane by 50.
  wnd = right->GetPaneWnd();
  wnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(half, 300));
  // The x is negative here: the mouse has left the pane's window while the drag goes on.
  // MAKELPARAM packs it into 16 bits, so the window has to read it back as a signed number.
  wnd->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(half - 50, 300));
  // The release carries the same coordinates as the move, although the pane's left border has
  // since gone 50 to the left. The size must stay 200 and not grow by 50 a second time.
  wnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(half - 50, 300));
  EXPECT_EQ(right->GetDockSize(), 200);
  EXPECT_EQ(frame.workspace, CRect(260, 0, 600, 600));

  // A click elsewhere is no drag; a drag to nothing keeps one caption.
  wnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(100, 300));
  wnd->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(150, 300));
  EXPECT_EQ(right->GetDockSize(), 200);
  wnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(150, 300));
  // Calls the entry for dragged sizes directly, with a pane id and a size below zero. The size is
  // raised to the caption's height, so the pane can still be seen and taken hold of.
  manager.OnPaneDragSized(1, -30);
  EXPECT_EQ(left->GetDockSize(), CDockingPaneManager::kCaptionHeight);
}

// With the splitter tracker on, or the contents not shown while dragging, a dragged edge moves only a tracker
// line that follows the mouse; the panes take their sizes once, on release. Without either they follow live.
TEST_F(DockingPaneTest, WithTheTrackerTheEdgesLineFollowsTheMouseAndThePanesResizeOnRelease) {
  CDockingPane* left = nullptr;
  CDockingPane* right = nullptr;
  ASSERT_NO_FATAL_FAILURE(DockLeftAndRight(&left, &right));
  const int half = CDockingPaneManager::kSizerWidth / 2;
  const struct {
    BOOL tracker;
    BOOL contents;
    // True when the tracker is on or the contents are not shown. Of the four combinations just the
    // third field false, with tracker off and contents on, resizes the panes live.
    bool tracks;
  } settings[] = {{TRUE, TRUE, true}, {FALSE, FALSE, true}, {TRUE, FALSE, true}, {FALSE, TRUE, false}};
  for (const auto& setting : settings) {
    SCOPED_TRACE(testing::Message() << "tracker " << setting.tracker << " contents " << setting.contents);
    manager.UseSplitterTracker(setting.tracker);
    manager.SetShowContentsWhileDragging(setting.contents);
    // The pass before left the panes at 260 and 200. Both are put back to 200 and 150, since the
    // drags below press at places worked out from those sizes. The direct call takes effect at
    // once, even with the tracker on.
    manager.OnPaneDragSized(1, 200);
    manager.OnPaneDragSized(2, 150);
    // The left pane's edge (its right border) from x 200 to 260; the right pane's (its left border) 50 left.
    struct Drag {
      CDockingPane* pane;
      int from;
      int to;
      int size;
      // In frame coordinates, while from and to are in the pane's own. The left pane's line is the
      // last 4 pixels of its new width, 256 to 260; the right pane's is the first 4 of its new
      // place, 600 to 604.
      CRect line;
      CRect workspace;
    };
    // The order matters: the right pane's expected workspace starts at 260, the width the left
    // pane was given by the drag before it.
    const Drag drags[] = {{left, 200 - half, 260 - half, 260, CRect(256, 0, 260, 600), CRect(260, 0, 650, 600)},
                          {right, half, half - 50, 200, CRect(600, 0, 604, 600), CRect(260, 0, 600, 600)}};
    for (const Drag& drag : drags) {
      CWnd* wnd = drag.pane->GetPaneWnd();
      const int sizeBefore = drag.pane->GetDockSize();
      const CRect workspaceBefore = frame.workspace;
      wnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(drag.from, 300));
      wnd->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(drag.to, 300));
      if (setting.tracks) {
        EXPECT_EQ(drag.pane->GetDockSize(), sizeBefore) << "nothing moves while the edge is dragged";
        EXPECT_EQ(frame.workspace, workspaceBefore);
        EXPECT_EQ(manager.GetTrackerRect(), drag.line);
        ASSERT_NE(manager.GetTrackerWnd(), nullptr);
        EXPECT_TRUE(manager.GetTrackerWnd()->IsWindowVisible());
        EXPECT_EQ(InFrame(*manager.GetTrackerWnd()), drag.line);
      } else {
        EXPECT_EQ(drag.pane->GetDockSize(), drag.size) << "live";
        // No line is kept in live mode, so an empty rectangle is the sign that no tracker drag is
        // going on.
        EXPECT_TRUE(manager.GetTrackerRect().IsRectEmpty());
      }
      wnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(drag.to, 300));
      EXPECT_EQ(drag.pane->GetDockSize(), drag.size);
      EXPECT_EQ(frame.workspace, drag.workspace);
      EXPECT_TRUE(manager.GetTrackerRect().IsRectEmpty());
      // A manager without a tracker window counts as showing no line; once there is a window, it
      // must be hidden after the release.
      if (manager.GetTrackerWnd() != nullptr) {
        EXPECT_FALSE(manager.GetTrackerWnd()->IsWindowVisible());
      }
    }
  }
  // A press and release on the edge without a move changes nothing.
  left->GetPaneWnd()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(260 - half, 300));
  left->GetPaneWnd()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(260 - half, 300));
  // The last setting of the table is still in force, so this press and release was made in live
  // mode.
  EXPECT_EQ(left->GetDockSize(), 260);
}

// A view's panes: one docked at the bottom, one left of it and one below that, without captions; the middle one
// keeps a fixed height whatever the frame does.
TEST_F(DockingPaneTest, PanesDockedBesideOneAnotherShareTheirGroupsPlace) {
  // The caption flag takes away the bar above the content. The other flags forbid closing, hiding,
  // floating and docking elsewhere.
  constexpr DWORD kFixed = xtpPaneNoCloseable | xtpPaneNoHideable | xtpPaneNoFloatable | xtpPaneNoDockable | xtpPaneNoCaption;
  CDockingPane* right = manager.CreatePane(2, CRect(0, 0, 400, 360), dockBottom);
  ASSERT_NE(right, nullptr);
  CDockingPane* top = manager.CreatePane(1, CRect(0, 0, 400, 80), dockLeft, right);
  ASSERT_NE(top, nullptr);
  CDockingPane* below = manager.CreatePane(3, CRect(0, 0, 400, 280), dockBottom, top);
  // The first pane sets the group's place at the bottom, 360 high. The second takes 400 on the
  // group's left, and the third splits that column below the second, so three panes share one dock
  // area.
  ASSERT_NE(below, nullptr);
  EXPECT_EQ(top->GetNeighbour(), right);
  for (CDockingPane* pane : {right, top, below}) pane->SetOptions(kFixed);
  // Minimum and maximum height are both 80, which fixes the height; the width may still run from 1
  // to 800.
  top->SetMinTrackSize(CSize(1, 80));
  top->SetMaxTrackSize(CSize(800, 80));

  const int edge = CDockingPaneManager::kSizerWidth;
  struct Row {
    CRect client;
    CRect rest;
    CRect right;
    CRect top;
    CRect below;
  } rows[] = {
      {{0, 0, 800, 600}, {0, 0, 800, 240}, {400, 240, 800, 600}, {0, 240, 400, 320}, {0, 320, 400, 600}},
      // A taller frame keeps every size; the workspace takes the difference.
      {{0, 0, 800, 800}, {0, 0, 800, 440}, {400, 440, 800, 800}, {0, 440, 400, 520}, {0, 520, 400, 800}},
      // A small one squeezes the group, and inside it the pane beside the fixed one, never the fixed one.
      {{0, 0, 600, 300}, {0, 0, 600, 40}, {400, 40, 600, 300}, {0, 40, 400, 120}, {0, 120, 400, 300}},
  };
  for (const Row& row : rows) {
    // In the last row the group is cut from 360 to 260 so that 40 of the workspace remain. The
    // fixed pane keeps its 80 and the one below it gets 180 instead of 280. Across, the left
    // column keeps 400 and the right pane drops to 200.
    EXPECT_EQ(manager.Layout(row.client), row.rest) << row.client.Height();
    EXPECT_EQ(right->GetPaneRect(), row.right) << row.client.Height();
    EXPECT_EQ(top->GetPaneRect(), row.top) << row.client.Height();
    EXPECT_EQ(below->GetPaneRect(), row.below) << row.client.Height();
  }
  // Without captions the content reaches the top, short of the sizing edge facing the neighbour.
  EXPECT_EQ(top->GetContentRect(), CRect(0, 40, 400 - edge, 120));
  // This pane's sizing edge faces the workspace above it. With a caption the edge would lie inside
  // that; without one it takes its own room, so the content starts at 40 plus the edge.
  EXPECT_EQ(right->GetContentRect(), CRect(400, 40 + edge, 600, 300));
  auto* container = dynamic_cast<CDockingPaneTabbedContainer*>(right->GetPaneWnd());
  ASSERT_NE(container, nullptr);
  EXPECT_FALSE(container->IsCaptionButtonVisible(kPaneButtonClose));
  EXPECT_TRUE(container->GetCaptionButtonRect(kPaneButtonHide).IsRectEmpty());

  // A closed pane leaves its place to its neighbour.
  manager.ClosePane(1);
  // The frame has no manager pointer yet, so closing the pane does not lay out by itself and the
  // call is needed before the rectangles are read.
  manager.Layout(client);
  EXPECT_TRUE(top->GetPaneRect().IsRectEmpty());
  EXPECT_EQ(below->GetPaneRect(), CRect(0, 240, 400, 600));
  manager.ShowPane(1);
  manager.Layout(client);

  // Dragging the sizing edge between neighbours moves it; the fixed pane's height stays.
  frame.manager = &manager;
  manager.RecalcFrameLayout();
  CWnd* wnd = top->GetPaneWnd();
  wnd->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(400 - edge / 2, 40));
  // The edge goes 100 to the right and the column grows from 400 to 500. The right pane pays for
  // it, and the height of the group stays 360.
  wnd->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(500 - edge / 2, 40));
  wnd->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(500 - edge / 2, 40));
  EXPECT_EQ(top->GetDockSize(), 500);
  EXPECT_EQ(right->GetPaneRect(), CRect(500, 240, 800, 600));
  EXPECT_EQ(top->GetPaneRect(), CRect(0, 240, 500, 320));
  // Asks the lower pane for 500 in a column 360 high. It can gain nothing from the fixed pane
  // above it, which must keep 80.
  manager.OnPaneDragSized(3, 500);
  EXPECT_EQ(top->GetPaneRect().Height(), 80) << "the fixed pane keeps its height against its neighbour's drag";

  // A neighbour of another manager is refused.
  CDockingPaneManager other;
  ASSERT_TRUE(other.InstallDockingPanes(&frame));
  CDockingPane* foreign = other.CreatePane(7, CRect(0, 0, 100, 100), dockLeft);
  ASSERT_NE(foreign, nullptr);
  // A pane of another manager is refused as a neighbour even though both managers stand in the
  // same frame, and the id 8 stays unused.
  EXPECT_EQ(manager.CreatePane(8, CRect(0, 0, 100, 100), dockLeft, foreign), nullptr);
  EXPECT_EQ(manager.FindPane(8), nullptr);
}

// With the client hidden five panes in two columns fill the whole frame.
TEST_F(DockingPaneTest, AHiddenClientLeavesTheWholeFrameToThePanes) {
  manager.HideClient(TRUE);
  CDockingPane* total = manager.CreatePane(365, CRect(0, 0, 400, 240), dockBottom);
  ASSERT_NE(total, nullptr);
  CDockingPane* analysis = manager.CreatePane(347, CRect(0, 0, 400, 360), dockBottom, total);
  // Each neighbour splits the place of the pane it names. The lower row was split off first, so
  // the two left-hand panes each divide one row and not the whole frame.
  CDockingPane* detail = manager.CreatePane(364, CRect(0, 0, 400, 240), dockLeft, total);
  CDockingPane* summary = manager.CreatePane(346, CRect(0, 0, 400, 80), dockLeft, analysis);
  CDockingPane* chart = manager.CreatePane(348, CRect(0, 0, 400, 280), dockBottom, summary);
  for (CDockingPane* pane : {analysis, detail, summary, chart}) ASSERT_NE(pane, nullptr);
  summary->SetMinTrackSize(CSize(1, 80));
  summary->SetMaxTrackSize(CSize(800, 80));
  // The rows ask for 240 and 360, together exactly the 600 of the frame, so no row is stretched or
  // squeezed in this first layout.
  const CRect rest = manager.Layout(client);
  EXPECT_TRUE(rest.IsRectEmpty());
  EXPECT_EQ(detail->GetPaneRect(), CRect(0, 0, 400, 240));
  EXPECT_EQ(total->GetPaneRect(), CRect(400, 0, 800, 240));
  EXPECT_EQ(summary->GetPaneRect(), CRect(0, 240, 400, 320));
  EXPECT_EQ(chart->GetPaneRect(), CRect(0, 320, 400, 600));
  EXPECT_EQ(analysis->GetPaneRect(), CRect(400, 240, 800, 600));
  // A lower frame: the lower row keeps the height it asked for, the summary its own, the upper row the rest.
  manager.Layout(CRect(0, 0, 800, 500));
  // Of 500 the lower row keeps its 360 and starts at 140, which leaves 140 for the upper row.
  // Inside the lower row the summary's 80 end at 220 and the chart has its full 280 below.
  EXPECT_EQ(detail->GetPaneRect(), CRect(0, 0, 400, 140));
  EXPECT_EQ(summary->GetPaneRect(), CRect(0, 140, 400, 220));
  EXPECT_EQ(chart->GetPaneRect(), CRect(0, 220, 400, 500));
  EXPECT_EQ(analysis->GetPaneRect(), CRect(400, 140, 800, 500));
}

TEST_F(DockingPaneTest, ARecalcHandlerReplacesTheSizeMessage) {
  ASSERT_NE(manager.CreatePane(1, CRect(0, 0, 100, 0), dockLeft), nullptr);
  const int before = frame.sizes;
  manager.HidePane(1);
  EXPECT_EQ(frame.sizes, before + 1) << "without a handler the frame gets WM_SIZE";
  int recalcs = 0;
  manager.SetRecalcHandler([&recalcs] { ++recalcs; });
  manager.ShowPane(1);
  EXPECT_EQ(recalcs, 1);
  // The count has not moved since the handler was set: the handler stands in for the message and
  // does not come on top of it.
  EXPECT_EQ(frame.sizes, before + 1);
}

TEST_F(DockingPaneTest, DestroyingTheManagerTakesThePaneWindowsAlong) {
  auto m = std::make_unique<CDockingPaneManager>();
  ASSERT_TRUE(m->InstallDockingPanes(&frame));
  CDockingPane* pane = m->CreatePane(1, CRect(0, 0, 100, 0), dockLeft);
  ASSERT_NE(pane, nullptr);
  // The handle is copied out because the pane object goes with its manager and can't be asked
  // afterwards.
  const HWND paneWnd = pane->GetPaneWnd()->GetSafeHwnd();
  CWnd inner;
  ASSERT_TRUE(inner.Create("Inner", "", WS_CHILD, CRect(0, 0, 1, 1), pane->GetPaneWnd(), 3));
  m->Layout(client);
  m.reset();
  EXPECT_FALSE(IsWindow(paneWnd));
  // The test's own CWnd object outlives the window. It has to be told of the destruction, or it
  // would keep a dead handle.
  EXPECT_EQ(inner.GetSafeHwnd(), nullptr) << "a content made inside the pane goes with it";
  EXPECT_TRUE(IsWindow(frame.GetSafeHwnd()));
}

TEST_F(DockingPaneTest, AFrameDestroyedFirstLeavesTheManagerHarmless) {
  // The main frame destroys its own window before its pane manager: the manager must cope with a gone site.
  DockFrame doomed;
  ASSERT_TRUE(doomed.Create("DockFrame", "doomed", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr,
                            0));
  auto m = std::make_unique<CDockingPaneManager>();
  ASSERT_TRUE(m->InstallDockingPanes(&doomed));
  m->EnableDocking(CBRS_ALIGN_ANY);
  CControlBar bar;
  ASSERT_TRUE(bar.CreateBar(&doomed, 59429, "News", dockTop, 40));
  ASSERT_TRUE(m->DockControlBar(&bar, dockTop));
  ASSERT_NE(m->CreatePane(1, CRect(0, 0, 100, 0), dockLeft), nullptr);
  m->HidePane(1);
  m->Layout(CRect(0, 0, 400, 300));
  const std::string state = m->SaveState();

  // The bar, the panes and the hidden pane's strip have their windows inside this frame, so all of
  // them go here while the manager still lists them.
  doomed.DestroyWindow();
  EXPECT_EQ(m->GetSite(), nullptr);
  EXPECT_EQ(m->FindControlBar(59429), nullptr) << "the bar went with the frame";
  EXPECT_EQ(m->CreatePane(2, CRect(0, 0, 100, 0), dockLeft), nullptr);
  // Layout still does its sums without a site: the hidden pane's strip is taken off the left, and
  // the destroyed bar no longer takes 40 from the top.
  EXPECT_EQ(m->Layout(CRect(0, 0, 400, 300)), CRect(CDockingPaneManager::kAutoHideStrip, 0, 400, 300));
  EXPECT_TRUE(m->ShowPane(1));
  EXPECT_NE(m->SaveState(), state) << "the pane's own state is still kept";
  // Last comes the manager's own destruction, which has to manage without the frame and the
  // windows that went with it.
  m.reset();
}

// A pane that shows its title only when wider than a threshold, as a program's pane may.
class ThresholdPane : public CDockingPane {
 public:
  // A width of exactly 100 still shows no title. The test uses 80 and 150 to stay clear of the
  // limit.
  BOOL ShowsTitle(int width) const override { return width > 100 ? TRUE : FALSE; }
};

class ThresholdManager : public CDockingPaneManager {
 protected:
  // CreatePane takes no class to make, so a program puts in its own kind of pane by overriding
  // this factory.
  std::unique_ptr<CDockingPane> OnCreatePane() override { return std::make_unique<ThresholdPane>(); }
};

// Dark pixels in the caption left of its buttons: the title's text.
int CaptionTextPixels(CDockingPane* pane) {
  // Reads the caption from a grabbed image, leaving out 2 pixels at the top, bottom and left and
  // 40 on the right. The hide button is centred 28 from the right edge and is 16 wide, so it
  // starts at 36 and falls into the part left out. Greys below 100 count as text.
  const QImage picture = wndlayer::WidgetOf(pane->GetPaneWnd())->grab().toImage();
  int dark = 0;
  for (int y = 2; y < CDockingPaneManager::kCaptionHeight - 2; ++y)
    for (int x = 2; x < picture.width() - 40; ++x)
      if (qGray(picture.pixel(x, y)) < 100) ++dark;
  return dark;
}

// A program's containers and strips come from the manager's factories; the caption buttons name their tips; a
// pane the manager shows takes the focus only from a manager that wants it so.
class FocusingDockManager : public CDockingPaneManager {
 public:
  // Read afresh by FocusesOnSelect, so a test can turn it on half way through.
  BOOL focus = FALSE;
  int containers = 0;
  int strips = 0;

 protected:
  // Counts the call and leaves the making to the base class, so the containers behave like the
  // ordinary ones.
  std::unique_ptr<CDockingPaneTabbedContainer> OnCreateTabbedContainer(CDockingPane* pane) override {
    ++containers;
    return CDockingPaneManager::OnCreateTabbedContainer(pane);
  }
  std::unique_ptr<CDockingPaneAutoHidePanel> OnCreateAutoHidePanel(DockingPaneDirection side) override {
    ++strips;
    return CDockingPaneManager::OnCreateAutoHidePanel(side);
  }
  BOOL FocusesOnSelect() const override { return focus; }
};


TEST(DockingPaneObjectsTest, ContainersTipsAndFocusOnSelect) {
  DockFrame frame;
  ASSERT_TRUE(frame.Create("DockFrame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
  FocusingDockManager manager;
  ASSERT_TRUE(manager.InstallDockingPanes(&frame));
  frame.manager = &manager;
  CDockingPane* pane = manager.CreatePane(6704, CRect(0, 0, 200, 0), dockLeft);
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(manager.containers, 1);
  // The focus checks below need the frame's window in the foreground, or a SetFocus might not take
  // hold.
  frame.SetForegroundWindow();
  CWnd content, elsewhere;
  ASSERT_TRUE(content.Create("Probe", "", WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 10), &frame, 7));
  ASSERT_TRUE(elsewhere.Create("Probe", "", WS_CHILD | WS_VISIBLE, CRect(300, 300, 310, 310), &frame, 8));
  pane->Attach(&content);
  manager.RecalcFrameLayout();
  auto* container = dynamic_cast<CDockingPaneTabbedContainer*>(pane->GetPaneWnd());
  ASSERT_NE(container, nullptr);
  EXPECT_EQ(container->GetSelected(), pane);

  // The buttons' places and tips; a pane that may not be hidden shows no hide button and names no tip there.
  const CRect close = container->GetCaptionButtonRect(kPaneButtonClose);
  const CRect hide = container->GetCaptionButtonRect(kPaneButtonHide);
  ASSERT_FALSE(close.IsRectEmpty());
  ASSERT_FALSE(hide.IsRectEmpty());
  EXPECT_LT(hide.right, close.left);
  EXPECT_EQ(container->HitTestCaptionButton(close.CenterPoint()), kPaneButtonClose);
  EXPECT_EQ(container->HitTestCaptionButton(hide.CenterPoint()), kPaneButtonHide);
  EXPECT_EQ(container->HitTestCaptionButton(CPoint(4, 10)), -1) << "the title";
  EXPECT_EQ(container->GetTipTextAt(close.CenterPoint()), "關閉");
  EXPECT_EQ(container->GetTipTextAt(hide.CenterPoint()), "自動隱藏");
  EXPECT_EQ(container->GetTipTextAt(CPoint(4, 10)), "");
  pane->SetOptions(xtpPaneNoHideable);
  EXPECT_TRUE(container->GetCaptionButtonRect(kPaneButtonHide).IsRectEmpty());
  // Asks at the place where the button stood a moment ago; the rectangle was read before the
  // option was set.
  EXPECT_EQ(container->GetTipTextAt(hide.CenterPoint()), "");
  pane->SetOptions(0);

  // Hidden into the strip (made once, by the factory), docked again by its tab: no focus by default.
  manager.HidePane(6704);
  EXPECT_EQ(manager.strips, 1);
  ASSERT_NE(manager.GetAutoHideWnd(dockLeft), nullptr);
  elsewhere.SetFocus();
  // The change of focus arrives through the event loop, so it is waited for before the click.
  // Otherwise a late arrival could hide what the click did.
  ASSERT_TRUE(SpinUntil([&] { return GetFocusWnd() == &elsewhere; }));
  manager.GetAutoHideWnd(dockLeft)->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
  EXPECT_TRUE(pane->IsShown());
  // Nothing is supposed to happen here, so there is no state to wait for. The pause gives a
  // wrongly moved focus time to show up.
  SpinFor(50);
  EXPECT_EQ(GetFocusWnd(), &elsewhere) << "the focus stays where it was";
  manager.focus = TRUE;
  manager.HidePane(6704);
  manager.GetAutoHideWnd(dockLeft)->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(10, 10));
  EXPECT_TRUE(pane->IsShown());
  EXPECT_TRUE(SpinUntil([&] { return GetFocusWnd() == &content; })) << "selected with the focus";
  EXPECT_EQ(manager.strips, 1) << "the strip's window is kept for the next use";
  manager.DestroyAll();
}

TEST(DockingPaneTitleTest, TheCaptionShowsTheTitleOnlyWhereThePaneLetsIt) {
  DockFrame frame;
  ASSERT_TRUE(frame.Create("DockFrame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
  ThresholdManager manager;
  ASSERT_TRUE(manager.InstallDockingPanes(&frame));
  frame.manager = &manager;
  CDockingPane* pane = manager.CreatePane(6704, CRect(0, 0, 200, 400), dockLeft);
  ASSERT_NE(pane, nullptr);
  pane->SetTitle("輔助說明 MMMM");
  // Above, below and above the limit again, so the title has to come back as well as go.
  for (const int width : {200, 80, 150}) {
    SCOPED_TRACE(width);
    pane->SetDockSize(width);
    manager.RecalcFrameLayout();
    ASSERT_EQ(pane->GetPaneRect().Width(), width);
    if (width > 100) {
      // A loose lower bound, since the exact number of dark pixels depends on the font. Where no
      // title is shown the count must be exactly 0.
      EXPECT_GT(CaptionTextPixels(pane), 20);
    } else {
      EXPECT_EQ(CaptionTextPixels(pane), 0);
    }
  }
  // Cleared before the teardown, so that a WM_SIZE sent while panes and frame are taken down no
  // longer reaches Layout.
  frame.manager = nullptr;
  manager.DestroyAll();
  frame.DestroyWindow();
}

// A program's look: bigger caption buttons and a sizing edge of its own colour.
class WideButtonTheme : public CDockingPanePaintManager {
 public:
  static constexpr COLORREF kEdge = RGB(200, 0, 0);
  void RefreshMetrics() override {
    // The base runs first, so the 18 set after it is the value that stands, whatever the base
    // worked out.
    CDockingPanePaintManager::RefreshMetrics();
    captionButtonSize_ = 18;
  }
  void DrawSplitter(CDC& dc, const CRect& rect) override { dc.FillSolidRect(rect, kEdge); }
};

COLORREF PanePixel(CDockingPane* pane, CPoint point) {
  // Grabs the whole window anew for each call, so a reading shows the present state. The colour is
  // put together again channel by channel because QRgb and COLORREF order their bytes differently.
  const QImage picture = wndlayer::WidgetOf(pane->GetPaneWnd())->grab().toImage();
  const QRgb rgb = picture.pixel(point.x, point.y);
  return RGB(qRed(rgb), qGreen(rgb), qBlue(rgb));
}

TEST(DockingPanePaintTest, CaptionButtonsAreDrawnByTheManagersLookAndLightUpUnderTheMouse) {
  DockFrame frame;
  ASSERT_TRUE(frame.Create("DockFrame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 800, 600), nullptr, 0));
  CDockingPaneManager manager;
  ASSERT_TRUE(manager.InstallDockingPanes(&frame));
  frame.manager = &manager;
  CDockingPane* pane = manager.CreatePane(6704, CRect(0, 0, 200, 400), dockLeft);
  ASSERT_NE(pane, nullptr);
  manager.RecalcFrameLayout();
  auto* container = dynamic_cast<CDockingPaneTabbedContainer*>(pane->GetPaneWnd());
  ASSERT_NE(container, nullptr);
  CDockingPanePaintManager* look = manager.GetPaintManager();
  ASSERT_NE(look, nullptr);

  // The platform's look: 16-pixel buttons, a cross in the close button, no face until the mouse is over it.
  CRect close = container->GetCaptionButtonRect(kPaneButtonClose);
  EXPECT_EQ(close.Width(), CDockingPanePaintManager::kDefaultCaptionButtonSize);
  // One pixel inside the button's corner and clear of the cross, so this point shows the face or
  // the caption's ground behind it.
  const CPoint corner(close.left + 1, close.top + 1);
  const COLORREF ground = PanePixel(pane, corner);
  EXPECT_NE(ground, look->GetSelectedColor());
  int marked = 0;
  for (int y = close.top; y < close.bottom; ++y)
    for (int x = close.left; x < close.right; ++x) marked += PanePixel(pane, CPoint(x, y)) == look->GetButtonColor();
  // A lower bound on pixels in the exact mark colour, out of 16 by 16, so the shape of the cross
  // is left open.
  EXPECT_GT(marked, 10) << "the cross";
  container->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(close.CenterPoint().x, close.CenterPoint().y));
  SpinFor(30);
  EXPECT_EQ(PanePixel(pane, corner), look->GetSelectedColor()) << "lit under the mouse";
  container->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(4, 10));
  SpinFor(30);
  EXPECT_EQ(PanePixel(pane, corner), ground) << "off again over the title";

  // A program's look widens the buttons and draws the sizing edge; null puts the platform's back.
  manager.SetCustomTheme(std::make_unique<WideButtonTheme>());
  SpinFor(30);
  // Read again because the old rectangle belongs to the 16-pixel buttons.
  close = container->GetCaptionButtonRect(kPaneButtonClose);
  EXPECT_EQ(close.Width(), 18);
  EXPECT_EQ(container->GetCaptionButtonRect(kPaneButtonHide).right, close.left - 2);
  // The last column of the pane at y 100 lies below the caption in the sizing edge, which is the
  // part DrawSplitter fills.
  EXPECT_EQ(PanePixel(pane, CPoint(pane->GetPaneRect().Width() - 1, 100)), WideButtonTheme::kEdge);
  manager.SetCustomTheme(nullptr);
  SpinFor(30);
  EXPECT_EQ(container->GetCaptionButtonRect(kPaneButtonClose).Width(), CDockingPanePaintManager::kDefaultCaptionButtonSize);
  EXPECT_NE(PanePixel(pane, CPoint(pane->GetPaneRect().Width() - 1, 100)), WideButtonTheme::kEdge);
  frame.manager = nullptr;
  manager.DestroyAll();
  frame.DestroyWindow();
}

// The splitter styles: a plain bar in the look's colour, or a raised bar whose leading side is light and trailing
// side dark, across an upright or a lying bar; the manager's flat look (theme 2) keeps the style it was given.
TEST(DockingPanePaintTest, TheSplitterStyleDrawsAPlainOrARaisedBar) {
  CDockingPanePaintManager look;
  const COLORREF face = GetSysColor(COLOR_BTNFACE);
  const COLORREF light = GetSysColor(COLOR_BTNHIGHLIGHT);
  const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
  const struct {
    DWORD style;
    CRect bar;
    // One point for each band across the 4-pixel bar. For x 10 to 14 the light line is at 10 and
    // the dark one at 13, the last pixel inside, since the right side is not part of the
    // rectangle.
    CPoint leading, middle, trailing;
  } cases[] = {
      {kPaneSplitterRaised, CRect(10, 0, 14, 40), CPoint(10, 20), CPoint(12, 20), CPoint(13, 20)},
      {kPaneSplitterRaised, CRect(0, 10, 40, 14), CPoint(20, 10), CPoint(20, 12), CPoint(20, 13)},
  };
  for (const auto& c : cases) {
    MemoryCanvas canvas(50, 50);
    look.SetSplitterStyle(c.style);
    look.DrawSplitter(canvas.dc, c.bar);
    EXPECT_EQ(canvas.dc.GetPixel(c.leading.x, c.leading.y), light);
    EXPECT_EQ(canvas.dc.GetPixel(c.middle.x, c.middle.y), face);
    EXPECT_EQ(canvas.dc.GetPixel(c.trailing.x, c.trailing.y), shadow);
  }
  MemoryCanvas plain(50, 50);
  look.SetSplitterStyle(kPaneSplitterPlain);
  look.DrawSplitter(plain.dc, CRect(10, 0, 14, 40));
  const COLORREF bar = plain.dc.GetPixel(10, 20);
  EXPECT_NE(bar, light);
  // With the first pixel already known not to be the highlight, four equal pixels rule out any
  // raised border.
  for (int x = 10; x < 14; ++x) EXPECT_EQ(plain.dc.GetPixel(x, 20), bar) << x;
  EXPECT_EQ(plain.dc.GetPixel(14, 20), MemoryCanvas::kWhite) << "nothing outside the bar";

  CWnd site;
  ASSERT_TRUE(site.Create("Site", "", WS_OVERLAPPEDWINDOW, CRect(0, 0, 200, 200), nullptr, 0));
  CDockingPaneManager manager;
  ASSERT_TRUE(manager.InstallDockingPanes(&site));
  manager.SetSplitterStyle(kPaneSplitterRaised);
  // Changing the look can put another paint manager in place, so it is fetched again after each
  // SetTheme and no pointer is kept. The style set before has to be carried over to the new one.
  ASSERT_TRUE(manager.SetTheme(kPaneThemeFlat));
  ASSERT_NE(dynamic_cast<CDockingPaneFlatTheme*>(manager.GetPaintManager()), nullptr);
  EXPECT_EQ(manager.GetPaintManager()->GetSplitterStyle(), kPaneSplitterRaised);
  EXPECT_FALSE(manager.SetTheme(7));
  EXPECT_NE(dynamic_cast<CDockingPaneFlatTheme*>(manager.GetPaintManager()), nullptr) << "an unknown look changes nothing";
  ASSERT_TRUE(manager.SetTheme(kPaneThemePlatform));
  EXPECT_EQ(dynamic_cast<CDockingPaneFlatTheme*>(manager.GetPaintManager()), nullptr);
  EXPECT_EQ(manager.GetPaintManager()->GetSplitterStyle(), kPaneSplitterRaised);
  manager.DestroyAll();
  site.DestroyWindow();
}

TEST(DockingTabPaintTest, TabsShareTheirStripAsTheLayoutSays) {
  CDockingTabPaintManager look;
  // Stacked side tabs ask 14 pixels a character and 10 more, at least 40: 80, 40 and 122 pixels.
  const std::vector<std::string> titles = {"一二三四五", "一二", "一二三四五六七八"};
  const int thickness = CDockingPaneManager::kAutoHideStrip;
  const struct {
    int layout;
    int length;
    // The first tab starts at 2 and a gap of 4 follows each one. In a strip of 128 the tabs shrink
    // to 38, 19 and 57, a little under half of what they asked, and end at 124. In a strip of 20
    // all three stop at 8 and run past the end to 34.
    std::vector<std::pair<int, int>> spans;  // top and bottom of each tab
  } cases[] = {
      {xtpTabLayoutAutoSize, 100, {{2, 82}, {86, 126}, {130, 252}}},   // too long, kept as asked
      {xtpTabLayoutSizeToFit, 300, {{2, 82}, {86, 126}, {130, 252}}},  // fits
      {xtpTabLayoutSizeToFit, 128, {{2, 40}, {44, 63}, {67, 124}}},    // shrunk alike, within the strip
      {xtpTabLayoutSizeToFit, 20, {{2, 10}, {14, 22}, {26, 34}}},      // never below 8 pixels
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "layout " << c.layout << " length " << c.length);
    look.SetLayout(c.layout);
    const std::vector<CRect> rects = look.LayoutTabs(titles, TRUE, c.length, thickness);
    ASSERT_EQ(rects.size(), c.spans.size());
    for (size_t i = 0; i < rects.size(); ++i)
      EXPECT_EQ(rects[i], CRect(1, c.spans[i].first, thickness - 1, c.spans[i].second)) << i;
  }
  // Along a top or bottom strip a tab is as long as its title in the tab font, and a little more.
  look.SetLayout(xtpTabLayoutAutoSize);
  CDC measure;
  const std::string title = "Orders and reports";
  const std::vector<CRect> across = look.LayoutTabs({title}, FALSE, 800, thickness);
  ASSERT_EQ(across.size(), 1u);
  // Starts 2 from the strip's end and is the text's width plus 10 long; across the strip it keeps
  // 1 pixel free on both sides.
  EXPECT_EQ(across[0], CRect(2, 1, 2 + measure.GetTextExtent(title).cx + 10, thickness - 1));
  EXPECT_TRUE(look.LayoutTabs({}, FALSE, 800, thickness).empty());
}

// A program's tab look: flat tabs in the office blues, shrunk to fit, written down the side strips in a vertical
// face.
class DownTabs : public CDockingTabPaintManager {
 public:
  DownTabs() {
    LOGFONT lf = GetSystemIconTitleFont();
    // A face name that begins with @ is the Windows way to ask for the vertical form of a font.
    // Angles are in tenths of a degree, so an escapement of 2700 turns the line by 270 degrees and
    // it runs down the strip. The negative height asks for a character height of 12.
    lf.lfFaceName = "@" + lf.lfFaceName;
    lf.lfHeight = -12;
    lf.lfEscapement = 2700;
    lf.lfOrientation = 900;
    down.CreateFontIndirect(&lf);
    SetAppearance(xtpTabAppearanceFlat);
    SetColor(xtpTabColorOffice2007);
    SetLayout(xtpTabLayoutSizeToFit);
  }
  CFont* GetVerticalFont() override { return &down; }
  CFont down;
};

class DownTabsTheme : public CDockingPanePaintManager {
 public:
  // The tab painter is a member of the theme, so the pointer is good for as long as the theme is
  // installed.
  CDockingTabPaintManager* GetTabPaintManager() override { return &tabs; }
  DownTabs tabs;
};

// The box around the pixels of a rectangle that are neither of two colours.
CRect InkIn(CDC& dc, const CRect& rect, COLORREF ground, COLORREF frame) {
  CRect box;
  bool any = false;
  for (int y = rect.top; y < rect.bottom; ++y)
    for (int x = rect.left; x < rect.right; ++x) {
      const COLORREF c = dc.GetPixel(x, y);
      if (c == ground || c == frame) continue;
      // The first pixel sets the box, since stretching the starting rectangle would pull in its
      // own corner. Pixels at (5, 3) and (9, 7) give (5, 3, 10, 8), with right and bottom one past
      // the last pixel. When no pixel is found the box stays as constructed, which the caller
      // checks as empty.
      if (!any) box = CRect(x, y, x + 1, y + 1);
      box.left = std::min<LONG>(box.left, x);
      box.top = std::min<LONG>(box.top, y);
      box.right = std::max<LONG>(box.right, x + 1);
      box.bottom = std::max<LONG>(box.bottom, y + 1);
      any = true;
    }
  return box;
}

TEST(DockingTabPaintTest, AProgramsTabLookPaintsTheStripsAndWritesDownTheSideStrips) {
  DockFrame frame;
  ASSERT_TRUE(frame.Create("DockFrame", "frame", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 640, 480), nullptr, 0));
  CDockingPaneManager manager;
  ASSERT_TRUE(manager.InstallDockingPanes(&frame));
  frame.manager = &manager;
  CDockingPane* side = manager.CreatePane(1, CRect(0, 0, 160, 0), dockLeft);
  CDockingPane* bottom = manager.CreatePane(2, CRect(0, 0, 0, 120), dockBottom);
  ASSERT_NE(side, nullptr);
  ASSERT_NE(bottom, nullptr);
  side->SetTitle("說明 Help");
  bottom->SetTitle("委託回報");
  // Hiding both panes is what brings up the left and the bottom strip, one tab in each.
  manager.HidePane(1);
  manager.HidePane(2);
  manager.RecalcFrameLayout();
  auto* sideStrip = dynamic_cast<CDockingPaneAutoHidePanel*>(manager.GetAutoHideWnd(dockLeft));
  auto* bottomStrip = dynamic_cast<CDockingPaneAutoHidePanel*>(manager.GetAutoHideWnd(dockBottom));
  ASSERT_NE(sideStrip, nullptr);
  ASSERT_NE(bottomStrip, nullptr);

  // The bitmap stays selected in the context. Each caller therefore declares the bitmap before the
  // context, which is then destroyed first.
  auto grab = [](CWnd* wnd, CBitmap& picture, CDC& dc) {
    ASSERT_TRUE(RenderWindowToBitmap(wnd, &picture));
    dc.CreateCompatibleDC(nullptr);
    dc.SelectObject(&picture);
  };
  // The platform's look: boxes on the grey strip, the side tab's characters stacked.
  {
    CBitmap picture;
    CDC dc;
    grab(sideStrip, picture, dc);
    CDockingTabPaintManager* look = manager.GetPaintManager()->GetTabPaintManager();
    const CRect tab = sideStrip->TabRects().at(0);
    // The point is 20 pixels past the end of the single tab, where nothing but the strip's ground
    // is drawn.
    EXPECT_EQ(dc.GetPixel(0, tab.bottom + 20), look->GetStripColor());
    EXPECT_EQ(dc.GetPixel(tab.left + 1, tab.top + 1), look->GetTabColor()) << "a filled box";
  }

  auto theme = std::make_unique<DownTabsTheme>();
  // Taken before the theme is handed over. Moving the unique_ptr passes on the ownership and
  // leaves the object where it is, so the reference stays good while the theme is installed.
  const DownTabs& tabs = theme->tabs;
  manager.SetCustomTheme(std::move(theme));
  // Lets the strips lay out and paint with the new look before they are grabbed.
  SpinFor(30);
  CBitmap sidePicture, bottomPicture;
  CDC sideDc, bottomDc;
  grab(sideStrip, sidePicture, sideDc);
  grab(bottomStrip, bottomPicture, bottomDc);
  for (CDockingPaneAutoHidePanel* strip : {sideStrip, bottomStrip}) {
    SCOPED_TRACE(strip == sideStrip ? "side" : "bottom");
    CDC& dc = strip == sideStrip ? sideDc : bottomDc;
    const CRect tab = strip->TabRects().at(0);
    EXPECT_EQ(dc.GetPixel(tab.left, tab.top + 2), tabs.GetBorderColor()) << "the flat tab's frame";
    EXPECT_EQ(dc.GetPixel(tab.left + 1, tab.top + 1), tabs.GetStripColor()) << "no box inside";
    const CPoint beyond =
        strip == sideStrip ? CPoint(tab.left + 3, tab.bottom + 2) : CPoint(tab.right + 2, tab.top + 3);
    EXPECT_EQ(dc.GetPixel(beyond.x, beyond.y), tabs.GetStripColor()) << "the ground between tabs";
    CRect inside = tab;
    // Takes the frame off all four sides, so the box measured next holds the title's pixels and
    // not the tab's border.
    inside.DeflateRect(1, 1);
    const CRect ink = InkIn(dc, inside, tabs.GetStripColor(), tabs.GetBorderColor());
    ASSERT_FALSE(ink.IsRectEmpty()) << "the title";
    if (strip == sideStrip) {
      // The shape of the ink tells the direction of the writing without reading it: much taller
      // than wide on the side strip, much wider than tall on the bottom one.
      EXPECT_GT(ink.Height(), 3 * ink.Width()) << "written down the strip";
      EXPECT_GT(tab.Height(), 40) << "as long as the turned title";
    } else {
      EXPECT_GT(ink.Width(), 2 * ink.Height()) << "written along the strip";
    }
  }
  // Both strips side by side, for a person to look at.
  MemoryCanvas canvas(40 + 400, 240);
  canvas.dc.BitBlt(0, 0, CDockingPaneManager::kAutoHideStrip, 240, &sideDc, 0, 0);
  canvas.dc.BitBlt(40, 0, 400, CDockingPaneManager::kAutoHideStrip, &bottomDc, 0, 0);
  // The picture is compared with nothing; the test fails here only if it can't be saved.
  ASSERT_TRUE(canvas.bitmap.SaveToFile((PictureFolder() / "docking-tab-look.png").string()));

  // The pointer goes first, then the manager's windows, then the frame. That way no size message
  // during the teardown starts a layout, and the manager still has its site while it cleans up.
  frame.manager = nullptr;
  manager.DestroyAll();
  frame.DestroyWindow();
}

}  // namespace
