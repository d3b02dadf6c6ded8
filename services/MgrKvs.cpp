#include "services/MgrKvs.h"
#include "services/MgrMsg.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>

#include "config/AppRegConfig.h"
#include "config/UserSettings.h"
#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KvMessage.h"
#include "ext/base/KVLog.h"
#include "ext/base/LoginNameMask.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/RUZiziz.h"
#include "frame/FrameMgrCommandIds.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Profile.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/MessageBox.h"
#include "services/MgrHq.h"
#include "services/MgrKvsConstants.h"
#include "platform/ui/WinApp.h"
#include "services/TickMeter.h"
#include "services/WarnningDlg.h"
#include "trade/login/LoginDlg.h"
#include "util/MacAddress.h"

namespace {

constexpr DWORD kLogFailure = 8;
constexpr DWORD kLogNotify = 16;
constexpr DWORD kLogInfo = 64;
// The data service's two connections (real-time and database).
constexpr int kDataServiceBoth = 3;
// Connect modes of the login service: 1 silent.
constexpr int kSilent = 1;

std::string ReadLoginInfo(int item, bool* ok) {
  char buffer[kKvsLoginInfoBuffer] = {};
  *ok = KVSGetLoginInfo(item, buffer, sizeof(buffer)) != FALSE;
  return *ok ? std::string(buffer) : std::string();
}

std::string ReadExtra(const char* key) {
  char buffer[kKvsExtraBuffer] = {};
  return KVSGetUserExtraValue("", key, buffer, sizeof(buffer)) ? std::string(buffer) : std::string();
}

// A restart is needed once the user's data set changed after start-up; it is never cleared in the run.
bool g_restartNeeded = false;

}  // namespace

CMgrKvs::~CMgrKvs() {
  StopExitWaiter();
  // The service must not ask a manager that is gone.
  KVSSetVersionInfoCallback(nullptr, nullptr);
  KVSSetConfigInfoCallback(nullptr, nullptr);
  KVSSetSysMsgInfoCallback(nullptr, nullptr);
}

CMgrHq* CMgrKvs::DataService() { return dataService_; }

BOOL CMgrKvs::InitPre(int* keepRunning) {
  CTickMeter meter(MainLog(), "MgrKvs InitPre");
  if (keepRunning) *keepRunning = 1;
  // A start begins the manager's life anew (a host started again in one process, as tests do).
  terminated_ = FALSE;
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return FALSE;
  std::string text1 = LoadString(IDS_KVS_INIT_1);
  std::string text2 = LoadString(IDS_KVS_INIT_2);
  if (text1.empty() || text2.empty()) return FALSE;
  if (!KVSInit(nullptr, text1.c_str(), text2.c_str())) return FALSE;
  libraryStarted_ = true;
  int out = 0;
  if (KVSProcessCmdLine(Host().GetCommandLine().c_str(), keepRunning, &out) == 0) return TRUE;

  const IServiceHost& host = Host();
  if (!KVSInitData2(host.GetIdentity().c_str(), host.GetLocalIP().c_str(), host.IsTradeEdition(),
                    host.GetIdentityWithLangCode().c_str()))
    return FALSE;
  if (CLoginInfo* info = host.GetLoginInfo()) {
    for (const KvsServerEntry* server : info->GetServers()) {
      std::string address = StrFormat("%s//%s", server->address.c_str(), server->path.c_str());
      KVSAddIP(address.c_str(), server->name.c_str(), server->spare.c_str(), server->backup != 0);
    }
  }
  return KVSRegisterClassFactory();
}

