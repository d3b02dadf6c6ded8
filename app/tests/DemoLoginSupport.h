#pragma once
// Helper of the tests that log in as the demo user: the login service over the demo installation's account
// file, a fresh simulated market, and the stored demo password.

#include <gtest/gtest.h>

#include <string>

#include "app/KvcMgr.h"
#include "app/kvApp.h"
#include "config/UserSettings.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsTrade.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/FileSystem.h"
#include "services/LoginAlertDlg.h"
#include "services/LoginBLTTradeDlg.h"
#include "services/MgrHq.h"
#include "services/TradeConfigUpdateDlg.h"
#include "services/TradeSvcAccountVector.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "frame/RefreshSysFirstDlg.h"
#include "platform/core/Profile.h"
#include "platform/core/Registry.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "trade/login/LoginConstants.h"
#include "trade/login/LoginDlg.h"

// Points the registry at `registryFolder` and readies the login service and the market; `password` receives the
// demo login's password (a fatal failure when the installation has none).
// How long a demo login, refresh or data connection may take. The waits end as soon as their condition holds;
// the simulated market advances with each turn of the wait, so a loaded machine needs more of them.
constexpr DWORD kDemoWaitMs = 60000;

inline void PrepareDemoLogin(const std::string& registryFolder, std::string& password) {
  SetRegistryFolder(registryFolder);
  CRegConfig::SetProgramKey("Veska", "Terminal", "TEST");
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  KVSFiniData();
  KVSFini();
  KVSTestReset();
  // The demo installation's account file and the password of its stored login.
  KVSSetServiceFolder(std::string(VK_SOURCE_DIR) + "/install/System");
  password = GetPrivateProfileStringA("Login", "Password", "", std::string(VK_SOURCE_DIR) + "/install/DemoLogin.ini");
  ASSERT_FALSE(password.empty());
  HQTestReset(7);
  HQServerOK();
}

// Logs the demo user in through a login dialog that a modal run opened (driven by control ids) and waits until
// the dialog ended.
inline void SubmitDemoLogin(CLoginDlg* dlg, const std::string& password) {
  dlg->SetDlgItemText(IDC_LOGIN_USER, "demo");
  dlg->SetDlgItemText(IDC_LOGIN_PASSWORD, password);
  dlg->CheckDlgButton(IDC_LOGIN_AUTO, BST_UNCHECKED);
  // The test program's folder has no login server list: the server is typed, as a user without one would.
  if (!dlg->GetDlgItem(IDC_LOGIN_SERVER)->IsWindowVisible()) dlg->SetDlgItemText(IDC_LOGIN_TYPED_SERVER, "127.0.0.1");
  dlg->GetDlgItemAs<CButton>(IDOK)->Click();
  EXPECT_TRUE(PumpMessagesUntil([&] { return !dlg->IsModalRunning(); }, kDemoWaitMs))
      << "the login dialog still says: " << dlg->GetDlgItemText(IDC_LOGIN_STATUS);
}

// The version modules of the installation's two editions: the demo's own (a trade edition, its login through the
// trade bridge) and the same installation as an edition whose login goes to the login service.
inline std::string TradeEditionVersionModule() { return std::string(VK_BINARY_DIR) + "/dist/libkvVersion.so"; }
inline std::string QuoteEditionVersionModule() {
  return std::string(VK_BINARY_DIR) + "/editions/quote/libkvVersion.so";
}

// The start-up's first steps as InitInstance runs them: the stock manager, the arguments, the version record (by
// default the edition whose login goes to the login service) and the managers' first phase on the service
// thread (a fatal failure when one fails).
inline void StartDemoManagers(const std::string& versionModule = QuoteEditionVersionModule()) {
  CreateStockMgr();
  theApp.SetArguments({"veskavelt"});
  ASSERT_TRUE(theApp.ReadVersionInfo(versionModule));
  ASSERT_TRUE(KvcMgr().InitPre());
}

// The trade side of the demo installation: the proxy reads the program folder of the build (its trade-server list
// names the broker the proxy starts inside the program, with the certificate and plug-in the build put there)
// and the user's data go to `folder`.
inline void PrepareDemoTrade(const std::string& folder) {
  SetDataFolder(folder);
  // No trade login remembered: the demo settings fill the dialog.
  GetUserSettings().TradeLogin() = CTradeLoginSettings();
  HVSetProgramFolder(std::string(VK_BINARY_DIR) + "/dist");
  KVSTradeReset();
  g_pTradeSvcAccounts->RemoveAll();
}

inline void EndDemoTrade() {
  GetUserSettings().TradeLogin() = CTradeLoginSettings();
  HVSetProgramFolder(std::string());
  KVSTradeReset();
  g_pTradeSvcAccounts->RemoveAll();
  SetDataFolder(std::string());
}

// Undoes PrepareDemoLogin: the login service, the market and the registry folder back to their defaults.
inline void EndDemoLogin() {
  KVSTestReset();
  KVSSetServiceFolder(std::string());
  HQTestReset(1);
  SetRegistryFolder(std::string());
}

// Answers the dialogs a trade edition's start and login open: the trade configuration runs to its end, the trade
// login dialog is sent as the demo fills it, the first refresh runs to its end and the login alert is confirmed;
// any other dialog is cancelled.
inline int AnswerDemoTradeDialogs(const ModalRequest& request) {
  if (auto* config = dynamic_cast<CTradeConfigUpdateDlg*>(request.dialog)) {
    EXPECT_TRUE(PumpMessagesUntil([&] { return !config->IsModalRunning(); }, kDemoWaitMs));
    return config->GetEndResult();
  }
  if (auto* login = dynamic_cast<CLoginBLTTradeDlg*>(request.dialog)) {
    login->GetDlgItemAs<CButton>(IDOK)->Click();
    EXPECT_TRUE(PumpMessagesUntil([&] { return !login->IsModalRunning(); }, kDemoWaitMs));
    return login->IsModalRunning() ? IDCANCEL : login->GetEndResult();
  }
  if (auto* refresh = dynamic_cast<CRefreshSysFirstDlg*>(request.dialog)) {
    EXPECT_TRUE(PumpMessagesUntil([&] { return !refresh->IsModalRunning(); }, kDemoWaitMs));
    return refresh->GetEndResult();
  }
  if (dynamic_cast<LoginAlertDlg*>(request.dialog) != nullptr) return IDOK;
  return IDCANCEL;
}

// Lets the market run until the data service is connected; false when it was not within the demo's wait.
inline bool WaitForDataService() {
  CMgrHq* hq = KvcMgr().GetMgrHq();
  return PumpMessagesUntil(
      [&] {
        HQTestAdvance(100);
        return hq->GetConnState() == kConnConnected;
      },
      kDemoWaitMs);
}
