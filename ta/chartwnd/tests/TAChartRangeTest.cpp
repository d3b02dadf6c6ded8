// The chart window's range over the simulated market: the slots a load shows for a number of bars, a margin and
// the room of the chart; a new daily bar at the end; scrolling at the first slot; a client without width; zoom in,
// out and reset; the newest bar following trades on a daily and a minute chart, a view scrolled back staying, and
// a trade repainting only the newest bars; a window moved by new minutes or a scroll showing only its own bars;
// the data notifications of server data and of a tick chart's trades.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include <cstdint>
#include <cstring>

#include "data/MarketFeed.h"
#include "controls/tests/WindowPicture.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/HistStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/Wnd.h"
#include "ta/chartwnd/KChartPaneHost.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/TAFactory.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartParamText.h"
#include "ta/kchart/KChartSubParam.h"
#include "ta/kchart/tests/TAObjFixture.h"

namespace {

constexpr int kRangeTestMinute = 2;
constexpr UINT kRangeTestZoomOut = 8552;
constexpr UINT kRangeTestZoomIn = 8553;
constexpr UINT kRangeTestZoomReset = 8554;
constexpr int kRangeTestAllHistory = -1;

// The K-chart pane as the chart window sees it: the settings, the key, the horizontal scroll bar's information
// and the page's split object.
class RangePane : public CWnd, public CKChartPaneHost, public IPaneMainFrame {
 public:
  CColorSet* GetFrameColorSet() const override { return colors; }
  CKChartModeData* GetKModeData() override { return data; }
  CStockKey* GetStockKey() override { return key; }
  int GetDataFreq(CStockKey*, CKChartModeData* settings) override { return settings->GetFreqType(); }
  BOOL IsActiveKPane() const override { return FALSE; }
  BOOL IsMenuTracking() const override { return FALSE; }
  BOOL GetChartScrollInfo(SCROLLINFO& info) const override {
    info = scroll;
    return hasScroll;
  }
  void SetChartScrollInfo(const SCROLLINFO& info) override {
    scroll = info;
    hasScroll = TRUE;
  }
  void* GetPageSplitObject() const override { return split; }

