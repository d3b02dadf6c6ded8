#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string_view>

#include "platform/core/CodePage.h"
#include "plugins/tradeservice/TextEncodings.h"

TEST(UrlEncodingTest, EncodesByteByByte) {
  struct Case { std::string in, out; } cases[] = {
      {"a b", "a+b"}, {"a-b", "a%2Db"}, {"a.b", "a%2Eb"}, {"AZaz09", "AZaz09"}, {"|", "%7C"}, {"", ""},
      {"\xB0\xA4", "%B0%A4"},  // a Big5 character whose trail byte is no letter
      {"\xA4\x40", "%A4%40"},
      {"\xA5\x41", "%A5A"},    // trail byte 'A': one percent group and one letter
  };
  for (const auto& c : cases) EXPECT_EQ(UrlEncode(c.in), c.out) << c.in;
}

TEST(UrlEncodingTest, DecodesAndStopsAtMalformedInput) {
  struct Case { std::string in, out; } cases[] = {
      {"a%2Db+c", "a-b c"}, {"a%2db", "a"}, {"a%2", "a"}, {"a%00b", "a"}, {"%7C%3D", "|="}, {"plain", "plain"},
  };
  for (const auto& c : cases) EXPECT_EQ(UrlDecode(c.in), c.out) << c.in;
}

TEST(UrlEncodingTest, RoundTripsBig5Text) {
  std::string big5 = FromUtf8("買進 騰訊 & 00700", CodePage::Big5);
  EXPECT_EQ(UrlDecode(UrlEncode(big5)), big5);
}

TEST(Base64Test, MatchesTheStandardAlphabetAndPadding) {
  struct Case { std::string in, out; } cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="},
      {"foobar", "Zm9vYmFy"}, {"\xFB\xFF", "+/8="},
  };
  for (const auto& c : cases) {
    std::string out = "stale";
    EXPECT_TRUE(Base64Encode(reinterpret_cast<const unsigned char*>(c.in.data()), c.in.size(), out));
    EXPECT_EQ(out, c.out);
  }
}

TEST(CompareValuePairsTest, OrdersByFirstThenSecond) {
  struct Case { int a1, a2, b1, b2, expected; } cases[] = {
      {5, 9, 5, 10, -1}, {5, 10, 5, 9, 1}, {7, 7, 7, 7, 0}, {-3, 100, 2, 0, -1}, {20240102, 93000, 20240101, 235959, 1},
  };
  for (const auto& c : cases) EXPECT_EQ(CompareValuePairs(c.a1, c.a2, c.b1, c.b2), c.expected);
}

TEST(LeadingDecimalTest, ReadsAsStrtolDoes) {
  // The request classes read every number of an answer with it, where they used atoi and atol: the C library's
  // own reading is the reference, and a view that goes on past the number (no NUL after it) reads the same.
  const char* const kTexts[] = {"", "0", "42", "00042", "-7", "+7", "- 7", "  12", "\t\n\v\f\r 3", "12abc", "abc",
                                "1.25", "1e5", "20240102", "093015123", "-0", "--1", "+", "-",
                                "9223372036854775807", "9223372036854775808", "-9223372036854775808",
                                "-9223372036854775809", "99999999999999999999999", "4294967296", "2147483648",
                                "9223372036854775806", "-9223372036854775807", "922337203685477580", "92233720368547758070",
                                "9223372036854775810", "-9223372036854775810"};
  for (const char* text : kTexts) {
    const long expected = std::strtol(text, nullptr, 10);
    EXPECT_EQ(LeadingDecimal(text), expected) << "[" << text << "]";
    const std::string longer = std::string(text) + "7";
    EXPECT_EQ(LeadingDecimal(std::string_view(longer).substr(0, longer.size() - 1)), expected) << "[" << text << "]";
  }
}

TEST(ServerClockTest, SubtractsTheOffset) {
  for (int offset : {30, -30, 0}) {
    SetServerTimeOffset(offset);
    int64_t before = static_cast<int64_t>(std::time(nullptr));
    int64_t out = 0;
    int64_t server = GetServerTime(&out);
    int64_t after = static_cast<int64_t>(std::time(nullptr));
    EXPECT_EQ(server, out);
    EXPECT_GE(server, before - offset);
    EXPECT_LE(server, after - offset);
  }
  SetServerTimeOffset(0);
}
