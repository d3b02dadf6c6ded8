// The chart object's time axis: which bars get a time label (by the chart's frequency, built by CKTimeLabeller)
// and the drawing of the placed labels with their tick marks; the compact label texts of the small K windows
// and the period lookup of (date, time) lists.

#include <algorithm>
#include <array>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/FontRef.h"
#include "config/ValueTests.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "pages/model/ModeData.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "ta/kchart/KTimeLabels.h"
#include "ta/kchart/TAObj.h"

namespace {

// String resources of the labels: month, day, hour and minute; month and day.
constexpr UINT kIdsMonthDayTime = 41202;
constexpr UINT kIdsMonthDay = 41204;
// Font kind of the digits.
constexpr int kDigitFontKind = 1;
// Weights of a bold and a plain time label.
constexpr int kBoldWeight = 700;
constexpr int kPlainWeight = 400;
// The compact label kinds: year-month, month-day, and the intraday kinds 2 to 6 (hour to minute).
constexpr int kCompactKindYearMonth = 0;
constexpr int kCompactKindMonthDay = 1;
constexpr int kCompactKindFirstIntraday = 2;
constexpr int kCompactKindLastIntraday = 6;
// A boundary kind wins the compact labels when the visible bars cross it more than twice.
constexpr int kCompactKindMinCount = 2;

// The date a bar is labelled with: its trading date, or its date when that is missing.
int LabelDate(const KBar& bar) { return bar.tradingDate >= 1 ? bar.tradingDate : bar.date; }

}  // namespace

// Fills three parallel lists, where entry i of each describes the same label; DrawTimeAxis reads
// them later. The source is either bars or, when bars is null, the (date, time) pairs. The old
// labels are cleared before the checks, so a call that returns early leaves the axis with no
// labels.
void CTAObj::BuildTimeLabels(CDC* dc, CModeData* modeData, const KBar* bars,
                             const std::vector<std::pair<int, int>>* pairs, const CRect& barRect, int frequency,
                             int firstSlot, int lastSlot, int end, bool lastDate) {
  m_timeLabelXs.clear();
  m_timeLabels.clear();
  m_timeLabelRects.clear();
  if (dc == nullptr || modeData == nullptr || (bars == nullptr && pairs == nullptr)) return;
  const CFontRef font = modeData->GetSmallerFontRef(kDigitFontKind);
  if (!font) return;
  std::vector<KTimeEntry> entries;
  // A negative end counts as no bars. With pairs the list's own size rules, and end only caps the
  // range handed to the labeller below.
  const int count = bars != nullptr ? std::max(end, 0) : static_cast<int>(pairs->size());
  entries.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    if (bars != nullptr) {
      const KBar& bar = bars[i];
      // A bar with no date or a zero price still gets an entry, only marked invalid. Leaving it
      // out would shift later entries, and an entry's index must stay equal to its bar's index.
      const bool valid = LabelDate(bar) != 0 && bar.close != 0 && bar.open != 0 && bar.high != 0 && bar.low != 0;
      entries.push_back({LabelDate(bar), bar.time, valid});
    } else {
      const auto& [date, time] = (*pairs)[static_cast<size_t>(i)];
      entries.push_back({date, time, date >= 1});
    }
  }
  // The labeller measures texts through this callback, which holds dc and font by reference, so it
  // must not be kept beyond this call.
  const CKTimeLabeller labeller([&](const std::string& text) { return font->CalcTextSizeCached(dc, text).cx; },
                                barRect, firstSlot, lastSlot, LoadString(kIdsMonthDayTime),
                                LoadString(kIdsMonthDay));
  KTimeLabelLists lists;
  labeller.Build(entries, frequency, std::min(end, count), lastDate, lists);
  m_timeLabelXs = std::move(lists.xs);
  for (auto& [text, bold] : lists.labels) m_timeLabels.emplace_back(std::move(text), bold ? TRUE : FALSE);
  m_timeLabelRects = std::move(lists.rects);
}

// Labels the main data set's bars up to the smaller of the set's end and its filled count, so
// slots not yet filled are not read.
void CTAObj::BuildChartTimeLabels(CDC* dc, const CRect& barRect, int first, int last) {
  const std::shared_ptr<CHistData> set = GetMainDataSet();
  if (!set) return;
  BuildTimeLabels(dc, m_modeData, static_cast<const KBar*>(set->GetDataArray()), nullptr, barRect,
                  GetChartFrequency(), first, last, std::min(set->GetEnd(), set->GetFilledCount()), false);
}

