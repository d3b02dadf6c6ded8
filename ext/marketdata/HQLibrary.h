#pragma once
// The state behind the market-data calls: the simulated market the service runs on, the notification store
// (posted handles pulled once), exchanges, subscriptions, callbacks, the failure switches, the catch-up thread
// that trades the demo's day up to its start point and the pump thread that then moves the market in real time.
// Internal to the library.

#include <array>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ext/marketdata/HQHtmlItems.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "sim/market/SimAlerts.h"
#include "sim/market/SimMarket.h"
#include "sim/market/SimSensorAlerts.h"

// The symbol ids of a comma-separated list, trimmed, empty pieces left out.
std::vector<std::string> SplitSymbolIds(const std::string& text);

// Tells the trade listeners (HQTradeFeed.h) of one trade of the market, with the symbol's quote after it.
void HQTellTradeListeners(const SimSymbol& symbol, const SimTick& tick, const CSimMarket& market);

class CHQLibrary : public ISimMarketListener {
 public:
  static CHQLibrary& Get();
  // The seed of the market a process starts with.
  static constexpr std::uint64_t kNewProcessSeed = 1;
  const CSimUniverse& Universe() const { return universe_; }
  ~CHQLibrary() override;

  // Test switches.
  bool Fails(HQOp op) const { return fail_[static_cast<size_t>(op)].load(); }
  void SetFail(HQOp op, bool fail) { fail_[static_cast<size_t>(op)] = fail; }
  void Reset(std::uint64_t seed, bool live);
  // As Reset without the live market, at a market-local time (HHMMSS) of the tests' start date.
  void ResetAt(std::uint64_t seed, int hhmmss);
  // Back to the start with the demo's market as a start at a wall-clock time makes it (SimDemoDay.h): the day
  // opens and is traded up to the start point on its first connection, as the program's own market is.
  void ResetDemo(std::uint64_t seed, std::int64_t wallUtcMs);
  // Waits until the demo's day is traded up to its start point, which its first connection starts; FALSE when
  // that took longer than timeoutMs (or nothing connected).
  bool WaitDemoReady(int timeoutMs);
  // The market-local date the tests' market starts on at the Taiwan open (0: the fixed Wednesday).
  void SetTestStartDate(int date) { testStartDate_ = date; }
  // Counts the resets, so that what is held of a market is known to belong to the current one.
  std::uint64_t Generation() const { return generation_.load(); }

  // Runs f with the market under its lock.
  template <class F>
  auto WithMarket(F&& f) {
    std::lock_guard<std::mutex> lock(marketMutex_);
    return f(*market_);
  }

  // Runs f with the alert symbols' ticks under the market lock.
  template <class F>
  auto WithAlerts(F&& f) {
    std::lock_guard<std::mutex> lock(marketMutex_);
    return f(*alerts_);
  }

  // Notifications.
  void SetWindow(HWND hwnd);
  HWND Window();
  void SetServerOK(bool ok);
  bool IsServerOK() const { return serverOk_; }
  // Stores the payload under a new handle and posts it (held back until the server is reported OK). FALSE when
  // there is no window or the post failed (the handle is then gone). Market data (quote, tick and list-quote
  // notifications) waits at most once per symbol and kind: while one is posted or held back and not pulled, the
  // next of the same symbol and kind is taken into it, since the receiver reads the newest state when it pulls.
  BOOL Post(int type, const void* payload, size_t size);
  bool Pull(LPARAM handle, int* type, std::vector<BYTE>* payload);
  std::vector<HQPendingNotify> Pending();

  // Connections and exchanges.
  void SetRTConnected(bool connected);
  bool IsRTConnected() const { return rtConnected_; }
  void SetDBConnected(bool connected) { dbConnected_ = connected; }
  bool IsDBConnected() const { return dbConnected_; }
  bool AddExchange(int exchange);
  bool RemoveExchange(int exchange);
  std::vector<int> Exchanges();

  // Subscriptions.
  int AddSubscription(const std::string& symbols, int kind);
  bool UpdateSubscription(int handle, const std::string& symbols, int kind);
  bool RemoveSubscription(int handle);

  // HTML data items (RUZiziz.h; HQHtmlData.cpp).
  bool AddHtmlData(const HQHtmlItemName& name);
  bool RemoveHtmlData(const HQHtmlItemName& name);
  bool ClearHtmlData(const HQHtmlItemName& name);
  bool HtmlDataText(const HQHtmlItemName& name, std::string* text);
  int HtmlDataSubscribers(const HQHtmlItemName& name);

  // Fixed text pages (HQFixPages.cpp): adds counted per page id.
  bool AddFixPage(int pageId);
  bool RemoveFixPage(int pageId);
  // The information data the screens asked for that the service delivers as one text (a fixed page's template):
  // asked for once (HQGetInfoData of rows), it is held from then on.
  void NoteInfoTextAsked(int kind);
  bool InfoTextAsked(int kind);

