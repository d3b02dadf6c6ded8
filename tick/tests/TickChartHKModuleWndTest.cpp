// The Hong Kong module's intraday chart in a tick pane (offscreen) over a Hong Kong stock of the quote store with
// benchmark indices: what it paints with and without ticks, the hour marks of its sessions, the colours of its
// price labels, the price line's strokes, the tips of the lines under the cursor, the inspector's rows and the
// drawing tools' view of its areas.
#include <algorithm>
#include <cmath>
#include <ctime>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "config/ColorSet.h"
#include "data/ToolData.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "ext/symbols/StockKey.h"
#include "pages/tools/ToolLogicPoint.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/objects/InspItem.h"
#include "tick/BenchList.h"
#include "tick/chartcalc/TickChartMap.h"
#include "tick/hkchart/HKChartConstants.h"
#include "tick/hkchart/TickChartHKLines.h"
#include "tick/hkchart/TickChartHKModuleWnd.h"
#include "tick/hkchart/TickChartHKPaint.h"
#include "tick/hkchart/TickChartHKTips.h"
#include "tick/tests/TickHostFixture.h"

namespace {

using namespace hkchart;

// Seconds since midnight, the unit of tick times and session bounds here: HK(9, 30) is 34200.
constexpr int HK(int h, int m, int s = 0) { return h * 3600 + m * 60 + s; }
constexpr const char* kIndexA = "HSI.HK";
constexpr const char* kIndexB = "HSCEI.HK";
constexpr int kReference = 5000;
// Exactly 400 times the stock's reference, so index prices can be made from stock prices by an
// integer factor without rounding.
constexpr int kIndexReference = 2000000;
constexpr int kWidth = 600;
constexpr int kHeight = 400;
constexpr int kSecondsPerDay = 86400;
constexpr COLORREF kPaper = RGB(1, 2, 3);

// Data goes into the quote store first; Open then hosts the chart, pulls the store into its key
// and computes, and Paint renders into a memory bitmap whose pixels the tests count. Trades stored
// after Open reach the chart only through UpdateTick with a reload, or through a data
// notification.
class TickChartHKModuleWndTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    // The stock and both indices get the same quote time, which puts them on one trading day; a
    // benchmark of another day is not drawn.
    today_ = static_cast<int>(std::time(nullptr));
    for (const char* index : {kIndexA, kIndexB}) {
      CQuoteStore::AddSymbol(SymbolRecord::Make(kTickHongKongExchange, index, index, index),
                             CStockAttr(index, kTickHongKongExchange, 15));
      Quote(index, kIndexReference, today_);
    }
    Quote(kHostHongKong, kReference, today_);
  }
  static void Quote(const std::string& id, int reference, int quoteTime) {
    // The sections 09:30 to 12:00 and 13:00 to 16:00, packed as HHMMhhmm.
    CQuoteStore::SetTradeTimes(id, {9301200, 13001600});
    CQuoteStore::SetField(id, kFieldReference, reference);
    CQuoteStore::SetField(id, kFieldQuoteTime, quoteTime);
  }
  // Trades and, as the feed gives them, their minutes (the price range grows from the minutes' prices).
  static void Ticks(const std::string& id, const std::vector<std::pair<int, int>>& ticks, int volume = 10) {
    for (const auto& [time, price] : ticks) {
      QuoteFields tick;
      tick[kTickFieldTime].number = time;
      tick[kFieldLast].number = price;
      tick[kTickFieldVolume].number = volume;
      CQuoteStore::AddTick(id, 1, tick);
      QuoteFields minute;
      // The minute record is stamped with the start of its minute: a trade at 34275 (09:31:15)
      // belongs to 34260.
      minute[kTickFieldTime].number = time - time % 60;
      minute[kMinuteFieldClose].number = price;
      CQuoteStore::AddTick(id, chartcalc::kFreqMinutes, minute);
    }
  }
  // Opens the chart with benchmark list 0 showing these symbols; settings run before the chart computes.
  void Open(const std::vector<std::string>& benchmarks = {},
            const std::function<void(CTickModeData&)>& settings = {}) {
    OpenWith(RUNTIME_CLASS(CTickChartHKModuleWnd), kHostHongKong);
    chart = dynamic_cast<CTickChartHKModuleWnd*>(Hosted());
    ASSERT_NE(chart, nullptr);
    CTickModeData* data = Pane()->GetTickModeData();
    // An empty list also switches the benchmark display off, so the default call opens the stock
    // alone.
    data->SetShowBenchmark(!benchmarks.empty());
    data->SetBenchmarkIndex(0);
    std::vector<CBenchList::Entry> entries;
    for (const std::string& id : benchmarks) entries.push_back({id, true});
    data->GetBenchmarkList(0)->GetItems() = entries;
    // This runs after the benchmark setup, so a test can override it, and before ReloadChart, so
    // the first computation already sees the settings.
    if (settings) settings(*data);
    // The size is set before ReloadChart because the layout and everything mapped to pixels depend
    // on it.
    chart->MoveWindow(CRect(0, 0, kWidth, kHeight));
    chart->GetStockKey()->UpdateQuote();
    // The key holds the single trades (frequency 1) and the minutes as separate series, and each
    // has to be brought up to the store by itself.
    chart->GetStockKey()->UpdateTick(1, 0, 0);
    chart->GetStockKey()->UpdateTick(chartcalc::kFreqMinutes, 0, 0);
    chart->ReloadChart();
    // The benchmark keys take what the feed holds, as at a repaint of everything.
    chart->RedrawNow();
  }
  // Paints the chart (without tools) onto a canvas of a colour no colour set uses.
  void Paint() {
    // The bitmap is made on the first call and kept, so a test can paint several times and read
    // the pixels in between.
    if (!canvas_) {
      ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
      ASSERT_TRUE(bitmap.CreateCompatibleBitmap(&dc, kWidth, kHeight));
      dc.SelectObject(&bitmap);
      canvas_ = true;
    }
    // Refilling wipes the previous painting, so a pixel count reflects the latest call alone.
    dc.FillSolidRect(CRect(0, 0, kWidth, kHeight), kPaper);
    chart->DrawBackground(&dc, 0);
  }
  COLORREF Colour(int index) const { return chart->GetColorSet()->GetColor(index); }
  // Right and bottom are exclusive, as in CRect, so neighbouring areas don't share pixels; an
  // empty rectangle counts 0.
  int CountIn(const CRect& r, COLORREF colour) const {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += dc.GetPixel(x, y) == colour ? 1 : 0;
    return n;
  }
  CTickChartCalcRect::Rects Layout() const {
    CTickChartCalcRect::Rects r;
    // EXPECT is used because the ASSERT macros return without a value and can't stand in a
    // function that returns one.
    EXPECT_TRUE(chart->GetLayout(r));
    return r;
  }

  int today_ = 0;
  CTickChartHKModuleWnd* chart = nullptr;
  CDC dc;
  CBitmap bitmap;
  // Set once the bitmap is selected into dc; Paint uses it to avoid creating either a second time.
  bool canvas_ = false;
};

