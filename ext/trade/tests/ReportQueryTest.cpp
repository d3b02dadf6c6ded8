// The report queries (the day's orders and fills of an account) over real https to the simulated broker on
// loopback, through the trade-service plug-in: the records the typed views give, their merge of a refreshed
// record, the orders they import into, the synchronous refresh of one order with its bounded wait, and the
// refresh of notices' orders on its worker, posted to a window.

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <httplib.h>

#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "ext/trade/TSOrderMatchGet.h"
#include "ext/trade/TradeProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeTestSwitch.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "ext/trade/tests/TradeTestFixture.h"
#include "platform/core/Event.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/core/Time.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "ext/trade/TradeViewParser.h"
#include "sim/broker/SimAccountPages.h"
#include "sim/broker/SimBroker.h"

namespace {

// The server list written in SetUp and the lookup of the service object both take the id from
// here, so the two agree.
constexpr const char* kReportTsid = "SIMR";

// Gives each test its own broker on loopback, a server list that names it and one service object
// for it. Tests book through the broker's order pages, then query through the plug-in, so what
// they expect comes from the trades they made themselves.
class ReportQueryTest : public TradeTest {
 protected:
  // The order matters. The broker starts before the server list is written, because the list
  // carries the port it listens on. The plug-in and the list are in place before Start, and the
  // object is looked up last. The certificate the broker is started with is also the one the list
  // gives as CAFile.
  void SetUp() override {
    TradeTest::SetUp();
    InstallTradePlugin(dir.Path());
    ASSERT_TRUE(sim_.Start(true, VK_TEST_CERT, VK_TEST_KEY));
    WriteServers(StrFormat("<TradeServers><Server TSID=\"%s\" Name=\"r\" Server=\"127.0.0.1:%d\" Path=\"trade\">"
                           "<Value Name=\"Plugin\">tsVELT</Value><Value Name=\"CAFile\">%s</Value>"
                           "</Server></TradeServers>",
                           kReportTsid, sim_.Port(), VK_TEST_CERT));
    Start();
    object_ = Object(kReportTsid);
    ASSERT_NE(object_, nullptr);
  }
  // Undoes SetUp, also after one that stopped early, hence the null check. The wait bound is set
  // through a free function and outlives the fixture, so it is set again here for the next test.
  // Requests the broker still holds are let go before the library is closed and the broker
  // stopped.
  void TearDown() override {
    if (object_ != nullptr) object_->Release();
    HVTestSetGetWait(0);
    sim_.ReleaseHeld();
    HVPFini();
    sim_.Stop();
    TradeTest::TearDown();
  }
  // Books at the broker as its order pages take them.
  void Book(const std::string& page, const std::string& form) { BookAtBroker(sim_.Port(), page, form); }
  // EXPECT stands here because an ASSERT needs a function that returns void. After a failed build
  // the test is marked as failed and the caller still gets the structure.
  HVP_ACCOUNT_INFO Account(const char* id) {
    HVP_ACCOUNT_INFO account{};
    EXPECT_TRUE(CDealMgr::BuildRequestAccInfo(object_, &account, id, "KEY-7", '5', -1));
    return account;
  }
  // A report query as a report starts it: made with its record, given the account, started and waited for.
  // The answered result (one reference), or null.
  template <class Record>
  ITSResult* Query(BOOL (*make)(ITSObject*, ITSRequest**, const Record*), const char* account) {
    // Record is deduced from the function passed as make, so each market's request function brings
    // its own record type. That type must take two values in braces.
    const Record info{0, 0};
    ITSRequest* request = nullptr;
    // A request that was not made gives null without a failure here, so callers check the result
    // themselves. One that was made is handed to Answer, which releases it.
    if (!make(object_, &request, &info)) return nullptr;
    return Answer(request, Account(account));
  }
 public:
  // Gives the request the account, starts it and waits: its answered result (one reference), or null. The
  // request's reference is released.
  static ITSResult* Answer(ITSRequest* request, HVP_ACCOUNT_INFO account) {
    EXPECT_TRUE(request->SetAccInfo(&account));
    CEvent done(FALSE, TRUE);
    HVP_NOTIFYPARAM notify{};
    notify.event = &done;
    ITSResult* result = nullptr;
    // GetResult is reached when the call was accepted and the event came within 60 seconds. On the
    // other paths result stays null, and the check below reports it after the request is released.
    if (request->Call(&notify) == HVP_CALL_OK && done.Wait(60000) == WAIT_OBJECT_0) request->GetResult(&result);
    request->Release();
    EXPECT_NE(result, nullptr);
    // A result code other than 0 fails the test with the broker's description, yet the result is
    // still returned, so the caller has to release it in that case too.
    if (result != nullptr) { EXPECT_EQ(result->GetResultCode(), 0) << result->GetDescription(); }
    return result;
  }

 protected:
  // Copies the view's records out in order, then asks for the two indexes just outside the range:
  // with 2 records, index 2 and index -1 must both be refused. Record cannot be deduced from the
  // argument, so callers name both types. The view stays the caller's to release.
  template <class View, class Record>
  static std::vector<Record> Records(View* view) {
    std::vector<Record> out;
    for (int i = 0; i < view->GetCount(); ++i) {
      Record r{};
      EXPECT_TRUE(view->GetRecord(i, &r));
      out.push_back(r);
    }
    Record none{};
    EXPECT_FALSE(view->GetRecord(view->GetCount(), &none));
    EXPECT_FALSE(view->GetRecord(-1, &none));
    return out;
  }

  CSimBroker sim_{VK_TEST_TS_SECRETS};
  // Holds one reference, released in TearDown. It stays null when SetUp stops before the lookup.
  ITSObject* object_ = nullptr;
};

// Makes a string of a record's character array, so that EXPECT_EQ compares the text and not two
// addresses.
std::string RecS(const char* text) { return text; }

// Eight digits, year first, such as 20240105: the form in which the records give their dates.
std::string TodayText() { return CTime::GetCurrentTime().Format("%Y%m%d"); }

}  // namespace

