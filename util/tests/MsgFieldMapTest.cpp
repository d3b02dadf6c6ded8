// The numbered fields of the trade messages' texts: the header before the 0x05, the body after it, and the
// pieces both are made of.

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "util/MsgFieldMap.h"

namespace {

using Fields = std::optional<MsgFieldMap>;

Fields Of(const std::unique_ptr<MsgFieldMap>& map) { return map ? Fields(*map) : std::nullopt; }

TEST(MsgFieldMapTest, TheHeaderAndTheBodyBecomeMapsOfNumberedFields) {
  const struct {
    const char* name;
    std::string text;
    Fields header;
    Fields body;
  } cases[] = {
      {"header and body", "1\x06" "2\x07" "5\x06" "3\x05" "7\x06" "abc", MsgFieldMap{{1, "2"}, {5, "3"}},
       MsgFieldMap{{7, "abc"}}},
      {"the first text of a number stays", "3\x06one\x07" "3\x06two\x05", MsgFieldMap{{3, "one"}}, std::nullopt},
      {"0x05 first: neither", "\x05" "3\x06M\x07", std::nullopt, std::nullopt},
      {"two 0x05: a header, no body", "3\x06M\x05" "4\x06K\x05" "5\x06L", MsgFieldMap{{3, "M"}}, std::nullopt},
      {"blanks around the number and the text", " 7\x06  abc \x05", MsgFieldMap{{7, "abc"}}, std::nullopt},
      {"texts trimmed of every white space", "3\x06\t M01 \r\n\x07 4 \x06K01\t\x05", MsgFieldMap{{3, "M01"}, {4, "K01"}},
       std::nullopt},
      {"an empty text", "3\x06\x07" "4\x06K\x05", MsgFieldMap{{3, ""}, {4, "K"}}, std::nullopt},
      {"a field of two 0x06 is skipped", "3\x06" "a\x06" "b\x07" "4\x06K\x05", MsgFieldMap{{4, "K"}}, std::nullopt},
      {"a piece without 0x06 is skipped", "junk\x07" "4\x06K\x05", MsgFieldMap{{4, "K"}}, std::nullopt},
      {"a number that does not read is 0", "x3\x06" "a\x07" "4\x06K\x05", MsgFieldMap{{0, "a"}, {4, "K"}},
       std::nullopt},
      {"a number beyond int stops at its bound", "99999999999\x06" "a\x07" "-99999999999\x06" "b\x05",
       MsgFieldMap{{INT_MAX, "a"}, {INT_MIN, "b"}}, std::nullopt},
      {"spaces inside a text stay", "6\x06O A 1\x05", MsgFieldMap{{6, "O A 1"}}, std::nullopt},
      {"no field at all: an empty header", "junk\x07more\x05", MsgFieldMap{}, std::nullopt},
      {"the body's fields", "1\x06" "2\x05" "3\x06" "590\x07" "8\x06" "B\x07", MsgFieldMap{{1, "2"}},
       MsgFieldMap{{3, "590"}, {8, "B"}}},
      {"an empty body", "1\x06" "2\x05", MsgFieldMap{{1, "2"}}, std::nullopt},
      {"no 0x05", "3\x06M01\x07" "4\x06K01", std::nullopt, std::nullopt},
      {"empty", "", std::nullopt, std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Of(ParseMsgFieldMap(c.text)), c.header);
    EXPECT_EQ(Of(ParseMsgBodyFieldMap(c.text)), c.body);
  }
}

TEST(MsgFieldMapTest, PiecesAndFieldsFollowTheSeparators) {
  const struct {
    std::string text;
    std::vector<std::string> pieces;
  } splits[] = {
      {"a\x07" "b\x07", {"a", "b", ""}},
      {"", {}},
      {"abc", {"abc"}},
      {"\x07", {"", ""}},
  };
  for (const auto& c : splits) {
    std::vector<std::string> pieces{"left over"};
    SplitByChar(c.text, pieces, '\x07');
    EXPECT_EQ(pieces, c.pieces) << c.text;
  }

  MsgFieldMap map;
  EXPECT_FALSE(AddMsgField(nullptr, "1\x06" "a"));
  EXPECT_FALSE(AddMsgField(&map, ""));
  EXPECT_FALSE(AddMsgField(&map, "1a"));
  EXPECT_FALSE(AddMsgField(&map, "1\x06" "a\x06"));
  EXPECT_TRUE(map.empty());
  EXPECT_TRUE(AddMsgField(&map, "1\x06" "a"));
  EXPECT_TRUE(AddMsgField(&map, "1\x06" "b")) << "a field, though the number keeps its first text";
  EXPECT_EQ(map, (MsgFieldMap{{1, "a"}}));
}

}  // namespace
