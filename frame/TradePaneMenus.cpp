// The trade menus of a frame's trade panes: built from the menu text of the pane's trade layout (through the
// builder the program hands the manager), and the commands of their items run through the current pane's maps.
#include <memory>
#include <string>
#include <vector>

#include "ext/base/KVLog.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/LayoutBuilder.h"
#include "ext/trade/TradeProxy.h"
#include "frame/MenuCustomHandler.h"
#include "frame/TradePaneManager.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wnd.h"

namespace {

void AppendTradeMenuEntries(CMenu* menu, const std::vector<TradeMenuEntry>& entries) {
  for (const TradeMenuEntry& entry : entries) {
    switch (entry.kind) {
      case TradeMenuEntry::Kind::Separator:
        menu->AppendMenu(MF_SEPARATOR);
        break;
      case TradeMenuEntry::Kind::Item:
        menu->AppendMenu(MF_STRING, entry.id, entry.text);
        break;
      case TradeMenuEntry::Kind::Popup: {
        auto popup = std::make_unique<CMenu>();
        popup->CreatePopupMenu();
        AppendTradeMenuEntries(popup.get(), entry.entries);
        menu->AppendPopup(std::move(popup), entry.text);
        break;
      }
    }
  }
}

}  // namespace

std::string CTradePaneManager::MenuXmlOf(const CTradePane* pane, BOOL commandBar) const {
  if (pane == nullptr || pane->GetTSID().empty()) return std::string();
  const std::string& tsid = pane->GetTSID();
  int mask = 0;
  HVGetTSServiceType(tsid.c_str(), &mask);
  if (commandBar) {
    CDealMgr* deal = DealMgr();
    mask = CommandBarMenuMask(mask, deal != nullptr ? deal->GetAccountSupportTrade(tsid) : 0);
  }
  return CLayoutBuilder::GetMenuXML(mask, tsid);
}

BOOL CTradePaneManager::BuildCommandBarMenu(CTradePane* pane, std::vector<TradeMenuControl>* controls) {
  if (pane == nullptr) pane = FindPane(-1);
  if (controls == nullptr || pane == nullptr || !m_hooks.menuBuilders.commandBar) return FALSE;
  const std::string xml = MenuXmlOf(pane, TRUE);
  if (xml.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradePaneManager::BuildCommandBarMenu(%s) no menu text",
              pane->GetTSID().c_str());
    return FALSE;
  }
  return m_hooks.menuBuilders.commandBar(xml, controls, &pane->GetMenuMaps());
}

BOOL CTradePaneManager::BuildClassicMenu(CMenu* bar) {
  CTradePane* pane = FindPane(-1);
  if (bar == nullptr || pane == nullptr || !m_hooks.menuBuilders.classic) return FALSE;
  std::vector<TradeMenuEntry> entries;
  if (!m_hooks.menuBuilders.classic(MenuXmlOf(pane, FALSE), &entries, &pane->GetMenuMaps())) return FALSE;
  AppendTradeMenuEntries(bar, entries);
  return TRUE;
}

BOOL CTradePaneManager::BuildPopupMenu(CMenu* menu) {
  CTradePane* pane = FindPane(-1);
  if (menu == nullptr || pane == nullptr || !m_hooks.menuBuilders.popup) return FALSE;
  const std::string last = FormatResource(Text(IDS_TRADE_MENU_PANE_ITEM), {Text(kTradePaneTitleString)});
  std::vector<TradeMenuEntry> entries;
  if (!m_hooks.menuBuilders.popup(MenuXmlOf(pane, FALSE), last, &entries, &pane->GetMenuMaps())) return FALSE;
  AppendTradeMenuEntries(menu, entries);
  return TRUE;
}

BOOL CTradePaneManager::GetMenuLocation(UINT id, DWORD* value) const {
  const CTradePane* pane = FindPane(-1);
  return pane != nullptr ? pane->GetMenuMaps().GetMenuLocation(id, value) : FALSE;
}

BOOL CTradePaneManager::GetFooterParam(int footer, std::string* param) const {
  const CTradePane* pane = FindPane(-1);
  return pane != nullptr ? pane->GetMenuMaps().GetFooterParam(footer, param) : FALSE;
}

BOOL CTradePaneManager::RunCmdItem(UINT id, const std::string& parameter) {
  const CTradePane* pane = FindPane(-1);
  int command = 0;
  if (pane == nullptr) return FALSE;
  if (!pane->GetMenuMaps().GetCmdItemCommand(id, pane->GetMenuMaps().ParameterOf(id, parameter), &command))
    return FALSE;
  HWND frame = m_hooks.frameWindow ? m_hooks.frameWindow() : nullptr;
  if (frame != nullptr) ::PostMessage(frame, WM_COMMAND, static_cast<WPARAM>(command), 0);
  return TRUE;
}

BOOL CTradePaneManager::RunHandlerItem(UINT id, const std::string& parameter) {
  const CTradePane* pane = FindPane(-1);
  const TradeMenuHandler* handler = pane != nullptr ? pane->GetMenuMaps().FindHandler(id) : nullptr;
  if (handler == nullptr) return FALSE;
  // The service's own settings of the footer would name another text or class; no service configuration is
  // loaded in this program, so the item's own parameter and class stand.
  if (handler->className.empty()) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CTradePaneManager::RunHandlerItem(%u) no handler class", id);
    return FALSE;
  }
  MenuHandlerRecord record;
  record.value = handler->footer;
  RunMenuHandlerByClass(handler->className, pane->GetMenuMaps().ParameterOf(id, parameter), pane->GetTSID(), record);
  return TRUE;
}

void CTradePaneManager::ClearMenuHandlers(CTradePane* pane) {
  if (pane == nullptr) pane = FindPane(-1);
  if (pane != nullptr) pane->GetMenuMaps().ClearMenuHandlers();
}
