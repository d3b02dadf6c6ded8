// The main frame's command and message handlers: menu links, the symbol context menu, bar toggles, the
// service and login notifications that reach a frame, and the frame's own user messages.
#include <cstring>
#include <memory>
#include <string>

#include "config/BaseXMLInfo.h"
#include "config/SysParam.h"
#include "controls/NUXSymbolComboBox.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvMessage.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/ListID.h"
#include "frame/FrameMgrCommandIds.h"
#include "frame/FrameServiceIds.h"
#include "frame/FrameStatusRules.h"
#include "frame/KVMap.h"
#include "frame/KVToolBar.h"
#include "frame/ListSelector.h"
#include "frame/ListSelectorIds.h"
#include "frame/MainFrame.h"
#include "frame/CommandWindowRules.h"
#include "frame/TradeGroupWindow.h"
#include "frame/CommandLink.h"
#include "frame/TradeWorkspaceIds.h"
#include "frame/TradePaneManager.h"
#include "frame/TradeReportDlgFace.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "pages/document/kvView.h"
#include "pages/modules/ChildFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/FrameAddressServices.h"
#include "frame/FrameLoginServices.h"
#include "frame/FrameManagerServices.h"
#include "frame/FrameMenuServices.h"
#include "frame/FrameSymbolServices.h"
#include "frame/FrameTradeServices.h"
#include "frame/MenuBarRules.h"
#include "frame/MenuLinkRules.h"
#include "frame/Monitor.h"
#include "frame/MonitorPlacement.h"
#include "frame/RuntimeMenus.h"
#include "frame/UnknownCommands.h"
#include "frame/ZRPaneManager.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/ToolBar.h"
#include "util/PageURL.h"

namespace {

// Tool-bar slots 0 to 6 may carry a symbol-list selector.
constexpr int kListSelectorSlots = 7;

// Both ends belong to the range.
bool InRange(UINT id, UINT first, UINT last) { return id >= first && id <= last; }

// Without the address service the text comes back unchanged, macros included. The symbol may be
// null, as it is for the pending-text command.
std::string Expand(const std::string& text, const char* symbol) {
  const FrameAddressServices& addressServices = GetFrameAddressServices();
  return addressServices.expandUrlMacros ? addressServices.expandUrlMacros(text, symbol) : text;
}

// Searches a menu and its pop-ups for the item of a command.
const CMenu::Item* FindCommandItem(const CMenu* menu, UINT id) {
  if (menu == nullptr) return nullptr;
  for (int i = 0; i < menu->GetMenuItemCount(); ++i) {
    const CMenu::Item* item = menu->GetItem(i);
    // A pop-up is searched but is never the result itself, even if its own id matches; separators
    // are passed over as well. The first match in menu order wins.
    if (item->popup) {
      if (const CMenu::Item* found = FindCommandItem(item->popup.get(), id)) return found;
    } else if ((item->flags & MF_SEPARATOR) == 0 && item->id == id) {
      return item;
    }
  }
  return nullptr;
}

}  // namespace

// --- Run-time menus ---

BOOL CMainFrame::BuildLinkMenu(CMenu* menu, int mapId) {
  if (menu == nullptr) return FALSE;
  return ::BuildLinkMenu(*menu, mapId, GetFrameMenuServices().moduleMap, cmdMgrs_[kRegAppMenu]);
}

BOOL CMainFrame::BuildModeMenu(CMenu* menu, int mapId) {
  if (menu == nullptr) return FALSE;
  return ::BuildModeMenu(*menu, mapId, GetFrameMenuServices().moduleMap);
}

BOOL CMainFrame::BuildAppMenu() {
  // The placeholder is either replaced by the pop-up or, when the menu has no text, removed. FALSE
  // comes back both when there is no placeholder and when it was removed.
  const int position = FindMenuBarControl(menuBarMenu_, kAppMenuPlaceholder);
  if (position < 0) return FALSE;
  const FrameMenuServices& menuServices = GetFrameMenuServices();
  const std::string menuText = menuServices.appMenuText ? menuServices.appMenuText() : std::string();
  if (menuText.empty()) {
    menuBarMenu_.RemoveMenu(static_cast<UINT>(position), MF_BYPOSITION);
    return FALSE;
  }
  auto popup = std::make_unique<CMenu>();
  popup->CreatePopupMenu();
  // This fills the application menu's registry along with the pop-up; RunMenuLink later finds the
  // links of the chosen ids there.
  BuildLinkMenu(popup.get(), kAppMenuMap);
  return ReplaceMenuBarControl(menuBarMenu_, position, std::move(popup), LoadText(IDS_APP_MENU_CAPTION),
                               kAppMenuCmdFirstId);
}

// Two kinds of entry depend on the login. Items whose text holds the mark stay only while online
// without an order-return account; the service control becomes a pop-up only while online with
// one. Offline, meaning any login state but 2 and 3, neither is kept.
BOOL CMainFrame::BuildServiceMenu() {
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  const int state = loginServices.loginState ? loginServices.loginState() : 0;
  const bool online = state == 2 || state == 3;
  const bool orderReturn = loginServices.orderReturnAccountType && loginServices.orderReturnAccountType() != 0;
  const std::string mark = LoadText(IDS_SERVICE_MENU_MARK);
  for (int i = 0; i < menuBarMenu_.GetMenuItemCount();) {
    const CMenu::Item* item = menuBarMenu_.GetItem(i);
    // The test for an empty mark is needed because an empty string is found in any text: without
    // it, a missing resource string would strip the menu bar.
    if (!mark.empty() && item->text.find(mark) != std::string::npos && !(online && !orderReturn)) {
      // The next control moves into this place: the walk looks at it next instead of skipping it.
      menuBarMenu_.RemoveMenu(static_cast<UINT>(i), MF_BYPOSITION);
      continue;
    }
    // The control is known either by its control id or, as a plain item, by its command id. A
    // pop-up is not compared by command id.
    const bool isService = item->controlId == kServiceMenuControl || (!item->popup && item->id == kServiceMenuControl);
    if (!isService) {
      ++i;
      continue;
    }
    if (!(online && orderReturn)) {
      menuBarMenu_.RemoveMenu(static_cast<UINT>(i), MF_BYPOSITION);
      return TRUE;
    }
    auto popup = std::make_unique<CMenu>();
    popup->CreatePopupMenu();
    const std::string changePwd = loginServices.userValue ? loginServices.userValue("ChangePwd") : std::string();
    // The user's "ChangePwd" value selects the module map the pop-up is built from; without the
    // user-value service the key is made from an empty string.
    BuildModeMenu(popup.get(), GetModuleMapKey(changePwd));
    ReplaceMenuBarControl(menuBarMenu_, i, std::move(popup), LoadText(IDS_SERVICE_MODE_MENU), kServiceMenuControl);
    return TRUE;
  }
  return TRUE;
}

