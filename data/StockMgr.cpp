/*
 * Runs a window that receives the notifications of the quote, trade, login and message services
 * and passes them on to every window registered with AddNotifyWnd. WindowProc hands each message
 * to a handler, which first brings the manager's own state or the symbol library up to date and
 * then relays synchronously through SendNotifyWndMsg, unless the message was consumed or refused
 * on the way. Around that relay sit factories for symbol lists, column sets and stock keys, plus
 * lookups of exchange entitlements, related symbols, trade sources and order-return accounts. Init
 * must run before the factories and lookups can answer, since they depend on the list and title
 * managers it makes; the list and title factories also need the window to exist.
 */
#include "data/StockMgr.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <new>
#include <set>

#include <pugixml.hpp>

#include "data/DataConstants.h"
#include "data/ExchangeAuthMatch.h"
#include "data/GroupList.h"
#include "data/MarketFeed.h"
#include "data/NewsCage.h"
#include "data/RankingList.h"
#include "data/StockList.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/login/KvsConstants.h"
#include "ext/login/KvsProxy.h"
#include "ext/login/KvsRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/messaging/MsgSymbol.h"
#include "ext/messaging/NEBObj.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/Messages.h"
#include "util/TitleList.h"

// Null until CreateStockMgr has run, after an allocation failure there, and again after
// DestroyStockMgr.
CStockMgr* g_pStockMgr = nullptr;

namespace {

// Shared by every manager in the process; null means that the system tick count is used.
DWORD (*g_relayClock)() = nullptr;

// Milliseconds in an unsigned 32-bit value, so only differences between two readings mean
// anything.
DWORD RelayNow() { return g_relayClock ? g_relayClock() : GetTickCount(); }

// Sizes of the stack buffers RefreshLoginValues lends to the login service, terminator included.
constexpr int kHtmlHostSize = 260;
constexpr int kUserIdSize = 260;

// The symbol-list file in the user data folder.
constexpr const char* kSymbolListFile = "SymbolList.xml";

}  // namespace

// Passing null goes back to GetTickCount. A relay reads the clock at its start and its end, so a
// change made in between mixes two time bases in one measurement.
void CStockMgr::SetRelayClock(DWORD (*clock)()) { g_relayClock = clock; }

CStockMgr::CStockMgr() = default;

// Fini may already have run through DestroyStockMgr, so it has to tolerate a second call. The news
// store is dropped last, after the StopNews inside Fini.
CStockMgr::~CStockMgr() {
  Fini();
  m_newsCage.reset();
}

// With a parent the window is a child without WS_VISIBLE and with an empty rectangle: it exists to
// receive messages, not to be seen. Without a parent CreateHidden makes it.
BOOL CStockMgr::Create(CWnd* parent, UINT id) {
  if (parent == nullptr) return CreateHidden(std::string(), std::string(), nullptr, id);
  return CWnd::Create(std::string(), std::string(), WS_CHILD, CRect(), parent, id);
}

// FALSE means that a manager object could not be allocated. Files that do not load are logged and
// the start goes on with whatever the managers hold.
BOOL CStockMgr::Init(const std::string& userDataFolder, const std::string& systemFolder) {
  m_listMgr.reset(new (std::nothrow) CKVSymbolListMgr());
  m_titleMgr.reset(new (std::nothrow) CKVTitleMgr());
  if (!m_listMgr || !m_titleMgr) return FALSE;
  m_systemFolder = systemFolder;
  // The login service answers these only once a user is logged in; the login handling reads them again.
  RefreshLoginValues();
  // A missing list file is no failure and is not logged; a file that exists but does not load is.
  if (!userDataFolder.empty()) {
    const std::filesystem::path folder(userDataFolder);
    if (std::filesystem::exists(folder / kSymbolListFile) && !m_listMgr->LoadFile((folder / kSymbolListFile).string()))
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CStockMgr::Init symbol lists of %s do not load", userDataFolder.c_str());
  }
  // Column sets can come from either folder, so one non-empty folder is enough to try the load.
  if ((!userDataFolder.empty() || !systemFolder.empty()) && !m_titleMgr->Load(systemFolder, userDataFolder))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CStockMgr::Init column sets of %s do not load", userDataFolder.c_str());
  // Comes after the list file has been read, because the service is handed the list manager at
  // this point.
  StartCloudSvc();
  return TRUE;
}

namespace {
// A function-local static is built on first use, so SetCloudSvcFactory works even when it is
// called before this file's globals are set up.
CloudListSvcFactory& CloudSvcFactory() {
  static CloudListSvcFactory factory;
  return factory;
}
}  // namespace

void CStockMgr::SetCloudSvcFactory(CloudListSvcFactory factory) { CloudSvcFactory() = std::move(factory); }

// Can be called again: the service is made once and its window is made once, as soon as this
// window has a handle, but Init runs on each call with the current list manager. Without a factory
// nothing happens.
void CStockMgr::StartCloudSvc() {
  if (!m_cloudSvc && CloudSvcFactory()) m_cloudSvc = CloudSvcFactory()();
  if (!m_cloudSvc) return;
  if (!m_cloudSvc->HasSvcWnd() && GetSafeHwnd() != nullptr && !m_cloudSvc->CreateSvcWnd(this, kCloudSvcCtrlId))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CStockMgr: the cloud list service's window cannot be made");
  m_cloudSvc->Init(m_listMgr.get());
}

// Reads the files into the existing managers, so pointers to them held by lists or the cloud
// service stay valid. The two loads are independent: a failure of the lists does not stop the
// column sets.
void CStockMgr::ReloadUserFiles(const std::string& userDataFolder) {
  if (!m_listMgr || !m_titleMgr || userDataFolder.empty()) return;
  const std::string lists = (std::filesystem::path(userDataFolder) / kSymbolListFile).string();
  if (!m_listMgr->LoadUserFile(lists))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CStockMgr symbol lists of %s do not load", userDataFolder.c_str());
  if (!m_titleMgr->Load(m_systemFolder, userDataFolder))
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CStockMgr column sets of %s do not load", userDataFolder.c_str());
}

