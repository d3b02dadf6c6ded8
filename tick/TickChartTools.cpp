// The intraday chart's answers to the drawing tools: a screen point becomes a tool point (area, bar, trade date,
// value) and back, a tool point is built from stored values and stepped by the keyboard, and the at-latest state
// (the point lies on today's newest tick) is kept. Tools are stored in chart-independent terms, so every answer is
// computed from the current layout, the symbol key and the indicator at the time of the call.

#include <algorithm>
#include <cmath>
#include <ctime>

#include "ext/base/FrequencyUtility.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "tick/TickChartConstants.h"
#include "tick/TickChartWnd.h"
#include "tick/TickModeData.h"
#include "tick/TickPaneWnd.h"

namespace {

// Tick fields a tool point reads.
// A price is rounded away from zero by this much before it is compared with the scale, so a price computed from a
// pixel does not fall just outside its own scale.
constexpr double kToolPriceRounding = 0.0001;

// Every area other than price and volume gets the indicator rectangle, so the area's range has to
// be checked beforehand, as PrepareToolArea does. The reference points into the layout passed in
// and lives no longer than it.
const CRect& ToolAreaRect(const TickChartLayout& layout, int area) {
  if (area == kChartAreaPrice) return layout.price;
  if (area == kChartAreaVolume) return layout.volume;
  return layout.indicator;
}

bool ToolValidPrice(int price) { return price != 0 && price != kChartMissing; }

}  // namespace

// The date is one decimal number, so 5 March 2024 becomes 2024 * 10000 + 3 * 100 + 5 = 20240305;
// tm_year counts from 1900 and tm_mon from 0. The answer 0 stands for no date, and MakeToolPoint
// and IsLatestToolPoint refuse it.
int CTickChartWnd::GetTradeDateCode(const CStockKey* key) const {
  if (key == nullptr) return 0;
  const int field = GetKeyField(key, kFieldQuoteTime);
  if (field == kChartMissing || field == 0) return 0;
  // The quote time is seconds since 1970; the trade date is its local calendar day.
  const std::time_t seconds = static_cast<std::time_t>(static_cast<unsigned>(field));
  std::tm local{};
  if (localtime_r(&seconds, &local) == nullptr) return 0;
  return (local.tm_year + 1900) * 10000 + (local.tm_mon + 1) * 100 + local.tm_mday;
}

// The common entry check of the conversions below. In the m_bDrawSecs mode success guarantees at
// least one tick, but in the time mode it also succeeds with a count of 0, so callers there have
// to guard count - 1 themselves.
bool CTickChartWnd::PrepareToolArea(int area, TickChartLayout& layout, CRect& rect, int& count) const {
  const CStockKey* key = GetStockKey();
  if (area < 0 || area > kChartAreaLast || key == nullptr) return false;
  if (!CalcInsetLayout(nullptr, layout)) return false;
  rect = ToolAreaRect(layout, area);
  count = GetTickCount(key, m_nTickFreq);
  return !(m_bDrawSecs && count <= 0);
}

bool CTickChartWnd::GetIndicatorBars(int& first, int& last) const {
  first = last = -1;
  return GetIndicatorRange(nullptr, nullptr, first, last) && !(first < 0 && last < first);
}

int CTickChartWnd::ToolPriceAt(const CStockKey* key, int bar) const {
  return GetTickField(key, m_nTickFreq, bar, kFieldLast);
}

// Prices change only in range mode 4, and only when a layout and a scale can be computed: with a
// scale from 900 to 1100, a price of 1150 becomes 1100. In the other cases the price comes back as
// it was.
double CTickChartWnd::ClampToPercentRange(const CStockKey* key, double price) const {
  if (!IsRangeMode4(key)) return price;
  TickChartLayout layout;
  PriceScaleParams scale;
  if (!CalcInsetLayout(nullptr, layout) || !GetPriceScaleParams(key, layout.price, scale)) return price;
  return std::clamp(price, static_cast<double>(scale.minimum), static_cast<double>(scale.maximum));
}

