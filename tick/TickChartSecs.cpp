// The intraday chart's seconds chart: the window forwards to its CSecsBuckets, handing it the key, the ticks it
// leaves out, the tick frequency and itself as the worker's receiver on every call.

#include <algorithm>
#include <vector>

#include "ext/symbols/StockKey.h"
#include "tick/SecsBuckets.h"
#include "tick/TickChartWnd.h"

SecsChartSource CTickChartWnd::SecsSource() const {
  return SecsChartSource{GetStockKey(), &m_setExcludedTicks, m_nTickFreq, GetSafeHwnd()};
}

void CTickChartWnd::InitChartDrawSecs() { m_secs.InitChartDrawSecs(SecsSource(), m_arSessionStart, m_arSessionEnd); }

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
