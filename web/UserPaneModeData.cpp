#include "web/UserPaneModeData.h"

#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"

namespace {

CModeData* CreateUserPaneModeData(int) { return new CUserPaneModeData(); }

}  // namespace

CUserPaneModeData::CUserPaneModeData() : CKeptModeData(PM_USER) {}

CUserPaneModeData::CUserPaneModeData(const CUserPaneModeData& other) : CUserPaneModeData() { Copy(other); }

CUserPaneModeData& CUserPaneModeData::operator=(const CUserPaneModeData& other) {
  if (this != &other) Copy(other);
  return *this;
}

const CModeDataClass& CUserPaneModeData::RuntimeClass() {
  static const CModeDataClass cls{"CUserPaneModeData", PM_USER, &CreateUserPaneModeData};
  return cls;
}

bool RegisterUserPaneModeDataClass() { return RegisterModeDataClass(PM_USER, &CUserPaneModeData::RuntimeClass()); }
