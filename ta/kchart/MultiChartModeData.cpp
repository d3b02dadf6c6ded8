#include "ta/kchart/MultiChartModeData.h"

#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"

namespace {

CModeData* CreateMultiChartModeData(int) { return new CMultiChartModeData(); }

}  // namespace

CMultiChartModeData::CMultiChartModeData() : CKeptModeData(PM_MULTICHART) { KeepListIDAs(kAttrListID); }

CMultiChartModeData::CMultiChartModeData(const CMultiChartModeData& other) : CMultiChartModeData() { Copy(other); }

CMultiChartModeData& CMultiChartModeData::operator=(const CMultiChartModeData& other) {
  if (this != &other) Copy(other);
  return *this;
}

const CModeDataClass& CMultiChartModeData::RuntimeClass() {
  static const CModeDataClass cls{"CMultiChartModeData", PM_MULTICHART, &CreateMultiChartModeData};
  return cls;
}

bool RegisterMultiChartModeDataClass() {
  return RegisterModeDataClass(PM_MULTICHART, &CMultiChartModeData::RuntimeClass());
}
