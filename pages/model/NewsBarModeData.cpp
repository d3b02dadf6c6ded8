#include "pages/model/NewsBarModeData.h"

#include "pages/model/PageModelConstants.h"

CNewsBarModeData::CNewsBarModeData() : CKeptModeData(PM_NEWS) {}

CNewsBarModeData::CNewsBarModeData(const CNewsBarModeData& other) : CKeptModeData(PM_NEWS) { Copy(other); }

CNewsBarModeData& CNewsBarModeData::operator=(const CNewsBarModeData& other) {
  if (this != &other) Copy(other);
  return *this;
}

void CNewsBarModeData::Validate() {
  CKeptModeData::Validate();
  const int rows = GetRows();
  if (rows < kMinRows || rows > kMaxRows) SetRows(kDefaultRows);
}

BOOL CNewsBarModeData::Load(IAttrSet* element, int version) {
  if (!CKeptModeData::Load(element, version)) return FALSE;
  // Only lists the element holds are rewritten, so a missing one stays missing.
  for (const auto& attr : GetKeptAttrs()) {
    if (attr.first == kAttrProviders) SetProviders(GetProviders());
    else if (attr.first == kAttrCategories) SetCategories(GetCategories());
  }
  return TRUE;
}

int CNewsBarModeData::GetRows() const { return GetKeptInt(kAttrRows, kDefaultRows); }

void CNewsBarModeData::SetRows(int rows) { SetKeptAttr(kAttrRows, std::to_string(rows)); }

BOOL CNewsBarModeData::GetFilterProvider() const { return GetKeptInt(kAttrFilterProvider, 0) != 0; }

void CNewsBarModeData::SetFilterProvider(BOOL on) { SetKeptAttr(kAttrFilterProvider, on ? "1" : "0"); }

BOOL CNewsBarModeData::GetFilterCat() const { return GetKeptInt(kAttrFilterCat, 0) != 0; }

void CNewsBarModeData::SetFilterCat(BOOL on) { SetKeptAttr(kAttrFilterCat, on ? "1" : "0"); }

std::vector<std::string> CNewsBarModeData::GetProviders() const {
  return GetKeptList(kAttrProviders);
}

void CNewsBarModeData::SetProviders(const std::vector<std::string>& codes) {
  SetKeptList(kAttrProviders, codes);
}

std::vector<std::string> CNewsBarModeData::GetCategories() const {
  return GetKeptList(kAttrCategories);
}

void CNewsBarModeData::SetCategories(const std::vector<std::string>& codes) {
  SetKeptList(kAttrCategories, codes);
}

BOOL CNewsBarModeData::IsFilterDifferent(const CNewsBarModeData* other) const {
  if (other == nullptr) return TRUE;
  return GetFilterProvider() != other->GetFilterProvider() || GetFilterCat() != other->GetFilterCat() ||
         GetProviders() != other->GetProviders() || GetCategories() != other->GetCategories();
}
