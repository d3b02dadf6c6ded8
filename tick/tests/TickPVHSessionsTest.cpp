// The price bins of the price-volume windows over a key of the quote store: the daily data against the day's
// trades by the date of item 9, the daily rows a reader skips or widens, the zoom levels and commands, and the
// day's trades taken in chunks against one batch.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "tick/pvh/TickPVHConstants.h"
#include "tick/pvh/TickPVHSessions.h"
#include "tick/tests/QuoteBoardTrades.h"

namespace {

constexpr const char* kSymbol = "2330.TW";
constexpr long kToday = 20261216;

int LocalSeconds(long date, int hour) {
  std::tm tm{};
  tm.tm_year = static_cast<int>(date / 10000) - 1900;
  tm.tm_mon = static_cast<int>(date / 100 % 100) - 1;
  tm.tm_mday = static_cast<int>(date % 100);
  tm.tm_hour = hour;
  tm.tm_isdst = -1;
  return static_cast<int>(std::mktime(&tm));
}

std::vector<CSession> Shown(const CTickPVHSessions& s) {
  std::vector<CSession> out;
  for (int i = 0; i < s.GetShowCount(); ++i) out.push_back(s.GetShowSession(i));
  return out;
}

class TickPVHSessionsTest : public testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::Clear();
    CStockAttr attr(kSymbol, 1, 1);
    attr.SetDecimalPt(2);
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kSymbol, "2330", kSymbol), attr);
    CQuoteStore::SetField(kSymbol, kFieldQuoteTime, LocalSeconds(kToday, 10));
    CQuoteStore::SetField(kSymbol, kFieldTradeUnit, 1000);
    ASSERT_TRUE(key.Setup(kSymbol, 0, nullptr, "", 0, 0));
  }
  void TearDown() override { CQuoteStore::Clear(); }

  void Trade(int price, int volume) {
    CQuoteStore::AddTick(kSymbol, CTickPVHSessions::kTickFrequency, QuoteBoardTrade(0, price, volume, 0));
  }
  void Refresh() {
    key.UpdateQuote();
    key.UpdateTick(CTickPVHSessions::kTickFrequency, 0, 0);
  }
  // Daily items 1 and 9 (item 9 dated), the source 2 and a rebuild as a symbol change makes it.
  void Daily(const std::vector<std::vector<std::string>>& days, const std::vector<std::vector<std::string>>& dated,
             long date) {
    CQuoteStore::SetDBItems(kSymbol, HQ_DB_PRICE_VOLUME_DAYS, "", days);
    CQuoteStore::SetDBItems(kSymbol, HQ_DB_PRICE_VOLUME_DATED, "", dated, std::vector<long>(dated.size(), date));
    sessions.SetFreq(CTickPVHSessions::kFreqDaily);
    Rebuild();
  }
  void Rebuild() {
    Refresh();
    sessions.RequestDailyData(&key);
    sessions.AddTickSessions(&key, TRUE);
    sessions.LoadDailySessions(&key);
    sessions.BuildShowSessions(&key);
    sessions.ApplyZoom(FALSE);
  }

  CStockKey key;
  CTickPVHSessions sessions;
};

TEST_F(TickPVHSessionsTest, TheDatedItemOfTodayStandsAloneAndAnOlderOneTakesTheDaysTrades) {
  Trade(58000, 3);
  Trade(58100, 2);
  // Item 9 of today already holds the day: only it shows, and a later trade is not taken.
  Daily({{"570", "5000"}}, {{"570", "5000"}, {"580", "3000"}}, kToday);
  EXPECT_EQ(Shown(sessions), (std::vector<CSession>{{57000, 57000, 57000, 5}, {58000, 58000, 58000, 3}}));
  Trade(58200, 4);
  Refresh();
  EXPECT_FALSE(sessions.AcceptsTickUpdate(&key));

  // An older item 9: item 1 and the day's trades.
  Daily({{"570", "5000"}, {"575", "1000", "572", "578"}}, {{"999", "1"}}, kToday - 1);
  EXPECT_TRUE(sessions.AcceptsTickUpdate(&key));
  EXPECT_EQ(Shown(sessions), (std::vector<CSession>{{57000, 57000, 57000, 5},
                                                    {57500, 57800, 57200, 1},
                                                    {58000, 58000, 58000, 3},
                                                    {58100, 58100, 58100, 2},
                                                    {58200, 58200, 58200, 4}}));
  // Source 1 shows the trades alone whatever the daily data.
  sessions.SetFreq(CTickPVHSessions::kFreqTicks);
  sessions.BuildShowSessions(&key);
  EXPECT_EQ(sessions.GetShowCount(), 3);
}

