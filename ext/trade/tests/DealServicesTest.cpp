// The deal manager's services to the trade views: the trade settings and their confirmation words, the
// services' markets and data, the orders' trading dates, and the stock manager's shared quote keys.

#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/trade/ActReportConfig.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TradeCenter.h"
#include "ext/trade/TradeColors.h"
#include "ext/trade/TradeRecords.h"
#include "ext/trade/tests/TradeTestFixture.h"
#include "platform/core/StrFormat.h"

namespace {

// A buy of the product for the safety settings to look at.
COrder SafeOrder(int dealType, const std::string& product, int quantity) {
  // What is not set here keeps COrder's own defaults; the tests change single fields afterwards to
  // reach one rule at a time.
  COrder order;
  order.dealType = dealType;
  order.symbolId = product;
  order.quantity = quantity;
  order.side = kOrderSideBuy;
  order.price = 100;
  return order;
}

// The program's texts, read from the source tree's string table as start-up loads the installed one.
struct StringTable {
  // Has to live as long as a test calls LoadString, because the destructor drops the table. The
  // check is an EXPECT because gtest's ASSERT macros return from the function, which a constructor
  // does not allow.
  StringTable() { EXPECT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW")); }
  ~StringTable() { kvRCFileFini(); }
};

// The date as one number, year * 10000 + month * 100 + day: 5 March 2024 has tm_year 124 and
// tm_mon 2 and gives 20240305. Numbers of this form compare in date order.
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
  // The day may run past the end of the month; mktime carries it over, so 32 January becomes 1
  // February.
  local.tm_mday += days;
  local.tm_hour = local.tm_min = local.tm_sec = 0;
  // -1 lets mktime find out whether summer time holds on that day. With today's value kept, a
  // change of clocks in between would move the result an hour off midnight.
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&local));
}

// Runs the deal manager over three services that differ in what their ServiceType lets them trade:
// SEC with 0x21, FUT with 0x6 and ALL with 0x3f. Nothing is logged in or active at the start, so a
// test that needs an active service, an account or a connected state sets it itself.
class DealServicesTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    // The order of the entries matters: SetActService takes the position in this list, so 0 is SEC
    // and 2 is ALL. The list is written before Start so the proxy finds it.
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
    // The deal manager works on the proxy's services, so it is stopped before the base class takes
    // the rest down.
    StopDealMgr();
    TradeTest::TearDown();
  }
  CDealMgr* deal = nullptr;
};

}  // namespace

TEST_F(DealServicesTest, TheTradeSettingsAndTheirConfirmationWords) {
  // Without the user's file the defaults stand, and every order is confirmed.
  EXPECT_FALSE(deal->LoadSetting(dir.Path()));
  // LoadSetting answers FALSE without a file, yet there is a setting to read: callers get the
  // defaults and not null.
  ASSERT_NE(deal->GetTradeSetting(), nullptr);
  for (int dealType = 0; dealType <= 7; ++dealType) EXPECT_FALSE(deal->GetTradeSetting()->SkipsConfirmation(dealType));
  EXPECT_EQ(deal->GetTradeSetting()->loginNotice, 1);
  EXPECT_EQ(deal->GetTradeSetting()->GetViewSyncAccID(), 0);

  // The words may be written in decimal or with 0x; 1024 here is the same word as 0x400.
  dir.Write(CDealMgr::kSettingFile,
            "<TradeSetting StockConfirm='2' FuturesConfirm='1' OptionsConfirm='0x10' HKConfirm='1024' OpenOrderMode='3'"
            " ViewSyncAccID='5'/>");
  ASSERT_TRUE(deal->LoadSetting(dir.Path()));
  // A word that is not zero is not enough to skip the question: all four words in the file are
  // set, yet of the eight deal types 1, 4 and 6 skip it and 0, 2, 3, 5 and 7 still ask.
  const struct {
    int dealType;
    bool skips;
  } kWords[] = {{0, false}, {5, false}, {1, true}, {6, true}, {2, false}, {3, false}, {4, true}, {7, false}};
  for (const auto& w : kWords) EXPECT_EQ(deal->GetTradeSetting()->SkipsConfirmation(w.dealType), w.skips) << w.dealType;
  // A batch goes unconfirmed only when every order's market skips the question, never on one order's word alone.
  EXPECT_TRUE(deal->GetTradeSetting()->SkipsConfirmationOfAll({1, 4, 6}));
  EXPECT_FALSE(deal->GetTradeSetting()->SkipsConfirmationOfAll({1, 0}));
  // An empty batch answers FALSE, so "all of none" does not count as leave to skip the question.
  EXPECT_FALSE(deal->GetTradeSetting()->SkipsConfirmationOfAll({}));
  EXPECT_EQ(deal->GetTradeSetting()->openOrderMode, 3);
  EXPECT_EQ(deal->GetTradeSetting()->GetViewSyncAccID(), 5);

  // A copy edited and assigned back.
  CTradePriceSetting copy = *deal->GetTradeSetting();
  // Editing the copy leaves the manager's setting as it is until SetTradeSetting takes it over.
  // The stock word also rules emerging-market orders, as the check below shows.
  copy.confirm[CTradePriceSetting::kConfirmStock] = 0x400;
  deal->SetTradeSetting(copy);
  EXPECT_TRUE(deal->GetTradeSetting()->SkipsConfirmation(kDealTypeEmerging));
}

