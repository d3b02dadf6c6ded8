// The frame manager's part in the identities of a trade service: the switch of the current identity, the
// identity list (1935), the identity manager of the main frames (11075, 1937), the new login once the user
// changed the identities, and the tool windows the trade bridge shows (its certificate messages).
#include <strings.h>

#include <cstring>
#include <utility>
#include <vector>

#include <string>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "app/ProgramFacts.h"
#include "app/FrameMgr.h"
#include "app/KvcLogin.h"
#include "app/KvcMgr.h"
#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "ext/base/SingleDBChecker.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealMgr.h"
#include "frame/MenuCustomHandler.h"
#include "platform/core/Profile.h"
#include "platform/core/TextTrim.h"
#include "frame/FrameMgrCommandIds.h"
#include "frame/MainFrameIds.h"
#include "platform/ui/Dialog.h"
#include "services/IDMiniDlg.h"
#include "services/IDSetupDlg.h"
#include "services/MgrHV2.h"
#include "services/MultiAccount.h"
#include "services/TradeSvcAccount.h"
#include "services/TradeSvcAccountVector.h"
#include "services/UserAcc.h"
#include "data/StockMgr.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/trade/TradeRecords.h"

namespace {

constexpr DWORD kIdentityLogInfo = 64;
// The account web entry: the trade service's view setting that names it (its address field), the handler class
// that opens it, and what the user is told when neither the service nor the installation names a page.
constexpr int kAccountWebEntryView = 20004;
constexpr int kAccountWebEntryAddressText = 2;
constexpr const char* kAccountWebEntryHandler = "CTrustIE";
constexpr UINT IDS_NO_ACCOUNT_WEB_PAGE = 37976;

}  // namespace

CTradeSvcAccount* CFrameMgr::ActiveTradeService() const {
  CDealMgr* deal = DealMgr();
  if (deal == nullptr || g_pTradeSvcAccounts == nullptr) return nullptr;
  return g_pTradeSvcAccounts->Find(deal->GetActServiceTSID());
}

std::string CFrameMgr::ActiveHoldings() const {
  const CTradeSvcAccount* service = ActiveTradeService();
  const CUserAcc* user = service != nullptr ? service->FindUserAcc(service->GetUID()) : nullptr;
  CKVSymbolListMgr* lists = g_pStockMgr != nullptr ? g_pStockMgr->GetSymbolListMgr() : nullptr;
  std::string holdings;
  if (user == nullptr || lists == nullptr) return holdings;
  std::vector<std::pair<std::string, int>> accounts;
  for (int i = 0; i < user->GetAccountCount(); ++i) {
    const AccInfo* account = user->GetAccount(i);
    if (account != nullptr)
      accounts.emplace_back(std::string(account->tradeId, strnlen(account->tradeId, sizeof account->tradeId)),
                            account->kind);
  }
  lists->GetTSAccHodling(service->GetTSID(), accounts, holdings);
  return holdings;
}

void CFrameMgr::SwitchTradeUID(const std::string& tsid, const std::string& uid, CWnd* parent) {
  CMgrHV2* bridge = services_.GetMgrHV2();
  CTradeSvcAccount* service = g_pTradeSvcAccounts != nullptr ? g_pTradeSvcAccounts->Find(tsid) : nullptr;
  if (bridge == nullptr || service == nullptr) return;
  if (CUserAcc* user = service->FindUserAcc(uid); user != nullptr && user->GetLoggedIn() == 0) {
    CIDMiniDlg login(*bridge, uid, parent);
    login.SetService(service);
    login.DoModal();
    if (user->GetLoggedIn() == 0) return;
  }
  if (strcasecmp(service->GetUID().c_str(), uid.c_str()) == 0) return;
  MainLog()(kIdentityLogInfo).Write("CFrameMgr::SwitchTradeUID() %s", tsid.c_str());
  TradeAccountPair pair{tsid, uid};
  BroadcastToMainFrames(WM_SET_TRADE_ACCOUNT, 0, reinterpret_cast<LPARAM>(&pair), FALSE);
  bridge->SwitchUID(tsid, uid);
  bridge->SetupCA(bridge->FindServerIndex(tsid));
  BroadcastToMainFrames(WM_SWITCH_TRADE_ACCOUNT, 0, reinterpret_cast<LPARAM>(&pair), FALSE);
}

