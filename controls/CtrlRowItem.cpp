/*
 * Holds one control's place in a row and keeps its width in range when a limit or the rectangle is
 * set.
 */
#include "controls/CtrlRowItem.h"

#include <algorithm>

#include "platform/ui/Dialog.h"
#include "platform/ui/WindowPlacement.h"

void CCtrlRowItem::Init(const CDialog* dialog, int id, BOOL visible, BOOL enabled, int alignment) {
  m_d.id = id;
  SetVisible(visible);
  SetEnabled(enabled);
  m_d.alignment = alignment;
  // Drops the rectangle of an earlier Init, so a missing control ends with an empty one and a
  // width range of 0 to 0.
  m_rect = CRect();
  if (dialog == nullptr) return;
  ReadRect(dialog);
  m_d.minWidth = m_rect.Width();
  m_d.maxWidth = m_rect.Width();
}

void CCtrlRowItem::Init(const CDialog* dialog, const Descriptor& descriptor, const CRect& rect) {
  m_d = descriptor;
  m_rect = rect;
  if (m_rect.IsRectEmpty() && dialog != nullptr) ReadRect(dialog);
}

void CCtrlRowItem::ReadRect(const CDialog* dialog) {
  const CWnd* control = dialog->GetDlgItem(m_d.id);
  if (control == nullptr) return;  // a missing control leaves the rectangle empty; the row skips it
  CRect rect;
  control->GetWindowRect(&rect);
  // The item's rectangle changes only if the conversion succeeds.
  if (ScreenToClient(dialog->GetSafeHwnd(), &rect)) m_rect = rect;
}

void CCtrlRowItem::SetMinWidth(int width) {
  m_d.minWidth = width;
  Clamp();
}

void CCtrlRowItem::SetMaxWidth(int width) {
  m_d.maxWidth = width;
  Clamp();
}

void CCtrlRowItem::SetRect(const CRect& rect) {
  m_rect = rect;
  Clamp();
}

void CCtrlRowItem::Clamp() {
  // The left edge stays. The maximum is applied last and wins: minimum 50, maximum 40 and width 60
  // give 40.
  m_rect.right = m_rect.left + std::min(std::max(m_d.minWidth, m_rect.Width()), m_d.maxWidth);
}
