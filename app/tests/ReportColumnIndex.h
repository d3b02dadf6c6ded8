#pragma once
// The display column of a report that shows a record item, for the end-to-end tests that read the trade
// reports' cells; -1 when no column shows it.

#include "ext/ui/KvtReportCtrl.h"

inline int ColumnOf(const CKvtReportCtrl& report, int item) {
  for (int c = 0; c < report.GetColumnCount(); ++c)
    if (report.GetColumn(c)->GetItemIndex() == item) return c;
  return -1;
}
