#include "pages/model/SeamModeData.h"

#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"

namespace {

CModeData* CreateZIV(int) { return new ZIVModeData(); }
CModeData* CreateQuickReport(int) { return new CQuickReportModeData(); }

}  // namespace

ZIVModeData::ZIVModeData() : CKeptModeData(PM_TS) {}

int ZIVModeData::GetColumn() const { return GetKeptInt(kAttrColumn, kDefaultColumn); }

void ZIVModeData::SetColumn(int column) { SetKeptAttr(kAttrColumn, std::to_string(column)); }

const CModeDataClass& ZIVModeData::RuntimeClass() {
  static const CModeDataClass cls{"ZIVModeData", PM_TS, &CreateZIV};
  return cls;
}

CQuickReportModeData::CQuickReportModeData() : CKeptModeData(PM_QUICKREPORT) {}

int CQuickReportModeData::GetLayout() const { return GetKeptInt(kAttrLayout, 0); }

void CQuickReportModeData::SetLayout(int layout) {
  if (layout < 0 || layout > kMaxLayout) return;
  SetKeptAttr(kAttrLayout, std::to_string(layout));
}

int CQuickReportModeData::GetMiniTradeDealType() const { return GetKeptInt(kAttrMiniTradeDealType, 0); }

void CQuickReportModeData::SetMiniTradeDealType(int type) {
  if (type < 0 || type > kMaxMiniTradeDealType) return;
  SetKeptAttr(kAttrMiniTradeDealType, std::to_string(type));
}

const CModeDataClass& CQuickReportModeData::RuntimeClass() {
  static const CModeDataClass cls{"CQuickReportModeData", PM_QUICKREPORT, &CreateQuickReport};
  return cls;
}

bool RegisterSeamModeDataClasses() {
  const bool ts = RegisterModeDataClass(PM_TS, &ZIVModeData::RuntimeClass());
  const bool report = RegisterModeDataClass(PM_QUICKREPORT, &CQuickReportModeData::RuntimeClass());
  return ts && report;
}
