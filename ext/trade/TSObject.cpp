/*
 * Holds what the proxy knows of one trade server and passes it out only as copies or counted
 * references. One mutex guards the state, the user record, the two lists and the notifier. A
 * setter changes its data under the lock, leaves it, and then calls Notify, which copies the
 * notifier under the lock and calls it outside. Lifetime goes by reference count: the creator
 * holds the first reference, and the last Release deletes the object.
 */
#include "ext/trade/TSObject.h"

#include <algorithm>
#include <cstring>

#include "ext/trade/TSConfig.h"
#include "ext/trade/TradeTestSwitch.h"
#include "platform/core/TextCompare.h"

namespace {


// The password and the other fields do not count: a record with a new password still matches the
// stored one, so it can replace it.
bool SameAccount(const AccInfo& a, const AccInfo& b) {
  return a.kind == b.kind && RecordFieldText(a.tradeId, sizeof(a.tradeId)) == RecordFieldText(b.tradeId, sizeof(b.tradeId));
}

}  // namespace

CTSObject::CTSObject(const TradeServerConfig& config, Notifier notifier)
    : tsid_(config.tsid), config_(new CTSConfig(config)), notifier_(std::move(notifier)) {}

CTSObject::~CTSObject() {
  // Gives up the object's own reference only: whoever got the configuration from GetConfig holds
  // another one.
  config_->Release();
  // The password of the user record does not outlive the object in memory.
  std::memset(&user_, 0, sizeof(user_));
  for (AccInfo& account : accounts_) std::memset(account.password, 0, sizeof(account.password));
  for (auto& [owner, record] : caInfos_) std::memset(record.signerKey, 0, sizeof(record.signerKey));
}

ULONG CTSObject::Release() {
  // The count is kept in a local because the member is gone after the delete.
  ULONG left = --refs_;
  if (left == 0) delete this;
  return left;
}

void CTSObject::Notify(int type, const char* account) {
  Notifier notifier;
  HVP_NOTIFY payload{};
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // The mutex is not recursive: a handler that calls back, say into GetState, would lock itself
    // out if it were called under the lock.
    notifier = notifier_;
    CopyText(payload.tsid, sizeof(payload.tsid), tsid_);
    if (account != nullptr) CopyText(payload.account, sizeof(payload.account), account);
    if (type == HVP_NOTIFY_STATUS) {
      payload.status.code = HVP_STATUS_STATE;
      // This is the state at sending time: after two quick changes both notifications may carry
      // the later one.
      payload.status.flag = state_;
    }
  }
  if (notifier) notifier(type, payload);
}

BOOL CTSObject::GetConfig(ITSConfig** out) {
  if (out == nullptr || HVTestIsFailing(HvOp::GetConfig)) return FALSE;
  config_->AddRef();
  *out = config_;
  return TRUE;
}

BOOL CTSObject::SetState(int state) {
  if (HVTestIsFailing(HvOp::SetState)) return FALSE;
  if (state < HVP_STATE_DISCONNECTED || state > HVP_STATE_CONNECTED) return FALSE;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Setting the present state again succeeds without a notification.
    if (state_ == state) return TRUE;
    state_ = state;
  }
  Notify(HVP_NOTIFY_STATUS, nullptr);
  return TRUE;
}

BOOL CTSObject::GetState(int* state) {
  if (state == nullptr || HVTestIsFailing(HvOp::GetState)) return FALSE;
  std::lock_guard<std::mutex> lock(mutex_);
  *state = state_;
  return TRUE;
}

BOOL CTSObject::SetUserInfo(const HVP_USERINFO* user) {
  if (user == nullptr) return FALSE;
  std::lock_guard<std::mutex> lock(mutex_);
  // Cleared first, so no tail of a longer earlier password stays behind a shorter one.
  std::memset(&user_, 0, sizeof(user_));
  CopyText(user_.uid, sizeof(user_.uid), RecordFieldText(user->uid, sizeof(user->uid)));
  CopyText(user_.password, sizeof(user_.password), RecordFieldText(user->password, sizeof(user->password)));
  return TRUE;
}