BOOL CMainFrame::IsMenuItemData5000(UINT id) const {
  // The menu bar is searched first, then the configured menus until one has the item. Only the
  // first item found counts: its data value decides.
  const CMenu::Item* item = FindCommandItem(&menuBarMenu_, id);
  for (int i = 0; item == nullptr && i < kConfigMenuCount; ++i) item = FindCommandItem(configMenus_.GetMenu(i), id);
  return item != nullptr && item->data == kModuleItemData ? TRUE : FALSE;
}

// --- Symbol context menu ---

std::unique_ptr<CMenu> CMainFrame::CreateSymbolMenu(int symbolType, int subType, const std::string& symbolId) {
  // The definition for this type, subtype and symbol is the base; custom pages, company pages and
  // trade items are appended after it. Null means that there is no definition or the pop-up could
  // not be made.
  const FrameMenuServices& menuServices = GetFrameMenuServices();
  const FrameSymbolServices& symbolServices = GetFrameSymbolServices();
  if (!menuServices.symbolMenuDefinition) return nullptr;
  const CBaseXMLInfo* definition = menuServices.symbolMenuDefinition(symbolType, subType, symbolId);
  if (definition == nullptr) return nullptr;
  auto menu = std::make_unique<CMenu>();
  if (!menu->CreatePopupMenu()) return nullptr;
  // Cleared only once a definition and a pop-up exist, so a failed call leaves the previous menu's
  // commands in place. Without the clearing, ids of the old menu would mix with the new ones.
  cmdMgrs_[kRegSymbolMenu].RemoveAll();
  const MenuBuildContext context = menuServices.menuContext ? menuServices.menuContext() : MenuBuildContext();
  configMenus_.BuildMenu(cmdMgrs_[kRegSymbolMenu], *definition, *menu, context);
  // Each custom page item appears only if a page is set for it. These items use fixed command ids
  // handled in OnFrameCommand, not entries of the symbol registry.
  if (g_pSysParam != nullptr && !g_pSysParam->GetCustomPage0().empty())
    menu->AppendMenu(MF_STRING, kCmdPostOpenLinkKind1, LoadText(IDS_SYMBOL_MENU_CUSTOM0));
  if (g_pSysParam != nullptr && !g_pSysParam->GetCustomPage1().empty())
    menu->AppendMenu(MF_STRING, kCmdPostOpenLinkKind0, LoadText(IDS_SYMBOL_MENU_CUSTOM1));
  if (symbolServices.symbolExtAttr) {
    // The company items follow the symbol's own attributes, so a symbol without such an attribute
    // does not show the item. OpenCompanyPage reads the same attributes again when the item is
    // chosen.
    if (!symbolServices.symbolExtAttr(symbolId, kExtAttrCompanyPage).empty())
      menu->AppendMenu(MF_STRING, kCmdCompanyPage, LoadText(IDS_SYMBOL_MENU_COMPANY));
    if (!symbolServices.symbolExtAttr(symbolId, kExtAttrCompanyPage2).empty())
      menu->AppendMenu(MF_STRING, kCmdCompanyPage2, LoadText(IDS_SYMBOL_MENU_COMPANY2));
  }
  if (tradePanes_) tradePanes_->AddSymbolTradeItems(symbolType, subType, symbolId, menu.get());
  // Kept for RunSymbolMenuItem, which runs from a posted message after the menu has closed and is
  // handed only the command id.
  menuSymbol_ = symbolId;
  return menu;
}

// Finds type and subtype from the symbol id, then builds the menu. An empty id, a missing lookup
// service and an unknown symbol all end in the log line and a null result.
std::unique_ptr<CMenu> CMainFrame::CreateSymbolMenuFor(const CStockAttr& attr) {
  const FrameSymbolServices& symbolServices = GetFrameSymbolServices();
  int type = 0;
  int subType = 0;
  if (attr.GetID().empty() || !symbolServices.symbolType || !symbolServices.symbolType(attr.GetID(), &type, &subType)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::CreateSymbolMenuFor() unknown symbol %s", attr.GetID().c_str());
    return nullptr;
  }
  return CreateSymbolMenu(type, subType, attr.GetID());
}

// Expects the registry's own id: OnFrameCommand has already taken the run offset off. An id that
// is not registered does nothing.
void CMainFrame::RunSymbolMenuItem(UINT id) {
  CCmdMgr::Entry entry;
  if (!cmdMgrs_[kRegSymbolMenu].Lookup(id, entry)) return;
  // A symbol menu's link takes the symbol the menu was made for ("[VESKA.SYMBOL]" of a profile item).
  const std::string& symbol = menuSymbol_.empty() ? pendingText_ : menuSymbol_;
  const std::string link = Expand(entry.link, symbol.c_str());
  if (!link.empty()) OpenLinkInWorkspaceChecked(link);
}

// --- Links ---

std::string CMainFrame::LinkOfMenuCommand(UINT id, int registry) const {
  CCmdMgr::Entry entry;
  if (!cmdMgrs_[static_cast<size_t>(registry)].Lookup(id, entry)) return std::string();
  std::string link = entry.link;
  const FrameMenuServices& menuServices = GetFrameMenuServices();
  // For a main-menu item that carries the module mark, the registered link is really the name of a
  // node in the module map. The first node of that name with a non-empty link supplies the real
  // one; if none is found, the registered text is kept.
  if (registry == kRegMainMenu && IsMenuItemData5000(id) && menuServices.moduleMap) {
    CKVMap map;
    if (menuServices.moduleMap(kModuleItemMap, map)) {
      for (const CNode& node : map.Nodes()) {
        if (node.name == link && !node.link.empty()) {
          link = node.link;
          break;
        }
      }
    }
  }
  return link;
}

