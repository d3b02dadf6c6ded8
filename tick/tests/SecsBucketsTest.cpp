// The seconds buckets of the intraday chart: the seconds per bucket, the bucket of a tick time, the folding of
// ticks on the user-interface thread, and the worker that rebuilds a long day (its hand-over, its pending runs,
// its cancellation and a failed run), against a real message-only window and real threads.

#include <algorithm>
#include <string>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "frame/Monitor.h"
#include "platform/ui/Rect.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/TempFolder.h"
#include "tick/SecsBuckets.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

namespace {

constexpr int kSecsTestMonitorWidth = 1920;
constexpr int kSecsTestOpen = 9 * 3600;
// 09:00-11:30 and 13:00-13:40: 11400 seconds of trading, 5 seconds per bucket on a 1920-pixel monitor.
const std::vector<UINT> kSecsTestStarts = {9 * 3600, 13 * 3600};
const std::vector<UINT> kSecsTestEnds = {11 * 3600 + 30 * 60, 13 * 3600 + 40 * 60};

QuoteFields SecsTestTick(int time, int price, int volume, int total) {
  QuoteFields tick;
  tick[kTickFieldTime].number = time;
  tick[kFieldLast].number = price;
  if (volume != kMissingInt) tick[kTickFieldVolume].number = volume;
  if (total != kMissingInt) tick[kFieldTotalVolume].number = total;
  return tick;
}

// Tick i of a generated day: several ticks share a second now and then, prices wander, volumes vary.
QuoteFields SecsTestDayTick(int i, int firstSecond) {
  const int time = firstSecond + i * 2 / 3;
  const int price = 5000 + (i * 37) % 23 - (i / 50) % 7;
  const int volume = 1 + (i * 13) % 9;
  return SecsTestTick(time, price, volume, (i + 1) * 5);
}

void SecsTestAddDay(CStockKey& key, int from, int count, int firstSecond = kSecsTestOpen) {
  for (int i = from; i < from + count; ++i) key.AddTick(kTickFreqTrade, SecsTestDayTick(i, firstSecond));
}

// The buckets a simple grouping gives for ticks that are all valid and in time order.
std::vector<CChartData> SecsTestReference(const CStockKey& key, int mergeSecs, size_t size) {
  std::vector<CChartData> buckets(size);
  for (int j = 0; j < key.GetTickCurrentIndex(kTickFreqTrade); ++j) {
    const int t = key.GetTickField(kTickFreqTrade, j, kTickFieldTime);
    const int p = key.GetTickField(kTickFreqTrade, j, kFieldLast);
    const int v = key.GetTickField(kTickFreqTrade, j, kTickFieldVolume);
    const int total = key.GetTickField(kTickFreqTrade, j, kFieldTotalVolume);
    const int index = CSecsBuckets::GetBucketIndex(kSecsTestStarts, kSecsTestEnds, mergeSecs, t);
    if (index >= static_cast<int>(size)) continue;
    CChartData& b = buckets[static_cast<size_t>(index)];
    if (b.time == 0) b = CChartData{t, p, p, p, p, 0, 0, j, j};
    b.high = std::max(b.high, p);
    b.low = std::min(b.low, p);
    b.close = p;
    b.volume += v;
    b.totalVolume = std::max(b.totalVolume, total);
    b.endTick = j + 1;
  }
  return buckets;
}

// The chart's stand-in: a message-only window that keeps what the worker posts to it.
class SecsTestWnd : public CWnd {
 public:
  std::vector<std::pair<WPARAM, LPARAM>> done;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TICKCHART_BUCKETS_DONE) {
      done.emplace_back(wParam, lParam);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class SecsBucketsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, kSecsTestMonitorWidth, 1080)}; });
    ASSERT_TRUE(CMonitor::Init());
    ASSERT_TRUE(wnd.CreateHidden("SecsTestWnd"));
    source.key = &key;
    source.excludedTicks = &excluded;
    source.notifyWnd = wnd.GetSafeHwnd();
  }
  void TearDown() override {
    buckets.CancelSecsJob();
    CSecsBuckets::SetWorkerFailure(FALSE);
    wnd.DestroyWindow();
    CMonitor::SetSource({});
    CMonitor::Init();
  }
  void Init() { ASSERT_TRUE(buckets.InitChartDrawSecs(source, kSecsTestStarts, kSecsTestEnds)); }
  // Waits for the worker's next message and hands it to the buckets as the window does.
  BOOL Collect(LPARAM expectedFailure = 0) {
    const size_t seen = wnd.done.size();
    EXPECT_TRUE(SpinUntil([&] { return wnd.done.size() > seen; }, 20000));
    if (wnd.done.size() <= seen) return FALSE;
    EXPECT_EQ(expectedFailure, wnd.done.back().second);
    return buckets.OnSecsBucketsDone(source, wnd.done.back().first, wnd.done.back().second);
  }
  // The same day folded one tick at a time by a second set of buckets.
  std::vector<CChartData> FoldedOneByOne(const CStockKey& day) {
    CStockKey growing;
    CSecsBuckets oneByOne;
    SecsChartSource grown{&growing, &excluded, kTickFreqTrade, nullptr};
    EXPECT_TRUE(oneByOne.InitChartDrawSecs(grown, kSecsTestStarts, kSecsTestEnds));
    for (int j = 0; j < day.GetTickCurrentIndex(kTickFreqTrade); ++j) {
      QuoteFields tick;
      for (int field : {kTickFieldTime, kFieldLast, kTickFieldVolume, kFieldTotalVolume}) {
        const int value = day.GetTickField(kTickFreqTrade, j, field);
        if (value != kMissingInt) tick[field].number = value;
      }
      growing.AddTick(kTickFreqTrade, tick);
      EXPECT_NE(CSecsBuckets::kFillNothing, oneByOne.FillSecsData(grown, j, j + 1));
    }
    return oneByOne.GetSecsData();
  }

  SecsTestWnd wnd;
  CStockKey key;
  std::set<int> excluded;
  SecsChartSource source;
  CSecsBuckets buckets;
};

