/*
 * Runs a simulated market behind one process-wide object and turns its trades, news and minutes
 * into window notifications and callback events. The pump and catch-up threads advance the market
 * under marketMutex_, and the listener methods run inside that hold. They hand notifications to
 * Post, which stores the payload under a handle until the receiver takes it with Pull, while alert
 * and push records are queued and raised after the market lock is released. Subscriptions sit
 * under stateMutex_ and stored notifications under notifyMutex_; where the market and state locks
 * are held together, the market lock is taken first. A reset joins both threads before it replaces
 * the market, and a window and a connection must then be set again.
 */
#include "ext/marketdata/HQLibrary.h"

#include <algorithm>
#include <chrono>
#include <cctype>
#include <cmath>
#include <cstring>

#include "ext/marketdata/AlertRecord.h"
#include "ext/marketdata/HQAlertRecords.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQNewsRecords.h"
#include "ext/marketdata/HQSensorPushes.h"
#include "platform/core/TextCompare.h"
#include "platform/core/TextTrim.h"
#include "platform/core/Time.h"
#include "platform/ui/Wnd.h"
#include "sim/market/SimDemoDay.h"
#include "sim/market/SimSystemNotices.h"
#include "sim/market/SimOptionChain.h"
#include "sim/market/SimSectors.h"

namespace {

// The symbols a live headline concerns (its codes with an exchange; a category such as "TW01" has no symbol
// headlines); none for a headline that is not live.
std::vector<std::string> LiveStorySymbols(CSimMarket& market, int provider, int date, int serial) {
  // Reads the market's own news list, so the caller must hold the market lock. OnMinute does, as
  // it runs inside the market's Advance.
  std::vector<std::string> symbols;
  for (const SimNews& n : market.News())
    if (n.provider == provider && n.date == date && n.serial == serial)
      for (const std::string& code : n.codes)
        if (code.find('.') != std::string::npos) symbols.push_back(code);
  return symbols;
}
// Tests start on a fixed Wednesday at the Taiwan open, so every run sees the same market.
constexpr int kTestStartDate = 20261216;
// Written as hhmmss, so 90000 is 09:00:00 local time.
constexpr int kTaiwanOpen = 90000;
// Sets the wait between pump steps, not their length: PumpLoop advances the market by the time it
// measured, so a late wake-up loses no market time.
constexpr int kPumpPeriodMs = 50;
// Market time traded per hold of the market lock while the demo's day catches up.
constexpr std::int64_t kCatchUpSliceMs = 60 * 1000;

std::string UpperId(std::string id) {
  // The lambda takes unsigned char because std::toupper is undefined for the negative values a
  // plain char can hold.
  std::transform(id.begin(), id.end(), id.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return id;
}

// Subscriptions hold upper-case ids, as the market spells them.
std::vector<std::string> UpperIds(std::vector<std::string> ids) {
  for (std::string& id : ids) id = UpperId(std::move(id));
  return ids;
}
}  // namespace

// Cuts at commas, trims blanks and tabs and drops empty pieces, so " A, ,B" gives "A" and "B".
// Order and duplicates are kept.
std::vector<std::string> SplitSymbolIds(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  // The test includes the end of the text, so the piece after the last comma gets its turn. For
  // "A," start goes 0, 2, 3: the pass at 2 finds an empty piece and 3 ends the loop.
  while (start <= text.size()) {
    size_t comma = text.find(',', start);
    if (comma == std::string::npos) comma = text.size();
    std::string id = text.substr(start, comma - start);
    // For a piece of blanks alone the search gives npos and the erase empties it. The next line
    // then computes npos + 1, which wraps to 0, and erases nothing more.
    id.erase(0, id.find_first_not_of(" \t"));
    id.erase(id.find_last_not_of(" \t") + 1);
    if (!id.empty()) out.push_back(id);
    start = comma + 1;
  }
  return out;
}

CHQLibrary& CHQLibrary::Get() {
  static CHQLibrary library;
  return library;
}

namespace {
std::int64_t WallClockMs() {
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::system_clock::now().time_since_epoch())
      .count();
}
}  // namespace

CHQLibrary::CHQLibrary() {
  // The demo a person starts: its day opens now and is traded up to the start point once the screens connect
  // (SimDemoDay.h), so nothing moves the market of a process that never connects.
  const SimDemoDay day = SimDemoDayAt(WallClockMs());
  // The market comes first because both alert makers are built on it.
  market_ = std::make_unique<CSimMarket>(kNewProcessSeed, day.openMs);
  alerts_ = std::make_unique<CSimAlerts>(*market_);
  sensorAlerts_ = std::make_unique<CSimSensorAlerts>(*market_);
  // Records the start point without starting a thread; StartDemoDay does that on the first live
  // connection.
  SetPendingDemoDay(day.readyMs);
}

// Both threads run on this object's members, and destroying a std::thread that is still joinable
// ends the process, so both are joined here.
CHQLibrary::~CHQLibrary() {
  StopCatchUp();
  StopPump();
}

