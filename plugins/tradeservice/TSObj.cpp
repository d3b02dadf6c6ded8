/*
 * Keeps the trade-service object's state outside Init and the request flow: texts loaded from
 * resources, server addresses, daily reset gates, the connection check and a settings snapshot.
 * The request manager is created by Init and dropped by Release, so SetProxy and
 * CheckTradeConnection test for it first. The broker code, the two text values, the reset moments
 * and the last-trade times are used here under m_lock. The request flow reports order traffic
 * through MarkTradeActivity, which pushes back the next connection check.
 */
#include "plugins/tradeservice/TSObj.h"

#include <dlfcn.h>

#include <algorithm>
#include <filesystem>
#include <cstring>
#include <ctime>

#include "platform/core/StrFormat.h"
#include "plugins/tradeservice/ModuleResources.h"
#include "plugins/tradeservice/ReqItem.h"
#include "plugins/tradeservice/ReqMgr.h"
#include "plugins/tradeservice/TSConstants.h"
#include "plugins/tradeservice/TSStrings.h"
#include "plugins/tradeservice/TarvoltApp.h"
#include "plugins/tradeservice/TextEncodings.h"
#include "plugins/tradeservice/XMLParser.h"

namespace {
// Asks the dynamic loader which module contains the address of TheTSObj, so the result is this
// library's folder, not the host program's. "/opt/app/plugins/x.so" gives "/opt/app/plugins"; a
// failed lookup or a path without a slash gives ".".
std::string FolderOfThisModule() {
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&TheTSObj), &info) && info.dli_fname) {
    std::string path = info.dli_fname;
    size_t slash = path.rfind('/');
    if (slash != std::string::npos) return path.substr(0, slash);
  }
  return ".";
}

int64_t Now() { return static_cast<int64_t>(std::time(nullptr)); }

// The buffer must hold kTSNameBufferSize bytes. Longer text is cut to one byte less, which leaves
// room for the closing zero.
int CopyName(char* buffer, const std::string& text) {
  if (!buffer) return 0;
  size_t n = std::min(text.size(), static_cast<size_t>(kTSNameBufferSize - 1));
  std::memcpy(buffer, text.data(), n);
  buffer[n] = '\0';
  return 1;
}
}  // namespace

// Built on the first call, and C++ guarantees that this happens once even with several threads.
// The constructor's folder lookup only takes this function's address; a call from there would
// re-enter the unfinished initialization.
ZIVObj& TheTSObj() {
  static ZIVObj obj;
  return obj;
}

ZIVObj::ZIVObj() : m_moduleFolder(FolderOfThisModule()) {}

// Defined here because destroying the unique_ptr to CReqMgr needs the complete type, which the
// header only declares.
ZIVObj::~ZIVObj() = default;

void ZIVObj::FreeConfigTexts() {
  for (auto& text : m_configTexts) text.reset();
}

// The object itself stays alive. Request calls return 0 until Init makes a new manager, and
// pointers handed out by GetConfigText are no longer valid.
void ZIVObj::Release() {
  m_reqMgr.reset();
  FreeConfigTexts();
}

// Loads the text on first use and keeps it; if the load gave an empty text, the next call tries
// again.
std::string ZIVObj::GetBrokerCodeText() {
  std::lock_guard<std::mutex> guard(m_lock);
  if (m_brokerCode.empty()) m_brokerCode = ts::LoadStr(ts::kStrBrokerCode);
  return m_brokerCode;
}

int ZIVObj::GetBrokerCode(char* buffer) {
  if (!buffer) return 0;
  return CopyName(buffer, GetBrokerCodeText());
}

int ZIVObj::GetBrandName(char* buffer) { return CopyName(buffer, ts::LoadStr(ts::kStrBrandName)); }

std::string ZIVObj::GetTextValueA() {
  std::lock_guard<std::mutex> guard(m_lock);
  if (m_textA.empty()) m_textA = ts::LoadStr(ts::kStrTextValueA);
  return m_textA;
}

std::string ZIVObj::GetTextValueB() {
  std::lock_guard<std::mutex> guard(m_lock);
  if (m_textB.empty()) m_textB = ts::LoadStr(ts::kStrTextValueB);
  return m_textB;
}

