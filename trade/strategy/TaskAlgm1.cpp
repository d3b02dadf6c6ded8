/*
 * Queues callers' requests and alert records for one worker thread, which runs the requests,
 * checks each record against the task list and reports through the host. Each push sets one event,
 * and the worker empties both queues before it waits again. All that the worker uses sits in a
 * core held by shared pointer, so it outlives the engine object while a late worker still runs.
 * SetHost has to come first and Shutdown last; where both are needed, the send lock is taken
 * before the task lock.
 */
#include "trade/strategy/TaskAlgm1.h"

#include <algorithm>
#include <new>
#include <optional>

#include "ext/base/KVLog.h"
#include "ext/marketdata/AlertRecord.h"
#include "ext/trade/ZROrder.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Wait.h"
#include "plugins/interface/ZRHelper.h"
#include "trade/strategy/Action.h"
#include "trade/strategy/MITConstants.h"
#include "trade/strategy/MITTask.h"
#include "trade/strategy/RefTask.h"
#include "trade/strategy/TaskRecord.h"
#include "trade/strategy/ThreadHost.h"

namespace {

constexpr char kQueryJoin = '|';

void FreeRows(ZRQTRecords* rows) {
  for (IZRQTRecord* row : *rows) delete row;
  delete rows;
}

void LogLine(IThreadHost* host, int type, const std::string& line) {
  IZRMITLogHelper* log = host != nullptr ? host->GetMITLogHelper() : nullptr;
  if (log != nullptr) log->Write(type, line);
}

// The lock, taken by a wait that handles the calls other threads make to this one: the worker holding it may
// be waiting for this thread (a send tells the window thread the broker's answers).
template <class Mutex>
std::unique_lock<Mutex> LockHandlingSends(Mutex& mutex) {
  // Built unlocked, so a free lock is taken without a wait. The recursive task lock is also had at
  // once by the thread already holding it, as when a listener asks the task count during a pass.
  // Otherwise the predicate takes the lock itself.
  std::unique_lock<Mutex> lock(mutex, std::defer_lock);
  if (!lock.try_lock()) WaitHandlingSends([&lock] { return lock.try_lock(); }, INFINITE);
  return lock;
}

}  // namespace

CTaskAlgm1::CTaskAlgm1() : m_core(std::make_shared<Core>()) {}

CTaskAlgm1::~CTaskAlgm1() = default;

// The core's copy of the host is set under the task lock and before the worker starts, as a pass
// without a host drops its record.
int CTaskAlgm1::SetHost(IThreadHost* host) {
  m_host = host;
  {
    std::lock_guard<std::recursive_mutex> lock(m_core->taskLock);
    m_core->host = host;
  }
  return Start();
}

// Ends an earlier worker, then clears the event and flags before the new thread can read them: a
// stop flag left at 1 would end its loop at once. The thread captures the core and not the engine
// object.
int CTaskAlgm1::Start() {
  Stop();
  m_core->wake.ResetEvent();
  m_core->stop = 0;
  m_core->ended = false;
  std::shared_ptr<Core> core = m_core;
  return m_thread.Start([core] { ThreadProc(core); }) ? 1 : 0;
}

int CTaskAlgm1::Stop() {
  if (!m_thread.IsStarted()) return 1;
  // The flag goes before the event: a worker woken earlier would read 0, find its queues empty and
  // wait again.
  m_core->stop = 1;
  m_core->wake.SetEvent();
  // The worker may be waiting for this thread (the trade library tells the window thread the broker's answers
  // to a send): the wait handles such calls.
  const std::shared_ptr<Core> core = m_core;
  const bool ended = WaitHandlingSends([&core] { return core->ended.load(); }, MIT_WORKER_STOP_WAIT_MS) != FALSE;
  if (!ended) {
    // Said through the host kept on this side: the core's is behind the lock the busy worker holds.
    LogLine(m_host, MIT_LOG_FAIL,
            StrFormat("CTaskAlgm1::Stop - the worker still runs %u ms after the stop; it ends after its pass",
                      MIT_WORKER_STOP_WAIT_MS));
  }
  m_thread.JoinFor(ended ? MIT_WORKER_STOP_WAIT_MS : 0);
  return 1;
}

std::unique_lock<std::recursive_mutex> CTaskAlgm1::LockTasks(Core& core) { return LockHandlingSends(core.taskLock); }

