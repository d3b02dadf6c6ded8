// The Hong Kong module chart's answers to the drawing tools: its areas and their keys, a pixel to the tick drawn
// at its column and back, a stored point of this trading date, the inspector's rows for the tick at a point and
// the two labels that follow the inspector. Tools are stored by trading date and tick index, so every answer is
// computed from the current layout and the symbol's ticks at the time of the call.

#include <algorithm>
#include <cmath>

#include "config/FontRef.h"
#include "controls/StockValueFormat.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "config/ColorSet.h"
#include "data/StockMgr.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "pages/tools/ToolLogicPoint.h"
#include "platform/core/StrFormat.h"
#include "ta/objects/InspItem.h"
#include "tick/TickChartTypes.h"
#include "tick/TickModeData.h"
#include "tick/chartcalc/PriceGrid.h"
#include "tick/hkchart/HKChartConstants.h"
#include "tick/hkchart/TickChartHKLines.h"
#include "tick/hkchart/TickChartHKModuleWnd.h"
#include "util/SessionTimes.h"
#include "data/SymbolUtil.h"

using namespace hkchart;

namespace {

constexpr int kMinute = 60;

// Turns seconds of the day into a decimal clock number: 34215 gives 9 * 10000 + 30 * 100 + 15 =
// 93015. Both callers raise a negative time to 0 first.
int HHMMSS(int seconds) { return seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60; }

int SignColour(int value) {
  if (value == kMissingInt || value == 0) return kColorUnchanged;
  return value > 0 ? kColorUp : kColorDown;
}

// Without a usable price or reference there is nothing to compare, so the neutral colour is
// returned instead of a false rise or fall.
int AgainstColour(int price, int reference) {
  if (IsMissingOrZero(price) || IsMissingOrZero(reference)) return kColorUnchanged;
  return price > reference ? kColorUp : price < reference ? kColorDown : kColorUnchanged;
}

}  // namespace

// ---- Ticks ----------------------------------------------------------------------------------------------------

int CTickChartHKModuleWnd::TickCount() const {
  const CStockKey* key = GetStockKey();
  // Used throughout as a count: valid indices run from 0 to this value - 1. Without a key it is 0,
  // so loops over the ticks do not run.
  return key != nullptr ? key->GetTickCurrentIndex(chartcalc::kFreqTicks) : 0;
}

// The time is in seconds of the day. A tick may carry a missing or zero time, so callers test it
// before turning it into a column.
int CTickChartHKModuleWnd::TickTime(int index) const {
  const CStockKey* key = GetStockKey();
  return key != nullptr ? key->GetTickField(chartcalc::kFreqTicks, index, kTickFieldTime) : kMissingInt;
}

int CTickChartHKModuleWnd::TickPrice(int index) const {
  const CStockKey* key = GetStockKey();
  return key != nullptr ? key->GetTickField(chartcalc::kFreqTicks, index, kFieldLast) : kMissingInt;
}

// ---- Areas ----------------------------------------------------------------------------------------------------

unsigned CTickChartHKModuleWnd::GetToolFlags() const { return kToolFlags; }

BOOL CTickChartHKModuleWnd::GetChartRect(CRect* rect, int) const {
  CTickChartCalcRect::Rects r;
  if (rect == nullptr || !GetLayout(r)) return FALSE;
  *rect = r.chart;
  return TRUE;
}

// The key is written even for an area that has none of its own (it gets "1"); only the return
// value tells whether the area is the price or the volume panel.
int CTickChartHKModuleWnd::GetAreaKey(int area, std::string& key) const {
  key.assign(1, area == kAreaVolume ? '2' : '1');
  return area == kAreaPrice || area == kAreaVolume ? 1 : 0;
}

// Any key other than "2", an empty one included, falls back to the price panel.
int CTickChartHKModuleWnd::ParseAreaKey(const std::string& key, int) const { return key == "2" ? kAreaVolume : kAreaPrice; }

