/*
 * Pins down which request objects CreateRequestObjects makes for a service mask, market and
 * command, and what those objects report about themselves. The factory returns 1 and fills the
 * caller's list, or returns 0; the tests then read page name, API name and flags from the list's
 * entries. Every call gets a new list, so the sizes checked come from that call alone. No broker
 * is involved: the one test that forms a request looks only at the URL and parameters built.
 */
#include <gtest/gtest.h>

#include <string>

#include "plugins/tradeservice/RequestFactory.h"
#include "plugins/tradeservice/XMLParser.h"

TEST(DispatchTest, HongKongAndMixedTable) {
  // Market 5 is served only with bit 0x10 set: 0x0F has the four bits below it and still gets
  // nothing. Market 6 is served with a mask of 0, while markets 0 and 7 get nothing even with
  // 0xFF. The order flag does not follow from the API name: eHKOrder.aspx is a trade request with
  // an empty one.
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
    // A refused command must leave the list empty as well as return 0; there is then no entry to
    // look at.
    if (!c.made) {
      EXPECT_TRUE(list.empty());
      continue;
    }
    // This has to be a fatal check, because the lines below index the first entry.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0]->GetPageName(), c.page) << c.command;
    EXPECT_EQ(list[0]->GetApiName(), c.api) << c.command;
    EXPECT_EQ(list[0]->IsOrderRequest(), c.order) << c.command;
  }
}

TEST(DispatchTest, DeferredBalanceClassesFormTheirOwnPage) {
  // The three commands share one page and differ in nothing this test looks at.
  for (int command : {20, 21, 22}) {
    RequestList list;
    ASSERT_EQ(CreateRequestObjects(0x10, 5, command, list), 1);
    TSParamSets sets = {{"0", "CK-1"}};
    // The URL and parameters are read only after this call, which forms them from the base address
    // and the one parameter set; accounts and certificate may be null for these requests.
    list[0]->BuildRequest(0, "http://h/", nullptr, nullptr, &sets, nullptr);
    EXPECT_EQ(list[0]->GetUrl(), "http://h/eHKBankBalance2.aspx");
    // The hyphen is expected as %2D. Common URL encoders leave it as it is, so replacing the
    // encoding with a standard one would change what is sent.
    EXPECT_EQ(list[0]->GetParams(), "p0=0&p1=CK%2D1");
  }
}

