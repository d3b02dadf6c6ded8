/*
 * Pins a symbol's ex-rights and ex-dividend items to the bars of a chart, draws an icon for them
 * and explains them in a balloon under the mouse. Each of the two layout methods chooses the bars
 * that may carry a mark, empties m_marks, has BuildMarks group the items by anchor point, and has
 * PlaceIcons turn the anchors into icon rectangles. OnMouseMove then tests the pointer against
 * those rectangles, so it finds only what the latest layout left there. The balloon is owned
 * through a raw pointer, and DestroyBalloon is the one place that deletes it.
 */
#include "ta/chartwnd/DRInfo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "config/ColorSet.h"
#include "controls/ShowPic.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/core/Time.h"
#include "platform/ui/BalloonHelp.h"
#include "platform/ui/SysColor.h"
#include "ta/chartwnd/ChartWndConstants.h"
#include "ta/kchart/KBarFields.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"
#include "util/OleDate.h"

namespace {

// The frequencies whose bars span a Sunday-to-Saturday week, a half year and a quarter.
constexpr int kFreqWeekly = CFrequencyUtility::kDaily + 1;
constexpr int kFreqWeeklyAdjusted = kFreqWeekly + CFrequencyUtility::kAdjustOffset;
constexpr int kFreqMonthlyAdjusted = CFrequencyUtility::kMonthly + CFrequencyUtility::kAdjustOffset;
constexpr int kFreqHalfYear = CFrequencyUtility::kQuarterly + 1;
constexpr int kMonthsInHalfYear = 6;
constexpr int kMonthsInQuarter = 3;
// Two OLE dates are the same moment within half a second.
constexpr double kSameMomentDays = 0.5 / 86400.0;
// The kinds of an item, as its third text says them.
constexpr int kKindExRights = 1;
constexpr int kKindExDividend = 2;
constexpr int kKindBoth = 3;

// Dates are integers of the form yyyymmdd: 20240315 gives year 2024 here and month 3 below.
int Year(int date) { return date / 10000; }
int Month(int date) { return date / 100 % 100; }

// The OLE date of the Sunday that starts a date's week; false for a date that is no calendar day.
bool WeekStart(int date, double& start) {
  double ole = 0;
  if (!OleDateFromDate(date, ole)) return false;
  const int weekDay = GetOleDateWeekDay(ole);
  if (weekDay < 1) return false;
  // Day number and weekday both grow by one per day within a week, so all days of a week give the
  // same result; callers only compare two such results.
  start = ole - weekDay;
  return true;
}

int LocalToday() {
  SYSTEMTIME now{};
  GetLocalTime(&now);
  return now.wYear * 10000 + now.wMonth * 100 + now.wDay;
}

}  // namespace

CDRInfoMgr::~CDRInfoMgr() { DestroyBalloon(); }

// A null owner is ignored, so one set earlier stays in force.
void CDRInfoMgr::SetOwner(CWnd* owner) {
  if (owner != nullptr) m_owner = owner;
}

// Takes one pixel off each side and splits the spacing, the odd pixel going to the right: a
// rectangle from 0 to 100 with spacing 7 becomes 4 to 95.
CRect CDRInfoMgr::InnerChartRect(const CRect& rect, int spacing) {
  CRect inner(rect.left + 1, rect.top, rect.right - 1, rect.bottom);
  if (spacing > 0) {
    inner.left += spacing / 2;
    inner.right -= spacing - spacing / 2;
  }
  return inner;
}

