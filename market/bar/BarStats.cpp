/*
 * Turns an index's ticks into the figures, shares, rectangles and tip text of a double bar,
 * without drawing. The bar id decides everything: its block gives the index, its place in the
 * block the kind, and the kind the tick series, fields and labels. Compute picks a now tick and an
 * earlier one and fills Values; Shares turns either of its two arrays into parts of 10000,
 * Segments lays such shares out in a rectangle, and TipText formats values and shares together.
 * Nothing is kept between calls except constant tables, which are indexed alike and must be
 * changed together.
 */
#include "market/bar/BarStats.h"

#include <algorithm>
#include <cstdint>

#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "market/MarketConstants.h"
#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"

namespace {

constexpr const char* kSources[CBarStats::kSourceCount] = {"TSE.TW", "OTC.TW", "TSE23.TW", "TSE28.TW", "TW50.TW",
                                                            "WNEI.TE"};
// The first bar id of each index's block, and the offset from a bar id to its title's string id.
constexpr int kBlockFirst[CBarStats::kSourceCount] = {1, 101, 201, 301, 401, 601};
constexpr int kBlockLast[CBarStats::kSourceCount] = {100, 200, 300, 400, 600, 2147483647};
// Bar 1 gives 43001, bar 101 gives 43021 and bar 601 gives 43121, so a block's offset has to
// change if its first id moves.
constexpr int kTitleOffset[CBarStats::kSourceCount] = {43000, 42920, 42840, 42760, 42680, 42520};
// The kinds each index's bars have, in id order from its block's first id.
const std::vector<int> kKindsOf[CBarStats::kSourceCount] = {
    {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13}, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13},
    {1, 2, 5, 6, 7, 8, 9, 10, 11, 12, 13},        {1, 2, 5, 6, 7, 8, 11, 12, 13},
    {1, 2, 5, 6, 7, 8, 11, 12, 13},               {3, 4, 11, 12, 13}};
// The tick series of kinds 1 to 13.
constexpr int kSeriesOfKind[] = {-1, 4, 5, 2, 2, 8, 8, 19, 19, 20, 20, 6, 7, 1};
// Guards the lookup in kSeriesOfKind, so a new kind needs an entry there as well as a higher
// number here.
constexpr int kKindLast = 13;
constexpr int kSecondsInMinute = 60;

// The statistics fields the kinds read.
constexpr int kFiveFields11[] = {kBoardFieldAskCount, kBoardFieldAskVolume, kBoardFieldTradeCount, kBoardFieldBidVolume,
                                 kBoardFieldBidCount};
// Same order as kFiveFields11, which FiveParts relies on: entry 0 is taken out of entry 1, and
// entry 4 out of entry 3.
constexpr int kFiveFields12[] = {kFieldAskCountPart, kFieldAskOrderCount, kFieldOuterInnerRatio, kFieldBidOrderCount,
                                 kFieldBidCountPart};
constexpr int kPercent = 100;

// Turns the missing marker into 0 before any arithmetic, so it can't enter a sum or a difference.
int Positive(int value) { return value == kMissingInt || value < 0 ? 0 : value; }

// A time of 0 counts as no time, so such a tick is skipped by the searches below.
bool HasTime(const CStockKey& key, int series, int index) {
  const int time = key.GetTickField(series, index, kTickFieldTime);
  return time != 0 && time != kMissingInt;
}

// A tick's time (seconds of the day) as the tips show it; empty without one.
std::string TimeText(const CStockKey& key, int series, int index) {
  const int seconds = key.GetTickField(series, index, kTickFieldTime);
  // 33305 seconds gives "09:15:05".
  if (seconds <= 0 || seconds == kMissingInt) return std::string();
  return StrFormat("%02d:%02d:%02d", seconds / 3600, seconds / 60 % 60, seconds % 60);
}

// [A, B - A, C, D - E, E] of five raw values (A, B, C, D, E).
std::array<int, CBarStats::kValueCount> FiveParts(const std::array<int, CBarStats::kValueCount>& raw) {
  // Splits nested figures into parts that don't overlap: (2, 10, 5, 8, 3) becomes [2, 8, 5, 5, 3].
  // The parts add up to B + C + D, here 23, which is the total Shares divides by.
  return {raw[0], raw[1] - raw[0], raw[2], raw[3] - raw[4], raw[4]};
}

