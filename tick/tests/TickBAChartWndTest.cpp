// The bid/ask chart over the day in a tick pane (offscreen): the range's rounding against a literal reading of its
// rule, the sessions and their allowance, minute records added up from trades or replaced from running totals,
// built in steps as in one go, the second sub-market net of two market parts, the mapping of a chart without
// ticks, the time axis of an index, the caption of a type it cannot chart and the drawing tools' points kept at
// their minute.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "data/ToolData.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/HistStore.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "pages/tools/ToolLogicPoint.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/TwoStateButton.h"
#include "ta/objects/InspItem.h"
#include "testsupport/PictureFolder.h"
#include "tick/BAMinuteRecords.h"
#include "tick/TickBAChartConstants.h"
#include "tick/TickBAChartWnd.h"
#include "tick/TickOpenBAWnd.h"
#include "ext/symbols/FieldNumbers.h"
#include "tick/tests/TickHostFixture.h"

namespace tickbachart_test {

constexpr const char* kStock = "BA01.TW";
constexpr const char* kIndex = "BAIX.TW";
constexpr const char* kSubIndex = "BA04.TW";
constexpr const char* kUncharted = "BA03.TW";
constexpr const char* kHongKong = "BA07.HK";

int At(int h, int m, int s) { return h * 3600 + m * 60 + s; }

// The rounding as its rule reads, one unit at a time: the reference the chart's direct step is held to.
void LiteralRound(double& low, double& high) {
  double b = 1;
  if (high > 100 && high < 1000) b = 10;
  else if (high >= 1000 && high < 100000) b = 100;
  else if (high >= 100000) b = 1000;
  const long long step = static_cast<long long>(5 * b);
  const long long span = static_cast<long long>(std::trunc(high - low));
  if (span % step != 0) high = low + static_cast<double>((span / step + 1) * step);
  while (static_cast<long long>(std::trunc((high - low) / 5)) % step != 0) high += 1;
  low = std::trunc(low);
  high = std::trunc(high);
}

TEST(BAMinuteRecordsTest, TheRangeRoundsAsItsRuleReadsOneUnitAtATime) {
  const double lows[] = {0, -3.5, -10.7, -74.9, -1070.3};
  for (double low : lows) {
    for (double high = 0; high < 300000; high = high * 1.37 + 3.3) {
      double a = low, b = high, refLow = low, refHigh = high;
      CBAMinuteRecords::RoundValueRange(a, b);
      LiteralRound(refLow, refHigh);
      ASSERT_EQ(a, refLow) << low << ".." << high;
      ASSERT_EQ(b, refHigh) << low << ".." << high;
    }
  }
  const struct {
    double high, rounded;
  } cases[] = {{0, 0}, {7, 25}, {50, 50}, {107, 250}, {1070, 2500}, {100001, 125000}};
  for (const auto& c : cases) {
    double low = 0, high = c.high;
    CBAMinuteRecords::RoundValueRange(low, high);
    EXPECT_EQ(high, c.rounded) << c.high;
    EXPECT_EQ(low, 0);
  }
}

TEST(BAMinuteRecordsTest, SessionsRunToTheCloseWithTheTypesAllowance) {
  const struct {
    int type;
    std::vector<int> times;
    std::vector<std::pair<int, int>> sessions;
  } cases[] = {
      {2, {9001330}, {{At(9, 0, 0), At(13, 40, 0)}}},
      {1, {9001330}, {{At(9, 0, 0), At(13, 35, 0)}}},
      {11, {8451345}, {{At(8, 45, 0), At(13, 55, 0)}}},
      // A second session takes the allowance off the first's end and starts at its whole hour.
      {1, {9301200, 13301600}, {{At(9, 30, 0), At(12, 0, 0)}, {At(13, 0, 0), At(16, 5, 0)}}},
      {6, {8451345, 15000500, 5300600}, {{At(8, 45, 0), At(13, 45, 0)}, {At(15, 0, 0), At(5, 5, 0)},
                                         {At(5, 0, 0), At(6, 5, 0)}}},
  };
  for (const auto& c : cases) {
    CStockKey key(CStockAttr("X", 1, c.type));
    for (size_t i = 0; i < c.times.size(); ++i) key.SetTradeTime(static_cast<int>(i), c.times[i]);
    CBAMinuteRecords records;
    records.LoadSessions(&key);
    EXPECT_EQ(CBAMinuteRecords::GetSessionCount(&key), static_cast<int>(c.times.size()));
    ASSERT_EQ(records.GetLoadedSessions(), static_cast<int>(c.sessions.size())) << c.times[0];
    for (size_t i = 0; i < c.sessions.size(); ++i) {
      EXPECT_EQ(records.GetSessionStart(static_cast<int>(i)), c.sessions[i].first) << c.type << " session " << i;
      EXPECT_EQ(records.GetSessionEnd(static_cast<int>(i)), c.sessions[i].second) << c.type << " session " << i;
    }
  }
}

// A trade of series 1: its time, volume and side (1 at the ask, 2 at the bid).
QuoteFields Trade(int time, int volume, int side) {
  QuoteFields t;
  t[47].number = time;
  t[51].number = volume;
  t[53].number = side;
  return t;
}

// An entry of the running totals: time, bid total (40), ask total (42), traded total (97).
QuoteFields Totals(int time, int bid, int ask, int traded) {
  QuoteFields t;
  t[47].number = time;
  t[40].number = bid;
  t[42].number = ask;
  t[97].number = traded;
  return t;
}

TEST(BAMinuteRecordsTest, TradesAddUpWithinAMinuteAndRunningTotalsReplaceIt) {
  CStockKey stock(CStockAttr("S", 1, 1));
  stock.SetTradeTime(0, 9001330);
  for (const QuoteFields& t : {Trade(At(9, 0, 5), 10, 2), Trade(At(9, 0, 40), 4, 1), Trade(At(9, 0, 59), 3, 0),
                               Trade(At(9, 1, 2), 6, 1), Trade(At(13, 50, 0), 99, 2), Trade(0, 99, 2)})
    stock.AddTick(1, t);
  CBAMinuteRecords records;
  records.LoadSessions(&stock);
  ASSERT_TRUE(records.BuildRecords(&stock, 2, TRUE));
  // A side other than 1 or 2 adds nothing; the trade after the close and the one without a time are left out.
  const std::vector<BAMinuteRecord> trades{{At(9, 0, 0), 0, 3, 10, 4, 0, 6}, {At(9, 1, 0), 3, 4, 10, 10, 0, 0}};
  EXPECT_EQ(records.GetRecords(), trades);
  EXPECT_FALSE(records.IsNoPositiveDifference());

  CStockKey index(CStockAttr("I", 1, 2));
  index.SetTradeTime(0, 9001330);
  for (const QuoteFields& t : {Totals(At(9, 0, 5), 100, 300, 50), Totals(At(9, 0, 30), 150, 330, 60),
                               Totals(At(9, 2, 0), 400, 350, 90)})
    index.AddTick(2, t);
  CBAMinuteRecords totals;
  totals.LoadSessions(&index);
  ASSERT_TRUE(totals.BuildRecords(&index, 1, TRUE));
  const std::vector<BAMinuteRecord> replaced{{At(9, 0, 0), 0, 2, 150, 330, 60, -180},
                                             {At(9, 2, 0), 2, 3, 400, 350, 90, 50}};
  EXPECT_EQ(totals.GetRecords(), replaced);
  // The largest difference counts every newest record on the way, the minute's first tick's too.
  EXPECT_EQ(totals.GetLargestDifference(), 200);
  // 400 with its 7 % margin, rounded: base 10, steps of 50, a fifth of the span a whole step.
  EXPECT_EQ(totals.GetLow(), 0);
  EXPECT_EQ(totals.GetHigh(), 500);
  EXPECT_EQ(totals.GetAreaRanges(), (std::array<int, 4>{0, 500, -100, 0}));
  EXPECT_FALSE(totals.BuildRecords(&index, 1, FALSE)) << "nothing new";
}

TEST(BAMinuteRecordsTest, BuildingInStepsGivesWhatOneBuildGives) {
  for (int type : {1, 2}) {
    SCOPED_TRACE(type);
    const int set = CBAMinuteRecords::GetTickSet(type);
    CStockKey stepped(CStockAttr("S", 1, type));
    CStockKey whole(CStockAttr("S", 1, type));
    for (CStockKey* key : {&stepped, &whole}) key->SetTradeTime(0, 9001330);
    CBAMinuteRecords inSteps;
    inSteps.LoadSessions(&stepped);
    int bid = 0, ask = 0;
    for (int i = 0; i < 600; ++i) {
      const int time = At(9, 0, 0) + i * 17;
      bid += (i * 7919) % 13;
      ask += (i * 104729) % 11;
      const QuoteFields tick = set == 1 ? Trade(time, 1 + i % 9, 1 + i % 3) : Totals(time, bid, ask, bid + ask);
      stepped.AddTick(set, tick);
      whole.AddTick(set, tick);
      if (i % 37 == 0 || i % 5 == 3) inSteps.BuildRecords(&stepped, 1, FALSE);
    }
    inSteps.BuildRecords(&stepped, 1, FALSE);
    CBAMinuteRecords once;
    once.LoadSessions(&whole);
    ASSERT_TRUE(once.BuildRecords(&whole, 1, TRUE));
    EXPECT_EQ(inSteps.GetRecords(), once.GetRecords());
    EXPECT_EQ(inSteps.GetLow(), once.GetLow());
    EXPECT_EQ(inSteps.GetHigh(), once.GetHigh());
    EXPECT_EQ(inSteps.GetLargestDifference(), once.GetLargestDifference());
    EXPECT_EQ(inSteps.IsNoPositiveDifference(), once.IsNoPositiveDifference());
    EXPECT_GT(once.GetRecords().size(), 100u);
  }
}

TEST(BAMinuteRecordsTest, WithoutTicksTheRangeIsEmptyAndEveryValueMapsToTheBottom) {
  CStockKey key(CStockAttr("I", 1, 2));
  key.SetTradeTime(0, 9001330);
  CBAMinuteRecords records;
  records.LoadSessions(&key);
  ASSERT_TRUE(records.BuildRecords(&key, 1, TRUE));
  EXPECT_EQ(records.GetLow(), 0);
  EXPECT_EQ(records.GetHigh(), 0);
  const CRect area(10, 20, 410, 220);
  for (double v : {-50.0, 0.0, 1.0, 1e9}) EXPECT_EQ(records.ValueToY(v, area), 219) << v;
  for (int y : {20, 100, 219}) EXPECT_EQ(records.YToValue(y, area), 0) << y;
  EXPECT_EQ(records.HistogramShare(200), 0);
  EXPECT_EQ(records.NearestRecord(100, area), -1);
}

// ---- the window ---------------------------------------------------------------------------------------------------

class TickBAChartWndTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    AddPageSymbol(kStock, 1, 1);
    AddPageSymbol(kIndex, 1, 2);
    AddPageSymbol(kSubIndex, 1, 4);
    AddPageSymbol(kUncharted, 1, 3);
    AddPageSymbol(kHongKong, 7, 1);
    for (const char* id : {kStock, kIndex, kSubIndex, kUncharted}) CQuoteStore::SetTradeTimes(id, {9001330});
    CQuoteStore::SetTradeTimes(kHongKong, {9301200, 13301600});
  }
  // The chart on the symbol; the index types read their own totals with sub-market 1, the market's with 2.
  CTickBAChartWnd* ChartOn(const std::string& id, int subMarket = 1) {
    OpenWith(RUNTIME_CLASS(CTickBAChartWnd), id);
    auto* wnd = dynamic_cast<CTickBAChartWnd*>(Hosted());
    EXPECT_NE(wnd, nullptr);
    if (wnd == nullptr) return nullptr;
    Pane()->GetTickModeData()->SetSubMarket(subMarket);
    Pane()->GetStockKey()->UpdateQuote();
    Pane()->GetStockKey()->UpdateTick(1, 0, 0);
    wnd->MoveWindow(CRect(0, 0, 640, 360));
    wnd->OnSymbolChanged();
    return wnd;
  }
  static void Paint(CWnd* wnd, const std::string& picture) {
    ASSERT_TRUE(RenderToPng(wnd, (PictureFolder() / picture).string()));
  }
};

