/*
 * Answers history bars and analysis series from a cache and fetches them from the simulated market
 * only when an entry is new or from another trading date. A request checks its arguments and the
 * failure switch, looks up the entry under HeldMutex, copies the result out and, after a fetch,
 * posts its arrival once the mutex is released. DayCodeOf separates the day-based codes, which
 * take the market's period bars, from the minute codes, which are merged from one-minute bars. The
 * instant value and the trading date bypass the cache.
 */
#include "ext/marketdata/HQHistory.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQLibrary.h"
#include "platform/core/FrequencyTable.h"
#include "sim/market/SimBoardSeries.h"
#include "sim/market/SimHistory.h"
#include "sim/market/SimSeries.h"

namespace {

using hqlib::Fails;
using hqlib::Lib;

constexpr int kCodeTick = 1;
constexpr int kCodeAdjustOffset = 3;     // 11-13 are 8-10 adjusted
constexpr int kCodeExchangeOffset = 16;  // 24-26 are 8-10, 27-29 are 14-16 of the exchange
constexpr int kServerMinuteLengths[] = {HQ_FREQ_MIN1, HQ_FREQ_MIN5, HQ_FREQ_MIN15, HQ_FREQ_MIN30, HQ_FREQ_MIN60};

struct DayCode {
  SimPeriod period;
  bool adjusted;
};

// The day-based codes; false for the others.
bool DayCodeOf(int code, DayCode* out) {
  // The exchange's codes are folded first and land on 8-10 or 14-16, never on 11-13, so they
  // cannot come out adjusted. Code 28 becomes 15, HalfYear; code 12 becomes 9, Week, with adjusted
  // set.
  if (code >= 24 && code <= 26) code -= kCodeExchangeOffset;
  if (code >= 27 && code <= 29) code -= 13;
  bool adjusted = false;
  if (code >= 11 && code <= 13) {
    code -= kCodeAdjustOffset;
    adjusted = true;
  }
  static const std::map<int, SimPeriod> kPeriods = {{8, SimPeriod::Day},      {9, SimPeriod::Week},
                                                     {10, SimPeriod::Month},   {14, SimPeriod::Quarter},
                                                     {15, SimPeriod::HalfYear}, {16, SimPeriod::Year}};
  auto it = kPeriods.find(code);
  if (it == kPeriods.end()) return false;
  *out = {it->second, adjusted};
  return true;
}

HQHistBar ToHistBar(const SimBar& b, int time, int sequence) {
  HQHistBar h;
  h.date = b.date;
  h.tradingDate = b.date;
  h.time = time;
  h.sequence = sequence;
  h.open = SimPriceToDouble(b.open);
  h.high = SimPriceToDouble(b.high);
  h.low = SimPriceToDouble(b.low);
  h.close = SimPriceToDouble(b.close);
  h.volume = static_cast<double>(b.volume);
  return h;
}

// Quarter, half-year and year bars are dated by the last day of their period, also while the period still
// runs, so a date in the period's months is never after its bar's: the charts tell a running period from a new
// one by the month. Other bars keep the last day they hold.
int PeriodBarDate(int date, SimPeriod period) {
  const int months = period == SimPeriod::Quarter ? 3 : period == SimPeriod::HalfYear ? 6 : period == SimPeriod::Year ? 12 : 0;
  if (months == 0) return date;
  const int year = date / 10000;
  // For 20240510 and a quarter, (5 - 1) / 3 + 1 = 2, times 3 is month 6. The day before the first
  // of the next month is then 20240630, with no need for month lengths; month 12 rolls over to 1
  // January of the next year.
  const int endMonth = ((date / 100 % 100 - 1) / months + 1) * months;
  const int nextMonthFirst = endMonth == 12 ? (year + 1) * 10000 + 101 : year * 10000 + (endMonth + 1) * 100 + 1;
  return CSimClock::DateOfDay(CSimClock::DayNumber(nextMonthFirst) - 1);
}

std::vector<HQHistBar> FetchBars(CSimMarket& m, const SimSymbol& s, int code) {
  std::vector<HQHistBar> out;
  DayCode day;
  if (DayCodeOf(code, &day)) {
    const std::vector<SimBar> bars = m.PastPeriodBars(s, day.period, day.adjusted);
    out.reserve(bars.size());
    for (size_t i = 0; i < bars.size(); ++i) {
      out.push_back(ToHistBar(bars[i], 0, static_cast<int>(i)));
      out.back().date = out.back().tradingDate = PeriodBarDate(bars[i].date, day.period);
    }
    return out;
  }
  const int minutes = FrequencyMinutes(code);
  const std::vector<SimBar> bars = CSimHistory::MergeMinutes(m.PastMinuteBars(s), minutes);
  const bool byEnd = HQIsServerFreq(code) != FALSE;
  out.reserve(bars.size());
  for (size_t i = 0; i < bars.size(); ++i) {
    int minute = bars[i].time / 100 * 60 + bars[i].time % 100;
    // A ten-minute bar ending at 910 is not a length the service makes itself, so it moves from
    // minute 550 to 540 and is stamped 90000, its start. A five-minute bar ending at 905 stays at
    // its end, 90500.
    if (!byEnd) minute -= minutes;
    out.push_back(ToHistBar(bars[i], minute / 60 * 10000 + minute % 60 * 100, static_cast<int>(i)));
  }
  return out;
}

// What the service holds, for the market of one generation.
// Each entry remembers the trading date it was fetched on: a new trading day fetches (and announces) it again.
struct Held {
  std::uint64_t generation = 0;
  // The int beside the bars is the trading date of the fetch. A fresh entry has 0 there, which
  // matches no real date, so the first request fetches.
  std::map<std::pair<int, int>, std::pair<int, std::vector<HQHistBar>>> bars;  // (symbol index, code)
  std::map<std::tuple<int, int, int, std::string>, std::pair<int, std::vector<HQTARecord>>> series;
};

std::mutex& HeldMutex() {
  static std::mutex m;
  return m;
}

// Drops everything held when the library's generation has changed. The returned object is shared,
// so callers hold HeldMutex for as long as they use it or a pointer into it, such as the one
// HeldBars returns.
Held& HeldNow() {
  static Held held;
  if (held.generation != Lib().Generation()) {
    held = Held();
    held.generation = Lib().Generation();
  }
  return held;
}

// For history, first is the frequency, and second and text are ignored. For analysis data, first
// is the type and second the frequency, and the text is cut if needed so that its terminating zero
// still fits; that zero counts in the posted size.
void PostArrival(int type, const SimSymbol& s, int first, int second, const std::string& text) {
  char payload[HQ_NOTIFY_SIZE] = {};
  std::memcpy(payload, s.id.data(), std::min<size_t>(s.id.size(), HQ_ID_FIELD));
  std::memcpy(payload + HQ_OFS_HIST_FREQ, &first, sizeof first);
  size_t size = HQ_OFS_HIST_FREQ + sizeof first;
  if (type == HQ_NOTIFY_TA_DATA) {
    std::memcpy(payload + HQ_OFS_TA_FREQ, &second, sizeof second);
    const size_t n = std::min<size_t>(text.size(), HQ_NOTIFY_SIZE - HQ_OFS_TA_TEXT - 1);
    std::memcpy(payload + HQ_OFS_TA_TEXT, text.data(), n);
    size = HQ_OFS_TA_TEXT + n + 1;
  }
  Lib().Post(type, payload, size);
}

// Held bars of a symbol and code, fetched (and announced) on the first request; null for a code without history.
const std::vector<HQHistBar>* HeldBars(const SimSymbol& s, int code, bool* fetched) {
  Held& held = HeldNow();
  auto& entry = held.bars[std::make_pair(s.index, code)];
  const int today = Lib().WithMarket([&](CSimMarket& m) { return m.TodayOf(s); });
  *fetched = entry.first != today;
  // The date is stored even when the market returns no bars, so an empty history is not fetched
  // again on the same trading date.
  if (*fetched) entry = {today, Lib().WithMarket([&](CSimMarket& m) { return FetchBars(m, s, code); })};
  return &entry.second;
}

}  // namespace

