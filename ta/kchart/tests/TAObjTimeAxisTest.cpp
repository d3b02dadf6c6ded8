// The chart object's time axis: labels built from the main set at the chart's frequency, the vertical grid at
// them, the axis with a tick per label, the compact label texts and the period lookup.
#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/Font.h"
#include "ta/kchart/tests/TAObjDrawFixture.h"

namespace {

// Daily bars from 20 October 2023 over 100 calendar days.
std::vector<KBar> DailyBars() {
  std::vector<KBar> bars;
  int y = 2023, m = 10, d = 20;
  for (int i = 0; i < 100; ++i) {
    bars.push_back(TestBar(y * 10000 + m * 100 + d, 100, 110, 90, 105));
    const int days = (m == 2) ? 29 : (m == 4 || m == 6 || m == 9 || m == 11) ? 30 : 31;
    if (++d > days) {
      d = 1;
      if (++m > 12) {
        m = 1;
        ++y;
      }
    }
  }
  return bars;
}

}  // namespace

TEST_F(TAObjDrawTest, DailyLabelsFeedTheGridAndTheAxis) {
  SetBars(DailyBars());
  obj.SetAreaMax(0, 120);
  obj.SetAreaMin(0, 80);
  const CRect main(0, 0, 501, 200);
  KChartDrawArgs args = Args(main, 0, 99);
  args.priceGrid = false;
  obj.DrawMainChartFrame(args);
  std::vector<std::string> texts;
  for (const auto& label : obj.m_timeLabels) texts.push_back(label.first);
  // 100 slots of 5 pixels: the first full date covers the first of November.
  EXPECT_EQ(texts, (std::vector<std::string>{"2023/10/20", "12", "2024/01"}));
  ASSERT_EQ(obj.m_timeLabelXs.size(), 3u);
  EXPECT_TRUE(obj.m_timeLabels[2].second);
  EXPECT_FALSE(obj.m_timeLabels[1].second);
  // Each label's slot centre carries a dotted vertical grid line.
  for (int x : obj.m_timeLabelXs) EXPECT_GE(Count(Color(73), CRect(x, 1, x + 1, 199)), 90) << x;

  // The axis: a tick of half a text height at each label, the text below it.
  CFont font;
  ASSERT_TRUE(font.CreatePointFont(90, "Sans"));
  const CRect axis(0, 250, 501, 280);
  Clear();
  obj.DrawTimeAxis(&dc, axis, 0, 0, 99, Color(21), &font);
  dc.SelectObject(&font);
  const int h = dc.GetTextExtent("9").cy;
  for (size_t i = 0; i < obj.m_timeLabelXs.size(); ++i) {
    const int x = obj.m_timeLabelXs[i];
    EXPECT_EQ(Count(Color(21), CRect(x, 250, x + 1, 250 + h / 2)), h / 2) << x;
    const CRect text(obj.m_timeLabelRects[i].left, 250 + h / 2 + 2, obj.m_timeLabelRects[i].right, 280);
    EXPECT_GT(Count(Color(21), text), 0) << x;
  }
  // Without bars the axis draws nothing; an unknown frequency builds no labels.
  Clear();
  obj.m_barCount = 0;
  obj.DrawTimeAxis(&dc, axis, 0, 0, 99, Color(21), &font);
  EXPECT_EQ(Count(Color(21), axis), 0);
  obj.m_barCount = 100;
  for (int frequency : {0, 23}) {
    modeData.SetFreq(frequency);
    obj.DrawMainChartFrame(args);
    EXPECT_TRUE(obj.m_timeLabels.empty()) << frequency;
  }
}

