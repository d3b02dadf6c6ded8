// The event desk's observation of the books: after each change of any order, exactly the orders that changed
// give events, found at their place in the book or, when another order stands there, by their id.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sim/broker/SimOrderDesk.h"

namespace sim_order_desk_test {
namespace {

CSimStockBook::Order StockOrder(int n) {
  CSimStockBook::Order o;
  o.oid = "S" + std::to_string(n);
  o.orderNo = "N" + std::to_string(n);
  o.account = "A001";
  o.stock = "2330";
  o.kind = "0";
  o.tdate = "20240102";
  o.price = 500 + n;
  o.qty = o.current = 1;
  return o;
}

// The kinds and order ids of the events recorded from the first'th on.
std::vector<std::string> EventsFrom(const CSimOrderDesk& desk, size_t first) {
  std::vector<std::string> out;
  const std::vector<CSimOrderDesk::Event> events = desk.Events();
  for (size_t i = first; i < events.size(); ++i) out.push_back(std::string(1, events[i].kind) + events[i].oid);
  return out;
}

TEST(SimOrderDeskTest, OnlyTheOrdersThatChangedGiveEventsWhereverTheyStand) {
  CSimOrderDesk desk;
  std::vector<CSimStockBook::Order> book;
  const std::vector<CSimFutureBook::Order> none;
  for (int n = 0; n < 5; ++n) {
    book.push_back(StockOrder(n));
    desk.Observe(book, none);
  }
  ASSERT_EQ(EventsFrom(desk, 0), (std::vector<std::string>{"OS0", "OS1", "OS2", "OS3", "OS4"}));
  struct Step {
    const char* what;
    void (*change)(std::vector<CSimStockBook::Order>&);
    std::vector<std::string> events;
  } steps[] = {
      {"nothing", [](std::vector<CSimStockBook::Order>&) {}, {}},
      {"a fill", [](std::vector<CSimStockBook::Order>& b) { b[2].matched = 1, b[2].amount = 502; }, {"MS2"}},
      {"a price", [](std::vector<CSimStockBook::Order>& b) { b[4].price = 1; }, {"OS4"}},
      {"a cancel", [](std::vector<CSimStockBook::Order>& b) { b[0].state = 40, b[0].current = 0; }, {"OS0"}},
      // The same orders in another order: each is found by its id, none is new.
      {"reversed", [](std::vector<CSimStockBook::Order>& b) { std::reverse(b.begin(), b.end()); }, {}},
      {"a change after", [](std::vector<CSimStockBook::Order>& b) { b[0].price = 2; }, {"OS4"}},
      {"a new one", [](std::vector<CSimStockBook::Order>& b) { b.push_back(StockOrder(9)); }, {"OS9"}},
      // Booked and filled before the desk saw it: its booking, then its fill.
      {"a new one filled at once",
       [](std::vector<CSimStockBook::Order>& b) {
         b.push_back(StockOrder(8));
         b.back().matched = 1, b.back().amount = 508, b.back().state = CSimStockBook::kStateFilled;
       },
       {"OS8", "MS8"}},
  };
  for (const Step& step : steps) {
    const size_t before = desk.Events().size();
    step.change(book);
    desk.Observe(book, none);
    EXPECT_EQ(EventsFrom(desk, before), step.events) << step.what;
  }
}

}  // namespace
}  // namespace sim_order_desk_test