// Decides by frequency whether an item falls in a bar's period. nextDate and last matter only to
// the final fallback; the week, month, quarter, half-year and year cases compare calendar periods
// alone.
bool CDRInfoMgr::ItemBelongsToBar(int itemDate, int barDate, int nextDate, bool last, int frequency) {
  if (frequency == kFreqWeekly || frequency == kFreqWeeklyAdjusted) {
    double itemWeek = 0, barWeek = 0;
    return WeekStart(itemDate, itemWeek) && WeekStart(barDate, barWeek) &&
           std::fabs(itemWeek - barWeek) < kSameMomentDays;
  }
  // Without this, two zero dates would pass as the same year and period.
  if (itemDate == 0 || barDate == 0) return false;
  // A day's item belongs to the listed bar on or before it up to the next listed bar, across a year's end too;
  // the longer periods compare their calendar periods.
  if (CFrequencyUtility::IsYear(frequency)) return Year(itemDate) == Year(barDate);
  const bool sameYear = Year(itemDate) == Year(barDate);
  // Months are made zero-based before dividing, so June gives 5 / 6 = 0 and July 6 / 6 = 1;
  // quarters work the same way, with March 0 and April 1.
  if (frequency == kFreqHalfYear)
    return sameYear && (Month(itemDate) - 1) / kMonthsInHalfYear == (Month(barDate) - 1) / kMonthsInHalfYear;
  if (frequency == CFrequencyUtility::kQuarterly)
    return sameYear && (Month(itemDate) - 1) / kMonthsInQuarter == (Month(barDate) - 1) / kMonthsInQuarter;
  if (frequency == CFrequencyUtility::kMonthly || frequency == kFreqMonthlyAdjusted)
    return sameYear && Month(itemDate) == Month(barDate);
  // The last bar has no successor to bound its span, so only an item of its own date matches.
  if (last) return itemDate == barDate;
  // With bars on 20240105 and 20240108, an item of 20240106 goes to the first. Where several
  // listed bars share a date, only the last of them can match, since for the others nextDate
  // equals barDate.
  return barDate <= itemDate && itemDate < nextDate;
}

// Returns false only when an input or the bars are missing, and then the earlier marks are kept.
// True means the marks were renewed, possibly to none.
bool CDRInfoMgr::LayoutForKChart(CDC* dc, CStockKey* key, CKChartModeData* modeData, CTAObj* taObj,
                                 const CColorSet* colors, int left, int top, int right, int bottom, BOOL logScale,
                                 int mainChartType) {
  if (dc == nullptr || key == nullptr || modeData == nullptr || taObj == nullptr || colors == nullptr) return false;
  const std::shared_ptr<CHistData> set = taObj->GetMainDataSet();
  const KBar* bars = set ? static_cast<const KBar*>(set->GetDataArray()) : nullptr;
  if (bars == nullptr || taObj->GetBarCount() <= 0) return false;
  m_marks.clear();
  int first = 0, last = 0, end = 0;
  if (!taObj->GetVisibleRange(first, last, end)) return true;
  // Never past the records the set holds.
  end = std::min(end, set->GetFilledCount());
  const CStockAttr& attr = key->GetAttr();
  std::vector<int> listed;
  // Type 0 lists only bars with valid prices, up to the last visible one; the other types take
  // each record up to end without a price check.
  if (mainChartType == 0) {
    for (int i = std::max(first, 0); i <= last && i < end; ++i)
      if (HasValidBarPrices(bars[i], attr.GetSymbolType(), attr.GetSubType())) listed.push_back(i);
  } else {
    for (int i = std::max(first, 0); i < end; ++i) listed.push_back(i);
  }
  const CRect rect(left, top, right, bottom);
  // Here a bar's slot is its own index, so the same list serves as slots and bars. Type 0 anchors
  // its marks at the close, the others at the high.
  if (BuildMarks(key, bars, taObj, rect, first, last, logScale, listed, listed, mainChartType == 0,
                 modeData->GetFreqType()))
    PlaceIcons(dc, colors, rect);
  return true;
}

