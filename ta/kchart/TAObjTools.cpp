// The drawing-tool services of the chart object: tool points and anchors between chart terms (bar, date, time
// key, value) and pixels, their keyboard and mouse moves, and the window tests the tool layer asks.

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "controls/StockValueFormat.h"
#include "data/SymbolUtil.h"
#include "data/ToolData.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQHistory.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"
#include "pages/tools/ToolLogicPoint.h"
#include "platform/core/StrFormat.h"
#include "ta/kchart/KBarAxis.h"
#include "ta/kchart/TAObj.h"

namespace {

// The TLB indicator has no meaningful value scale while its area's range is this small.
constexpr int kToolTlbId = 1031;
constexpr double kToolTlbFlatRange = 2.0;
// A value of exactly this magnitude is the indicators' "no value" and becomes 0.
constexpr double kToolNoValue = 1000000000.0;
// MakeToolPoint's date that asks for no search.
constexpr int kToolNoSearchDate = -10;
// The application id the chart passes to the market-data library's index lookup.
constexpr int kToolAppId = 0;
// How far above the bottom a keyboard move keeps a point.
constexpr int kToolBottomMargin = 2;
// The text formats of FormatToolPointText's dates and its whole line.
constexpr UINT kIdsToolYear = 41205;
constexpr UINT kIdsToolYearMonth = 41204;
constexpr UINT kIdsToolDate = 43760;
constexpr UINT kIdsToolMinute = 41200;
constexpr UINT kIdsToolSecond = 41201;
constexpr UINT kIdsToolPointLine = 43754;

std::string ToolNumber(int value) { return std::to_string(value); }

}  // namespace

// A snapshot of the main data set's window, taken afresh by each call that needs it and not kept.
// bars points into the set and is not owned. Two numberings meet here: an index counts records
// from 0, an offset counts slots from first, so index = first + offset.
struct CTAObj::ToolWindow {
  const KBar* bars = nullptr;
  int records = 0;  // records the set holds
  int first = 0;    // first visible index
  int slots = 0;    // visible slots
  int shown = 0;    // bars from the first visible one
  int back = 0;     // dated slots after the last bar
  // Offset of the last slot that carries a date. With first 100, shown 50 and back 5 it is 54, and
  // End() is 155 or the record count if that is smaller. An empty window gives -1, which callers
  // must allow for.
  int LastOffset() const { return shown + back - 1; }
  // The index one past the last record the window reaches (bars and dated slots), never beyond the records.
  int End() const { return std::min(first + shown + back, records); }
  // The window over an area's slot rectangle.
  CKBarAxis Axis(const CRect& slotRect) const { return CKBarAxis(slotRect, first, slots, shown, back); }
};

// True means only that there is a set with an array. The counts may still be 0, so the pixel
// conversions test slots themselves before they build an axis.
bool CTAObj::GetToolWindow(ToolWindow& window) const {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main || main->GetDataArray() == nullptr) return false;
  window.bars = static_cast<const KBar*>(main->GetDataArray());
  window.records = main->GetCapacity();
  window.first = main->GetStart();
  window.slots = main->GetTotal();
  window.shown = main->GetCount();
  window.back = main->GetForward();
  return true;
}

// The second half of a bar's identity beside its date: the sequence number for ticks, the time for
// minute bars, and 0 for the rest, whose date alone must tell them apart. Stored keys and searched
// keys have to come from this same rule or FindToolBar will not match them.
int CTAObj::GetToolTimeKey(int frequency, const KBar& bar) {
  if (CFrequencyUtility::IsTick(frequency)) return bar.sequence;
  if (CFrequencyUtility::IsMin(frequency)) return bar.time;
  return 0;
}

// Copies the bar's identity and prices but leaves dPrice alone, since the tool's own value need
// not be a bar price. Callers set dPrice themselves or rely on the old one staying.
void CTAObj::FillToolPointFromBar(const KBar& bar, int offset, ToolPoint& point) const {
  point.nBarIndex = offset;
  point.nDate = bar.date;
  point.nTimeKey = GetToolTimeKey(GetChartFrequency(), bar);
  point.nOpen = bar.open;
  point.nHigh = bar.high;
  point.nLow = bar.low;
  point.nClose = bar.close;
}