TEST_F(TickBAChartWndTest, WithoutTicksTheAxesAreDrawnWithoutLinesOrBars) {
  CTickBAChartWnd* wnd = ChartOn(kIndex);
  ASSERT_NE(wnd, nullptr);
  Paint(wnd, "ba-chart-empty.png");
  EXPECT_FALSE(wnd->WasCaptionDrawn());
  EXPECT_TRUE(wnd->GetDrawnLines().empty());
  EXPECT_EQ(wnd->GetDrawnBars(), 0);
  EXPECT_FALSE(wnd->GetHourLabels().empty());
  EXPECT_FALSE(wnd->GetPlotRect().IsRectEmpty());
  // The tools reach the mapping too: a point anywhere in the plot finds no record and fails cleanly.
  CToolLogicPoint point;
  const CPoint centre = wnd->GetPlotRect().CenterPoint();
  EXPECT_FALSE(wnd->PixelToLogical(0, &centre, &point));
}

TEST_F(TickBAChartWndTest, AnIndexSessionRunsToItsAllowanceWithLabelsOnTheWholeHours) {
  for (int i = 0; i < 30; ++i) CQuoteStore::AddTick(kIndex, 2, Totals(At(9, 0, 0) + i * 500, 100 + i, 90 + 2 * i, i));
  CTickBAChartWnd* wnd = ChartOn(kIndex);
  ASSERT_NE(wnd, nullptr);
  Paint(wnd, "ba-chart-index.png");
  EXPECT_EQ(wnd->GetHourLabels(), (std::vector<std::string>{"9:00", "10:00", "11:00", "12:00", "13:00"}));
  const CBAMinuteRecords& records = wnd->GetRecords();
  EXPECT_EQ(records.GetSessionEnd(0), At(13, 40, 0));
  const CRect& plot = wnd->GetPlotRect();
  EXPECT_EQ(records.MinuteToX(At(9, 0, 0), plot), plot.left + 1);
  EXPECT_EQ(records.MinuteToX(At(13, 40, 0), plot), plot.right - 1);
  // Three series for the index type, each from y(0) at the plot's left through every record.
  ASSERT_EQ(wnd->GetDrawnLines().size(), 3u);
  EXPECT_EQ(wnd->GetDrawnLines()[0].size(), records.GetRecords().size() + 1);
  EXPECT_GT(wnd->GetDrawnBars(), 0);
}

