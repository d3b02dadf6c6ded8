#include "ext/symbols/StockKey.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <iterator>
#include <mutex>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/SpreadTable.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/WarrantCalcEngine.h"
#include "platform/core/Time.h"

#include "platform/core/StrFormat.h"

namespace {

struct InfoLists {
  std::mutex mutex;
  std::map<int, CInfoArray> lists;
  std::vector<CExchInfo> exchanges;
};

InfoLists& Lists() {
  static InfoLists lists;
  return lists;
}

}  // namespace

std::string CStockAttr::GetEMGStockFormat(int /*field*/, double value) const {
  return StrFormat("%.*f", m_emgDecimals, value);
}

std::string CStockAttr::GetPriceString(int price) const {
  if (price == kMissingInt) return "--";
  // Worked in whole numbers: the text "%.*f" gives for price / 10^decimals, without a round trip through a
  // double and printf (a time-and-sales list formats thousands of prices a second).
  if (m_decimals == 0) return std::to_string(price);
  if (m_decimals < 0 || m_decimals > 9) {
    double divisor = 1;
    for (int i = 0; i < m_decimals; ++i) divisor *= 10;
    return StrFormat("%.*f", m_decimals, price / divisor);
  }
  long long divisor = 1;
  for (int i = 0; i < m_decimals; ++i) divisor *= 10;
  const long long magnitude = price < 0 ? -static_cast<long long>(price) : price;
  std::string fraction = std::to_string(magnitude % divisor);
  fraction.insert(0, static_cast<size_t>(m_decimals) - fraction.size(), '0');
  std::string text = price < 0 ? "-" : "";
  text += std::to_string(magnitude / divisor);
  text += '.';
  text += fraction;
  return text;
}

int CStockAttr::FindSpread(int price) const { return SpreadTableTickSize(m_spreadTable, price, m_decimals); }

int CStockAttr::FindSpread(int price, int* digits) const {
  const int tick = FindSpread(price);
  if (digits != nullptr) {
    int d = m_decimals;
    for (int t = tick; d > 0 && t > 0 && t % 10 == 0; t /= 10) --d;
    *digits = d;
  }
  return tick;
}

int CStockAttr::FindUpperPrice(int price) const {
  if (price == kMissingInt) return price;
  const long long tick = FindSpread(price);
  const long long above = (static_cast<long long>(price) / tick + 1) * tick;
  return above > 0x7FFFFFFF ? price : static_cast<int>(above);
}

int CStockAttr::FindLowerPrice(int price) const {
  if (price == kMissingInt || price <= 0) return price == kMissingInt ? price : 0;
  // The step below a price is the step of the band just under it.
  const int tick = FindSpread(price - 1);
  const int below = (price - 1) / tick * tick;
  return below;
}

int CStockAttr::FindUpperPrice1(int price) const {
  if (price == kMissingInt) return price;
  const long long above = static_cast<long long>(price) + FindSpread(price);
  return above > 0x7FFFFFFF ? price : static_cast<int>(above);
}

int CStockAttr::FindLowerPrice1(int price) const {
  if (price == kMissingInt) return price;
  if (price <= 0) return 0;
  const int below = price - FindSpread(price - 1);
  return below < 0 ? 0 : below;
}

int CStockAttr::CheckUpperPrice(int price) const {
  if (price == kMissingInt || price <= 0) return price;
  // The grid price above the one just below: the price itself when it is on the grid.
  return FindUpperPrice(price - 1);
}

BOOL CStockAttr::IsIndexType(int symbolType) {
  return (symbolType >= kSymbolTypeIndexFirst && symbolType <= kSymbolTypeIndexLast) ||
         symbolType == kSymbolTypeOtherIndex;
}

std::string CStockAttr::GetSpotID(BOOL convert) const {
  if (!convert) return m_spotId;
  const size_t dot = m_spotId.rfind('.');
  return dot == std::string::npos || dot == 0 ? m_spotId : m_spotId.substr(0, dot);
}

int CStockKey::GetField(int field) const {
  auto it = m_fields.find(field);
  return it == m_fields.end() ? kMissingInt : it->second.number;
}

