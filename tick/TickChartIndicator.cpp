// The intraday chart's indicator sub-chart: the indicator series (CIndValue) made and brought up to date for the
// indicator of the settings, indicators 67 and 68 filled from the chart's own per-minute records, the lines and the
// title drawn in the indicator area, the records a repaint shows, and the strip a new tick changes.

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "config/ColorSet.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "tick/TickChartConstants.h"
#include "util/ChartPerf.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"

namespace {

// Indicators whose series the chart shows as two lines, and the ones with three.
constexpr int kIndTwoLineIds[] = {1, 3, 5, 7, 9, 11, 19, 23, 25, 27, 29, 31, 33, 34, 38, 41, 42, 47, 49};
constexpr int kIndThreeLineIds[] = {13, 45};
// Indicator 17 has three lines on these symbol types, two on the others.
constexpr int kIndVariableLines = 17;
constexpr int kIndThreeLineTypes[] = {2, 11};
// Ratio indicators: a one-line range of these is fixed to 0 .. 100.
constexpr int kIndPercentIds[] = {2,  4,  6,  8,  10, 12, 14, 18, 20, 21, 22, 24,
                                  26, 28, 30, 32, 35, 36, 39, 43, 46, 48, 50};
// The indicator whose records may reach outside the symbol's own sessions.
constexpr int kIndLinkedKeyId = 64;
constexpr int kIndFirstId = 1;
constexpr int kIndLastId = 68;
// Pens and colours of the lines and the title.
constexpr int kIndColourFirst = 76;
constexpr int kIndColourSecond = 77;
constexpr int kIndColourOther = 78;
constexpr int kIndTitleShade = 41;
constexpr int kIndTitleText = 22;
constexpr int kIndTitleFont = 1;
constexpr int kIndTitleInset = 2;
// The value column a line draws: a lone line shows the result, more lines the first values in turn.
constexpr int kIndResultColumn = 2;
// The time chart's range search looks this share of the day's trading time left of the clip box and steps
// through the records in strides of this share of their count.
constexpr double kIndSearchShare = 0.001;
constexpr int kIndSecondsPerMinute = 60;

bool IndIdIn(int id, const int* first, const int* last) { return std::find(first, last, id) != last; }

// Zero, a negative time and kChartMissing all stand for a record without a time, which gets no x
// and is passed over when the lines are drawn.
bool IndPresentTime(int time) { return time > 0 && time != kChartMissing; }

double IndColumn(double value1, double value2, double result, int column) {
  return column == 0 ? value1 : column == 1 ? value2 : result;
}

}  // namespace

// ---- The records in use ------------------------------------------------------------------------------------------

int CTickChartWnd::IndicatorRecordCount() const {
  // A chart without a series reads as an empty one, so the bounds checks of the two record readers
  // also keep them from touching a null m_pIndValue.
  if (m_pIndValue == nullptr) return 0;
  return m_indPerTick ? m_pIndValue->GetItemCount() : m_pIndValue->GetMinuteCount();
}

int CTickChartWnd::IndicatorRecordTime(int record) const {
  if (record < 0 || record >= IndicatorRecordCount()) return kChartMissing;
  const size_t i = static_cast<size_t>(record);
  return m_indPerTick ? m_pIndValue->GetItemArray()[i].time : m_pIndValue->GetMinuteArray()[i].minuteStart;
}

double CTickChartWnd::IndicatorRecordValue(int record, int column) const {
  if (record < 0 || record >= IndicatorRecordCount()) return kIndValueMissing;
  const size_t i = static_cast<size_t>(record);
  if (m_indPerTick) {
    const IndValueItem& e = m_pIndValue->GetItemArray()[i];
    return IndColumn(e.value1, e.value2, e.result, column);
  }
  const MinIndValueItem& e = m_pIndValue->GetMinuteArray()[i];
  return IndColumn(e.value1, e.value2, e.result, column);
}

int CTickChartWnd::IndicatorLineCount() const {
  if (m_pIndValue == nullptr) return 0;
  return std::max(m_pIndValue->GetDisplayKind(), 1);
}

int CTickChartWnd::IndicatorLineColumn(int line) const {
  if (IndicatorLineCount() == 1) return kIndResultColumn;
  return std::min(line, kIndResultColumn);
}

int CTickChartWnd::IndicatorRecordX(const CRect& area, int record) const {
  const int time = IndicatorRecordTime(record);
  if (!IndPresentTime(time)) return kChartMissing;
  // Per-tick records stand at their tick's place; minute records at their minute.
  return m_indPerTick ? IndexToX(area, record) : TimeToX(area, time, FALSE);
}

