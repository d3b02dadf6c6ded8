#pragma once
// The base of the program's refresh and download workers: one worker thread per Start, a stop flag the worker
// reads between its steps, and WM_REFRESH_DONE posted to the target window when the work finished (1) or was
// stopped (0). Workers never touch windows; they only post.

#include <condition_variable>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/core/WinTypes.h"
#include "util/MtxData.h"
#include "util/UtilConstants.h"

class CWnd;

class CRefresher {
 public:
  // stopWaitMs: how long Stop waits for the worker (15 s in the program).
  explicit CRefresher(DWORD stopWaitMs = kRefresherStopWaitMs);
  // Waits for a worker still running: it works on this object, which must outlive it. A subclass whose worker
  // may still run calls WaitForWorker in its own destructor, before its members go. Owners that must not wait
  // past the stop bound hold the object through Deleter instead of deleting it.
  virtual ~CRefresher();
  CRefresher(const CRefresher&) = delete;
  CRefresher& operator=(const CRefresher&) = delete;

  // Ends a refresher without waiting past its stop bound: a running worker is asked to stop and waited for
  // within the bound (not again when a Stop already waited it out); one that still runs is logged and left to
  // end, and the object deletes itself when its worker returns. The owner is gone by then, so no end message of
  // the run is posted after this.
  struct Deleter {
    void operator()(CRefresher* refresher) const;
  };
  template <class T>
  using Ptr = std::unique_ptr<T, Deleter>;

  // Waits at most timeoutMs for every worker its owner let go to return. The program calls it at exit before the
  // libraries such a worker uses end; FALSE when one still runs, and the process must then end without running
  // the static destructors the worker may still reach.
  static bool WaitForLetGoWorkers(DWORD timeoutMs);

  // Keeps the target's window (none without target) and starts the worker, which runs Run. FALSE when a worker
  // of this object is still running or the thread cannot start.
  virtual BOOL Start(CWnd* target);
  // Asks the worker to stop and waits for it at most the stop bound. A worker that ignores the request is not
  // killed (that could leave its locks and files half-done): it is logged and left to end on its own. Either way
  // WM_REFRESH_DONE(0) is posted to the target, and it is the run's only end message: one the worker posts
  // later is dropped, so the target never hears of a run twice.
  void Stop();
  // The work. The base posts WM_REFRESH_DONE(1) to the target; subclasses do their work and read IsStopping.
  virtual void Run();

  // Blocks until the worker (if any) has ended.
  void WaitForWorker();
  bool IsStopping() const { return stop_.Get() != 0; }
  // The lParam of the end messages (0 until set).
  void SetDoneParam(LPARAM lParam) { doneParam_ = lParam; }
  bool IsRunning() const;
  HWND GetTarget() const { return target_; }

 protected:
  // Posts WM_REFRESH_DONE(finished, the done parameter) once per run; a second end message of the same run is
  // dropped.
  void PostDone(WPARAM finished);
  // Sets the stop flag; a subclass whose worker blocks in a library call also aborts that call here.
  virtual void RequestStop() { stop_.Set(1); }
  // TRUE once the run's end was reported (or the owner let the object go): later messages of the run are moot.
  bool IsDoneReported() const;

 private:
  void JoinIfEnded();
  // Waits within the stop bound for the worker to end; FALSE (logged, naming who waited) when it still runs.
  bool WaitWithinBound(const char* who);

  DWORD stopWaitMs_;
  HWND target_ = nullptr;
  LPARAM doneParam_ = 0;
  CMtxData<int> stop_{0};
  std::thread thread_;
  mutable std::mutex stateMutex_;
  std::condition_variable ended_;
  bool running_ = false;
  bool donePosted_ = false;
  bool boundPassed_ = false;      // a Stop waited out the bound and the worker ran on
  bool deleteWhenEnded_ = false;  // let go by its owner: the worker deletes the object when it returns
};
