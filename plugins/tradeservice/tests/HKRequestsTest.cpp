/*
 * Drives the loaded plug-in through its Hong Kong commands against a simulated broker, and
 * compares what was posted, the document returned and the typed rows. The fixture starts the
 * broker before it initialises the module, because the init text needs the broker's address. Run()
 * then sends one sub-command of Cmd 5 with a fixed account and certificate, and Records() and
 * Attr() pick fields out of the returned text. Orders stay in the simulator for the length of a
 * test, so later queries and cancellations depend on the orders placed before them; the next test
 * starts with a new fixture.
 */
#include <gtest/gtest.h>

#include <regex>
#include <string>
#include <vector>

#include "plugins/tradeservice/hk/ResultHKBankBanlance.h"
#include "plugins/tradeservice/hk/ResultHKHolding.h"
#include "plugins/tradeservice/hk/ResultHKMatch.h"
#include "plugins/tradeservice/hk/ResultHKOrder.h"
#include "plugins/tradeservice/tests/TestSupport.h"

namespace {
// The Hong Kong pages end to end: the module loaded from its install folder, the broker on loopback.
class HKRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_sim.Start());
    m_obj = m_loader.Obj();
    ASSERT_EQ(m_obj->Init(InitText(m_sim.BaseUrl(), {{"HKPwdLevel", "1"}}).c_str()), 1);
    m_obj->SetServiceMask(0x10);
    m_sim.AddAccount("HK0001", "pw");
    // These prices decide which test orders fill at once: a buy of 00700 at 310 against 300 is
    // matched, while a sale of 00005 at 70 or a purchase at 50 against 60 stays open.
    m_sim.SetMarketPrice("00700", 300);
    m_sim.SetMarketPrice("00005", 60);
  }
  int Run(int command, const TSParamSets& sets, std::string& doc, TSResultData* data = nullptr) {
    TSAccountList accounts = OneAccount("HK0001", "pw");
    // The texts differ so that a test can see which one reached which posted field; S0, for
    // example, arrives as ca1.
    TSTextList cert = {"S0", "S1", "S2", "S3", "S4", "S5", "S6"};
    std::string result;
    int outcome = m_obj->RequestAll(5, command, &accounts, &cert, &sets, nullptr, &result, data);
    // The document is stored whatever the outcome, so tests of failing commands can read the error
    // in it.
    doc = DocText(result);
    return outcome;
  }
  // The records of a document, one string per record.
  static std::vector<std::string> Records(const std::string& doc) {
    std::vector<std::string> out;
    // Values in the test data must hold no slash, because the pattern ends a record at the first
    // one. The captured text keeps the blanks before the closing mark, which is why expected
    // records end in two spaces.
    std::regex re("<Record ([^/]*)/>");
    for (auto it = std::sregex_iterator(doc.begin(), doc.end(), re); it != std::sregex_iterator(); ++it) {
      out.push_back((*it)[1].str());
    }
    return out;
  }
  static std::string Attr(const std::string& record, int n) {
    std::smatch m;
    if (!std::regex_search(record, m, std::regex("F" + std::to_string(n) + "='([^']*)'"))) return "<none>";
    return m[1].str();
  }

  // Members are destroyed in reverse order, so the loader goes before the broker that its module
  // talks to. m_obj is borrowed from the loader and is not deleted here.
  CSimBroker m_sim{TestSecretsPath()};
  PluginLoader m_loader;
  ITSObj* m_obj = nullptr;
};
}  // namespace

