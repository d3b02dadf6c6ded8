#include "tick/CalendarDlg.h"

#include "platform/ui/WindowPlacement.h"
#include "tick/HistDayConstants.h"

namespace {

// Every test of a date asks whether it is later than time 0, so an unset date never passes.
bool IsSet(const std::optional<CTime>& date) { return date.has_value() && date->GetTime() > 0; }

}  // namespace

CCalendarDlg::CCalendarDlg(CWnd* owner, const CRect& position, const CRect& second)
    : CDialog(kHistCalendarTemplate, owner), m_position(position), m_second(second), m_owner(owner) {}

CCalendarDlg::CCalendarDlg() : CDialog(kHistCalendarTemplate, nullptr) {}

CTime CCalendarDlg::PreselectedDate(const std::optional<CTime>& initial, const std::optional<CTime>& minimum,
                                    const std::optional<CTime>& maximum, const CTime& today) {
  const CTime date = IsSet(initial) ? *initial : today;
  const bool aboveMinimum = !IsSet(minimum) || date >= *minimum;
  if (!IsSet(maximum) || (aboveMinimum && date <= *maximum)) return date;
  if (IsSet(minimum) && date < *minimum) return *minimum;
  return *maximum;
}

void CCalendarDlg::BuildTemplate(CDialogTemplate& tpl) {
  tpl.Style(WS_POPUP).Size(kHistCalendarWidth, kHistCalendarHeight);
}

BOOL CCalendarDlg::OnInitDialog() {
  CDialog::OnInitDialog();
  if (!m_calendar.Create(0, CRect(0, 0, kHistCalendarWidth, kHistCalendarHeight), this, 0)) return TRUE;
  m_calendar.ShowWindow(SW_SHOW);
  const std::optional<CTime> minimum = IsSet(m_minimum) ? m_minimum : std::nullopt;
  const std::optional<CTime> maximum = IsSet(m_maximum) ? m_maximum : std::nullopt;
  m_calendar.SetRange(minimum ? &*minimum : nullptr, maximum ? &*maximum : nullptr);
  m_calendar.SetCurSel(PreselectedDate(m_initial, m_minimum, m_maximum, CMonthCalCtrl::Today()));
  m_calendar.GetCurSel(m_result);
  MoveWindow(m_position.left, m_position.bottom, kHistCalendarWidth, kHistCalendarHeight);
  m_calendar.SetFocus();
  return FALSE;
}

void CCalendarDlg::OnOK() {
  m_calendar.GetCurSel(m_result);
  CDialog::OnOK();
}

BOOL CCalendarDlg::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  if (hdr != nullptr && hdr->code == MCN_SELECT && hdr->hwndFrom == m_calendar.GetSafeHwnd()) {
    m_calendar.GetCurSel(m_result);
    EndDialog(IDOK);
    if (m_owner != nullptr && m_owner->GetSafeHwnd() != nullptr) m_owner->SetFocus();
    return TRUE;
  }
  return CDialog::OnNotify(wParam, lParam, result);
}

LRESULT CCalendarDlg::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  // The focus leaving the calendar for any window but the calendar itself is a click outside: cancel, keeping the
  // preselected date. The dialog's own frame handing the focus to its calendar is no such click.
  if (message == WM_KILLFOCUS && lParam == kHistCalendarFocusLeft) {
    if (reinterpret_cast<HWND>(wParam) != m_calendar.GetSafeHwnd() && IsModalRunning()) EndDialog(IDCANCEL);
    return 0;
  }
  return CDialog::WindowProc(message, wParam, lParam);
}