TEST(SecsBucketsRules, MergeSecondsFollowSecondsPerPixel) {
  // Up to 5: 5; a step of the table is itself; between two steps the upper one from 80 % of the way on.
  const std::vector<std::pair<int, int>> rows = {{0, 5},   {5, 5},   {8, 5},   {9, 10},  {10, 10}, {13, 10},
                                                 {14, 15}, {18, 15}, {19, 20}, {27, 20}, {28, 30}, {30, 30},
                                                 {31, 60}, {40, 60}};
  for (const auto& [ratio, merge] : rows) EXPECT_EQ(merge, CSecsBuckets::ChooseMergeSecs(ratio)) << ratio;
}

TEST(SecsBucketsRules, BucketIndexCountsOnlyTradingTime) {
  const std::vector<std::pair<int, int>> rows = {
      {9 * 3600, 0},                      // the open
      {9 * 3600 + 4, 0},                  // within the first five seconds
      {11 * 3600 + 30 * 60, 1800},        // the first session's end
      {13 * 3600, 1800},                  // the second session starts where the first left off
      {13 * 3600 + 7, 1801},              // (9000 + 7) / 5
      {12 * 3600, 2280},                  // between the sessions: the whole trading time, past the last bucket
      {8 * 3600 + 59 * 60, 2280},         // before the open
  };
  for (const auto& [time, index] : rows)
    EXPECT_EQ(index, CSecsBuckets::GetBucketIndex(kSecsTestStarts, kSecsTestEnds, 5, time)) << time;
}

TEST(SecsBucketsRules, SessionsChangedComparesCountsAndTimes) {
  EXPECT_FALSE(CSecsBuckets::SessionsChanged(kSecsTestStarts, kSecsTestEnds, kSecsTestStarts, kSecsTestEnds));
  EXPECT_TRUE(CSecsBuckets::SessionsChanged(kSecsTestStarts, kSecsTestEnds, {9 * 3600}, {13 * 3600 + 40 * 60}));
  EXPECT_TRUE(CSecsBuckets::SessionsChanged(kSecsTestStarts, kSecsTestEnds, kSecsTestStarts,
                                            {11 * 3600 + 30 * 60, 13 * 3600 + 50 * 60}));
}

