/*
 * Runs the quote connection from library start-up to shutdown: InitPre and InitPos prepare the
 * library, Connect opens the database and real-time channels, TermPre and TermPos undo it all.
 * Notifications enter through OnNotify, which filters them and hands them to listeners and relay
 * windows; a status among them drives OnSystemStatus, which may call Connect or SwapServer again.
 * Message events arrive on the library's thread, are parsed on the worker and reach the window as
 * posted messages. The server block, the connection mode and the connected-since-login flag decide
 * how each new connection is made.
 */
#include "services/MgrHq.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cstring>
#include <optional>

#include <pugixml.hpp>

#include "config/AppRegConfig.h"
#include "config/Config.h"
#include "config/UserSettings.h"
#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/KvcUtil.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsProxy.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQService.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/Messages.h"
#include "services/TaskQueue.h"
#include "services/TickMeter.h"

namespace {

// The manager whose message-event callback is registered (set by Connect(TRUE), cleared by Connect(FALSE)).
std::atomic<CMgrHq*> g_msgEventOwner{nullptr};

// The library's message events arrive on its own thread; the manager copies them and takes them from there.
void OnHqMsgEvent(int kind, const void* data, int length) {
  // Loaded once, so that the test and the call use the same pointer even if Connect(FALSE) clears
  // the owner in between.
  CMgrHq* owner = g_msgEventOwner.load();
  if (owner == nullptr || data == nullptr || length <= 0) return;
  const BYTE* bytes = static_cast<const BYTE*>(data);
  owner->OnMessageEvent(kind, std::vector<BYTE>(bytes, bytes + length));
}

// Copies the bytes instead of casting the pointer, because a number inside a payload need not be
// aligned.
std::int32_t ReadInt32(const BYTE* p) {
  std::int32_t v = 0;
  std::memcpy(&v, p, sizeof v);
  return v;
}

// Empty pieces are kept: "1,,3" gives "1", "" and "3", and an empty text gives one empty piece.
// The "<=" of the loop yields the last empty piece of "1,". SetPullFrequencies pairs two lists by
// position and so depends on this.
std::vector<std::string> SplitComma(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    out.push_back(text.substr(start, comma - start));
    start = comma + 1;
  }
  return out;
}

// These are the same three codes that OnSystemStatus treats as a working connection; a new one has
// to be added in both places.
bool IsConnectedStatus(int code) {
  return code == kHqStatusConnected || code == kHqStatusReconnected || code == kHqStatusPullConnected;
}

}  // namespace

CMgrHq::CMgrHq()
    : CMgrObj("MgrHQ"),
      exchangeSlots_(kHqExchangeSlots),
      worker_(std::make_unique<CTaskQueue>(kHqWorkerName)),
      block_(std::make_unique<KVS_HQSINFO>()) {
  // Zeroed server names read as empty strings until the block is filled; Connect tests the pull
  // server for exactly that.
  std::memset(block_.get(), 0, sizeof(KVS_HQSINFO));
}

CMgrHq::~CMgrHq() {
  CMgrHq* self = this;
  // Clears the owner only if it is this manager, so another manager's registration survives. The
  // call needs a variable of its own because it overwrites the expected value when the comparison
  // fails.
  g_msgEventOwner.compare_exchange_strong(self, nullptr);
  // The worker's tasks use the alert queue, which goes before the worker would.
  worker_->Stop(true);
}

