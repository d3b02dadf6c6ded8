/*
 * Draws an icon button with a drop-down arrow and runs its pop-up menu. The constructor creates
 * the menu, so items can be added from then on. The owner asks HitMenuBtn about a click and calls
 * TrackMenu itself, since nothing here opens the menu.
 */
#include "platform/ui/CoolBtn.h"

#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"


CCoolBtn::CCoolBtn() { m_menu.CreatePopupMenu(); }
CCoolBtn::~CCoolBtn() = default;

BOOL CCoolBtn::AddMenuItem(UINT id, const std::string& text, UINT flags) { return m_menu.AppendMenu(flags, id, text); }

BOOL CCoolBtn::EnableMenuItem(UINT id, BOOL enable) {
  // The menu call answers the item's earlier state, or -1 for a missing id, so an earlier state of
  // 0 still counts as success.
  return m_menu.EnableMenuItem(id, MF_BYCOMMAND | (enable ? MF_ENABLED : MF_GRAYED)) != static_cast<UINT>(-1);
}

BOOL CCoolBtn::CheckMenuItem(UINT id, BOOL check) {
  return m_menu.CheckMenuItem(id, MF_BYCOMMAND | (check ? MF_CHECKED : MF_UNCHECKED)) != static_cast<UINT>(-1);
}

BOOL CCoolBtn::RemoveMenuItem(UINT id) { return m_menu.RemoveMenu(id, MF_BYCOMMAND); }

BOOL CCoolBtn::HitMenuBtn(CPoint point) const {
  CRect client;
  GetClientRect(&client);
  // In a client 100 wide the strip is x 88 to 99.
  return client.PtInRect(point) && point.x >= client.right - kArrowStripWidth ? TRUE : FALSE;
}

UINT CCoolBtn::TrackMenu() {
  CRect window;
  GetWindowRect(&window);
  return m_menu.TrackPopupMenu(TPM_LEFTALIGN | TPM_RETURNCMD, window.left, window.bottom, GetParent());
}

void CCoolBtn::DrawButton(CDC& dc, const CRect& client) {
  CKVIconButton::DrawButton(dc, client);
  // A pixel at the tip and three lines above it, each one pixel wider on both sides.
  const COLORREF color = GetSysColor(COLOR_WINDOWTEXT);
  const int tipX = client.right - kArrowTipInset;
  const int tipY = client.top + client.Height() / 2;
  // At that width the tip is at x 94 and the top line covers 91 to 97.
  for (int row = 0; row < 4; ++row) dc.FillSolidRect(tipX - row, tipY - row, 2 * row + 1, 1, color);
}

void CCoolBtn::OnSetFocus(CWnd* oldWnd) {
  CKVIconButton::OnSetFocus(oldWnd);
  Invalidate();
}

void CCoolBtn::OnMouseMove(UINT flags, CPoint point) {
  CKVIconButton::OnMouseMove(flags, point);
  Invalidate();
}
