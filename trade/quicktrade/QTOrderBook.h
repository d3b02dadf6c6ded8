#pragma once
// CQTOrderBook: the working orders of the traded symbol, by price and side, as the quick-trade window keeps them
// for its ladder. A price key is "%.4f-%d" of the price and the side's character code (a buy at 100.5 is
// "100.5000-66"); under it each order is filed by "%s-%d" of its order number and its trade kind. A market order
// outside simulated trading is filed at the ladder's market row price. The book owns its orders.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "trade/quicktrade/QTLadderRows.h"

class COrder;

// The orders at one price and side, by order key.
using QTOrderSet = std::map<std::string, std::unique_ptr<COrder>>;

class CQTOrderBook {
 public:
  // The price a market order is filed at outside simulated trading: the ladder's market row.
  static constexpr double kMarketPrice = CQTLadderRows::kMarketPrice;

  CQTOrderBook();
  ~CQTOrderBook();
  CQTOrderBook(const CQTOrderBook&) = delete;
  CQTOrderBook& operator=(const CQTOrderBook&) = delete;

  static std::string PriceKey(double price, char side);
  static std::string OrderKey(const std::string& number, int kind);
  // The order's first and second keys (its order number, then the broker's id); empty for a missing number.
  static std::string FirstKey(const COrder& order);
  static std::string SecondKey(const COrder& order);
  // Where the ladder shows the order: its price, or the market row for a market order outside simulation.
  static double DisplayPrice(const COrder& order, bool simulated);
  // An order the ladder never files: an odd-lot or fixed-price trade kind, or one without any order number.
  static bool IsFiled(const COrder& order);

  // Files the order under its display price and side, replacing any order of the same keys there or at price 0
  // of the side. The sets at the price and at price 0 (either may be null).
  struct Merged {
    const QTOrderSet* atPrice = nullptr;
    const QTOrderSet* atZero = nullptr;
    double price = 0;
  };
  Merged Merge(std::unique_ptr<COrder> order, bool simulated);
  // Removes the order filed under that first key, wherever it is; FALSE when none is. Its price key's price
  // and side.
  bool Remove(const std::string& firstKey, double* price, char* side);
  const QTOrderSet* Find(double price, char side) const;
  // Every order of the book, price key by price key.
  std::vector<COrder*> AllOrders() const;
  // The orders a cancel takes: of the side's keys ('N' every key), or only of the price's key when one is
  // given; never an order the broker did not accept, one with nothing left working, or of an odd-lot or
  // fixed-price kind.
  std::vector<COrder*> CollectCancels(char side, const double* price) const;
  void Clear() { m_book.clear(); }
  bool Empty() const { return m_book.empty(); }

  // The steps an order result goes through before it is filed. With the watermark armed, the finished orders
  // at the end of the list (walked from the last) move the watermark to the time of the last one walked and
  // disarm it; then every finished order not later than the watermark leaves the list (a working order stays).
  static void DropFinished(std::vector<std::unique_ptr<COrder>>* orders, bool* armed, std::int64_t* watermark);

 private:
  std::map<std::string, QTOrderSet> m_book;
};
