// Exchange rights read from a logged-in account of the login service.

#include <map>
#include <string>

#include "data/AppHooks.h"
#include "data/DataConstants.h"
#include "data/StockMgr.h"
#include "data/SymbolUtil.h"
#include "ext/login/tests/KvsTestFixture.h"
#include "ext/messaging/NEBObj.h"

#include <fstream>

namespace {

const char* const kService = R"(<?xml version="1.0"?>
<KvsService>
  <DataServers Group="A" HTML="web.example:8080" DB="db.example:80" RT="rt.example:80" RTPull="rt.example:81" RTPort="9100"/>
  <Account Name="bob" FullID="bob@VESKA">
    <Info Item="28" Key="3">1</Info>
    <Info Item="28" Key="12">68</Info>
    <Info Item="28" Key="8">68</Info>
    <Info Item="28" Key="9">70</Info>
    <UserInfo Item="0">1,,3,12,8</UserInfo>
    <NEB Name="neb.example:7001" Type="3" Server="NEBSRV" Accounts="123,0004567,,A1">
      <Entry Key="3" Text="orders"/>
    </NEB>
    <Auth Kind="0" ID="1" StartDate="20200101" EndDate="20991231" Valid="1" Substitute="" ExchTitle=""/>
    <Auth Kind="0" ID="7" StartDate="20200101" EndDate="20991231" Valid="0" Substitute="" ExchTitle=""/>
  </Account>
</KvsService>
)";

class LoginRightsTest : public KvsTest {
 protected:
  void SetUp() override {
    KvsTest::SetUp();
    WriteService(kService);
    SetPassword("bob", "Bob-Pass-1");
    Start();
    ASSERT_TRUE(KVSLogin(nullptr, "bob", "Bob-Pass-1", "10.1.1.1:80", "kvssvr", "", ""));
    ASSERT_TRUE(WaitLoginEnded());
    ASSERT_TRUE(KVSIsLogin());
  }
  void TearDown() override {
    ClearDataAppHooks();
    KvsTest::TearDown();
  }
};

TEST_F(LoginRightsTest, ItemTwentyEightDecidesTheAuthorisedExchanges) {
  struct Row {
    const char* key;
    int value;
  } rows[] = {{"3", 1}, {"12", 68}, {"1", 0}, {"", 0}};
  for (const Row& r : rows) {
    int value = -1;
    EXPECT_EQ(GetLoginInfoIntByKey(r.key, &value), r.value) << r.key;
  }
  DataAppHooks hooks;
  hooks.getUserValue = [](const std::string& name) { return name == "EXCHAUTH" ? std::string("1,3,12,5") : ""; };
  SetDataAppHooks(hooks);
  LoadExchAuthSet();
  // Exchange 12 needs its item; the others are refused by one.
  const std::pair<int, BOOL> authorised[] = {{1, TRUE}, {3, FALSE}, {12, TRUE}, {5, TRUE}, {7, FALSE}};
  for (const auto& [exchange, expected] : authorised) EXPECT_EQ(IsExchAuthorized(exchange), expected) << exchange;
  EXPECT_TRUE(IsExchAuthMatched(8));
  EXPECT_FALSE(IsExchAuthMatched(9));  // 70, not 69
  std::map<std::string, std::string> map;
  ASSERT_TRUE(LoadExchAuthMap(map));
  const std::map<std::string, std::string> expected = {{"1", ""}, {"3", "1"}, {"12", "68"}, {"8", "68"}};
  EXPECT_EQ(map, expected);
}

TEST_F(LoginRightsTest, TheStockManagerKeepsTheAuthorisationRecordsByExchangeCode) {
  CStockMgr mgr;
  ASSERT_TRUE(mgr.Create(nullptr, kStockMgrCtrlId));
  ASSERT_TRUE(mgr.Init());
  EXPECT_EQ(mgr.GetUserID(), "bob@VESKA");
  EXPECT_EQ(mgr.GetHtmlServer(), "web.example:8080");
  ASSERT_TRUE(mgr.LoadExchangeAuth());
  mgr.UpdateNebAccountType();
  EXPECT_EQ(mgr.GetNebAccountType(), 2);  // server type 3
  CSymbolTableMgr* table = mgr.GetSymbolTableMgr();
  table->SetAuthorizedExch("TW", TRUE);
  table->SetAuthorizedExch("HK", TRUE);
  table->SetAuthorizedExch("SH", TRUE);
  const std::pair<const char*, int> rows[] = {{"TW", 1}, {"HK", 0}, {"SH", 1}, {"XX", 0}};
  for (const auto& [code, expected] : rows) {
    int out = -1;
    mgr.IsAuthorizedExch(code, &out);
    EXPECT_EQ(out, expected) << code;
  }
  mgr.Fini();
}

