// The option chain's arbitrage trade: the product codes and the quantity ratio of the multiplier table, and the
// three orders of a conversion and of a reversal. A unit test of the class: the symbols and the multiplier table
// are put into the quote store as the market-data feed would (the demo's end-to-end test reads the simulated
// market's own).

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolRecord.h"
#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "quote/option/OptArbitrageOrders.h"
#include "quote/option/OptionConstants.h"

namespace {

constexpr int kFuturesExchange = 5;
constexpr int kTypeFutures = 6;
constexpr int kTypeOption = 9;

class OptArbitrageOrdersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::Clear();
    AddSymbol("TXO22500C.TF", kTypeOption, "120", "125");
    AddSymbol("TXO22500P.TF", kTypeOption, "40", "45");
    AddSymbol("FITXN02.TF", kTypeFutures, "22580", "22581");
    CStockKey::SetInfoArray(kInfoMultipliers, {{"TXO", "50", "臺指選擇權"}, {"FITXN", "200", "臺股期貨"}});
    ASSERT_TRUE(call.Setup("TXO22500C.TF", 0, nullptr, std::string(), 1, 0));
    ASSERT_TRUE(put.Setup("TXO22500P.TF", 0, nullptr, std::string(), 1, 0));
  }
  void TearDown() override {
    CStockKey::SetInfoArray(kInfoMultipliers, {});
    CQuoteStore::Clear();
  }
  // A symbol with its bid and ask (fields 49 and 50); an empty text leaves the field without a quote.
  static void AddSymbol(const std::string& id, int type, const std::string& bid, const std::string& ask) {
    CQuoteStore::AddSymbol(SymbolRecord::Make(kFuturesExchange, id, id.substr(0, id.find('.')), id),
                           CStockAttr(id, kFuturesExchange, type));
    if (!bid.empty()) CQuoteStore::SetField(id, kFieldBid, std::stoi(bid) * 100, bid);
    if (!ask.empty()) CQuoteStore::SetField(id, kFieldAsk, std::stoi(ask) * 100, ask);
  }
  COptArbitrageOrders::Request MakeRequest(UINT field) {
    COptArbitrageOrders::Request request;
    request.field = field;
    request.call = &call;
    request.put = &put;
    request.month = "02";
    request.product = "TXO.TF";
    request.underlying = "FITXN*1.TF";
    return request;
  }
  CStockKey call;
  CStockKey put;
};

TEST_F(OptArbitrageOrdersTest, TheRatioComesFromTheProductsCodesInTheMultiplierTable) {
  const CInfoArray table = {{"TXO", "50", "x"}, {"FITXN", "200", "y"}, {"ZERO", "0", "z"}, {"SHORT", "10"}};
  struct Case {
    const char* product;
    const char* underlying;
    int ratio;
  } kCases[] = {
      // The product's code before its ".", whatever strike the contract has: a contract code cut at its first
      // '0' and then its first '1' gave "TXO225" for TXO22500P, which no row names.
      {"TXO.TF", "FITXN*1.TF", 4},
      {"txo.TF", "fitxn*2.TF", 4},  // codes compare without case
      {"TEO.TF", "FITXN*1.TF", 0},  // no row for the option code
      {"TXO.TF", "FITE*1.TF", 0},   // no row for the futures code
      {"ZERO.TF", "FITXN*1.TF", 0}, // an option multiplier of 0
      {"SHORT.TF", "FITXN*1.TF", 0}, // a row of fewer than three texts takes no part
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.product) + " " + c.underlying);
    EXPECT_EQ(COptArbitrageOrders::QuantityRatio(COptArbitrageOrders::OptionProductCode(c.product),
                                                 COptArbitrageOrders::FuturesProductCode(c.underlying), table),
              c.ratio);
  }
  EXPECT_EQ(COptArbitrageOrders::OptionProductCode("TXO.TF"), "TXO");
  EXPECT_EQ(COptArbitrageOrders::FuturesProductCode("FITXN*1.TF"), "FITXN");
}

TEST_F(OptArbitrageOrdersTest, AConversionAndAReversalGiveCallPutAndFuturesOrders) {
  struct Leg {
    const char* symbol;
    int dealType;
    char side;
    int quantity;
  };
  struct Case {
    UINT field;
    Leg legs[3];
  } kCases[] = {
      {option::kArbitrageConversion,
       {{"TXO22500C.TF", kDealTypeOption, 'B', 4},
        {"TXO22500P.TF", kDealTypeOption, 'S', 4},
        {"FITXN02.TF", kDealTypeFutures, 'S', 1}}},
      {option::kArbitrageReversal,
       {{"TXO22500C.TF", kDealTypeOption, 'S', 4},
        {"TXO22500P.TF", kDealTypeOption, 'B', 4},
        {"FITXN02.TF", kDealTypeFutures, 'B', 1}}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.field);
    std::vector<std::unique_ptr<COrder>> orders;
    ASSERT_TRUE(COptArbitrageOrders::Build(MakeRequest(c.field), orders));
    ASSERT_EQ(orders.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      EXPECT_EQ(orders[i]->symbolId, c.legs[i].symbol);
      EXPECT_EQ(orders[i]->dealType, c.legs[i].dealType);
      EXPECT_EQ(orders[i]->side, c.legs[i].side);
      EXPECT_EQ(orders[i]->quantity, c.legs[i].quantity);
      EXPECT_EQ(orders[i]->price, 0);
      EXPECT_EQ(orders[i]->priceKind, kOrderPriceMarket);
      EXPECT_EQ(orders[i]->condition, kOrderConditionIOC);
    }
  }
}

TEST_F(OptArbitrageOrdersTest, ATradeThatCannotBeMadeGivesNoOrders) {
  struct Case {
    const char* name;
    std::function<void(COptArbitrageOrders::Request&)> change;
  } kCases[] = {
      // A ratio of 0 would send option legs of no contracts: the trade gives no orders instead.
      {"no multiplier of the product", [](COptArbitrageOrders::Request& r) { r.product = "TEO.TF"; }},
      {"the futures month is not listed", [](COptArbitrageOrders::Request& r) { r.month = "13"; }},
      {"no put key", [](COptArbitrageOrders::Request& r) { r.put = nullptr; }},
      {"not an arbitrage field", [](COptArbitrageOrders::Request& r) { r.field = option::kArbitrageSyntheticBuy; }},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    COptArbitrageOrders::Request request = MakeRequest(option::kArbitrageConversion);
    c.change(request);
    std::vector<std::unique_ptr<COrder>> orders;
    orders.push_back(std::make_unique<COrder>());
    EXPECT_FALSE(COptArbitrageOrders::Build(request, orders));
    EXPECT_TRUE(orders.empty());
  }
  // A put without a bid cannot be sold for a conversion, but can be bought for a reversal.
  AddSymbol("TXO22600P.TF", kTypeOption, "", "45");
  CStockKey noBid;
  ASSERT_TRUE(noBid.Setup("TXO22600P.TF", 0, nullptr, std::string(), 1, 0));
  COptArbitrageOrders::Request request = MakeRequest(option::kArbitrageConversion);
  request.put = &noBid;
  std::vector<std::unique_ptr<COrder>> orders;
  EXPECT_FALSE(COptArbitrageOrders::Build(request, orders));
  request.field = option::kArbitrageReversal;
  EXPECT_TRUE(COptArbitrageOrders::Build(request, orders));
}

}  // namespace