// Answers whether the price lies on the scale, and with setY also writes its y; a price off the
// scale gets the top or bottom edge of the price area. Without a key, layout or scale it returns
// false and leaves out untouched, so callers pass in the y they want to keep.
bool CTickChartWnd::PriceToYInScale(double price, CPoint& out, BOOL setY) const {
  const CStockKey* key = GetStockKey();
  TickChartLayout layout;
  PriceScaleParams scale;
  if (key == nullptr || !CalcInsetLayout(nullptr, layout) || !GetPriceScaleParams(key, layout.price, scale)) {
    return false;
  }
  // The cast cuts off the fraction, so 99.99995 would become 99 and miss a scale that starts at
  // 100; with the small addition it becomes 100.
  const int rounded =
      static_cast<int>(price >= 0 ? price + kToolPriceRounding : price - kToolPriceRounding);
  const bool inside = scale.minimum <= rounded && rounded <= scale.maximum;
  if (setY) {
    if (inside) {
      out.y = PriceToY(rounded, scale);
    } else {
      out.y = rounded > scale.maximum ? layout.price.top : layout.price.bottom;
    }
  }
  return inside;
}

// Converts x by the area's own kind of bar, then y to a price or a pixel row. The result is TRUE
// only when both lie inside, yet date and value may already be written on FALSE, so out must not
// be used as a point then.
BOOL CTickChartWnd::PointToToolPoint(int area, CPoint point, TickToolPoint& out) const {
  TickChartLayout layout;
  CRect rect;
  int count = 0;
  if (!PrepareToolArea(area, layout, rect, count)) return FALSE;
  const CStockKey* key = GetStockKey();
  int spanFirst = -1;
  int spanLast = -1;
  const CRect span = GetDataSpanRect(rect, area, &spanFirst, &spanLast);
  // An empty span is still accepted when its first and last bar are the same, which covers a
  // single bar and also the case where both are still -1.
  if (rect.IsRectEmpty() || (span.IsRectEmpty() && spanFirst != spanLast)) return FALSE;
  out.area = area;
  out.date = GetTradeDateCode(key);

  int bar = -1;
  int index = -1;
  if (area == kChartAreaIndicator) {
    int first = -1;
    int last = -1;
    if (!GetIndicatorBars(first, last)) return FALSE;
    if (point.x < span.left) {
      bar = first;
    } else if (point.x >= span.right) {
      bar = last;
    } else if (!XToIndicatorIndex(rect, point.x, bar)) {
      bar = last;
    }
    index = bar;
    if (bar < 0 || bar > last) return FALSE;  // at or beyond the indicator's bars
  } else if (m_bDrawSecs) {
    // Here index counts from the first shown tick and bar from the first tick of the day. With 500
    // ticks and m_nStartIndex 380, a point right of the span gives bar 499 and index 500 - 380 - 1
    // = 119.
    if (point.x < span.left) {
      index = 0;
      bar = m_nStartIndex;
    } else if (point.x >= span.right) {
      bar = count - 1;
      index = count - m_nStartIndex - 1;
    } else {
      index = XToOffset(rect, point.x);
      bar = XToIndex(rect, point.x);
    }
  } else {
    if (point.x < span.left) {
      bar = std::max(spanFirst, 0);
    } else if (point.x >= span.right) {
      // Without a known last bar the newest tick is taken. If there are no ticks at all this gives
      // -1, which insideX below rejects.
      bar = spanLast >= 0 ? spanLast : count - 1;
    } else if (!XToTickIndex(key, rect, point.x, bar)) {
      bar = count - 1;
    }
    index = bar;
  }
  const bool insideX = bar >= 0 && index >= 0;
  if (insideX) {
    out.index = index;
    out.absIndex = bar;
  }

  const bool insideY = rect.top <= point.y && point.y <= rect.bottom;
  // A point exactly on rect.bottom passes the test above but has no pixel row of its own, so it
  // takes the value of the last row: with a bottom of 300, y 300 is read as 299.
  const int y = std::clamp(static_cast<int>(point.y), static_cast<int>(rect.top), static_cast<int>(rect.bottom - 1));
  if (area == kChartAreaPrice) {
    PriceScaleParams scale;
    if (!GetPriceScaleParams(key, rect, scale)) return FALSE;
    out.value = PriceAtY(y, scale);
    out.open = out.high = out.low = out.close = static_cast<int>(out.value);
  } else {
    // Outside the price area a tool point's value is a screen row and not a price, which is why
    // ToolPointToY compares it with the rectangle directly.
    out.value = y;
    out.open = out.high = out.low = out.close = static_cast<int>(point.y);
  }
  return insideX && insideY ? TRUE : FALSE;
}