TEST_F(DealServicesTest, SavedTradeSettingsReadBackAndAnUnreadableFileKeepsTheDefaults) {
  EXPECT_FALSE(deal->SaveTradeSetting()) << "no data folder was read yet";
  // This load fails for want of a file but still tells the manager the data folder, which is why
  // SaveTradeSetting works further down and did not one line above.
  EXPECT_FALSE(deal->LoadSetting(dir.Path()));
  CTradePriceSetting edited = *deal->GetTradeSetting();
  edited.confirm[CTradePriceSetting::kConfirmFutures] = 0x481;
  edited.loginNotice = 0;
  edited.tradeBarPaneType = 2;
  edited.SetViewSyncAccID(1);
  // Three deal types each get a different field changed, so a value saved under the wrong deal
  // type or in the wrong field shows up when the kinds are compared one by one.
  edited.GetTPSettingType(kDealTypeHongKong)->SetRTBSType(2);
  edited.GetTPSettingType(kDealTypeFuturesCombo)->SetBarPriceType(1);
  edited.GetTPSettingType(kDealTypeStock)->SetShowBarRTPrice(1);
  deal->SetTradeSetting(edited);
  ASSERT_TRUE(deal->SaveTradeSetting());

  // Loading again replaces the setting in memory, so the values checked next have been through the
  // file.
  ASSERT_TRUE(deal->LoadSetting(dir.Path()));
  const CTradePriceSetting& read = *deal->GetTradeSetting();
  EXPECT_EQ(read.confirm[CTradePriceSetting::kConfirmFutures], 0x481);
  EXPECT_EQ(read.loginNotice, 0);
  EXPECT_EQ(read.tradeBarPaneType, 2);
  EXPECT_EQ(read.GetViewSyncAccID(), 1);
  for (int kind = 0; kind < CTradePriceSetting::kPriceDealKinds; ++kind)
    EXPECT_TRUE(*read.GetTPSettingType(kind) == *edited.GetTPSettingType(kind)) << kind;
  // The valid kinds run from 0 to kPriceDealKinds - 1; the first index past the end and a negative
  // one give null, so a caller has to check the pointer for an index it did not make itself.
  EXPECT_EQ(read.GetTPSettingType(CTradePriceSetting::kPriceDealKinds), nullptr);
  EXPECT_EQ(read.GetTPSettingType(-1), nullptr);

  // Init gives the defaults back.
  CTradePriceSetting reset = read;
  // Works on a copy, so the manager's own setting is not touched by the reset.
  reset.Init();
  EXPECT_EQ(reset.loginNotice, 1);
  EXPECT_EQ(reset.GetTPSettingType(kDealTypeHongKong)->GetRTBSType(), 0);

  // A file that is not the settings' keeps the defaults.
  for (const char* text : {"<TradeSetting LoginNotice='0'", "<Other LoginNotice='0'/>", ""}) {
    // The three texts are cut-off XML, a different root element and an empty file. The setting
    // loaded before had loginNotice 0 and two of the texts say 0 as well, so the 1 expected below
    // proves that neither the old setting nor a half-read file survives.
    dir.Write(CDealMgr::kSettingFile, text);
    EXPECT_FALSE(deal->LoadSetting(dir.Path())) << text;
    EXPECT_EQ(deal->GetTradeSetting()->loginNotice, 1) << text;
    EXPECT_FALSE(deal->HasTradeSetting()) << text;
  }
}

TEST_F(DealServicesTest, TheSafetyLimitsRefuseOnlyWhatTheySwitchOnAndAreSavedWithTheSettings) {
  CTradeSafeSetting safe;
  // Two switches are on together: more than 10 lots is refused, and so is a listed product at any
  // size.
  safe.stockChecks = CTradeSafeSetting::kStockLotLimit | CTradeSafeSetting::kStockNoProducts;
  safe.stockLimit1 = 10;
  safe.futuresLimit = 3;  // its switch is off
  safe.hkChecks = 1;
  safe.hkChoice = 1;
  safe.SetArNoProd({"2317.TW"});
  // A securities order is counted in lots, a futures one by its quantity.
  const auto refuses = [&safe](int dealType, const char* product, int lots) {
    // Refuses gets the lots beside the order and does not work them out: 10 lots of a stock pass
    // as quantity 10000 with lots 10, while 50 futures pass as quantity 50 with lots 0.
    const COrder order = SafeOrder(dealType, product, IsStockDeal(dealType) ? lots * 1000 : lots);
    return safe.Refuses(order, IsStockDeal(dealType) ? lots : 0, nullptr);
  };
  // 10 lots pass at the limit of 10 and 11 are refused, for an emerging-market stock as well. One
  // lot of 2317.TW is refused for its product. 50 futures pass although futuresLimit is 3, because
  // that limit is not switched on yet.
  const struct {
    int dealType;
    const char* product;
    int lots;
    bool refused;
  } orders[] = {{kDealTypeStock, "2330.TW", 10, false}, {kDealTypeStock, "2330.TW", 11, true},
                {kDealTypeEmerging, "6999.TW", 11, true}, {kDealTypeFutures, "TXF", 50, false},
                {kDealTypeStock, "2317.TW", 1, true},     {kDealTypeHongKong, "00700.HK", 99, false}};
  for (const auto& o : orders)
    EXPECT_EQ(refuses(o.dealType, o.product, o.lots), o.refused) << o.dealType << " " << o.lots;
  // Now the limit of 3 counts, and it covers options too: 4 are refused, 3 pass.
  safe.futuresChecks = CTradeSafeSetting::kFuturesLotLimit;
  EXPECT_TRUE(refuses(kDealTypeOption, "TXO", 4));
  EXPECT_FALSE(refuses(kDealTypeOption, "TXO", 3));
  // The assignment replaces both earlier switches. 100 lots of 2330.TW pass because the limit of
  // 10 is off, and 2317.TW is refused for not being on the list of permitted products.
  safe.stockChecks = CTradeSafeSetting::kStockUseProducts;
  safe.SetArUseProd({"2330.TW"});
  EXPECT_FALSE(refuses(kDealTypeStock, "2330.TW", 100));
  EXPECT_TRUE(refuses(kDealTypeStock, "2317.TW", 1));

  // Answers FALSE as there is no file yet, but gives the manager the folder that SaveTradeSetting
  // writes to.
  EXPECT_FALSE(deal->LoadSetting(dir.Path()));
  CTradePriceSetting edited = *deal->GetTradeSetting();
  edited.safe = safe;
  deal->SetTradeSetting(edited);
  ASSERT_TRUE(deal->SaveTradeSetting());
  ASSERT_TRUE(deal->LoadSetting(dir.Path()));
  const CTradeSafeSetting& read = deal->GetTradeSetting()->safe;
  EXPECT_EQ(read.stockChecks, CTradeSafeSetting::kStockUseProducts);
  // The lot limit is saved although its switch is off by now, and so is the list of refused
  // products: switching a check off does not lose its values.
  EXPECT_EQ(read.stockLimit1, 10);
  EXPECT_EQ(read.futuresChecks, CTradeSafeSetting::kFuturesLotLimit);
  EXPECT_EQ(read.GetArNoProd(), std::vector<std::string>{"2317.TW"});
  EXPECT_EQ(read.GetArUseProd(), std::vector<std::string>{"2330.TW"});

  // The reset keeps the Hong Kong values only.
  CTradeSafeSetting reset = read;
  // Done on a copy, since read refers to the manager's own setting.
  reset.Reset();
  EXPECT_EQ(reset.stockChecks, 0);
  EXPECT_EQ(reset.stockLimit1, 0);
  EXPECT_TRUE(reset.GetArNoProd().empty());
  EXPECT_EQ(reset.hkChecks, 1);
  EXPECT_EQ(reset.hkChoice, 1);
}

