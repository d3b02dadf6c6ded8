// The stock manager's handling of the login service's notifications: what a login, a logout, a configuration
// change, a trade login and a holdings change require program-wide before the panes hear of them.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "config/Config.h"
#include "config/SysParam.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "data/SystemFileStore.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/LoginNameMask.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"

namespace {

// Where the notification records keep what the handler reads.
constexpr int kLoginStatusOffset = 0;
constexpr int kTradeLoginOffset = 32;
constexpr int kHoldingAccountOffset = 32;
constexpr int kHoldingKindOffset = 64;
constexpr int kPayloadTextBytes = 32;
constexpr std::int32_t kLoginFinished = 0;
constexpr std::int32_t kLoginLoggedOut = 999;
// The configuration changes the stock manager acts on (sub-kind at byte 72).
constexpr std::int32_t kConfigSymbolLists = 4;
constexpr std::int32_t kConfigSymbolListsSynced = 39;
constexpr std::int32_t kConfigSysParam = 12;
// The login's trade-source document (user information 24, key "Source").
constexpr int kTradeSourceSize = 5120;
constexpr const char* kTradeSourceKey = "Source";

std::int32_t ReadInt(const BYTE* payload, int offset) {
  std::int32_t value = 0;
  std::memcpy(&value, payload + offset, sizeof(value));
  return value;
}

std::string ReadText(const BYTE* payload, int offset, int size) {
  const char* text = reinterpret_cast<const char*>(payload + offset);
  return std::string(text, strnlen(text, static_cast<size_t>(size)));
}

// Makes the folder when it is missing; a failure is logged and the login goes on.
void BuildFolder(const std::string& folder) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CStockMgr: folder %s not made: %s", folder.c_str(), ec.message().c_str());
}

void LoadLoginColors() {
  // The user's colours per symbol category follow the login's categories: without them the colour file can be
  // neither read nor written.
  CQuoteStore::RequestInfoData(kInfoSymbolCategories);
  if (g_pSysParam == nullptr || !g_pSysParam->LoadColorsOnly()) return;
  if (!g_pSysParam->SaveFile()) KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CStockMgr: the login's colours are not saved");
  KVSCall("", -1, kKvsCallColorsChanged, "");
}

}  // namespace

LRESULT CStockMgr::OnKvsNotify(WPARAM wParam, LPARAM lParam) {
  const BYTE* payload = reinterpret_cast<const BYTE*>(lParam);
  switch (static_cast<int>(wParam)) {
    case KVS_NOTIFY_LOGIN:
      if (payload == nullptr) break;
      if (ReadInt(payload, kLoginStatusOffset) == kLoginFinished)
        OnLogin();
      else if (ReadInt(payload, kLoginStatusOffset) == kLoginLoggedOut)
        OnLogout();
      break;
    case KVS_NOTIFY_COMMAND:
      if (payload != nullptr) OnKvsConfigChanged(payload);
      break;
    case KVS_NOTIFY_TRADE_LOGIN:
      return OnTradeLoginChanged(wParam, lParam);
    case KVS_NOTIFY_HOLDINGS:
      if (payload != nullptr && m_listMgr)
        m_listMgr->UpDataTSAccHodling(ReadText(payload, 0, kPayloadTextBytes),
                                      ReadText(payload, kHoldingAccountOffset, kPayloadTextBytes),
                                      ReadInt(payload, kHoldingKindOffset));
      break;
    default:
      break;
  }
  return SendNotifyWndMsg(WM_KVS_NOTIFY, wParam, lParam);
}

void CStockMgr::OnLogin() {
  // Each step runs whatever the one before it gave.
  RefreshLoginValues();
  InitAuthorizedExch();
  char sources[kTradeSourceSize] = {};
  if (KVSGetUserInfo(KVS_USER_BY_KEY, sources, sizeof sources, kTradeSourceKey))
    LoadTradeSources(std::string(sources, strnlen(sources, sizeof sources)));
  // The user's news entitlements are known now: the store subscribes the providers.
  StartNews();
  UpdateNebAccountType();
  if (m_host.onOrderReturnTabs) m_host.onOrderReturnTabs(m_nebAccountType);
  LoadSalesAccounts(0);
  if (m_host.onLoginAlertData) m_host.onLoginAlertData();
  UseAccountFolder();
  // The resource library's user copies, the texts and the page numbers follow the user's data folder.
  kvRcSetUserPath(CConfig::GetUserDataPath());
  if (!kvRCFileInit(kvRCFileGetLang()))
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CStockMgr: the texts of %s are not read again", kvRCFileGetLang().c_str());
  if (m_host.reloadPageNumbers) m_host.reloadPageNumbers(CConfig::GetUserDataPath());

  for (const std::string& folder : {CConfig::GetPagePath(), CConfig::GetLayoutPath(), CConfig::GetFavoritePath(),
                                    CConfig::GetRecentPath(), CConfig::GetUserDataPath()})
    BuildFolder(folder);
  if (m_host.connectCommandService) m_host.connectCommandService();

  try {
    CSystemFileStore::MoveSystemFiles(CConfig::GetUserDataPath(), CConfig::GetBaseFolder(), kvRCFileGetLang());
  } catch (const std::exception& e) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CStockMgr: the system files were not moved: %s", e.what());
  }
  // The managers start again on the user's folder; the market's symbol table stays, as the feed filled it.
  ReloadUserFiles(CConfig::GetUserDataPath());
  LoadLoginColors();
  if (m_host.connectCommandService) m_host.connectCommandService();
  ApplyRealTimeSort(TRUE);
  // The frames add or drop the quote manager's command on their quick bars at their own login step.
}

