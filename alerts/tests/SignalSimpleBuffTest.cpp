// The signal grid's buffer over signal ticks in the quote store, read through a real stock-key pool: which ticks
// it keeps, their order and bounds, the positions that keep a notification from reading a tick twice, the
// conditions' volume thresholds and the price filter, and the same display whether the ticks come one
// notification at a time or in one rebuild.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "alerts/SignalConstants.h"
#include "alerts/SignalGridBuff.h"
#include "alerts/SignalModeData.h"
#include "alerts/SignalSimpleBuff.h"
#include "data/AppHooks.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/SymbolRecord.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"

namespace {

constexpr int kMain = 24;

struct Signal {
  int hhmmss;
  std::string stock;
  int price;  // in hundredths
  int volume = 1;
  int averageTrade = 1;
};

class SignalSimpleBuffTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    CQuoteStore::Clear();
    for (const char* id : {"AL000001.TW", "AL000134.TW", "AL000135.TW", "AL000057.HK"})
      AddSymbol(id, std::string(id).find(".HK") != std::string::npos ? 7 : 1, 0, "訊號%1");
    AddSymbol("2330.TW", 1, 1, "台積電");
    AddSymbol("2454.TW", 1, 1, "聯發科");
    AddSymbol("0005.HK", 7, 16, "滙豐控股");
  }
  void TearDown() override { CQuoteStore::Clear(); }

  static void AddSymbol(const std::string& id, int exchange, int type, const std::string& name,
                        const std::string& subExchange = std::string()) {
    CStockAttr attr(id, exchange, type, 0);
    attr.SetDecimalPt(2);
    attr.SetSubExchange(subExchange);
    CQuoteStore::AddSymbol(SymbolRecord::Make(exchange, id, id.substr(0, id.find('.')), name, type), attr);
    CQuoteStore::SetField(id, kFieldName, 0, name);
  }

  static void Add(const std::string& source, int series, const Signal& s) {
    QuoteFields fields;
    fields[kAlertTickFieldSymbol] = QuoteValue{0, s.stock, true};
    fields[kAlertTickFieldValue] =
        QuoteValue{1, s.hhmmss == 0 ? std::string() : StrFormat("%02d:%02d:%02d", s.hhmmss / 10000, s.hhmmss / 100 % 100, s.hhmmss % 100),
                   s.hhmmss != 0};
    if (s.hhmmss == 0) fields[kAlertTickFieldValue].number = 0;
    fields[kFieldLast] = QuoteValue{s.price, StrFormat("%.2f", s.price / 100.0), true};
    fields[kFieldReference] = QuoteValue{10000, "100.00", true};
    fields[kTickFieldVolume] = QuoteValue{s.volume, std::string(), false};
    fields[kFieldTotalVolume] = QuoteValue{s.volume * 10, std::string(), false};
    fields[13] = QuoteValue{s.averageTrade, std::string(), false};
    fields[kTickFieldSide] = QuoteValue{50, std::string(), false};
    CQuoteStore::AddTick(source, series, fields);
  }

  static int LastIndex(const std::string& source, int series) {
    int count = 0;
    CQuoteStore::GetTickCount(source, series, count);
    return count - 1;
  }

  void Bind(const std::vector<std::string>& sources) {
    m_sources = sources;
    m_buffer.SetStockPool(&m_pool);
    m_buffer.SetModeData(&m_data);
    m_buffer.SetSourceList(&m_sources);
  }

  // A tick notification of a source as the pane hands it on: the source's key brought up to date first.
  BOOL Notify(int source, int lastIndex, int series) {
    if (CStockKey* key = m_pool.GetPoolStockKey(m_sources[static_cast<size_t>(source)])) {
      key->UpdateQuote();
      key->UpdateTick(series, 0, 0);
    }
    return m_buffer.OnSourceTicks(source, lastIndex, series);
  }

  std::vector<std::string> Times() const {
    std::vector<std::string> out;
    for (const CSignalItem& item : m_buffer.GetItems()) out.push_back(item.TimeText + " " + item.SymbolKey);
    return out;
  }

  CStockkeyPoolMgr m_pool;
  CSignalModeData m_data;
  std::vector<std::string> m_sources;
  CSignalSimpleBuff m_buffer;
};