TEST_F(TickBAChartWndTest, TypesItCannotChartShowTheCaption) {
  for (const char* id : {kUncharted}) {
    CTickBAChartWnd* wnd = ChartOn(id);
    ASSERT_NE(wnd, nullptr);
    Paint(wnd, "ba-chart-caption.png");
    EXPECT_TRUE(wnd->WasCaptionDrawn()) << id;
    EXPECT_TRUE(wnd->GetRecords().GetRecords().empty());
    for (int b = 0; b < 2; ++b)
      if (wnd->GetButton(b) != nullptr) {
        EXPECT_FALSE(wnd->GetButton(b)->IsWindowVisible());
      }
  }
}

TEST_F(TickBAChartWndTest, TheSecondSubMarketIsTheWholeMarketLessTwoOfItsParts) {
  // The index's own totals, and the market's statistics of which parts two and three are left out.
  CQuoteStore::AddTick(kSubIndex, 2, Totals(At(9, 0, 10), 1, 1, 1));
  CQuoteStore::AddTick(kSubIndex, 2, Totals(At(9, 1, 10), 2, 2, 2));
  const int stats[][4] = {{At(9, 0, 0), 1000, 800, 500}, {At(9, 0, 30), 5000, 5000, 5000}, {At(9, 1, 0), 2000, 1500, 900}};
  for (const auto& s : stats) {
    CQuoteStore::AddTick(kSubIndex, 33, Totals(s[0], s[1], s[2], s[3]));
    CQuoteStore::AddTick(kSubIndex, 36, Totals(s[0], s[1] / 10, s[2] / 10, s[3] / 10));
    CQuoteStore::AddTick(kSubIndex, 37, Totals(s[0], s[1] / 5, s[2] / 5, s[3] / 5));
  }
  CTickBAChartWnd* wnd = ChartOn(kSubIndex, 2);
  ASSERT_NE(wnd, nullptr);
  ASSERT_NE(wnd->GetButton(0), nullptr);
  EXPECT_EQ(wnd->GetSubMarket(), 2);
  EXPECT_EQ(wnd->GetButton(0)->GetState(), 0);
  EXPECT_EQ(wnd->GetButton(1)->GetState(), 1);
  // Each trade takes the latest whole-minute statistics at or before it (09:00:30 is not a whole minute).
  const auto& net = wnd->GetRecords().GetRecords();
  ASSERT_EQ(net.size(), 2u);
  EXPECT_EQ(net[0].value1, 1000 - 100 - 200);
  EXPECT_EQ(net[0].value2, 800 - 80 - 160);
  EXPECT_EQ(net[1].value1, 2000 - 200 - 400);
  EXPECT_EQ(net[1].value2, 1500 - 150 - 300);
  EXPECT_EQ(net[1].value3, 0) << "type 4 has two series";
  wnd->SendMessage(WM_COMMAND, tickba::kSubMarketWholeButtonId, 0);
  EXPECT_EQ(wnd->GetSubMarket(), 1);
  EXPECT_EQ(Pane()->GetTickModeData()->GetSubMarket(), 1);
  EXPECT_EQ(wnd->GetButton(0)->GetState(), 1);
  EXPECT_EQ(wnd->GetButton(1)->GetState(), 0);
  const auto& whole = wnd->GetRecords().GetRecords();
  ASSERT_EQ(whole.size(), 2u);
  EXPECT_EQ(whole[1].value1, 2);
}