void CMgrHq::SetLanguage(const std::string& lang) {
  language_ = lang.empty() ? std::string("TW") : lang;
  // The cast to unsigned char is needed because toupper is undefined for negative values. "en"
  // becomes "EN".
  std::transform(language_.begin(), language_.end(), language_.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
}

// The two functions stand in for the program's stock manager and belong together: with a ready
// function but no lookup, SymbolTableReady stays false and Filter lets everything pass.
void CMgrHq::SetSymbolTable(std::function<bool()> ready, std::function<int(const std::string&, int)> lookUp) {
  symbolTableReady_ = std::move(ready);
  lookUpSymbolInt_ = std::move(lookUp);
}

void CMgrHq::SetRelayTargets(std::function<std::vector<HWND>()> targets) { relayTargets_ = std::move(targets); }

// An installed target function replaces the whole default choice, including the check below
// against sending trade data twice.
std::vector<HWND> CMgrHq::RelayTargets(int type) const {
  if (relayTargets_) return relayTargets_();
  std::vector<HWND> out;
  const bool program = g_pStockMgr != nullptr && g_pStockMgr->GetSafeHwnd() != nullptr;
  if (program) out.push_back(g_pStockMgr->GetSafeHwnd());
  // The program's stock manager already handed the trade data over, before its panes: a second send would
  // have the trade windows hear of them twice.
  const bool handedOver = program && (type == HQ_NOTIFY_TRADE_DATA_32 || type == HQ_NOTIFY_TRADE_DATA_34) &&
                          g_pStockMgr->GetTradeStockMgrWnd() == tradeStockMgrWnd_;
  if (tradeStockMgrWnd_ != nullptr && ::IsWindow(tradeStockMgrWnd_) && !handedOver) out.push_back(tradeStockMgrWnd_);
  return out;
}

std::vector<std::string> CMgrHq::GetPendingUpdates() const {
  std::vector<std::string> out;
  for (const auto& [symbol, flag] : pendingUpdates_)
    if (flag) out.push_back(symbol);
  return out;
}

BOOL CMgrHq::InitPre(int* keepRunning) {
  CTickMeter meter(MainLog(), "MgrHq InitPre");
  CMgrObj::InitPre(keepRunning);
  const std::string init1 = LoadString(IDS_HQ_INIT_1);
  const std::string init2 = LoadString(IDS_HQ_INIT_2);
  if (init1.empty() || init2.empty()) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHq::InitPre() strings %u and %u must not be empty.", IDS_HQ_INIT_1, IDS_HQ_INIT_2);
    return FALSE;
  }
  // The program folder itself: this first phase runs before the start-up decides the base folder.
  if (!HQInit(nullptr, CKvcUtil::GetModulePath(nullptr), init1, init2)) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHq::InitPre() HQInit fails.");
    return FALSE;
  }
  // A zero answer ends this phase early but successfully: the data set is not loaded and the class
  // factory is not registered, so TRUE from InitPre does not prove that they are.
  if (HQProcessCmdLine(Host().GetCommandLine(), keepRunning, &cmdLineOut_) == 0) return TRUE;
  std::string dataSet;
  CAppRegConfig reg;
  // The default data set from the resources covers both a registry that cannot be opened and an
  // empty value.
  if (reg.Open(-1)) dataSet = reg.RegConfigLoadString("Settings", "DataSet", "");
  if (dataSet.empty()) dataSet = LoadString(IDS_HQ_DEFAULT_DATASET);
  if (!HQInitData(dataSet, Host().GetEditionCode(), Host().GetLang())) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHq::InitPre() HQInitData fails.");
    return FALSE;
  }
  if (!HQRegisterClassFactory()) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHq::InitPre() HQRegisterClassFactory fails.");
    return FALSE;
  }
  GetUserSettings().ExchangeReadMessages(readNotices_, TRUE);
  return TRUE;
}

BOOL CMgrHq::InitPos(CWnd* parent) {
  CTickMeter meter(MainLog(), "MgrHq InitPos");
  // The base class goes first because HQSInit below is given this manager's window.
  if (!CMgrObj::InitPos(parent)) return FALSE;
  // The pushes of the service run on this worker once the manager is placed; pushes that came earlier wait.
  worker_->Start();
  const std::string init2 = LoadString(IDS_HQ_INIT_2);
  if (init2.empty()) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHq::InitPos() string %u must not be empty.", IDS_HQ_INIT_2);
    return FALSE;
  }
  if (!HQSInit(m_hWnd, 1, Host().GetEditionCode(), init2, 3)) {
    MainLog()(KVLOG_FAILURE).Write("CMgrHq::InitPos() HQSInit fails.");
    return FALSE;
  }
  CUserSettings& settings = GetUserSettings();
  HQSetAuth(settings.Key(), settings.ExchID(), settings.NewsID(), settings.AppID());
  // The user settings fall back on the default exchanges of the installation.
  CUserSettings::SetDefaultExchangeSource([] { return GetDefaultExchangesFrom(CConfig::GetBaseFolder()); });
  return TRUE;
}

void CMgrHq::ReportConnState(int state) {
  Host().OnConnStateChanged(state);
}

