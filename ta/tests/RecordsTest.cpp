/*
 * Checks the records the calculators read and write, and the code that fills bars from them.
 * CTABar and CTAOutput share two rules: reading past the end gives MISSING_VALUE, while writing
 * past the end grows the list with zeros. The fill tests then go from product series and K-lines
 * to bars, and FixedSeries stands in for the series source and notes what it was asked. Positions
 * and dates matter throughout, since a date of 0 marks a bar that is not present.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <utility>
#include <vector>

#include "ta/SeriesFill.h"
#include "ta/TABar.h"
#include "ta/TAOutput.h"

TEST(MissingValue, IsTheSmallestInt32AsDouble) {
  uint64_t bits = 0;
  std::memcpy(&bits, &MISSING_VALUE, sizeof bits);
  // The bits are a negative sign, an exponent field of 0x41E, which is 1054 - 1023 = 31, and an
  // empty fraction: exactly -2^31. Comparing with == is therefore exact.
  EXPECT_EQ(bits, 0xC1E0000000000000ull);
  EXPECT_EQ(MISSING_VALUE, static_cast<double>(INT32_MIN));
}

TEST(TABar, ExtrasReadPastTheEndAsMissingAndGrowWithZeros) {
  CTABar bar(20200101, {1, 2, 3, 4});
  EXPECT_EQ(bar.GetExtra(3), 4);
  EXPECT_EQ(bar.GetExtra(4), MISSING_VALUE);
  // The value comes first and the index second. Writing index 6 makes seven extras, and the
  // skipped 4 and 5 become 0.0, so index 4 no longer reads as missing.
  bar.SetExtra(7.5, 6);
  ASSERT_EQ(bar.GetExtraCount(), 7u);
  const double expected[] = {1, 2, 3, 4, 0.0, 0.0, 7.5};
  for (unsigned i = 0; i < 7; ++i) EXPECT_EQ(bar.GetExtra(i), expected[i]) << i;
  bar.SetExtra(9, 1);
  EXPECT_EQ(bar.GetExtra(1), 9);
  EXPECT_EQ(bar.GetExtraCount(), 7u);
}

TEST(TABar, CopyAssignAndSwapCarryEveryField) {
  CTABar a(20200102, 93000, 10, 12, 9, 11, 500.0, {1.5});
  CTABar b;
  b = a;
  EXPECT_EQ(b.GetDate(), 20200102);
  EXPECT_EQ(b.GetTime(), 93000);
  EXPECT_EQ(b.GetOpen(), 10);
  EXPECT_EQ(b.GetHigh(), 12);
  EXPECT_EQ(b.GetLow(), 9);
  EXPECT_EQ(b.GetClose(), 11);
  EXPECT_EQ(b.GetVolume(), 500.0);
  EXPECT_EQ(b.GetExtra(0), 1.5);
  CTABar c;
  // c was default constructed, so after the swap b must hold that empty state: date 0 and no
  // extras.
  c.Swap(b);
  EXPECT_EQ(c.GetClose(), 11);
  EXPECT_EQ(b.GetDate(), 0);
  EXPECT_EQ(b.GetExtra(0), MISSING_VALUE);
}

TEST(TAOutput, SetValueGrowsWithZerosNotMissing) {
  CTAOutput out;
  EXPECT_EQ(out.GetValue(0), MISSING_VALUE);
  out.SetValue(5.5, 3);
  ASSERT_EQ(out.GetValueCount(), 4u);
  EXPECT_EQ(out.GetValue(0), 0.0);
  EXPECT_EQ(out.GetValue(1), 0.0);
  EXPECT_EQ(out.GetValue(2), 0.0);
  EXPECT_EQ(out.GetValue(3), 5.5);
  // Unlike SetValue, this replaces the whole list and can make it shorter, here from four values
  // to two.
  out.SetValues({1, 2});
  EXPECT_EQ(out.GetValueCount(), 2u);
}

// Records of every length, short ones and ones longer than any indicator writes, keep their values through
// copies, moves, swaps and assignments in every pairing, and grow and shrink as the list they are.
TEST(TAOutput, ValuesSurviveCopiesMovesAndSwapsAtEveryLength) {
  auto filled = [](size_t count) {
    std::vector<double> values(count);
    // 1.5 * i - 7 is never 0 for a whole i, so stored values cannot be confused with the zeros
    // that growing adds.
    for (size_t i = 0; i < count; ++i) values[i] = 1.5 * static_cast<double>(i) - 7;
    return values;
  };
  auto expectHolds = [](const CTAOutput& out, int32_t date, const std::vector<double>& values, const char* what) {
    EXPECT_EQ(out.GetDate(), date) << what;
    ASSERT_EQ(out.GetValueCount(), values.size()) << what;
    EXPECT_EQ(out.GetValues(), values) << what;
    // Reading one past the end must give the missing marker; an old longer length or leftover
    // value would show up here.
    EXPECT_EQ(out.GetValue(static_cast<unsigned>(values.size())), MISSING_VALUE) << what;
  };
  const size_t lengths[] = {0, 3, 7, 8, 40};
  for (size_t a : lengths) {
    for (size_t b : lengths) {
      // The second list has b + 1 values and is never empty. The pairs cover shorter, longer and,
      // for a = 8 and b = 7, equal lengths.
      const std::vector<double> va = filled(a), vb = filled(b + 1);
      CTAOutput x(1, 0, va), y(2, 0, vb);
      CTAOutput copy(x);
      expectHolds(copy, 1, va, "copy");
      copy = y;
      expectHolds(copy, 2, vb, "copy assignment");
      expectHolds(y, 2, vb, "copied from");
      x.Swap(y);
      expectHolds(x, 2, vb, "swapped in");
      expectHolds(y, 1, va, "swapped out");
      // x is not read after the move, so the test makes no demand on the state it is left in.
      CTAOutput moved(std::move(x));
      expectHolds(moved, 2, vb, "move");
      moved = std::move(y);
      expectHolds(moved, 1, va, "move assignment");
      // The index lies beyond the a values held, so this write has to grow the record. With a and
      // b both 0 it writes index 2 and gives {0, 0, 9}.
      moved.SetValue(9, static_cast<unsigned>(a + b + 2));
      std::vector<double> grown = va;
      grown.resize(a + b + 3, 0.0);
      grown.back() = 9;
      expectHolds(moved, 1, grown, "grown");
      EXPECT_TRUE(moved == CTAOutput(1, 0, grown));
      moved.SetValues(vb);
      expectHolds(moved, 1, vb, "set");
    }
  }
}

TEST(TAOutput, EqualityIsExactOverDateTimeAndEveryValue) {
  struct Row {
    CTAOutput a, b;
    bool equal;
  };
  // 1.0000000000000002 is the next double above 1.0, so a tolerance would fail that row. An added
  // trailing 0.0 also counts as a difference, and two missing values are equal, which would not
  // hold for NaN.
  const Row rows[] = {
      {CTAOutput(1, 2, {1.0}), CTAOutput(1, 2, {1.0}), true},
      {CTAOutput(1, 2, {1.0}), CTAOutput(1, 2, {1.0, 0.0}), false},
      {CTAOutput(1, 2, {1.0}), CTAOutput(1, 3, {1.0}), false},
      {CTAOutput(1, 2, {1.0}), CTAOutput(2, 2, {1.0}), false},
      {CTAOutput(1, 2, {1.0}), CTAOutput(1, 2, {1.0000000000000002}), false},
      {CTAOutput(1, 2, {MISSING_VALUE}), CTAOutput(1, 2, {MISSING_VALUE}), true},
  };
  for (const Row& r : rows) EXPECT_EQ(r.a == r.b, r.equal);
}

TEST(SeriesFill, ProductSeriesFillSizesToPositionsAndKeepsDateZeroRecords) {
  std::vector<TASeriesRecord> records(3);
  records[0] = {20200101, 2, {1, 2, 0, 0}};
  records[1] = {0, 2, {3, 4, 0, 0}};
  records[2] = {20200103, 4, {5, 6, 7, 8}};
  TABarList bars(2);
  // The list goes from 2 to 5 bars because the position count decides its size, not the number of
  // records. The date 0 record keeps its place and its values, so later records do not move up.
  FillBarsFromSeries(records, 5, bars);
  ASSERT_EQ(bars.size(), 5u);
  EXPECT_EQ(bars[1].GetDate(), 0);
  EXPECT_EQ(bars[1].GetExtra(0), 3);
  EXPECT_EQ(bars[1].GetExtra(1), 4);
  EXPECT_EQ(bars[0].GetExtra(2), 0.0);  // a column the record lacks
  EXPECT_EQ(bars[2].GetExtra(3), 8);
  EXPECT_EQ(bars[4].GetDate(), 0);
}

TEST(SeriesFill, KLineFillKeepsExtrasOfSameLengthAndRestartsOnAnotherLength) {
  std::vector<TASeriesRecord> records(2);
  records[0] = {20200101, 1, {42, 0, 0, 0}};
  records[1] = {20200102, 1, {43, 0, 0, 0}};
  TABarList bars;
  FillBarsFromSeries(records, 2, bars);
  std::vector<TAKLineRecord> klines(2);
  klines[0] = {20200101, 0, 10, 12, 9, 11, 100};
  klines[1] = {20200102, 0, 11, 13, 10, 12, 200};
  // Two K-lines meet two bars, so prices are written into the existing bars and the extras 42 and
  // 43 stay. The third K-line below changes the length, and the bars then start again without
  // extras.
  FillBarsFromKLine(klines, bars);
  EXPECT_EQ(bars[1].GetClose(), 12);
  EXPECT_EQ(bars[1].GetExtra(0), 43);
  klines.push_back({20200103, 0, 12, 14, 11, 13, 300});
  FillBarsFromKLine(klines, bars);
  ASSERT_EQ(bars.size(), 3u);
  EXPECT_EQ(bars[1].GetExtra(0), MISSING_VALUE);
}

// Serves one fixed list for the text "2330" and refuses any other text. The request is noted
// before the text is checked, so refused requests are counted too, and asked is mutable because
// GetSeries is const. It reports one position more than it has records, which lets a test tell the
// two counts apart.
class FixedSeries : public ITASeriesSource {
 public:
  bool GetSeries(int kind, const std::string& text, std::vector<TASeriesRecord>& records,
                 int& positions) const override {
    asked.push_back(kind);
    if (text != "2330") return false;
    records = served;
    positions = static_cast<int>(served.size()) + 1;
    return true;
  }
  std::vector<TASeriesRecord> served;
  mutable std::vector<int> asked;
};

TEST(SeriesFill, IndicatorFillChoosesKLinesOrItsSeriesKind) {
  FixedSeries source;
  source.served = {{20200101, 3, {1, 2, 3, 0}}};
  std::vector<TAKLineRecord> klines = {{20200101, 0, 10, 12, 9, 11, 100}};
  TABarList bars;
  EXPECT_TRUE(FillBarsForIndicator(1001, "", klines, &source, bars));
  EXPECT_EQ(bars[0].GetClose(), 11);
  // Id 1001 is filled from the K-lines alone, without a request to the source.
  EXPECT_TRUE(source.asked.empty());
  EXPECT_TRUE(FillBarsForIndicator(5, "2330", klines, &source, bars));
  ASSERT_EQ(source.asked.size(), 1u);
  EXPECT_EQ(source.asked[0], 2);  // id 5 reads series kind 2
  // One record plus the extra position the source reports gives two bars.
  EXPECT_EQ(bars.size(), 2u);
  EXPECT_EQ(bars[0].GetExtra(2), 3);
  // No series of that text: the indicator is skipped for this pass.
  EXPECT_FALSE(FillBarsForIndicator(5, "other", klines, &source, bars));
  EXPECT_FALSE(FillBarsForIndicator(2007, "2330", klines, nullptr, bars));
}