BOOL CMgrKvs::InitPos(CWnd* parent) {
  CTickMeter meter(MainLog(), "MgrKvs InitPos");
  if (!CMgrObj::InitPos(parent)) return FALSE;
  if (!KVSSetNotify(m_hWnd)) return FALSE;
  std::string text2 = LoadString(IDS_KVS_INIT_2);
  if (text2.empty()) return FALSE;
  if (!KVSPInit(m_hWnd, 1, text2.c_str())) return FALSE;
  const std::string& edition = Host().GetEditionCode();
  loginId_ = KVSGetNewID(edition.c_str());
  if (!KVSRegister(edition.c_str(), loginId_)) return FALSE;
  SeedDemoLogin(GetInstallFolder() + "/" + kKvsDemoLoginFile, GetUserSettings());
  ReloadServers();
  curIndex_ = 0;
  CAppRegConfig reg;
  if (reg.Open(-1)) {
    int last = reg.RegConfigLoadInt(kKvsRegSetting, kKvsRegLastHostIdx, 0);
    if (last >= 0 && last < GetServerCount() && servers_[static_cast<size_t>(last)].backup == 0) curIndex_ = last;
  }
  KVLogLine(KVLOG_MAIN, kLogInfo, "MgrKvs Serialize login data from Registry");
  KVSDefaultLogin(BuildStoredLoginData().c_str());
  KVSSetVersionInfoCallback(&CMgrKvs::AnswerVersionInfo, this);
  KVSSetConfigInfoCallback(&CMgrKvs::AnswerConfigInfo, this);
  KVSSetSysMsgInfoCallback(&CMgrKvs::AnswerSysMsgInfo, this);
  CUserSettings& settings = GetUserSettings();
  for (int item : {18, 19, 22}) {
    KVSSetUserInfo(item, StrFormat("%d", settings.GetLoginInfoInt(item)).c_str(), "");
  }
  return TRUE;
}

BOOL CMgrKvs::TermPos() {
  CTickMeter meter(MainLog(), "MgrKvs TermPos");
  if (!IsTerminated() && libraryStarted_) {
    KVSLogout(nullptr);
    KVSPFini();
    KVSFiniData();
    KVSFini();
    libraryStarted_ = false;
  }
  return CMgrObj::TermPos();
}

BOOL CMgrKvs::SeedDemoLogin(const std::string& file, CUserSettings& settings) {
  const std::string user = GetPrivateProfileStringA(kKvsDemoSection, "User", "", file);
  if (user.empty()) return FALSE;
  if (!settings.LoginName().empty()) return TRUE;
  settings.LoginName(user);
  settings.Password(GetPrivateProfileStringA(kKvsDemoSection, "Password", "", file));
  settings.SetAutoLoginMode(GetPrivateProfileIntA(kKvsDemoSection, "AutoLogin", 0, file) != 0 ? kAutoLoginTicked
                                                                                              : kAutoLoginOff);
  KVLogLine(KVLOG_MAIN, kLogInfo, "MgrKvs the demo login of %s is the stored login",
            HideLoginNameTail(user).c_str());
  return TRUE;
}

void CMgrKvs::ReloadServers() {
  servers_.clear();
  BYTE* records = nullptr;
  int count = 0;
  if (KVSGetKVSInfo(&records, &count) && records != nullptr) {
    const auto* list = reinterpret_cast<const KVS_SERVERINFO*>(records);
    for (int i = 0; i < count; ++i) {
      KvsServerEntry entry;
      entry.name = std::string(list[i].name, strnlen(list[i].name, sizeof(list[i].name)));
      entry.address = std::string(list[i].address, strnlen(list[i].address, sizeof(list[i].address)));
      entry.path = std::string(list[i].path, strnlen(list[i].path, sizeof(list[i].path)));
      entry.spare = std::string(list[i].text, strnlen(list[i].text, sizeof(list[i].text)));
      entry.backup = static_cast<short>(list[i].backup);
      servers_.push_back(std::move(entry));
    }
  }
  delete[] records;
  if (curIndex_ >= GetServerCount()) curIndex_ = 0;
}

const KvsServerEntry* CMgrKvs::GetServer(int index) const {
  return index >= 0 && index < GetServerCount() ? &servers_[static_cast<size_t>(index)] : nullptr;
}

int CMgrKvs::GetEnableHostSel() const {
  CLoginInfo* info = Host().GetLoginInfo();
  return info != nullptr ? info->GetEnableHostSel() : 0;
}

BOOL CMgrKvs::GetServerText(std::string& server, std::string& path) {
  if (curIndex_ == -1) {
    if (manualServer_.empty()) return FALSE;
    server = manualServer_;
    path = KVS_DEFAULT_PATH;
    return TRUE;
  }
  const KvsServerEntry* entry = GetServer(curIndex_);
  if (entry == nullptr) return FALSE;
  server = entry->address;
  path = entry->path;
  return TRUE;
}

BOOL CMgrKvs::SelectBackupServer(int n) {
  int seen = 0;
  for (int i = 0; i < GetServerCount(); ++i) {
    if (servers_[static_cast<size_t>(i)].backup != 0 && ++seen == n) {
      curIndex_ = i;
      return TRUE;
    }
  }
  return FALSE;
}