TEST_F(TickChartHKModuleWndTest, WithoutTicksTheChartShowsItsHoursAndScalesButNoLine) {
  Open();
  const CTickChartHKModuleWnd::Shown& shown = chart->GetShown();
  EXPECT_EQ(shown.sessionStart[0], HK(9, 30));
  // The stored section ends at 16:00, while the chart's day runs to 16:07.
  EXPECT_EQ(shown.sessionEnd[1], HK(16, 7)) << "a stock's day keeps 7 minutes after the close";
  Paint();
  const CTickChartCalcRect::Rects r = Layout();
  EXPECT_EQ(dc.GetPixel(0, 0), Colour(hkchart::kColorBackground));
  EXPECT_EQ(dc.GetPixel(r.chart.CenterPoint().x, r.chart.top + 2), Colour(hkchart::kColorChart));
  EXPECT_GT(CountIn(r.timeAxis, Colour(kColorHour)), 0) << "hour labels and marks";
  EXPECT_GT(CountIn(r.priceLabels, Colour(kColorUnchanged)), 0) << "the reference price's label";
  // The colours of the three price pens must be absent from the price area; the second half of the
  // test finds them there, which shows that the count can detect a line.
  for (int pen : {kColorRising, kColorFalling, kColorFlat}) EXPECT_EQ(CountIn(r.price, Colour(pen)), 0) << pen;

  // The same chart with trades draws its line.
  Ticks(kHostHongKong, {{HK(9, 31), 5010}, {HK(10, 15), 4990}, {HK(13, 20), 5030}});
  // Ticks filled just the store; without this update the reload would compute from the key's old,
  // empty series.
  chart->GetStockKey()->UpdateTick(1, 0, 0);
  chart->ReloadChart();
  Paint();
  int strokes = 0;
  for (int pen : {kColorRising, kColorFalling, kColorFlat}) strokes += CountIn(r.price, Colour(pen));
  EXPECT_GT(strokes, 0);
  EXPECT_GT(CountIn(r.volume, Colour(kColorVolumeBar)), 0) << "three minutes of volume";
}

