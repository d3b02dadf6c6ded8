/*
 * One mutex joins two waits: Wake raises a counter, wakes the attached multi handle and notifies,
 * and Pause ends when the counter moves.
 */
#include "util/TransferWake.h"

#include <curl/curl.h>

#include <chrono>

void CTransferWake::Attach(void* multi) {
  std::lock_guard<std::mutex> lock(m_lock);
  m_multi = multi;
}

void CTransferWake::Detach() {
  std::lock_guard<std::mutex> lock(m_lock);
  m_multi = nullptr;
}

void CTransferWake::Wake() {
  std::lock_guard<std::mutex> lock(m_lock);
  ++m_wakes;
  // Detach takes the same lock, so the handle is alive while it is woken.
  if (m_multi != nullptr) curl_multi_wakeup(static_cast<CURLM*>(m_multi));
  m_woken.notify_all();
}

DWORD CTransferWake::Pause(DWORD ms, const std::function<bool()>& stop) {
  const auto start = std::chrono::steady_clock::now();
  std::unique_lock<std::mutex> lock(m_lock);
  const std::uint64_t seen = m_wakes;
  // stop() is called with m_lock held, so it must not call back into this object; after a spurious
  // wakeup with stop() still false the count is unchanged and the pause goes on.
  m_woken.wait_for(lock, std::chrono::milliseconds(ms), [&] { return m_wakes != seen || stop(); });
  return static_cast<DWORD>(
      std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
}
