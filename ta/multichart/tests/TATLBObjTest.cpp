// The line-break chart's model without a window: the box rule over a symbol's closes, boxes extended by live
// bars against one build and against a line break computed here from the simulated market's closes, today's
// live bar on daily, weekly and quarterly charts, the history code, and the scales' mappings.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "bench/chartwnd/KChartBenchPaneWnd.h"
#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/HistStore.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/TAStockKey.h"
#include "platform/core/Time.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/testing/Spin.h"
#include "platform/ui/Wnd.h"
#include "sim/market/SimMarket.h"
#include "ta/TAFactory.h"
#include "ta/kchart/KChartConstants.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartSubParam.h"
#include "ta/multichart/TATLBObj.h"
#include "pages/tools/ToolConstants.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolMgr.h"
#include "data/ToolData.h"
#include "ta/multichart/TLBChartWnd.h"
#include "ta/tools/InspTool.h"
#include "ta/tools/TrendTool.h"

namespace {

constexpr int kTLBMissingClose = static_cast<int>(0x80000000u);
const std::string kTLBId = "2330.TW";
// A Wednesday.
constexpr int kTLBToday = 20261230;

struct TLBRefBox {
  double top, bottom, direction;
  int startDate, endDate;
  bool operator==(const TLBRefBox&) const = default;
};

std::vector<TLBRefBox> BoxesOf(const CTATLBObj& obj) {
  std::vector<TLBRefBox> out;
  for (const TLBBox& b : obj.GetBoxes()) out.push_back({b.Top(), b.Bottom(), b.Direction(), b.startDate, b.endDate});
  return out;
}

int AddDays(int date, int days) {
  using namespace std::chrono;
  const sys_days d = sys_days(year_month_day(year(date / 10000), month(static_cast<unsigned>(date / 100 % 100)),
                                             day(static_cast<unsigned>(date % 100)))) +
                     std::chrono::days(days);
  const year_month_day ymd(d);
  return static_cast<int>(ymd.year()) * 10000 + static_cast<int>(static_cast<unsigned>(ymd.month())) * 100 +
         static_cast<int>(static_cast<unsigned>(ymd.day()));
}

// Consecutive calendar days from the first date, one bar a day with the close given.
std::vector<KBar> DayBars(const std::vector<int>& closes, int firstDate = 20240301) {
  std::vector<KBar> bars;
  int i = 0;
  for (int c : closes) {
    KBar b;
    b.date = b.tradingDate = AddDays(firstDate, i++);
    b.open = b.high = b.low = b.close = c;
    if (c != kTLBMissingClose) {
      b.high = c + 1;
      b.low = c > 1 ? c - 1 : c;
    }
    b.volume = 100;
    bars.push_back(b);
  }
  return bars;
}

// The newest held bar: the window's slots after it are empty.
KBar NewestPrice(const CTATLBObj& obj) {
  const std::vector<KBar>& prices = obj.GetPrices();
  for (auto it = prices.rbegin(); it != prices.rend(); ++it)
    if (it->date != 0) return *it;
  return KBar();
}

class TLBObjTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetProgramTimeZone("CST-8");
    CQuoteStore::Clear();
    CStockAttr attr(kTLBId, 1, 1);
    attr.SetDecimalPt(2);
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kTLBId, "2330", kTLBId), attr);
    CHistStore::SetService(Service(false));
    ASSERT_TRUE(key.Setup(kTLBId, 0, nullptr, "", 0, 0));
    mode.SetSymbolID(kTLBId, TRUE, 0);
    mode.SetFreq(8);
    mode.SetTLBAll(3);
    obj.SetModeData(&mode);
  }
  void TearDown() override {
    CHistStore::SetService({});
    CQuoteStore::Clear();
    RestoreMachineTimeZone();
  }
  // Loads every history bar of the chart's frequency into the object and builds the boxes.
  int Load(int freq) {
    for (int f : {freq}) CHistStore::ReleaseBars(kTLBId, f);
    EXPECT_TRUE(obj.LoadSymbol(nullptr, &key, TRUE, FALSE));
    const int n = static_cast<int>(history[freq].size()) + 1;
    EXPECT_TRUE(obj.LoadBars(&key, 1, 1, n - 1));
    return obj.BuildBoxes();
  }
  // Today's quote with one trade, so the day has a live bar.
  void Quote(int open, int high, int low, int last, int volume) {
    CQuoteStore::SetField(kTLBId, kFieldQuoteTime, 1798588800 + 3600);  // 2026-12-30 09:00 in Taipei
    CQuoteStore::SetField(kTLBId, kFieldOpen, open);
    CQuoteStore::SetField(kTLBId, kFieldHigh, high);
    CQuoteStore::SetField(kTLBId, kFieldLow, low);
    CQuoteStore::SetField(kTLBId, kFieldLast, last);
    CQuoteStore::SetField(kTLBId, kFieldTotalVolume, volume);
    QuoteFields tick;
    tick[kTickFieldTime].number = 9 * 3600;
    tick[kFieldLast].number = last;
    CQuoteStore::AddTick(kTLBId, 1, tick);
    key.UpdateQuote();
    key.UpdateTick(1, 0, 0);
  }
  // The market's history service: the fixture's bars, and with series every analysis series type as well.
  HistDataService Service(bool series) {
    HistDataService service;
    service.bars = [this](const std::string& id, int frequency, std::vector<KBar>& out) {
      if (id != kTLBId || history.count(frequency) == 0) return FALSE;
      out = history[frequency];
      return TRUE;
    };
    service.tradingDate = [](const std::string&) { return kTLBToday; };
    if (series) {
      service.seriesSupported = [](const std::string&, int, int, int& values) {
        values = 1;
        return TRUE;
      };
      service.series = [](const std::string&, int, int, const std::string&, QuoteTASeries& out) {
        out.values = 1;
        return TRUE;
      };
    }
    return service;
  }
  std::map<int, std::vector<KBar>> history;
  CTAStockKey key;
  CKChartModeData mode;
  CTATLBObj obj;
};

TEST_F(TLBObjTest, BoxesFollowTheLineBreakRule) {
  const auto d = [](int i) { return AddDays(20240301, i); };
  const struct {
    const char* what;
    std::vector<int> closes;
    std::vector<TLBRefBox> boxes;
  } cases[] = {
      {"an equal close waits; the first box starts at the first bar", {10, 10, 12}, {{12, 10, 1, d(0), d(2)}}},
      {"a falling first close makes a down box", {10, 9}, {{10, 9, 2, d(0), d(1)}}},
      {"a close equal to the top adds nothing, a higher one starts at the last box's end",
       {12, 15, 15, 16},
       {{15, 12, 1, d(0), d(1)}, {16, 15, 1, d(1), d(3)}}},
      {"a close at the lowest bottom of three boxes adds nothing",
       {10, 11, 12, 13, 10},
       {{11, 10, 1, d(0), d(1)}, {12, 11, 1, d(1), d(2)}, {13, 12, 1, d(2), d(3)}}},
      {"one below reverses from the last box's bottom, starting at the end of the first of the three",
       {10, 11, 12, 13, 9},
       {{11, 10, 1, d(0), d(1)}, {12, 11, 1, d(1), d(2)}, {13, 12, 1, d(2), d(3)}, {12, 9, 2, d(1), d(4)}}},
      {"with fewer than three boxes the look-back covers them all",
       {10, 11, 12, 9},
       {{11, 10, 1, d(0), d(1)}, {12, 11, 1, d(1), d(2)}, {11, 9, 2, d(1), d(3)}}},
      {"a down trend reverses above the highest top", {20, 18, 16, 19, 21},
       {{20, 18, 2, d(0), d(1)}, {18, 16, 2, d(1), d(2)}, {21, 18, 1, d(1), d(4)}}},
      {"a missing close mid-array is skipped", {10, kTLBMissingClose, 12, 13},
       {{12, 10, 1, d(0), d(2)}, {13, 12, 1, d(2), d(3)}}},
      {"all closes equal give no box", {10, 10, 10}, {}},
  };
  for (const auto& c : cases) {
    history[8] = DayBars(c.closes);
    Load(8);
    EXPECT_EQ(BoxesOf(obj), c.boxes) << c.what;
  }
  // A bar without a date in the middle is skipped as well.
  history[8] = DayBars({10, 11, 50, 12});
  history[8][2].date = 0;
  Load(8);
  EXPECT_EQ(obj.GetBoxCount(), 2);
  // A line count of 0 builds nothing; two lines reverse past the last two boxes, where three do not.
  history[8] = DayBars({10, 11, 12, 13, 10});
  mode.SetTLBAll(0);
  EXPECT_EQ(Load(8), 0);
  EXPECT_EQ(obj.GetBoxCount(), 0);
  mode.SetTLBAll(2);
  EXPECT_EQ(Load(8), 4);
  EXPECT_EQ(BoxesOf(obj).back(), (TLBRefBox{12, 10, 2, d(2), d(4)}));
  // Without K-chart mode data nothing is computed.
  obj.SetModeData(nullptr);
  EXPECT_EQ(obj.BuildBoxes(), 0);
}

// A line break computed independently: a list of (top, bottom, up) grown close by close.
std::vector<TLBRefBox> ReferenceLineBreak(const std::vector<int>& closes, int lines) {
  struct R {
    double top, bottom;
    bool up;
  };
  std::vector<R> boxes;
  size_t i = 0;
  for (; i + 1 < closes.size() && closes[i + 1] == closes[0]; ++i) {
  }
  if (i + 1 >= closes.size()) return {};
  const double first = closes[0];
  const double second = closes[i + 1];
  boxes.push_back({std::max(first, second), std::min(first, second), second > first});
  for (size_t k = i + 2; k < closes.size(); ++k) {
    const double c = closes[k];
    const R last = boxes.back();
    double low = last.bottom, high = last.top;
    for (size_t j = boxes.size() > static_cast<size_t>(lines) ? boxes.size() - lines : 0; j < boxes.size(); ++j) {
      low = std::min(low, boxes[j].bottom);
      high = std::max(high, boxes[j].top);
    }
    if (last.up && c > last.top) boxes.push_back({c, last.top, true});
    else if (last.up && c < low) boxes.push_back({last.bottom, c, false});
    else if (!last.up && c < last.bottom) boxes.push_back({last.bottom, c, false});
    else if (!last.up && c > high) boxes.push_back({c, last.top, true});
  }
  std::vector<TLBRefBox> out;
  for (const R& r : boxes) out.push_back({r.top, r.bottom, r.up ? 1.0 : 2.0, 0, 0});
  return out;
}

