#pragma once
// The readers-writer lock of the trade-message channel's worker (its quit flag, queue and listener list) and of
// the other workers that share a list with the main thread. A writer that waits is served before readers that
// come after it: the outer section it keeps while it waits holds every new reader back.

#include <mutex>

#include "platform/core/Event.h"

class CReadWriteLock {
 public:
  CReadWriteLock();
  CReadWriteLock(const CReadWriteLock&) = delete;
  CReadWriteLock& operator=(const CReadWriteLock&) = delete;

  // Exclusive side. The outer section stays held from Lock to Unlock; Lock waits until the counted readers left.
  void Lock();
  void Unlock();
  // Shared side: a reader passes the outer section only to be counted, so it waits behind a writer that holds
  // or waits for the lock.
  void ReadLock();
  void ReadUnlock();

  // For diagnostics and tests: the readers counted now, and whether a writer waits for them to leave.
  int ReaderCount() const;
  bool IsWriterWaiting() const;

  class Exclusive {
   public:
    explicit Exclusive(CReadWriteLock& lock) : lock_(lock) { lock_.Lock(); }
    ~Exclusive() { lock_.Unlock(); }
    Exclusive(const Exclusive&) = delete;
    Exclusive& operator=(const Exclusive&) = delete;

   private:
    CReadWriteLock& lock_;
  };
  class Shared {
   public:
    explicit Shared(CReadWriteLock& lock) : lock_(lock) { lock_.ReadLock(); }
    ~Shared() { lock_.ReadUnlock(); }
    Shared(const Shared&) = delete;
    Shared& operator=(const Shared&) = delete;

   private:
    CReadWriteLock& lock_;
  };

 private:
  // Critical sections may be entered again by the thread that holds them: a writer may take the shared side too.
  std::recursive_mutex outer_;
  mutable std::mutex inner_;
  int readers_ = 0;
  bool writerWaiting_ = false;
  // Auto-reset: the last reader out sets it once for the one writer that waits. A set that comes before the
  // writer's wait stays signalled, so the writer never misses it.
  CEvent readersGone_;
};
