// The split window on real offscreen windows: panes made by registered run-time class with their own creation
// parameters, split and merge with their actions, a bar dragged with the mouse, and layouts saved and put
// back (refused once a pane is gone).
#include "platform/ui/SplitWnd.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <QApplication>
#include <QMouseEvent>
#include <QWidget>

#include "platform/core/Object.h"
#include "platform/ui/WndInternal.h"

namespace {

// A pane that keeps the text its creation parameter points at.
class CTestPane : public CWnd {
  // The macro has to leave the class in public access, since the tests read param directly through
  // a cast pane pointer.
  DECLARE_DYNCREATE(CTestPane, CWnd)
  std::string param;

 protected:
  int OnCreate(LPCREATESTRUCT cs) override {
    // The text is copied, so a pane does not depend on the caller's string afterwards. A null
    // creation parameter is accepted and leaves param empty.
    if (cs->lpCreateParams) param = *static_cast<const std::string*>(cs->lpCreateParams);
    // Returning -1 from OnCreate makes window creation fail, which gives the tests a pane that
    // refuses on demand.
    return param == "refuse" ? -1 : 0;
  }
};

// A split window that keeps the actions it reports.
class CActionSplit : public CKVSplitWnd {
 public:
  // Kept in the order reported and not cleared during a test, so later checks count the earlier
  // actions too.
  std::vector<int> actions;

