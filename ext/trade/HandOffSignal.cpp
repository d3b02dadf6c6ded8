#include "ext/trade/HandOffSignal.h"

#include <linux/futex.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "ext/base/KVLog.h"

namespace {

constexpr const char* kSignalLog = "TS";

// Tells the core a spin is under way: on x86 it stops speculating ahead and lends the pipeline to the sibling
// hardware thread (and a hypervisor sees a spin, not work).
inline void CpuRelax() {
#if defined(__x86_64__) || defined(__i386__)
  __builtin_ia32_pause();
#elif defined(__aarch64__)
  asm volatile("yield" ::: "memory");
#endif
}

// The word is the process's own (private futex): only its threads wait on it.
long FutexWait(std::atomic<std::uint32_t>* word, std::uint32_t expected, const timespec* timeout) {
  return ::syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(word), FUTEX_WAIT_PRIVATE, expected, timeout,
                   nullptr, 0);
}

void FutexWakeOne(std::atomic<std::uint32_t>* word) {
  if (::syscall(SYS_futex, reinterpret_cast<std::uint32_t*>(word), FUTEX_WAKE_PRIVATE, 1, nullptr, nullptr, 0) < 0) {
    KVLogLine(kSignalLog, KVLOG_FAILURE, "hand-off signal: the sleeping waiter cannot be woken (errno %d)", errno);
  }
}

timespec Remaining(std::chrono::steady_clock::time_point deadline) {
  const auto left = deadline - std::chrono::steady_clock::now();
  const auto ns = left.count() > 0 ? std::chrono::duration_cast<std::chrono::nanoseconds>(left).count() : 0;
  timespec out{};
  out.tv_sec = static_cast<time_t>(ns / 1000000000);
  out.tv_nsec = static_cast<long>(ns % 1000000000);
  return out;
}

}  // namespace

void CHandOffSignal::Raise() {
  // A waiter that has not gone to sleep sees the raise on its next look; only a sleeping one needs the kernel.
  if (state_.exchange(kRaised, std::memory_order_acq_rel) == kSleeping) FutexWakeOne(&state_);
}

bool CHandOffSignal::Take() {
  std::uint32_t raised = kRaised;
  return state_.compare_exchange_strong(raised, kLow, std::memory_order_acq_rel);
}

bool CHandOffSignal::Wait(std::chrono::microseconds spin, std::chrono::milliseconds timeout) {
  const auto start = std::chrono::steady_clock::now();
  const auto spinEnd = start + spin;
  const auto deadline = start + timeout;
  // The look reads the word only (no write), so the raiser's cache line is not fought over while it spins.
  while (true) {
    if (state_.load(std::memory_order_acquire) == kRaised && Take()) return true;
    if (std::chrono::steady_clock::now() >= spinEnd) break;
    for (int i = 0; i < 16; ++i) CpuRelax();
  }
  while (true) {
    std::uint32_t low = kLow;
    // From low to sleeping; a raise that came first is taken instead.
    if (!state_.compare_exchange_strong(low, kSleeping, std::memory_order_acq_rel) && low == kRaised) {
      if (Take()) return true;
      continue;
    }
    const timespec left = Remaining(deadline);
    if (left.tv_sec == 0 && left.tv_nsec == 0) break;
    // Returns at once when the word is no longer kSleeping (a raise came in between).
    if (FutexWait(&state_, kSleeping, &left) < 0 && errno != EAGAIN && errno != EINTR && errno != ETIMEDOUT) {
      KVLogLine(kSignalLog, KVLOG_FAILURE, "hand-off signal: the wait failed (errno %d)", errno);
      break;
    }
    if (Take()) return true;
  }
  // Timed out: back from sleeping to low, unless a raise came at the last moment.
  std::uint32_t sleeping = kSleeping;
  if (state_.compare_exchange_strong(sleeping, kLow, std::memory_order_acq_rel)) return false;
  return Take();
}
