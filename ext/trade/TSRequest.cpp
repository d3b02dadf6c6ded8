#include "ext/trade/TSRequest.h"

#include <cstring>

#include <openssl/crypto.h>

#include "ext/login/NotifyQueue.h"
#include "ext/trade/TSOrderQuery.h"
#include "ext/trade/TSTransport.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/Event.h"
#include "plugins/interface/ICAPlugin.h"

bool IsAccountQuery(TSRequestKind kind) {
  switch (kind) {
    case TSRequestKind::QueryTrade:
    case TSRequestKind::TfxQueryTrade:
    case TSRequestKind::QueryHolding:
    case TSRequestKind::HKQueryHolding:
    case TSRequestKind::TfxQueryOI:
    case TSRequestKind::TfxQueryOI2:
    case TSRequestKind::MixQueryData:
      return true;
    default:
      // So are the report queries and the order detail queries.
      return CTSOrderQuery::Serves(kind) || CTSOrderQuery::ServesDetail(kind);
  }
}

namespace {
// Serial numbers of the requests of the run: with the kind they name a request, so a completion that comes
// back after its request was dropped is never taken for a newer one.
std::atomic<int> g_requestSerial{0};

// The field names of the records that carry parameters; none for the others.
std::vector<std::string> ParamFieldsOf(TSRequestKind kind) {
  // The order and fill lists take the day and the quiet flag, as the two holdings do.
  if (CTSOrderQuery::Serves(kind)) return {"Date", "Quiet"};
  switch (kind) {
    case TSRequestKind::TDate:
      return {"DateKind"};
    case TSRequestKind::QueryHolding:
    case TSRequestKind::HKQueryHolding:
      return {"Date", "Quiet"};
    case TSRequestKind::TfxQueryOI:
    case TSRequestKind::TfxQueryOI2:
      return {"Date", "Value1", "Value2", "Value3", "Value4", "Value5"};
    default:
      return {};
  }
}

class CTSParam final : public ITSParam {
 public:
  explicit CTSParam(std::vector<std::string> fields) : fields_(std::move(fields)) {}
  BOOL SetCount(int count) override {
    if (count < 0 || count > kTSParamMostValues) return FALSE;
    fields_.resize(static_cast<std::size_t>(count));
    return TRUE;
  }
  BOOL SetText(int index, const char* text) override {
    if (index < 0 || index >= GetCount() || text == nullptr) return FALSE;
    fields_[static_cast<std::size_t>(index)] = text;
    return TRUE;
  }
  BOOL SetInt(int index, int value) override { return SetText(index, std::to_string(value).c_str()); }
  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override {
    ULONG left = --refs_;
    if (left == 0) delete this;
    return left;
  }
  int GetCount() override { return static_cast<int>(fields_.size()); }
  std::string GetField(int index) override {
    return index >= 0 && index < GetCount() ? fields_[static_cast<std::size_t>(index)] : std::string();
  }

 private:
  ~CTSParam() override = default;
  std::atomic<ULONG> refs_{1};
  std::vector<std::string> fields_;
};
}  // namespace

ITSParam* CreateTSParam(std::vector<std::string> texts) { return new CTSParam(std::move(texts)); }

CTSRequest::CTSRequest(TSRequestKind kind, ITSObject* service, const void* record, std::size_t size)
    : kind_(kind), serial_(++g_requestSerial), service_(service), record_(static_cast<const BYTE*>(record), static_cast<const BYTE*>(record) + size) {
  if (service_ != nullptr) service_->AddRef();
}

CTSRequest::~CTSRequest() {
  // Login and password records hold passwords: they do not stay behind in freed memory.
  if (!record_.empty()) OPENSSL_cleanse(record_.data(), record_.size());
  // An account record may carry the trade password.
  if (!account_.empty()) OPENSSL_cleanse(account_.data(), account_.size());
  if (result_ != nullptr) result_->Release();
  if (service_ != nullptr) service_->Release();
}

ULONG CTSRequest::Release() {
  ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

CTSRequest::State CTSRequest::GetState() {
  std::lock_guard<std::mutex> lock(mutex_);
  return state_;
}

int CTSRequest::Start(const HVP_NOTIFYPARAM* notify) {
  ITSTransport* transport = HVPGetTransport();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ != State::Created) {
      errorText_ = "the request was already started";
      return HVP_CALL_BUSY;
    }
    if (transport == nullptr) {
      errorText_ = "no trade transport is available";
      return HVP_CALL_NO_TRANSPORT;
    }
    hasNotify_ = notify != nullptr;
    if (notify != nullptr) notify_ = *notify;
    state_ = State::Running;
  }
  // The running request keeps itself alive until it is completed or cancelled.
  AddRef();
  int sent = transport->Send(this);
  if (sent < 0) {
    {
      std::lock_guard<std::mutex> lock(mutex_);
      state_ = State::Created;
      errorText_ = "the trade transport refused the request";
    }
    Release();
    return HVP_CALL_FAILED;
  }
  return HVP_CALL_OK;
}

int CTSRequest::Call(const HVP_NOTIFYPARAM* notify) { return Start(notify); }

int CTSRequest::CallNoWait() { return Start(nullptr); }

