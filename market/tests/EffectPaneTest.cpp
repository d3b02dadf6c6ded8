// The performance pane (mode 16) on a real page (offscreen) over the quote store and its history store: what the
// pane answers its chart (its settings, its keys, the frequency of each key's history and the range's dates),
// which the pane's fuller form must answer alike; the chart's lines of every symbol as percentage changes over
// the union of their days, its axes and legend; a range that ends before it starts; and a trade of an other
// symbol that moves that symbol's newest bar. The page's pane and mode-data classes are registered here as
// start-up registers them (a unit test of the pane).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/FontMgr2.h"
#include "config/QuoteStatusCaption.h"
#include "config/SysParam.h"
#include "data/SymbolUtil.h"
#include "data/ToolData.h"
#include "ext/alerts/ZRSymbolAlertMgr.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/HistStore.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "market/MarketConstants.h"
#include "market/panes/EffectPaneWnd.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tools/ToolLogicPoint.h"
#include "pages/tools/ToolYValueWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/ToolTip.h"
#include "ta/compare/CompareConstants.h"
#include "ta/compare/EffectCompareWnd.h"
#include "ta/compare/EffectModeData.h"
#include "ta/objects/InspItem.h"
#include "testsupport/PaintedPixels.h"

namespace {

constexpr const char* kMain = "1101.TW";
constexpr const char* kEveryDay = "1102.TW";
constexpr const char* kEvenDays = "1103.TW";
constexpr const char* kAdjusted = "1104.TW";
constexpr int kExchange = 1;
constexpr int kStockType = 1;
constexpr int kHistoryDays = 120;

int DateOf(const CTime& t) { return t.GetYear() * 10000 + t.GetMonth() * 100 + t.GetDay(); }

// The close of a symbol on the day d days before today, in hundredths: each symbol walks its own line.
int CloseOf(const std::string& id, int daysBack) {
  if (id == kMain) return 10000 + (kHistoryDays - daysBack) * 10;
  if (id == kEveryDay) return 5000 - (kHistoryDays - daysBack) * 5;
  return 2000 + (kHistoryDays - daysBack) * 3;
}

// The history service: every day but today of the last kHistoryDays days, one symbol only on even days of the
// month; adjusted bars only for one symbol.
std::vector<KBar> DayBars(const std::string& id) {
  std::vector<KBar> bars;
  const CTime today = CTime::GetCurrentTime();
  for (int back = kHistoryDays; back >= 1; --back) {
    const CTime day = today - CTimeSpan(back, 0, 0, 0);
    if (id == kEvenDays && day.GetDay() % 2 != 0) continue;
    KBar bar;
    bar.date = bar.tradingDate = DateOf(day);
    bar.close = bar.open = bar.high = bar.low = CloseOf(id, back);
    bars.push_back(bar);
  }
  return bars;
}

// The weekly bars of the same days: each Sunday-to-Saturday week's last day.
std::vector<KBar> WeekBars(const std::string& id) {
  std::vector<KBar> weeks;
  const CTime today = CTime::GetCurrentTime();
  int lastSaturday = 0;
  for (int back = kHistoryDays; back >= 1; --back) {
    const CTime day = today - CTimeSpan(back, 0, 0, 0);
    if (id == kEvenDays && day.GetDay() % 2 != 0) continue;
    const int saturday = DateOf(day + CTimeSpan(7 - day.GetDayOfWeek(), 0, 0, 0));
    KBar bar;
    bar.date = bar.tradingDate = DateOf(day);
    bar.close = bar.open = bar.high = bar.low = CloseOf(id, back);
    if (saturday == lastSaturday) weeks.back() = bar;
    else weeks.push_back(bar);
    lastSaturday = saturday;
  }
  return weeks;
}

class EffectPaneTest : public PageWindowTestBase {
 protected:
  void SetUp() override {
    PageWindowTestBase::SetUp();
    ASSERT_TRUE(CEffectPaneWnd::Register());
    ASSERT_TRUE(RegisterEffectModeDataClass());
    g_pSysParam->SetDefaultFontFaces("DejaVu Sans", "DejaVu Sans");
    CFontMgr2::SetUserDefaultSize(14);
    CQuoteStore::Clear();
    for (const char* id : {kMain, kEveryDay, kEvenDays, kAdjusted}) {
      CStockAttr attr(id, kExchange, kStockType);
      attr.SetDecimalPt(2);
      CQuoteStore::AddSymbol(SymbolRecord::Make(kExchange, id, std::string(id).substr(0, 4), id), attr);
    }
    HistDataService service;
    service.bars = [](const std::string& id, int frequency, std::vector<KBar>& bars) {
      if (frequency == CFrequencyUtility::kDaily + 1) {
        bars = WeekBars(id);
        return TRUE;
      }
      if (frequency != CFrequencyUtility::kDaily && frequency != CFrequencyUtility::kDaily + 3) return FALSE;
      bars = DayBars(id);
      return TRUE;
    };
    service.adjusted = [](const std::string& id) { return id == kAdjusted ? TRUE : FALSE; };
    CHistStore::SetService(service);
  }
  void TearDown() override {
    PageWindowTestBase::TearDown();
    RegisterPaneWndClass(PM_EFFECT, RUNTIME_CLASS(CPlaceholderPaneWnd));
    CHistStore::SetService({});
    CHistStore::Clear();
    CQuoteStore::Clear();
    CFontMgr2::SetUserDefaultSize(0);
  }
  // A page of one performance pane: the main symbol against the others, a relative range of three months.
  void OpenPane(const std::vector<std::string>& others, const std::function<void(CEffectModeData&)>& adjust = {}) {
    Open({{PM_EFFECT}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CEffectModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_EFFECT));
      ASSERT_NE(data, nullptr);
      data->Validate();
      data->SetSymbolID(kMain, TRUE, 0);
      data->SetOthersID(others);
      data->SetRangeMode(CEffectModeData::kRangeRelative);
      data->SetRangeType(2);
      data->SetFreqTypeCode(0);
      if (adjust) adjust(*data);
    });
    ASSERT_NE(Pane(), nullptr);
    ASSERT_NE(Pane()->GetChart(), nullptr);
  }
  CEffectPaneWnd* Pane() const { return dynamic_cast<CEffectPaneWnd*>(page->Frame(0)->GetCurPane()); }
  CEffectCompareWnd* Chart() const { return Pane()->GetChart(); }
  // Paints the chart and counts the plot's pixels of a colour.
  int PaintAndCount(COLORREF colour) {
    return CountPaintedColour(Chart(), Chart()->GetPlotRect(), colour, [this](CDC* dc) { Chart()->DrawTo(dc); });
  }
  COLORREF Colour(int index) const { return main.colors.GetColor(index); }
  // The chart painted into a picture of its own; the colour at a point of it.
  COLORREF PaintAndRead(CPoint point) {
    CRect client;
    Chart()->GetClientRect(&client);
    CBitmap bitmap;
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    bitmap.CreateCompatibleBitmap(nullptr, client.Width(), client.Height());
    dc.SelectObject(&bitmap);
    Chart()->DrawTo(&dc);
    return dc.GetPixel(point.x, point.y);
  }
  // The alert manager with one alert on each of the symbols, none on the others.
  static IZRSymbolAlertMgr* AlertsOn(std::initializer_list<const char*> symbols) {
    IZRSymbolAlertMgr* alerts = GetIZRSymbolAlertMgr();
    if (alerts == nullptr) return nullptr;
    alerts->ClearAllAlerts();
    for (const char* id : symbols) alerts->AddSymbolAlert(id, ZRSymbolAlert{"a", "price", 1});
    return alerts;
  }
};

