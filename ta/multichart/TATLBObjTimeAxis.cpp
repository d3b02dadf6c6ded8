// The line-break chart's time axis: which boxes get a date or time label under the chart, and their drawing.
#include <algorithm>

#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "ta/multichart/TATLBObj.h"
#include "ta/multichart/TLBChartConstants.h"

namespace {

// The layout decides what starts a new label after the first: hours, days and years for Intraday,
// days for Hourly, months for Daily and years for Long.
enum class AxisLayout { Intraday, Daily, Hourly, Long };

// A code outside 1 to 22 has no layout. LayoutTimeAxis then returns before clearing, so the labels
// already held stay.
bool LayoutOf(int freq, AxisLayout& layout) {
  if (freq < 1 || freq > 22) return false;
  if (freq == 7 || (freq >= 20 && freq <= 22))
    layout = AxisLayout::Hourly;
  else if (freq == 8 || freq == 11)
    layout = AxisLayout::Daily;
  else if ((freq >= 9 && freq <= 10) || (freq >= 12 && freq <= 16))
    layout = AxisLayout::Long;
  else
    layout = AxisLayout::Intraday;
  return true;
}

std::string N(int v) { return std::to_string(v); }

}  // namespace

// Needs no device context, as text widths come from the measure callback. The labels are kept in
// m_vecTimeLabels, which DrawTimeAxisLabels reads, so this must run first.
void CTATLBObj::LayoutTimeAxis(const std::function<int(const std::string&)>& measure, const CRect& rect, int freq,
                               int first, int last) {
  AxisLayout layout = AxisLayout::Intraday;
  if (!LayoutOf(freq, layout)) return;
  m_vecTimeLabels.clear();
  const int n = GetBoxCount();
  if (n == 0 || first < 0) return;
  const int gap = measure(layout == AxisLayout::Intraday ? "9" : "99");
  // Places a text at box i; -1 when it sticks out past the right edge, 0 when it meets a placed label, 1 placed.
  auto place = [&](int i, const std::string& text, bool bold, bool replaceLast) {
    const int w = measure(text);
    const int x = SlotCenterX(rect, i, first, last);
    const int left = x + w / 2 > rect.right ? rect.right - w : std::max(x - w / 2, static_cast<int>(rect.left));
    // The gap is part of the rectangle, so neighbours keep that distance and the right edge needs
    // it free too. With an edge at 500, a width of 40 and a gap of 6, a label starting at 458
    // would end at 504 and is refused.
    const CRect r(left, rect.top, left + w + gap, rect.bottom);
    if (r.right > rect.right) return -1;
    bool free = true;
    for (const TimeLabel& placed : m_vecTimeLabels) {
      CRect meet;
      if (meet.IntersectRect(r, placed.rect)) free = false;
    }
    if (!free && !(replaceLast && !m_vecTimeLabels.empty())) return 0;
    // The newest label gives way to the one being placed, as when a new day's label meets the hour
    // before it.
    if (!free) m_vecTimeLabels.pop_back();
    m_vecTimeLabels.push_back({text, bold, x, r});
    return 1;
  };
  const int from = std::min(first, n - 1);
  const int to = std::min(last, n - 1);
  // prevDate and prevTime serve the Intraday layout and labelDate the others. previousBoxDate
  // follows each dated box, labelled or not.
  int prevDate = 0, prevTime = 0, labelDate = 0, lastRank = 0, previousBoxDate = 0;
  bool firstBox = true;
  for (int i = from; i >= 0 && i < to; ++i) {
    const TLBBox& box = m_vecBoxes[static_cast<size_t>(i)];
    const int d = box.endDate;
    const int t = box.endTime;
    if (d == 0) continue;
    // Read before the update below, so it still holds the date of the box before this one.
    const int before = previousBoxDate;
    previousBoxDate = d;
    std::string text;
    bool bold = false;
    int rank = 0;
    if (layout == AxisLayout::Intraday) {
      if (firstBox) {
        text = FormatResource(LoadString(tlbchart::kStrAxisMinute), {N(d / 100 % 100), N(d % 100), N(t / 10000), N(t / 100 % 100)});
        rank = 2;
      } else if (d / 10000 != prevDate / 10000) {
        text = StrFormat("%04d/%02d", d / 10000, d / 100 % 100);
        bold = true;
        rank = 2;
      } else if (d % 10000 == prevDate % 10000) {
        if (t / 10000 == prevTime / 10000) continue;
        text = StrFormat("%02d", t / 10000);
      } else {
        // A day's label is tried at the first box of that day and not again at its later ones.
        if (before % 100 == d % 100) continue;
        text = FormatResource(LoadString(tlbchart::kStrStatusMonth), {N(d / 100 % 100), N(d % 100)});
        bold = true;
        rank = 1;
      }
      // Only a higher rank may push out the last label: a year or first label has 2, a day 1 and
      // an hour 0.
      const int placed = place(i, text, bold, rank > lastRank);
      // The first box starts the day and hour the next boxes are told against even when its label sticks out:
      // otherwise the next box would be taken for a new year.
      if (placed >= 0 || firstBox) {
        prevDate = d;
        prevTime = t;
      }
      firstBox = false;
      if (placed == 1) lastRank = rank;
      continue;
    }
    if (firstBox) {
      if (layout == AxisLayout::Hourly)
        text = FormatResource(LoadString(tlbchart::kStrAxisMinute), {N(d / 100 % 100), N(d % 100), N(t / 10000), N(t / 100 % 100)});
      else if (layout == AxisLayout::Daily || freq == 9 || freq == 12)
        text = StrFormat("%04d/%02d/%02d", d / 10000, d / 100 % 100, d % 100);
      else if (freq == 16)
        text = StrFormat("%04d", d / 10000);
      else
        text = StrFormat("%04d/%02d", d / 10000, d / 100 % 100);
      firstBox = false;
      // Set even if the label didn't fit, so the next boxes have a date to be compared with.
      labelDate = d;
      place(i, text, false, false);
      continue;
    }
    if (layout == AxisLayout::Daily) {
      // A month is the month of its year: a January of a later year than the last label's gets its label.
      if (d / 100 == labelDate / 100) continue;
      if (d / 10000 != labelDate / 10000) {
        text = StrFormat("%04d/%02d", d / 10000, d / 100 % 100);
        bold = true;
      } else {
        // A month whose label found no room at its first box is not tried again. The year branch
        // above has no such test and tries each box until one fits.
        if (before / 100 == d / 100) continue;
        text = StrFormat("%02d", d / 100 % 100);
      }
    } else if (layout == AxisLayout::Hourly) {
      if (d % 10000 == labelDate % 10000) continue;
      if (d / 10000 == labelDate / 10000) {
        text = FormatResource(LoadString(tlbchart::kStrStatusMonth), {N(d / 100 % 100), N(d % 100)});
      } else {
        text = StrFormat("%04d/%02d", d / 10000, d / 100 % 100);
        bold = true;
      }
    } else {
      // A label is tried where the year differs from both the last label's and the previous box's.
      if (d / 10000 == labelDate / 10000 || d / 10000 == before / 10000) continue;
      text = StrFormat("%04d", d / 10000);
    }
    if (place(i, text, bold, false) == 1) labelDate = d;
  }
}

