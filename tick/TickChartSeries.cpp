// The intraday chart's price and volume series: the price area's drawing order, the price line of the time chart
// and of the tick-index chart in their segment styles, the volume lines, the price-difference series and its bars,
// the day's extremes and largest minute volume met while drawing, and the partial repaint that draws only from
// just left of the strip a new tick invalidated.

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "config/ValueTests.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "tick/ChartDirectionPens.h"
#include "tick/TickChartConstants.h"
#include "util/ChartPerf.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"
#include "util/SessionTimes.h"

namespace {

// The segment styles of a minute.
constexpr int kSegmentClose = 0;
constexpr int kSegmentStick = 1;
constexpr int kSegmentRange = 2;
// Chart kind whose time-chart line is drawn in the stick style.
constexpr int kChartKindStick = 6;
// "LineColor" value that colours segments by direction.
constexpr int kLineColorByDirection = 2;
// "Volume" value whose volume area carries the price-difference bars' middle line.
constexpr int kPriceDiffOnVolume = 2;
// Colour-set indexes.
constexpr int kColourRising = 76;
constexpr int kColourFalling = 77;
constexpr int kColourFlat = 78;
constexpr int kColourVolume = 75;
// Ticks and minute fields of the series.
// Price differences before the open (08:45:00 to 08:59:59) are the pre-opening's and left out.
constexpr int kPriceDiffQuietFrom = 31500;
constexpr int kPriceDiffQuietTo = 32399;
constexpr int kSecondsPerMinute = 60;
// A partial repaint begins at a point this many pixels left of the clip box.
constexpr int kPartialGap = 2;

// The chart kind's segment style on the time chart.
int MinuteSegmentStyle(int chart, BOOL secsActive) {
  if (chart == kChartKindClose) return kSegmentClose;
  if (chart == kChartKindStick || (chart == kChartKindSecs && !secsActive)) return kSegmentStick;
  return kSegmentRange;
}

BOOL IsPresent(int value) { return value != kChartMissing ? TRUE : FALSE; }

}  // namespace

// ---- Shared by the series -----------------------------------------------------------------------------------------

CRect CTickChartWnd::PriceSeriesArea(const PriceScaleParams& scale) {
  CRect area = scale.upper;
  if (!scale.onePart && !scale.lower.IsRectEmpty()) {
    area.top = std::min(area.top, scale.lower.top);
    area.bottom = std::max(area.bottom, scale.lower.bottom);
  }
  return area;
}

BOOL CTickChartWnd::IsTimeInSession(int time) const {
  const int sessions = std::min<int>({m_nSessionCount, kChartMaxTradeTimes, static_cast<int>(m_arSessionStart.size()),
                                      static_cast<int>(m_arSessionEnd.size())});
  for (int i = 0; i < sessions; ++i) {
    const int start = static_cast<int>(m_arSessionStart[i]);
    const int end = static_cast<int>(m_arSessionEnd[i]);
    // A night session runs past midnight: its end is below its start.
    const bool inside = end >= start ? time >= start && time <= end : time >= start || time <= end;
    if (inside) return TRUE;
  }
  return FALSE;
}

int CTickChartWnd::PartialStartIndex(CDC* dc, const CRect& area, const DrawCacheEntry& entry,
                                     const std::function<int(int)>& xOf) const {
  CRect clip;
  dc->GetClipBox(&clip);
  if (clip.IsRectEmpty()) return -1;
  if (entry.index < 0 || clip.Width() >= area.Width()) return 0;
  // A label that moved is repainted whole with the series under it.
  const std::pair<const CRect*, const CRect*> labels[] = {
      {&m_rcMaxPrice, &m_rcMaxPriceDrawn}, {&m_rcMinPrice, &m_rcMinPriceDrawn}, {&m_rcMaxVol, &m_rcMaxVolDrawn}};
  for (const auto& [now, drawn] : labels) {
    CRect both;
    both.UnionRect(*now, *drawn);
    if (!both.IsRectEmpty() && clip.Width() >= both.Width()) return 0;
  }
  if (entry.x < clip.left) return entry.index;
  for (int i = entry.index - 1; i >= 0; --i) {
    const int x = xOf(i);
    if (x != kChartMissing && x < clip.left - kPartialGap) return i;
  }
  return 0;
}

