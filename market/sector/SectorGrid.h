#pragma once
// CSectorGrid: the sector pane's table, one row per sector in the pane's order: the name, nine values of the
// sector's quote and, with the bar layout, a bar of the chart's measure. It caches each row's texts so that a
// notification that changes nothing repaints nothing, marks changed cells for one to two seconds and hands a
// picked sector to the pane and its linked panes.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "controls/QuoteDraw.h"

class CFlatScrollbar;
class CKVTwoStateBtn;
class CSectorModeData;
class CSectorPaneWnd;
class CStockKey;
class CToolTipCtrl;

struct SectorGridMark {
  std::int64_t expiry = 0;  // seconds since 1970
  BOOL marked = FALSE;
};

// The cached texts of one sector's row.
struct SectorGridRow {
  std::string name = "--";
  std::string timeText = "--";
  std::string priceText = "--";
  std::string changeText = "--";
  int changeValue;
  std::string rateText = "--";
  int rateValue;
  int field52;
  std::array<SectorGridMark, 10> marks{};
  SectorGridRow();
};

class CSectorGrid : public CQuoteDraw {
 public:
  static constexpr int kNameColumn = 0;
  static constexpr int kTimeColumn = 1;
  static constexpr int kPriceColumn = 2;
  static constexpr int kChangeColumn = 3;
  static constexpr int kRateColumn = 4;
  static constexpr int kValueColumn = 5;
  static constexpr int kShareColumn = 6;
  static constexpr int kPrevShareColumn = 7;
  static constexpr int kDifferenceColumn = 8;
  static constexpr int kBarColumn = 9;
  static constexpr int kColumnCount = 10;
  // Value arrays of GetColumnValue.
  static constexpr int kShareArray = 0;
  static constexpr int kPrevShareArray = 1;
  static constexpr int kDifferenceArray = 2;

  explicit CSectorGrid(CSectorPaneWnd* pane);
  ~CSectorGrid() override;

  int Create(CWnd* parent, const CRect& rect, UINT id);
  BOOL SetupColumns();
  void SetColumnCount();
  void SetRowCount(int count);
  int GetRowCount() const { return m_rowCount; }
  void ClearRowCache();
  void RefreshNames();
  BOOL IsRowUnchanged(const CStockKey* key, int row) const;
  void UpdateRow(int row, BOOL refresh);
  void Recompute(BOOL refresh);
  void LoadField177Values();
  double GetColumnValue(int array, int row) const;
  // Marks one cell (column 0 to 9) or the whole row (-1) changed until the second after this one; FALSE for a
  // row or column outside the grid, a row above the visible rows or a hidden column.
  BOOL MarkChanged(int row, int column);
  BOOL MarkChangedAt(int row, int column, std::int64_t now);
  // Clears the marks whose second has passed (the 100 ms timer's work); the number cleared.
  int ExpireMarks(std::int64_t now);
  BOOL IsMarked(int row, int column) const;
  void MeasureRowHeight();
  int GetTotalHeight();
  int GetMinHeight();
  void SetFirstRow(int row);
  int GetTopRow() const { return m_firstRow; }
  void ScrollTo(int row);
  void SelectVisibleRow(int visibleRow);
  void EnsureSelectionVisible();
  void SelectSymbol(const std::string& symbol);
  int GetSelectedRow() const { return m_selectedRow; }
  void SetSortColumn(int column) { m_sortColumn = column; }
  int GetSortColumn() const { return m_sortColumn; }
  BOOL CanScroll();
  // The scroll bar and the cycle button at the right edge while not all rows fit; FALSE (both hidden, the first
  // row 0) otherwise.
  BOOL LayoutScrollBar();
  void UpdateScrollBar();
  BOOL IsScrollBarShown() const;
  CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }
  CWnd* GetCycleButton() const;
  void SetCycle(BOOL on, int seconds);
  BOOL IsCycling() const { return m_cycling; }
  void ApplyCycleSettings();
  // One step of the auto-cycle (timer 2): the next page, from the last back to the first.
  void CycleStep();

  // What a row shows (null outside the rows), its bar value and the bar scale.
  const SectorGridRow* GetRow(int row) const;
  double GetBarValue(int row) const;
  double GetBarScale() const { return m_barScale; }
  // The text and colour a value cell draws (columns 1 to 8); FALSE outside the rows.
  BOOL GetCellText(int row, int column, std::string& text, int& colorIndex) const;

  int CalcColumnRects() override;
  void DrawHeaderCell(int column, const CRect& rect, CDC& dc) override;
  void DrawBackground(CDC& dc, const CRect& rect) override;
  int GetFontHeight() override;
  void DrawRow(int row, const CRect& rect, CDC& dc) override;
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override;
  void DrawHeader(const CRect& rect, CDC& dc, const CRect& clip) override;

 protected:
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnTimer(UINT_PTR id) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnDestroy() override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  CSectorModeData* ModeData() const;
  CStockKey* RowKey(int row) const;
  void RefreshRow(int row);
  void ComputeField159Value(int row);
  void ComputeDifferences();
  void ComputeDerived();
  int MeasureColumnWidth(CDC& dc, int column);
  int VisibleRows();
  void SetCursorRow(int position);
  void SelectRow(int row);
  // The name's text span of a visible row (empty when the row holds no name).
  CRect NameTextRect(int visibleRow);
  void UpdateHover(CPoint point);
  BOOL IsOverBarCell(CPoint point, int* row);
  void PickRow(int row, BOOL doubleClick);
  void OnVScroll(UINT code, int position);
  void OnCycleButton();
  void DrawBar(CDC& dc, const CRect& rect, double value, double scale);

  CSectorPaneWnd* m_pane = nullptr;
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  std::unique_ptr<CKVTwoStateBtn> m_cycleButton;
  // Names the cycle button.
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  int m_rowCount = 0;
  int m_firstRow = 0;
  int m_sortColumn = -1;
  int m_hoverRow = -1;
  int m_cursor = 0;
  int m_currentListIndex = -1;
  int m_selectedRow = 0;
  BOOL m_cycling = FALSE;
  BOOL m_hovering = FALSE;
  std::string m_clickedSymbol;
  std::vector<double> m_barValues;
  double m_barScale = 0;
  int m_longestChange = 0;
  std::array<std::vector<double>, 3> m_values;
  std::vector<SectorGridRow> m_rows;
};