int CStockKey::GetFieldString(int field, std::string& text, int /*mode*/) const {
  auto it = m_fields.find(field);
  if (it == m_fields.end()) {
    text.clear();
    return kMissingInt;
  }
  text = it->second.hasText ? it->second.text : StrFormat("%d", it->second.number);
  return it->second.number;
}

void CStockKey::SetField(int field, int value) { m_fields[field] = Value{value, std::string(), false}; }

void CStockKey::SetField(int field, int value, const std::string& text) { m_fields[field] = Value{value, text, true}; }

BOOL CStockKey::IsShowStockValueFieldAsVol(int symbolType) {
  return CStockAttr::IsIndexType(symbolType) || symbolType == kSymbolTypeSector;
}

int CStockKey::GetTradeTime(int index) const {
  if (index < 0 || index > 3) return kMissingInt;
  return m_tradeTimes[index];
}

void CStockKey::SetTradeTime(int index, int hhmmhhmm) {
  if (index >= 0 && index <= 3) m_tradeTimes[index] = hhmmhhmm;
}

CInfoArray CStockKey::GetInfoArray(int type) const {
  std::lock_guard lock(Lists().mutex);
  auto it = Lists().lists.find(type);
  return it == Lists().lists.end() ? CInfoArray() : it->second;
}

std::vector<CExchInfo> CStockKey::GetExchInfo() {
  std::lock_guard lock(Lists().mutex);
  return Lists().exchanges;
}

void CStockKey::SetExchInfo(const std::vector<CExchInfo>& table) {
  std::lock_guard lock(Lists().mutex);
  Lists().exchanges = table;
}

void CStockKey::SetInfoArray(int type, const CInfoArray& entries) {
  std::lock_guard lock(Lists().mutex);
  if (entries.empty())
    Lists().lists.erase(type);
  else
    Lists().lists[type] = entries;
}

// ---- binding to the quote store ----

BOOL CStockKey::Setup(const std::string& id, int /*kind*/, const void* /*attrRecord*/, const std::string& /*edition*/,
                      int /*flag1*/, int /*flag2*/) {
  const std::optional<QuoteSymbol> symbol = CQuoteStore::Find(id);
  if (!symbol) return FALSE;
  m_symbolId = id;
  m_attr = symbol->attr;
  m_extAttr = symbol->extAttr;
  m_extendAttrs = symbol->extendAttrs;
  m_stockValue = symbol->stockValue;
  return UpdateQuote();
}

BOOL CStockKey::UpdateQuote() {
  if (m_symbolId.empty()) return FALSE;
  QuoteFields fields;
  bool valid = false;
  m_quoteUpdated = false;
  if (!CQuoteStore::GetQuote(m_symbolId, fields, valid)) return FALSE;
  m_quoteUpdated = (valid ? TRUE : FALSE) != m_quoteValid;
  for (const auto& [field, value] : fields) {
    Value& held = m_fields[field];
    if (held.number != value.number || held.hasText != value.hasText || held.text != value.text) {
      held = Value{value.number, value.text, value.hasText};
      m_quoteUpdated = true;
    }
  }
  m_quoteValid = valid ? TRUE : FALSE;
  // The trading sections come with the quote, so a change of sessions during the day reaches the key.
  std::vector<int> times;
  if (CQuoteStore::GetTradeTimes(m_symbolId, times) && !times.empty())
    for (int i = 0; i < static_cast<int>(std::size(m_tradeTimes)); ++i)
      m_tradeTimes[i] = i < static_cast<int>(times.size()) ? times[static_cast<size_t>(i)] : kMissingInt;
  return TRUE;
}

BOOL CStockKey::UpdateQuoteField(int field) {
  if (m_symbolId.empty()) return FALSE;
  QuoteValue value;
  if (!CQuoteStore::GetQuoteField(m_symbolId, field, value)) return FALSE;
  m_fields[field] = Value{value.number, std::move(value.text), value.hasText};
  return TRUE;
}

