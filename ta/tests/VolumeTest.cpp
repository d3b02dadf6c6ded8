/*
 * Checks the volume indicators on small hand-made series, and on-balance volume also on the
 * simulated bars. Factory-built calculators run through RunFull, except where a test needs its own
 * reference index and so calls PrepareOutputs and Calculate in turn. Cumulative lines get special
 * care, as their zero point depends on the reference index or on the owner's data set.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "ta/Volume.h"
#include "ta/tests/TestSupport.h"

namespace {

// Bars with the given closes and volumes; high and low one unit around the close.
TABarList BarsCV(const std::vector<int>& closes, const std::vector<double>& volumes) {
  TABarList bars;
  for (size_t i = 0; i < closes.size(); ++i) {
    const int c = closes[i];
    bars.emplace_back(20200101 + static_cast<int>(i), 0, c, c + 1, c - 1, c, volumes[i]);
  }
  return bars;
}
}  // namespace

TEST(Volume, ExamplesByIndicator) {
  struct Row {
    const char* name;
    int id;
    std::vector<int> params;
    TABarList bars;
    std::vector<double> line0;
  };
  // The rows centre on divisors of zero and on bars that must be skipped. TAPI is volume / close,
  // missing for a zero close. VR has no falling volume to divide by and gives 1000. NVI holds
  // still while volume rises and PVI while it falls; when it rises, PVI goes 1, 1.2, then 1.2 *
  // 0.75. PVT adds 50 * 2 / 10 = 10, and CV adds 50 * 2 to 1000.
  const Row rows[] = {
      {"TAPI", 2006, {}, BarsCV({10, 0, 20}, {100, 100, 100}), {10, M, 5}},
      {"VRC", 2016, {1}, BarsCV({10, 11, 12}, {0, 50, 100}), {M, 0, 100}},
      {"VR all rising", 2005, {2}, BarsCV({10, 11, 12, 13}, {100, 100, 100, 100}), {M, M, 1000, 1000}},
      {"MFI flat", 2011, {2}, BarsCV({10, 10, 10, 10}, {100, 100, 100, 100}), {M, M, 0, 0}},
      {"MFI no volume", 2011, {2}, BarsCV({10, 11, 12, 13}, {0, 0, 0, 0}), {M, M, 50, 50}},
      {"NVI rising volume", 2012, {}, BarsCV({10, 12, 9, 15}, {100, 200, 300, 400}), {1, 1, 1, 1}},
      {"PVI falling volume", 2013, {}, BarsCV({10, 12, 9, 15}, {400, 300, 200, 100}), {1, 1, 1, 1}},
      {"PVI rising volume", 2013, {}, BarsCV({10, 12, 9}, {100, 200, 300}), {1, 1.2, 1.2 * (1 + (9.0 - 12) / 12)}},
      {"PVT", 2014, {}, BarsCV({10, 12}, {100, 50}), {0, 10}},
      {"CV", 2009, {}, BarsCV({10, 12}, {100, 50}), {1000, 1100}},
      {"VAO", 2003, {}, BarsHLC({{12, 8, 11}, {10, 10, 10}}), {(3.0 - 1.0) / 4 * 1000, 0}},
  };
  TestOwner owner;
  for (const Row& r : rows) {
    const TACalculatorPtr calc = Make(r.id, r.params, &owner);
    ASSERT_TRUE(calc) << r.name;
    ASSERT_TRUE(RunFull(*calc, r.bars)) << r.name;
    for (size_t i = 0; i < r.line0.size(); ++i) {
      // The results are quotients and products of fractions, so this allows for rounding in the
      // last digits.
      EXPECT_DOUBLE_EQ(calc->GetOutputAt(static_cast<int>(i)).GetValue(0), r.line0[i]) << r.name << " bar " << i;
    }
  }
}

TEST(Volume, VolumeBarsAndTheirAverages) {
  TestOwner owner;
  std::vector<double> volumes;
  for (int i = 0; i < 12; ++i) volumes.push_back(100 + 10 * i);
  const TACalculatorPtr calc = Make(2001, {5, 10, 0, 0}, &owner, {1, 1, 0, 0});
  ASSERT_TRUE(RunFull(*calc, BarsCV(std::vector<int>(12, 50), volumes)));
  // The first average over 5 bars exists at bar 4, so the four bars before it are missing.
  for (int i = 0; i < 4; ++i) EXPECT_EQ(calc->GetOutputAt(i).GetValue(1), M) << i;
  EXPECT_EQ(calc->GetOutputAt(4).GetValue(1), (100 + 110 + 120 + 130 + 140) / 5.0);
  EXPECT_EQ(calc->GetOutputAt(11).GetValue(0), 210);
  EXPECT_EQ(calc->GetOutputAt(11).GetValue(3), 0);  // a period of 0 leaves its slots at 0
  EXPECT_EQ(calc->GetRequiredBars(), 10);
  EXPECT_EQ(calc->GetLineColor(0), TestColour(21));
  EXPECT_EQ(calc->GetLineColor(2), TestColour(224));
  // Lines 1 and 2 are shown by their flags; 3 and 4 are not.
  std::vector<std::string> cells(20);
  const CTASymbolInfo attr;
  auto* vol = dynamic_cast<CTADataVol_Vol*>(calc.get());
  ASSERT_NE(vol, nullptr);
  // The count is the volume itself plus the two averages whose flags are set.
  EXPECT_EQ(vol->FormatPlainValueLabel(&attr, 11, 2, 0, cells.data(), 0), 3);
}

TEST(Volume, ObvRebasesEveryThreeHundredPositions) {
  TestOwner owner;
  TABarList bars = LoadSimBars();
  // resize would pad a shorter file with default bars, so the data file has to supply at least
  // 1000.
  bars.resize(1000);
  struct Row {
    int reference, zeroBar;
  };
  // The zero lies reference % 300 bars before the newest bar, 999: 999 % 300 = 99 gives 900, 1000
  // gives 899, and 1200 leaves no remainder, so the newest bar itself is zero.
  const Row rows[] = {{999, 900}, {1000, 899}, {1200, 999}};
  for (const Row& r : rows) {
    const TACalculatorPtr calc = Make(2002, {}, &owner);
    calc->SetBarCount(1000);
    ASSERT_TRUE(calc->PrepareOutputs(bars, 0, 1000));
    ASSERT_TRUE(calc->Calculate(nullptr, bars, 1000, r.reference, 0));
    EXPECT_EQ(calc->GetOutputAt(r.zeroBar).GetValue(0), 0) << r.reference;
    // A non-zero neighbour shows that the zero is the anchor and not part of a flat stretch.
    EXPECT_NE(calc->GetOutputAt(r.zeroBar - 1).GetValue(0), 0) << r.reference;
  }
  EXPECT_EQ(Make(2002, {}, &owner)->GetRequiredBars(), 300);
}

TEST(Volume, YearStartOfTheCumulativeOnes) {
  TestOwner owner;
  TABarList bars = BarsCV({10, 12, 11, 13}, {100, 200, 300, 400});
  const int dates[] = {20191230, 20200102, 20200303, 20200304};
  for (size_t i = 0; i < 4; ++i) bars[i].SetDate(dates[i]);
  owner.data = HistCounts(2, 2, 2, 0);  // the data set's own range starts on 3 March 2020
  const TACalculatorPtr calc = Make(2014, {}, &owner);
  ASSERT_TRUE(RunFull(*calc, bars));
  // The range starts at bar 2, but its year begins at bar 1, which is where the sum starts; the
  // bar of 2019 stays missing.
  EXPECT_EQ(calc->GetOutputAt(0).GetValue(0), M);
  EXPECT_EQ(calc->GetOutputAt(1).GetValue(0), 0);  // the first bar dated 1 January 2020 or later
}

// On-balance volume's differences equal the reference package's on the 10,000 simulated bars.
TEST(Volume, ObvDifferencesMatchTheReferencePackage) {
  // Differences between neighbouring bars are compared because the two lines may have different
  // zero points, and a constant offset cancels out.
  const TABarList bars = LoadSimBars();
  const std::map<int, double> expected = LoadReference("obv");
  ASSERT_GT(expected.size(), 9000u);
  TestOwner owner;
  const TACalculatorPtr calc = Make(2002, {}, &owner);
  ASSERT_TRUE(RunFull(*calc, bars));
  int compared = 0;
  for (auto it = std::next(expected.begin()); it != expected.end(); ++it) {
    const auto prev = std::prev(it);
    // The map is sorted by index, so a gap in the file shows up here; a difference across it would
    // span several bars.
    if (prev->first != it->first - 1) continue;
    const double want = it->second - prev->second;
    const double got = calc->GetOutputAt(it->first).GetValue(0) - calc->GetOutputAt(prev->first).GetValue(0);
    // The tolerance is relative for large volumes and absolute below 1, where a relative one would
    // become too tight.
    ASSERT_LE(std::fabs(got - want), 1e-9 * std::max(1.0, std::fabs(want))) << "bar " << it->first;
    ++compared;
  }
  // Guards against a pass in which the gap check skipped nearly everything.
  EXPECT_GT(compared, 9000);
}
