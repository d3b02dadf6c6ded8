/*
 * Turns a symbol's tick series into one chart indicator, incrementally, in three steps that must
 * run in order: load raw fields into one element per new tick, transform those elements into the
 * indicator's values, then group them into minutes. The loaders share one progress counter and
 * hand back the first index they touched, and the two later steps start from that same index.
 * Missing inputs travel through the arithmetic as one marker value instead of turning into zeros.
 * The value range is worked out separately, on request, from the tick or the minute elements.
 */
#include "ta/IndValue.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "config/ValueTests.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"

namespace {

// Tick series of the quote library the indicators read.
constexpr int kIvSeriesTrades = 1;
constexpr int kIvSeriesOrders = 2;
constexpr int kIvSeriesBigOrders = 4;
// Load picks this series instead of series 4 when the symbol is an index; the other constants
// ending in Index work the same way.
constexpr int kIvSeriesBigOrdersIndex = 46;
constexpr int kIvSeriesSided = 5;
constexpr int kIvSeriesSidedIndex = 44;
constexpr int kIvSeriesBreadth = 6;
constexpr int kIvSeriesBreadthIndex = 45;
constexpr int kIvSeriesLimits = 7;
constexpr int kIvSeriesLimitsIndex = 47;
constexpr int kIvSeriesFutures = 8;
constexpr int kIvSeriesFutures19 = 19;
constexpr int kIvSeriesFutures20 = 20;
constexpr int kIvSeriesOptions = 21;
constexpr int kIvSeriesOptions22 = 22;
constexpr int kIvSeriesNet = 33;
// IvNetField subtracts this series and the next one from kIvSeriesNet.
constexpr int kIvSeriesNetLess1 = 37;
constexpr int kIvSeriesNetLess2 = 36;
constexpr int kIvSeriesLinked = 38;

// Tick fields.
constexpr int kIvFieldOrderBase = kTickFieldTradedTotal;
constexpr int kIvFieldOrderBaseCount = kTickFieldTradeCount;

// Side codes of field 53: inner trades go to total A, outer trades to total B.
constexpr int kIvSideA = 2;
constexpr int kIvSideB = 1;

// Symbol types with their own series or formulas.
constexpr int kIvTypeIndex = 2;
constexpr int kIvTypeEmerging = 12;

// The missing mark of integer fields. Cast to double it is exactly -2147483648.0, which is
// kIndValueMissing, so fields read through IvField need no separate conversion of missing values.
constexpr int kIvMissingInt = static_cast<int>(0x80000000u);
constexpr int kIvMinuteSeconds = 60;
// Serves both as the percent factor and as the divisor of IvHundredth, so changing it alters both.
constexpr double kIvPercent = 100.0;
constexpr double kIvRangeStart = 1e10;
// Linked keys followed at most, so a chain that loops ends.
constexpr int kIvMaxLinkHops = 16;

bool IvMissing(double v) { return v == kIndValueMissing; }
// Zero is not a valid time, so a tick at exactly midnight is treated like one without a time.
bool IvValidTime(int t) { return t > 0 && t != kIvMissingInt; }
double IvField(const CStockKey& key, int series, int index, int field) {
  return static_cast<double>(key.GetTickField(series, index, field));
}

// value 1 / (value 1 + value 2) in percent. A missing operand or a zero sum has no ratio.
double IvRatio(double v1, double v2) {
  // The missing mark is an ordinary negative number, so it has to be caught before it enters the
  // sum. Example: 30 and 10 give 30 / 40 * 100 = 75.
  if (IvMissing(v1) || IvMissing(v2)) return kIndValueMissing;
  if (!(v1 > 0 || v2 > 0)) return kIndValueMissing;
  // One operand may be negative as long as the other is positive, so 5 and -5 still reach this
  // line with a sum of zero.
  const double sum = v1 + v2;
  return sum == 0 ? kIndValueMissing : v1 / sum * kIvPercent;
}
double IvDiff(double v1, double v2) { return IvMissing(v1) || IvMissing(v2) ? kIndValueMissing : v1 - v2; }
// Missing passes through undivided; divided by 100 it would no longer compare equal to the mark.
double IvHundredth(double v) { return IvMissing(v) ? v : v / kIvPercent; }
// The part over the whole in percent, only for a positive whole.
double IvShare(double part, double whole, double otherwise) {
  // A missing whole is negative and so ends here too, giving the caller's fallback.
  if (!(whole > 0)) return otherwise;
  return IvMissing(part) ? kIndValueMissing : part / whole * kIvPercent;
}

// Loaders that carry their running values over ticks without a valid time, so those elements take part in the
// transformations.
bool IvCarriesInvalid(int id) {
  switch (id) {
    case 1: case 2: case 3: case 4: case 47: case 48: case 7: case 8: case 37: case 63:
      return true;
    default:
      return false;
  }
}

}  // namespace

