#include <gtest/gtest.h>

#include <map>
#include <set>

#include <cmath>
#include <cstdio>
#include <cstring>
#include <string>
#include <tuple>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/WarrantCalcEngine.h"
#include "data/DataConstants.h"
#include "data/MarketFeed.h"
#include "data/QuoteFieldRules.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQAlertTicks.h"
#include "data/tests/MarketFeedFixture.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "ext/symbols/SymbolConstants.h"

namespace {

using MarketFeedTest = MarketFeedFixture<3>;

TEST_F(MarketFeedTest, TheUniverseReachesTheStoreTheTableAndTheGroups) {
  const auto tsmc = CQuoteStore::Find("2330.TW");
  ASSERT_TRUE(tsmc.has_value());
  EXPECT_EQ(tsmc->info.exchId, 1);
  EXPECT_EQ(tsmc->fields.at(kFieldReference).number, 104500);  // 1045.00 with two decimals
  EXPECT_EQ(tsmc->fields.at(kFieldReference).text, "1045.00");
  std::string code;
  ASSERT_TRUE(mgr.LookUpSymbolGetString(kLookupExchangeCode, "2330.TW", "", code));
  EXPECT_EQ(code, "TW");
  std::string first;
  mgr.GetFirstSymbol(first, nullptr);
  EXPECT_NE(first, "TSE.TW");  // the first exchange group gives a symbol
  EXPECT_TRUE(CQuoteStore::IsKnown(first));
  // The markets with bid and ask statistics, each last in its sub-group of the statistics group.
  CKVSymbolListMgr* lists = mgr.GetSymbolListMgr();
  ASSERT_NE(lists, nullptr);
  ASSERT_EQ(lists->GetGroupCount(kFeedStatisticsGroupType), 1);
  std::string group;
  ASSERT_TRUE(lists->GetGroupInfo(kFeedStatisticsGroupType, 0, group));
  EXPECT_EQ(lists->GetSubGroups(kFeedStatisticsGroupType, group), (std::vector<std::string>{"TSE", "OTC", "WNEI"}));
  for (const char* market : {"OTC.TW", "WNEI.TE"}) {
    const std::string id(market);
    int handle = 0;
    ASSERT_TRUE(lists->GetGroupHandle(kFeedStatisticsGroupType, group + "," + id.substr(0, id.find('.')), handle, 0));
    SymbolRecord last;
    ASSERT_TRUE(lists->GetGroupSymbolInfo(handle, lists->GetGroupSymbolCount(handle) - 1, last));
    EXPECT_EQ(last.GetID(), id);
  }
  // Loading one exchange again keeps one sub-group per market.
  ASSERT_TRUE(LoadMarketSymbols(mgr, 1));
  EXPECT_EQ(lists->GetSubGroups(kFeedStatisticsGroupType, group).size(), 3u);
}

// The symbol menus and a symbol's default pages are chosen by the type and sub-type the table answers.
TEST_F(MarketFeedTest, TheTableAnswersEachSymbolsTypeAndSubTypeAsTheServiceGivesThem) {
  HQBaseAttr* attrs = nullptr;
  int count = 0;
  ASSERT_TRUE(HQGetBaseAttrs("2330.TW,0050.TW,TXF00.TF", &attrs, &count, 1));
  ASSERT_EQ(count, 3);
  std::set<int> types;
  for (int i = 0; i < count; ++i) {
    const std::string id = attrs[i].info.id;
    SCOPED_TRACE(id);
    int type = -1;
    int subType = -1;
    ASSERT_TRUE(mgr.LookUpSymbolGetInt(kSymbolFieldType, id, "", &type));
    ASSERT_TRUE(mgr.LookUpSymbolGetInt(kSymbolFieldSubType, id, "", &subType));
    EXPECT_EQ(type, attrs[i].symbolType);
    EXPECT_EQ(subType, attrs[i].subType);
    types.insert(type);
  }
  delete[] attrs;
  EXPECT_EQ(types.size(), 2u) << "a stock and a future differ in type";
}

// The signal filters tell a stock's board by the table: Taiwan's listed and OTC boards, the mainland's A shares; a
// Hong Kong stock has none. The table holds no exchange number: a symbol-table notice of every exchange reloads
// the keys of the symbols that have one.
TEST_F(MarketFeedTest, TheTableAnswersEachStocksBoard) {
  const struct {
    const char* id;
    const char* board;  // null: none
  } kRows[] = {{"2330.TW", "T"}, {"6488.TW", "O"}, {"600000.SH", "A"}, {"0005.HK", nullptr}};
  std::string joined;
  for (const auto& row : kRows) joined += std::string(joined.empty() ? "" : ",") + row.id;
  HQBaseAttr* attrs = nullptr;
  int count = 0;
  ASSERT_TRUE(HQGetBaseAttrs(joined, &attrs, &count, 1));
  delete[] attrs;
  ASSERT_EQ(count, 4);
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.id);
    int exchange = -1;
    EXPECT_FALSE(mgr.LookUpSymbolGetInt(kSymAttrExchange, row.id, "", &exchange));
    std::string board;
    const CSymbolTableMgr* table = mgr.GetSymbolTableMgr();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->LookUpSymbolGetString(kSymAttrBoard, row.id, "", board), row.board != nullptr ? 1 : 0);
    if (row.board != nullptr) {
      EXPECT_EQ(board, row.board);
    }
  }
}

