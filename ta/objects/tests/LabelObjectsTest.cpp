// The comparison chart's axis labels and warrant charts: the value axis's column and ticks, its overlap rule, the
// numeric axis's spacing, the bar names' rows and cuts, and what the bar and line charts keep and draw.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "config/ValueTests.h"
#include "platform/ui/testing/MemoryCanvas.h"
#include "ta/objects/tests/PixelCount.h"
#include "ta/objects/LeftLBL.h"
#include "ta/objects/OneLineLBL.h"
#include "ta/objects/TwoLineLBL.h"
#include "ta/objects/WarrantBar.h"
#include "ta/objects/WarrantLine.h"

namespace {

constexpr COLORREF kLabelGround = RGB(255, 255, 255);
constexpr COLORREF kInk = RGB(0, 0, 0);

TEST(LeftLabelsTest, ColumnAndTicksFollowTheValues) {
  struct Case {
    std::vector<double> values;
    std::string widest;  // the text the column is measured on
    std::vector<double> ticks;
  };
  const std::vector<Case> cases = {
      {{-3, 12}, "-3", {-5, 0, 5, 10, 15}},
      {{10, 10}, "10", {9.5, 10, 10.5}},
      {{}, "NA", {}},  // no values: the column takes the width of "NA" and there are no ticks
  };
  for (const Case& c : cases) {
    MemoryCanvas canvas(300, 200);
    CLeftLBL labels;
    labels.SetArea(CRect(10, 0, 200, 200));
    int plotLeft = 0;
    bool changed = false;
    labels.CalcLabels(&canvas.dc, c.values, &plotLeft, &changed);
    const int column = canvas.dc.GetTextExtent(c.widest).cx;
    EXPECT_EQ(labels.GetRect().right, 10 + column) << c.widest;
    EXPECT_EQ(plotLeft, 10 + column + 4);
    EXPECT_TRUE(changed);
    ASSERT_EQ(labels.GetTicks().size(), c.ticks.size()) << c.widest;
    for (size_t i = 0; i < c.ticks.size(); ++i) EXPECT_DOUBLE_EQ(labels.GetTicks()[i], c.ticks[i]);
  }
  // An area without width places nothing and leaves the plot.
  MemoryCanvas canvas(300, 200);
  CLeftLBL labels;
  int plotLeft = 7;
  bool changed = false;
  labels.CalcLabels(&canvas.dc, {1, 2}, &plotLeft, &changed);
  EXPECT_EQ(plotLeft, 7);
  EXPECT_FALSE(changed);
}

TEST(LeftLabelsTest, CollidingLabelsGiveWayToTheLastAndToZero) {
  struct Case {
    std::vector<std::string> texts;
    std::vector<int> tops;  // rectangles 10 high at these tops
    std::vector<std::string> kept;
  };
  const std::vector<Case> cases = {
      {{"1", "2", "3"}, {0, 20, 40}, {"1", "2", "3"}},
      {{"1", "2", "3"}, {0, 5, 40}, {"1", "3"}},                 // the middle one collides and goes
      {{"1", "2", "3", "4"}, {0, 20, 25, 40}, {"1", "2", "4"}},
      {{"1", "2", "3"}, {0, 20, 25}, {"1", "3"}},                // the last replaces the one it meets
      {{"1", "2"}, {0, 5}, {"1"}},                               // unless fewer than two stayed
      {{"5", "0", "9"}, {0, 5, 40}, {"0", "9"}},                 // zero replaces the one it meets
  };
  for (const Case& c : cases) {
    std::vector<std::string> texts = c.texts;
    std::vector<CRect> rects;
    for (int top : c.tops) rects.emplace_back(0, top, 50, top + 10);
    CLeftLBL labels;
    EXPECT_FALSE(labels.ResolveOverlap(nullptr, texts, rects));
    EXPECT_EQ(texts, c.kept) << testing::PrintToString(c.texts) << testing::PrintToString(c.tops);
    EXPECT_EQ(rects.size(), texts.size());
  }
}

TEST(LeftLabelsTest, DrawsItsTicksAtTheirHeightsAndTheGridThroughThem) {
  MemoryCanvas canvas(300, 220, kLabelGround);
  CLeftLBL labels;
  labels.SetArea(CRect(0, 0, 200, 200));
  int plotLeft = 0;
  bool changed = false;
  labels.CalcLabels(&canvas.dc, {-5, 0, 5, 10, 15}, &plotLeft, &changed);
  labels.SetRect(CRect(plotLeft, 10, 290, 210));
  labels.Draw(&canvas.dc, kInk);
  const std::vector<CRect> rects = labels.GetLabelRects();
  ASSERT_EQ(rects.size(), 5u);
  EXPECT_EQ(labels.GetTexts().front(), "-5");
  // From the bottom up: -5 at the area's bottom, 15 at its top.
  EXPECT_EQ(rects.front().CenterPoint().y, 210);
  EXPECT_EQ(rects.back().CenterPoint().y, 10);
  EXPECT_GT(CountOther(canvas.dc, kLabelGround, CRect(0, 0, plotLeft, 220)), 0);
  EXPECT_EQ(CountOther(canvas.dc, kLabelGround, CRect(plotLeft, 0, 300, 220)), 0) << "the labels stay in their column";
  labels.DrawGrid(&canvas.dc, CRect(plotLeft, 10, 290, 210), kInk);
  for (const CRect& r : rects) {
    const int y = r.CenterPoint().y;
    EXPECT_EQ(CountOther(canvas.dc, kLabelGround, CRect(plotLeft, y, 290, y + 1)), (290 - plotLeft + 1) / 2) << y;
  }
}

TEST(OneLineLabelsTest, LabelsOfTheSpanFitTheBandAndKeepTheirDistance) {
  size_t previousCount = 0;
  for (int width : {120, 200, 600}) {
    MemoryCanvas canvas(700, 40);
    std::vector<double> values;
    for (int i = 0; i <= 20; ++i) values.push_back(i);  // the x axis of 21 points
    COneLineLBL labels;
    labels.SetArea(CRect(0, 0, width, 20));
    labels.CalcLabels(&canvas.dc, values, nullptr, nullptr);
    const std::vector<std::string>& texts = labels.GetTexts();
    const std::vector<CRect> rects = labels.GetLabelRects();
    ASSERT_GE(texts.size(), 2u) << width;
    EXPECT_EQ(texts.front(), "0");
    EXPECT_GT(texts.size(), previousCount) << "a wider band holds more labels " << width;
    previousCount = texts.size();
    for (size_t i = 0; i < texts.size(); ++i) {
      EXPECT_LE(rects[i].left + canvas.dc.GetTextExtent(texts[i]).cx, width) << texts[i];
      if (i == 0) continue;
      EXPECT_GT(std::stoi(texts[i]), std::stoi(texts[i - 1]));
      // A label keeps the previous one's text and two digits clear (less the pixel the truncation may take).
      EXPECT_GE(rects[i].left - rects[i - 1].left, rects[i - 1].Width() - 1) << texts[i];
    }
  }
  // A flat set has no span to label.
  MemoryCanvas canvas(100, 40);
  COneLineLBL flat;
  flat.SetArea(CRect(0, 0, 100, 20));
  flat.CalcLabels(&canvas.dc, {3, 3}, nullptr, nullptr);
  EXPECT_TRUE(flat.GetTexts().empty());
}

TEST(TwoLineLabelsTest, CollidingNamesTakeTwoRowsThenTwoBytesThenNothing) {
  struct Case {
    int width;
    bool twoRows;
    bool drawn;
    std::string first;  // the first name as drawn
  };
  const std::vector<std::string> names = {"台積電", "聯發科", "鴻海精密", "中華電信"};
  MemoryCanvas probe(10, 10);
  const int wide = probe.dc.GetTextExtent("國").cx;
  const std::vector<Case> cases = {
      {wide * 60, false, true, "台積電"},
      {wide * 14, true, true, "台積電"},   // neighbours meet, names two apart do not: two rows
      {wide * 7, true, true, "台"},        // cut to their first character
      {wide * 2, true, false, ""},         // even cut they collide: nothing drawn
  };
  for (const Case& c : cases) {
    MemoryCanvas canvas(c.width + 20, 200, kLabelGround);
    CTwoLineLBL labels;
    labels.SetArea(CRect(0, 100, c.width, 200));
    CRect plot(0, 0, c.width, 100);
    bool changed = false;
    labels.CalcTextLabels(&canvas.dc, names, &plot, &changed);
    EXPECT_EQ(changed, c.twoRows) << c.width;
    EXPECT_EQ(plot.bottom, labels.GetRect().top) << c.width;
    std::vector<std::string> texts = names;
    std::vector<CRect> rects = labels.GetLabelRects();
    EXPECT_EQ(labels.ResolveOverlap(&canvas.dc, texts, rects), !c.drawn) << c.width;
    if (c.drawn) {
      EXPECT_EQ(texts.front(), c.first) << c.width;
    }
    labels.Draw(&canvas.dc, kInk);
    EXPECT_EQ(labels.GetTexts(), names) << "the stored names stay whole";
    EXPECT_EQ(CountOther(canvas.dc, kLabelGround, CRect(0, 0, c.width + 20, 200)) > 0, c.drawn) << c.width;
  }
}

TEST(WarrantChartsTest, BarModeGivesEachSymbolItsSlotAndASymmetricRange) {
  struct Case {
    std::vector<double> values;
    double low;
    double high;
  };
  const std::vector<Case> cases = {
      {{12, -30}, -40, 40},   // 1.1 x 30 = 33, out to tens
      {{5}, -10, 10},
      {{kMissingDouble}, 0, 0},
  };
  for (const Case& c : cases) {
    std::vector<CWarrantSeries> series;
    for (double v : c.values) series.push_back({0, v, RGB(255, 0, 0), "S" + std::to_string(series.size()), {}, false});
    CWarrantBar bar;
    const COLORREF own = RGB(9, 9, 9);
    bar.SetData(series, 0, &own);
    double low = 1;
    double high = 1;
    bar.GetValueRange(&low, &high);
    EXPECT_EQ(low, c.low);
    EXPECT_EQ(high, c.high);
    const CBarChartData& data = bar.GetBarData();
    ASSERT_EQ(data.GetCount(), 1 + 2 * static_cast<int>(c.values.size()));
    EXPECT_EQ(data.GetValue(0), kMissingDouble) << "a spacer opens the row";
    for (size_t k = 0; k < c.values.size(); ++k) {
      EXPECT_EQ(data.GetRange(static_cast<int>(2 * k + 1)), BarRange(2.0 * k + 1, 2.0 * k + 2));
      EXPECT_EQ(data.GetLabel(static_cast<int>(2 * k + 1)), "S" + std::to_string(k));
      EXPECT_EQ(data.GetValue(static_cast<int>(2 * k + 2)), 0);
      EXPECT_EQ(data.GetFillColor(static_cast<int>(2 * k + 2)), own);
    }
  }
}

TEST(WarrantChartsTest, LineModeDrawsPresentPointsAndMarksTheSelectedLine) {
  const double M = kMissingDouble;
  struct Case {
    std::vector<std::pair<double, double>> points;
    bool selected;
    size_t markers;
    bool drawn;
  };
  const std::vector<Case> cases = {
      {{{0, 1}, {1, 3}, {2, 2}}, true, 3, true},
      {{{0, 1}, {1, M}, {M, 2}, {3, 4}}, true, 2, true},  // a point with a missing coordinate is left out
      {{{0, 1}, {1, 3}}, false, 0, true},
      {{{M, M}, {M, 1}, {2, M}}, true, 0, false},          // every point missing: nothing at all
  };
  for (const Case& c : cases) {
    MemoryCanvas canvas(200, 120, kLabelGround);
    CWarrantLine line;
    // A second series fixes the ranges, so the case's own points decide only what it draws.
    std::vector<CWarrantSeries> series = {{0, 0, RGB(0, 0, 255), "A", c.points, c.selected},
                                          {0, 0, RGB(0, 255, 0), "B", {{0, 0}, {3, 10}}, false}};
    line.SetData(series, 0, nullptr);
    line.SetRect(CRect(0, 0, 200, 120));
    EXPECT_EQ(line.GetRect(), CRect(4, 0, 200, 120));
    line.Draw(&canvas.dc);
    EXPECT_EQ(line.GetHitRects().size(), c.markers);
    int blue = 0;
    for (int y = 0; y < 120; ++y)
      for (int x = 0; x < 200; ++x) blue += canvas.dc.GetPixel(x, y) == RGB(0, 0, 255) ? 1 : 0;
    EXPECT_EQ(blue > 0, c.drawn);
    for (const CRect& r : line.GetHitRects()) EXPECT_EQ(r.Width(), 6);
  }
  CWarrantLine flat;
  flat.SetData({{0, 0, 0, "F", {{0, 10}, {1, 10}}, false}}, 0, nullptr);
  double low = 0;
  double high = 0;
  flat.GetValueRange(&low, &high);
  EXPECT_EQ(low, 5) << "9.5 down to 5";
  EXPECT_EQ(high, 15) << "10.5 up to 15";
}

}  // namespace