TEST_F(TLBObjTest, BoxesExtendedBarByBarEqualOneBuildAndAnIndependentLineBreak) {
  CSimMarket market(7, CSimClock::FromLocal(20261216, 90000));
  const SimSymbol* s = market.Universe().Find(kTLBId);
  ASSERT_NE(s, nullptr);
  const std::vector<SimBar> days = market.PastDayBars(*s);
  ASSERT_GT(days.size(), 500u);
  std::vector<int> closes;
  for (const SimBar& b : days) closes.push_back(static_cast<int>(b.close / 100));
  std::vector<KBar> all = DayBars(closes, 20200101);
  // One build over every close.
  history[8] = all;
  Load(8);
  std::vector<TLBRefBox> whole = BoxesOf(obj);
  ASSERT_GT(whole.size(), 30u);
  std::vector<TLBRefBox> shape = whole;
  for (TLBRefBox& b : shape) b.startDate = b.endDate = 0;
  EXPECT_EQ(shape, ReferenceLineBreak(closes, 3));
  // The same closes arriving one a day as today's live bar: history up to yesterday, today's quote extends.
  for (size_t n : {all.size() - 40, all.size() - 1}) {
    history[8].assign(all.begin(), all.begin() + static_cast<long>(n));
    Load(8);
    std::vector<int> prefix(closes.begin(), closes.begin() + static_cast<long>(n));
    shape = BoxesOf(obj);
    for (TLBRefBox& b : shape) b.startDate = b.endDate = 0;
    EXPECT_EQ(shape, ReferenceLineBreak(prefix, 3)) << n;
  }
}

TEST_F(TLBObjTest, TodaysBarExtendsTheBoxesAsOneBuildOfTheSameClosesDoes) {
  history[8] = DayBars({100, 102, 104, 103, 106, 101}, 20261201);
  // Today's close runs down and up again; every step's boxes equal a build whose history ends with today.
  int volume = 10;
  for (int last : {99, 95, 110, 107}) {
    Quote(100, 110, 95, last, volume += 10);
    Load(8);
    ASSERT_EQ(obj.GetLiveBars().size(), 1u);
    obj.UpdateLiveBars(&key);
    obj.MergeLiveBars(&key, 0, 1, 1, 6);
    ASSERT_GT(obj.UpdateBoxes(&key), 0);
    const std::vector<TLBRefBox> extended = BoxesOf(obj);
    std::vector<int> closes = {100, 102, 104, 103, 106, 101, last};
    std::vector<TLBRefBox> reference = ReferenceLineBreak(closes, 3);
    std::vector<TLBRefBox> shape = extended;
    for (TLBRefBox& b : shape) b.startDate = b.endDate = 0;
    EXPECT_EQ(shape, reference) << last;
    EXPECT_EQ(obj.BuildBoxes(), static_cast<int>(extended.size()));
    EXPECT_EQ(BoxesOf(obj), extended) << "a rebuild from the price array gives the extended list";
  }
}

TEST_F(TLBObjTest, TodaysLiveBarOnDailyWeeklyAndQuarterlyCharts) {
  // A daily history that already holds today gets no live bar, and its newest bar stays.
  history[8] = DayBars({100, 101, 102}, kTLBToday - 2);
  Quote(100, 130, 90, 120, 500);
  Load(8);
  EXPECT_EQ(NewestPrice(obj).close, 102) << "nothing merged";
  EXPECT_EQ(obj.GetTotalBarCount(), 3);
  obj.UpdateLiveBars(&key);
  EXPECT_EQ(obj.GetLiveBarCount(), 0);
  // One that ends yesterday takes today's bar as its newest.
  history[8] = DayBars({100, 101, 102}, kTLBToday - 3);
  Load(8);
  EXPECT_EQ(obj.GetLiveBarCount(), 1);
  EXPECT_EQ(NewestPrice(obj).date, kTLBToday);
  EXPECT_EQ(NewestPrice(obj).close, 120);
  EXPECT_EQ(obj.GetTotalBarCount(), 4);
  // A volume of 0 removes today's bar.
  CQuoteStore::SetField(kTLBId, kFieldTotalVolume, 0);
  key.UpdateQuote();
  obj.UpdateLiveBars(&key);
  EXPECT_TRUE(obj.GetLiveBars().empty());
  EXPECT_EQ(obj.GetLiveBarCount(), 0);

  // On a Wednesday a weekly chart merges today into the week begun on Sunday 27 December.
  mode.SetFreq(9);
  KBar week;
  week.date = week.tradingDate = 20261228;
  week.open = 90;
  week.high = 125;
  week.low = 85;
  week.close = 110;
  week.volume = 700;
  std::vector<KBar> weeks = DayBars({80, 85}, 20261213);
  weeks[0].date = weeks[0].tradingDate = 20261219;
  weeks[1].date = weeks[1].tradingDate = 20261226;
  weeks.push_back(week);
  history[9] = weeks;
  Quote(100, 130, 95, 118, 500);
  Load(9);
  const KBar merged = NewestPrice(obj);
  EXPECT_EQ(merged.date, 20261228);
  EXPECT_EQ(merged.open, 90);
  EXPECT_EQ(merged.high, 130);
  EXPECT_EQ(merged.low, 85);
  EXPECT_EQ(merged.close, 118);
  EXPECT_DOUBLE_EQ(merged.volume, 700 + 500);
  EXPECT_EQ(obj.GetTotalBarCount(), 3) << "today is in the newest week";
  // The next trade merges again into the same week, from the week's own record.
  Quote(100, 131, 95, 119, 600);
  obj.UpdateLiveBars(&key);
  ASSERT_TRUE(obj.MergeLiveBars(&key, 0, 1, 1, 2));
  EXPECT_EQ(NewestPrice(obj).high, 131);
  EXPECT_DOUBLE_EQ(NewestPrice(obj).volume, 700 + 600);
}

TEST_F(TLBObjTest, APeriodsLiveBarTakesTheEndOfTheNextPeriod) {
  const struct {
    int freq, newest, record, expected;
  } cases[] = {
      {14, 20240331, 20240331, 20240630}, {14, 20241231, 20241231, 20250331}, {15, 20240930, 20240930, 20250330},
      {16, 20231231, 20231231, 20241231}, {14, 20240331, 20240215, 20240331}, {14, 20240331, 20240415, 20240415},
      {8, 20240331, 20240331, 20240331},
  };
  Quote(100, 130, 90, 120, 500);
  for (const auto& c : cases) {
    mode.SetFreq(c.freq);
    KBar newest;
    newest.date = newest.tradingDate = c.newest;
    newest.close = 100;
    history[c.freq == 8 ? 8 : c.freq] = {newest};
    CHistStore::ReleaseBars(kTLBId, c.freq);
    KBar record;
    record.date = record.tradingDate = c.record;
    obj.SetPeriodEndDate(&key, record);
    EXPECT_EQ(record.date, c.expected) << c.freq << " " << c.record;
    EXPECT_EQ(record.tradingDate, c.expected);
  }
}

TEST_F(TLBObjTest, AMinuteHistoryThatHoldsTheNewestLiveMinuteTakesOnlyItsVolume) {
  mode.SetFreq(2);
  Quote(2000, 2010, 1990, 2000, 100);
  QuoteFields minute;
  minute[kTickFieldTime].number = 9 * 3600 + 60 + 30;
  for (int field : {kMinuteFieldOpen, kMinuteFieldHigh, kMinuteFieldLow, kMinuteFieldClose}) minute[field].number = 2005;
  minute[kMinuteFieldVolume].number = 5;
  CQuoteStore::AddTick(kTLBId, 50, minute);
  key.UpdateTick(50, 0, 0);
  CTATLBObj probe;
  probe.SetModeData(&mode);
  ASSERT_TRUE(probe.LoadSymbol(nullptr, &key, TRUE, FALSE));
  ASSERT_EQ(probe.GetLiveBars().size(), 1u);
  const KBar live = probe.GetLiveBars().back();
  for (const bool covered : {true, false}) {
    SCOPED_TRACE(covered ? "the history holds the live minute" : "the history ends a minute before it");
    // Yesterday's minutes, then today's up to the live minute (or the one before it), closing at 1500.
    std::vector<KBar> minutes;
    for (int i = 0; i < 4; ++i) {
      KBar b;
      b.date = b.tradingDate = 20261229;
      b.time = 90100 + i * 100;
      b.open = b.high = b.low = b.close = 1000 + i;
      b.volume = 10;
      minutes.push_back(b);
    }
    KBar today = live;
    today.open = today.high = today.low = today.close = 1500;
    today.volume = 77;
    if (!covered) today.time = live.time - 100;
    minutes.push_back(today);
    history[2] = minutes;
    CHistStore::ReleaseBars(kTLBId, 2);
    CTATLBObj chart;
    chart.SetModeData(&mode);
    ASSERT_TRUE(chart.LoadSymbol(nullptr, &key, TRUE, FALSE));
    const int held = static_cast<int>(minutes.size());
    ASSERT_TRUE(chart.LoadBars(&key, 1, 1, held - 1));
    const KBar newest = NewestPrice(chart);
    if (covered) {
      EXPECT_EQ(newest.time, live.time);
      EXPECT_EQ(newest.close, 1500) << "the history's prices stay";
      EXPECT_DOUBLE_EQ(newest.volume, live.volume) << "the live minute's volume";
      EXPECT_EQ(chart.GetPrices()[static_cast<size_t>(held - 2)].close, 1003);
    } else {
      EXPECT_EQ(newest.time, live.time) << "the live minute follows the history";
      EXPECT_EQ(newest.close, live.close);
      EXPECT_EQ(chart.GetPrices()[static_cast<size_t>(held - 2)].close, 1500) << "the history moved one left";
    }
  }
}

TEST_F(TLBObjTest, TheHistoryCodeFollowsShowTSEKData) {
  CStockKey other(CStockAttr("X.TW", 1, 2));
  const BYTE before = g_pSysParam->GetShowTSEKData();
  g_pSysParam->SetShowTSEKData(1);
  const struct {
    int freq, type1, other;
  } cases[] = {{8, 24, 8}, {9, 25, 9}, {10, 26, 10}, {14, 27, 14}, {15, 28, 15}, {16, 29, 16}, {2, 2, 2}};
  for (const auto& c : cases) {
    EXPECT_EQ(CTATLBObj::GetHistFreq(&key, c.freq), c.type1) << c.freq;
    EXPECT_EQ(CTATLBObj::GetHistFreq(&other, c.freq), c.other) << c.freq;
  }
  g_pSysParam->SetShowTSEKData(0);
  EXPECT_EQ(CTATLBObj::GetHistFreq(&key, 8), 8);
  g_pSysParam->SetShowTSEKData(before);
}

TEST(TLBObjScales, SlotsBoxWidthsAndMargins) {
  const CRect r(100, 0, 305, 200);
  EXPECT_EQ(CTATLBObj::SlotCenterX(r, 0, 0, 9), 110);
  EXPECT_EQ(CTATLBObj::SlotCenterX(r, 9, 0, 9), 290);
  EXPECT_EQ(CTATLBObj::SlotCenterX(r, 5, 5, 14), 110) << "slots count from the first visible";
  EXPECT_EQ(CTATLBObj::SlotCenterX(r, 0, 3, 2), 0);
  const struct {
    int width, count, box;
  } widths[] = {{300, 10, 27}, {300, 100, 3}, {10000, 10, 41}, {60, 10, 3}, {51, 10, 3}, {71, 10, 5}};
  for (const auto& w : widths) EXPECT_EQ(CTATLBObj::ChooseBoxWidth(w.width, w.count), w.box) << w.width << " " << w.count;
  const struct {
    double range, margin;
  } margins[] = {{5, 2.5}, {30, 3}, {100, 3}, {9, 4.5}, {39, 3.9}, {1000, 30}, {0, 7}};
  for (const auto& m : margins) EXPECT_DOUBLE_EQ(CTATLBObj::PriceMargin(m.range, 7), m.margin) << m.range;
  const CRect d = CTATLBObj::DeflateChartRect(CRect(10, 20, 110, 220), 6);
  EXPECT_EQ(d, CRect(14, 20, 106, 219));
}