// The edges of each switch: at its limit an order passes, one past it is refused with the switch's own text;
// a restriction refuses only the kinds and sides ticked under it.
TEST_F(DealServicesTest, EachSafetySwitchRefusesFromJustPastItsLimitAndOnlyTheKindsTickedUnderIt) {
  using S = CTradeSafeSetting;
  // The refusal texts come from the string table, so it has to be loaded before the first row runs
  // and stay until the last.
  const StringTable strings;
  // A row changes a fresh setting and then a fresh order, so just the switch it names is at work.
  // Limits are tried from both sides: 999 odd shares pass a limit of 999 and fail one of 998. With
  // a Hong Kong lot of 1000, 999 shares fail "whole lots only" but pass "odd shares below a lot",
  // where 1001 fail.
  const struct Row {
    const char* name;
    std::function<void(S&)> set;
    std::function<void(COrder&)> order;  // on a buy of 1000 shares (1 lot) of 2330.TW
    UINT refusal;                        // 0: passes
  } rows[] = {
      {"odd shares at the limit", [](S& s) { s.stockChecks = S::kStockOddLimit, s.stockLimit2 = 999; },
       [](COrder& o) { o.tradeType = kOrderTradeOdd, o.quantity = 999; }, 0},
      {"odd shares past it", [](S& s) { s.stockChecks = S::kStockOddLimit, s.stockLimit2 = 998; },
       [](COrder& o) { o.tradeType = kOrderTradeOdd, o.quantity = 999; }, IDS_SAFE_ODD_LIMIT_REFUSED},
      {"whole lots are no odd shares", [](S& s) { s.stockChecks = S::kStockOddLimit, s.stockLimit2 = 1; },
       [](COrder&) {}, 0},
      {"margin ticked, a short sale",
       [](S& s) { s.stockChecks = S::kStockCredit, s.stockOptions = S::kStockOptionMargin; },
       [](COrder& o) { o.orderType = 6; }, 0},
      {"margin ticked, the second margin code",
       [](S& s) { s.stockChecks = S::kStockCredit, s.stockOptions = S::kStockOptionMargin; },
       [](COrder& o) { o.orderType = 5; }, IDS_SAFE_CREDIT_REFUSED},
      {"credit kinds without their switch", [](S& s) { s.stockOptions = 0x0F; }, [](COrder& o) { o.orderType = 1; }, 0},
      {"credit day trade ticked, a cash day trade",
       [](S& s) { s.stockChecks = S::kStockDayTrade, s.stockOptions = S::kStockOptionCreditDayTrade; },
       [](COrder& o) { o.orderType = kOrderTypeCashDayTrade; }, 0},
      {"credit day trade ticked, one",
       [](S& s) { s.stockChecks = S::kStockDayTrade, s.stockOptions = S::kStockOptionCreditDayTrade; },
       [](COrder& o) { o.orderType = kOrderTypeCreditDayTrade; }, IDS_SAFE_DAYTRADE_REFUSED},
      {"futures market order", [](S& s) { s.futuresChecks = S::kFuturesNoMarket; },
       [](COrder& o) { o.dealType = kDealTypeFuturesCombo, o.quantity = 1, o.priceKind = kOrderPriceMarket; },
       IDS_SAFE_MARKET_REFUSED},
      {"futures limit order", [](S& s) { s.futuresChecks = S::kFuturesNoMarket; },
       [](COrder& o) { o.dealType = kDealTypeFutures, o.quantity = 1; }, 0},
      {"no side stored is the buyer's", [](S& s) { s.futuresChecks = S::kFuturesOptionSides; },
       [](COrder& o) { o.dealType = kDealTypeOption, o.quantity = 1; }, IDS_SAFE_OPTION_SIDE_REFUSED},
      {"sellers only, a buy",
       [](S& s) { s.futuresChecks = S::kFuturesOptionSides, s.futuresOptions = S::kFuturesOptionSell; },
       [](COrder& o) { o.dealType = kDealTypeOption, o.quantity = 1; }, 0},
      {"sellers only, a pair selling its second leg",
       [](S& s) { s.futuresChecks = S::kFuturesOptionSides, s.futuresOptions = S::kFuturesOptionSell; },
       [](COrder& o) { o.dealType = kDealTypeOptionPair, o.quantity = 1, o.side2 = kOrderSideSell; },
       IDS_SAFE_OPTION_SIDE_REFUSED},
      {"sides restricted, a futures buy", [](S& s) { s.futuresChecks = S::kFuturesOptionSides; },
       [](COrder& o) { o.dealType = kDealTypeFutures, o.quantity = 1; }, 0},
      // Without market data a Hong Kong board lot is 1000 shares.
      {"whole lots only, two lots", [](S& s) { s.hkChecks = S::kHKLots, s.hkChoice = S::kHKChoiceWholeLots; },
       [](COrder& o) { o.dealType = kDealTypeHongKong, o.symbolId = "9999.HK", o.quantity = 2000; }, 0},
      {"whole lots only, odd shares", [](S& s) { s.hkChecks = S::kHKLots, s.hkChoice = S::kHKChoiceWholeLots; },
       [](COrder& o) { o.dealType = kDealTypeHongKong, o.symbolId = "9999.HK", o.quantity = 999; },
       IDS_SAFE_HK_WHOLE_LOTS},
      {"odd shares below a lot", [](S& s) { s.hkChecks = S::kHKLots, s.hkChoice = S::kHKChoiceOddBelowLot; },
       [](COrder& o) { o.dealType = kDealTypeHongKong, o.symbolId = "9999.HK", o.quantity = 999; }, 0},
      {"odd shares past a lot", [](S& s) { s.hkChecks = S::kHKLots, s.hkChoice = S::kHKChoiceOddBelowLot; },
       [](COrder& o) { o.dealType = kDealTypeHongKong, o.symbolId = "9999.HK", o.quantity = 1001; },
       IDS_SAFE_HK_ODD_BELOW_LOT},
  };
  std::vector<std::string> refusalStarts;
  for (const Row& row : rows) {
    CTradeSafeSetting safe;
    row.set(safe);
    COrder order = SafeOrder(kDealTypeStock, "2330.TW", 1000);
    row.order(order);
    // Whole lots of a stock order: 1000 shares are 1 lot. An odd-lot order counts 0 lots whatever
    // its quantity, and so do futures, options and Hong Kong orders.
    const int lots = IsStockDeal(order.dealType) && order.tradeType != kOrderTradeOdd ? order.quantity / 1000 : 0;
    std::string why;
    EXPECT_EQ(safe.Refuses(order, lots, &why), row.refusal != 0) << row.name;
    // A row that passes has no text to compare.
    if (row.refusal == 0) continue;
    // Each refusal is its own text: the text's words before its first argument.
    const std::string pattern = LoadString(row.refusal);
    // Takes the text up to its first '%'; without one, find gives npos and the whole text is used.
    // The reason has to begin with these words, which tells one refusal from another, and must
    // hold no '%', which shows that its arguments were filled in.
    const std::string head = pattern.substr(0, pattern.find('%'));
    EXPECT_FALSE(pattern.empty()) << row.name;
    EXPECT_EQ(why.substr(0, head.size()), head) << row.name << ": " << why;
    EXPECT_EQ(why.find('%'), std::string::npos) << row.name << ": " << why;
  }
}

