#pragma once
// CChildPaneSplitWnd: a plain child window that paints nothing of its own and deletes itself once its window
// is gone; the base of list windows of other areas (the bid/ask quote table, the news child window).

#include "platform/ui/Wnd.h"

class CChildPaneSplitWnd : public CWnd {
  DECLARE_DYNCREATE(CChildPaneSplitWnd, CWnd)
  CChildPaneSplitWnd();
  ~CChildPaneSplitWnd() override;

 protected:
  void OnPaint(CDC& dc) override;
  void PostNcDestroy() override;
};
