// The strategy sensors over a real market run: a few alerts a minute on Taiwan stocks that traded in that minute,
// each alert's numbers those of the market at its trade, the messages on their minutes, and the same draws for
// the same seed whether the market is advanced in one step or in pieces.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "sim/market/SimConstants.h"
#include "sim/market/SimSensorAlerts.h"

namespace {

// Runs the sensors as a listener of a live market and checks what they emit. The market calls the
// feed, which passes trades and minutes on to the sensors, then at each minute takes their alerts
// and messages and matches the alerts with that minute's trades. The tests afterwards read what
// the feed collected over thirty minutes from 9:30, or over ten when comparing seeds and step
// sizes.
const std::int64_t kSensorRunStart = CSimClock::FromLocal(20261216, 93000);
constexpr int kSensorRunMinutes = 30;

// Feeds the sensors and keeps, per minute, the trades the sensors saw (symbol id -> the minute's trades).
class SensorFeed : public ISimMarketListener {
 public:
  SensorFeed(CSimSensorAlerts& sensors) : sensors_(sensors) {}
  void OnTrade(const SimSymbol& symbol, const SimTick& tick) override {
    sensors_.OnTrade(symbol, tick);
    minuteTrades_[symbol.id].push_back(tick);
  }
  void OnNews(const SimNews&) override {}
  // The sensors get the minute first, so that what they emit for it can be taken at once. The
  // trades are cleared last, so an alert cannot be matched with a trade of an earlier minute.
  void OnMinute(std::int64_t utcMs) override {
    sensors_.OnMinute(utcMs);
    std::vector<SimSensorAlert> alerts = sensors_.TakeAlerts();
    perMinute.push_back(alerts.size());
    for (const SimSensorAlert& alert : alerts) {
      // Each alert comes from a trade of its symbol in the minute just ended.
      const auto trades = minuteTrades_.find(alert.symbol);
      // A failed assertion returns from this callback alone: the run goes on, but this minute's
      // remaining alerts and messages are not kept and its trades are not cleared.
      ASSERT_NE(trades, minuteTrades_.end()) << alert.symbol << " did not trade in the minute";
      bool matched = false;
      for (const SimTick& tick : trades->second)
        matched = matched || (SimPriceToDouble(tick.price) == alert.price && tick.time == alert.time);
      EXPECT_TRUE(matched) << alert.symbol << " " << alert.price;
      all.push_back(alert);
    }
    // Keyed by the minute number since the epoch, which lets the schedule test use a plain
    // remainder.
    for (SimPushedMessage& message : sensors_.TakeMessages()) messages[utcMs / 60000].push_back(message);
    minuteTrades_.clear();
  }
  std::vector<size_t> perMinute;
  std::vector<SimSensorAlert> all;
  std::map<std::int64_t, std::vector<SimPushedMessage>> messages;