// The flags choose the channels. Success only means that they were opened (kConnChannelOpened);
// kConnConnected follows later, when OnSystemStatus gets a connected status. Disconnecting drops
// the exchanges, the state and the message callback even when just one channel is named.
BOOL CMgrHq::Connect(BOOL connect, int flags) {
  if (!connect) {
    // The exchanges are removed while the channels are still open, and the emptied slots make the
    // next connected status add them again.
    SyncExchanges(FALSE);
    if (flags & kHqChannelRT) HQRTDisconnect();
    if (flags & kHqChannelDB) HQDBDisconnect();
    ReportConnState(kConnDisconnected);
    SetConnState(kConnDisconnected);
    HQRemoveMsgEvent(OnHqMsgEvent);
    CMgrHq* self = this;
    g_msgEventOwner.compare_exchange_strong(self, nullptr);
    return TRUE;
  }
  // The owner is set before the callback is registered, so that an event arriving at once already
  // finds its manager.
  g_msgEventOwner = this;
  HQAddMsgEvent(OnHqMsgEvent);
  KVS_HQSINFO& block = *block_;
  if (flags & kHqChannelDB) {
    // The database channel comes first, and its failure returns before the real-time channel is
    // tried.
    if (!HQDBConnect(block.dbServer)) {
      MainLog()(KVLOG_FAILURE).Write("CMgrHq::Connect() HQDBConnect fails: %s", block.dbServer);
      Host().ShowTopMessage(LoadString(IDS_HQ_DB_CONNECT_FAILED), MB_OK | MB_ICONEXCLAMATION);
      ReportConnState(kConnDisconnected);
      SetConnState(kConnDisconnected);
      return FALSE;
    }
  }
  if (flags & kHqChannelRT) {
    // Without a pull server of its own the push server's name is used. The copy reads as many
    // bytes as the pull field holds, so rtServer must not be the smaller field. The name stays in
    // the block for later connects, until the block is filled anew.
    if (block.rtServerPull[0] == '\0') std::memcpy(block.rtServerPull, block.rtServer, sizeof block.rtServerPull);
    // Indexed by dataMode, so the order must follow the HQ_MODE_ values, and these must stay
    // within 0 to 3.
    static const char* const kModeNames[] = {"Auto", "Http Streamming", "Http Pulling", "Http Auto"};
    int dataMode = HQ_MODE_AUTO;
    // Mode 2 lets HTTP choose by itself, mode 1 follows httpKind_ (0 pulls, anything else
    // streams), and any other mode stays automatic.
    if (connectionMode_ == 2)
      dataMode = HQ_MODE_HTTP_AUTO;
    else if (connectionMode_ == 1)
      dataMode = httpKind_ == 0 ? HQ_MODE_HTTP_PULLING : HQ_MODE_HTTP_STREAMING;
    int rtVersion = rtVersion_;
    const int iniVersion = Host().GetIniValues().rtVersion;
    // -1 means that the ini file sets no version. Any other value, 0 included, wins for this
    // connect and leaves rtVersion_ as it was.
    if (iniVersion != -1) {
      MainLog()(KVLOG_INFO).Write("RTVersion Change : %d to %d", rtVersion, iniVersion);
      rtVersion = iniVersion;
    }
    const std::string version = Host().GetVersionLong();
    MainLog()(KVLOG_INFO).Write("RT Connect: [DataMode-%s] [Push-%s:%d] [Pull-%s] [RTVer-%d] [DetectTime-%d] [Version-%s]",
                              kModeNames[dataMode], block.rtServer, static_cast<int>(block.rtPort), block.rtServerPull,
                              rtVersion, detectTime_, version.c_str());
    MainLog()(KVLOG_INFO).Write("AP Version: [%s.%s] ", version.c_str(), Host().GetEditionCode().c_str());
    HQRTConnectInfo info;
    info.pushServer = block.rtServer;
    info.port = block.rtPort;
    info.pullServer = block.rtServerPull;
    info.dataMode = dataMode;
    info.rtVersion = rtVersion;
    info.detectTime = detectTime_;
    info.version = version;
    info.reserved = 0;
    if (!HQRTConnect(info)) {
      MainLog()(KVLOG_FAILURE).Write("CMgrHq::Connect() HQRTConnect fails: %s:%d", block.rtServer,
                                   static_cast<int>(block.rtPort));
      Host().ShowTopMessage(LoadString(IDS_HQ_RT_CONNECT_FAILED), MB_OK | MB_ICONEXCLAMATION);
      ReportConnState(kConnDisconnected);
      SetConnState(kConnDisconnected);
      return FALSE;
    }
  }
  ReportConnState(kConnChannelOpened);
  SetConnState(kConnChannelOpened);
  return TRUE;
}

