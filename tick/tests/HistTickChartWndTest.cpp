// The tick pane's past-day chart (kind 43) on a real page (offscreen): the trading dates and the day's records come
// through the quote library's stores as the data service writes them, the date button runs the real calendar
// (answered by the modal seam), and the chart is painted to a picture.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <memory>

#include "ext/marketdata/HQConstants.h"
#include "pages/tests/TypedTool.h"
#include "pages/tools/ToolMgr.h"
#include "ta/objects/InspBar.h"

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "controls/tests/WindowPicture.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/HistDailyStore.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/MessageBox.h"
#include "tick/CalendarDlg.h"
#include "tick/DateTimeBtn.h"
#include "tick/HistDayConstants.h"
#include "tick/HistDayRules.h"
#include "tick/HistTickChartWnd.h"
#include "tick/tests/TickHostFixture.h"

namespace histchart_test {

// A day of the symbol: two trades a minute over the morning, climbing from the reference 500.00 (prices at two
// decimals), its volume 2,000,000 shares.
QuoteHistDaily MakeDay(int date, int reference) {
  QuoteHistDaily day;
  day.date = date;
  auto set = [&](int field, int value, const std::string& text) { day.fields[field] = QuoteValue{value, text, true}; };
  set(kFieldReference, reference, "500.00");
  set(kFieldOpen, reference + 100, "501.00");
  set(kFieldHigh, reference + 900, "509.00");
  set(kFieldLow, reference - 200, "498.00");
  set(kFieldLast, reference + 500, "505.00");
  set(kFieldLimitUp, reference * 11 / 10, "550.00");
  set(kFieldLimitDown, reference * 9 / 10, "450.00");
  set(kFieldTotalVolume, 2000000, "2000000");
  set(kFieldChange, 500, "5.00");
  set(kFieldChangeRatio, 100, "1.00%");
  set(kTickFieldTime, 11 * 3600, "11:00:00");
  for (int minute = 0; minute < 120; ++minute) {
    const int seconds = 9 * 3600 + (minute + 1) * 60;
    QuoteFields tick;
    tick[kTickFieldTime].number = seconds;
    tick[kFieldLast].number = reference + (minute % 10) * 50 + minute * 3;
    tick[kTickFieldVolume].number = 10 + minute;
    day.series[HQ_HIST_DAILY_TICKS].push_back(tick);
    QuoteFields bar = tick;
    for (int field : {511, 512, 513, 514}) bar[field].number = tick[kFieldLast].number;
    bar[515].number = 10 + minute;
    day.series[50].push_back(bar);
  }
  return day;
}

class HistTickChartTest : public TickHostTest {
 protected:
  void SetUp() override {
    TickHostTest::SetUp();
    const CTime now = CTime::GetCurrentTime();
    today = CHistDayRules::DateOf(now);
    listed = {Before(1), Before(2), Before(4)};
    unlisted = Before(3);
    // The list as item 47 gives it, newest first; the key asks for it with the month range of the clock.
    std::string joined;
    for (int date : listed) joined += (joined.empty() ? "" : ",") + std::to_string(date);
    CQuoteStore::SetDBItems(kHostListed, HQ_DB_TRADING_DATES, CHistDayRules::GetMonthRange(now), {{joined}});
    CQuoteStore::SetTradeTimes(kHostListed, {9001330});
    CQuoteStore::SetField(kHostListed, kFieldQuoteTime, static_cast<int>(now.GetTime()));
    CQuoteStore::SetField(kHostListed, kFieldTradeUnit, 1000);
    for (int date : listed) CHistDailyStore::Set(kHostListed, MakeDay(date, 50000));
  }
  void TearDown() override {
    SetModalResponder({});
    CHistDailyStore::Clear();
    TickHostTest::TearDown();
  }
  static int Before(int days) {
    return CHistDayRules::DateOf(CTime::GetCurrentTime() - CTimeSpan(days, 0, 0, 0));
  }
  // A tick page on the symbol showing the past-day chart alone.
  void OpenHist(const std::string& symbol) {
    Open({{PM_TICK}}, [&](CMultiPageData&, CPageData& pageData) {
      auto* data = dynamic_cast<CTickModeData*>(pageData.GetFrame(0)->GetPanes()[0]->GetModeData(PM_TICK));
      ASSERT_NE(data, nullptr);
      data->SetSymbolID(symbol, TRUE, 0);
      data->SetLayout(1);
      data->SetRotatePaneID(std::vector<UINT>{kTickKindHistChart});
      data->SetSubchart(kTickKindHistChart);
      data->Validate();
    });
    ASSERT_NE(Chart(), nullptr);
    Chart()->MoveWindow(CRect(0, 0, 640, 420));
    Chart()->OnSymbolChanged();
  }
  CHistTickChartWnd* Chart() const {
    return Pane() != nullptr ? dynamic_cast<CHistTickChartWnd*>(Pane()->GetChild(kTickKindHistChart)) : nullptr;
  }
  CStockKey* Key() const { return Pane()->GetStockKey(); }
  // Opens the calendar from the date button; answer runs on the calendar while it is shown.
  void PickInCalendar(const std::function<void(CCalendarDlg&)>& answer) {
    int runs = 0;
    SetModalResponder([&](const ModalRequest& request) {
      auto* dialog = dynamic_cast<CCalendarDlg*>(request.dialog);
      EXPECT_NE(dialog, nullptr);
      ++runs;
      if (dialog != nullptr) answer(*dialog);
      return IDCANCEL;
    });
    Chart()->GetDateButton()->OpenCalendar();
    SetModalResponder({});
    EXPECT_EQ(runs, 1);
  }

