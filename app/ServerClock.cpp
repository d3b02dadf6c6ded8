#include "app/ServerClock.h"

#include <ctime>
#include <utility>

#include "app/ShellConstants.h"
#include "ext/marketdata/HQObj.h"
#include "platform/core/Time.h"

CServerClock::CServerClock(Reader reader, LocalClock local) : reader_(std::move(reader)), local_(std::move(local)) {
  if (!reader_) reader_ = ReadDataService;
  if (!local_) local_ = [] { return static_cast<std::int64_t>(std::time(nullptr)); };
}

bool CServerClock::ReadDataService(int& date, int& time) {
  date = HQGetServerDate();
  time = HQGetServerTime();
  return date > 0 && time >= 0;
}

std::int64_t CServerClock::FromDateTime(int date, int time) {
  if (date <= 0 || time < 0) return -1;
  return static_cast<std::int64_t>(CTime::FromDigits(date, time).GetTime());
}

void CServerClock::ToDateTime(std::int64_t t, int& date, int& time) {
  std::time_t value = static_cast<std::time_t>(t);
  std::tm tm{};
  localtime_r(&value, &tm);
  date = (tm.tm_year + 1900) * 10000 + (tm.tm_mon + 1) * 100 + tm.tm_mday;
  time = tm.tm_hour * 10000 + tm.tm_min * 100 + tm.tm_sec;
}

void CServerClock::Reread(std::int64_t now) {
  lastUpdate_ = now;
  int date = 0;
  int time = -1;
  bool ok = reader_ && reader_(date, time);
  std::int64_t server = ok ? FromDateTime(date, time) : -1;
  if (server < 0) {
    serverTime_ = 0;  // the offset keeps its old value
  } else {
    serverTime_ = server;
    offset_ = static_cast<int>(server - now);
  }
  lastReread_ = now;
}

void CServerClock::Update(bool force) {
  std::int64_t now = local_();
  if (force || lastUpdate_ == 0) {
    Reread(now);
    return;
  }
  lastUpdate_ = now;
  if (lastReread_ > 0 && (now - lastReread_ >= kClockRereadSeconds || now < lastReread_)) {
    Reread(now);
    return;
  }
  if (serverTime_ != 0) serverTime_ = now + offset_;
}

std::int64_t CServerClock::Read(bool force) {
  Update(force);
  return serverTime_ != 0 ? serverTime_ : local_();
}