void CMainFrame::RunMenuLink(UINT id, int registry) {
  const std::string link = LinkOfMenuCommand(id, registry);
  if (link.empty()) return;  // unknown ids of a registry range do nothing
  const FrameAddressServices& addressServices = GetFrameAddressServices();
  const FrameSymbolServices& symbolServices = GetFrameSymbolServices();
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  MenuSymbolContext context;
  context.expand = addressServices.expandUrlMacros;
  // The symbol, its exchange and the html key are gathered only for links that contain the symbol
  // macro; for the others the context carries nothing but the expander.
  if (link.find(kMenuSymbolMacro) != std::string::npos) {
    const std::string text = GetSymbolBox() != nullptr ? TrimWhitespace(GetSymbolBox()->GetEditText()) : std::string();
    std::string symbolId;
    // Text that the lookup does not know is used as the symbol id just as it was typed. An empty
    // box gives an empty symbol, and then no exchange is asked for either.
    if (!text.empty() && !LookUpSymbol(text, symbolId)) symbolId = text;
    context.symbolId = symbolId;
    if (symbolServices.symbolExchange && !symbolId.empty())
      context.tableExchange = symbolServices.symbolExchange(symbolId);
    context.htmlKey = loginServices.htmlKey ? loginServices.htmlKey() : std::string();
  }
  // The registry tells which menu the command came from, and ResolveMenuLink is given that source
  // along with the link.
  const MenuLinkSource source = registry == kRegAppMenu ? MenuLinkSource::kAppMenu : MenuLinkSource::kMainMenu;
  OpenLinkInWorkspaceChecked(ResolveMenuLink(source, link, context));
}

// The result is TRUE for any non-empty link; it does not tell whether the page could be opened.
BOOL CMainFrame::OpenLinkInWorkspaceChecked(const std::string& link) {
  if (link.empty()) return FALSE;
  const FrameAddressServices& addressServices = GetFrameAddressServices();
  const bool portal =
      IsPortalLink(link, addressServices.portalAddress ? addressServices.portalAddress() : std::string());
  // The link opens in place when link and workspace agree: a portal link while the portal is
  // current, or any other link while some other workspace is. Only a mismatch switches, to the
  // portal or to the link workspace.
  if (portal == (curWorkspace_ == kPortalWorkspace)) {
    OpenPageURL(link, 0);
    return TRUE;
  }
  ActivateWorkspace(portal ? kPortalWorkspace : kLinkWorkspace, FALSE, TRUE);
  // The empty module page first, so the workspace never shows its old page under the new link.
  OpenPageURL(CPageURL::Format(kSchemeModule, kEmptyModuleTarget, std::string()), 0);
  Invalidate();
  RecalcLayout();
  OpenPageURL(link, 0);
  return TRUE;
}

void CMainFrame::OpenUrlItem(int number, const std::string& symbol, int flags) {
  const FrameAddressServices& addressServices = GetFrameAddressServices();
  // The number picks a link template from the address service, and the symbol is then filled into
  // its macros. If the template or the expanded link is empty, nothing opens.
  const std::string item = addressServices.urlItem ? addressServices.urlItem(number) : std::string();
  if (item.empty()) return;
  const std::string link = Expand(item, symbol.c_str());
  if (!link.empty()) OpenPageURL(link, flags);
}

void CMainFrame::OpenCompanyPage(UINT id) {
  if (pendingText_.empty()) return;
  const FrameSymbolServices& symbolServices = GetFrameSymbolServices();
  const FrameAddressServices& addressServices = GetFrameAddressServices();
  // Only the part before the first bar is the symbol: "ABC|1" gives "ABC". Without a bar the
  // search returns npos and the whole text is taken.
  const std::string symbol = pendingText_.substr(0, pendingText_.find('|'));
  const bool first = id == kCmdCompanyPage;
  const std::string attribute =
      symbolServices.symbolExtAttr
          ? symbolServices.symbolExtAttr(symbol, first ? kExtAttrCompanyPage : kExtAttrCompanyPage2)
          : std::string();
  if (attribute.empty()) return;
  const std::string item = addressServices.urlItem
                               ? addressServices.urlItem(first ? kUrlItemCompanyPage : kUrlItemCompanyPage2)
                               : std::string();
  const std::string link = CompanyPageLink(item, attribute);
  if (link.empty()) return;
  // The first company page may change the workspace, as menu links do; the second opens in the
  // workspace that is current.
  if (first) {
    OpenLinkInWorkspaceChecked(link);
  } else {
    OpenPageURL(link, 0);
  }
}

// --- Commands ---

void CMainFrame::SelectTabByKey(int key) {
  // The frame's workspaces are its tabs: selecting a tab activates its workspace, nothing for a missing one.
  // The trade tab makes its workspace's document the first time; leaving it tells the trade bar.
  if (key == curWorkspace_) return;
  // The trade switch gets the key before the window test, so that test decides only about keys the
  // switch did not take.
  if (SwitchToTradeWorkspace(key, TRUE, TRUE)) return;
  if (GetWorkspaceWindow(key) == nullptr) return;
  ActivateWorkspace(key, TRUE, TRUE);
}

void CMainFrame::ToggleStatusBar() {
  // The flag changes even when there is no status bar; UpdateFrameCommand takes the menu's check
  // mark from it, not from the window.
  statusBarShown_ = !statusBarShown_;
  if (statusBar_) statusBar_->ShowWindow(statusBarShown_ ? SW_SHOW : SW_HIDE);
  RecalcLayout();
}

void CMainFrame::ForwardToFrameManager(UINT id, LPARAM lParam) {
  const FrameManagerServices& frameMgrServices = GetFrameManagerServices();
  HWND manager = frameMgrServices.frameManagerWindow ? frameMgrServices.frameManagerWindow() : nullptr;
  // The command is sent, not posted, so it has finished in the manager when this returns. Without
  // a manager window it is dropped with a log line.
  if (manager == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OnCommand(%u) no frame manager", id);
    return;
  }
  ::SendMessage(manager, WM_COMMAND, id, lParam);
}

// Translates a command link into the id of a frame command. RunCommandLink uses it to run the
// command, UpdateFrameCommand to show its state on a menu item. The command pointer must not be
// null.
BOOL CMainFrame::CommandOfLink(const std::string& link, UINT* command, std::string* name) const {
  const CommandLinkParts parts = SplitCommandLink(link);
  if (!parts.isCommand) return FALSE;
  // Filled in before the later tests, so a caller that gets FALSE can still have the name of a
  // command link.
  if (name != nullptr) *name = parts.name;
  // A link with a query names a special command or an add-on plug-in, not a command of the table.
  if (parts.query.size() > 1) return FALSE;
  const FrameMenuServices& menuServices = GetFrameMenuServices();
  // A name that the table maps to 0 counts as unknown.
  return menuServices.commandByName && menuServices.commandByName(parts.name, command) && *command != 0;
}