TEST_F(SignalSimpleBuffTest, NewTicksAreKeptNewestFirstOnceEach) {
  Bind({"AL000001.TW"});
  Add("AL000001.TW", kMain, {90000, "2330.TW", 60000});
  Add("AL000001.TW", kMain, {90500, "2454.TW", 90000});
  EXPECT_TRUE(Notify(0, LastIndex("AL000001.TW", kMain), kMain));
  EXPECT_EQ(Times(), (std::vector<std::string>{"09:05:00 2454.TW", "09:00:00 2330.TW"}));
  const CSignalItem newest = m_buffer.GetItem(0);
  EXPECT_EQ(newest.SymbolID, "AL000001.TW");
  EXPECT_EQ(newest.SignalTime, 90500);
  EXPECT_EQ(newest.Price, 90000);
  EXPECT_EQ(newest.RefPrice, 10000);
  EXPECT_EQ(newest.Tick53, 50);
  EXPECT_EQ(newest.TickIndex, 1);
  EXPECT_EQ(newest.MessageText, "訊號%1(台股)") << "no condition binds the default source";

  // A notification whose last index is the stored position reads nothing, not even a tick now in the store.
  Add("AL000001.TW", kMain, {91000, "2330.TW", 61000});
  EXPECT_TRUE(Notify(0, 1, kMain));
  EXPECT_EQ(m_buffer.GetItemCount(), 2);
  EXPECT_TRUE(Notify(0, 2, kMain));
  EXPECT_EQ(m_buffer.GetItemCount(), 3);
  EXPECT_EQ(m_buffer.GetItem(0).TimeText, "09:10:00");

  // Another series than the source's two adds nothing; a tick without a time is never kept.
  Add("AL000001.TW", 5, {92000, "2330.TW", 62000});
  EXPECT_TRUE(Notify(0, 0, 5));
  Add("AL000001.TW", kMain, {0, "2330.TW", 62000});
  EXPECT_TRUE(Notify(0, 3, kMain));
  EXPECT_EQ(m_buffer.GetItemCount(), 3);
  EXPECT_EQ(m_buffer.GetItem(7).TickIndex, -1) << "outside the array: an empty item";
}

TEST_F(SignalSimpleBuffTest, TheSameTimeKeepsBothTicksAndTheSameTickReplacesItself) {
  Bind({"AL000001.TW"});
  Add("AL000001.TW", kMain, {93000, "2330.TW", 60000});
  Add("AL000001.TW", kMain, {93000, "2454.TW", 90000});
  Notify(0, 1, kMain);
  ASSERT_EQ(m_buffer.GetItemCount(), 2);
  EXPECT_EQ(m_buffer.GetItem(0).TickIndex, 1) << "equal times: the later tick first";
  const auto* arrays = m_buffer.GetKindArrays(0);
  ASSERT_NE(arrays, nullptr);
  ASSERT_EQ(arrays->front().Ticks.size(), 2u);
  // The same ticks again (a reload from the start) replace their equals.
  m_buffer.RefreshSource(0, kMain);
  m_buffer.Rebuild(0);
  EXPECT_EQ(m_buffer.GetItemCount(), 2);
  EXPECT_EQ(arrays->front().Ticks.size(), 2u);
}