// What the chart reads of its pane: the pane's fuller form answers these alike.
TEST_F(EffectPaneTest, ThePaneAnswersItsSettingsKeysFrequenciesAndRange) {
  OpenPane({kEveryDay, std::string(), kAdjusted});
  ASSERT_NE(Pane()->GetEffectModeData(), nullptr);
  ASSERT_NE(Pane()->GetMainKey(), nullptr);
  EXPECT_EQ(Pane()->GetMainKey()->GetSymbolID(), kMain);
  const char* expected[] = {kEveryDay, nullptr, kAdjusted, nullptr, nullptr, nullptr};
  for (int i = 0; i < CEffectModeData::kOtherCount; ++i) {
    SCOPED_TRACE(i);
    CStockKey* key = Pane()->GetOtherKey(i);
    if (expected[i] == nullptr) {
      EXPECT_EQ(key, nullptr);
    } else {
      ASSERT_NE(key, nullptr);
      EXPECT_EQ(key->GetSymbolID(), expected[i]);
    }
  }
  EXPECT_EQ(Pane()->GetOtherKey(-1), nullptr);
  EXPECT_EQ(Pane()->GetOtherKey(CEffectModeData::kOtherCount), nullptr);
  // Each frequency code gives its K-bar frequency; an adjusted one falls back for a key without adjusted bars.
  const struct {
    int code;
    int plain, adjusted;
  } rows[] = {{0, 8, 8}, {1, 9, 9}, {2, 10, 10}, {3, 8, 11}, {4, 9, 12}, {5, 10, 13}};
  for (const auto& row : rows) {
    Pane()->GetEffectModeData()->SetFreqTypeCode(row.code);
    EXPECT_EQ(Pane()->GetFreqTypeFor(Pane()->GetMainKey()), row.plain) << row.code;
    EXPECT_EQ(Pane()->GetFreqTypeFor(Pane()->GetOtherKey(2)), row.adjusted) << row.code;
    EXPECT_EQ(Pane()->GetFreqTypeFor(nullptr), CFrequencyUtility::kDaily) << row.code;
  }
  // The range's dates: the settings' own from and to for a fixed range.
  CEffectModeData* data = Pane()->GetEffectModeData();
  data->SetRangeMode(CEffectModeData::kRangeStartToEnd);
  data->SetStartDate(CTime(2026, 3, 2, 0, 0, 0));
  data->SetEndDate(CTime(2026, 9, 30, 0, 0, 0));
  CTime start, end;
  Pane()->GetRangeDates(start, end);
  EXPECT_EQ(DateOf(start), 20260302);
  EXPECT_EQ(DateOf(end), 20260930);
}

