#include "util/Refresher.h"

#include <chrono>

#include "ext/base/KVLog.h"
#include "platform/ui/Wnd.h"

CRefresher::CRefresher(DWORD stopWaitMs) : stopWaitMs_(stopWaitMs) {}

CRefresher::~CRefresher() { WaitForWorker(); }

void CRefresher::WaitForWorker() {
  if (thread_.joinable() && thread_.get_id() != std::this_thread::get_id()) thread_.join();
}

bool CRefresher::IsRunning() const {
  std::lock_guard<std::mutex> lock(stateMutex_);
  return running_;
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
  }
  try {
    thread_ = std::thread([this] {
      Run();
      std::lock_guard<std::mutex> lock(stateMutex_);
      running_ = false;
      ended_.notify_all();
    });
  } catch (...) {
    std::lock_guard<std::mutex> lock(stateMutex_);
    running_ = false;
    return FALSE;
  }
  return TRUE;
}

void CRefresher::Stop() {
  stop_.Set(1);
  bool ended = true;
  {
    std::unique_lock<std::mutex> lock(stateMutex_);
    ended = ended_.wait_for(lock, std::chrono::milliseconds(stopWaitMs_), [this] { return !running_; });
  }
  if (ended) {
    JoinIfEnded();
  } else {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CRefresher::Stop: the worker did not end within %u ms; it ends on its own",
              static_cast<unsigned>(stopWaitMs_));
  }
  PostDone(kRefreshStopped);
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