TEST_F(TickChartHKModuleWndTest, HourMarksCoverBothSessionsAndTheBoundaryHourOnce) {
  // Every hour is marked; a label that would overlap the one before (12:00 and 13:00 share the column of the
  // squeezed break) or reach the strip's right edge is left out, and the chart's edges get no grid line.
  struct Case {
    // The fields are in session order, whereas SetSessions takes both starts before both ends, so
    // the call below reorders them.
    int start1, end1, start2, end2;
    std::vector<int> hours;
    std::vector<int> unlabelled;
    const char* why;
  } cases[] = {
      {HK(9, 30), HK(12, 0), HK(13, 0), HK(16, 10), {10, 11, 12, 13, 14, 15, 16}, {13}, "the Hong Kong day"},
      {HK(9, 30), HK(12, 0), HK(12, 0), HK(16, 0), {10, 11, 12, 13, 14, 15, 16}, {16}, "adjacent sessions"},
      {HK(15, 0), kSecondsPerDay, 0, HK(5, 0), {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 1, 2, 3, 4, 5}, {5}, "a night"},
  };
  const CRect chartRect(40, 0, 1040, 300);
  const CRect strip(40, 300, 1040, 320);
  auto width = [](const std::string& text) { return static_cast<int>(text.size()) * 6; };
  for (const Case& c : cases) {
    CTickChartMap map;
    map.SetSessions(c.start1, c.start2, c.end1, c.end2);
    std::vector<int> hours, unlabelled;
    int lastX = -1;
    for (const auto& mark : CTickChartHKPaint::HourMarks(map, chartRect, strip, 12, width)) {
      hours.push_back(mark.hour);
      // Equal columns are allowed, since 12:00 and 13:00 fall together when the break is squeezed;
      // a mark must just not step back.
      EXPECT_GE(mark.x, lastX) << c.why << " " << mark.hour;
      lastX = mark.x;
      if (!mark.labelled) unlabelled.push_back(mark.hour);
      // For this chart the grid line is due from column 41 to 1038; columns 40 and 1039 are its
      // edges.
      EXPECT_EQ(mark.grid, mark.x > chartRect.left && mark.x < chartRect.right - 1) << c.why << " " << mark.hour;
    }
    EXPECT_EQ(hours, c.hours) << c.why;
    EXPECT_EQ(unlabelled, c.unlabelled) << c.why;
  }
  // A chart narrower than two widths of "0" gets no marks.
  CTickChartMap map;
  map.SetSessions(HK(9, 30), HK(13, 0), HK(12, 0), HK(16, 10));
  // Two zeros are 12 pixels wide by the measure above, so a width of 11 is just too narrow.
  EXPECT_TRUE(CTickChartHKPaint::HourMarks(map, CRect(0, 0, 11, 300), strip, 12, width).empty());
  // Crowded labels drop out rather than overlap.
  const auto crowded = CTickChartHKPaint::HourMarks(map, CRect(0, 0, 120, 300), CRect(0, 300, 120, 320), 12, width);
  // The marks for 10 to 16 o'clock all stay in the result when space is short; what changes is
  // their labelled flag.
  ASSERT_EQ(crowded.size(), 7u);
  // Far enough left that the first label passes the spacing check.
  int right = -1000;
  int labelled = 0;
  for (const auto& mark : crowded) {
    if (!mark.labelled) continue;
    // Neighbouring labels must keep at least one character width, 6 pixels, between them.
    EXPECT_GE(mark.text.left, right + 6) << mark.hour;
    right = mark.text.right;
    ++labelled;
  }
  EXPECT_LT(labelled, 7);
  EXPECT_GT(labelled, 0);
}

TEST_F(TickChartHKModuleWndTest, LimitPricesKeepTheirLabelColoursAlsoInPercent) {
  struct Case {
    std::string text;
    int price;
    int text_colour, back;
  } cases[] = {
      {"55.00", 5500, kColorLimitUpText, kColorLimitUpBack},
      {"45.00", 4500, kColorLimitDownText, kColorLimitDownBack},
      {"52.00", 5200, kColorUp, hkchart::kColorBackground},
      {"48.00", 4800, kColorDown, hkchart::kColorBackground},
      {"50.00", 5000, kColorUnchanged, hkchart::kColorBackground},
  };
  for (const Case& c : cases) {
    // A limit is recognised by comparing the label's text with the limit's text; the numeric price
    // against the reference 5000 decides between up, down and unchanged when neither text matches.
    const auto colours = CTickChartHKPaint::PriceLabelColours(c.text, "55.00", "45.00", c.price, 5000);
    EXPECT_EQ(colours.text, c.text_colour) << c.text;
    EXPECT_EQ(colours.back, c.back) << c.text;
  }
  // With no limit texts, 55.00 is an ordinary price above the reference.
  EXPECT_EQ(CTickChartHKPaint::PriceLabelColours("55.00", "", "", 5500, 5000).text, kColorUp) << "no limit-up";

  // On the chart: the limits as the range, labels in percent; the top label is the limit-up price.
  CQuoteStore::SetField(kHostHongKong, kFieldLimitUp, 5500);
  CQuoteStore::SetField(kHostHongKong, kFieldLimitDown, 4500);
  Open({}, [](CTickModeData& data) {
    data.SetYScale(2);
    data.SetYLabel(2);
  });
  EXPECT_EQ(chart->GetShown().top, 5500);
  Paint();
  const CTickChartCalcRect::Rects r = Layout();
  // The labels show percentages here, so finding both limit backgrounds proves that the match is
  // made on the prices behind them.
  EXPECT_GT(CountIn(r.priceLabels, Colour(kColorLimitUpBack)), 0);
  EXPECT_GT(CountIn(r.priceLabels, Colour(kColorLimitDownBack)), 0);
}

