// The intraday chart's layout: the arrangements of price, volume and indicator areas with their scale strips, the
// small band without areas, the CDP column, the areas as the drawing tools number, key and hit them, the inset of
// the time chart, the span of the data, and the start of the tick-index chart.
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontRef.h"
#include "platform/ui/DC.h"
#include "tick/tests/TickChartFixture.h"

namespace {

class TickChartLayoutTest : public TickChartTest {
 protected:
  // The chart font's extent of a text, measured here on our own DC.
  CSize Measure(const std::string& text) {
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    return Data()->GetSmallerFontRef(1)->CalcTextSize(&dc, text);
  }
  void SetAreas(int volumeSetting, bool indicator) {
    Data()->SetVolume(volumeSetting);
    Data()->SetShowInd(indicator ? 1 : 0);
    ASSERT_TRUE(Chart()->ReloadChartSetup());
  }
};

TEST_F(TickChartLayoutTest, TheAreasStackInTheBandBesideTheirScaleStrips) {
  OpenChart({9001330});
  const CRect client(0, 0, 600, 400);
  const CSize text = Measure("00:00");
  const int th = text.cy;
  // The band: one pixel in, ten more on the left, half a text height and three pixels off the top and the axis.
  const int L = 11, R = 599, T = 1 + th / 2 + 3, B = 399 - th - th / 2 - 3, H = B - T, g = H * 22 / 100;
  const int d = th / 2;
  // Without a reference price the price strip is as wide as the sample price text.
  const int P = Measure("00.00").cx + Measure("0").cx;
  struct Case {
    int volumeSetting;
    bool indicator;
    int priceBottom, volumeTop, volumeBottom, indicatorTop;  // -1: the area is empty
  } cases[] = {
      {1, false, B, -1, -1, -1},
      {1, true, B - g, -1, -1, B - g},
      {2, false, T + (H - H * 33 / 100), T + (H - H * 33 / 100), B, -1},
      {2, true, B - 2 * g, B - 2 * g, B - g, B - g},
      {3, false, B, B - H / 2, B, -1},
      {3, true, B - g, T + (B - g - T) / 2, B - g, B - g},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "Volume " << c.volumeSetting << " indicator " << c.indicator);
    SetAreas(c.volumeSetting, c.indicator);
    TickChartLayout layout;
    ASSERT_TRUE(Chart()->CalcLayout(nullptr, client, layout));
    // The areas start right of the widest strip in use.
    const int E = L + std::max({P, c.volumeSetting == 2 ? layout.volumeScale.Width() : 0,
                                c.indicator ? layout.indicatorScale.Width() : 0});
    EXPECT_EQ(layout.chart, CRect(E + 3, T, R - 3, B));
    EXPECT_EQ(layout.price, CRect(E + 3, T, R - 3, c.priceBottom));
    EXPECT_EQ(layout.priceScale, CRect(E - P, T - d, E, c.priceBottom + d));
    EXPECT_EQ(layout.volume, c.volumeTop < 0 ? CRect() : CRect(E + 3, c.volumeTop, R - 3, c.volumeBottom));
    EXPECT_EQ(layout.indicator, c.indicatorTop < 0 ? CRect() : CRect(E + 3, c.indicatorTop, R - 3, B));
    EXPECT_EQ(layout.indicatorScale.IsRectEmpty(), !c.indicator);
    if (c.indicator) {
      EXPECT_EQ(layout.indicatorScale.bottom, B + d);
    }
    EXPECT_EQ(layout.volumeScale.IsRectEmpty(), c.volumeSetting != 2);
    // Volume inside the price area: a zero-width mark at the right edge whose top is where the label goes.
    if (c.volumeSetting == 3 && !c.indicator) {
      EXPECT_EQ(layout.volumeMark, CRect(R, c.volumeTop - d, R, B + d));
    }
    EXPECT_EQ(layout.timeAxis, CRect(E + 3 - text.cx / 2, 399 - th, R - 3, 399));
    EXPECT_TRUE(layout.cdp.IsRectEmpty());
  }
}

TEST_F(TickChartLayoutTest, ABandTooSmallForAreasKeepsOnlyTheBand) {
  OpenChart({9001330});
  const int th = Measure("00:00").cy;
  const int width = 11 + 3 * th - 2;  // a band narrower than three text heights
  TickChartLayout layout;
  ASSERT_TRUE(Chart()->CalcLayout(nullptr, CRect(0, 0, width, 300), layout));
  EXPECT_TRUE(layout.timeAxis.IsRectEmpty());
  EXPECT_TRUE(layout.price.IsRectEmpty());
  EXPECT_TRUE(layout.volume.IsRectEmpty());
  EXPECT_TRUE(layout.indicator.IsRectEmpty());
  EXPECT_EQ(layout.chart.left, 11);
  EXPECT_EQ(layout.chart.right, width - 1);
  // The window that small: a point inside the band hits no area.
  SizeChart(width, 300);
  EXPECT_EQ(Chart()->HitTestArea(CPoint(width / 2, 150), nullptr, FALSE), -1);
  // An empty client rectangle fails.
  EXPECT_FALSE(Chart()->CalcLayout(nullptr, CRect(), layout));
}

