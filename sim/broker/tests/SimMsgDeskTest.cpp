#include <gtest/gtest.h>

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include <pugixml.hpp>

#include "platform/core/CodePage.h"
#include "sim/broker/SimBroker.h"
#include "sim/broker/SimMsgDesk.h"
#include "sim/broker/SimReportLines.h"
#include "sim/broker/SimXml.h"
#include "testsupport/BrokerLoginKey.h"

namespace {

// One login user with five securities accounts: two on one message id and key, one whose key is left to its
// trade id, two without a message channel (the last with a seven-digit account, as the order-report lines carry).
class SimMsgDeskTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SimLoginUser user;
    user.loginId = "A123456789";
    user.password = "pw1";
    user.uid = "A123456789";
    const struct {
      const char* tradeId;
      const char* msgId;
      const char* msgKey;
    } accounts[] = {{"A001", "M01", "K01"}, {"A002", "M01", "K01"}, {"A003", "M01", ""}, {"A004", "", ""},
                   {"9801234", "", ""}};
    for (const auto& a : accounts) {
      SimLoginAccount account;
      account.tradeId = a.tradeId;
      account.name = "王小明";
      account.msgId = a.msgId;
      account.msgKey = a.msgKey;
      user.accounts.push_back(account);
    }
    m_sim.LoginDesk().AddUser(user);
    ASSERT_TRUE(m_sim.Start());
    m_client = std::make_unique<httplib::Client>("127.0.0.1", m_sim.Port());
    m_client->set_read_timeout(20, 0);
    auto login = PostForm("trade/TradeLogin.aspx", "Flag=0&Kind=0&LoginID=A123456789&Password=pw1");
    ASSERT_TRUE(login);
    m_key = TradeKeyOf(login->body);
    ASSERT_FALSE(m_key.empty());
  }
  // A post of the program that logged in: it carries the login's trade key.
  httplib::Result PostForm(const std::string& page, const std::string& form) {
    const std::string session = m_key.empty() ? std::string() : "&u1=" + m_key;
    return m_client->Post(("/" + page).c_str(), form + session, "application/x-www-form-urlencoded");
  }
  void Buy(const std::string& account, int lots) {
    const std::string form = "u0=" + account + "&p0=" + account + "&p1=0&p3=B&p4=2330&p5=" +
                             std::to_string(lots) + "&p6=L&p7=600";
    ASSERT_TRUE(PostForm("eOrder.aspx", form));
  }
  // The message page's answer for the form, as its Msgs element (empty when it answered something else).
  pugi::xml_node Poll(const std::string& form, pugi::xml_document& doc, std::string* text = nullptr) {
    auto res = PostForm(CSimMsgDesk::kPage, form);
    if (!res || res->status != 200) return {};
    const std::string utf8 = ToUtf8(res->body, CodePage::Big5);
    if (text != nullptr) *text = utf8;
    doc.load_string(utf8.c_str());
    return doc.select_node("/Result/Msgs").node();
  }
  CSimBroker m_sim{""};
  std::unique_ptr<httplib::Client> m_client;
  std::string m_key;
};

}  // namespace

