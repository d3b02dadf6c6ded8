#pragma once
// Lets another thread cut short what a running transfer waits on (the network poll and the pacing pause), so a
// stop or a closed session takes effect at once instead of after the next packet or pause.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>

#include "platform/core/WinTypes.h"

class CTransferWake {
 public:
  // The transfer registers its multi handle while it runs (an opaque libcurl pointer).
  void Attach(void* multi);
  void Detach();
  // Wakes the poll and the pause of the running transfer, if any. Any thread.
  void Wake();
  // Pauses up to ms or until woken while stop() is false; returns the milliseconds paused.
  DWORD Pause(DWORD ms, const std::function<bool()>& stop);

 private:
  std::mutex m_lock;
  std::condition_variable m_woken;
  void* m_multi = nullptr;
  std::uint64_t m_wakes = 0;
};
