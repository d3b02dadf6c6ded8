// The demo broker's books trade against the program's simulated market: an order booked at the broker fills at
// the market's own trade price once the market trades through its limit, and not before or elsewhere.

#include <gtest/gtest.h>

#include <httplib.h>

#include <mutex>
#include <string>
#include <vector>

#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/HQTradeFeed.h"
#include "ext/trade/DemoMarketFeed.h"
#include "platform/core/StrFormat.h"
#include "sim/broker/SimBroker.h"

namespace {

constexpr const char* kFeedSymbol = "2330.TW";
constexpr const char* kFeedTradeId = "2330";
constexpr int kFeedMinuteMs = 60 * 1000;

// The trades of one symbol, as the market hands them out.
class TradeRecorder final : public IHQTradeListener {
 public:
  TradeRecorder() { HQAddTradeListener(this); }
  ~TradeRecorder() { HQRemoveTradeListener(this); }
  void OnMarketTrade(const HQMarketTrade& trade) override {
    if (trade.symbolId != kFeedSymbol) return;
    std::lock_guard<std::mutex> lock(mutex_);
    trades_.push_back(trade);
  }
  std::vector<HQMarketTrade> Take() {
    std::lock_guard<std::mutex> lock(mutex_);
    std::vector<HQMarketTrade> out;
    out.swap(trades_);
    return out;
  }

 private:
  std::mutex mutex_;
  std::vector<HQMarketTrade> trades_;
};

class DemoMarketFeedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    HQTestReset(11);
    ASSERT_TRUE(broker_.Start());
  }
  void TearDown() override {
    broker_.Stop();
    HQTestReset(11);
  }
  // Books one lot at the broker as the order page takes it; the price as the book read it.
  double Book(const char* side, double price) {
    httplib::Client client("127.0.0.1", broker_.Port());
    const std::string text = StrFormat("%.2f", price);
    auto res = client.Post("/eOrder.aspx",
                           StrFormat("p0=A001&p1=0&p3=%s&p4=%s&p5=1&p6=L&p7=%s", side, kFeedTradeId, text.c_str()),
                           "application/x-www-form-urlencoded");
    EXPECT_TRUE(res && res->status == 200);
    return std::atof(text.c_str());
  }
  CSimBroker broker_{""};
};

}  // namespace

TEST_F(DemoMarketFeedTest, BookedOrdersFillAtTheMarketsPriceOnceItTradesThroughTheirLimit) {
  TradeRecorder recorder;
  HQTestAdvance(kFeedMinuteMs);
  std::vector<HQMarketTrade> before = recorder.Take();
  ASSERT_FALSE(before.empty());
  const double last = before.back().price;
  EXPECT_EQ(before.back().quantity % 1000, 0) << "stock trades reach the book in shares";

  CDemoMarketFeed feed(&broker_);
  struct Case {
    const char* side;
    double limit;
  } cases[] = {
      {"B", Book("B", last * 0.997)},  // a little under the market: fills when it dips
      {"S", Book("S", last * 1.003)},  // a little over: fills when it rises
      {"B", Book("B", last * 0.5)},    // far under the day's limit: never
  };
  HQTestAdvance(30 * kFeedMinuteMs);
  std::vector<HQMarketTrade> after = recorder.Take();
  ASSERT_FALSE(after.empty());

  std::vector<CSimStockBook::Order> orders = broker_.StockOrders();
  ASSERT_EQ(orders.size(), 3u);
  int filled = 0;
  for (size_t i = 0; i < orders.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    // The first market trade at or through the limit fills the lot at that trade's price.
    const HQMarketTrade* through = nullptr;
    for (const HQMarketTrade& t : after) {
      if (c.side[0] == 'B' ? t.price <= c.limit : t.price >= c.limit) {
        through = &t;
        break;
      }
    }
    if (through == nullptr) {
      EXPECT_EQ(orders[i].state, CSimStockBook::kStateNew);
      EXPECT_EQ(orders[i].matched, 0);
      continue;
    }
    ++filled;
    EXPECT_EQ(orders[i].state, CSimStockBook::kStateFilled);
    EXPECT_EQ(orders[i].matched, 1);
    ASSERT_EQ(orders[i].actions.size(), 2u);
    EXPECT_DOUBLE_EQ(orders[i].actions[1].price, through->price);
  }
  EXPECT_GE(filled, 1) << "the market never reached a near order";
  EXPECT_EQ(orders[2].state, CSimStockBook::kStateNew);
}

TEST_F(DemoMarketFeedTest, AGoneFeedFillsNothingMore) {
  {
    CDemoMarketFeed feed(&broker_);
  }
  TradeRecorder recorder;
  HQTestAdvance(kFeedMinuteMs);
  std::vector<HQMarketTrade> trades = recorder.Take();
  ASSERT_FALSE(trades.empty());
  // A buy above every price of the day would fill at the next trade.
  Book("B", trades.back().price * 2);
  HQTestAdvance(10 * kFeedMinuteMs);
  ASSERT_FALSE(recorder.Take().empty());
  ASSERT_EQ(broker_.StockOrders().size(), 1u);
  EXPECT_EQ(broker_.StockOrders()[0].matched, 0);
}
