// The line-break chart's model: held bars, live bars, boxes and scales.
#include "ta/multichart/TATLBObj.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <new>

#include "config/FontRef.h"
#include "config/SysParam.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/TAStockKey.h"
#include "platform/core/StrFormat.h"
#include "ta/chartwnd/KChartPaneConstants.h"
#include "ta/kchart/KBarDates.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/TAFactory.h"
#include "ta/kchart/TAObj.h"
#include "ta/multichart/OXChartConstants.h"
#include "ta/multichart/TLBChartConstants.h"

namespace {

// Takes in the plain and adjusted day, week and month frequencies and the quarter-to-year ones.
// For these a live bar can complete the newest stored bar, so the loading code also remembers that
// bar's volume.
bool IsDayToYear(int freq) {
  return CFrequencyUtility::IsDWM(freq) || CFrequencyUtility::IsAdjustDWM(freq) || CFrequencyUtility::IsQHY(freq);
}
// A numeric test on the code: whatever lies outside kDaily to kYearly counts as intraday, so a new
// frequency code falls on one side or the other by its value.
bool IsIntraday(int freq) { return freq < CFrequencyUtility::kDaily || freq > CFrequencyUtility::kYearly; }

// Splits a yyyymmdd number and lets the calendar judge it: 20230230 becomes year 2023, month 2,
// day 30 and fails. Zero and negative numbers are refused before the split.
bool IsValidDate(int date) {
  if (date <= 0) return false;
  const std::chrono::year_month_day ymd{std::chrono::year(date / 10000),
                                        std::chrono::month(static_cast<unsigned>(date / 100 % 100)),
                                        std::chrono::day(static_cast<unsigned>(date % 100))};
  return ymd.ok();
}

// Leap years are covered by the calendar type: 2024 and 2 give 29, 2025 and 2 give 28.
int LastDayOfMonth(int year, int month) {
  const std::chrono::year_month_day_last last{std::chrono::year(year) / std::chrono::month(static_cast<unsigned>(month)) /
                                              std::chrono::last};
  return static_cast<int>(static_cast<unsigned>(last.day()));
}

// A result of 0 means the frequency has no period of several months, and SetPeriodEndDate then
// leaves the record's date alone.
int PeriodMonths(int freq) {
  switch (freq) {
    case CFrequencyUtility::kQuarterly:
      return tlbchart::kQuarterMonths;
    case CFrequencyUtility::kQuarterly + 1:
      return tlbchart::kHalfYearMonths;
    case CFrequencyUtility::kYearly:
      return tlbchart::kYearMonths;
    default:
      return 0;
  }
}

// The key a box and a live bar are ordered by: the trading date (the date where it has none) and the time.
std::pair<int, int> BarKey(int date, int secondDate, int time) { return {secondDate > 0 ? secondDate : date, time}; }

double Pow10(int n) { return std::pow(10.0, n); }

// The newest stored bar: the last dated one of the first m records (a history shorter than the window leaves
// the records after it empty), the last slot when none is dated.
int NewestSlot(const KBar* records, int size, int m) {
  // With m at 0 the result would be -1, so callers check that they have at least one stored bar
  // before they index with it.
  m = std::min(m, size);
  for (int i = m - 1; i >= 0; --i)
    if (records[i].date != 0) return i;
  return m - 1;
}

// The slot a bar of a new period goes to: after the newest stored bar while the window has room, else the last
// slot once the stored bars moved one to the left.
KBar& NextPeriodSlot(KBar* records, int size, int m) {
  // Example with m = 5: when the newest dated bar is in slot 2 the result is slot 3; when it is in
  // slot 4 the records move one left and slot 4 is returned. The caller must overwrite the whole
  // bar, since the slot is not guaranteed to be blank.
  m = std::min(m, size);
  const int newest = NewestSlot(records, size, m);
  // An undated newest slot means that none of the first m records has a date, so there is nothing
  // to move and the last slot can be taken directly.
  if (records[newest].date == 0) return records[newest];
  if (newest + 1 < m) return records[newest + 1];
  CTATLBObj::ShiftRecords(records, size, 1);
  return records[m - 1];
}

}  // namespace

// ---- boxes ----------------------------------------------------------------------------------------------------

TLBBox TLBBox::FromBar(const KBar& bar) {
  // Start and end both come from the one bar. The caller moves the start back to an earlier bar
  // and fills in top, bottom and direction, which are not set here.
  TLBBox box;
  box.startDate = box.endDate = bar.date;
  box.startSecondDate = box.endSecondDate = bar.tradingDate;
  box.startTime = box.endTime = bar.time;
  box.volume = bar.volume;
  box.barWord = bar.sequence;
  box.close = bar.close;
  box.open = bar.open;
  box.high = bar.high;
  box.low = bar.low;
  return box;
}

// An index outside the stored values gives kMissingValue, so a box whose values were not filled
// reads as missing instead of going out of bounds.
double TLBBox::GetValue(int k) const {
  return k >= 0 && static_cast<size_t>(k) < values.size() ? values[static_cast<size_t>(k)] : tlbchart::kMissingValue;
}

// Null when the held mode data is absent or of another type; callers test for it.
CKChartModeData* CTATLBObj::GetKChartModeData() const { return dynamic_cast<CKChartModeData*>(m_pModeData); }

int CTATLBObj::GetLineCount() const {
  CKChartModeData* mode = GetKChartModeData();
  if (mode == nullptr) return tlbchart::kNoLineCount;
  // Preset so that the result is defined even if GetTLB leaves it alone. The box code does nothing
  // for a count of 0 or less.
  int n = tlbchart::kNoLineCount;
  mode->GetTLB(n);
  return n;
}

// A close of 0 passes this test. For history bars BuildPriceArray has already replaced zeros with
// the running price.
bool CTATLBObj::IsValidBar(const KBar& bar) {
  return bar.date != 0 && bar.date != tlbchart::kMissing && bar.time != tlbchart::kMissing && bar.close != tlbchart::kMissing;
}

// Adds at most one box per bar. Example with 3 lines and rising boxes 100-110, 110-120 and
// 120-130: a close of 135 adds a rising box 130-135; a close of 105 adds nothing, as the lowest
// bottom of the three is 100; a close of 95 adds a falling box from 120 down to 95. A close equal
// to a limit adds nothing.
void CTATLBObj::ApplyBoxTest(const KBar& bar, int lines) {
  if (m_vecBoxes.empty()) return;
  const double c = bar.close;
  const int count = GetBoxCount();
  // Taken by value, as append grows the vector that holds the original.
  const TLBBox last = m_vecBoxes.back();
  // The box the reversal starts from: the oldest of the last N boxes.
  const TLBBox& anchor = m_vecBoxes[static_cast<size_t>(std::max(0, count - lines))];
  // All reads of the source box must come before push_back: anchor refers into m_vecBoxes, and
  // growing the vector may move its elements.
  auto append = [&](double top, double bottom, double direction, const TLBBox& from) {
    TLBBox box = TLBBox::FromBar(bar);
    // The new box begins where the source box ended: the last box when the trend goes on, the
    // oldest of the last N when it turns.
    box.startDate = from.endDate;
    box.startSecondDate = from.endSecondDate;
    box.startTime = from.endTime;
    box.values = {top, bottom, direction};
    m_vecBoxes.push_back(std::move(box));
  };
  // The extreme of the last N boxes, walking back until a box without a direction.
  auto extreme = [&](int valueIndex, double start, bool lowest) {
    double e = start;
    // Two limits: the start of the list, for charts with fewer boxes than lines, and N boxes back
    // from the newest.
    for (int i = count - 1; i >= 0 && i >= count - lines; --i) {
      const TLBBox& b = m_vecBoxes[static_cast<size_t>(i)];
      if (b.Direction() == tlbchart::kMissingValue) break;
      e = lowest ? std::min(e, b.GetValue(valueIndex)) : std::max(e, b.GetValue(valueIndex));
    }
    return e;
  };
  // A last box with neither direction matches no branch, so the list stays as it is.
  if (last.Direction() == tlbchart::kDirectionUp) {
    // Going on with the trend needs just the last box's edge to be passed; turning needs the
    // extreme of the last N boxes to be passed, which is what keeps small moves off the chart.
    if (c > last.Top())
      append(c, last.Top(), tlbchart::kDirectionUp, last);
    else if (extreme(tlbchart::kValueBottom, tlbchart::kLookBackMin, true) > c)
      append(last.Bottom(), c, tlbchart::kDirectionDown, anchor);
  } else if (last.Direction() == tlbchart::kDirectionDown) {
    if (last.Bottom() > c)
      append(last.Bottom(), c, tlbchart::kDirectionDown, last);
    else if (extreme(tlbchart::kValueTop, tlbchart::kLookBackMax, false) < c)
      append(c, last.Top(), tlbchart::kDirectionUp, anchor);
  }
}

