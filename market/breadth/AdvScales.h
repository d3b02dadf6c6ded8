#pragma once
// The value ranges of the market-breadth pane's two charts, how they start, how new values widen them and how a
// range is rounded, before drawing, into a number of grid levels with whole-number steps; and the mappings of a
// value and of a point number to pixels. Pure arithmetic: the pane hands in what it read of its keys.

#include <vector>

namespace adv {

struct AdvRanges {
  double indexMax = 100, indexMin = 0;
  double breadthMax = 55, breadthMin = 45;
  double breadthBarMax = 0, breadthBarMin = 0;
  double indexBarMax = 0, indexBarMin = 0;
  double indexRef = 0, breadthRef = 0;
};

// The main area of a chart, and its bar area.
constexpr int kPartBars = 1;
constexpr int kPartMain = 2;

// The number of levels an area of this height holds with a font of this height: the largest of 1, 3, 5 and 11
// that fits, 0 when the area holds no more than one label line.
int LevelCount(int height, int fontHeight);

// One line of the minute views' data, as the main range's rounding reads it.
struct MinuteLines {
  double line0 = 0, line1 = 0;
};

// Rounds the index chart's range of an area for n levels. reference is the base the index's levels are laid from
// (the index's reference price in whole units, 0 without a valid quote); the minute views read their lines, and
// their percent span (in whole percent) is set. Returns n.
int RoundIndexScale(AdvRanges& r, int advId, int n, int part, int reference, const std::vector<MinuteLines>& lines,
                    int* percentSpan);
// Rounds the breadth chart's range of an area for n levels; returns n.
int RoundBreadthScale(AdvRanges& r, int advId, int n, int part);

// Widening as values arrive: an index value c stored at tick t (bar: the first view's volume or the minute views'
// amounts), and a breadth record i with its two copied values.
void WidenIndex(AdvRanges& r, int advId, double c, int t, bool bar);
void WidenBreadth(AdvRanges& r, int advId, int i, double a, double b);

// Whether a range can be mapped: one of no height maps nothing (the area then draws no series or labels).
inline bool HasHeight(double lo, double hi) { return hi > lo; }
// y of value v in an area from top to bottom over [lo, hi], kept one pixel inside; the caller checks HasHeight.
int ValueToY(double v, double lo, double hi, int top, int bottom);
// x of point i of the points a to b in an area from left to right.
int PointToX(int i, int a, int b, int left, int right);
// The value of level k of n over [lo, hi], and the whole-number level of the ratio views.
double LevelValue(int k, int n, double lo, double hi);
double RatioLevelValue(int k, int n, double lo, double hi);

}  // namespace adv
