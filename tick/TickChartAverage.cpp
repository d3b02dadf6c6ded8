// The intraday chart's volume-weighted average price: the series built tick by tick from the running traded
// amount and volume (continued from where the last notification left it, so the day is never summed twice), its
// lookup for the cursor texts, and its line on the time chart and on the tick-index chart.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "config/ValueTests.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "tick/TickChartConstants.h"
#include "util/ChartPerf.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"

namespace {

constexpr int kAvgColour = 476;
constexpr int kAvgSecondsPerMinute = 60;

// The running state lives in the chart's seven integers: the next index, then the traded amount, the traded
// volume and the previous cumulative volume, each 64 bits as a low and a high half.
constexpr size_t kAvgNext = 0;
constexpr size_t kAvgAmount = 1;
constexpr size_t kAvgVolume = 3;
constexpr size_t kAvgPrevious = 5;

int64_t AvgStateGet(const std::array<int, 7>& state, size_t at) {
  const uint64_t low = static_cast<uint32_t>(state[at]);
  const uint64_t high = static_cast<uint32_t>(state[at + 1]);
  return static_cast<int64_t>(high << 32 | low);
}

void AvgStateSet(std::array<int, 7>& state, size_t at, int64_t value) {
  const auto bits = static_cast<uint64_t>(value);
  state[at] = static_cast<int>(static_cast<uint32_t>(bits));
  state[at + 1] = static_cast<int>(static_cast<uint32_t>(bits >> 32));
}

}  // namespace

BOOL CTickChartWnd::AvgTickCounts(int volume, int time, int price) const {
  return volume != kChartMissing && volume != 0 && time != kChartMissing && time != 0 && price != kChartMissing &&
                 price != 0
             ? TRUE
             : FALSE;
}

BOOL CTickChartWnd::BuildAvgSeries(const CStockKey* key, int frequency, BOOL append, int end) {
  const CTickModeData* data = GetModeData();
  if (key == nullptr || data == nullptr || data->GetShowAvgLine() == 0 ||
      key->GetSymbolID() == LoadString(kTickStrPriceOnlySymbol)) {
    m_arAvgSeries.clear();
    m_avgState.fill(0);
    return FALSE;
  }
  end = std::max(end, 0);
  // A series that shrank (the day's ticks were replaced) cannot be continued: it is built again.
  if (!append || end < m_avgState[kAvgNext] || static_cast<int>(m_arAvgSeries.size()) < m_avgState[kAvgNext]) {
    m_avgState.fill(0);
    m_arAvgSeries.clear();
  }
  m_arAvgSeries.resize(static_cast<size_t>(end), ChartAvgEntry{kChartMissing, kChartMissing});
  int64_t amount = AvgStateGet(m_avgState, kAvgAmount);
  int64_t volume = AvgStateGet(m_avgState, kAvgVolume);
  int64_t previous = AvgStateGet(m_avgState, kAvgPrevious);
  for (int i = m_avgState[kAvgNext]; i < end; ++i) {
    int v = GetTickField(key, frequency, i, m_bDrawSecs ? kFieldTotalVolume : kMinuteFieldTotalVolume);
    if (!m_bDrawSecs && v == kChartMissing) v = GetTickField(key, frequency, i, kFieldTotalVolume);
    const int t = GetTickField(key, frequency, i, kTickFieldTime);
    int p = GetTickField(key, frequency, i, m_bDrawSecs ? kFieldLast : kMinuteFieldClose);
    if (!m_bDrawSecs && p == kChartMissing) p = GetTickField(key, frequency, i, kFieldLast);
    ChartAvgEntry& entry = m_arAvgSeries[static_cast<size_t>(i)];
    entry.time = t;
    entry.average = kChartMissing;
    if (!AvgTickCounts(v, t, p)) {
      // The running sum breaks here: a tick without volume re-bases the next one, a zero volume restarts it.
      previous = v == 0 ? 0 : -1;
      continue;
    }
    if (previous >= 0) {
      amount += (static_cast<int64_t>(v) - previous) * p;
      volume += static_cast<int64_t>(v) - previous;
    }
    previous = v;
    // A zero traded volume has no average.
    if (volume != 0) entry.average = static_cast<int>(static_cast<double>(amount) / static_cast<double>(volume));
  }
  m_avgState[kAvgNext] = end;
  AvgStateSet(m_avgState, kAvgAmount, amount);
  AvgStateSet(m_avgState, kAvgVolume, volume);
  AvgStateSet(m_avgState, kAvgPrevious, previous);
  return TRUE;
}

