// The trade centre's day query against the simulated broker over real https on loopback, through the
// trade-service plug-in: rows whose quantities no order can have are logged and skipped while the rest of the
// answer is kept, and order and fill notifications are coalesced (a burst costs the query under way and one
// more, which asks after the last notification). The securities and the futures account are at two trade
// servers, each reached through a relay in front of the broker: holding a relay's requests keeps a query in
// flight for as long as the test needs.

#include <atomic>
#include <chrono>
#include <climits>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TradeCenter.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "ext/trade/tests/RequestHoldingRelay.h"
#include "ext/trade/tests/TradeTestFixture.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "plugins/interface/ITSObj.h"
#include "sim/broker/SimBroker.h"

// Named: the test files of this folder are built together, and their helpers must not meet.
namespace day_query_test {

constexpr const char* kStockTsid = "SIMS";
constexpr const char* kFuturesTsid = "SIMF";
constexpr const char* kStockPage = "trade/eQueryTrade.aspx";
constexpr const char* kFuturesPage = "trade/efQueryTrade.aspx";

bool WaitFor(const std::function<bool()>& done, int ms = 10000) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (!done()) {
    if (std::chrono::steady_clock::now() > until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  return true;
}

class TradeDayQueryTest : public TradeTest {
 protected:
  void SetUp() override {
    TradeTest::SetUp();
    InstallTradePlugin(dir.Path());
    ASSERT_TRUE(sim_.Start(true, VK_TEST_CERT, VK_TEST_KEY));
    // Each trade server is reached through its own relay; the day's query asks them in this order.
    const char* const kTsids[] = {kStockTsid, kFuturesTsid};
    std::string servers = "<TradeServers>";
    for (int i = 0; i < 2; ++i) {
      relays_[i] = std::make_unique<CRequestHoldingRelay>(sim_.Port());
      ASSERT_TRUE(relays_[i]->Start());
      servers += StrFormat("<Server TSID=\"%s\" Name=\"%s\" Server=\"127.0.0.1:%d\" Path=\"trade\">"
                           "<Value Name=\"Plugin\">tsVELT</Value><Value Name=\"CAFile\">%s</Value></Server>",
                           kTsids[i], kTsids[i], relays_[i]->Port(), VK_TEST_CERT);
    }
    WriteServers(servers + "</TradeServers>");
    Start();
    const struct {
      const char* tsid;
      int kind;
      const char* id;
    } kAccounts[] = {{kStockTsid, HVP_MARKET_STOCK, "A001"}, {kFuturesTsid, HVP_MARKET_FUTURES, "F001"}};
    for (const auto& a : kAccounts) {
      ITSObject* object = Object(a.tsid);
      ASSERT_NE(object, nullptr);
      AccInfo account{};
      account.kind = a.kind;
      CopyText(account.tradeId, sizeof account.tradeId, a.id);
      CopyText(account.tradeKey, sizeof account.tradeKey, "KEY-7");
      const bool added = object->AddAccount(&account) && object->SetState(HVP_STATE_CONNECTED);
      object->Release();
      ASSERT_TRUE(added);
    }
    centre_ = StartDealMgr()->GetTradeCenter();
  }
  void TearDown() override {
    for (auto& relay : relays_) {
      if (relay) relay->HoldRequests(false);
    }
    StopDealMgr();
    HVPFini();
    for (auto& relay : relays_) {
      if (relay) relay->Stop();
    }
    sim_.Stop();
    KVLogFini();
    TradeTest::TearDown();
  }
  // Books at the broker directly, as its order page takes an order.
  void Book(const std::string& form) {
    httplib::SSLClient client("127.0.0.1", sim_.Port());
    client.set_ca_cert_path(VK_TEST_CERT);
    client.enable_server_certificate_verification(true);
    auto res = client.Post("/trade/eOrder.aspx", form, "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
  }
  // The records the centre keeps of a kind and market, by order number.
  std::map<std::string, COrder> Kept(int dealType, int kind) {
    std::vector<std::unique_ptr<COrder>> records;
    centre_->GetQueryData("", dealType, kind, "", records);
    std::map<std::string, COrder> byNumber;
    for (const auto& r : records) byNumber[r->orderNo] = *r;
    return byNumber;
  }

  CSimBroker sim_{VK_TEST_TS_SECRETS};
  std::unique_ptr<CRequestHoldingRelay> relays_[2];  // of the securities and of the futures server
  CTradeCenter* centre_ = nullptr;
};

std::string Attr(const char* name, const std::string& value) { return StrFormat(" %s='%s'", name, value.c_str()); }

std::string StockOrderRow(const std::string& orderNo, const char* original, const char* matched, const char* current) {
  return "<Row" + Attr("TDate", "20240102") + Attr("TT", "0") + Attr("StockID", "2330") + Attr("BS", "B") +
         Attr("OT", "0") + Attr("PriceType", "L") + Attr("Price", "580.00") + Attr("Qoriginal", original) +
         Attr("OrderNo", orderNo) + Attr("Qmatched", matched) + Attr("State", "20") + Attr("AID", "A001") +
         Attr("Qcurrent", current) + Attr("CreateTime", "20240102 093015123") + Attr("Cond", "ROD") + " />";
}

std::string StockFillRow(const std::string& orderNo, const char* matched) {
  return "<Row" + Attr("TDate", "20240102") + Attr("TT", "0") + Attr("StockID", "2330") + Attr("BS", "B") +
         Attr("OT", "0") + Attr("Price", "580.00") + Attr("Qmatched", matched) + Attr("OrderNo", orderNo) +
         Attr("MatchTime", "093100456") + Attr("AID", "A001") + " />";
}

std::string FuturesOrderRow(const std::string& orderNo, const char* original, const char* matched,
                            const char* current) {
  return "<Row" + Attr("TDate", "20240102") + Attr("AID", "F001") + Attr("OrderNo", orderNo) +
         Attr("ProductType", "0") + Attr("CommID", "TXF00") + Attr("BS", "B") + Attr("PriceType", "L") +
         Attr("Price", "17000") + Attr("CreateTime", "20240102 093015") + Attr("Qoriginal", original) +
         Attr("Qcurrent", current) + Attr("Qmatched", matched) + Attr("State", "20") + " />";
}

std::string Answer(const std::string& orders, const std::string& fills) {
  return "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20240102 100000'><Data Type='1'>" + fills +
         "</Data><Data Type='0'>" + orders + "</Data></Result>";
}

TEST_F(TradeDayQueryTest, RowsWithQuantitiesOutOfRangeAreLoggedAndSkippedAndTheRestOfTheAnswerIsKept) {
  const std::string logFolder = dir.Path() + "/Log";
  ASSERT_TRUE(KVLogInit(logFolder, KVLOG_OPT_ALL, 255, FALSE, TRUE, 0));
  CKVLog tsLog;
  ASSERT_TRUE(tsLog.storage(logFolder, "TS", "TS", FALSE, FALSE));

  const struct {
    const char* orderNo;
    const char* original;  // Qoriginal, Qmatched and Qcurrent as the broker's answer gives them
    const char* matched;
    const char* current;
    bool kept;
    int quantity, filled, cancelled;
  } kOrders[] = {
      {"G01", "3", "1", "2", true, 3, 1, 1},
      {"G02", "2147483647", "0", "2147483647", true, INT_MAX, 0, 0},
      {"G03", "2147483647", "2147483647", "2147483647", true, INT_MAX, INT_MAX, 0},
      {"G04", "5", "", "", true, 5, 0, 5},          // nothing stands: all of it cancelled
      {"B01", "2147483647", "0", "-5", false, 0, 0, 0},      // would overflow the cancelled quantity
      {"B02", "-5", "0", "0", false, 0, 0, 0},
      {"B03", "2147483648", "0", "0", false, 0, 0, 0},
      {"B04", "99999999999999999999", "0", "0", false, 0, 0, 0},
      {"B05", "12x", "0", "12", false, 0, 0, 0},
      {"B06", "1.5", "0", "1", false, 0, 0, 0},
      {"B07", "+3", "0", "3", false, 0, 0, 0},
      {"B08", "0x10", "0", "0", false, 0, 0, 0},
      {"B09", "5", "-1", "5", false, 0, 0, 0},
      {"B10", "5", "6", "5", false, 0, 0, 0},                 // more filled than stands
      {"B11", "5", "0", "6", false, 0, 0, 0},                 // more stands than was ordered
      {"B12", "\xef\xbc\x95", "0", "0", false, 0, 0, 0},      // a full-width five
      {"B13", "5", "2147483648", "5", false, 0, 0, 0},
  };
  const struct {
    const char* orderNo;
    const char* matched;
    bool kept;
    int quantity;
  } kFills[] = {{"G01", "1", true, 1}, {"B21", "-5", false, 0}, {"B22", "2147483648", false, 0}, {"B23", "abc", false, 0}};
  std::string orders, fills;
  for (const auto& o : kOrders) orders += StockOrderRow(o.orderNo, o.original, o.matched, o.current);
  for (const auto& f : kFills) fills += StockFillRow(f.orderNo, f.matched);
  sim_.SetRawAnswer(kStockPage, Answer(orders, fills));
  sim_.SetRawAnswer(kFuturesPage, Answer(FuturesOrderRow("f01", "2", "1", "2") +
                                             FuturesOrderRow("f02", "2147483647", "0", "-5"),
                                         ""));

  centre_->SetQueryData(1);
  ASSERT_TRUE(centre_->WaitQueryData(20000));
  ASSERT_EQ(sim_.RequestCount(kStockPage), 1);

  std::ifstream in(tsLog.GetFilePath());
  std::stringstream read;
  read << in.rdbuf();
  const std::string log = read.str();
  const std::map<std::string, COrder> keptOrders = Kept(kDealTypeStock, kTradeQueryOrders);
  for (const auto& o : kOrders) {
    SCOPED_TRACE(o.orderNo);
    const auto found = keptOrders.find(o.orderNo);
    ASSERT_EQ(found != keptOrders.end(), o.kept);
    const bool logged = log.find(StrFormat("order %s of A001", o.orderNo)) != std::string::npos;
    EXPECT_EQ(logged, !o.kept) << log;
    if (!o.kept) continue;
    EXPECT_EQ(found->second.quantity, o.quantity);
    EXPECT_EQ(found->second.filled, o.filled);
    EXPECT_EQ(found->second.cancelled, o.cancelled);
  }
  const std::map<std::string, COrder> keptFills = Kept(kDealTypeStock, kTradeQueryFills);
  for (const auto& f : kFills) {
    SCOPED_TRACE(f.orderNo);
    const auto found = keptFills.find(f.orderNo);
    ASSERT_EQ(found != keptFills.end(), f.kept);
    EXPECT_EQ(log.find(StrFormat("fill %s of A001", f.orderNo)) != std::string::npos, !f.kept);
    if (f.kept) { EXPECT_EQ(found->second.quantity, f.quantity); }
  }
  const std::map<std::string, COrder> futures = Kept(kDealTypeFutures, kTradeQueryOrders);
  EXPECT_EQ(futures.size(), 1u);
  EXPECT_EQ(futures.count("f01"), 1u);
  EXPECT_NE(log.find("order f02 of F001"), std::string::npos) << log;
}

TEST_F(TradeDayQueryTest, ABurstOfNotificationsCostsTheQueryUnderWayAndOneMoreThatAsksAfterTheLast) {
  Book("p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=580");
  const int stockBefore = sim_.RequestCount(kStockPage);
  const int futuresBefore = sim_.RequestCount(kFuturesPage);
  HVP_NOTIFY payload{};
  CopyText(payload.tsid, sizeof payload.tsid, kStockTsid);
  CopyText(payload.account, sizeof payload.account, "A001");
  CRequestHoldingRelay& futuresServer = *relays_[1];

  // A notification starts a query. The broker answers its securities query; its futures query waits at the
  // futures server's relay, so the query stays under way.
  futuresServer.HoldRequests(true);
  ASSERT_TRUE(centre_->OnTradeNotify(HVP_NOTIFY_ORDER, &payload));
  ASSERT_TRUE(WaitFor([&] { return sim_.RequestCount(kStockPage) == stockBefore + 1; }));
  ASSERT_TRUE(WaitFor([&] { return futuresServer.HeldBytes() > 0; })) << "the futures query reaches the relay";
  EXPECT_FALSE(centre_->WaitQueryData(0)) << "the query is under way";

  // Meanwhile the account orders again and a burst of notifications comes: none of them waits for the query.
  Book("p0=A001&p1=0&p3=S&p4=2317&p5=1&p6=L&p7=120");
  constexpr int kBurst = 50;
  std::atomic<bool> burstDone{false};
  std::thread burst([&] {
    for (int i = 0; i < kBurst; ++i) centre_->OnTradeNotify(i % 2 == 0 ? HVP_NOTIFY_MATCH : HVP_NOTIFY_ORDER, &payload);
    burstDone.store(true);
  });
  // Well inside the time the plug-in gives a connection to be made.
  const bool burstUnblocked = WaitFor([&] { return burstDone.load(); }, 2000);
  EXPECT_EQ(sim_.RequestCount(kFuturesPage), futuresBefore);
  futuresServer.HoldRequests(false);
  burst.join();
  EXPECT_TRUE(burstUnblocked) << "a notification waited for the query under way";
  ASSERT_TRUE(centre_->WaitQueryData(30000));
  EXPECT_EQ(sim_.RequestCount(kStockPage) - stockBefore, 2);
  EXPECT_EQ(sim_.RequestCount(kFuturesPage) - futuresBefore, 2);
  // The second query asked after the last notification: the order booked after the first one's securities
  // answer is kept.
  std::vector<std::unique_ptr<COrder>> records;
  EXPECT_EQ(centre_->GetQueryData("A001", kDealTypeStock, kTradeQueryOrders, "", records), 2);
  EXPECT_EQ(centre_->GetQueryData("A001", kDealTypeStock, kTradeQueryOrders, "2317.TW", records), 1);

  // With no query under way, one notification asks once.
  ASSERT_TRUE(centre_->OnTradeNotify(HVP_NOTIFY_MATCH, &payload));
  ASSERT_TRUE(centre_->WaitQueryData(30000));
  EXPECT_EQ(sim_.RequestCount(kStockPage) - stockBefore, 3);
  EXPECT_EQ(sim_.RequestCount(kFuturesPage) - futuresBefore, 3);
}

}  // namespace day_query_test