TEST_F(TickChartHKModuleWndTest, APriceLineColumnDrawsHighToLastFallingAndLowToLastRising) {
  // One session of 450 seconds on 451 columns; 100.00 in the middle of 90.00 to 110.00 on 101 rows.
  CTickChartMap map;
  // The second session is empty (0 to 0), which leaves one column a second: a trade at 10:00:10 is
  // drawn in column 10.
  map.SetSessions(HK(10, 0), 0, HK(10, 0) + 450, 0);
  const CRect panel(0, 0, 451, 101);
  const HKPriceMapping mapping{panel, panel, 10000, 11000, 9000, true};
  auto key = std::make_unique<CStockKey>(CStockAttr("9901.HK", kTickHongKongExchange, 1));
  // Four trades in one second share a column: it opens at 10000, reaches 10500 and 9500, and
  // closes at 10200.
  for (const auto& [second, price] : std::vector<std::pair<int, int>>{{10, 10000}, {10, 10500}, {10, 9500}, {10, 10200}}) {
    QuoteFields tick;
    tick[kTickFieldTime].number = HK(10, 0) + second;
    tick[kFieldLast].number = price;
    key->AddTick(1, tick);
  }
  using Pen = CTickChartHKPaint::Pen;
  const auto segments = CTickChartHKPaint::PriceLine(*key, map, panel, mapping, 10000);
  ASSERT_EQ(segments.size(), 3u);
  // The 2000 of price range over rows 0 to 100 make 20 a row, so 10500 is row 25, 10200 row 40,
  // 10000 row 50 and 9500 row 75.
  auto row = [](int price) { return 100 - (price - 9000) / 20; };
  EXPECT_EQ(segments[0].pen, Pen::Flat) << "the column opens at the reference";
  EXPECT_EQ(segments[0].to, CPoint(10, row(10000)));
  // The column's own span comes as two strokes that meet at the last price: down from row 25 to
  // row 40, then up from row 75 to row 40.
  EXPECT_EQ(segments[1].pen, Pen::Falling);
  EXPECT_EQ(segments[1].from, CPoint(10, row(10500)));
  EXPECT_EQ(segments[1].to, CPoint(10, row(10200)));
  EXPECT_EQ(segments[2].pen, Pen::Rising);
  EXPECT_EQ(segments[2].from, CPoint(10, row(9500)));
  EXPECT_EQ(segments[2].to, CPoint(10, row(10200)));

  // A tick in a later column is entered in the colour of the move from the column before.
  QuoteFields tick;
  tick[kTickFieldTime].number = HK(10, 0) + 20;
  tick[kFieldLast].number = 10100;
  key->AddTick(1, tick);
  const auto more = CTickChartHKPaint::PriceLine(*key, map, panel, mapping, 10000);
  ASSERT_EQ(more.size(), 4u);
  EXPECT_EQ(more[3].pen, Pen::Falling) << "10200 to 10100";
  // The connection starts at the last price of column 10, not at its high or low.
  EXPECT_EQ(more[3].from, CPoint(10, row(10200)));
  EXPECT_EQ(more[3].to, CPoint(20, row(10100)));
  // A key without ticks gives no segments.
  EXPECT_TRUE(CTickChartHKPaint::PriceLine(CStockKey(CStockAttr("9902.HK", 7, 1)), map, panel, mapping, 10000).empty());
}

TEST_F(TickChartHKModuleWndTest, ElevenLinesUnderTheCursorNameElevenLinesInTheTip) {
  const std::vector<std::pair<int, int>> day = {{HK(9, 40), 5000}, {HK(10, 30), 5100}, {HK(14, 0), 4950}};
  Ticks(kHostHongKong, day);
  // The index moves as the stock does, so its line lies on the stock's.
  std::vector<std::pair<int, int>> index;
  // The factor is 400, so 5100 becomes 2040000 and both lines make the same 2 percent move.
  for (const auto& [time, price] : day) index.emplace_back(time, price * (kIndexReference / kReference));
  Ticks(kIndexA, index);
  // The same index fills ten entries; the list keeps the duplicates, and each gets a key and a tip
  // line of its own.
  Open(std::vector<std::string>(10, kIndexA));
  ASSERT_EQ(chart->GetBenchmarkKeys().size(), 10u);
  const CTickChartCalcRect::Rects r = Layout();
  // The stock's second tick, where every line passes.
  CTickChartMap map;
  const auto& s = chart->GetShown();
  map.SetSessions(s.sessionStart[0], s.sessionStart[1], s.sessionEnd[0], s.sessionEnd[1]);
  const int x = map.TimeToX(r.price, HK(10, 30));
  UINT_PTR id = 0;
  // The row of the line depends on the price range, so the column is searched from the top until a
  // tip answers; 0 means no line at that point.
  for (int y = r.price.top; y < r.price.bottom && id == 0; ++y) id = chart->HitTestTip(CPoint(x, y), nullptr);
  ASSERT_NE(id, 0u);
  // All mask bits are set: one for the stock and ten for the benchmarks.
  EXPECT_EQ(hktips::MaskOf(id), hktips::kMaskBits);
  const std::string text = chart->GetTipText(id);
  // Line breaks stand between the names, so 11 names have 10 of them.
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 10) << text;
  EXPECT_EQ(chart->HitTestTip(CPoint(x, r.volume.CenterPoint().y), nullptr), 0u) << "only the price panel has tips";
}