// The up-tick and down-tick volumes of trade ticks first to last.
std::array<int, CBarStats::kValueCount> TradeSides(const CStockKey& key, int series, int first, int last) {
  std::int64_t up = 0, down = 0;
  // Starts at 1 at the lowest because each tick is compared with the one before it; this also lets
  // callers pass 0 for "from the start".
  for (int i = std::max(first, 1); i <= last; ++i) {
    const int volume = key.GetTickField(series, i, kTickFieldVolume);
    if (volume == kMissingInt || volume < 0) continue;
    const int price = key.GetTickField(series, i, kFieldLast);
    const int previous = key.GetTickField(series, i - 1, kFieldLast);
    // A trade at an unchanged price counts for neither side, so the two sums can be less than the
    // volume traded.
    if (price > previous) up += volume;
    else if (price < previous) down += volume;
  }
  // Down goes first because entry 0 is the left side of the bar. The sums are kept in 64 bits and
  // capped here, so a busy day can't overflow an int.
  return {static_cast<int>(std::min<std::int64_t>(down, INT32_MAX)), static_cast<int>(std::min<std::int64_t>(up, INT32_MAX)),
          0, 0, 0};
}

}  // namespace

int CBarStats::GetSourceIndex(int barId) {
  for (int s = 0; s < kSourceCount; ++s)
    if (barId >= kBlockFirst[s] && barId <= kBlockLast[s]) return s;
  // Ids below 1 also land here, so GetBarKind and GetBarLabelID test for them before they ask for
  // the block.
  return 0;
}

const char* CBarStats::GetSourceSymbol(int source) {
  return source >= 0 && source < kSourceCount ? kSources[source] : kSources[0];
}

UINT CBarStats::GetBarLabelID(int barId) {
  // An id below the first block has no offset and comes back unchanged.
  if (barId < kBlockFirst[0]) return static_cast<UINT>(barId);
  const int s = GetSourceIndex(barId);
  return static_cast<UINT>(barId + kTitleOffset[s]);
}

int CBarStats::GetBarKind(int barId) {
  if (barId < kBlockFirst[0]) return 0;
  const int s = GetSourceIndex(barId);
  const int position = barId - kBlockFirst[s];
  // The kind is found by position, since some indices lack some kinds: bar 205 is position 4 of
  // the third list, so kind 7, which reads series 19. Inserting into a list shifts the kind of the
  // ids after it.
  return position >= 0 && position < static_cast<int>(kKindsOf[s].size()) ? kKindsOf[s][static_cast<size_t>(position)]
                                                                           : 0;
}

int CBarStats::GetBarTickSeries(int barId) {
  const int kind = GetBarKind(barId);
  return kind >= 1 && kind <= kKindLast ? kSeriesOfKind[kind] : -1;
}

int CBarStats::FindTickMinutesBefore(const CStockKey& key, int index, int series, int minutes) {
  if (index <= 0) return 0;
  // Whole minutes are compared, not seconds: from 10:15:05 a tick at 10:00:50 already counts as 15
  // minutes earlier.
  const int at = key.GetTickField(series, index, kTickFieldTime) / kSecondsInMinute;
  for (int i = index; i >= 1; --i) {
    if (!HasTime(key, series, i)) continue;
    if (at - key.GetTickField(series, i, kTickFieldTime) / kSecondsInMinute >= minutes) return i;
  }
  return 0;
}

// Tests the field's text rather than its number, so a tick counts as soon as one of the fields has
// something to show, even a zero.
int CBarStats::FindFirstTickWithData(const CStockKey& key, int count, int series, const std::vector<int>& fields) {
  for (int i = 0; i <= count; ++i) {
    if (!HasTime(key, series, i)) continue;
    for (int field : fields) {
      std::string text;
      key.GetTickFieldString(series, i, field, text);
      if (!text.empty()) return i;
    }
  }
  return count + 1;
}

int CBarStats::GetTickValueAt(const CStockKey& key, int series, int field, int index) {
  int at = 0;
  for (int i = index; i >= 0; --i)
    if (key.GetTickField(series, i, kTickFieldTime) > 0 && key.GetTickField(series, i, kTickFieldTime) != kMissingInt) {
      at = i;
      break;
    }
  // With no timed tick found, at is still 0 and tick 0 is read.
  return Positive(key.GetTickField(series, at, field));
}

int CBarStats::GetTickIncrement(const CStockKey& key, int series, int field, int now, int earlier) {
  int value = GetTickValueAt(key, series, field, now);
  // At index 0 there is nothing earlier to subtract, so the whole value is the increment.
  // Otherwise 500 now and 380 earlier give 120.
  if (now > 0) value -= GetTickValueAt(key, series, field, earlier);
  return std::max(value, 0);
}

