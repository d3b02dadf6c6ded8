/*
 * Checks the helpers that turn numbers into short texts: trimming and cutting decimals, shortening
 * large values with unit letters, reading such texts back, and labelling scales. Most expectations
 * are exact strings, which pins down where a helper cuts digits and where it rounds. The helpers
 * write into a string owned by the caller, and several tests reuse one string, so each call has to
 * replace what the previous one left.
 */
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
    // Counts on the untrimmed text, so padding zeros must be ignored here too: "1.500000" has one
    // decimal, not six. "120" has no point and keeps its zero, and a point at the very start does
    // not count as a decimal point.
    EXPECT_EQ(CountDecimals(r.text), r.decimals) << r.text;
  }
}

TEST(ValueFormat, CutDecimals) {
  struct Row {
    const char* text;
    int n;
    const char* expected;
  };
  // Short fractions are padded ("1.2" to three places is "1.200"), but a text without a point gets
  // none. A negative count acts like 0.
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
  // 12345 / 1000 is 12.345 and thousands show one decimal here, while the millions and trillions
  // below show two.
  EXPECT_EQ(text, "12.3K");
  FormatUnitValue(2500000, text, 0);
  EXPECT_EQ(text, "2.50M");
  FormatUnitValue(3.2e12, text, 0);
  EXPECT_EQ(text, "3.20T");
  FormatLargeNumber(2.5e10, text, 2, true);
  EXPECT_EQ(text, "2.50HM");
  int decimals = 0;
  FormatScaledNumber(2500000, 1000000, text, decimals, 5000000, 0, false, false);
  // The step is a whole number of millions, so the label carries no decimals and 2.5 million reads
  // "2M".
  EXPECT_EQ(text, "2M");
  // Passed by reference, so it is set again before the next call instead of relying on what the
  // last one left in it.
  decimals = 0;
  FormatScaledNumber(25000, 5000, text, decimals, 50000, 0, false, false);
  EXPECT_EQ(text, "25K");
  decimals = 1;
  FormatScaledNumber(25000, 5000, text, decimals, 50000, 0, false, true);
  // The last argument turns the unit letter off, so the full number appears with the requested
  // single decimal.
  EXPECT_EQ(text, "25000.0");
  FormatScaledNumber(0, 5, text, decimals, 50, 0, false, false);
  EXPECT_EQ(text, "0");
}

TEST(ValueFormat, TruncateDecimalsCutsWithoutRounding) {
  struct Row {
    const char* text;
    int n;
    const char* expected;
  };
  // Digits are dropped toward zero, so "-7.99" becomes "-7" and not "-8". A text ending in a unit
  // letter is left alone.
  const Row rows[] = {{"3.140000", 2, "3.14"}, {"3.1", 4, "3.1000"}, {"3.19", 1, "3.1"}, {"2.5M", 0, "2.5M"},
                      {".5", 0, ".5"},         {"12", 2, "12"},      {"-7.99", 0, "-7"}, {"1.5", 6, "1.50000"}};
  for (const Row& r : rows) {
    std::string text = r.text;
    TruncateDecimals(text, r.n);
    EXPECT_EQ(text, r.expected) << r.text << " " << r.n;
  }
}

TEST(ValueFormat, UnitValuesByMagnitude) {
  struct Row {
    double value;
    int twoDecimals;
    const char* expected;
    double mantissa;  // -1: not written
  };
  // The number of decimals follows the mantissa before rounding: 99.999 is below 100, so it keeps
  // one decimal and reads "100.0K", while 100000 reads "100K". Whole thousands such as 15000 drop
  // the decimal, and 9999 is still written without a unit.
  const Row rows[] = {
      {15000, 0, "15K", 15},           {15500, 0, "15.5K", 15.5},     {99999, 0, "100.0K", 99.999},
      {100000, 0, "100K", 100},        {1234567, 0, "1.23M", 1.234567}, {-2.5e9, 0, "-2.50B", -2.5},
      {9999, 0, "9999", -1},           {9999, 1, "9999.00", -1},      {2.5e8, 0, "250M", 250},
      {3.2e11, 0, "320B", 320},        {1.5e12, 0, "1.50T", 1.5},     {2e14, 0, "200T", 200},
      {-15000, 0, "-15K", -15},
  };
  for (const Row& r : rows) {
    std::string text;
    // No row has a mantissa of -1, so finding it afterwards proves that the helper left the
    // variable alone.
    double mantissa = -1;
    FormatUnitValue(r.value, text, r.twoDecimals, &mantissa);
    EXPECT_EQ(text, r.expected) << r.value;
    EXPECT_DOUBLE_EQ(mantissa, r.mantissa) << r.value;
  }
}

TEST(ValueFormat, UnitTextsReadBack) {
  const std::pair<const char*, double> rows[] = {{"1.5K", 1500},      {"2.25M", 2250000}, {"3.10B", 3100000000.0},
                                                 {"1.50T", 1.5e12},    {"-2K", -2000},     {"12", 12},
                                                 {"abc", 0}};
  for (const auto& [text, expected] : rows) {
    // Starts at a value no row expects, so "abc" passes only if the parser writes 0 itself.
    double value = 99;
    ParseUnitValue(text, &value);
    EXPECT_DOUBLE_EQ(value, expected) << text;
  }
  // Every unit text reads back to its value within the precision it shows.
  for (double v : {15000.0, 15500.0, 1234567.0, 2.5e9, 3.7e12}) {
    std::string text;
    FormatUnitValue(v, text, 0);
    double back = 0;
    ParseUnitValue(text, &back);
    // 1234567 becomes "1.23M" and reads back as 1230000; the gap of 4567 is within the allowed
    // half percent, about 6173.
    EXPECT_NEAR(back, v, v * 0.005) << text;
  }
}