int CTickChartWnd::LeadY(const CStockKey* key, const PriceScaleParams& scale, int fallbackPrice) const {
  BOOL found = FALSE;
  const int reference = GetRefPrice(key, &found);
  if (found && reference != kChartMissing) return PriceToY(reference, scale);
  return PriceToY(fallbackPrice, scale);
}

void CTickChartWnd::DrawSeriesLead(CDC* dc, CRect& area, int y) const {
  const int x = TimeToX(area, static_cast<int>(m_arSessionStart[0]), FALSE);
  dc->MoveTo(x, y);
  if (m_bDrawSecs) return;
  dc->LineTo(x + kChartLeftMargin, y);
  area.left += kChartLeftMargin;
}

std::unique_ptr<CChartDirectionPens> CTickChartWnd::MakePricePens(CDC* dc, int width) const {
  const CColorSet* colours = GetColorSet();
  const CTickModeData* data = GetModeData();
  const COLORREF flat = colours->GetColor(kColourFlat);
  if (data->GetLineColor() != kLineColorByDirection) {
    return std::make_unique<CChartDirectionPens>(dc, width, flat, flat, flat);
  }
  return std::make_unique<CChartDirectionPens>(dc, width, colours->GetColor(kColourRising),
                                               colours->GetColor(kColourFalling), flat);
}

int CTickChartWnd::SeriesTimeX(const CStockKey* key, int frequency, const CRect& area, int index) const {
  const int time = GetTickField(key, frequency, index, kTickFieldTime);
  return IsPresent(time) && time != 0 ? TimeToX(area, time, FALSE) : kChartMissing;
}

BOOL CTickChartWnd::JoinIndexPoint(CDC* dc, int x, int y, bool& moved, int& previousX) {
  if (!moved) {
    dc->MoveTo(x, y);
    moved = true;
  } else if (x >= previousX) {
    dc->LineTo(x, y);
  } else {
    return FALSE;
  }
  previousX = x;
  return TRUE;
}

void CTickChartWnd::LogSeriesTiming(const CChartPerf& perf, CDC* dc, const std::string& symbol,
                                    const std::string& step, int start, int end) const {
  if (!perf.ShouldLogSeries(start)) return;
  CRect clip;
  dc->GetClipBox(&clip);
  CChartPerf::WriteLine("[%s]TickChart %s Clip(%d, %d), Start:%d, End:%d over elapse([%d]millisecs)!",
                            symbol.c_str(), step.c_str(), clip.left, clip.right, start, end, perf.ElapsedMs());
}

// ---- Segments ---------------------------------------------------------------------------------------------------

void CTickChartWnd::DrawCloseSegment(CDC* dc, int x0, int y0, int x1, int y1) {
  dc->MoveTo(x0, y0);
  dc->LineTo(x1, y1);
}

void CTickChartWnd::DrawStickSegment(CDC* dc, int x, int yHigh, int yLow, int yOpen, int yClose) {
  dc->LineTo(x, yOpen);
  dc->MoveTo(x, yHigh);
  // LineTo leaves out its end point; the stick reaches the low.
  dc->LineTo(x, yLow + 1);
  dc->MoveTo(x, yClose);
}

void CTickChartWnd::DrawRangeSegment(CDC* dc, int x, int yHigh, int yLow, int yClose, int yPrevHigh, int yPrevLow) {
  // y grows downwards: a higher price has a smaller y.
  const bool higher = yHigh < yPrevHigh;
  const bool lower = yLow > yPrevLow;
  if (higher && lower) {
    DrawStickSegment(dc, x, yHigh, yLow, yClose, yClose);
  } else if (higher) {
    dc->LineTo(x, yHigh);
  } else if (lower) {
    dc->LineTo(x, yLow);
  } else {
    dc->LineTo(x, yClose);
  }
}

