#include "util/ThreadPool.h"

#include <memory>

namespace {
std::mutex g_poolMutex;
std::unique_ptr<CThreadPool> g_pool;
}  // namespace

CThreadPool::~CThreadPool() { Stop(); }

BOOL CThreadPool::Init(int minThreads, int maxThreads, int slots) {
  std::lock_guard<std::mutex> lock(g_poolMutex);
  if (g_pool) return TRUE;
  auto pool = std::make_unique<CThreadPool>();
  if (!pool->Start(minThreads, maxThreads, slots)) return FALSE;
  g_pool = std::move(pool);
  return TRUE;
}

void CThreadPool::Term() {
  std::unique_ptr<CThreadPool> pool;
  {
    std::lock_guard<std::mutex> lock(g_poolMutex);
    pool.swap(g_pool);
  }
  if (pool) pool->Stop();
}

CThreadPool* CThreadPool::Get() {
  std::lock_guard<std::mutex> lock(g_poolMutex);
  return g_pool.get();
}

BOOL CThreadPool::Start(int minThreads, int maxThreads, int slots) {
  if (minThreads < 0 || maxThreads < 1 || minThreads > maxThreads || slots < 1) return FALSE;
  std::lock_guard<std::mutex> lock(mutex_);
  if (running_) return FALSE;
  running_ = true;
  maxThreads_ = maxThreads;
  slots_ = static_cast<size_t>(slots);
  for (int i = 0; i < minThreads; ++i) workers_.emplace_back(&CThreadPool::WorkerLoop, this);
  return TRUE;
}

BOOL CThreadPool::Submit(std::function<void()> task) {
  if (!task) return FALSE;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!running_ || queue_.size() >= slots_) return FALSE;
    queue_.push_back(std::move(task));
    // Another worker only when every running one is busy and the maximum is not reached.
    if (idle_ == 0 && static_cast<int>(workers_.size()) < maxThreads_)
      workers_.emplace_back(&CThreadPool::WorkerLoop, this);
  }
  wake_.notify_one();
  return TRUE;
}

void CThreadPool::Stop() {
  std::vector<std::thread> workers;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    running_ = false;
    queue_.clear();
    workers.swap(workers_);
  }
  wake_.notify_all();
  for (std::thread& t : workers) t.join();
}

int CThreadPool::GetThreadCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(workers_.size());
}

int CThreadPool::GetQueuedCount() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(queue_.size());
}

void CThreadPool::WorkerLoop() {
  std::unique_lock<std::mutex> lock(mutex_);
  while (true) {
    ++idle_;
    wake_.wait(lock, [this] { return !running_ || !queue_.empty(); });
    --idle_;
    if (!running_) return;
    std::function<void()> task = std::move(queue_.front());
    queue_.pop_front();
    lock.unlock();
    task();
    lock.lock();
  }
}
