// The intraday chart's frames, price labels and time grids, drawn offscreen into a bitmap and read back by pixel.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/symbols/FieldNumbers.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "tick/tests/TickChartFixture.h"

namespace {

class TickChartLabelsTest : public TickChartTest {
 protected:
  static constexpr COLORREF kPaper = RGB(1, 2, 3);
  // A memory DC the size of the chart's client area, filled with a colour no colour set uses.
  void MakeCanvas(int width, int height) {
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, width, height));
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, width, height), kPaper);
  }
  COLORREF Colour(int index) const { return Chart()->GetColorSet()->GetColor(index); }
  // The pixels of one column from top to bottom (exclusive) in a colour.
  int CountInColumn(int x, int top, int bottom, COLORREF colour) const {
    int count = 0;
    for (int y = top; y < bottom; ++y) count += dc.GetPixel(x, y) == colour ? 1 : 0;
    return count;
  }
  CDC dc;
  CBitmap bitmap;
};

TEST_F(TickChartLabelsTest, AreaFramesFollowTheVolumeSetting) {
  struct Case {
    int volume;
    bool volumeFramed;
  } cases[] = {{kVolumeSettingSeparate, true}, {kVolumeSettingOverPrice, false}};
  for (const Case& c : cases) {
    OpenChart({9001330}, [&](CTickModeData& data) { data.SetVolume(c.volume); });
    SizeChart(600, 400);
    TickChartLayout layout;
    ASSERT_TRUE(Chart()->CalcLayout(nullptr, CRect(0, 0, 600, 400), layout));
    ASSERT_FALSE(layout.price.IsRectEmpty());
    MakeCanvas(600, 400);
    Chart()->DrawAreaBorders(&dc, layout);
    const COLORREF frame = Colour(kChartColorFrame);
    ASSERT_NE(frame, kPaper);
    EXPECT_EQ(dc.GetPixel(layout.price.left, layout.price.CenterPoint().y), frame);
    EXPECT_EQ(dc.GetPixel(layout.price.CenterPoint().x, layout.price.top), frame);
    EXPECT_EQ(dc.GetPixel(layout.price.CenterPoint().x, layout.price.CenterPoint().y), kPaper);
    if (c.volumeFramed) {
      ASSERT_FALSE(layout.volume.IsRectEmpty());
      EXPECT_EQ(dc.GetPixel(layout.volume.CenterPoint().x, layout.volume.bottom - 1), frame);
    }
    ClosePage();
    bitmap.DeleteObject();
    dc.DeleteDC();
  }
}

TEST_F(TickChartLabelsTest, HourGridLabelsEveryWholeHourOfTheSession) {
  // 08:45-13:45: hour marks 9:00 to 13:00, each with a dotted line across the chart.
  OpenChart({8451345}, [](CTickModeData& data) { data.SetShowBenchmark(false); });
  SizeChart(800, 400);
  TickChartLayout layout;
  ASSERT_TRUE(Chart()->CalcLayout(nullptr, CRect(0, 0, 800, 400), layout));
  ASSERT_FALSE(layout.timeAxis.IsRectEmpty());
  MakeCanvas(800, 400);
  Chart()->DrawHourGrid(&dc, layout.timeAxis, layout.chart);
  CRect area(layout.chart);
  Chart()->ApplyLeftInset(&area, nullptr, nullptr, nullptr);
  const COLORREF hour = Colour(kChartColorHour);
  const COLORREF grid = Colour(kChartColorGrid);
  ASSERT_NE(hour, kPaper);
  ASSERT_NE(grid, kPaper);
  const int mark = Chart()->GetModeData()->GetSmallerFontRef(1)->GetHeight() / 2;
  ASSERT_GT(mark, 0);
  for (int h = 9; h <= 13; ++h) {
    const int x = Chart()->TimeToX(area, h * 3600, FALSE);
    EXPECT_GE(CountInColumn(x, layout.timeAxis.top, layout.timeAxis.top + mark, hour), mark) << h;
    // The dotted line: every other pixel down the chart.
    EXPECT_GE(CountInColumn(x, area.top + 1, area.bottom, grid), (area.Height() - 1) / 2 - 1) << h;
  }
  // Between the hours the chart stays blank.
  const int half = Chart()->TimeToX(area, ChartSeconds(10, 30), FALSE);
  EXPECT_EQ(CountInColumn(half, area.top + 1, area.bottom, grid), 0);
}

