#include "ext/symbols/FieldNumbers.h"
#include "tick/SecsBuckets.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <exception>
#include <iterator>
#include <stdexcept>
#include <thread>

#include "config/ValueTests.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/StockKey.h"
#include "frame/Monitor.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/Wnd.h"
#include "tick/TickConstants.h"
#include "tick/TickModeData.h"

// The worker's private copy of everything it reads, and the buckets it fills. The worker writes only the last
// three members; the window reads them after it has joined the worker.
struct SecsBucketJob {
  std::thread thread;
  WPARAM run = 0;
  int mergeSecs = CSecsBuckets::kMinMergeSecs;
  int tickFreq = 1;
  int tickCount = 0;
  int symbolType = 0;
  int subType = 0;
  CStockKey key;
  std::set<int> excludedTicks;
  std::vector<UINT> sessionStart;
  std::vector<UINT> sessionEnd;
  const std::atomic<bool>* terminate = nullptr;
  HWND notifyWnd = nullptr;

  std::vector<CChartData> buckets;
  int secsBuilt = 0;
  int secsFirstBuilt = -1;
};

namespace {

// The steps of the seconds per bucket below kMergeSecsOff; a ratio between two steps takes the upper one from
// this share (in fifths) of the way on.
constexpr int kSecsMergeSteps[] = {5, 10, 15, 20, 30};
constexpr int kSecsUpperStepFifths = 4;
constexpr int kSecsFifths = 5;

// A failed run's switch (SetWorkerFailure).
std::atomic<bool> g_secsWorkerFailure{false};

// What one fold reads, the same on the user-interface thread (the live key) and in the worker (its copy).
struct SecsFoldContext {
  const CStockKey& key;
  int tickFreq;
  const std::set<int>* excludedTicks;
  int symbolType;
  int subType;
  const std::vector<UINT>& sessionStart;
  const std::vector<UINT>& sessionEnd;
  int mergeSecs;
};

struct SecsFoldResult {
  bool visible = false;
  bool cancelled = false;
};

// A tick's volume field (51 or 52); a missing or negative value counts 0.
int32_t SecsTickVolume(const SecsFoldContext& ctx, int tick, int field) {
  const int value = ctx.key.GetTickField(ctx.tickFreq, tick, field);
  return IsValidDoubleValue(static_cast<double>(value)) ? value : 0;
}

// Sums stay 32-bit as the bucket holds them, but stop at the largest value instead of wrapping.
int32_t SecsAddVolume(int32_t sum, int32_t add) {
  const int64_t total = static_cast<int64_t>(sum) + add;
  return total > INT32_MAX ? INT32_MAX : static_cast<int32_t>(total);
}

int32_t SecsSumVolumes(const SecsFoldContext& ctx, int first, int end) {
  int32_t sum = 0;
  for (int j = first; j < end; ++j) sum = SecsAddVolume(sum, SecsTickVolume(ctx, j, kTickFieldVolume));
  return sum;
}

// Folds tick j (time t, price p, cumulative volume total) into its bucket; true when the bucket changed
// visibly (a new bucket, a re-read tick, or a price outside the range or other than the close).
bool SecsFoldTick(const SecsFoldContext& ctx, CChartData& bucket, int j, int32_t t, int32_t p, int32_t total) {
  if (bucket.time == 0) {
    bucket.time = t;
    bucket.open = bucket.high = bucket.low = bucket.close = p;
    bucket.volume = SecsTickVolume(ctx, j, kTickFieldVolume);
    bucket.totalVolume = total;
    bucket.firstTick = j;
    bucket.endTick = j + 1;
    return true;
  }
  if (j >= bucket.firstTick && j < bucket.endTick) {
    bucket.high = std::max(bucket.high, p);
    bucket.low = std::min(bucket.low, p);
    if (j == bucket.firstTick)
      bucket.open = p;
    else if (j == bucket.endTick - 1)
      bucket.close = p;
    bucket.totalVolume = std::max(bucket.totalVolume, total);
    bucket.volume = SecsSumVolumes(ctx, bucket.firstTick, bucket.endTick);
    return true;
  }
  const bool visible = p < bucket.low || p > bucket.high || p != bucket.close;
  bucket.high = std::max(bucket.high, p);
  bucket.low = std::min(bucket.low, p);
  bucket.totalVolume = std::max(bucket.totalVolume, total);
  if (j < bucket.firstTick) {
    bucket.time = std::min(bucket.time, t);
    bucket.open = p;
    bucket.volume = SecsAddVolume(bucket.volume, SecsSumVolumes(ctx, j, bucket.firstTick));
    bucket.firstTick = j;
  } else {
    bucket.close = p;
    bucket.volume = SecsAddVolume(bucket.volume, SecsSumVolumes(ctx, bucket.endTick, j + 1));
    bucket.endTick = j + 1;
  }
  return visible;
}

// Folds ticks start to count - 1 into the buckets, raising highest to the last used bucket + 1 and setting
// *firstBuilt to the first folded tick's bucket. Stops before a tick once *cancel is set.
SecsFoldResult SecsFoldTicks(const SecsFoldContext& ctx, std::vector<CChartData>& buckets, int start, int count,
                             int& highest, int* firstBuilt, const std::atomic<bool>* cancel) {
  SecsFoldResult result;
  const int size = static_cast<int>(buckets.size());
  for (int j = start; j < count; ++j) {
    if (cancel != nullptr && cancel->load(std::memory_order_relaxed)) {
      result.cancelled = true;
      break;
    }
    if (ctx.excludedTicks != nullptr && ctx.excludedTicks->count(j) != 0) continue;
    const int32_t t = ctx.key.GetTickField(ctx.tickFreq, j, kTickFieldTime);
    const int32_t p = ctx.key.GetTickField(ctx.tickFreq, j, kFieldLast);
    if (!IsValidDaySeconds(t) || !IsValidFieldValue(p, ctx.symbolType, ctx.subType)) continue;
    const int index = CSecsBuckets::GetBucketIndex(ctx.sessionStart, ctx.sessionEnd, ctx.mergeSecs, t);
    if (index < 0 || index >= size) continue;
    if (firstBuilt != nullptr && *firstBuilt < 0) *firstBuilt = index;
    highest = std::max(highest, index + 1);
    const int32_t total = SecsTickVolume(ctx, j, kFieldTotalVolume);
    if (SecsFoldTick(ctx, buckets[static_cast<size_t>(index)], j, t, p, total)) result.visible = true;
  }
  return result;
}

int64_t SecsSessionLength(const std::vector<UINT>& sessionStart, const std::vector<UINT>& sessionEnd) {
  int64_t length = 0;
  const size_t count = std::min(sessionStart.size(), sessionEnd.size());
  for (size_t i = 0; i < count; ++i) length += static_cast<int64_t>(sessionEnd[i]) - sessionStart[i];
  return length;
}

}  // namespace