TEST_F(TickBAChartWndTest, ATickExtendsTheNewestMinuteAndRepaintsOnlyItsStrip) {
  int bid = 0, ask = 0;
  auto add = [&](int i) {
    bid += 40 + i % 7;
    ask += 30 + i % 5;
    CQuoteStore::AddTick(kIndex, 2, Totals(At(9, 0, 0) + i * 45, bid, ask, bid + ask));
  };
  for (int i = 0; i < 200; ++i) add(i);
  CTickBAChartWnd* wnd = ChartOn(kIndex);
  ASSERT_NE(wnd, nullptr);
  Paint(wnd, "ba-chart.png");
  const double high = wnd->GetRecords().GetHigh();
  add(200);
  wnd->OnDataNotify(HQ_NOTIFY_TICK, nullptr, 1);
  ASSERT_EQ(wnd->GetRecords().GetHigh(), high) << "the range stays";
  const CRect strip = wnd->GetLatestStrip();
  EXPECT_FALSE(strip.IsRectEmpty());
  EXPECT_LT(strip.Width(), wnd->GetPlotRect().Width() / 10);
  EXPECT_EQ(strip.right, std::min(wnd->RecordX(static_cast<int>(wnd->GetRecords().GetRecords().size()) - 1) + 2,
                                  static_cast<int>(wnd->GetPlotRect().right)));
  // What the notifications built equals a build of the whole day.
  CBAMinuteRecords rebuilt;
  rebuilt.LoadSessions(Pane()->GetStockKey());
  ASSERT_TRUE(rebuilt.BuildRecords(Pane()->GetStockKey(), 1, TRUE));
  EXPECT_EQ(rebuilt.GetRecords(), wnd->GetRecords().GetRecords());
}

