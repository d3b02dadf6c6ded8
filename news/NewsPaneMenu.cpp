// The news pane's context menu: the pane's own commands with their states, then the page's and the pane set's
// items; the pane's commands come back to the pane, the rest go to the main frame.
#include <memory>

#include "config/FontSize.h"
#include "ext/base/RcFile.h"
#include "news/MarqNews.h"
#include "news/NewsModeData.h"
#include "news/NewsPaneConstants.h"
#include "news/NewsPaneWnd.h"
#include "pages/panes/PaneConstants.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Messages.h"
#include "platform/ui/WindowPlacement.h"

std::unique_ptr<CMenu> CNewsPaneWnd::BuildNewsMenu() const {
  auto menu = std::make_unique<CMenu>();
  menu->CreatePopupMenu();
  menu->AppendMenu(MF_STRING, kNewsCmdShowTitle, LoadString(kNewsCmdShowTitle));
  menu->AppendMenu(MF_SEPARATOR, 0, std::string());
  for (UINT id : {ID_FONT_LARGER, ID_FONT_SMALLER, kNewsCmdFontDefault, ID_PANE_DEFAULT_FONTS})
    menu->AppendMenu(MF_STRING, id, LoadString(id));
  menu->AppendMenu(MF_SEPARATOR, 0, std::string());
  auto speeds = std::make_unique<CMenu>();
  speeds->CreatePopupMenu();
  for (UINT id = kNewsCmdSpeedFirst; id <= kNewsCmdSpeedLast; ++id) speeds->AppendMenu(MF_STRING, id, LoadString(id));
  menu->AppendPopup(std::move(speeds), LoadString(IDS_NEWS_MARQUEE_SPEED));
  menu->AppendMenu(MF_SEPARATOR, 0, std::string());
  for (UINT id : {kNewsCmdReloadPage, ID_PANE_SETTINGS}) menu->AppendMenu(MF_STRING, id, LoadString(id));
  return menu;
}

BOOL CNewsPaneWnd::OnUpdateNewsCommand(CCmdUI& cmdUI) {
  const CNewsModeData* data = GetNewsModeData();
  const UINT id = cmdUI.m_nID;
  const bool marquee = data != nullptr && data->GetType() == kNewsTypeMarquee;
  if (id == kNewsCmdShowTitle) {
    cmdUI.SetCheck(!marquee && data != nullptr && data->GetShowTitle() != 0 ? 1 : 0);
    if (marquee) cmdUI.Enable(FALSE);
    return FALSE;  // the pane base has its say after
  }
  if (id >= kNewsCmdSpeedFirst && id <= kNewsCmdSpeedLast) {
    cmdUI.Enable(FALSE);
    cmdUI.SetCheck(marquee && id == kNewsMenu + static_cast<UINT>(data->GetSpeed()) ? 1 : 0);
    return TRUE;
  }
  return FALSE;
}

void CNewsPaneWnd::OnPaneContextMenu(CPoint screen) {
  if (GetNewsModeData() == nullptr) return;
  ActivateFrame();
  std::unique_ptr<CMenu> menu = BuildNewsMenu();
  AppendPageMenu(menu.get());
  AppendPaneSetMenu(menu.get());
  OnPrepareContextMenu(menu.get());
  menu->UpdateCommandUI([this](CCmdUI& cmdUI) {
    if (!OnUpdateNewsCommand(cmdUI)) OnUpdatePaneCommand(cmdUI);
  });
  // The strip holds still while the menu is open, and takes back the freeze it had.
  const int frozen = m_marquee ? m_marquee->SetFreeze(1) : 0;
  const UINT id = menu->TrackPopupMenu(TPM_RETURNCMD | TPM_LEFTALIGN | TPM_RIGHTBUTTON, screen.x, screen.y, this);
  if (m_marquee) m_marquee->SetFreeze(frozen);
  if (id == 0) return;
  if (RouteCommand(id, 0)) return;
  OnPopupCommand(id, nullptr);
}
