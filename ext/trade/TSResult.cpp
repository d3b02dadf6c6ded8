/*
 * Gives callers typed, reference-counted read access to one trade result. A factory function
 * checks which payload the result carries and answers null on a mismatch; otherwise it makes a
 * view that takes its own reference to the result and reads through a const reference into the
 * payload. The result therefore lives until the last view or caller lets go of it. Nothing here
 * locks: the counts are atomic, and the payload is not changed between construction and
 * destruction.
 */
#include "ext/trade/TSResult.h"

#include <cstring>

namespace {

// Shared reference counting of the three views.
template <class Interface>
class CResultView : public Interface {
 public:
  // Takes a reference of the view's own, so the caller may release the result while the view lives
  // on. The pointer is used unchecked; the factory functions below reject null first.
  explicit CResultView(CTSResult* result) : result_(result) { result_->AddRef(); }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    // The decremented value is kept in a local: just one thread can see it reach 0, and it can
    // still be returned after the object is deleted.
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }

 protected:
  // Runs after the derived part is destroyed. This may free the result, and with it the payload
  // that the view's data_ refers to, so nothing may read data_ from here on.
  ~CResultView() override { result_->Release(); }
  CTSResult* result_;

 private:
  // Starts at 1 for whoever created the view; that holder ends it with Release and needs no AddRef
  // first.
  std::atomic<ULONG> refs_{1};
};

// Copies one entry out by index. With three entries, 0 to 2 succeed; -1 and 3 give FALSE and leave
// out as it was. The negative test has to come before the cast to size_t, which would turn -1 into
// a huge index.
template <class T>
BOOL ResultCopy(const std::vector<T>& list, int index, T* out) {
  if (out == nullptr || index < 0 || index >= static_cast<int>(list.size())) return FALSE;
  *out = list[static_cast<std::size_t>(index)];
  return TRUE;
}

// As ResultCopy, for lists that pair each entry with a kind. The kind may be skipped by passing
// null, the entry itself may not.
template <class T>
BOOL ResultCopyKind(const std::vector<std::pair<int, T>>& list, int index, int* kind, T* out) {
  if (out == nullptr || index < 0 || index >= static_cast<int>(list.size())) return FALSE;
  if (kind) *kind = list[static_cast<std::size_t>(index)].first;
  *out = list[static_cast<std::size_t>(index)].second;
  return TRUE;
}

// The trading-date lists a login result and a trading-date result both carry.
template <class Interface, class Data>
class CDatedView : public CResultView<Interface> {
 public:
  // The base is built first, so the result is already referenced when data_ is bound to its
  // payload. std::get throws if the payload is of another type, which is why the factory tests the
  // kind beforehand. Data can be any payload type with tdates and accTdates lists.
  explicit CDatedView(CTSResult* result) : CResultView<Interface>(result), data_(std::get<Data>(result->GetPayload())) {}
  int GetTDateCount() override { return static_cast<int>(data_.tdates.size()); }
  BOOL GetTDate(int index, int* kind, HVP_TDATEINFO* out) override { return ResultCopyKind(data_.tdates, index, kind, out); }
  int GetAccTDateCount() override { return static_cast<int>(data_.accTdates.size()); }
  BOOL GetAccTDate(int index, int* kind, HVP_ACCTDATEINFO* out) override {
    return ResultCopyKind(data_.accTdates, index, kind, out);
  }

 protected:
  // Refers into the result's payload without copying; it stays valid through the reference the
  // base class holds.
  const Data& data_;
};

