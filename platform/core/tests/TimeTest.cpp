#include "platform/core/Time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Pins the local time zone to a fixed UTC+8 (no daylight saving) so calendar fields are known.
class TaipeiTime : public testing::Test {
 protected:
  void SetUp() override {
    const char* old = std::getenv("TZ");
    hadTz_ = old != nullptr;
    if (hadTz_) oldTz_ = old;
    setenv("TZ", "CST-8", 1);
    tzset();
  }
  void TearDown() override {
    if (hadTz_)
      setenv("TZ", oldTz_.c_str(), 1);
    else
      unsetenv("TZ");
    tzset();
  }

 private:
  bool hadTz_ = false;
  std::string oldTz_;
};

TEST(Tick, CountsMillisecondsMonotonically) {
  std::uint64_t start = GetTickCount64();
  DWORD start32 = GetTickCount();
  Sleep(30);
  std::uint64_t end = GetTickCount64();
  DWORD end32 = GetTickCount();
  EXPECT_GE(end - start, 30u);
  EXPECT_LT(end - start, 2000u);
  EXPECT_GE(static_cast<DWORD>(end32 - start32), 30u);  // unsigned difference survives a wrap
  DWORD previous = GetTickCount();
  for (int i = 0; i < 1000; ++i) {
    DWORD now = GetTickCount();
    EXPECT_GE(static_cast<DWORD>(now - previous), 0u);
    EXPECT_LT(static_cast<DWORD>(now - previous), 1000u);
    previous = now;
  }
}

TEST_F(TaipeiTime, CalendarFieldsFromTimeT) {
  // 2024-02-29 15:04:05 UTC is 23:04:05 in UTC+8, a Thursday.
  CTime t(static_cast<std::time_t>(1709219045));
  EXPECT_EQ(t.GetYear(), 2024);
  EXPECT_EQ(t.GetMonth(), 2);
  EXPECT_EQ(t.GetDay(), 29);
  EXPECT_EQ(t.GetHour(), 23);
  EXPECT_EQ(t.GetMinute(), 4);
  EXPECT_EQ(t.GetSecond(), 5);
  EXPECT_EQ(t.GetDayOfWeek(), 5);  // Sunday is 1
  EXPECT_EQ(t.FormatGmt("%Y-%m-%d %H:%M:%S"), "2024-02-29 15:04:05");
}

TEST_F(TaipeiTime, FormatPatterns) {
  CTime t(2026, 12, 16, 9, 5, 7);
  struct Case {
    const char* pattern;
    std::string expected;
  };
  const std::vector<Case> cases = {{"%Y%m%d", "20261216"},
                                   {"%H:%M:%S", "09:05:07"},
                                   {"%Y/%m/%d %H%M", "2026/12/16 0905"},
                                   {"", ""},
                                   {"%%", "%"},
                                   {"Log_%Y%m%d.txt", "Log_20261216.txt"}};
  for (const auto& c : cases) EXPECT_EQ(t.Format(c.pattern), c.expected) << c.pattern;
  std::string longPattern(500, 'x');
  EXPECT_EQ(t.Format((longPattern + "%Y").c_str()), longPattern + "2026");
}

TEST_F(TaipeiTime, ArithmeticInSecondsAndDays) {
  CTime t(2024, 2, 28, 12, 0, 0);
  EXPECT_EQ((t + CTimeSpan(1, 0, 0, 0)).Format("%Y%m%d"), "20240229");
  EXPECT_EQ((t + CTimeSpan(2, 0, 0, 0)).Format("%Y%m%d"), "20240301");
  EXPECT_EQ((t - CTimeSpan(7, 0, 0, 0)).Format("%Y%m%d %H"), "20240221 12");
  EXPECT_EQ((t + CTimeSpan(0, 13, 0, 0)).Format("%d %H"), "29 01");

  CTimeSpan span = CTime(2024, 3, 1, 0, 0, 30) - CTime(2024, 2, 28, 22, 59, 0);
  EXPECT_EQ(span.GetTotalSeconds(), 86400 + 3600 + 60 + 30);
  EXPECT_EQ(span.GetDays(), 1);
  EXPECT_EQ(span.GetHours(), 1);
  EXPECT_EQ(span.GetMinutes(), 1);
  EXPECT_EQ(span.GetSeconds(), 30);
  EXPECT_EQ(CTimeSpan(8, 0, 0, 0).GetTotalHours(), 192);

  CTime u = t;
  u += CTimeSpan(60);
  EXPECT_EQ(u - t, CTimeSpan(60));
  u -= CTimeSpan(0, 0, 2, 0);
  EXPECT_LT(u, t);
  // Day 32 of January normalises into February.
  EXPECT_EQ(CTime(2025, 1, 32, 0, 0, 0).Format("%Y%m%d"), "20250201");
}

TEST_F(TaipeiTime, SystemTimeLocalAndUtcAgree) {
  SYSTEMTIME local{};
  SYSTEMTIME utc{};
  GetLocalTime(&local);
  GetSystemTime(&utc);
  CTime fromLocal(local);
  CTime now = CTime::GetCurrentTime();
  EXPECT_LE(std::llabs(static_cast<long long>((now - fromLocal).GetTotalSeconds())), 2);
  // UTC+8: the local hour is eight ahead of the UTC hour (modulo a day).
  EXPECT_EQ((utc.wHour + 8) % 24, local.wHour % 24);
  EXPECT_LE(local.wMilliseconds, 999);
  EXPECT_GE(local.wMonth, 1);
  EXPECT_LE(local.wMonth, 12);
  EXPECT_EQ(local.wDayOfWeek + 1, fromLocal.GetDayOfWeek());
}

// The program's zone holds for every local calendar of the process, a second setting included, and the end
// gives back the zone the machine had, set or not.
TEST(ProgramTimeZone, EveryLocalTimeIsTheProgramsUntilTheMachinesZoneIsGivenBack) {
  const char* outer = std::getenv("TZ");
  const std::string outerZone = outer != nullptr ? outer : "";
  const bool outerSet = outer != nullptr;
  // 2026-12-31 20:00:00 UTC: already 1 January in Taipei, still 31 December five hours west of Greenwich.
  const std::time_t moment = 1798747200;
  const struct {
    const char* machine;  // null: TZ not set
    int machineDay, machineHour;
  } cases[] = {{"UTC+5", 31, 15}, {nullptr, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.machine != nullptr ? c.machine : "no TZ");
    if (c.machine != nullptr) setenv("TZ", c.machine, 1);
    else unsetenv("TZ");
    tzset();
    SetProgramTimeZone("CST-8");
    EXPECT_EQ(CTime(moment).GetDay(), 1);
    EXPECT_EQ(CTime(moment).GetHour(), 4);
    SetProgramTimeZone("UTC0");
    EXPECT_EQ(CTime(moment).GetHour(), 20);
    RestoreMachineTimeZone();
    EXPECT_EQ(std::getenv("TZ") != nullptr, c.machine != nullptr);
    if (c.machine != nullptr && std::getenv("TZ") != nullptr) {
      EXPECT_STREQ(std::getenv("TZ"), c.machine);
    }
    if (c.machine != nullptr) {  // with no TZ the machine's own zone file decides
      EXPECT_EQ(CTime(moment).GetDay(), c.machineDay);
      EXPECT_EQ(CTime(moment).GetHour(), c.machineHour);
    }
  }
  if (outerSet) setenv("TZ", outerZone.c_str(), 1);
  else unsetenv("TZ");
  tzset();
}

}  // namespace
