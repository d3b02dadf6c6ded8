#pragma once
// The market-if-touched engine as the quick-trade window and the add-on plug-ins see it (IZRApp::GetMITHost).
// Every change and query is queued for the engine's worker; its outcome reaches the quick-trade helper's
// listeners as a notification (MITConstants.h). Slot order matters: plug-ins call by position.

#include <string>
#include <vector>

class CRefTask;

class IMITHost {
 public:
  // Handles that each hold a task (null entries are skipped): the engine takes one reference on each. 1 when
  // queued; 0 for a null array or when a task's order is for an account the active trade service does not have.
  virtual int AddTasks(const std::vector<CRefTask*>* handles) = 0;
  // 1 when queued, 0 for a null array.
  virtual int RemoveTasks(const std::vector<std::string>* keys) = 0;
  virtual int RemoveAllTasks() = 0;
  // The tasks of an account and product (either empty: every task), told as notification 0.
  virtual int QueryTasks(const std::string& account, const std::string& product) = 0;
  virtual int Reserved(int unused) = 0;
  // The tasks in the list now.
  virtual int GetTaskCount() = 0;

 protected:
  ~IMITHost() = default;
};
