#pragma once
// CNewsBarTitleWnd: the only child of the bottom news bar: it holds the headline rows and their flat scroll bar,
// gives the rows their columns, keys and scrolling, and follows the bar's list as it is rebuilt or extended.

#include <memory>
#include <vector>

#include "news/NewsTitleWnd.h"
#include "platform/ui/Wnd.h"

class CDC;
class CFlatScrollbar;
class CNewsArray;
class CNewsBarGrid;
class CNewsBarWnd;

class CNewsBarTitleWnd : public CWnd {
 public:
  // The children take the ids and the scroll bar's width of the news pane's headline list.
  static constexpr UINT kScrollBarId = CNewsTitleWnd::kScrollBarId;
  static constexpr UINT kGridId = CNewsTitleWnd::kGridId;
  static constexpr int kScrollBarWidth = CNewsTitleWnd::kSideWidth;
  // The first column's width; it is never drawn.
  static constexpr int kLeadWidth = 10;
  // The time column without a font to measure it in.
  static constexpr int kTimeWidthWithoutFont = 50;

  CNewsBarTitleWnd();
  ~CNewsBarTitleWnd() override;

  CNewsBarGrid* GetGrid() const { return m_grid.get(); }
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  CNewsBarWnd* GetBarWnd() const;
  CNewsArray* GetNewsArray() const;

  // After the bar's list was rebuilt or extended; changed: the rows on view show other headlines.
  virtual void OnNewsArrayChanged(BOOL changed);
  // The columns, the layout and the scroll bar for a new list.
  void InitLayout();
  // Back to the newest headline with nothing saved (new filters).
  void ResetView();
  // A new font: row height, layout, column widths.
  void ApplyFont();
  // The first row shows the newest headline, selected.
  void GoNewest();
  // The rows and the scroll bar at their places into a printer's or a picture's context, at the scale.
  void PrintTo(CDC* dc, int scale);
  void OnColorsChanged();
  // After the store's list was emptied and asked for again.
  void OnNewsReloaded();

  // The three column widths for a client width (-1: the window's).
  std::vector<UINT> CalcColumnWidths(int width);
  void LayoutAll(int cx, int cy);
  void LayoutChildren(int cx, int cy);
  void UpdateScrollBar();
  BOOL NeedsScrollBar(int cy) const;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void SetupColumns();
  void UpdateColumnWidths(int width);
  void OnVScroll(UINT code, int position);
  BOOL IsBareFullScreen() const;
  void InvalidateBareArea();

  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  std::unique_ptr<CNewsBarGrid> m_grid;
};
