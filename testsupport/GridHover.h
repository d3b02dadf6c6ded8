#pragma once
// The mouse moved along a grid cell from its left edge until the grid reports the row hot (a symbol's name under
// the mouse): the point it rests at, for a test to press or right-click there as a person would.

#include "platform/ui/Messages.h"
#include "platform/ui/Rect.h"

// (-1, -1) when the cell does not exist or no point of it makes the row hot.
template <class Grid>
CPoint MoveOntoHotCell(Grid* grid, int row, int column) {
  CRect cell;
  if (grid == nullptr || !grid->GetCellRect(row, column, &cell)) return CPoint(-1, -1);
  for (int x = cell.left; x < cell.right; ++x) {
    grid->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, cell.CenterPoint().y));
    if (grid->GetHoverRow() == row) return CPoint(x, cell.CenterPoint().y);
  }
  return CPoint(-1, -1);
}
