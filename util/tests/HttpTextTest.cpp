#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "util/HttpText.h"

namespace {

constexpr std::time_t kNow = 1234567890;

// Runs a body under a time zone and restores the one before.
class ZoneScope {
 public:
  explicit ZoneScope(const char* zone) {
    if (const char* old = std::getenv("TZ")) old_ = old, hadOld_ = true;
    setenv("TZ", zone, 1);
    tzset();
  }
  ~ZoneScope() {
    if (hadOld_) {
      setenv("TZ", old_.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

 private:
  std::string old_;
  bool hadOld_ = false;
};

TEST(HttpTextTest, LastModifiedIsGmtUnderEveryZone) {
  const struct {
    const char* value;
    std::time_t expected;
  } rows[] = {
      {"Tue, 05 Mar 2024 10:20:30 GMT", 1709634030},
      {"Mon, 01 Jul 2024 12:00:00 GMT", 1719835200},  // summer: daylight saving must not shift it
      {"tuesday,05 MAR 2024 10:20:30 GMT", 1709634030},
      {"Tue,   05 mar 2024\t10:20:30 GMT", 1709634030},
      {"Tue, 05 Xyz 2024 10:20:30 GMT", 1704450030},  // no month name: January
      {"Tue, 05 Mar 2024", 952214400},                // no blank after the year: 2000, midnight
      {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
      {"Mon, 01 Jan 1900 00:00:00 GMT", -2208988800},
      {"Fri, 31 Dec 9999 23:59:59 GMT", 253402300799},
      {"Thu, 29 Feb 2024 00:00:00 GMT", 1709164800},
      {"Tue 05 Mar 2024 10:20:30 GMT", kNow},  // no comma
      {"Sat, 31 Feb 2024 10:20:30 GMT", kNow},  // no such day
      {"Sun, 31 Dec 1899 23:59:59 GMT", kNow},  // before 1900
      {"Sun, 05 Mar 10000 10:20:30 GMT", kNow},
      {"Tue, 05 Mar 2024 24:00:00 GMT", kNow},
      {"Tue, 05 Mar 2024 10:60:00 GMT", kNow},
      {"Tue, 00 Mar 2024 10:20:30 GMT", kNow},
      {"Tue, -5 Mar 2024 10:20:30 GMT", kNow},
      {"Tue, 05 Mar 99999999999 10:20:30 GMT", kNow},
      {",", kNow},
      {"", kNow},
  };
  for (const char* zone : {"UTC", "Asia/Taipei", "Europe/Berlin", "America/New_York"}) {
    ZoneScope scope(zone);
    for (const auto& row : rows) {
      EXPECT_EQ(ParseLastModified(row.value, kNow), row.expected) << zone << ": " << row.value;
    }
  }
}

TEST(HttpTextTest, ResponseHeaderBlocks) {
  using Pairs = std::vector<std::string>;
  const struct {
    const char* block;
    Pairs expected;
  } rows[] = {
      {"HTTP/1.1 200 OK\r\nContent-Length: 12\r\nLast-Modified: Tue, 05 Mar 2024 10:20:30 GMT\r\n\r\n",
       {"Content-Length", "12", "Last-Modified", "Tue, 05 Mar 2024 10:20:30 GMT"}},
      {"HTTP/1.0 206 Partial\nA: 1\n", {"A", "1"}},                      // bare line feeds
      {"HTTP/1.1 200 OK: fine\r\nB: 2\r\n\r\n", {"B", "2"}},              // the status line is never a header
      {"A: 1\r\n\r\nB: 2\r\n", {"A", "1"}},                                // the first empty line ends it
      {": v\r\nC:nospace\r\nD\r\nE: \r\nF: x: y\r\n", {"E", "", "F", "x: y"}},  // skipped: colon first, no blank, none
      {"", {}},
  };
  for (const auto& row : rows) {
    Pairs pairs;
    SplitResponseHeaders(row.block, pairs);
    EXPECT_EQ(pairs, row.expected) << row.block;
  }
  const Pairs pairs = {"Content-Length", "5", "ETag", "x"};
  EXPECT_EQ(HeaderValue(pairs, "content-length"), "5");
  EXPECT_EQ(HeaderValue(pairs, "Last-Modified"), "");
}

TEST(HttpTextTest, ContentLengths) {
  const struct {
    const char* value;
    bool ok;
    std::uint32_t length;
  } rows[] = {{"0", true, 0},           {" 1024 ", true, 1024},  {"4294967295", true, 4294967295u},
              {"4294967296", false, 0}, {"12a", false, 0},       {"-1", false, 0},
              {"", false, 0},           {"99999999999", false, 0}};
  for (const auto& row : rows) {
    std::uint32_t length = 77;
    EXPECT_EQ(ParseContentLength(row.value, &length), row.ok) << row.value;
    if (row.ok) {
      EXPECT_EQ(length, row.length) << row.value;
    }
  }
}

TEST(HttpTextTest, AddressesForLogsLoseCredentialsAndQuery) {
  const struct {
    const char* url;
    const char* expected;
  } rows[] = {
      {"https://h.example/page.asp?key=SECRET&x=1", "https://h.example/page.asp"},
      {"http://user:pw@h.example:8080/a#frag", "http://h.example:8080/a"},
      {"http://h.example/a@b", "http://h.example/a@b"},
      {"http://h.example", "http://h.example"},
  };
  for (const auto& row : rows) EXPECT_EQ(UrlForLog(row.url), row.expected) << row.url;
  EXPECT_EQ(UrlForLog("http://h/" + std::string(3000, 'a')).size(), 1024u);
}

}  // namespace
