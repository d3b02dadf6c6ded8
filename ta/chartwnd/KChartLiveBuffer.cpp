/*
 * Fills three bars from stored history and joins today's quote to their end. Refresh clears the
 * buffer, places the fetched records right-aligned, then judges from the acknowledged history date
 * or the newest record whether today is still missing. If it is, RebuildBarsFromQuote shifts the
 * kept bars and writes new ones, or MergeQuoteIntoBar folds today into the running week, month or
 * longer bar. Quarter, half-year and year bars are last dated through PeriodBarDate, which needs
 * the bar to carry the quote's date first. Volumes from the quote are scaled by trade unit over
 * stored lot size.
 */
#include "ta/chartwnd/KChartLiveBuffer.h"

#include <algorithm>
#include <cstdlib>
#include <string>

#include "config/ValueTests.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/TAStockKey.h"
#include "platform/core/Time.h"
#include "ta/kchart/KBarDates.h"

namespace {

// Statuses (trial matching) under which the last tick stands for the quote's price and volume.
constexpr int kLiveStatusTickA = 52;
constexpr int kLiveStatusTickB = 53;
constexpr int kLiveTickSeries = 1;
// Tick types whose ticks carry a trading date of their own; for others the key's trading date is
// used.
constexpr int kLiveDatedTickTypes[] = {7, 44, 45};
constexpr int kLiveSymbolType12 = 12;
// For this type the bid stands for the closing price, both in a new day bar and in a merged one.
constexpr int kLiveSymbolType17 = 17;
constexpr int kLiveNoDate = 19700101;
constexpr int kLiveLastFreq = 22;
// The quarter, half-year and year codes and their months per period.
constexpr int kLiveQuarterFreq = 14;
constexpr int kLiveHalfYearFreq = 15;
constexpr int kLiveYearFreq = 16;

bool LivePresent(int value) { return value != kMissingInt; }

// Rejects zero, the 19700101 placeholder, years beyond four digits and day parts outside 1 to 31,
// so 20240100 fails.
bool LiveValidDate(int date) { return date > kLiveNoDate && date / 10000 < 10000 && date % 100 >= 1 && date % 100 <= 31; }

// Seconds since midnight as HHMMSS: 34215 gives 9, 30 and 15, hence 93015.
int LiveHHMMSS(int seconds) { return seconds / 3600 * 10000 + seconds / 60 % 60 * 100 + seconds % 60; }

// Days since a fixed epoch of a YYYYMMDD date (proleptic Gregorian), for week arithmetic.
long LiveDayNumber(int date) { return DayNumberOfDate(date); }

// The day before a date's week (weeks run Sunday to Saturday): the date minus its weekday + 1.
long LiveSaturdayBefore(int date) {
  // The days of one week share one result. Wednesday 20240103 has weekday 3 and steps back 4 days
  // to 20231230; Sunday 20231231 has weekday 0 and steps back 1 day to the same Saturday.
  const long day = LiveDayNumber(date);
  // Day 0 of the epoch above (0000-03-01) was a Wednesday: Sunday = 0.
  const long weekday = ((day + 3) % 7 + 7) % 7;
  return day - (weekday + 1);
}

// The quote is stood for by its last tick while the exchange runs trial matching.
bool LiveUsesLastTick(const CStockKey* key) {
  const int status = key->GetField(kFieldStatus);
  // The index must be above 0 because LiveLastTickField reads the tick at index - 1.
  return (status == kLiveStatusTickA || status == kLiveStatusTickB) && key->GetTickCurrentIndex(kLiveTickSeries) > 0;
}

int LiveLastTickField(const CStockKey* key, int field) {
  return key->GetTickField(kLiveTickSeries, key->GetTickCurrentIndex(kLiveTickSeries) - 1, field);
}

// A volume field as a number; symbols of type 12 carry volumes whose text is the exact figure.
double LiveVolumeOf(const CStockKey* key, int field) {
  if (key->GetAttr().GetSymbolType() == kLiveSymbolType12) {
    std::string text;
    key->GetFieldString(field, text, 0);
    return text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
  }
  const int value = key->GetField(field);
  return LivePresent(value) ? value : 0;
}

// A trade's volume; a fractional-price symbol's is its exact text, and 0 when the symbol has no denominator.
double LiveTickVolume(const CStockKey* key, int index) {
  if (key->GetAttr().GetSymbolType() == kLiveSymbolType12) {
    const int denominator = GetPriceDenominator(key);
    if (!LivePresent(denominator) || denominator <= 0) return 0;
    std::string text;
    key->GetTickFieldString(kLiveTickSeries, index, kTickFieldVolume, text);
    return text.empty() ? 0 : std::strtod(text.c_str(), nullptr);
  }
  const int volume = key->GetTickField(kLiveTickSeries, index, kTickFieldVolume);
  return LivePresent(volume) ? volume : 0;
}

}  // namespace