BOOL CTickChartWnd::HasIndicatorArea(CRect& area) const {
  TickChartLayout layout;
  // The output is written only on success: the caller's rectangle stays as it was when there is no
  // layout or the indicator has no room.
  if (!CalcInsetLayout(nullptr, layout) || layout.indicator.IsRectEmpty()) return FALSE;
  area = layout.indicator;
  return TRUE;
}

int CTickChartWnd::IndicatorLineCountOf(int indicator, int symbolType) {
  if (indicator == kIndVariableLines) {
    return IndIdIn(symbolType, std::begin(kIndThreeLineTypes), std::end(kIndThreeLineTypes)) ? 3 : 2;
  }
  if (IndIdIn(indicator, std::begin(kIndThreeLineIds), std::end(kIndThreeLineIds))) return 3;
  return IndIdIn(indicator, std::begin(kIndTwoLineIds), std::end(kIndTwoLineIds)) ? 2 : 1;
}

BOOL CTickChartWnd::IsIndicatorPercent() const {
  return m_pIndValue != nullptr && m_pIndValue->IsPercent() != 0 ? TRUE : FALSE;
}

// ---- Set-up --------------------------------------------------------------------------------------------------------

BOOL CTickChartWnd::CreateIndicator() {
  const int id = GetModeIndicatorId();
  // The old series goes first, so an id out of range or a failed allocation leaves the chart with
  // no series, which the drawing code treats as nothing to draw.
  m_pIndValue.reset();
  if (id < kIndFirstId || id > kIndLastId) return FALSE;
  const CStockKey* key = GetStockKey();
  const int lines = IndicatorLineCountOf(id, key != nullptr ? key->GetAttr().GetSymbolType() : 0);
  const int percent = IndIdIn(id, std::begin(kIndPercentIds), std::end(kIndPercentIds)) ? 1 : 0;
  try {
    m_pIndValue = std::make_unique<CIndValue>(id, lines, percent, m_bDrawSecs != FALSE);
  } catch (const std::bad_alloc&) {
    m_pIndValue.reset();
    return FALSE;
  }
  // Remembers which record set the readers use. It has to match the axis the series was made for,
  // and RecalcIndicator compares it with m_bDrawSecs to notice a switch of axis.
  m_indPerTick = m_bDrawSecs != FALSE;
  if (id == kIndLinkedKeyId) WidenSessionsToIndicator();
  return TRUE;
}

BOOL CTickChartWnd::RecalcIndicator() {
  const int id = GetModeIndicatorId();
  CStockKey* key = GetStockKey();
  if (id == 0 || key == nullptr) return FALSE;
  // A new indicator, or the other x axis, needs a series of its own.
  if (m_pIndValue == nullptr || m_pIndValue->GetIndicatorID() != id || m_indPerTick != (m_bDrawSecs != FALSE)) {
    if (!CreateIndicator()) return FALSE;
  }
  // These two take their values from the chart's own minute records; for any other id the series
  // calculates itself from the symbol.
  if (id == kChartIndicatorMinuteA || id == kChartIndicatorMinuteB) {
    FillSpecialIndicator(key, id);
    return TRUE;
  }
  return m_pIndValue->Calculate(key, id);
}

void CTickChartWnd::FillSpecialIndicator(const CStockKey* key, int indicator) {
  if (m_pIndValue == nullptr || (indicator != kChartIndicatorMinuteA && indicator != kChartIndicatorMinuteB)) return;
  std::vector<IndValueItem>& items = m_pIndValue->GetItemArray();
  const int records = static_cast<int>(m_arMinuteRecords.size());
  const int bars = GetTickCount(key, m_nMinuteFreq);
  // Without records or bars both record sets are emptied, so no values of an earlier fill stay on
  // the chart.
  if (records == 0 || bars <= 0) {
    items.clear();
    m_pIndValue->ResetMinutes();
    return;
  }
  // The newest built record may have taken more ticks since: it is built again with the new ones.
  const int built = std::min(static_cast<int>(items.size()), records);
  // With 5 items built and 7 records now, the fill starts at 4 and covers 4, 5 and 6. With nothing
  // built it starts at 0, and if the records have shrunk, built is first cut to their number.
  const int from = std::max(built - 1, 0);
  items.resize(static_cast<size_t>(records));
  // Counts on the records rising in time: the bar matched for one record is then a lower bound for
  // the next. The bound is inclusive, as a minute without a bar of its own takes the same bar
  // again.
  int lastMatched = 0;
  for (int r = from; r < records; ++r) {
    const TickMinuteRecord& record = m_arMinuteRecords[static_cast<size_t>(r)];
    int total = kChartMissing;
    // Searches from the newest bar back for the last one before the end of the record's minute: a
    // record at 32400 takes a bar at 32459 but not one at 32460. A minute without a bar carries on
    // the total of an earlier one this way.
    for (int j = bars - 1; j >= lastMatched; --j) {
      const int time = GetTickField(key, m_nMinuteFreq, j, kTickFieldTime);
      if (!IndPresentTime(time) || time >= record.time + kIndSecondsPerMinute) continue;
      total = GetTickField(key, m_nMinuteFreq, j, kMinuteFieldTotalVolume);
      lastMatched = j;
      break;
    }
    IndValueItem& e = items[static_cast<size_t>(r)];
    e = IndValueItem{};
    e.time = record.time;
    e.value1 = indicator == kChartIndicatorMinuteA ? record.valueA : record.valueB;
    e.value2 = total == kChartMissing ? kIndValueMissing : static_cast<double>(total);
    // The difference is formed only from two values of zero or more; otherwise the result is
    // missing.
    e.result = e.value1 < 0 || e.value2 < 0 ? kIndValueMissing : e.value1 - e.value2;
  }
  // Every record is a minute of its own: the minute set holds the same values.
  m_pIndValue->ResetMinutes();
  // The items are continued from the last one built, but the minute set is reset and aggregated
  // anew over all records on each fill.
  m_pIndValue->AggregateMinutes(0, records - 1);
}