// The order matters: the cloud service holds a raw pointer to the list manager, so it goes before
// m_listMgr. Clearing the registered windows early means that a late notification reaches nobody.
void CStockMgr::Fini() {
  StopNews();
  m_cloudSvc.reset();
  m_notifyWnds.clear();
  m_listMgr.reset();
  m_titleMgr.reset();
  m_exchAuth.clear();
  // Timers belong to the window handle, so they are stopped while it still exists. On a second
  // call there is no handle and the block is skipped.
  if (GetSafeHwnd() != nullptr) {
    KillTimer(kStockMgrTimer1);
    KillTimer(kStockMgrTimer2);
    DestroyWindow();
  }
}

// ---- the relay ----

BOOL CStockMgr::AddNotifyWnd(HWND hwnd) {
  // A window is held once; a second entry would make it receive each message twice. FALSE tells
  // the caller it was already registered.
  if (std::find(m_notifyWnds.begin(), m_notifyWnds.end(), hwnd) != m_notifyWnds.end()) return FALSE;
  m_notifyWnds.push_back(hwnd);
  return TRUE;
}

BOOL CStockMgr::RemoveNotifyWnd(HWND hwnd) {
  auto it = std::find(m_notifyWnds.begin(), m_notifyWnds.end(), hwnd);
  if (it == m_notifyWnds.end()) return FALSE;
  const size_t index = static_cast<size_t>(it - m_notifyWnds.begin());
  m_notifyWnds.erase(it);
  // Every relay in progress keeps its place when an earlier entry goes. With windows A, B, C and B
  // being served, the cursor is 2; removing A or B moves C to index 1 and the cursor to 1, so C is
  // still reached. Removing C leaves the cursor at 2, the new end.
  for (size_t* next : m_relayCursors)
    if (index < *next) --*next;
  return TRUE;
}

// The list is read again at every step: a window that registers while a handler runs is reached in the same
// relay; one that unregisters (itself or another) gets nothing more, and the windows after it are still reached.
BOOL CStockMgr::SendNotifyWndMsg(UINT message, WPARAM wParam, LPARAM lParam) {
  const DWORD start = RelayNow();
  size_t next = 0;
  // The address of a local is shared so that RemoveNotifyWnd can correct it. A handler may start
  // another relay, so several cursors can be registered at once.
  m_relayCursors.push_back(&next);
  // Takes the cursor out on every way out of the function; a pointer left behind would make a
  // later RemoveNotifyWnd write into a dead stack frame.
  struct CursorScope {
    std::vector<size_t*>& cursors;
    size_t* cursor;
    ~CursorScope() { cursors.erase(std::find(cursors.begin(), cursors.end(), cursor)); }
  } scope{m_relayCursors, &next};
  while (next < m_notifyWnds.size()) {
    // The cursor moves on before the message is sent, so a window that unregisters itself in its
    // handler counts as already passed and the next one is not skipped.
    const HWND hwnd = m_notifyWnds[next++];
    // A window destroyed without unregistering is passed over but stays in the list until
    // RemoveNotifyWnd is called for it.
    if (hwnd != nullptr && ::IsWindow(hwnd)) ::SendMessage(hwnd, message, wParam, lParam);
  }
  // The payload is read after the handlers have run, so it must stay valid for the whole relay.
  // Its first two bytes are the exchange number.
  if (message == WM_HQ_DATA_NOTIFY && wParam == kHqsTradeInfoChange && lParam != 0)
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "$HQS_TradeInfoChange: ExchID = %d",
              *reinterpret_cast<const std::int16_t*>(lParam));
  // Unsigned subtraction stays right when the tick count wraps: a start of 0xFFFFFFF0 and an end
  // of 0x10 give 0x20, which is 32 ms.
  const DWORD elapsed = RelayNow() - start;
  if (elapsed > kRelayLogThresholdMs)
    KVLogLine(KVLOG_MAIN, KVLOG_INFO,
              "CStockMgr::SendNotifyWndMsg over elapse error ! elapse = [%d]millisecs message=[%d:%d]",
              static_cast<int>(elapsed), static_cast<int>(message), static_cast<int>(wParam));
  return TRUE;
}

// Message and login-service notifications that need no work here go straight to the relay;
// whatever is not listed goes to the base window.
LRESULT CStockMgr::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_HQ_DATA_NOTIFY:
      return OnDataNotify(wParam, lParam);
    case WM_TRADE_MSG_NOTIFY:
      return OnTradeMsgNotify(wParam, lParam);
    case WM_KVS_NOTIFY:
      return OnKvsNotify(wParam, lParam);
    case WM_NEB_NOTIFY:
    case WM_MSG_SERVICE_NOTIFY:
      return SendNotifyWndMsg(message, wParam, lParam);
    case kWmSymbolListChanged:
      return OnSymbolListChanged(wParam, lParam);
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