// Follows two orders of one account from the broker's pages to the imported order. A whole-lot
// order and an odd-share order are used because their quantities count different things, and a
// third order of account B002 shows that the answer is limited to the account asked for.
TEST_F(ReportQueryTest, TheSecuritiesOrdersAndFillsComeAsRecordsOfTheAskedAccountAndImportAsShares) {
  Book("eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=580");
  Book("eOrder.aspx", "p0=A001&p1=1&p3=S&p4=2317&p5=300&p6=L&p7=100.5");
  Book("eOrder.aspx", "p0=B002&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=590");
  sim_.MarketTrade("2330", 575, 1000);  // one lot of A001's two

  ITSResult* result = Query(HVPRequest_QueryAll, "A001");
  ASSERT_NE(result, nullptr);
  ITSResultQueryAll* orders = nullptr;
  ASSERT_TRUE(HVPResult_QueryAll(result, "", &orders));
  ITSResultQueryMatch* wrong = nullptr;
  EXPECT_FALSE(HVPResult_QueryMatch(result, "", &wrong)) << "an order result has no fill view";
  const auto rows = Records<ITSResultQueryAll, HVP_QUERYORDER_RECORD>(orders);
  ASSERT_EQ(rows.size(), 2u) << "only A001's orders";
  struct Expected {
    const char* symbol;
    int tradeType;
    char side;
    int quantity, matched;
    const char* price;
    int actions;
  } const kOrders[] = {{"2330", 0, 'B', 2, 1, "580", HVP_ACTION_CANCEL | HVP_ACTION_MODIFY},
                       {"2317", 1, 'S', 300, 0, "100.5", HVP_ACTION_CANCEL | HVP_ACTION_MODIFY}};
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const HVP_QUERYORDER_RECORD& r = rows[i];
    const Expected& e = kOrders[i];
    EXPECT_EQ(RecS(r.account), "A001");
    EXPECT_EQ(RecS(r.symbol), e.symbol);
    EXPECT_EQ(RecS(r.tdate), TodayText());
    EXPECT_EQ(r.tradeType, e.tradeType);
    EXPECT_EQ(r.side, e.side);
    EXPECT_EQ(r.quantity, e.quantity);
    EXPECT_EQ(r.matched, e.matched);
    EXPECT_EQ(r.cancelled, 0);
    // Prices are compared as numbers, so an answer of 580.00 equals the expected 580.
    EXPECT_EQ(std::stod(r.price), std::stod(e.price));
    // The mask keeps the two bits under test, so a further action bit in the record would not fail
    // the row.
    EXPECT_EQ(r.actions & (HVP_ACTION_CANCEL | HVP_ACTION_MODIFY), e.actions);
    EXPECT_EQ(r.condition, kOrderConditionROD);
    EXPECT_FALSE(RecS(r.orderNo).empty());
    EXPECT_FALSE(RecS(r.oid).empty());
    EXPECT_EQ(RecS(r.createDate), TodayText());
    EXPECT_EQ(std::string(r.createTime).size(), 6u);
  }
  // A result gives more than one view. This one is narrowed to a symbol and leaves 1 of the 2
  // orders, and it has its own reference to release.
  ITSResultQueryAll* only2317 = nullptr;
  ASSERT_TRUE(HVPResult_QueryAll(result, "2317", &only2317));
  ASSERT_EQ(only2317->GetCount(), 1);
  only2317->Release();

  // Imported, whole-unit quantities become shares; odd shares stay as they are.
  COrder whole, odd;
  ASSERT_TRUE(whole.ImportQueryResData(rows[0]));
  ASSERT_TRUE(odd.ImportQueryResData(rows[1]));
  // The record says 2 lots with 1 matched. At 1000 shares a lot that makes 2000 ordered, 1000
  // filled and 1000 remaining, which is why the status is working and not filled.
  EXPECT_EQ(whole.quantity, 2000);
  EXPECT_EQ(whole.filled, 1000);
  EXPECT_EQ(whole.remaining, 1000);
  EXPECT_EQ(whole.status, kOrderStatusWorking);
  EXPECT_EQ(whole.GetVolUnit(), 1000);
  EXPECT_EQ(whole.GetVolUnitType(), 1);
  EXPECT_EQ(odd.quantity, 300);
  EXPECT_EQ(odd.GetVolUnit(), 1);
  EXPECT_EQ(odd.GetVolUnitType(), 0);
  EXPECT_EQ(odd.decimals, 2) << "the broker writes two places";
  EXPECT_GT(odd.orderStamp, whole.orderStamp) << "a newer import has a higher stamp";
  EXPECT_NE(whole.time, 0);
  orders->Release();
  result->Release();

  ITSResult* fills = Query(HVPRequest_QueryMatch, "A001");
  ASSERT_NE(fills, nullptr);
  ITSResultQueryMatch* matches = nullptr;
  // A null symbol is passed here where the order view above got an empty one. It does not narrow
  // the view: the account's fill is expected in it.
  ASSERT_TRUE(HVPResult_QueryMatch(fills, nullptr, &matches));
  const auto fillRows = Records<ITSResultQueryMatch, HVP_QUERYMATCH_RECORD>(matches);
  ASSERT_EQ(fillRows.size(), 1u);
  EXPECT_EQ(RecS(fillRows[0].symbol), "2330");
  EXPECT_EQ(fillRows[0].quantity, 1);
  EXPECT_EQ(std::stod(fillRows[0].price), 575);
  EXPECT_EQ(RecS(fillRows[0].orderNo), RecS(rows[0].orderNo));
  EXPECT_FALSE(RecS(fillRows[0].omid).empty());
  COrder fill;
  ASSERT_TRUE(fill.ImportMatchResData(fillRows[0]));
  // The fill counts 1 lot and imports as 1000 shares, and its price is the trade's 575, not the
  // order's 580.
  EXPECT_EQ(fill.quantity, 1000);
  EXPECT_EQ(fill.matchPrice, 575);
  EXPECT_EQ(fill.status, kOrderStatusFilled);
  EXPECT_GT(fill.matchStamp, 0);
  EXPECT_NE(fill.fillTime, 0);
  matches->Release();
  fills->Release();
}

