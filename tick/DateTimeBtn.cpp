/*
 * A click runs the calendar modally, keeps the day it ends with and sends that day to the owner
 * window.
 */
#include "tick/DateTimeBtn.h"

#include "tick/CalendarDlg.h"
#include "tick/HistDayConstants.h"

CDateTimeBtn::CDateTimeBtn(CWnd* owner) : m_owner(owner) {}

void CDateTimeBtn::OnLButtonUp(UINT flags, CPoint point) {
  CKVIconButton::OnLButtonUp(flags, point);
  OpenCalendar();
}

void CDateTimeBtn::OpenCalendar() {
  CRect position;
  GetWindowRect(&position);
  CCalendarDlg dialog(m_owner, position, CRect());
  dialog.SetInitialDate(m_date);
  dialog.SetRange(m_minimum, m_maximum);
  dialog.DoModal();
  m_date = dialog.GetResultDate();
  if (m_owner == nullptr || m_owner->GetSafeHwnd() == nullptr) return;
  // The message carries this local's address, valid only until SendMessage returns, so a receiver
  // must copy the time.
  CTime chosen = *m_date;
  m_owner->SendMessage(WM_HIST_DATE_SELECTED, 0, reinterpret_cast<LPARAM>(&chosen));
}
