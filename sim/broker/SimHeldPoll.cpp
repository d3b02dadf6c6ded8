/*
 * Ends held answers by setting m_stopping under the lock before waking their waiters, until Start
 * clears it.
 */
#include "sim/broker/SimHeldPoll.h"

int CSimHeldPoll::Waiting() const {
  std::lock_guard<std::mutex> lock(m_mutex);
  return m_waiting;
}

void CSimHeldPoll::Stop() {
  {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_stopping = true;
  }
  m_changed.notify_all();
}

void CSimHeldPoll::Start() {
  std::lock_guard<std::mutex> lock(m_mutex);
  m_stopping = false;
}
