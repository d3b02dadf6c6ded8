#include "services/TradeSvcAccount.h"

CUserAcc* CTradeSvcAccount::FindUserAcc(const std::string& uid) const {
  for (const auto& user : users_) {
    if (user->GetUID() == uid) return user.get();
  }
  return nullptr;
}

CUserAcc* CTradeSvcAccount::GetUserAcc(int n) const {
  if (n < 0 || n >= GetUserCount()) return nullptr;
  return users_[static_cast<size_t>(n)].get();
}

BOOL CTradeSvcAccount::AddUserAcc(const std::string& uid, const std::string& dispUid) {
  if (FindUserAcc(uid) == nullptr) users_.push_back(std::make_unique<CUserAcc>(uid, dispUid));
  return TRUE;
}

BOOL CTradeSvcAccount::Clear(BOOL removeIdentities) {
  for (const auto& user : users_) user->SetLoggedIn(0);
  if (removeIdentities) users_.clear();
  return TRUE;
}
