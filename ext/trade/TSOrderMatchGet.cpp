// The refresh of one order (HVPGet_QueryOrderMatch and kin) and of the orders of trade notices (CTSOrderRefresh):
// the day's orders and fills of the account are asked through the proxy's own requests at once, the answers
// waited for within a bound, and each named order kept with its fills. The synchronous forms wait on the calling
// thread (HVP_GET_WAIT_MS); the refresh waits on a worker of its own (HVP_REFRESH_WAIT_MS) and posts what it
// found.

#include "ext/trade/TSOrderMatchGet.h"

#include <openssl/crypto.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/TSRecordsView.h"
#include "ext/trade/TSRequest.h"
#include "ext/trade/TSResult.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeTestSwitch.h"
#include "platform/core/Event.h"
#include "platform/core/Time.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr const char* kGetLog = "TS";
// How often a refresh's wait looks whether the refresh was stopped: a window that goes waits at most this long
// for its refresh to end.
constexpr DWORD kRefreshStopSliceMs = 50;

std::atomic<unsigned> g_getWaitMs{HVP_GET_WAIT_MS};
std::atomic<unsigned> g_refreshWaitMs{HVP_REFRESH_WAIT_MS};

// One query started with its own event; Finish waits for it within what is left of the bound.
class CWaitedQuery {
 public:
  CWaitedQuery(TSRequestKind kind, ITSObject* service, const HVP_ACCOUNT_INFO& account, const void* record,
               std::size_t size)
      : request_(new CTSRequest(kind, service, record, size)) {
    notify_.event = &done_;
    request_->SetAccInfo(&account);
    started_ = request_->Call(&notify_) == HVP_CALL_OK;
  }
  ~CWaitedQuery() {
    // A request that completes while it is cancelled may still be setting the event: wait for that first.
    if (started_ && request_->Cancel() != HVP_CALL_OK) done_.Wait(INFINITE);
    request_->Release();
  }
  CWaitedQuery(const CWaitedQuery&) = delete;
  CWaitedQuery& operator=(const CWaitedQuery&) = delete;

  // The answered result (one reference), or null when the query did not start, timed out, failed or was
  // stopped (stop, when given, is looked at every kRefreshStopSliceMs).
  CTSResult* Finish(DWORD waitMs, const std::atomic<bool>* stop) {
    if (!started_ || !Answered(waitMs, stop)) return nullptr;
    ITSResult* result = nullptr;
    if (!request_->GetResult(&result)) return nullptr;
    auto* own = dynamic_cast<CTSResult*>(result);
    if (own == nullptr || own->GetResultCode() != 0) {
      result->Release();
      return nullptr;
    }
    return own;
  }
  // The request's serial number among the run's requests.
  int Serial() const {
    int kind = 0;
    int serial = 0;
    request_->GetIDPair(&kind, &serial);
    return serial;
  }

 private:
  bool Answered(DWORD waitMs, const std::atomic<bool>* stop) {
    if (stop == nullptr) return done_.Wait(waitMs) == WAIT_OBJECT_0;
    const std::uint64_t start = GetTickCount64();
    while (!stop->load()) {
      const std::uint64_t spent = GetTickCount64() - start;
      const DWORD left = spent >= waitMs ? 0 : static_cast<DWORD>(waitMs - spent);
      if (done_.Wait(std::min(left, kRefreshStopSliceMs)) == WAIT_OBJECT_0) return true;
      if (left == 0) return false;
    }
    return false;
  }

  CTSRequest* request_;
  CEvent done_{FALSE, TRUE};
  HVP_NOTIFYPARAM notify_{};
  bool started_ = false;
};

template <class OrderRecord, class MatchRecord>
class COrderMatchResult final : public ITSResultOrderMatch<OrderRecord, MatchRecord> {
 public:
  COrderMatchResult(const OrderRecord& order, std::vector<MatchRecord> fills)
      : order_(order), fills_(std::move(fills)) {}
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  BOOL GetOrder(OrderRecord* out) override {
    if (out == nullptr) return FALSE;
    *out = order_;
    return TRUE;
  }
  int GetMatchCount() override { return static_cast<int>(fills_.size()); }
  BOOL GetMatch(int index, MatchRecord* out) override {
    if (out == nullptr || index < 0 || index >= GetMatchCount()) return FALSE;
    *out = fills_[static_cast<std::size_t>(index)];
    return TRUE;
  }

 private:
  ~COrderMatchResult() override = default;
  std::atomic<ULONG> refs_{1};
  OrderRecord order_;
  std::vector<MatchRecord> fills_;
};

