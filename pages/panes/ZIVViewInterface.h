#pragma once
// IZRRTMonitortUI: what the time-and-sales pane of a symbol list asks of the view it hosts (the real-time
// monitor grid, the match grids or the match marquee), in the order of the view's operations. The pane
// chooses the view by run-time class, hands it its rectangles and relays the data notifications to it.

#include <string>

#include "config/FontRef.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;
class CGrid;
class CListID;
class ZIVPaneWnd;

class IZRRTMonitortUI {
 public:
  virtual ~IZRRTMonitortUI() = default;

  // Makes the view's windows in the pane: the view area, the title rectangle above it, the match-grid count.
  virtual BOOL CreateView(ZIVPaneWnd* pane, const CRect& view, const CRect& title, int columns) = 0;
  // Destroys the view's windows and empties it (before it is deleted or built again).
  virtual void DestroyView() = 0;
  // The list the view shows (the pane's bound list is read through the pane).
  virtual void BindList(const CListID& id) = 0;
  virtual void OnFontsChanged() = 0;
  virtual void OnFontsReset() = 0;
  virtual void OnColorsChanged() = 0;
  virtual void Reload(const CRect& view, const CRect& title) = 0;
  // Prints the view into a DC, every pixel scale times larger.
  virtual void Print(CDC* dc, int scale) = 0;
  // The pane's client area and title rectangle; the flag is the pane's layout kind (2: a relayout).
  virtual void MoveView(const CRect& client, const CRect& title, int flag) = 0;
  virtual void DrawTitle(CDC* dc, const CRect& title, const CFontRef& font) = 0;
  // The marquee's speed: 0, 3 or 6.
  virtual void SetMarqueeSpeed(int speed) = 0;
  // Stops (TRUE) or restarts the view's updates; the previous state.
  virtual BOOL Freeze(BOOL freeze) = 0;
  // The symbols selected in the view, joined by commas; their number.
  virtual int GetSelectedSymbols(std::string& symbols) = 0;
  // A data notification of the market-data service (its type and payload); non-zero when it concerns the view.
  virtual int OnDataNotify(int type, const void* payload) = 0;
  // A login-service notification (WM_KVS_NOTIFY's wParam and lParam).
  virtual void OnKvsNotify(WPARAM wParam, LPARAM lParam) = 0;
};

// What the pane asks of the monitor grid besides the view interface: its rows against the pane's vertical
// scroll bar.
class IZIVMonitorRows {
 public:
  virtual ~IZIVMonitorRows() = default;
  // Whether the grid needs a vertical scroll bar for a height of its view area.
  virtual BOOL NeedsVScroll(int height) = 0;
  // The last row index (-1 without rows) and the rows that fit a height.
  virtual int GetLastRow() = 0;
  virtual int GetVisibleRows(int height) = 0;
  virtual int GetFirstRow() = 0;
  virtual void SetFirstRow(int row) = 0;
  // The symbol row r shows (counted from the grid's first row of all, not its first visible one); empty past
  // the last row.
  virtual std::string GetRowSymbol(int row) = 0;
};

// What the pane asks of the monitor grid for its title button, its scrolling columns, its sort and its header
// notices, besides its rows.
class IZIVMonitorGrid {
 public:
  virtual ~IZIVMonitorGrid() = default;
  // The grid window: the pane sets its layout mode, its fixed columns and its first scrolling column.
  virtual CGrid* GetMonitorGrid() = 0;
  // Whether the grid's columns need more than its width (the pane shows the column arrows).
  virtual BOOL ColumnsOverflow() = 0;
  // The header's rectangle in the grid's client coordinates.
  virtual CRect GetHeaderRect() = 0;
  // Shows the rows in the order of a sort field (0 arrival, 1 by symbol).
  virtual void SortBy(int sortField) = 0;
  // The grid's layout after the pane placed it, and its repaint.
  virtual void FinishLayout() = 0;
  // The title button: drawn in its hover state; a hover change (TRUE when it changed); a click, 1 when the
  // grid took it (the user confirmed the grid's selection dialog).
  virtual void DrawTitleButton(CDC* dc, const CFontRef& font, const CRect& rect) = 0;
  virtual BOOL SetTitleButtonHover(BOOL hover) = 0;
  virtual BOOL IsTitleButtonHover() const = 0;
  virtual int OnTitleButtonClick() = 0;
  // Commands the pane passes on: 8007 (the column widths fitted to their texts) and 8426 (the grid's tabs).
  virtual void OnGridCommand(UINT id) = 0;
  // The grid's header notices: a column resize begun (8064), a column's new width (8066), a column border
  // double-clicked (8067).
  virtual void OnHeaderNotify(UINT kind, int column, int width) = 0;
};
