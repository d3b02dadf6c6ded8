// End to end over the simulated market, offscreen: a page holding a K-chart pane of a stock, five years of daily
// bars with MA 5/10/20 over volume, MACD and KD; zoom in, out and reset from the pane's buttons; scrolling by keys
// and by the scroll bar; then the market goes on and the newest bar follows every trade while the title line's
// live bars agree with it, and a view scrolled back stays where it is. The same on a minute code. A picture of the
// pane is written for a person to look at.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "data/MarketFeed.h"
#include "data/SSSymbolFile.h"
#include "data/ToolData.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/HistStore.h"
#include "ext/symbols/ListID.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "pages/model/MultiPageData.h"
#include "pages/model/PageData.h"
#include "pages/model/PaneData.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Messages.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/PaintNow.h"
#include "ta/chartwnd/tests/KChartMarketPageFixture.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TAChartWnd.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/TAObj.h"

namespace {

constexpr const char* kKmStock = "2330.TW";
constexpr int kKmDaily = 8;
constexpr int kKmMinute = 2;
constexpr UINT kKmZoomOut = 8552;
constexpr UINT kKmZoomIn = 8553;
constexpr UINT kKmZoomReset = 8554;
constexpr std::uint64_t kKmSeed = 31;
// Five years of trading days.
constexpr int kKmFiveYears = 1200;

std::filesystem::path KmPictureFolder() {
  const char* env = std::getenv("VK_TEST_OUTPUT");
  std::filesystem::path folder = env != nullptr && *env != '\0' ? std::filesystem::path(env)
                                                                 : std::filesystem::current_path() / "test-output";
  std::filesystem::create_directories(folder);
  return folder;
}

class KChartPaneMarketTest : public KChartMarketPageTestBase {
 protected:
  KChartPaneMarketTest() : KChartMarketPageTestBase(kKmSeed) {}
  void SetUp() override {
    KChartMarketPageTestBase::SetUp();
    // The morning's first minute of trading.
    Trade(60000);
  }
  // The market runs; every trade's notification reaches the page through the stock manager.
  void Trade(int milliseconds) {
    HQTestAdvance(milliseconds);
    ::SendMessage(stockMgr.GetSafeHwnd(), WM_HQ_DATA_NOTIFY, kHqsTick, reinterpret_cast<LPARAM>(kKmStock));
  }
  // A page of one K-chart pane on the stock at a zoom level: MA 5/10/20 over volume, MACD and KD.
  void OpenChart(int freq, int zoom = kchart::kDefaultZoom) {
    Open({{PM_KCHART}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CKChartModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_KCHART));
      ASSERT_NE(data, nullptr);
      data->SetSymbolID(kKmStock, TRUE, 0);
      data->SetFreq(freq);
      data->SetStatusIdx(zoom);
      data->Validate();
      CKChartMainParam* main = data->GetMainParam(freq);
      main->SetChartType(kchart::kStyleCandles);
      for (int i = 0; i < static_cast<int>(kchart::kMACount); ++i) main->SetMA(i, i < 3);
      const int periods[] = {5, 10, 20};
      for (int i = 0; i < 3; ++i) main->SetMAParam(i, periods[i]);
      const int groups[] = {kchart::kGroupVolume, kchart::kGroupOscillator, kchart::kGroupOscillator};
      const int ids[] = {2001, 1004, 1002};
      for (int i = 0; i < kchart::kSubChartCount; ++i) {
        CKChartSubParam* sub = data->GetSubParam(freq, i);
        sub->SetShown(i < 3 ? TRUE : FALSE);
        if (i >= 3) continue;
        sub->SetID(0, groups[i]);
        sub->SetID(1, ids[i]);
        data->SetSubParamDefaults(freq, *sub);
      }
    });
    ASSERT_NE(Pane(), nullptr);
    ASSERT_NE(Chart(), nullptr);
  }
  CKChartPaneWnd* Pane() const { return dynamic_cast<CKChartPaneWnd*>(page->Frame(0)->GetCurPane()); }
  CTAChartWnd* Chart() const { return dynamic_cast<CTAChartWnd*>(Pane()->GetChartWnd()); }
  CKChartModeData* Data() const { return Pane()->GetKModeData(); }
  // The newest real bar of the chart object's window.
  KBar NewestBar() const {
    const std::shared_ptr<CHistData> main = Chart()->GetTAObj()->GetMainDataSet();
    const auto* bars = static_cast<const KBar*>(main->GetDataArray());
    return bars[main->GetStart() + main->GetCount() - 1];
  }
  // A click on the pane's button of a command, as the user makes it.
  void Click(UINT id) {
    for (int i = 0; i < kpane::kButtonCount; ++i)
      if (kpane::kButtonIds[i] == id) {
        ASSERT_TRUE(Pane()->GetButton(i)->ClickAsUser()) << id;
        return;
      }
    FAIL() << "no button " << id;
  }
  // A key pressed in the pane.
  void Key(UINT key) { Pane()->SendMessage(WM_KEYDOWN, key, 0); }
  // The chart object's window holds the bars of the view, so the chart has something to draw.
  void ExpectBarsShown() const {
    const std::shared_ptr<CHistData> main = Chart()->GetTAObj()->GetMainDataSet();
    ASSERT_TRUE(main);
    EXPECT_GT(main->GetCount(), 0);
  }
  void ExpectAtNewest() const {
    EXPECT_EQ(Chart()->GetLastVisible(), Chart()->GetTotalSlots() - 1);
    SCROLLINFO info;
    info.fMask = SIF_ALL;
    ASSERT_TRUE(Pane()->GetChartScrollInfo(info));
    EXPECT_EQ(info.nPos + static_cast<int>(info.nPage) - 1, info.nMax) << "the scroll bar shows the end";
  }
  // The newest bar follows trades: its close the last price, high and low only widening, the volume growing; the
  // pane's live buffer holds the same newest bar.
  void ExpectNewestBarFollowsTrades() {
    int grew = 0;
    for (int step = 0; step < 8; ++step) {
      SCOPED_TRACE("trade step " + std::to_string(step));
      const KBar before = NewestBar();
      const int barsBefore = Chart()->GetTAObj()->GetBarCount();
      Trade(3000);
      CStockKey* key = Pane()->GetStockKey();
      ASSERT_NE(key, nullptr);
      const KBar after = NewestBar();
      EXPECT_EQ(after.close, key->GetField(kFieldLast));
      ExpectAtNewest();
      ExpectLiveBarsAgree();
      if (Chart()->GetTAObj()->GetBarCount() != barsBefore) continue;  // a new minute began
      EXPECT_GE(after.high, before.high);
      EXPECT_LE(after.low, before.low);
      EXPECT_GE(after.volume, before.volume);
      if (after.volume > before.volume) ++grew;
    }
    EXPECT_GT(grew, 0);
  }
  // The title line's three live bars are the chart's three newest bars.
  void ExpectLiveBarsAgree() const {
    const std::shared_ptr<CHistData> main = Chart()->GetTAObj()->GetMainDataSet();
    ASSERT_TRUE(main);
    ASSERT_GE(main->GetCount(), CKChartLiveBuffer::kSize);
    const auto* bars = static_cast<const KBar*>(main->GetDataArray());
    const KBar* live = Pane()->GetLatestBars();
    for (int i = 0; i < CKChartLiveBuffer::kSize; ++i) {
      const KBar& bar = bars[main->GetStart() + main->GetCount() - CKChartLiveBuffer::kSize + i];
      SCOPED_TRACE("live bar " + std::to_string(i));
      EXPECT_EQ(live[i].date, bar.date);
      EXPECT_EQ(live[i].open, bar.open);
      EXPECT_EQ(live[i].high, bar.high);
      EXPECT_EQ(live[i].low, bar.low);
      EXPECT_EQ(live[i].close, bar.close);
      EXPECT_DOUBLE_EQ(live[i].volume, bar.volume);
      EXPECT_EQ(live[i].time, bar.time);
    }
  }
  // Scrolled back, the view keeps its slots while the market goes on.
  void ExpectScrolledBackViewStays() {
    Chart()->ScrollChart(-300);
    const int first = Chart()->GetFirstVisible(), last = Chart()->GetLastVisible();
    ASSERT_LT(last, Chart()->GetTotalSlots() - 1);
    for (int step = 0; step < 3; ++step) {
      Trade(30000);
      EXPECT_EQ(Chart()->GetFirstVisible(), first);
      EXPECT_EQ(Chart()->GetLastVisible(), last);
    }
  }
};