TEST_F(HKRequestsTest, OrdersAreFilledQueriedAndHeld) {
  std::string doc;
  // The set holds code, price, quantity and side; side 1 is posted as B.
  ASSERT_EQ(Run(1, {{"00700", "310", "100", "1"}}, doc), 1) << doc;
  CSimBroker::Recorded rec = m_sim.LastRequest("eHKOrder.aspx");
  EXPECT_EQ(rec.Field("p3"), "B");
  EXPECT_EQ(rec.Field("ca1"), "S0");
  EXPECT_TRUE(rec.passwordOk);
  std::vector<std::string> rows = Records(doc);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Attr(rows[0], 1), "A0001") << "the order is named by its one number";
  EXPECT_EQ(Attr(rows[0], 2), "A0001");
  EXPECT_EQ(Attr(rows[0], 3), "0");
  EXPECT_EQ(Attr(rows[0], 4), "1");  // filled at once: the broker's mode
  ASSERT_EQ(Run(1, {{"00005", "70", "400", "2"}}, doc), 1);
  EXPECT_EQ(Attr(Records(doc)[0], 4), "0");  // no mode in the answer
  ASSERT_EQ(m_sim.Orders().size(), 2u);
  EXPECT_EQ(m_sim.Orders()[0].matched, 100);
  EXPECT_EQ(m_sim.Orders()[1].matched, 0);

  TSResultData orders;
  ASSERT_EQ(Run(24, {}, doc, &orders), 1) << doc;
  rows = Records(doc);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Attr(rows[0], 2), "00005");  // newest creation first
  EXPECT_EQ(Attr(rows[0], 3), "2");
  EXPECT_EQ(Attr(rows[0], 11), "3");     // may cancel and modify
  EXPECT_EQ(Attr(rows[1], 10), "0");     // 100 ordered, 100 done
  ASSERT_EQ(orders.rows.size(), 2u);
  auto* order = dynamic_cast<CResultHKOrder*>(orders.rows[0].get());
  ASSERT_NE(order, nullptr);
  EXPECT_EQ(order->Text(1), "HK0001");
  // In this typed row the record's fields start at position 5, so F2 is read at 5 + 2.
  EXPECT_EQ(order->Text(5 + 2), "00005");
  EXPECT_EQ(order->GetKey1(), std::stoi(Attr(rows[0], 12)));

  TSResultData fills;
  ASSERT_EQ(Run(5, {}, doc, &fills), 1);
  rows = Records(doc);
  ASSERT_EQ(rows.size(), 1u);
  // The fill is valued at the market price, not the limit: 300 x 100 = 30000.00, where 310 would
  // give 31000.00.
  EXPECT_EQ(Attr(rows[0], 7), "30000.00");
  EXPECT_EQ(Attr(rows[0], 10).size(), 6u);
  ASSERT_EQ(fills.rows.size(), 1u);
  EXPECT_EQ(fills.rows[0]->Text(1), "HK0001");
  EXPECT_NE(dynamic_cast<CResultHKMatch*>(fills.rows[0].get()), nullptr);

  TSResultData holdings;
  ASSERT_EQ(Run(7, {}, doc, &holdings), 1);
  rows = Records(doc);
  // The open sale of 00005 adds no row; the one filled purchase is the one holding.
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Attr(rows[0], 0), "00700");
  EXPECT_EQ(Attr(rows[0], 2), "100");
  EXPECT_EQ(Attr(rows[0], 8), "股票 00700");
  ASSERT_EQ(holdings.rows.size(), 1u);
  EXPECT_EQ(holdings.rows[0]->Text(5), "00700");
  EXPECT_EQ(holdings.rows[0]->Text(7), "100");
  // The same holding in the brief form, which has three fields.
  ASSERT_EQ(Run(25, {}, doc), 1);
  EXPECT_EQ(Records(doc)[0], "F0='0' F1='00700' F2='股票 00700'  ");
}