// The send lock and the task lock are taken in the worker's own order; the reverse could leave
// each thread holding what the other needs. With the host null, a record that a late worker had
// already taken out ends its pass at once.
void CTaskAlgm1::ReleaseAll() {
  Stop();
  // Waits for a pass and its sends a late worker may still be in: after them, the worker reaches neither host
  // nor tasks.
  std::unique_lock<std::mutex> sending = LockHandlingSends(m_core->sendLock);
  std::unique_lock<std::recursive_mutex> lock = LockTasks(*m_core);
  m_core->host = nullptr;
  std::deque<std::unique_ptr<CAction>> actions;
  {
    std::lock_guard<std::mutex> actionLock(m_core->actionLock);
    actions.swap(m_core->actions);
  }
  // An addition that never ran still holds the references it took.
  for (const std::unique_ptr<CAction>& action : actions)
    for (CRefTask* handle : action->m_arTasks) handle->Release();
  {
    std::lock_guard<std::mutex> recordLock(m_core->recordLock);
    m_core->records.clear();
  }
  for (CRefTask* handle : m_core->tasks) handle->Release();
  m_core->tasks.clear();
  m_core->keys.clear();
}

// Both locks are released when ReleaseAll returns, before the object goes. The engine has to come
// from new, and the call must not come from the worker, which would wait for its own end.
void CTaskAlgm1::Shutdown() {
  ReleaseAll();
  delete this;
}

int CTaskAlgm1::GetTaskCount() {
  std::unique_lock<std::recursive_mutex> lock = LockTasks(*m_core);
  return static_cast<int>(m_core->tasks.size());
}

// The 1 means queued, not done: the outcome comes later through the host's notification.
int CTaskAlgm1::Queue(std::unique_ptr<CAction> action) {
  {
    std::lock_guard<std::mutex> lock(m_core->actionLock);
    m_core->actions.push_back(std::move(action));
  }
  m_core->wake.SetEvent();
  return 1;
}

int CTaskAlgm1::AddTasks(const std::vector<CRefTask*>* handles) {
  if (handles == nullptr) return 0;
  std::unique_ptr<CAction> action(new (std::nothrow) CAction(MIT_ACTION_ADD));
  if (action == nullptr) return 0;
  // The references are taken on the caller's thread, so the caller may drop its own once this
  // returns. Null handles are skipped, and a list left empty is still queued.
  for (CRefTask* handle : *handles) {
    if (handle == nullptr) continue;
    handle->AddRef();
    action->m_arTasks.push_back(handle);
  }
  return Queue(std::move(action));
}

int CTaskAlgm1::RemoveTasks(const std::vector<std::string>* keys) {
  if (keys == nullptr) return 0;
  std::unique_ptr<CAction> action(new (std::nothrow) CAction(MIT_ACTION_REMOVE));
  if (action == nullptr) return 0;
  action->m_arKeys = *keys;
  return Queue(std::move(action));
}

int CTaskAlgm1::RemoveAllTasks() {
  std::unique_ptr<CAction> action(new (std::nothrow) CAction(MIT_ACTION_REMOVE_ALL));
  if (action == nullptr) return 0;
  return Queue(std::move(action));
}

int CTaskAlgm1::QueryTasks(const std::string& account, const std::string& product) {
  std::unique_ptr<CAction> action(new (std::nothrow) CAction(MIT_ACTION_QUERY));
  if (action == nullptr) return 0;
  action->m_arArgs.push_back(StrFormat("%s|%s", account.c_str(), product.c_str()));
  return Queue(std::move(action));
}

bool CTaskAlgm1::PushAlertRecord(std::unique_ptr<BYTE[]> record) {
  if (record == nullptr) return false;
  {
    std::lock_guard<std::mutex> lock(m_core->recordLock);
    m_core->records.push_back(std::move(record));
  }
  m_core->wake.SetEvent();
  return true;
}

// Takes one item per turn and looks at the actions again, so a request arriving between two
// records runs before the second. An item queued after the empty checks leaves the event set, and
// the wait returns at once. What is still queued at the stop is left for ReleaseAll.
void CTaskAlgm1::ThreadProc(const std::shared_ptr<Core>& core) {
  while (core->stop == 0) {
    bool action = false;
    {
      std::lock_guard<std::mutex> lock(core->actionLock);
      action = !core->actions.empty();
    }
    if (action) {
      ProcessAction(*core);
      continue;
    }
    bool record = false;
    {
      std::lock_guard<std::mutex> lock(core->recordLock);
      record = !core->records.empty();
    }
    if (record) {
      ProcessAlertRecord(*core);
      continue;
    }
    core->wake.Wait(INFINITE);
  }
  core->ended = true;
}

void CTaskAlgm1::ProcessAction(Core& core) {
  std::unique_ptr<CAction> action;
  {
    std::lock_guard<std::mutex> lock(core.actionLock);
    // ReleaseAll may have emptied the queue since the loop looked.
    if (core.actions.empty()) return;
    action = std::move(core.actions.front());
    core.actions.pop_front();
  }
  switch (action->m_nKind) {
    case MIT_ACTION_ADD: DoAddTasks(core, *action); break;
    case MIT_ACTION_REMOVE: DoRemoveTasks(core, *action); break;
    case MIT_ACTION_QUERY: DoQueryTasks(core, *action); break;
    case MIT_ACTION_REMOVE_ALL: DoRemoveAllTasks(core); break;
    default: break;
  }
}

