// The market-if-touched engine with the program's own helpers after the demo's trade login: requests and records
// on its worker in their order, what each request tells the listeners, touched tasks sent and dropped, the stop
// during a pass and of a worker held past its bound, records cut short, and orders for accounts the trade service
// does not have.
#include <sys/resource.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <fstream>

#include "app/ZRHelperImp.h"
#include "app/ZRTradeHelperImp.h"
#include "app/tests/MITTestSupport.h"
#include "ext/trade/DemoBroker.h"
#include "ext/trade/TradeFormatUtil.h"
#include "sim/broker/SimBroker.h"
#include "trade/strategy/AlertRecordFields.h"
#include "trade/strategy/TaskMgr.h"

namespace {

void MitRaiseTrade(double price) { HQTestRaiseAlertEvent(kAlertRecordKindTick, MitTradeRecord(price)); }

class MITEngineTest : public MitDemoSuite {
 protected:
  void SetUp() override {
    ASSERT_NE(demo_, nullptr);
    IZRApp* app = demo_->App();
    ASSERT_EQ(mgr_.Init(app->GetHelper(), app->GetTradeHelper(), app->GetQTHelper()), 1);
    listener_ = std::make_unique<MitListener>(app->GetQTHelper());
    broker_ = CDemoBroker::Get();
    ASSERT_NE(broker_, nullptr);
  }
  void TearDown() override {
    mgr_.Term();
    listener_.reset();
  }
  // Adds the handles and waits for the engine's notice of them.
  void Add(std::vector<CRefTask*> handles) {
    const size_t before = listener_->Notices().size();
    ASSERT_EQ(mgr_.AddTasks(&handles), 1);
    ASSERT_TRUE(listener_->WaitNotices(before + 1));
  }
  size_t BrokerOrders() const { return broker_->StockOrders().size(); }