// Fails for a panel that is empty in the current layout, so callers need no separate test for a
// hidden one. Without a layout rect is left as it was.
bool CTickChartHKModuleWnd::AreaRect(int area, CRect& rect) const {
  CTickChartCalcRect::Rects r;
  if (!GetLayout(r)) return false;
  rect = area == kAreaPrice ? r.price : area == kAreaVolume ? r.volume : area == kAreaChart ? r.chart : CRect();
  return !rect.IsRectEmpty();
}

// Gives the first and last tick with a valid time and the columns they span, as a half-open range:
// left is the first column, right is one past the last. PixelToLogical and LogicalToPixelEx both
// take their limits from here, which keeps the two directions consistent.
bool CTickChartHKModuleWnd::GetDataXRange(int area, CRect& range, int& first, int& last) const {
  first = last = -1;
  CRect rect;
  if (!AreaRect(area, rect)) return false;
  range = rect;
  const int n = TickCount();
  if (area == kAreaChart) {
    first = 0;
    last = n - 1;
    return true;
  }
  // Ticks without a time have no column, so they are skipped from both ends. Ones in between stay
  // inside the range, and LogicalToPixelEx has to test for them again.
  for (int i = 0; i < n && first < 0; ++i)
    if (!IsMissingOrZero(TickTime(i))) first = i;
  for (int i = n - 1; i >= 0 && last < 0; --i)
    if (!IsMissingOrZero(TickTime(i))) last = i;
  if (first < 0) return false;
  auto xOf = [&](int i) {
    int t = TickTime(i);
    // Volume is placed by whole minutes, so the time is rounded down: 34215 (09:30:15) becomes
    // 34200 (09:30:00). LogicalToPixelEx rounds the same way; the two must agree or points would
    // fall outside the range.
    if (area == kAreaVolume) t = t / kMinute * kMinute;
    return m_map.TimeToX(rect, t);
  };
  range.left = xOf(first);
  // The extra pixel makes the right edge exclusive; a day with a single timed tick still gets a
  // range one column wide.
  range.right = xOf(last) + 1;
  return true;
}

// Returns the panel under the point, or -1. With allowOutside, a point below the chart goes to the
// panel whose bottom edge is the chart's, volume being tried first.
int CTickChartHKModuleWnd::HitTestArea(CPoint point, void* areaInfo, BOOL allowOutside) const {
  CTickChartCalcRect::Rects r;
  if (!GetLayout(r)) return -1;
  int hit = -1;
  if (r.price.PtInRect(point)) {
    hit = kAreaPrice;
  } else if (r.volume.PtInRect(point)) {
    hit = kAreaVolume;
  } else if (allowOutside) {
    // Outside the chart only the height counts, so a drag may leave the panels sideways.
    if (point.y < r.chart.top) hit = kAreaPrice;
    else if (point.y < r.chart.bottom) hit = point.y >= r.price.top && point.y < r.price.bottom ? kAreaPrice : kAreaVolume;
    else if (!r.volume.IsRectEmpty() && r.volume.bottom == r.chart.bottom) hit = kAreaVolume;
    else if (r.price.bottom == r.chart.bottom) hit = kAreaPrice;
  }
  if (hit >= 0 && areaInfo != nullptr) GetAreaInfo(hit, areaInfo);
  return hit;
}

// areaInfo must point to a TickChartAreaInfo or be null; with null the call only tests whether the
// area exists, which is how GetAreaFreq uses it. For the whole chart only the valid flag is
// written, the rectangles stay as they were.
BOOL CTickChartHKModuleWnd::GetAreaInfo(int area, void* areaInfo) const {
  if (area < kAreaPrice || area > kAreaChart) return FALSE;
  auto* info = static_cast<TickChartAreaInfo*>(areaInfo);
  if (area == kAreaChart) {
    if (info != nullptr) info->valid = TRUE;
    return TRUE;
  }
  CRect rect;
  if (!AreaRect(area, rect)) return FALSE;
  if (info != nullptr) {
    info->area = rect;
    int first = -1, last = -1;
    CRect span;
    // A panel without any timed tick is still valid; it just gets an empty span.
    info->span = GetDataXRange(area, span, first, last) ? span : CRect();
    info->valid = TRUE;
  }
  return TRUE;
}

