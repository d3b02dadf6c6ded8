/*
 * Builds the chain from the simulated market to a counting pane and takes it down again. Open
 * resets the service, creates two hidden windows, gives one to the manager as its parent and names
 * the other as the relay target, then subscribes every symbol. The calling thread must pump
 * messages afterwards, since posted notifications advance only that way. The service's state
 * belongs to the process, not to the road, so both Open and the destructor reset it.
 */
#include "bench/marketdata/NotifyRoad.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WinApp.h"
#include "testsupport/TempFolder.h"

namespace {
// The manager needs its identity texts from the string table.
void LoadStrings() {
  static bool loaded = false;
  if (loaded) return;
  // The string table lives as long as the process.
  static TempFolder folder("vk-marketdata-bench");
  const std::filesystem::path dir = std::filesystem::path(folder.Path()) / "res";
  std::filesystem::create_directories(dir / "strings");
  std::ofstream(dir / "strings" / "TW.txt") << "10012\tVeskaHQ\n10013\tVeskaVELT\n";
  loaded = kvRCFileInitFromFolder(dir.string(), "TW") == TRUE;
}
}  // namespace

LRESULT CNotifyRoad::Pane::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message != WM_HQ_DATA_NOTIFY) return CWnd::WindowProc(message, wParam, lParam);
  ++received;
  const int type = static_cast<int>(wParam);
  // Only these three types have lParam read as a symbol id; the others are counted without
  // touching the pointer.
  if (readQuotes && lParam != 0 &&
      (type == HQ_NOTIFY_QUOTE || type == HQ_NOTIFY_TICK || type == HQ_NOTIFY_LIST_QUOTE)) {
    HQQuoteRecord quote;
    HQGetQuoteRecord(reinterpret_cast<const char*>(lParam), &quote);
  }
  return 0;
}

CNotifyRoad::~CNotifyRoad() {
  // The pump stops first, so that it trades nothing more while the windows go away.
  HQTestSetPumpRate(0);
  parent_.DestroyWindow();
  pane_.DestroyWindow();
  HQTestReset(1);
}

bool CNotifyRoad::Open(int ratePerSecond, const std::vector<int>& exchanges, int kinds, bool readQuotes) {
  EnsureApplicationInstance();
  LoadStrings();
  HQTestReset(1);
  HQServerOK();
  HQTestSetRate(ratePerSecond);
  pane_.readQuotes = readQuotes;
  parent_.CreateHidden("BenchFrameMgr");
  pane_.CreateHidden("BenchStockMgr");
  if (!mgr_.InitPos(&parent_)) return false;
  const HWND pane = pane_.GetSafeHwnd();
  mgr_.SetRelayTargets([pane] { return std::vector<HWND>{pane}; });
  HQRTConnectInfo info;
  info.pushServer = "rt.demo.local";
  HQRTConnect(info);
  std::string all;
  for (int exchange : exchanges) {
    HQAddExchange(exchange);
    SymbolInfo* records = nullptr;
    int count = 0;
    HQGetExchSymbols(exchange, &records, &count);
    for (int i = 0; i < count; ++i) all += std::string(all.empty() ? "" : ",") + records[i].id;
    symbols_ += count;
    delete[] records;
  }
  HQAddQuote(all, kinds, 1);
  // Whatever the subscription itself queued is drained for at most five seconds, then the count is
  // zeroed so that callers measure later traffic only.
  PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, 5000);
  pane_.received = 0;
  return true;
}
