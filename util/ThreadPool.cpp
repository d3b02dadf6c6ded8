#include "util/ThreadPool.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

#include "ext/base/KVLog.h"
#include "util/UtilConstants.h"

namespace {

struct ThreadMessage {
  UINT message = 0;
  WPARAM wParam = 0;
};

// A worker's own message queue, in the place of a Windows thread message queue.
class MessageQueue {
 public:
  void Post(ThreadMessage message) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      messages_.push_back(message);
    }
    posted_.notify_one();
  }
  ThreadMessage Get() {
    std::unique_lock<std::mutex> lock(mutex_);
    posted_.wait(lock, [this] { return !messages_.empty(); });
    ThreadMessage message = messages_.front();
    messages_.pop_front();
    return message;
  }

 private:
  std::mutex mutex_;
  std::condition_variable posted_;
  std::deque<ThreadMessage> messages_;
};

struct Slot {
  PoolTask task;
  std::function<void()> work;  // a callable job (its task has no callback)
};

struct WorkerEntry {
  std::thread thread;
  std::thread::id id;  // default (no thread) while the entry is free
  bool retire = false;
  std::shared_ptr<MessageQueue> queue;
  bool Taken() const { return id != std::thread::id(); }
};

// A lock whose waits can be bounded, built on a plain mutex: the standard timed mutex waits through a call
// that the thread checker of the sanitizer build does not follow.
class BoundedMutex {
 public:
  void lock() {
    std::unique_lock<std::mutex> guard(mutex_);
    freed_.wait(guard, [this] { return !held_; });
    held_ = true;
  }
  template <class Rep, class Period>
  bool try_lock_for(const std::chrono::duration<Rep, Period>& timeout) {
    std::unique_lock<std::mutex> guard(mutex_);
    if (!freed_.wait_for(guard, timeout, [this] { return !held_; })) return false;
    held_ = true;
    return true;
  }
  void unlock() {
    {
      std::lock_guard<std::mutex> guard(mutex_);
      held_ = false;
    }
    freed_.notify_one();
  }

 private:
  std::mutex mutex_;
  std::condition_variable freed_;
  bool held_ = false;
};

using TimedLock = std::unique_lock<BoundedMutex>;

// Every wait for one of the pool's locks is bounded; one that runs out is logged and its operation gives up
// without touching what the lock guards.
bool Acquire(TimedLock& lock, const char* who) {
  if (lock.try_lock_for(std::chrono::milliseconds(kPoolLockWaitMs))) return true;
  KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CThreadPool: %s gave up waiting %u ms for a lock", who,
            static_cast<unsigned>(kPoolLockWaitMs));
  return false;
}

std::mutex g_programPoolMutex;
std::unique_ptr<CThreadPool> g_programPool;

}  // namespace

// Shared with every worker, so a worker left running after a shut-down never reaches freed memory. Both locks
// are plain in-process mutexes: no other process can open them.
struct CThreadPool::State {
  // The client lock guards everything but the queue.
  BoundedMutex clientMutex;
  std::condition_variable_any released;  // a worker gave up its table entry
  std::vector<WorkerEntry> threads;
  int running = -1;
  int retiring = 0;
  bool built = false;
  unsigned generation = 0;  // tables of a run; a shut-down starts a new one
  std::vector<int32_t> freeTable;
  std::deque<Slot> slots;  // a deque, so growing never moves a slot the queue points to
  std::vector<std::thread> finished;  // threads whose entries were released, to be joined

  BoundedMutex queueMutex;
  std::deque<Slot*> queue;

  WorkerEntry* Find(std::thread::id id) {
    for (WorkerEntry& entry : threads)
      if (entry.id == id) return &entry;
    return nullptr;
  }
  // With the client lock held.
  void Release(WorkerEntry& entry) {
    if (entry.thread.joinable()) finished.push_back(std::move(entry.thread));
    entry = WorkerEntry();
    released.notify_all();
  }
  void PostAll(UINT message, WPARAM wParam = 0) {
    for (WorkerEntry& entry : threads)
      if (entry.Taken()) entry.queue->Post({message, wParam});
  }
  int StartWorkers(const std::shared_ptr<State>& self, int count);
  void MarkRetire(int count);
  // Takes the retire mark off up to count workers; how many.
  int KeepRetiring(int count);
};