// Linear search of [from, to), cut to the records that exist, so callers may pass wider bounds. It
// returns an absolute index, the first match, or -1; callers subtract window.first to get an
// offset.
int CTAObj::FindToolBar(const ToolWindow& window, int from, int to, int date, int timeKey) const {
  const int frequency = GetChartFrequency();
  for (int i = std::max(from, 0); i < std::min(to, window.records); ++i) {
    const KBar& bar = window.bars[i];
    if (bar.date == date && GetToolTimeKey(frequency, bar) == timeKey) return i;
  }
  return -1;
}

// Area 0 is the main chart and area n belongs to sub indicator n - 1. The log flag counts only for
// area 0. On false, value is left as it was.
bool CTAObj::AreaYToValue(int area, const CRect& slots, int y, BOOL logScale, double& value) const {
  if (area == 0) {
    value = YToValue(slots.top, slots.bottom, y, m_areaMax[0], m_areaMin[0], logScale != FALSE);
    return true;
  }
  // Both limits are needed: the first guards the indicator list, the second the per-area range
  // arrays, which are indexed by area.
  if (area < 0 || area > static_cast<int>(m_subIndicators.size()) || area >= kchart::kAreaCount) return false;
  const CTASubBase& calc = *m_subIndicators[static_cast<size_t>(area - 1)];
  // With a maximum of 1 and a minimum of -1 the range is 2, which still counts as flat, so any y
  // reads as 0.
  if (calc.GetIndexID() == kToolTlbId && m_areaMax[area] - m_areaMin[area] <= kToolTlbFlatRange) {
    value = 0;
  } else {
    value = calc.YToValue(slots, y, m_areaMax[area], m_areaMin[area]);
  }
  return true;
}

// The way back from value to pixel. A sub indicator gets no range here, unlike in AreaYToValue, so
// the result rests on the scale the indicator itself holds.
bool CTAObj::AreaValueToY(int area, const CRect& slots, double value, BOOL logScale, int& y) const {
  if (area == 0) {
    y = ValueToY(value, slots.top, slots.bottom, m_areaMax[0], m_areaMin[0], logScale != FALSE);
    return true;
  }
  if (area < 0 || area > static_cast<int>(m_subIndicators.size()) || area >= kchart::kAreaCount) return false;
  y = m_subIndicators[static_cast<size_t>(area - 1)]->ValueToY(slots, value);
  return true;
}

// Returns TRUE on every path, even when nothing could be read. The caller must therefore preset
// out and pastEnd and judge by them: an empty window leaves both untouched, and an unknown area
// leaves dPrice untouched.
BOOL CTAObj::PointToToolPoint(const CStockAttr* /*attr*/, int area, const CRect& rect, int gap, BOOL logScale,
                              CPoint pt, ToolPoint& out, BOOL& pastEnd) {
  ToolWindow window;
  if (!GetToolWindow(window) || window.shown == 0 || window.slots == 0) return TRUE;
  const CRect slots = GetBarSlotRect(rect, gap);
  bool beyond = false;
  const int offset = window.Axis(slots).XToOffset(pt.x, beyond);
  pastEnd = beyond ? TRUE : FALSE;
  const int index = window.first + offset;
  if (index >= 0 && index < window.records) {
    FillToolPointFromBar(window.bars[index], offset, out);
  } else {
    // No record lies under this slot, so only the offset is known; date, key and prices keep what
    // the caller had in them.
    out.nBarIndex = offset;
  }
  double value = 0;
  if (!AreaYToValue(area, slots, pt.y, logScale, value)) return TRUE;
  // std::clamp needs a lower bound no greater than the upper one. Taking the smaller of the two as
  // the lower bound ensures that even for an inverted range: with a minimum of 50 and a maximum of
  // 10 both bounds are 10.
  value = std::clamp(value, std::min(m_areaMin[area], m_areaMax[area]), m_areaMax[area]);
  // Tested after the clamp, so that a value moved onto a bound of that magnitude is caught as
  // well.
  if (std::fabs(value) == kToolNoValue) value = 0;
  out.dPrice = value;
  return TRUE;
}

