// Orders sent by the deal manager through the proxy and the trade-service plug-in to the simulated broker over
// real https: booked orders come back with their numbers, refusals are reported, and nothing goes without the
// user's yes or a logged-in server. Changes and cancels of booked orders go through the plug-in's change
// requests: the broker's books change as asked.

#include <functional>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/Spin.h"

namespace {

// The simulated broker counts requests by page, so these names let the tests prove which page an
// order went to and that the others stayed untouched.
constexpr const char* kStockOrderPage = "trade/eOrder.aspx";
constexpr const char* kFuturesOrderPage = "trade/efOrder.aspx";
constexpr const char* kHKOrderPage = "trade/eHKOrder.aspx";
constexpr const char* kStockChangePage = "trade/eModifyOrder.aspx";
constexpr const char* kFuturesChangePage = "trade/efModifyOrder.aspx";

// The quantity is in shares, as the library counts it, while the broker's stock book counts lots:
// 3000 here is 3 there. Tests that need a refusal spoil a single field of this otherwise valid
// order.
COrder StockOrder(char side, int shares, double price) {
  COrder order;
  order.dealType = kDealTypeStock;
  order.account = "A001";
  order.symbolId = "2330.TW";
  order.side = side;
  order.quantity = shares;
  order.price = price;
  order.tradeType = kOrderTradeRegular;
  return order;
}

// Contracts are the same number on both sides, so unlike the stock order nothing is converted.
COrder FuturesOrder(int contracts, double price) {
  COrder order;
  order.dealType = kDealTypeFutures;
  order.account = "F001";
  order.symbolId = "TXF00.TF";
  order.side = kOrderSideSell;
  order.quantity = contracts;
  order.price = price;
  order.decimals = 0;
  return order;
}

// Runs the deal manager against the simulated broker without a user: message boxes are recorded
// and answered at once, so a test can count the questions, read the notices and choose the answer.
class OrderSendTest : public BrokerTradeTest {
 public:
  // The deal manager shows the program's texts of its checks: the tests read the source tree's string table, as
  // the program's start-up loads the installed one (a unit test of the deal manager).
  void SetUp() override {
    BrokerTradeTest::SetUp();
    // Has to come before the first send, because the checks take their texts from this table.
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    // The answer is read when a box appears, so a test can change it between two sends. A box that
    // asks no yes/no question gets OK.
    SetModalResponder([this](const ModalRequest& request) {
      boxes.push_back(request);
      if ((request.type & MB_YESNO) == MB_YESNO) return answer;
      return IDOK;
    });
  }
  void TearDown() override {
    // The responder holds this fixture's pointer, so it goes first, before the fixture does; the
    // string table and the base follow, the reverse of SetUp.
    SetModalResponder(nullptr);
    kvRCFileFini();
    BrokerTradeTest::TearDown();
  }
  // The deal manager takes pointers, so the broker's answer (number, flags, message) is written
  // into the caller's own order.
  int Send(COrder& order, BOOL noConfirm = FALSE, BOOL* show = nullptr) {
    std::vector<COrder*> orders = {&order};
    return deal->SendOrder(orders, kOrderActionNew, show, nullptr, nullptr, noConfirm, 0);
  }
  // The result is 1 when the orders were taken and 0 when one of them is refused, even if another
  // was booked, as the mixed batch at the end shows.
  int SendAll(std::vector<COrder*> orders, int action, BOOL noConfirm, BOOL* taken = nullptr) {
    return deal->SendOrder(orders, action, taken, nullptr, nullptr, noConfirm, 0);
  }
  // Counts just the yes/no boxes: a notice of the result is in the same list but is no question.
  int Questions() const {
    int n = 0;
    for (const ModalRequest& box : boxes) n += (box.type & MB_YESNO) == MB_YESNO;
    return n;
  }
  std::string LastText() const { return boxes.empty() ? std::string() : boxes.back().text; }

