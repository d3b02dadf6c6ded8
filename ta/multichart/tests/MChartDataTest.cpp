// One cell of the multi-chart grid without a window: the sessions of its axis, the time and value mappings, the
// minute volumes and their scale, the line widths and the cell's layout.
#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "ta/multichart/MChartData.h"

namespace {

using namespace multichart;

constexpr int S(int h, int m) { return h * 3600 + m * 60; }

// Puts each packed session into the trade time slot of its index. A value holds start and end as
// hour and minute digits: 9001330 is 9:00 to 13:30, 13301500 is 13:30 to 15:00. An empty list
// leaves the key without sessions.
std::unique_ptr<CStockKey> KeyWith(int type, const std::vector<int>& tradeTimes) {
  auto key = std::make_unique<CStockKey>(CStockAttr("9901.TW", 1, type));
  for (size_t i = 0; i < tradeTimes.size(); ++i) key->SetTradeTime(static_cast<int>(i), tradeTimes[i]);
  return key;
}

// Types 2 and 15 run on ten minutes without any mark; types 1 and 6 run on seven, and for type 1
// either mark flag alone raises that to ten. A close at 13:30 becomes 13:40 or 13:37.
TEST(MChartData, TheLastSessionRunsOnTenMinutesForIndicesAndWithTheMarkElseSeven) {
  struct Case {
    int type;
    bool mark, markRecord;
    int end;
  } cases[] = {
      {2, false, false, S(13, 40)}, {1, false, false, S(13, 37)}, {1, true, false, S(13, 40)},
      {1, false, true, S(13, 40)},  {15, false, false, S(13, 40)}, {6, false, false, S(13, 37)},
  };
  for (const Case& c : cases) {
    int starts[kSessions], ends[kSessions];
    // The two arrays are uninitialised here, so the zeros checked for slot 1 show that
    // ReadSessions writes unused slots too.
    ASSERT_TRUE(CMChartData::ReadSessions(KeyWith(c.type, {9001330}).get(), c.mark, c.markRecord, starts, ends));
    EXPECT_EQ(starts[0], 32400) << c.type;
    EXPECT_EQ(ends[0], c.end) << c.type << " " << c.mark << c.markRecord;
    EXPECT_EQ(starts[1], 0);
    EXPECT_EQ(ends[1], 0);
  }
  // Only the last session runs on; none without sessions or a key.
  int starts[kSessions], ends[kSessions];
  ASSERT_TRUE(CMChartData::ReadSessions(KeyWith(1, {9001200, 13301500}).get(), false, false, starts, ends));
  EXPECT_EQ(ends[0], S(12, 0));
  EXPECT_EQ(ends[1], S(15, 7));
  EXPECT_FALSE(CMChartData::ReadSessions(KeyWith(1, {}).get(), false, false, starts, ends));
  EXPECT_FALSE(CMChartData::ReadSessions(nullptr, false, false, starts, ends));
}

// The axis is made of session minutes only, 180 in the morning and 100 in the afternoon, so 12:00,
// 12:30 and 13:30 fall on one column. Times before the first session or after the last are held at
// the ends of the axis.
TEST(MChartData, TheBreakBetweenSessionsTakesNoWidth) {
  CMChartData cell;
  const int starts[kSessions] = {S(9, 0), S(13, 30), 0, 0};
  const int ends[kSessions] = {S(12, 0), S(15, 10), 0, 0};
  cell.SetAxis(20260105, 20260105, starts, ends);
  const int left = 10, right = 311;  // 300 columns for 280 minutes
  const int firstTick = S(9, 0);
  const int noon = cell.TimeToX(left, right, S(12, 0), firstTick);
  EXPECT_EQ(cell.TimeToX(left, right, S(12, 30), firstTick), noon);
  EXPECT_EQ(cell.TimeToX(left, right, S(13, 30), firstTick), noon);
  EXPECT_EQ(cell.TimeToX(left, right, S(9, 0), firstTick), left);
  EXPECT_EQ(cell.TimeToX(left, right, S(8, 30), firstTick), left) << "before the first session, in clock order";
  EXPECT_EQ(cell.TimeToX(left, right, S(15, 10), firstTick), right - 1);
  EXPECT_EQ(cell.TimeToX(left, right, S(16, 0), firstTick), right - 1) << "after the last session";
  // The right edge is exclusive, which leaves 300 steps from column 10 to 310. Multiplying before
  // the integer division matters: 300 * 180 / 280 = 192 puts noon at column 202, while 180 / 280
  // taken first would be 0.
  EXPECT_EQ(noon, left + (right - 1 - left) * 180 / 280);
  // The inverse, where the tick search starts.
  EXPECT_EQ(cell.XToTime(left, left, right), S(9, 0));
  EXPECT_EQ(cell.XToTime(right - 1, left, right), S(15, 10));
  // Unset sessions map every time to the left edge.
  EXPECT_EQ(CMChartData().TimeToX(left, right, S(10, 0), firstTick), left);
}

TEST(MChartData, SessionsAfterMidnightBelongToTheNextDate) {
  CMChartData cell;
  // A start of 0 belongs to a real session when its end is not 0, as in slot 1, which runs from
  // midnight to 5:00. Slot 3 has both at 0 and is unused.
  const int starts[kSessions] = {S(15, 0), 0, S(8, 45), 0};
  const int ends[kSessions] = {86400, S(5, 0), S(13, 45), 0};
  cell.SetAxis(20260105, 20260106, starts, ends);
  struct Case {
    int i, date, start, end;
  } cases[] = {{0, 20260105, S(15, 0), 86400}, {1, 20260106, 0, S(5, 0)}, {2, 20260106, S(8, 45), S(13, 45)}};
  for (const Case& c : cases) {
    int date = 0, start = 0, end = 0;
    ASSERT_TRUE(cell.GetSession(c.i, date, start, end));
    EXPECT_EQ(date, c.date) << c.i;
    EXPECT_EQ(start, c.start) << c.i;
    EXPECT_EQ(end, c.end) << c.i;
  }
  // Both times begin at 1 so that the check for 0 can tell a cleared start from an untouched one
  // when the index is refused.
  int date = 0, start = 1, end = 1;
  EXPECT_FALSE(cell.GetSession(4, date, start, end));
  EXPECT_EQ(start, 0);
  EXPECT_TRUE(cell.OverlapsSession(20260106, S(9, 0), S(10, 0)));
  EXPECT_FALSE(cell.OverlapsSession(20260105, S(9, 0), S(10, 0)));
  EXPECT_TRUE(cell.OverlapsSession(20260105, S(16, 0), S(17, 0))) << "the evening of the first date";
  EXPECT_FALSE(cell.OverlapsSession(20260106, S(10, 0), S(10, 0))) << "an empty interval";
  // Midnight is one stretch: 24:00 and 00:00 share a column.
  EXPECT_EQ(cell.TimeToX(0, 1001, 86400, -1), cell.TimeToX(0, 1001, 0, -1));
}

// An hour is labelled when it lies within a session, ends included: 9:00 to 13:30 gives 9 to 13,
// and 13:30 to 15:00 gives 14 and 15. Midnight is labelled once, as 24, though the next session
// starts there too. Slots of -1 give an empty list.
TEST(MChartData, TheTimeAxisLabelsTheWholeHoursOfEachSession) {
  const struct {
    const char* name;
    int starts[4], ends[4];
    std::vector<int> hours;
  } cases[] = {
      {"a day session", {32400, 0, 0, 0}, {48600, 0, 0, 0}, {9, 10, 11, 12, 13}},
      // A night session to midnight and its morning after: 15:00 to 24:00, then 1:00 to 5:00, no 0:00.
      {"a night and its morning",
       {54000, 0, 0, 0},
       {86400, 18000, 0, 0},
       {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 1, 2, 3, 4, 5}},
      {"a morning and an afternoon", {32400, 48600, 0, 0}, {43200, 54000, 0, 0}, {9, 10, 11, 12, 14, 15}},
      {"no sessions", {-1, -1, -1, -1}, {-1, -1, -1, -1}, {}},
  };
  for (const auto& c : cases) {
    CMChartData cell;
    int starts[4], ends[4];
    std::copy(std::begin(c.starts), std::end(c.starts), starts);
    std::copy(std::begin(c.ends), std::end(c.ends), ends);
    cell.SetAxis(20260105, 20260106, starts, ends);
    EXPECT_EQ(cell.AxisHours(), c.hours) << c.name;
  }
}

// The scale lies above the maximum in all these cases: 100 gets 120 and 9 gets 10. A maximum of 0
// gets 6, so a cell without volumes still has a scale other than zero.
TEST(MChartData, TheVolumeScaleLeavesRoomAboveTheLargestMinute) {
  struct Case {
    int max, scale;
  } cases[] = {{0, 6}, {3, 4}, {4, 5}, {5, 6}, {9, 10}, {100, 120}, {1000, 1200}};
  for (const Case& c : cases) {
    CMChartData cell;
    cell.SetMaxMinuteVolume(c.max);
    BOOL changed = FALSE;
    cell.UpdateVolumeScale(changed);
    EXPECT_EQ(cell.GetVolumeScale(), c.scale) << c.max;
    EXPECT_TRUE(changed);
    // The flag is still TRUE from the first call, so UpdateVolumeScale must write FALSE itself
    // when the scale stays the same.
    cell.UpdateVolumeScale(changed);
    EXPECT_FALSE(changed) << "the same scale again";
  }
}

TEST(MChartData, MinuteVolumesAddUpTheTicksOfEachMinute) {
  CStockKey key(CStockAttr("9901.TW", 1, 1));
  // The first two ticks fall in 9:00 and add up to 5. The tick at 9:01 has no volume and makes no
  // entry, the one with time 0 is left out, and the -1 is ignored rather than subtracted, so 9:02
  // stays at 7.
  const std::vector<std::pair<int, int>> ticks = {
      {S(9, 0) + 5, 3}, {S(9, 0) + 59, 2}, {S(9, 1), 0}, {0, 9}, {S(9, 2) + 1, 7}, {S(9, 2) + 30, -1}};
  for (const auto& [time, volume] : ticks) {
    QuoteFields tick;
    tick[kTickFieldTime].number = time;
    tick[kMinuteFieldVolume].number = volume;
    key.AddTick(kMinuteSeries, tick);
  }
  CMChartData cell;
  ASSERT_TRUE(cell.BuildMinuteVolumes(&key));
  EXPECT_EQ(cell.GetMinuteTimes(), (std::vector<UINT>{S(9, 0), S(9, 2)}));
  EXPECT_EQ(cell.GetMinuteVolumes(), (std::vector<UINT>{5, 7}));
  // The order counts: the maximum is taken from the volumes just built, the scale from the
  // maximum, and VolumeToY places a volume by that scale.
  cell.UpdateMaxMinuteVolume();
  EXPECT_EQ(cell.GetMaxMinuteVolume(), 7);
  BOOL changed = FALSE;
  cell.UpdateVolumeScale(changed);
  EXPECT_EQ(cell.VolumeToY(0, 100, 201), 200);
  EXPECT_EQ(cell.VolumeToY(cell.GetVolumeScale(), 100, 201), 100);
  // A null key fails and also empties the lists of the earlier build, so the cell does not go on
  // showing old volumes.
  EXPECT_FALSE(cell.BuildMinuteVolumes(nullptr));
  EXPECT_TRUE(cell.GetMinuteTimes().empty());
}

// The mark's line is one thinner than the price line but at least 1: width 3 gives 3 and 2, width
// 1 gives 1 and 1. Widths 0, 7 and -1 count as 2, so their mark line is 1.
TEST(MChartData, LineWidthsOutsideOneToFiveDrawTwoAndOne) {
  struct Case {
    int width, price, mark;
  } cases[] = {{1, 1, 1}, {0, 2, 1}, {7, 2, 1}, {3, 3, 2}, {5, 5, 4}, {-1, 2, 1}};
  for (const Case& c : cases) {
    CMChartData cell;
    cell.SetLineWidth(c.width);
    EXPECT_EQ(cell.GetPriceLineWidth(), c.price) << c.width;
    EXPECT_EQ(cell.GetMarkLineWidth(), c.mark) << c.width;
  }
}

TEST(MChartData, PricesMapOntoTheCommonPercentageScale) {
  // A scale of 300 hundredths of a percent about 100.00: 103.005 at the top row, 97.005 at the bottom row.
  EXPECT_EQ(CMChartData::PriceToY(10300.5, 10000, 300, 0, 101), 0);
  EXPECT_EQ(CMChartData::PriceToY(9700.5, 10000, 300, 0, 101), 100);
  EXPECT_EQ(CMChartData::PriceToY(20000, 10000, 300, 0, 101), 0) << "clamped";
  EXPECT_EQ(CMChartData::ValueToY(5, 5, 5, 7, 50), 7) << "a flat range is the top row";
}

TEST(MChartData, ACellTooLowForItsCaptionAndTwoLabelRowsGetsNoParts) {
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  const CSize label = dc.GetTextExtent(kTimeSample);
  const int caption = 14;
  CMChartData low;
  low.Rects().CellRect = CRect(0, 0, 200, caption + 2 * label.cy + 1);
  low.ComputeLayout(&dc, nullptr, caption, true);
  EXPECT_TRUE(low.Rects().PriceRect.IsRectEmpty());
  EXPECT_TRUE(low.Rects().CaptionRect.IsRectEmpty());

  CMChartData cell;
  cell.Rects().CellRect = CRect(0, 0, 300, 200);
  cell.Rects().HasStatusIcon = true;
  cell.ComputeLayout(&dc, nullptr, caption, true);
  const CMChartRectData& r = cell.Rects();
  EXPECT_EQ(r.CaptionRect.Height(), caption);
  EXPECT_EQ(r.StatusIconRect.Width(), caption - 2);
  // With a caption height of 14 the icon is 12 wide and the caption starts 13 right of the icon's
  // left edge, one free pixel after it.
  EXPECT_EQ(r.CaptionRect.left, r.StatusIconRect.left - 1 + caption);
  EXPECT_EQ(r.PriceRect.top, 1 + caption + 2);
  EXPECT_EQ(r.TimeAxisRect.bottom, 199);
  EXPECT_EQ(r.TimeAxisRect.Height(), label.cy);
  // Half a label row stays free between the price area and the time axis. With a label height of
  // 16 the axis runs from 183 to 199 and the price area from 17 to 175.
  EXPECT_EQ(r.PriceRect.bottom, 199 - label.cy - label.cy / 2);
  EXPECT_EQ(r.VolumeRect.bottom, r.PriceRect.bottom);
  // The volumes share the lower half of the price area instead of taking height from it: with the
  // same label height the top is 175 - 158 / 2 = 96.
  EXPECT_EQ(r.VolumeRect.top, r.PriceRect.bottom - (r.PriceRect.bottom - r.PriceRect.top) / 2);
  EXPECT_TRUE(cell.IsInCell(150, 100));
  EXPECT_FALSE(cell.IsInCell(300, 100));
  // Without volumes the volume area stays empty.
  cell.ComputeLayout(&dc, nullptr, caption, false);
  EXPECT_TRUE(cell.Rects().VolumeRect.IsRectEmpty());
}

void AddMinute(CStockKey& key, int seconds, int price) {
  QuoteFields minute;
  minute[kTickFieldTime].number = seconds;
  minute[kFieldLast].number = price;
  key.AddTick(kMinuteSeries, minute);
}

// A key with a reference price (field 6, missing when kMissingInt) and minutes of these prices.
std::unique_ptr<CStockKey> KeyWithMinutes(int reference, const std::vector<int>& prices) {
  auto key = std::make_unique<CStockKey>(CStockAttr("9902.TW", 1, 1));
  if (reference != kMissingInt) key->SetField(kFieldReference, reference);
  for (size_t i = 0; i < prices.size(); ++i) AddMinute(*key, S(9, 1) + static_cast<int>(i) * 60, prices[i]);
  return key;
}

// Percentages are in hundredths of a percent of the reference: 10237 against 10000 is 237. A price
// of 0 is not valid, so the minutes 0, 10000 and 10120 take 10000 as reference and give 120.
// Without a valid minute, high and low both become the reference and the scan returns FALSE.
TEST(MChartData, TheDaysHighAndLowAndTheirPercentagesAgainstTheReference) {
  const struct {
    const char* name;
    int reference;
    std::vector<int> prices;
    int referenceSeen;
    BOOL scanned;
    int high, low;
    BOOL percents;
    double highPercent, lowPercent;
  } cases[] = {
      {"a day of minutes", 10000, {10100, 9900, 10237, kMissingInt}, 10000, TRUE, 10237, 9900, TRUE, 237, -100},
      {"no reference: the first valid minute", kMissingInt, {0, 10000, 10120}, 10000, TRUE, 10120, 10000, TRUE, 120, 0},
      {"a flat day shows 0.01 %", 10000, {10000, 10000}, 10000, TRUE, 10000, 10000, TRUE, 1, 0},
      {"no minutes", 10000, {}, 10000, FALSE, 10000, 10000, TRUE, 0, 0},
      {"nothing valid", kMissingInt, {0}, kMissingInt, FALSE, kMissingInt, kMissingInt, FALSE, 0, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto key = KeyWithMinutes(c.reference, c.prices);
    EXPECT_EQ(CMChartData::ReferencePrice(key.get()), c.referenceSeen);
    CMChartData data;
    BOOL changed = FALSE;
    EXPECT_EQ(data.ScanHighLow(key.get(), changed), c.scanned);
    EXPECT_EQ(data.GetHigh(), c.high);
    EXPECT_EQ(data.GetLow(), c.low);
    EXPECT_TRUE(changed) << "from 0";
    changed = FALSE;
    data.ScanHighLow(key.get(), changed);
    EXPECT_FALSE(changed) << "the same minutes again";
    // Starting from -1 shows that both outputs are set to 0 even when HighLowPercent returns
    // FALSE.
    double high = -1, low = -1;
    EXPECT_EQ(data.HighLowPercent(key.get(), high, low), c.percents);
    EXPECT_DOUBLE_EQ(high, c.highPercent);
    EXPECT_DOUBLE_EQ(low, c.lowPercent);
  }
}

TEST(MChartData, ANewMinuteFoldsIntoTheHighAndLowAsAFullScanFindsThem) {
  std::vector<int> prices = {10000, 10050, 9980};
  auto key = KeyWithMinutes(10000, prices);
  CMChartData folded;
  BOOL changed = FALSE;
  ASSERT_TRUE(folded.ScanHighLow(key.get(), changed));
  // Minutes one at a time: the fold gives what a scan of them all gives.
  for (int price : {10010, 10120, 9900, 10000}) {
    AddMinute(*key, S(10, 0), price);
    changed = FALSE;
    // Runs after each added minute, so no price is passed over. From a high of 10050 and a low of
    // 9980, 10010 changes nothing, 10120 raises the high, 9900 lowers the low and 10000 lies
    // between.
    ASSERT_TRUE(folded.UpdateHighLow(key.get(), changed));
    CMChartData scanned;
    BOOL unused = FALSE;
    scanned.ScanHighLow(key.get(), unused);
    EXPECT_EQ(folded.GetHigh(), scanned.GetHigh()) << price;
    EXPECT_EQ(folded.GetLow(), scanned.GetLow()) << price;
    EXPECT_EQ(changed != FALSE, price == 10120 || price == 9900) << price;
  }
  // A newest minute without a valid price: both become the reference.
  AddMinute(*key, S(10, 1), kMissingInt);
  changed = FALSE;
  // The high of 10120 and the low of 9900 are given up for 10000, which is why the flag is TRUE
  // although the return value is FALSE.
  EXPECT_FALSE(folded.UpdateHighLow(key.get(), changed));
  EXPECT_EQ(folded.GetHigh(), 10000);
  EXPECT_EQ(folded.GetLow(), 10000);
  EXPECT_TRUE(changed);
}

TEST(MChartData, TheTicksSpanAndTheRegionANewLastMinuteChanges) {
  // One session of 270 minutes over 271 columns: a minute a column.
  CMChartData cell;
  const int starts[kSessions] = {S(9, 0), 0, 0, 0};
  const int ends[kSessions] = {S(13, 30), 0, 0, 0};
  cell.SetAxis(20260105, 20260105, starts, ends);
  // Column and minute agree because 271 columns leave 270 steps: 9:01 is column 1 and 9:02 is
  // column 2.
  cell.Rects().PriceRect = CRect(0, 10, 271, 110);
  auto key = std::make_unique<CStockKey>(CStockAttr("9903.TW", 1, 1));
  EXPECT_TRUE(cell.TickSpan(key.get(), false).IsRectEmpty()) << "no minutes";
  EXPECT_TRUE(cell.LastTickRegion(key.get(), false).IsRectEmpty());
  AddMinute(*key, S(9, 1), 100);
  AddMinute(*key, S(9, 2), 101);
  AddMinute(*key, S(9, 2) + 30, 102);  // the same column as 9:02
  EXPECT_EQ(cell.TickSpan(key.get(), false), CRect(1, 10, 2, 110));
  EXPECT_EQ(cell.TickSpan(key.get(), true), cell.Rects().PriceRect) << "the mark record";
  // Back to the minute at another column (9:01), two pixels more each side within the price area; the mark's
  // line none.
  EXPECT_EQ(cell.LastTickRegion(key.get(), false), CRect(0, 10, 5, 110));
  // Both regions run from column 1 to one past column 2. The first is widened to -1 and 5, then
  // cut to 0 at the left; this one keeps 1 to 3.
  EXPECT_EQ(cell.LastTickRegion(key.get(), true), CRect(1, 10, 3, 110));
}

}  // namespace

namespace {

// The price's mark: a status letter first, else the arrow of the move from the previous price; none without a
// valid price or a previous one.
TEST(MChartData, ThePricesMarkIsTheStatusLetterElseTheArrowOfItsMove) {
  struct Row {
    const char* name;
    int price;
    int status;
    int previous;
    char mark;
    // A value of -1 means that PriceMark leaves the caller's colour untouched, as it does when it
    // returns no mark.
    int colour;
  };
  const Row rows[] = {
      {"status 1", 10100, '1', 10000, 's', colour::kEven},
      {"status 2", 10100, '2', 10000, '!', colour::kHaltedMark},
      {"status 4", 10100, '4', 10000, '*', colour::kSimMatchMark},
      {"status 5", 10100, '5', 10000, '#', colour::kSimMatchMark},
      {"rising from the previous price", 10100, '0', 10000, '^', colour::kUp},
      {"even with it", 10000, '0', 10000, '=', colour::kEven},
      {"falling from it", 9900, '0', 10000, 'v', colour::kDown},
      {"no previous price", 10100, '0', 0, 0, -1},
      {"no valid price", kMissingInt, '1', 10000, 0, -1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CStockKey key(CStockAttr("9903.TW", 1, 1));
    // Without a last price there is no mark even with status '1', so a valid price is needed
    // before the letter counts. The first four rows show the letter winning over a rise of 100.
    if (row.price != kMissingInt) key.SetField(kFieldLast, row.price);
    key.SetField(kFieldStatus, row.status);
    key.SetField(kFieldPreviousPrice, row.previous);
    int colour = -1;
    EXPECT_EQ(CMChartData::PriceMark(&key, &colour), row.mark);
    EXPECT_EQ(colour, row.colour);
  }
}

}  // namespace

namespace {

// The dates of a cell's axis: the quote's trading date unless the quote names another one of its own.
TEST(MChartData, TheAxisDatesAreTheTradingDateUnlessTheQuoteGivesOthers) {
  struct Row {
    const char* name;
    const char* trade;  // text of field 124, null: absent
    const char* next;   // text of field 125
    int tradeDate;
    int nextDate;
  };
  const Row rows[] = {
      {"neither given", nullptr, nullptr, kMissingInt, kMissingInt},
      {"both absent as --", "--", "--", kMissingInt, kMissingInt},
      {"a date after midnight", nullptr, "20261222", kMissingInt, 20261222},
      {"both given", "20261221", "20261222", 20261221, 20261222},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    CStockKey key(CStockAttr("9904.TW", 1, 1));
    // The field gets both a number and a text. For -- std::atoi gives 0, and the date must still
    // read as missing, not as 0.
    if (row.trade != nullptr) key.SetField(kFieldFirstTradeDate, std::atoi(row.trade), row.trade);
    if (row.next != nullptr) key.SetField(kFieldSecondTradeDate, std::atoi(row.next), row.next);
    int trade = 0, next = 0;
    CMChartData::ReadDates(&key, trade, next);
    EXPECT_EQ(trade, row.tradeDate);
    EXPECT_EQ(next, row.nextDate);
  }
  int trade = 0, next = 0;
  CMChartData::ReadDates(nullptr, trade, next);
  EXPECT_EQ(trade, kMissingInt);
}

}  // namespace

namespace {

// The alert icon's place after the name takes room on the first line: a caption just wide enough for name and
// price on one line without the place puts the price on the second line with it, and takes it back when it is
// wider by the place.
TEST(MChartData, TheAlertIconsPlaceCountsWhenTheCaptionChoosesItsLines) {
  CDC dc;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  CStockKey key(CStockAttr("9905.TW", 1, 1));
  key.SetField(kFieldLast, 1050000, "1050.00");
  key.SetField(kFieldReference, 1045000, "1045.00");
  key.SetField(kFieldChange, 5000, "+5.00");
  key.SetField(kFieldChangeRatio, 48, "0.48%");
  MChartFonts plain;
  MChartFonts withPlace;
  withPlace.alertPlace = true;
  CMChartData cell;
  // Returns the number of caption lines at this width. It overwrites the caption rectangle of the
  // shared cell, so a call does not depend on the width of the one before.
  auto layoutAt = [&](int width, const MChartFonts& fonts) {
    cell.Rects().CaptionRect = CRect(0, 0, width, 16);
    return cell.MeasureCaption(&dc, &key, fonts);
  };
  // Text widths depend on the font, so the narrowest one-line width is searched for rather than
  // written down. The limit of 1000 ends the loop if the caption never fits on one line.
  int width = 1;
  while (width < 1000 && layoutAt(width, plain) == 2) ++width;
  ASSERT_LT(width, 1000);
  ASSERT_EQ(layoutAt(width, plain), 1) << "name and price on the first line";
  EXPECT_EQ(layoutAt(width, withPlace), 2) << "the place pushes the price to the second line";
  EXPECT_EQ(layoutAt(width + kAlertIconSide + kCaptionItemGap, withPlace), 1);
}

}  // namespace