TEST_F(DealServicesTest, TheStockOrderWarningsAskOfTheOrdersTheyCoverAndTheCancelsAndCutsTheyName) {
  using S = CTradeSafeSetting;
  const StringTable strings;
  CTradeSafeSetting safe;
  // Five warnings are on at once, with 5 lots as the limit for one order and 8 for the day.
  safe.stockOrderChecks = S::kWarnMarket | S::kWarnLots | S::kWarnDayLots | S::kWarnCredit | S::kWarnOdd;
  safe.stockOrderLimit1 = 5;
  safe.stockOrderLimit2 = 8;
  COrder order = SafeOrder(kDealTypeStock, "2330.TW", 5000);
  // The second argument is the order's lots, the third the lots already ordered that day. 5 + 3 =
  // 8 reaches both limits without passing them; 5 + 4 = 9 passes the day's and gives one warning.
  EXPECT_TRUE(safe.Warnings(order, 5, 3).empty()) << "5 lots of 5, 8 of the day's 8";
  EXPECT_EQ(safe.Warnings(order, 5, 4).size(), 1u) << "9 lots of the day";
  // The market price and the credit type give a warning each, and 6 lots against the order limit
  // of 5 give the third. The day's total is 6 + 0 = 6, within 8. The lots come from the argument;
  // the order's quantity still says 5000.
  order.priceKind = kOrderPriceMarket;
  order.orderType = 2;
  EXPECT_EQ(safe.Warnings(order, 6, 0).size(), 3u) << "a market short sale of 6 lots";
  order = SafeOrder(kDealTypeStock, "2330.TW", 20);
  order.tradeType = kOrderTradeOdd;
  // The day already stands at 100 lots, far above 8, but an order with 0 lots raises neither lot
  // warning. What is left is the odd-share warning, which names the 20 shares.
  EXPECT_EQ(safe.Warnings(order, 0, 100),
            std::vector<std::string>{FormatResource(LoadString(IDS_SAFE_WARN_ODD), {"20"})})
      << "odd shares count no lots of the day";
  // The order still has the odd trade type, so the deal type alone silences the warning.
  order.dealType = kDealTypeFutures;
  EXPECT_TRUE(safe.Warnings(order, 0, 100).empty()) << "the warnings are the securities'";

  COrder futures = SafeOrder(kDealTypeFutures, "TXF", 1);
  COrder stock = SafeOrder(kDealTypeStock, "2330.TW", 1000);
  std::vector<COrder*> both{&futures, &stock}, futuresOnly{&futures};
  // The warnings switched on above say nothing about changes: without its own switch a cancel is
  // not asked about.
  EXPECT_FALSE(safe.AsksChange(both, HVP_MODIFY_CANCEL));
  safe.stockOrderChecks = S::kAskCancel;
  // One securities order in the batch is enough to ask, even next to a futures order; a batch of
  // futures alone is not asked about. The cancel switch covers the pre-order cancel too, but not a
  // cut in quantity.
  EXPECT_TRUE(safe.AsksChange(both, HVP_MODIFY_CANCEL));
  EXPECT_TRUE(safe.AsksChange(both, HVP_MODIFY_PRE_CANCEL));
  EXPECT_FALSE(safe.AsksChange(both, HVP_MODIFY_QUANTITY));
  EXPECT_FALSE(safe.AsksChange(futuresOnly, HVP_MODIFY_CANCEL));
  // Replaces the cancel switch. A change of quantity is now asked about, a change of price is not.
  safe.stockOrderChecks = S::kAskCut;
  EXPECT_TRUE(safe.AsksChange(both, HVP_MODIFY_QUANTITY));
  EXPECT_FALSE(safe.AsksChange(both, HVP_MODIFY_PRICE));
}

