#pragma once
// CScrollContainerWnd: a window filled by one flat scroll bar that keeps a position, a page and a maximum; its
// parent repaints at the new position on every scroll.

#include <memory>

#include "platform/ui/Wnd.h"

class CFlatScrollbar;

class CScrollContainerWnd : public CWnd {
  DECLARE_DYNCREATE(CScrollContainerWnd, CWnd)
  CScrollContainerWnd();
  ~CScrollContainerWnd() override;

  // The next position for a scroll code from position p (thumb: the dragged position): a page left stops at 0;
  // a page or a step right stops where the last page begins (max - page + 1); -1 for a step left from 0.
  static int NextScrollPos(int code, int p, int thumb, int page, int max);

  // -1 leaves a value as it is; a page of 0 too.
  void SetScrollRange(int minPos, int maxPos, int pos, int page);
  int GetScrollPos() const;
  int GetStoredPos() const { return m_nPos; }
  void HideScrollBar();
  BOOL PrintScrollBar(CDC* dc);
  CFlatScrollbar* GetScrollBar() const { return m_scrollBar.get(); }

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 protected:
  int OnCreate(LPCREATESTRUCT createStruct) override;
  void OnSize(UINT type, int cx, int cy) override;
  void OnPaint(CDC& dc) override;

 private:
  void OnHScroll(int code, int thumb);

  std::unique_ptr<CFlatScrollbar> m_scrollBar;
  int m_nPos = 0;
  int m_nPage = 0;
  int m_nMax = 0;
};
