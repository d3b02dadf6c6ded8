/*
 * Computes and draws four overlays on the price chart: shifted midpoint lines with a shaded band,
 * a line through turning points, a volume-by-price histogram and a line of scaled per-bar extras.
 * Calculate has to run before Draw, which works from what it left behind: the per-bar outputs, the
 * list of turning points or the bins. In the outputs the missing value M marks a gap, while the
 * turning-point search uses -1 for "no mark". The turning points and the histogram also need the
 * owner's history data, and their Calculate returns false without it.
 */
#include "ta/ChartOverlays.h"

#include <algorithm>
#include <cmath>

#include "data/HistData.h"
#include "ext/base/RcFile.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "ta/objects/BarLeftOdr.h"
#include "ta/TAOwner.h"
#include "ta/ValueChecks.h"
#include "ta/CalcSupport.h"

namespace {

using tacalc::M;
using tacalc::P;

constexpr COLORREF kTroughGreen = 0x0000FF00;  // RGB(0, 255, 0)
constexpr COLORREF kPeakRed = 0x000000FF;      // RGB(255, 0, 0)

}  // namespace

// ---- Ichimoku ----

bool CalcIKH(const TABarList& bars, TAOutputList& outputs, const TAParams& params, int L, int first, int end,
             int N) {
  if (bars.empty()) return false;
  const int p0 = P(params, 0), p1 = P(params, 1), p2 = P(params, 2);
  const int last = std::min({end, static_cast<int>(bars.size()), static_cast<int>(outputs.size())});
  // Midpoint of the highest high and the lowest low. The range helpers are given an exclusive end,
  // hence to + 1, and a range without a high or a low yields the missing value instead of a false
  // average.
  auto mid = [&](int from, int to) {  // bars [from, to]
    const double hi = GetHighest(bars, from, to + 1, BASIS_HIGH), lo = GetLowest(bars, from, to + 1, BASIS_LOW);
    return hi == M || lo == M ? M : (hi + lo) / 2;
  };
  for (int a = std::max(first, 0); a < last; ++a) {
    // Such a position is skipped whole, so its output keeps what it held before.
    if (a < L && !IsBarPresent(bars[static_cast<size_t>(a)])) continue;
    double lines[5] = {M, M, M, M, M};
    // Only a full window counts: with p0 = 9 the first value comes at a = 8, from bars 0 to 8.
    // Positions from N on have no data and stay missing.
    if (p0 - 1 <= a && a < N && p0 > 0) lines[0] = mid(a - p0 + 1, a);
    if (p1 - 1 <= a && a < N && p1 > 0) lines[1] = mid(a - p1 + 1, a);
    if (a >= 0 && a < N - p1) {
      if (!IsBarPresent(bars[static_cast<size_t>(a + p1)])) continue;
      lines[2] = bars[static_cast<size_t>(a + p1)].GetClose();
    }
    // The first position whose source p1 back holds both lines: with p0 = 9 and p1 = 26 it is 26 +
    // 25 = 51, which reads output 25. The limit is L and not N, so the line can run on past the
    // last data bar.
    if (a >= p1 + std::max(p1 - 1, p0 - 1) && a < L) {
      const double c = outputs[static_cast<size_t>(a - p1)].GetValue(0);
      const double b = outputs[static_cast<size_t>(a - p1)].GetValue(1);
      lines[3] = c == M || b == M ? M : (c + b) / 2;
    }
    // The window of p2 bars ends p1 positions back. With p1 = 26 and p2 = 52 the first value falls
    // on position 77 and covers bars 0 to 51.
    if (a >= p2 + p1 - 1 && a < L && p2 > 0) lines[4] = mid(a - p1 - p2 + 1, a - p1);
    outputs[static_cast<size_t>(a)].SetValues(lines, 5);
  }
  return true;
}

bool CTADataIKH::Calculate(const CTASymbolInfo*, const TABarList& bars, int positions, int, int) {
  m_positions = positions;
  const int n = m_barCount > 0 ? m_barCount : static_cast<int>(bars.size());
  return CalcIKH(bars, m_outputs, GetParams(), positions, 0, static_cast<int>(bars.size()), n);
}

