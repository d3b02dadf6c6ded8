#include "services/UserAcc.h"

#include <cstring>
#include <strings.h>

#include "services/SecretWipe.h"

CUserAcc::~CUserAcc() {
  ClearAccounts();
  ClearLoginRecords();
  WipeString(authKey_);
}

void CUserAcc::SetAuthKey(const std::string& key) {
  WipeString(authKey_);
  authKey_ = key;
}

const AccInfo* CUserAcc::GetAccount(int n) const {
  if (n < 0 || n >= GetAccountCount()) return nullptr;
  return &accounts_[static_cast<size_t>(n)];
}

void CUserAcc::AddAccount(const AccInfo& record) {
  for (AccInfo& account : accounts_) {
    if (account.kind == record.kind &&
        strncasecmp(account.tradeId, record.tradeId, sizeof account.tradeId) == 0) {
      WipeBytes(&account, sizeof account);
      account = record;
      return;
    }
  }
  accounts_.push_back(record);
}

void CUserAcc::ClearAccounts() {
  // The records hold the trade password: nothing of them stays in freed memory.
  if (!accounts_.empty()) WipeBytes(accounts_.data(), accounts_.size() * sizeof(AccInfo));
  accounts_.clear();
}

const HVP_CAINFO* CUserAcc::GetLoginRecord(int n) const {
  if (n < 0 || n >= GetLoginRecordCount()) return nullptr;
  return &loginRecords_[static_cast<size_t>(n)];
}

void CUserAcc::AddLoginRecord(const HVP_CAINFO& record) {
  for (const HVP_CAINFO& kept : loginRecords_) {
    if (std::memcmp(&kept, &record, sizeof record) == 0) return;
  }
  loginRecords_.push_back(record);
}

void CUserAcc::ClearLoginRecords() {
  // Certificate records hold the signer key.
  if (!loginRecords_.empty()) WipeBytes(loginRecords_.data(), loginRecords_.size() * sizeof(HVP_CAINFO));
  loginRecords_.clear();
}