// Rebuilds the list from the price array. The first box needs two different closes: for closes
// 100, 100, 103 it spans 100 to 103, rises, starts at the first bar's date and ends at the
// third's. The bars after that go through ApplyBoxTest in order.
int CTATLBObj::BuildBoxes() {
  const int lines = GetLineCount();
  // Leaves the present boxes untouched. The returns of 0 further down come after the clear and
  // leave an empty list.
  if (lines <= 0 || m_vecPrices.empty() || m_nTotalBars == 0) return 0;
  m_vecBoxes.clear();
  const size_t n = m_vecPrices.size();
  size_t first = 0;
  while (first < n && m_vecPrices[first].close == tlbchart::kMissing) ++first;
  if (first == n) return 0;
  const KBar& c0 = m_vecPrices[first];
  size_t second = first + 1;
  while (second < n && (m_vecPrices[second].close == tlbchart::kMissing || m_vecPrices[second].close == c0.close)) ++second;
  // All known closes are equal, so there is no direction to start from yet.
  if (second == n) return 0;
  const KBar& c1 = m_vecPrices[second];
  TLBBox box = TLBBox::FromBar(c1);
  box.startDate = c0.date;
  box.startSecondDate = c0.tradingDate;
  box.startTime = c0.time;
  // The two closes differ here, because equal ones were skipped, so the comparison gives a real
  // direction.
  box.values = {static_cast<double>(std::max(c0.close, c1.close)), static_cast<double>(std::min(c0.close, c1.close)),
                c1.close > c0.close ? tlbchart::kDirectionUp : tlbchart::kDirectionDown};
  m_vecBoxes.push_back(std::move(box));
  for (size_t i = second + 1; i < n; ++i)
    if (IsValidBar(m_vecPrices[i])) ApplyBoxTest(m_vecPrices[i], lines);
  return GetBoxCount();
}

// Removes the boxes that the live bars may have produced, so UpdateBoxes can apply those bars
// again. Example: with boxes ending on the 1st, 4th and 5th and a first live bar on the 5th, the
// first two remain. If no box ends before the live bar, the list is left whole.
void CTATLBObj::TrimBoxesAfterLiveBar(CStockKey* key) {
  if (key == nullptr || m_vecLiveBars.empty() || m_vecBoxes.empty()) return;
  const KBar& live = m_vecLiveBars.front();
  if (live.date <= 0) return;
  const int freq = GetFrequency(key);
  // Without a time an intraday bar cannot be ordered against boxes of the same day.
  if ((CFrequencyUtility::IsTick(freq) || CFrequencyUtility::IsMin(freq)) && live.time <= 0) return;
  const auto liveKey = BarKey(live.date, live.tradingDate, live.time);
  for (int i = GetBoxCount() - 1; i >= 0; --i) {
    const TLBBox& b = m_vecBoxes[static_cast<size_t>(i)];
    if (b.endDate == 0) continue;
    // Pairs compare by date first and then by time. The test is strict, so a box that ends at the
    // live bar itself is dropped and built anew.
    if (BarKey(b.endDate, b.endSecondDate, b.endTime) < liveKey) {
      m_vecBoxes.resize(static_cast<size_t>(i) + 1);
      return;
    }
  }
}

int CTATLBObj::UpdateBoxes(CStockKey* key) {
  // Must run before the live bars are applied; otherwise a bar that already made a box would be
  // tested against its own box.
  TrimBoxesAfterLiveBar(key);
  const int lines = GetLineCount();
  if (lines <= 0) return 0;
  // Without live bars or boxes nothing is replayed: an empty list is built from history if there
  // are bars, and otherwise the result is 0 even when boxes exist. Zero therefore does not mean
  // that the chart is empty.
  if (m_vecLiveBars.empty() || m_nTotalBars == 0 || m_vecBoxes.empty())
    return m_nTotalBars != 0 && m_vecBoxes.empty() ? BuildBoxes() : 0;
  for (const KBar& bar : m_vecLiveBars) {
    if (m_vecBoxes.empty()) break;
    if (IsValidBar(bar)) ApplyBoxTest(bar, lines);
  }
  return GetBoxCount();
}

// ---- frequency and loading ------------------------------------------------------------------------------------

int CTATLBObj::GetFrequency(const CStockKey* key) const {
  // The frequency the rest of the class works with; daily stands in when there is no mode data.
  CKChartModeData* mode = GetKChartModeData();
  if (mode == nullptr) return CFrequencyUtility::kDaily;
  int freq = mode->GetFreqType();
  const int type = mode->GetMainChartType(freq);
  // The comparison and line-break chart types show daily bars when the pane is set to ticks.
  if (CFrequencyUtility::IsTick(freq) && (type == kchart::kChartTypeCompare || type == kpane::kMainTypeTLB))
    freq = CFrequencyUtility::kDaily;
  // What is shown also depends on whether the symbol has adjusted data, so the same mode can give
  // another frequency for another key.
  return key != nullptr ? ShownFrequency(freq, key->IsAdjustDataAvailable()) : freq;
}

// Translates the shown frequency into the code used for history requests. Counts, lot size,
// acknowledged date and records are all asked for with this code, so they describe the same
// series. Without a key or system settings the frequency passes through unchanged.
int CTATLBObj::GetHistFreq(const CStockKey* key, int freq) {
  if (key == nullptr || g_pSysParam == nullptr) return freq;
  return GetHistoryFreqCode(freq, g_pSysParam->GetShowTSEKData() != 0, key->GetAttr().GetSymbolType());
}

BOOL CTATLBObj::IsTickUpdated(const CStockKey* key, int freq) const {
  if (key == nullptr) return FALSE;
  return key->IsTickUpdated(CFrequencyUtility::IsMin(freq) ? oxchart::kOXMinuteSeries : oxchart::kTickSeries);
}

// Prefers the key's end date and falls back to its trading date. The result can be kMissing, so
// callers check before they compare dates.
int CTATLBObj::TodayOf(const CStockKey* key) {
  if (key == nullptr) return tlbchart::kMissing;
  const int end = key->GetEndDate();
  return end != tlbchart::kMissing && end > 0 ? end : key->GetTradingDate();
}

// A borrowed pointer into the main set's array. Fetch it again after anything that may replace or
// drop the set.
KBar* CTATLBObj::MainRecords() const {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  return main ? static_cast<KBar*>(main->GetDataArray()) : nullptr;
}