TEST_F(TickBAChartWndTest, AToolPointStaysAtItsMinuteAsTheDayGoesOn) {
  for (int i = 0; i < 60; ++i) CQuoteStore::AddTick(kIndex, 2, Totals(At(9, 0, 0) + i * 60, 100 * i, 80 * i, 10 * i));
  CTickBAChartWnd* wnd = ChartOn(kIndex);
  ASSERT_NE(wnd, nullptr);
  Paint(wnd, "ba-chart-tools.png");
  const CRect& plot = wnd->GetPlotRect();
  const CPoint at(wnd->RecordX(20) + 1, (plot.top + plot.bottom) / 2);
  CToolLogicPoint logical;
  ASSERT_TRUE(wnd->PixelToLogical(0, &at, &logical));
  EXPECT_EQ(logical.nBarOffset, 20);
  EXPECT_EQ(logical.nTimeKey, At(9, 20, 0));
  EXPECT_EQ(logical.nTime, 92000);
  EXPECT_EQ(logical.nBarValue1, 2000);
  EXPECT_EQ(logical.nBarValue4, 400);
  const int xBefore = wnd->RecordX(20);
  // A morning more: the range grows, the minute's record stays where its minute is.
  for (int i = 60; i < 240; ++i) CQuoteStore::AddTick(kIndex, 2, Totals(At(9, 0, 0) + i * 60, 100 * i, 80 * i, 10 * i));
  wnd->OnDataNotify(HQ_NOTIFY_TICK, nullptr, 1);
  Paint(wnd, "ba-chart-tools-later.png");
  CToolLogicPoint found;
  BOOL visible = FALSE;
  ASSERT_TRUE(wnd->StoredToLogical(0, tickba::kToolFreq, logical.nDate, logical.nTimeKey, logical.dPrice, &found,
                                   &visible));
  EXPECT_TRUE(visible);
  EXPECT_EQ(found.nBarOffset, 20);
  CPoint pixel;
  ASSERT_TRUE(wnd->LogicalToPixelEx(0, &pixel, &found, FALSE, nullptr));
  EXPECT_EQ(pixel.x, xBefore);
  EXPECT_LT(pixel.y, plot.bottom) << "the value lies inside the grown range";
  // A minute without a record has no place.
  EXPECT_FALSE(wnd->StoredToLogical(0, tickba::kToolFreq, logical.nDate, At(8, 0, 0), 1, &found, nullptr));
  EXPECT_FALSE(wnd->StoredToLogical(0, tickba::kToolFreq + 1, logical.nDate, logical.nTimeKey, 1, &found, nullptr));
  // The inspector's rows: symbol, time, three series and the difference, with the day's units.
  ToolPoint stored;
  stored.nDate = logical.nDate;
  stored.nTimeKey = logical.nTimeKey;
  std::vector<CInspectItem> lines;
  ASSERT_EQ(wnd->GetInspectLines(0, stored, lines), 6);
  EXPECT_EQ(lines[1].value, "09:20:00");
  EXPECT_EQ(lines[2].name, LoadString(tickba::kStrIndexSeries));
  EXPECT_NE(wnd->GetInspectorText(20).find("09:20:00"), std::string::npos);
}