void CTickChartWnd::DrawMinuteLine(CDC* dc, const CRect& area, const PriceScaleParams& scale, int start, int end,
                                   int style, BOOL firstStick, const SeriesBarFn& barOf, CChartDirectionPens* pens,
                                   const std::function<void(const SeriesBar&)>& accepted) {
  struct Drawn {
    int x = 0;
    SeriesBar bar;
    int yOpen = 0, yHigh = 0, yLow = 0, yClose = 0;
  };
  bool havePrevious = false;     // a minute waits to be drawn
  bool haveDrawn = false;        // a minute was drawn before it
  bool firstOfDrawing = firstStick != FALSE;
  Drawn previous;
  Drawn beforePrevious;
  auto drawOne = [&](const Drawn& d) {
    if (pens != nullptr) pens->Select(d.bar.close, haveDrawn ? beforePrevious.bar.close : d.bar.close);
    if (firstOfDrawing) {
      DrawStickSegment(dc, d.x, d.yHigh, d.yLow, d.yOpen, d.yClose);
      firstOfDrawing = false;
    } else if (style == kSegmentClose) {
      dc->LineTo(d.x, d.yClose);
    } else if (style == kSegmentStick) {
      DrawStickSegment(dc, d.x, d.yHigh, d.yLow, d.yOpen, d.yClose);
    } else {
      const int prevHigh = haveDrawn ? beforePrevious.yHigh : d.yHigh;
      const int prevLow = haveDrawn ? beforePrevious.yLow : d.yLow;
      DrawRangeSegment(dc, d.x, d.yHigh, d.yLow, d.yClose, prevHigh, prevLow);
    }
  };
  for (int i = start; i < end; ++i) {
    SeriesBar bar;
    if (!barOf(i, bar)) continue;
    Drawn d;
    d.x = TimeToX(area, bar.time, FALSE);
    d.bar = bar;
    d.yClose = PriceToY(bar.close, scale);
    if (d.x <= 0 || d.yClose <= 0) continue;
    if (havePrevious && d.x < previous.x) continue;
    d.yOpen = PriceToY(bar.open, scale);
    d.yHigh = PriceToY(bar.high, scale);
    d.yLow = PriceToY(bar.low, scale);
    if (accepted) accepted(bar);
    if (!havePrevious && !firstOfDrawing) {
      // A partial drawing has no pen position of its own yet: it begins at its first minute's close.
      dc->MoveTo(d.x, d.yClose);
    }
    if (havePrevious) {
      drawOne(previous);
      beforePrevious = previous;
      haveDrawn = true;
    }
    previous = d;
    havePrevious = true;
  }
  if (havePrevious) drawOne(previous);
}

void CTickChartWnd::NoteDrawnExtremes(const SeriesBar& bar) {
  if (bar.high > m_nMaxPrice) {
    m_nMaxPrice = bar.high;
    m_nMaxPriceTime = bar.time;
  }
  if (bar.low < m_nMinPrice) {
    m_nMinPrice = bar.low;
    m_nMinPriceTime = bar.time;
  }
}

// ---- The price area ---------------------------------------------------------------------------------------------

