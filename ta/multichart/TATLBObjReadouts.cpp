// What the line-break chart shows of the box under the cursor: its state, the box a cursor date falls in and
// the status line.
#include <algorithm>
#include <cmath>
#include <ctime>

#include "controls/StockValueFormat.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "ta/TAConstants.h"
#include "ta/multichart/TATLBObj.h"
#include "ta/multichart/TLBChartConstants.h"

namespace {

// A local date and time as seconds since 1970.
std::time_t LocalSeconds(int date, int time) {
  // Dates are packed as year, month, day and times as hour, minute, second. 20240315 gives tm_year
  // 124 and tm_mon 2, as years count from 1900 and months from 0; 93005 gives 9, 30 and 5.
  std::tm tm{};
  tm.tm_year = date / 10000 - 1900;
  tm.tm_mon = date / 100 % 100 - 1;
  tm.tm_mday = date % 100;
  tm.tm_hour = time / 10000;
  tm.tm_min = time / 100 % 100;
  tm.tm_sec = time % 100;
  // A negative value leaves it to mktime to find out whether daylight saving time applies.
  tm.tm_isdst = -1;
  return std::mktime(&tm);
}

// The week key of a local time: the time less its weekday plus one whole days, so that a week runs from Sunday
// to Saturday.
std::time_t WeekKey(std::time_t t) {
  std::tm local{};
  localtime_r(&t, &local);
  return t - static_cast<std::time_t>(local.tm_wday + 1) * 86400;
}

// Prices are whole numbers scaled by the symbol's decimals: 12345 with two decimals is written
// 123.45.
std::string PriceOf(const CStockKey* key, int price) {
  return StrFormat("%.*f", key->GetAttr().GetDecimalPt(), price / std::pow(10.0, key->GetAttr().GetDecimalPt()));
}

// A read-out's price: the missing-value text for a price below 1 or missing.
std::string ReadoutPrice(const CStockKey* key, double price) {
  // Callers pass 0 when they have no box, and it ends up here as the missing-value text.
  if (price < 1 || price == tlbchart::kMissingValue) return LoadString(ta::IDS_MISSING_VALUE);
  return key->GetAttr().GetPriceString(static_cast<int>(price));
}

std::string YearMonthDay(int date) { return StrFormat("%02d/%02d/%02d", date / 10000, date / 100 % 100, date % 100); }

std::string HourMinuteSecond(int time) { return StrFormat("%02d:%02d:%02d", time / 10000, time / 100 % 100, time % 100); }

// A box's date under a read-out: its trading date when it has one, else its end date.
int ShownDate(int secondDate, int date) { return secondDate > 0 ? secondDate : date; }

}  // namespace

// Compares the box's direction with the nearest earlier box that has one. A change is a turn, the
// same direction a continuation. The result is a string id, or 0 for an index outside the boxes,
// which CaptionTexts takes as no text.
UINT CTATLBObj::GetBoxStateId(int index) const {
  if (index < 0 || index >= GetBoxCount()) return 0;
  const double c = m_vecBoxes[static_cast<size_t>(index)].Direction();
  if (c == tlbchart::kMissingValue) return ta::IDS_MISSING_VALUE;
  for (int i = index - 1; i >= 0; --i) {
    const double f = m_vecBoxes[static_cast<size_t>(i)].Direction();
    if (f == tlbchart::kMissingValue) continue;
    // The smaller value counts as the up turn, so this relies on the up direction being the lower
    // number of the two.
    if (c < f) return tlbchart::kStrUpTurn;
    if (c > f) return tlbchart::kStrDownTurn;
    return c == tlbchart::kDirectionUp ? tlbchart::kStrUpAfterUp : tlbchart::kStrDownAfterDown;
  }
  // No earlier box has a direction, so the first one that does counts as a turn.
  return c == tlbchart::kDirectionUp ? tlbchart::kStrUpTurn : tlbchart::kStrDownTurn;
}

