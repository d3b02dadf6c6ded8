// The chart object's services to the two-symbol comparison chart: the link between the two objects, each
// symbol's close line with its high and low labels, the frame, the time axis with its separators and the two
// value scales.

#include <algorithm>
#include <climits>
#include <memory>
#include <utility>
#include <vector>

#include "ext/base/FrequencyUtility.h"
#include "pages/model/ModeData.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"
#include "ta/kchart/KBarFields.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"

namespace {

// Colours of the two lines and their scales, the frame, and the separators' dots and gaps.
constexpr int kClrCompareSecondary = 223;
constexpr int kClrComparePrimary = 224;
constexpr int kClrCompareFrame = 70;
// A single point of a line is drawn at least this wide, so that it shows.
constexpr int kCompareDotWidth = 4;
// The labels of a comparison line are bound to no area.
constexpr int kCompareNoTop = INT_MIN / 2;
// Half the int range leaves room to add or subtract label heights around these limits without
// overflow.
constexpr int kCompareNoBottom = INT_MAX / 2;

bool IsWeekOrMonth(int frequency) {
  return CFrequencyUtility::IsWAdjustW(frequency) || CFrequencyUtility::IsMAdjustM(frequency);
}

}  // namespace

// Stores a linked flag of 1 and the other object's bar count at this moment, 0 when it has no main
// set. DrawCompareLine reads both to decide how a line ends. The count is a snapshot, so the link
// must be made again after the other chart loads another number of bars.
void CTAObj::LinkCompareChart(const CTAObj& other) {
  const std::shared_ptr<CHistData> set = other.GetMainDataSet();
  m_duelState = {1, set ? set->GetCount() : 0};
}

// Maps the symbol's own bars onto the time slots both symbols share and returns pairs of slot and
// bar index, in bar order. The scan starts at index 0, so bars before GetStart() take part too.
// Bars without a date or prices and bars whose period is not among the slots are left out, so
// slots may be skipped and two bars may share one.
std::vector<std::pair<int, int>> CTAObj::CollectCompareBars(const SlotKeys& slots) const {
  std::vector<std::pair<int, int>> collected;
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main || main->GetDataArray() == nullptr) return collected;
  const KBar* bars = static_cast<const KBar*>(main->GetDataArray());
  // The capacity caps the scan: start 20 and count 100 with room for 110 records ends at 110, not
  // 120.
  const int end = std::min(main->GetStart() + main->GetCount(), main->GetCapacity());
  const int frequency = GetChartFrequency();
  for (int i = 0; i < end; ++i) {
    const KBar& bar = bars[i];
    if (bar.date <= 0 || !HasBarPrices(bar)) continue;
    const int slot = FindBarsInPeriod(slots, BarDisplayDate(bar), bar.time, frequency);
    if (slot >= 0) collected.emplace_back(slot, i);
  }
  return collected;
}

// The vertical position comes from the close, scaled by the range of area 0 and the object's log
// setting, so that range has to be set before a line is drawn or its points are asked for.
CPoint CTAObj::ComparePointOf(const KBar* bars, const CRect& slotRect, const std::pair<int, int>& entry, int first,
                              int last) const {
  return CPoint(BarToX(slotRect, entry.first, first, last),
                ValueToY(bars[entry.second].close, slotRect.top, slotRect.bottom, m_areaMax[0], m_areaMin[0],
                         m_logScale != 0));
}

// Gives the points DrawCompareLine would use, one per collected bar, without drawing. The gaps
// between slots are not marked in the result. GetMainDataSet() can be dereferenced here because a
// non-empty collection proves that the set and its array exist.
std::vector<CPoint> CTAObj::CompareLinePoints(const SlotKeys& slots, const CRect& rect, int gap, int first,
                                              int last) const {
  std::vector<CPoint> points;
  const std::vector<std::pair<int, int>> collected = CollectCompareBars(slots);
  if (collected.empty()) return points;
  const KBar* bars = static_cast<const KBar*>(GetMainDataSet()->GetDataArray());
  const CRect slotRect = GetBarSlotRect(rect, std::max(gap, 0));
  points.reserve(collected.size());
  for (const auto& entry : collected) points.push_back(ComparePointOf(bars, slotRect, entry, first, last));
  return points;
}