BOOL CTickChartWnd::FindAvgEntry(const CStockKey* key, int time, int hint, int& index) const {
  if (key == nullptr || m_arAvgSeries.empty()) return FALSE;
  const int type = key->GetAttr().GetSymbolType();
  const int sub = key->GetAttr().GetSubType();
  const int minute = time / kAvgSecondsPerMinute * kAvgSecondsPerMinute;
  auto matches = [&](const ChartAvgEntry& e) {
    return e.time != kChartMissing && e.time - minute >= 0 && e.time - minute <= kAvgSecondsPerMinute &&
           IsValidFieldValue(e.average, type, sub);
  };
  const int size = static_cast<int>(m_arAvgSeries.size());
  if (hint >= size) {
    for (int i = size - 1; i >= 0; --i) {
      if (!matches(m_arAvgSeries[static_cast<size_t>(i)])) continue;
      index = i;
      return TRUE;
    }
    return FALSE;
  }
  for (int i = 0; i < size; ++i) {
    if (!matches(m_arAvgSeries[static_cast<size_t>(i)])) continue;
    index = i;
    return TRUE;
  }
  return FALSE;
}

void CTickChartWnd::DrawMinAVG(CDC* dc, CStockKey* key, const PriceScaleParams& scale, int end) {
  const CTickModeData* data = GetModeData();
  const CColorSet* colours = GetColorSet();
  if (dc == nullptr || key == nullptr || end <= 0 || m_arAvgSeries.empty() || m_nSessionCount <= 0 ||
      m_arSessionStart.empty() || colours == nullptr || data == nullptr) {
    return;
  }
  CChartPerf perf;
  const int frequency = m_nMinuteFreq;
  const int last = std::min(end, static_cast<int>(m_arAvgSeries.size()));
  // The first point: the first kept minute with a time and a close.
  int firstTime = kChartMissing;
  for (int i = 0; i < last && firstTime == kChartMissing; ++i) {
    if (IsExcludedTick(i)) continue;
    const int time = GetTickField(key, frequency, i, kTickFieldTime);
    if (!IsValidDaySeconds(time)) continue;
    int close = GetTickField(key, frequency, i, kMinuteFieldClose);
    if (close == kChartMissing) close = GetTickField(key, frequency, i, kFieldLast);
    if (close != kChartMissing) firstTime = time;
  }
  CRect area = PriceSeriesArea(scale);
  int fallback = scale.minimum;
  for (int i = 0; i < last; ++i) {
    if (m_arAvgSeries[static_cast<size_t>(i)].average == kChartMissing) continue;
    fallback = m_arAvgSeries[static_cast<size_t>(i)].average;
    break;
  }
  const int leadY = LeadY(key, scale, fallback);
  CPen pen(PS_SOLID, LineWidthSetting(), colours->GetColor(kAvgColour));
  CPen* old = dc->SelectObject(&pen);
  DrawSeriesLead(dc, area, leadY);
  auto pointOf = [&](int i, CPoint& point) {
    if (IsExcludedTick(i)) return false;
    const ChartAvgEntry& e = m_arAvgSeries[static_cast<size_t>(i)];
    if (e.time == kChartMissing || e.average == kChartMissing || !IsTimeInSession(e.time)) return false;
    point = CPoint(TimeToX(area, e.time, FALSE), PriceToY(e.average, scale));
    return point.x > 0 && point.y > 0;
  };
  auto xOf = [&](int i) {
    CPoint point;
    return pointOf(i, point) ? point.x : kChartMissing;
  };
  const int start = PartialStartIndex(dc, area, m_drawCache.entries[kDrawCachePrice], xOf);
  if (start >= 0 && firstTime != kChartMissing) {
    dc->LineTo(TimeToX(area, firstTime, FALSE), leadY);
    if (start > 0) {
      // A partial drawing begins at its first point.
      CPoint point;
      for (int i = start; i < last; ++i) {
        if (!pointOf(i, point)) continue;
        dc->MoveTo(point);
        break;
      }
    }
    // Drawn one point behind, as the price line is: every point joins the one before it.
    bool havePrevious = false;
    CPoint previous;
    for (int i = start; i < last; ++i) {
      CPoint point;
      if (!pointOf(i, point)) continue;
      if (havePrevious && point.x < previous.x) continue;
      if (havePrevious) dc->LineTo(previous);
      previous = point;
      havePrevious = true;
    }
    if (havePrevious) dc->LineTo(previous);
  }
  dc->SelectObject(old);
  if (start >= 0) LogSeriesTiming(perf, dc, key->GetSymbolID(), "DrawMinAVG", start, end);
}

void CTickChartWnd::DrawTickAvg(CDC* dc, CStockKey* key, const PriceScaleParams& scale, int end) {
  const CColorSet* colours = GetColorSet();
  if (dc == nullptr || key == nullptr || colours == nullptr || GetModeData() == nullptr || m_nStartIndex < 0) return;
  const CRect area = PriceSeriesArea(scale);
  CPen pen(PS_SOLID, std::max(LineWidthSetting() - 1, 1), colours->GetColor(kAvgColour));
  CPen* old = dc->SelectObject(&pen);
  const int last = std::min(end, static_cast<int>(m_arAvgSeries.size()));
  bool moved = false;
  int previousX = 0;
  for (int i = m_nStartIndex; i < last; ++i) {
    const int average = m_arAvgSeries[static_cast<size_t>(i)].average;
    if (IsExcludedTick(i) || average == kChartMissing) continue;
    JoinIndexPoint(dc, IndexToX(area, i), PriceToY(average, scale), moved, previousX);
  }
  dc->SelectObject(old);
}