TEST_F(EffectPaneTest, EverySymbolRunsAsPercentChangesOverTheUnionOfTheirDays) {
  OpenPane({kEveryDay, kEvenDays});
  EXPECT_EQ(Chart()->GetHistoryCount(), 3);
  for (const char* id : {kMain, kEveryDay, kEvenDays}) EXPECT_NE(Chart()->FindHistory(id), nullptr) << id;
  const COLORREF main = Colour(compare::kClrEffectMain);
  ASSERT_NE(main, Colour(compare::kClrEffectOtherFirst));
  ASSERT_NE(Colour(compare::kClrEffectOtherFirst), Colour(compare::kClrEffectOtherFirst + 1));
  EXPECT_GT(PaintAndCount(main), 50) << "the main line";
  EXPECT_GT(PaintAndCount(Colour(compare::kClrEffectOtherFirst)), 50) << "the first other symbol's line";
  EXPECT_GT(PaintAndCount(Colour(compare::kClrEffectOtherFirst + 1)), 20) << "the second other symbol's line";

  // The calendar holds every day of the symbols that trade daily; the even-day symbol repeats its close on the
  // others and starts at its own first close.
  const std::vector<KBar>* mainBars = Chart()->FindHistory(kMain);
  ASSERT_NE(mainBars, nullptr);
  const std::vector<int>& calendar = Chart()->GetCalendar();
  std::set<int> days;
  for (const char* id : {kMain, kEveryDay, kEvenDays})
    for (const KBar& bar : *Chart()->FindHistory(id)) days.insert(bar.date);
  EXPECT_EQ(calendar, std::vector<int>(days.begin(), days.end())) << "the union of the kept days";
  const std::deque<double>& mainSeries = Chart()->GetMainSeries();
  ASSERT_EQ(mainSeries.size(), calendar.size());
  size_t mainFirst = 0;
  while (mainFirst < mainSeries.size() && mainSeries[mainFirst] == CEffectCompareData::kMissing) ++mainFirst;
  ASSERT_LT(mainFirst, mainSeries.size());
  EXPECT_EQ(calendar[mainFirst], mainBars->front().date);
  EXPECT_DOUBLE_EQ(mainSeries[mainFirst], 0.0);
  const double firstClose = mainBars->front().close, lastClose = mainBars->back().close;
  EXPECT_NEAR(mainSeries.back(), (lastClose - firstClose) / firstClose * 100, 1e-9);
  const std::deque<double>& even = Chart()->GetOtherSeries(1);
  const std::vector<KBar>* evenBars = Chart()->FindHistory(kEvenDays);
  ASSERT_NE(evenBars, nullptr);
  size_t firstPresent = 0;
  while (firstPresent < even.size() && even[firstPresent] == CEffectCompareData::kMissing) ++firstPresent;
  ASSERT_LT(firstPresent, even.size());
  EXPECT_DOUBLE_EQ(even[firstPresent], 0.0) << "a line starts at its own first close";
  for (size_t i = firstPresent + 1; i < even.size(); ++i) {
    if (calendar[i] % 2 != 0) {
      EXPECT_DOUBLE_EQ(even[i], even[i - 1]) << calendar[i] << " repeats the day before";
    }
  }
  // The value axis holds every value, labels 0 %, and the legend names all three with their changes.
  const auto [top, bottom] = Chart()->GetValueBounds();
  for (const std::deque<double>* series : {&mainSeries, &Chart()->GetOtherSeries(0), &even})
    for (double v : *series) {
      if (v != CEffectCompareData::kMissing) {
        EXPECT_TRUE(v <= top && v >= bottom) << v;
      }
    }
  bool zero = false;
  for (const auto& [y, text] : Chart()->GetValueLabels()) zero = zero || text == "0%" || text == "0.0%";
  EXPECT_TRUE(zero);
  EXPECT_FALSE(Chart()->GetTimeLabels().empty());
  ASSERT_EQ(Chart()->GetLegend().size(), 3u);
  EXPECT_EQ(Chart()->GetLegend()[0].symbol, kMain);
  EXPECT_EQ(Chart()->GetLegend()[0].colour, main);
  EXPECT_EQ(Chart()->GetLegend()[0].price, "111.90") << "the newest bar's close without a trade today";
  EXPECT_EQ(Chart()->GetLegend()[1].symbol, kEveryDay);
  EXPECT_EQ(Chart()->GetLegend()[1].change.front(), '(');
  EXPECT_NE(Chart()->GetLegend()[1].change.find('-'), std::string::npos) << "a falling symbol";
}

TEST_F(EffectPaneTest, ARangeEndingBeforeItStartsKeepsNothingAndDrawsTheEmptyChart) {
  OpenPane({kEveryDay}, [](CEffectModeData& data) {
    data.SetRangeMode(CEffectModeData::kRangeStartToEnd);
    data.SetStartDate(CTime::GetCurrentTime() - CTimeSpan(10, 0, 0, 0));
    data.SetEndDate(CTime::GetCurrentTime() - CTimeSpan(40, 0, 0, 0));
  });
  EXPECT_EQ(Chart()->GetHistoryCount(), 0);
  EXPECT_GT(PaintAndCount(Colour(compare::kClrEffectPlot)), 1000) << "the empty plot is drawn";
  EXPECT_TRUE(Chart()->GetCalendar().empty());
  EXPECT_EQ(PaintAndCount(Colour(compare::kClrEffectMain)), 0);
}