// The manager's state changes before the relay, so a window that queries the manager from its
// handler already sees the new state. Each case ends in the relay except a news notification that
// ApplyNewsNotify did not apply. A null payload skips the work but is still relayed.
LRESULT CStockMgr::OnDataNotify(WPARAM wParam, LPARAM lParam) {
  const void* payload = reinterpret_cast<const void*>(lParam);
  switch (wParam) {
    case kHqsSystemStatus: {
      if (payload == nullptr) break;
      const int code = *static_cast<const std::int32_t*>(payload);
      // A code in neither table leaves m_connected as it was; the host callback hears of every
      // code either way.
      if (std::find(std::begin(kStatusConnected), std::end(kStatusConnected), code) != std::end(kStatusConnected))
        m_connected = TRUE;
      else if (std::find(std::begin(kStatusDisconnected), std::end(kStatusDisconnected), code) !=
               std::end(kStatusDisconnected))
        m_connected = FALSE;
      if (m_host.onSystemStatus) m_host.onSystemStatus(code);
      break;
    }
    case kHqsSymbolTable:
      // The exchange's symbol table was (re)sent: the quote library and the symbol table take it again.
      if (m_marketFeed && payload != nullptr) LoadMarketSymbols(*this, *static_cast<const std::int16_t*>(payload));
      break;
    case kHqsSymbolChange: {
      // The changed symbols' records are read again (kinds add, remove and update alike).
      if (!m_marketFeed || payload == nullptr) break;
      const auto* change = static_cast<const HqsSymbolChangePayload*>(payload);
      std::string joined;
      // The count comes from the message and is capped at the ten slots of the array; a zero or
      // negative count reads none.
      for (int i = 0; i < std::min<int>(change->count, 10); ++i) {
        // An ID of 19 characters fills its field with no terminator, so the length is bounded by
        // the field size.
        std::string id(change->ids[i], strnlen(change->ids[i], sizeof(change->ids[i])));
        while (!id.empty() && id.back() == ' ') id.pop_back();
        // Builds the comma-separated form: the slots "AA ", "" and "BB" give "AA,BB". Blank slots
        // add no comma.
        if (!id.empty()) joined += (joined.empty() ? "" : ",") + id;
      }
      if (!joined.empty()) RefreshMarketSymbols(*this, joined);
      break;
    }
    case kHqsInfoData:
      // An information table changed: the quote library takes it again before the windows hear of it.
      if (payload != nullptr) {
        std::uint16_t kind = 0;
        // Copied byte by byte because the payload carries no promise of 16-bit alignment.
        std::memcpy(&kind, payload, sizeof(kind));
        CStockKey::AddInfoData(kind);
      }
      break;
    case kHqsSymbolTablesRebuild:
    case kHqsNewsFirst:
    case kHqsNewsSunrise:
    case kHqsNewsTick:
    case kHqsNewsLast:
    case kHqsNews23:
      // The news store takes these first; the windows hear of them only when it applied them.
      if (!ApplyNewsNotify(wParam, payload)) return 0;
      break;
    case kHqsTradeData32:
    case kHqsTradeData34:
      // The trade window gets this directly, in addition to the relay below that serves the
      // registered windows.
      if (m_tradeStockMgr != nullptr && ::IsWindow(m_tradeStockMgr))
        ::SendMessage(m_tradeStockMgr, WM_HQ_DATA_NOTIFY, wParam, lParam);
      break;
    case kHqsQuote:
    case kHqsQuoteOrTick:
    case kHqsTick:
    case kHqsListQuote:
      if (m_marketFeed && payload != nullptr) ApplyMarketQuote(static_cast<const char*>(payload));
      break;
    case kHqsServerTime: {
      const std::time_t now = std::time(nullptr);
      const CTime time(now);
      const int date = time.GetYear() * 10000 + time.GetMonth() * 100 + time.GetDay();
      // The parts are packed as decimal digits, so 14:05:09 becomes 140509 and 09:05:07 becomes
      // 90507, without a leading zero. The date is packed the same way as year, month, day.
      const int hms = time.GetHour() * 10000 + time.GetMinute() * 100 + time.GetSecond();
      if (m_host.onServerTime) m_host.onServerTime(date, hms);
      break;
    }
    default:
      break;
  }
  return SendNotifyWndMsg(WM_HQ_DATA_NOTIFY, wParam, lParam);
}

LRESULT CStockMgr::OnTradeMsgNotify(WPARAM wParam, LPARAM lParam) {
  // Only a record notification has a CMsgSymbol behind lParam, so the kind is checked before the
  // cast. A consumed notice ends here and the registered windows do not see it.
  if (wParam == static_cast<WPARAM>(HVM_NOTIFY_RECORD) && lParam != 0 &&
      TakeReadyNotice(*reinterpret_cast<const CMsgSymbol*>(lParam)))
    return TRUE;
  return SendNotifyWndMsg(WM_TRADE_MSG_NOTIFY, wParam, lParam);
}

// Goes through the rows the message announces and offers each ready notice to the order-return
// service. The first one taken ends the search, and the whole message then counts as consumed.
BOOL CStockMgr::TakeReadyNotice(const CMsgSymbol& symbol) {
  const std::vector<std::string>& rows = symbol.GetRows();
  const int first = std::max(symbol.GetFirstIndex(), 0);
  // Keeps the announced range inside the rows that exist: first 2 and count 5 with 4 rows gives
  // end 4, so rows 2 and 3 are read. A negative first or count is treated as 0.
  const int end = std::min(first + std::max(symbol.GetCount(), 0), static_cast<int>(rows.size()));
  const std::size_t prefix = std::strlen(kReadyNoticePrefix);
  for (int r = first; r < end; ++r) {
    const std::string& row = rows[static_cast<std::size_t>(r)];
    if (row.empty() || row.compare(0, prefix, kReadyNoticePrefix) != 0) continue;
    NEB_TDF_READY record{};
    // Takes at most NEB_TDF_ID_CHARS characters after the prefix; a shorter ID leaves the rest of
    // the field zero. A row that is just the prefix gives an empty ID.
    const std::string id = row.substr(prefix, NEB_TDF_ID_CHARS);
    std::memcpy(record.id, id.data(), id.size());
    // The order-return service consumes the notice while it is connected; otherwise the windows hear of it.
    if (NEBAsyncTDFReady(&record)) return TRUE;
  }
  return FALSE;
}

LRESULT CStockMgr::OnSymbolListChanged(WPARAM wParam, LPARAM lParam) {
  if (wParam == kListChangeWParam) {
    // Under this wParam the other list kinds are dropped without a relay. A different wParam skips
    // the filter and the reload and goes straight to the relay.
    if (lParam != kListKindUpdate && lParam != kListKindUpdate39 && lParam != kListKindSounds) return 0;
    // The user's lists changed on disk: the symbol library reads them again.
    if ((lParam == kListKindUpdate || lParam == kListKindUpdate39) && m_listMgr) m_listMgr->ReloadSymbolList();
  }
  // Relayed as a login-service configuration notice; the payload lives only for the relay.
  std::vector<BYTE> payload(kKvsPayloadSize, 0);
  const std::int32_t kind = static_cast<std::int32_t>(lParam);
  std::memcpy(payload.data() + kKvsPayloadKindOffset, &kind, sizeof(kind));
  // The buffer starts zeroed, so the text is followed by a zero byte although only its characters
  // are copied.
  std::memcpy(payload.data() + kKvsPayloadTextOffset, kListCountChangeText, std::strlen(kListCountChangeText));
  // SendMessage returns after the handler has finished, which is what lets a local buffer serve as
  // payload. A receiver that needs the data later must copy it.
  return SendNotifyWndMsg(WM_KVS_NOTIFY, wParam, reinterpret_cast<LPARAM>(payload.data()));
}

