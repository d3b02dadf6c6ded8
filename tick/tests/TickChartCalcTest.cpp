// The intraday chart calculators without a window: the layout of the panels and label columns, the sessions of the
// time axis, the price range by scale kind (limits, symmetric and index tables, the actual span, a percentage), its
// benchmarks, split and labels, and the minute volumes with their scale.
#include <algorithm>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/SpreadTable.h"
#include "platform/ui/DC.h"
#include "tick/chartcalc/TickChartCalcPrice.h"
#include "tick/chartcalc/TickChartCalcRect.h"
#include "tick/chartcalc/TickChartCalcTime.h"
#include "tick/chartcalc/TickChartCalcVol.h"
#include "tick/chartcalc/TickChartLabelBase.h"
#include "tick/tests/TickChartCalcFixture.h"

namespace {

using namespace chartcalc;

// ---- Layout -----------------------------------------------------------------------------------------------------

TEST_F(TickChartCalcTest, LayoutPutsThePricePanelOverTheVolumePanelAndEmptiesATooNarrowChart) {
  // The key carries no price or session data; the layout is expected to work from the settings'
  // font and the two label widths alone.
  auto key = MakeKey(kTypeStock, kSpreadTableNone, {});
  CTickChartCalcRect layout;
  CTickChartCalcRect::Rects r;
  EXPECT_FALSE(layout.CalcRects(nullptr, CRect(0, 0, 400, 300), r)) << "no settings, no font";
  layout.SetData(key.get(), &settings_);
  CSize axis;
  // The expected edges are built from the measured height of the sample time text, so the test
  // holds for whatever size the font yields. A zero height would let several checks below pass
  // without proving anything, hence the stop on the next line.
  ASSERT_TRUE(layout.MeasureText(nullptr, kSampleTime, axis));
  ASSERT_GT(axis.cy, 0);
  CSize indent;
  ASSERT_TRUE(layout.MeasureText(nullptr, kSampleIndent, indent));
  // Both widths are set by hand, in place of the ones the price and volume calculators would
  // measure, so the column widths checked below are known numbers.
  layout.SetPriceLabelWidth(40);
  layout.SetVolumeLabelWidth(30);

  ASSERT_TRUE(layout.CalcRects(nullptr, CRect(0, 0, 400, 300), r));
  const int h = axis.cy;
  EXPECT_EQ(r.timeAxis.bottom, 299);
  EXPECT_EQ(r.timeAxis.top, 299 - h);
  EXPECT_EQ(r.price.top, 1 + h / 2 + kChartGap);
  EXPECT_EQ(r.volume.bottom, 299 - h - h / 2 - kChartGap);
  const int height = r.volume.bottom - r.price.top;
  // The volume share is truncated and the price panel gets the rest. With 250 rows, 33 * 250 / 100
  // gives 82 rows of volume and leaves 168 for the price, so no row is lost between the two
  // panels.
  EXPECT_EQ(r.price.Height(), height - 33 * height / 100) << "the price panel keeps the rounded 67 %";
  EXPECT_EQ(r.price.bottom, r.volume.top);
  // Both label columns end at the wider one's edge, three pixels left of the panels.
  EXPECT_EQ(r.priceLabels.right, r.price.left - kChartGap);
  EXPECT_EQ(r.volumeLabels.right, r.priceLabels.right);
  EXPECT_EQ(r.priceLabels.Width(), 40);
  EXPECT_EQ(r.volumeLabels.Width(), 30);
  EXPECT_EQ(r.price.right, 399 - kChartGap);
  EXPECT_TRUE(r.spare.IsRectEmpty());

  struct Case {
    int width, height;
    bool ok, axis;
  } cases[] = {
      {400, 300, true, true},
      {3 * h + 1 + indent.cx, 300, true, false},  // the chart one pixel narrower than three "00:00" heights
      {400, 2 * h, false, false},           // no room between the label rows
      {0, 0, false, false},
  };
  // Two failures are told apart here. Too little height makes CalcRects return false, while too
  // little width still returns true, keeps the spare rectangle for later use by the caller and
  // empties the panels. A caller therefore has to test the rectangles as well as the result.
  for (const Case& c : cases) {
    const bool ok = layout.CalcRects(nullptr, CRect(0, 0, c.width, c.height), r);
    EXPECT_EQ(ok, c.ok) << c.width << "x" << c.height;
    EXPECT_EQ(!r.timeAxis.IsRectEmpty(), c.axis) << c.width << "x" << c.height;
    if (ok && !c.axis) {
      EXPECT_TRUE(r.price.IsRectEmpty() && r.volume.IsRectEmpty() && r.priceLabels.IsRectEmpty() &&
                  r.volumeLabels.IsRectEmpty());
      CRect price;
      // GetPriceRect turns the emptied price panel into a failure, although CalcRects accepts the
      // same client area.
      EXPECT_FALSE(layout.GetPriceRect(nullptr, CRect(0, 0, c.width, c.height), price));
    }
  }
}

// ---- Sessions ---------------------------------------------------------------------------------------------------

TEST_F(TickChartCalcTest, SessionsCarryTheCloseExtensionOnTheLastEnd) {
  // Sessions are given as start HHMM times 10000 plus end HHMM, and expected in seconds of the
  // day: 9301200 is 09:30 to 12:00, so 34200 to 43200. An unused slot stays 0 in both arrays. With
  // two sessions the two-slot form extends only the second end, while the three-slot form extends
  // both: 43200 + 600 = 43800 and 57600 + 600 = 58200.
  struct Case {
    int type;
    bool benchmarks;
    std::vector<int> sessions;
    std::vector<int> start2, end2, start3, end3;
  } cases[] = {
      // Hong Kong hours with benchmarks shown: 10 minutes.
      {kTypeStock, true, {9301200, 13001600}, {34200, 46800}, {43200, 58200}, {34200, 46800, 0}, {43800, 58200, 0}},
      // Without benchmarks a stock gets 7 minutes, an index 10.
      {kTypeStock, false, {9301200, 13001600}, {34200, 46800}, {43200, 58020}, {34200, 46800, 0}, {43620, 58020, 0}},
      {2, false, {9001330}, {32400, 0}, {49200, 0}, {32400, 0, 0}, {49200, 0, 0}},
      // Three sessions: the first ends on time in both forms, the second carries it in the three-session form.
      {kTypeStock, true, {9001000, 11001200, 13001400}, {32400, 39600}, {36000, 43800},
       {32400, 39600, 46800}, {36000, 43800, 51000}},
  };
  for (const Case& c : cases) {
    auto key = MakeKey(c.type, kSpreadTableNone, {});
    // The position in the list is the session's slot on the key, so the sessions have to be listed
    // in the order of the day.
    for (size_t i = 0; i < c.sessions.size(); ++i) key->SetTradeTime(static_cast<int>(i), c.sessions[i]);
    // The settings object is shared by all cases, so each one sets the flag again; otherwise the
    // extension would follow the case before it.
    settings_.SetShowBenchmark(c.benchmarks);
    CTickChartCalcTime time;
    int s2[2], e2[2], s3[3], e3[3];
    // Before SetData there is no key to read sessions from, and the call reports that by its
    // result.
    EXPECT_FALSE(time.GetSessions2(s2, e2));
    time.SetData(key.get(), &settings_);
    ASSERT_TRUE(time.GetSessions2(s2, e2));
    ASSERT_TRUE(time.GetSessions3(s3, e3));
    EXPECT_EQ(std::vector<int>(s2, s2 + 2), c.start2) << c.sessions[0];
    EXPECT_EQ(std::vector<int>(e2, e2 + 2), c.end2) << c.sessions[0];
    EXPECT_EQ(std::vector<int>(s3, s3 + 3), c.start3) << c.sessions[0];
    EXPECT_EQ(std::vector<int>(e3, e3 + 3), c.end3) << c.sessions[0];
  }
}

// ---- Price range ------------------------------------------------------------------------------------------------

struct RangeCase {
  // Prices are integers in the key's smallest decimal, so 5000 is 50.00. The name only labels a
  // failed check. When ok is false, top and bottom are expected as 0.
  const char* name;
  int type;
  int spreadTable;
  int yScale;
  int percent;
  std::vector<std::pair<int, int>> fields;
  std::vector<int> minutes;
  bool ok;
  int top, bottom;
};

// Runs one table row through a new key and a new calculator, so that no range is left over from
// the row before; only the settings carry on, and Check overwrites the two it depends on.
class TickChartRangeTest : public TickChartCalcTest {
 protected:
  void Check(const RangeCase& c) {
    auto key = MakeKey(c.type, c.spreadTable, {});
    for (const auto& [field, value] : c.fields) key->SetField(field, value);
    // AddMinutes starts at 09:01 on every call, so these one-price calls give every bar the same
    // time. The expected ranges still take in each price, which means they must not be read as a
    // test of minute order.
    for (int price : c.minutes) AddMinutes(*key, {price});
    settings_.SetYScale(c.yScale);
    settings_.SetPercent(c.percent);
    CTickChartCalcPrice price;
    price.SetData(key.get(), &settings_);
    int changed = 0;
    EXPECT_EQ(price.CalcRange(changed, nullptr), c.ok) << c.name;
    // The -1 values show that GetRange writes its outputs even after a failed calculation, where 0
    // and 0 are expected.
    int top = -1, bottom = -1;
    price.GetRange(top, bottom);
    EXPECT_EQ(top, c.top) << c.name;
    EXPECT_EQ(bottom, c.bottom) << c.name;
    // A new calculator starts from an empty range, so the flag has to be 1 for any range found and
    // stay 0 when the calculation fails.
    EXPECT_EQ(changed, c.top != 0 || c.bottom != 0 ? 1 : 0) << c.name;
  }
};

TEST_F(TickChartRangeTest, EachScaleKindFindsItsRange) {
  // The half percent is applied after the step is chosen: 5 % around 20000 gives 21000 and 19000,
  // then 21000 * 1.005 = 21105 and 19000 * 0.995 = 18905. Index ranges are then rounded outward,
  // never into the span: 1530000 * 1.005 = 1537650 goes up to 1538000, and 1470000 * 0.995 =
  // 1462650 goes down to 1462000.
  const RangeCase cases[] = {
      // 50.00 with 7 %: 53.50 on the 0.10 grid, 46.50 on the 0.05 grid.
      {"percent", kTypeStock, kSpreadTableTwStock, kYScalePercent, 7, {{kFieldReference, 5000}}, {}, true, 5350, 4650},
      // Limits are taken as they stand.
      {"limits", kTypeStock, kSpreadTableNone, kYScaleLimitsIfAny, 5,
       {{kFieldReference, 20000}, {kFieldLimitUp, 22000}, {kFieldLimitDown, 18000}}, {20850, 19900}, true, 22000,
       18000},
      // Without limits YScale 2 falls back to the symmetric table: the day reaches +4.25 %, the 5 % step holds it,
      // then half a percent more each way.
      {"symmetric fallback", kTypeStock, kSpreadTableNone, kYScaleLimitsIfAny, 5, {{kFieldReference, 20000}},
       {20850, 19900}, true, 21105, 18905},
      {"symmetric", kTypeStock, kSpreadTableNone, kYScaleSymmetric, 5, {{kFieldReference, 20000}}, {20850, 19900},
       true, 21105, 18905},
      // The actual span, half a percent wider.
      {"actual", kTypeStock, kSpreadTableNone, kYScaleActual, 5, {{kFieldReference, 20000}}, {20850, 19900}, true,
       20954, 19800},
      // No minutes: 100.00 to 100.00 is widened by one tick each way before the half percent.
      {"flat day", kTypeStock, kSpreadTableNone, kYScaleActual, 5, {{kFieldReference, 10000}}, {}, true, 10051,
       9949},
      // An index: the 2 % step of its table around 15000.00, then rounded to 1000s for its seven digits.
      {"index table", 2, kSpreadTableNone, kYScaleLimitsOrAuto, 5, {{kFieldReference, 1500000}}, {1510000, 1495000},
       true, 1538000, 1462000},
      {"index actual", 2, kSpreadTableNone, kYScaleActual, 5, {{kFieldReference, 1500000}}, {1523456, 1488888},
       true, 1532000, 1481000},
      // The reference comes from the first minute when field 6 is missing; none at all fails.
      {"first minute", kTypeStock, kSpreadTableNone, kYScaleActual, 5, {}, {10000}, true, 10051, 9949},
      {"no reference", kTypeStock, kSpreadTableNone, kYScaleActual, 5, {{kFieldReference, 0}}, {}, false, 0, 0},
      {"unknown kind", kTypeStock, kSpreadTableNone, 9, 5, {{kFieldReference, 10000}}, {}, false, 0, 0},
  };
  for (const RangeCase& c : cases) Check(c);
}

TEST_F(TickChartCalcTest, ABenchmarkOfTheSameDayWidensTheRangeAndOneOfAnotherDayDoesNot) {
  constexpr int kToday = 1797750000;  // a quote time of the day
  constexpr int kYesterday = kToday - 86400;
  settings_.SetYScale(kYScaleLimitsOrAuto);
  // Every call builds its own key and calculator, so two results differ only through the high and
  // the benchmarks passed in. The key is declared before the calculator that is given its pointer,
  // and so outlives it.
  auto rangeOf = [&](int ownHigh, const CBenchKeys* benchmarks) {
    auto key = MakeKey(kTypeStock, kSpreadTableNone, {{kFieldReference, 20000}, {kFieldQuoteTime, kToday}});
    AddMinutes(*key, {20000, ownHigh});
    CTickChartCalcPrice price;
    price.SetData(key.get(), &settings_);
    int changed = 0;
    EXPECT_TRUE(price.CalcRange(changed, benchmarks));
    int top = 0, bottom = 0;
    price.GetRange(top, bottom);
    return std::make_pair(top, bottom);
  };
  // The symbol reaches +3 %, each benchmark +12 % from its own reference of 50.00.
  auto benchmark = [&](int quoteTime) {
    // The benchmark's prices lie far below the symbol's, so its raw values could not raise the
    // top. Only its change counts: 5600 over 5000 is +12 %, which on the symbol's 20000 is 22400.
    auto key = MakeKey(2, kSpreadTableNone, {{kFieldReference, 5000}, {kFieldQuoteTime, quoteTime}});
    AddMinutes(*key, {5000, 5600});
    return key;
  };
  CBenchKeys otherDay;
  otherDay.push_back(benchmark(kYesterday));
  // The second benchmark differs by a minute but shares the earlier day, so the day decides and
  // not the exact time. The same-day one below is five minutes off and still counts.
  otherDay.push_back(benchmark(kYesterday + 60));
  CBenchKeys sameDay;
  sameDay.push_back(benchmark(kToday + 300));

  const auto alone = rangeOf(20600, nullptr);
  EXPECT_EQ(rangeOf(20600, &otherDay), alone);
  // The same day's benchmark counts as if the symbol itself had reached +12 %.
  const auto widened = rangeOf(20600, &sameDay);
  EXPECT_EQ(widened, rangeOf(22400, nullptr));
  EXPECT_GT(widened.first, alone.first);
  EXPECT_GE(widened.first, 22400);
}

TEST_F(TickChartCalcTest, TheSplitFollowsTheReferenceInsideTheRange) {
  // Both limits are set, so the range equals them and the reference row can be worked out by hand.
  // With 11000 over 9500 the reference lies 1000 / 1500 of the way down 100 row steps, 66.67,
  // which is cut to row 66.
  struct Case {
    int up, down;
    int kind;
    bool single;
    int row;  // of a panel of 101 rows from 0
  } cases[] = {
      {11000, 9000, kSplitSymmetric, false, 50},
      {11000, 9500, kSplitTwoPart, false, 66},
      {11000, 10000, kSplitSingle, true, -1},  // the reference at the bottom
  };
  settings_.SetYScale(kYScaleLimitsOrAuto);
  for (const Case& c : cases) {
    auto key = MakeKey(kTypeStock, kSpreadTableNone,
                       {{kFieldReference, 10000}, {kFieldLimitUp, c.up}, {kFieldLimitDown, c.down}});
    CTickChartCalcPrice price;
    price.SetData(key.get(), &settings_);
    int changed = 0;
    ASSERT_TRUE(price.CalcRange(changed, nullptr));
    int kind = 0, rule = 0;
    ASSERT_TRUE(price.GetSplitKind(kind, rule));
    EXPECT_EQ(kind, c.kind) << c.down;
    EXPECT_EQ(rule, kRuleLimits);
    const CRect panel(0, 0, 100, 101);
    CRect upper, lower;
    int top = 0, bottom = 0, reference = 0;
    bool single = false;
    ASSERT_TRUE(price.GetPriceMapping(panel, upper, lower, top, bottom, reference, single));
    EXPECT_EQ(single, c.single) << c.down;
    if (!c.single) {
      // A rectangle's bottom is exclusive, so bottom - 1 is the last row of the upper part. It
      // equals the top of the lower part: both parts share the reference row, and a line drawn
      // across the split has no gap.
      EXPECT_EQ(upper.bottom - 1, c.row);
      EXPECT_EQ(lower.top, c.row);
      EXPECT_EQ(CTickChartMap::ValueToY(reference, upper, lower, reference, top, bottom, false), c.row);
    } else {
      // With the reference at an edge nothing is split, and the whole panel serves as the upper
      // part.
      EXPECT_EQ(upper, panel);
    }
  }
}

TEST_F(TickChartCalcTest, PriceLabelsKeepTheirDistanceAndStayInTheRange) {
  settings_.SetYScale(kYScaleLimitsOrAuto);
  auto key = MakeKey(kTypeStock, kSpreadTableTwStock,
                     {{kFieldReference, 5000}, {kFieldLimitUp, 5500}, {kFieldLimitDown, 4500}});
  CTickChartCalcPrice price;
  price.SetData(key.get(), &settings_);
  int changed = 0;
  // The range has to exist before the labels are placed, since the labels are chosen inside it; it
  // is computed once and serves every height below.
  ASSERT_TRUE(price.CalcRange(changed, nullptr));
  int h = 0;
  ASSERT_TRUE(price.GetLabelHeight(nullptr, h));
  ASSERT_GT(h, 0);
  for (int height : {90, 160, 300, 700}) {
    const CRect client(0, 0, 500, height);
    ASSERT_TRUE(price.CalcLabels(nullptr, client)) << height;
    int labels[kPriceLabelSlots];
    price.GetLabels(labels);
    EXPECT_EQ(labels[0], 5000) << "the reference comes first";
    // A separate layout yields the panel for the same client area, so the rows below are computed
    // from the mapping and not taken from the label code itself.
    CTickChartCalcRect layout;
    layout.SetData(key.get(), &settings_);
    CRect panel;
    ASSERT_TRUE(layout.GetPriceRect(nullptr, client, panel));
    CRect upper, lower;
    int top = 0, bottom = 0, reference = 0;
    bool single = false;
    ASSERT_TRUE(price.GetPriceMapping(panel, upper, lower, top, bottom, reference, single));
    std::vector<int> rows;
    for (int label : labels) {
      // A slot of 0 is unused, not a label at price zero.
      if (label == 0) continue;
      EXPECT_TRUE(label >= 4500 && label <= 5500) << label;
      // The tick size depends on the price, so it is looked up for each label. Around 50.00 the
      // grid changes: 49.95 fits the 0.05 step below it, while a label above has to fit 0.10.
      EXPECT_EQ(label % key->GetAttr().FindSpread(label), 0) << label << " lies on the tick grid";
      rows.push_back(CTickChartMap::ValueToY(label, upper, lower, reference, top, bottom, single));
    }
    // The slots begin with the reference, which lies in the middle of the range, so they are not
    // in row order. Sorting makes neighbours comparable, and a price entered twice would show as a
    // distance of 0.
    std::sort(rows.begin(), rows.end());
    for (size_t i = 1; i < rows.size(); ++i) EXPECT_GT(rows[i] - rows[i - 1], h + 1) << height;
    if (height == 700) { EXPECT_GE(rows.size(), 5U) << "a tall panel labels both sides"; }
    ASSERT_TRUE(price.CalcLabelWidth(nullptr));
    EXPECT_GT(price.GetLabelWidth(), 0);
  }
}

TEST_F(TickChartCalcTest, PriceTextsFollowTheSymbol) {
  auto index = MakeKey(2, kSpreadTableNone, {{kFieldReference, 1523456}});
  settings_.SetYScale(kYScaleActual);
  CTickChartCalcPrice price;
  price.SetData(index.get(), &settings_);
  int changed = 0;
  ASSERT_TRUE(price.CalcRange(changed, nullptr));
  std::string text;
  // 15234.56 keeps its four leading digits and drops what lies beyond them.
  ASSERT_TRUE(price.FormatIndexPrice(1523456, text, false));
  EXPECT_EQ(text, "15235");
  ASSERT_TRUE(price.FormatIndexPrice(1523456, text, true));
  EXPECT_EQ(text, "15234.6");
  auto stock = MakeKey(kTypeStock, kSpreadTableNone, {{kFieldReference, 5000}});
  // The same calculator moves on to another key without a new CalcRange; the texts below need only
  // the key and the settings.
  price.SetData(stock.get(), &settings_);
  ASSERT_TRUE(price.FormatCursorPrice(5012.0, text));
  EXPECT_EQ(text, "50.12");
  // A cursor can stand between two price units. Half a unit does not fit two decimals, so the text
  // widens to four: 5012.5 becomes 50.1250.
  ASSERT_TRUE(price.FormatCursorPrice(5012.5, text));
  EXPECT_EQ(text, "50.1250");
  price.FormatRefPrice(stock.get(), text);
  EXPECT_EQ(text, "50.00");
  EXPECT_FALSE(price.IsIndexLike());
  // The calculator was given a pointer to the settings, so the change is seen without another
  // SetData. IsPercentLabel returns whether it could answer; the answer itself is in the argument.
  settings_.SetYLabel(kYLabelPercent);
  bool percent = false;
  EXPECT_TRUE(price.IsPercentLabel(percent));
  EXPECT_TRUE(percent);
}

// ---- Minute volumes ---------------------------------------------------------------------------------------------

TEST_F(TickChartCalcTest, TicksSumIntoTheirMinutesAndAZeroVolumeOpensNone) {
  // The ticks cover the edges of a minute: 09:30:05 and 09:30:59 add up to 150 under 34200,
  // 09:31:00 has no volume, and the tick with time 0 is left out, so its 99 appears nowhere.
  auto key = MakeKey(kTypeStock, kSpreadTableNone, {{kFieldReference, 5000}});
  CTickChartCalcVol vol;
  vol.SetData(key.get(), &settings_);
  EXPECT_FALSE(vol.CalcMinuteVolumes()) << "no ticks";
  AddTicks(*key, {{CalcSeconds(9, 30, 5), 5000, 100},
                  {CalcSeconds(9, 30, 59), 5010, 50},
                  {CalcSeconds(9, 31, 0), 5010, 0},
                  {CalcSeconds(9, 33, 10), 5020, 10},
                  {0, 5020, 99}});
  ASSERT_TRUE(vol.CalcMinuteVolumes());
  std::vector<UINT> times, volumes;
  vol.GetMinuteVolumes(times, volumes);
  // The minutes are stored without gaps: 09:31 and 09:32 have no entry, so an index is a position
  // in this list and not a distance from the session's start.
  EXPECT_EQ(times, (std::vector<UINT>{34200, 34380}));
  EXPECT_EQ(volumes, (std::vector<UINT>{150, 10}));
  int changed = 0;
  ASSERT_TRUE(vol.CalcMaxVolume(changed));
  EXPECT_EQ(vol.GetMaxVolume(), 150);
  EXPECT_EQ(changed, 1);
  // Calculated again over the same minutes the maximum is still 150, and the flag drops to 0, so
  // it reports a change and not merely a result.
  ASSERT_TRUE(vol.CalcMaxVolume(changed));
  EXPECT_EQ(changed, 0);
  struct Find {
    int time;
    bool found;
    int floored, index;
  } finds[] = {{CalcSeconds(9, 30, 40), true, 34200, 0}, {CalcSeconds(9, 33, 59), true, 34380, 1},
               {CalcSeconds(9, 31, 30), false, 34260, -1}};
  for (const Find& f : finds) {
    // The time is both input and output. It is cut to its minute even when nothing is found:
    // 09:31:30 becomes 34260 and the index -1. Starting the index at 7 shows that the call writes
    // it.
    int time = f.time, index = 7;
    EXPECT_EQ(vol.FindMinute(time, index), f.found) << f.time;
    EXPECT_EQ(time, f.floored);
    EXPECT_EQ(index, f.index);
  }
}

TEST_F(TickChartCalcTest, AMinuteArrayLongerThanOneGrowthStepKeepsEveryMinute) {
  auto key = MakeKey(kTypeStock, kSpreadTableNone, {{kFieldReference, 5000}});
  std::vector<std::tuple<int, int, int>> ticks;
  // Each minute gets a different volume, m + 1, so a minute lost or moved while the array grows
  // would change the size or the last entry. The last is minute 249 with volume 250.
  for (int m = 0; m < 250; ++m) ticks.emplace_back(CalcSeconds(9, 30) + m * 60 + 1, 5000, m + 1);
  AddTicks(*key, ticks);
  CTickChartCalcVol vol;
  vol.SetData(key.get(), &settings_);
  ASSERT_TRUE(vol.CalcMinuteVolumes());
  std::vector<UINT> times, volumes;
  vol.GetMinuteVolumes(times, volumes);
  ASSERT_EQ(times.size(), 250U);
  EXPECT_EQ(times.back(), static_cast<UINT>(CalcSeconds(9, 30) + 249 * 60));
  EXPECT_EQ(volumes.back(), 250U);
}

TEST_F(TickChartCalcTest, TheVolumeStepAndLabels) {
  struct Step {
    int max, step;
  } steps[] = {{0, 2}, {3, 2}, {37, 15}, {1000, 500}, {123456, 50000}};
  // The step is a round number near half the maximum: half of 37 is 18.5 and gives 15, half of
  // 123456 is 61728 and gives 50000. A maximum of 0 still yields 2, so the step can be used as a
  // divisor.
  for (const Step& s : steps) EXPECT_EQ(CTickChartCalcVol::VolumeStep(s.max), s.step) << s.max;

  auto key = MakeKey(kTypeStock, kSpreadTableNone, {{kFieldReference, 5000}});
  CTickChartCalcVol vol;
  vol.SetData(key.get(), &settings_);
  int labels[kVolumeLabelSlots];
  // No volume at all: the single label 0.
  ASSERT_TRUE(vol.CalcVolumeLabels(nullptr, CRect(0, 0, 500, 400)));
  vol.GetVolumeLabels(labels);
  EXPECT_EQ(std::vector<int>(labels, labels + 4), (std::vector<int>{0, 0, 0, 0}));

  AddTicks(*key, {{CalcSeconds(9, 30, 5), 5000, 1000}, {CalcSeconds(9, 31, 5), 5000, 300}});
  // The order matters: the minute sums feed the maximum, and the maximum feeds the scale and the
  // labels. Here 1000 gives a step of 500 and the labels 0, 500 and 1000.
  ASSERT_TRUE(vol.CalcMinuteVolumes());
  int changed = 0;
  ASSERT_TRUE(vol.CalcMaxVolume(changed));
  ASSERT_TRUE(vol.CalcVolumeLabels(nullptr, CRect(0, 0, 500, 600)));
  vol.GetVolumeLabels(labels);
  EXPECT_EQ(labels[0], 0);
  EXPECT_EQ(labels[1], 500);
  EXPECT_EQ(labels[2], 1000);
  bool shown = false;
  ASSERT_TRUE(vol.IsVolumeShown(shown));
  int max = 0, step = 0;
  EXPECT_TRUE(vol.GetVolumeScale(true, max, step));
  EXPECT_EQ(max, 1000);
  EXPECT_EQ(step, 500);
  // With false as the first argument the call fails even though a maximum and a step have just
  // been found, so the result has to be checked before the two outputs are used.
  EXPECT_FALSE(vol.GetVolumeScale(false, max, step));
  ASSERT_TRUE(vol.CalcVolumeLabelWidth(nullptr));
  EXPECT_GT(vol.GetVolumeLabelWidth(), 0);
}

}  // namespace
