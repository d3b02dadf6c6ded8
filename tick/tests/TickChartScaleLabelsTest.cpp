// The intraday chart's price and volume scales as a trader reads them: every label shows its whole value (all the
// symbol's decimals, volumes in shares by the symbol's trade unit) and is drawn whole inside a strip the layout
// made wide enough for it. The labels are drawn offscreen and read back by pixel.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "config/FontRef.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "tick/tests/TickChartScaleFixture.h"

namespace {

constexpr int kSlYScaleDefault = 1;
constexpr int kSlVolumeScaleLinear = 1;
constexpr COLORREF kSlPaper = RGB(1, 2, 3);

struct ScaleCase {
  const char* name;
  int symbolType;
  int spreadTable;
  int decimals;
  int reference;
  int limitUp;
  int limitDown;
  int high;
  int low;
  int volume;     // the largest minute's volume, in the key's units
  int tradeUnit;  // field 128
};

class TickChartScaleLabelsTest : public TickChartScaleTest {
 protected:
  // Opens a fresh chart on the case's symbol, scaled and laid out for this size, and a paper canvas as large.
  void Open(const ScaleCase& c, int width, int height) {
    ClosePage();
    dc.DeleteDC();
    bitmap.DeleteObject();
    OpenSymbol(c.symbolType, 0, c.spreadTable,
               [](CTickModeData& data) {
                 data.SetYScale(kSlYScaleDefault);
                 data.SetVolume(kVolumeSettingSeparate);
                 data.SetVolumeScale(kSlVolumeScaleLinear);
               },
               c.decimals);
    SetFields({{kFieldReference, c.reference},
               {kFieldLimitUp, c.limitUp},
               {kFieldLimitDown, c.limitDown},
               {kFieldTradeUnit, c.tradeUnit}});
    ClearBars(kChartDefaultMinuteFreq);
    AddBars(kChartDefaultMinuteFreq, {MinuteBar(ChartSeconds(9, 1), c.high, c.low, c.volume),
                                      MinuteBar(ChartSeconds(9, 2), c.high, c.low, c.volume / 3)});
    SizeChart(width, height);
    Chart()->ResetPriceRange();
    Chart()->RecalcAllScales(nullptr, Key());
    ASSERT_TRUE(Chart()->CalcLayout(nullptr, CRect(0, 0, width, height), layout));
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, width, height));
    dc.SelectObject(&bitmap);
    dc.FillSolidRect(CRect(0, 0, width, height), kSlPaper);
  }
  int TextWidth(const std::string& text) {
    return Data()->GetSmallerFontRef(1)->CalcTextSizeCached(&dc, text).cx;
  }
  int TextHeight() { return Data()->GetSmallerFontRef(1)->CalcTextSizeCached(&dc, "0").cy; }
  COLORREF Colour(int index) const { return Chart()->GetColorSet()->GetColor(index); }
  // Columns of the strip holding a pixel other than `back` in the middle rows of a label centred on y.
  std::pair<int, int> Ink(const CRect& strip, int y, COLORREF back) {
    int left = strip.right;
    int right = strip.left - 1;
    const int quarter = std::max(TextHeight() / 4, 1);
    for (int yy = y - quarter; yy <= y + quarter; ++yy) {
      for (int x = strip.left; x < strip.right; ++x) {
        if (dc.GetPixel(x, yy) == back) continue;
        left = std::min(left, x);
        right = std::max(right, x);
      }
    }
    return {left, right};
  }
  TickChartLayout layout;
  CDC dc;
  CBitmap bitmap;
};

// A listed stock whose scale runs across a thousand, a stock under a hundred, a stock of
// three decimals and an index of big numbers: each scale of a quarter pane and of a whole pane.
const ScaleCase kSlScaleCases[] = {
    {"stock over 1000", 1, kSpreadTableTwStock, 2, 104500, 114500, 94150, 106000, 102000, 300, 1000},
    {"stock under 100", 1, kSpreadTableTwStock, 2, 4890, 5370, 4405, 4930, 4880, 100, 1000},
    {"stock of 3 decimals", 1, kSpreadTableNone, 3, 12345, 13579, 11111, 12500, 12200, 2500, 1000},
    {"index", 2, kSpreadTableIndex, 2, 1750000, 0, 0, 1768000, 1741000, 900000, 1},
};

