// The small daily K chart in a tick pane (offscreen) over the simulated market's daily bars: the bars that fit
// drawn at 8 pixels a bar with the newest at the right, a symbol without bars and a chart too small to hold them
// drawing the frame only, the reload on a width change that a height-only change does without, and what the
// market's trades repaint (through the window system's invalidation observer).
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "data/DataConstants.h"
#include "data/MarketFeed.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/HistDailyStore.h"
#include "ext/symbols/HistStore.h"
#include "market/panes/PaneKWnd.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Wait.h"
#include "ta/kchart/TAObj.h"
#include "tick/tests/TickHostFixture.h"

namespace {

constexpr std::uint64_t kKSeed = 31;
constexpr int kKWidth = 420, kKHeight = 240;
constexpr COLORREF kKPaper = RGB(1, 2, 3);
constexpr const char* kNoBars = "9999.TW";

class PaneKWndTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    SetResBitmapFolder(std::string(VK_SOURCE_DIR) + "/res/bitmaps");
    HQTestReset(kKSeed);
    ASSERT_TRUE(mgr.Create(nullptr, kStockMgrCtrlId));
    ASSERT_TRUE(mgr.Init());
    ASSERT_TRUE(LoadMarketSymbols(mgr));
    AddPageSymbol(kNoBars, 1, 1);
  }
  void TearDown() override {
    TickHostTest::TearDown();
    mgr.Fini();
    ForgetMarketServices();
    SetResBitmapFolder(std::string());
    HQTestReset(kKSeed);
  }
  void Open(const std::string& symbol, int width = kKWidth, int height = kKHeight) {
    OpenWith(RUNTIME_CLASS(CPaneKWnd), symbol);
    window = dynamic_cast<CPaneKWnd*>(Hosted());
    ASSERT_NE(window, nullptr) << "the window is made with its pictures";
    window->MoveWindow(CRect(0, 0, width, height));
    window->OnSymbolChanged();
  }
  void Paint() {
    if (!canvas_) {
      ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
      ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, kKWidth, kKHeight));
      dc.SelectObject(&bitmap);
      canvas_ = true;
    }
    dc.FillSolidRect(CRect(0, 0, kKWidth, kKHeight), kKPaper);
    window->DrawBackground(&dc, 0);
  }
  // Pixels of the chart area in none of the window's own colours: the bars and their overlays.
  int Drawn(const CRect& r) const {
    const CColorSet* colours = window->GetColorSet();
    int n = 0;
    for (int y = r.top + 1; y < r.bottom - 1; ++y)
      for (int x = r.left + 1; x < r.right - 1; ++x) {
        const COLORREF c = dc.GetPixel(x, y);
        n += c != colours->GetColor(tickk::kColorChart) && c != colours->GetColor(tickk::kColorFrame) ? 1 : 0;
      }
    return n;
  }
  int Count(const CRect& r, int index) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += dc.GetPixel(x, y) == window->GetColorSet()->GetColor(index) ? 1 : 0;
    return n;
  }

  CStockMgr mgr;
  CPaneKWnd* window = nullptr;
  CDC dc;
  CBitmap bitmap;
  bool canvas_ = false;
};

TEST_F(PaneKWndTest, TheNewestDailyBarsThatFitAreDrawnEndingTwoSlotsBeforeTheRightEdge) {
  Open(kHostListed);
  EXPECT_EQ(window->GetOwnSettings()->GetFreqType(), CPaneKWnd::kDaily) << "its own settings keep daily bars";
  EXPECT_NE(Pane()->GetTickModeData(), window->GetOwnSettings());
  const CTAObj* chart = window->GetTAObj();
  ASSERT_NE(chart, nullptr);
  const TickKRects& r = window->GetRects();
  const CTickKRange& range = window->GetRange();
  EXPECT_EQ(r.area[0], r.chart) << "no sub-charts: the main chart takes the chart area";
  EXPECT_EQ(range.slots, CTickKLayout::CalcBarSlots(r.chart.Width()));
  ASSERT_GT(chart->GetBarCount(), range.slots) << "the market has more days than fit";
  EXPECT_EQ(range.last - range.first + 1, range.slots);
  EXPECT_EQ(range.last, chart->GetBarCount() + tickk::kDefaultBlank - 1) << "two blank slots after the newest";
  EXPECT_EQ(window->GetLeftOffset(), r.chart.Width() - range.slots * tickk::kBarSpacing - 2);
  Paint();
  EXPECT_TRUE(window->DrewBars());
  EXPECT_GT(Drawn(r.chart), 0) << "bars in the chart";
  EXPECT_GT(Count(r.timeAxis, tickk::kColorAxisText), 0) << "dates below";
}

