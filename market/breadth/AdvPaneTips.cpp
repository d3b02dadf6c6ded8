// The market-breadth pane's tool tips: what lies under the pointer (a point or segment of a line, a bar, or both)
// and the text that names it, its time and its value.
#include <algorithm>
#include <cmath>

#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "market/breadth/AdvPaneWnd.h"
#include "pages/model/AdvModeData.h"
#include "platform/core/StrFormat.h"

using namespace adv;

namespace {

// The codes of a tool id; the point's index is added.
constexpr int kHitBreadthA = 100;
constexpr int kHitBreadthB = 200;
constexpr int kHitBreadthBoth = 300;
constexpr int kHitBreadthMeet = 400;
constexpr int kHitBreadthLine1 = 500;
constexpr int kHitIndex0 = 10000;
constexpr int kHitIndex1 = 20000;
constexpr int kHitIndexBoth = 30000;
constexpr int kHitMeet = 40000;
constexpr int kHitLine1 = 50000;
// A breadth point's index stays below 100 (capacity 80), an index point's below 10000.
constexpr int kBreadthCodeStep = 100;
constexpr int kIndexCodeStep = 10000;
// The reach of a point's box and of the pointer's (pixels to each side), and the breadth line's band.
constexpr int kPointBox = 1;
constexpr int kMinutePointBox = 2;
constexpr int kBandHalfHeight = 10;
constexpr int kNewestBand = 5;
constexpr double kSegmentReach = 1.5;
constexpr double kTipHundredths = 100.0;
constexpr double kTipTenThousandths = 10000.0;
// Lifts a quotient that binary storage leaves just under a rounding half: 10050 / 10000 is held
// slightly below 1.005 and would print as 1.00, but with this added it prints as 1.01.
constexpr double kRoundUp = 0.00000001;
constexpr int kTipSecondsPerMinute = 60;
constexpr int kTipSecondsPerHour = 3600;

// Square boxes overlap when both axis distances stay within the sum of the reaches, touching edges
// included. With reaches 2 and 1, a difference of 3 pixels still meets and 4 does not.
bool BoxesMeet(CPoint a, int reachA, CPoint b, int reachB) {
  return std::abs(a.x - b.x) <= reachA + reachB && std::abs(a.y - b.y) <= reachA + reachB;
}

// Whether the segment from p to q passes within reach of the point.
bool SegmentNear(CPoint p, CPoint q, CPoint point) {
  // Projects the point onto the line through p and q; t is the foot's place along the segment, 0
  // at p and 1 at q.
  const double dx = q.x - p.x, dy = q.y - p.y;
  const double length = dx * dx + dy * dy;
  // Two points on the same pixel give length 0; t stays 0 then, which avoids the division and
  // measures the distance to p.
  double t = length > 0 ? ((point.x - p.x) * dx + (point.y - p.y) * dy) / length : 0;
  // Without the clamp the whole infinite line would count. For (0,0) to (10,0), the pointer (12,0)
  // gives t = 1.2, clamped to 1, so the distance is 2 and misses; (5,1) is at distance 1 and hits.
  t = std::clamp(t, 0.0, 1.0);
  const double ex = p.x + t * dx - point.x, ey = p.y + t * dy - point.y;
  return std::sqrt(ex * ex + ey * ey) <= kSegmentReach;
}

// The label, the value's text and the unit of a view's value: series 0 (or A) and the other series.
struct ValueParts {
  // An empty label or unit means the view has none; JoinTip picks its layout by that.
  std::string label, number, unit;
};

// The view decides the scale as well as the words: 7 and 8 print the value divided by 10000, the
// others print it as stored. Views without a branch of their own get two decimals and neither
// label nor unit.
ValueParts FormatValue(int advId, bool second, double value) {
  ValueParts p;
  if (advId == 2 || advId == 6) {
    p.label = LoadString(second ? kIdsLabelSell : kIdsLabelBuy);
    p.number = StrFormat(" %.2f%%", value);
  } else if (advId >= 3 && advId <= 5) {
    p.label = LoadString(second ? kIdsLabelFalling : kIdsLabelRising);
    p.number = StrFormat(" %.2f%%", value);
  } else if (advId == 7 || advId == 8) {
    p.number = StrFormat(" %.2f", value / kTipTenThousandths + kRoundUp);
    p.unit = LoadString(kIdsUnitVolume);
  } else if (advId == 9 || advId == 10) {
    p.number = StrFormat(" %.0f", value);
    p.unit = LoadString(kIdsUnitCount);
  } else {
    p.number = StrFormat(" %.2f", value);
  }
  return p;
}

// Name and time, then the label and the value, or the value and the unit.
std::string JoinTip(const std::string& name, const std::string& time, const ValueParts& p) {
  // FormatValue's numbers already begin with a blank, so two blanks stand before the value. A
  // label rules out the unit, because that layout returns first.
  std::string text = name + " " + time;
  if (!p.label.empty()) return text + " " + p.label + " " + p.number;
  text += " " + p.number;
  if (!p.unit.empty()) text += " " + p.unit;
  return text;
}

}  // namespace