  // In the order shown, so with a confirmed single order the question is at the front and the
  // broker's answer at the back.
  std::vector<ModalRequest> boxes;
  int answer = IDYES;
};

// The window a batch is sent from: what each order-state report held while it was read.
class StateReportWnd : public CWnd {
 public:
  // Orders are copied by value while the message is handled, so the tests can read them later
  // without relying on how long the sender's pointers last.
  struct Report {
    WPARAM state;
    std::vector<COrder> orders;
    bool duringSend;
  };
  std::vector<Report> reports;
  // Set by the test around its SendOrder call and copied into each report, which tells a report
  // delivered inside the send from one that came afterwards.
  bool sending = false;
  // A marker posted behind whatever the send may have posted: once it arrived, so had they.
  static constexpr UINT kMarker = WM_USER + 1;
  int markers = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    // Only counted here; the marker then goes on to the base class like other messages.
    if (message == kMarker) ++markers;
    if (message != WM_ORDER_STATE_NOTIFY) return CWnd::WindowProc(message, wParam, lParam);
    Report report{wParam, {}, sending};
    // The message's lParam is the address of a vector of order pointers and its wParam the state
    // they share.
    for (const COrder* order : *reinterpret_cast<const std::vector<COrder*>*>(lParam)) report.orders.push_back(*order);
    reports.push_back(std::move(report));
    return 0;
  }
};

}  // namespace

TEST_F(OrderSendTest, ABookedOrderComesBackWithItsNumberAndTheBrokerHoldsIt) {
  LogIn();
  // The last-traded account is a static shared by the tests, so a value left by an earlier one
  // could otherwise pass for this send's.
  CDealMgr::strViewAccLastTradeID.clear();
  COrder order = StockOrder(kOrderSideBuy, 2000, 580);
  BOOL show = FALSE;
  ASSERT_EQ(Send(order, FALSE, &show), 1) << LastText();
  EXPECT_TRUE(show);
  EXPECT_FALSE(order.orderNo.empty());
  EXPECT_EQ(order.flag & kOrderFlagAccepted, kOrderFlagAccepted);
  EXPECT_EQ(order.status, kOrderStatusWorking);
  EXPECT_EQ(order.tsid, kBrokerTsid);
  EXPECT_GT(order.tdate, 20000000);
  EXPECT_EQ(CDealMgr::strViewAccLastTradeID, "A001") << "the market's last-traded account";

  const std::vector<CSimStockBook::Order> book = sim.StockOrders();
  // Stops the test on an empty book, since the lines below read its first entry.
  ASSERT_EQ(book.size(), 1u);
  EXPECT_EQ(book[0].orderNo, order.orderNo);
  EXPECT_EQ(book[0].oid, order.oid);
  EXPECT_EQ(book[0].account, "A001");
  EXPECT_EQ(book[0].stock, "2330");
  EXPECT_EQ(book[0].side, "B");
  EXPECT_EQ(book[0].qty, 2);  // whole lots of 1000 shares
  EXPECT_DOUBLE_EQ(book[0].price, 580);
  // The proxy added the account's trade password, which the broker checked.
  const CSimBroker::Recorded posted = sim.LastRequest(kStockOrderPage);
  // Two separate facts: that the broker looked at a password at all, and that it was the right
  // one.
  EXPECT_TRUE(posted.passwordChecked);
  EXPECT_TRUE(posted.passwordOk);

  // Asked once, then told the broker's answer with the number.
  EXPECT_EQ(Questions(), 1);
  EXPECT_NE(boxes.front().text.find("2330.TW"), std::string::npos) << boxes.front().text;
  EXPECT_NE(LastText().find(order.orderNo), std::string::npos) << LastText();
  EXPECT_EQ(order.message, "委託成功");
}

TEST_F(OrderSendTest, AFuturesOrderGoesToTheFuturesPage) {
  LogIn();
  COrder order;
  order.dealType = kDealTypeFutures;
  order.account = "F001";
  order.symbolId = "TXF00.TF";
  order.side = kOrderSideSell;
  order.quantity = 3;
  order.price = 17000;
  order.decimals = 0;
  // Each market keeps its own last account. This one gets a value the test can recognise and the
  // futures one is emptied, so a write to the wrong one shows either way.
  CDealMgr::strViewAccLastTradeID = "A000";
  CDealMgr::strViewAccLastTradeIDFutOpt.clear();
  ASSERT_EQ(Send(order, TRUE), 1) << LastText();
  EXPECT_EQ(CDealMgr::strViewAccLastTradeIDFutOpt, "F001");
  EXPECT_EQ(CDealMgr::strViewAccLastTradeID, "A000") << "another market's last account stays";
  EXPECT_EQ(Questions(), 0) << "told not to confirm";
  const std::vector<CSimFutureBook::Order> book = sim.FutureOrders();
  ASSERT_EQ(book.size(), 1u);
  EXPECT_EQ(book[0].orderNo, order.orderNo);
  EXPECT_EQ(book[0].account, "F001");
  // The broker knows the contract without the market suffix of the symbol id.
  EXPECT_EQ(book[0].comm, "TXF00");
  EXPECT_EQ(book[0].side, "S");
  EXPECT_EQ(book[0].qty, 3);
  EXPECT_EQ(sim.RequestCount(kStockOrderPage), 0);
  EXPECT_EQ(sim.RequestCount(kFuturesOrderPage), 1);
}

