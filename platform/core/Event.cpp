#include "platform/core/Event.h"

#include <sched.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace {

// A spinning wait holds a processor. With fewer than this many to run on, the threads that lead up to the signal
// (the one that sets it and those it waits for) would wait for the spinner's processor: the wait sleeps at once.
constexpr int kProcessorsToSpin = 3;

// The processors the calling thread may run on, asked once per thread (0 when they cannot be asked: no limit
// known).
int ThreadProcessors() {
  thread_local const int count = [] {
    cpu_set_t set;
    CPU_ZERO(&set);
    return sched_getaffinity(0, sizeof set, &set) == 0 ? CPU_COUNT(&set) : 0;
  }();
  return count;
}

}  // namespace

CEvent::CEvent(BOOL initiallySignalled, BOOL manualReset)
    : signalled_(initiallySignalled != FALSE), manualReset_(manualReset != FALSE) {}

CEvent::~CEvent() {
  // A waiter commonly destroys the event as soon as its wait returns, while the setting thread may still be
  // notifying: that ends within a few instructions.
  while (setting_.load() != 0) std::this_thread::yield();
}

BOOL CEvent::SetEvent() {
  // Notified after the lock is let go, so a woken waiter does not find it still held and sleep once more (a
  // second wake-up of a thread that a trade answer or a service hand-over waits for). Counted in before the
  // lock: a waiter that sees the signal has also seen the count, and its destructor waits until the
  // notification is done, so it never touches a destroyed event.
  setting_.fetch_add(1);
  {
    std::lock_guard<std::mutex> lock(mutex_);
    signalled_ = true;
  }
  if (manualReset_)
    cv_.notify_all();
  else
    cv_.notify_one();
  setting_.fetch_sub(1);
  return TRUE;
}

BOOL CEvent::ResetEvent() {
  std::lock_guard<std::mutex> lock(mutex_);
  signalled_ = false;
  return TRUE;
}

DWORD CEvent::Wait(DWORD timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  auto ready = [this] { return signalled_.load(std::memory_order_relaxed); };
  if (timeoutMs == INFINITE) {
    cv_.wait(lock, ready);
  } else if (!cv_.wait_for(lock, std::chrono::milliseconds(timeoutMs), ready)) {
    return WAIT_TIMEOUT;
  }
  if (!manualReset_) signalled_ = false;
  return WAIT_OBJECT_0;
}

DWORD CEvent::Wait(DWORD timeoutMs, std::chrono::microseconds spin) {
  const int processors = ThreadProcessors();
  if (processors > 0 && processors < kProcessorsToSpin) return Wait(timeoutMs);
  const auto start = std::chrono::steady_clock::now();
  const auto spinLimit =
      timeoutMs == INFINITE ? spin : std::min<std::chrono::microseconds>(spin, std::chrono::milliseconds(timeoutMs));
  const auto spinEnd = start + spinLimit;
  while (!signalled_.load(std::memory_order_acquire) && std::chrono::steady_clock::now() < spinEnd) {
    std::this_thread::yield();
  }
  if (timeoutMs == INFINITE) return Wait(INFINITE);
  // The rest of the time-out sleeps; a signal seen by the spin is taken at once (an auto-reset one by this wait
  // alone, under the mutex as ever).
  const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  const DWORD left =
      spent.count() >= static_cast<long long>(timeoutMs) ? 0 : timeoutMs - static_cast<DWORD>(spent.count());
  return Wait(left);
}
