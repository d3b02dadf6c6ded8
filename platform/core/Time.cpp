#include "platform/core/Time.h"

#include <chrono>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

namespace {

void FillSystemTime(const std::tm& tm, int milliseconds, SYSTEMTIME* out) {
  out->wYear = static_cast<WORD>(tm.tm_year + 1900);
  out->wMonth = static_cast<WORD>(tm.tm_mon + 1);
  out->wDayOfWeek = static_cast<WORD>(tm.tm_wday);
  out->wDay = static_cast<WORD>(tm.tm_mday);
  out->wHour = static_cast<WORD>(tm.tm_hour);
  out->wMinute = static_cast<WORD>(tm.tm_min);
  out->wSecond = static_cast<WORD>(tm.tm_sec);
  out->wMilliseconds = static_cast<WORD>(milliseconds);
}

void Now(std::time_t* seconds, int* milliseconds) {
  auto now = std::chrono::system_clock::now();
  auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count();
  *seconds = static_cast<std::time_t>(ms / 1000);
  *milliseconds = static_cast<int>(ms % 1000);
}

std::string FormatTm(const std::tm& tm, const char* pattern) {
  if (pattern == nullptr || *pattern == '\0') return std::string();
  // strftime gives 0 both for a buffer too small and for an empty result, so grow a few times, then give up.
  for (size_t size = 128; size <= 65536; size *= 8) {
    std::vector<char> buffer(size);
    size_t n = std::strftime(buffer.data(), buffer.size(), pattern, &tm);
    if (n > 0) return std::string(buffer.data(), n);
  }
  return std::string();
}

// The TZ value the process had before the program set its own zone (nullopt inside: TZ was not set).
struct MachineZone {
  std::mutex lock;
  bool saved = false;
  std::optional<std::string> value;
};

MachineZone& Machine() {
  static MachineZone zone;
  return zone;
}

}  // namespace

std::uint64_t GetTickCount64() {
  using namespace std::chrono;
  return static_cast<std::uint64_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

DWORD GetTickCount() { return static_cast<DWORD>(GetTickCount64()); }

void Sleep(DWORD milliseconds) { std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds)); }

void GetLocalTime(SYSTEMTIME* out) {
  std::time_t t;
  int ms;
  Now(&t, &ms);
  std::tm tm{};
  localtime_r(&t, &tm);
  FillSystemTime(tm, ms, out);
}

void SetProgramTimeZone(const std::string& zone) {
  MachineZone& machine = Machine();
  std::lock_guard<std::mutex> guard(machine.lock);
  if (!machine.saved) {
    const char* current = std::getenv("TZ");
    machine.value = current != nullptr ? std::optional<std::string>(current) : std::nullopt;
    machine.saved = true;
  }
  setenv("TZ", zone.c_str(), 1);
  // localtime_r need not read TZ again by itself.
  tzset();
}

void RestoreMachineTimeZone() {
  MachineZone& machine = Machine();
  std::lock_guard<std::mutex> guard(machine.lock);
  if (!machine.saved) return;
  if (machine.value) setenv("TZ", machine.value->c_str(), 1);
  else unsetenv("TZ");
  machine.saved = false;
  tzset();
}

void GetSystemTime(SYSTEMTIME* out) {
  std::time_t t;
  int ms;
  Now(&t, &ms);
  std::tm tm{};
  gmtime_r(&t, &tm);
  FillSystemTime(tm, ms, out);
}

CTime::CTime(int year, int month, int day, int hour, int minute, int second) {
  std::tm tm{};
  tm.tm_year = year - 1900;
  tm.tm_mon = month - 1;
  tm.tm_mday = day;
  tm.tm_hour = hour;
  tm.tm_min = minute;
  tm.tm_sec = second;
  tm.tm_isdst = -1;
  time_ = std::mktime(&tm);
}

CTime::CTime(const SYSTEMTIME& st) : CTime(st.wYear, st.wMonth, st.wDay, st.wHour, st.wMinute, st.wSecond) {}

CTime CTime::GetCurrentTime() { return CTime(std::time(nullptr)); }

std::tm CTime::Local() const {
  std::tm tm{};
  localtime_r(&time_, &tm);
  return tm;
}

int CTime::GetYear() const { return Local().tm_year + 1900; }
int CTime::GetMonth() const { return Local().tm_mon + 1; }
int CTime::GetDay() const { return Local().tm_mday; }
int CTime::GetHour() const { return Local().tm_hour; }
int CTime::GetMinute() const { return Local().tm_min; }
int CTime::GetSecond() const { return Local().tm_sec; }
int CTime::GetDayOfWeek() const { return Local().tm_wday + 1; }

std::string CTime::Format(const char* pattern) const { return FormatTm(Local(), pattern); }

std::string CTime::FormatGmt(const char* pattern) const {
  std::tm tm{};
  gmtime_r(&time_, &tm);
  return FormatTm(tm, pattern);
}

long DayNumberOfDate(int yyyymmdd) {
  int y = yyyymmdd / 10000;
  const int m = yyyymmdd / 100 % 100;
  const int d = yyyymmdd % 100;
  y -= m <= 2 ? 1 : 0;
  const long era = (y >= 0 ? y : y - 399) / 400;
  const long yoe = y - era * 400;
  const long doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe;
}

long SundayWeekOfDate(int yyyymmdd) {
  // Day 0 was a Wednesday, so day + 3 counts from a Sunday.
  const long shifted = DayNumberOfDate(yyyymmdd) + 3;
  return shifted >= 0 ? shifted / 7 : (shifted - 6) / 7;
}