void CMgrKvs::SetAppInitState(int state) {
  KVSAppInitState(state);
  KVSCall("", -1, KVS_CALL_APP_INITIALISED, "");
}

int CMgrKvs::VersionCheck() {
  versionCheck_ = 1;
  return KVSVersionCheck();
}

void CMgrKvs::ShowWarningDialog(CWnd* parent) {
  CWarnningDlg dialog(parent);
  kvDoModal(&dialog);
}

int CMgrKvs::MessageCheck() {
  messageCheck_ = 1;
  return KVSMessageCheck();
}

std::string CMgrKvs::GetLastError() const { return KVSLastError(); }

int CMgrKvs::GetConnState() {
  int state = 0;
  KVSGetConnState(&state);
  return state;
}

void CMgrKvs::SetConnState(int state) {
  if (state == GetConnState()) return;
  KVSSetConnState(state);
  ConnStateChanged(state);
}

void CMgrKvs::ConnStateChanged(int state) {
  if (links_.connStateChanged) links_.connStateChanged(state);
}

void CMgrKvs::ShowNotice(const std::string& text) {
  KVLogLine(KVLOG_MAIN, kLogNotify, "MgrKvs notice: %s", text.c_str());
  if (links_.showNotice) {
    links_.showNotice(text);
  } else {
    MessageBoxA(GetParentWnd() ? GetParentWnd()->m_hWnd : nullptr, text, LoadString(IDS_KVS_APP_TITLE),
                MB_OK | MB_ICONEXCLAMATION | MB_TOPMOST);
  }
}

int CMgrKvs::GetKvsNotifyMessageIDOf(int code, int* fatal) {
  int id;
  int isFatal = 1;
  if (code >= kKvsStateMappedFirst && code <= kKvsStateMappedLast) {
    id = static_cast<int>(IDS_KVS_STATE_1) + (code - kKvsStateMappedFirst);
    isFatal = 0;
  } else if (code == kKvsState50) {
    id = IDS_KVS_STATE_50;
    isFatal = 0;
  } else if (code == kKvsState98) {
    id = IDS_KVS_STATE_98;
  } else if (code == kKvsState99) {
    id = IDS_KVS_STATE_99;
  } else if (code == kKvsState100) {
    id = IDS_KVS_STATE_100;
  } else {
    id = IDS_KVS_STATE_OTHER;
  }
  if (fatal) *fatal = isFatal;
  return id;
}

BOOL CMgrKvs::Connect(BOOL connect, int mode) {
  if (connect) {
    CUserSettings& settings = GetUserSettings();
    if (mode != 0) return HandleConn(settings.LoginName(), settings.Password(), nullptr, std::string());
    const bool dialogUp = links_.isLoginDialogUp ? links_.isLoginDialogUp() != FALSE : loginDialogUp_;
    if (GetParentWnd() == nullptr || GetParentWnd()->m_hWnd == nullptr || dialogUp || GetConnState() != 0) {
      return FALSE;
    }
    CLoginDlg dlg(GetParentWnd(), this);
    dlg.SetUserId(settings.LoginName());
    dlg.SetPassword(settings.GetAutoLoginMode() != kAutoLoginOff ? settings.Password() : std::string());
    loginDialogUp_ = true;
    const INT_PTR result = links_.runModal ? links_.runModal(dlg) : dlg.DoModal();
    loginDialogUp_ = false;
    if (result == IDOK) {
      if (links_.cloudSync) links_.cloudSync(1);
      return TRUE;
    }
    if (dlg.GetLastState() == kKvsCodeNeedsNewVersion) {
      KVLogLine(KVLOG_MAIN, kLogNotify, "MgrKvs the login service asks for a newer version: %s",
                GetLastError().c_str());
      OnVersionNotify();
      if (links_.showForcedVersion) links_.showForcedVersion();
    }
    return FALSE;
  }
  if (mode != kSilent && KVSIsLogin()) {
    const int answer = MessageBoxA(GetParentWnd() ? GetParentWnd()->m_hWnd : nullptr, LoadString(IDS_KVS_ASK_LOGOUT),
                                   LoadString(IDS_KVS_APP_TITLE), MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2 | MB_TOPMOST);
    if (answer == IDNO) return FALSE;
  }
  if (links_.cloudSync) links_.cloudSync(0);
  if (Host().IsTradeEdition()) KVSSetConnState(0);
  // Whether the user has an order-return server is known only while logged in.
  const BOOL hasOrderReturn = Host().HasNebServer();
  KVSLogout(m_hWnd);
  if (hasOrderReturn) {
    if (orderReturn_ != nullptr) orderReturn_->Connect(FALSE, 0);
    if (msg_ != nullptr) {
      msg_->Connect(FALSE, kMsgServiceServers);
      msg_->RemoveNotifyWnd(WM_TRADE_MSG_NOTIFY, Host().GetStockMgrWnd());
      msg_->RemoveNotifyWnd(WM_MSG_SERVICE_NOTIFY, Host().GetStockMgrWnd());
    }
  }
  return TRUE;
}