TEST_F(TickChartHKModuleWndTest, ABenchmarkOfAnotherDayIsLoadedButNeitherDrawnNorInspected) {
  Ticks(kHostHongKong, {{HK(9, 40), 5000}, {HK(10, 30), 5100}});
  Ticks(kIndexA, {{HK(9, 40), 2000000}, {HK(10, 30), 2200000}});
  Ticks(kIndexB, {{HK(9, 40), 2000000}, {HK(10, 30), 1900000}});
  // The second quote replaces the first and puts the index one day back; it must come before Open,
  // where the benchmark keys read the store.
  Quote(kIndexB, kIndexReference, today_ - kSecondsPerDay);
  Open({kIndexA, kIndexB});
  // The index of the other day still has its key, so the later benchmarks would keep their
  // positions, and with them their line colours.
  ASSERT_EQ(chart->GetBenchmarkKeys().size(), 2u);
  Paint();
  const CTickChartCalcRect::Rects r = Layout();
  EXPECT_GT(CountIn(r.price, chart->GetColorSet()->GetLineColor(0)), 0);
  EXPECT_EQ(CountIn(r.price, chart->GetColorSet()->GetLineColor(1)), 0) << "yesterday's index";
  ToolPoint point;
  point.nDate = CTickChartHKModuleWnd::TradeDateOf(chart->GetStockKey());
  // The time key is the position of the tick in the day, counted from 0, so 1 is the 10:30 trade.
  point.nTimeKey = 1;
  point.dPrice = 5100;
  std::vector<CInspectItem> lines;
  const int rows = chart->GetInspectLines(kAreaPrice, point, lines);
  // Ten rows belong to the stock and three to each benchmark that is shown; the index of the other
  // day adds none.
  EXPECT_EQ(rows, 10 + 3) << "the stock's rows and today's index";
  ASSERT_EQ(lines.size(), 13u);
  // The benchmark rows follow the stock's ten, so the first of them has index 10 and carries its
  // line's colour.
  EXPECT_EQ(lines[10].colour, chart->GetColorSet()->GetLineColor(0));
}

TEST_F(TickChartHKModuleWndTest, InspectorRowsOfAPointWithoutATickShowNoValue) {
  Ticks(kHostHongKong, {{HK(9, 40), 5000}, {HK(10, 30), 5100}});
  Open();
  const std::string none = LoadString(kStrNoValue);
  const int date = CTickChartHKModuleWnd::TradeDateOf(chart->GetStockKey());
  struct Case {
    // The index -1 stands for a place before the first tick; the second case has a valid index but
    // a date that isn't the chart's.
    int date, index;
    const char* why;
  } cases[] = {{date, -1, "left of the first tick"}, {date - 1, 0, "another trading date"}};
  for (const Case& c : cases) {
    ToolPoint point;
    point.nDate = c.date;
    point.nTimeKey = c.index;
    std::vector<CInspectItem> lines;
    ASSERT_EQ(chart->GetInspectLines(kAreaPrice, point, lines), 10) << c.why;
    EXPECT_EQ(lines[0].name, LoadString(kStrName));
    // The loop starts at 1 because row 0 holds the name, which is there even without a tick.
    for (size_t i = 1; i < lines.size(); ++i) {
      // Rows 1 and 7 show times and have a placeholder of their own, different from that of the
      // value rows.
      const bool timeRow = i == 1 || i == 7;
      EXPECT_EQ(lines[i].value, timeRow ? std::string(kNoTime) : none) << c.why << " row " << i;
    }
  }
  // A point on a tick shows its time and price.
  ToolPoint point;
  point.nDate = date;
  point.nTimeKey = 1;
  point.dPrice = 5100;
  std::vector<CInspectItem> lines;
  ASSERT_EQ(chart->GetInspectLines(kAreaVolume, point, lines), 10);
  EXPECT_EQ(lines[1].value, "10:30:00");
  // 5100 lies above the reference 5000, hence the rising colour.
  EXPECT_EQ(lines[2].colour, Colour(kColorUp));
  EXPECT_EQ(lines[7].value, "10:30:00");
}

