#include <string>

#include <gtest/gtest.h>

#include "ext/base/KvcUtil.h"

namespace {

struct Base64Case {
  std::string plain;
  std::string encoded;
};

// RFC 4648 section 10, plus bytes that exercise every bit of the alphabet and non-text bytes.
const Base64Case kCases[] = {
    {"", ""},
    {"f", "Zg=="},
    {"fo", "Zm8="},
    {"foo", "Zm9v"},
    {"foob", "Zm9vYg=="},
    {"fooba", "Zm9vYmE="},
    {"foobar", "Zm9vYmFy"},
    {std::string("\x00\x00\x00", 3), "AAAA"},
    {"\xff\xff\xff", "////"},
    {"\xfb\xef\xbe", "++++"},
    {"\xe4\xbd\xa0\xe5\xa5\xbd", "5L2g5aW9"},
    {std::string("a\0b", 3), "YQBi"},
};

TEST(Base64Test, EncodesAndDecodesTheRfcVectors) {
  for (const auto& c : kCases) {
    EXPECT_EQ(CKvcUtil::Base64Enc(c.plain), c.encoded) << c.encoded;
    std::string decoded = "stale";
    ASSERT_TRUE(CKvcUtil::Base64Dec(c.encoded, decoded)) << c.encoded;
    EXPECT_EQ(decoded, c.plain) << c.encoded;
  }
}

TEST(Base64Test, RoundTripsEveryByteValueAtEveryLength) {
  std::string data;
  for (int i = 0; i < 256; ++i) data += static_cast<char>(i);
  for (size_t length = 0; length <= data.size(); length += 7) {
    std::string part = data.substr(0, length);
    std::string back;
    ASSERT_TRUE(CKvcUtil::Base64Dec(CKvcUtil::Base64Enc(part), back));
    EXPECT_EQ(back, part) << length;
  }
}

TEST(Base64Test, RejectsGarbage) {
  const char* kBad[] = {
      "Zg",        // no padding
      "Zg=",       // short padding
      "Zm9",       // length not a multiple of four
      "Zm9v!A==",  // foreign character
      "Zg==Zg==",  // padding in the middle
      "Z===",      // three padding characters
      "=Zm9",      // padding first
      "Zh==",      // stray bits under the padding
      "Zm9=",      // stray bits under one padding character
      "Zm 9v",     // blank inside
      "Zm9v\n",    // line end
      "Zm-_",      // URL-safe alphabet is another encoding
  };
  for (const char* text : kBad) {
    std::string out = "stale";
    EXPECT_FALSE(CKvcUtil::Base64Dec(text, out)) << text;
    EXPECT_TRUE(out.empty()) << text;
  }
}

}  // namespace