TEST_F(TickChartScaleLabelsTest, PriceLabelsShowTheirWholeValueInsideTheStrip) {
  for (const ScaleCase& c : kSlScaleCases) {
    for (const CSize size : {CSize(330, 260), CSize(640, 480)}) {
      SCOPED_TRACE(StrFormat("%s %dx%d", c.name, static_cast<int>(size.cx), static_cast<int>(size.cy)));
      Open(c, size.cx, size.cy);
      if (HasFatalFailure()) return;
      const CRect& strip = layout.priceScale;
      ASSERT_FALSE(strip.IsRectEmpty());
      PriceScaleParams scale;
      ASSERT_TRUE(Chart()->GetPriceScaleParams(Key(), layout.price, scale));
      Chart()->DrawPriceScale(&dc, strip, layout.price);
      int labels = 0;
      for (int level : Chart()->GetPriceLabels()) {
        if (level == kChartMissing || level > scale.maximum || level < scale.minimum) continue;
        ++labels;
        const std::string text = Chart()->PriceLabelText(Key(), level);
        // Whole: the text reads back as the level itself, with every decimal of the symbol.
        EXPECT_EQ(std::llround(std::atof(text.c_str()) * std::pow(10.0, c.decimals)), level) << text;
        const size_t point = text.find('.');
        ASSERT_NE(point, std::string::npos) << text;
        EXPECT_EQ(static_cast<int>(text.size() - point - 1), c.decimals) << text;
        // The strip holds the text, and the text is drawn whole: its ink spans all but the side bearings.
        const int width = TextWidth(text);
        EXPECT_LE(width, Chart()->GetPriceLabelWidth()) << text;
        EXPECT_LE(width, strip.Width()) << text;
        const COLORREF back = Colour(level == c.limitUp     ? kChartColorLimitUpBack
                                     : level == c.limitDown ? kChartColorLimitDownBack
                                                            : kChartColorLabelBack);
        const auto [left, right] = Ink(strip, Chart()->PriceToY(level, scale), back);
        EXPECT_GE(right - left + 1, width - TextWidth("0") / 2) << text;
        EXPECT_LT(right, strip.right) << text;
      }
      EXPECT_GE(labels, 3);
    }
  }
}

TEST_F(TickChartScaleLabelsTest, VolumeLabelsCountSharesAndFitTheirStrip) {
  for (const ScaleCase& c : kSlScaleCases) {
    if (c.symbolType != 1) continue;  // a stock's volumes: lots in the key, shares on the scale
    SCOPED_TRACE(c.name);
    Open(c, 330, 260);
    if (HasFatalFailure()) return;
    const CRect& strip = layout.volumeScale;
    ASSERT_FALSE(strip.IsRectEmpty());
    Chart()->DrawVolumeScale(&dc, layout.volume, strip, layout.volumeMark);
    int top = 0;
    int step = 0;
    ASSERT_TRUE(Chart()->GetVolumeScale(nullptr, layout.volume, TRUE, top, step));
    int drawn = 0;
    for (size_t i = 0; i < Chart()->GetVolumeLabels().size(); ++i) {
      const int value = Chart()->GetVolumeLabels()[i];
      if (i > 0 && value == 0) break;
      const std::string text = Chart()->VolumeLabelText(Key(), value);
      EXPECT_EQ(text, StrFormat("%d", value * c.tradeUnit));
      const int width = TextWidth(text);
      EXPECT_LE(width, strip.Width()) << text;
      // The label's box is its text's extent, right-aligned at the strip's edge.
      const int y = Chart()->VolumeToY(value, layout.volume, TRUE, top);
      if (y - layout.volume.top < TextHeight()) continue;
      ++drawn;
      const auto [left, right] = Ink(strip, y, kSlPaper);
      EXPECT_EQ(right, strip.right - 1) << text;
      EXPECT_EQ(right - left + 1, width) << text;
    }
    EXPECT_GE(drawn, 2);
  }
}

}  // namespace