TEST_F(OrderSendTest, AHongKongOrderGoesToTheHongKongPageInSharesWithItsOrderType) {
  LogIn();
  ITSObject* object = Object(kBrokerTsid);
  ASSERT_NE(object, nullptr);
  // The order needs an account of the overseas kind to be sent from, with the password the broker
  // checks below.
  AddAccount(object, kAccountKindOverseas, "H001", "hpw");
  // Object handed out a reference, which the test has to give back once the account is added.
  object->Release();
  COrder order;
  order.dealType = kDealTypeHongKong;
  order.account = "H001";
  order.symbolId = "00700.HK";
  order.side = kOrderSideBuy;
  order.quantity = 2000;  // two board lots of the default unit
  order.price = 380.2;
  order.decimals = 1;
  order.orderType = 12;  // enhanced limit
  ASSERT_EQ(Send(order, TRUE), 1) << order.message;
  EXPECT_FALSE(order.orderNo.empty());
  EXPECT_FALSE(order.oid.empty());
  EXPECT_EQ(order.flag & kOrderFlagAccepted, kOrderFlagAccepted);
  const std::vector<CSimBroker::Order> book = sim.Orders();
  ASSERT_EQ(book.size(), 1u);
  EXPECT_EQ(book[0].oid, order.oid);
  EXPECT_EQ(book[0].orderNo, order.orderNo);
  EXPECT_EQ(book[0].account, "H001");
  EXPECT_EQ(book[0].stock, "00700");
  EXPECT_EQ(book[0].side, "B");
  EXPECT_EQ(book[0].qty, 2000) << "shares, not lots";
  EXPECT_DOUBLE_EQ(book[0].price, 380.2);
  const CSimBroker::Recorded posted = sim.LastRequest(kHKOrderPage);
  EXPECT_EQ(posted.Field("p3"), "B") << "the plug-in writes the side as letters";
  EXPECT_EQ(posted.Field("p4"), "12");
  EXPECT_TRUE(posted.passwordChecked);
  EXPECT_TRUE(posted.passwordOk);
  EXPECT_EQ(sim.RequestCount(kStockOrderPage), 0);
  EXPECT_EQ(sim.RequestCount(kFuturesOrderPage), 0);

  // An order the checks refuse reaches no page and keeps no number.
  COrder refused = order;
  refused.orderNo.clear();
  refused.oid.clear();
  refused.flag = 0;
  refused.quantity = 0;
  EXPECT_EQ(Send(refused, TRUE), 0);
  EXPECT_TRUE(refused.orderNo.empty());
  EXPECT_EQ(refused.flag & kOrderFlagAccepted, 0);
  // Still the one request of the first order, so the refused one was stopped before the network.
  EXPECT_EQ(sim.RequestCount(kHKOrderPage), 1);
  EXPECT_EQ(sim.Orders().size(), 1u);
}