TEST_F(KChartPaneMarketTest, DailyChartZoomsScrollsAndFollowsTheMarket) {
  OpenChart(kKmDaily);
  CTAChartWnd* chart = Chart();
  const int bars = chart->GetTAObj()->GetBarCount();
  ASSERT_GT(bars, kKmFiveYears) << "five years of days";
  ASSERT_EQ(chart->GetChartCount(), 4) << "the main chart, volume, MACD and KD";
  ExpectAtNewest();
  ExpectBarsShown();

  // Zoom from the pane's buttons: wider bars show fewer of them, narrower more; the view stays at the newest slot.
  const int defaultWidth = Data()->GetBarWidth();
  const int defaultVisible = chart->GetVisibleBars();
  const struct {
    UINT command;
    int widthSign;  // the bar width against the default
  } kZoom[] = {{kKmZoomIn, 1}, {kKmZoomReset, 0}, {kKmZoomOut, -1}, {kKmZoomReset, 0}};
  for (const auto& row : kZoom) {
    SCOPED_TRACE("command " + std::to_string(row.command));
    Click(row.command);
    const int width = Data()->GetBarWidth();
    EXPECT_EQ((width > defaultWidth) - (width < defaultWidth), row.widthSign);
    EXPECT_EQ((chart->GetVisibleBars() < defaultVisible) - (chart->GetVisibleBars() > defaultVisible), row.widthSign);
    ExpectAtNewest();
    ExpectBarsShown();
  }

  // Scrolling by the pane's scroll bar: one slot back, then a page back, then one slot forward.
  const int last = chart->GetLastVisible();
  Pane()->SendMessage(WM_HSCROLL, SB_LINELEFT, 0);
  EXPECT_EQ(chart->GetLastVisible(), last - 1);
  Pane()->SendMessage(WM_HSCROLL, SB_PAGELEFT, 0);
  EXPECT_EQ(chart->GetLastVisible(), last - 1 - (chart->GetVisibleBars() - 1));
  Pane()->SendMessage(WM_HSCROLL, SB_LINERIGHT, 0);
  EXPECT_EQ(chart->GetLastVisible(), last - (chart->GetVisibleBars() - 1));
  ExpectBarsShown();
  // By keys. Keyboard type 0: Left and Right one bar.
  const BOOL keyboardType = g_pSysParam->GetKeyBoardType();
  g_pSysParam->SetKeyBoardType(0);
  const int before = chart->GetLastVisible();
  Key(VK_RIGHT);
  EXPECT_EQ(chart->GetLastVisible(), before + 1);
  Key(VK_LEFT);
  Key(VK_LEFT);
  EXPECT_EQ(chart->GetLastVisible(), before - 1);
  ExpectBarsShown();
  // Keyboard type 1: End the newest bar.
  g_pSysParam->SetKeyBoardType(1);
  Key(VK_END);
  ExpectAtNewest();
  ExpectBarsShown();

  ExpectNewestBarFollowsTrades();
  Pane()->UpdateWindow();
  const std::filesystem::path path = KmPictureFolder() / "k-chart-pane-daily.png";
  EXPECT_TRUE(RenderToPng(Pane(), path.string())) << path;
  EXPECT_GT(std::filesystem::file_size(path), 0U);
  ExpectScrolledBackViewStays();

  // Home the first bar, End the newest again.
  Key(VK_HOME);
  EXPECT_EQ(chart->GetFirstVisible(), 0);
  ExpectBarsShown();
  Key(VK_END);
  ExpectAtNewest();
  ExpectBarsShown();
  g_pSysParam->SetKeyBoardType(keyboardType);
}

