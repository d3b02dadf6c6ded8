#include "tick/chartcalc/TickChartBenchmark.h"

#include <memory>

#include "data/StockMgr.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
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

void CTickChartBenchmark::SetKey(CStockKey* key) { m_key = key; }

bool CTickChartBenchmark::IsShown() const { return m_settings != nullptr && m_settings->GetShowBenchmark(); }

bool CTickChartBenchmark::IsKeyTickUpdated() const {
  return m_key != nullptr && m_key->IsTickUpdated(kFreqTicks) != FALSE;
}

bool CTickChartBenchmark::AddKey(const std::string& symbol, CBenchKeys& keys) {
  if (g_pStockMgr == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_DEBUG, "tick chart: no stock manager for benchmark %s", symbol.c_str());
    return false;
  }
  CStockKey* raw = nullptr;
  if (!g_pStockMgr->CreateStockKey(symbol, &raw, 1) || raw == nullptr) {
    KVLogLine(KVLOG_MAIN, KVLOG_DEBUG, "tick chart: benchmark %s is not known", symbol.c_str());
    return false;
  }
  std::unique_ptr<CStockKey> key(raw);
  key->UpdateTick(kFreqTicks, 0, 0);
  keys.push_back(std::move(key));
  return true;
}

void CTickChartBenchmark::LoadKeys(CBenchKeys& keys) const {
  ReleaseKeys(keys);
  if (m_settings == nullptr) return;
  const int index = m_settings->GetBenchmarkIndex();
  const std::shared_ptr<CBenchList> list = m_settings->GetBenchmarkList(index);
  if (list == nullptr) return;
  if (list->GetShownCount() == 0 && list->GetExtraShownCount() == 0) return;
  for (int i = 0; i < list->GetCount(); ++i) {
    if (list->IsShown(i)) AddKey(list->GetSymbol(i), keys);
  }
  if (index != 0) return;  // the custom symbols belong to the benchmark list only
  for (int i = 0; i < list->GetExtraCount(); ++i) {
    if (list->IsExtraShown(i)) AddKey(list->GetExtraSymbol(i), keys);
  }
}

bool CTickChartBenchmark::CalcDirtyRect(const CWnd* owner, CRect& rect) const {
  return CalcDirtyRect(nullptr, CTickChartCalcRect::ClientOf(owner), rect);
}

bool CTickChartBenchmark::CalcDirtyRect(CDC* dc, const CRect& client, CRect& rect) const {
  rect.SetRectEmpty();
  if (m_key == nullptr) return false;
  const int n = m_key->GetTickCurrentIndex(kFreqTicks);
  if (n <= 0) return true;
  CTickChartCalcRect::Rects layout;
  if (!m_rect.CalcRects(dc, client, layout)) return false;
  const CRect& panel = layout.price;
  const int xLast = m_map.TimeToX(panel, m_key->GetTickField(kFreqTicks, n - 1, kTickFieldTime));
  int xPrev = panel.left;
  for (int i = n - 2; i >= 0; --i) {
    const int time = m_key->GetTickField(kFreqTicks, i, kTickFieldTime);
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