  CColorSet* colors = nullptr;
  CKChartModeData* data = nullptr;
  CStockKey* key = nullptr;
  SCROLLINFO scroll;
  BOOL hasScroll = FALSE;
  void* split = nullptr;
};

// A daily or minute chart of the fixture's stock on MA 5/10/20 with volume, MACD and KD below.
class TAChartRangeTest : public TAObjFixture<> {
 protected:
  void TearDown() override {
    CWnd::SetInvalidateObserver(nullptr);
    if (chart != nullptr) chart->DestroyWindow();
    pane.DestroyWindow();
    TAObjFixture<>::TearDown();
  }
  // The market's history of every frequency cut to its newest `keep` bars (all of it for -1).
  static void KeepHistory(int keep) {
    HistDataService service = MarketHistService();
    if (keep >= 0) {
      auto bars = service.bars;
      service.bars = [bars, keep](const std::string& id, int freq, std::vector<KBar>& out) {
        if (!bars(id, freq, out)) return FALSE;
        if (static_cast<int>(out.size()) > keep) out.erase(out.begin(), out.end() - keep);
        return TRUE;
      };
    }
    CHistStore::SetService(service);
    CHistStore::Clear();
  }
  void Configure(int freq, int margin) {
    modeData.SetSymbolID(kTAObjStock, TRUE, 0);
    modeData.SetFreq(freq);
    modeData.Validate();
    CKChartMainParam* main = modeData.GetMainParam(freq);
    for (int i = 0; i < static_cast<int>(kchart::kMACount); ++i) main->SetMA(i, FALSE);
    const int periods[] = {5, 10, 20};
    for (int i = 0; i < 3; ++i) {
      main->SetMA(i, TRUE);
      main->SetMAParam(i, periods[i]);
    }
    const int groups[] = {kchart::kGroupVolume, kchart::kGroupOscillator, kchart::kGroupOscillator};
    const int ids[] = {2001, 1004, 1002};
    for (int i = 0; i < kchart::kSubChartCount; ++i) {
      CKChartSubParam* sub = modeData.GetSubParam(freq, i);
      sub->SetShown(i < 3 ? TRUE : FALSE);
      if (i >= 3) continue;
      sub->SetID(0, groups[i]);
      sub->SetID(1, ids[i]);
      modeData.SetSubParamDefaults(freq, *sub);
    }
    modeData.SetNullSize(freq, margin);
  }
  // Binds the key; trades first for the given time (0: the day has no trade yet).
  void Bind(int tradeMs) {
    ASSERT_TRUE(key.Setup(kTAObjStock, 0, nullptr, "", 1, 0));
    mgr.SetMarketFeed(TRUE);
    if (tradeMs > 0) Trade(tradeMs);
    Refresh();
  }
  void Refresh() {
    key.UpdateTick(1, 0, 0);
    key.UpdateQuote();
  }
  // The pane and the chart window on it; the chart's client is `width` wide.
  void CreateChart(int width, int height = 600) {
    pane.colors = &colors;
    pane.data = &modeData;
    pane.key = &key;
    ASSERT_TRUE(pane.Create(std::string(), "pane", WS_VISIBLE, CRect(0, 0, 1400, 700), nullptr, 0));
    chart = new CTAChartWnd;
    ASSERT_TRUE(chart->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, CRect(0, 0, width, height), &pane,
                              1));
    chart->SetNeedRecalc();
  }
  // Resizes the chart so that its region has room for `room` bars at the current bar width, then loads.
  void LoadWithRoom(int room) {
    CRect client;
    chart->GetClientRect(&client);
    const int wanted = room * modeData.GetBarWidth() + 2;
    const int width = client.Width() + wanted - chart->GetChartRegion().Width();
    chart->MoveWindow(0, 0, width, client.Height());
    ASSERT_EQ(chart->CalcVisibleBars(chart->GetChartRegion().Width()), room);
    ASSERT_TRUE(chart->PrepareChart(&key, modeData.GetFreqType(), FALSE));
    chart->UpdateScrollBar();
  }
  void ExpectRange(int total, int first, int last) {
    EXPECT_EQ(chart->GetTotalSlots(), total);
    EXPECT_EQ(chart->GetFirstVisible(), first);
    EXPECT_EQ(chart->GetLastVisible(), last);
    // The chart object's window holds what the range shows.
    const std::shared_ptr<CHistData> main = chart->GetTAObj()->GetMainDataSet();
    ASSERT_TRUE(main);
    EXPECT_EQ(main->GetTotal(), chart->GetVisibleBars());
  }
  // The newest real bar of the chart object's window.
  KBar NewestBar() const {
    const std::shared_ptr<CHistData> main = chart->GetTAObj()->GetMainDataSet();
    const auto* bars = static_cast<const KBar*>(main->GetDataArray());
    return bars[main->GetStart() + main->GetCount() - 1];
  }

  RangePane pane;
  CTAChartWnd* chart = nullptr;
};

TEST_F(TAChartRangeTest, LoadShowsTheNewestBarsWithTheMargin) {
  struct Row {
    int history;
    int tradeMs;
    int bars;
    int margin;
    int room;
    int total;
    int first;
    int last;
    int visible;
  };
  // Few bars: the view shrinks to bars and margin; many: the newest slots of the room.
  const Row kRows[] = {{29, 20000, 30, 5, 100, 35, 0, 34, 35}, {999, 20000, 1000, 10, 100, 1010, 910, 1009, 100}};
  for (const Row& r : kRows) {
    SCOPED_TRACE("bars " + std::to_string(r.bars));
    KeepHistory(r.history);
    Configure(kTAObjDaily, r.margin);
    Bind(r.tradeMs);
    CreateChart(800);
    LoadWithRoom(r.room);
    EXPECT_EQ(chart->GetTAObj()->GetBarCount(), r.bars);
    EXPECT_EQ(chart->GetVisibleBars(), r.visible);
    ExpectRange(r.total, r.first, r.last);
    EXPECT_EQ(pane.scroll.nMax, r.total - 1);
    EXPECT_EQ(static_cast<int>(pane.scroll.nPage), r.visible);
    EXPECT_EQ(pane.scroll.nPos, r.first);
    chart->DestroyWindow();
    chart = nullptr;
    pane.DestroyWindow();
  }
}

TEST_F(TAChartRangeTest, NewDailyBarAtTheEndMovesTheRange) {
  KeepHistory(1000);
  Configure(kTAObjDaily, 10);
  Bind(0);
  CreateChart(800);
  LoadWithRoom(100);
  ExpectRange(1010, 910, 1009);
  Trade(20000);
  Refresh();
  ASSERT_TRUE(chart->DoUpdateTick(FALSE));
  EXPECT_EQ(chart->GetTAObj()->GetBarCount(), 1001);
  ExpectRange(1011, 911, 1010);
  EXPECT_EQ(NewestBar().date, key.GetTradingDate());
}