TEST_F(TickChartLayoutTest, TheCdpColumnTakesTheRightEdgeBesideThePriceArea) {
  OpenChart({9001330});
  Data()->SetShowCDP(1);
  const int column = Measure("*").cx * 3 / 2;
  TickChartLayout layout;
  ASSERT_TRUE(Chart()->CalcLayout(nullptr, CRect(0, 0, 600, 400), layout));
  EXPECT_EQ(layout.cdp, CRect(600 - column, layout.price.top, 600, layout.price.bottom));
  // The areas lose the column: their right edge is the narrower client's, less the margins.
  EXPECT_EQ(layout.price.right, 600 - column - 1 - 3);
}

TEST_F(TickChartLayoutTest, AreasAreCountedKeyedAndParsedForTheTools) {
  OpenChart({9001330});
  struct Case {
    int volumeSetting;
    bool indicator;
    int count;
  } cases[] = {{1, false, 1}, {1, true, 2}, {2, false, 2}, {3, true, 3}};
  for (const Case& c : cases) {
    SetAreas(c.volumeSetting, c.indicator);
    EXPECT_EQ(Chart()->GetAreaCount(), c.count) << c.volumeSetting << c.indicator;
  }
  std::string key;
  const struct {
    int area;
    const char* key;
    int ok;
  } keys[] = {{0, "1", TRUE}, {1, "2", TRUE}, {2, "3", TRUE}, {3, "1", FALSE}, {-1, "1", FALSE}};
  for (const auto& k : keys) {
    EXPECT_EQ(Chart()->GetAreaKey(k.area, key), k.ok) << k.area;
    EXPECT_EQ(key, k.key) << k.area;
  }
  const struct {
    const char* key;
    int area;
  } parsed[] = {{"1", 0}, {"2", 1}, {"3", 2}, {"4", -1}, {"", -1}, {"1 ", -1}, {"0", -1}};
  for (const auto& p : parsed) EXPECT_EQ(Chart()->ParseAreaKey(p.key), p.area) << p.key;
  EXPECT_EQ(Chart()->GetDefaultArea(), 0);
}

TEST_F(TickChartLayoutTest, HitsFollowTheAreasAndOutsideOnlyTheHeight) {
  OpenChart({9001330});
  SizeChart(600, 400);
  SetAreas(2, true);  // price, separate volume and indicator
  TickChartLayout layout;
  ASSERT_TRUE(Chart()->CalcInsetLayout(nullptr, layout));
  const CPoint inPrice = layout.price.CenterPoint();
  const CPoint inVolume = layout.volume.CenterPoint();
  const CPoint inIndicator = layout.indicator.CenterPoint();
  const CPoint leftOfVolume(2, inVolume.y);
  const CPoint belowAxis(inPrice.x, 399);
  TickChartAreaInfo info;
  EXPECT_EQ(Chart()->HitTestArea(inPrice, &info, FALSE), 0);
  EXPECT_EQ(info.area, layout.price);
  EXPECT_TRUE(info.valid);
  EXPECT_EQ(Chart()->HitTestArea(inVolume, nullptr, FALSE), 1);
  EXPECT_EQ(Chart()->HitTestArea(inIndicator, nullptr, FALSE), 2);
  EXPECT_EQ(Chart()->HitTestArea(leftOfVolume, nullptr, FALSE), -1);
  EXPECT_EQ(Chart()->HitTestArea(leftOfVolume, nullptr, TRUE), 1);
  EXPECT_EQ(Chart()->HitTestArea(belowAxis, nullptr, TRUE), 2);
  EXPECT_EQ(Chart()->HitTestArea(CPoint(inPrice.x, 0), nullptr, TRUE), 0);
  // With the price area alone, below the axis is the price area.
  SetAreas(1, false);
  EXPECT_EQ(Chart()->HitTestArea(belowAxis, nullptr, TRUE), 0);
  EXPECT_EQ(Chart()->HitTestArea(belowAxis, nullptr, FALSE), -1);
}

