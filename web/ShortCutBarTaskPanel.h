#pragma once
// CShortCutBarTaskPanel: the warrant page's panel of the user's symbol lists, shown by the shortcut bar's list
// item; made by its run-time class like the kit's other panels. An item shows its tool tip (a list's title)
// when the pointer rests on its row.

#include <string>

#include "platform/ui/TaskPanel.h"
#include "platform/ui/ToolTip.h"

class CShortCutBarTaskPanel : public CTaskPanel {
  DECLARE_DYNCREATE(CShortCutBarTaskPanel, CTaskPanel)
  BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  // The tip the panel would show now at a point of its client area; empty where no item with a tip lies.
  std::string GetTipTextAt(CPoint point) const { return m_tips.GetTipTextAt(point); }

 private:
  CToolTipCtrl m_tips;
  // The text of the item under the pointer, found again by its group's id and its own at each request: groups
  // and items may share an id, and the panel may have been refilled since the hit test.
  std::string TipText() const;

  bool m_tipIsGroup = false;
  UINT m_tipGroup = 0;
  UINT m_tipItemId = 0;
};
