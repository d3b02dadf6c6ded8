// The layers over and under the main chart's bars and the indicator areas: the two overlay passes and their line
// widths, the overlay value labels at the price scale, the band limits' y, and which indicator areas draw.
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
  // The bands first, so that the average's label, drawn last, lies on top where they meet.
  const auto bands = Add(kOvBBandId, 20, 200, 200, 1);
  const auto ma = Add(kOvMAId, 5, 0);
  Load(OvDays(40, false));
  const CRect main(0, 0, 401, 201);
  KChartDrawArgs args = Args(main, 0, 39);
  // The left edge of a label is its padding, never text: it shows the colour of the label's box.
  const auto labelColour = [&](const CTASubBase& overlay, int line) {
    const double value = overlay.GetOutputAt(39).GetValue(static_cast<unsigned>(line));
    return dc.GetPixel(args.scale.left, CTAObj::ValueToY(value, 0, 200, 14000, 6000, false));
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
  // The last line's label is drawn last: its box's padding shows its colour at the value's y.
  const int line = macd.GetLineCount() - 1;
  const double value = macd.GetOutputAt(59).GetValue(static_cast<unsigned>(line));
  ASSERT_TRUE(macd.IsValidValue(value, line));
  const int y = CTAObj::ValueToY(value, values.top, values.bottom, macd.GetScaleMaximum(), macd.GetScaleMinimum(),
                                 false);
  EXPECT_EQ(dc.GetPixel(401, y), macd.GetLineColor(line));
  // Without the switch the scale keeps no such box.
  Clear();
  a.valueLabels = false;
  obj.DrawIndicatorArea(a);
  EXPECT_NE(dc.GetPixel(401, y), macd.GetLineColor(line));
}
