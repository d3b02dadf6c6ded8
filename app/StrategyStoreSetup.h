#pragma once
// The program's one strategy-store address manager, set up from StrategyStoreURL.xml of the installation and the
// token key of kv.ini ([StrategyStore] TokenKey).

#include <memory>
#include <string>

class IProgramFacts;
class IStrategyStoreURLMgr;

constexpr const char* kStrategyStoreSection = "StrategyStore";
constexpr const char* kStrategyStoreTokenKey = "TokenKey";

// The program outlives the store: the store expands its addresses' macros through it and reads its kv.ini.
std::shared_ptr<IStrategyStoreURLMgr> MakeProgramStrategyStore(const IProgramFacts& program);