BOOL CMainFrame::RunCommandLink(const std::string& link) {
  const CommandLinkParts parts = SplitCommandLink(link);
  if (!parts.isCommand) return FALSE;
  // The order counts: special commands first, then add-on plug-ins, and the command table last.
  // Only a name that all three turn down is reported as unknown.
  if (RunSpecialCommand(parts.special)) return TRUE;
  if (OpenAddOnPlugin(parts.query, TRUE)) return TRUE;
  UINT command = 0;
  if (!CommandOfLink(link, &command)) {
    ReportUnknownCommandName(parts.name);
    return FALSE;
  }
  // Posted: the command runs after the menu or page that followed the link has finished with it.
  PostMessage(WM_COMMAND, command, 0);
  return TRUE;
}

// TRUE means that the id belongs to the frame, even if there was nothing to do for it; FALSE
// leaves the command to the caller. The tests run from top to bottom, so where id ranges overlap
// the earlier one wins.
BOOL CMainFrame::OnFrameCommand(UINT id, LPARAM lParam) {
  const FrameManagerServices& frameMgrServices = GetFrameManagerServices();
  // The status bar's id lies inside the favourites' range: the toggle comes first.
  if (id == kStatusBarId) {
    ToggleStatusBar();
    return TRUE;
  }
  // These groups see the id before the ranges below. Each returns TRUE for an id it has taken,
  // which ends the search.
  if (OnPageCommand(id)) return TRUE;
  if (OnModuleCommand(id)) return TRUE;
  if (OnFavoriteCommand(id)) return TRUE;
  if (OnPackageCommand(id)) return TRUE;
  if (InRange(id, kMainMenuFirstId, kMainMenuLastId)) {
    RunMenuLink(id, kRegMainMenu);
    return TRUE;
  }
  if (InRange(id, kAppMenuCmdFirstId, kAppMenuLastId)) {
    RunMenuLink(id, kRegAppMenu);
    return TRUE;
  }
  if (InRange(id, kFavoriteFirstId, kFavoriteLastId)) {
    std::string link;
    if (cmdMgrs_[kRegFavorite].GetLink(id, link)) OpenPageURL(link, 0);
    return TRUE;
  }
  if (InRange(id, kSymbolMenuFirstId, kSymbolMenuLastId)) {
    // Runs once the menu has closed.
    PostMessage(WM_COMMAND, id + kSymbolMenuRunOffset, 0);
    return TRUE;
  }
  // The second half of a symbol menu choice: the id posted by the branch above comes back here,
  // and taking the offset off restores the id under which the item was registered.
  if (InRange(id, kSymbolMenuRunFirstId, kSymbolMenuRunLastId)) {
    RunSymbolMenuItem(id - kSymbolMenuRunOffset);
    return TRUE;
  }
  // In the ranges from here on, the distance from the first id is the value: the first id stands
  // for scheme, workspace or tab 0.
  if (InRange(id, kCmdColorSchemeFirst, kCmdColorSchemeLast)) {
    ApplyColorScheme(static_cast<int>(id - kCmdColorSchemeFirst));
    return TRUE;
  }
  // This range activates the workspace directly. The ranges that go through SelectTabByKey do
  // nothing when the workspace is already current, and give the trade switch its chance.
  if (InRange(id, kCmdActivateWorkspaceFirst, kCmdActivateWorkspaceLast)) {
    ActivateWorkspace(static_cast<int>(id - kCmdActivateWorkspaceFirst), TRUE, TRUE);
    return TRUE;
  }
  if (id == kCmdSelectTradeWorkspace) {
    SelectTabByKey(kTradeWorkspaceKey);
    return TRUE;
  }
  if (InRange(id, kCmdFirstWorkspace, kCmdLastWorkspace)) {
    SelectTabByKey(static_cast<int>(id - kCmdFirstWorkspace));
    return TRUE;
  }
  if (InRange(id, kCmdPageKeyTabFirst, kCmdPageKeyTabLast)) {
    // With the first keyboard type any window other than a page window takes these keys; the blank view of a
    // workspace is such a window.
    CWnd* view = GetActiveView();
    // The view gets the original id and can tell the key from it. Without a view or system
    // parameters the key selects a tab.
    if (view != nullptr && g_pSysParam != nullptr && g_pSysParam->GetKeyBoardType() == 1) {
      view->SendMessage(WM_COMMAND, id, lParam);
    } else {
      SelectTabByKey(static_cast<int>(id - kCmdPageKeyTabFirst));
    }
    return TRUE;
  }
  if (InRange(id, kCmdKeyTabFirst, kCmdKeyTabLast)) {
    SelectTabByKey(static_cast<int>(id - kCmdKeyTabFirst));
    return TRUE;
  }
  switch (id) {
    // The menu items with these two ids only post the matching "pending" command, so the link
    // opens after the menu has finished.
    case kCmdPostOpenLinkKind1:
      PostMessage(WM_COMMAND, kCmdOpenPendingKind1, 0);
      return TRUE;
    case kCmdPostOpenLinkKind0:
      PostMessage(WM_COMMAND, kCmdOpenPendingKind0, 0);
      return TRUE;
    case kCmdOpenPendingKind1:
    case kCmdOpenPendingKind0:
      if (!pendingText_.empty()) symbolInput_.OpenLink(pendingText_, id == kCmdOpenPendingKind1 ? 1 : 0);
      return TRUE;
    case kCmdOpenUrlItemSymbol:
      // The item number and the symbol or text are not part of the command. They are read from the
      // frame's members when it runs, so they must be set before the command is posted.
      OpenUrlItem(urlItemNumber_, pendingSymbol_, 0);
      return TRUE;
    case kCmdOpenUrlItemText:
    case kCmdOpenUrlItemText2:
      if (!pendingText_.empty()) OpenUrlItem(urlItemNumber_, pendingText_, 2);
      return TRUE;
    case kCmdOpenPendingText:
      if (!pendingText_.empty()) {
        // No symbol goes with this text, so null is passed for it.
        const std::string link = Expand(pendingText_, nullptr);
        if (!link.empty()) OpenPageURL(link, 0);
      }
      return TRUE;
    case kCmdCompanyPage:
    case kCmdCompanyPage2:
      OpenCompanyPage(id);
      return TRUE;
    case kCmdPostWorkspaceDocs:
      OfferLastPages();
      return TRUE;
    case kCmdReopenWorkspaceDocs:
      ReopenLastPages();
      return TRUE;
    case kCmdStartAutoPlay:
      StartAutoPlay();
      return TRUE;
    case kCmdEscapeKey:
      RunEscape();
      return TRUE;
    case ID_PANE_SEND_PRICE:
      SendPendingPriceToAlerts();
      return TRUE;
    case kCmdSysParams:
      RunSysParamDialog();
      return TRUE;
    case kCmdHideHelpPane:
    case kCmdShowHelpPane:
      ShowHelpPane(IDP_ZR_HELP_PANE, id == kCmdShowHelpPane ? TRUE : FALSE);
      return TRUE;
    case kCmdDisplayMode1:
    case kCmdDisplayMode2:
      if (frameMgrServices.setDisplayMode) frameMgrServices.setDisplayMode(id == kCmdDisplayMode1 ? 1 : 2);
      return TRUE;
    case kCmdNewFrameMode1:
    case kCmdNewFrameMode2:
      if (frameMgrServices.createFrameAt) {
        // The mode is 1 or 2 after the command, and this frame is passed along as the one that
        // asked.
        frameMgrServices.createFrameAt(id == kCmdNewFrameMode1 ? 1 : 2, this);
      } else {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OnCommand(%u) no frame manager", id);
      }
      return TRUE;
    case ID_CMD_REFRESH:
      if (frameMgrServices.refreshData) {
        frameMgrServices.refreshData(this);
      } else {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OnCommand(%u) no frame manager", id);
      }
      return TRUE;
    case ID_CMD_LOG_SENDING:
    case ID_CMD_COMM_STATUS:
    case ID_CMD_USER_INFO:
    case ID_CMD_COMM_LOG_0:
    case ID_CMD_COMM_LOG_1:
    case ID_CMD_CHANGE_PASSWORD:
      ForwardToFrameManager(id, lParam);
      return TRUE;
    default:
      return FALSE;
  }
}