  // News subscriptions, counted per provider code, and the stories that are not ready yet.
  void AddNews(const std::string& provider);
  bool RemoveNews(const std::string& provider);
  int NewsSubscriptions(const std::string& provider);
  std::vector<std::string> SubscribedNews();
  bool StoryPending(int provider, int date, int serial);

  // Background processes.
  int StartBackProc(int total);
  bool AbortBackProc(int id);

  // Callbacks.
  bool AddMsgEvent(HQMsgEventProc proc, bool alert);
  bool RemoveMsgEvent(HQMsgEventProc proc, bool alert);
  void RaiseMsgEvent(int kind, const std::vector<BYTE>& data, bool alert);
  // Tick alert records (AlertRecord.h): a symbol's trades are written as records while any subscription of it
  // stands; they reach the alert-event callbacks after the market lock is released (RaisePendingAlerts).
  bool AddTickAlert(int symbolIndex);
  bool RemoveTickAlert(int symbolIndex);
  int TickAlertCount(int symbolIndex);
  bool AddTimer(HQTimerEventProc proc, void* context);
  bool RemoveTimer(HQTimerEventProc proc, void* context);

  // Moves the market (on the calling thread) and raises what the moves ask for.
  int Advance(int milliseconds);
  // The edition the service was started for: its demo notice is addressed to it.
  void SetEditionCode(const std::string& code);
  void SetPumpRate(int ratePerSecond);
  // Called once per advance after the market lock is released (the command service's periodic results).
  void SetAdvanceHook(std::function<void(std::int64_t nowMs)> hook);

  // What the service was told (kept for the test switches and the communication summary).
  struct Told {
    std::vector<HQPullFreq> pullFreqs;
    std::vector<std::string> updateData;
    HQRTOptions rt;
    std::string authKey, exchAuth, newsAuth, appAuth;
    std::string msgAuthKey;  // the message library's user key
    std::int64_t serverTimeSetMs = 0;  // market-clock ms when HQSetServerTime was given a value
    std::int64_t serverTimeOffsetMs = 0;
    bool serverTimeSet = false;
    int connects = 0;
    int dataMode = 0;
  };
  template <class F>
  auto WithTold(F&& f) {
    std::lock_guard<std::mutex> lock(stateMutex_);
    return f(told_);
  }
  std::int64_t FrameTime() const { return frameTimeMs_ / 1000; }
  int FramesReceived() const { return frames_; }
  int NotificationsPosted() const { return posted_; }

  // ISimMarketListener (runs under the market lock).
  void OnTrade(const SimSymbol& symbol, const SimTick& tick) override;
  void PostChainQuotes(const SimSymbol& spot);
  void OnNews(const SimNews& news) override;
  void OnMinute(std::int64_t utcMs) override;

 private:
  CHQLibrary();
  void StopPump();
  void PumpLoop();
  void RebuildSubscribed();
  // Posts a tick notification for every subscribed alert id of an added exchange with ticks not yet announced.
  // Called under the market lock.
  void PostNewAlerts();
  // Posts a type-39 notification for every subscribed HTML data item of the symbol whose text the trade
  // changed. Called under the market lock.
  void PostHtmlItems(const SimSymbol& symbol);
  // Posts a fixed-page notification of the symbol's page, when it is added and a trade changed its fields.
  // Called under the market lock.
  void PostFixPages(const SimSymbol& symbol);
  void PostFixPage(const SimSymbol& symbol, int pageId);
  void StepBackProcs(int milliseconds);
  // Queues the alert record of a trade of a tick-subscribed symbol. Called under the market lock.
  void QueueTickAlert(const SimSymbol& symbol, const SimTick& tick);
  // Hands the queued records to the alert-event callbacks, in trade order. Called without the market lock, so a
  // callback may read the market.
  void RaisePendingAlerts();
  // Queues what the sensors drew in a minute as the pushes the service sends while connected. Called under the
  // market lock; RaisePendingAlerts hands them on.
  void QueueSensorPushes();
  // Trades the live market from its open up to the pending start point on a thread of its own, a slice of
  // market time per market lock, so that readers and the start-up never wait for the whole morning; the pump
  // waits for it. Nothing when no day is pending.
  void StartDemoDay();
  void StopCatchUp();
  void SetPendingDemoDay(std::int64_t readyMs);
  void CatchUpLoop(std::int64_t untilMs);
  bool CatchingUp() {
    std::lock_guard<std::mutex> lock(catchUpMutex_);
    return catchingUp_;
  }
  void ResetTo(std::uint64_t seed, std::int64_t startUtcMs, bool live);

  std::array<std::atomic<bool>, static_cast<size_t>(HQOp::Count_)> fail_{};

  const CSimUniverse universe_;  // the same symbols in every market; read without a lock
  std::mutex marketMutex_;
  std::unique_ptr<CSimMarket> market_;
  std::unique_ptr<CSimAlerts> alerts_;              // listens to market_'s trades; under marketMutex_
  std::unique_ptr<CSimSensorAlerts> sensorAlerts_;  // the strategy sensors' draws; under marketMutex_
  std::map<std::string, std::size_t> alertsPosted_;  // alert id -> ticks announced; under marketMutex_

