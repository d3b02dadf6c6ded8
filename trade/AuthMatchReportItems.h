#pragma once
// The cells of the order and fill report rows: a number with its decimals, grouped by thousands between a prefix
// and a suffix and blank for 0 when asked, and a product text sorted by a key of its own.

#include <cstdint>
#include <memory>
#include <string>

#include "ext/ui/ReportItems.h"
#include "platform/ui/ReportControl.h"

class CAuthMatchReportRecordItemNumber : public CReportRecordItemNumber {
 public:
  CAuthMatchReportRecordItemNumber(double value, int decimals, std::string suffix, std::string prefix);
  CAuthMatchReportRecordItemNumber(double value, const char* format, int decimals, std::string suffix,
                                   std::string prefix);
  void SetBlankWhenZero(BOOL on) { m_blankWhenZero = on != FALSE; }
  // Empty for 0 with blank-when-zero on; otherwise the prefix, the number grouped by thousands with its decimals,
  // the suffix.
  std::string GetCaption() const override;

 private:
  int m_decimals;
  std::string m_suffix;
  std::string m_prefix;
  bool m_blankWhenZero = false;
};

class CAuthMatchReportRecordItemProdID : public CReportRecordItemText {
 public:
  CAuthMatchReportRecordItemProdID(std::string text, std::string sortKey);
  const std::string& GetSortKey() const { return m_sortKey; }
  // The sort keys compared, case sensitive; an item of another kind counts as an empty key.
  int Compare(const CReportRecordItem& other) const override;

 private:
  std::string m_sortKey;
};

// A time cell of a report row: a time after the epoch's start shows its local clock time (or its date) with the
// whole date and time as its tip; a time of 0 or less is no time and shows the given caption ("--" or " ") only.
class CAuthMatchReportRecordItemTime : public CReportRecordItemDateTime {
 public:
  enum class Shows { kClock, kDate };
  CAuthMatchReportRecordItemTime(std::int64_t time, Shows shows, std::string emptyCaption = "--");
  std::string GetCaption() const override;
  bool HasTime() const { return m_hasTime; }

 private:
  bool m_hasTime;
  std::string m_emptyCaption;
};