bool CFrameMgr::CanOpenAccountSetup() const {
  const CTradeSvcAccount* service = ActiveTradeService();
  return program_.IsTradeEdition() && service != nullptr && service->GetMultiUID() != 0;
}

void CFrameMgr::OpenAccountSetup() {
  CMgrHV2* bridge = services_.GetMgrHV2();
  CTradeSvcAccount* service = ActiveTradeService();
  if (bridge == nullptr || service == nullptr || service->GetMultiUID() == 0) {
    LogNotAvailable("identity list", ID_CMD_ACCOUNT_SETUP);
    return;
  }
  CSingleDBChecker guard;
  if (!guard.Check()) return;
  CIDSetupDlg dialog(*bridge, nullptr);
  dialog.SetService(service);
  RunModal(&dialog);
  // The trade library queries at once again after the identities changed.
  CDealMgr::bDelayQuery = 0;
}

void CFrameMgr::RunMultiAccount(CWnd* parent) {
  CMgrHV2* bridge = services_.GetMgrHV2();
  if (bridge == nullptr || !accountMgr_) {
    LogNotAvailable("identity manager", 0);
    return;
  }
  CSingleDBChecker guard;
  if (!guard.Check()) return;
  CMultiAccount dialog(*bridge, *accountMgr_, caMgr_.get(), parent);
  if (parent != nullptr)
    dialog.DoModal();
  else
    RunModal(&dialog);
}

void CFrameMgr::LogoutAndRelogin() {
  SetReloginAfterLogout(1);
  PostMessage(WM_COMMAND, ID_CMD_DISCONNECT, 0);
}

void CFrameMgr::RunReloginAfterLogout() {
  reloginAfterLogout_ = 0;
  MainLog()(kIdentityLogInfo).Write("CFrameMgr the trade login starts again after the logout");
  MarkModalCommand();
  // The logout asks nothing; the login that follows is the user's, with its dialog.
  if (IsServiceConnected() && !Disconnect(1)) {
    MainLog()(kLogFailure).Write("CFrameMgr the logout before the new login failed");
  } else {
    SwitchConnection(kSwitchModeUser);
  }
  ClearModalMark();
}

BOOL CFrameMgr::ShowToolWindow(CDialog* window, UINT templateId) {
  if (window == nullptr) return FALSE;
  if (window->GetSafeHwnd() == nullptr && !window->Create(templateId, this)) {
    MainLog()(kLogFailure).Write("CFrameMgr tool window %u cannot be created", templateId);
    return FALSE;
  }
  window->ShowWindow(window->IsIconic() ? SW_RESTORE : SW_SHOW);
  window->SetForegroundWindow();
  return TRUE;
}

BOOL CFrameMgr::OpenHKVerifyPage(CWnd* owner) {
  const std::string tsid = DealMgr() != nullptr ? DealMgr()->GetActServiceTSID() : std::string();
  std::string address;
  if (CActReportConfig* config = tsid.empty() ? nullptr : GetActReportConfig(tsid))
    config->GetViewSettingText(&address, kAccountWebEntryView, kAccountWebEntryAddressText);
  // No maker's portal here: an installation whose service names no page says where its broker's page is.
  if (address.empty())
    address = TrimWhitespace(GetPrivateProfileStringA(kHKVerifyPageSection, kHKVerifyPageKey, std::string(),
                                                      program_.GetIniPath()));
  if (address.empty()) {
    MainLog()(kLogFailure).Write("CFrameMgr::OpenHKVerifyPage service %s names no page and [Web] %s is empty",
                                 tsid.c_str(), kHKVerifyPageKey);
    kvShowMessageStr(owner != nullptr ? owner->GetSafeHwnd() : GetSafeHwnd(), LoadString(IDS_NO_ACCOUNT_WEB_PAGE),
                     MB_OK);
    return FALSE;
  }
  if (CRuntimeClass::FromName(kAccountWebEntryHandler) == nullptr) {
    MainLog()(kLogFailure).Write("CFrameMgr::OpenHKVerifyPage no class %s", kAccountWebEntryHandler);
    return FALSE;
  }
  return RunMenuHandlerByClass(kAccountWebEntryHandler, address, tsid, MenuHandlerRecord{});
}