TEST_F(DealServicesTest, EachServiceHasItsBrokerNameAndEachDealTypeItsDateKind) {
  const struct {
    const char* tsid;
    const char* name;
  } kNames[] = {{"SEC", "Securities"}, {"FUT", "Futures"}, {"NONE", ""}};
  for (const auto& n : kNames) EXPECT_EQ(deal->GetBrokerName(n.tsid), n.name) << n.tsid;
  // An empty id stands for the active service. As long as none is active the name is empty, just
  // as for an id the list does not have.
  EXPECT_EQ(deal->GetBrokerName(""), "") << "no active service yet";
  ASSERT_TRUE(deal->SetActService(2));
  EXPECT_EQ(deal->GetBrokerName(""), "All");
  // Kind 0 is the securities date, 1 the date futures, options and their combinations share, 2 the
  // Hong Kong one. An order without a deal type falls back to 0.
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
  // The markets follow from the service's mask and need no account or login: 0x21 gives TW, 0x6
  // gives TF and 0x3f gives all three, in the order TW, TF, HK. An unknown id gives an empty list.
  EXPECT_EQ(CDealMgr::GetSupportMarket("SEC"), (std::vector<std::string>{"TW"}));
  EXPECT_EQ(CDealMgr::GetSupportMarket("FUT"), (std::vector<std::string>{"TF"}));
  EXPECT_EQ(CDealMgr::GetSupportMarket("ALL"), (std::vector<std::string>{"TW", "TF", "HK"}));
  EXPECT_TRUE(CDealMgr::GetSupportMarket("NONE").empty());
  // A type is accepted if one of the service's markets trades it: SEC takes 1 and 12 but not 6,
  // FUT the other way round for 1 and 6. Type 3 is refused even by ALL, whose mask covers all
  // three markets.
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
  // The braces zero the record, so the fields not filled below are empty texts and zeros.
  AccInfo account{};
  account.kind = kAccountKindStock;
  std::strcpy(account.tradeId, "A001");
  std::strcpy(account.name, "王大明");
  std::strcpy(account.password, "secret");
  ASSERT_TRUE(object->AddAccount(&account));
  // Marks SEC as logged in without a broker; the connection state checked further down depends on
  // it, while FUT is left alone and stays logged out.
  ASSERT_TRUE(object->SetState(HVP_STATE_CONNECTED));
  object->Release();
  // The data carries the account's id and name, but the password "secret" set above comes back as
  // an empty text.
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
  // ALL gets a futures and an overseas account but none for stocks. Its mask 0x3f would allow
  // securities, yet they are missing from the answer below. Both accounts have the id B002, and
  // both kinds still count.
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
  // Footer id 3 reads the entry's value named Footer3. A miss also empties address, so the text of
  // the hit before it does not linger.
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
  // The preset needs bit 4 in OpenCloseFlags: 0x5 is 4 + 1 and has it, 3 is 2 + 1 and has not, so
  // the latter gives -1 whatever the option says. With the bit set, option 1 gives auto and 2 the
  // other preset; 3 holds both bits and gives auto, 8 holds neither and gives -1. The pane type is
  // read independently of all this.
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
  // One record is put in both as an order and as a fill, so the two lists can be checked apart.
  COrder order;
  order.dealType = kDealTypeStock;
  order.account = "A001";
  order.orderNo = "N1";
  order.tsid = "SEC";
  centre->UpdateOrder(order);
  centre->AddFill(order);
  // Returns the number of records of one kind. The copies handed out are owned by out and freed on
  // return, so asking changes nothing in the centre.
  auto kept = [&](int kind) {
    std::vector<std::unique_ptr<COrder>> out;
    return centre->GetQueryData("", kDealTypeStock, kind, "", out);
  };
  ASSERT_EQ(kept(kTradeQueryOrders), 1);
  // An unknown service answers FALSE, and SEC's order is still there afterwards.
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
  // The orders below name no service, so their date is asked of the active one, SEC.
  ASSERT_TRUE(deal->SetActService(0));
  COrder order;
  order.symbolId = "2330.TW";
  // The flag is set beforehand so the check can see it being cleared: GetOrderTDate writes the
  // flag both ways and does not only add it.
  order.flag = kOrderFlagPreOrder;
  deal->GetOrderTDate(&order);
  EXPECT_EQ(order.tdate, Today()) << "no date of the service: today";
  EXPECT_EQ(order.flag & kOrderFlagPreOrder, 0);

  // The service's securities date is the next day: the order is booked ahead.
  HVP_TDATE next{};
  // The service's date is a time in seconds, here tomorrow's local midnight, while an order's
  // tdate is the day as a yyyymmdd number.
  next.date = MidnightIn(1);
  // The 0 is the kind of date, the one ConvertTT2TDateType gives for securities.
  ASSERT_TRUE(HVSetTDate("SEC", 0, &next));
  // The same order again: its flag was cleared above, so finding it set now is the work of this
  // call.
  deal->GetOrderTDate(&order);
  EXPECT_GT(order.tdate, Today());
  EXPECT_EQ(order.flag & kOrderFlagPreOrder, kOrderFlagPreOrder);
  // A futures order asks the futures date, which the service does not have.
  COrder futures;
  futures.dealType = kDealTypeFutures;
  futures.symbolId = "TXF00.TF";
  // A futures order asks for kind 1, which was not set. It gets today and not the securities date
  // of tomorrow, so one kind does not stand in for another.
  deal->GetOrderTDate(&futures);
  EXPECT_EQ(futures.tdate, Today());
}

TEST(StockMgr2PoolTest, SharedKeysAreCountedAndGoWithTheLastReference) {
  // The store is shared by the whole program, so the test empties it here and again at its end.
  CQuoteStore::Clear();
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, "2330.TW", "2330.TW", "2330.TW", 1), CStockAttr("2330.TW", 1, 1));
  // A field has a raw number and its text; with two decimals 57000 is 570.00.
  CQuoteStore::SetField("2330.TW", kFieldReference, 57000, "570.00");
  CStockMgr2 mgr;
  // A symbol the store does not know gets no key, and the failed try leaves no count behind.
  EXPECT_EQ(mgr.AddPoolStockKey("NOPE.TW", 0), nullptr);
  EXPECT_EQ(mgr.GetPoolRefCount("NOPE.TW"), 0);
  // The first request makes the key and subscribes the symbol. A further one returns the same
  // pointer and raises the count to 2, so each successful add needs its own DelPoolStockKey.
  CStockKey* key = mgr.AddPoolStockKey("2330.TW", 0);
  ASSERT_NE(key, nullptr);
  EXPECT_TRUE(CQuoteStore::IsSubscribed("2330.TW"));
  EXPECT_EQ(mgr.AddPoolStockKey("2330.TW", 0), key) << "one key per symbol";
  EXPECT_EQ(mgr.GetPoolRefCount("2330.TW"), 2);
  EXPECT_DOUBLE_EQ(mgr.GetPriceNow("2330.TW"), 570.0) << "the reference price before a trade";
  // Once there is a last price it takes the place of the reference price.
  CQuoteStore::SetField("2330.TW", kFieldLast, 57500, "575.00");
  EXPECT_DOUBLE_EQ(mgr.GetPriceNow("2330.TW"), 575.0);

  // Takes the count from 2 to 1, so the key stays. The second call takes it to 0, which removes
  // the key and ends the subscription; the pointer from the adds must not be used after that. A
  // third call finds nothing and answers FALSE.
  EXPECT_TRUE(mgr.DelPoolStockKey("2330.TW"));
  EXPECT_EQ(mgr.GetPoolStockKey("2330.TW"), key);
  EXPECT_TRUE(mgr.DelPoolStockKey("2330.TW"));
  EXPECT_EQ(mgr.GetPoolStockKey("2330.TW"), nullptr);
  EXPECT_FALSE(CQuoteStore::IsSubscribed("2330.TW"));
  EXPECT_FALSE(mgr.DelPoolStockKey("2330.TW"));
  // Without a key in the pool the price is 0.
  EXPECT_EQ(mgr.GetPriceNow("2330.TW"), 0);
  CQuoteStore::Clear();
}