// Here slots are positions on a time axis shared by several series, so each bar must first be
// matched to its slot. The return value means the same as in LayoutForKChart.
bool CDRInfoMgr::LayoutForCompareChart(CDC* dc, CStockKey* key, CKChartModeData* modeData, CTAObj* taObj,
                                       const CColorSet* colors, const std::vector<std::pair<int, int>>& timeAxis,
                                       const CRect& rect, int spacing, int firstSlot, int lastSlot,
                                       BOOL logScale) {
  if (dc == nullptr || key == nullptr || modeData == nullptr || taObj == nullptr || colors == nullptr) return false;
  const CRect inner = InnerChartRect(rect, spacing);
  const std::shared_ptr<CHistData> set = taObj->GetMainDataSet();
  const KBar* bars = set ? static_cast<const KBar*>(set->GetDataArray()) : nullptr;
  if (bars == nullptr || taObj->GetBarCount() <= 0) return false;
  m_marks.clear();
  if (firstSlot < 0 || lastSlot < firstSlot || lastSlot >= static_cast<int>(timeAxis.size())) return true;
  const int frequency = modeData->GetFreqType();
  const std::vector<std::pair<int, int>> shown(timeAxis.begin() + firstSlot, timeAxis.begin() + lastSlot + 1);
  std::vector<int> slots, barList;
  const int end = std::min(set->GetEnd(), set->GetFilledCount());
  for (int i = 0; i < end; ++i) {
    const KBar& bar = bars[i];
    if (bar.date <= 0 || !HasBarPrices(bar)) continue;
    const int slot = CTAObj::FindBarsInPeriod(shown, BarDisplayDate(bar), bar.time, frequency);
    if (slot < 0) continue;
    // The search ran on the visible part of the axis, so its result is shifted back: with
    // firstSlot 40, a find at 3 is slot 43.
    slots.push_back(firstSlot + slot);
    barList.push_back(i);
  }
  // Neighbouring bars keep their own slots; a week or month bar whose next slot is not its neighbour takes the
  // slot after the one before it, so the newest period's bar is not lost behind the other series' slots.
  std::vector<int> keptSlots, keptBars;
  const size_t n = slots.size();
  bool lastPlaced = false;
  const bool longPeriod = CFrequencyUtility::IsWAdjustW(frequency) || CFrequencyUtility::IsMAdjustM(frequency);
  // Slots 3, 4, 5, 9 show the rule: 3 and 4 are kept, and 5 is dropped on a daily chart because 9
  // is no neighbour. On a weekly chart 5 is kept and the last bar is placed at 6. Writing j + 1 <
  // n rather than j < n - 1 keeps an empty list from wrapping the unsigned size.
  for (size_t j = 0; j + 1 < n; ++j) {
    if (std::abs(slots[j + 1] - slots[j]) == 1) {
      keptSlots.push_back(slots[j]);
      keptBars.push_back(barList[j]);
    } else if (j + 2 == n && longPeriod && (!m_barCountRecorded || m_recordedBarCount > 1)) {
      keptSlots.push_back(slots[j]);
      keptBars.push_back(barList[j]);
      keptSlots.push_back(slots[j] + 1);
      keptBars.push_back(barList[j + 1]);
      lastPlaced = true;
    }
  }
  // The last bar has no next slot to be compared with, so the loop never keeps it by the neighbour
  // rule; it is added here unless it was already moved.
  if (n > 0 && !lastPlaced) {
    keptSlots.push_back(slots[n - 1]);
    keptBars.push_back(barList[n - 1]);
  }
  if (BuildMarks(key, bars, taObj, inner, firstSlot, lastSlot, logScale, keptSlots, keptBars, true, frequency))
    PlaceIcons(dc, colors, inner);
  return true;
}

// Feeds the slot rule of LayoutForCompareChart: a recorded count of 0 or 1 turns off the moving of
// the last long-period bar, while no record at all leaves it on. A null object records 0.
void CDRInfoMgr::RecordBarCount(const CTAObj* taObj) {
  m_barCountRecorded = true;
  m_recordedBarCount = taObj != nullptr ? std::max(taObj->GetBarCount(), 0) : 0;
}