void CTickChartWnd::DrawPriceSeries(CDC* dc, const CRect& priceArea) {
  CStockKey* key = GetStockKey();
  const CTickModeData* data = GetModeData();
  PriceScaleParams scale;
  if (dc == nullptr || key == nullptr || data == nullptr || !GetPriceScaleParams(key, priceArea, scale)) return;
  const bool secs = IsSecsChartActive() != FALSE;
  const int end = secs ? GetSecsCount() : GetTickCount(key, CurrentFrequency());
  const std::string& id = key->GetSymbolID();
  if (data->GetShowAvgLine() != 0) {
    CChartPerf perf;
    if (m_bDrawSecs) {
      DrawTickAvg(dc, key, scale, end);
    } else {
      DrawMinAVG(dc, key, scale, end);
      perf.LogIfOver("[%s]TickChart DrawMinuteAVG over elapse([%d]millisecs)!", id);
    }
  }
  if (IsBenchmarkShown()) {
    CChartPerf perf;
    // Field 3 is a quote time: two symbols of one trading day share its calendar date, not its value.
    const int date = GetTradeDateCode(key);
    const auto& benchmarks = GetBenchmarkKeys();
    for (size_t n = 0; n < benchmarks.size(); ++n) {
      CStockKey* benchmark = benchmarks[n].get();
      if (benchmark == nullptr || GetTradeDateCode(benchmark) != date) continue;
      if (!SessionsOverlap(key, benchmark)) continue;
      if (GetTickCount(benchmark, CurrentFrequency()) <= 0) continue;
      if (m_bDrawSecs) {
        DrawTickBenchmark(dc, benchmark, scale, static_cast<int>(n));
      } else {
        DrawBenchMark(dc, benchmark, scale, static_cast<int>(n));
      }
    }
    perf.LogIfOver("[%s]TickChart DrawBenchMark over elapse([%d]millisecs!)", id);
  }
  CChartPerf perf;
  if (data->GetChart() == kChartKindTickIndex) {
    DrawTickPrice(dc, key, scale, end);
  } else if (secs) {
    DrawSecsPrice(dc, key, scale, end);
  } else {
    DrawMinPrice(dc, key, scale, end);
  }
  perf.LogIfOver("[%s]TickChart DrawMinPrice over elapse([%d]millisecs)!", id);
}

void CTickChartWnd::DrawMinPrice(CDC* dc, CStockKey* key, const PriceScaleParams& scale, int end) {
  const CTickModeData* data = GetModeData();
  if (dc == nullptr || key == nullptr || end <= 0 || m_nSessionCount <= 0 || m_arSessionStart.empty() ||
      data == nullptr || GetColorSet() == nullptr) {
    return;
  }
  CChartPerf perf;
  const int frequency = m_nMinuteFreq;
  const int type = key->GetAttr().GetSymbolType();
  const int sub = key->GetAttr().GetSubType();
  // A minute is drawn when its time lies in a session and its close is a valid price.
  auto barOf = [&](int i, SeriesBar& bar) -> BOOL {
    bar.time = GetTickField(key, frequency, i, kTickFieldTime);
    if (!IsPresent(bar.time) || !IsTimeInSession(bar.time)) return FALSE;
    bar.close = GetTickField(key, frequency, i, kMinuteFieldClose);
    if (!IsValidFieldValue(bar.close, type, sub)) return FALSE;
    bar.open = GetTickField(key, frequency, i, kMinuteFieldOpen);
    if (!IsValidFieldValue(bar.open, type, sub)) bar.open = bar.close;
    bar.high = GetTickField(key, frequency, i, kMinuteFieldHigh);
    if (!IsValidFieldValue(bar.high, type, sub)) bar.high = std::max(bar.open, bar.close);
    bar.low = GetTickField(key, frequency, i, kMinuteFieldLow);
    if (!IsValidFieldValue(bar.low, type, sub)) bar.low = std::min(bar.open, bar.close);
    return TRUE;
  };
  const int style = MinuteSegmentStyle(data->GetChart(), IsSecsChartActive());
  const int start = DrawPriceBars(dc, key, scale, end, m_drawCache.entries[kDrawCachePrice], barOf,
                                  [&](const CRect& area, int i) { return SeriesTimeX(key, frequency, area, i); },
                                  style, TRUE);
  if (start < 0) return;
  LogSeriesTiming(perf, dc, key->GetSymbolID(), "DrawMinPrice", start, end);
}

