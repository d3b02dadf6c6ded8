#pragma once
// CShortCutBar: the warrant page's shortcut bar. The HTML control inside it reports a click into its page to
// its parent, which here is the bar: the bar hands the notice on to the warrant page, which activates its pane.
// Each item's row shows the item's tool tip when the pointer rests on it.

#include <string>

#include "platform/ui/ShortcutBarCtrl.h"
#include "platform/ui/ToolTip.h"

class CShortCutBar : public CShortcutBarCtrl {
 public:
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The tip the bar would show now at a point of its client area; empty off the items' rows.
  std::string GetTipTextAt(CPoint point) const { return m_tips.GetTipTextAt(point); }

 private:
  LRESULT OnControlNotice();

  CToolTipCtrl m_tips;
};