TEST(TAObjTimeAxis, CompactLabelTextsAndPeriods) {
  KBar bar;
  bar.date = 20240311;
  bar.tradingDate = 20240312;  // the trading date wins
  bar.time = 93000;
  struct Row {
    int kind;
    bool firstOfDay;
    const char* text;
  };
  for (const Row& r : {Row{0, false, "2024/03"}, Row{1, false, "3/12"}, Row{2, false, "09:30"},
                       Row{6, true, "3/12  09:30"}, Row{7, false, ""}, Row{-1, false, ""}}) {
    EXPECT_EQ(CTAObj::FormatCompactTimeLabel(bar, r.firstOfDay, r.kind), r.text) << r.kind;
  }
  const std::vector<std::pair<int, int>> minutes{{20240311, 90000}, {20240311, 90100}, {20240311, 90130},
                                                 {20240311, 90200}};
  EXPECT_EQ(CTAObj::FindBarsInPeriod(minutes, 20240311, 90145, 2), 1);
  EXPECT_EQ(CTAObj::FindBarsInPeriod(minutes, 20240311, 90130, 1), 2);
  EXPECT_EQ(CTAObj::FindBarsInPeriod(minutes, 20240311, 90300, 2), -1);
}

TEST_F(TAObjDrawTest, CompactLabelsOfTwoMinuteDaysTakeTheHours) {
  // Two days of one-minute bars from 09:00 to 13:29: two day changes, ten hour changes.
  std::vector<KBar> bars;
  for (int date : {20240311, 20240312}) {
    for (int m = 0; m < 270; ++m) {
      KBar bar = TestBar(date, 100, 101, 99, 100);
      bar.time = (9 + m / 60) * 10000 + (m % 60) * 100;
      bars.push_back(bar);
    }
  }
  SetBars(bars);
  modeData.SetFreq(2);
  std::array<int, CTAObj::kTimeBoundaryKinds> counts{};
  ASSERT_TRUE(obj.CountTimeBoundaries(counts));
  EXPECT_EQ(counts[0], 1);
  EXPECT_EQ(counts[1], 2);
  EXPECT_EQ(counts[2], 10);
  // Three pixels a bar: an hour is 180 pixels wide.
  const CRect rect(0, 0, 1622, 20);
  ASSERT_TRUE(obj.BuildCompactTimeLabels(&dc, &modeData, 1, rect, rect.right, 0, true));
  EXPECT_EQ(obj.m_compactLabelKind, 2);
  std::vector<std::string> texts;
  for (const auto& [x, text] : obj.m_compactTimeLabels) texts.push_back(text);
  EXPECT_EQ(texts, (std::vector<std::string>{"3/11  09:00", "10:00", "11:00", "12:00", "13:00", "3/12  09:00",
                                             "10:00", "11:00", "12:00", "13:00"}));
  for (size_t i = 1; i < obj.m_compactTimeLabels.size(); ++i) {
    EXPECT_LT(obj.m_compactTimeLabels[i - 1].first, obj.m_compactTimeLabels[i].first);
  }
  // A right limit ends the labels: 12:00 would start at x 541.
  ASSERT_TRUE(obj.BuildCompactTimeLabels(&dc, &modeData, 1, rect, 500, 0, false));
  EXPECT_EQ(obj.m_compactTimeLabels.size(), 3u);
  // Crowded (one pixel a bar), an hour's label waits for room and is placed at the first bar of the hour that
  // has it.
  ASSERT_TRUE(obj.BuildCompactTimeLabels(&dc, &modeData, 1, CRect(0, 0, 542, 20), 542, 0, false));
  texts.clear();
  for (const auto& [x, text] : obj.m_compactTimeLabels) texts.push_back(text);
  ASSERT_GE(texts.size(), 5u);
  EXPECT_EQ(texts[0], "3/11  09:00");
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "3/12  09:00"), 1);
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "10:00"), 0);
  // Without a bar set there is nothing to label.
  obj.m_dataSets.clear();
  EXPECT_FALSE(obj.BuildCompactTimeLabels(&dc, &modeData, 1, rect, rect.right, 0, true));

  // Two daily bars cross nothing more than twice: daily charts take month and day.
  SetBars({TestBar(20240311, 100, 101, 99, 100), TestBar(20240312, 100, 101, 99, 100)});
  modeData.SetFreq(8);
  ASSERT_TRUE(obj.BuildCompactTimeLabels(&dc, &modeData, 1, rect, rect.right, 0, true));
  EXPECT_EQ(obj.m_compactLabelKind, 1);
  ASSERT_EQ(obj.m_compactTimeLabels.size(), 2u);
  EXPECT_EQ(obj.m_compactTimeLabels[1].second, "3/12");
}