TEST_F(TickChartLayoutTest, OnlyTheTimeChartInsetsItsDataTenPixels) {
  OpenChart({9001330});
  SizeChart(600, 400);
  for (int kind : {0, kChartKindTickIndex, kChartKindSecs}) {
    Data()->SetChart(kind);
    TickChartLayout plain;
    TickChartLayout inset;
    ASSERT_TRUE(Chart()->CalcLayout(nullptr, CRect(0, 0, 600, 400), plain));
    ASSERT_TRUE(Chart()->CalcInsetLayout(nullptr, inset));
    const int shift = kind == kChartKindTickIndex ? 0 : 10;
    EXPECT_EQ(inset.price.left, plain.price.left + shift) << kind;
    EXPECT_EQ(inset.chart.left, plain.chart.left + shift) << kind;
    EXPECT_EQ(inset.price.right, plain.price.right) << kind;
    EXPECT_TRUE(inset.volume.IsRectEmpty() || inset.volume.left == plain.volume.left + shift) << kind;
  }
}

TEST_F(TickChartLayoutTest, TheDataSpanRunsFromTheFirstToTheLastTimedTick) {
  OpenChart({9001330});
  SizeChart(600, 400);
  const CRect area(100, 10, 500, 200);
  int first = 7;
  int last = 7;
  // No ticks yet: the whole area, nothing in it.
  EXPECT_EQ(Chart()->GetDataSpanRect(area, 0, &first, &last), area);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(last, -1);
  AddTicks(1, {{0, 50000}, {ChartSeconds(9, 30, 40), 50100}, {ChartSeconds(10, 15, 20), 50200}, {0, 50300}});
  const CRect span = Chart()->GetDataSpanRect(area, 0, &first, &last);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(last, 2);
  EXPECT_EQ(span.left, Chart()->TimeToX(area, ChartSeconds(9, 30, 40), FALSE));
  EXPECT_EQ(span.right, Chart()->TimeToX(area, ChartSeconds(10, 15, 20), FALSE));
  EXPECT_EQ(span.top, area.top);
  // The volume area counts whole minutes.
  const CRect volume = Chart()->GetDataSpanRect(area, 1, &first, &last);
  EXPECT_EQ(volume.left, Chart()->TimeToX(area, ChartSeconds(9, 30), FALSE));
  EXPECT_EQ(Chart()->GetDataSpanRect(area, 3, &first, &last), area);
  TickChartAreaInfo info;
  EXPECT_FALSE(Chart()->GetAreaInfo(3, &info));
  ASSERT_TRUE(Chart()->GetAreaInfo(0, &info));
  EXPECT_TRUE(info.valid);
  EXPECT_EQ(info.span.right, Chart()->TimeToX(info.area, ChartSeconds(10, 15, 20), FALSE));
}

TEST_F(TickChartLayoutTest, TheTickIndexChartScrollsOnlyWhenTheNewestTickWouldFallOff) {
  OpenChart({9001330}, [](CTickModeData& data) { data.SetChart(kChartKindTickIndex); });
  std::vector<std::pair<int, int>> trades;
  for (int i = 0; i < 100; ++i) trades.emplace_back(ChartSeconds(9, 0) + i, 50000);
  AddTicks(1, trades);
  SizeChart(300, 200);
  CRect price;
  ASSERT_TRUE(Chart()->GetPriceAreaRect(nullptr, price));
  const int bar = Chart()->GetBarWidth();
  ASSERT_EQ(bar, 4);
  // 100 ticks fit: the chart starts at the first.
  EXPECT_EQ(Chart()->GetStartIndex(), std::max(100 - (price.Width() - 3) / bar, 0));
  const int visible = (price.Width() - 1) / bar;
  Chart()->SetStartIndex(0);
  ASSERT_TRUE(Chart()->ScrollToLatest(Key()));
  EXPECT_EQ(Chart()->GetStartIndex(), std::max(100 - visible, 0));
  trades.clear();
  for (int i = 0; i < 200; ++i) trades.emplace_back(ChartSeconds(9, 5) + i, 50000);
  AddTicks(1, trades);
  ASSERT_TRUE(Chart()->ScrollToLatest(Key()));
  EXPECT_EQ(Chart()->GetStartIndex(), 300 - visible);
  BOOL changed = FALSE;
  ASSERT_TRUE(Chart()->UpdateStartIndex(Key(), &changed));
  EXPECT_EQ(Chart()->GetStartIndex(), 300 - (price.Width() - 3) / bar);
  EXPECT_EQ(changed, (price.Width() - 1) / bar != (price.Width() - 3) / bar ? TRUE : FALSE);
  EXPECT_FALSE(Chart()->UpdateStartIndex(nullptr, &changed));
}

}  // namespace
