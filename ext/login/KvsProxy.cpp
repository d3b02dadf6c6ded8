#include "ext/login/KvsProxy.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iostream>
#include <condition_variable>
#include <map>
#include <memory>
#include <set>
#include <mutex>
#include <sstream>
#include <thread>

#include <openssl/crypto.h>
#include <openssl/rand.h>
#include <pugixml.hpp>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvcUtil.h"
#include "ext/base/LoginNameMask.h"
#include "ext/login/KvsServiceFile.h"
#include "ext/login/KvsTestSwitch.h"
#include "ext/login/KvsTrade.h"
#include "ext/login/NotifyQueue.h"
#include "ext/login/PasswordHash.h"
#include "platform/core/CommandLine.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"

namespace {

// What a login leaves behind: the information the getters answer from.
struct LoginData {
  std::string user;
  std::map<int, std::string> info;
  std::map<std::pair<int, std::string>, std::string> keyedInfo;
  std::map<std::pair<int, std::string>, std::string> userInfo;
  std::map<std::string, std::string> extra;
  std::vector<KVS_AUTHINFO> auth[3];
  std::string nebName;
  int nebType = 0;
  std::string nebServer;
  std::vector<std::pair<int, std::string>> nebEntries;
  std::string nebAccounts;
  std::string nebAddress;
  std::vector<KvsAccount::MsgServer> msgServers;
  bool hasHqs = false;
  KVS_HQSINFO hqs{};
};

struct Service {
  std::mutex mutex;
  bool initialised = false;
  bool started = false;  // KVSPInit done
  std::string serviceFolder;
  std::string identity;
  std::string localIp;
  BOOL tradeEdition = FALSE;
  std::string identityWithLanguage;
  std::vector<KVS_SERVERINFO> servers;
  HWND notifyWindow = nullptr;
  int nextId = 0;
  std::vector<int> registered;
  std::vector<KVS_TSINFO> tradeServers;

  // Login.
  bool loggedIn = false;
  LoginData login;
  bool seeded = false;
  LoginData seed;
  int connState = 0;
  std::string lastError;
  std::mutex workerMutex;  // guards the worker thread object (start, join)
  std::thread worker;
  std::atomic<bool> loginRunning{false};
  std::atomic<bool> abortLogin{false};
  bool holdLogin = false;                 // switch: logins wait before answering
  std::condition_variable holdCv;         // wakes a held login (release or abort)
  std::set<std::string> downServers;      // switch: addresses that cannot be reached
  int dataGroup = 0;

  int appInitState = 0;
  bool appInitStateSet = false;
  std::map<std::pair<int, std::string>, std::string> userInfoSet;
  std::vector<KVSCallRecord> calls;
  unsigned int confirmedSeq = 0;
  bool messageCheckPending = false;

  KVSVersionInfoCallback versionCallback = nullptr;
  void* versionContext = nullptr;
  KVSConfigInfoCallback configCallback = nullptr;
  void* configContext = nullptr;
  KVSSysMsgInfoCallback sysMsgCallback = nullptr;
  void* sysMsgContext = nullptr;

  // Switches.
  bool fail[static_cast<int>(KvsOp::Count_)] = {};
  int opCalls[static_cast<int>(KvsOp::Count_)] = {};  // switchable calls made, per call
  int forcedLoginCode = -1;

  CNotifyQueue notifies{KVS_NOTIFY_SIZE};
};

Service& S() {
  static Service service;
  return service;
}

bool Failing(KvsOp op) {
  std::lock_guard<std::mutex> lock(S().mutex);
  ++S().opCalls[static_cast<int>(op)];
  return S().fail[static_cast<int>(op)];
}

std::string Str(const char* text) { return text ? std::string(text) : std::string(); }

// Copies a value into a caller buffer; FALSE when it does not fit whole.
BOOL Fill(char* buffer, int size, const std::string& value) {
  if (buffer == nullptr || size <= 0 || value.size() >= static_cast<std::size_t>(size)) return FALSE;
  std::memcpy(buffer, value.data(), value.size());
  buffer[value.size()] = '\0';
  return TRUE;
}

std::string ServiceFilePath() {
  std::string folder;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    folder = S().serviceFolder;
  }
  if (folder.empty()) folder = GetInstallFolder() + "/System";
  return folder + "/" + CKvsServiceFile::kFileName;
}

// The service's clock: UTC+8, "YYYYMMDD-hhmmss".
std::string ServiceTime() {
  std::time_t now = std::time(nullptr) + 8 * 3600;
  std::tm tm{};
  gmtime_r(&now, &tm);
  char text[32];
  std::strftime(text, sizeof(text), "%Y%m%d-%H%M%S", &tm);
  return text;
}

std::string ServiceDate() { return ServiceTime().substr(0, 8); }

std::string RandomKey() {
  unsigned char bytes[16];
  if (RAND_bytes(bytes, sizeof(bytes)) != 1) return std::string();
  std::string out;
  for (unsigned char b : bytes) out += StrFormat("%02x", b);
  return out;
}

// The data the getters answer from: the login, else the seed of KVSDefaultLogin; null when neither.
const LoginData* Current() {
  Service& s = S();
  if (s.loggedIn) return &s.login;
  if (s.seeded) return &s.seed;
  return nullptr;
}

// The program's answers to the service's questions about what it has installed.
struct InstalledAnswers {
  KVSVersionInfoCallback version = nullptr;
  void* versionContext = nullptr;
  KVSConfigInfoCallback config = nullptr;
  void* configContext = nullptr;
};

InstalledAnswers InstalledAnswersLocked() {
  const Service& s = S();
  return {s.versionCallback, s.versionContext, s.configCallback, s.configContext};
}