// The return value says only whether the area has bars to place the point on; whether the bar
// itself is in range is told by insideX. On several paths x is not written, such as a bar out of
// range without clamp or one without a time, so the caller has to initialise it.
BOOL CTickChartWnd::ToolPointToX(int area, const TickToolPoint& point, const CRect& rect, int count, BOOL clamp,
                                 int& x, BOOL& insideX) const {
  const CStockKey* key = GetStockKey();
  insideX = FALSE;
  if (area == kChartAreaIndicator) {
    int first = -1;
    int last = -1;
    if (!GetIndicatorBars(first, last)) return FALSE;
    int bar = point.absIndex;
    insideX = first <= bar && bar <= last;
    if (!insideX && !clamp) return TRUE;
    bar = std::clamp(bar, first, last);
    x = IndicatorIndexToX(bar);
    return TRUE;
  }
  if (m_bDrawSecs) {
    const int bar = std::clamp(point.absIndex, m_nStartIndex, count - 1);
    insideX = bar == point.absIndex;
    if (insideX || clamp) x = IndexToX(rect, bar);
    return TRUE;
  }
  insideX = 0 <= point.absIndex && point.absIndex < count;
  if (!insideX && (!clamp || count <= 0)) return TRUE;
  // A bar outside the data is placed on the nearer end of the day's ticks.
  const int bar = std::clamp(point.absIndex, 0, count - 1);
  int time = GetTickField(key, m_nTickFreq, bar, kTickFieldTime);
  if (time == kChartMissing || time <= 0) return TRUE;
  // The volume area places ticks by whole minutes: 34265 (09:31:05) becomes 34260, so all ticks of
  // one minute share an x.
  if (area == kChartAreaVolume) time = time / 60 * 60;
  x = TimeToX(rect, time, FALSE);
  return TRUE;
}

BOOL CTickChartWnd::ToolPointToY(int area, const TickToolPoint& point, const CRect& rect, int& y) const {
  if (area == kChartAreaPrice) {
    CPoint p(0, y);
    const bool inside = PriceToYInScale(point.value, p, TRUE);
    y = p.y;
    return inside ? TRUE : FALSE;
  }
  const BOOL inside = rect.top <= point.value && point.value < rect.bottom;
  y = std::clamp(static_cast<int>(point.value), static_cast<int>(rect.top), static_cast<int>(rect.bottom - 1));
  return inside;
}

// The incoming out supplies the x and y that stay when a coordinate cannot be computed. The return
// value covers x only, while inside needs both directions. With clamp, out can hold a usable edge
// position although the answer is FALSE, and LogicalToPixelEx relies on that.
BOOL CTickChartWnd::ToolPointToPointEx(int area, CPoint& out, const TickToolPoint& point, BOOL clamp,
                                       BOOL* inside) const {
  if (inside != nullptr) *inside = FALSE;
  TickChartLayout layout;
  CRect rect;
  int count = 0;
  if (!PrepareToolArea(area, layout, rect, count)) return FALSE;
  int x = out.x;
  BOOL insideX = FALSE;
  if (!ToolPointToX(area, point, rect, count, clamp, x, insideX)) return FALSE;
  int y = out.y;
  const BOOL insideY = ToolPointToY(area, point, rect, y);
  out = CPoint(x, y);
  if (inside != nullptr) *inside = insideX && insideY ? TRUE : FALSE;
  return insideX;
}

// Clamps always and answers with the inside flag, not with the return value of ToolPointToPointEx,
// so a point off the value scale gives FALSE but still leaves its edge position in out.
BOOL CTickChartWnd::ToolPointToPoint(int area, const TickToolPoint& point, CPoint& out) const {
  BOOL inside = FALSE;
  ToolPointToPointEx(area, out, point, TRUE, &inside);
  return inside;
}