  CTaskMgr mgr_;
  std::unique_ptr<MitListener> listener_;
  CSimBroker* broker_ = nullptr;
};

TEST_F(MITEngineTest, RequestsGoBeforeRecordsAndRecordsGoInTheirOrder) {
  Add({MitHandle("A", 100.6, MIT_DIRECTION_FROM_BELOW)});
  listener_->Clear();
  // The worker is held inside the notice of an addition while records and requests queue up behind it.
  listener_->ShutGate();
  std::vector<CRefTask*> gate{MitHandle("G", 100.5, 0)};
  ASSERT_EQ(mgr_.AddTasks(&gate), 1);
  ASSERT_TRUE(listener_->WaitHeld());
  MitRaiseTrade(100.6);  // touches A
  MitRaiseTrade(100.7);  // touches B, once it is there
  std::vector<CRefTask*> late{MitHandle("B", 100.7, MIT_DIRECTION_FROM_BELOW)};
  ASSERT_EQ(mgr_.AddTasks(&late), 1);
  ASSERT_EQ(mgr_.QueryTasks("", ""), 1);
  listener_->OpenGate();
  ASSERT_TRUE(listener_->WaitNotices(5));
  const std::vector<MitNotice> notices = listener_->Notices();
  ASSERT_EQ(MitCodes(notices), (std::vector<int>{MIT_NOTIFY_ADDED, MIT_NOTIFY_ADDED, MIT_NOTIFY_QUERY,
                                                 MIT_NOTIFY_TOUCHED, MIT_NOTIFY_TOUCHED}));
  EXPECT_EQ(notices[0].Ids(), "G");
  EXPECT_EQ(notices[1].Ids(), "B");
  EXPECT_EQ(notices[2].Ids(), "A,G,B");
  EXPECT_EQ(notices[3].Ids(), "A");
  EXPECT_EQ(notices[4].Ids(), "B");
  ASSERT_TRUE(PumpMessagesUntil([&] { return mgr_.GetTaskCount() == 1; }, kMitWaitMs));
}

TEST_F(MITEngineTest, RemovalsAndQueriesTellTheirRowsUnderAHeaderWhenOneCanBeMade) {
  Add({MitHandle("A", 100.5, MIT_DIRECTION_FROM_BELOW), nullptr, MitHandle("B", 90.5, MIT_DIRECTION_FROM_ABOVE)});
  EXPECT_EQ(mgr_.GetTaskCount(), 2);
  struct Step {
    const char* what;
    std::function<int(CTaskMgr&)> request;
    int code;
    std::string header;  // "account|product", empty: no header row
    std::string ids;
  };
  const std::string header = std::string(kDemoStockAccount) + "|" + kMitSymbol;
  const std::vector<std::string> unknown{"X", ""}, a{"A"};
  const Step steps[] = {
      {"keys no task has", [&](CTaskMgr& m) { return m.RemoveTasks(&unknown); }, MIT_NOTIFY_REMOVED, "", ""},
      {"every task", [](CTaskMgr& m) { return m.QueryTasks("", ""); }, MIT_NOTIFY_QUERY, header, "A,B"},
      {"an empty product is every task", [](CTaskMgr& m) { return m.QueryTasks(kDemoStockAccount, ""); },
       MIT_NOTIFY_QUERY, header, "A,B"},
      {"account and product", [](CTaskMgr& m) { return m.QueryTasks(kDemoStockAccount, kMitSymbol); },
       MIT_NOTIFY_QUERY, header, "A,B"},
      {"no task matches: the header says what was asked",
       [](CTaskMgr& m) { return m.QueryTasks(kDemoStockAccount, "2317.TW"); }, MIT_NOTIFY_QUERY,
       std::string(kDemoStockAccount) + "|2317.TW", ""},
      {"another account", [](CTaskMgr& m) { return m.QueryTasks("9809999", kMitSymbol); }, MIT_NOTIFY_QUERY,
       "9809999|" + std::string(kMitSymbol), ""},
      {"one key", [&](CTaskMgr& m) { return m.RemoveTasks(&a); }, MIT_NOTIFY_REMOVED, header, "A"},
      {"all", [](CTaskMgr& m) { return m.RemoveAllTasks(); }, MIT_NOTIFY_REMOVED_ALL, header, "B"},
      {"all of none", [](CTaskMgr& m) { return m.RemoveAllTasks(); }, MIT_NOTIFY_REMOVED_ALL, "", ""},
      {"nothing to query", [](CTaskMgr& m) { return m.QueryTasks("", ""); }, MIT_NOTIFY_QUERY, "", ""},
  };
  for (const Step& s : steps) {
    listener_->Clear();
    ASSERT_EQ(s.request(mgr_), 1) << s.what;
    ASSERT_TRUE(listener_->WaitNotices(1)) << s.what;
    const MitNotice n = listener_->Notices().front();
    EXPECT_EQ(n.code, s.code) << s.what;
    EXPECT_EQ(n.Ids(), s.ids) << s.what;
    const bool hasHeader = !n.rows.empty() && n.rows.front().kind == MIT_RECORD_HEADER;
    EXPECT_EQ(hasHeader ? n.rows.front().account + "|" + n.rows.front().product : std::string(), s.header) << s.what;
    if (hasHeader) { EXPECT_FALSE(n.rows.front().hasOrder) << s.what; }
    for (size_t i = hasHeader ? 1 : 0; i < n.rows.size(); ++i) {
      EXPECT_EQ(n.rows[i].kind, MIT_RECORD_TASK) << s.what;
      EXPECT_TRUE(n.rows[i].hasOrder) << s.what;
    }
  }
  EXPECT_EQ(mgr_.GetTaskCount(), 0);
  EXPECT_EQ(mgr_.RemoveTasks(nullptr), 0);
  EXPECT_EQ(mgr_.AddTasks(nullptr), 0);
  EXPECT_EQ(mgr_.Reserved(1), 0);
}

TEST_F(MITEngineTest, TasksTouchedByOneRecordAreToldAndSentInListOrderAndDropped) {
  Add({MitHandle("A", 100.5, MIT_DIRECTION_FROM_BELOW), MitHandle("C", 101.0, MIT_DIRECTION_FROM_BELOW),
       MitHandle("B", 100.6, MIT_DIRECTION_FROM_BELOW)});
  listener_->Clear();
  const size_t booked = BrokerOrders();
  MitRaiseTrade(100.6);
  ASSERT_TRUE(listener_->WaitNotices(2));
  ASSERT_TRUE(PumpMessagesUntil([&] { return mgr_.GetTaskCount() == 1; }, kMitWaitMs));
  const std::vector<MitNotice> notices = listener_->Notices();
  ASSERT_EQ(MitCodes(notices), (std::vector<int>{MIT_NOTIFY_TOUCHED, MIT_NOTIFY_TOUCHED}));
  EXPECT_EQ(notices[0].Ids(), "A");
  EXPECT_EQ(notices[1].Ids(), "B");
  // Both went to the broker without a question, in the list's order, once the pass had dropped them.
  ASSERT_TRUE(PumpMessagesUntil([&] { return BrokerOrders() >= booked + 2; }, kMitWaitMs));
  const std::vector<CSimStockBook::Order> book = broker_->StockOrders();
  ASSERT_EQ(book.size(), booked + 2);
  EXPECT_DOUBLE_EQ(book[booked].price, 100.5);
  EXPECT_DOUBLE_EQ(book[booked + 1].price, 100.6);
  EXPECT_EQ(book[booked].account, kDemoStockAccount);
  // The one left is C: a second pass of the same price touches nothing.
  listener_->Clear();
  ASSERT_EQ(mgr_.QueryTasks("", ""), 1);
  ASSERT_TRUE(listener_->WaitNotices(1));
  EXPECT_EQ(listener_->Notices().front().Ids(), "C");
}

// An order of another library: the trade helper neither dates nor sends it.
class ForeignLibraryOrder final : public IZROrder {
 public:
  int GetOrderType() const override { return 7; }
  std::string GetProdID() const override { return kMitSymbol; }
  char GetBS() const override { return 'B'; }
  int GetVol() const override { return 1000; }
  double GetUserPrice() const override { return 100.5; }
  double GetPrice() const override { return 100.5; }
  char GetCond() const override { return 'R'; }
  int GetOffset() const override { return 0; }
  std::string GetAccDeal() const override { return kDemoStockAccount; }
  BOOL CopyOrder(IZROrder*) const override { return FALSE; }
  void SetPrice(double) override {}
  void Release() override { delete this; }

