#pragma once
// The simulated market a K-chart benchmark runs over: a stock manager fed from a freshly seeded data service
// with a set number of years of day history, the K-chart settings on a symbol and a frequency, the first colour
// scheme, a quote-library key bound to the symbol after a minute of trading, and the chart object handed them
// as the chart window hands them.
#include <cstdint>
#include <initializer_list>
#include <string>

#include "config/ColorSet.h"
#include "data/DataConstants.h"
#include "data/MarketFeed.h"
#include "data/StockMgr.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQHistory.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/HistStore.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/TAStockKey.h"
#include "platform/ui/WinApp.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"

inline constexpr std::uint64_t kKChartBenchSeed = 31;
inline constexpr const char* kKChartBenchStock = "2330.TW";
inline constexpr int kKChartBenchDaily = 8;
inline constexpr int kKChartBenchColorResource = 141;
inline constexpr int kKChartBenchFirstTrading = 60000;  // milliseconds of trading before the chart opens

// The benchmarks' daily chart: the given moving averages on the main chart; volume, MACD and KD below, with the
// frequency's defaults.
inline void SetKChartBenchSettings(CKChartModeData& modeData, std::initializer_list<int> maPeriods) {
  CKChartMainParam* main = modeData.GetMainParam(kKChartBenchDaily);
  for (int i = 0; i < static_cast<int>(kchart::kMACount); ++i) main->SetMA(i, FALSE);
  int slot = 0;
  for (int period : maPeriods) {
    main->SetMA(slot, TRUE);
    main->SetMAParam(slot, period);
    ++slot;
  }
  const int groups[] = {kchart::kGroupVolume, kchart::kGroupOscillator, kchart::kGroupOscillator};
  const int ids[] = {2001, 1004, 1002};
  for (int i = 0; i < kchart::kSubChartCount; ++i) {
    CKChartSubParam* sub = modeData.GetSubParam(kKChartBenchDaily, i);
    sub->SetShown(i < 3 ? TRUE : FALSE);
    if (i >= 3) continue;
    sub->SetID(0, groups[i]);
    sub->SetID(1, ids[i]);
    modeData.SetSubParamDefaults(kKChartBenchDaily, *sub);
  }
}

class KChartBenchMarket {
 public:
  // Seeds the market with the years of day history, loads the symbols and binds the key; false on failure.
  bool Start(int years, const std::string& symbol = kKChartBenchStock, int freq = kKChartBenchDaily) {
    EnsureApplicationInstance();
    if (!kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW")) return false;
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
    if (!CColorSet::LoadFromResource(kKChartBenchColorResource) || !colors.LoadScheme(0)) return false;
    HQTestReset(kKChartBenchSeed);
    HQSetHistoryYears(years);
    CQuoteStore::Clear();
    CHistStore::Clear();
    if (!mgr.Create(nullptr, kStockMgrCtrlId) || !mgr.Init() || !LoadMarketSymbols(mgr)) return false;
    mgr.SetMarketFeed(TRUE);
    modeData.SetSymbolID(symbol, TRUE, 0);
    modeData.SetFreq(freq);
    if (!key.Setup(symbol, 0, nullptr, "", 1, 0)) return false;
    HQTestAdvance(kKChartBenchFirstTrading);
    ::SendMessage(mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(key.GetSymbolID().c_str()));
    key.UpdateQuote();
    key.UpdateTick(1, 0, 0);
    return true;
  }
  // Lets go of the history the market, the data service and the quote library hold (the market starts again
  // from its seed), so the next load makes it anew.
  void ForgetHistory(int years) {
    HQTestReset(kKChartBenchSeed);
    HQSetHistoryYears(years);
    CHistStore::Clear();
  }
  void Stop() {
    mgr.Fini();
    CQuoteStore::SetDataService({});
    CHistStore::SetService({});
    CQuoteStore::Clear();
  }
  // A new chart object on the settings and colours, as the chart window makes one.
  void Attach(CTAObj& obj) {
    obj.SetModeData(&modeData);
    obj.SetColorSet(&colors);
    obj.UpdateSymbolInfo(&key);
  }

  CStockMgr mgr;
  CKChartModeData modeData;
  CColorSet colors;
  CTAStockKey key;
};
