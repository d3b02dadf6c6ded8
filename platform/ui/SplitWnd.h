#pragma once
// CKVSplitWnd: a window that lays pane windows out over a CArea, one pane per area, with bars the user drags
// between them. Panes are made by run-time class (a class registered by name or given directly), each with its
// own creation parameter; the split window owns them (destroys their windows and deletes them), so a pane class
// must not delete itself when its window goes. Pane order always follows the areas in reading order (top to
// bottom, then left to right).
//
// Every change is reported through OnAction once it is done:
//   kActionResize (0)   the window changed size and the panes were laid out again;
//   kActionLayout (1)   a bar was dragged or moved, or a layout was restored;
//   kActionSplit (2)    a pane was split and new panes made;
//   kActionMerge (3)    a pane was merged away and destroyed.

#include <memory>
#include <vector>

#include "platform/ui/Area.h"
#include "platform/ui/Wnd.h"

struct CRuntimeClass;

class CKVSplitWnd : public CWnd {
  DECLARE_DYNCREATE(CKVSplitWnd, CWnd)
  static constexpr int kActionResize = 0;
  static constexpr int kActionLayout = 1;
  static constexpr int kActionSplit = 2;
  static constexpr int kActionMerge = 3;
  // The control id of the first pane; each pane gets the lowest id from here on that no other pane uses.
  static constexpr UINT kFirstPaneId = 0xE900;

  CKVSplitWnd();
  ~CKVSplitWnd() override;

  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  // Takes the area (sized to the client area when its size differs) and makes one pane per area: of classes[i]
  // (the last class for the areas past the list) with params[i] (null past the list) as its creation
  // parameter, WS_CHILD | WS_VISIBLE, at the area's rectangle. Destroys any panes made before. A class that
  // makes no window object, or a window that cannot be created, stops the making with FALSE: the panes made so
  // far stay.
  BOOL CreatePanes(const CArea& area, const std::vector<void*>& params,
                   const std::vector<const CRuntimeClass*>& classes);
  // Destroys and deletes every pane; the area keeps no areas.
  void DestroyPanes();

  int GetPaneCount() const;
  CWnd* GetPane(int index) const;
  // The pane's place, or -1 when the window is not a pane of this split window.
  int GetPaneIndex(const CWnd* pane) const;
  const CArea& GetArea() const;
  // Where the pane lies in the client area (empty for an unknown pane).
  CRect GetPaneRect(int index) const;

  // Splits a pane (CArea split types); the pane keeps the first part and the new panes, of the pane's class,
  // get params in order (null when the list is short).
  BOOL CheckCanSplit(const CWnd* pane, int type) const;
  BOOL Split(CWnd* pane, int type, const std::vector<void*>& params);
  // The same with the new panes of another class (a pane that adds a different part below itself).
  BOOL Split(CWnd* pane, int type, const std::vector<void*>& params, const CRuntimeClass* newClass);
  // Merges a pane away: its neighbours on a side (CArea merge sides) take its room; the pane is destroyed.
  BOOL CanMergedBy(const CWnd* pane, int side) const;
  BOOL MergedBy(CWnd* pane, int side);

  // Moves the bar under from (client coordinates) as far as to allows; FALSE when no bar lies there.
  BOOL MoveBar(CPoint from, CPoint to);
  // Whether the user is dragging a bar.
  BOOL IsTracking() const;

  // The panes and their rectangles, in pane order: what a later RestoreLayout brings back.
  struct Layout {
    std::vector<CWnd*> panes;
    std::vector<CRect> rects;
  };
  Layout SaveLayout() const;
  // Puts each pane of the layout back at its rectangle. Refused (FALSE, nothing changed) when the layout does
  // not hold exactly the current panes, each once.
  BOOL RestoreLayout(const Layout& layout);

  // The colour between the panes.
  void SetBackgroundColor(COLORREF color);

 protected:
  virtual void OnAction(int action);
  void OnPaint(CDC& dc) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnLButtonDown(UINT flags, CPoint point) override;
  void OnMouseMove(UINT flags, CPoint point) override;
  void OnLButtonUp(UINT flags, CPoint point) override;
  void OnDestroy() override;

 private:
  struct Impl;
  CWnd* MakePane(const CRuntimeClass* cls, void* param, const CRect& rect);
  void PlacePanes();
  void SortPanes();
  std::unique_ptr<Impl> m_d;
};