// Display kinds outside 1 to 4 become 0, which IvWiden relies on when it uses the kind as an end
// index into four values. The minute array gets its full size here, so its size never tells how
// many minutes are in use; m_lastMinute does.
CIndValue::CIndValue(int indicatorId, int displayKind, int percent, bool perTick)
    : m_indicatorId(indicatorId),
      m_displayKind(displayKind >= 1 && displayKind <= 4 ? displayKind : 0),
      // The range starts empty: the first value found sets both ends.
      m_top(-DBL_MAX),
      m_bottom(DBL_MAX),
      m_percent(percent),
      m_perTick(perTick),
      m_minutes(kIndValueDayMinutes) {}

// The pointer leads into the vector's own storage, so a later Calculate that resizes the elements
// can leave it dangling. Fetch it again after each call.
void CIndValue::GetItems(IndValueItem*& items) {
  if (!m_items.empty()) items = m_items.data();
}

void CIndValue::GetMinuteItems(MinIndValueItem*& items) {
  if (m_lastMinute >= 0) items = m_minutes.data();
}

// Clears only the minutes in use and keeps the array's size. The tick elements stay, so the caller
// can group them again from index 0.
void CIndValue::ResetMinutes() {
  for (int i = 0; i <= m_lastMinute && i < static_cast<int>(m_minutes.size()); ++i)
    m_minutes[static_cast<size_t>(i)] = MinIndValueItem{};
  m_lastMinute = -1;
}

// Elements, grouping and tick counter go together: minute elements hold indexes into m_items, and
// the counter says how many of those are done.
void CIndValue::Reset() {
  m_items.clear();
  ResetMinutes();
  m_nextTick = 0;
}

void CIndValue::GetFieldSet(int indicatorId, int& a, int& b, int& c) {
  // Ids not listed, and the ids without a field C, keep zero, which the loaders read as no field.
  a = b = c = 0;
  switch (indicatorId) {
    case 13: case 14: case 15: case 38: case 39: case 40:
      a = 40, b = 42, c = 97;
      break;
    case 16: case 41: case 45: case 46:
      a = 41, b = 43, c = 98;
      break;
    case 17: case 18: case 42: case 43:
      a = 117, b = 118, c = 119;
      break;
    case 31: case 32:
      a = 56, b = 57;
      break;
    case 33:
      a = 59, b = 60;
      break;
    case 65:
      a = 40, b = 97;
      break;
    case 66:
      a = 42, b = 97;
      break;
    default:
      break;
  }
}

// Example: with 5 ticks done and n = 8, start is 5 and elements 5 to 7 are zeroed. With n still 5,
// start is 5 and nothing is processed, or 4 with reprocessLast. Older elements are kept, since the
// running totals build on them.
bool CIndValue::BeginLoad(int n, bool reprocessLast, int& start) {
  if (n <= 0) {
    // Nothing to show; the grouping goes too, so no minute points at an element that is gone.
    Reset();
    return false;
  }
  // A series with fewer ticks than already processed was replaced (a new day, a reload): start again rather
  // than keep elements of the old series.
  if (n < m_nextTick) Reset();
  start = m_nextTick;
  if (reprocessLast && start == n) start = n - 1;
  m_items.resize(static_cast<size_t>(n));
  // A reprocessed element is zeroed as well, so filling it again cannot count its tick twice.
  for (int i = start; i < n; ++i) m_items[static_cast<size_t>(i)] = IndValueItem{};
  // The counter moves before the caller has filled anything, so a loader must go through the whole
  // span [start, n) in the same call.
  m_nextTick = n;
  return true;
}

// An element's index equals its tick's index even where a tick is skipped for its time. The fill
// functions depend on this when they read other fields or series at the same index.
template <typename Fill>
bool CIndValue::LoadTimed(const CStockKey& key, int series, bool reprocessLast, int& start, Fill&& fill) {
  const int n = key.GetTickCurrentIndex(series);
  if (!BeginLoad(n, reprocessLast, start)) return false;
  for (int i = start; i < n; ++i) {
    const int t = key.GetTickField(series, i, kTickFieldTime);
    if (!IvValidTime(t)) continue;  // the element keeps zeros
    IndValueItem& e = m_items[static_cast<size_t>(i)];
    e.time = t;
    fill(i, e);
  }
  return true;
}