TEST(TLBObjScales, PricesMapToPixelsAndBackOnLinearAndLogScales) {
  const CRect r(0, 10, 100, 210);
  EXPECT_EQ(CTATLBObj::PriceToY(100, r, 100, 50, false), 10);
  EXPECT_EQ(CTATLBObj::PriceToY(50, r, 100, 50, false), 210);
  EXPECT_EQ(CTATLBObj::PriceToY(75, r, 100, 50, false), 110);
  EXPECT_EQ(CTATLBObj::PriceToY(100, r, 100, 25, true), 10);
  EXPECT_EQ(CTATLBObj::PriceToY(50, r, 100, 25, true), 110) << "half-way on the logarithm";
  for (bool log : {false, true})
    for (double p : {30.0, 55.5, 99.0}) {
      const int y = CTATLBObj::PriceToY(p, r, 100, 25, log);
      EXPECT_NEAR(CTATLBObj::YToPrice(r, y, 100, 25, log), p, log ? 1.0 : 0.5) << p;
    }
  // Bounds the logarithm cannot take map linearly; equal bounds put every price at the top.
  EXPECT_EQ(CTATLBObj::PriceToY(50, r, 100, 0, true), 110);
  EXPECT_EQ(CTATLBObj::PriceToY(0, r, 100, 0, true), 210);
  EXPECT_DOUBLE_EQ(CTATLBObj::YToPrice(r, 110, 100, 0, true), 50);
  EXPECT_EQ(CTATLBObj::PriceToY(50, r, 60, 60, false), 10);
  EXPECT_EQ(CTATLBObj::PriceToY(50, r, -5, -5, true), 10);
  EXPECT_DOUBLE_EQ(CTATLBObj::YToPrice(r, 100, 60, 60, false), 60);
}

TEST(TLBObjScales, ValueTextsAreCutNotRounded) {
  CStockKey key(CStockAttr("A.TW", 1, 1));
  key.GetAttr().SetDecimalPt(2);
  EXPECT_EQ(CTATLBObj::FormatScaledValue(&key, 12399, 1), "123.9");
  EXPECT_EQ(CTATLBObj::FormatScaledValue(&key, 12399, 0), "123");
  EXPECT_EQ(CTATLBObj::FormatScaledValue(&key, 12399, 2), "123.99");
}

}  // namespace

namespace {

TEST(TLBChartView, VisibleSlotsAndTheRightSpace) {
  EXPECT_EQ(CTLBChartWnd::CalcVisibleSlots(0, 9, true), 200) << "an empty client counts 200 slots";
  const struct {
    int width, barWidth, slots, rightSpace;
  } cases[] = {{2, 9, 1, 0}, {20, 9, 2, 1}, {902, 9, 100, 3}, {11, 9, 1, 0}, {38, 9, 4, 3}, {29, 9, 3, 2}};
  for (const auto& c : cases) {
    const int v = CTLBChartWnd::CalcVisibleSlots(c.width, c.barWidth, false);
    EXPECT_EQ(v, c.slots) << c.width;
    EXPECT_EQ(CTLBChartWnd::CalcRightSpace(v), c.rightSpace) << c.width;
  }
}

// Boxes painted into a picture in the first colour scheme: up and down colours, the lighter core of a box wider
// and higher than 2 pixels, a solid narrow box and a flat box one pixel high.
class TLBPaintTest : public TLBObjTest {
 protected:
  void SetUp() override {
    TLBObjTest::SetUp();
    EnsureApplicationInstance();
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
    ASSERT_TRUE(CColorSet::LoadFromResource(141));
    ASSERT_TRUE(colours.LoadScheme(0));
    obj.SetColorSet(&colours);
    ASSERT_TRUE(bitmap.CreateCompatibleBitmap(nullptr, 200, 200));
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    dc.SelectObject(&bitmap);
  }
  CColorSet colours;
  CBitmap bitmap;
  CDC dc;
};

TEST_F(TLBPaintTest, BoxesShowTheirColoursAndALighterCore) {
  EXPECT_EQ(CTATLBObj::MixCore(RGB(255, 0, 0), RGB(0, 0, 0)), RGB(127, 0, 0));
  EXPECT_EQ(CTATLBObj::MixCore(RGB(10, 20, 30), RGB(20, 40, 61)), RGB(15, 30, 45));
  history[8] = DayBars({100, 110, 120, 90, 91});
  Load(8);
  obj.SetColorSet(&colours);
  ASSERT_EQ(obj.GetBoxCount(), 3);
  obj.SetScaleMax(0, 130);
  obj.SetScaleMin(0, 80);
  const CRect drawing(0, 0, 150, 100);
  struct Case {
    int width;
    bool core;
  };
  for (const Case c : {Case{9, true}, Case{3, true}, Case{2, false}}) {
    dc.FillSolidRect(CRect(0, 0, 200, 200), RGB(1, 2, 3));
    obj.DrawBoxes(&dc, drawing, 0, 2, c.width);
    for (int i = 0; i < 3; ++i) {
      const CRect r = obj.BoxRect(i, drawing, 0, 2, c.width);
      ASSERT_EQ(r.Width(), c.width);
      const COLORREF colour = obj.GetBoxColor(i);
      EXPECT_EQ(colour, colours.GetColor(i < 2 ? 28 : 29)) << i;
      EXPECT_EQ(dc.GetPixel(r.left, r.top), colour) << "the edge, box " << i << " width " << c.width;
      const COLORREF centre = dc.GetPixel(r.left + r.Width() / 2, r.top + r.Height() / 2);
      EXPECT_EQ(centre, c.core ? CTATLBObj::MixCore(colour, colours.GetColor(0)) : colour)
          << "the core, box " << i << " width " << c.width;
    }
  }
  // A box whose top and bottom map to one row is one pixel high.
  obj.SetScaleMax(0, 1e9);
  obj.SetScaleMin(0, 0);
  EXPECT_EQ(obj.BoxRect(0, drawing, 0, 2, 9).Height(), 1);
  EXPECT_EQ(obj.GetBoxColor(-1), colours.GetColor(21));
  EXPECT_EQ(obj.GetBoxColor(3), colours.GetColor(21));
}

}  // namespace

namespace {

// The chart window on a pane that hands it the fixture's settings, key and colours, as the K-chart pane does.
class TLBWindowTest : public TLBObjTest {
 protected:
  void SetUp() override {
    TLBObjTest::SetUp();
    EnsureApplicationInstance();
    CColorSet::SetResourceFolder(std::string(VK_SOURCE_DIR) + "/res/colors");
    ASSERT_TRUE(CColorSet::LoadFromResource(141));
    ASSERT_TRUE(colours.LoadScheme(0));
    mode.SetMainChartTypeAll(6);
  }
  void TearDown() override {
    if (chart != nullptr) chart->DestroyWindow();
    if (pane != nullptr) pane->DestroyWindow();
    TLBObjTest::TearDown();
  }
  CTLBChartWnd* Open(int width = 600, int height = 400) {
    pane = std::make_unique<KChartBenchPane>(colours, mode, key);
    chart = pane->CreateChartOf<CTLBChartWnd>(width, height);
    if (chart != nullptr) chart->SetNeedRecalc();
    return chart;
  }
  CColorSet colours;
  std::unique_ptr<KChartBenchPane> pane;
  CTLBChartWnd* chart = nullptr;
};

TEST_F(TLBWindowTest, AHistoryOfFewBoxesLoadsWholeInStepsAndAllBoxesFit) {
  // Ten years of days that rise one unit every 400 days: a handful of boxes, whatever the step.
  std::vector<int> closes;
  for (int i = 0; i < 3650; ++i) closes.push_back(100 + i / 400);
  history[8] = DayBars(closes, 20170101);
  ASSERT_NE(Open(), nullptr);
  const CTATLBObj& obj = chart->GetObj();
  EXPECT_EQ(chart->GetRequestedBars(), 3800) << "steps of 200 until the history ended";
  EXPECT_TRUE(chart->IsHistoryComplete());
  std::vector<TLBRefBox> shape = BoxesOf(obj);
  for (TLBRefBox& b : shape) b.startDate = b.endDate = 0;
  EXPECT_EQ(shape, ReferenceLineBreak(closes, 3));
  EXPECT_EQ(obj.GetBoxCount(), 9);
  EXPECT_EQ(chart->GetSlotCount(), chart->GetVisibleSlots()) << "every box fits";
  // A zoom-out while every box shows changes nothing.
  const int width = mode.GetBarWidth();
  chart->SendMessage(WM_COMMAND, 8552, 0);
  EXPECT_EQ(mode.GetBarWidth(), width);

  // A drag of a stored point past the newest box stops short of the right space; a point on no box stays.
  ToolPoint on;
  on.nDate = obj.GetBoxes()[2].endDate;
  on.dPrice = obj.GetBoxes()[2].Top();
  ToolPoint moved;
  const CPoint from(chart->SlotX(2), chart->GetChartRectangle().CenterPoint().y);
  const CPoint far(chart->DrawingRect().right + 50, from.y);
  ASSERT_TRUE(chart->MoveStoredPoint(0, &on, &moved, from, far));
  const int limit = std::min(obj.GetBoxCount() - 1, chart->GetSlotCount() - chart->GetRightSpace() - 1);
  EXPECT_EQ(moved.nDate, obj.GetBoxes()[static_cast<size_t>(limit)].endDate);
  ToolPoint nowhere;
  nowhere.nDate = 19990101;
  nowhere.nBarIndex = -1;
  EXPECT_FALSE(chart->MoveStoredPoint(0, &nowhere, &moved, from, far));
  CToolLogicPoint logical;
  BOOL visible = TRUE;
  EXPECT_TRUE(chart->StoredToLogical(0, 8, nowhere.nDate, 0, 100, &logical, &visible));
  EXPECT_FALSE(visible) << "not placed";

  // An arrow key moves a placed point one box and onto its close; at the newest box it stays.
  ASSERT_TRUE(chart->StoredToLogical(0, 8, obj.GetBoxes()[2].endDate, 0, obj.GetBoxes()[2].Top(), &logical, &visible));
  CToolLogicPoint stepped;
  ASSERT_TRUE(chart->NudgeLogical(0, &logical, &stepped, 1, 0, nullptr, nullptr, nullptr));
  EXPECT_EQ(stepped.nDate, obj.GetBoxes()[3].endDate);
  EXPECT_DOUBLE_EQ(stepped.dPrice, obj.GetBoxes()[3].close);
  ASSERT_TRUE(chart->StoredToLogical(0, 8, obj.GetBoxes().back().endDate, 0, 100, &logical, &visible));
  EXPECT_TRUE(chart->NudgeLogical(0, &logical, &stepped, 1, 0, nullptr, nullptr, nullptr)) << "onto the close";
  EXPECT_EQ(stepped.nDate, obj.GetBoxes().back().endDate) << "no box after the newest";
  // A tool collects one point per box between two boxes, none the wrong way round.
  std::vector<CToolLogicPoint> points;
  chart->CollectLogicalPoints(points, obj.GetBoxes()[1].endDate, 0, obj.GetBoxes()[4].endDate, 0);
  ASSERT_EQ(points.size(), 4u);
  EXPECT_EQ(points[2].nDate, obj.GetBoxes()[3].endDate);
  chart->CollectLogicalPoints(points, obj.GetBoxes()[4].endDate, 0, obj.GetBoxes()[1].endDate, 0);
  EXPECT_TRUE(points.empty());
}

TEST_F(TLBWindowTest, ASymbolOfTypeSixSubTypeOneLoadsNothing) {
  history[8] = DayBars({100, 101, 102, 103});
  CQuoteStore::Clear();
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, kTLBId, "2330", kTLBId), CStockAttr(kTLBId, 1, 6, 1));
  ASSERT_TRUE(key.Setup(kTLBId, 0, nullptr, "", 0, 0));
  ASSERT_EQ(key.GetAttr().GetSubType(), 1);
  ASSERT_NE(Open(), nullptr);
  EXPECT_EQ(chart->GetObj().GetBoxCount(), 0);
  EXPECT_EQ(chart->GetRequestedBars(), 0);
  EXPECT_EQ(chart->GetObj().GetTotalBarCount(), 0);
}

}  // namespace