void CKChartLiveBuffer::Shift() {
  m_bars[0] = m_bars[1];
  m_bars[1] = m_bars[2];
  m_bars[2] = KBar{};
}

void CKChartLiveBuffer::ShiftFor(int n) {
  // Three shifts already zero the whole buffer, so larger counts are capped.
  for (int i = 0; i < std::min(n, kSize); ++i) Shift();
}

int CKChartLiveBuffer::QuoteDate(const CStockKey* key) {
  const int end = key->GetEndDate();
  return LivePresent(end) ? end : key->GetTradingDate();
}

int CKChartLiveBuffer::MapExchangeFreq(const CStockKey* key, int freq, BOOL showExchangeDays) {
  if (key == nullptr) return freq;
  return GetHistoryFreqCode(freq, showExchangeDays != FALSE, key->GetAttr().GetSymbolType());
}

void CKChartLiveBuffer::PlaceAtEnd(const KBar* records, int n) {
  // Short results are right-aligned: two records land in bars 1 and 2 and bar 0 stays zero. A
  // count of zero or less copies nothing.
  n = std::min(n, kSize);
  for (int i = 0; i < n; ++i) m_bars[static_cast<size_t>(kSize - n + i)] = records[i];
}

BOOL CKChartLiveBuffer::Refresh(CStockKey* key, int freq, int date, BOOL showExchangeDays) {
  m_showExchangeDays = showExchangeDays;
  Clear();
  if (key == nullptr || !key->IsQuoteValid()) return FALSE;
  // One value stands for "latest" from here on, since the branches below compare with -1.
  if (date <= 0) date = -1;
  const int today = QuoteDate(key);
  if (!LivePresent(today)) return FALSE;
  if (freq < CFrequencyUtility::kTick || freq > kLiveLastFreq) return FALSE;
  const int mapped = MapExchangeFreq(key, freq, showExchangeDays);
  if (CFrequencyUtility::IsTick(freq)) {
    CLibArray<KVHistTick> ticks;
    const int n = std::min(key->GetNewTickData(date, 0, kSize, 0, ticks, 1, 1), kSize);
    for (int i = 0; i < n; ++i) {
      const KVHistTick& tick = ticks[static_cast<size_t>(i)];
      KBar& bar = m_bars[static_cast<size_t>(kSize - n + i)];
      bar.date = tick.date;
      bar.tradingDate = tick.tradingDate;
      bar.time = tick.time;
      bar.volume = tick.volume;
      bar.sequence = tick.sequence;
      bar.open = bar.high = bar.low = bar.close = tick.price;
    }
    // The quote's ticks are added when the latest fetched tick is from before today, or when there
    // is none.
    if (date == -1 && (n == 0 || m_bars[kSize - 1].date < today)) RebuildBarsFromQuote(key, freq);
    return TRUE;
  }
  CLibArray<KBar> records;
  if (CFrequencyUtility::IsDAdjustD(freq)) {
    PlaceAtEnd(records.get(), key->GetNewHistData(mapped, date, 0, kSize, 0, records, 1, 1));
    if (date == -1) {
      // An acknowledged date before today means the history lacks today's bar; an empty history
      // needs one as well.
      if (key->GetHistAckDate(freq) < today || key->GetHistDataCount(mapped) == 0) RebuildBarsFromQuote(key, freq);
    } else if (date == today) {
      RebuildBarsFromQuote(key, freq);
    }
    return TRUE;
  }
  if (freq >= CFrequencyUtility::kDaily + 1 && freq <= kLiveYearFreq) {
    const int n = key->GetNewHistData(mapped, date, 0, kSize, 0, records, 1, 1);
    PlaceAtEnd(records.get(), n);
    // Bars of a requested day are returned as stored; the quote joins in the latest bars.
    if (date != -1) return TRUE;
    const int ack = key->GetHistAckDate(freq);
    const int count = key->GetHistDataCount(mapped);
    // History that already covers today must not be merged again, or today's volume would be
    // counted twice.
    if (ack >= today && count != 0) return TRUE;
    // Quarter and longer bars are compared by the newest bar's own date, which may lie ahead of
    // today; weeks and months by the acknowledged date. A stored 20240630 with today 20240520 is
    // still running, so the quote is merged.
    const int m = CFrequencyUtility::IsQHY(freq) ? m_bars[kSize - 1].date : ack;
    if (count != 0 && n > 0 && !IsNewPeriod(m, today, freq))
      MergeQuoteIntoBar(key, m_bars[kSize - 1]);
    else
      RebuildBarsFromQuote(key, freq);
    return TRUE;
  }
  // The remaining frequencies are read with freq itself, not with the mapped code.
  const int n = key->GetNewHistData(freq, date, 0, kSize, 0, records, 1, 1);
  PlaceAtEnd(records.get(), n);
  const int newest = n > 0 ? m_bars[kSize - 1].date : 0;
  if ((date == -1 && newest < today) || (date != -1 && date == today)) RebuildBarsFromQuote(key, freq);
  return TRUE;
}

