// The plug-in's kept connections, driven as the trade library drives the module: loaded from its install
// folder, started for the simulated broker over https with the broker's certificate (as the demo), M1 bodies and
// M1 answers, requests made from several threads at once.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <thread>
#include <vector>

#include "plugins/tradeservice/tests/TestSupport.h"

namespace {

constexpr int kMarketStock = 2;
constexpr int kCommandStockOrder = 1;
constexpr int kMarketHK = 5;
constexpr int kCommandHKOrder = 1;
constexpr int kCommandHKWithdraw = 15;
constexpr int kCommandHKRates = 26;
constexpr const char* kRatesPage = "eHKCurrencyRate.aspx";

class ConnectionPoolTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(StartBroker(0)); }
  bool StartBroker(int port) {
    if (!m_sim.Start(true, TS_TEST_CERT, TS_TEST_KEY, port)) return false;
    m_sim.SetAnswerMode(CSimBroker::AnswerMode::M1);
    m_sim.SetRows(kRatesPage, {{{"Currency", "HKD"}, {"RATE", "4.0"}}, {{"Currency", "USD"}, {"RATE", "31"}}});
    m_sim.SetMarketPrice("00700", 300);
    return true;
  }
  ITSObj* Init() {
    ITSObj* obj = m_loader.Obj();
    EXPECT_EQ(obj->Init(InitText(m_sim.BaseUrl(), {{"CAFile", TS_TEST_CERT}, {"HKPwdLevel", "0"}}).c_str()), 1);
    obj->SetServiceMask(0x1F);
    return obj;
  }
  // The currency rates: a query any account may post.
  int Rates(ITSObj* obj, std::string& doc) {
    TSAccountList accounts = OneAccount("HK0001", "pw");
    std::string result;
    const int outcome = obj->RequestAll(kMarketHK, kCommandHKRates, &accounts, nullptr, nullptr, nullptr, &result,
                                        nullptr);
    doc = DocText(result);
    return outcome;
  }
  // A new securities order as the trade library sends it; the order number the broker booked it under, empty
  // when the request failed (doc holds the result document).
  std::string StockOrder(ITSObj* obj, const std::string& account, int lots, const std::string& clientId,
                         std::string& doc) {
    TSAccountList accounts = OneAccount(account, "pw");
    TSTextList certificate(7);
    TSParamSets sets = {{account, "0", "0", "1", "2330", std::to_string(lots), "L", "500", "", clientId, "", "", "0"}};
    std::string result;
    const int outcome = obj->RequestAll(kMarketStock, kCommandStockOrder, &accounts, &certificate, &sets, nullptr,
                                        &result, nullptr);
    doc = DocText(result);
    const size_t at = doc.find(" F1='B");
    if (outcome != 1 || at == std::string::npos) return std::string();
    const size_t begin = at + 5;
    return doc.substr(begin, doc.find('\'', begin) - begin);
  }

  CSimBroker m_sim{TestSecretsPath()};
  PluginLoader m_loader;
};

}  // namespace

// Four workers each send 1,000 orders through the one plug-in object at once: every answer is its own order's,
// in the order sent, none is lost, and the broker saw no more connections than there are workers.
TEST_F(ConnectionPoolTest, FourWorkersSendTheirOrdersOnKeptConnections) {
  constexpr int kWorkers = 4;
  constexpr int kOrdersEach = 1000;
  for (int w = 0; w < kWorkers; ++w) m_sim.AddAccount("A00" + std::to_string(w + 1), "pw");
  ITSObj* obj = Init();
  std::vector<std::vector<std::string>> numbers(kWorkers);
  std::vector<std::string> failures(kWorkers);
  std::vector<std::thread> workers;
  for (int w = 0; w < kWorkers; ++w) {
    workers.emplace_back([&, w] {
      const std::string account = "A00" + std::to_string(w + 1);
      for (int i = 0; i < kOrdersEach; ++i) {
        std::string doc;
        std::string number = StockOrder(obj, account, i % 50 + 1, "W" + std::to_string(w) + "-" + std::to_string(i),
                                        doc);
        if (number.empty()) {
          failures[w] = doc;
          return;
        }
        numbers[w].push_back(number);
      }
    });
  }
  for (std::thread& worker : workers) worker.join();
  std::map<std::string, CSimStockBook::Order> book;
  for (const CSimStockBook::Order& order : m_sim.StockOrders()) book[order.orderNo] = order;
  EXPECT_EQ(book.size(), static_cast<size_t>(kWorkers * kOrdersEach));
  for (int w = 0; w < kWorkers; ++w) {
    EXPECT_EQ(failures[w], "") << w;
    ASSERT_EQ(numbers[w].size(), static_cast<size_t>(kOrdersEach)) << w;
    for (int i = 0; i < kOrdersEach; ++i) {
      // The i-th answer of the worker names the order the broker booked from its i-th request.
      const CSimStockBook::Order& booked = book[numbers[w][i]];
      ASSERT_EQ(booked.cid, "W" + std::to_string(w) + "-" + std::to_string(i)) << numbers[w][i];
      ASSERT_EQ(booked.account, "A00" + std::to_string(w + 1));
      ASSERT_EQ(booked.qty, i % 50 + 1);
    }
  }
  EXPECT_LE(m_sim.AcceptedConnections(), kWorkers);
}