// The result says whether the offset lies in the data, not whether pt is usable: an outside point
// that is allowed gets the position of the nearest slot and still returns FALSE. A refused one
// gets (0, 0), and an unknown area leaves pt alone.
BOOL CTAObj::ToolPointToPointClamped(int area, const CRect& rect, int gap, CPoint& pt, const ToolPoint& point,
                                     BOOL allowOutside, BOOL allowOverride, BOOL logScale) {
  ToolWindow window;
  if (!GetToolWindow(window) || window.slots == 0) return FALSE;
  const CRect slots = GetBarSlotRect(rect, gap);
  const CKBarAxis axis = window.Axis(slots);
  const BOOL inData = axis.IsInData(point.nBarIndex) ? TRUE : FALSE;
  int offset = point.nBarIndex;
  if (!inData) {
    // allowOverride cancels allowOutside, so an outside point is clamped only when the first is
    // FALSE and the second is set.
    if (allowOutside == FALSE || allowOverride != FALSE) {
      pt = CPoint(0, 0);
      return FALSE;
    }
    offset = axis.ClampOffset(offset);
  }
  int y = 0;
  if (!AreaValueToY(area, slots, point.dPrice, logScale, y)) return FALSE;
  pt.x = axis.OffsetToX(offset);
  pt.y = y;
  return inData;
}

// The lenient conversion: any offset is pulled to the nearest valid slot, and TRUE means only that
// the area and window exist.
BOOL CTAObj::ToolPointToPoint(int area, const CRect& rect, int gap, CPoint& pt, const ToolPoint& point,
                              BOOL logScale) {
  ToolWindow window;
  if (!GetToolWindow(window) || window.slots == 0) return FALSE;
  const CRect slots = GetBarSlotRect(rect, gap);
  int y = 0;
  if (!AreaValueToY(area, slots, point.dPrice, logScale, y)) return FALSE;
  const CKBarAxis axis = window.Axis(slots);
  pt.x = axis.OffsetToX(axis.ClampOffset(point.nBarIndex));
  // A value above or below the slots keeps the caller's pt.y while x is still updated, so pt has
  // to hold a meaningful y beforehand.
  if (y >= slots.top && y <= slots.bottom) pt.y = y;
  return TRUE;
}

// The return value is TRUE throughout; status carries the answer, 1 for a bar found in or right of
// the window's first slot. If no such bar is found, out stays as the caller passed it.
BOOL CTAObj::MakeToolPoint(const CStockAttr* /*attr*/, BOOL unscaled, int date, int timeKey, double value,
                           ToolPoint& out, int& status) {
  status = 0;
  // Asking for no search reads no bar: the point keeps only what the caller gave.
  if (date == kToolNoSearchDate) {
    out.nDate = date;
    out.nTimeKey = timeKey;
    out.dPrice = value;
    return TRUE;
  }
  ToolWindow window;
  if (!GetToolWindow(window)) return TRUE;
  const int index = FindToolBar(window, 0, window.End(), date, timeKey);
  if (index < 0) return TRUE;
  const int offset = index - window.first;
  // The search starts at record 0, so it can hit a bar scrolled out to the left. With first 100,
  // index 90 would be offset -10, and such a point is turned down.
  if (offset < 0) return TRUE;
  FillToolPointFromBar(window.bars[index], offset, out);
  out.dPrice = value;
  status = 1;
  // Without the caller's leave, a point made before the main scale exists has no place yet.
  if (unscaled == FALSE && m_areaMax[0] == 0 && m_areaMin[0] == 0) status = 0;
  return TRUE;
}

