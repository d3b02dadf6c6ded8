/*
 * Connects the market-if-touched engine to the data service and the application's helpers. Alert
 * records arrive on the service's thread, are copied under one program-wide lock and pushed to
 * each listed engine, whose worker later calls back here to notify listeners and send orders.
 * Requests are passed on to the engine's queue. They answer 0 before Init has succeeded and after
 * Term.
 */
#include "trade/strategy/TaskMgr.h"

#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <set>
#include <vector>

#include "ext/marketdata/AlertRecord.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/trade/TradeRecords.h"
#include "ext/trade/ZROrder.h"
#include "platform/core/StrFormat.h"
#include "plugins/interface/ZRHelper.h"
#include "trade/strategy/AlertRecordFields.h"
#include "trade/strategy/MITConstants.h"
#include "trade/strategy/MITTask.h"
#include "trade/strategy/RefTask.h"
#include "trade/strategy/TaskAlgm1.h"

namespace {

// The engines the data service's records go to (one in the program; a test may run more), and what is needed to
// say once per symbol that its records came short. Term takes its engine out under the lock before it ends it, so
// the service's thread never reaches an engine that is going.
struct AlertTarget {
  // OnAlertEvent holds this through its pushes too, so Term cannot take an engine out while a
  // record is being handed to it.
  std::mutex lock;
  struct Engine {
    CTaskAlgm1* engine;
    IZRMITLogHelper* log;
  };
  std::vector<Engine> engines;
  std::set<std::string> shortSymbols;
};

AlertTarget& Target() {
  static AlertTarget target;
  return target;
}

// The symbol a record too short to read names, as far as its header can be read.
std::string SymbolOfShortRecord(const BYTE* data, int length) {
  // The symbol is read from header fields, so fewer bytes than a header give an empty name.
  if (length < kAlertHeaderSize) return std::string();
  return GetSymbolIDOf(reinterpret_cast<const AlertRecord*>(data));
}

}  // namespace

CTaskMgr::~CTaskMgr() { Term(); }

int CTaskMgr::Init(IZRHelper* helper, IZRTradeHelper* tradeHelper, IZRQTHelper* qtHelper) {
  if (helper == nullptr || tradeHelper == nullptr) return 0;
  m_pTradeHelper = tradeHelper;
  m_pHelper = helper;
  m_pQTHelper = qtHelper;
  m_pLog = helper->GetMITLogHelper();
  auto* engine = new (std::nothrow) CTaskAlgm1;
  if (engine == nullptr) return 0;
  m_pAlgm = engine;
  if (engine->SetHost(this) == 0) {
    Log(MIT_LOG_FAIL, "CTaskMgr::Init - the engine's worker cannot be started; no market-if-touched tasks run");
    // The engine is not listed yet, so Term finds nothing to take out, leaves the subscription
    // alone and only shuts the engine down.
    Term();
    return 0;
  }
  AlertTarget& target = Target();
  std::lock_guard<std::mutex> lock(target.lock);
  // A first engine starts a new run: what was said of short records is said again.
  if (target.engines.empty()) target.shortSymbols.clear();
  // The callback is subscribed while any engine runs (the service keeps one subscription of it).
  if (!HQAddAlertEvent(&CTaskMgr::OnAlertEvent)) {
    Log(MIT_LOG_FAIL, "CTaskMgr::Init - the data service takes no alert-event callback; no market-if-touched tasks run");
    m_pAlgm = nullptr;
    // Shut down directly, since Term would lock the target again while this function holds it.
    engine->Shutdown();
    return 0;
  }
  // Still under the lock taken before subscribing: a record delivered in between waits and then
  // finds the engine listed.
  target.engines.push_back({engine, m_pLog});
  return 1;
}

void CTaskMgr::Term() {
  if (m_pAlgm == nullptr) return;
  {
    AlertTarget& target = Target();
    std::lock_guard<std::mutex> lock(target.lock);
    const size_t before = target.engines.size();
    std::erase_if(target.engines, [this](const AlertTarget::Engine& e) { return e.engine == m_pAlgm; });
    if (before != target.engines.size() && target.engines.empty()) HQRemoveAlertEvent(&CTaskMgr::OnAlertEvent);
  }
  CTaskAlgm1* engine = m_pAlgm;
  m_pAlgm = nullptr;
  // Runs with the target lock released, as the shutdown may wait for a send and would hold up the
  // service's thread with it.
  engine->Shutdown();
}

