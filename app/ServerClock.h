#pragma once
// The data service's date and time kept current between re-reads with a local offset: the frame manager's
// server clock, which the status-bar clocks, the expiry check and the daily operations read.

#include <cstdint>
#include <functional>

class CServerClock {
 public:
  // Asks the data service for its date (YYYYMMDD) and time (HHMMSS); FALSE when it has none.
  using Reader = std::function<bool(int& date, int& time)>;
  // The local time in whole seconds since the epoch.
  using LocalClock = std::function<std::int64_t()>;

  // Without a reader the clock asks the data service (HQGetServerDate, HQGetServerTime).
  explicit CServerClock(Reader reader = {}, LocalClock local = {});
  // The data service's date and time; FALSE when it gives none.
  static bool ReadDataService(int& date, int& time);

  // Brings the clock up to date: a re-read of the data service when forced, on the first update, 300 seconds
  // after the last re-read or when the local clock went back before it; otherwise local time plus the offset.
  void Update(bool force);
  // Updates (forced when asked) and returns the server time, or the local time when the server gives none.
  std::int64_t Read(bool force);

  std::int64_t ServerTime() const { return serverTime_; }
  int Offset() const { return offset_; }
  std::int64_t LastReread() const { return lastReread_; }

  // The local calendar time of a date YYYYMMDD and a time HHMMSS (daylight saving as the system decides); -1
  // for a date that is not positive or a negative time.
  static std::int64_t FromDateTime(int date, int time);
  // The local calendar date YYYYMMDD and time HHMMSS of a time.
  static void ToDateTime(std::int64_t t, int& date, int& time);

 private:
  void Reread(std::int64_t now);

  Reader reader_;
  LocalClock local_;
  std::int64_t lastUpdate_ = 0;
  int offset_ = 0;
  std::int64_t serverTime_ = 0;
  std::int64_t lastReread_ = 0;
};