// The answer is -1 for an area absent from the current layout, and StoredToLogical relies on that
// to refuse points in a hidden panel.
int CTickChartHKModuleWnd::GetAreaFreq(int area) {
  return area >= kAreaPrice && area <= kAreaChart && GetAreaInfo(area, nullptr) ? CFrequencyUtility::kTick : -1;
}

void CTickChartHKModuleWnd::GetTimeAxisStrip(CRect* strip) {
  CTickChartCalcRect::Rects r;
  *strip = GetLayout(r) ? r.timeAxis : CRect();
}

// ---- Points ---------------------------------------------------------------------------------------------------

BOOL CTickChartHKModuleWnd::PixelToLogical(int area, const CPoint* point, CToolLogicPoint* out) {
  // Picks the tick from the column and the value from the row. Columns left of the data give the
  // first timed tick, columns right of it the last one, and so does a column where FindTickAtX
  // fails.
  const CStockKey* key = GetStockKey();
  CRect rect, range;
  int first = -1, last = -1;
  if (point == nullptr || out == nullptr || key == nullptr || !AreaRect(area, rect) ||
      !GetDataXRange(area, range, first, last))
    return FALSE;
  int index = -1;
  if (point->x < range.left) index = first;
  else if (point->x >= range.right) index = last;
  else if (!m_map.FindTickAtX(key, rect, point->x, index)) index = last;
  if (index < 0) return FALSE;
  // A row outside the panel is pulled to its nearest edge row. The last usable row is bottom - 1
  // because the rectangle's bottom is exclusive.
  const int y = std::clamp(static_cast<int>(point->y), static_cast<int>(rect.top), static_cast<int>(rect.bottom - 1));
  double value = TickPrice(index);
  if (area == kAreaPrice) {
    HKPriceMapping m;
    if (!PriceMapping(rect, m)) return FALSE;
    value = CTickChartMap::YToValueF(y, m.upper, m.lower, m.reference, m.top, m.bottom, m.single);
  } else {
    // Outside the price panel the value is the pixel row itself, not a volume. LogicalToPixelEx,
    // FormatAreaValue and the inspector read dPrice back as a row, so this meaning must change in
    // all of them together.
    value = y;
  }
  *out = CToolLogicPoint();
  out->nBarOffset = index;
  // Despite its name the time key holds the tick's index; StoredToLogical later uses it as an
  // index again.
  out->nTimeKey = index;
  out->nDate = TradeDateOf(key);
  out->nTime = HHMMSS(std::max(0, TickTime(index)));
  out->dPrice = value;
  out->nBarValue1 = out->nBarValue2 = out->nBarValue3 = out->nBarValue4 = TickPrice(index);
  // FALSE here only means that the row lay outside the panel: out is already filled with the
  // clamped row. MoveStoredPoint uses such results for its two cursor points without testing the
  // return value.
  return point->y >= rect.top && point->y < rect.bottom ? TRUE : FALSE;
}

