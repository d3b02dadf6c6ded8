/*
 * Turns a symbol's five-level order book and its order statistics into finished cells and column
 * positions. The functions are static and the class holds no data, so no call has to come before
 * another. Depth values pass through DepthFieldText, which yields the text and the raw number
 * together, and the cell functions add the colours from that number. The layout functions work on
 * widths the caller has already measured and read no key at all.
 */
#include "tick/TickDepthStats.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <numeric>

#include "controls/StockValueFormat.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "tick/TickChartConstants.h"
#include "ext/symbols/FieldNumbers.h"

namespace {

constexpr int kFieldReferencePrice = kFieldReference;
constexpr int kFieldUpperLimit = kFieldLimitUp;
constexpr int kFieldLowerLimit = kFieldLimitDown;
constexpr int kColourDepthHeader = 91;
constexpr int kColourUpperLimitText = 347;
constexpr int kColourLowerLimitText = 348;
constexpr const char* kNoValue = "--";

bool IsPriceField(int field) {
  return (field >= CTickDepthStats::kBidPriceField && field < CTickDepthStats::kBidPriceField + CTickDepthStats::kLevels) ||
         (field >= CTickDepthStats::kAskPriceField && field < CTickDepthStats::kAskPriceField + CTickDepthStats::kLevels);
}

bool IsQuantityField(int field) {
  return (field >= CTickDepthStats::kBidQtyField && field < CTickDepthStats::kBidQtyField + CTickDepthStats::kLevels) ||
         (field >= CTickDepthStats::kAskQtyField && field < CTickDepthStats::kAskQtyField + CTickDepthStats::kLevels);
}

// Missing levels are skipped because the missing marker is itself an int and would distort the
// sum: 10, missing, 5 gives 15. A side with every level missing gives 0, the same as a side of
// zeros.
long SideTotal(const CStockKey& key, int firstQuantityField) {
  long total = 0;
  for (int level = 0; level < CTickDepthStats::kLevels; ++level) {
    const int quantity = key.GetField(firstQuantityField + level);
    if (quantity != kMissingInt) total += quantity;
  }
  return total;
}

// A signed whole number: "+" in front when positive, "0" at 0.
std::string SignedText(long value) {
  if (value == 0) return "0";
  return value > 0 ? StrFormat("+%ld", value) : StrFormat("%ld", value);
}

int SignColour(double value) {
  if (value > 0) return kChartColorUp;
  if (value < 0) return kChartColorDown;
  return kChartColorUnchanged;
}

DepthStatCell Missing() { return {kNoValue, kChartColorUnchanged, kChartColorLabelBack, false}; }

// The ratio as the grid shows it: the single-precision quotient at two decimals, read back.
double ShownRatio(int dividend, int divisor) {
  // Callers rule out a zero divisor before coming here. Reading the text back makes later
  // arithmetic agree with the digits on screen: 2 / 3 becomes exactly what "0.67" parses to.
  const float quotient = static_cast<float>(dividend) / static_cast<float>(divisor);
  return std::atof(StrFormat("%.2f", static_cast<double>(quotient)).c_str());
}

// The test sees the ratio after rounding, so 1 / 300, rounded to 0.00, reads "0".
std::string RatioText(double ratio) { return ratio == 0 ? std::string("0") : StrFormat("%.2f", ratio); }

}  // namespace

int CTickDepthStats::DepthFieldText(const CStockKey* key, int field, std::string& text) {
  if (key == nullptr) {
    text = kNoValue;
    return kMissingInt;
  }
  // Totals are summed from the level fields, not read from the key. An empty side returns 0 beside
  // the text "--", so a caller cannot detect it by testing for the missing value alone.
  if (field == kBidTotalField || field == kAskTotalField) {
    const long total = SideTotal(*key, field == kBidTotalField ? kBidQtyField : kAskQtyField);
    text = total == 0 ? std::string(kNoValue) : StrFormat("%ld", total);
    return static_cast<int>(total);
  }
  if (IsPriceField(field)) {
    const int value = key->GetFieldString(field, text, 0);
    if (IsMissingOrZero(value)) text = kNoValue;
    return value;
  }
  if (IsQuantityField(field)) {
    const int value = key->GetField(field);
    // Only a missing quantity becomes "--"; a quantity of 0 is still formatted, unlike a price of
    // 0 above.
    if (value == kMissingInt) {
      text = kNoValue;
    } else {
      FormatStockField(key, text, value, field, nullptr, FALSE);
    }
    return value;
  }
  text = "---";
  return kMissingInt;
}

int CTickDepthStats::MaxDepthQuantity(const CStockKey* key) {
  if (key == nullptr) return 0;
  // Starting at 0 means negative quantities never win, and ChooseLayout reads a maximum of 0 as
  // nothing to draw bars for.
  int most = 0;
  for (int level = 0; level < kLevels; ++level) {
    for (int first : {kBidQtyField, kAskQtyField}) {
      const int quantity = key->GetField(first + level);
      if (quantity != kMissingInt) most = std::max(most, quantity);
    }
  }
  return most;
}

