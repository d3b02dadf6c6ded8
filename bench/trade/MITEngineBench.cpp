// The market-if-touched engine's hot path. First, alert records a second through the engine's worker with 1,000
// tasks in its list, 10 of them on the records' symbol (each of those reads the record's price, volume and time
// and writes its line to the "ZAZarav" log, as in the program; none is touched): the figure to reach is at least
// 20,000 records a second on one core (records_per_s; records_per_cpu_s counts the process's CPU time instead of
// the clock's, which is what one core gives when the machine is shared). Its anchor, measured in the same run, is the least a pass
// must do: one comparison of each task's symbol with the record's. Second, the data service thread's share of a
// record (the engine's alert callback: the check, one copy and one queue append): the figure to reach is under
// 1 us a record (ns_per_record), beside an anchor of one allocation, copy and locked append.

#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <ctime>
#include <condition_variable>
#include <cstring>
#include <deque>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "app/AppLogs.h"
#include "app/ZRHelperImp.h"
#include "app/ZRTradeHelperImp.h"
#include "ext/marketdata/AlertRecord.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/trade/ZROrder.h"
#include "platform/core/StrFormat.h"
#include "testsupport/TempFolder.h"
#include "trade/strategy/AlertRecordFields.h"
#include "trade/strategy/MITConstants.h"
#include "trade/strategy/MITTask.h"
#include "trade/strategy/RefTask.h"
#include "trade/strategy/TaskAlgm1.h"
#include "trade/strategy/TaskMgr.h"
#include "trade/strategy/ThreadHost.h"

namespace {

constexpr int kTasks = 1000;
constexpr int kOnSymbol = 10;
constexpr int kRecordsPerRound = 2000;
constexpr int kBatch = 1000;  // calls timed together
constexpr const char* kSymbol = "2330.TW";
constexpr const char* kSentinelSymbol = "2317.TW";
// The demo's log levels (every level, trace too).
constexpr DWORD kDemoLogLevels = 511;

std::vector<BYTE> Trade(const char* code, double price) {
  AlertRecordValues v;
  v.exchange = 1;
  v.code = code;
  v.time = 100000;
  v.quoteType = 3;
  v.tickType = 1;
  v.quote = {{5, '0'}, {52, 5000}};
  v.tick = {{48, price * 100}, {51, 1}, {52, 5000}};
  return BuildAlertRecord(v);
}

IZROrder* Order(const std::string& symbol, double touch) {
  COrder order;
  order.account = "9801234";
  order.symbolId = symbol;
  order.side = kOrderSideBuy;
  order.quantity = 1000;
  order.price = touch;
  return new CZROrder(order, touch);
}

CRefTask* Handle(const std::string& id, const std::string& symbol, double touch) {
  auto* task = new CMITTask;
  task->Init(id, Order(symbol, touch), MIT_STEPS_KEEP_PRICE, MIT_DIRECTION_FROM_BELOW);
  auto* handle = new CRefTask;
  handle->SetTask(task);
  return handle;
}

// The program's helpers and its logs in a folder of the run's own.
struct Helpers {
  TempFolder folder{"mit-bench"};
  CZRHelperImp helper;
  CZRTradeHelperImp trade{nullptr};
  Helpers() {
    HQTestReset(1);
    OpenProgramLogs(folder.Path(), kDemoLogLevels, false, 30);
    helper.CreateSubHelpers();
  }
  ~Helpers() { KVLogFini(); }
};

// The engine's host in the bench: the program's helpers; touched tasks counted, nothing sent.
class BenchHost : public IThreadHost {
 public:
  explicit BenchHost(Helpers& h) : h_(h) {}
  IZRMITLogHelper* GetMITLogHelper() override { return h_.helper.GetMITLogHelper(); }
  IZRHelper* GetHelper() override { return &h_.helper; }
  IZRTradeHelper* GetTradeHelper() override { return &h_.trade; }
  int NotifyTaskRecords(int code, ZRQTRecords*) override {
    if (code == MIT_NOTIFY_TOUCHED) {
      std::lock_guard<std::mutex> lock(mutex_);
      ++touched_;
      changed_.notify_all();
    }
    return 0;  // the engine frees the rows
  }
  int Ready2SendOrder(CRefTask*) override { return 0; }
  void WaitTouched(int count) {
    std::unique_lock<std::mutex> lock(mutex_);
    changed_.wait(lock, [&] { return touched_ >= count; });
  }

