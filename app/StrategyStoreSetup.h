#pragma once
// The program's one strategy-store address manager, set up from StrategyStoreURL.xml of the installation and the
// token key of kv.ini ([StrategyStore] TokenKey).

#include <memory>
#include <string>

class IStrategyStoreURLMgr;

constexpr const char* kStrategyStoreSection = "StrategyStore";
constexpr const char* kStrategyStoreTokenKey = "TokenKey";

std::shared_ptr<IStrategyStoreURLMgr> MakeProgramStrategyStore(const std::string& iniPath);