void CHQLibrary::StartDemoDay() {
  std::int64_t until = 0;
  {
    std::lock_guard<std::mutex> lock(catchUpMutex_);
    // Zero means no day is waiting, either because none was set or because an earlier connection
    // took it. A reconnection therefore does not trade the day twice.
    if (pendingReadyMs_ == 0) return;
    until = pendingReadyMs_;
  }
  // Called with no lock held, since StopCatchUp takes catchUpMutex_ itself and joins a thread that
  // needs it to finish.
  StopCatchUp();
  // The lock was free while the old thread was joined, so another caller may have taken the day or
  // a reset may have changed it. The value is compared again before it is used.
  std::lock_guard<std::mutex> lock(catchUpMutex_);
  // Taken and started under one hold, so a waiter never sees the day neither pending nor being made.
  if (pendingReadyMs_ != until) return;
  pendingReadyMs_ = 0;
  catchingUp_ = true;
  // StopCatchUp has just set this flag; left set, it would make the new loop end before its first
  // slice.
  catchUpStop_ = false;
  catchUp_ = std::thread([this, until] { CatchUpLoop(until); });
}

void CHQLibrary::StopCatchUp() {
  std::thread thread;
  {
    std::lock_guard<std::mutex> lock(catchUpMutex_);
    catchUpStop_ = true;
    // Moving the thread out under the lock gives it to a single caller; a second one finds nothing
    // to join. The join waits until the lock is free because CatchUpLoop takes the same mutex on
    // its way out.
    thread = std::move(catchUp_);
  }
  if (thread.joinable()) thread.join();
  {
    std::lock_guard<std::mutex> lock(catchUpMutex_);
    catchingUp_ = false;
  }
  catchUpDone_.notify_all();
}

// Zero withdraws the pending day. Waiters are woken because that change can be what WaitDemoReady
// is waiting for.
void CHQLibrary::SetPendingDemoDay(std::int64_t readyMs) {
  {
    std::lock_guard<std::mutex> lock(catchUpMutex_);
    pendingReadyMs_ = readyMs;
  }
  catchUpDone_.notify_all();
}

void CHQLibrary::CatchUpLoop(std::int64_t untilMs) {
  // The morning's trades and news reach the screens as they would live; its minutes are no clock the screens
  // follow, so the server clock is announced once, when the day stands at its start point.
  struct MorningListener : ISimMarketListener {
    explicit MorningListener(CHQLibrary& library) : library_(library) {}
    void OnTrade(const SimSymbol& symbol, const SimTick& tick) override { library_.OnTrade(symbol, tick); }
    void OnNews(const SimNews& news) override { library_.OnNews(news); }
    CHQLibrary& library_;
  } morning(*this);
  bool done = false;
  while (!catchUpStop_) {
    // Raises what the previous slice queued, before the market lock is taken again, so callbacks
    // run between slices and not inside one.
    RaisePendingAlerts();
    std::lock_guard<std::mutex> lock(marketMutex_);
    const std::int64_t left = untilMs - market_->Clock().NowMs();
    if (left <= 0) {
      done = true;
      break;
    }
    // With 150,000 ms left the slices are 60,000, 60,000 and 30,000, and the next round finds
    // nothing left. Between slices other threads can get the market lock.
    const std::int64_t slice = std::min(left, kCatchUpSliceMs);
    market_->Advance(slice, &morning);
    // Catching up is no time passing: a server clock set from the login keeps telling the wall-clock time.
    std::lock_guard<std::mutex> told(stateMutex_);
    if (told_.serverTimeSet) told_.serverTimeOffsetMs -= slice;
  }
  // The loop can end right after a slice, when a stop is asked for, so records from that slice are
  // raised here.
  RaisePendingAlerts();
  // done stays false when the loop was stopped early, so a day cut short announces no server time.
  if (done && rtConnected_) Post(HQ_NOTIFY_SERVER_TIME, nullptr, 0);
  {
    std::lock_guard<std::mutex> lock(catchUpMutex_);
    catchingUp_ = false;
  }
  catchUpDone_.notify_all();
}

// Returns true at once when no day is pending or being traded, and false on a timeout. A negative
// timeout counts as 0 and just checks. A day still waiting for its first connection is not ready,
// so without one the wait runs to its end.
bool CHQLibrary::WaitDemoReady(int timeoutMs) {
  std::unique_lock<std::mutex> lock(catchUpMutex_);
  return catchUpDone_.wait_for(lock, std::chrono::milliseconds(std::max(timeoutMs, 0)),
                               [this] { return !catchingUp_ && pendingReadyMs_ == 0; });
}

void CHQLibrary::ResetDemo(std::uint64_t seed, std::int64_t wallUtcMs) {
  const SimDemoDay day = SimDemoDayAt(wallUtcMs);
  ResetTo(seed, day.openMs, true);
  // Must follow ResetTo, which sets the pending day to zero.
  SetPendingDemoDay(day.readyMs);
}

void CHQLibrary::Reset(std::uint64_t seed, bool live) {
  if (live) {
    ResetDemo(seed, WallClockMs());
    return;
  }
  ResetAt(seed, kTaiwanOpen);
}

void CHQLibrary::ResetAt(std::uint64_t seed, int hhmmss) {
  // A positive testStartDate_ takes the place of the built-in date; zero or less leaves the
  // built-in one in use.
  const int testDate = testStartDate_.load() > 0 ? testStartDate_.load() : kTestStartDate;
  ResetTo(seed, CSimClock::FromLocal(testDate, hhmmss), false);
}