TEST_F(TickBAChartWndTest, TheOpeningChartShowsTheCaptionForATypeWithoutOpeningValuesAndNothingWithoutDays) {
  AddPageSymbol("BA12.TW", 1, 12);
  const struct {
    const char* id;
    bool caption;
  } rows[] = {{"BA12.TW", true}, {kStock, false}, {kIndex, false}};
  for (const auto& row : rows) {
    OpenWith(RUNTIME_CLASS(CTickOpenBAWnd), row.id);
    auto* wnd = dynamic_cast<CTickOpenBAWnd*>(Hosted());
    ASSERT_NE(wnd, nullptr);
    wnd->MoveWindow(CRect(0, 0, 600, 300));
    wnd->OnSymbolChanged();
    Paint(wnd, "open-ba-empty.png");
    EXPECT_EQ(wnd->WasCaptionDrawn(), row.caption) << row.id;
    // No days: no ranges, nothing charted, the tools find no day.
    EXPECT_TRUE(wnd->GetDays().GetDays().empty());
    EXPECT_TRUE(wnd->GetDrawnLines().empty());
    EXPECT_EQ(wnd->GetDrawnBars(), 0);
    CToolLogicPoint point;
    const CPoint centre = wnd->GetWholePlot().CenterPoint();
    EXPECT_FALSE(wnd->PixelToLogical(0, &centre, &point));
    // Only the index types choose their opening market.
    const bool buttons = wnd->GetButton(0) != nullptr && wnd->GetButton(0)->IsWindowVisible();
    EXPECT_EQ(buttons, std::string(row.id) == kIndex) << row.id;
  }
}

