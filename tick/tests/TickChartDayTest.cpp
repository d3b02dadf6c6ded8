// The intraday chart end to end on the simulated market: a tick pane follows a stock through its trading day
// (the simulated clock driven across the session), the tick-index and seconds charts, a futures day over its
// night and day sessions, and a chart with a benchmark and the indicator area. Each run checks what can go wrong
// on the painted window (series in their areas, the last minute at its x, nothing drawn in the close's tail or
// across a session gap, the benchmark line present) and leaves a PNG for a person to look at.
#include <algorithm>
#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "controls/tests/WindowPicture.h"
#include "data/MarketFeed.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/symbols/SymbolConstants.h"
#include "frame/Monitor.h"
#include "platform/ui/Screenshot.h"
#include "platform/ui/Wnd.h"
#include "tick/BenchList.h"
#include "testsupport/PictureFolder.h"
#include "tick/tests/TickChartFixture.h"

namespace {

constexpr const char* kDayStock = "2330.TW";
constexpr const char* kDayIndex = "TSE.TW";
constexpr const char* kDayFutures = "TXF00.TF";
constexpr int kDaySeed = 29;
constexpr int kDayRate = 10;  // trades a second over the market's open symbols
constexpr int kDayWidth = 900;
constexpr int kDayHeight = 560;
constexpr int kDayScreenWidth = 1920;
constexpr int kDayScreenHeight = 1080;
// The simulated market opens its first day at 09:00.
constexpr int kDayStartSeconds = 9 * 3600;
// Colour-set indexes of the series.
constexpr int kDayLineRising = 76;
constexpr int kDayLineFalling = 77;
constexpr int kDayLineFlat = 78;
constexpr int kDayVolume = 75;
constexpr int kDayAverage = 476;
constexpr int kDayCdpLine = 441;
constexpr int kDayFirstBenchmark = 79;
constexpr int kDayMinuteSeries = 50;
constexpr int kDayTradeSeries = 1;
// A line one pixel wide may land a pixel either side of the x its time maps to.
constexpr int kDaySlack = 2;

// Where pixels of some colours lie inside a rectangle of a picture.
struct Ink {
  int count = 0;
  int left = INT_MAX;
  int right = -1;
};

Ink InkIn(const WindowPicture& picture, const CRect& rect, const std::vector<COLORREF>& colours) {
  Ink ink;
  for (int y = rect.top; y < rect.bottom; ++y) {
    for (int x = rect.left; x < rect.right; ++x) {
      if (std::find(colours.begin(), colours.end(), picture.At(x, y)) == colours.end()) continue;
      ++ink.count;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
    }
  }
  return ink;
}

// The scheme the tests paint with: the shipped one, with each series in a colour of its own (the shipped scheme
// shares one grey among the line, the volume and the axis texts), so the picture tells the series apart.
struct DayColour {
  int index;
  int r, g, b;
};
constexpr DayColour kDayColours[] = {
    {kDayLineRising, 250, 10, 10}, {kDayLineFalling, 10, 250, 10}, {kDayLineFlat, 250, 160, 10},
    {kDayVolume, 10, 120, 250},    {kDayAverage, 250, 10, 250},    {kDayCdpLine, 10, 250, 250},
};

std::string DaySchemeXml() {
  std::ifstream file(std::string(VK_SOURCE_DIR) + "/res/colors/" + std::to_string(kColorResource) + ".xml");
  std::stringstream text;
  text << file.rdbuf();
  std::string xml = text.str();
  for (const DayColour& c : kDayColours) {
    const std::regex entry("<color ID='" + std::to_string(c.index) + "' R='[0-9]+' G='[0-9]+' B='[0-9]+'/>");
    xml = std::regex_replace(xml, entry,
                             "<color ID='" + std::to_string(c.index) + "' R='" + std::to_string(c.r) + "' G='" +
                                 std::to_string(c.g) + "' B='" + std::to_string(c.b) + "'/>");
  }
  return xml;
}

class TickChartDayTest : public TickChartTest {
 protected:
  void SetUp() override {
    // The trading date and the clock texts come from local time: the market's own zone.
    const char* zone = std::getenv("TZ");
    hadZone = zone != nullptr;
    if (hadZone) savedZone = zone;
    setenv("TZ", "Asia/Taipei", 1);
    tzset();
    // The seconds chart sizes its buckets by the widest screen.
    CMonitor::SetSource([] { return std::vector<CRect>{CRect(0, 0, kDayScreenWidth, kDayScreenHeight)}; });
    ASSERT_TRUE(CMonitor::Init());
    TickChartTest::SetUp();
    ASSERT_TRUE(CColorSet::LoadFromXmlText(DaySchemeXml()));
    ASSERT_TRUE(main.colors.LoadScheme(0));
    HQTestReset(kDaySeed);
    HQTestSetRate(kDayRate);
    ASSERT_TRUE(stockMgr.Init());
    ASSERT_TRUE(LoadMarketSymbols(stockMgr));
  }
  void TearDown() override {
    stockMgr.Fini();
    TickChartTest::TearDown();
    HQTestReset(1);
    CColorSet::LoadFromResource(kColorResource);
    CMonitor::SetSource({});
    CMonitor::Init();
    if (hadZone) {
      setenv("TZ", savedZone.c_str(), 1);
    } else {
      unsetenv("TZ");
    }
    tzset();
  }