TEST_F(HKRequestsTest, ChangesCancellationsAndMultipleOrders) {
  std::string doc;
  ASSERT_EQ(Run(1, {{"00005", "50", "400", "1"}}, doc), 1);
  std::string oid = Attr(Records(doc)[0], 1);
  // The side is read at index 7 and posted as p7, so the four unused texts before it must still be
  // present, even if empty.
  ASSERT_EQ(Run(2, {{oid, "800", "55", "", "", "", "", "1"}}, doc), 1) << doc;
  EXPECT_EQ(m_sim.LastRequest("eHKModifyOrder.aspx").Field("p7"), "B");
  EXPECT_EQ(m_sim.Orders()[0].qty, 800);
  EXPECT_EQ(Attr(Records(doc)[0], 2), oid + "-1");
  EXPECT_EQ(Attr(Records(doc)[0], 4), "2");
  // A set too short for the side position fails before anything is posted.
  int posts = m_sim.RequestCount("eHKModifyOrder.aspx");
  EXPECT_EQ(Run(2, {{oid, "1", "2", "3", "4", "5", "6"}}, doc), 0);
  EXPECT_NE(doc.find("<Result Code='8001'>"), std::string::npos);
  EXPECT_EQ(m_sim.RequestCount("eHKModifyOrder.aspx"), posts);

  // The second order has quantity 0 to make the broker refuse it. One refused order does not fail
  // the command: the outcome is still 1 and the error stays in that order's own record.
  ASSERT_EQ(Run(10, {{"00700", "250", "100", "0", "1"}, {"00005", "50", "0", "0", "2"}, {"00005", "65", "200", "0", "6"}},
                doc), 1) << doc;
  CSimBroker::Recorded multi = m_sim.LastRequest("eHKMultiOrder.aspx");
  EXPECT_EQ(multi.Field("p0"), "3");
  // p0 is the number of orders and the orders follow from p1, so the third is p3. Their texts are
  // joined with bars and the side is translated, 1 to B and 6 to OS.
  EXPECT_EQ(multi.Field("p1"), "00700|250|100|0|B");
  EXPECT_EQ(multi.Field("p3"), "00005|65|200|0|OS");
  std::vector<std::string> rows = Records(doc);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(Attr(rows[0], 0), "0");
  EXPECT_EQ(Attr(rows[1], 0), "8200");
  EXPECT_EQ(Attr(rows[1], 2), "quantity");
  EXPECT_EQ(Attr(rows[2], 0), "0");
  EXPECT_EQ(Attr(rows[2], 7), "0");
  // The purchase at 250 is below the market price of 300 and so is still open; the cancellation
  // below needs its id.
  std::string open = Attr(rows[0], 5);

  ASSERT_EQ(Run(11, {{open, "", "", "", "", "", "1"}, {"NOPE", "", "", "", "", "", "2"}}, doc), 1) << doc;
  rows = Records(doc);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Attr(rows[0], 0), "0");
  EXPECT_EQ(Attr(rows[0], 3), "0");
  EXPECT_EQ(Attr(rows[0], 8), "3");
  EXPECT_EQ(Attr(rows[1], 0), "8200");
  EXPECT_EQ(Attr(rows[1], 2), "not cancellable");
  EXPECT_EQ(Attr(rows[1], 8), "0");
  // Seven texts give six bars: the five empty ones keep their places so that the side stays last.
  EXPECT_EQ(m_sim.LastRequest("eHKMultiCancelOrder.aspx").Field("p2"), "NOPE||||||S");

  ASSERT_EQ(Run(23, {{oid, "", "", "", "", "", "1"}}, doc), 1) << doc;
  // The record has no F3 at all, which differs from an empty F3.
  EXPECT_EQ(Attr(Records(doc)[0], 3), "<none>");
  EXPECT_EQ(Attr(Records(doc)[0], 2), "A0001");
}

TEST_F(HKRequestsTest, BankBalanceWithDeferredAnswer) {
  // With a delay of one, the first balance query is answered with a cookie instead of balances;
  // the follow-up and the second query below are answered at once.
  m_sim.SetBalanceDelay(1);
  std::string doc;
  TSResultData data;
  // Outcome 2 means the answer is still to come: the document is then the follow-up request,
  // sub-command 20 with its parameters, for the caller to send.
  ASSERT_EQ(Run(19, {}, doc, &data), 2) << doc;
  // The account and the trade key its login gave, the broker's session.
  EXPECT_EQ(m_sim.LastRequest("eHKBankBalance.aspx").plainForm, "u0=HK0001&u1=N01");
  // Searching backwards from position 0 can match at the very start alone, so this is a
  // starts-with test.
  EXPECT_EQ(doc.rfind("<Request Cmd='5' SubCmd= '20'>", 0), 0u) << doc;
  // The cookie holds characters that are special in XML and in form data, so one escape too many
  // or too few would change it on the way back.
  EXPECT_NE(doc.find("<P0>0</P0>\r\n\t\t\t<P1>CK-1&lt;&amp;&gt;+ %</P1>"), std::string::npos) << doc;
  EXPECT_EQ(data.code, "100");
  // The caller sends the follow-up with the cookie it got; the broker receives it exactly.
  ASSERT_EQ(Run(20, {{"0", "CK-1<&>+ %"}}, doc), 1) << doc;
  std::vector<std::string> rows = Records(doc);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(Attr(rows[0], 0), "HK0001");
  EXPECT_EQ(Attr(rows[0], 1), "");      // no market in a follow-up
  EXPECT_EQ(Attr(rows[0], 5), "100000");
  EXPECT_EQ(Attr(rows[0], 3), "20");
  EXPECT_EQ(doc.find("<Summary"), std::string::npos);
  // An immediate answer carries records and the seven bank texts.
  ASSERT_EQ(Run(19, {}, doc), 1) << doc;
  EXPECT_EQ(Attr(Records(doc)[0], 1), "HK");
  EXPECT_NE(doc.find("<Summary   F0='024'  F1='匯豐'"), std::string::npos) << doc;
  // Ending the wait: a plain cancel writes no data, a forced one reports a time-out even over balances.
  ASSERT_EQ(Run(21, {{"0", "CK-1<&>+ %"}}, doc), 1) << doc;
  EXPECT_TRUE(Records(doc).empty());
  EXPECT_EQ(Run(22, {{"0", "CK-1<&>+ %"}}, doc), 0);
  EXPECT_NE(doc.find("<Desc>Time Out</Desc>"), std::string::npos);
  // The follow-up needs both texts, the one for P0 and the cookie; a set with one of them is
  // refused.
  EXPECT_EQ(Run(20, {{"only one"}}, doc), 0);
  EXPECT_NE(doc.find("<Result Code='8001'>"), std::string::npos);
}