TEST_F(SecsBucketsTest, LayoutFollowsSessionsAndMonitor) {
  Init();
  EXPECT_EQ(5, buckets.GetMergeSecs());
  EXPECT_EQ(2280u, buckets.GetSecsData().size());
  CTickModeData mode;
  mode.SetChart(kTickChartSecsKind);
  EXPECT_TRUE(buckets.IsSecsChartActive(&mode));
  EXPECT_FALSE(buckets.IsSecsChartActive(nullptr));
  mode.SetChart(3);
  EXPECT_FALSE(buckets.IsSecsChartActive(&mode));

  // 40 seconds per pixel: 60 seconds per bucket, no buckets and no seconds chart.
  const std::vector<UINT> longStart = {1000};
  const std::vector<UINT> longEnd = {1000 + 40 * kSecsTestMonitorWidth};
  ASSERT_TRUE(buckets.InitChartDrawSecs(source, longStart, longEnd));
  EXPECT_EQ(CSecsBuckets::kMergeSecsOff, buckets.GetMergeSecs());
  EXPECT_TRUE(buckets.GetSecsData().empty());
  mode.SetChart(kTickChartSecsKind);
  EXPECT_FALSE(buckets.IsSecsChartActive(&mode));

  // No session length, or no monitor: everything stays as it was.
  EXPECT_FALSE(buckets.InitChartDrawSecs(source, {}, {}));
  EXPECT_FALSE(buckets.InitChartDrawSecs(source, {36000}, {36000}));
  CMonitor::SetSource([] { return std::vector<CRect>{}; });
  CMonitor::Init();
  EXPECT_FALSE(buckets.InitChartDrawSecs(source, kSecsTestStarts, kSecsTestEnds));
  EXPECT_EQ(CSecsBuckets::kMergeSecsOff, buckets.GetMergeSecs());
}

TEST_F(SecsBucketsTest, TicksLandInTheirBucketsAndOutsideTicksAreDropped) {
  Init();
  key.AddTick(kTickFreqTrade, SecsTestTick(9 * 3600, 100, 3, 3));
  key.AddTick(kTickFreqTrade, SecsTestTick(12 * 3600, 101, 4, 7));
  key.AddTick(kTickFreqTrade, SecsTestTick(13 * 3600 + 7, 102, 5, 12));
  EXPECT_EQ(CSecsBuckets::kFillVisible, buckets.FillSecsData(source, 0, 3));
  const std::vector<CChartData>& data = buckets.GetSecsData();
  EXPECT_EQ((CChartData{9 * 3600, 100, 100, 100, 100, 3, 3, 0, 1}), data[0]);
  EXPECT_EQ((CChartData{13 * 3600 + 7, 102, 102, 102, 102, 5, 12, 2, 3}), data[1801]);
  int filled = 0;
  for (const CChartData& b : data) filled += b.time != 0;
  EXPECT_EQ(2, filled);
  EXPECT_EQ(1802, buckets.GetSecsCount());
}

TEST_F(SecsBucketsTest, FoldingKeepsRangeVolumesAndTellsVisibleChanges) {
  Init();
  struct Row {
    int price;
    int volume;
    int total;
    int answer;
  };
  // All in the first bucket: a new bucket, a new high, the same close, a new low, a close that moves.
  const std::vector<Row> rows = {{100, 1, 1, CSecsBuckets::kFillVisible}, {105, 2, 3, CSecsBuckets::kFillVisible},
                                 {105, kMissingInt, 3, CSecsBuckets::kFillQuiet},
                                 {98, -4, 6, CSecsBuckets::kFillVisible}, {101, 4, 10, CSecsBuckets::kFillVisible}};
  for (size_t i = 0; i < rows.size(); ++i) {
    key.AddTick(kTickFreqTrade, SecsTestTick(kSecsTestOpen + 1, rows[i].price, rows[i].volume, rows[i].total));
    EXPECT_EQ(rows[i].answer, buckets.FillSecsData(source, static_cast<int>(i), static_cast<int>(i) + 1)) << i;
  }
  // Missing and negative volumes count 0.
  const CChartData expected{kSecsTestOpen + 1, 100, 105, 98, 101, 7, 10, 0, 5};
  EXPECT_EQ(expected, buckets.GetSecsData()[0]);
  // Re-reading the bucket's last tick is a visible change that leaves the volume as it was.
  EXPECT_EQ(CSecsBuckets::kFillVisible, buckets.FillSecsData(source, 4, 5));
  EXPECT_EQ(expected, buckets.GetSecsData()[0]);
}

