// The page window's keyboard map: mode keys "*21" to "*34" and "*36", with "*34" only for users with order
// returns.
#include "pages/modules/KeyBoardMap.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// Checks CKeyBoardMap by filling it for a kind and keyboard type with LoadKeyMap and then asking
// for key texts with Lookup or TranslateCode, mostly from tables of expected results. The maps are
// local to the cases, but the order return class comes from a static source that the maps share,
// so a case that needs a class sets it itself. An expected number of -1 stands for a text that is
// not in the map.
class KeyBoardMapTest : public ::testing::Test {
 protected:
  // The first case leaves a source that refers to a row on its own stack, so it must be removed
  // before another test looks anything up.
  void TearDown() override { CKeyBoardMap::SetOrderReturnClassSource(nullptr); }
};

TEST_F(KeyBoardMapTest, KindOneMapsModeKeys) {
  struct Row {
    std::string text;
    int orderReturnClass;
    bool hit;
    int number;
  };
  // A hit gives the code minus 21, so "*33" gives 12 and "*36" gives 15, with "*35" a gap. The
  // texts are compared whole: a leading zero, a trailing blank or a missing star is a miss.
  const Row rows[] = {
      {"*21", 1, true, 0},   {"*22", 1, true, 1},   {"*30", 0, true, 9},   {"*33", 4, true, 12},
      {"*34", 1, true, 13},  {"*34", 2, true, 13},  {"*34", 0, false, 0},  {"*34", 4, false, 0},
      {"*36", 0, true, 15},  {"*35", 1, false, 0},  {"*20", 1, false, 0},  {"*37", 1, false, 0},
      {"21", 1, false, 0},   {"*021", 1, false, 0}, {"*21 ", 1, false, 0}, {"", 1, false, 0},
  };
  for (int keyboardType : {0, 1}) {
    CKeyBoardMap map;
    ASSERT_TRUE(map.LoadKeyMap(1, keyboardType));
    for (const Row& row : rows) {
      // The source changes while the loaded map stays the same, so the class has to be asked for
      // at each lookup and not at load time: "*34" gives 13 for class 2 and misses for class 0 on
      // one map.
      CKeyBoardMap::SetOrderReturnClassSource([&row] { return row.orderReturnClass; });
      int number = -1;
      EXPECT_EQ(map.Lookup(row.text, number) != FALSE, row.hit) << row.text << " class " << row.orderReturnClass;
      // A miss must leave the caller's number alone, so it still holds -1 here.
      EXPECT_EQ(number, row.hit ? row.number : -1) << row.text;
    }
  }
}

// Having no source counts like a class without order returns: only "*34" is held back, while its
// neighbour "*33" still maps.
TEST_F(KeyBoardMapTest, WithoutAnOrderReturnSourceStarThirtyFourIsRefused) {
  CKeyBoardMap map;
  ASSERT_TRUE(map.LoadKeyMap(1, 0));
  int number = -1;
  EXPECT_FALSE(map.Lookup("*34", number));
  EXPECT_TRUE(map.Lookup("*33", number));
  EXPECT_EQ(number, 12);
}

TEST_F(KeyBoardMapTest, EachKindAndKeyboardTypeHasItsTable) {
  // Class 1 is needed for the kind 1 row that expects "*34" to give 13.
  CKeyBoardMap::SetOrderReturnClassSource([] { return 1; });
  // Kinds 3 and 4 change their prefix with the keyboard type, star for 0 and slash for 1. For type
  // 2, kind 4 keeps the slash, while kind 3 loads with success but stays empty. That differs from
  // kinds 7 and 0, whose load is refused.
  const struct {
    int kind;
    int keyboardType;
    BOOL loaded;
    size_t count;
    std::vector<std::pair<std::string, int>> texts;  // number -1: not in the map
  } rows[] = {
      {1, 0, TRUE, 15, {{"*21", 0}, {"*34", 13}, {"*36", 15}, {"*35", -1}, {"/21", -1}}},
      {1, 2, TRUE, 15, {{"*21", 0}, {"*36", 15}}},
      {2, 0, TRUE, 4, {{"*1", 0}, {"*2", 1}, {"*3", 2}, {"*4", 3}, {"*5", -1}, {"/1", -1}, {"*21", -1}}},
      {2, 1, TRUE, 4, {{"*1", 0}, {"*4", 3}, {"/4", -1}}},
      {3, 0, TRUE, 30, {{"*05", 5}, {"*04", 4}, {"/05", -1}, {"*23", -1}}},
      {3, 1, TRUE, 32, {{"/05", 5}, {"*05", -1}, {"/27", 4}, {"/23", 29}}},
      {3, 2, TRUE, 0, {{"*05", -1}, {"/05", -1}}},
      {4, 0, TRUE, 49, {{"*41", 1}, {"*42", 2}, {"*70", 30}, {"*72", 31}, {"*76", 35}, {"*78", 49}, {"*80", 36},
                        {"*81", 37}, {"*82", 39}, {"*83", 40}, {"*87", 44}, {"*79", 79}, {"*71", 71}, {"*98", 50},
                        {"*99", 99}, {"*999", 999}, {"*77", -1}, {"*40", -1}, {"*88", -1}, {"*1", -1},
                        {"/41", -1}, {"*9999", -1}}},
      {4, 1, TRUE, 49, {{"/41", 1}, {"/70", 30}, {"/78", 49}, {"/98", 50}, {"/999", 999}, {"*41", -1},
                        {"/1", -1}, {"/40", -1}}},
      {4, 2, TRUE, 49, {{"/41", 1}, {"/83", 40}, {"/98", 50}, {"*98", -1}}},
      {5, 0, TRUE, 2, {{"*71", 0}, {"*79", 1}, {"/71", -1}, {"*72", -1}}},
      {5, 1, TRUE, 2, {{"*71", 0}, {"*79", 1}}},
      {6, 0, TRUE, 2, {{"98", 0}, {"89", 1}, {"981", -1}, {"*98", -1}}},
      {6, 1, TRUE, 2, {{"98", 0}, {"89", 1}}},
      {7, 0, FALSE, 0, {{"*1", -1}, {"98", -1}}},
      {0, 1, FALSE, 0, {{"*21", -1}}},
  };
  for (const auto& row : rows) {
    CKeyBoardMap map;
    // A map that held entries is emptied first.
    ASSERT_TRUE(map.LoadKeyMap(1, 0));
    EXPECT_EQ(map.LoadKeyMap(row.kind, row.keyboardType), row.loaded) << row.kind << "/" << row.keyboardType;
    // A refused load empties the map too: for kind 7 the count must be 0, not the 15 entries of
    // kind 1 loaded just before.
    EXPECT_EQ(map.GetCount(), row.count) << row.kind << "/" << row.keyboardType;
    for (const auto& [text, expected] : row.texts) {
      int number = -1;
      EXPECT_EQ(map.Lookup(text, number) != FALSE, expected >= 0) << row.kind << "/" << row.keyboardType << " " << text;
      EXPECT_EQ(number, expected) << row.kind << "/" << row.keyboardType << " " << text;
    }
  }
  // Kind 1 has no text for 14, kind 4 none for 38.
  for (const auto& [kind, missing] : {std::pair{1, 14}, std::pair{4, 38}}) {
    CKeyBoardMap map;
    map.LoadKeyMap(kind, 0);
    // The codes are tried without leading zeros, and only hits are checked, since most of these
    // texts are in neither map.
    for (int code = 0; code <= 9999; ++code) {
      int number = -1;
      if (map.Lookup("*" + std::to_string(code), number)) { EXPECT_NE(number, missing) << code; }
    }
  }
}