TEST(TradeColorsTest, EveryIndexOfTheTableHasItsColourAndOthersAreBlack) {
  EXPECT_NE(GetColor(4), GetColor(6)) << "the views' gradient has two ends";
  EXPECT_NE(GetColor(8), GetColor(9)) << "buys and sells differ";
  // Just below the table, just past its end and far outside: each gives 0, which is black, so a
  // wrong index does not read beyond the table.
  for (int index : {-1, kTradeColorCount, 1000}) EXPECT_EQ(GetColor(index), 0u) << index;
  // A colour takes up the low three bytes; the top byte has to be 0.
  for (int index = 0; index < kTradeColorCount; ++index) EXPECT_EQ(GetColor(index) & 0xFF000000u, 0u) << index;
}

TEST(DealLastAccountTest, EachMarketKeepsTheAccountLastUsedInIt) {
  // These texts are static and outlive a manager, so they are cleared before the test and after
  // it.
  CDealMgr::strViewAccLastTradeID.clear();
  CDealMgr::strViewAccLastTradeIDFutOpt.clear();
  CDealMgr::strViewAccLastTradeIDHK.clear();
  // Used in this order, S02 replaces S01 and then X01, of kind 7, replaces S02, while the futures
  // and overseas ids stay as they were.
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
  // Null is accepted and leaves the three ids unchanged, which the checks below confirm.
  CDealMgr::SetGrobalAccLastTradeID(nullptr);
  // A kind of its own counts as securities, as the views read it.
  EXPECT_EQ(CDealMgr::strViewAccLastTradeID, "X01");
  EXPECT_EQ(CDealMgr::strViewAccLastTradeIDFutOpt, "F01");
  EXPECT_EQ(CDealMgr::strViewAccLastTradeIDHK, "H01");
  CDealMgr::strViewAccLastTradeID.clear();
  CDealMgr::strViewAccLastTradeIDFutOpt.clear();
  CDealMgr::strViewAccLastTradeIDHK.clear();
}

// The act-report configurations come through the manager the frame manager owns in the program; these tests
// make their own manager, as a unit test of the configuration.
class ActReportConfigTest : public DealServicesTest {
 protected:
  // The base class has already started the proxy with its own server list. It is ended and started
  // again so that the list written in between, with CFG and BARE, is the one in use.
  void SetUp() override {
    DealServicesTest::SetUp();
    HVPFini();
    WriteServers(R"(<TradeServers>
  <Server TSID="CFG" Name="Configured" Server="127.0.0.1:1" Path="t">
    <Value Name="ActReport1">7|0x5|0|成交|Q:%s:fill; 12|0x4|1|委託;|9|9</Value>
    <Value Name="Markets">HK|香港交易所|HKEX|1|3|7|2|9;US|美國||0|5|8|6|11</Value>
    <Value Name="Currencies">USD=美金;EUR=歐元</Value><Value Name="Exchanges">SEHK=香港聯交所</Value>
    <Value Name="ViewSettings">41|3|7|abc|-2|x|9</Value><Value Name="Sources1">W=網路下單;X=其他</Value>
    <Value Name="Actions">1=刪單;2=改量</Value><Value Name="PwdSetting">2, 5</Value>
    <Value Name="QueryOrder">https://broker.example/q</Value>
    <Value Name="DefaultSetting">2=7; 13=1; 16=4; x=5; 0x1=3</Value></Server>
  <Server TSID="BARE" Name="Bare" Server="127.0.0.1:1" Path="t"/>
</TradeServers>)");
    ASSERT_TRUE(HVPInit(nullptr, "trade proxy", 1));
    // Only a pointer is handed over; the manager remains this fixture's member.
    SetActReportConfigMgr(&mgr_);
  }
  void TearDown() override {
    // Taken back before the fixture and its manager go away, since the pointer would otherwise
    // outlive what it points to.
    SetActReportConfigMgr(nullptr);
    // The failing table is a static switch, so a test that set it must not leave it on for the
    // next.
    CDealMgr::SetFailingTableForTest(CDealMgr::ActReportTable::None);
    DealServicesTest::TearDown();
  }
  CActReportConfigMgr mgr_;
};

TEST_F(ActReportConfigTest, OneConfigurationPerServiceIsMadeAndLoadedOnceAndNoneWithoutTheManager) {
  EXPECT_EQ(GetActReportConfig(""), nullptr) << "an empty id makes nothing";
  // The first request makes the configuration and loads it; later ones return the same object.
  CActReportConfig* config = GetActReportConfig("CFG");
  ASSERT_NE(config, nullptr);
  // Were it read again, the failing table would empty it.
  CDealMgr::SetFailingTableForTest(CDealMgr::ActReportTable::InfoList);
  // Same pointer, and flags still 5: with the failing table set, a second load would have given 0.
  EXPECT_EQ(GetActReportConfig("CFG"), config);
  EXPECT_EQ(config->GetActReportInfoFlags(1, 7), 5);
  // A service the list does not have is kept, empty.
  CActReportConfig* unknown = GetActReportConfig("NONE");
  // An unknown service is no error: it gets an object whose look-ups give their defaults, so
  // callers need not handle null for it.
  ASSERT_NE(unknown, nullptr);
  EXPECT_EQ(unknown->GetActReportInfoFlags(1, 7), 0);
  // Without a manager the configuration made above can't be reached either.
  SetActReportConfigMgr(nullptr);
  EXPECT_EQ(GetActReportConfig("CFG"), nullptr) << "no manager, no configuration";
}