TEST_F(MarketFeedTest, AQuoteNotificationUpdatesTheStoreBeforeThePanesSeeIt) {
  HQTestAdvance(60000);  // a minute of trading
  HQQuoteRecord quote;
  ASSERT_TRUE(HQGetQuoteRecord("2330.TW", &quote));
  ASSERT_GT(quote.last, 0);
  CStockKey key;
  ASSERT_TRUE(key.Setup("2330.TW", 0, nullptr, "", 1, 0));
  mgr.SetMarketFeed(TRUE);
  ::SendMessage(mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>("2330.TW"));
  key.UpdateQuote();
  EXPECT_EQ(key.GetField(kFieldLast), static_cast<int>(std::lround(quote.last * 100)));
  EXPECT_TRUE(key.IsQuoteValid());
  EXPECT_FALSE(ApplyMarketQuote("NOPE.TW"));
}

}  // namespace

namespace {

TEST_F(MarketFeedTest, RelatedSymbolsAndBenchmarks) {
  std::vector<std::string> ids = {"kept"};
  for (int kind : {0, 10}) {
    EXPECT_FALSE(mgr.GetRelatedIDs("2330.TW", kind, ids)) << kind;
    EXPECT_EQ(ids, std::vector<std::string>{"kept"}) << kind;
  }
  CStockList* list = nullptr;
  CStockAttr attr("2330.TW", 1, 1);
  EXPECT_FALSE(mgr.GetRelatedList(&attr, 0, &list));
  EXPECT_EQ(list, nullptr);
  CStockAttr unknown("NOPE.TW", 1, 1);
  EXPECT_FALSE(mgr.GetRelatedList(&unknown, 1, &list));
  CStockAttr tooLong("ABCDEFGHIJKLMNOPQRSTU.TW", 1, 1);
  EXPECT_FALSE(mgr.GetBenchmarkList(&tooLong, &list));
  // What the service relates, the list holds in the same order.
  int kindsWithSymbols = 0;
  for (int kind = 1; kind <= 9; ++kind) {
    std::vector<std::string> related;
    if (!mgr.GetRelatedIDs("2330.TW", kind, related) || related.empty()) continue;
    ++kindsWithSymbols;
    ASSERT_TRUE(mgr.GetRelatedList(&attr, kind, &list)) << kind;
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetCount(), static_cast<int>(related.size())) << kind;
    std::string first;
    list->GetSymbolID(0, first, FALSE);
    EXPECT_EQ(first, related[0]) << kind;
    list->Release();
    list = nullptr;
  }
  EXPECT_GT(kindsWithSymbols, 0);  // the stock's sector peers at least
  std::string benchmark;
  ASSERT_TRUE(mgr.GetBenchmarkSymbol("2330.TW", benchmark));
  EXPECT_EQ(benchmark, "TSE.TW");
  ASSERT_TRUE(mgr.GetBenchmarkList(&attr, &list));
  std::string first;
  list->GetSymbolID(0, first, FALSE);
  EXPECT_EQ(first, benchmark);
  list->Release();
}

}  // namespace