// ---- services ----

BOOL CStockMgr::LookUpSymbolGetValue(int kind, const std::string& a, const std::string& b, long* out) {
  // The symbol table writes an int while the caller holds a long, so the value goes through a
  // local. The caller's variable is written only on success.
  int value = 0;
  if (!m_listMgr || out == nullptr || !m_listMgr->GetSymbolTable().LookUpSymbolGetValue(kind, a, b, &value))
    return FALSE;
  *out = value;
  return TRUE;
}

BOOL CStockMgr::LookUpSymbolGetString(int kind, const std::string& a, const std::string& b, std::string& out) {
  return m_listMgr && m_listMgr->GetSymbolTable().LookUpSymbolGetString(kind, a, b, out) != 0;
}

BOOL CStockMgr::LookUpSymbolGetInt(int kind, const std::string& a, const std::string& b, int* out) {
  return m_listMgr && m_listMgr->GetSymbolTable().LookUpSymbolGetInt(kind, a, b, out);
}

// Two answers: the return value says whether the exchange of the symbol was found, and *out says
// whether that exchange is authorised. With a null out just the lookup is done; a symbol without
// an exchange code counts as not authorised.
BOOL CStockMgr::IsAuthorizedSymbol(const std::string& id, int* out) {
  std::string code;
  const BOOL found = LookUpSymbolGetString(kLookupExchangeCode, id, "", code);
  if (out == nullptr) return found;
  if (code.empty()) {
    *out = 0;
    return found;
  }
  IsAuthorizedExch(code, out);
  return found;
}

// The symbol table decides first, and the login's record can only take the permission away. An
// exchange with no record in m_exchAuth keeps the table's answer. The return value is TRUE in
// every case, so callers must read *out.
BOOL CStockMgr::IsAuthorizedExch(const std::string& exchangeCode, int* out) {
  if (out == nullptr) return TRUE;
  *out = !exchangeCode.empty() && m_listMgr && m_listMgr->GetSymbolTable().IsAuthorizedExch(exchangeCode) ? 1 : 0;
  if (*out != 0) {
    if (m_exchAuth.count(exchangeCode) > 0) *out = IsExchangeEnabledByLogin(exchangeCode);
  }
  return TRUE;
}

// A missing record, or one too short to hold the flag, counts as not enabled.
BOOL CStockMgr::IsExchangeEnabledByLogin(const std::string& exchangeCode) const {
  auto it = m_exchAuth.find(exchangeCode);
  if (it == m_exchAuth.end() || it->second.size() < kExchAuthEnabledOffset + sizeof(std::int32_t)) return FALSE;
  std::int32_t enabled = 0;
  std::memcpy(&enabled, it->second.data() + kExchAuthEnabledOffset, sizeof(enabled));
  return enabled != 0 ? TRUE : FALSE;
}

