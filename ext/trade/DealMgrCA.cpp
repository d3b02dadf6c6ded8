// The trade library's certificate setting of a trade service and the broker's certificate page.
#include <cerrno>
#include <cstdlib>
#include <string>

#include "ext/trade/DealMgr.h"
#include "platform/ui/DesktopBrowser.h"

namespace {

constexpr const char* kCASettingDaysName = "CASettingDays";
// The broker's certificate page of a service, a value of its trade-server entry.
constexpr const char* kCAWebUrlName = "CAWebUrl";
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

BOOL CDealMgr::InvokeCaWeb(const std::string& /*signer*/, const std::string& /*tradeId*/, int /*flag*/) const {
  // The broker's page asks who the user is itself: neither the signer nor the account goes into the address.
  const std::string url = GetConfigValue(std::string(), kCAWebUrlName);
  if (url.empty()) return FALSE;
  return OpenInDesktopBrowser(url) == DesktopBrowserResult::kOpened ? TRUE : FALSE;
}