// Code, error code and description come from the result itself, the rest from its login payload.
class CLoginView final : public CDatedView<ITSResultLogin, TSLoginResultData> {
 public:
  explicit CLoginView(CTSResult* result) : CDatedView(result) {}
  int GetResultCode() override { return result_->GetResultCode(); }
  std::int64_t GetServerTime() override { return data_.serverTime; }
  std::string GetErrorCode() override { return result_->GetErrorCode(); }
  std::string GetDescription() override { return result_->GetDescription(); }
  // FALSE also means that the login brought no quote account; out is then left untouched.
  BOOL GetQuoteAccInfo(HVP_QUOTEACCINFO* out) override {
    if (out == nullptr || !data_.hasQuoteAccount) return FALSE;
    *out = data_.quoteAccount;
    return TRUE;
  }
  // Looks up by kind, not by position. Both outputs are optional, so a caller can ask for the
  // length alone. The length is the byte count without a terminator: "abc" gives 3.
  BOOL GetAuthData(int kind, std::string* data, int* length) override {
    auto it = data_.authData.find(kind);
    if (it == data_.authData.end()) return FALSE;
    if (data) *data = it->second;
    if (length) *length = static_cast<int>(it->second.size());
    return TRUE;
  }
  std::string GetTradeUID() override { return data_.tradeUid; }
  std::string GetAuthKey() override { return data_.authKey; }
  int GetAccCount() override { return static_cast<int>(data_.accounts.size()); }
  BOOL GetAccInfo(int index, AccInfo* out) override { return ResultCopy(data_.accounts, index, out); }
  int GetCACount() override { return static_cast<int>(data_.caInfos.size()); }
  BOOL GetCAInfo(int index, HVP_CAINFO* out) override { return ResultCopy(data_.caInfos, index, out); }
  std::string GetPermission() override { return data_.permission; }
  std::string GetExtra() override { return data_.extra; }
  std::string GetUserExtra() override { return data_.userExtra; }
  std::string GetTradeExtra() override { return data_.tradeExtra; }
  std::string GetVersion() override { return data_.version; }
  BOOL IsTestAccount() override { return data_.testAccount ? TRUE : FALSE; }
};

// Here the code and description are those of the payload, not the result's own texts of the same
// names.
class CChangePwdView final : public CResultView<ITSResultChangePwd> {
 public:
  explicit CChangePwdView(CTSResult* result)
      : CResultView(result), data_(std::get<TSChangePwdResultData>(result->GetPayload())) {}
  BOOL IsRefused() override { return data_.refused ? TRUE : FALSE; }
  std::string GetCode() override { return data_.code; }
  std::string GetDescription() override { return data_.description; }

 private:
  const TSChangePwdResultData& data_;
};

class CSignCheckView final : public CResultView<ITSResultCASignCheck> {
 public:
  explicit CSignCheckView(CTSResult* result)
      : CResultView(result), data_(std::get<TSSignCheckResultData>(result->GetPayload())) {}
  BOOL GetFlag() override { return data_.flag ? TRUE : FALSE; }
  std::string GetText() override { return data_.text; }

 private:
  const TSSignCheckResultData& data_;
};

class CTDateView final : public CDatedView<ITSResultTDate, TSTDateResultData> {
 public:
  explicit CTDateView(CTSResult* result) : CDatedView(result) {}
  std::int64_t GetServerTime() override { return data_.serverTime; }
};

class COrderView final : public CResultView<ITSResultOrder> {
 public:
  explicit COrderView(CTSResult* result)
      : CResultView(result), data_(std::get<TSOrderResultData>(result->GetPayload())) {}
  int GetAnswerCount() override { return static_cast<int>(data_.answers.size()); }
  // Each output is optional, so a caller may pass null for what it does not need; on a bad index
  // none is written. A TRUE return says that the answer exists, while booked says whether the
  // order was accepted.
  BOOL GetAnswer(int index, BOOL* booked, std::string* orderNo, std::string* tdate, std::string* oid,
                 std::string* code, std::string* message) override {
    if (index < 0 || index >= GetAnswerCount()) return FALSE;
    const TSOrderAnswer& answer = data_.answers[static_cast<std::size_t>(index)];
    if (booked) *booked = answer.booked ? TRUE : FALSE;
    if (orderNo) *orderNo = answer.orderNo;
    if (tdate) *tdate = answer.tdate;
    if (oid) *oid = answer.oid;
    if (code) *code = answer.code;
    if (message) *message = answer.message;
    return TRUE;
  }