BOOL CStockKey::UpdateTick(int frequency, int /*from*/, int /*flag*/) {
  m_tickUpdated.erase(frequency);
  if (m_symbolId.empty()) return FALSE;
  auto known = m_tickRevisions.find(frequency);
  const bool sameSeries = known != m_tickRevisions.end();
  const std::uint64_t heldRevision = sameSeries ? known->second : 0;
  const int heldCount = GetTickCurrentIndex(frequency);
  QuoteTickTail tail;
  if (!CQuoteStore::GetTickTail(m_symbolId, frequency, heldRevision, heldCount, tail)) return FALSE;
  // Another revision is a series started again (or one the key had not taken from the store): new unless both
  // are empty; the same revision only grows.
  const int count = static_cast<int>(tail.ticks.size());
  if (sameSeries && tail.revision == heldRevision ? count > heldCount : (count > 0 || heldCount > 0))
    m_tickUpdated.insert(frequency);
  m_tickRevisions[frequency] = tail.revision;
  m_takenSeries.insert(frequency);
  // The store's series as it stands: its full blocks are shared, not copied, whether the key held part of it or not.
  if (tail.ticks.empty())
    m_ticks.erase(frequency);
  else
    m_ticks[frequency] = std::move(tail.ticks);
  return TRUE;
}

namespace {
// The buffer bit a tick series belongs to.
int SeriesBuffer(int frequency) {
  if (frequency == kKeySeriesTrades) return kKeyBufferTrades;
  if (frequency == kKeySeriesMinutes) return kKeyBufferMinutes;
  return kKeyBufferOtherSeries;
}
}  // namespace

void CStockKey::ClearBuffer(int mask) {
  for (int frequency : m_takenSeries) {
    if ((SeriesBuffer(frequency) & mask) == 0) continue;
    m_ticks.erase(frequency);
    m_tickRevisions.erase(frequency);
    m_tickUpdated.erase(frequency);
  }
  if ((mask & kKeyBufferDBItems) != 0) {
    m_dbItems.clear();
    m_dbDates.clear();
  }
}

BOOL CStockKey::UpdateData(int mask) {
  if (m_symbolId.empty()) return FALSE;
  // The trades and minutes are every symbol's: asked even when the key never took them.
  if ((mask & kKeyBufferTrades) != 0) m_takenSeries.insert(kKeySeriesTrades);
  if ((mask & kKeyBufferMinutes) != 0) m_takenSeries.insert(kKeySeriesMinutes);
  const std::set<int> series = m_takenSeries;
  for (int frequency : series)
    if ((SeriesBuffer(frequency) & mask) != 0) UpdateTick(frequency, 0, 0);
  if ((mask & kKeyBufferDBItems) != 0) {
    const auto asked = m_askedDBItems;
    for (const auto& [kind, filter] : asked) UpdateDBData(kind, filter);
  }
  return TRUE;
}

int CStockKey::ModifyHKTickID(int series) const {
  return m_attr.GetExchID() == kSymbolExchangeHongKong ? series : -1;
}

int CStockKey::GetTickCurrentIndex(int frequency) const {
  auto it = m_ticks.find(frequency);
  return it == m_ticks.end() ? 0 : it->second.size();
}

int CStockKey::GetTickFieldString(int frequency, int index, int field, std::string& text) const {
  text.clear();
  auto it = m_ticks.find(frequency);
  QuoteValue value;
  if (it == m_ticks.end() || !it->second.Get(index, field, value)) return kMissingInt;
  text = value.hasText ? value.text : std::to_string(value.number);
  return value.number;
}

int CStockKey::GetTickField(int frequency, int index, int field) const {
  auto it = m_ticks.find(frequency);
  return it == m_ticks.end() ? kMissingInt : it->second.Number(index, field);
}

int CStockKey::GetFundFlowTickField(int index) const {
  if (index < 0 || index >= static_cast<int>(m_fundFlowTicks.size())) return kMissingInt;
  return m_fundFlowTicks[static_cast<size_t>(index)];
}

int CStockKey::GetInnerValueTickField(int index, int field) const {
  if (index < 0 || index >= static_cast<int>(m_innerValueTicks.size())) return kMissingInt;
  auto f = m_innerValueTicks[static_cast<size_t>(index)].find(field);
  return f == m_innerValueTicks[static_cast<size_t>(index)].end() ? kMissingInt : f->second.number;
}

