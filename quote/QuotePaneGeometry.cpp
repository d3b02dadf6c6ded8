/*
 * Splits strips and areas by integer arithmetic on the arguments alone; no state is kept between
 * calls, so the functions can run in any order.
 */
#include "quote/QuotePaneGeometry.h"

#include <algorithm>

#include "platform/ui/Messages.h"
#include "quote/QuoteConstants.h"

namespace {

constexpr int kGridGap = 2;
// The warrant analysis layout keeps twelve rows for the grids once thirteen would fit in the upper half.
constexpr int kWarrantRows = 12;
constexpr int kWarrantRowsFit = 13;

}  // namespace

namespace QuotePaneGeometry {

std::vector<CRect> GridCells(int rows, int columns, bool byRow, int top, int width, int height) {
  rows = std::max(1, rows);
  columns = std::max(1, columns);
  const int cellWidth = width / columns;
  const int cellHeight = height / rows;
  std::vector<CRect> cells(static_cast<size_t>(rows) * static_cast<size_t>(columns));
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < columns; ++c) {
      // For 2 rows by 3 columns, the cell at r 1, c 0 gets index 3 by row and index 1 down the
      // columns.
      const int index = byRow ? r * columns + c : c * rows + r;
      const int left = c * cellWidth;
      const int y = top + r * cellHeight;
      // The clamp turns a cell narrower or lower than the gap into an empty rectangle, not an
      // inverted one.
      cells[static_cast<size_t>(index)] =
          CRect(left, y, left + std::max(0, cellWidth - kGridGap), y + std::max(0, cellHeight - kGridGap));
    }
  }
  return cells;
}

CRect WarrantGridArea(const CRect& client, int rowHeight, int fixed) {
  CRect area = client;
  area.bottom = client.top + client.Height() / 2;
  // With client height 600, fixed 20 and rowHeight 20, the half holds (300 - 20) / 20 = 14 rows,
  // so the bottom moves up to 262.
  if (rowHeight > 0 && (area.Height() - fixed) / rowHeight >= kWarrantRowsFit)
    area.bottom = client.top + fixed + kWarrantRows * rowHeight + kGridGap;
  return area;
}

bool ColumnsOverflow(const std::vector<UINT>& widths, int width, int columns, bool scrollBar) {
  int room = width / std::max(1, columns) - kQuoteColumnRoomAllowance;
  if (!scrollBar) room += kQuoteScrollBarWidth;
  int sum = 0;
  for (UINT w : widths) {
    sum += static_cast<int>(w);
    if (sum > room) return true;
  }
  return false;
}

}  // namespace QuotePaneGeometry
