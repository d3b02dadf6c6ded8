// The intraday chart window in its tick pane: the trading sessions it builds from the symbol's trade times, the
// chart kind, volume mode and indicator its settings and symbol type choose, the key access without a key, the
// ticks every chart leaves out, its registration with the trade centre, and the bar width its size gives.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/trade/DealMgr.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolMgr.h"
#include "ta/tools/InspTool.h"
#include "tick/TickChartWnd.h"
#include "tick/tests/TickChartFixture.h"

namespace {

TEST_F(TickChartTest, TheTickPaneMakesTheChartAsKindOne) {
  ASSERT_TRUE(CTickPaneWnd::Register());
  EXPECT_EQ(std::string(CTickPaneWnd().GetChildClass(kTickKindChart)->m_lpszClassName), "CTickChartWnd");
  OpenChart({9001330});
  EXPECT_EQ(Chart()->GetToolFlags(), kChartToolFlags);
  EXPECT_TRUE(Chart()->SupportsInspector());
}

TEST_F(TickChartTest, SessionsComeFromTheTradeTimesWithTheTailOnTheLastOnly) {
  const int missing = kChartMissing;
  struct Case {
    const char* name;
    std::vector<int> tradeTimes;
    bool showBenchmark;  // the benchmark lines need the longer tail
    std::vector<UINT> starts, ends;
  } cases[] = {
      {"one session, tail 7", {9001330, 0}, false, {32400}, {49020}},
      {"two sessions, tail 10", {8451200, 13301600}, true, {31500, 48600}, {43200, 58200}},
      {"a fifth trade time is ignored",
       {9001000, 10101100, 11101200, 12101300, 13101400},
       false,
       {32400, 36600, 40200, 43800},
       {36000, 39600, 43200, 47220}},
      {"the missing value ends the list", {9001000, missing, 11001200}, false, {32400}, {36420}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    OpenChart(c.tradeTimes, [&](CTickModeData& data) { data.SetShowBenchmark(c.showBenchmark); });
    EXPECT_EQ(Chart()->GetSessionStarts(), c.starts);
    EXPECT_EQ(Chart()->GetSessionEnds(), c.ends);
    EXPECT_EQ(Chart()->GetSessionCount(), static_cast<int>(c.starts.size()));
    ClosePage();
  }
}

TEST_F(TickChartTest, IndexAndFuturesSymbolsKeepTheLongTail) {
  OpenChart({9001330}, [](CTickModeData& data) { data.SetShowBenchmark(false); });
  struct Case {
    int type;
    int tail;
  } cases[] = {{1, 7}, {2, 10}, {3, 10}, {4, 10}, {11, 10}, {15, 10}, {6, 7}};
  for (const Case& c : cases) {
    Key()->GetAttr() = CStockAttr(kHostListed, 1, c.type);
    EXPECT_EQ(Chart()->GetTailMinutes(Key(), Data()), c.tail) << c.type;
  }
  EXPECT_FALSE(Chart()->BuildSessions(nullptr, Data()));
  EXPECT_EQ(Chart()->GetSessionCount(), 0);
}

TEST_F(TickChartTest, SettingsAndSymbolTypeChooseKindVolumeAndIndicator) {
  struct Case {
    int type, subType, chart, volume, showInd;
    BOOL drawSecs;
    int volumeMode;
    BOOL indicator;
  } cases[] = {
      {1, 0, 3, 2, 1, TRUE, kVolumeModeSeparate, TRUE},    // tick-index chart, volume area, indicator
      {1, 0, 5, 3, 0, FALSE, kVolumeModeOverlay, FALSE},   // seconds buckets are a time chart
      {1, 0, 0, 1, 1, FALSE, kVolumeModeNone, TRUE},       // "Volume" 1 hides volume
      {5, 0, 0, 2, 1, FALSE, kVolumeModeNone, FALSE},      // a type without volume or indicator
      {40, 0, 0, 2, 0, FALSE, kVolumeModeNone, FALSE},     // a type outside 1 to 32
      {15, 1, 0, 2, 1, FALSE, kVolumeModeSeparate, TRUE},  // type 15 takes the indicator with sub-type 1 or 2
      {15, 3, 0, 2, 1, FALSE, kVolumeModeSeparate, FALSE},
  };
  OpenChart({9001330});
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.type << "/" << c.chart << "/" << c.volume);
    Key()->GetAttr() = CStockAttr(kHostListed, 1, c.type, c.subType);
    Data()->SetChart(c.chart);
    Data()->SetVolume(c.volume);
    Data()->SetShowInd(c.showInd);
    ASSERT_TRUE(Chart()->ReloadChartSetup());
    EXPECT_EQ(Chart()->IsDrawSecs(), c.drawSecs);
    EXPECT_EQ(Chart()->GetVolumeMode(), c.volumeMode);
    EXPECT_EQ(Chart()->IsShowInd(), c.indicator);
    if (!c.drawSecs) {
      EXPECT_EQ(Chart()->GetSessionCount(), 1);
    }
  }
}