TEST_F(ActReportConfigTest, TheServicesTablesAnswerTheLookUpsWithTheirDefaultsForWhatTheyLack) {
  // These two are loaded directly, not through the manager. CFG fills its tables from the list
  // while BARE has no values, so it shows what the library gives by itself.
  CActReportConfig config("CFG");
  ASSERT_TRUE(config.Load());
  CActReportConfig bare("BARE");
  ASSERT_TRUE(bare.Load());

  // The digit in ActReport1 is the market, and a record starts with status, flags and show:
  // "7|0x5|0" gives flags 5 and show 0 for status 7. A status or market that is not listed gives
  // flags 0 but show 1, so an unknown report is shown and not hidden.
  const struct {
    int market, code, flags, show;
  } kStatuses[] = {{1, 7, 5, 0}, {1, 12, 4, 1}, {1, 13, 0, 1}, {2, 7, 0, 1}, {9, 7, 0, 1}};
  for (const auto& s : kStatuses) {
    EXPECT_EQ(config.GetActReportInfoFlags(s.market, s.code), s.flags) << s.market << "/" << s.code;
    EXPECT_EQ(config.GetActReportInfoShow(s.market, s.code), s.show) << s.market << "/" << s.code;
  }
  const struct {
    int market, status;
    BOOL found;
    int flags;
    const char* text;
    const char* link;
  } kApplied[] = {{1, 7, TRUE, 5, "成交", "Q:%s:fill"}, {1, 12, TRUE, 4, "委託", ""}, {1, 8, FALSE, 0, "08", ""}};
  for (const auto& a : kApplied) {
    COrder order;
    order.status = a.status;
    // An old link is put in to see it replaced: status 12 has none in its record and status 8 has
    // no record, and both must end up with an empty link.
    order.linkTemplate = "old";
    // For a status the market lacks the answer is FALSE, but the order is still written: flags 0
    // and the status as a two-digit text, 8 becoming "08".
    EXPECT_EQ(config.ApplyActReportInfo(a.market, &order), a.found) << a.status;
    EXPECT_EQ(order.reportFlags, a.flags) << a.status;
    EXPECT_EQ(order.statusText, a.text) << a.status;
    EXPECT_EQ(order.linkTemplate, a.link) << a.status;
  }
  COrder untouched;
  // Here the whole market is missing, and the status text is left as it was.
  EXPECT_FALSE(config.ApplyActReportInfo(2, &untouched)) << "a market the service does not list";
  EXPECT_EQ(untouched.statusText, "");
  EXPECT_FALSE(config.ApplyActReportInfo(1, nullptr));

  // The market by the order's code, else by its symbol's part after the last point.
  const struct {
    const char* code;
    const char* symbol;
    BOOL withKind;
    BOOL found;
    const char* name;
    int marketClass, value, orderType, orderKind;
  } kMarkets[] = {{"", "00700.HK", TRUE, TRUE, "香港交易所", 4, 7, 2, 9},
                  {"US", "AAPL.O", FALSE, TRUE, "美國", 5, 8, 6, 0},
                  {"", "X.JP", TRUE, FALSE, "JP", -1, 0, 0, 0},
                  {"HK", "2330", TRUE, FALSE, "", -1, 0, 0, 0}};
  for (const auto& m : kMarkets) {
    COrder order;
    order.marketInfo = m.code;
    order.symbolId = m.symbol;
    EXPECT_EQ(config.SetOrderMarketInfo(&order, m.withKind), m.found) << m.symbol;
    EXPECT_EQ(order.marketName, m.name) << m.symbol;
    EXPECT_EQ(order.marketClass, m.marketClass) << m.symbol;
    EXPECT_EQ(order.marketValue, m.value) << m.symbol;
    EXPECT_EQ(order.orderTypeClass, m.orderType) << m.symbol;
    EXPECT_EQ(order.orderKind, m.orderKind) << m.symbol;
  }
  MarketDescription us;
  // The description has the kind 11 in any case, unlike an order filled without withKind.
  ASSERT_TRUE(config.GetMarketInfo("US", &us));
  EXPECT_EQ(us.name, "美國");
  EXPECT_EQ(us.orderKind, 11);
  MarketDescription hk;
  ASSERT_TRUE(config.GetMarketInfo("HK", &hk));
  EXPECT_EQ(hk.text2, "HKEX");
  EXPECT_EQ(hk.marketClass, 3) << "the description keeps the market's own class";
  EXPECT_FALSE(config.GetMarketInfo("JP", &us));

  // The service's own names come first and the library's fill the gaps: CFG names USD itself and
  // takes HKD from the library. A code neither knows becomes its own name, so XYZ still answers
  // TRUE.
  const struct {
    const CActReportConfig* config;
    const char* currency;
    const char* name;
  } kCurrencies[] = {{&config, "USD", "美金"}, {&config, "HKD", "港幣"}, {&bare, "USD", "美元"}, {&bare, "XYZ", "XYZ"}};
  for (const auto& c : kCurrencies) {
    COrder order;
    order.currency = c.currency;
    EXPECT_TRUE(c.config->SetOrderCurrencyName(&order)) << c.currency;
    EXPECT_EQ(order.currencyName, c.name) << c.currency;
  }
  EXPECT_FALSE(config.SetOrderCurrencyName(nullptr));

  COrder listed;
  // The exchange is found by the part after the point, "SEHK".
  listed.symbolId = "0700.SEHK";
  EXPECT_TRUE(config.SetOrderExchangeInfo(&listed));
  EXPECT_EQ(listed.marketName, "香港聯交所");
  ExchangePair pair;
  ASSERT_TRUE(config.GetExchange("SEHK", &pair));
  EXPECT_EQ(pair.name, "香港聯交所");
  // The library has no exchange names to fall back on, so a service without the table finds none.
  EXPECT_FALSE(bare.GetExchange("SEHK", &pair));

  // In "41|3|7|abc|-2|x|9" the 41 is the view, and the fields count from 0 after it. A field that
  // is no number, or is missing, has the value -1; its text tells the two apart, "abc" against an
  // empty text.
  const struct {
    int view, field, value;
    const char* text;
  } kViews[] = {{41, 0, 3, "3"},  {41, 1, 7, "7"},   {41, 2, -1, "abc"}, {41, 3, -2, "-2"},
                {41, 4, -1, "x"}, {41, 5, 9, "9"},   {41, 6, -1, ""},    {40, 0, -1, ""}};
  for (const auto& v : kViews) {
    std::string text = "old";
    EXPECT_EQ(config.GetViewSettingValue(v.view, v.field), v.value) << v.view << "/" << v.field;
    EXPECT_EQ(*config.GetViewSettingText(&text, v.view, v.field), v.text) << v.view << "/" << v.field;
  }

  // A list the entry gives replaces the library's names; the other list keeps them.
  const struct {
    const CActReportConfig* config;
    int list;
    char code;
    BOOL found;
    const char* name;
  } kSources[] = {{&config, 1, 'W', TRUE, "網路下單"}, {&config, 1, 'A', FALSE, "-"}, {&config, 2, 'A', TRUE, "語音"},
                  {&bare, 1, 'W', TRUE, "網路"},       {&bare, 3, 'W', FALSE, "-"}};
  for (const auto& s : kSources) {
    // The "-" shows that a failed look-up does not write to the name.
    std::string name = "-";
    EXPECT_EQ(s.config->GetSourceName(s.list, s.code, &name), s.found) << s.list << s.code;
    EXPECT_EQ(name, s.name) << s.list << s.code;
  }

  std::string text = "old";
  EXPECT_TRUE(config.GetExtraConfig(CActReportConfig::kExtraQueryOrder, &text));
  EXPECT_EQ(text, "https://broker.example/q");
  // Unlike GetSourceName, a miss here empties the text. An index outside the list, such as 99, is
  // a miss too.
  EXPECT_FALSE(config.GetExtraConfig(CActReportConfig::kExtraLogout, &text));
  EXPECT_EQ(text, "");
  EXPECT_FALSE(config.GetExtraConfig(99, &text));
  EXPECT_TRUE(config.LookupAction(2, &text));
  EXPECT_EQ(text, "改量");
  EXPECT_FALSE(config.LookupAction(3, &text));
  int first = 0;
  int second = 0;
  // The space in "2, 5" does not disturb the second number.
  EXPECT_TRUE(config.GetPwdSetting(&first, &second));
  EXPECT_EQ(first, 2);
  EXPECT_EQ(second, 5);
  // The value at position 2 of the default settings; 0 when the service gives none.
  EXPECT_EQ(config.GetDefaultSettingValue(), 7);
  EXPECT_EQ(bare.GetDefaultSettingValue(), 0);
  // The deal manager hands out the same record: the positions given, the others and those out of the record
  // or not written as a number 0.
  TradeDefaultSetting setting;
  ASSERT_TRUE(deal->GetTradeDefaultSetting("CFG", &setting));
  // From "2=7; 13=1; 16=4; x=5; 0x1=3" just two pairs count. 16 lies past the last position, x is
  // no number, and 0x1 is not taken as position 1, which therefore stays 0.
  for (int at = 0; at < TradeDefaultSetting::kValueCount; ++at)
    EXPECT_EQ(setting.values[at], at == 2 ? 7 : at == TradeDefaultSetting::kHKPriceOptionValue ? 1 : 0) << at;
  // The same record is passed in again, so the 1 left by CFG has to be put back to 0 by this call.
  ASSERT_TRUE(deal->GetTradeDefaultSetting("BARE", &setting));
  EXPECT_EQ(setting.values[TradeDefaultSetting::kHKPriceOptionValue], 0);
  EXPECT_FALSE(deal->GetTradeDefaultSetting("NONE", &setting));
  // Decimals are rounded, so 12.345 gives "12.35" with two and "12" with none. A negative count
  // gives six decimals, the default of printf.
  const struct {
    double value;
    int decimals;
    const char* text;
  } kFormats[] = {{12.345, 2, "12.35"}, {12.345, 0, "12"}, {1.5, -1, "1.500000"}};
  for (const auto& f : kFormats) {
    CActReportConfig::FormatValue(&text, f.value, f.decimals);
    EXPECT_EQ(text, f.text) << f.decimals;
  }
}

