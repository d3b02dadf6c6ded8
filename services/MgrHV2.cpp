/*
 * Runs the trade bridge in two nested stages: InitPre starts the library and gives it the login
 * data, InitPos starts the proxy and builds the server list, TermPre takes the second stage down
 * and TermPos the first. Two flags record which stage really started, so a stop finishes only
 * that. The server list is the shared state: lookups by TSID turn into an index, and the index
 * goes through one range check. Notifications arrive as window messages, are pulled from the
 * library into a local record and sent on to the listed windows.
 */
#include "services/MgrHV2.h"
#include "services/MsgCADlg.h"
#include "services/SecretWipe.h"

#include <algorithm>
#include <cstring>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/ITSObject.h"
#include "ext/trade/TradeProxy.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/WinApp.h"
#include "services/RecordField.h"
#include "services/TickMeter.h"
#include "services/TradeSvcAccountVector.h"
#include "trade/LoginInfo.h"

namespace {

// The mode HVPInit is started with.
constexpr int kHVPInitMode = 1;
// Where GetServerAddress finds the last server and path the user used.
constexpr const char* kRegSettings = "Settings";
constexpr const char* kRegLastServer = "LastServer";
constexpr const char* kRegLastPath = "LastPath";

}  // namespace

CMgrHV2::CMgrHV2() : CMgrObj("MgrHV2") {}

// The wipe has to happen in the body: the map and the records it owns are freed only after it. An
// entry may hold a null record, hence the check.
CMgrHV2::~CMgrHV2() {
  // The login accounts hold trade passwords.
  for (auto& kept : loginAccounts_) {
    if (kept.second) WipeBytes(kept.second.get(), sizeof(AccInfo));
  }
}

// Both outputs are cleared first, so a null info leaves two empty texts. Example: main a/x, main
// b/y, backup c/z give a/x as main address; b/y becomes the backup and is then replaced by c/z.
void CMgrHV2::LoginAddresses(const CLoginInfo* info, std::string& mainAddress, std::string& backupAddress) {
  mainAddress.clear();
  backupAddress.clear();
  if (info == nullptr) return;
  bool haveMain = false;
  for (const KvsServerEntry* server : info->GetServers()) {
    std::string address = StrFormat("%s/%s", server->address.c_str(), server->path.c_str());
    if (!haveMain && server->backup == 0) {
      mainAddress = address;
      haveMain = true;
    } else {
      backupAddress = address;
    }
  }
}

// Each step needs the one before it, and a failure ends the start with FALSE.
BOOL CMgrHV2::InitPre(int* keepRunning) {
  CTickMeter meter(MainLog(), "MgrHV InitPre");
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return FALSE;
  std::string text1 = LoadString(IDS_HV_INIT_1);
  std::string text2 = LoadString(IDS_HV_INIT_2);
  if (text1.empty() || text2.empty()) return FALSE;
  if (!HVInit(nullptr, text1.c_str(), text2.c_str(), nullptr)) return FALSE;
  // Set straight after HVInit, so that TermPos calls HVFini even when a later step here fails.
  libraryStarted_ = true;
  HVSetVersionNum(Host().GetVersionLong().c_str());
  // A zero result ends the start early but successfully: neither the login data nor the class
  // factory is set up then.
  if (HVProcessCmdLine(Host().GetCommandLine().c_str(), keepRunning, &cmdLineFlag_) == 0) return TRUE;

  std::string mainAddress, backupAddress;
  const IServiceHost& host = Host();
  LoginAddresses(host.GetLoginInfo(), mainAddress, backupAddress);
  if (!HVInitData(host.GetKvsRegPath().c_str(), host.GetIdentity().c_str(), host.GetLocalIP().c_str(),
                  host.GetEditionCode().c_str(), mainAddress.c_str(), backupAddress.c_str()))
    return FALSE;
  return HVRegisterClassFactory() != 0 ? TRUE : FALSE;
}

