/*
 * Turns order and fill messages into records and has the host announce them: light, notice,
 * holdings refresh and a sound. OnTradeDataUpdate parses a message at once, queues the record and
 * posts a flush, so the announcing happens later in the window's own thread; OnTradeMsgNotify
 * parses and announces within the call. Both paths meet in NotifyRecord and SoundRule. The queue
 * is shared between them and guarded by queueLock_. The window must be created first, since
 * OnCreate registers the data sink and fetches the configuration.
 */
#include "trade/notices/ActReportWnd.h"

#include <cstdlib>
#include <ctime>
#include <utility>

#include "config/UserSettings.h"
#include "ext/base/KVLog.h"
#include "ext/messaging/MsgSymbol.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/Sound.h"
#include "trade/notices/ActReportConstants.h"

namespace {

constexpr const char* kNoticeLog = "Trade";

// Holds the clock a test has set; while it is empty, Tick reads the system's.
std::function<DWORD()>& TickSource() {
  static std::function<DWORD()> source;
  return source;
}
DWORD Tick() { return TickSource() ? TickSource()() : GetTickCount(); }

// The last notice sound of the queued and of the direct path (main thread only).
DWORD g_lastQueuedSound = 0;
// Each path keeps its own time, so a sound on one does not hold back the other.
DWORD g_lastDirectSound = 0;

// The holdings key of a queued record's deal kind.
int HoldingsKeyOfDeal(int dealType) {
  // A deal kind without a holdings key gives -1, which NotifyRecord passes on to the host as it
  // is.
  switch (dealType) {
    case kDealTypeStock:
    case kDealTypeEmerging: return kHoldingsKeyStock;
    case kDealTypeFutures:
    case kDealTypeOption:
    case kDealTypeOptionPair:
    case kDealTypeFuturesCombo: return kHoldingsKeyFutures;
    case kDealTypeHongKong: return kHoldingsKeyOverseas;
    default: return -1;
  }
}
int HoldingsKeyOfKind(int kind) {
  switch (kind) {
    case kDynamicKindStock: return kHoldingsKeyStock;
    case kDynamicKindFutures: return kHoldingsKeyFutures;
    case kDynamicKindEmerging: return kHoldingsKeyEmerging;
    default: return -1;
  }
}
// The type is the number at the head of an instant line; ProcessInstantReport has already limited
// it to 1 to 6.
int HoldingsKeyOfType(int type) {
  switch (type) {
    case 1:
    case 2:
    case 5: return kHoldingsKeyOverseas;
    case 3: return kHoldingsKeyStock;
    case 4: return kHoldingsKeyFutures;
    case 6: return kHoldingsKeyEmerging;
    default: return -1;
  }
}

// The search goes on behind the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty: it would be found at every position and
// the loop would not end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

}  // namespace

CActReportWnd::CActReportWnd(IActReportHost* host) : host_(host) {}

