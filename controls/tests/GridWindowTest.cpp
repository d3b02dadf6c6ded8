#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorRules.h"
#include "controls/Grid.h"
#include "controls/tests/WindowPicture.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Wait.h"

namespace {

constexpr COLORREF kBlack = RGB(0, 0, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// A grid on a black background with a 12-pixel font that keeps the area of each paint, and can paint itself
// into a memory DC so its pixels can be read.
class PaintedGrid : public CGrid {
 public:
  int GetFontHeight() override { return 12; }
  void DrawBackground(CDC& dc, const CRect& rect) override { dc.FillSolidRect(rect, background); }
  void PaintInto(CDC& dc) { OnPaint(dc); }
  std::vector<CRect> boxes;
  COLORREF background = kBlack;

 protected:
  void OnPaint(CDC& dc) override {
    CRect box;
    dc.GetClipBox(&box);
    boxes.push_back(box);
    CGrid::OnPaint(dc);
  }
};

class GridWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetColorFrameSource(nullptr);
    ASSERT_TRUE(parent.CreateEx(0, "GridWinParent", "Grid window", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                CRect(0, 0, 400, 260), nullptr, 0));
    ASSERT_TRUE(grid.Create(&parent, CRect(0, 0, 300, 197), 5));
    for (int i = 0; i < 8; ++i) grid.AddColumn("C" + std::to_string(i), 60);
    grid.UpdateLayout();
    grid.UpdateWindow();
    Pump(30);
  }
  void TearDown() override {
    ReleaseCapture();
    grid.DestroyWindow();
    parent.DestroyWindow();
  }
  void Send(UINT message, int x, int y, WPARAM flags = MK_LBUTTON) {
    grid.SendMessage(message, flags, MAKELPARAM(x, y));
  }
  // Lets the window layer deliver the paints asked for.
  static void Pump(int ms) { PumpMessagesUntil([] { return false; }, static_cast<DWORD>(ms)); }
  // The bounds of everything painted since the last call.
  CRect PaintedSince() {
    CRect all;
    for (const CRect& b : grid.boxes) {
      if (all.IsRectEmpty()) all = b;
      else all.UnionRect(all, b);
    }
    grid.boxes.clear();
    return all;
  }

  CWnd parent;
  PaintedGrid grid;
};

TEST_F(GridWindowTest, BorderDragCapturesTheMouseAndShowsTheSizingCursor) {
  const HCURSOR sizing = LoadCursor(nullptr, IDC_SIZEWE);
  const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
  // Hovering: the sizing cursor over a column border (x 120 is the border after column 1), else the arrow.
  struct Hover {
    const char* name;
    int x, y;
    HCURSOR cursor;
  };
  const std::vector<Hover> hovers = {
      {"border", 120, 5, sizing}, {"header cell", 90, 5, arrow}, {"row cell", 120, 40, arrow},
      {"border 3", 241, 6, sizing},
  };
  for (const Hover& h : hovers) {
    SCOPED_TRACE(h.name);
    Send(WM_MOUSEMOVE, h.x, h.y, 0);
    EXPECT_EQ(GetCursor(), h.cursor);
  }
  // Button down on a border: the grid takes the mouse and shows the sizing cursor on itself.
  Send(WM_LBUTTONDOWN, 120, 5);
  EXPECT_EQ(CWnd::GetCapture(), &grid);
  EXPECT_EQ(GetWindowCursor(grid.GetSafeHwnd()), sizing);
  // While dragging the cursor stays, also away from any border.
  Send(WM_MOUSEMOVE, 100, 40);
  EXPECT_EQ(GetCursor(), sizing);
  Send(WM_LBUTTONUP, 100, 40, 0);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  // A header press holds the mouse until the button comes up.
  Send(WM_LBUTTONDOWN, 90, 8);
  EXPECT_EQ(CWnd::GetCapture(), &grid);
  Send(WM_LBUTTONUP, 90, 8, 0);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  // Cancelling a drag lets the mouse go too; a click on a row never takes it.
  Send(WM_LBUTTONDOWN, 180, 5);
  EXPECT_EQ(CWnd::GetCapture(), &grid);
  grid.SendMessage(WM_CANCELMODE);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  Send(WM_LBUTTONDOWN, 70, 40);
  EXPECT_EQ(CWnd::GetCapture(), nullptr);
  Send(WM_LBUTTONUP, 70, 40, 0);
}