// Stops at the first authorised code. For "A,,B" the empty middle piece counts as not authorised
// and the search goes on to B. TRUE means that the check was made; the result is in *out.
BOOL CStockMgr::IsAnyExchangeAuthorized(const std::string& codes, int* out) {
  if (out == nullptr) return FALSE;
  *out = 0;
  if (codes.empty()) return FALSE;
  size_t start = 0;
  while (start <= codes.size() && *out == 0) {
    const size_t comma = codes.find(',', start);
    IsAuthorizedExch(codes.substr(start, comma == std::string::npos ? std::string::npos : comma - start), out);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return TRUE;
}

void CStockMgr::SetExchangeAuth(const std::string& exchangeCode, const std::vector<BYTE>& record) {
  // A record of another size is ignored and an earlier one for the exchange stays in place.
  if (record.size() != static_cast<size_t>(kExchAuthRecordSize)) return;
  m_exchAuth[exchangeCode] = record;
}

// On success the caller owns the key. On failure *out is not touched and the half-made key is
// freed.
BOOL CStockMgr::CreateStockKey(const std::string& id, CStockKey** out, int kind) {
  if (id.empty() || out == nullptr) return FALSE;
  auto key = std::unique_ptr<CStockKey>(new (std::nothrow) CStockKey());
  const std::string edition = m_host.editionCode ? m_host.editionCode() : std::string();
  if (!key || !key->Setup(id, kind, nullptr, edition, 1, 0)) return FALSE;
  *out = key.release();
  return TRUE;
}

std::string CStockMgr::HandleDefaultExchangeSymbol(const std::string& symbol) {
  return m_listMgr ? m_listMgr->GetSymbolTable().HandleDefaultExchangeSymbol(symbol) : symbol;
}

// Checks that the id names a list that exists and, if not, points it at one that does, so the id
// may come back with another type and text. 0 means that no usable list was found or that the type
// is not handled here.
int CStockMgr::CheckListID(CKVSymbolListMgr* mgr, CListID* id, int flag) {
  if (id == nullptr || mgr == nullptr) return 0;
  switch (id->GetType()) {
    case kListSymbols:
      return TRUE;
    case kListTrade:
      // A missing trade list is replaced by the first one, or by an empty text when there is none;
      // both cases still answer TRUE.
      if (id->GetText().empty() || !mgr->CheckSymbolListExist(id->GetText(), kListTrade)) {
        SymbolListInfo info;
        id->SetData(kListTrade, mgr->GetKVSymbolListInfo(kListTrade, 0, info) ? info.GetID() : std::string(), flag);
      }
      return TRUE;
    case kListDefault:
    case kListUser: {
      // The library's own nonzero code is passed on, so callers should test for nonzero and not
      // for TRUE.
      const int valid = mgr->CheckValidSymbolList(id->GetText(), id->GetType());
      if (valid != 0) return valid;
      // The default list comes first; a group is the last resort, and it turns the id into a group
      // id.
      if (SetDefaultList(mgr, id, flag)) return TRUE;
      return SetFirstGroup(mgr, id, flag);
    }
    default:
      return 0;
  }
}

BOOL CStockMgr::AddSymbolList(CListID* id) {
  if (!m_listMgr || id == nullptr || id->GetType() != kListUser) return FALSE;
  // A list the user already has keeps its rows: only a missing one is created, with the rows the id carries
  // (a list read from its list form) or empty.
  if (m_listMgr->CheckSymbolListExist(id->GetText(), kListUser)) return TRUE;
  return m_listMgr->AddSymbolList(id->GetText(), kListUser, id->GetName(), id->GetListText(), 1);
}

// The id is both input and output: after a fallback it names the group that was loaded in place of
// the requested list. The new list starts with one reference, which passes to the caller, who must
// call Release.
BOOL CStockMgr::CreateStockList(CListID* id, CStockList** out, int flag) {
  if (GetSafeHwnd() == nullptr || !m_listMgr || id == nullptr || out == nullptr) return FALSE;
  // A retry changes the id; each retry names another group (the list refuses to retry on the same one), and
  // the number of groups bounds the tries.
  for (int tries = 0; tries <= m_listMgr->GetGroupCount(kGroupNormal) + 1; ++tries) {
    std::unique_ptr<CStockList> list;
    switch (id->GetType()) {
      case kListGroup:
      case kListGroup2:
        list.reset(new (std::nothrow) CGroupList());
        break;
      case kListSpecial:
        list.reset(new (std::nothrow) CSpecialList());
        break;
      case kListDefault:
      case kListUser:
      case kListAll:
      case kListSymbols:
      case kListTrade:
        list.reset(new (std::nothrow) CStockList());
        break;
      default:
        return FALSE;
    }
    if (!list) return FALSE;
    int retry = 0;
    if (!list->Load(this, m_listMgr.get(), id, retry, flag)) return FALSE;
    // The id now names a different source that may need a different list class, so this object is
    // dropped and the loop picks the class afresh.
    if (retry) continue;
    *out = list.release();
    return TRUE;
  }
  return FALSE;
}

// Opens the user list with this number, 3 giving the id "ID_3". A retry counts as failure here, so
// the caller gets the list it asked for or none. The caller must Release it.
BOOL CStockMgr::CreateUserStockList(int number, CStockList** out, int flag) {
  if (GetSafeHwnd() == nullptr || !m_listMgr || out == nullptr) return FALSE;
  CListID id(kListUser, StrFormat("ID_%d", number));
  auto list = std::make_unique<CStockList>();
  int retry = 0;
  if (!list->Load(this, m_listMgr.get(), &id, retry, flag) || retry) return FALSE;
  *out = list.release();
  return TRUE;
}

namespace {

constexpr int kRelationFirst = 1;
constexpr int kRelationLast = 9;
// Width of one ID field and also the step between fields in the packed ID arrays.
constexpr size_t kSymbolIdField = 19;

// Copies the raw bytes, so both types must keep the same field order; the assertion compares just
// their sizes.
SymbolRecord RecordOf(const SymbolInfo& info) {
  static_assert(sizeof(SymbolInfo) == sizeof(SymbolRecord), "the two libraries share the 94-byte record");
  SymbolRecord record;
  std::memcpy(static_cast<void*>(&record), &info, sizeof(record));
  return record;
}

// An empty result covers a null attribute, an empty ID and one that is too long, so callers have a
// single case to refuse.
std::string IdOf(const CStockAttr* attr) {
  // The ID travels in a 19-character field; a longer one cannot name a symbol of the service.
  if (attr == nullptr || attr->GetID().empty() || attr->GetID().size() > kSymbolIdField) return std::string();
  return attr->GetID();
}

}  // namespace

// Asks the quote service for the records related to the symbol and copies them into a new list.
// The caller owns the list; *out is set only when the list could be filled.
BOOL CStockMgr::GetRelatedList(const CStockAttr* attr, int kind, CStockList** out) {
  const std::string id = IdOf(attr);
  if (out == nullptr || id.empty()) return FALSE;
  const LPARAM handle = HQGetSymbol(id);
  BOOL ok = FALSE;
  if (handle != 0 && kind >= kRelationFirst && kind <= kRelationLast) {
    SymbolInfo* records = nullptr;
    int count = 0;
    if (HQGetSymbolRelation(handle, kind, &records, &count)) {
      std::vector<SymbolRecord> entries;
      for (int i = 0; i < count; ++i) entries.push_back(RecordOf(records[i]));
      auto list = std::make_unique<CStockList>();
      if (list->SetEntriesFromInfo(entries)) {
        *out = list.release();
        ok = TRUE;
      }
    }
    // The array belongs to this function once the call returns, whether or not the list was made;
    // deleting null is harmless.
    delete[] records;
  }
  // Each handle from HQGetSymbol is given back once, so the steps above avoid an early return.
  if (handle != 0) HQReleaseSymbol(handle);
  return ok;
}

BOOL CStockMgr::GetRelatedIDs(const std::string& id, int kind, std::vector<std::string>& out) {
  // A kind outside 1 to 9 is refused before out is cleared, so the caller's old content survives
  // that failure but not a failed service call.
  if (kind < kRelationFirst || kind > kRelationLast) return FALSE;
  out.clear();
  char* ids = nullptr;
  int count = 0;
  if (!HQGetSymbolRelationID(id, kind, &ids, &count)) {
    delete[] ids;
    return FALSE;
  }
  for (int i = 0; i < count; ++i) {
    // Fields lie end to end with no separator: field 2 starts at byte 38. One that begins with a
    // blank is an unused slot.
    const char* field = ids + i * kSymbolIdField;
    if (field[0] == ' ') continue;
    std::string text(field, strnlen(field, kSymbolIdField));
    while (!text.empty() && text.back() == ' ') text.pop_back();
    out.push_back(text);
  }
  delete[] ids;
  return TRUE;
}

BOOL CStockMgr::GetBenchmarkList(const CStockAttr* attr, CStockList** out) {
  const std::string id = IdOf(attr);
  if (out == nullptr || id.empty()) return FALSE;
  const LPARAM handle = HQGetSymbol(id);
  BOOL ok = FALSE;
  HQBenchmark* items = nullptr;
  int count = 0;
  if (handle != 0 && HQGetSymbolBenchmark(handle, &items, &count)) {
    std::vector<StockEntryItem> entries;
    for (int i = 0; i < count; ++i) {
      const std::string member(items[i].id, strnlen(items[i].id, sizeof(items[i].id)));
      const auto known = CQuoteStore::Find(member);
      // A member the quote store does not know still gets an entry, with its ID used for both text
      // arguments of the record, so the list keeps every member the service named.
      SymbolRecord record = known ? known->info : SymbolRecord::Make(0, member, member, std::string());
      // The weight text is cut to a whole number: "12.7" becomes 12, and text that is not a number
      // becomes 0.
      entries.push_back({record, std::atoi(items[i].weight)});
    }
    auto list = std::make_unique<CStockList>();
    if (list->SetEntries(entries)) {
      *out = list.release();
      ok = TRUE;
    }
  }
  delete[] items;
  if (handle != 0) HQReleaseSymbol(handle);
  return ok;
}

// Gives the first benchmark the service lists. Without one the answer is FALSE and out keeps its
// content.
BOOL CStockMgr::GetBenchmarkSymbol(const std::string& id, std::string& out) {
  if (id.empty() || id.size() > kSymbolIdField) return FALSE;
  const LPARAM handle = HQGetSymbol(id);
  if (handle == 0) return FALSE;
  HQBenchmark* items = nullptr;
  int count = 0;
  BOOL ok = FALSE;
  if (HQGetSymbolBenchmark(handle, &items, &count) && count > 0) {
    out.assign(items[0].id, strnlen(items[0].id, sizeof(items[0].id)));
    ok = TRUE;
  }
  delete[] items;
  HQReleaseSymbol(handle);
  return ok;
}

void CStockMgr::InitAuthorizedExch() {
  // One read of the login's records serves both: the table's exchanges and the records' own enabled flags.
  if (!LoadExchangeAuth())
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CStockMgr: the login's exchange entitlements are not read");
  if (!m_listMgr) return;
  // The table gets just the exchange codes; the records stay in m_exchAuth for the enabled flag.
  // LoadExchangeAuth clears the map first, so after a failed read no entitlement of an earlier
  // login is left in this set.
  std::set<std::string> exchanges;
  for (const auto& entry : m_exchAuth) exchanges.insert(entry.first);
  m_listMgr->GetSymbolTable().InitAuthorizedExch(exchanges);
}

BOOL CStockMgr::LoadExchangeAuth() {
  m_exchAuth.clear();
  return MatchExchangeAuth([this](const std::string& code, const BYTE* record) {
    // Copies the bytes, because the map must outlive the callback. The pointer must lead to at
    // least kExchAuthRecordSize bytes.
    m_exchAuth[code] = std::vector<BYTE>(record, record + kExchAuthRecordSize);
  });
}

void CStockMgr::UpdateNebAccountType() {
  KVS_NEBINFO record{};
  record.Clear();
  // Reset first, so a failed read or a record without a name leaves 0 and not the type of an
  // earlier login.
  m_nebAccountType = 0;
  if (!KVSGetNEBInfo(&record)) return;
  if (record.name[0] != '\0') {
    // Translates the service's numbering into the manager's own: 0 stays 0, 1 becomes 4, 3 becomes
    // 2, and any other value, such as 2, becomes 1.
    switch (record.type) {
      case 0:
        m_nebAccountType = 0;
        break;
      case 1:
        m_nebAccountType = 4;
        break;
      case 3:
        m_nebAccountType = 2;
        break;
      default:
        m_nebAccountType = 1;
        break;
    }
  }
  record.Free();
}

// The new list keeps pointers to this manager and its title manager, so it must not be used after
// Fini. The caller owns it; an ID that cannot be selected gives FALSE and leaves *out alone.
BOOL CStockMgr::CreateTitleList(const std::string& titleId, CTitleList** out, int flag) {
  if (GetSafeHwnd() == nullptr || !m_titleMgr || out == nullptr) return FALSE;
  auto list = std::make_unique<CTitleList>(this, m_titleMgr.get());
  if (!list->SelectByID(titleId, flag)) return FALSE;
  *out = list.release();
  return TRUE;
}

BOOL CStockMgr::CreateTitleListByNumber(int number, CTitleList** out) {
  if (GetSafeHwnd() == nullptr || !m_titleMgr || out == nullptr) return FALSE;
  auto list = std::make_unique<CTitleList>(this, m_titleMgr.get());
  if (!list->SelectByIndex(number)) return FALSE;
  *out = list.release();
  return TRUE;
}

// Each value is replaced only when its call succeeds, so a call made without a login keeps what
// was known before.
void CStockMgr::RefreshLoginValues() {
  char host[kHtmlHostSize] = {};
  if (KVSGetHtmlHost(host, sizeof(host))) m_htmlHost = host;
  char user[kUserIdSize] = {};
  if (KVSGetUserInfo(KVS_USER_ID_FULL, user, sizeof(user), "")) m_userId = user;
}

BOOL CStockMgr::HasTitle(const std::string& titleId) {
  if (titleId.empty() || !m_titleMgr) return FALSE;
  CKVTitle* title = nullptr;
  const BOOL found = m_titleMgr->GetTitle(titleId, &title, 0);
  // GetTitle hands over an object even though only its existence is of interest here, so it is
  // deleted; null is fine.
  delete title;
  return found;
}

BOOL CStockMgr::GetDefaultTitleID(std::string& out) {
  if (!m_titleMgr) return FALSE;
  std::unique_ptr<CKVTitle> title(m_titleMgr->GetDefault());
  // Without a default column set out is emptied, not left at its old value.
  out = title ? title->GetID() : std::string();
  return !out.empty();
}

BOOL CStockMgr::SetDefaultList(CKVSymbolListMgr* mgr, CListID* id, int flag) {
  if (mgr == nullptr || id == nullptr) return FALSE;
  const int index = mgr->GetDefaultListIndex();
  SymbolListInfo info;
  // The default list is recorded as a position among the user lists, which is why the id gets the
  // user type. A negative position means there is none.
  if (index < 0 || !mgr->GetKVSymbolListInfo(kListUser, index, info)) return FALSE;
  id->SetData(kListUser, info.GetID(), flag);
  return TRUE;
}

// Walks groups and subgroups in library order and takes the first one that holds symbols. The id
// changes only when one is found.
BOOL CStockMgr::SetFirstGroup(CKVSymbolListMgr* mgr, CListID* id, int flag) {
  if (mgr == nullptr || id == nullptr) return FALSE;
  const int groups = mgr->GetGroupCount(kGroupNormal);
  for (int g = 0; g < groups; ++g) {
    std::string name;
    if (!mgr->GetGroupInfo(kGroupNormal, g, name)) continue;
    for (const std::string& sub : mgr->GetSubGroups(kGroupNormal, name)) {
      // A subgroup is addressed as "group,subgroup", so group "G" with subgroup "S" is looked up
      // as "G,S".
      const std::string text = StrFormat("%s,%s", name.c_str(), sub.c_str());
      int handle = 0;
      if (mgr->GetGroupHandle(kGroupNormal, text, handle, 0) && mgr->GetGroupSymbolCount(handle) != 0) {
        id->SetData(kListGroup, text, flag);
        return TRUE;
      }
    }
  }
  return FALSE;
}

// Finds a symbol to start with by trying up to three sources. The result is that of the last list
// creation tried, so it can be TRUE while out holds the fallback symbol, for example when the
// lists load but are empty.
int CStockMgr::GetFirstSymbol(std::string& out, CListID* id) {
  out.clear();
  CListID working = id ? *id : CListID(kListUser, std::string());
  int result = 0;
  bool fixed = false;
  // Attempt 0 uses the caller's id, 1 the default list and 2 the first group with symbols. Without
  // an id the loop starts at 1. A source that cannot be set up is skipped.
  for (int attempt = id ? 0 : 1; attempt < 3; ++attempt) {
    if (attempt == 1 && !SetDefaultList(m_listMgr.get(), &working, 0)) continue;
    if (attempt == 2 && !SetFirstGroup(m_listMgr.get(), &working, 0)) continue;
    CStockList* list = nullptr;
    result = CreateStockList(&working, &list, 0);
    if (!result || list == nullptr) continue;
    // The caller's id is rewritten once, from the first list that loads; later attempts leave it
    // alone.
    if (!fixed && id != nullptr) {
      id->SetData(list->GetResolvedID().GetType(), list->GetResolvedID().GetText());
      fixed = true;
    }
    const bool found = list->GetCount() > 0 && list->GetSymbolID(0, out, FALSE);
    // Drops the single reference and so deletes the list; the symbol was already written to out.
    list->Release();
    if (found) break;
  }
  if (out.empty()) out = kFallbackSymbol;
  return result;
}

BOOL CStockMgr::LookUpNameGetSymbolID(const std::string& name, std::string& out) {
  return m_listMgr && m_listMgr->GetSymbolTable().LookUpNameGetSymbolID(name, out);
}

// ---- the kind-17 information table ----

BOOL CStockMgr::FindInfoRow(const std::string& text, std::vector<std::string>& out) {
  for (const CInfoEntry& row : CStockKey().GetInfoArray(kInfoTableKind17)) {
    // Rows of four columns or fewer are passed over. The first match is appended whole to out,
    // which is not cleared first.
    if (row.size() > 4 && row[1] == text) {
      out.insert(out.end(), row.begin(), row.end());
      return TRUE;
    }
  }
  return FALSE;
}

BOOL CStockMgr::GetInfoColumn2(const std::string& text, std::vector<std::string>& out) {
  std::vector<std::string> added;
  for (const CInfoEntry& row : CStockKey().GetInfoArray(kInfoTableKind17)) {
    // Keeps each value once, in the order of first appearance: rows with X, Y, X give X, Y.
    if (row.size() > 4 && row[1] == text && std::find(added.begin(), added.end(), row[2]) == added.end()) {
      added.push_back(row[2]);
      out.push_back(row[2]);
    }
  }
  return TRUE;
}

BOOL CStockMgr::GetInfoColumns01(std::vector<std::string>& out0, std::vector<std::string>& out1) {
  std::set<std::string> seen;
  for (const CInfoEntry& row : CStockKey().GetInfoArray(kInfoTableKind17)) {
    // Column 0 is the key and the first row with a given key supplies column 1. Both outputs grow
    // together, so equal positions belong to the same row.
    if (row.size() > 4 && seen.insert(row[0]).second) {
      out0.push_back(row[0]);
      out1.push_back(row[1]);
    }
  }
  return TRUE;
}

BOOL CStockMgr::GetInfoColumns34(const std::string& a, const std::string& b, std::vector<std::string>& out3,
                                 std::vector<std::string>& out4) {
  for (const CInfoEntry& row : CStockKey().GetInfoArray(kInfoTableKind17)) {
    // A sixth column that reads as 1 hides the row. A row without that column, or with it empty or
    // "0", stays in.
    if (row.size() > 5 && !row[5].empty() && std::atoi(row[5].c_str()) == 1) continue;
    if (row.size() > 4 && row[1] == a && row[2] == b) {
      out3.push_back(row[3]);
      out4.push_back(row[4]);
    }
  }
  return TRUE;
}

// ---- trade sources and order-return accounts ----

BOOL CStockMgr::LoadTradeSources(const std::string& xml) {
  pugi::xml_document doc;
  // Text that does not parse returns before either map is cleared, so the earlier names stay in
  // use.
  if (!doc.load_string(xml.c_str())) return FALSE;
  const std::pair<const char*, std::map<std::string, std::string>*> paths[] = {{"/Source/Stock", &m_stockSources},
                                                                                {"/Source/Future", &m_futureSources}};
  for (const auto& [path, map] : paths) {
    map->clear();
    // A path that is not in the document gives a null node with no children, which leaves that map
    // empty and is no error.
    const pugi::xml_node node = doc.select_node(path).node();
    for (const pugi::xml_node child : node.children()) {
      const pugi::xml_attribute id = child.attribute("TradeID");
      const pugi::xml_attribute name = child.attribute("TradeName");
      // Entries lacking either attribute are ignored; when an ID is repeated the last name wins.
      if (id && name) (*map)[id.as_string()] = name.as_string();
    }
  }
  return TRUE;
}

BOOL CStockMgr::GetTradeSourceName(int kind, const std::string& tradeId, std::string& out) const {
  // Kind 0 means the stock sources; every other value reads the future sources.
  const auto& map = kind == 0 ? m_stockSources : m_futureSources;
  auto it = map.find(tradeId);
  if (it == map.end()) return FALSE;
  out = it->second;
  return TRUE;
}

// Key 0 gives the record's name; another key gives the text of the first entry with that key. When
// no entry matches the answer is FALSE, yet server has been filled and text emptied.
BOOL GetNebServerInfo(std::string& server, std::string& text, int key, BOOL loggedInOnly) {
  if (loggedInOnly && !KVSIsLogin()) return FALSE;
  KVS_NEBINFO record{};
  record.Clear();
  if (!KVSGetNEBInfo(&record)) return FALSE;
  server = std::string(record.server, strnlen(record.server, sizeof(record.server)));
  BOOL found = TRUE;
  if (key == 0) {
    text = std::string(record.name, strnlen(record.name, sizeof(record.name)));
  } else {
    found = FALSE;
    text.clear();
    for (int i = 0; i < record.entryCount; ++i) {
      if (record.entries[i].key != key) continue;
      const KVS_NEBENTRY& entry = record.entries[i];
      text = std::string(entry.text, strnlen(entry.text, sizeof(entry.text)));
      found = TRUE;
      break;
    }
  }
  record.Free();
  return found;
}

namespace {

// The sales authorisation of the login's order-return server: the accounts of a list answer; a refusal sets
// *refused. FALSE when no list came.
bool ReadSalesAuthorisation(std::vector<std::string>& accounts, bool* refused) {
  std::string server, text;
  if (!KVSIsLogin() || !GetNebServerInfo(server, text, 0, TRUE)) return false;
  NEB_SALES_REQUEST request{};
  // Longer values are cut at NEB_SALES_FIELD characters and shorter ones are padded with zeros.
  std::strncpy(request.server, server.c_str(), NEB_SALES_FIELD);
  std::strncpy(request.text, text.c_str(), NEB_SALES_FIELD);
  NEBSalesAuth* answer = NEBGetSalesAuth(&request);
  if (answer == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CStockMgr::LoadSalesAccounts no sales authorisation of %s", server.c_str());
    return false;
  }
  bool listed = false;
  if (answer->GetKind() == NEB_SALES_LIST) {
    for (int i = 0; i < answer->GetCount(); ++i)
      if (const char* item = answer->GetItem(i)) accounts.emplace_back(item);
    // An empty list is an answer too: LoadSalesAccounts then replaces the account set with an
    // empty one, whereas a missing answer leaves the set as it was.
    listed = true;
  } else if (answer->GetKind() == NEB_SALES_REFUSED) {
    *refused = true;
  }
  // The items were copied into strings above, so nothing in accounts depends on the answer after
  // this.
  answer->Release();
  return listed;
}

// The login's own order-return account list, split at ",". FALSE without a login or a list.
bool ReadLoginAccounts(std::vector<std::string>& accounts) {
  if (!KVSIsLogin()) return false;
  KVS_NEBINFO record{};
  record.Clear();
  bool listed = false;
  if (KVSGetNEBInfo(&record) && record.accounts != nullptr) {
    const std::string list(record.accounts);
    size_t start = 0;
    // The comparison includes the end of the text, so "A,B," gives "A", "B" and an empty piece.
    // SetSalesAccounts drops empty pieces.
    while (start <= list.size()) {
      const size_t comma = list.find(',', start);
      accounts.push_back(list.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
      if (comma == std::string::npos) break;
      start = comma + 1;
    }
    listed = true;
  }
  record.Free();
  return listed;
}

}  // namespace

BOOL CStockMgr::LoadSalesAccounts(int source) {
  std::vector<std::string> accounts;
  bool refused = false;
  const bool listed = source == kSalesSourceAuthorisation ? ReadSalesAuthorisation(accounts, &refused)
                                                          : ReadLoginAccounts(accounts);
  // A refusal holds for the rest of the run.
  if (refused) RefuseSalesAccounts();
  // No list is not treated as an error: the accounts already set stay in force and nothing is
  // registered.
  if (!listed) return TRUE;
  SetSalesAccounts(accounts);
  // Uses the stored set, not the raw list, so each account is registered once and in its
  // seven-digit form. A refused registration is logged and the others still go ahead.
  for (const std::string& account : m_accounts) {
    NEB_UNIQUE_AID record{};
    std::strncpy(record.aid, account.c_str(), NEB_AID_CHARS);
    record.flag = 1;
    if (!NEBUniqueAID(&record))
      KVLogLine(KVLOG_MAIN, KVLOG_INFO, "CStockMgr::LoadSalesAccounts account %s not registered", account.c_str());
  }
  return TRUE;
}

void CStockMgr::SetSalesAccounts(const std::vector<std::string>& accounts) {
  // The new accounts replace the old ones; nothing is merged.
  m_accounts.clear();
  for (const std::string& account : accounts) {
    if (account.empty()) continue;
    // A short id that reads as a number names the same account as its seven-digit form.
    const long number = std::strtol(account.c_str(), nullptr, 10);
    // "123" is stored as "0000123", so both spellings end up as one entry. "0" and "ABC" read as
    // zero and are kept as they are, as is any id of full length.
    if (static_cast<int>(account.size()) < kAccountIdDigits && number != 0)
      m_accounts.insert(StrFormat("%.7ld", number));
    else
      m_accounts.insert(account);
  }
}

// The refusal is tested first and overrides the list. An empty set means no restriction, so every
// account is accepted; otherwise the id must match a stored entry exactly, leading zeros included.
BOOL CStockMgr::IsSubscribedSymbol(const std::string& accountId) const {
  if (!m_accountsAllowed) return FALSE;
  if (m_accounts.empty()) return TRUE;
  return m_accounts.count(accountId) > 0;
}

// A second call does nothing while a manager exists. This makes just the object; its window and
// Init are separate steps, and an allocation failure leaves the global null.
void CreateStockMgr() {
  if (g_pStockMgr != nullptr) return;
  g_pStockMgr = new (std::nothrow) CStockMgr();
}

void DestroyStockMgr() {
  if (g_pStockMgr == nullptr) return;
  // Runs while the global still points at the manager, so code reached during the shutdown can
  // find it. The destructor calls Fini again and meets managers that are already gone.
  g_pStockMgr->Fini();
  delete g_pStockMgr;
  g_pStockMgr = nullptr;
}