TEST_F(EffectPaneTest, ATradeOfAnOtherSymbolMovesItsNewestBarAndAStrangerIsNotTaken) {
  OpenPane({kEveryDay});
  const std::vector<KBar>* before = Chart()->FindHistory(kEveryDay);
  ASSERT_NE(before, nullptr);
  const size_t bars = before->size();
  const int today = DateOf(CTime::GetCurrentTime());
  ASSERT_NE(before->back().date, today);
  // Today's first trade of the symbol.
  CQuoteStore::SetField(kEveryDay, kFieldQuoteTime, static_cast<int>(CTime::GetCurrentTime().GetTime()));
  CQuoteStore::SetField(kEveryDay, kFieldLast, 4321);
  CQuoteStore::SetField(kEveryDay, kFieldOpen, 4300);
  CQuoteStore::SetField(kEveryDay, kFieldHigh, 4350);
  CQuoteStore::SetField(kEveryDay, kFieldLow, 4290);
  QuoteFields tick;
  tick[kFieldLast].number = 4321;
  CQuoteStore::AddTick(kEveryDay, CFrequencyUtility::kTick, tick);
  EXPECT_EQ(Pane()->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_TICK, reinterpret_cast<LPARAM>(kEveryDay)), 1);
  const std::vector<KBar>* after = Chart()->FindHistory(kEveryDay);
  ASSERT_NE(after, nullptr);
  ASSERT_EQ(after->size(), bars + 1) << "today's bar follows the history";
  EXPECT_EQ(after->back().date, today);
  EXPECT_EQ(after->back().close, 4321);
  EXPECT_EQ(after->back().high, 4350);
  EXPECT_EQ(Chart()->FindHistory(kMain)->size(), bars) << "the main symbol did not trade";
  EXPECT_EQ(Pane()->SendMessage(WM_HQ_DATA_NOTIFY, HQ_NOTIFY_TICK, reinterpret_cast<LPARAM>(kEvenDays)), 0)
      << "a symbol the pane does not show";
}

}  // namespace