TEST_F(TickChartHKModuleWndTest, TheToolsMapPixelsToTicksOfTheTradingDateAndBack) {
  Ticks(kHostHongKong, {{HK(9, 40), 5000}, {HK(10, 30), 5100}, {HK(14, 0), 4950}});
  Open();
  const CTickChartCalcRect::Rects r = Layout();
  EXPECT_EQ(chart->HitTestArea(r.price.CenterPoint(), nullptr, FALSE), kAreaPrice);
  EXPECT_EQ(chart->HitTestArea(r.volume.CenterPoint(), nullptr, FALSE), kAreaVolume);
  // Two pixels left of the chart belong to no area under the strict test; with the last argument
  // TRUE the same point is assigned to the area beside it.
  EXPECT_EQ(chart->HitTestArea(CPoint(r.chart.left - 2, r.volume.CenterPoint().y), nullptr, FALSE), -1);
  EXPECT_EQ(chart->HitTestArea(CPoint(r.chart.left - 2, r.volume.CenterPoint().y), nullptr, TRUE), kAreaVolume);
  // The same holds vertically: a point just above the chart counts as the price area.
  EXPECT_EQ(chart->HitTestArea(CPoint(r.price.CenterPoint().x, r.chart.top - 1), nullptr, TRUE), kAreaPrice);
  std::string key;
  EXPECT_EQ(chart->GetAreaKey(kAreaVolume, key), 1);
  EXPECT_EQ(key, "2");
  // For an unknown area the result is 0, yet the key is still filled with the price area's "1"; in
  // the other direction the unreadable "x" falls back to the price area.
  EXPECT_EQ(chart->GetAreaKey(5, key), 0);
  EXPECT_EQ(key, "1");
  EXPECT_EQ(chart->ParseAreaKey("2", 0), kAreaVolume);
  EXPECT_EQ(chart->ParseAreaKey("x", 0), kAreaPrice);

  const int date = CTickChartHKModuleWnd::TradeDateOf(chart->GetStockKey());
  // A full round trip for each tick: stored point to logical point, to pixel, and back to a
  // logical point.
  for (int index = 0; index < 3; ++index) {
    CToolLogicPoint logical;
    ASSERT_TRUE(chart->StoredToLogical(kAreaPrice, 1, date, index, 5000, &logical, nullptr)) << index;
    CPoint pixel;
    BOOL visible = FALSE;
    ASSERT_TRUE(chart->LogicalToPixelEx(kAreaPrice, &pixel, &logical, FALSE, &visible)) << index;
    EXPECT_TRUE(visible) << index;
    CToolLogicPoint back;
    EXPECT_TRUE(chart->PixelToLogical(kAreaPrice, &pixel, &back)) << index;
    // The tick index and the date must survive exactly, as each tick has a column to itself.
    EXPECT_EQ(back.nBarOffset, index);
    EXPECT_EQ(back.nDate, date);
    // The price passes through a whole pixel row and returns rounded to it, so it is compared with
    // a tolerance.
    EXPECT_NEAR(back.dPrice, 5000, 10) << "within a row's price";
  }
  CToolLogicPoint logical;
  EXPECT_FALSE(chart->StoredToLogical(kAreaPrice, 1, date - 1, 0, 5000, &logical, nullptr)) << "another date";
  EXPECT_FALSE(chart->StoredToLogical(kAreaPrice, 2, date, 0, 5000, &logical, nullptr)) << "not ticks";
  // Left of the first tick is the first tick, right of the last the last.
  CToolLogicPoint edge;
  // The left edge is 09:30, ten minutes before the first tick, and the right edge lies after the
  // last one at 14:00; both are clamped to an existing tick.
  const CPoint left(r.price.left, r.price.CenterPoint().y);
  ASSERT_TRUE(chart->PixelToLogical(kAreaPrice, &left, &edge));
  EXPECT_EQ(edge.nBarOffset, 0);
  const CPoint right(r.price.right - 1, r.price.CenterPoint().y);
  ASSERT_TRUE(chart->PixelToLogical(kAreaPrice, &right, &edge));
  EXPECT_EQ(edge.nBarOffset, 2);
  // Tick 2 is the last of the three on the chart's date, which makes it the latest; the same index
  // on another date is not.
  chart->UpdateAtLatest(kAreaPrice, date, 2);
  EXPECT_TRUE(chart->IsAtLatest());
  chart->UpdateAtLatest(kAreaPrice, date - 1, 2);
  EXPECT_FALSE(chart->IsAtLatest());
}

TEST_F(TickChartHKModuleWndTest, TheCursorLabelsFollowTheInspectedTick) {
  Ticks(kHostHongKong, {{HK(9, 40), 5000}, {HK(10, 30), 5100}});
  Open();
  const CTickChartCalcRect::Rects r = Layout();
  ToolPoint point;
  point.nDate = CTickChartHKModuleWnd::TradeDateOf(chart->GetStockKey());
  point.nTimeKey = 1;
  point.dPrice = 5100;
  ASSERT_TRUE(chart->MarkBar(point, 1, kAreaPrice));
  EXPECT_TRUE(chart->GetTimeLabel().IsWindowVisible());
  EXPECT_TRUE(chart->GetValueLabel().IsWindowVisible());
  CRect value;
  chart->GetValueLabel().GetWindowRect(&value);
  ::ScreenToClient(chart->GetSafeHwnd(), &value);
  // GetWindowRect gives screen coordinates, so the rectangle is converted first; the label's right
  // edge then stands a fixed gap left of the chart.
  EXPECT_EQ(value.right, r.chart.left - kValueLabelGap);
  CRect time;
  chart->GetTimeLabel().GetWindowRect(&time);
  ::ScreenToClient(chart->GetSafeHwnd(), &time);
  EXPECT_EQ(time.top, r.timeAxis.top);
  // Another trading date hides both.
  point.nDate -= 1;
  // The labels are visible from the call before, so this checks that a mark without a place hides
  // them rather than leaving them at the old tick.
  chart->MarkBar(point, 1, kAreaPrice);
  EXPECT_FALSE(chart->GetTimeLabel().IsWindowVisible());
  EXPECT_FALSE(chart->GetValueLabel().IsWindowVisible());
}

}  // namespace