void CTaskMgr::OnAlertEvent(int /*kind*/, const void* data, int length) {
  if (data == nullptr) return;
  const auto* bytes = static_cast<const BYTE*>(data);
  AlertTarget& target = Target();
  std::lock_guard<std::mutex> lock(target.lock);
  if (target.engines.empty()) return;
  if (!IsWholeAlertRecord(bytes, length)) {
    const std::string symbol = SymbolOfShortRecord(bytes, length);
    // The insert tells whether the symbol is new; records with no readable header share the empty
    // name and are reported once together.
    if (!target.shortSymbols.insert(symbol).second) return;
    // Said once, in the log of the first engine that has one.
    for (const AlertTarget::Engine& e : target.engines) {
      if (e.log == nullptr) continue;
      e.log->Write(MIT_LOG_TRACE, StrFormat("CTaskMgr::OnAlertEvent - a record of %d bytes is shorter than its header "
                                            "says; dropped (Symbol:%s)",
                                            length, symbol.c_str()));
      break;
    }
    return;
  }
  AlertRecord fields;
  std::memcpy(&fields, bytes, sizeof fields);
  // A quote of 40 bytes and a tick of 24 give the header size plus 64. Only that much is copied,
  // whatever length was passed.
  const size_t whole = static_cast<size_t>(kAlertHeaderSize) + static_cast<size_t>(fields.quoteLength) +
                       static_cast<size_t>(fields.tickLength);
  for (const AlertTarget::Engine& e : target.engines) {
    // Each engine owns what it is given, so each gets its own copy, and the service's buffer is
    // not needed after the return.
    std::unique_ptr<BYTE[]> copy(new (std::nothrow) BYTE[whole]);
    if (copy == nullptr) return;
    std::memcpy(copy.get(), bytes, whole);
    e.engine->PushAlertRecord(std::move(copy));
  }
}

void CTaskMgr::Log(int type, const std::string& line) {
  if (m_pLog != nullptr) m_pLog->Write(type, line);
}

// All or nothing: one unknown account among three tasks refuses all three. If the accounts cannot
// be had, the known set is empty and a task with an order is refused. Handles without a task or an
// order are passed over.
bool CTaskMgr::AccountsAllowed(const std::vector<CRefTask*>& handles) {
  std::vector<AccInfo*> accounts;
  std::set<std::string> known;
  // The length is bounded by the array, as an id that fills it has no terminator.
  if (m_pTradeHelper->GetAccounts(&accounts, 0, FALSE))
    for (const AccInfo* account : accounts) known.insert(std::string(account->tradeId, strnlen(account->tradeId, sizeof account->tradeId)));
  for (CRefTask* handle : handles) {
    if (handle == nullptr || handle->GetTask() == nullptr || handle->GetTask()->GetOrder() == nullptr) continue;
    const std::string account = handle->GetTask()->GetOrder()->GetAccDeal();
    if (known.count(account) == 0) {
      Log(MIT_LOG_FAIL, StrFormat("CTaskMgr::AddTasks - the task %s is for the account %s, which the active trade "
                                  "service does not have; no task is added",
                                  handle->GetKey().c_str(), account.c_str()));
      return false;
    }
  }
  return true;
}

int CTaskMgr::AddTasks(const std::vector<CRefTask*>* handles) {
  if (m_pAlgm == nullptr || handles == nullptr) return 0;
  if (!AccountsAllowed(*handles)) return 0;
  return m_pAlgm->AddTasks(handles);
}

int CTaskMgr::RemoveTasks(const std::vector<std::string>* keys) {
  return m_pAlgm != nullptr ? m_pAlgm->RemoveTasks(keys) : 0;
}

int CTaskMgr::RemoveAllTasks() { return m_pAlgm != nullptr ? m_pAlgm->RemoveAllTasks() : 0; }

int CTaskMgr::QueryTasks(const std::string& account, const std::string& product) {
  return m_pAlgm != nullptr ? m_pAlgm->QueryTasks(account, product) : 0;
}

int CTaskMgr::Reserved(int) { return 0; }

int CTaskMgr::GetTaskCount() { return m_pAlgm != nullptr ? m_pAlgm->GetTaskCount() : 0; }

int CTaskMgr::NotifyTaskRecords(int code, ZRQTRecords* rows) {
  if (rows == nullptr || m_pQTHelper == nullptr) return 0;
  // The answer decides who owns the rows: on 0 the engine frees them. The worker calls this with
  // the task lock held.
  return m_pQTHelper->NotifyMITTasks(code, rows);
}

// Runs on the worker, outside the task lock but under the send lock, and may block until the
// broker answers. The engine ignores the result: a task whose order is missing or fails the check
// has been dropped all the same.
int CTaskMgr::Ready2SendOrder(CRefTask* handle) {
  CMITTask* task = handle != nullptr ? handle->GetTask() : nullptr;
  IZROrder* order = task != nullptr ? task->GetOrder() : nullptr;
  if (order == nullptr) return 0;
  Log(MIT_LOG_TRACE, StrFormat("CTaskMgr::Ready2SendOrder SymbolID:%s , MITPrice:%f, TradePrcie:%f",
                               order->GetProdID().c_str(), order->GetUserPrice(), order->GetPrice()));
  if (m_pTradeHelper->CheckOrderTDate(order) == 0) return 0;
  ZRPtrArray orders{order};
  return m_pTradeHelper->SendOrders(&orders, MIT_SEND_ACTION_NEW, nullptr, MIT_SEND_NO_CONFIRM, MIT_SEND_NORMAL);
}
