#pragma once
// The arithmetic of the benchmark board's small intraday chart: which axis it takes, the benchmark's sessions and
// where a time of day lies on them, how many pixels a tick takes, which price scale the tick settings choose and
// the price range it gives, and where a price lies in the plot. Pure: the board hands in what it read of its key.

#include <string>
#include <vector>

class CStockAttr;

namespace benchboard {

// The benchmark's two sessions in seconds of the day; -1 until known, 0 for a session that does not exist.
struct Sessions {
  int start1 = -1, start2 = -1, end1 = -1, end2 = -1;
};

// The sessions of two trading times (HHMMhhmm, 0 or less for none); the last session is extended by 10 minutes
// (extended) or 7.
Sessions ReadSessions(int tradeTime0, int tradeTime1, bool extended);
// Whether the sessions are extended by 10 minutes: with the benchmarks shown, or for the index-like and some
// other types (2, 3, 4, 11, 15).
bool ExtendsSessions(bool showBenchmark, int symbolType);
// x of a time of day (seconds) on the time axis of a plot from left to right.
int TimeToX(const Sessions& sessions, int time, int left, int right);

// Whether the chart counts ticks instead of clock time: chart setting 3 yes, 2 no, otherwise for symbols of
// type 17 other than "TWD.FX".
bool UsesTickAxis(int chart, int symbolType, const std::string& id);
// The pixels a tick takes at a client width: 1 up to 100 pixels, 2 up to 200, 4 above.
int PixelsPerTick(int width);

// The index-like symbol types (2, 3, 4 and 15), whose prices are rounded to a unit of four digits.
bool IsIndexLike(int symbolType);
// That unit for a range's minimum: 10 to the power of its digits less four, 1 below five digits.
int IndexUnit(int minimum);

// The scale the settings' Y choose (2 the limit range, 3 the range grown from the ticks, 4 the percent range; 0
// none) and the symbol class that range is grown by.
struct ScaleChoice {
  int type = 0;
  int cls = 0;
};
ScaleChoice ChooseScale(int yScale, int symbolType, int limitUp, int limitDown);

// What the price range is computed from: the reference, the limits (the missing value or 0 without), the
// highest and lowest tick prices (with ticks), the settings' Y and percent, and the symbol's price grid.
struct PriceInput {
  int reference = 0;
  int limitUp = 0, limitDown = 0;
  bool hasTicks = false;
  int high = 0, low = 0;
  int symbolType = 0;
  int yScale = 0;
  int percent = 0;
  int decimals = 2;
  const CStockAttr* attr = nullptr;
};
// The range; false (both 0) without a reference or a scale.
bool PriceRange(const ScaleChoice& choice, const PriceInput& in, int* maximum, int* minimum);

// The drawing mode: 1 when the range is symmetric about the reference, 2 when the reference lies inside it, 3
// otherwise.
int DrawMode(int maximum, int minimum, int reference);
// y of a price in a plot from top to bottom: linear in mode 3, split at the reference's row in modes 1 and 2.
int PriceToY(int price, int maximum, int minimum, int reference, int mode, int top, int bottom);
// The reference's row in modes 1 and 2.
int ReferenceY(int maximum, int minimum, int reference, int top, int bottom);

// One cell of a row of the read-out or the index table: its edges, and whether it is cut at the right edge.
struct Cell {
  int left = 0, right = 0;
  bool cut = false;
};
// The cells of a row of count cells of cellWidth each in width pixels from left: when all fit with the standard
// gap between them they share the width equally; otherwise as many as fit with a gap of one pixel, the gap then
// grown to the spare width over the gaps (at most the standard one), and the first cell that does not fit runs
// up to the right edge, cut, while the rest of the row is left out.
std::vector<Cell> FitCells(int left, int width, int cellWidth, int standardGap, int count);

}  // namespace benchboard