BOOL HQIsHistFreq(int frequency) {
  DayCode day;
  return (frequency != kCodeTick && FrequencyMinutes(frequency) > 0) || DayCodeOf(frequency, &day) ? TRUE : FALSE;
}

BOOL HQIsServerFreq(int frequency) {
  DayCode day;
  if (DayCodeOf(frequency, &day)) return TRUE;
  const int minutes = FrequencyMinutes(frequency);
  return std::find(std::begin(kServerMinuteLengths), std::end(kServerMinuteLengths), minutes) !=
                 std::end(kServerMinuteLengths) && minutes > 0
             ? TRUE
             : FALSE;
}

void HQSetHistoryYears(int years) {
  Lib().WithMarket([years](CSimMarket& m) { m.SetHistoryYears(years); });
}

BOOL HQGetHistBars(const std::string& id, int frequency, std::vector<HQHistBar>* bars) {
  const SimSymbol* s = hqlib::FindTrimmedSymbol(id);
  // The code has to pass HQIsHistFreq here, because FetchBars treats whatever is not day-based as
  // a minute length.
  if (s == nullptr || bars == nullptr || !HQIsHistFreq(frequency) || Fails(HQOp::GetHistory)) return FALSE;
  bool fetched = false;
  {
    std::lock_guard<std::mutex> lock(HeldMutex());
    *bars = *HeldBars(*s, frequency, &fetched);
  }
  // Posted after the lock is released: HeldMutex is not recursive, so a receiver asking for the
  // bars during the post would otherwise block on it.
  if (fetched) PostArrival(HQ_NOTIFY_HIST_DATA, *s, frequency, 0, std::string());
  return TRUE;
}