TEST_F(TickPVHSessionsTest, DailyRowsAreSkippedOrWidenedByTheirColumns) {
  Daily({{"100.5", "2000"},         // two columns: a single price
         {"101", "1000", "100.9"},  // three: still a single price
         {"102", "500", "101.5", "102.5"},
         {"103"},  // too few columns
         {"0", "1000"},
         {"104", "0"},
         {"-1", "1000"},
         {"102", "1500", "102", "103"}},  // a price binned before widens its bin
        {{"1", "1"}}, kToday - 1);
  EXPECT_EQ(Shown(sessions),
            (std::vector<CSession>{{10050, 10050, 10050, 2}, {10100, 10100, 10100, 1}, {10200, 10300, 10150, 2}}));
  // Without a quote time or a dated item 9 there are no daily bins.
  CQuoteStore::SetField(kSymbol, kFieldQuoteTime, 0);
  Rebuild();
  EXPECT_EQ(sessions.GetShowCount(), 0);
}

TEST_F(TickPVHSessionsTest, ZoomLevelsShrinkTheShownBinsAndTheCommandsStep) {
  EXPECT_EQ(CTickPVHSessions::GetZoomRowCount(0), 320);
  EXPECT_EQ(CTickPVHSessions::GetZoomRowCount(1), 10);
  EXPECT_EQ(CTickPVHSessions::GetZoomRowCount(5), 160);
  EXPECT_EQ(CTickPVHSessions::GetZoomRowCount(6), 320);
  const struct {
    int bins;
    int startLevel;
    UINT command;
    int level;
    int shown;
    BOOL repaint;
  } cases[] = {
      {500, 0, tickpvh::kCmdFewer, 5, 160, TRUE},  // 320 shown fit level 6, one fewer is 5
      {25, 0, tickpvh::kCmdFewer, 2, 20, TRUE},    // 25 fit level 3 (40), one fewer is 2
      {25, 0, tickpvh::kCmdMore, 3, 25, FALSE},    // more rows change nothing: level 3 stays, no repaint
      {25, 1, tickpvh::kCmdFewer, 1, 10, FALSE},   // no level below 1
      {500, 5, tickpvh::kCmdMore, 6, 320, TRUE},  {500, 2, tickpvh::kCmdAll, 0, 320, TRUE},
      {25, 0, tickpvh::kCmdAll, 0, 25, TRUE},  // already all: the scroll and a repaint
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.bins << " bins at level " << c.startLevel << ", command " << c.command);
    CQuoteStore::ClearTicks(kSymbol, CTickPVHSessions::kTickFrequency);
    for (int i = 0; i < c.bins; ++i) Trade(50000 + i * 5, 1 + i % 3);
    sessions.SetZoom(c.startLevel);
    Rebuild();
    ASSERT_EQ(sessions.GetShowCount(), std::min(c.bins, CTickPVHSessions::GetZoomRowCount(c.startLevel)));
    const CTickPVHSessions::ZoomOutcome outcome = sessions.ApplyZoomCommand(c.command, &key);
    EXPECT_EQ(sessions.GetZoom(), c.level);
    EXPECT_EQ(sessions.GetShowCount(), c.shown);
    EXPECT_EQ(outcome.repaint, c.repaint);
  }
  // The shrunk bins keep the day's volume.
  double total = 0;
  for (const CSession& s : Shown(sessions)) total += s.dVolume;
  EXPECT_DOUBLE_EQ(total, 9 * 1 + 8 * 2 + 8 * 3);
}

TEST_F(TickPVHSessionsTest, TradesTakenInChunksGiveTheBinsOfOneBatch) {
  CTickPVHSessions chunked;
  Refresh();
  chunked.AddTickSessions(&key, TRUE);
  for (int i = 0; i < 300; ++i) {
    // A missing or non-positive price or volume is skipped.
    if (i % 50 == 7) Trade(0, 5);
    if (i % 50 == 8) Trade(50000, 0);
    Trade(50000 + (i * 13) % 40 * 50, 1 + i % 7);
    if (i % 17 == 0) {
      Refresh();
      chunked.AddTickSessions(&key, FALSE);
      EXPECT_EQ(chunked.GetLastTick(), key.GetTickCurrentIndex(1) - 1);
    }
  }
  Refresh();
  EXPECT_TRUE(chunked.AddTickSessions(&key, FALSE));
  EXPECT_FALSE(chunked.AddTickSessions(&key, FALSE));
  chunked.BuildShowSessions(&key);
  Rebuild();
  EXPECT_EQ(Shown(chunked), Shown(sessions));
  EXPECT_EQ(sessions.GetShowCount(), 40);
}

TEST_F(TickPVHSessionsTest, TheVolumeOrderedTableReadsTheLargestFirst) {
  Trade(50000, 2);
  Trade(50100, 9);
  Trade(50200, 5);
  sessions.SetPriceOrder(FALSE);
  Rebuild();
  EXPECT_EQ(sessions.GetShowSession(0).nPrice, 50100);
  EXPECT_EQ(sessions.GetShowSession(2).nPrice, 50000);
}

}  // namespace
