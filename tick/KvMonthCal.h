#pragma once
// CKvMonthCal: the month calendar of the past-day chart's calendar dialog. When the focus leaves it, it tells the
// dialog, which closes as when the user clicks outside it.

#include "platform/ui/MonthCalCtrl.h"

class CKvMonthCal : public CMonthCalCtrl {
 public:
  CKvMonthCal() = default;

 protected:
  void OnKillFocus(CWnd* newWnd) override;
};