TEST(ValueFormat, LargeValuesAndUnitWords) {
  std::string text;
  const double small = 123456;
  FormatLargeValue(&small, text, 2, FALSE);
  EXPECT_EQ(text, "123K");
  // In this style 2.5e10 reads 2.50, so HM stands for a division by 1e10, and MM for one by 1e12.
  // The sign is kept.
  const std::pair<double, const char*> styleTwo[] = {{2.5e10, "2.50HM"}, {-2.5e10, "-2.50HM"}, {3e12, "3.00MM"}};
  for (const auto& [v, expected] : styleTwo) {
    FormatLargeValue(&v, text, 2, TRUE);
    EXPECT_EQ(text, expected) << v;
  }
  const double big = 2.5e10;
  FormatLargeValue(&big, text, 0, FALSE);
  EXPECT_EQ(text, "2");
  text = "kept";
  // A null value leaves the caller's text as it was instead of clearing it.
  FormatLargeValue(nullptr, text, 2, TRUE);
  EXPECT_EQ(text, "kept");
  FormatUnitNameValue(1234.5, text, TRUE);
  EXPECT_EQ(text, "1234.5");
  FormatUnitNameValue(1234.5, text, FALSE);
  EXPECT_EQ(text, "1234");
  double mantissa = 0;
  FormatUnitNameValue(123456, text, TRUE, &mantissa);
  // Only the number in front of the unit word is compared: 123456 / 10000 is 12.3456, shown as
  // 12.3, while the mantissa keeps all its digits.
  EXPECT_EQ(text.substr(0, 4), "12.3");
  EXPECT_DOUBLE_EQ(mantissa, 12.3456);
  FormatUnitNameValue(2.5e9, text, TRUE, &mantissa);
  // The next unit divides by 1e8, so 2.5e9 gives 25.0.
  EXPECT_EQ(text.substr(0, 4), "25.0");
}

TEST(ValueFormat, ScaleLabels) {
  struct Row {
    // The step picks the unit: 1000000 labels in M, while 500000 is not a whole million and labels
    // in K, giving "2400K". The extra flag adds one decimal, turning "2M" into "2.4M".
    double value, step;
    const double* high;
    BOOL extra, noSuffix;
    const char* expected;
  };
  // Static, so the pointers stored in the rows stay valid as long as the table is used.
  static const double kHigh = 9000000;
  const Row rows[] = {
      {2400000, 1000000, &kHigh, TRUE, FALSE, "2.4M"}, {2400000, 1000000, &kHigh, FALSE, FALSE, "2M"},
      {2400000, 500000, &kHigh, FALSE, FALSE, "2400K"}, {2400000, 500000, &kHigh, FALSE, TRUE, "2400000"},
      {0, 1000000, &kHigh, TRUE, FALSE, "0"},
  };
  for (const Row& r : rows) {
    std::string text;
    const double low = 0;
    FormatScaleValue(r.value, r.step, text, nullptr, &low, r.high, r.extra, r.noSuffix);
    EXPECT_EQ(text, r.expected) << r.value << " " << r.step;
  }
  std::string text;
  const int decimals = 2;
  const double low = 10, high = 99;
  FormatScaleValue(12.3456, 0.5, text, &decimals, &low, &high, TRUE, FALSE);
  // Two decimals plus the extra one make three, and the last digit is rounded: 12.3456 becomes
  // 12.346.
  EXPECT_EQ(text, "12.346");
}

TEST(ValueFormat, DenominatedLabels) {
  std::string text;
  FormatDenominatedValue(123450, 10000, nullptr, nullptr, text, FALSE, FALSE);
  // With no step the quotient 12.345 is rounded to two decimals; the next case shows that trailing
  // zeros are removed.
  EXPECT_EQ(text, "12.35");
  FormatDenominatedValue(120000, 10000, nullptr, nullptr, text, FALSE, FALSE);
  EXPECT_EQ(text, "12");
  const double step = 500;  // 0.05 in units
  FormatDenominatedValue(123456, 10000, &step, nullptr, text, FALSE, FALSE);
  // A step of 0.05 needs two decimals, and here the quotient 12.3456 is cut, not rounded. The
  // extra flag below shows one more digit, 12.345.
  EXPECT_EQ(text, "12.34");
  FormatDenominatedValue(123456, 10000, &step, nullptr, text, TRUE, FALSE);
  EXPECT_EQ(text, "12.345");
  const double wholeStep = 20000;
  FormatDenominatedValue(123456, 10000, &wholeStep, nullptr, text, FALSE, FALSE);
  // 20000 / 10000 is a step of 2, so no decimals are needed.
  EXPECT_EQ(text, "12");
  const double bigStep = 1000000;
  const double low = 5000000;
  FormatDenominatedValue(2400000, 1, &bigStep, &low, text, TRUE, FALSE);
  // With a denominator of 1 the value stays as it is, and the step of one million brings in the
  // unit letter.
  EXPECT_EQ(text, "2.4M");
}
