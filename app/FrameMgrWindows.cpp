// The frame manager's own windows: the communication-status window with its network test and server-group
// change, and the user-information window. Made at Init, shown on command, their windows gone before the service managers end.
#include <memory>
#include <string>

#include "app/AppLogs.h"
#include "app/CommStatusDlg.h"
#include "app/CommStatusIds.h"
#include "app/AppUpdates.h"
#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/ProgramFacts.h"
#include "app/UserInfoDlg.h"
#include "app/UserInfoIds.h"
#include "services/MgrHV2.h"
#include "services/MgrKvs.h"
#include "services/ServerGroupChangeSvcImpl.h"

void CFrameMgr::CreateOwnWindows() {
  CommStatusSources sources;
  sources.systemStatus = [this] { return hqSystemStatus_; };
  sources.loginServer = [this](std::string& server, std::string& path) -> BOOL {
    // A trade edition logs in through the trade bridge: its server, else the last one the user's settings kept.
    if (program_.IsTradeEdition()) {
      CMgrHV2* bridge = services_.GetMgrHV2();
      return bridge != nullptr &&
             (bridge->GetServerAddress(0, server, path, FALSE) || bridge->GetServerAddress(0, server, path, TRUE));
    }
    return services_.GetMgrKvs()->GetServerText(server, path);
  };
  commStatusDlg_ = std::make_unique<CCommStatusDlg>(
      std::move(sources), std::make_shared<CServerGroupChangeSvcImpl>(services_.GetMgrHq()), this);
  userInfoDlg_ = std::make_unique<CUserInfoDlg>([this] { return appUpdates_.get(); }, this);
  AddConnStateListener([this](int state, const std::string& /*toolTip*/, const std::string& /*notice*/) {
    if (commStatusDlg_ != nullptr) commStatusDlg_->SetConnState(state, GetStateText(state));
  });
}

void CFrameMgr::ShowCommStatus() {
  const bool first = commStatusDlg_ != nullptr && commStatusDlg_->GetSafeHwnd() == nullptr;
  if (ShowToolWindow(commStatusDlg_.get(), IDD_COMM_STATUS) && first) commStatusDlg_->CenterWindow();
}

void CFrameMgr::ShowUserInfo() {
  if (!ShowToolWindow(userInfoDlg_.get(), IDD_USER_INFO)) return;
  userInfoDlg_->RefreshUserName();
  userInfoDlg_->RefreshPage();
}

void CFrameMgr::DestroyOwnWindows() {
  if (userInfoDlg_ != nullptr && userInfoDlg_->GetSafeHwnd() != nullptr) userInfoDlg_->DestroyWindow();
  if (commStatusDlg_ != nullptr && commStatusDlg_->GetSafeHwnd() != nullptr) commStatusDlg_->DestroyWindow();
}