// move is both order and report: barStep and pixelStep go in, the rest comes out. Status 0 means
// refused at the left end, 1 refused at the right end, 2 that the step was carried out. A refusal
// returns TRUE with out equal to old, so the caller has to read status.
BOOL CTAObj::NudgeToolPoint(const CStockAttr* /*attr*/, int area, int areaCount, const CRect& rect,
                            const ToolPoint& old, ToolPoint& out, ToolNudge& move, BOOL logScale) {
  out = old;
  ToolWindow window;
  if (!GetToolWindow(window) || area < 0 || area >= kchart::kAreaCount) return FALSE;
  const int lastOffset = window.LastOffset();
  // The ends are checked before any stepping, so a bar step outward from the first or last slot
  // changes nothing, not even the price, and any pixel step given with it is dropped.
  if (old.nBarIndex == lastOffset && move.barStep > 0) {
    move.status = 1;
    move.atEnd = TRUE;
    return TRUE;
  }
  if (old.nBarIndex == 0 && move.barStep < 0) {
    move.status = 0;
    return TRUE;
  }
  // An empty window has a last offset of -1; raising it to 0 keeps the clamp's bounds in order.
  // With a last offset of 54, a step of 3 from 53 stops at 54.
  const int offset = std::clamp(old.nBarIndex + move.barStep, 0, std::max(lastOffset, 0));
  const int index = window.first + offset;
  const KBar* bar = index >= 0 && index < window.records ? &window.bars[index] : nullptr;
  if (bar != nullptr) {
    FillToolPointFromBar(*bar, offset, out);
  } else {
    out.nBarIndex = offset;
  }
  move.atEnd = offset == lastOffset ? TRUE : FALSE;
  const int close = bar != nullptr ? bar->close : 0;
  // In the main chart a bar step wins over a pixel step: the point jumps to the new bar's close.
  const bool mainBarStep = area == 0 && move.barStep != 0;
  const CRect inner(rect.left + 1, rect.top, rect.right - 1, rect.bottom - 1);
  int y = 0;
  bool moved = false;
  if (mainBarStep) {
    // A close of 0 stands for no bar or no price there, so the point keeps its old height instead
    // of dropping to 0.
    out.dPrice = close != 0 ? close : old.dPrice;
  } else if (move.pixelStep != 0) {
    if (!AreaValueToY(area, inner, old.dPrice, logScale, y)) return FALSE;
    // The pixel is limited before it is turned back into a value, and the edge tests below compare
    // with these same limits. With top 0 and bottom 200, a step of 5 from 195 stops at 198 and
    // counts as a bottom hit.
    y = std::clamp(y + move.pixelStep, rect.top, rect.bottom - kToolBottomMargin);
    moved = true;
    double value = 0;
    AreaYToValue(area, inner, y, logScale, value);
    out.dPrice = value;
  } else if (area == 0) {
    out.dPrice = close;
  } else {
    const CTASubBase* calc =
        area <= static_cast<int>(m_subIndicators.size()) ? m_subIndicators[static_cast<size_t>(area - 1)].get()
                                                          : nullptr;
    // A sideways step in a sub chart normally carries the old value along. This indicator is the
    // exception: a flat range forces 0, and a value below the range is replaced by the bar's close
    // if there is one.
    if (calc != nullptr && calc->GetIndexID() == kToolTlbId) {
      if (m_areaMax[area] - m_areaMin[area] <= kToolTlbFlatRange) {
        out.dPrice = 0;
      } else if (old.dPrice < m_areaMin[area] && close > 0 && close != kMissingInt) {
        out.dPrice = close;
      }
    }
  }
  // A main chart bar step skips this, so the point stays exactly on the close even if that lies
  // outside the shown range.
  if (!mainBarStep) out.dPrice = std::clamp(out.dPrice, std::min(m_areaMin[area], m_areaMax[area]), m_areaMax[area]);
  // y is already limited, so equality is enough to detect the edge. nextArea is set only if there
  // is a neighbour: from area 1 of 3 a bottom hit names area 2, from area 2 it names none.
  if (moved && move.pixelStep > 0 && y == rect.bottom - kToolBottomMargin) {
    move.hitBottom = TRUE;
    if (area + 1 < areaCount) move.nextArea = area + 1;
  } else if (moved && move.pixelStep < 0 && y == rect.top) {
    move.hitTop = TRUE;
    if (area > 0) move.nextArea = area - 1;
  }
  move.status = 2;
  // FALSE here means the step ended where it began, for instance on a pixel step against an edge;
  // status is 2 all the same.
  return out == old ? FALSE : TRUE;
}

