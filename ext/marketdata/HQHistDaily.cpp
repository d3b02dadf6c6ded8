/*
 * Builds a symbol's past trading days from the simulated market: the list of its dates grouped by
 * month, and one day's quote fields with its minute bars, ticks and sessions. A request finds the
 * symbol, reads the market inside WithMarket and posts its notification only after the answer is
 * complete. MakeDay does the conversion, with PriceWriter giving a price both as a scaled integer
 * and as text in the symbol's decimals. Nothing is kept between calls.
 */
#include "ext/marketdata/HQHistDaily.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQLibrary.h"
#include "ext/symbols/FieldNumbers.h"
#include "sim/market/SimHistDay.h"
#include "sim/market/SimMarket.h"

namespace {

using hqlib::Fails;
using hqlib::FindTrimmedSymbol;
using hqlib::Lib;
using hqlib::ScaledPrice;

// The payload starts zeroed, so an id shorter than its field is padded with zeros and a longer one
// is cut at HQ_ID_FIELD. The date is sent for both notification types; the list of dates passes 0.
void PostDayNotify(int type, const SimSymbol& s, int item, int date) {
  char payload[HQ_NOTIFY_SIZE] = {};
  std::memcpy(payload, s.id.data(), std::min<size_t>(s.id.size(), HQ_ID_FIELD));
  const std::uint16_t item16 = static_cast<std::uint16_t>(item);
  std::memcpy(payload + HQ_OFS_NOTIFY_ITEM, &item16, sizeof item16);
  std::memcpy(payload + HQ_OFS_NOTIFY_DATE, &date, sizeof date);
  Lib().Post(type, payload, HQ_OFS_NOTIFY_DATE + sizeof date);
}

struct PriceWriter {
  int decimals = 2;
  int Scaled(std::int64_t raw) const { return ScaledPrice(raw, decimals); }
  HQHistValue Price(std::int64_t raw) const {
    char text[32];
    std::snprintf(text, sizeof text, "%.*f", decimals, SimPriceToDouble(raw));
    return {Scaled(raw), text};
  }
};

HQHistValue Plain(long long value) { return {static_cast<int>(value), std::to_string(value)}; }

std::string ClockText(int seconds) {
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
  return text;
}

// The day's trades grouped by the symbol's session they fell in, in the order of the day; a session without
// trades gives no section. A minute bar's time is its end (HHMM), so its minute is the one before.
std::vector<std::pair<int, int>> DaySections(const SimSymbol& s, const std::vector<SimBar>& minutes) {
  std::vector<std::pair<int, int>> sections;
  int open = -1;  // the session of the section being filled
  for (size_t i = 0; i < minutes.size(); ++i) {
    // A bar ending at 901 gives 9 * 60 + 1 - 1 = 540, the minute from 09:00. Without the - 1 the
    // last bar of a session would equal the session's end and fail the half-open test below.
    const int minute = minutes[i].time / 100 * 60 + minutes[i].time % 100 - 1;
    int session = -1;
    for (size_t k = 0; k < s.sessions.size() && session < 0; ++k)
      if (s.sessions[k].begin <= minute && minute < s.sessions[k].end) session = static_cast<int>(k);
    // A bar outside the sessions does not reset open, so the next bar of the same session extends
    // the section across it.
    if (session < 0) continue;
    const int index = static_cast<int>(i);
    if (session != open || sections.empty())
      sections.emplace_back(index, index);
    else
      sections.back().second = index;
    open = session;
  }
  return sections;
}

HQHistDaily MakeDay(const CSimMarket& market, const SimSymbol& s, const SimHistDay& day) {
  const PriceWriter w{s.decimals};
  HQHistDaily out;
  out.date = day.day.date;
  HQHistFields& f = out.fields;
  f[kFieldReference] = w.Price(day.prevClose);
  f[kFieldOpen] = w.Price(day.day.open);
  f[kFieldHigh] = w.Price(day.day.high);
  f[kFieldLow] = w.Price(day.day.low);
  f[kFieldLast] = w.Price(day.day.close);
  f[kFieldLimitUp] = w.Price(market.PriceLimitFrom(s, day.prevClose, true));
  f[kFieldLimitDown] = w.Price(market.PriceLimitFrom(s, day.prevClose, false));
  // The day's volume in shares (the quote's unit field turns it into lots), its value-weighted average price.
  const long long shares = static_cast<long long>(day.day.volume) * std::max(s.lot, 1);
  // The integer is capped at 2147483647 while the text keeps the full number: a volume of
  // 3,000,000 with a lot of 1000 gives the cap and "3000000000".
  f[kFieldTotalVolume] = {static_cast<int>(std::min<long long>(shares, 0x7fffffffLL)), std::to_string(shares)};
  f[kFieldPriceBase] = Plain(0);
  const std::int64_t change = day.day.close - day.prevClose;
  HQHistValue changeValue = w.Price(change < 0 ? -change : change);
  changeValue.value = w.Scaled(change);
  if (change < 0) changeValue.text = "-" + changeValue.text;
  f[kFieldChange] = changeValue;
  const double ratio = day.prevClose != 0 ? 100.0 * static_cast<double>(change) / static_cast<double>(day.prevClose) : 0;
  char ratioText[32];
  std::snprintf(ratioText, sizeof ratioText, "%.2f%%", ratio);
  // The integer holds hundredths of a percent: a rise from 100 to 103.5 gives 350 and the text
  // "3.50%".
  f[kFieldChangeRatio] = {static_cast<int>(std::llround(ratio * 100)), ratioText};
  double value = 0;
  long long volume = 0;
  long long total = 0;
  for (const SimBar& m : day.minutes) {
    const int seconds = m.time / 100 * 3600 + m.time % 100 * 60;
    value += SimPriceToDouble(m.close) * static_cast<double>(m.volume);
    volume += m.volume;
    total += m.volume;
    HQHistFields minute{{kTickFieldTime, Plain(seconds)},
                        {kMinuteFieldOpen, w.Price(m.open)},
                        {kMinuteFieldHigh, w.Price(m.high)},
                        {kMinuteFieldLow, w.Price(m.low)},
                        {kMinuteFieldClose, w.Price(m.close)},
                        {kFieldLast, w.Price(m.close)},
                        {kMinuteFieldVolume, Plain(m.volume)},
                        {kTickFieldVolume, Plain(m.volume)},
                        {kMinuteFieldTotalVolume, Plain(total)}};
    // Each bar adds one entry to minutes and one to ticks, so the bar indexes from DaySections are
    // also valid indexes into ticks.
    out.minutes.push_back(minute);
    // The minute's trade: at its close, at the minute's end.
    out.ticks.push_back({{kTickFieldTime, {seconds, ClockText(seconds)}},
                         {kFieldLast, w.Price(m.close)},
                         {kTickFieldVolume, Plain(m.volume)},
                         {kFieldTotalVolume, Plain(total)}});
  }
  out.sections = DaySections(s, day.minutes);
  if (!day.minutes.empty()) {
    const int last = day.minutes.back().time;
    const int seconds = last / 100 * 3600 + last % 100 * 60;
    f[kTickFieldTime] = {seconds, ClockText(seconds)};
  }
  // Volumes of 10 at 100 and 30 at 102 average (1000 + 3060) / 40 = 101.5; a day without minute
  // volume takes its close. The result is then scaled back to a raw price, which is what Price
  // expects.
  const double average = volume > 0 ? value / static_cast<double>(volume) : SimPriceToDouble(day.day.close);
  f[kFieldAverage] = w.Price(static_cast<std::int64_t>(std::llround(average * kSimPriceScale)));
  return out;
}

}  // namespace

