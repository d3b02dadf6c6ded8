#pragma once
// CCalendarDlg: the small calendar the past-day chart's date button opens just below itself: a month calendar
// limited to the chart's range of days, preselecting the button's day. A day picked ends it with IDOK; a click
// outside it (the focus leaving the calendar) ends it with IDCANCEL; either way its result date is what the
// calendar held, which the button hands to the chart.

#include <optional>

#include "platform/core/Time.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/Rect.h"
#include "tick/KvMonthCal.h"

class CCalendarDlg : public CDialog {
 public:
  // position: the rectangle (in screen coordinates) whose left and bottom place the dialog.
  CCalendarDlg(CWnd* owner, const CRect& position, const CRect& second);
  CCalendarDlg();

  void SetInitialDate(const std::optional<CTime>& date) { m_initial = date; }
  void SetRange(const std::optional<CTime>& minimum, const std::optional<CTime>& maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
  }
  CTime GetResultDate() const { return m_result; }
  CKvMonthCal& GetCalendar() { return m_calendar; }
  const CRect& GetPosition() const { return m_position; }

  // The day the dialog preselects: the initial date when set (later than time 0), else today; kept inside the
  // range (the nearer end) unless no maximum is set.
  static CTime PreselectedDate(const std::optional<CTime>& initial, const std::optional<CTime>& minimum,
                               const std::optional<CTime>& maximum, const CTime& today);

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

 private:
  CKvMonthCal m_calendar;
  std::optional<CTime> m_initial;
  CTime m_result{0};
  std::optional<CTime> m_minimum;
  std::optional<CTime> m_maximum;
  CRect m_position;
  CRect m_second;
  CWnd* m_owner = nullptr;
};