// Returns 1 only for a relogin, which is also the one accepted notification that is not relayed to
// the windows. All receivers are called before this returns, because they get a pointer into the
// local payload buffer; one that needs the data later must copy it.
LRESULT CMgrHq::OnNotify(WPARAM wParam, LPARAM lParam) {
  if (terminated_) return 0;
  BYTE payload[kHqNotifyBufferSize] = {};
  // A failed pull leaves the type unknown: it then differs from the message's and the notification is dropped.
  int type = -1;
  HQGetNotify(lParam, payload, &type, wParam);
  if (type != static_cast<int>(wParam)) {
    MainLog()(KVLOG_INFO).Write("HQGetNotify nNotifyType != (int)wParam");
    return 0;
  }
  if (type == HQS_Invalid) {
    MainLog()(KVLOG_INFO).Write("HQGetNotify HQS_Invalid.");
    return 0;
  }
  // A notification stopped here reaches neither the listeners nor the windows; Filter has
  // remembered its symbol for a later refresh.
  if (!Filter(type, payload)) return 0;

  HQService::kvHQServiceFireUIEvent(type, payload);
  // Listeners hear of a status before OnSystemStatus acts on it, and so before any reconnect or
  // server swap it starts.
  for (CMgrObj* listener : quoteListeners_) listener->OnNotify(wParam, reinterpret_cast<LPARAM>(payload));

  if (type == HQS_SystemStatus) {
    OnSystemStatus(ReadInt32(payload));
  } else if (type == HQS_Relogin) {
    // The payload holds two texts, the date at its start and the time at kHqReloginTimeOffset.
    const char* date = reinterpret_cast<const char*>(payload);
    const char* time = reinterpret_cast<const char*>(payload + kHqReloginTimeOffset);
    MainLog()(KVLOG_INFO).Write("Command $HQS_Relogin %s %s", date, time);
    ScheduleRelogin(date, time);
    return 1;
  } else if (type == HQS_DiffSession) {
    MainLog()(KVLOG_INFO).Write("Command $HQS_DiffSession");
    Host().Disconnect(kHqDisconnectDiffSession);
  }

  // SendMessage waits for each window; a posted message would arrive after the payload buffer is
  // gone.
  for (HWND target : RelayTargets(type))
    if (target != nullptr) ::SendMessage(target, WM_HQ_DATA_NOTIFY, wParam, reinterpret_cast<LPARAM>(payload));
  return 0;
}

bool CMgrHq::SymbolTableReady() const {
  // An installed ready function decides alone, and the stock manager is not asked even when that
  // function says no.
  if (symbolTableReady_) return symbolTableReady_() && lookUpSymbolInt_ != nullptr;
  return g_pStockMgr != nullptr && g_pStockMgr->IsReady();
}

int CMgrHq::LookUpSymbolInt(const std::string& symbol, int property) const {
  if (lookUpSymbolInt_) return lookUpSymbolInt_(symbol, property);
  int value = 0;
  // An unknown symbol or property is not held back.
  if (g_pStockMgr == nullptr || !g_pStockMgr->LookUpSymbolGetInt(property, symbol, "", &value)) return 0;
  return value;
}

// TRUE lets the notification go on. While the symbol table is not ready everything passes and
// nothing is remembered, since no symbol's state can be looked up.
BOOL CMgrHq::Filter(int type, const BYTE* payload) {
  if (!SymbolTableReady()) return TRUE;
  if (type == HQS_SystemStatus) {
    // A working connection is the moment to fetch what was held back, so the refresh is requested
    // before the status itself goes on.
    if (IsConnectedStatus(ReadInt32(payload))) FlushPendingUpdates();
    return TRUE;
  }
  // Only these types are read as starting with a symbol; the others pass untouched.
  if (type != HQS_Quote && type != HQS_QuoteOrTick && type != HQS_Tick && type != HQS_ListQuote &&
      type != kHqNotifyType25)
    return TRUE;
  const char* text = reinterpret_cast<const char*>(payload);
  // The length is bounded by the buffer, so a symbol without a terminating zero cannot lead the
  // read past its end.
  const std::string symbol(text, strnlen(text, kHqNotifyBufferSize));
  // The flag is read for quote-or-tick alone, as the offset belongs to that type's layout.
  const bool tickFlag = type == HQS_QuoteOrTick && ReadInt32(payload + kHqQuoteTickFlagOffset) != 0;
  if (symbol.empty()) return TRUE;
  if (LookUpSymbolInt(symbol, kHqSymbolStateProperty) != kHqSymbolStateHeldBack) return TRUE;
  // Held back: remember the symbol for one refresh later; only list quotes and flagged quote-or-ticks go on.
  pendingUpdates_[symbol] = 1;
  return type == HQS_ListQuote || tickFlag ? TRUE : FALSE;
}