HVP_USERINFO CTSObject::GetUserInfo() {
  std::lock_guard<std::mutex> lock(mutex_);
  return user_;
}

BOOL CTSObject::ClearAccount() {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    // Nothing removed means nothing to report.
    if (accounts_.empty()) return TRUE;
    accounts_.clear();
  }
  Notify(HVP_NOTIFY_ACCOUNT, nullptr);
  return TRUE;
}

BOOL CTSObject::AddAccount(const AccInfo* account) {
  if (account == nullptr || account->tradeId[0] == '\0') return FALSE;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(accounts_.begin(), accounts_.end(), [&](const AccInfo& a) { return SameAccount(a, *account); });
    // The same account added again replaces the older copy, so the list never holds it twice.
    if (it != accounts_.end()) *it = *account;
    else accounts_.push_back(*account);
  }
  Notify(HVP_NOTIFY_ACCOUNT, account->tradeId);
  return TRUE;
}

BOOL CTSObject::UpdateAccount(const AccInfo* account) {
  if (account == nullptr) return FALSE;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = std::find_if(accounts_.begin(), accounts_.end(), [&](const AccInfo& a) { return SameAccount(a, *account); });
    // Unlike AddAccount, an unknown account is refused, and no notification goes out.
    if (it == accounts_.end()) return FALSE;
    *it = *account;
  }
  Notify(HVP_NOTIFY_ACCOUNT, account->tradeId);
  return TRUE;
}

int CTSObject::GetAccountCount() {
  std::lock_guard<std::mutex> lock(mutex_);
  return static_cast<int>(accounts_.size());
}

BOOL CTSObject::GetAccount(int index, AccInfo* out) {
  if (out == nullptr || HVTestIsFailing(HvOp::GetAccount)) return FALSE;
  std::lock_guard<std::mutex> lock(mutex_);
  // The list may shrink between GetAccountCount and this call, so a caller's loop must expect
  // FALSE.
  if (index < 0 || index >= static_cast<int>(accounts_.size())) return FALSE;
  *out = accounts_[static_cast<std::size_t>(index)];
  return TRUE;
}

BOOL CTSObject::AddCAInfo(const char* owner, const HVP_CAINFO* record) {
  if (record == nullptr) return FALSE;
  // A null owner gets the same key here as in GetCAInfo, so a record stored without an owner is
  // found without one.
  std::string key = owner ? owner : "";
  std::lock_guard<std::mutex> lock(mutex_);
  for (auto& [o, r] : caInfos_) {
    if (o == key && r.type == record->type) {
      r = *record;
      return TRUE;
    }
  }
  caInfos_.emplace_back(key, *record);
  return TRUE;
}

BOOL CTSObject::GetCAInfo(int type, const char* owner, HVP_CAINFO* out) {
  if (out == nullptr) return FALSE;
  std::string key = owner ? owner : "";
  std::lock_guard<std::mutex> lock(mutex_);
  for (const auto& [o, r] : caInfos_) {
    if (o == key && r.type == type) {
      *out = r;
      return TRUE;
    }
  }
  return FALSE;
}

void CTSObject::ClearCache() {
  std::lock_guard<std::mutex> lock(mutex_);
  std::memset(&user_, 0, sizeof(user_));
  // Keys are wiped before clear, which frees the records without erasing them. Accounts and state
  // stay.
  for (auto& [owner, record] : caInfos_) std::memset(record.signerKey, 0, sizeof(record.signerKey));
  caInfos_.clear();
}

void CTSObject::Detach() {
  std::lock_guard<std::mutex> lock(mutex_);
  // Later calls of Notify find no notifier; one that has already copied it still delivers.
  notifier_ = nullptr;
}