// Whether a record is of the order the key names: by the broker's id (byNumber false) or its order number,
// and on the key's trading date when it gives one.
template <class Record>
bool Named(const Record& r, const HVP_ORDER_KEY& key, bool byNumber) {
  using tsrecords::Field;
  const std::string wanted = byNumber ? Field(key.orderNo, sizeof(key.orderNo)) : Field(key.oid, sizeof(key.oid));
  if (wanted.empty()) return false;
  const std::string have = byNumber ? Field(r.orderNo, sizeof(r.orderNo)) : Field(r.oid, sizeof(r.oid));
  if (have != wanted) return false;
  return key.tdate == 0 || std::atoi(Field(r.tdate, sizeof(r.tdate)).c_str()) == key.tdate;
}

// The two queries of a refresh, the account's day of orders and of fills of one market, asked together.
template <class OrderRecord, class MatchRecord, class QueryRecord, TSRequestKind kOrderKind, TSRequestKind kFillKind>
class CDayLists {
 public:
  using Result = ITSResultOrderMatch<OrderRecord, MatchRecord>;

  CDayLists(ITSObject* service, const HVP_ACCOUNT_INFO& account)
      : orders_(kOrderKind, service, account, &kQuiet, sizeof(kQuiet)),
        fills_(kFillKind, service, account, &kQuiet, sizeof(kQuiet)) {}
  ~CDayLists() {
    if (orderResult_ != nullptr) orderResult_->Release();
    if (fillResult_ != nullptr) fillResult_->Release();
  }
  CDayLists(const CDayLists&) = delete;
  CDayLists& operator=(const CDayLists&) = delete;

  // Both answers within bound milliseconds (the bound covers the two); false when either did not come, failed
  // or was refused, or stop rose meanwhile.
  bool Wait(DWORD bound, const std::atomic<bool>* stop) {
    const std::uint64_t start = GetTickCount64();
    orderResult_ = orders_.Finish(bound, stop);
    const std::uint64_t spent = GetTickCount64() - start;
    fillResult_ = fills_.Finish(spent >= bound ? 0 : static_cast<DWORD>(bound - spent), stop);
    return orderResult_ != nullptr && fillResult_ != nullptr;
  }
  int Serial() const { return orders_.Serial(); }

  // The order the key names with its fills (one reference), or null when the answers hold no such order.
  Result* Find(const HVP_ORDER_KEY& key, bool byNumber) const {
    if (orderResult_ == nullptr || fillResult_ == nullptr) return nullptr;
    const auto& orderRows = std::get<TSRecordsData<OrderRecord>>(orderResult_->GetPayload()).rows;
    const auto& fillRows = std::get<TSRecordsData<MatchRecord>>(fillResult_->GetPayload()).rows;
    for (const OrderRecord& order : orderRows) {
      if (!Named(order, key, byNumber)) continue;
      std::vector<MatchRecord> mine;
      // A fill belongs to the order by its order number (a fill names the order's id as well).
      const std::string number = tsrecords::Field(order.orderNo, sizeof(order.orderNo));
      for (const MatchRecord& fill : fillRows) {
        if (tsrecords::Field(fill.orderNo, sizeof(fill.orderNo)) == number) mine.push_back(fill);
      }
      return new COrderMatchResult<OrderRecord, MatchRecord>(order, std::move(mine));
    }
    return nullptr;
  }

 private:
  // The whole day, asked quietly.
  static constexpr QueryRecord kQuiet{0, 1};
  CWaitedQuery orders_;
  CWaitedQuery fills_;
  CTSResult* orderResult_ = nullptr;
  CTSResult* fillResult_ = nullptr;
};

using CStockDayLists = CDayLists<HVP_QUERYORDER_RECORD, HVP_QUERYMATCH_RECORD, HVP_QUERY_INFO,
                                 TSRequestKind::QueryAll, TSRequestKind::QueryMatch>;
using CFutOptDayLists = CDayLists<HVP_TFX_QUERYORDER_RECORD, HVP_TFX_QUERYMATCH_RECORD, HVP_TFX_QUERY_INFO,
                                  TSRequestKind::TfxQueryAll, TSRequestKind::TfxQueryMatch>;

template <class Lists>
BOOL GetOrderMatch(ITSObject* service, const HVP_ACCOUNT_INFO* account, const HVP_ORDER_KEY* key, bool byNumber,
                   typename Lists::Result** out) {
  if (out == nullptr) return FALSE;
  *out = nullptr;
  if (service == nullptr || account == nullptr || key == nullptr || HVTestIsFailing(HvOp::Request)) return FALSE;
  Lists lists(service, *account);
  const DWORD bound = g_getWaitMs.load();
  if (!lists.Wait(bound, nullptr)) {
    KVLogLine(kGetLog, KVLOG_FAILURE, "HVPGet order refresh: the broker's answers did not come within %u ms",
              bound);
    return FALSE;
  }
  *out = lists.Find(*key, byNumber);
  if (*out == nullptr) KVLogLine(kGetLog, KVLOG_FAILURE, "HVPGet order refresh: the answers hold no such order");
  return *out != nullptr ? TRUE : FALSE;
}