// Joins the flagged symbols into one list, "A" and "B" giving "A,B", and asks for them in a single
// call. With none flagged no request is made, so repeated connected statuses cost nothing.
void CMgrHq::FlushPendingUpdates() {
  std::string list;
  for (auto& [symbol, flag] : pendingUpdates_) {
    if (!flag) continue;
    if (!list.empty()) list += ",";
    list += symbol;
    flag = 0;
  }
  if (list.empty()) return;
  HQUpdateData(list, 1, "");
  pendingUpdates_.clear();
}

void CMgrHq::OnSystemStatus(int code) {
  const ServiceIniValues ini = Host().GetIniValues();
  switch (code) {
    case kHqStatusConnected:
    case kHqStatusReconnected:
    case kHqStatusPullConnected:
      SetConnState(kConnConnected);
      MainLog()(KVLOG_INFO).Write("MgrHq SystemStatus: %d, the quotes are connected", code);
      ReportConnState(kConnConnected);
      // After a reconnect without a Connect(FALSE) the slots are still filled, and those exchanges
      // are not added a second time.
      SyncExchanges(TRUE);
      status105Count_ = 0;
      // From now on a failed push counts as a lost connection and no longer switches to HTTP, and
      // SwapServer keeps the connection mode.
      connectedSinceLogin_ = 1;
      HQRTSetEcho(ini.echo);
      HQRTSetNoDelay(ini.noDelay);
      HQRTSetEchoPeriod(ini.echoPeriod);
      HQRTSetMonitorSymbol(ini.monitorSymbol);
      break;
    case kHqStatusDisconnected:
    case kHqStatusLost:
    case kHqStatusPullLost:
      // The channels were not closed from this side, so the state falls back to opened and not to
      // disconnected.
      SetConnState(kConnChannelOpened);
      ReportConnState(kConnChannelOpened);
      break;
    case kHqStatusPushFailed:
      if (connectedSinceLogin_) {
        SetConnState(kConnChannelOpened);
        ReportConnState(kConnChannelOpened);
        break;
      }
      // Push never worked since the login: fall back to pulling over HTTP and connect the RT channel again.
      SetConnState(kConnDisconnected);
      Connect(FALSE, kHqChannelRT);
      // Set before the Connect(TRUE) below, which reads it to choose the data mode. Only the
      // real-time channel is cycled; the database channel stays as it is.
      connectionMode_ = 1;
      MainLog()(KVLOG_INFO).Write("## RT Connect: Change DataMode to Pull ##");
      Connect(TRUE, kHqChannelRT);
      SetConnState(kConnChannelOpened);
      break;
    case kHqStatusSwapGroup:
      MainLog()(KVLOG_INFO).Write("MgrHq SystemStatus: 104 Swap Server Group");
      SwapServer(FALSE, "");
      break;
    case kHqStatusCommWarning:
      ++status105Count_;
      break;
    case kHqStatusBadVersion:
      MainLog()(KVLOG_INFO).Write("MgrHq SystemStatus Incorrect client version");
      break;
    case kHqStatusAliveError:
      MainLog()(KVLOG_INFO).Write("MgrHq SystemStatus Alive frame error");
      break;
    case kHqStatusUnknownError:
      MainLog()(KVLOG_INFO).Write("MgrHq SystemStatus unknown error");
      break;
    default:
      break;
  }
}

// Slot i holds the list entry of exchange i + 1, and an empty slot means that it is not added.
// FALSE removes all of them; TRUE brings the slots in line with the user's list, so "1,5" fills
// slots 0 and 4.
void CMgrHq::SyncExchanges(BOOL add) {
  if (!add) {
    for (size_t i = 0; i < exchangeSlots_.size(); ++i) {
      if (exchangeSlots_[i].empty()) continue;
      if (std::atoi(exchangeSlots_[i].c_str()) > 0) HQRemoveExchange(static_cast<int>(i) + 1);
      exchangeSlots_[i].clear();
    }
    return;
  }
  const std::string list = GetUserSettings().DefExchPush();
  // An empty list changes nothing: exchanges added before stay.
  if (list.empty()) return;
  std::vector<std::string> tokens;
  for (const std::string& raw : SplitComma(list)) {
    std::string token = TrimWhitespace(raw);
    int n = std::atoi(token.c_str());
    tokens.push_back(token);
    if (n <= 0) continue;
    // The slots grow for a higher number. The reference to the slot is taken only afterwards,
    // because resizing may move the strings.
    if (exchangeSlots_.size() < static_cast<size_t>(n)) exchangeSlots_.resize(static_cast<size_t>(n));
    std::string& slot = exchangeSlots_[static_cast<size_t>(n) - 1];
    // The slot is filled only when the library accepts the exchange, so a refused one is tried
    // again at the next call.
    if (slot.empty() && HQAddExchange(n)) slot = token;
  }
  // The second pass removes what is no longer listed: with slot 4 holding "5" and a list of "1,2",
  // exchange 5 is removed and its slot emptied.
  for (size_t i = 0; i < exchangeSlots_.size(); ++i) {
    std::string& slot = exchangeSlots_[i];
    if (slot.empty() || std::find(tokens.begin(), tokens.end(), slot) != tokens.end()) continue;
    HQRemoveExchange(static_cast<int>(i) + 1);
    slot.clear();
  }
}