// Draws the close line over the shared slots, then the high and low marks if asked for. With a
// single occupied slot it draws a dot, otherwise segments between neighbouring slots. The marks
// step overwrites the object's high and low bar indexes.
void CTAObj::DrawCompareLine(CDC* dc, const CStockAttr* attr, CModeData* modeData, const SlotKeys& slots,
                             const CRect& rect, int gap, int first, int last, BOOL secondary, BOOL marks, int highIndex,
                             int lowIndex) {
  if (dc == nullptr) return;
  const std::vector<std::pair<int, int>> collected = CollectCompareBars(slots);
  if (collected.empty()) return;
  const KBar* bars = static_cast<const KBar*>(GetMainDataSet()->GetDataArray());
  const CRect slotRect = GetBarSlotRect(rect, std::max(gap, 0));
  auto pointOf = [&](const std::pair<int, int>& entry) { return ComparePointOf(bars, slotRect, entry, first, last); };
  const COLORREF colour = GetColor(secondary != FALSE ? kClrCompareSecondary : kClrComparePrimary);
  const CKChartModeData* kchartData = dynamic_cast<const CKChartModeData*>(modeData);
  int width = kchartData != nullptr ? kchartData->GetLineWidth() : 1;
  // The secondary line is one pixel thinner but at least 1: a width of 3 becomes 2, a width of 1
  // stays.
  if (secondary != FALSE) width = std::max(width - 1, 1);

  // Several bars can fall into one slot; every step between them is then 0 and the segment loop
  // would draw nothing, so this case is tested on the slots and not on the number of bars.
  const bool oneSlot = std::all_of(collected.begin(), collected.end(),
                                   [&](const auto& entry) { return entry.first == collected.front().first; });
  if (oneSlot) {
    // A line from the point to itself draws nothing here (the end point is left out), so the dot that a wide pen
    // leaves is drawn as what it is: a filled circle of the pen's width.
    const CPoint p = pointOf(collected.front());
    const int dot = std::max(width, kCompareDotWidth);
    CPen pen(PS_SOLID, 1, colour);
    CBrush brush(colour);
    CPen* oldPen = dc->SelectObject(&pen);
    CBrush* oldBrush = dc->SelectObject(&brush);
    // The right and bottom edges are counted from the left and top ones so that odd sizes keep
    // their full width: at x 100 a dot of 5 spans 98 to 103, one of 4 spans 98 to 102.
    dc->Ellipse(CRect(p.x - dot / 2, p.y - dot / 2, p.x - dot / 2 + dot, p.y - dot / 2 + dot));
    // The old brush and pen go back into the DC before the local ones are destroyed, since a GDI
    // object must not be deleted while it is selected.
    dc->SelectObject(oldBrush);
    dc->SelectObject(oldPen);
  } else {
    // A week or month the symbol lacks leaves a gap, except at the newest end, where the line reaches one slot on
    // (unless the linked chart has a single bar).
    const bool reachNewest = IsWeekOrMonth(GetChartFrequency()) && (m_duelState[0] == 0 || m_duelState[1] > 1);
    for (size_t k = 0; k + 1 < collected.size(); ++k) {
      const CPoint from = pointOf(collected[k]);
      const CPoint to = pointOf(collected[k + 1]);
      const int step = collected[k + 1].first - collected[k].first;
      // Neighbouring slots are joined and a step of 0 draws nothing. For slots 5, 6 and 9 the
      // first segment joins 5 and 6; the step of 3 is a gap unless the newest-end rule applies.
      if (step == 1) {
        DrawLineSegment(dc, from, to, colour, width);
      } else if (step > 1 && k + 2 == collected.size() && reachNewest) {
        // The line stops one slot after the older bar but at the height of the newest one: with
        // slots 6 and 9 it ends in slot 7 at the y of the bar in slot 9.
        DrawLineSegment(dc, from, CPoint(BarToX(slotRect, collected[k].first + 1, first, last), to.y), colour, width);
      }
    }
  }
  if (marks == FALSE || attr == nullptr) return;
  KChartDrawArgs args;
  args.dc = dc;
  args.attr = attr;
  // The label placement reads the marked bars from the object's own indexes.
  m_highBarIndex = highIndex;
  m_lowBarIndex = lowIndex;
  // A bar that is both the highest and the lowest gets both marks, from the same placement.
  for (const auto& entry : collected) {
    if (entry.second != highIndex && entry.second != lowIndex) continue;
    const PriceLabelPlace place = ComparePlace(dc, attr, slotRect, pointOf(entry));
    if (entry.second == highIndex) DrawHighMark(args, place, bars[entry.second]);
    if (entry.second == lowIndex) DrawLowMark(args, place, bars[entry.second]);
  }
}

// Describes a point of the line as a bar without width or height: its left and right edges
// coincide and the fallback height equals the normal one. The main data set must exist, which the
// callers check first.
PriceLabelPlace CTAObj::ComparePlace(CDC* dc, const CStockAttr* attr, const CRect& slotRect, CPoint point) const {
  PriceLabelPlace place;
  place.dc = dc;
  place.attr = attr;
  place.bars = static_cast<const KBar*>(GetMainDataSet()->GetDataArray());
  place.visibleLeft = slotRect.left;
  place.visibleRight = slotRect.right;
  place.areaTop = kCompareNoTop;
  place.areaBottom = kCompareNoBottom;
  place.barLeft = place.barRight = point.x;
  place.chartType = kchart::kStyleCloseLine;
  place.y = place.fallbackY = point.y;
  return place;
}

