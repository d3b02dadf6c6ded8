#pragma once
// CQTPaintMgr4: the paint manager of the quick-trade side bars' tables: the trade reports' one, with each row as
// high as the largest font among its cells (plus a line when horizontal grid lines show, plus a margin).

#include "ext/ui/KvtRepPaintMgr.h"

class CReportControl;

class CQTPaintMgr4 : public CKvtRepPaintMgr {
 public:
  // The margin a row has over its largest font, and the pixel its grid line takes.
  static constexpr int kRowMargin = 5;
  static constexpr int kGridLine = 1;

  // The row's height: from the fonts of the cells of the visible columns that have one; the standard height
  // when none has.
  int GetRowHeight(const CReportControl& table, int row, int standardHeight) const;
  // A row without a cell font: the text font's line and the margin.
  int StandardRowHeight() const;
  // The sum of the heights of the table's rows.
  int GetRowsHeight(const CReportControl& table) const;
  void SetHorizontalGridLines(bool shown) { m_horizontalGrid = shown; }
  bool HasHorizontalGridLines() const { return m_horizontalGrid; }

 private:
  bool m_horizontalGrid = false;
};