// Runs the same path for the two other markets, whose quantities must come through the import
// unchanged: contracts for futures and shares for Hong Kong.
TEST_F(ReportQueryTest, TheFuturesAndHongKongOrdersAndFillsComeAsTheirRecords) {
  Book("efOrder.aspx", "u0=F001&p1=0&p2=TXF&p3=B&p4=L&p5=17000&p6=2&p8=R");
  Book("efOrder.aspx", "u0=F001&p1=0&p2=TXF&p3=S&p4=L&p5=17500&p6=1&p8=R");
  // A trade at 16990 is below the buy limit of 17000, so the 2 contracts bought are filled. It is
  // also below the sell limit of 17500, so that order keeps 0 matched.
  sim_.FutureTrade("TXF", 16990, 5);
  Book("eHKOrder.aspx", "u0=H001&p0=00700&p1=300.2&p2=400&p3=B");

  ITSResult* result = Query(HVPRequest_TFXQueryAll, "F001");
  ASSERT_NE(result, nullptr);
  ITSResultTFXQueryAll* orders = nullptr;
  ASSERT_TRUE(HVPResult_TFXQueryAll(result, "", &orders));
  const auto rows = Records<ITSResultTFXQueryAll, HVP_TFX_QUERYORDER_RECORD>(orders);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(RecS(rows[0].symbol), "TXF");
  EXPECT_EQ(rows[0].side, 'B');
  EXPECT_EQ(rows[0].quantity, 2);
  EXPECT_EQ(rows[0].matched, 2);
  EXPECT_EQ(rows[1].side, 'S');
  EXPECT_EQ(rows[1].matched, 0);
  COrder futures;
  ASSERT_TRUE(futures.ImportQueryFutOptData(rows[0]));
  EXPECT_EQ(futures.dealType, kDealTypeFutures);
  EXPECT_EQ(futures.quantity, 2) << "contracts are never multiplied";
  EXPECT_EQ(futures.status, kOrderStatusFilled);
  orders->Release();
  result->Release();

  ITSResult* fills = Query(HVPRequest_TFXQueryMatch, "F001");
  ASSERT_NE(fills, nullptr);
  ITSResultTFXQueryMatch* matches = nullptr;
  ASSERT_TRUE(HVPResult_TFXQueryMatch(fills, "", &matches));
  const auto fillRows = Records<ITSResultTFXQueryMatch, HVP_TFX_QUERYMATCH_RECORD>(matches);
  ASSERT_EQ(fillRows.size(), 1u);
  EXPECT_EQ(fillRows[0].quantity, 2);
  // The fill carries the price traded, 16990, and not the order's limit of 17000.
  EXPECT_EQ(std::stod(fillRows[0].price), 16990);
  EXPECT_EQ(RecS(fillRows[0].matchDate), TodayText());
  matches->Release();
  fills->Release();

  ITSResult* hk = Query(HVPRequest_HKQueryMergeOrder, "H001");
  ASSERT_NE(hk, nullptr);
  ITSResultHKQueryMergeOrder* hkOrders = nullptr;
  ASSERT_TRUE(HVPResult_HKQueryMergeOrder(hk, &hkOrders));
  const auto hkRows = Records<ITSResultHKQueryMergeOrder, HVP_QUERYORDER_RECORD_HK>(hkOrders);
  ASSERT_EQ(hkRows.size(), 1u);
  EXPECT_EQ(RecS(hkRows[0].order.symbol), "00700");
  EXPECT_EQ(hkRows[0].order.quantity, 400);
  EXPECT_EQ(RecS(hkRows[0].currency), "HKD");
  COrder overseas;
  ASSERT_TRUE(overseas.ImportHKQueryResData(hkRows[0]));
  EXPECT_EQ(overseas.dealType, kDealTypeHongKong);
  EXPECT_EQ(overseas.quantity, 400) << "overseas answers count shares";
  EXPECT_EQ(overseas.currency, "HKD");
  hkOrders->Release();
  hk->Release();
}

// Covers how a view takes in one refreshed record: a known order is replaced where it stands, an
// unknown one is added at the end, and a record without an order is refused.
TEST_F(ReportQueryTest, AnOrderViewMergesARefreshedOrderInPlaceAndAddsANewOne) {
  Book("eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=580");
  ITSResult* result = Query(HVPRequest_QueryAll, "A001");
  ASSERT_NE(result, nullptr);
  ITSResultQueryAll* view = nullptr;
  ITSResultQueryAll* other = nullptr;
  ASSERT_TRUE(HVPResult_QueryAll(result, "", &view));
  ASSERT_TRUE(HVPResult_QueryAll(result, "", &other));
  HVP_QUERYORDER_RECORD refreshed{};
  ASSERT_TRUE(view->GetRecord(0, &refreshed));
  // The broker has filled nothing here. The 2 is written by hand, so finding it in the view later
  // proves that the merge stored this record.
  refreshed.matched = 2;
  HVP_QUERYORDER_RECORD another = refreshed;
  CopyText(another.orderNo, sizeof(another.orderNo), "Z9999");
  HVP_QUERYORDER_RECORD empty{};
  const struct {
    const HVP_QUERYORDER_RECORD* record;
    BOOL merged;
    int index;
    BOOL isNew;
    int count;
  } kCases[] = {{&refreshed, TRUE, 0, FALSE, 1}, {&another, TRUE, 1, TRUE, 2}, {&refreshed, TRUE, 0, FALSE, 2},
                {&empty, FALSE, -7, -7, 2}};
  // The rows run in order against one view and build on each other: the count goes 1, 2, 2, 2. The
  // third row merges the first order again after another was added and must still find it at index
  // 0.
  for (const auto& c : kCases) {
    // The value -7 is neither a usable index nor TRUE or FALSE. If it is still there after the
    // refused empty record, the merge left both outputs untouched.
    int index = -7;
    BOOL isNew = -7;
    EXPECT_EQ(view->MergeRecord(*c.record, &index, &isNew), c.merged);
    EXPECT_EQ(index, c.index);
    EXPECT_EQ(isNew, c.isNew);
    EXPECT_EQ(view->GetCount(), c.count);
  }
  HVP_QUERYORDER_RECORD first{};
  ASSERT_TRUE(view->GetRecord(0, &first));
  EXPECT_EQ(first.matched, 2);
  EXPECT_EQ(other->GetCount(), 1) << "a merge changes its own view only";
  other->Release();
  view->Release();
  result->Release();
}

