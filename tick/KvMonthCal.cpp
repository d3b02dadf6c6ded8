/*
 * Forwards the lost focus to the parent, if any, after the base handling.
 */
#include "tick/KvMonthCal.h"

#include "tick/HistDayConstants.h"

void CKvMonthCal::OnKillFocus(CWnd* newWnd) {
  CMonthCalCtrl::OnKillFocus(newWnd);
  if (CWnd* dialog = GetParent()) dialog->SendMessage(WM_KILLFOCUS, 0, kHistCalendarFocusLeft);
}
