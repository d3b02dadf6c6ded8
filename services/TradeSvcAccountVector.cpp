#include "services/TradeSvcAccountVector.h"

namespace {
CTradeSvcAccountVector g_tradeSvcAccounts;
}  // namespace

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