TEST_F(HKRequestsTest, BankBalanceErrorRowsKeepTheirError) {
  m_sim.SetRawAnswer("eHKBankBalance.aspx",
                     "<Result><Data><Row ErrCode='B01' ErrMsg='bank closed'/><Row AID='A' Currency='HKD' Balance='1' "
                     "BuyingPower='2' ConfirmDate='d' ConfirmTime='t'/></Data></Result>");
  std::string doc;
  // A row with an error does not fail the command. F24 marks that row, with the code in F25 and
  // the message in F26, and the good row beside it carries no F24.
  ASSERT_EQ(Run(19, {}, doc), 1) << doc;
  std::vector<std::string> rows = Records(doc);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Attr(rows[0], 24), "1");
  EXPECT_EQ(Attr(rows[0], 25), "B01");
  EXPECT_EQ(Attr(rows[0], 26), "bank closed");
  EXPECT_EQ(Attr(rows[1], 0), "A");
  EXPECT_EQ(Attr(rows[1], 24), "<none>");
}

TEST_F(HKRequestsTest, PagesWithPlainTablesPassTheirRowsThroughInOrder) {
  // An empty records list skips the exact comparison; command 6 uses this and has its sides
  // checked after the loop.
  struct Case {
    int command;
    std::string page;
    std::vector<SimAttrs> rows;
    std::vector<std::string> records;
  } cases[] = {
      {6, "eHKTrans.aspx", {{{"AID", "A"}, {"StockID", "00700"}, {"BS", "MB"}}, {{"AID", "B"}, {"BS", "X"}}}, {}},
      {14, "eHKBankID.aspx", {{{"BrokerBankID", "1"}, {"InvestBankAcc", "9"}}},
       {"F0='1' F1='' F2='' F3='' F4='' F5='9'  "}},
      {15, "eHKWithdraw.aspx", {{{"OID", "W1"}}}, {"F0='W1' F1='' F2=''  "}},
      {16, "eHKWithdrawCancel.aspx", {{{"OID", "W1"}, {"Amount", "5"}, {"Code", "0"}}}, {"F0='W1' F1='5' F2='0'  "}},
      {17, "eHKQueryHisWithdraw.aspx", {{{"AID", "HK0001"}, {"OID", "W9"}, {"Source", "W"}}},
       {"F0='HK0001' F1='W9' F2='' F3='' F4='' F5='' F6='' F7='' F8='' F9='' F10='W'  "}},
      {27, "eHKPayMoney.aspx", {{{"TDate", "20240102"}, {"NetPay", "-5.5"}, {"Currency", "HKD"}}, {{"TDate", "2"}}},
       {"F0='20240102' F1='-5.5' F2='HKD'  ", "F0='2' F1='' F2=''  "}},
  };
  for (const auto& c : cases) {
    m_sim.SetRows(c.page, c.rows);
    std::string doc;
    ASSERT_EQ(Run(c.command, {}, doc), 1) << doc;
    std::vector<std::string> records = Records(doc);
    ASSERT_EQ(records.size(), c.rows.size()) << c.page;
    if (!c.records.empty()) {
      EXPECT_EQ(records, c.records) << c.page;
    }
    CSimBroker::Recorded rec = m_sim.LastRequest(c.page);
    EXPECT_EQ(rec.Field("u0"), "HK0001") << c.page;
    EXPECT_TRUE(rec.signatureOk) << c.page;
    // Run() hands a certificate to these commands too, yet ca0 must not appear in what they post.
    EXPECT_FALSE(rec.Has("ca0")) << c.page;
  }
  std::string doc;
  ASSERT_EQ(Run(6, {}, doc), 1);
  // The side text MB becomes 3, and X, which has no number, becomes an empty field.
  EXPECT_EQ(Attr(Records(doc)[0], 6), "3");
  EXPECT_EQ(Attr(Records(doc)[1], 6), "");
}

