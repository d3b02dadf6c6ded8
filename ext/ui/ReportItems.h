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
// suffix, and sorted by its value. A value that is not a number (not finite, or a display text that does not
// start with one) is invalid: it sorts first and shows "--", its own text, or with SetInvalidValueShowSpace
// nothing at all.
class CReportRecordItemNumber : public CReportRecordItem {
 public:
  explicit CReportRecordItemNumber(double value, int decimals = -1, std::string prefix = {}, std::string suffix = {},
                                   DWORD flags = 0);
  // The decimals from a "%.<n>f" format (any other format: as many as the value needs).
  CReportRecordItemNumber(double value, const char* format, int decimals, std::string prefix, std::string suffix,
                          DWORD flags);
  // A number given as it is shown; its leading number is the value it sorts by.
  CReportRecordItemNumber(const std::string& displayText, int decimals, std::string prefix, std::string suffix,
                          DWORD flags);
  std::string GetCaption() const override;
  int Compare(const CReportRecordItem& other) const override;
  double GetValue() const { return m_value; }
  void SetValue(double value);
  BOOL IsValid() const { return m_valid ? TRUE : FALSE; }
  void SetInvalidValueShowSpace(BOOL space) { m_invalidShowsSpace = space != FALSE; }
  DWORD GetFlags() const { return m_flags; }

 private:
  double m_value;
  int m_decimals;
  std::string m_prefix;
  std::string m_suffix;
  DWORD m_flags;
  bool m_valid = true;
  bool m_invalidShowsSpace = false;
  bool m_hasText = false;
  std::string m_text;
};