// Finds the box whose end falls in the same period as the given date and time; the frequency
// decides how wide that period is. The result is -1 when there is no date, no prices or no such
// box.
int CTATLBObj::FindBoxByTime(int freq, int date, int time, int dateKind) const {
  if (date <= 0 || m_vecPrices.empty()) return -1;
  const std::time_t t = LocalSeconds(date, time);
  std::tm cursor{};
  localtime_r(&t, &cursor);
  // Day and minute matches return at once with the oldest fitting box. The week and month branches
  // overwrite this and go on, so the newest box of the period wins.
  int found = -1;
  for (int i = 0; i < GetBoxCount(); ++i) {
    const TLBBox& box = m_vecBoxes[static_cast<size_t>(i)];
    const int d = dateKind == tlbchart::kDateKindTrading && box.endSecondDate > 0 ? box.endSecondDate : box.endDate;
    // A box without an end date can't be placed in time.
    if (d <= 0) continue;
    const std::time_t b = LocalSeconds(d, box.endTime);
    if (CFrequencyUtility::IsDAdjustD(freq)) {
      if (b / 86400 == t / 86400) return i;
    } else if (CFrequencyUtility::IsWAdjustW(freq)) {
      if (WeekKey(b) == WeekKey(t)) found = i;
    } else if (CFrequencyUtility::IsMAdjustM(freq) || CFrequencyUtility::IsQHY(freq)) {
      // Dropping the day leaves year and month: 20240315 and 20240328 both become 202403.
      if (d / 100 == date / 100) found = i;
    } else if (b / 60 == t / 60) {
      // Seconds within a minute don't count: 09:30:05 and 09:30:59 fall together.
      return i;
    }
  }
  return found;
}

// The offset counts from the first visible box. Date and volume come from the box, while the four
// prices are the caller's barValues, in whole units scaled by the symbol's decimals. The text is
// empty when there is nothing to show.
std::string CTATLBObj::FormatStatusText(const CStockKey* key, int offset, int visibleCount,
                                        const int barValues[4]) const {
  if (key == nullptr || !GetMainDataSet() || m_vecBoxes.empty() || m_vecPrices.empty() || visibleCount <= 0)
    return std::string();
  int index = m_nFirstVisible + offset;
  if (index > m_nFirstVisible + visibleCount) index = m_nFirstVisible + visibleCount - 1;
  if (index < 0 || index >= GetBoxCount()) return std::string();
  const TLBBox& box = m_vecBoxes[static_cast<size_t>(index)];
  const int date = box.endSecondDate > 0 ? box.endSecondDate : box.endDate;
  const int time = box.endTime;
  const int freq = GetFrequency(key);
  // These parts carry no leading zeros: 20240305 gives 2024, 3 and 5. Any padding would have to
  // come from the resource text.
  const std::string y = std::to_string(date / 10000);
  const std::string m = std::to_string(date / 100 % 100);
  const std::string d = std::to_string(date % 100);
  const std::string hh = std::to_string(time / 10000);
  const std::string mm = std::to_string(time / 100 % 100);
  // The year test comes first, so a yearly code gets the year alone even if IsQHY accepts it as
  // well.
  std::string dateText;
  if (CFrequencyUtility::IsYear(freq))
    dateText = FormatResource(LoadString(tlbchart::kStrStatusYear), {y});
  else if (CFrequencyUtility::IsQHY(freq))
    dateText = FormatResource(LoadString(tlbchart::kStrStatusMonth), {y, m});
  else if (CFrequencyUtility::IsDWM(freq) || CFrequencyUtility::IsAdjustDWM(freq))
    dateText = FormatResource(LoadString(tlbchart::kStrStatusDay), {y, m, d});
  else if (CFrequencyUtility::IsMin(freq))
    dateText = FormatResource(LoadString(tlbchart::kStrStatusMinute), {d, hh, mm});
  else
    dateText = FormatResource(LoadString(tlbchart::kStrStatusSecond), {d, hh, mm, std::to_string(time % 100)});
  // A whole product is written without decimals and any other with two: 1500 stays 1500, 12.5
  // becomes 12.50.
  const double volume = m_nLotSize * box.volume;
  const std::string volumeText =
      volume == static_cast<double>(static_cast<long long>(volume)) ? StrFormat("%.0f", volume) : StrFormat("%.2f", volume);
  std::string name;
  key->GetFieldString(kFieldName, name, 0);
  return FormatResource(LoadString(tlbchart::kStrStatus),
                        {name, dateText, PriceOf(key, barValues[0]), PriceOf(key, barValues[1]),
                         PriceOf(key, barValues[2]), PriceOf(key, barValues[3]), volumeText});
}

// Puts the cursor on the last visible bar: a first bar of 20 and a count of 80 give 99.
void CTATLBObj::ResetCursorIndex() {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  m_nCursorIndex = m_nFirstVisible + (main ? main->GetCount() : 0) - 1;
}