// Fills kind, type and labels first, then chooses the now tick n and the earlier tick e, then
// reads the fields by kind. Increment kinds hold the change from e to n in second; the others hold
// the values as they stood at e.
CBarStats::Values CBarStats::Compute(const CStockKey* key, int barId) {
  Values v;
  v.kind = GetBarKind(barId);
  const int s = GetBarTickSeries(barId);
  const int kind = v.kind;
  v.type = kind == 11 || kind == 12 ? kTypeFive : kTypeTwo;
  v.increments = kind == 2 || kind == 3 || kind == 4 || kind == 12 || kind == 13;
  v.leftLabel = kind <= 2 ? IDS_BAR_LABEL_SELL_ORDERS : kind <= 10 ? IDS_BAR_LABEL_SELL : IDS_BAR_LABEL_DOWN;
  v.rightLabel = kind <= 2 ? IDS_BAR_LABEL_BUY_ORDERS : kind <= 10 ? IDS_BAR_LABEL_BUY : IDS_BAR_LABEL_UP;
  // The labels and type are already set, so the early returns still leave Values that TipText can
  // format, with zeros.
  if (key == nullptr || kind == 0) return v;
  const int newest = key->GetTickCurrentIndex(s) - 1;
  if (newest < 0) return v;
  // With 0 minutes the search returns the newest tick itself if it has a time.
  const int n = FindTickMinutesBefore(*key, newest, s, 0);
  // Counted back from n, not from newest. A result of 0 means no tick lies far enough back.
  int e = FindTickMinutesBefore(*key, n, s, kEarlierMinutes);
  // Two fields read as (entry 0, entry 1), and the fields that tell where the day's data start.
  int left = 0, right = 0;
  std::vector<int> start;
  switch (kind) {
    case 1: left = kFieldSellOrders, right = kFieldBuyOrders, start = {kFieldBuyOrders, kFieldSellOrders}; break;
    case 2:
      left = kBATableFieldOuterVolume, right = kBATableFieldInnerVolume;
      start = {kBATableFieldInnerVolume, kBATableFieldOuterVolume};
      break;
    case 3: left = kTickFieldAskOrderVolume, right = kTickFieldBidOrderVolume; break;
    case 5: case 7: case 9: left = kFieldFallingStocks, right = kFieldRisingStocks, start = {kFieldRisingStocks, kFieldFallingStocks}; break;
    case 6: case 8: case 10:
      left = kFieldFallingStocksVolume, right = kFieldRisingStocksVolume, start = {kFieldRisingStocksVolume, kFieldFallingStocksVolume};
      break;
    case 11: start = {kBoardFieldBidCount, kBoardFieldBidVolume, kBoardFieldTradeCount, kBoardFieldAskVolume,
                      kBoardFieldAskCount}; break;
    default: break;
  }
  // Early in the day there may be no tick 15 minutes back; the comparison then starts at the first
  // tick with data. Kinds without start fields keep e at 0.
  if (e == 0 && !start.empty()) e = FindFirstTickWithData(*key, n, s, start);
  v.nowTime = TimeText(*key, s, n);
  v.earlierTime = TimeText(*key, s, e);
  if (kind == 4) {
    v.now = {GetTickValueAt(*key, s, kFieldAskAverageOrder, n), GetTickValueAt(*key, s, kFieldBidAverageOrder, n), 0, 0, 0};
    const auto average = [&](int volume, int count, int fallback) {
      const std::int64_t divisor = static_cast<std::int64_t>(GetTickValueAt(*key, s, count, n)) -
                                   GetTickValueAt(*key, s, count, e);
      // No new orders between e and n would mean dividing by zero, so the now average stands in.
      if (divisor <= 0) return fallback;
      const std::int64_t moved = static_cast<std::int64_t>(GetTickValueAt(*key, s, volume, n)) -
                                 GetTickValueAt(*key, s, volume, e);
      // The average is kept in hundredths, which TipText divides by 100 again: a volume of 600
      // over 40 orders gives 1500, shown as 15.00.
      return static_cast<int>(std::max<std::int64_t>(moved * kPercent / divisor, 0));
    };
    v.second = {average(kTickFieldAskOrderVolume, kTickFieldAskOrders, v.now[0]),
                average(kTickFieldBidOrderVolume, kTickFieldBidOrders, v.now[1]), 0, 0, 0};
    return v;
  }
  if (kind == 11 || kind == 12) {
    const int* fields = kind == 11 ? kFiveFields11 : kFiveFields12;
    std::array<int, kValueCount> now{}, second{};
    for (int i = 0; i < kValueCount; ++i) {
      now[static_cast<size_t>(i)] = GetTickValueAt(*key, s, fields[i], n);
      // Increments are taken on the raw fields, before FiveParts splits them, so the limit at 0
      // applies to each field and not to a difference of parts.
      second[static_cast<size_t>(i)] = v.increments ? GetTickIncrement(*key, s, fields[i], n, e)
                                                    : GetTickValueAt(*key, s, fields[i], e);
    }
    v.now = FiveParts(now);
    v.second = FiveParts(second);
    return v;
  }
  if (kind == 13) {
    v.now = TradeSides(*key, s, 1, n);
    // The tick at e is included and compared with the one before it. With e at 0 both rows cover
    // the same ticks.
    v.second = TradeSides(*key, s, e, n);
    return v;
  }
  v.now = {GetTickValueAt(*key, s, left, n), GetTickValueAt(*key, s, right, n), 0, 0, 0};
  v.second = v.increments ? std::array<int, kValueCount>{GetTickIncrement(*key, s, left, n, e),
                                                         GetTickIncrement(*key, s, right, n, e), 0, 0, 0}
                          : std::array<int, kValueCount>{GetTickValueAt(*key, s, left, e),
                                                         GetTickValueAt(*key, s, right, e), 0, 0, 0};
  return v;
}