BOOL CTickChartHKModuleWnd::LogicalToPixelEx(int area, CPoint* out, const CToolLogicPoint* point, BOOL clamp,
                                             BOOL* visible) {
  // Cleared before the first test so that each failing return leaves visible at FALSE.
  if (visible != nullptr) *visible = FALSE;
  CRect rect, range;
  int first = -1, last = -1;
  if (out == nullptr || point == nullptr || !AreaRect(area, rect) || !GetDataXRange(area, range, first, last))
    return FALSE;
  // With clamp a point beyond the data is pinned to the first or last timed tick and still gets a
  // pixel, but visible remains FALSE for it; without clamp it is refused.
  const bool inside = point->nBarOffset >= first && point->nBarOffset <= last;
  if (!inside && !clamp) return FALSE;
  const int index = std::clamp(point->nBarOffset, first, last);
  int time = TickTime(index);
  if (IsMissingOrZero(time)) return FALSE;
  if (area == kAreaVolume) time = time / kMinute * kMinute;
  out->x = area == kAreaChart ? std::clamp(point->nBarOffset, static_cast<int>(rect.left), static_cast<int>(rect.right - 1))
                              : m_map.TimeToX(rect, time);
  bool inRange = true;
  if (area == kAreaPrice) {
    HKPriceMapping m;
    if (!PriceMapping(rect, m)) return FALSE;
    // Both ends of the scale count as inside. A price beyond either end is given the panel's
    // bottom row with visible at FALSE, so a caller has to look at visible before it trusts the
    // row.
    inRange = point->dPrice >= m.bottom && point->dPrice <= m.top;
    out->y = inRange ? CTickChartMap::ValueToY(static_cast<int>(std::lround(point->dPrice)), m.upper, m.lower,
                                               m.reference, m.top, m.bottom, m.single)
                     : rect.bottom - 1;
  } else {
    // The value is a pixel row from an earlier layout perhaps, so it is clamped into the panel as
    // it stands now.
    out->y = std::clamp(static_cast<int>(point->dPrice), static_cast<int>(rect.top), static_cast<int>(rect.bottom - 1));
  }
  if (visible != nullptr) *visible = inside && inRange ? TRUE : FALSE;
  return TRUE;
}

// Rebuilds a stored point against today's ticks. TRUE means only that the point could be placed on
// this trading date; whether it can be seen comes back separately in visible.
BOOL CTickChartHKModuleWnd::StoredToLogical(int area, int freq, int date, int timeKey, double price,
                                            CToolLogicPoint* out, BOOL* visible) {
  if (visible != nullptr) *visible = FALSE;
  const CStockKey* key = GetStockKey();
  const int count = TickCount();
  // A tool drawn on another trading day has no place on today's chart.
  if (out == nullptr || key == nullptr || !CFrequencyUtility::IsTick(freq) || count <= 0 || date == 0 ||
      date != TradeDateOf(key) || GetAreaFreq(area) < 0)
    return FALSE;
  // An index past the end is pinned to the newest tick: key 5000 with 1200 ticks becomes 1199.
  const int index = std::clamp(timeKey, 0, count - 1);
  *out = CToolLogicPoint();
  out->nBarOffset = index;
  out->nTimeKey = index;
  out->nDate = date;
  out->nTime = HHMMSS(std::max(0, TickTime(index)));
  out->dPrice = price;
  if (area == kAreaPrice) {
    HKPriceMapping m;
    CRect rect;
    // A price off the scale is pulled to the nearest end, so the visibility test below does not
    // reject it for its price. When there is no mapping the stored price is kept unchanged.
    if (AreaRect(area, rect) && PriceMapping(rect, m)) out->dPrice = std::clamp(price, double(m.bottom), double(m.top));
  }
  out->nBarValue1 = out->nBarValue2 = out->nBarValue3 = out->nBarValue4 = TickPrice(index);
  // Visible needs three things: a pixel found without clamping the index, a value within the
  // panel's scale, and a column inside the data's half-open range.
  if (visible != nullptr) {
    CPoint pixel;
    BOOL shown = FALSE;
    CRect range;
    int first = -1, last = -1;
    *visible = LogicalToPixelEx(area, &pixel, out, FALSE, &shown) && shown && GetDataXRange(area, range, first, last) &&
                       pixel.x >= range.left && pixel.x < range.right
                   ? TRUE
                   : FALSE;
  }
  return TRUE;
}

