// The trade library's certificate setting of a trade service.
#include <cerrno>
#include <cstdlib>
#include <string>

#include "ext/trade/DealMgr.h"

namespace {

constexpr const char* kCASettingDaysName = "CASettingDays";
// Ten years: a longer warning is a mistyped setting.
constexpr long kMaxCASettingDays = 3650;

}  // namespace

BOOL CDealMgr::GetCASetting(const std::string& tsid, int* days) const {
  if (days == nullptr) return FALSE;
  const std::string text = GetConfigValue(tsid, kCASettingDaysName);
  if (text.empty()) return FALSE;
  char* end = nullptr;
  errno = 0;
  long value = std::strtol(text.c_str(), &end, 10);
  // A text that is not one whole number in range is no setting: the callers fall back to their own days.
  if (errno != 0 || end == text.c_str() || *end != '\0' || value < 0 || value > kMaxCASettingDays) return FALSE;
  *days = static_cast<int>(value);
  return TRUE;
}
