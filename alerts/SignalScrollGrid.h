#pragma once
// The grid of the signal pane: the signals of every source or of one, newest first, in eight columns whose order,
// choice and widths come from the pane's settings. It scrolls by rows; texts a signal lacks (change, ratio,
// volumes) are made when its row is first drawn and kept in the buffer.

#include <memory>
#include <string>

#include "alerts/SignalSimpleBuff.h"
#include "controls/Grid.h"

class CFlatScrollbar;
class CKVIconButton;
class CSignalModeData;
class CSignalPaneWnd;
class CToolTipCtrl;

class CSignalScrollGrid : public CGrid {
 public:
  CSignalScrollGrid();
  ~CSignalScrollGrid() override;

  // 0 on success, -1 when the grid cannot be made.
  int Create(CSignalPaneWnd* pane, const CRect& rect, UINT id);
  CSignalModeData* GetModeData() const;
  CSignalSimpleBuff& GetBuffer() { return m_buffer; }
  const CSignalSimpleBuff& GetBuffer() const { return m_buffer; }

  void Initialize(const std::vector<std::string>* sources);
  void BindModeData();
  void SetSourceList(const std::vector<std::string>* sources) { m_buffer.SetSourceList(sources); }
  void SetStockPool(CStockkeyPoolMgr* pool) { m_buffer.SetStockPool(pool); }
  void SetSourceTab(int tab);
  int GetSourceTab() const { return m_sourceTab; }
  void ShowSourceTab(int tab);
  void Reset();
  void ReloadRows();
  BOOL TakeSourceTicks(int source, int lastIndex, int frequency);
  // The rows' height and the columns measured again in the pane's fonts.
  void RemeasureRows();
  // After signals of a source were added: the top row follows the rows it showed. FALSE when the source is not
  // on the shown tab.
  BOOL OnNewRows(int source);
  void OnSourceNotify(const std::vector<int>& sources, int frequency, int type);
  BOOL ColumnsOverflow();
  BOOL NeedsVScroll();
  int GetTopRow() const { return m_topRow; }
  // The first row a scroll bar over items rows, visible of them in view, shows for a top row: a top row past the
  // last page (the window grew, rows went) comes back to the last page.
  static int ClampedTopRow(int items, int visible, int top);
  int GetVisibleRows();
  // Scroll codes: 1 up, 2 down, 3 page up (keys), 4 page down (keys), 5 and 6 the scroll bar's pages, 7 and 8
  // its lines, 9 its thumb, 11 home, 12 end.
  void Scroll(int code, int position);
  // The grid's own scroll bar and jump button: made hidden beside the pane's, the bar keeps the grid's rows (range,
  // page, top row) for whoever reads it, and the button's command jumps to the first row.
  CFlatScrollbar* GetOwnScrollBar() const { return m_scrollBar.get(); }
  CKVIconButton* GetOwnJumpButton() const { return m_jump.get(); }
  // The own scroll bar set to the rows: a top row past the last page comes back to it.
  void UpdateGridScrollBar();
  // The colour set changed: the own scroll bar takes its style.
  void OnColorsChanged();
  void BuildColumns();
  int CalcColumnRects() override;
  // A field's default width: its sample texts in the pane's fonts.
  int GetDefaultWidth(int field);
  // A column's width back to its default in the shown tab's width list (every column's when the list is not
  // whole).
  void ResetColumnWidth(int column);
  // The tip of a row: one line per shown column, title " : " value.
  std::string GetRowToolTip(int row) const;
  // The row tips' control (a row's tip: GetRowToolTip).
  CToolTipCtrl* GetToolTip() const { return m_toolTip.get(); }
  // The column (position) that shows a field, -1 when none does.
  int PositionOfField(int field) const;
  // Whether a position's column shows on the current tab.
  bool IsPositionShown(int position) const;
  // The visible row whose stock name is underlined while the mouse rests on it; -1 for none.
  int GetHoverRow() const { return m_hoverRow; }
  // Whether a point lies on the name text of a visible row's cell (the cell cut to the text's width).
  bool IsOverName(int row, const CRect& cell, CPoint point);
  // The mouse at a point of the grid: a name under it is underlined (and watched on the hover timer), another
  // row's underline goes.
  void HoverAt(CPoint point);

  void DrawHeaderCell(int column, const CRect& rect, CDC& dc) override;
  void DrawBackground(CDC& dc, const CRect& rect) override;
  int GetFontHeight() override;
  void DrawRow(int row, const CRect& rect, CDC& dc) override;
  void DrawCell(int row, int column, const CRect& rect, CDC& dc) override;
  int GetRowHeight() override { return CGrid::GetRowHeight() + 2; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  // The hover timer: the underline goes once the mouse has left the name's cell.
  void OnTimer(UINT_PTR id) override;

 private:
  int SampleWidth(int field);
  void MeasureRowHeight();
  void UpdateScrollState();
  // The texts a row draws that the signal did not bring: made once and kept in the buffer.
  void CompleteItem(int index);
  COLORREF Color(int index) const;
  // The colour a stock's name is drawn in: its symbol's, the text colour without a colour set or a stock.
  COLORREF NameColor(const std::string& symbol) const;
  bool HitName(CPoint point, int* index);
  // The keys and scroll-bar codes the grid scrolls by; FALSE for any other key.
  BOOL OnScrollKey(UINT key);
  void OnVScrollCode(UINT code, int position);
  // The underline taken off its row at once.
  void ClearHover();

  CSignalPaneWnd* m_pane = nullptr;
  CSignalSimpleBuff m_buffer;
  int m_cursorRow = 0;
  int m_topRow = 0;
  int m_sourceTab = 0;
  int m_hoverRow = -1;
  std::string m_widestSourceName;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  std::unique_ptr<CKVIconButton> m_jump;
};
