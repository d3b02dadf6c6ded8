// The bid/ask chart over the day on the demo's tick page (502) in the program's own main frame, started through the
// program's start-up and logged in over the simulated market: chosen among the index page's tabs it shows the
// index's minutes, takes the minutes of simulated trading the stock manager relays one notification at a time and
// holds what a build of the whole day from scratch gives; a trend line drawn on it stays at its minutes as the day
// goes on. Picture: ba-chart.png. The stock page's opening chart shows the last trading days.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "app/tests/DrawingToolDriving.h"
#include "app/tests/MarketMinutes.h"
#include "app/tests/TickPageOpen.h"
#include "data/ToolData.h"
#include "ext/marketdata/HQHistory.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/StockKey.h"
#include "frame/MainFrame.h"
#include "pages/panes/PaneFrame.h"
#include "pages/tools/ToolConstants.h"
#include "pages/window/PageViewWnd.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Messages.h"
#include "ta/objects/InspItem.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoLoginSupport.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/WindowPicture.h"
#include "tick/BAMinuteRecords.h"
#include "tick/TickBAChartConstants.h"
#include "tick/TickBAChartWnd.h"
#include "tick/TickOpenBAWnd.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/FieldNumbers.h"
#include "tick/TickModeData.h"
#include "platform/ui/TwoStateButton.h"
#include "tick/TickPaneWnd.h"