  std::mutex stateMutex_;
  std::set<int> exchanges_;
  struct Subscription {
    std::vector<std::string> ids;
    int kind = 0;
  };
  std::map<int, Subscription> subscriptions_;
  int nextSubscription_ = 0;
  std::unordered_map<int, int> subscribedKinds_;  // symbol index -> kinds
  // The option chain's contracts and month futures by their spot's id, made at the first trade.
  std::unordered_map<std::string, std::vector<int>> chainBySpot_;
  std::set<std::string> subscribedAlerts_;        // alert ids subscribed in any kind
  std::map<std::string, int> newsSubscriptions_;  // provider code -> adds not yet removed
  struct PendingStory {
    int provider = 0, date = 0, serial = 0;
    std::int64_t dueMs = 0;
  };
  std::vector<PendingStory> pendingStories_;
  CHQHtmlItems htmlItems_;
  struct FixPage {
    int adds = 0;
    std::string told;  // the page as its last notification left it
  };
  std::map<int, FixPage> fixPages_;  // page id -> its adds and text
  std::set<int> infoTextsAsked_;
  std::vector<HQMsgEventProc> msgEvents_, alertEvents_;
  std::unordered_map<int, int> tickAlerts_;  // symbol index -> subscriptions of its tick alert records
  std::vector<std::pair<HQTimerEventProc, void*>> timers_;
  Told told_;
  std::function<void(std::int64_t)> advanceHook_;
  struct BackProc {
    int id = 0;
    int total = 0;
    int done = 0;
  };
  std::vector<BackProc> backProcs_;
  int nextBackProc_ = 0;

  std::mutex alertQueueMutex_;
  std::vector<std::vector<BYTE>> pendingAlerts_;  // under alertQueueMutex_
  // The sensor alerts (kind 2) and pushed messages (kind 1) of the minutes just traded, for the message-event
  // callbacks; under alertQueueMutex_.
  std::vector<std::pair<int, std::vector<BYTE>>> pendingPushes_;
  int alertSequence_ = 0;                         // under the market lock

  std::mutex notifyMutex_;
  HWND window_ = nullptr;
  // A market-data notification's symbol and kind; empty symbol for the others.
  using CoalesceKey = std::pair<int, std::string>;
  struct Stored {
    int type = 0;
    std::vector<BYTE> payload;
    CoalesceKey key;
  };
  // Posts a stored handle to the window.
  BOOL SendOut(HWND window, int type, LPARAM handle);
  // Takes a notification out of the store (pulled or undeliverable). Called with notifyMutex_ held.
  void ForgetLocked(std::map<LPARAM, Stored>::iterator it);
  std::map<LPARAM, Stored> notifies_;
  std::map<CoalesceKey, LPARAM> waitingMarketData_;  // the one handle waiting per symbol and kind
  std::vector<LPARAM> heldBack_;
  LPARAM nextHandle_ = 0;

  std::atomic<std::uint64_t> generation_{0};
  std::atomic<int> testStartDate_{0};
  std::atomic<bool> serverOk_{false};
  std::atomic<bool> rtConnected_{false};
  std::atomic<bool> dbConnected_{false};
  std::atomic<std::int64_t> frameTimeMs_{0};
  std::atomic<int> frames_{0};
  std::atomic<int> posted_{0};

  std::mutex catchUpMutex_;
  std::condition_variable catchUpDone_;
  std::thread catchUp_;                 // under catchUpMutex_
  std::atomic<bool> catchUpStop_{false};
  bool catchingUp_ = false;             // under catchUpMutex_
  std::int64_t pendingReadyMs_ = 0;     // under catchUpMutex_: the start point the first connection trades to

  std::mutex pumpMutex_;
  std::condition_variable pumpWake_;
  std::thread pump_;
  bool pumpStop_ = false;
  bool live_ = true;
  // The live market's notice a minute after its first connection: the market's seed picks it, the pump thread
  // counts the time and raises it once per market.
  void RaiseDemoNoticeWhenDue(int elapsedMs);
  std::uint64_t seed_ = kNewProcessSeed;  // under stateMutex_
  std::string editionCode_;               // under stateMutex_
  std::int64_t liveSinceConnectMs_ = 0;   // the pump thread's
  bool demoNoticeSent_ = false;           // under stateMutex_
};

// The wrappers' short ways to the process's library and its test switches.
namespace hqlib {
inline CHQLibrary& Lib() { return CHQLibrary::Get(); }
inline bool Fails(HQOp op) { return Lib().Fails(op); }
// The symbol of an id as a caller passes it, blanks and tabs around it allowed; null for an unknown one.
const SimSymbol* FindTrimmedSymbol(const std::string& id);
// A simulated price (1/10000) as an integer of the symbol's decimals.
int ScaledPrice(std::int64_t raw, int decimals);
// The symbols of the open symbol news queries (HQGetStockNewsSymbol, not cleared) that a headline of a date
// naming these codes joins: each symbol once, in the order of the codes.
std::vector<std::string> StockNewsQueriesJoinedBy(const std::vector<std::string>& codes, int date);
}  // namespace hqlib