DepthStatCell CTickDepthStats::DepthPriceCell(const CStockKey* key, int field) {
  std::string text;
  const int value = DepthFieldText(key, field, text);
  return PriceCell(key, value, text, kNoValue);
}

DepthStatCell CTickDepthStats::PriceCell(const CStockKey* key, int value, const std::string& text,
                                         const std::string& noValue) {
  DepthStatCell cell{text, kChartColorUnchanged, kChartColorLabelBack, false};
  // A missing price is no limit price even when the limits are missing too.
  if (key == nullptr || IsMissingOrZero(value)) {
    cell.text = noValue;
    return cell;
  }
  // The limits are compared before the reference is read, so a price at a limit gets its colours
  // even when the symbol has no reference price.
  if (value == key->GetField(kFieldUpperLimit)) return {cell.text, kColourUpperLimitText, kChartColorLimitUpBack, true};
  if (value == key->GetField(kFieldLowerLimit)) return {cell.text, kColourLowerLimitText, kChartColorLimitDownBack, true};
  const int reference = key->GetField(kFieldReferencePrice);
  // Converting to double before subtracting keeps the difference from overflowing an int.
  if (!IsMissingOrZero(reference)) cell.textColour = SignColour(static_cast<double>(value) - reference);
  return cell;
}

DepthStatCell CTickDepthStats::DepthTotalCell(const CStockKey* key, int field) {
  std::string total;
  const int value = DepthFieldText(key, field, total);
  // Both forms of an empty side are caught: 0 from the summed total and the missing value from a
  // null key.
  const bool empty = value == 0 || value == kMissingInt;
  return {empty ? std::string("(--)") : StrFormat("(%ld)", static_cast<long>(value)), kColourDepthHeader,
          kChartColorLabelBack, false};
}

void CTickDepthStats::ShareWidth(int width, std::vector<int>& values) {
  std::vector<size_t> open(values.size());
  std::iota(open.begin(), open.end(), size_t{0});
  while (!open.empty()) {
    // The share is fixed for a whole pass, while width shrinks for the next one. With 100 among
    // 60, 10, 10, 10 the share is 25, so 60 keeps its size and 40 remains; the next share is 13
    // and the other three become 13.
    const int share = width / static_cast<int>(open.size());
    std::vector<size_t> rest;
    for (size_t i : open) {
      if (values[i] > share) {
        width -= values[i];
      } else {
        rest.push_back(i);
      }
    }
    // Nobody exceeded the share, so it is final. Otherwise at least one value left the open list,
    // which guarantees that the loop ends. The remainder of the division stays unused.
    if (rest.size() == open.size()) {
      for (size_t i : open) values[i] = share;
      return;
    }
    open.swap(rest);
  }
}

DepthLayout CTickDepthStats::ChooseLayout(int areaWidth, const int headerWidths[4], int widestBidPrice,
                                          int widestAskPrice, int maxQuantity) {
  const int bidPrice = std::max(headerWidths[1], widestBidPrice);
  const int askPrice = std::max(headerWidths[2], widestAskPrice);
  // A bar starts at twice the wider price column, and both bars start equal and shrink together so
  // the block stays symmetrical.
  const int bar = std::max(kMinBarWidth, 2 * std::max(bidPrice, askPrice));
  DepthLayout wide{true, kWideStartGap, {headerWidths[0], bar, bidPrice, askPrice, bar, headerWidths[3]}};
  auto wideSum = [&wide] { return std::accumulate(wide.widths.begin(), wide.widths.end(), 0); };
  bool fits = true;
  // Each step takes one pixel from both bars. With headers of 40, prices of 50 and 45 and an area
  // of 400, the columns start at 375 with bars of 100; 13 steps bring them to 349 with bars of 87.
  while (wideSum() + 3 * wide.gap + kWideAllowance >= areaWidth) {
    if (wide.widths[1] >= 1 && wide.widths[4] >= 1) {
      --wide.widths[1];
      --wide.widths[4];
    } else {
      // Even without bars the columns do not fit. Zero widths make the test below fail, so the
      // narrow layout is chosen.
      wide.widths[1] = wide.widths[4] = 0;
      fits = false;
      break;
    }
  }
  // The loop's exit condition guarantees at least the starting gap here: (400 - 349 - 20) / 3
  // gives 10.
  if (fits) wide.gap = (areaWidth - wideSum() - kWideAllowance) / 3;
  if (wide.widths[1] >= kMinBarWidth && wide.widths[4] >= kMinBarWidth && maxQuantity > 0) return wide;

  DepthLayout narrow{false, kNarrowGap, {headerWidths[0], bidPrice, askPrice, headerWidths[3]}};
  const int sum = std::accumulate(narrow.widths.begin(), narrow.widths.end(), 0);
  const int widest = *std::max_element(narrow.widths.begin(), narrow.widths.end());
  // Columns that do not fit are returned at their measured widths, not squeezed.
  if (sum + 3 * narrow.gap >= areaWidth) return narrow;
  // The columns fit, but not all at the widest one's width. For 40, 50, 45, 40 in an area of 200,
  // 185 is shared out and the result is 45, 50, 45, 45.
  if (areaWidth < 3 * narrow.gap + 4 * widest) {
    ShareWidth(areaWidth - 3 * narrow.gap, narrow.widths);
    return narrow;
  }
  std::fill(narrow.widths.begin(), narrow.widths.end(), widest);
  // All four columns are equally wide and the gaps take the rest: a widest column of 50 in an area
  // of 260 gives gaps of 20.
  narrow.gap = (areaWidth - 4 * widest) / 3;
  return narrow;
}

