#include "web/MenuCAHandler.h"

#include <ctime>

#include "ext/base/KvcUtil.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "platform/core/StrFormat.h"
#include "platform/core/WebAddress.h"

namespace {

constexpr int kPurchaseId = 7001;
constexpr int kRelatedCAId1 = 7005;
constexpr int kRelatedCAId2 = 7006;
constexpr size_t kPurchaseDigits = 4;

std::tm LocalParts(std::int64_t time) {
  const std::time_t t = static_cast<std::time_t>(time);
  std::tm parts{};
  localtime_r(&t, &parts);
  return parts;
}

// A text of digits as a number; nothing for an empty text, another character or a number too large.
std::optional<long long> Digits(const std::string& text) {
  if (text.empty() || text.size() > 17) return std::nullopt;
  long long value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

std::optional<std::string> CMD5DataPurchase::MakeData(const std::string& userId, std::int64_t time) const {
  if (m_parts.size() != kPurchaseDigits || userId.size() < kPurchaseDigits) return std::nullopt;
  const std::tm parts = LocalParts(time);
  const std::string last = userId.substr(userId.size() - kPurchaseDigits);
  long long sum = 0;
  for (size_t i = 0; i < kPurchaseDigits; ++i) {
    if (last[i] < '0' || last[i] > '9') return std::nullopt;
    int part = 0;
    switch (m_parts[i]) {
      case 'M': part = parts.tm_mon + 1; break;
      case 'D': part = parts.tm_mday; break;
      case 'N': part = parts.tm_min; break;
      case 'S': part = parts.tm_sec; break;
      default: return std::nullopt;
    }
    sum += static_cast<long long>(last[i] - '0') * part;
  }
  return userId + std::to_string(sum);
}

std::optional<std::string> CMD5DataRelatedCA::MakeData(const std::string& userId, std::int64_t time) const {
  if (m_divisor <= 0 || m_modulus <= 0 || userId.size() < 2) return std::nullopt;
  const std::optional<long long> rest = Digits(userId.substr(1));
  if (!rest) return std::nullopt;
  const std::tm parts = LocalParts(time);
  const long long date = (parts.tm_year + 1900) * 10000LL + (parts.tm_mon + 1) * 100 + parts.tm_mday;
  return std::to_string((date + *rest) / m_divisor % m_modulus);
}

std::unique_ptr<IRuleMD5Data> CMenuCAHandler::RuleOf(int id, const MenuHandlerSettings& settings) {
  if (id == kPurchaseId) return std::make_unique<CMD5DataPurchase>(settings.caPurchaseParts);
  if (id == kRelatedCAId1 || id == kRelatedCAId2)
    return std::make_unique<CMD5DataRelatedCA>(settings.caDivisor, settings.caModulus);
  return nullptr;
}

std::optional<std::string> CMenuCAHandler::BuildCALink(const std::string& link, int id, const std::string& userId,
                                                       std::int64_t time, const MenuHandlerSettings& settings) {
  const std::unique_ptr<IRuleMD5Data> rule = RuleOf(id, settings);
  if (!rule) return std::nullopt;
  const std::optional<std::string> data = rule->MakeData(userId, time);
  if (!data) return std::nullopt;
  const std::string digest = CKvcUtil::EncryptMD5(*data);
  if (digest.empty()) return std::nullopt;
  const std::tm parts = LocalParts(time);
  const std::string date = StrFormat("%04d%02d%02d", parts.tm_year + 1900, parts.tm_mon + 1, parts.tm_mday);
  const std::string clock = StrFormat("%02d%02d%02d", parts.tm_hour, parts.tm_min, parts.tm_sec);
  // The link is the layout's text: only its "%s" take the values, each encoded, so no value changes the address.
  const std::string filled = FillWebAddress(link, {userId, date, clock, digest});
  if (filled.empty()) return std::nullopt;
  return filled;
}

BOOL CMenuCAHandler::Execute(const std::string& text, const std::string& tsid, const MenuHandlerRecord& record) {
  const MenuHandlerServices& services = GetMenuHandlerServices();
  const std::string userId = services.serverUserId ? services.serverUserId(tsid) : std::string();
  // One moment for the date, the time and the rule's time parts.
  const std::int64_t now = static_cast<std::int64_t>(std::time(nullptr));
  std::optional<std::string> link;
  if (!userId.empty()) link = BuildCALink(text, record.value, userId, now, services.settings);
  return OpenInProgramBrowser("CMenuCAHandler", link ? *link : text, std::string(), std::string(), record);
}