namespace {

TEST(MarketFeedTableTest, ASymbolTableNotificationLoadsThatExchange) {
  HQTestReset(3);
  CQuoteStore::Clear();
  CStockMgr mgr;
  ASSERT_TRUE(mgr.Create(nullptr, kStockMgrCtrlId));
  ASSERT_TRUE(mgr.Init());
  const std::int16_t hk = HQ_EXCH_HK;
  ::SendMessage(mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsSymbolTable, reinterpret_cast<LPARAM>(&hk));
  EXPECT_FALSE(CQuoteStore::IsKnown("0700.HK"));  // the feed is off
  mgr.SetMarketFeed(TRUE);
  ::SendMessage(mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsSymbolTable, reinterpret_cast<LPARAM>(&hk));
  EXPECT_TRUE(CQuoteStore::IsKnown("0700.HK"));
  EXPECT_FALSE(CQuoteStore::IsKnown("2330.TW"));  // another exchange
  mgr.Fini();
  CQuoteStore::Clear();
}

}  // namespace

namespace {

TEST_F(MarketFeedTest, ASymbolChangeReadsTheChangedRecordsAgain) {
  mgr.SetMarketFeed(TRUE);
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, "2330.TW", "2330", "stale"), CStockAttr("2330.TW", 1, 1));
  HqsSymbolChangePayload change;
  change.count = 1;
  std::memcpy(change.ids[0], "2330.TW", 7);
  change.exchId = 1;
  change.kind = 3;
  ::SendMessage(mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsSymbolChange, reinterpret_cast<LPARAM>(&change));
  ASSERT_TRUE(CQuoteStore::Find("2330.TW").has_value());
  EXPECT_NE(CQuoteStore::Find("2330.TW")->info.GetName(), "stale");
  EXPECT_EQ(CQuoteStore::Find("2330.TW")->attr.GetDecimalPt(), 2);
}

TEST_F(MarketFeedTest, TheServerTimeReachesTheHost) {
  int told = 0;
  StockMgrHost host;
  host.onServerTime = [&told](int date, int time) {
    EXPECT_GT(date, 20000101);
    EXPECT_GE(time, 0);
    EXPECT_LT(time, 240000);
    ++told;
  };
  mgr.SetHost(host);
  ::SendMessage(mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsServerTime, 0);
  EXPECT_EQ(told, 1);
}

}  // namespace

namespace {

TEST(ExtAttrTest, TagsOfAnExtendedAttributeText) {
  const struct {
    const char* text;
    const char* tag;
    const char* value;
  } rows[] = {{"U=2330.TW;K=600;S=C", "K", "600"}, {"U=2330.TW;K=600;S=C", "S", "C"}, {"U=2330.TW", "K", "--"},
              {"Semiconductors", "V1", "Semiconductors"}, {"U=2330.TW", "", "U=2330.TW"}};
  for (const auto& r : rows) EXPECT_EQ(CStockKey::ParseExtAttr(r.text, r.tag), r.value) << r.text << " " << r.tag;
}

TEST_F(MarketFeedTest, WarrantsCarryTheirUnderlyingStrikeAndSide) {
  // Find a warrant of the universe through the service's own relation of 2330.TW.
  std::vector<std::string> warrants;
  ASSERT_TRUE(mgr.GetRelatedIDs("2330.TW", 1, warrants));
  ASSERT_FALSE(warrants.empty());
  CStockKey key;
  ASSERT_TRUE(key.Setup(warrants[0], 0, nullptr, "", 1, 0));
  std::string text;
  key.GetFieldString(kFieldUnderlying, text, 0);
  EXPECT_EQ(text, "2330.TW");
  key.GetFieldString(kFieldCallPut, text, 0);
  EXPECT_TRUE(text == "C" || text == "P") << text;
  EXPECT_GT(key.GetField(kFieldStrike), 0);
  // An expiry date months ahead, so the calculator values the warrant.
  EXPECT_GT(CWarrantCalcEngine::GetRemDay(&key), 90);
  std::string underlying;
  GetUnderlyingSymbol(&key, underlying, FALSE);
  EXPECT_EQ(underlying, "2330.TW");
  // The list's extended attributes come from the same service.
  CListID id(kListSymbols, warrants[0] + ",2330.TW");
  CStockList* list = nullptr;
  ASSERT_TRUE(mgr.CreateStockList(&id, &list, 0));
  std::vector<std::string> attrs;
  ASSERT_TRUE(list->GetExtendedAttrs(154, attrs, 2));
  ASSERT_EQ(attrs.size(), 2u);
  EXPECT_EQ(attrs[0], "--");  // no V2 tag in a warrant's text
  // Field 159's texts: a warrant names its underlying as its related symbol, a stock of sectors those sectors (its
  // industry, a theme and a weighted group).
  attrs.clear();
  ASSERT_TRUE(list->GetExtendedAttrs(159, attrs, 2));
  EXPECT_EQ(attrs, (std::vector<std::string>{"2330.TW", "IX0001.TW,TH0001.TW,WT0001.TW"}));
  // The feed hands the same related ids and the units issued to the warrant's keys.
  EXPECT_EQ(CStockKey::ParseExtAttr(key.GetExtAttrField(), "V1"), "2330.TW");
  EXPECT_GT(key.GetStockValue(), 0.0);
  list->Release();
}

}  // namespace

