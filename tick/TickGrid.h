#pragma once
// CTickGrid: the multi-symbol grid single-symbol windows embed to list related instruments (derived instruments,
// comparisons, related futures, sector indices). Each row is one symbol of a quote data buffer, each column one
// quote field. It keeps a sorted copy of the rows' values (the row cache) whose order is the display order, sorts
// by a clicked column through larger-first, smaller-first and unsorted, takes another grid's order by symbol
// ids, draws its cells with the shared quote-cell drawing and alert marks beside the names, follows the mouse
// over the symbols and lets changed marks expire on a 200 ms timer.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "controls/QuoteDraw.h"
#include "tick/TickConstants.h"

class CDC;
class CQuoteDataBuf;
class CStockKey;
class CStockkeyPoolMgr;
class CTickModeData;
class CTickPaneWnd;
class CToolTipCtrl;

class CTickGrid : public CQuoteDraw {
 public:
  CTickGrid() = default;
  ~CTickGrid() override;

  // The clock the changed marks expire by, seconds since 1970 (null: the system clock).
  static void SetClock(std::int64_t (*clock)());
  // Forgets the column sorted last by any grid (a new process starts without one).
  static void ResetLastSortedColumn();

  // ---- Set-up ------------------------------------------------------------------------------------------------
  // 0, or -1 when the window cannot be made. Columns are fixed and not resizable; timer 1 starts at 200 ms.
  int Create(CWnd* parent, const CRect& rect, UINT id, int columnCount);
  int AddColumn(const std::string& title, int width) { return CGrid::AddColumn(title, width, TRUE); }
  // Stores the width without repainting; a width of 0 hides the column.
  void SetColumnWidth(int column, int width);
  void SetColumnField(int column, int field);
  int GetColumnField(int column) const;
  void SetSymbolList(CQuoteDataBuf* buffer, int sortKey, BOOL resort);
  void SetRowKeys(const std::vector<std::string>& keys) { m_rowKeys = keys; }
  void SetStockPool(CStockkeyPoolMgr* pool) { m_pool = pool; }
  BOOL SetRowCount(int count);
  int GetRowCount() const { return m_rowCount; }
  void EnableRefreshTimer(BOOL on);
  void SetRealTimeSort(BOOL on) { m_realTimeSort = on; }
  void ShowSelectionMark(BOOL shown) { m_selMarkShown = shown; }
  // Imposes a display order given as symbol ids joined by "," (another grid's GetSortedSymbols). Only an order
  // that names every row once is applied (TRUE); any other is kept as text and changes nothing.
  BOOL SetSortedSymbols(const std::string& text);
  const std::string& GetSortedSymbols() const { return m_sortedSymbols; }

  int GetSelRow() const { return m_selRow; }
  void SetSelRow(int row);
  int GetSelItem() const { return m_selItem; }
  // The quote-buffer row shown at a display index (0 without a row cache).
  int GetRowItem(int display) const;
  int GetSortField() const;
  int GetSortColumn() const { return m_sortColumn; }
  int GetSortDirection() const { return m_sortDir; }
  // The sort state of the sorted column: 0 unsorted, kSortLargerFirst, kSortSmallerFirst.
  static constexpr int kSortLargerFirst = 1;
  static constexpr int kSortSmallerFirst = 2;
  int GetSortState() const { return m_sortColumn >= 0 ? m_sortDir : 0; }
  // The fields the data server's command service can sort a list by: the change, the change in percent, the
  // last and the day's volume.
  static BOOL IsServerSortField(int field);
  // Set while the list's order may come from the data server (the related and comparison lists).
  void SetServerSortFlag(BOOL on) { m_serverSort = on; }
  BOOL GetServerSortFlag() const { return m_serverSort; }
  BOOL SelectPrevRow();
  BOOL SelectNextRow();
  // Repaints the screen row that shows a quote-buffer row with a changed item; FALSE when it is not on screen.
  BOOL RedrawRowIfChanged(int bufferRow);
  // The nine-line tip of a screen row (the pointer at point); FALSE when no tip shows: no key, no valid quote, or
  // the pointer on the symbol's alert mark, whose manager tips it.
  BOOL GetRowTipText(int screenRow, CPoint point, std::string& text);
  CToolTipCtrl* GetToolTip() const { return m_tips.get(); }
  // The cached text of a display row's column (empty outside the cache).
  std::string GetCachedText(int display, int column) const;

  // ---- Added virtual operations -----------------------------------------------------------------------------
  virtual int GetFirstRow() const { return m_firstRow; }
  virtual BOOL SetFirstRow(int row);
  virtual BOOL HitTestSymbolText(CPoint point, const CRect& cell, int screenRow, int column, int field);
  virtual int GetPreferredWidth(int field, const std::string& title);
  // The width a cell's text of the field needs in the grid's font for the field (the text font for the symbol's id
  // and name, the digit font otherwise); 0 without the settings' fonts.
  virtual int CalcCellWidth(int field, const std::string& text);
  // Whether the field's column is the link column whose selected row draws the selection mark.
  bool CarriesSelectionMark(int field) const;
  virtual void SortByColumn();
  virtual void Resort();
  virtual void RebuildRowCache();
  virtual void ClearSortStates();
  virtual void StoreSort(int sortKey);
  virtual void LoadSort(int* column, int* direction, int sortKey);
  virtual void SetSort(int column, int direction);
  virtual BOOL ShowsAlertMarks() const { return TRUE; }

