// The signal pane's context menu: the font sizes, the marquee's speeds, the grid's column widths and the
// settings, then the page's and the pane set's items; the pane's commands come back to the pane, the rest go
// to the main frame.
#include <memory>

#include "alerts/SignalConstants.h"
#include "platform/ui/WindowPlacement.h"
#include "alerts/SignalModeData.h"
#include "alerts/SignalPaneWnd.h"
#include "config/FontSize.h"
#include "data/StockMgr.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/StockKey.h"
#include "ext/base/RcFile.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/ZIVConstants.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"

using namespace signalpane;

namespace {
constexpr UINT IDS_SIGNAL_MARQUEE_SPEED = 47024;
constexpr UINT IDS_SIGNAL_ADD_TO_LIST = 40031;
}  // namespace

std::unique_ptr<CMenu> CSignalPaneWnd::BuildSignalMenu() const {
  auto menu = std::make_unique<CMenu>();
  menu->CreatePopupMenu();
  for (UINT id : {ID_FONT_LARGER, ID_FONT_SMALLER, ID_FONT_DEFAULT}) menu->AppendMenu(MF_STRING, id, LoadString(id));
  menu->AppendMenu(MF_SEPARATOR, 0, std::string());
  auto speeds = std::make_unique<CMenu>();
  speeds->CreatePopupMenu();
  for (UINT id = kCmdSpeedBase + 1; id <= kCmdSpeedBase + 3; ++id) speeds->AppendMenu(MF_STRING, id, LoadString(id));
  menu->AppendPopup(std::move(speeds), LoadString(IDS_SIGNAL_MARQUEE_SPEED));
  menu->AppendMenu(MF_STRING, kCmdResetColumnWidths, LoadString(kCmdResetColumnWidths));
  menu->AppendMenu(MF_SEPARATOR, 0, std::string());
  menu->AppendMenu(MF_STRING, ID_PANE_SETTINGS, LoadString(ID_PANE_SETTINGS));
  return menu;
}

BOOL CSignalPaneWnd::OnUpdateSignalCommand(CCmdUI& cmdUI) const {
  const CSignalModeData* data = GetSignalModeData();
  const UINT id = cmdUI.m_nID;
  if (id > kCmdSpeedBase && id <= kCmdSpeedBase + 3) {
    // The speeds belong to the marquee: off in the grid, the current one checked in the marquee.
    const bool marquee = data != nullptr && data->GetType() == kTypeMarquee;
    cmdUI.Enable(marquee ? TRUE : FALSE);
    cmdUI.SetCheck(marquee && id == kCmdSpeedBase + static_cast<UINT>(data->GetSpeed()) ? 1 : 0);
    return TRUE;
  }
  if (id == kCmdResetColumnWidths) {
    cmdUI.Enable(data != nullptr && data->GetType() != kTypeMarquee ? TRUE : FALSE);
    return TRUE;
  }
  return FALSE;
}

void CSignalPaneWnd::ShowSymbolMenu(CPoint screen, const std::string& symbol) {
  CStockKey* key = m_pool.GetPoolStockKey(symbol);
  if (key == nullptr) return;
  std::unique_ptr<CMenu> menu = CreateSymbolMenu(key->GetAttr());
  if (!menu) return;
  menu->AppendMenu(MF_SEPARATOR, 0, std::string());
  menu->AppendMenu(MF_STRING, kZIVCmdAddToList, LoadString(IDS_SIGNAL_ADD_TO_LIST));
  AppendSendPriceMenu(menu.get());
  AnnounceSymbol(symbol, nullptr);
  m_menuSymbol = symbol;
  const int frozen = m_marquee ? m_marquee->SetFreeze(1) : 0;
  m_popupOpen = 1;
  const UINT id = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  m_popupOpen = 0;
  // The strip moves again after no choice or one of the pane's own; a command to another window leaves it held.
  if (id == 0 || id == kZIVCmdAddToList) {
    if (m_marquee) m_marquee->SetFreeze(frozen);
  }
  if (id == 0) return;
  if (RouteCommand(id, 0)) return;
  OnPopupCommand(id, key);
}

void CSignalPaneWnd::OnAddToSymbolList() {
  CSignalModeData* data = GetSignalModeData();
  if (data == nullptr || m_menuSymbol.empty() || g_pStockMgr == nullptr) return;
  CSingleDBChecker guard;
  if (!guard.Check(this)) return;
  CKVSymbolListMgr::DoSymbolAddUI(g_pStockMgr->GetSymbolListMgr(), g_pStockMgr->GetSymbolTableMgr(), this,
                                  m_menuSymbol, data->GetWatchListID().GetText());
}

void CSignalPaneWnd::OnPaneContextMenu(CPoint screen) {
  if (GetSignalModeData() == nullptr) return;
  ActivateFrame();
  std::unique_ptr<CMenu> menu = BuildSignalMenu();
  AppendPageMenu(menu.get());
  AppendPaneSetMenu(menu.get());
  OnPrepareContextMenu(menu.get());
  menu->UpdateCommandUI([this](CCmdUI& cmdUI) {
    if (!OnUpdateSignalCommand(cmdUI)) OnUpdatePaneCommand(cmdUI);
  });
  // The strip holds still and the tabs keep their place while the menu is open.
  const int frozen = m_marquee ? m_marquee->SetFreeze(1) : 0;
  m_popupOpen = 1;
  const UINT id = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  m_popupOpen = 0;
  if (m_marquee) m_marquee->SetFreeze(frozen);
  if (id == 0) return;
  if (RouteCommand(id, 0)) return;
  OnPopupCommand(id, nullptr);
}
