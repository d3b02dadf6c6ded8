// The fills grids' list under a burst: one trade message of 1,000 report lines fed into a show list that already
// holds its 300 items (newer and older lines mixed, so both the walk to the place and the drop of the oldest
// run). The figure to reach: at least 10,000 lines a second on one core (lines_per_s). The anchor, measured in
// the same run, copies the message's 1,000 lines and the full list, which every feed does at least.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "controls/MatchReportShowList.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/messaging/MsgSymbol.h"
#include "ext/symbols/StaticKey.h"
#include "ext/trade/TradeMsgProxy.h"
#include "ext/trade/TradeProxyConstants.h"
#include "ext/trade/TradeTestSwitch.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr int kLines = 1000;
constexpr const char* kChannel = "RPT1";
constexpr const char* kAccount = "1234567";

std::string StockLine(int time, int serial, int quantity) {
  std::string line = StrFormat("10011234567A%04d20B2330  %08d%08d", serial % 10000, 58000 + serial % 50, quantity);
  line += std::string(14, ' ') + StrFormat("20261218%06d%08d", time, serial);
  line.resize(HVM_RECORD_LENGTH, ' ');
  return line;
}

// A time of day HHMMSS n seconds after 09:00:00.
int TimeAt(int n) { return 90000 + n / 3600 * 10000 + n / 60 % 60 * 100 + n % 60; }

struct Burst {
  CMsgSymbol symbol{0, HVP_MARKET_STOCK, kChannel, kAccount, kAccount, 0};
  CMatchReportShowList full;

  Burst() {
    HQTestReset(3);
    HVTestReset();
    CStaticKey::Register(CStockAttr("2330.TW", 1, 2));
    symbol.Register();
    std::string xml = "<Result><Msgs Last='1'>";
    for (int i = 0; i < kLines; ++i) {
      // Every third line is older than the whole list; the others fall between its items.
      const int time = i % 3 == 0 ? TimeAt(i % 600) : TimeAt(3600 + (i * 7919) % 7200);
      xml += "<Rec Key='" + std::string(kAccount) + "' Index='" + std::to_string(i + 1) + "' Data='" +
             StockLine(time, 1000 + i, 1000 + i) + "'/>";
    }
    xml += "</Msgs></Result>";
    HVTestTakeMsgAnswer(kChannel, xml, true);
    symbol.UpdateData(1, kLines);
    for (int i = 0; i < 300; ++i) {
      CMatchReportShowItem item;
      item.ParseStockRecord(StockLine(TimeAt(1800 + i * 30), i, 500 + i), i, kChannel);
      full.Insert(item);
    }
  }
  ~Burst() {
    symbol.Unregister();
    CStaticKey::ClearAll();
    HVTestReset();
  }
};

void BM_ReportLinesIntoAFullList(benchmark::State& state) {
  Burst burst;
  double seconds = 0;
  long lines = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CMatchReportShowList list = burst.full;
    list.AddMessage(&burst.symbol);
    benchmark::DoNotOptimize(list.GetSize());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    lines += kLines;
  }
  state.counters["lines_per_s"] = seconds > 0 ? lines / seconds : 0;
}
BENCHMARK(BM_ReportLinesIntoAFullList)->Unit(benchmark::kMillisecond);

void BM_AnchorCopyLinesAndList(benchmark::State& state) {
  Burst burst;
  double seconds = 0;
  long lines = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    CMatchReportShowList list = burst.full;
    std::vector<std::string> copy = burst.symbol.GetRows();
    benchmark::DoNotOptimize(copy.data());
    benchmark::DoNotOptimize(list.GetSize());
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    lines += kLines;
  }
  state.counters["lines_per_s"] = seconds > 0 ? lines / seconds : 0;
}
BENCHMARK(BM_AnchorCopyLinesAndList)->Unit(benchmark::kMillisecond);

}  // namespace
