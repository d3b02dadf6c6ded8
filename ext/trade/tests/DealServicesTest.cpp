// The deal manager's services to the trade views: the trade settings and their confirmation words, the
// services' markets and data, the orders' trading dates, and the stock manager's shared quote keys.

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeCenter.h"
#include "ext/trade/TradeColors.h"
#include "ext/trade/tests/TradeTestFixture.h"

namespace {

int Today() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

// Local midnight of a day some days from today.
std::int64_t MidnightIn(int days) {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  local.tm_mday += days;
  local.tm_hour = local.tm_min = local.tm_sec = 0;
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&local));
}

class DealServicesTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    WriteServers(R"(<TradeServers>
  <Server TSID="SEC" Name="Securities" Server="127.0.0.1:1" Path="t"><Value Name="ServiceType">0x21</Value>
    <Value Name="Footer3">https://broker.example/f3</Value></Server>
  <Server TSID="FUT" Name="Futures" Server="127.0.0.1:1" Path="t"><Value Name="ServiceType">0x6</Value></Server>
  <Server TSID="ALL" Name="All" Server="127.0.0.1:1" Path="t"><Value Name="ServiceType">0x3f</Value></Server>
</TradeServers>)");
    Start();
    deal = StartDealMgr();
  }
  void TearDown() override {
    StopDealMgr();
    TradeTest::TearDown();
  }
  CDealMgr* deal = nullptr;
};

}  // namespace

TEST_F(DealServicesTest, TheTradeSettingsAndTheirConfirmationWords) {
  // Without the user's file the defaults stand, and every order is confirmed.
  EXPECT_FALSE(deal->LoadSetting(dir.Path()));
  ASSERT_NE(deal->GetTradeSetting(), nullptr);
  for (int dealType = 0; dealType <= 7; ++dealType) EXPECT_FALSE(deal->GetTradeSetting()->SkipsConfirmation(dealType));
  EXPECT_EQ(deal->GetTradeSetting()->loginNotice, 1);
  EXPECT_EQ(deal->GetTradeSetting()->GetViewSyncAccID(), 0);

  dir.Write(CDealMgr::kSettingFile,
            "<TradeSetting StockConfirm='2' FuturesConfirm='1' OptionsConfirm='0x10' HKConfirm='1024' OpenOrderMode='3'"
            " ViewSyncAccID='5'/>");
  ASSERT_TRUE(deal->LoadSetting(dir.Path()));
  const struct {
    int dealType;
    bool skips;
  } kWords[] = {{0, false}, {5, false}, {1, true}, {6, true}, {2, false}, {3, false}, {4, true}, {7, false}};
  for (const auto& w : kWords) EXPECT_EQ(deal->GetTradeSetting()->SkipsConfirmation(w.dealType), w.skips) << w.dealType;
  EXPECT_EQ(deal->GetTradeSetting()->openOrderMode, 3);
  EXPECT_EQ(deal->GetTradeSetting()->GetViewSyncAccID(), 5);

  // A copy edited and assigned back.
  CTradePriceSetting copy = *deal->GetTradeSetting();
  copy.confirm[CTradePriceSetting::kConfirmStock] = 0x400;
  deal->SetTradeSetting(copy);
  EXPECT_TRUE(deal->GetTradeSetting()->SkipsConfirmation(kDealTypeEmerging));
}

TEST_F(DealServicesTest, EachServiceHasItsBrokerNameAndEachDealTypeItsDateKind) {
  const struct {
    const char* tsid;
    const char* name;
  } kNames[] = {{"SEC", "Securities"}, {"FUT", "Futures"}, {"NONE", ""}};
  for (const auto& n : kNames) EXPECT_EQ(deal->GetBrokerName(n.tsid), n.name) << n.tsid;
  EXPECT_EQ(deal->GetBrokerName(""), "") << "no active service yet";
  ASSERT_TRUE(deal->SetActService(2));
  EXPECT_EQ(deal->GetBrokerName(""), "All");
  const struct {
    int dealType;
    int kind;
  } kKinds[] = {{kDealTypeStock, 0}, {kDealTypeEmerging, 0}, {kDealTypeFutures, 1}, {kDealTypeOption, 1},
                {kDealTypeOptionPair, 1}, {kDealTypeFuturesCombo, 1}, {kDealTypeHongKong, 2}, {kDealTypeNone, 0}};
  for (const auto& k : kKinds) EXPECT_EQ(CDealMgr::ConvertTT2TDateType(k.dealType), k.kind) << k.dealType;
  // The broker's units of a listed symbol turn into its shares.
  EXPECT_GT(deal->GetTradeUnitConverter()->GetLotSize("2330"), 0);
  EXPECT_EQ(deal->GetTradeUnitConverter()->GetLotSize("2330"), QuoteLotSize("2330.TW"));
  EXPECT_EQ(deal->GetTradeUnitConverter()->GetLotSize("NOSUCH"), 0);
}

