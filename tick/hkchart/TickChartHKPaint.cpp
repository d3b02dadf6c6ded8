/*
 * Turns sessions and tick series into the hour marks, coloured segments and strokes that make up
 * the chart. The two line builders are incremental: each remembers how many ticks it has read, so
 * a later Extend call handles just the new ones, and a result can be taken between calls. Both
 * reduce the ticks of one pixel column to a few points, which bounds the drawing work by the
 * panel's width rather than by the number of trades. PriceLine and BenchmarkLine run a builder
 * once from start to end, and AppendStrokes turns a finished point list into separate two-point
 * strokes.
 */
#include "tick/hkchart/TickChartHKPaint.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "tick/chartcalc/ChartCalcConstants.h"
#include "tick/chartcalc/TickChartMap.h"
#include "tick/hkchart/HKChartConstants.h"
#include "tick/hkchart/TickChartHKLines.h"

using namespace hkchart;

namespace {

int TickTime(const CStockKey& key, int i) { return key.GetTickField(chartcalc::kFreqTicks, i, kTickFieldTime); }
int TickPrice(const CStockKey& key, int i) { return key.GetTickField(chartcalc::kFreqTicks, i, kFieldLast); }

int PriceY(int v, const HKPriceMapping& m) {
  return CTickChartMap::ValueToY(v, m.upper, m.lower, m.reference, m.top, m.bottom, m.single);
}

}  // namespace

std::string CTickChartHKPaint::HourText(int hour) { return StrFormat("%d:00", hour); }

// Label and grid line are decided separately, so a mark can have either, both or neither. The
// short tick under the chart goes with the label and is half a text line high.
void CTickChartHKPaint::DrawHourMarks(CDC* dc, const std::vector<HourMark>& marks, const CRect& chart, int textHeight,
                                      const HourColours& colours) {
  for (const HourMark& mark : marks) {
    if (mark.labelled) {
      CRect cell = mark.text;
      dc->SetTextColor(colours.text);
      dc->SetBkColor(colours.back);
      dc->FillSolidRect(cell, colours.back);
      dc->DrawText(HourText(mark.hour), &cell, DT_CENTER | DT_TOP | DT_SINGLELINE | DT_NOCLIP);
      dc->FillSolidRect(CRect(mark.x, chart.bottom, mark.x + 1, chart.bottom + textHeight / 2), colours.text);
    }
    if (mark.grid)
      CDrawFunc::DrawArtLine(dc, CPoint(mark.x, chart.top + 1), CPoint(mark.x, chart.bottom), kPatternGrid,
                             colours.grid, colours.back);
  }
}

std::vector<CTickChartHKPaint::HourMark> CTickChartHKPaint::HourMarks(const CTickChartMap& map, const CRect& chart,
                                                                      const CRect& strip, int textHeight,
                                                                      const TextWidth& width, int sessions) {
  std::vector<HourMark> marks;
  const int zero = width(chartcalc::kSampleDigit);
  // A chart narrower than two digits or lower than one text line gets no marks.
  if (chart.Width() < 2 * zero || chart.Height() < textHeight || textHeight <= 0) return marks;
  const int spacing = std::max(zero, kMinHourSpacing);
  bool anyLabel = false;
  int lastRight = 0;
  for (int s = 0; s < std::min(sessions, chartcalc::kMaxSessions); ++s) {
    const int start = map.GetStart(s);
    const int end = map.GetEnd(s);
    if (start < 0 || end < 0 || start == end) continue;
    // Rounds up to the first full hour in the session: a start of 34200 (9:30) gives 10, while
    // 32400 (9:00) stays 9.
    int first = (start + kSecondsPerHour - 1) / kSecondsPerHour;
    // Where session 1 ends as session 2 starts, the hour between them is marked once.
    if (s == 1 && map.GetEnd(0) >= 0 && map.GetEnd(0) % chartcalc::kDaySeconds == start) ++first;
    for (int hour = first; hour <= end / kSecondsPerHour; ++hour) {
      HourMark mark;
      mark.hour = hour;
      mark.x = map.TimeToX(chart, hour * kSecondsPerHour);
      // Hours on the chart's left or right edge get no grid line.
      mark.grid = mark.x > chart.left && mark.x < chart.right - 1;
      const int w = width(HourText(hour));
      const int left = mark.x - w / 2;
      // A label must begin at least spacing pixels after the previous one ends: with lastRight 100
      // and spacing 10, a label starting at 109 is dropped and one at 110 is kept. A mark that
      // loses its label is still returned, as its grid line may be needed.
      if (!(anyLabel && left < lastRight + spacing) && left + w < strip.right) {
        mark.labelled = true;
        mark.text = CRect(left, strip.top, left + w, strip.top + textHeight);
        anyLabel = true;
        lastRight = left + w;
      }
      marks.push_back(mark);
    }
  }
  return marks;
}