CSecsBuckets::CSecsBuckets() = default;

CSecsBuckets::~CSecsBuckets() { CancelSecsJob(); }

int CSecsBuckets::ChooseMergeSecs(int secondsPerPixel) {
  if (secondsPerPixel <= kMinMergeSecs) return kMinMergeSecs;
  const int top = kSecsMergeSteps[std::size(kSecsMergeSteps) - 1];
  if (secondsPerPixel > top) return kMergeSecsOff;
  for (size_t i = 1; i < std::size(kSecsMergeSteps); ++i) {
    const int lower = kSecsMergeSteps[i - 1];
    const int upper = kSecsMergeSteps[i];
    if (secondsPerPixel > upper) continue;
    const bool nearUpper = (secondsPerPixel - lower) * kSecsFifths >= (upper - lower) * kSecsUpperStepFifths;
    return nearUpper ? upper : lower;
  }
  return top;
}

int CSecsBuckets::GetBucketIndex(const std::vector<UINT>& sessionStart, const std::vector<UINT>& sessionEnd,
                                 int mergeSecs, int32_t time) {
  if (mergeSecs <= 0) return -1;
  int64_t seconds = 0;
  const size_t count = std::min(sessionStart.size(), sessionEnd.size());
  for (size_t i = 0; i < count; ++i) {
    const int64_t start = sessionStart[i];
    const int64_t end = sessionEnd[i];
    if (start <= time && time <= end) {
      seconds += time - start;
      break;
    }
    seconds += end - start;
  }
  return static_cast<int>(std::min<int64_t>(seconds / mergeSecs, INT_MAX));
}

int CSecsBuckets::GetMaxResolution() {
  const std::vector<CRect>& monitors = CMonitor::GetMonitors();
  if (monitors.empty()) return 0;
  const std::vector<CRect> screens = EnumDisplayMonitorRects();
  int width = screens.empty() ? 0 : screens.front().Width();
  for (const CRect& monitor : monitors)
    if (!monitor.IsRectEmpty()) width = std::max(width, monitor.Width());
  return width;
}

void CSecsBuckets::SetWorkerFailure(BOOL fail) { g_secsWorkerFailure.store(fail != FALSE); }

