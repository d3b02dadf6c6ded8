#include "platform/ui/ProgressCtrl.h"

#include <gtest/gtest.h>

#include <QProgressBar>

#include "platform/ui/CommCtrl.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

struct RangeCase {
  const char* name;
  int lower, upper;   // SetRange
  int setPos;         // then SetPos
  int lowerSeen, upperSeen, previous, pos;
};

// The same rules with a face (a visible parent) and without one (a message-only parent).
void RunRangeCases(CWnd& parent) {
  const RangeCase cases[] = {
      {"inside", 0, 100, 42, 0, 100, 0, 42},
      {"above the range is the upper end", 0, 100, 250, 0, 100, 0, 100},
      {"below the range is the lower end", 10, 20, -5, 10, 20, 10, 10},
      {"an inverted range is one value", 50, 20, 30, 50, 50, 50, 50},
      {"a negative range", -40, -10, -25, -40, -10, -10, -25},
  };
  for (const RangeCase& c : cases) {
    CProgressCtrl bar;
    ASSERT_TRUE(bar.CreateProgress(&parent, 1295, CRect(10, 10, 210, 30))) << c.name;
    EXPECT_EQ(bar.GetPos(), 0) << c.name;
    int lower = -1, upper = -1;
    bar.GetRange(lower, upper);
    EXPECT_EQ(lower, 0) << c.name;
    EXPECT_EQ(upper, 100) << c.name;
    EXPECT_EQ(bar.GetDlgCtrlID(), 1295) << c.name;
    bar.SetRange(c.lower, c.upper);
    bar.GetRange(lower, upper);
    EXPECT_EQ(lower, c.lowerSeen) << c.name;
    EXPECT_EQ(upper, c.upperSeen) << c.name;
    EXPECT_EQ(bar.SetPos(c.setPos), c.previous) << c.name;
    EXPECT_EQ(bar.GetPos(), c.pos) << c.name;
  }
}

TEST(ProgressCtrlTest, PositionsAreClampedToTheRange) {
  CWnd parent;
  ASSERT_TRUE(parent.Create("Dlg", "dlg", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 100), nullptr, 0));
  RunRangeCases(parent);
  parent.DestroyWindow();
}

TEST(ProgressCtrlTest, AMessageOnlyParentKeepsTheSameRules) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateHidden("Hidden"));
  RunRangeCases(parent);
  parent.DestroyWindow();
}

TEST(ProgressCtrlTest, NarrowingTheRangeMovesThePositionInside) {
  CWnd parent;
  ASSERT_TRUE(parent.Create("Dlg", "dlg", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 100), nullptr, 0));
  CProgressCtrl bar;
  ASSERT_TRUE(bar.CreateProgress(&parent, 7, CRect(0, 0, 100, 20)));
  EXPECT_EQ(bar.SetPos(80), 0);
  bar.SetRange(0, 50);
  EXPECT_EQ(bar.GetPos(), 50);
  bar.SetRange(60, 70);
  EXPECT_EQ(bar.GetPos(), 60);
  EXPECT_EQ(bar.SetPos(65), 60);
  bar.DestroyWindow();
  parent.DestroyWindow();
}

TEST(ProgressCtrlTest, AMarqueeBarRunsBusyAndShowsItsPositionWhenStopped) {
  struct Case {
    DWORD style;
    BOOL accepted;  // SetMarquee(TRUE) works only on a PBS_MARQUEE bar
  };
  for (const Case& c : {Case{PBS_MARQUEE, TRUE}, Case{0, FALSE}}) {
    CWnd parent;
    ASSERT_TRUE(parent.Create("Dlg", "dlg", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 100), nullptr, 0));
    CProgressCtrl bar;
    ASSERT_TRUE(bar.CreateProgress(&parent, 1152, CRect(0, 0, 200, 20), c.style));
    parent.ShowWindow(SW_SHOW);
    QProgressBar* face = VisibleTopLevel("dlg")->findChild<QProgressBar*>();
    ASSERT_NE(face, nullptr);
    bar.SetPos(40);
    EXPECT_EQ(bar.SetMarquee(TRUE, 30), c.accepted);
    EXPECT_EQ(bar.IsMarqueeRunning(), c.accepted);
    // Qt draws a bar with an empty range as busy.
    EXPECT_EQ(face->maximum() == 0 && face->minimum() == 0, c.accepted != FALSE);
    bar.SetPos(60);
    EXPECT_EQ(bar.GetPos(), 60);
    EXPECT_EQ(face->maximum() == 0, c.accepted != FALSE) << "a position set while busy waits";
    bar.SetMarquee(FALSE, 0);
    EXPECT_FALSE(bar.IsMarqueeRunning());
    EXPECT_EQ(face->maximum(), 100);
    EXPECT_EQ(face->value(), 60);
    bar.DestroyWindow();
    parent.DestroyWindow();
  }
}

}  // namespace