TEST_F(OrderSendTest, RefusedAndUnsentOrdersAreReportedAndKeepNoNumber) {
  const std::string badVolume = LoadString(IDS_ORDER_BAD_VOLUME);
  // Searching for an empty text succeeds everywhere, so without this the rows that look for it
  // would pass on any notice. The string must also outlive the table, which keeps its pointer.
  ASSERT_FALSE(badVolume.empty());
  // The rows fall into three kinds: refused by the broker after the question, refused by the
  // library's checks before it, and dropped without a notice. 1500 and 2999 shares are both more
  // than a lot of 1000 but no multiple of it.
  const struct {
    const char* name;
    std::function<void(OrderSendTest&, COrder&)> prepare;
    const char* reported;  // nullptr: no report at all
    bool reachesBroker;
    int questions;  // the confirmations asked
  } kCases[] = {
      {"the broker refuses the order", [](OrderSendTest&, COrder& o) { o.side = kOrderSideNone; }, "買賣別錯誤", true, 1},
      {"the order page answers an error",
       [](OrderSendTest& t, COrder&) { t.sim.SetFailure(kStockOrderPage, CSimBroker::Failure::ErrorElement); },
       "帳號錯誤 & 停用", true, 1},
      {"a quantity that is no whole lot", [](OrderSendTest&, COrder& o) { o.quantity = 1500; }, badVolume.c_str(),
       false, 0},
      {"more than a lot and no whole lot", [](OrderSendTest&, COrder& o) { o.quantity = 2999; }, badVolume.c_str(),
       false, 0},
      {"the server is not logged in", [](OrderSendTest& t, COrder&) { t.SetState(HVP_STATE_DISCONNECTED); },
       kDealTextNotLoggedIn, false, 0},
      {"the user says no", [](OrderSendTest& t, COrder&) { t.answer = IDNO; }, nullptr, false, 1},
      {"a stopped order", [](OrderSendTest&, COrder& o) { o.flag |= kOrderFlagStopped; }, nullptr, false, 0},
  };
  LogIn();
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Rows change the answer, the connection and the broker's failure, so each pass starts from
    // the good state; the failure is taken back at the end of the loop.
    boxes.clear();
    answer = IDYES;
    sim.ClearRequests();
    SetState(HVP_STATE_CONNECTED);
    COrder order = StockOrder(kOrderSideBuy, 1000, 100);
    // Runs after the order is built and the state reset, so the row's change is the one thing that
    // differs from an order that would be booked.
    c.prepare(*this, order);
    EXPECT_EQ(Send(order), 0);
    EXPECT_TRUE(order.orderNo.empty());
    EXPECT_EQ(order.flag & kOrderFlagAccepted, 0);
    EXPECT_EQ(sim.RequestCount(kStockOrderPage), c.reachesBroker ? 1 : 0);
    EXPECT_EQ(Questions(), c.questions) << "a quantity the market does not take is refused before the question";
    if (c.reported != nullptr) {
      EXPECT_NE(LastText().find(c.reported), std::string::npos) << LastText();
      // The last box must be a notice; a question left as the last one would mean the refusal was
      // not told.
      EXPECT_EQ((boxes.back().type & MB_YESNO) == MB_YESNO, false);
    } else {
      // With a refusal by the user that is the single question, and for a stopped order no box at
      // all.
      EXPECT_EQ(boxes.size(), static_cast<size_t>(c.questions)) << "at most the question";
    }
    sim.SetFailure(kStockOrderPage, CSimBroker::Failure::None);
  }
  // Checked over all rows together: even the orders that reached the broker left nothing in its
  // book.
  EXPECT_TRUE(sim.StockOrders().empty());
}

TEST_F(OrderSendTest, TheConfirmationHookAnswersInsteadOfTheQuestion) {
  LogIn();
  std::vector<std::string> asked;
  // The hook says no while one symbol has been noted and yes from the second on, so the first send
  // is dropped and the second booked, with no other difference between the two orders.
  deal->SetConfirmHook([&](const std::vector<COrder*>& orders, HWND) {
    for (const COrder* o : orders) asked.push_back(o->symbolId);
    return asked.size() > 1 ? TRUE : FALSE;
  });
  COrder first = StockOrder(kOrderSideBuy, 1000, 100);
  EXPECT_EQ(Send(first), 0);
  COrder second = StockOrder(kOrderSideBuy, 1000, 100);
  EXPECT_EQ(Send(second), 1);
  // One entry for each send shows that the hook is asked once per batch and is given the orders to
  // be sent.
  EXPECT_EQ(asked, (std::vector<std::string>{"2330.TW", "2330.TW"}));
  EXPECT_EQ(Questions(), 0);
  EXPECT_EQ(sim.StockOrders().size(), 1u);
}

