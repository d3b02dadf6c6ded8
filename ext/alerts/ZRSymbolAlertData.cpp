/*
 * Keeps the triggered symbol alerts of the logged-in user and hands them to the registered sinks.
 * AddAlert completes and stores a record, marks its symbol with the symbol-alert manager if this
 * object is the bound data, and queues the call to the sinks. Batches, resets and change notices
 * pass through the same queue, so sinks hear them in queue order. One mutex guards the alerts,
 * counts and requests, another the sink lists. The free functions at the end manage the single
 * data object and, separately, the binding of data and application.
 */
#include "ext/alerts/ZRSymbolAlertData.h"

#include <algorithm>
#include <iterator>

#include "ext/alerts/IStrategyStoreURLMgr.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/base/KVLog.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "sim/market/SimSensorAlerts.h"

namespace {

// The stock markets the alert service watches: Taiwan, Hong Kong, Shanghai and Shenzhen.
constexpr int kZRAlertExchanges[] = {1, 7, 8, 9};
// A record's trigger source: WS 1 (another source than a strategy) has its cell coloured.
constexpr int kZRAlertColouredSource = 1;

std::unique_ptr<CZRSymbolAlertData>& TheData() {
  static std::unique_ptr<CZRSymbolAlertData> data;
  return data;
}
// Both pointers are borrowed; FinitZRSymbolAlertData clears the data pointer before it destroys
// the object.
struct AlertMgrBinding {
  IZRSymbolAlertData* data = nullptr;
  IZRApp* app = nullptr;
};
AlertMgrBinding& Binding() {
  static AlertMgrBinding binding;
  return binding;
}
}  // namespace

void CZRSymbolAlertData::SetInitData(const ZRSymbolAlertInitRecord& record, const std::string& exchAuth) {
  record_ = record;
  exchAuth_ = exchAuth;
}

CZRSymbolAlertData::~CZRSymbolAlertData() = default;

template <typename Call>
void CZRSymbolAlertData::Deliver(Call call) {
  delivery_.Post([this, call] {
    // Held through all the sink calls, so a RemoveEventSink from another thread waits for them and
    // the sink is not called once it returns. Whoever removes a sink must therefore hold no lock
    // its callbacks need. The mutex is recursive so that a sink can remove itself from within a
    // callback.
    std::lock_guard<std::recursive_mutex> lock(sinksMutex_);
    // The loop runs over a copy because a callback may change sinks_.
    const std::vector<IZRSymbolAlertDataEvent*> sinks = sinks_;
    for (IZRSymbolAlertDataEvent* sink : sinks) {
      // A sink the call before removed (from this thread) hears nothing more.
      if (std::find(sinks_.begin(), sinks_.end(), sink) != sinks_.end()) call(sink);
    }
  });
}

void CZRSymbolAlertData::Enable(int on) {
  // Switching off makes AddAlert refuse new alerts; those already kept stay until Logout.
  enabled_ = on != 0;
  if (store_) store_->SetEnabled(enabled_ ? 1 : 0);
}

void CZRSymbolAlertData::SetStrategyStore(std::shared_ptr<IStrategyStoreURLMgr> store, const std::string& address,
                                          const std::string& templates) {
  store_ = std::move(store);
  if (!store_) return;
  // The address and template text must be set before ParseTemplates, which fails without them.
  store_->SetStoreAddress(address);
  store_->SetTemplateText(templates);
  store_->SetEnabled(enabled_ ? 1 : 0);
  if (!store_->ParseTemplates())
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CZRSymbolAlertData: the strategy store has no address or page templates");
}

BOOL CZRSymbolAlertData::RenewStrategyStoreToken() {
  if (!store_ || !store_->IsReady() || !store_->ParseTemplates()) return FALSE;
  return store_->RequestToken() ? TRUE : FALSE;
}

void CZRSymbolAlertData::Logout() {
  enabled_ = false;
  config_ = nullptr;
  record_ = ZRSymbolAlertInitRecord();
  exchAuth_.clear();
  // A store someone still holds is off with the user.
  if (store_) store_->SetEnabled(0);
  store_.reset();
  bool had = false;
  {
    std::lock_guard<std::mutex> lock(alertsMutex_);
    // Only a user who left alerts or store texts causes a reset, so a repeated logout does not
    // disturb the sinks.
    had = !alerts_.empty() || !storeTexts_.empty();
    alerts_.clear();
    // The counts go with the alerts, so the next user's first alert of a symbol and category
    // counts 1 again. The order keys are not restarted here.
    triggers_.clear();
    storeTexts_.clear();
  }
  if (!had) return;
  if (GetZRSymbolAlertMgrData() == this)
    if (IZRSymbolAlertMgr* mgr = GetIZRSymbolAlertMgr()) mgr->ClearAllAlerts();
  // Items queued before the logout still reach the sinks, but ahead of this reset.
  Deliver([](IZRSymbolAlertDataEvent* sink) { sink->OnAlertReset(); });
}

