#pragma once
// The simulated market's clock: simulated UTC milliseconds that only move when the market is driven, with the
// calendar of the markets' own time zone (Taipei, Hong Kong and the mainland all keep UTC+8).

#include <cstdint>

class CSimClock {
 public:
  static constexpr std::int64_t kMarketOffsetMs = 8LL * 3600 * 1000;
  static constexpr std::int64_t kMinuteMs = 60LL * 1000;

  explicit CSimClock(std::int64_t startMs = 0) : nowMs_(startMs) {}
  std::int64_t NowMs() const { return nowMs_; }
  void SetMs(std::int64_t ms) { nowMs_ = ms; }

  int Date() const { return DateOf(nowMs_); }
  int Time() const { return TimeOf(nowMs_); }

  // Market-local calendar of a UTC millisecond time.
  static int DateOf(std::int64_t utcMs);          // YYYYMMDD
  static int TimeOf(std::int64_t utcMs);          // HHMMSS
  static int MinuteOfDay(std::int64_t utcMs);     // 0 to 1439
  static int WeekdayOf(std::int64_t utcMs);       // 0 Sunday to 6 Saturday
  // UTC milliseconds of a market-local date (YYYYMMDD) and time (HHMMSS).
  static std::int64_t FromLocal(int date, int time);
  // The day number (days since 1970-01-01) of a YYYYMMDD date, and back.
  static std::int64_t DayNumber(int date);
  static int DateOfDay(std::int64_t day);

 private:
  std::int64_t nowMs_;
};