bool CIndValue::LoadPair(const CStockKey& key, int series, int f1, int f2, int& start) {
  return LoadTimed(key, series, false, start, [&](int i, IndValueItem& e) {
    e.value1 = IvField(key, series, i, f1);
    e.value2 = IvField(key, series, i, f2);
  });
}

// Fields A, B and C land in value 1, value 2 and the result. For ids such as 14 Transform then
// overwrites the result; for others such as 13 field C is the final value.
bool CIndValue::LoadFieldSet(const CStockKey& key, int id, int series, bool gated, int& start) {
  int a = 0, b = 0, c = 0;
  GetFieldSet(id, a, b, c);
  return LoadTimed(key, series, false, start, [&](int i, IndValueItem& e) {
    // Each id that Load sends here has both A and B, so the gate matters only if an id without
    // them is added; ungated, such an id would read field 0.
    if (!gated || a > 0) e.value1 = IvField(key, series, i, a);
    if (!gated || b > 0) e.value2 = IvField(key, series, i, b);
    if (c > 0) e.result = IvField(key, series, i, c);
  });
}

// An index's own order totals less those of the two series it is netted against; missing when any is.
static double IvNetField(const CStockKey& key, int index, int field) {
  // The same index is read in all three series, so the difference is only meaningful while their
  // ticks line up. Example: 1000, 200 and 50 give 750.
  const double all = IvField(key, kIvSeriesNet, index, field);
  const double less1 = IvField(key, kIvSeriesNetLess1, index, field);
  const double less2 = IvField(key, kIvSeriesNetLess2, index, field);
  if (IvMissing(all) || IvMissing(less1) || IvMissing(less2)) return kIndValueMissing;
  return all - less1 - less2;
}

// The average order size of a pair of net volume and count fields; missing when either is.
static double IvNetAverage(const CStockKey& key, int index, int volumeField, int countField) {
  // Volume and count are netted separately before the average is taken, because a difference of
  // averages is not the average of the difference.
  const double volume = IvNetField(key, index, volumeField);
  const double count = IvNetField(key, index, countField);
  if (IvMissing(volume) || IvMissing(count)) return kIndValueMissing;
  return CStockAttr::CalcVolumeAverage(volume, count);
}

bool CIndValue::LoadNetFieldSet(const CStockKey& key, int id, bool averaging, int& start) {
  int a = 0, b = 0, c = 0;
  GetFieldSet(id, a, b, c);
  // The last tick is read again when no new one has arrived, so a value that changed since in one
  // of the three series still gets in. Earlier ticks are not revisited.
  return LoadTimed(key, kIvSeriesNet, true, start, [&](int i, IndValueItem& e) {
    if (averaging) {
      e.value1 = IvNetAverage(key, i, kTickFieldBidOrderVolume, kTickFieldBidOrders);
      e.value2 = IvNetAverage(key, i, kTickFieldAskOrderVolume, kTickFieldAskOrders);
      e.result = IvNetAverage(key, i, kIvFieldOrderBase, kIvFieldOrderBaseCount);
      return;
    }
    if (a != 0) e.value1 = IvNetField(key, i, a);
    if (b != 0) e.value2 = IvNetField(key, i, b);
    if (c != 0) e.result = IvNetField(key, i, c);
  });
}

// Each element holds the totals up to and including its tick, so a new tick only needs its
// predecessor and not the whole series.
bool CIndValue::LoadSideTotals(const CStockKey& key, int& start) {
  const int n = key.GetTickCurrentIndex(kIvSeriesTrades);
  if (!BeginLoad(n, false, start)) return false;
  for (int i = start; i < n; ++i) {
    IndValueItem& e = m_items[static_cast<size_t>(i)];
    // The totals are copied before the time check, so a tick without a valid time passes them on;
    // otherwise the sums would restart at zero after it.
    if (i > 0) {
      const IndValueItem& prev = m_items[static_cast<size_t>(i - 1)];
      e.totalA = prev.totalA, e.totalB = prev.totalB, e.countA = prev.countA, e.countB = prev.countB;
    }
    const int t = key.GetTickField(kIvSeriesTrades, i, kTickFieldTime);
    if (!IvValidTime(t)) continue;
    e.time = t;
    std::string side;
    key.GetTickFieldString(kIvSeriesTrades, i, kTickFieldSide, side);
    const int code = std::atoi(side.c_str());
    // A missing volume is negative and is raised to 0 here. The trade still raises its side's
    // count and so takes part in the average of ids 3, 4, 47 and 48.
    const double volume = std::max(0.0, IvField(key, kIvSeriesTrades, i, kTickFieldVolume));
    if (code == kIvSideA) {
      e.totalA += volume;
      ++e.countA;
    } else if (code == kIvSideB) {
      e.totalB += volume;
      ++e.countB;
    }
  }
  return true;
}