namespace {

// The closes the history service gives a symbol, by date.
std::map<int, int> ClosesByDate(const std::string& id) {
  std::map<int, int> closes;
  for (const KBar& bar : DayBars(id)) closes[bar.date] = bar.close;
  return closes;
}

std::string DayText(int date) { return StrFormat("%4d/%02d/%02d", date / 10000, date / 100 % 100, date % 100); }

// The inspector's rows at a day: its date, then each symbol's name, close and changes in its line's colour; a day
// the even-day symbol lacks shows its close and day's change missing and its change over the range at the day
// before. The status bar's text names the main symbol's bar at the point.
TEST_F(EffectPaneTest, TheInspectorsRowsAtADayReadEverySymbolsCloseAndChanges) {
  OpenPane({kEveryDay, kEvenDays});
  EXPECT_GT(PaintAndCount(Colour(compare::kClrEffectMain)), 0);
  const std::vector<int>& calendar = Chart()->GetCalendar();
  ASSERT_GT(calendar.size(), 20u);
  // A late odd day, which the even-day symbol lacks, with a day before it in the calendar, inside that symbol's
  // line: its walk ends with its last bar, so on days when the calendar's last days are odd (the 31st and the 1st)
  // its series is shorter than the calendar.
  const size_t evenLine = Chart()->GetOtherSeries(1).size();
  int index = static_cast<int>(calendar.size()) - 2;
  while (index > 1 && (calendar[static_cast<size_t>(index)] % 2 == 0 || static_cast<size_t>(index) >= evenLine))
    --index;
  const int day = calendar[static_cast<size_t>(index)];
  ASSERT_EQ(day % 2, 1);
  const std::map<int, int> mainCloses = ClosesByDate(kMain);
  const std::map<int, int> everyCloses = ClosesByDate(kEveryDay);
  ASSERT_TRUE(mainCloses.count(day));

  ToolPoint point;
  point.nDate = day;
  point.nBarIndex = index;
  std::vector<CInspectItem> rows;
  ASSERT_EQ(Chart()->GetInspectLines(1, point, rows), 13);
  ASSERT_EQ(rows.size(), 13u);
  EXPECT_EQ(rows[0].name, LoadString(compare::kIdsEffectRowDate));
  EXPECT_EQ(rows[0].value, DayText(day));
  EXPECT_EQ(rows[0].colour, Colour(compare::kClrEffectValueLabels));
  struct Expect {
    const char* id;
    int colour;
    const std::map<int, int>* closes;
    const std::deque<double>* series;
  };
  const Expect symbols[] = {{kMain, compare::kClrEffectMain, &mainCloses, &Chart()->GetMainSeries()},
                            {kEveryDay, compare::kClrEffectOtherFirst, &everyCloses, &Chart()->GetOtherSeries(0)},
                            {kEvenDays, compare::kClrEffectOtherFirst + 1, nullptr, &Chart()->GetOtherSeries(1)}};
  const std::string missing = LoadString(compare::kIdsEffectMissing);
  for (size_t s = 0; s < 3; ++s) {
    const Expect& e = symbols[s];
    SCOPED_TRACE(e.id);
    const CInspectItem* r = &rows[1 + 4 * s];
    for (int k = 0; k < 4; ++k) EXPECT_EQ(r[k].colour, Colour(e.colour));
    EXPECT_EQ(r[0].name, LoadString(compare::kIdsEffectRowSymbol));
    EXPECT_EQ(r[0].value, GetSymbolDisplayName(e.id, std::string(), FALSE, FALSE));
    EXPECT_EQ(r[1].name, LoadString(compare::kIdsEffectRowClose));
    EXPECT_EQ(r[2].name, LoadString(compare::kIdsEffectRowChange));
    EXPECT_EQ(r[3].name, LoadString(compare::kIdsEffectRowTotal));
    // The change over the range is the line's value at the day (the day before's close where the symbol lacks it).
    EXPECT_EQ(r[3].value, StrFormat("%.2f%%", (*e.series)[static_cast<size_t>(index)]));
    if (e.closes == nullptr) {
      EXPECT_EQ(r[1].value, missing);
      EXPECT_EQ(r[2].value, missing);
      continue;
    }
    const int close = e.closes->at(day);
    const int previous = std::prev(e.closes->find(day))->second;
    EXPECT_EQ(r[1].value, StrFormat("%.2f", close / 100.0));
    const double change = (close - previous) * 100.0 / previous;
    EXPECT_EQ(r[2].value, StrFormat(change > 0 ? "+%.2f%%" : "%.2f%%", change));
  }
  EXPECT_EQ(rows[3].value.front(), '+') << "the main symbol rises";
  EXPECT_EQ(rows[7].value.front(), '-') << "the first other symbol falls";
  // A point finds its day by its date, else by its index; past the calendar there are no rows.
  point.nDate = 19900102;
  point.nBarIndex = static_cast<int>(calendar.size());
  rows.clear();
  EXPECT_EQ(Chart()->GetInspectLines(1, point, rows), 0) << "past the calendar";
  point.nBarIndex = index;
  EXPECT_EQ(Chart()->GetInspectLines(1, point, rows), 13);

  // The status bar's text of a point at the day.
  CToolLogicPoint logical;
  logical.nBarOffset = index;
  logical.dPrice = 1.5;
  std::string text;
  Chart()->GetStatusText(1, &logical, text);
  EXPECT_NE(text.find("1.50"), std::string::npos) << text;
  const std::string price = StrFormat("%.2f", mainCloses.at(day) / 100.0);
  EXPECT_EQ(text, FormatResource(LoadString(compare::kIdsEffectPointText),
                                 {GetSymbolDisplayName(kMain, std::string(), FALSE, FALSE), DayText(day), price, price,
                                  price, price, "1.50"}));
}

// A tools' point is a day and a percentage: a pixel of the plot gives the day whose slot holds it and the value at
// its height, and that point's pixel is the day's place on the lines; a stored point finds its day by its date.
// The cross-hair's labels show the marked value and day beside the axes.
TEST_F(EffectPaneTest, PixelsAndToolPointsMapToDaysAndPercentagesAndTheCrossHairLabelsThem) {
  OpenPane({kEveryDay});
  EXPECT_GT(PaintAndCount(Colour(compare::kClrEffectMain)), 0);
  CEffectCompareWnd* chart = Chart();
  const std::vector<int>& calendar = chart->GetCalendar();
  const int n = static_cast<int>(calendar.size());
  ASSERT_GT(n, 10);
  const CRect plot = chart->GetPlotRect();
  const auto [top, bottom] = chart->GetValueBounds();
  const double perPixel = (top - bottom) / plot.Height();
  for (const int index : {0, n / 2, n - 1}) {
    SCOPED_TRACE(index);
    for (const double value : {bottom + (top - bottom) * 0.2, (top + bottom) / 2, top - (top - bottom) * 0.1}) {
      CToolLogicPoint point;
      point.nBarOffset = index;
      point.dPrice = value;
      CPoint pixel(-1, -1);
      BOOL visible = FALSE;
      ASSERT_TRUE(chart->LogicalToPixelEx(1, &pixel, &point, FALSE, &visible));
      EXPECT_TRUE(visible);
      EXPECT_EQ(pixel.x, chart->XOfIndex(index));
      EXPECT_EQ(pixel.y, chart->YOfValue(value));
      CToolLogicPoint back;
      ASSERT_TRUE(chart->PixelToLogical(1, &pixel, &back));
      EXPECT_EQ(back.nBarOffset, index) << "the day under its own place";
      EXPECT_EQ(back.nDate, calendar[static_cast<size_t>(index)]);
      EXPECT_NEAR(back.dPrice, value, perPixel);
    }
  }
  // Left and right of the plot the first and the last day; above it the top's value.
  CToolLogicPoint edge;
  const CPoint leftOut(plot.left - 20, plot.top - 20);
  ASSERT_TRUE(chart->PixelToLogical(1, &leftOut, &edge));
  EXPECT_EQ(edge.nBarOffset, 0);
  EXPECT_NEAR(edge.dPrice, top, perPixel);
  const CPoint rightOut(plot.right + 20, plot.bottom + 20);
  ASSERT_TRUE(chart->PixelToLogical(1, &rightOut, &edge));
  EXPECT_EQ(edge.nBarOffset, n - 1);
  EXPECT_NEAR(edge.dPrice, bottom, 2 * perPixel) << "the lowest row in the plot";
  EXPECT_FALSE(chart->PixelToLogical(-1, &leftOut, &edge));
  // A stored point by its date.
  CToolLogicPoint stored;
  BOOL visible = FALSE;
  ASSERT_TRUE(chart->StoredToLogical(1, 0, calendar[5], 0, 2.5, &stored, &visible));
  EXPECT_EQ(stored.nBarOffset, 5);
  EXPECT_DOUBLE_EQ(stored.dPrice, 2.5);
  EXPECT_FALSE(chart->StoredToLogical(1, 0, 19900102, 0, 2.5, &stored, &visible));

  // The inspector's mark: the value beside the value column at its height, the day under its place.
  ToolPoint marked;
  marked.nBarIndex = n / 3;
  marked.dPrice = (top + bottom) / 2;
  ASSERT_TRUE(chart->MarkBar(marked, 0, 1));
  const CToolYValueWnd& value = chart->GetValueLabel();
  const CToolYValueWnd& date = chart->GetDateLabel();
  ASSERT_TRUE(value.IsWindowVisible());
  ASSERT_TRUE(date.IsWindowVisible());
  EXPECT_EQ(value.GetWindowText(), StrFormat("%.1f", marked.dPrice));
  EXPECT_EQ(date.GetWindowText(), DayText(calendar[static_cast<size_t>(n / 3)]));
  CRect v, d;
  value.GetWindowRect(&v);
  date.GetWindowRect(&d);
  ScreenToClient(chart->GetSafeHwnd(), &v);
  ScreenToClient(chart->GetSafeHwnd(), &d);
  EXPECT_EQ(v.left, chart->GetLabelColumn().left);
  EXPECT_NEAR(v.CenterPoint().y, chart->YOfValue(marked.dPrice), 1);
  EXPECT_NEAR(d.CenterPoint().x, chart->XOfIndex(n / 3), 1);
  EXPECT_GE(d.top, chart->GetTimeLabelRow().top);
  marked.nBarIndex = -1;
  EXPECT_FALSE(chart->MarkBar(marked, 0, 1));
  EXPECT_FALSE(value.IsWindowVisible());
  EXPECT_FALSE(date.IsWindowVisible());
}

}  // namespace