// Places the labels without drawing the line, using the log setting passed in instead of the
// object's own. A label whose bar is out of range, empty or outside the shared slots is skipped
// and does not count as a failure.
BOOL CTAObj::DrawCompareHighLowMarks(CDC* dc, const CStockAttr* attr, CModeData* /*modeData*/, const SlotKeys& slots,
                                     const CRect& rect, int gap, int first, int last, int highIndex, int lowIndex,
                                     BOOL logScale) {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main || main->GetDataArray() == nullptr) return FALSE;
  const KBar* bars = static_cast<const KBar*>(main->GetDataArray());
  const int end = std::min(main->GetStart() + main->GetCount(), main->GetCapacity());
  const CRect slotRect = GetBarSlotRect(rect, std::max(gap, 0));
  const int frequency = GetChartFrequency();
  BOOL result = TRUE;
  for (const bool high : {true, false}) {
    const int index = high ? highIndex : lowIndex;
    if (index < 0 || index >= end || bars[index].date <= 0 || !HasBarPrices(bars[index])) continue;
    const int slot = FindBarsInPeriod(slots, BarDisplayDate(bars[index]), bars[index].time, frequency);
    if (slot < 0) continue;
    const CPoint point(BarToX(slotRect, slot, first, last),
                       ValueToY(bars[index].close, slotRect.top, slotRect.bottom, m_areaMax[0], m_areaMin[0],
                                logScale != FALSE));
    PriceLabelPlace place = ComparePlace(dc, attr, slotRect, point);
    if (high) {
      m_highBarIndex = index;
      // A high label that gets no place ends the call, so the low label is not tried and
      // m_lowBarIndex keeps its earlier value.
      if (PlaceHighLabel(place) == 0) return FALSE;
    } else {
      m_lowBarIndex = index;
      result = PlaceLowLabel(place) != 0 ? TRUE : FALSE;
    }
  }
  return result;
}

void CTAObj::DrawCompareFrame(CDC* dc, const CRect& rect) const { DrawFrame(dc, rect, GetColor(kClrCompareFrame)); }

void CTAObj::CalcCompareTimeAxis(CDC* dc, CModeData* modeData, int frequency, const CRect& rect, int first, int last,
                                 int gap) {
  // The lists are emptied before the data check, so a chart without bars keeps no labels or
  // separators from an earlier call. DrawCompareSeparators reads m_timeLabelXs, so the axis has to
  // be calculated before it runs.
  m_timeLabelXs.clear();
  m_timeLabels.clear();
  m_timeLabelRects.clear();
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  if (!main || main->GetDataArray() == nullptr) return;
  const int end = std::min(main->GetStart() + main->GetCount(), main->GetCapacity());
  BuildTimeLabels(dc, modeData, static_cast<const KBar*>(main->GetDataArray()), nullptr,
                  GetBarSlotRect(rect, std::max(gap, 0)), frequency, first, last, end, false);
}

// The dots start and end one pixel inside the rectangle, which keeps them off a frame drawn around
// the same rectangle.
void CTAObj::DrawCompareSeparators(CDC* dc, const CRect& rect) const {
  if (dc == nullptr) return;
  for (const int x : m_timeLabelXs) DrawDottedLine(dc, CPoint(x, rect.top + 1), CPoint(x, rect.bottom - 1));
}

void CTAObj::DrawComparePriceScale(const KChartDrawArgs& args) const {
  if (args.dc == nullptr) return;
  DrawPriceGrid(args.dc, args.main);
  DrawPriceLabels(args.dc, args.main, args.scale, GetColor(kClrComparePrimary));
}

// Labels the positions handed in with values from this object's own range of area 0. The two
// passes differ in one argument: the first gives the main rectangle, the second none.
void CTAObj::DrawCompareScaleLabels(const KChartDrawArgs& args, const std::vector<UINT>& ys) const {
  if (args.dc == nullptr || args.attr == nullptr) return;
  const COLORREF colour = GetColor(kClrCompareSecondary);
  DrawScaleLabels(args.dc, args.attr, &args.main, args.scale, ys, m_areaMax[0], m_areaMin[0], args.logScale, colour);
  DrawScaleLabels(args.dc, args.attr, nullptr, args.scale, ys, m_areaMax[0], m_areaMin[0], args.logScale, colour);
}
