#include "pages/model/NewsBarModeData.h"

#include <cstdlib>

#include "pages/model/PageModelConstants.h"

namespace {

// Windows' reading of a number attribute: the leading digits, 0 without any.
int NewsBarInt(const CKeptModeData& data, const char* name, int fallback) {
  const std::string text = data.GetKeptAttr(name, std::string());
  return text.empty() ? fallback : static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

std::vector<std::string> SplitNewsCodes(const std::string& text) {
  std::vector<std::string> codes;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t comma = text.find(',', start);
    const size_t end = comma == std::string::npos ? text.size() : comma;
    if (end > start) codes.push_back(text.substr(start, end - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return codes;
}

std::string JoinNewsCodes(const std::vector<std::string>& codes) {
  std::string text;
  for (const std::string& code : codes) {
    if (code.empty()) continue;
    if (!text.empty()) text += ',';
    text += code;
  }
  return text;
}

}  // namespace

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

int CNewsBarModeData::GetRows() const { return NewsBarInt(*this, kAttrRows, kDefaultRows); }

void CNewsBarModeData::SetRows(int rows) { SetKeptAttr(kAttrRows, std::to_string(rows)); }

BOOL CNewsBarModeData::GetFilterProvider() const { return NewsBarInt(*this, kAttrFilterProvider, 0) != 0; }

void CNewsBarModeData::SetFilterProvider(BOOL on) { SetKeptAttr(kAttrFilterProvider, on ? "1" : "0"); }

BOOL CNewsBarModeData::GetFilterCat() const { return NewsBarInt(*this, kAttrFilterCat, 0) != 0; }

void CNewsBarModeData::SetFilterCat(BOOL on) { SetKeptAttr(kAttrFilterCat, on ? "1" : "0"); }

std::vector<std::string> CNewsBarModeData::GetProviders() const {
  return SplitNewsCodes(GetKeptAttr(kAttrProviders, std::string()));
}

void CNewsBarModeData::SetProviders(const std::vector<std::string>& codes) {
  SetKeptAttr(kAttrProviders, JoinNewsCodes(codes));
}

std::vector<std::string> CNewsBarModeData::GetCategories() const {
  return SplitNewsCodes(GetKeptAttr(kAttrCategories, std::string()));
}

void CNewsBarModeData::SetCategories(const std::vector<std::string>& codes) {
  SetKeptAttr(kAttrCategories, JoinNewsCodes(codes));
}

BOOL CNewsBarModeData::IsFilterDifferent(const CNewsBarModeData* other) const {
  if (other == nullptr) return TRUE;
  return GetFilterProvider() != other->GetFilterProvider() || GetFilterCat() != other->GetFilterCat() ||
         GetProviders() != other->GetProviders() || GetCategories() != other->GetCategories();
}
