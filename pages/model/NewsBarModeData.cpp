/*
 * Keeps the news bar settings as named text attributes in the base class, with typed getters and
 * setters converting on each call. Two routes fill and store them: an attribute set through Load
 * and Save, and a registry section through LoadFromRegistry and SaveToRegistry. Both loading
 * routes pass the code lists through their getter and setter to normalise the text. Setters accept
 * values unchecked, so the row range holds only after Validate.
 */
#include "pages/model/NewsBarModeData.h"

#include <algorithm>
#include <utility>

#include "config/AppRegConfig.h"
#include "config/SysParam.h"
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
  // An out-of-range count falls back to the default instead of the nearest limit: 12 becomes 3,
  // not 10.
  if (rows < kMinRows || rows > kMaxRows) SetRows(kDefaultRows);
}

BOOL CNewsBarModeData::Load(IAttrSet* element, int version) {
  if (!CKeptModeData::Load(element, version)) return FALSE;
  // Only lists the element holds are rewritten, so a missing one stays missing.
  for (const auto& attr : GetKeptAttrs()) {
    // Reading the list and setting it again cleans the text: "A,,B" comes back as "A,B".
    if (attr.first == kAttrProviders) SetProviders(GetProviders());
    else if (attr.first == kAttrCategories) SetCategories(GetCategories());
  }
  return TRUE;
}

// Not const because the defaults are added to this object before the base writes it, so after a
// save it holds all five attributes itself.
BOOL CNewsBarModeData::Save(IAttrSet* element, int version) {
  // In this order, at the values an element without them means.
  const std::pair<const char*, std::string> always[] = {
      {kAttrFilterProvider, "0"}, {kAttrFilterCat, "0"},         {kAttrProviders, std::string()},
      {kAttrCategories, std::string()}, {kAttrRows, std::to_string(kDefaultRows)},
  };
  const auto& attrs = GetKeptAttrs();
  for (const auto& entry : always) {
    const char* name = entry.first;
    // Tests for presence, not value: a held "Rows" of 5 or an empty provider list is left alone.
    const bool held = std::any_of(attrs.begin(), attrs.end(), [&](const auto& attr) { return attr.first == name; });
    if (!held) SetKeptAttr(entry.first, entry.second);
  }
  return CKeptModeData::Save(element, version);
}

// Replaces the settings instead of merging: a value the section lacks is set to its default.
// Without a configuration the object stays untouched.
BOOL CNewsBarModeData::LoadFromRegistry(const CAppRegConfig* config, const std::string& section) {
  if (config == nullptr) return FALSE;
  SetFilterProvider(config->RegConfigLoadInt(section, kAttrFilterProvider, 0) != 0 ? TRUE : FALSE);
  SetFilterCat(config->RegConfigLoadInt(section, kAttrFilterCat, 0) != 0 ? TRUE : FALSE);
  // The kept list form drops the empty pieces of the stored text.
  SetKeptAttr(kAttrProviders, config->RegConfigLoadString(section, kAttrProviders, std::string()));
  SetProviders(GetProviders());
  SetKeptAttr(kAttrCategories, config->RegConfigLoadString(section, kAttrCategories, std::string()));
  SetCategories(GetCategories());
  SetRows(config->RegConfigLoadInt(section, kAttrRows, kDefaultRows));
  SetFontSize(config->RegConfigLoadInt(section, kAttrFontSize, 0));
  std::string textFace;
  std::string digitFace;
  // The call fills both faces, but only the text face is needed, as the fallback for the next
  // read.
  CSysParam::GetDefaultFontFaces(textFace, digitFace);
  SetTextFontFace(config->RegConfigLoadString(section, kAttrTextFontFace, textFace));
  // Must come last, since the numbers above are stored as read: a registry row count of 50 becomes
  // 3 here.
  Validate();
  return TRUE;
}

// Writes the row count as it stands, without Validate; a count out of range is corrected at the
// next load.
BOOL CNewsBarModeData::SaveToRegistry(CAppRegConfig* config, const std::string& section) const {
  if (config == nullptr) return FALSE;
  config->RegConfigSaveInt(section, kAttrFilterProvider, GetFilterProvider() ? 1 : 0);
  config->RegConfigSaveInt(section, kAttrFilterCat, GetFilterCat() ? 1 : 0);
  // The kept lists hold their codes joined with "," already.
  config->RegConfigSaveString(section, kAttrProviders, GetKeptAttr(kAttrProviders, std::string()));
  config->RegConfigSaveString(section, kAttrCategories, GetKeptAttr(kAttrCategories, std::string()));
  config->RegConfigSaveInt(section, kAttrRows, GetRows());
  config->RegConfigSaveInt(section, kAttrFontSize, GetFontSize());
  config->RegConfigSaveString(section, kAttrTextFontFace, GetTextFontFace());
  return TRUE;
}

int CNewsBarModeData::GetRows() const { return GetKeptInt(kAttrRows, kDefaultRows); }

void CNewsBarModeData::SetRows(int rows) { SetKeptAttr(kAttrRows, std::to_string(rows)); }

// Any nonzero number counts as on, while the setter writes only "1" or "0".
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
  // Lists compare in order, so "A,B" and "B,A" differ, and they count even while their filter flag
  // is off.
  return GetFilterProvider() != other->GetFilterProvider() || GetFilterCat() != other->GetFilterCat() ||
         GetProviders() != other->GetProviders() || GetCategories() != other->GetCategories();
}
