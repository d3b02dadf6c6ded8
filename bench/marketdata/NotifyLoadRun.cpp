// Load run, started by hand (not a test): the simulated market at ten times its rate moves in real time on the
// data service's pump thread while this thread takes every notification through the data-service manager to a
// pane that reads each symbol's newest quote. Every few seconds and at the end it prints the trades, the
// notifications posted and received, this thread's posted-message queue (now and its high-water mark), the
// notifications waiting to be pulled and the resident memory. With --stall-ms the thread handles nothing for
// that long in each period, as a window thread busy painting would, so only coalescing keeps the queue bounded.
// --kinds 0 subscribes nothing: the market alone, to tell its own growth from the road's.
//
//   vk_marketdata_load [--seconds 60] [--times 10] [--period-ms 5000] [--stall-ms 0] [--kinds 7]

#include <unistd.h>

#include <algorithm>
#include <bit>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <thread>

#include "bench/marketdata/NotifyRoad.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "sim/market/SimMarket.h"

namespace {

using Clock = std::chrono::steady_clock;

struct Options {
  int seconds = 60;
  int times = 10;  // multiple of the market's own rate
  int periodMs = 5000;
  int stallMs = 0;
  int kinds = HQ_SUB_QUOTE | HQ_SUB_TICK | HQ_SUB_LIST;
};

bool ParseOptions(int argc, char** argv, Options* o) {
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string name = argv[i];
    const int value = std::atoi(argv[i + 1]);
    if (name == "--seconds") o->seconds = value;
    else if (name == "--times") o->times = value;
    else if (name == "--period-ms") o->periodMs = value;
    else if (name == "--stall-ms") o->stallMs = value;
    else if (name == "--kinds") o->kinds = value;
    else return false;
  }
  return (argc % 2) == 1 && o->seconds > 0 && o->times > 0 && o->periodMs > 0 && o->stallMs >= 0 &&
         o->stallMs < o->periodMs && o->kinds >= 0;
}

double ResidentMiB() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

struct Row {
  double seconds = 0;
  int trades = 0;
  int posted = 0;
  std::int64_t received = 0;
  size_t queued = 0;
  size_t highWater = 0;
  size_t waiting = 0;
  double rssMiB = 0;
};

Row Measure(const CNotifyRoad& road, Clock::time_point start) {
  Row r;
  r.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  std::int64_t frameTime = 0;
  int reconnects = 0;
  HQGetFrameSummary(&frameTime, &r.trades, &r.posted, &reconnects);
  r.received = road.Received();
  const MessageQueueStatus q = GetMessageQueueStatus();
  r.queued = q.posted;
  r.highWater = q.postedHighWater;
  r.waiting = HQTestPendingNotifies().size();
  r.rssMiB = ResidentMiB();
  return r;
}

void Print(const Row& r) {
  std::printf("%7.1f %10d %10d %10lld %7zu %10zu %8zu %9.1f\n", r.seconds, r.trades, r.posted,
              static_cast<long long>(r.received), r.queued, r.highWater, r.waiting, r.rssMiB);
  std::fflush(stdout);
}

// Handles messages for ms (sleeping a little whenever the queue is empty rather than spinning).
void HandleFor(int ms) {
  const auto end = Clock::now() + std::chrono::milliseconds(ms);
  PumpMessagesUntil(
      [end] {
        if (GetMessageQueueStatus().posted == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        return Clock::now() >= end;
      },
      static_cast<DWORD>(ms));
}

}  // namespace

int main(int argc, char** argv) {
  Options o;
  if (!ParseOptions(argc, argv, &o)) {
    std::fprintf(stderr, "usage: %s [--seconds 60] [--times 10] [--period-ms 5000] [--stall-ms 0] [--kinds 7]\n",
                 argv[0]);
    return 2;
  }
  SetMessageQueueLogHook([](const std::string& line) { std::printf("log: %s\n", line.c_str()); });
  const int rate = static_cast<int>(CSimMarket::kDefaultRate) * o.times;
  CNotifyRoad road;
  if (!road.Open(rate, {HQ_EXCH_TW, HQ_EXCH_TF, HQ_EXCH_HK, HQ_EXCH_SH, HQ_EXCH_SZ}, o.kinds, true)) {
    std::fprintf(stderr, "the data-service manager could not start\n");
    return 1;
  }
  std::printf("market rate %d trades/s (%d times its own) for %d s; %d symbols subscribed for kinds %d (1 quote, 2 tick, "
              "4 list quote); the thread stalls %d ms every %d ms\n",
              rate, o.times, o.seconds, road.Symbols(), o.kinds, o.stallMs, o.periodMs);
  std::printf("%7s %10s %10s %10s %7s %10s %8s %9s\n", "seconds", "trades", "posted", "received", "queued",
              "queue-high", "waiting", "RSS-MiB");
  const Clock::time_point start = Clock::now();
  Row first = Measure(road, start);
  Print(first);
  HQTestSetPumpRate(rate);  // the market moves in real time on the service's thread from here
  double maxRss = first.rssMiB;
  for (;;) {
    const double left = o.seconds - std::chrono::duration<double>(Clock::now() - start).count();
    if (left <= 0) break;
    const int period = std::min(o.periodMs, static_cast<int>(left * 1000) + 1);
    const int stall = std::min(o.stallMs, period);
    if (stall > 0) std::this_thread::sleep_for(std::chrono::milliseconds(stall));
    HandleFor(period - stall);
    const Row row = Measure(road, start);
    maxRss = std::max(maxRss, row.rssMiB);
    Print(row);
  }
  HQTestSetPumpRate(0);
  PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, 10000);
  const Row last = Measure(road, start);
  maxRss = std::max(maxRss, last.rssMiB);
  const int kindCount = std::popcount(static_cast<unsigned>(o.kinds & (HQ_SUB_QUOTE | HQ_SUB_TICK | HQ_SUB_LIST)));
  std::printf("end: %d trades, %d notifications posted, %lld received; queue high-water %zu (bound: %d symbols x %d "
              "kinds = %d, plus what is not market data); %zu waiting; RSS %.1f MiB at the start, %.1f at the end, "
              "%.1f at most\n",
              last.trades, last.posted, static_cast<long long>(last.received), last.highWater, road.Symbols(),
              kindCount, road.Symbols() * kindCount, last.waiting, first.rssMiB, last.rssMiB, maxRss);
  // What the resident memory may grow by: the simulated market keeps every trade of the day.
  std::printf("the market keeps the day's %d trades: %.1f MiB of ticks before the vectors' spare room\n", last.trades,
              static_cast<double>(last.trades) * sizeof(SimTick) / (1024.0 * 1024.0));
  return 0;
}