TEST_F(KChartPaneMarketTest, AStoredZoomLevelOutsideTheStepsDrawsNoBarsUntilTheResetBringsTheDefault) {
  OpenChart(kKmDaily, 22);
  CTAChartWnd* chart = Chart();
  EXPECT_EQ(Data()->GetBarWidth(), 0);
  EXPECT_EQ(chart->GetVisibleBars(), 0) << "no width, no bars: nothing is divided by it";
  EXPECT_TRUE(PaintNow(chart, nullptr));
  Trade(3000);
  // Neither zoom step leads out of an unknown level.
  for (UINT command : {kKmZoomIn, kKmZoomOut}) {
    Click(command);
    EXPECT_EQ(Data()->GetStatusIdx(), 22) << command;
  }
  Click(kKmZoomReset);
  EXPECT_EQ(Data()->GetStatusIdx(), kchart::kDefaultZoom);
  EXPECT_EQ(Data()->GetBarWidth(), 8);
  EXPECT_GT(chart->GetVisibleBars(), 0);
  ExpectAtNewest();
  ExpectBarsShown();
}

TEST_F(KChartPaneMarketTest, MinuteChartFollowsTheMarket) {
  OpenChart(kKmMinute);
  ASSERT_GT(Chart()->GetTAObj()->GetBarCount(), 0);
  ExpectAtNewest();
  ExpectNewestBarFollowsTrades();
  ExpectScrolledBackViewStays();
  const std::filesystem::path path = KmPictureFolder() / "k-chart-pane-minute.png";
  EXPECT_TRUE(RenderToPng(Pane(), path.string())) << path;
}

}  // namespace

