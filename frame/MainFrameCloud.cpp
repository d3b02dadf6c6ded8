// The main frame's commands of the symbol lists kept at the broker (6021 to 6024) and of the cloud
// synchronisation (6408, 26094).
#include "data/CloudListSvc.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "frame/CloudCommands.h"
#include "frame/FrameManagerServices.h"
#include "frame/MainFrame.h"
#include "platform/ui/Menu.h"

namespace {

// The cloud service's kind of a list command; -1 for another command.
int CloudKindOf(UINT id) {
  switch (id) {
    case kCmdCloudListUpload: return kCloudKindUpload;
    case kCmdCloudListDownload: return kCloudKindDownload;
    case kCmdOrderInsuranceUpload: return kCloudKindOrderInsurance;
    case kCmdCloudListNothing: return kCloudKindNothing;
    default: return -1;
  }
}

ICloudSyncCommands* CloudSync() {
  const FrameManagerServices& services = GetFrameManagerServices();
  return services.cloudSync ? services.cloudSync() : nullptr;
}

ICloudListSvc* CloudSvc() { return g_pStockMgr != nullptr ? g_pStockMgr->GetCloudSvc() : nullptr; }

}  // namespace

bool CMainFrame::OnCloudCommand(UINT id) {
  if (const int kind = CloudKindOf(id); kind >= 0) {
    if (ICloudListSvc* service = CloudSvc()) service->DoCommand(kind);
    return true;
  }
  if (id != kCmdCloudSyncHistory && id != kCmdCloudSyncSettings) return false;
  ICloudSyncCommands* sync = CloudSync();
  if (sync == nullptr) return true;
  if (id == kCmdCloudSyncSettings) {
    sync->ShowSyncSettings(this);
    return true;
  }
  sync->ShowSyncHistory(this);
  // What the history restored becomes the user's lists again.
  if (g_pStockMgr != nullptr && g_pStockMgr->GetSafeHwnd() != nullptr)
    g_pStockMgr->SendMessage(kWmSymbolListChanged, kListChangeWParam, kListKindUpdate39);
  return true;
}

bool CMainFrame::UpdateCloudCommand(CCmdUI& cmdUI) const {
  const UINT id = cmdUI.m_nID;
  if (CloudKindOf(id) >= 0) {
    cmdUI.Enable(CloudSvc() != nullptr ? TRUE : FALSE);
    return true;
  }
  if (id != kCmdCloudSyncHistory && id != kCmdCloudSyncSettings) return false;
  const ICloudSyncCommands* sync = CloudSync();
  cmdUI.Enable(sync != nullptr && sync->IsAttached() ? TRUE : FALSE);
  return true;
}