TEST_F(SignalSimpleBuffTest, AReloadOfASourceLeavesTheNextNotificationToReadOnlyWhatCameAfter) {
  Bind({"AL000001.TW"});
  for (int i = 0; i < 3; ++i) Add("AL000001.TW", kMain, {90000 + i, "2330.TW", 60000 + i});
  // The reload reads the three ticks; the notice of the same three that comes after it reads none again.
  if (CStockKey* key = m_pool.GetPoolStockKey("AL000001.TW")) key->UpdateTick(kMain, 0, 0);
  m_buffer.RefreshSource(0, kMain);
  m_buffer.Rebuild(0);
  ASSERT_EQ(m_buffer.GetItemCount(), 3);
  EXPECT_EQ(m_buffer.GetKindArrays(0)->front().Ticks.size(), 3u);
  EXPECT_TRUE(Notify(0, 2, kMain));
  EXPECT_EQ(m_buffer.GetKindArrays(0)->front().Ticks.size(), 3u) << "no tick read twice";
  Add("AL000001.TW", kMain, {90010, "2454.TW", 90000});
  EXPECT_TRUE(Notify(0, 3, kMain));
  EXPECT_EQ(m_buffer.GetItemCount(), 4) << "none skipped";
  EXPECT_EQ(m_buffer.GetKindArrays(0)->front().Ticks.size(), 4u);
}

TEST_F(SignalSimpleBuffTest, EverySourceShownHoldsThreeHundredAndOneSourceItsHistory) {
  for (int i = 0; i < 400; ++i) {
    const int t = 90000 + (i / 60) * 100 + i % 60;
    Add("AL000001.TW", kMain, {t, "2330.TW", 60000 + i});
    Add("AL000134.TW", kMain, {t, "2454.TW", 90000 + i});
  }
  m_data.SetConditions({SignalCondition{1, 0, 1, {0}}});
  Bind({"AL000001.TW", "AL000134.TW", "AL000135.TW"});
  m_data.SyncConditionSources();
  m_buffer.Rebuild(0);
  EXPECT_EQ(m_buffer.GetItemCount(), 300);
  EXPECT_EQ(m_buffer.GetKindArrays(0)->front().Ticks.size(), 300u) << "the first read stops at 300";
  m_buffer.SetSourceFilter(1);
  m_buffer.Rebuild(1);
  EXPECT_EQ(m_buffer.GetItemCount(), 400) << "one source shown reads the rest";
  // New ticks with every source shown: the oldest gives way.
  m_buffer.SetSourceFilter(0);
  m_buffer.Rebuild(0);
  Add("AL000001.TW", kMain, {120000, "2330.TW", 70000});
  Notify(0, LastIndex("AL000001.TW", kMain), kMain);
  EXPECT_EQ(m_buffer.GetItemCount(), 300);
  EXPECT_EQ(m_buffer.GetItem(0).SignalTime, 120000);
}

TEST_F(SignalSimpleBuffTest, ConditionsSetTheVolumeEachConditionSourceNeeds) {
  struct Row {
    const char* source;
    const char* stock;
    int market, kind, value;
    int volume, averageTrade;
    bool kept;
  };
  const Row kRows[] = {
      // Hong Kong kind 0: the volume times the unit above the value in ten thousands.
      {"AL000057.HK", "0005.HK", 7, 0, 5, 50000, 1, false},
      {"AL000057.HK", "0005.HK", 7, 0, 5, 50001, 1, true},
      // Taiwan kind 0: above the value itself.
      {"AL000134.TW", "2330.TW", 1, 0, 5, 5, 1, false},
      {"AL000134.TW", "2330.TW", 1, 0, 5, 6, 1, true},
      // Kind 1: above the average trade times the value in hundredths.
      {"AL000135.TW", "2330.TW", 1, 1, 150, 15, 10, false},
      {"AL000135.TW", "2330.TW", 1, 1, 150, 16, 10, true},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(::testing::Message() << row.source << " " << row.volume);
    CQuoteStore::ClearTicks(row.source, kMain);
    Add(row.source, kMain, {100000, row.stock, 60000, row.volume, row.averageTrade});
    m_data.SetConditions({SignalCondition{row.market, row.kind, 1, {row.value}}});
    m_data.SetAlertIDs({});
    m_data.SyncConditionSources();
    Bind(m_data.GetAlertIDs());
    m_buffer.Rebuild(0);
    EXPECT_EQ(m_buffer.GetItemCount(), row.kept ? 1 : 0);
  }
}

