// Filling configured address templates with outside text: the inserts are encoded, never read as formats, and
// only web addresses come out.
#include <gtest/gtest.h>

#include "platform/core/WebAddress.h"

namespace {

struct WebAddressCase {
  const char* pattern;
  const char* first;
  const char* second;
  const char* expected;
};

TEST(WebAddressTest, FillsTemplatesWithEncodedInsertsAndKeepsOnlyWebAddresses) {
  const WebAddressCase cases[] = {
      {"https://x.example/g?g=%s&s=%s", "G04510", "G14510064", "https://x.example/g?g=G04510&s=G14510064"},
      // An insert cannot add parameters, a path or a conversion of its own.
      {"http://x.example/g?g=%s&s=%s", "G0&a=1", "../%n%s", "http://x.example/g?g=G0%26a%3D1&s=..%2F%25n%25s"},
      // The template's own percent signs stay; "%%" is one '%'; a missing insert leaves nothing.
      {"HTTPS://x.example/a%20b/%%/%s/%s", "G1", nullptr, "HTTPS://x.example/a%20b/%/G1/"},
      // Non-ASCII text is encoded byte by byte.
      {"https://x.example/?n=%s", "半", "", "https://x.example/?n=%E5%8D%8A"},
      // Only http and https: other schemes, or an insert that would make the address, give nothing.
      {"file:///etc/%s", "passwd", "", ""},
      {"javascript:alert(%s)", "1", "", ""},
      {"%s", "https://evil.example/", "", ""},
      {"", "G1", "G2", ""},
  };
  for (const auto& c : cases) {
    const std::string filled = c.second == nullptr ? FillWebAddress(c.pattern, {c.first})
                                                   : FillWebAddress(c.pattern, {c.first, c.second});
    EXPECT_EQ(filled, c.expected) << c.pattern;
  }
}

TEST(WebAddressTest, EncodesAllButUnreservedBytes) {
  EXPECT_EQ(UrlEncode("aZ09-_.~ /?&=%"), "aZ09-_.~%20%2F%3F%26%3D%25");
  EXPECT_TRUE(IsWebAddress("http://a"));
  EXPECT_TRUE(IsWebAddress("HtTpS://a"));
  EXPECT_FALSE(IsWebAddress("https:/a"));
  EXPECT_FALSE(IsWebAddress("ftp://a"));
}

}  // namespace
