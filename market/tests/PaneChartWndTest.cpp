// The small minute chart in a tick pane (offscreen) over a listed stock of the quote store: the line of a day's
// minutes, its colours and its flat start, the price labels' colours, the hour labels of the sessions, a symbol
// without anything to draw, and what a new minute repaints (through the window system's invalidation observer).
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "market/panes/PaneChartWnd.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Wait.h"
#include "tick/chartcalc/ChartCalcConstants.h"
#include "tick/tests/TickHostFixture.h"

namespace {

constexpr int At(int h, int m) { return (h * 60 + m) * 60; }
constexpr int kReference = 5000, kLimitUp = 5500, kLimitDown = 4500;
constexpr int kWidth = 1100, kHeight = 300;
constexpr COLORREF kPaper = RGB(1, 2, 3);
constexpr const char* kEmpty = "9999.TW";

class PaneChartWndTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    AddPageSymbol(kEmpty, 1, 1);
  }
  static void Quote(const std::vector<int>& sessions) {
    CQuoteStore::SetTradeTimes(kHostListed, sessions);
    CQuoteStore::SetField(kHostListed, kFieldReference, kReference);
    CQuoteStore::SetField(kHostListed, kFieldLimitUp, kLimitUp);
    CQuoteStore::SetField(kHostListed, kFieldLimitDown, kLimitDown);
  }
  // A minute of the feed: its time and its close.
  static void Minute(int time, int price) {
    QuoteFields minute;
    minute[kTickFieldTime].number = time;
    minute[kMinuteFieldClose].number = price;
    CQuoteStore::AddTick(kHostListed, chartcalc::kFreqMinutes, minute);
  }
  // The day from 09:01 to 13:30, a wave around the reference that rises and falls.
  static void Day() {
    for (int t = At(9, 1), i = 0; t <= At(13, 30); t += 60, ++i) Minute(t, kReference + (i * 37) % 400 - 200);
  }
  void Open(const std::string& symbol, const std::function<void(CTickModeData&)>& settings = {}) {
    OpenWith(RUNTIME_CLASS(CPaneChartWnd), symbol);
    chart = dynamic_cast<CPaneChartWnd*>(Hosted());
    ASSERT_NE(chart, nullptr);
    chart->MoveWindow(CRect(0, 0, kWidth, kHeight));
    Apply(settings);
  }
  // New settings or a new quote in the store: the window rebuilds as on a symbol change.
  void Apply(const std::function<void(CTickModeData&)>& settings = {}) {
    if (settings) settings(*Pane()->GetTickModeData());
    chart->GetStockKey()->UpdateQuote();
    chart->OnSymbolChanged();
  }
  void Paint() {
    if (!canvas_) {
      ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
      ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight));
      dc.SelectObject(&bitmap);
      canvas_ = true;
    }
    dc.FillSolidRect(CRect(0, 0, kWidth, kHeight), kPaper);
    chart->DrawBackground(&dc, 0);
  }
  COLORREF Colour(int index) const { return chart->GetColorSet()->GetColor(index); }
  int CountIn(const CRect& r, int index) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += dc.GetPixel(x, y) == Colour(index) ? 1 : 0;
    return n;
  }
  // The x of a time over the window's sessions in the area right of the flat start.
  int XOf(int time) const {
    CTickChartMap map;
    map.SetSessions3(chart->GetSessionStart(0), chart->GetSessionStart(1), chart->GetSessionStart(2),
                     chart->GetSessionEnd(0), chart->GetSessionEnd(1), chart->GetSessionEnd(2));
    CRect plot = chart->GetDrawn().rects.price;
    plot.left += CPaneChartWnd::kStubWidth;
    return map.TimeToX(plot, time);
  }

  CPaneChartWnd* chart = nullptr;
  CDC dc;
  CBitmap bitmap;
  bool canvas_ = false;
};