// Today's opening of a stock arrives with its opening series: the chart adds today (the key's trading date) after
// the days it has, takes a newer opening in its place, and ticks of another set change nothing.
TEST_F(TickBAChartWndTest, TheOpeningChartAddsTodayFromTheStocksOpeningSeries) {
  // The history's service says which trading day it is; the quote's date fields, times of that day, are not read.
  struct TradingDay {
    TradingDay() {
      HistDataService dated;
      dated.tradingDate = [](const std::string&) { return 20261216; };
      CHistStore::SetService(dated);
    }
    ~TradingDay() { CHistStore::SetService(HistDataService()); }
  } tradingDay;
  CQuoteStore::SetField(kStock, kFieldFirstTradeDate, 1797336000);
  OpenWith(RUNTIME_CLASS(CTickOpenBAWnd), kStock);
  auto* wnd = dynamic_cast<CTickOpenBAWnd*>(Hosted());
  ASSERT_NE(wnd, nullptr);
  wnd->MoveWindow(CRect(0, 0, 600, 300));
  wnd->OnSymbolChanged();
  EXPECT_TRUE(wnd->GetDays().GetDays().empty()) << "no opening yet";
  auto notify = [&] {
    Pane()->SendMessage(WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kStock));
  };
  CQuoteStore::AddTick(kStock, 8, Totals(At(9, 0, 0), 700, 500, 0));
  notify();
  ASSERT_EQ(wnd->GetDays().GetDays().size(), 1u);
  EXPECT_EQ(wnd->GetDays().GetDays().back(), (OpenBADayRecord{20261216, 700, 500, 200}));
  CQuoteStore::AddTick(kStock, 8, Totals(At(9, 0, 5), 650, 800, 0));
  notify();
  ASSERT_EQ(wnd->GetDays().GetDays().size(), 1u) << "today's point is replaced, not added";
  EXPECT_EQ(wnd->GetDays().GetDays().back(), (OpenBADayRecord{20261216, 650, 800, -150}));
  CQuoteStore::AddTick(kStock, 2, Totals(At(9, 0, 9), 1, 2, 3));
  notify();
  EXPECT_EQ(wnd->GetDays().GetDays().back(), (OpenBADayRecord{20261216, 650, 800, -150}));
}

}  // namespace tickbachart_test