// Two orders of the same account, symbol and side are booked, so that the refresh has to tell them
// apart by key alone, for the order and for its fills.
TEST_F(ReportQueryTest, TheSynchronousRefreshAnswersOnlyTheNamedOrderWithItsFills) {
  Book("eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=580");
  Book("eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=581");
  sim_.MarketTrade("2330", 575, 1000);  // the first order's first lot
  // The 2000 shares at 576 are split: 1000 complete the first order and 1000 fill the second.
  // Together with the trade at 575 that gives the first order 2 fills and the second 1.
  sim_.MarketTrade("2330", 576, 2000);  // its second, then the second order's one
  const auto booked = sim_.StockOrders();
  ASSERT_EQ(booked.size(), 2u);
  const HVP_ACCOUNT_INFO account = Account("A001");

  struct Case {
    const char* name;
    bool byNumber;
    std::string oid, orderNo;
    BOOL found;
    int fills;
  } const kCases[] = {
      {"first by id", false, booked[0].oid, "", TRUE, 2},
      {"second by number", true, "", booked[1].orderNo, TRUE, 1},
      {"an id no order has", false, "NOPE", "", FALSE, 0},
      // The broker names each order by the number it shows: asked as an id, the number finds its order.
      {"a number asked as an id", false, booked[0].orderNo, "", TRUE, 2},
  };
  for (const Case& c : kCases) {
    // The key starts out zeroed and each case fills one of its two fields. The other is copied
    // from an empty string, so the lookup has a single thing to go by.
    HVP_ORDER_KEY key{};
    CopyText(key.oid, sizeof(key.oid), c.oid);
    CopyText(key.orderNo, sizeof(key.orderNo), c.orderNo);
    ITSResultStockOrderMatch* got = nullptr;
    const BOOL found = c.byNumber ? HVPGet_QueryOrderMatch2(object_, &account, &key, &got)
                                  : HVPGet_QueryOrderMatch(object_, &account, &key, &got);
    EXPECT_EQ(found, c.found) << c.name;
    if (!found) {
      // An order that is not found leaves the pointer null, so there is nothing to release before
      // the next case.
      EXPECT_EQ(got, nullptr) << c.name;
      continue;
    }
    HVP_QUERYORDER_RECORD order{};
    ASSERT_TRUE(got->GetOrder(&order));
    EXPECT_EQ(c.byNumber ? RecS(order.orderNo) : RecS(order.oid), c.byNumber ? c.orderNo : c.oid) << c.name;
    ASSERT_EQ(got->GetMatchCount(), c.fills) << c.name;
    for (int i = 0; i < c.fills; ++i) {
      HVP_QUERYMATCH_RECORD fill{};
      ASSERT_TRUE(got->GetMatch(i, &fill));
      // The other order's fills are for the same account and symbol, so the order number is what
      // shows that none of them was mixed in.
      EXPECT_EQ(RecS(fill.orderNo), RecS(order.orderNo)) << c.name;
    }
    got->Release();
  }
}

// Asks for the same order twice, first from a broker that answers and then from one that does not.
TEST_F(ReportQueryTest, TheSynchronousRefreshGivesUpWithinItsBound) {
  Book("efOrder.aspx", "u0=F001&p1=0&p2=TXF&p3=B&p4=L&p5=17000&p6=2&p8=R");
  const auto booked = sim_.FutureOrders();
  ASSERT_EQ(booked.size(), 1u);
  const HVP_ACCOUNT_INFO account = Account("F001");
  HVP_ORDER_KEY key{};
  CopyText(key.orderNo, sizeof(key.orderNo), booked[0].orderNo);
  ITSResultTFXOrderMatch* got = nullptr;
  // The key is proved good while the broker still answers. The failure further down can then be
  // laid to the missing answer and not to a wrong key.
  ASSERT_TRUE(HVPGet_TFXQueryOrderMatch2(object_, &account, &key, &got));
  got->Release();

  // The broker holds the lists unanswered: the refresh gives up after its (shortened) bound.
  constexpr DWORD kShortWaitMs = 300;
  HVTestSetGetWait(kShortWaitMs);
  sim_.LoginDesk().SetSwitch(SimLoginSwitch::NoAnswer, true);
  const std::uint64_t start = GetTickCount64();
  // The old pointer was released above. Without the reset, the check for null after the failed
  // call would say nothing about that call.
  got = nullptr;
  EXPECT_FALSE(HVPGet_TFXQueryOrderMatch2(object_, &account, &key, &got));
  const std::uint64_t spent = GetTickCount64() - start;
  EXPECT_EQ(got, nullptr);
  // The lower bound shows that the call really waited its 300 ms and did not fail at once. The
  // upper one, 5300 ms, leaves room for a slow machine.
  EXPECT_GE(spent, kShortWaitMs);
  EXPECT_LT(spent, kShortWaitMs + 5000);
  sim_.ReleaseHeld();
}

// Buys two lots and looks at the resulting holding twice, as the record the broker answers with
// and as the order object it imports into.
TEST_F(ReportQueryTest, TheHoldingsComeWithTheirQuantitiesAndImportIntoTheHoldingSlots) {
  Book("eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=580");
  sim_.MarketTrade("2330", 575, 2000);
  ITSResult* result = Query(HVPRequest_QueryHolding, "A001");
  ASSERT_NE(result, nullptr);
  ITSResultQueryHolding* view = nullptr;
  ASSERT_TRUE(HVPResult_QueryHolding(result, &view));
  ITSResultQueryHolding* hk = nullptr;
  EXPECT_FALSE(HVPResult_HKQueryHolding(result, &hk)) << "a securities answer has no Hong Kong view";
  const auto rows = Records<ITSResultQueryHolding, HVP_HOLDING>(view);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(RecS(rows[0].symbol), "2330");
  int held = 0;
  // Counts the slots that are not zero instead of naming one, so the check does not depend on
  // which slot holds the bought lots.
  for (int slot : rows[0].slots) held += slot != 0 ? 1 : 0;
  EXPECT_GT(held, 0) << "the bought lots stand in the holding's quantities";
  // What the two lots cost: 2000 x 575 and the broker's fee of 0.1425 % (1638), and that per share.
  EXPECT_STREQ(rows[0].cost, "1151638");
  // The division gives 1151638 / 2000 = 575.819, rounded to two places. The fee itself is 1638.75
  // before its fraction is dropped.
  EXPECT_STREQ(rows[0].avgPrice, "575.82");
  COrder holding;
  ASSERT_TRUE(holding.ImportStockHoldingRec(rows[0]));
  // The record names the plain symbol and the import adds the market part, so 2330 becomes
  // 2330.TW.
  EXPECT_EQ(holding.symbolId, "2330.TW");
  for (int i = 0; i < COrder::kHoldingSlots; ++i) EXPECT_EQ(holding.holding[i], rows[0].slots[i]) << i;
  view->Release();
  result->Release();
}

namespace {

// The steps of the order the key names, as the detail view asks for them.
template <class Record>
std::vector<Record> DetailSteps(ITSObject* service, const HVP_ACCOUNT_INFO& account, const HVP_ORDER_KEY& key,
                                bool futures) {
  // The steps are copied into this vector, so they stay usable after the view and the result are
  // released. A failure on the way returns what was gathered so far, which is nothing.
  std::vector<Record> out;
  ITSRequest* request = nullptr;
  const BOOL made = futures ? HVPRequest_TFXQueryOrderDetail(service, &request, &key)
                            : HVPRequest_QueryOrderDetail(service, &request, &key);
  EXPECT_TRUE(made);
  if (!made) return out;
  ITSResult* result = ReportQueryTest::Answer(request, account);
  if (result == nullptr) return out;
  ITSResultRecords<Record>* steps = nullptr;
  // The futures flag has to fit Record, true for the futures detail record and false for the
  // securities one. The casts hide the view's own type from the compiler, so a mismatch would not
  // be caught when building.
  const BOOL viewed = futures ? HVPResult_TFXQueryOrderDetail(result, reinterpret_cast<ITSResultTFXQueryOrderDetail**>(&steps))
                              : HVPResult_QueryOrderDetail(result, reinterpret_cast<ITSResultQueryOrderDetail**>(&steps));
  EXPECT_TRUE(viewed);
  if (viewed) {
    for (int i = 0; i < steps->GetCount(); ++i) {
      Record r{};
      EXPECT_TRUE(steps->GetRecord(i, &r));
      out.push_back(r);
    }
    steps->Release();
  }
  // A detail answer is no order list, and an order list is no detail answer.
  ITSResultQueryAll* orders = nullptr;
  EXPECT_FALSE(HVPResult_QueryAll(result, "", &orders));
  result->Release();
  return out;
}

}  // namespace

