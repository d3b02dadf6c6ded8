// The layers over and under the main chart's bars and the indicator areas: the two overlay passes and their line
// widths, the overlay value labels at the price scale, the band limits' y, and which indicator areas draw.
#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "ta/TAFactory.h"
#include "ta/kchart/MABackInfo.h"
#include "ta/kchart/tests/TAObjDrawFixture.h"

namespace {

constexpr int kOvMAId = 3001;
constexpr int kOvBBandId = 3011;
constexpr int kOvPVHAccumId = 3015;
constexpr int kOvVolumeId = 2001;
constexpr int kOvMacdId = 1004;

// n day bars; flat closes of 100.00 when flat, else a zigzag around it.
std::vector<KBar> OvDays(int n, bool flat) {
  std::vector<KBar> bars;
  for (int i = 0; i < n; ++i) {
    const int close = flat ? 10000 : 10000 + (i % 7) * 300 - 900;
    bars.push_back(TestBar(20240101 + (i % 28) + (i / 28) * 100, close, close + 50, close - 50, close, 1000 + i));
  }
  return bars;
}

}  // namespace

class TAObjOverlaysTest : public TAObjDrawTest {
 protected:
  std::shared_ptr<CTASubBase> Add(int id, int p1, int p2, int p3 = 0, int p4 = 0) {
    auto calc = CreateIndicator(id, 1, p1, p2, p3, p4, std::string(), {0, 0, 0, 0}, &obj);
    obj.m_mainIndicators.push_back(calc);
    return calc;
  }
  // The runs of one column, from top to bottom (exclusive), painted in one of the colours: a value label's box
  // shows as a run of its colour in the scale's padding column.
  struct Run {
    COLORREF colour;
    int top, height;
  };
  std::vector<Run> ColumnRuns(int x, int top, int bottom, const std::vector<COLORREF>& colours) const {
    std::vector<Run> runs;
    for (int row = top; row < bottom; ++row) {
      const COLORREF pixel = dc.GetPixel(x, row);
      if (std::find(colours.begin(), colours.end(), pixel) == colours.end()) continue;
      if (!runs.empty() && runs.back().colour == pixel && runs.back().top + runs.back().height == row) {
        ++runs.back().height;
      } else {
        runs.push_back({pixel, row, 1});
      }
    }
    return runs;
  }
  void Load(const std::vector<KBar>& bars) {
    SetBars(bars);
    ASSERT_TRUE(obj.CalcMainChartTA(nullptr, 0, static_cast<int>(bars.size()) - 1));
    obj.SetAreaMax(0, 14000);
    obj.SetAreaMin(0, 6000);
  }
};

TEST_F(TAObjOverlaysTest, OverlaysOverTheBarsAreOnePixelThinnerThanTheSetting) {
  const auto ma = Add(kOvMAId, 5, 0);
  Load(OvDays(40, true));
  const COLORREF colour = ma->GetLineColor(0);
  const CRect main(0, 0, 401, 201);
  struct Case {
    int setting, pixels;
  };
  for (const Case& c : {Case{3, 2}, Case{2, 1}, Case{1, 1}}) {
    Clear();
    KChartDrawArgs args = Args(main, 0, 39);
    args.lineWidth = c.setting;
    obj.DrawBackgroundOverlays(args);
    EXPECT_EQ(Count(colour, main), 0) << "a moving average never draws under the bars";
    obj.DrawOverlays(args);
    // One column across the flat average's line.
    EXPECT_EQ(Count(colour, CRect(300, 0, 301, 201)), c.pixels) << c.setting;
  }
  // The price-volume histogram is the overlay drawn under the bars.
  const auto pvh = Add(kOvPVHAccumId, 10, 0);
  Load(OvDays(40, false));
  EXPECT_TRUE(pvh->HasOwnDrawPass());
  EXPECT_FALSE(ma->HasOwnDrawPass());
  std::vector<UINT> ys;
  obj.GetBackgroundBandYs(main, false, ys);
  // Its ten bands' lower limits and the last band's upper limit: from the lowest low up to the highest high.
  ASSERT_EQ(ys.size(), 11u);
  EXPECT_EQ(ys.front(), static_cast<UINT>(CTAObj::ValueToY(10000 - 900 - 50, 0, 201, 14000, 6000, false)));
  EXPECT_EQ(ys.back(), static_cast<UINT>(CTAObj::ValueToY(10000 + 900 + 50, 0, 201, 14000, 6000, false)));
  for (size_t i = 1; i < ys.size(); ++i) EXPECT_LT(ys[i], ys[i - 1]);
  obj.m_mainIndicators = {ma};
  obj.GetBackgroundBandYs(main, false, ys);
  EXPECT_TRUE(ys.empty());
}