// A trade's volume; type-12 symbols trade fractions of a unit in field 229 over the price denominator.
static double IvTradeVolume(const CStockKey& key, int index, bool emerging, int denominator) {
  // Example: 3 units with fraction 25 and denominator 100 give (25 + 100 * 3) / 100 = 3.25.
  // Without a positive denominator the whole units are used alone.
  const double units = IvField(key, kIvSeriesTrades, index, kTickFieldVolume);
  if (IvMissing(units)) return 0;
  double volume = units;
  if (emerging && denominator > 0) {
    const double fraction = IvField(key, kIvSeriesTrades, index, kTickFieldVolumeFraction);
    if (IvMissing(fraction)) return 0;
    volume = (fraction + denominator * units) / denominator;
  }
  return std::max(0.0, volume);
}

// Value 1 sums the volume of ticks priced above the tick before, value 2 that of ticks priced
// below. With prices 100, 101, 101, 99 and volumes 1, 3, 2, 4, value 1 ends at 3 and value 2 at 4.
// The last tick may be processed twice, but it is rebuilt from its predecessor, so its volume
// counts once.
bool CIndValue::LoadUpDownTotals(const CStockKey& key, int& start) {
  const int n = key.GetTickCurrentIndex(kIvSeriesTrades);
  if (!BeginLoad(n, true, start)) return false;
  const bool emerging = key.GetAttr().GetSymbolType() == kIvTypeEmerging;
  const int denominator = emerging ? GetPriceDenominator(&key) : 0;
  for (int i = start; i < n; ++i) {
    IndValueItem& e = m_items[static_cast<size_t>(i)];
    // The first tick has nothing to compare with; its sums stay zero and its volume goes to
    // neither side.
    if (i == 0) {
      const int t = key.GetTickField(kIvSeriesTrades, i, kTickFieldTime);
      if (IvValidTime(t)) e.time = t;
      continue;
    }
    const IndValueItem& prev = m_items[static_cast<size_t>(i - 1)];
    // The running sums live in value 1 and value 2 themselves, so Transform must not rescale those
    // two for ids 7 and 8, or the next tick would carry on from a scaled sum.
    e.value1 = prev.value1, e.value2 = prev.value2, e.countA = prev.countA, e.countB = prev.countB;
    const int t = key.GetTickField(kIvSeriesTrades, i, kTickFieldTime);
    if (!IvValidTime(t)) continue;
    e.time = t;
    // A tick or a predecessor without a price has no direction: both sums carry on.
    const int price = key.GetTickField(kIvSeriesTrades, i, kFieldLast);
    const int before = key.GetTickField(kIvSeriesTrades, i - 1, kFieldLast);
    if (!IsPositiveValue(price) || !IsPositiveValue(before) || price == before) continue;
    const double volume = IvTradeVolume(key, i, emerging, denominator);
    if (price > before) {
      e.value1 += volume;
      ++e.countA;
    } else {
      e.value2 += volume;
      ++e.countB;
    }
  }
  return true;
}

bool CIndValue::LoadSingleField(const CStockKey& key, int series, int field, int& start) {
  return LoadTimed(key, series, false, start,
                   [&](int i, IndValueItem& e) { e.result = IvField(key, series, i, field); });
}

bool CIndValue::LoadScaledField(const CStockKey& key, int series, int field, int& start) {
  // The series may live on a key further along the chain of linked keys.
  const CStockKey* source = &key;
  // Stops at the first key that has ticks in the series. If the chain ends without one, the
  // original key is used again; it has none either, so the load fails and the elements are
  // emptied.
  for (int hops = 0; source != nullptr && source->GetTickCurrentIndex(series) <= 0 && hops < kIvMaxLinkHops; ++hops)
    source = source->GetLinkedKey();
  if (source == nullptr) source = &key;
  // The scale comes from the key that supplies the ticks, not from the one asked for. With 2
  // decimals, 12345 becomes 123.45.
  const double scale = std::pow(10.0, source->GetAttr().GetDecimalPt());
  return LoadTimed(*source, series, false, start, [&](int i, IndValueItem& e) {
    const double v = IvField(*source, series, i, field);
    e.result = IvMissing(v) ? v : v / scale;
  });
}