// Takes one order through a booking, a partial fill, a cut and a price change, and expects one
// step for each, in that order. A second order supplies a key whose answer must hold none of them.
TEST_F(ReportQueryTest, AnOrdersDetailListsItsStepsWithTheirStatusCodes) {
  Book("eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=3&p6=L&p7=580");
  Book("eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2317&p5=1&p6=L&p7=100");
  sim_.MarketTrade("2330", 575, 1000);  // one lot of the three
  ITSResult* result = Query(HVPRequest_QueryAll, "A001");
  ASSERT_NE(result, nullptr);
  ITSResultQueryAll* orders = nullptr;
  ASSERT_TRUE(HVPResult_QueryAll(result, "", &orders));
  const auto rows = Records<ITSResultQueryAll, HVP_QUERYORDER_RECORD>(orders);
  orders->Release();
  result->Release();
  ASSERT_EQ(rows.size(), 2u);
  // The change is addressed by the order's id, which the test gets from the order list. That is
  // why the list is queried before the order is changed.
  Book("eModifyOrder.aspx", StrFormat("p4=%s&p14=Q&p13=1", rows[0].oid));  // one lot cut
  Book("eModifyOrder.aspx", StrFormat("p4=%s&p14=P&p12=579", rows[0].oid));

  HVP_ORDER_KEY byId{};
  CopyText(byId.oid, sizeof(byId.oid), RecS(rows[0].oid));
  const auto steps = DetailSteps<HVP_QUERYORDERDETAIL_RECORD>(object_, Account("A001"), byId, false);
  const struct {
    const char* action;
    int cancelled, current, matched;
    double price;
  } kSteps[] = {{"0", 0, 3, 0, 580}, {"5", 0, 3, 1, 575}, {"3", 1, 2, 0, 580}, {"6", 0, 2, 0, 579}};
  // The four steps trace the order. It starts with 3 lots at 580, and the fill shows 1 matched at
  // 575 while current stays 3. The cut shows 1 cancelled and brings current to 2, and the last
  // step carries the new price of 579. The matched 1 stands in the fill's own step and is not
  // carried on to later ones.
  ASSERT_EQ(steps.size(), std::size(kSteps));
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const HVP_QUERYORDERDETAIL_RECORD& s = steps[i];
    EXPECT_EQ(RecS(s.action), kSteps[i].action) << i;
    EXPECT_EQ(s.cancelled, kSteps[i].cancelled) << i;
    EXPECT_EQ(s.current, kSteps[i].current) << i;
    EXPECT_EQ(s.matched, kSteps[i].matched) << i;
    EXPECT_EQ(std::stod(s.price), kSteps[i].price) << i;
    EXPECT_EQ(RecS(s.orderNo), RecS(rows[0].orderNo)) << i;
    EXPECT_EQ(RecS(s.date), TodayText()) << i;
    EXPECT_EQ(s.condition, kOrderConditionROD) << i;
  }
  // By number the other order's one step; a key the day does not hold has none; another account sees none.
  HVP_ORDER_KEY byNumber{};
  CopyText(byNumber.orderNo, sizeof(byNumber.orderNo), RecS(rows[1].orderNo));
  EXPECT_EQ((DetailSteps<HVP_QUERYORDERDETAIL_RECORD>(object_, Account("A001"), byNumber, false).size()), 1u);
  HVP_ORDER_KEY unknown{};
  CopyText(unknown.oid, sizeof(unknown.oid), "NO-SUCH-ORDER");
  EXPECT_TRUE((DetailSteps<HVP_QUERYORDERDETAIL_RECORD>(object_, Account("A001"), unknown, false).empty()));
  EXPECT_TRUE((DetailSteps<HVP_QUERYORDERDETAIL_RECORD>(object_, Account("B002"), byId, false).empty()));
  // A key with neither id nor number gives no steps; it does not stand for every order of the day.
  EXPECT_TRUE((DetailSteps<HVP_QUERYORDERDETAIL_RECORD>(object_, Account("A001"), HVP_ORDER_KEY{}, false).empty()));

  // A step imports into the detail view's copy of the order with its status code, condition and price.
  COrder copy;
  ASSERT_TRUE(copy.ImportQueryResData(rows[0]));
  // The order is imported first and the step over it. The fill step changes the price from 580 to
  // 575, and its 1 matched lot becomes 1000 filled shares.
  ASSERT_TRUE(copy.ImportQueryDetailData(steps[1]));
  EXPECT_EQ(copy.status, 5);
  EXPECT_EQ(copy.stepCondition, kOrderConditionROD);
  EXPECT_EQ(copy.price, 575);
  EXPECT_EQ(copy.filled, 1000);
}