// Price text follows the axis labels: a percentage against the reference, the index form, or the
// plain cursor price. FALSE is returned for an empty text too, so TRUE promises something to show.
BOOL CTickChartHKModuleWnd::FormatAreaValue(int area, double value, std::string& out) {
  const CStockKey* key = GetStockKey();
  if (key == nullptr || (area != kAreaPrice && area != kAreaVolume)) return FALSE;
  if (area == kAreaPrice) {
    bool percent = false;
    m_price.IsPercentLabel(percent);
    if (percent) out = chartcalc::PriceChangeRatioText(static_cast<int>(std::lround(value)), CTickChartCalcPrice::GetRefPrice(key));
    else if (m_price.IsIndexLike()) m_price.FormatIndexPrice(static_cast<int>(std::lround(value)), out, true);
    else m_price.FormatCursorPrice(value, out);
    return !out.empty();
  }
  CRect rect;
  if (!AreaRect(area, rect)) return FALSE;
  // Here value is a pixel row, turned into a volume by the maximum the panel is currently shown
  // with.
  out = VolumeText(static_cast<int>(CTickChartMap::YToVolume(static_cast<int>(value), rect, m_shown.maxVolume)));
  return !out.empty();
}

void CTickChartHKModuleWnd::UpdateAtLatest(int area, int date, int index) {
  const CStockKey* key = GetStockKey();
  // The day compared is the symbol's trading date, not the clock's date, and a point without a
  // date never counts as today.
  const bool today = key != nullptr && date != 0 && date == TradeDateOf(key);
  // The whole-chart area passes for any index; in the panels only the very last tick does.
  const bool newest = area == kAreaChart || index == TickCount() - 1;
  SetAtLatest(today && newest ? TRUE : FALSE);
}

// ---- Inspector ------------------------------------------------------------------------------------------------

