/*
 * Steps a decimal number that is kept only in the text of a buddy edit. Clicks and wheel turns
 * become a direction; StepAsUser reads the text, works out the next value and types it back into
 * the edit. Range, delta and decimals are held here, and the decimals are passed on by both
 * SetBuddy and SetDecimals, so the two may be called in either order.
 */
#include "platform/ui/NumSpinCtrl.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/DC.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/SpinArrows.h"

BOOL CNumSpinCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  return CWnd::Create("msctls_updown32", std::string(), WS_CHILD | style, rect, parent, id);
}

void CNumSpinCtrl::SetBuddy(CNumEdit* buddy) {
  m_buddy = buddy;
  if (m_buddy != nullptr) m_buddy->SetDecimals(m_decimals);
}

void CNumSpinCtrl::SetRange(double lower, double upper) {
  m_lower = lower;
  m_upper = std::max(lower, upper);
}

void CNumSpinCtrl::GetRange(double& lower, double& upper) const {
  lower = m_lower;
  upper = m_upper;
}

void CNumSpinCtrl::SetDelta(double delta) {
  // Zero or less keeps the old delta, because StepAsUser divides by it.
  if (delta > 0) m_delta = delta;
}

void CNumSpinCtrl::SetDecimals(int decimals) {
  m_decimals = std::max(0, decimals);
  if (m_buddy != nullptr) m_buddy->SetDecimals(m_decimals);
}

void CNumSpinCtrl::SetPos(double pos) {
  if (m_buddy != nullptr) m_buddy->SetValue(std::clamp(pos, m_lower, m_upper));
}

double CNumSpinCtrl::GetPos(BOOL* valid) const {
  if (m_buddy == nullptr) {
    if (valid != nullptr) *valid = FALSE;
    return 0;
  }
  return m_buddy->GetValue(valid);
}

BOOL CNumSpinCtrl::StepAsUser(int direction) {
  if (m_buddy == nullptr || direction == 0 || !IsWindowEnabled()) return FALSE;
  BOOL valid = FALSE;
  const double now = GetPos(&valid);
  // A step lands on the delta's grid from the lower end, so a typed 2.3 goes to 2.5 or 2.0, not to 2.8.
  const double steps = valid ? (now - m_lower) / m_delta : 0;
  // From 0 by 0.5, 2.3 is 4.6 steps: up gives 5 (2.5), down gives 4 (2.0). The 1e-9 lets a
  // quotient of 2.9999999999 count as 3, so up moves on to 4.
  const double grid = direction > 0 ? std::floor(steps + 1e-9) + 1 : std::ceil(steps - 1e-9) - 1;
  // The upper end may lie off the grid: in 0 to 1 by 0.3, up from 0.9 stops at 1 and down from
  // there returns to 0.9.
  const double next = std::clamp(m_lower + (valid ? grid : 0) * m_delta, m_lower, m_upper);
  return m_buddy->TypeText(m_buddy->FormatValue(next));
}

void CNumSpinCtrl::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  DrawSpinArrows(dc, client, IsWindowEnabled());
}

void CNumSpinCtrl::OnLButtonDown(UINT, CPoint point) {
  CRect client;
  GetClientRect(&client);
  StepAsUser(SpinArrowStep(client, point));
}

BOOL CNumSpinCtrl::OnMouseWheel(UINT, short delta, CPoint) {
  StepAsUser(delta > 0 ? 1 : (delta < 0 ? -1 : 0));
  return TRUE;
}
