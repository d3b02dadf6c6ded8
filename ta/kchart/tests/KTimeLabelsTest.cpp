#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "ta/kchart/KTimeLabels.h"

namespace {

// Every character 6 pixels wide, so "9" (the gap) is 6 too.
int SixPerChar(const std::string& text) { return 6 * static_cast<int>(text.size()); }

const char* kMonthDayTime = "%02d/%02d %02d:%02d";
const char* kMonthDay = "%02d/%02d";

int ToDate(std::chrono::sys_days day) {
  const std::chrono::year_month_day ymd{day};
  return static_cast<int>(ymd.year()) * 10000 + static_cast<int>(static_cast<unsigned>(ymd.month())) * 100 +
         static_cast<int>(static_cast<unsigned>(ymd.day()));
}

// One valid bar per step of days from a start date.
std::vector<KTimeEntry> DayBars(std::chrono::sys_days start, int count, int stepDays) {
  std::vector<KTimeEntry> bars;
  for (int i = 0; i < count; ++i) bars.push_back({ToDate(start + std::chrono::days{i * stepDays}), 0, true});
  return bars;
}

std::vector<std::string> Texts(const KTimeLabelLists& lists) {
  std::vector<std::string> texts;
  for (const auto& label : lists.labels) texts.push_back(label.first);
  return texts;
}

KTimeLabelLists Build(const std::vector<KTimeEntry>& bars, int frequency, int width, bool lastDate = false) {
  const int n = static_cast<int>(bars.size());
  // The last slot is one past the bars so that every bar is labelled.
  const CKTimeLabeller labeller(SixPerChar, CRect(0, 0, width, 20), 0, n, kMonthDayTime, kMonthDay);
  KTimeLabelLists out;
  labeller.Build(bars, frequency, n, lastDate, out);
  return out;
}

}  // namespace

TEST(KTimeLabels, WeeklyChartLabelsQuartersButNeverDecember) {
  using namespace std::chrono;
  // Two and a half years of Saturday weeks, on a chart wide enough for every label.
  const auto bars = DayBars(sys_days{2021y / January / 2}, 130, 7);
  const KTimeLabelLists lists = Build(bars, 9, 130 * 40);
  const std::vector<std::string> expected{"2021/01/02", "03", "06", "09", "2022", "03", "06", "09", "2023",
                                          "03",         "06"};
  EXPECT_EQ(Texts(lists), expected);
  // The year labels are bold, the quarter months are not; every list has one entry per label.
  ASSERT_EQ(lists.xs.size(), expected.size());
  ASSERT_EQ(lists.rects.size(), expected.size());
  EXPECT_TRUE(lists.labels[4].second);
  EXPECT_FALSE(lists.labels[1].second);
  // The adjusted weekly frequency labels alike.
  EXPECT_EQ(Texts(Build(bars, 12, 130 * 40)), expected);
}

TEST(KTimeLabels, WeeklyYearLabelReplacesTheQuarterLabelItCollidesWith) {
  using namespace std::chrono;
  // One pixel a slot: the first label takes [0, 66); weeks from 2 January 2021 start at slot 80, where "2021"
  // takes [68, 98). "03" and "06" collide with it and are dropped (priority 0 below 1); "09" at slot 115 takes
  // [109, 127); "2022" at slot 132 collides with "09" and, being the higher priority, replaces it.
  std::vector<KTimeEntry> bars(80);
  bars[0] = {20201205, 0, true};
  const auto weeks = DayBars(sys_days{2021y / January / 2}, 70, 7);
  bars.insert(bars.end(), weeks.begin(), weeks.end());
  const KTimeLabelLists lists = Build(bars, 9, 151);
  EXPECT_EQ(Texts(lists), (std::vector<std::string>{"2020/12/05", "2021", "2022"}));
  EXPECT_EQ(lists.xs, (std::vector<int>{0, 80, 132}));
}

TEST(KTimeLabels, DailyLabels) {
  using namespace std::chrono;
  struct Case {
    const char* name;
    std::vector<KTimeEntry> bars;
    bool lastDate;
    std::vector<std::string> expected;
  };
  const std::vector<Case> cases{
      {"one month shows only the first full date", DayBars(sys_days{2024y / March / 1}, 20, 1), false,
       {"2024/03/01"}},
      {"months, then the new year bold", DayBars(sys_days{2023y / October / 20}, 100, 1), false,
       {"2023/10/20", "11", "12", "2024/01"}},
      {"the newest bar's full date first", DayBars(sys_days{2024y / March / 1}, 20, 1), true,
       {"2024/03/20", "2024/03/01"}},
  };
  for (const Case& c : cases) {
    const KTimeLabelLists lists = Build(c.bars, 8, 2000, c.lastDate);
    EXPECT_EQ(Texts(lists), c.expected) << c.name;
  }
  const KTimeLabelLists yearly = Build(DayBars(sys_days{2023y / October / 20}, 100, 1), 11, 2000);
  ASSERT_EQ(yearly.labels.size(), 4u);
  EXPECT_TRUE(yearly.labels[3].second);
  EXPECT_FALSE(yearly.labels[1].second);
}