 private:
  ~ForeignLibraryOrder() override = default;
};

TEST_F(MITEngineTest, ATouchedTaskWhoseOrderCannotBeSentIsStillToldAndDropped) {
  auto* task = new CMITTask;
  ASSERT_EQ(task->Init("U", new ForeignLibraryOrder, MIT_STEPS_KEEP_PRICE, MIT_DIRECTION_FROM_BELOW), 1);
  auto* handle = new CRefTask;
  handle->SetTask(task);
  Add({handle});
  listener_->Clear();
  const size_t booked = BrokerOrders();
  MitRaiseTrade(100.5);
  ASSERT_TRUE(listener_->WaitNotices(1));
  EXPECT_EQ(listener_->Notices().front().code, MIT_NOTIFY_TOUCHED);
  ASSERT_TRUE(PumpMessagesUntil([&] { return mgr_.GetTaskCount() == 0; }, kMitWaitMs));
  EXPECT_EQ(BrokerOrders(), booked);
}

TEST_F(MITEngineTest, TwoHandlesOfOneKeyAreBothCheckedAndBothFire) {
  Add({MitHandle("K", 100.5, MIT_DIRECTION_FROM_BELOW)});
  Add({MitHandle("K", 100.7, MIT_DIRECTION_FROM_BELOW)});
  EXPECT_EQ(mgr_.GetTaskCount(), 2);
  listener_->Clear();
  MitRaiseTrade(100.7);
  ASSERT_TRUE(listener_->WaitNotices(2));
  EXPECT_EQ(MitCodes(listener_->Notices()), (std::vector<int>{MIT_NOTIFY_TOUCHED, MIT_NOTIFY_TOUCHED}));
  ASSERT_TRUE(PumpMessagesUntil([&] { return mgr_.GetTaskCount() == 0; }, kMitWaitMs));
}

// A pass writes its tasks' lines together, but before anyone hears of a touch: while the listener holds the
// worker in the notice of the touch, the log tells of the tasks checked up to it and of nothing after, and
// holds the line the listener wrote.
TEST_F(MITEngineTest, APassesLinesAreInTheLogBeforeTheListenerHearsOfTheTouch) {
  Add({MitHandle("LOGX", 101.0, MIT_DIRECTION_FROM_BELOW), MitHandle("LOGA", 100.5, MIT_DIRECTION_FROM_BELOW),
       MitHandle("LOGY", 101.0, MIT_DIRECTION_FROM_BELOW)});
  listener_->Clear();
  listener_->LogOnNotice("LOGLISTENER heard a notice");
  listener_->ShutGate();
  MitRaiseTrade(100.6);
  ASSERT_TRUE(listener_->WaitHeld());  // in the notice of LOGA's touch
  std::string text = MitLogText();
  EXPECT_EQ(MitCount(text, "LOGLISTENER heard a notice"), 1u) << "what the listener writes goes out at once";
  EXPECT_EQ(MitCount(text, "LOGX CMITTask::CheckTask - TickUpdate Acc:"), 1u) << text;
  EXPECT_EQ(MitCount(text, "LOGA CMITTask::CheckTask - TickUpdate Acc:"), 1u) << text;
  EXPECT_EQ(MitCount(text, "LOGA CMITTask::CheckTask - TickUpdate SendOrder"), 1u) << text;
  EXPECT_EQ(MitCount(text, "LOGY CMITTask::CheckTask"), 0u) << "not checked yet";
  EXPECT_LT(text.find("LOGX CMITTask::CheckTask"), text.find("LOGA CMITTask::CheckTask"));
  // The tick line in full, as the printf form of it reads.
  IZROrder* order = MitOrder(101.0);
  const std::vector<BYTE> bytes = MitTradeRecord(100.6);
  std::string volumeText;
  const int totalVolume = FormatTotalVolume(reinterpret_cast<const AlertRecord*>(bytes.data()), kFieldTotalVolume,
                                            volumeText);
  const std::string tickLine =
      StrFormat("I LOGX CMITTask::CheckTask - TickUpdate Acc:%s BS:B Vol:%d Offset:%s Cond:%s SymbolID:%s "
                "TickType:%d, TotalVol = %d\n",
                order->GetAccDeal().c_str(), order->GetVol(),
                CTradeFormatUtil::GetOffserString(order->GetOffset()).c_str(),
                CTradeFormatUtil::GetCondString(order->GetCond()).c_str(), kMitSymbol, 1, totalVolume);
  order->Release();
  EXPECT_EQ(MitCount(text, tickLine), 1u) << tickLine << text;
  listener_->OpenGate();
  ASSERT_TRUE(PumpMessagesUntil([&] { return mgr_.GetTaskCount() == 2; }, kMitWaitMs));
  // The pass's end writes the rest.
  ASSERT_TRUE(PumpMessagesUntil([&] { return MitCount(MitLogText(), "LOGY CMITTask::CheckTask") == 1; }, kMitWaitMs));
  text = MitLogText();
  EXPECT_LT(text.find("LOGA CMITTask::CheckTask - TickUpdate SendOrder"), text.find("LOGY CMITTask::CheckTask"));
}

TEST_F(MITEngineTest, AStopDuringAPassLeavesTheRestUnchecked) {
  Add({MitHandle("S1", 100.5, MIT_DIRECTION_FROM_BELOW), MitHandle("S2", 100.5, MIT_DIRECTION_FROM_BELOW),
       MitHandle("S3", 100.5, MIT_DIRECTION_FROM_BELOW)});
  listener_->Clear();
  const size_t booked = BrokerOrders();
  listener_->ShutGate();
  MitRaiseTrade(100.5);
  ASSERT_TRUE(listener_->WaitHeld());  // in the notice of S1's touch
  std::atomic<bool> stopped{false};
  std::thread stopper([&] {
    mgr_.Term();
    stopped = true;
  });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));  // the stop flag is set meanwhile
  listener_->OpenGate();
  // The send runs its answer through this thread.
  EXPECT_TRUE(PumpMessagesUntil([&] { return stopped.load(); }, kMitWaitMs));
  stopper.join();
  const std::vector<MitNotice> notices = listener_->Notices();
  ASSERT_EQ(notices.size(), 1u);
  EXPECT_EQ(notices[0].Ids(), "S1");
  // S1 was touched before the pass looked at the stop, and its order went out before the stop ended; S2 and S3
  // were never checked.
  EXPECT_EQ(BrokerOrders(), booked + 1);
  EXPECT_EQ(mgr_.GetTaskCount(), 0);
  EXPECT_EQ(mgr_.AddTasks(nullptr), 0);
  std::vector<CRefTask*> none;
  EXPECT_EQ(mgr_.AddTasks(&none), 0) << "no engine: every operation answers 0";
  EXPECT_EQ(mgr_.RemoveAllTasks(), 0);
  EXPECT_EQ(mgr_.QueryTasks("", ""), 0);
}

