// The synchronous refresh of one order (HVPGet_QueryOrderMatch and kin): the day's orders and fills of the
// account are asked through the proxy's own requests at once, the calling thread waits for both within a bound,
// and the answer keeps only the named order and its fills.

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

namespace {

constexpr const char* kGetLog = "TS";

std::atomic<unsigned> g_getWaitMs{HVP_GET_WAIT_MS};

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

  // The answered result (one reference), or null when the query did not start, timed out or failed.
  CTSResult* Finish(DWORD waitMs) {
    if (!started_ || done_.Wait(waitMs) != WAIT_OBJECT_0) return nullptr;
    ITSResult* result = nullptr;
    if (!request_->GetResult(&result)) return nullptr;
    auto* own = dynamic_cast<CTSResult*>(result);
    if (own == nullptr || own->GetResultCode() != 0) {
      result->Release();
      return nullptr;
    }
    return own;
  }

 private:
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

template <class OrderRecord, class MatchRecord, class QueryRecord>
BOOL GetOrderMatch(TSRequestKind orderKind, TSRequestKind fillKind, ITSObject* service,
                   const HVP_ACCOUNT_INFO* account, const HVP_ORDER_KEY* key, bool byNumber,
                   ITSResultOrderMatch<OrderRecord, MatchRecord>** out) {
  if (out == nullptr) return FALSE;
  *out = nullptr;
  if (service == nullptr || account == nullptr || key == nullptr || HVTestIsFailing(HvOp::Request)) return FALSE;
  const QueryRecord quiet{0, 1};
  // Both queries go out together; the bound covers the two.
  CWaitedQuery orders(orderKind, service, *account, &quiet, sizeof(quiet));
  CWaitedQuery fills(fillKind, service, *account, &quiet, sizeof(quiet));
  const DWORD bound = g_getWaitMs.load();
  const std::uint64_t start = GetTickCount64();
  CTSResult* orderResult = orders.Finish(bound);
  const std::uint64_t spent = GetTickCount64() - start;
  CTSResult* fillResult = fills.Finish(spent >= bound ? 0 : static_cast<DWORD>(bound - spent));
  BOOL found = FALSE;
  if (orderResult == nullptr || fillResult == nullptr) {
    KVLogLine(kGetLog, KVLOG_FAILURE, "HVPGet order refresh: the broker's answers did not come within %u ms",
              bound);
  } else {
    const auto& orderRows = std::get<TSRecordsData<OrderRecord>>(orderResult->GetPayload()).rows;
    const auto& fillRows = std::get<TSRecordsData<MatchRecord>>(fillResult->GetPayload()).rows;
    for (const OrderRecord& order : orderRows) {
      if (!Named(order, *key, byNumber)) continue;
      std::vector<MatchRecord> mine;
      // A fill belongs to the order by its order number (a fill names the order's id as well).
      const std::string number = tsrecords::Field(order.orderNo, sizeof(order.orderNo));
      for (const MatchRecord& fill : fillRows) {
        if (tsrecords::Field(fill.orderNo, sizeof(fill.orderNo)) == number) mine.push_back(fill);
      }
      *out = new COrderMatchResult<OrderRecord, MatchRecord>(order, std::move(mine));
      found = TRUE;
      break;
    }
    if (!found) KVLogLine(kGetLog, KVLOG_FAILURE, "HVPGet order refresh: the answers hold no such order");
  }
  if (orderResult != nullptr) orderResult->Release();
  if (fillResult != nullptr) fillResult->Release();
  return found;
}

}  // namespace

BOOL HVPGet_QueryOrderMatch(ITSObject* service, const HVP_ACCOUNT_INFO* account, const HVP_ORDER_KEY* key,
                            ITSResultStockOrderMatch** out) {
  return GetOrderMatch<HVP_QUERYORDER_RECORD, HVP_QUERYMATCH_RECORD, HVP_QUERY_INFO>(
      TSRequestKind::QueryAll, TSRequestKind::QueryMatch, service, account, key, false, out);
}

BOOL HVPGet_QueryOrderMatch2(ITSObject* service, const HVP_ACCOUNT_INFO* account, const HVP_ORDER_KEY* key,
                             ITSResultStockOrderMatch** out) {
  return GetOrderMatch<HVP_QUERYORDER_RECORD, HVP_QUERYMATCH_RECORD, HVP_QUERY_INFO>(
      TSRequestKind::QueryAll, TSRequestKind::QueryMatch, service, account, key, true, out);
}

BOOL HVPGet_TFXQueryOrderMatch(ITSObject* service, const HVP_ACCOUNT_INFO* account, const HVP_ORDER_KEY* key,
                               ITSResultTFXOrderMatch** out) {
  return GetOrderMatch<HVP_TFX_QUERYORDER_RECORD, HVP_TFX_QUERYMATCH_RECORD, HVP_TFX_QUERY_INFO>(
      TSRequestKind::TfxQueryAll, TSRequestKind::TfxQueryMatch, service, account, key, false, out);
}

BOOL HVPGet_TFXQueryOrderMatch2(ITSObject* service, const HVP_ACCOUNT_INFO* account, const HVP_ORDER_KEY* key,
                                ITSResultTFXOrderMatch** out) {
  return GetOrderMatch<HVP_TFX_QUERYORDER_RECORD, HVP_TFX_QUERYMATCH_RECORD, HVP_TFX_QUERY_INFO>(
      TSRequestKind::TfxQueryAll, TSRequestKind::TfxQueryMatch, service, account, key, true, out);
}

BOOL HVPGet_TFXQueryOI(ITSObject* service, const HVP_ACCOUNT_INFO* account, const HVP_TFX_QUERYOI_INFO* record,
                       ITSResultTFXQueryOI** out, const char* filter) {
  if (out == nullptr) return FALSE;
  *out = nullptr;
  if (service == nullptr || account == nullptr || record == nullptr || HVTestIsFailing(HvOp::Request)) return FALSE;
  CWaitedQuery positions(TSRequestKind::TfxQueryOI, service, *account, record, sizeof(*record));
  CTSResult* result = positions.Finish(g_getWaitMs.load());
  if (result == nullptr) {
    KVLogLine(kGetLog, KVLOG_FAILURE, "HVPGet_TFXQueryOI: the broker's answer did not come within %u ms",
              g_getWaitMs.load());
    return FALSE;
  }
  *out = tsrecords::CreatePositionRecordsView(result, filter != nullptr ? filter : "");
  result->Release();
  return *out != nullptr ? TRUE : FALSE;
}

void HVTestSetGetWait(DWORD waitMs) { g_getWaitMs.store(waitMs == 0 ? HVP_GET_WAIT_MS : waitMs); }