namespace demobachart_test {

constexpr int kWaitMs = 10000;
// The tick page set's index page over the market's index.
constexpr int kIndexPage = 3;
constexpr const char* kIndexSymbol = "TSE.TW";
// Its price-volume page over 2330.TW, which offers the opening values among its tabs.
constexpr int kStockPage = 5;
constexpr const char* kStockSymbol = "2330.TW";
// The market of this test: its own seed, traded on the test's clock at a rate that gives every minute trades.
constexpr std::uint64_t kSeed = 4127;
constexpr int kRate = 40;
constexpr int kMinutesBeforeLine = 3;
constexpr int kMinutesAfterLine = 5;

struct MarketGivenBack {
  ~MarketGivenBack() { HQTestResetAsNew(); }
};

// The tick page set's page `tab` from the program's start-up, once its pane shows `symbol`; null (with the failure
// said) otherwise.
CTickPaneWnd* TickPageOver(DemoProgram& program, int tab, const std::string& symbol) {
  if (StartOnTickPage(program) == nullptr || program.MainFrame(0) == nullptr) {
    ADD_FAILURE() << "no tick page";
    return nullptr;
  }
  auto* page = dynamic_cast<CPageViewWnd*>(program.MainFrame(0)->GetActiveView()->GetContentWnd());
  if (page == nullptr) {
    ADD_FAILURE() << "no page window";
    return nullptr;
  }
  page->SendMessage(WM_PAGE_TAB_CHANGED, static_cast<WPARAM>(tab), 0);
  auto* pane = dynamic_cast<CTickPaneWnd*>(page->GetPaneFrame(0)->GetCurPane());
  if (pane == nullptr ||
      !PumpMessagesUntil(
          [&] { return pane->GetStockKey() != nullptr && pane->GetStockKey()->GetSymbolID() == symbol; }, kWaitMs)) {
    ADD_FAILURE() << "page " << tab << " never showed " << symbol;
    return nullptr;
  }
  return pane;
}

// What a build of the key's whole day from scratch gives the chart's settings.
std::vector<BAMinuteRecord> RebuiltFromScratch(CTickBAChartWnd* chart) {
  CBAMinuteRecords rebuilt;
  CStockKey* key = chart->GetStockKey();
  rebuilt.LoadSessions(key);
  rebuilt.BuildRecords(key, chart->GetSubMarket(), TRUE);
  return rebuilt.GetRecords();
}

TEST(DemoBAChartTest, TheIndexPagesBidAskChartTakesTheRelayedMinutesAsAWholeBuildGivesThemAndKeepsItsTrendLine) {
  HQTestReset(kSeed);
  MarketGivenBack givenBack;
  HQTestSetRate(kRate);
  DemoProgram program{"ba-chart"};
  CTickPaneWnd* pane = TickPageOver(program, kIndexPage, kIndexSymbol);
  ASSERT_NE(pane, nullptr);
  CMainFrame* frame = program.MainFrame(0);
  auto* page = dynamic_cast<CPageViewWnd*>(frame->GetActiveView()->GetContentWnd());
  ASSERT_GE(pane->FindKindTab(tickba::kKind), 0) << "the index page offers the bid/ask chart";
  ASSERT_TRUE(pane->SelectKind(tickba::kKind));
  auto* chart = dynamic_cast<CTickBAChartWnd*>(pane->GetChild(tickba::kKind));
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return chart->IsWindowVisible() && !chart->GetPlotRect().IsRectEmpty(); },
                                kWaitMs));
  RunMarketMinutes(kMinutesBeforeLine);
  const size_t minutesBefore = chart->GetRecords().GetRecords().size();
  ASSERT_GT(minutesBefore, 1u) << "the index's minutes of the day so far";
  EXPECT_GT(chart->GetRecords().GetHigh(), 0);
  EXPECT_EQ(chart->GetRecords().GetRecords(), RebuiltFromScratch(chart));

  // A trend line over the earlier minutes.
  page->ActivateFrame(page->GetPaneFrame(0));
  chart->UpdateWindow();
  const CRect plot = chart->GetPlotRect();
  const int first = chart->RecordX(0), last = chart->RecordX(static_cast<int>(minutesBefore) - 1);
  // A click on the chart makes it the pane's window for the tools, before the intraday chart beside it.
  const CPoint click = plot.CenterPoint();
  chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(click.x, click.y));
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(click.x, click.y));
  ASSERT_EQ(pane->GetToolPane(), chart);
  ASSERT_TRUE(PickDrawingTool(frame, "趨勢線", kToolTypeTrend, kWaitMs));
  DragOnChart(chart, CPoint(first + (last - first) / 4, plot.top + plot.Height() * 3 / 4),
              CPoint(first + (last - first) * 3 / 4, plot.top + plot.Height() / 4));
  const std::vector<ToolData> drawn = PaneFigures(chart->GetPaneData());
  ASSERT_FALSE(drawn.empty()) << "the line is kept in the pane's figures";
  const ToolData trend = drawn.back();
  ASSERT_EQ(trend.nType, kToolTypeTrend);
  ASSERT_EQ(trend.nFreq, tickba::kToolFreq);
  const auto& records = chart->GetRecords().GetRecords();
  auto recordOfMinute = [&](int minute) {
    for (size_t k = 0; k < records.size(); ++k)
      if (records[k].minute == minute) return static_cast<int>(k);
    return -1;
  };
  std::vector<int> minutes;
  for (size_t i = 0; i < 2; ++i) {
    const int record = recordOfMinute(trend.points[i].nTimeKey);
    ASSERT_GE(record, 0) << "the line's point " << i << " is a minute of the chart";
    minutes.push_back(trend.points[i].nTimeKey);
  }

  // More minutes of trading: the chart grows one notification at a time and the line's points stay at theirs.
  RunMarketMinutes(kMinutesAfterLine);
  ASSERT_TRUE(PumpMessagesUntil([&] { return chart->GetRecords().GetRecords().size() > minutesBefore; }, kWaitMs));
  EXPECT_EQ(chart->GetRecords().GetRecords(), RebuiltFromScratch(chart)) << "built step by step as from scratch";
  chart->UpdateWindow();
  for (size_t i = 0; i < 2; ++i) {
    const CPoint pixel = StoredPointPixel(chart, trend, trend.points[i]);
    EXPECT_EQ(pixel.x, chart->RecordX(recordOfMinute(minutes[i]))) << "point " << i << " at its minute";
  }
  EXPECT_TRUE(WriteWindowPicture(pane, "ba-chart.png"));
}