// The lines moved forward read their source GetParam(1) positions back, so that shift is added to
// what the base class asks for.
int CTADataIKH::GetRequiredBars() const {
  if (GetParamCount() < 3) return 1;
  return GetParam(1) + CTASubBase::GetRequiredBars();
}

std::string CTADataIKH::GetName(int line, int) const {
  if (GetParamCount() < 3 || line < 0 || line > 4) return std::string();
  static const unsigned kIds[] = {41186, 41187, 41188, 41189, 41190};
  const int param = line == 0 ? GetParam(0) : (line == 4 ? GetParam(2) : GetParam(1));
  return StrFormat("%s%d", LoadString(kIds[line]).c_str(), param);
}

void CTADataIKH::Draw(TADrawBlock& block) {
  if (!block.dc || !block.klines) return;
  const bool logScale = m_owner && m_owner->IsLogScale();
  // On a log scale both the limits and the values go through the logarithm, so the linear mapping
  // to pixels still fits. valueOf drops values of zero or less, which have no logarithm.
  const double upper = logScale ? std::log(block.upper) : block.upper;
  const double lower = logScale ? std::log(block.lower) : block.lower;
  const int n = m_barCount;
  // A position counts if its bar is dated, or if it lies at or beyond both the bar count and the
  // calculated positions. With 100 bars and 126 positions, an undated position 110 is skipped
  // while 126 is taken.
  auto positionTaken = [&](int a) {
    const bool dated = a < static_cast<int>(block.klines->size()) &&
                       IsPositiveValue((*block.klines)[static_cast<size_t>(a)].GetDate());
    return dated || (a >= n && a >= m_positions);
  };
  auto valueOf = [&](int a, int line) {
    double v = GetOutputAt(a).GetValue(static_cast<unsigned>(line));
    if (!IsValidValue(v, line)) return M;
    if (logScale) v = v > 0 ? std::log(v) : M;
    return v;
  };
  const int lastPos = std::min(block.last, GetOutputCount() - 1);
  for (int line = 0; line < 5; ++line) {
    std::vector<int> indexes;
    std::vector<double> values;
    for (int a = std::max(block.first, 0); a <= lastPos; ++a) {
      if (!positionTaken(a)) continue;
      if (line <= 1 && a > block.dataCount - 1) continue;
      const double v = valueOf(a, line);
      if (v == M) continue;
      indexes.push_back(a);
      values.push_back(v);
    }
    DrawPolyline(indexes, values, block.first, block.last, upper, lower, block.dc, block.chart, GetLineColor(line),
                 block.penWidth, false);
  }
  const int oldMode = block.dc->SetBkMode(OPAQUE);
  for (int a = std::max(block.first, 0); a <= lastPos; ++a) {
    if (!positionTaken(a)) continue;
    const double a3 = valueOf(a, 3), a4 = valueOf(a, 4);
    if (a3 == M || a4 == M) continue;
    const int x = BarToX(block.chart, a, block.first, block.last);
    // Both ends are held inside the chart, so a band that reaches beyond the scale is cut at its
    // edge.
    const int y3 = std::clamp(ValueToYLinear(a3, block.chart.top, block.chart.bottom, upper, lower),
                              static_cast<int>(block.chart.top), static_cast<int>(block.chart.bottom));
    const int y4 = std::clamp(ValueToYLinear(a4, block.chart.top, block.chart.bottom, upper, lower),
                              static_cast<int>(block.chart.top), static_cast<int>(block.chart.bottom));
    DrawSegment(block.dc, x, y3, x, y4, GetColor(y4 < y3 ? 263 : 262), block.penWidth);
  }
  block.dc->SetBkMode(oldMode);
}

// ---- zigzag ----

double CTADataZIGZAG::Price(const CTABar& bar) const {
  // Highs and lows are both searched in this one price, which also seeds the search and ends the
  // line. Any parameter other than 0, 1 or 2 means the close.
  switch (GetParam(2)) {
    case 0: return bar.GetOpen();
    case 1: return bar.GetHigh();
    case 2: return bar.GetLow();
    default: return bar.GetClose();
  }
}