namespace {

// The pane's commands: a preset range ending today starts the calendar where the period does; the weekly
// frequency turns the calendar into weeks; the same frequency again changes nothing.
TEST_F(EffectPaneTest, TheRangeAndFrequencyCommandsLoadTheHistoriesAgain) {
  OpenPane({kEveryDay});
  EXPECT_GT(PaintAndCount(Colour(compare::kClrEffectMain)), 0);
  CEffectModeData* data = Pane()->GetEffectModeData();
  const CTime today = CTime::GetCurrentTime();
  for (const int rangeType : {0, 1, 2}) {
    SCOPED_TRACE(rangeType);
    data->SetRangeMode(CEffectModeData::kRangeStartToEnd);
    Pane()->SendMessage(WM_COMMAND, kCmdEffectRangeFirst + rangeType, 0);
    EXPECT_EQ(data->GetRangeMode(), CEffectModeData::kRangeRelative);
    EXPECT_EQ(data->GetRangeType(), rangeType);
    ASSERT_GT(PaintAndCount(Colour(compare::kClrEffectMain)), 0);
    // The first kept day is the period's start, or the last day before it.
    const int start = DateOf(today - CTimeSpan((rangeType + 1) * 31 + 2, 0, 0, 0));
    const int latest = DateOf(today - CTimeSpan((rangeType + 1) * 28 - 1, 0, 0, 0));
    ASSERT_FALSE(Chart()->GetCalendar().empty());
    EXPECT_GE(Chart()->GetCalendar().front(), start);
    EXPECT_LE(Chart()->GetCalendar().front(), latest);
  }
  const size_t days = Chart()->GetCalendar().size();
  Pane()->SendMessage(WM_COMMAND, kCmdEffectFreqFirst + 1, 0);
  EXPECT_EQ(data->GetFreqTypeCode(), 1);
  ASSERT_GT(PaintAndCount(Colour(compare::kClrEffectMain)), 0);
  const std::vector<int> weeks = Chart()->GetCalendar();
  ASSERT_FALSE(weeks.empty());
  EXPECT_LT(weeks.size(), days / 4) << "a key per week";
  for (const int key : weeks) {
    EXPECT_LE(key % 100, 54) << key;
    EXPECT_GE(key / 100 % 100, 1) << key;
    EXPECT_LE(key / 100 % 100, 12) << key;
  }
  // A week is told by its year, month and week number.
  ToolPoint point;
  point.nBarIndex = static_cast<int>(weeks.size()) - 1;
  std::vector<CInspectItem> rows;
  ASSERT_GT(Chart()->GetInspectLines(1, point, rows), 1);
  const int week = weeks.back();
  EXPECT_EQ(rows[0].value, StrFormat("%4d/%02d", week / 10000, week / 100 % 100) + " " +
                               FormatResource(LoadString(compare::kIdsEffectWeekNumber), {std::to_string(week % 100)}));
  Pane()->SendMessage(WM_COMMAND, kCmdEffectFreqFirst + 1, 0);
  ASSERT_GT(PaintAndCount(Colour(compare::kClrEffectMain)), 0);
  EXPECT_EQ(Chart()->GetCalendar(), weeks);
}

}  // namespace

