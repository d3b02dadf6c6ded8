// The warrant analysis chart window: which warrant each bar stands for when warrants are left out of the bars,
// the value axis's scale, and the window itself over a pane that records what it is told: the bars at the
// reference price, the excluded warrant's line without a bar, the bars' clicks and tips, the tabs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "controls/RoraraTabCtrl.h"
#include "ext/base/RcFile.h"
#include "market/EffectChartWnd.h"
#include "market/MarketConstants.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Messages.h"
#include "platform/ui/TabStrip.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/testing/MemoryCanvas.h"
#include "quote/QuoteConstants.h"
#include "ta/objects/tests/PixelCount.h"
#include "testsupport/PictureFolder.h"

namespace {

WarrantCurve Named(const std::string& symbol) { return WarrantCurve{symbol, 0, {}}; }

TEST(EffectChartBarsTest, EachBarStandsForTheSeriesOfItsPlaceAmongThoseNotExcluded) {
  const std::vector<WarrantCurve> series = {Named("W1.TW"), Named("W2.TW"), Named("W3.TW"), Named("W4.TW"),
                                            Named("W5.TW")};
  struct Case {
    std::string excluded;
    std::vector<int> seriesOfBars;  // bar 0, 1, ... then one past the last bar
  };
  const Case kCases[] = {
      {"", {0, 1, 2, 3, 4, -1}},
      {"W1.TW", {1, 2, 3, 4, -1}},
      {"W5.TW", {0, 1, 2, 3, -1}},
      // Two excluded warrants: every bar past each of them still names its own warrant.
      {"W2.TW,W4.TW", {0, 2, 4, -1}},
      {"W1.TW,W2.TW,W3.TW", {3, 4, -1}},
      {"W1.TW,W2.TW,W3.TW,W4.TW,W5.TW", {-1}},
  };
  for (const Case& c : kCases) {
    for (size_t bar = 0; bar < c.seriesOfBars.size(); ++bar)
      EXPECT_EQ(CEffectChartWnd::SeriesIndexOfBar(series, c.excluded, static_cast<int>(bar)), c.seriesOfBars[bar])
          << "excluded \"" << c.excluded << "\", bar " << bar;
    EXPECT_EQ(CEffectChartWnd::SeriesIndexOfBar(series, c.excluded, -1), -1);
  }
}

TEST(EffectChartBarsTest, TheValueAxisTakesStepsOfFiveWithFiveMarks) {
  struct Case {
    std::vector<double> values;
    std::vector<double> marks;
  };
  const Case kCases[] = {
      // Equal rounded ends move out by 5 % of their size and take three marks.
      {{5, 5}, {4.75, 5.0, 5.25}},
      {{-20, -20}, {-21, -20, -19}},
      // A range across zero has a mark at 0, the others spaced again on each side of it.
      {{-7, 12}, {-10, -5, 0, 5, 15}},
      // The ends rounded out to fives, the marks between spaced evenly and rounded down to fives; a missing value
      // is left out.
      {{3, 42, kEffectMissing}, {0, 10, 20, 30, 45}},
  };
  for (const Case& c : kCases) {
    const std::vector<double> marks = CEffectChartWnd::ValueScale(c.values);
    std::string name;
    for (double v : c.values) name += StrFormat("%g ", v);
    ASSERT_EQ(marks.size(), c.marks.size()) << name;
    bool zero = false;
    for (size_t i = 0; i < marks.size(); ++i) {
      EXPECT_NEAR(marks[i], c.marks[i], 1e-9) << name << i;
      zero = zero || marks[i] == 0;
    }
    if (c.values[0] < 0 && c.values[1] > 0) {
      EXPECT_TRUE(zero) << name;
    }
  }
  EXPECT_TRUE(CEffectChartWnd::ValueScale({kEffectMissing}).empty());
}

// The pane's side: what the chart sends it.
class ChartOwnerWnd : public CWnd {
 public:
  std::vector<std::pair<UINT, std::string>> sent;
  std::vector<int> tabs;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_ANALYSIS_OPEN_SYMBOL || message == WM_ANALYSIS_PICK_SYMBOL || message == WM_ANALYSIS_SYMBOL_MENU) {
      sent.emplace_back(message, wParam != 0 ? reinterpret_cast<const char*>(wParam) : "");
      return 0;
    }
    if (message == WM_ANALYSIS_CHART_TAB) {
      tabs.push_back(static_cast<int>(wParam));
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

constexpr COLORREF kGround = RGB(0, 0, 0);
constexpr COLORREF kPlot = RGB(10, 10, 30);
constexpr COLORREF kMarked = RGB(255, 255, 0);
constexpr int kWidth = 640;
constexpr int kHeight = 320;

// 21 points around a reference of 100: the warrant's value moves by `slope` per step, the middle one is `middle`.
WarrantCurve Curve(const std::string& symbol, COLORREF colour, double middle, double slope) {
  WarrantCurve curve{symbol, colour, {}};
  for (int step = -10; step <= 10; ++step) curve.points.emplace_back(100 + step, middle + slope * step);
  return curve;
}

LPARAM PointParam(CPoint p) { return static_cast<LPARAM>((p.y << 16) | (p.x & 0xFFFF)); }
CPoint Centre(const CRect& r) { return CPoint((r.left + r.right) / 2, (r.top + r.bottom) / 2); }

class EffectChartWndTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EnsureApplicationInstance();
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    ASSERT_TRUE(owner.Create("Owner", "owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, kWidth, kHeight), nullptr, 0));
    ASSERT_TRUE(chart.CreateView(&owner, kQuoteAnalysisChartId));
    chart.MoveWindow(0, 0, kWidth, kHeight, TRUE);
    chart.SetFrameColors(kGround, RGB(200, 200, 200));
    chart.SetChartColors({kGround, kPlot, RGB(160, 0, 0), RGB(220, 220, 220), RGB(220, 220, 220), RGB(80, 80, 80)});
  }
  void TearDown() override {
    chart.DestroyWindow();
    owner.DestroyWindow();
    kvRCFileFini();
  }
  // The chart as it paints now.
  void Paint(MemoryCanvas& canvas) { chart.Print(&canvas.dc); }

  ChartOwnerWnd owner;
  CEffectChartWnd chart;
};

TEST_F(EffectChartWndTest, BarsStandAtTheReferencePriceAndAnExcludedWarrantKeepsOnlyItsLine) {
  ASSERT_NE(chart.GetTabStrip(), nullptr);
  EXPECT_EQ(chart.GetTabStrip()->GetItemCount(), 2);
  EXPECT_EQ(chart.GetTabStrip()->GetItemText(0), "相對績效");
  EXPECT_EQ(chart.GetTabStrip()->GetItemText(1), "獲利率");
  const COLORREF colours[] = {RGB(255, 60, 60), RGB(60, 220, 60), RGB(60, 120, 255)};
  chart.SetCurve(Curve("W1.TW", colours[0], 12, 1));
  chart.SetCurve(Curve("BASE.TW", colours[1], -4, -1));
  chart.SetCurve(Curve("W3.TW", colours[2], 30, 2));
  chart.SetExcludedSymbols("BASE.TW");

  chart.SelectTab(CEffectChartWnd::kLinesTab);
  MemoryCanvas lines(kWidth, kHeight, kGround);
  Paint(lines);
  const CRect plot = chart.GetChartArea().GetPlotRect();
  ASSERT_FALSE(plot.IsRectEmpty());
  for (COLORREF colour : colours) EXPECT_GT(CountColour(lines.dc, colour, plot), 0) << "every series has its line";
  EXPECT_TRUE(lines.bitmap.SaveToFile((PictureFolder() / "effect-chart-lines.png").string()));

  chart.SelectTab(CEffectChartWnd::kBarsTab);
  MemoryCanvas bars(kWidth, kHeight, kGround);
  Paint(bars);
  const std::vector<CRect> barRects = chart.GetBarRects();
  ASSERT_EQ(barRects.size(), 2u) << "the excluded series has no bar";
  EXPECT_GT(CountColour(bars.dc, colours[0], barRects[0]), 0);
  EXPECT_GT(CountColour(bars.dc, colours[2], barRects[1]), 0);
  EXPECT_EQ(CountColour(bars.dc, colours[1], chart.GetChartArea().GetPlotRect()), 0);
  // Bar heights follow the middle points: 30 stands higher than 12.
  EXPECT_LT(barRects[1].top, barRects[0].top);
  EXPECT_EQ(chart.GetTipTextAt(Centre(barRects[1])), "W3.TW,獲利率為30.00%");
  EXPECT_EQ(chart.GetTipTextAt(Centre(barRects[0])), "W1.TW,獲利率為12.00%");
  EXPECT_TRUE(bars.bitmap.SaveToFile((PictureFolder() / "effect-chart-bars.png").string()));

  // A missing middle value: the tip says so.
  WarrantCurve gap = Curve("W1.TW", colours[0], 12, 1);
  gap.points[10].second = kEffectMissing;
  chart.SetCurve(gap);
  MemoryCanvas again(kWidth, kHeight, kGround);
  Paint(again);
  ASSERT_EQ(chart.GetBarRects().size(), 2u);
  EXPECT_EQ(chart.GetTipTextAt(Centre(chart.GetBarRects()[1])), "W3.TW,獲利率為30.00%");
  const std::vector<CRect> names = chart.GetBarNameRects();
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(CEffectChartWnd::BarTipText("W1.TW", kEffectMissing), "W1.TW,獲利率為--");
}

TEST_F(EffectChartWndTest, ABarsClicksNameItsOwnWarrantPastTwoExcludedOnes) {
  const std::vector<std::string> symbols = {"A.TW", "X1.TW", "B.TW", "X2.TW", "C.TW"};
  for (size_t i = 0; i < symbols.size(); ++i)
    chart.SetCurve(Curve(symbols[i], RGB(40 * static_cast<int>(i) + 50, 120, 200), 5.0 + static_cast<double>(i), 1));
  chart.SetExcludedSymbols("X1.TW,X2.TW");
  chart.SelectTab(CEffectChartWnd::kBarsTab);
  MemoryCanvas canvas(kWidth, kHeight, kGround);
  Paint(canvas);
  const std::vector<CRect> names = chart.GetBarNameRects();
  ASSERT_EQ(names.size(), 3u);

  // No bar hovered: a double click sends nothing.
  chart.SendMessage(WM_MOUSEMOVE, 0, PointParam(CPoint(1, kHeight - 1)));
  EXPECT_EQ(chart.GetHoverBar(), -1);
  chart.SendMessage(WM_LBUTTONDBLCLK, 0, PointParam(CPoint(1, kHeight - 1)));
  EXPECT_TRUE(owner.sent.empty());

  const std::vector<std::string> expected = {"A.TW", "B.TW", "C.TW"};
  for (size_t k = 0; k < names.size(); ++k) {
    owner.sent.clear();
    const LPARAM at = PointParam(Centre(names[k]));
    chart.SendMessage(WM_MOUSEMOVE, 0, at);
    EXPECT_EQ(chart.GetHoverBar(), static_cast<int>(k));
    chart.SendMessage(WM_LBUTTONDOWN, 0, at);
    chart.SendMessage(WM_LBUTTONDBLCLK, 0, at);
    chart.SendMessage(WM_RBUTTONUP, 0, at);
    const std::vector<std::pair<UINT, std::string>> want = {
        {WM_ANALYSIS_PICK_SYMBOL, expected[k]}, {WM_ANALYSIS_OPEN_SYMBOL, expected[k]},
        {WM_ANALYSIS_SYMBOL_MENU, expected[k]}};
    EXPECT_EQ(owner.sent, want) << "bar " << k;
  }

  // In the lines' tab the mouse picks no bar.
  chart.SelectTab(CEffectChartWnd::kLinesTab);
  owner.sent.clear();
  chart.SendMessage(WM_MOUSEMOVE, 0, PointParam(Centre(names[0])));
  chart.SendMessage(WM_LBUTTONDBLCLK, 0, PointParam(Centre(names[0])));
  EXPECT_EQ(chart.GetHoverBar(), -1);
  EXPECT_TRUE(owner.sent.empty());
}

TEST_F(EffectChartWndTest, ChoosingATabTellsThePaneAndAChartTypeChoosesTheTab) {
  chart.SetCurve(Curve("A.TW", RGB(250, 0, 0), 5, 1));
  struct Case {
    int type;
    int tab;
  };
  for (const Case& c : {Case{1, 1}, Case{0, 0}, Case{3, 0}}) {
    chart.SetChartType(c.type);
    EXPECT_EQ(chart.GetCurrentTab(), c.tab) << c.type;
    EXPECT_EQ(chart.GetTabStrip()->GetCurSel(), c.tab) << c.type;
    EXPECT_EQ(chart.GetChartArea().IsBarMode(), c.tab == 1) << c.type;
  }
  // The strip's selection notice, as a click on the second tab sends it.
  chart.SendMessage(WM_PANEFRAME_SELECT_TAB, 1, 0);
  EXPECT_EQ(chart.GetCurrentTab(), 1);
  EXPECT_EQ(chart.GetChartType(), 1);
  EXPECT_EQ(owner.tabs, std::vector<int>{1});
}

}  // namespace
