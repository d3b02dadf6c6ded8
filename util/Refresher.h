#pragma once
// The base of the program's refresh and download workers: one worker thread per Start, a stop flag the worker
// reads between its steps, and WM_REFRESH_DONE posted to the target window when the work finished (1) or was
// stopped (0). Workers never touch windows; they only post.

#include <condition_variable>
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
  // may still run calls WaitForWorker in its own destructor, before its members go.
  virtual ~CRefresher();
  CRefresher(const CRefresher&) = delete;
  CRefresher& operator=(const CRefresher&) = delete;

  // Keeps the target's window (none without target) and starts the worker, which runs Run. FALSE when a worker
  // of this object is still running or the thread cannot start.
  virtual BOOL Start(CWnd* target);
  // Sets the stop flag and waits for the worker at most the stop bound. A worker that ignores the flag is not
  // killed (that could leave its locks and files half-done): it is logged and left to end on its own. Either way
  // WM_REFRESH_DONE(0) is posted to the target, and it is the run's only end message: one the worker posts
  // later is dropped, so the target never hears of a run twice.
  virtual void Stop();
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
  // Sets the stop flag alone (a subclass's Stop may abort its work before the base waits).
  void SetStopFlag() { stop_.Set(1); }

 private:
  void JoinIfEnded();

  DWORD stopWaitMs_;
  HWND target_ = nullptr;
  LPARAM doneParam_ = 0;
  CMtxData<int> stop_{0};
  std::thread thread_;
  mutable std::mutex stateMutex_;
  std::condition_variable ended_;
  bool running_ = false;
  bool donePosted_ = false;
};