namespace {

// The keyboard's steps of a tools' point: sideways by days, held in the calendar, taking the main symbol's change
// on the day it reaches; up and down by fiftieths of the value axis, held at its top and just above its bottom.
TEST_F(EffectPaneTest, TheKeysStepAPointByDaysAndFiftiethsOfTheAxis) {
  OpenPane({kEveryDay});
  EXPECT_GT(PaintAndCount(Colour(compare::kClrEffectMain)), 0);
  CEffectCompareWnd* chart = Chart();
  const int n = static_cast<int>(chart->GetCalendar().size());
  ASSERT_GT(n, 10);
  const auto [top, bottom] = chart->GetValueBounds();
  const double step = (top - bottom) / 50;
  const std::deque<double>& main = chart->GetMainSeries();
  const int start = n / 2;
  const double value = (top + bottom) / 2;
  struct Row {
    int dx;
    int dy;
    int index;
    double value;
  };
  const Row rows[] = {
      {1, 0, start + 1, main[static_cast<size_t>(start + 1)]},
      {-3, 0, start - 3, main[static_cast<size_t>(start - 3)]},
      {-10 * n, 0, 0, main[0]},
      {10 * n, 0, n - 1, main.back()},
      {0, -1, start, value + step},
      {0, 2, start, value - 2 * step},
      {0, -1000, start, top},
      {0, 1000, start, bottom + 0.1 * step},
  };
  const std::map<int, int> closes = ClosesByDate(kMain);
  for (const Row& row : rows) {
    SCOPED_TRACE(testing::Message() << row.dx << "," << row.dy);
    CToolLogicPoint in;
    in.nBarOffset = start;
    in.nDate = chart->GetCalendar()[static_cast<size_t>(start)];
    in.dPrice = value;
    CToolLogicPoint out;
    int next = 0;
    BOOL leftTop = TRUE, leftBottom = TRUE;
    ASSERT_TRUE(chart->NudgeLogical(1, &in, &out, row.dx, row.dy, &next, &leftTop, &leftBottom));
    EXPECT_EQ(out.nBarOffset, row.index);
    const int day = chart->GetCalendar()[static_cast<size_t>(row.index)];
    EXPECT_EQ(out.nDate, day);
    EXPECT_NEAR(out.dPrice, row.value, 1e-9);
    EXPECT_EQ(out.nBarValue4, closes.at(day)) << "the day's bar";
    EXPECT_FALSE(leftTop);
    EXPECT_FALSE(leftBottom);
  }
}

}  // namespace

namespace {

// The legend's tips spell out a symbol's trading state: over the main entry's badge and over another entry with a
// state; an entry trading normally has none.
TEST_F(EffectPaneTest, TheLegendsTipsSpellOutTheSymbolsTradingStates) {
  OpenPane({kEveryDay, kEvenDays});
  CStockKey* main = Pane()->GetMainKey();
  CStockKey* other = Pane()->GetOtherKey(0);
  ASSERT_NE(main, nullptr);
  ASSERT_NE(other, nullptr);
  main->SetField(kFieldStatus, '2', "2");
  main->SetField(kFieldPhase, '0', "0");
  other->SetField(kFieldStatus, '0', "0");
  other->SetField(kFieldPhase, '1', "1");
  EXPECT_GT(PaintAndCount(Colour(compare::kClrEffectMain)), 0);
  const std::vector<CEffectCompareWnd::LegendEntry>& legend = Chart()->GetLegend();
  ASSERT_EQ(legend.size(), 3u);
  struct Row {
    CPoint at;
    char status;
    char phase;
  };
  CRect mainBadge;
  const CToolTipCtrl* tip = Chart()->GetLegendTip();
  ASSERT_NE(tip, nullptr);
  // The main badge stands before the main entry's name.
  const CPoint beforeName(legend[0].rect.left - 4, legend[0].rect.CenterPoint().y);
  ASSERT_TRUE(Chart()->HitTestMainBadge(beforeName, &mainBadge));
  const Row rows[] = {{mainBadge.CenterPoint(), '2', '0'}, {legend[1].rect.CenterPoint(), '0', '1'}};
  for (const Row& row : rows) {
    std::string caption;
    ASSERT_TRUE(GetQuoteStatusCaption(row.status, row.phase, caption));
    EXPECT_EQ(tip->GetTipTextAt(row.at), caption);
  }
  EXPECT_EQ(tip->GetTipTextAt(legend[2].rect.CenterPoint()), std::string()) << "trading normally";
  EXPECT_EQ(tip->GetTipTextAt(legend[0].rect.CenterPoint()), std::string()) << "the main entry only by its badge";
}

}  // namespace

namespace {

// The legend's alert marks: each entry's symbol with alerts has its mark after its name while the frame has its
// alert inspector, registered with the symbol-alert manager, drawn, hot under the mouse and handing a click to the
// manager's click handler; bare full screen and the chart's removal let every mark go.
TEST_F(EffectPaneTest, TheLegendsAlertMarksStandAfterTheNamesWhileTheFrameHasItsAlertInspector) {
  IZRSymbolAlertMgr* alerts = AlertsOn({kMain, kEveryDay, kEvenDays});
  ASSERT_NE(alerts, nullptr);
  OpenPane({kEveryDay, kEvenDays});
  const HWND chart = Chart()->GetSafeHwnd();
  const auto pixelAt = [this](CPoint point) { return PaintAndRead(point); };
  pixelAt(CPoint(0, 0));
  EXPECT_FALSE(alerts->IsRegistered(chart)) << "no alert inspector, no marks";
  EXPECT_TRUE(Chart()->GetMainAlertRect().IsRectEmpty());

  CWnd inspector;
  ASSERT_TRUE(inspector.CreateHidden(std::string(), "alerts"));
  main.alertInspector = &inspector;
  pixelAt(CPoint(0, 0));
  const std::vector<CEffectCompareWnd::LegendEntry>& legend = Chart()->GetLegend();
  ASSERT_EQ(legend.size(), 3u);
  const std::vector<SymbolAlertSquare>& others = Chart()->GetAlertMarks();
  ASSERT_EQ(others.size(), 2u);
  EXPECT_EQ(alerts->GetSquareCount(chart), 3);
  const SymbolAlertSquare marks[] = {{kMain, Chart()->GetMainAlertRect()}, others[0], others[1]};
  std::string clicked;
  alerts->SetClickHandler([&](HWND, const std::string& symbol, CPoint) { clicked = symbol; });
  for (size_t i = 0; i < 3; ++i) {
    const SymbolAlertSquare& mark = marks[i];
    SCOPED_TRACE(mark.symbol);
    EXPECT_EQ(mark.symbol, legend[i].symbol) << "in legend order";
    ASSERT_FALSE(mark.square.IsRectEmpty());
    EXPECT_EQ(mark.square.Width(), mark.square.Height());
    // After the name, within the entry's line.
    EXPECT_GT(mark.square.left, legend[i].rect.left);
    EXPECT_LE(mark.square.right, legend[i].rect.right);
    EXPECT_GE(mark.square.top, legend[i].rect.top);
    EXPECT_LE(mark.square.bottom, legend[i].rect.bottom);
    const CPoint centre = mark.square.CenterPoint();
    Chart()->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(centre.x, centre.y));
    EXPECT_TRUE(EqualsNoCase(alerts->GetHotSymbol(chart), mark.symbol));
    clicked.clear();
    Chart()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
    Chart()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(centre.x, centre.y));
    EXPECT_TRUE(EqualsNoCase(clicked, mark.symbol)) << clicked;
    // Drawn: the square changes once the symbol has no alerts left.
    const COLORREF withAlerts = pixelAt(centre);
    alerts->ClearSymbolAlerts(mark.symbol);
    EXPECT_NE(pixelAt(centre), withAlerts);
    alerts->AddSymbolAlert(mark.symbol, ZRSymbolAlert{"a", "price", 1});
  }
  alerts->SetClickHandler(nullptr);

  main.bareFullScreen = TRUE;
  pixelAt(CPoint(0, 0));
  EXPECT_EQ(alerts->GetSquareCount(chart), 0) << "bare full screen lets every mark go";
  EXPECT_TRUE(Chart()->GetAlertMarks().empty());
  main.bareFullScreen = FALSE;
  pixelAt(CPoint(0, 0));
  EXPECT_EQ(alerts->GetSquareCount(chart), 3);
  Chart()->RemoveAlertMarks();
  EXPECT_EQ(alerts->GetSquareCount(chart), 0);
  main.alertInspector = nullptr;
  inspector.DestroyWindow();
  alerts->ClearAllAlerts();
}

}  // namespace