void Keep(TSOrderRefreshItem& item, ITSResultStockOrderMatch* found) {
  if (found != nullptr) item.stock.reset(found, [](ITSResultStockOrderMatch* r) { r->Release(); });
}
void Keep(TSOrderRefreshItem& item, ITSResultTFXOrderMatch* found) {
  if (found != nullptr) item.futures.reset(found, [](ITSResultTFXOrderMatch* r) { r->Release(); });
}

bool SameKey(const TSOrderRefreshItem& item, const HVP_ORDER_KEY& key, bool byNumber) {
  using tsrecords::Field;
  return item.byNumber == byNumber && item.key.tdate == key.tdate &&
         Field(item.key.oid, sizeof(item.key.oid)) == Field(key.oid, sizeof(key.oid)) &&
         Field(item.key.orderNo, sizeof(item.key.orderNo)) == Field(key.orderNo, sizeof(key.orderNo));
}

}  // namespace

// The asks of one market, service and account that one refresh answers.
struct CTSOrderRefresh::Pending {
  Pending(TSRefreshMarket m, ITSObject* s, const HVP_ACCOUNT_INFO& a) : market(m), service(s), account(a) {
    service->AddRef();
  }
  ~Pending() {
    // The record may carry the trade password.
    OPENSSL_cleanse(&account, sizeof(account));
    service->Release();
  }
  Pending(const Pending&) = delete;
  Pending& operator=(const Pending&) = delete;

  // Asks the broker and finds each asked order; null when the refresh was stopped meanwhile.
  template <class Lists>
  std::unique_ptr<TSOrderRefreshAnswer> Run(const std::atomic<bool>& stop) {
    Lists lists(service, account);
    auto answer = std::make_unique<TSOrderRefreshAnswer>();
    answer->market = market;
    answer->account = tsrecords::Field(account.tradeId, sizeof(account.tradeId));
    answer->serial = lists.Serial();
    answer->asks = asks;
    const DWORD bound = g_refreshWaitMs.load();
    answer->answered = lists.Wait(bound, &stop);
    if (stop.load()) return nullptr;
    if (!answer->answered) {
      KVLogLine(kGetLog, KVLOG_FAILURE,
                "order refresh of %s: the broker's answers did not come within %u ms, or were refused",
                answer->account.c_str(), bound);
    }
    for (TSOrderRefreshItem& item : items) Keep(item, lists.Find(item.key, item.byNumber));
    answer->items = std::move(items);
    return answer;
  }

  TSRefreshMarket market;
  ITSObject* service;
  HVP_ACCOUNT_INFO account;
  std::vector<TSOrderRefreshItem> items;
  int asks = 0;
};

CTSOrderRefresh::CTSOrderRefresh() = default;

CTSOrderRefresh::~CTSOrderRefresh() { Stop(); }

void CTSOrderRefresh::SetTarget(HWND window, UINT message) {
  std::lock_guard<std::mutex> lock(mutex_);
  window_ = window;
  message_ = message;
}

BOOL CTSOrderRefresh::Ask(TSRefreshMarket market, ITSObject* service, const HVP_ACCOUNT_INFO& account,
                          const HVP_ORDER_KEY& key, bool byNumber, unsigned marks) {
  if (service == nullptr || HVTestIsFailing(HvOp::Request)) return FALSE;
  std::lock_guard<std::mutex> lock(mutex_);
  if (window_ == nullptr) {
    KVLogLine(kGetLog, KVLOG_FAILURE, "order refresh: no window to answer");
    return FALSE;
  }
  Pending* into = nullptr;
  for (const std::unique_ptr<Pending>& pending : waiting_) {
    if (pending->market == market && pending->service == service &&
        std::memcmp(&pending->account, &account, sizeof(account)) == 0)
      into = pending.get();
  }
  if (into == nullptr) {
    waiting_.push_back(std::make_unique<Pending>(market, service, account));
    into = waiting_.back().get();
  }
  ++into->asks;
  const auto known = std::find_if(into->items.begin(), into->items.end(),
                                  [&](const TSOrderRefreshItem& item) { return SameKey(item, key, byNumber); });
  if (known != into->items.end()) {
    known->marks |= marks;
  } else {
    TSOrderRefreshItem item;
    item.key = key;
    item.byNumber = byNumber;
    item.marks = marks;
    into->items.push_back(std::move(item));
  }
  LaunchLocked();
  return TRUE;
}