namespace {

// What the chart invalidates on data notifications, through the window system's invalidation observer.
TEST_F(TickChartHKModuleWndTest, ATradeInsideTheRangeRepaintsItsStripAndOneBeyondItEverything) {
  Ticks(kHostHongKong, {{HK(9, 40), 5000}, {HK(10, 30), 5050}});
  Ticks(kIndexA, {{HK(9, 40), 2000000}, {HK(10, 30), 2010000}});
  Open({kIndexA});
  CRect client;
  chart->GetClientRect(&client);
  std::vector<CRect> invalidated;
  // The observer hears of every window's invalidation, so the handle filter keeps just the chart's
  // own rectangles.
  CWnd::SetInvalidateObserver([&](HWND hwnd, const CRect& rect) {
    if (hwnd == chart->GetSafeHwnd()) invalidated.push_back(rect);
  });
  // The trades add up from case to case, so their times must rise, and the one that breaks the
  // range comes last. The index's 2005000 is 5012.5 on the stock's scale, between 5000 and 5050.
  struct Case {
    const char* symbol;
    int time, price;
    bool whole;
    const char* why;
  } cases[] = {
      {kHostHongKong, HK(10, 31), 5040, false, "the stock's trade within its range"},
      {kIndexA, HK(10, 32), 2005000, false, "the index's trade within the range"},
      {kHostHongKong, HK(10, 33), 6400, true, "a trade far above the range"},
  };
  for (const Case& c : cases) {
    invalidated.clear();
    Ticks(c.symbol, {{c.time, c.price}});
    // The notification goes through the pane, as from the feed; Ticks alone would change the store
    // and invalidate nothing.
    Pane()->OnDataNotify(kHqsTick, c.symbol);
    ASSERT_FALSE(invalidated.empty()) << c.why;
    CRect all;
    // An update may come as several rectangles, so their union is what gets judged.
    for (const CRect& r : invalidated) all.UnionRect(all, r);
    if (c.whole) {
      EXPECT_EQ(all, client) << c.why;
    } else {
      EXPECT_LT(all.Width(), client.Width() / 4) << c.why;
      CTickChartMap map;
      const auto& s = chart->GetShown();
      map.SetSessions(s.sessionStart[0], s.sessionStart[1], s.sessionEnd[0], s.sessionEnd[1]);
      // A narrow strip is right only if it covers the new trade, so the column is worked out from
      // the sessions the chart shows.
      const int x = map.TimeToX(Layout().price, c.time);
      EXPECT_TRUE(x >= all.left && x < all.right) << c.why << ": the new trade's column " << x;
    }
  }
  // The observer refers to locals of this test and must not outlive them.
  CWnd::SetInvalidateObserver(nullptr);
}

}  // namespace

namespace {

// A benchmark line of many trades a column keeps a few points a column and strokes the same span in each.
TEST_F(TickChartHKModuleWndTest, ABenchmarkLineKeepsEachColumnsSpanWithFewPoints) {
  CTickChartMap map;
  map.SetSessions(HK(10, 0), 0, HK(10, 0) + 450, 0);
  const CRect panel(0, 0, 451, 101);
  const HKPriceMapping mapping{panel, panel, 10000, 11000, 9000, true};
  CStockKey bench(CStockAttr("IDX.HK", kTickHongKongExchange, 15));
  // Ten trades in each of columns 10 to 19, wandering over rows; the scale 1 keeps their prices.
  std::vector<int> rows;
  for (int column = 10; column < 20; ++column) {
    for (int k = 0; k < 10; ++k) {
      // Since 13 and 20 have no common factor, the ten trades of a column have ten different
      // prices. In column 10 the remainders run 10, 3, 16, 9, 2, 15, 8, 1, 14, 7, so its span is
      // 9550 to 10300.
      const int price = 9500 + ((column * 7 + k * 13) % 20) * 50;
      QuoteFields tick;
      tick[kTickFieldTime].number = HK(10, 0) + column;
      tick[kFieldLast].number = price;
      bench.AddTick(1, tick);
    }
  }
  const auto pieces = CTickChartHKPaint::BenchmarkLine(bench, 1.0, map, panel, mapping, 10000);
  // The trades leave no gap between columns, so the line stays in one piece.
  ASSERT_EQ(pieces.size(), 1u);
  const std::vector<CPoint>& line = pieces[0];
  for (int column = 10; column < 20; ++column) {
    // Rows count downwards, so the top is the smallest y; the start values lie outside the panel,
    // and a column without points would fail the comparison.
    int kept = 0, top = 1000, bottom = -1, wantTop = 1000, wantBottom = -1;
    for (const CPoint& p : line) {
      if (p.x != column) continue;
      ++kept;
      top = std::min(top, static_cast<int>(p.y));
      bottom = std::max(bottom, static_cast<int>(p.y));
    }
    for (int k = 0; k < 10; ++k) {
      const int price = 9500 + ((column * 7 + k * 13) % 20) * 50;
      // The expected rows come from the same mapping the line uses, so the test is about which
      // points are kept, not about the scale.
      const int y = static_cast<int>(std::lround(
          CTickChartMap::ValueToYF(price, mapping.upper, mapping.lower, mapping.reference, mapping.top, mapping.bottom,
                                   mapping.single)));
      wantTop = std::min(wantTop, y);
      wantBottom = std::max(wantBottom, y);
    }
    // Ten trades are reduced to four points at most, yet the highest and lowest rows must both be
    // among them.
    EXPECT_LE(kept, 4) << column;
    EXPECT_EQ(top, wantTop) << column;
    EXPECT_EQ(bottom, wantBottom) << column;
  }
  // The last point is the last trade's.
  const int lastPrice = 9500 + ((19 * 7 + 9 * 13) % 20) * 50;
  EXPECT_EQ(line.back().y, std::lround(CTickChartMap::ValueToYF(lastPrice, mapping.upper, mapping.lower,
                                                                mapping.reference, mapping.top, mapping.bottom,
                                                                mapping.single)));
}

}  // namespace