 private:
  Helpers& h_;
  std::mutex mutex_;
  std::condition_variable changed_;
  int touched_ = 0;
};

// The CPU time the whole process has used: the engine's worker, and the bench's thread while it queues.
double ProcessCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

std::unique_ptr<BYTE[]> Copy(const std::vector<BYTE>& record) {
  std::unique_ptr<BYTE[]> copy(new BYTE[record.size()]);
  std::memcpy(copy.get(), record.data(), record.size());
  return copy;
}

void BM_RecordsThroughTheEngine(benchmark::State& state) {
  Helpers helpers;
  BenchHost host(helpers);
  auto* engine = new CTaskAlgm1;
  if (engine->SetHost(&host) == 0) {
    state.SkipWithError("the engine's worker did not start");
    return;
  }
  std::vector<CRefTask*> handles;
  for (int i = 0; i < kTasks; ++i) {
    // The other symbols are ids of no symbol of the market: the tasks subscribe nothing and reject at once.
    const std::string symbol = i < kOnSymbol ? std::string(kSymbol) : StrFormat("%04d.TW", 9000 + i);
    handles.push_back(Handle(StrFormat("T%04d", i), symbol, 900.0));
  }
  engine->AddTasks(&handles);
  const std::vector<BYTE> record = Trade("2330", 500.0);
  const std::vector<BYTE> sentinel = Trade("2317", 50.0);
  int rounds = 0;
  double seconds = 0, cpuSeconds = 0;
  long records = 0;
  for (auto _ : state) {
    // A task on another symbol that the round's last record touches: the round is done when it is told.
    std::vector<CRefTask*> marker{Handle("END", kSentinelSymbol, 1.0)};
    engine->AddTasks(&marker);
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    for (int i = 0; i < kRecordsPerRound; ++i) engine->PushAlertRecord(Copy(record));
    engine->PushAlertRecord(Copy(sentinel));
    host.WaitTouched(++rounds);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpuSeconds += ProcessCpuSeconds() - cpuStart;
    records += kRecordsPerRound + 1;
  }
  state.counters["records_per_s"] = seconds > 0 ? records / seconds : 0;
  state.counters["records_per_cpu_s"] = cpuSeconds > 0 ? records / cpuSeconds : 0;
  engine->Shutdown();
}
BENCHMARK(BM_RecordsThroughTheEngine)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_AnchorCompareEveryTasksSymbol(benchmark::State& state) {
  std::vector<std::string> symbols;
  for (int i = 0; i < kTasks; ++i) symbols.push_back(i < kOnSymbol ? std::string(kSymbol) : StrFormat("%04d.TW", 9000 + i));
  const std::vector<BYTE> record = Trade("2330", 500.0);
  double seconds = 0, cpuSeconds = 0;
  long records = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    const double cpuStart = ProcessCpuSeconds();
    int matched = 0;
    for (int r = 0; r < kRecordsPerRound; ++r) {
      const std::unique_ptr<BYTE[]> copy = Copy(record);
      const std::string id = GetSymbolIDOf(reinterpret_cast<const AlertRecord*>(copy.get()));
      for (const std::string& s : symbols) matched += s == id;
    }
    benchmark::DoNotOptimize(matched);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    cpuSeconds += ProcessCpuSeconds() - cpuStart;
    records += kRecordsPerRound;
  }
  state.counters["records_per_s"] = seconds > 0 ? records / seconds : 0;
  state.counters["records_per_cpu_s"] = cpuSeconds > 0 ? records / cpuSeconds : 0;
}
BENCHMARK(BM_AnchorCompareEveryTasksSymbol)->Unit(benchmark::kMillisecond);

void BM_DataServiceThreadsShare(benchmark::State& state) {
  Helpers helpers;
  CTaskMgr mgr;
  if (mgr.Init(&helpers.helper, &helpers.trade, nullptr) == 0) {
    state.SkipWithError("the engine did not start");
    return;
  }
  const std::vector<BYTE> record = Trade("2330", 500.0);
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i)
      CTaskMgr::OnAlertEvent(kAlertRecordKindTick, record.data(), static_cast<int>(record.size()));
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["ns_per_record"] = seconds * 1e9 / (static_cast<double>(state.iterations()) * kBatch);
  mgr.Term();
}
BENCHMARK(BM_DataServiceThreadsShare);

void BM_AnchorAllocateCopyAndQueue(benchmark::State& state) {
  const std::vector<BYTE> record = Trade("2330", 500.0);
  std::mutex mutex;
  std::deque<std::unique_ptr<BYTE[]>> queue;
  double seconds = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kBatch; ++i) {
      std::unique_ptr<BYTE[]> copy = Copy(record);
      std::lock_guard<std::mutex> lock(mutex);
      queue.push_back(std::move(copy));
    }
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    queue.clear();
  }
  state.counters["ns_per_record"] = seconds * 1e9 / (static_cast<double>(state.iterations()) * kBatch);
}
BENCHMARK(BM_AnchorAllocateCopyAndQueue);

}  // namespace