CTickChartHKPaint::LabelColours CTickChartHKPaint::PriceLabelColours(const std::string& text,
                                                                     const std::string& limitUpText,
                                                                     const std::string& limitDownText, int price,
                                                                     int reference) {
  // The limits are compared as formatted text, so a label counts as a limit when it reads the
  // same, even if the prices behind the texts differ slightly. They come before the comparison
  // with the reference, and an empty limit text matches nothing.
  if (!limitUpText.empty() && text == limitUpText) return {kColorLimitUpText, kColorLimitUpBack};
  if (!limitDownText.empty() && text == limitDownText) return {kColorLimitDownText, kColorLimitDownBack};
  LabelColours colours{kColorLabelText, kColorBackground};
  if (price == kMissingInt || price <= 0 || reference == kMissingInt || reference <= 0) {
    colours.text = kColorUnchanged;
  } else {
    colours.text = price > reference ? kColorUp : price < reference ? kColorDown : kColorUnchanged;
  }
  return colours;
}

std::vector<CTickChartHKPaint::Segment> CTickChartHKPaint::PriceLine(const CStockKey& key, const CTickChartMap& map,
                                                                     const CRect& panel, const HKPriceMapping& mapping,
                                                                     int reference) {
  PriceLineBuilder builder(map, panel, mapping, reference);
  builder.Extend(key);
  return builder.Segments();
}

std::vector<std::vector<CPoint>> CTickChartHKPaint::BenchmarkLine(const CStockKey& benchmark, double scale,
                                                                  const CTickChartMap& map, const CRect& panel,
                                                                  const HKPriceMapping& mapping, int reference) {
  // BenchmarkScale gives 0 when a reference is missing; such a benchmark has no line.
  if (scale <= 0) return {};
  BenchmarkLineBuilder builder(scale, map, panel, mapping, reference);
  builder.Extend(benchmark);
  return builder.Pieces();
}

// ---- The price line ------------------------------------------------------------------------------------------

CTickChartHKPaint::PriceLineBuilder::PriceLineBuilder(const CTickChartMap& map, const CRect& panel,
                                                      const HKPriceMapping& mapping, int reference, int series,
                                                      int priceField)
    : m_map(map), m_panel(panel), m_mapping(mapping), m_before(reference), m_series(series), m_priceField(priceField) {
  m_pen = CPoint(m_map.TimeToX(m_panel, m_map.GetStart(0)), PriceY(reference, m_mapping));
  // The first column is the start point itself, priced at the reference.
  m_column = Column{m_pen, m_pen.y, m_pen.y, m_pen.y, reference, reference};
}

