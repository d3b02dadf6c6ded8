// The notice fan-out: 1,000 dynamic fill reports handed to the notice window as the message manager hands
// them over (each built into a record and queued under the lock, the flush posted), then the one flush that
// notifies them all. The figure to reach: at least 20,000 reports a second on one core (reports_per_s). The
// host stands where the frame manager stands and takes every notice; the sound is off.

#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <string>

#include "config/UserSettings.h"
#include "ext/messaging/MsgSymbol.h"
#include "ext/trade/Order.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WinApp.h"
#include "trade/notices/ActReportConstants.h"
#include "trade/notices/ActReportWnd.h"

namespace {

constexpr int kReports = 1000;

class CountingHost : public IActReportHost {
 public:
  void AddTradeDataSink(ITradeDataUpdateEvent*) override {}
  void RemoveTradeDataSink(ITradeDataUpdateEvent*) override {}
  std::string GetTSID(int) const override { return "BENCH"; }
  BOOL RefreshHoldings(int, int) override {
    ++refreshes;
    return TRUE;
  }
  int ShowActReport(const COrder&) override {
    ++shown;
    return 1;
  }
  void FlashActReport(const COrder&) override {}
  BOOL IsTradeEdition() const override { return TRUE; }
  long shown = 0, refreshes = 0;
};

std::string FillReport(int n) {
  return std::string("1\x06" "2\x07" "3\x06M1\x07" "4\x06K1\x07" "5\x06" "3\x05") + "1\x06" "4\x07" "4\x06" "B" +
         std::to_string(n) + "\x07" "30\x06" "20261220\x07" "31\x06" "101500\x07" "59\x06" "101500.250\x07"
         "9\x06" "2330\x07" "8\x06" "B\x07" "18\x06" "590.5\x07" "22\x06" "1";
}

void BM_NoticeFanOut(benchmark::State& state) {
  EnsureApplicationInstance();
  GetUserSettings().SetLoginInfoInt(kLoginInfoActReportSound, 0);
  CountingHost host;
  CWnd parent;
  parent.CreateHidden("BenchActReportParent");
  CActReportWnd window(&host);
  window.CreateChild(&parent);
  CMsgSymbol symbol(0, 1, "M1", "K1", "K1", 0);
  double seconds = 0;
  long reports = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kReports; ++i) {
      symbol.SetDynamicInstData(FillReport(i));
      window.OnTradeDataUpdate(kTradeDataDynamic, &symbol);
    }
    PumpMessagesUntil([&] { return window.GetQueuedCount() == 0; }, 10000);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    reports += kReports;
  }
  state.counters["reports"] = static_cast<double>(reports);
  state.counters["notified"] = static_cast<double>(host.shown);
  state.counters["reports_per_s"] = seconds > 0 ? reports / seconds : 0;
  window.DestroyWindow();
  parent.DestroyWindow();
}
BENCHMARK(BM_NoticeFanOut)->Unit(benchmark::kMillisecond);

}  // namespace
