#include "pages/model/SeamModeData.h"

#include <algorithm>
#include <cstdlib>

#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/QuickReportModeData.h"
#include "util/TextSplit.h"

namespace {

CModeData* CreateZIV(int) { return new ZIVModeData(); }

}  // namespace

ZIVModeData::ZIVModeData() : CKeptModeData(PM_TS) { KeepListIDAs(kAttrListID); }

int ZIVModeData::GetColumn() const { return GetKeptInt(kAttrColumn, kDefaultColumn); }

void ZIVModeData::SetColumn(int column) { SetKeptAttr(kAttrColumn, std::to_string(column)); }

namespace {

// A code list of the element, or the default one when the element has no such attribute.
std::vector<std::string> KeptCodes(const ZIVModeData& data, const char* name, const char* fallback) {
  const std::string none = "\x01";
  if (data.GetKeptAttr(name, none) != none) return data.GetKeptList(name);
  std::vector<std::string> codes;
  SplitString(fallback, codes, ',', TRUE);
  return codes;
}

}  // namespace

std::vector<std::string> ZIVModeData::GetCheckField() const { return KeptCodes(*this, kAttrCheckField, kDefaultCheckField); }

std::vector<std::string> ZIVModeData::GetAlertCheckField() const {
  return KeptCodes(*this, kAttrAlertCheckField, kDefaultAlertCheckField);
}

std::vector<UINT> ZIVModeData::GetColumnWidth() const {
  std::vector<UINT> widths;
  for (const std::string& piece : GetKeptList(kAttrColumnWidth))
    widths.push_back(static_cast<UINT>(std::strtoul(piece.c_str(), nullptr, 10)));
  return widths;
}

void ZIVModeData::SetColumnWidth(int count) {
  std::vector<UINT> widths = GetColumnWidth();
  if (static_cast<int>(widths.size()) != count) widths.assign(static_cast<size_t>(std::max(0, count)), 0);
  SetColumnWidth(widths);
}

void ZIVModeData::SetColumnWidth(const std::vector<UINT>& widths) {
  std::vector<std::string> texts;
  texts.reserve(widths.size());
  for (UINT width : widths) texts.push_back(std::to_string(width));
  SetKeptList(kAttrColumnWidth, texts);
}

std::vector<int> ZIVModeData::GetTriggerSource() const {
  std::vector<int> kinds;
  for (const std::string& piece : GetKeptList(kAttrTriggerSource))
    if (!piece.empty()) kinds.push_back(std::atoi(piece.c_str()));
  return kinds;
}

void ZIVModeData::SetTriggerSource(const std::vector<int>& kinds) {
  std::vector<std::string> texts;
  for (int kind : kinds) texts.push_back(std::to_string(kind));
  SetKeptList(kAttrTriggerSource, texts);
}

const CModeDataClass& ZIVModeData::RuntimeClass() {
  static const CModeDataClass cls{"ZIVModeData", PM_TS, &CreateZIV};
  return cls;
}

bool RegisterSeamModeDataClasses() {
  const bool ts = RegisterModeDataClass(PM_TS, &ZIVModeData::RuntimeClass());
  const bool report = RegisterQuickReportModeDataClass();
  return ts && report;
}
