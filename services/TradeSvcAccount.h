#pragma once
// The program's own record of one trade service: its display name, the identities the user logged in with (in
// login order) and which of them is current and which logged in first.

#include <memory>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "services/TradeService.h"
#include "services/UserAcc.h"

class CTradeSvcAccount : public CTradeService {
 public:
  explicit CTradeSvcAccount(const std::string& tsid) : CTradeService(tsid) {}
  ~CTradeSvcAccount() override { Clear(TRUE); }

  // Stores a non-empty value and returns the current one.
  const std::string& TSName(const std::string& value = {}) {
    if (!value.empty()) name_ = value;
    return name_;
  }
  const std::string& UpdateMainUID(const std::string& value = {}) {
    if (!value.empty()) mainUid_ = value;
    return mainUid_;
  }
  const std::string& GetMainUID() const { return mainUid_; }
  const std::string& GetUID() const { return uid_; }
  void SetUID(const std::string& uid) { uid_ = uid; }
  // Forgets the main and the current UID (the identities were dropped at a disconnect).
  void ResetUIDs() {
    uid_.clear();
    mainUid_.clear();
  }
  int GetMultiUID() const { return multiUid_; }
  void SetMultiUID(int value) { multiUid_ = value; }

  CUserAcc* FindUserAcc(const std::string& uid) const;
  CUserAcc* GetUserAcc(int n) const;
  int GetUserCount() const { return static_cast<int>(users_.size()); }
  // Appends an identity unless one of that UID exists; TRUE.
  BOOL AddUserAcc(const std::string& uid, const std::string& dispUid);
  // The identity of the record's UID (made with the record's UID and display UID when missing) keeps a copy.
  BOOL AddAccInfo(const AccInfo& record);
  // A certificate record kept for the identity (once); FALSE when the identity is missing.
  BOOL AddLoginRecord(const std::string& uid, const HVP_CAINFO& record);
  BOOL ClearLoginRecords(const std::string& uid);
  // Forgets the identity's accounts and certificate records; with remove also the identity.
  BOOL RemoveUser(const std::string& uid, BOOL remove);
  // Exchanges the list places of two identities; FALSE when either is missing.
  BOOL SwapUsers(const std::string& uid1, const std::string& uid2);
  void SetAuthKey(const std::string& uid, const std::string& key);
  CUserAcc* SetLoggedIn(const std::string& uid, int value);
  int GetLoggedIn(const std::string& uid) const;
  // Forgets what the identities hold; with removeIdentities also the identities themselves.
  BOOL Clear(BOOL removeIdentities);
  // The identities of the main UID kept from one run to the next in "<User>/UID/<main UID>.uid": TRUE loads
  // (adds the listed identities), FALSE saves (nothing with at most one identity). FALSE when the main UID cannot
  // name a file of ours, the file cannot be read or the folder cannot be made.
  BOOL LoadUidFile(BOOL load);
  // The identity file of the main UID; empty when the UID is not one safe file name.
  std::string GetUidFilePath() const;
  // The header block that identifies the user to the broker's web pages: one "Name: value\r\n" line per
  // header with a value; empty when the current UID has no identity.
  std::string GetHttpHeaders(const std::string& accountId, const std::string& stockId) const;

 private:
  std::string name_;
  std::string uid_;
  std::string mainUid_;
  int multiUid_ = 0;
  std::vector<std::unique_ptr<CUserAcc>> users_;
};
