#pragma once
// What the Hong Kong module's intraday chart draws, computed without a window: the hour marks of the time axis,
// the colours of a price label, the price line's segments drawn column by column and the benchmark lines' pieces.
// The window only strokes what these give.

#include <functional>
#include <string>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Point.h"
#include "platform/ui/Rect.h"
#include "tick/chartcalc/ChartCalcConstants.h"
#include "tick/chartcalc/TickChartMap.h"
#include "tick/hkchart/TickChartHKLines.h"

class CDC;
class CStockKey;

class CTickChartHKPaint {
 public:
  struct HourMark {
    int hour = 0;
    int x = 0;
    bool labelled = false;  // the text and the mark below the chart
    bool grid = false;      // a dotted line across the chart
    CRect text;             // where the label goes, when labelled
  };
  // The width of a text in the chart font.
  using TextWidth = std::function<int(const std::string&)>;
  // The hours of the first `sessions` sessions (session 2 starting one hour later when session 1 ends where it
  // starts), each labelled when its text, centred on its column, keeps the spacing from the label before and stays
  // inside the strip. Empty when the chart is narrower than two widths of "0" or lower than a text row.
  static std::vector<HourMark> HourMarks(const CTickChartMap& map, const CRect& chart, const CRect& strip,
                                         int textHeight, const TextWidth& width, int sessions = 2);
  static std::string HourText(int hour);
  // Strokes hour marks onto a chart: each label on the background with its mark under the chart, half a text row
  // long, in the text colour, and the dotted line across the chart in the grid colour.
  struct HourColours {
    COLORREF text = 0, back = 0, grid = 0;
  };
  static void DrawHourMarks(CDC* dc, const std::vector<HourMark>& marks, const CRect& chart, int textHeight,
                            const HourColours& colours);

  struct LabelColours {
    int text = 0;
    int back = 0;
  };
  // A price label's colours: the limit-up (limit-down) text when the label's text equals that price's text, else
  // up, down or unchanged against the reference; an empty limit text never matches.
  static LabelColours PriceLabelColours(const std::string& text, const std::string& limitUpText,
                                        const std::string& limitDownText, int price, int reference);

  // One stroke of the price line in one of the three direction colours.
  enum class Pen { Flat, Rising, Falling };
  struct Segment {
    CPoint from, to;
    Pen pen = Pen::Flat;
  };
  // The price line from the reference at session 1's start: a segment into each column's first tick in the colour
  // of the move from the column before, then the column's span down to its last tick (falling) and up to it
  // (rising). Empty without a tick with a valid time.
  static std::vector<Segment> PriceLine(const CStockKey& key, const CTickChartMap& map, const CRect& panel,
                                        const HKPriceMapping& mapping, int reference);
  // A benchmark's line scaled onto the symbol's reference: polylines, a new one after a point at 0 or after a
  // point that follows one; points left of the previous one skipped. Each column keeps its entry, its top, its
  // bottom and its last point, which stroke the same pixels as all of its points.
  static std::vector<std::vector<CPoint>> BenchmarkLine(const CStockKey& benchmark, double scale,
                                                        const CTickChartMap& map, const CRect& panel,
                                                        const HKPriceMapping& mapping, int reference);

  // The strokes that draw a polyline's line, appended for PolyPolyline: the points in one column as one stroke of
  // their span, and each stroke between columns as it is. The line Polyline draws (up to a pixel where strokes
  // join, and with its end point), each column's span stroked once instead of up to three times.
  static void AppendStrokes(const std::vector<CPoint>& line, std::vector<CPoint>& points, std::vector<DWORD>& counts);

  // The price line built tick by tick, so that a series that only grew is extended by its new ticks. It reads the
  // trades' last prices, or another series' price field (the minutes' closes of the small minute chart).
  class PriceLineBuilder {
   public:
    PriceLineBuilder(const CTickChartMap& map, const CRect& panel, const HKPriceMapping& mapping, int reference,
                     int series = chartcalc::kFreqTicks, int priceField = kFieldLast);
    // Takes the key's ticks from the first one not yet seen.
    void Extend(const CStockKey& key);
    // The line starts at the tick of this index: the ticks before it are taken as seen (a repaint of a strip whose
    // left part stays as it was drawn).
    void SkipTo(int index) { m_seen = index > m_seen ? index : m_seen; }
    // The strokes so far with the open column closed; empty without a tick with a valid time.
    std::vector<Segment> Segments() const;

   private:
    struct Column {
      CPoint first;
      int minY, maxY, lastY, firstPrice, lastPrice;
    };
    // Closes a column: the stroke into it from the pen, its span to its last tick.
    static void Close(const Column& c, CPoint& pen, int& before, std::vector<Segment>& out);

    CTickChartMap m_map;
    CRect m_panel;
    HKPriceMapping m_mapping;
    std::vector<Segment> m_closed;
    CPoint m_pen;
    Column m_column{};
    int m_before = 0;
    int m_seen = 0;
    bool m_anyTime = false;
    int m_series;
    int m_priceField;
  };

  // A benchmark line built tick by tick in the same way.
  class BenchmarkLineBuilder {
   public:
    BenchmarkLineBuilder(double scale, const CTickChartMap& map, const CRect& panel, const HKPriceMapping& mapping,
                         int reference);
    void Extend(const CStockKey& benchmark);
    // The polylines so far; a piece of a single point is not one and is left out.
    std::vector<std::vector<CPoint>> Pieces() const;

   private:
    void Open(CPoint p);
    void Add(CPoint p);

    double m_scale;
    CTickChartMap m_map;
    CRect m_panel;
    HKPriceMapping m_mapping;
    std::vector<std::vector<CPoint>> m_pieces;
    // The column the last points lie in: where its entry stands in the piece and the span they cover.
    size_t m_entry = 0;
    int m_columnX = 0, m_top = 0, m_bottom = 0;
    CPoint m_prev;
    bool m_afterZero = false;
    int m_seen = 0;
  };
};
