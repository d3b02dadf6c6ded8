// The main frame's tool-bar context menu: the command bars' menu for the frame's state, its items' states as
// the frame's commands have them, shown at the click with the frame as the commands' owner.

#include <memory>

#include "data/SymbolUtil.h"
#include "frame/FrameTradeServices.h"
#include "frame/KVBarsMgr.h"
#include "frame/MainFrame.h"
#include "platform/ui/Menu.h"

BOOL CMainFrame::ShowBarsContextMenu(CPoint screen) {
  CKVBarsMgr::Facts facts;
  facts.workspaceTabKind = GetTabKind(GetCurWorkspace());
  const FrameTradeServices& trade = GetFrameTradeServices();
  facts.tradeBarState = trade.tradeBarState ? trade.tradeBarState() : 0;
  facts.fillsReportModule = IsModuleEnabled(kBarsFillsReportModule) != FALSE;
  std::unique_ptr<CMenu> menu = CKVBarsMgr::BuildContextMenu(facts, [this](UINT id) { return LoadText(id); });
  if (menu == nullptr) return FALSE;
  menu->UpdateCommandUI([this](CCmdUI& cmdUI) { UpdateCommand(cmdUI); });
  menu->TrackPopupMenu(0, screen.x, screen.y, this);
  menu->DestroyMenu();
  return TRUE;
}
