#pragma once
// The proxy's object for one trade server: connection state, user record, accounts and certificate records.
// Every change the program must hear of is handed to the proxy's notifier (a type-0 status for a new state,
// a type-1 account notification for changed accounts).

#include <atomic>
#include <functional>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeServerList.h"

class CTSConfig;

class CTSObject final : public ITSObject {
 public:
  using Notifier = std::function<void(int type, const HVP_NOTIFY& payload)>;
  CTSObject(const TradeServerConfig& config, Notifier notifier);

  ULONG AddRef() override { return ++refs_; }
  ULONG Release() override;
  BOOL GetConfig(ITSConfig** out) override;
  BOOL SetState(int state) override;
  BOOL GetState(int* state) override;
  BOOL SetUserInfo(const HVP_USERINFO* user) override;
  BOOL ClearAccount() override;
  BOOL AddAccount(const AccInfo* account) override;
  BOOL UpdateAccount(const AccInfo* account) override;
  int GetAccountCount() override;
  BOOL GetAccount(int index, AccInfo* out) override;
  BOOL AddCAInfo(const char* owner, const HVP_CAINFO* record) override;
  BOOL GetCAInfo(int type, const char* owner, HVP_CAINFO* out) override;

  const std::string& GetTSID() const { return tsid_; }
  // What HVClearAllCache forgets: the user record and the certificate records.
  void ClearCache();
  // Stops notifying (the proxy is finishing); the object lives on until its last reference goes.
  void Detach();
  // The user record last set (for the proxy's requests).
  HVP_USERINFO GetUserInfo();

 private:
  ~CTSObject() override;
  void Notify(int type, const char* account);

  std::atomic<ULONG> refs_{1};
  const std::string tsid_;
  CTSConfig* config_;
  std::mutex mutex_;
  Notifier notifier_;
  int state_ = HVP_STATE_DISCONNECTED;
  HVP_USERINFO user_{};
  std::vector<AccInfo> accounts_;
  std::vector<std::pair<std::string, HVP_CAINFO>> caInfos_;
};