namespace {

// The fields of the single-symbol windows reach the symbol keys with the quote, and the key knows its tick steps.
TEST_F(MarketFeedTest, TheSingleSymbolFieldsAndTickStepsReachTheKey) {
  CStockKey key;
  ASSERT_TRUE(key.Setup("2330.TW", 0, nullptr, "", 1, 0));
  mgr.SetMarketFeed(TRUE);
  ASSERT_TRUE(ApplyMarketQuote("2330.TW"));
  key.UpdateQuote();
  std::string text;
  key.GetFieldString(78, text, 0);
  EXPECT_EQ(text, "--") << "no trade yet";
  key.GetFieldString(47, text, 0);
  EXPECT_EQ(text, "--") << "no last trade's time yet";
  const int reference = key.GetField(kFieldReference);
  EXPECT_EQ(key.GetAttr().FindSpread(reference), 500) << "1045.00 steps by 5.00";
  EXPECT_EQ(key.GetAttr().FindUpperPrice(reference), reference + 500);

  HQTestAdvance(60000);
  HQQuoteRecord quote;
  ASSERT_TRUE(HQGetQuoteRecord("2330.TW", &quote));
  ASSERT_GT(quote.tickCount, 0);
  ::SendMessage(mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>("2330.TW"));
  key.UpdateQuote();
  EXPECT_EQ(key.GetField(78), static_cast<int>(std::lround((quote.last - quote.prevClose) * 100)));
  EXPECT_EQ(key.GetField(17), static_cast<int>(std::lround(quote.bid * 100)));
  EXPECT_GE(key.GetField(10), key.GetField(kFieldLast));
  EXPECT_LE(key.GetField(11), key.GetField(kFieldLast));
  EXPECT_EQ(key.GetField(5), 48);
  EXPECT_EQ(key.GetField(714), quote.exchange);
  key.GetFieldString(80, text, 0);
  EXPECT_EQ(text.back(), '%');
  // The last trade's time as the board shows it, its volume in field 51 (not in the time's 47).
  char time[16];
  std::snprintf(time, sizeof time, "%02d:%02d:%02d", quote.time / 10000, quote.time / 100 % 100, quote.time % 100);
  key.GetFieldString(47, text, 0);
  EXPECT_EQ(text, time);
  EXPECT_EQ(key.GetField(51), quote.lastVolume);
  EXPECT_EQ(key.GetField(52), quote.volume);
  key.GetFieldString(225, text, 0);
  EXPECT_NE(text.find('.'), std::string::npos) << "the price-earnings ratio with its decimals: " << text;
}

}  // namespace

