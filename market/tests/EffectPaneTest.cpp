// The performance pane (mode 16) on a real page (offscreen) over the quote store and its history store: what the
// pane answers its chart (its settings, its keys, the frequency of each key's history and the range's dates),
// which the pane's fuller form must answer alike; the chart's lines of every symbol as percentage changes over
// the union of their days, its axes and legend; a range that ends before it starts; and a trade of an other
// symbol that moves that symbol's newest bar. The page's pane and mode-data classes are registered here as
// start-up registers them (a unit test of the pane).
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "config/FontMgr2.h"
#include "config/SysParam.h"
#include "ext/base/FrequencyUtility.h"
#include "ext/marketdata/HQConstants.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/HistStore.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "market/panes/EffectPaneWnd.h"
#include "pages/panes/PaneWndClass.h"
#include "pages/panes/PlaceholderPaneWnd.h"
#include "pages/tests/PageWindowFixture.h"
#include "platform/ui/DC.h"
#include "ta/compare/CompareConstants.h"
#include "ta/compare/EffectCompareWnd.h"
#include "ta/compare/EffectModeData.h"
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