// The base start comes first because the tracker and HVPInit are both given this manager's window
// handle.
BOOL CMgrHV2::InitPos(CWnd* parent) {
  CTickMeter meter(MainLog(), "MgrHV InitPos");
  if (!CMgrObj::InitPos(parent)) return FALSE;
  tracker_.Init(GetSafeHwnd(), 1);
  std::string text = LoadString(IDS_HV_INIT_2);
  if (text.empty()) return FALSE;
  if (!HVPInit(GetSafeHwnd(), text.c_str(), kHVPInitMode)) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHV::InitPos() HVPInit fails.");
    return FALSE;
  }
  // From here on TermPre owes the proxy an HVPFini, whatever happens to the single servers below.
  serversStarted_ = true;
  int count = HVPGetTSCount();
  for (int i = 0; i < count; ++i) {
    HVP_TSINFO info;
    std::memset(&info, 0, sizeof info);
    if (!HVPGetTSInfo(i, &info)) {
      MainLog()(KVLOG_FAILURE).Write("CMgrHV::InitPos() HVPGetTSInfo fails. Index=%d", i);
      // A service that cannot be read leaves no gap in the list: if 1 of the services 0, 1 and 2
      // fails, service 2 becomes server index 1.
      continue;
    }
    std::string tsid = RecordFieldText(info.tsid, sizeof info.tsid);
    std::string name = RecordFieldText(info.name, sizeof info.name);
    auto server = std::make_unique<CTradeSvcKvc2>(tsid, name);
    servers_.push_back(std::move(server));
    g_pTradeSvcAccounts->AddService(tsid);
    g_pTradeSvcAccounts->SetServiceName(tsid, name);

    KVS_TSINFO record;
    std::memset(&record, 0, sizeof record);
    PutRecordField(record.id, sizeof record.id, tsid);
    PutRecordField(record.name, sizeof record.name, name);
    // A failed registration is only logged; the server stays in the list and keeps its index.
    if (!KVSAddTS(&record)) MainLog()(KVLOG_FAILURE).Write("CMgrHV::InitPos() KVSAddTS() fail.");
  }
  return TRUE;
}

BOOL CMgrHV2::TermPre() {
  CTickMeter meter(MainLog(), "MgrHV TermPre");
  tracker_.Fini();
  // The trade centre's day query asks the servers: it ends before they go.
  if (CDealMgr* deal = DealMgr()) deal->GetTradeCenter()->SetQueryData(0);
  // The server objects go before HVPFini ends the proxy they were built from. Pointers handed out
  // by GetServer end here too.
  DeleteServers();
  caWindows_.clear();
  if (serversStarted_) {
    HVPFini();
    serversStarted_ = false;
  }
  return CMgrObj::TermPre();
}

void CMgrHV2::DeleteServers() { servers_.clear(); }

// A linear search that returns the first match. Its -1 can be passed straight to GetServer, which
// answers null.
int CMgrHV2::FindServerIndex(const std::string& tsid) const {
  for (size_t i = 0; i < servers_.size(); ++i) {
    if (servers_[i]->GetTSID() == tsid) return static_cast<int>(i);
  }
  return -1;
}

// The one range check behind the index and TSID lookups. The list keeps ownership, so callers must
// not delete the result.
CTradeSvcKvc2* CMgrHV2::GetServer(int index) const {
  if (index < 0 || index >= GetServerCount()) return nullptr;
  return servers_[static_cast<size_t>(index)].get();
}

CTradeSvcKvc2* CMgrHV2::FindServer(const std::string& tsid) const { return GetServer(FindServerIndex(tsid)); }

ITSObject* CMgrHV2::GetServerTSObject(int index) const {
  CTradeSvcKvc2* server = GetServer(index);
  return server != nullptr ? server->GetTSObject() : nullptr;
}

ITSObject* CMgrHV2::FindServerTSObject(const std::string& tsid) const {
  return GetServerTSObject(FindServerIndex(tsid));
}

std::string CMgrHV2::GetTSID(int index) const {
  CTradeSvcKvc2* server = GetServer(index);
  return server != nullptr ? server->GetTSID() : std::string();
}

std::string CMgrHV2::TradeUID(int index, const std::string& value) {
  CTradeSvcKvc2* server = GetServer(index);
  return server != nullptr ? server->TradeUID(value) : std::string();
}

void CMgrHV2::RefreshServerNames() {
  for (const auto& server : servers_) {
    // The server takes its new name first, since the next line passes that name on to the account.
    server->UpdateNameFromService();
    g_pTradeSvcAccounts->SetServiceName(server->GetTSID(), server->TSName());
  }
}

