#pragma once
// The reference-counted handle a market-if-touched task lives under in the engine's task list: the creator makes
// it with the task, the engine takes the reference that keeps it, and the last release ends task and handle.

#include <mutex>
#include <string>

class CMITTask;

class CRefTask {
 public:
  CRefTask() = default;
  // Ends the task still held.
  virtual ~CRefTask();
  CRefTask(const CRefTask&) = delete;
  CRefTask& operator=(const CRefTask&) = delete;

  void AddRef();
  // The last reference gone, the task is ended and the handle deletes itself. A handle whose count was already 0
  // only goes to -1 and stays.
  void Release();
  // Ends the task held (the count becomes 0); 1.
  int ReleaseTask();
  // 0 for null (nothing stored), else stores the task, which the handle then owns: 1.
  int SetTask(CMITTask* task);
  CMITTask* GetTask() const { return m_pTask; }
  // The task's identifier; empty without a task.
  std::string GetKey() const;
  int IsDone() const { return m_nDone; }
  void SetDone(int done) { m_nDone = done; }
  int GetRefCount() const;

 private:
  mutable std::mutex m_lock;  // guards the count
  int m_nRef = 0;
  CMITTask* m_pTask = nullptr;
  int m_nDone = 0;
};
