#pragma once
// CDateTimeBtn: the 16 x 16 date button in the past-day chart's top-left corner. A click opens the calendar just
// below it, limited to the range the chart set and preselecting the button's day; whatever way the calendar
// ends, its date becomes the button's and is sent to the chart as WM_HIST_DATE_SELECTED.

#include <optional>

#include "platform/core/Time.h"
#include "platform/ui/IconButton.h"

class CDateTimeBtn : public CKVIconButton {
 public:
  explicit CDateTimeBtn(CWnd* owner);
  CDateTimeBtn() = default;

  void SetDate(const std::optional<CTime>& date) { m_date = date; }
  const std::optional<CTime>& GetDate() const { return m_date; }
  void SetRange(const std::optional<CTime>& minimum, const std::optional<CTime>& maximum) {
    m_minimum = minimum;
    m_maximum = maximum;
  }
  const std::optional<CTime>& GetMinimum() const { return m_minimum; }
  const std::optional<CTime>& GetMaximum() const { return m_maximum; }
  void SetOwner(CWnd* owner) { m_owner = owner; }
  // Runs the calendar and hands its date to the owner (what the button's click does after the button's own
  // handling).
  void OpenCalendar();

 protected:
  void OnLButtonUp(UINT flags, CPoint point) override;

 private:
  std::optional<CTime> m_date;
  std::optional<CTime> m_minimum;
  std::optional<CTime> m_maximum;
  CWnd* m_owner = nullptr;
};
