#include "tick/hkchart/TickChartHKPaint.h"

#include <algorithm>
#include <cmath>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/core/StrFormat.h"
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

std::vector<CTickChartHKPaint::HourMark> CTickChartHKPaint::HourMarks(const CTickChartMap& map, const CRect& chart,
                                                                      const CRect& strip, int textHeight,
                                                                      const TextWidth& width) {
  std::vector<HourMark> marks;
  const int zero = width(chartcalc::kSampleDigit);
  if (chart.Width() < 2 * zero || chart.Height() < textHeight || textHeight <= 0) return marks;
  const int spacing = std::max(zero, kMinHourSpacing);
  bool anyLabel = false;
  int lastRight = 0;
  for (int s = 0; s < 2; ++s) {
    const int start = map.GetStart(s);
    const int end = map.GetEnd(s);
    if (start < 0 || end < 0 || start == end) continue;
    int first = (start + kSecondsPerHour - 1) / kSecondsPerHour;
    // Where session 1 ends as session 2 starts, the hour between them is marked once.
    if (s == 1 && map.GetEnd(0) >= 0 && map.GetEnd(0) % chartcalc::kDaySeconds == start) ++first;
    for (int hour = first; hour <= end / kSecondsPerHour; ++hour) {
      HourMark mark;
      mark.hour = hour;
      mark.x = map.TimeToX(chart, hour * kSecondsPerHour);
      mark.grid = mark.x > chart.left && mark.x < chart.right - 1;
      const int w = width(HourText(hour));
      const int left = mark.x - w / 2;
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
  std::vector<Segment> out;
  const int n = key.GetTickCurrentIndex(chartcalc::kFreqTicks);
  bool anyTime = false;
  for (int i = 0; i < n && !anyTime; ++i) anyTime = !IsMissingOrZero(TickTime(key, i));
  if (!anyTime) return out;

  struct Column {
    CPoint first;
    int minY, maxY, lastY, firstPrice, lastPrice;
  };
  CPoint pen(map.TimeToX(panel, map.GetStart(0)), PriceY(reference, mapping));
  // The first column is the start point itself, priced at the reference.
  Column col{pen, pen.y, pen.y, pen.y, reference, reference};
  int before = reference;
  auto close = [&](const Column& c) {
    const Pen into = c.firstPrice > before ? Pen::Rising : c.firstPrice < before ? Pen::Falling : Pen::Flat;
    if (pen != c.first) out.push_back({pen, c.first, into});
    const int x = c.first.x;
    if (c.lastY != c.minY) out.push_back({CPoint(x, c.minY), CPoint(x, c.lastY), Pen::Falling});
    if (c.lastY != c.maxY) out.push_back({CPoint(x, c.maxY), CPoint(x, c.lastY), Pen::Rising});
    pen = CPoint(x, c.lastY);
    before = c.lastPrice;
  };
  for (int i = 0; i < n; ++i) {
    const int time = TickTime(key, i);
    const int price = TickPrice(key, i);
    if (IsMissingOrZero(time) || IsMissingOrZero(price)) continue;
    const int x = map.TimeToX(panel, time);
    const int y = PriceY(price, mapping);
    if (x < 1 || y < 1 || x < col.first.x) continue;
    if (x == col.first.x) {
      col.minY = std::min(col.minY, y);
      col.maxY = std::max(col.maxY, y);
      col.lastY = y;
      col.lastPrice = price;
      continue;
    }
    close(col);
    col = Column{CPoint(x, y), y, y, y, price, price};
  }
  close(col);
  return out;
}

std::vector<std::vector<CPoint>> CTickChartHKPaint::BenchmarkLine(const CStockKey& benchmark, double scale,
                                                                  const CTickChartMap& map, const CRect& panel,
                                                                  const HKPriceMapping& mapping, int reference) {
  std::vector<std::vector<CPoint>> pieces;
  if (scale <= 0) return pieces;
  // The column the piece's last points lie in: where its entry stands in the piece and the span they cover. More
  // points in one column only stretch its span, so the piece keeps the entry, the top, the bottom and the last
  // point, which stroke the same pixels as all of them and keep a day of trades to a few points a column.
  size_t entry = 0;
  int columnX = 0, top = 0, bottom = 0;
  auto open = [&](CPoint p) {
    pieces.push_back({p});
    entry = 0;
    columnX = p.x;
    top = bottom = p.y;
  };
  auto add = [&](CPoint p) {
    std::vector<CPoint>& piece = pieces.back();
    if (p.x != columnX) {
      piece.push_back(p);
      entry = piece.size() - 1;
      columnX = p.x;
      top = bottom = p.y;
      return;
    }
    top = std::min(top, static_cast<int>(p.y));
    bottom = std::max(bottom, static_cast<int>(p.y));
    piece.resize(entry + 1);
    piece.push_back(CPoint(p.x, top));
    piece.push_back(CPoint(p.x, bottom));
    piece.push_back(p);
  };
  const CPoint start(map.TimeToX(panel, map.GetStart(0)), PriceY(reference, mapping));
  open(start);
  CPoint prev = start;
  bool afterZero = false;
  const int n = benchmark.GetTickCurrentIndex(chartcalc::kFreqTicks);
  for (int i = 0; i < n; ++i) {
    const int time = TickTime(benchmark, i);
    const int price = TickPrice(benchmark, i);
    if (IsMissingOrZero(time) || IsMissingOrZero(price)) continue;
    const double yf = CTickChartMap::ValueToYF(price * scale, mapping.upper, mapping.lower, mapping.reference,
                                               mapping.top, mapping.bottom, mapping.single);
    const CPoint p(map.TimeToX(panel, time), static_cast<int>(std::lround(yf)));
    if (p.x == 0 || p.y == 0) {
      afterZero = true;
      prev = p;
      continue;
    }
    if (afterZero) {
      open(p);
      afterZero = false;
      prev = p;
      continue;
    }
    if (p.x < 0 || p.y < 0) {
      prev = p;
      continue;
    }
    if (p.x < prev.x) continue;
    add(p);
    prev = p;
  }
  std::erase_if(pieces, [](const std::vector<CPoint>& piece) { return piece.size() < 2; });
  return pieces;
}