bool CMainFrame::UpdateFrameCommand(CCmdUI& cmdUI) const {
  const UINT id = cmdUI.m_nID;
  // True means that the item's state is settled here; false leaves enabling to the caller, even
  // where a check mark has been set. The helpers are asked in turn and the first that knows the id
  // ends the update.
  if (UpdateTradeCommand(cmdUI)) return true;
  if (UpdateFillsBarCommand(cmdUI)) return true;
  if (UpdateBottomNewsBarCommand(cmdUI)) return true;
  if (UpdateCloudCommand(cmdUI)) return true;
  if (UpdateBookmarkCommand(cmdUI)) return true;
  for (const ToolBarToggle& toggle : kToolBarToggles) {
    if (toggle.command != id) continue;
    const CKVToolBar* bar = GetToolBar(toggle.slot);
    // A bar that was never made, or has lost its window, gives a greyed item without a check mark.
    // OnToggleToolBar makes the same test before it switches the bar.
    const bool present = bar != nullptr && bar->GetSafeHwnd() != nullptr;
    cmdUI.Enable(present ? TRUE : FALSE);
    cmdUI.SetCheck(present && bar->IsWindowVisible() ? 1 : 0);
    return true;
  }
  if (id == kStatusBarId) {
    cmdUI.SetCheck(statusBarShown_ ? 1 : 0);
    return false;  // enabled by the gate
  }
  if (InRange(id, kCmdFirstWorkspace, kCmdLastWorkspace)) {
    cmdUI.SetCheck(static_cast<int>(id - kCmdFirstWorkspace) == curWorkspace_ ? 1 : 0);
    return false;
  }
  if (InRange(id, kCmdGroupDocFirst, kCmdGroupDocLast)) {
    // Without a trade group window the comparison is made with the "no group" value instead of a
    // group index.
    const int group = tradeGroupWindow_ != nullptr ? tradeGroupWindow_->GetGroupIndex() : kNoTradeGroup;
    cmdUI.SetCheck(static_cast<int>(id - kCmdGroupDocFirst) == group ? 1 : 0);
    return false;
  }
  if (InRange(id, kCmdColorSchemeFirst, kCmdColorSchemeLast)) {
    cmdUI.SetCheck(static_cast<int>(id - kCmdColorSchemeFirst) == values_.colorSet ? 1 : 0);
    return false;
  }
  if (id == kCmdShowHelpPane) {
    cmdUI.SetCheck(paneManager_ && paneManager_->IsPaneShown(IDP_ZR_HELP_PANE) ? 1 : 0);
    return false;
  }
  if (UpdateModuleCommand(cmdUI)) return true;
  if (InRange(id, kMainMenuFirstId, kMainMenuLastId)) {
    std::string link;
    // The store marker is tested before the command lookup, so for such items only the store
    // service decides. If the service is missing, the item is greyed.
    if (cmdMgrs_[kRegMainMenu].GetLink(id, link) && link.find(kStrategyStoreMarker) != std::string::npos) {
      const FrameManagerServices& frameMgrServices = GetFrameManagerServices();
      cmdUI.Enable(frameMgrServices.strategyStoreEnabled && frameMgrServices.strategyStoreEnabled() ? TRUE : FALSE);
      return true;
    }
    // An item that runs one of the program's commands shows that command's state (greyed, checked).
    UINT command = 0;
    if (!link.empty() && CommandOfLink(link, &command)) {
      // The named command goes through the full update under its own id, and the result is copied
      // to the menu item. The item therefore greys and checks together with the toolbar button or
      // menu entry of the same command.
      CCmdUI inner;
      inner.m_nID = command;
      UpdateCommand(inner);
      cmdUI.Enable(inner.m_enabled);
      cmdUI.SetCheck(inner.m_checked ? 1 : 0);
      return true;
    }
  }
  return false;
}

BOOL CMainFrame::OnMessageNotify(UINT controlId, LRESULT* result) {
  // A pop-up control's execute notification only closes its pop-up.
  if (!IsBarPopup(controlId)) return FALSE;
  for (const auto& bar : toolBars_) {
    if (!bar) continue;
    // The control's pop-up closes as a cancelled mode does.
    bar->SendMessage(WM_CANCELMODE, 0, 0);
  }
  // The control reads the answer through this pointer; a caller that does not need it may pass
  // null.
  if (result != nullptr) *result = 1;
  return TRUE;
}

// --- Status bar ---

void CMainFrame::SetIndicatorPane(UINT pane, const std::string& text) {
  if (!statusBar_) return;
  // A pane id that the bar does not have gives a negative index, and the text is dropped.
  const int index = statusBar_->CommandToIndex(pane);
  if (index >= 0) statusBar_->SetPaneText(index, text);
}

void CMainFrame::SetStatusText(const std::string& text) {
  if (!statusBar_) return;
  SetIndicatorPane(kPaneMessage, text);
  // Painted at once instead of with the next paint message, so the text is visible even if the
  // caller goes on working for a long time.
  statusBar_->UpdateWindow();
}

void CMainFrame::RefreshStatusBar() {
  if (!statusBar_) return;
  statusBar_->Invalidate(FALSE);
  statusBar_->UpdateWindow();
}

LRESULT CMainFrame::OnSetMessageString(WPARAM id) {
  SetStatusText(LoadText(static_cast<UINT>(id)));
  return 0;
}

