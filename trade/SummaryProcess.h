#pragma once
// CSummaryProcess: a summary table of a panel: rows captioned by consecutive strings, each with its values in
// columns on the right, every row in its own colour.

#include <string>
#include <vector>

#include "config/FontRef.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;

class CSummaryProcess {
 public:
  // margin: the pixels left around each text; rows and columns: the table's rows and value columns.
  CSummaryProcess(int margin, int rows, int columns);

  int GetRowCount() const { return m_rows; }
  int GetColumnCount() const { return m_columns; }
  // A value column's texts in row order (a column outside the table is ignored, missing rows stay empty).
  void SetColumn(int column, std::vector<std::string> texts);
  const std::string& GetValue(int row, int column) const;
  // The rows' colours in row order (a missing one the first's, black without any).
  void SetRowColors(std::vector<COLORREF> colors);
  COLORREF GetRowColor(int row) const;

  // A row's caption cell and its value cells: the caption takes the share of the width its widest caption
  // needs, the value columns share the rest equally.
  CRect RowRect(const CRect& rect, int row) const;
  CRect ValueRect(const CRect& rect, int captionWidth, int row, int column) const;
  // The caption cells' width: the widest caption (strings captionId + row) in the text font and the margins.
  int CaptionWidth(CDC& dc, const CFontRef& textFont, UINT captionId) const;

  // Each row's caption (string captionId + row) in the text font on the left and its values right-aligned in the
  // digit font, in the row's colour; lines marks each row's foot with a line in its colour.
  void Draw(CDC& dc, const CRect& rect, const CFontRef& textFont, const CFontRef& digitFont, UINT captionId,
            BOOL lines) const;

 private:
  int m_margin;
  int m_rows;
  int m_columns;
  std::vector<std::vector<std::string>> m_values;
  std::vector<COLORREF> m_colors;
};
