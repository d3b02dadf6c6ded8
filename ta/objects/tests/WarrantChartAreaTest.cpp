// The warrant chart area: its layout of the title column, label band and plot, the value-axis title stacked in
// its column, the labels following the plot, and both modes drawn on a memory DC in the owner's order (written
// to PNG for a person to look at).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/testing/MemoryCanvas.h"
#include "ta/objects/tests/PixelCount.h"
#include "ta/objects/ScaleSteps.h"
#include "ta/objects/WarrantChartArea.h"
#include "testsupport/PictureFolder.h"

namespace {

// The palette holds distinct colours, none of them shared with a symbol from Symbols(), so an
// exact pixel count tells ground, plot, text, grid, border and marker apart.
constexpr COLORREF kAreaGround = RGB(0, 0, 0);
constexpr COLORREF kPlot = RGB(16, 16, 32);
constexpr COLORREF kText = RGB(220, 220, 220);
constexpr COLORREF kGrid = RGB(90, 90, 90);
constexpr COLORREF kBorder = RGB(160, 0, 0);
constexpr COLORREF kMarker = RGB(255, 255, 0);

// Each symbol carries data for both modes: the value feeds its bar, the twenty points its line. A
// point is the value's share at x plus a ripple of 0 to 2, so 12.5 starts at 0.625 and ends at
// 12.5 + 1 = 13.5.
std::vector<CWarrantSeries> Symbols() {
  const std::vector<std::string> names = {"台積電", "聯發科", "鴻海", "中華電", "國泰金"};
  const std::vector<double> values = {12.5, -8.25, 30, 4, -16};
  const std::vector<COLORREF> colours = {RGB(255, 80, 80), RGB(80, 200, 80), RGB(80, 140, 255), RGB(230, 180, 40),
                                         RGB(200, 90, 220)};
  std::vector<CWarrantSeries> series;
  for (size_t k = 0; k < names.size(); ++k) {
    CWarrantSeries s;
    s.value = values[k];
    s.colour = colours[k];
    s.name = names[k];
    // Only the third symbol is selected; in line mode the hit rectangles come from its points
    // alone, which the count of 20 further down relies on.
    s.selected = k == 2;
    for (int x = 0; x < 20; ++x) s.points.emplace_back(x, values[k] * (x + 1) / 20.0 + (x % 3));
    series.push_back(s);
  }
  return series;
}

// What the market pane's chart window does on each paint, in its order.
void Paint(CWarrantChartArea& area, CDC& dc, const std::vector<CWarrantSeries>& series) {
  // Transparent text keeps a label's cell from painting over what lies behind it.
  dc.SetBkMode(TRANSPARENT);
  area.Clear();
  // The chart's own colour paints the spacers between bars: the plot's, so they do not show.
  area.SetData(series, 2, &kPlot);
  double low = 0;
  double high = 0;
  area.GetValueRange(&low, &high);
  // The range's two ends join the values, so the ticks are made for the whole scale the chart
  // draws on and not just for the span of the symbols.
  std::vector<double> sources = {low, high};
  for (const CWarrantSeries& s : series) sources.push_back(s.value);
  area.CalcValueLabels(&dc, MakeScaleTicks(sources, 5, 5));
  // Bars are labelled by symbol name, one for each series; lines by x position, 0 to 19, the same
  // positions Symbols() gives its points.
  if (area.IsBarMode()) {
    std::vector<std::string> names;
    for (const CWarrantSeries& s : series) names.push_back(s.name);
    area.CalcNameLabels(&dc, names);
  } else {
    std::vector<double> xs;
    for (int x = 0; x < 20; ++x) xs.push_back(x);
    area.CalcXLabels(&dc, xs);
  }
  // The Calc calls above come before any drawing, so the label geometry is settled when the plot
  // is filled. The fill goes first because it would cover the rest, the grid lies under the chart,
  // and the border follows the chart so that the plot's corner pixels keep the border colour.
  area.FillBackground(&dc, kPlot);
  area.DrawValueLabels(&dc, kText);
  area.DrawValueGrid(&dc, kGrid);
  area.DrawXLabels(&dc, kText);
  if (!area.IsBarMode()) area.DrawXGrid(&dc, kGrid);
  area.DrawChart(&dc);
  area.DrawBorder(&dc, kBorder);
  area.DrawHighlight(&dc, kMarker);
}

TEST(WarrantChartAreaTest, LayoutLeavesRoomForTheValueTitleOnlyWhenThereIsOne) {
  struct Case {
    std::string title;
    CRect rect;
    bool fallsBack;  // a plot without width takes the title column's left
  };
  const std::vector<Case> cases = {
      {"", CRect(0, 0, 400, 300), false},
      {"漲跌幅", CRect(0, 0, 400, 300), false},
      {"", CRect(0, 0, 20, 300), true},
  };
  for (const Case& c : cases) {
    MemoryCanvas canvas(400, 300);
    const CSize digit = canvas.dc.GetTextExtent("9");
    const int wide = canvas.dc.GetTextExtent("國").cx;
    CWarrantChartArea area;
    area.SetTitle(c.title, 1);
    // Slot 3 must have no effect: the expected geometry below is worked out from the title in slot
    // 1 alone.
    area.SetTitle("ignored", 3);
    area.Layout(&canvas.dc, c.rect);
    const CRect column = area.GetTitleColumn();
    // The column is one full-width character plus 4 pixels, or nothing without a title. For a
    // character 12 wide it runs from 4 to 20, the label band starts at 24 and the plot at 28;
    // without a title the band starts at 4 and the plot at 8.
    const int columnWidth = c.title.empty() ? 0 : 4 + wide;
    EXPECT_EQ(column, CRect(4, 0, 4 + columnWidth, 300)) << c.title;
    const int bandLeft = c.title.empty() ? 4 : column.right + 4;
    EXPECT_EQ(area.GetValueLabels().GetRect().left, bandLeft) << "the label band starts 4 pixels in";
    const CRect plot = area.GetPlotRect();
    // In the 20 pixel case the right edge is 20 - 16 = 4, left of the usual 8, so the plot starts
    // at the column's left, 4, and has width 0 rather than a negative one.
    EXPECT_EQ(plot.left, c.fallsBack ? column.left : bandLeft + 4);
    // Half a digit's height above the plot leaves room for a label centred on the top tick, with 5
    // pixels as the least.
    EXPECT_EQ(plot.top, std::max(5, digit.cy / 2));
    // The band below takes one and a half digit heights, cut to whole pixels: a height of 15 gives
    // 22, so the bottom is 300 - 5 - 22 = 273.
    EXPECT_EQ(plot.bottom, 300 - 5 - static_cast<int>(1.5 * digit.cy));
    EXPECT_EQ(plot.right, c.rect.right - 16);
    // The value labels take the column left of the plot, the horizontal labels the band under it.
    EXPECT_EQ(area.GetValueLabels().GetRect().right, plot.left);
    EXPECT_EQ(area.GetXLabelRect().top, plot.bottom);
  }
}

TEST(WarrantChartAreaTest, ValueTitleIsStackedOneCharacterALineWhenItHasTwo) {
  struct Case {
    std::string title;
    bool drawn;
  };
  // Characters count, not bytes: the single Chinese character is several bytes long and still
  // draws nothing, while the two one-byte letters are drawn.
  for (const Case& c : std::vector<Case>{{"漲", false}, {"漲跌", true}, {"AB", true}}) {
    MemoryCanvas canvas(400, 300, kAreaGround);
    CWarrantChartArea area;
    area.SetTitle(c.title, 1);
    area.Layout(&canvas.dc, CRect(0, 0, 400, 300));
    // The tick labels stay out of the title column, so ink counted there belongs to the title.
    area.CalcValueLabels(&canvas.dc, {-10, 0, 10});
    area.DrawValueLabels(&canvas.dc, kText);
    const CRect column = area.GetTitleColumn();
    EXPECT_EQ(CountOther(canvas.dc, kAreaGround, column) > 0, c.drawn) << c.title;
    if (!c.drawn) continue;
    // One character at the top of the labels' height, the other at its bottom.
    const CRect labels = area.GetValueLabels().GetRect();
    const int h = canvas.dc.GetTextExtent("國").cy;
    EXPECT_GT(CountOther(canvas.dc, kAreaGround, CRect(column.left, labels.top, column.right, labels.top + h)), 0);
    EXPECT_GT(CountOther(canvas.dc, kAreaGround, CRect(column.left, labels.bottom - h, column.right, labels.bottom)), 0);
    EXPECT_EQ(CountOther(canvas.dc, kAreaGround, CRect(column.left, labels.top + h, column.right, labels.bottom - h)), 0);
  }
}

TEST(WarrantChartAreaTest, BothModesDrawTheirChartAndLabels) {
  struct Case {
    int mode;
    const char* picture;
  };
  for (const Case& c : std::vector<Case>{{1, "warrant-area-bars.png"}, {0, "warrant-area-lines.png"}}) {
    MemoryCanvas canvas(640, 360, kAreaGround);
    CWarrantChartArea area;
    area.SetMode(c.mode);
    area.SetMode(7);  // not a mode: kept
    area.SetTitle("漲跌幅", 1);
    // Titles are set before Layout, which sizes the title column from them.
    area.SetTitle(c.mode == 1 ? "" : "天", 0);
    area.Layout(&canvas.dc, CRect(0, 0, 640, 360));
    const std::vector<CWarrantSeries> series = Symbols();
    Paint(area, canvas.dc, series);
    EXPECT_EQ(area.IsBarMode(), c.mode == 1);
    const CRect plot = area.GetPlotRect();
    // An empty plot would make the pixel counts below meaningless, so the test stops here.
    ASSERT_FALSE(plot.IsRectEmpty());
    // Every symbol's colour is in the plot.
    for (const CWarrantSeries& s : series) EXPECT_GT(CountColour(canvas.dc, s.colour, plot), 0) << s.name << c.picture;
    EXPECT_EQ(canvas.dc.GetPixel(plot.left, plot.top), kBorder);
    EXPECT_EQ(canvas.dc.GetPixel(plot.right - 1, plot.bottom - 1), kBorder);
    EXPECT_GT(CountOther(canvas.dc, kAreaGround, area.GetValueLabels().GetRect()), 0) << "value labels";
    EXPECT_GT(CountOther(canvas.dc, kAreaGround, area.GetXLabelRect()), 0) << "horizontal labels";
    const std::vector<CRect> hits = area.GetHitRects();
    if (c.mode == 1) {
      EXPECT_EQ(hits.size(), 1 + 2 * series.size()) << "one hit rectangle per bar, spacers included";
      // The third symbol's bar (value 30, the largest) rises from the base; the second's (-8.25) hangs below.
      EXPECT_LT(hits[5].top, hits[5].bottom);
      // Symbol k is at index 2k + 1, behind its spacer, so 5 is the third symbol and 3 the second.
      // Rows grow downwards, hence the smaller bottom is the higher one.
      EXPECT_LT(hits[5].bottom, hits[3].bottom);
      EXPECT_EQ(area.GetXLabelRects().size(), series.size());
    } else {
      EXPECT_EQ(hits.size(), 20u) << "a marker on each point of the selected line";
      EXPECT_GT(CountColour(canvas.dc, kMarker, plot), 0);
      EXPECT_FALSE(area.GetXLabelRects().empty());
    }
    const std::filesystem::path path = PictureFolder() / c.picture;
    EXPECT_TRUE(canvas.bitmap.SaveToFile(path.string())) << path;
    EXPECT_GT(std::filesystem::file_size(path), 0U);
  }
}

TEST(WarrantChartAreaTest, CrossLinesPolylineAndHitTestKeepToThePlot) {
  MemoryCanvas canvas(300, 200, kAreaGround);
  CWarrantChartArea area;
  area.Layout(&canvas.dc, CRect(0, 0, 300, 200));
  const CRect plot = area.GetPlotRect();
  const CPoint at(plot.left + 40, plot.top + 30);
  EXPECT_TRUE(area.HitTest(at));
  EXPECT_FALSE(area.HitTest(CPoint(plot.left - 1, plot.top)));
  area.DrawCrossLines(&canvas.dc, at, kText);
  EXPECT_EQ(CountColour(canvas.dc, kText, CRect(plot.left, at.y, plot.right, at.y + 1)), plot.Width());
  EXPECT_EQ(CountColour(canvas.dc, kText, CRect(at.x, plot.top, at.x + 1, plot.bottom)), plot.Height());
  // The lines share their crossing pixel, hence the - 1. Counting over the whole canvas also
  // proves that neither line leaves the plot.
  EXPECT_EQ(CountColour(canvas.dc, kText, CRect(0, 0, 300, 200)), plot.Width() + plot.Height() - 1);
  // The line runs along bottom - 1, the last row inside the plot, as bottom itself is outside.
  // Asking for more than half the width leaves the exact end pixels open.
  area.DrawPolyline(&canvas.dc, {CPoint(plot.left, plot.bottom - 1), CPoint(plot.right - 1, plot.bottom - 1)},
                    kMarker, 1);
  EXPECT_GT(CountColour(canvas.dc, kMarker, plot), plot.Width() / 2);
}

}  // namespace
