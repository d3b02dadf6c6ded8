#include "news/NewsModeData.h"

#include "data/NewsCriteria.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"

#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"

namespace {

CModeData* CreateNewsModeData(int) { return new CNewsModeData(); }

}  // namespace

CNewsModeData::CNewsModeData() : CKeptModeData(PM_NEWS) { KeepListIDAs(kAttrWatchListID); }

CNewsModeData::CNewsModeData(const CNewsModeData& other) : CNewsModeData() { Copy(other); }

CNewsModeData& CNewsModeData::operator=(const CNewsModeData& other) {
  if (this != &other) Copy(other);
  return *this;
}

std::vector<std::string> CNewsModeData::GetProviders() const { return GetKeptList(kAttrProviders); }

void CNewsModeData::SetProviders(const std::vector<std::string>& codes) { SetKeptList(kAttrProviders, codes); }

std::vector<std::string> CNewsModeData::GetCategories() const { return GetKeptList(kAttrCategories); }

void CNewsModeData::SetCategories(const std::vector<std::string>& codes) { SetKeptList(kAttrCategories, codes); }

void CNewsModeData::SetParam(const std::string& text, BOOL) {
  std::string head = text.substr(0, text.find(';'));
  head = head.substr(0, head.find('|'));
  if (head == LoadString(IDS_NEWS_ALL_PROVIDERS)) {
    SetFilterProvider(0);
    SetFilterCat(0);
    SetFilterSymbol(0);
    SetProviders({});
    SetCategories({});
    return;
  }
  CNewsCriteria criteria;
  if (head.empty() || g_pStockMgr == nullptr || !g_pStockMgr->GetNewsCriteria(criteria)) return;
  char entry[kNewsProviderRecordSize];
  for (int i = 0; i < criteria.GetProviderCount(); ++i) {
    if (!criteria.GetProvider(i, entry) || CNewsCriteria::ProviderCode(entry) != head) continue;
    SetProviders({head});
    SetFilterProvider(1);
    return;
  }
}

bool CNewsModeData::IsKeptAttrSaved(const std::string& name) const { return GetInit() != 0 || name != kAttrWatchListID; }

const CModeDataClass& CNewsModeData::RuntimeClass() {
  static const CModeDataClass cls{"CNewsModeData", PM_NEWS, &CreateNewsModeData};
  return cls;
}

bool RegisterNewsModeDataClass() { return RegisterModeDataClass(PM_NEWS, &CNewsModeData::RuntimeClass()); }
