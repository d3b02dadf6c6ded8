// The module and sales-menu maps the frame manager reads with the configured menus, and the symbol menu it builds
// from the configuration for a frame's pop-up.
#include <memory>
#include <string>
#include <vector>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/FrameMgr.h"
#include "app/ShellConstants.h"
#include "config/ConfigXmlMgr.h"
#include "config/FullMenuKey.h"
#include "config/MainMenuInfo.h"
#include "ext/login/KvsProxy.h"
#include "frame/MapMgr.h"
#include "frame/ReportMapMgr.h"
#include "pages/PageNoList.h"

namespace {

// What reading a map tells the rest of the program: its links' descriptions and its nodes' page numbers.
MapLoadHooks ModuleMapHooks() {
  MapLoadHooks hooks;
  hooks.setText = [](const std::string& link, const std::string& desc) { ConfigXmlMgr().SetText(link, desc); };
  // A map node's page number is the page-number table's second choice, after the menus' and the user's own.
  hooks.setPageNumber = [](int number, const std::string& link, const std::string& desc) {
    CPageNoList::SetFallback(number, link, desc);
  };
  return hooks;
}

// The sales-menu version the login names (its extra value "SalesMenu"); empty when it names none.
std::string SalesMenuVersion() {
  std::vector<char> buffer(kSalesMenuValueSize, '\0');
  if (!KVSGetUserExtraValue("", "SalesMenu", buffer.data(), static_cast<int>(buffer.size()))) return std::string();
  buffer.back() = '\0';
  return std::string(buffer.data());
}

}  // namespace

BOOL CFrameMgr::LoadModuleMaps(const pugi::xml_document& doc) {
  if (moduleMaps_ == nullptr) moduleMaps_ = std::make_unique<CMapMgr>();
  moduleMaps_->RemoveAll();
  if (!moduleMaps_->Load(doc, GetFullMenuKey(), ModuleMapHooks())) {
    MainLog()(kLogInfo).Write("CFrameMgr the application XML has no module maps");
    return FALSE;
  }
  return TRUE;
}

BOOL CFrameMgr::LoadReportMaps(const pugi::xml_document& doc) {
  if (reportMaps_ == nullptr) reportMaps_ = std::make_unique<CReportMapMgr>();
  if (!reportMaps_->Load(doc, SalesMenuVersion(), ModuleMapHooks())) {
    MainLog()(kLogInfo).Write("CFrameMgr the application XML has no sales-menu maps");
    return FALSE;
  }
  return TRUE;
}

BOOL CFrameMgr::GetModuleMap(int mapId, CKVMap& out) const {
  const CMapMgr* maps = CConfigXmlMgr::GetMapByID(mapId) == MapKind::Report ? reportMaps_.get() : moduleMaps_.get();
  return maps != nullptr && maps->GetMap(mapId, out) ? TRUE : FALSE;
}

const CMainMenuInfo* CFrameMgr::SymbolMenuDefinition(int symbolType, int subType, const std::string& symbolId) {
  // The frame builds its pop-up from the definition at once; the previous one is no longer needed.
  symbolMenu_ = ConfigXmlMgr().CreateSymbolMenu(symbolType, subType, symbolId);
  return symbolMenu_.get();
}
