#include "app/EntitlementExpiry.h"

#include <cctype>
#include <cstdlib>

#include "app/EntitlementCatalogue.h"
#include "app/ServerClock.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "platform/core/StrFormat.h"

namespace {

// The notice warns of entitlements that end within this time.
constexpr std::int64_t kExpiryWarnSeconds = 5 * 3600;
constexpr std::int64_t kSecondsPerHour = 3600;
constexpr std::int64_t kSecondsPerMinute = 60;
constexpr size_t kExpiryDateLength = 8;
constexpr size_t kExpiryMinuteLength = 12;

bool AllDigits(const std::string& text) {
  if (text.empty()) return false;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return false;
  }
  return true;
}

std::string FieldText(const char* field, size_t size) {
  size_t length = 0;
  while (length < size && field[length] != '\0') ++length;
  return std::string(field, length);
}

}  // namespace

std::vector<EntitlementRecord> CEntitlementExpiry::ReadRecords(int kind) {
  std::vector<EntitlementRecord> records;
  BYTE* bytes = nullptr;
  int count = 0;
  if (!KVSGetLoginInfoAuth(kind, &bytes, &count) || bytes == nullptr) {
    delete[] bytes;
    return records;
  }
  const auto* auth = reinterpret_cast<const KVS_AUTHINFO*>(bytes);
  for (int i = 0; i < count; ++i) {
    EntitlementRecord record;
    record.id = FieldText(auth[i].id, sizeof(auth[i].id));
    record.expiry = FieldText(auth[i].endDate, sizeof(auth[i].endDate));
    record.subId = FieldText(auth[i].substitute, sizeof(auth[i].substitute));
    record.inUse = auth[i].valid != 0;
    records.push_back(record);
  }
  delete[] bytes;
  return records;
}

std::int64_t CEntitlementExpiry::ExpiryTime(const std::string& expiry) {
  if (expiry.size() < kExpiryDateLength || !AllDigits(expiry.substr(0, kExpiryDateLength))) return -1;
  const int date = std::atoi(expiry.substr(0, kExpiryDateLength).c_str());
  int hourMinute = 0;
  if (expiry.size() == kExpiryMinuteLength) {
    const std::string clock = expiry.substr(kExpiryDateLength);
    if (!AllDigits(clock)) return -1;
    hourMinute = std::atoi(clock.c_str());
  }
  return CServerClock::FromDateTime(date, hourMinute * 100);
}

std::map<std::string, std::int64_t> CEntitlementExpiry::EndingSoon(const CEntitlementCatalogue& catalogue,
                                                                  const std::vector<EntitlementRecord>& records,
                                                                  std::int64_t now) {
  std::map<std::string, std::int64_t> spans;
  for (const EntitlementRecord& record : records) {
    if (!record.inUse) continue;
    const std::int64_t end = ExpiryTime(record.expiry);
    // A record without a readable date is left out (it would otherwise count as long ended).
    if (end < 0 || now >= end || end - now > kExpiryWarnSeconds) continue;
    const std::string name = catalogue.GetName(record.id, record.subId);
    if (!name.empty()) spans[name] = end - now;
  }
  return spans;
}

std::string CEntitlementExpiry::NoticeText(const std::map<std::string, std::int64_t>& spans,
                                           const LineFormats& formats) {
  std::string text;
  for (const auto& [name, seconds] : spans) {
    const int hours = static_cast<int>(seconds / kSecondsPerHour);
    const int minutes = static_cast<int>(seconds % kSecondsPerHour / kSecondsPerMinute);
    if (hours != 0 && minutes != 0) {
      text += name + StrFormat(formats.hoursMinutes.c_str(), hours, minutes) + "\r\n";
    } else if (hours != 0) {
      text += name + StrFormat(formats.hours.c_str(), hours) + "\r\n";
    } else if (minutes != 0) {
      text += name + StrFormat(formats.minutes.c_str(), minutes) + "\r\n";
    }
  }
  return text;
}

bool CEntitlementExpiry::FindEnded(const std::vector<EntitlementRecord>& exchanges,
                                   const std::vector<EntitlementRecord>& news, std::int64_t now, std::string& list) {
  bool ended = false;
  std::string ids;
  for (const EntitlementRecord& record : exchanges) {
    const std::int64_t end = ExpiryTime(record.expiry);
    if (!record.inUse || end < 0 || end > now) continue;
    ids += (ids.empty() ? "" : ",") + record.id;
    ended = true;
  }
  for (const EntitlementRecord& record : news) {
    const std::int64_t end = ExpiryTime(record.expiry);
    if (record.inUse && end >= 0 && end <= now) ended = true;
  }
  if (ended) list = ids;
  return ended;
}
