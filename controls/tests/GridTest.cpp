/*
 * Checks a grid control through a real window: where rows and columns land, how it scrolls, what a
 * point hits, and which notifications mouse input sends. The fixture puts a 300 by 197 pixel grid
 * with eight 60-pixel columns in a parent that records notifications. Mouse messages are sent
 * synchronously, so the recorded notes can be read straight after each one. The frame source is
 * not tied to one grid, so it is reset around each test.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorRules.h"
#include "controls/Grid.h"
#include "platform/ui/Messages.h"

namespace {

// A parent window that keeps every notification its grid sends.
class RecordingParent : public CWnd {
 public:
  struct Note {
    WPARAM kind;
    UINT_PTR id;
    UINT code;
  };
  std::vector<Note> notes;

 protected:
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    // The fields are copied because the header belongs to the sender and need not outlast the
    // call. The grid reuses them: idFrom may hold a new width, and code a row or column.
    notes.push_back({wParam, header->idFrom, header->code});
    *result = 0;
    return TRUE;
  }
};

// A grid with a 12-pixel font.
class TwelveGrid : public CGrid {
 public:
  // Pins the pixel sizes the tests rely on, whatever fonts are installed: the header comes to 12 +
  // 6 = 18 and a row to 12 + 3 = 15.
  int GetFontHeight() override { return 12; }
};

constexpr UINT kGridId = 77;

class GridTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetColorFrameSource(nullptr);
    ASSERT_TRUE(parent.CreateEx(0, "GridParent", "Grid", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 400, 260),
                                nullptr, 0));
    ASSERT_TRUE(grid.Create(&parent, CRect(0, 0, 300, 197), kGridId));
    for (int i = 0; i < 8; ++i) grid.AddColumn("C" + std::to_string(i), 60);
    grid.UpdateLayout();
  }
  void TearDown() override {
    // Runs even when a fatal check ends the test early, so a frame source set there does not reach
    // the next test.
    SetColorFrameSource(nullptr);
    grid.DestroyWindow();
    parent.DestroyWindow();
  }
  void Click(UINT message, int x, int y, WPARAM flags = MK_LBUTTON) {
    grid.SendMessage(message, flags, MAKELPARAM(x, y));
  }

  RecordingParent parent;
  TwelveGrid grid;
};

TEST_F(GridTest, GeometryFollowsTheFontHeight) {
  EXPECT_EQ(grid.GetHeaderHeight(), 18);
  EXPECT_EQ(grid.GetRowHeight(), 15);
  // (197 - 18) / 15 gives 11 full rows; the 14 pixels left over are one short of a twelfth.
  EXPECT_EQ(grid.GetVisibleRowCount(0), 11);
  EXPECT_EQ(grid.GetVisibleRowCount(197), 11);
  SetColorFrameSource([](CWnd*) { return OwnerFrameState::kBareFullScreen; });
  EXPECT_EQ(grid.GetVisibleRowCount(0), 12);
  SetColorFrameSource([](CWnd*) { return OwnerFrameState::kNone; });
  EXPECT_EQ(grid.GetVisibleRowCount(0), 0);
  SetColorFrameSource(nullptr);
  CRect row;
  ASSERT_TRUE(grid.GetRowRect(0, &row));
  EXPECT_EQ(row, CRect(0, 18, 300, 33));
  // Rows count from 0, so 11 is the first row past the visible eleven; the failed call also
  // empties the rectangle.
  EXPECT_FALSE(grid.GetRowRect(11, &row));
  EXPECT_TRUE(row.IsRectEmpty());
  grid.ShowHeader(FALSE);
  ASSERT_TRUE(grid.GetRowRect(0, &row));
  EXPECT_EQ(row.top, 0);
  grid.ShowHeader(TRUE);
  grid.SetFixedRowHeight(20);
  // The 3 extra pixels are added to a fixed height too: 20 + 3.
  EXPECT_EQ(grid.GetRowHeight(), 23);
}

TEST_F(GridTest, ColumnsAreLimitedAndWidthsKeepTheirMinimum) {
  TwelveGrid many;
  // AddColumn returns the new column count, or -1 once the limit is reached, and works before a
  // window exists.
  for (int i = 0; i < kGridMaxColumns; ++i) ASSERT_EQ(many.AddColumn("x", 20), i + 1);
  EXPECT_EQ(many.AddColumn("x", 20), -1);
  EXPECT_EQ(many.GetColumnCount(), kGridMaxColumns);
  EXPECT_FALSE(many.SetColumnWidth(kGridMaxColumns, 30, FALSE));
  // A width of 5 is accepted but raised to the minimum of 10, so TRUE does not mean the width was
  // stored as given.
  EXPECT_TRUE(grid.SetColumnWidth(3, 5, FALSE));
  std::vector<UINT> widths;
  grid.GetColumnWidths(widths);
  ASSERT_EQ(widths.size(), 8u);
  EXPECT_EQ(widths[3], 10u);
  CGridColumn info;
  EXPECT_FALSE(grid.GetColumnInfo(8, &info));
  ASSERT_TRUE(grid.GetColumnInfo(1, &info));
  EXPECT_EQ(info.title, "C1");
  EXPECT_EQ(info.rect, CRect(60, 0, 120, 18));
  EXPECT_TRUE(grid.RemoveAllColumns());
  EXPECT_FALSE(grid.IsLayoutValid());
  EXPECT_EQ(grid.GetColumnCount(), 0);
  EXPECT_FALSE(grid.SetFixedColumnCount(-1));
}

TEST_F(GridTest, LayoutModesPlaceTheScrollingColumns) {
  // Left-aligned: 300 pixels hold columns 0 to 4; column 4 is cut at the client's edge + 1.
  CRect r;
  grid.GetColumnRect(4, &r);
  EXPECT_EQ(r, CRect(240, 0, 300, 18));
  grid.GetColumnRect(5, &r);
  EXPECT_EQ(r, CRect(300, 0, 301, 18));
  CGridColumn info;
  grid.GetColumnInfo(6, &info);
  EXPECT_FALSE(info.partlyVisible);
  // Right-aligned from the last visible column.
  grid.SetLayoutMode(2);
  // With column 7 ending at 300, columns 7, 6 and 5 fill the space from 300 down to 120, where the
  // two fixed columns end.
  grid.SetLastVisibleColumn(7);
  grid.UpdateLayout();
  grid.GetColumnRect(7, &r);
  EXPECT_EQ(r, CRect(240, 0, 300, 18));
  grid.GetColumnRect(5, &r);
  EXPECT_EQ(r, CRect(120, 0, 180, 18));
  // Column 4 would start left of the fixed columns' edge (120): it is cut to nothing there; column 3 is out.
  grid.GetColumnRect(4, &r);
  EXPECT_EQ(r, CRect(120, 0, 120, 18));
  grid.GetColumnInfo(3, &info);
  EXPECT_FALSE(info.partlyVisible);
  // A resize turns mode 2 into mode 3.
  grid.MoveWindow(0, 0, 280, 197);
  EXPECT_EQ(grid.GetLayoutMode(), 3);
}

TEST_F(GridTest, ScrollingMovesByWholeColumns) {
  EXPECT_EQ(grid.GetFirstScrollColumn(), 2);
  // 180 pixels right of the fixed columns hold three columns: scrolling right shows columns 3 to 5.
  ASSERT_TRUE(grid.ScrollColumns(ID_GRID_SCROLL_RIGHT));
  EXPECT_EQ(grid.GetFirstScrollColumn(), 3);
  EXPECT_EQ(grid.GetLastVisibleColumn(), 5);
  const int first = grid.GetFirstScrollColumn();
  ASSERT_TRUE(grid.ScrollColumns(ID_GRID_SCROLL_LEFT));
  EXPECT_EQ(grid.GetFirstScrollColumn(), first - 1);
  grid.SetFirstScrollColumn(2);
  ASSERT_TRUE(grid.ScrollColumns(ID_GRID_SCROLL_LEFT));  // at the first scrollable column: stays
  EXPECT_EQ(grid.GetFirstScrollColumn(), 2);
  // Every column fits a wide window: scrolling right changes nothing.
  grid.MoveWindow(0, 0, 600, 197);
  grid.UpdateLayout();
  grid.ScrollColumns(ID_GRID_SCROLL_RIGHT);
  EXPECT_EQ(grid.GetFirstScrollColumn(), 2);
  grid.SetFirstScrollColumn(1);
  // A first column of 1 lies among the two fixed columns, so the call is refused, while at column
  // 2 it returned TRUE without moving.
  EXPECT_FALSE(grid.ScrollColumns(ID_GRID_SCROLL_LEFT));
}

TEST_F(GridTest, HitTestsFindRowsColumnsAndBorders) {
  int row = 0, column = 0;
  CRect cell;
  ASSERT_TRUE(grid.HitTest(70, 40, &row, &column, &cell));
  EXPECT_EQ(row, 1);
  EXPECT_EQ(column, 1);
  EXPECT_EQ(cell, CRect(60, 33, 120, 48));
  EXPECT_FALSE(grid.HitTest(70, 190, &row, &column, &cell));  // below the eleventh row
  EXPECT_EQ(row, -1);
  EXPECT_EQ(column, -1);
  EXPECT_TRUE(cell.IsRectEmpty());
  EXPECT_TRUE(grid.HitTestHeader(5, 5));
  EXPECT_FALSE(grid.HitTestHeader(5, 18));
  // Column 1 ends at 120. Points one pixel to either side still hit the border, two to the right
  // do not, and at y 25, below the 18-pixel header, the border is not found.
  EXPECT_TRUE(grid.HitTestColumnBorder(119, 5, &column));
  EXPECT_EQ(column, 1);
  EXPECT_TRUE(grid.HitTestColumnBorder(121, 5, &column));
  EXPECT_FALSE(grid.HitTestColumnBorder(122, 5, &column));
  EXPECT_FALSE(grid.HitTestColumnBorder(119, 25, &column));
}

TEST_F(GridTest, MouseNotifiesTheParent) {
  struct Step {
    const char* name;
    int x, y;
    UINT kind;
    UINT_PTR id;
    UINT code;
  };
  const std::vector<Step> clicks = {
      {"cell", 70, 40, GRID_NOTIFY_ROW_CLICK, kGridId, 1},
      {"below the rows", 70, 190, GRID_NOTIFY_ROW_CLICK, 0, static_cast<UINT>(-1)},
  };
  for (const Step& s : clicks) {
    SCOPED_TRACE(s.name);
    parent.notes.clear();
    Click(WM_LBUTTONDOWN, s.x, s.y);
    ASSERT_EQ(parent.notes.size(), 1u);
    EXPECT_EQ(parent.notes[0].kind, s.kind);
    EXPECT_EQ(parent.notes[0].id, s.id);
    EXPECT_EQ(parent.notes[0].code, s.code);
    Click(WM_LBUTTONUP, s.x, s.y, 0);
  }
  // A header press reports its column when the button comes up inside the same cell.
  parent.notes.clear();
  Click(WM_LBUTTONDOWN, 90, 8);
  EXPECT_TRUE(grid.IsHeaderPressed());
  Click(WM_LBUTTONUP, 95, 9, 0);
  ASSERT_EQ(parent.notes.size(), 1u);
  EXPECT_EQ(parent.notes[0].kind, GRID_NOTIFY_HEADER_CLICK);
  EXPECT_EQ(parent.notes[0].code, 1u);
  EXPECT_EQ(grid.GetPressedColumn(), 1);
  grid.ResetHeaderPress();
  EXPECT_EQ(grid.GetPressedColumn(), -1);
  // A border drag: begin, line, end with the new width; far left reports the minimum.
  parent.notes.clear();
  Click(WM_LBUTTONDOWN, 120, 5);
  EXPECT_TRUE(grid.IsResizingColumn());
  Click(WM_MOUSEMOVE, 62, 5);
  // Column 1 starts at 60, so the line stops at 60 + 10 = 70 although the mouse is at 62.
  EXPECT_EQ(grid.GetDragLinePosition(), 70);
  Click(WM_LBUTTONUP, 62, 5, 0);
  ASSERT_EQ(parent.notes.size(), 3u);
  EXPECT_EQ(parent.notes[0].kind, GRID_NOTIFY_RESIZE_STATE);
  EXPECT_EQ(parent.notes[0].code, 1u);
  // The drag's end is reported before the width, and the width note carries 70 - 60 = 10 in its id
  // and the column in its code.
  EXPECT_EQ(parent.notes[1].kind, GRID_NOTIFY_RESIZE_STATE);
  EXPECT_EQ(parent.notes[1].code, 0u);
  EXPECT_EQ(parent.notes[2].kind, GRID_NOTIFY_COLUMN_WIDTH);
  EXPECT_EQ(parent.notes[2].id, 10u);
  EXPECT_EQ(parent.notes[2].code, 1u);
  EXPECT_FALSE(grid.IsResizingColumn());
  // The grid leaves the width to its parent.
  CGridColumn info;
  grid.GetColumnInfo(1, &info);
  EXPECT_EQ(info.width, 60);
  parent.notes.clear();
  Click(WM_LBUTTONDBLCLK, 180, 5);
  ASSERT_EQ(parent.notes.size(), 1u);
  EXPECT_EQ(parent.notes[0].kind, GRID_NOTIFY_BORDER_DBLCLK);
  EXPECT_EQ(parent.notes[0].code, 2u);
  // A cancelled drag keeps the width at the drag line.
  Click(WM_LBUTTONDOWN, 180, 5);
  Click(WM_MOUSEMOVE, 200, 5);
  grid.SendMessage(WM_CANCELMODE);
  grid.GetColumnInfo(2, &info);
  // Column 2 starts at 120, so the line at 200 makes it 80 wide. Here the grid sets the width
  // itself, unlike after a drop.
  EXPECT_EQ(info.width, 80);
}

}  // namespace