TEST_F(DealServicesTest, MarketsSymbolTypesAndServiceData) {
  EXPECT_EQ(CDealMgr::GetSupportMarket("SEC"), (std::vector<std::string>{"TW"}));
  EXPECT_EQ(CDealMgr::GetSupportMarket("FUT"), (std::vector<std::string>{"TF"}));
  EXPECT_EQ(CDealMgr::GetSupportMarket("ALL"), (std::vector<std::string>{"TW", "TF", "HK"}));
  EXPECT_TRUE(CDealMgr::GetSupportMarket("NONE").empty());
  const struct {
    const char* tsid;
    int symbolType;
    bool supported;
  } kTypes[] = {{"SEC", 1, true},  {"SEC", 12, true}, {"SEC", 6, false}, {"FUT", 6, true},  {"FUT", 9, true}, {"FUT", 1, false},
                {"ALL", 6, true},  {"ALL", 16, true}, {"ALL", 3, false}, {"NONE", 1, false}};
  for (const auto& t : kTypes) {
    EXPECT_EQ(CDealMgr::IsSupportedTradeSymbolType(t.tsid, t.symbolType) != FALSE, t.supported)
        << t.tsid << " " << t.symbolType;
  }

  // The service's data: its accounts without their passwords.
  ITSObject* object = Object("SEC");
  ASSERT_NE(object, nullptr);
  AccInfo account{};
  account.kind = kAccountKindStock;
  std::strcpy(account.tradeId, "A001");
  std::strcpy(account.name, "王大明");
  std::strcpy(account.password, "secret");
  ASSERT_TRUE(object->AddAccount(&account));
  ASSERT_TRUE(object->SetState(HVP_STATE_CONNECTED));
  object->Release();
  const TradeServiceData* data = deal->GetTradeService("SEC");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->name, "Securities");
  EXPECT_EQ(data->serviceMask, 0x21);
  ASSERT_EQ(data->accounts.size(), 1u);
  EXPECT_STREQ(data->accounts[0].tradeId, "A001");
  EXPECT_STREQ(data->accounts[0].name, "王大明");
  EXPECT_STREQ(data->accounts[0].password, "");
  EXPECT_EQ(deal->GetTradeService("NONE"), nullptr);

  // What the accounts may trade follows their kinds, whatever the service's own mask.
  EXPECT_EQ(deal->GetAccountSupportTrade("SEC"), kAccountTradesSecurities);
  EXPECT_EQ(deal->GetAccountSupportTrade("FUT"), 0) << "no account";
  EXPECT_EQ(deal->GetAccountSupportTrade("NONE"), 0);
  ITSObject* all = Object("ALL");
  ASSERT_NE(all, nullptr);
  for (int kind : {kAccountKindFutures, kAccountKindOverseas}) {
    AccInfo other{};
    other.kind = kind;
    std::strcpy(other.tradeId, "B002");
    ASSERT_TRUE(all->AddAccount(&other));
  }
  all->Release();
  EXPECT_EQ(deal->GetAccountSupportTrade("ALL"), kAccountTradesFutures | kAccountTradesOptions | kAccountTradesHongKong);
  EXPECT_EQ(CDealMgr::TradeConnState("SEC"), kTradeStateLoggedIn);
  EXPECT_EQ(CDealMgr::TradeConnState("FUT"), kTradeStateLoggedOut);

  // Footers: the service's address of a footer id; none for 0 or an id it does not name.
  std::string address, html;
  EXPECT_TRUE(deal->GetFooter("SEC", 3, &address, &html));
  EXPECT_EQ(address, "https://broker.example/f3");
  EXPECT_FALSE(deal->GetFooter("SEC", 4, &address, &html));
  EXPECT_EQ(address, "");
  EXPECT_FALSE(deal->GetFooter("SEC", 0, &address, &html));
  EXPECT_EQ(deal->GetFooterHeight(0), 0);
  EXPECT_GT(deal->GetFooterHeight(3), 0);
}

