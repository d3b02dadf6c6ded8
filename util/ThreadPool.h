#pragma once
// The program's thread pool: a table of worker threads, each with its own message queue, and a table of task
// slots whose jobs the workers take from one queue in the order they were queued. Start-up runs it with one
// worker, so the symbol boxes' searches run one at a time. A job never touches a window: it posts.

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/WinTypes.h"

// A job as the caller hands it over; the pool copies the first three fields into a slot.
struct PoolTask {
  int32_t value = 0;                                        // the callback's first argument
  void (*callback)(int32_t value, void* argument) = nullptr;  // no call when null
  void* argument = nullptr;                                 // the caller's; the pool never frees it
  int32_t slot = 0;                                         // the pool's: the slot holding the copy
};

class CThreadPool {
 public:
  CThreadPool();
  // Shuts down: queued jobs are dropped unrun, every worker is asked to end and waited for.
  ~CThreadPool();
  CThreadPool(const CThreadPool&) = delete;
  CThreadPool& operator=(const CThreadPool&) = delete;

  // The program's pool: made by the first Init, which start-up calls with 1 worker, a table of 24 and 1024
  // slots; a later Init brings that pool to the new worker count. FALSE as Start refuses.
  static BOOL Init(int workers, int tableSize, int slots);
  // Shuts the program's pool down (at exit); a later Init makes a new one.
  static void Term();
  // The program's pool; null before Init and after Term.
  static CThreadPool* Get();

  // Brings the running workers to exactly `workers`: starts the missing ones or lets the surplus retire at
  // their next message. FALSE (nothing changed) for no worker or more workers than table entries. The first
  // call builds `slots` task slots; later calls keep the slots as they are.
  BOOL Start(int workers, int tableSize, int slots);
  // Copies the job into the lowest free slot (growing the slots by 64 when all are taken) and queues it.
  // FALSE without a job, or before Start.
  BOOL AddTask(const PoolTask* task);
  // Queues a callable job the same way.
  BOOL Submit(std::function<void()> work);
  // Shuts down as the destructor does; Start may begin again afterwards.
  void Stop();

  // The number of running workers (-1 before Start and after Stop).
  int GetThreadCount() const;
  int GetQueuedCount() const;
  // The number of task slots and of those holding a job (queued or running).
  int GetSlotCount() const;
  int GetTakenSlotCount() const;

  struct State;

 private:
  BOOL Queue(const PoolTask& task, std::function<void()> work);

  std::shared_ptr<State> state_;
};
