// The performance chart's side of the drawing tools: a pixel to a calendar period and a percentage and back, the
// inspector's rows of every symbol at a period, the status bar's text of a point, and the cross-hair's value and
// date labels beside the axes.
#include <algorithm>
#include <climits>
#include <cmath>
#include <string>
#include <vector>

#include "config/FontRef.h"
#include "data/SymbolUtil.h"
#include "data/ToolData.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "pages/tools/ToolLogicPoint.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/compare/CompareConstants.h"
#include "ta/compare/EffectCompareWnd.h"
#include "ta/compare/EffectModeData.h"
#include "ta/compare/EffectPaneHost.h"
#include "ta/objects/InspItem.h"

using namespace compare;

namespace {

// The period of a kept bar.
int BarKey(const KBar& bar, int code) {
  // The trading date decides the period when it is set, otherwise the bar's own date does.
  // UpdateToolAtLast and ChangeText of the window choose the same way; a different choice here
  // would make the lookups miss bars that those methods find.
  return CEffectCompareData::PeriodKey(bar.tradingDate > 0 ? bar.tradingDate : bar.date, code);
}

// The kept bar of a period; null when the symbol has none there.
const KBar* FindBarByKey(const std::vector<KBar>& bars, int key, int code) {
  // The binary search needs the bars in ascending key order. It stops at the first bar whose key
  // is not below the wanted one, which may belong to a later period, so the key is compared again
  // before the bar is returned.
  const auto it = std::lower_bound(bars.begin(), bars.end(), key,
                                   [code](const KBar& bar, int k) { return BarKey(bar, code) < k; });
  return it != bars.end() && BarKey(*it, code) == key ? &*it : nullptr;
}

}  // namespace

// An index outside the calendar gives 0 instead of a read past the vector. Callers that must tell
// a real period from a bad index test the range themselves.
int CEffectCompareWnd::KeyAt(int index) const {
  return index >= 0 && index < static_cast<int>(m_calendar.size()) ? m_calendar[static_cast<size_t>(index)] : 0;
}

// The point's date outranks its stored index, because a rebuilt calendar can give the same period
// another place. When the date is not in the calendar the stored index comes back unchecked, so it
// may lie outside the calendar and the caller has to test it.
int CEffectCompareWnd::IndexOfPoint(const ToolPoint& point) const {
  const auto it = std::lower_bound(m_calendar.begin(), m_calendar.end(), point.nDate);
  return it != m_calendar.end() && *it == point.nDate ? static_cast<int>(it - m_calendar.begin()) : point.nBarIndex;
}

// Unlike IndexOfPoint this does not fall back: a date without an exact match in the calendar
// returns FALSE and leaves the point's index as it was.
BOOL CEffectCompareWnd::UpdateBarIndex(int /*area*/, ToolPoint* point) {
  if (point == nullptr) return FALSE;
  const auto it = std::lower_bound(m_calendar.begin(), m_calendar.end(), point->nDate);
  if (it == m_calendar.end() || *it != point->nDate) return FALSE;
  point->nBarIndex = static_cast<int>(it - m_calendar.begin());
  return TRUE;
}

// The kind has to be settled before the key is split, since a week's key has as many digits as a
// date. 20240310 is 2024/03 and week 10 for weeks, but 10 March 2024 for days. An unknown code, or
// no settings, is read as a day.
std::string CEffectCompareWnd::PeriodText(int key, bool shortYear) const {
  CEffectModeData* data = ModeData();
  const int kind = data != nullptr ? CEffectCompareData::CodeKind(data->GetFreqTypeCode()) : -1;
  if (kind == CEffectCompareData::kCodeWeek) {
    // A week's key holds its year, month and week of the year.
    if (shortYear) return StrFormat("%02d/%02d Wk:%2d", key / 10000, key / 100 % 100, key % 100);
    return StrFormat("%s %s", StrFormat("%4d/%02d", key / 10000, key / 100 % 100).c_str(),
                     FormatResource(LoadString(kIdsEffectWeekNumber), {std::to_string(key % 100)}).c_str());
  }
  // A month's key has two digits fewer than the others: 202403 splits into 2024 and 3.
  if (kind == CEffectCompareData::kCodeMonth)
    return StrFormat(shortYear ? "%02d/%02d" : "%4d/%02d", key / 100, key % 100);
  return StrFormat(shortYear ? "%02d/%02d/%02d" : "%4d/%02d/%02d", key / 10000, key / 100 % 100, key % 100);
}