TEST_F(KeyBoardMapTest, TranslateCodeGivesThePageNumberOfTheShortCode) {
  const struct {
    int kind;
    const char* text;
    BOOL found;
    const char* code;
  } rows[] = {
      {6, "98", TRUE, "981"}, {6, "89", TRUE, "891"}, {6, "981", FALSE, ""}, {6, "", FALSE, ""},
      {6, "*98", FALSE, ""},  {2, "*3", TRUE, ""},    {2, "*1", TRUE, "981"}, {7, "98", FALSE, ""},
  };
  for (const auto& row : rows) {
    CKeyBoardMap map;
    map.LoadKeyMap(row.kind, 0);
    // The old text must be gone after every call. A miss and a found text without a page number,
    // such as "*3" of kind 2, both give an empty code, so only the return value tells them apart.
    std::string code = "left over";
    EXPECT_EQ(map.TranslateCode(row.text, code), row.found) << row.kind << " " << row.text;
    EXPECT_EQ(code, row.code) << row.kind << " " << row.text;
  }
}

TEST_F(KeyBoardMapTest, KindThreeMapsTheKChartCodesByKeyboardType) {
  // The number can't be worked out from the digits: 4 is "*04" on type 0 but "/27" on type 1. The
  // leading zero belongs to the text, so "*5" misses where "*05" gives 5.
  const struct {
    int keyboardType;
    const char* text;
    int number;  // -1: not in the map
  } rows[] = {
      {0, "*00", 0},  {0, "*02", 2},  {0, "*04", 4},  {0, "*05", 5},  {0, "*09", 6},  {0, "*07", 7},
      {0, "*84", 9},  {0, "*83", 10}, {0, "*85", 11}, {0, "*82", 12}, {0, "*73", 21}, {0, "*71", 22},
      {0, "*72", 23}, {0, "*90", 28}, {0, "*91", 31}, {0, "*06", -1}, {0, "*23", -1}, {0, "*26", -1},
      {0, "*0", -1},  {0, "*5", -1},  {0, "/05", -1}, {0, "05", -1},  {0, "*28", -1},
      {1, "/00", 0},  {1, "/01", 1},  {1, "/28", 2},  {1, "/32", 3},  {1, "/27", 4},  {1, "/05", 5},
      {1, "/09", 6},  {1, "/08", 8},  {1, "/84", 9},  {1, "/90", 28}, {1, "/91", 31}, {1, "/23", 29},
      {1, "/26", 30}, {1, "/02", -1}, {1, "/04", -1}, {1, "*05", -1}, {1, "/06", -1},
  };
  for (const auto& row : rows) {
    CKeyBoardMap map;
    ASSERT_TRUE(map.LoadKeyMap(3, row.keyboardType));
    int number = -1;
    EXPECT_EQ(map.Lookup(row.text, number) != FALSE, row.number >= 0) << row.keyboardType << " " << row.text;
    EXPECT_EQ(number, row.number) << row.keyboardType << " " << row.text;
  }
}

TEST_F(KeyBoardMapTest, KindThreeIsRefilledForAnotherTypeAndEmptyForAnUnknownOne) {
  CKeyBoardMap map;
  int number = -1;
  ASSERT_TRUE(map.LoadKeyMap(3, 1));
  EXPECT_TRUE(map.Lookup("/05", number));
  ASSERT_TRUE(map.LoadKeyMap(3, 0));
  EXPECT_FALSE(map.Lookup("/05", number));
  EXPECT_TRUE(map.Lookup("*05", number));
  // Type 2 has no entries for this kind, so "*05", found a moment ago, must miss now.
  map.LoadKeyMap(3, 2);
  for (const char* text : {"*05", "/05", "*00", "/00", "/23"}) EXPECT_FALSE(map.Lookup(text, number)) << text;
}

}  // namespace
