// New GUIDs: their text keeps the mixed case of the terminal's files, and fresh ones are random version-4 GUIDs.
#include <gtest/gtest.h>

#include <regex>
#include <set>
#include <string>

#include "platform/core/Guid.h"

namespace {

TEST(GuidTest, TheTextHasALowerCaseThirdGroupOnly) {
  struct Row {
    GUID guid;
    const char* text;
  };
  const Row rows[] = {
      {{0x12345678, 0xABCD, 0xBEEF, {0xA1, 0xB2, 0xC3, 0xD4, 0xE5, 0xF6, 0x07, 0x18}},
       "12345678-ABCD-beef-A1B2-C3D4E5F60718"},
      {{0x0000000A, 0x000B, 0x000C, {0, 0, 0, 0, 0, 0, 0, 0x0D}}, "0000000A-000B-000c-0000-00000000000D"},
      {{0xFFFFFFFF, 0xFFFF, 0xFFFF, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}},
       "FFFFFFFF-FFFF-ffff-FFFF-FFFFFFFFFFFF"},
  };
  for (const Row& row : rows) EXPECT_EQ(FormatGuidText(row.guid), row.text);
}

TEST(GuidTest, NewGuidsAreDistinctVersionFourGuids) {
  // Version 4 in the third group's first digit, the RFC variant (8, 9, a or b) in the fourth group's.
  const std::regex shape("[0-9A-F]{8}-[0-9A-F]{4}-4[0-9a-f]{3}-[89AB][0-9A-F]{3}-[0-9A-F]{12}");
  std::set<std::string> seen;
  for (int i = 0; i < 200; ++i) {
    const std::string text = FormatGuidText(CoCreateGuid());
    EXPECT_TRUE(std::regex_match(text, shape)) << text;
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 200u);
}

}  // namespace