void CHQLibrary::ResetTo(std::uint64_t seed, std::int64_t startUtcMs, bool live) {
  // The pending day is withdrawn before the threads are stopped, so a connection made during the
  // reset finds no old day to start. Both threads must be joined before the market they advance is
  // replaced.
  SetPendingDemoDay(0);
  StopCatchUp();
  StopPump();
  // The pump thread adds to this in RaiseDemoNoticeWhenDue, so it is cleared after that thread has
  // been joined.
  liveSinceConnectMs_ = 0;
  ++generation_;
  for (auto& f : fail_) f = false;
  {
    std::lock_guard<std::mutex> lock(marketMutex_);
    // The alert makers are built on the old market and go before it does.
    alerts_.reset();
    sensorAlerts_.reset();
    market_ = std::make_unique<CSimMarket>(seed, startUtcMs);
    alerts_ = std::make_unique<CSimAlerts>(*market_);
    sensorAlerts_ = std::make_unique<CSimSensorAlerts>(*market_);
    // The posted counts and the alert sequence are used while the market trades, so they belong to
    // the market lock and restart with the new market.
    alertsPosted_.clear();
    alertSequence_ = 0;
  }
  {
    std::lock_guard<std::mutex> lock(alertQueueMutex_);
    pendingAlerts_.clear();
    pendingPushes_.clear();
  }
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    exchanges_.clear();
    subscriptions_.clear();
    subscribedKinds_.clear();
    subscribedAlerts_.clear();
    newsSubscriptions_.clear();
    pendingStories_.clear();
    htmlItems_.RemoveAll();
    fixPages_.clear();
    infoTextsAsked_.clear();
    msgEvents_.clear();
    alertEvents_.clear();
    seed_ = seed;
    demoNoticeSent_ = false;
    tickAlerts_.clear();
    timers_.clear();
    told_ = Told();
    advanceHook_ = nullptr;
    backProcs_.clear();
  }
  {
    std::lock_guard<std::mutex> lock(notifyMutex_);
    // Post returns FALSE from here until SetWindow names a window again. nextHandle_ is not
    // restarted, so a message left in the queue from before the reset cannot match a new
    // notification.
    window_ = nullptr;
    notifies_.clear();
    waitingMarketData_.clear();
    heldBack_.clear();
  }
  rtConnected_ = false;
  dbConnected_ = false;
  frames_ = 0;
  posted_ = 0;
  frameTimeMs_ = 0;
  live_ = live;
}

void CHQLibrary::SetWindow(HWND hwnd) {
  std::lock_guard<std::mutex> lock(notifyMutex_);
  window_ = hwnd;
}

HWND CHQLibrary::Window() {
  std::lock_guard<std::mutex> lock(notifyMutex_);
  return window_;
}

void CHQLibrary::SetServerOK(bool ok) {
  // Set before the list below is emptied. Post tests the flag inside notifyMutex_, so a
  // notification is either in the list by then or sees true and goes out directly. In the other
  // order a handle could join the list after it was emptied and stay there.
  serverOk_ = ok;
  if (!ok) return;
  std::vector<std::pair<LPARAM, int>> release;
  HWND window = nullptr;
  {
    std::lock_guard<std::mutex> lock(notifyMutex_);
    window = window_;
    // Handles go out in the order they were held back; one that was pulled in the meantime is no
    // longer stored and is skipped.
    for (LPARAM h : heldBack_) {
      auto it = notifies_.find(h);
      if (it != notifies_.end()) release.emplace_back(h, it->second.type);
    }
    heldBack_.clear();
  }
  // Sent after the lock is released, because the handler SendOut passes along for an undelivered
  // message locks notifyMutex_ itself.
  for (const auto& [handle, type] : release) SendOut(window, type, handle);
}

BOOL CHQLibrary::SendOut(HWND window, int type, LPARAM handle) {
  // Counts attempts to send: a notification merged into a waiting one does not count, and a
  // held-back one counts when it is released.
  ++posted_;
  // A handle whose message cannot be delivered is dropped with it, so nothing waits forever to be pulled.
  return ::PostMessage(window, WM_HQ_DATA_NOTIFY, static_cast<WPARAM>(type), handle, [this, handle] {
    std::lock_guard<std::mutex> lock(notifyMutex_);
    auto it = notifies_.find(handle);
    if (it != notifies_.end()) ForgetLocked(it);
  });
}

// Needs notifyMutex_ held, and leaves the iterator invalid. The waiting entry goes only if it
// still names this handle, so another notification under the same key keeps its place.
void CHQLibrary::ForgetLocked(std::map<LPARAM, Stored>::iterator it) {
  auto waiting = waitingMarketData_.find(it->second.key);
  if (waiting != waitingMarketData_.end() && waiting->second == it->first) waitingMarketData_.erase(waiting);
  notifies_.erase(it);
}