int CTickChartHKModuleWnd::GetInspectLines(int area, const ToolPoint& point, std::vector<CInspectItem>& lines) {
  // Builds the symbol's rows first, then a group for each benchmark, and returns the number of
  // rows. Without a symbol or a colour set the list is left empty.
  lines.clear();
  const CStockKey* key = GetStockKey();
  const CColorSet* colours = GetColorSet();
  if (key == nullptr || colours == nullptr) return 0;
  auto colour = [&](int index) { return colours->GetColor(index); };
  auto nameOf = [](const CStockKey* k) { return GetSymbolNameOrId(k->GetSymbolID()); };
  auto add = [&](UINT label, const std::string& value, COLORREF c) {
    lines.push_back(CInspectItem{LoadString(label), value, c, std::string()});
  };
  const int count = TickCount();
  const bool sameDay = point.nDate != 0 && point.nDate == TradeDateOf(key);
  // Unlike StoredToLogical this does not clamp: an index outside today's ticks, or another day's
  // point, gives -1 and leads to the placeholder rows.
  const int index = sameDay && point.nTimeKey >= 0 && point.nTimeKey < count ? point.nTimeKey : -1;
  const int time = index >= 0 ? TickTime(index) : kMissingInt;
  const bool hasTick = index >= 0 && !IsMissingOrZero(time) && time >= 1;
  const std::string none = LoadString(kStrNoValue);
  const CStockAttr& attr = key->GetAttr();
  const int reference = key->GetField(kFieldReference);
  add(kStrName, nameOf(key), colour(kColorUnchanged));
  if (!hasTick) {
    add(kStrTime, kNoTime, colour(kColorUnchanged));
    // These rows repeat the labels and order of the branch with a tick, so the list keeps its
    // shape while the cursor moves. A row added to one branch belongs in the other as well.
    for (UINT label : {kStrPrice, kStrChange, kStrChangeRatio, kStrVolume, kStrTotalVolume})
      add(label, none, colour(kColorUnchanged));
    add(kStrMinute, kNoTime, colour(kColorUnchanged));
    add(kStrMinuteVolume, none, colour(kColorUnchanged));
    if (area == kAreaPrice || area == kAreaVolume) add(kStrCursorValue, none, colour(kColorUnchanged));
  } else {
    std::string unit;
    GetSymbolTypeLabel(&attr, unit);
    add(kStrTime, StrFormat("%02d:%02d:%02d", time / 3600, time / 60 % 60, time % 60), colour(kColorUnchanged));
    const int price = TickPrice(index);
    add(kStrPrice, chartcalc::PriceText(attr, price, 1), colour(AgainstColour(price, reference)));
    std::string text;
    // The field is read twice: as a number for the missing test and the colour, as text for
    // display.
    const int change = key->GetTickField(chartcalc::kFreqTicks, index, kFieldChange);
    key->GetTickFieldString(chartcalc::kFreqTicks, index, kFieldChange, text);
    add(kStrChange, change == kMissingInt ? std::string("--") : text, colour(SignColour(change)));
    const int ratio = key->GetTickField(chartcalc::kFreqTicks, index, kFieldChangeRatio);
    key->GetTickFieldString(chartcalc::kFreqTicks, index, kFieldChangeRatio, text);
    // The ratio takes its colour from the change, so the two rows cannot disagree, even if the
    // ratio itself is missing.
    add(kStrChangeRatio, ratio == kMissingInt ? std::string("--") : text, colour(SignColour(change)));
    const int volume = key->GetTickField(chartcalc::kFreqTicks, index, kTickFieldVolume);
    int volumeColour = kColorUnchanged;
    const int type = attr.GetSymbolType();
    // For these symbol types the volume is coloured by the price against the tick before: 2010
    // after 2005 is up. The first tick has nothing before it and stays neutral. Other types use
    // the tick's buy or sell side.
    if (type == 2 || type == 3 || type == 4 || type == 11) {
      volumeColour = index > 0 ? AgainstColour(price, TickPrice(index - 1)) : kColorUnchanged;
    } else {
      const int side = key->GetTickField(chartcalc::kFreqTicks, index, kTickFieldSide);
      volumeColour = side == kTickSideSell ? kColorDown : side == kTickSideBuy ? kColorUp : kColorUnchanged;
    }
    add(kStrVolume, VolumeText(volume) + unit, colour(volumeColour));
    const int total = key->GetTickField(chartcalc::kFreqTicks, index, kFieldTotalVolume);
    add(kStrTotalVolume, total == kMissingInt ? none : VolumeText(total) + unit, colour(kColorUnchanged));
    int minute = time;
    int minuteIndex = -1;
    // The minute volumes are brought up to date before the minute is looked up and the list
    // fetched, so that the index and the list belong together.
    m_vol.CalcMinuteVolumes();
    const bool found = m_vol.FindMinute(minute, minuteIndex);
    add(kStrMinute, StrFormat("%02d:%02d:00", minute / 3600, minute / 60 % 60), colour(kColorUnchanged));
    std::vector<UINT> times, volumes;
    m_vol.GetMinuteVolumes(times, volumes);
    // The size test guards the element access: an index at or past the end of the list shows "--"
    // instead of reading outside it.
    add(kStrMinuteVolume,
        found && minuteIndex < static_cast<int>(volumes.size())
            ? VolumeText(static_cast<int>(volumes[static_cast<size_t>(minuteIndex)])) + unit
            : std::string("--"),
        colour(kColorUnchanged));
    CRect rect;
    if (area == kAreaPrice) {
      bool percent = false;
      m_price.IsPercentLabel(percent);
      // This is the price at the point's own height, not the tick's price, so it changes when the
      // cursor moves up or down within one column.
      const int at = static_cast<int>(std::lround(point.dPrice));
      add(kStrCursorValue, percent ? chartcalc::PriceChangeRatioText(at, reference) : chartcalc::PriceText(attr, at, 1),
          colour(AgainstColour(at, reference)));
    } else if (area == kAreaVolume && AreaRect(area, rect)) {
      const double v = CTickChartMap::YToVolume(static_cast<int>(point.dPrice), rect, m_shown.maxVolume);
      add(kStrCursorValue, VolumeText(static_cast<int>(v)) + unit, colour(kColorUnchanged));
    }
  }
  if (ShowBenchmarks()) {
    for (size_t i = 0; i < m_benchKeys.size(); ++i) {
      const CStockKey* bench = m_benchKeys[i].get();
      // A benchmark of another trading date, or one whose sessions do not overlap the symbol's, is
      // left out. The loop index still advances, so each remaining benchmark keeps the line colour
      // of its position in m_benchKeys.
      if (bench == nullptr || TradeDateOf(bench) != TradeDateOf(key) || !SessionsOverlap(key, bench)) continue;
      lines.push_back(CInspectItem{LoadString(kStrName), nameOf(bench), colours->GetLineColor(static_cast<int>(i)),
                                   std::string()});
      int at = -1;
      CRect rect;
      // The benchmark has its own tick numbering, so its tick is looked up by the inspected tick's
      // time rather than by index.
      const bool has = hasTick && AreaRect(kAreaPrice, rect) && m_map.FindTickAtTime(bench, rect, 0, time, at) && at >= 0;
      const int benchPrice = has ? bench->GetTickField(chartcalc::kFreqTicks, at, kFieldLast) : kMissingInt;
      add(kStrPrice, has ? chartcalc::PriceText(bench->GetAttr(), benchPrice, 1) : none,
          colour(AgainstColour(benchPrice, CTickChartCalcPrice::GetRefPrice(bench))));
      std::string text;
      // Ratio and change are read from the benchmark's current fields, not from the tick found
      // above; these values do not follow the cursor, while the price row does.
      const double ratio = bench->GetField(kFieldChangeRatio);
      bench->GetDoubleFieldString(kFieldChangeRatio, text);
      add(kStrChangeRatio, ratio == kMissingInt ? std::string("--") : text,
          colour(SignColour(bench->GetField(kFieldChange))));
    }
  }
  return static_cast<int>(lines.size());
}

