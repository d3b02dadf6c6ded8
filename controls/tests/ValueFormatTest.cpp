#include <gtest/gtest.h>

#include "controls/ValueFormat.h"

TEST(ValueFormat, TrimAndCountDecimals) {
  struct Row {
    const char* text;
    const char* trimmed;
    int decimals;
  };
  const Row rows[] = {{"1.500000", "1.5", 1}, {"2.000000", "2", 0}, {"0.050000", "0.05", 2},
                      {"120", "120", 0},      {".5", ".5", 0},      {"0.000000", "0", 0}};
  for (const Row& r : rows) {
    std::string text = r.text;
    TrimTrailingZeros(text);
    EXPECT_EQ(text, r.trimmed) << r.text;
    EXPECT_EQ(CountDecimals(r.text), r.decimals) << r.text;
  }
}

TEST(ValueFormat, CutDecimals) {
  struct Row {
    const char* text;
    int n;
    const char* expected;
  };
  const Row rows[] = {{"1.234567", 2, "1.23"}, {"1.2", 3, "1.200"}, {"12.75", 0, "12"},
                      {"12.5K", 1, "12.5K"},  {"7", 2, "7"},       {"3.14159", -1, "3"}};
  for (const Row& r : rows) {
    std::string text = r.text;
    CutDecimals(text, r.n);
    EXPECT_EQ(text, r.expected) << r.text << " " << r.n;
  }
}

TEST(ValueFormat, UnitAndScaledNumbers) {
  std::string text;
  FormatUnitValue(12345, text, 0);
  EXPECT_EQ(text, "12K");
  FormatUnitValue(2500000, text, 0);
  EXPECT_EQ(text, "2.50M");
  FormatUnitValue(3.2e12, text, 0);
  EXPECT_EQ(text, "3.20T");
  FormatLargeNumber(2.5e10, text, 2, true);
  EXPECT_EQ(text, "2.50HM");
  int decimals = 0;
  FormatScaledNumber(2500000, 1000000, text, decimals, 5000000, 0, false, false);
  EXPECT_EQ(text, "2M");
  decimals = 0;
  FormatScaledNumber(25000, 5000, text, decimals, 50000, 0, false, false);
  EXPECT_EQ(text, "25K");
  decimals = 1;
  FormatScaledNumber(25000, 5000, text, decimals, 50000, 0, false, true);
  EXPECT_EQ(text, "25000.0");
  FormatScaledNumber(0, 5, text, decimals, 50, 0, false, false);
  EXPECT_EQ(text, "0");
}
