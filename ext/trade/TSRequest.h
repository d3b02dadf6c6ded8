#pragma once
// One trade request of the proxy: its kind, the caller's record (copied), and the run of Call or CallNoWait,
// Complete by the transport (or Cancel by the caller), and the answer. On completion the notify parameter's
// event is set and its window gets the completion message.

#include <atomic>
#include <mutex>
#include <string>
#include <vector>

#include "ext/trade/ITSRequest.h"
#include "ext/trade/ITSObject.h"

enum class TSRequestKind {
  Login,
  Logout,
  ChangePwd,
  CASignCheck,
  TDate,
  QueryTrade,
  TfxQueryTrade,
  QueryHolding,
  HKQueryHolding,
  TfxQueryOI,
  TfxQueryOI2,
  Order,
  TfxOrder,
  ModifyOrder,
  TfxModifyOrder,
  HKModifyOrder,
  QueryAll,
  QueryMatch,
  HKQueryMergeOrder,
  HKQueryMatch,
  TfxQueryAll,
  TfxQueryMatch,
  QueryOrderDetail,
  TfxQueryOrderDetail,
  MixQueryData,
  HKOrder
};

// Whether a kind of request asks about one account (the caller sets it with SetAccInfo before the start).
bool IsAccountQuery(TSRequestKind kind);
// A new parameter set holding the texts (one reference); HVPCreateTSParam gives an empty one.
ITSParam* CreateTSParam(std::vector<std::string> texts);

class CTSRequest final : public ITSRequest {
 public:
  CTSRequest(TSRequestKind kind, ITSObject* service, const void* record, std::size_t size);

  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override;
  int Call(const HVP_NOTIFYPARAM* notify) override;
  int CallNoWait() override;
  int Cancel() override;
  BOOL GetResult(ITSResult** out) override;
  BOOL SetSignString(const char* text) override;
  int Sign(ICAPlugin* plugin, const char* signer, const char* signerKey, const char* pluginName,
           const char* text) override;
  std::string GetErrorText() override;
  int GetErrorCode() override;
  BOOL SetAccInfo(const HVP_ACCOUNT_INFO* account) override;
  void GetIDPair(int* first, int* second) override;
  int GetAccountCount() override;
  BOOL GetAccount(int index, HVP_ACCOUNT_INFO* out) override;
  BOOL GetParam(ITSParam** out) override;

  TSRequestKind GetKind() const { return kind_; }
  // The caller's record, as given to HVPRequest_*.
  const std::vector<BYTE>& GetRecord() const { return record_; }
  // The account of an account query (HVP_ACCOUNT_INFO); empty until SetAccInfo.
  const std::vector<BYTE>& GetAccount() const { return account_; }
  ITSObject* GetService() const { return service_; }
  // What a sign check sends besides its record: the sign string, the signature and serial number the plug-in
  // made of it, and the "%s|%d" text.
  std::string GetSignString();
  std::string GetSignature();
  std::string GetSerialNo();
  std::string GetSignArgument();

  // The transport's answer: result (a reference is taken; null when the request failed without one) and the
  // error text. Only the first completion of a running request counts.
  void Complete(ITSResult* result, const std::string& error);

  enum class State { Created, Running, Done, Cancelled };
  State GetState();

 private:
  ~CTSRequest() override;
  int Start(const HVP_NOTIFYPARAM* notify);

  std::atomic<ULONG> refs_{1};
  const TSRequestKind kind_;
  const int serial_;
  ITSObject* service_;
  std::vector<BYTE> record_;
  std::vector<BYTE> account_;
  std::mutex mutex_;
  State state_ = State::Created;
  HVP_NOTIFYPARAM notify_{};
  bool hasNotify_ = false;
  ITSResult* result_ = nullptr;
  std::string errorText_;
  int errorCode_ = 0;
  std::string signString_;
  std::string signature_;
  std::string serialNo_;
  std::string signArgument_;
};