TEST_F(GridWindowTest, DragLineIsAnXorLineOverTheWholeHeightAndGoesAwayAfterTheDrop) {
  CDC dc;
  CBitmap bitmap;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 300, 197));
  dc.SelectObject(&bitmap);
  const auto column = [&](int x) {
    int white = 0;
    for (int y = 0; y < 197; ++y) white += dc.GetPixel(x, y) == kWhite ? 1 : 0;
    return white;
  };
  Send(WM_LBUTTONDOWN, 120, 5);
  const std::vector<int> positions = {150, 95, 200, 70};  // 70: the column's left edge + the minimum width
  const std::vector<int> asked = {150, 95, 200, 20};
  for (size_t i = 0; i < positions.size(); ++i) {
    SCOPED_TRACE(positions[i]);
    Send(WM_MOUSEMOVE, asked[i], 30);
    ASSERT_EQ(grid.GetDragLinePosition(), positions[i]);
    grid.PaintInto(dc);
    EXPECT_EQ(column(positions[i]), 197);
    EXPECT_EQ(column(positions[i] + 1), 0);
    if (i > 0) {
      EXPECT_EQ(column(positions[i - 1]), 0);  // the old line is gone
    }
  }
  // The line is XOR: over a white background it shows black.
  grid.background = kWhite;
  grid.PaintInto(dc);
  EXPECT_EQ(column(70), 0);
  EXPECT_EQ(column(71), 197);
  EXPECT_EQ(dc.GetPixel(70, 100), kBlack);
  grid.background = kBlack;
  Send(WM_LBUTTONUP, 70, 30, 0);
  EXPECT_EQ(grid.GetDragLinePosition(), -1);
  grid.PaintInto(dc);
  EXPECT_EQ(column(70), 0);
}