  int GetHoverRow() const { return m_hoverRow; }
  int GetHoverColumn() const { return m_hoverColumn; }
  int GetHoverHeaderColumn() const { return m_hoverHeader; }

  // ---- CGrid ----------------------------------------------------------------------------------------------------
  int CalcColumnRects() override;
  void DrawHeaderCell(int column, const CRect& rect, CDC& dc) override;
  void DrawBackground(CDC& dc, const CRect& rect) override;
  int GetFontHeight() override;
  void DrawRow(int row, const CRect& rect, CDC& dc) override;
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override;
  void DrawHeader(const CRect& rect, CDC& dc, const CRect& clip) override;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnDestroy() override;
  // For grids that draw their own cells: the buffer and the pooled key of a buffer row.
  CQuoteDataBuf* GetBuffer() const { return m_buffer; }
  CStockKey* GetBufferRowKey(int bufferRow) const { return RowKey(bufferRow); }
  const std::vector<std::string>& GetRowKeys() const { return m_rowKeys; }
  // The hot row (the cell under the mouse that a click picks; -1 none) and the hot header column, repainted.
  void SetHover(int row, int column);
  void SetHoverHeader(int column);
  // Asks for the one WM_MOUSELEAVE that clears the hover once the mouse leaves the grid.
  void TrackMouseLeave();
  // The header column under the point becomes the hot one, no data cell then; FALSE off the header's columns.
  BOOL HoverHeaderAt(CPoint point);
  // The price of the cell under a point handed to the main frame's order panes (only asked with checkOnly): a
  // cell's action.
  BOOL SendCellPrice(CPoint point, BOOL checkOnly);
  // A column whose text the grid works out from the key instead of reading the buffer: TRUE with its text.
  virtual BOOL FormatComputedCell(const CStockKey* /*key*/, int /*field*/, std::string& /*text*/) const { return FALSE; }

 private:
  struct CachedColumn {
    int field = 0;
    double value = kTickGridMissing;
    std::string text;
  };
  struct CachedRow {
    int index = 0;
    std::vector<CachedColumn> columns;
  };

  // Fields 1 and 2: the symbol's id and name, compared as texts and handed on when clicked.
  static bool IsLinkField(int field);
  CTickModeData* GetOwnerModeData() const;
  // The tick pane the grid lies in (null outside one).
  CTickPaneWnd* OwnerTickPane() const;
  // The symbol menu of the hovered symbol at a screen point; FALSE when the base's handling should follow.
  BOOL OnContextMenu(CPoint screen);
  // A click on a symbol hands it to the page.
  void OnSymbolClick(CPoint point);
  // A double click hands a symbol to the page, or a price cell's price to the order panes.
  void OnCellDoubleClick(CPoint point);
  CStockKey* RowKey(int bufferRow) const;
  // The quote buffer's row key of a quote-buffer row index; -1 outside.
  int BufferRowKey(int bufferRow) const;
  double CellValue(CStockKey* key, int bufferRow, int field, std::string& text) const;
  bool IsLinkColumn(int column) const;
  void KeepSelectionVisible();
  void ClearChangedMarks();
  void ResetAlertMarks();
  void DrawAlertMark(const std::string& symbol, CRect& text, CDC& dc);
  void OnMouseLeave();
  void RebuildSortedSymbols();
  void InvalidateLinkCells(int row);
  void CreateTips();
  // The tip's tool under a point: 100 + the screen row over a symbol cell, else -1.
  int TipHitTest(CPoint point, CRect* rect);

  int m_fields[kTickGridMaxColumns] = {};
  int m_columnCountGiven = 0;
  std::vector<std::string> m_rowKeys;
  CStockkeyPoolMgr* m_pool = nullptr;
  CQuoteDataBuf* m_buffer = nullptr;
  int m_sortKey = 0;
  int m_rowCount = 0;
  int m_firstRow = 0;
  int m_selRow = 0;
  int m_selItem = 0;
  int m_selPos = 0;
  int m_hoverRow = -1;
  int m_hoverColumn = -1;
  int m_hoverHeader = -1;
  int m_sortColumn = -1;
  int m_sortDir = 0;
  int m_sortStates[kTickGridMaxColumns] = {};
  BOOL m_realTimeSort = FALSE;
  BOOL m_serverSort = FALSE;
  BOOL m_selMarkShown = TRUE;
  BOOL m_tracking = FALSE;
  std::unique_ptr<std::vector<CachedRow>> m_cache;
  std::map<std::string, int> m_symbolIndex;
  std::string m_sortedSymbols;
  std::vector<std::pair<std::string, CRect>> m_alertMarks;
  std::unique_ptr<CToolTipCtrl> m_tips;
};
