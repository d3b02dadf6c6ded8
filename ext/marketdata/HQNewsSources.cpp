#include "ext/marketdata/HQNewsSources.h"

#include "ext/marketdata/HQLibrary.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "sim/market/SimNewsSources.h"

BOOL HQGetNewsProviderInfos(std::vector<HQNewsProviderInfo>* providers) {
  if (providers == nullptr) return FALSE;
  providers->clear();
  if (hqlib::Fails(HQOp::GetNews)) return FALSE;
  for (const SimNewsProvider& p : SimNewsProviders()) providers->push_back(HQNewsProviderInfo{p.code, p.name});
  return providers->empty() ? FALSE : TRUE;
}

BOOL HQGetNewsCategoryInfos(std::vector<HQNewsCategoryInfo>* categories) {
  if (categories == nullptr) return FALSE;
  categories->clear();
  if (hqlib::Fails(HQOp::GetNews)) return FALSE;
  for (const SimNewsCategory& c : SimNewsCategories())
    categories->push_back(HQNewsCategoryInfo{c.parent, c.code, c.name});
  return categories->empty() ? FALSE : TRUE;
}