// Builds a point from stored values against the current layout and date. A bar out of range is
// clamped into out and answered with FALSE; a value off the scale does not fail the call and shows
// only in inside.
BOOL CTickChartWnd::MakeToolPoint(int area, int date, int bar, double value, TickToolPoint& out, BOOL* inside) const {
  if (inside != nullptr) *inside = FALSE;
  TickChartLayout layout;
  CRect rect;
  int count = 0;
  if (!PrepareToolArea(area, layout, rect, count)) return FALSE;
  const CStockKey* key = GetStockKey();
  // A tool drawn on another trading day has no place on today's chart.
  if (date == 0 || date != GetTradeDateCode(key)) return FALSE;
  out.area = area;
  out.date = date;

  bool insideX = false;
  if (area == kChartAreaIndicator) {
    int first = -1;
    int last = -1;
    if (!GetIndicatorBars(first, last)) return FALSE;
    const int clamped = std::clamp(bar, first, last);
    insideX = clamped == bar;
    out.index = out.absIndex = clamped;
  } else {
    if (count <= 0) return FALSE;
    // In the m_bDrawSecs mode bars before the first shown tick are out of range: with a start of
    // 380, bar 400 gets index 20, and bar 300 is clamped to 380 with index 0 and makes the call
    // return FALSE. The upper bound is raised to lowest because std::clamp needs ordered bounds.
    const int lowest = m_bDrawSecs ? std::max(m_nStartIndex, 0) : 0;
    const int clamped = std::clamp(bar, lowest, std::max(count - 1, lowest));
    insideX = clamped == bar;
    out.index = clamped - lowest;
    out.absIndex = clamped;
  }

  out.value = value;
  bool insideY = false;
  if (area == kChartAreaPrice) {
    CPoint p;
    insideY = PriceToYInScale(value, p, TRUE);
    // The prices of the point are those of its bar, or of the nearest earlier bar that traded.
    int at = out.absIndex;
    int price = ToolPriceAt(key, at);
    while (!ToolValidPrice(price) && at > 0) price = ToolPriceAt(key, --at);
    // Both indexes move back by the same amount, so their difference stays lowest: index 20 and
    // bar 400 with the last trade at 397 become 17 and 397. If no earlier bar traded either, the
    // indexes stay as they are.
    if (at != out.absIndex && ToolValidPrice(price)) {
      out.index -= out.absIndex - at;
      out.absIndex = at;
    }
    // Only the four prices are limited to the percent range; out.value keeps the stored value, so
    // a figure's own price is not altered by the scale.
    const int shown = ToolValidPrice(price) ? static_cast<int>(ClampToPercentRange(key, price)) : price;
    out.open = out.high = out.low = out.close = shown;
  } else {
    insideY = rect.top <= value && value < rect.bottom;
    out.open = out.high = out.low = out.close = static_cast<int>(value);
  }
  if (inside != nullptr) *inside = insideX && insideY ? TRUE : FALSE;
  return insideX ? TRUE : FALSE;
}

// An area that has no neighbour in the direction answers itself, and callers compare the result
// with the area to see whether the point can leave. The volume area takes part only in the
// separate volume mode; otherwise price and indicator are direct neighbours.
int CTickChartWnd::NeighbourArea(int area, BOOL upward) const {
  const BOOL separate = m_nVolumeMode == kVolumeModeSeparate;
  switch (area) {
    case kChartAreaPrice:
      if (upward) return kChartAreaPrice;
      if (separate) return kChartAreaVolume;
      return m_bShowInd ? kChartAreaIndicator : kChartAreaPrice;
    case kChartAreaVolume:
      if (upward) return kChartAreaPrice;
      return m_bShowInd ? kChartAreaIndicator : kChartAreaVolume;
    case kChartAreaIndicator:
      if (upward) return separate ? kChartAreaVolume : kChartAreaPrice;
      return kChartAreaIndicator;
    default:
      return area;
  }
}