TEST_F(MITEngineTest, AWorkerHeldPastTheStopsBoundIsToldOfAndLeftToEndItsPass) {
  listener_->ShutGate();
  std::vector<CRefTask*> handles{MitHandle("H", 100.5, MIT_DIRECTION_FROM_BELOW)};
  ASSERT_EQ(mgr_.AddTasks(&handles), 1);
  ASSERT_TRUE(listener_->WaitHeld());
  const int finishedBefore = listener_->Finished();
  std::atomic<bool> stopped{false};
  std::thread stopper([&] {
    mgr_.Term();
    stopped = true;
  });
  const std::string line = "CTaskAlgm1::Stop - the worker still runs 5000 ms after the stop";
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(MIT_WORKER_STOP_WAIT_MS + 5000);
  while (MitCount(MitLogText(), line) == 0 && std::chrono::steady_clock::now() < until)
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
  EXPECT_EQ(MitCount(MitLogText(), line), 1u);
  EXPECT_FALSE(stopped) << "the stop waits for the pass under way";
  EXPECT_EQ(listener_->Finished(), finishedBefore) << "the worker is still in the listener";
  listener_->OpenGate();
  EXPECT_TRUE(PumpMessagesUntil([&] { return stopped.load(); }, kMitWaitMs));
  stopper.join();
  EXPECT_EQ(listener_->Finished(), finishedBefore + 1) << "the worker ran its listener to the end: never killed";
}