namespace {

// The lines built as the trades come, one at a time, are the lines built from the whole day at once.
TEST_F(TickChartHKModuleWndTest, LinesExtendedTradeByTradeEqualTheLinesOfTheWholeDay) {
  CTickChartMap map;
  map.SetSessions(HK(10, 0), 0, HK(10, 0) + 450, 0);
  const CRect panel(0, 0, 451, 101);
  const HKPriceMapping mapping{panel, panel, 10000, 11000, 9000, true};
  CStockKey grown(CStockAttr("9903.HK", kTickHongKongExchange, 1));
  CStockKey whole(CStockAttr("9903.HK", kTickHongKongExchange, 1));
  // Both builders are made before the first trade and carry their state from one Extend to the
  // next.
  CTickChartHKPaint::PriceLineBuilder price(map, panel, mapping, 10000);
  CTickChartHKPaint::BenchmarkLineBuilder bench(1.0, map, panel, mapping, 10000);
  for (int i = 0; i < 300; ++i) {
    QuoteFields tick;
    // The integer division gives 0, 1, 3, 4, 6 and so on, up to 448, so the times rise steadily
    // and the last trade, at second 449, is still inside the session of 450.
    tick[kTickFieldTime].number = HK(10, 0) + 1 + i * 3 / 2;  // two trades in every third second
    // The prices jump about between 9200 and 10799, within the mapping's 9000 to 11000.
    tick[kFieldLast].number = 9200 + (i * 37) % 1600;
    grown.AddTick(1, tick);
    whole.AddTick(1, tick);
    // Extending after every single trade is the hardest case: the newest column may still change
    // when the next trade arrives, and the result must not show where the calls were split.
    price.Extend(grown);
    bench.Extend(grown);
  }
  const auto segments = price.Segments();
  const auto batch = CTickChartHKPaint::PriceLine(whole, map, panel, mapping, 10000);
  // An ASSERT, because the loop below indexes both lists by the batch's size.
  ASSERT_EQ(segments.size(), batch.size());
  for (size_t i = 0; i < batch.size(); ++i) {
    EXPECT_EQ(segments[i].from, batch[i].from) << i;
    EXPECT_EQ(segments[i].to, batch[i].to) << i;
    EXPECT_EQ(segments[i].pen, batch[i].pen) << i;
  }
  // Whole pieces are compared, so the breaks between them must agree as well as the points.
  EXPECT_EQ(bench.Pieces(), CTickChartHKPaint::BenchmarkLine(whole, 1.0, map, panel, mapping, 10000));
}

}  // namespace

namespace {

// The modify tool drags a figure: each stored point moves to the tick under its moved column, its price by the
// rows the cursor crossed.
TEST_F(TickChartHKModuleWndTest, ADraggedPointMovesToTheTickUnderItsColumnAndByTheRowsCrossed) {
  Ticks(kHostHongKong, {{HK(9, 40), 5000}, {HK(10, 30), 5100}, {HK(14, 0), 4950}});
  Open();
  const CTickChartCalcRect::Rects r = Layout();
  CTickChartMap map;
  const auto& s = chart->GetShown();
  map.SetSessions(s.sessionStart[0], s.sessionStart[1], s.sessionEnd[0], s.sessionEnd[1]);
  // The columns of the first two ticks; their distance is exactly the drag that takes a point from
  // one to the other.
  const int x0 = map.TimeToX(r.price, HK(9, 40));
  const int x1 = map.TimeToX(r.price, HK(10, 30));
  ToolPoint stored;
  stored.nDate = CTickChartHKModuleWnd::TradeDateOf(chart->GetStockKey());
  stored.nTimeKey = 0;
  stored.dPrice = 5000;
  const int y = r.price.CenterPoint().y;
  ToolPoint moved;
  // The cursor starts at column 100, away from the point itself, because the move depends on the
  // distance dragged and not on where the figure was gripped.
  ASSERT_TRUE(chart->MoveStoredPoint(kAreaPrice, &stored, &moved, CPoint(100, y), CPoint(100 + x1 - x0, y)));
  EXPECT_EQ(moved.nTimeKey, 1) << "the next tick's column";
  EXPECT_EQ(moved.dPrice, 5000) << "a sideways move keeps the price";
  // Twenty rows up with no sideways move: the tick stays the same and the price alone changes.
  ASSERT_TRUE(chart->MoveStoredPoint(kAreaPrice, &stored, &moved, CPoint(100, y), CPoint(100, y - 20)));
  EXPECT_EQ(moved.nTimeKey, 0);
  EXPECT_GT(moved.dPrice, 5000) << "up is a higher price";
  // The date alone makes the point foreign; its tick index 0 would be valid on this chart.
  stored.nDate -= 1;
  EXPECT_FALSE(chart->MoveStoredPoint(kAreaPrice, &stored, &moved, CPoint(100, y), CPoint(110, y)))
      << "a point of another date has no place here";
}

}  // namespace
