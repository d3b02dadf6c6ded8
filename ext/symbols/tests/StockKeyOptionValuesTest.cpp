// What the option chain reads of a key: an item of a numbered extended attribute, an option's intrinsic and time
// values against its spot, and a pool's name.
#include <gtest/gtest.h>

#include <string>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/SymbolConstants.h"

namespace {

// Each attribute is one text of tag=value items, looked up by the attribute's number and then by
// tag. An empty text, an absent tag and a number never set all give an empty string, so a caller
// can't tell them apart here.
TEST(StockKeyOptionValuesTest, AnAttributeItemByNumberAndName) {
  CStockKey key;
  key.SetExtendAttr(17, "V1=FITX01.TF");
  key.SetExtendAttr(3, "V1=2027;V2=01;V3=23000;V4=c");
  key.SetExtendAttr(19, "");
  const struct {
    int number;
    const char* item;
    const char* value;
  } cases[] = {
      {17, "V1", "FITX01.TF"}, {3, "V4", "c"}, {3, "V3", "23000"}, {3, "V5", ""},
      {19, "V1", ""},          {12, "V1", ""},  // no such attribute
  };
  for (const auto& c : cases) EXPECT_EQ(key.GetExtAttrField(c.number, c.item), c.value) << c.number << c.item;
}

TEST(StockKeyOptionValuesTest, IntrinsicAndTimeValuesFollowTheSpot) {
  CStockKey spot;
  // With the two decimals set below, 2301250 stands for 23012.50, while strikes are passed in
  // plain points. A call at 22800 is worth 23012.50 - 22800 = 212.50 and a put at 23100 is worth
  // 23100 - 23012.50 = 87.50; the opposite sides stop at 0. A strike of 0 counts as missing, not
  // as a price.
  spot.SetField(kFieldLast, 2301250, "23012.50");
  spot.GetAttr().SetDecimalPt(2);
  CStockKey noPrice;
  const struct {
    BOOL call;
    const CStockKey* spot;
    double strike;
    double intrinsic;
    const char* text;
  } cases[] = {
      {TRUE, &spot, 22800, 212.5, "212.50"},  {FALSE, &spot, 22800, 0, "0.00"},
      {FALSE, &spot, 23100, 87.5, "87.50"},   {TRUE, &spot, 23100, 0, "0.00"},
      {TRUE, &noPrice, 22800, kMissingDoubleValue, "--"}, {TRUE, nullptr, 22800, kMissingDoubleValue, "--"},
      {TRUE, &spot, 0, kMissingDoubleValue, "--"},
  };
  CStockKey option;
  option.SetField(kFieldLast, 2605, "260.5");
  for (const auto& c : cases) {
    std::string text;
    EXPECT_DOUBLE_EQ(option.GetOptInnerValueFieldString(0, c.call, c.spot, text, c.strike), c.intrinsic) << c.strike;
    EXPECT_EQ(text, c.text) << c.strike;
  }
  std::string text;
  // The option trades at 260.5, so the time value is 260.5 - 212.5 = 48.0. A missing intrinsic
  // value or a missing option price makes the result missing too.
  EXPECT_DOUBLE_EQ(option.GetOptTimeValueFieldString(text, 212.5, 1), 48.0);
  EXPECT_EQ(text, "48.0");
  EXPECT_DOUBLE_EQ(option.GetOptTimeValueFieldString(text, kMissingDoubleValue, 1), kMissingDoubleValue);
  EXPECT_EQ(text, "--");
  EXPECT_DOUBLE_EQ(noPrice.GetOptTimeValueFieldString(text, 10, 1), kMissingDoubleValue);
  EXPECT_EQ(text, "--");
}

TEST(StockKeyOptionValuesTest, APoolKeepsItsName) {
  CStockkeyPoolMgr pool;
  EXPECT_EQ(pool.GetName(), "");
  // Init names the pool but puts no key in it.
  pool.Init("options");
  EXPECT_EQ(pool.GetName(), "options");
  EXPECT_EQ(pool.GetCount(), 0);
}

}  // namespace
