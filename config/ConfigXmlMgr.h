#pragma once
// Everything the program reads of the application XML: the top-level menus and the symbol context menu, link
// descriptions, URLs by type, the command map, replacement texts, tick modes, default pages, the home document,
// trade layouts and view sets. The module maps themselves live with the main frame, which hands its loaders
// down at start-up (ConfigXmlServices).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/DefaultPageMgr.h"
#include "config/HomeDocMgr.h"
#include "config/MainMenuInfo.h"
#include "config/TickModeMgr.h"
#include "config/TradeLayoutMgr.h"
#include "platform/core/WinTypes.h"

namespace pugi {
class xml_document;
class xml_node;
}  // namespace pugi

// Which module map manager serves a menu id.
enum class MapKind { None, Module, Report, News, Favorite };

// What the higher layers lend the configuration (each may be left empty).
struct ConfigXmlServices {
  std::function<bool()> isSupportUJKExch;
  std::function<void()> clearConfiguredPages;
  std::function<void(int number, const std::string& link, const std::string& desc)> setConfiguredPage;
  std::function<bool(const pugi::xml_document& doc)> loadModuleMaps;
  std::function<bool(const pugi::xml_document& doc)> loadReportMaps;
  std::function<bool(int id, const std::string& text)> loadNewsMap;
  std::function<bool(const std::string& name, const std::string& folder, int id)> loadFavoriteMap;
  std::function<bool(const std::string& symbol)> isSymbolEntitled;
  std::function<std::vector<std::string>(const std::string& symbol)> htmlKeys;
  // URL type of the symbol's profile item `which` (0 or 1); the default gives `which`.
  std::function<int(const std::string& symbol, int which, int type, int subType)> symbolUrlType;
  // The symbol's extended attribute "V1" (types 3, 4 and 15).
  std::function<std::string(const std::string& symbol)> symbolV1;
};

class CConfigXmlMgr {
 public:
  void SetServices(ConfigXmlServices services) { m_services = std::move(services); }

  BOOL Load();
  BOOL Reload();
  void Clear();

  int GetMenuCount() const { return static_cast<int>(m_menus.size()); }
  CMainMenuInfo* GetMenuInfo(int n) const;
  std::unique_ptr<CMainMenuInfo> CreateSymbolMenu(int symbolType, int subType, const std::string& symbol);

  BOOL GetUrlItem(int type, std::string& url);
  void SetText(const std::string& link, const std::string& desc);
  BOOL GetUrlDesc(const std::string& link, std::string& desc) const;
  BOOL ReplaceTexts(std::string& text) const;
  // The title the top menus give a page or module address: the text of the first item whose link is that
  // address (an address of a page also matches by its file alone). The address is cut before "?;PG," or
  // ";PG," first; the items' links are compared with their macros expanded by expand. FALSE when no item
  // leads there.
  BOOL GetMenuTitle(const std::string& address, std::string& title,
                    const std::function<std::string(const std::string&)>& expand) const;
  BOOL FindCommandByMapName(const std::string& name, UINT* command) const;

  static MapKind GetMapByID(int menuId);
  BOOL ReloadMapByID(int menuId, const std::string& text);
  BOOL ReloadFavoriteMap(int id);

  CTickModeMgr& GetTickModeMgr() { return m_tickModes; }
  CHomeDocMgr& GetHomeDocMgr() { return m_homeDoc; }
  CDefaultPageMgr& GetDefaultPageMgr() { return m_defaultPages; }
  CTradeLayoutMgr& GetTradeLayoutMgr() { return m_tradeLayouts; }
  CTradeViewSetMgr& GetTradeViewSetMgr() { return m_tradeViewSets; }

 private:
  BOOL LoadMainMenu(const pugi::xml_document& doc);
  // depth: how many pop-up levels `node` lies below its top menu (0 for the menu itself).
  void LoadMenuItems(CBaseXMLInfo& parent, const pugi::xml_node& node, const std::vector<std::string>& keys,
                     int depth = 0);
  void LoadReplaceTexts();
  void LoadUrls(const pugi::xml_document& doc);
  void BuildCommandMap();
  void LoadTickModes(const pugi::xml_document& doc);
  void LoadHomeDoc(const pugi::xml_document& doc);
  void AddUrlItem(CMainMenuInfo& menu, int type, UINT stringId, const std::string* parameter);

  ConfigXmlServices m_services;
  std::vector<std::unique_ptr<CMainMenuInfo>> m_menus;
  std::map<std::string, std::string> m_linkDescs;
  std::map<std::string, std::string> m_urlDescs;
  std::map<std::string, UINT> m_commands;
  std::map<std::string, std::string> m_replacements;
  CTickModeMgr m_tickModes;
  CHomeDocMgr m_homeDoc;
  CDefaultPageMgr m_defaultPages;
  CTradeLayoutMgr m_tradeLayouts;
  CTradeViewSetMgr m_tradeViewSets;
};

CConfigXmlMgr& ConfigXmlMgr();
