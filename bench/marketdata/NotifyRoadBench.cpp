// The notification road on one core: the simulated market trades, the data service posts WM_HQ_DATA_NOTIFY to
// the data-service manager's window, the manager pulls, filters and relays each one to a registered window.
// Items are notifications that reached the window.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"
#include "services/MgrHq.h"

namespace {

class CountingWnd : public CWnd {
 public:
  std::int64_t count = 0;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_HQ_DATA_NOTIFY) {
      ++count;
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// The manager needs its identity texts from the string table.
void LoadStrings() {
  static bool loaded = false;
  if (loaded) return;
  std::filesystem::path dir = std::filesystem::temp_directory_path() / "vk-marketdata-bench" / "res";
  std::filesystem::create_directories(dir / "strings");
  std::ofstream(dir / "strings" / "TW.txt") << "10012\tVeskaHQ\n10013\tVeskaVELT\n";
  loaded = kvRCFileInitFromFolder(dir.string(), "TW") == TRUE;
}

void BM_NotifyRoad(benchmark::State& state) {
  EnsureApplicationInstance();
  LoadStrings();
  HQTestReset(1);
  HQServerOK();
  HQTestSetRate(static_cast<int>(state.range(0)));
  CWnd parent;
  parent.CreateHidden("BenchFrameMgr");
  CountingWnd pane;
  pane.CreateHidden("BenchStockMgr");
  CMgrHq mgr;
  if (!mgr.InitPos(&parent)) {
    state.SkipWithError("the manager could not start");
    return;
  }
  mgr.SetRelayTargets([&] { return std::vector<HWND>{pane.GetSafeHwnd()}; });
  HQRTConnectInfo info;
  info.pushServer = "rt.demo.local";
  HQRTConnect(info);
  HQAddExchange(HQ_EXCH_TW);
  HQAddExchange(HQ_EXCH_TF);
  std::string all;
  for (int exch : {HQ_EXCH_TW, HQ_EXCH_TF}) {
    SymbolInfo* records = nullptr;
    int count = 0;
    HQGetExchSymbols(exch, &records, &count);
    for (int i = 0; i < count; ++i) all += std::string(all.empty() ? "" : ",") + records[i].id;
    delete[] records;
  }
  HQAddQuote(all, HQ_SUB_QUOTE | HQ_SUB_TICK, 1);
  PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, 5000);
  pane.count = 0;
  for (auto _ : state) {
    HQTestAdvance(1000);  // one second of market time
    PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, INFINITE);
  }
  state.SetItemsProcessed(pane.count);
  state.counters["notifications/s"] = benchmark::Counter(static_cast<double>(pane.count), benchmark::Counter::kIsRate);
  parent.DestroyWindow();
  pane.DestroyWindow();
  HQTestReset(1);
}
BENCHMARK(BM_NotifyRoad)->Arg(1000)->Arg(20000)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
