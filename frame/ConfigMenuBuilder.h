#pragma once
// The ten configured menus of a main frame: built from the main-menu entries of the application XML into
// menus with run-time command ids, items kept out by the user's features, exchange rights, account and
// browser markers, and attached to the menu bar's pop-up controls 6450-6458.

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Menu.h"

class CBaseXMLInfo;
class CCmdMgr;

// What building the menus asks of the rest of the program; an empty function means "not available".
struct MenuBuildContext {
  // Text of string 64905 and whether the trade library's default setting enables that item.
  std::string tradeOnlyText;
  std::function<bool()> tradeOnlyEnabled;
  // The user's "Features" and "UIFUNC" values, each split at ';'.
  std::vector<std::string> features;
  std::vector<std::string> uiFunc;
  // Integer part of the browser version the ";IE:" markers compare with.
  int browserVersion = 11;
  // The stock manager's exchange-rights test of a comma-separated exchange list.
  std::function<bool(const std::string& exchanges)> exchangeAllowed;
  // The account manager's test for "?RURURIDOVURE" items (1 allows); empty: no account manager.
  std::function<int()> accountCheck;
  // The page-number table: whether it takes a menu number, and recording one.
  std::function<bool(int number)> acceptPageNumber;
  std::function<void(int number, const std::string& link, const std::string& desc)> setPageNumber;
  // The configuration's link descriptions.
  std::function<void(const std::string& link, const std::string& desc)> setText;
  // The entries of a symbol-list group (type, group name): the group's caption and (id, name) pairs.
  std::function<bool(int type, const std::string& group, std::string* caption,
                     std::vector<std::pair<std::string, std::string>>* entries)>
      groupEntries;
  // News providers (id, name) and the texts 43692 (caption of "all"), 43693 (description pattern, %s the
  // provider), 43696 (id of "all") and 36012 (caption of the news pop-up).
  std::vector<std::pair<std::string, std::string>> newsProviders;
  std::string newsAllCaption;
  std::string newsDescPattern;
  std::string newsAllId;
  std::string newsMenuCaption;
  // The news map keeps the URL of a news item as its link template.
  std::function<void(const std::string& linkTemplate)> setNewsTemplate;
};

class CConfigMenuBuilder {
 public:
  // Builds the menus from the main-menu entries (null: no menu configuration, FALSE); at most ten.
  BOOL BuildConfigMenus(const std::vector<const CBaseXMLInfo*>* mainMenus, CCmdMgr& registry,
                        const MenuBuildContext& context);
  // Fills one menu from the children of one configuration item; TRUE when at least one child was processed.
  BOOL BuildMenu(CCmdMgr& registry, const CBaseXMLInfo& item, CMenu& menu, const MenuBuildContext& context);
  // Gives the menu bar's pop-up controls 6450-6458 copies of menus 0-8; the number attached.
  int AttachToMenuBar(CMenu& menuBar) const;

  // Menu i (0-9); null when it was not built.
  CMenu* GetMenu(int i) const;
  int GetBuiltCount() const;
  // Whether a configured menu expanded the symbol-list group (type, name): a change of it rebuilds the menus.
  BOOL UsesGroup(int type, const std::string& name) const;
  void Destroy();
  // Whether a data notification rebuilds the configured menus: symbol tables rebuilt (12) and 16 always; a
  // group type or group notification (13, 14) of kind 1 or 3 when it names a group a menu expanded.
  BOOL NeedsRebuild(int notifyType, int groupKind, const std::string& groupName) const;

  // "&" doubled so that it shows in a caption.
  static std::string EscapeCaption(const std::string& text);

 private:
  BOOL AddMenuItem(CCmdMgr& registry, CMenu& menu, const std::string& url, const std::string& caption,
                   const std::string& desc, const MenuBuildContext& context);
  BOOL AddGroupItems(CCmdMgr& registry, CMenu& menu, const CBaseXMLInfo& item, const MenuBuildContext& context);
  BOOL AddNewsItems(CCmdMgr& registry, CMenu& menu, const std::string& url, const MenuBuildContext& context);

  std::array<std::unique_ptr<CMenu>, 10> m_menus;
  std::set<std::string> m_groups;
};
