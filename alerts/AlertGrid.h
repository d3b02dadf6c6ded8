#pragma once
// CAlertGrid: the real-time alert list of a time-and-sales pane ("UIType" 1). It subscribes to the symbol-alert
// data, asks it for the day's alerts, and lists them by time (one row per alert, newest first) or by symbol (one
// row per symbol, its newest alert) as the "SortField" setting says, filtered by the trigger sources chosen, the
// pane's list ("FilterProd") and the filter text. Alerts come on the data's thread: they are only queued there,
// and one posted WM_ALERTGRID_DRAIN takes every queued alert on the window's thread; repaints and the pane's
// scroll bar follow on the 300 ms timer.

#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "alerts/AlertConstants.h"
#include "alerts/AlertGridLists.h"
#include "alerts/AlertSymbolFacts.h"
#include "alerts/RTMonitorFilter.h"
#include "controls/Grid.h"
#include "ext/alerts/ZRSymbolAlertData.h"
#include "pages/panes/ZIVViewInterface.h"
#include "platform/core/Object.h"

class CKVTwoStateBtn;
class CRTMonitorFilterWnd;
class CRoraraTabCtrl;
class CToolTipCtrl;
class ZIVModeData;

class CAlertGrid : public CGrid,
                   public IZRRTMonitortUI,
                   public IZIVMonitorRows,
                   public IZIVMonitorGrid,
                   public IZRSymbolAlertDataEvent,
                   public IRTMonitorFilterEvent {
  DECLARE_DYNCREATE(CAlertGrid, CGrid)
  CAlertGrid();
  ~CAlertGrid() override;

  // Registers the class under the monitor view's name, which the pane makes for "UIType" 1.
  static void Register();

  // ---- the view ----
  BOOL CreateView(ZIVPaneWnd* pane, const CRect& view, const CRect& title, int columns) override;
  void DestroyView() override;
  void BindList(const CListID& id) override;
  void OnFontsChanged() override;
  void OnFontsReset() override { OnFontsChanged(); }
  void OnColorsChanged() override;
  void Reload(const CRect& view, const CRect& title) override;
  void Print(CDC* dc, int scale) override;
  // The title row's filter bar on the printed page, at its place and the page's scale.
  void PrintFilterBar(CDC* dc, int scale);
  void MoveView(const CRect& client, const CRect& title, int flag) override;
  void DrawTitle(CDC* dc, const CRect& title, const CFontRef& font) override;
  void SetMarqueeSpeed(int) override {}
  BOOL Freeze(BOOL freeze) override;
  int GetSelectedSymbols(std::string& symbols) override;
  int OnDataNotify(int type, const void* payload) override;
  void OnKvsNotify(WPARAM wParam, LPARAM lParam) override;

  // ---- the rows against the pane's scroll bar ----
  BOOL NeedsVScroll(int height) override;
  int GetLastRow() override { return GetRowCount() - 1; }
  // The rows that fit a height of the pane's view area (the tab strip takes its bottom).
  int GetVisibleRows(int height) override;
  int GetFirstRow() override { return firstRow_; }
  void SetFirstRow(int row) override;
  std::string GetRowSymbol(int row) override;

  // ---- what the pane asks of the monitor grid ----
  CGrid* GetMonitorGrid() override { return this; }
  BOOL ColumnsOverflow() override;
  using CGrid::GetHeaderRect;
  CRect GetHeaderRect() override;
  void SortBy(int sortField) override;
  void FinishLayout() override;
  void DrawTitleButton(CDC* dc, const CFontRef& font, const CRect& rect) override;
  BOOL SetTitleButtonHover(BOOL hover) override;
  BOOL IsTitleButtonHover() const override { return hover_; }
  int OnTitleButtonClick() override;
  void OnGridCommand(UINT id) override;
  void OnHeaderNotify(UINT kind, int column, int width) override;

  // ---- the alert data (its thread) ----
  int OnAlertItem(const ZRAlertRecordPtr& record) override;
  int OnAlertReset() override;
  int OnAlertHistory(int value, int requestId, const std::vector<ZRAlertRecordPtr>& records) override;
  int OnAlertBatch(int requestId, const std::vector<ZRAlertRecordPtr>& records) override;
  int OnAlertDataChanged() override;

  // ---- the filter bar ----
  void OnFilterChanged(int kind, const std::string& text) override { ApplyFilter(kind, text); }
  CRTMonitorFilterWnd* GetFilterWnd() const { return filterWnd_.get(); }
  // The title row's mode buttons (0: by time, 9292; 1: by symbol, 9293) and the category tabs below the list.
  CKVTwoStateBtn* GetModeButton(int index) const { return index == 0 || index == 1 ? modeButtons_[index].get() : nullptr; }
  CRoraraTabCtrl* GetTabStrip() const { return tabStrip_.get(); }
  // The tips of the header cells (a column's title, with the direction of the last clicked sorted column).
  CToolTipCtrl* GetToolTip() const { return tip_.get(); }
  std::string GetToolTipText(int tool) const;

  // ---- what the pane and tests read ----
  AlertListMode GetMode() const { return mode_; }
  int GetTab() const { return tab_; }
  // The header sort: the sorted field (kAlertGridNoSort for none) and its clicks (1 descending, 2 ascending).
  int GetSortField() const { return sortField_; }
  int GetSortCount() const { return sortCount_; }
  int GetHotRow() const { return hotRow_; }
  int GetHotColumn() const { return hotColumn_; }
  void SetTab(int tab);
  int GetRowCount() const { return lists_.GetRowCount(mode_, tab_); }
  // The record of a row counted from the first of all rows (null outside them).
  ZRAlertRecordPtr GetRowRecord(int row) const { return lists_.GetRecord(mode_, tab_, row); }
  // The text a column shows for a row counted from the first of all rows.
  std::string GetCellText(int row, int column) const;
  // The width a row's cell asks of its column: its text in its font with the cell's margins (0 for no row).
  int PreferredCellWidth(int row, int column) const;
  const CAlertGridLists& GetLists() const { return lists_; }
  // The drains run so far (one per posted WM_ALERTGRID_DRAIN).
  int GetDrainCount() const { return drains_; }
  // How many sorts showed the wait window (header clicks do; the sorts after a drain, a tab or a filter do not).
  int GetProgressShowCount() const { return progressShows_; }
  // The filter (kind 0 symbol, 1 sensor) the list applies; the settings keep it.
  void ApplyFilter(int kind, const std::string& text);

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnTimer(UINT_PTR id) override;
  void OnPaint(CDC& dc) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  // A right click: the symbol menu over a symbol or name, else the pane's own menu.
  void OnContextMenuAt(CPoint screen);
  // In symbol mode a header cell pressed and let go over itself sorts by its field: descending, ascending, then
  // back to symbol order.
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  int GetFontHeight() override;
  void DrawBackground(CDC& dc, const CRect& rect) override;
  void DrawHeaderCell(int column, const CRect& rect, CDC& dc) override;
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override;

 private:
  ZIVModeData* Settings() const;
  // The alert data subscribed to while it is still the program's (the program's end may take it down first).
  IZRSymbolAlertData* Data() const;
  CFontRef GetFont() const;
  void BuildColumns();
  // The width the settings keep for a column (0 for none).
  int KeptWidth(int column) const;
  // A column back to the width its texts need, the kept width forgotten.
  void FitColumnToTexts(int column);
  // With automatic widths ("AutoCol"): widening the columns a row's texts need more room in (kept in the settings
  // when asked), and after a batch every column as wide as the widest of its visible rows, kept. TRUE when a
  // width changed.
  BOOL WidenColumnsForRow(int row, BOOL keep);
  BOOL WidenColumnsForVisibleRows();
  void UpdateFilter();
  void Drain();
  void TakeBatch(int requestId, const std::vector<ZRAlertRecordPtr>& records);
  void ResetLists();
  // The symbol rows in the header sort's order, or in symbol order without one.
  void SortRows();
  // The sort of a header click, under the wait window.
  void SortRowsWithProgress();
  void SortClick(int column);
  std::string RecordText(const ZRSymbolAlertCenterDataItem& record, int field) const;
  // The header column under the mouse (-1 for none), drawn in the hover face.
  void SetHotHeader(int column);
  // The link text under a point: a symbol, a name or a sensor of a row with an alert.
  struct AlertLinkHit {
    int row = -1;  // visible row
    int column = -1;
    int field = 0;
    ZRAlertRecordPtr record;
  };
  BOOL LinkHitTest(CPoint point, AlertLinkHit* hit);
  void InvalidateCell(int row, int column);
  // The symbol or name cell under the mouse (visible row, column; -1 for none), drawn underlined.
  void SetHotCell(int row, int column);
  // The tips' tools: each header cell (its column) and the symbol and name cells of the rows (no text).
  BOOL CreateToolTip();
  int ToolAt(CPoint point, CRect* toolRect);
  void Repaint();
  // The alert mark's square at the right end of a symbol cell.
  CRect MarkSquare(const CRect& cell) const;
  CFontRef GetTextFont() const;
  // The mode buttons and the tab strip, children of the pane; FALSE when one cannot be made.
  BOOL CreateTitleControls();
  void DestroyTitleControls();
  // Their fonts and colours from the settings and the pane's colour set.
  void StyleTitleControls();
  // The buttons pressed as the mode says.
  void ShowModeButtons();
  // The height the tab strip takes below the list: a line of the text font and its pad (0 without a strip).
  int TabStripHeight() const;
  // The title row: the mode buttons right of the title, the filter bar left of the pane's trigger-source caption
  // when there is room for it.
  void LayOutTitleRow();

  ZIVPaneWnd* pane_ = nullptr;
  IZRSymbolAlertData* data_ = nullptr;
  std::atomic<HWND> hwnd_{nullptr};  // read on the data's thread
  CAlertGridLists lists_;
  // Formatting reads each symbol's decimals and tick-size rule once; const paints fill it.
  mutable CAlertSymbolFactsCache facts_;
  int progressShows_ = 0;
  std::unique_ptr<CRTMonitorFilterWnd> filterWnd_;
  std::unique_ptr<CKVTwoStateBtn> modeButtons_[2];
  std::unique_ptr<CRoraraTabCtrl> tabStrip_;
  std::unique_ptr<CToolTipCtrl> tip_;
  int clickedHeader_ = -1;  // the header column clicked last
  CFontRef buttonFont_;  // kept while the buttons draw with it
  CRect buttonRects_[2];
  CRect stripRect_;
  CRect filterRect_;  // the filter bar's place in the pane's title row; empty while it is hidden
  std::vector<int> codes_;
  std::vector<int> measuredWidths_;
  std::vector<int> builtWidths_;  // as the columns were built: a reset gives them back
  std::vector<int> requestIds_;
  AlertListMode mode_ = AlertListMode::Time;
  int tab_ = 0;
  int firstRow_ = 0;
  int sortField_ = kAlertGridNoSort;
  int sortCount_ = 0;
  int pressedHeader_ = -1;
  int hotHeader_ = -1;
  int hotRow_ = -1;
  int hotColumn_ = -1;
  int drains_ = 0;
  BOOL frozen_ = FALSE;
  BOOL hover_ = FALSE;
  bool deferredRepaint_ = false;
  bool deferredRelayout_ = false;
};