BOOL CHQLibrary::Post(int type, const void* payload, size_t size) {
  // A null payload counts as empty whatever size was passed, and a longer one is cut to
  // HQ_NOTIFY_SIZE.
  size = payload != nullptr ? std::min<size_t>(size, HQ_NOTIFY_SIZE) : 0;
  const auto* bytes = static_cast<const BYTE*>(payload);
  CoalesceKey key{type, {}};
  // These payloads are a symbol id, so one waiting notification can stand for many trades of that
  // symbol. The key is the type plus the text up to its NUL: "ABC" with its terminator, 4 bytes,
  // gives "ABC". strnlen stays within the payload even when the cut removed the terminator.
  if (size > 0 && (type == HQ_NOTIFY_QUOTE || type == HQ_NOTIFY_TICK || type == HQ_NOTIFY_LIST_QUOTE))
    key.second.assign(reinterpret_cast<const char*>(bytes), strnlen(reinterpret_cast<const char*>(bytes), size));
  // An HTML data item is read anew when its notification is pulled: one waits per item.
  if (size > 0 && type == HQ_NOTIFY_HTML_DATA) key.second.assign(reinterpret_cast<const char*>(bytes), size);
  LPARAM handle = 0;
  HWND window = nullptr;
  {
    std::lock_guard<std::mutex> lock(notifyMutex_);
    if (window_ == nullptr) return FALSE;
    window = window_;
    // An empty key marks a notification that is not merged; it is stored on its own even if an
    // equal one waits.
    const bool marketData = !key.second.empty();
    if (marketData && waitingMarketData_.count(key) != 0) return TRUE;  // taken into the one already waiting
    handle = ++nextHandle_;
    // The entry lasts until the handle is pulled or dropped; the next trade of the symbol then
    // makes a new notification.
    if (marketData) waitingMarketData_[key] = handle;
    Stored& stored = notifies_[handle];
    stored.type = type;
    stored.key = std::move(key);
    if (size > 0) stored.payload.assign(bytes, bytes + size);
    if (!serverOk_) {
      heldBack_.push_back(handle);
      return TRUE;
    }
  }
  return SendOut(window, type, handle);
}

// A handle can be taken once; a second call returns false. Either output may be null, and the
// payload is moved out before the entry is erased.
bool CHQLibrary::Pull(LPARAM handle, int* type, std::vector<BYTE>* payload) {
  std::lock_guard<std::mutex> lock(notifyMutex_);
  auto it = notifies_.find(handle);
  if (it == notifies_.end()) return false;
  if (type) *type = it->second.type;
  if (payload) *payload = std::move(it->second.payload);
  ForgetLocked(it);
  return true;
}

std::vector<HQPendingNotify> CHQLibrary::Pending() {
  std::lock_guard<std::mutex> lock(notifyMutex_);
  std::vector<HQPendingNotify> out;
  for (const auto& [handle, stored] : notifies_) out.push_back({stored.type, handle});
  return out;
}

void CHQLibrary::SetRTConnected(bool connected) {
  rtConnected_ = connected;
  // Nothing moves the market in real time without a connection (and no thread outlives the service's end).
  if (!connected) StopPump();
  if (connected) {
    std::lock_guard<std::mutex> lock(stateMutex_);
    ++told_.connects;
  }
  if (connected && live_) {
    // The first connection of the demo trades its day up to the start point before the pump goes on live.
    StartDemoDay();
    std::lock_guard<std::mutex> lock(pumpMutex_);
    // A reconnection finds the pump running and keeps it; assigning to a std::thread that is still
    // joinable would end the process.
    if (!pump_.joinable()) {
      pumpStop_ = false;
      pump_ = std::thread([this] { PumpLoop(); });
    }
  }
}

bool CHQLibrary::AddExchange(int exchange) {
  if (universe_.FindExchange(exchange) == nullptr) return false;
  std::lock_guard<std::mutex> lock(stateMutex_);
  // Exchanges are a set, not counted: adding one twice is undone by a single RemoveExchange.
  exchanges_.insert(exchange);
  return true;
}

bool CHQLibrary::RemoveExchange(int exchange) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  return exchanges_.erase(exchange) > 0;
}

std::vector<int> CHQLibrary::Exchanges() {
  std::lock_guard<std::mutex> lock(stateMutex_);
  return {exchanges_.begin(), exchanges_.end()};
}

void CHQLibrary::RebuildSubscribed() {
  // Called with the state lock held; takes the market lock only through the universe, which never changes.
  subscribedKinds_.clear();
  subscribedAlerts_.clear();
  // Rebuilt from scratch because kinds are merged with OR, which cannot be undone for one
  // subscription. A quote subscription and a tick subscription on the same symbol give both bits;
  // when one is removed, the other's bit remains.
  for (const auto& [handle, sub] : subscriptions_) {
    for (const std::string& id : sub.ids) {
      const SimSymbol* s = universe_.Find(id);
      if (s != nullptr) subscribedKinds_[s->index] |= sub.kind;
      if (s == nullptr && CSimAlerts::ExchangeOf(id) != 0) subscribedAlerts_.insert(id);
    }
  }
}

// Returns a handle even when no id in the text is known; such ids stay in the subscription and
// match nothing.
int CHQLibrary::AddSubscription(const std::string& symbols, int kind) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  int handle = ++nextSubscription_;
  subscriptions_[handle] = Subscription{UpperIds(SplitSymbolIds(symbols)), kind};
  RebuildSubscribed();
  return handle;
}

bool CHQLibrary::UpdateSubscription(int handle, const std::string& symbols, int kind) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  auto it = subscriptions_.find(handle);
  if (it == subscriptions_.end()) return false;
  it->second = Subscription{UpperIds(SplitSymbolIds(symbols)), kind};
  RebuildSubscribed();
  return true;
}

bool CHQLibrary::RemoveSubscription(int handle) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  if (subscriptions_.erase(handle) == 0) return false;
  RebuildSubscribed();
  return true;
}

