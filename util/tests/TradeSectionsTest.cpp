// Trade-time sections: read from a key, normalised into the trading day's union (a night session split at
// midnight and leading the day), merged with a benchmark's, and the overlap of two keys' sessions.
#include <gtest/gtest.h>

#include <initializer_list>
#include <iterator>

#include "ext/symbols/StockKey.h"
#include "util/SessionTimes.h"
#include "util/UtilConstants.h"

namespace {

// Sections are in seconds of the day. Midnight as an end is 86400, which keeps it above its start;
// as a start it is 0.
constexpr int64_t kMidnight = 86400;

// Each number packs a start and an end as HHMM: 8451345 is 08:45 to 13:45, or 31500 to 49500
// seconds. Leading zeros are left out, since they would make the literal octal, so 500 means 00:00
// to 05:00.
CStockKey SectionsKey(std::initializer_list<int> tradeTimes) {
  CStockKey key;
  int index = 0;
  for (int t : tradeTimes) key.SetTradeTime(index++, t);
  return key;
}

// The evening part comes first because the key lists it first. Normalising must leave a list alone
// that is already in the order of the trading day.
TEST(TradeSectionsTest, AFuturesKeysSectionsReadInTheOrderOfItsDay) {
  const CStockKey futures = SectionsKey({15002400, 500, 8451345});
  TradeSessions sections;
  GetTradeSessions(&futures, sections);
  EXPECT_EQ(sections, (TradeSessions{{54000, kMidnight}, {0, 18000}, {31500, 49500}}));
  TradeSessions normal;
  NormalizeTradeSections(sections, normal);
  EXPECT_EQ(normal, sections);
}

TEST(TradeSectionsTest, NormalisingGivesTheUnionInTheOrderOfTheTradingDay) {
  struct Row {
    const char* what;
    TradeSessions in;
    TradeSessions out;
  };
  // An end below its start runs over midnight, so {54000, 18000} is split in two; an end equal to
  // its start is empty and dropped. The evening section moves to the front only when another one
  // starts at 0 to continue it. A single section over the whole day stays whole.
  const Row rows[] = {
      {"nothing", {}, {}},
      {"one session", {{32400, 48600}}, {{32400, 48600}}},
      {"sorted", {{48600, 52200}, {32400, 41400}}, {{32400, 41400}, {48600, 52200}}},
      {"overlapping", {{32400, 45000}, {41400, 48600}}, {{32400, 48600}}},
      {"touching", {{32400, 41400}, {41400, 48600}}, {{32400, 48600}}},
      {"inside another", {{32400, 48600}, {36000, 37800}}, {{32400, 48600}}},
      {"missing, negative, past the day, empty",
       {{kNoSessionTime, 100}, {-5, 10}, {90000, 91000}, {500, 500}, {200, kNoSessionTime}, {32400, 48600}},
       {{32400, 48600}}},
      {"over midnight", {{54000, 18000}}, {{54000, kMidnight}, {0, 18000}}},
      {"past midnight by a tail", {{54000, kMidnight + 420}}, {{54000, kMidnight}, {0, 420}}},
      {"ending at midnight", {{54000, kMidnight}}, {{54000, kMidnight}}},
      {"a night session leads the day", {{0, 18000}, {31500, 49500}, {54000, kMidnight}},
       {{54000, kMidnight}, {0, 18000}, {31500, 49500}}},
      {"an evening session without a night keeps the clock's order", {{31500, 49500}, {54000, kMidnight}},
       {{31500, 49500}, {54000, kMidnight}}},
      {"all day", {{0, 50000}, {40000, kMidnight}}, {{0, kMidnight}}},
  };
  for (const Row& row : rows) {
    // Filled beforehand to show that the result replaces the old content, even when it is empty.
    TradeSessions out = {{1, 2}};
    NormalizeTradeSections(row.in, out);
    EXPECT_EQ(out, row.out) << row.what;
  }
}

TEST(TradeSectionsTest, MergingTwoListsGivesTheirUnion) {
  const TradeSessions futures = {{54000, kMidnight}, {0, 18000}, {31500, 49500}};
  struct Row {
    const char* what;
    TradeSessions a;
    TradeSessions b;
    TradeSessions out;
  };
  // Taiwan's 09:00 to 13:30 bridges Hong Kong's break from 12:00 to 13:00, so the union is one
  // section up to 16:00. The index lies wholly within the futures' day section and adds nothing,
  // whichever list comes first.
  const Row rows[] = {
      {"Taiwan and Hong Kong", {{32400, 48600}}, {{34200, 43200}, {46800, 57600}}, {{32400, 57600}}},
      {"Taiwan and the mainland", {{32400, 48600}}, {{34200, 41400}, {46800, 54000}}, {{32400, 54000}}},
      {"apart", {{32400, 41400}}, {{46800, 54000}}, {{32400, 41400}, {46800, 54000}}},
      {"futures and their index", futures, {{32400, 48600}}, futures},
      {"the index and its futures", {{32400, 48600}}, futures, futures},
      {"a benchmark without sections", {{32400, 48600}}, {}, {{32400, 48600}}},
      {"both without", {}, {}, {}},
  };
  for (const Row& row : rows) {
    TradeSessions out;
    MergeTradeSections(row.a, row.b, out);
    EXPECT_EQ(out, row.out) << row.what;
  }
}

// Taiwan (09:00 to 13:30) misses the night key, which ends at 05:00 and starts again at 15:00, but
// meets the futures key through its 08:45 to 13:45 section. A key without sections overlaps
// nothing.
TEST(TradeSectionsTest, SessionsOverlapWhenAnySectionOfOneMeetsOneOfTheOther) {
  const CStockKey taiwan = SectionsKey({9001330});
  const CStockKey hongKong = SectionsKey({9301200, 13001600});
  const CStockKey night = SectionsKey({15002400, 500});
  const CStockKey futures = SectionsKey({15002400, 500, 8451345});
  const CStockKey none = SectionsKey({});
  struct Row {
    // Pointers, so that rows can also pass a null key, which must give FALSE.
    const CStockKey* a;
    const CStockKey* b;
    BOOL overlap;
  };
  const Row rows[] = {
      {&taiwan, &hongKong, TRUE}, {&hongKong, &taiwan, TRUE}, {&taiwan, &futures, TRUE},
      {&taiwan, &night, FALSE},   {&night, &futures, TRUE},   {&taiwan, &none, FALSE},
      {&none, &taiwan, FALSE},    {nullptr, &taiwan, FALSE},  {&taiwan, nullptr, FALSE},
  };
  for (size_t i = 0; i < std::size(rows); ++i)
    EXPECT_EQ(SessionsOverlap(rows[i].a, rows[i].b), rows[i].overlap) << "row " << i;
}

}  // namespace
