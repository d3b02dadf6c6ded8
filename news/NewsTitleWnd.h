#pragma once
// CNewsTitleWnd: the headline list of a news pane. It hosts the headline grid and gives it its columns, its keys,
// its scroll bar and the reactions to the pane's news array changing; above the grid it can show a title line
// naming the pane's chosen providers and filter marks. It is the upper pane of the news pane's split window.

#include <memory>
#include <string>
#include <vector>

#include "news/NewsChildWnd.h"

class CFlatScrollbar;
class CImageList;
class CKVIconButton;
class CDC;
class CNewsArray;
class CNewsGrid;
class CNewsModeData;
class CNewsPaneWnd;
class CToolTipCtrl;

class CNewsTitleWnd : public CNewsChildWnd {
  DECLARE_DYNCREATE(CNewsTitleWnd, CNewsChildWnd)
  static constexpr UINT kNewestButtonId = 9073;
  static constexpr UINT kScrollBarId = 9074;
  static constexpr UINT kGridId = 9075;
  static constexpr int kSideWidth = 16;
  static constexpr UINT IDS_NEWEST_TIP = 43690;
  // The newest-headline button's picture: image 9 of the 16-pixel strip 57 on its grey mask.
  static constexpr UINT kNewestBitmap = 57;
  static constexpr int kNewestImage = 9;
  static constexpr COLORREF kNewestMask = RGB(192, 192, 192);
  static constexpr UINT IDS_ALL_PROVIDERS = 43692;
  static constexpr UINT IDS_SYMBOL_FILTER_MARK = 43694;
  static constexpr UINT IDS_CATEGORY_FILTER_MARK = 43695;

  CNewsTitleWnd();
  ~CNewsTitleWnd() override;

  CNewsGrid* GetGrid() const { return m_grid.get(); }
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }
  CKVIconButton* GetNewestButton() const { return m_newestButton.get(); }
  CToolTipCtrl* GetButtonTip() const { return m_toolTip.get(); }

  // The child-window operations the pane and the split window drive.
  void InitChild() override;
  void RefreshLayout() override;
  // One headline row.
  int GetMinHeight() override;
  void OnNewsArrayChanged(BOOL visibleChanged) override;
  void ResetChild() override;
  void OnColorsChanged() override;
  void OnNewItems(CNewsArray* array);
  void ReloadList();
  void SetSelectionMark(int show);
  int GetFirstVisible() const;
  int GetVisibleRowCount() const;
  int FindSelectedIndex() const;
  // The list as it shows, into a printer's or a picture's context: background and title line, then the grid,
  // the newest button and the scroll bar at their places, each at the scale.
  void Print(CDC* dc, int scale);
  void AppendTitleHtml(std::string& html);
  void AppendRowsHtml(std::string& html);
  int GetTitleHeight();
  // The providers chosen in the settings by name (43692 for none) and the filter marks.
  std::string BuildTitleText();
  // The three column widths for a client width (-1: the window's); FALSE without the mode's font.
  BOOL CalcWidths(int width, std::vector<UINT>& widths);
  // The newest-headline command: the list goes to the newest headline.
  void ShowNewest();
  void Layout(int cx, int cy);
  void UpdateScroll();
  // Enter: the selection's story where the pane's layout shows stories.
  void ActivateSelected();

  CNewsPaneWnd* GetPaneWnd() const;
  CNewsModeData* GetNewsModeData() const;
  CNewsArray* GetNewsArray() const;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnDestroy() override;
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnKeyDown(UINT ch, UINT repeat, UINT flags) override;
  BOOL OnMouseWheel(UINT flags, short delta, CPoint point) override;
  void OnRButtonUp(UINT flags, CPoint point) override;
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
  void OnSetFocus(CWnd* oldWnd) override;
  void OnKillFocus(CWnd* newWnd) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  void OnVScroll(UINT code, int position);
  void PaintTitle(CDC& dc);
  void SetupColumns();
  void ApplyWidths(int width);
  void SizeLayout(int cx, int cy);
  void InvalidateTitle();
  BOOL NeedsScrollBar(int height);

  std::unique_ptr<CKVIconButton> m_newestButton;
  std::unique_ptr<CImageList> m_newestImages;
  std::unique_ptr<CToolTipCtrl> m_toolTip;
  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  std::unique_ptr<CNewsGrid> m_grid;
  int m_lastOpened = -1;
};