void CTaskAlgm1::DoAddTasks(Core& core, CAction& action) {
  std::lock_guard<std::recursive_mutex> lock(core.taskLock);
  std::vector<CMITTask*> added;
  for (CRefTask* handle : action.m_arTasks) {
    core.tasks.push_back(handle);
    core.keys[handle->GetKey()] = handle;
    added.push_back(handle->GetTask());
  }
  action.m_arTasks.clear();  // the list keeps the references now
  NotifyTaskRows(core, MIT_NOTIFY_ADDED, added, std::string(), std::string());
}

void CTaskAlgm1::DoRemoveTasks(Core& core, CAction& action) {
  std::lock_guard<std::recursive_mutex> lock(core.taskLock);
  IZRTradeHelper* trade = core.host != nullptr ? core.host->GetTradeHelper() : nullptr;
  auto* rows = new ZRQTRecords;
  for (const std::string& key : action.m_arKeys) {
    if (key.empty()) continue;
    auto mapped = core.keys.find(key);
    if (mapped == core.keys.end() || mapped->second == nullptr) continue;
    // The row is filled before the release below, which may be the last one. Empty and unknown
    // keys give no row, and a key named twice gives one.
    auto* row = new CTaskRecord;
    if (CMITTask* task = mapped->second->GetTask()) task->FillRecord(trade, row);
    rows->push_back(row);
    core.keys.erase(mapped);
    auto listed = std::find_if(core.tasks.begin(), core.tasks.end(),
                               [&key](CRefTask* handle) { return handle->GetKey() == key; });
    if (listed != core.tasks.end()) {
      CRefTask* handle = *listed;
      core.tasks.erase(listed);
      handle->Release();
    }
  }
  AddHeaderRecord(rows, std::string(), std::string());
  Notify(core, MIT_NOTIFY_REMOVED, rows);
}

void CTaskAlgm1::DoQueryTasks(Core& core, CAction& action) {
  std::lock_guard<std::recursive_mutex> lock(core.taskLock);
  std::string account, product;
  if (!action.m_arArgs.empty()) {
    const std::string& text = action.m_arArgs.front();
    const size_t bar = text.find(kQueryJoin);
    account = text.substr(0, bar);
    // For A1|P1 the bar is at 2 and no second one is found: the length, npos less 3, reaches past
    // the end and product is P1. For A|B|C the bars are at 1 and 3, the length is 3 - 1 - 1 = 1
    // and product is B.
    if (bar != std::string::npos) product = text.substr(bar + 1, text.find(kQueryJoin, bar + 1) - bar - 1);
  }
  // One missing name widens the query to the whole list, even when the other is given.
  const bool every = account.empty() || product.empty();
  std::vector<CMITTask*> selected;
  for (CRefTask* handle : core.tasks) {
    CMITTask* task = handle->GetTask();
    if (every) {
      selected.push_back(task);
      continue;
    }
    IZROrder* order = task != nullptr ? task->GetOrder() : nullptr;
    if (order == nullptr) continue;
    if (order->GetAccDeal() == account && order->GetProdID() == product) selected.push_back(task);
  }
  NotifyTaskRows(core, MIT_NOTIFY_QUERY, selected, account, product);
}

void CTaskAlgm1::DoRemoveAllTasks(Core& core) {
  std::lock_guard<std::recursive_mutex> lock(core.taskLock);
  IZRTradeHelper* trade = core.host != nullptr ? core.host->GetTradeHelper() : nullptr;
  auto* rows = new ZRQTRecords;
  // The key is erased while the reference still holds the handle it is read from. The list is
  // cleared before the notification, so a listener asking the task count gets 0.
  for (CRefTask* handle : core.tasks) {
    auto* row = new CTaskRecord;
    if (CMITTask* task = handle->GetTask()) task->FillRecord(trade, row);
    rows->push_back(row);
    core.keys.erase(handle->GetKey());
    handle->Release();
  }
  core.tasks.clear();
  AddHeaderRecord(rows, std::string(), std::string());
  Notify(core, MIT_NOTIFY_REMOVED_ALL, rows);
}