namespace {

TEST_F(TLBObjTest, TheReadOutsNameABoxsStateAndFindItsBoxByTheCursorsDate) {
  // Boxes: down 20/18 (first, a turn down), down 18/16 (down after down), up 21/18 (a turn up), up 22/21.
  history[8] = DayBars({20, 18, 16, 19, 21, 22});
  Load(8);
  ASSERT_EQ(obj.GetBoxCount(), 4);
  const UINT states[] = {41199, 41197, 41198, 41196};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(obj.GetBoxStateId(i), states[i]) << i;
  EXPECT_EQ(obj.GetBoxStateId(4), 0u);
  // The caption names the chart with its line count and the last visible box's state, in the program's texts.
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  EXPECT_EQ(obj.CaptionTexts(1), std::make_pair(std::string("新三價線3"), std::string("續黑")));
  EXPECT_EQ(obj.CaptionTexts(2).second, "翻紅");
  // The daily box of a cursor date is the box that ended on it.
  EXPECT_EQ(obj.FindBoxByTime(8, AddDays(20240301, 2), 0, 0), 1);
  EXPECT_EQ(obj.FindBoxByTime(8, AddDays(20240301, 3), 0, 0), -1) << "no box ended on that day";
  // A weekly chart: a Sunday and the Saturday after it find the same box, the Sunday after that another.
  mode.SetFreq(9);
  std::vector<KBar> weeks = DayBars({10, 12, 14});
  weeks[0].date = weeks[0].tradingDate = 20261212;  // Saturdays
  weeks[1].date = weeks[1].tradingDate = 20261219;
  weeks[2].date = weeks[2].tradingDate = 20261226;
  history[9] = weeks;
  Load(9);
  ASSERT_EQ(obj.GetBoxCount(), 2);
  EXPECT_EQ(obj.FindBoxByTime(9, 20261213, 0, 0), 0) << "the Sunday that begins the first box's week";
  EXPECT_EQ(obj.FindBoxByTime(9, 20261212, 0, 0), -1) << "the Saturday before it";
  EXPECT_EQ(obj.FindBoxByTime(9, 20261220, 0, 0), obj.FindBoxByTime(9, 20261226, 0, 0));
  EXPECT_EQ(obj.FindBoxByTime(9, 20261226, 0, 0), 1);
  EXPECT_EQ(obj.FindBoxByTime(9, 20261214, 0, 0), 0) << "Monday of the first box's week";
  EXPECT_EQ(obj.FindBoxByTime(9, 20261227, 0, 0), -1) << "the next Sunday starts another week";
}

TEST_F(TLBObjTest, TheInspectorsRowsAndTheInspectorBarsLinesOfABox) {
  // Boxes: down 20/18 (1 to 2 March), down 18/16 (to 3 March), up 21/18 (from 2 to 5 March), up 22/21.
  history[8] = DayBars({20, 18, 16, 19, 21, 22});
  Load(8);
  ASSERT_EQ(obj.GetBoxCount(), 4);
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  using Rows = std::vector<std::pair<std::string, std::string>>;
  const auto texts = [](const std::vector<CInspectItem>& items) {
    Rows out;
    for (const CInspectItem& item : items) out.emplace_back(item.name, item.value);
    return out;
  };
  const auto label = [](UINT id) { return LoadString(id); };
  const std::string missing = label(41169);
  const std::string up = label(41198);
  std::string name;
  key.GetFieldString(kFieldName, name, 0);

  // The pane's inspector: the box ending on the cursor's day, its change from the box before (16 to 21), its
  // volume and its state in the up colour.
  std::vector<CInspectItem> rows;
  ASSERT_EQ(obj.GetCursorInfoList(&key, 2, 20240305, 0, rows), 8);
  Rows shown = texts(rows);
  ASSERT_EQ(shown.size(), 8u);
  EXPECT_EQ(shown[6].first, label(41058));
  EXPECT_EQ(shown[6].second.rfind("100", 0), 0u) << "the box's volume: " << shown[6].second;
  shown[6].second.clear();
  EXPECT_EQ(shown, (Rows{{label(39003), "2024/03/05"},
                         {label(41051), "0.21"},
                         {label(41052), "0.22"},
                         {label(41053), "0.20"},
                         {label(41054), "0.21"},
                         {label(41064), "0.05"},
                         {label(41058), ""},
                         {label(47375), up}}));
  EXPECT_EQ(rows.back().colour, obj.GetBoxColor(2));
  // A cursor day on which no box ended: the cursor's own date and nothing of a box.
  rows.clear();
  ASSERT_EQ(obj.GetCursorInfoList(&key, 2, 20240304, 0, rows), 8);
  shown = texts(rows);
  EXPECT_EQ(shown[0].second, "2024/03/04");
  for (size_t i = 1; i <= 5; ++i) EXPECT_EQ(shown[i].second, missing) << shown[i].first;
  EXPECT_EQ(shown[7].second, "") << "no state";
  rows.clear();
  EXPECT_EQ(obj.GetCursorInfoList(&key, -1, 20240305, 0, rows), 0) << "a cursor left of the first visible box";
  EXPECT_TRUE(rows.empty());

  // The inspector bar: the box's dates, prices, state under the line count, start, end, top and bottom; the
  // value at the cursor when it is asked for.
  std::vector<CInspectItem> lines;
  ASSERT_EQ(obj.GetToolTipList(&key, true, 2, 20240305, 0, 2050, lines), 11);
  EXPECT_EQ(texts(lines), (Rows{{label(39003), "2024/03/05"},
                                {label(39016), name},
                                {label(41051), "0.21"},
                                {label(41052), "0.22"},
                                {label(41053), "0.20"},
                                {label(41054), "0.21"},
                                {label(47375) + "3", up},
                                {label(41230), "2024/03/02"},
                                {label(41231), "2024/03/05"},
                                {label(44094), "0.21"},
                                {label(44095), "0.18"}}));
  EXPECT_EQ(lines[6].colour, obj.GetBoxColor(2));
  lines.clear();
  ASSERT_EQ(obj.GetToolTipList(&key, false, 2, 20240305, 0, 2050, lines), 12);
  EXPECT_EQ(lines[6].name, label(39018));
  EXPECT_FALSE(lines[6].value.empty());
  // On no box: the cursor's date, missing prices, no state and a top and bottom without values.
  lines.clear();
  ASSERT_EQ(obj.GetToolTipList(&key, true, 2, 20240304, 0, 0, lines), 11);
  shown = texts(lines);
  EXPECT_EQ(shown[0].second, "2024/03/04");
  for (size_t i = 2; i <= 5; ++i) EXPECT_EQ(shown[i].second, missing) << shown[i].first;
  EXPECT_EQ(shown[6].second, "");
  EXPECT_EQ(shown[7].second, "2024/03/04");
  EXPECT_EQ(shown[9], std::make_pair(label(44094), std::string()));
  EXPECT_EQ(shown[10], std::make_pair(label(44095), std::string()));

  // A minute chart writes the time of day in the inspector's date row and in a row after each date of the bar.
  mode.SetFreq(2);
  std::vector<KBar> minutes = DayBars({20, 18, 16, 19, 21, 22});
  for (size_t i = 0; i < minutes.size(); ++i) {
    minutes[i].date = minutes[i].tradingDate = 20240305;
    minutes[i].time = 90100 + static_cast<int>(i) * 100;
  }
  history[2] = minutes;
  Load(2);
  ASSERT_EQ(obj.GetBoxCount(), 4);
  rows.clear();
  ASSERT_EQ(obj.GetCursorInfoList(&key, 2, 20240305, 90500, rows), 8);
  EXPECT_EQ(rows[0].value, "09:05:00");
  lines.clear();
  ASSERT_EQ(obj.GetToolTipList(&key, true, 2, 20240305, 90500, 0, lines), 14);
  shown = texts(lines);
  EXPECT_EQ(shown[0].second, "2024/03/05");
  EXPECT_EQ(shown[1], std::make_pair(std::string(), std::string("09:05:00")));
  EXPECT_EQ(shown[8], std::make_pair(label(41230), std::string("2024/03/05")));
  EXPECT_EQ(shown[9], std::make_pair(std::string(), std::string("09:02:00"))) << "the box starts where box 0 ended";
  EXPECT_EQ(shown[11], std::make_pair(std::string(), std::string("09:05:00")));
  kvRCFileFini();
}

TEST_F(TLBObjTest, TheCursorNamesItsBarsDateAndTheQuotesDateOnTheNewestBar) {
  history[8] = DayBars({20, 18, 16, 19, 21, 22});
  int untouched = -7;
  obj.GetCursorDate(&key, 0, kTLBToday, untouched, TRUE);
  EXPECT_EQ(untouched, -7) << "no held bars, no date";
  Load(8);
  // Exactly the six history bars held, one shown: the newest held bar is the newest history bar.
  ASSERT_TRUE(obj.LoadBars(&key, 1, 1, 5));
  const std::shared_ptr<CHistData> main = obj.GetMainDataSet();
  ASSERT_EQ(main->GetStart() + main->GetCount(), 6);
  const int total = obj.GetTotalBarCount();
  ASSERT_EQ(total, 6);
  constexpr int kToLast = -1;
  struct Row {
    int first;  // the first visible box the cursor is reset to, or kToLast to move it to the newest bar
    int index;  // the view's index the date is asked for
    int quote;
    int cursor;
    int date;  // -7: no date written
  } rows[] = {
      {kToLast, total - 1, kTLBToday, 5, kTLBToday},           // the newest bar at the end: the quote's day
      {kToLast, total - 1, 19700101, 5, 20240306},             // no quote day: the newest history day
      {kToLast, total - 1, 0, 5, 20240306},
      {kToLast, total - 2, kTLBToday, 5, 20240306},            // a view short of the newest bar: the bar's day
      {2, total - 1, kTLBToday, 2, 20240303},                  // an older bar: its own day
      {5, total - 1, kTLBToday, 5, kTLBToday},
      {9, total - 1, kTLBToday, 9, -7},                        // past the held records: nothing
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "first " << r.first << " index " << r.index << " quote " << r.quote);
    if (r.first != kToLast) {
      obj.SetFirstVisible(r.first);
      obj.ResetCursorIndex();
    }
    int date = -7;
    obj.GetCursorDate(&key, r.index, r.quote, date, r.first == kToLast);
    EXPECT_EQ(obj.GetCursorIndex(), r.cursor);
    EXPECT_EQ(date, r.date);
  }
}