// The pane-type and open/close preset values of the user's settings: the preset needs its flag bit, and its
// first option bit wins over the second.
TEST_F(DealServicesTest, TheOpenClosePresetFollowsItsFlagAndOptionBits) {
  const struct {
    const char* attributes;
    int preset;
    int paneType;
  } kCases[] = {
      {"", -1, 0},
      {"OpenCloseOption='1'", -1, 0},
      {"OpenCloseFlags='4' OpenCloseOption='1'", kOrderOpenCloseAuto, 0},
      {"OpenCloseFlags='0x5' OpenCloseOption='3' TradeBarPaneType='1'", kOrderOpenCloseAuto, 1},
      {"OpenCloseFlags='4' OpenCloseOption='2'", kOrderOpenClosePresetOther, 0},
      {"OpenCloseFlags='4' OpenCloseOption='8'", -1, 0},
      {"OpenCloseFlags='3' OpenCloseOption='2' TradeBarPaneType='2'", -1, 2},
  };
  for (const auto& c : kCases) {
    dir.Write(CDealMgr::kSettingFile, std::string("<TradeSetting ") + c.attributes + "/>");
    ASSERT_TRUE(deal->LoadSetting(dir.Path()));
    EXPECT_EQ(deal->GetTradeSetting()->PresetOpenClose(), c.preset) << c.attributes;
    EXPECT_EQ(deal->GetTradeSetting()->tradeBarPaneType, c.paneType) << c.attributes;
  }
}

// An account change announced stops nothing the centre keeps; the change made drops the orders and fills of the
// accounts left. An unknown service changes nothing.
TEST_F(DealServicesTest, AnAccountChangeDropsTheOrdersAndFillsOfTheAccountsLeft) {
  CTradeCenter* centre = deal->GetTradeCenter();
  COrder order;
  order.dealType = kDealTypeStock;
  order.account = "A001";
  order.orderNo = "N1";
  order.tsid = "SEC";
  centre->UpdateOrder(order);
  centre->AddFill(order);
  auto kept = [&](int kind) {
    std::vector<std::unique_ptr<COrder>> out;
    return centre->GetQueryData("", kDealTypeStock, kind, "", out);
  };
  ASSERT_EQ(kept(kTradeQueryOrders), 1);
  EXPECT_FALSE(deal->UpdateAccount("NONE", kUpdateAccountChanged));
  EXPECT_EQ(kept(kTradeQueryOrders), 1);
  EXPECT_TRUE(deal->UpdateAccount("SEC", kUpdateAccountAnnounced));
  EXPECT_EQ(kept(kTradeQueryOrders), 1) << "announced only: the records stay until the change is made";
  EXPECT_EQ(kept(kTradeQueryFills), 1);
  EXPECT_TRUE(deal->UpdateAccount("SEC", kUpdateAccountChanged));
  EXPECT_EQ(kept(kTradeQueryOrders), 0);
  EXPECT_EQ(kept(kTradeQueryFills), 0);
  EXPECT_TRUE(centre->WaitQueryData(5000)) << "a logged-out service asks nothing again";
}

TEST_F(DealServicesTest, AnOrdersTradingDateComesFromItsService) {
  ASSERT_TRUE(deal->SetActService(0));
  COrder order;
  order.symbolId = "2330.TW";
  order.flag = kOrderFlagPreOrder;
  deal->GetOrderTDate(&order);
  EXPECT_EQ(order.tdate, Today()) << "no date of the service: today";
  EXPECT_EQ(order.flag & kOrderFlagPreOrder, 0);

  // The service's securities date is the next day: the order is booked ahead.
  HVP_TDATE next{};
  next.date = MidnightIn(1);
  ASSERT_TRUE(HVSetTDate("SEC", 0, &next));
  deal->GetOrderTDate(&order);
  EXPECT_GT(order.tdate, Today());
  EXPECT_EQ(order.flag & kOrderFlagPreOrder, kOrderFlagPreOrder);
  // A futures order asks the futures date, which the service does not have.
  COrder futures;
  futures.dealType = kDealTypeFutures;
  futures.symbolId = "TXF00.TF";
  deal->GetOrderTDate(&futures);
  EXPECT_EQ(futures.tdate, Today());
}