// Returns the id that the tip control hands back to GetTipText, or -1 for no tip. The ids carry
// only a code and an index, so both methods have to agree on the code table and on the two steps.
int CAdvPaneWnd::HitTest(CPoint point, CRect* toolRect) {
  CAdvModeData* data = GetAdvModeData();
  AdvKinds kinds;
  if (data == nullptr || !GetTickKinds(&kinds)) return -1;
  const int advId = data->GetAdvID();
  const AdvRanges& r = m_ranges;
  // The right and bottom edges of a CRect are exclusive, so the added 1 makes the box 3 by 3
  // pixels with the pointer in its middle.
  if (toolRect != nullptr) *toolRect = CRect(point.x - kPointBox, point.y - kPointBox, point.x + kPointBox + 1, point.y + kPointBox + 1);
  // The points of a series as drawn; missing values give no point.
  auto indexPoint = [&](int s, int i, const CRect& area, CPoint* out) {
    const std::vector<double>& v = s == 0 ? m_index0 : m_index1;
    // A series may be shorter than the point count, so the size is tested before the value is
    // read.
    if (static_cast<size_t>(i) >= v.size() || v[static_cast<size_t>(i)] == kAdvMissing) return false;
    const int x = IndexX(s == 0 ? kinds.index0 : kinds.index1, i, area);
    if (x < 0 || !HasHeight(r.indexMin, r.indexMax)) return false;
    *out = CPoint(x, ValueToY(v[static_cast<size_t>(i)], r.indexMin, r.indexMax, area.top, area.bottom));
    return true;
  };
  auto breadthPoint = [&](int s, int i, const CRect& area, int last, CPoint* out) {
    const std::vector<double>& v = s == 0 ? m_breadthA : m_breadthB;
    if (static_cast<size_t>(i) >= v.size() || v[static_cast<size_t>(i)] == kAdvMissing) return false;
    if (!HasHeight(r.breadthMin, r.breadthMax)) return false;
    *out = CPoint(PointToX(i, 0, last, area.left, area.right),
                  ValueToY(v[static_cast<size_t>(i)], r.breadthMin, r.breadthMax, area.top, area.bottom));
    return true;
  };
  if (IsMinuteView(advId)) {
    if (!m_indexRect.PtInRect(point) || !HasHeight(r.indexMin, r.indexMax)) return -1;
    const CRect main = MainArea(m_indexRect, true);
    const int last = MinuteSlots() - 1;
    int hit0 = -1, hit1 = -1;
    // Runs from the newest minute back and stops once both lines have a hit, so where boxes
    // overlap the newest minute wins for each line separately.
    for (int i = static_cast<int>(m_minutes.size()) - 1; i >= 0 && (hit0 < 0 || hit1 < 0); --i) {
      const AdvMinute& m = m_minutes[static_cast<size_t>(i)];
      const int x = PointToX(i, 0, last, m_indexRect.left, m_indexRect.right);
      if (hit0 < 0 && m.line0 > 0 &&
          BoxesMeet(CPoint(x, ValueToY(m.line0, r.indexMin, r.indexMax, main.top, main.bottom)), kMinutePointBox, point, kPointBox))
        hit0 = i;
      if (hit1 < 0 && m.line1 > 0 &&
          BoxesMeet(CPoint(x, ValueToY(m.line1, r.indexMin, r.indexMax, main.top, main.bottom)), kMinutePointBox, point, kPointBox))
        hit1 = i;
    }
    int id = -1;
    if (hit0 >= 0 && hit0 == hit1) id = kHitMeet + hit0;
    else if (hit0 >= 0 && hit1 < 0) id = kHitIndex0 + hit0;
    else if (hit1 >= 0 && hit0 < 0) id = kHitLine1 + hit1;
    const CRect bars = BarArea(m_indexRect);
    if (HasHeight(0, r.indexBarMax))
      for (int i = 0; i < static_cast<int>(m_minutes.size()); ++i) {
        const int x = PointToX(i, 0, last, m_indexRect.left, m_indexRect.right);
        const int y = ValueToY(m_minutes[static_cast<size_t>(i)].amount, 0, r.indexBarMax, bars.top, bars.bottom);
        // A bar is hit anywhere from its top down to the bottom edge of the chart, one pixel to
        // each side of its centre. Minutes without an amount have no bar to hit.
        if (m_minutes[static_cast<size_t>(i)].amount > 0 && std::abs(point.x - x) <= kPointBox && point.y >= y &&
            point.y <= m_indexRect.bottom) {
          id = (id < 0 ? 0 : id - id % kIndexCodeStep) + kHitIndex1 + i;
          break;
        }
      }
    return id;
  }
  // The index chart takes part only when the type is 2; for other types a pointer inside its
  // rectangle has to lie in the breadth rectangle to get a tip.
  const bool inIndex = m_indexRect.PtInRect(point) && data->GetType() == 2;
  if (!inIndex && !m_breadthRect.PtInRect(point)) return -1;
  const CRect chart = inIndex ? m_indexRect : m_breadthRect;
  const CRect main = MainArea(chart, false);
  const int count = inIndex ? m_indexPoints : m_breadthPoints;
  // The horizontal scale spans the whole capacity, not the points present, so a sample keeps its x
  // while later ones are added.
  const int lastSlot = m_capacity;
  // An index of 10000 or more would run into the next code when added to it.
  if (count <= 0 || count >= kIndexCodeStep) return -1;
  auto pointOf = [&](int s, int i, CPoint* out) {
    return inIndex ? indexPoint(s, i, main, out) : breadthPoint(s, i, main, lastSlot, out);
  };
  const int code0 = inIndex ? kHitIndex0 : kHitBreadthA;
  const int code1 = inIndex ? kHitIndex1 : kHitBreadthB;
  const int codeBoth = inIndex ? kHitIndexBoth : kHitBreadthBoth;
  if (IsRatioView(advId)) {
    // Point and segment tests, newest first; a zero is never hit.
    for (int i = count - 1; i >= 0; --i) {
      bool hit[2] = {false, false};
      for (int s = 0; s < 2; ++s) {
        CPoint p;
        const std::vector<double>& v = inIndex ? (s == 0 ? m_index0 : m_index1) : (s == 0 ? m_breadthA : m_breadthB);
        // The order matters: pointOf has checked i against the size of the same series before v is
        // read here.
        if (!pointOf(s, i, &p) || v[static_cast<size_t>(i)] == 0) continue;
        CPoint q;
        // A segment belongs to its older end: between points 7 and 8 the tip shows point 7. Only
        // the pointer's own reach counts at a point, since the point's is 0 here.
        hit[s] = BoxesMeet(p, 0, point, kPointBox) || (i < count - 1 && pointOf(s, i + 1, &q) && SegmentNear(p, q, point));
      }
      if (hit[0] && hit[1]) return codeBoth + i;
      if (hit[0]) return code0 + i;
      if (hit[1]) return code1 + i;
    }
    return -1;
  }
  int line = -1;
  for (int i = count - 1; i >= 0 && line < 0; --i) {
    CPoint p;
    if (!pointOf(0, i, &p)) continue;
    if (inIndex) {
      CPoint q;
      // Here the segment belongs to its newer end, the opposite of the ratio views: between points
      // 7 and 8 the tip shows point 8.
      if (BoxesMeet(p, kPointBox, point, kPointBox) || (i > 0 && pointOf(0, i - 1, &q) && SegmentNear(q, p, point)))
        line = i;
    } else {
      CPoint q;
      // A breadth point owns the strip from its own x to the next point's x. The newest has no
      // successor and gets a few pixels instead, as does a point followed by a missing value.
      const int right = i < count - 1 && pointOf(0, i + 1, &q) ? q.x : p.x + kNewestBand;
      if (point.x >= p.x && point.x <= right && std::abs(point.y - p.y) <= kBandHalfHeight) line = i;
    }
  }
  int bar = -1;
  if (advId == kFirstAdvID) {
    const CRect bars = BarArea(chart);
    const double barMax = inIndex ? r.indexBarMax : r.breadthBarMax;
    const std::vector<double>& v = inIndex ? m_index1 : m_breadthB;
    auto xOf = [&](int i) {
      return inIndex ? IndexX(kinds.index1, i, chart) : PointToX(i, 0, lastSlot, chart.left, chart.right);
    };
    if (HasHeight(0, barMax))
      for (int i = 0; i < count && bar < 0; ++i) {
        if (static_cast<size_t>(i) >= v.size() || !(v[static_cast<size_t>(i)] > 0)) continue;
        const int x = xOf(i);
        // Neighbouring bars share the space between them at the midpoint: with centres at 10, 20
        // and 30 the middle bar reacts from 15 to 25. On a shared border the older bar wins,
        // because the loop runs forward and stops at its first hit.
        const int left = i == 0 ? bars.left : (xOf(i - 1) + x) / 2;
        const int right = i == count - 1 ? x + 1 : (x + xOf(i + 1)) / 2;
        const int y = ValueToY(v[static_cast<size_t>(i)], 0, barMax, bars.top, bars.bottom);
        if (point.x >= left && point.x <= right && point.y >= y && point.y <= chart.bottom) bar = i;
      }
  }
  // When both are hit the id carries the bar's index, which may differ from the line's.
  if (line >= 0 && bar >= 0) return codeBoth + bar;
  if (bar >= 0) return code1 + bar;
  if (line >= 0) return code0 + line;
  return -1;
}