TEST_F(TLBObjTest, TheCursorCountsTheDaysFromItsBarToADate) {
  int untouched = -7;
  obj.GetCursorDayCount(20240310, 8, untouched);
  EXPECT_EQ(untouched, -7) << "no data set, no count";
  // Day bars 1 to 6 March, and two one-minute bars on each of 4 and 5 March.
  history[8] = DayBars({20, 18, 16, 19, 21, 22});
  std::vector<KBar> minutes;
  for (int i = 0; i < 4; ++i) {
    KBar b;
    b.date = b.tradingDate = i < 2 ? 20240304 : 20240305;
    b.time = 90100 + i % 2 * 100;
    b.open = b.high = b.low = b.close = 100 + i;
    b.volume = 10;
    minutes.push_back(b);
  }
  history[2] = minutes;
  struct Row {
    int freq;
    int cursor;
    int date;
    int days;  // -7: nothing written
  } rows[] = {
      {8, 0, 20240310, 10},  // the first bar: from its own day, that day counted
      {8, 3, 20240310, 7},   // from the day before's bar (3 March) to the date
      {8, 5, 20240306, 1},
      {8, 7, 20240310, -7},  // past the held records
      {2, 3, 20240307, 3},   // a minute of the newest history day: its whole days to the date and that day
      {2, 1, 20240307, 1},   // a minute of an older day: that day alone
      {2, 9, 20240307, -7},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "freq " << r.freq << " cursor " << r.cursor << " date " << r.date);
    mode.SetFreq(r.freq);
    Load(r.freq);
    if (r.freq == 2) {
      ASSERT_EQ(obj.GetLastHistDate(), 20240305);
    }
    // The fixture's window shows one box, so a reset puts the cursor on the first visible one.
    obj.SetFirstVisible(r.cursor);
    obj.ResetCursorIndex();
    ASSERT_EQ(obj.GetCursorIndex(), r.cursor);
    int days = -7;
    obj.GetCursorDayCount(r.date, r.freq, days);
    EXPECT_EQ(days, r.days);
  }
}

}  // namespace

namespace {

// Boxes ending at the given dates and times, laid out at 6 pixels a character over a wide axis.
std::vector<std::pair<std::string, bool>> AxisLabels(CTATLBObj& obj, int freq, int first, int last, int width) {
  obj.LayoutTimeAxis([](const std::string& text) { return static_cast<int>(text.size()) * 6; },
                     CRect(0, 0, width, 20), freq, first, last);
  std::vector<std::pair<std::string, bool>> out;
  for (const CTATLBObj::TimeLabel& l : obj.GetTimeLabels()) out.emplace_back(l.text, l.bold);
  return out;
}

TEST_F(TLBObjTest, TimeLabelsLeaveTheLastBoxOutAndMarkANewYear) {
  // Daily boxes: each close a new high, so each bar ends a box.
  std::vector<int> closes;
  for (int i = 0; i < 80; ++i) closes.push_back(100 + i);
  history[8] = DayBars(closes, 20261201);
  Load(8);
  ASSERT_EQ(obj.GetBoxCount(), 79);
  using Labels = std::vector<std::pair<std::string, bool>>;
  EXPECT_EQ(AxisLabels(obj, 8, 5, 5, 2000), Labels{}) << "one visible box has no label";
  EXPECT_EQ(AxisLabels(obj, 8, 5, 6, 2000), (Labels{{"2026/12/07", false}})) << "of two only the first";
  // Over the year end: the first box's date, then the new year's month in bold, then the next month.
  EXPECT_EQ(AxisLabels(obj, 8, 0, 78, 4000),
            (Labels{{"2026/12/02", false}, {"2027/01", true}, {"02", false}}));
  // A narrow axis keeps the labels apart: fewer of them, none meeting another.
  const Labels narrow = AxisLabels(obj, 8, 0, 78, 120);
  EXPECT_LT(narrow.size(), 3u);
  for (size_t i = 1; i < obj.GetTimeLabels().size(); ++i) {
    CRect meet;
    EXPECT_FALSE(meet.IntersectRect(obj.GetTimeLabels()[i].rect, obj.GetTimeLabels()[i - 1].rect));
  }
  // A code outside the frequencies keeps the labels as they were.
  const Labels before = AxisLabels(obj, 8, 0, 78, 4000);
  EXPECT_EQ(AxisLabels(obj, 23, 0, 78, 4000), before);
  // A year later, January again gets its bold label: the month is the month of its year.
  std::vector<KBar> years = DayBars({100, 101, 102, 103});
  years[0].date = years[0].tradingDate = 20250110;
  years[1].date = years[1].tradingDate = 20250115;
  years[2].date = years[2].tradingDate = 20260112;
  years[3].date = years[3].tradingDate = 20260113;
  history[8] = years;
  Load(8);
  EXPECT_EQ(AxisLabels(obj, 8, 0, 3, 4000), (Labels{{"2025/01/15", false}, {"2026/01", true}}));
}

TEST_F(TLBObjTest, TimeLabelsOfIntradayHourlyAndLongCharts) {
  // Each bar a new high, so each one after the first ends a box: three boxes in one hour, one in the next, one on
  // the next day and one in the new year, and the last box, which never gets a label of its own.
  const std::vector<std::pair<int, int>> ends{{20261230, 125000}, {20261230, 130000}, {20261230, 131000},
                                              {20261230, 132000}, {20261230, 140000}, {20261231, 93000},
                                              {20270104, 90000},  {20270104, 91000}};
  std::vector<KBar> bars = DayBars({100, 101, 102, 103, 104, 105, 106, 107});
  for (size_t i = 0; i < bars.size(); ++i) {
    bars[i].date = bars[i].tradingDate = ends[i].first;
    bars[i].time = ends[i].second;
  }
  history[8] = bars;
  Load(8);
  ASSERT_EQ(obj.GetBoxCount(), 7);
  // The day and time labels' formats come from the string table.
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  using Labels = std::vector<std::pair<std::string, bool>>;
  struct Row {
    const char* name;
    int freq;
    int width;  // 7 slots over it, 6 pixels a character
    Labels labels;
  } rows[] = {
      {"minutes, wide: the first box's time, the next hour, the next day and the new year", 2, 2000,
       {{"12/30 13:00", false}, {"14", false}, {"12/31", true}, {"2027/01", true}}},
      {"minutes, narrow: the new year replaces the day placed just before it", 2, 210,
       {{"12/30 13:00", false}, {"14", false}, {"2027/01", true}}},
      {"minutes, the first label sticking out: the next boxes are told against its day, not as a new year", 2, 60,
       {{"12/31", true}}},
      {"hours: the first box's time, each new day, the new year", 7, 2000,
       {{"12/30 13:00", false}, {"12/31", false}, {"2027/01", true}}},
      {"weeks: the first box's date, then each new year", 9, 2000, {{"2026/12/30", false}, {"2027", false}}},
      {"months", 10, 2000, {{"2026/12", false}, {"2027", false}}},
      {"years", 16, 2000, {{"2026", false}, {"2027", false}}},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    EXPECT_EQ(AxisLabels(obj, r.freq, 0, 6, r.width), r.labels);
  }
  kvRCFileFini();
}

}  // namespace

namespace {

TEST_F(TLBObjTest, TheSameWindowOnlyRebuildsThePricesAndShowTSEKDataAsksTheExchangesCode) {
  history[8] = DayBars({100, 101, 102, 103});
  Load(8);
  ASSERT_EQ(NewestPrice(obj).close, 103);
  // The library's history changes: the same window keeps its bars, another window loads them again.
  history[8] = DayBars({200, 201, 202, 203});
  CHistStore::ReleaseBars(kTLBId, 8);
  ASSERT_TRUE(obj.LoadBars(&key, 1, 1, 4));
  EXPECT_EQ(NewestPrice(obj).close, 103) << "the same window";
  ASSERT_TRUE(obj.LoadBars(&key, 1, 1, 5));
  EXPECT_EQ(NewestPrice(obj).close, 203) << "a wider window";
  // With the exchange's own bars switched on, a type-1 symbol's daily chart reads code 24.
  const BYTE before = g_pSysParam->GetShowTSEKData();
  g_pSysParam->SetShowTSEKData(1);
  history[24] = DayBars({300, 301, 302});
  Load(24);
  g_pSysParam->SetShowTSEKData(before);
  EXPECT_EQ(NewestPrice(obj).close, 302);
  EXPECT_EQ(obj.GetFrequency(&key), 8) << "the chart stays daily";
}

}  // namespace