// Draws what BuildTimeLabels left in the lists, so the labels must have been built for the same
// axis and window beforehand. The font, text colour and background mode of dc are put back at the
// end.
void CTAObj::DrawTimeAxis(CDC* dc, const CRect& axis, int gap, int first, int last, COLORREF colour, CFont* font) {
  if (dc == nullptr || last < first || m_barCount <= 0) return;
  CRect shrunk(axis.left + 1, axis.top, axis.right - 1, axis.bottom);
  if (gap > 0) {
    shrunk.left += gap / 2;
    // The right side takes the odd pixel, so the two insets add up to exactly gap: a gap of 5
    // takes 2 on the left and 3 on the right.
    shrunk.right -= gap - gap / 2;
  }
  CFont* oldFont = font != nullptr ? dc->SelectObject(font) : nullptr;
  const int h = dc->GetTextExtent("9").cy;
  const COLORREF oldColour = dc->SetTextColor(colour);
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  // Without a font argument oldFont is null too, so base is null, no weighted fonts are made, and
  // bold and plain labels both appear in the font dc already holds.
  CFont* base = font != nullptr ? font : oldFont;
  LOGFONT logFont{};
  const bool haveLogFont = base != nullptr && base->GetLogFont(&logFont);
  for (size_t i = 0; i < m_timeLabels.size() && i < m_timeLabelXs.size() && i < m_timeLabelRects.size(); ++i) {
    // Declared outside the block below so that it lives until the text is drawn.
    CFont weighted;
    CFont* previous = nullptr;
    if (haveLogFont) {
      logFont.lfWeight = m_timeLabels[i].second ? kBoldWeight : kPlainWeight;
      if (weighted.CreateFontIndirect(&logFont)) previous = dc->SelectObject(&weighted);
    }
    const int x = m_timeLabelXs[i];
    // The tick takes the upper half of a digit's height and the text starts 2 pixels under it.
    // With h = 15 the tick is 7 pixels high and the text box runs from axis.top + 9 to axis.top +
    // 24.
    dc->FillSolidRect(x, axis.top, 1, h / 2, colour);
    CRect box(m_timeLabelRects[i].left, axis.top + h / 2 + 2, shrunk.right, axis.top + h / 2 + 2 + h);
    dc->DrawText(m_timeLabels[i].first, box, DT_SINGLELINE | DT_VCENTER);
    // Must come before the end of the iteration: weighted is destroyed there, and a GDI font
    // should not be deleted while it is selected in a device context.
    if (previous != nullptr) dc->SelectObject(previous);
  }
  dc->SetBkMode(oldMode);
  dc->SetTextColor(oldColour);
  if (oldFont != nullptr) dc->SelectObject(oldFont);
}

// Dates are split as yyyymmdd and times as hhmmss. For 20230517 and 93000, kind 0 gives "2023/05",
// kind 1 gives "5/17", and kinds 2 to 6 give "09:30", or "5/17  09:30" for the first label of a
// day. Any other kind gives an empty text, which BuildCompactTimeLabels skips.
std::string CTAObj::FormatCompactTimeLabel(const KBar& bar, bool firstOfDay, int kind) {
  const int date = LabelDate(bar);
  const int year = date / 10000, month = date / 100 % 100, day = date % 100;
  const int hour = bar.time / 10000, minute = bar.time / 100 % 100;
  if (kind == kCompactKindYearMonth) return StrFormat("%d/%02d", year, month);
  if (kind == kCompactKindMonthDay) return StrFormat("%d/%02d", month, day);
  if (kind < kCompactKindFirstIntraday || kind > kCompactKindLastIntraday) return std::string();
  if (firstOfDay) return StrFormat("%d/%02d  %02d:%02d", month, day, hour, minute);
  return StrFormat("%02d:%02d", hour, minute);
}

int CTAObj::FindBarsInPeriod(const std::vector<std::pair<int, int>>& pairs, int date, int time, int frequency) {
  return FindEntriesInPeriod(pairs, date, time, frequency);
}

