// The order actions of the trade report body as rules: the trade library's action each command is sent with,
// and when a batch goes without the library's confirmation (only when every order's market word says so).

#include <gtest/gtest.h>

#include <vector>

#include "ext/trade/DealConstants.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "trade/reportpane/TradeReportPaneImpl.h"
#include "trade/reports/ReportConstants.h"

namespace {

// The market alone decides the outcome in the confirmation test, so an order with nothing else set
// is enough.
COrder MarketOrderOf(int market) {
  COrder order;
  order.dealType = market;
  return order;
}

// The action can depend on how many orders the command covers as well as on its number: 6906 on
// one order gives kOrderActionCancelOne, on three kOrderActionCancel. A command such as 7001 comes
// back as its own number.
TEST(TradeReportActionsTest, EachCommandGoesWithItsAction) {
  const struct {
    UINT command;
    std::size_t orders;
    int action;
  } kCases[] = {
      {6901, 2, kOrderActionCancel},      {6902, 1, kOrderActionChangeQty}, {6903, 1, kOrderActionChangePrice},
      {6906, 1, kOrderActionCancelOne},   {6906, 3, kOrderActionCancel},    {6918, 1, kOrderActionAltCancel},
      {6904, 1, kOrderActionNew},         {6909, 1, 3},                     {7001, 1, 7001},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(CTradeReportPaneImpl::ActionToAuthOption(c.command, c.orders), c.action)
        << c.command << " on " << c.orders;
  }
}

// The accepted numbers are not one unbroken run: 6901 and 6909 count, 6910 and 6917 do not, and
// 6914, 6918 and 6952 do again.
TEST(TradeReportActionsTest, OnlyCommandsOfTheOrderRangeAreOrderCommands) {
  const struct {
    UINT command;
    bool order;
  } kCases[] = {{6900, false}, {6901, true}, {6909, true}, {6910, false}, {6914, true},
                {6918, true},  {6952, true}, {6917, false}, {740, false}};
  for (const auto& c : kCases) EXPECT_EQ(CTradeReportPaneImpl::IsOrderCommand(c.command), c.order) << c.command;
}

// Either 0x400 or 0x1 in a market's word is enough, while 0x2 is not. The last two rows set both
// bits in every word, so their false can only come from the order's market or from the empty list.
TEST(TradeReportActionsTest, ABatchGoesUnconfirmedOnlyWhenEveryOrdersMarketWordSaysSo) {
  const struct {
    const char* name;
    int words[CTradePriceSetting::kConfirmGroups];  // stock, futures, options, Hong Kong
    std::vector<int> markets;
    bool unconfirmed;
  } kCases[] = {
      {"a stock order, its word 0x400", {0x400, 0, 0, 0}, {kDealTypeStock}, true},
      {"an emerging-market order reads the stock word", {0x1, 0, 0, 0}, {kDealTypeEmerging}, true},
      {"a stock and a futures order, only the stock word set", {0x400, 0, 0, 0}, {kDealTypeStock, kDealTypeFutures}, false},
      {"both words set", {0x400, 0x1, 0, 0}, {kDealTypeStock, kDealTypeFutures}, true},
      {"an option pair reads the options word", {0, 0, 0x400, 0}, {kDealTypeOptionPair}, true},
      {"an overseas order, its word 0x1", {0, 0, 0, 0x1}, {kDealTypeHongKong}, true},
      {"another bit of the word", {0x2, 0, 0, 0}, {kDealTypeStock}, false},
      {"a market without a word", {0x401, 0x401, 0x401, 0x401}, {kDealTypeNone}, false},
      {"no orders", {0x401, 0x401, 0x401, 0x401}, {}, false},
  };
  for (const auto& c : kCases) {
    CTradePriceSetting setting;
    // Group g takes words[g], so each row must list its words in the order of the setting's
    // groups.
    for (int g = 0; g < CTradePriceSetting::kConfirmGroups; ++g) setting.confirm[g] = c.words[g];
    std::vector<COrder> orders;
    for (int market : c.markets) orders.push_back(MarketOrderOf(market));
    EXPECT_EQ(CTradeReportPaneImpl::SendsWithoutConfirmation(&setting, orders), c.unconfirmed) << c.name;
  }
  // Without a setting the answer is false, so the batch is confirmed.
  EXPECT_FALSE(CTradeReportPaneImpl::SendsWithoutConfirmation(nullptr, {MarketOrderOf(kDealTypeStock)}));
}

}  // namespace