bool CHQLibrary::AddMsgEvent(HQMsgEventProc proc, bool alert) {
  if (proc == nullptr) return false;
  std::lock_guard<std::mutex> lock(stateMutex_);
  auto& list = alert ? alertEvents_ : msgEvents_;
  // A callback is listed once per list. Adding it again still returns true, and one removal takes
  // it out.
  if (std::find(list.begin(), list.end(), proc) == list.end()) list.push_back(proc);
  return true;
}

bool CHQLibrary::RemoveMsgEvent(HQMsgEventProc proc, bool alert) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  auto& list = alert ? alertEvents_ : msgEvents_;
  auto it = std::find(list.begin(), list.end(), proc);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

bool CHQLibrary::AddTickAlert(int symbolIndex) {
  if (symbolIndex < 0 || symbolIndex >= static_cast<int>(universe_.Symbols().size())) return false;
  std::lock_guard<std::mutex> lock(stateMutex_);
  // Counted per symbol: two adds need two removals before its trades stop making records.
  ++tickAlerts_[symbolIndex];
  return true;
}

bool CHQLibrary::RemoveTickAlert(int symbolIndex) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  auto it = tickAlerts_.find(symbolIndex);
  if (it == tickAlerts_.end()) return false;
  if (--it->second == 0) tickAlerts_.erase(it);
  return true;
}

int CHQLibrary::TickAlertCount(int symbolIndex) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  auto it = tickAlerts_.find(symbolIndex);
  return it == tickAlerts_.end() ? 0 : it->second;
}

void CHQLibrary::QueueTickAlert(const SimSymbol& symbol, const SimTick& tick) {
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    if (tickAlerts_.count(symbol.index) == 0) return;
  }
  // Runs inside the market's Advance, so the quote belongs to this very trade. The sequence number
  // is used up even when the record comes back empty.
  std::vector<BYTE> record = HQMakeTradeAlertRecord(symbol, tick, market_->Quote(symbol), ++alertSequence_);
  if (record.empty()) return;
  std::lock_guard<std::mutex> lock(alertQueueMutex_);
  pendingAlerts_.push_back(std::move(record));
}

void CHQLibrary::RaisePendingAlerts() {
  std::vector<std::vector<BYTE>> records;
  std::vector<std::pair<int, std::vector<BYTE>>> pushes;
  {
    std::lock_guard<std::mutex> lock(alertQueueMutex_);
    // Swapping empties the queues in one short hold, so callbacks run without the lock and records
    // queued meanwhile wait for the next call. Trade alerts go before pushes, whatever order they
    // were queued in.
    records.swap(pendingAlerts_);
    pushes.swap(pendingPushes_);
  }
  for (const std::vector<BYTE>& record : records) RaiseMsgEvent(kAlertRecordKindTick, record, true);
  for (const auto& [kind, bytes] : pushes) RaiseMsgEvent(kind, bytes, false);
}

void CHQLibrary::QueueSensorPushes() {
  // Taken before the connection test, which is how the lists get emptied while disconnected.
  std::vector<SimSensorAlert> alerts = sensorAlerts_->TakeAlerts();
  std::vector<SimPushedMessage> messages = sensorAlerts_->TakeMessages();
  // The service pushes only to a connected terminal: what was drawn meanwhile is gone, as a live feed's is.
  if (!rtConnected_) return;
  std::lock_guard<std::mutex> lock(alertQueueMutex_);
  for (const SimSensorAlert& alert : alerts) pendingPushes_.emplace_back(HQ_MSG_SYMBOL_ALERT, HQMakeSensorAlertPush(alert));
  for (const SimPushedMessage& message : messages) pendingPushes_.emplace_back(HQ_MSG_PUSH, HQMakePushedMessage(message));
}

void CHQLibrary::RaiseMsgEvent(int kind, const std::vector<BYTE>& data, bool alert) {
  std::vector<HQMsgEventProc> procs;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    // Callbacks run on a copy without the state lock, so one may add or remove events from inside
    // its call. A callback removed during the round can still be called for this record. The data
    // belongs to the caller and is valid during the call.
    procs = alert ? alertEvents_ : msgEvents_;
  }
  for (HQMsgEventProc proc : procs) proc(kind, data.data(), static_cast<int>(data.size()));
}

bool CHQLibrary::AddTimer(HQTimerEventProc proc, void* context) {
  if (proc == nullptr) return false;
  std::lock_guard<std::mutex> lock(stateMutex_);
  // Unlike message events, the same pair may be added twice and is then called twice; each removal
  // takes out one.
  timers_.emplace_back(proc, context);
  return true;
}

bool CHQLibrary::RemoveTimer(HQTimerEventProc proc, void* context) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  auto it = std::find(timers_.begin(), timers_.end(), std::make_pair(proc, context));
  if (it == timers_.end()) return false;
  timers_.erase(it);
  return true;
}

void CHQLibrary::SetAdvanceHook(std::function<void(std::int64_t)> hook) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  advanceHook_ = std::move(hook);
}