TEST_F(ActReportConfigTest, ATableThatFailsLeavesTheConfigurationEmpty) {
  using Table = CDealMgr::ActReportTable;
  // Each table fails once while the others could be read.
  for (Table table : {Table::InfoList, Table::Markets, Table::Currencies, Table::Exchanges, Table::DefaultSetting,
                      Table::ViewSettings, Table::Extra, Table::Sources, Table::Actions, Table::Password}) {
    // Puts the table's number into a failure message, as the checks read the same for each pass of
    // the loop.
    SCOPED_TRACE(static_cast<int>(table));
    CDealMgr::SetFailingTableForTest(table);
    CActReportConfig config("CFG");
    // Loading is all or nothing: one failing table also drops those that were read, so the
    // look-ups below give their empty answers whichever table it was.
    EXPECT_FALSE(config.Load());
    EXPECT_EQ(config.GetActReportInfoFlags(1, 7), 0);
    EXPECT_EQ(config.GetViewSettingValue(41, 0), -1);
    std::string name;
    EXPECT_FALSE(config.GetSourceName(2, 'A', &name)) << "nothing kept, not even the library's names";
    // Starts at -1, so the 0 expected below must have been written by GetPwdSetting.
    int first = -1;
    int second = -1;
    config.GetPwdSetting(&first, &second);
    EXPECT_EQ(first, 0);
  }
  // The same service loads again once the switch is off, so the failures above came from the
  // switch and not from the list.
  CDealMgr::SetFailingTableForTest(Table::None);
  CActReportConfig config("CFG");
  EXPECT_TRUE(config.Load());
  EXPECT_TRUE(CActReportConfig("").Load()) << "an empty id loads at once";
}