void CMainFrame::SetStatusClock(long long serverTime) { SetIndicatorPane(kPaneClock, ClockPaneText(serverTime)); }

std::string CMainFrame::GetIndicatorTip(UINT id) const {
  if (id == kPaneTabs) return LoadText(IDS_TIP_TABS);
  if (id == kPaneClock) {
    // Without the server time service the tip is made for time 0. The tip text is limited to
    // kTipMaxChars.
    const FrameLoginServices& loginServices = GetFrameLoginServices();
    return ClockTipText(LoadText(IDS_TIP_CLOCK), loginServices.serverTime ? loginServices.serverTime() : 0,
                        kTipMaxChars);
  }
  return std::string();
}

std::string CMainFrame::GetCommandTip(UINT id) const {
  for (const CCmdMgr& registry : cmdMgrs_) {
    CCmdMgr::Entry entry;
    // Menu commands made at run time have no string resource, so the registries are asked first.
    // An entry without a description shows its caption.
    if (registry.IsInRange(id) && registry.Lookup(id, entry))
      return entry.description.empty() ? entry.caption : entry.description;
  }
  const std::string text = LoadText(id);
  // A command string holds the status text and the tip, split by a line break: "Open a file\nOpen"
  // gives "Open". Without a break the whole text is the tip.
  const size_t newline = text.find('\n');
  return newline == std::string::npos ? text : text.substr(newline + 1);
}

BOOL CMainFrame::GetMaxTrackSize(CSize* size) const {
  // FALSE leaves the size untouched. That is the case with a single monitor, before the window
  // exists, and when the monitor's rectangle cannot be read.
  if (size == nullptr || CMonitor::GetMonitorCount() <= 1 || GetSafeHwnd() == nullptr) return FALSE;
  CRect window;
  GetWindowRect(&window);
  std::vector<CRect> monitors = CMonitor::GetMonitors();
  // The rules are told when the window is minimised, because its rectangle then does not lie on
  // the monitor it belongs to. The limit is that monitor's size plus the margin on both sides.
  const int index = MonitorFromWindowRect(monitors, window, IsIconic() != FALSE);
  CRect monitor;
  if (!CMonitor::GetMonitorRect(index, &monitor)) return FALSE;
  *size = CSize(monitor.Width() + 2 * kMaxTrackMargin, monitor.Height() + 2 * kMaxTrackMargin);
  return TRUE;
}

void CMainFrame::OnLoginStateChanged(int state, const std::string& serverText) {
  // The title follows each login change, so it is updated before the checks that may end the
  // method early.
  OnUpdateFrameTitle();
  if (!statusBar_) return;
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  // A state of another trade service than the one this frame shows leaves the indicators alone.
  if (!serverText.empty() && !IsCurrentTradeService(serverText)) return;
  ShowLoginIndicators(state, true);
  // The clocks are refreshed only for a completed login, and only when the state concerned this
  // frame; an empty server text counts as concerning it.
  if (state == kLoginStateLoggedIn && loginServices.refreshClocks) loginServices.refreshClocks();
}

void CMainFrame::ShowLoginIndicators(int state, bool popup) {
  if (!statusBar_) return;
  // One login state maps to two indicators. Login values other than 1 and 2 leave the pane's text
  // and the remembered login state as they were; a negative data value leaves the whole data
  // indicator alone.
  const IndicatorStates states = IndicatorsForLoginState(state);
  statusBar_->SetLoginState(states.login);
  if (states.login == 1) SetIndicatorPane(kPaneLogin, LoadText(IDS_LOGIN_ON));
  if (states.login == 2) SetIndicatorPane(kPaneLogin, LoadText(IDS_LOGIN_OFF));
  if (states.login == 1 || states.login == 2) shownLoginState_ = state;
  if (states.data >= 0) {
    shownDataState_ = state;
    // The status bar supplies the text for its new data state, and the same text serves the pane
    // and the pop-up message.
    const std::string tip = statusBar_->SetDataState(states.data);
    SetIndicatorPane(kPaneData, tip);
    const FrameManagerServices& frameMgrServices = GetFrameManagerServices();
    if (popup && frameMgrServices.showPopupMessage) frameMgrServices.showPopupMessage(kPopupKindConnection, tip);
  }
}

// --- Notifications ---

void CMainFrame::SendToDescendants(UINT message, WPARAM wParam, LPARAM lParam) {
  for (const auto& bar : toolBars_) {
    if (bar) bar->SendMessage(message, wParam, lParam);
  }
  // Each workspace's view and the content window it shows.
  for (const auto& child : childFrames_) {
    CkvView* view = child->GetActiveView();
    // A workspace without a live view is passed over together with its content window. Messages
    // are sent, so pointers in the parameters need to stay valid only until this returns.
    if (view == nullptr || view->GetSafeHwnd() == nullptr) continue;
    view->SendMessage(message, wParam, lParam);
    if (CWnd* content = view->GetContentWnd()) content->SendMessage(message, wParam, lParam);
  }
  if (statusBar_) statusBar_->SendMessage(message, wParam, lParam);
}

void CMainFrame::OnLoginStateSteps(int state) {
  const FrameMenuServices& menuServices = GetFrameMenuServices();
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  if (state == kLoginStateLoggedIn) {
    // The definitions are reloaded before the menus are rebuilt from them, and the workspace
    // values of the previous login are dropped in between. A failed rebuild is logged and the
    // remaining steps still run.
    if (menuServices.reloadConfigMenus) menuServices.reloadConfigMenus();
    workspaceValues_.ClearWorkspaceValues();
    if (!RebuildConfigMenus()) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::RebuildConfigMenus() fail!");
    // The stock manager tells at each login whether this user gets the pending-symbols button.
    ShowQuoteManagerCommand(g_pStockMgr != nullptr && g_pStockMgr->IsExtraCommandOn());
    OnUpdateFrameTitle();
    // The waiting symbols are taken only on a repeated login. On a first login the list is empty
    // and the loop below does nothing.
    const std::string pending =
        loginServices.isRelogin && loginServices.isRelogin() && loginServices.takePendingReloginSymbols
            ? loginServices.takePendingReloginSymbols()
            : std::string();
    HWND stockMgr = loginServices.stockManagerWindow ? loginServices.stockManagerWindow() : nullptr;
    for (const std::string& id : SplitReloginSymbols(pending)) {
      // A missing stock manager is logged once for each symbol, so the log shows which ones were
      // not announced.
      if (stockMgr == nullptr) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OnKvsNotify() no stock manager for %s", id.c_str());
        continue;
      }
      ::SendMessage(stockMgr, WM_HQ_DATA_NOTIFY, kHqNotifySymbol, reinterpret_cast<LPARAM>(id.c_str()));
    }
    if (g_pSysParam != nullptr && !g_pSysParam->GetLastPage()) PostMessage(WM_TRADEBAR_STATE, kTradeBarHelp, 0);
    if (loginServices.openPendingLink) loginServices.openPendingLink();
    ShowLoginNotice();
  } else if (state == kLoginStateLoggedOut) {
    // A link that was waiting for a login is dropped at logout; otherwise the next login would
    // open it.
    if (loginServices.dropPendingLink) loginServices.dropPendingLink();
  }
}