TEST_F(PaneKWndTest, ASymbolWithoutBarsOrAChartTooSmallDrawsTheFrameOnly) {
  struct Case {
    const char* symbol;
    int chartWidth;  // 0: as wide as the window makes it
    const char* why;
  } cases[] = {{kNoBars, 0, "no daily bars"}, {kHostListed, CPaneKWnd::kMinChartWidth - 1, "too narrow a chart"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Open(c.symbol);
    if (c.chartWidth > 0) {
      // The chart is what the 2-pixel insets, the price labels and their 2-pixel gap leave of the width.
      const int width = c.chartWidth + 2 * tickk::kEdgeInset + window->GetRects().priceAxis.Width() + tickk::kAxisGap;
      window->MoveWindow(CRect(0, 0, width, kKHeight));
      ASSERT_EQ(window->GetRects().chart.Width(), c.chartWidth);
      EXPECT_GT(window->GetTAObj()->GetBarCount(), 0) << "the bars are there, only the room is not";
    }
    Paint();
    const TickKRects& r = window->GetRects();
    EXPECT_FALSE(window->DrewBars());
    EXPECT_EQ(Drawn(r.chart), 0);
    EXPECT_GT(Count(r.chart, tickk::kColorFrame), 0) << "the frame";
    EXPECT_EQ(Count(r.timeAxis, tickk::kColorAxisText), 0) << "no dates";
  }
}

TEST_F(PaneKWndTest, AWidthChangeReloadsAndAHeightChangeKeepsTheBars) {
  Open(kHostListed);
  const CTickKRange before = window->GetRange();
  window->MoveWindow(CRect(0, 0, kKWidth, kKHeight - 60));
  EXPECT_EQ(window->GetRange().first, before.first);
  EXPECT_EQ(window->GetRange().last, before.last);
  EXPECT_EQ(window->GetRange().slots, before.slots);
  window->MoveWindow(CRect(0, 0, kKWidth / 2, kKHeight - 60));
  EXPECT_EQ(window->GetRange().slots, CTickKLayout::CalcBarSlots(window->GetRects().chart.Width()));
  EXPECT_LT(window->GetRange().slots, before.slots) << "fewer bars fit";
  EXPECT_EQ(window->GetRange().last, window->GetTAObj()->GetBarCount() + tickk::kDefaultBlank - 1);
}

TEST_F(PaneKWndTest, ATradeRepaintsTheNewestBarOrEverythingWhenTheRangeGrew) {
  Open(kHostListed);
  mgr.SetMarketFeed(TRUE);
  // The window system's first paint places the newest bar.
  ASSERT_TRUE(PumpMessagesUntil([&] { return window->DrewBars(); }, 5000));
  CRect client;
  window->GetClientRect(&client);
  std::vector<CRect> invalidated;
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) {
    if (hwnd == window->GetSafeHwnd()) invalidated.push_back(rect);
  });
  constexpr int kTrades = 20, kTradeMs = 3000;
  int columns = 0;
  for (int i = 0; i < kTrades; ++i) {
    invalidated.clear();
    HQTestAdvance(kTradeMs);
    ::SendMessage(mgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsQuote, reinterpret_cast<LPARAM>(kHostListed));
    Pane()->OnDataNotify(kHqsTick, kHostListed);
    for (const CRect& r : invalidated) {
      if (r == client) continue;
      // Only the newest bar's columns (the chart object's, from the slot before it to the chart's right edge),
      // over the chart's height.
      ++columns;
      const CRect& chart = window->GetRects().chart;
      const CRect latest = window->GetTAObj()->GetLatestBarRect();
      EXPECT_LT(r.Width(), chart.Width() / 4) << i;
      EXPECT_EQ(r.left, std::max(latest.left, chart.left)) << i;
      EXPECT_EQ(r.right, std::min(latest.right, chart.right)) << i;
      EXPECT_EQ(r.top, chart.top) << i;
      EXPECT_EQ(r.bottom, chart.bottom) << i;
    }
  }
  CWnd::SetInvalidateObserver(nullptr);
  EXPECT_GT(columns, 0) << "trades inside the day's range repaint the newest bar alone";
}

}  // namespace