TEST_F(TAChartRangeTest, ScrollStopsAtTheFirstSlot) {
  KeepHistory(1000);
  Configure(kTAObjDaily, 10);
  Bind(0);
  CreateChart(800);
  LoadWithRoom(100);
  // Back by five from the end: the empty slots shrink, the newest bar stays the last shown.
  const KBar newest = NewestBar();
  ASSERT_TRUE(chart->Scroll(-5));
  ExpectRange(1010, 905, 1004);
  EXPECT_EQ(NewestBar().date, newest.date);
  EXPECT_EQ(pane.scroll.nPos, 905);
  // To the first slot, then nothing moves.
  ASSERT_TRUE(chart->Scroll(-2000));
  ExpectRange(1010, 0, 99);
  EXPECT_FALSE(chart->Scroll(-5));
  ExpectRange(1010, 0, 99);
  // Whole pages forward leave less than a page to go.
  int n = 250;
  ASSERT_TRUE(chart->ScrollByPages(n, chart->GetChartScrollInfo()));
  EXPECT_EQ(n, 250 - 2 * 99);
  EXPECT_EQ(chart->GetFirstVisible(), 198);
}

TEST_F(TAChartRangeTest, AJumpFromTheFirstSlotToTheEndShowsTheNewestBars) {
  KeepHistory(1000);
  Configure(kTAObjDaily, 10);
  Bind(0);
  CreateChart(800);
  LoadWithRoom(100);
  const KBar newest = NewestBar();
  ASSERT_TRUE(chart->Scroll(-2000));
  ExpectRange(1010, 0, 99);
  // Far more bars than the window holds, forward in one step (the End key).
  ASSERT_TRUE(chart->Scroll(2000));
  ExpectRange(1010, 910, 1009);
  EXPECT_EQ(NewestBar().date, newest.date);
  ASSERT_NE(chart->GetTAObj()->GetMainDataSet(), nullptr);
  EXPECT_GT(chart->GetTAObj()->GetMainDataSet()->GetCount(), 0);
}

TEST_F(TAChartRangeTest, ClientWithoutWidthShowsTwoHundredBars) {
  KeepHistory(1000);
  Configure(kTAObjDaily, 10);
  Bind(0);
  CreateChart(0);
  ASSERT_TRUE(chart->PrepareChart(&key, kTAObjDaily, FALSE));
  EXPECT_EQ(chart->GetVisibleBars(), 200);
  ExpectRange(1010, 810, 1009);
}

TEST_F(TAChartRangeTest, ZoomInOutAndReset) {
  KeepHistory(kRangeTestAllHistory);  // five years of days
  Configure(kTAObjDaily, 3);
  Bind(20000);
  CreateChart(900);
  LoadWithRoom(100);
  const int bars = chart->GetTAObj()->GetBarCount();
  ASSERT_GT(bars, 1000);
  const int defaultWidth = modeData.GetBarWidth();
  struct Row {
    UINT command;
    bool wider;  // bars wider than the default
    bool narrower;
  };
  const Row kRows[] = {{kRangeTestZoomIn, true, false}, {kRangeTestZoomReset, false, false},
                       {kRangeTestZoomOut, false, true}, {kRangeTestZoomOut, false, true},
                       {kRangeTestZoomReset, false, false}};
  for (const Row& r : kRows) {
    SCOPED_TRACE("command " + std::to_string(r.command));
    chart->OnTimeRangeCommand(r.command);
    EXPECT_EQ(modeData.GetBarWidth() > defaultWidth, r.wider);
    EXPECT_EQ(modeData.GetBarWidth() < defaultWidth, r.narrower);
    const int visible = chart->CalcVisibleBars(chart->GetChartRegion().Width());
    EXPECT_EQ(chart->GetVisibleBars(), visible);
    // The view stays at the newest slot, the window and the scroll bar follow.
    ExpectRange(bars + 3, bars + 3 - visible, bars + 2);
    EXPECT_EQ(static_cast<int>(pane.scroll.nPage), visible);
    EXPECT_EQ(pane.scroll.nPos, bars + 3 - visible);
    // The indicators were calculated up to the newest bar of the new range.
    ASSERT_FALSE(chart->GetTAObj()->m_mainIndicators.empty());
    EXPECT_GT(chart->GetTAObj()->m_mainIndicators[0]->GetOutputCount(), 0);
  }
  EXPECT_EQ(modeData.GetBarWidth(), defaultWidth);
}