bool CIndValue::LoadTickValue(const CStockKey& key, bool negate, int& start) {
  const int n = key.GetTickCurrentIndex(kIvSeriesTrades);
  if (!BeginLoad(n, false, start)) return false;
  for (int i = start; i < n; ++i) {
    IndValueItem& e = m_items[static_cast<size_t>(i)];
    // The time is stored as read, without the validity test of the other loaders. FindRange and
    // AggregateMinutes each apply their own time test later.
    e.time = key.GetTickField(kIvSeriesTrades, i, kTickFieldTime);
    const double v = IvField(key, kIvSeriesTrades, i, kTickFieldBasis);
    // Missing must not be negated: it would become +2147483648 and pass as a real value.
    e.result = negate && !IvMissing(v) ? -v : v;
  }
  return true;
}

bool CIndValue::LoadFundFlow(const CStockKey& key, int& start) {
  return LoadTimed(key, kIvSeriesTrades, false, start, [&](int i, IndValueItem& e) {
    // Transform divides value 1 by value 2 for this indicator; where value 2 is not positive the
    // result keeps the 0 it was created with.
    e.value1 = IvField(key, kIvSeriesTrades, i, kFieldTotalVolume);
    e.value2 = static_cast<double>(key.GetFundFlowTickField(i));
  });
}

bool CIndValue::LoadFuturesShare(const CStockKey& key, int f1, int orderField, int& start) {
  // Other types than indices keep zero elements.
  if (key.GetAttr().GetSymbolType() != kIvTypeIndex)
    return BeginLoad(key.GetTickCurrentIndex(kIvSeriesFutures), false, start);
  return LoadTimed(key, kIvSeriesFutures, false, start, [&](int i, IndValueItem& e) {
    e.value1 = IvField(key, kIvSeriesFutures, i, f1);
    // The whole for ids 21 and 22 is an order total less the base field, read from the orders
    // series at the futures tick's index. Example: 1000 less 400 is 600, so a value 1 of 300 gives
    // 50 percent.
    e.value2 = IvDiff(IvField(key, kIvSeriesOrders, i, orderField), IvField(key, kIvSeriesOrders, i, kIvFieldOrderBase));
  });
}

// Seconds since midnight of a session start given as HHMMhhmm.
static int IvSessionStart(int hhmmhhmm) {
  // Example: 8451345 gives 845, then (8 * 60 + 45) * 60 = 31500 seconds.
  const int hhmm = hhmmhhmm / 10000;
  return (hhmm / 100 * 60 + hhmm % 100) * 60;
}

// Two elements lead the series, so inner tick k sits in element k + 2: 3 inner ticks make 5
// elements.
bool CIndValue::LoadInnerValue(const CStockKey& key, int& start) {
  const int m = key.GetInnerValueCurrentIndex();
  const int n = m + 2;
  // The old head is copied before anything is rewritten, as it is the only way to tell afterwards
  // whether the head moved.
  const IndValueItem oldOpen = m_items.size() > 0 ? m_items[0] : IndValueItem{};
  const IndValueItem oldFirst = m_items.size() > 1 ? m_items[1] : IndValueItem{};
  if (!BeginLoad(n, false, start)) return false;
  const int session = key.GetTradeTime(0);
  if (!IvValidTime(session)) return true;
  // The first two elements stand for the previous close and are rewritten on every call: the value by the
  // previous close may come late, and the first inner tick moves element 1 to its own time.
  const double base = key.GetInnerValueByPreClose();
  IndValueItem& open = m_items[0];
  open = IndValueItem{};
  open.time = IvSessionStart(session);
  open.result = base;
  IndValueItem& first = m_items[1];
  first = IndValueItem{};
  // Without inner ticks yet, the value at the previous close stands at the open.
  first.time = m > 0 ? key.GetInnerValueTickField(0, kTickFieldTime) : open.time;
  first.result = base;
  // Starts at 2 at the earliest, so the head just written is not overwritten by the tick loop.
  for (int i = std::max(start, 2); i < n; ++i) {
    IndValueItem& e = m_items[static_cast<size_t>(i)];
    e.time = key.GetInnerValueTickField(i - 2, kTickFieldTime);
    e.result = e.time > 0 ? static_cast<double>(key.GetInnerValueTickField(i - 2, kFieldLast)) : kIndValueMissing;
  }
  const bool headMoved = open.time != oldOpen.time || open.result != oldOpen.result ||
                         first.time != oldFirst.time || first.result != oldFirst.result;
  if (headMoved) {
    // The minutes already grouped hold the old head: group the whole series again.
    ResetMinutes();
    // Sends the later steps back to the first element. Transform has no case for id 44, so only
    // the grouping is repeated.
    start = 0;
  }
  return true;
}

