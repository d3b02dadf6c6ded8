#include "ext/ui/ReportItems.h"

#include <cstdio>
#include <utility>

namespace {
constexpr const char* kCheckedMark = "\u2611";
constexpr const char* kUncheckedMark = "\u2610";
// The most decimals a number shown "as it needs" keeps.
constexpr int kMaxShortestDigits = 15;
}  // namespace

std::string CKvtRecordItemCheck::GetCaption() const { return m_checked ? kCheckedMark : kUncheckedMark; }

int CKvtRecordItemCheck::Compare(const CReportRecordItem& other) const {
  if (const auto* check = dynamic_cast<const CKvtRecordItemCheck*>(&other))
    return static_cast<int>(m_checked) - static_cast<int>(check->m_checked);
  return CReportRecordItem::Compare(other);
}

CReportRecordItemNumber::CReportRecordItemNumber(double value, int decimals, std::string prefix, std::string suffix,
                                                 DWORD flags)
    : m_value(value), m_decimals(decimals), m_prefix(std::move(prefix)), m_suffix(std::move(suffix)), m_flags(flags) {}

std::string CReportRecordItemNumber::GetCaption() const {
  char text[64];
  if (m_decimals >= 0)
    std::snprintf(text, sizeof text, "%.*f", m_decimals, m_value);
  else
    std::snprintf(text, sizeof text, "%.*g", kMaxShortestDigits, m_value);
  return m_prefix + text + m_suffix;
}

int CReportRecordItemNumber::Compare(const CReportRecordItem& other) const {
  if (const auto* number = dynamic_cast<const CReportRecordItemNumber*>(&other))
    return m_value < number->m_value ? -1 : (number->m_value < m_value ? 1 : 0);
  return CReportRecordItem::Compare(other);
}