TEST_F(SecsBucketsTest, InvalidAndExcludedTicksChangeNoBucket) {
  Init();
  key.AddTick(kTickFreqTrade, SecsTestTick(kSecsTestOpen, 0, 1, 1));           // price 0
  key.AddTick(kTickFreqTrade, SecsTestTick(kSecsTestOpen + 5, kMissingInt, 1, 2));  // no price
  key.AddTick(kTickFreqTrade, SecsTestTick(0, 100, 1, 3));                      // no valid time
  key.AddTick(kTickFreqTrade, SecsTestTick(kSecsTestOpen + 10, 100, 1, 4));     // excluded
  excluded.insert(3);
  EXPECT_EQ(CSecsBuckets::kFillQuiet, buckets.FillSecsData(source, 0, 4));
  for (const CChartData& b : buckets.GetSecsData()) ASSERT_EQ(CChartData{}, b);
  EXPECT_EQ(0, buckets.GetSecsCount());

  // Symbol type 6 with sub type 1 takes zero and negative prices.
  CStockKey spread(CStockAttr("S.TW", 1, 6, 1));
  spread.AddTick(kTickFreqTrade, SecsTestTick(kSecsTestOpen, 0, 1, 1));
  spread.AddTick(kTickFreqTrade, SecsTestTick(kSecsTestOpen + 1, -3, 1, 2));
  SecsChartSource spreadSource{&spread, nullptr, kTickFreqTrade, nullptr};
  EXPECT_EQ(CSecsBuckets::kFillVisible, buckets.FillSecsData(spreadSource, 0, 2));
  EXPECT_EQ((CChartData{kSecsTestOpen, 0, 0, -3, -3, 2, 2, 0, 2}), buckets.GetSecsData()[0]);
}

TEST_F(SecsBucketsTest, BadRequestsDoNothing) {
  Init();
  SecsTestAddDay(key, 0, 10);
  const std::vector<std::pair<int, int>> rows = {{-1, 5}, {3, -1}, {5, 5}, {6, 5}, {0, 11}, {10, 11}};
  for (const auto& [start, count] : rows)
    EXPECT_EQ(CSecsBuckets::kFillNothing, buckets.FillSecsData(source, start, count)) << start << "," << count;
  SecsChartSource none{nullptr, nullptr, kTickFreqTrade, nullptr};
  EXPECT_EQ(CSecsBuckets::kFillNothing, buckets.FillSecsData(none, 0, 5));
  CStockKey empty;
  SecsChartSource emptySource{&empty, nullptr, kTickFreqTrade, nullptr};
  EXPECT_EQ(CSecsBuckets::kFillNothing, buckets.FillSecsData(emptySource, 0, 1));
  for (const CChartData& b : buckets.GetSecsData()) ASSERT_EQ(CChartData{}, b);
}

TEST_F(SecsBucketsTest, ThreeThousandTicksFoldHereAndOneMoreStartsTheWorker) {
  Init();
  SecsTestAddDay(key, 0, CSecsBuckets::kMaxForegroundTicks);
  EXPECT_EQ(CSecsBuckets::kFillVisible, buckets.FillSecsData(source, 0, CSecsBuckets::kMaxForegroundTicks));
  EXPECT_FALSE(buckets.HasSecsJob());
  const std::vector<CChartData> reference = SecsTestReference(key, 5, buckets.GetSecsData().size());
  EXPECT_EQ(reference, buckets.GetSecsData());

  SecsTestAddDay(key, CSecsBuckets::kMaxForegroundTicks, 1);
  const int count = CSecsBuckets::kMaxForegroundTicks + 1;
  Init();
  EXPECT_NE(CSecsBuckets::kFillNothing, buckets.FillSecsData(source, 0, count));
  EXPECT_TRUE(buckets.HasSecsJob());
  EXPECT_EQ(1, buckets.GetPendingRuns());
  // Meanwhile only the newest tick is shown.
  int filled = 0;
  for (const CChartData& b : buckets.GetSecsData()) filled += b.time != 0;
  EXPECT_EQ(1, filled);

  EXPECT_TRUE(Collect());
  EXPECT_FALSE(buckets.HasSecsJob());
  EXPECT_EQ(SecsTestReference(key, 5, buckets.GetSecsData().size()), buckets.GetSecsData());
  EXPECT_EQ(CSecsBuckets::GetBucketIndex(kSecsTestStarts, kSecsTestEnds, 5,
                                         key.GetTickField(kTickFreqTrade, count - 1, kTickFieldTime)) + 1,
            buckets.GetSecsCount());
}