TEST_F(TickChartTest, KeyAccessWithoutAKeyAnswersTheMissingValue) {
  OpenChart({9001330});
  std::string text;
  EXPECT_EQ(Chart()->GetTickCount(nullptr, 1), 0);
  EXPECT_EQ(Chart()->GetTickField(nullptr, 1, 0, kFieldLast), kChartMissing);
  EXPECT_EQ(Chart()->GetTickFieldText(nullptr, 1, 0, kFieldLast, text, 0), kChartMissing);
  EXPECT_EQ(text, "--");
  EXPECT_EQ(Chart()->GetKeyField(nullptr, kFieldReference), kChartMissing);
  EXPECT_EQ(Chart()->GetKeyFieldText(nullptr, kFieldReference, text, 0), kChartMissing);
  EXPECT_EQ(text, "--");
  // With the key: its ticks, and "--" for a tick it does not have.
  AddTicks(1, {{ChartSeconds(9, 0, 5), 50000}, {ChartSeconds(9, 0, 9), 50100}});
  EXPECT_EQ(Chart()->GetTickCount(Key(), 1), 2);
  EXPECT_EQ(Chart()->GetTickField(Key(), 1, 1, kFieldLast), 50100);
  Chart()->GetTickFieldText(Key(), 1, 5, kFieldLast, text, 0);
  EXPECT_EQ(text, "--");
}

TEST_F(TickChartTest, TicksMarkedByTheirAnnotationAreLeftOut) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  OpenChart({9001330});
  const std::string mark = LoadString(kChartStrExcludedTick);
  ASSERT_FALSE(mark.empty());
  const struct {
    std::string text;
    int index;
  } annotations[] = {{mark, 4}, {"other", 7}, {mark, 12}};
  for (const auto& a : annotations) {
    QuoteFields tick;
    tick[kTickFieldMark] = QuoteValue{0, a.text, true};
    tick[kTickFieldMarkIndex].number = a.index;
    CQuoteStore::AddTick(kHostListed, kChartFreqAnnotations, tick);
  }
  Key()->UpdateTick(kChartFreqAnnotations, 0, 0);
  Chart()->RebuildExcludedTicks();
  EXPECT_TRUE(Chart()->IsExcludedTick(4));
  EXPECT_TRUE(Chart()->IsExcludedTick(12));
  EXPECT_FALSE(Chart()->IsExcludedTick(7));
  EXPECT_FALSE(Chart()->IsExcludedTick(0));
}

TEST_F(TickChartTest, TheChartHearsTheTradeCentreOnlyWhileShown) {
  CDealMgr* deals = StartDealMgr();
  OpenChart({9001330});
  CTradeCenter* centre = deals->GetTradeCenter();
  // The pane showed the chart with its symbol.
  EXPECT_EQ(centre->GetNotifyWndCount(), 1);
  Chart()->OnActivateChild(0);
  EXPECT_EQ(centre->GetNotifyWndCount(), 0);
  // A chart destroyed while shown leaves no registration behind.
  Chart()->OnActivateChild(1);
  ClosePage();
  EXPECT_EQ(centre->GetNotifyWndCount(), 0);
  StopDealMgr();
}

TEST_F(TickChartTest, TheWidthGivesTheBarWidthAndAZeroSizeResetsIt) {
  OpenChart({9001330});
  struct Case {
    int width;
    int bar;
  } cases[] = {{100, 1}, {101, 2}, {150, 2}, {200, 2}, {201, 4}, {800, 4}};
  for (const Case& c : cases) {
    SizeChart(c.width, 300);
    EXPECT_EQ(Chart()->GetBarWidth(), c.bar) << c.width;
  }
  SizeChart(0, 300);
  EXPECT_EQ(Chart()->GetBarWidth(), 1);
}

TEST_F(TickChartTest, AResizeOfTheTickIndexChartShowsTheNewestTicks) {
  OpenChart({9001330}, [](CTickModeData& data) { data.SetChart(kChartKindTickIndex); });
  std::vector<std::pair<int, int>> trades;
  for (int i = 0; i < 500; ++i) trades.emplace_back(ChartSeconds(9, 0) + i, 50000 + i % 7);
  AddTicks(1, trades);
  SizeChart(300, 200);
  CRect price;
  ASSERT_TRUE(Chart()->GetPriceAreaRect(nullptr, price));
  // As many ticks as fit the price area at 4 pixels each, ending with the newest.
  const int visible = (price.Width() - 3) / 4;
  EXPECT_EQ(Chart()->GetStartIndex(), 500 - visible);
  ASSERT_EQ(Chart()->GetTickTimes().size(), static_cast<size_t>(visible));
  EXPECT_EQ(Chart()->GetTickTimes().back(), static_cast<UINT>(ChartSeconds(9, 0) + 499));
}

}  // namespace

namespace {

TEST_F(TickChartTest, HidingTheChartThatHostsTheToolsEndsTheTool) {
  OpenChart({9001330});
  CTickPaneWnd* pane = Pane();
  pane->SetToolHostChild(Chart());
  ASSERT_EQ(pane->GetToolPane(), Chart());
  CToolMgr* mgr = main.GetToolMgr();
  // The fixture's frame makes no tools at its creation: the inspector is registered.
  mgr->RegisterTool(kToolTypeInspector, std::make_shared<CInspectorTool>(TRUE));
  ASSERT_TRUE(mgr->SetCurToolType(kToolTypeInspector));
  // Hiding another window of the pane leaves the tool alone; hiding the host ends it.
  ASSERT_NE(pane->GetPlaceChild(1), nullptr);
  pane->GetPlaceChild(1)->ShowWindow(SW_HIDE);
  EXPECT_EQ(mgr->GetCurToolType(), kToolTypeInspector);
  Chart()->ShowWindow(SW_HIDE);
  EXPECT_FALSE(mgr->IsAttached(Chart()));
  EXPECT_EQ(mgr->GetCurToolType(), kToolTypeNone);
}

}  // namespace
