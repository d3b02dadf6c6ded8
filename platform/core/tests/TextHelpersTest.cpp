// The shared text helpers: each variant keeps the exact result of the reader it serves (which characters a trim
// takes, whether case folding is ASCII only, what an empty text splits into, where a C-string compare stops).

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"

namespace {

using Trimmer = std::string (*)(std::string_view);

struct TrimCase {
  const char* name;
  Trimmer trim;
  std::string input;
  std::string expected;
};

TEST(TextHelpersTest, EachTrimTakesItsOwnSetOfCharacters) {
  const std::string all = std::string(" \t\r\n\v\f") + "a b" + " \t\r\n\v\f";
  const TrimCase cases[] = {
      {"whitespace", TrimWhitespace, all, "\v\fa b \t\r\n\v\f"},
      {"whitespace plain", TrimWhitespace, "\t a b \r\n", "a b"},
      {"spaces", TrimSpaces, "  \ta b\t  ", "\ta b\t"},
      {"blanks and tabs", TrimBlanksTabs, " \t a b\r\n", "a b\r\n"},
      {"ascii space", TrimAsciiSpace, all, "a b"},
      {"isspace", TrimIsSpace, all, "a b"},
      {"nothing left", TrimAsciiSpace, " \t\r\n", ""},
      {"empty", TrimSpaces, "", ""},
      {"inner kept", TrimWhitespace, "a \t b", "a \t b"},
  };
  for (const TrimCase& c : cases) EXPECT_EQ(c.trim(c.input), c.expected) << c.name;
  // The vertical tab and form feed stay inside what TrimWhitespace returns: only its own four are taken.
  EXPECT_EQ(TrimWhitespace(all).front(), '\v');
}

TEST(TextHelpersTest, EachRightTrimTakesItsOwnSetAtTheEndOnly) {
  using namespace std::string_literals;
  const TrimCase cases[] = {
      {"spaces", TrimRightSpaces, " a b \t  ", " a b \t"},
      {"whitespace", TrimRightWhitespace, " a\v \t\r\n", " a\v"},
      {"field padding", TrimFieldPadding, "2330 \0 \0\0"s, "2330"},
      {"field padding keeps a tab", TrimFieldPadding, "2330\t "s, "2330\t"},
      {"isspace", TrimRightIsSpace, "\ta\v\f \r\n", "\ta"},
      {"nothing left", TrimRightWhitespace, " \t\r\n", ""},
  };
  for (const TrimCase& c : cases) EXPECT_EQ(c.trim(c.input), c.expected) << c.name;
}

TEST(TextHelpersTest, TrimAnyTakesExactlyTheGivenCharacters) {
  EXPECT_EQ(TrimAny("--x-y--", "-"), "x-y");
  EXPECT_EQ(TrimAny("xy", ""), "xy");
  EXPECT_EQ(TrimAny("----", "-"), "");
}

using Splitter = std::vector<std::string> (*)(std::string_view, char);

struct SplitCase {
  const char* name;
  Splitter split;
  std::string input;
  std::vector<std::string> expected;
};

TEST(TextHelpersTest, SplitVariantsDifferOnlyInEmptyPiecesAndEmptyText) {
  const SplitCase cases[] = {
      {"all", SplitAll, "a,,b,", {"a", "", "b", ""}},
      {"all leading", SplitAll, ",a", {"", "a"}},
      {"all empty text", SplitAll, "", {""}},
      {"all separator only", SplitAll, ",", {"", ""}},
      {"all or none", SplitAllOrNone, "a,,b,", {"a", "", "b", ""}},
      {"all or none empty text", SplitAllOrNone, "", {}},
      {"all or none separator only", SplitAllOrNone, ",", {"", ""}},
      {"skip empty", SplitSkipEmpty, ",a,,b,", {"a", "b"}},
      {"skip empty empty text", SplitSkipEmpty, "", {}},
      {"no separator", SplitSkipEmpty, "abc", {"abc"}},
  };
  for (const SplitCase& c : cases) EXPECT_EQ(c.split(c.input, ','), c.expected) << c.name;
}

TEST(TextHelpersTest, CaseChangesTouchAsciiLettersOnlyInUtf8) {
  const std::string mixed = "aZ09-\xE5\x8F\xB0\xE7\x81\xA3x";  // letters, digits, a sign and two Chinese characters
  EXPECT_EQ(Upper(mixed), "AZ09-\xE5\x8F\xB0\xE7\x81\xA3X");
  EXPECT_EQ(Lower(mixed), "az09-\xE5\x8F\xB0\xE7\x81\xA3x");
  EXPECT_EQ(LowerAscii(mixed), "az09-\xE5\x8F\xB0\xE7\x81\xA3x");
  EXPECT_EQ(LowerAscii('Q'), 'q');
  EXPECT_EQ(LowerAscii('['), '[');  // the byte after Z is not a letter
  EXPECT_EQ(LowerAscii('@'), '@');  // nor the one before A
}

struct EqualCase {
  std::string a;
  std::string b;
  bool ascii;
  bool toNul;
};

TEST(TextHelpersTest, CaseBlindComparesAgreeExceptPastANul) {
  using namespace std::string_literals;
  const EqualCase cases[] = {
      {"Page", "pAGE", true, true},
      {"Page", "Pages", false, false},
      {"", "", true, true},
      {"[", "{", false, false},  // 0x5B and 0x7B are 0x20 apart but not letters
      {"a\0x"s, "A\0y"s, false, true},  // strcasecmp stops at the NUL
      {"a"s, "a\0"s, false, true},
  };
  for (const EqualCase& c : cases) {
    EXPECT_EQ(EqualNoCaseAscii(c.a, c.b), c.ascii) << c.a << " / " << c.b;
    EXPECT_EQ(EqualsNoCase(c.a, c.b), c.ascii) << c.a << " / " << c.b;
    EXPECT_EQ(EqualNoCaseToNul(c.a, c.b), c.toNul) << c.a << " / " << c.b;
  }
}

}  // namespace
