/*
 * Turns the benchmark list of the settings into quote keys and keeps the subscriptions that feed
 * them. The keys belong to the caller's container and the subscriptions to this object, so the two
 * have to change together, which LoadKeys, AddKey and ReleaseKeys see to; a key from MakeKey alone
 * is not subscribed. For a repaint the caller supplies the map, binds the benchmark whose tick
 * arrived with SetKey and then asks CalcDirtyRect for the strip.
 */
#include "tick/chartcalc/TickChartBenchmark.h"

#include <memory>

#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/symbols/StockkeyPoolMgr.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "tick/BenchList.h"
#include "tick/TickModeData.h"
#include "tick/chartcalc/ChartCalcConstants.h"

using namespace chartcalc;

void CTickChartBenchmark::SetData(CStockKey* key, CTickModeData* settings) {
  CTickChartDataBase::SetData(key, settings);
  m_rect.SetData(key, settings);
}

// The layout in m_rect keeps the key it got from SetData, so the panel stays that of the chart's
// own symbol while m_key moves to a benchmark.
void CTickChartBenchmark::SetKey(CStockKey* key) { m_key = key; }

bool CTickChartBenchmark::IsShown() const { return m_settings != nullptr && m_settings->GetShowBenchmark(); }

bool CTickChartBenchmark::IsKeyTickUpdated() const {
  return m_key != nullptr && m_key->IsTickUpdated(kFreqTicks) != FALSE;
}

CTickChartBenchmark::CTickChartBenchmark() : m_subscriptions(std::make_unique<CStockkeyPoolMgr>()) {}
CTickChartBenchmark::~CTickChartBenchmark() = default;

std::unique_ptr<CStockKey> CTickChartBenchmark::MakeKey(const std::string& symbol,
                                                        std::initializer_list<int> frequencies) {
  if (g_pStockMgr == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_DEBUG, "tick chart: no stock manager for benchmark %s", symbol.c_str());
    return nullptr;
  }
  CStockKey* raw = nullptr;
  // An empty symbol, a refusal by the stock manager and a null key all end the same way: logged,
  // with null returned.
  if (symbol.empty() || !g_pStockMgr->CreateStockKey(symbol, &raw, 1) || raw == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_DEBUG, "tick chart: benchmark %s is not known", symbol.c_str());
    return nullptr;
  }
  // Ownership is taken at once, before the series are requested.
  std::unique_ptr<CStockKey> key(raw);
  for (const int frequency : frequencies) key->UpdateTick(frequency, 0, 0);
  return key;
}

bool CTickChartBenchmark::AddKey(const std::string& symbol, CBenchKeys& keys) {
  std::unique_ptr<CStockKey> key = MakeKey(symbol, {kFreqTicks});
  if (key == nullptr) return false;
  // A failed subscription is logged but does not stop the key from being added; the result is
  // still true.
  if (m_subscriptions->AddPoolStockKey(symbol, 0, 0, 1, 1) == nullptr)
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "tick chart: benchmark %s cannot be subscribed", symbol.c_str());
  keys.push_back(std::move(key));
  return true;
}

void CTickChartBenchmark::SubscribeKeys(const CBenchKeys& keys) {
  auto fresh = std::make_unique<CStockkeyPoolMgr>();
  for (const auto& key : keys) {
    if (key != nullptr && fresh->AddPoolStockKey(key->GetSymbolID(), 0, 0, 1, 1) == nullptr)
      KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "tick chart: benchmark %s cannot be subscribed",
                key->GetSymbolID().c_str());
  }
  // The old pool goes here, after the new one is filled. Dropping it before the loop would leave a
  // symbol that stays without a subscription in between.
  m_subscriptions = std::move(fresh);
}

void CTickChartBenchmark::ReleaseKeys(CBenchKeys& keys) {
  keys.clear();
  m_subscriptions->ClearPoolStockKey();
}

// The new keys are built aside and replace the caller's at the end. Without settings, a list or a
// shown entry the new set is empty, so the call then clears the benchmarks and their
// subscriptions.
void CTickChartBenchmark::LoadKeys(CBenchKeys& keys) {
  CBenchKeys fresh;
  auto add = [&](const std::string& symbol) {
    if (std::unique_ptr<CStockKey> key = MakeKey(symbol, {kFreqTicks})) fresh.push_back(std::move(key));
  };
  if (m_settings != nullptr) {
    const int index = m_settings->GetBenchmarkIndex();
    const std::shared_ptr<CBenchList> list = m_settings->GetBenchmarkList(index);
    if (list != nullptr && (list->GetShownCount() != 0 || list->GetExtraShownCount() != 0)) {
      for (int i = 0; i < list->GetCount(); ++i)
        if (list->IsShown(i)) add(list->GetSymbol(i));
      // The custom symbols belong to the benchmark list only.
      for (int i = 0; index == 0 && i < list->GetExtraCount(); ++i)
        if (list->IsExtraShown(i)) add(list->GetExtraSymbol(i));
    }
  }
  SubscribeKeys(fresh);
  keys = std::move(fresh);
}

bool CTickChartBenchmark::CalcDirtyRect(const CWnd* owner, CRect& rect) const {
  return CalcDirtyRect(nullptr, CTickChartCalcRect::ClientOf(owner), rect);
}

// True with an empty rectangle means there is no tick to repaint; false means that the key or the
// layout is missing.
bool CTickChartBenchmark::CalcDirtyRect(CDC* dc, const CRect& client, CRect& rect) const {
  rect.SetRectEmpty();
  if (m_key == nullptr) return false;
  const int n = m_key->GetTickCurrentIndex(kFreqTicks);
  if (n <= 0) return true;
  CTickChartCalcRect::Rects layout;
  if (!m_rect.CalcRects(dc, client, layout)) return false;
  const CRect& panel = layout.price;
  const int xLast = m_map.TimeToX(panel, m_key->GetTickField(kFreqTicks, n - 1, kTickFieldTime));
  // Starts at the panel's left edge, which holds if no earlier tick lies in another pixel column.
  // Ticks that share the last one's column are stepped over, or the strip would have no width:
  // columns 40, 57, 57 give a strip from 40 to 57.
  int xPrev = panel.left;
  for (int i = n - 2; i >= 0; --i) {
    const int time = m_key->GetTickField(kFreqTicks, i, kTickFieldTime);
    // A tick without a time has no column and cannot bound the strip.
    if (IsMissingOrZero(time)) continue;
    const int x = m_map.TimeToX(panel, time);
    if (x != xLast) {
      xPrev = x;
      break;
    }
  }
  rect = CRect(xPrev, panel.top, xLast, panel.bottom);
  return true;
}