TEST_F(TAChartRangeTest, ZoomOnFewBarsFillsTheChart) {
  KeepHistory(29);
  Configure(kTAObjDaily, 5);
  Bind(20000);
  CreateChart(900);
  LoadWithRoom(100);
  // Everything is shown: zooming out changes nothing.
  const int width = modeData.GetBarWidth();
  chart->OnTimeRangeCommand(kRangeTestZoomOut);
  EXPECT_EQ(modeData.GetBarWidth(), width);
  // Zooming in goes on until the 35 slots fill the chart or the widest bars are reached.
  chart->OnTimeRangeCommand(kRangeTestZoomIn);
  const int room = chart->CalcVisibleBars(chart->GetChartRegion().Width());
  EXPECT_GT(modeData.GetBarWidth(), width);
  EXPECT_TRUE(room <= 35 || modeData.GetStatusIdx() == kchart::kWidestZoom) << room;
  EXPECT_EQ(chart->GetLastVisible(), chart->GetTotalSlots() - 1);
}

// The newest bar follows every trade: close the last price, high and low widening, volume growing; on a daily
// and on a minute chart. A view scrolled back keeps its slots.
TEST_F(TAChartRangeTest, NewestBarFollowsTrades) {
  for (int freq : {kTAObjDaily, kRangeTestMinute}) {
    SCOPED_TRACE("frequency " + std::to_string(freq));
    KeepHistory(kRangeTestAllHistory);
    Configure(freq, 3);
    Bind(60000);
    CreateChart(900);
    LoadWithRoom(100);
    int grew = 0;
    for (int step = 0; step < 8; ++step) {
      const KBar before = NewestBar();
      const int barsBefore = chart->GetTAObj()->GetBarCount();
      Trade(3000);
      Refresh();
      ASSERT_TRUE(chart->DoUpdateTick(FALSE));
      const KBar after = NewestBar();
      EXPECT_EQ(after.close, key.GetField(kFieldLast));
      EXPECT_EQ(chart->GetLastVisible(), chart->GetTotalSlots() - 1);
      if (chart->GetTAObj()->GetBarCount() != barsBefore) continue;  // a new minute began
      EXPECT_GE(after.high, before.high);
      EXPECT_LE(after.low, before.low);
      EXPECT_GE(after.volume, before.volume);
      if (after.volume > before.volume) ++grew;
    }
    EXPECT_GT(grew, 0);
    // Scrolled back, the view stays while the market goes on.
    ASSERT_TRUE(chart->Scroll(-300));
    const int first = chart->GetFirstVisible(), last = chart->GetLastVisible();
    for (int step = 0; step < 3; ++step) {
      Trade(30000);
      Refresh();
      ASSERT_TRUE(chart->DoUpdateTick(FALSE));
      EXPECT_EQ(chart->GetFirstVisible(), first);
      EXPECT_EQ(chart->GetLastVisible(), last);
    }
    chart->DestroyWindow();
    chart = nullptr;
    pane.DestroyWindow();
  }
}

// A trade that adds no bar repaints the newest bars' strip (and the titles), never the whole chart; while the page
// holds repaints nothing of the chart is repainted.
TEST_F(TAChartRangeTest, TradeRepaintsOnlyTheNewestBars) {
  KeepHistory(kRangeTestAllHistory);
  Configure(kTAObjDaily, 3);
  Bind(60000);
  CreateChart(900);
  LoadWithRoom(100);
  Trade(1000);
  Refresh();
  ASSERT_TRUE(chart->DoUpdateTick(FALSE));  // learns the newest bars' strip
  const CRect strip = chart->GetLatestBarsRect();
  ASSERT_FALSE(strip.IsRectEmpty());
  std::vector<CRect> painted;
  const HWND hwnd = chart->GetSafeHwnd();
  CWnd::SetInvalidateObserver([&](HWND target, const CRect& rect) {
    if (target == hwnd) painted.push_back(rect);
  });
  CRect client;
  chart->GetClientRect(&client);
  for (int i = 0; i < 3; ++i) {
    painted.clear();
    Trade(1000);
    Refresh();
    ASSERT_TRUE(chart->DoUpdateTick(FALSE));
    ASSERT_FALSE(painted.empty());
    const bool whole = std::any_of(painted.begin(), painted.end(), [&](const CRect& r) { return r == client; });
    EXPECT_FALSE(whole);
    const CRect& chartRegion = chart->GetChartRegion();
    const bool stripPainted = std::any_of(painted.begin(), painted.end(), [&](const CRect& r) {
      return r.left == strip.left && r.top == chartRegion.top && r.bottom == chart->GetTimeAxisRect().bottom;
    });
    EXPECT_TRUE(stripPainted);
  }
  // Held repaints: only the title line, which the page draws itself, is marked.
  int split = 0;
  pane.split = &split;
  painted.clear();
  Trade(1000);
  Refresh();
  ASSERT_TRUE(chart->DoUpdateTick(FALSE));
  for (const CRect& r : painted) EXPECT_EQ(r, chart->GetTitleLineRect());
}

}  // namespace