DepthStatCell CTickDepthStats::StatValue(const CStockKey* key, int id) {
  const int newest = key == nullptr ? -1 : key->GetTickCurrentIndex(kStatsSeries) - 1;
  // An empty series has no newest entry: every value is missing rather than read before the first.
  if (newest < 0) return Missing();
  auto field = [&](int f) { return key->GetTickField(kStatsSeries, newest, f); };
  switch (id) {
    case kStatBidCount:
    case kStatBidVolume:
    case kStatAskCount:
    case kStatAskVolume: {
      std::string text;
      const int value = key->GetTickFieldString(kStatsSeries, newest, id, text);
      if (value == kMissingInt) return Missing();
      const bool bidSide = id == kStatBidCount || id == kStatBidVolume;
      return {value == 0 ? std::string("0") : text, bidSide ? kChartColorUp : kChartColorDown, kChartColorLabelBack,
              false};
    }
    case kStatCountDiff:
    case kStatVolumeDiff: {
      const int bid = field(id == kStatCountDiff ? kStatBidCount : kStatBidVolume);
      const int ask = field(id == kStatCountDiff ? kStatAskCount : kStatAskVolume);
      if (bid == kMissingInt || ask == kMissingInt) return Missing();
      const long difference = static_cast<long>(bid) - ask;
      return {SignedText(difference), SignColour(static_cast<double>(difference)), kChartColorLabelBack, false};
    }
    case kStatBidRatio:
    case kStatAskRatio: {
      const bool bidSide = id == kStatBidRatio;
      const int dividend = field(bidSide ? kStatBidCount : kStatAskCount);
      const int divisor = field(bidSide ? kStatBidVolume : kStatAskVolume);
      // Besides missing values this turns away a zero divisor, which ShownRatio relies on.
      if (dividend == kMissingInt || IsMissingOrZero(divisor)) return Missing();
      return {RatioText(ShownRatio(dividend, divisor)), bidSide ? kChartColorUp : kChartColorDown,
              kChartColorLabelBack, false};
    }
    case kStatRatioDiff: {
      const int f40 = field(kStatBidCount), f41 = field(kStatBidVolume);
      const int f42 = field(kStatAskCount), f43 = field(kStatAskVolume);
      if (f40 == kMissingInt || f42 == kMissingInt || IsMissingOrZero(f41) || IsMissingOrZero(f43)) return Missing();
      // The shown ratios are subtracted, not the exact ones, so the grid adds up: 1 / 3 and 333 /
      // 1000 both show 0.33 and their difference is "0".
      const double difference = ShownRatio(f40, f41) - ShownRatio(f42, f43);
      // The two ratios were read back at two decimals; their difference is shown at two as well.
      const double shown = std::atof(StrFormat("%.2f", difference).c_str());
      if (shown == 0) return {"0", kChartColorUnchanged, kChartColorLabelBack, false};
      return {shown > 0 ? StrFormat("+%.2f", shown) : StrFormat("%.2f", shown), SignColour(shown),
              kChartColorLabelBack, false};
    }
    default:
      return Missing();
  }
}

StatsColumns CTickDepthStats::PlaceStatsColumns(const std::vector<int>& widths, int areaLeft, int areaWidth) {
  StatsColumns columns;
  std::vector<int> placed = widths;
  const int shown = static_cast<int>(std::count_if(widths.begin(), widths.end(), [](int w) { return w > 0; }));
  const int widest = widths.empty() ? 0 : *std::max_element(widths.begin(), widths.end());
  // Fewer than two visible columns have no space between them, which also avoids dividing by zero.
  // Widths 30, 50, 40 in an area of 200 become 50 each, and the spacing is 50 / 2 - 1 = 24.
  auto spread = [&](int used) { return shown < 2 ? 0 : std::max((areaWidth - used) / (shown - 1) - 1, 0); };
  if (shown * widest <= areaWidth) {
    for (int& w : placed) w = w > 0 ? widest : 0;
    columns.spacing = spread(shown * widest);
  } else {
    int sum = 0;
    size_t fitting = 0;
    while (fitting < widths.size() && sum + widths[fitting] <= areaWidth) sum += widths[fitting++];
    // In an area of 130 the same columns keep their own widths, 120 in all, with a spacing of 4.
    // In an area of 100 only the first two fit, so the spacing drops to 1; the third still starts
    // at 82 and runs past the edge.
    columns.spacing = fitting == widths.size() ? spread(sum) : (shown < 2 ? 0 : 1);
  }
  int x = areaLeft;
  for (int w : placed) {
    if (x >= areaLeft + areaWidth) break;  // nothing of it would show
    columns.lefts.push_back(x);
    columns.widths.push_back(w);
    x += w + columns.spacing;
  }
  return columns;
}