// The file's update items cut to what is newer than the program's copy: versions above what the program reports
// for the item's key, configuration files whose time is after that of the program's copy. An item the program
// says nothing about is offered whole. Called without the service's lock (the callbacks are the program's).
std::vector<KvsUpdate> NewerUpdates(const CKvsServiceFile& file, const InstalledAnswers& answers) {
  std::vector<KvsUpdate> out;
  for (const KvsUpdate& update : file.GetUpdates()) {
    const CUpdateItem& item = update.item;
    std::string installed;
    std::string answer;
    if (update.config) {
      if (answers.config != nullptr && answers.config(item.name.c_str(), &answer, answers.configContext)) {
        std::size_t comma = answer.find(',');
        installed = comma == std::string::npos ? std::string() : answer.substr(comma + 1);
      }
    } else if (answers.version != nullptr && answers.version(item.name.c_str(), &answer, answers.versionContext)) {
      installed = answer.substr(0, answer.find(','));
    }
    KvsUpdate newer{CUpdateItem{item.name, {}}, update.config, update.required};
    for (const CUpdateEntry& entry : item.entries) {
      bool newerEntry = update.config ? entry.version > installed : CKvcUtil::VerStrLarger(entry.version, installed) != FALSE;
      if (installed.empty() || newerEntry) newer.item.entries.push_back(entry);
    }
    if (!newer.item.entries.empty()) out.push_back(std::move(newer));
  }
  return out;
}

// A required version the program is below: the login is refused with KVS_STATE_NEEDS_VERSION and the entry's
// extra text as the service's error. Only a version the program reports counts: one it says nothing of is not
// known to be old.
const CUpdateEntry* RequiredVersionMissing(const std::vector<KvsUpdate>& newer, const InstalledAnswers& answers) {
  if (answers.version == nullptr) return nullptr;
  for (const KvsUpdate& update : newer) {
    std::string answer;
    if (!update.required || update.config || !answers.version(update.item.name.c_str(), &answer, answers.versionContext))
      continue;
    if (!update.item.entries.empty()) return &update.item.entries.front();
  }
  return nullptr;
}

// Whether the program is told of a newer version at its login (type-5 notification after the login result).
bool OffersNewerVersion(const std::vector<KvsUpdate>& newer, const InstalledAnswers& answers) {
  if (answers.version == nullptr) return false;
  return std::any_of(newer.begin(), newer.end(), [&](const KvsUpdate& update) {
    std::string answer;
    return !update.config && answers.version(update.item.name.c_str(), &answer, answers.versionContext);
  });
}

void PostLoginResult(HWND window, int code) {
  HWND notify;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    notify = S().notifyWindow;
  }
  if (window != nullptr && CNotifyQueue::PostValue(window, WM_KVS_NOTIFY, KVS_NOTIFY_LOGIN, code)) return;
  if (notify != nullptr && notify != window) {
    CNotifyQueue::PostValue(notify, WM_KVS_NOTIFY, KVS_NOTIFY_LOGIN, code);
  }
}

// A trade identity is let in on its trade login, not on the account file: the trade server checked its password,
// and the program reported that login (the service's status and an account of that identity) before asking.
bool TradeIdentityAccepted(const std::string& tsid, const std::string& user) {
  KVSTradeServiceState state = KVSGetTradeServiceState(tsid.c_str());
  if (state.status != KVS_TS_STATUS_LOGGED_IN) return false;
  for (const KVS_ACCOUNTINFO& account : state.accounts) {
    if (std::string(account.uid, strnlen(account.uid, sizeof account.uid)) == user) return true;
  }
  return false;
}

