// The arrow button told a direction (the help panel's): the triangle of each direction inside its rectangle,
// and what it paints on a real offscreen window (black inside the triangle, the face outside it).
#include <gtest/gtest.h>

#include "controls/ArrowButton.h"
#include "controls/tests/WindowPicture.h"
#include "platform/ui/SysColor.h"

namespace {

TEST(ArrowButtonTest, EachDirectionsTriangleSitsInTheShrunkBox) {
  struct Row {
    CRect item;
    int direction;
    CPoint corners[3];
  };
  // A 10 by 40 button: the box is 6 wide (shrunk by 2 a side) and (6 + 15) / 2 = 10 above and below the middle.
  const Row rows[] = {
      {CRect(0, 0, 10, 40), 2, {CPoint(8, 10), CPoint(2, 20), CPoint(8, 30)}},
      {CRect(0, 0, 10, 40), 3, {CPoint(2, 10), CPoint(8, 20), CPoint(2, 30)}},
      {CRect(0, 0, 10, 40), 0, {CPoint(5, 10), CPoint(8, 30), CPoint(2, 30)}},
      {CRect(0, 0, 10, 40), 1, {CPoint(5, 30), CPoint(3, 10), CPoint(8, 10)}},
      // A wide button keeps its height and spans (h + 15) / 2 to each side: 4 high, 9 each side of x 20.
      {CRect(0, 0, 40, 8), 3, {CPoint(11, 2), CPoint(29, 4), CPoint(11, 6)}},
  };
  for (const Row& row : rows) {
    CPoint corners[3];
    ASSERT_TRUE(CArrowButton::ArrowTriangle(row.item, row.direction, corners)) << row.direction;
    for (int i = 0; i < 3; ++i) {
      EXPECT_EQ(corners[i].x, row.corners[i].x) << row.direction << " corner " << i;
      EXPECT_EQ(corners[i].y, row.corners[i].y) << row.direction << " corner " << i;
    }
  }
  const int width = rows[0].corners[0].x - rows[0].corners[1].x;
  const int height = rows[0].corners[2].y - rows[0].corners[0].y;
  EXPECT_EQ(width, 6);
  EXPECT_EQ(height, 20);
  CPoint unused[3];
  EXPECT_FALSE(CArrowButton::ArrowTriangle(CRect(0, 0, 4, 40), 2, unused)) << "nothing left inside";
  EXPECT_FALSE(CArrowButton::ArrowTriangle(CRect(0, 0, 10, 40), 7, unused)) << "no such direction";
}

TEST(ArrowButtonTest, APointingButtonPaintsABlackTriangleOnItsFace) {
  CWnd host;
  ASSERT_TRUE(host.CreateEx(0, "ArrowHost", "host", WS_OVERLAPPEDWINDOW, CRect(0, 0, 100, 100), nullptr, 0));
  CArrowButton button;
  button.SetDirection(2);
  ASSERT_TRUE(button.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 10, 40), &host, 741));
  WindowPicture picture(&button);
  ASSERT_TRUE(picture.ok);
  EXPECT_EQ(picture.At(6, 20), RGB(0, 0, 0)) << "inside, near the point's base";
  EXPECT_EQ(picture.At(3, 20), RGB(0, 0, 0)) << "near the point";
  EXPECT_EQ(picture.At(3, 12), GetSysColor(COLOR_BTNFACE)) << "above the slanted edge";
  EXPECT_EQ(picture.At(5, 35), GetSysColor(COLOR_BTNFACE)) << "below the triangle";
  button.SetDirection(3);
  WindowPicture right(&button);
  EXPECT_EQ(right.At(3, 12), RGB(0, 0, 0)) << "pointing right the left side is filled";
  button.DestroyWindow();
  host.DestroyWindow();
}

}  // namespace