// slots and barList run in parallel: the slot gives the x position, the bar the date and the
// price. False means there was nothing to work on; a symbol without items gives true and no marks.
bool CDRInfoMgr::BuildMarks(CStockKey* key, const KBar* bars, const CTAObj* taObj, const CRect& rect,
                            int firstSlot, int lastSlot, BOOL logScale, const std::vector<int>& slots,
                            const std::vector<int>& barList, bool atClose, int frequency) {
  if (key == nullptr || bars == nullptr || taObj == nullptr || slots.empty() || barList.empty()) return false;
  const int count = key->GetDBItemCount(kDBKind);
  if (count <= 0) return true;
  const int today = LocalToday();
  const size_t last = barList.size() - 1;
  const double maximum = taObj->GetAreaMax(0), minimum = taObj->GetAreaMin(0);
  for (int row = 0; row < count; ++row) {
    const std::vector<std::string>* texts = key->GetDBItemStringArrayAt(kDBKind, row);
    // The three texts fill the item's fields by position, so a shorter row cannot be used.
    if (texts == nullptr || texts->size() < 3) continue;
    const DRDateInfo item{(*texts)[0], (*texts)[1], (*texts)[2]};
    const int itemDate = std::atoi(item.date.c_str());
    if (itemDate > today) continue;
    for (size_t j = 0; j <= last; ++j) {
      const KBar& bar = bars[barList[j]];
      // The index is capped so that the last bar reads its own date instead of running past the
      // list; ItemBelongsToBar does not use that value for the last bar.
      const int nextDate = BarDisplayDate(bars[barList[std::min(j + 1, last)]]);
      if (!ItemBelongsToBar(itemDate, BarDisplayDate(bar), nextDate, j == last, frequency)) continue;
      const int x = CTAObj::BarToX(rect, slots[j], firstSlot, lastSlot);
      const int y = CTAObj::ValueToY(atClose ? bar.close : bar.high, rect.top, rect.bottom, maximum, minimum,
                                     logScale != FALSE);
      // Only left and top carry meaning until PlaceIcons runs. Items whose anchors fall on the
      // same pixel share one mark, and so one icon and balloon.
      const CRect anchor(x, y, 0, 0);
      auto mark = std::find_if(m_marks.begin(), m_marks.end(), [&](const CDRInfo& m) { return m.rect == anchor; });
      if (mark == m_marks.end()) mark = m_marks.insert(m_marks.end(), CDRInfo{anchor, {}});
      AddDateInfo(*mark, item);
    }
  }
  return true;
}

// When sorted, an item goes before the first later date, so equal dates keep their order of
// arrival: a second 20230601 lands between the first one and 20240601.
void CDRInfoMgr::AddDateInfo(CDRInfo& mark, const DRDateInfo& item) const {
  if (!m_sorted) {
    mark.items.push_back(item);
    return;
  }
  const int date = std::atoi(item.date.c_str());
  const auto later = std::find_if(mark.items.begin(), mark.items.end(),
                                  [date](const DRDateInfo& other) { return std::atoi(other.date.c_str()) > date; });
  mark.items.insert(later, item);
}

// Must follow BuildMarks and run once per layout, because it overwrites the anchors that
// BuildMarks compares.
void CDRInfoMgr::PlaceIcons(CDC* dc, const CColorSet* colors, const CRect& rect) {
  // The colour set's style number picks the icon, held within the images that exist.
  const int image = std::clamp(colors->GetActiveStyle(), 0, CShowPic::kImageCount - 1);
  CShowPic picture;
  picture.SetClamp(1);
  for (CDRInfo& mark : m_marks) {
    // The anchor is kept (and hits nothing) when the icon has no place in the rectangle.
    if (picture.Draw(dc, rect.left, rect.top, rect.right, rect.bottom, mark.rect.left, mark.rect.top, image,
                     nullptr) == 0)
      continue;
    // From here on the mark's rectangle is the drawn icon, which OnMouseMove tests.
    mark.rect = picture.GetRect();
  }
}