// The inverse of XOfIndex and YOfValue, for the plot and axis of the last layout. It fails while
// the calendar is empty or the axis has no height, so the divisions below have a divisor above
// zero. A point outside the plot is not refused but pulled to its edge.
BOOL CEffectCompareWnd::PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) {
  CRect plot;
  const int n = static_cast<int>(m_calendar.size());
  if (area < 0 || point == nullptr || out == nullptr || n == 0 || !GetAreaInfo(area, nullptr) ||
      !GetChartRect(&plot, area) || plot.IsRectEmpty() || m_valueTop <= m_valueBottom)
    return FALSE;
  const int x = std::clamp(static_cast<int>(point->x), static_cast<int>(plot.left), static_cast<int>(plot.right));
  int y = point->y;
  if (y < plot.top) y = plot.top + 1;
  if (y > plot.bottom) y = plot.bottom - 1;
  // The period whose slot holds x: the lines put period i at the middle of its slot.
  const double w = static_cast<double>(plot.Width()) / n;
  // With a plot 500 wide and 10 periods a slot is 50 wide, so a point 120 from the left gives 2.4
  // and period 2. The right edge itself gives 10, which the clamp turns into 9, the last period.
  const int index = std::clamp(static_cast<int>(std::trunc((x - plot.left) / w)), 0, n - 1);
  *out = CToolLogicPoint();
  out->nBarOffset = index;
  out->nDate = KeyAt(index);
  // The half pixel undoes the rounding in YOfValue. In a plot 200 high with an axis from 10 to
  // -10, a point 50 below the top gives 10 - 49.5 * 20 / 200 = 5.05, and YOfValue puts 5.05 back
  // at 50.
  out->dPrice = m_valueTop - (y - plot.top - 0.5) * (m_valueTop - m_valueBottom) / plot.Height();
  return TRUE;
}

// `visible` tells whether the period itself is in the calendar, before any clamping. With `clamp`
// an index outside is moved to the first or last period; without it the call fails. A value off
// the plot still returns TRUE but leaves out->y alone, so the caller must have given it a usable
// height.
BOOL CEffectCompareWnd::LogicalToPixelEx(int /*area*/, CPoint* out, const CToolLogicPoint* point, BOOL clamp,
                                         BOOL* visible) {
  const int n = static_cast<int>(m_calendar.size());
  if (out == nullptr || point == nullptr || n == 0) return FALSE;
  const bool inside = point->nBarOffset >= 0 && point->nBarOffset < n;
  if (visible != nullptr) *visible = inside ? TRUE : FALSE;
  if (!inside && !clamp) return FALSE;
  out->x = XOfIndex(std::clamp(point->nBarOffset, 0, n - 1));
  // The height only when it lies in the plot.
  const int y = YOfValue(point->dPrice);
  if (y >= m_plotRect.top && y <= m_plotRect.bottom) out->y = y;
  return TRUE;
}

// The stored date must be one of the calendar's keys; there is no search for the nearest period.
// On FALSE neither the output point nor `visible` has been written.
BOOL CEffectCompareWnd::StoredToLogical(int area, int /*freq*/, int date, int /*timeKey*/, double price,
                                        CToolLogicPoint* out, BOOL* visible) {
  if (out == nullptr || area < 0) return FALSE;
  const auto it = std::lower_bound(m_calendar.begin(), m_calendar.end(), date);
  if (it == m_calendar.end() || *it != date) return FALSE;
  *out = CToolLogicPoint();
  out->nBarOffset = static_cast<int>(it - m_calendar.begin());
  out->nDate = date;
  out->dPrice = price;
  if (visible != nullptr) *visible = TRUE;
  return TRUE;
}

// Moves a point by dx periods and dy value steps. A sideways move stops at the calendar's ends and
// takes its value from a close; a vertical move is applied afterwards and replaces that value,
// starting again from the incoming one.
BOOL CEffectCompareWnd::NudgeLogical(int area, const CToolLogicPoint* in, CToolLogicPoint* out, int dx, int dy,
                                     int* newArea, BOOL* leftTop, BOOL* leftBottom) {
  CEffectModeData* data = ModeData();
  const int n = static_cast<int>(m_calendar.size());
  if (in == nullptr || out == nullptr || data == nullptr || area < 0 || n == 0) return FALSE;
  const int index = std::clamp(in->nBarOffset + dx, 0, n - 1);
  const int key = KeyAt(index);
  const int code = data->GetFreqTypeCode();
  *out = CToolLogicPoint();
  out->nBarOffset = index;
  out->nDate = key;
  out->dPrice = in->dPrice;
  // The main symbol comes first in this order, so its bar is used when it has one in the period;
  // otherwise the first other symbol with a bar there supplies the values.
  for (const auto& [symbolKey, held] : SymbolsInOrder()) {
    const KBar* bar = held != nullptr && !held->empty() ? FindBarByKey(*held, key, code) : nullptr;
    if (bar == nullptr) continue;
    out->nBarValue1 = bar->open;
    out->nBarValue2 = bar->high;
    out->nBarValue3 = bar->low;
    out->nBarValue4 = bar->close;
    // The value jumps to the symbol's line only on a sideways move. With a first close of 5000 and
    // a close of 5100 it becomes 2.0 percent. A first close of 0 cannot serve as a base, so the
    // old value stays.
    if (dx != 0 && held->front().close != 0)
      out->dPrice = (bar->close - held->front().close) * 100.0 / held->front().close;
    break;
  }
  if (dy != 0) {
    // The step is a fixed fraction of the visible axis, so it grows and shrinks with the scale. A
    // positive dy lowers the value. The result is capped at the axis top, while one below the
    // bottom is set a little above it.
    const double step = (m_valueTop - m_valueBottom) / kEffectNudgeSteps;
    out->dPrice = std::min(in->dPrice - dy * step, m_valueTop);
    if (out->dPrice < m_valueBottom) out->dPrice = m_valueBottom + kEffectNudgeFloor * step;
  }
  if (newArea != nullptr) *newArea = -1;
  if (leftTop != nullptr) *leftTop = FALSE;
  if (leftBottom != nullptr) *leftBottom = FALSE;
  return TRUE;
}