// Finishes a column: one segment leads into its first point, then up to two vertical ones run from
// its extremes to its last point. Since y grows downwards, minY is the highest price, so the way
// from it to the last point is a fall. With minY 40, maxY 60 and lastY 45 this gives a falling
// piece from 40 to 45 and a rising one from 60 to 45.
void CTickChartHKPaint::PriceLineBuilder::Close(const Column& c, CPoint& pen, int& before, std::vector<Segment>& out) {
  // The colour comes from prices, not pixels, so a small rise that rounds to the same row still
  // counts as rising.
  const Pen into = c.firstPrice > before ? Pen::Rising : c.firstPrice < before ? Pen::Falling : Pen::Flat;
  if (pen != c.first) out.push_back({pen, c.first, into});
  const int x = c.first.x;
  if (c.lastY != c.minY) out.push_back({CPoint(x, c.minY), CPoint(x, c.lastY), Pen::Falling});
  if (c.lastY != c.maxY) out.push_back({CPoint(x, c.maxY), CPoint(x, c.lastY), Pen::Rising});
  pen = CPoint(x, c.lastY);
  before = c.lastPrice;
}

// Reads on from the first unseen tick, so every call must pass the same series, and ticks already
// read are not looked at again.
void CTickChartHKPaint::PriceLineBuilder::Extend(const CStockKey& key) {
  const int n = key.GetTickCurrentIndex(m_series);
  for (int i = m_seen; i < n; ++i) {
    const int time = key.GetTickField(m_series, i, kTickFieldTime);
    if (!IsMissingOrZero(time)) m_anyTime = true;
    const int price = key.GetTickField(m_series, i, m_priceField);
    if (IsMissingOrZero(time) || IsMissingOrZero(price)) continue;
    const int x = m_map.TimeToX(m_panel, time);
    const int y = PriceY(price, m_mapping);
    // A tick outside the positive pixels or left of the open column is dropped, so the line does
    // not run backwards.
    if (x < 1 || y < 1 || x < m_column.first.x) continue;
    if (x == m_column.first.x) {
      m_column.minY = std::min(m_column.minY, y);
      m_column.maxY = std::max(m_column.maxY, y);
      m_column.lastY = y;
      m_column.lastPrice = price;
      continue;
    }
    // The open column is closed only when a tick lands further right, because until then new ticks
    // can still move its extremes and its last point.
    Close(m_column, m_pen, m_before, m_closed);
    m_column = Column{CPoint(x, y), y, y, y, price, price};
  }
  m_seen = std::max(m_seen, n);
}

std::vector<CTickChartHKPaint::Segment> CTickChartHKPaint::PriceLineBuilder::Segments() const {
  if (!m_anyTime) return {};
  std::vector<Segment> out = m_closed;
  // The open column is closed on copies of the pen and price. Changing the members would freeze a
  // column that the next Extend may still have to stretch.
  CPoint pen = m_pen;
  int before = m_before;
  Close(m_column, pen, before, out);
  return out;
}

// ---- Benchmark lines ---------------------------------------------------------------------------------------------

CTickChartHKPaint::BenchmarkLineBuilder::BenchmarkLineBuilder(double scale, const CTickChartMap& map,
                                                              const CRect& panel, const HKPriceMapping& mapping,
                                                              int reference)
    : m_scale(scale), m_map(map), m_panel(panel), m_mapping(mapping) {
  // The line starts at the first session's start at the height of the reference, the level onto
  // which the scale brings the benchmark's own reference.
  m_prev = CPoint(m_map.TimeToX(m_panel, m_map.GetStart(0)), PriceY(reference, m_mapping));
  Open(m_prev);
}

// Starts a new piece with p as its first point and its column's entry, so nothing joins it to the
// piece before.
void CTickChartHKPaint::BenchmarkLineBuilder::Open(CPoint p) {
  m_pieces.push_back({p});
  m_entry = 0;
  m_columnX = p.x;
  m_top = m_bottom = p.y;
}