TEST_F(LoginRightsTest, OrderReturnServerTextsByKey) {
  struct Row {
    int key;
    BOOL loggedInOnly;
    BOOL result;
    const char* server;
    const char* text;
  } rows[] = {
      {0, TRUE, TRUE, "NEBSRV", "neb.example:7001"},
      {3, FALSE, TRUE, "NEBSRV", "orders"},
      {9, TRUE, FALSE, "NEBSRV", ""},  // no entry of that key: the text is emptied
  };
  for (const Row& r : rows) {
    std::string server = "x", text = "x";
    EXPECT_EQ(GetNebServerInfo(server, text, r.key, r.loggedInOnly), r.result) << r.key;
    EXPECT_EQ(server, r.server) << r.key;
    EXPECT_EQ(text, r.text) << r.key;
  }
  ASSERT_TRUE(KVSLogout(nullptr));
  std::string server = "x", text = "x";
  EXPECT_FALSE(GetNebServerInfo(server, text, 0, TRUE));
  EXPECT_FALSE(GetNebServerInfo(server, text, 0, FALSE)) << "no record without a login";
  EXPECT_EQ(server, "x");
}

TEST_F(LoginRightsTest, SalesAccountsComeFromTheLoginsOrderReturnRecord) {
  CStockMgr mgr;
  ASSERT_TRUE(mgr.Create(nullptr, kStockMgrCtrlId));
  ASSERT_TRUE(mgr.Init());
  EXPECT_TRUE(mgr.IsSubscribedSymbol("0009999"));  // no set yet: every account
  EXPECT_TRUE(mgr.LoadSalesAccounts(0));
  struct Row {
    const char* account;
    BOOL subscribed;
  } rows[] = {{"0000123", TRUE}, {"0004567", TRUE}, {"A1", TRUE}, {"0009999", FALSE}, {"123", FALSE}};
  for (const Row& r : rows) EXPECT_EQ(mgr.IsSubscribedSymbol(r.account), r.subscribed) << r.account;
  // Without a login the set stays as it was.
  ASSERT_TRUE(KVSLogout(nullptr));
  EXPECT_TRUE(mgr.LoadSalesAccounts(0));
  EXPECT_TRUE(mgr.IsSubscribedSymbol("0000123"));
  EXPECT_FALSE(mgr.IsSubscribedSymbol("0009999"));
  mgr.Fini();
}

TEST_F(LoginRightsTest, EveryLoadedAccountIsRegisteredWithTheOrderReturnService) {
  ASSERT_TRUE(NEBInit(nullptr, dir.Path().c_str(), "Order returns", "Key"));
  CStockMgr mgr;
  ASSERT_TRUE(mgr.Create(nullptr, kStockMgrCtrlId));
  ASSERT_TRUE(mgr.Init());
  EXPECT_TRUE(mgr.LoadSalesAccounts(0));
  EXPECT_EQ(NEBGetState().accounts, (std::set<std::string>{"0000123", "0004567", "A1"}));
  mgr.Fini();
  NEBFini();
}

TEST_F(LoginRightsTest, SalesAuthorisationOfTheOrderReturnServerDecidesTheAccounts) {
  ASSERT_TRUE(NEBInit(nullptr, dir.Path().c_str(), "Order returns", "Key"));
  // The request carries the first ten bytes of the server's name and of its address.
  auto writeSales = [&](const char* refused) {
    std::ofstream(dir / kNebSalesFile) << "<NEBSales><Server Name=\"NEBSRV\" Text=\"neb.exampl\" Refused=\"" << refused
                                       << "\"><Account ID=\"55\"/><Account ID=\"B2\"/></Server></NEBSales>";
  };
  writeSales("0");
  CStockMgr mgr;
  ASSERT_TRUE(mgr.Create(nullptr, kStockMgrCtrlId));
  ASSERT_TRUE(mgr.Init());
  EXPECT_TRUE(mgr.LoadSalesAccounts(0));
  EXPECT_TRUE(mgr.LoadSalesAccounts(1));
  const std::pair<const char*, BOOL> rows[] = {{"0000055", TRUE}, {"B2", TRUE}, {"0000123", FALSE}, {"55", FALSE}};
  for (const auto& [account, subscribed] : rows) EXPECT_EQ(mgr.IsSubscribedSymbol(account), subscribed) << account;
  EXPECT_EQ(NEBGetState().accounts, (std::set<std::string>{"0000055", "0000123", "0004567", "A1", "B2"}));
  // A refusal shuts every account out, and a later list does not let them in again.
  writeSales("1");
  EXPECT_TRUE(mgr.LoadSalesAccounts(1));
  EXPECT_FALSE(mgr.IsSubscribedSymbol("0000055"));
  EXPECT_TRUE(mgr.LoadSalesAccounts(0));
  EXPECT_FALSE(mgr.IsSubscribedSymbol("0000123"));
  mgr.Fini();
  NEBFini();
}

// Only exchanges 8 and 9 open their ten-level book, each by its own value: 68 opens 8 (and 12, whose value is
// the same, stays shut), 9 holds 70 and stays shut; a read that fails opens nothing.
TEST_F(LoginRightsTest, TheLoginValueOpensTheTenLevelBookOfExchangesEightAndNine) {
  const std::pair<int, BOOL> rows[] = {{8, TRUE}, {9, FALSE}, {12, FALSE}, {3, FALSE}, {1, FALSE}};
  for (const auto& [exchange, opened] : rows) EXPECT_EQ(IsExchangeLoginCode(exchange), opened) << exchange;
  KVSTestSetFail(KvsOp::GetLoginInfo, true);
  EXPECT_FALSE(IsExchangeLoginCode(8));
  KVSTestSetFail(KvsOp::GetLoginInfo, false);
  EXPECT_TRUE(IsExchangeLoginCode(8));
}

}  // namespace