// ---- the inspector's rows and the status bar's text ----------------------------------------------------------

int CEffectCompareWnd::InspectorRowsOf(CStockKey* key, int index, COLORREF colour, std::vector<CInspectItem>& lines) {
  // Adds four rows for a symbol with a history, even when it has no bar in the period; those rows
  // then show the missing text. Without a key, history or settings it adds nothing and returns 0,
  // so the result matches the rows added.
  const std::vector<KBar>* held = key != nullptr ? FindHistory(key->GetSymbolID()) : nullptr;
  CEffectModeData* data = ModeData();
  if (held == nullptr || held->empty() || data == nullptr) return 0;
  const int code = data->GetFreqTypeCode();
  const int periodKey = KeyAt(index);
  const std::string missing = LoadString(kIdsEffectMissing);
  const KBar* bar = FindBarByKey(*held, periodKey, code);
  // The neighbour in the symbol's own history, not in the calendar: when the symbol lacks the
  // period before, the change spans the gap. Stepping back by pointer is valid because the bars
  // lie in one vector and the first bar is excluded.
  const KBar* previous = bar != nullptr && bar != &held->front() ? bar - 1 : nullptr;
  lines.push_back({LoadString(kIdsEffectRowSymbol), GetSymbolDisplayName(key->GetSymbolID(), std::string(), FALSE, FALSE),
                   colour, {}});
  lines.push_back({LoadString(kIdsEffectRowClose),
                   bar != nullptr && bar->close != INT_MIN ? PriceText(key, bar->close) : missing, colour, {}});
  std::string change = missing;
  if (bar != nullptr && previous != nullptr && previous->close != 0) {
    // Closes of 5000 and then 5100 give "+2.00%". A fall brings its own minus sign and an
    // unchanged close shows no sign.
    const double percent = (bar->close - previous->close) * 100.0 / previous->close;
    change = StrFormat(percent > 0 ? "+%.2f%%" : "%.2f%%", percent);
  }
  lines.push_back({LoadString(kIdsEffectRowChange), change, colour, {}});
  // The change over the range: at the period, or at the nearest earlier period the symbol has.
  const KBar* at = bar;
  const int firstKey = BarKey(held->front(), code), lastKey = BarKey(held->back(), code);
  // Walks back through the calendar until the symbol has a bar. Keys after its last bar are passed
  // over without a search, and a key before its first bar ends the walk, since nothing earlier can
  // match. A symbol that stopped trading thus keeps the total of its last bar.
  for (int i = index; at == nullptr && i >= 0; --i) {
    const int k = KeyAt(i);
    if (k < firstKey) break;
    if (k <= lastKey) at = FindBarByKey(*held, k, code);
  }
  const int first = held->front().close;
  lines.push_back({LoadString(kIdsEffectRowTotal),
                   at != nullptr && first != 0 ? StrFormat("%.2f%%", (at->close - first) * 100.0 / first) : missing,
                   colour, {}});
  return 4;
}

// The date row comes first, then the main symbol's rows, then those of the others in the host's
// slot order. The return value counts the rows added; 0 means the point has no period and the list
// is unchanged.
int CEffectCompareWnd::GetInspectLines(int /*area*/, const ToolPoint& point, std::vector<CInspectItem>& lines) {
  IEffectPaneHost* host = Host();
  CEffectModeData* data = ModeData();
  const int index = IndexOfPoint(point);
  if (host == nullptr || data == nullptr || index < 0 || index >= static_cast<int>(m_calendar.size())) return 0;
  lines.push_back({LoadString(kIdsEffectRowDate), PeriodText(KeyAt(index), false), GetWndColor(this, kClrEffectValueLabels), {}});
  int count = 1;
  count += InspectorRowsOf(host->GetMainKey(), index, GetWndColor(this, kClrEffectMain), lines);
  for (int i = 0; i < CEffectModeData::kOtherCount; ++i) {
    // The colour follows the symbol's place in the settings, as its line does in the plot. A slot
    // without a listed symbol gives -1 and is left out.
    const int place = OtherColourIndex(i);
    if (place < 0) continue;
    count += InspectorRowsOf(host->GetOtherKey(i), index, GetWndColor(this, kClrEffectOtherFirst + place), lines);
  }
  return count;
}

