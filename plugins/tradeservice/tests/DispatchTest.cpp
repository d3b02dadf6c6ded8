#include <gtest/gtest.h>

#include <string>

#include "plugins/tradeservice/RequestFactory.h"
#include "plugins/tradeservice/XMLParser.h"

TEST(DispatchTest, HongKongAndMixedTable) {
  struct Case { int mask, market, command; int made; std::string page, api; int order; } cases[] = {
      {0x10, 5, 1, 1, "eHKOrder.aspx", "", 1},
      {0x10, 5, 2, 1, "eHKModifyOrder.aspx", "", 1},
      {0x10, 5, 5, 1, "eHKMatch.aspx", "", 0},
      {0x10, 5, 6, 1, "eHKTrans.aspx", "", 0},
      {0x10, 5, 7, 1, "eHKRtPosition.aspx", "", 0},
      {0x10, 5, 8, 1, "eHKQueryHisOrder.aspx", "", 0},
      {0x10, 5, 9, 1, "eHKHisMatch.aspx", "", 0},
      {0x10, 5, 10, 1, "eHKMultiOrder.aspx", "", 1},
      {0x10, 5, 11, 1, "eHKMultiCancelOrder.aspx", "", 1},
      {0x10, 5, 14, 1, "eHKBankID.aspx", "", 0},
      {0x10, 5, 15, 1, "eHKWithdraw.aspx", "", 0},
      {0x10, 5, 16, 1, "eHKWithdrawCancel.aspx", "", 0},
      {0x10, 5, 17, 1, "eHKQueryHisWithdraw.aspx", "", 0},
      {0x10, 5, 18, 1, "eHKQueryWithdraw.aspx", "", 1},
      {0x10, 5, 19, 1, "eHKBankBalance.aspx", "", 0},
      {0x10, 5, 23, 1, "eHKCancelPreDelete.aspx", "", 1},
      {0x10, 5, 24, 1, "eHKQueryAll.aspx", "", 0},
      {0x10, 5, 25, 1, "eHKRtPosition.aspx", "", 0},
      {0x10, 5, 26, 1, "eHKCurrencyRate.aspx", "", 0},
      {0x10, 5, 27, 1, "eHKPayMoney.aspx", "", 0},
      {0x10, 5, 28, 1, "eHKBankBalance.aspx", "", 0},
      {0x10, 5, 3, 0, "", "", 0},
      {0x10, 5, 4, 0, "", "", 0},
      {0x10, 5, 12, 0, "", "", 0},
      {0x10, 5, 13, 0, "", "", 0},
      {0x10, 5, 29, 0, "", "", 0},
      {0x0F, 5, 1, 0, "", "", 0},   // the Hong Kong bit is missing
      {0, 6, 1, 1, "eXMultiOrder.aspx", "eXMultiOrder", 1},
      {0, 6, 3, 1, "eXMultiOrder.aspx", "eXMultiOrder", 1},
      {0, 6, 2, 1, "eXMultiCancelOrder.aspx", "eXMultiCancelOrder", 1},
      {0, 6, 4, 1, "eXMultiCancelOrder.aspx", "eXMultiCancelOrder", 1},
      {0, 6, 5, 1, ".aspx", "", 0},
      {0, 6, 7, 0, "", "", 0},
      {0xFF, 0, 1, 0, "", "", 0},
      {0xFF, 7, 1, 0, "", "", 0},
  };
  for (const auto& c : cases) {
    RequestList list;
    EXPECT_EQ(CreateRequestObjects(c.mask, c.market, c.command, list), c.made) << c.market << "/" << c.command;
    if (!c.made) {
      EXPECT_TRUE(list.empty());
      continue;
    }
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->GetPageName(), c.page) << c.command;
    EXPECT_EQ(list[0]->GetApiName(), c.api) << c.command;
    EXPECT_EQ(list[0]->IsOrderRequest(), c.order) << c.command;
  }
}

TEST(DispatchTest, DeferredBalanceClassesFormTheirOwnPage) {
  for (int command : {20, 21, 22}) {
    RequestList list;
    ASSERT_EQ(CreateRequestObjects(0x10, 5, command, list), 1);
    TSParamSets sets = {{"0", "CK-1"}};
    list[0]->BuildRequest(0, "http://h/", nullptr, nullptr, &sets, nullptr);
    EXPECT_EQ(list[0]->GetUrl(), "http://h/eHKBankBalance2.aspx");
    EXPECT_EQ(list[0]->GetParams(), "p0=0&p1=CK%2D1");
  }
}