namespace {

// The pane's notifications: a quote of another symbol changes nothing, one of the chart's symbol reloads at the
// newest bar, a tick notification merges the trade.
TEST_F(TAChartRangeTest, DataNotificationsOfTheSymbol) {
  KeepHistory(kRangeTestAllHistory);
  Configure(kTAObjDaily, 3);
  Bind(60000);
  CreateChart(900);
  LoadWithRoom(100);
  const int total = chart->GetTotalSlots();
  ASSERT_TRUE(chart->Scroll(-300));
  const int first = chart->GetFirstVisible();
  struct Row {
    int type;
    const char* symbol;
    bool atEnd;
  };
  const std::string other = "2317.TW";
  const Row kRows[] = {{kHqsQuote, other.c_str(), false}, {kHqsQuote, kTAObjStock, true}};
  for (const Row& r : kRows) {
    SCOPED_TRACE(std::string("quote of ") + r.symbol);
    chart->OnDataNotify(r.type, r.symbol, TRUE);
    EXPECT_EQ(chart->GetFirstVisible() == first, !r.atEnd);
    EXPECT_EQ(chart->GetLastVisible() == total - 1, r.atEnd);
  }
  Trade(5000);
  Refresh();
  chart->OnDataNotify(kHqsTick, kTAObjStock, TRUE);
  EXPECT_EQ(NewestBar().close, key.GetField(kFieldLast));
}

}  // namespace

namespace {

// A pane that keeps plain keys still gets a chart: the window reads the symbol through a key of its own.
TEST_F(TAChartRangeTest, PaneWithPlainKeyShowsTheChart) {
  KeepHistory(kRangeTestAllHistory);
  Configure(kTAObjDaily, 3);
  Bind(60000);
  CStockKey plain;
  ASSERT_TRUE(plain.Setup(kTAObjStock, 0, nullptr, "", 1, 0));
  pane.key = &plain;
  CreateChart(900);
  LoadWithRoom(100);
  EXPECT_GT(chart->GetTAObj()->GetBarCount(), 1000);
  Trade(5000);
  plain.UpdateQuote();
  plain.UpdateTick(1, 0, 0);
  ASSERT_TRUE(chart->DoUpdateTick(FALSE));
  EXPECT_EQ(NewestBar().close, plain.GetField(kFieldLast));
  chart->DestroyWindow();
  chart = nullptr;
}

}  // namespace

