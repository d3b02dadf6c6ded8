// The picture of a daily chart over the simulated market: quote line, candles with MA 5/10/20 and Bollinger
// bands, their titles and value labels, the high/low marks, the price scale, time axis, volume, MACD and KD areas,
// drawn off screen and written to a PNG for a person to look at.
#include <algorithm>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/tests/TAObjFixture.h"

namespace {

constexpr int kPictureWidth = 900;
constexpr int kPictureHeight = 640;
constexpr int kScaleWidth = 70;
// Bars kept ahead of the shown ones, so that the averages have data to look back on: the 20-bar
// average at the first shown bar, index 60, reaches back to index 41.
constexpr int kLead = 60;
constexpr int kShown = 120;
constexpr int kPictureVolumeId = 2001;
constexpr int kPictureMacdId = 1004;
constexpr int kPictureKdId = 1002;

// The daily settings of the picture: three moving averages and the bands on the main chart; volume, MACD and KD.
void SetPictureSettings(CKChartModeData& modeData) {
  CKChartMainParam* main = modeData.GetMainParam(8);
  // Every average is switched off first, so that whatever the defaults enable cannot add to the
  // three chosen here; the test counts the resulting indicators exactly.
  for (int i = 0; i < static_cast<int>(kchart::kMACount); ++i) main->SetMA(i, FALSE);
  const int periods[] = {5, 10, 20};
  for (int i = 0; i < 3; ++i) {
    main->SetMA(i, TRUE);
    main->SetMAParam(i, periods[i]);
  }
  main->SetBBand(TRUE);
  const int groups[] = {kchart::kGroupVolume, kchart::kGroupOscillator, kchart::kGroupOscillator};
  const int ids[] = {kPictureVolumeId, kPictureMacdId, kPictureKdId};
  // The slots after the third are hidden explicitly, since the test expects exactly three
  // indicator areas.
  for (int i = 0; i < kchart::kSubChartCount; ++i) {
    CKChartSubParam* sub = modeData.GetSubParam(8, i);
    sub->SetShown(i < 3 ? TRUE : FALSE);
    if (i >= 3) continue;
    sub->SetID(0, groups[i]);
    sub->SetID(1, ids[i]);
    // The defaults are asked for after both ids are in place, because the call gets only this
    // parameter object to tell which indicator it is for.
    modeData.SetSubParamDefaults(8, *sub);
  }
}

}  // namespace

using TAObjPicture = TAObjFixture<>;

