/*
 * Adds tool tips and a notice relay to the shortcut bar control. Create hooks two callbacks into
 * m_tips: the hit test names the item under the pointer by its id, and the text handler looks that
 * id up again, so an item removed in between gives an empty tip. WindowProc relays the HTML
 * control's notice and ends the tips with the window.
 */
#include "web/ShortCutBar.h"

#include "ext/base/KVLog.h"
#include "ext/ui/UiConstants.h"

BOOL CShortCutBar::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  if (!CShortcutBarCtrl::Create(style, rect, parent, id)) return FALSE;
  if (!m_tips.Create(this)) {
    // The bar works without tips, so this failure is only logged and Create still succeeds.
    KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CShortCutBar: no tool tips for the items");
    return TRUE;
  }
  // The tool under the pointer is the item whose row it rests on; the chosen item's window has tips of its own.
  m_tips.SetHitTest([this](CPoint point, CRect* toolRect) {
    const CShortcutBarItem* item = HitTest(point);
    if (item == nullptr) return -1;
    if (toolRect != nullptr) GetItemRect(item, toolRect);
    return static_cast<int>(item->GetID());
  });
  m_tips.SetNeedTextHandler([this](UINT itemId, CPoint) {
    const CShortcutBarItem* item = FindItem(itemId);
    return item != nullptr ? item->GetTooltip() : std::string();
  });
  return TRUE;
}

LRESULT CShortCutBar::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_HTMLCTRL_SETFOCUS) return OnControlNotice();
  if (message == WM_DESTROY) m_tips.Destroy();
  return CShortcutBarCtrl::WindowProc(message, wParam, lParam);
}

LRESULT CShortCutBar::OnControlNotice() {
  // Posted, not sent, so the HTML control has its answer before the parent reacts.
  if (CWnd* parent = GetParent()) parent->PostMessage(WM_HTMLCTRL_SETFOCUS, 0, 0);
  return 1;
}