// The login itself, on the worker: the hash derivation takes a noticeable time on purpose. A non-empty tsid
// asks for the login of a trade identity of that trade service.
void RunLogin(HWND window, std::string user, std::string password, std::string server, std::string path,
              std::string tsid) {
  Service& s = S();
  int code = KVS_STATE_LOGGED_IN;
  std::string error;
  CKvsServiceFile file;
  int forced;
  bool down;
  std::vector<KVS_SERVERINFO> servers;
  InstalledAnswers answers;
  bool offerVersion = false;
  {
    std::unique_lock<std::mutex> lock(s.mutex);
    s.holdCv.wait(lock, [&s] { return !s.holdLogin || s.abortLogin; });
    answers = InstalledAnswersLocked();
    forced = s.forcedLoginCode;
    down = s.downServers.count(server) != 0;
    servers = s.servers;
  }
  bool serverKnown = path == KVS_DEFAULT_PATH;
  for (const KVS_SERVERINFO& record : servers) {
    if (server == record.address && path == record.path) serverKnown = true;
  }
  const KvsAccount* account = nullptr;
  bool tradeAccepted = false;
  if (forced > 0) {
    code = forced;
    error = StrFormat("the service refused the login (%d)", code);
  } else if (down) {
    code = KVS_STATE_UNREACHABLE;
    error = StrFormat("the login server %s cannot be reached", server.c_str());
  } else if (!serverKnown) {
    code = KVS_STATE_NO_SERVER;
    error = StrFormat("unknown login server %s//%s", server.c_str(), path.c_str());
  } else if (!file.Load(ServiceFilePath(), &error)) {
    code = KVS_STATE_SERVICE_TEXT;
  } else if (const std::vector<KvsUpdate> newer = NewerUpdates(file, answers);
             const CUpdateEntry* required = RequiredVersionMissing(newer, answers)) {
    code = KVS_STATE_NEEDS_VERSION;
    error = required->extra;
  } else if (offerVersion = OffersNewerVersion(newer, answers); !tsid.empty()) {
    tradeAccepted = TradeIdentityAccepted(tsid, user);
    if (!tradeAccepted) {
      code = KVS_STATE_BAD_PASSWORD;
      error = StrFormat("no trade login of %s at %s has succeeded", user.c_str(), tsid.c_str());
    } else {
      // Its entitlements, when the file gives the identity any; without them it is let in entitled to nothing.
      account = file.FindTradeIdentity(tsid, user);
    }
  } else {
    account = file.FindAccount(user);
    // An unknown user costs the same derivation as a wrong password, so the answer time tells nothing.
    bool match = account != nullptr
                     ? CPasswordHash::Verify(password, account->salt, account->hash, account->iterations)
                     : (CPasswordHash::Verify(password, "00", std::string(64, '0'), CPasswordHash::kIterations),
                        false);
    if (!match) {
      code = KVS_STATE_BAD_PASSWORD;
      error = "wrong user name or password";
    } else if (account->disabled) {
      code = KVS_STATE_DISABLED;
      error = "the account is disabled";
    } else if (!account->endDate.empty() && account->endDate < ServiceDate()) {
      code = KVS_STATE_EXPIRED;
      error = "the account has expired";
    }
  }
  OPENSSL_cleanse(password.data(), password.size());
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (s.abortLogin) {
      s.loginRunning = false;
      return;
    }
    if (code == KVS_STATE_LOGGED_IN && s.loggedIn && s.login.user == user) {
      // The same user again with the right password: the session stays as it is.
      code = KVS_STATE_NO_CHANGE;
    } else if (code == KVS_STATE_LOGGED_IN && (account != nullptr || tradeAccepted)) {
      LoginData data;
      data.user = user;
      if (account != nullptr) {
        data.info = account->info;
        data.keyedInfo = account->keyedInfo;
        data.nebName = account->nebName;
        data.nebType = account->nebType;
        data.nebServer = account->nebServer;
        data.nebEntries = account->nebEntries;
        data.nebAccounts = account->nebAccounts;
        data.nebAddress = account->nebAddress;
        data.msgServers = account->msgServers;
        data.userInfo = account->userInfo;
        data.extra = account->extra;
        for (int k = 0; k < 3; ++k) data.auth[k] = account->auth[k];
      }
      std::string now = ServiceTime();
      data.info[KVS_INFO_LOGIN_TIME] = now;
      if (!data.info.count(KVS_INFO_KEY)) data.info[KVS_INFO_KEY] = RandomKey();
      if (!data.info.count(KVS_INFO_LAST_AUTH_TIME)) data.info[KVS_INFO_LAST_AUTH_TIME] = now;
      if (!data.info.count(KVS_INFO_USER_ID_FULL)) {
        data.info[KVS_INFO_USER_ID_FULL] = account == nullptr || account->fullId.empty() ? user : account->fullId;
      }
      const auto& groups = file.GetDataServers();
      if (!groups.empty()) {
        if (s.dataGroup < 0 || s.dataGroup >= static_cast<int>(groups.size())) s.dataGroup = 0;
        data.hasHqs = true;
        data.hqs = groups[static_cast<std::size_t>(s.dataGroup)].block;
      }
      s.login = std::move(data);
      s.loggedIn = true;
      s.lastError.clear();
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "KVS login of %s accepted", HideLoginNameTail(user).c_str());
    } else if (code != KVS_STATE_LOGGED_IN) {
      s.lastError = error;
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "KVS login of %s refused: %d %s", HideLoginNameTail(user).c_str(), code,
                error.c_str());
    }
    s.loginRunning = false;
  }
  // The service tells a program it lets in of the newer version it offers (as it may any time later), before
  // the login's result, so the notice is in the queue by the time the login is.
  if (code == KVS_STATE_LOGGED_IN && offerVersion) KVSVersionCheck();
  PostLoginResult(window, code);
}

void JoinWorkerLocked() {
  Service& s = S();
  if (s.worker.joinable() && s.worker.get_id() != std::this_thread::get_id()) s.worker.join();
}

void StopLogin() {
  std::lock_guard<std::mutex> lock(S().workerMutex);
  {
    std::lock_guard<std::mutex> state(S().mutex);
    S().abortLogin = true;
  }
  S().holdCv.notify_all();
  JoinWorkerLocked();
  S().abortLogin = false;
}

// Splits a command line into words; double quotes group a word.

bool SameWord(const std::string& a, const char* b) { return strcasecmp(a.c_str(), b) == 0; }

KVS_AUTHINFO ParseAuth(const pugi::xml_node& node) {
  KVS_AUTHINFO auth{};
  CopyText(auth.id, sizeof(auth.id), node.attribute("ID").as_string());
  CopyText(auth.startDate, sizeof(auth.startDate), node.attribute("StartDate").as_string());
  CopyText(auth.endDate, sizeof(auth.endDate), node.attribute("EndDate").as_string());
  std::string valid = node.attribute("Valid").as_string();
  auth.valid = (valid == "Y" || valid == "1") ? 1 : 0;
  CopyText(auth.substitute, sizeof(auth.substitute), node.attribute("Substitute").as_string());
  CopyText(auth.exchTitle, sizeof(auth.exchTitle), node.attribute("ExchTitle").as_string());
  return auth;
}

}  // namespace

// ---- Start and stop ------------------------------------------------------------------------------------------

BOOL KVSInit(HINSTANCE, const char* text1, const char* text2) {
  if (Failing(KvsOp::Init) || Str(text1).empty() || Str(text2).empty()) return FALSE;
  std::lock_guard<std::mutex> lock(S().mutex);
  S().initialised = true;
  return TRUE;
}

int KVSProcessCmdLine(const char* commandLine, int* keepRunning, int* out) {
  std::vector<std::string> words = SplitCommandLineWords(Str(commandLine));
  auto it = std::find_if(words.begin(), words.end(), [](const std::string& w) { return SameWord(w, KVS_CMD_SET_USER); });
  if (it == words.end()) return 1;
  if (keepRunning) *keepRunning = 0;
  int result = 0;
  if (it + 1 == words.end() || (it + 1)->empty()) {
    std::fprintf(stderr, "%s needs an account name; the password is read from standard input\n", KVS_CMD_SET_USER);
  } else {
    std::string name = *(it + 1);
    std::string password;
    std::getline(std::cin, password);
    if (!password.empty() && password.back() == '\r') password.pop_back();
    std::string error;
    if (CKvsServiceFile::SetPassword(ServiceFilePath(), name, password, &error)) {
      std::printf("account %s saved\n", name.c_str());
      result = 1;
    } else {
      std::fprintf(stderr, "account %s not saved: %s\n", name.c_str(), error.c_str());
    }
    OPENSSL_cleanse(password.data(), password.size());
  }
  if (out) *out = result;
  return 0;
}