  // Opens the chart on a symbol of the market with these settings, sized.
  void OpenDay(const std::string& symbol, const std::function<void(CTickModeData&)>& settings) {
    OpenWith(RUNTIME_CLASS(CTickChartWnd), symbol);
    ASSERT_NE(Chart(), nullptr);
    ASSERT_NE(Key(), nullptr);
    for (const DayColour& c : kDayColours) ASSERT_EQ(Chart()->GetColorSet()->GetColor(c.index), RGB(c.r, c.g, c.b));
    if (settings) settings(*Data());
    SizeChart(kDayWidth, kDayHeight);
    Feed(symbol);
    Chart()->ReloadChartSettings();  // as a change of the settings does
  }
  // Runs the market on to a time of the first day (seconds of the day).
  void RunTo(int seconds) {
    ASSERT_GE(seconds, clock);
    HQTestAdvance((seconds - clock) * 1000);
    clock = seconds;
  }
  // Brings what the market has of the symbol to the store, the key and the chart, as a notification does.
  void Feed(const std::string& symbol) {
    ASSERT_TRUE(ApplyMarketQuote(symbol));
    ASSERT_TRUE(ApplyMarketTicks(symbol));
    Key()->UpdateQuote();
    Key()->UpdateTick(kDayTradeSeries, 0, 0);
    Key()->UpdateTick(kDayMinuteSeries, 0, 0);
    Chart()->OnDataNotify(kHqsTick, symbol.c_str(), 1);
  }
  // The time chart's minutes start after a lead of kChartLeftMargin pixels at the area's left.
  static CRect MinuteArea(const CRect& area) {
    CRect data = area;
    data.left += kChartLeftMargin;
    return data;
  }
  TickChartLayout Layout() const {
    TickChartLayout layout;
    EXPECT_TRUE(Chart()->CalcInsetLayout(nullptr, layout));
    return layout;
  }
  std::vector<COLORREF> Colours(std::initializer_list<int> indexes) const {
    std::vector<COLORREF> out;
    for (int index : indexes) out.push_back(Chart()->GetColorSet()->GetColor(index));
    return out;
  }
  std::vector<COLORREF> LineColours() const { return Colours({kDayLineRising, kDayLineFalling, kDayLineFlat}); }
  // The time of the newest minute of the symbol (its end).
  int LastMinuteTime() const {
    const int count = Chart()->GetTickCount(Key(), kDayMinuteSeries);
    return count > 0 ? Chart()->GetTickField(Key(), kDayMinuteSeries, count - 1, kTickFieldTime) : kChartMissing;
  }
  void SavePicture(const std::string& name) {
    const std::filesystem::path path = PictureFolder() / name;
    EXPECT_TRUE(RenderToPng(Chart(), path.string())) << path;
  }

