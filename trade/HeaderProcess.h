#pragma once
// CHeaderProcess: the heading band of a summary panel: a caption on the left and a row (or rows) of cells, each a
// text in its own colour, sharing the rest of the band equally.

#include <string>
#include <vector>

#include "config/FontRef.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;

class CHeaderProcess {
 public:
  struct Cell {
    std::string text;
    COLORREF color = 0;
  };

  // margin: the pixels left around each text; cells: how many cells the band holds; rows: over how many rows they
  // go (at least 1), cells filling a row left to right before the next.
  CHeaderProcess(int margin, int cells, int rows);

  int GetCellCount() const { return m_cells; }
  // The texts in cell order; those beyond the band's cells are left out, missing ones stay empty.
  void SetCells(std::vector<Cell> cells);
  const std::vector<Cell>& GetCells() const { return m_texts; }

  // Where the caption and each cell stand in a rectangle for a caption this wide (in pixels, margins included).
  CRect CaptionRect(const CRect& rect, int captionWidth) const;
  CRect CellRect(const CRect& rect, int captionWidth, int cell) const;

  // The caption (string captionId) in the text font, each cell in the digit font in its colour; emphasis frames
  // the band in the first cell's colour. Nothing without fonts or with an empty rectangle.
  void Draw(CDC& dc, const CRect& rect, const CFontRef& textFont, const CFontRef& digitFont, UINT captionId,
            BOOL emphasis) const;

 private:
  int m_margin;
  int m_cells;
  int m_rows;
  std::vector<Cell> m_texts;
};
