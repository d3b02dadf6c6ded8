// The price-volume histogram in a tick pane (offscreen): the volume scale and its divisions, the price axis of a
// single bin and under the upper limit, and the bars: one a bin at its price, the last price's drawn last in its
// own colour, each with its tip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Screenshot.h"
#include "testsupport/PictureFolder.h"
#include "tick/pvh/TickPVHChartWnd.h"
#include "tick/pvh/TickPVHConstants.h"
#include "tick/tests/QuoteBoardTrades.h"
#include "tick/tests/TickHostFixture.h"

namespace tickpvhchart_test {

using namespace tickpvh;

TEST(TickPVHChartScaleTest, TheVolumeScaleRoundsTheLargestVolumeUpByItsSize) {
  const struct {
    double volume;
    int scale;
  } cases[] = {{0, 12},       {5, 20}, {100, 140}, {180, 240}, {300, 360},     {450, 560},
               {7000, 10000}, {1, 20}, {400, 480}, {16, 20},   {90000, 200000}};
  for (const auto& c : cases) EXPECT_EQ(CTickPVHChartWnd::CalcVolumeScale(c.volume), c.scale) << c.volume;
}

TEST(TickPVHChartScaleTest, TheVolumeAxisTakesTheDivisionsItsWidthAndScaleAllow) {
  // Labels of 20 and 30 pixels: a division needs 50.
  const struct {
    int width;
    int scale;
    int divisions;
  } cases[] = {
      {600, 10000, 8},                                   // twelve fit, the scale divides by 8
      {600, 900, 6},                                     // not by 8 but by 6
      {600, 1000, 8},  {600, 560, 8},  {600, 140, 5},    // by 5 only
      {600, 12, 6},    {600, 1001, 4}, {400, 10000, 4},  // eight fit but the plot is not wide: at most 4
      {160, 100, 2},                                     // three fit and 100 does not divide by 3, the room is short: 2
      {170, 100, 4},                                     // the room holds three and a half: 4
      {150, 120, 3},   {90, 100, 2},                     // fewer than two fit: 2 while 45 + 40 pixels are there
      {80, 100, 1},                                      // 1 while 15 + 20 are
      {30, 100, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(CTickPVHChartWnd::CalcVolumeDivisions(c.width, c.scale, 20, 30), c.divisions)
        << c.width << " wide, scale " << c.scale;
}

TEST(TickPVHChartScaleTest, PriceLabelsStandOnMultiplesOfTheirStepBetweenTheAxisEnds) {
  // Prices in hundredths; labels 20 pixels high.
  const struct {
    int top, bottom, tick, height;
    std::vector<int> labels;
  } cases[] = {
      // 93700..100000 in ticks of 100 over 400 pixels: 19 rows allow a step of 400, eight lines at most make it
      // 700; counted from the bottom the labels (94400, 95100 ...) would sit 100 off the step's prices.
      {100000, 93700, 100, 400, {94500, 95200, 95900, 96600, 97300, 98000, 98700}},
      // Another bottom within the same step: the same labels.
      {100000, 93600, 100, 400, {94500, 95200, 95900, 96600, 97300, 98000, 98700}},
      // 4990..5010 in ticks of 10 (a single bin at 50.00): one label, at 50.00.
      {5010, 4990, 10, 400, {5000}},
      // A tall plot: every tick but the last below the top.
      {1050, 1003, 5, 1000, {1010, 1015, 1020, 1025, 1030, 1035, 1040, 1045}},
      // No room for a line between the ends, or no range.
      {5010, 4990, 10, 30, {}}, {5000, 5000, 10, 400, {}},
  };
  for (const auto& c : cases) {
    const std::vector<int> labels = CTickPVHChartWnd::PriceLabelSteps(c.top, c.bottom, c.tick, c.height, 20);
    EXPECT_EQ(labels, c.labels) << c.bottom << ".." << c.top;
    EXPECT_LE(labels.size(), 8u);
    for (size_t i = 1; i < labels.size(); ++i) {
      EXPECT_EQ(labels[i] % (labels[1] - labels[0]), 0) << "a multiple of the step";
      EXPECT_EQ((labels[i] - labels[0]) % c.tick, 0) << "whole ticks apart";
    }
  }
}

TEST(TickPVHChartScaleTest, PricesMapIntoThePlotFromTheFootUp) {
  const CRect plot(10, 20, 110, 121);
  EXPECT_EQ(CTickPVHChartWnd::PriceToY(100, 200, 100, plot), 120);
  EXPECT_EQ(CTickPVHChartWnd::PriceToY(200, 200, 100, plot), 20);
  EXPECT_EQ(CTickPVHChartWnd::PriceToY(150, 200, 100, plot), 70);
  EXPECT_EQ(CTickPVHChartWnd::PriceToY(300, 200, 100, plot), 20);
  EXPECT_EQ(CTickPVHChartWnd::PriceToY(0, 200, 100, plot), 120);
  EXPECT_EQ(CTickPVHChartWnd::VolumeToX(0, 140, plot), 10);
  EXPECT_EQ(CTickPVHChartWnd::VolumeToX(140, 140, plot), 109);
  EXPECT_EQ(CTickPVHChartWnd::VolumeToX(70, 140, plot), 59);
}

class TickPVHChartWndTest : public TickHostTest {
 protected:
  CTickPVHChartWnd* ChartOn(const std::vector<std::pair<int, int>>& trades, int last) {
    CQuoteStore::SetField(kHostListed, kFieldReference, 5000);
    // Volumes in lots of 1000 shares, as the market sends Taiwan stocks.
    CQuoteStore::SetField(kHostListed, kFieldTradeUnit, 1000);
    CQuoteStore::SetField(kHostListed, kFieldPriceBase, 0);
    CQuoteStore::SetField(kHostListed, kFieldLimitUp, 5500);
    CQuoteStore::SetField(kHostListed, kFieldLimitDown, 4500);
    CQuoteStore::SetField(kHostListed, kFieldLast, last);
    for (const auto& [price, volume] : trades)
      CQuoteStore::AddTick(kHostListed, 1, QuoteBoardTrade(0, price, volume, 0));
    OpenWith(RUNTIME_CLASS(CTickPVHChartWnd), kHostListed);
    auto* wnd = dynamic_cast<CTickPVHChartWnd*>(Hosted());
    EXPECT_NE(wnd, nullptr);
    if (wnd == nullptr) return nullptr;
    Pane()->GetStockKey()->UpdateQuote();
    Pane()->GetStockKey()->UpdateTick(1, 0, 0);
    wnd->MoveWindow(CRect(0, 0, 360, 260));
    wnd->OnSymbolChanged();
    return wnd;
  }
};

TEST_F(TickPVHChartWndTest, ASingleBinsAxisRunsFromThePriceBelowToThePriceAbove) {
  CTickPVHChartWnd* wnd = ChartOn({{5000, 7}}, 5000);
  ASSERT_NE(wnd, nullptr);
  const CStockAttr& attr = Pane()->GetStockKey()->GetAttr();
  EXPECT_EQ(wnd->GetTop(), attr.FindUpperPrice(5000));
  EXPECT_EQ(wnd->GetBottom(), attr.FindLowerPrice(5000));
  EXPECT_GT(wnd->GetTop(), 5000);
  EXPECT_LT(wnd->GetBottom(), 5000);
}

TEST_F(TickPVHChartWndTest, TheAxisTopStopsAtTheUpperLimitForTheDaysTrades) {
  CTickPVHChartWnd* wnd = ChartOn({{4800, 2}, {5200, 3}, {5600, 1}}, 5200);
  ASSERT_NE(wnd, nullptr);
  EXPECT_EQ(wnd->GetTop(), 5500);
  EXPECT_EQ(wnd->GetBottom(), 4800);
}

TEST_F(TickPVHChartWndTest, EveryBinHasABarAndTheLastPricesIsDrawnLastInItsColour) {
  CTickPVHChartWnd* wnd = ChartOn({{4900, 2}, {5000, 6}, {5100, 3}, {5200, 1}}, 5000);
  ASSERT_NE(wnd, nullptr);
  ASSERT_TRUE(RenderToPng(wnd, (PictureFolder() / "pvh-chart-unit.png").string()));
  const std::vector<CTickPVHChartWnd::DrawnBar>& bars = wnd->GetDrawnBars();
  ASSERT_EQ(bars.size(), 5u);
  const std::vector<int> prices{4900, 5000, 5100, 5200, 5000};
  for (std::size_t i = 0; i < bars.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(bars[i].price, prices[i]);
    EXPECT_EQ(bars[i].color, bars[i].price == 5000 ? kColorLastBar : kColorBar);
    // A higher price stands higher; a larger volume reaches further right.
    if (i > 0 && i < 4) {
      EXPECT_LT(bars[i].rect.top, bars[i - 1].rect.top);
    }
  }
  EXPECT_GT(bars[1].rect.right, bars[2].rect.right);
  EXPECT_GT(bars[2].rect.right, bars[0].rect.right);
  const std::string tip = bars[3].tip;
  EXPECT_NE(tip.find("52.00"), std::string::npos) << tip;
}

TEST_F(TickPVHChartWndTest, APrintedChartIsCopiedInTilesAndShowsTheBarsWhereTheScreenDoes) {
  CTickPVHChartWnd* wnd = ChartOn({{4900, 2}, {5000, 6}, {5100, 3}}, 5100);
  ASSERT_NE(wnd, nullptr);
  CDC dc;
  CBitmap bitmap;
  ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
  ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, 360, 260));
  dc.SelectObject(&bitmap);
  dc.FillSolidRect(CRect(0, 0, 360, 260), RGB(1, 2, 3));
  wnd->DrawBackground(&dc, 1);
  // 360 x 260 in tiles of 50: 8 across, 6 down.
  EXPECT_EQ(wnd->GetPrintTiles(), 8 * 6);
  const std::vector<CTickPVHChartWnd::DrawnBar>& bars = wnd->GetDrawnBars();
  ASSERT_EQ(bars.size(), 4u);
  for (const CTickPVHChartWnd::DrawnBar& bar : bars) {
    const COLORREF colour = wnd->GetColorSet()->GetColor(bar.color);
    const CPoint inside(bar.rect.left + 2, bar.rect.top + 1);
    EXPECT_EQ(dc.GetPixel(inside.x, inside.y), colour) << "the bar at " << bar.price << " printed";
  }
  // The print preview takes the picture in one copy.
  main.printPreview = TRUE;
  wnd->DrawBackground(&dc, 1);
  EXPECT_EQ(wnd->GetPrintTiles(), 1);
  main.printPreview = FALSE;
}

}  // namespace tickpvhchart_test