 protected:
  void OnAction(int action) override { actions.push_back(action); }
};

class SplitWndTest : public ::testing::Test {
 protected:
  // Runs once before the suite's first test. Looking the class up by the name "CTestPane" depends
  // on this registration.
  static void SetUpTestSuite() { REGISTER_RUNTIME_CLASS(CTestPane); }
  void SetUp() override {
    ASSERT_TRUE(host_.Create("SplitHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 300, 200), nullptr, 0));
    ASSERT_TRUE(split_.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 202, 102), &host_, 1));
    // The area has the same size as the split window, so its rectangles compare directly with pane
    // positions. At width 202 the column bar stands at x = 101, with the left pane ending at 100
    // and the right one starting at 102.
    area_.SetSize(202, 102);
    area_.SetSingleArea();
    ASSERT_TRUE(area_.Split(0, CArea::kSplitColumns2));
  }
  void TearDown() override {
    split_.DestroyWindow();
    host_.DestroyWindow();
  }
  // Both rectangles come back in screen coordinates. Subtracting the split window's origin gives
  // the pane's place inside it, the system that CArea uses.
  CRect WindowRect(CWnd* pane) {
    CRect r, origin;
    pane->GetWindowRect(&r);
    split_.GetWindowRect(&origin);
    r.OffsetRect(-origin.left, -origin.top);
    return r;
  }
  // The buttons argument is the state after the event, so a release passes NoButton. sendEvent
  // delivers synchronously, so a test can check the result on the next line.
  void Mouse(QEvent::Type type, CPoint p, Qt::MouseButtons buttons) {
    QWidget* w = wndlayer::WidgetOf(&split_);
    QMouseEvent e(type, QPointF(p.x, p.y), w->mapToGlobal(QPointF(p.x, p.y)), Qt::LeftButton, buttons, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
  }
  CWnd host_;
  CActionSplit split_;
  CArea area_;
  // Panes are given the addresses of these strings, so they must stay alive while panes are being
  // created.
  std::string left_ = "left", right_ = "right";
};

TEST_F(SplitWndTest, PanesAreMadeByClassWithTheirParameters) {
  // One class entry serves both panes, while each pane has a parameter of its own.
  ASSERT_TRUE(split_.CreatePanes(area_, {&left_, &right_}, {CRuntimeClass::FromName("CTestPane")}));
  ASSERT_EQ(split_.GetPaneCount(), 2);
  for (int i = 0; i < 2; ++i) {
    CWnd* pane = split_.GetPane(i);
    ASSERT_NE(pane, nullptr);
    EXPECT_TRUE(pane->IsKindOf("CTestPane"));
    EXPECT_TRUE(pane->IsKindOf("CWnd"));
    EXPECT_EQ(static_cast<CTestPane*>(pane)->param, i == 0 ? "left" : "right");
    EXPECT_EQ(WindowRect(pane), area_.GetAreaRect(i));
    EXPECT_EQ(split_.GetPaneIndex(pane), i);
    EXPECT_NE(pane->GetDlgCtrlID(), split_.GetPane(1 - i)->GetDlgCtrlID());
  }
  EXPECT_EQ(split_.GetPaneIndex(&host_), -1);
  EXPECT_TRUE(split_.actions.empty());

  // A class that makes no window, or a window that refuses to be created, stops the making.
  EXPECT_FALSE(split_.CreatePanes(area_, {}, {CRuntimeClass::FromName("NoSuchPane")}));
  // The two panes of the earlier successful call are gone as well, because a new call replaces
  // them.
  EXPECT_EQ(split_.GetPaneCount(), 0);
  std::string refuse = "refuse";
  EXPECT_FALSE(split_.CreatePanes(area_, {&left_, &refuse}, {RUNTIME_CLASS(CTestPane)}));
  EXPECT_EQ(split_.GetPaneCount(), 1) << "the panes made before stay";
}

TEST_F(SplitWndTest, SplitAndMergeReportTheirActions) {
  ASSERT_TRUE(split_.CreatePanes(area_, {&left_, &right_}, {RUNTIME_CLASS(CTestPane)}));
  CWnd* right = split_.GetPane(1);
  std::string a = "a", b = "b";
  ASSERT_TRUE(split_.CheckCanSplit(right, CArea::kSplitRows3));
  // The split pane stays as the first of the three rows, so only two new panes, and two
  // parameters, are needed: 2 panes become 4. No class is passed, yet the new panes are CTestPane
  // too.
  ASSERT_TRUE(split_.Split(right, CArea::kSplitRows3, {&a, &b}));
  ASSERT_EQ(split_.GetPaneCount(), 4);
  EXPECT_EQ(split_.actions, std::vector<int>{CKVSplitWnd::kActionSplit});
  // Reading order: left column first (top 1), then the right column's three parts.
  EXPECT_EQ(split_.GetPane(1), right);
  EXPECT_EQ(static_cast<CTestPane*>(split_.GetPane(2))->param, "a");
  EXPECT_EQ(static_cast<CTestPane*>(split_.GetPane(3))->param, "b");
  EXPECT_TRUE(split_.GetPane(3)->IsKindOf(RUNTIME_CLASS(CTestPane)));
  for (int i = 0; i < 4; ++i) EXPECT_EQ(WindowRect(split_.GetPane(i)), split_.GetPaneRect(i)) << i;
  EXPECT_TRUE(split_.GetArea().IsValid());

  CWnd* left = split_.GetPane(0);
  // The first argument is the pane that disappears and the direction names the neighbour that
  // takes its place. Pane 2 is only the middle row, while the left column spans the full height,
  // so the union would not be a rectangle.
  EXPECT_FALSE(split_.CanMergedBy(split_.GetPane(2), CArea::kMergeLeft)) << "the left column sticks out";
  EXPECT_FALSE(split_.MergedBy(split_.GetPane(2), CArea::kMergeLeft));
  // The handle is read before the merge, because afterwards the pane's window no longer exists to
  // be asked.
  const HWND gone = left->GetSafeHwnd();
  // Several neighbours may share the freed space: the three rows together match the left column's
  // full height, so each one widens to the left edge.
  ASSERT_TRUE(split_.MergedBy(left, CArea::kMergeRight));
  EXPECT_EQ(CWnd::FromHandle(gone), nullptr) << "the merged pane's window is destroyed";
  ASSERT_EQ(split_.GetPaneCount(), 3);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(split_.GetPaneRect(i).left, 1) << "the right column took the whole width";
    EXPECT_EQ(WindowRect(split_.GetPane(i)), split_.GetPaneRect(i)) << i;
  }
  EXPECT_EQ(split_.actions, (std::vector<int>{CKVSplitWnd::kActionSplit, CKVSplitWnd::kActionMerge}));
  EXPECT_FALSE(split_.Split(&host_, CArea::kSplitRows2, {})) << "not a pane";
}

TEST_F(SplitWndTest, DraggingABarMovesThePanesOnIt) {
  ASSERT_TRUE(split_.CreatePanes(area_, {&left_, &right_}, {RUNTIME_CLASS(CTestPane)}));
  // x = 101 is the bar between the two columns.
  Mouse(QEvent::MouseButtonPress, CPoint(101, 40), Qt::LeftButton);
  EXPECT_TRUE(split_.IsTracking());
  Mouse(QEvent::MouseMove, CPoint(121, 40), Qt::LeftButton);
  // The bar moved 20 to x = 121, so the left pane ends one pixel before it, at 120.
  EXPECT_EQ(WindowRect(split_.GetPane(0)), CRect(1, 1, 120, 101)) << "panes follow while dragging";
  Mouse(QEvent::MouseMove, CPoint(141, 40), Qt::LeftButton);
  EXPECT_TRUE(split_.actions.empty()) << "reported once the drag ends";
  Mouse(QEvent::MouseButtonRelease, CPoint(141, 40), Qt::NoButton);
  EXPECT_FALSE(split_.IsTracking());
  // Two moves within one drag give a single action.
  EXPECT_EQ(split_.actions, std::vector<int>{CKVSplitWnd::kActionLayout});
  EXPECT_EQ(split_.GetPaneRect(0), CRect(1, 1, 140, 101));
  EXPECT_EQ(WindowRect(split_.GetPane(1)), CRect(142, 1, 201, 101));

  // A press inside a pane starts nothing; a click on a bar without a move reports nothing.
  Mouse(QEvent::MouseButtonPress, CPoint(40, 40), Qt::LeftButton);
  EXPECT_FALSE(split_.IsTracking());
  Mouse(QEvent::MouseButtonPress, CPoint(141, 40), Qt::LeftButton);
  Mouse(QEvent::MouseButtonRelease, CPoint(141, 40), Qt::NoButton);
  EXPECT_EQ(split_.actions.size(), 1u);

  // The program moves a bar the same way.
  ASSERT_TRUE(split_.MoveBar(CPoint(141, 5), CPoint(61, 5)));
  EXPECT_EQ(WindowRect(split_.GetPane(0)), CRect(1, 1, 60, 101));
  // The bar now stands at 61, so x = 30 lies inside the left pane and there is no bar to take hold
  // of. The failed call adds no action.
  EXPECT_FALSE(split_.MoveBar(CPoint(30, 5), CPoint(61, 5)));
  EXPECT_EQ(split_.actions.size(), 2u);
}

TEST_F(SplitWndTest, ResizingLaysThePanesOutAgain) {
  ASSERT_TRUE(split_.CreatePanes(area_, {&left_, &right_}, {RUNTIME_CLASS(CTestPane)}));
  split_.MoveWindow(0, 0, 402, 102);
  EXPECT_EQ(split_.actions, std::vector<int>{CKVSplitWnd::kActionResize});
  // At width 402 the bar stands at x = 200, which leaves the panes 198 and 200 wide.
  EXPECT_EQ(WindowRect(split_.GetPane(0)), CRect(1, 1, 199, 101));
  EXPECT_EQ(WindowRect(split_.GetPane(1)), CRect(201, 1, 401, 101));
}

TEST_F(SplitWndTest, SavedLayoutsComeBackOnlyWithTheSamePanes) {
  ASSERT_TRUE(split_.CreatePanes(area_, {&left_, &right_}, {RUNTIME_CLASS(CTestPane)}));
  const CKVSplitWnd::Layout saved = split_.SaveLayout();
  ASSERT_TRUE(split_.MoveBar(CPoint(101, 5), CPoint(151, 5)));
  ASSERT_TRUE(split_.RestoreLayout(saved));
  EXPECT_EQ(WindowRect(split_.GetPane(0)), area_.GetAreaRect(0));
  EXPECT_EQ(split_.GetPaneRect(1), area_.GetAreaRect(1));
  EXPECT_EQ(split_.actions.back(), CKVSplitWnd::kActionLayout);

  CKVSplitWnd::Layout twice = saved;
  // The rectangles are still valid here. Only the pane list is wrong, and accepting it would give
  // one window two places and leave the other with none.
  twice.panes[1] = twice.panes[0];
  EXPECT_FALSE(split_.RestoreLayout(twice)) << "one pane twice";

  ASSERT_TRUE(split_.Split(split_.GetPane(0), CArea::kSplitRows2, {}));
  EXPECT_FALSE(split_.RestoreLayout(saved)) << "the pane count differs";
  // The merge removes the original left pane and keeps the one made by the split. The count is 2
  // again, so the refusal below must come from which panes the layout names, not from how many.
  ASSERT_TRUE(split_.MergedBy(split_.GetPane(0), CArea::kMergeBottom));
  ASSERT_EQ(split_.GetPaneCount(), 2);
  // Taken just before the refused call, to show that a refusal leaves the current rectangles as
  // they were.
  const CKVSplitWnd::Layout before = split_.SaveLayout();
  EXPECT_FALSE(split_.RestoreLayout(saved)) << "a pane of the layout is gone";
  EXPECT_EQ(split_.SaveLayout().rects, before.rects) << "nothing changed";
}

}  // namespace
