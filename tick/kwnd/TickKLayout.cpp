/*
 * Computes the small K chart's rectangles, tool keys and shown record range from plain numbers,
 * without touching a window. The chart width gives the slot count through CalcBarSlots, which
 * Reset stores and BarOffset uses again to place the bars. Reset sets only slots and blank, so
 * Anchor must follow before first and last are read. OnNewRecords then keeps the range in step
 * with live data.
 */
#include "tick/kwnd/TickKLayout.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "platform/core/StrFormat.h"

using namespace tickk;

// For a 200 by 150 rectangle at the origin and a 40 by 12 sample, the time axis starts at y 128,
// the price axis at x 158, and the chart spans 2 to 156 across and 8 to 128 down.
TickKRects CTickKLayout::Layout(const CRect& rect, CSize sample) {
  TickKRects r;
  if (rect.IsRectEmpty()) return r;
  const int c = sample.cx;
  const int d = sample.cy;
  const int left = rect.left + kEdgeInset, top = rect.top + kEdgeInset;
  const int right = rect.right - kEdgeInset, bottom = rect.bottom - kEdgeInset;
  const int axisTop = bottom - (d / 2 + d + kAxisGap);
  r.priceAxis = CRect(right - c, top, right, bottom);
  r.timeAxis = CRect(left, axisTop, right, bottom);
  r.chart = CRect(left, top + d / 2, right - c - kAxisGap, axisTop);
  if (r.chart.Width() > kButtonSize) {
    r.button = CRect(r.chart.left + kButtonInset, r.chart.top + kButtonInset, r.chart.left + kButtonInset + kButtonSize,
                     r.chart.top + kButtonInset + kButtonSize);
  }
  SplitAreas(r.chart, r.area);
  return r;
}

void CTickKLayout::SplitAreas(const CRect& chart, CRect area[2]) {
  if (chart.IsRectEmpty()) {
    area[0] = area[1] = CRect();
    return;
  }
  // The division rounds down and the remainder goes to the main area: a height of 121 gives 30
  // rows to volume and 91 to main.
  const int split = chart.bottom - chart.Height() / kVolumeShareDivisor;
  area[0] = CRect(chart.left, chart.top, chart.right, split);
  area[1] = CRect(chart.left, split, chart.right, chart.bottom);
}

int CTickKLayout::CalcBarSlots(int width) {
  constexpr double kSlotsPerPixel = 1.0 / kBarSpacing;
  // A width of 154 gives 152 / 8 = 19 slots; a part slot is dropped.
  return std::max(1, static_cast<int>((width - 2) * kSlotsPerPixel));
}

std::string CTickKLayout::GetAreaKey(int area) {
  if (area <= 0) return kMainAreaKey;
  return StrFormat("%d,%d,%d,%d,%d", kVolumeIndicator, kVolumeKeyParts[0], kVolumeKeyParts[1], kVolumeKeyParts[2],
                   area);
}

int CTickKLayout::ParseAreaKey(const std::string& key) {
  if (key == kMainAreaKey) return 0;
  if (std::count(key.begin(), key.end(), ',') != kAreaKeyFieldCount - 1 || key.empty()) return 0;
  // Reads one digit, so the area number must stay below 10: "2001,5,10,2,1" gives 1.
  return key.back() - '0';
}

void CTickKLayout::NormalizeAreaKey(std::string& key) {
  if (key == kMainAreaKey) return;
  // Cuts the last comma and the one-digit area, leaving "2001,5,10,2".
  key.resize(key.size() >= 2 ? key.size() - 2 : 0);
}

// ---- The shown range ------------------------------------------------------------------------------------------

int CTickKRange::NewBlank(bool tick) const {
  // Tiny charts keep one slot for a bar: 2 slots give 1 blank, 1 slot gives none.
  if (slots <= 2) return std::max(slots - 1, 0);
  return tick ? slots / kTickBlankDivisor : kDefaultBlank;
}

void CTickKRange::Reset(bool hasClient, int chartWidth, bool tick) {
  slots = hasClient ? CTickKLayout::CalcBarSlots(chartWidth) : kDefaultSlots;
  blank = NewBlank(tick);
}

void CTickKRange::Anchor(int records) {
  // With 100 slots, 30 records give 0 to 99, while 250 records and 2 blanks give 152 to 251.
  last = slots > records ? slots - 1 : records + blank - 1;
  first = std::max(last - slots + 1, 0);
}

int CTickKRange::Beyond(int records) const { return last >= records ? last - records + 1 : 0; }

int CTickKRange::WarmUp(int requiredBars) const {
  // At least one earlier bar is kept when there is one: 20 required bars at first 152 give 19, at
  // first 5 give 5, and 1 required bar still gives 1.
  return std::max(std::min(requiredBars - 1, first), std::min(first, 1));
}

void CTickKRange::OnNewRecords(int added, int records, bool tickOrMinute, bool tick) {
  if (slots >= records) return;
  if (!tickOrMinute || added < 1) {
    first += added;
    last += added;
    return;
  }
  blank -= added;
  if (blank < 0) blank = NewBlank(tick);
  // The range stands still while blanks remain. With 100 slots, 2 blanks and 250 records it is 152
  // to 251; records 251 and 252 leave it there, and the 253rd renews the margin and moves it to
  // 155 to 254.
  if (last <= records) {
    last = blank + records - 1;
    first = last - slots + 1;
  }
}

int CTickKRange::BarOffset(int records, int chartWidth) const {
  if (records < CTickKLayout::CalcBarSlots(chartWidth)) return kBarSpacing;
  // Spare pixels go to the left of the bars: width 160 with 19 slots gives 160 - 152 - 2 = 6. The
  // floor of 0 covers a range with more slots than the width holds.
  return std::max(chartWidth - (last - first + 1) * kBarSpacing - 2, 0);
}
