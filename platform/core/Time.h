#pragma once
// The Win32 and MFC time helpers the program is written with: a millisecond tick count, Sleep, SYSTEMTIME and a
// small CTime/CTimeSpan over time_t (whole seconds, local time for the calendar fields and Format).

#include <cstdint>
#include <ctime>
#include <string>

#include "platform/core/WinTypes.h"

// Milliseconds since an arbitrary start, monotonic; wraps after 49.7 days like the Windows counter.
DWORD GetTickCount();
std::uint64_t GetTickCount64();
void Sleep(DWORD milliseconds);

struct SYSTEMTIME {
  WORD wYear;
  WORD wMonth;      // 1 to 12
  WORD wDayOfWeek;  // 0 = Sunday
  WORD wDay;
  WORD wHour;
  WORD wMinute;
  WORD wSecond;
  WORD wMilliseconds;
};

void GetLocalTime(SYSTEMTIME* out);
void GetSystemTime(SYSTEMTIME* out);  // UTC

// Calendar arithmetic on YYYYMMDD dates, free of any time zone: the day number (days since 0000-03-01 of the
// proleptic Gregorian calendar, a Wednesday) and the Sunday-to-Saturday week a date lies in.
long DayNumberOfDate(int yyyymmdd);
long SundayWeekOfDate(int yyyymmdd);

// The zone the program keeps its local time in, whatever zone the machine keeps: from the call on, every local
// calendar of the process (log lines and their files' dates, clocks, CTime, GetLocalTime) is the zone's. zone:
// POSIX TZ rules ("CST-8"). RestoreMachineTimeZone gives the process back the zone it had before the first call.
void SetProgramTimeZone(const std::string& zone);
void RestoreMachineTimeZone();

class CTimeSpan {
 public:
  CTimeSpan() = default;
  explicit CTimeSpan(std::int64_t seconds) : seconds_(seconds) {}
  CTimeSpan(LONG days, int hours, int minutes, int seconds)
      : seconds_(((static_cast<std::int64_t>(days) * 24 + hours) * 60 + minutes) * 60 + seconds) {}

  std::int64_t GetDays() const { return seconds_ / 86400; }
  std::int64_t GetTotalHours() const { return seconds_ / 3600; }
  std::int64_t GetTotalMinutes() const { return seconds_ / 60; }
  std::int64_t GetTotalSeconds() const { return seconds_; }
  int GetHours() const { return static_cast<int>(GetTotalHours() % 24); }
  int GetMinutes() const { return static_cast<int>(GetTotalMinutes() % 60); }
  int GetSeconds() const { return static_cast<int>(seconds_ % 60); }

  CTimeSpan operator+(CTimeSpan other) const { return CTimeSpan(seconds_ + other.seconds_); }
  CTimeSpan operator-(CTimeSpan other) const { return CTimeSpan(seconds_ - other.seconds_); }
  auto operator<=>(const CTimeSpan&) const = default;

 private:
  std::int64_t seconds_ = 0;
};

class CTime {
 public:
  CTime() = default;
  explicit CTime(std::time_t t) : time_(t) {}
  // A local calendar time; out-of-range fields are normalised as mktime does (day 32 of January is 1 February).
  CTime(int year, int month, int day, int hour, int minute, int second);
  explicit CTime(const SYSTEMTIME& localTime);
  // The local time of a date YYYYMMDD and a time HHMMSS, normalised as the constructor above does.
  static CTime FromDigits(int yyyymmdd, int hhmmss) {
    return CTime(yyyymmdd / 10000, yyyymmdd / 100 % 100, yyyymmdd % 100, hhmmss / 10000, hhmmss / 100 % 100,
                 hhmmss % 100);
  }

  static CTime GetCurrentTime();

  std::time_t GetTime() const { return time_; }
  int GetYear() const;
  int GetMonth() const;
  int GetDay() const;
  int GetHour() const;
  int GetMinute() const;
  int GetSecond() const;
  int GetDayOfWeek() const;  // 1 = Sunday, as MFC counts

  // strftime patterns ("%Y%m%d", "%H:%M:%S"), in local time; FormatGmt in UTC. The pattern is the program's
  // own text, never outside input.
  std::string Format(const char* pattern) const;
  std::string FormatGmt(const char* pattern) const;

  CTime operator+(CTimeSpan span) const { return CTime(time_ + span.GetTotalSeconds()); }
  CTime operator-(CTimeSpan span) const { return CTime(time_ - span.GetTotalSeconds()); }
  CTimeSpan operator-(CTime other) const { return CTimeSpan(static_cast<std::int64_t>(time_ - other.time_)); }
  CTime& operator+=(CTimeSpan span) { return *this = *this + span; }
  CTime& operator-=(CTimeSpan span) { return *this = *this - span; }
  auto operator<=>(const CTime&) const = default;

 private:
  std::tm Local() const;
  std::time_t time_ = 0;
};