CActReportWnd::~CActReportWnd() {
  // Destroyed while this class is still whole, so that its OnDestroy can take off the sink and
  // empty the queue.
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

BOOL CActReportWnd::CreateChild(CWnd* parent) {
  return CreateEx(0, std::string(), std::string(), WS_CHILD, CRect(), parent, kActReportWndId);
}

int CActReportWnd::OnCreate(LPCREATESTRUCT createStruct) {
  if (CWnd::OnCreate(createStruct) == -1) return -1;
  if (host_ != nullptr) {
    host_->AddTradeDataSink(this);
    sinkAdded_ = true;
  }
  RefreshActiveConfig();
  return 0;
}

void CActReportWnd::OnDestroy() {
  // The sink goes before the queue is emptied; the other way round, a report arriving in between
  // would be left in it.
  if (sinkAdded_ && host_ != nullptr) host_->RemoveTradeDataSink(this);
  sinkAdded_ = false;
  // Records still queued are never notified: they go with the window.
  std::vector<std::unique_ptr<COrder>> left;
  {
    CReadWriteLock::Exclusive lock(queueLock_);
    left.swap(queue_);
  }
  if (!left.empty())
    KVLogLine(kNoticeLog, KVLOG_INFO, "CActReportWnd: %zu queued notices dropped with the window", left.size());
  CWnd::OnDestroy();
}

void CActReportWnd::RefreshActiveConfig() {
  CDealMgr* deal = DealMgr();
  // Without a deal manager the configuration is null, and SourceOf then looks one up for each
  // message by its own server.
  config_ = deal != nullptr ? GetActReportConfig(deal->GetActServiceTSID()) : nullptr;
}

ActReportSource CActReportWnd::SourceOf(const CMsgSymbol* symbol) const {
  ActReportSource source;
  source.owner = symbol->GetTradeServerIndex();
  source.tsid = host_ != nullptr ? host_->GetTSID(source.owner) : std::string();
  source.accountId = symbol->GetMsgKey();
  source.secondText = symbol->GetSourceText();
  source.config = config_ != nullptr ? config_ : GetActReportConfig(source.tsid);
  return source;
}

BOOL CActReportWnd::OnTradeDataUpdate(int type, CMsgSymbol* symbol) {
  if (type != kTradeDataDynamic || symbol == nullptr) return FALSE;
  return QueueDynamicReport(symbol);
}

// The kind is written before the body is checked, so callers may rely on it only after TRUE.
BOOL CActReportWnd::BuildDynamic(const CMsgSymbol* symbol, COrder* order, int* kind) {
  const std::string& text = symbol->GetInstData();
  std::unique_ptr<MsgFieldMap> header = ParseMsgFieldMap(text);
  if (!header || header->empty()) return FALSE;
  auto messageClass = header->find(kReportTagClass);
  if (messageClass == header->end() || messageClass->second != kReportClassOrders) return FALSE;
  auto kindText = header->find(kReportTagKind);
  if (kindText == header->end()) return FALSE;
  *kind = std::atoi(kindText->second.c_str());
  std::unique_ptr<MsgFieldMap> body = ParseMsgBodyFieldMap(text);
  if (!body) return FALSE;
  if (*kind != kDynamicKindStock && *kind != kDynamicKindFutures && *kind != kDynamicKindEmerging) return FALSE;
  return CActReportBuild::BuildOrderFromDynamic(*kind, *body, order, SourceOf(symbol));
}

BOOL CActReportWnd::QueueDynamicReport(CMsgSymbol* symbol) {
  if (symbol == nullptr) return FALSE;
  // Built before the lock is taken, which keeps the locked part down to the push.
  auto order = std::make_unique<COrder>();
  int kind = 0;
  if (!BuildDynamic(symbol, order.get(), &kind)) return FALSE;
  order->msgOwner = symbol->GetTradeServerIndex();
  {
    CReadWriteLock::Exclusive lock(queueLock_);
    queue_.push_back(std::move(order));
  }
  // Each record posts a message, but a flush takes the whole queue: of three posted before the
  // first flush, that one handles all three records and the other two find nothing. If a post
  // fails, its record waits for the next flush.
  if (!::PostMessage(GetSafeHwnd(), WM_ACTREPORT_FLUSH, 0, 0))
    KVLogLine(kNoticeLog, KVLOG_FAILURE, "CActReportWnd: the flush could not be posted");
  return TRUE;
}

int CActReportWnd::GetQueuedCount() {
  CReadWriteLock::Shared lock(queueLock_);
  return static_cast<int>(queue_.size());
}

int CActReportWnd::NotifyRecord(COrder& order, int owner, int key) {
  // An order report refreshes the holdings unless its flags forbid it. This is settled before the
  // host is handed the record.
  const bool refresh = (order.reportFlags & kActReportOrder) && !(order.reportFlags & kActReportNoRefresh);
  order.noticeTime = static_cast<std::int64_t>(std::time(nullptr)) + kNoticeLeadSeconds;
  CUserSettings& settings = GetUserSettings();
  if (host_ != nullptr && settings.GetLoginInfoInt(kLoginInfoActReportLight) == 1) host_->FlashActReport(order);
  const int shown = host_ != nullptr ? host_->ShowActReport(order) : 0;
  if (order.reportFlags & kActReportCancel) {
    if (CDealMgr* deal = DealMgr()) deal->ActReportNotify(&order);
  }
  if (refresh && host_ != nullptr) host_->RefreshHoldings(owner, key);
  return shown;
}

LRESULT CActReportWnd::OnActReportFlush() {
  std::vector<std::unique_ptr<COrder>> taken;
  {
    CReadWriteLock::Exclusive lock(queueLock_);
    // The swap empties the queue in one short locked step. The host is then called without the
    // lock, so new records can be queued while notices are being shown.
    taken.swap(queue_);
  }
  for (std::unique_ptr<COrder>& order : taken) {
    const int shown = NotifyRecord(*order, order->msgOwner, HoldingsKeyOfDeal(order->dealType));
    order.reset();
    SoundRule(shown, &g_lastQueuedSound);
  }
  return 1;
}

BOOL CActReportWnd::ProcessDynamicReport(CMsgSymbol* symbol) {
  // The record ends with this call, so the host must not keep a pointer to it.
  COrder order;
  int kind = 0;
  if (!BuildDynamic(symbol, &order, &kind)) return FALSE;
  return NotifyRecord(order, symbol->GetTradeServerIndex(), HoldingsKeyOfKind(kind));
}

BOOL CActReportWnd::ProcessInstantReport(CMsgSymbol* symbol) {
  const std::string& line = symbol->GetInstData();
  if (line.empty() || line.size() > kInstantLineMax) return FALSE;
  // The first two characters are the type: "03" gives 3, and text that is no number gives 0, which
  // is outside the range below.
  const int type = std::atoi(line.substr(0, 2).c_str());
  COrder order;
  if (type < 1 || type > 6 || !CActReportBuild::BuildOrderFromInstant(type, line, &order, SourceOf(symbol)))
    return TRUE;
  return NotifyRecord(order, symbol->GetTradeServerIndex(), HoldingsKeyOfType(type));
}

LRESULT CActReportWnd::OnTradeMsgNotify(WPARAM wParam, LPARAM lParam) {
  auto* symbol = reinterpret_cast<CMsgSymbol*>(lParam);
  if (symbol == nullptr) return 0;
  BOOL result;
  if (wParam == kTradeMsgDynamic)
    result = ProcessDynamicReport(symbol);
  else if (wParam == kTradeMsgInstant)
    result = ProcessInstantReport(symbol);
  else
    return 0;
  SoundRule(result, &g_lastDirectSound);
  return 1;
}

void CActReportWnd::SoundRule(int result, DWORD* lastSound) {
  if (result == 0 || host_ == nullptr || !host_->IsTradeEdition()) return;
  if (GetUserSettings().GetLoginInfoInt(kLoginInfoActReportSound) == 0) return;
  const DWORD now = Tick();
  // Taken as a distance, so it cannot wrap. When the tick count starts over, a last sound at
  // 4294967000 and a present tick of 500 are 4294966500 apart, and the sound is not held back.
  const DWORD gap = now >= *lastSound ? now - *lastSound : *lastSound - now;
  // A silenced notice leaves the stored time alone, so a steady stream still sounds once per gap
  // instead of falling silent for good.
  if (gap <= kNoticeSoundGapMs) return;
  *lastSound = now;
  PlaySound(kNoticeSound, nullptr, SND_RESOURCE | SND_ASYNC | SND_NODEFAULT | SND_NOWAIT | SND_PURGE);
}

std::string CActReportWnd::BuildOrderQueryCommand(const COrder* order) const {
  const std::string tsid =
      host_ != nullptr ? host_->GetTSID(order != nullptr ? order->msgOwner : -1) : std::string();
  // For a server id of T1 this gives "Q:T1:0:0::1".
  if (order == nullptr) return StrFormat("%s:%s:%d:%d:%s:%d", "Q", tsid.c_str(), 0, 0, "", 1);
  if (order->linkTemplate.empty()) {
    return StrFormat("%s:%s:%d:%d:%s:%d", "Q", tsid.c_str(), order->dealType, order->orderKind,
                     order->account.c_str(), order->reportFlags);
  }
  // A template replaces the fixed layout: "[TYPE]/[UID]" with deal type 2 and account A1 becomes
  // "2/A1".
  std::string command = order->linkTemplate;
  ReplaceAll(command, "[TSID]", tsid);
  ReplaceAll(command, "[TYPE]", StrFormat("%d", order->dealType));
  ReplaceAll(command, "[TT]", StrFormat("%d", order->orderKind));
  ReplaceAll(command, "[UID]", order->account);
  return command;
}

LRESULT CActReportWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_ACTREPORT_FLUSH) return OnActReportFlush();
  if (message == WM_TRADE_MSG_NOTIFY) return OnTradeMsgNotify(wParam, lParam);
  return CWnd::WindowProc(message, wParam, lParam);
}

// An empty function brings back the system clock.
void CActReportWnd::SetTickSourceForTest(std::function<DWORD()> source) { TickSource() = std::move(source); }

// With both times at 0, a test clock must stand above the gap before the first sound can play.
void CActReportWnd::ResetSoundForTest() {
  g_lastQueuedSound = 0;
  g_lastDirectSound = 0;
}