int CHQLibrary::Advance(int milliseconds) {
  int trades = 0;
  std::int64_t before = 0, now = 0;
  {
    std::lock_guard<std::mutex> lock(marketMutex_);
    before = market_->Clock().NowMs();
    trades = market_->Advance(milliseconds, this);
    now = market_->Clock().NowMs();
  }
  // Callbacks come after the market lock is released, so they can call methods that take it.
  RaisePendingAlerts();
  std::vector<std::pair<HQTimerEventProc, void*>> timers;
  std::function<void(std::int64_t)> hook;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    // Timers run once per call when the market clock enters another second: 1,950 to 2,010
    // compares 1 with 2 and runs them, 2,010 to 2,060 does not. A single step of 5,000 ms still
    // calls them once.
    if (before / 1000 != now / 1000) timers = timers_;
    hook = advanceHook_;
  }
  StepBackProcs(milliseconds);
  for (const auto& [proc, context] : timers) proc(context);
  if (hook) hook(now);
  return trades;
}

int CHQLibrary::StartBackProc(int total) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  BackProc proc;
  proc.id = ++nextBackProc_;
  proc.total = total;
  backProcs_.push_back(proc);
  return proc.id;
}

bool CHQLibrary::AbortBackProc(int id) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  auto it = std::find_if(backProcs_.begin(), backProcs_.end(), [id](const BackProc& p) { return p.id == id; });
  if (it == backProcs_.end()) return false;
  // An aborted run sends no final report. A finished one is already off the list, so aborting it
  // returns false.
  backProcs_.erase(it);
  return true;
}

void CHQLibrary::StepBackProcs(int milliseconds) {
  std::vector<std::array<std::int32_t, 4>> reports;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    // A step shorter than one item still does one item, so small steps cannot stall a run.
    const int step = std::max(1, milliseconds / HQ_BACK_PROC_MS_PER_ITEM);
    for (BackProc& p : backProcs_) {
      p.done = std::min(p.total, p.done + step);
      reports.push_back({p.total, p.done, p.id, 0});
      // The last step sends two reports, progress and then the end mark. With a total of 5 and
      // steps of 3 the done values are 3, 5 and 5, the last with flag 1. A total of 0 ends on its
      // first step.
      if (p.done == p.total) reports.push_back({p.total, p.done, p.id, 1});
    }
    backProcs_.erase(std::remove_if(backProcs_.begin(), backProcs_.end(),
                                    [](const BackProc& p) { return p.done == p.total; }),
                     backProcs_.end());
  }
  // The reports were copied under the lock, so posting needs neither the lock nor the entries just
  // erased.
  for (const auto& r : reports) Post(HQ_NOTIFY_BACK_PROC, r.data(), sizeof r);
}

void CHQLibrary::OnTrade(const SimSymbol& symbol, const SimTick& tick) {
  ++frames_;
  frameTimeMs_ = tick.timeMs;
  // Comparing the kept count before and after the trade shows whether this trade made an alert, so
  // PostNewAlerts is not run for the others.
  const std::size_t alertsBefore = alerts_->Kept();
  alerts_->OnTrade(symbol, tick);
  sensorAlerts_->OnTrade(symbol, tick);
  // Order books trade against the market whether or not the screens are connected.
  HQTellTradeListeners(symbol, tick, *market_);
  if (!rtConnected_) return;
  QueueTickAlert(symbol, tick);
  // A trade an alert may come from: the subscribed alert ids make their alerts and are told of new ones.
  if (alerts_->Kept() != alertsBefore) PostNewAlerts();
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    // The tests above this point ignore the exchange list; what follows goes out just for
    // exchanges that were added.
    if (exchanges_.count(symbol.exchange) == 0) return;
  }
  PostHtmlItems(symbol);
  PostFixPages(symbol);
  int kinds = 0;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    auto it = subscribedKinds_.find(symbol.index);
    if (it == subscribedKinds_.end()) return;
    kinds = it->second;
  }
  // The size counts the terminating NUL, which Post uses to find the end of the id.
  const size_t size = symbol.id.size() + 1;
  if (kinds & HQ_SUB_QUOTE) Post(HQ_NOTIFY_QUOTE, symbol.id.c_str(), size);
  if (kinds & HQ_SUB_TICK) Post(HQ_NOTIFY_TICK, symbol.id.c_str(), size);
  if (kinds & HQ_SUB_LIST) Post(HQ_NOTIFY_LIST_QUOTE, symbol.id.c_str(), size);
  PostChainQuotes(symbol);
}

// An option chain's bid and ask follow its spot between the chain's own trades: a trade of the spot is a new
// quote of every subscribed contract and month futures of its chain.
void CHQLibrary::PostChainQuotes(const SimSymbol& spot) {
  // Filled on first use and then kept, since the universe does not change. It maps a spot's id to
  // the indexes of the contracts and month futures whose product names that spot.
  if (chainBySpot_.empty()) {
    for (const SimSymbol& s : universe_.Symbols()) {
      const SimChainContract* contract = SimChainContractOf(s.id);
      const SimMonthFutures* futures = contract == nullptr ? SimMonthFuturesOf(s.id) : nullptr;
      const int product = contract != nullptr ? contract->product : futures != nullptr ? futures->product : -1;
      if (product < 0) continue;
      chainBySpot_[SimOptionProducts()[static_cast<size_t>(product)].spot].push_back(s.index);
    }
    // A universe without a chain asks no more.
    if (chainBySpot_.empty()) chainBySpot_[std::string()];
  }
  const auto chain = chainBySpot_.find(spot.id);
  if (chain == chainBySpot_.end()) return;
  // The indexes are gathered under the state lock and posted after it, so the state lock is not
  // held while Post takes its own.
  std::vector<int> quoted;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    for (int index : chain->second) {
      const auto it = subscribedKinds_.find(index);
      if (it != subscribedKinds_.end() && (it->second & HQ_SUB_QUOTE) != 0) quoted.push_back(index);
    }
  }
  for (int index : quoted) {
    const std::string& id = universe_.Symbols()[static_cast<size_t>(index)].id;
    Post(HQ_NOTIFY_QUOTE, id.c_str(), id.size() + 1);
  }
}