namespace {

// An alert tick as the signal pane reads it: the stock, the value, the time text, the previous close and the
// trade's price (their numbers and texts), the trade's and the day's volume, the average trade and the side.
using AlertTickRow = std::tuple<std::string, int, std::string, int, std::string, int, std::string, int, int, int, int>;

// The store's ticks of an alert id on a series.
std::vector<AlertTickRow> StoredAlertTicks(const std::string& id, int series) {
  std::vector<QuoteFields> ticks;
  CQuoteStore::GetTicks(id, series, ticks);
  std::vector<AlertTickRow> out;
  for (const QuoteFields& t : ticks)
    out.emplace_back(t.at(kAlertTickFieldSymbol).text, t.at(kAlertTickFieldValue).number,
                     t.at(kAlertTickFieldValue).text, t.at(kFieldReference).number, t.at(kFieldReference).text,
                     t.at(kFieldLast).number, t.at(kFieldLast).text, t.at(kTickFieldVolume).number,
                     t.at(kFieldTotalVolume).number, t.at(kFieldPriceBase).number, t.at(kTickFieldSide).number);
  return out;
}

// The same, computed from the service's ticks.
std::vector<AlertTickRow> ServiceAlertTicks(const std::string& id, int series) {
  std::vector<HQAlertTick> ticks;
  EXPECT_TRUE(HQGetAlertTicks(id, series, 0, &ticks));
  std::vector<AlertTickRow> out;
  const auto scaled = [](double price, int decimals) {
    return static_cast<int>(std::lround(price * std::pow(10.0, decimals)));
  };
  for (const HQAlertTick& t : ticks) {
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", t.time / 10000, t.time / 100 % 100, t.time % 100);
    char ref[32], price[32];
    std::snprintf(ref, sizeof ref, "%.*f", t.decimals, t.refPrice);
    std::snprintf(price, sizeof price, "%.*f", t.decimals, t.price);
    out.emplace_back(t.symbol, static_cast<int>(t.value), time, scaled(t.refPrice, t.decimals), ref,
                     scaled(t.price, t.decimals), price, static_cast<int>(t.volume), static_cast<int>(t.dayVolume),
                     static_cast<int>(t.averageTrade), t.side);
  }
  return out;
}

TEST_F(MarketFeedTest, AlertSymbolsAndTheirNewTicksReachTheStoreOnce) {
  const std::vector<HQAlertSymbol> alerts = HQGetAlertSymbols();
  ASSERT_EQ(alerts.size(), 7u) << "a pair per market and the default signal source";
  for (const HQAlertSymbol& alert : alerts) {
    const auto stored = CQuoteStore::Find(alert.id);
    ASSERT_TRUE(stored.has_value()) << alert.id;
    EXPECT_EQ(stored->info.GetName(), alert.name);
    EXPECT_FALSE(alert.name.empty());
    EXPECT_EQ(stored->info.exchId, alert.exchange);
  }
  EXPECT_EQ(HQGetAlertSymbols(1).size(), 3u) << "Taiwan's pair and the default signal source";

  size_t seen = 0;
  for (int round = 0; round < 2; ++round) {
    HQTestAdvance(10 * 60 * 1000);
    for (const HQAlertSymbol& alert : alerts) {
      // Twice in a row: the second call finds nothing new and adds nothing.
      ASSERT_TRUE(ApplyMarketAlertTicks(alert.id));
      ASSERT_TRUE(ApplyMarketQuote(alert.id)) << "a notification under an alert id carries its ticks";
      for (int series : {kAlertTickSeriesMain, kAlertTickSeriesSecondBoard}) {
        SCOPED_TRACE(alert.id + " " + std::to_string(series));
        const auto stored = StoredAlertTicks(alert.id, series);
        EXPECT_EQ(stored, ServiceAlertTicks(alert.id, series));
        seen += stored.size();
        for (const AlertTickRow& row : stored) EXPECT_TRUE(CQuoteStore::IsKnown(std::get<0>(row))) << std::get<0>(row);
      }
    }
  }
  EXPECT_GT(seen, 0u) << "twenty minutes of trading raise alerts";

  // A notification per new signal: each reads only what is new, so the store ends with every tick once.
  HQTestSetRate(2000);
  std::map<std::string, size_t> held;
  const auto serviceCount = [](const std::string& id) {
    size_t count = 0;
    for (int series : {kAlertTickSeriesMain, kAlertTickSeriesSecondBoard}) {
      std::vector<HQAlertTick> ticks;
      EXPECT_TRUE(HQGetAlertTicks(id, series, 0, &ticks));
      count += ticks.size();
    }
    return count;
  };
  for (const HQAlertSymbol& alert : alerts) held[alert.id] = serviceCount(alert.id);
  int notifications = 0;
  for (int step = 0; step < 100000 && notifications < 1000; ++step) {
    HQTestAdvance(20);
    for (const HQAlertSymbol& alert : alerts) {
      const size_t now = serviceCount(alert.id);
      if (now == held[alert.id]) continue;
      ASSERT_TRUE(ApplyMarketAlertTicks(alert.id));
      held[alert.id] = now;
      ++notifications;
    }
  }
  EXPECT_GE(notifications, 1000);
  for (const HQAlertSymbol& alert : alerts)
    for (int series : {kAlertTickSeriesMain, kAlertTickSeriesSecondBoard})
      EXPECT_EQ(StoredAlertTicks(alert.id, series), ServiceAlertTicks(alert.id, series)) << alert.id << " " << series;

  EXPECT_FALSE(ApplyMarketAlertTicks("2330.TW")) << "no alert symbol";
  std::vector<HQAlertTick> none;
  EXPECT_FALSE(HQGetAlertTicks("2330.TW", kAlertTickSeriesMain, 0, &none));
  HQTestSetFail(HQOp::GetTicks, true);
  EXPECT_FALSE(ApplyMarketAlertTicks(alerts.front().id));
  HQTestSetFail(HQOp::GetTicks, false);
}

}  // namespace