  int today = 0;
  std::vector<int> listed;
  int unlisted = 0;
};

TEST_F(HistTickChartTest, ItShowsTheFirstListedDayBeforeTodayAndDrawsItsTrades) {
  OpenHist(kHostListed);
  EXPECT_EQ(Chart()->GetTradingDates(), listed);
  EXPECT_EQ(Chart()->GetChosenDate(), listed[0]);
  EXPECT_EQ(Key()->GetHistDailyDate(), listed[0]);
  EXPECT_EQ(Chart()->GetTickCount(Key(), HQ_HIST_DAILY_TICKS), 120);
  // The button holds the day, limited from the first day of the month range to the default day.
  CDateTimeBtn* button = Chart()->GetDateButton();
  ASSERT_NE(button, nullptr);
  ASSERT_TRUE(button->GetDate().has_value());
  EXPECT_EQ(CHistDayRules::DateOf(*button->GetDate()), listed[0]);
  CTime first;
  ASSERT_TRUE(CHistDayRules::GetRangeStart(CHistDayRules::GetMonthRange(CTime::GetCurrentTime()), first));
  EXPECT_EQ(*button->GetMinimum(), first);
  EXPECT_EQ(CHistDayRules::DateOf(*button->GetMaximum()), listed[0]);
  // The reference price is the day's; the title and the table read the day's figures.
  BOOL found = FALSE;
  EXPECT_EQ(Chart()->GetRefPrice(Key(), &found), 50000);
  EXPECT_TRUE(found);
  EXPECT_EQ(Chart()->GetFieldValue(kFieldOpen), "501.00");
  EXPECT_EQ(Chart()->GetFieldValue(kFieldChange), "+5.00");
  EXPECT_EQ(Chart()->GetTitleVolumeText().find("2000"), 0u) << Chart()->GetTitleVolumeText();

  WindowPicture picture(Chart());
  ASSERT_TRUE(picture.ok);
  EXPECT_EQ(Chart()->GetShownTitleFields(), (std::vector<int>{47, 48, 78, 79, 52}));
  // The price line is drawn into the price area: it is not one flat colour.
  TickChartLayout layout;
  ASSERT_TRUE(Chart()->CalcInsetLayout(nullptr, layout));
  const COLORREF band = Chart()->GetColorSet()->GetColor(kHistClrChartBack);
  int drawn = 0;
  for (int x = layout.price.left + 12; x < layout.price.right; x += 2)
    for (int y = layout.price.top; y < layout.price.bottom; y += 2) drawn += picture.At(x, y) != band ? 1 : 0;
  EXPECT_GT(drawn, 20);
}

// The day's own time sections widen the sessions of today's trade time (09:00 to 13:30, 7 minutes after): a day
// that traded earlier or longer keeps every trade on the axis; a day inside them, or sections the record ends
// with a time of 0, change nothing.
TEST_F(HistTickChartTest, TheSessionsTakeInTheDaysOwnTimeSections) {
  constexpr int kHour = 3600;
  constexpr int kMinute = 60;
  struct Section {
    int start;
    int end;
  };
  struct Case {
    const char* what;
    std::vector<Section> sections;  // times of the first and last trade of each
    UINT start;
    UINT end;
  };
  const UINT open = 9 * kHour;
  const UINT close = 13 * kHour + 37 * kMinute;
  const std::vector<Case> cases = {
      {"inside the trade time", {{9 * kHour + kMinute, 11 * kHour}}, open, close},
      {"earlier and longer", {{8 * kHour + 45 * kMinute, 14 * kHour}}, 8 * kHour + 45 * kMinute, 14 * kHour},
      {"two sections, the second past the close",
       {{9 * kHour + kMinute, 12 * kHour}, {13 * kHour, 14 * kHour + 10 * kMinute}}, open, 14 * kHour + 10 * kMinute},
      {"the list ends at a section without a time", {{0, 0}, {8 * kHour, 15 * kHour}}, open, close},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    QuoteHistDaily day = MakeDay(listed[0], 50000);
    std::vector<QuoteFields>& trades = day.series[HQ_HIST_DAILY_TICKS];
    trades.clear();
    // Two trades a section, at its first and last time, each given its own index range.
    for (const Section& section : c.sections) {
      const int first = static_cast<int>(trades.size());
      for (int time : {section.start, section.end}) {
        QuoteFields tick;
        tick[kTickFieldTime].number = time;
        tick[kFieldLast].number = 50500;
        tick[kTickFieldVolume].number = 10;
        trades.push_back(tick);
      }
      day.sections.emplace_back(first, first + 1);
    }
    CHistDailyStore::Set(kHostListed, day);
    OpenHist(kHostListed);
    ASSERT_EQ(Chart()->GetSessionCount(), 1);
    EXPECT_EQ(Chart()->GetSessionStarts().front(), c.start);
    EXPECT_EQ(Chart()->GetSessionEnds().front(), c.end);
    if (c.start != open) {
      // The day's first trade lies on the axis, at its left edge, instead of before it.
      const CRect area(100, 0, 500, 100);
      EXPECT_EQ(Chart()->FindSession(c.sections.front().start), 0);
      EXPECT_EQ(Chart()->TimeToX(area, c.sections.front().start, FALSE), area.left);
    }
    if (c.end != close) {
      // The trades after today's close keep their own places: the last one at the right edge, the one before left
      // of it.
      const CRect area(100, 0, 500, 100);
      const Section& last = c.sections.back();
      EXPECT_EQ(Chart()->TimeToX(area, last.end, FALSE), area.right - 1);
      EXPECT_LT(Chart()->TimeToX(area, last.end - 20 * kMinute, FALSE), area.right - 20);
    }
  }
}

TEST_F(HistTickChartTest, ANarrowChartDropsTitleFieldsKeepingTheirOrder) {
  OpenHist(kHostListed);
  std::vector<std::vector<int>> seen;
  for (int width : {640, 330, 280, 230, 180}) {
    Chart()->MoveWindow(CRect(0, 0, width, 300));
    WindowPicture picture(Chart());
    ASSERT_TRUE(picture.ok);
    seen.push_back(Chart()->GetShownTitleFields());
  }
  // Every narrower chart shows a part of the wider one's fields, in the order 47, 48, 78, 79, 52.
  const std::vector<int> order = {47, 48, 78, 79, 52};
  for (size_t i = 1; i < seen.size(); ++i) {
    EXPECT_LE(seen[i].size(), seen[i - 1].size());
    for (int field : seen[i]) EXPECT_NE(std::find(seen[i - 1].begin(), seen[i - 1].end(), field), seen[i - 1].end());
    EXPECT_TRUE(std::is_sorted(seen[i].begin(), seen[i].end(), [&](int a, int b) {
      return std::find(order.begin(), order.end(), a) < std::find(order.begin(), order.end(), b);
    }));
  }
  EXPECT_LT(seen.back().size(), seen.front().size());
  // 47 goes first, 48 last.
  if (!seen.back().empty()) { EXPECT_EQ(seen.back().front(), 48); }
}

TEST_F(HistTickChartTest, TheCalendarPicksADayAndACancelKeepsTheShownOne) {
  OpenHist(kHostListed);
  // A day picked in the calendar is shown.
  PickInCalendar([&](CCalendarDlg& dialog) { dialog.GetCalendar().SelectAsUser(CHistDayRules::MidnightOf(listed[2])); });
  EXPECT_EQ(Chart()->GetChosenDate(), listed[2]);
  EXPECT_EQ(Key()->GetHistDailyDate(), listed[2]);
  // A click outside the calendar cancels: the preselected day, the one shown, comes back and nothing changes.
  PickInCalendar([&](CCalendarDlg& dialog) {
    dialog.GetCalendar().SendMessage(WM_KILLFOCUS, 0, 0);
    EXPECT_FALSE(dialog.IsModalRunning());
  });
  EXPECT_EQ(Chart()->GetChosenDate(), listed[2]);
  EXPECT_EQ(Key()->GetHistDailyDate(), listed[2]);
  // A day after the range's end is taken back to it.
  PickInCalendar([&](CCalendarDlg& dialog) { dialog.GetCalendar().SelectAsUser(CHistDayRules::MidnightOf(today)); });
  EXPECT_EQ(Chart()->GetChosenDate(), listed[0]);
}

TEST_F(HistTickChartTest, ADayTheListLacksShowsNoTradesAndClearsTheDay) {
  OpenHist(kHostListed);
  ASSERT_EQ(Key()->GetHistDailyDate(), listed[0]);
  CTime pick = CHistDayRules::MidnightOf(unlisted);
  EXPECT_EQ(Chart()->SendMessage(WM_HIST_DATE_SELECTED, 0, reinterpret_cast<LPARAM>(&pick)), 1);
  EXPECT_EQ(Chart()->GetChosenDate(), unlisted);
  EXPECT_FALSE(Chart()->IsDateAllowed(unlisted));
  EXPECT_EQ(Key()->GetHistDailyDate(), 0);
  EXPECT_EQ(Chart()->GetTickCount(Key(), HQ_HIST_DAILY_TICKS), 0);
  // The picture is the background with the message: no chart band.
  WindowPicture picture(Chart());
  ASSERT_TRUE(picture.ok);
  const COLORREF back = Chart()->GetColorSet()->GetColor(CLR_BACKGROUND);
  EXPECT_EQ(picture.At(600, 8), back);
  EXPECT_EQ(picture.At(320, 400), back);
  // The same day again changes nothing; no time, nothing.
  EXPECT_EQ(Chart()->SendMessage(WM_HIST_DATE_SELECTED, 0, reinterpret_cast<LPARAM>(&pick)), 1);
  EXPECT_EQ(Chart()->SendMessage(WM_HIST_DATE_SELECTED, 0, 0), 0);
}

// The tool types of the inspector and of no tool (a neighbour in the combined build has names of its own for them).
constexpr int kHistInspectorToolType = 13;
constexpr int kHistNoToolType = 0;

TEST_F(HistTickChartTest, TheInspectorBarFollowsTheChosenDayWhileTheInspectorIsTheChartsTool) {
  OpenHist(kHostListed);
  CInspector bar;
  ASSERT_TRUE(bar.Create(&main, "inspector", 0, 12, &main.colors));
  main.inspector = &bar;
  CToolMgr* tools = main.GetToolMgr();
  tools->RegisterTool(kHistInspectorToolType, std::make_shared<TypedTool>(kHistInspectorToolType));
  tools->SetCurToolType(kHistInspectorToolType);
  tools->SetCurPane(Chart());
  bar.ShowFloating(TRUE);
  // A day the list lacks hides the bar.
  CTime pick = CHistDayRules::MidnightOf(unlisted);
  Chart()->SendMessage(WM_HIST_DATE_SELECTED, 0, reinterpret_cast<LPARAM>(&pick));
  EXPECT_FALSE(bar.IsWindowVisible());
  // A listed day's trades arriving show it again.
  CHistDailyStore::Set(kHostListed, MakeDay(listed[0], 50000));
  pick = CHistDayRules::MidnightOf(listed[0]);
  Chart()->SendMessage(WM_HIST_DATE_SELECTED, 0, reinterpret_cast<LPARAM>(&pick));
  char payload[32] = {};
  std::string(kHostListed).copy(payload, 19);
  const std::uint16_t item = HQ_HIST_DAILY_TICKS;
  std::memcpy(payload + HQ_OFS_NOTIFY_ITEM, &item, sizeof item);
  std::memcpy(payload + HQ_OFS_NOTIFY_DATE, &listed[0], sizeof listed[0]);
  Chart()->OnDataNotify(HQ_NOTIFY_HIST_DAILY, payload, 0);
  EXPECT_TRUE(bar.IsWindowVisible());
  // With another tool current the bar is left as it is.
  tools->SetCurToolType(kHistNoToolType);
  pick = CHistDayRules::MidnightOf(unlisted);
  Chart()->SendMessage(WM_HIST_DATE_SELECTED, 0, reinterpret_cast<LPARAM>(&pick));
  EXPECT_TRUE(bar.IsWindowVisible());
  main.inspector = nullptr;
  tools->SetCurPane(nullptr);
  bar.DestroyWindow();
}

TEST_F(HistTickChartTest, TheDayArrivingLaterIsTakenFromItsNotification) {
  CHistDailyStore::Clear();
  OpenHist(kHostListed);
  EXPECT_EQ(Chart()->GetChosenDate(), listed[0]);
  EXPECT_EQ(Key()->GetHistDailyDate(), 0);
  // The service writes the day and tells of it: item 1 of the chosen date.
  CHistDailyStore::Set(kHostListed, MakeDay(listed[0], 50000));
  char payload[32] = {};
  std::string(kHostListed).copy(payload, 19);
  const std::uint16_t item = HQ_HIST_DAILY_TICKS;
  std::memcpy(payload + HQ_OFS_NOTIFY_ITEM, &item, sizeof item);
  int other = listed[1];
  std::memcpy(payload + HQ_OFS_NOTIFY_DATE, &other, sizeof other);
  Chart()->OnDataNotify(HQ_NOTIFY_HIST_DAILY, payload, 0);
  EXPECT_EQ(Key()->GetHistDailyDate(), 0) << "another day's notification is not this chart's";
  std::memcpy(payload + HQ_OFS_NOTIFY_DATE, &listed[0], sizeof listed[0]);
  Chart()->OnDataNotify(HQ_NOTIFY_HIST_DAILY, payload, 0);
  EXPECT_EQ(Key()->GetHistDailyDate(), listed[0]);
  EXPECT_EQ(Chart()->GetTickCount(Key(), HQ_HIST_DAILY_TICKS), 120);
}

TEST_F(HistTickChartTest, ASymbolTypeWithoutPastDaysShowsTheCaptionAndNoButton) {
  AddPageSymbol("TSEA.TW", 1, 8);
  OpenHist("TSEA.TW");
  EXPECT_FALSE(Chart()->IsKeySupported());
  EXPECT_FALSE(Chart()->GetDateButton()->IsWindowVisible());
  EXPECT_EQ(Chart()->OnToolHitTest(CPoint(100, 100), nullptr), -1);
  WindowPicture picture(Chart());
  ASSERT_TRUE(picture.ok);
  const COLORREF back = Chart()->GetColorSet()->GetColor(CLR_BACKGROUND);
  EXPECT_EQ(picture.At(320, 60), back);
  int text = 0;
  for (int x = 0; x < 640; ++x) text += picture.At(x, 210) != back ? 1 : 0;
  EXPECT_GT(text, 0) << "the caption's line is drawn across the middle";
  for (int type : {1, 2, 3, 5, 6, 19}) EXPECT_TRUE(CHistTickChartWnd::IsHistSupported(type)) << type;
  for (int type : {0, 4, 8, 12, 13, 14, 18, 20}) EXPECT_FALSE(CHistTickChartWnd::IsHistSupported(type)) << type;
}

TEST(HistCalendar, ThePreselectedDayIsHeldInsideTheRange) {
  const CTime today = CHistDayRules::MidnightOf(20240115);
  const CTime minimum = CHistDayRules::MidnightOf(20230201);
  const CTime maximum = CHistDayRules::MidnightOf(20240112);
  struct Row {
    std::optional<CTime> initial;
    std::optional<CTime> minimum;
    std::optional<CTime> maximum;
    int expected;
  };
  const Row rows[] = {
      {std::nullopt, std::nullopt, std::nullopt, 20240115},  // unset: today
      {CTime(-858993460), std::nullopt, std::nullopt, 20240115},  // the unset fill is no date either
      {std::nullopt, minimum, maximum, 20240112},               // today past the maximum
      {CHistDayRules::MidnightOf(20230105), minimum, maximum, 20230201},
      {CHistDayRules::MidnightOf(20231005), minimum, maximum, 20231005},
      {CHistDayRules::MidnightOf(20230105), minimum, std::nullopt, 20230105},  // no maximum: as given
  };
  for (const Row& row : rows) {
    EXPECT_EQ(CHistDayRules::DateOf(CCalendarDlg::PreselectedDate(row.initial, row.minimum, row.maximum, today)),
              row.expected);
  }
}

}  // namespace histchart_test