TEST_F(PaneChartWndTest, ADaysMinutesDrawOneLineFromTheReferenceInTheColoursOfTheirMoves) {
  Quote({9001330});
  Day();
  Open(kHostListed, [](CTickModeData& data) { data.SetLineColor(2); });
  EXPECT_EQ(chart->GetSessionStart(0), At(9, 0));
  // The day keeps 10 minutes after the close with the benchmarks shown, else 7.
  EXPECT_EQ(chart->GetSessionEnd(0), At(13, 30) + 60 * (Pane()->GetTickModeData()->GetShowBenchmark() ? 10 : 7));
  int top = 0, bottom = 0;
  chart->GetRange(top, bottom);
  EXPECT_EQ(top, kLimitUp) << "the scale of a stock with limits runs between them";
  EXPECT_EQ(bottom, kLimitDown);
  Paint();
  const CPaneChartWnd::Drawn& drawn = chart->GetDrawn();
  const CRect& price = drawn.rects.price;
  ASSERT_FALSE(price.IsRectEmpty());
  EXPECT_EQ(price, drawn.rects.chart) << "no volume: the prices take the whole chart";
  EXPECT_TRUE(drawn.rects.volume.IsRectEmpty());
  // The line starts with the flat piece at the reference, then enters each minute's column once, left to right.
  ASSERT_GT(drawn.line.size(), 2u);
  EXPECT_EQ(drawn.line[0].from.x, price.left);
  EXPECT_EQ(drawn.line[0].to.x, price.left + CPaneChartWnd::kStubWidth);
  EXPECT_EQ(drawn.line[0].from.y, drawn.line[0].to.y);
  EXPECT_EQ(drawn.line[0].from.y, drawn.referenceY) << "the flat piece lies on the dashed reference line";
  EXPECT_EQ(drawn.line[1].from, drawn.line[0].to);
  std::vector<int> columns;
  for (size_t i = 1; i < drawn.line.size(); ++i)
    if (drawn.line[i].from.x != drawn.line[i].to.x) columns.push_back(drawn.line[i].to.x);
  EXPECT_TRUE(std::is_sorted(columns.begin(), columns.end()));
  EXPECT_EQ(columns.front(), XOf(At(9, 1)));
  EXPECT_EQ(columns.back(), XOf(At(13, 30)));
  const CStockKey* key = chart->GetStockKey();
  EXPECT_EQ(key->GetTickCurrentIndex(chartcalc::kFreqMinutes), 270);
  for (int pen : {76, 77}) EXPECT_GT(CountIn(price, pen), 0) << "rising and falling minutes, colour " << pen;
  EXPECT_GT(CountIn(price, 90), 0) << "the reference line";
  EXPECT_GT(CountIn(drawn.rects.timeAxis, 74), 0) << "hour labels";
  EXPECT_EQ(drawn.hours.front(), 9);
  // Each label is coloured by its price: the limits on their own backgrounds, else by the side of the reference.
  ASSERT_FALSE(drawn.labels.empty());
  bool limitUpSeen = false;
  for (const CPaneChartWnd::Label& label : drawn.labels) {
    const int text = label.price == kLimitUp     ? 347
                     : label.price == kLimitDown ? 348
                     : label.price > kReference  ? 28
                     : label.price < kReference  ? 29
                                                 : 27;
    const int back = label.price == kLimitUp ? 31 : label.price == kLimitDown ? 33 : 20;
    EXPECT_EQ(label.textColour, text) << label.price;
    EXPECT_EQ(label.backColour, back) << label.price;
    limitUpSeen = limitUpSeen || label.price == kLimitUp;
    EXPECT_GE(label.y, price.top);
    EXPECT_LE(label.y, price.bottom);
  }
  EXPECT_TRUE(limitUpSeen) << "the scale's top is labelled";
  EXPECT_GT(CountIn(drawn.rects.priceLabels, 31), 0) << "the limit-up label sits on colour 31";
}

TEST_F(PaneChartWndTest, TheSettingsChooseTheLinesColoursItsFlatStartAndItsLabels) {
  struct Case {
    int lineColor, chartKind, yLabel;
    bool directed, stub, percent;
  } cases[] = {
      {2, 1, 1, true, true, false},
      {1, 1, 1, false, true, false},
      {0, 3, 2, false, false, true},
  };
  Quote({9001330});
  Day();
  Open(kHostListed);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lineColor * 100 + c.chartKind * 10 + c.yLabel);
    Apply([&](CTickModeData& data) {
      data.SetLineColor(c.lineColor);
      data.SetChart(c.chartKind);
      data.SetYLabel(c.yLabel);
    });
    Paint();
    const CPaneChartWnd::Drawn& drawn = chart->GetDrawn();
    const CRect& price = drawn.rects.price;
    EXPECT_EQ(CountIn(price, 76) > 0, c.directed);
    EXPECT_EQ(CountIn(price, 77) > 0, c.directed);
    EXPECT_GT(CountIn(price, 78), 0);
    ASSERT_FALSE(drawn.line.empty());
    EXPECT_EQ(drawn.line[0].to.x - drawn.line[0].from.x == CPaneChartWnd::kStubWidth &&
                  drawn.line[0].from.y == drawn.line[0].to.y,
              c.stub);
    if (!c.stub) {
      EXPECT_EQ(drawn.line[0].from.x, price.left) << "the line leaves the reference at the chart's edge";
    }
    ASSERT_FALSE(drawn.labels.empty());
    for (const CPaneChartWnd::Label& label : drawn.labels)
      EXPECT_EQ(label.text.back() == '%', c.percent) << label.text;
  }
}

