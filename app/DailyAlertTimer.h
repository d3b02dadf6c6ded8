#pragma once
// The frame manager's three-minute timer: once a day, between 05:00:00 and 05:09:59 server time, it hands the
// symbol-alert library its daily operation; the flag that keeps it to once clears between 05:10:00 and
// 05:19:59, ready for the next day.

#include <cstdint>
#include <functional>

class CDailyAlertTimer {
 public:
  // Runs the symbol-alert data handle's daily operation; FALSE when there is no handle (nothing ran).
  using DailyOperation = std::function<bool()>;
  explicit CDailyAlertTimer(DailyOperation operation);

  // One tick with the server clock's time (seconds; 0 when unknown). TRUE when the daily operation ran.
  bool OnTimer(std::int64_t serverTime);
  bool DoneToday() const { return done_; }

 private:
  DailyOperation operation_;
  bool done_ = false;
};