// Gives a bar its price as a mark when none of the w bars before it is higher, and -1 otherwise.
// Equal prices still count: with w = 1, prices 10, 12, 12, 11 give -1, 12, 12, -1. The first w
// bars keep -1 because they have too few predecessors.
void CTADataZIGZAG::MarkHighs(const TABarList& bars, std::vector<double>& marks, int w, int first, int end) const {
  marks.assign(bars.size(), -1);
  for (int a = std::max(first, 0); a < end && a < static_cast<int>(bars.size()); ++a) {
    if (a < w) continue;
    const double p = Price(bars[static_cast<size_t>(a)]);
    bool highest = true;
    for (int j = a - w; j < a; ++j) highest = highest && !(p < Price(bars[static_cast<size_t>(j)]));
    marks[static_cast<size_t>(a)] = highest ? p : -1;
  }
}

// The mirror of MarkHighs: with w = 1 the prices 10, 12, 12, 11 give -1, -1, 12, 11.
void CTADataZIGZAG::MarkLows(const TABarList& bars, std::vector<double>& marks, int w, int first, int end) const {
  marks.assign(bars.size(), -1);
  for (int a = std::max(first, 0); a < end && a < static_cast<int>(bars.size()); ++a) {
    if (a < w) continue;
    const double p = Price(bars[static_cast<size_t>(a)]);
    bool lowest = true;
    for (int j = a - w; j < a; ++j) lowest = lowest && !(p > Price(bars[static_cast<size_t>(j)]));
    marks[static_cast<size_t>(a)] = lowest ? p : -1;
  }
}

// Answers the mark w bars before i once bar i confirms it by having no mark or an equal one, else
// -1. Prices 10, 12, 11 with w = 1 leave the high marks -1, 12, -1, so i = 2 returns 12, a turn
// that belongs to bar 1.
double CTADataZIGZAG::GetTurn(const std::vector<double>& marks, int w, int i) const {
  if (i < 0 || i < w || i >= static_cast<int>(marks.size())) return -1;
  const double x = marks[static_cast<size_t>(i)], y = marks[static_cast<size_t>(i - w)];
  return x == -1 || x == y ? y : -1;
}

// Height at x of the line through both points, cut to a whole pixel. A vertical line has no slope,
// so y1 is returned instead of dividing by zero.
int CTADataZIGZAG::YAtX(int x1, int y1, int x2, int y2, int x) const {
  if (x1 == x2) return y1;
  return static_cast<int>(static_cast<double>(y1 - y2) / (x1 - x2) * (x - x1) + y1);
}

int CTADataZIGZAG::XAtY(int x1, int y1, int x2, int y2, int y) const {
  if (y1 == y2) return x1;
  return static_cast<int>(static_cast<double>(x1 - x2) / (y1 - y2) * (y - y1) + x1);
}

// Slides the first point along the line towards the second, which stays put. From (-10, 0) towards
// (10, 20) with the left edge at 0 it becomes (0, 10).
void CTADataZIGZAG::ClipPoint(int& x1, int& y1, int x2, int y2, const CRect& rect) const {
  if (x1 < rect.left) {
    // The new y1 has to be worked out before x1 is overwritten, since the slope needs the old x1.
    y1 = YAtX(x1, y1, x2, y2, rect.left);
    x1 = rect.left;
  } else if (x1 > rect.right) {
    y1 = YAtX(x1, y1, x2, y2, rect.right);
    x1 = rect.right;
  }
  if (y1 < rect.top) {
    x1 = XAtY(x1, y1, x2, y2, rect.top);
    y1 = rect.top;
  } else if (y1 > rect.bottom) {
    x1 = XAtY(x1, y1, x2, y2, rect.bottom);
    y1 = rect.bottom;
  }
}

