// The market a person's start of the demo makes: a trading day traded up to its start point at any hour once the
// screens connect, against the tests' market, which starts at the open with no trade until a test drives it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "sim/market/SimClock.h"
#include "sim/market/SimDemoDay.h"
#include "testsupport/TempFolder.h"

namespace {

constexpr int kReadyTimeoutMs = 20000;

class DemoMarketTest : public ::testing::Test {
 protected:
  void TearDown() override {
    HQRTDisconnect();
    HQTestReset(1);
  }
  // The screens' connection, which trades the demo's day up to its start point; the pump that then moves the
  // market in real time is stopped again at once, so the market stands (a few milliseconds past that point).
  static void ConnectUntilReady() {
    HQRTConnectInfo info;
    info.pushServer = "sim";
    ASSERT_TRUE(HQRTConnect(info));
    ASSERT_TRUE(HQTestWaitDemoReady(kReadyTimeoutMs));
    HQRTDisconnect();
  }
};

std::vector<HQTickRecord> TicksOf(const char* id) {
  std::vector<HQTickRecord> ticks;
  EXPECT_TRUE(HQGetTicks(id, 0, &ticks));
  return ticks;
}

struct StartRow {
  const char* when;
  int wallDate, wallTime;
  int shownDate;     // the trading day the market holds
  int minuteBefore;  // the minute before the start point (HHMMSS)
  int startPoint;    // the clock stands there (HHMMSS), give or take the pump's few milliseconds
};

TEST_F(DemoMarketTest, AStartAtAnyHourHoldsTheDaysTradesUpToItsStartPoint) {
  const StartRow rows[] = {
      {"Saturday night", 20261219, 230000, 20261218, 105900, 110000},
      {"Wednesday late morning", 20261216, 111000, 20261216, 110900, 111000},
      // Shanghai's midday break is near: the day is shown up to late morning and trades on from there.
      {"Wednesday noon", 20261216, 120000, 20261216, 105900, 110000},
      {"Wednesday mid-morning", 20261216, 103000, 20261215, 105900, 110000},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.when);
    HQTestResetDemo(1, CSimClock::FromLocal(row.wallDate, row.wallTime));
    EXPECT_FALSE(HQTestWaitDemoReady(0)) << "nothing trades before the screens connect";
    EXPECT_TRUE(TicksOf("2330.TW").empty());
    ConnectUntilReady();
    EXPECT_EQ(HQGetServerDate(), row.shownDate);
    EXPECT_GE(HQGetServerTime(), row.startPoint);
    EXPECT_LE(HQGetServerTime(), row.startPoint + 5);
    const std::vector<HQTickRecord> ticks = TicksOf("2330.TW");
    // A morning of trades of one stock, from the stocks' open to the start point.
    ASSERT_GT(ticks.size(), 500u);
    EXPECT_LT(ticks.front().time, 90500);
    EXPECT_GE(ticks.back().time, row.minuteBefore);
    EXPECT_LE(ticks.back().time, HQGetServerTime());
    HQQuoteRecord quote;
    ASSERT_TRUE(HQGetQuoteRecord("2330.TW", &quote));
    EXPECT_EQ(quote.date, row.shownDate);
    EXPECT_EQ(quote.tickCount, static_cast<int>(ticks.size()));
    // Futures open a quarter of an hour before the stocks.
    EXPECT_LT(TicksOf("TXF00.TF").front().time, 90000);
  }
}

TEST_F(DemoMarketTest, AServerClockSetAtTheLoginKeepsItsTimeWhileTheDayIsTraded) {
  HQTestResetDemo(1, CSimClock::FromLocal(20261219, 230000));
  HQSetServerTime(20261219, 230000);
  ConnectUntilReady();
  EXPECT_EQ(HQGetServerDate(), 20261219);
  EXPECT_GE(HQGetServerTime(), 230000);
  EXPECT_LE(HQGetServerTime(), 230005);
}

TEST_F(DemoMarketTest, ATestResetStartsAtTheOpenWithoutTradesEvenWhileADemoDayIsBeingMade) {
  // The reset stops the demo's catch-up first: nothing of it reaches the tests' market.
  HQTestResetDemo(1, CSimClock::FromLocal(20261216, 132900));
  HQRTConnectInfo info;
  info.pushServer = "sim";
  ASSERT_TRUE(HQRTConnect(info));
  HQTestReset(1);
  EXPECT_TRUE(HQTestWaitDemoReady(0)) << "a test market has no day to make";
  EXPECT_TRUE(TicksOf("2330.TW").empty());
  EXPECT_EQ(HQGetServerTime(), 90000);
  HQRTConnect(info);
  EXPECT_TRUE(TicksOf("2330.TW").empty()) << "connecting a test market trades nothing";
  EXPECT_GT(HQTestAdvance(60000), 0);
  EXPECT_FALSE(TicksOf("2330.TW").empty());
}

// The start-up hands the service the program folder, whose demo settings set the market's rate: the morning the
// first connection trades is traded at it. The shortest day the demo shows is the last session up to late morning;
// low rates keep the ten-fold rate's catch-up of it short under the thread checker and still tell the rates apart.
TEST_F(DemoMarketTest, TheRateOfTheProgramFoldersDemoSettingsTradesTheDay) {
  struct RateRow {
    const char* settings;
    size_t ticks = 0;
  } rows[] = {{"[Market]\nRate=2\n"}, {"[Market]\nRate=20\n"}};
  for (RateRow& row : rows) {
    SCOPED_TRACE(row.settings);
    TempFolder program;
    program.Write(kSimDemoSettingsFile, row.settings);
    HQTestResetDemo(1, CSimClock::FromLocal(20261216, 93000));
    ASSERT_TRUE(HQInit(nullptr, program.Path(), "a", "b"));
    ConnectUntilReady();
    row.ticks = TicksOf("2330.TW").size();
  }
  // Random trade times: ten times the rate gives about ten times the trades, never less than five times.
  EXPECT_GT(rows[1].ticks, 5 * rows[0].ticks);
  EXPECT_LT(rows[1].ticks, 15 * rows[0].ticks);
}

}  // namespace
