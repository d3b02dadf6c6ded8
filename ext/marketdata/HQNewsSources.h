#pragma once
// The market-data service's news tables: the news providers and the two-level news categories the server offers,
// as the news object reloads them (HQGetNewsProviderInfos, HQGetNewsCategoryInfos).

#include <string>
#include <vector>

#include "platform/core/WinTypes.h"

struct HQNewsProviderInfo {
  std::string code;
  std::string name;  // UTF-8
};

struct HQNewsCategoryInfo {
  std::string parent;  // empty: a top-level category
  std::string code;
  std::string name;  // UTF-8
};

// FALSE (and no records) when the service cannot give its news tables.
BOOL HQGetNewsProviderInfos(std::vector<HQNewsProviderInfo>* providers);
BOOL HQGetNewsCategoryInfos(std::vector<HQNewsCategoryInfo>* categories);
