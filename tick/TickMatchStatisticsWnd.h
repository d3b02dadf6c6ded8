#pragma once
// CTickMatchStatisticsWnd: the deal statistics of every market of an index at once (kind 42): one row per market
// and for the two parts of the fourth, with its quoted volume of the day, its traded volume and its trade count.
// Other symbol types show a caption. It reads the markets as the bid/ask detail table does, whole (no
// limit-order choice) and without a market of its own.

#include <string>

#include "tick/TickBATableWnd.h"

class CDC;

class CTickMatchStatisticsWnd : public CTickBATableWnd {
  DECLARE_DYNCREATE(CTickMatchStatisticsWnd, CTickBATableWnd)
  CTickMatchStatisticsWnd();

  // The table for every symbol type (a printout of a stock too).
  void DrawBackground(CDC* dc, int scale) override;
  // Every symbol may have it: other types show the caption.
  BOOL IsAvailable() override { return TRUE; }

  // The text of a cell (columns 1 to 3, rows 1 to 6; "--" elsewhere): column 1 the market's quote field, 2 its
  // traded volume (97) and 3 its trade count (98).
  std::string GetStatisticText(int column, int row) const;
  // The natural widths: five CJK characters for the names, the titles widened to rows 1 to 4 of their column.
  void MeasureStatisticColumns(CDC* dc);
  // What the last paint drew: the table's rows (0 when it drew the caption or nothing).
  int GetRowsDrawn() const { return m_rowsDrawn; }

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDraw(CDC* dc) override;

 private:
  void DrawContent(CDC* dc, const CRect& area);
  void DrawStatisticsTable(CDC* dc, const CRect& area);
  void DrawNotIndexCaption(CDC* dc, const CRect& area);

  int m_rowsDrawn = 0;
};