TEST_F(TAObjOverlaysTest, ValueLabelsLeaveOutTheMovingAveragesUnlessAllAreAsked) {
  const auto bands = Add(kOvBBandId, 20, 200, 200, 1);
  const auto ma = Add(kOvMAId, 5, 0);
  Load(OvDays(40, false));
  // A range in which the average's label and the middle band's stand apart, so each sits at its own value.
  obj.SetAreaMax(0, 11500);
  obj.SetAreaMin(0, 8500);
  const CRect main(0, 0, 401, 201);
  KChartDrawArgs args = Args(main, 0, 39);
  // The left edge of a label is its padding, never text: it shows the colour of the label's box.
  const auto labelColour = [&](const CTASubBase& overlay, int line) {
    const double value = overlay.GetOutputAt(39).GetValue(static_cast<unsigned>(line));
    return dc.GetPixel(args.scale.left, CTAObj::ValueToY(value, 0, 200, 11500, 8500, false));
  };
  obj.DrawOverlayValueLabels(args);
  ASSERT_EQ(bands->GetLineCount(), 3);
  EXPECT_EQ(labelColour(*bands, 0), bands->GetLineColor(0));
  EXPECT_EQ(labelColour(*bands, 2), bands->GetLineColor(2));
  EXPECT_NE(labelColour(*ma, 0), ma->GetLineColor(0));
  args.allOverlayLabels = true;
  obj.DrawOverlayValueLabels(args);
  EXPECT_EQ(labelColour(*ma, 0), ma->GetLineColor(0));
}

TEST_F(TAObjOverlaysTest, ValueLabelsThatWouldMeetStackWhole) {
  // The middle band and the 5-day average end less than a text line apart on this range: the average's label,
  // whose value lies just under the middle band's, moves down right under it instead of covering it.
  const auto bands = Add(kOvBBandId, 20, 200, 200, 1);
  const auto ma = Add(kOvMAId, 5, 0);
  Load(OvDays(40, false));
  const CRect main(0, 0, 401, 201);
  KChartDrawArgs args = Args(main, 0, 39);
  args.allOverlayLabels = true;
  obj.DrawOverlayValueLabels(args);
  const int h = dc.GetTextExtent("9").cy;
  const auto y = [&](const CTASubBase& overlay, int line) {
    return CTAObj::ValueToY(overlay.GetOutputAt(39).GetValue(static_cast<unsigned>(line)), 0, 200, 14000, 6000,
                            false);
  };
  ASSERT_LT(y(*ma, 0) - y(*bands, 1), h);
  // The boxes down the scale's padding column: each one of its label's colour and a whole text line high.
  const std::vector<Run> runs =
      ColumnRuns(args.scale.left, args.scale.top, args.scale.bottom,
                 {bands->GetLineColor(0), bands->GetLineColor(1), bands->GetLineColor(2), ma->GetLineColor(0)});
  ASSERT_EQ(runs.size(), 4u);
  for (const Run& run : runs) EXPECT_EQ(run.height, h) << run.top;
  // Top down: the upper band, the middle band at its own value, the average right under it, the lower band.
  EXPECT_EQ(runs[0].colour, bands->GetLineColor(0));
  EXPECT_EQ(runs[1].colour, bands->GetLineColor(1));
  EXPECT_EQ(runs[1].top, y(*bands, 1) - h / 2);
  EXPECT_EQ(runs[2].colour, ma->GetLineColor(0));
  EXPECT_EQ(runs[2].top, runs[1].top + h);
  EXPECT_EQ(runs[3].colour, bands->GetLineColor(2));
}

