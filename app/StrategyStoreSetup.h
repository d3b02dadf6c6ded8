#pragma once
// The program's one strategy-store address manager, made with the token key of kv.ini ([StrategyStore] TokenKey);
// the alert data it is handed to gives it StrategyStoreURL.xml's address and page templates.

#include <memory>
#include <string>

class IProgramFacts;
class IStrategyStoreURLMgr;

constexpr const char* kStrategyStoreSection = "StrategyStore";
constexpr const char* kStrategyStoreTokenKey = "TokenKey";

// The program outlives the store: the store expands its addresses' macros through it and reads its kv.ini.
std::shared_ptr<IStrategyStoreURLMgr> MakeProgramStrategyStore(const IProgramFacts& program);
