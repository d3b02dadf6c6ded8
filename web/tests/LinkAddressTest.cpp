// The information and industry pages of a link command: the account parameter cut from item 4, the texts put in
// by replacement and percent-encoded, and nothing for an item that is no web address.

#include <gtest/gtest.h>

#include <string>

#include "web/LinkAddress.h"

namespace {

TEST(LinkAddressTest, TheItemsAreFilledByReplacementWithEncodedTexts) {
  const struct {
    std::string item;
    std::string area;
    std::string symbol;
    std::string baseInfo;
    std::string industry;
  } cases[] = {
      {"http://[VESKA.HTMLSERVER]/z/a.htm?a=%s&b=%s", "A-TW", "2330.TW",
       "http://[VESKA.HTMLSERVER]/z/a.htm?a=A-TW&b=2330.TW", "http://[VESKA.HTMLSERVER]/z/a.htm?a=2330.TW&b="},
      {"http://h/a.htm?a=%s&b=%s&c=%s", "A-TW", "2330", "http://h/a.htm?a=A-TW&b=2330",
       "http://h/a.htm?a=2330&b=&c="},
      {"http://h/a.htm?a=%s&amp;c=%s&b=%s&c=%s", "A", "1", "http://h/a.htm?a=A&b=1", "http://h/a.htm?a=1&amp;c=&b=&c="},
      {"http://h/a.htm?s=%s", "A", "2330&x=1", "http://h/a.htm?s=A", "http://h/a.htm?s=2330%26x%3D1"},
      {"http://h/a.htm?a=%s&b=%s", "A/B", "台積", "http://h/a.htm?a=A%2FB&b=%E5%8F%B0%E7%A9%8D",
       "http://h/a.htm?a=%E5%8F%B0%E7%A9%8D&b="},
      {"http://h/100%%/%d/%s", "A", "1", "http://h/100%/%d/A", "http://h/100%/%d/1"},
      {"page://[VESKA.INSTALLFOLDER]/x.kvp?%s", "A", "1", "", ""},
      {"", "A", "1", "", ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(BaseInfoLinkAddress(c.item, c.area, c.symbol), c.baseInfo) << c.item;
    EXPECT_EQ(IndustryLinkAddress(c.item, c.symbol), c.industry) << c.item;
  }
}

}  // namespace