TEST_F(HKRequestsTest, HistoryQueriesDeriveTheirFields) {
  m_sim.SetRows("eHKQueryHisOrder.aspx",
                {{{"Qoriginal", "1000"}, {"Qcurrent", "400"}, {"State", "99"}, {"IsPreOrder", "y"}, {"BS", "S"}},
                 {{"Qoriginal", "1000"}, {"Qnext", "300"}, {"State", "20"}, {"Qmatched", "7"},
                  {"CreateTime", "20240102 093015123"}},
                 {{"Qoriginal", "1000"}, {"State", "95"}}});
  std::string doc;
  // The records keep the broker's order here: the one row with a creation time stays second.
  ASSERT_EQ(Run(8, {}, doc), 1) << doc;
  std::vector<std::string> rows = Records(doc);
  ASSERT_EQ(rows.size(), 3u);
  // The first row gives Qoriginal less Qcurrent, 1000 - 400 = 600. The second gives Qoriginal less
  // Qnext, 1000 - 300 = 700. The third has neither quantity and gives 0.
  EXPECT_EQ(Attr(rows[0], 10), "600");
  // A missing Qmatched is written as 0, not as an empty field.
  EXPECT_EQ(Attr(rows[0], 9), "0");
  EXPECT_EQ(Attr(rows[0], 3), "2");
  EXPECT_EQ(Attr(rows[1], 10), "700");
  EXPECT_EQ(Attr(rows[1], 9), "7");
  EXPECT_EQ(Attr(rows[1], 12), "20240102");
  EXPECT_EQ(Attr(rows[1], 13), "093015");
  EXPECT_EQ(Attr(rows[2], 10), "0");
  EXPECT_EQ(Attr(rows[2], 14), "1");

  m_sim.SetRows("eHKHisMatch.aspx", {{{"TDate", "20240101"}, {"MatchTime", "93015"}, {"Price", "10.5"}, {"Qmatched", "300"}},
                                     {{"TDate", "20240102"}, {"MatchTime", "0930151"}}});
  ASSERT_EQ(Run(9, {}, doc), 1);
  rows = Records(doc);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(Attr(rows[0], 0), "20240102");  // newest fill first
  // Times are cut to six characters, so 0930151 becomes 093015, but a shorter one such as 93015 is
  // not padded.
  EXPECT_EQ(Attr(rows[0], 8), "093015");
  EXPECT_EQ(Attr(rows[1], 8), "93015");
  // Price times quantity with two decimals: 10.5 x 300 = 3150.00.
  EXPECT_EQ(Attr(rows[1], 7), "3150.00");
}

TEST_F(HKRequestsTest, WithdrawalListAndCachedBalanceRoutes) {
  std::string doc;
  m_sim.SetRows("eHKQueryWithdraw.aspx", {{{"AID", "HK0001"}, {"Status", "1"}}});
  ASSERT_EQ(Run(18, {}, doc), 1) << doc;
  EXPECT_EQ(Attr(Records(doc)[0], 8), "1");
  m_sim.SetRows("eHKBankBalance.aspx", {{{"AID", "A"}, {"Balance", "1"}}, {{"AID", "B"}}, {{"AID", "C"}}});
  TSResultData data;
  ASSERT_EQ(Run(28, {}, doc, &data), 1) << doc;
  ASSERT_EQ(data.rows.size(), 3u);
  // The typed rows keep the broker's order A, B, C, with the account at position 5 and the balance
  // at 7.
  EXPECT_EQ(data.rows[0]->Text(5), "A");
  EXPECT_EQ(data.rows[0]->Text(7), "1");
  EXPECT_EQ(data.rows[2]->Text(5), "C");
  // The middle row has nothing but an account, and still becomes a full typed row.
  EXPECT_NE(dynamic_cast<CResultHKBankBanlance*>(data.rows[1].get()), nullptr);
}