namespace market_feed_groups_test {

using MarketFeedGroupsTest = MarketFeedFixture<3>;

// The trade windows' product lists find the futures market among the groups of list kind 1: its near-month
// futures and the near month's index options, titled, each symbol one the table answers; the sector aliases read
// as the contracts that trade.
TEST_F(MarketFeedGroupsTest, TheFuturesMarketsGroupsReachTheListsWithTheirSymbols) {
  CKVSymbolListMgr* lists = mgr.GetSymbolListMgr();
  ASSERT_NE(lists, nullptr);
  bool found = false;
  for (int i = 0; i < lists->GetGroupCount(kGroupNormal); ++i) {
    std::string name;
    if (lists->GetGroupInfo(kGroupNormal, i, name) && name == "G01010") found = true;
  }
  ASSERT_TRUE(found);
  EXPECT_EQ(lists->GetSubGroups(kGroupNormal, "G01010"), (std::vector<std::string>{"G11010100", "G11010110"}));
  EXPECT_NE(lists->GetGroupTitle(kGroupNormal, "G01010"), "G01010");
  EXPECT_NE(lists->GetSubGroupTitle(kGroupNormal, "G01010", "G11010110"), "G11010110");
  const struct {
    const char* sub;
    int count;
    const char* first;
  } rows[] = {{"G11010100", 4, "FITXN*1.TF"}, {"G11010110", 42, "TXO22000C.TF"}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.sub);
    int handle = 0;
    ASSERT_TRUE(lists->GetGroupHandle(kGroupNormal, std::string("G01010,") + row.sub, handle, 0));
    ASSERT_EQ(lists->GetGroupSymbolCount(handle), row.count);
    SymbolRecord first;
    ASSERT_TRUE(lists->GetGroupSymbolInfo(handle, 0, first));
    EXPECT_EQ(first.GetID(), row.first);
    for (int i = 0; i < row.count; ++i) {
      SymbolRecord record;
      ASSERT_TRUE(lists->GetGroupSymbolInfo(handle, i, record));
      EXPECT_TRUE(CQuoteStore::IsKnown(record.GetID())) << record.GetID();
    }
  }
  for (const auto& [alias, contract] : {std::pair{"FITE*1.TF", "EXF00.TF"}, std::pair{"FITF*1.TF", "FXF00.TF"}}) {
    CStockKey key;
    ASSERT_TRUE(key.Setup(alias, 0, nullptr, "", 1, 0)) << alias;
    EXPECT_EQ(key.GetAttr().GetReadID(), contract);
  }
  // A load of one other exchange keeps the futures market's groups whole.
  ASSERT_TRUE(LoadMarketSymbols(mgr, 1));
  int handle = 0;
  ASSERT_TRUE(lists->GetGroupHandle(kGroupNormal, "G01010,G11010110", handle, 0));
  EXPECT_EQ(lists->GetGroupSymbolCount(handle), 42);
}

}  // namespace market_feed_groups_test
