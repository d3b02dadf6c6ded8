// The tick pane's context menu: the pane's own commands, its sub-window kinds limited to the offered ones and the
// price-axis scales, then the common pane items.
#include <algorithm>
#include <memory>
#include <string>

#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/WindowPlacement.h"
#include "pages/panes/PaneConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

std::unique_ptr<CMenu> CTickPaneWnd::BuildTickMenu() const {
  CTickModeData* data = GetTickModeData();
  auto menu = std::make_unique<CMenu>();
  menu->CreatePopupMenu();
  for (UINT id : {kTickCmdSymbolSearch, kTickCmdShowTitle, ID_PANE_SETTINGS}) menu->AppendMenu(MF_STRING, id, LoadString(id));
  auto kinds = std::make_unique<CMenu>();
  kinds->CreatePopupMenu();
  for (UINT kind : m_available)
    kinds->AppendMenu(MF_STRING, kTickCmdKindFirst + kind - 1, LoadString(kTickKindNameBase + kind));
  menu->AppendPopup(std::move(kinds), LoadString(kTickTextKindMenu));
  auto scales = std::make_unique<CMenu>();
  scales->CreatePopupMenu();
  for (UINT id = kTickCmdYScaleFirst; id <= kTickCmdYScaleLast; ++id)
    if (id != kTickCmdPercentScale) scales->AppendMenu(MF_STRING, id, LoadString(id));
  const int percent = data != nullptr ? data->GetPercent() : 0;
  scales->InsertMenu(kTickMenuPercentPosition, MF_BYPOSITION | MF_STRING, kTickCmdPercentScale,
                     FormatResource(LoadString(kTickTextPercentScale), {std::to_string(percent)}));
  if (data != nullptr)
    scales->CheckMenuItem(kTickCmdYScaleBase + static_cast<UINT>(data->GetYScale()), MF_BYCOMMAND | MF_CHECKED);
  menu->AppendPopup(std::move(scales), LoadString(kTickTextScaleMenu));
  return menu;
}

std::unique_ptr<CMenu> CTickPaneWnd::BuildTickSymbolMenu() {
  // The title's menu is about the bound symbol: a symbol picked in a child earlier no longer applies.
  m_pickedSymbol.clear();
  std::unique_ptr<CMenu> menu = m_key != nullptr ? CreateSymbolMenu(m_key->GetAttr()) : nullptr;
  if (menu == nullptr) {
    menu = std::make_unique<CMenu>();
    menu->CreatePopupMenu();
  }
  AppendSymbolMenuTail(menu.get());
  return menu;
}

void CTickPaneWnd::AppendSymbolMenuTail(CMenu* menu) {
  if (menu->GetMenuItemCount() > 0) menu->AppendMenu(MF_SEPARATOR, 0, std::string());
  menu->AppendMenu(MF_STRING, ID_PANE_ADD_TO_LIST, LoadString(kTickTextMoreFunctions));
  AppendSendPriceMenu(menu);
}

BOOL CTickPaneWnd::ShowTitleStripMenu(CPoint screen) {
  CRect window;
  GetWindowRect(&window);
  if (!CalcTitleRect().PtInRect(CPoint(screen.x - window.left, screen.y - window.top))) return FALSE;
  ReleaseEditBar();
  std::string symbol;
  if (GetSymbol(symbol) && !symbol.empty()) AnnounceSymbol(symbol, GetListID());
  TrackTickMenu(BuildTickSymbolMenu().get(), screen);
  return TRUE;
}

void CTickPaneWnd::TrackTickMenu(CMenu* menu, CPoint screen) {
  const BOOL paused = m_rotationPaused;
  m_rotationPaused = TRUE;
  m_menuOpen = TRUE;
  const UINT id = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  m_menuOpen = FALSE;
  m_rotationPaused = paused;
  if (id != 0) OnPopupCommand(id, m_key);
}

BOOL CTickPaneWnd::ShowTickContextMenu(CPoint screenPoint) {
  CRect window;
  GetWindowRect(&window);
  const CPoint point(screenPoint.x - window.left, screenPoint.y - window.top);
  std::string group;
  std::string sub;
  if (m_groupButton.PtInRect(point) || HitTestGroup(point, group, sub)) return FALSE;
  // Over the symbol text the symbol's own menu opens, at the text's bottom-left corner.
  const bool overSymbol = m_key != nullptr && m_symbolRect.PtInRect(point);
  if (overSymbol) ReleaseEditBar();
  std::unique_ptr<CMenu> menu = overSymbol ? BuildTickSymbolMenu() : BuildTickMenu();
  CPoint at = screenPoint;
  if (overSymbol) {
    at = CPoint(m_symbolRect.left, m_symbolRect.bottom);
    ClientToScreen(GetSafeHwnd(), &at);
  }
  OnPrepareContextMenu(menu.get());
  AppendPageMenu(menu.get());
  AppendPaneSetMenu(menu.get());
  TrackTickMenu(menu.get(), at);
  return TRUE;
}

namespace {

CTickPaneWnd::SymbolAddFn& TickSymbolAddHook() {
  static CTickPaneWnd::SymbolAddFn hook;
  return hook;
}

}  // namespace

void CTickPaneWnd::SetSymbolAddHook(SymbolAddFn hook) { TickSymbolAddHook() = std::move(hook); }

BOOL CTickPaneWnd::AddSymbolToList() {
  if (m_key == nullptr || !TickSymbolAddHook()) return FALSE;
  CSingleDBChecker guard;
  if (!guard.Check(this)) return FALSE;
  const std::string symbol = m_pickedSymbol.empty() ? m_key->GetSymbolID() : m_pickedSymbol;
  CTickModeData* data = GetTickModeData();
  TickSymbolAddHook()(this, symbol, data != nullptr ? data->GetWatchListID().ToString() : std::string());
  return TRUE;
}