void CStockMgr::UseAccountFolder() {
  if (g_pSysParam == nullptr || !g_pSysParam->GetSaveSettingByAcc() || m_userId.empty()) return;
  // The account's folder is named by the user id, which the logs show only with its login name's tail hidden.
  const std::size_t at = m_userId.rfind('@');
  const std::string loginName = m_userId.substr(0, at);
  KVLogHideText(m_userId, HideLoginNameTail(loginName) + (at == std::string::npos ? "" : m_userId.substr(at)));
  const std::string before = CConfig::GetUserPath(TRUE);
  if (!CConfig::SetUserID(m_userId)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CStockMgr: the user's folder stays %s", before.c_str());
    return;
  }
  const std::string account = CConfig::GetUserPath(TRUE);
  if (account == before) return;
  std::error_code ec;
  if (!std::filesystem::exists(account, ec) && m_host.seedAccountFolder)
    m_host.seedAccountFolder(CConfig::GetUserPath(FALSE), account);
  // The settings of the account's folder, but the choice to keep them per account stays the one in force.
  const BOOL byAccount = g_pSysParam->GetSaveSettingByAcc();
  g_pSysParam->SetFolder(CConfig::GetUserDataPath());
  if (!g_pSysParam->Reload())
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CStockMgr: the account's settings are the defaults");
  g_pSysParam->SetSaveSettingByAcc(byAccount);
  CConfig::LoadDefaultPage();
  if (m_host.onAccountFolder) m_host.onAccountFolder(before, account);
}

void CStockMgr::ApplyRealTimeSort(BOOL reread) {
  if (!m_host.userUiFunctions || g_pSysParam == nullptr) return;
  g_pSysParam->SetRTSortEnabled(m_host.userUiFunctions(reread).find(kRealTimeSortFunction) != std::string::npos);
}

void CStockMgr::OnLogout() {
  if (m_host.onLogout) m_host.onLogout();
  m_exchAuth.clear();
  // The logout ends every order-report subscription at the servers; the next login's views count afresh.
  m_reportSubscriptions.clear();
  m_reportOpen.clear();
}

LRESULT CStockMgr::OnTradeLoginChanged(WPARAM wParam, LPARAM lParam) {
  const BYTE* payload = reinterpret_cast<const BYTE*>(lParam);
  if (payload == nullptr) return SendNotifyWndMsg(WM_KVS_NOTIFY, wParam, lParam);
  const std::string tsid = ReadText(payload, 0, kPayloadTextBytes);
  const BOOL loggedIn = ReadInt(payload, kTradeLoginOffset) != 0 ? TRUE : FALSE;
  if (m_listMgr) m_listMgr->UpdateTSLogin(tsid);
  if (loggedIn) {
    if (CDealMgr* deal = DealMgr()) {
      deal->UpdateAccount(tsid, kUpdateAccountChanged);
      deal->LoadSetting(CConfig::GetUserDataPath());
    }
    if (m_host.onTradeLogin) m_host.onTradeLogin(tsid, TRUE);
    // A fills view opened before this login subscribed what no trade service could read yet.
    ReopenReportSubscriptions();
    SendNotifyWndMsg(WM_KVS_NOTIFY, wParam, lParam);
    return TRUE;
  }
  // The windows hear of a logout before the trade library forgets the service's account.
  SendNotifyWndMsg(WM_KVS_NOTIFY, wParam, lParam);
  if (CDealMgr* deal = DealMgr()) deal->UpdateAccount(tsid, kUpdateAccountAnnounced);
  if (m_host.onTradeLogin) m_host.onTradeLogin(tsid, FALSE);
  return TRUE;
}

LRESULT CStockMgr::OnKvsConfigChanged(const BYTE* payload) {
  switch (ReadInt(payload, kKvsPayloadKindOffset)) {
    case kConfigSymbolLists:
    case kConfigSymbolListsSynced:
      if (m_listMgr && !m_listMgr->ReloadSymbolList())
        KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CStockMgr: the changed symbol lists do not load");
      break;
    case kConfigSysParam:
      if (g_pSysParam != nullptr && !g_pSysParam->Reload())
        KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CStockMgr: the changed settings do not load");
      ApplyRealTimeSort(FALSE);
      break;
    default:
      break;
  }
  return 0;
}