namespace {

std::vector<int> Closes(const std::vector<KBar>& bars) {
  std::vector<int> out;
  for (const KBar& b : bars)
    if (b.date != 0) out.push_back(b.close);
  return out;
}

TEST_F(TLBObjTest, TheHeldBarsAreOneDataSetReloadedAroundTheNewestHeldBar) {
  history[8] = DayBars({100, 101, 102, 103, 104, 105, 106, 107, 108, 109}, 20261201);
  ASSERT_TRUE(obj.LoadSymbol(nullptr, &key, TRUE, FALSE));
  ASSERT_TRUE(obj.LoadBars(&key, 1, 1, 3));
  const std::shared_ptr<CHistData> main = obj.GetMainDataSet();
  ASSERT_TRUE(main);
  EXPECT_EQ(obj.GetDataSets().size(), 1u);
  EXPECT_EQ(main->GetDataID(), 0);
  EXPECT_EQ(main->GetKind(), kHistKindBar);
  EXPECT_EQ(main->GetTotal(), 1);
  EXPECT_EQ(main->GetCount(), 1);
  EXPECT_EQ(main->GetStart(), 3);
  EXPECT_EQ(Closes(obj.GetPrices()), (std::vector<int>{106, 107, 108, 109}));
  EXPECT_TRUE(obj.IsDataReady(&key)) << "the bars alone are always ready";
  // The library's history grows by four newer bars; a new window is read around the newest held bar, not from
  // the library's newest, and a history that ends before the request is read on from the oldest bar it gave.
  history[8] = DayBars({100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111, 112, 113}, 20261201);
  CHistStore::ReleaseBars(kTLBId, 8);
  const struct {
    const char* what;
    int s;
    std::vector<int> closes;
  } cases[] = {
      {"the same extent reloads nothing", 3, {106, 107, 108, 109}},
      {"two more bars before the newest held one", 5, {104, 105, 106, 107, 108, 109}},
      {"more than the history before it: read on forward", 11, {100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111}},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(obj.LoadBars(&key, 1, 1, c.s)) << c.what;
    EXPECT_EQ(Closes(obj.GetPrices()), c.closes) << c.what;
    EXPECT_EQ(obj.GetMainDataSet()->GetCapacity(), c.s + 1) << c.what;
  }
}

TEST_F(TLBObjTest, TodaysLiveBarStaysTheNewestBarOfAWiderWindow) {
  history[8] = DayBars({100, 101, 102, 103, 104, 105, 106, 107, 108, 109}, 20261201);
  Quote(110, 121, 109, 120, 500);
  ASSERT_TRUE(obj.LoadSymbol(nullptr, &key, TRUE, FALSE));
  ASSERT_TRUE(obj.LoadBars(&key, 1, 1, 3));
  EXPECT_EQ(Closes(obj.GetPrices()), (std::vector<int>{107, 108, 109, 120}));
  ASSERT_TRUE(obj.LoadBars(&key, 1, 1, 6));
  EXPECT_EQ(Closes(obj.GetPrices()), (std::vector<int>{104, 105, 106, 107, 108, 109, 120}));
  EXPECT_EQ(NewestPrice(obj).date, kTLBToday) << "the held live bar, not a history bar";
}

TEST_F(TLBObjTest, TheSubChartsSeriesAreRegisteredUnderTheChartsFrequencyAndWithdrawn) {
  // The market keeps series of every type; sub chart 0 reads a server series.
  CHistStore::SetService(Service(true));
  const int type = GetTADataType(5);
  ASSERT_GT(type, 0);
  mode.GetSubParam(mode.GetFreqType(), 0)->SetID(1, 5);
  ASSERT_TRUE(obj.AddTADataTypes(&key));
  EXPECT_TRUE(key.RemoveTADataType(type, 8, "")) << "registered";
  ASSERT_TRUE(obj.AddTADataTypes(&key));
  ASSERT_TRUE(obj.RemoveTADataTypes(&key));
  EXPECT_FALSE(key.RemoveTADataType(type, 8, "")) << "withdrawn";
  // A tick chart shown as line-break boxes is a daily chart: its series are the daily ones.
  mode.SetMainChartTypeAll(6);
  mode.SetFreq(1);
  mode.GetSubParam(1, 0)->SetID(1, 5);
  ASSERT_TRUE(obj.AddTADataTypes(&key));
  EXPECT_TRUE(key.RemoveTADataType(type, 8, ""));
  CTATLBObj plain;
  EXPECT_FALSE(plain.AddTADataTypes(&key)) << "without K-chart settings";
  mode.SetFreq(8);

  // A series set beside the bars: cleared with its registration withdrawn when asked, kept otherwise.
  history[8] = DayBars({100, 101, 102}, 20261201);
  const auto loadWithSeries = [&] {
    ASSERT_TRUE(obj.LoadSymbol(nullptr, &key, TRUE, FALSE));
    ASSERT_TRUE(obj.LoadBars(&key, 1, 1, 2));
    const std::vector<std::uint8_t> records(3 * CHistData::ElementSize(kHistKindTA1), 0);
    ASSERT_TRUE(obj.AddDataSet(5, "", records.data(), 3, kHistKindTA1, 1, 2));
    ASSERT_TRUE(key.AddTADataType(type, 8, ""));
    ASSERT_EQ(obj.GetDataSets().size(), 2u);
  };
  loadWithSeries();
  obj.ClearData(&key, FALSE);
  EXPECT_TRUE(obj.GetDataSets().empty());
  EXPECT_TRUE(key.RemoveTADataType(type, 8, "")) << "kept";
  EXPECT_TRUE(key.RemoveHistDataType(8)) << "kept";
  loadWithSeries();
  obj.ClearData(&key, TRUE);
  EXPECT_FALSE(key.RemoveTADataType(type, 8, "")) << "withdrawn with its set";
  EXPECT_FALSE(key.RemoveHistDataType(8)) << "withdrawn with the bars";
}

TEST_F(TLBWindowTest, KeysScrollByTheKeyboardTypeAndTheChartStateToggles) {
  std::vector<int> closes;
  for (int i = 0; i < 300; ++i) closes.push_back(100 + i);
  history[8] = DayBars(closes, 20251001);
  ASSERT_NE(Open(), nullptr);
  const int boxes = chart->GetObj().GetBoxCount();
  const int v = chart->GetVisibleSlots();
  ASSERT_GT(boxes, v);
  const int end = chart->GetFirstIndex();
  ASSERT_GT(end - (v - 1), 18) << "a page to the left stays clear of the history's edge";
  const BOOL type = g_pSysParam->GetKeyBoardType();
  struct Key {
    int keyboard;
    UINT key;
    int first;  // the first index after the key, from the newest view
    BOOL handled;
  };
  const Key keys[] = {
      {0, VK_LEFT, end - 1, FALSE},  {0, VK_PRIOR, end - (v - 1), FALSE}, {0, VK_HOME, end, FALSE},
      {1, VK_LEFT, end - (v - 1), TRUE}, {1, VK_PRIOR, end, FALSE},      {1, VK_HOME, 0, TRUE},
      {1, VK_RIGHT, end, TRUE},
  };
  for (const Key& k : keys) {
    g_pSysParam->SetKeyBoardType(k.keyboard);
    chart->ScrollChart(boxes);  // back to the newest box
    ASSERT_EQ(chart->GetFirstIndex(), end);
    EXPECT_EQ(chart->OnChartKey(k.key, 1, 0), k.handled) << k.keyboard << " " << k.key;
    EXPECT_EQ(chart->GetFirstIndex(), k.key == VK_RIGHT ? end : k.first) << k.keyboard << " " << k.key;
  }
  // Home in type 1 reaches the oldest box; End goes back to the newest.
  chart->OnChartKey(VK_HOME, 1, 0);
  EXPECT_EQ(chart->GetFirstIndex(), 0);
  EXPECT_TRUE(chart->OnChartKey(VK_END, 1, 0));
  EXPECT_EQ(chart->GetFirstIndex(), end);
  g_pSysParam->SetKeyBoardType(type);

  // The chart alone and back: the settings' chart states of the frequency change and return, the boxes stay.
  ASSERT_FALSE(mode.IsChartStateChanged(8));
  chart->MagnifyFocusArea();
  EXPECT_TRUE(mode.IsChartStateChanged(8));
  EXPECT_EQ(chart->GetObj().GetBoxCount(), boxes);
  chart->MagnifyFocusArea();
  EXPECT_FALSE(mode.IsChartStateChanged(8));
  // One area: the next area is the box chart again.
  chart->SwitchFocusArea(TRUE);
  EXPECT_EQ(chart->GetActiveArea(), 0);
  EXPECT_EQ(mode.GetFocusIndex(), 0);
}

TEST_F(TLBWindowTest, ATradeThatChangesOnlyTheNewestBoxRepaintsItsColumnAndTheTitle) {
  std::vector<int> closes;
  for (int i = 0; i < 29; ++i) closes.push_back(100 + i);
  history[8] = DayBars(closes, 20261201);
  // Fonts that measure, as the running program has them: the price scale then has its margins and labels.
  g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
  CFontMgr2::SetUserDefaultSize(16);
  mode.Validate();
  ASSERT_NE(Open(), nullptr);
  std::vector<CRect> repainted;
  const HWND hwnd = chart->GetSafeHwnd();
  CWnd::SetInvalidateObserver([&](HWND target, const CRect& rect) {
    if (target == hwnd) repainted.push_back(rect);
  });
  CRect client;
  chart->GetClientRect(&client);
  const auto trade = [&](int last, int volume) {
    repainted.clear();
    Quote(128, std::max(128, last), std::min(128, last), last, volume);
    chart->OnDataNotify(HQ_NOTIFY_QUOTE, nullptr, TRUE);
  };
  const auto wholeRepainted = [&] { return std::count(repainted.begin(), repainted.end(), client) > 0; };
  // Today's first trade adds a bar: everything is repainted.
  trade(140, 500);
  const int boxes = chart->GetObj().GetBoxCount();
  EXPECT_TRUE(wholeRepainted());
  // A later trade moves the top of today's box within the scale: its column and the title, nothing else.
  trade(139, 600);
  EXPECT_EQ(chart->GetObj().GetBoxCount(), boxes);
  EXPECT_DOUBLE_EQ(chart->GetObj().GetBoxes().back().Top(), 139);
  ASSERT_FALSE(repainted.empty());
  EXPECT_FALSE(wholeRepainted());
  const CRect column = chart->GetLatestSlotRect();
  CRect covered = column;
  covered.UnionRect(covered, chart->GetTitleBand());
  for (const CRect& r : repainted) {
    CRect both;
    both.IntersectRect(r, covered);
    EXPECT_EQ(both, r) << "a repaint outside the column and the title";
  }
  const CRect drawing = chart->DrawingRect();
  const int first = chart->GetFirstIndex();
  const int last = chart->GetLastIndex();
  const int width = CTATLBObj::ChooseBoxWidth(drawing.Width(), last - first + 1);
  CRect newest = chart->GetObj().BoxRect(boxes - 1, drawing, first, last, width);
  CRect inside;
  inside.IntersectRect(newest, column);
  EXPECT_EQ(inside, newest) << "the newest box lies in the column";
  EXPECT_FALSE(column.PtInRect(chart->GetChartRectangle().TopLeft())) << "the caption is not repainted";
  EXPECT_EQ(column.bottom, chart->GetTimeAxisRect().bottom) << "down to the time axis";
  // A tick notification that brought no new quote or tick repaints nothing.
  repainted.clear();
  key.UpdateQuote();
  key.UpdateTick(1, 0, 0);
  chart->OnDataNotify(HQ_NOTIFY_TICK, nullptr, TRUE);
  EXPECT_TRUE(repainted.empty());
  // A turn makes today's box a down box: the caption changes, so everything is repainted.
  trade(90, 700);
  EXPECT_EQ(chart->GetObj().GetBoxCount(), boxes);
  EXPECT_DOUBLE_EQ(chart->GetObj().GetBoxes().back().Direction(), 2);
  EXPECT_TRUE(wholeRepainted());
  CWnd::SetInvalidateObserver(nullptr);
  CFontMgr2::SetUserDefaultSize(0);
}

TEST_F(TLBWindowTest, TheScaleOfASymbolInTensStartsAndEndsOnTensBeforeItsMargin) {
  // Fonts that measure, as the running program has them: the scale is worked out for labels of their height.
  g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
  CFontMgr2::SetUserDefaultSize(16);
  mode.Validate();
  ASSERT_NE(mode.GetSmallerFontRef(1), nullptr) << "the axis's label font";
  const CRect rect(0, 0, 300, 400);
  struct Row {
    int type;
    double max, min, scaleMax, scaleMin;
  } rows[] = {
      {17, 1234, 1001, 1247.2, 992.8},  // 1240 and 1000, then 3 per cent of 240 each side
      {17, 1240, 1000, 1247.2, 992.8},  // already on tens
      {1, 1234, 1001, 1240.99, 994.01},  // other symbols take the margin of their own range
      {17, 12, 3, 22, 0},                // 20 and 0; a minimum below its margin keeps its value
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "type " << r.type << " " << r.max << "/" << r.min);
    CQuoteStore::Clear();
    CStockAttr attr(kTLBId, 1, r.type);
    attr.SetDecimalPt(2);
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, kTLBId, "2330", kTLBId), attr);
    ASSERT_TRUE(key.Setup(kTLBId, 0, nullptr, "", 0, 0));
    Quote(1100, 1234, 1001, 1200, 500);
    ASSERT_EQ(key.GetAttr().GetSymbolType(), r.type);
    double max = r.max, min = r.min;
    obj.CalcPriceScale(&key, &mode, rect, &max, &min);
    EXPECT_NEAR(max, r.scaleMax, 1e-9);
    EXPECT_NEAR(min, r.scaleMin, 1e-9);
    EXPECT_DOUBLE_EQ(obj.GetScaleMax(0), max);
    EXPECT_DOUBLE_EQ(obj.GetScaleMin(0), min);
  }
  CFontMgr2::SetUserDefaultSize(0);
}

}  // namespace