void CHQLibrary::PostNewAlerts() {
  std::set<int> exchanges;
  std::set<std::string> subscribed;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    if (subscribedAlerts_.empty()) return;
    exchanges = exchanges_;
    subscribed = subscribedAlerts_;
  }
  for (const std::string& id : CSimAlerts::AlertIds()) {
    if (subscribed.count(id) == 0 || exchanges.count(CSimAlerts::ExchangeOf(id)) == 0) continue;
    const std::size_t count =
        alerts_->Ticks(id, CSimAlerts::kSeriesMain).size() + alerts_->Ticks(id, CSimAlerts::kSeriesSecondBoard).size();
    // A new entry starts at 0, so an id first looked at with 3 alerts posts once and then stays
    // quiet until its count changes. Several new alerts between two looks make one notification.
    std::size_t& posted = alertsPosted_[id];
    if (count == posted) continue;
    posted = count;
    Post(HQ_NOTIFY_TICK, id.c_str(), id.size() + 1);
  }
}

void CHQLibrary::OnNews(const SimNews& news) {
  if (!rtConnected_) return;
  // A headline that names a symbol whose news a reader has open changes that reader's headlines, whether or
  // not the reader subscribed its provider.
  for (const std::string& symbol : hqlib::StockNewsQueriesJoinedBy(news.codes, news.date))
    Post(HQ_NOTIFY_STOCK_NEWS, symbol.c_str(), symbol.size() + 1);
  const std::string code = std::to_string(news.provider);
  HQNewsKey key{};
  CopyText(key.provider, sizeof key.provider, code);
  CopyText(key.date, sizeof key.date, std::to_string(news.date));
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    if (newsSubscriptions_.count(code) == 0) return;
    // Queued before the headline is posted, so a reader reacting to the headline already finds
    // StoryPending true.
    if (news.lateStory)
      pendingStories_.push_back(
          PendingStory{news.provider, news.date, news.serial, news.timeMs + CSimNewsDesk::kLateStoryMs});
  }
  // The first headline of a provider's day opens the day: the subscribers read the provider's days again.
  if (news.serial == 1) Post(HQ_NOTIFY_NEWS_SUNRISE, &key, sizeof key);
  // The day-opening notification went out with first and count at zero; from here the key names
  // this one headline.
  key.first = news.serial;
  key.count = 1;
  Post(HQ_NOTIFY_NEWS_TICK, &key, sizeof key);
}

void CHQLibrary::OnMinute(std::int64_t utcMs) {
  sensorAlerts_->OnMinute(utcMs);
  QueueSensorPushes();
  // The server's clock notification, once a minute while connected.
  if (rtConnected_) Post(HQ_NOTIFY_SERVER_TIME, nullptr, 0);
  // The exchange's revised sector table is announced in the minute it takes effect.
  const std::int64_t revision = SimSectorRevisionMs(market_->StartDate());
  // True for a single minute mark. With a revision at 600,000 the mark 600,000 passes, as 540,000
  // is below it, while 660,000 fails, as 600,000 is not.
  if (rtConnected_ && utcMs >= revision && utcMs - CSimClock::kMinuteMs < revision) {
    const std::uint16_t kind = kSimInfoSectors;
    Post(HQ_NOTIFY_INFO_DATA, &kind, sizeof kind);
  }
  std::vector<PendingStory> ready;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    // Moves the stories not yet due to the front and the due ones to the tail, keeping the order
    // within both. A story due exactly at this minute is ready.
    auto due = std::stable_partition(pendingStories_.begin(), pendingStories_.end(),
                                     [&](const PendingStory& p) { return p.dueMs > utcMs; });
    ready.assign(due, pendingStories_.end());
    pendingStories_.erase(due, pendingStories_.end());
  }
  // Due stories have already left the list, so while disconnected they become readable without a
  // notification and none is sent later.
  if (!rtConnected_) return;
  for (const PendingStory& p : ready) {
    HQNewsKey key{};
    CopyText(key.provider, sizeof key.provider, std::to_string(p.provider));
    CopyText(key.date, sizeof key.date, std::to_string(p.date));
    key.first = p.serial;
    key.count = 1;
    Post(HQ_NOTIFY_NEWS_DETAIL, &key, sizeof key);
    // And once for each symbol the story concerns: its symbol headlines' readers take the story too.
    for (const std::string& code : LiveStorySymbols(*market_, p.provider, p.date, p.serial)) {
      HQStockNewsKey stock{};
      CopyText(stock.symbol, sizeof stock.symbol, code);
      CopyText(stock.date, sizeof stock.date, std::to_string(p.date));
      stock.serial = p.serial;
      Post(HQ_NOTIFY_STOCK_NEWS_DETAIL, &stock, sizeof stock);
    }
  }
}

void CHQLibrary::AddNews(const std::string& provider) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  // OnNews looks the provider up by its plain decimal text, so "7" matches provider 7 and "007"
  // does not.
  ++newsSubscriptions_[provider];
}