// The lParam points to a raw record that belongs to the sender: a kind number and a text at fixed
// offsets. It is read during the call, and what is needed later is copied.
LRESULT CMainFrame::OnKvsNotify(WPARAM type, LPARAM lParam) {
  const BYTE* record = reinterpret_cast<const BYTE*>(lParam);
  if (record == nullptr) return 0;
  if (static_cast<int>(type) == kKvsTypeCommand) {
    int kind = 0;
    // Copied byte by byte, because the number may lie at an address that is not aligned for an
    // int.
    std::memcpy(&kind, record + kKvsRecordKindOffset, sizeof(kind));
    const char* textStart = reinterpret_cast<const char*>(record + kKvsRecordTextOffset);
    // The length stops at the end of the record, so a text without a closing zero is not read past
    // it.
    const std::string text(textStart, strnlen(textStart, kKvsRecordSize - kKvsRecordTextOffset));
    switch (kind) {
      case kKvsKindListsChanged:
      case kKvsKindListsChanged2:
        ResetListSelectors();
        BroadcastActiveListID();
        break;
      case kKvsKindLoginState: {
        int state = 0;
        std::string server;
        // A text that cannot be parsed changes nothing: neither the indicators nor the login steps
        // below are reached.
        if (!ParseLoginStateText(text, &state, &server)) {
          KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OnKvsNotify() bad login state %s", text.c_str());
          break;
        }
        // Title and indicators come first, then the longer steps. OnLoginStateSteps also runs when
        // the indicators were left alone because the state came from another trade service.
        OnLoginStateChanged(state, server);
        OnLoginStateSteps(state);
        break;
      }
      case kKvsKindMenus:
        if (!text.empty() && !RebuildConfigMenus())
          KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::RebuildConfigMenus() fail!");
        break;
      case kKvsKindWorkspaceDocs:
        // Posted so that this notification returns to its sender before OfferLastPages can open a
        // dialog.
        PostMessage(WM_COMMAND, kCmdPostWorkspaceDocs, 0);
        break;
      case kKvsKindStatusRefresh:
        // Sent when the program's font faces changed: the status bar and the help panel draw in the new ones.
        if (statusBar_) SendToDescendants(WM_SECTOR_NOTIFY, 0, 0);
        UpdateHelpPanelFonts();
        break;
      case kKvsKindColors:
        ApplyAppearance();
        break;
      default:
        break;
    }
  } else if (static_cast<int>(type) == kKvsTypeTradeLogin) {
    OnTradeLoginNotify(record);
    // A logged-out account's holdings lists are gone by now.
    ReloadTradeLists();
  } else if (static_cast<int>(type) == kKvsTypeHoldings) {
    // The stock manager has just brought the account's holdings list up to date: the selectors offer it.
    ReloadTradeLists();
  }
  return 0;
}

// Without a status bar the result is 0 and the text stays as the caller passed it. Otherwise the
// bar reads the channel's state and fills in both.
int CMainFrame::RefreshTradeConnState(std::string& text) {
  int state = 0;
  if (statusBar_ == nullptr) return state;
  statusBar_->RefreshTradeConnState(text, state);
  // The caption shows the channel's state as the trade library's second state.
  tradeMsgState_ = state;
  OnUpdateFrameTitle();
  return state;
}

LRESULT CMainFrame::OnTradeMsgNotify(WPARAM type, LPARAM code) {
  if (static_cast<int>(type) != kTradeMsgType) return 0;
  const FrameManagerServices& frameMgrServices = GetFrameManagerServices();
  const FrameTradeServices& tradeServices = GetFrameTradeServices();
  // A notice only shows its fixed text and does not touch the connection state. Any other code
  // makes the frame read the state anew, record it and show its text.
  if (static_cast<int>(code) == kTradeMsgCodeNotice) {
    if (frameMgrServices.showPopupMessage)
      frameMgrServices.showPopupMessage(kPopupKindTrade, LoadText(IDS_TRADE_MSG_NOTICE));
    return 0;
  }
  std::string text;
  const int state = RefreshTradeConnState(text);
  if (tradeServices.recordTradeConnState) tradeServices.recordTradeConnState(state, text);
  if (frameMgrServices.showPopupMessage) frameMgrServices.showPopupMessage(kPopupKindTrade, text);
  return 0;
}

LRESULT CMainFrame::OnTradeBarState(WPARAM code) {
  // Code 2 puts back the bar layout of the frame's key for the new state. The notice bar and the bookmark bar
  // are not part of this frame, and the help panel is restored only with the saved-settings flag this frame
  // does not keep: the other codes are answered and logged.
  KVLogLine(KVLOG_MAIN, KVLOG_NOTICE, "CMainFrame::OnTradeBarState(%d)", static_cast<int>(code));
  if (code == kTradeBarStateRestoreLayout) RestoreTradeBarLayout();
  return 1;
}

