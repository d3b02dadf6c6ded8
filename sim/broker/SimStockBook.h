#pragma once
// The securities order book of the simulated broker: the order pages (new, change, list, list cancel) and the
// order, fill, trade and holdings queries answer from it. Orders rest until the simulated market trades through their
// price, so they move from new (10) through partly filled (20) to filled (30), or to cancelled (50).
// Conditional orders wait until executed, which places an ordinary order, or cancelled. With the market's quotes
// (a quote board) an order that reaches the opposite best fills there at once, as far as the volume standing there
// goes, and the answers carry the symbols' names. A sell of shares (a cash sell) needs the shares: the account's
// holding from the day before and the day's fills, less what its open sells already hold (for the accounts whose
// holdings it keeps).

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "sim/broker/SimQuoteBoard.h"

using SimForm = std::vector<std::pair<std::string, std::string>>;  // decoded form fields, in order

class CSimStockBook {
 public:
  static constexpr int kStateNew = 10;
  static constexpr int kStatePartly = 20;
  static constexpr int kStateFilled = 30;
  static constexpr int kStateCancelled = 50;
  static constexpr int kStateRejected = 95;
  // The text an order's state shows in the answers and the report page (a refused order's for any other).
  static const char* StateText(int state);

  // One step of an order as the order query's sub-rows list it; its code says which: 0 booked, 3 cut, 4 cancelled,
  // 5 filled, 6 price changed.
  struct Action {
    std::string code, time, odid, matchTime, omid;
    int qcancel = 0, qcurrent = 0, qmatched = 0;
    double price = 0;
  };
  struct Order {
    std::string oid, orderNo, account, stock, side, kind, priceType, cid, tdate, createTime, updateTime;
    std::string orderType;  // 0 (or empty) cash, 1 margin purchase, 2 short sale, 3 day trade
    double price = 0;
    int qty = 0, current = 0, matched = 0, state = kStateNew;
    double amount = 0;  // sum of fill price times fill quantity in units
    std::vector<Action> actions;
  };

  // A conditional order: waiting (10) until executed (30, which places an order) or cancelled (40).
  struct Conditional {
    std::string ioid, date, account, kind, side, stock, compare, reach, createTime, orderOid;
    double price = 0;
    int qty = 0, state = 10;
  };

  // An account's holding of a symbol from the day before the books' day: shares and what they cost (fees in).
  struct Holding {
    std::string account, stock;
    std::string type = "0";  // kHoldingOwnType for the holdings listed apart
    long shares = 0, cost = 0;
  };
  // The refusal of a cash sell of more shares than the account can sell.
  static constexpr const char* kRefusalNoShares = "庫存不足";

  // The market's quotes the book fills against and names symbols from; none: orders fill only by trades.
  void UseQuoteBoard(CSimQuoteBoard* board) { m_board = board; }
  const CSimQuoteBoard* QuoteBoard() const { return m_board; }
  void AddOpeningHolding(const Holding& holding) { m_opening.push_back(holding); }
  // The accounts whose holdings the book keeps: their cash sells need the shares. None told: every account's.
  void KeepHoldingsOf(std::function<bool(const std::string& account)> kept) { m_kept = std::move(kept); }
  const std::vector<Holding>& OpeningHoldings() const { return m_opening; }
  // The holdings now: the opening shares with the day's fills netted in, each holding's cost grown by what the
  // buys cost (fees in) and cut by the sold shares' share of it; only those still held. The next day opens with
  // them, and the holdings page answers their cost.
  std::vector<Holding> HoldingsNow() const;
  // The account's cash at the start of the books' day: what the day before left it (fallback: none kept).
  void SetOpeningCash(const std::string& account, long cash) { m_openingCash[account] = cash; }
  long OpeningCash(const std::string& account, long fallback) const;
  // The symbol's name as the market gives it; empty while it gave none.
  std::string NameOf(const std::string& stock) const;

  // The answer (a /Result document's inner XML) of a securities page, or false for a page it does not serve.
  bool Answer(const std::string& page, const SimForm& form, const std::string& tdate, const std::string& stamp,
              std::string& inner);
  // The market trades volume shares of a symbol at price: resting orders that the price reaches fill in
  // arrival order, as far as the volume goes.
  void Trade(const std::string& stock, double price, int volume, const std::string& stamp);
  // The market's quote of the symbol changed: open orders that now reach the opposite best fill there.
  void Quoted(const std::string& stock, const std::string& stamp);
  const std::vector<Order>& Orders() const { return m_orders; }
  // Shares per unit of an order's quantity: kinds 0 and 2 trade in lots of 1000.
  static int Unit(const std::string& kind);
  // The trade type whose holdings the holdings page lists apart from the others (as their own rows).
  static constexpr const char* kHoldingOwnType = "9";
  // Whether the page places or cancels a list of orders in one post (p0 the count, p1 ... the sets).
  static bool IsListPage(const std::string& page);

 private:
  std::string NewOrder(const SimForm& form, const std::string& tdate, const std::string& stamp);
  std::string Modify(const SimForm& form, const std::string& stamp);
  std::string MultiOrder(const SimForm& form, const std::string& tdate, const std::string& stamp);
  std::string MultiCancel(const SimForm& form, const std::string& stamp);
  std::string QueryAll(const SimForm& form) const;
  std::string Matches(const SimForm& form) const;
  std::string MatchSums(const SimForm& form) const;
  std::string QueryTrade(const SimForm& form, bool second) const;
  // The account's holdings netted from the day's fills, one row per symbol still held; typeName names the
  // column of the kind ("Type" or "TT").
  std::string HoldingRows(const SimForm& form, const char* typeName) const;
  std::string ISet(const SimForm& form, const std::string& tdate, const std::string& stamp);
  std::string IExecute(const SimForm& form, const std::string& tdate, const std::string& stamp);
  std::string ICancel(const SimForm& form);
  std::string IMultiCancel(const SimForm& form);
  std::string IQuery(const SimForm& form) const;
  Conditional* FindConditional(const std::string& ioid);
  Order* Place(const std::string& account, const std::vector<std::string>& f, const std::string& tdate,
               const std::string& stamp, std::string& error);
  Order* Find(const std::string& oid);
  bool Cancel(Order& o, const std::string& stamp);
  // Books a fill of units at price.
  void Fill(Order& o, int units, double price, const std::string& stamp);
  // Fills the order at the opposite best while it reaches it and volume stands there.
  void FillAtBest(Order& o, const std::string& stamp);
  // Whether the order reaches the opposite best the board quotes.
  bool AtBest(const Order& o) const;
  // The shares the account can still sell of the symbol (of trade type 9 or of the others).
  long Sellable(const std::string& account, const std::string& stock, bool ownType) const;

  // The book store writes the books to its file and reads them back (SimBookStore.h).
  friend class CSimBookStore;

  std::vector<Order> m_orders;
  std::vector<Conditional> m_conditionals;
  std::vector<Holding> m_opening;
  std::map<std::string, long> m_openingCash;
  CSimQuoteBoard* m_board = nullptr;
  std::function<bool(const std::string&)> m_kept;
  // Wide enough that no day of orders and fills runs them over.
  long long m_next = 1;
  long long m_fillSerial = 0;
};