// Positive steps go down the screen, towards lower prices. A step below the scale reports the area
// underneath through newArea and movedDown; movedUp is only ever cleared here, since nothing lies
// above the price area.
double CTickChartWnd::StepToolPrice(double price, int steps, const CRect& priceArea, int* newArea, BOOL* movedDown,
                                    BOOL* movedUp) const {
  if (movedUp != nullptr) *movedUp = FALSE;
  if (movedDown != nullptr) *movedDown = FALSE;
  if (newArea != nullptr) *newArea = kChartAreaPrice;
  const CStockKey* key = GetStockKey();
  PriceScaleParams scale;
  if (steps == 0 || key == nullptr || !GetPriceScaleParams(key, priceArea, scale)) return price;
  const bool down = steps > 0;
  CPoint at;
  PriceToYInScale(price, at, TRUE);
  // A price already on the edge it moves towards stays.
  if ((down && at.y >= priceArea.bottom - 1) || (!down && at.y <= priceArea.top)) return price;

  const CStockAttr& attr = key->GetAttr();
  const int whole = static_cast<int>(price);
  const double fraction = price - whole;
  int stepped = whole;
  // The steps are taken one at a time, so each spread is looked up from the price the previous
  // step reached.
  for (int i = 0; i < std::abs(steps); ++i) stepped = down ? attr.FindLowerPrice(stepped) : attr.FindUpperPrice(stepped);
  // This has to be noted before the clamp, which would hide that the step left the scale.
  const bool belowScale = stepped < scale.minimum;
  stepped = std::clamp(stepped, scale.minimum, scale.maximum);
  double result = stepped;
  // The fraction survives only where the spread is 1: from 105.4 a step up to 106 gives 106.4.
  if (attr.FindSpread(whole) == 1) result += fraction;

  // The step must show: its y moves at least one pixel in the step's direction.
  CPoint next;
  PriceToYInScale(result, next, TRUE);
  int y = next.y;
  if (down && y <= at.y) y = at.y + 1;
  if (!down && y >= at.y) y = at.y - 1;
  y = std::clamp(y, static_cast<int>(priceArea.top), static_cast<int>(priceArea.bottom - 1));
  // The result is read back from the pixel row, so the stepped price only chooses the row. If it
  // maps to the same row, say 120 on the way down, row 121 decides the price instead.
  result = PriceAtY(y, scale);
  if (belowScale) {
    const int below = NeighbourArea(kChartAreaPrice, FALSE);
    if (newArea != nullptr) *newArea = below;
    if (movedDown != nullptr) *movedDown = below != kChartAreaPrice ? TRUE : FALSE;
  }
  return result;
}

