// Tag-value texts as the trade-message channel's dynamic data carries them.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "util/TagValueText.h"

// Byte 05 ends the text, 07 separates fields and 06 separates a tag from its value. Bad fields are
// dropped singly, but a text without the end byte gives nothing at all, however good its fields
// are.
TEST(TagValueTextTest, FieldsBeforeTheEndByteBecomeTagsAndValues) {
  using Tags = std::map<int, std::string>;
  // Literals are split after an escape where a hex digit follows: \x07 joined to 4 would be read
  // as one longer escape.
  const struct {
    const char* name;
    std::string text;
    bool parsed;
    Tags tags;
  } cases[] = {
      {"two fields", "3\x06M01\x07" "4\x06K01\x05", true, {{3, "M01"}, {4, "K01"}}},
      {"values trimmed", "3\x06  M01 \x07 4 \x06K01\t\x05", true, {{3, "M01"}, {4, "K01"}}},
      {"the first of a tag wins", "3\x06one\x07" "3\x06two\x05", true, {{3, "one"}}},
      {"an empty value", "3\x06\x07" "4\x06K\x05", true, {{3, ""}, {4, "K"}}},
      {"after the end byte nothing counts", "3\x06M\x05" "4\x06K\x05", true, {{3, "M"}}},
      {"a field of two separators is left out", "3\x06" "a\x06" "b\x07" "4\x06K\x05", true, {{4, "K"}}},
      {"a field without a separator is left out", "junk\x07" "4\x06K\x05", true, {{4, "K"}}},
      {"a tag that is no number is left out", "x3\x06" "a\x07" "4\x06K\x05", true, {{4, "K"}}},
      {"a tag beyond int is left out", "99999999999\x06" "a\x07" "4\x06K\x05", true, {{4, "K"}}},
      {"a field of the record with spaces inside", "6\x06O A 1\x05", true, {{6, "O A 1"}}},
      {"no end byte", "3\x06M01\x07" "4\x06K01", false, {}},
      {"the end byte first only", "\x05" "3\x06M\x07", false, {}},
      {"no field left", "junk\x07more\x05", false, {}},
      {"empty", "", false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto tags = ParseTagValueText(c.text);
    // A text that leaves no usable field gives no map at all, not an empty one, so the map is
    // compared only when present.
    ASSERT_EQ(tags.has_value(), c.parsed);
    if (tags) {
      EXPECT_EQ(*tags, c.tags);
    }
  }
}