void CTickChartWnd::WidenSessionsToIndicator() {
  const int count = IndicatorRecordCount();
  int first = kChartMissing;
  int last = kChartMissing;
  for (int i = 0; i < count; ++i) {
    const int time = IndicatorRecordTime(i);
    if (!IndPresentTime(time)) continue;
    if (first == kChartMissing) first = time;
    last = time;
  }
  if (first == kChartMissing) return;
  // Ordering the first and last present time keeps the limits right whichever way the records run.
  const int lowest = std::min(first, last);
  const int highest = std::max(first, last);
  const int sessions = std::min<int>({m_nSessionCount, static_cast<int>(m_arSessionStart.size()),
                                      static_cast<int>(m_arSessionEnd.size())});
  for (int i = 0; i < sessions; ++i) {
    const size_t s = static_cast<size_t>(i);
    const int previousEnd = i > 0 ? static_cast<int>(m_arSessionEnd[s - 1]) : kChartMissing;
    // A start moves back only when that does not run into the session before. With sessions 32400
    // to 43200 and 46800 to 54000 and records from 32100 to 54300, the first start becomes 32100,
    // while the second stays, since 32100 lies before 43200.
    if (static_cast<int>(m_arSessionStart[s]) >= lowest && (i == 0 || lowest >= previousEnd)) {
      m_arSessionStart[s] = static_cast<UINT>(lowest);
    }
    const bool lastSession = i + 1 >= sessions;
    const int nextStart = lastSession ? 0 : static_cast<int>(m_arSessionStart[s + 1]);
    // The mirror rule for the ends: in the same example the first end stays, as 54300 lies past
    // the next start at 46800, and the last end becomes 54300.
    if (static_cast<int>(m_arSessionEnd[s]) <= highest && (lastSession || highest <= nextStart)) {
      m_arSessionEnd[s] = static_cast<UINT>(highest);
    }
  }
}

// ---- The records a repaint shows -----------------------------------------------------------------------------------

