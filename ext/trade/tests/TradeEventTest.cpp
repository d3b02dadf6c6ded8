// The broker's order and fill events reaching the program: while a server is logged in the proxy follows its
// event page and posts each event as a trade notification (4 an order, 5 a match) with its payload; a logout
// ends the follower.

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "ext/login/tests/WindowRun.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "ext/trade/StockMgr2.h"
#include "ext/trade/TSEventFollower.h"
#include "platform/ui/MessageBox.h"

namespace {

// A securities order of 2330 as the order entry hands it to the deal manager.
COrder Stock2330(const char* account, char side, int shares, double price) {
  // Only these five fields are set. The order number and oid that the tests compare later are read
  // from this same object after it has been sent.
  COrder o;
  o.account = account;
  o.symbolId = "2330.TW";
  o.side = side;
  o.quantity = shares;
  o.price = price;
  return o;
}

// One pulled notification. The payload is held by value, so it can still be compared after the
// window and its messages are gone.
struct Notified {
  int type;
  HVP_NOTIFY payload;
};

// Shared setup for the tests that need a logged-in proxy: Listen fills notified from the window's
// messages, Send hands over one order, and WaitForPolls tells when the follower is listening.
class TradeEventTest : public BrokerTradeTest {
 protected:
  void SetUp() override {
    BrokerTradeTest::SetUp();
    // Each modal request is answered with IDOK at once, so a box raised while an order is sent
    // does not hold up the test.
    SetModalResponder([](const ModalRequest&) { return IDOK; });
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    BrokerTradeTest::TearDown();
  }
  // Records what the proxy posts to the window.
  void Listen(CUserMessageWnd& wnd) {
    // The message carries only the type and a handle; the payload has to be pulled with
    // HVGetNotify. The handler keeps a pointer to the fixture, which therefore has to outlive the
    // window's use of it.
    wnd.onMessage = [this](UINT message, WPARAM type, LPARAM handle) {
      if (message != WM_TRADE_NOTIFY || (type != HVP_NOTIFY_ORDER && type != HVP_NOTIFY_MATCH)) return;
      Notified n{static_cast<int>(type), {}};
      // Starts at a value that is neither 4 nor 5, so a type that was not written cannot match. An
      // entry is kept only when the pulled type agrees with the posted one.
      int pulled = -1;
      if (HVGetNotify(handle, reinterpret_cast<BYTE*>(&n.payload), &pulled) && pulled == n.type) notified.push_back(n);
    };
  }
  // Passes the caller's order by address, not a copy, so what sending writes into it is visible to
  // the test. The tests expect 1 back for the one order.
  int Send(COrder& order) {
    std::vector<COrder*> orders = {&order};
    return deal->SendOrder(orders, kOrderActionNew, nullptr, nullptr, nullptr, TRUE, 0);
  }
  // Waits until the follower polls again (its first poll makes it current).
  bool WaitForPolls(int polls) {
    // At most 500 rounds of 10 ms, so about five seconds before giving up.
    for (int i = 0; i < 500 && sim.OrderDesk().Waiting() < polls; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Asked once more after the loop: a timeout gives false, and a poll that arrived during the
    // last sleep still counts.
    return sim.OrderDesk().Waiting() >= polls;
  }

  // In order of arrival, which the tests rely on when they index it.
  std::vector<Notified> notified;
};

}  // namespace

TEST_F(TradeEventTest, AnOrderAndItsFillArriveAsNotificationsFourThenFive) {
  COrder order = Stock2330("A001", kOrderSideBuy, 2000, 580);
  bool ran = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        Listen(wnd);
        LogIn(wnd.GetSafeHwnd());
        // The order waits until a poll is held. Sent earlier, its event could fall before the
        // point from which the follower reports.
        ASSERT_TRUE(WaitForPolls(1));
        ASSERT_EQ(Send(order), 1);
        // The 5000 shares traded cover the 2000 ordered, so one fill completes the order and
        // exactly two notifications are expected.
        sim.MarketTrade("2330", 575, 5000);  // trades through the order's price
      },
      [&](CUserMessageWnd&) { return notified.size() >= 2; });
  ASSERT_TRUE(ran) << notified.size();
  ASSERT_EQ(notified.size(), 2u);
  EXPECT_EQ(notified[0].type, HVP_NOTIFY_ORDER);
  EXPECT_STREQ(notified[0].payload.tsid, kBrokerTsid);
  EXPECT_STREQ(notified[0].payload.account, "A001");
  EXPECT_EQ(notified[0].payload.market, kAccountKindStock);
  // An order payload holds arrays with a count; a single order sits in entry 0.
  EXPECT_EQ(notified[0].payload.order.count, 1);
  EXPECT_EQ(notified[0].payload.order.orderId[0], order.orderNo);

  EXPECT_EQ(notified[1].type, HVP_NOTIFY_MATCH);
  EXPECT_STREQ(notified[1].payload.account, "A001");
  EXPECT_EQ(notified[1].payload.match.tradeType, kOrderTradeRegular) << "the filled order's trade type";
  EXPECT_EQ(notified[1].payload.match.refresh, HVP_NOTIFY_REFRESH_FILL);
  EXPECT_EQ(notified[1].payload.match.orderNo, order.orderNo);
  EXPECT_EQ(notified[1].payload.match.id2, order.oid);
  // The broker makes up the match id, so the test can only ask that there is one.
  EXPECT_STRNE(notified[1].payload.match.id1, "");
}