int CTickChartWnd::DrawPriceBars(CDC* dc, CStockKey* key, const PriceScaleParams& scale, int end,
                                 DrawCacheEntry& entry, const SeriesBarFn& barOf,
                                 const std::function<int(const CRect&, int)>& xOf, int style, BOOL byMinute) {
  int first = -1;
  SeriesBar firstBar;
  for (int i = 0; i < end && first < 0; ++i) {
    if (barOf(i, firstBar)) first = i;
  }
  CRect area = PriceSeriesArea(scale);
  const int leadY = LeadY(key, scale, first >= 0 ? firstBar.close : scale.minimum);
  auto pens = MakePricePens(dc, LineWidthSetting());
  DrawSeriesLead(dc, area, leadY);
  entry.last = end - 1;
  const int start = PartialStartIndex(dc, area, entry, [&](int i) { return xOf(area, i); });
  if (start < 0 || first < 0) return -1;
  const int firstTime = byMinute ? firstBar.time / kSecondsPerMinute * kSecondsPerMinute : firstBar.time;
  dc->LineTo(TimeToX(area, firstTime, FALSE), leadY);
  // A whole drawing begins with its first bar's stick, joined to the lead.
  DrawMinuteLine(dc, area, scale, start, end, style, start == 0 ? TRUE : FALSE, barOf, pens.get(),
                 [this](const SeriesBar& bar) { NoteDrawnExtremes(bar); });
  return start;
}

void CTickChartWnd::DrawTickPrice(CDC* dc, CStockKey* key, const PriceScaleParams& scale, int /*end*/) {
  const CTickModeData* data = GetModeData();
  if (dc == nullptr || key == nullptr || data == nullptr || GetColorSet() == nullptr || m_nStartIndex < 0) return;
  const CRect area = PriceSeriesArea(scale);
  const int count = GetTickCount(key, m_nTickFreq);
  auto pens = MakePricePens(dc, LineWidthSetting());
  bool moved = false;
  int previousX = 0;
  int previousPrice = 0;
  for (int i = m_nStartIndex; i < count; ++i) {
    if (IsExcludedTick(i)) continue;
    const int price = GetTickField(key, m_nTickFreq, i, kFieldLast);
    if (!IsPresent(price) || price == 0) continue;
    pens->Select(price, moved ? previousPrice : price);
    if (JoinIndexPoint(dc, IndexToX(area, i), PriceToY(price, scale), moved, previousX)) previousPrice = price;
  }
}

// ---- Volume -------------------------------------------------------------------------------------------------------

double CTickChartWnd::MinuteVolume(const CStockKey* key, int index) const {
  int volume = GetTickField(key, m_nMinuteFreq, index, kMinuteFieldVolume);
  if (!IsPresent(volume)) volume = GetTickField(key, m_nMinuteFreq, index, kTickFieldVolume);
  return IsPresent(volume) ? static_cast<double>(volume) : kMissingDouble;
}

void CTickChartWnd::UpdateMaxVol(int volume, CPoint top) {
  // A later minute with an equal volume carries the label.
  if (volume < m_nMaxVol) return;
  m_nPrevMaxVol = m_nMaxVol;
  m_nMaxVol = volume;
  m_ptMaxVol = top;
  m_bMaxVolFound = TRUE;
}