// Places an anchor through its date rather than its stored index, because the index of a bar may
// change as the history does. status repeats the return value as 1 or 0, and pt is written only on
// success.
BOOL CTAObj::AnchorToPoint(const CStockAttr* attr, int area, const CRect& rect, int gap, int firstSlot,
                           int lastSlot, int frequency, const ToolPoint& anchor, CPoint& pt, int& status,
                           BOOL logScale) {
  CRect slots = GetBarSlotRect(rect, gap);
  // An index of -1 marks an anchor without a place; it is refused before the date lookup is tried.
  if (anchor.nBarIndex == -1) {
    status = 0;
    return FALSE;
  }
  int index = anchor.nBarIndex;
  if (attr != nullptr && !attr->GetID().empty()) {
    const LPARAM symbol = HQGetSymbol(attr->GetID());
    const int found = HQGetDataIndexByDate(symbol, CStockKey::beta_From(frequency), anchor.nDate, anchor.nTimeKey,
                                           kToolAppId);
    // The lookup answers -1 for a date it does not know; the anchor's stored index then serves as
    // the fallback.
    if (found != -1) index = found;
  }
  int y = 0;
  if (!AreaValueToY(area, slots, anchor.dPrice, logScale, y)) {
    status = 0;
    return FALSE;
  }
  pt.x = BarToX(slots, index, firstSlot, lastSlot);
  pt.y = y;
  status = 1;
  return TRUE;
}

// Moves the anchor by the distance the mouse travelled, not to the mouse itself, so the point
// keeps its gap from the cursor. moved starts as a copy of the anchor and is filled even when the
// result is FALSE, which here also tells that the bar offset had to be held back. newMouse may be
// changed.
BOOL CTAObj::DragToolPoint(int area, int barLimit, const CRect& rect, int gap, const ToolPoint& anchor,
                           ToolPoint& moved, CPoint oldMouse, CPoint& newMouse, ToolDrag& drag, BOOL logScale) {
  moved = anchor;
  ToolWindow window;
  if (!GetToolWindow(window) || window.slots == 0) return FALSE;
  const CRect slots = GetBarSlotRect(rect, gap);
  double before = 0, after = 0;
  if (!AreaYToValue(area, slots, oldMouse.y, logScale, before)) return FALSE;
  // The conversion can fail only because of the area, which the call above has just accepted, so
  // this result needs no test.
  AreaYToValue(area, slots, newMouse.y, logScale, after);
  const CKBarAxis axis = window.Axis(slots);
  const int change = axis.SlotsBetween(oldMouse.x, newMouse.x);
  const int lastOffset = window.LastOffset();
  drag.status = 2;
  if (anchor.nBarIndex == lastOffset && newMouse.x > oldMouse.x) {
    drag.status = 0;
    drag.atEnd = TRUE;
  } else if (anchor.nBarIndex == 0 && newMouse.x < oldMouse.x) {
    drag.status = 1;
  }
  drag.atEnd = axis.ClampOffset(anchor.nBarIndex + change) == lastOffset ? TRUE : FALSE;
  const int yChange = newMouse.y - oldMouse.y;
  // The value moves by the difference between the two mouse heights: an anchor at 100 dragged from
  // 95 to 97 goes to 102.
  double value = anchor.dPrice + (after - before);
  if (area == 0) value = std::max(value, 0.0);
  int movedY = 0;
  const bool logMove = logScale != FALSE && yChange != 0 && area == 0;
  // On a log scale equal pixels mean equal ratios, not equal differences. The distance from 10 to
  // 20 must take an anchor at 100 to 200, not 110, so the anchor is shifted in pixels and
  // converted back.
  if (logMove) {
    const int anchorY = ValueToY(anchor.dPrice, slots.top, slots.bottom, m_areaMax[0], m_areaMin[0], true);
    movedY = anchorY + yChange;
    value = YToValue(slots.top, slots.bottom, movedY, m_areaMax[0], m_areaMin[0], true);
    // The value has been taken already, so this pixel affects only the edge tests further down.
    if (yChange < 0) movedY -= 1;
  }
  moved.dPrice = value;
  // The offset is held inside the bars the window may show (the caller's count less the right margin) and at 0;
  // the mouse then snaps back to the held slot's centre.
  const int wanted = anchor.nBarIndex + change;
  // With a barLimit of 60 and a right margin of 5 the highest offset is 55; a wanted 58 is held at
  // 55 and the result turns FALSE.
  const int limit = barLimit - m_rightMarginBars;
  int offset = wanted;
  BOOL result = TRUE;
  if (limit < wanted) {
    offset = limit;
    result = FALSE;
  } else if (wanted < 0) {
    offset = 0;
    result = FALSE;
  }
  if (result == FALSE) {
    newMouse.x = axis.OffsetToX(offset);
  }
  moved.nBarIndex = offset;
  // Edge hits are reported only for log moves, since movedY is not computed otherwise.
  if (logMove) {
    if (movedY == slots.bottom - 1 && yChange > 0) drag.hitBottom = TRUE;
    if (movedY == slots.top && yChange < 0) {
      drag.hitTop = TRUE;
      if (area > 0) drag.nextArea = area - 1;
    }
  }
  drag.status = 2;
  return result;
}

