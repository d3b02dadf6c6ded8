#include "util/Refresher.h"

#include <chrono>

#include "ext/base/KVLog.h"
#include "platform/ui/Wnd.h"

namespace {
// The workers let go by their owners that have not returned yet.
std::mutex g_letGoMutex;
std::condition_variable g_letGoEnded;
int g_letGoRunning = 0;

void CountLetGo(int delta) {
  std::lock_guard<std::mutex> lock(g_letGoMutex);
  g_letGoRunning += delta;
  if (g_letGoRunning == 0) g_letGoEnded.notify_all();
}
}  // namespace

bool CRefresher::WaitForLetGoWorkers(DWORD timeoutMs) {
  std::unique_lock<std::mutex> lock(g_letGoMutex);
  const bool ended = g_letGoEnded.wait_for(lock, std::chrono::milliseconds(timeoutMs), [] { return g_letGoRunning == 0; });
  if (!ended) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CRefresher::WaitForLetGoWorkers: %d worker(s) still running after %u ms",
              g_letGoRunning, static_cast<unsigned>(timeoutMs));
  }
  return ended;
}

CRefresher::CRefresher(DWORD stopWaitMs) : stopWaitMs_(stopWaitMs) {}

CRefresher::~CRefresher() { WaitForWorker(); }

void CRefresher::WaitForWorker() {
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

bool CRefresher::IsRunning() const {
  std::lock_guard<std::mutex> lock(stateMutex_);
  return running_;
}

bool CRefresher::IsDoneReported() const {
  std::lock_guard<std::mutex> lock(stateMutex_);
  return donePosted_;
}

void CRefresher::JoinIfEnded() {
  if (thread_.joinable() && !IsRunning()) thread_.join();
}

BOOL CRefresher::Start(CWnd* target) {
  JoinIfEnded();
  if (thread_.joinable()) return FALSE;
  target_ = target != nullptr ? target->GetSafeHwnd() : nullptr;
  stop_.Set(0);
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    running_ = true;
    donePosted_ = false;
    boundPassed_ = false;
  }
  try {
    thread_ = std::thread([this] {
      Run();
      bool selfDelete = false;
      {
        std::lock_guard<std::mutex> lock(stateMutex_);
        running_ = false;
        selfDelete = deleteWhenEnded_;
        ended_.notify_all();
      }
      // The owner let the object go while this thread ran: nothing else holds it now.
      if (selfDelete) {
        delete this;
        CountLetGo(-1);
      }
    });
  } catch (...) {
    std::lock_guard<std::mutex> lock(stateMutex_);
    running_ = false;
    return FALSE;
  }
  return TRUE;
}

bool CRefresher::WaitWithinBound(const char* who) {
  bool ended = true;
  {
    std::unique_lock<std::mutex> lock(stateMutex_);
    ended = ended_.wait_for(lock, std::chrono::milliseconds(stopWaitMs_), [this] { return !running_; });
    if (!ended) boundPassed_ = true;
  }
  if (ended) {
    JoinIfEnded();
  } else {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s: the worker did not end within %u ms; it ends on its own", who,
              static_cast<unsigned>(stopWaitMs_));
  }
  return ended;
}

void CRefresher::Stop() {
  RequestStop();
  WaitWithinBound("CRefresher::Stop");
  PostDone(kRefreshStopped);
}

void CRefresher::Deleter::operator()(CRefresher* refresher) const {
  if (refresher == nullptr) return;
  bool reported = false;
  bool boundPassed = false;
  {
    std::lock_guard<std::mutex> lock(refresher->stateMutex_);
    reported = refresher->donePosted_;
    refresher->donePosted_ = true;  // the owner goes: no end message of this run follows
    boundPassed = refresher->boundPassed_;
  }
  if (refresher->IsRunning()) {
    // A run that reported its end is finishing or was stopped already: it is not asked again.
    if (!reported) refresher->RequestStop();
    if (!boundPassed) refresher->WaitWithinBound("CRefresher::Deleter");
  }
  bool letGo = false;
  {
    std::lock_guard<std::mutex> lock(refresher->stateMutex_);
    if (refresher->running_) {
      // Counted before the worker can see the flag, so its own count down never comes first.
      CountLetGo(1);
      refresher->deleteWhenEnded_ = true;
      refresher->thread_.detach();
      letGo = true;
    }
  }
  if (letGo) {
    // The object may be gone already: the worker deletes it when it returns.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CRefresher::Deleter: a worker still running is let go; it frees its refresher when it ends");
    return;
  }
  delete refresher;  // the worker ended: its destructor joins it at once
}

void CRefresher::Run() { PostDone(kRefreshFinished); }

void CRefresher::PostDone(WPARAM finished) {
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    if (donePosted_) return;
    donePosted_ = true;
  }
  if (target_ != nullptr) ::PostMessage(target_, WM_REFRESH_DONE, finished, doneParam_);
}