TEST_F(SignalSimpleBuffTest, ThePriceFilterOfTheSourcesMarketDropsCheapSignals) {
  Add("AL000001.TW", kMain, {90000, "2330.TW", 5000});
  Add("AL000001.TW", kMain, {90100, "2454.TW", 5001});
  Add("AL000001.TW", kMain, {90200, "2454.TW", 9000});
  m_data.SetFilterByPrice(1, 5);
  m_data.SetPrice(5000, 5);  // above 50, in hundredths
  Bind({"AL000001.TW"});
  m_buffer.Rebuild(0);
  EXPECT_EQ(Times(), (std::vector<std::string>{"09:02:00 2454.TW", "09:01:00 2454.TW"}));
  m_data.SetFilterByPrice(0, 5);
  m_data.SetFilterByPrice(1, 4);  // Hong Kong's filter leaves Taiwan's signals alone
  Bind({"AL000001.TW"});
  m_buffer.Rebuild(0);
  EXPECT_EQ(m_buffer.GetItemCount(), 3);
}

TEST_F(SignalSimpleBuffTest, AHongKongStocksShareUnitCountsInTheVolumeItNeeds) {
  // 0005.HK trades in lots of 400 shares: 125 lots are 50,000 shares, not above the condition's 5 ten thousands.
  CreateStockMgr();
  ASSERT_NE(g_pStockMgr, nullptr);
  ASSERT_TRUE(g_pStockMgr->Init());
  ASSERT_NE(g_pStockMgr->GetSymbolTableMgr(), nullptr);
  g_pStockMgr->GetSymbolTableMgr()->SetValue("0005.HK", kFieldTradingUnit, 400);
  m_data.SetConditions({SignalCondition{7, 0, 1, {5}}});
  m_data.SyncConditionSources();
  Add("AL000057.HK", kMain, {100000, "0005.HK", 6000, 125, 1});
  Add("AL000057.HK", kMain, {100001, "0005.HK", 6000, 126, 1});
  Bind(m_data.GetAlertIDs());
  m_buffer.Rebuild(0);
  EXPECT_EQ(Times(), (std::vector<std::string>{"10:00:01 0005.HK"}));
  DestroyStockMgr();
}