// Pairs the lists by position and ignores the longer one's rest: "1,2,3" with "5,0" sets exchange
// 1 to 5 and exchange 2 to 0, and leaves 3 alone. A frequency that is no number reads as 0 and is
// passed on. TRUE only says that both lists had text.
BOOL CMgrHq::SetPullFrequencies(const std::string& exchanges, const std::string& frequencies) {
  if (exchanges.empty() || frequencies.empty()) return FALSE;
  const auto exch = SplitComma(exchanges);
  const auto freq = SplitComma(frequencies);
  for (size_t i = 0; i < exch.size() && i < freq.size(); ++i) {
    int e = std::atoi(exch[i].c_str());
    int f = std::atoi(freq[i].c_str());
    if (e > 0 && f >= 0) HQSetPullFreq(e, f);
  }
  return TRUE;
}

BOOL CMgrHq::SwapServer(BOOL toDefault, const char* group) {
  KVS_HQSINFO& b = *block_;
  MainLog()(KVLOG_INFO).Write("Old Server: Html[%s] DB[%s] RT[%s:%d] Pull[%s]", b.htmlServer, b.dbServer, b.rtServer,
                            static_cast<int>(b.rtPort), b.rtServerPull);
  // Picks the default group or the next one, a null group name counting as empty. The block is
  // then refilled in place, which is why the same reference b shows the old servers above and the
  // new ones below.
  BOOL moved = toDefault ? KVSServerGroupDefault() : KVSServerGroupNext(group ? group : "");
  if (moved) moved = KVSGetHQSInfo(block_.get());
  // With no group to move to, or no server data for it, the present connection is left running and
  // the answer is still TRUE.
  if (!moved) {
    MainLog()(KVLOG_INFO).Write("New Server: No Server Group to swap");
    return TRUE;
  }
  MainLog()(KVLOG_INFO).Write("New Server: Html[%s] DB[%s] RT[%s:%d] Pull[%s]", b.htmlServer, b.dbServer, b.rtServer,
                            static_cast<int>(b.rtPort), b.rtServerPull);
  SetConnState(kConnDisconnected);
  Connect(FALSE, kHqChannelRT | kHqChannelDB);
  // If no connection has worked since the login, the mode returns to automatic. This undoes the
  // HTTP fallback, so that push is tried on the new group too.
  if (connectedSinceLogin_ == 0) connectionMode_ = 0;
  Connect(TRUE, kHqChannelRT | kHqChannelDB);
  SetConnState(kConnChannelOpened);
  return TRUE;
}

std::string CMgrHq::GetDefaultExchanges() { return GetDefaultExchangesFrom(CConfig::GetBaseFolder()); }

// Any failure ends in the built-in list: a file that cannot be loaded, no usable ID, or an
// exception from the XML library. IDs " 1 ", "" and "2" give "1,2".
std::string CMgrHq::GetDefaultExchangesFrom(const std::string& folder) {
  try {
    pugi::xml_document doc;
    std::string path = folder;
    if (!path.empty() && path.back() != '/') path += '/';
    path += kHqDefExchFile;
    if (!doc.load_file(path.c_str())) return kHqDefaultExchanges;
    std::string joined;
    for (const pugi::xpath_node& node : doc.select_nodes(kHqDefExchXPath)) {
      std::string id = TrimWhitespace(node.node().attribute("ID").as_string());
      if (id.empty()) continue;
      if (!joined.empty()) joined += ",";
      joined += id;
    }
    return joined.empty() ? std::string(kHqDefaultExchanges) : joined;
  } catch (const std::exception& e) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "%s %s exception", "CMgrHq::GetDefaultExchanges", e.what());
    return kHqDefaultExchanges;
  }
}