BOOL CSecsBuckets::InitChartDrawSecs(const SecsChartSource& source, const std::vector<UINT>& sessionStart,
                                     const std::vector<UINT>& sessionEnd) {
  const int maxRes = GetMaxResolution();
  if (maxRes <= 0) return FALSE;
  const int64_t length = SecsSessionLength(sessionStart, sessionEnd);
  if (length <= 0) return FALSE;
  const int64_t ratio = length / maxRes;
  m_nMergeSecs = ChooseMergeSecs(static_cast<int>(std::min<int64_t>(ratio, INT_MAX)));
  if (source.key != nullptr)
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "[%s]TickChart InitChartDrawSecs MaxRes:%d MergeSecs:%d",
              source.key->GetSymbolID().c_str(), maxRes, m_nMergeSecs);

  m_nPendingRuns = 0;
  m_nSecsCount = 0;
  // The worker must have ended before the buckets it was started on are replaced.
  if (m_pSecsJob)
    CancelSecsJob();
  else
    m_bTerminate.store(false);
  m_arSessionStart = sessionStart;
  m_arSessionEnd = sessionEnd;
  m_arSecsData.clear();
  if (m_nMergeSecs < kMergeSecsOff) m_arSecsData.resize(static_cast<size_t>(length / m_nMergeSecs));
  return TRUE;
}

BOOL CSecsBuckets::IsSecsChartActive(const CTickModeData* modeData) const {
  return modeData != nullptr && modeData->GetChart() == kTickChartSecsKind && m_nMergeSecs < kMergeSecsOff;
}

BOOL CSecsBuckets::SessionsChanged(const std::vector<UINT>& savedStart, const std::vector<UINT>& savedEnd,
                                   const std::vector<UINT>& sessionStart, const std::vector<UINT>& sessionEnd) {
  return savedStart != sessionStart || savedEnd != sessionEnd;
}

int CSecsBuckets::FillSecsData(const SecsChartSource& source, int start, int count) {
  if (start == 0 && count > kMaxForegroundTicks) {
    if (m_nPendingRuns <= 0) {
      m_nPendingRuns = 1;
      StartSecsJob(source);
      // A run that could not start leaves nothing pending, or every later full refill would only be counted.
      if (!m_pSecsJob) m_nPendingRuns = 0;
    } else {
      ++m_nPendingRuns;
    }
    // Only the newest tick is folded now; the worker rebuilds the rest.
    start = count - 1;
  }
  return FoldShownTicks(source, start, count);
}

int CSecsBuckets::FoldShownTicks(const SecsChartSource& source, int start, int count) {
  if (start < 0 || count < 0 || start >= count || source.key == nullptr) return kFillNothing;
  const int tickCount = source.key->GetTickCurrentIndex(source.tickFreq);
  if (tickCount == 0 || start >= tickCount || count > tickCount) return kFillNothing;
  const CStockAttr& attr = source.key->GetAttr();
  const SecsFoldContext ctx{*source.key,      source.tickFreq, source.excludedTicks, attr.GetSymbolType(),
                            attr.GetSubType(), m_arSessionStart, m_arSessionEnd,      m_nMergeSecs};
  const SecsFoldResult result = SecsFoldTicks(ctx, m_arSecsData, start, count, m_nSecsCount, nullptr, nullptr);
  return result.visible ? kFillVisible : kFillQuiet;
}

void CSecsBuckets::StartSecsJob(const SecsChartSource& source) {
  if (source.key == nullptr || source.key->GetTickCurrentIndex(source.tickFreq) <= 0) return;
  if (m_pSecsJob) {
    ++m_nPendingRuns;
    return;
  }
  m_bTerminate.store(false);
  try {
    auto job = std::make_unique<SecsBucketJob>();
    job->run = ++m_nLastRun;
    job->mergeSecs = m_nMergeSecs;
    job->tickFreq = source.tickFreq;
    job->tickCount = source.key->GetTickCurrentIndex(source.tickFreq);
    job->symbolType = source.key->GetAttr().GetSymbolType();
    job->subType = source.key->GetAttr().GetSubType();
    job->key = *source.key;
    if (source.excludedTicks != nullptr) job->excludedTicks = *source.excludedTicks;
    job->sessionStart = m_arSessionStart;
    job->sessionEnd = m_arSessionEnd;
    job->terminate = &m_bTerminate;
    job->notifyWnd = source.notifyWnd;
    job->buckets.assign(m_arSecsData.size(), CChartData{});
    // The thread starts only now that its job is complete.
    job->thread = std::thread(&CSecsBuckets::SecsThreadEntry, job.get());
    m_pSecsJob = std::move(job);
  } catch (const std::exception& error) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTickChartWnd::StartSecsJob %s", error.what());
  }
}