// Moves by bars or by value, never both: valueSteps counts only when barSteps is 0. The work is
// done on a copy, so a step that is withdrawn leaves point as it was, and the early FALSE returns
// do not touch it.
BOOL CTickChartWnd::StepToolPoint(int area, TickToolPoint& point, CPoint& result, int barSteps, int valueSteps,
                                  int* newArea, BOOL* movedDown, BOOL* movedUp) {
  if (newArea != nullptr) *newArea = area;
  if (movedDown != nullptr) *movedDown = FALSE;
  if (movedUp != nullptr) *movedUp = FALSE;
  TickChartLayout layout;
  CRect rect;
  int count = 0;
  if (!PrepareToolArea(area, layout, rect, count)) return FALSE;
  const CStockKey* key = GetStockKey();
  const TickToolPoint before = point;
  TickToolPoint next = point;

  if (barSteps != 0) {
    if (area == kChartAreaIndicator) {
      int first = -1;
      int last = -1;
      if (!GetIndicatorBars(first, last)) return FALSE;
      next.index = next.absIndex = std::clamp(point.absIndex + barSteps, first, last);
    } else if (m_bDrawSecs) {
      next.absIndex = std::clamp(point.absIndex + barSteps, m_nStartIndex, count - 1);
      next.index = next.absIndex - m_nStartIndex;
      if (area == kChartAreaPrice) next.value = ToolPriceAt(key, next.absIndex);
    } else if (area == kChartAreaVolume) {
      next.index = next.absIndex = StepToolMinute(key, rect, point.absIndex, barSteps, count);
    } else {
      int bar = std::clamp(point.index + barSteps, 0, std::max(count - 1, 0));
      // Bars without a time are passed over in the direction of the step.
      auto noTime = [&](int i) {
        const int t = GetTickField(key, m_nTickFreq, i, kTickFieldTime);
        return t == kChartMissing || t <= 0;
      };
      // The look-ahead stops at the ends of the day's ticks. If bars 7 and 8 have no time, a step
      // of 1 from bar 6 lands on 9.
      while (noTime(bar) && bar + (barSteps > 0 ? 1 : -1) >= 0 && bar + (barSteps > 0 ? 1 : -1) < count) {
        bar += barSteps > 0 ? 1 : -1;
      }
      next.index = next.absIndex = bar;
      next.value = ClampToPercentRange(key, ToolPriceAt(key, bar));
    }
  } else if (area == kChartAreaPrice) {
    next.value = StepToolPrice(point.value, valueSteps, rect, newArea, movedDown, movedUp);
  } else {
    // Outside the price area a value step is one pixel row. Going past an edge reports the
    // neighbouring area, but the value itself stays within this area, from top + 1 to bottom - 1;
    // entering the next area is left to the caller.
    double value = point.value + valueSteps;
    if (value < rect.top + 1) {
      const int up = NeighbourArea(area, TRUE);
      if (newArea != nullptr) *newArea = up;
      if (movedUp != nullptr) *movedUp = up != area ? TRUE : FALSE;
    } else if (area == kChartAreaVolume && value > rect.bottom - 1) {
      const int down = NeighbourArea(kChartAreaVolume, FALSE);
      if (newArea != nullptr) *newArea = down;
      if (movedDown != nullptr) *movedDown = down != kChartAreaVolume ? TRUE : FALSE;
    }
    next.value = std::clamp(value, static_cast<double>(rect.top + 1), static_cast<double>(rect.bottom - 1));
  }

  const bool changed = !(next == point);
  if (changed) {
    next.date = GetTradeDateCode(key);
    if (area == kChartAreaPrice) {
      const int price = ToolPriceAt(key, next.absIndex);
      // A bar without a trade has no price to show, so the whole step is taken back, including the
      // new index and date.
      if (!ToolValidPrice(price)) {
        next = point;
      } else {
        const int shown = static_cast<int>(ClampToPercentRange(key, price));
        next.open = next.high = next.low = next.close = shown;
      }
    } else {
      next.open = next.high = next.low = next.close = static_cast<int>(next.value);
    }
  }
  // The flag reflects where the point was before the step.
  SetAtLatest(IsLatestToolPoint(area, before.date, before.absIndex));
  point = next;
  CPoint screen;
  if (ToolPointToPointEx(area, screen, next, TRUE, nullptr)) result = screen;
  // The second comparison is needed because changed was set before a step to a bar without a price
  // could be taken back.
  return changed && !(next == before) ? TRUE : FALSE;
}

// Jumps by steps ticks until one lies in another minute, stopping at the ends of the data span.
// From 34265 (minute 34260) a tick at 34310 is still in the same minute and is passed over, while
// 34322 falls in 34320 and ends the search. The steps must not be 0, or the loop could go on
// forever; StepToolPoint calls it only for a non-zero bar step.
int CTickChartWnd::StepToolMinute(const CStockKey* key, const CRect& rect, int bar, int steps, int count) const {
  int first = -1;
  int last = -1;
  GetDataSpanRect(rect, kChartAreaVolume, &first, &last);
  auto minuteOf = [&](int i) {
    const int t = GetTickField(key, m_nTickFreq, i, kTickFieldTime);
    return t == kChartMissing || t <= 0 ? kChartMissing : t / 60 * 60;
  };
  const int start = minuteOf(std::clamp(bar, 0, std::max(count - 1, 0)));
  int index = bar;
  while (true) {
    index += steps;
    if (first >= 0 && index < first) return first;
    if (last >= 0 && index > last) return last;
    if (index < 0 || index >= count) break;
    const int minute = minuteOf(index);
    if (minute != kChartMissing && (start == kChartMissing || std::abs(minute - start) >= 60)) break;
  }
  // The loop can end one jump beyond either end of the ticks, so the index is brought back to
  // count - 1 or 0.
  index = std::min(index, count - 1);
  return index < 1 ? 0 : index;
}