// The futures counterpart of the securities detail: the order is booked at 17000 and traded at
// 16990, so the two prices can be told apart in the steps.
TEST_F(ReportQueryTest, AFuturesOrdersDetailCarriesTheFillPriceOfItsFillStep) {
  Book("efOrder.aspx", "u0=F001&p1=0&p2=TXF&p3=B&p4=L&p5=17000&p6=2&p8=I");
  sim_.FutureTrade("TXF", 16990, 1);
  ITSResult* result = Query(HVPRequest_TFXQueryAll, "F001");
  ASSERT_NE(result, nullptr);
  ITSResultTFXQueryAll* orders = nullptr;
  ASSERT_TRUE(HVPResult_TFXQueryAll(result, "", &orders));
  const auto rows = Records<ITSResultTFXQueryAll, HVP_TFX_QUERYORDER_RECORD>(orders);
  orders->Release();
  result->Release();
  ASSERT_EQ(rows.size(), 1u);
  HVP_ORDER_KEY key{};
  CopyText(key.oid, sizeof(key.oid), RecS(rows[0].oid));
  const auto steps = DetailSteps<HVP_TFX_QUERYORDERDETAIL_RECORD>(object_, Account("F001"), key, true);
  // The test fixes the first two steps, the booking and the fill. The count is a lower bound, so
  // further steps for the contract left unfilled do no harm.
  ASSERT_GE(steps.size(), 2u);
  EXPECT_EQ(RecS(steps[0].step.action), "0");
  EXPECT_EQ(std::stod(steps[0].step.price), 17000);
  EXPECT_EQ(RecS(steps[1].step.action), "5");
  EXPECT_EQ(steps[1].step.matched, 1);
  EXPECT_EQ(std::stod(steps[1].step.price), 16990) << "a fill step shows its fill's price";
  EXPECT_EQ(steps[1].step.condition, kOrderConditionIOC);
  COrder copy;
  ASSERT_TRUE(copy.ImportQueryFutOptData(rows[0]));
  ASSERT_TRUE(copy.ImportFutOptQueryDetailData(steps[1]));
  EXPECT_EQ(copy.price2, 16990) << "the futures views show a step's price as the second price";
}

namespace {

// The text of a mixed query's answer for the account, the parameters given in order.
std::string MixAnswer(ITSObject* service, const HVP_ACCOUNT_INFO& account, const char* key,
                      const std::vector<std::string>& params) {
  ITSParam* set = nullptr;
  EXPECT_TRUE(HVPCreateTSParam(&set));
  if (set == nullptr) return std::string();
  EXPECT_EQ(set->GetCount(), 0);
  EXPECT_TRUE(set->SetCount(static_cast<int>(params.size())));
  for (std::size_t i = 0; i < params.size(); ++i) EXPECT_TRUE(set->SetText(static_cast<int>(i), params[i].c_str()));
  ITSRequest* request = nullptr;
  const BOOL made = HVPRequest_MIXQueryData(service, &request, key, set);
  // The set is released before the request is started, so the request cannot rely on this
  // reference while it runs.
  set->Release();
  EXPECT_TRUE(made) << key;
  if (!made) return std::string();
  ITSResult* result = ReportQueryTest::Answer(request, account);
  if (result == nullptr) return std::string();
  // The text is copied into a string before the result it came from is released.
  std::string text = result->GetResultText();
  result->Release();
  return text;
}

// The field list ends with an entry whose name is empty. Every row comes back with its values in
// the order of that list, which lets the tests compare whole rows. A text that does not parse
// fails the test and is printed.
std::vector<std::vector<std::string>> MixRows(const std::string& text, const ViewFieldDef* fields) {
  std::vector<std::vector<std::string>> rows;
  EXPECT_TRUE(CTradeViewParser::ParseXml(text, fields, &rows, nullptr)) << text;
  return rows;
}

}  // namespace

// One purchase is followed through the account pages, and the same two amounts, what was bought
// and its fee, must explain the settlement, the cost of the holding, the bank balance and the
// ledger.
TEST_F(ReportQueryTest, TheMixedQueriesAnswerTheAccountPagesFromTheDaysTrades) {
  Book("eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=580");
  sim_.MarketTrade("2330", 575, 2000);
  const long bought = 2000L * 575;
  // The fee is taken from the broker's own function, so the expected sums follow it. The purchase
  // itself is 2000 x 575 = 1150000.
  const long fee = CSimAccountPages::Fee(bought);

  const ViewFieldDef settlement[] = {{0, "AID"}, {1, "TDate"}, {2, "BMoney"}, {3, "BFee"}, {4, "NetPay"}, {5, ""}};
  const auto trans = MixRows(MixAnswer(object_, Account("A001"), "eTransMoney", {""}), settlement);
  ASSERT_EQ(trans.size(), 1u);
  // NetPay is negative for a purchase: the account pays the amount bought plus the fee.
  EXPECT_EQ(trans[0], (std::vector<std::string>{"A001", TodayText(), std::to_string(bought), std::to_string(fee),
                                                std::to_string(-(bought + fee))}));
  EXPECT_TRUE(MixRows(MixAnswer(object_, Account("B002"), "eTransMoney", {""}), settlement).empty())
      << "another account traded nothing";

  const ViewFieldDef gains[] = {{0, "StockID"}, {1, "Qty"}, {2, "CostSum"}, {3, "MPrice"}, {4, ""}};
  const auto held = MixRows(MixAnswer(object_, Account("A001"), "eUnGains", {""}), gains);
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held[0], (std::vector<std::string>{"2330", "2000", std::to_string(bought + fee), "575.00"}));

  const ViewFieldDef bank[] = {{0, "bacno"}, {1, "abmoney"}, {2, "Currency"}, {3, ""}};
  const auto balance = MixRows(MixAnswer(object_, Account("A001"), "ePPower", {}), bank);
  ASSERT_EQ(balance.size(), 1u);
  EXPECT_EQ(balance[0], (std::vector<std::string>{CSimAccountPages::kBankAccount,
                                                  std::to_string(CSimAccountPages::kOpeningCash - bought - fee), "NTD"}));

  // The ledger lists the day's trades between the asked dates.
  const ViewFieldDef ledger[] = {{0, "tradetime"}, {1, "oamt"}, {2, "leftamt"}, {3, ""}};
  const std::string today = TodayText();
  const auto entries = MixRows(MixAnswer(object_, Account("A001"), "eLedger", {"1", today, today, "", ""}), ledger);
  ASSERT_EQ(entries.size(), 1u);
  // The ledger's time begins with the date, so its first eight characters are compared and the
  // rest is left open.
  EXPECT_EQ(entries[0][0].substr(0, 8), today);
  EXPECT_EQ(entries[0][1], std::to_string(bought + fee));
  EXPECT_EQ(entries[0][2], std::to_string(CSimAccountPages::kOpeningCash - bought - fee));
  // The same question for two days in the year 2000 comes back empty, which shows that the asked
  // dates do limit the list.
  EXPECT_TRUE(MixRows(MixAnswer(object_, Account("A001"), "eLedger", {"1", "20000101", "20000102", "", ""}), ledger)
                  .empty());

  // The futures equity is an HTML fragment inside the Info and Data of the answer.
  const std::string equity = MixAnswer(object_, Account("F001"), "efEquity", {""});
  // A find from the end that may start no later than 0 gives 0 when the text begins with these
  // characters, so nothing may stand before the Info element.
  EXPECT_EQ(equity.rfind("<Info><Data><![CDATA[<table", 0), 0u) << equity;
  EXPECT_NE(equity.find("]]></Data></Info>"), std::string::npos) << equity;

  // A key that would leave the pages' folder, or none, makes no request; a set keeps to its bounds.
  ITSRequest* request = nullptr;
  EXPECT_FALSE(HVPRequest_MIXQueryData(object_, &request, "../eOrder", nullptr));
  EXPECT_FALSE(HVPRequest_MIXQueryData(object_, &request, "", nullptr));
  EXPECT_EQ(request, nullptr);
  ITSParam* set = nullptr;
  ASSERT_TRUE(HVPCreateTSParam(&set));
  EXPECT_TRUE(set->SetCount(2));
  // A number is stored as its text, so it reads back as a string. Field 0, which was never set,
  // reads as empty, and with a count of 2 the index 2 is already outside.
  EXPECT_TRUE(set->SetInt(1, 20240105));
  EXPECT_EQ(set->GetField(1), "20240105");
  EXPECT_EQ(set->GetField(0), "");
  EXPECT_FALSE(set->SetText(2, "x"));
  EXPECT_FALSE(set->SetCount(kTSParamMostValues + 1));
  EXPECT_FALSE(set->SetCount(-1));
  // The set holds more values than a mixed query's record: that query refuses them rather than cut them.
  EXPECT_TRUE(set->SetCount(kMixQueryParams + 1));
  EXPECT_FALSE(HVPRequest_MIXQueryData(object_, &request, "eTransMoney", set));
  EXPECT_EQ(request, nullptr);
  set->Release();
}

