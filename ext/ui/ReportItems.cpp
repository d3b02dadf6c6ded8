#include "ext/ui/ReportItems.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace {
constexpr const char* kCheckedMark = "\u2611";
constexpr const char* kUncheckedMark = "\u2610";
// The most decimals a number shown "as it needs" keeps.
constexpr int kMaxShortestDigits = 15;
// What an invalid number shows unless it shows nothing.
constexpr const char* kInvalidNumber = "--";

// The decimals of a "%.<n>f" format; -1 (as many as needed) for any other.
int DecimalsOf(const char* format) {
  int decimals = -1;
  char conversion = 0;
  if (format == nullptr || std::sscanf(format, "%%.%d%c", &decimals, &conversion) != 2 || conversion != 'f' ||
      decimals < 0)
    return -1;
  return decimals;
}
}  // namespace

std::string CKvtRecordItemCheck::GetCaption() const { return m_checked ? kCheckedMark : kUncheckedMark; }

int CKvtRecordItemCheck::Compare(const CReportRecordItem& other) const {
  if (const auto* check = dynamic_cast<const CKvtRecordItemCheck*>(&other))
    return static_cast<int>(m_checked) - static_cast<int>(check->m_checked);
  return CReportRecordItem::Compare(other);
}

CReportRecordItemNumber::CReportRecordItemNumber(double value, int decimals, std::string prefix, std::string suffix,
                                                 DWORD flags)
    : m_value(value), m_decimals(decimals), m_prefix(std::move(prefix)), m_suffix(std::move(suffix)), m_flags(flags) {
  SetValue(value);
}

CReportRecordItemNumber::CReportRecordItemNumber(double value, const char* format, int, std::string prefix,
                                                 std::string suffix, DWORD flags)
    : CReportRecordItemNumber(value, DecimalsOf(format), std::move(prefix), std::move(suffix), flags) {}

CReportRecordItemNumber::CReportRecordItemNumber(const std::string& displayText, int decimals, std::string prefix,
                                                 std::string suffix, DWORD flags)
    : CReportRecordItemNumber(0.0, decimals, std::move(prefix), std::move(suffix), flags) {
  m_hasText = true;
  m_text = displayText;
  char* end = nullptr;
  const double value = std::strtod(displayText.c_str(), &end);
  m_value = value;
  m_valid = end != displayText.c_str() && std::isfinite(value);
}

void CReportRecordItemNumber::SetValue(double value) {
  m_value = value;
  m_valid = std::isfinite(value);
  m_hasText = false;
}

std::string CReportRecordItemNumber::GetCaption() const {
  if (!m_valid) return m_invalidShowsSpace ? std::string() : (m_hasText ? m_text : std::string(kInvalidNumber));
  if (m_hasText) return m_prefix + m_text + m_suffix;
  char text[64];
  if (m_decimals >= 0)
    std::snprintf(text, sizeof text, "%.*f", m_decimals, m_value);
  else
    std::snprintf(text, sizeof text, "%.*g", kMaxShortestDigits, m_value);
  return m_prefix + text + m_suffix;
}

int CReportRecordItemNumber::Compare(const CReportRecordItem& other) const {
  if (const auto* number = dynamic_cast<const CReportRecordItemNumber*>(&other)) {
    if (m_valid != number->m_valid) return m_valid ? 1 : -1;
    if (!m_valid) return 0;
    return m_value < number->m_value ? -1 : (number->m_value < m_value ? 1 : 0);
  }
  return CReportRecordItem::Compare(other);
}
