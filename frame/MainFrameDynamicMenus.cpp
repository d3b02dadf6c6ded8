// The menus of the main frame whose contents are made as they open: the recent-file items of the pop-up that
// holds the recent-file placeholder (command 57616), and the trade menu button at the right end of the menu bar.
#include <memory>
#include <string>

#include "ext/base/KVLog.h"
#include "frame/FrameLoginServices.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "frame/TradeMenuButton.h"
#include "frame/TradeMenuMaps.h"
#include "platform/ui/Menu.h"

namespace {

// A configured item runs its command through its link: the recent-file command's item is the list's placeholder,
// so it takes that command's id, which the list fills from and the command handler opens.
void MarkRecentFilePlaceholder(CMenu& popup, const std::function<bool(UINT id, UINT* command)>& commandOf) {
  for (int i = 0; i < popup.GetMenuItemCount(); ++i) {
    const UINT id = popup.GetMenuItemID(i);
    UINT command = 0;
    if (id == 0 || id == static_cast<UINT>(-1) || id == kCmdRecentFileFirst) continue;
    if (!commandOf(id, &command) || command != kCmdRecentFileFirst) continue;
    const std::string text = popup.GetMenuString(static_cast<UINT>(i), MF_BYPOSITION);
    popup.RemoveMenu(static_cast<UINT>(i), MF_BYPOSITION);
    popup.InsertMenu(i, MF_STRING, kCmdRecentFileFirst, text);
    return;
  }
}

}  // namespace

BOOL CMainFrame::IsAppInitDone() const {
  const FrameLoginServices& loginServices = GetFrameLoginServices();
  return loginServices.appInitDone && loginServices.appInitDone() ? TRUE : FALSE;
}

void CMainFrame::OnInitCommandsPopup(CMenu& popup, UINT /*controlId*/) {
  MarkRecentFilePlaceholder(popup, [this](UINT id, UINT* command) {
    std::string link;
    return cmdMgrs_[kRegMainMenu].IsInRange(id) && cmdMgrs_[kRegMainMenu].GetLink(id, link) &&
           CommandOfLink(link, command);
  });
  if (popup.ContainsCommand(kCmdRecentFileFirst)) recentFiles_.FillMenu(popup, IsAppInitDone());
}

void CMainFrame::UpdateRecentFileCommand(CCmdUI& cmdUI) const {
  const int entry = static_cast<int>(cmdUI.m_nID - kCmdRecentFileFirst);
  if (entry == 0 && recentFiles_.GetCount() == 0) {
    recentFiles_.UpdateItemCaption(cmdUI);
    return;
  }
  cmdUI.Enable(entry < recentFiles_.GetCount() && IsAppInitDone() ? TRUE : FALSE);
}

BOOL CMainFrame::CreateTradeMenuButton() {
  if (!menuBar_) return FALSE;
  const std::string caption = LoadText(kTradeMenuButtonText);
  if (caption.empty()) return FALSE;
  if (tradeMenuButton_ == nullptr) {
    auto button = std::make_unique<CTradeMenuButton>();
    if (!button->Create(caption, WS_CHILD | WS_VISIBLE, CRect(0, 0, kTradeMenuButtonWidth, kTradeMenuButtonHeight),
                        this, kTradeServerMenuId)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CMainFrame::CreateTradeMenuButton() the button was not created");
      return FALSE;
    }
    button->SetToolTipText(caption);
    tradeMenuButton_ = std::move(button);
  }
  return menuBar_->SetRightControl(tradeMenuButton_.get());
}

void CMainFrame::DestroyTradeMenuButton() {
  if (menuBar_) menuBar_->SetRightControl(nullptr);
  if (tradeMenuButton_ != nullptr && tradeMenuButton_->GetSafeHwnd() != nullptr) tradeMenuButton_->DestroyWindow();
  tradeMenuButton_.reset();
}