// Answers without moving anything to an edge, unlike the conversions that clamp. Frequencies other
// than tick are refused at once, and x is tested before the value.
bool CTickChartWnd::IsToolPointVisible(const TickToolPoint& point, int frequency, int area) const {
  if (!CFrequencyUtility::IsTick(frequency)) return false;
  TickChartLayout layout;
  CRect rect;
  int count = 0;
  if (!PrepareToolArea(area, layout, rect, count)) return false;
  bool insideX = false;
  if (area == kChartAreaIndicator) {
    int first = -1;
    int last = -1;
    insideX = GetIndicatorBars(first, last) && first <= point.absIndex && point.absIndex <= last;
  } else if (m_bDrawSecs) {
    // The newest tick counts as not visible: a tool on it follows the new ticks.
    insideX = m_nStartIndex <= point.absIndex && point.absIndex < count - 1;
  } else {
    // The time chart shows every bar of the day that has a time within the sessions' span.
    insideX = 0 <= point.absIndex && point.absIndex < count;
    if (insideX) {
      const int time = GetTickField(GetStockKey(), m_nTickFreq, point.absIndex, kTickFieldTime);
      const CRect span = GetDataSpanRect(rect, area, nullptr, nullptr);
      // A bar without a time gets -1, which lies left of any span that starts at 0 or further
      // right.
      const int x = time == kChartMissing || time <= 0 ? -1 : TimeToX(rect, time, FALSE);
      // The span ends at the newest tick's x, and that tick is on screen too (the inspector shows its lines).
      insideX = x >= span.left && x <= std::max(span.right, span.left);
    }
  }
  if (!insideX) return false;
  if (area == kChartAreaPrice) {
    CPoint p;
    return PriceToYInScale(point.value, p, FALSE);
  }
  // Rows that StepToolPoint produces, top + 1 to bottom - 1, pass this test at both ends.
  return rect.top < point.value && point.value <= rect.bottom;
}

// The point must carry today's trade date and the last bar: with 500 ticks that is bar 499. In the
// indicator area the end of the indicator's own range decides, which need not match the tick
// count.
BOOL CTickChartWnd::IsLatestToolPoint(int area, int date, int bar) const {
  const CStockKey* key = GetStockKey();
  if (area < 0 || area > kChartAreaLast || key == nullptr) return FALSE;
  const int today = GetTradeDateCode(key);
  if (today == 0 || date != today) return FALSE;
  if (area == kChartAreaIndicator) {
    int first = -1;
    int last = -1;
    return GetIndicatorBars(first, last) && last + 1 == bar + 1 ? TRUE : FALSE;
  }
  return GetTickCount(key, m_nTickFreq) == bar + 1 ? TRUE : FALSE;
}

void CTickChartWnd::UpdateAtLatest(int area, int date, int index) { SetAtLatest(IsLatestToolPoint(area, date, index)); }

// Hands the tools the newest tick that traded: with 500 ticks of which the last two have no price,
// that is bar 497. Without a key or a trade date it returns before activating anything or changing
// the at-latest state; with a date but no traded tick the tools get no value, yet the state is
// still set.
void CTickChartWnd::NotifyLatestTick(BOOL activate) {
  const CStockKey* key = GetStockKey();
  if (key == nullptr) return;
  const int date = GetTradeDateCode(key);
  if (date == 0) return;
  int bar = GetTickCount(key, m_nTickFreq) - 1;
  while (bar >= 0 && !ToolValidPrice(ToolPriceAt(key, bar))) --bar;
  if (activate) ActivateTools();
  if (bar >= 0) {
    NotifyToolValue(bar, ToolPriceAt(key, bar), date, 0);
    EndToolEdit(0);
  }
  SetAtLatest(TRUE);
}

// On activation the capture is released before the tools are activated. NotifyLatestTick activates
// them again, but it returns early without a key or a date, and then the direct call is the one
// that takes effect. Deactivation only clears the at-latest state.
void CTickChartWnd::OnToolLayerActivate(BOOL active) {
  if (active) {
    ReleaseToolCapture();
    ActivateTools();
    NotifyLatestTick(TRUE);
    CToolMgr* mgr = GetToolMgr();
    if (mgr != nullptr && mgr->GetCurToolType() == kToolTypeInspector) BroadcastInspector();
  }
  SetAtLatest(active);
}