BOOL CMgrHV2::GetServerAddress(int index, std::string& server, std::string& path, BOOL fromRegistry) const {
  ITSObject* object = GetServerTSObject(index);
  ITSConfig* config = nullptr;
  if (object != nullptr && object->GetConfig(&config) && config != nullptr) {
    HVP_SERVERINFO info;
    std::memset(&info, 0, sizeof info);
    BOOL read = config->GetServerInfo(&info);
    // Released whether or not the read succeeded; the texts below come from the local record, not
    // from the configuration object.
    config->Release();
    if (read) {
      server = RecordFieldText(info.server, sizeof info.server);
      path = RecordFieldText(info.path, sizeof info.path);
      // One empty text is enough to count as no address and to fall through to the registry
      // values.
      if (!server.empty() && !path.empty()) return TRUE;
    }
  }
  if (!fromRegistry) return FALSE;
  CRegConfig user;
  if (!user.Open(REGCONFIG_ROOT_USER)) return FALSE;
  std::string lastServer, lastPath;
  user.GetString(kRegSettings, kRegLastServer, lastServer);
  user.GetString(kRegSettings, kRegLastPath, lastPath);
  // The registry values are read into locals, so the outputs change only when both are there.
  if (lastServer.empty() || lastPath.empty()) return FALSE;
  server = lastServer;
  path = lastPath;
  return TRUE;
}

void CMgrHV2::AddNotifyWnd(UINT message, HWND hwnd) {
  if (message != WM_TRADE_NOTIFY) return;
  // The check for duplicates makes a window that registers twice still get each notification once.
  if (std::find(notifyWnds_.begin(), notifyWnds_.end(), hwnd) == notifyWnds_.end()) notifyWnds_.push_back(hwnd);
}

LRESULT CMgrHV2::RelayTradeNotify(UINT message, int type, const void* payload) {
  if (message != WM_TRADE_NOTIFY) return 0;
  // A window that is gone stays on the list: it is only skipped.
  const std::vector<HWND> windows = notifyWnds_;
  // The walk uses the copy because a receiver may call AddNotifyWnd while it handles the message,
  // which could move the list's storage.
  for (HWND hwnd : windows) {
    if (::IsWindow(hwnd))
      ::SendMessage(hwnd, WM_TRADE_NOTIFY, static_cast<WPARAM>(type), reinterpret_cast<LPARAM>(payload));
  }
  return 0;
}

// Once the manager is terminated its three own messages are answered with 0 and not handled; other
// messages still reach the base class.
LRESULT CMgrHV2::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_TRADE_NOTIFY) return terminated_ ? 0 : OnTradeNotify(wParam, lParam);
  if (message == WM_TRADE_PASSWORD_FLOW) return terminated_ ? 0 : OnPasswordFlow(wParam, lParam);
  if (message == WM_TRADE_SIGN_CHECK) return terminated_ ? 0 : OnSignCheckRequest(wParam, lParam);
  return CMgrObj::WindowProc(message, wParam, lParam);
}

LRESULT CMgrHV2::OnTradeNotify(WPARAM wParam, LPARAM lParam) {
  HVP_NOTIFY payload;
  std::memset(&payload, 0, sizeof payload);
  int pulled = -1;
  // lParam identifies the notification to the library, which fills the payload and its type; a
  // failed pull relays nothing.
  if (!HVGetNotify(lParam, reinterpret_cast<BYTE*>(&payload), &pulled)) return 0;
  // A notification whose pulled type differs from the posted one is dropped.
  if (pulled != static_cast<int>(wParam)) return 0;
  // The payload lives on this stack frame, which is enough because the relay returns only after
  // the receivers have.
  return RelayTradeNotify(WM_TRADE_NOTIFY, pulled, &payload);
}

BOOL CMgrHV2::TermPos() {
  CTickMeter meter(MainLog(), "MgrHV TermPos");
  // Clearing the flag makes a second call skip HVFini.
  if (libraryStarted_) {
    HVFini();
    libraryStarted_ = false;
  }
  return CMgrObj::TermPos();
}

BOOL CMgrHV2::RefreshHoldings(int index, int marketKind) {
  CTradeSvcKvc2* server = GetServer(index);
  if (server == nullptr) return FALSE;
  server->MarkHoldings(marketKind);
  return TRUE;
}

// An unknown TSID gives FALSE, but an empty one gives TRUE even when the list has no servers.
BOOL CMgrHV2::SignalServers(const std::string& tsid, int action) {
  if (!tsid.empty()) {
    CTradeSvcKvc2* server = FindServer(tsid);
    if (server == nullptr) return FALSE;
    server->SignalAction(action);
    return TRUE;
  }
  for (const auto& server : servers_) server->SignalAction(action);
  return TRUE;
}

// Follows the same TSID rules as SignalServers.
BOOL CMgrHV2::SignalDateChange(const std::string& tsid) {
  if (!tsid.empty()) {
    CTradeSvcKvc2* server = FindServer(tsid);
    if (server == nullptr) return FALSE;
    server->SignalDateChange();
    return TRUE;
  }
  for (const auto& server : servers_) server->SignalDateChange();
  return TRUE;
}
