#pragma once
// The futures and options order book of the simulated broker: the order pages (new, change, list, list
// cancel), the order and fill queries, the positions and the combined trade query answer from it. Limit orders
// rest until the simulated market trades through their price, market orders ("M") fill at the next trade; fills move the order from new (10)
// through partly filled (20) to filled (30) and build the account's position per contract. With the market's quotes
// (a quote board) a single-contract order that reaches the opposite best fills there at once, as far as the volume
// standing there goes, and the answers carry the contracts' names; positions are valued in money, points times the
// contract's point value.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sim/broker/SimQuoteBoard.h"

class CSimFutureBook {
 public:
  using Form = std::vector<std::pair<std::string, std::string>>;  // decoded form fields, in order

  static constexpr int kStateNew = 10;
  static constexpr int kStatePartly = 20;
  static constexpr int kStateFilled = 30;
  static constexpr int kStateCancelled = 50;
  static constexpr int kStateRejected = 95;

  // One step of an order as the order query's sub-rows list it; its code says which: 0 booked, 3 cut, 4 cancelled,
  // 5 filled, 6 price changed.
  struct Fill {
    std::string action, time, odid, omid, matchTime;
    int qcancel = 0, qcurrent = 0, qty = 0;
    double price = 0;
  };
  struct Order {
    std::string oid, orderNo, account, productType, comm, side, priceType, offset, cond, comm2, side2, cid,
        tdate, createTime, updateTime;
    double price = 0, amount = 0;
    int qty = 0, current = 0, matched = 0, state = kStateNew;
    std::vector<Fill> fills;
  };
  struct Position {
    std::string account, productType, comm;
    std::string comm2;  // the second leg of a spread; empty for a single contract
    long long net = 0;  // contracts, positive long: the fills of many orders may pass an int
    double cost = 0;    // sum of fill prices times contracts of the open side
    double realised = 0;  // points times contracts the closing fills gained (negative: lost)
  };

  // The answer (a /Result document's inner XML) of a futures page, or false for a page it does not serve.
  bool Answer(const std::string& page, const Form& form, const std::string& tdate, const std::string& stamp,
              std::string& inner);
  // The market trades volume contracts of a contract at price: resting orders it reaches fill in arrival order.
  void Trade(const std::string& comm, double price, int volume, const std::string& stamp);
  // The market's quote of the contract changed: open orders that now reach the opposite best fill there.
  void Quoted(const std::string& comm, const std::string& stamp);
  const std::vector<Order>& Orders() const { return m_orders; }
  // The open positions; with closedToo also those the day opened and closed again (their gains stay).
  std::vector<Position> Positions(bool closedToo = false) const;
  // The market's quotes the book fills against and names contracts from; none: orders fill only by trades.
  void UseQuoteBoard(CSimQuoteBoard* board) { m_board = board; }
  // The contract's name as the market gives it; empty while it gave none.
  std::string NameOf(const std::string& comm) const;
  // The contract's last trade price, else fallback.
  double LastPrice(const std::string& comm, double fallback) const;
  // Whether the page places or cancels a list of orders in one post (p0 the count, p1 ... the sets).
  static bool IsListPage(const std::string& page);
  // An account's position held from the day before the books' day (its gains of that day are not carried).
  void AddOpeningPosition(const Position& position);
  // The account's cash at the start of the books' day: what the day before left it (fallback: none kept).
  void SetOpeningCash(const std::string& account, long cash) { m_openingCash[account] = cash; }
  long OpeningCash(const std::string& account, long fallback) const;
  // A position's key: its account and contract; a spread is a position of its own, apart from its legs held
  // singly, kept by both its contracts.
  static std::pair<std::string, std::string> PositionKey(const std::string& account, const std::string& comm,
                                                         const std::string& comm2);

 private:
  // The book store writes the books to its file and reads them back (SimBookStore.h).
  friend class CSimBookStore;

  // f: account, product type, contract, side letters, price type, price, quantity, offset, condition letters,
  // second contract, second side, -, client order id.
  Order* Place(const std::vector<std::string>& f, const std::string& tdate, const std::string& stamp,
               std::string& error);
  Order* Find(const std::string& oid);
  bool Cancel(Order& o, const std::string& stamp);
  void Book(const Order& o, int contracts, double price);
  // Books a fill of contracts at price, and its position.
  void BookFill(Order& o, int contracts, double price, const std::string& stamp);
  bool AtBest(const Order& o) const;
  void FillAtBest(Order& o, const std::string& stamp);
  std::string NewOrder(const Form& form, const std::string& tdate, const std::string& stamp);
  std::string Modify(const Form& form, const std::string& stamp);
  std::string MultiOrder(const Form& form, const std::string& tdate, const std::string& stamp);
  std::string MultiCancel(const Form& form, const std::string& stamp);
  std::string QueryAll(const Form& form) const;
  std::string Matches(const Form& form) const;
  std::string PositionRows(const Form& form) const;
  // The day's orders, fills and open positions in one answer.
  std::string QueryTrade(const Form& form) const;
  // The rows of the account's orders, fills and open positions.
  std::string OrderRows(const Form& form) const;
  std::string FillRows(const Form& form) const;
  std::string OpenPositionRows(const Form& form) const;

  std::vector<Order> m_orders;
  std::map<std::pair<std::string, std::string>, Position> m_positions;  // by account and contract (or spread)
  std::map<std::string, double> m_last;                                  // last trade price per contract
  std::map<std::string, long> m_openingCash;
  CSimQuoteBoard* m_board = nullptr;
  // Wide enough that no day of orders and fills runs them over.
  long long m_next = 1;
  long long m_fillSerial = 0;
};