// Maps the id to a series, its fields and a loader, and passes on the loader's start. Each id from
// 1 to 66 has a case and Calculate holds back the others, so an id added to the range needs a case
// here or it stays empty.
bool CIndValue::Load(const CStockKey& key, int id, int& start) {
  const bool index = key.GetAttr().GetSymbolType() == kIvTypeIndex;
  switch (id) {
    case 1: case 2: case 3: case 4: case 47: case 48:
      return LoadSideTotals(key, start);
    case 5: case 6: case 49: case 50:
      return LoadPair(key, kIvSeriesFutures, kFieldRisingStocks, kFieldFallingStocks, start);
    case 7: case 8:
      return LoadUpDownTotals(key, start);
    case 9: case 10:
      return LoadPair(key, index ? kIvSeriesBigOrdersIndex : kIvSeriesBigOrders, kFieldBuyOrders, kFieldSellOrders,
                      start);
    case 11: case 12:
      return LoadPair(key, index ? kIvSeriesSidedIndex : kIvSeriesSided, kBATableFieldInnerVolume,
                      kBATableFieldOuterVolume, start);
    case 13: case 14: case 15: case 45:
      // Only an index takes the netted totals. Ids 16, 38 to 43 and 46 read the plain orders
      // series for each symbol type.
      return index ? LoadNetFieldSet(key, id, false, start) : LoadFieldSet(key, id, kIvSeriesOrders, false, start);
    case 17: case 18:
      return index ? LoadNetFieldSet(key, id, true, start) : LoadFieldSet(key, id, kIvSeriesOrders, false, start);
    case 16: case 38: case 39: case 40: case 41: case 42: case 43: case 46:
      return LoadFieldSet(key, id, kIvSeriesOrders, false, start);
    case 19: case 20:
      return LoadPair(key, kIvSeriesFutures, kFieldRisingStocksVolume, kFieldFallingStocksVolume, start);
    case 21:
      return LoadFuturesShare(key, kFieldRisingStocks, kTickFieldBidOrderVolume, start);
    case 22:
      return LoadFuturesShare(key, kFieldFallingStocks, kTickFieldAskOrderVolume, start);
    case 23: case 24:
      return LoadPair(key, kIvSeriesFutures19, kFieldRisingStocks, kFieldFallingStocks, start);
    case 25: case 26:
      return LoadPair(key, kIvSeriesFutures19, kFieldRisingStocksVolume, kFieldFallingStocksVolume, start);
    case 27: case 28:
      return LoadPair(key, kIvSeriesFutures20, kFieldRisingStocks, kFieldFallingStocks, start);
    case 29: case 30:
      return LoadPair(key, kIvSeriesFutures20, kFieldRisingStocksVolume, kFieldFallingStocksVolume, start);
    case 31: case 32: case 33:
      return LoadFieldSet(key, id, index ? kIvSeriesBreadthIndex : kIvSeriesBreadth, true, start);
    case 34: case 35:
      return LoadPair(key, index ? kIvSeriesLimitsIndex : kIvSeriesLimits, kFieldBidOrderCount, kFieldAskOrderCount,
                      start);
    case 36:
      return LoadFundFlow(key, start);
    case 37:
      return LoadTickValue(key, false, start);
    case 63:
      return LoadTickValue(key, true, start);
    case 44:
      return LoadInnerValue(key, start);
    case 51: return LoadSingleField(key, kIvSeriesOptions, kCalcDelta, start);
    case 52: return LoadSingleField(key, kIvSeriesOptions, kCalcGamma, start);
    case 53: return LoadSingleField(key, kIvSeriesOptions, kCalcVega, start);
    case 54: return LoadSingleField(key, kIvSeriesOptions, kCalcTheta, start);
    case 55: return LoadSingleField(key, kIvSeriesOptions22, kCalcUnderlyingPrice, start);
    case 56: return LoadSingleField(key, kIvSeriesOptions, kCalcImpliedVol, start);
    case 57: return LoadSingleField(key, kIvSeriesOptions, kCalcTheoretical, start);
    case 58: return LoadSingleField(key, kIvSeriesOptions, kCalcRho, start);
    case 59: return LoadSingleField(key, kIvSeriesOptions22, kOptUnderlyingChangeRatio, start);
    case 60: return LoadSingleField(key, kIvSeriesOptions, kOptPremium, start);
    case 61: return LoadSingleField(key, kIvSeriesOptions, kOptBreakEven, start);
    case 62: return LoadSingleField(key, kIvSeriesOptions, kOptImpliedVol, start);
    case 64:
      return LoadScaledField(key, kIvSeriesLinked, kTickFieldScaledValue, start);
    case 65: case 66:
      return LoadFieldSet(key, id, kIvSeriesNet, false, start);
    default:
      return true;
  }
}

