#include "app/StrategyStoreSetup.h"

#include "app/StrategyStoreURLMgrImp.h"
#include "app/ProgramFacts.h"
#include "config/StrategyStoreConfig.h"
#include "data/StockMgr.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/Profile.h"
#include "platform/core/TextTrim.h"

std::shared_ptr<IStrategyStoreURLMgr> MakeProgramStrategyStore(const IProgramFacts& program) {
  const std::string address = CStrategyStoreConfig::GetInstance().GetStoreAddress();
  StrategyStoreSources sources;
  sources.expandUrlMacros = [&program](const std::string& text) { return program.ExpandUrlMacros(text, nullptr); };
  sources.userId = [] { return g_pStockMgr != nullptr ? g_pStockMgr->GetUserID() : std::string(); };
  sources.tokenKey =
      TrimWhitespace(GetPrivateProfileStringA(kStrategyStoreSection, kStrategyStoreTokenKey, "", program.GetIniPath()));
  // The demo's store is its broker inside the program, served under the certificate the build made beside it:
  // that certificate, and no other, verifies it.
  if (address.find(HVP_DEMO_BROKER_MARKER) != std::string::npos)
    sources.caFile = HVGetProgramFolder() + "/" + HVP_DEMO_CERT_FILE;
  // The alert data sets its address and templates and switches it on.
  return std::make_shared<CStrategyStoreURLMgrImp>(std::move(sources));
}