TEST(DispatchTest, SecuritiesAndAccountTable) {
  // order: trade request; list: whole-answer log of order queries; cert: certificate; many: several accounts;
  // sets: counted record list; pwd0: password sent at level 0.
  struct Case { int market, command; std::string page, api; int order, list, cert, many, sets, pwd0; } cases[] = {
      {2, 1, "eOrder.aspx", "eOrder", 1, 0, 1, 0, 0, 1},
      {2, 2, "eModifyOrder.aspx", "eModifyOrder", 1, 0, 1, 0, 0, 1},
      {2, 63, "eModifyOrder.aspx", "eModifyOrder", 1, 0, 1, 0, 0, 1},
      {2, 10, "eMultiOrder.aspx", "eMultiOrder", 1, 0, 1, 1, 1, 1},
      {2, 12, "eMultiCancelOrder.aspx", "eMultiCancelOrder", 1, 0, 1, 1, 1, 1},
      {2, 3, "eQueryAll.aspx", "", 0, 1, 0, 1, 0, 0},
      {2, 11, "eQueryAll.aspx", "", 0, 1, 0, 1, 0, 0},
      {2, 14, "eQueryAll.aspx", "", 0, 1, 0, 1, 0, 0},
      {2, 15, "eQueryAll.aspx", "", 0, 1, 0, 1, 0, 0},
      {2, 46, "eQueryAll.aspx", "", 0, 1, 0, 1, 0, 0},
      {2, 47, "eQueryAll.aspx", "", 0, 1, 0, 1, 0, 0},
      {2, 48, "eQueryAll.aspx", "", 0, 1, 0, 1, 0, 0},
      {2, 4, "eMatch.aspx", "", 0, 1, 0, 1, 0, 0},
      {2, 23, "eMatch.aspx", "", 0, 1, 0, 1, 0, 0},
      {2, 53, "eMatchSum.aspx", "", 0, 1, 0, 1, 0, 0},
      {2, 9, "eHisMatch.aspx", "", 0, 0, 0, 0, 0, 0},
      {2, 42, "eHisMatch.aspx", "", 0, 0, 0, 0, 0, 0},
      {2, 22, "eQueryTrade.aspx", "", 0, 1, 0, 0, 0, 0},
      {2, 50, "eQueryTrade2.aspx", "", 0, 1, 0, 1, 0, 0},
      {2, 27, "eIavg.aspx", "", 0, 0, 0, 0, 0, 0},
      {2, 28, "eIOrderSet.aspx", "eIOrderSet", 1, 0, 1, 0, 0, 1},
      {2, 31, "eIExecute.aspx", "eIExecute", 1, 0, 1, 0, 0, 1},
      {2, 32, "eIOrderCancel.aspx", "eIOrderCancel", 1, 0, 1, 0, 0, 1},
      {2, 35, "eIOrderMultiCancel.aspx", "eIOrderMultiCancel", 1, 0, 1, 1, 1, 1},
      {2, 29, "eIQuery.aspx", "", 0, 1, 0, 1, 0, 0},
      {2, 30, "eIQuery.aspx", "", 0, 1, 0, 1, 0, 0},
      {2, 57, "eSAQuery.aspx", "", 0, 1, 0, 1, 0, 0},
      {2, 58, "eSAQuery.aspx", "", 0, 1, 0, 1, 0, 0},
      {2, 8, "eQueryHisOrder.aspx", "", 0, 0, 0, 0, 0, 0},
      {2, 33, "eQueryHisOrder.aspx", "", 0, 0, 0, 0, 0, 0},
      {2, 34, "eQueryHisOrder.aspx", "", 0, 0, 0, 0, 0, 0},
      {2, 59, "eSAHisQuery.aspx", "", 0, 0, 0, 0, 0, 0},
      {2, 60, "eSAHisQuery.aspx", "", 0, 0, 0, 0, 0, 0},
      {2, 19, "eBankBalance.aspx", "", 0, 0, 0, 0, 0, 0},
      {2, 41, "eBankBalance.aspx", "", 0, 0, 0, 0, 0, 0},
      {2, 38, "ePositionlist.aspx", "", 0, 0, 0, 0, 0, 0},
      {2, 39, "ePositionlist.aspx", "", 0, 0, 0, 0, 0, 0},
      {2, 43, "ePositionList.aspx", "", 0, 0, 0, 0, 0, 0},
      {2, 26, "eGains.aspx", "", 0, 0, 0, 0, 0, 0},
      {2, 45, "ePayMoney.aspx", "", 0, 0, 0, 0, 0, 0},
      {2, 21, "eCaveator.aspx", "", 0, 0, 0, 0, 0, 0},
      {2, 49, "eCaveatorGroup.aspx", "", 0, 0, 0, 0, 0, 0},
      {2, 51, "eContactPersonal.aspx", "", 0, 0, 0, 0, 1, 0},
      {2, 61, "etdate.aspx", "", 0, 0, 0, 0, 0, 0},
      {1, 8, "eCASignCheck.aspx", "", 0, 0, 1, 0, 0, 0},
      {1, 9, "eCAStatusCheck.aspx", "", 0, 0, 1, 0, 0, 0},
      {1, 10, "eAccountStatusHtm.aspx", "", 0, 0, 0, 0, 0, 0},
      {1, 11, "eQueryAccountHtm.aspx", "", 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases) {
    // Several commands share a page, so a failure can be placed only by market and command.
    SCOPED_TRACE(std::to_string(c.market) + "/" + std::to_string(c.command));
    RequestList list;
    // Market 1 needs no bit of the mask; market 2 needs the securities bit.
    ASSERT_EQ(CreateRequestObjects(c.market == 1 ? 0 : 0x1, c.market, c.command, list), 1);
    ASSERT_EQ(list.size(), 1u);
    const CXMLParser& r = *list[0];
    EXPECT_EQ(r.GetPageName(), c.page);
    EXPECT_EQ(r.GetApiName(), c.api);
    EXPECT_EQ(r.IsOrderRequest(), c.order);
    EXPECT_EQ(r.IsListQuery(), c.list);
    EXPECT_EQ(r.UsesCertificate(), c.cert);
    EXPECT_EQ(r.SupportsMultiAccount(), c.many);
    EXPECT_EQ(r.HasParameterSets(), c.sets);
    // At level 0 the answer depends on the request; at level 1, checked next, every request in the
    // table sends the password.
    EXPECT_EQ(r.CheckPasswordLevel(0), c.pwd0);
    EXPECT_TRUE(r.CheckPasswordLevel(1));
    EXPECT_TRUE(r.UsesStandardParser());
    RequestList none;
    // Market 1 is left out because it is served without any bit. The mask 0x1E sets bits 1 to 4
    // and clears bit 0, so a securities command must be refused although other services are on.
    if (c.market == 2) {
      EXPECT_EQ(CreateRequestObjects(0x1E, c.market, c.command, none), 0);  // no securities bit
    }
  }
  for (int command : {7, 37}) {
    RequestList list;
    // The return value stays 1 although two objects are made: it tells success, not the count.
    // Their order is part of the contract, credit before positions.
    ASSERT_EQ(CreateRequestObjects(0x1, 2, command, list), 1);
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0]->GetPageName(), "eCredit.aspx");
    EXPECT_EQ(list[1]->GetPageName(), "ePositionlist.aspx");
  }
  // All mask bits are set, so a refusal comes from the command itself: gaps in the table such as
  // 16 and 62, and numbers just outside it, 0 and 64 for market 2, 7 and 12 for market 1. The
  // first pair is spelled out because it fixes the list's element type, to which the other braces
  // convert.
  for (auto [market, command] : {std::pair{2, 16}, {2, 17}, {2, 62}, {2, 0}, {2, 64}, {1, 7}, {1, 12}}) {
    RequestList list;
    EXPECT_EQ(CreateRequestObjects(0xFF, market, command, list), 0) << market << "/" << command;
  }
}