BOOL CMgrKvs::HandleConn(const std::string& user, const std::string& password, CWnd* owner,
                         const std::string& extra) {
  std::string server;
  std::string path;
  if (!GetServerText(server, path)) {
    KVLogLine(KVLOG_MAIN, kLogFailure, "HandleConn: Active Kvs Server Error");
    return FALSE;
  }
  KVLogLine(KVLOG_MAIN, kLogInfo, "** Login ** Kvs HandleConn: %s", owner ? "UserAction Mode" : "Silence Mode");
  std::vector<std::string> macs;
  GetMacAddressList(macs, false);
  std::string macList;
  for (const std::string& mac : macs) macList += (macList.empty() ? "" : ";") + mac;
  KVLogLine(KVLOG_MAIN, kLogInfo, "** Login ** Kvs HandleConn: MAC Address = %s", macList.c_str());
  HWND target = owner != nullptr && owner->m_hWnd != nullptr ? owner->m_hWnd : m_hWnd;
  BOOL result = KVSLogin(target, user.c_str(), password.c_str(), server.c_str(), path.c_str(), extra.c_str(),
                         macList.c_str());
  if (!result) KVLogLine(KVLOG_MAIN, kLogFailure, "** Login ** Kvs HandleConn: KVSLogin() Failed");
  CAppRegConfig reg;
  if (reg.Open(-1)) {
    reg.RegConfigSaveString(kKvsRegSettings, kKvsRegLastServer, server);
    reg.RegConfigSaveString(kKvsRegSettings, kKvsRegLastPath, path);
  }
  SetRtExchanges();
  return result;
}

