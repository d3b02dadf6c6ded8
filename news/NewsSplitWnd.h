#pragma once
// CNewsSplitWnd: the news pane's split window. It holds the headline list and, below it, the story view; adds
// and removes the story view; keeps both panes at their minimum heights while the bar is dragged or the window
// is resized; records the arrangement the user leaves into the pane's settings; and frames the panes.

#include <vector>

#include "pages/panes/PaneSplitWnd.h"
#include "platform/ui/Area.h"

class CDC;
class CNewsChildWnd;
class CNewsModeData;
class CNewsPaneWnd;
class CNewsTitleWnd;

class CNewsSplitWnd : public CPaneSplitWnd {
  DECLARE_DYNCREATE(CNewsSplitWnd, CPaneSplitWnd)
  static constexpr UINT kId = 9071;
  // The only part ShowDetail handles: the story view.
  static constexpr int kDetailStory = 1;
  // The settings' presentations the arrangement records.
  static constexpr int kTypeList = 1;
  static constexpr int kTypeListAndStory = 2;
  static constexpr int kTypeStoryOnly = 4;

  CNewsSplitWnd();
  ~CNewsSplitWnd() override;

  // The panes of a layout, one per area, of the classes in order, each given the settings.
  BOOL CreateChildren(const CArea& area, CNewsModeData* data, const std::vector<const CRuntimeClass*>& classes);
  CNewsChildWnd* GetChild(int index) const;
  // The headline list when it is a pane (always pane 0 then).
  CNewsTitleWnd* GetHeadlineList() const;
  static bool IsHeadlineList(const CWnd* pane);
  // The story view is every child that is not the headline list.
  static bool IsStoryView(const CWnd* pane);

  // Adds (show) or removes the story view below the headline list; nothing unless what is the story view.
  void ShowDetail(int what, BOOL show);
  // Splits the pane and makes the other child below it, the heights in the settings' shares; the headline list
  // always ends up first. FALSE (nothing changed) when the pane's area cannot be split or the child not made.
  BOOL AddPaneBelow(CWnd* pane, CNewsModeData* data);
  void SetActivePane(CNewsChildWnd* child);
  CNewsChildWnd* GetActivePane() const { return m_active; }

  void InitChildren();
  void RefreshLayoutAll();
  void ResetAll();
  void ReloadChildren();
  void RepaintDetailTitles();
  void RedrawChildren();
  void NewsArrayChanged(BOOL visibleChanged);

  // The smallest client size at which every pane keeps the area's minimum.
  CSize CalcMinSize() const;
  void OnDrawPaneBorder(CDC* dc, const CRect& paneRect);
  // The background between the panes and their frames.
  void Paint(CDC& dc);

 protected:
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnSetFocus(CWnd* oldWnd) override;
  // The panes' right button goes on to the news pane, which opens its menu.
  void OnRButtonUp(UINT flags, CPoint point) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  CNewsPaneWnd* GetPaneWnd() const;
  CNewsModeData* GetModeData() const;
  const CRuntimeClass* ChildClass(int index) const;
  // The arrangement a resize starts again from, so shrinking to the panes' minimums and growing back keeps
  // the user's proportions.
  void SaveLastArea();
  // The bar between two stacked panes moved so that the lower, or else the upper, pane keeps its minimum.
  static void KeepMinimumHeights(CArea& area, int minUpper, int minLower);

  CNewsChildWnd* m_active = nullptr;
  CArea m_lastArea;
  bool m_hasLastArea = false;
  // How far below the bar's first pixel the drag took hold of it.
  int m_grabOffset = 0;
};