std::string CAdvPaneWnd::GetIndexText(int i, int s) {
  CAdvModeData* data = GetAdvModeData();
  AdvKinds kinds;
  if (data == nullptr || m_indexKey == nullptr || !GetTickKinds(&kinds) || i < 0) return std::string();
  const int advId = data->GetAdvID();
  std::string time;
  double value = 0;
  if (IsMinuteView(advId)) {
    if (static_cast<size_t>(i) >= m_minutes.size()) return std::string();
    const AdvMinute& m = m_minutes[static_cast<size_t>(i)];
    // The time is in seconds since midnight: 34567 gives 9 hours, 36 minutes and 7 seconds.
    time = StrFormat("%2d:%02d:%02d", m.time / kTipSecondsPerHour, m.time / kTipSecondsPerMinute % 60, m.time % kTipSecondsPerMinute);
    value = s == 0 ? m.line0 : s == 1 ? m.amount : m.line1;
  } else {
    const std::vector<double>& v = s == 0 ? m_index0 : m_index1;
    if (static_cast<size_t>(i) >= v.size()) return std::string();
    value = v[static_cast<size_t>(i)];
    m_indexKey->GetTickFieldString(kinds.index0, i, kTickFieldTime, time);
  }
  // Written as a negation so that a NaN is refused along with zero and negative values. Callers
  // read the empty string as no tip.
  if (!(value > 0)) return std::string();
  UINT nameId = kIdsViewNameBase + static_cast<UINT>(advId);
  if (advId == kFirstAdvID && s == 1) nameId = kIdsBarName;
  if (advId == kShanghaiView) nameId = s == 0 ? kIdsShanghaiLine0 : s == 1 ? kIdsShanghaiAmount : kIdsShanghaiLine1;
  if (advId == kShenzhenView) nameId = s == 0 ? kIdsShenzhenLine0 : s == 1 ? kIdsShenzhenAmount : kIdsShenzhenLine1;
  ValueParts parts = FormatValue(advId, s != 0, value);
  // Replaces the parts of FormatValue because the amount takes its unit directly after the digits,
  // without a blank.
  if (IsMinuteView(advId) && s == 1) parts = {std::string(), StrFormat(" %.2f", value) + LoadString(kIdsUnitVolume), std::string()};
  return JoinTip(LoadString(nameId), time, parts);
}