int CTATLBObj::MainCapacity() const {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  return main && main->GetDataArray() != nullptr ? std::max(0, main->GetCapacity()) : 0;
}

// Lead-in bars plus counted bars, capped at the capacity so that loops running down from this
// number stay inside the array.
int CTATLBObj::MainStored() const {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  return main ? std::min(main->GetCount() + main->GetStart(), MainCapacity()) : 0;
}

// The count includes the lead-in bars: 280 records with s = 30 give 250 window slots. Type 0 is
// the main price set; other ids are translated to their data type.
BOOL CTATLBObj::AddDataSet(int typeId, const std::string& name, const void* records, int count, int kind, int v, int s) {
  BarWindowNumbers numbers;
  numbers.slotCount = count - s;
  numbers.shownCount = v;
  numbers.leadCount = s;
  return StoreHistDataSet(m_vecDataSets, typeId == 0 ? 0 : GetTADataType(typeId), name, records, count, kind, numbers);
}

void CTATLBObj::RemoveAllDataSets(CStockKey* key, BOOL unsubscribe) {
  m_vecLiveBars.clear();
  m_nLiveBars = 0;
  // Subscriptions are withdrawn while the sets still exist, because each set is needed to know
  // what to withdraw.
  if (unsubscribe && key != nullptr)
    for (const std::shared_ptr<CHistData>& set : m_vecDataSets)
      WithdrawHistDataSet(key, *set, [key](int freq) { return GetHistFreq(key, freq); });
  m_vecDataSets.clear();
}

BOOL CTATLBObj::IsDataReady(CStockKey* key) const {
  // With no set besides the main one there is no indicator data to wait for.
  if (m_vecDataSets.size() <= 1) return TRUE;
  return UpdateHistDataSets(m_vecDataSets, dynamic_cast<CTAStockKey*>(key), GetFrequency(key));
}

// Leaves m_nHistBars and m_nLastHistDate alone; LoadSymbol resets those two itself.
void CTATLBObj::ClearData(CStockKey* key, BOOL unsubscribe) {
  RemoveAllDataSets(key, unsubscribe);
  m_vecPriceLabels.clear();
  m_vecBoxes.clear();
  m_nTotalBars = 0;
}

bool CTATLBObj::NewestHistRecord(const CStockKey* key, int freq, KBar& out) const {
  if (key == nullptr) return false;
  CLibArray<KBar> newest;
  // Anything but exactly one delivered record counts as failure, and out then keeps its old
  // content.
  if (key->GetNewKData(GetHistFreq(key, freq), -1, 0, 0, 1, 1, 0, newest) != 1) return false;
  out = newest[0];
  return true;
}

// Starts a symbol: clears what is held, finds how far history goes and how many bars there are in
// all, and takes the first live bars. The records themselves come later through LoadBars. Without
// load it just empties the model and returns FALSE.
BOOL CTATLBObj::LoadSymbol(CColorSet* colours, CStockKey* key, BOOL load, BOOL unsubscribe) {
  if (key == nullptr) return FALSE;
  m_nHistBars = 0;
  m_nLastHistDate = 0;
  ClearData(key, unsubscribe);
  if (!load) return FALSE;
  m_pColorSet = colours;
  const int freq = GetFrequency(key);
  const int histFreq = GetHistFreq(key, freq);
  CLibArray<KBar> buffer;
  const int got = key->GetNewHistData(histFreq, -1, 0, 1, 0, buffer, 1, 0);
  const int d = got > 0 ? buffer[static_cast<size_t>(got - 1)].date : 0;
  m_nHistBars = m_nTotalBars = std::max(0, key->GetHistDataCount(histFreq));
  const int lot = key->GetDBLotSize(histFreq);
  // Kept at 1 or more, as the live bars divide their volume by it. It has to be set before
  // UpdateLiveBars runs.
  m_nLotSize = lot > 0 ? lot : 1;
  UpdateLiveBars(key);
  if (!m_vecLiveBars.empty()) {
    // Set before the period test below, which reads it through IsSameAdjustedPeriod.
    m_nLastHistDate = d;
    const int liveDate = m_vecLiveBars.back().date;
    // Live bars are added to the total when history does not hold them yet. With 500 history bars
    // ending yesterday and 40 live minutes the total is 540. On a daily chart whose history
    // already ends today it stays 500, as the live bar belongs to the last stored one.
    if (IsIntraday(freq))
      m_nTotalBars = d < liveDate ? m_nHistBars + m_nLiveBars : m_nHistBars;
    else if (d != 0 && m_nHistBars > 0 && IsSameAdjustedPeriod(key, liveDate, d, TRUE))
      m_nTotalBars = m_nHistBars;
    else
      m_nTotalBars = m_nHistBars + m_nLiveBars;
  }
  return TRUE;
}

