#include "app/AppServiceHost.h"

#include "app/AppLogs.h"
#include "app/AppWindows.h"
#include "app/FrameMgr.h"
#include "app/KvIni.h"
#include "app/KvcLogin.h"
#include "app/KvcMgr.h"
#include "app/kvApp.h"

const std::string& CAppServiceHost::GetCommandLine() const { return theApp.GetCommandLine(); }
const std::string& CAppServiceHost::GetVersionLong() const { return theApp.GetVersionLong(); }
const std::string& CAppServiceHost::GetLang() const { return theApp.GetLang(); }
const std::string& CAppServiceHost::GetEditionCode() const { return ::GetEditionCode(); }
bool CAppServiceHost::IsTradeEdition() const { return ::IsTradeEdition(); }
BOOL CAppServiceHost::IsAppInitDone() const { return theApp.IsAppInitDone(); }

ServiceIniValues CAppServiceHost::GetIniValues() const {
  const KvIniValues& ini = theApp.GetIniValues();
  ServiceIniValues values;
  values.rtVersion = ini.rtVersion;
  values.echo = ini.echo;
  values.noDelay = ini.noDelay;
  values.echoPeriod = ini.echoPeriod;
  values.monitorSymbol = ini.monitorSymbol;
  values.quoteApi = CKvIni(theApp.GetIniPath()).QuoteApi();
  return values;
}

const std::string& CAppServiceHost::GetIdentity() const { return owner_.GetIdentity(); }
const std::string& CAppServiceHost::GetIdentityWithLangCode() const { return owner_.GetIdentityWithLangCode(); }
const std::string& CAppServiceHost::GetLocalIP() const { return owner_.GetLocalIP(); }
const std::string& CAppServiceHost::GetKvsRegPath() const { return owner_.GetKvsRegPath(); }
CLoginInfo* CAppServiceHost::GetLoginInfo() const { return owner_.GetLoginInfo(); }

CKVLog& CAppServiceHost::MainLog() { return ::MainLog(); }

CWnd* CAppServiceHost::GetOwnerMainFrame() { return ::GetOwnerMainFrame(nullptr); }

void CAppServiceHost::OnConnStateChanged(int state) {
  if (CFrameMgr* frameMgr = GetFrameMgr()) frameMgr->OnConnStateChanged(state, "");
}

int CAppServiceHost::ShowTopMessage(const std::string& text, UINT type) { return ::ShowTopMessage(text, nullptr, type); }
BOOL CAppServiceHost::Disconnect(int mode) { return ::Disconnect(mode); }
void CAppServiceHost::SwitchConnection(int mode) { ::SwitchConnection(mode); }
BOOL CAppServiceHost::SetServiceConnState(int state) { return ::SetServiceConnState(state); }