namespace {

// A click in the plot repaints it, so a figure the click placed or picked shows at once.
TEST_F(EffectPaneTest, AClickInThePlotRepaintsIt) {
  OpenPane({kEveryDay});
  const HWND hwnd = Chart()->GetSafeHwnd();
  const CRect plot = Chart()->GetPlotRect();
  ASSERT_FALSE(plot.IsRectEmpty());
  std::vector<CRect> marked;
  CWnd::SetInvalidateObserver([&](HWND window, const CRect& rect) {
    if (window == hwnd) marked.push_back(rect);
  });
  const CPoint at = plot.CenterPoint();
  Chart()->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(at.x, at.y));
  CWnd::SetInvalidateObserver(nullptr);
  Chart()->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(at.x, at.y));
  EXPECT_NE(std::find(marked.begin(), marked.end(), plot), marked.end()) << "the plot marked for repainting";
}

}  // namespace

namespace {

// The pane's price-hiding command: every legend entry shows its name and its alert mark after it, without price
// and change, so the entries take less room; the command again brings the prices back.
TEST_F(EffectPaneTest, WithThePricesHiddenTheLegendShowsNamesAndTheirAlertMarksOnly) {
  IZRSymbolAlertMgr* alerts = AlertsOn({kMain, kEveryDay, kEvenDays});
  ASSERT_NE(alerts, nullptr);
  CWnd inspector;
  ASSERT_TRUE(inspector.CreateHidden(std::string(), "alerts"));
  main.alertInspector = &inspector;
  OpenPane({kEveryDay, kEvenDays});
  const auto paint = [this] { PaintAndRead(CPoint(0, 0)); };
  paint();
  const std::vector<CEffectCompareWnd::LegendEntry> withPrices = Chart()->GetLegend();
  ASSERT_EQ(withPrices.size(), 3u);
  for (const int hidden : {1, 0}) {
    SCOPED_TRACE(hidden);
    Pane()->SendMessage(WM_COMMAND, kCmdEffectHidePrice, 0);
    EXPECT_EQ(Pane()->GetEffectModeData()->GetHidePrice(), hidden);
    paint();
    const std::vector<CEffectCompareWnd::LegendEntry>& legend = Chart()->GetLegend();
    ASSERT_EQ(legend.size(), 3u);
    const std::vector<SymbolAlertSquare>& others = Chart()->GetAlertMarks();
    ASSERT_EQ(others.size(), 2u);
    const CRect marks[] = {Chart()->GetMainAlertRect(), others[0].square, others[1].square};
    for (size_t i = 0; i < legend.size(); ++i) {
      SCOPED_TRACE(legend[i].symbol);
      EXPECT_EQ(legend[i].name, withPrices[i].name);
      EXPECT_EQ(legend[i].price.empty(), hidden != 0);
      EXPECT_EQ(legend[i].change.empty(), hidden != 0);
      if (hidden != 0) {
        EXPECT_LT(legend[i].rect.Width(), withPrices[i].rect.Width()) << "no room for the prices";
      }
      // The mark after the name, within the entry.
      ASSERT_FALSE(marks[i].IsRectEmpty());
      EXPECT_GT(marks[i].left, legend[i].rect.left);
      EXPECT_LE(marks[i].right, legend[i].rect.right);
    }
  }
  Chart()->RemoveAlertMarks();
  main.alertInspector = nullptr;
  inspector.DestroyWindow();
  alerts->ClearAllAlerts();
}

}  // namespace