std::array<int, CBarStats::kValueCount> CBarStats::Shares(const std::array<int, kValueCount>& values, int type) {
  std::array<int, kValueCount> shares{};
  std::int64_t total = 0;
  for (int value : values) total += value;
  if (total <= 0) return shares;
  if (type == kTypeTwo) {
    shares[0] = static_cast<int>(static_cast<std::int64_t>(values[0]) * kWhole / total);
    // The second share takes the remainder, so both always add up to 10000: values 1 and 2 give
    // 3333 and 6667.
    shares[1] = kWhole - shares[0];
    return shares;
  }
  // Puts the nested figures back together. Parts 1, 2 and 3 make up the whole bar; part 0 lies
  // within part 1 and part 4 within part 3, so those two stay out of the balancing below.
  const std::int64_t parts[kValueCount] = {values[0], static_cast<std::int64_t>(values[0]) + values[1], values[2],
                                           static_cast<std::int64_t>(values[3]) + values[4], values[4]};
  std::array<std::int64_t, kValueCount> tenths{};
  for (int i = 0; i < kValueCount; ++i) {
    // One digit more than needed is kept, both for rounding and for choosing which part takes the
    // correction.
    tenths[static_cast<size_t>(i)] = parts[i] * kWhole * 10 / total;
    shares[static_cast<size_t>(i)] = static_cast<int>((tenths[static_cast<size_t>(i)] + 5) / 10);
  }
  // The main part whose dropped digit lies nearest 5 takes what the rounding left over.
  int nearest = -1;
  std::int64_t distance = 10;
  bool anyDigit = false;
  for (int i = 1; i <= 3; ++i) {
    const std::int64_t digit = tenths[static_cast<size_t>(i)] % 10;
    anyDigit = anyDigit || digit != 0;
    const std::int64_t d = digit > 5 ? digit - 5 : 5 - digit;
    if (d < distance) {
      distance = d;
      nearest = i;
    }
  }
  // Rounding can leave the three main shares short or over. Values {0, 1, 1, 1, 0} round to 3333
  // each, and the first becomes 3334; {0, 1, 1, 4, 0} gives 1667, 1667 and 6667, and the first
  // drops to 1666. A tie goes to the lower index.
  if (anyDigit && nearest > 0) shares[static_cast<size_t>(nearest)] += kWhole - (shares[1] + shares[2] + shares[3]);
  return shares;
}