// Refreshes the anchor's date and time key from the bar it stands on, where base is the offset
// that corresponds to the first visible bar. With first 100 and base 0, an offset of -100 still
// resolves, to record 0. Outside the range the anchor keeps its old date.
void CTAObj::ResolveAnchorDate(const CStockAttr* /*attr*/, int base, ToolPoint& anchor) const {
  ToolWindow window;
  if (!GetToolWindow(window)) return;
  const int k = anchor.nBarIndex;
  if (base - window.first <= k && k < window.back + window.shown + base - 1) {
    const int index = window.first + (k - base);
    if (index < 0 || index >= window.records) return;
    anchor.nDate = window.bars[index].date;
    anchor.nTimeKey = GetToolTimeKey(GetChartFrequency(), window.bars[index]);
  }
}

// Looks only from the first visible bar to the window's end and compares date and time key; the
// point's own offset is not consulted.
BOOL CTAObj::HasBarAt(const CStockAttr* /*attr*/, const ToolPoint& point) const {
  ToolWindow window;
  if (!GetToolWindow(window)) return FALSE;
  return FindToolBar(window, window.first, window.End(), point.nDate, point.nTimeKey) >= 0 ? TRUE : FALSE;
}

// Mixes two sources: the date and the four prices come from the point, the time of day and the
// volume from the bar at its offset. The point therefore needs a current offset as well as its
// stored fields.
BOOL CTAObj::FormatToolPointText(const CStockAttr* attr, const ToolPoint& point, std::string& text) const {
  ToolWindow window;
  if (attr == nullptr || !GetToolWindow(window)) return FALSE;
  // An offset past the window's end falls back to its last record; one that lands before record 0
  // fails below.
  const int index = std::min(window.first + point.nBarIndex, window.End() - 1);
  if (index < 0 || index >= window.records) return FALSE;
  const KBar& bar = window.bars[index];
  const int frequency = GetChartFrequency();
  const int date = point.nDate;
  // Dates are packed as yyyymmdd and times as hhmmss: 20240215 splits into 2024, 2 and 15, and
  // 93005 into 9, 30 and 5.
  const int year = date / 10000, month = date / 100 % 100, day = date % 100;
  const int time = bar.time;
  const int hour = time / 10000, minute = time / 100 % 100, second = time % 100;
  std::string dateText;
  if (CFrequencyUtility::IsYear(frequency)) {
    dateText = FormatResource(LoadString(kIdsToolYear), {ToolNumber(year)});
  } else if (CFrequencyUtility::IsQHY(frequency)) {
    dateText = FormatResource(LoadString(kIdsToolYearMonth), {ToolNumber(year), ToolNumber(month)});
  } else if (CFrequencyUtility::IsDWM(frequency) || CFrequencyUtility::IsAdjustDWM(frequency)) {
    dateText = FormatResource(LoadString(kIdsToolDate), {ToolNumber(year), ToolNumber(month), ToolNumber(day)});
  } else if (CFrequencyUtility::IsMin(frequency)) {
    dateText =
        FormatResource(LoadString(kIdsToolMinute), {ToolNumber(day), ToolNumber(hour), ToolNumber(minute)});
  } else {
    dateText = FormatResource(LoadString(kIdsToolSecond),
                              {ToolNumber(day), ToolNumber(hour), ToolNumber(minute), ToolNumber(second)});
  }
  std::string volume;
  FormatVolumeFor(attr, bar.volume * GetVolumeUnit(), bar.volume * GetVolumeUnit(), 1, volume);
  const std::string name = GetSymbolDisplayName(attr->GetID(), GetSymbolExchange(attr->GetID()), FALSE, FALSE);
  text = FormatResource(LoadString(kIdsToolPointLine),
                        {name, dateText, attr->GetPriceString(point.nOpen),
                         attr->GetPriceString(point.nHigh), attr->GetPriceString(point.nLow),
                         attr->GetPriceString(point.nClose), volume});
  return TRUE;
}

