// The market-if-touched task's decision on one alert record, with the program's own helpers after the demo's
// trade login: the touch from either side, the price it sends, the trading sessions (a night session over
// midnight too), and the records it must pass over.
#include <algorithm>

#include "app/tests/MITTestSupport.h"
#include "ext/marketdata/RUZiziz.h"

namespace {

// Each case builds a task on a fresh order, hands it one synthetic record through Check, and
// compares the result, the two flags and the price left in the order. Orders come from MitOrder
// and records from MitTradeRecord, while the helper belongs to the one demo program the whole
// suite shares. The log is shared as well and keeps the lines of earlier cases, so tests that
// count log lines search for text carrying the task's own id.
class MITTaskTest : public MitDemoSuite {
 protected:
  void SetUp() override {
    ASSERT_NE(demo_, nullptr);
    helper_ = demo_->App()->GetHelper();
    // A fatal failure here keeps the test body from running, so the bodies use helper_ without
    // checking it.
    ASSERT_NE(helper_, nullptr);
  }
  // The task's answer to one record: its result and both flags.
  struct Answer {
    int result, notify, send;
  };
  // Both flags start at 0 in a fresh Answer, so a 1 can only have been written by this call. The
  // record's bytes need to live only as long as the call, which lets callers pass a temporary.
  Answer Check(CMITTask& task, const std::vector<BYTE>& record) {
    Answer a{0, 0, 0};
    a.result = task.CheckTask(helper_, reinterpret_cast<const AlertRecord*>(record.data()), &a.notify, &a.send);
    return a;
  }

