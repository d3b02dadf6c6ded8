#include "app/TradeContainerLink.h"

#include <string>
#include <utility>

#include "app/KvcMgr.h"
#include "app/kvApp.h"
#include "ext/trade/DealMgr.h"
#include "services/MgrHV2.h"
#include "services/TradeSvcAccountVector.h"
#include "trade/KvtContainerFace.h"

void LinkTradeContainers() {
  KvtContainerServices services;
  services.frameMgr = [] { return GetFrameMgr(); };
  services.signalTradeServer = [](const std::string& tsid, int action) {
    return KvcMgr().GetMgrHV2()->SignalServers(tsid, action);
  };
  services.mainUID = []() -> std::string {
    CDealMgr* deal = DealMgr();
    CTradeSvcAccount* service = deal != nullptr && g_pTradeSvcAccounts != nullptr
                                    ? g_pTradeSvcAccounts->Find(deal->GetActServiceTSID())
                                    : nullptr;
    return service != nullptr ? service->UpdateMainUID() : std::string();
  };
  CKvtContainerFace::SetServices(std::move(services));
}
