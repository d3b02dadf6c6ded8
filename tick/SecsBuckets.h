#pragma once
// The seconds chart of the intraday chart: every tick of the day folded into a bucket of a few seconds of trading
// time. Short days are folded on the user-interface thread; a long day is rebuilt by one worker thread per chart
// from its own copy of the key while the user-interface thread keeps folding the newest ticks, and the worker's
// buckets are taken over when its message arrives. The chart window owns one CSecsBuckets and forwards to it.

#include <atomic>
#include <cstdint>
#include <memory>
#include <set>
#include <vector>

#include "platform/core/WinTypes.h"

class CStockKey;
class CTickModeData;
struct SecsBucketJob;

// One bucket. time 0 marks an empty bucket; prices are the quote library's integer field values.
struct CChartData {
  int32_t time = 0;         // earliest tick of the bucket, seconds of the day
  int32_t open = 0;         // price of the bucket's first tick
  int32_t high = 0;
  int32_t low = 0;
  int32_t close = 0;        // price of the bucket's last tick
  int32_t volume = 0;       // sum of the tick volumes
  int32_t totalVolume = 0;  // largest cumulative day volume seen in the bucket
  int32_t firstTick = 0;    // index of the bucket's first tick in the key's tick list
  int32_t endTick = 0;      // one past the bucket's last tick
  bool operator==(const CChartData&) const = default;
};

// What the window hands over on every call: its symbol key (null: none), the ticks every chart leaves out (null:
// none), the tick frequency the buckets are folded from and the window the worker reports to (a worker whose
// window is gone posts nothing; its job is freed at the next reset or at destruction).
struct SecsChartSource {
  const CStockKey* key = nullptr;
  const std::set<int>* excludedTicks = nullptr;
  int tickFreq = 1;
  HWND notifyWnd = nullptr;
};

class CSecsBuckets {
 public:
  // Seconds per bucket: the smallest, and the one that turns the seconds chart off.
  static constexpr int kMinMergeSecs = 5;
  static constexpr int kMergeSecsOff = 60;
  // A full refill of more ticks than this goes to the worker.
  static constexpr int kMaxForegroundTicks = 3000;
  // FillSecsData's answers.
  static constexpr int kFillNothing = 0;
  static constexpr int kFillVisible = 1;
  static constexpr int kFillQuiet = 2;

  CSecsBuckets();
  // Cancels a running worker and waits for its end.
  ~CSecsBuckets();
  CSecsBuckets(const CSecsBuckets&) = delete;
  CSecsBuckets& operator=(const CSecsBuckets&) = delete;

  // Chooses the seconds per bucket for the sessions (seconds of the day, the last end already extended by the
  // tail) and the widest monitor, empties and sizes the buckets and cancels a running worker. Leaves everything
  // as it was (FALSE) when the monitor list is empty or the sessions have no length.
  BOOL InitChartDrawSecs(const SecsChartSource& source, const std::vector<UINT>& sessionStart,
                         const std::vector<UINT>& sessionEnd);
  // TRUE when the window has mode data whose "Chart" is the seconds chart and the buckets are narrower than
  // kMergeSecsOff.
  BOOL IsSecsChartActive(const CTickModeData* modeData) const;
  // Folds ticks start to count - 1 into the shown buckets: kFillVisible when a bucket changed visibly,
  // kFillQuiet when ticks were folded without a visible change, kFillNothing when nothing could be done. A
  // full refill (start 0) of more than kMaxForegroundTicks folds only the newest tick and leaves the rest to
  // the worker.
  int FillSecsData(const SecsChartSource& source, int start, int count);
  // TRUE when the counts or any start or end of the two session lists differ.
  static BOOL SessionsChanged(const std::vector<UINT>& savedStart, const std::vector<UINT>& savedEnd,
                              const std::vector<UINT>& sessionStart, const std::vector<UINT>& sessionEnd);
  // Builds a job from the key's ticks and starts the worker; while a job exists only counts the request.
  void StartSecsJob(const SecsChartSource& source);
  // The window's handler of WM_TICKCHART_BUCKETS_DONE (wParam the run number, lParam 1 for a failed run):
  // collects the job, takes its buckets over (a failed run keeps the shown ones), folds what arrived meanwhile
  // and starts the pending request. TRUE when the shown buckets changed: the window then resets its drawing
  // cache and invalidates all with erase. A message of a run that is no longer the job's is ignored.
  BOOL OnSecsBucketsDone(const SecsChartSource& source, WPARAM wParam, LPARAM lParam);
  // Cancels a running worker, waits for its end and frees the job (the window's OnDestroy).
  void CancelSecsJob();

  int GetSecsCount() const { return m_nSecsCount; }
  int GetMergeSecs() const { return m_nMergeSecs; }
  const std::vector<CChartData>& GetSecsData() const { return m_arSecsData; }
  // TRUE while a job exists (running, or finished and not yet collected).
  BOOL HasSecsJob() const { return m_pSecsJob ? TRUE : FALSE; }
  int GetPendingRuns() const { return m_nPendingRuns; }

  // The seconds per bucket for a number of seconds of trading time per pixel.
  static int ChooseMergeSecs(int secondsPerPixel);
  // The bucket of a tick time (seconds of the day) over the sessions; a time outside every session gives the
  // whole trading time's index, at or past the last bucket.
  static int GetBucketIndex(const std::vector<UINT>& sessionStart, const std::vector<UINT>& sessionEnd,
                            int mergeSecs, int32_t time);
  // The widest of the primary screen and the monitor list; 0 when the monitor list is empty.
  static int GetMaxResolution();
  // While set, every worker fails before its first tick, as a run ended by an exception does.
  static void SetWorkerFailure(BOOL fail);

 private:
  static void SecsThreadEntry(SecsBucketJob* job);
  static void DoThreadProc(SecsBucketJob* job);
  // Folds ticks start to count - 1 of the source's key into the shown buckets, without handing any to the
  // worker.
  int FoldShownTicks(const SecsChartSource& source, int start, int count);
  // Frees the collected job and starts the request that waited for it.
  void FinishJob(const SecsChartSource& source);
  void FreeJob();

  std::vector<UINT> m_arSessionStart;
  std::vector<UINT> m_arSessionEnd;
  std::vector<CChartData> m_arSecsData;
  int m_nMergeSecs = kMinMergeSecs;
  int m_nSecsCount = 0;
  int m_nPendingRuns = 0;
  WPARAM m_nLastRun = 0;
  std::atomic<bool> m_bTerminate{false};
  std::unique_ptr<SecsBucketJob> m_pSecsJob;
};