void CTADataZIGZAG::BuildTurningPoints(const TABarList& bars, const std::vector<double>& pivots,
                                       const std::vector<int>& dirs, int start, int barCount) {
  m_points.clear();
  // The nearest turn before start goes in first, so the line enters the range from outside instead
  // of beginning at the first turn within it.
  for (int a = std::min(start, barCount) - 1; a >= 0; --a) {
    if (dirs[static_cast<size_t>(a)] == 1 || dirs[static_cast<size_t>(a)] == -1) {
      m_points.push_back({a, pivots[static_cast<size_t>(a)], dirs[static_cast<size_t>(a)]});
      break;
    }
  }
  int t = 0;
  double price = 0;
  for (int a = std::max(start, 0); a < barCount; ++a) {
    // The newest bar cannot be a confirmed turn, because confirmation takes the bar after it. It
    // gets the provisional end point below.
    if (a < barCount - 1) {
      const int d = dirs[static_cast<size_t>(a)];
      if (d == 1 || d == -1) {
        m_points.push_back({a, pivots[static_cast<size_t>(a)], d});
        t = d;
        price = pivots[static_cast<size_t>(a)];
      }
      continue;
    }
    const double c = Price(bars[static_cast<size_t>(a)]);
    // After a peak at 120, a last price of 110 is added as a trough. A last price of 125 takes the
    // peak's place instead, as the leg is still rising.
    if ((t == -1 && price >= c) || (t == 1 && price <= c)) {
      m_points.push_back({a, c, -t});
    } else if (!m_points.empty()) {
      m_points.back() = {a, c, t};
    }
    if (a < static_cast<int>(m_outputs.size())) m_outputs[static_cast<size_t>(a)].SetValue(c, 0);
  }
}

// Carries a running extreme e and a direction d from bar to bar: -1 after a peak, 1 after a
// trough, 0 before the first turn. Confirmed turns go into pivots and dirs, from which
// BuildTurningPoints makes the list that is drawn.
bool CTADataZIGZAG::Calculate(const CTASymbolInfo* attr, const TABarList& bars, int, int, int) {
  const std::shared_ptr<CHistData> data = m_owner ? m_owner->GetHistData() : nullptr;
  if (bars.empty() || !data) return false;
  const int n = std::min(static_cast<int>(bars.size()), m_barCount > 0 ? m_barCount : static_cast<int>(bars.size()));
  const int type = attr ? attr->symbolType : 1, sub = attr ? attr->subType : 0;
  // Prices are whole numbers here, so a fractional value is refused before the cast could cut it
  // to one that passes.
  auto valid = [&](double v) {
    return v != M && v == std::trunc(v) && IsValidFieldValue(static_cast<int32_t>(v), type, sub);
  };
  std::vector<double> e(static_cast<size_t>(n), M), pivots(static_cast<size_t>(n), 0);
  std::vector<int> d(static_cast<size_t>(n), 0), dirs(static_cast<size_t>(n), 0);
  // The seed: the first bar whose high and low are valid prices.
  int seed = 0;
  while (seed < n && !(valid(bars[static_cast<size_t>(seed)].GetHigh()) && valid(bars[static_cast<size_t>(seed)].GetLow()))) {
    ++seed;
  }
  if (seed < n) {
    e[static_cast<size_t>(seed)] = pivots[static_cast<size_t>(seed)] = Price(bars[static_cast<size_t>(seed)]);
  }
  std::vector<double> highs, lows;
  MarkHighs(bars, highs, 1, 0, n);
  MarkLows(bars, lows, 1, 0, n);
  const int decimals = attr ? std::max(attr->decimals, 0) : 0;
  int lastTurn = -1;
  for (int i = seed + 1; i < n; ++i) {
    const size_t k = static_cast<size_t>(i);
    e[k] = e[k - 1];
    d[k] = d[k - 1] < -1 || d[k - 1] > 1 ? 0 : d[k - 1];
    if (!valid(e[k])) continue;
    // The smallest move that makes a new turn, in the same scaled units as the prices. With
    // parameter 1 at 0 it is a percentage: an extreme of 10000 and parameter 0 at 5 give 500.
    // Otherwise it is a fixed amount: 2 decimals and parameter 0 at 3 give 300.
    const double threshold = GetParam(1) == 0 ? std::trunc(e[k] * 0.01 * GetParam(0))
                                              : std::trunc(std::pow(10.0, decimals) * GetParam(0));
    // Moves the last turn to bar i - 1 when its leg went further. The direction is copied before
    // the old entry is cleared, and nothing is cleared when the last turn already sits on i - 1,
    // or the entry just written would be lost.
    auto moveLast = [&]() {
      pivots[k - 1] = e[k];
      dirs[k - 1] = lastTurn >= 0 ? dirs[static_cast<size_t>(lastTurn)] : 0;
      if (lastTurn >= 0 && lastTurn != i - 1) dirs[static_cast<size_t>(lastTurn)] = 0;
      lastTurn = i - 1;
    };
    // Writes to k - 1 because GetTurn confirms a mark one bar late. Both lambdas copy from e[k],
    // and this one from d[k] too, so the caller has to set them first.
    auto newTurn = [&]() {
      pivots[k - 1] = e[k];
      dirs[k - 1] = d[k];
      lastTurn = i - 1;
    };
    const double h = GetTurn(highs, 1, i);
    // After a peak, an equal or higher high just moves that peak, with no threshold to pass.
    if (h != -1 && d[k] == -1 && h >= e[k]) {
      e[k] = h;
      moveLast();
      continue;
    }
    // At 5 percent and an extreme of 10000, a confirmed high of 10500 makes a peak. A later 10600
    // only moves it, and the next trough then needs a low of 10070 or less.
    if (h != -1 && d[k] != -1 && h >= e[k] + threshold) {
      d[k] = -1;
      e[k] = h;
      newTurn();
      continue;
    }
    // Reached only when the high changed nothing, so a bar yields at most one turn or move.
    const double l = GetTurn(lows, 1, i);
    if (l != -1 && d[k] == 1 && l <= e[k]) {
      e[k] = l;
      moveLast();
    } else if (l != -1 && d[k] != 1 && l <= e[k] - threshold) {
      d[k] = 1;
      e[k] = l;
      newTurn();
    }
  }
  // Runs even when no seed was found, which clears the points of the previous calculation.
  BuildTurningPoints(bars, pivots, dirs, data->GetStart(), n);
  return true;
}

