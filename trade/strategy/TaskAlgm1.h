#pragma once
// The market-if-touched engine: a worker thread that runs the queued requests (additions, removals, queries) and
// offers every queued alert record to every task in the list, sending a touched task's order through its host
// and dropping the task. Requests always go before records; records go in arrival order. The orders a record
// touched go after its pass, outside the task lock: a send waits for the broker, and nothing else (the window
// thread asking the task count, the next request) waits for a send.
//
// What the worker touches lives in one shared core, so a worker still busy when the engine stops (a send waiting
// on the broker) is never killed: the stop says so in the log, waits for the pass and the sends under way to
// end, and the worker then ends by itself.

#include <atomic>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Event.h"
#include "plugins/interface/ZRTradeHelper.h"
#include "trade/strategy/TaskAlgm.h"
#include "util/BoundedThread.h"

class CAction;
class CMITTask;
class IThreadHost;

class CTaskAlgm1 : public ITaskAlgm {
 public:
  CTaskAlgm1();

  int AddTasks(const std::vector<CRefTask*>* handles) override;
  int RemoveTasks(const std::vector<std::string>* keys) override;
  int RemoveAllTasks() override;
  bool PushAlertRecord(std::unique_ptr<BYTE[]> record) override;
  int QueryTasks(const std::string& account, const std::string& product) override;
  void Shutdown() override;
  int GetTaskCount() override;

  // Stores the host and starts the worker: 1, or 0 when the worker cannot be started (the engine then runs
  // nothing and its host goes on without it).
  int SetHost(IThreadHost* host);

 private:
  ~CTaskAlgm1() override;

  struct Core {
    std::atomic<int> stop{0};
    std::atomic<bool> ended{false};  // the worker left its loop
    CEvent wake;  // auto-reset: a request or a record was queued, or the stop was set
    std::mutex actionLock;
    std::deque<std::unique_ptr<CAction>> actions;
    std::mutex recordLock;
    std::deque<std::unique_ptr<BYTE[]>> records;
    // Guards the task list, the key map and the host for a whole action or record pass; recursive, as the
    // listeners and plug-ins called during a pass may ask the task count.
    std::recursive_mutex taskLock;
    // Held by the worker from a record's pass to the end of the sends it made, taken before the task lock: the
    // release of the engine waits on it before the host goes, and nothing else takes it.
    std::mutex sendLock;
    std::vector<CRefTask*> tasks;
    std::unordered_map<std::string, CRefTask*> keys;
    IThreadHost* host = nullptr;
  };

  int Start();
  // Sets the stop flag, wakes the worker and waits for it within the bound; 1.
  int Stop();
  void ReleaseAll();
  // The task lock, taken by a wait that handles the calls other threads make to this one.
  static std::unique_lock<std::recursive_mutex> LockTasks(Core& core);
  int Queue(std::unique_ptr<CAction> action);

  static void ThreadProc(const std::shared_ptr<Core>& core);
  static void ProcessAction(Core& core);
  static void ProcessAlertRecord(Core& core);
  static void DoAddTasks(Core& core, CAction& action);
  static void DoRemoveTasks(Core& core, CAction& action);
  static void DoQueryTasks(Core& core, CAction& action);
  static void DoRemoveAllTasks(Core& core);
  static int NotifyTaskRows(Core& core, int code, std::vector<CMITTask*>& tasks, const std::string& account,
                            const std::string& product);
  static int AddHeaderRecord(ZRQTRecords* rows, const std::string& account, const std::string& product);
  static int Notify(Core& core, int code, ZRQTRecords* rows);

  std::shared_ptr<Core> m_core;
  IThreadHost* m_host = nullptr;  // the host as the owner's thread knows it (the stop's log line)
  CBoundedThread m_thread;
};