int CTSRequest::Cancel() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ != State::Running) return HVP_CALL_FAILED;
    state_ = State::Cancelled;
  }
  if (ITSTransport* transport = HVPGetTransport()) transport->Cancel(this);
  Release();
  return HVP_CALL_OK;
}

void CTSRequest::Complete(ITSResult* result, const std::string& error) {
  HVP_NOTIFYPARAM notify;
  bool hasNotify;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ != State::Running) return;
    state_ = State::Done;
    if (result != nullptr) {
      result->AddRef();
      result_ = result;
    }
    errorText_ = error;
    notify = notify_;
    hasNotify = hasNotify_;
  }
  if (hasNotify) {
    if (notify.event != nullptr) notify.event->SetEvent();
    if (notify.hWnd != nullptr) {
      CNotifyQueue::PostValue(notify.hWnd, notify.message != 0 ? notify.message : WM_TRADE_REQUEST_DONE, 0,
                              notify.tag);
    }
  }
  Release();
}

BOOL CTSRequest::GetResult(ITSResult** out) {
  if (out == nullptr) return FALSE;
  std::lock_guard<std::mutex> lock(mutex_);
  if (state_ != State::Done || result_ == nullptr) return FALSE;
  result_->AddRef();
  *out = result_;
  return TRUE;
}

BOOL CTSRequest::SetSignString(const char* text) {
  if (kind_ != TSRequestKind::CASignCheck || text == nullptr) return FALSE;
  std::lock_guard<std::mutex> lock(mutex_);
  signString_ = text;
  return TRUE;
}

int CTSRequest::Sign(ICAPlugin* plugin, const char* signer, const char* signerKey, const char*, const char* text) {
  std::string data;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (kind_ != TSRequestKind::CASignCheck || plugin == nullptr || signString_.empty()) {
      errorText_ = "nothing to sign";
      errorCode_ = -1;
      return HVP_CALL_FAILED;
    }
    data = signString_;
  }
  char* signature = nullptr;
  char* serialNo = nullptr;
  int signedOk = plugin->SignData(signer ? signer : "", signerKey ? signerKey : "", data.c_str(), &signature, &serialNo);
  std::lock_guard<std::mutex> lock(mutex_);
  if (signedOk != 1) {
    std::string reason;
    std::int32_t code = 0;
    plugin->GetLastError(reason, code);
    errorText_ = reason;
    errorCode_ = code;
    delete[] signature;
    delete[] serialNo;
    return HVP_CALL_FAILED;
  }
  signature_ = signature ? signature : "";
  serialNo_ = serialNo ? serialNo : "";
  signArgument_ = text ? text : "";
  delete[] signature;
  delete[] serialNo;
  errorText_.clear();
  errorCode_ = 0;
  return HVP_CALL_OK;
}

std::string CTSRequest::GetErrorText() {
  std::lock_guard<std::mutex> lock(mutex_);
  return errorText_;
}

int CTSRequest::GetErrorCode() {
  std::lock_guard<std::mutex> lock(mutex_);
  return errorCode_;
}

std::string CTSRequest::GetSignString() {
  std::lock_guard<std::mutex> lock(mutex_);
  return signString_;
}

std::string CTSRequest::GetSignature() {
  std::lock_guard<std::mutex> lock(mutex_);
  return signature_;
}

std::string CTSRequest::GetSerialNo() {
  std::lock_guard<std::mutex> lock(mutex_);
  return serialNo_;
}

std::string CTSRequest::GetSignArgument() {
  std::lock_guard<std::mutex> lock(mutex_);
  return signArgument_;
}

BOOL CTSRequest::SetAccInfo(const HVP_ACCOUNT_INFO* account) {
  if (account == nullptr || !IsAccountQuery(kind_)) return FALSE;
  std::lock_guard<std::mutex> lock(mutex_);
  if (state_ != State::Created) return FALSE;
  const BYTE* bytes = reinterpret_cast<const BYTE*>(account);
  if (!account_.empty()) OPENSSL_cleanse(account_.data(), account_.size());
  account_.assign(bytes, bytes + sizeof(HVP_ACCOUNT_INFO));
  return TRUE;
}

void CTSRequest::GetIDPair(int* first, int* second) {
  if (first != nullptr) *first = static_cast<int>(kind_);
  if (second != nullptr) *second = serial_;
}

int CTSRequest::GetAccountCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  return account_.empty() ? 0 : 1;
}

BOOL CTSRequest::GetAccount(int index, HVP_ACCOUNT_INFO* out) {
  if (out == nullptr) return FALSE;
  std::lock_guard<std::mutex> lock(mutex_);
  if (index != 0 || account_.size() != sizeof(HVP_ACCOUNT_INFO)) return FALSE;
  std::memcpy(out, account_.data(), sizeof(HVP_ACCOUNT_INFO));
  return TRUE;
}

BOOL CTSRequest::GetParam(ITSParam** out) {
  if (out == nullptr) return FALSE;
  std::vector<std::string> fields = ParamFieldsOf(kind_);
  if (fields.empty()) return FALSE;
  *out = new CTSParam(std::move(fields));
  return TRUE;
}
