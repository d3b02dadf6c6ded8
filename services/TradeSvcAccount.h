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
  const std::string& GetUID() const { return uid_; }
  void SetUID(const std::string& uid) { uid_ = uid; }
  int GetMultiUID() const { return multiUid_; }
  void SetMultiUID(int value) { multiUid_ = value; }

  CUserAcc* FindUserAcc(const std::string& uid) const;
  CUserAcc* GetUserAcc(int n) const;
  int GetUserCount() const { return static_cast<int>(users_.size()); }
  // Appends an identity unless one of that UID exists; TRUE.
  BOOL AddUserAcc(const std::string& uid, const std::string& dispUid);
  // Forgets what the identities hold; with removeIdentities also the identities themselves.
  BOOL Clear(BOOL removeIdentities);

 private:
  std::string name_;
  std::string uid_;
  std::string mainUid_;
  int multiUid_ = 0;
  std::vector<std::unique_ptr<CUserAcc>> users_;
};
