// The intraday chart's data notifications, checked on the rectangles the chart window invalidates: a tick repaints
// only the strip of the series it changed, a quote that changes nothing repaints nothing, a tick of another symbol
// repaints nothing, and a thick line raises the strip by half its width (never above the window's top).

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "frame/Monitor.h"
#include "ext/symbols/SymbolConstants.h"
#include "platform/ui/Wnd.h"
#include "tick/TickChartConstants.h"
#include "tick/TickModeData.h"
#include "tick/tests/TickChartFixture.h"

namespace {

constexpr int kNotifyTestSessions = 9001330;

class TickChartNotifyTest : public TickChartTest {
 protected:
  void SetUp() override {
    TickChartTest::SetUp();
    CWnd::SetInvalidateObserver([this](HWND hwnd, const CRect& rect) {
      if (hwnd != nullptr && hwnd == chartHwnd) invalidated.push_back(rect);
    });
  }
  void TearDown() override {
    CWnd::SetInvalidateObserver(nullptr);
    TickChartTest::TearDown();
  }
  // Opens the chart with volume in an area of its own, sized, and lets a first notification settle what the
  // chart remembers of the quote.
  void OpenWithVolume(int lineWidth) {
    OpenChart({kNotifyTestSessions}, [&](CTickModeData& data) {
      data.SetVolume(kVolumeSettingSeparate);
      data.SetLineWidth(lineWidth);
    });
    SizeChart(600, 400);
    Reload();
    chartHwnd = Chart()->GetSafeHwnd();
    ASSERT_TRUE(Chart()->CalcInsetLayout(nullptr, layout));
    ASSERT_FALSE(layout.volume.IsRectEmpty());
    Notify(kHqsQuoteOrTick);
    invalidated.clear();
  }
  void Notify(int type, const char* symbol = kHostListed, int concerned = 1) {
    Chart()->OnDataNotify(type, symbol, concerned);
  }
  // One minute trade more at the time given.
  void AddMinute(int time, int price) { AddTicks(kChartDefaultMinuteFreq, {{time, price}}); }

