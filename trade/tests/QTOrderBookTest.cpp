// The quick-trade window's order book: where an order is filed (by price and side, a market order outside
// simulated trading at the ladder's market row), a changed order leaving its old price, the orders a cancel
// takes, and the finished-order watermark of an order result.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "trade/quicktrade/QTOrderBook.h"

namespace qt_order_book_test {

// The tests build order records with MakeOrder, move them into a CQTOrderBook and check the lists
// it hands back. Merge takes an order over and returns the list at its price together with the one
// at price zero; Find reaches the same lists by price and side, and Remove takes an order out by
// its key. The watermark test needs no book and runs the static DropFinished over a plain vector.
// The flag set here makes a record count as accepted, so a test that wants a refused order has to
// clear it.
std::unique_ptr<COrder> MakeOrder(const std::string& number, char side, double price, int quantity = 1,
                                  int filled = 0, int cancelled = 0) {
  auto order = std::make_unique<COrder>();
  order->orderNo = number;
  order->side = side;
  order->price = price;
  order->quantity = quantity;
  order->filled = filled;
  order->cancelled = cancelled;
  order->flag = kOrderFlagAccepted;
  return order;
}

// A price key is the price with four decimals, a dash and the side's character code: a buy at
// 100.5 gives 100.5000-66, since B has code 66. A market order has price 0 in its record and keeps
// it only under simulated trading; otherwise it is filed at 999999999.
TEST(QTOrderBookTest, OrdersAreFiledByPriceAndSideAndAMarketOrderAtTheMarketRowOutsideSimulation) {
  const struct {
    double price;
    int priceKind;
    bool simulated;
    const char* key;
  } cases[] = {
      {100.5, kOrderPriceLimit, false, "100.5000-66"},
      {0.0, kOrderPriceMarket, false, "999999999.0000-66"},
      {0.0, kOrderPriceMarket, true, "0.0000-66"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    CQTOrderBook book;
    auto order = MakeOrder("A1", kOrderSideBuy, c.price);
    order->priceKind = c.priceKind;
    // The price is read before the order is moved into the book, because the pointer is null after
    // the move.
    const double shown = CQTOrderBook::DisplayPrice(*order, c.simulated);
    EXPECT_EQ(CQTOrderBook::PriceKey(shown, kOrderSideBuy), c.key);
    const CQTOrderBook::Merged merged = book.Merge(std::move(order), c.simulated);
    ASSERT_NE(merged.atPrice, nullptr);
    EXPECT_EQ(merged.atPrice->size(), 1u);
    // Compares addresses: Find has to return the very list Merge filed the order in, not an equal
    // one.
    EXPECT_EQ(merged.atPrice, book.Find(shown, kOrderSideBuy));
  }
  EXPECT_EQ(CQTOrderBook::PriceKey(23500, kOrderSideSell), "23500.0000-83");
  EXPECT_EQ(CQTOrderBook::OrderKey("f0002", 0), "f0002-0");
}

TEST(QTOrderBookTest, ARefreshedOrderReplacesItsRecordAndAChangedOneLeavesItsOldPrice) {
  CQTOrderBook book;
  // An order seen at price 0 first (its price not known yet) is replaced when its priced record comes.
  book.Merge(MakeOrder("A1", kOrderSideBuy, 0.0), true);
  // The same order number comes again with a price, so the record filed at 0 has to go, or the
  // order would be listed twice.
  CQTOrderBook::Merged merged = book.Merge(MakeOrder("A1", kOrderSideBuy, 100.0), true);
  ASSERT_NE(merged.atZero, nullptr);
  EXPECT_TRUE(merged.atZero->empty());
  EXPECT_EQ(merged.atPrice->size(), 1u);
  // The same order again at its price: still one record, the newer one.
  merged = book.Merge(MakeOrder("A1", kOrderSideBuy, 100.0, 3), true);
  ASSERT_EQ(merged.atPrice->size(), 1u);
  EXPECT_EQ(merged.atPrice->begin()->second->quantity, 3);
  // A change moves it: it leaves 100 for 99.
  double oldPrice = 0;
  char oldSide = 0;
  // Remove takes the order's key, not its price, and reports through the two pointers where the
  // order had been filed.
  ASSERT_TRUE(book.Remove("A1-0", &oldPrice, &oldSide));
  EXPECT_DOUBLE_EQ(oldPrice, 100.0);
  EXPECT_EQ(oldSide, kOrderSideBuy);
  book.Merge(MakeOrder("A1", kOrderSideBuy, 99.0), true);
  // The list at 100 still exists after its last order left: Find returns a list that is empty, not
  // null.
  EXPECT_TRUE(book.Find(100.0, kOrderSideBuy)->empty());
  EXPECT_EQ(book.Find(99.0, kOrderSideBuy)->size(), 1u);
  EXPECT_FALSE(book.Remove("NONE-0", &oldPrice, &oldSide));
  // Five merges of the same order number leave one record in the whole book.
  EXPECT_EQ(book.AllOrders().size(), 1u);
}

TEST(QTOrderBookTest, ACancelTakesOnlyWorkingAcceptedOrdersOfItsSideOrPrice) {
  CQTOrderBook book;
  book.Merge(MakeOrder("B1", kOrderSideBuy, 100.0), true);
  book.Merge(MakeOrder("B2", kOrderSideBuy, 99.0), true);
  book.Merge(MakeOrder("S1", kOrderSideSell, 101.0), true);
  auto refused = MakeOrder("B3", kOrderSideBuy, 98.0);
  refused->flag = 0;
  book.Merge(std::move(refused), true);
  auto oddLot = MakeOrder("B4", kOrderSideBuy, 97.0);
  oddLot->tradeType = 1;
  book.Merge(std::move(oddLot), true);
  // B5 is accepted but filled 2 of 2, so nothing of it is left to cancel.
  book.Merge(MakeOrder("B5", kOrderSideBuy, 96.0, 2, 2), true);
  const double at100 = 100.0;
  const double at101 = 101.0;
  // A null price takes the orders of a side at every price, and side N takes both sides: B1, B2
  // and S1 make 3. A buy cancel at 101 takes nothing, because only the sell S1 stands there.
  const struct {
    char side;
    const double* price;
    std::size_t taken;
  } cases[] = {{kOrderSideBuy, nullptr, 2}, {kOrderSideSell, nullptr, 1}, {'N', nullptr, 3},
               {kOrderSideBuy, &at100, 1}, {kOrderSideBuy, &at101, 0}, {kOrderSideSell, &at101, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(1, c.side) + (c.price != nullptr ? std::to_string(*c.price) : std::string()));
    const std::vector<COrder*> taken = book.CollectCancels(c.side, c.price);
    EXPECT_EQ(taken.size(), c.taken);
    for (const COrder* order : taken) {
      EXPECT_NE(order->orderNo, "B3") << "not accepted";
      EXPECT_NE(order->orderNo, "B4") << "an odd lot";
      EXPECT_NE(order->orderNo, "B5") << "filled";
    }
  }
}

// An armed call walks back from the end over finished orders and sets the watermark to the time of
// the last one it passes; then finished orders at or before the watermark go. With 10, 20 and 30
// all finished the watermark ends at 10 and two orders stay; with 20 working it stops at 30, and
// only 20 stays.
TEST(QTOrderBookTest, AnArmedWatermarkHidesTheFinishedOrdersUpToTheFinishedOnesAtTheEnd) {
  const auto list = [](std::vector<std::pair<std::int64_t, bool>> orders) {
    std::vector<std::unique_ptr<COrder>> made;
    for (const auto& [time, finished] : orders) {
      auto order = MakeOrder("N" + std::to_string(time), kOrderSideBuy, 100.0, 2, finished ? 2 : 0);
      order->time = time;
      made.push_back(std::move(order));
    }
    return made;
  };
  const struct {
    const char* name;
    std::vector<std::pair<std::int64_t, bool>> orders;
    bool armed;
    std::int64_t watermark;
    std::size_t kept;
    std::int64_t watermarkAfter;
  } cases[] = {
      {"every order finished", {{10, true}, {20, true}, {30, true}}, true, 0, 2, 10},
      {"a working order ends the walk and stays", {{10, true}, {20, false}, {30, true}}, true, 0, 1, 30},
      {"a working order of the watermark's second stays", {{10, false}, {10, true}}, true, 0, 1, 10},
      {"not armed keeps the watermark", {{10, true}, {20, true}}, false, 15, 1, 15},
      {"an empty list", {}, true, 5, 0, 5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto orders = list(c.orders);
    bool armed = c.armed;
    std::int64_t watermark = c.watermark;
    CQTOrderBook::DropFinished(&orders, &armed, &watermark);
    EXPECT_EQ(orders.size(), c.kept);
    EXPECT_EQ(watermark, c.watermarkAfter);
    // Arming lasts for one list that holds orders; an empty list leaves both the arming and the
    // watermark for the next call.
    EXPECT_EQ(armed, c.orders.empty() && c.armed);
  }
}

}  // namespace qt_order_book_test