TEST_F(OrderSendTest, TheBrokersBooksChangeAsAsked) {
  LogIn();
  // The cut is in the library's units and the working quantity in the broker's: 1000 of 3000
  // shares leaves 2 lots, and 1 of 3 contracts leaves 2. A cancel leaves 0 working but keeps the
  // booked price.
  const struct {
    const char* name;
    bool futures;
    int action;
    int cut;         // changeCut, shares (contracts)
    double price;    // the order's price sent (a price change's new one)
    int current;     // the broker's working quantity afterwards, in its units
    double booked;   // the broker's price afterwards
    bool cancelled;
  } kCases[] = {
      {"a securities cancel", false, kOrderActionCancel, 0, 580, 0, 580, true},
      {"a single securities order's cancel", false, kOrderActionCancelOne, 0, 580, 0, 580, true},
      {"a securities quantity cut in whole lots", false, kOrderActionChangeQty, 1000, 580, 2, 580, false},
      {"a securities price change", false, kOrderActionChangePrice, 0, 575, 3, 575, false},
      {"a futures cancel", true, kOrderActionCancel, 0, 17000, 0, 17000, true},
      {"a futures contract cut", true, kOrderActionChangeQty, 1, 17000, 2, 17000, false},
      {"a futures price change", true, kOrderActionChangePrice, 0, 16950, 3, 16950, false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    // Each row books an order of its own, without a question, so no row works on what an earlier
    // one changed.
    COrder order = c.futures ? FuturesOrder(3, 17000) : StockOrder(kOrderSideBuy, 3000, 580);
    std::vector<COrder*> one = {&order};
    ASSERT_EQ(SendAll(one, kOrderActionNew, TRUE), 1) << LastText();
    // Boxes and requests pile up over the rows, so both counts are taken before the change and
    // compared by difference.
    const int questionsBefore = Questions();
    const int changePosts = sim.RequestCount(c.futures ? kFuturesChangePage : kStockChangePage);
    // The change starts from the booked order, since it needs the number and the other values the
    // broker gave it.
    COrder change = order;
    change.changeCut = c.cut;
    change.price = c.price;
    BOOL taken = FALSE;
    ASSERT_EQ(SendAll({&change}, c.action, FALSE, &taken), 1) << LastText();
    EXPECT_TRUE(taken);
    EXPECT_EQ(Questions(), questionsBefore + 1) << "the user was asked";
    EXPECT_NE(LastText().find(order.orderNo), std::string::npos) << LastText();
    EXPECT_EQ(sim.RequestCount(c.futures ? kFuturesChangePage : kStockChangePage), changePosts + 1);
    if (c.futures) {
      const CSimFutureBook::Order booked = sim.FutureOrders().back();
      // Confirms that the newest entry of the book is this row's order before its figures are
      // compared.
      ASSERT_EQ(booked.orderNo, order.orderNo);
      EXPECT_EQ(booked.current, c.current);
      EXPECT_DOUBLE_EQ(booked.price, c.booked);
      // Compares both ways: a cancel must end in the cancelled state, and a cut or a new price
      // must not.
      EXPECT_EQ(booked.state == CSimFutureBook::kStateCancelled, c.cancelled);
    } else {
      const CSimStockBook::Order booked = sim.StockOrders().back();
      ASSERT_EQ(booked.orderNo, order.orderNo);
      EXPECT_EQ(booked.current, c.current);
      EXPECT_DOUBLE_EQ(booked.price, c.booked);
      EXPECT_EQ(booked.state == CSimStockBook::kStateCancelled, c.cancelled);
    }
  }
}

TEST_F(OrderSendTest, OneQuestionForABatchAndEachOrderCancelled) {
  LogIn();
  COrder first = StockOrder(kOrderSideBuy, 1000, 580);
  COrder second = StockOrder(kOrderSideBuy, 2000, 570);
  // Booked without confirmation, so the one question counted below belongs to the cancel of both
  // orders.
  ASSERT_EQ(SendAll({&first, &second}, kOrderActionNew, TRUE), 1) << LastText();
  BOOL taken = FALSE;
  ASSERT_EQ(SendAll({&first, &second}, kOrderActionCancel, FALSE, &taken), 1) << LastText();
  EXPECT_EQ(Questions(), 1);
  EXPECT_NE(boxes.front().text.find(first.orderNo), std::string::npos) << boxes.front().text;
  EXPECT_NE(boxes.front().text.find(second.orderNo), std::string::npos) << boxes.front().text;
  for (const CSimStockBook::Order& o : sim.StockOrders()) EXPECT_EQ(o.state, CSimStockBook::kStateCancelled);
}

TEST_F(OrderSendTest, NothingChangesWithoutTheUsersYesAndRefusalsAreReported) {
  LogIn();
  COrder order = StockOrder(kOrderSideBuy, 3000, 580);
  ASSERT_EQ(SendAll({&order}, kOrderActionNew, TRUE), 1) << LastText();
  const int posts = sim.RequestCount(kStockChangePage);
  // Against 3000 working shares, a cut of 4000 is too much and one of 500 is half a lot. No row
  // here reaches the broker, so the expected number of change requests stays where it was.
  struct Case {
    const char* name;
    int action;
    int cut;
    bool declined;
    bool reachesBroker;
  } const kCases[] = {
      {"the user says no", kOrderActionCancel, 0, true, false},
      {"an action the library does not send", 7, 0, false, false},
      {"a cut of more than works", kOrderActionChangeQty, 4000, false, false},
      {"a cut of no whole lot", kOrderActionChangeQty, 500, false, false},
  };
  int sent = 0;
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.name);
    answer = c.declined ? IDNO : IDYES;
    COrder change = order;
    change.changeCut = c.cut;
    // Starts as TRUE, so the FALSE expected below has to be written by the call itself.
    BOOL taken = TRUE;
    EXPECT_EQ(SendAll({&change}, c.action, FALSE, &taken), 0);
    EXPECT_FALSE(taken);
    sent += c.reachesBroker;
    EXPECT_EQ(sim.RequestCount(kStockChangePage), posts + sent);
    // The broker still works all 3 lots after each row.
    EXPECT_EQ(sim.StockOrders().back().current, 3);
  }
  // A cancelled order cannot be cancelled again: the broker's refusal is reported.
  answer = IDYES;
  COrder change = order;
  // The first cancel succeeds; repeating it with the same order is what the broker turns down.
  ASSERT_EQ(SendAll({&change}, kOrderActionCancel, TRUE), 1) << LastText();
  EXPECT_EQ(SendAll({&change}, kOrderActionCancel, TRUE), 0);
  EXPECT_NE(LastText().find("委託不可改"), std::string::npos) << LastText();
}