namespace {

TEST_F(TLBObjTest, AMinuteChartsNewBarsMergeIntoAResizedWindowInOrderAndOnce) {
  // Yesterday's twenty one-minute bars, then today's minutes from the library's minute series.
  std::vector<KBar> minutes;
  for (int i = 0; i < 20; ++i) {
    KBar b;
    b.date = b.tradingDate = 20261229;
    b.time = 90100 + i * 100;
    b.open = b.high = b.low = b.close = 1000 + i;
    b.volume = 10;
    minutes.push_back(b);
  }
  history[2] = minutes;
  mode.SetFreq(2);
  Quote(2000, 2010, 1990, 2000, 100);
  const auto addMinute = [&](int k) {
    QuoteFields tick;
    tick[kTickFieldTime].number = 9 * 3600 + k * 60 + 30;
    for (int field : {kMinuteFieldOpen, kMinuteFieldHigh, kMinuteFieldLow, kMinuteFieldClose})
      tick[field].number = 2000 + k;
    tick[kMinuteFieldVolume].number = 5;
    CQuoteStore::AddTick(kTLBId, 50, tick);
    key.UpdateTick(50, 0, 0);
  };
  for (int k = 0; k < 5; ++k) addMinute(k);
  ASSERT_TRUE(obj.LoadSymbol(nullptr, &key, TRUE, FALSE));
  ASSERT_EQ(obj.GetLiveBars().size(), 5u);
  ASSERT_TRUE(obj.LoadBars(&key, 10, 10, 5));
  EXPECT_EQ(Closes(obj.GetPrices()),
            (std::vector<int>{1010, 1011, 1012, 1013, 1014, 1015, 1016, 1017, 1018, 1019, 2000, 2001, 2002, 2003, 2004}));
  // A new minute while the window shrinks by two slots: the records move left by the new bar and the lost slots,
  // and every minute of today follows yesterday's newest bars once.
  addMinute(5);
  ASSERT_EQ(obj.UpdateLiveBars(&key), 1);
  ASSERT_TRUE(obj.MergeLiveBars(&key, 1, 8, 8, 5));
  EXPECT_EQ(Closes(obj.GetPrices()),
            (std::vector<int>{1013, 1014, 1015, 1016, 1017, 1018, 1019, 2000, 2001, 2002, 2003, 2004, 2005}));
  const std::shared_ptr<CHistData> main = obj.GetMainDataSet();
  EXPECT_EQ(main->GetCapacity(), 13);
  EXPECT_EQ(main->GetTotal(), 8);
  EXPECT_EQ(main->GetCount(), 8);
  EXPECT_EQ(main->GetStart(), 5);
  // Another minute in the same window: shifted in place, the minute before it with its final values.
  addMinute(6);
  ASSERT_EQ(obj.UpdateLiveBars(&key), 1);
  ASSERT_TRUE(obj.MergeLiveBars(&key, 1, 8, 8, 5));
  EXPECT_EQ(Closes(obj.GetPrices()),
            (std::vector<int>{1014, 1015, 1016, 1017, 1018, 1019, 2000, 2001, 2002, 2003, 2004, 2005, 2006}));
}

}  // namespace

namespace {

TEST_F(TLBWindowTest, ANarrowTitleDropsOpenHighAndLowFirstAndShowsThemBeforeTheClose) {
  history[8] = DayBars({100, 110, 120, 90, 91}, 20261201);
  Quote(91, 95, 90, 93, 500);
  g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
  CFontMgr2::SetUserDefaultSize(16);
  mode.Validate();
  std::vector<std::vector<int>> shown;
  for (int width = 1400; width >= 200; width -= 25) {
    if (chart != nullptr) chart->DestroyWindow();
    chart = nullptr;
    ASSERT_NE(Open(width, 300), nullptr);
    CBitmap picture;
    CDC dc;
    ASSERT_TRUE(picture.CreateCompatibleBitmap(nullptr, width, 300));
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    dc.SelectObject(&picture);
    chart->PaintChart(&dc);
    std::vector<int> codes;
    for (const auto& [code, room] : chart->GetTitleItems()) codes.push_back(code);
    shown.push_back(codes);
  }
  CFontMgr2::SetUserDefaultSize(0);
  const std::vector<int> all{2, 47, 7, 8, 9, 48, 51, 78};
  EXPECT_EQ(shown.front(), all) << "wide: open, high and low before the close";
  bool closeWithoutOpen = false;
  for (const std::vector<int>& codes : shown) {
    const auto has = [&](int code) { return std::find(codes.begin(), codes.end(), code) != codes.end(); };
    if (!has(48) || !has(51) || !has(78)) {
      EXPECT_FALSE(has(7) || has(8) || has(9)) << "dropped after the close";
    }
    if (has(48) && !has(7)) closeWithoutOpen = true;
    // Whatever is shown keeps the display order.
    std::vector<int> order;
    for (int code : all)
      if (has(code)) order.push_back(code);
    EXPECT_EQ(codes, order);
  }
  EXPECT_TRUE(closeWithoutOpen) << "some width shows the close without the open";
  EXPECT_EQ(shown.back().front(), 2) << "the name stays longest";
}

TEST_F(TLBWindowTest, TheTitlesVolumeIsWrittenInTheUnitOfTheBoxesInView) {
  // An index, whose volumes are written in ten thousands once those in view reach them. A rising history of many
  // boxes, so the oldest lie far out of view; in one of the two the oldest days traded huge volumes, which must
  // not change how the title writes the newest day's volume.
  CQuoteStore::Clear();
  CStockAttr index(kTLBId, 1, 2);
  index.SetDecimalPt(2);
  CQuoteStore::AddSymbol(SymbolRecord::Make(1, kTLBId, "2330", kTLBId), index);
  ASSERT_TRUE(key.Setup(kTLBId, 0, nullptr, "", 0, 0));
  std::vector<int> closes;
  for (int i = 0; i < 900; ++i) closes.push_back(1000 + i);
  Quote(1899, 1905, 1895, 1900, 500);
  std::vector<int> widths;
  int oldest = 0;  // the oldest bar the chart loads
  for (const bool hugeOldVolumes : {false, true}) {
    SCOPED_TRACE(hugeOldVolumes ? "huge volumes out of view" : "even volumes");
    history[8] = DayBars(closes, 20240101);
    if (hugeOldVolumes)
      for (int i = oldest; i < oldest + 20; ++i) history[8][static_cast<size_t>(i)].volume = 4e9;
    CHistStore::ReleaseBars(kTLBId, 8);
    if (chart != nullptr) chart->DestroyWindow();
    chart = nullptr;
    ASSERT_NE(Open(1400, 300), nullptr);
    oldest = std::max(0, static_cast<int>(closes.size()) - chart->GetRequestedBars() + 5);
    const std::vector<KBar>& held = history[8];
    const KBar title[3] = {held[held.size() - 3], held[held.size() - 2], held.back()};
    pane->SetLatestBars(title);
    const CTATLBObj& obj = chart->GetObj();
    ASSERT_GT(obj.GetFirstVisible(), 30) << "the oldest boxes are out of view";
    if (hugeOldVolumes) {
      ASSERT_TRUE(std::any_of(obj.GetBoxes().begin(), obj.GetBoxes().end(),
                              [](const TLBBox& b) { return b.volume == 4e9; }))
          << "the chart holds the boxes of the huge volumes";
    }
    CBitmap picture;
    CDC dc;
    ASSERT_TRUE(picture.CreateCompatibleBitmap(nullptr, 1400, 300));
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    dc.SelectObject(&picture);
    chart->PaintChart(&dc);
    pane->SetLatestBars(nullptr);
    int width = -1;
    for (const auto& [code, room] : chart->GetTitleItems())
      if (code == 51) width = room.Width();
    ASSERT_GT(width, 0) << "the volume is shown";
    widths.push_back(width);
  }
  EXPECT_EQ(widths[0], widths[1]);
}

}  // namespace

namespace {

// The held bar the cursor stands on after a sync to the newest bar.
int NewestHeldBar(const CTATLBObj& obj) {
  const std::shared_ptr<CHistData> main = obj.GetMainDataSet();
  return main ? std::min(main->GetStart() + main->GetCount(), main->GetCapacity()) - 1 : -1;
}

// Where a reset puts the cursor: on the newest visible box.
int NewestVisibleBox(const CTATLBObj& obj) {
  const std::shared_ptr<CHistData> main = obj.GetMainDataSet();
  return obj.GetFirstVisible() + (main ? main->GetCount() : 0) - 1;
}

TEST_F(TLBWindowTest, QuotesAndHistoryMoveTheCursorToTheNewestBarWhileTheSixthSubChartShows) {
  std::vector<int> closes;
  for (int i = 0; i < 60; ++i) closes.push_back(100 + i % 7 * 3);
  history[8] = DayBars(closes, 20261001);
  ASSERT_NE(Open(), nullptr);
  CToolMgr* tools = chart->GetToolMgr();
  ASSERT_NE(tools, nullptr);
  const auto trend = std::make_shared<CTrendTool>();
  tools->RegisterTool(trend);
  const int drawing = trend->GetToolType();
  CKChartSubParam* sixth = mode.GetSubParam(8, kchart::kSubChartCount - 1);
  ASSERT_NE(sixth, nullptr);
  struct Row {
    int type;
    bool shown;
    int tool;
    bool follows;
  } rows[] = {
      {HQ_NOTIFY_QUOTE, true, kToolTypeNone, true},      {HQ_NOTIFY_QUOTE, false, kToolTypeNone, false},
      {HQ_NOTIFY_QUOTE, true, drawing, false},                 {HQ_NOTIFY_HIST_DATA, true, kToolTypeNone, true},
      {HQ_NOTIFY_HIST_DATA, false, kToolTypeNone, false}, {HQ_NOTIFY_HIST_DATA, true, drawing, false},
      {HQ_NOTIFY_TICK, true, kToolTypeNone, false},     // a trade goes through the live update alone
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "type " << r.type << " shown " << r.shown << " tool " << r.tool);
    sixth->SetShown(FALSE);
    tools->SetCurToolType(kToolTypeNone);
    chart->ResetToolCursor();
    const int before = chart->GetObj().GetCursorIndex();
    ASSERT_EQ(before, NewestVisibleBox(chart->GetObj()));
    ASSERT_NE(before, NewestHeldBar(chart->GetObj()));
    sixth->SetShown(r.shown ? TRUE : FALSE);
    tools->SetCurToolType(r.tool);
    Quote(110, 130, 100, 125, 500 + r.type);
    chart->OnDataNotify(r.type, nullptr, TRUE);
    EXPECT_EQ(chart->GetObj().GetCursorIndex(), r.follows ? NewestHeldBar(chart->GetObj()) : before);
  }
  tools->SetCurToolType(kToolTypeNone);
}