void CZRSymbolAlertData::AddEventSink(IZRSymbolAlertDataEvent* sink) {
  if (sink == nullptr) return;
  std::lock_guard<std::recursive_mutex> lock(sinksMutex_);
  if (std::find(sinks_.begin(), sinks_.end(), sink) != sinks_.end()) return;
  // The sink starts hearing after the calls already queued: those concern alerts its batch will hold.
  pendingSinks_.push_back(sink);
  delivery_.Post([this, sink] {
    std::lock_guard<std::recursive_mutex> inner(sinksMutex_);
    // RemoveEventSink may have taken the sink out while this call waited in the queue; then it
    // must not be added.
    auto pending = std::find(pendingSinks_.begin(), pendingSinks_.end(), sink);
    if (pending == pendingSinks_.end()) return;
    pendingSinks_.erase(pending);
    sinks_.push_back(sink);
  });
}

void CZRSymbolAlertData::RemoveEventSink(IZRSymbolAlertDataEvent* sink) {
  std::lock_guard<std::recursive_mutex> lock(sinksMutex_);
  sinks_.erase(std::remove(sinks_.begin(), sinks_.end(), sink), sinks_.end());
  pendingSinks_.erase(std::remove(pendingSinks_.begin(), pendingSinks_.end(), sink), pendingSinks_.end());
}

// The answer goes to every sink, not only to the one that asked, so a sink has to recognise its
// own by the request id.
void CZRSymbolAlertData::DeliverBatch(int requestId) {
  std::vector<ZRAlertRecordPtr> records;
  {
    std::lock_guard<std::mutex> lock(alertsMutex_);
    if (std::find(requests_.begin(), requests_.end(), requestId) == requests_.end()) return;
    records = alerts_;
  }
  // The day's alerts as they stand now; the ones taken later follow as single records. A request cancelled
  // before its answer went out gets none.
  Deliver([this, requestId, records](IZRSymbolAlertDataEvent* sink) {
    {
      std::lock_guard<std::mutex> lock(alertsMutex_);
      if (std::find(requests_.begin(), requests_.end(), requestId) == requests_.end()) return;
    }
    sink->OnAlertBatch(requestId, records);
  });
}

int CZRSymbolAlertData::RequestCurrentAlerts() {
  int id = 0;
  {
    std::lock_guard<std::mutex> lock(alertsMutex_);
    id = ++nextRequest_;
    requests_.push_back(id);
  }
  // The batch is delivered on another thread, so it can reach a sink before the caller has the id.
  // The request stays listed until it is cancelled, and Reload answers it again.
  DeliverBatch(id);
  return id;
}

void CZRSymbolAlertData::CancelRequest(int requestId) {
  std::lock_guard<std::mutex> lock(alertsMutex_);
  requests_.erase(std::remove(requests_.begin(), requests_.end(), requestId), requests_.end());
}

void CZRSymbolAlertData::CancelRequest(const std::string& text, int requestId) {
  // The service keys its history requests by id alone: the text names what was asked for.
  (void)text;
  CancelRequest(requestId);
}

int CZRSymbolAlertData::GetTriggerCount(const std::string& symbol, int category) const {
  std::lock_guard<std::mutex> lock(alertsMutex_);
  const std::string key = Upper(symbol);
  int count = 0;
  // Category 0 adds up all of the symbol's categories: with 2 alerts in category 1 and 3 in
  // category 2 it gives 5, while category 2 alone gives 3.
  for (const auto& [which, n] : triggers_)
    if (which.first == key && (category == 0 || which.second == category)) count += n;
  return count;
}

void CZRSymbolAlertData::Reload() {
  // Queued ahead of the batches, so sinks empty their lists before they are filled again.
  Deliver([](IZRSymbolAlertDataEvent* sink) { sink->OnAlertReset(); });
  std::vector<int> requests;
  {
    std::lock_guard<std::mutex> lock(alertsMutex_);
    ++reloads_;
    // Copied because DeliverBatch takes alertsMutex_ itself and would deadlock if called under it.
    requests = requests_;
  }
  for (int id : requests) DeliverBatch(id);
}

BOOL ZRIsKnownAlertExchange(int exchange) {
  return std::find(std::begin(kZRAlertExchanges), std::end(kZRAlertExchanges), exchange) !=
                 std::end(kZRAlertExchanges)
             ? TRUE
             : FALSE;
}