void CTickChartHKPaint::BenchmarkLineBuilder::Add(CPoint p) {
  std::vector<CPoint>& piece = m_pieces.back();
  if (p.x != m_columnX) {
    piece.push_back(p);
    m_entry = piece.size() - 1;
    m_columnX = p.x;
    m_top = m_bottom = p.y;
    return;
  }
  // More points in the column only stretch its span: entry, top, bottom and last stroke the same pixels.
  m_top = std::min(m_top, static_cast<int>(p.y));
  m_bottom = std::max(m_bottom, static_cast<int>(p.y));
  // Cuts off the top, bottom and last point written earlier for this column, so a column holds at
  // most four points. Rows 50, 40, 60 and 45 arriving in turn end as 50, 40, 60, 45, and a further
  // 55 replaces just the final point.
  piece.resize(m_entry + 1);
  piece.push_back(CPoint(p.x, m_top));
  piece.push_back(CPoint(p.x, m_bottom));
  piece.push_back(p);
}

void CTickChartHKPaint::BenchmarkLineBuilder::Extend(const CStockKey& benchmark) {
  const int n = benchmark.GetTickCurrentIndex(chartcalc::kFreqTicks);
  for (int i = m_seen; i < n; ++i) {
    const int time = TickTime(benchmark, i);
    const int price = TickPrice(benchmark, i);
    if (IsMissingOrZero(time) || IsMissingOrZero(price)) continue;
    const double yf = CTickChartMap::ValueToYF(price * m_scale, m_mapping.upper, m_mapping.lower, m_mapping.reference,
                                               m_mapping.top, m_mapping.bottom, m_mapping.single);
    const CPoint p(m_map.TimeToX(m_panel, time), static_cast<int>(std::lround(yf)));
    // A point on pixel column or row 0 breaks the line: it is not drawn, and the next point off
    // both opens a new piece instead of being joined across the gap.
    if (p.x == 0 || p.y == 0) {
      m_afterZero = true;
      m_prev = p;
      continue;
    }
    if (m_afterZero) {
      Open(p);
      m_afterZero = false;
      m_prev = p;
      continue;
    }
    if (p.x < 0 || p.y < 0) {
      m_prev = p;
      continue;
    }
    // A tick left of the previous point is skipped, and m_prev stays where it was.
    if (p.x < m_prev.x) continue;
    Add(p);
    m_prev = p;
  }
  m_seen = std::max(m_seen, n);
}

// Single-point pieces are left out of the result but stay in the builder, as later ticks may still
// extend them.
std::vector<std::vector<CPoint>> CTickChartHKPaint::BenchmarkLineBuilder::Pieces() const {
  std::vector<std::vector<CPoint>> pieces;
  for (const auto& piece : m_pieces)
    if (piece.size() >= 2) pieces.push_back(piece);
  return pieces;
}

// Each count is 2, one stroke per pair of points. The points (5,10), (5,14), (8,12) give (5,10) to
// (5,15), (5,14) to (8,12) and (8,12) to (8,13).
void CTickChartHKPaint::AppendStrokes(const std::vector<CPoint>& line, std::vector<CPoint>& points,
                                      std::vector<DWORD>& counts) {
  const size_t n = line.size();
  if (n < 2) return;
  const auto stroke = [&](CPoint from, CPoint to) {
    points.push_back(from);
    points.push_back(to);
    counts.push_back(2);
  };
  for (size_t i = 0; i < n;) {
    const int x = line[i].x;
    int top = line[i].y, bottom = line[i].y;
    size_t last = i;
    while (last + 1 < n && line[last + 1].x == x) {
      ++last;
      top = std::min(top, static_cast<int>(line[last].y));
      bottom = std::max(bottom, static_cast<int>(line[last].y));
    }
    // A stroke leaves out its end: the column's ends one row below its bottom. A point alone in its column gets a
    // stroke of its own too, as the painter may leave the first pixel of a stroke out.
    stroke(CPoint(x, top), CPoint(x, bottom + 1));
    // The link to the next column leaves from the column's last point in time order, not from its
    // top or bottom, so the line keeps its path.
    if (last + 1 < n) stroke(line[last], line[last + 1]);
    i = last + 1;
  }
}
