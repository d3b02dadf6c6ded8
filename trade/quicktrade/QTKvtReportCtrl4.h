#pragma once
// CQTKvtReportCtrl4: the report control of the quick-trade price ladder: the header of the ladder's eleven
// columns, the rows stretched to the control's height, and the columns fitted to its width (every visible
// column its default width and an equal share of the difference, the price column the remainder too).

#include <functional>
#include <vector>

#include "ext/ui/KvtReportCtrl.h"
#include "util/TimerThread.h"

class CQTKvtRepPaintMgr4;

class CQTKvtReportCtrl4 : public CKvtReportCtrl {
 public:
  static constexpr UINT kControlId = 6950;
  static constexpr int kLineHeight = 22;
  static constexpr int kColumns = 11;
  // The ladder's columns: default widths and title strings.
  static constexpr int kDefaultWidths[kColumns] = {38, 52, 38, 52, 52, 61, 52, 52, 38, 52, 38};
  static constexpr unsigned kTitleIds[kColumns] = {60500, 60509, 60500, 60501, 60507, 60503,
                                                   60508, 60505, 60506, 60509, 60506};

  // Creates the control with the ladder's columns and paint manager.
  BOOL CreateLadder(CWnd* parent);
  // The widths of the visible columns for a client width: each its default and an equal share of the
  // difference, the price column also the rest of the division.
  static std::vector<int> FitWidths(const std::vector<int>& defaults, int priceIndex, int width);
  // The rows shown in a height of the rows area, at least one.
  static int RowsThatFit(int height, int lineHeight);
  // The row height that fills the rows area with the rows that fit.
  void StretchRows();
  void FitColumns();
  int GetVisibleRowCount() const { return m_visibleRows; }
  CQTKvtRepPaintMgr4* GetLadderPaint() const { return m_paint; }
  // Asked before a row's cell is drawn or read: the ladder fills a row it left out of its last refresh.
  void SetRowFiller(std::function<void(int row)> filler) { m_filler = std::move(filler); }
  void GetItemMetrics(int row, const CReportColumn* column, ReportItemMetrics* metrics) const override;

  // ---- pressed cells: the cells a click placed orders from show pressed for half a second ----
  static constexpr UINT WM_QTLADDER_CLICK_TIMER = WM_USER + 20;
  static constexpr DWORD kClickTimerMs = 100;
  static constexpr DWORD kPressedMs = 500;
  static constexpr COLORREF kPressedGround = 0xD8B890;
  // The cell of a row and column item shows pressed from now on.
  void MarkPressed(int row, int column);
  bool IsPressed(int row, int column) const;
  int GetPressedCount() const { return static_cast<int>(m_pressed.size()); }
  // Drops the cells pressed more than kPressedMs before now; TRUE (and redrawn) when any went.
  BOOL ExpirePressed(DWORD now);
  void ClearPressed();

  // ---- the mouse over the rows: hover marks, the wheel, the user's scrolls ----
  static constexpr COLORREF kHoverGround = 0xF4E6D2;
  // The wheel scrolls the rows only once enabled: the ladder enables it when centre mode is off at a resize or a
  // change of the centre setting, and never disables it again.
  void EnableWheel() { m_wheelEnabled = 1; }
  int IsWheelEnabled() const { return m_wheelEnabled; }
  // The ladder's centre mode: a user's scroll in it first asks the ladder to leave it. In centre mode the edge
  // rows stay in view: the first row (and the second, a market row, with market rows) at the top, the last
  // price row (with market rows also the market row under it) and the totals at the bottom.
  void SetCentreMode(int centre, bool marketRows);
  // Spread orders: on or off, how many cells, how many rows apart.
  void SetSpread(int on, int count, int step);
  // Whether a row has a price and is not the totals row: the rows hover marks may cover.
  void SetRowPriced(std::function<bool(int row)> priced) { m_priced = std::move(priced); }
  // The cells under the mouse at a row and column (item index): the cell itself, or with spread orders outside
  // the MIT columns the spread's cells (down the ladder from columns 0 to 4, up it from the others, within the
  // rows in view, rows without price skipped, a first one without price marking nothing).
  void HoverAt(int row, int column);
  void ClearHover();
  bool IsHovered(int row, int column) const;
  int GetHoverCount() const { return static_cast<int>(m_hover.size()); }
  // The marks follow rows that moved under a still mouse (a refresh in centre mode).
  void HoverAgain();
  // Whether a row is drawn now: scrolled into view and not covered by a kept row, or a kept edge row.
  bool IsRowShown(int row) const;

 protected:
  void OnSize(UINT type, int cx, int cy) override;
  // Keys go to the ladder window, which trades on them in keyboard mode.
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  void OnDestroy() override;
  // Losing the focus takes the hover marks away (a move the control posts itself at (-1, -1), where no cell
  // is); losing and gaining it both repaint the ladder window, whose frame shows where the focus is.
  void OnSetFocus(CWnd* oldWnd) override;
  void OnKillFocus(CWnd* newWnd) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnRowsMouseMove(const CPoint& point) override;
  void OnRowsMouseLeave() override;
  BOOL OnRowsMouseWheel(int delta, int lines, const CPoint& point) override;
  void OnRowsScrolled(int fromTop, int topRow) override;

 private:
  CQTKvtRepPaintMgr4* m_paint = nullptr;
  int m_visibleRows = 1;
  std::function<void(int row)> m_filler;
  struct PressedCell {
    int row;
    int column;
    DWORD tick;
  };
  std::vector<PressedCell> m_pressed;
  CTimerThread m_clickTimer;
  int m_wheelEnabled = 0;
  int m_centre = 0;
  bool m_marketRows = false;
  int m_spreadOn = 1;
  int m_spreadCount = 3;
  int m_spreadStep = 1;
  std::function<bool(int row)> m_priced;
  std::vector<std::pair<int, int>> m_hover;  // (row, column)
  bool m_mouseIn = false;
  CPoint m_mouse;
  std::vector<int> m_pinTop;
  std::vector<int> m_pinBottom;
  // Keeps the edge rows in view in centre mode, for the rows there are now.
  void PinEdgeRows();
  void RedrawMarks();
};