  IZRHelper* helper_ = nullptr;
};

TEST_F(MITTaskTest, ATaskIsTouchedWhenThePriceReachesItsTouchPriceFromItsSide) {
  struct Row {
    int direction;
    double touch;
    double price;
    bool touched;
  };
  // The tiny differences sit in the touch price because MitTradeRecord rounds the record's price
  // to hundredths. Against 100.5, a touch of 100.50000005 is 5e-8 away and counts as reached;
  // 100.5000002 is 2e-7 away and does not.
  const Row rows[] = {
      {MIT_DIRECTION_FROM_BELOW, 100.5, 100.4, false},
      {MIT_DIRECTION_FROM_BELOW, 100.5, 100.5, true},
      {MIT_DIRECTION_FROM_BELOW, 100.5, 100.6, true},
      {MIT_DIRECTION_FROM_ABOVE, 100.5, 100.6, false},
      {MIT_DIRECTION_FROM_ABOVE, 100.5, 100.5, true},
      {MIT_DIRECTION_FROM_ABOVE, 100.5, 100.4, true},
      // A difference under 1e-7 is none, from either side.
      {MIT_DIRECTION_FROM_BELOW, 100.50000005, 100.5, true},
      {MIT_DIRECTION_FROM_ABOVE, 100.49999995, 100.5, true},
      {MIT_DIRECTION_FROM_BELOW, 100.5000002, 100.5, false},
      // Any other direction is never touched.
      {0, 100.5, 100.5, false},
      {3, 100.5, 100.5, false},
  };
  for (const Row& r : rows) {
    CMITTask task;
    ASSERT_EQ(task.Init("TOUCH", MitOrder(r.touch), MIT_STEPS_KEEP_PRICE, r.direction), 1);
    const Answer a = Check(task, MitTradeRecord(r.price));
    SCOPED_TRACE(testing::Message() << "direction " << r.direction << " touch " << r.touch << " price " << r.price);
    // The result says the record was usable, touched or not; only the flags tell the two apart.
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(a.notify, r.touched ? 1 : 0);
    EXPECT_EQ(a.send, r.touched ? 1 : 0);
  }
}

// The Taiwan stock tick sizes, independently of the quote library: the step up from a price, and the step down to
// the price below it.
double TwTickAbove(double price) {
  // The upper bounds are exclusive: 49.95 steps by 0.05, 50 by 0.1, and 1000 or more by 5. The
  // 1e-9 slack keeps a sum that lands a hair under a bound in the band it belongs to.
  const double bands[][2] = {{10, 0.01}, {50, 0.05}, {100, 0.1}, {500, 0.5}, {1000, 1}};
  for (const auto& b : bands)
    if (price < b[0] - 1e-9) return b[1];
  return 5;
}
double TwTickBelow(double price) { return TwTickAbove(price - 1e-6); }

TEST_F(MITTaskTest, TheSentPriceIsTheTouchPriceMovedByItsStepsInsideTheDaysLimits) {
  const double limitUp = std::stod(helper_->GetFieldText(kMitSymbol, 10));
  const double limitDown = std::stod(helper_->GetFieldText(kMitSymbol, 11));
  HQQuoteRecord quote;
  ASSERT_TRUE(HQGetQuoteRecord(kMitSymbol, &quote));
  const double last = quote.last;
  // The rows below need room on both sides of the last price, so the limits must lie strictly
  // around it.
  ASSERT_GT(limitDown, 0);
  ASSERT_LT(limitDown, last);
  ASSERT_GT(limitUp, last);
  // The clamp applies after every single step, so once the limit is reached the remaining steps
  // change nothing.
  auto up = [&](double p, int n) {
    for (int i = 0; i < n; ++i) p = std::min(limitUp, p + TwTickAbove(p));
    return p;
  };
  auto down = [&](double p, int n) {
    for (int i = 0; i < n; ++i) p = std::max(limitDown, p - TwTickBelow(p));
    return p;
  };
  struct Row {
    const char* what;
    int steps;
    char side;
    double touch;
    double sent;
  };
  // The last two rows start one tick from a limit and ask for three steps, so the first step
  // reaches the limit and the other two must be swallowed.
  const Row rows[] = {
      {"steps 0 on a buy send the touch price", 0, kOrderSideBuy, last, last},
      {"a buy goes up", 2, kOrderSideBuy, last, up(last, 2)},
      {"a sell goes down", 3, kOrderSideSell, last, down(last, 3)},
      {"ten ticks", 10, kOrderSideSell, last, down(last, 10)},
      {"never below the day's lowest price", 3, kOrderSideSell, up(limitDown, 1), limitDown},
      {"never above its highest", 3, kOrderSideBuy, down(limitUp, 1), limitUp},
  };
  for (const Row& r : rows) {
    CMITTask task;
    ASSERT_EQ(task.Init("STEP", MitOrder(r.touch, r.side), r.steps, MIT_DIRECTION_FROM_ABOVE), 1);
    // The record's price equals the touch price, so the task fires in every row and only the price
    // differs.
    const Answer a = Check(task, MitTradeRecord(r.touch));
    EXPECT_EQ(a.result, 1) << r.what;
    EXPECT_EQ(a.send, 1) << r.what;
    EXPECT_NEAR(task.GetOrder()->GetPrice(), r.sent, 1e-9) << r.what;
    // CheckTask has already changed the order's price by now. Working it out again from the touch
    // price must give the same value, not move it a second time.
    EXPECT_NEAR(task.CalcTradePrice(helper_, r.touch), r.sent, 1e-9) << r.what;
  }
}

TEST_F(MITTaskTest, StepsThatKeepThePriceSendItAsItIsAndStepsOutOfRangeNeverFire) {
  for (const int steps : {MIT_STEPS_KEEP_PRICE, MIT_STEPS_KEEP_PRICE2}) {
    CMITTask task;
    IZROrder* order = MitOrder(100.5);
    // The order's price is set apart from its touch price of 100.5, so an untouched 98.0 can be
    // told from a price derived from the touch.
    order->SetPrice(98.0);
    const std::string id = "KEEP" + std::to_string(-steps);
    ASSERT_EQ(task.Init(id, order, steps, MIT_DIRECTION_FROM_BELOW), 1);
    const Answer a = Check(task, MitTradeRecord(101));
    EXPECT_EQ(a.result, 1);
    EXPECT_EQ(a.send, 1);
    EXPECT_DOUBLE_EQ(task.GetOrder()->GetPrice(), 98.0) << steps;
    // This search text does not match the line counted next, which has " - TickUpdate" between
    // CheckTask and SendOrder.
    EXPECT_EQ(MitCount(MitLogText(), id + " CMITTask::CheckTask SendOrder"), 0u) << "no trade price is worked out";
    EXPECT_EQ(MitCount(MitLogText(), id + " CMITTask::CheckTask - TickUpdate SendOrder"), 1u);
  }
  // 11 is one past the ten steps that the previous test accepts.
  for (const int steps : {11, -3}) {
    CMITTask task;
    const std::string id = "FAIL" + std::to_string(steps);
    ASSERT_EQ(task.Init(id, MitOrder(100.5), steps, MIT_DIRECTION_FROM_BELOW), 1);
    // The record is checked twice because a failed price must not use up the task: it tries again
    // and logs again, hence the two lines expected below.
    for (int i = 0; i < 2; ++i) EXPECT_EQ(Check(task, MitTradeRecord(101)).result, 0) << steps;
    EXPECT_DOUBLE_EQ(task.GetOrder()->GetPrice(), 100.5) << "the order is not changed";
    EXPECT_EQ(MitCount(MitLogText(), id + " CMITTask::CheckTask Get Trade Price Fail !!"), 2u) << steps;
  }
}

TEST_F(MITTaskTest, ARecordCountsOnlyInsideTheSymbolsTradingSessions) {
  struct Row {
    const char* symbol;
    const char* code;
    int exchange;
    int time;
    bool inSession;
  };
  const Row rows[] = {
      {kMitSymbol, kMitCode, 1, 90000, true},    // the session's start
      {kMitSymbol, kMitCode, 1, 132959, true},
      {kMitSymbol, kMitCode, 1, 133000, false},  // its end
      {kMitSymbol, kMitCode, 1, 85959, false},
      {kMitSymbol, kMitCode, 1, 230000, false},
      // The index futures' night session runs from 15:00 over midnight to 05:00.
      {"TXF00.TF", "TXF00", 3, 230000, true},
      {"TXF00.TF", "TXF00", 3, 10000, true},
      {"TXF00.TF", "TXF00", 3, 50000, false},
      {"TXF00.TF", "TXF00", 3, 144500, false},
  };
  for (const Row& r : rows) {
    CMITTask task;
    // Direction 0 is never touched, so nothing is sent and the result depends on the session
    // alone.
    ASSERT_EQ(task.Init("TIME", MitOrder(100, kOrderSideBuy, kDemoStockAccount, r.symbol), MIT_STEPS_KEEP_PRICE, 0),
              1);
    const Answer a = Check(task, MitTradeRecord(100, r.time, r.code, r.exchange));
    EXPECT_EQ(a.result, r.inSession ? 1 : 0) << r.symbol << " " << r.time;
    EXPECT_EQ(task.CheckTime(r.symbol, reinterpret_cast<const AlertRecord*>(MitTradeRecord(100, r.time, r.code,
                                                                                            r.exchange).data())),
              r.inSession ? 1 : 0);
    if (!r.inSession) {
      EXPECT_GE(MitCount(MitLogText(), StrFormat("CMITTask::CheckTime Fail - Symbol:%s Time:%d", r.symbol, r.time)),
                1u);
    }
  }
  // A session entry whose end is earlier than its start runs over midnight.
  struct Entry {
    unsigned entry;
    int time;
    bool holds;
  };
  // An entry packs start and end as HHMM, while the time is HHMMSS: 15000500 is 15:00 to 05:00, so
  // 10000 (01:00:00) holds and 50000, the exclusive end, does not. 21002400 ends at 2400, later
  // than its start, so it stays within one day and still holds at 23:59:59.
  const Entry entries[] = {
      {15000500, 150000, true},  {15000500, 230000, true},  {15000500, 10000, true},  {15000500, 45959, true},
      {15000500, 50000, false},  {15000500, 120000, false}, {9001330, 90000, true},   {9001330, 133000, false},
      {9001330, 85959, false},   {MIT_NO_SESSION, 100000, false}, {21002400, 235959, true},
  };
  for (const Entry& e : entries) EXPECT_EQ(MITSessionHolds(e.entry, e.time), e.holds) << e.entry << " " << e.time;
}

TEST_F(MITTaskTest, RecordsOfOtherSymbolsOrKindsAndRecordsWithoutAPriceArePassedOver) {
  CMITTask task;
  ASSERT_EQ(task.Init("PASS", MitOrder(100.5), MIT_STEPS_KEEP_PRICE, MIT_DIRECTION_FROM_ABOVE), 1);
  // Price 0: no trade yet; it would touch from above if it were a price.
  Answer a = Check(task, MitTradeRecord(0));
  EXPECT_EQ(a.result, 0);
  EXPECT_EQ(a.send, 0);
  a = Check(task, MitTradeRecord(100, kMitInSession, "2317"));
  EXPECT_EQ(a.result, 0);
  // The code matches here and only the exchange differs, so a matching code is not enough.
  a = Check(task, MitTradeRecord(100, kMitInSession, kMitCode, 7));
  EXPECT_EQ(a.result, 0);
  std::vector<BYTE> otherKind = MitTradeRecord(100);
  const std::int32_t kind = 3;
  // The record's kind is its first four bytes; everything else stays a valid trade record.
  std::memcpy(otherKind.data(), &kind, sizeof kind);
  a = Check(task, otherKind);
  EXPECT_EQ(a.result, 0);
  EXPECT_EQ(a.notify, 0);
  EXPECT_EQ(task.CheckTask(nullptr, reinterpret_cast<const AlertRecord*>(otherKind.data()), &a.notify, &a.send), 0);
  EXPECT_EQ(task.CheckTask(helper_, nullptr, &a.notify, &a.send), 0);
  // The same symbol at a price: usable and touched.
  a = Check(task, MitTradeRecord(100));
  // The same task fires now, so the records passed over above have not used it up.
  EXPECT_EQ(a.result, 1);
  EXPECT_EQ(a.send, 1);

  // A row gets its own copy of the order.
  CTaskRecord row;
  EXPECT_EQ(task.FillRecord(demo_->App()->GetTradeHelper(), &row), 1);
  EXPECT_EQ(row.m_strID, "PASS");
  ASSERT_NE(row.m_pOrder, nullptr);
  EXPECT_NE(row.m_pOrder, task.GetOrder());
  EXPECT_EQ(row.m_pOrder->GetProdID(), kMitSymbol);
  EXPECT_EQ(row.m_pOrder->GetAccDeal(), kDemoStockAccount);
  EXPECT_EQ(task.FillRecord(nullptr, &row), 0);
}

}  // namespace
