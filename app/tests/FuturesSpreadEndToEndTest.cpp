// A calendar spread of the index futures in the futures and options group's multi-order list, in the demo program
// after its trade login: the list takes the spread of the near and next month as one row under the spread
// product the market quotes (TXF00/TXF01.TF), priced at that product's price.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/trade/DealConstants.h"
#include "ext/trade/Order.h"
#include "ext/trade/StockMgr2.h"
#include "ext/ui/ViewConstants.h"
#include "frame/MainFrame.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/FuturesMultiOrderList.h"
#include "trade/views/MultiOrderRec.h"
#include "trade/views/VierEvoruM.h"

namespace futures_spread_e2e {

constexpr const char* kNearMonth = "TXF00.TF";
constexpr const char* kNextMonth = "TXF01.TF";
constexpr const char* kSpreadProduct = "TXF00/TXF01.TF";

TEST(FuturesSpreadEndToEndTest, TheMultiOrderListTakesTheIndexFuturesSpreadAsOneRowAtItsProductsPrice) {
  DemoProgram program{"futures-spread"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CVierEvoruMFutOpt* list = OpenFuturesMultiOrderList(*frame);
  ASSERT_NE(list, nullptr);

  COrder spread;
  spread.dealType = kDealTypeFuturesCombo;
  spread.account = kDemoFuturesAccount;
  spread.symbolId = kNearMonth;
  spread.symbolId2 = kNextMonth;
  spread.side = kOrderSideSell;
  spread.side2 = kOrderSideBuy;
  spread.quantity = 1;
  spread.priceKind = kOrderPriceLimit;
  std::vector<COrder*> batch{&spread};
  ASSERT_NE(list->SendMessage(WM_TRADE_VIEW_COMMAND, kTradeViewCmdAddOrders, reinterpret_cast<LPARAM>(&batch)), 0);
  ASSERT_EQ(list->GetRowCount(), 1) << "the spread is one row";
  CMultiOrderRec* row = list->GetRow(0);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->GetOrder()->tradeType, kOrderTradeSpread);
  EXPECT_FALSE(row->GetOrder()->symbolName.empty()) << "named after its first leg";
  // Its price is the spread product's (which the market quotes at the far month less the near one).
  ASSERT_TRUE(PumpMessagesUntil([&] { return row->IsLegPriceKnown(); }, kDemoWaitMs)) << "the product is quoted";
  EXPECT_EQ(row->GetOrder()->currentPrice, StockMgr()->GetPriceNow(kSpreadProduct));
}

}  // namespace futures_spread_e2e