TEST(StockMgr2PoolTest, SharedKeysAreCountedAndGoWithTheLastReference) {
  CQuoteStore::Clear();
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, "2330.TW", "2330.TW", "2330.TW", 1), CStockAttr("2330.TW", 1, 1));
  CQuoteStore::SetField("2330.TW", kFieldReference, 57000, "570.00");
  CStockMgr2 mgr;
  EXPECT_EQ(mgr.AddPoolStockKey("NOPE.TW", 0), nullptr);
  EXPECT_EQ(mgr.GetPoolRefCount("NOPE.TW"), 0);
  CStockKey* key = mgr.AddPoolStockKey("2330.TW", 0);
  ASSERT_NE(key, nullptr);
  EXPECT_TRUE(CQuoteStore::IsSubscribed("2330.TW"));
  EXPECT_EQ(mgr.AddPoolStockKey("2330.TW", 0), key) << "one key per symbol";
  EXPECT_EQ(mgr.GetPoolRefCount("2330.TW"), 2);
  EXPECT_DOUBLE_EQ(mgr.GetPriceNow("2330.TW"), 570.0) << "the reference price before a trade";
  CQuoteStore::SetField("2330.TW", kFieldLast, 57500, "575.00");
  EXPECT_DOUBLE_EQ(mgr.GetPriceNow("2330.TW"), 575.0);

  EXPECT_TRUE(mgr.DelPoolStockKey("2330.TW"));
  EXPECT_EQ(mgr.GetPoolStockKey("2330.TW"), key);
  EXPECT_TRUE(mgr.DelPoolStockKey("2330.TW"));
  EXPECT_EQ(mgr.GetPoolStockKey("2330.TW"), nullptr);
  EXPECT_FALSE(CQuoteStore::IsSubscribed("2330.TW"));
  EXPECT_FALSE(mgr.DelPoolStockKey("2330.TW"));
  EXPECT_EQ(mgr.GetPriceNow("2330.TW"), 0);
  CQuoteStore::Clear();
}

TEST(TradeColorsTest, EveryIndexOfTheTableHasItsColourAndOthersAreBlack) {
  EXPECT_NE(GetColor(4), GetColor(6)) << "the views' gradient has two ends";
  EXPECT_NE(GetColor(8), GetColor(9)) << "buys and sells differ";
  for (int index : {-1, kTradeColorCount, 1000}) EXPECT_EQ(GetColor(index), 0u) << index;
  for (int index = 0; index < kTradeColorCount; ++index) EXPECT_EQ(GetColor(index) & 0xFF000000u, 0u) << index;
}

TEST(DealLastAccountTest, EachMarketKeepsTheAccountLastUsedInIt) {
  CDealMgr::strViewAccLastTradeID.clear();
  CDealMgr::strViewAccLastTradeIDFutOpt.clear();
  CDealMgr::strViewAccLastTradeIDHK.clear();
  const struct {
    int kind;
    const char* id;
  } kUsed[] = {{kAccountKindStock, "S01"}, {kAccountKindFutures, "F01"}, {kAccountKindOverseas, "H01"},
               {kAccountKindStock, "S02"}, {7, "X01"}};
  for (const auto& used : kUsed) {
    AccInfo account{};
    account.kind = used.kind;
    std::strcpy(account.tradeId, used.id);
    CDealMgr::SetGrobalAccLastTradeID(&account);
  }
  CDealMgr::SetGrobalAccLastTradeID(nullptr);
  // A kind of its own counts as securities, as the views read it.
  EXPECT_EQ(CDealMgr::strViewAccLastTradeID, "X01");
  EXPECT_EQ(CDealMgr::strViewAccLastTradeIDFutOpt, "F01");
  EXPECT_EQ(CDealMgr::strViewAccLastTradeIDHK, "H01");
  CDealMgr::strViewAccLastTradeID.clear();
  CDealMgr::strViewAccLastTradeIDFutOpt.clear();
  CDealMgr::strViewAccLastTradeIDHK.clear();
}

