#pragma once
// The long poll the broker's event and trade-message pages share: an answer with nothing new is held until the
// desk books a change, the caller's wait runs out or the broker stops. The desk keeps its data under the poll's
// lock and numbers its changes with the poll's counter, which the held answers watch.

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <string>

class CSimHeldPoll {
 public:
  // The desk's lock: its data, the change counter and the held answers' count live under it.
  std::mutex& Mutex() const { return m_mutex; }
  // Under the lock: the number of the newest change, and the next one for a change being booked.
  long long Last() const { return m_last; }
  long long Next() { return ++m_last; }
  // After the lock is let go: wakes the held answers to read what was booked.
  void Changed() { m_changed.notify_all(); }

  // Under the lock: reads pending() and, while it is empty, waits up to waitMs for a change and reads it again.
  template <class Pending>
  std::string Hold(std::unique_lock<std::mutex>& lock, int waitMs, Pending pending) {
    std::string inner = pending();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(waitMs);
    ++m_waiting;
    while (inner.empty() && !m_stopping) {
      const long long seen = m_last;
      if (!m_changed.wait_until(lock, deadline, [&] { return m_stopping || m_last != seen; })) break;
      inner = pending();
    }
    --m_waiting;
    return inner;
  }

  // Answers held now (tests wait for a poll to be held before they book).
  int Waiting() const;
  // Ends every held answer at once and answers new ones without holding them; Start holds them again.
  void Stop();
  void Start();

 private:
  mutable std::mutex m_mutex;
  std::condition_variable m_changed;
  long long m_last = 0;
  int m_waiting = 0;
  bool m_stopping = false;
};