void CTaskAlgm1::ProcessAlertRecord(Core& core) {
  std::unique_ptr<BYTE[]> bytes;
  {
    std::lock_guard<std::mutex> lock(core.recordLock);
    if (core.records.empty()) return;
    bytes = std::move(core.records.front());
    core.records.pop_front();
  }
  // Read in place from the queued bytes, so the pusher has to queue whole records only.
  const auto* record = reinterpret_cast<const AlertRecord*>(bytes.get());
  std::lock_guard<std::mutex> sending(core.sendLock);
  IThreadHost* host = nullptr;
  // The touched tasks whose orders go after the pass, in list order, each with a reference of its own.
  std::vector<CRefTask*> toSend;
  {
    std::lock_guard<std::recursive_mutex> lock(core.taskLock);
    if (core.host == nullptr) return;
    host = core.host;
    IZRHelper* helper = host->GetHelper();
    // Every task on the record's symbol writes a line per record: the checks write them in one go. The batch
    // ends before a listener hears of a touch, so the log reads in the order things happened and what the
    // listener writes goes out at once.
    std::optional<CKVLogLineBatch> lines(std::in_place);
    for (CRefTask* handle : core.tasks) {
      // A stop ends the checks between two tasks; those already touched are still sent and dropped
      // below.
      if (core.stop != 0) break;
      CMITTask* task = handle->GetTask();
      if (task == nullptr) continue;
      int notify = 0, send = 0;
      if (!lines) lines.emplace();
      if (task->CheckTask(helper, record, &notify, &send) == 0) continue;
      if (notify != 0 || send != 0) lines.reset();
      if (notify != 0) {
        std::vector<CMITTask*> touched{task};
        NotifyTaskRows(core, MIT_NOTIFY_TOUCHED, touched, std::string(), std::string());
      }
      if (send == 1) {
        // Whatever the send gives, a touched task has had its one chance: it is dropped.
        handle->AddRef();
        toSend.push_back(handle);
        handle->SetDone(1);
      }
    }
    // Runs from the back, so an erase moves only entries already visited: with three tasks i is 2,
    // 1, 0, and erasing 1 leaves 0 in place. The map entry stays if a newer task has taken the
    // key.
    for (size_t i = core.tasks.size(); i-- > 0;) {
      CRefTask* handle = core.tasks[i];
      if (handle->IsDone() == 0) continue;
      auto mapped = core.keys.find(handle->GetKey());
      if (mapped != core.keys.end() && mapped->second == handle) core.keys.erase(mapped);
      core.tasks.erase(core.tasks.begin() + static_cast<std::ptrdiff_t>(i));
      handle->Release();
    }
  }
  // A send waits for the broker's answer: meanwhile the window thread reads and queues (the task count, an
  // addition, a removal) without waiting for it.
  for (CRefTask* handle : toSend) {
    // The host stays valid during the send, as ReleaseAll waits for the send lock before clearing
    // it. The extra reference keeps the handle alive after the list has dropped its own.
    host->Ready2SendOrder(handle);
    handle->Release();
  }
}

// Needs the task lock held and empties the caller's vector. The notification goes out even when
// there are no rows.
int CTaskAlgm1::NotifyTaskRows(Core& core, int code, std::vector<CMITTask*>& tasks, const std::string& account,
                               const std::string& product) {
  IZRTradeHelper* trade = core.host != nullptr ? core.host->GetTradeHelper() : nullptr;
  auto* rows = new ZRQTRecords;
  for (CMITTask* task : tasks) {
    if (task == nullptr) continue;
    auto* row = new CTaskRecord;
    task->FillRecord(trade, row);
    rows->push_back(row);
  }
  tasks.clear();
  AddHeaderRecord(rows, account, product);
  return Notify(core, code, rows);
}

// Puts a row naming account and product in front. If either name is empty, both come from the
// first row's order; without such a row or order no header is added. A query for A1 and P1 without
// matches thus still gets a header, an empty removal none.
int CTaskAlgm1::AddHeaderRecord(ZRQTRecords* rows, const std::string& account, const std::string& product) {
  if (rows == nullptr) return 0;
  std::string headerAccount = account, headerProduct = product;
  if (account.empty() || product.empty()) {
    if (rows->empty()) return 0;
    const auto* first = dynamic_cast<const CTaskRecord*>(rows->front());
    if (first == nullptr || first->m_pOrder == nullptr) return 0;
    headerAccount = first->m_pOrder->GetAccDeal();
    headerProduct = first->m_pOrder->GetProdID();
  }
  auto* header = new CTaskRecord;
  header->m_nKind = MIT_RECORD_HEADER;
  header->m_strAccount = headerAccount;
  header->m_strProduct = headerProduct;
  rows->insert(rows->begin(), header);
  return 1;
}

// A nonzero answer means the receiver now owns the rows; with 0, or no host, they are freed here.
// Callers must not use them afterwards.
int CTaskAlgm1::Notify(Core& core, int code, ZRQTRecords* rows) {
  const int taken = core.host != nullptr ? core.host->NotifyTaskRecords(code, rows) : 0;
  if (taken == 0) FreeRows(rows);
  return taken;
}