TEST_F(TickChartLabelsTest, TickTimeGridMarksOnlyTicksThatStartANewMinute) {
  OpenChart({9001330}, [](CTickModeData& data) { data.SetChart(kChartKindTickIndex); });
  std::vector<std::pair<int, int>> trades;
  for (int i = 0; i < 90; ++i) trades.emplace_back(ChartSeconds(9, 0) + i * 20, 50000);  // a new minute every third
  AddTicks(1, trades);
  SizeChart(600, 300);
  Chart()->UpdateBarWidth(400);
  Chart()->SetStartIndex(4);
  ASSERT_TRUE(Chart()->BuildTickTimes(Key()));
  TickChartLayout layout;
  ASSERT_TRUE(Chart()->CalcLayout(nullptr, CRect(0, 0, 600, 300), layout));
  MakeCanvas(600, 300);
  Chart()->DrawTickTimeGrid(&dc, layout.timeAxis, layout.chart);
  const COLORREF grid = Colour(kChartColorGrid);
  const CRect& chart = layout.chart;
  // Not at the first shown tick, though it is labelled.
  EXPECT_EQ(CountInColumn(Chart()->IndexToX(chart, 4), chart.top + 1, chart.bottom, grid), 0);
  int lines = 0;
  for (int i = 5; i < 90; ++i) {
    const int x = Chart()->IndexToX(chart, i);
    if (x >= chart.right) break;
    const int dots = CountInColumn(x, chart.top + 1, chart.bottom, grid);
    if (i % 3 != 0) {
      EXPECT_EQ(dots, 0) << i;  // the same minute as the tick before
    } else if (dots > 0) {
      ++lines;
    }
  }
  EXPECT_GT(lines, 1);
}

TEST_F(TickChartLabelsTest, PriceLabelsShowTheLimitsInTheirOwnColours) {
  OpenChart({9001330});
  CQuoteStore::SetField(kHostListed, kFieldLimitUp, 66000);
  CQuoteStore::SetField(kHostListed, kFieldLimitDown, 54000);
  Key()->UpdateQuote();
  MakeCanvas(200, 100);
  const CRect strip(10, 0, 90, 100);
  PriceScaleParams scale;
  scale.upper = CRect(90, 0, 190, 100);
  scale.maximum = 66000;
  scale.minimum = 54000;
  struct Case {
    int price;
    int y;
    int back;
  } cases[] = {{66000, 20, kChartColorLimitUpBack}, {54000, 50, kChartColorLimitDownBack}, {60000, 80, kChartColorLabelBack}};
  for (const Case& c : cases) {
    Chart()->DrawPriceLabel(&dc, Key(), strip, c.y, c.price, scale);
    // The label's box is filled across the strip's width in its background colour.
    EXPECT_EQ(dc.GetPixel(strip.left, c.y), Colour(c.back)) << c.price;
    EXPECT_EQ(dc.GetPixel(strip.right, c.y), kPaper) << c.price;
  }
  // On the percent scale a symbol without a reference price gets no label.
  Data()->SetYScale(kChartYScalePercent);
  CQuoteStore::SetField(kHostListed, kFieldReference, kChartMissing);
  Key()->UpdateQuote();
  BOOL found = TRUE;
  Chart()->GetRefPrice(Key(), &found);
  ASSERT_FALSE(found);
  dc.FillSolidRect(CRect(0, 0, 200, 100), kPaper);
  Chart()->DrawPriceLabel(&dc, Key(), strip, 20, 60000, scale);
  EXPECT_EQ(dc.GetPixel(strip.left, 20), kPaper);
}

}  // namespace
