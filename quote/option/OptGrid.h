#pragma once
// COptGrid: one side of an option chain, the call grid or the put grid of the option chain pane. It keeps no
// quotes: whenever it paints or is clicked it asks its pane (IOptGridOwner) for the rows of its side, the field
// of each column, the top row, the sort mark and the arbitrage values, and reads the quotes from the pane's key
// pool. Beyond the base grid it lays its columns against either edge (the call columns end at the strike strip),
// tracks the header under the pointer, shades every other row, draws the put grid's arbitrage columns and trades
// a double-clicked cell: a price goes to the trade panes, a conversion or reversal cell builds its three orders.

#include <string>
#include <vector>

#include "controls/Grid.h"
#include "quote/option/OptGridOwner.h"

class CStockKey;

class COptGrid : public CGrid {
 public:
  COptGrid() { m_fixedCount = 0; m_firstScroll = 0; }

  void SetOwner(IOptGridOwner* owner) { m_owner = owner; }
  IOptGridOwner* GetOwner() const { return m_owner; }
  UINT GetGridId() const { return m_id; }

  // Clears the columns and both width lists, then, when the three lists have one length, adds a column per title
  // with its width from the first list (width source set) or the fallback list, records the widths and lays the
  // columns out. Lists of different lengths leave the grid without columns.
  void SetColumns(const std::vector<std::string>& titles, const std::vector<UINT>& widths,
                  const std::vector<UINT>& fallback);
  void ClearColumns();
  void SetColumnWidthAndSave(int column, int width, BOOL repaint);
  // The present widths, as many as were requested.
  void GetCurrentWidths(std::vector<UINT>& widths) const;
  void SetWidthSource(int source) { m_widthSource = source; }
  int GetWidthSource() const { return m_widthSource; }
  // 0: the columns are pushed against the right edge when they do not fill the grid.
  void SetLeftAligned(int left) { m_leftAligned = left; }
  int GetLeftAligned() const { return m_leftAligned; }
  void SetSortArrows(BOOL on) { m_sortArrows = on ? 1 : 0; }
  BOOL GetSortArrows() const { return m_sortArrows; }
  void SetTransposed(BOOL on) { m_transposed = on ? 1 : 0; }
  BOOL IsTransposed() const { return m_transposed; }
  int GetHotColumn() const { return m_hotColumn; }
  // No fixed columns, the first scrolled column 0, repainted.
  virtual void ResetColumnScroll();

  // The first shown column (-1 when none) and whether it shows whole; the last shown column at or after the
  // first scrolled one (when none: 0 if the first scrolled column is 0, else -1).
  int GetFirstShownColumn(BOOL* whole) const;
  int GetLastShownColumn(BOOL* whole) const;
  // TRUE when the screen point lies on a header cell: its column and the grid's id.
  BOOL HitTestHeaderScreen(CPoint screen, int* column, UINT* gridId);
  void InvalidateCellArea(int row, int column);
  void InvalidateRowArea(int row);
  BOOL IsDataRow(int row) const;
  // The symbol of the grid's own row at row + top row; empty out of range or for an empty place.
  std::string GetRowSymbol(int row) const;
  // The symbol of the contract a cell shows (its column's when transposed); empty for an empty place.
  std::string GetCellSymbol(int row, int column) const;
  // Hands a cell to the trade side (the price, or the arbitrage trade's orders); with test only asks whether the
  // frame would take it.
  BOOL SendCellToTrade(int row, int column, BOOL test);
  // The column header's text as drawn in a text rectangle of a width: the title, or "..." when the rectangle is
  // narrower than "國...".
  std::string HeaderText(int column, CDC& dc, int width) const;

  // ---- the base grid's drawing and geometry ----
  int CalcColumnRects() override;
  void DrawHeaderCell(int column, const CRect& rect, CDC& dc) override;
  void DrawBackground(CDC& dc, const CRect& rect) override;
  int GetFontHeight() override;
  void DrawRow(int row, const CRect& rect, CDC& dc) override;
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;

  // Data row and field position of a cell (swapped when transposed).
  int DataRowOf(int row, int column) const;
  int FieldPositionOf(int row, int column) const;
  void DrawArbitrageCell(int dataRow, UINT field, int column, const CRect& rect, const CRect& text,
                         const OptionContract& record, CDC& dc);
  void DrawCellLines(int column, const CRect& rect, CDC& dc);
  // Every other row's shading and, with row lines on, the row's lines.
  void DrawRowFrame(int row, const CRect& rect, CDC& dc);
  // The system settings' grid-line type and changed-value style.
  static int GridLineType();
  static int ChangedStyle();
  CRect CellTextRect(int row, int column, const CRect& rect) const;
  void SetHotColumn(int column);
  BOOL IsShownWhole(int column) const;

  IOptGridOwner* m_owner = nullptr;
  int m_widthSource = 1;
  int m_hotColumn = -1;
  std::vector<UINT> m_requestedWidths;
  std::vector<UINT> m_currentWidths;
  int m_leftAligned = 1;
  BOOL m_sortArrows = 1;
  BOOL m_transposed = 0;
  BOOL m_trackingLeave = FALSE;
};
