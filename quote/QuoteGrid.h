#pragma once
// One table of a quote pane: the pane lays out a matrix of these grids and hands each a slice of its rows. The
// grid draws column titles from the pane's column set, striped rows, sub-title rows, quote cells, a K-bar column
// and the alert column, marks the sort column, moves the cursor over symbol rows and lets change highlights
// expire with the server clock. It keeps no quote data: it reads the pane (IQuoteGridOwner) while it paints.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/Grid.h"
#include "data/ServerTimeNotify.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/ToolTip.h"
#include "quote/QuoteRow.h"

class CQuoteDataArray;
class CQuoteDataBuf;
class CStockKey;
class CStockList;
class CToolTipCtrl;
class IQuoteGridOwner;

class CQuoteGrid : public CGrid, public IServerTimeNotify {
 public:
  CQuoteGrid() = default;
  ~CQuoteGrid() override;

  // The clock of the change-mark expiry, seconds since 1970 (null: the system clock).
  static void SetClock(std::int64_t (*clock)());

  // A child of the pane's window; the grid registers with the server clock.
  BOOL Create(IQuoteGridOwner* owner, CWnd* pane, const CRect& rect, UINT id);

  // Rebuilds the columns: one per column of the set, then the alert column; one width each (none: no columns).
  void SetupColumns(const std::vector<UINT>& widths);
  // Re-reads the column titles of a field row; changed titles are repainted.
  void RefreshColumnTitles(int fieldRow);
  void SetRows(const std::vector<QuoteRow>& rows, int validRows);
  // The same rows shared with the pane's other grids: a long list is held once, not once a grid.
  void SetRows(std::shared_ptr<const std::vector<QuoteRow>> rows, int validRows);
  void ClearRows();
  BOOL SetRowCount(int count);
  int GetRowCount() const { return m_nRowCount; }
  // A new list unregisters the window's alert marks.
  void SetList(CStockList* list);
  CStockList* GetList() const { return m_pList; }
  // Refused while a column border is dragged.
  BOOL SetTopRow(int row);
  int GetTopRow() const { return m_nTopRow; }
  int GetCursorRow() const { return m_nCursorRow; }
  // The row a line shows (counted from the top row); null past the rows.
  const QuoteRow* GetLineRow(int line) const { return RowAt(line); }
  // Moves the cursor to a row relative to the top row (only while it is shown); a sub-title row passes it on in
  // the direction of travel. FALSE when the row lies outside the visible rows.
  BOOL SetCursorRow(int row);
  // One symbol row up or down inside the page; FALSE when there is none (the pane then scrolls).
  BOOL CursorUp();
  BOOL CursorDown();
  void SetCursorShown(BOOL shown) { m_bCursorShown = shown; }
  BOOL IsCursorShown() const { return m_bCursorShown; }
  void SetFieldRow(int row) { m_nFieldRow = row; }
  void SetSortDir(int dir) { m_nSortDir = dir; }
  void ShowSubTitles(bool shown) { m_bShowSubTitles = shown; }
  void SetAutoSortMark(bool on) { m_bAutoSortMark = on; }
  bool GetAutoSortMark() const { return m_bAutoSortMark; }
  // 2 fixed columns when asked for 2, else 1.
  void SetFixedColumns(int count);
  BOOL HasSymbolRows();
  // Rows this grid shows for its client height.
  int GetShownRowCount() { return GetVisibleRowCount(0); }
  // The y of a row's top; 0 for a row of 0 or less or without a window.
  int GetRowTop(int row);
  // The alert marks' squares are handed back empty to the symbol-alert manager (the rows moved); the symbols stay
  // registered.
  void DropAlertSquares();
  // The window and its symbols are forgotten by the symbol-alert manager.
  void UnregisterAlertMarks();
  // Clears the second change mark of the cells of the visible rows and repaints those rows.
  void ClearChangeMarks();
  void AttachServerTime(BOOL attach);
  // Expires the change marks at least a second old in the visible rows and repaints their cells.
  void OnServerTime() override;

  // The title a header cell shows in a room of `width` pixels: the title, or "..." when it is wider or the room
  // is narrower than "國..." ("K棒" for the K-bar column).
  std::string FitHeaderTitle(CDC& dc, const std::string& title, int field, int width);
  // The field shown in a column for the current field row: the set's field, 1000 for the alert column, -1 beyond.
  int GetColumnField(int column);

  // ---- interaction ----
  // The link cell under the mouse (row relative to the top row, column); FALSE when there is none.
  BOOL GetHoverCell(int* row, int* column) const;
  int GetHotHeaderColumn() const { return m_nHotHeaderCol; }
  // The rectangle of a link cell's text (a name field in a fixed column, field 208 anywhere); empty when the cell
  // is no link.
  CRect GetLinkTextRect(int row, int column);
  // The cell's price handed to the order pane (the main frame's); with checkOnly only whether it would be.
  BOOL CellAction(int entry, int column, BOOL checkOnly);
  // The header column of the last context menu over the header; -1 when it was not over the header.
  BOOL IsMenuOnHeader() const { return m_bMenuOnHeader; }
  int GetMenuHeaderColumn() const { return m_nMenuHeaderCol; }

