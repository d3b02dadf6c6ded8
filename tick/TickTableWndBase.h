#pragma once
// CTickTableWndBase: what the tick pane's two scrolling tick tables share (the tick table with column sets and the
// multi-symbol tick table): the flat scroll bar and the order button at the right, the title and row heights, the
// scroll position chosen again for each reason, the painted range in either order, scrolling by line, page and
// thumb, the order taken from the pane's settings, and new rows at the list's end scrolled and painted alone. The
// tables above say how many rows there are, whether the newest come first, and how to measure and draw them.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/ui/DC.h"
#include "platform/ui/Rect.h"
#include "platform/ui/ScrollInfo.h"
#include "tick/TickChildWnd.h"
#include "tick/TickDepthStats.h"

class CBitmap;
class CFlatScrollbar;
class CKVTwoStateBtn;
class CToolTipCtrl;

class CTickTableWndBase : public CTickChildWnd {
  DECLARE_DYNCREATE(CTickTableWndBase, CTickChildWnd)
  CTickTableWndBase();
  ~CTickTableWndBase() override;

  // Takes the order from the pane's settings, toggled first when asked; marks the page modified when asked.
  virtual void ApplyLatestAtTop(BOOL toggle, BOOL markModified);
  // Paints a rectangle of the table through the pane's memory DC into the DC.
  virtual void DrawArea(CDC* /*dc*/, const CRect& /*rect*/) {}

  // ---- State for the pane and tests ------------------------------------------------------------------------------
  bool IsLatestAtTop() const { return m_latestAtTop; }
  const CRect& GetTitleBand() const { return m_titleBand; }
  const CRect& GetRowArea() const { return m_rowArea; }
  int GetRowHeight() const { return m_rowHeight; }
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  CKVTwoStateBtn* GetOrderButton() const { return m_orderButton.get(); }
  bool NeedsScroll() const { return RowCount() > GetVisibleRowCount(); }
  int GetVisibleRowCount() const;
  // The painted rows, first at the top (both -1 when none).
  void GetVisibleRowRange(int& first, int& last) const;
  // What the last paint drew: the no-data caption, the table's cells (row by row, top first, only the rows the
  // paint reached); and how many table rows all paints drew so far.
  bool WasCaptionDrawn() const { return m_captionDrawn; }
  const std::vector<std::vector<DepthStatCell>>& GetDrawnRows() const { return m_drawnRows; }
  int GetPaintedRowCount() const { return m_paintedRowCount; }
  // The widths in use of the table's columns.
  const std::vector<int>& GetColumnWidths() const { return m_widths; }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  // ---- What a table above gives --------------------------------------------------------------------------------
  virtual int RowCount() const { return 0; }
  virtual bool NewestFirst() const { return false; }
  // Measures the columns again; TRUE when the whole window must be painted again.
  virtual bool RecalcColumnWidths() { return false; }
  // Whether the scroll bar may show now (a table whose view hides it says no).
  virtual bool ScrollBarAllowed() const { return true; }

  // Lays the window out for a client size; LayoutToClient for the client area's size now.
  virtual void Layout(int /*cx*/, int /*cy*/) {}
  void LayoutToClient();
  // The title band from a top edge across the table and the row area under it down to the table's bottom, both
  // ending at the scroll bar's left edge while the bar is needed (and the frame is not in bare full screen); the
  // bar moves to its place and shows or hides as it is needed, where it may show.
  void PlaceBands(const CRect& table, int top, const CRect& bar);
  // Calls fn for each painted row, first at the top: its row index and its position from the row area's top.
  void ForPaintedRows(const std::function<void(int row, int position)>& fn) const;
  // A futures contract's quantities are measured as the feed gives them: TRUE, with the entry's field text, for
  // a key of that type.
  static bool FuturesFeedText(const CStockKey* key, int series, int entry, int field, std::string& text);
  // The DC texts are measured on: the pane's memory DC, which paints draw into, else one of its own.
  struct MeasureSurface {
    MeasureSurface();
    CDC own;
    CDC* dc = nullptr;
  };

  // Makes the scroll bar and the order button (its picture the time-and-sales list's, shown) and the tool tip;
  // FALSE, logged, when one cannot be made.
  BOOL CreateTableControls(UINT scrollBarId, UINT orderButtonId, const char* who);
  void OnDestroy() override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void ComputeHeights();
  void UpdateScrollBar(int reason);
  bool ReadScrollInfo(SCROLLINFO& info) const;
  void OnVScroll(UINT code, int position);
  // After rows came at the list's end (lastBefore the last row index before them), with the layout done again
  // where it may have changed: a view scrolled back paints nothing, more new rows than a page repaint the row
  // area, fewer scroll the page's pixels by their height and paint only what they uncover.
  void OnTicksAdded(int lastBefore, const std::function<void()>& layout);
  // Paints a part of the client area at once.
  void PaintNow(const CRect& rect);
  // Renders a control at its client position times the scale (printing and copying the window).
  void PrintControl(CDC* dc, int scale, CWnd* control);
  // The order button (when asked) and, while it is needed and a row fits, the scroll bar, the bar at its right
  // edge less its width.
  void PrintTableControls(CDC* dc, int scale, bool orderButton);
  // Hides the controls and draws the no-data caption centred at the rectangle's top.
  void DrawNoData(CDC* dc, const CRect& rect);
  // A cell's text fitted to its rectangle in the text or digit face (one size smaller when asked), its background
  // behind the whole cell or only behind the text.
  void DrawCell(CDC* dc, const DepthStatCell& cell, CRect rect, UINT format, bool digits, bool smaller);
  COLORREF Colour(int index) const;
  // Records a painted row of cells for the tests and the paint count.
  void NoteDrawnRow(std::vector<DepthStatCell> cells);
  void ClearDrawnRows() { m_drawnRows.clear(); }

  std::vector<int> m_widths;
  int m_lastIndex = -1;
  bool m_latestAtTop = false;
  int m_titleHeight = 0;
  int m_rowHeight = 0;
  CRect m_inner, m_titleBand, m_rowArea;
  bool m_hasScrollInfo = false;
  bool m_captionDrawn = false;
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  std::unique_ptr<CKVTwoStateBtn> m_orderButton;
  std::unique_ptr<CBitmap> m_orderBitmap;
  std::unique_ptr<CToolTipCtrl> m_toolTip;

 private:
  std::vector<std::vector<DepthStatCell>> m_drawnRows;
  int m_paintedRowCount = 0;
};