// Needs the manager, so it returns 0 before Init. Init builds a new manager without a proxy, so
// the proxy has to be set again after another Init.
int ZIVObj::SetProxy(const char* server, const char* bypass, const char* user, const char* password) {
  if (!m_reqMgr) return 0;
  m_reqMgr->SetProxy(server ? server : "", bypass ? bypass : "", user ? user : "", password ? password : "");
  return 1;
}

int* ZIVObj::GetServiceMask(int* out) {
  if (out) *out = m_serviceMask;
  return out;
}

// The leading :: picks the free function; without it the method would call itself endlessly.
void ZIVObj::SetServerTimeOffset(int seconds) { ::SetServerTimeOffset(seconds); }

// The two lists only grow: new entries are appended and duplicates skipped, so A,B followed by B,C
// leaves A,B,C. The text is replaced on each call, and null empties it.
void ZIVObj::SetRequestLists(const TSTextList* first, const TSTextList* second, const char* text) {
  auto grow = [](TSTextList& list, const TSTextList* from) {
    if (!from) return;
    for (const std::string& s : *from) {
      if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
    }
  };
  grow(m_listA, first);
  grow(m_listB, second);
  m_listText = text ? text : "";
}

int ZIVObj::LoadConfigTexts() {
  // This order defines the indexes of GetConfigText: index 0 is resource 3001 and index 1 is 3000,
  // so sorting the ids would swap two texts.
  const int ids[ts::kConfigTextCount] = {ts::kTextLayout, ts::kTextColorSet, ts::kTextHomeGroup,
                                         ts::kTextTradeViewSet, ts::kTextTradeBook};
  for (int i = 0; i < ts::kConfigTextCount; ++i) {
    std::string text = ConfigTextResource(ids[i]);
    m_configTexts[i] = text.empty() ? nullptr : std::make_unique<std::string>(std::move(text));
  }
  return 1;
}

// The pointer stays owned by this object and is valid until the next LoadConfigTexts or Release.
const char* ZIVObj::GetConfigText(int index) {
  if (index < 0 || index >= ts::kConfigTextCount || !m_configTexts[index]) return nullptr;
  return m_configTexts[index]->c_str();
}

// release() hands the bitmap over, so the caller owns it.
TSBitmap* ZIVObj::GetLogo() { return MakeLogoBitmap().release(); }

// Null and empty mean the same: without a query address, that side's pair stays as it was, even if
// a trade address was given.
void ZIVObj::SetServers(const char* stock, const char* stockTrade, const char* hk, const char* hkTrade) {
  std::string s = stock ? stock : "", st = stockTrade ? stockTrade : "";
  std::string h = hk ? hk : "", ht = hkTrade ? hkTrade : "";
  if (!s.empty()) {
    m_stockServer = s;
    if (!st.empty()) {
      (m_simulation ? m_simStockTradeServer : m_stockTradeServer) = st;
    } else if (m_simulation) {
      m_simStockTradeServer = m_simStockServer;
    } else {
      m_stockTradeServer = s;
    }
  }
  if (!h.empty()) {
    m_hkServer = h;
    m_hkTradeServer = ht.empty() ? h : ht;
  }
}

int ZIVObj::CheckResetTime(int market) {
  // Under the lock: a caller polling from two threads must not open the gate twice.
  std::lock_guard<std::mutex> guard(m_lock);
  int64_t* next = market == ts::kMarketStock ? &m_nextStockReset
                  : market == ts::kMarketFuture ? &m_nextFutureReset
                                                 : nullptr;
  if (!next) return 0;
  // At the exact reset moment the gate is already open. With the moment at 1000 and the clock at
  // 1005, this call returns 1 and moves the moment to 87400, so the next poll returns 0.
  if (Now() < *next) return 0;
  *next += ts::kSecondsPerDay;
  return 1;
}

void ZIVObj::MarkTradeActivity(int market) {
  // Stock and futures share slot 0 and Hong Kong has slot 1. Other markets give -1 and are
  // ignored.
  int side = market == ts::kMarketStock || market == ts::kMarketFuture ? 0 : market == ts::kMarketHK ? 1 : -1;
  if (side < 0) return;
  std::lock_guard<std::mutex> guard(m_lock);
  m_lastTrade[side] = Now();
}

