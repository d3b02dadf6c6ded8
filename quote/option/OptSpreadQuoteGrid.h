#pragma once
// COptSpreadQuoteGrid: the grid of the option chain pane's spread view. One line per two-leg spread of the page
// on show, under a header of two rows: the column titles below and, above them, captions over groups of
// columns, one of which hosts the pane's page selector. Unlike the chain grids it keeps copies of what it shows
// (rows, column items, header groups, the top row), all formatted and coloured by the pane; it lays them out,
// paints them, marks the at-the-money strikes and turns a double click on a spread price into a two-leg order
// for the trade bar.

#include <string>
#include <vector>

#include "quote/option/OptGrid.h"
#include "quote/option/OptSpreadRow.h"

class COrder;
class CStockkeyPoolMgr;

class COptSpreadQuoteGrid : public COptGrid {
 public:
  COptSpreadQuoteGrid();

  void SetRows(const std::vector<SpreadRow>& rows) { m_rows = rows; }
  // Replaces one row's (one cell's) copy; nothing when the grid holds no such row (cell).
  void SetRow(int index, const SpreadRow& row);
  void SetCell(int row, int cell, const SpreadCell& value);
  void SetColumnItems(const std::vector<SpreadHeaderItem>& items) { m_columnItems = items; }
  void SetHeaderGroups(const std::vector<SpreadHeaderItem>& groups) { m_groups = groups; }
  void SetHeaderLevels(int levels) { m_headerLevels = levels > 0 ? levels : 1; }
  void SetTopRow(int top) { m_topRow = top; }
  // The pane's pool of the legs' keys; the pane outlives its grid, so the grid reads the pane's own pool.
  void SetQuotePool(const CStockkeyPoolMgr* pool) { m_pool = pool; }
  // The column's set width; 0 for a column the grid cannot hold.
  int GetColumnWidth(int column) const;

  const std::vector<SpreadRow>& GetRows() const { return m_rows; }
  const std::vector<SpreadHeaderItem>& GetHeaderGroups() const { return m_groups; }
  int GetHeaderLevels() const { return m_headerLevels; }
  int GetTopRow() const { return m_topRow; }

  // The two-leg order of a spread: the legs' symbols, whether each is a call, the spread price's text and the
  // spread quote type (1 and 2 calls, 3 and 4 puts; leg A bought in 1 and 3, sold in 2 and 4).
  static void MakeSpreadOrder(const std::string& first, const std::string& second, BOOL firstIsCall,
                              BOOL secondIsCall, const std::string& price, int type, COrder& order);
  // Hands the spread of a grid line's price cell to the trade bar; FALSE when nothing was sent.
  BOOL SendSpreadToTrade(int row, int column);

  // ---- the base grid's drawing and geometry ----
  int CalcColumnRects() override;
  BOOL GetHeaderRect(CRect* rect) override;
  void DrawHeaderCell(int column, const CRect& rect, CDC& dc) override;
  void DrawRow(int row, const CRect& rect, CDC& dc) override;
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override;
  void DrawHeader(const CRect& rect, CDC& dc, const CRect& clip) override;
  int GetHeaderHeight() override;
  void ResetColumnScroll() override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;

 private:
  void PlaceHeaderGroups();
  void WidenGroupColumns(const SpreadHeaderItem& group, int extra);
  void DrawGroupCaptions(CDC& dc);
  BOOL OnSetCursor();
  const SpreadRow* RowAt(int line) const;
  BOOL IsPriceCell(int line, int column, size_t leastLegs, size_t mostLegs) const;

  const CStockkeyPoolMgr* m_pool = nullptr;
  int m_headerLevels = 1;
  int m_topRow = 0;
  std::vector<SpreadHeaderItem> m_groups;
  std::vector<SpreadHeaderItem> m_columnItems;
  std::vector<SpreadRow> m_rows;
  std::string m_atTheMoney;
  // Each column's width as last laid out: a group's widening holds from one layout to the next.
  std::vector<int> m_drawnWidths;
};