BOOL KVSInitData2(const char* identity, const char* localIp, BOOL tradeEdition, const char* identityWithLanguage) {
  if (Failing(KvsOp::InitData2)) return FALSE;
  std::lock_guard<std::mutex> lock(S().mutex);
  if (!S().initialised) return FALSE;
  S().identity = Str(identity);
  S().localIp = Str(localIp);
  S().tradeEdition = tradeEdition;
  S().identityWithLanguage = Str(identityWithLanguage);
  return TRUE;
}

BOOL KVSAddIP(const char* addressAndPath, const char* name, const char* text, BOOL backup) {
  if (Failing(KvsOp::AddIP)) return FALSE;
  std::string both = Str(addressAndPath);
  std::size_t cut = both.rfind("//");
  if (cut == std::string::npos || cut == 0) return FALSE;
  KVS_SERVERINFO record{};
  CopyText(record.name, sizeof(record.name), Str(name));
  CopyText(record.address, sizeof(record.address), both.substr(0, cut));
  CopyText(record.path, sizeof(record.path), both.substr(cut + 2));
  CopyText(record.text, sizeof(record.text), Str(text));
  record.backup = backup ? 1 : 0;
  std::lock_guard<std::mutex> lock(S().mutex);
  S().servers.push_back(record);
  return TRUE;
}

BOOL KVSRegisterClassFactory() {
  if (Failing(KvsOp::RegisterClassFactory)) return FALSE;
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().initialised ? TRUE : FALSE;
}

BOOL KVSSetNotify(HWND window) {
  if (Failing(KvsOp::SetNotify)) return FALSE;
  std::lock_guard<std::mutex> lock(S().mutex);
  S().notifyWindow = window;
  return TRUE;
}

BOOL KVSPInit(HWND window, int, const char* text) {
  if (Failing(KvsOp::PInit) || Str(text).empty()) return FALSE;
  std::lock_guard<std::mutex> lock(S().mutex);
  if (!S().initialised) return FALSE;
  if (window != nullptr) S().notifyWindow = window;
  S().started = true;
  return TRUE;
}

int KVSGetNewID(const char*) {
  std::lock_guard<std::mutex> lock(S().mutex);
  return ++S().nextId;
}

BOOL KVSRegister(const char* edition, int id) {
  if (Failing(KvsOp::Register) || Str(edition).empty()) return FALSE;
  std::lock_guard<std::mutex> lock(S().mutex);
  Service& s = S();
  if (!s.started || id <= 0 || id > s.nextId) return FALSE;
  if (std::find(s.registered.begin(), s.registered.end(), id) == s.registered.end()) s.registered.push_back(id);
  return TRUE;
}

BOOL KVSPFini() {
  StopLogin();
  std::lock_guard<std::mutex> lock(S().mutex);
  Service& s = S();
  s.started = false;
  s.registered.clear();
  s.notifyWindow = nullptr;
  s.versionCallback = nullptr;
  s.configCallback = nullptr;
  s.sysMsgCallback = nullptr;
  s.notifies.Clear();
  return TRUE;
}

BOOL KVSFiniData() {
  std::lock_guard<std::mutex> lock(S().mutex);
  Service& s = S();
  s.servers.clear();
  s.tradeServers.clear();
  s.identity.clear();
  s.localIp.clear();
  s.identityWithLanguage.clear();
  return TRUE;
}

BOOL KVSFini() {
  StopLogin();
  std::lock_guard<std::mutex> lock(S().mutex);
  Service& s = S();
  s.initialised = false;
  s.started = false;
  s.loggedIn = false;
  s.login = LoginData();
  s.seeded = false;
  s.seed = LoginData();
  s.connState = 0;
  s.lastError.clear();
  s.registered.clear();
  s.notifyWindow = nullptr;
  s.appInitState = 0;
  s.appInitStateSet = false;
  s.userInfoSet.clear();
  s.calls.clear();
  s.confirmedSeq = 0;
  s.messageCheckPending = false;
  s.dataGroup = 0;
  s.notifies.Clear();
  return TRUE;
}

void KVSSetServiceFolder(const std::string& folder) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().serviceFolder = folder;
}

// ---- Notifications ------------------------------------------------------------------------------------------

BOOL KVSGetNotify(LPARAM handle, BYTE* buffer, int* type) {
  if (Failing(KvsOp::GetNotify)) return FALSE;
  return S().notifies.Pull(handle, buffer, type);
}

BOOL KVSPostNotify(int type, const void* payload, std::size_t size) {
  HWND window;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    window = S().notifyWindow;
  }
  if (window == nullptr) return FALSE;
  return S().notifies.Post(window, WM_KVS_NOTIFY, type, payload, size);
}

// ---- Login --------------------------------------------------------------------------------------------------

BOOL KVSLogin(HWND window, const char* user, const char* password, const char* server, const char* path,
              const char* extra, const char*) {
  Service& s = S();
  if (Failing(KvsOp::Login)) {
    std::lock_guard<std::mutex> lock(s.mutex);
    s.lastError = "the login cannot start";
    return FALSE;
  }
  std::string name = Str(user);
  {
    std::lock_guard<std::mutex> lock(s.mutex);
    if (!s.started || name.empty() || Str(server).empty() || s.loginRunning) {
      s.lastError = "the login cannot start";
      return FALSE;
    }
    s.lastError.clear();
    s.loginRunning = true;
  }
  std::lock_guard<std::mutex> lock(s.workerMutex);
  JoinWorkerLocked();
  s.worker = std::thread(RunLogin, window, name, Str(password), Str(server), Str(path), Str(extra));
  return TRUE;
}