namespace {

// A minute chart at the end fills its empty slots bar by bar (the range stays, the margin shrinks) and, once
// they are used up, takes the stored margin again with the view moved to the end.
TEST_F(TAChartRangeTest, MinuteChartUsesUpItsMarginThenStartsAgain) {
  constexpr int kMargin = 3;
  KeepHistory(kRangeTestAllHistory);
  Configure(kRangeTestMinute, kMargin);
  Bind(60000);
  CreateChart(900);
  LoadWithRoom(100);
  const CTAObj* object = chart->GetTAObj();
  ASSERT_EQ(object->m_rightMarginBars, kMargin);
  int shrunk = 0, restarted = 0;
  for (int minute = 0; minute < 2 * (kMargin + 1) + 1; ++minute) {
    const int margin = object->m_rightMarginBars;
    const int bars = object->GetBarCount();
    const int last = chart->GetLastVisible();
    Trade(60000);
    Refresh();
    ASSERT_TRUE(chart->DoUpdateTick(FALSE));
    const int added = object->GetBarCount() - bars;
    // The empty slots right of the newest bar are always the margin, and the view ends with them.
    EXPECT_EQ(chart->GetTotalSlots(), object->GetBarCount() + object->m_rightMarginBars);
    EXPECT_EQ(chart->GetLastVisible(), chart->GetTotalSlots() - 1);
    if (added != 1) continue;
    if (margin > 0) {
      EXPECT_EQ(object->m_rightMarginBars, margin - 1);
      EXPECT_EQ(chart->GetLastVisible(), last);
      ++shrunk;
    } else {
      EXPECT_EQ(object->m_rightMarginBars, kMargin);
      EXPECT_EQ(chart->GetLastVisible(), last + 1 + kMargin);
      ++restarted;
    }
  }
  EXPECT_GT(shrunk, 0);
  EXPECT_GT(restarted, 0);
}

// The first record in which two chart objects' bar windows differ, with both records ("" when none).
std::string WindowDifference(const CTAObj& live, const CTAObj& fresh) {
  const std::shared_ptr<CHistData> a = live.GetMainDataSet(), b = fresh.GetMainDataSet();
  if (!a || !b) return "no bar window";
  if (!(BarWindowNumbers::Of(*a) == BarWindowNumbers::Of(*b)) || a->GetCapacity() != b->GetCapacity())
    return "other window numbers";
  const auto* x = static_cast<const KBar*>(a->GetDataArray());
  const auto* y = static_cast<const KBar*>(b->GetDataArray());
  const auto fields = [](const KBar& k) {
    return std::tie(k.date, k.tradingDate, k.time, k.volume, k.open, k.high, k.low, k.close);
  };
  const auto text = [](const KBar& k) {
    return std::to_string(k.date) + " " + std::to_string(k.time) + " volume " + std::to_string(k.volume) + " " +
           std::to_string(k.open) + "/" + std::to_string(k.high) + "/" + std::to_string(k.low) + "/" +
           std::to_string(k.close);
  };
  for (int i = 0; i < a->GetCapacity(); ++i)
    if (fields(x[i]) != fields(y[i]))
      return "record " + std::to_string(i) + ": " + text(x[i]) + ", afresh " + text(y[i]);
  return std::string();
}

// What a paint reads of the bars is the chart object's bar window. While the minutes add bars (using up the
// margin and starting it again, or, without a margin, moving the full window on), the window holds exactly what
// a chart opened afresh at that moment on the same margin holds; scrolled back and returned to the end, the chart
// paints exactly what it painted before. A slot that kept a bar of an earlier window would show in either.
TEST_F(TAChartRangeTest, AMovedWindowAndAGrowingHistoryShowOnlyTheirOwnBars) {
  for (int margin : {3, 0}) {
    SCOPED_TRACE("margin " + std::to_string(margin));
    KeepHistory(kRangeTestAllHistory);
    Configure(kRangeTestMinute, margin);
    Bind(60000);
    CreateChart(900);
    LoadWithRoom(100);
    const CTAObj* object = chart->GetTAObj();
    int added = 0, restarted = 0;
    // Steps of two thirds of a minute: the newest bar is met half-traded and grows after it was shown.
    for (int step = 0; step < 3 * (margin + 1) + 2; ++step) {
      SCOPED_TRACE("step " + std::to_string(step));
      const int bars = object->GetBarCount();
      const int left = object->m_rightMarginBars;
      Trade(40000);
      Refresh();
      ASSERT_TRUE(chart->DoUpdateTick(FALSE));
      added += object->GetBarCount() - bars;
      restarted += object->m_rightMarginBars > left ? 1 : 0;
      // A chart opened now with the margin the live one has left; the settings keep their own margin.
      modeData.SetNullSize(kRangeTestMinute, object->m_rightMarginBars);
      CRect client;
      chart->GetClientRect(&client);
      auto* fresh = new CTAChartWnd;  // deletes itself with its window
      ASSERT_TRUE(fresh->Create(std::string(), std::string(), WS_CHILD | WS_VISIBLE, client, &pane, 2));
      fresh->SetNeedRecalc();
      const BOOL loaded = fresh->PrepareChart(&key, kRangeTestMinute, FALSE);
      modeData.SetNullSize(kRangeTestMinute, margin);
      EXPECT_TRUE(loaded);
      EXPECT_EQ(fresh->GetTotalSlots(), chart->GetTotalSlots());
      EXPECT_EQ(fresh->GetLastVisible(), chart->GetLastVisible());
      EXPECT_EQ(WindowDifference(*object, *fresh->GetTAObj()), "");
      fresh->DestroyWindow();
    }
    EXPECT_GT(added, margin);
    if (margin > 0) { EXPECT_GT(restarted, 0); }

    const WindowPicture before(chart);
    ASSERT_TRUE(before.ok);
    const int first = chart->GetFirstVisible(), last = chart->GetLastVisible();
    ASSERT_TRUE(chart->Scroll(-300));
    ASSERT_EQ(chart->GetLastVisible(), last - 300);
    const WindowPicture back(chart);  // the window scrolled back is painted
    ASSERT_TRUE(back.ok);
    ASSERT_TRUE(chart->Scroll(300));
    ASSERT_EQ(chart->GetFirstVisible(), first);
    ASSERT_EQ(chart->GetLastVisible(), last);
    const WindowPicture after(chart);
    ASSERT_TRUE(after.ok);
    CRect client;
    chart->GetClientRect(&client);
    int differ = 0, moved = 0;
    for (int y = client.top; y < client.bottom; ++y)
      for (int x = client.left; x < client.right; ++x) {
        differ += before.At(x, y) != after.At(x, y) ? 1 : 0;
        moved += before.At(x, y) != back.At(x, y) ? 1 : 0;
      }
    EXPECT_EQ(differ, 0);
    EXPECT_GT(moved, client.Width());  // the scrolled-back view showed other bars
    chart->DestroyWindow();
    chart = nullptr;
    pane.DestroyWindow();
  }
}

}  // namespace