bool ZIVObj::IsConnectionCheckDue(int market, int period) {
  int side = market == ts::kMarketStock || market == ts::kMarketFuture ? 0 : market == ts::kMarketHK ? 1 : -1;
  if (period <= 0 || side < 0) return false;
  std::lock_guard<std::mutex> guard(m_lock);
  // Strictly later than the period: with the last trade at 1000 and a period of 60, 1060 is not
  // yet due and 1061 is. The slots start at 0, so the first check is due at once.
  return Now() > m_lastTrade[side] + period;
}

void ZIVObj::CheckTradeConnection(int market) {
  std::string server;
  int period;
  if (market == ts::kMarketHK) {
    server = m_hkTradeServer;
    period = m_hkCheckPeriod;
  } else {
    server = m_simulation ? m_simStockTradeServer : m_stockTradeServer;
    period = m_stockCheckPeriod;
  }
  std::string url = StrFormat("%s/check.aspx", server.c_str());
  if (!IsConnectionCheckDue(market, period)) return;
  if (m_reqMgr) {
    CReqItem item;
    item.url = url;
    item.canEncrypt = 0;
    item.timeout = ts::kConnectionCheckTimeout;
    if (!m_reqMgr->Send(item)) {
      theApp().RequestLog().Write(ts::kLogFailure,
                                  StrFormat("CheckTradeConnection Fail Cmd=[%d] Url=[%s]", market, url.c_str()));
    }
  }
  // Marked even when the send failed, so a dead server is tried once per period and not on every
  // poll.
  MarkTradeActivity(market);
}

int ZIVObj::GetLotSize(const std::string& symbol, void* context) {
  // Both the callback and the caller's context are needed; if either is missing, the default lot
  // size is used.
  if (m_lotSize && context) return m_lotSize->GetLotSize(symbol.c_str(), context);
  return ts::kDefaultLotSize;
}

std::string ZIVObj::LogFolder() const {
  std::string folder = m_moduleFolder;
  // A module loaded from the program folder itself (as the proxy loads it) logs into the installation's Log
  // folder, which the program made before it loaded any plug-in; the parent of its folder lies outside.
  std::error_code ec;
  if (std::filesystem::is_directory(folder + "/" + ts::kTSLogFolderName, ec)) return folder + "/" + ts::kTSLogFolderName;
  size_t slash = folder.rfind('/');
  std::string parent = slash == std::string::npos ? std::string(".") : folder.substr(0, slash);
  // A folder directly under the root, such as "/plugins", has its slash at position 0, which
  // leaves an empty parent.
  if (parent.empty()) parent = "/";
  return parent + "/" + ts::kTSLogFolderName;
}

ZIVObj::Settings ZIVObj::GetSettings() const {
  Settings s;
  s.stockServer = m_stockServer;
  s.hkServer = m_hkServer;
  s.stockTradeServer = m_stockTradeServer;
  s.hkTradeServer = m_hkTradeServer;
  s.simStockServer = m_simStockServer;
  s.simStockTradeServer = m_simStockTradeServer;
  s.stockCheckPeriod = m_stockCheckPeriod;
  s.hkCheckPeriod = m_hkCheckPeriod;
  s.stockPwdLevel = m_stockPwdLevel;
  s.futurePwdLevel = m_futurePwdLevel;
  s.hkPwdLevel = m_hkPwdLevel;
  s.httpEncrypt = m_httpEncrypt;
  s.socketEncrypt = m_socketEncrypt;
  s.logLevel = m_logLevel;
  s.stockResetTime = m_stockResetTime;
  s.futureResetTime = m_futureResetTime;
  s.httpTimeout = m_httpTimeout;
  s.socketTimeout = m_socketTimeout;
  s.tradeHttpTimeout = m_tradeHttpTimeout;
  s.tradeSocketTimeout = m_tradeSocketTimeout;
  s.multiHttpTimeout = m_multiHttpTimeout;
  s.multiSocketTimeout = m_multiSocketTimeout;
  s.nextStockReset = m_nextStockReset;
  s.nextFutureReset = m_nextFutureReset;
  s.encryptMethod = m_encryptMethod;
  s.caFile = m_caFile;
  s.answerLimit = m_answerLimit;
  s.hasRequestManager = m_reqMgr != nullptr;
  return s;
}
