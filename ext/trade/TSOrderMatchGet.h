#pragma once
// The refresh of the orders a trade notice names, off the window thread: a report asks for orders by their keys,
// a worker of the refresh asks the broker for the account's day of orders and fills (the two queries of
// HVPGet_QueryOrderMatch and kin, waited for within HVP_REFRESH_WAIT_MS) and posts what it found to the report's
// window, so the window goes on answering the user however late the broker answers.
//
// Nothing asked is lost: one pair of queries answers any number of orders of one account, so the asks that come
// while a refresh runs wait together for the next one (it starts when the one under way ended, and shows the
// state from after their notices); the asks made under one CBatch (the order and fill reports of one notice)
// share one refresh.

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ext/trade/ITSObject.h"
#include "ext/trade/ITSResult.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/WinTypes.h"

// Which day's lists a refresh asks: the securities ones or the futures and options ones.
enum class TSRefreshMarket { Stock, FutOpt };

// One asked order of a posted refresh: its key, whether it names the order by its number (else by the broker's
// id), the marks of everyone who asked for it (or-ed), and the order with its fills as the broker's day holds
// them (stock or futures as the market; both null when the answers did not come in time or hold no such order).
struct TSOrderRefreshItem {
  HVP_ORDER_KEY key{};
  bool byNumber = false;
  unsigned marks = 0;
  std::shared_ptr<ITSResultStockOrderMatch> stock;
  std::shared_ptr<ITSResultTFXOrderMatch> futures;
};

// What a refresh posts: wParam carries it, and the window's handler owns it
// (std::unique_ptr<TSOrderRefreshAnswer>(reinterpret_cast<TSOrderRefreshAnswer*>(wParam))).
struct TSOrderRefreshAnswer {
  TSRefreshMarket market = TSRefreshMarket::Stock;
  // The trade id of the account asked about.
  std::string account;
  // Both answers came in time and were not refused.
  bool answered = false;
  // The request serial of the refresh's order query (ITSRequest::GetIDPair): a report whose full query was
  // made later holds a state at least as new and leaves the refresh's records alone.
  int serial = 0;
  // How many asks it answers (asks that joined one refresh are answered together).
  int asks = 0;
  std::vector<TSOrderRefreshItem> items;
};

class CTSOrderRefresh {
 public:
  CTSOrderRefresh();
  // Stops: the asks still waiting are dropped, the refresh under way ends within a moment, unposted.
  ~CTSOrderRefresh();
  CTSOrderRefresh(const CTSOrderRefresh&) = delete;
  CTSOrderRefresh& operator=(const CTSOrderRefresh&) = delete;

  // The window the answers are posted to with message (null: none, asks are refused).
  void SetTarget(HWND window, UINT message);
  // Asks for the order the key names, of the account on the service: it joins a waiting refresh of the same
  // market, service and account (an order asked twice there is asked once, with both marks), else a new one;
  // the worker starts it unless a batch is open. FALSE without a target, service or key.
  BOOL Ask(TSRefreshMarket market, ITSObject* service, const HVP_ACCOUNT_INFO& account, const HVP_ORDER_KEY& key,
           bool byNumber, unsigned marks);
  // Drops the waiting asks and ends the refresh under way without posting it; returns within a moment.
  void Stop();
  // TRUE once nothing waits or runs (its answer posted), FALSE after timeoutMs.
  BOOL WaitIdle(DWORD timeoutMs);

  // While a batch lives its refresh's asks gather, and its end lets the worker start them together.
  class CBatch {
   public:
    explicit CBatch(CTSOrderRefresh& refresh);
    ~CBatch();
    CBatch(const CBatch&) = delete;
    CBatch& operator=(const CBatch&) = delete;

   private:
    CTSOrderRefresh& refresh_;
  };

 private:
  struct Pending;
  // Starts the worker when there is work, no batch is open and none runs. Called with mutex_ held.
  void LaunchLocked();
  void Work();

  std::mutex mutex_;
  std::condition_variable idle_;
  HWND window_ = nullptr;
  UINT message_ = 0;
  std::deque<std::unique_ptr<Pending>> waiting_;
  int batches_ = 0;
  bool running_ = false;
  std::thread worker_;
  std::atomic<bool> stop_{false};
};
