/*
 * Counts the references to a task under a lock and ends the task with the last one.
 */
#include "trade/strategy/RefTask.h"

#include "trade/strategy/MITTask.h"

CRefTask::~CRefTask() { ReleaseTask(); }

void CRefTask::AddRef() {
  std::lock_guard<std::mutex> lock(m_lock);
  ++m_nRef;
}

void CRefTask::Release() {
  bool last = false;
  {
    std::lock_guard<std::mutex> lock(m_lock);
    --m_nRef;
    if (m_nRef == 0) {
      last = true;
      ReleaseTask();
    }
  }
  // The lock is a member, so the handle is deleted only after the guard's scope has ended. The
  // destructor's ReleaseTask then finds no task left.
  if (last) delete this;
}

int CRefTask::ReleaseTask() {
  m_nRef = 0;
  if (m_pTask != nullptr) {
    m_pTask->Release();
    m_pTask = nullptr;
  }
  return 1;
}

int CRefTask::SetTask(CMITTask* task) {
  if (task == nullptr) return 0;
  m_pTask = task;
  return 1;
}

std::string CRefTask::GetKey() const { return m_pTask != nullptr ? m_pTask->GetID() : std::string(); }

int CRefTask::GetRefCount() const {
  std::lock_guard<std::mutex> lock(m_lock);
  return m_nRef;
}
