#include "app/DailyAlertTimer.h"

#include <utility>

#include "app/ServerClock.h"
#include "app/ShellConstants.h"

CDailyAlertTimer::CDailyAlertTimer(DailyOperation operation) : operation_(std::move(operation)) {}

bool CDailyAlertTimer::OnTimer(std::int64_t serverTime) {
  if (serverTime == 0) return false;
  int date = 0;
  int hhmmss = 0;
  CServerClock::ToDateTime(serverTime, date, hhmmss);
  if (hhmmss >= kDailyRunFrom && hhmmss <= kDailyRunTo) {
    if (done_ || !operation_) return false;
    // The flag is set only when the handle exists, so a library that loads late still gets its call.
    if (!operation_()) return false;
    done_ = true;
    return true;
  }
  if (hhmmss >= kDailyClearFrom && hhmmss <= kDailyClearTo) done_ = false;
  return false;
}