std::string CTADataZIGZAG::GetName(int, int) const {
  if (GetParam(1) == 1) return StrFormat("%s%d", LoadString(41192).c_str(), GetParam(0));
  return StrFormat("%s_%d%%", LoadString(41192).c_str(), GetParam(0));
}

void CTADataZIGZAG::FormatValueText(const CTASymbolInfo* attr, int, std::string& text, double, int barIndex,
                                    int priceDecimals, bool) const {
  // Only bars that carry a turning point have a text. The price comes from that point, and the
  // value passed in is ignored.
  const auto it = std::find_if(m_points.begin(), m_points.end(),
                               [&](const TATurningPoint& p) { return p.bar == barIndex; });
  if (!attr || it == m_points.end()) {
    text = MissingText();
    return;
  }
  const int n = attr->tickDecimals;
  double v = it->price / std::pow(10.0, priceDecimals);
  // Pushes exact halves away from zero before rounding. Price 1005 with 3 price decimals is 1.005,
  // stored slightly lower and printed as 1.00 at two decimals; with the nudge of 0.0001 it prints
  // as 1.01.
  const double nudge = std::pow(10.0, -(n + 2));
  v += v < 0 ? -nudge : nudge;
  text = StrFormat("%.*f", n, v);
}

void CTADataZIGZAG::Draw(TADrawBlock& block) {
  if (!block.dc || m_points.size() < 2) return;
  const bool logScale = m_owner && m_owner->IsLogScale();
  const double upper = logScale ? std::log(block.upper) : block.upper;
  const double lower = logScale ? std::log(block.lower) : block.lower;
  auto point = [&](const TATurningPoint& p, int& x, int& y) {
    x = BarToX(block.chart, p.bar, block.first, block.last);
    const double v = logScale ? std::log(p.price) : p.price;
    y = ValueToYLinear(v, block.chart.top, block.chart.bottom, upper, lower);
  };
  int px, py, qx, qy;
  point(m_points[0], px, py);
  point(m_points[1], qx, qy);
  ClipPoint(px, py, qx, qy, block.chart);
  for (size_t k = 1; k < m_points.size(); ++k) {
    // Points run from left to right, so once a leg would start at the right edge the rest is out
    // of view.
    if (!(px < block.chart.right)) break;
    point(m_points[k], qx, qy);
    ClipPoint(qx, qy, px, py, block.chart);
    // The colour follows the point the leg ends in: a leg down to a trough is green, a leg up to a
    // peak is red.
    DrawSegment(block.dc, px, py, qx, qy, m_points[k].direction == 1 ? kTroughGreen : kPeakRed, block.penWidth);
    px = qx;
    py = qy;
  }
}

