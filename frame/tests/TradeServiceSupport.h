#pragma once
// The frame tests' trade library: the trade proxy started on a program folder whose server list the test
// gives, and the deal manager with the first server active; stopped again by StopTradeServices.

#include <string>

#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/tests/TempDir.h"

inline bool StartTradeServices(TempDir& folder, const std::string& serversXml) {
  folder.Write(HVP_SERVER_FILE, serversXml);
  HVSetProgramFolder(folder.path());
  return HVInit(nullptr, "trade", "trade proxy", nullptr) && HVInitData("r", "i", "127.0.0.1", "VK", "a", "b") &&
         HVPInit(nullptr, "trade proxy", 1) && StartDealMgr()->SetActService(0);
}

inline void StopTradeServices() {
  StopDealMgr();
  HVFini();
  HVSetProgramFolder(std::string());
}