// The cursor is an absolute record index, not an offset, and the dated slots after the last bar
// count: 100 + 50 + 5 - 1 gives 154.
void CTAObj::SetCursorToLast() {
  ToolWindow window;
  if (!GetToolWindow(window)) return;
  m_cursorIndex = window.first + window.shown + window.back - 1;
}

// The return value tells whether the bar exists, latest whether it is the last record the window
// reaches. After scrolling back that is not the newest loaded bar.
BOOL CTAObj::IsLatestBar(const CStockAttr* /*attr*/, int date, int timeKey, BOOL& latest) const {
  latest = FALSE;
  ToolWindow window;
  if (!GetToolWindow(window)) return FALSE;
  const int end = window.End();
  const int index = FindToolBar(window, 0, end, date, timeKey);
  if (index < 0) return FALSE;
  latest = index == end - 1 ? TRUE : FALSE;
  return TRUE;
}

// Both ends are included and must come in order; equal ends give one point, reversed ones give
// FALSE. The list is cleared first, so a failure leaves it empty.
BOOL CTAObj::GetBarPointsBetween(std::vector<ToolPoint>& points, const CStockAttr* /*attr*/, int date1,
                                 int timeKey1, int date2, int timeKey2) const {
  points.clear();
  ToolWindow window;
  if (!GetToolWindow(window)) return FALSE;
  const int end = window.End();
  const int i = FindToolBar(window, 0, end, date1, timeKey1);
  const int j = FindToolBar(window, 0, end, date2, timeKey2);
  if (i < 0 || j < 0 || i > j) return FALSE;
  for (int k = i; k <= j; ++k) {
    ToolPoint point;
    // Bars left of the window are allowed here and get negative offsets: index 90 with first 100
    // is stored as -10.
    FillToolPointFromBar(window.bars[k], k - window.first, point);
    point.dPrice = window.bars[k].close;
    points.push_back(point);
  }
  return TRUE;
}

BOOL CTAObj::GetLatestToolPoint(ToolPoint& point) const {
  ToolWindow window;
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!GetToolWindow(window) || !main) return FALSE;
  // The loaded bars end before the blank slots projected right of the newest.
  const int last = std::min(main->GetFilledCount(), window.records) - 1;
  if (last < 0) return FALSE;
  const KBar& newest = window.bars[last];
  // The offset is counted from the first visible bar, so it can lie beyond the window when the
  // chart is scrolled back.
  FillToolPointFromBar(newest, last - window.first, point);
  point.dPrice = newest.close;
  return TRUE;
}

// Finds a bar among all records, visible or not, so the offset may be negative or past the window.
// IsToolOffsetShown answers whether it can be seen.
BOOL CTAObj::FindToolBarOffset(int date, int timeKey, int& offset) const {
  ToolWindow window;
  if (!GetToolWindow(window)) return FALSE;
  // The bars run by date: the bar is searched among those of its date first, and among all of them only when the
  // bars are out of order there.
  const KBar* begin = window.bars;
  const KBar* end = window.bars + std::max(window.records, 0);
  // Two binary searches bound the bars of one date: for dates 2, 3, 3, 4 and a wanted 3 the range
  // is [1, 3), and the time key then picks one of the two.
  const KBar* first = std::partition_point(begin, end, [date](const KBar& bar) { return bar.date < date; });
  const KBar* last = std::partition_point(first, end, [date](const KBar& bar) { return bar.date <= date; });
  int index = FindToolBar(window, static_cast<int>(first - begin), static_cast<int>(last - begin), date, timeKey);
  // This also runs when the bar does not exist at all, so each miss costs a pass over every
  // record.
  if (index < 0) index = FindToolBar(window, 0, window.records, date, timeKey);
  if (index < 0) return FALSE;
  offset = index - window.first;
  return TRUE;
}