namespace {

void WorkerProc(std::shared_ptr<CThreadPool::State> s, std::shared_ptr<MessageQueue> queue, unsigned generation) {
  const std::thread::id self = std::this_thread::get_id();
  for (;;) {
    const ThreadMessage message = queue->Get();
    if (message.message == WM_QUIT) break;
    {
      TimedLock lock(s->clientMutex, std::defer_lock);
      if (Acquire(lock, "a worker's retire check") && s->retiring > 0 && s->generation == generation) {
        WorkerEntry* entry = s->Find(self);
        if (entry != nullptr && entry->retire) {
          s->Release(*entry);
          --s->retiring;
          --s->running;
          return;
        }
      }
    }
    if (message.message != WM_POOL_RUN_TASK) continue;
    Slot* slot = nullptr;
    PoolTask task;
    std::function<void()> work;
    {
      TimedLock lock(s->queueMutex, std::defer_lock);
      if (!Acquire(lock, "a worker taking a job")) continue;
      if (s->queue.empty()) continue;
      slot = s->queue.front();
      s->queue.pop_front();
      // Taken out while the queue is held: a shut-down drops the queue before it frees the slots.
      task = slot->task;
      work = std::move(slot->work);
    }
    try {
      if (work)
        work();
      else if (task.callback != nullptr)
        task.callback(task.value, task.argument);
    } catch (const std::exception& error) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CThreadPool: a job failed: %s", error.what());
    } catch (...) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CThreadPool: a job failed");
    }
    work = nullptr;  // outside the lock: it may own anything
    TimedLock lock(s->clientMutex, std::defer_lock);
    if (Acquire(lock, "a worker freeing a slot") && s->generation == generation) {
      *slot = Slot();
      s->freeTable[static_cast<size_t>(task.slot)] = task.slot;
    }
  }
  TimedLock lock(s->clientMutex, std::defer_lock);
  if (!Acquire(lock, "an ending worker")) return;
  if (WorkerEntry* entry = s->Find(self)) {
    s->Release(*entry);
    --s->running;
  }
}

}  // namespace

int CThreadPool::State::StartWorkers(const std::shared_ptr<State>& self, int count) {
  int started = 0;
  for (WorkerEntry& entry : threads) {
    if (started == count) break;
    if (entry.Taken()) continue;
    auto queue = std::make_shared<MessageQueue>();
    try {
      entry.thread = std::thread(WorkerProc, self, queue, generation);
    } catch (const std::system_error& error) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CThreadPool: cannot start a worker: %s", error.what());
      break;
    }
    entry.id = entry.thread.get_id();
    entry.retire = false;
    entry.queue = std::move(queue);
    ++started;
  }
  return started;
}

int CThreadPool::State::KeepRetiring(int count) {
  int kept = 0;
  for (WorkerEntry& entry : threads) {
    if (kept == count) break;
    if (!entry.Taken() || !entry.retire) continue;
    entry.retire = false;
    ++kept;
  }
  retiring -= kept;
  return kept;
}

void CThreadPool::State::MarkRetire(int count) {
  int marked = 0;
  for (auto it = threads.rbegin(); it != threads.rend() && marked < count; ++it) {
    if (!it->Taken() || it->retire) continue;
    it->retire = true;
    ++marked;
  }
  retiring += marked;
}

CThreadPool::CThreadPool() : state_(std::make_shared<State>()) {}

CThreadPool::~CThreadPool() { Stop(); }

BOOL CThreadPool::Init(int workers, int tableSize, int slots) {
  std::lock_guard<std::mutex> lock(g_programPoolMutex);
  if (g_programPool) return g_programPool->Start(workers, tableSize, slots);
  auto pool = std::make_unique<CThreadPool>();
  if (!pool->Start(workers, tableSize, slots)) return FALSE;
  g_programPool = std::move(pool);
  return TRUE;
}

void CThreadPool::Term() {
  std::unique_ptr<CThreadPool> pool;
  {
    std::lock_guard<std::mutex> lock(g_programPoolMutex);
    pool.swap(g_programPool);
  }
}

CThreadPool* CThreadPool::Get() {
  std::lock_guard<std::mutex> lock(g_programPoolMutex);
  return g_programPool.get();
}

BOOL CThreadPool::Start(int workers, int tableSize, int slots) {
  if (workers <= 0 || workers > tableSize || slots < 0) return FALSE;
  State& s = *state_;
  std::vector<std::thread> reap;
  {
    TimedLock lock(s.clientMutex, std::defer_lock);
    if (!Acquire(lock, "Start")) return FALSE;
    reap.swap(s.finished);
    const bool first = !s.built;
    if (first) {
      s.built = true;
      s.running = 0;
      s.freeTable.resize(static_cast<size_t>(slots));
      for (int i = 0; i < slots; ++i) s.freeTable[static_cast<size_t>(i)] = i;
      s.slots.assign(static_cast<size_t>(slots), Slot());
    }
    // The table never shrinks under an entry still in use.
    size_t keep = static_cast<size_t>(tableSize);
    for (size_t i = keep; i < s.threads.size(); ++i)
      if (s.threads[i].Taken()) keep = i + 1;
    s.threads.resize(keep);
    // Workers already marked to retire count as gone; they are kept instead when the count grows again.
    const int staying = s.running - s.retiring;
    if (staying < workers) {
      s.running += s.StartWorkers(state_, workers - staying - s.KeepRetiring(workers - staying));
    } else if (staying > workers) {
      s.MarkRetire(staying - workers);
      s.PostAll(WM_POOL_INIT);  // wakes the retiring workers
    }
    if (first) s.PostAll(WM_POOL_INIT);
  }
  for (std::thread& t : reap) t.join();
  return TRUE;
}