int CStockKey::OnHQSDataNotify(int type, const void* payload) const {
  m_fixPageUpdated = 0;
  if (payload == nullptr) return 0;
  switch (type) {
    case kHqsFixPage: {
      const std::string& id = m_symbolId.empty() ? m_attr.GetID() : m_symbolId;
      const char* text = static_cast<const char*>(payload);
      if (id.empty() || id != std::string(text, strnlen(text, kHqsFixPageIdOffset))) return 0;
      std::uint16_t page = 0;
      std::memcpy(&page, text + kHqsFixPageIdOffset, sizeof page);
      m_fixPageUpdated = page;
      return 1;
    }
    case kHqsSymbolTable:
      return *static_cast<const std::int16_t*>(payload) == m_attr.GetExchID() ? 1 : 0;
    case kHqsInfoTable:
      // The library's information tables are the same for every key (GetInfoArray).
      return 1;
    case kHqsQuote:
    case kHqsQuoteOrTick:
    case kHqsTick:
    case kHqsListQuote: {
      const std::string& id = m_symbolId.empty() ? m_attr.GetID() : m_symbolId;
      return !id.empty() && id == static_cast<const char*>(payload) ? 1 : 0;
    }
    default:
      return 0;
  }
}

std::string CStockKey::ParseExtAttr(const std::string& text, const std::string& tag) {
  if (tag.empty() || text.find('=') == std::string::npos) return text;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(start, end - start);
    const size_t eq = item.find('=');
    if (eq != std::string::npos && item.compare(0, eq, tag) == 0) return item.substr(eq + 1);
    start = end + 1;
  }
  return "--";
}

BOOL CStockKey::GetServerStockInfoString(int number, std::string& text) const {
  // The feed carries the server's texts as text fields under their numbers.
  auto it = m_fields.find(number);
  text = it != m_fields.end() && it->second.hasText ? it->second.text : std::string();
  return text.empty() ? FALSE : TRUE;
}

double CStockKey::GetDoubleFieldString(int field, std::string& text) const {
  auto it = m_fields.find(field);
  if (it == m_fields.end() || it->second.number == kMissingInt) {
    text = "--";
    return kMissingDoubleValue;
  }
  text = it->second.hasText ? it->second.text : StrFormat("%d", it->second.number);
  return std::atof(text.c_str());
}

// ---- the warrant and option calculator ----
//
// A warrant or an option is valued as a European option by the Black-Scholes model (CWarrantCalcEngine):
//   the option's price      field 48 text (the last trade), else field 6 (the reference price);
//   the underlying price S  the underlying key's field 48 text, else its field 6;
//   the strike K            field 210 text; call or put: field 207 ("P" is a put, anything else a call);
//   the expiry              field 211 as yyyymmdd; the time left counts calendar days from the date of the
//                           key's field 3 (the quote time, seconds since 1970; today when missing) over 365;
//   the exercise ratio      field 209 text (units of the underlying per warrant; 1 when missing);
//   the volatility          inputs[0] in % when above 0, else the volatility implied by the option's price;
//   the rate                inputs[1] in % (0 when missing);
//   the years left          inputs[2] when given (the quote table's warrant layout hands the years left after
//                           its holding days), else the time left by the expiry as above.
// The scenario price (field 320) takes its underlying price and years from inputs[1] and inputs[2] instead, at
// a rate of 0, and the volatility inputs[0] must give.
// Prices and sensitivities are per warrant (times the exercise ratio); see SymbolConstants.h for the fields.

namespace {

double PriceOf(const CStockKey& key) {
  std::string text;
  double price = key.GetDoubleFieldString(kFieldLast, text);
  if (!(price > 0)) price = key.GetDoubleFieldString(kFieldReference, text);
  return price;
}

double InputPercent(const std::vector<double>& inputs, size_t index) {
  if (index >= inputs.size() || inputs[index] == kMissingDoubleValue) return 0;
  return inputs[index] / 100.0;
}

}  // namespace