BOOL CMgrHq::TermPre() {
  CTickMeter meter(MainLog(), "MgrHq TermPre");
  // Connect(FALSE) would do this as well; by then the slots are empty and its own pass finds
  // nothing to remove.
  SyncExchanges(FALSE);
  Connect(FALSE, kHqChannelRT | kHqChannelDB);
  MainLog()(KVLOG_INFO).Write("CMgrHq::TermPos  HQSFini start");
  // Undoes the HQSInit of InitPos, after the channels are closed and before the base class ends
  // its part.
  HQSFini();
  MainLog()(KVLOG_INFO).Write("CMgrHq::TermPos  HQSFini end -- CMgrObj::TermPre() start");
  BOOL result = CMgrObj::TermPre();
  MainLog()(KVLOG_INFO).Write("CMgrHq::TermPos  CMgrObj::TermPre() end");
  return result;
}

BOOL CMgrHq::TermPos() {
  CTickMeter meter(MainLog(), "MgrHQ TermPos");
  MainLog()(KVLOG_INFO).Write("CMgrHq::TermPos  HQFiniData start");
  // HQFiniData and then HQFini undo HQInitData and HQInit of InitPre in reverse order.
  HQFiniData();
  MainLog()(KVLOG_INFO).Write("CMgrHq::TermPos  HQFiniData end -- HQFini start");
  HQFini();
  MainLog()(KVLOG_INFO).Write("CMgrHq::TermPos  HQFini end ");
  CMgrObj::TermPos();
  worker_->Stop(true);
  // This runs on the service thread, and a timer belongs to its window's thread: ask the window to start it.
  if (m_hWnd != nullptr) ::PostMessage(m_hWnd, WM_HQ_START_CLOSE_TIMER, 0, 0);
  return TRUE;
}

LRESULT CMgrHq::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HQ_START_CLOSE_TIMER:
      SetTimer(kHqTimerCloseScript, kHqCloseScriptDelayMs);
      return 0;
    case WM_HQ_SYSTEM_MSG: {
      // The system message's copy is this window's from now on.
      std::unique_ptr<std::vector<BYTE>> text(reinterpret_cast<std::vector<BYTE>*>(wParam));
      // The pointer frees the copy on return, so OnSystemMsg must not keep a reference to it.
      return text ? OnSystemMsg(*text) : 0;
    }
    case WM_HQ_CALLBACK: {
      // The buffer is this window's; its record runs on the worker like a kind-1 push of the callback.
      std::unique_ptr<std::vector<BYTE>> data(reinterpret_cast<std::vector<BYTE>*>(wParam));
      if (!data) return 0;
      OnMessageEvent(kHqMsgEventPushText, std::move(*data));
      return 1;
    }
    case WM_HQ_PUSH_MSG:
      return OnPushMsg(wParam);
    case WM_TRADE_MSG_NOTIFY:
      return OnTradeMsgNotify(wParam, lParam);
    case WM_HQ_ALERT_REFRESH:
      if (IHqPushServices* services = pushServices_.load();
          wParam == 1 && services != nullptr && services->HasSymbolAlertData())
        services->RefreshAlerts();
      return 1;
    default:
      return CMgrObj::WindowProc(message, wParam, lParam);
  }
}

// System messages go straight to the window, the two push kinds to the worker, and an empty or
// unknown event is dropped. It runs on the library's thread or, by way of WM_HQ_CALLBACK, on the
// window's, so it only hands the bytes over.
void CMgrHq::OnMessageEvent(int kind, std::vector<BYTE> data) {
  if (data.empty()) return;
  switch (kind) {
    case kHqMsgEventSystem: {
      // Read before the bytes are moved: the order in which the arguments of the call are
      // evaluated is not fixed, and a size taken there could be that of the emptied vector.
      const auto length = static_cast<LPARAM>(data.size());
      PostOwnedMessage(GetSafeHwnd(), WM_HQ_SYSTEM_MSG, std::make_unique<std::vector<BYTE>>(std::move(data)), length);
      break;
    }
    case kHqMsgEventPushText:
      // The task owns its bytes but only points to the manager, so the worker has to be stopped
      // before the manager's members go.
      worker_->Post([this, bytes = std::move(data)] { HandlePushText(bytes); });
      break;
    case kHqMsgEventAlert:
      worker_->Post([this, bytes = std::move(data)] { HandleAlertPush(bytes); });
      break;
    default:
      break;
  }
}

