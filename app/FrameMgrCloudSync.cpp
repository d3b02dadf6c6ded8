// The frame manager's cloud-sync object: made detached at its start, told of each login and logout.
#include "alerts/CloudSyncEventImp.h"
#include "app/FrameMgr.h"
#include "config/Config.h"

void CFrameMgr::CreateCloudSync() {
  CCloudSyncEventImp::Host host;
  host.userTexts = [this] {
    return CloudUserTexts{program_.GetEditionCode(), program_.GetUserValue("USERIDFULL"), program_.GetLang(),
                          CConfig::GetUserPath(TRUE)};
  };
  host.showText = [this](const std::string& text) { ShowPlainNotice(text); };
  cloudSync_ = std::make_unique<CCloudSyncEventImp>(std::move(host));
}

void CFrameMgr::FireCloudSync(int code) {
  if (cloudSync_) cloudSync_->SetCloudFlag(static_cast<BYTE>(code));
}