// An order keeps one row that follows it, every fill adds one; every row is a record of the one length.
TEST_F(SimMsgDeskTest, OrdersKeepARowAndFillsAddRows) {
  Buy("A001", 3);
  m_sim.MarketTrade("2330", 590, 1000);  // one lot
  m_sim.MarketTrade("2330", 590, 5000);  // the other two
  const std::vector<std::string> rows = m_sim.MsgDesk().Rows("M01", "K01");
  const struct {
    const char* kind;
    const char* qty;
    const char* filled;
    int state;
  } expected[] = {
      {"O", "3", "3", CSimStockBook::kStateFilled},  // the books count securities in lots
      {"M", "1", "1", CSimStockBook::kStatePartly},
      {"M", "2", "3", CSimStockBook::kStateFilled},
  };
  ASSERT_EQ(std::size(expected), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const std::string& row = rows[i];
    EXPECT_EQ(static_cast<std::size_t>(CSimMsgDesk::kRecordLength), row.size());
    EXPECT_EQ(expected[i].kind, CSimMsgDesk::FieldOf(row, CSimMsgDesk::Kind));
    EXPECT_EQ("A001", CSimMsgDesk::FieldOf(row, CSimMsgDesk::Account));
    EXPECT_EQ("2330", CSimMsgDesk::FieldOf(row, CSimMsgDesk::Symbol));
    EXPECT_EQ(expected[i].qty, CSimMsgDesk::FieldOf(row, CSimMsgDesk::Qty));
    EXPECT_EQ(expected[i].filled, CSimMsgDesk::FieldOf(row, CSimMsgDesk::Filled));
    EXPECT_EQ(std::to_string(expected[i].state), CSimMsgDesk::FieldOf(row, CSimMsgDesk::State));
  }
  EXPECT_EQ("590.00", CSimMsgDesk::FieldOf(rows[1], CSimMsgDesk::Price));
  EXPECT_EQ(CSimMsgDesk::FieldOf(rows[0], CSimMsgDesk::OrderNo), CSimMsgDesk::FieldOf(rows[2], CSimMsgDesk::OrderNo));
  EXPECT_NE(CSimMsgDesk::FieldOf(rows[1], CSimMsgDesk::MatchID), CSimMsgDesk::FieldOf(rows[2], CSimMsgDesk::MatchID));
}

// Accounts with one message id and key share their channel; an empty key is the trade id; an account without a
// message id publishes nothing. A value longer than its field is cut, never spills into the next.
TEST_F(SimMsgDeskTest, AccountsPublishIntoTheChannelOfTheirIdAndKey) {
  for (const char* account : {"A001", "A002", "A003", "A004"}) Buy(account, 1);
  const struct {
    const char* msgKey;
    std::vector<std::string> accounts;
  } channels[] = {{"K01", {"A001", "A002"}}, {"A003", {"A003"}}, {"", {}}, {"A004", {}}};
  for (const auto& c : channels) {
    SCOPED_TRACE(c.msgKey);
    std::vector<std::string> accounts;
    for (const std::string& row : m_sim.MsgDesk().Rows("M01", c.msgKey)) {
      accounts.push_back(CSimMsgDesk::FieldOf(row, CSimMsgDesk::Account));
    }
    EXPECT_EQ(c.accounts, accounts);
  }
  EXPECT_EQ(4u, m_sim.StockOrders().size());
  CSimOrderDesk::Event event;
  event.account = std::string(40, 'x');
  event.symbol = "2330";
  const std::string record = CSimMsgDesk::Record(event, 0);
  EXPECT_EQ(static_cast<std::size_t>(CSimMsgDesk::kRecordLength), record.size());
  EXPECT_EQ(std::string(CSimMsgDesk::kWidths[CSimMsgDesk::Account], 'x'),
            CSimMsgDesk::FieldOf(record, CSimMsgDesk::Account));
  EXPECT_EQ("2330", CSimMsgDesk::FieldOf(record, CSimMsgDesk::Symbol));
  EXPECT_EQ("", CSimMsgDesk::FieldOf(record.substr(1), CSimMsgDesk::Account)) << "a record of another length";
}