// Out is left untouched without a data set or when the cursor lies outside the capacity, so the
// caller should set it beforehand. With toLast the stored cursor itself moves and stays moved.
void CTATLBObj::GetCursorDate(const CStockKey* /*key*/, int index, int quoteDate, int& out, BOOL toLast) {
  if (!GetMainDataSet()) return;
  const int stored = MainStored();
  // With no bars held, the quote's date is the one source left.
  if (stored <= 0) {
    if (quoteDate > 0) out = quoteDate;
    return;
  }
  if (toLast) m_nCursorIndex = stored - 1;
  if (m_nCursorIndex < 0 || m_nCursorIndex >= MainCapacity()) return;
  const KBar& bar = MainRecords()[m_nCursorIndex];
  // Bars before the newest show their own date. The newest prefers the quote's date, then the last
  // history date, then its own.
  if (m_nCursorIndex < stored - 1 || index < m_nTotalBars - 1)
    out = bar.date;
  else if (quoteDate > 0 && quoteDate != tlbchart::kEpochDate)
    out = quoteDate;
  else
    out = m_nLastHistDate > 0 ? m_nLastHistDate : bar.date;
}

// Appends to rows without clearing them and returns how many were added. Once past the first test
// it adds eight rows whether or not a box is found, so the layout keeps its height.
int CTATLBObj::GetCursorInfoList(const CStockKey* key, int offset, int date, int timeKey,
                                 std::vector<CInspectItem>& rows) const {
  if (key == nullptr || offset < 0 || IsChartSuppressed(key) || !GetMainDataSet() || m_vecBoxes.empty() ||
      m_vecPrices.empty())
    return 0;
  const int freq = GetFrequency(key);
  const int i = FindBoxByTime(freq, date, timeKey, tlbchart::kDateKindEnd);
  const TLBBox* box = i >= 0 ? &m_vecBoxes[static_cast<size_t>(i)] : nullptr;
  // Without a box the cursor's own date and time are shown.
  const int shownDate = box != nullptr ? ShownDate(box->endSecondDate, box->endDate) : date;
  const int shownTime = box != nullptr ? box->endTime : timeKey;
  // The first box has no predecessor; the 0 makes the change row below show the missing-value
  // text.
  const double previousClose = i > 0 ? m_vecBoxes[static_cast<size_t>(i) - 1].close : 0;
  const COLORREF text = GetColor(tlbchart::kColorText);
  const size_t before = rows.size();
  // Stays empty for a code that none of the tests below accepts.
  std::string dateText;
  if (CFrequencyUtility::IsMin(freq))
    dateText = HourMinuteSecond(shownTime);
  else if (CFrequencyUtility::IsYear(freq))
    dateText = StrFormat("%02d", shownDate / 10000);
  else if (CFrequencyUtility::IsQHY(freq))
    dateText = StrFormat("%02d/%02d", shownDate / 10000, shownDate / 100 % 100);
  else if (CFrequencyUtility::IsDWM(freq) || CFrequencyUtility::IsAdjustDWM(freq))
    dateText = YearMonthDay(shownDate);
  rows.push_back({LoadString(tlbchart::kStrRowDate), dateText, text, {}});
  const double close = box != nullptr ? box->close : 0;
  rows.push_back({LoadString(tlbchart::kStrRowOpen), ReadoutPrice(key, box != nullptr ? box->open : 0), text, {}});
  rows.push_back({LoadString(tlbchart::kStrRowHigh), ReadoutPrice(key, box != nullptr ? box->high : 0), text, {}});
  rows.push_back({LoadString(tlbchart::kStrRowLow), ReadoutPrice(key, box != nullptr ? box->low : 0), text, {}});
  rows.push_back({LoadString(tlbchart::kStrRowClose), ReadoutPrice(key, close), text, {}});
  // The difference may be negative, such as 9900 - 10000 = -100. ReadoutPrice would write that as
  // missing, so both closes are tested here and the price string is made directly.
  const bool changeKnown = close >= 1 && close != tlbchart::kMissingValue && previousClose >= 1 &&
                           previousClose != tlbchart::kMissingValue;
  rows.push_back({LoadString(tlbchart::kStrRowChange),
                  changeKnown ? key->GetAttr().GetPriceString(static_cast<int>(close - previousClose))
                              : LoadString(ta::IDS_MISSING_VALUE),
                  text,
                  {}});
  // Unlike the prices, a volume of 0 passes the test below and is written as a number.
  const double volume = box != nullptr ? box->volume : 0;
  std::string volumeText = LoadString(ta::IDS_MISSING_VALUE);
  if (volume >= 0 && volume != tlbchart::kMissingValue) {
    // The unit of the larger of this volume and the largest in view, as the volume axis writes them.
    const double larger = std::max(m_dVolumeMax, volume);
    std::string value, unit;
    // The number and its unit are both chosen from the same larger value; with different ones the
    // digits would not fit the unit.
    FormatVolumeFor(&key->GetAttr(), volume, larger, m_nLotSize, value);
    GetAmountUnitLabel(&key->GetAttr(), larger, unit);
    volumeText = value + unit;
  }
  rows.push_back({LoadString(tlbchart::kStrRowVolume), volumeText, text, {}});
  rows.push_back({LoadString(tlbchart::kStrLineCount), i >= 0 ? LoadString(GetBoxStateId(i)) : std::string(),
                  GetBoxColor(i), {}});
  return static_cast<int>(rows.size() - before);
}