// ---- price-volume histogram ----

bool CTADataPVHAccum::Calculate(const CTASymbolInfo*, const TABarList& bars, int, int, int) {
  // The old bins go before the checks, so a failed run leaves none behind to draw.
  m_bins.clear();
  const int n = GetParam(0);
  const std::shared_ptr<CHistData> data = m_owner ? m_owner->GetHistData() : nullptr;
  if (bars.empty() || n <= 0 || !data) return false;
  const int from = std::max(data->GetStart(), 0);
  const int to = std::min(data->GetEnd(), static_cast<int>(bars.size()));
  double hmax = -1e10, lmin = 1e10;
  for (int i = from; i < to; ++i) {
    const CTABar& b = bars[static_cast<size_t>(i)];
    if (!IsBarPresent(b)) continue;
    hmax = std::max(hmax, static_cast<double>(b.GetHigh()));
    lmin = std::min(lmin, static_cast<double>(b.GetLow()));
  }
  m_scaleMax = hmax;
  m_scaleMin = lmin;
  // Without a present bar hmax stays below lmin, and a single price would give bins of no height.
  // Both cases end as a success with no bins.
  if (!(hmax > lmin)) return true;
  const double step = (hmax - lmin) / n;
  // The last upper edge is hmax itself, since rounding in lmin + n * step could leave a close at
  // the very top outside. From 100 to 200 with n = 4 the edges are 100, 125, 150, 175 and 200.
  for (int j = 0; j < n; ++j) m_bins.push_back({lmin + j * step, j == n - 1 ? hmax : lmin + (j + 1) * step, 0});
  for (int i = from; i < to; ++i) {
    const CTABar& b = bars[static_cast<size_t>(i)];
    if (!IsBarPresent(b)) continue;
    const double c = b.GetClose();
    for (size_t j = 0; j < m_bins.size(); ++j) {
      const bool lastBin = j + 1 == m_bins.size();
      // A bin includes its lower edge but not its upper one, except the last. With the edges
      // above, a close of 150 goes to the third bin and 200 to the last. The bar's whole volume
      // lands in the bin of its close.
      if (m_bins[j].low <= c && (c < m_bins[j].high || (lastBin && c <= m_bins[j].high))) {
        m_bins[j].volume += GetBasisPrice(b, BASIS_VOLUME);
        break;
      }
    }
  }
  m_lastClose = bars.back().GetClose();
  return true;
}

// This test also stores the new close, so a second call on the same bars answers false. A bar
// count that does not fit the list answers true, which leads to a full run.
bool CTADataPVHAccum::IsLastValueChanged(const TABarList& bars) {
  const int n = m_barCount;
  if (n <= 0 || n > static_cast<int>(bars.size())) return true;
  const int32_t c = bars[static_cast<size_t>(n - 1)].GetClose();
  if (c == m_lastClose) return false;
  m_lastClose = c;
  return true;
}

bool CTADataPVHAccum::Recalculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int refIndex,
                                  int changed, int width) {
  // The order of the two tests matters, because IsLastValueChanged overwrites the stored close and
  // should run only for a change within the known bars. A new close can move volume to another
  // bin, so all bins are counted again.
  if (changed < m_barCount && IsLastValueChanged(bars)) return Calculate(attr, bars, positions, refIndex, width);
  return CTASubBase::Recalculate(attr, bars, positions, refIndex, changed, width);
}