BOOL KVSDefaultLogin(const char* xml) {
  if (Failing(KvsOp::DefaultLogin)) return FALSE;
  pugi::xml_document doc;
  if (!doc.load_string(Str(xml).c_str())) return FALSE;
  pugi::xml_node data = doc.child("Result").child("Data");
  if (!data || data.attribute("Code").as_int(-1) != 0) return FALSE;
  static const std::map<std::string, int> kItems = {
      {"HQKey", KVS_INFO_KEY},           {"App", KVS_INFO_APP},
      {"Exch", KVS_INFO_EXCH},           {"News", KVS_INFO_NEWS},
      {"LastAuthTime", KVS_INFO_LAST_AUTH_TIME}, {"DefExch", KVS_INFO_DEF_EXCH},
      {"DefExchPush", KVS_INFO_DEF_EXCH_PUSH},   {"UserIDFull", KVS_INFO_USER_ID_FULL},
      {"ServerTime", KVS_INFO_LOGIN_TIME},       {"AutoLogoutTime", KVS_INFO_AUTO_LOGOUT},
      {"SysMsgSeq", KVS_INFO_SYSMSG_SEQ}};
  static const std::map<std::string, int> kAuth = {
      {"ExchAuth", KVS_AUTH_EXCH}, {"NewsAuth", KVS_AUTH_NEWS}, {"AppAuth", KVS_AUTH_APP}};
  LoginData seed;
  for (pugi::xml_node child : data.children()) {
    std::string name = child.name();
    if (auto item = kItems.find(name); item != kItems.end()) {
      seed.info[item->second] = child.text().as_string();
    } else if (auto kind = kAuth.find(name); kind != kAuth.end()) {
      for (pugi::xml_node record : child.children()) seed.auth[kind->second].push_back(ParseAuth(record));
    } else if (name == "HTMLServer") {
      CopyText(seed.hqs.htmlServer, sizeof(seed.hqs.htmlServer), child.text().as_string());
      seed.hasHqs = true;
    } else if (name == "DBServer") {
      CopyText(seed.hqs.dbServer, sizeof(seed.hqs.dbServer), child.text().as_string());
      seed.hasHqs = true;
    } else if (name == "RTServer") {
      CopyText(seed.hqs.rtServer, sizeof(seed.hqs.rtServer), child.text().as_string());
      seed.hasHqs = true;
    } else if (name == "RTServerPull") {
      CopyText(seed.hqs.rtServerPull, sizeof(seed.hqs.rtServerPull), child.text().as_string());
      seed.hasHqs = true;
    } else if (name == "RTPort") {
      seed.hqs.rtPort = static_cast<WORD>(child.text().as_uint(0));
      seed.hasHqs = true;
    } else if (name != "SessionKey" && name != "HelpSite") {
      seed.extra[name] = child.text().as_string();
    }
  }
  std::lock_guard<std::mutex> lock(S().mutex);
  S().seed = std::move(seed);
  S().seeded = true;
  return TRUE;
}

BOOL KVSLogout(HWND window) {
  if (Failing(KvsOp::Logout)) return FALSE;
  StopLogin();
  bool wasLoggedIn = false;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    Service& s = S();
    wasLoggedIn = s.loggedIn;
    if (s.loggedIn) KVLogLine(KVLOG_MAIN, KVLOG_INFO, "KVS logout of %s", HideLoginNameTail(s.login.user).c_str());
    s.loggedIn = false;
    s.login = LoginData();
    s.seeded = false;
    s.seed = LoginData();
  }
  // The program hears of the logout as of a login's result, so what the login set up is undone in one place.
  if (wasLoggedIn) PostLoginResult(window, KVS_STATE_LOGGED_OUT);
  return TRUE;
}

BOOL KVSIsLogin() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().loggedIn ? TRUE : FALSE;
}

BOOL KVSGetConnState(int* state) {
  if (state == nullptr) return FALSE;
  std::lock_guard<std::mutex> lock(S().mutex);
  *state = S().connState;
  return TRUE;
}

BOOL KVSSetConnState(int state) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().connState = state;
  return TRUE;
}

std::string KVSLastError() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().lastError;
}

void KVSAbort() { StopLogin(); }

int KVSChangePwd(const char* password, int) {
  if (Failing(KvsOp::ChangePwd)) return 0;
  std::string user;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    if (!S().loggedIn) return 0;
    user = S().login.user;
  }
  std::string error;
  if (!CKvsServiceFile::SetPassword(ServiceFilePath(), user, Str(password), &error)) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().lastError = error;
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "KVS password change of %s failed: %s", user.c_str(), error.c_str());
    return 0;
  }
  return 1;
}

// ---- Information ------------------------------------------------------------------------------------------

BOOL KVSGetLoginInfo(int item, char* buffer, int size) {
  if (Failing(KvsOp::GetLoginInfo)) return FALSE;
  std::lock_guard<std::mutex> lock(S().mutex);
  const LoginData* data = Current();
  if (data == nullptr) return FALSE;
  auto it = data->info.find(item);
  return it == data->info.end() ? FALSE : Fill(buffer, size, it->second);
}

BOOL KVSGetLoginInfo(int item, char* buffer, int size, const char* key) {
  std::string k = Str(key);
  if (k.empty()) return KVSGetLoginInfo(item, buffer, size);
  if (Failing(KvsOp::GetLoginInfo)) return FALSE;
  std::lock_guard<std::mutex> lock(S().mutex);
  const LoginData* data = Current();
  if (data == nullptr) return FALSE;
  auto it = data->keyedInfo.find({item, k});
  return it == data->keyedInfo.end() ? FALSE : Fill(buffer, size, it->second);
}

std::mutex g_resolverMutex;
std::map<std::string, KvsAddressResolver>& AddressResolvers() {
  static std::map<std::string, KvsAddressResolver> resolvers;
  return resolvers;
}

void KVSSetAddressResolver(const std::string& marker, KvsAddressResolver resolver) {
  std::lock_guard<std::mutex> lock(g_resolverMutex);
  if (resolver)
    AddressResolvers()[marker] = std::move(resolver);
  else
    AddressResolvers().erase(marker);
}

