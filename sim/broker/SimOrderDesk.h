#pragma once
// The broker's order and fill events, and the event page a terminal follows by long poll: every change the
// order books make to an order (booked, changed, cancelled) is an order event, every fill a match event,
// numbered in the order they happened. The page answers the events of the asked accounts after the number the
// terminal last saw, waiting a bounded time for one to come; asked without a number it answers only the last
// number, so a terminal that starts following never replays the day.

#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "sim/broker/SimFutureBook.h"
#include "sim/broker/SimHeldPoll.h"
#include "sim/broker/SimStockBook.h"

class CSimOrderDesk {
 public:
  static constexpr const char* kPage = "TradeEvents.aspx";
  // The longest a poll is held, whatever it asks.
  static constexpr int kLongestWaitMs = 30000;
  // Markets of the events: securities, futures and options.
  static constexpr int kMarketStock = 1;
  static constexpr int kMarketFutures = 2;

  struct Event {
    long long seq = 0;
    char kind = 'O';  // 'O' an order event, 'M' a match (fill)
    std::string account, orderNo, oid, matchId, symbol;
    int market = kMarketStock;
    int state = 0;
    int quantity = 0;  // a match: the quantity filled; an order: its current quantity
    double price = 0;
    int tradeType = 0;  // the order's trade type (securities) or product type (futures and options)
    int tdate = 0;      // the order's trading date, yyyymmdd
    int fillNo = 0;     // a match: the number of the fill among the order's fills
    int extra = 0;      // the order's extra flag: 0, the books book no order ahead of its session
    // What the trade-message channel's order and fill reports carry besides: the order's side, price type
    // ("L" limit, "M" market), futures offset and condition letters, and the book's time of the change
    // ("yyyymmdd hhmmssmmm").
    std::string side, priceType, offset, condition, time;
  };

  // Records an event for every change since the books were last observed.
  void Observe(const std::vector<CSimStockBook::Order>& stock, const std::vector<CSimFutureBook::Order>& futures);
  // The event page's answer (a /Result document's inner XML) for the form: u0 the accounts (comma-separated),
  // Since the last number seen (absent: none yet), Wait how long to hold the poll in milliseconds.
  std::string Answer(const std::vector<std::pair<std::string, std::string>>& form);
  std::vector<Event> Events() const;
  // Called with every event as it is recorded, under the desk's lock (the trade-message channel publishes it).
  // Set before the server starts.
  void SetRecordHook(std::function<void(const Event&)> hook);
  // Polls held now.
  int Waiting() const;
  // Lets every held poll answer at once and holds no more until Start.
  void Stop();
  void Start();

 private:
  struct Seen {
    int state = 0, current = 0, matched = 0;
    double price = 0;  // a price change is an order event too
  };
  void Record(Event event);
  // Where each order of one book was last seen, by its place in the book: the books only add orders, so an order
  // is found at its place again without a look-up by its id (checked against the id, found by it otherwise).
  struct SeenAt {
    const std::string* oid = nullptr;  // the key of the entry in m_seen
    Seen* seen = nullptr;
  };
  template <class Order>
  void ObserveOne(const Order& o, size_t place, std::vector<SeenAt>& places, int market, const std::string& symbol,
                  int tradeType);

  CSimHeldPoll m_poll;
  std::vector<Event> m_events;
  std::unordered_map<std::string, Seen> m_seen;  // by the book's order id
  std::vector<SeenAt> m_stockPlaces;
  std::vector<SeenAt> m_futurePlaces;
  std::function<void(const Event&)> m_hook;
};