std::string CTADataPVHAccum::GetName(int, int) const { return LoadString(41191); }

namespace {

bool IsValidPrice(double value) { return value > 0 && value != MISSING_VALUE; }

// The bin's text by the label type: none, the volume, its share of the total, or both.
std::string BinText(int type, double volume, double total) {
  // A volume of 250 out of 1000 reads "250", "25.00%" or "250(25.00%)" for types 1, 2 and 3.
  if (volume == 0) return std::string();
  const double share = total > 0 ? volume / total * 100 : 0;
  switch (type) {
    case 1: return StrFormat("%.0f", volume);
    case 2: return StrFormat("%.2f%%", share);
    case 3: return StrFormat("%.0f(%.2f%%)", volume, share);
    default: return std::string();
  }
}

}  // namespace

void CTADataPVHAccum::Draw(TADrawBlock& block) {
  const std::shared_ptr<CHistData> data = m_owner ? m_owner->GetHistData() : nullptr;
  if (block.dc == nullptr || block.klines == nullptr || !data) return;
  // The reference price: the close of the data set's last bar that has one.
  const TABarList& bars = *block.klines;
  double reference = MISSING_VALUE;
  for (int i = std::min(data->GetEnd(), static_cast<int>(bars.size())) - 1; i >= 0; --i) {
    if (IsValidPrice(bars[static_cast<size_t>(i)].GetClose())) {
      reference = bars[static_cast<size_t>(i)].GetClose();
      break;
    }
  }
  // A negative parameter is raised to 0 before the cast, which would otherwise turn it into a huge
  // count.
  const size_t taken = std::min(static_cast<size_t>(std::max(GetParam(0), 0)), m_bins.size());
  double total = 0;
  for (size_t j = 0; j < taken; ++j)
    if (m_bins[j].volume > 0 && m_bins[j].volume != MISSING_VALUE) total += m_bins[j].volume;
  CBarChartData histogram;
  // An empty item covers the stretch from the bottom of the scale to the first bin, and another
  // after the loop covers the top, so the bins keep their place against the price scale.
  if (!m_bins.empty() && IsValidPrice(m_bins.front().low))
    histogram.AddItem(BarRange(block.lower, m_bins.front().low), 0, GetColor(ta::CLR_PVH_FILL), GetColor(ta::CLR_PVH_EDGE),
                  std::string(), GetColor(ta::CLR_TEXT));
  for (size_t j = 0; j < taken; ++j) {
    const TAPriceBin& bin = m_bins[j];
    if (!IsValidPrice(bin.low) || !IsValidPrice(bin.high) || bin.volume < 0 || bin.volume == MISSING_VALUE) continue;
    const bool last = j + 1 == m_bins.size();
    // The same edge rule as in Calculate, so a reference price on a shared edge marks the upper
    // bin alone.
    const bool current = bin.low <= reference && (reference < bin.high || (last && reference <= bin.high));
    histogram.AddItem(BarRange(bin.low, bin.high), bin.volume, GetColor(current ? ta::CLR_PVH_FILL_CURRENT : ta::CLR_PVH_FILL),
                  GetColor(current ? ta::CLR_PVH_EDGE_CURRENT : ta::CLR_PVH_EDGE), BinText(GetParam(1), bin.volume, total),
                  GetColor(current ? ta::CLR_PVH_TEXT_CURRENT : ta::CLR_PVH_TEXT));
  }
  if (!m_bins.empty() && IsValidPrice(m_bins.back().high) && IsValidPrice(block.upper))
    histogram.AddItem(BarRange(m_bins.back().high, block.upper), 0, GetColor(ta::CLR_PVH_FILL), GetColor(ta::CLR_PVH_EDGE),
                  std::string(), GetColor(ta::CLR_TEXT));
  const CRect area(block.scale.left + 1, block.chart.top, block.chart.right - 5, block.chart.bottom);
  CBarLeftOdr chart;
  chart.Layout(block.dc, area, histogram);
  chart.Draw(block.dc, area, histogram, block.font, true);
}

