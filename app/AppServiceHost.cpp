#include "app/AppServiceHost.h"

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/AppWindows.h"
#include "app/FrameMgr.h"
#include "app/KvIni.h"
#include "app/KvcLogin.h"
#include "app/KvcMgr.h"
#include "app/ProgramFacts.h"
#include "platform/core/Profile.h"
#include "config/UserSettings.h"
#include "data/StockMgr.h"
#include "ext/login/KvsProxy.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeProxy.h"
#include "services/AccountMgr.h"
#include "services/LoginAlertDlg.h"
#include "services/LoginBLTTradeDlg.h"
#include "services/MgrHV2.h"

const std::string& CAppServiceHost::GetCommandLine() const { return owner_.Program().GetCommandLine(); }
const std::string& CAppServiceHost::GetVersionLong() const { return owner_.Program().GetVersionLong(); }
const std::string& CAppServiceHost::GetLang() const { return owner_.Program().GetLang(); }
const std::string& CAppServiceHost::GetEditionCode() const { return owner_.Program().GetEditionCode(); }
bool CAppServiceHost::IsTradeEdition() const { return owner_.Program().IsTradeEdition(); }
BOOL CAppServiceHost::IsAppInitDone() const { return owner_.Program().IsAppInitDone(); }

ServiceIniValues CAppServiceHost::GetIniValues() const {
  const IProgramFacts& program = owner_.Program();
  const KvIniValues& ini = program.GetIniValues();
  ServiceIniValues values;
  values.rtVersion = ini.rtVersion;
  values.echo = ini.echo;
  values.noDelay = ini.noDelay;
  values.echoPeriod = ini.echoPeriod;
  values.monitorSymbol = ini.monitorSymbol;
  values.quoteApi = CKvIni(program.GetIniPath()).QuoteApi();
  values.connMsg = ini.connMsg;
  values.reviewKeySuffix = GetPrivateProfileStringA(kReviewKeySection, kReviewKeySuffixKey, std::string(), program.GetIniPath());
  return values;
}

const std::string& CAppServiceHost::GetIdentity() const { return owner_.GetIdentity(); }
const std::string& CAppServiceHost::GetIdentityWithLangCode() const { return owner_.GetIdentityWithLangCode(); }
const std::string& CAppServiceHost::GetLocalIP() const { return owner_.GetLocalIP(); }
const std::string& CAppServiceHost::GetKvsRegPath() const { return owner_.GetKvsRegPath(); }
CLoginInfo* CAppServiceHost::GetLoginInfo() const { return owner_.GetLoginInfo(); }

CKVLog& CAppServiceHost::MainLog() { return ::MainLog(); }

CWnd* CAppServiceHost::GetOwnerMainFrame() { return ::GetOwnerMainFrame(nullptr); }

CMainFrame* CAppServiceHost::GetFrameMgrMainFrame(const CWnd* window, int n) {
  CFrameMgr* frameMgr = owner_.GetFrameMgr();
  if (frameMgr == nullptr || window != frameMgr || n < 0 || n >= frameMgr->GetMainFrameCount()) return nullptr;
  return frameMgr->GetMainFrame(n);
}

void CAppServiceHost::OnConnStateChanged(int state) {
  if (CFrameMgr* frameMgr = owner_.GetFrameMgr()) frameMgr->OnConnStateChanged(state, "");
}

int CAppServiceHost::ShowTopMessage(const std::string& text, UINT type) { return ::ShowTopMessage(text, nullptr, type); }
BOOL CAppServiceHost::Disconnect(int mode) { return ::Disconnect(mode); }
void CAppServiceHost::SwitchConnection(int mode) { ::SwitchConnection(mode); }
BOOL CAppServiceHost::SetServiceConnState(int state) { return ::SetServiceConnState(state); }
int CAppServiceHost::GetServiceConnState() const { return ::GetServiceConnState(); }
BOOL CAppServiceHost::HasNebServer() const { return ::HasNebServer(); }

void CAppServiceHost::OnTradeConnStateChanged(int state, const std::string& tsid) {
  if (CFrameMgr* frameMgr = owner_.GetFrameMgr()) frameMgr->OnConnStateChanged(state, tsid.c_str());
}

BOOL CAppServiceHost::IsLoginDlgRunning() const {
  CFrameMgr* frameMgr = owner_.GetFrameMgr();
  return frameMgr != nullptr ? frameMgr->IsLoginDialogUp(FALSE) : FALSE;
}

BOOL CAppServiceHost::IsClosing() const {
  CFrameMgr* frameMgr = owner_.GetFrameMgr();
  return frameMgr != nullptr ? frameMgr->IsClosing() : FALSE;
}

HWND CAppServiceHost::GetStockMgrWnd() const { return g_pStockMgr != nullptr ? g_pStockMgr->GetSafeHwnd() : nullptr; }