void CKChartLiveBuffer::RebuildBarsFromQuote(CStockKey* key, int freq) {
  const int today = QuoteDate(key);
  if (!LivePresent(today)) return;
  int lot = key->GetDBLotSize(freq);
  if (lot <= 0) lot = 1;
  int unit = key->GetField(kFieldTradeUnit);
  if (!LivePresent(unit) || unit <= 0) unit = 1;
  // Converts quote volumes to the stored lot: with unit 100 and lot 1000, a volume of 50 becomes
  // 5. Missing or non-positive inputs count as 1, which also keeps the division valid.
  const double scale = static_cast<double>(unit) / lot;
  // Without a last price the method leaves before any shift, so the fetched bars stay as they are.
  if (!LivePresent(key->GetField(kFieldLast))) return;
  if (CFrequencyUtility::IsMin(freq)) {
    auto* taKey = dynamic_cast<CTAStockKey*>(key);
    CLibArray<MinTickRecord> minutes;
    const int n = taKey != nullptr ? taKey->GetMinTickData(freq, minutes) : 0;
    if (n <= 0) return;
    // Room is made before writing. With n = 5 the buffer is emptied and records 4, 3 and 2 go to
    // bars 2, 1 and 0.
    ShiftFor(n);
    for (int i = 0; i < std::min(n, kSize); ++i) {
      const MinTickRecord& record = minutes[static_cast<size_t>(n - 1 - i)];
      KBar& bar = m_bars[static_cast<size_t>(kSize - 1 - i)];
      bar = KBar{};
      bar.date = today;
      bar.tradingDate = record.tradingDate;
      bar.time = LiveHHMMSS(record.seconds);
      bar.open = record.open;
      bar.high = record.high;
      bar.low = record.low;
      bar.close = record.close;
      bar.volume = record.volume * scale;
      // Fractional-price symbols count their minute volumes in denominator parts.
      if (key->GetAttr().GetSymbolType() == kLiveSymbolType12) {
        const int denominator = GetPriceDenominator(key);
        if (LivePresent(denominator) && denominator > 0) bar.volume /= denominator;
      }
    }
    return;
  }
  if (CFrequencyUtility::IsTick(freq)) {
    const int n = key->GetTickCurrentIndex(kLiveTickSeries);
    if (n <= 0) return;
    ShiftFor(n);
    const int tickType = key->GetTickType(kLiveTickSeries);
    const bool dated = std::find(std::begin(kLiveDatedTickTypes), std::end(kLiveDatedTickTypes), tickType) !=
                       std::end(kLiveDatedTickTypes);
    for (int i = 0; i < std::min(n, kSize); ++i) {
      const int index = n - 1 - i;
      const int seconds = key->GetTickField(kLiveTickSeries, index, kTickFieldTime);
      const int price = key->GetTickField(kLiveTickSeries, index, kFieldLast);
      // Ticks are read newest first, so an unusable one ends the fill and the older slots made by
      // the shift stay zero.
      if (!LivePresent(seconds) || !LivePresent(price) || seconds == 0 || price == 0) break;
      KBar& bar = m_bars[static_cast<size_t>(kSize - 1 - i)];
      bar = KBar{};
      bar.date = today;
      bar.time = LiveHHMMSS(seconds);
      int trading = dated ? key->GetTickField(kLiveTickSeries, index, kTickFieldTradingDate) : kMissingInt;
      // The trading date falls back from the tick to the key and then to the quote's date.
      if (!LiveValidDate(trading)) trading = key->GetTradingDate();
      bar.tradingDate = LivePresent(trading) ? trading : today;
      bar.open = bar.high = bar.low = bar.close = price;
      bar.volume = LiveTickVolume(key, index) * scale;
    }
    return;
  }
  const bool lastTick = LiveUsesLastTick(key);
  const int price = lastTick ? LiveLastTickField(key, kFieldLast) : key->GetField(kFieldLast);
  // The other frequencies get one new bar; the oldest kept bar drops out.
  Shift();
  KBar& bar = m_bars[kSize - 1];
  bar.date = today;
  bar.tradingDate = today;
  bar.time = 0;
  const int open = key->GetField(kFieldOpen);
  const int high = key->GetField(kFieldHigh);
  const int low = key->GetField(kFieldLow);
  bar.open = LivePresent(open) ? open : price;
  bar.high = LivePresent(high) ? high : price;
  bar.low = LivePresent(low) ? low : price;
  if (key->GetAttr().GetSymbolType() == kLiveSymbolType17 && LivePresent(key->GetField(kFieldBid)))
    bar.close = key->GetField(kFieldBid);
  else
    bar.close = price;
  if (lastTick) {
    const int volume = LiveLastTickField(key, kFieldTotalVolume);
    bar.volume = LivePresent(volume) ? volume * scale : 0;
  } else {
    bar.volume = LiveVolumeOf(key, kFieldTotalVolume) * scale;
  }
  // Must follow the date assignment above, because the period end is worked out from today's date
  // in the bar.
  if (CFrequencyUtility::IsQHY(freq)) SetPeriodBarDate(key, freq, bar);
}

