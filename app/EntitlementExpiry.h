#pragma once
// When the login's entitlements end: the service's authority records of the exchanges and the news services,
// read against the server clock into the lines of the expiry notice (those ending within five hours, by name)
// and into the list of those that have ended, for which the program logs in again.

#include <cstdint>
#include <map>
#include <string>
#include <vector>

class CEntitlementCatalogue;

struct EntitlementRecord {
  std::string id;
  std::string expiry;  // YYYYMMDD or YYYYMMDDHHMM
  std::string subId;
  bool inUse = false;
};

class CEntitlementExpiry {
 public:
  // The records of kind 0 (exchanges) or 1 (news services) the login service holds; none when it has none.
  static std::vector<EntitlementRecord> ReadRecords(int kind);
  // The local time the entitlement ends: its date at 00:00, or at the hour and minute of a 12-character text;
  // -1 for a text without a readable date.
  static std::int64_t ExpiryTime(const std::string& expiry);

  // The entitlements that end after now and within five hours, by their catalogue names, with the seconds left
  // (a later record of a name replaces an earlier one); unnamed ones are left out.
  static std::map<std::string, std::int64_t> EndingSoon(const CEntitlementCatalogue& catalogue,
                                                       const std::vector<EntitlementRecord>& records,
                                                       std::int64_t now);
  // The formats of a line: hours and minutes, hours alone, minutes alone.
  struct LineFormats {
    std::string hoursMinutes;
    std::string hours;
    std::string minutes;
  };
  // The notice's text, a line per name ("\r\n" after each); a span of no whole minute gives no line.
  static std::string NoticeText(const std::map<std::string, std::int64_t>& spans, const LineFormats& formats);

  // The exchange ids that have ended at now, comma-separated, into list; TRUE when any exchange or news
  // service has ended (a news service is not listed).
  static bool FindEnded(const std::vector<EntitlementRecord>& exchanges, const std::vector<EntitlementRecord>& news,
                        std::int64_t now, std::string& list);
};