void CTickChartWnd::DrawMinVol(CDC* dc, const CRect& volumeArea) {
  CStockKey* key = GetStockKey();
  const CTickModeData* data = GetModeData();
  const CColorSet* colours = GetColorSet();
  const int count = GetTickCount(key, m_nMinuteFreq);
  if (dc == nullptr || key == nullptr || count < 0 || m_nSessionCount <= 0 || colours == nullptr || data == nullptr) {
    return;
  }
  const BOOL linear = data->GetVolumeScale() == kChartVolumeScaleLinear ? TRUE : FALSE;
  int top = 0;
  int step = 0;
  if (!GetVolumeScale(dc, volumeArea, linear, top, step) || top <= 0) return;
  CChartPerf perf;
  CRect area = volumeArea;
  if (data->GetChart() != kChartKindTickIndex) area.left += kChartLeftMargin;
  DrawCacheEntry& entry = m_drawCache.entries[kDrawCacheVolume];
  entry.last = count - 1;
  auto xOf = [&](int i) { return SeriesTimeX(key, m_nMinuteFreq, area, i); };
  const int start = PartialStartIndex(dc, area, entry, xOf);
  if (start < 0) return;
  CPen pen(PS_SOLID, 1, colours->GetColor(kColourVolume));
  CPen* old = dc->SelectObject(&pen);
  for (int i = start; i < count; ++i) {
    const int x = xOf(i);
    if (x == kChartMissing) continue;
    const double volume = MinuteVolume(key, i);
    if (!IsValidDoubleValue(volume)) continue;
    const int y = VolumeToY(volume, area, linear, top);
    dc->MoveTo(x, y);
    dc->LineTo(x, area.bottom - 1);
    if (y < area.bottom) UpdateMaxVol(static_cast<int>(volume), CPoint(x, y));
  }
  dc->SelectObject(old);
  LogSeriesTiming(perf, dc, key->GetSymbolID(), "DrawMinVol", start, count);
}

void CTickChartWnd::DrawTickVol(CDC* dc, const CRect& volumeArea) {
  CStockKey* key = GetStockKey();
  const CTickModeData* data = GetModeData();
  const CColorSet* colours = GetColorSet();
  if (dc == nullptr || key == nullptr || m_nStartIndex < 0 || colours == nullptr || data == nullptr) return;
  const BOOL linear = data->GetVolumeScale() == kChartVolumeScaleLinear ? TRUE : FALSE;
  int top = 0;
  int step = 0;
  if (!GetVolumeScale(dc, volumeArea, linear, top, step) || top <= 0) return;
  CPen pen(PS_SOLID, 1, colours->GetColor(kColourVolume));
  CPen* old = dc->SelectObject(&pen);
  const int count = GetTickCount(key, m_nTickFreq);
  for (int i = m_nStartIndex; i < count; ++i) {
    if (IsExcludedTick(i)) continue;
    const int volume = GetTickField(key, m_nTickFreq, i, kTickFieldVolume);
    if (!IsPresent(volume) || volume <= 0) continue;
    const int x = IndexToX(volumeArea, i);
    dc->MoveTo(x, VolumeToY(volume, volumeArea, linear, top));
    dc->LineTo(x, volumeArea.bottom - 1);
  }
  dc->SelectObject(old);
}

// ---- Price difference -------------------------------------------------------------------------------------------