 private:
  CSimSensorAlerts& sensors_;
  std::map<std::string, std::vector<SimTick>> minuteTrades_;
};

struct SensorRun {
  explicit SensorRun(std::uint64_t seed) : market(seed, kSensorRunStart), sensors(market), feed(sensors) {
    market.SetRate(200);
  }
  // The declaration order matters: members are built in this order, and the sensors take the
  // market and the feed takes the sensors by reference.
  CSimMarket market;
  CSimSensorAlerts sensors;
  SensorFeed feed;
};

TEST(SimSensorAlertsTest, AFewAlertsAMinuteOnStocksWithTheMarketsNumbers) {
  SensorRun run(7);
  run.market.Advance(kSensorRunMinutes * 60 * 1000, &run.feed);
  ASSERT_GE(run.feed.perMinute.size(), static_cast<size_t>(kSensorRunMinutes));
  for (size_t n : run.feed.perMinute) {
    EXPECT_GE(n, static_cast<size_t>(CSimSensorAlerts::kMinAlertsPerMinute));
    EXPECT_LE(n, static_cast<size_t>(CSimSensorAlerts::kMaxAlertsPerMinute + 1));
  }
  std::set<std::string> ids, sensors;
  std::set<int> categories, sources, sides;
  for (const SimSensorAlert& alert : run.feed.all) {
    const SimSymbol* symbol = run.market.Universe().Find(alert.symbol);
    ASSERT_NE(symbol, nullptr);
    EXPECT_EQ(symbol->exchange, kSimExchTW);
    EXPECT_EQ(symbol->kind, SimKind::Stock);
    EXPECT_TRUE(symbol->subExchange == "T" || symbol->subExchange == "O") << "a listed or OTC stock";
    const SimSensor* sensor = CSimSensorAlerts::Find(alert.sensorId);
    ASSERT_NE(sensor, nullptr) << alert.sensorId;
    EXPECT_EQ(alert.source, sensor->source);
    EXPECT_EQ(alert.pushId.size(), static_cast<size_t>(CSimSensorAlerts::kPushIdChars));
    EXPECT_TRUE(ids.insert(alert.pushId).second) << "ids are unique";
    EXPECT_LE(alert.price, alert.upperLimit);
    EXPECT_GE(alert.price, alert.lowerLimit);
    // An unchanged price counts as side 1, together with a rise.
    EXPECT_EQ(alert.side, alert.price >= alert.previousClose ? 1 : 2);
    EXPECT_NEAR(alert.ratioChange, (alert.price - alert.previousClose) / alert.previousClose, 1e-9);
    // Both are clock readings, not epoch times: 93015250 is 9:30:15.250, and dropping the
    // milliseconds gives 93015.
    EXPECT_EQ(alert.triggerTimeMs / 1000, alert.time);
    EXPECT_NE(alert.message.find(symbol->code), std::string::npos);
    sensors.insert(alert.sensorId);
    categories.insert(sensor->category);
    sources.insert(sensor->source);
    sides.insert(alert.side);
  }
  // Depends on the seed and the length of the run: a shorter run or another seed may leave a
  // sensor without an alert.
  EXPECT_EQ(sensors.size(), CSimSensorAlerts::Catalogue().size()) << "every sensor and the price alert fire";
  EXPECT_EQ(categories, (std::set<int>{1, 2}));
  EXPECT_EQ(sources, (std::set<int>{0, 1}));
  EXPECT_EQ(sides, (std::set<int>{1, 2}));
}

TEST(SimSensorAlertsTest, MessagesComeOnTheirMinutes) {
  SensorRun run(7);
  run.market.Advance(kSensorRunMinutes * 60 * 1000, &run.feed);
  int storeAlerts = 0, storeTexts = 0, refreshes = 0, otherMarket = 0;
  for (const auto& [minute, messages] : run.feed.messages) {
    for (const SimPushedMessage& m : messages) {
      // A search from the end limited to position 0 tests for a prefix, as the rest of the text
      // varies.
      if (m.text.rfind("<XSMsg Type=\"1\">", 0) == 0) {
        ++storeAlerts;
        EXPECT_EQ(minute % CSimSensorAlerts::kStoreAlertEveryMinutes, 0);
        EXPECT_EQ(m.pushType, CSimSensorAlerts::kPushTypeStrategyStore);
        EXPECT_NE(m.text.find("<Symbol val=\""), std::string::npos);
      } else if (m.text.rfind("<XSMsg Type=\"3\">", 0) == 0) {
        ++storeTexts;
        EXPECT_EQ(minute % CSimSensorAlerts::kStoreTextEveryMinutes, 0);
      } else if (m.text == "<XSMarketMsg Type=\"1\"/>") {
        ++refreshes;
        EXPECT_EQ(m.pushType, CSimSensorAlerts::kPushTypeMarket);
        EXPECT_EQ(minute % CSimSensorAlerts::kMarketMsgEveryMinutes, 0);
      } else {
        // The last branch takes whatever is left, so a message of an unknown form fails here.
        EXPECT_EQ(m.text, "<XSMarketMsg Type=\"2\"/>");
        ++otherMarket;
      }
    }
  }
  // Exact as long as the period divides the thirty minutes; a period of 4 could fall on 7 or 8 of
  // them, depending on the start.
  EXPECT_EQ(storeAlerts, kSensorRunMinutes / CSimSensorAlerts::kStoreAlertEveryMinutes);
  EXPECT_EQ(storeTexts, kSensorRunMinutes / CSimSensorAlerts::kStoreTextEveryMinutes);
  EXPECT_EQ(refreshes, kSensorRunMinutes / CSimSensorAlerts::kMarketMsgEveryMinutes);
  EXPECT_EQ(otherMarket, kSensorRunMinutes / CSimSensorAlerts::kMarketMsgEveryMinutes);
}

TEST(SimSensorAlertsTest, TheSameSeedDrawsTheSameAlertsInOneStepOrInPieces) {
  SensorRun whole(11), pieces(11), other(12);
  whole.market.Advance(10 * 60 * 1000, &whole.feed);
  // 600 steps of one second cover the same ten minutes as the single step above.
  for (int i = 0; i < 10 * 60; ++i) pieces.market.Advance(1000, &pieces.feed);
  other.market.Advance(10 * 60 * 1000, &other.feed);
  ASSERT_FALSE(whole.feed.all.empty());
  // Must stop the test on a mismatch, because the loop indexes both lists by the first one's size.
  ASSERT_EQ(whole.feed.all.size(), pieces.feed.all.size());
  for (size_t i = 0; i < whole.feed.all.size(); ++i) {
    EXPECT_EQ(whole.feed.all[i].pushId, pieces.feed.all[i].pushId);
    EXPECT_EQ(whole.feed.all[i].symbol, pieces.feed.all[i].symbol);
    EXPECT_EQ(whole.feed.all[i].price, pieces.feed.all[i].price);
  }
  EXPECT_NE(whole.feed.all.front().pushId, other.feed.all.front().pushId) << "another seed draws others";
}

}  // namespace
