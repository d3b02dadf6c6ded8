// The intraday chart's lists beside its symbol and their services: benchmark keys kept while their list stays the
// same, trade records grouped by kind, minute and price, the active price alerts, the CDP levels of the symbol's
// named price levels, trade-mark colours and labels, and the per-minute records of indicators 67 and 68.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/alerts/KvAlertMgr.h"
#include "ext/base/RcFile.h"
#include "ext/login/KvsConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/trade/DealMgr.h"
#include "tick/BenchList.h"
#include "tick/tests/TickChartFixture.h"

namespace {

// Local time of day on a fixed date, as seconds since 1970, under the zone the test pinned.
std::int64_t LocalTime(int h, int m, int s) {
  std::tm parts{};
  parts.tm_year = 2026 - 1900;
  parts.tm_mon = 11;
  parts.tm_mday = 18;
  parts.tm_hour = h;
  parts.tm_min = m;
  parts.tm_sec = s;
  parts.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&parts));
}

class TickChartMarksTest : public TickChartTest {
 protected:
  void SetUp() override {
    TickChartTest::SetUp();
    const char* zone = std::getenv("TZ");
    savedZone = zone != nullptr ? std::string(zone) : std::string();
    hadZone = zone != nullptr;
    setenv("TZ", "Asia/Taipei", 1);
    tzset();
  }
  void TearDown() override {
    StopDealMgr();
    CKvAlertMgr::Reset();
    TickChartTest::TearDown();
    if (hadZone) setenv("TZ", savedZone.c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }
  // An order (query kind 0) or a fill (kind 1) of the chart's symbol.
  static COrder Record(const std::string& number, std::int64_t time, double price, char side = 'B') {
    COrder order;
    order.orderNo = number;
    order.account = "A1";
    order.symbolId = kHostListed;
    order.time = time;
    order.price = price;
    order.side = side;
    order.quantity = 1;
    return order;
  }
  std::string savedZone;
  bool hadZone = false;
};

TEST_F(TickChartMarksTest, TradeRecordsGroupByKindMinuteAndPrice) {
  OpenChart({9001330});
  CTradeCenter* centre = StartDealMgr()->GetTradeCenter();
  const int decimals = Key()->GetAttr().GetDecimalPt();
  ASSERT_EQ(decimals, 2);
  centre->UpdateOrder(Record("1", LocalTime(10, 5, 12), 601.5));
  centre->UpdateOrder(Record("2", LocalTime(10, 5, 48), 601.5));  // the same minute and price: the same group
  centre->AddFill(Record("1", LocalTime(10, 5, 30), 601.5));        // a fill beside the orders: a group of its own
  // Minute 360 at 601.23 and minute 36060 at 1.23: the digits of the two joined would be the same.
  centre->AddFill(Record("3", LocalTime(0, 6, 0), 601.23));
  centre->AddFill(Record("4", LocalTime(10, 1, 0), 1.23));
  centre->UpdateOrder(Record("5", 0, 600.0));  // no time: minute 0
  Chart()->RebuildTradeMarks();

  const auto& marks = Chart()->GetTradeMarks();
  struct Group {
    int kind;
    int minute;
    int price;
    size_t records;
  } expected[] = {
      {kTradeQueryOrders, 0, 60000, 1},
      {kTradeQueryOrders, 36300, 60150, 2},
      {kTradeQueryFills, 360, 60123, 1},
      {kTradeQueryFills, 36060, 123, 1},
      {kTradeQueryFills, 36300, 60150, 1},
  };
  ASSERT_EQ(marks.size(), std::size(expected));
  for (const Group& g : expected) {
    const auto it = marks.find(TradeMarkKey{g.kind, g.minute, g.price});
    ASSERT_NE(it, marks.end()) << g.kind << " " << g.minute << " " << g.price;
    EXPECT_EQ(it->second.size(), g.records) << g.minute;
  }

  // Without the deal manager the marks go with their records.
  StopDealMgr();
  Chart()->RebuildTradeMarks();
  EXPECT_TRUE(Chart()->GetTradeMarks().empty());
}

TEST_F(TickChartMarksTest, OrdersAtTheLimitsTakeTheKeysPrices) {
  OpenChart({9001330});
  CQuoteStore::SetField(kHostListed, kFieldLimitUp, 66000);
  Key()->UpdateQuote();
  CTradeCenter* centre = StartDealMgr()->GetTradeCenter();
  COrder order = Record("1", LocalTime(9, 30, 0), 0.0);
  order.priceKind = kOrderPriceLimitUp;
  centre->UpdateOrder(order);
  Chart()->RebuildTradeMarks();
  const auto& marks = Chart()->GetTradeMarks();
  ASSERT_EQ(marks.size(), 1u);
  EXPECT_EQ(marks.begin()->first, (TradeMarkKey{kTradeQueryOrders, ChartSeconds(9, 30), 66000}));
}

TEST_F(TickChartMarksTest, BenchmarkKeysStayWhileTheirListStaysTheSame) {
  OpenChart({9001330});
  Data()->SetShowBenchmark(true);
  Data()->SetBenchmarkIndex(0);
  std::shared_ptr<CBenchList> list = Data()->GetBenchmarkList(0);
  ASSERT_NE(list, nullptr);
  list->GetItems() = {{kHostListed, true}, {"NOSUCH.TW", true}, {kHostHongKong, true}};
  ASSERT_TRUE(list->EnsureExtraSlot(0));
  list->SetExtraSymbol(0, kHostHongKong);
  list->SetExtraShown(0, TRUE);

  // The unknown symbol gets no key; the extra list counts on index 0.
  ASSERT_TRUE(Chart()->RebuildBenchmarkKeys());
  auto ids = [&] {
    std::vector<std::string> out;
    for (const auto& key : Chart()->GetBenchmarkKeys()) out.push_back(key != nullptr ? key->GetSymbolID() : "null");
    return out;
  };
  EXPECT_EQ(ids(), (std::vector<std::string>{kHostListed, kHostHongKong, kHostHongKong}));
  EXPECT_EQ(Chart()->GetDrawCache().benchmarks.size(), 3u);

  // Without the missing symbol the list matches the keys: they stay (a mark set on one survives).
  list->GetItems()[1].shown = false;
  ASSERT_TRUE(Chart()->RebuildBenchmarkKeys());
  CStockKey* first = Chart()->GetBenchmarkKeys()[0].get();
  first->SetField(kFieldPhase, 77);
  ASSERT_TRUE(Chart()->RebuildBenchmarkKeys());
  ASSERT_EQ(Chart()->GetBenchmarkKeys().size(), 3u);
  EXPECT_EQ(Chart()->GetBenchmarkKeys()[0]->GetField(kFieldPhase), 77);

  // Hiding one symbol makes every key anew.
  list->SetExtraShown(0, FALSE);
  ASSERT_TRUE(Chart()->RebuildBenchmarkKeys());
  EXPECT_EQ(ids(), (std::vector<std::string>{kHostListed, kHostHongKong}));
  EXPECT_NE(Chart()->GetBenchmarkKeys()[0]->GetField(kFieldPhase), 77);

  // A key's symbol notification replaces it in place.
  CStockKey* old = Chart()->GetBenchmarkKeys()[1].get();
  EXPECT_EQ(Chart()->BenchmarkIndexOf(old), 1);
  EXPECT_TRUE(Chart()->ReplaceBenchmarkKey(old));
  EXPECT_EQ(ids(), (std::vector<std::string>{kHostListed, kHostHongKong}));
  EXPECT_FALSE(Chart()->ReplaceBenchmarkKey(nullptr));

  // Benchmark list 1 ignores the extra list; with the benchmarks off no key is kept.
  Data()->SetBenchmarkIndex(1);
  std::shared_ptr<CBenchList> related = Data()->GetBenchmarkList(1);
  related->GetItems() = {{kHostHongKong, true}};
  ASSERT_TRUE(related->EnsureExtraSlot(0));
  related->SetExtraSymbol(0, kHostListed);
  related->SetExtraShown(0, TRUE);
  ASSERT_TRUE(Chart()->RebuildBenchmarkKeys());
  EXPECT_EQ(ids(), (std::vector<std::string>{kHostHongKong}));
  // The extra list it ignores does not make the same list look changed.
  Chart()->GetBenchmarkKeys()[0]->SetField(kFieldPhase, 78);
  ASSERT_TRUE(Chart()->RebuildBenchmarkKeys());
  EXPECT_EQ(Chart()->GetBenchmarkKeys()[0]->GetField(kFieldPhase), 78);
  Data()->SetShowBenchmark(false);
  ASSERT_TRUE(Chart()->RebuildBenchmarkKeys());
  EXPECT_TRUE(Chart()->GetBenchmarkKeys().empty());
}

TEST_F(TickChartMarksTest, AlertPricesAreTheActivePriceAlertsOfTheSymbol) {
  OpenChart({9001330});
  CKvAlertMgr::SetPriceAlert(kHostListed, "a1", "601.50", true);
  CKvAlertMgr::SetPriceAlert(kHostListed, "a2", "590.00", false);
  CKvAlertMgr::SetPriceAlert(kHostHongKong, "a3", "80.00", true);
  {
    auto lock = CKvAlertMgr::AlertWLock();
    KvAlertItem other;
    other.alertId = "a4";
    other.kind = kKvAlertKindPrice;
    other.subKind = 1;
    other.active = true;
    other.priceText = "1.00";
    CKvAlertMgr::AddAlert(kHostListed, other);
  }
  Chart()->RebuildAlertPrices();
  EXPECT_EQ(Chart()->GetAlertPrices(), (std::vector<std::string>{"601.50"}));
  // The lock is free again once the list is read.
  EXPECT_TRUE(CKvAlertMgr::AlertTryWLock().owns_lock());

  struct Case {
    const char* text;
    int decimals;
    int price;
  } cases[] = {{"123.45", 2, 12345}, {"2.675", 2, 268}, {"17", 0, 17}, {"-1.5", 1, -15}, {"abc", 2, kChartMissing}};
  for (const Case& c : cases) EXPECT_EQ(CTickChartWnd::AlertTextToPrice(c.text, c.decimals), c.price) << c.text;
}

TEST_F(TickChartMarksTest, AnAlertUpdateThroughThePaneRefreshesTheChartsAlertPrices) {
  OpenChart({9001330});
  SizeChart(600, 400);
  std::vector<char> record(kTickKvsRecordSize, 0);
  const std::int32_t kind = kTickKvsKindAlerts;
  std::memcpy(record.data() + kTickKvsKindOffset, &kind, sizeof kind);
  auto notify = [&] {
    // The pane refreshes the alert map under the lock and passes the update on once it is free again, so the
    // chart's own read under the same lock cannot deadlock.
    Pane()->SendMessage(WM_KVS_NOTIFY, static_cast<WPARAM>(kTickKvsUpdate), reinterpret_cast<LPARAM>(record.data()));
  };
  CKvAlertMgr::SetPriceAlert(kHostListed, "a1", "601.50", true);
  notify();
  EXPECT_EQ(Chart()->GetAlertPrices(), (std::vector<std::string>{"601.50"}));
  CKvAlertMgr::SetPriceAlert(kHostListed, "a1", "601.50", false);
  CKvAlertMgr::SetPriceAlert(kHostListed, "a2", "598.00", true);
  notify();
  EXPECT_EQ(Chart()->GetAlertPrices(), (std::vector<std::string>{"598.00"}));
}

TEST_F(TickChartMarksTest, CdpLevelsComeFromTheNamedPriceLevels) {
  // The levels are the store's own here: no simulated market answers the key's request for them.
  CQuoteStore::SetDataService({});
  OpenChart({9001330});
  std::vector<std::string> names;
  for (UINT id = kChartStrCdpFirst; id < kChartStrCdpFirst + kChartCdpLevels; ++id) names.push_back(LoadString(id));
  CStockKey::SetInfoArray(kChartCdpDbKind, {{names[0], "highest"}, {names[1], "high"}, {names[2], "low"},
                                            {names[3], "lowest"}, {"OTHER", "other"}});
  struct Case {
    std::vector<std::string> levels;  // AH, NH, NL, AL
    std::vector<int> values;
    std::vector<std::string> descriptions;
  } cases[] = {
      {{"17.5", "17.2", "16.8", "16.5"}, {1750, 1720, 1680, 1650}, {"highest", "high", "low", "lowest"}},
      // Levels 2 and 3 equal: both read level 3's description, a line break and level 2's.
      {{"17.5", "17.0", "17.0", "16.5"}, {1750, 1700, 1700, 1650}, {"highest", "low\nhigh", "low\nhigh", "lowest"}},
      // Levels 2 to 4 equal: the joint text travels down.
      {{"17.5", "17.0", "17.0", "17.0"},
       {1750, 1700, 1700, 1700},
       {"highest", "lowest\nlow\nhigh", "lowest\nlow\nhigh", "lowest\nlow\nhigh"}},
  };
  for (const Case& c : cases) {
    std::vector<std::vector<std::string>> rows;
    for (size_t i = 0; i < c.levels.size(); ++i) rows.push_back({names[i], c.levels[i]});
    rows.push_back({"OTHER", "1.0"});
    CQuoteStore::SetDBItems(kHostListed, kChartCdpDbKind, std::string(), rows);
    ASSERT_TRUE(Key()->UpdateDBData(kChartCdpDbKind, std::string()));
    ASSERT_TRUE(Chart()->LoadCdpLabels(Key()));
    for (size_t i = 0; i < 4; ++i) {
      const CdpLabel& label = Chart()->GetCdpLabels()[i];
      EXPECT_EQ(label.value, c.values[i]) << c.levels[i];
      EXPECT_EQ(label.description, c.descriptions[i]) << c.levels[i];
      EXPECT_EQ(label.priceText, Key()->GetAttr().GetPriceString(c.values[i]));
    }
  }
  // Without a key every level is missing.
  EXPECT_FALSE(Chart()->LoadCdpLabels(nullptr));
  for (const CdpLabel& label : Chart()->GetCdpLabels()) EXPECT_EQ(label.value, kChartMissing);
  CStockKey::SetInfoArray(kChartCdpDbKind, {});
}

TEST_F(TickChartMarksTest, TradeMarkColoursAndLabelsFollowSideAndKind) {
  struct Case {
    char side;
    int kind;
    int colour;
    UINT label;
  } cases[] = {
      {'B', kChartTradeKindOrder, 423, kChartStrBuyOrder}, {'S', kChartTradeKindOrder, 424, kChartStrSellOrder},
      {'B', kChartTradeKindFill, 425, kChartStrBuyFill},   {'S', kChartTradeKindFill, 426, kChartStrSellFill},
      {'B', 2, -1, 0},                                     {'X', kChartTradeKindFill, -1, 0},
  };
  for (const Case& c : cases) {
    int colour = -1;
    CTickChartWnd::TradeMarkColor(c.side, c.kind, colour);
    EXPECT_EQ(colour, c.colour) << c.side << c.kind;
    EXPECT_EQ(CTickChartWnd::TradeMarkLabel(c.side, c.kind), c.label != 0 ? LoadString(c.label) : std::string())
        << c.side << c.kind;
    if (c.label != 0) {
      EXPECT_FALSE(LoadString(c.label).empty());
    }
  }
}

TEST_F(TickChartMarksTest, TradeBoxesStandBesideTheirPointOnlyWhenBothFit) {
  OpenChart({9001330});
  const CRect area(0, 0, 200, 100);
  const CSize box(30, 12);
  struct Case {
    CPoint point;
    BOOL fits;
    CRect first;
    CRect second;
  } cases[] = {
      {{10, 50}, TRUE, {10, 38, 40, 50}, {40, 38, 70, 50}},
      {{140, 50}, TRUE, {140, 38, 170, 50}, {170, 38, 200, 50}},
      {{141, 50}, FALSE, {141, 38, 171, 50}, {171, 38, 201, 50}},  // the quantity box passes the right edge
      {{10, 11}, FALSE, {10, -1, 40, 11}, {40, -1, 70, 11}},       // above the top
  };
  for (const Case& c : cases) {
    CRect first, second;
    EXPECT_EQ(Chart()->PlaceTradeBoxesSimple(area, c.point, box, first, second), c.fits) << c.point.x;
    EXPECT_EQ(first, c.first) << c.point.x;
    EXPECT_EQ(second, c.second) << c.point.x;
    EXPECT_EQ(Chart()->PlaceTradeBoxes(area, c.point, box, first, second), c.fits) << c.point.x;
  }
}

TEST_F(TickChartMarksTest, MinuteRecordsTakeTheLastTickOfTheirMinute) {
  OpenChart({9001330});
  auto add = [&](int time, int a, int b) {
    QuoteFields tick;
    tick[kTickFieldTime].number = time;
    tick[kTickFieldBidOrderVolume].number = a;
    tick[kTickFieldAskOrderVolume].number = b;
    CQuoteStore::AddTick(kHostListed, kChartFreqMinuteRecords, tick);
  };
  add(ChartSeconds(9, 0, 5), 10, 100);
  add(ChartSeconds(9, 0, 40), 12, 110);
  add(ChartSeconds(9, 1, 0), 7, 120);
  add(0, 99, 99);  // no valid time: left out
  Key()->UpdateTick(kChartFreqMinuteRecords, 0, 0);
  EXPECT_EQ(Chart()->FillMinuteRecords(Key(), 0, 4), 1);
  const auto& records = Chart()->GetMinuteRecords();
  ASSERT_EQ(records.size(), 2u);
  EXPECT_EQ(records[0].time, ChartSeconds(9, 0));
  EXPECT_EQ(records[0].valueA, 12);
  EXPECT_EQ(records[0].firstTick, 0);
  EXPECT_EQ(records[0].endTick, 2);
  EXPECT_EQ(records[1].time, ChartSeconds(9, 1));
  EXPECT_EQ(records[1].valueB, 120);
  // The same ticks again change nothing; a tick whose values moved does (a fill from 0 starts the list anew).
  EXPECT_EQ(Chart()->FillMinuteRecords(Key(), 1, 4), 2);
  ASSERT_EQ(records.size(), 2u);
  CQuoteStore::ReplaceTicksFrom(kHostListed, kChartFreqMinuteRecords, 2, {[] {
                                  QuoteFields tick;
                                  tick[kTickFieldTime].number = ChartSeconds(9, 1, 0);
                                  tick[kTickFieldBidOrderVolume].number = 8;
                                  tick[kTickFieldAskOrderVolume].number = 121;
                                  return tick;
                                }()});
  Key()->UpdateTick(kChartFreqMinuteRecords, 0, 0);
  EXPECT_EQ(Chart()->FillMinuteRecords(Key(), 2, 3), 1);
  EXPECT_EQ(records[1].valueA, 8);
  EXPECT_EQ(Chart()->FillMinuteRecords(Key(), 0, 3), 1);
  // A first index outside the ticks, or more ticks than the key holds, fail.
  EXPECT_EQ(Chart()->FillMinuteRecords(Key(), 3, 3), 0);
  EXPECT_EQ(Chart()->FillMinuteRecords(Key(), 0, 4), 0);
}

}  // namespace