void CTADataPVHAccum::FormatValueText(const CTASymbolInfo* attr, int, std::string& text, double, int, int,
                                      bool) const {
  // Bins belong to price ranges and not to bars, so the text is the number of bins whichever bar
  // is asked for.
  text = attr ? StrFormat("%d", GetParam(0)) : MissingText();
}

// ---- control cost ----

bool CTADataCtrlCost::Calculate(const CTASymbolInfo* attr, const TABarList& bars, int positions, int, int) {
  if (bars.empty()) return false;
  const double m = attr && attr->costMultiplier > 0 ? attr->costMultiplier : 1;
  const int d = attr ? std::max(attr->decimals, 0) : 0;
  const int c = std::min({positions, static_cast<int>(bars.size()), static_cast<int>(m_outputs.size())});
  for (int i = 0; i < c; ++i) {
    const CTABar& b = bars[static_cast<size_t>(i)];
    const double e0 = b.GetExtra(0);
    // Scales the extra to whole price units: 12.5 with multiplier 1 and 2 decimals becomes 1250.
    // An undated bar, a zero or a missing extra becomes a gap in the line.
    const double v = b.GetDate() != 0 && e0 != 0 && e0 != M ? e0 * m * std::pow(10.0, d) : M;
    CTAOutput& out = m_outputs[static_cast<size_t>(i)];
    out.SetDate(b.GetDate());
    out.SetTime(0);
    out.SetValue(v, 0);
    out.SetValue(0, 1);
    out.SetValue(0, 2);
  }
  return true;
}

// Writes name, an empty string and the colour as decimal text, then moves the caller's cursor on
// by four. The caller must provide four strings per line, although the fourth is not written here.
bool CTADataCtrlCost::EnumLines(std::string*& cursor) {
  if (!cursor) return false;
  cursor[0] = LoadString(41193);
  cursor[1].clear();
  cursor[2] = StrFormat("%u", static_cast<unsigned>(GetColor(ta::CLR_TEXT)));
  cursor += 4;
  return true;
}

std::string CTADataCtrlCost::GetName(int, int) const { return LoadString(41193); }

void CTADataCtrlCost::Draw(TADrawBlock& block) {
  if (!block.dc || !block.klines || m_outputs.empty() || !HasValidOutput(block.first, block.last) ||
      block.chart.Height() < 30) {
    return;
  }
  const bool logScale = m_owner && m_owner->IsLogScale();
  const double upper = logScale ? std::log(block.upper) : block.upper;
  const double lower = logScale ? std::log(block.lower) : block.lower;
  std::vector<int> xs;
  std::vector<double> values;
  const int lastBar = std::min({block.last, block.dataCount - 1, GetOutputCount() - 1});
  for (int i = std::max(block.first, 0); i <= lastBar; ++i) {
    double v = m_outputs[static_cast<size_t>(i)].GetValue(0);
    if (logScale && v != M) v = v > 0 ? std::log(v) : M;
    // Missing values are stored as well, so neighbours in the lists are neighbouring bars and a
    // gap is not bridged by a segment.
    xs.push_back(BarToX(block.chart, i, block.first, block.last));
    values.push_back(v);
  }
  auto yOf = [&](double v) {
    return std::clamp(ValueToYLinear(v, block.chart.top, block.chart.bottom, upper, lower),
                      static_cast<int>(block.chart.top), static_cast<int>(block.chart.bottom));
  };
  for (size_t k = 0; k + 1 < values.size(); ++k) {
    if (values[k] == M) continue;
    if (values[k + 1] != M) {
      DrawSegment(block.dc, xs[k], yOf(values[k]), xs[k + 1], yOf(values[k + 1]), GetColor(223), block.penWidth);
    } else {
      // A gap after a value: a one-pixel tick marks where the line stops.
      const int y = yOf(values[k]);
      block.dc->FillSolidRect(xs[k], std::max(y - 1, 0), 1, 2, GetColor(223));
    }
  }
}