TEST_F(SignalSimpleBuffTest, ASignalTakesItsStocksLimitsOnlyWhenTheyAreOfItsDay) {
  CreateStockMgr();
  ASSERT_NE(g_pStockMgr, nullptr);
  ASSERT_TRUE(g_pStockMgr->Init());
  CSymbolTableMgr* table = g_pStockMgr->GetSymbolTableMgr();
  ASSERT_NE(table, nullptr);
  const int seconds = static_cast<int>(CTime(2026, 12, 16, 10, 0, 0).GetTime());
  CQuoteStore::SetField("AL000001.TW", kFieldQuoteTime, seconds);
  m_sources = {"AL000001.TW"};
  {
    // A stock the table was not given limits answers those of its quote, dated by the quote's time.
    CSignalNotify quoted;
    quoted.SetKeyPool(&m_pool);
    quoted.SetSourceList(&m_sources);
    quoted.SetModeData(&m_data);
    CQuoteStore::SetField("2454.TW", kFieldLimitUp, 77000);
    CQuoteStore::SetField("2454.TW", kFieldLimitDown, 63000);
    CQuoteStore::SetField("2454.TW", kFieldQuoteTime, seconds - 3600);
    Add("AL000001.TW", kMain, {85900, "2454.TW", 77000});
    ASSERT_TRUE(quoted.OnSignalTick(0, 0, kMain));
    EXPECT_EQ(quoted.GetItems().front().LimitUp, 77000);
    EXPECT_EQ(quoted.GetItems().front().LimitDown, 63000);
    CQuoteStore::SetField("2454.TW", kFieldQuoteTime, seconds - 86400);
    ASSERT_TRUE(quoted.OnSignalTick(0, 0, kMain));
    EXPECT_EQ(quoted.GetItems().front().LimitUp, 0) << "the day before's limits";
    CQuoteStore::ClearTicks("AL000001.TW", kMain);
  }
  table->SetValue("2330.TW", kSymbolFieldLimitUp, 66000);
  table->SetValue("2330.TW", kSymbolFieldLimitDown, 54000);
  CSignalNotify notify;
  notify.SetKeyPool(&m_pool);
  notify.SetSourceList(&m_sources);
  notify.SetModeData(&m_data);
  const struct {
    int limitDate;  // 0: none in the table
    int up, down;
  } kRows[] = {{0, 0, 0}, {20261215, 0, 0}, {20261216, 66000, 54000}};
  for (size_t i = 0; i < std::size(kRows); ++i) {
    SCOPED_TRACE(kRows[i].limitDate);
    if (kRows[i].limitDate != 0) table->SetValue("2330.TW", kSymbolFieldLimitDate, kRows[i].limitDate);
    Add("AL000001.TW", kMain, {90000 + static_cast<int>(i), "2330.TW", 66000});
    ASSERT_TRUE(notify.OnSignalTick(0, static_cast<int>(i), kMain));
    EXPECT_EQ(notify.GetItems().front().SignalDate, 20261216);
    EXPECT_EQ(notify.GetItems().front().LimitUp, kRows[i].up);
    EXPECT_EQ(notify.GetItems().front().LimitDown, kRows[i].down);
  }
  DestroyStockMgr();
}

TEST_F(SignalSimpleBuffTest, AHongKongSecuritysTradeVolumeCountsOnlyForAUserEntitledToItInRealTime) {
  // The Hong Kong source as a security of the exchange: its condition needs the volume the user may not see.
  AddSymbol("AL000057.HK", 7, 16, "訊號%1");
  m_data.SetConditions({SignalCondition{7, 0, 1, {5}}});
  m_data.SyncConditionSources();
  Add("AL000057.HK", kMain, {100000, "0005.HK", 6000, 60000, 1});
  const struct {
    const char* right;  // the user's "REALTIMEEXCHAUTH"
    int shown;
  } kRows[] = {{"", 0}, {"1,8", 0}, {"1,7,8", 1}};
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.right);
    const std::string right = row.right;
    DataAppHooks hooks;
    hooks.getUserValue = [right](const std::string& name) { return name == "REALTIMEEXCHAUTH" ? right : std::string(); };
    SetDataAppHooks(hooks);
    Bind(m_data.GetAlertIDs());
    m_buffer.Rebuild(0);
    EXPECT_EQ(m_buffer.GetItemCount(), row.shown);
  }
  ClearDataAppHooks();
}