// Expects a bar that does not yet contain today, since the day's volume is added to it. High and
// low can just widen the bar's range, and the open is kept.
void CKChartLiveBuffer::MergeQuoteIntoBar(CStockKey* key, KBar& bar) const {
  if (key == nullptr || !LivePresent(QuoteDate(key))) return;
  const int high = key->GetField(kFieldHigh);
  const int low = key->GetField(kFieldLow);
  // Zero prices are skipped as well as missing ones; a zero low would otherwise win the minimum.
  if (LivePresent(high) && high > 0) bar.high = std::max(bar.high, high);
  if (LivePresent(low) && low > 0) bar.low = std::min(bar.low, low);
  const bool lastTick = LiveUsesLastTick(key);
  int price = lastTick ? LiveLastTickField(key, kFieldLast) : key->GetField(kFieldLast);
  if (key->GetAttr().GetSymbolType() == kLiveSymbolType17) price = key->GetField(kFieldBid);
  if (LivePresent(price) && price > 0) bar.close = price;
  int lot = key->GetDBLotSize(CFrequencyUtility::kDaily);
  if (lot <= 0) lot = 1;
  int unit = key->GetField(kFieldTradeUnit);
  if (!LivePresent(unit) || unit <= 0) unit = 1;
  const double volume = lastTick ? LiveLastTickField(key, kFieldTotalVolume) : LiveVolumeOf(key, kFieldTotalVolume);
  // The last-tick path returns the raw field, so the missing number has to be excluded here. A bar
  // of 5000 with a day volume of 200, unit 1000 and lot 1000 becomes 5200.
  if (volume > 0 && volume != static_cast<double>(kMissingInt)) bar.volume += volume * unit / lot;
}