BOOL CTickChartWnd::GetIndicatorRange(CDC* dc, const std::vector<TickMinuteRecord>* records, int& start,
                                      int& end) const {
  start = end = -1;
  // The chart's own minute records when they are given, else the indicator series.
  const int count = records != nullptr ? static_cast<int>(records->size()) : IndicatorRecordCount();
  auto timeOf = [&](int i) {
    return records != nullptr ? (*records)[static_cast<size_t>(i)].time : IndicatorRecordTime(i);
  };
  if (count <= 0) return FALSE;
  // On the tick axis a record index is the tick index, so the shown ticks give the limits
  // directly. With a first tick of 100 and 50 shown, the last is 149; with only 130 records the
  // search for the end begins at 129.
  if (m_bDrawSecs) {
    const int shown = ShownTickCount();
    if (m_nStartIndex < 0 || shown <= 0) return FALSE;
    const int lastShown = m_nStartIndex + shown - 1;
    for (int i = m_nStartIndex; i < count && i <= lastShown && start < 0; ++i) {
      if (IndPresentTime(timeOf(i))) start = i;
    }
    for (int i = std::min(lastShown, count - 1); i >= 0 && end < 0; --i) {
      if (IndPresentTime(timeOf(i))) end = i;
    }
    // On FALSE the outputs must not be used: end may already hold an index before the shown ticks
    // while start is still -1.
    return start >= 0 && end >= 0 && start <= end ? TRUE : FALSE;
  }
  CRect area;
  if (!HasIndicatorArea(area)) return FALSE;
  CRect clip = area;
  if (dc != nullptr) dc->GetClipBox(&clip);
  int day = 0;
  const int sessions = std::min<int>(
      {CountedSessions(), static_cast<int>(m_arSessionStart.size()), static_cast<int>(m_arSessionEnd.size())});
  for (int i = 0; i < sessions; ++i) {
    day += static_cast<int>(m_arSessionEnd[static_cast<size_t>(i)]) -
           static_cast<int>(m_arSessionStart[static_cast<size_t>(i)]);
  }
  // The margin left of the repainted part is cut to whole seconds: 16200 seconds of trading give
  // 16. Without a device context the clip box is the whole area.
  const int from = XToTime(std::max(clip.left, area.left), area.left, area.right) -
                   static_cast<int>(day * kIndSearchShare);
  // Stride back while the records still lie at or after the time, then walk back record by record.
  const int stride = std::max(1, static_cast<int>(count * kIndSearchShare));
  // A record without a time counts as at or after, so a gap does not end the walk back.
  auto atOrAfter = [&](int i) {
    const int time = timeOf(i);
    return !IndPresentTime(time) || time >= from;
  };
  // The walk starts at the newest record. With 5000 records it goes back 5 at a time until another
  // stride would land before the time, then one at a time; below 2000 records the stride is 1.
  int i = count - 1;
  while (i - stride >= 0 && atOrAfter(i - stride)) i -= stride;
  while (i - 1 >= 0 && atOrAfter(i - 1)) --i;
  while (i < count && !IndPresentTime(timeOf(i))) ++i;
  int last = count - 1;
  while (last >= 0 && !IndPresentTime(timeOf(last))) --last;
  // When no record has a time, i has run up to count and the range is refused.
  if (i >= count || last < i) return FALSE;
  start = i;
  end = last;
  return TRUE;
}

int CTickChartWnd::IndicatorIndexToX(int index) const {
  CRect area;
  if (!HasIndicatorArea(area)) return 0;
  const int x = IndicatorRecordX(area, index);
  // A record without a time and an index outside the series are both answered with the left edge,
  // so the caller never gets kChartMissing as an x.
  return x == kChartMissing ? area.left : x;
}

BOOL CTickChartWnd::UpdateIndicatorRange(BOOL* changed) {
  if (changed != nullptr) *changed = FALSE;
  if (m_pIndValue == nullptr) return FALSE;
  int start = -1;
  int end = -1;
  if (m_bDrawSecs) {
    if (!GetIndicatorRange(nullptr, nullptr, start, end)) return FALSE;
  } else {
    // On the time axis only the records from the draw cache's index on go into the range
    // calculation, and a negative index means from the first record.
    start = std::max(m_drawCache.entries[kDrawCacheIndicator].index, 0);
    end = IndicatorRecordCount() - 1;
  }
  int moved = 0;
  if (!m_pIndValue->CalcRange(start, end, moved)) return FALSE;
  return CalcIndScaleRange(nullptr, changed) ? TRUE : FALSE;
}

BOOL CTickChartWnd::CalcIndicatorStrip(CRect& out) {
  out.SetRectEmpty();
  CRect area;
  if (m_pIndValue == nullptr || !HasIndicatorArea(area)) return FALSE;
  auto xOf = [&](int i) { return IndicatorRecordX(area, i); };
  return CalcStrip(IndicatorRecordCount() - 1, xOf, area, m_drawCache.entries[kDrawCacheIndicator], out);
}

// ---- Drawing -------------------------------------------------------------------------------------------------------