double CStockKey::Calculate(int field, const CStockKey* underlying, const std::vector<double>& inputs,
                            std::string& text, bool option) const {
  text = "--";
  if (underlying == nullptr) return kMissingDoubleValue;
  std::string scratch;
  // A scenario price is asked at its own underlying price and time; it needs a volatility, since the one the
  // warrant's price implies holds at today's underlying price only.
  const bool scenario = field == kCalcScenarioPrice;
  if (scenario && (inputs.size() < 3 || !(inputs[0] > 0) || !(inputs[1] > 0) || !(inputs[2] >= 0)))
    return kMissingDoubleValue;
  const double spot = scenario ? inputs[1] : PriceOf(*underlying);
  if (!(spot > 0)) return kMissingDoubleValue;
  if (field == kCalcUnderlyingPrice) {
    text = StrFormat("%.2f", spot);
    return spot;
  }
  const double strike = GetDoubleFieldString(kFieldStrike, scratch);
  const int expiry = GetField(kFieldExpiry);
  if (!(strike > 0) || expiry == kMissingInt || expiry <= 0) return kMissingDoubleValue;
  double ratio = GetDoubleFieldString(kFieldExerciseRatio, scratch);
  if (!(ratio > 0)) ratio = 1;
  std::string callPut;
  GetFieldString(kFieldCallPut, callPut, 0);
  const bool call = callPut != "P" && callPut != "p";
  // (A scenario brings its own time: the warrant's own date arithmetic is spared on every point of a curve.)
  const int days = scenario ? 0 : CWarrantCalcEngine::GetRemDay(this);
  if (!scenario && (days == kMissingInt || days < 0)) return kMissingDoubleValue;
  const bool givenYears = inputs.size() > 2 && inputs[2] != kMissingDoubleValue && inputs[2] >= 0;

  BSInputs in;
  in.spot = spot;
  in.strike = strike;
  in.years = scenario || givenYears ? inputs[2] : days / 365.0;
  in.rate = scenario ? 0 : InputPercent(inputs, 1);
  in.call = call;
  const double price = PriceOf(*this);
  const double unitPrice = price > 0 ? price / ratio : kMissingDoubleValue;
  const double intrinsic = std::max(0.0, call ? spot - strike : strike - spot);

  auto done = [&text](double value, const char* format) {
    text = StrFormat(format, value);
    return value;
  };
  switch (field) {
    case kCalcIntrinsic:
    case kOptIntrinsic:
      return done(intrinsic * ratio, "%.2f");
    case kCalcMoneyness:
      return done((call ? spot - strike : strike - spot) * 100.0 / strike, "%.2f");
    case kCalcDaysLeft:
      return done(days, "%.0f");
    case kCalcTimeValue:
    case kOptTimeValue:
      if (unitPrice == kMissingDoubleValue) return kMissingDoubleValue;
      return done(price - intrinsic * ratio, "%.2f");
    case kCalcPremium:
      if (unitPrice == kMissingDoubleValue) return kMissingDoubleValue;
      return done((call ? unitPrice + strike - spot : unitPrice - strike + spot) * 100.0 / spot, "%.2f");
    case kCalcGearing:
      if (unitPrice == kMissingDoubleValue) return kMissingDoubleValue;
      return done(spot / unitPrice, "%.2f");
    case kCalcBreakEven:
      if (unitPrice == kMissingDoubleValue) return kMissingDoubleValue;
      return done(call ? strike + unitPrice : strike - unitPrice, "%.2f");
    default:
      break;
  }

  // The rest need a volatility: the given one, else the one the price implies.
  double volatility = InputPercent(inputs, 0);
  if (!(volatility > 0)) {
    if (unitPrice == kMissingDoubleValue || !CWarrantCalcEngine::ImpliedVolatility(in, unitPrice, volatility))
      return kMissingDoubleValue;
  }
  if (field == kCalcImpliedVol || field == kOptImpliedVol) {
    if (unitPrice == kMissingDoubleValue || !CWarrantCalcEngine::ImpliedVolatility(in, unitPrice, volatility))
      return kMissingDoubleValue;
    return done(volatility * 100.0, "%.2f");
  }
  in.volatility = volatility;
  BSResult r;
  if (!CWarrantCalcEngine::Value(in, r)) return kMissingDoubleValue;
  switch (field) {
    case kCalcTheoretical:
    case kOptTheoretical:
    case kCalcScenarioPrice:
      return done(r.price * ratio, "%.4f");
    case kCalcDelta:
      return done(r.delta * ratio, "%.4f");
    case kCalcGamma:
      return done(r.gamma * ratio, "%.4f");
    case kCalcVega:
      return done(r.vega * ratio / 100.0, "%.4f");
    case kCalcTheta:
      return done(r.theta * ratio / 365.0, "%.4f");
    case kCalcRho:
      return done(r.rho * ratio / 100.0, "%.4f");
    case kCalcEffectiveGearing:
      if (unitPrice == kMissingDoubleValue) return kMissingDoubleValue;
      return done(r.delta * spot / unitPrice, "%.2f");
    default:
      (void)option;
      return kMissingDoubleValue;
  }
}