namespace {

// The window order refreshes post to: it keeps their answers in the order they came.
class RefreshWnd : public CWnd {
 public:
  // Each posted message hands over one answer made on the heap, and the window owns it from then
  // on. The messages are handled on the thread that pumps them, the same one that reads this list,
  // so no lock is needed.
  std::vector<std::unique_ptr<TSOrderRefreshAnswer>> answers;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_TRADE_ORDER_REFRESHED) {
      answers.emplace_back(reinterpret_cast<TSOrderRefreshAnswer*>(wParam));
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// The refreshes' fixture: a window to answer, the refresh aimed at it, the day's order list's page.
class OrderRefreshTest : public ReportQueryTest {
 protected:
  // The window has to exist before its handle can be given to the refresh as the target of its
  // posts.
  void SetUp() override {
    ReportQueryTest::SetUp();
    ASSERT_TRUE(wnd_.CreateHidden("OrderRefresh"));
    refresh_.SetTarget(wnd_.GetSafeHwnd(), WM_TRADE_ORDER_REFRESHED);
  }
  // The refresh is stopped first, while the window it posts to and the service object it asks are
  // still there. The broker's delay is then taken back, and the base fixture releases the object.
  void TearDown() override {
    refresh_.Stop();
    sim_.SetQueryDelay(0);
    wnd_.DestroyWindow();
    ReportQueryTest::TearDown();
  }
  // The id is left empty, so the order is looked up by its number.
  static HVP_ORDER_KEY ByNumber(const std::string& orderNo) {
    HVP_ORDER_KEY key{};
    CopyText(key.orderNo, sizeof(key.orderNo), orderNo);
    return key;
  }
  // Posted answers arrive only while this thread pumps its messages, so a plain sleep would never
  // see one. It returns once at least count answers are there, which is why the tests check the
  // exact number themselves.
  bool AnswersCame(std::size_t count) {
    return PumpMessagesUntil([&] { return wnd_.answers.size() >= count; }, 60000) != FALSE;
  }
  // The item of an answer that asks for the order number, or null.
  static const TSOrderRefreshItem* ItemOf(const TSOrderRefreshAnswer& answer, const std::string& orderNo) {
    for (const TSOrderRefreshItem& item : answer.items)
      if (RecS(item.key.orderNo) == orderNo) return &item;
    // The item returned above points into the answer, so it is valid no longer than the answer is.
    return nullptr;
  }
  // The broker counts this since it started, so a test notes the number beforehand and compares
  // the difference.
  int OrderListAsks() { return sim_.RequestCount("trade/eQueryAll.aspx"); }

  RefreshWnd wnd_;
  // Declared after the window, so it is destroyed before the window it posts to.
  CTSOrderRefresh refresh_;
};

}  // namespace

// The asks of one notice, made together, share one pair of queries: an order asked by two askers comes once
// with both marks, an order the day lacks comes without a record, and each found order comes with its fills.
TEST_F(OrderRefreshTest, AsksMadeTogetherShareOneRefreshPostedToTheWindow) {
  Book("eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=580");
  // A buy limit of 570 is below both trades that follow, at 575 and 576, so this order stays
  // unfilled and must come back with 0 fills.
  Book("eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=570");
  sim_.MarketTrade("2330", 575, 1000);  // the first order's first lot
  sim_.MarketTrade("2330", 576, 1000);  // and its second
  const auto booked = sim_.StockOrders();
  ASSERT_EQ(booked.size(), 2u);
  const HVP_ACCOUNT_INFO account = Account("A001");
  const int listsBefore = OrderListAsks();
  {
    // The batch keeps the four asks together while it lives. The end of the block closes it, so
    // the wait for an answer has to stand after the block.
    CTSOrderRefresh::CBatch batch(refresh_);
    ASSERT_TRUE(refresh_.Ask(TSRefreshMarket::Stock, object_, account, ByNumber(booked[0].orderNo), true, 1));
    ASSERT_TRUE(refresh_.Ask(TSRefreshMarket::Stock, object_, account, ByNumber(booked[0].orderNo), true, 2));
    ASSERT_TRUE(refresh_.Ask(TSRefreshMarket::Stock, object_, account, ByNumber(booked[1].orderNo), true, 1));
    ASSERT_TRUE(refresh_.Ask(TSRefreshMarket::Stock, object_, account, ByNumber("NOPE"), true, 2));
  }
  ASSERT_TRUE(AnswersCame(1));
  ASSERT_TRUE(refresh_.WaitIdle(5000));
  // Pumps for 50 ms on a condition that never holds, to let a second answer show up if one was
  // posted. Without this the count of 1 below could be checked too early.
  PumpMessagesUntil([] { return false; }, 50);
  ASSERT_EQ(wnd_.answers.size(), 1u) << "one refresh answers the four asks";
  EXPECT_EQ(OrderListAsks(), listsBefore + 1) << "one day's order list asked";
  const TSOrderRefreshAnswer& answer = *wnd_.answers[0];
  EXPECT_TRUE(answer.answered);
  EXPECT_EQ(answer.market, TSRefreshMarket::Stock);
  EXPECT_EQ(answer.account, "A001");
  EXPECT_EQ(answer.asks, 4);
  ASSERT_EQ(answer.items.size(), 3u);

  struct Case {
    std::string orderNo;
    unsigned marks;
    bool found;
    int fills;
  } const kCases[] = {{booked[0].orderNo, 3, true, 2}, {booked[1].orderNo, 1, true, 0}, {"NOPE", 2, false, 0}};
  // Marks of asks for the same order are combined bit by bit: the first order was asked with 1 and
  // with 2, so it carries 3. That is how 4 asks become 3 items.
  for (const Case& c : kCases) {
    const TSOrderRefreshItem* item = ItemOf(answer, c.orderNo);
    ASSERT_NE(item, nullptr) << c.orderNo;
    EXPECT_EQ(item->marks, c.marks) << c.orderNo;
    EXPECT_EQ(item->futures, nullptr) << c.orderNo;
    ASSERT_EQ(item->stock != nullptr, c.found) << c.orderNo;
    if (!c.found) continue;
    HVP_QUERYORDER_RECORD order{};
    ASSERT_TRUE(item->stock->GetOrder(&order));
    EXPECT_EQ(RecS(order.orderNo), c.orderNo);
    EXPECT_EQ(item->stock->GetMatchCount(), c.fills) << c.orderNo;
  }
}

// A slow broker: what is asked while a refresh waits for its answers is asked afresh after it, so an order the
// broker booked meanwhile comes in the second answer; the window's thread waits for neither.
TEST_F(OrderRefreshTest, AsksWhileARefreshRunsAreAskedAfreshByTheNextOne) {
  Book("efOrder.aspx", "u0=F001&p1=0&p2=TXF&p3=B&p4=L&p5=17000&p6=2&p8=R");
  const std::string first = sim_.FutureOrders().back().orderNo;
  const HVP_ACCOUNT_INFO account = Account("F001");
  constexpr int kLateMs = 400;
  sim_.SetQueryDelay(kLateMs);
  const std::uint64_t start = GetTickCount64();
  ASSERT_TRUE(refresh_.Ask(TSRefreshMarket::FutOpt, object_, account, ByNumber(first), true, 1));
  EXPECT_LT(GetTickCount64() - start, static_cast<std::uint64_t>(kLateMs)) << "the ask does not wait";
  // The later asks may be made only once the first refresh has reached the broker. Made sooner,
  // they could still join it, and there would be no second answer to look at.
  ASSERT_TRUE(PumpMessagesUntil([&] { return sim_.HeldCount() > 0; }, 10000)) << "the first refresh is at the broker";
  Book("efOrder.aspx", "u0=F001&p1=0&p2=TXF&p3=S&p4=L&p5=17100&p6=1&p8=R");
  const std::string second = sim_.FutureOrders().back().orderNo;
  ASSERT_TRUE(refresh_.Ask(TSRefreshMarket::FutOpt, object_, account, ByNumber(second), true, 1));
  // The first order is asked again although its refresh is still running. It must be looked up
  // anew, and its item in the later answer carries mark 2 alone, without the 1 of the earlier ask.
  ASSERT_TRUE(refresh_.Ask(TSRefreshMarket::FutOpt, object_, account, ByNumber(first), true, 2));

  ASSERT_TRUE(AnswersCame(2));
  ASSERT_EQ(wnd_.answers.size(), 2u);
  const TSOrderRefreshAnswer& earlier = *wnd_.answers[0];
  const TSOrderRefreshAnswer& later = *wnd_.answers[1];
  EXPECT_EQ(earlier.asks, 1);
  ASSERT_EQ(earlier.items.size(), 1u);
  ASSERT_NE(earlier.items[0].futures, nullptr);
  EXPECT_EQ(later.asks, 2) << "the asks that came meanwhile waited together";
  EXPECT_LT(earlier.serial, later.serial);
  const TSOrderRefreshItem* booked = ItemOf(later, second);
  ASSERT_NE(booked, nullptr);
  ASSERT_NE(booked->futures, nullptr) << "the order booked meanwhile is in the later answer";
  HVP_TFX_QUERYORDER_RECORD order{};
  ASSERT_TRUE(booked->futures->GetOrder(&order));
  EXPECT_EQ(RecS(order.orderNo), second);
  const TSOrderRefreshItem* again = ItemOf(later, first);
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(again->marks, 2u);
  // Each refresh meets the broker's delay of 400 ms. Had they run side by side, both could be done
  // in less than the 800 ms required here.
  EXPECT_GE(GetTickCount64() - start, static_cast<std::uint64_t>(2 * kLateMs)) << "the second came after the first";
}

// A broker that holds its answers: the refresh gives up after its bound and posts an answer without records; a
// stop while one waits ends it at once and posts nothing.
TEST_F(OrderRefreshTest, AHeldRefreshGivesUpWithinItsBoundAndAStopEndsOneAtOnce) {
  Book("eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=580");
  const std::string orderNo = sim_.StockOrders().back().orderNo;
  const HVP_ACCOUNT_INFO account = Account("A001");
  constexpr DWORD kShortWaitMs = 300;
  HVTestSetGetWait(kShortWaitMs);
  sim_.LoginDesk().SetSwitch(SimLoginSwitch::NoAnswer, true);
  ASSERT_TRUE(refresh_.Ask(TSRefreshMarket::Stock, object_, account, ByNumber(orderNo), true, 1));
  ASSERT_TRUE(AnswersCame(1));
  EXPECT_FALSE(wnd_.answers[0]->answered);
  // Giving up does not lose the ask: its item is still posted, with no record in it, so the asker
  // learns which order went unanswered.
  ASSERT_EQ(wnd_.answers[0]->items.size(), 1u);
  EXPECT_EQ(wnd_.answers[0]->items[0].stock, nullptr);

  // The bound is raised to 60 seconds so that it cannot be what ends the second refresh. An end
  // within 2 seconds then has to come from the stop.
  HVTestSetGetWait(60000);
  ASSERT_TRUE(refresh_.Ask(TSRefreshMarket::Stock, object_, account, ByNumber(orderNo), true, 1));
  // The refresh must still be busy after 200 ms. Otherwise the stop below would have nothing to
  // interrupt and the test would prove nothing.
  ASSERT_FALSE(refresh_.WaitIdle(200)) << "the refresh waits for the held answers";
  const std::uint64_t start = GetTickCount64();
  // TearDown stops the refresh once more, so Stop has to accept being called twice.
  refresh_.Stop();
  EXPECT_LT(GetTickCount64() - start, 2000u);
  PumpMessagesUntil([] { return false; }, 100);
  EXPECT_EQ(wnd_.answers.size(), 1u) << "a stopped refresh posts nothing";
  sim_.ReleaseHeld();
}
