// The colour dialogs' entries: read from the stored lists with their rules for missing and mismatched values,
// and written back so that a read of the written text gives the same entries.
#include "frame/ColorEntries.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/symbols/KVTitle.h"
#include "ext/symbols/KVTitleMgr.h"

namespace {

TEST(ColorEntriesTest, StoredListsAreReadByTheirCountAndBadTextGivesNothing) {
  const struct {
    const char* text;
    std::vector<COLORREF> values;
  } cases[] = {
      {"", {}},
      {"x,1,2", {}},
      {"0,1,2", {}},
      {"3,1,2,3", {1, 2, 3}},
      {"2,1,2,3", {1, 2}},
      {"4,1,2", {1, 2}},
      {"2,4294967295,16777215", {0xFFFFFFFF, 0xFFFFFF}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseColorList(c.text), c.values) << c.text;
}

TEST(ColorEntriesTest, SymbolEntriesTakeTheStoredColoursOnlyWithSixPerEntry) {
  const CInfoArray categories = {{"1", "Stocks"}, {"2", "Warrants"}};
  const std::vector<ColorEntry> defaults = SymbolColorEntries(categories, "6,1,2,3,4,5,6");
  ASSERT_EQ(defaults.size(), 2u);
  EXPECT_EQ(defaults[0].name, "Stocks");
  for (const ColorEntry& entry : defaults)
    EXPECT_EQ(entry.colors, (std::array<COLORREF, 6>{0xFFFFFF, 0, 0, 0x5FF4FF, 0, 0}));
  const std::string stored = "12,1,2,3,4,5,6,7,8,9,10,11,12";
  const std::vector<ColorEntry> entries = SymbolColorEntries(categories, stored);
  EXPECT_EQ(entries[1].colors, (std::array<COLORREF, 6>{7, 8, 9, 10, 11, 12}));
  EXPECT_EQ(FlattenColorEntries(entries), stored);
  EXPECT_EQ(SymbolColorEntries(categories, FlattenColorEntries(defaults)), defaults);
}

TEST(ColorEntriesTest, FieldEntriesFollowTheFieldTableWithCaptionsAndNoColourForMissingValues) {
  EXPECT_TRUE(FieldColorEntries(nullptr, "6,1,2,3,4,5,6").empty());
  CKVTitleMgr titles;
  ASSERT_TRUE(titles.LoadText("<TitleLists Default='A'><Title ID='A' Name='A'><Col F1='6'/></Title>"
                              "<Field ID='6' Text='Price'/><Field ID='9' Text='A caption far longer than the "
                              "thirty-two bytes a name keeps'/><Field ID='17'/></TitleLists>"));
  const std::vector<ColorEntry> entries = FieldColorEntries(&titles, "7,1,2,3,4,5,6,7");
  ASSERT_EQ(entries.size(), 3u);
  EXPECT_EQ(entries[0].name, "Price");
  EXPECT_EQ(entries[1].name, "A caption far longer than the th");
  EXPECT_EQ(entries[2].name, "17") << "a field without caption goes by its number";
  EXPECT_EQ(entries[0].colors, (std::array<COLORREF, 6>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(entries[1].colors[0], 7u);
  EXPECT_EQ(entries[1].colors[1], kNoColor);
  EXPECT_EQ(entries[2].colors[5], kNoColor);
  EXPECT_EQ(FieldColorEntries(&titles, FlattenColorEntries(entries)), entries);
}

}  // namespace
