/*
 * Supplies the defaults of a trade input: markets are checked against the active service, while
 * holding and taking orders is left to derived classes.
 */
#include "trade/TradePaneBase.h"

#include <string>
#include <vector>

#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"

BOOL CTradePaneBase::IsSupportedSymbol(const std::string& symbol) {
  const std::size_t dot = symbol.find('.');
  // Only the first dot splits: "A.B.C" gives market "B.C".
  const std::string market = dot == std::string::npos ? symbol : symbol.substr(dot + 1);
  for (const std::string& code : CDealMgr::GetSupportMarket(GetActiveTSID())) {
    if (code == market) return TRUE;
  }
  return FALSE;
}

std::string CTradePaneBase::GetActiveTSID() {
  CDealMgr* deal = DealMgr();
  return deal != nullptr ? deal->GetActServiceTSID() : std::string();
}

int CTradePaneBase::GetDefaultSide() { return kOrderSideNone; }

COrder* CTradePaneBase::GetCurrentOrder() { return nullptr; }

void CTradePaneBase::OnTradeOrder(COrder*) {}