// A day with gaps, repeated seconds, excluded and invalid ticks: folded one tick at a time it gives exactly the
// buckets of one full fill, and of the worker while further ticks arrive and are folded as they come.
TEST_F(SecsBucketsTest, ChunkedFoldingEqualsFullFillAndWorker) {
  Init();
  const int morning = 2500;
  SecsTestAddDay(key, 0, morning);
  key.AddTick(kTickFreqTrade, SecsTestTick(kSecsTestOpen + 2000, 0, 7, 1));  // no price: skipped
  key.AddTick(kTickFreqTrade, SecsTestTick(12 * 3600, 5001, 2, 2));          // the break: dropped
  SecsTestAddDay(key, morning + 2, 400, 13 * 3600 - (morning + 2) * 2 / 3);
  excluded = {17, 400, 2600};
  const int count = key.GetTickCurrentIndex(kTickFreqTrade);
  ASSERT_LE(count, CSecsBuckets::kMaxForegroundTicks);
  EXPECT_NE(CSecsBuckets::kFillNothing, buckets.FillSecsData(source, 0, count));
  const std::vector<CChartData> full = buckets.GetSecsData();
  EXPECT_EQ(FoldedOneByOne(key), full);

  // The same day past the limit goes to the worker; ticks that arrive meanwhile are folded incrementally.
  SecsTestAddDay(key, count, 2000, 13 * 3600 + 420 - count * 2 / 3);
  Init();
  const int atStart = key.GetTickCurrentIndex(kTickFreqTrade);
  EXPECT_NE(CSecsBuckets::kFillNothing, buckets.FillSecsData(source, 0, atStart));
  ASSERT_TRUE(buckets.HasSecsJob());
  SecsTestAddDay(key, atStart, 50, 13 * 3600 + 420 - count * 2 / 3);
  const int now = key.GetTickCurrentIndex(kTickFreqTrade);
  const int last = buckets.GetSecsCount() - 1;
  EXPECT_NE(CSecsBuckets::kFillNothing,
            buckets.FillSecsData(source, buckets.GetSecsData()[static_cast<size_t>(last)].endTick, now));
  EXPECT_TRUE(Collect());
  EXPECT_EQ(FoldedOneByOne(key), buckets.GetSecsData());
}

// A full refill whose run cannot start (the key has no ticks yet) leaves nothing pending, so the next one runs.
TEST_F(SecsBucketsTest, RunThatCannotStartLeavesNothingPending) {
  Init();
  const int count = CSecsBuckets::kMaxForegroundTicks + 1;
  EXPECT_EQ(CSecsBuckets::kFillNothing, buckets.FillSecsData(source, 0, count));
  EXPECT_FALSE(buckets.HasSecsJob());
  EXPECT_EQ(0, buckets.GetPendingRuns());
  SecsTestAddDay(key, 0, count);
  buckets.FillSecsData(source, 0, count);
  ASSERT_TRUE(buckets.HasSecsJob());
  EXPECT_TRUE(Collect());
  EXPECT_EQ(SecsTestReference(key, 5, buckets.GetSecsData().size()), buckets.GetSecsData());
}

TEST_F(SecsBucketsTest, RequestsWhileBusyStartExactlyOneMoreRun) {
  Init();
  SecsTestAddDay(key, 0, 5000);
  for (int i = 0; i < 3; ++i) buckets.FillSecsData(source, 0, 5000);
  EXPECT_EQ(3, buckets.GetPendingRuns());
  EXPECT_TRUE(Collect());
  EXPECT_TRUE(buckets.HasSecsJob());  // the one more run
  EXPECT_TRUE(Collect());
  EXPECT_FALSE(buckets.HasSecsJob());
  EXPECT_EQ(SecsTestReference(key, 5, buckets.GetSecsData().size()), buckets.GetSecsData());
  SpinFor(50);
  EXPECT_EQ(2u, wnd.done.size());
}