// Lists more than GetCursorInfoList: the name, the start and end of the box and its edges. Empty
// prices aren't tested here, but FindBoxByTime then returns -1 and the rows are written as for no
// box.
int CTATLBObj::GetToolTipList(const CStockKey* key, bool omitValue, int offset, int date, int timeKey,
                              double cursorValue, std::vector<CInspectItem>& rows) const {
  if (key == nullptr || offset < 0 || IsChartSuppressed(key) || !GetMainDataSet() || m_vecBoxes.empty()) return 0;
  const int freq = GetFrequency(key);
  const bool minutes = CFrequencyUtility::IsMin(freq);
  const int i = FindBoxByTime(freq, date, timeKey, tlbchart::kDateKindEnd);
  const TLBBox* box = i >= 0 ? &m_vecBoxes[static_cast<size_t>(i)] : nullptr;
  const int endDate = box != nullptr ? ShownDate(box->endSecondDate, box->endDate) : date;
  // Start and end are resolved separately, each preferring its own trading date.
  const int startDate = box != nullptr ? ShownDate(box->startSecondDate, box->startDate) : date;
  const int endTime = box != nullptr ? box->endTime : timeKey;
  const int startTime = box != nullptr ? box->startTime : timeKey;
  const COLORREF text = GetColor(tlbchart::kColorText);
  const size_t before = rows.size();
  // A date row, with its time in a row of its own on minute charts.
  auto dated = [&](const std::string& label, int d, int t) {
    rows.push_back({label, YearMonthDay(d), text, {}});
    if (minutes) rows.push_back({std::string(), HourMinuteSecond(t), text, {}});
  };
  auto price = [&](UINT label, double value) { rows.push_back({LoadString(label), ReadoutPrice(key, value), text, {}}); };
  // The box's own edges: no value at all without a box.
  auto edge = [&](UINT label, double value) {
    rows.push_back({LoadString(label), box != nullptr ? ReadoutPrice(key, value) : std::string(), text, {}});
  };
  dated(LoadString(tlbchart::kStrRowDate), endDate, endTime);
  std::string name;
  key->GetFieldString(kFieldName, name, 0);
  rows.push_back({LoadString(tlbchart::kStrRowName), name, text, {}});
  price(tlbchart::kStrRowOpen, box != nullptr ? box->open : 0);
  price(tlbchart::kStrRowHigh, box != nullptr ? box->high : 0);
  price(tlbchart::kStrRowLow, box != nullptr ? box->low : 0);
  price(tlbchart::kStrRowClose, box != nullptr ? box->close : 0);
  if (!omitValue) {
    const int decimals = key->GetAttr().GetDecimalPt();
    // The cursor value is in whole price units like the bars, so 12345 with two decimals is
    // divided by 100. The number of digits written comes from area 0's axis instead.
    rows.push_back({LoadString(tlbchart::kStrRowCursor),
                    StrFormat("%.*f", GetDecimals(0), cursorValue / std::pow(10.0, decimals)), text, {}});
  }
  rows.push_back({LoadString(tlbchart::kStrLineCount) + StrFormat("%d", GetLineCount()),
                  i >= 0 ? LoadString(GetBoxStateId(i)) : std::string(), GetBoxColor(i), {}});
  dated(LoadString(tlbchart::kStrStart), startDate, startTime);
  dated(LoadString(tlbchart::kStrEnd), endDate, endTime);
  // The test for a box is needed here as well as in edge, because the argument is worked out
  // before edge runs.
  edge(tlbchart::kStrRowBoxTop, box != nullptr ? box->Top() : 0);
  edge(tlbchart::kStrRowBoxBottom, box != nullptr ? box->Bottom() : 0);
  return static_cast<int>(rows.size() - before);
}