double CStockKey::GetWarrantFieldString(int field, const CStockKey* underlying, const std::vector<double>& inputs,
                                        std::string& text, int /*mode*/, bool validUnderlying) const {
  if (!validUnderlying) {
    text = "--";
    return kMissingDoubleValue;
  }
  return Calculate(field, underlying, inputs, text, false);
}

double CStockKey::GetOptInnerValueFieldString(int field, BOOL call, const CStockKey* spot, std::string& text,
                                              double strike) const {
  text = "--";
  if (spot == nullptr) return kMissingDoubleValue;
  std::string scratch;
  double price = spot->GetDoubleFieldString(field > 0 ? field : kFieldLast, scratch);
  if (!(price > 0)) price = spot->GetDoubleFieldString(kFieldReference, scratch);
  if (!(price > 0) || !(strike > 0)) return kMissingDoubleValue;
  const double value = std::max(0.0, call ? price - strike : strike - price);
  text = StrFormat("%.*f", spot->GetAttr().GetDecimalPt() > 0 ? spot->GetAttr().GetDecimalPt() : 0, value);
  return value;
}

double CStockKey::GetOptTimeValueFieldString(std::string& text, double intrinsic, int decimals) const {
  text = "--";
  std::string scratch;
  const double price = GetDoubleFieldString(kFieldLast, scratch);
  if (!(price > 0) || intrinsic == kMissingDoubleValue) return kMissingDoubleValue;
  const double value = price - intrinsic;
  text = StrFormat("%.*f", decimals < 0 ? 0 : decimals, value);
  return value;
}

double CStockKey::GetOptFieldString(int field, const CStockKey* underlying, const std::vector<double>& inputs,
                                    std::string& text, int /*mode*/, bool validUnderlying) const {
  if (!validUnderlying) {
    text = "--";
    return kMissingDoubleValue;
  }
  return Calculate(field, underlying, inputs, text, true);
}

// ---- extended attributes by number ----

int CStockKey::GetExtendAttr(int number, std::string& text) const {
  const auto it = m_extendAttrs.find(number);
  if (it == m_extendAttrs.end()) {
    text.clear();
    return kMissingInt;
  }
  text = it->second;
  return number;
}

std::string CStockKey::GetExtAttrField(int number, const std::string& item) const {
  std::string text;
  if (GetExtendAttr(number, text) == kMissingInt) return std::string();
  std::map<std::string, std::string> items;
  if (!ParseExtAttr(text, items)) return std::string();
  const auto it = items.find(item);
  return it == items.end() ? std::string() : it->second;
}

BOOL CStockKey::ParseExtAttr(const std::string& text, std::map<std::string, std::string>& items) {
  items.clear();
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find(';', start);
    if (end == std::string::npos) end = text.size();
    const std::string item = text.substr(start, end - start);
    const size_t eq = item.find('=');
    // The first of a repeated tag counts, as the one-tag reading finds it.
    if (eq != std::string::npos && eq > 0) items.emplace(item.substr(0, eq), item.substr(eq + 1));
    start = end + 1;
  }
  return items.empty() ? FALSE : TRUE;
}

// ---- database items and information records ----

BOOL CStockKey::UpdateDBData(int kind, const std::string& filter) {
  if (m_symbolId.empty()) return FALSE;
  m_askedDBItems.insert({kind, filter});
  CQuoteStore::RequestDBData(m_symbolId, kind, filter);
  std::vector<std::vector<std::string>> rows;
  std::vector<long> dates;
  if (!CQuoteStore::GetDBItems(m_symbolId, kind, filter, rows, dates)) return FALSE;
  if (rows.empty()) {
    m_dbItems.erase({kind, filter});
    m_dbDates.erase({kind, filter});
  } else {
    m_dbItems[{kind, filter}] = std::move(rows);
    m_dbDates[{kind, filter}] = std::move(dates);
  }
  return TRUE;
}

