// Where the demo's market starts for a person starting the demo at any hour.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "sim/market/SimClock.h"
#include "sim/market/SimDemoDay.h"
#include "sim/market/SimMarket.h"
#include "testsupport/TempFolder.h"

namespace {

struct DemoDayRow {
  const char* when;
  int wallDate, wallTime;    // market-local wall clock of the start
  int openDate;              // the trading day shown, opening at 08:45
  int readyDate, readyTime;  // traded up to here before going live
};

TEST(SimDemoDayTest, StartsOnTheLastSessionTradedUpToAPoint) {
  const DemoDayRow rows[] = {
      {"Saturday night", 20261219, 230000, 20261218, 20261218, 110000},
      {"Sunday noon", 20261220, 120000, 20261218, 20261218, 110000},
      {"Monday before the open", 20261221, 84459, 20261218, 20261218, 110000},
      {"Monday at the futures' open", 20261221, 84500, 20261218, 20261218, 110000},
      {"Monday at the stocks' open", 20261221, 90000, 20261218, 20261218, 110000},
      {"Monday mid-morning", 20261221, 93000, 20261218, 20261218, 110000},
      {"Monday a second before the live hours", 20261221, 105959, 20261218, 20261218, 110000},
      {"Monday at the live hours", 20261221, 110000, 20261221, 20261221, 110000},
      {"Wednesday late morning", 20261216, 110512, 20261216, 20261216, 110512},
      {"Wednesday a second before the live hours end", 20261216, 111459, 20261216, 20261216, 111459},
      {"Wednesday as the live hours end", 20261216, 111500, 20261216, 20261216, 110000},
      {"Wednesday in Shanghai's midday break", 20261216, 113000, 20261216, 20261216, 110000},
      {"Wednesday in the last hour", 20261216, 123000, 20261216, 20261216, 110000},
      {"Wednesday at the close", 20261216, 133000, 20261216, 20261216, 110000},
      {"Friday evening", 20261218, 200000, 20261218, 20261218, 110000},
      {"Thursday just after midnight", 20261217, 100, 20261216, 20261216, 110000},
  };
  for (const auto& row : rows) {
    const SimDemoDay day = SimDemoDayAt(CSimClock::FromLocal(row.wallDate, row.wallTime));
    EXPECT_EQ(day.openMs, CSimClock::FromLocal(row.openDate, kSimDemoOpenTime)) << row.when;
    EXPECT_EQ(day.readyMs, CSimClock::FromLocal(row.readyDate, row.readyTime)) << row.when;
  }
}

TEST(SimDemoDayTest, AMarketAdvancedToTheStartPointHoldsTheMorningsTrades) {
  const SimDemoDay day = SimDemoDayAt(CSimClock::FromLocal(20261219, 230000));
  CSimMarket market(1, day.openMs);
  ASSERT_GT(market.Advance(day.readyMs - day.openMs, nullptr), 0);
  const SimSymbol& tsmc = *market.Universe().Find("2330.TW");
  const CSimTickLog& ticks = market.Ticks(tsmc);
  ASSERT_FALSE(ticks.empty());
  // A morning's worth: stocks trade from 09:00, the last trade falls in the minute before 11:00.
  EXPECT_GE(ticks.front().time, 90000);
  EXPECT_LT(ticks.front().time, 90500);
  EXPECT_GE(ticks.back().time, 105900);
  EXPECT_LT(ticks.back().time, 110000);
  EXPECT_EQ(market.OneMinuteBars(tsmc).size(), 120u);
  EXPECT_EQ(market.Quote(tsmc).date, 20261218);
}

struct DemoRateRow {
  const char* settings;  // the demo settings file's text; null: no file
  std::optional<double> rate;
};

// The demo settings may set the market's rate; a value that is not a whole number in range sets none, where the
// Windows reading would take "200x" as 200 and "fast" as a market that never trades.
TEST(SimDemoDayTest, TheDemoSettingsSetTheMarketsRateOnlyWithAWholeNumberInRange) {
  const DemoRateRow rows[] = {
      {nullptr, std::nullopt},
      {"[Login]\nUser=demo\n", std::nullopt},
      {"[Market]\nRate=200\n", 200},
      {"[market]\nrate = 200 \n", 200},
      {"[Market]\nRate=0\n", 0},
      {"[Market]\nRate=20000\n", 20000},
      {"[Market]\nRate=20001\n", std::nullopt},
      {"[Market]\nRate=-5\n", std::nullopt},
      {"[Market]\nRate=200x\n", std::nullopt},
      {"[Market]\nRate=fast\n", std::nullopt},
      {"[Market]\nRate=\n", std::nullopt},
      {"[Market]\nRate=99999999999999999999\n", std::nullopt},
  };
  for (const DemoRateRow& row : rows) {
    TempFolder dir;
    const std::string file = dir / kSimDemoSettingsFile;
    if (row.settings != nullptr) dir.Write(kSimDemoSettingsFile, row.settings);
    EXPECT_EQ(SimDemoRateOf(file), row.rate) << (row.settings ? row.settings : "no file");
  }
}

}  // namespace
