#pragma once
// The program's own grid window: a header of column titles over fixed-height rows, fixed columns on the left and
// the others scrolling by whole columns. It keeps no cell data: derived grids draw the cells.

#include <functional>
#include <string>
#include <vector>

#include "controls/GridConstants.h"
#include "platform/ui/Wnd.h"

class CColorSet;
class CDC;

struct CGridColumn {
  int width = 0;
  std::string title;
  BOOL partlyVisible = FALSE;
  BOOL fullyVisible = FALSE;
  CRect rect;
  BOOL pressed = FALSE;
  BOOL shown = TRUE;
};

class CGrid : public CWnd {
 public:
  CGrid() = default;

  // Where a grid finds its main frame's colour set at creation (the frames hand it down at start-up).
  static void SetColorSetSource(std::function<CColorSet*(CWnd*)> source);

  BOOL Create(CWnd* parent, const CRect& rect, UINT id);
  void SetColorSet(CColorSet* colorSet) { m_colorSet = colorSet; }
  CColorSet* GetColorSet() const { return m_colorSet; }

  int AddColumn(const std::string& title, int width, BOOL shown = TRUE);
  BOOL RemoveAllColumns();
  int SetColumnTitle(int column, const std::string& title);
  BOOL SetColumnWidth(int column, int width, BOOL repaint);
  void ShowColumn(int column, BOOL shown);
  BOOL IsColumnShown(int column) const;
  int GetColumnCount() const { return m_columnCount; }
  void GetColumnWidths(std::vector<UINT>& widths) const;
  BOOL GetColumnInfo(int column, CGridColumn* out) const;
  // Whether the shown columns together are wider than the client area (the pane then offers column arrows).
  BOOL ColumnsExceedClient() const;
  int UpdateLayout();
  BOOL IsLayoutValid() const { return m_layoutValid; }

  BOOL SetFixedColumnCount(int count);
  int GetFixedColumnCount() const { return m_fixedCount; }
  int GetFirstScrollColumn() const { return m_firstScroll; }
  void SetLastVisibleColumn(int column) { m_lastVisible = column; }
  int GetLastVisibleColumn() const { return m_lastVisible; }
  void SetLayoutMode(int mode) { m_layoutMode = mode; }
  int GetLayoutMode() const { return m_layoutMode; }
  void ShowHeader(BOOL shown) { m_headerShown = shown; }
  void EnableColumnResize(BOOL enable) { m_resizeEnabled = enable; }
  void SetDoubleBuffered(BOOL on) { m_doubleBuffered = on; }
  BOOL IsResizingColumn() const { return m_resizing; }
  void SetResizingColumn(BOOL on) { m_resizing = on; }
  BOOL IsHeaderPressed() const { return m_headerPressed; }
  void ResetHeaderPress();
  int GetPressedColumn() const { return m_pressedColumn; }
  void SetRowSpacing(int spacing) { m_rowSpacing = spacing; }
  void SetFixedRowHeight(int height) { m_fixedRowHeight = height; }

  BOOL SetFirstScrollColumn(int column);
  BOOL ScrollColumns(UINT command);

  int GetVisibleRowCount(int height = 0);
  BOOL GetRowRect(int row, CRect* rect);
  BOOL GetCellRect(int row, int column, CRect* rect);
  BOOL HitTest(int x, int y, int* row, int* column, CRect* cell);
  BOOL HitTestHeader(int x, int y);
  BOOL HitTestHeaderColumn(int x, int y, int* column, CRect* rect);
  BOOL HitTestColumnBorder(int x, int y, int* column);

  void InvalidateHeader(BOOL erase);
  void InvalidateCell(int row, int column);
  void InvalidateColumn(int column);
  void InvalidateColumnStrip(int column);
  void Paint(CDC& dc);
  void PaintContent(CDC& dc, const CRect& clip);
  // The grid family's one off-screen context, sized to at least width x height.
  static CDC* GetMemDC(int width, int height, BOOL flag);

  // ---- Overridable drawing and geometry ---------------------------------------------------------------------
  virtual int CalcColumnRects();
  virtual BOOL GetHeaderRect(CRect* rect);
  virtual BOOL GetColumnRect(int column, CRect* rect);
  virtual void InvalidateRow(int row, BOOL wholeRow);
  virtual void DrawHeaderCell(int column, const CRect& rect, CDC& dc);
  virtual void DrawDragLine(int x, int y);
  virtual void OnColumnDragBegin(int column);
  virtual void OnColumnDragEnd(int column);
  virtual void DrawBackground(CDC& dc, const CRect& rect);
  virtual int GetFontHeight();
  virtual void DrawRow(int row, const CRect& rect, CDC& dc);
  virtual void DrawCell(int row, int column, const CRect& rect, CDC& dc);
  virtual void DrawHeader(const CRect& rect, CDC& dc, const CRect& clip);
  virtual int GetHeaderHeight();
  virtual int GetRowHeight();

  // The drag line's position while a border drag is under way (-1 when none).
  int GetDragLinePosition() const { return m_dragLineX; }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnLButtonDblClk(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnCancelMode();
  // Puts the border-drag line over a finished paint (XOR, so drawing it twice takes it away).
  void DrawDragLineOver(CDC& dc, const CRect& client);
  // Drops the drag line and repaints the strip it covered.
  void ForgetDragLine();
  void Notify(UINT kind, UINT_PTR id, UINT code);
  int ClientWidth() const;
  int ClientHeight() const;
  int FixedRight() const;
  // Where a run of columns laid side by side met an edge: the column that crossed it (-1 when all fit) and
  // whether any of that column lies within the edge.
  struct ColumnCut {
    int column = -1;
    bool shows = false;
  };
  // Lays the shown columns from `first` on side by side from x, each whole and visible, up to the first one that
  // ends past `edge`: that one is the cut, placed whole, for the caller to clip. Hidden columns get an empty
  // rectangle.
  ColumnCut LayColumnsRightward(int first, int x, int height, int edge);
  // The same from `last` down to `stop` leftward from `right`, up to the first one that starts left of `edge`:
  // that one is the cut, placed from the edge on when it reaches it, else left where it was.
  ColumnCut LayColumnsLeftward(int last, int stop, int right, int height, int edge);

  CGridColumn m_columns[kGridMaxColumns];
  int m_columnCount = 0;
  int m_firstScroll = 2;
  int m_lastVisible = -1;
  int m_fixedCount = 2;
  int m_dragColumn = -1;
  int m_rowSpacing = 1;
  int m_pressedColumn = -1;
  BOOL m_captured = FALSE;
  BOOL m_resizing = FALSE;
  int m_dragLineX = -1;
  BOOL m_dragLineDrawn = FALSE;
  BOOL m_headerShown = TRUE;
  BOOL m_headerPressed = FALSE;
  BOOL m_resizeEnabled = TRUE;
  BOOL m_doubleBuffered = TRUE;
  int m_lastWidth = 0;
  int m_lastHeight = 0;
  int m_layoutMode = 1;
  BOOL m_layoutValid = FALSE;
  int m_fixedRowHeight = -1;
  CColorSet* m_colorSet = nullptr;
  UINT m_id = 0;
};