int CStockKey::GetDBItemCount(int kind, const std::string& filter) const {
  auto it = m_dbItems.find({kind, filter});
  return it == m_dbItems.end() ? 0 : static_cast<int>(it->second.size());
}

const std::vector<std::string>* CStockKey::GetDBItemStringArrayAt(int kind, int row, const std::string& filter) const {
  auto it = m_dbItems.find({kind, filter});
  if (it == m_dbItems.end() || row < 0 || row >= static_cast<int>(it->second.size())) return nullptr;
  return &it->second[static_cast<size_t>(row)];
}

long CStockKey::GetDBItemDateAt(int kind, int row, const std::string& filter) const {
  auto it = m_dbDates.find({kind, filter});
  if (it == m_dbDates.end() || row < 0 || row >= static_cast<int>(it->second.size())) return 0;
  return it->second[static_cast<size_t>(row)];
}

BOOL CStockKey::GetDBBlockData(int kind, std::string& text, const std::string& filter) const {
  text.clear();
  auto it = m_dbItems.find({kind, filter});
  if (it == m_dbItems.end()) return FALSE;
  for (const std::vector<std::string>& row : it->second)
    if (!row.empty()) text += row.front();
  return TRUE;
}

void CStockKey::ReleaseDBData(int kind, const std::string& filter) {
  // Released items are no longer wanted: a reload does not ask for them again.
  m_askedDBItems.erase({kind, filter});
  m_dbItems.erase({kind, filter});
  m_dbDates.erase({kind, filter});
}

BOOL CStockKey::AddInfoData(int kind) { return CQuoteStore::RequestInfoData(kind); }

BOOL CStockKey::AddFixPage(int pageId) { return CQuoteStore::RequestFixPage(pageId, true); }

BOOL CStockKey::RemoveFixPage(int pageId) { return CQuoteStore::RequestFixPage(pageId, false); }

BOOL CStockKey::GetFixPageAttr(int pageId, FixPageAttr& attr) const {
  attr = FixPageAttr();
  if (!CQuoteStore::GetFixPageAttr(pageId, &attr.kind, &attr.length, &attr.recordLength)) return FALSE;
  if (attr.recordLength <= 0) attr.recordLength = 1;
  attr.cells = attr.length / attr.recordLength;
  return TRUE;
}

int CStockKey::ReadFixPageField(int pageId, int start, int count, std::string& out) const {
  out.clear();
  FixPageAttr attr;
  if (!GetFixPageAttr(pageId, attr)) return 0;
  // A run reaching past the page is read up to its end only.
  const int records = CutFieldToPage(start, count, attr.cells);
  if (records <= 0) return 0;
  const int wanted = records * attr.recordLength;
  out.assign(static_cast<size_t>(wanted), '\0');
  const int read = CQuoteStore::ReadFixPage(pageId, start, records, out.data());
  out.resize(static_cast<size_t>(std::clamp(read, 0, wanted)));
  return static_cast<int>(out.size());
}

std::vector<CStockKey::ExtendAttrRecord> CStockKey::ReadExtendAttr() const {
  static_assert(sizeof(ExtendAttrRecord) == kExtendAttrRecordSize);
  std::vector<ExtendAttrRecord> records;
  for (const auto& [code, text] : m_extendAttrs) {
    if (code < 0 || code > 0xFFFF) continue;
    ExtendAttrRecord record{};
    record.code = static_cast<std::uint16_t>(code);
    std::memcpy(record.text, text.data(), std::min(text.size(), sizeof record.text - 1));
    records.push_back(record);
  }
  return records;
}

int CStockKey::CutFieldToPage(int position, int length, int pageLength) {
  if (position < 0 || length <= 0 || position >= pageLength) return 0;
  return std::min(length, pageLength - position);
}

BOOL CStockKey::GetInfoStringArray(int kind, const std::string& name, std::vector<std::string>& out) const {
  out.clear();
  for (CInfoEntry& entry : GetInfoArray(kind)) {
    if (entry.empty() || entry[0] != name) continue;
    out = std::move(entry);
    return TRUE;
  }
  return FALSE;
}