BOOL CTickChartWnd::BuildPriceDiffSeries(const CStockKey* key, int frequency, int first, int end) {
  if (key == nullptr) {
    m_arPriceDiffMin.clear();
    m_arPriceDiffTick.clear();
    m_nPriceDiffMax = 0;
    return FALSE;
  }
  std::vector<ChartTimeValue>& series = m_bDrawSecs ? m_arPriceDiffTick : m_arPriceDiffMin;
  first = std::max(first, 0);
  if (first == 0) {
    // A build from the first tick starts over; a later one continues the series it left.
    series.clear();
    m_nPriceDiffMax = 0;
  }
  series.reserve(static_cast<size_t>(std::max(GetTickCount(key, frequency), 0)));
  // Only the entries this call appends or updates can raise the largest difference, so a new tick costs no scan
  // of the day.
  const size_t appendedFrom = series.size();
  for (int i = first; i < end; ++i) {
    const int time = GetTickField(key, frequency, i, kTickFieldTime);
    if (!IsValidDaySeconds(time) || (time >= kPriceDiffQuietFrom && time <= kPriceDiffQuietTo)) continue;
    int raw = m_bDrawSecs ? kChartMissing : GetTickField(key, frequency, i, kMinuteFieldBasis);
    if (!IsPresent(raw)) raw = GetTickField(key, frequency, i, kTickFieldBasis);
    if (!IsPresent(raw)) continue;
    const int value = -raw;
    if (m_bDrawSecs) {
      series.push_back({time, value});
      continue;
    }
    int minute = time / kSecondsPerMinute * kSecondsPerMinute;
    if (minute < 2) minute = 1;
    auto same = std::find_if(series.rbegin(), series.rend(), [minute](const ChartTimeValue& v) { return v.time == minute; });
    if (same != series.rend()) {
      same->value = value;
      m_nPriceDiffMax = std::max(m_nPriceDiffMax, std::abs(value));
    } else {
      series.push_back({minute, value});
    }
  }
  for (size_t i = appendedFrom; i < series.size(); ++i) {
    if (IsValidDaySeconds(series[i].time)) m_nPriceDiffMax = std::max(m_nPriceDiffMax, std::abs(series[i].value));
  }
  return TRUE;
}

BOOL CTickChartWnd::FindPriceDiffEntry(int time, int& index) const {
  const std::vector<ChartTimeValue>& series = m_bDrawSecs ? m_arPriceDiffTick : m_arPriceDiffMin;
  const int target = m_bDrawSecs ? time : time / kSecondsPerMinute * kSecondsPerMinute;
  for (size_t i = 0; i < series.size(); ++i) {
    if (series[i].time != target) continue;
    index = static_cast<int>(i);
    return TRUE;
  }
  return FALSE;
}

void CTickChartWnd::LayoutPriceDiff(const CRect& priceArea, const CRect& volumeArea) {
  const CTickModeData* data = GetModeData();
  int half = 0;
  if (data != nullptr && data->GetVolume() == kPriceDiffOnVolume) {
    m_nPriceDiffMidY = volumeArea.top;
    half = volumeArea.Height() / 2;
  } else {
    half = std::min(m_nPriceDiffMidY - priceArea.top, priceArea.bottom - m_nPriceDiffMidY) / 2;
  }
  half = std::max(half, 0);
  m_rcPriceDiff = CRect(priceArea.left, m_nPriceDiffMidY - half, priceArea.right, m_nPriceDiffMidY + half);
}

void CTickChartWnd::DrawPriceDiff(CDC* dc) {
  const CColorSet* colours = GetColorSet();
  if (dc == nullptr || colours == nullptr || m_nPriceDiffMax == 0 || m_rcPriceDiff.IsRectEmpty()) return;
  const std::vector<ChartTimeValue>& series = m_bDrawSecs ? m_arPriceDiffTick : m_arPriceDiffMin;
  const CRect& rect = m_rcPriceDiff;
  const int mid = m_nPriceDiffMidY;
  const double half = rect.Height() / 2.0;
  for (const ChartTimeValue& v : series) {
    if (!IsValidDaySeconds(v.time) || v.value == 0) continue;
    const int x = m_bDrawSecs ? TimeToIndexX(rect, v.time) : TimeToX(rect, v.time, FALSE);
    if (x < rect.left) continue;
    const double share = std::abs(v.value) / static_cast<double>(m_nPriceDiffMax) * half;
    int top = mid;
    int bottom = mid;
    if (v.value > 0) {
      top = std::clamp(static_cast<int>(mid - share), rect.top, rect.bottom - 1);
      bottom = std::max(mid, top + 1);
    } else {
      bottom = std::clamp(static_cast<int>(mid + share), rect.top + 1, rect.bottom);
      top = std::min(mid, bottom - 1);
    }
    dc->FillSolidRect(CRect(x, top, x + 1, bottom), colours->GetColor(v.value > 0 ? kColourRising : kColourFalling));
  }
}