// A request goes out on the connection the last one left open; after the broker dropped a connection with no
// answer, a query goes once more on a new connection and is answered, while an order, a withdrawal or anything
// else the broker may have acted on is reported failed and never sent again.
TEST_F(ConnectionPoolTest, OnlyQueriesAreSentAgainAfterTheBrokerDroppedTheConnection) {
  m_sim.AddAccount("A001", "pw");
  ITSObj* obj = Init();
  const struct {
    const char* page;
    int market, command;
    TSParamSets sets;
    bool resent;
  } kCases[] = {
      {kRatesPage, kMarketHK, kCommandHKRates, {}, true},
      {"eHKOrder.aspx", kMarketHK, kCommandHKOrder, {{"00700", "310", "100", "1"}}, false},
      {"eHKWithdraw.aspx", kMarketHK, kCommandHKWithdraw, {}, false},
      {"eOrder.aspx", kMarketStock, kCommandStockOrder,
       {{"A001", "0", "0", "1", "2330", "1", "L", "500", "", "C1", "", "", "0"}}, false},
  };
  for (const auto& c : kCases) {
    std::string doc;
    ASSERT_EQ(Rates(obj, doc), 1) << doc;  // leaves its connection open
    const int connections = m_sim.AcceptedConnections();
    const int before = m_sim.RequestCount(c.page);
    const size_t booked = m_sim.StockOrders().size() + m_sim.Orders().size();
    m_sim.DropAnswers(c.page, 1);
    TSAccountList accounts = OneAccount(c.market == kMarketHK ? "HK0001" : "A001", "pw");
    TSTextList certificate = {"S0", "S1", "S2", "S3", "S4", "S5", "S6"};
    std::string result;
    const int outcome = obj->RequestAll(c.market, c.command, &accounts, &certificate, &c.sets, nullptr, &result,
                                        nullptr);
    doc = DocText(result);
    // The dropped request reached the broker either way. libcurl opens a new connection to send it again; a
    // query goes out on it, an order stops before anything is written.
    EXPECT_EQ(m_sim.RequestCount(c.page) - before, c.resent ? 2 : 1) << c.page;
    EXPECT_EQ(m_sim.AcceptedConnections() - connections, 1) << c.page;
    if (c.resent) {
      EXPECT_EQ(outcome, 1) << doc;
      EXPECT_NE(doc.find("<Record F0='HKD'"), std::string::npos) << doc;
      continue;
    }
    EXPECT_EQ(outcome, 0) << c.page;
    // Failed as the transport reports a connection that ended with nothing answered.
    EXPECT_NE(doc.find("<Desc>(E001)網路錯誤：代碼=[52]。</Desc>"), std::string::npos) << doc;
    EXPECT_NE(doc.find("<ClientError>1</ClientError>"), std::string::npos) << doc;
    // An order the broker booked is booked once.
    if (c.market == kMarketStock || c.command == kCommandHKOrder) {
      EXPECT_EQ(m_sim.StockOrders().size() + m_sim.Orders().size(), booked + 1) << c.page;
    }
  }
  EXPECT_NE(m_loader.LogText("KV").find("Connection closed before the answer, not sent again URL="),
            std::string::npos);
}

// A query is sent again once only: when the new connection is dropped too, the query fails.
TEST_F(ConnectionPoolTest, AQueryIsSentAgainOnceOnly) {
  ITSObj* obj = Init();
  std::string doc;
  ASSERT_EQ(Rates(obj, doc), 1) << doc;
  m_sim.DropAnswers(kRatesPage, 2);
  EXPECT_EQ(Rates(obj, doc), 0);
  EXPECT_NE(doc.find("<Desc>(E001)網路錯誤：代碼=["), std::string::npos) << doc;
  EXPECT_EQ(m_sim.RequestCount(kRatesPage), 3);
  // The broker answers again: so does the plug-in, on a new connection.
  EXPECT_EQ(Rates(obj, doc), 1) << doc;
  EXPECT_EQ(m_sim.RequestCount(kRatesPage), 4);
}

// The broker restarts (as a server closes connections it kept too long): the connections it closed while they
// were idle are opened anew for the next query and the next order, which are each sent once and answered.
TEST_F(ConnectionPoolTest, ConnectionsTheBrokerClosedWhileIdleAreOpenedAnew) {
  m_sim.AddAccount("A001", "pw");
  ITSObj* obj = Init();
  std::string doc;
  ASSERT_EQ(Rates(obj, doc), 1) << doc;
  ASSERT_FALSE(StockOrder(obj, "A001", 1, "C1", doc).empty()) << doc;
  EXPECT_EQ(m_sim.AcceptedConnections(), 1);
  const int port = m_sim.Port();
  m_sim.Stop();
  ASSERT_TRUE(StartBroker(port));
  EXPECT_EQ(Rates(obj, doc), 1) << doc;
  EXPECT_FALSE(StockOrder(obj, "A001", 2, "C2", doc).empty()) << doc;
  EXPECT_EQ(m_sim.AcceptedConnections(), 2);
  EXPECT_EQ(m_sim.RequestCount(kRatesPage), 2);
  EXPECT_EQ(m_sim.RequestCount("eOrder.aspx"), 2);
  EXPECT_EQ(m_sim.StockOrders().size(), 2u);
}