// The text is cleared before any check, so a point without a period leaves it empty rather than
// stale. When the main symbol has no bar in the period its four prices read 0.00, while the last
// field still shows the point's own percentage.
void CEffectCompareWnd::GetStatusText(int /*area*/, const CToolLogicPoint* point, std::string& out) {
  out.clear();
  IEffectPaneHost* host = Host();
  CEffectModeData* data = ModeData();
  CStockKey* main = host != nullptr ? host->GetMainKey() : nullptr;
  if (point == nullptr || main == nullptr || data == nullptr || point->nBarOffset < 0 ||
      point->nBarOffset >= static_cast<int>(m_calendar.size()))
    return;
  const int key = KeyAt(point->nBarOffset);
  const std::vector<KBar>* held = FindHistory(main->GetSymbolID());
  const KBar* bar = held != nullptr ? FindBarByKey(*held, key, data->GetFreqTypeCode()) : nullptr;
  // Prices in the symbol's units, shown with two decimals.
  const double unit = std::pow(10.0, std::max(main->GetAttr().GetDecimalPt(), 0));
  const auto price = [&](int value) { return StrFormat("%.2f", bar != nullptr ? value / unit : 0.0); };
  out = FormatResource(LoadString(kIdsEffectPointText),
                       {GetSymbolDisplayName(main->GetSymbolID(), std::string(), FALSE, FALSE), PeriodText(key, true),
                        price(bar != nullptr ? bar->open : 0), price(bar != nullptr ? bar->high : 0),
                        price(bar != nullptr ? bar->low : 0), price(bar != nullptr ? bar->close : 0),
                        StrFormat("%.2f", point->dPrice)});
}

// ---- the cross-hair's labels --------------------------------------------------------------------------------

BOOL CEffectCompareWnd::MarkBar(const ToolPoint& point, int /*freq*/, int /*area*/) {
  // The index is worked out on a copy, because the point is the caller's and its stored index may
  // be from an earlier calendar.
  ToolPoint marked = point;
  marked.nBarIndex = IndexOfPoint(point);
  const BOOL shown = marked.nBarIndex >= 0 && marked.nBarIndex < static_cast<int>(m_calendar.size()) ? TRUE : FALSE;
  ShowCrossLabels(marked, shown);
  return shown;
}

void CEffectCompareWnd::ShowCrossLabels(const ToolPoint& point, BOOL show) {
  CEffectModeData* data = ModeData();
  const CFontRef font = data != nullptr ? data->GetSmallerFontRef(kEffectDigitFontKind) : CFontRef();
  const int n = static_cast<int>(m_calendar.size());
  // Both labels are hidden together, so neither stays behind from an earlier position when the
  // point has no period or no font is at hand.
  if (!show || font == nullptr || point.nBarIndex < 0 || point.nBarIndex >= n || m_valueLabel.GetSafeHwnd() == nullptr) {
    m_valueLabel.HideLabel();
    m_dateLabel.HideLabel();
    return;
  }
  const CPoint at(XOfIndex(point.nBarIndex), YOfValue(point.dPrice));
  BOOL changed = FALSE;
  // Each label is moved or shown only when its text, place or visibility changed.
  const auto place = [&](CToolYValueWnd& label, const std::string& text, bool centreX, CPoint anchor) {
    // The call stands before the old flag on purpose: with the flag first, a change of the value
    // label would short-circuit the expression and the date label would not be placed at all.
    changed = label.ShowTextAt(text, font, [&](CSize size) {
      return centreX ? CPoint(anchor.x - size.cx / 2, anchor.y) : CPoint(anchor.x, anchor.y - size.cy / 2);
    }) || changed;
  };
  // The value label is centred on the point's height in the label column; the date label is
  // centred on the period's x, one font height below the top of the time row.
  place(m_valueLabel, StrFormat("%.1f", point.dPrice), false, CPoint(m_labelColumn.left, at.y));
  place(m_dateLabel, PeriodText(KeyAt(point.nBarIndex), false), true,
        CPoint(at.x, m_timeLabelRow.top + font->GetHeight()));
  // UpdateWindow paints pending areas at once instead of waiting for the next paint message, so
  // the labels keep up with the mouse. It is skipped when nothing changed.
  if (changed) UpdateWindow();
}