TEST_F(DealServicesTest, AServicesReportConfigurationComesFromItsEntryWithDefaultsWithout) {
  HVPFini();
  WriteServers(R"(<TradeServers>
  <Server TSID="CFG" Name="Configured" Server="127.0.0.1:1" Path="t">
    <Value Name="ReportEntries">12, 40,junk</Value><Value Name="ReportInfo12">3,7,-2,9</Value>
    <Value Name="ReportValues12">18=4,19=0x8,18=5</Value><Value Name="ReportValues40">1=2</Value>
    <Value Name="Markets">HK=香港交易所|1|0x2;US=美國|2|4</Value><Value Name="Currencies">USD=美金;EUR=歐元</Value>
    <Value Name="Sources1">W=網路下單;X=其他</Value><Value Name="QueryOrder">https://broker.example/q</Value></Server>
  <Server TSID="BARE" Name="Bare" Server="127.0.0.1:1" Path="t"/>
</TradeServers>)");
  ASSERT_TRUE(HVPInit(nullptr, "trade proxy", 1));
  EXPECT_EQ(GetActReportConfig(""), nullptr);
  EXPECT_EQ(GetActReportConfig("NONE"), nullptr);
  CActReportConfig* config = GetActReportConfig("CFG");
  CActReportConfig* bare = GetActReportConfig("BARE");
  ASSERT_NE(config, nullptr);
  ASSERT_NE(bare, nullptr);
  EXPECT_EQ(GetActReportConfig("CFG"), config) << "one object per service";

  const struct {
    int entry, field, value;
  } kInts[] = {{12, 0, 3}, {12, 1, 7}, {12, 3, -2}, {12, 5, 9}, {12, 2, -1}, {40, 0, -1}, {13, 0, -1}};
  for (const auto& i : kInts) EXPECT_EQ(config->GetActReportInfoInt(i.entry, i.field), i.value) << i.entry << "/" << i.field;
  const struct {
    int entry, key, value;
  } kValues[] = {{12, 18, 4}, {12, 19, 8}, {12, 20, 0}, {40, 1, 2}, {41, 1, 0}};
  for (const auto& v : kValues) EXPECT_EQ(config->GetActReportInfoValue(v.entry, v.key), v.value) << v.entry << "/" << v.key;
  EXPECT_EQ(bare->GetActReportInfoInt(12, 0), -1);
  EXPECT_EQ(bare->GetActReportInfoValue(12, 18), 0);

  // The market by the order's code, else by its symbol's suffix.
  const struct {
    const char* code;
    const char* symbol;
    BOOL hk;
    const char* name;
    int typeClass, flags, overseas;
  } kMarkets[] = {{"", "00700.HK", TRUE, "香港交易所", 1, 2, 0}, {"US", "AAPL.O", FALSE, "美國", 2, 4, 1},
                  {"", "2330.TW", FALSE, "", 0, 0, 0}};
  for (const auto& m : kMarkets) {
    COrder order;
    order.marketInfo = m.code;
    order.symbolId = m.symbol;
    EXPECT_TRUE(config->SetOrderMarketInfo(&order, m.hk)) << m.symbol;
    EXPECT_EQ(order.marketName, m.name) << m.symbol;
    EXPECT_EQ(order.orderTypeClass, m.typeClass) << m.symbol;
    EXPECT_EQ(order.marketFlags, m.flags) << m.symbol;
    EXPECT_EQ(order.overseasFlag, m.overseas) << m.symbol;
  }
  EXPECT_FALSE(config->SetOrderMarketInfo(nullptr, TRUE));

  const struct {
    const CActReportConfig* config;
    const char* currency;
    BOOL known;
    const char* name;
  } kCurrencies[] = {{config, "USD", TRUE, "美金"}, {config, "EUR", TRUE, "歐元"}, {config, "HKD", TRUE, "港幣"},
                     {bare, "USD", TRUE, "美元"},   {bare, "XYZ", FALSE, ""}};
  for (const auto& c : kCurrencies) {
    COrder order;
    order.currency = c.currency;
    EXPECT_EQ(c.config->SetOrderCurrencyName(&order), c.known) << c.currency;
    EXPECT_EQ(order.currencyName, c.name) << c.currency;
  }

  // A list the entry gives replaces the library's names; the other list keeps them.
  const struct {
    const CActReportConfig* config;
    int list;
    char code;
    BOOL found;
    const char* name;
  } kSources[] = {{config, 1, 'W', TRUE, "網路下單"}, {config, 1, 'X', TRUE, "其他"}, {config, 1, 'A', FALSE, "-"},
                  {config, 2, 'A', TRUE, "語音"},     {bare, 1, 'W', TRUE, "網路"},     {bare, 3, 'W', FALSE, "-"}};
  for (const auto& s : kSources) {
    std::string name = "-";
    EXPECT_EQ(s.config->GetSourceName(s.list, s.code, &name), s.found) << s.list << s.code;
    EXPECT_EQ(name, s.name) << s.list << s.code;
  }

  std::string extra = "old";
  config->GetExtraConfig(CActReportConfig::kExtraQueryOrder, &extra);
  EXPECT_EQ(extra, "https://broker.example/q");
  config->GetExtraConfig(CActReportConfig::kExtraLogout, &extra);
  EXPECT_EQ(extra, "");
  config->GetExtraConfig(99, &extra);
  EXPECT_EQ(extra, "");
}