TEST_F(TAObjOverlaysTest, IndicatorAreasDrawByTheirListAndSymbol) {
  SetBars(OvDays(40, false));
  obj.m_subIndicators.push_back(CreateIndicator(kOvVolumeId, 1, 5, 10, 0, 0, std::string(), {0, 0, 0, 0}, &obj));
  obj.m_subIndicators.push_back(CreateIndicator(kOvMacdId, 1, 12, 26, 9, 0, std::string(), {0, 0, 0, 0}, &obj));
  ASSERT_TRUE(obj.CalcSubChartTA(nullptr, 0, 39));
  const auto area = [&](int index, int id) {
    KIndicatorAreaArgs a;
    a.dc = &dc;
    a.attr = &attr;
    a.area = CRect(0, 0, 401, 151);
    a.scale = CRect(401, 0, 461, 151);
    a.clip = CRect(0, 0, kWidth, kHeight);
    a.index = index;
    a.indicatorId = id;
    a.first = 0;
    a.last = 39;
    a.frameColor = Color(74);
    a.font = nullptr;
    return a;
  };
  for (const auto& calc : obj.m_subIndicators) {
    double maximum = 0, minimum = 0, step = 0;
    int labels = 0;
    calc->PrepareScale(&obj.GetSymbolInfo(), 0, 39, CRect(1, 1, 400, 150), 12, 2, 0, maximum, minimum, step, labels);
  }
  const CRect inside(1, 1, 400, 150);
  const int blank = Count(Background(), inside);
  // An index beyond the list: the frame, the time labels and the grid only.
  obj.DrawIndicatorArea(area(5, kOvMacdId));
  EXPECT_EQ(dc.GetPixel(0, 75), Color(74));
  EXPECT_FALSE(obj.m_timeLabels.empty());
  const int gridOnly = Count(Background(), inside);
  EXPECT_EQ(blank - gridOnly, Count(Color(73), inside) + Count(Color(20), inside));
  // The volume area draws its bars.
  Clear();
  obj.DrawIndicatorArea(area(0, kOvVolumeId));
  EXPECT_LT(Count(Background(), inside) + Count(Color(73), inside) + Count(Color(20), inside), blank);
  // A type-6 sub-type-1 symbol shows its volume area, not MACD, and nothing at adjusted monthly bars.
  attr = CStockAttr("X", 1, 6, 1);
  Clear();
  obj.DrawIndicatorArea(area(1, kOvMacdId));
  EXPECT_EQ(Count(Background(), inside), blank);
  Clear();
  obj.DrawIndicatorArea(area(0, kOvVolumeId));
  EXPECT_LT(Count(Background(), inside), blank);
  modeData.SetFreq(13);
  Clear();
  obj.DrawIndicatorArea(area(0, kOvVolumeId));
  EXPECT_EQ(Count(Background(), inside), blank);
}

TEST_F(TAObjOverlaysTest, BackMarkersStopAtTheFirstEmptyEntry) {
  SetBars(OvDays(10, true));
  const auto marker = [](int x, COLORREF colour) {
    auto info = std::make_shared<MABackInfo>();
    info->x = x;
    info->leftX = x - 4;
    info->rightX = x + 4;
    info->colour = colour;
    return info;
  };
  obj.m_maBackInfos = {marker(100, Color(215)), nullptr, marker(200, Color(216))};
  const CRect main(0, 0, 401, 201);
  obj.DrawMABackInfo(Args(main, 0, 9));
  // A tent 8 pixels high on the bottom edge: its apex at (x, bottom - 8), its feet towards the bottom corners.
  EXPECT_EQ(dc.GetPixel(100, 201 - 8), Color(215));
  EXPECT_EQ(Count(Color(215), CRect(95, 201 - 4, 100, 201 - 3)), 1);
  EXPECT_EQ(Count(Color(215), CRect(101, 201 - 4, 106, 201 - 3)), 1);
  EXPECT_EQ(Count(Color(215), CRect(0, 0, 401, 201 - 9)), 0);
  EXPECT_EQ(Count(Color(216), main), 0);
}