TEST_F(GridWindowTest, InvalidationRepaintsOnlyWhatChanged) {
  PaintedSince();
  CRect cell;
  ASSERT_TRUE(grid.GetCellRect(2, 3, &cell));
  CRect row;
  ASSERT_TRUE(grid.GetRowRect(4, &row));
  CRect client;
  grid.GetClientRect(&client);
  CRect header;
  grid.GetHeaderRect(&header);
  struct Case {
    const char* name;
    std::function<void()> act;
    CRect expected;
  };
  const std::vector<Case> cases = {
      {"cell", [&] { grid.InvalidateCell(2, 3); }, CRect(cell.left, cell.top, cell.right, cell.bottom)},
      {"whole row", [&] { grid.InvalidateRow(4, TRUE); }, CRect(client.left, row.top, client.right, row.bottom)},
      {"header", [&] { grid.InvalidateHeader(FALSE); }, header},
      {"column", [&] { grid.InvalidateColumn(1); }, CRect(60, client.top, 120, client.bottom)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.act();
    Pump(40);
    EXPECT_EQ(PaintedSince(), c.expected);
  }
  // Moving the drag line repaints the strips under the old and the new line only.
  Send(WM_LBUTTONDOWN, 120, 5);
  Send(WM_MOUSEMOVE, 150, 30);
  Pump(40);
  EXPECT_EQ(PaintedSince(), CRect(150, client.top, 151, client.bottom));
  Send(WM_MOUSEMOVE, 160, 30);
  Pump(40);
  EXPECT_EQ(PaintedSince(), CRect(150, client.top, 161, client.bottom));
  Send(WM_LBUTTONUP, 160, 30, 0);
  // Out-of-range rows and cells ask for nothing.
  Pump(40);
  PaintedSince();
  grid.InvalidateCell(99, 1);
  grid.InvalidateRow(-1, TRUE);
  grid.InvalidateColumn(8);
  Pump(40);
  EXPECT_TRUE(PaintedSince().IsRectEmpty());
}

// A grid whose rows each show one colour, drawn through the back buffer every grid shares.
class ColouredRowsGrid : public CGrid {
 public:
  int GetFontHeight() override { return 12; }
  void DrawBackground(CDC& dc, const CRect& rect) override { dc.FillSolidRect(rect, colour); }
  void DrawRow(int, const CRect& rect, CDC& dc) override { dc.FillSolidRect(rect, colour); }
  COLORREF colour = kBlack;
};

// A repaint of some rows paints those rows from the shared buffer at their place and leaves every other pixel of
// the window as it was, also when another grid filled the buffer with its own picture in between.
TEST(GridPartialRepaintTest, InvalidatedRowsArePaintedAndTheRestOfTheWindowStays) {
  constexpr COLORREF kBefore = RGB(20, 40, 200);
  constexpr COLORREF kAfter = RGB(230, 180, 10);
  constexpr COLORREF kOther = RGB(200, 0, 0);
  SetColorFrameSource(nullptr);
  CWnd parent;
  ASSERT_TRUE(parent.CreateEx(0, "GridPartialParent", "Grid repaint", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                              CRect(0, 0, 720, 300), nullptr, 0));
  ColouredRowsGrid grid;
  ColouredRowsGrid other;
  ASSERT_TRUE(grid.Create(&parent, CRect(0, 0, 300, 197), 5));
  // Larger than the first, so the buffer holds its picture wherever the first one's lies.
  ASSERT_TRUE(other.Create(&parent, CRect(310, 0, 710, 260), 6));
  other.colour = kOther;
  for (ColouredRowsGrid* g : {&grid, &other}) {
    for (int i = 0; i < 4; ++i) g->AddColumn("C" + std::to_string(i), 70);
    g->ShowHeader(FALSE);
    g->UpdateLayout();
  }
  ASSERT_TRUE(PumpMessagesUntil([&] { return WindowPicture(&grid, WindowPicture::Source::Shown).ok; }, 5000));
  CRect client;
  grid.GetClientRect(&client);
  const int rows = grid.GetVisibleRowCount(0);
  ASSERT_GE(rows, 6);
  const auto rowRect = [&](int row) {
    CRect rect;
    grid.GetRowRect(row, &rect);
    return CRect(client.left, rect.top, client.right, std::min(rect.bottom, client.bottom));
  };
  struct Case {
    const char* name;
    int first;
    int last;
  };
  const std::vector<Case> cases = {
      {"the first row", 0, 0}, {"a middle row", 2, 2}, {"three rows", 1, 3}, {"the last row", rows - 1, rows - 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    grid.colour = kBefore;
    grid.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    const WindowPicture before(&grid, WindowPicture::Source::Shown);
    ASSERT_TRUE(before.ok);
    ASSERT_EQ(before.Count(client, kBefore), client.Width() * client.Height());
    other.RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    grid.colour = kAfter;
    for (int row = c.first; row <= c.last; ++row) grid.InvalidateRow(row, TRUE);
    grid.RedrawWindow(nullptr, RDW_UPDATENOW);
    const WindowPicture after(&grid, WindowPicture::Source::Shown);
    ASSERT_TRUE(after.ok);
    const CRect painted(client.left, rowRect(c.first).top, client.right, rowRect(c.last).bottom);
    EXPECT_EQ(after.Count(painted, kAfter), painted.Width() * painted.Height());
    const int untouched = client.Width() * client.Height() - painted.Width() * painted.Height();
    EXPECT_EQ(after.Count(client, kBefore), untouched);
    EXPECT_EQ(after.Count(client, kOther), 0);
  }
  grid.DestroyWindow();
  other.DestroyWindow();
  parent.DestroyWindow();
}

}  // namespace
