// The wide strings that cross between the plug-in and the component.

#include <gtest/gtest.h>

#include "ext/secucomp/WideString.h"

namespace {

TEST(WideStringTest, RoundTripsThroughUtf16) {
  struct Row {
    const char* utf8;
    std::u16string utf16;
  };
  // The last row has 6 bytes in UTF-8 but 4 code units in UTF-16: one for each letter and two for
  // the surrogate pair. The length check therefore expects 4.
  const Row rows[] = {
      {"", u""},
      {"A123456789", u"A123456789"},
      {"憑證已過期", u"憑證已過期"},
      {"a\xF0\x9F\x94\x92z", u"a\U0001F512z"},  // outside the basic plane: a surrogate pair
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.utf8);
    EXPECT_EQ(Utf8ToUtf16(row.utf8), row.utf16);
    EXPECT_EQ(Utf16ToUtf8(row.utf16), row.utf8);
    char16_t* wide = AllocWideFromUtf8(row.utf8);
    ASSERT_NE(wide, nullptr);
    EXPECT_EQ(WideStringLength(wide), row.utf16.size());
    EXPECT_EQ(wide[row.utf16.size()], u'\0');
    EXPECT_EQ(WideToUtf8(wide), row.utf8);
    FreeWideString(wide);
  }
}

TEST(WideStringTest, InvalidInputBecomesReplacementCharacters) {
  struct Row {
    const char* name;
    std::string utf8;
    std::u16string utf16;
  };
  // The number of replacements matters as well as their presence: the two bytes left of a
  // three-byte sequence give one U+FFFD, and so do the two overlong bytes and the three bytes of
  // an encoded surrogate.
  const Row rows[] = {
      {"stray continuation", "a\x80z", u"a\uFFFDz"},
      {"cut sequence", "a\xE6\x86", u"a\uFFFD"},
      {"overlong slash", "\xC0\xAF", u"\uFFFD"},
      {"encoded surrogate", "\xED\xA0\x80", u"\uFFFD"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    EXPECT_EQ(Utf8ToUtf16(row.utf8), row.utf16);
  }
  EXPECT_EQ(Utf16ToUtf8(std::u16string(1, char16_t(0xD800)) + u"x"), "\xEF\xBF\xBDx");
  EXPECT_EQ(WideToUtf8(nullptr), "");
  EXPECT_EQ(WideStringLength(nullptr), 0u);
  FreeWideString(nullptr);
}

TEST(WideStringTest, LengthComesFromThePrefixNotTheTerminator) {
  // The explicit length keeps the inner NUL; built from the pointer alone, the string would end
  // after "ab".
  const std::u16string withNul(u"ab\0cd", 5);
  char16_t* wide = AllocWideString(withNul);
  EXPECT_EQ(WideStringLength(wide), 5u);
  EXPECT_EQ(Utf16ToUtf8(std::u16string_view(wide, WideStringLength(wide))), std::string("ab\0cd", 5));
  FreeWideString(wide);
}

}  // namespace