  int clock = kDayStartSeconds;
  bool hadZone = false;
  std::string savedZone;
};

// A stock's time chart at mid-day and at the close: the price line, its average and the volume stay in their areas
// and end at the newest minute's x; at the close the tail after 13:30 stays empty; the CDP lines are drawn.
TEST_F(TickChartDayTest, TheTimeChartFollowsTheDayToTheClose) {
  OpenDay(kDayStock, [](CTickModeData& data) {
    data.SetChart(1);
    data.SetVolume(kVolumeSettingSeparate);
    data.SetShowAvgLine(1);
    data.SetShowCDP(1);
    data.SetShowMaxMinPrice(1);
    data.SetShowBenchmark(false);
  });
  struct Moment {
    int seconds;
    const char* picture;
  } moments[] = {{ChartSeconds(11, 15), "tick-chart-midday.png"}, {ChartSeconds(13, 40), "tick-chart-close.png"}};
  for (const Moment& moment : moments) {
    RunTo(moment.seconds);
    Feed(kDayStock);
    SCOPED_TRACE(moment.picture);
    const TickChartLayout layout = Layout();
    ASSERT_FALSE(layout.price.IsRectEmpty());
    ASSERT_FALSE(layout.volume.IsRectEmpty());
    const int last = LastMinuteTime();
    ASSERT_NE(last, kChartMissing);
    ASSERT_LE(last, moment.seconds);
    const int lastX = Chart()->TimeToX(MinuteArea(layout.price), last, FALSE);

    WindowPicture picture(Chart());
    ASSERT_TRUE(picture.ok);
    const Ink line = InkIn(picture, layout.price, LineColours());
    EXPECT_GT(line.count, layout.price.Width() / 4) << "the day's line";
    EXPECT_NEAR(line.right, lastX, kDaySlack) << "the line ends at the newest minute";
    EXPECT_EQ(InkIn(picture, layout.volume, LineColours()).count, 0) << "no price line in the volume area";
    const Ink volume = InkIn(picture, layout.volume, Colours({kDayVolume}));
    EXPECT_GT(volume.count, 0);
    EXPECT_NEAR(volume.right, Chart()->TimeToX(MinuteArea(layout.volume), last, FALSE), kDaySlack);
    EXPECT_EQ(InkIn(picture, layout.price, Colours({kDayVolume})).count, 0) << "the volume keeps to its own area";
    EXPECT_GT(InkIn(picture, layout.price, Colours({kDayAverage})).count, 0) << "the average line";
    const auto& cdp = Chart()->GetCdpLabels();
    ASSERT_NE(cdp[0].value, kChartMissing) << "the market gives the CDP levels";
    EXPECT_GT(InkIn(picture, layout.price, Colours({kDayCdpLine})).count, 0) << "the CDP lines";
    SavePicture(moment.picture);
  }
  // The close: the last minute is the session's, and the ten-minute tail right of it holds no line.
  const TickChartLayout layout = Layout();
  EXPECT_EQ(LastMinuteTime(), ChartSeconds(13, 30));
  WindowPicture picture(Chart());
  ASSERT_TRUE(picture.ok);
  CRect tail = layout.price;
  tail.left = Chart()->TimeToX(MinuteArea(layout.price), ChartSeconds(13, 30), FALSE) + kDaySlack;
  ASSERT_GT(tail.Width(), 5);
  EXPECT_EQ(InkIn(picture, tail, LineColours()).count, 0);
}

// Trade after trade on the live market, each notification repaints only the strip of its minute unless a scale
// moved (the price range or the volume top), checked on the rectangles the chart invalidates.
TEST_F(TickChartDayTest, EachTradeRepaintsItsStripUnlessAScaleMoved) {
  OpenDay(kDayStock, [](CTickModeData& data) {
    data.SetChart(1);
    data.SetVolume(kVolumeSettingSeparate);
    data.SetShowBenchmark(false);
  });
  RunTo(ChartSeconds(10, 0));
  Feed(kDayStock);
  std::vector<CRect> invalidated;
  const HWND hwnd = Chart()->GetSafeHwnd();
  CWnd::SetInvalidateObserver([&](HWND window, const CRect& rect) {
    if (window == hwnd) invalidated.push_back(rect);
  });
  CRect client;
  Chart()->GetClientRect(&client);
  int strips = 0;
  int rescaled = 0;
  for (int step = 0; step < 1200 && strips < 20; ++step) {
    const int before = Chart()->GetTickCount(Key(), kDayTradeSeries);
    HQTestAdvance(250);
    ASSERT_TRUE(ApplyMarketTicks(kDayStock));
    Key()->UpdateTick(kDayTradeSeries, 0, 0);
    Key()->UpdateTick(kDayMinuteSeries, 0, 0);
    if (Chart()->GetTickCount(Key(), kDayTradeSeries) == before) continue;
    const int top = Chart()->GetPriceTop();
    const int bottom = Chart()->GetPriceBottom();
    const int volumeTop = Chart()->GetVolumeMax();
    invalidated.clear();
    Chart()->OnDataNotify(kHqsTick, kDayStock, 1);
    ASSERT_FALSE(invalidated.empty()) << "a trade repaints something";
    const bool scaleMoved = Chart()->GetPriceTop() != top || Chart()->GetPriceBottom() != bottom ||
                            Chart()->GetVolumeMax() != volumeTop;
    if (scaleMoved) {
      ++rescaled;
      continue;
    }
    ++strips;
    for (const CRect& rect : invalidated) EXPECT_LT(rect.Width(), client.Width() / 4) << "step " << step;
  }
  CWnd::SetInvalidateObserver(nullptr);
  EXPECT_EQ(strips, 20) << "trades that moved no scale (" << rescaled << " moved one)";
}

// The tick-index chart: one point per trade, the newest trade at the x of its index.
TEST_F(TickChartDayTest, TheTickIndexChartEndsAtTheNewestTrade) {
  OpenDay(kDayStock, [](CTickModeData& data) {
    data.SetChart(kChartKindTickIndex);
    data.SetVolume(kVolumeSettingSeparate);
    data.SetShowBenchmark(false);
  });
  RunTo(ChartSeconds(9, 40));
  Feed(kDayStock);
  const int count = Chart()->GetTickCount(Key(), kDayTradeSeries);
  ASSERT_GT(count, 20);
  const TickChartLayout layout = Layout();
  WindowPicture picture(Chart());
  ASSERT_TRUE(picture.ok);
  const Ink line = InkIn(picture, layout.price, LineColours());
  EXPECT_GT(line.count, 20);
  EXPECT_NEAR(line.right, Chart()->IndexToX(layout.price, count - 1), kDaySlack);
  EXPECT_NEAR(line.left, Chart()->IndexToX(layout.price, Chart()->GetStartIndex()), kDaySlack);
  EXPECT_GT(InkIn(picture, layout.volume, Colours({kDayVolume})).count, 0);
  SavePicture("tick-chart-tick-index.png");
}

// The seconds chart folds the morning into buckets and draws their volume.
TEST_F(TickChartDayTest, TheSecondsChartFoldsTheMorningIntoBuckets) {
  OpenDay(kDayStock, [](CTickModeData& data) {
    data.SetChart(kChartKindSecs);
    data.SetVolume(kVolumeSettingSeparate);
    data.SetShowBenchmark(false);
  });
  RunTo(ChartSeconds(9, 30));
  Feed(kDayStock);
  ASSERT_TRUE(Chart()->IsSecsChartActive());
  const int trades = Chart()->GetTickCount(Key(), kDayTradeSeries);
  ASSERT_GT(trades, 0);
  // Every bucket holds at least one trade, so there are no more buckets than trades, and half an hour of 5 to 60
  // seconds makes at least 30 of them when the trades spread over it.
  EXPECT_GT(Chart()->GetSecsCount(), 0);
  EXPECT_LE(Chart()->GetSecsCount(), 30 * 60 / 5);
  const TickChartLayout layout = Layout();
  WindowPicture picture(Chart());
  ASSERT_TRUE(picture.ok);
  EXPECT_GT(InkIn(picture, layout.volume, Colours({kDayVolume})).count, 0);
  SavePicture("tick-chart-seconds.png");
}

// A futures day: the night session from 15:00 over midnight, then the day session; the break between them closes
// up, and the line runs on both sides of it.
TEST_F(TickChartDayTest, AFuturesDayDrawsTheNightAndTheDaySession) {
  OpenDay(kDayFutures, [](CTickModeData& data) {
    data.SetChart(1);
    data.SetVolume(kVolumeSettingSeparate);
    data.SetShowBenchmark(false);
  });
  // From the first morning through the night to the next morning's session.
  for (int hour = 0; hour < 26; ++hour) HQTestAdvance(3600 * 1000);
  Feed(kDayFutures);
  Reload();
  ASSERT_GE(Chart()->GetSessionStarts().size(), 2u);
  const TickChartLayout layout = Layout();
  const CRect minutes = MinuteArea(layout.price);
  const int gap = Chart()->TimeToX(minutes, ChartSeconds(5, 0), FALSE);
  EXPECT_EQ(Chart()->TimeToX(minutes, ChartSeconds(6, 30), FALSE), gap) << "the break closes up";
  EXPECT_EQ(Chart()->TimeToX(minutes, ChartSeconds(8, 45), FALSE), gap);
  WindowPicture picture(Chart());
  ASSERT_TRUE(picture.ok);
  CRect night = layout.price;
  night.right = gap - kDaySlack;
  CRect day = layout.price;
  day.left = gap + kDaySlack;
  EXPECT_GT(InkIn(picture, night, LineColours()).count, night.Width() / 4) << "the night session";
  const Ink morning = InkIn(picture, day, LineColours());
  EXPECT_GT(morning.count, 0) << "the day session";
  EXPECT_NEAR(morning.right, Chart()->TimeToX(minutes, LastMinuteTime(), FALSE), kDaySlack);
  SavePicture("tick-chart-futures-two-sessions.png");
}

// A stock with the market index as its benchmark and the indicator area shown: the benchmark's line lies in the
// price area, in its own colour, over the same minutes as the stock's.
TEST_F(TickChartDayTest, ABenchmarkLineJoinsTheStocksLine) {
  RunTo(ChartSeconds(10, 30));
  // The index's trades are in the store before the chart makes the benchmark's key.
  ASSERT_TRUE(ApplyMarketQuote(kDayIndex));
  ASSERT_TRUE(ApplyMarketTicks(kDayIndex));
  OpenDay(kDayStock, [](CTickModeData& data) {
    data.SetChart(1);
    data.SetVolume(kVolumeSettingSeparate);
    data.SetShowBenchmark(true);
    data.SetBenchmarkIndex(0);
    data.GetBenchmarkList(0)->GetItems() = {{kDayIndex, true}};
    data.SetShowInd(1);
    data.SetInd(1);
  });
  ASSERT_EQ(Chart()->GetBenchmarkKeys().size(), 1u);
  ASSERT_GT(Chart()->GetTickCount(Chart()->GetBenchmarkKeys()[0].get(), kDayMinuteSeries), 0);
  const TickChartLayout layout = Layout();
  EXPECT_FALSE(layout.indicator.IsRectEmpty()) << "the indicator area";
  WindowPicture picture(Chart());
  ASSERT_TRUE(picture.ok);
  const Ink benchmark = InkIn(picture, layout.price, Colours({kDayFirstBenchmark}));
  const Ink line = InkIn(picture, layout.price, LineColours());
  EXPECT_GT(benchmark.count, layout.price.Width() / 8);
  EXPECT_GT(line.count, 0);
  EXPECT_EQ(InkIn(picture, layout.volume, Colours({kDayFirstBenchmark})).count, 0);
  // Both lines end at the newest minute (the index trades as often as the stock does or more).
  EXPECT_NEAR(benchmark.right, line.right, 3 * kDaySlack);
  SavePicture("tick-chart-benchmark.png");
}

}  // namespace
