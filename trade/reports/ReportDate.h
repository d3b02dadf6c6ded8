#pragma once
// The trading date a report's query asks for: today's local date as yyyymmdd (the login service's trading
// date of the market is not kept by the trade library).

#include "platform/core/Time.h"

inline int ReportQueryDate() {
  const CTime now = CTime::GetCurrentTime();
  return now.GetYear() * 10000 + now.GetMonth() * 100 + now.GetDay();
}