std::string CDRInfoMgr::BalloonTitle(const std::vector<DRDateInfo>& items) {
  if (items.empty()) return std::string();
  int kind = std::atoi(items.front().kind.c_str());
  // Once two kinds differ the result stays kKindBoth: kinds 1, 1 give 1, while 1, 2, 1 give 3.
  for (const DRDateInfo& item : items)
    if (std::atoi(item.kind.c_str()) != kind) kind = kKindBoth;
  switch (kind) {
    case kKindExRights: return LoadString(chartwnd::IDS_DR_TITLE_EX_RIGHTS);
    case kKindExDividend: return LoadString(chartwnd::IDS_DR_TITLE_EX_DIVIDEND);
    case kKindBoth: return LoadString(chartwnd::IDS_DR_TITLE_BOTH);
    default: return std::string();
  }
}

// Gives each item a date line and a text line, so 20240315 reads 2024/03/15 after its label. An
// unknown kind shows the date without a label.
std::string CDRInfoMgr::BalloonBody(const std::vector<DRDateInfo>& items) {
  std::string body;
  for (const DRDateInfo& item : items) {
    const int date = std::atoi(item.date.c_str());
    std::string line = StrFormat("%04d/%02d/%02d", date / 10000, date / 100 % 100, date % 100);
    UINT label = 0;
    switch (std::atoi(item.kind.c_str())) {
      case kKindExRights: label = chartwnd::IDS_DR_LABEL_EX_RIGHTS; break;
      case kKindExDividend: label = chartwnd::IDS_DR_LABEL_EX_DIVIDEND; break;
      case kKindBoth: label = chartwnd::IDS_DR_LABEL_BOTH; break;
      default: break;
    }
    if (label != 0) line = LoadString(label) + ":" + line;
    if (!body.empty()) body += "\n";
    body += line + "\n" + item.text;
  }
  return body;
}

// Returns false when disabled or when the pointer is still on the mark whose balloon is up; any
// other move returns true, even one that hits nothing.
bool CDRInfoMgr::OnMouseMove(int x, int y, BOOL enabled, CFont* /*font*/) {
  if (enabled == FALSE) return false;
  int hit = -1;
  // The first mark that contains the point wins where icons overlap.
  for (size_t i = 0; i < m_marks.size() && hit < 0; ++i)
    if (m_marks[i].rect.PtInRect(CPoint(x, y))) hit = static_cast<int>(i);
  if (hit < 0) {
    DestroyBalloon();
    m_hovered = -1;
    return true;
  }
  if (hit == m_hovered && m_balloon != nullptr) return false;
  m_hovered = hit;
  const CDRInfo& mark = m_marks[static_cast<size_t>(hit)];
  const std::string title = BalloonTitle(mark.items);
  const std::string body = BalloonBody(mark.items);
  DestroyBalloon();
  if (m_owner == nullptr) return true;
  auto* balloon = new CBalloonHelp;
  balloon->SetBackgroundColor(GetSysColor(COLOR_INFOBK));
  balloon->SetForegroundColor(GetSysColor(COLOR_INFOTEXT));
  // The balloon stays while the pointer moves within its mark.
  balloon->SetMouseMoveTolerance(mark.rect.Height());
  const CPoint anchor((mark.rect.left + mark.rect.right) / 2, (mark.rect.top + mark.rect.bottom) / 2);
  // Stored before Create so that DestroyBalloon can free it if opening fails.
  m_balloon = balloon;
  // A balloon that cannot open is no error of the chart: the next move over the mark tries again.
  if (!balloon->Create(title, body, anchor, CBalloonHelp::kCloseOnMouseMove, m_owner, 0)) DestroyBalloon();
  return true;
}

void CDRInfoMgr::DestroyBalloon() {
  if (m_balloon == nullptr) return;
  CBalloonHelp* balloon = m_balloon;
  // Cleared before the window goes, so a call that re-enters during destruction finds nothing to
  // delete again.
  m_balloon = nullptr;
  // The window may never have opened or may already be closed; the object is deleted either way.
  if (balloon->GetSafeHwnd() != nullptr) balloon->DestroyWindow();
  delete balloon;
}