void CSecsBuckets::SecsThreadEntry(SecsBucketJob* job) {
  if (job != nullptr) DoThreadProc(job);
}

void CSecsBuckets::DoThreadProc(SecsBucketJob* job) {
  bool failed = false;
  try {
    if (g_secsWorkerFailure.load()) throw std::runtime_error("worker failure");
    const SecsFoldContext ctx{job->key,        job->tickFreq,    &job->excludedTicks, job->symbolType,
                              job->subType,    job->sessionStart, job->sessionEnd,     job->mergeSecs};
    const SecsFoldResult result =
        SecsFoldTicks(ctx, job->buckets, 0, job->tickCount, job->secsBuilt, &job->secsFirstBuilt, job->terminate);
    if (result.cancelled) {
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTickChartWnd::DoThreadProc UI terminal!\n");
      return;
    }
  } catch (...) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CTickChartWnd::DoThreadProc catch exception and break!\n");
    failed = true;
  }
  // A failed run reports too, so that its job is collected and a waiting request runs.
  if (job->notifyWnd != nullptr)
    PostMessage(job->notifyWnd, WM_TICKCHART_BUCKETS_DONE, job->run, failed ? 1 : 0);
}

BOOL CSecsBuckets::OnSecsBucketsDone(const SecsChartSource& source, WPARAM wParam, LPARAM lParam) {
  // A message of a run cancelled or collected meanwhile finds another job, or none.
  if (!m_pSecsJob || m_pSecsJob->run != wParam) return FALSE;
  if (m_pSecsJob->thread.joinable()) m_pSecsJob->thread.join();
  SecsBucketJob& job = *m_pSecsJob;
  const int built = job.secsBuilt;
  const int first = job.secsFirstBuilt;
  const int shownSize = static_cast<int>(m_arSecsData.size());
  const int builtSize = static_cast<int>(job.buckets.size());
  const bool usable = lParam == 0 && built > 0 && first >= 0 && built - 1 < std::min(shownSize, builtSize) &&
                      first < std::min(shownSize, builtSize);
  if (!usable) {
    // A failed or empty run: the shown buckets stay, the job goes and a waiting request runs.
    FinishJob(source);
    return FALSE;
  }
  const CChartData& a = job.buckets[static_cast<size_t>(built - 1)];
  const CChartData& b = m_arSecsData[static_cast<size_t>(built - 1)];
  int32_t rangeStart = a.firstTick;
  if (b.time != 0) {
    rangeStart = static_cast<int32_t>(std::min(static_cast<uint32_t>(a.firstTick), static_cast<uint32_t>(b.firstTick)));
    const int32_t rangeEnd =
        static_cast<int32_t>(std::max(static_cast<uint32_t>(a.endTick), static_cast<uint32_t>(b.endTick)));
    if (rangeEnd == -1) rangeStart = -1;
  }
  if (rangeStart == -1) {
    FinishJob(source);
    return FALSE;
  }
  m_arSecsData = std::move(job.buckets);
  m_nSecsCount = std::max(m_nSecsCount, built - 1);
  // The last built bucket is folded again with every tick that arrived while the worker ran.
  m_arSecsData[static_cast<size_t>(built - 1)] = CChartData{};
  int count = source.key != nullptr ? source.key->GetTickCurrentIndex(source.tickFreq) : 0;
  if (count == 0 && m_nSecsCount > 0 && m_nSecsCount <= static_cast<int>(m_arSecsData.size()))
    count = m_arSecsData[static_cast<size_t>(m_nSecsCount - 1)].endTick;
  FoldShownTicks(source, rangeStart, count);
  FinishJob(source);
  return TRUE;
}

void CSecsBuckets::FinishJob(const SecsChartSource& source) {
  FreeJob();
  --m_nPendingRuns;
  if (m_nPendingRuns > 0) {
    StartSecsJob(source);
    m_nPendingRuns = 0;
  }
}

void CSecsBuckets::FreeJob() {
  if (!m_pSecsJob) return;
  if (m_pSecsJob->thread.joinable()) m_pSecsJob->thread.join();
  m_pSecsJob.reset();
}

void CSecsBuckets::CancelSecsJob() {
  if (!m_pSecsJob) return;
  m_bTerminate.store(true);
  FreeJob();
}
