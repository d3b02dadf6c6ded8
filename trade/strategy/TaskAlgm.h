#pragma once
// The market-if-touched engine's own interface, which its host drives. Slot order matters.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

class CRefTask;

class ITaskAlgm {
 public:
  virtual int AddTasks(const std::vector<CRefTask*>* handles) = 0;
  virtual int RemoveTasks(const std::vector<std::string>* keys) = 0;
  virtual int RemoveAllTasks() = 0;
  // Queues a whole copied alert record (ext/marketdata/AlertRecord.h), which the engine then owns; false for null.
  virtual bool PushAlertRecord(std::unique_ptr<BYTE[]> record) = 0;
  virtual int QueryTasks(const std::string& account, const std::string& product) = 0;
  // Stops the worker, frees everything queued, releases every task and deletes the engine.
  virtual void Shutdown() = 0;
  virtual int GetTaskCount() = 0;
  virtual ~ITaskAlgm() = default;
};