BOOL KVSGetNEBInfo(KVS_NEBINFO* record) {
  if (record == nullptr) return FALSE;
  record->Clear();
  if (Failing(KvsOp::GetNEBInfo)) return FALSE;
  std::map<std::string, KvsAddressResolver> resolvers;
  {
    std::lock_guard<std::mutex> lock(g_resolverMutex);
    resolvers = AddressResolvers();
  }
  std::lock_guard<std::mutex> lock(S().mutex);
  if (!S().loggedIn || S().login.nebName.empty()) return FALSE;
  const LoginData& data = S().login;
  CopyText(record->name, sizeof(record->name), data.nebName);
  record->type = data.nebType;
  // The address's port (after the last ':') as the one element of the port array; no further addresses.
  std::size_t colon = data.nebName.rfind(':');
  if (colon != std::string::npos) {
    record->ports = new int[1];
    record->ports[0] = std::atoi(data.nebName.c_str() + colon + 1);
    record->portCount = 1;
  }
  CopyText(record->server, sizeof(record->server), data.nebServer);
  CopyText(record->address, sizeof(record->address), data.nebAddress);
  if (!data.nebEntries.empty()) {
    record->entries = new KVS_NEBENTRY[data.nebEntries.size()];
    for (std::size_t i = 0; i < data.nebEntries.size(); ++i) {
      record->entries[i].key = static_cast<std::int16_t>(data.nebEntries[i].first);
      CopyText(record->entries[i].text, sizeof(record->entries[i].text), data.nebEntries[i].second);
    }
    record->entryCount = static_cast<int>(data.nebEntries.size());
  }
  if (!data.msgServers.empty()) {
    record->msgServers = new KVS_MSGSERVER[data.msgServers.size()];
    int kept = 0;
    for (const KvsAccount::MsgServer& server : data.msgServers) {
      std::string host = server.host;
      int port = server.port;
      if (auto resolver = resolvers.find(host); resolver != resolvers.end() && !resolver->second(&host, &port)) {
        KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "KVS message server %s: %s is not running", server.name.c_str(),
                  server.host.c_str());
        continue;
      }
      KVS_MSGSERVER& entry = record->msgServers[kept++];
      CopyText(entry.name, sizeof(entry.name), server.name);
      CopyText(entry.host, sizeof(entry.host), host);
      // The record keeps the port in 16 bits; the reader takes them unsigned.
      entry.port = static_cast<std::int16_t>(static_cast<std::uint16_t>(port));
    }
    record->msgServerCount = kept;
  }
  if (!data.nebAccounts.empty()) {
    record->accounts = new char[data.nebAccounts.size() + 1];
    std::memcpy(record->accounts, data.nebAccounts.c_str(), data.nebAccounts.size() + 1);
  }
  return TRUE;
}

BOOL KVSGetUserExtraValue(const char*, const char* key, char* buffer, int size) {
  if (Failing(KvsOp::GetUserExtraValue)) return FALSE;
  std::lock_guard<std::mutex> lock(S().mutex);
  const LoginData* data = Current();
  if (data == nullptr) return FALSE;
  auto it = data->extra.find(Str(key));
  return it == data->extra.end() ? FALSE : Fill(buffer, size, it->second);
}

BOOL KVSGetHQSInfo(void* block) {
  if (Failing(KvsOp::GetHQSInfo) || block == nullptr) return FALSE;
  std::lock_guard<std::mutex> lock(S().mutex);
  const LoginData* data = Current();
  if (data == nullptr || !data->hasHqs) return FALSE;
  std::memcpy(block, &data->hqs, sizeof(KVS_HQSINFO));
  return TRUE;
}

BOOL KVSGetHtmlHost(char* buffer, int size) {
  if (Failing(KvsOp::GetHtmlHost)) return FALSE;
  std::string server;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    const LoginData* data = Current();
    if (data == nullptr || !data->hasHqs || data->hqs.htmlServer[0] == '\0') return FALSE;
    server = data->hqs.htmlServer;
  }
  // A marker stands for a server the program runs itself: its resolver gives the host and port it listens on.
  KvsAddressResolver resolver;
  {
    std::lock_guard<std::mutex> lock(g_resolverMutex);
    auto found = AddressResolvers().find(server);
    if (found != AddressResolvers().end()) resolver = found->second;
  }
  if (resolver) {
    std::string host;
    int port = 0;
    if (!resolver(&host, &port)) {
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "KVS HTML server %s is not running", server.c_str());
      return FALSE;
    }
    server = host + ":" + std::to_string(port);
  }
  return Fill(buffer, size, server);
}

BOOL KVSGetKVSInfo(BYTE** records, int* count) {
  if (records == nullptr || count == nullptr) return FALSE;
  *records = nullptr;
  *count = 0;
  if (Failing(KvsOp::GetKVSInfo)) return FALSE;
  std::lock_guard<std::mutex> lock(S().mutex);
  const auto& servers = S().servers;
  if (servers.empty()) return FALSE;
  *records = new BYTE[servers.size() * sizeof(KVS_SERVERINFO)];
  std::memcpy(*records, servers.data(), servers.size() * sizeof(KVS_SERVERINFO));
  *count = static_cast<int>(servers.size());
  return TRUE;
}

BOOL KVSGetLoginInfoAuth(int kind, BYTE** records, int* count) {
  if (records == nullptr || count == nullptr) return FALSE;
  *records = nullptr;
  *count = 0;
  if (Failing(KvsOp::GetLoginInfoAuth) || kind < 0 || kind > 2) return FALSE;
  std::lock_guard<std::mutex> lock(S().mutex);
  const LoginData* data = Current();
  if (data == nullptr || data->auth[kind].empty()) return FALSE;
  const auto& list = data->auth[kind];
  *records = new BYTE[list.size() * sizeof(KVS_AUTHINFO)];
  std::memcpy(*records, list.data(), list.size() * sizeof(KVS_AUTHINFO));
  *count = static_cast<int>(list.size());
  return TRUE;
}