BOOL HQGetTradingDateRows(const std::string& id, std::vector<std::vector<std::string>>* rows) {
  const SimSymbol* s = FindTrimmedSymbol(id);
  if (s == nullptr || rows == nullptr || Fails(HQOp::GetDBData)) return FALSE;
  const std::vector<int> dates =
      Lib().WithMarket([&](CSimMarket& m) { return SimTradingDates(m, *s, HQ_HIST_DAILY_MONTHS); });
  rows->clear();
  for (int date : dates) {
    // atoi stops at the comma and so reads the row's first date; dividing by 100 compares months,
    // as 20240315 and 20240304 both give 202403. Only the last row is looked at, so the dates of a
    // month have to arrive next to each other.
    if (rows->empty() || std::atoi(rows->back()[0].c_str()) / 100 != date / 100)
      rows->push_back({std::to_string(date)});
    else
      rows->back()[0] += "," + std::to_string(date);
  }
  PostDayNotify(HQ_NOTIFY_DB_ITEM, *s, HQ_DB_TRADING_DATES, 0);
  return TRUE;
}

BOOL HQGetHistDaily(const std::string& id, int date, HQHistDaily* out) {
  const SimSymbol* s = FindTrimmedSymbol(id);
  if (s == nullptr || out == nullptr || Fails(HQOp::GetHistory)) return FALSE;
  const bool found = Lib().WithMarket([&](CSimMarket& m) {
    SimHistDay day;
    // out is written only when the day exists, so a failed call leaves the caller's record as it
    // was.
    if (!SimHistDayOf(m, *s, date, &day)) return false;
    *out = MakeDay(m, *s, day);
    return true;
  });
  if (!found) return FALSE;
  PostDayNotify(HQ_NOTIFY_HIST_DAILY, *s, HQ_HIST_DAILY_TICKS, date);
  return TRUE;
}