// A worker that fails still reports: its job is collected, the shown buckets stay and the waiting request runs.
TEST_F(SecsBucketsTest, FailedRunIsCollectedAndThePendingRequestRuns) {
  Init();
  SecsTestAddDay(key, 0, 4000);
  CSecsBuckets::SetWorkerFailure(TRUE);
  buckets.FillSecsData(source, 0, 4000);
  buckets.FillSecsData(source, 0, 4000);
  const std::vector<CChartData> shown = buckets.GetSecsData();
  const size_t seen = wnd.done.size();
  ASSERT_TRUE(SpinUntil([&] { return wnd.done.size() > seen; }, 20000));
  CSecsBuckets::SetWorkerFailure(FALSE);
  EXPECT_EQ(1, wnd.done.back().second);
  EXPECT_FALSE(buckets.OnSecsBucketsDone(source, wnd.done.back().first, wnd.done.back().second));
  EXPECT_EQ(shown, buckets.GetSecsData());
  ASSERT_TRUE(buckets.HasSecsJob());
  EXPECT_TRUE(Collect());
  EXPECT_FALSE(buckets.HasSecsJob());
  EXPECT_EQ(SecsTestReference(key, 5, buckets.GetSecsData().size()), buckets.GetSecsData());

  // Without a pending request a failed run leaves no job behind, so the next full refill starts a run again.
  CSecsBuckets::SetWorkerFailure(TRUE);
  buckets.FillSecsData(source, 0, 4000);
  EXPECT_FALSE(Collect(1));
  CSecsBuckets::SetWorkerFailure(FALSE);
  EXPECT_FALSE(buckets.HasSecsJob());
  buckets.FillSecsData(source, 0, 4000);
  EXPECT_TRUE(buckets.HasSecsJob());
  EXPECT_TRUE(Collect());
}

// The reset names the symbol, the monitor width and the seconds per bucket; a failed run says why it ended.
TEST_F(SecsBucketsTest, ResetAndFailedRunWriteTheirLogLines) {
  TempFolder dir;
  ASSERT_TRUE(KVLogInit(dir.Path(), KVLOG_OPT_ALL, 511, FALSE, TRUE, 0));
  CKVLog log;
  ASSERT_TRUE(log.storage(dir.Path(), KVLOG_MAIN, "Kv", TRUE, FALSE));
  const std::string id = "2330.TW";
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, id, "2330", id), CStockAttr(id, 1, 1));
  CStockKey bound;
  ASSERT_TRUE(bound.Setup(id, 0, nullptr, "", 0, 0));
  SecsTestAddDay(bound, 0, 3500);
  source.key = &bound;
  Init();
  CSecsBuckets::SetWorkerFailure(TRUE);
  buckets.FillSecsData(source, 0, 3500);
  EXPECT_FALSE(Collect(1));

  std::vector<std::string> lines;
  std::string error;
  ASSERT_TRUE(KVLogReadFile(log.GetFilePath(), "", lines, error)) << error;
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  EXPECT_NE(text.find("[2330.TW]TickChart InitChartDrawSecs MaxRes:1920 MergeSecs:5"), std::string::npos) << text;
  EXPECT_NE(text.find("CTickChartWnd::DoThreadProc catch exception and break!"), std::string::npos) << text;
  KVLogFini();
}

// The symbol changes while the worker rebuilds a long day: the run is cancelled, its message (if one was on its
// way) is ignored, and only the new symbol's ticks are in the buckets.
TEST_F(SecsBucketsTest, SymbolChangeCancelsTheWorker) {
  Init();
  SecsTestAddDay(key, 0, 60000);
  buckets.FillSecsData(source, 0, 60000);
  ASSERT_TRUE(buckets.HasSecsJob());

  CStockKey next;
  SecsTestAddDay(next, 0, 1000, 13 * 3600);
  SecsChartSource nextSource{&next, &excluded, kTickFreqTrade, wnd.GetSafeHwnd()};
  ASSERT_TRUE(buckets.InitChartDrawSecs(nextSource, kSecsTestStarts, kSecsTestEnds));
  EXPECT_FALSE(buckets.HasSecsJob());
  EXPECT_EQ(0, buckets.GetPendingRuns());
  EXPECT_NE(CSecsBuckets::kFillNothing, buckets.FillSecsData(nextSource, 0, 1000));
  SpinFor(100);
  for (const auto& [run, failed] : wnd.done) EXPECT_FALSE(buckets.OnSecsBucketsDone(nextSource, run, failed));
  EXPECT_EQ(SecsTestReference(next, 5, buckets.GetSecsData().size()), buckets.GetSecsData());
}

}  // namespace