TEST_F(MITEngineTest, ARecordShorterThanItsHeaderSaysIsDroppedAndToldOncePerSymbol) {
  Add({MitHandle("R", 100.5, MIT_DIRECTION_FROM_BELOW)});
  listener_->Clear();
  std::vector<BYTE> cut = MitTradeRecord(101);
  cut.pop_back();
  HQTestRaiseAlertEvent(kAlertRecordKindTick, cut);
  HQTestRaiseAlertEvent(kAlertRecordKindTick, cut);
  HQTestRaiseAlertEvent(kAlertRecordKindTick, std::vector<BYTE>(cut.begin(), cut.begin() + 20));
  MitRaiseTrade(100.4);  // whole, not touching: the worker has seen every record before this one is done
  std::vector<CRefTask*> probe{MitHandle("P", 1, 0)};
  ASSERT_EQ(mgr_.AddTasks(&probe), 1);
  ASSERT_TRUE(listener_->WaitNotices(1));
  EXPECT_EQ(MitCodes(listener_->Notices()), std::vector<int>{MIT_NOTIFY_ADDED}) << "no cut record touched R";
  EXPECT_EQ(mgr_.GetTaskCount(), 2);
  if (MitLog().IsEnabled(KVLOG_TRACE)) {
    const std::string text = MitLogText();
    EXPECT_EQ(MitCount(text, "shorter than its header says; dropped (Symbol:2330.TW)"), 1u);
    EXPECT_EQ(MitCount(text, "shorter than its header says; dropped (Symbol:)"), 1u);
  }
}