TEST_F(TLBWindowTest, AResetPutsTheCursorOnTheNewestBoxOrWithTheSixthSubChartOnTheNewestBar) {
  std::vector<int> closes;
  for (int i = 0; i < 60; ++i) closes.push_back(100 + i % 7 * 3);
  history[8] = DayBars(closes, 20261001);
  ASSERT_NE(Open(), nullptr);
  CToolMgr* tools = chart->GetToolMgr();
  ASSERT_NE(tools, nullptr);
  const auto trend = std::make_shared<CTrendTool>();
  tools->RegisterTool(trend);
  const int drawing = trend->GetToolType();
  CKChartSubParam* sixth = mode.GetSubParam(8, kchart::kSubChartCount - 1);
  ASSERT_NE(sixth, nullptr);
  struct Way {
    const char* name;
    bool resetsWhenHidden;  // the cursor is reset whether or not the sixth sub chart shows
    std::function<void()> run;
  } ways[] = {
      {"reset", true, [&] { chart->ResetToolCursor(); }},
      {"bars reloaded", true, [&] { chart->ReloadBars(); }},
      {"symbol changed", false, [&] { chart->OnSymbolChanged(); }},
      {"zoom reset", false, [&] { chart->SendMessage(WM_COMMAND, 8554, 0); }},
  };
  struct Row {
    bool shown;
    int tool;
  } rows[] = {{false, kToolTypeNone}, {true, kToolTypeNone}, {true, drawing}};
  for (const Way& w : ways)
    for (const Row& r : rows) {
      SCOPED_TRACE(testing::Message() << w.name << " shown " << r.shown << " tool " << r.tool);
      const bool toNewest = r.shown && r.tool == kToolTypeNone;
      // The cursor starts where the call should not leave it: on the newest box when it should reach the newest
      // bar, else on the newest bar.
      sixth->SetShown(FALSE);
      if (toNewest)
        chart->ResetToolCursor();
      else
        chart->SyncCursorToLatest();
      const int start = chart->GetObj().GetCursorIndex();
      sixth->SetShown(r.shown ? TRUE : FALSE);
      tools->SetCurToolType(r.tool);
      w.run();
      const int newest = NewestHeldBar(chart->GetObj());
      const int box = NewestVisibleBox(chart->GetObj());
      ASSERT_NE(newest, box);
      const int expected = toNewest ? newest : (r.shown || w.resetsWhenHidden ? box : start);
      EXPECT_EQ(chart->GetObj().GetCursorIndex(), expected);
      tools->SetCurToolType(kToolTypeNone);
    }
}

// The time axis as the last paint laid it out.
std::vector<std::pair<std::string, int>> PaintedTimeLabels(const CTLBChartWnd& chart) {
  std::vector<std::pair<std::string, int>> out;
  for (const CTATLBObj::TimeLabel& l : chart.GetObj().GetTimeLabels()) out.emplace_back(l.text, l.x);
  return out;
}

TEST_F(TLBWindowTest, ANewSymbolTableIsShownAtOnceUnlessTheChartIsShownAlone) {
  const std::int16_t exchange = 1;
  for (const bool alone : {false, true}) {
    SCOPED_TRACE(alone ? "shown alone" : "with the others");
    history[8] = DayBars({100, 104, 108, 103, 99, 112}, 20261201);
    CHistStore::ReleaseBars(kTLBId, 8);
    ASSERT_NE(Open(), nullptr);
    if (alone) chart->MagnifyFocusArea();
    ASSERT_EQ(mode.IsChartStateChanged(8) != FALSE, alone);
    ASSERT_TRUE(SpinUntil([&] { return !chart->GetTitleItems().empty(); })) << "the first paint";
    const auto before = PaintedTimeLabels(*chart);
    // The new table brings a longer history; the pane loads the chart again as it binds the key anew, then
    // relays the notification.
    std::vector<int> closes;
    for (int i = 0; i < 80; ++i) closes.push_back(100 + i % 9 * 4);
    history[8] = DayBars(closes, 20260901);
    CHistStore::ReleaseBars(kTLBId, 8);
    chart->OnStockUpdate(&key);
    ASSERT_EQ(PaintedTimeLabels(*chart), before) << "loaded, not painted yet";
    std::vector<CRect> repainted;
    const HWND hwnd = chart->GetSafeHwnd();
    CWnd::SetInvalidateObserver([&](HWND target, const CRect& rect) {
      if (target == hwnd) repainted.push_back(rect);
    });
    chart->OnDataNotify(HQ_NOTIFY_SYMBOL_TABLE, &exchange, TRUE);
    CWnd::SetInvalidateObserver(nullptr);
    EXPECT_FALSE(repainted.empty()) << "marked for a repaint";
    EXPECT_EQ(PaintedTimeLabels(*chart) == before, alone) << "painted at once with the others only";
    if (alone) chart->MagnifyFocusArea();
    chart->DestroyWindow();
    chart = nullptr;
    pane->DestroyWindow();
    pane.reset();
  }
}

TEST_F(TLBWindowTest, AnAdjustedFrequencyOfASymbolWithoutAdjustedDataBecomesThePlainOne) {
  bool adjusted = false;
  HistDataService service = Service(false);
  service.adjusted = [&](const std::string&) { return adjusted ? TRUE : FALSE; };
  CHistStore::SetService(service);
  for (int f : {8, 9, 10, 11, 12, 13, 14}) history[f] = DayBars({100, 104, 108, 103, 99, 112}, 20261201);
  ASSERT_NE(Open(), nullptr);
  struct Row {
    bool adjusted;
    int freq, shown;
  } rows[] = {{false, 11, 8}, {false, 12, 9}, {false, 13, 10}, {true, 11, 11}, {true, 13, 13}, {false, 14, 14},
              {false, 8, 8}};
  for (const Row& r : rows) {
    SCOPED_TRACE(testing::Message() << "frequency " << r.freq << (r.adjusted ? " with" : " without") << " adjusted data");
    adjusted = r.adjusted;
    mode.SetFreq(r.freq);
    chart->OnFrequencyChanged();
    EXPECT_EQ(mode.GetFreqType(), r.shown) << "the settings keep what the chart shows";
    EXPECT_EQ(chart->GetObj().GetFrequency(&key), r.shown);
    EXPECT_GT(chart->GetObj().GetBoxCount(), 0);
  }
}

TEST_F(TLBWindowTest, ANewSymbolOrTheZoomResetLeavesTheToolOfAnotherPaneAlone) {
  history[8] = DayBars({100, 104, 108, 103, 99, 112, 120, 95}, 20261201);
  ASSERT_NE(Open(), nullptr);
  CToolMgr* tools = chart->GetToolMgr();
  ASSERT_NE(tools, nullptr);
  const auto inspector = std::make_shared<CInspectorTool>(TRUE);
  tools->RegisterTool(inspector);
  tools->SetCurToolType(kToolTypeInspector);
  // The chart's pane is not the active pane of a page, so the current tool works elsewhere.
  ASSERT_FALSE(tools->CurToolBelongsTo(chart));
  for (const std::function<void()>& run : std::vector<std::function<void()>>{
           [&] { chart->OnSymbolChanged(); }, [&] { chart->SendMessage(WM_COMMAND, 8554, 0); }}) {
    chart->SetAtLatest(FALSE);
    run();
    EXPECT_EQ(inspector->GetInspectPane(), nullptr) << "not handed the newest box";
    EXPECT_EQ(tools->GetCurToolType(), kToolTypeInspector);
    EXPECT_TRUE(chart->IsAtLatest());
  }
  tools->SetCurToolType(kToolTypeNone);
}

TEST_F(TLBWindowTest, SwitchingTheInspectorOffLeavesTheToolsWhereTheyWereAndOnPutsThemAtANewestBox) {
  struct Case {
    const char* name;
    std::vector<int> closes;
    BOOL on;
    BOOL atLatestBefore;
    BOOL atLatestAfter;
  };
  const Case cases[] = {
      {"off at the newest box: the next trade still hands the tools the newest box", {100, 104, 108, 95}, FALSE,
       TRUE, TRUE},
      {"off elsewhere", {100, 104, 108, 95}, FALSE, FALSE, FALSE},
      {"on with boxes", {100, 104, 108, 95}, TRUE, FALSE, TRUE},
      {"on without a box to hand over", {}, TRUE, FALSE, FALSE},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    history[8] = DayBars(c.closes, 20261201);
    CHistStore::ReleaseBars(kTLBId, 8);
    ASSERT_NE(Open(), nullptr);
    ASSERT_EQ(chart->GetObj().GetBoxCount() > 0, !c.closes.empty());
    chart->SetAtLatest(c.atLatestBefore);
    chart->ActivateInspectorTool(c.on);
    EXPECT_EQ(chart->IsAtLatest(), c.atLatestAfter);
    chart->DestroyWindow();
    chart = nullptr;
    pane->DestroyWindow();
    pane.reset();
  }
}

TEST_F(TLBWindowTest, EditedSettingsWithdrawTheOldSubChartsSeriesAndRegisterTheNew) {
  CHistStore::SetService(Service(true));
  history[8] = DayBars({100, 101, 102, 103}, 20261201);
  ASSERT_NE(Open(), nullptr);
  // The settings before show sub chart 0 with indicator 5; the edited ones with indicator 6 instead.
  mode.GetSubParam(8, 0)->SetID(1, 5);
  ASSERT_TRUE(key.AddTADataType(GetTADataType(5), 8, ""));
  const CKChartModeData before(mode);
  CKChartModeData edited(mode);
  edited.GetSubParam(8, 0)->SetID(1, 6);
  ASSERT_NE(GetTADataType(6), GetTADataType(5));
  mode.GetSubParam(8, 0)->SetID(1, 5);
  chart->OnModeDataApplied(before, edited, FALSE);
  EXPECT_FALSE(key.RemoveTADataType(GetTADataType(5), 8, "")) << "the old sub chart's series withdrawn";
  EXPECT_TRUE(key.RemoveTADataType(GetTADataType(6), 8, "")) << "the new one's registered";
  EXPECT_GT(chart->GetObj().GetBoxCount(), 0) << "the boxes stay";
}

}  // namespace
