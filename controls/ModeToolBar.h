#pragma once
// CModeToolBar: the mode tool bar of one pane. Every pane holds the object from its construction; the bar's
// window is made only when the pane's frame shows mode tool bars, and goes with the pane.

#include "platform/ui/Wnd.h"

class CModeToolBar : public CWnd {
  DECLARE_DYNCREATE(CModeToolBar, CWnd)
  CModeToolBar() = default;
  ~CModeToolBar() override;

  // Makes the bar's window, a hidden child of the pane; FALSE without a parent or when it cannot be made.
  BOOL CreateBar(CWnd* parent, UINT id);
  // Whether the bar's window exists.
  BOOL IsBarCreated() const { return GetSafeHwnd() != nullptr ? TRUE : FALSE; }
};