// Works in place on the elements from start on. Some cases divide value 1 and value 2 by 100, so
// an element may pass through only once per load; BeginLoad keeps to that by zeroing each element
// that is loaded again.
void CIndValue::Transform(int id, int start) {
  const bool carries = IvCarriesInvalid(id);
  for (int i = start; i < static_cast<int>(m_items.size()); ++i) {
    IndValueItem& e = m_items[static_cast<size_t>(i)];
    if (e.time == 0 && !carries) continue;  // a tick without a valid time keeps zeros
    switch (id) {
      case 1:
      case 2:
        e.value1 = e.totalA, e.value2 = e.totalB;
        if (id == 2) e.result = IvRatio(e.value1, e.value2);
        break;
      case 3: case 47: case 4: case 48:
        // The averages go into value 1 and value 2 and leave the totals alone, since the next tick
        // carries the totals on. A side without trades keeps 0. Example: 120 over 4 trades gives
        // 30.
        if (e.countA > 0) e.value1 = e.totalA / e.countA;
        if (e.countB > 0) e.value2 = e.totalB / e.countB;
        break;
      case 6: case 50: case 8: case 10: case 12: case 14: case 20: case 24: case 26: case 28: case 30: case 32:
      case 35:
        e.result = IvRatio(e.value1, e.value2);
        break;
      case 15: case 16:
        // Here value 2 has to be positive, while id 40 asks the same of value 1.
        e.result = e.value2 > 0 ? IvDiff(e.value1, e.value2) : kIndValueMissing;
        break;
      case 17: case 42:
        e.value1 = IvHundredth(e.value1), e.value2 = IvHundredth(e.value2), e.result = IvHundredth(e.result);
        break;
      case 18:
        // One positive side is enough here, whereas id 39 needs both. Scaling both sides first
        // does not change the ratio: 600 and 200 become 6 and 2, still 75 percent.
        if (e.value1 > 0 || e.value2 > 0) {
          e.value1 = IvHundredth(e.value1), e.value2 = IvHundredth(e.value2);
          e.result = IvRatio(e.value1, e.value2);
        } else {
          e.result = kIndValueMissing;
        }
        break;
      case 21: case 22:
        e.result = IvShare(e.value1, e.value2, kIndValueMissing);
        break;
      case 36:
        e.result = IvShare(e.value1, e.value2, e.result);
        break;
      case 39:
        e.result = e.value1 > 0 && e.value2 > 0 ? IvRatio(e.value1, e.value2) : kIndValueMissing;
        break;
      case 40:
        e.result = e.value1 > 0 ? IvDiff(e.value1, e.value2) : kIndValueMissing;
        break;
      case 43:
      case 46:
        if (e.value2 > 0 && e.value1 != 0 && !IvMissing(e.value1)) {
          e.result = IvRatio(e.value1, e.value2);
          // Id 46 shares the ratio but keeps its two values unscaled.
          if (id == 43) e.value1 = IvHundredth(e.value1), e.value2 = IvHundredth(e.value2);
        } else {
          e.result = kIndValueMissing;
        }
        break;
      case 65: case 66:
        // Zero is allowed on either side; a missing value is negative and fails the test.
        e.result = e.value1 >= 0 && e.value2 >= 0 ? e.value1 - e.value2 : kIndValueMissing;
        break;
      default:
        break;
    }
    // Comes after the switch because the ratio is taken of the two averages set there: 30 and 10
    // give 75.
    if (id == 4 || id == 48) e.result = IvRatio(e.value1, e.value2);
  }
}

// Progress is remembered only as a tick count, so one object must be given the same key and id on
// every call; otherwise new ticks are appended to another series' elements.
BOOL CIndValue::Calculate(const CStockKey* key, int indicatorId) {
  if (key == nullptr) return FALSE;
  if (indicatorId < kIndValueFirstId || indicatorId > kIndValueLastId) return TRUE;
  int start = 0;
  if (!Load(*key, indicatorId, start)) return FALSE;
  Transform(indicatorId, start);
  if (indicatorId == 4 || indicatorId == 48) {
    // These two show a point at every tick's own time, even where the totals only carried on.
    for (int i = start; i < static_cast<int>(m_items.size()); ++i)
      m_items[static_cast<size_t>(i)].time = key->GetTickField(kIvSeriesTrades, i, kTickFieldTime);
  }
  AggregateMinutes(start, static_cast<int>(m_items.size()) - 1);
  return TRUE;
}