// Loads w window slots with s lead-in bars before them, of which v are shown. A held set of the
// right size is reused; otherwise history is read, the live bar is merged in and the result
// becomes the main set. Both ways end in ApplyDataWindow, which refreshes the price array.
BOOL CTATLBObj::LoadBars(CStockKey* key, int w, int v, int s) {
  if (key == nullptr) return FALSE;
  // The window and lead-in cancel out to no records at all, so no history is requested.
  if (w == -s) return ApplyDataWindow(0, w, v, s);
  const int total = w + s;
  if (total < 0 || v + s < 0) return FALSE;
  if (std::shared_ptr<CHistData> main = GetMainDataSet()) {
    // Another window reloads the bars around the held ones; the same window only rebuilds the price array.
    if (main->GetTotal() != w || main->GetStart() != s) EnsureBars(key, w, v, s);
    // Fetched again, so that a set replaced or dropped by EnsureBars is not used any further.
    main = GetMainDataSet();
    if (main && MainCapacity() == total) return ApplyDataWindow(total, w, v, s);
    // Held bars the history cannot be read around (no dated bar among them) give way to a fresh load.
    m_vecDataSets.erase(std::remove(m_vecDataSets.begin(), m_vecDataSets.end(), main), m_vecDataSets.end());
  }
  const int freq = GetFrequency(key);
  const int histFreq = GetHistFreq(key, freq);
  try {
    std::vector<KBar> records(static_cast<size_t>(total));
    int got = 0;
    KBar lastDelivered;
    if (s + v > 0) {
      CLibArray<KBar> buffer;
      // The delivered count is held between 0 and the room in records, so an error code or a
      // larger delivery cannot make the copy run past the end.
      got = std::clamp(key->GetNewHistData(histFreq, -1, 0, s + v, 0, buffer, 1, 1), 0, std::min(total, s + v));
      std::copy(buffer.get(), buffer.get() + got, records.begin());
      if (got > 0) lastDelivered = buffer[static_cast<size_t>(got - 1)];
    }
    // The acknowledged date may be later than the last bar delivered, and then it decides how far
    // history reaches. It is ignored when it is 0 or the epoch, and for quarter-to-year charts,
    // where the last bar's own date counts.
    const int ack = key->GetHistAckDate(histFreq);
    if (ack == tlbchart::kEpochDate || ack == 0 || CFrequencyUtility::IsQHY(freq))
      m_nLastHistDate = lastDelivered.date;
    else
      m_nLastHistDate = std::max(ack, lastDelivered.date);
    // The base for the open period's volume: later merges add the live volume to this number and
    // not to the running record.
    if (IsDayToYear(freq)) m_dLastHistVolume = lastDelivered.volume;
    // Needs the last history date and volume set just above, and runs before the set is stored so
    // that the set starts out with the live bar in it.
    MergeLiveBarIntoHistory(key, records.data(), total, v + s);
    if (!AddDataSet(0, std::string(), records.data(), total, kHistKindBar, v, s)) return FALSE;
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  return ApplyDataWindow(total, w, v, s);
}

BOOL CTATLBObj::ApplyDataWindow(int total, int w, int v, int s) {
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  // The set's array stays as it is: a window that would make it hold another count of records is refused.
  if (!main || CHistData::CalcCapacity(w, v, s, 0) != main->GetCapacity()) return FALSE;
  main->SetCounts(w, v, s, 0, 0);
  // A total of 0 gives an empty price array and still succeeds.
  return BuildPriceArray(MainRecords(), std::min(total, MainCapacity()));
}

// Fills gaps in a working copy, so the stored records keep their raw values. Example: after a
// close of 105, a bar with all prices 0 becomes 105 for open, high, low and close.
BOOL CTATLBObj::BuildPriceArray(const KBar* records, int count) {
  if (records == nullptr || count < 0) return FALSE;
  try {
    m_vecPrices.assign(records, records + count);
  } catch (const std::bad_alloc&) {
    m_vecPrices.clear();
    return FALSE;
  }
  // The running price starts from the first real close, so empty bars at the front of the window
  // take the price that follows them.
  int p = 0;
  for (const KBar& r : m_vecPrices)
    if (r.close >= 1) {
      p = r.close;
      break;
    }
  // The order matters: open and close are filled first, as the high and low are then corrected
  // against them.
  for (KBar& r : m_vecPrices) {
    if (r.open == 0) r.open = p;
    if (r.close == 0) r.close = p;
    if (r.open >= r.high) r.high = r.open;
    if (r.low > 0) {
      if (r.open < r.low)
        r.low = r.open;
      else if (r.close < r.low)
        r.low = r.close;
    } else {
      r.low = r.open;
    }
    if (r.volume <= 0) r.volume = 0;
    // Handed on to the next bar, where it replaces a missing open or close.
    p = r.close;
  }
  return TRUE;
}

// Boxes are built from the price array and not from the main records, so this has to follow any
// change to the records.
BOOL CTATLBObj::RebuildPrices() {
  KBar* records = MainRecords();
  return records != nullptr ? BuildPriceArray(records, MainCapacity()) : FALSE;
}

// ---- indicator data -------------------------------------------------------------------------------------------

BOOL CTATLBObj::AddTADataTypes(CStockKey* key) const {
  // The same helper adds with true and removes with false; both work from the current mode data
  // and frequency.
  return CTAObj::ChangeSubChartTADataTypes(key, GetKChartModeData(), GetFrequency(key), true) ? TRUE : FALSE;
}

BOOL CTATLBObj::RemoveTADataTypes(CStockKey* key) const {
  return CTAObj::ChangeSubChartTADataTypes(key, GetKChartModeData(), GetFrequency(key), false) ? TRUE : FALSE;
}

// ---- live bars --------------------------------------------------------------------------------------------------

int CTATLBObj::BuildTodayBar(CStockKey* key) {
  // Builds one bar for today from the quote and returns the live-bar count. That count is 0 when
  // history already covers today, yet the bar stays in m_vecLiveBars; callers therefore test both.
  if (key == nullptr || !key->IsQuoteValid()) return 0;
  const int today = TodayOf(key);
  const int price = key->GetField(kFieldLast);
  if (today == tlbchart::kMissing || today == 0 || price == tlbchart::kMissing || key->GetTickCurrentIndex(oxchart::kTickSeries) == 0)
    return 0;
  const int old = m_nLiveBars;
  const int status = key->GetField(kFieldStatus);
  // In these two states the price and total volume come from the last tick instead of the quote's
  // own fields.
  const bool fromTick = status == tlbchart::kStatusTickPrice1 || status == tlbchart::kStatusTickPrice2;
  const int ticks = key->GetTickCurrentIndex(oxchart::kTickSeries);
  KBar bar;
  bar.date = bar.tradingDate = today;
  bar.time = 0;
  const int p = fromTick ? key->GetTickField(oxchart::kTickSeries, ticks - 1, kFieldLast) : price;
  // Fields that are 0 or missing take the current price, so a bar without an open yet is flat
  // instead of reaching down to 0.
  auto orPrice = [&](int field) {
    const int v = key->GetField(field);
    return v == 0 || v == tlbchart::kMissing ? p : v;
  };
  bar.open = orPrice(kFieldOpen);
  bar.high = orPrice(kFieldHigh);
  bar.low = orPrice(kFieldLow);
  // This symbol type closes on the bid, while its open, high and low come from the same fields as
  // for other symbols.
  bar.close = key->GetAttr().GetSymbolType() == tlbchart::kTensSymbolType ? key->GetField(kFieldBid) : p;
  int v = fromTick ? (ticks > 0 ? key->GetTickField(oxchart::kTickSeries, ticks - 1, kFieldTotalVolume) : 0)
                   : key->GetField(kFieldTotalVolume);
  if (v == tlbchart::kMissing) v = 0;
  // No volume means no bar for today, so a bar left from an earlier update is removed too.
  if (v == 0) {
    m_vecLiveBars.clear();
    return 0;
  }
  // This type's volume is read as text into a double and is used as it stands, without trade unit
  // or lot size.
  if (key->GetAttr().GetSymbolType() == tlbchart::kTextVolumeSymbolType) {
    std::string text;
    key->GetFieldString(kFieldTotalVolume, text, 0);
    bar.volume = text.empty() ? 0.0 : std::strtod(text.c_str(), nullptr);
  } else {
    const int unit = key->GetField(kFieldTradeUnit);
    // Example: 2000 units traded with a trade unit of 100 and a lot size of 1000 give 200. A
    // missing or non-positive unit counts as 1.
    bar.volume = (unit == tlbchart::kMissing || unit <= 0 ? 1.0 : unit) * static_cast<double>(v) / m_nLotSize;
  }
  try {
    m_vecLiveBars.assign(1, bar);
  } catch (const std::bad_alloc&) {
    m_vecLiveBars.clear();
    return 0;
  }
  KBar* records = MainRecords();
  // With no records to compare against, the bar counts as new.
  if (records == nullptr) return 1;
  const int m = MainStored();
  if (m <= 0) return 0;
  const KBar& newest = records[NewestSlot(records, MainCapacity(), m)];
  if (newest.date <= 0) return 0;
  const int freq = GetFrequency(key);
  if (m_nLastHistDate >= today && !CFrequencyUtility::IsQHY(freq)) return 0;
  if (newest.date == today) return 0;
  // Inside the stored bar's period the old count is returned, so UpdateLiveBars sees no growth; a
  // new period counts one bar.
  return IsSameAdjustedPeriod(key, today, newest.date, TRUE) ? old : 1;
}

int CTATLBObj::BuildMinuteBars(CStockKey* key) {
  const int old = m_nLiveBars;
  // Held bars are still current when no new tick arrived, so the rebuild is skipped.
  if (!m_vecLiveBars.empty() && !IsTickUpdated(key, GetFrequency(key))) return old;
  auto* taKey = dynamic_cast<CTAStockKey*>(key);
  if (taKey == nullptr) return old;
  const int freq = GetFrequency(key);
  // Brings the minute data up to date before it is read below.
  taKey->UpdateMinTickData(freq);
  CLibArray<MinTickRecord> minutes;
  const int n = taKey->GetMinTickData(freq, minutes);
  const int today = TodayOf(key);
  // Nothing usable arrived: the held bars and their count stay.
  if (n <= 0 || today == tlbchart::kMissing) return old;
  try {
    m_vecLiveBars.assign(static_cast<size_t>(n), KBar());
  } catch (const std::bad_alloc&) {
    m_vecLiveBars.clear();
    return 0;
  }
  const int unit = key->GetField(kFieldTradeUnit);
  const double multiplier = unit == tlbchart::kMissing || unit <= 0 ? 1.0 : unit;
  for (int i = 0; i < n; ++i) {
    const MinTickRecord& r = minutes[static_cast<size_t>(i)];
    KBar& b = m_vecLiveBars[static_cast<size_t>(i)];
    b.date = today;
    b.tradingDate = r.tradingDate;
    // Turns seconds of the day into hhmmss: 34260 is 9 hours and 31 minutes, giving 93100.
    b.time = r.seconds / 3600 * 10000 + r.seconds / 60 % 60 * 100 + r.seconds % 60;
    b.open = r.open;
    b.high = r.high;
    b.low = r.low;
    b.close = r.close;
    b.sequence = r.sequence;
    b.volume = r.volume * multiplier / m_nLotSize;
  }
  return n;
}

// Refreshes the live bars and the total, and returns how many bars are new since the last call,
// not how many there are. With 500 history bars ending before today, going from 40 to 41 minutes
// sets the total to 541 and returns 1.
int CTATLBObj::UpdateLiveBars(CStockKey* key) {
  if (key == nullptr || !key->IsQuoteValid()) return 0;
  // Read before the builders run, as m_nLiveBars is overwritten right after them.
  const int old = m_nLiveBars;
  const int freq = GetFrequency(key);
  const int n = CFrequencyUtility::IsMin(freq) ? BuildMinuteBars(key) : BuildTodayBar(key);
  m_nLiveBars = n;
  if (n > 0 && !m_vecLiveBars.empty()) {
    const int liveDate = m_vecLiveBars.back().date;
    if (IsIntraday(freq)) {
      if (m_nLastHistDate < liveDate && n > old) m_nTotalBars = m_nHistBars + n;
    } else if (!(m_nLastHistDate != 0 && m_nHistBars > 0 && IsSameAdjustedPeriod(key, liveDate, m_nLastHistDate, TRUE))) {
      m_nTotalBars = m_nHistBars + n;
    }
  }
  return std::max(n - old, 0);
}

// Moves the records k places towards the front and blanks the freed end: a, b, c, d with k = 1
// becomes b, c, d, blank. A shift equal to the count blanks everything; one outside 0 to count is
// ignored.
void CTATLBObj::ShiftRecords(KBar* records, int count, int k) {
  if (records == nullptr || count < 0 || k < 0 || k > count) return;
  std::move(records + k, records + count, records);
  std::fill(records + (count - k), records + count, KBar());
}

// Writes the live bars into the main set in the way its frequency needs. TRUE means that a main
// set was there and was handled, not that a record changed.
BOOL CTATLBObj::MergeLiveBars(CStockKey* key, int added, int w, int v, int s) {
  if (m_vecLiveBars.empty()) return FALSE;
  if (GetMainDataSet()) {
    const int freq = GetFrequency(key);
    if (CFrequencyUtility::IsQHY(freq))
      MergePeriodBar(key, false);
    else if (CFrequencyUtility::IsWAdjustW(freq) || CFrequencyUtility::IsMAdjustM(freq))
      MergePeriodBar(key, true);
    else if (CFrequencyUtility::IsDAdjustD(freq))
      MergeDailyBar(key);
    else
      MergeIntradayBars(added, w, v, s);
    return TRUE;
  }
  const int total = w + s;
  if (total <= 0) return FALSE;
  try {
    std::vector<KBar> records(static_cast<size_t>(total));
    // Without a main set the window is made from live bars alone, newest ones first in priority:
    // 130 live bars for 100 slots leave out the oldest 30.
    const int n = std::min(total, static_cast<int>(m_vecLiveBars.size()));
    std::copy(m_vecLiveBars.end() - n, m_vecLiveBars.end(), records.begin());
    if (!AddDataSet(0, std::string(), records.data(), total, kHistKindBar, v, s)) return FALSE;
  } catch (const std::bad_alloc&) {
    return FALSE;
  }
  return RebuildPrices();
}

// Leaves the records alone once history reaches today. Otherwise today's bar either overwrites the
// stored one or opens the next slot.
void CTATLBObj::MergeDailyBar(CStockKey* key) {
  const int today = TodayOf(key);
  const int m = MainStored();
  KBar* records = MainRecords();
  if (records == nullptr || m_vecLiveBars.empty() || today == tlbchart::kMissing || today == 0 || m <= 0 ||
      m_nLastHistDate >= today)
    return;
  const KBar& live = m_vecLiveBars.front();
  KBar& last = records[NewestSlot(records, MainCapacity(), m)];
  if (IsSameAdjustedPeriod(key, today, last.date, TRUE)) {
    // The prices, volume, date and time are replaced; the trading date and sequence stay as
    // stored.
    last.date = live.date;
    last.time = live.time;
    last.open = live.open;
    last.high = live.high;
    last.low = live.low;
    last.close = live.close;
    last.volume = live.volume;
  } else {
    NextPeriodSlot(records, MainCapacity(), m) = live;
  }
  RebuildPrices();
}

void CTATLBObj::MergeIntradayBars(int added, int w, int v, int s) {
  const int m = MainStored();
  KBar* records = MainRecords();
  if (records == nullptr || m_vecLiveBars.empty() || m <= 0 || m_nLastHistDate >= m_vecLiveBars.back().date) return;
  const int live = static_cast<int>(m_vecLiveBars.size());
  const std::shared_ptr<CHistData> main = GetMainDataSet();
  // A changed number of shown bars needs another layout of the window, not just a shift.
  if (added > 0 && main->GetCount() != v) {
    MergeIntradayResize(added, w, v, s);
    return;
  }
  if (added <= 0) {
    // No new bar: the newest one is still trading and takes its latest values in place.
    records[m - 1] = m_vecLiveBars.back();
  } else if (main->GetStart() != s) {
    // New bars for a window that starts elsewhere wait for the window's own load.
  } else if (added < m) {
    // Example with 5 stored bars and 1 new one: the records move one left, then the last two live
    // bars go into slots 3 and 4.
    ShiftRecords(records, m, added);
    // The bar before the new ones was still trading when last copied: it takes its final values too.
    const int n = std::min({added + 1, live, m});
    std::copy(m_vecLiveBars.end() - n, m_vecLiveBars.end(), records + (m - n));
  } else {
    // As many new bars as slots or more: no old record remains worth shifting, so the newest live
    // bars are written straight to the end of the window.
    const int n = std::min(live, m);
    std::copy(m_vecLiveBars.end() - n, m_vecLiveBars.end(), records + (m - n));
  }
  RebuildPrices();
}

// Expects at least one live bar, which MergeLiveBars has checked. With strict, used for weeks and
// months, nothing happens once history reaches today; quarter-to-year bars go on.
void CTATLBObj::MergePeriodBar(CStockKey* key, bool strict) {
  const int today = TodayOf(key);
  const int m = MainStored();
  KBar* records = MainRecords();
  if (records == nullptr || m <= 0 || key == nullptr || !key->IsQuoteValid() || today == tlbchart::kMissing || today == 0)
    return;
  if (strict && m_nLastHistDate >= today) return;
  KBar& q = records[NewestSlot(records, MainCapacity(), m)];
  if (IsSameAdjustedPeriod(key, today, q.date, TRUE)) {
    // An undated slot holds nothing to combine with, so it takes the live bar whole.
    if (q.date <= 0)
      q = m_vecLiveBars.front();
    else
      MergeAdjustedPeriodBar(q, key, strict);
  } else {
    // The remembered volume belongs to the finished period and must not be added to the new one.
    m_dLastHistVolume = 0;
    KBar& next = NextPeriodSlot(records, MainCapacity(), m);
    next = m_vecLiveBars.front();
    SetPeriodEndDate(key, next);
  }
  RebuildPrices();
}

void CTATLBObj::MergeAdjustedPeriodBar(KBar& record, CStockKey* key, bool strict) const {
  const int freq = GetFrequency(key);
  const bool week = CFrequencyUtility::IsWAdjustW(freq);
  const bool month = CFrequencyUtility::IsMAdjustM(freq);
  const bool qhy = CFrequencyUtility::IsQHY(freq);
  if (key == nullptr || (!week && !month && !qhy) || m_vecLiveBars.empty()) return;
  const int today = key->IsQuoteValid() ? TodayOf(key) : 0;
  // When history is acknowledged up to today, its bar already contains today's trading.
  if (today == tlbchart::kMissing || today <= 0 || key->GetHistAckDate(GetHistFreq(key, freq)) == today) return;
  KBar k;
  if (!NewestHistRecord(key, freq, k)) return;
  if (k.date <= 0 || record.date <= 0 || (strict && record.date < k.date)) return;
  const KBar& live = m_vecLiveBars.front();
  // Computed afresh from the history record and the live bar, so repeated updates do not add up:
  // with 5000 from history, live volumes of 800 and then 900 give 5800 and then 5900.
  auto merge = [&] {
    record.open = k.open;
    record.high = std::max(live.high, k.high);
    record.low = std::min(k.low, live.low);
    record.close = live.close;
    record.volume = m_dLastHistVolume + live.volume;
  };
  // Used when the history record belongs to an earlier period, so the live bar is the whole of the
  // new one so far.
  auto copy = [&] {
    record.open = live.open;
    record.high = live.high;
    record.low = live.low;
    record.close = live.close;
    record.volume = live.volume;
  };
  if (week) {
    if (WeekStartOf(today) == WeekStartOf(k.date))
      merge();
    else
      copy();
  } else if (month) {
    // Dropping the day leaves year and month, so the same month of another year does not match.
    if (today / 100 == k.date / 100)
      merge();
    else
      copy();
  } else if (IsPeriodOpen(key, freq)) {
    // An older history record leaves the live bar by itself. One with the same trading date is
    // combined, unless today is already in it. A newer one changes nothing.
    if (k.tradingDate < record.tradingDate)
      copy();
    else if (k.tradingDate == record.tradingDate && !IsTodayInHistory(key))
      merge();
  }
}

// Dates a quarter, half-year or year bar by its period's end, counted from the newest history
// record. Other frequencies keep their date.
void CTATLBObj::SetPeriodEndDate(CStockKey* key, KBar& record) const {
  const int months = PeriodMonths(GetFrequency(key));
  if (months == 0) return;
  KBar newest;
  if (!NewestHistRecord(key, GetFrequency(key), newest) || newest.date <= 0) return;
  const int f = newest.date;
  int result = record.date;
  // A record dated before the newest history takes history's date; one dated after it keeps its
  // own.
  if (record.date < f) {
    result = f;
  } else if (record.date == f) {
    if (IsTodayInHistory(key)) {
      result = f;
    } else {
      // The next period ends months later, in the next year past December, on the newest record's day or the
      // month's last day when that month is shorter.
      int year = f / 10000;
      // Example with 3 months from 20241130: month 14 becomes February 2025, whose last day is the
      // 28th, so the result is 20250228.
      int month = f / 100 % 100 + months;
      if (month > tlbchart::kYearMonths) {
        month -= tlbchart::kYearMonths;
        ++year;
      }
      const int day = std::min(f % 100, LastDayOfMonth(year, month));
      result = year * 10000 + month * 100 + day;
    }
  }
  record.date = record.tradingDate = result;
}

BOOL CTATLBObj::IsTodayInHistory(CStockKey* key) const {
  if (key == nullptr || !key->IsQuoteValid()) return FALSE;
  const int today = TodayOf(key);
  if (today == tlbchart::kMissing || today <= 0) return FALSE;
  const int freq = GetFrequency(key);
  const int ack = key->GetHistAckDate(GetHistFreq(key, freq));
  // A known acknowledged date decides alone; the newest record is asked for when there is none.
  if (ack > 0) return today == ack ? TRUE : FALSE;
  KBar newest;
  return NewestHistRecord(key, freq, newest) && newest.date > 0 && newest.date == today ? TRUE : FALSE;
}

// Tells whether a new date still belongs to the stored bar, which decides between updating that
// bar and opening the next.
BOOL CTATLBObj::IsSameAdjustedPeriod(CStockKey* key, int a, int b, BOOL lenient) const {
  // An unknown or impossible date counts as the same period, so an empty slot is filled instead of
  // being followed by a new one.
  if (a == 0 || b == 0 || a == tlbchart::kEpochDate || b == tlbchart::kEpochDate || !IsValidDate(a) || !IsValidDate(b)) return TRUE;
  const int freq = GetFrequency(key);
  // With lenient, two dates that history already covers count as one period, so no further bar is
  // opened for them.
  const bool notAfterHistory = a <= m_nLastHistDate && b <= m_nLastHistDate;
  // Here the two dates are not compared with each other; the quote's month against the newest
  // record decides.
  if (CFrequencyUtility::IsQHY(freq)) return IsPeriodOpen(key, freq);
  if (CFrequencyUtility::IsWAdjustW(freq))
    return WeekStartOf(a) == WeekStartOf(b) || (lenient && notAfterHistory) ? TRUE : FALSE;
  // A month is the same month of the same year: a year-old bar of the same month is another period.
  if (CFrequencyUtility::IsMAdjustM(freq)) return a / 100 == b / 100 || (lenient && notAfterHistory) ? TRUE : FALSE;
  if (CFrequencyUtility::IsDAdjustD(freq)) return a == b || (lenient && notAfterHistory) ? TRUE : FALSE;
  return FALSE;
}

BOOL CTATLBObj::IsPeriodOpen(CStockKey* key, int freq) const {
  const KBar* records = MainRecords();
  if (key == nullptr || (GetMainDataSet() && MainCapacity() == 0)) return TRUE;
  int d = tlbchart::kMissing;
  // The newest date comes from both the held records and history, as either may be ahead of the
  // other.
  if (records != nullptr)
    for (int i = MainStored() - 1; i >= 0; --i)
      if (records[i].date > 0) {
        d = records[i].date;
        break;
      }
  KBar newest;
  if (NewestHistRecord(key, freq, newest)) {
    if (newest.date <= 0 && d <= 0) return TRUE;
    d = d > 0 ? std::max(d, newest.date) : newest.date;
  }
  const int seconds = key->GetField(kFieldQuoteTime);
  if (seconds == tlbchart::kMissing || seconds <= 0) return TRUE;
  const std::time_t t = seconds;
  std::tm local{};
  // The month is taken in the machine's local time zone.
  localtime_r(&t, &local);
  const int year = local.tm_year + 1900;
  const int month = local.tm_mon + 1;
  if (year * 10000 + month * 100 + local.tm_mday <= 0) return TRUE;
  if (d == tlbchart::kMissing) return FALSE;
  // Counts months from the newest record to the quote. A quote in April 2025 against 20250331
  // gives 1, so a new period has begun; against 20250630, an end date still ahead, it gives -2 and
  // the period is open.
  return (year - d / 10000) * 12 + month - d / 100 % 100 < 1 ? TRUE : FALSE;
}

// Works on freshly read records before they become the main set. A day-to-year chart gets one bar
// merged, a minute chart gets all of its live bars at the end, and other frequencies are left
// unchanged.
void CTATLBObj::MergeLiveBarIntoHistory(CStockKey* key, KBar* records, int size, int m) {
  if (m_vecLiveBars.empty() || records == nullptr) return;
  const int freq = GetFrequency(key);
  m = std::min(m, size);
  if (IsDayToYear(freq)) {
    const int today = TodayOf(key);
    if (key == nullptr || !key->IsQuoteValid() || today == tlbchart::kMissing || today == 0 || m <= 0) return;
    const KBar& live = m_vecLiveBars.front();
    KBar& last = records[NewestSlot(records, size, m)];
    // Without usable history there is no period to compare, so the live bar goes into the newest
    // slot.
    bool same = true;
    if (m_nLastHistDate > 0 && m_nLastHistDate != tlbchart::kEpochDate && m_nHistBars > 0) {
      if (m_nLastHistDate >= today && !CFrequencyUtility::IsQHY(freq)) return;
      same = IsSameAdjustedPeriod(key, today, last.date, TRUE) != FALSE;
    }
    if (!same) {
      KBar& next = NextPeriodSlot(records, size, m);
      next = live;
      SetPeriodEndDate(key, next);
    } else if (last.date != 0) {
      // The history part of the period has already been read into this record, so the live bar
      // just widens its range.
      last.high = std::max(last.high, live.high);
      last.low = std::min(last.low, live.low);
      last.close = live.close;
      // Skipped when history already includes today, whose volume would otherwise count twice.
      if (m_nLastHistDate < today || !IsTodayInHistory(key)) last.volume = m_dLastHistVolume + live.volume;
    } else {
      last = live;
      SetPeriodEndDate(key, last);
    }
    return;
  }
  if (!CFrequencyUtility::IsMin(freq) || m <= 0) return;
  const int count = static_cast<int>(m_vecLiveBars.size());
  const KBar& newestLive = m_vecLiveBars.back();
  KBar& last = records[m - 1];
  // History has caught up with the live bars, so they are not appended again; at most the newest
  // volume is refreshed.
  if (BarKey(last.date, 0, last.time) >= BarKey(newestLive.date, 0, newestLive.time) && last.date >= newestLive.date) {
    if (last.time == newestLive.time) last.volume = newestLive.volume;
    return;
  }
  // The slot where the live bars start so that they end at m. For 130 live bars and m = 100 it is
  // -30: the oldest 30 are left out and the rest fill the window.
  const int e = m - count;
  if (e <= 0) {
    std::fill(records, records + size, KBar());
    std::copy(m_vecLiveBars.begin() + (-e), m_vecLiveBars.end(), records);
  } else {
    // History that fills the window moves left by the number of live bars. A shorter one moves
    // just by the overlap: with m = 100, 80 history bars and 30 live ones, e is 70 and the shift
    // is 10.
    if (m_nHistBars >= m)
      ShiftRecords(records, m, count);
    else if (m_nHistBars > 0)
      ShiftRecords(records, m, std::max(0, m_nHistBars - e));
    std::copy(m_vecLiveBars.begin(), m_vecLiveBars.end(), records + e);
  }
  std::fill(records + m, records + size, KBar());
}

// ---- scales and mappings --------------------------------------------------------------------------------------

int CTATLBObj::SlotCenterX(const CRect& rect, int i, int first, int last) {
  // An empty or negative slot range gives 0 and also keeps the division below from dividing by
  // zero.
  if (first < 0 || last < 0 || first > last) return 0;
  // Whole pixels per slot, so any remainder stays free at the right: 100 pixels for 3 slots give
  // 33 each, and the middle slot's centre is at 49.
  const int w = (rect.right - rect.left) / (last - first + 1);
  return static_cast<int>((i - first) * w + rect.left + 0.5 * w);
}

int CTATLBObj::PriceToY(double value, const CRect& rect, double max, double min, bool log) {
  // The logarithmic scale needs positive bounds and prices: a reset scale or a price of 0 maps linearly.
  if (log && max > 0 && min > 0 && value > 0) {
    value = std::log(value);
    max = std::log(max);
    min = std::log(min);
  }
  // A scale without height puts everything at the top edge instead of dividing by zero.
  if (max == min) return rect.top;
  // Prices grow upwards while y grows downwards. With a rectangle from 0 to 100 and a scale from
  // 100 to 200, a price of 150 lands on 50; the 0.5 rounds to the nearest pixel.
  return static_cast<int>((rect.bottom - rect.top) * (max - value) / (max - min) + 0.5 + rect.top);
}

// The inverse of PriceToY: y = 50 on the 0 to 100 rectangle with a scale from 100 to 200 gives
// 150. Both must choose the logarithmic scale by the same bounds, or the cursor's price would not
// match the drawing.
double CTATLBObj::YToPrice(const CRect& rect, int y, double max, double min, bool log) {
  if (rect.bottom == rect.top || max == min) return max;
  const bool logarithmic = log && max > 0 && min > 0;
  if (logarithmic) {
    max = std::log(max);
    min = std::log(min);
  }
  const double p = static_cast<double>(rect.bottom - y) * (max - min) / (rect.bottom - rect.top) + min;
  return logarithmic ? std::exp(p) : p;
}

CRect CTATLBObj::DeflateChartRect(const CRect& rect, int gap) {
  // A gap of 6 takes 4 pixels from each side and 1 from the bottom.
  return CRect(rect.left + gap / 2 + 1, rect.top, rect.right + gap / 2 - gap - 1, rect.bottom - 1);
}

// Tries the odd widths from the widest down, counting 2 extra pixels per box. For 20 boxes in 300
// pixels a width of 13 needs exactly 300 and is refused, while 11 needs 260 and fits.
int CTATLBObj::ChooseBoxWidth(int width, int count) {
  for (int k = tlbchart::kWidestBoxEntry; k >= 1; --k) {
    const int w = 2 * k + 1;
    if (count * (w + 2) < width) return w;
  }
  return tlbchart::kNarrowestBox;
}

double CTATLBObj::PriceMargin(double range, int tick) {
  // A flat range still gets one tick of margin, so the scale has some height.
  if (range <= 0) return tick;
  if (range < tlbchart::kSmallRange) return range * tlbchart::kSmallMarginPercent / 100;
  if (range < tlbchart::kMiddleRange) return range * tlbchart::kMiddleMarginPercent / 100;
  return range * tlbchart::kLargeMarginPercent / 100;
}

// Expects max and min to come in at their start values, widens them over the visible boxes and
// hands back the finished scale. If no box contributed, they return unfinished and the held scale
// is not recalculated.
void CTATLBObj::CalcMainRange(CStockKey* key, CKChartModeData* mode, const CRect& rect, int lastIndex, int slots,
                              double* max, double* min, BOOL reset) {
  if (max == nullptr || min == nullptr || m_vecBoxes.empty() || !GetMainDataSet() || key == nullptr ||
      !key->IsQuoteValid() || rect.IsRectEmpty())
    return;
  // After a reset the range found below is meant to replace the held one instead of being measured
  // against it.
  if (reset) {
    m_dScaleMax[0] = tlbchart::kRangeResetMax;
    m_dScaleMin[0] = tlbchart::kRangeResetMin;
  }
  m_dVolumeMax = -1.0;
  const int end = std::min(GetBoxCount(), m_nFirstVisible + std::max(slots, 0));
  for (int i = m_nFirstVisible; i < end; ++i) {
    const TLBBox& b = m_vecBoxes[static_cast<size_t>(i)];
    if (b.high > 0 && b.low > 0) m_dVolumeMax = std::max(m_dVolumeMax, b.volume);
    if (b.Top() != tlbchart::kMissingValue && b.Bottom() != tlbchart::kMissingValue) {
      *max = std::max(*max, b.Top());
      *min = std::min(*min, b.Bottom());
    }
  }
  const int freq = GetFrequency(key);
  int lastBarDate = 0;
  const KBar* records = MainRecords();
  for (int i = MainStored() - 1; i >= 0 && !lastBarDate; --i) lastBarDate = records[i].date;
  const int up = key->GetField(kFieldLimitUp);
  const int down = key->GetField(kFieldLimitDown);
  // The day's price limits widen the scale when the newest bar is in view on a day-to-year chart
  // of this symbol type.
  if (lastBarDate >= m_nLastHistDate && lastIndex >= m_nTotalBars && up != tlbchart::kMissing && down != tlbchart::kMissing && up > 0 &&
      down > 0 && IsDayToYear(freq) && key->GetAttr().GetSymbolType() == tlbchart::kLimitSymbolType) {
    *max = std::max(*max, static_cast<double>(up));
    *min = std::min(*min, static_cast<double>(down));
  }
  if (*max == tlbchart::kRangeStartMax || *min == tlbchart::kRangeStartMin) return;
  // The held range is replaced when the new one reaches or passes the current scale. Moves inside
  // the scale leave it alone, so the chart does not rescale with each price.
  if (*max >= m_dScaleMax[0] || *min <= m_dScaleMin[0]) {
    m_dRangeMax[0] = *max;
    m_dRangeMin[0] = *min;
  }
  // Starts again from the range without margins; otherwise each call would add margins to the last
  // call's margins.
  m_dScaleMax[0] = m_dRangeMax[0];
  m_dScaleMin[0] = m_dRangeMin[0];
  double top = m_dScaleMax[0];
  double bottom = m_dScaleMin[0];
  CalcPriceScale(key, mode, rect, &top, &bottom);
  m_dScaleMax[0] = *max = top;
  m_dScaleMin[0] = *min = bottom;
}

void CTATLBObj::CalcPriceScale(CStockKey* key, CKChartModeData* mode, const CRect& rect, double* max, double* min) {
  // Cleared before any return, so labels of an earlier scale do not remain.
  m_vecPriceLabels.clear();
  if (key == nullptr || !key->IsQuoteValid() || max == nullptr || min == nullptr) return;
  const CFontRef font = mode != nullptr ? mode->GetSmallerFontRef(1) : nullptr;
  const int h = font != nullptr ? font->GetHeight() : 0;
  const int dec = key->GetAttr().GetDecimalPt();
  const bool tens = key->GetAttr().GetSymbolType() == tlbchart::kTensSymbolType;
  int tick = key->GetAttr().FindSpread(tens ? 1 : static_cast<int>(*max));
  if (tick <= 0) tick = 1;
  // Without a font height there is no label spacing: the scale stays as it is and the axis has no labels.
  if (h <= 0 || (rect.bottom - rect.top) / h == 0 || *max == 0.0 || *min == 0.0) return;
  CRect r = rect;
  r.bottom -= 1;
  double hi = *max;
  double lo = *min;
  // Rounds the bounds outwards to whole steps: with a step of 10, a range from 1187 to 1234
  // becomes 1180 to 1240.
  if (tens) {
    const long top = static_cast<long>(hi);
    const long bottom = static_cast<long>(lo);
    if (top % tlbchart::kTensStep != 0) hi = static_cast<double>((top / tlbchart::kTensStep + 1) * tlbchart::kTensStep);
    if (bottom % tlbchart::kTensStep != 0) lo = static_cast<double>(bottom / tlbchart::kTensStep * tlbchart::kTensStep);
  }
  const double margin = PriceMargin(hi - lo, tens ? tick : std::max(1, key->GetAttr().FindSpread(1)));
  hi += margin;
  // The lower margin is left out when it would take the scale below 0.
  if (lo - margin >= 0) lo -= margin;
  double unit = tick;
  const int type = key->GetAttr().GetSymbolType();
  // High prices are labelled in units larger by the symbol's decimal factor, which spares the
  // labels needless decimals.
  if (!tens && type != tlbchart::kExcludedType && lo / tick >= tlbchart::kWholeUnitTicks && lo / Pow10(dec) > tlbchart::kWholeUnitPrice)
    unit = Pow10(dec) * tick;
  if (hi > lo && r.bottom > r.top) {
    const double perUnit = (r.bottom - r.top) * unit / (hi - lo);
    // The fewest whole units that keep labels a text height plus gap apart: 20 pixels needed at 3
    // pixels per unit give 7 units.
    double step = std::ceil((h + tlbchart::kLabelGap) / perUnit) * unit;
    if (tens && std::fmod(step, tlbchart::kTensStep) != 0) step = (std::floor(step / tlbchart::kTensStep) + 1) * tlbchart::kTensStep;
    if (step > 0) {
      // Finds the decimals a label needs from the unit itself: 0.050000 is trimmed to 0.05 and
      // gives 2, while 1.000000 is trimmed to "1." and gives 0.
      std::string text = StrFormat("%f", unit / Pow10(dec));
      while (!text.empty() && text.back() == '0') text.pop_back();
      const size_t dot = text.find('.');
      const int n = dot == std::string::npos ? 0 : static_cast<int>(text.size() - dot - 1);
      // Values formatted by FormatAreaValue get one decimal more than the axis labels.
      m_nDecimals[0] = n + 1;
      // Starts at the highest multiple of the step within the scale and goes down; a label exactly
      // on the lower bound is left out.
      for (double v = std::trunc(hi / step) * step; v > lo; v -= step)
        m_vecPriceLabels.emplace_back(PriceToY(v, r, hi, lo, m_bLogScale), FormatScaledValue(key, v, n));
    }
  }
  m_dScaleMax[0] = *max = hi;
  m_dScaleMin[0] = *min = lo;
}

std::string CTATLBObj::FormatScaledValue(const CStockKey* key, double value, int decimals) {
  const int dec = key != nullptr ? key->GetAttr().GetDecimalPt() : 0;
  // Example: 12345 with 3 decimal places is 12.345000, and 2 decimals give 12.34.
  std::string text = StrFormat("%f", value / Pow10(dec));
  const size_t dot = text.find('.');
  if (dot == std::string::npos) return text;
  // Cut, not rounded.
  return decimals <= 0 ? text.substr(0, dot) : text.substr(0, std::min(text.size(), dot + 1 + decimals));
}

BOOL CTATLBObj::FormatAreaValue(const CStockKey* key, int area, double value, std::string& out) const {
  if (area != 0 || key == nullptr) return FALSE;
  // Unlike the axis labels, this value is rounded by the formatting.
  out = StrFormat("%.*f", m_nDecimals[0], value / Pow10(key->GetAttr().GetDecimalPt()));
  return TRUE;
}

void CTATLBObj::GetCursorDayCount(int date, int freq, int& out) const {
  // Without a main set or with the cursor outside the array, out keeps the caller's value.
  if (!GetMainDataSet() || m_nCursorIndex < 0 || m_nCursorIndex >= MainCapacity()) return;
  const int stored = MainStored();
  if (stored <= 0) {
    if (date > 0) out = 1;
    return;
  }
  CountCursorDays(MainRecords(), stored, m_nCursorIndex, m_nLastHistDate, date, IsIntraday(freq), out);
}
