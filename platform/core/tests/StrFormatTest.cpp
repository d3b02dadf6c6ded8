#include "platform/core/StrFormat.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(StrFormat, ShortAndLongOutputs) {
  EXPECT_EQ(StrFormat("%s\t\tTimeCost: %d", "KvcInitPre", 42), "KvcInitPre\t\tTimeCost: 42");
  EXPECT_EQ(StrFormat("%s", ""), "");
  // Outputs around and far past the internal first buffer come back whole.
  for (size_t n : {254u, 255u, 256u, 257u, 1000u, 100000u}) {
    std::string text(n, 'x');
    text[n / 2] = '#';
    std::string out = StrFormat("[%s]%d", text.c_str(), 7);
    EXPECT_EQ(out, "[" + text + "]7") << n;
  }
}

TEST(StrFormat, FormatsUtf8AndNumbers) {
  EXPECT_EQ(StrFormat("%s %05.2f %x %lld", "臺灣", 3.14159, 255, -9000000000LL), "臺灣 03.14 ff -9000000000");
  EXPECT_EQ(StrFormat("%d%%", 50), "50%");
}

TEST(FormatResource, TakesArgumentsAsTextOnly) {
  struct Case {
    std::string pattern;
    std::vector<std::string> args;
    std::string expected;
  };
  const std::vector<Case> cases = {
      {"%s is down", {"HQ"}, "HQ is down"},
      {"%s:%d/%u", {"a", "12", "7"}, "a:12/7"},
      {"100%%", {}, "100%"},
      {"%s %s", {"only"}, "only "},          // a missing argument gives nothing, never garbage
      {"%n%p", {"x"}, "%n%p"},               // conversions that could read or write memory stay literal
      {"%.2f%%", {"12.345"}, "12.35%"},      // a number written as text, with the resource's decimals
      {"%.0f|%f|%6.1f", {"2.5e1", "x", "-3.14"}, "25|0.000000|  -3.1"},
      {"%s", {"%s%d"}, "%s%d"},              // an argument is never re-read as a format
      {"end %", {}, "end %"},
      {"%5d|%-3s|", {"42", "ab"}, "   42|ab |"},
      {"%03d", {"7"}, "007"},
      {"%ld", {"123"}, "123"},
  };
  for (const auto& c : cases) {
    std::string out;
    switch (c.args.size()) {
      case 0: out = FormatResource(c.pattern, {}); break;
      case 1: out = FormatResource(c.pattern, {c.args[0]}); break;
      case 2: out = FormatResource(c.pattern, {c.args[0], c.args[1]}); break;
      default: out = FormatResource(c.pattern, {c.args[0], c.args[1], c.args[2]}); break;
    }
    EXPECT_EQ(out, c.expected) << c.pattern;
  }
}

}  // namespace