bool CHQLibrary::RemoveNews(const std::string& provider) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  auto found = newsSubscriptions_.find(provider);
  if (found == newsSubscriptions_.end()) return false;
  if (--found->second == 0) newsSubscriptions_.erase(found);
  return true;
}

int CHQLibrary::NewsSubscriptions(const std::string& provider) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  auto found = newsSubscriptions_.find(provider);
  return found == newsSubscriptions_.end() ? 0 : found->second;
}

std::vector<std::string> CHQLibrary::SubscribedNews() {
  std::lock_guard<std::mutex> lock(stateMutex_);
  std::vector<std::string> codes;
  for (const auto& entry : newsSubscriptions_) codes.push_back(entry.first);
  return codes;
}

bool CHQLibrary::StoryPending(int provider, int date, int serial) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  // A story stays pending until the first minute mark at or after its due time, not until the due
  // time itself.
  return std::any_of(pendingStories_.begin(), pendingStories_.end(), [&](const PendingStory& p) {
    return p.provider == provider && p.date == date && p.serial == serial;
  });
}

void CHQLibrary::SetPumpRate(int ratePerSecond) {
  WithMarket([&](CSimMarket& m) {
    m.SetRate(ratePerSecond);
    return 0;
  });
  // A rate of zero or less stops the pump; a positive one starts it here without waiting for a
  // connection.
  live_ = ratePerSecond > 0;
  if (!live_) {
    StopPump();
    return;
  }
  std::lock_guard<std::mutex> lock(pumpMutex_);
  if (!pump_.joinable()) {
    pumpStop_ = false;
    pump_ = std::thread([this] { PumpLoop(); });
  }
}

void CHQLibrary::StopPump() {
  std::thread thread;
  {
    std::lock_guard<std::mutex> lock(pumpMutex_);
    // Set under the mutex so the pump cannot miss it between testing its condition and going to
    // sleep.
    pumpStop_ = true;
    thread = std::move(pump_);
  }
  pumpWake_.notify_all();
  // Joined without pumpMutex_, which the pump needs to wake up. The caller must not hold the
  // market lock, which a running Advance needs, and must not be on the pump thread, as in a timer
  // callback, since a thread cannot join itself.
  if (thread.joinable()) thread.join();
}

void CHQLibrary::PumpLoop() {
  // The steady clock keeps a change of the system time from moving the market.
  auto last = std::chrono::steady_clock::now();
  for (;;) {
    {
      std::unique_lock<std::mutex> lock(pumpMutex_);
      if (pumpWake_.wait_for(lock, std::chrono::milliseconds(kPumpPeriodMs), [this] { return pumpStop_; })) return;
    }
    auto now = std::chrono::steady_clock::now();
    if (CatchingUp()) {
      // The day is still being traded up to its start point; real time counts from there.
      last = now;
      continue;
    }
    int elapsed = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count());
    // last is left alone here, so a part of a millisecond counts towards the next round.
    if (elapsed <= 0) continue;
    last = now;
    // Runs without pumpMutex_, so StopPump can set its flag during a long step; the loop sees it
    // at the next wait.
    Advance(elapsed);
    // Only the demo's own market sends its notice: a test's pumped market stays quiet.
    if (live_) RaiseDemoNoticeWhenDue(elapsed);
  }
}

void CHQLibrary::SetEditionCode(const std::string& code) {
  std::lock_guard<std::mutex> lock(stateMutex_);
  editionCode_ = code;
}

void CHQLibrary::RaiseDemoNoticeWhenDue(int elapsedMs) {
  // Adds up time the pump has traded, so the catch-up does not count. A reconnection does not
  // restart it; ResetTo does.
  liveSinceConnectMs_ += elapsedMs;
  if (liveSinceConnectMs_ < kSimDemoNoticeDelayMs) return;
  std::string xml;
  {
    std::lock_guard<std::mutex> lock(stateMutex_);
    // Without a message callback the notice is not marked as sent and is tried again on the next
    // step. Test and mark share one hold, so it is raised once per reset.
    if (demoNoticeSent_ || msgEvents_.empty()) return;
    demoNoticeSent_ = true;
    xml = SimDemoNoticeXml(seed_, editionCode_, CTime::GetCurrentTime().Format("%Y%m%d-%H%M%S"));
  }
  // Raised after the block above because RaiseMsgEvent locks stateMutex_ itself. The bytes carry
  // no terminating NUL; the size passed along gives the length.
  RaiseMsgEvent(HQ_MSG_SYSTEM, std::vector<BYTE>(xml.begin(), xml.end()), false);
}

namespace hqlib {

const SimSymbol* FindTrimmedSymbol(const std::string& id) {
  const std::string trimmed = TrimBlanksTabs(id);
  // Blank text gives null without a lookup.
  return trimmed.empty() ? nullptr : Lib().Universe().Find(trimmed);
}

int ScaledPrice(std::int64_t raw, int decimals) {
  // Rounds because a decimal price is rarely exact in binary: 1.15 times 100 comes out just under
  // 115 and a plain cast would give 114. Halves go away from zero, and the scaled value must fit
  // an int.
  return static_cast<int>(std::llround(SimPriceToDouble(raw) * std::pow(10.0, decimals)));
}

}  // namespace hqlib
