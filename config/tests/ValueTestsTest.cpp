#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/SysParam.h"
#include "config/ValueTests.h"
#include "ext/symbols/StockKey.h"

namespace {

TEST(ValueTestsTest, PresenceTestsOverTheirBounds) {
  struct Row {
    int32_t value;
    BOOL positive, daySeconds, field61, field00;
  };
  const std::vector<Row> rows = {
      {kMissingValue, FALSE, FALSE, FALSE, FALSE}, {0, FALSE, FALSE, TRUE, FALSE}, {-5, FALSE, FALSE, TRUE, FALSE},
      {1, TRUE, TRUE, TRUE, TRUE},                 {86400, TRUE, TRUE, TRUE, TRUE}, {86401, TRUE, FALSE, TRUE, TRUE},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.value);
    EXPECT_EQ(IsPositiveValue(r.value), r.positive);
    EXPECT_EQ(IsValidDaySeconds(r.value), r.daySeconds);
    EXPECT_EQ(IsValidFieldValue(r.value, 6, 1), r.field61);
    EXPECT_EQ(IsValidFieldValue(r.value, 6, 0), r.field00);
    EXPECT_EQ(IsValidFieldValue(r.value, 5, 1), r.field00);
  }
  EXPECT_TRUE(IsValidDoubleValue(0.0));
  EXPECT_TRUE(IsValidDoubleValue(3.5));
  EXPECT_FALSE(IsValidDoubleValue(-0.1));
  EXPECT_FALSE(IsValidDoubleValue(kMissingDouble));
}

TEST(ValueTestsTest, FieldCodes) {
  const std::vector<std::pair<char, int>> rows = {{'/', 467}, {'0', 468}, {'3', 469}, {'4', 470}, {'5', 473},
                                                  {'N', 479}, {'O', 480}, {'A', 65},  {'1', 49}};
  for (const auto& [code, field] : rows) EXPECT_EQ(GetFieldByCode(code), field) << code;
}

TEST(ValueTestsTest, SimulatedMatchNeedsATaiwanStockAStatusAndAMark) {
  struct Row {
    const char* name;
    int exch, type, subType, status;
    BYTE showSim;
    const char* mark;
    BOOL expected;
  };
  const std::vector<Row> rows = {
      {"status 52", 1, 1, 0, 52, 0, "1", TRUE},       {"status 57", 1, 1, 7, 57, 0, "x", TRUE},
      {"51 while shown", 1, 1, 0, 51, 1, "1", TRUE},  {"51 while hidden", 1, 1, 0, 51, 0, "1", FALSE},
      {"54 while shown", 1, 1, 0, 54, 1, "1", TRUE},  {"mark --", 1, 1, 0, 52, 1, "--", FALSE},
      {"other exchange", 2, 1, 0, 52, 1, "1", FALSE}, {"other type", 1, 2, 0, 52, 1, "1", FALSE},
      {"sub-type 8", 1, 1, 8, 52, 1, "1", FALSE},     {"status 53", 1, 1, 0, 53, 1, "1", FALSE},
  };
  const BYTE before = g_pSysParam->GetShowSimQuote();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    g_pSysParam->SetShowSimQuote(r.showSim);
    CStockKey key(CStockAttr("2330", r.exch, r.type, r.subType));
    key.SetField(5, r.status);
    key.SetField(467, 0, r.mark);
    EXPECT_EQ(IsSimMatchQuote(&key), r.expected);
  }
  g_pSysParam->SetShowSimQuote(before);
  EXPECT_FALSE(IsSimMatchQuote(nullptr));
}

TEST(ValueTestsTest, EmergingStockHelpersOnlyForType12) {
  CStockKey emerging(CStockAttr("6999", 1, 12));
  emerging.SetField(176, 100);
  emerging.SetField(128, 1000);
  emerging.SetEMGStockTitleUnit("share");
  emerging.GetAttr().SetEMGDecimals(3);
  CStockKey stock(CStockAttr("2330", 1, 1));
  stock.SetField(176, 100);
  stock.SetField(128, 1000);
  EXPECT_EQ(GetPriceDenominator(&emerging), 100);
  EXPECT_EQ(GetPriceDenominator(&stock), 1000);
  EXPECT_EQ(GetPriceDenominator(nullptr), kMissingValue);
  EXPECT_EQ(FormatEmgStockPrice(&emerging.GetAttr(), 6, 12.5), "12.500");
  EXPECT_EQ(FormatEmgStockPrice(&stock.GetAttr(), 6, 12.5), "");
  EXPECT_EQ(GetEmgTitleUnit(&emerging.GetAttr()), "share");
  EXPECT_EQ(GetEmgTitleUnit(&stock.GetAttr()), "");
}

}  // namespace