TEST_F(TAObjPicture, DailyChartOfTheSimulatedMarketIsWrittenToAPng) {
  Open();
  modeData.SetTextFontFace("DejaVu Sans");
  modeData.SetDigitFontFace("DejaVu Sans");
  // The settings have to be in place before BuildIndicators, which makes the indicators from them:
  // three averages and the bands give the four main ones checked below.
  SetPictureSettings(modeData);
  ASSERT_EQ(obj.LoadHistory(&colors, &key, 300, FALSE), 1);
  const BarWindowNumbers numbers{kShown, kShown, kLead, 0, 0};
  ASSERT_TRUE(obj.PrepareWindow(&key, numbers, 0, TRUE));
  ASSERT_EQ(obj.BuildIndicators(&key), 1);
  ASSERT_EQ(obj.m_mainIndicators.size(), 4u);
  ASSERT_EQ(obj.m_subIndicators.size(), 3u);
  // Both ends are inclusive positions in the display array: 60 to 179 for 120 bars.
  const int first = kLead, last = kLead + kShown - 1;
  ASSERT_TRUE(obj.CalcMainChartTA(&key, first, last));
  ASSERT_TRUE(obj.CalcSubChartTA(&key, first, last));

  // Declared ahead of the DC, so the DC is destroyed first and never outlives the bitmap selected
  // into it.
  CBitmap bitmap;
  CDC dc;
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, kPictureWidth, kPictureHeight));
  dc.CreateCompatibleDC(nullptr);
  dc.SelectObject(&bitmap);
  dc.FillSolidRect(0, 0, kPictureWidth, kPictureHeight, obj.GetColor(0));
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(80, "DejaVu Sans"));
  const int right = kPictureWidth - kScaleWidth;
  // The high and low labels are placed only with this switch on, and the check of the high label's
  // rectangle at the end depends on it.
  modeData.SetShowHighLowPrice(TRUE);
  const CRect mainRect(0, 28, right, 330);
  double top = 0, bottom = 0;
  // The range has to be known before anything is drawn against it. The two results are values, not
  // pixels, so top is the larger number.
  obj.CalcMainChartRange(&key, &modeData, mainRect, last, top, bottom, true, true, false);
  ASSERT_GT(top, bottom);
  ASSERT_FALSE(obj.m_priceAxisLabels.empty());
  ASSERT_TRUE(obj.CalcMABackInfo(mainRect.left, mainRect.top, mainRect.right, mainRect.bottom, 2));

  KTitleLineArgs title;
  title.dc = &dc;
  title.key = &key;
  // The last three shown bars, oldest first: indices 177, 178 and 179. The array must stay alive
  // until the title line is drawn.
  const KBar newest[3] = {obj.m_displayBars[static_cast<size_t>(last - 2)],
                          obj.m_displayBars[static_cast<size_t>(last - 1)],
                          obj.m_displayBars[static_cast<size_t>(last)]};
  title.bars = newest;
  title.line = CRect(4, 2, kPictureWidth, 26);
  title.second = CRect(0, 2, 0, 26);
  title.nameAsLink = true;
  title.colour = obj.GetColor(21);
  obj.DrawTitleLine(title);

  KChartDrawArgs args;
  args.dc = &dc;
  args.attr = &key.GetAttr();
  args.main = mainRect;
  args.scale = CRect(right, 28, kPictureWidth, 330);
  args.clip = CRect(0, 0, kPictureWidth, kPictureHeight);
  args.first = first;
  args.last = last;
  args.gap = 2;
  args.frameColor = obj.GetColor(73);
  args.font = &font;
  args.chartStyle = kchart::kStyleCandles;
  args.valueLabels = true;
  args.maBackMarkers = true;
  obj.DrawKChart(args);
  CRect titles = mainRect;
  obj.CalcMainChartTATitle(&dc, &key.GetAttr(), &modeData, mainRect, key.GetAttr().GetDecimalPt(),
                           key.GetAttr().GetSymbolType(), titles);

  // The areas stack without a gap: the first starts at 330, the main chart's bottom, each is 90
  // high, and the third ends at 600, where the time axis begins.
  const int tops[] = {330, 420, 510};
  for (int i = 0; i < 3; ++i) {
    KIndicatorAreaArgs area;
    area.dc = &dc;
    area.attr = &key.GetAttr();
    area.area = CRect(0, tops[i], right, tops[i] + 90);
    area.scale = CRect(right, tops[i], kPictureWidth, tops[i] + 90);
    area.clip = args.clip;
    area.gap = 2;
    area.index = i;
    area.indicatorId = obj.m_subIndicators[static_cast<size_t>(i)]->GetIndexID();
    area.first = first;
    area.last = last;
    area.frameColor = obj.GetColor(73);
    area.font = &font;
    double maximum = 0, minimum = 0;
    int ticks = 0;
    // Chart numbers count the main chart as 0, hence i + 1 here against the plain list index in
    // the area arguments. The scale must be worked out before the area is drawn; its results are
    // not passed on through those arguments.
    obj.CalcSubChartScale(&dc, &key, &modeData, i + 1, area.area, key.GetAttr().GetDecimalPt(), maximum, minimum,
                          ticks);
    obj.DrawIndicatorArea(area);
    // Hides the title line's arguments of the same name inside the loop.
    CRect title;
    obj.CalcSubChartTATitleRect(&dc, &key.GetAttr(), &modeData, area.area, i + 1, key.GetAttr().GetDecimalPt(),
                                key.GetAttr().GetSymbolType(), title);
  }
  // Takes the same first and last bar, gap and right edge as the chart, so that the times stand
  // under their bars.
  obj.DrawTimeAxis(&dc, CRect(0, 600, right, 630), 2, first, last, obj.GetColor(21), &font);

  const std::string path = testing::TempDir() + "kchart-daily.png";
  ASSERT_TRUE(bitmap.SaveToFile(path));
  // The pixels are not compared with a reference: the size only rules out an empty or stunted
  // file, and the checks below look at what the drawing calls recorded.
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
  // The candles, the quote line and the time labels are there.
  EXPECT_FALSE(obj.GetLatestBarRect().IsRectEmpty());
  EXPECT_GE(obj.m_titleLineItems.size(), 5u);
  EXPECT_FALSE(obj.m_timeLabels.empty());
  EXPECT_FALSE(obj.m_highLabelRect.IsRectEmpty());
  EXPECT_FALSE(obj.GetTitleRect(0).IsRectEmpty());
}
