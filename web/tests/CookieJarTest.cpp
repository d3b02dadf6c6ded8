/*
 * Stores cookies under two nested addresses, then checks which of them single lookups and the
 * combined request header find for various URLs. The jar outlives a test, so it is cleared before
 * and after.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "web/CookieJar.h"

namespace {

TEST(CookieJar, CookiesApplyToAddressesBelowTheirOwn) {
  ClearCookies();
  ASSERT_TRUE(InternetSetCookieA("http://h.example", "A", "1"));
  ASSERT_TRUE(InternetSetCookieA("http://h.example/app", "A", "2"));
  ASSERT_TRUE(InternetSetCookieA("http://h.example/app", "B", "3"));
  ASSERT_TRUE(InternetSetCookieA("http://h.example", "A", "4"));  // replaces
  EXPECT_FALSE(InternetSetCookieA("", "A", "1"));
  EXPECT_FALSE(InternetSetCookieA("http://h.example", "", "1"));

  struct Row {
    std::string url, name;
    bool found;
    std::string value;
  };
  // Matching is by host, not by leading text: two rows begin with the stored address yet name
  // other hosts, one through a longer domain, one because h.example stands before the @ as user
  // info.
  const std::vector<Row> rows = {
      {"http://h.example/index", "A", true, "4"}, {"http://h.example/app/x", "A", true, "2"},
      {"http://h.example/app/x", "B", true, "3"}, {"http://h.example/other", "B", false, ""},
      {"http://other.example/app", "A", false, ""},
      {"http://h.example.other.example/", "A", false, ""},    {"http://h.example@other.example/", "A", false, ""},
      {"http://h.example?q=1", "A", true, "4"},
  };
  for (const Row& r : rows) {
    std::string value;
    EXPECT_EQ(InternetGetCookieA(r.url, r.name, value) != FALSE, r.found) << r.url << " " << r.name;
    if (r.found) {
      EXPECT_EQ(value, r.value) << r.url;
    }
  }
  // A name appears once, with the value from the deepest matching address: A is 2 from /app, not 4
  // from the root.
  EXPECT_EQ(CookieHeaderFor("http://h.example/app/x"), "A=2; B=3");
  EXPECT_EQ(CookieHeaderFor("http://h.example/"), "A=4");
  EXPECT_EQ(CookieHeaderFor("http://none.example/"), "");
  ClearCookies();
  std::string value;
  EXPECT_FALSE(InternetGetCookieA("http://h.example/index", "A", value));
}

}  // namespace