// ---- Cursor labels ----------------------------------------------------------------------------------------------

void CTickChartHKModuleWnd::HideCursorLabels() {
  // Area -1 marks that no anchor is in force. The handle tests allow the call before the label
  // windows have been created.
  m_anchorArea = -1;
  if (m_timeLabel.GetSafeHwnd() != nullptr) m_timeLabel.ShowWindow(SW_HIDE);
  if (m_valueLabel.GetSafeHwnd() != nullptr) m_valueLabel.ShowWindow(SW_HIDE);
}

BOOL CTickChartHKModuleWnd::MarkBar(const ToolPoint& point, int, int area) {
  // The anchor is stored before the labels move, because a failed move calls HideCursorLabels,
  // which resets m_anchorArea. In the other order the area would be set again behind hidden
  // labels.
  m_anchor = point;
  m_anchorArea = area;
  MoveCursorLabels(area, point);
  return TRUE;
}

void CTickChartHKModuleWnd::MoveCursorLabels(int area, const ToolPoint& point) {
  const CStockKey* key = GetStockKey();
  CToolLogicPoint logical;
  BOOL visible = FALSE;
  CPoint anchor;
  CTickChartCalcRect::Rects r;
  // The order matters: StoredToLogical fills logical, which LogicalToPixelEx then turns into the
  // anchor pixel. If any step fails, or the point is not visible, both labels are hidden.
  if (key == nullptr || area < kAreaPrice || area > kAreaChart || m_timeLabel.GetSafeHwnd() == nullptr ||
      !GetLayout(r) ||
      !StoredToLogical(area, CFrequencyUtility::kTick, point.nDate, point.nTimeKey, point.dPrice, &logical, &visible) ||
      !visible || !LogicalToPixelEx(area, &anchor, &logical, FALSE, &visible)) {
    HideCursorLabels();
    return;
  }
  const CFontRef font = m_font.GetChartFont();
  if (font == nullptr) {
    HideCursorLabels();
    return;
  }
  std::string timeText;
  // The index comes from logical, where it is already clamped to the existing ticks, not from the
  // stored key.
  key->GetTickFieldString(chartcalc::kFreqTicks, logical.nBarOffset, kTickFieldTime, timeText);
  std::string valueText;
  // For the whole chart the text stays empty, and place then hides the value label while the time
  // label remains.
  if (area == kAreaPrice || area == kAreaVolume) FormatAreaValue(area, point.dPrice, valueText);
  auto place = [&](CToolYValueWnd& label, CRect& placed, const std::string& text, bool timeLabel) {
    if (text.empty()) {
      label.ShowWindow(SW_HIDE);
      return;
    }
    // The old text has to be read before it is replaced; the test further down compares it with
    // the new one.
    const std::string before = label.GetWindowText();
    label.SetWindowText(text);
    CRect size;
    label.SetFont(font, &size);
    // The time label is centred on the column at the top of the time axis: column 300 and width 41
    // give 280 to 321. Adding the full width to the left edge keeps odd widths intact. The value
    // label ends just left of the chart, centred on the row.
    CRect at = timeLabel ? CRect(anchor.x - size.Width() / 2, r.timeAxis.top, anchor.x - size.Width() / 2 + size.Width(),
                                 r.timeAxis.top + size.Height())
                         : CRect(r.chart.left - kValueLabelGap - size.Width(), anchor.y - size.Height() / 2,
                                 r.chart.left - kValueLabelGap, anchor.y - size.Height() / 2 + size.Height());
    // With the same text, place and visibility the window is only repainted, not moved or shown
    // again.
    if (before == text && at == placed && label.IsWindowVisible()) {
      label.Invalidate(FALSE);
      return;
    }
    placed = at;
    label.MoveWindow(at, FALSE);
    // Shown without activation, so the label does not take the focus from the window in use.
    label.ShowWindow(SW_SHOWNOACTIVATE);
    label.Invalidate(FALSE);
  };
  place(m_timeLabel, m_timeLabelPlace, timeText, true);
  place(m_valueLabel, m_valueLabelPlace, valueText, false);
}