BOOL HQIsAdjustDataAvailable(const std::string& id) {
  const SimSymbol* s = hqlib::FindTrimmedSymbol(id);
  if (s == nullptr) return FALSE;
  return Lib().WithMarket([&](CSimMarket& m) { return m.ExRightsOf(*s).date != 0; }) ? TRUE : FALSE;
}

BOOL HQIsTASupported(const std::string& id, int type, int frequency, int* values) {
  const SimSymbol* s = hqlib::FindTrimmedSymbol(id);
  DayCode day;
  if (values) *values = 0;
  if (s == nullptr || !DayCodeOf(frequency, &day) || !CSimSeries::Serves(type, *s)) return FALSE;
  if (values) *values = CSimSeries::ValueCount(type);
  return TRUE;
}

BOOL HQGetTASeries(const std::string& id, int type, int frequency, const std::string& text,
                   std::vector<HQTARecord>* records, int* values) {
  // HQIsTASupported has already found the symbol and accepted the code, which is why the lookup
  // and DayCodeOf below go unchecked.
  if (records == nullptr || !HQIsTASupported(id, type, frequency, values) || Fails(HQOp::GetHistory)) return FALSE;
  const SimSymbol* s = hqlib::FindTrimmedSymbol(id);
  DayCode day;
  DayCodeOf(frequency, &day);
  bool fetched = false;
  {
    std::lock_guard<std::mutex> lock(HeldMutex());
    Held& held = HeldNow();
    // The text is part of the key, so each text has its own records. The frequency is too, so
    // codes 8 and 11 are held apart although only the period reaches Records.
    auto& entry = held.series[std::make_tuple(s->index, type, frequency, text)];
    const int today = Lib().WithMarket([&](CSimMarket& m) { return m.TodayOf(*s); });
    fetched = entry.first != today;
    if (fetched) {
      std::vector<HQTARecord> out;
      Lib().WithMarket([&](CSimMarket& m) {
        std::vector<int> dates;
        for (const SimBar& b : m.PastDayBars(*s)) dates.push_back(b.date);
        for (const SimSeriesRecord& r : CSimSeries::Records(m.Seed(), type, *s, text, dates, day.period)) {
          HQTARecord rec;
          rec.date = r.date;
          std::copy(std::begin(r.value), std::end(r.value), rec.value);
          out.push_back(rec);
        }
      });
      entry = {today, std::move(out)};
    }
    *records = entry.second;
  }
  if (fetched) PostArrival(HQ_NOTIFY_TA_DATA, *s, type, frequency, text);
  return TRUE;
}

BOOL HQGetTAInstant(const std::string& id, int type, const std::string& text, HQTARecord* record) {
  if (record == nullptr || type != kSimOpeningDataType || Fails(HQOp::GetHistory)) return FALSE;
  const SimSymbol* s = hqlib::FindTrimmedSymbol(id);
  if (s == nullptr) return FALSE;
  // The value is asked of the market on every call, neither held nor announced.
  const std::optional<SimSeriesRecord> today =
      Lib().WithMarket([&](CSimMarket& m) { return SimOpeningToday(m, *s, text); });
  if (!today) return FALSE;
  record->date = today->date;
  std::copy(std::begin(today->value), std::end(today->value), record->value);
  return TRUE;
}

int HQGetTradingDate(const std::string& id) {
  const SimSymbol* s = hqlib::FindTrimmedSymbol(id);
  return s == nullptr ? 0 : Lib().WithMarket([&](CSimMarket& m) { return m.TodayOf(*s); });
}

int HQGetDataIndexByDate(LPARAM symbol, int frequency, int date, int time, int /*appId*/) {
  const auto& symbols = Lib().Universe().Symbols();
  // Handles count from 1: handle 1 is symbols[0], and 0 or less is no symbol.
  if (symbol <= 0 || symbol > static_cast<LPARAM>(symbols.size())) return -1;
  std::vector<HQHistBar> bars;
  // This goes through the held bars, so the call can itself fetch the history and post its
  // arrival.
  if (!HQGetHistBars(symbols[static_cast<size_t>(symbol - 1)].id, frequency, &bars)) return -1;
  const bool intraday = FrequencyMinutes(frequency) > 0;
  // Day-based bars are matched by date alone. Quarter and longer ones carry the last day of their
  // period, so 20240630 finds a second-quarter bar and 20240510 does not.
  for (size_t i = 0; i < bars.size(); ++i)
    if (bars[i].date == date && (!intraday || bars[i].time == time)) return static_cast<int>(i);
  return -1;
}
