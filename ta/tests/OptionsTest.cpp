/*
 * Drives option-series indicators with hand-written bars and checks their numbers, names,
 * parameters and value labels. OptionSeries turns rows of figures into bars, Make builds a
 * calculator by id for a TestOwner, and RunFull has to succeed before an output slot is read.
 * Slots are compared exactly, without a tolerance.
 */
#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ta/Options.h"
#include "ta/tests/TestSupport.h"

namespace {

// Each row is brought to exactly four extras, so {0.45} becomes 0.45, 0, 0, 0. Bars past the end
// of dates get 20200101 plus their index, a plain integer addition.
TABarList OptionSeries(const std::vector<std::vector<double>>& extras, const std::vector<int>& dates = {}) {
  TABarList bars;
  for (size_t i = 0; i < extras.size(); ++i) {
    std::vector<double> e = extras[i];
    e.resize(4, 0.0);
    bars.emplace_back(i < dates.size() ? dates[i] : 20200101 + static_cast<int>(i), e);
  }
  return bars;
}
}  // namespace

TEST(Options, ExamplesGiveTheirNumbers) {
  struct Row {
    const char* name;
    int id;
    TABarList bars;
    std::vector<std::pair<unsigned, std::vector<double>>> slots;
  };
  // The OI rows can be followed by hand: 1200 - 1000 = 200 and 1100 - 1200 = -100. With date 0 on
  // the middle bar, that bar expects M and the next one 0.0, not a difference taken across the
  // gap.
  const Row rows[] = {
      {"Delta", 203, OptionSeries({{0.45}, {0.5}}, {20200101, 0}), {{0, {0.45, M}}, {1, {0, 0}}, {2, {0, 0}}}},
      {"OI", 31, OptionSeries({{1000}, {1200}, {1100}}), {{1, {1000, 200, -100}}}},
      {"OI gap", 31, OptionSeries({{1000}, {1200}, {1100}}, {20200101, 0, 20200103}), {{1, {1000, M, 0.0}}}},
      {"PriceDif", 214, OptionSeries({{35}, {35}, {35}}, {20200101, MISSING_INT, -5}), {{0, {-35, M, -35}}}},
      {"VIX", 218, OptionSeries({{20}, {21}}, {-5, 20200102}), {{0, {M, 21}}}},
      {"ForeignOI", 222, OptionSeries({{5000, M}}), {{0, {5000}}, {1, {M}}, {2, {M}}}},
      {"TadeOIBase 230", 230, OptionSeries({{1, 2, 3, 4}}), {{0, {4}}}},
      {"TadeValue 235", 235, OptionSeries({{9, 4, 1, 1}}), {{0, {9}}, {1, {4}}, {2, {5}}}},
      {"TadeValue 233", 233, OptionSeries({{9, 4, 7, 1}}), {{0, {7}}, {1, {1}}, {2, {6}}}},
  };
  TestOwner owner;
  for (const Row& r : rows) {
    const TACalculatorPtr calc = Make(r.id, {}, &owner);
    ASSERT_TRUE(calc) << r.name;
    ASSERT_TRUE(RunFull(*calc, r.bars)) << r.name;
    for (const auto& [slot, values] : r.slots) {
      for (size_t i = 0; i < values.size(); ++i) {
        EXPECT_EQ(calc->GetOutputAt(static_cast<int>(i)).GetValue(slot), values[i])
            << r.name << " slot " << slot << " bar " << i;
      }
    }
  }
}

TEST(Options, NamesParametersAndLabels) {
  TestOwner owner;
  const TACalculatorPtr tade = Make(230, {7}, &owner);
  EXPECT_EQ(tade->GetName(0, 1), LoadString(44256));
  // Id 230 reports 1 although 7 was passed; id 218 below keeps its 7.
  EXPECT_EQ(tade->GetParam(0), 1);
  EXPECT_EQ(Make(218, {7}, &owner)->GetParam(0), 7);
  const TACalculatorPtr value = Make(235, {}, &owner);
  EXPECT_EQ(value->GetName(2, 1), LoadString(43397));
  const TACalculatorPtr big3 = Make(217, {}, &owner);
  ASSERT_TRUE(RunFull(*big3, OptionSeries({{5, 3}, {6, 2}})));
  std::vector<std::string> cells(12);
  CTASymbolInfo futures;
  futures.symbolType = 6;
  futures.subType = 1;
  EXPECT_EQ(big3->FormatValueLabel(&futures, 1, 0, 0, cells.data(), 0, false), 0);
  CTASymbolInfo stock;
  EXPECT_EQ(big3->FormatValueLabel(&stock, 1, 0, 0, cells.data(), 0, false), 3);
  EXPECT_EQ(cells[3], "U");
}