namespace {

// Settings applied from the sheet: a sub chart fewer rebuilds the indicators over the same bars, another
// frequency loads its own bars; both show the newest slot.
TEST_F(TAChartRangeTest, AppliedSettingsRebuildTheChart) {
  KeepHistory(kRangeTestAllHistory);
  Configure(kTAObjDaily, 3);
  Bind(60000);
  CreateChart(900);
  LoadWithRoom(100);
  const int dailyBars = chart->GetTAObj()->GetBarCount();
  ASSERT_EQ(chart->GetChartCount(), 4);
  ASSERT_EQ(chart->GetTAObj()->m_subIndicators.size(), 3U);

  CKChartModeData fewer(modeData);
  fewer.GetSubParam(kTAObjDaily, 2)->SetShown(FALSE);
  chart->OnModeDataApplied(modeData, fewer, FALSE);
  EXPECT_EQ(chart->GetChartCount(), 3);
  EXPECT_EQ(chart->GetTAObj()->m_subIndicators.size(), 2U);
  EXPECT_EQ(chart->GetTAObj()->GetBarCount(), dailyBars);
  EXPECT_EQ(chart->GetLastVisible(), chart->GetTotalSlots() - 1);

  constexpr int kWeekly = 9;
  CKChartModeData weekly(modeData);
  weekly.SetFreq(kWeekly);
  chart->OnModeDataApplied(modeData, weekly, FALSE);
  const int weeklyBars = chart->GetTAObj()->GetBarCount();
  EXPECT_GT(weeklyBars, dailyBars / 6);
  EXPECT_LT(weeklyBars, dailyBars / 4);
  EXPECT_EQ(chart->GetLastVisible(), chart->GetTotalSlots() - 1);
}

}  // namespace

namespace {

// Every reload shows the newest bars again, wherever the view was; a login state other than 0 keeps the view.
TEST_F(TAChartRangeTest, ReloadsShowTheNewestBars) {
  KeepHistory(kRangeTestAllHistory);
  Configure(kTAObjDaily, 3);
  Bind(60000);
  CreateChart(900);
  LoadWithRoom(100);
  struct Row {
    const char* name;
    void (*reload)(CTAChartWnd&);
    bool toEnd;
  };
  const Row kRows[] = {
      {"OnReload", [](CTAChartWnd& c) { c.OnReload(); }, true},
      {"RecalcAll", [](CTAChartWnd& c) { c.RecalcAll(); }, true},
      {"OnLoginState 0", [](CTAChartWnd& c) { c.OnLoginState(0); }, true},
      {"OnLoginState 1", [](CTAChartWnd& c) { c.OnLoginState(1); }, false},
      {"OnSymbolChanged", [](CTAChartWnd& c) { c.OnSymbolChanged(); }, true},
      {"OnFrequencyChanged", [](CTAChartWnd& c) { c.OnFrequencyChanged(); }, true},
  };
  for (const Row& r : kRows) {
    SCOPED_TRACE(r.name);
    ASSERT_TRUE(chart->Scroll(-300));
    const int first = chart->GetFirstVisible();
    r.reload(*chart);
    if (r.toEnd) {
      EXPECT_EQ(chart->GetLastVisible(), chart->GetTotalSlots() - 1);
      EXPECT_EQ(pane.scroll.nPos, chart->GetFirstVisible());
    } else {
      EXPECT_EQ(chart->GetFirstVisible(), first);
    }
    if (!r.toEnd) chart->OnReload();
  }
}

}  // namespace