  // ---- market tags (QuoteGridMarketTags.cpp) ----
  // The code and name fields (1, 2, 155-157, 164).
  static bool IsNameField(int field);
  // A symbol's fields 5 and 12 call for a market tag; the codes are returned either way.
  static BOOL GetMarketCodes(CStockKey* key, char& field5, char& field12);
  // The tag square last drawn for the symbol in that column (empty: the cell was too narrow); FALSE when none.
  BOOL GetMarketTagRect(const std::string& symbol, int column, CRect* rect) const;
  // The tool of a market tag under the point (valid rows + 100 + column), -1 when no tag is there; its caption.
  int GetMarketTagTool(CPoint point, CRect* rect);
  std::string GetMarketTagTip(CPoint point);

  // ---- tool tips (QuoteGridToolTips.cpp) ----
  // Made at the first mouse move over the grid.
  void CreateToolTip();
  CToolTipCtrl* GetToolTip() const { return m_pToolTip.get(); }
  // The tool under a point: a header column (below 100), or 100 + row over a code, name or related-name cell of
  // a symbol row; -1 elsewhere.
  int OnToolHitTest(CPoint point, CRect* rect);
  // A header column's title (with the sort direction for the column clicked last when it is the sort column), or
  // the ten-line summary of a hovered link cell's symbol with a valid quote; empty: no tip.
  std::string GetToolTipText(UINT id, CPoint point);

  // ---- drawing (CGrid) ----
  int CalcColumnRects() override;
  void DrawHeaderCell(int column, const CRect& rect, CDC& dc) override;
  void DrawHeader(const CRect& rect, CDC& dc, const CRect& clip) override;
  void DrawBackground(CDC& dc, const CRect& rect) override;
  int GetFontHeight() override;
  void DrawRow(int row, const CRect& rect, CDC& dc) override;
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override;
  // The text the grid draws in a cell of a shown row (row counted from the top row), fitted to the cell as it
  // is painted; empty for a cell that shows no text. It runs the cell's own drawing into an off-screen bitmap.
  std::string GetCellText(int row, int column);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;

 private:
  bool HasColumnSet() const;
  // The row vector index of a visible row; -1 outside the rows.
  int RowIndex(int row) const;
  const QuoteRow* RowAt(int row) const;
  bool IsListEntry(int entry) const;
  // Draws a cell and returns the text it drew.
  std::string PaintCell(int row, int column, const CRect& rect, CDC& dc);
  void DrawSubTitle(int row, const QuoteRow& data, const CRect& rect, CDC& dc);
  void DrawKBarCell(int entry, const CRect& cell, CDC& dc);
  void DrawGridLines(int column, const CRect& cell, CDC& dc);
  // The symbol-alert manager's mark of a name cell at the right end of the text, which then ends before it.
  void DrawAlertMark(const QuoteRow& row, CRect& text, CDC& dc);
  // The market tag of a name cell at the text's left when the symbol has one; the text then starts after it.
  void DrawMarketTag(const QuoteRow& row, CStockKey* key, int column, CRect& text, CDC& dc);
  void RepaintCell(int row, int column);
  // Calls visit(row, cells) for each shown symbol row that the buffer holds.
  template <typename Visit>
  void ForEachShownCells(CQuoteDataBuf& buffer, Visit visit);
  void RepaintRow(int row);
  void OnMouseLeave();
  // WM_SETCURSOR: TRUE when the cell under the mouse has an action (the cursor then stays as the action set it).
  BOOL OnSetCursorMessage();
  // WM_CONTEXTMENU: a hovered link cell opens the row's menu; else the header column is noted and the pane asked.
  void OnContextMenuMessage(WPARAM from, LPARAM screen);
  // The pane lies in no page view or shows the page's picking cursor: no link or header logic then.
  bool SkipsLinkLogic(HCURSOR* toolCursor);
  // The key a link cell opens: the row's, or for field 208 the related symbol's.
  CStockKey* LinkKey(const QuoteRow& row, int field);
  void SetHoverCell(int row, int column);
  void SetHotHeaderColumn(int column);
  // Moves the cursor one symbol row in a direction; FALSE when none is left inside the page.
  BOOL StepCursor(int direction);

  IQuoteGridOwner* m_owner = nullptr;
  std::unique_ptr<CToolTipCtrl> m_pToolTip;
  int m_nRowCount = 0;
  int m_nTopRow = -1;
  CStockList* m_pList = nullptr;
  std::shared_ptr<const std::vector<QuoteRow>> m_rows;
  int m_nValidRows = 0;
  int m_nCursorRow = -1;
  int m_nPrevCursorRow = -1;
  BOOL m_bCursorShown = FALSE;
  int m_nFieldRow = 0;
  int m_nSortDir = 0;
  int m_nHotHeaderCol = -1;
  int m_nHoverRow = -1;
  int m_nHoverCol = -1;
  int m_nMenuHeaderCol = -1;
  BOOL m_bMenuOnHeader = FALSE;
  bool m_bShowSubTitles = false;
  bool m_bAutoSortMark = false;
  bool m_attached = false;
  std::vector<int> m_alertColumnFields;
  // The symbols registered with the symbol-alert manager and their mark squares (empty: dropped).
  std::vector<std::pair<std::string, CRect>> m_alertMarks;
  // symbol id -> column -> the market tag drawn there.
  std::map<std::string, std::map<int, CRect>> m_tagRects;
};