// Moves a stored point by the cursor's path from one pixel to another. The result is again a date,
// tick index and value, so it stays independent of the layout.
BOOL CTickChartHKModuleWnd::MoveStoredPoint(int area, const ToolPoint* in, ToolPoint* out, CPoint from, CPoint to) {
  if (in == nullptr || out == nullptr) return FALSE;
  CToolLogicPoint logical;
  BOOL visible = FALSE;
  CPoint pixel;
  if (!StoredToLogical(area, CFrequencyUtility::kTick, in->nDate, in->nTimeKey, in->dPrice, &logical, &visible) ||
      !LogicalToPixelEx(area, &pixel, &logical, TRUE, &visible))
    return FALSE;
  // The tick under the moved column; the value moved by what the cursor's rows crossed, so every point of a
  // figure moves alike and a sideways move keeps its price exactly.
  const CPoint moved(pixel.x + to.x - from.x, pixel.y);
  CToolLogicPoint target, start, end;
  // Both cursor positions are read as values in the same panel. Rows outside it are clamped, so
  // dragging past an edge adds no further change.
  PixelToLogical(area, &from, &start);
  PixelToLogical(area, &to, &end);
  if (!PixelToLogical(area, &moved, &target)) return FALSE;
  *out = *in;
  out->nDate = target.nDate;
  out->nTimeKey = target.nTimeKey;
  out->nBarIndex = target.nBarOffset;
  // With 2000 at the start, 2010 at the end and 1995 stored, the result is 2005. The sum starts
  // from the stored value, not the one clamped for display, so a point off the scale keeps its
  // true price.
  out->dPrice = to.y == from.y ? in->dPrice : in->dPrice + (end.dPrice - start.dPrice);
  return TRUE;
}