std::string CAdvPaneWnd::GetBreadthText(int i, bool seriesB) {
  CAdvModeData* data = GetAdvModeData();
  if (data == nullptr || i < 0) return std::string();
  const int advId = data->GetAdvID();
  const std::vector<double>& v = seriesB ? m_breadthB : m_breadthA;
  if (static_cast<size_t>(i) >= v.size() || !(v[static_cast<size_t>(i)] > 0)) return std::string();
  const double value = v[static_cast<size_t>(i)];
  // A sample without a stored time shows 00:00:00 and does not lose its tip.
  const int seconds = static_cast<size_t>(i) < m_sampleTimes.size() ? m_sampleTimes[static_cast<size_t>(i)] : 0;
  const std::string time = StrFormat("%.2d:%.2d:%.2d", seconds / kTipSecondsPerHour, seconds / kTipSecondsPerMinute % 60,
                                     seconds % kTipSecondsPerMinute);
  UINT nameId = kIdsViewNameBase + static_cast<UINT>(advId);
  ValueParts parts = FormatValue(advId, seriesB, value);
  if ((advId == kFirstAdvID || IsMinuteView(advId)) && seriesB) {
    nameId = kIdsBarName;
    // The bar's value is shown in ten thousands with four decimals, so 12345 reads 1.2345.
    parts = {std::string(), StrFormat(" %.4f", value / kTipTenThousandths + kRoundUp), std::string()};
  }
  return JoinTip(LoadString(nameId), time, parts);
}

