// The broker's stock grid of 500 rows on a bucket tab that another window changes: one order of the tab changed
// by the other window, then the grid repopulated from the tab (every row's order copied, its row rebuilt and the
// grid laid out), beside an anchor that only copies the tab's 500 orders. The grid's figure is the time the user
// waits after a change made elsewhere; it should stay under 50 ms.

#include <benchmark/benchmark.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "bench/trade/BenchTradeServer.h"
#include "ext/base/RcFile.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/Order.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WinApp.h"
#include "testsupport/GridHostFace.h"
#include "trade/buckets/BucketOrderMgr.h"
#include "trade/buckets/BucketTabItem.h"
#include "trade/views/MultiOrderConstants.h"
#include "trade/views/ViewZEPTradeM.h"

namespace {

constexpr const char* kBenchTsid = "BENCH";
constexpr int kRows = kMultiOrderMaxRows;

// A logged-in service, a bucket tab of 500 orders and the grid that shows them.
class GridRoad {
 public:
  bool Open() {
    EnsureApplicationInstance();
    if (!kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW")) return false;
    sim_.AddAccount("A001", "pw");
    if (!StartBenchTradeServer(dir_, sim_, kBenchTsid)) return false;
    if (!LogInBenchAccount(StartDealMgr(), kBenchTsid, "A001", "pw")) return false;
    SetModalResponder([](const ModalRequest&) { return IDOK; });
    RegisterMultiOrderViews();
    KvtContainerServices services;
    services.bucketOrderMgr = [this] { return &store_; };
    CKvtContainerFace::SetServices(std::move(services));
    if (!host_.CreateEx(0, "GridHost", "grid", WS_OVERLAPPEDWINDOW | WS_VISIBLE, CRect(0, 0, 1100, 600), nullptr, 0))
      return false;
    if (!other_.CreateEx(0, "GridHost", "other", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0)) return false;
    tab_ = store_.AddTab(nullptr, "B", 1, 0, "bench");
    if (tab_ == nullptr) return false;
    for (int i = 0; i < kRows; ++i) {
      COrder order;
      order.dealType = kDealTypeStock;
      order.account = "A001";
      order.symbolId = "2330.TW";
      order.side = i % 2 == 0 ? kOrderSideBuy : kOrderSideSell;
      order.quantity = 1000 * (1 + i % 5);
      order.price = 500 + i % 40;
      order.checked = TRUE;
      std::string key;
      if (!store_.AddOrder(other_.GetSafeHwnd(), tab_->Key, &order, &key)) return false;
    }
    grid_ = std::make_unique<CViewZEPTradeM>();
    if (!grid_->CreateView(&host_, CRect(0, 0, 1100, 600), 0xE900)) return false;
    grid_->SetKvtViewFace(&face_);
    grid_->SetBucketKey(tab_->Key);
    grid_->SendMessage(WM_INITIALUPDATE);
    grid_->EnableDeal(kBenchTsid, 1);
    return grid_->GetRowCount() == kRows;
  }
  ~GridRoad() {
    grid_.reset();
    host_.DestroyWindow();
    other_.DestroyWindow();
    CKvtContainerFace::SetServices({});
    SetModalResponder(nullptr);
    StopDealMgr();
    HVFini();
    sim_.Stop();
    HVSetProgramFolder(std::string());
    kvRCFileFini();
  }
  // The other window changes one order of the tab (its quantity, round by round).
  void ChangeElsewhere(int round) {
    std::vector<COrder*> orders;
    tab_->GetOrders(&orders);
    COrder changed = *orders[static_cast<size_t>(round % kRows)];
    changed.quantity = 1000 * (1 + round % 7);
    store_.UpdateOrder(other_.GetSafeHwnd(), tab_->Key, &changed);
  }
  CViewZEPTradeM& Grid() { return *grid_; }
  const CBucketTabItem& Tab() const { return *tab_; }

 private:
  TempFolder dir_;
  CSimBroker sim_{VK_BENCH_TS_SECRETS};
  CBucketOrderMgr store_;
  CWnd host_;
  GridHostFace face_{&host_};
  CBucketTabItem* tab_ = nullptr;
  // The window the changes come from: none of the grid's.
  CWnd other_;
  std::unique_ptr<CViewZEPTradeM> grid_;
};

void BM_GridRepopulatedAfterAChangeElsewhere(benchmark::State& state) {
  GridRoad road;
  if (!road.Open()) {
    state.SkipWithError("the grid's service, tab or rows could not be set up");
    return;
  }
  int round = 0;
  for (auto _ : state) {
    road.ChangeElsewhere(++round);
    road.Grid().Reload();
    benchmark::DoNotOptimize(road.Grid().GetRowCount());
  }
  if (road.Grid().GetRowCount() != kRows) state.SkipWithError("the grid lost rows");
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_GridRepopulatedAfterAChangeElsewhere)->Unit(benchmark::kMillisecond);

// The floor of any repopulation: the tab's 500 orders copied.
void BM_AnchorCopyTheTabsOrders(benchmark::State& state) {
  GridRoad road;
  if (!road.Open()) {
    state.SkipWithError("the grid's service, tab or rows could not be set up");
    return;
  }
  for (auto _ : state) {
    std::vector<COrder*> orders;
    road.Tab().GetOrders(&orders);
    std::vector<COrder> copies;
    copies.reserve(orders.size());
    for (const COrder* order : orders) copies.push_back(*order);
    benchmark::DoNotOptimize(copies.data());
  }
  state.counters["rows"] = kRows;
}
BENCHMARK(BM_AnchorCopyTheTabsOrders)->Unit(benchmark::kMillisecond);

}  // namespace