BOOL CThreadPool::AddTask(const PoolTask* task) {
  if (task == nullptr) return FALSE;
  return Queue(*task, {});
}

BOOL CThreadPool::Submit(std::function<void()> work) {
  if (!work) return FALSE;
  return Queue(PoolTask(), std::move(work));
}

BOOL CThreadPool::Queue(const PoolTask& task, std::function<void()> work) {
  State& s = *state_;
  Slot* slot = nullptr;
  int32_t index = 0;
  {
    TimedLock lock(s.clientMutex, std::defer_lock);
    if (!Acquire(lock, "AddTask") || !s.built) return FALSE;
    auto free = std::find_if(s.freeTable.begin(), s.freeTable.end(), [](int32_t entry) { return entry != -1; });
    if (free == s.freeTable.end()) {
      const auto first = static_cast<int32_t>(s.freeTable.size());
      for (int32_t i = 0; i < kPoolSlotGrowth; ++i) {
        s.freeTable.push_back(first + i);
        s.slots.emplace_back();
      }
      free = s.freeTable.begin() + first;
    }
    index = static_cast<int32_t>(free - s.freeTable.begin());
    slot = &s.slots[static_cast<size_t>(index)];
    slot->task = PoolTask{task.value, task.callback, task.argument, index};
    slot->work = std::move(work);
    *free = -1;
  }
  {
    TimedLock lock(s.queueMutex, std::defer_lock);
    if (!Acquire(lock, "AddTask")) {
      TimedLock client(s.clientMutex, std::defer_lock);
      if (Acquire(client, "AddTask") && s.built) {
        *slot = Slot();
        s.freeTable[static_cast<size_t>(index)] = index;
      }
      return FALSE;
    }
    s.queue.push_back(slot);
  }
  TimedLock lock(s.clientMutex, std::defer_lock);
  if (Acquire(lock, "AddTask")) s.PostAll(WM_POOL_RUN_TASK);
  return TRUE;
}

void CThreadPool::Stop() {
  State& s = *state_;
  {
    TimedLock lock(s.queueMutex, std::defer_lock);
    if (Acquire(lock, "Stop")) s.queue.clear();  // dropped jobs are never called
  }
  TimedLock lock(s.clientMutex, std::defer_lock);
  if (!Acquire(lock, "Stop")) return;
  for (size_t i = 0; i < s.threads.size(); ++i) {
    WorkerEntry& entry = s.threads[i];
    if (!entry.Taken()) continue;
    const std::thread::id id = entry.id;
    entry.queue->Post({WM_QUIT, kPoolQuitCode});
    const bool ended = s.released.wait_for(lock, std::chrono::milliseconds(kPoolQuitWaitMs),
                                           [&s, i, id] { return i >= s.threads.size() || s.threads[i].id != id; });
    if (!ended) {
      // Ending a thread by force could leave a lock held for ever: it is left to end by itself, and as it
      // belongs to an old run it touches none of the tables after this.
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CThreadPool: a worker did not end within %u ms and is left running",
                static_cast<unsigned>(kPoolQuitWaitMs));
      s.threads[i].thread.detach();
      s.threads[i] = WorkerEntry();
    }
  }
  s.running = -1;
  s.retiring = 0;
  s.built = false;
  ++s.generation;
  s.freeTable.clear();
  s.slots.clear();
  s.threads.clear();
  std::vector<std::thread> reap;
  reap.swap(s.finished);
  lock.unlock();
  for (std::thread& t : reap) t.join();
}

int CThreadPool::GetThreadCount() const {
  TimedLock lock(state_->clientMutex, std::defer_lock);
  return Acquire(lock, "GetThreadCount") ? state_->running : -1;
}

int CThreadPool::GetQueuedCount() const {
  TimedLock lock(state_->queueMutex, std::defer_lock);
  return Acquire(lock, "GetQueuedCount") ? static_cast<int>(state_->queue.size()) : 0;
}

int CThreadPool::GetSlotCount() const {
  TimedLock lock(state_->clientMutex, std::defer_lock);
  return Acquire(lock, "GetSlotCount") ? static_cast<int>(state_->slots.size()) : 0;
}

int CThreadPool::GetTakenSlotCount() const {
  TimedLock lock(state_->clientMutex, std::defer_lock);
  if (!Acquire(lock, "GetTakenSlotCount")) return 0;
  return static_cast<int>(std::count(state_->freeTable.begin(), state_->freeTable.end(), -1));
}
