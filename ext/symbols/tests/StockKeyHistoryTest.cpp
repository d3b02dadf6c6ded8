// The key's history calls over the data service's bars and series: windows by index, by date and from the
// newest, arrays handed to the caller, letting go and asking again, the analysis records' layout, the day's
// ticks and minutes the key holds, the past day it holds after the user picks days back and forth, and the spread
// digits of a price.
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/HistDailyStore.h"
#include "ext/symbols/HistStore.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SpreadTable.h"
#include "ext/symbols/TAStockKey.h"

namespace {

// Drives a symbol's history key against a small in-memory data service and checks which records
// reach the caller's array. Bars and analysis series go from the service through the static
// CHistStore to the key, and a counter in the service shows when something was really asked.
// Today's ticks and minutes are added to the key directly, and past days are put into
// CHistDailyStore. The stores outlive a single test, so what a test puts in them has to be cleared
// again.
const std::string kHistKeyId = "2330.TW";
constexpr int kToday = 20261217;

// Ten day bars, 1 to 10 December (weekdays only matter to nobody here), close = 100 x day.
std::vector<KBar> TenDays() {
  std::vector<KBar> bars;
  for (int d = 1; d <= 10; ++d) {
    KBar b;
    b.date = b.tradingDate = 20261200 + d;
    b.open = b.high = b.low = b.close = 100 * d;
    b.volume = d;
    // The sequence is the bar's index from 0, so the bar of the 5th has sequence 4.
    b.sequence = d - 1;
    bars.push_back(b);
  }
  return bars;
}

class StockKeyHistoryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::Clear();
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kHistKeyId, "2330", kHistKeyId), CStockAttr(kHistKeyId, 1, 1));
    HistDataService service;
    service.bars = [this](const std::string& id, int frequency, std::vector<KBar>& bars) {
      // Counted before the check, so a refused request raises the counter too.
      ++asked;
      // Only day bars of this one symbol exist; frequency 9 is refused here, which gives the empty
      // results expected for it below.
      if (id != kHistKeyId || frequency != 8) return FALSE;
      bars = TenDays();
      return TRUE;
    };
    service.series = [this](const std::string&, int type, int, const std::string& text, QuoteTASeries& s) {
      ++asked;
      if (type != 5) return FALSE;
      s.values = 3;
      // Four records, on the 1st, 4th, 7th and 10th. The second value carries the length of the
      // parameter text, so a test can see that the text reached the service.
      for (int d = 1; d <= 10; d += 3) {
        QuoteTARecord r;
        r.date = 20261200 + d;
        r.value[0] = d;
        r.value[1] = text.size();
        r.value[2] = -d;
        s.records.push_back(r);
      }
      return TRUE;
    };
    service.seriesSupported = [](const std::string&, int type, int frequency, int& values) {
      // The count is set even when the answer is FALSE, so the key itself has to reset it to 0 for
      // an unsupported pair.
      values = 3;
      return type == 5 && frequency == 8 ? TRUE : FALSE;
    };
    // Frequency 4 is not among the service's own, so its minute bars follow the library's
    // labelling by start, while those of frequency 3 are labelled by their end.
    service.serverFrequency = [](int frequency) { return frequency == 3 || frequency == 8 ? TRUE : FALSE; };
    // Reads the member at each call, so raising today in a test moves the trading date without
    // installing a new service.
    service.tradingDate = [this](const std::string&) { return today; };
    CHistStore::SetService(service);
    ASSERT_TRUE(key.Setup(kHistKeyId, 0, nullptr, "", 0, 0));
  }
  void TearDown() override {
    // The service's functions hold a pointer to this fixture, so they must leave the static store
    // before the fixture is destroyed.
    CHistStore::SetService({});
    CQuoteStore::Clear();
  }
  static std::vector<int> Dates(const CLibArray<KBar>& bars, int n) {
    std::vector<int> out;
    // The remainder leaves the day of the month: 20261208 gives 8. With n at 0 the array is not
    // touched, which matters because it is null then.
    for (int i = 0; i < n; ++i) out.push_back(bars[static_cast<size_t>(i)].date % 100);
    return out;
  }
  int asked = 0;
  int today = kToday;
  CTAStockKey key;
};