std::vector<KVS_AUTHINFO> KVSLoginAuthRecords(int kind) {
  BYTE* bytes = nullptr;
  int count = 0;
  std::vector<KVS_AUTHINFO> records;
  if (!KVSGetLoginInfoAuth(kind, &bytes, &count) || bytes == nullptr) return records;
  std::unique_ptr<BYTE[]> owned(bytes);
  records.resize(static_cast<size_t>(count > 0 ? count : 0));
  if (!records.empty()) std::memcpy(records.data(), bytes, records.size() * sizeof(KVS_AUTHINFO));
  return records;
}

BOOL KVSGetUpdateInfo(CUpItemVector* list) {
  if (list == nullptr || Failing(KvsOp::GetUpdateInfo)) return FALSE;
  list->clear();
  CKvsServiceFile file;
  std::string error;
  if (!file.Load(ServiceFilePath(), &error)) {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().lastError = error;
    return FALSE;
  }
  InstalledAnswers answers;
  KVSSysMsgInfoCallback sysMsgCallback;
  void* sysMsgContext;
  unsigned int confirmed;
  bool messageCheck;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    answers = InstalledAnswersLocked();
    sysMsgCallback = S().sysMsgCallback;
    sysMsgContext = S().sysMsgContext;
    confirmed = S().confirmedSeq;
    messageCheck = S().messageCheckPending;
    S().messageCheckPending = false;
  }
  for (KvsUpdate& update : NewerUpdates(file, answers)) list->push_back(std::move(update.item));
  // Service messages: those after the sequence the program has seen.
  std::string seen;
  if (sysMsgCallback != nullptr && sysMsgCallback(&seen, sysMsgContext)) {
    confirmed = std::max(confirmed, static_cast<unsigned int>(std::strtoul(seen.c_str(), nullptr, 10)));
  }
  CUpdateItem messages{KVS_SYSMSG_ITEM, {}};
  for (const KvsMessage& message : file.GetMessages()) {
    if (message.seq > confirmed) {
      messages.entries.push_back({message.title, message.time, message.detail, StrFormat("%u", message.seq)});
    }
  }
  if (messages.entries.empty() && messageCheck) {
    // "No messages" is one entry whose time text ends with -1.
    messages.entries.push_back({std::string(), "-1", file.GetNoMessageText(), std::string()});
  }
  if (!messages.entries.empty()) list->push_back(std::move(messages));
  return TRUE;
}

BOOL KVSGetUserInfo(int number, char* buffer, int size, const char* key) {
  if (Failing(KvsOp::GetUserInfo)) return FALSE;
  std::lock_guard<std::mutex> lock(S().mutex);
  Service& s = S();
  std::string k = Str(key);
  if (auto set = s.userInfoSet.find({number, k}); set != s.userInfoSet.end()) return Fill(buffer, size, set->second);
  if (!s.loggedIn) return FALSE;
  const LoginData& data = s.login;
  if (auto it = data.userInfo.find({number, k}); it != data.userInfo.end()) return Fill(buffer, size, it->second);
  auto info = [&](int item) -> BOOL {
    auto it = data.info.find(item);
    return it == data.info.end() ? FALSE : Fill(buffer, size, it->second);
  };
  switch (number) {
    case KVS_USER_EXCH: return info(KVS_INFO_EXCH);
    case KVS_USER_NEWS: return info(KVS_INFO_NEWS);
    case KVS_USER_KEY: return info(KVS_INFO_KEY);
    case KVS_USER_ID_FULL: return info(KVS_INFO_USER_ID_FULL);
    case KVS_USER_KEY_TIME: return info(KVS_INFO_LOGIN_TIME);
    case KVS_USER_WEB_ID: return Fill(buffer, size, data.user);
    default: return FALSE;
  }
}

// ---- Other calls --------------------------------------------------------------------------------------------

BOOL KVSSetUserInfo(int number, const char* value, const char* key) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().userInfoSet[{number, Str(key)}] = Str(value);
  return TRUE;
}

BOOL KVSCall(const char* edition, int id, int code, const char* text) {
  HWND window;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().calls.push_back({Str(edition), id, code, Str(text)});
    window = S().notifyWindow;
  }
  // The exit request is the service's own business; every other call is an event the service hands back to
  // the registered programs as a command notification with the code and the text (the login flow asks them to
  // connect).
  if (code == KVS_CALL_EXIT_FOR_UPDATE || window == nullptr) return TRUE;
  BYTE payload[KVS_NOTIFY_SIZE] = {};
  const int command = code == KVS_CALL_LOGIN_FLOW ? KVS_COMMAND_CONNECT : code;
  std::memcpy(payload + KVS_NOTIFY_COMMAND_OFFSET, &command, sizeof(command));
  const std::string message = code == KVS_CALL_LOGIN_FLOW ? std::string() : Str(text);
  std::memcpy(payload + KVS_NOTIFY_TEXT_OFFSET, message.data(),
              std::min(message.size(), static_cast<size_t>(KVS_NOTIFY_SIZE - KVS_NOTIFY_TEXT_OFFSET - 1)));
  S().notifies.Post(window, WM_KVS_NOTIFY, KVS_NOTIFY_COMMAND, payload, sizeof(payload));
  return TRUE;
}

BOOL KVSAppInitState(int state) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().appInitState = state;
  S().appInitStateSet = true;
  return TRUE;
}

BOOL KVSGetAppInitState(int* state) {
  if (state == nullptr || Failing(KvsOp::GetAppInitState)) return FALSE;
  std::lock_guard<std::mutex> lock(S().mutex);
  if (!S().appInitStateSet) return FALSE;
  *state = S().appInitState;
  return TRUE;
}

int KVSApCount(const char*) {
  std::lock_guard<std::mutex> lock(S().mutex);
  return static_cast<int>(S().registered.size());
}