TEST_F(TAObjOverlaysTest, HighAndLowMarksSitAboveAndBelowTheirBars) {
  std::vector<KBar> bars = OvDays(20, true);
  bars[5].high = 10800;  // the highest high
  bars[12].low = 9300;   // the lowest low
  SetBars(bars);
  obj.SetAreaMax(0, 11000);
  obj.SetAreaMin(0, 9000);
  modeData.SetShowHighLowPrice(TRUE);
  const CRect main(0, 0, 401, 201);
  KChartDrawArgs args = Args(main, 0, 19);
  obj.DrawMainChartContent(args);
  EXPECT_EQ(obj.m_highBarIndex, 5);
  EXPECT_EQ(obj.m_lowBarIndex, 12);
  const int highY = CTAObj::ValueToY(10800, 0, 200, 11000, 9000, false);
  const int lowY = CTAObj::ValueToY(9300, 0, 200, 11000, 9000, false);
  ASSERT_FALSE(obj.m_highLabelRect.IsRectEmpty());
  ASSERT_FALSE(obj.m_lowLabelRect.IsRectEmpty());
  EXPECT_LE(obj.m_highLabelRect.bottom, highY);
  EXPECT_GE(obj.m_lowLabelRect.top, lowY);
  // The texts on their halo, two pixels below the placed rectangles.
  for (CRect label : {obj.m_highLabelRect, obj.m_lowLabelRect}) {
    label.OffsetRect(0, 2);
    EXPECT_GT(Count(Color(0), label), 0);
    EXPECT_GT(Count(Color(21), label), 0);
  }
  // Without the setting no labels are drawn.
  Clear();
  modeData.SetShowHighLowPrice(FALSE);
  obj.m_highLabelRect = obj.m_lowLabelRect = CRect();
  obj.DrawMainChartContent(args);
  EXPECT_TRUE(obj.m_highLabelRect.IsRectEmpty());
}

TEST_F(TAObjOverlaysTest, SubChartValueLabelsSitAtTheIndicatorsOwnScale) {
  SetBars(OvDays(60, false));
  obj.m_subIndicators.push_back(CreateIndicator(kOvMacdId, 1, 12, 26, 9, 0, std::string(), {0, 0, 0, 0}, &obj));
  ASSERT_TRUE(obj.CalcSubChartTA(nullptr, 0, 59));
  CTASubBase& macd = *obj.m_subIndicators[0];
  const CRect areaRect(0, 0, 401, 151);
  // The values map into the bar rectangle: one pixel in from each side, top and bottom.
  const CRect values(1, 1, 400, 150);
  double maximum = 0, minimum = 0, step = 0;
  int labels = 0;
  macd.PrepareScale(&obj.GetSymbolInfo(), 0, 59, values, 12, 2, 0, maximum, minimum, step, labels);
  KIndicatorAreaArgs a;
  a.dc = &dc;
  a.attr = &attr;
  a.area = areaRect;
  a.scale = CRect(401, 0, 481, 151);
  a.clip = CRect(0, 0, kWidth, kHeight);
  a.index = 0;
  a.indicatorId = kOvMacdId;
  a.first = 0;
  a.last = 59;
  a.valueLabels = true;
  obj.DrawIndicatorArea(a);
  // The labels stack down the scale's padding column in the order of the values at the indicator's own scale,
  // each a whole text line of its line's colour, none more than the stack's height from its value.
  const int h = dc.GetTextExtent("9").cy;
  std::vector<int> lines;
  for (int i = 0; i < macd.GetLineCount(); ++i) {
    if (macd.IsValidValue(macd.GetOutputAt(59).GetValue(static_cast<unsigned>(i)), i)) lines.push_back(i);
  }
  const auto y = [&](int i) {
    return CTAObj::ValueToY(macd.GetOutputAt(59).GetValue(static_cast<unsigned>(i)), values.top, values.bottom,
                            macd.GetScaleMaximum(), macd.GetScaleMinimum(), false);
  };
  std::stable_sort(lines.begin(), lines.end(), [&](int p, int q) { return y(p) < y(q); });
  // The scale's own texts start in this column too: only the boxes' colours count.
  std::vector<COLORREF> colours;
  for (int i : lines) colours.push_back(macd.GetLineColor(i));
  const std::vector<Run> runs = ColumnRuns(401, a.scale.top, a.scale.bottom, colours);
  ASSERT_EQ(runs.size(), lines.size());
  for (size_t k = 0; k < lines.size(); ++k) {
    EXPECT_EQ(runs[k].colour, macd.GetLineColor(lines[k])) << k;
    EXPECT_EQ(runs[k].height, h) << k;
    EXPECT_LE(std::abs(runs[k].top + h / 2 - y(lines[k])), h * static_cast<int>(lines.size() - 1)) << k;
  }
  // Without the switch the scale keeps no such box.
  Clear();
  a.valueLabels = false;
  obj.DrawIndicatorArea(a);
  EXPECT_TRUE(ColumnRuns(401, a.scale.top, a.scale.bottom, colours).empty());
}