TEST_F(StockKeyHistoryTest, WindowsOfBarsAreHandedToTheCaller) {
  EXPECT_EQ(key.GetHistDataCount(8), 10);
  EXPECT_EQ(key.GetHistAckDate(8), 20261210);
  CLibArray<KBar> bars;
  // In the GetNewKData rows the last three numbers are count, direction and whether the anchor
  // date belongs to the result. Count 0 means no limit, direction 1 reads back and 0 forward. So
  // 20261210 with 2, 1, 0 gives the 8th and 9th, and 20261203 with 2, 0, 1 gives the 3rd and 4th.
  struct Case {
    const char* what;
    std::function<int(CLibArray<KBar>&)> call;
    std::vector<int> days;
  } cases[] = {
      {"index 7 to 10", [&](auto& b) { return key.GetNewHistData(8, 7, 10, b); }, {8, 9, 10}},
      {"index past the end", [&](auto& b) { return key.GetNewHistData(8, 8, 50, b); }, {9, 10}},
      {"newest three", [&](auto& b) { return key.GetNewHistData(8, -1, 0, 3, 0, b, 1, 1); }, {8, 9, 10}},
      {"three up to the 5th", [&](auto& b) { return key.GetNewHistData(8, 20261205, 0, 3, 0, b, 1, 1); }, {3, 4, 5}},
      {"two up to the 2nd", [&](auto& b) { return key.GetNewHistData(8, 20261202, 0, 3, 0, b, 1, 1); }, {1, 2}},
      {"before every bar", [&](auto& b) { return key.GetNewHistData(8, 20261130, 0, 3, 0, b, 1, 1); }, {}},
      {"all", [&](auto& b) { return key.GetNewKData(8, -1, 0, 0, 0, 1, 0, b); }, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {"the newest one", [&](auto& b) { return key.GetNewKData(8, -1, 0, 0, 1, 1, 0, b); }, {10}},
      {"two before the 10th", [&](auto& b) { return key.GetNewKData(8, 20261210, 0, 0, 2, 1, 0, b); }, {8, 9}},
      {"two up to the 9th", [&](auto& b) { return key.GetNewKData(8, 20261209, 0, 0, 2, 1, 1, b); }, {8, 9}},
      {"two from the 3rd", [&](auto& b) { return key.GetNewKData(8, 20261203, 0, 0, 2, 0, 1, b); }, {3, 4}},
      {"all after the 7th", [&](auto& b) { return key.GetNewKData(8, 20261207, 0, 0, 0, 0, 0, b); }, {8, 9, 10}},
      {"after the newest", [&](auto& b) { return key.GetNewKData(8, 20261210, 0, 0, 5, 0, 0, b); }, {}},
      {"before the first", [&](auto& b) { return key.GetNewKData(8, 20261201, 0, 0, 5, 1, 0, b); }, {}},
      {"an unknown frequency", [&](auto& b) { return key.GetNewKData(9, -1, 0, 0, 0, 1, 0, b); }, {}},
  };
  for (const Case& c : cases) {
    const int n = c.call(bars);
    EXPECT_EQ(Dates(bars, n), c.days) << c.what;
    // The same array serves all rows, so an empty result must also drop the bars of the row before
    // and leave it null.
    EXPECT_EQ(bars != nullptr, n > 0) << c.what;
  }
  EXPECT_EQ(key.GetHistDataCount(9), 0);
  // Without bars the date is 1 January 1970, not 0.
  EXPECT_EQ(key.GetHistAckDate(9), 19700101);
}

// The continuation batches a chart reading history page by page asks for: older batches end with their anchor,
// newer ones begin with it, from the newest, the middle and the first record.
TEST_F(StockKeyHistoryTest, ContinuationBatchesRunBothWaysFromTheirAnchor) {
  CLibArray<KBar> bars;
  const struct {
    // Date -1 anchors at the newest bar, so reading forward from it gives just that bar. The count
    // is an upper limit: 201 from the 8th forward gives three bars.
    int date, count, direction;
    std::vector<int> days;
  } bar[] = {
      {-1, 3, 1, {8, 9, 10}},       {-1, 3, 0, {10}},       {20261205, 3, 1, {3, 4, 5}}, {20261205, 3, 0, {5, 6, 7}},
      {20261201, 3, 1, {1}},        {20261201, 3, 0, {1, 2, 3}}, {20261208, 201, 0, {8, 9, 10}},
      {20261210, 201, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
  };
  for (const auto& c : bar) {
    const int n = key.GetNewHistData(8, c.date, 0, c.count, 0, bars, c.direction, 0);
    EXPECT_EQ(Dates(bars, n), c.days) << c.date << " direction " << c.direction;
  }

  // Three of the five ticks share one second: their sequence tells the anchor apart.
  const int seconds[] = {9 * 3600, 9 * 3600 + 1, 9 * 3600 + 1, 9 * 3600 + 1, 9 * 3600 + 2};
  for (int s : seconds) {
    QuoteFields tick;
    // Field 47 takes seconds since midnight, while the calls below take the time as HHMMSS: 9 *
    // 3600 + 1 is asked for as 90001.
    tick[47].number = s;
    tick[48].number = 500;
    key.AddTick(1, tick);
  }
  CLibArray<KVHistTick> ticks;
  const struct {
    // Time 0 stands for the whole day: backward gives its last ticks, forward its first. Sequence
    // 9 does not occur at 90001, so the whole second counts as the anchor: backward runs through
    // its last tick, 3, and forward starts at its first, 1.
    int date, time, count, sequence, direction;
    std::vector<int> sequences;
  } tick[] = {
      {-1, 0, 3, 0, 1, {2, 3, 4}},           {-1, 0, 3, 0, 0, {4}},
      {kToday, 90001, 2, 2, 1, {1, 2}},      {kToday, 90001, 2, 2, 0, {2, 3}},
      {kToday, 90000, 3, 0, 1, {0}},         {kToday, 90000, 3, 0, 0, {0, 1, 2}},
      {kToday, 0, 2, 0, 1, {3, 4}},          {kToday, 0, 2, 0, 0, {0, 1}},
      {kToday, 90001, 201, 9, 1, {0, 1, 2, 3}}, {kToday, 90001, 201, 9, 0, {1, 2, 3, 4}},
      {kToday - 1, 0, 2, 0, 1, {}},
  };
  for (const auto& c : tick) {
    const int n = key.GetNewTickData(c.date, c.time, c.count, c.sequence, ticks, c.direction, 0);
    std::vector<int> got;
    // Compared by sequence, since time cannot tell the three ticks of one second apart.
    for (int i = 0; i < n; ++i) got.push_back(ticks[static_cast<size_t>(i)].sequence);
    EXPECT_EQ(got, c.sequences) << c.time << "/" << c.sequence << " direction " << c.direction;
  }
}

TEST_F(StockKeyHistoryTest, BarsAreAskedOnceUntilLetGo) {
  key.GetHistDataCount(8);
  key.GetHistDataCount(8);
  CTAStockKey other;
  ASSERT_TRUE(other.Setup(kHistKeyId, 0, nullptr, "", 0, 0));
  EXPECT_EQ(other.GetHistDataCount(8), 10);
  EXPECT_EQ(asked, 1);  // the store holds them for every key of the symbol
  EXPECT_TRUE(key.RemoveHistDataType(8));
  // The first call already let the type go, so a second one has nothing to remove and says so.
  EXPECT_FALSE(key.RemoveHistDataType(8));
  CHistStore::ReleaseBars(kHistKeyId, 8);
  EXPECT_EQ(key.GetHistDataCount(8), 10);
  EXPECT_EQ(asked, 2);
  // The next trading day asks again, once.
  ++today;
  // The changed trading date makes the first key ask again; the other key then finds the new bars
  // in the store, so the counter rises by one and not two.
  EXPECT_EQ(key.GetHistDataCount(8), 10);
  EXPECT_EQ(other.GetHistDataCount(8), 10);
  EXPECT_EQ(asked, 3);
}

TEST_F(StockKeyHistoryTest, AnalysisRecordsComeUpToTheEndDateInTheirKindsSize) {
  int kind = 0;
  EXPECT_TRUE(key.IsTADataTypeSupported(5, 8, &kind));
  EXPECT_EQ(kind, 3);
  // Frequency 3 is one the service has for bars, but the series is supported at 8 only; support is
  // decided per type and frequency.
  EXPECT_FALSE(key.IsTADataTypeSupported(5, 3, &kind));
  EXPECT_EQ(kind, 0);
  EXPECT_TRUE(key.AddTADataType(5, 8, "ab"));
  EXPECT_FALSE(key.AddTADataType(6, 8, ""));
  CLibArray<std::uint8_t> out;
  // Records on the 1st, 4th, 7th and 10th; up to the 8th, at most two: the 4th and the 7th.
  const int n = key.GetNewTAData(5, 8, "ab", 20261208, 2, out, kind, 1);
  ASSERT_EQ(n, 2);
  ASSERT_EQ(kind, 3);
  // Each record is packed as a 4-byte date at offset 0 and its doubles from offset 8. With three
  // values that makes 32 bytes, so the second record starts at byte 32.
  const size_t size = 8 + 8 * 3;
  for (int i = 0; i < n; ++i) {
    std::int32_t date = 0;
    double values[3];
    // Copied out because the array is plain bytes, which may not be read through an int or double
    // pointer.
    std::memcpy(&date, out.get() + i * size, 4);
    std::memcpy(values, out.get() + i * size + 8, sizeof values);
    EXPECT_EQ(date, 20261204 + 3 * i);
    EXPECT_EQ(values[0], 4 + 3 * i);
    EXPECT_EQ(values[1], 2);
    EXPECT_EQ(values[2], -(4 + 3 * i));
  }
  EXPECT_EQ(key.GetNewTAData(5, 8, "ab", 20261130, 5, out, kind, 1), 0);
  // An end date before the first record also empties the array that held the two records above.
  EXPECT_EQ(out, nullptr);
  EXPECT_TRUE(key.RemoveTADataType(5, 8, "ab"));
  EXPECT_FALSE(key.RemoveTADataType(5, 8, "ab"));
}

TEST_F(StockKeyHistoryTest, TheDaysTicksAndMinutesComeFromTheKey) {
  EXPECT_EQ(key.GetTradingDate(), kToday);
  EXPECT_EQ(key.GetEndDate(), static_cast<int>(0x80000000u));  // no trade yet
  // Minutes ending 09:01 to 09:07: the service's 5-minute bars by their end, the library's 10-minute by start.
  for (int m = 1; m <= 7; ++m) {
    QuoteFields minute;
    minute[47].number = 9 * 3600 + m * 60;
    minute[511].number = 1000 + m;
    minute[512].number = 1010 + m;
    minute[513].number = 990 + m;
    minute[514].number = 1005 + m;
    minute[515].number = m;
    key.AddTick(50, minute);
  }
  CLibArray<MinTickRecord> bars;
  // The first bar joins minutes 1 to 5: open 1001 from the first, high 1015 and close 1010 from
  // the fifth, low 991 from the first, volume 1+2+3+4+5 = 15. The second has only minutes 6 and 7,
  // volume 13, yet is labelled with its full end, 09:10.
  ASSERT_EQ(key.GetMinTickData(3, bars), 2);
  EXPECT_EQ(bars[0].seconds, 9 * 3600 + 5 * 60);
  EXPECT_EQ(bars[0].open, 1001);
  EXPECT_EQ(bars[0].high, 1015);
  EXPECT_EQ(bars[0].low, 991);
  EXPECT_EQ(bars[0].close, 1010);
  EXPECT_EQ(bars[0].volume, 15);
  EXPECT_EQ(bars[1].seconds, 9 * 3600 + 10 * 60);
  EXPECT_EQ(bars[1].volume, 13);
  // All seven minutes fall into the ten minutes from 09:00, so the volume is 1 to 7 added up, 28.
  ASSERT_EQ(key.GetMinTickData(4, bars), 1);
  EXPECT_EQ(bars[0].seconds, 9 * 3600);
  EXPECT_EQ(bars[0].volume, 28);
  EXPECT_EQ(bars[0].tradingDate, kToday);

  for (int i = 0; i < 5; ++i) {
    QuoteFields tick;
    tick[47].number = 9 * 3600 + i;
    tick[48].number = 500 + i;
    tick[51].number = 10 * i;
    key.AddTick(1, tick);
  }
  EXPECT_EQ(key.GetHistDataCount(1), 5);
  CLibArray<KVHistTick> ticks;
  // The newest three of five ticks are sequences 2, 3 and 4, oldest first, so the last one has
  // price 504 and volume 40.
  ASSERT_EQ(key.GetNewTickData(-1, 0, 3, 0, ticks, 1, 1), 3);
  EXPECT_EQ(ticks[0].sequence, 2);
  EXPECT_EQ(ticks[2].price, 504);
  EXPECT_EQ(ticks[2].time, 90004);
  EXPECT_EQ(ticks[2].volume, 40);
  EXPECT_EQ(ticks[2].date, kToday);
  EXPECT_EQ(key.GetNewTickData(kToday, 0, 2, 0, ticks, 1, 1), 2);
  EXPECT_EQ(key.GetNewTickData(kToday - 1, 0, 2, 0, ticks, 1, 1), 0);
  EXPECT_EQ(ticks, nullptr);
  // This form takes a start index and an end index that is left out: 1 to 3 gives ticks 1 and 2.
  ASSERT_EQ(key.GetNewTickData(1, 3, ticks), 2);
  EXPECT_EQ(ticks[0].price, 501);
}

TEST_F(StockKeyHistoryTest, APastDayAskedAgainAfterAnotherIsTheOneTheKeyHolds) {
  // Three days the store holds, each with a different count of trades, so the day held shows in what it holds.
  const struct {
    int date;
    int trades;
  } days[] = {{20261201, 3}, {20261202, 5}, {20261203, 7}};
  for (const auto& d : days) {
    QuoteHistDaily record;
    record.date = d.date;
    // The records stay blank; only their number matters.
    record.series[1].resize(static_cast<size_t>(d.trades));
    CHistDailyStore::Set(kHistKeyId, record);
  }
  // The user picks A, then B, then A again, then C, then B again.
  const int picks[] = {0, 1, 0, 2, 1};
  for (int pick : picks) {
    // The request names the day and the update brings it into the key, so both run for each pick.
    ASSERT_TRUE(key.AddHistDailyDataRequest(1, days[pick].date));
    ASSERT_TRUE(key.UpdateHistDailyData());
    EXPECT_EQ(key.GetHistDailyDate(), days[pick].date) << pick;
    // The date alone could change while the trades of the day before stayed, so the count is
    // checked as well.
    EXPECT_EQ(key.GetHistDailyTickCurrentIndex(1), days[pick].trades) << pick;
  }
  key.ClearHistDailyData();
  EXPECT_EQ(key.GetHistDailyDate(), 0);
  // TearDown does not clear this static store, so the test removes its three days itself.
  CHistDailyStore::Clear();
}

TEST(StockAttrSpreadTest, SpreadDigitsAreTheDecimalsTheTickNeeds) {
  const struct {
    int table, decimals, price, tick, digits;
  } cases[] = {
      {kSpreadTableTwStock, 2, 500, 1, 2},        // 5.00 steps by 0.01
      {kSpreadTableTwStock, 2, 20000, 50, 1},     // 200.00 steps by 0.50
      {kSpreadTableTwStock, 2, 120000, 500, 0},   // 1200.00 steps by 5.00
      {kSpreadTableTwFutures, 0, 17000, 1, 0},
  };
  for (const auto& c : cases) {
    CStockAttr attr("X", 1, 1);
    // The table is set before the decimals here, the other way round from the tick size tests; the
    // step has to come out right in either order.
    attr.SetSpreadTable(c.table);
    attr.SetDecimalPt(c.decimals);
    // Starts at a value no row expects, so digits left unwritten would show.
    int digits = -1;
    EXPECT_EQ(attr.FindSpread(c.price, &digits), c.tick) << c.price;
    // A step of 50 at two decimals is 0.50 and needs one digit; 500 is 5.00 and needs none.
    EXPECT_EQ(digits, c.digits) << c.price;
    // The digits are optional: a null pointer is accepted and leaves the step the same.
    EXPECT_EQ(attr.FindSpread(c.price, nullptr), attr.FindSpread(c.price));
  }
}

}  // namespace
