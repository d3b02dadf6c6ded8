// The intraday chart's seconds chart: the window forwards to its CSecsBuckets, handing it the key, the ticks it
// leaves out, the tick frequency and itself as the worker's receiver on every call.

#include <algorithm>
#include <vector>

#include "config/ColorSet.h"
#include "config/ValueTests.h"
#include "ext/symbols/StockKey.h"
#include "tick/ChartDirectionPens.h"
#include "tick/SecsBuckets.h"
#include "util/ChartPerf.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"

namespace {

// The seconds line draws every bucket as a stick from its high to its low (the stick style of the price line).
constexpr int kSecsStickStyle = 1;

}  // namespace

SecsChartSource CTickChartWnd::SecsSource() const {
  return SecsChartSource{GetStockKey(), &m_setExcludedTicks, m_nTickFreq, GetSafeHwnd()};
}

void CTickChartWnd::InitChartDrawSecs() {
  if (KeepsSecsBuckets()) m_secs.InitChartDrawSecs(SecsSource(), m_arSessionStart, m_arSessionEnd);
}

BOOL CTickChartWnd::IsSecsChartActive() const { return m_secs.IsSecsChartActive(GetModeData()); }

int CTickChartWnd::FillSecsData(int start, int count) { return m_secs.FillSecsData(SecsSource(), start, count); }

// starts and ends are the copies taken before a reload; the window's own lists are the current ones.
BOOL CTickChartWnd::SessionsChanged(const std::vector<UINT>& starts, const std::vector<UINT>& ends) const {
  return CSecsBuckets::SessionsChanged(starts, ends, m_arSessionStart, m_arSessionEnd);
}

int CTickChartWnd::GetSecsCount() const { return m_secs.GetSecsCount(); }

void CTickChartWnd::StartSecsJob() { m_secs.StartSecsJob(SecsSource()); }

LRESULT CTickChartWnd::OnSecsBucketsDone(WPARAM wParam, LPARAM lParam) {
  if (!m_secs.OnSecsBucketsDone(SecsSource(), wParam, lParam)) return 0;
  m_drawCache.Reset();
  if (GetSafeHwnd() != nullptr) Invalidate(TRUE);
  return 0;
}

BOOL CTickChartWnd::CalcSecsStrip(CRect& out) {
  out.SetRectEmpty();
  TickChartLayout layout;
  if (GetStockKey() == nullptr || !CalcInsetLayout(nullptr, layout) || layout.price.IsRectEmpty()) return FALSE;
  const CRect& area = layout.price;
  const std::vector<CChartData>& buckets = m_secs.GetSecsData();
  const int count = std::min<int>(m_secs.GetSecsCount(), static_cast<int>(buckets.size()));
  auto xOf = [&](int i) {
    const int time = buckets[static_cast<size_t>(i)].time;
    return time == 0 ? kChartMissing : TimeToX(area, time, FALSE);
  };
  return CalcStrip(count - 1, xOf, area, m_drawCache.entries[kDrawCacheSecs], out);
}

void CTickChartWnd::DrawSecsPrice(CDC* dc, CStockKey* key, const PriceScaleParams& scale, int end) {
  if (dc == nullptr || key == nullptr || end <= 0 || m_nSessionCount <= 0 || m_arSessionStart.empty() ||
      GetModeData() == nullptr || GetColorSet() == nullptr) {
    return;
  }
  CChartPerf perf;
  const std::vector<CChartData>& buckets = m_secs.GetSecsData();
  end = std::min<int>(end, static_cast<int>(buckets.size()));
  const int type = key->GetAttr().GetSymbolType();
  const int sub = key->GetAttr().GetSubType();
  // A bucket is drawn when it holds a tick inside a session and its close is a valid price.
  auto barOf = [&](int i, SeriesBar& bar) -> BOOL {
    const CChartData& b = buckets[static_cast<size_t>(i)];
    if (b.time == 0 || !IsTimeInSession(b.time) || !IsValidFieldValue(b.close, type, sub)) return FALSE;
    bar.time = b.time;
    bar.close = b.close;
    bar.open = IsValidFieldValue(b.open, type, sub) ? b.open : b.close;
    bar.high = IsValidFieldValue(b.high, type, sub) ? b.high : std::max(bar.open, bar.close);
    bar.low = IsValidFieldValue(b.low, type, sub) ? b.low : std::min(bar.open, bar.close);
    return TRUE;
  };
  const int start = DrawPriceBars(dc, key, scale, end, m_drawCache.entries[kDrawCacheSecs], barOf,
                                  [&](const CRect& area, int i) {
                                    const int time = buckets[static_cast<size_t>(i)].time;
                                    return time == 0 ? kChartMissing : TimeToX(area, time, FALSE);
                                  },
                                  kSecsStickStyle, FALSE);
  if (start < 0) return;
  LogSeriesTiming(perf, dc, key->GetSymbolID(), "DrawSecsPrice", start, end);
}
