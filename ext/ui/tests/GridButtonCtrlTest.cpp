// The grid of button cells on real offscreen windows: Init lays out as many columns as the width holds, cells
// fill the rows left to right, rows take the text's height times the ratio plus one, a click on a cell tells the
// parent the cell's index (an empty place tells nothing), the line count of a text, and the cells as drawn.

#include "ext/ui/GridButtonCtrl.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/ToolBarPaint.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/Spin.h"

namespace grid_button_test {

constexpr UINT kGridId = 1225;

class GridHost : public CWnd {
 public:
  std::vector<WPARAM> heard;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_GRIDBUTTON_NOTIFY) {
      heard.push_back(wParam);
      return TRUE;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class GridButtonCtrlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.Create("GridHost", "host", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 300), nullptr, 0));
    ASSERT_TRUE(grid.Create(WS_VISIBLE, CRect(0, 0, 200, 200), &host, kGridId));
  }
  void TearDown() override { host.DestroyWindow(); }
  // The cell is laid out as the user sees it once the window system handled the change.
  CRect CellRect(int index) {
    CRect rect;
    const int columns = grid.GetColumnCountOfGrid();
    SpinUntil([&] {
      return grid.GetSubItemRect(index / columns, index % columns, LVIR_LABEL, rect) &&
             grid.SubItemHitTest(rect.CenterPoint(), nullptr) == index / columns;
    }, 2000);
    return rect;
  }

  GridHost host;
  CGridButtonCtrl grid;
};

TEST_F(GridButtonCtrlTest, CellsFillTheRowsOfAsManyColumnsAsTheWidthHolds) {
  CRect client;
  grid.GetClientRect(&client);
  struct Case {
    int cellWidth;
    int columns;
  };
  for (const Case& c : {Case{client.Width(), 1}, Case{client.Width() / 2, 2}, Case{client.Width() * 3, 1}}) {
    SCOPED_TRACE(c.cellWidth);
    ASSERT_TRUE(grid.Init(1, c.cellWidth));
    EXPECT_EQ(grid.GetColumnCountOfGrid(), c.columns);
    EXPECT_EQ(grid.GetColumnCount(), c.columns);
  }
  EXPECT_FALSE(grid.Init(1, 0));
  ASSERT_TRUE(grid.Init(1, client.Width() / 2));
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(grid.SetGridInfo(i, "P" + std::to_string(i), 10 + i, 0));
  EXPECT_EQ(grid.GetItemCount(), 3);
  EXPECT_EQ(grid.GetItemText(2, 0), "P4");
  EXPECT_EQ(grid.GetItemText(1, 1), "P3");
  EXPECT_TRUE(grid.IsValidGrid(4));
  EXPECT_FALSE(grid.IsValidGrid(5)) << "the empty place beside the last cell";
  EXPECT_FALSE(grid.IsValidGrid(-1));
  EXPECT_EQ(grid.GetGridData(3), 13u);
  grid.Term();
  EXPECT_FALSE(grid.IsValidGrid(0));
  EXPECT_EQ(grid.GetItemCount(), 0);
}

TEST_F(GridButtonCtrlTest, AClickOnACellTellsTheParentItsIndex) {
  CRect client;
  grid.GetClientRect(&client);
  ASSERT_TRUE(grid.Init(1, client.Width() / 2));
  for (int i = 0; i < 3; ++i) grid.SetGridInfo(i, "P" + std::to_string(i), 0, 0);
  const CPoint third = CellRect(2).CenterPoint();
  grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(third.x, third.y));
  const CPoint empty = CellRect(3).CenterPoint();
  grid.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(empty.x, empty.y));
  EXPECT_TRUE(grid.ClickCellAsUser(1));
  EXPECT_FALSE(grid.ClickCellAsUser(7));
  EXPECT_EQ(host.heard, (std::vector<WPARAM>{MAKEWPARAM(kGridEventClick, 2), MAKEWPARAM(kGridEventClick, 1)}));
}

TEST_F(GridButtonCtrlTest, RowsTakeTheTextHeightTimesTheRatioPlusOne) {
  ASSERT_TRUE(grid.Init(1, 100));
  grid.SetGridInfo(0, "TXF", 0, 0);
  CRect plain;
  ASSERT_TRUE(grid.GetItemRect(0, &plain, LVIR_BOUNDS));
  grid.SetHeiRatio(1.5f);
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int line = dc.GetTextExtent("國Ag").cy;
  const int expected = static_cast<int>(line * 1.5f + 1);
  CRect row;
  EXPECT_TRUE(SpinUntil([&] { return grid.GetItemRect(0, &row, LVIR_BOUNDS) && row.Height() == expected; }, 2000))
      << row.Height() << " for " << expected;
  grid.SetHeiRatio(0);
  SpinFor(20);
  ASSERT_TRUE(grid.GetItemRect(0, &row, LVIR_BOUNDS));
  EXPECT_EQ(row.Height(), plain.Height()) << "a ratio of 0 leaves the list's own height";
}

TEST_F(GridButtonCtrlTest, TheLinesOfACellsText) {
  struct Case {
    const char* text;
    int lines;
  };
  for (const Case& c : {Case{"", 0}, Case{"TXF", 1}, Case{"TXF\n17200", 2}, Case{"\n\r\nA", 3}})
    EXPECT_EQ(CGridButtonCtrl::GetStringLineCount(c.text), c.lines) << c.text;
}

TEST_F(GridButtonCtrlTest, CellsAreDrawnOnTheBackgroundAndAMarkedCellWithoutItsFrame) {
  grid.m_backColor = RGB(200, 220, 240);
  grid.m_textFormat = DT_CENTER;
  ASSERT_TRUE(grid.Init(1, 100));
  grid.SetHeiRatio(1.5f);
  grid.SetGridInfo(0, "\n\rTXF", 0, 0);
  grid.SetGridInfo(1, "MXF", 0, 1);
  const CRect plain = CellRect(0);
  const CRect marked = CellRect(1);
  CBitmap picture;
  ASSERT_TRUE(RenderWindowToBitmap(&grid, &picture));
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&picture);
  // The plain cell's frame stands 2 pixels inside its cell; the marked one has none.
  EXPECT_NE(dc.GetPixel(plain.left + 2, plain.CenterPoint().y), RGB(200, 220, 240));
  EXPECT_EQ(dc.GetPixel(marked.left + 2, marked.CenterPoint().y), RGB(200, 220, 240));
  // Blue text in the plain cell, black in the marked one, somewhere along the middle line.
  auto coloured = [&](const CRect& cell, COLORREF wanted) {
    for (int x = cell.left + 4; x < cell.right - 4; ++x)
      for (int y = cell.top + 3; y < cell.bottom - 3; ++y)
        if (dc.GetPixel(x, y) == wanted) return true;
    return false;
  };
  EXPECT_TRUE(coloured(plain, RGB(0, 0, 255)));
  EXPECT_TRUE(coloured(marked, RGB(0, 0, 0)));
  EXPECT_FALSE(coloured(marked, RGB(0, 0, 255)));
}

}  // namespace grid_button_test