namespace {

BOOL SelectGroup(const std::string& name, bool next) {
  if (Failing(KvsOp::ServerGroup)) return FALSE;
  CKvsServiceFile file;
  if (!file.Load(ServiceFilePath(), nullptr)) return FALSE;
  const auto& groups = file.GetDataServers();
  if (groups.empty()) return FALSE;
  std::lock_guard<std::mutex> lock(S().mutex);
  Service& s = S();
  int index = 0;
  if (next) {
    if (name.empty()) {
      index = (s.dataGroup + 1) % static_cast<int>(groups.size());
    } else {
      auto it = std::find_if(groups.begin(), groups.end(), [&](const KvsDataServers& g) { return g.group == name; });
      if (it == groups.end()) return FALSE;
      index = static_cast<int>(it - groups.begin());
    }
  }
  s.dataGroup = index;
  if (s.loggedIn) {
    s.login.hasHqs = true;
    s.login.hqs = groups[static_cast<std::size_t>(index)].block;
  }
  return TRUE;
}

}  // namespace

BOOL KVSServerGroupDefault() { return SelectGroup(std::string(), false); }

BOOL KVSServerGroupNext(const char* group) { return SelectGroup(Str(group), true); }

int KVSMessageCheck() {
  HWND window;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().messageCheckPending = true;
    window = S().notifyWindow;
  }
  return CNotifyQueue::PostValue(window, WM_KVS_NOTIFY, KVS_NOTIFY_MESSAGE, 0) ? 1 : 0;
}

BOOL KVSMessageConfirm(unsigned int sequence) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().confirmedSeq = std::max(S().confirmedSeq, sequence);
  return TRUE;
}

int KVSVersionCheck() {
  HWND window;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    window = S().notifyWindow;
  }
  return CNotifyQueue::PostValue(window, WM_KVS_NOTIFY, KVS_NOTIFY_VERSION, 0) ? 1 : 0;
}

BOOL KVSAddTS(const KVS_TSINFO* info) {
  if (info == nullptr || Failing(KvsOp::AddTS)) return FALSE;
  KVS_TSINFO copy{};
  CopyText(copy.id, sizeof(copy.id), std::string(info->id, strnlen(info->id, sizeof(info->id))));
  CopyText(copy.name, sizeof(copy.name), std::string(info->name, strnlen(info->name, sizeof(info->name))));
  if (copy.id[0] == '\0') return FALSE;
  std::lock_guard<std::mutex> lock(S().mutex);
  auto& list = S().tradeServers;
  auto it = std::find_if(list.begin(), list.end(), [&](const KVS_TSINFO& t) { return std::strcmp(t.id, copy.id) == 0; });
  if (it != list.end()) *it = copy;
  else list.push_back(copy);
  return TRUE;
}

// ---- Callbacks ----------------------------------------------------------------------------------------------

BOOL KVSSetVersionInfoCallback(KVSVersionInfoCallback callback, void* context) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().versionCallback = callback;
  S().versionContext = context;
  return TRUE;
}

BOOL KVSSetConfigInfoCallback(KVSConfigInfoCallback callback, void* context) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().configCallback = callback;
  S().configContext = context;
  return TRUE;
}

BOOL KVSSetSysMsgInfoCallback(KVSSysMsgInfoCallback callback, void* context) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().sysMsgCallback = callback;
  S().sysMsgContext = context;
  return TRUE;
}

// ---- Switches -----------------------------------------------------------------------------------------------

void KVSTestSetFail(KvsOp op, bool fail) {
  if (op == KvsOp::Count_) return;
  std::lock_guard<std::mutex> lock(S().mutex);
  S().fail[static_cast<int>(op)] = fail;
}

int KVSTestGetCallCount(KvsOp op) {
  if (op == KvsOp::Count_) return 0;
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().opCalls[static_cast<int>(op)];
}

void KVSTestReset() {
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    for (bool& f : S().fail) f = false;
    for (int& c : S().opCalls) c = 0;
    S().forcedLoginCode = -1;
    S().holdLogin = false;
    S().downServers.clear();
  }
  S().holdCv.notify_all();
}

void KVSTestHoldLogin(bool hold) {
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    S().holdLogin = hold;
  }
  S().holdCv.notify_all();
}

void KVSTestSetServerDown(const std::string& address, bool down) {
  std::lock_guard<std::mutex> lock(S().mutex);
  if (down) S().downServers.insert(address);
  else S().downServers.erase(address);
}

bool KVSTestIsLoginRunning() { return S().loginRunning; }

void KVSTestSetLoginCode(int code) {
  std::lock_guard<std::mutex> lock(S().mutex);
  S().forcedLoginCode = code > 0 ? code : -1;
}

std::vector<KVSCallRecord> KVSTestGetCalls() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().calls;
}

std::vector<KVSPendingNotify> KVSTestPendingNotifies() {
  std::vector<KVSPendingNotify> out;
  for (const auto& pending : S().notifies.GetPending()) out.push_back({pending.type, pending.handle});
  return out;
}

std::vector<KVS_TSINFO> KVSTestGetTradeServers() {
  std::lock_guard<std::mutex> lock(S().mutex);
  return S().tradeServers;
}

BOOL KVSTestRaiseNotify(int type, int value, const std::vector<BYTE>& payload) {
  HWND window;
  {
    std::lock_guard<std::mutex> lock(S().mutex);
    window = S().notifyWindow;
  }
  if (window == nullptr) return FALSE;
  switch (type) {
    case KVS_NOTIFY_LOGIN:
    case KVS_NOTIFY_DUPUSER:
    case KVS_NOTIFY_AUTHORITY:
    case KVS_NOTIFY_CONFIG:
    case KVS_NOTIFY_VERSION:
    case KVS_NOTIFY_MESSAGE:
    case KVS_NOTIFY_HQKEYERROR:
    case KVS_NOTIFY_OFFLINE:
      return CNotifyQueue::PostValue(window, WM_KVS_NOTIFY, type, value);
    default:
      return S().notifies.Post(window, WM_KVS_NOTIFY, type, payload.data(), payload.size());
  }
}