 private:
  const TSOrderResultData& data_;
};

// Serves the payload's rows only; the holdings and positions lists beside them are not reached
// through this view.
class CHoldingView final : public CResultView<ITSResultHolding> {
 public:
  explicit CHoldingView(CTSResult* result)
      : CResultView(result), data_(std::get<TSHoldingResultData>(result->GetPayload())) {}
  int GetRowCount() override { return static_cast<int>(data_.rows.size()); }
  BOOL GetRow(int index, HVP_HOLDING_ROW* out) override { return ResultCopy(data_.rows, index, out); }

 private:
  const TSHoldingResultData& data_;
};

}  // namespace

// The constructor and destructor are private, so results live on the heap and end through Release.
// The caller owns the one reference a new result starts with. The texts and payload are moved
// along, not copied.
CTSResult* CTSResult::Create(int code, std::string errorCode, std::string description, Payload payload) {
  return new CTSResult(code, std::move(errorCode), std::move(description), std::move(payload));
}

CTSResult::CTSResult(int code, std::string errorCode, std::string description, Payload payload)
    : code_(code), errorCode_(std::move(errorCode)), description_(std::move(description)), payload_(std::move(payload)) {}

// Runs when the last reference goes, so no view can still be reading the payload. get_if gives
// null for the other payload kinds, which need no step of their own.
CTSResult::~CTSResult() {
  // Account passwords and certificate keys travel in a login result; they do not stay behind in memory.
  if (auto* login = std::get_if<TSLoginResultData>(&payload_)) {
    for (AccInfo& account : login->accounts) std::memset(account.password, 0, sizeof(account.password));
    for (HVP_CAINFO& ca : login->caInfos) std::memset(ca.signerKey, 0, sizeof(ca.signerKey));
  }
}

ULONG CTSResult::Release() {
  ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

// The kind test keeps the std::get in the view's constructor from throwing. The returned view
// carries one reference for the caller, separate from the caller's reference to the result.
ITSResultLogin* CreateLoginResultView(CTSResult* result) {
  if (result == nullptr || !std::holds_alternative<TSLoginResultData>(result->GetPayload())) return nullptr;
  return new CLoginView(result);
}

ITSResultChangePwd* CreateChangePwdResultView(CTSResult* result) {
  if (result == nullptr || !std::holds_alternative<TSChangePwdResultData>(result->GetPayload())) return nullptr;
  return new CChangePwdView(result);
}

// A login result carries the same date lists but is a different payload type, so it gives null
// here; its dates are read through the login view.
ITSResultTDate* CreateTDateResultView(CTSResult* result) {
  if (result == nullptr || !std::holds_alternative<TSTDateResultData>(result->GetPayload())) return nullptr;
  return new CTDateView(result);
}

ITSResultCASignCheck* CreateSignCheckResultView(CTSResult* result) {
  if (result == nullptr || !std::holds_alternative<TSSignCheckResultData>(result->GetPayload())) return nullptr;
  return new CSignCheckView(result);
}

ITSResultOrder* CreateOrderResultView(CTSResult* result) {
  if (result == nullptr || !std::holds_alternative<TSOrderResultData>(result->GetPayload())) return nullptr;
  return new COrderView(result);
}

// The market has to match as well as the kind: a result of market 2 asked for as market 3 gives
// null, as does a result without holdings.
ITSResultHolding* CreateHoldingResultView(CTSResult* result, int market) {
  if (result == nullptr) return nullptr;
  const auto* data = std::get_if<TSHoldingResultData>(&result->GetPayload());
  if (data == nullptr || data->market != market) return nullptr;
  return new CHoldingView(result);
}
