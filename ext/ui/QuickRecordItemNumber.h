#pragma once
// CQuickRecordItemNumber: a number cell of the trade reports' records whose text may drop the ending zeros of
// its decimals ("580.50" shows "580.5"). Whether it does is the cell's trim value, which the report views' layouts
// set: the combined layout shows the numbers as the broker priced them, the split layouts trimmed.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/ReportControl.h"

class CQuickRecordItemNumber : public CReportRecordItemText {
 public:
  explicit CQuickRecordItemNumber(double value = 0.0, BOOL trim = TRUE) : m_value(value), m_trim(trim != FALSE) {}

  double GetNumber() const { return m_value; }
  void SetNumber(double value) { m_value = value; }
  BOOL GetTrimValue() const { return m_trim ? TRUE : FALSE; }
  void SetTrimValue(BOOL trim) { m_trim = trim != FALSE; }

 private:
  double m_value;
  bool m_trim;
};