TEST_F(TradeEventTest, OnlyTheServersOwnAccountsAreFollowedAndALogoutEndsTheFollower) {
  bool ran = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        Listen(wnd);
        LogIn(wnd.GetSafeHwnd());
        ASSERT_EQ(HVTestFollowerCount(), 1);
        ASSERT_TRUE(WaitForPolls(1));
        // Another customer's order at the same broker is no news for this server.
        httplib::SSLClient client("127.0.0.1", sim.Port());
        // The test certificate is given as the authority, so verification can stay on for the
        // loopback server.
        client.set_ca_cert_path(VK_TEST_CERT);
        client.enable_server_certificate_verification(true);
        // Posted straight to the broker's page, past the deal manager and the proxy.
        auto res = client.Post("/trade/eOrder.aspx", "p0=Z999&p1=0&p3=S&p4=2330&p5=1&p6=L&p7=600",
                               "application/x-www-form-urlencoded");
        ASSERT_TRUE(res && res->status == 200);
        // Sent after the order of Z999, so that by the time this one is notified, an event wrongly
        // followed for Z999 would have had its turn.
        COrder mine = Stock2330("A001", kOrderSideBuy, 1000, 500);
        ASSERT_EQ(Send(mine), 1);
      },
      [&](CUserMessageWnd&) { return notified.size() >= 1; });
  ASSERT_TRUE(ran);
  // Both orders did reach the broker, so the missing notification for Z999 comes from the choice
  // of accounts and not from a failed post.
  EXPECT_EQ(sim.StockOrders().size(), 2u);
  for (const Notified& n : notified) EXPECT_STREQ(n.payload.account, "A001");

  // The logout joins the follower: its held poll ends at once, not when the broker's wait runs out.
  ASSERT_TRUE(WaitForPolls(1));
  // The clock starts only when a poll is known to be held; otherwise the logout might find nothing
  // to interrupt and the time would prove little.
  const auto before = std::chrono::steady_clock::now();
  SetState(HVP_STATE_DISCONNECTED);
  const auto took = std::chrono::steady_clock::now() - before;
  EXPECT_EQ(HVTestFollowerCount(), 0);
  EXPECT_LT(took, std::chrono::milliseconds(HVP_EVENT_POLL_MS / 4));
  // A new login follows again; the proxy's end stops it.
  SetState(HVP_STATE_CONNECTED);
  EXPECT_EQ(HVTestFollowerCount(), 1);
  HVPFini();
  EXPECT_EQ(HVTestFollowerCount(), 0);
}