BOOL CTAObj::IsToolOffsetShown(int offset) const {
  ToolWindow window;
  if (!GetToolWindow(window)) return FALSE;
  return offset >= 0 && offset <= window.LastOffset() && offset < window.slots ? TRUE : FALSE;
}

// A tick's key is a sequence number, not a time, so only minute bars yield one.
int CTAObj::ToolTimeOfKey(int frequency, int timeKey) { return CFrequencyUtility::IsMin(frequency) ? timeKey : 0; }

// ---- The drawing tools' points of a chart window ----------------------------------------------------------------

BOOL CTAObj::PixelToLogicalPoint(const CStockAttr* attr, int frequency, int area, const CRect& rect, int gap,
                                 BOOL logScale, CPoint pixel, CToolLogicPoint& out) {
  ToolPoint found;
  BOOL pastEnd = FALSE;
  PointToToolPoint(attr, area, rect, gap, logScale, pixel, found, pastEnd);
  // The conversion's return value says nothing about a miss; it shows only as pastEnd or as a date
  // of 0, when no bar filled the point.
  if (pastEnd || found.nDate == 0) return FALSE;
  out = LogicalOfToolPoint(found, frequency);
  return TRUE;
}

// nBarValue1 to nBarValue4 hold open, high, low and close in that order, and ToolPointOfLogical
// reads them back the same way. nTime is not carried back, as it follows from the frequency and
// the key.
CToolLogicPoint CTAObj::LogicalOfToolPoint(const ToolPoint& point, int frequency) {
  CToolLogicPoint out;
  out.nBarOffset = point.nBarIndex;
  out.dPrice = point.dPrice;
  out.nDate = point.nDate;
  out.nTimeKey = point.nTimeKey;
  out.nTime = ToolTimeOfKey(frequency, point.nTimeKey);
  out.nBarValue1 = point.nOpen;
  out.nBarValue2 = point.nHigh;
  out.nBarValue3 = point.nLow;
  out.nBarValue4 = point.nClose;
  return out;
}

ToolPoint CTAObj::ToolPointOfLogical(const CToolLogicPoint& point) {
  ToolPoint out;
  out.nBarIndex = point.nBarOffset;
  out.nDate = point.nDate;
  out.nTimeKey = point.nTimeKey;
  out.dPrice = point.dPrice;
  out.nOpen = point.nBarValue1;
  out.nHigh = point.nBarValue2;
  out.nLow = point.nBarValue3;
  out.nClose = point.nBarValue4;
  return out;
}

BOOL CTAObj::LogicalPointToPixel(int area, const CRect& rect, int gap, BOOL logScale, const CToolLogicPoint& point,
                                 BOOL clamp, CPoint& out, BOOL* visible) {
  ToolPoint at;
  at.nBarIndex = point.nBarOffset;
  at.dPrice = point.dPrice;
  CPoint pixel;
  const BOOL inData = ToolPointToPointClamped(area, rect, gap, pixel, at, clamp, FALSE, logScale);
  // The first call has already put the clamped position into pixel. The second may then keep that
  // y when the value lies outside the slots, so both must work on the same variable. out is
  // written only on success.
  if (!inData && !(clamp && ToolPointToPoint(area, rect, gap, pixel, at, logScale))) return FALSE;
  out = pixel;
  if (visible != nullptr) *visible = IsToolOffsetShown(point.nBarOffset);
  return TRUE;
}

// Rebuilds a point from its saved date, key and price. out is reset first, so the four bar values
// hold their defaults and not those of an earlier point; when the bar is not found, out and
// visible stay untouched.
BOOL CTAObj::StoredToLogicalPoint(int frequency, int date, int timeKey, double price, CToolLogicPoint& out,
                                  BOOL* visible) const {
  int offset = 0;
  if (!FindToolBarOffset(date, timeKey, offset)) return FALSE;
  out = CToolLogicPoint();
  out.nBarOffset = offset;
  out.dPrice = price;
  out.nDate = date;
  out.nTimeKey = timeKey;
  out.nTime = ToolTimeOfKey(frequency, timeKey);
  if (visible != nullptr) *visible = IsToolOffsetShown(offset);
  return TRUE;
}