int CAppServiceHost::LoginServiceWithTrade(const std::string& uid, const std::string& tsid) {
  CMgrKvs* kvs = owner_.GetMgrKvs();
  if (kvs == nullptr) return 0;
  std::string password = GetUserSettings().TradeLogin().MethodPassword();
  BOOL done = kvs->HandleConn(uid, password, nullptr, tsid);
  std::fill(password.begin(), password.end(), '\0');
  return done ? 1 : 0;
}

// ---- trade login service steps ----
namespace {
CAppServiceHost::TradeConfigUpdateRunner& TradeConfigUpdateRunnerSlot() {
  static CAppServiceHost::TradeConfigUpdateRunner runner;
  return runner;
}
}  // namespace

void CAppServiceHost::SetTradeConfigUpdateRunner(TradeConfigUpdateRunner runner) {
  TradeConfigUpdateRunnerSlot() = std::move(runner);
}

int CAppServiceHost::RunTradeConfigUpdate(CWnd* owner) {
  const TradeConfigUpdateRunner& runner = TradeConfigUpdateRunnerSlot();
  if (!runner) {
    ::MainLog()(kLogNotice).Write("KvcInitPos no trade configuration dialog: the trade configuration stays as it is");
    return IDYES;
  }
  return runner(owner);
}

void CAppServiceHost::DisconnectLoginService() {
  if (CMgrKvs* kvs = owner_.GetMgrKvs()) kvs->Connect(FALSE, 1);
}

// ---- trade login dialogs ----

int CAppServiceHost::RunModalOverFrames(CDialog& dlg) {
  // Through the frame manager's runner the close of the program finds the dialog and ends it.
  if (CFrameMgr* frameMgr = owner_.GetFrameMgr()) return frameMgr->RunModal(&dlg);
  return static_cast<int>(dlg.DoModal());
}

int CAppServiceHost::RunDialogOverFrames(CDialog& dialog) {
  if (owner_.GetFrameMgr() == nullptr) return IDCANCEL;
  return RunModalOverFrames(dialog);
}

CAccountMgr* CAppServiceHost::GetAccountMgr() const {
  CFrameMgr* frameMgr = owner_.GetFrameMgr();
  return frameMgr != nullptr ? frameMgr->GetAccountMgr() : nullptr;
}

CCAMgr* CAppServiceHost::GetCAMgr() const {
  CFrameMgr* frameMgr = owner_.GetFrameMgr();
  return frameMgr != nullptr ? frameMgr->GetCAMgr() : nullptr;
}

void CAppServiceHost::SwitchTradeUID(const std::string& tsid, const std::string& uid, CWnd* parent) {
  if (CFrameMgr* frameMgr = owner_.GetFrameMgr()) frameMgr->SwitchTradeUID(tsid, uid, parent);
}

void CAppServiceHost::LogoutAndRelogin() {
  if (CFrameMgr* frameMgr = owner_.GetFrameMgr()) frameMgr->LogoutAndRelogin();
}

BOOL CAppServiceHost::ShowToolWindow(CDialog* window, UINT templateId) {
  CFrameMgr* frameMgr = owner_.GetFrameMgr();
  return frameMgr != nullptr ? frameMgr->ShowToolWindow(window, templateId) : FALSE;
}

int CAppServiceHost::RunTradeLoginDlg(int index, int* loginResult) {
  if (loginResult != nullptr) *loginResult = 0;
  CMgrHV2* bridge = owner_.GetMgrHV2();
  if (bridge == nullptr) return IServiceHost::RunTradeLoginDlg(index, loginResult);
  CLoginBLTTradeDlg dlg(*bridge, index, GetOwnerMainFrame());
  dlg.SetLoginService(owner_.GetMgrKvs());
  if (CFrameMgr* frameMgr = owner_.GetFrameMgr()) {
    dlg.SetAccountMgr(frameMgr->GetAccountMgr());
    dlg.SetCAMgr(frameMgr->GetCAMgr());
  }
  // Only the demo installation has these settings: its trade user fills the dialog.
  dlg.SetDemoSettingsFile(HVGetProgramFolder() + "/" + HVP_DEMO_SETTINGS_FILE);
  int result = RunModalOverFrames(dlg);
  if (result == IDOK && loginResult != nullptr) *loginResult = dlg.GetLoginDone();
  return result;
}

void CAppServiceHost::SwitchTradeBars() {
  if (CFrameMgr* frameMgr = owner_.GetFrameMgr()) frameMgr->RefreshTradeBars();
}

void CAppServiceHost::RunLoginAlertDlg() {
  LoginAlertDlg dlg(GetOwnerMainFrame());
  RunModalOverFrames(dlg);
}

void CAppServiceHost::CheckAppVersion(const std::string& version) {
  if (CFrameMgr* frameMgr = owner_.GetFrameMgr()) frameMgr->CheckAppVersions(version);
}

void CAppServiceHost::ShowForcedVersionDlg() {
  if (CFrameMgr* frameMgr = owner_.GetFrameMgr()) frameMgr->ShowForcedVersionDialog();
}

void CAppServiceHost::SetMsgBoardUrl(const std::string& url) {
  if (CFrameMgr* frameMgr = owner_.GetFrameMgr()) frameMgr->SetMsgBoardUrl(url);
}
