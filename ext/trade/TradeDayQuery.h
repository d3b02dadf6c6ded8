#pragma once
// The trade centre's day query: once the user logged in to trade servers, the day's orders and fills of every
// logged-in securities and futures account are asked through the trade-service plug-in (the account trade
// query) on a thread of its own, one account after another, and handed to the trade centre, which keeps them
// where the trade windows and the intraday chart's trade marks read them.

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ext/trade/Order.h"
#include "platform/core/WinTypes.h"

class CTradeCenter;
struct TSResultData;

class CTradeDayQuery {
 public:
  explicit CTradeDayQuery(CTradeCenter* centre) : centre_(centre) {}
  ~CTradeDayQuery();
  CTradeDayQuery(const CTradeDayQuery&) = delete;
  CTradeDayQuery& operator=(const CTradeDayQuery&) = delete;

  // Starts a pass over the logged-in accounts (a pass under way is stopped first).
  void Start();
  // Asks for a pass without waiting: with none under way one starts; with one under way one more runs after it,
  // so whatever changed meanwhile is asked about too. At most one pass waits, however many ask: a burst of
  // notifications costs the pass under way and one more. TRUE when a pass started, FALSE when one was left
  // waiting.
  BOOL Request();
  // Stops the pass: no further account is asked about; the query under way ends with its answer or its
  // transfer's time-out, and its answer is dropped. A waiting pass is dropped too.
  void Stop();
  // TRUE once no pass runs (nor waits), FALSE after timeoutMs.
  BOOL WaitIdle(DWORD timeoutMs);

  // The orders (entry kind 0) and fills (entry kind 1) of one account trade query's typed rows, as the trade
  // centre keeps them; futures is the futures and options query. Other entries (holdings) are left out.
  static void TakeRows(const TSResultData& rows, bool futures, std::vector<COrder>* orders,
                       std::vector<COrder>* fills);

 private:
  void Run();
  void AskServer(int index);
  // Starts the thread of a pass; running_ is already set. Called with controlMutex_ held.
  void Launch();
  // Stops the pass under way and drops a waiting one. Called with controlMutex_ held.
  void StopPass();

  CTradeCenter* centre_;
  // Serialises Start, Request and Stop, which may come from different threads.
  std::mutex controlMutex_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  std::mutex idleMutex_;
  std::condition_variable idle_;
  bool running_ = false;  // a pass runs (or is about to)
  bool pending_ = false;  // one more pass follows the one under way
};