// Walks the window's bars from left to right and keeps (x, text) for each label that is due and
// fits. It returns false only when there is nothing to measure or read; true may still come with
// an empty list.
bool CTAObj::BuildCompactTimeLabels(CDC* dc, CModeData* modeData, int fontKind, const CRect& rect, int rightLimit,
                                    int gap, bool chooseKind) {
  m_compactTimeLabels.clear();
  const std::shared_ptr<CHistData> set = GetMainDataSet();
  const KBar* bars = set ? static_cast<const KBar*>(set->GetDataArray()) : nullptr;
  if (dc == nullptr || modeData == nullptr || bars == nullptr) return false;
  CRect barRect(rect.left + 1, rect.top, rect.right - 1, rect.bottom);
  if (gap > 0) {
    barRect.left += gap / 2;
    barRect.right -= gap - gap / 2;
  }
  // With chooseKind false the kind of an earlier call stays in force.
  if (chooseKind) m_compactLabelKind = ChooseCompactLabelKind();
  const CFontRef font = modeData->GetFontRef(fontKind);
  CFont* oldFont = font ? dc->SelectObject(&font->GetFont()) : nullptr;
  const int nine = dc->GetTextExtent("9").cx;
  const int first = set->GetStart();
  // Positions are scaled over all slots of the window, while labels stop at the last real bar.
  // With first 100, total 60 and count 40, slots run to 159 but bars at most to 139, so empty
  // slots on the right keep their room.
  const int lastSlot = first + set->GetTotal() - 1;
  const int lastBar = std::min(first + set->GetCount(), set->GetFilledCount()) - 1;
  std::vector<bool> marks;
  std::vector<int> widths;
  bool newDayMet = false, labelled = false;
  int lastDate = 0, lastTime = 0, previousDate = 0;
  bool ended = false;
  for (int i = first; i <= lastBar && !ended; ++i) {
    const KBar& bar = bars[i];
    if (!IsPositiveValue(bar.date) || !IsPositiveValue(bar.open) || !IsPositiveValue(bar.high) ||
        !IsPositiveValue(bar.low) || !IsPositiveValue(bar.close)) {
      continue;
    }
    const int date = LabelDate(bar);
    const bool newDay = previousDate != 0 && date != previousDate;
    // Stays true from the first change of date onwards, whether or not the bar that brought the
    // change gets a label.
    newDayMet = newDayMet || newDay;
    previousDate = date;
    bool firstOfDay = !labelled;
    if (!IsCompactLabelDue(bar, date, labelled, lastDate, lastTime, firstOfDay)) continue;
    const std::string text = FormatCompactTimeLabel(bar, firstOfDay, m_compactLabelKind);
    if (text.empty()) continue;
    const int x = BarToX(barRect, i, first, lastSlot);
    const int width = dc->GetTextExtent(text).cx;
    // Later bars lie further right, so the first text that would pass the limit ends the search.
    if (x + width > rightLimit) {
      ended = true;
      break;
    }
    // At least a digit's width must stay free after the previous label: one at x 100 with width 30
    // and a 6 pixel digit lets the next start at 137.
    const bool free = m_compactTimeLabels.empty() || x > m_compactTimeLabels.back().first + widths.back() + nine;
    if (free) {
      m_compactTimeLabels.emplace_back(x, text);
      widths.push_back(width);
      marks.push_back(newDayMet);
    } else if (newDayMet && !marks.back()) {
      m_compactTimeLabels.back() = {x, text};
      widths.back() = width;
      marks.back() = true;
    } else {
      // Leaves lastDate and lastTime at the last placed label, so a new month, for instance, that
      // found no room is still due at the next bar.
      continue;
    }
    labelled = true;
    lastDate = date;
    lastTime = bar.time;
  }
  if (oldFont != nullptr) dc->SelectObject(oldFont);
  return true;
}

// Tries the kinds in rising order, from year-month towards minutes, and takes the first that is
// crossed often enough: counts of 1, 2 and 5 give kind 2. If none qualifies, daily and longer
// frequencies get month-day and the others the minute kind.
int CTAObj::ChooseCompactLabelKind() const {
  std::array<int, kTimeBoundaryKinds> counts{};
  CountTimeBoundaries(counts);
  for (int kind = 0; kind < kTimeBoundaryKinds; ++kind) {
    if (counts[static_cast<size_t>(kind)] > kCompactKindMinCount) return kind;
  }
  const int frequency = GetChartFrequency();
  return CFrequencyUtility::IsDWM(frequency) || CFrequencyUtility::IsAdjustDWM(frequency) ||
                 CFrequencyUtility::IsQHY(frequency)
             ? kCompactKindMonthDay
             : kCompactKindLastIntraday;
}

// Compares the bar with the last label placed, not with the bar before it. firstOfDay is set only
// when an intraday kind meets a new date; otherwise the caller's value stands.
bool CTAObj::IsCompactLabelDue(const KBar& bar, int date, bool labelled, int lastDate, int lastTime,
                               bool& firstOfDay) const {
  const int kind = m_compactLabelKind;
  if (!labelled) return true;
  // Drops the day, so 20230517 and 20230531 both give 202305 and share one label.
  if (kind == kCompactKindYearMonth) return date / 100 != lastDate / 100;
  if (kind == kCompactKindMonthDay) return date % 100 != lastDate % 100;
  if (date != lastDate) {
    firstOfDay = true;
    return true;
  }
  const int hour = bar.time / 10000, minute = bar.time / 100 % 100;
  const int lastHour = lastTime / 10000, lastMinute = lastTime / 100 % 100;
  switch (kind) {
    case kCompactKindFirstIntraday:
      // The first bar of a new hour is due whatever its minute, so 10:05 can carry the label if no
      // bar came at 10:00.
      return hour != lastHour;
    case kCompactKindFirstIntraday + 1:
      // The hour is compared as well, since 09:30 and 10:30 have the same minute and the 10:00
      // label between them may not have been placed.
      return minute % 30 == 0 && (minute != lastMinute || hour != lastHour);
    case kCompactKindFirstIntraday + 2:
      return minute % 15 == 0 && minute != lastMinute;
    case kCompactKindFirstIntraday + 3:
      return minute % 5 == 0 && minute != lastMinute;
    case kCompactKindLastIntraday:
      return minute != lastMinute;
    default:
      return false;
  }
}