std::string CAdvPaneWnd::GetTipText(int id) {
  if (id < 0) return std::string();
  // The size of the id tells the two tables apart: 312 splits by 100 into code 300 and index 12,
  // while 30012 splits by 10000 into code 30000 and index 12.
  const bool index = id >= kIndexCodeStep;
  const int step = index ? kIndexCodeStep : kBreadthCodeStep;
  const int code = id / step * step, i = id % step;
  // For an id of both series the second series' text is preferred; the first's is used only when
  // that one is empty.
  auto either = [](const std::string& first, const std::string& second) { return first.empty() ? second : first; };
  switch (code) {
    case kHitBreadthA: return GetBreadthText(i, false);
    case kHitBreadthB: return GetBreadthText(i, true);
    case kHitBreadthBoth: return either(GetBreadthText(i, true), GetBreadthText(i, false));
    case kHitIndex0: return GetIndexText(i, 0);
    case kHitIndex1: return GetIndexText(i, 1);
    case kHitIndexBoth: return either(GetIndexText(i, 1), GetIndexText(i, 0));
    case kHitMeet:
    case kHitBreadthMeet: {
      const std::string line1 = GetIndexText(i, 2);
      if (line1.empty()) return std::string();
      return GetIndexText(i, 0) + " \r\n" + line1;
    }
    case kHitLine1:
    case kHitBreadthLine1: return GetIndexText(i, 2);
    default: return std::string();
  }
}