void CTickChartWnd::DrawIndicator(CDC* dc, const CRect& indicatorArea) {
  const CColorSet* colours = GetColorSet();
  const CStockKey* key = GetStockKey();
  const int count = IndicatorRecordCount();
  const int lines = IndicatorLineCount();
  if (dc == nullptr || indicatorArea.IsRectEmpty() || count <= 0 || lines <= 0 || colours == nullptr) return;
  const std::string symbol = key != nullptr ? key->GetSymbolID() : std::string();
  const std::string name = GetIndicatorName(GetIndicatorId());
  const int width = std::max(LineWidthSetting() - 1, 1);
  const int lineColours[] = {kIndColourFirst, kIndColourSecond, kIndColourOther};
  DrawCacheEntry& entry = m_drawCache.entries[kDrawCacheIndicator];
  entry.last = count - 1;
  for (int line = 0; line < lines; ++line) {
    CChartPerf perf;
    const int column = IndicatorLineColumn(line);
    // The pen is local to the pass, so it has to be out of the device context before the pass
    // ends: this is why the two early continues below restore the old pen as well.
    CPen pen(PS_SOLID, width, colours->GetColor(lineColours[std::min(line, 2)]));
    CPen* old = dc->SelectObject(&pen);
    CRect area = indicatorArea;
    auto valueAt = [&](int i) { return IndicatorRecordValue(i, column); };
    auto drawable = [&](int i) {
      return IndPresentTime(IndicatorRecordTime(i)) && valueAt(i) != kIndValueMissing && !std::isnan(valueAt(i));
    };
    bool joined = false;  // the pen stands where the next point joins
    // On the time axis the lead is drawn first, at the height of the first drawable value or at
    // the bottom when there is none. The first point then joins it with a line instead of a move.
    if (!m_bDrawSecs && m_nSessionCount > 0 && !m_arSessionStart.empty()) {
      int first = 0;
      while (first < count && !drawable(first)) ++first;
      const int y = first < count ? IndValueToY(valueAt(first), area.top, area.bottom) : area.bottom;
      DrawSeriesLead(dc, area, y);
      joined = true;
    }
    int start = 0;
    int end = count;
    if (m_bDrawSecs) {
      int firstShown = -1;
      int lastShown = -1;
      if (!GetIndicatorRange(dc, nullptr, firstShown, lastShown)) {
        dc->SelectObject(old);
        continue;
      }
      // Takes one record more on each side, so the line runs on past both ends of the shown part.
      // Shown records 100 to 149 give 99 up to, but not including, 151.
      start = std::max(firstShown - 1, 0);
      end = std::min(lastShown + 2, count);
    } else {
      start = PartialStartIndex(dc, area, entry, [&](int i) { return IndicatorRecordX(area, i); });
      if (start < 0) {
        dc->SelectObject(old);
        continue;
      }
      // A partial drawing begins at its first point rather than at the lead.
      if (start > 0) joined = false;
    }
    int previousX = kChartMissing;
    for (int i = start; i < end; ++i) {
      // An undrawable record is passed over without lifting the pen, so the line spans the gap to
      // the next value.
      if (!drawable(i)) continue;
      const int x = IndicatorRecordX(area, i);
      const int y = IndValueToY(valueAt(i), area.top, area.bottom);
      if (!joined) {
        dc->MoveTo(x, y);
        joined = true;
      } else if (previousX == kChartMissing || x > previousX) {
        dc->LineTo(x, y);
      } else {
        // Only the first drawable record of a pixel column is drawn; later ones at the same x, or
        // further left, are dropped.
        continue;
      }
      previousX = x;
    }
    dc->SelectObject(old);
    LogSeriesTiming(perf, dc, symbol, StrFormat("DrawIndicator%d(%s)", line, name.c_str()), start, end);
  }
}

void CTickChartWnd::DrawIndicatorTitle(CDC* dc, const CRect& indicatorArea) {
  CTickModeData* data = GetModeData();
  const CColorSet* colours = GetColorSet();
  if (dc == nullptr || data == nullptr || colours == nullptr || indicatorArea.IsRectEmpty()) return;
  const std::string name = GetIndicatorName(GetIndicatorId());
  CFontRef font = data->GetFontRef(kIndTitleFont);
  if (name.empty() || font == nullptr) return;
  CFont* old = dc->SelectObject(&font->GetFont());
  CRect box(0, 0, 0, 0);
  // DT_CALCRECT only measures the text into box, which is why the font has to be selected before
  // it.
  dc->DrawText(name, &box, DT_CALCRECT | DT_SINGLELINE);
  // The title sits in the area's top-left corner, cut to the area.
  box.OffsetRect(indicatorArea.left + kIndTitleInset, indicatorArea.top + kIndTitleInset);
  // A text 60 wide in an area whose left edge is 10 gives a box from 12 to 72, which becomes 11 to
  // 73 here.
  box.InflateRect(1, 0);
  box.IntersectRect(box, indicatorArea);
  if (!box.IsRectEmpty()) {
    CDrawFunc::DrawAdumbrate(dc, box, colours->GetColor(kIndTitleShade));
    const int oldMode = dc->SetBkMode(TRANSPARENT);
    const COLORREF oldColour = dc->SetTextColor(colours->GetColor(kIndTitleText));
    dc->DrawText(name, &box, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    dc->SetTextColor(oldColour);
    dc->SetBkMode(oldMode);
  }
  dc->SelectObject(old);
}
