/*
 * Combines two mutexes and an event: a writer keeps outer_ from Lock to Unlock, while a reader
 * holds it only to be counted under inner_. Where both are taken, outer_ comes first.
 */
#include "util/ReadWriteLock.h"

CReadWriteLock::CReadWriteLock() : readersGone_(FALSE, FALSE) {}

void CReadWriteLock::Lock() {
  outer_.lock();
  bool wait = false;
  {
    // inner_ is released before the wait below, because ReadUnlock needs it to count down.
    std::lock_guard<std::mutex> inner(inner_);
    if (readers_ > 0) {
      writerWaiting_ = true;
      wait = true;
    }
  }
  // No reader can be counted from here on (they wait at the outer section), so the count only falls.
  if (wait) readersGone_.Wait(INFINITE);
}

void CReadWriteLock::Unlock() { outer_.unlock(); }

void CReadWriteLock::ReadLock() {
  std::lock_guard<std::recursive_mutex> outer(outer_);
  std::lock_guard<std::mutex> inner(inner_);
  ++readers_;
}

void CReadWriteLock::ReadUnlock() {
  std::lock_guard<std::mutex> inner(inner_);
  const int before = readers_;
  if (readers_ > 0) --readers_;
  // Only the step from 1 to 0 signals; a call at zero changes nothing.
  if (before == 1 && writerWaiting_) {
    writerWaiting_ = false;
    readersGone_.SetEvent();
  }
}

int CReadWriteLock::ReaderCount() const {
  std::lock_guard<std::mutex> inner(inner_);
  return readers_;
}

bool CReadWriteLock::IsWriterWaiting() const {
  std::lock_guard<std::mutex> inner(inner_);
  return writerWaiting_;
}