TEST_F(PaneChartWndTest, SessionsThatMeetGiveTheirHourOneLabel) {
  struct Case {
    std::vector<int> sessions;
    std::vector<int> hours;
  } cases[] = {
      // 11:53 and its 7 minutes end where the second session starts.
      {{9001153, 12001330}, {9, 10, 11, 12, 13}},
      {{9001330}, {9, 10, 11, 12, 13}},
  };
  Open(kHostListed);
  for (const Case& c : cases) {
    Quote(c.sessions);
    Apply();
    Paint();
    std::vector<int> hours = chart->GetDrawn().hours;
    EXPECT_EQ(hours, c.hours) << c.sessions.size() << " sessions";
  }
}

TEST_F(PaneChartWndTest, ASymbolWithoutQuoteOrMinutesDrawsTheFrameOnly) {
  Open(kEmpty);
  Paint();
  const CPaneChartWnd::Drawn& drawn = chart->GetDrawn();
  EXPECT_TRUE(drawn.framed);
  EXPECT_TRUE(drawn.line.empty());
  EXPECT_TRUE(drawn.labels.empty());
  EXPECT_TRUE(drawn.hours.empty());
  EXPECT_EQ(drawn.referenceY, -1);
  const CRect client(0, 0, kWidth, kHeight);
  EXPECT_GT(CountIn(client, 70), 0) << "the frame";
  EXPECT_GT(CountIn(drawn.rects.chart, 41), 0) << "the chart's background";
  for (int index : {76, 77, 78, 90, 27, 28, 29}) EXPECT_EQ(CountIn(client, index), 0) << index;
}

TEST_F(PaneChartWndTest, AMinuteInsideTheRangeRepaintsItsStripAndOneBeyondItEverything) {
  // No limits: the range grows from the minutes.
  CQuoteStore::SetTradeTimes(kHostListed, {9001330});
  CQuoteStore::SetField(kHostListed, kFieldReference, kReference);
  for (int t = At(9, 1), i = 0; t <= At(11, 0); t += 60, ++i) Minute(t, kReference + (i % 2 == 0 ? 40 : -40));
  Open(kHostListed);
  // The window system's first paint of the window.
  ASSERT_TRUE(PumpMessagesUntil([&] { return !chart->GetDrawn().rects.chart.IsRectEmpty(); }, 5000));
  CRect client;
  chart->GetClientRect(&client);
  std::vector<CRect> invalidated;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) {
    if (hwnd == chart->GetSafeHwnd()) invalidated.push_back(rect);
  });
  struct Case {
    int time, price;
    bool whole;
  } cases[] = {{At(11, 1), kReference + 10, false}, {At(11, 2), kReference - 20, false}, {At(11, 3), 6400, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.price);
    invalidated.clear();
    int topBefore = 0, bottomBefore = 0;
    chart->GetRange(topBefore, bottomBefore);
    Minute(c.time, c.price);
    Pane()->OnDataNotify(kHqsTick, kHostListed);
    ASSERT_EQ(invalidated.size(), 1u);
    const CRect dirty = invalidated[0];
    if (c.whole) {
      EXPECT_EQ(dirty, client);
      int top = 0, bottom = 0;
      chart->GetRange(top, bottom);
      EXPECT_GT(top, topBefore) << "the range grew";
      continue;
    }
    const int x = XOf(c.time);
    EXPECT_EQ(dirty.left, XOf(c.time - 60)) << "from the previous minute's column";
    EXPECT_EQ(dirty.right, x + 2) << "to the newest plus 2 pixels";
    EXPECT_EQ(dirty.top, chart->GetDrawn().rects.chart.top);
    EXPECT_EQ(dirty.bottom, chart->GetDrawn().rects.chart.bottom);
    // The strip's repaint begins its walk at the minute before the strip, not at the day's first.
    ASSERT_GT(chart->GetCachedTick(), 0);
    EXPECT_LT(XOf(At(9, 1) + 60 * chart->GetCachedTick()), dirty.left - 2);
    // The window system paints the invalidated strip alone.
    ASSERT_TRUE(PumpMessagesUntil([&] { return chart->GetDrawn().line.back().to.x == x; }, 5000))
        << "the new minute is drawn";
    EXPECT_EQ(chart->GetDrawn().clip, dirty);
    EXPECT_EQ(chart->GetDrawn().firstTick, chart->GetCachedTick());
  }
  CWnd::SetInvalidateObserver(nullptr);
}

}  // namespace