TEST_F(MITEngineTest, TasksForAnAccountTheTradeServiceDoesNotHaveAreRefused) {
  auto* foreign = new CMITTask;
  ASSERT_EQ(foreign->Init("F", MitOrder(100.5, kOrderSideBuy, "0000000"), 0, MIT_DIRECTION_FROM_BELOW), 1);
  auto* handle = new CRefTask;
  handle->SetTask(foreign);
  CRefTask* own = MitHandle("O", 100.5, MIT_DIRECTION_FROM_BELOW);
  std::vector<CRefTask*> handles{own, handle};
  EXPECT_EQ(mgr_.AddTasks(&handles), 0);
  EXPECT_EQ(handle->GetRefCount(), 0) << "nothing was taken: the creator keeps both";
  EXPECT_EQ(own->GetRefCount(), 0);
  EXPECT_GE(MitCount(MitLogText(), "CTaskMgr::AddTasks - the task F is for the account 0000000"), 1u);
  delete handle;
  delete own;
  MitRaiseTrade(101);
  std::vector<CRefTask*> probe{MitHandle("P", 1, 0)};
  ASSERT_EQ(mgr_.AddTasks(&probe), 1);
  ASSERT_TRUE(listener_->WaitNotices(1));
  EXPECT_EQ(MitCodes(listener_->Notices()), std::vector<int>{MIT_NOTIFY_ADDED});
  EXPECT_EQ(mgr_.GetTaskCount(), 1);
}

TEST_F(MITEngineTest, EnginesStartAndEndWhileTheServiceDeliversRecords) {
  std::atomic<bool> running{true};
  std::thread feed([&] {
    while (running) MitRaiseTrade(100.5);
  });
  IZRApp* app = demo_->App();
  for (int round = 0; round < 20; ++round) {
    CTaskMgr engine;
    ASSERT_EQ(engine.Init(app->GetHelper(), app->GetTradeHelper(), nullptr), 1);
    std::vector<CRefTask*> handles{MitHandle("T", 200, MIT_DIRECTION_FROM_BELOW)};
    ASSERT_EQ(engine.AddTasks(&handles), 1);
    if (round % 2 == 0) engine.Term();
  }
  running = false;
  feed.join();
  CTaskMgr idle;
  EXPECT_EQ(idle.GetTaskCount(), 0);
  EXPECT_EQ(idle.Init(nullptr, nullptr, nullptr), 0);
}

}  // namespace

namespace {

// Whether an engine starts when its worker thread cannot be made (the address space left is smaller than a
// thread's stack): 0 when Init refused and every operation of the host answers 0.
int StartWithoutRoomForAThread() {
  CZRHelperImp helper;
  helper.CreateSubHelpers();
  CZRTradeHelperImp trade(nullptr);
  long pages = 0;
  std::ifstream("/proc/self/statm") >> pages;
  rlimit limit{};
  limit.rlim_cur = limit.rlim_max = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) + (1 << 20);
  if (setrlimit(RLIMIT_AS, &limit) != 0) return 2;
  CTaskMgr mgr;
  const int started = mgr.Init(&helper, &trade, nullptr);
  std::vector<CRefTask*> none;
  std::vector<std::string> keys;
  const int answers = mgr.AddTasks(&none) + mgr.RemoveTasks(&keys) + mgr.RemoveAllTasks() + mgr.QueryTasks("", "") +
                      mgr.GetTaskCount();
  return started == 0 && answers == 0 ? 0 : 1;
}

TEST(MITEngineStartTest, AnEngineWhoseWorkerCannotStartIsNoEngine) {
  // A new process of its own: one that ran threads keeps their stacks for new ones, which need no new memory.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(std::_Exit(StartWithoutRoomForAThread()), ::testing::ExitedWithCode(0), "");
}

}  // namespace