// The caller must not change the record after this returns TRUE, as the list and the sinks share
// it and read it without a lock.
BOOL CZRSymbolAlertData::AddAlert(const std::string& alertId, const std::string& displayText,
                                  std::shared_ptr<ZRSymbolAlertCenterDataItem> record) {
  if (!enabled_ || !record || record->symbolId.empty()) return FALSE;
  ZRSymbolAlertCenterDataItem& r = *record;
  r.alertId = alertId;
  // The service's sensors name and sort the alerts; an id it does not define keeps its id as its name.
  if (const SimSensor* sensor = CSimSensorAlerts::Find(r.sensorId)) {
    r.sensorName = sensor->name;
    r.category = sensor->category;
    r.volumeKind = sensor->volumeKind;
  } else {
    r.sensorName = r.sensorId;
    // The volume kind is left as the record brought it.
    r.category = 0;
  }
  r.sourceFlag = r.ws == kZRAlertColouredSource ? 1 : 0;
  {
    std::lock_guard<std::mutex> lock(alertsMutex_);
    // Key and count are given under the same lock as the append, so both rise in the order of
    // alerts_. A first alert finds no count, starts from 0 and gets 1.
    r.orderKey = ++nextOrderKey_;
    r.triggerCount = ++triggers_[{Upper(r.symbolId), r.category}];
    alerts_.push_back(record);
  }
  if (GetZRSymbolAlertMgrData() == this) {
    if (IZRSymbolAlertMgr* mgr = GetIZRSymbolAlertMgr()) {
      ZRSymbolAlert mark;
      mark.alertId = alertId;
      mark.text = displayText.empty() ? r.message : displayText;
      // Date and time are joined into one number: 20261217 and 93005 give 20261217093005. The cast
      // comes first because the product does not fit an int.
      mark.time = static_cast<std::int64_t>(r.triggerA) * 1000000 + r.triggerB;
      mark.detail = StrFormat("%d", r.triggerCount);
      mgr->AddSymbolAlert(r.symbolId, mark);
    }
  }
  ZRAlertRecordPtr shared = record;
  Deliver([shared](IZRSymbolAlertDataEvent* sink) { sink->OnAlertItem(shared); });
  return TRUE;
}

void CZRSymbolAlertData::OnStrategyStoreText(const std::string& text) {
  std::lock_guard<std::mutex> lock(alertsMutex_);
  storeTexts_.push_back(text);
}

void CZRSymbolAlertData::Refresh() {
  {
    std::lock_guard<std::mutex> lock(alertsMutex_);
    ++refreshes_;
  }
  Deliver([](IZRSymbolAlertDataEvent* sink) { sink->OnAlertDataChanged(); });
}

std::vector<ZRAlertRecordPtr> CZRSymbolAlertData::GetAlerts() const {
  std::lock_guard<std::mutex> lock(alertsMutex_);
  return alerts_;
}

std::vector<std::string> CZRSymbolAlertData::GetStrategyStoreTexts() const {
  std::lock_guard<std::mutex> lock(alertsMutex_);
  return storeTexts_;
}

BOOL InitZRSymbolAlertData(IAlertMgr* alertMgr) {
  if (alertMgr == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "InitZRSymbolAlertData without an alert manager");
    return FALSE;
  }
  std::unique_ptr<CZRSymbolAlertData>& data = TheData();
  // The plug-ins may hold the object: a later login keeps it, over the manager of now and with nothing of the
  // last user.
  if (data) {
    data->Logout();
    data->SetAlertMgr(alertMgr);
  } else {
    data = std::make_unique<CZRSymbolAlertData>(alertMgr);
  }
  return TRUE;
}

CZRSymbolAlertData* GetIZRSymbolAlertData() { return TheData().get(); }

// The object itself stays, so pointers from GetIZRSymbolAlertData remain valid until
// FinitZRSymbolAlertData.
void LogoutZRSymbolAlertData() {
  if (CZRSymbolAlertData* data = TheData().get()) data->Logout();
}

void FinitZRSymbolAlertData() {
  // Cleared before the reset, so GetZRSymbolAlertMgrData does not return a destroyed object; a
  // binding to other data is left alone.
  if (Binding().data == TheData().get()) Binding().data = nullptr;
  TheData().reset();
}

void InitZRSymbolAlertMgr(IZRSymbolAlertData* data, IZRApp* app) {
  Binding().data = data;
  Binding().app = app;
}

// Takes away the binding and the manager's marks; the data object keeps its alerts.
void FiniZRSymbolAlertMgr() {
  Binding() = AlertMgrBinding();
  if (IZRSymbolAlertMgr* mgr = GetIZRSymbolAlertMgr()) mgr->ClearAllAlerts();
}

IZRSymbolAlertData* GetZRSymbolAlertMgrData() { return Binding().data; }
IZRApp* GetZRSymbolAlertMgrApp() { return Binding().app; }