// ReadEvents works on text alone, so this test needs no broker, login or window.
TEST(TradeEventReadTest, EventAnswersBecomePayloads) {
  const std::string answer =
      "<?xml version='1.0' encoding='big5' ?><Result ServerTime='20261218 090000'><Events Last='9'>"
      "<Event Seq='8' Kind='O' Account='A001' Market='1' OrderNo='B0001' OID='S000001' MatchID='' />"
      "<Event Seq='9' Kind='M' Account='F001' Market='2' OrderNo='f0002' OID='F000002' "
      "MatchID='F000002-1234567890123' /><Event Seq='10' Kind='X' Account='A001' /></Events></Result>";
  std::vector<Notified> out;
  long long last = -1;
  CTSEventFollower::ReadEvents("SIMO", answer, &last,
                               [&](int type, const HVP_NOTIFY& payload) { out.push_back({type, payload}); });
  // The position comes from the Last attribute: it is 9 although the skipped event has Seq 10.
  EXPECT_EQ(last, 9);
  ASSERT_EQ(out.size(), 2u) << "an unknown kind is skipped";
  EXPECT_EQ(out[0].type, HVP_NOTIFY_ORDER);
  EXPECT_STREQ(out[0].payload.order.orderId[0], "B0001");
  // The event's Seq travels in the value field.
  EXPECT_EQ(out[0].payload.order.value, 8);
  EXPECT_EQ(out[1].type, HVP_NOTIFY_MATCH);
  EXPECT_EQ(out[1].payload.market, 2);
  EXPECT_STREQ(out[1].payload.match.orderNo, "f0002");
  // The id has 21 characters, F000002- and 13 digits, so the last two digits are lost.
  EXPECT_STREQ(out[1].payload.match.id1, "F000002-12345678901") << "cut to its 19 bytes";

  for (const char* bad : {"", "not xml", "<Result><Data/></Result>"}) {
    // Starts at 4 so that a reset to 0 or -1 would show. An unreadable answer must leave the
    // caller's position alone, or events would be repeated or missed.
    long long unchanged = 4;
    out.clear();
    CTSEventFollower::ReadEvents("SIMO", bad, &unchanged, [&](int type, const HVP_NOTIFY& p) { out.push_back({type, p}); });
    EXPECT_EQ(unchanged, 4) << bad;
    EXPECT_TRUE(out.empty()) << bad;
  }
}

TEST_F(TradeEventTest, TheTradeCentreAsksAgainOnOrderAndFillEventsAndTellsItsWindows) {
  CStockMgr2* stockMgr = StartStockMgr2();
  ASSERT_TRUE(stockMgr->Create(nullptr, 0));
  COrder order = Stock2330("A001", kOrderSideBuy, 1000, 580);
  std::vector<std::unique_ptr<COrder>> orders, fills;
  int centreNotes = 0;
  HWND centreWnd = nullptr;
  // Run at each check of the wait below, which ends once both lists have entries.
  auto query = [&] {
    deal->GetTradeCenter()->GetQueryData("A001", kDealTypeStock, kTradeQueryOrders, "", orders);
    deal->GetTradeCenter()->GetQueryData("A001", kDealTypeStock, kTradeQueryFills, "", fills);
  };
  bool ran = RunWithWindow(
      [&](CUserMessageWnd& wnd) {
        // The bridge's relay: the pulled payload goes to the library's stock manager.
        wnd.onMessage = [&](UINT message, WPARAM type, LPARAM handle) {
          if (message == WM_TRADECENTER_NOTIFY) ++centreNotes;
          if (message != WM_TRADE_NOTIFY) return;
          // This payload lives on the stack and is passed on by address. That works because
          // SendMessage returns only after the receiver has handled it; a posted message would
          // find the pointer dangling.
          HVP_NOTIFY payload{};
          int pulled = -1;
          if (HVGetNotify(handle, reinterpret_cast<BYTE*>(&payload), &pulled) && pulled == static_cast<int>(type)) {
            ::SendMessage(stockMgr->GetSafeHwnd(), WM_TRADE_NOTIFY, type, reinterpret_cast<LPARAM>(&payload));
          }
        };
        // Kept outside the lambda because the handle is needed again to unregister after the run.
        centreWnd = wnd.GetSafeHwnd();
        ASSERT_TRUE(deal->GetTradeCenter()->AddNotifyWnd(centreWnd));
        LogIn(wnd.GetSafeHwnd());
        ASSERT_TRUE(WaitForPolls(1));
        ASSERT_EQ(Send(order), 1);
        sim.MarketTrade("2330", 579, 1000);
      },
      [&](CUserMessageWnd&) {
        query();
        return !orders.empty() && !fills.empty();
      });
  // Done before the assertion below, which would leave the test on failure with the window still
  // registered.
  deal->GetTradeCenter()->RemoveNotifyWnd(centreWnd);
  ASSERT_TRUE(ran) << orders.size() << " " << fills.size();
  EXPECT_EQ(orders[0]->orderNo, order.orderNo);
  EXPECT_EQ(fills[0]->orderNo, order.orderNo);
  EXPECT_GT(fills[0]->quantity, 0);
  EXPECT_GT(centreNotes, 0);
  EXPECT_FALSE(deal->GetTradeCenter()->OnTradeNotify(HVP_NOTIFY_ACCOUNT, nullptr)) << "only orders and fills";
  deal->GetTradeCenter()->SetQueryData(0);
  StopStockMgr2();
}

