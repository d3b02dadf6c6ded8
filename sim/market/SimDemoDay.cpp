#include "sim/market/SimDemoDay.h"

#include <charconv>

#include "platform/core/Profile.h"
#include "sim/market/SimClock.h"

namespace {
bool IsWeekday(std::int64_t day) {
  const int weekday = CSimClock::WeekdayOf(CSimClock::FromLocal(CSimClock::DateOfDay(day), 120000));
  return weekday >= 1 && weekday <= 5;
}
}  // namespace

SimDemoDay SimDemoDayAt(std::int64_t wallUtcMs) {
  const int time = CSimClock::TimeOf(wallUtcMs);
  std::int64_t day = CSimClock::DayNumber(CSimClock::DateOf(wallUtcMs));
  SimDemoDay out;
  if (IsWeekday(day) && time >= kSimDemoLiveFromTime && time < kSimDemoLiveUntilTime) {
    out.openMs = CSimClock::FromLocal(CSimClock::DateOf(wallUtcMs), kSimDemoOpenTime);
    out.readyMs = wallUtcMs;
    return out;
  }
  // Before the live hours the last session is the previous weekday's; after them it is today's when today trades.
  if (time < kSimDemoLiveFromTime) --day;
  while (!IsWeekday(day)) --day;
  const int date = CSimClock::DateOfDay(day);
  out.openMs = CSimClock::FromLocal(date, kSimDemoOpenTime);
  out.readyMs = CSimClock::FromLocal(date, kSimDemoReadyTime);
  return out;
}

std::optional<double> SimDemoRateOf(const std::string& settingsFile) {
  const std::string text = GetPrivateProfileStringA(kSimDemoMarketSection, kSimDemoRateKey, "", settingsFile);
  int rate = -1;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, rate);
  // Windows would read "20x" as 20 and "x" as 0: a rate is taken only when the whole value is one.
  if (text.empty() || error != std::errc() || stop != end || rate < 0 || rate > kSimDemoMaxRate) return std::nullopt;
  return static_cast<double>(rate);
}