void CIndValue::AggregateMinutes(int from, int to) {
  if (m_items.empty() || from < 0 || to < from || to >= static_cast<int>(m_items.size())) return;
  for (int i = from; i <= to; ++i) {
    const IndValueItem& e = m_items[static_cast<size_t>(i)];
    // Ticks without a usable time belong to no minute, but they still count in the indexes, so the
    // span from firstIndex to lastIndex can include them.
    if (!IsValidDaySeconds(e.time)) continue;
    // Integer division rounds down to the minute: 32455 becomes 32400.
    const std::int32_t minute = e.time / kIvMinuteSeconds * kIvMinuteSeconds;
    // Only the current minute is compared. Minutes without ticks get no element, so a minute
    // element's index is not the minute of the day, and a tick that falls back to an earlier
    // minute opens a further element.
    if (m_lastMinute < 0 || m_minutes[static_cast<size_t>(m_lastMinute)].minuteStart != minute) {
      ++m_lastMinute;
      // A day with more minutes than the day holds (sessions across midnight) grows the array.
      if (m_lastMinute >= static_cast<int>(m_minutes.size())) m_minutes.resize(static_cast<size_t>(m_lastMinute) + 1);
      MinIndValueItem& fresh = m_minutes[static_cast<size_t>(m_lastMinute)];
      fresh = MinIndValueItem{};
      fresh.minuteStart = minute;
      fresh.firstIndex = i;
    }
    MinIndValueItem& m = m_minutes[static_cast<size_t>(m_lastMinute)];
    // The values are replaced, not added, so each minute ends with its last tick's values and
    // grouping a reprocessed tick again does no harm.
    m.countA = e.countA, m.countB = e.countB;
    m.value1 = e.value1, m.value2 = e.value2, m.result = e.result, m.totalA = e.totalA, m.totalB = e.totalB;
    m.lastIndex = i;
  }
}

namespace {

// The values of one element the range counts: the result alone, or the first k of value 1, value 2, result and
// total A.
template <typename Item>
void IvWiden(const Item& e, int kind, double& top, double& bottom, bool& found) {
  const double values[4] = {e.value1, e.value2, e.result, e.totalA};
  // Kinds 0 and 1 look at the result only; kind 2 at value 1 and value 2, kind 3 adds the result
  // and kind 4 total A.
  const int first = kind < 2 ? 2 : 0;
  const int last = kind < 2 ? 3 : kind;
  for (int v = first; v < last; ++v) {
    if (IvMissing(values[v]) || std::isnan(values[v])) continue;
    top = std::max(top, values[v]);
    bottom = std::min(bottom, values[v]);
    found = true;
  }
}

}  // namespace

// Does not check from and to; CalcRange has done so against the same kind of element.
bool CIndValue::FindRange(int from, int to, double& top, double& bottom) const {
  // The fixed scale is returned without looking at the elements, so it counts as found even where
  // they hold no value.
  if (m_displayKind < 2 && m_percent) {
    top = kIvPercent;
    bottom = 0;
    return true;
  }
  top = -kIvRangeStart;
  bottom = kIvRangeStart;
  bool found = false;
  for (int i = from; i <= to; ++i) {
    if (m_perTick) {
      const IndValueItem& e = m_items[static_cast<size_t>(i)];
      if (e.time > 0) IvWiden(e, m_displayKind, top, bottom, found);
    } else {
      const MinIndValueItem& e = m_minutes[static_cast<size_t>(i)];
      if (e.minuteStart > 0) IvWiden(e, m_displayKind, top, bottom, found);
    }
  }
  return found;
}

BOOL CIndValue::CalcRange(int from, int to, int& changed) {
  changed = 0;
  // The bounds are indexes of tick or minute elements depending on the flag, so they must not be
  // mixed. With no elements each range is refused.
  const int count = m_perTick ? GetItemCount() : GetMinuteCount();
  if (from < 0 || to < 0 || to < from || to >= count) return FALSE;
  double top = 0, bottom = 0;
  // A part with no value at all leaves the range as it was, rather than turning it inside out.
  if (!FindRange(from, to, top, bottom)) return TRUE;
  // By minute the range only widens from call to call: 90 to 110 followed by a part of 95 to 120
  // gives 90 to 120. Per tick it is replaced by the range of the part asked for, so it can shrink
  // as well.
  if (!m_perTick) {
    top = std::max(top, m_top);
    bottom = std::min(bottom, m_bottom);
  }
  if (top != m_top || bottom != m_bottom) changed = 1;
  m_top = top;
  m_bottom = bottom;
  return TRUE;
}