void CTATLBObj::DrawTimeAxisLabels(CDC* dc, const CRect& strip, int margin, int first, int last, COLORREF colour,
                                   CFont* font) const {
  if (dc == nullptr || last < first || m_nTotalBars == 0) return;
  CRect inner(strip.left + 1, strip.top, strip.right - 1, strip.bottom);
  // An odd margin is split without losing a pixel: 7 takes 3 on the left and 4 on the right,
  // besides the one-pixel inset.
  if (margin > 0) inner = CRect(strip.left + margin / 2 + 1, strip.top, strip.right + margin / 2 - margin - 1, strip.bottom);
  CFont* old = font != nullptr ? dc->SelectObject(font) : nullptr;
  const COLORREF oldColour = dc->SetTextColor(colour);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  LOGFONT face{};
  const bool hasFace = font != nullptr && font->GetLogFont(&face);
  for (const TimeLabel& label : m_vecTimeLabels) {
    const int h = dc->GetTextExtent(label.text).cy;
    CFont weighted;
    CFont* before = nullptr;
    if (hasFace) {
      // The weighted font is the caller's own face with just the weight changed, so bold and
      // normal labels match in size.
      face.lfWeight = label.bold ? FW_BOLD : FW_NORMAL;
      if (weighted.CreateFontIndirect(&face)) before = dc->SelectObject(&weighted);
    }
    dc->FillSolidRect(label.x, strip.top, 1, h / 2, colour);
    // The text starts two pixels below the tick: with a height of 12 the tick covers 0 to 6 and
    // the text 8 to 20.
    CRect r(label.rect.left, strip.top + h / 2 + 2, inner.right, strip.top + h / 2 + 2 + h);
    dc->DrawText(label.text, &r, DT_SINGLELINE | DT_VCENTER);
    // The weighted font ends with this pass of the loop, so it must be out of the device context
    // before then.
    if (before != nullptr) dc->SelectObject(before);
  }
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldColour);
  if (old != nullptr) dc->SelectObject(old);
}
