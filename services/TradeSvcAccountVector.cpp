/*
 * Holds the service records in the order they were added and finds them by their id with a linear
 * search. The other per-service calls go through Find and answer FALSE or 0 when it gives null.
 */
#include "services/TradeSvcAccountVector.h"

#include "platform/core/TextCompare.h"

namespace {
CTradeSvcAccountVector g_tradeSvcAccounts;
}  // namespace

// The address is a constant, so the pointer is set before any constructor of a global object runs.
CTradeSvcAccountVector* g_pTradeSvcAccounts = &g_tradeSvcAccounts;

CTradeSvcAccount* CTradeSvcAccountVector::Find(const std::string& tsid) const {
  for (const auto& service : services_) {
    if (service->GetTSID() == tsid) return service.get();
  }
  return nullptr;
}

BOOL CTradeSvcAccountVector::AddService(const std::string& tsid) {
  if (Find(tsid) == nullptr) services_.push_back(std::make_unique<CTradeSvcAccount>(tsid));
  return TRUE;
}

BOOL CTradeSvcAccountVector::SetServiceName(const std::string& tsid, const std::string& name) {
  CTradeSvcAccount* service = Find(tsid);
  if (service == nullptr) return FALSE;
  // An empty name leaves the old one in place, and the call still answers TRUE.
  service->TSName(name);
  return TRUE;
}

int CTradeSvcAccountVector::GetUserCount(const std::string& tsid) const {
  CTradeSvcAccount* service = Find(tsid);
  return service != nullptr ? service->GetUserCount() : 0;
}

CTradeSvcAccount* CTradeSvcAccountVector::GetAt(int n) const {
  if (n < 0 || n >= GetCount()) return nullptr;
  return services_[static_cast<size_t>(n)].get();
}

BOOL CTradeSvcAccountVector::HasAccount(int accountKind, const std::string& tradeId, BOOL prefix) const {
  for (const auto& service : services_) {
    for (int u = 0; u < service->GetUserCount(); ++u) {
      const CUserAcc* user = service->GetUserAcc(u);
      for (int a = 0; user != nullptr && a < user->GetAccountCount(); ++a) {
        const AccInfo* account = user->GetAccount(a);
        if (account == nullptr || account->kind != accountKind) continue;
        const std::string id = RecordFieldText(account->tradeId, sizeof account->tradeId);
        // With prefix, the text 98 matches the id 9801 but not the id 9; an empty text then
        // matches any account of the kind.
        if (prefix ? id.compare(0, tradeId.size(), tradeId) == 0 && id.size() >= tradeId.size() : id == tradeId)
          return TRUE;
      }
    }
  }
  return FALSE;
}