// The page: without a number every row of the asked keys with the connection state; with the last number only
// what changed after it, held until a change comes; after the logout the session is refused.
TEST_F(SimMsgDeskTest, PageAnswersWhatChangedAfterTheLastNumber) {
  Buy("A001", 1);
  Buy("A003", 2);
  pugi::xml_document doc;
  pugi::xml_node msgs = Poll("u0=A001&ID=M01&Keys=K01,A003", doc);
  ASSERT_TRUE(msgs);
  EXPECT_EQ("M01", std::string(msgs.child("Conn").attribute("ID").as_string()));
  EXPECT_EQ(CSimMsgDesk::kStateConnected, msgs.child("Conn").attribute("State").as_int());
  std::vector<std::string> seen;
  for (pugi::xml_node rec : msgs.children("Rec")) {
    seen.push_back(std::string(rec.attribute("Key").as_string()) + "#" + rec.attribute("Index").as_string());
    EXPECT_EQ(static_cast<std::size_t>(CSimMsgDesk::kRecordLength), std::string(rec.attribute("Data").as_string()).size());
  }
  EXPECT_EQ((std::vector<std::string>{"K01#1", "A003#1"}), seen);
  const std::string last = msgs.attribute("Last").as_string();

  pugi::xml_document quiet;
  msgs = Poll("u0=A001&ID=M01&Keys=K01,A003&Since=" + last + "&Wait=50", quiet);
  ASSERT_TRUE(msgs);
  EXPECT_FALSE(msgs.child("Rec")) << "nothing changed";

  std::thread market([&] {
    for (int i = 0; i < 5000 && m_sim.MsgDesk().Waiting() == 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    m_sim.MarketTrade("2330", 590, 1000);  // fills A001's lot, the first in time
  });
  pugi::xml_document held;
  msgs = Poll("u0=A001&ID=M01&Keys=K01&Since=" + last + "&Wait=15000", held);
  market.join();
  ASSERT_TRUE(msgs);
  seen.clear();
  for (pugi::xml_node rec : msgs.children("Rec")) {
    seen.push_back(std::string(rec.attribute("Key").as_string()) + "#" + rec.attribute("Index").as_string());
  }
  EXPECT_EQ((std::vector<std::string>{"K01#1", "K01#2"}), seen) << "the order's row changed, its fill was added";

  ASSERT_TRUE(PostForm("trade/TradeLogout.aspx", "Flag=1&Kind=0&LoginID=A123456789&UID="));
  std::string text;
  pugi::xml_document refused;
  EXPECT_FALSE(Poll("u0=A001&ID=M01&Keys=K01", refused, &text));
  EXPECT_NE(std::string::npos, text.find("E_SESSION")) << text;
}

namespace {

// The numbered fields of a report's header or body ("tag 0x06 value" separated by 0x07).
std::map<int, std::string> ReportFields(const std::string& part) {
  std::map<int, std::string> out;
  for (const std::string& field : simxml::Split(part, '\x07')) {
    const std::size_t mark = field.find('\x06');
    if (mark != std::string::npos) out.emplace(std::atoi(field.substr(0, mark).c_str()), field.substr(mark + 1));
  }
  return out;
}

std::string FromHex(const std::string& hex) {
  std::string out;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
  return out;
}

}  // namespace

// Every step of an order is a report on its channel: accepted, a quantity cut, a fill, the cancel of the rest,
// each with its status and the quantities that status reads (a fill: its own and its order's); an order the
// books refuse is one report too. The page carries the new ones, as hex, only to a terminal that follows with a
// number.
TEST_F(SimMsgDeskTest, EachStepOfAnOrderIsAReportOnItsChannel) {
  pugi::xml_document start;
  pugi::xml_node msgs = Poll("u0=A001&ID=M01&Keys=K01", start);
  ASSERT_TRUE(msgs);
  const std::string last = msgs.attribute("Last").as_string();
  Buy("A001", 5);
  const std::string oid = m_sim.StockOrders().back().oid;
  ASSERT_TRUE(PostForm("eModifyOrder.aspx", "u0=A001&p4=" + oid + "&p13=1&p14=Q"));
  m_sim.MarketTrade("2330", 590, 1000);
  ASSERT_TRUE(PostForm("eModifyOrder.aspx", "u0=A001&p4=" + oid + "&p14=C"));
  const struct {
    const char* status;
    const char* q1;
    const char* q2;
  } steps[] = {{"1", "5", "0"}, {"5", "4", "5"}, {"4", "1", "4"}, {"2", "3", "0"}};
  const std::vector<std::string> reports = m_sim.MsgDesk().Reports("M01", "K01");
  ASSERT_EQ(std::size(steps), reports.size());
  for (std::size_t i = 0; i < reports.size(); ++i) {
    SCOPED_TRACE(i);
    const std::size_t split = reports[i].find('\x05');
    ASSERT_NE(split, std::string::npos);
    ASSERT_EQ(reports[i].find('\x05', split + 1), std::string::npos) << "one header, one body";
    std::map<int, std::string> header = ReportFields(reports[i].substr(0, split));
    std::map<int, std::string> body = ReportFields(reports[i].substr(split + 1));
    EXPECT_EQ("2", header[1]);
    EXPECT_EQ("M01", header[3]);
    EXPECT_EQ("K01", header[4]);
    EXPECT_EQ("3", header[5]) << "a securities report";
    EXPECT_EQ(steps[i].status, body[1]);
    EXPECT_EQ(steps[i].q1, body[22]);
    EXPECT_EQ(steps[i].q2, body[23]);
    EXPECT_EQ("2330", body[9]);
    EXPECT_EQ("B", body[8]);
    EXPECT_EQ("1", body[5]) << "a regular lot order";
    EXPECT_EQ(8u, body[30].size());
    EXPECT_EQ(6u, body[31].size());
    EXPECT_EQ(m_sim.StockOrders().back().orderNo, body[4]);
  }
  EXPECT_EQ("590.00", ReportFields(reports[2].substr(reports[2].find('\x05') + 1))[18]);

  pugi::xml_document news;
  msgs = Poll("u0=A001&ID=M01&Keys=K01&Since=" + last + "&Wait=50", news);
  ASSERT_TRUE(msgs);
  std::vector<std::string> carried;
  for (pugi::xml_node dyn : msgs.children("Dyn")) {
    EXPECT_EQ("K01", std::string(dyn.attribute("Key").as_string()));
    carried.push_back(FromHex(dyn.attribute("Hex").as_string()));
  }
  EXPECT_EQ(reports, carried);
  pugi::xml_document all;
  msgs = Poll("u0=A001&ID=M01&Keys=K01", all);
  ASSERT_TRUE(msgs);
  EXPECT_FALSE(msgs.child("Dyn")) << "the day's reports are not replayed to a terminal that asks for every row";
}

// Every order and fill of a seven-digit account gives a line on its order-report channel: the order lines on the
// first, the fill lines on the second, each field where the terminal's decoder reads it; the page answers them as
// any channel's rows.
TEST_F(SimMsgDeskTest, OrdersAndFillsGiveReportLinesOnTheirChannels) {
  Buy("9801234", 2);
  Buy("A001", 1);
  m_sim.MarketTrade("2330", 590, 5000);
  const std::vector<std::string> orders = m_sim.MsgDesk().Rows(CSimReportLines::kOrderChannel, "9801234");
  const std::vector<std::string> fills = m_sim.MsgDesk().Rows(CSimReportLines::kFillChannel, "9801234");
  ASSERT_GE(orders.size(), 1u);
  ASSERT_EQ(fills.size(), 1u);
  EXPECT_TRUE(m_sim.MsgDesk().Rows(CSimReportLines::kOrderChannel, "A001").empty()) << "not a seven-digit account";
  const struct {
    const std::string* line;
    char kind;
    const char* price;
    const char* quantity;
    const char* serial;
  } cases[] = {{&orders[0], '2', "00060000", "00000002", "00000001"},
               {&fills[0], '0', "00059000", "00000002", "00000001"}};
  for (const auto& c : cases) {
    const std::string& line = *c.line;
    SCOPED_TRACE(line);
    ASSERT_EQ(line.size(), static_cast<std::size_t>(CSimMsgDesk::kRecordLength)) << "padded to the record length";
    EXPECT_EQ(line.find_last_not_of(' '), 76u);
    EXPECT_EQ(line.substr(0, 4), "1001");
    EXPECT_EQ(line.substr(4, 7), "9801234");
    EXPECT_EQ(line[16], c.kind);
    EXPECT_EQ(line[17], '0') << "cash";
    EXPECT_EQ(line[18], 'B');
    EXPECT_EQ(line.substr(19, 6), "2330  ");
    EXPECT_EQ(line.substr(25, 8), c.price);
    EXPECT_EQ(line.substr(33, 8), c.quantity);
    EXPECT_EQ(line.substr(55, 8), std::to_string(m_sim.StockOrders()[0].tdate.empty() ? 0 : std::atoi(m_sim.StockOrders()[0].tdate.c_str())));
    EXPECT_EQ(line.substr(69, 8), c.serial);
  }
  EXPECT_EQ(orders[0].substr(11, 5), fills[0].substr(11, 5)) << "one order number";
  pugi::xml_document doc;
  pugi::xml_node msgs = Poll(std::string("u0=9801234&ID=") + CSimReportLines::kFillChannel + "&Keys=9801234", doc);
  ASSERT_TRUE(msgs);
  EXPECT_EQ(std::string(msgs.child("Rec").attribute("Data").as_string()), fills[0]);
}