namespace {

// A stored record of the pane whose points hold the chart's figure, as the K charts keep their drawings.
std::string KmStoredFigure(int type, const std::string& areaKey, int freq, const std::array<ToolPoint, 3>& points) {
  ToolData figure;
  figure.nType = type;
  figure.strAreaKey = areaKey;
  figure.nFreq = freq;
  figure.points = points;
  return std::to_string(type) + ";0;0;-1;-1;" + areaKey + ";" + CSSSymbolFile::FormatToolRecord(std::string(), figure);
}

ToolData KmFigureOf(const std::string& record) {
  ToolData figure;
  // The figure follows the record's six head fields.
  size_t at = 0;
  for (int field = 0; field < 6; ++field) at = record.find(';', at) + 1;
  CSSSymbolFile::ParseToolRecord(std::string(), record.substr(at), figure);
  return figure;
}

ToolPoint KmPoint(int date, int index) {
  ToolPoint point;
  point.nDate = date;
  point.nBarIndex = index;
  point.dPrice = 100.0;
  return point;
}

// After the data changed, the figures of the frequency in use find their bars again by date; a point whose bar is
// not in the data moves by the history bars while that stays inside the data; figures of other frequencies stay.
// Without a shift only points without a bar are looked up, and placed points get their dates.
TEST_F(KChartPaneMarketTest, StoredFiguresFollowTheirBarsWhenTheDataChange) {
  OpenChart(kKmDaily);
  CTAChartWnd* chart = Chart();
  CPaneData* paneData = chart->GetPaneData();
  ASSERT_NE(paneData, nullptr);
  const int bars = chart->GetTAObj()->GetBarCount();
  const int history = bars - chart->GetTAObj()->GetRealtimeBarCount();
  const std::shared_ptr<CHistData> main = chart->GetTAObj()->GetMainDataSet();
  const auto* window = static_cast<const KBar*>(main->GetDataArray());
  const int newestAt = main->GetStart() + main->GetCount() - 1;
  const int newest = window[newestAt].date;
  const int earlier = window[newestAt - 10].date;
  constexpr int kNoSuchDate = 19000101;
  constexpr int kWeekly = 9;

  const std::string weekly = KmStoredFigure(1, "2", kWeekly, {KmPoint(newest, 0), KmPoint(newest, 0), KmPoint(newest, 0)});
  paneData->AddToolData(KmStoredFigure(1, "2", kKmDaily, {KmPoint(newest, 0), KmPoint(earlier, 0), KmPoint(kNoSuchDate, 0)}));
  paneData->AddToolData(KmStoredFigure(1, "2", kKmDaily, {KmPoint(kNoSuchDate, bars - history), KmPoint(newest, 3), KmPoint(newest, 3)}));
  paneData->AddToolData(weekly);
  chart->SyncToolAnchors(TRUE);
  const std::vector<std::string> after = paneData->GetToolDataList();
  ASSERT_EQ(after.size(), 3u);
  const ToolData first = KmFigureOf(after[0]);
  EXPECT_EQ(first.points[0].nBarIndex, bars - 1) << "the newest bar";
  EXPECT_EQ(first.points[1].nBarIndex, bars - 11);
  EXPECT_EQ(first.points[2].nBarIndex, history > 0 && history < bars ? history : 0) << "moved by the history bars";
  EXPECT_EQ(KmFigureOf(after[1]).points[0].nBarIndex, bars - history) << "a move that would leave the data is not made";
  EXPECT_EQ(after[2], weekly) << "another frequency";
  EXPECT_NE(paneData->GetToolDataCommand().find(after[0]), std::string::npos) << "the list was stored";

  paneData->RemoveToolData({});
  paneData->AddToolData(KmStoredFigure(1, "2", kKmDaily, {KmPoint(newest, -1), KmPoint(0, 5), KmPoint(0, 5)}));
  paneData->AddToolData(KmStoredFigure(1, "2", kKmDaily, {KmPoint(0, bars - 11), KmPoint(0, bars - 11), KmPoint(0, bars - 11)}));
  chart->SyncToolAnchors(FALSE);
  const ToolData unplaced = KmFigureOf(paneData->GetToolDataList()[0]);
  EXPECT_EQ(unplaced.points[0].nBarIndex, bars - 1) << "a point without a bar is looked up";
  EXPECT_EQ(unplaced.points[1].nBarIndex, 5);
  EXPECT_EQ(unplaced.points[1].nDate, 0) << "dates are filled only when every point has a bar";
  const ToolData placed = KmFigureOf(paneData->GetToolDataList()[1]);
  for (const ToolPoint& point : placed.points) EXPECT_EQ(point.nDate, earlier);
}

// An arrow key moving a tool's point past the last shown bar scrolls the chart one bar on, and the point is the
// bar now at the view's end; past the first shown bar the same to the left.
TEST_F(KChartPaneMarketTest, AToolPointMovedPastTheShownBarsScrollsTheChart) {
  OpenChart(kKmDaily);
  CTAChartWnd* chart = Chart();
  ASSERT_TRUE(chart->Scroll(-20));
  const int shown = chart->GetLastVisible() - chart->GetFirstVisible();
  for (const int step : {1, -1}) {
    SCOPED_TRACE(step);
    const int first = chart->GetFirstVisible();
    CToolLogicPoint in;
    in.nBarOffset = step > 0 ? shown : 0;
    in.dPrice = 100.0;
    CToolLogicPoint out;
    ASSERT_TRUE(chart->NudgeLogical(0, &in, &out, step, 0, nullptr, nullptr, nullptr));
    EXPECT_EQ(chart->GetFirstVisible(), first + step);
    EXPECT_EQ(out.nBarOffset, in.nBarOffset) << "at the same place in the view";
    const std::shared_ptr<CHistData> main = chart->GetTAObj()->GetMainDataSet();
    const auto* bars = static_cast<const KBar*>(main->GetDataArray());
    EXPECT_EQ(out.nDate, bars[main->GetStart() + out.nBarOffset].date) << "the bar now there";
  }
}

// Every trade repaints the main chart under a stored horizontal line of the main chart at this frequency, and
// not under one of another frequency.
TEST_F(KChartPaneMarketTest, AStoredHorizontalLineRepaintsTheMainChartOnEveryTrade) {
  OpenChart(kKmDaily);
  Data()->SetShowHighLowPrice(FALSE);
  CTAChartWnd* chart = Chart();
  CPaneData* paneData = chart->GetPaneData();
  ASSERT_NE(paneData, nullptr);
  const CRect mainArea = chart->GetAreaRects()[0];
  const HWND hwnd = chart->GetSafeHwnd();
  const ToolPoint point = KmPoint(0, 0);
  for (int freq : {9, kKmDaily}) {
    SCOPED_TRACE(freq);
    paneData->RemoveToolData({});
    paneData->AddToolData(KmStoredFigure(11, "2", freq, {point, point, point}));
    bool repainted = false;
    CWnd::SetInvalidateObserver([&](HWND target, const CRect& rect) { repainted = repainted || (target == hwnd && rect == mainArea); });
    Trade(3000);
    CWnd::SetInvalidateObserver(nullptr);
    EXPECT_EQ(repainted, freq == kKmDaily);
  }
}

}  // namespace