std::vector<CRect> CBarStats::Segments(const CRect& rect, const std::array<int, kValueCount>& s, int type) {
  // Right edges as running totals. Shares {1000, 4000, 2000, 4000, 1500} end at 1000, 4000, 6000,
  // 8500 and 10000, since share 0 lies inside share 1 and share 4 inside share 3.
  const std::vector<int> ends = type == kTypeTwo ? std::vector<int>{s[0], s[0] + s[1]}
                                                 : std::vector<int>{s[0], s[1], s[1] + s[2], s[1] + s[2] + s[3] - s[4],
                                                                    s[1] + s[2] + s[3]};
  // The shares each segment stands for: type 104's second share covers the first two values.
  const std::vector<int> own = type == kTypeTwo ? std::vector<int>{s[0], s[1]}
                                                : std::vector<int>{s[0], s[1] - s[0], s[2], s[3] - s[4], s[4]};
  std::vector<CRect> segments;
  int start = rect.left;
  const int width = rect.Width();
  for (size_t k = 0; k < ends.size(); ++k) {
    // Each edge is measured from the left of the whole bar, so pixel rounding doesn't add up from
    // segment to segment.
    const int right = std::min(rect.right, rect.left + static_cast<int>(static_cast<std::int64_t>(width) * ends[k] / kWhole));
    // A share of 0, or one too small to reach a new pixel, still adds an empty rectangle, so
    // segment k keeps matching share k. The start stays put for the next one.
    if (own[k] <= 0 || right <= start) {
      segments.emplace_back();
      continue;
    }
    segments.emplace_back(start, rect.top, right, rect.bottom);
    // Leaves one pixel between neighbouring segments, without passing the right edge.
    start = std::min(rect.right, right + 1);
  }
  return segments;
}

std::string CBarStats::ShareText(int share) { return StrFormat("%.2f", share / 100.0); }

std::string CBarStats::TipText(const std::string& title, const Values& v) {
  const std::string left = LoadString(v.leftLabel), right = LoadString(v.rightLabel);
  const std::array<int, kValueCount> nowShares = Shares(v.now, v.type);
  const std::array<int, kValueCount> secondShares = Shares(v.second, v.type);
  const auto number = [](int value) { return std::to_string(value); };
  const auto hundredths = [](int value) { return StrFormat("%.2f", value / 100.0); };
  std::string body;
  if (v.type == kTypeTwo) {
    // Neither lambda captures anything, so both convert to one function pointer type and the
    // conditional can choose between them; a capture in either would stop this compiling.
    const auto& value = v.kind == 4 ? hundredths : number;
    const std::string& time = v.increments ? v.earlierTime : v.nowTime;
    // Increment tips give the change first and the now values second; snapshot tips give now first
    // and earlier second. The argument order must match the resource strings.
    const auto& first = v.increments ? v.second : v.now;
    const auto& firstShares = v.increments ? secondShares : nowShares;
    const auto& last = v.increments ? v.now : v.second;
    const auto& lastShares = v.increments ? nowShares : secondShares;
    const UINT format = !v.increments ? IDS_BAR_TIP_SNAPSHOT : v.kind == 4 ? IDS_BAR_TIP_AVERAGES : IDS_BAR_TIP_INCREMENTS;
    body = FormatResource(LoadString(format),
                          {time, left, value(first[0]), right, value(first[1]), ShareText(firstShares[0]),
                           ShareText(firstShares[1]), left, value(last[0]), right, value(last[1]),
                           ShareText(lastShares[0]), ShareText(lastShares[1])});
  } else {
    const auto& first = v.increments ? v.second : v.now;
    const auto& firstShares = v.increments ? secondShares : nowShares;
    const auto& last = v.increments ? v.now : v.second;
    const auto& lastShares = v.increments ? nowShares : secondShares;
    // Adds the parts up the same way as Shares does, so each figure in the tip belongs to the
    // percentage shown for it.
    const auto parts = [&](const std::array<int, kValueCount>& e) {
      return std::array<std::string, kValueCount>{number(e[0]), number(e[0] + e[1]), number(e[2]), number(e[3] + e[4]),
                                                  number(e[4])};
    };
    const auto a = parts(first), b = parts(last);
    body = FormatResource(LoadString(v.increments ? IDS_BAR_TIP_FIVE_INCREMENTS : IDS_BAR_TIP_FIVE_SNAPSHOT),
                          {v.nowTime, a[0], a[1], a[2], a[3], a[4], ShareText(firstShares[0]), ShareText(firstShares[1]),
                           ShareText(firstShares[2]), ShareText(firstShares[3]), ShareText(firstShares[4]), b[0], b[1],
                           b[2], b[3], b[4], ShareText(lastShares[0]), ShareText(lastShares[1]),
                           ShareText(lastShares[2]), ShareText(lastShares[3]), ShareText(lastShares[4])});
  }
  // The title counts towards the limit, so a long one leaves less room for the figures.
  return std::string(CutToUtf8Bytes(title + body, kTipMaxBytes));
}
