// Formatting for signal handlers: the calendar time worked out by hand agrees with the C library's, numbers in
// their bases, and a buffer that cuts what does not fit.

#include "platform/core/SignalSafeText.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>

namespace {

TEST(SignalSafeTextTest, CalendarTimesAgreeWithTheCLibrary) {
  // The values sit on calendar edges: -1 is 1969-12-31 23:59:59, so days must round down rather
  // than toward zero; 951782400 and 951868799 are the first and last seconds of 2000-02-29, a leap
  // day in a century year.
  for (long long seconds : {0LL, -1LL, 86399LL, 951782400LL, 951868799LL, 1709631030LL, 4102444800LL, -2208988800LL,
                            253402300799LL}) {
    const std::time_t t = static_cast<std::time_t>(seconds);
    std::tm tm{};
    gmtime_r(&t, &tm);
    const CivilTime c = CivilTimeOf(seconds);
    // tm counts years from 1900 and months from 0, hence the offsets here and on the month.
    EXPECT_EQ(c.year, tm.tm_year + 1900) << seconds;
    EXPECT_EQ(c.month, tm.tm_mon + 1) << seconds;
    EXPECT_EQ(c.day, tm.tm_mday) << seconds;
    EXPECT_EQ(c.hour, tm.tm_hour) << seconds;
    EXPECT_EQ(c.minute, tm.tm_min) << seconds;
    EXPECT_EQ(c.second, tm.tm_sec) << seconds;
  }
}

TEST(SignalSafeTextTest, NumbersAndCutting) {
  struct Case {
    unsigned long long value;
    unsigned base;
    // A minimum width filled with zeros, never a limit: 7 at width 4 gives "0007", while 2024 at
    // width 2 stays whole.
    int digits;
    bool upper;
    const char* text;
  };
  for (const Case& c : {Case{0, 10, 1, false, "0"}, Case{11, 16, 8, true, "0000000B"}, Case{255, 16, 1, false, "ff"},
                        Case{2024, 10, 2, false, "2024"}, Case{7, 10, 4, false, "0007"},
                        Case{0xFFFFFFFFFFFFFFFFull, 16, 16, true, "FFFFFFFFFFFFFFFF"}}) {
    SignalSafeText text;
    text.AddUnsigned(c.value, c.base, c.digits, c.upper);
    EXPECT_EQ(std::string(text.Data(), text.Size()), c.text) << c.value;
  }
  SignalSafeText full;
  const std::string line(100, 'x');
  // Eleven rounds offer 1100 characters, so the size check below can hold only while kCapacity is
  // at most 1100.
  for (int i = 0; i < 11; ++i) full.Add(line.c_str());
  EXPECT_EQ(full.Size(), SignalSafeText::kCapacity) << "what does not fit is cut";
  full.AddChar('y');
  // A full buffer drops the new character instead of overwriting its last one.
  EXPECT_EQ(full.Data()[SignalSafeText::kCapacity - 1], 'x');
}

}  // namespace
