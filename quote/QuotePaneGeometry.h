#pragma once
// The quote pane's layout arithmetic, free of the window: the rectangles of its matrix of grids, the upper part
// the grids keep in the warrant analysis layout, and whether the columns' widths overflow a grid.

#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

namespace QuotePaneGeometry {

// The rectangle of every grid of a matrix of rows by columns (each at least 1) in a strip from `top`, width by
// height, by grid index: numbered along the rows when byRow, else down the columns. Neighbours keep a gap of two
// pixels.
std::vector<CRect> GridCells(int rows, int columns, bool byRow, int top, int width, int height);
// The grids' area in the warrant analysis layout: the upper half of the client, or just twelve rows under the
// fixed headers (fixed pixels high) when thirteen rows of rowHeight would fit there.
CRect WarrantGridArea(const CRect& client, int rowHeight, int fixed);
// Whether the columns' widths add up past what one of `columns` grids across `width` offers (the scroll bar's
// width more when there is no bar).
bool ColumnsOverflow(const std::vector<UINT>& widths, int width, int columns, bool scrollBar);

}  // namespace QuotePaneGeometry