  std::vector<CRect> invalidated;
  HWND chartHwnd = nullptr;
  TickChartLayout layout;
};

TEST_F(TickChartNotifyTest, AQuoteChangingNeitherLimitAndBringingNoTicksChangesNothing) {
  OpenWithVolume(1);
  for (int type : {kHqsQuoteOrTick, kHqsTick}) Notify(type);
  EXPECT_TRUE(invalidated.empty());
  // The same quote with a new limit-up price is a change: the volume strip is recalculated and repainted.
  AddMinute(ChartSeconds(9, 0), 5000);
  Notify(kHqsTick);
  ASSERT_FALSE(invalidated.empty());
  invalidated.clear();
  CQuoteStore::SetField(kHostListed, kFieldLimitUp, 5500);
  Key()->UpdateQuote();
  Notify(kHqsQuoteOrTick);
  EXPECT_FALSE(invalidated.empty());
  invalidated.clear();
  Notify(kHqsQuoteOrTick);
  EXPECT_TRUE(invalidated.empty());
}

TEST_F(TickChartNotifyTest, ATickOfAnotherSymbolOrOfTypeZeroInvalidatesNothing) {
  OpenWithVolume(1);
  AddMinute(ChartSeconds(9, 1), 5000);
  Notify(kHqsTick, "1101.TW", 0);
  Notify(0, nullptr, 1);
  EXPECT_TRUE(invalidated.empty());
}

TEST_F(TickChartNotifyTest, EachTradeInvalidatesOnlyItsStripOfTheVolumeArea) {
  OpenWithVolume(1);
  CRect client;
  Chart()->GetClientRect(&client);
  for (int minute = 0; minute < 30; ++minute) AddMinute(ChartSeconds(9, minute), 5000 + minute);
  Notify(kHqsTick);
  invalidated.clear();
  for (int minute = 30; minute < 40; ++minute) {
    AddMinute(ChartSeconds(9, minute), 5000 + minute);
    Notify(kHqsTick);
    ASSERT_EQ(invalidated.size(), 1u) << minute;
    const CRect& strip = invalidated.back();
    EXPECT_EQ(strip.top, layout.volume.top);
    EXPECT_EQ(strip.bottom, layout.volume.bottom);
    EXPECT_GE(strip.left, layout.volume.left);
    EXPECT_LT(strip.Width(), client.Width() / 4) << "a trade repaints a strip, not the chart";
    invalidated.clear();
  }
}

TEST_F(TickChartNotifyTest, LineWidthRaisesTheStripByHalfItsWidthNeverAboveZero) {
  struct Row {
    int lineWidth;
    int raise;
  };
  for (const Row& row : {Row{1, 0}, Row{2, 1}, Row{3, 1}, Row{5, 2}}) {
    OpenWithVolume(row.lineWidth);
    AddMinute(ChartSeconds(9, 10), 5000);
    Notify(kHqsTick);
    ASSERT_FALSE(invalidated.empty()) << row.lineWidth;
    EXPECT_EQ(invalidated.back().top, layout.volume.top - row.raise) << row.lineWidth;
    ClosePage();
    chartHwnd = nullptr;
    CQuoteStore::ClearTicks(kHostListed, kChartDefaultMinuteFreq);
    invalidated.clear();
  }
  // A change of the market state repaints the chart band, raised too; a new symbol repaints the whole client,
  // whose top stays at 0.
  OpenWithVolume(9);
  CQuoteStore::SetField(kHostListed, kFieldStatus, 50);
  Key()->UpdateQuote();
  Notify(kHqsQuoteOrTick);
  ASSERT_FALSE(invalidated.empty());
  EXPECT_EQ(invalidated.back().top, std::max(0, layout.chart.top - 4));
  EXPECT_EQ(invalidated.back().bottom, layout.chart.bottom);
  invalidated.clear();
  Notify(kTickNotifySymbol);
  ASSERT_FALSE(invalidated.empty());
  EXPECT_EQ(invalidated.back().top, 0);
}

}  // namespace

namespace {

// A seconds chart opened before the day's first trade folds the trades the tick notifications bring: in pieces they
// fill the same buckets as the whole day read at once.
TEST_F(TickChartNotifyTest, ASecondsChartOpenedBeforeTheFirstTradeFoldsTheTradesTheNotificationsBring) {
  CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, 1920, 1080)}; });
  ASSERT_TRUE(CMonitor::Init());
  OpenChart({kNotifyTestSessions}, [](CTickModeData& data) { data.SetChart(kChartKindSecs); });
  SizeChart(600, 400);
  Reload();
  ASSERT_TRUE(Chart()->IsSecsChartActive());
  ASSERT_EQ(Chart()->GetSecsCount(), 0);
  std::vector<std::pair<int, int>> trades;
  for (int i = 0; i < 40; ++i) trades.emplace_back(ChartSeconds(9, 0, 11 * i), 5000 + (i % 9) * 3);
  for (size_t i = 0; i < trades.size(); i += 7) {
    AddTicks(kChartDefaultTickFreq, {trades.begin() + i, trades.begin() + std::min(trades.size(), i + 7)});
    Notify(kHqsTick);
  }
  const int inPieces = Chart()->GetSecsCount();
  EXPECT_GT(inPieces, 0);
  const std::vector<CChartData> piecewise = Chart()->GetSecsData();
  Chart()->OnSymbolChanged();  // the whole day read at once
  ASSERT_EQ(Chart()->GetSecsCount(), inPieces);
  const std::vector<CChartData>& whole = Chart()->GetSecsData();
  for (int b = 0; b < inPieces; ++b) EXPECT_EQ(piecewise[b], whole[b]) << b;
  ClosePage();
  CMonitor::SetSource({});
  CMonitor::Init();
}

}  // namespace