// After a batch was sent the window it came from hears of it: the booked orders as one report, the refused ones
// (marked as warned of) as another, both after SendOrder returned, each order a copy with the broker's answer.
TEST_F(OrderSendTest, TheSendingWindowHearsOfItsBookedAndRefusedOrdersAfterTheSend) {
  LogIn();
  StateReportWnd window;
  ASSERT_TRUE(window.CreateHidden("StateReports"));
  COrder booked = StockOrder(kOrderSideBuy, 1000, 580);
  // The keys are the sender's own marks and let the test tell the two orders apart in the reports,
  // as the refused one has no number.
  booked.orderKey = "LEG-1";
  COrder refused = StockOrder(kOrderSideBuy, 1000, 580);
  refused.side = kOrderSideNone;
  refused.orderKey = "LEG-2";
  std::vector<COrder*> batch = {&booked, &refused};
  window.sending = true;
  // The result is 0 because one order was refused, though the other is booked; the reports are
  // what tells the window which is which.
  EXPECT_EQ(deal->SendOrder(batch, kOrderActionNew, nullptr, nullptr, window.GetSafeHwnd(), TRUE, 0), 0);
  window.sending = false;
  EXPECT_TRUE(window.reports.empty()) << "nothing reaches the window inside the send";
  // The reports arrive through the message loop, which has to run before they can be seen. Both
  // must be there before they are read by index.
  ASSERT_TRUE(SpinUntil([&] { return window.reports.size() == 2; }));
  const StateReportWnd::Report& first = window.reports[0];
  EXPECT_EQ(first.state, kOrderStateBooked);
  ASSERT_EQ(first.orders.size(), 1u);
  EXPECT_EQ(first.orders[0].orderKey, "LEG-1");
  EXPECT_EQ(first.orders[0].orderNo, booked.orderNo);
  EXPECT_FALSE(first.orders[0].orderNo.empty());
  EXPECT_EQ(first.orders[0].flag & kOrderFlagWarn, 0);
  const StateReportWnd::Report& second = window.reports[1];
  EXPECT_EQ(second.state, kOrderStateRefused);
  ASSERT_EQ(second.orders.size(), 1u);
  EXPECT_EQ(second.orders[0].orderKey, "LEG-2");
  EXPECT_EQ(second.orders[0].flag & kOrderFlagWarn, kOrderFlagWarn);
  // The warning mark is set on the reported copy alone.
  EXPECT_EQ(refused.flag & kOrderFlagWarn, 0) << "the sender's own order is not marked";
  for (const auto& report : window.reports) EXPECT_FALSE(report.duringSend);

  // A cancel is no new batch: no report.
  window.reports.clear();
  std::vector<COrder*> cancel = {&booked};
  EXPECT_EQ(deal->SendOrder(cancel, kOrderActionCancel, nullptr, nullptr, window.GetSafeHwnd(), TRUE, 0), 1);
  // That nothing comes cannot be waited for directly. The marker queues behind any report the
  // cancel might have posted, so once it is counted the empty list is final.
  ASSERT_TRUE(window.PostMessage(StateReportWnd::kMarker));
  ASSERT_TRUE(SpinUntil([&] { return window.markers == 1; }));
  EXPECT_TRUE(window.reports.empty());
}