namespace {

// A notification buffer of server indicator data as the market library posts it: symbol, data type, text.
std::vector<char> TADataPayload(const std::string& symbol, int type, const std::string& text) {
  std::vector<char> buffer(HQ_NOTIFY_SIZE, 0);
  std::memcpy(buffer.data(), symbol.c_str(), symbol.size());
  const std::int32_t value = type;
  std::memcpy(buffer.data() + HQ_OFS_TA_TYPE, &value, sizeof value);
  std::memcpy(buffer.data() + HQ_OFS_TA_TEXT, text.c_str(), text.size());
  return buffer;
}

// Server data of a shown sub chart's data type and parameter text repaints the whole chart at once; data of
// another type or text changes nothing.
TEST_F(TAChartRangeTest, ServerDataOfAShownSubChartIsLoadedAgain) {
  KeepHistory(kRangeTestAllHistory);
  Configure(kTAObjDaily, 3);
  constexpr int kServerIndicator = 1;
  CKChartSubParam* sub = modeData.GetSubParam(kTAObjDaily, 1);
  sub->SetID(0, kchart::kGroupOther);
  sub->SetID(1, kServerIndicator);
  modeData.SetSubParamDefaults(kTAObjDaily, *sub);
  Bind(60000);
  CreateChart(900);
  LoadWithRoom(100);
  const int type = GetTADataType(kServerIndicator);
  const std::string text = BuildParamText(sub, &key);
  CRect client;
  chart->GetClientRect(&client);
  const HWND hwnd = chart->GetSafeHwnd();
  const struct {
    const char* name;
    int type;
    std::string text;
    bool repainted;
  } kRows[] = {
      {"its type and text", type, text, true},
      {"another text", type, text + "x", false},
      {"another type", type + 1, text, false},
  };
  for (const auto& row : kRows) {
    bool whole = false;
    CWnd::SetInvalidateObserver([&](HWND target, const CRect& rect) { whole = whole || (target == hwnd && rect == client); });
    const std::vector<char> payload = TADataPayload(kTAObjStock, row.type, row.text);
    chart->OnDataNotify(HQ_NOTIFY_TA_DATA, payload.data(), TRUE);
    CWnd::SetInvalidateObserver(nullptr);
    EXPECT_EQ(whole, row.repainted) << row.name;
  }
}

// On a tick chart the list notification converts the trades again in place: the range is not reloaded (a view
// scrolled back keeps its slots) and the chart is repainted; another symbol's notification is passed over.
TEST_F(TAChartRangeTest, ListNotificationOfATickChartKeepsItsRange) {
  KeepHistory(kRangeTestAllHistory);
  Configure(CFrequencyUtility::kTick, 3);
  Bind(60000);
  for (int i = 0; i < 5; ++i) Trade(4000);
  Refresh();
  CreateChart(900);
  LoadWithRoom(30);
  ASSERT_GT(chart->GetTAObj()->GetBarCount(), 1);
  chart->Scroll(-1);
  const KBar newest = NewestBar();
  const int first = chart->GetFirstVisible(), last = chart->GetLastVisible(), bars = chart->GetTAObj()->GetBarCount();
  CRect client;
  chart->GetClientRect(&client);
  const HWND hwnd = chart->GetSafeHwnd();
  const std::string other = "2317.TW";
  for (const char* symbol : {other.c_str(), kTAObjStock}) {
    SCOPED_TRACE(symbol);
    const bool ours = symbol == std::string(kTAObjStock);
    Trade(4000);
    Refresh();
    bool whole = false;
    CWnd::SetInvalidateObserver([&](HWND target, const CRect& rect) { whole = whole || (target == hwnd && rect == client); });
    chart->OnDataNotify(kHqsListQuote, symbol, TRUE);
    CWnd::SetInvalidateObserver(nullptr);
    EXPECT_EQ(whole, ours);
    EXPECT_EQ(chart->GetFirstVisible(), first);
    EXPECT_EQ(chart->GetLastVisible(), last);
    EXPECT_EQ(chart->GetTAObj()->GetBarCount(), bars) << "no reload, no new bar";
    EXPECT_EQ(NewestBar().close, newest.close) << "the converted trades are the same";
  }
}

}  // namespace
