/*
 * Checks the texts a calculator produces for values, scale labels, units and trend letters. The
 * probe is a bare base calculator, so the differences between rows come from the id, the symbol's
 * decimals and the values passed in. Expected words are read with LoadString from the same
 * resources, which keeps the tests independent of their wording.
 */
#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ta/tests/TestSupport.h"

namespace {

// A bare calculator of an id, for the texts that depend on the id alone.
class TextProbe : public CTASubBase {
 public:
  explicit TextProbe(int id, int kind = 1)
      : CTASubBase(CTAIndexArgument(id, 1, "", {0, 0, 0, 0}, {1, 1, 1, 1}), nullptr), m_kind(kind) {}
  int GetChartKind() const override { return m_kind; }
  // Fills slot 0 but does not set the bar count, so a test that goes on to prepare a scale must
  // call SetBarCount itself.
  void SetValues(const std::vector<double>& values) {
    const TABarList bars = BarsClose(std::vector<int>(values.size(), 1));
    PrepareOutputs(bars, 0, static_cast<int>(values.size()));
    for (size_t i = 0; i < values.size(); ++i) Outputs()[i].SetValue(values[i], 0);
  }

 private:
  int m_kind;
};

}  // namespace

TEST(Texts, TitleValuesByIdAndTickDecimals) {
  struct Row {
    int id;
    int decimals, tickDecimals;
    double value;
    const char* expected;
  };
  // For 1004 and 3001 the value is a whole number carrying the symbol's decimals, so 12345 with 2
  // decimals is 123.45; tick decimals may add zeros but do not move the point. The values of 2010,
  // 1009 and 16 are taken as they are and differ in the digits shown: four, two and none, the last
  // rounding 7.6 to 8.
  const Row rows[] = {
      {1004, 2, 3, 12345, "123.4500"},  // 3 tick decimals rise to 4
      {1004, 2, 1, 12345, "123.45"},    // at least 2
      {3001, 2, 2, 12345, "123.45"},
      {1031, 1, 1, 12345, "1234.5"},
      {2010, 2, 2, 1.5, "1.5000"},
      {1009, 2, 2, 7.25, "7.25"},
      {16, 2, 2, 7.6, "8"},
  };
  for (const Row& r : rows) {
    TextProbe probe(r.id);
    CTASymbolInfo attr;
    attr.decimals = r.decimals;
    attr.tickDecimals = r.tickDecimals;
    std::string text;
    probe.FormatValueText(&attr, 0, text, r.value, 0, r.decimals, true);
    EXPECT_EQ(text, r.expected) << r.id;
  }
  TextProbe probe(1004);
  std::string untouched = "kept";
  // Without symbol information the call returns and leaves the caller's text as it was.
  probe.FormatValueText(nullptr, 0, untouched, 1, 0, 2, true);
  EXPECT_EQ(untouched, "kept");
  CTASymbolInfo attr;
  std::string missing;
  probe.FormatValueText(&attr, 0, missing, MISSING_VALUE, 0, 2, true);
  EXPECT_EQ(missing, LoadString(41169));
}

TEST(Texts, OverlayScaleLabelsFollowTheStepDecimals) {
  TextProbe probe(3005);
  CTASymbolInfo attr;
  attr.decimals = 2;
  TALabelArgs args;
  args.attr = &attr;
  args.value = 12345;
  args.stepHasDecimals = true;
  std::string text;
  probe.FormatScaleLabel(args, text);
  EXPECT_EQ(text, "123.45");
  // The same value loses its fraction when the step between labels is whole, as the digits would
  // be the same noise on each label.
  args.stepHasDecimals = false;
  probe.FormatScaleLabel(args, text);
  EXPECT_EQ(text, "123");
}

TEST(Texts, UnitsByIdAndMode) {
  CTASymbolInfo attr;
  attr.symbolType = 3;
  std::string text;
  // For id 10 the value itself picks the unit: 100 and 100.5 give different words. Id 1 joins two
  // resource strings, and 1001 has a fixed one.
  TextProbe(10).GetUnitText(&attr, 0, 100, 2, text);
  EXPECT_EQ(text, LoadString(41167));
  TextProbe(10).GetUnitText(&attr, 0, 100.5, 2, text);
  EXPECT_EQ(text, LoadString(41062));
  TextProbe(1).GetUnitText(&attr, 0, 0, 0, text);
  EXPECT_EQ(text, LoadString(41167) + LoadString(41059));
  TextProbe(1001).GetUnitText(&attr, 0, 0, 0, text);
  EXPECT_EQ(text, LoadString(41063));
}

TEST(Texts, TrendLettersCompareWithThePreviousBar) {
  struct Row {
    double previous, current;
    const char* letter;
  };
  const Row rows[] = {{5, 5, "N"}, {4, 5, "U"}, {6, 5, "D"}, {MISSING_VALUE, 5, ""}};
  for (const Row& r : rows) {
    TextProbe probe(1009);
    probe.SetValues({r.previous, r.current});
    CTASymbolInfo attr;
    // The cells start as "x", so an empty letter proves that the cell was written. The method
    // writes through a bare pointer, and the letter goes to index 3, so four cells are the least
    // this test can pass.
    std::vector<std::string> cells(4, "x");
    ASSERT_EQ(probe.FormatValueLabel(&attr, 1, 2, 0, cells.data(), 0, false), 1);
    EXPECT_EQ(cells[3], r.letter) << r.previous << " -> " << r.current;
  }
}

TEST(Texts, Id1031ShowsMissingOnANarrowScale) {
  TextProbe probe(1031);
  probe.SetValues({2, 3});
  probe.SetBarCount(2);
  // The local M hides the constant of the same name from the test support header.
  double M = MISSING_VALUE, m = UNSET_MINIMUM, S = 0;
  int count = 0;
  probe.PrepareScale(nullptr, 0, 1, CRect(0, 0, 100, 200), 16, 2, 0, M, m, S, count);
  // The text depends on the kept scale being at most 2 wide, so that is confirmed first. The value
  // 2.5 is a real one, and it is still shown as missing.
  ASSERT_LE(probe.GetScaleMaximum() - probe.GetScaleMinimum(), 2);
  std::string text;
  probe.FormatValue(nullptr, 0, 2.5, text, false);
  EXPECT_EQ(text, LoadString(41169));
}
