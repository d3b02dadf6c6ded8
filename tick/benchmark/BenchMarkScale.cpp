/*
 * Turns sessions, prices and cell widths into pixels with free functions that keep no state. On
 * the time side ReadSessions feeds TimeToX. On the price side ChooseScale picks a scale and class,
 * PriceRange turns them into a range, DrawMode classifies that range and PriceToY places prices in
 * it. PriceRange must have returned true before its range is used for drawing. Prices are whole
 * numbers on the symbol's tick grid, and a null attr stands for a grid of 1.
 */
#include "tick/benchmark/BenchMarkScale.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <iterator>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockAttr.h"
#include "ext/symbols/StockKey.h"

namespace benchboard {

namespace {

constexpr int kSecondsPerHour = 3600;
constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;
constexpr int kHHMMSplit = 10000;  // HHMMhhmm: the start above, the end below
constexpr int kHHSplit = 100;
constexpr int kLongTailMinutes = 10;
constexpr int kShortTailMinutes = 7;
constexpr int kNightSessionEnd = 86400;
constexpr const char* kDollarRate = "TWD.FX";
constexpr int kForexType = 17;
constexpr int kPixelsNarrow = 100, kPixelsMiddle = 200;
constexpr int kPercent = 100;
// The margin the grown range keeps around its prices, in thousandths.
constexpr double kMarginUp = 1.005, kMarginDown = 0.995;
// The steps (percent of the reference) of class 2 and class 3 ranges.
constexpr double kClass2Steps[] = {2, 5, 7, 10, 15, 25, 50, 100, 200, 300, 500};
constexpr double kClass3Steps[] = {0.5, 2,   3,    4,    5,    7,    10,   15,   25,   50,   100,  200,
                                   300, 500, 1000, 1150, 1300, 1500, 1650, 1800, 2000, 2300, 2500, 3000};
constexpr double kClass3Least = 0.5;  // percent
// Index-like prices keep four significant digits.
constexpr int kIndexDigits = 4;

// Hour 24 passes, so a session may end at 2400; 1360 fails on its minutes.
bool ValidHHMM(int hhmm) { return hhmm >= 0 && hhmm / kHHSplit <= 24 && hhmm % kHHSplit < kMinutesPerHour; }

bool HasPrice(int price) { return price != kMissingInt && price != 0; }

int Spread(const PriceInput& in, int price) { return in.attr != nullptr ? std::max(1, in.attr->FindSpread(price)) : 1; }

// Up to a multiple of the tick size.
int CeilToSpread(double value, int spread) {
  return static_cast<int>(std::ceil(value / spread)) * spread;
}

// The grid price at or below a price.
int GridAtOrBelow(const PriceInput& in, int price) {
  if (in.attr == nullptr || price <= 0) return price;
  // A price that CheckUpperPrice leaves unchanged is already on the grid and must not be moved a
  // tick down.
  const int up = in.attr->CheckUpperPrice(price);
  return up == price ? price : in.attr->FindLowerPrice(price);
}

int GridAtOrAbove(const PriceInput& in, int price) {
  return in.attr == nullptr || price <= 0 ? price : in.attr->CheckUpperPrice(price);
}

// Gives the raw range, before PriceRange adds margins, grid rounding and limits. Without ticks the
// high and low are the reference itself.
bool GrownRange(int cls, const PriceInput& in, int* maximum, int* minimum) {
  const int r = in.reference;
  const int high = in.hasTicks ? in.high : r;
  const int low = in.hasTicks ? in.low : r;
  const int spread = Spread(in, r);
  // The larger move from the reference plus one tick, so the farthest price does not lie on the
  // edge of a stepped range.
  const int d = std::max(std::abs(high - r), std::abs(r - low)) + spread;
  switch (cls) {
    case 2: {
      *maximum = high;
      *minimum = low;
      // The first step wider than the move wins. With reference 10000, high 10150, low 9900 and
      // spread 1, d is 151 and the 2 percent step gives 10200 and 9800. A move beyond the last
      // step keeps the high and low.
      for (double s : kClass2Steps)
        if (r * (1 + s / kPercent) > r + d) {
          *maximum = static_cast<int>(r * (1 + s / kPercent));
          *minimum = static_cast<int>(r * (1 - s / kPercent));
          break;
        }
      break;
    }
    case 3: {
      double h = 0;
      if (d == 0 || d < r * kClass3Least / kPercent) {
        h = CeilToSpread(r * kClass3Least / kPercent, spread);
      } else {
        // With reference 10000, spread 10 and high 10120 as the larger move, d is 130: half a
        // percent (50) is too little, 2 percent gives h 200, and the range becomes 10200 to 9800.
        // The minimum mirrors the maximum, so this class starts symmetric about the reference.
        for (double s : kClass3Steps)
          if (r + d < r * (1 + s / kPercent)) {
            h = r * s / kPercent;
            break;
          }
        if (spread >= 2) h = CeilToSpread(h, spread);
      }
      int top = r + std::max(static_cast<int>(h), spread);
      top = GridAtOrAbove(in, top);
      if (top == r && in.attr != nullptr) top = in.attr->FindUpperPrice(r);
      *maximum = top;
      *minimum = 2 * r - top;
      break;
    }
    case 4:
      *maximum = high;
      *minimum = low;
      // Ticks at a single price would give an empty range, so one tick is added on both sides.
      if (high == low) {
        *maximum = high + spread;
        *minimum = low - spread;
      }
      break;
    default: return false;
  }
  return true;
}

}  // namespace

int IndexUnit(int minimum) {
  int digits = 0;
  // 9800 has four digits and gives 1, 17532 gives 10 and 123456 gives 100.
  for (int v = std::abs(minimum); v > 0; v /= 10) ++digits;
  int unit = 1;
  for (int i = kIndexDigits; i < digits; ++i) unit *= 10;
  return unit;
}

Sessions ReadSessions(int tradeTime0, int tradeTime1, bool extended) {
  // Zeros replace the struct's -1, so a session that was not read counts as absent and not as
  // unknown, which TimeToX tells apart.
  Sessions s{0, 0, 0, 0};
  const int tail = extended ? kLongTailMinutes : kShortTailMinutes;
  int* starts[] = {&s.start1, &s.start2};
  int* ends[] = {&s.end1, &s.end2};
  const int times[] = {tradeTime0, tradeTime1};
  int read = 0;
  for (int i = 0; i < 2; ++i) {
    const int t = times[i];
    // Stops at the first bad time, so an invalid first session discards the second as well. A
    // valid 90001330 with a 7 minute tail gives 32400 to 49020.
    if (t <= 0 || !ValidHHMM(t / kHHMMSplit) || !ValidHHMM(t % kHHMMSplit)) break;
    const int start = t / kHHMMSplit, end = t % kHHMMSplit;
    *starts[i] = (start / kHHSplit) * kSecondsPerHour + (start % kHHSplit) * kSecondsPerMinute;
    *ends[i] = ((end / kHHSplit) * kMinutesPerHour + end % kHHSplit + tail) * kSecondsPerMinute;
    ++read;
  }
  // Only the last session is extended.
  if (read == 2) s.end1 -= tail * kSecondsPerMinute;
  return s;
}

bool ExtendsSessions(bool showBenchmark, int symbolType) {
  return showBenchmark || symbolType == 2 || symbolType == 3 || symbolType == 4 || symbolType == 11 ||
         symbolType == 15;
}

int TimeToX(const Sessions& s, int time, int left, int right) {
  if (s.start1 == -1 || s.end1 == -1) return left;
  // The sessions are joined without a gap. With 32400 to 43200 and 46800 to 54000, l1 is 10800 and
  // l 18000; time 50400 gives h 14400, which is x 80 in a plot from 0 to 101. A time in the break
  // sits on the joint, at x 60.
  const int l1 = s.end1 - s.start1;
  const int l = l1 + (s.end2 - s.start2);
  if (l == 0) return left;
  // The order of the cases matters, since the later ones assume the time lies in neither session.
  // When the second session starts earlier in the day than the first, a time before the first goes
  // to the right end, unless the first ends at 86400 and the second starts at 0, which puts it at
  // the left.
  int h = 0;
  if (s.start2 == 0 && s.end2 == 0)
    h = std::clamp(time, s.start1, s.end1) - s.start1;
  else if (time >= s.start1 && time <= s.end1)
    h = time - s.start1;
  else if (time >= s.start2 && time <= s.end2)
    h = l1 + time - s.start2;
  else if (s.start1 < s.start2 && time < s.start1)
    h = 0;
  else if (s.start1 >= s.start2 && s.end1 == kNightSessionEnd && s.start2 == 0)
    h = 0;
  else if (time <= s.end1)
    h = l;
  else
    h = l1;
  // The -1 keeps the last second on the last pixel inside the plot. The product is taken in 64
  // bits because seconds times pixels can outgrow an int.
  return left + static_cast<int>(static_cast<std::int64_t>(right - left - 1) * h / l);
}

bool UsesTickAxis(int chart, int symbolType, const std::string& id) {
  if (chart == 2) return false;
  if (chart == 3) return true;
  std::string upper = id;
  // The id is compared without regard to case. The unsigned char parameter matters because toupper
  // is undefined for negative char values.
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return symbolType == kForexType && upper != kDollarRate;
}

int PixelsPerTick(int width) { return width <= kPixelsNarrow ? 1 : width <= kPixelsMiddle ? 2 : 4; }

bool IsIndexLike(int symbolType) { return symbolType == 2 || symbolType == 3 || symbolType == 4 || symbolType == 15; }

// Class 1 stands for type 1 with both limits known, and setting 1 then uses the limits directly.
// An unknown setting returns type 0, which PriceRange refuses.
ScaleChoice ChooseScale(int yScale, int symbolType, int limitUp, int limitDown) {
  const bool limits = HasPrice(limitUp) && HasPrice(limitDown);
  static constexpr int kClass3Types[] = {6, 7, 9, 10, 11, 12, 15, 16, 26, 27};
  int cls = 4;
  if (symbolType == 1)
    cls = limits ? 1 : 3;
  else if (std::find(std::begin(kClass3Types), std::end(kClass3Types), symbolType) != std::end(kClass3Types))
    cls = 3;
  else if (symbolType >= 2 && symbolType <= 4)
    cls = 2;
  switch (yScale) {
    case 1:
      if (cls == 1) return {2, 1};
      return {3, symbolType == 15 ? 4 : cls};
    // Without both limits this setting falls back to a grown range of class 3, whatever the symbol
    // type.
    case 2: return limits ? ScaleChoice{2, cls} : ScaleChoice{3, 3};
    case 3: return {3, 4};
    case 4: return {4, cls};
    case 5: return {3, cls};
    default: return {};
  }
}

bool PriceRange(const ScaleChoice& choice, const PriceInput& in, int* maximum, int* minimum) {
  *maximum = *minimum = 0;
  const int r = in.reference;
  if (r <= 0 || choice.type == 0) return false;
  ScaleChoice c = choice;
  if (c.type == 2) {
    // Looser than HasPrice: one of the limits may be 0, as long as neither is missing and the
    // upper lies above the lower.
    if (in.limitUp != kMissingInt && in.limitDown != kMissingInt && (in.limitUp != 0 || in.limitDown != 0)) {
      *maximum = in.limitUp;
      *minimum = in.limitDown;
      return *maximum > *minimum;
    }
    // Without usable limits the range is grown from the plain high and low instead.
    c = {3, 4};
  }
  if (c.type == 4) {
    const double top = r * (1 + in.percent / static_cast<double>(kPercent));
    const double bottom = r * (1 - in.percent / static_cast<double>(kPercent));
    // Both ends are moved inwards to the grid, so neither passes the percentage. With reference
    // 333, 10 percent and no attr, 366.3 becomes 366 and 299.7 becomes 300.
    int hi = GridAtOrBelow(in, static_cast<int>(top));
    while (hi - r > top - r && hi > r) hi = in.attr != nullptr ? in.attr->FindLowerPrice(hi) : hi - 1;
    int lo = GridAtOrBelow(in, static_cast<int>(bottom));
    while (lo < bottom) lo = in.attr != nullptr ? in.attr->FindUpperPrice(lo) : lo + 1;
    *maximum = hi;
    *minimum = std::max(lo, Spread(in, lo));
    return *maximum > *minimum;
  }
  int hi = 0, lo = 0;
  if (!GrownRange(c.cls, in, &hi, &lo)) return false;
  // The factors swap for negative prices, where multiplying by 1.005 would lower the top instead
  // of raising it. A high of 10130 becomes 10180 and a low of 9870 becomes 9820 before the grid
  // rounding.
  hi = static_cast<int>(hi > 0 ? hi * kMarginUp : hi * kMarginDown);
  lo = static_cast<int>(lo > 0 ? lo * kMarginDown : lo * kMarginUp);
  hi = GridAtOrAbove(in, hi);
  lo = GridAtOrBelow(in, lo);
  // Applied after the margin and the outward rounding, either of which can carry an end past a
  // limit.
  if (HasPrice(in.limitUp) && HasPrice(in.limitDown)) {
    hi = std::min(hi, in.limitUp);
    lo = std::max(lo, in.limitDown);
  }
  lo = std::max(lo, Spread(in, lo));
  if (IsIndexLike(in.symbolType)) {
    // The lower end sets one unit for both ends, which are rounded outwards: 17532 to 17981
    // becomes 17530 to 17990.
    const int unit = IndexUnit(lo);
    hi = (hi + unit - 1) / unit * unit;
    lo = lo / unit * unit;
  }
  // The unit rounding can pass the limits again, so setting 1 cuts the range back to them; the
  // other settings keep the rounded ends.
  if (in.yScale == 1) {
    if (HasPrice(in.limitUp)) hi = std::min(hi, in.limitUp);
    lo = std::max(lo, in.limitDown != kMissingInt ? in.limitDown : Spread(in, lo));
  }
  *maximum = hi;
  *minimum = lo;
  return hi > lo;
}

int DrawMode(int maximum, int minimum, int reference) {
  // A reference on either edge also ends in mode 3, so modes 1 and 2 imply that it lies strictly
  // inside.
  if (reference <= 0 || maximum <= minimum) return 3;
  if (maximum - reference == reference - minimum) return 1;
  return minimum < reference && reference < maximum ? 2 : 3;
}

int ReferenceY(int maximum, int minimum, int reference, int top, int bottom) {
  // x is the part above the reference over the part below. For 110, 95 and 100 it is 2, so two
  // thirds of the height lie above: row 60 in a plot from 0 to 91. The minimum must be below the
  // reference, or this divides by zero; PriceToY checks that first.
  const double x = static_cast<double>(maximum - reference) / (reference - minimum);
  return top + static_cast<int>((bottom - top - 1) * x / (x + 1));
}

int PriceToY(int price, int maximum, int minimum, int reference, int mode, int top, int bottom) {
  auto linear = [](int p, int hi, int lo, int t, int b) {
    if (hi <= lo) return t;
    // The bottom is exclusive: the lowest price lands on b - 1 and the highest on t, and prices
    // outside the range are held at those rows.
    const int y = (b - 1) - static_cast<int>(static_cast<std::int64_t>(b - 1 - t) * (p - lo) / (hi - lo));
    return std::clamp(y, t, b - 1);
  };
  if (mode == 3 || reference <= minimum || reference >= maximum) return linear(price, maximum, minimum, top, bottom);
  const int y0 = ReferenceY(maximum, minimum, reference, top, bottom);
  // The y0 + 1 is needed because linear leaves out its bottom row; with it both halves put the
  // reference on row y0.
  return price >= reference ? linear(price, maximum, reference, top, y0 + 1) : linear(price, reference, minimum, y0, bottom);
}

std::vector<Cell> FitCells(int left, int width, int cellWidth, int standardGap, int count) {
  std::vector<Cell> cells;
  if (width <= 0 || count <= 0) return cells;
  const int right = left + width;
  cellWidth = std::max(cellWidth, 1);
  if (count * cellWidth + (count - 1) * standardGap <= width) {
    // Room for all: the width is shared, each cell but the last keeping the gap on its right.
    for (int i = 0; i < count; ++i) {
      // Multiplying before dividing spreads the rounding over the row: three cells in 100 pixels
      // start at 0, 33 and 66.
      const int cellLeft = left + i * width / count;
      const int cellRight = i + 1 < count ? left + (i + 1) * width / count - standardGap : right;
      cells.push_back({cellLeft, cellRight, false});
    }
    return cells;
  }
  int fitting = count;
  while (fitting > 1 && fitting * cellWidth + (fitting - 1) > width) --fitting;
  // The standard gap must be at least 1, as std::clamp needs ordered bounds. Four cells of 30 in
  // 115 pixels with a standard gap of 5 give three fitting cells and a gap held at 5; the fourth
  // starts at 105 and is cut at 115.
  const int gap = fitting > 1 ? std::clamp((width - fitting * cellWidth) / (fitting - 1), 1, standardGap) : standardGap;
  for (int i = 0; i < count; ++i) {
    const int cellLeft = left + i * (cellWidth + gap);
    if (cellLeft >= right) break;
    if (cellLeft + cellWidth > right) {
      cells.push_back({cellLeft, right, true});
      break;
    }
    cells.push_back({cellLeft, cellLeft + cellWidth, false});
  }
  return cells;
}

}  // namespace benchboard