// Compares the desk's own event list with what ReadEvents makes of its answer, field by field,
// without a follower or a window.
TEST_F(TradeEventTest, TheFollowersPayloadsCarryWhatTheBrokersEventsSay) {
  BookAtBroker(sim.Port(), "eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=580");
  BookAtBroker(sim.Port(), "eOrder.aspx", "p0=A001&p1=1&p3=S&p4=2317&p5=300&p6=L&p7=100");
  BookAtBroker(sim.Port(), "efOrder.aspx", "u0=F001&p1=1&p2=TXO&p3=B&p4=L&p5=120&p6=3&p8=R");
  // The first booking is two lots, 2000 shares, so two trades of 1000 give two fills. The option
  // trade gives the third, and 2317 never trades.
  sim.MarketTrade("2330", 575, 1000);
  sim.MarketTrade("2330", 576, 1000);
  sim.FutureTrade("TXO", 119, 2);
  const std::vector<CSimOrderDesk::Event> events = sim.OrderDesk().Events();
  ASSERT_GE(events.size(), 6u) << "three bookings and three fills";
  // Since 0 asks from the start, and both accounts go in one list so that stock and option events
  // come in a single answer.
  const std::string answer =
      "<Result>" + sim.OrderDesk().Answer({{"u0", "A001,F001"}, {"Since", "0"}}) + "</Result>";
  std::vector<Notified> out;
  long long last = -1;
  CTSEventFollower::ReadEvents(kBrokerTsid, answer, &last,
                               [&](int type, const HVP_NOTIFY& payload) { out.push_back({type, payload}); });
  EXPECT_EQ(last, events.back().seq);
  // Equal sizes let event i be compared with payload i, and keep the indexing below within range.
  ASSERT_EQ(out.size(), events.size());
  int fills = 0;
  for (std::size_t i = 0; i < events.size(); ++i) {
    const CSimOrderDesk::Event& e = events[i];
    const HVP_NOTIFY& p = out[i].payload;
    EXPECT_STREQ(p.tsid, kBrokerTsid) << i;
    EXPECT_EQ(p.account, e.account) << i;
    EXPECT_EQ(p.market, e.market) << i;
    if (e.kind == 'O') {
      EXPECT_EQ(out[i].type, HVP_NOTIFY_ORDER) << i;
      EXPECT_EQ(p.order.count, 1) << i;
      EXPECT_EQ(p.order.tradeType[0], e.tradeType) << i;
      EXPECT_EQ(p.order.orderId[0], e.orderNo) << i;
      EXPECT_EQ(p.order.tdate[0], e.tdate) << i;
      EXPECT_EQ(p.order.flag[0], e.extra) << i;
      EXPECT_EQ(p.order.value, e.seq) << i;
    } else {
      ++fills;
      EXPECT_EQ(out[i].type, HVP_NOTIFY_MATCH) << i;
      EXPECT_EQ(p.match.tradeType, e.tradeType) << i;
      EXPECT_EQ(p.match.orderNo, e.orderNo) << i;
      EXPECT_EQ(p.match.id2, e.oid) << i;
      // The expected id is cut as the field cuts it, leaving one byte for the terminator, so a
      // long match id still compares equal.
      EXPECT_EQ(p.match.id1, e.matchId.substr(0, sizeof(p.match.id1) - 1)) << i;
      EXPECT_EQ(p.match.refresh, HVP_NOTIFY_REFRESH_FILL) << i;
      EXPECT_EQ(p.match.fillNo, e.fillNo) << i;
      EXPECT_EQ(p.match.fillQty, e.quantity) << i;
      EXPECT_EQ(p.match.tdate, e.tdate) << i;
      EXPECT_EQ(p.match.flag, e.extra) << i;
      EXPECT_EQ(p.match.value, e.seq) << i;
    }
    // The comparisons above would also pass if both dates were 0; this one would not.
    EXPECT_GT(e.tdate, 20000000) << i;
  }
  EXPECT_EQ(fills, 3);
  // The odd-lot order and the option order carry their own trade types.
  const std::vector<int> kTradeTypes = {kOrderTradeRegular, kOrderTradeOdd, 1};
  std::vector<int> booked;
  for (const Notified& n : out) {
    // Takes the first three order events, which belong to the three bookings in the order they
    // were made. Any later order event is left out.
    if (n.type == HVP_NOTIFY_ORDER && booked.size() < kTradeTypes.size()) booked.push_back(n.payload.order.tradeType[0]);
  }
  EXPECT_EQ(booked, kTradeTypes);
}
