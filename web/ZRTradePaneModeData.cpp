/*
 * Makes, copies and registers the settings object for PM_TRADE. Registration passes on the address
 * of a class record, and the record's factory function returns a new object holding the header's
 * default values.
 */
#include "web/ZRTradePaneModeData.h"

#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"

namespace {

CModeData* CreateZRTradePaneModeData(int) { return new CZRTradePaneModeData(); }

}  // namespace

CZRTradePaneModeData::CZRTradePaneModeData() : CModeData(PM_TRADE) {}

CZRTradePaneModeData::CZRTradePaneModeData(const CZRTradePaneModeData& other) : CZRTradePaneModeData() {
  *this = other;
}

CZRTradePaneModeData& CZRTradePaneModeData::operator=(const CZRTradePaneModeData& other) {
  if (this == &other) return *this;
  m_page = other.m_page;
  m_flag = other.m_flag;
  m_param = other.m_param;
  m_resource = other.m_resource;
  m_value1 = other.m_value1;
  m_rect = other.m_rect;
  m_value2 = other.m_value2;
  return *this;
}

void CZRTradePaneModeData::Copy(const CModeData& source) {
  // The assignment operator copies this class's own fields but not the base part, so the base is
  // assigned here first. A source of another class fails the cast and gives its base part alone.
  CModeData::operator=(source);
  if (const auto* other = dynamic_cast<const CZRTradePaneModeData*>(&source)) *this = *other;
}

BOOL CZRTradePaneModeData::Save(IAttrSet*, int) { return TRUE; }

BOOL CZRTradePaneModeData::Load(IAttrSet*, int) { return TRUE; }

const CModeDataClass& CZRTradePaneModeData::RuntimeClass() {
  // Static, so the address handed to RegisterModeDataClass stays valid after the call.
  static const CModeDataClass cls{"CZRTradePaneModeData", PM_TRADE, &CreateZRTradePaneModeData};
  return cls;
}

bool RegisterZRTradePaneModeDataClass() {
  return RegisterModeDataClass(PM_TRADE, &CZRTradePaneModeData::RuntimeClass());
}
