#pragma once
// One login identity of a trade service: its UID and display UID, the account records and certificate records
// its login returned, its authentication key and whether it is logged in. The account records carry the trade
// password: they are wiped when dropped.

#include <string>
#include <vector>

#include "ext/trade/TradeRecords.h"

class CUserAcc {
 public:
  CUserAcc(std::string uid, std::string dispUid) : uid_(std::move(uid)), dispUid_(std::move(dispUid)) {}
  ~CUserAcc();
  CUserAcc(const CUserAcc&) = delete;
  CUserAcc& operator=(const CUserAcc&) = delete;

  void SetIDs(const std::string& uid, const std::string& dispUid) {
    uid_ = uid;
    dispUid_ = dispUid;
  }
  const std::string& GetUID() const { return uid_; }
  const std::string& GetDispUID() const { return dispUid_; }
  int GetLoggedIn() const { return loggedIn_; }
  void SetLoggedIn(int value) { loggedIn_ = value; }
  const std::string& GetAuthKey() const { return authKey_; }
  void SetAuthKey(const std::string& key);

  int GetAccountCount() const { return static_cast<int>(accounts_.size()); }
  const AccInfo* GetAccount(int n) const;
  // A record of the same kind and trade id (letter case aside) is overwritten; else the record is appended.
  void AddAccount(const AccInfo& record);
  void ClearAccounts();

  int GetLoginRecordCount() const { return static_cast<int>(loginRecords_.size()); }
  const HVP_CAINFO* GetLoginRecord(int n) const;
  // Appended unless an identical record (byte for byte) is there.
  void AddLoginRecord(const HVP_CAINFO& record);
  void ClearLoginRecords();

 private:
  std::string uid_;
  std::string dispUid_;
  std::vector<AccInfo> accounts_;
  std::vector<HVP_CAINFO> loginRecords_;
  int loggedIn_ = 0;
  std::string authKey_;
};
