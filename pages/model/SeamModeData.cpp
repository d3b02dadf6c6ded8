#include "pages/model/SeamModeData.h"

#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "pages/model/QuickReportModeData.h"

bool RegisterSeamModeDataClasses() {
  const bool ts = RegisterModeDataClass(PM_TS, &ZIVModeData::RuntimeClass());
  const bool report = RegisterQuickReportModeDataClass();
  return ts && report;
}