// The price-volume page of the set offers the opening bid/ask chart: chosen, it shows the stock's last trading days'
// opening values as two lines over their differences' bars, the newest day at the right, and the inspector's rows
// of a day. Picture: open-ba.png.
TEST(DemoBAChartTest, TheStockPagesOpeningChartShowsTheLastTradingDaysValues) {
  DemoProgram program{"open-ba"};
  CTickPaneWnd* pane = TickPageOver(program, kStockPage, kStockSymbol);
  ASSERT_NE(pane, nullptr);
  ASSERT_GE(pane->FindKindTab(tickba::kOpenKind), 0) << "the page offers the opening chart";
  ASSERT_TRUE(pane->SelectKind(tickba::kOpenKind));
  auto* chart = dynamic_cast<CTickOpenBAWnd*>(pane->GetChild(tickba::kOpenKind));
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(PumpMessagesUntil(
      [&] {
        chart->UpdateWindow();
        return chart->IsWindowVisible() && !chart->GetDays().GetDays().empty() && chart->GetDrawnLines().size() == 2;
      },
      kWaitMs));
  // The newest day is today's: the key's trading date with the day's opening bid and ask of the stock's opening
  // series, as the market's feed gives them.
  const int today = pane->GetStockKey()->GetTradingDate();
  std::vector<QuoteFields> totals;
  ASSERT_TRUE(CQuoteStore::GetTicks(kStockSymbol, 8, totals));
  ASSERT_EQ(totals.size(), 1u) << "the stock has traded";
  ASSERT_TRUE(PumpMessagesUntil([&] { return chart->GetDays().GetDays().back().date == today; }, kWaitMs))
      << chart->GetDays().GetDays().back().date << " against " << today;
  EXPECT_EQ(chart->GetDays().GetDays().back().value1, totals[0][kTickFieldBidOrderVolume].number);
  EXPECT_EQ(chart->GetDays().GetDays().back().value2, totals[0][kTickFieldAskOrderVolume].number);
  const auto& days = chart->GetDays().GetDays();
  const int visible = chart->GetDays().VisibleCount(chart->GetWholePlot().Width());
  ASSERT_GT(visible, 1);
  EXPECT_EQ(visible, std::min(static_cast<int>(days.size()), chart->GetWholePlot().Width() / 12 - 1));
  // Each line from the plot's left through every visible day, the newest rightmost.
  EXPECT_EQ(chart->GetDrawnLines()[0].size(), static_cast<size_t>(visible) + 1);
  EXPECT_EQ(chart->GetDrawnLines()[0].back().x, chart->DayX(static_cast<int>(days.size()) - 1) + 3);
  EXPECT_GT(chart->GetDrawnBars(), 0);
  ToolPoint newest;
  newest.nDate = days.back().date;
  std::vector<CInspectItem> lines;
  ASSERT_EQ(chart->GetInspectLines(0, newest, lines), 5);
  EXPECT_EQ(lines[1].value, StrFormat("%4d/%02d/%02d", newest.nDate / 10000, newest.nDate / 100 % 100, newest.nDate % 100));
  // With a line tool in use the labels follow the cursor: the day's date under the plot, the value beside it.
  const CPoint click = chart->GetUpperPanel().CenterPoint();
  chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(click.x, click.y));
  chart->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(click.x, click.y));
  ASSERT_TRUE(PickDrawingTool(program.MainFrame(0), "趨勢線", kToolTypeTrend, kWaitMs));
  const int day = static_cast<int>(days.size()) - 2;
  const CPoint over(chart->DayX(day) + 3, chart->GetUpperPanel().CenterPoint().y);
  chart->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(over.x, over.y));
  const int date = days[static_cast<size_t>(day)].date;
  EXPECT_TRUE(chart->GetTimeLabel().IsWindowVisible());
  EXPECT_EQ(chart->GetTimeLabel().GetWindowText(),
            StrFormat("%d/%d/%d", date / 10000, date / 100 % 100, date % 100));
  EXPECT_TRUE(chart->GetValueLabel().IsWindowVisible());
  EXPECT_TRUE(WriteWindowPicture(pane, "open-ba.png"));
}