LRESULT CMainFrame::OnMainFrameAction(WPARAM action, LPARAM lParam) {
  const FrameManagerServices& frameMgrServices = GetFrameManagerServices();
  switch (static_cast<int>(action)) {
    case kActionClose:
      // A disabled frame is a sign that a modal dialog is open somewhere, and closing under it
      // would pull its owner away. The user is told and the frame stays open; the action still
      // counts as answered.
      if (frameMgrServices.anyFrameDisabled && frameMgrServices.anyFrameDisabled()) {
        kvShowMessageStr(GetSafeHwnd(), LoadText(IDS_CLOSE_WHILE_MODAL), MB_OK | MB_ICONWARNING);
        return 1;
      }
      SendMessage(WM_CLOSE);
      return 1;
    case kActionDisplayMode2:
      if (frameMgrServices.setDisplayMode) frameMgrServices.setDisplayMode(2);
      return 1;
    case kActionDisplayMode0:
      if (frameMgrServices.setDisplayMode) frameMgrServices.setDisplayMode(0);
      return 1;
    case kActionNewsText:
      // Nothing is done with the text here; the answer only tells whether there was one.
      return lParam != 0 ? 1 : 0;
    case kActionMiniChart:
      if (lParam == 0) return 0;
      // 0 also means that no mini chart service is set; otherwise the service's own result goes
      // back to the sender.
      return frameMgrServices.showMiniChart ? frameMgrServices.showMiniChart(reinterpret_cast<MiniChartRequest*>(lParam))
                                            : 0;
    case kActionMiniChartReload:
      if (frameMgrServices.reloadMiniChart) frameMgrServices.reloadMiniChart();
      return 1;
    case kActionOrder:
      if (lParam == 0) return 0;
      {
        // The sender's order, opened in the mini trade window (which copies it).
        const FrameTradeServices& trade = GetFrameTradeServices();
        if (trade.openMiniTradeWithOrder) trade.openMiniTradeWithOrder(this, *reinterpret_cast<const COrder*>(lParam));
      }
      return 1;
    case kActionFunction51:
    case kActionFunction52:
    case kActionFunction51Pending: {
      // A missing text ends the action before the display mode is changed.
      if (lParam == 0) return 0;
      if (frameMgrServices.setDisplayMode) frameMgrServices.setDisplayMode(0);
      // The text is copied: the sender's goes when the message returns, the function runs when posted.
      const std::string text = reinterpret_cast<const char*>(lParam);
      // PostFunction marks the frame's pending function with the function's number (action 10's mark).
      PostFunction(action == kActionFunction52 ? kFunctionNewsLink2 : kFunctionNewsLink, text);
      return 1;
    }
    default:
      return 1;
  }
}

LRESULT CMainFrame::OnOpenExternalLink(WPARAM address) {
  const char* text = reinterpret_cast<const char*>(address);
  if (text == nullptr) return 0;
  const FrameAddressServices& addressServices = GetFrameAddressServices();
  // The address is brought into the form for the external browser before it is handed over.
  // Failure shows only in the log, as the answer is 0 either way.
  const std::string link = ExternalBrowserLink(text);
  if (!addressServices.openExternalLink || !addressServices.openExternalLink(link))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::OnOpenExternalLink() cannot open %s", link.c_str());
  return 0;
}

// --- Symbol-list selectors ---

BOOL CMainFrame::OnToggleToolBar(UINT id) {
  for (const ToolBarToggle& toggle : kToolBarToggles) {
    if (toggle.command != id) continue;
    CKVToolBar* bar = GetToolBar(toggle.slot);
    if (bar == nullptr || bar->GetSafeHwnd() == nullptr) {
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CMainFrame::OnToggleToolBar(%u) no bar in slot %d", id, toggle.slot);
      // TRUE although nothing was switched: the id belongs to a toolbar toggle, so the caller need
      // not look further.
      return TRUE;
    }
    // The window's real visibility decides, not a stored flag, so a bar hidden in some other way
    // is shown by the next toggle. The layout is then recalculated to give or take back its space.
    bar->ShowWindow(bar->IsWindowVisible() ? SW_HIDE : SW_SHOW);
    RecalcLayout();
    return TRUE;
  }
  return FALSE;
}

void CMainFrame::ReloadTradeLists() {
  for (int slot = 0; slot < kListSelectorSlots; ++slot) {
    CKVToolBar* bar = GetToolBar(slot);
    CListSelector* selector = bar != nullptr ? bar->GetListSelector() : nullptr;
    // Not every slot has a bar, and not every bar has a selector.
    if (selector == nullptr) continue;
    selector->ReloadTradeLists();
  }
}

std::vector<CListSelector*> CMainFrame::SlotListSelectors() const {
  std::vector<CListSelector*> selectors;
  for (int slot = 0; slot < kListSelectorSlots; ++slot) {
    const CKVToolBar* bar = GetToolBar(slot);
    // Slots without a selector add a null, so the position in the list remains the slot number and
    // the list has 7 entries. Callers must test each entry.
    selectors.push_back(bar != nullptr ? bar->GetListSelector() : nullptr);
  }
  return selectors;
}

BOOL CMainFrame::OnListSelectorNotify(UINT controlId, HWND sender, LRESULT* result) {
  if (!InRange(controlId, kListCategoryComboId, kListApplyButtonId)) return FALSE;
  CListID applied;
  // The selector set handles the control and, for the apply button, fills in the chosen list id. A
  // control it does not know is left to the caller.
  if (!listSelectors_.OnNotify(controlId, sender, &applied)) return FALSE;
  if (controlId == kListApplyButtonId) {
    // The pointer refers to a local object, so the message must be sent and not posted; a receiver
    // that wants to keep the id has to copy it.
    if (CWnd* view = GetActiveView()) view->SendMessage(WM_PANE_LISTID, reinterpret_cast<WPARAM>(&applied), 0);
  }
  if (result != nullptr) *result = 1;
  return TRUE;
}

// The two overloads differ in more than the argument type: a reference is broadcast to a link
// group, while a pointer selects a list for a mode.
void CMainFrame::BroadcastListID(int linkGroup, const CListID& id) { listSelectors_.BroadcastListID(linkGroup, id); }

void CMainFrame::BroadcastListID(int mode, const CListID* listId) { listSelectors_.SelectListID(mode, listId); }

void CMainFrame::BroadcastActiveListID() {
  // The list id comes from the mode data of the active page's active pane; a workspace's blank document has no
  // page, so there is no list id to hand on.
}

void CMainFrame::ResetListSelectors() { listSelectors_.Reset(); }

LRESULT CMainFrame::OnPaneListId(WPARAM listId) {
  const CListID* id = reinterpret_cast<const CListID*>(listId);
  CWnd* view = GetActiveView();
  // Without a view the selectors are not touched either, so they do not show a list that no page
  // has received.
  if (view == nullptr || id == nullptr) return 0;
  // Without a page there is no quote-table pane whose group lock could keep the selectors out of step.
  BroadcastListID(0, *id);
  // The selectors are set before the view gets the list. The sender's pointer is passed on as it
  // came and is used only during the call.
  view->SendMessage(WM_PANE_LISTID, listId, 0);
  return 1;
}

// --- Docking panes ---

CDockingPane* CMainFrame::FindDockingPane(int id) const { return paneManager_ ? paneManager_->FindPane(id) : nullptr; }

BOOL CMainFrame::ShowHelpPane(int paneId, BOOL show) {
  // An id without a pane gives FALSE, as does a frame whose pane manager has not been made.
  if (!paneManager_ || paneManager_->FindPane(paneId) == nullptr) return FALSE;
  return paneManager_->ShowHelpPane(paneId, show);
}