TEST(KTimeLabels, IntradayNewDayReplacesTheHourLabelBeforeIt) {
  // 15 slots of 9 pixels over a 150-pixel rectangle (the last slot is one past the bars): x = 9 i + 4.
  std::vector<KTimeEntry> spaced;
  spaced.push_back({20240311, 90000, true});
  for (int i = 0; i < 11; ++i) spaced.push_back({0, 0, false});
  spaced.push_back({20240311, 100000, true});  // x 112: "10" placed at [106, 124)
  spaced.push_back({20240312, 90000, true});   // x 121: collides, priority 1 above 0: replaces "10"
  spaced.push_back({20240312, 100000, true});  // x 130: collides with the day label, priority 0: dropped
  const KTimeLabelLists replaced = Build(spaced, 2, 150);
  EXPECT_EQ(Texts(replaced), (std::vector<std::string>{"03/11 09:00", "03/12"}));
  EXPECT_EQ(replaced.xs.back(), 121);
  EXPECT_TRUE(replaced.labels.back().second);

  // Wide apart: hours of the first day, the new day bold, a new year as year and month, bold.
  const std::vector<KTimeEntry> wide{{20231229, 90000, true},  {20231229, 93000, true}, {20231229, 100000, true},
                                     {20231229, 110000, true}, {20240102, 90000, true}, {20240102, 100000, true},
                                     {20240103, 90000, true}};
  const KTimeLabelLists lists = Build(wide, 17, 800);
  EXPECT_EQ(Texts(lists), (std::vector<std::string>{"12/29 09:00", "10", "11", "2024/01", "10", "01/03"}));
  EXPECT_TRUE(lists.labels[3].second);
  EXPECT_TRUE(lists.labels[5].second);
  EXPECT_FALSE(lists.labels[4].second);
}

TEST(KTimeLabels, EdgesAndFrequencies) {
  // A label pushed left against the right edge leaves no room for the gap and is dropped; at the left edge it
  // starts at the edge.
  const std::vector<KTimeEntry> bars{{20240102, 0, true}, {20240201, 0, true}};
  const CKTimeLabeller labeller(SixPerChar, CRect(10, 0, 110, 20), 0, 2, kMonthDayTime, kMonthDay);
  KTimeLabelLists out;
  labeller.Build(bars, 8, 2, false, out);
  ASSERT_EQ(Texts(out), std::vector<std::string>{"2024/01/02"});
  EXPECT_EQ(out.rects[0].left, 10);
  EXPECT_EQ(out.rects[0].right, 10 + 60 + 6);
  // One valid bar at slot k of ten 10-pixel slots; its "2024/01" label is 42 pixels wide plus the 6-pixel gap.
  struct EdgeCase {
    int slot;
    bool placed;
    int left;
  };
  for (const EdgeCase& c : {EdgeCase{0, true, 0}, EdgeCase{6, true, 44}, EdgeCase{8, false, 0}}) {
    std::vector<KTimeEntry> one(9);
    one[static_cast<size_t>(c.slot)] = {20240131, 0, true};
    const CKTimeLabeller tight(SixPerChar, CRect(0, 0, 100, 20), 0, 9, kMonthDayTime, kMonthDay);
    tight.Build(one, 10, 9, false, out);
    ASSERT_EQ(out.rects.size(), c.placed ? 1u : 0u) << c.slot;
    if (c.placed) {
      EXPECT_EQ(out.rects[0].left, c.left) << c.slot;
    }
  }

  for (int frequency : {0, 23}) {
    labeller.Build(bars, frequency, 2, false, out);
    EXPECT_TRUE(out.xs.empty()) << frequency;
  }
  // Yearly: "%04d" from the first bar; monthly: year and month first, then the years.
  const std::vector<KTimeEntry> years{{20200131, 0, true}, {20210129, 0, true}, {20210226, 0, true}};
  const CKTimeLabeller wide(SixPerChar, CRect(0, 0, 600, 20), 0, 3, kMonthDayTime, kMonthDay);
  wide.Build(years, 16, 3, false, out);
  EXPECT_EQ(Texts(out), (std::vector<std::string>{"2020", "2021"}));
  wide.Build(years, 10, 3, false, out);
  EXPECT_EQ(Texts(out), (std::vector<std::string>{"2020/01", "2021"}));
}

TEST(KTimeLabels, LabelRectFreeAndPeriods) {
  EXPECT_TRUE(IsLabelRectFree(CRect(0, 0, 10, 10), {}));
  EXPECT_TRUE(IsLabelRectFree(CRect(10, 0, 20, 10), {CRect(0, 0, 10, 10)}));
  EXPECT_FALSE(IsLabelRectFree(CRect(9, 0, 20, 10), {CRect(30, 0, 40, 10), CRect(0, 0, 10, 10)}));

  struct Case {
    int frequency, dateA, timeA, dateB, timeB;
    bool earlier;
  };
  const std::vector<Case> cases{
      {8, 20240311, 0, 20240312, 0, true},       {8, 20240312, 90000, 20240312, 0, false},
      {9, 20240309, 0, 20240310, 0, true},       // Saturday before Sunday: a new week
      {9, 20240310, 0, 20240316, 0, false},      // Sunday and Saturday of one week
      {10, 20240301, 0, 20240331, 0, false},     {13, 20231231, 0, 20240101, 0, true},
      {1, 20240311, 90000, 20240311, 90001, true}, {2, 20240311, 90000, 20240311, 90059, false},
      {2, 20240311, 90059, 20240311, 90100, true}, {8, 0, 0, 20240311, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsEarlierPeriod(c.frequency, c.dateA, c.timeA, c.dateB, c.timeB), c.earlier)
        << c.frequency << " " << c.dateA << " " << c.dateB;
  }
  const std::vector<std::pair<int, int>> days{{20240304, 0}, {20240305, 0}, {20240311, 0}, {20240312, 0}};
  EXPECT_EQ(FindEntriesInPeriod(days, 20240310, 0, 9), 2);  // the week of Sunday 10 March
  EXPECT_EQ(FindEntriesInPeriod(days, 20240305, 0, 8), 1);
  EXPECT_EQ(FindEntriesInPeriod(days, 20240306, 0, 8), -1);
  EXPECT_EQ(FindEntriesInPeriod(days, 20240401, 0, 10), -1);
  EXPECT_EQ(FindEntriesInPeriod(days, 20240331, 0, 10), 0);
}