TEST_F(SignalSimpleBuffTest, TheAverageVolumeFilterKeepsStocksTradedEnough) {
  struct Row {
    const char* attr;  // extended attribute 4 of 2330.TW; null: none
    bool kept;
  };
  // The threshold is 1,000 lots; an average that cannot be read, or is not positive, never passes.
  const Row kRows[] = {{nullptr, false}, {"V1=--", false}, {"V1=abc", false}, {"V1=0", false},
                       {"V1=999", false}, {"V1=1000", true}, {"V2=5000", false}, {"V1=25000", true}};
  Add("AL000001.TW", kMain, {90000, "2330.TW", 6000});
  Add("AL000001.TW", kMain, {90100, "2454.TW", 6000});
  CQuoteStore::SetExtendAttr("2454.TW", kExtAttrAverageVolume, "V1=1");
  m_data.SetFilterByAvgVol(1, 5);
  m_data.SetAvgVol(1000, 5);
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.attr == nullptr ? "none" : row.attr);
    if (row.attr != nullptr) CQuoteStore::SetExtendAttr("2330.TW", kExtAttrAverageVolume, row.attr);
    Bind({"AL000001.TW"});
    m_buffer.Rebuild(0);
    EXPECT_EQ(Times(), row.kept ? std::vector<std::string>{"09:00:00 2330.TW"} : std::vector<std::string>{});
  }
  // Hong Kong's filter leaves Taiwan's signals alone here; the marquee's buffer tests it on every signal.
  m_data.SetFilterByAvgVol(0, 5);
  m_data.SetFilterByAvgVol(1, 4);
  m_data.SetAvgVol(30000, 4);
  Bind({"AL000001.TW"});
  m_buffer.Rebuild(0);
  EXPECT_EQ(m_buffer.GetItemCount(), 2);
  CSignalNotify notify;
  notify.SetKeyPool(&m_pool);
  notify.SetSourceList(&m_sources);
  notify.SetModeData(&m_data);
  EXPECT_FALSE(notify.OnSignalTick(0, 0, kMain)) << "25,000 lots are below Hong Kong's 30,000";
  m_data.SetAvgVol(20000, 4);
  EXPECT_TRUE(notify.OnSignalTick(0, 0, kMain));
  EXPECT_FALSE(notify.OnSignalTick(0, 1, kMain)) << "an average of one lot";
}

TEST_F(SignalSimpleBuffTest, TicksOneNotificationAtATimeShowWhatOneRebuildShows) {
  m_data.SetConditions({SignalCondition{1, 0, 1, {0}}, SignalCondition{1, 1, 1, {0}}});
  m_data.SetAlertIDs({"AL000001.TW"});
  m_data.SyncConditionSources();
  const std::vector<std::string> sources = m_data.GetAlertIDs();
  ASSERT_EQ(sources.size(), 3u);
  Bind(sources);
  const char* stocks[] = {"2330.TW", "2454.TW"};
  for (int i = 0; i < 420; ++i) {
    const std::string& source = sources[static_cast<size_t>(i % 3)];
    // Each source's times rise; the sources share them, as several feeds interleave.
    const int t = 90000 + (i / 6) * 100 + i % 6;
    Add(source, i % 5 == 0 ? 25 : kMain, {t, stocks[i % 2], 60000 + i, 10 + i % 4, 1});
    const int series = i % 5 == 0 ? 25 : kMain;
    ASSERT_TRUE(Notify(i % 3, LastIndex(source, series), series));
  }
  const std::vector<CSignalItem> chunked = m_buffer.GetItems();
  CSignalSimpleBuff batch;
  batch.SetStockPool(&m_pool);
  batch.SetModeData(&m_data);
  batch.SetSourceList(&sources);
  batch.Rebuild(0);
  ASSERT_EQ(chunked.size(), 300u);
  EXPECT_EQ(chunked, batch.GetItems());
}

}  // namespace