void CMgrHq::HandlePushText(const std::vector<BYTE>& data) {
  const std::optional<HqPushText> record = ParseHqPushText(data);
  IHqPushServices* services = pushServices_.load();
  if (!record || services == nullptr) return;
  // A message is posted to the window only when the push type and the parser's result belong
  // together; any other push ends with the parsing.
  const int result = services->ParsePushedMessage(record->pushType, record->text);
  if (record->pushType == kHqPushTypeTradeMsg && result == kHqTradeMsgClass)
    PostOwnedMessage(GetSafeHwnd(), WM_TRADE_MSG_NOTIFY, std::make_unique<std::string>(record->text),
                     kHqTradeMsgFromPush);
  else if (record->pushType == kHqPushTypeAlertRefresh && result == kHqAlertRefreshReport)
    ::PostMessage(GetSafeHwnd(), WM_HQ_ALERT_REFRESH, 1, 0);
}

// Runs on the worker and queues an alert only if its type fits, its id and payload are filled, the
// payload parses to a symbol, and that symbol's exchange is known for alerts.
void CMgrHq::HandleAlertPush(const std::vector<BYTE>& data) {
  std::optional<HqAlertPush> record = ParseHqAlertPush(data);
  if (!record || record->pushType != kHqPushTypeTradeMsg || record->id.empty() || record->payload.empty()) return;
  std::string symbol;
  IHqPushServices* services = pushServices_.load();
  if (services == nullptr || !services->ParseSymbolAlert(record->payload, symbol)) return;
  HQBaseAttr* attrs = nullptr;
  int count = 0;
  const bool found = HQGetBaseAttrs(symbol, &attrs, &count, 1) && count > 0 && attrs != nullptr;
  // The exchange is copied out before the array is freed; when no attributes came back, deleting a
  // null pointer does nothing.
  const int exchange = found ? attrs[0].info.exchange : -1;
  delete[] attrs;
  if (!found || !services->IsKnownAlertExchange(exchange)) return;
  const int pushType = record->pushType;
  {
    // The lock covers the queue alone and is released before the message is posted, so OnPushMsg
    // finds the record already there and need not wait.
    std::lock_guard<std::mutex> lock(alertMutex_);
    alertQueue_.push_back(std::move(*record));
  }
  ::PostMessage(GetSafeHwnd(), WM_HQ_PUSH_MSG, static_cast<WPARAM>(pushType), 0);
}

// Each message takes one record, the oldest, whichever record it was posted for. The answer is 1
// only when an alert was added.
LRESULT CMgrHq::OnPushMsg(WPARAM pushType) {
  // Without the symbol-alert data the record stays queued; a later message takes it first.
  IHqPushServices* services = pushServices_.load();
  if (static_cast<int>(pushType) != kHqPushTypeTradeMsg || services == nullptr || !services->HasSymbolAlertData())
    return 0;
  HqAlertPush record;
  {
    // The record is moved out under the lock and the services are called after it, so a slow call
    // does not hold up the worker.
    std::lock_guard<std::mutex> lock(alertMutex_);
    if (alertQueue_.empty()) return 0;
    record = std::move(alertQueue_.front());
    alertQueue_.pop_front();
  }
  record.displayText = services->GetAlertDisplayText(record.id);
  services->AddSymbolAlert(record);
  return 1;
}

LRESULT CMgrHq::OnTradeMsgNotify(WPARAM wParam, LPARAM lParam) {
  if (wParam == 0) return 0;
  // Only the worker's own post (lParam 3) carries a text this window owns.
  if (lParam != kHqTradeMsgFromPush) return 1;
  std::unique_ptr<std::string> text(reinterpret_cast<std::string*>(wParam));
  if (IHqPushServices* services = pushServices_.load(); services != nullptr && services->HasSymbolAlertData())
    services->OnTradeMessage(*text);
  return 1;
}

void CMgrHq::OnTimer(UINT_PTR id) {
  if (id == kHqTimerRelogin || id == kHqTimerForceLogout) OnSpreadTimer(id);
  if (id == kHqTimerCloseScript) {
    // A window timer repeats until it is killed, so this one is ended at its first tick.
    KillTimer(id);
    MainLog()(KVLOG_INFO).Write("AP not Auot Close Exec CloseVeskaPomrel.bat");
  }
  // The base class gets every timer id, including those handled above.
  CMgrObj::OnTimer(id);
}
