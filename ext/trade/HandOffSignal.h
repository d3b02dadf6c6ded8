#pragma once
// The wake-up that passes a request from the caller's thread to a trade channel worker: a worker that just
// finished looks for its next request for a few microseconds before it sleeps, so a trader's next order, which
// mostly follows within that time, reaches a worker that is still awake (no system call, no scheduler wake-up
// on either side); only a worker that fell asleep costs its waker one futex wake. It never spins longer than
// the bound it is given, so an idle worker sleeps in the kernel.
//
// One waiter at a time, any number of raisers; auto-reset: the wait that sees the signal takes it. The signal
// must outlive a raise under way (the waker may still touch the word after the waiter has woken).

#include <atomic>
#include <chrono>
#include <cstdint>

class CHandOffSignal {
 public:
  CHandOffSignal() = default;
  CHandOffSignal(const CHandOffSignal&) = delete;
  CHandOffSignal& operator=(const CHandOffSignal&) = delete;

  // Raises the signal; a sleeping waiter is woken. A raise while raised is one raise.
  void Raise();
  // Waits until the signal is raised or timeout passed, looking without sleeping for at most spin first. TRUE
  // (the signal taken, lowered again) when it was raised.
  bool Wait(std::chrono::microseconds spin, std::chrono::milliseconds timeout);

 private:
  // kLow: not raised; kRaised: raised, not taken yet; kSleeping: not raised and the waiter sleeps on the word.
  static constexpr std::uint32_t kLow = 0;
  static constexpr std::uint32_t kRaised = 1;
  static constexpr std::uint32_t kSleeping = 2;
  bool Take();

  std::atomic<std::uint32_t> state_{kLow};
};
