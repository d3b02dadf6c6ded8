#pragma once
// CMonthCalCtrl: the month calendar: one selected day inside an optional range of days, shown a month at a time.
// A day the user picks (a click on it, or SelectAsUser) reaches the parent as WM_NOTIFY MCN_SELECT; a change from
// code tells nothing. When the focus leaves the calendar for a window outside it, the calendar hears
// WM_KILLFOCUS, so a calendar that pops up under a point can close when the user clicks elsewhere. Days are kept
// as local midnights.

#include <ctime>
#include <memory>

#include "platform/core/Time.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"

constexpr UINT MCN_SELECT = 0u - 746u;

class CMonthCalCtrl : public CWnd {
 public:
  CMonthCalCtrl();
  ~CMonthCalCtrl() override;

  using CWnd::Create;
  // The selection starts on today.
  virtual BOOL Create(DWORD style, const CRect& rect, CWnd* parent, UINT id);

  // The days the user may choose from; a null end leaves that side open. The selection is held inside it.
  BOOL SetRange(const CTime* earliest, const CTime* latest);
  // Selects the day of the time; FALSE (nothing changes) for a day outside the range.
  BOOL SetCurSel(const CTime& time);
  // The selected day at its local midnight.
  BOOL GetCurSel(CTime& time) const;
  // Today's local midnight, as the calendar counts today.
  static CTime Today();
  // A day the user picks: taken into the range, selected and told to the parent. FALSE when disabled.
  BOOL SelectAsUser(const CTime& time);

 private:
  struct Impl;
  std::unique_ptr<Impl> m_impl;
};
