// The trade-message channel of the demo, through the program's own start-up: after the trade login the demo
// accounts' message connection is up, an order the simulated broker fills reaches a window registered with the
// message-service manager as its changed rows, the fill's dynamic data reaches a listener on the main thread,
// and the server's logout closes its connection.

#include <gtest/gtest.h>

#include <httplib.h>

#include <string>
#include <thread>
#include <vector>

#include "app/KvcMgr.h"
#include "ext/login/KvsProxy.h"
#include "ext/messaging/MsgSymbol.h"
#include "ext/messaging/TradeDataUpdateEvent.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeMsgProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "platform/ui/Wait.h"
#include "services/MgrHV2.h"
#include "services/MgrMsg.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"

namespace {

constexpr const char* kDemoMsgId = "M980";
constexpr const char* kDemoStockAccount = "9801234";

// What the manager sent the window: the type, and for a symbol its id, key and rows then.
struct DemoMsgSeen {
  int type;
  LPARAM value;
  std::string msgId, msgKey;
  std::vector<std::string> rows;
};

class DemoMsgWindow : public CWnd {
 public:
  std::vector<DemoMsgSeen> seen;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_TRADE_MSG_NOTIFY) return CWnd::WindowProc(message, wParam, lParam);
    DemoMsgSeen s{static_cast<int>(wParam), lParam, {}, {}, {}};
    if (wParam != HVM_NOTIFY_CONN_CLOSED && lParam != 0) {
      const auto* symbol = reinterpret_cast<const CMsgSymbol*>(lParam);
      s.msgId = symbol->GetMsgID();
      s.msgKey = symbol->GetMsgKey();
      s.rows = symbol->GetRows();
    }
    seen.push_back(s);
    return 0;
  }
};

class DemoDataListener : public ITradeDataUpdateEvent {
 public:
  BOOL OnTradeDataUpdate(int type, CMsgSymbol* symbol) override {
    if (std::this_thread::get_id() != mainThread) offMainThread = true;
    if (type == HVM_NOTIFY_DYNAMIC && symbol != nullptr) texts.push_back(symbol->GetInstData());
    return TRUE;
  }
  std::thread::id mainThread = std::this_thread::get_id();
  bool offMainThread = false;
  std::vector<std::string> texts;
};

}  // namespace

TEST(TradeMsgEndToEndTest, TheDemoTradeLoginsChannelCarriesAFilledOrderAndItsLogoutClosesIt) {
  DemoProgram program{"trade-msg"};
  ASSERT_TRUE(program.Start());
  ASSERT_TRUE(PumpMessagesUntil([] { return KVSIsLogin() != FALSE; }, kDemoWaitMs));
  CMgrMsg* msg = KvcMgr().GetMgrMsg();
  CMgrHV2* bridge = KvcMgr().GetMgrHV2();
  CSimBroker* broker = CDemoBroker::Get();
  ASSERT_NE(broker, nullptr);
  ASSERT_EQ(bridge->TradeConnState(0), HVP_STATE_CONNECTED);
  // The trade login opened the accounts' one message id and subscribed each account under it.
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        const CMsgConnInfo* conn = msg->FindConnection(kDemoMsgId);
        return conn != nullptr && conn->connected != 0;
      },
      kDemoWaitMs));
  EXPECT_EQ(msg->FindConnection(kDemoMsgId)->state, HVM_STATE_CONNECTED);
  EXPECT_EQ(HVGetMsgConnState(bridge->GetTSID(0).c_str()), HVM_STATE_CONNECTED);
  ASSERT_NE(msg->FindMsgSymbol(kDemoMsgId, kDemoStockAccount), nullptr);

  DemoMsgWindow window;
  ASSERT_TRUE(window.CreateHidden("TestDemoMsgWindow"));
  msg->AddNotifyWnd(WM_TRADE_MSG_NOTIFY, window.GetSafeHwnd());
  DemoDataListener listener;
  msg->AddTradeDataListener(&listener);
  [&] {
    // An order of the stock account, booked at the broker over https and filled by a trade through its price.
    httplib::SSLClient client("127.0.0.1", broker->Port());
    client.set_ca_cert_path((program.Install() / HVP_DEMO_CERT_FILE).string());
    client.enable_server_certificate_verification(true);
    auto res = client.Post("/trade/eOrder.aspx",
                           std::string("u0=") + kDemoStockAccount + "&p0=" + kDemoStockAccount +
                               "&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=600",
                           "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    broker->MarketTrade("2330", 590, 1000);
    const std::vector<std::string> rows = broker->MsgDesk().Rows(kDemoMsgId, kDemoStockAccount);
    ASSERT_EQ(rows.size(), 2u) << "the order's row and the fill's";
    ASSERT_TRUE(PumpMessagesUntil(
        [&] {
          for (const DemoMsgSeen& s : window.seen) {
            if ((s.type == HVM_NOTIFY_RECORD || s.type == HVM_NOTIFY_RECORDS) && s.rows == rows) return true;
          }
          return false;
        },
        kDemoWaitMs))
        << "the window got the symbol with both rows";
    ASSERT_TRUE(PumpMessagesUntil([&] { return !listener.texts.empty(); }, kDemoWaitMs));
    EXPECT_FALSE(listener.offMainThread);
    EXPECT_NE(listener.texts[0].find(rows[1]), std::string::npos) << "the fill's record";

    // The server's logout closes its connection and says so.
    window.seen.clear();
    ASSERT_EQ(bridge->Connect(0, FALSE, TRUE), 1);
    EXPECT_EQ(msg->FindConnection(kDemoMsgId), nullptr);
    EXPECT_EQ(msg->FindMsgSymbol(kDemoMsgId, kDemoStockAccount), nullptr);
    EXPECT_EQ(HVTestMsgConnectionCount(), 0);
    bool closed = false;
    for (const DemoMsgSeen& s : window.seen) closed = closed || (s.type == HVM_NOTIFY_CONN_CLOSED && s.value == 0);
    EXPECT_TRUE(closed);
  }();
  msg->RemoveTradeDataListener(&listener);
  msg->RemoveNotifyWnd(WM_TRADE_MSG_NOTIFY, window.GetSafeHwnd());
  window.DestroyWindow();
}
