#pragma once
// Items of the trade reports' rows: a check box, and a number that sorts by its value.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/ReportControl.h"

// A cell with a check box; its caption is the box as a mark.
class CKvtRecordItemCheck : public CReportRecordItem {
 public:
  explicit CKvtRecordItemCheck(BOOL checked = FALSE) : m_checked(checked != FALSE) {}
  std::string GetCaption() const override;
  int Compare(const CReportRecordItem& other) const override;
  BOOL IsChecked() const { return m_checked ? TRUE : FALSE; }
  void SetChecked(BOOL checked) { m_checked = checked != FALSE; }

 private:
  bool m_checked;
};

// A number shown with a fixed count of decimals (negative: as many as it needs), between a prefix and a
// suffix, and sorted by its value.
class CReportRecordItemNumber : public CReportRecordItem {
 public:
  explicit CReportRecordItemNumber(double value, int decimals = -1, std::string prefix = {}, std::string suffix = {},
                                   DWORD flags = 0);
  std::string GetCaption() const override;
  int Compare(const CReportRecordItem& other) const override;
  double GetValue() const { return m_value; }
  void SetValue(double value) { m_value = value; }
  DWORD GetFlags() const { return m_flags; }

 private:
  double m_value;
  int m_decimals;
  std::string m_prefix;
  std::string m_suffix;
  DWORD m_flags;
};