void CMgrKvs::SetRtExchanges() {
  std::string list;
  std::string entitlement = exchangeEntitlement_;
  size_t start = 0;
  while (start <= entitlement.size()) {
    size_t comma = entitlement.find(',', start);
    std::string token = TrimWhitespace(entitlement.substr(start, comma == std::string::npos ? std::string::npos
                                                                                             : comma - start));
    if (!token.empty()) {
      char buffer[64] = {};
      int number = KVSGetLoginInfo(KVS_INFO_EXCH_NUMBER, buffer, sizeof(buffer), token.c_str())
                       ? std::atoi(buffer)
                       : 0;
      if (number != 0) list += (list.empty() ? "" : ";") + StrFormat("%s:%d", token.c_str(), number);
    }
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (!list.empty()) HQRTSetExch(list);
}

BOOL CMgrKvs::RefreshHqsInfo() {
  CMgrHq* hq = DataService();
  if (hq == nullptr || hq->GetHqsBlock() == nullptr) return FALSE;
  return KVSGetHQSInfo(hq->GetHqsBlock());
}

BOOL CMgrKvs::GetHqsInfo(void* block) { return block == nullptr ? FALSE : KVSGetHQSInfo(block); }

BOOL CMgrKvs::ChangeServerGroup(BOOL toDefault, const std::string& group) {
  BOOL result = toDefault ? KVSServerGroupDefault() : KVSServerGroupNext(group.c_str());
  if (result) RefreshHqsInfo();
  return result;
}

int CMgrKvs::ChangePassword(const std::string& password) { return KVSChangePwd(password.c_str(), 1); }

BOOL CMgrKvs::GetServerRecord(KVS_SERVERINFO* record) {
  if (record == nullptr) return FALSE;
  auto copy = [](char* dest, size_t size, const std::string& text) {
    size_t n = std::min(text.size(), size - 1);
    std::memcpy(dest, text.data(), n);
    dest[n] = '\0';
  };
  if (servers_.empty()) {
    if (manualServer_.empty()) return FALSE;
    copy(record->address, sizeof(record->address), manualServer_);
    copy(record->path, sizeof(record->path), KVS_DEFAULT_PATH);
    return TRUE;
  }
  const KvsServerEntry& entry = servers_[static_cast<size_t>(curIndex_ >= 0 && curIndex_ < GetServerCount() ? curIndex_ : 0)];
  *record = KVS_SERVERINFO{};
  copy(record->name, sizeof(record->name), entry.name);
  copy(record->address, sizeof(record->address), entry.address);
  copy(record->path, sizeof(record->path), entry.path);
  copy(record->text, sizeof(record->text), entry.spare);
  record->backup = static_cast<WORD>(entry.backup);
  return TRUE;
}

BOOL CMgrKvs::SetDetectTimeFromLogin() {
  char buffer[kKvsDetectTimeBuffer] = {};
  if (KVSGetLoginInfo(KVS_INFO_DETECT_TIME, buffer, sizeof(buffer))) {
    if (CMgrHq* hq = DataService()) hq->SetDetectTime(std::atoi(buffer));
  }
  RefreshHqsInfo();
  return TRUE;
}

void CMgrKvs::Relogin() {
  KVLogLine(KVLOG_MAIN, kLogNotify, "Kvs Do ReLogin");
  if (links_.reloginStarted) links_.reloginStarted();
  if (GetConnState() != 0) Host().Disconnect(kSilent);
  Host().SwitchConnection(kSilent);
}

int CMgrKvs::LoginInfo(CWnd* messageOwner, BOOL skip) {
  if (skip) return 1;
  if (g_restartNeeded) {
    MessageBoxA(messageOwner ? messageOwner->m_hWnd : nullptr, LoadString(IDS_KVS_RESTART_NEEDED),
                LoadString(IDS_KVS_APP_TITLE), MB_OK | MB_ICONEXCLAMATION);
    return 2;
  }
  CUserSettings& settings = GetUserSettings();
  bool ok = false;
  std::string exch = ReadLoginInfo(KVS_INFO_EXCH, &ok);
  if (ok) settings.ExchID(exch);
  exchangeEntitlement_ = ok ? exch : std::string();
  std::string news = ReadLoginInfo(KVS_INFO_NEWS, &ok);
  if (ok) settings.NewsID(news);
  std::string app = ReadLoginInfo(KVS_INFO_APP, &ok);
  if (ok) settings.AppID(app);
  std::string text = ReadLoginInfo(KVS_INFO_LAST_AUTH_TIME, &ok);
  if (ok) settings.LastAuthTime(text);
  std::string key = ReadLoginInfo(KVS_INFO_KEY, &ok);
  // In a trade edition the trade login handed its key to the data, trade and message libraries before the login
  // service took the trade identity: the login service's key does not replace it there.
  if (Host().IsTradeEdition() && !settings.Key().empty()) {
    key = settings.Key();
  } else if (ok) {
    settings.Key(key);
  }
  text = ReadLoginInfo(KVS_INFO_DEF_EXCH, &ok);
  if (ok) settings.DefExch(text);
  text = ReadLoginInfo(KVS_INFO_DEF_EXCH_PUSH, &ok);
  if (ok) settings.DefExchPush(text);
  text = ReadLoginInfo(KVS_INFO_USER_ID_FULL, &ok);
  if (ok) settings.UserIDFull(text);
  text = ReadLoginInfo(KVS_INFO_LOGIN_TIME, &ok);
  if (ok) loginTime_ = text;
  text = ReadLoginInfo(KVS_INFO_AUTO_LOGOUT, &ok);
  if (ok) autoLogoutTime_ = text;
  text = ReadLoginInfo(KVS_INFO_FURTHER, &ok);
  if (ok) furtherText_ = text;

  // An account without exchanges whose further text ends in "/" and one character is logged out quietly.
  if (TrimWhitespace(exchangeEntitlement_).empty()) {
    size_t slash = furtherText_.find('/');
    int position = slash == std::string::npos ? -1 : static_cast<int>(slash);
    if (position == static_cast<int>(furtherText_.size()) - 2) {
      KVLogLine(KVLOG_MAIN, kLogNotify, "MgrKvs login without exchanges: logged out");
      Connect(FALSE, kSilent);
      SetConnState(0);
      return 1;
    }
  }
  HQSetAuth(key, exchangeEntitlement_, news, app);
  HQMsgSetAuth(key);
  size_t dash = loginTime_.find('-');
  if (dash != std::string::npos) {
    HQSetServerTime(std::atoi(loginTime_.substr(0, dash).c_str()), std::atoi(loginTime_.substr(dash + 1).c_str()));
  }
  if (CMgrHq* hq = DataService()) {
    std::string rtVersion = ReadExtra("RTVer");
    if (!rtVersion.empty()) hq->SetRTVersion(std::atoi(rtVersion.c_str()));
    std::string frequencies = ReadLoginInfo(KVS_INFO_PULL_FREQ, &ok);
    if (ok) hq->SetPullFrequencies(exchangeEntitlement_, frequencies);
  }
  SetDetectTimeFromLogin();
  SetRtExchanges();
  if (Host().HasNebServer()) {
    if (orderReturn_ != nullptr) orderReturn_->Connect(TRUE, 0);
    if (msg_ != nullptr) {
      msg_->AddNotifyWnd(WM_TRADE_MSG_NOTIFY, Host().GetStockMgrWnd());
      msg_->AddNotifyWnd(WM_MSG_SERVICE_NOTIFY, Host().GetStockMgrWnd());
      msg_->Connect(TRUE, kMsgServiceServers);
    }
  }

  // The user's data set: a change after start-up needs a restart; before it, the refresh starts at once.
  std::string dataSet = ReadExtra("DataSet");
  if (dataSet.empty()) dataSet = LoadString(IDS_KVS_DEFAULT_DATASET);
  CAppRegConfig reg;
  const bool regOpen = reg.Open(-1) != FALSE;
  std::string stored = regOpen ? reg.RegConfigLoadString(kKvsRegSettings, kKvsRegDataSet, "") : std::string();
  if (stored.empty()) stored = LoadString(IDS_KVS_DEFAULT_DATASET);
  if (regOpen) reg.RegConfigSaveString(kKvsRegSettings, kKvsRegDataSet, dataSet);
  if (dataSet != stored) {
    bool restart = Host().IsAppInitDone() != FALSE;
    if (!restart) {
      char block[KVS_HQSINFO_SIZE] = {};
      std::string db;
      if (KVSGetHQSInfo(block)) db = reinterpret_cast<const KVS_HQSINFO*>(block)->dbServer;
      restart = !HQRefreshBegin(db, key, dataSet);
    }
    if (restart) {
      g_restartNeeded = true;
      KVLogLine(KVLOG_MAIN, kLogFailure, "MgrKvs the data set changed to %s: a restart is needed", dataSet.c_str());
      MessageBoxA(messageOwner ? messageOwner->m_hWnd : nullptr, LoadString(IDS_KVS_RESTART_NEEDED),
                  LoadString(IDS_KVS_APP_TITLE), MB_OK | MB_ICONEXCLAMATION);
      return 2;
    }
  }
  // The entitlements are kept at once: the program logs out before its managers stop.
  if (KVSIsLogin()) SaveLoginEntitlements();
  return 1;
}

int CMgrKvs::TakeLogin(CWnd* messageOwner) {
  const int result = LoginInfo(messageOwner, FALSE);
  return KVSIsLogin() ? result : kKvsLoginDropped;
}

LRESULT CMgrKvs::OnNotify(WPARAM wParam, LPARAM lParam) {
  if (IsTerminated()) return 0;
  const int type = static_cast<int>(wParam);
  BYTE payload[KVS_NOTIFY_SIZE] = {};
  switch (type) {
    case KVS_NOTIFY_LOGIN: {
      const int code = static_cast<int>(lParam);
      std::memcpy(payload, &code, sizeof(code));
      if (code == kKvsCodeLoggedIn) {
        // The post-login steps may have logged the user out (no exchange entitlement): then the user is not
        // shown as logged in and the data service stays down.
        if (TakeLogin(nullptr) == kKvsLoginDropped) {
          Relay(wParam, payload);
          return 0;
        }
        SetConnState(kConnLoggedIn);
        Host().SetServiceConnState(kConnLoggedIn);
        if (CMgrObj* hq = DataService()) hq->Connect(TRUE, kDataServiceBoth);
      } else if (code != kKvsCodeNoChange) {
        Connect(FALSE, kSilent);
        SetConnState(0);
        if (CMgrObj* hq = DataService()) hq->Connect(FALSE, kDataServiceBoth);
        ShowNotice(code == kKvsCodeServiceText ? GetLastError()
                                               : LoadString(static_cast<UINT>(GetKvsNotifyMessageIDOf(code, nullptr))));
      }
      Relay(wParam, payload);
      // A login without the dialog (a trade login's identity, a login done again) finishes here, after the
      // others heard of it: its steps may log in again.
      if (code == kKvsCodeLoggedIn) OnLoginFinished();
      return 0;
    }
    case KVS_NOTIFY_DUPUSER:
      KVLogLine(KVLOG_MAIN, kLogNotify, "Kvs Notify: Different session (DupUser)");
      Host().Disconnect(kSilent);
      ShowNotice(LoadString(static_cast<UINT>(GetKvsNotifyMessageIDOf(kKvsDupUserMessageCode, nullptr))));
      return 0;
    case KVS_NOTIFY_AUTHORITY:
      KVLogLine(KVLOG_MAIN, kLogNotify, "Kvs Notify: Different Authority");
      Relogin();
      return 0;
    case KVS_NOTIFY_HQKEYERROR:
      KVLogLine(KVLOG_MAIN, kLogNotify, "Kvs Notify: HQKeyError");
      Relogin();
      return 0;
    case KVS_NOTIFY_CONFIG:
      KVLogLine(KVLOG_MAIN, kLogNotify, "Kvs Notify: Differnet Config");
      return OnFileUpdate();
    case KVS_NOTIFY_VERSION:
      KVLogLine(KVLOG_MAIN, kLogNotify, "Kvs Notify: Differnet Version");
      return OnVersionNotify();
    case KVS_NOTIFY_MESSAGE:
      KVLogLine(KVLOG_MAIN, kLogNotify, "Kvs Notify: Differnet Message");
      return OnMessageNotify();
    case KVS_NOTIFY_OFFLINE:
      KVLogLine(KVLOG_MAIN, kLogNotify, "Kvs Notify: Offline");
      if (GetParentWnd() != nullptr) ::PostMessage(GetParentWnd()->m_hWnd, WM_OFFLINE_LOGOUT, 0, 0);
      return 1;
    default: {
      int pulled = -1;
      if (!KVSGetNotify(lParam, payload, &pulled) || pulled != type) {
        KVLogLine(KVLOG_MAIN, kLogFailure, "Kvs Notify: type %d not pulled (got %d)", type, pulled);
        return 0;
      }
      LRESULT result = type == KVS_NOTIFY_COMMAND ? OnCommandNotify(payload) : 0;
      Relay(wParam, payload);
      return result;
    }
  }
}

LRESULT CMgrKvs::OnCommandNotify(const BYTE* payload) {
  const int code = KvsNoticeCommand(payload);
  UINT command = 0;
  switch (code) {
    case 1:
      // Another program of the login service takes the exit over: this one stops waiting.
      SetExitWaitFlag(0);
      break;
    case 3: {
      const bool dialogUp = links_.isLoginDialogUp ? links_.isLoginDialogUp() != FALSE : loginDialogUp_;
      if (!dialogUp && GetConnState() == 0) command = ID_CMD_CONNECT;
      break;
    }
    case 6: command = ID_CMD_SETUP_ALERT; break;
    case 7: command = ID_CMD_ALERT_HISTORY; break;
    case 8: command = ID_CMD_MESSAGE_BOARD; break;
    case 9: command = ID_CMD_COMM_STATUS; break;
    case 10: command = ID_CMD_USER_INFO; break;
    case 11:
    case 34: command = ID_CMD_CHANGE_PASSWORD; break;
    case 33: command = ID_CMD_ACT_REPORT_SETTINGS; break;
    case kKvsCommandActReportSettings:
      if (links_.actReportSettings) links_.actReportSettings(KvsNoticeText(payload));
      break;
    default:
      // Events of the other codes (connection state, lists, colours ...) are for the windows the relay reaches.
      KVLogLine(KVLOG_MAIN, kLogNotify, "Kvs Notify: command %d relayed", code);
      break;
  }
  if (command != 0 && GetParentWnd() != nullptr) ::PostMessage(GetParentWnd()->m_hWnd, WM_COMMAND, command, 0);
  return 0;
}

LRESULT CMgrKvs::Relay(WPARAM type, BYTE* payload) {
  const LPARAM data = reinterpret_cast<LPARAM>(payload);
  if (g_pStockMgr != nullptr && g_pStockMgr->GetSafeHwnd() != nullptr) {
    ::SendMessage(g_pStockMgr->GetSafeHwnd(), WM_KVS_NOTIFY, type, data);
  }
  if (tradeStockMgrWnd_ != nullptr && ::IsWindow(tradeStockMgrWnd_)) {
    ::SendMessage(tradeStockMgrWnd_, WM_KVS_NOTIFY, type, data);
  }
  return 0;
}

void CMgrKvs::RelayLoginState(int state) {
  // A whole notification payload (zeroed past the state), so a receiver reading the usual size stays inside it.
  BYTE payload[KVS_NOTIFY_SIZE] = {};
  std::memcpy(payload, &state, sizeof(state));
  if (g_pStockMgr != nullptr && g_pStockMgr->GetSafeHwnd() != nullptr) {
    ::SendMessage(g_pStockMgr->GetSafeHwnd(), WM_KVS_NOTIFY, KVS_NOTIFY_LOGIN, reinterpret_cast<LPARAM>(payload));
  }
}

void CMgrKvs::ConnectDataService() {
  CUserSettings& settings = GetUserSettings();
  settings.UpdateRTOverHttp();
  if (CMgrObj* hq = DataService()) hq->Connect(TRUE, kDataServiceBoth);
}

void CMgrKvs::OnLoginFinished() {
  if (links_.loginFinished) links_.loginFinished();
}

// ---- Exit waiter ------------------------------------------------------------------------------------------------

int CMgrKvs::GetExitWaitFlag() const {
  std::lock_guard<std::mutex> lock(exitWaitMutex_);
  return exitWaitFlag_;
}

void CMgrKvs::SetExitWaitFlag(int flag) {
  {
    std::lock_guard<std::mutex> lock(exitWaitMutex_);
    exitWaitFlag_ = flag;
  }
  exitWaitWake_.notify_all();
}

bool CMgrKvs::IsExitWaiterRunning() const {
  std::lock_guard<std::mutex> lock(exitWaitMutex_);
  return exitWaiterRunning_;
}

BOOL CMgrKvs::StartExitWait(HWND frameWnd, UINT endMessage) {
  std::unique_lock<std::mutex> lock(exitWaitMutex_);
  if (exitWaiterRunning_) return FALSE;
  // A waiter that has ended leaves its thread to be joined before the next one starts.
  if (exitWaiter_.joinable()) {
    lock.unlock();
    exitWaiter_.join();
    lock.lock();
  }
  const std::string& edition = Host().GetEditionCode();
  const std::string text = StrFormat("%s %d", edition.c_str(), loginId_);
  KVSCall(edition.c_str(), loginId_, 0, text.c_str());
  exitWaitFlag_ = 1;
  exitWaiterRunning_ = true;
  exitWaiter_ = std::thread(&CMgrKvs::RunExitWaiter, this, frameWnd, endMessage);
  return TRUE;
}

void CMgrKvs::RunExitWaiter(HWND frameWnd, UINT endMessage) {
  bool close = KVSApCount("") <= 1;
  for (int round = 0; !close && round < kExitWaitRounds; ++round) {
    std::unique_lock<std::mutex> lock(exitWaitMutex_);
    if (exitWaitFlag_ == 0) break;
    exitWaitWake_.wait_for(lock, std::chrono::milliseconds(kExitWaitRoundMs), [this] { return exitWaitFlag_ == 0; });
    if (exitWaitFlag_ == 0) break;
    lock.unlock();
    close = KVSApCount("") <= 1;
  }
  if (close) {
    KVLogLine(KVLOG_MAIN, kLogNotify, "MgrKvs exit waiter: the last user of the login service closes");
    ::PostMessage(frameWnd, WM_CLOSE, 0, 0);
  } else {
    KVLogLine(KVLOG_MAIN, kLogNotify, "MgrKvs exit waiter: other applications still use the login service");
  }
  {
    std::lock_guard<std::mutex> lock(exitWaitMutex_);
    exitWaitFlag_ = 0;
    exitWaiterRunning_ = false;
  }
  // The frame manager clears its exit request on its own thread.
  ::PostMessage(frameWnd, endMessage, 0, 0);
}

void CMgrKvs::StopExitWaiter() {
  SetExitWaitFlag(0);
  if (exitWaiter_.joinable()) exitWaiter_.join();
}