namespace {

// The marquee's buffer over the same store: the two series only, 50 kept, the replay newest first, the idle item.
TEST_F(SignalSimpleBuffTest, TheMarqueeBufferKeepsFiftyAndGoesRoundTheLastFiftyAgain) {
  CSignalNotify notify;
  m_sources = {"AL000001.TW"};
  notify.SetKeyPool(&m_pool);
  notify.SetSourceList(&m_sources);
  notify.SetModeData(&m_data);
  CSignalItem idle;
  EXPECT_FALSE(notify.PopHeadOrReplay(idle)) << "nothing before the first signal";
  std::vector<CSignalItem> shown(2);
  notify.FillMarqueeItems({&shown[0], &shown[1]});
  for (const CSignalItem& item : shown) {
    EXPECT_TRUE(item.NameText.empty());
    EXPECT_EQ(item.MessageText, LoadString(signalpane::IDS_SIGNAL_NOT_LOGGED_IN)) << "no stock manager: not logged in";
  }

  Add("AL000001.TW", 5, {90000, "2330.TW", 60000});
  EXPECT_FALSE(notify.OnSignalTick(0, 0, 5)) << "another series adds nothing";
  for (int i = 0; i < 51; ++i) {
    Add("AL000001.TW", kMain, {90000 + i, "2330.TW", 60000 + i});
    ASSERT_TRUE(notify.OnSignalTick(0, i, kMain));
  }
  ASSERT_EQ(notify.GetItems().size(), 50u);
  EXPECT_EQ(notify.GetReplayCount(), 50);
  EXPECT_EQ(notify.GetItems().back().Price, 60001) << "the 51st dropped the oldest";
  EXPECT_EQ(notify.GetItems().front().TimeText, "09:00:50");
  EXPECT_EQ(notify.GetItems().front().MessageText, "訊號%1");
  EXPECT_EQ(notify.GetItems().front().ChangeText, "+500.50");

  // The new ones newest first, then the same fifty again from the newest.
  std::vector<int> prices;
  for (int i = 0; i < 52; ++i) {
    CSignalItem next;
    ASSERT_TRUE(notify.PopHeadOrReplay(next));
    prices.push_back(next.Price);
  }
  EXPECT_EQ(prices[0], 60050);
  EXPECT_EQ(prices[49], 60001);
  EXPECT_EQ(prices[50], 60050);
  EXPECT_EQ(prices[51], 60049);
  notify.RemoveAll();
  EXPECT_EQ(notify.GetReplayCount(), 0);
}

TEST_F(SignalSimpleBuffTest, TheMarqueeBufferTestsEveryMarketsPriceFilterOnEverySignal) {
  struct Row {
    int price;  // hundredths
    bool kept;
  };
  // Taiwan above 50 and Hong Kong above 80: a Taiwan signal must pass both.
  const Row kRows[] = {{7000, false}, {8000, false}, {8001, true}};
  m_data.SetFilterByPrice(1, 5);
  m_data.SetPrice(5000, 5);
  m_data.SetFilterByPrice(1, 4);
  m_data.SetPrice(8000, 4);
  m_sources = {"AL000001.TW"};
  CSignalNotify notify;
  notify.SetKeyPool(&m_pool);
  notify.SetSourceList(&m_sources);
  notify.SetModeData(&m_data);
  for (size_t i = 0; i < std::size(kRows); ++i) {
    Add("AL000001.TW", kMain, {90000 + static_cast<int>(i), "2330.TW", kRows[i].price});
    EXPECT_EQ(notify.OnSignalTick(0, static_cast<int>(i), kMain) != FALSE, kRows[i].kept) << kRows[i].price;
  }
}

}  // namespace

