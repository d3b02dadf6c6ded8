#include "app/KvcLogin.h"

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/FrameMgr.h"
#include "app/KvcMgr.h"
#include "app/ProgramFacts.h"
#include "config/SettingsValues.h"
#include "config/UserSettings.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"

namespace {

// The user-settings item of the text a forced logout left for the next start.
constexpr const char* kLogoutTextItem = "ForceLogout";

// The order-return server types and the kinds they give.
struct NebKindRow {
  int type;
  int kind;
};
constexpr NebKindRow kNebKinds[] = {{0, 0}, {1, 4}, {2, 1}, {3, 2}};
constexpr int kNebKindOther = 1;

void ClearLogoutText() { CSettingsValues().WritePlain(kLogoutTextItem, std::string()); }

void DisconnectMarketData() { KvcMgr().GetMgrHq()->Connect(FALSE, kHqConnectBoth); }

}  // namespace

CMgrObj* CKvcLogin::GetService() {
  if (g_pKvcMgr == nullptr) return nullptr;
  if (KvcMgr().Program().IsTradeEdition()) return KvcMgr().GetMgrHV2();
  return KvcMgr().GetMgrKvs();
}

int CKvcLogin::GetServiceConnState() {
  CMgrObj* service = GetService();
  return service != nullptr ? service->GetConnState() : 0;
}

BOOL CKvcLogin::IsServiceConnected() { return GetServiceConnState() != 0 ? TRUE : FALSE; }

BOOL CKvcLogin::SetServiceConnState(int state) {
  CMgrObj* service = GetService();
  if (service == nullptr) return FALSE;
  service->SetConnState(state);
  return TRUE;
}

BOOL CKvcLogin::GetLoginServerText(std::string& server, std::string& path) {
  if (g_pKvcMgr == nullptr) return FALSE;
  if (KvcMgr().Program().IsTradeEdition()) return KvcMgr().GetMgrHV2()->GetServerAddress(0, server, path, FALSE);
  return KvcMgr().GetMgrKvs()->GetServerText(server, path);
}

BOOL CKvcLogin::Disconnect(int mode) {
  CMgrObj* service = GetService();
  if (service == nullptr) return FALSE;
  if (!service->Connect(FALSE, mode)) {
    MainLog()(kLogFailure).Write("Disconnect(%d) the service refused", mode);
    return FALSE;
  }
  DisconnectMarketData();
  ClearLogoutText();
  return SetServiceConnState(0);
}

void CKvcLogin::SwitchConnection(int mode) {
  CMgrObj* service = GetService();
  CFrameMgr* frameMgr = KvcMgr().GetFrameMgr();
  if (service == nullptr || frameMgr == nullptr) return;
  if (service->GetConnState() != 0) {
    if (!service->Connect(FALSE, mode)) {
      MainLog()(kLogFailure).Write("SwitchConnection(%d) disconnect refused", mode);
      return;
    }
    DisconnectMarketData();
    ClearLogoutText();
    // Disconnecting by hand ends the automatic login of a login-service edition.
    if (mode == 0 && !KvcMgr().Program().IsTradeEdition()) GetUserSettings().SetAutoLoginMode(kAutoLoginOff);
    if (frameMgr->GetConnRequestFlag() == kConnRequestReconnect) {
      frameMgr->SetConnRequestFlag(0);
      DisconnectMarketData();
      // The disconnect succeeded: the service must not look connected to the connect that follows, which
      // refuses to run while it does.
      service->SetConnState(0);
      service->Connect(TRUE, mode);
    } else {
      frameMgr->SetConnRequestFlag(0);
      service->SetConnState(0);
    }
    return;
  }
  DisconnectMarketData();
  service->Connect(TRUE, mode);
  KVSSetUserInfo(kUserInfoConnectReset, kUserInfoConnectResetValue, "");
}

int CKvcLogin::NebKindOfType(int serverType) {
  for (const NebKindRow& row : kNebKinds) {
    if (row.type == serverType) return row.kind;
  }
  return kNebKindOther;
}

int CKvcLogin::GetNebServerKind() {
  KVS_NEBINFO record;
  record.Clear();
  int kind = 0;
  if (KVSGetNEBInfo(&record) && record.name[0] != '\0') kind = NebKindOfType(record.type);
  record.Free();
  return kind;
}

BOOL CKvcLogin::HasNebServer() { return GetNebServerKind() != 0 ? TRUE : FALSE; }

int GetServiceConnState() { return CKvcLogin::GetServiceConnState(); }
BOOL IsServiceConnected() { return CKvcLogin::IsServiceConnected(); }
BOOL SetServiceConnState(int state) { return CKvcLogin::SetServiceConnState(state); }
BOOL GetLoginServerText(std::string& server, std::string& path) {
  return CKvcLogin::GetLoginServerText(server, path);
}
BOOL Disconnect(int mode) { return CKvcLogin::Disconnect(mode); }
void SwitchConnection(int mode) { CKvcLogin::SwitchConnection(mode); }
int GetNebServerKind() { return CKvcLogin::GetNebServerKind(); }
BOOL HasNebServer() { return CKvcLogin::HasNebServer(); }
