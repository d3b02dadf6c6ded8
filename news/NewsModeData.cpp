#include "news/NewsModeData.h"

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

const CModeDataClass& CNewsModeData::RuntimeClass() {
  static const CModeDataClass cls{"CNewsModeData", PM_NEWS, &CreateNewsModeData};
  return cls;
}

bool RegisterNewsModeDataClass() { return RegisterModeDataClass(PM_NEWS, &CNewsModeData::RuntimeClass()); }