namespace {

// The exchange filter reads each signal's stock in the symbol table: its board (Taiwan's listed and OTC boards)
// and its sub-type (Hong Kong's stocks and futures), beside its exchange; a stock nothing can tell is filtered out.
// The mainland's per-market thresholds follow the stock's exchange and board.
TEST_F(SignalSimpleBuffTest, TheExchangeFilterTellsTheBoardsAndMarketsApartByTheSymbolTable) {
  CreateStockMgr();
  ASSERT_NE(g_pStockMgr, nullptr);
  ASSERT_TRUE(g_pStockMgr->Init());
  CSymbolTableMgr* table = g_pStockMgr->GetSymbolTableMgr();
  ASSERT_NE(table, nullptr);
  const struct {
    const char* id;
    int exchange;
    const char* board;
    int subType;
  } kStocks[] = {{"2330.TW", 1, "T", 0},   {"6488.TW", 1, "O", 2},   {"0005.HK", 7, "", 2},
                 {"HSIF.HK", 7, "", 204},  {"600000.SH", 8, "A", 0}, {"000001.SZ", 9, "A", 0}};
  int hhmmss = 100000;
  for (const auto& s : kStocks) {
    if (CQuoteStore::Find(s.id) == std::nullopt) AddSymbol(s.id, s.exchange, 1, s.id, s.exchange == 1 ? s.board : "");
    table->AddSymbol(s.id, s.id);
    if (*s.board != '\0') table->SetString(s.id, kSymAttrBoard, s.board);
    table->SetValue(s.id, kSymbolFieldSubType, s.subType);
    Add("AL000001.TW", kMain, {hhmmss++, s.id, 5000});
  }
  Add("AL000001.TW", kMain, {hhmmss++, "1234.TW", 5000});  // a stock neither the table nor the store knows
  const struct {
    const char* what;
    std::vector<UINT> exchanges;
    int tse, otc, hkStock, hkFutOpt, shanghai, shenzhen;
    std::vector<std::string> kept;
  } kCases[] = {
      {"Taiwan's listed board only", {1}, 1, 0, 1, 1, 1, 1, {"2330.TW"}},
      {"Taiwan's both boards", {1}, 1, 1, 1, 1, 1, 1, {"6488.TW", "2330.TW"}},
      {"Hong Kong's stocks", {7}, 1, 1, 1, 0, 1, 1, {"0005.HK"}},
      {"Hong Kong's futures", {7}, 1, 1, 0, 1, 1, 1, {"HSIF.HK"}},
      {"the mainland without Shenzhen", {8, 9}, 1, 1, 1, 1, 1, 0, {"600000.SH"}},
      {"Shenzhen and Taiwan's OTC board", {9, 1}, 0, 1, 1, 1, 0, 1, {"000001.SZ", "6488.TW"}},
      {"no exchange", {}, 1, 1, 1, 1, 1, 1, {}},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.what);
    m_data.SetFilterByExch(1);
    m_data.SetExchIDs(c.exchanges);
    m_data.SetTSE(c.tse);
    m_data.SetOTC(c.otc);
    m_data.SetHKStock(c.hkStock);
    m_data.SetHKFutOpt(c.hkFutOpt);
    m_data.SetSHShanghai(c.shanghai);
    m_data.SetSHShenzhen(c.shenzhen);
    Bind({"AL000001.TW"});
    m_buffer.Rebuild(0);
    std::vector<std::string> kept;
    for (const CSignalItem& item : m_buffer.GetItems()) kept.push_back(item.SymbolKey);
    EXPECT_EQ(kept, c.kept);
  }

  // The marquee's buffer takes a Taiwan stock's board from its attributes, any other stock by its exchange.
  const std::vector<std::string> marqueeSources = {"AL000001.TW"};
  CSignalNotify notify;
  notify.SetKeyPool(&m_pool);
  notify.SetSourceList(&marqueeSources);
  notify.SetModeData(&m_data);
  m_data.SetFilterByExch(1);
  m_data.SetExchIDs({1, 8});
  m_data.SetTSE(0);
  m_data.SetOTC(1);
  for (int i = 0; i < static_cast<int>(std::size(kStocks)); ++i) {
    const bool kept = std::string(kStocks[i].id) == "6488.TW" || std::string(kStocks[i].id) == "600000.SH";
    EXPECT_EQ(notify.OnSignalTick(0, i, kMain) != FALSE, kept) << kStocks[i].id;
  }

  // A Shanghai source's stock is held to the threshold of its own board: the A share's, not the B share's.
  m_data.SetFilterByExch(0);
  AddSymbol("AL000064.SH", 8, 0, "訊號%1");
  Add("AL000064.SH", kMain, {110000, "600000.SH", 5000});
  for (const auto& [market, kept] : {std::pair{signalpane::kFilterMarketShanghaiB, 1}, std::pair{signalpane::kFilterMarketShanghaiA, 0}}) {
    for (int m = 0; m < signalpane::kMarketCount; ++m) m_data.SetFilterByPrice(m == market ? 1 : 0, m);
    m_data.SetPrice(6000, market);  // 60.00, above the trade's 50.00
    Bind({"AL000064.SH"});
    m_buffer.Rebuild(0);
    EXPECT_EQ(m_buffer.GetItemCount(), kept) << "price filter of market " << market;
  }
  DestroyStockMgr();
}

}  // namespace