BOOL CKChartLiveBuffer::IsNewPeriod(int a, int b, int freq) {
  // The order of these tests decides the mixed cases: with both dates 0 the answer is TRUE.
  if (a == 0) return TRUE;
  if (b == 0) return FALSE;
  if (b == kLiveNoDate) return TRUE;
  if (a == kLiveNoDate) return FALSE;
  if (CFrequencyUtility::IsWAdjustW(freq)) return LiveSaturdayBefore(a) != LiveSaturdayBefore(b);
  if (CFrequencyUtility::IsMAdjustM(freq)) return a / 100 != b / 100;
  // Counts months from a to b, which works because a is a period end: 20241231 to 20250102 gives
  // 12 + 1 - 12 = 1, a new period, while 20240630 to 20240520 gives -1.
  if (CFrequencyUtility::IsQHY(freq)) return (b / 10000 - a / 10000) * 12 + b / 100 % 100 - a / 100 % 100 > 0;
  return TRUE;
}

BOOL CKChartLiveBuffer::IsQuoteDateStored(int today, int ackDate, int newestStored) {
  if (!LiveValidDate(today)) return FALSE;
  // A valid acknowledged date decides alone, even if the newest stored bar is dated today.
  if (LiveValidDate(ackDate)) return today == ackDate;
  return LiveValidDate(newestStored) && newestStored == today;
}

int CKChartLiveBuffer::PeriodBarDate(int d, int stored, int freq, BOOL quoteStored) {
  int months = 0;
  if (freq == kLiveQuarterFreq) months = 3;
  else if (freq == kLiveHalfYearFreq) months = 6;
  else if (freq == kLiveYearFreq) months = 12;
  // Frequencies without a period length, and calls without a usable stored date, leave d
  // unchanged.
  if (months == 0 || !LiveValidDate(stored)) return d;
  if (d < stored) return stored;
  if (d > stored || quoteStored) return d;
  // The stored period has closed: the quote opens the next one, dated on its end.
  const int month = stored / 100 % 100;
  // Within the year the month is raised: quarter 20240630 becomes 20240930. Past December the year
  // advances and months is the new month, which fits a stored December date: 20241231 becomes
  // 20250331.
  return month + months < 13 ? stored + months * 100 : (stored / 10000 + 1) * 10000 + months * 100 + stored % 100;
}

// Reads through the same mapped code as the history, so m_showExchangeDays must already be set by
// Refresh.
int CKChartLiveBuffer::NewestStoredDate(CStockKey* key, int freq) const {
  CLibArray<KBar> newest;
  const int n = key->GetNewKData(MapExchangeFreq(key, freq, m_showExchangeDays), -1, 0, 0, 1, 1, 0, newest);
  return n > 0 ? newest[static_cast<size_t>(n - 1)].date : 0;
}

void CKChartLiveBuffer::SetPeriodBarDate(CStockKey* key, int freq, KBar& bar) const {
  const int stored = NewestStoredDate(key, freq);
  // Without a usable stored date the bar keeps the quote's date.
  if (!LiveValidDate(stored)) return;
  const BOOL quoteStored = key->IsQuoteValid() && IsQuoteDateStored(QuoteDate(key), key->GetHistAckDate(freq), stored);
  bar.date = PeriodBarDate(bar.date, stored, freq, quoteStored);
  bar.tradingDate = bar.date;
}
