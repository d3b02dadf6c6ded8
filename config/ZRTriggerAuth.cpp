/*
 * Decides from the login's order-return record and the strategy store's settings which trigger
 * kinds the user may set up. IsAllowed holds the rule and GetAllowedKinds applies it to both
 * kinds. No answer is kept, so a question about kind 0 runs the check again.
 */
#include "config/ZRTriggerAuth.h"

#include "config/StrategyStoreConfig.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "util/UtilConstants.h"

namespace {

constexpr int kKindStrategy = 0;
constexpr int kKindPrice = 1;

// The login's order-return record names a service kind: it has a server, of a type other than 0.
BOOL LoginHasOrderReturnService() {
  KVS_NEBINFO record;
  record.Clear();
  // The name is read here, before Free gives the record back.
  const bool has = KVSGetNEBInfo(&record) && record.name[0] != '\0' && record.type != 0;
  record.Free();
  return has ? TRUE : FALSE;
}

}  // namespace

CZRTriggerAuth& CZRTriggerAuth::GetInstance(OrderReturnCheck hasOrderReturnService) {
  static CZRTriggerAuth instance(hasOrderReturnService != nullptr ? hasOrderReturnService
                                                                   : LoginHasOrderReturnService);
  return instance;
}

BOOL CZRTriggerAuth::IsAllowed(int kind) const {
  if (kind == kKindPrice) return TRUE;
  // An unknown kind is refused before check_ is called.
  if (kind != kKindStrategy || check_()) return FALSE;
  const CStrategyStoreConfig& store = CStrategyStoreConfig::GetInstance();
  return !store.GetStoreAddress().empty() && !store.GetTemplateText().empty();
}

BOOL CZRTriggerAuth::GetAllowedKinds(std::vector<int>& kinds) const {
  kinds.clear();
  for (int kind : {kKindStrategy, kKindPrice})
    if (IsAllowed(kind)) kinds.push_back(kind);
  // Kind 1 passes in any case, so the list ends as {1} or {0, 1} and the result is FALSE.
  return kinds.empty() ? TRUE : FALSE;
}

std::string CZRTriggerAuth::GetKindName(int kind) {
  if (kind == kKindStrategy) return LoadString(IDS_TRIGGER_KIND_STRATEGY);
  if (kind == kKindPrice) return LoadString(IDS_TRIGGER_KIND_PRICE);
  return std::string();
}
