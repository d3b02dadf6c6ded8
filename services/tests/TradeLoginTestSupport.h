#pragma once
// What every test of the trade bridge's login starts from and ends with: the registry, data and program folders
// in a temporary folder, the language table, and the proxy, the login service's trade side and the services'
// accounts empty.

#include <gtest/gtest.h>

#include <string>

#include "config/Config.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/base/RequestTracker.h"
#include "ext/login/KvsTrade.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeTestSwitch.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Registry.h"
#include "services/MgrHV2.h"
#include "services/TradeSvcAccountVector.h"

inline void StartTradeLoginTest(const std::string& folder) {
  SetRegistryFolder(folder + "/reg");
  SetDataFolder(folder);
  ASSERT_TRUE(CConfig::SetBaseFolder(folder));
  CRegConfig::SetProgramKey("TestMaker", "TestProduct", "VK");
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  HVFini();
  HVTestReset();
  KVSTradeReset();
  CMgrHV2::ResetRestartNeededForTest();
  g_pTradeSvcAccounts->RemoveAll();
  HVSetProgramFolder(folder);
}

inline void EndTradeLoginTest() {
  CRequestTracker::SetTimeUnitMs(0);
  HVFini();
  HVTestReset();
  KVSTradeReset();
  HVSetProgramFolder(std::string());
  g_pTradeSvcAccounts->RemoveAll();
  SetRegistryFolder(std::string());
  SetDataFolder(std::string());
}