void CTSOrderRefresh::LaunchLocked() {
  if (running_ || batches_ > 0 || waiting_.empty()) return;
  running_ = true;
  // A worker that ended set running_ false as its last step under the lock: it is leaving, the join is short.
  if (worker_.joinable()) worker_.join();
  worker_ = std::thread([this] { Work(); });
}

void CTSOrderRefresh::Work() {
  while (true) {
    std::unique_ptr<Pending> pending;
    HWND window = nullptr;
    UINT message = 0;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      if (stop_.load() || waiting_.empty()) {
        running_ = false;
        idle_.notify_all();
        return;
      }
      pending = std::move(waiting_.front());
      waiting_.pop_front();
      window = window_;
      message = message_;
    }
    std::unique_ptr<TSOrderRefreshAnswer> answer = pending->market == TSRefreshMarket::Stock
                                                        ? pending->Run<CStockDayLists>(stop_)
                                                        : pending->Run<CFutOptDayLists>(stop_);
    // A window that went meanwhile takes nothing: the answer is freed.
    if (answer != nullptr && !PostOwnedMessage(window, message, std::move(answer)))
      KVLogLine(kGetLog, KVLOG_FAILURE, "order refresh: its window is gone");
  }
}

void CTSOrderRefresh::Stop() {
  std::thread worker;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stop_.store(true);
    waiting_.clear();
    worker = std::move(worker_);
  }
  if (worker.joinable()) worker.join();
  std::lock_guard<std::mutex> lock(mutex_);
  running_ = false;
  stop_.store(false);
  idle_.notify_all();
}

BOOL CTSOrderRefresh::WaitIdle(DWORD timeoutMs) {
  std::unique_lock<std::mutex> lock(mutex_);
  return idle_.wait_for(lock, std::chrono::milliseconds(timeoutMs), [this] { return !running_ && waiting_.empty(); })
             ? TRUE
             : FALSE;
}

CTSOrderRefresh::CBatch::CBatch(CTSOrderRefresh& refresh) : refresh_(refresh) {
  std::lock_guard<std::mutex> lock(refresh_.mutex_);
  ++refresh_.batches_;
}

CTSOrderRefresh::CBatch::~CBatch() {
  std::lock_guard<std::mutex> lock(refresh_.mutex_);
  --refresh_.batches_;
  refresh_.LaunchLocked();
}

BOOL HVPGet_QueryOrderMatch(ITSObject* service, const HVP_ACCOUNT_INFO* account, const HVP_ORDER_KEY* key,
                            ITSResultStockOrderMatch** out) {
  return GetOrderMatch<CStockDayLists>(service, account, key, false, out);
}

BOOL HVPGet_QueryOrderMatch2(ITSObject* service, const HVP_ACCOUNT_INFO* account, const HVP_ORDER_KEY* key,
                             ITSResultStockOrderMatch** out) {
  return GetOrderMatch<CStockDayLists>(service, account, key, true, out);
}

BOOL HVPGet_TFXQueryOrderMatch(ITSObject* service, const HVP_ACCOUNT_INFO* account, const HVP_ORDER_KEY* key,
                               ITSResultTFXOrderMatch** out) {
  return GetOrderMatch<CFutOptDayLists>(service, account, key, false, out);
}

BOOL HVPGet_TFXQueryOrderMatch2(ITSObject* service, const HVP_ACCOUNT_INFO* account, const HVP_ORDER_KEY* key,
                                ITSResultTFXOrderMatch** out) {
  return GetOrderMatch<CFutOptDayLists>(service, account, key, true, out);
}

BOOL HVPGet_TFXQueryOI(ITSObject* service, const HVP_ACCOUNT_INFO* account, const HVP_TFX_QUERYOI_INFO* record,
                       ITSResultTFXQueryOI** out, const char* filter) {
  if (out == nullptr) return FALSE;
  *out = nullptr;
  if (service == nullptr || account == nullptr || record == nullptr || HVTestIsFailing(HvOp::Request)) return FALSE;
  CWaitedQuery positions(TSRequestKind::TfxQueryOI, service, *account, record, sizeof(*record));
  CTSResult* result = positions.Finish(g_getWaitMs.load(), nullptr);
  if (result == nullptr) {
    KVLogLine(kGetLog, KVLOG_FAILURE, "HVPGet_TFXQueryOI: the broker's answer did not come within %u ms",
              g_getWaitMs.load());
    return FALSE;
  }
  *out = tsrecords::CreatePositionRecordsView(result, filter != nullptr ? filter : "");
  result->Release();
  return *out != nullptr ? TRUE : FALSE;
}

void HVTestSetGetWait(DWORD waitMs) {
  g_getWaitMs.store(waitMs == 0 ? HVP_GET_WAIT_MS : waitMs);
  g_refreshWaitMs.store(waitMs == 0 ? HVP_REFRESH_WAIT_MS : waitMs);
}