// The index page offers the opening chart too, with its two market buttons: the second market's button, kept in the
// pane's settings, shows the days of the market less two of its parts, the first the whole market's again; each
// market's newest day is today's. Picture: open-ba-index.png.
TEST(DemoBAChartTest, TheIndexPagesOpeningChartShowsEachMarketsDaysByItsButton) {
  DemoProgram program{"open-ba-index"};
  CTickPaneWnd* pane = TickPageOver(program, kIndexPage, kIndexSymbol);
  ASSERT_NE(pane, nullptr);
  ASSERT_TRUE(pane->SelectKind(tickba::kOpenKind));
  auto* chart = dynamic_cast<CTickOpenBAWnd*>(pane->GetChild(tickba::kOpenKind));
  ASSERT_NE(chart, nullptr);
  ASSERT_TRUE(PumpMessagesUntil([&] { return chart->IsWindowVisible() && !chart->GetDays().GetDays().empty(); },
                                kWaitMs));
  ASSERT_NE(chart->GetButton(0), nullptr);
  ASSERT_TRUE(chart->GetButton(0)->IsWindowVisible()) << "the index type chooses its market";
  // The newest day is today's, the market's opening of the day as the data service gives it for the chosen market:
  // the history's scale, not that of the index's order totals, whose ticks bring it.
  const int today = pane->GetStockKey()->GetTradingDate();
  const auto expectToday = [&](int market) {
    SCOPED_TRACE(market);
    HQTARecord service;
    if (!HQGetTAInstant(kIndexSymbol, 13, market == 2 ? "1" : "0", &service)) {
      // About one day in twenty the history leaves out: then there is no point of today either.
      EXPECT_NE(chart->GetDays().GetDays().back().date, today);
      return;
    }
    ASSERT_TRUE(PumpMessagesUntil([&] { return chart->GetDays().GetDays().back().date == today; }, kWaitMs))
        << chart->GetDays().GetDays().back().date << " against " << today;
    const OpenBADayRecord& newest = chart->GetDays().GetDays().back();
    // Dated as the days before it: the day after the history's newest.
    const auto& days = chart->GetDays().GetDays();
    ASSERT_GE(days.size(), 2u);
    EXPECT_EQ(service.date, today);
    EXPECT_GT(today, days[days.size() - 2].date);
    EXPECT_LT(today - days[days.size() - 2].date, 10000) << "a date within a year of the day before";
    EXPECT_EQ(newest.value1, static_cast<int>(service.value[0]));
    EXPECT_EQ(newest.value2, static_cast<int>(service.value[1]));
    EXPECT_EQ(newest.difference, static_cast<int>(service.value[0] - service.value[1]));
    std::vector<QuoteFields> totals;
    ASSERT_TRUE(CQuoteStore::GetTicks(kIndexSymbol, 2, totals));
    ASSERT_FALSE(totals.empty());
    EXPECT_NE(newest.value1, totals.back()[kTickFieldBidOrderVolume].number) << "not the order totals";
  };
  expectToday(chart->GetMarket());
  const int first = chart->GetMarket();
  const std::vector<OpenBADayRecord> before = chart->GetDays().GetDays();
  const UINT other = first == 2 ? tickba::kCmdOpenWhole : tickba::kCmdOpenNet;
  chart->SendMessage(WM_COMMAND, other, 0);
  EXPECT_NE(chart->GetMarket(), first);
  expectToday(chart->GetMarket());
  EXPECT_EQ(pane->GetTickModeData()->GetOpenBAMarket(), chart->GetMarket()) << "kept in the pane's settings";
  EXPECT_NE(chart->GetDays().GetDays(), before) << "the other market's days";
  EXPECT_EQ(chart->GetButton(0)->GetState(), chart->GetMarket() == 1 ? 1 : 0);
  chart->SendMessage(WM_COMMAND, first == 2 ? tickba::kCmdOpenNet : tickba::kCmdOpenWhole, 0);
  EXPECT_EQ(chart->GetDays().GetDays(), before) << "the first market's days again";
  EXPECT_TRUE(WriteWindowPicture(pane, "open-ba-index.png"));
}

}  // namespace demobachart_test
