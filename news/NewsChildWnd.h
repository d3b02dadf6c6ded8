#pragma once
// CNewsChildWnd: the common base of the two windows a news pane's split window holds, the headline list and
// the story view. It carries the child's active flag, makes a child the user clicks the active pane of its
// split window, and declares what the pane and the split window ask of either child without knowing which.
// The split window owns its children: the object is deleted by it, never by itself.

#include "pages/modules/ChildPaneSplitWnd.h"
#include "platform/ui/Rect.h"

class CDC;

class CNewsChildWnd : public CChildPaneSplitWnd {
  DECLARE_DYNCREATE(CNewsChildWnd, CChildPaneSplitWnd)
  CNewsChildWnd();
  ~CNewsChildWnd() override;

  // FALSE when the child already is in that state.
  virtual BOOL SetActive(int active);
  int GetActive() const { return m_active; }
  virtual void InitChild() {}
  virtual void RefreshLayout() {}
  // The lowest height the child still shows something useful at (the split bar stops there).
  virtual int GetMinHeight() { return 0; }
  virtual void OnNewsArrayChanged(BOOL /*visibleChanged*/) {}
  virtual void ResetChild() {}
  virtual void OnColorsChanged() {}
  // Fills the rectangle with the window's background colour.
  virtual void DrawBackground(CDC* dc, const CRect& rect);
  virtual void OnActivated() {}

  // A click into the child (or into a window inside it) makes it the split window's active pane first; the
  // click itself goes on.
  BOOL PreTranslateMessage(MSG* msg) override;

 protected:
  void PostNcDestroy() override {}

 private:
  int m_active = 0;
};
