#include "ext/trade/DealMgr.h"

#include <memory>

#include <pugixml.hpp>

namespace {

std::unique_ptr<CDealMgr>& TheDealMgr() {
  static std::unique_ptr<CDealMgr> mgr;
  return mgr;
}

}  // namespace

int CDealMgr::bDelayQuery = 0;

BOOL CDealMgr::LoadSetting(const std::string& dataFolder) {
  m_setting = TradeSetting();
  m_hasSetting = FALSE;
  pugi::xml_document doc;
  if (dataFolder.empty() || !doc.load_file((dataFolder + "/" + kSettingFile).c_str())) return FALSE;
  pugi::xml_node root = doc.child("TradeSetting");
  if (!root) return FALSE;
  m_setting.loginNotice = root.attribute("LoginNotice").as_int(m_setting.loginNotice);
  m_setting.tradeBarType = root.attribute("TradeBarType").as_int(m_setting.tradeBarType);
  m_setting.simType = root.attribute("SimType").as_int(m_setting.simType);
  m_hasSetting = TRUE;
  return TRUE;
}

CDealMgr* DealMgr() { return TheDealMgr().get(); }

CDealMgr* StartDealMgr() {
  if (!TheDealMgr()) TheDealMgr() = std::make_unique<CDealMgr>();
  return TheDealMgr().get();
}

void StopDealMgr() { TheDealMgr().reset(); }
