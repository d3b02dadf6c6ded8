// The page window's keyboard map: mode keys "*21" to "*34" and "*36", with "*34" only for users with order
// returns.
#include "pages/modules/KeyBoardMap.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class KeyBoardMapTest : public ::testing::Test {
 protected:
  void TearDown() override { CKeyBoardMap::SetOrderReturnClassSource(nullptr); }
};

TEST_F(KeyBoardMapTest, KindOneMapsModeKeys) {
  struct Row {
    std::string text;
    int orderReturnClass;
    bool hit;
    int number;
  };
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
      CKeyBoardMap::SetOrderReturnClassSource([&row] { return row.orderReturnClass; });
      int number = -1;
      EXPECT_EQ(map.Lookup(row.text, number) != FALSE, row.hit) << row.text << " class " << row.orderReturnClass;
      EXPECT_EQ(number, row.hit ? row.number : -1) << row.text;
    }
  }
}

TEST_F(KeyBoardMapTest, WithoutAnOrderReturnSourceStarThirtyFourIsRefused) {
  CKeyBoardMap map;
  ASSERT_TRUE(map.LoadKeyMap(1, 0));
  int number = -1;
  EXPECT_FALSE(map.Lookup("*34", number));
  EXPECT_TRUE(map.Lookup("*33", number));
  EXPECT_EQ(number, 12);
}

TEST_F(KeyBoardMapTest, AnotherKindHasNoMap) {
  CKeyBoardMap map;
  EXPECT_FALSE(map.LoadKeyMap(2, 1));
  int number = -1;
  EXPECT_FALSE(map.Lookup("*21", number));
}

TEST_F(KeyBoardMapTest, KindFourMapsTheTickPanesCommands) {
  const struct {
    const char* text;
    bool hit;
    int number;
  } rows[] = {
      {"/1", true, 1},     {"/50", true, 50},   {"/51", false, 0}, {"/0", false, 0},  {"/71", true, 71},
      {"/79", true, 79},   {"/99", true, 99},   {"/999", true, 999}, {"/98", true, 2}, {"*21", false, 0},
      {"/2 ", false, 0},   {"", false, 0},
  };
  for (int keyboardType : {0, 1}) {
    CKeyBoardMap map;
    ASSERT_TRUE(map.LoadKeyMap(4, keyboardType));
    EXPECT_EQ(map.GetKind(), 4);
    for (const auto& row : rows) {
      int number = -1;
      EXPECT_EQ(map.Lookup(row.text, number) != FALSE, row.hit) << row.text;
      EXPECT_EQ(number, row.hit ? row.number : -1) << row.text;
    }
  }
}

TEST_F(KeyBoardMapTest, KindThreeMapsTheKChartCodesByKeyboardType) {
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
  map.LoadKeyMap(3, 2);
  for (const char* text : {"*05", "/05", "*00", "/00", "/23"}) EXPECT_FALSE(map.Lookup(text, number)) << text;
}

}  // namespace
