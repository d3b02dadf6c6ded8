// The news window of the K chart over the simulated market's headlines: the headlines of a symbol for a date or
// a span of days, the keys of its list, and the chart handing it new criteria only when they changed or forced.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "ext/marketdata/RUZiziz.h"
#include "news/TANewsWnd.h"
#include "platform/ui/Messages.h"
#include "ta/chartwnd/tests/ChartWndFixture.h"

namespace {

int NextDay(int date) {
  using namespace std::chrono;
  const year_month_day day{year{date / 10000}, month{static_cast<unsigned>(date / 100 % 100)},
                           std::chrono::day{static_cast<unsigned>(date % 100)}};
  const year_month_day next{sys_days{day} + days{1}};
  return static_cast<int>(next.year()) * 10000 + static_cast<int>(static_cast<unsigned>(next.month())) * 100 +
         static_cast<int>(static_cast<unsigned>(next.day()));
}

class TAChartNewsTest : public ChartWndFixture {
 protected:
  // Runs the market until it has published a few headlines; the first one.
  HQNewsRecord FirstHeadline() {
    std::vector<HQNewsRecord> all;
    for (int i = 0; i < 48 && all.size() < 3; ++i) {
      Trade(30 * 60 * 1000);
      HQGetNewsList(0, 0, &all);
    }
    EXPECT_FALSE(all.empty());
    return all.empty() ? HQNewsRecord{} : all.front();
  }
};

TEST_F(TAChartNewsTest, TheListHoldsTheSymbolsHeadlinesOfTheDateOrSpanAndTheKeysWorkIt) {
  Open(kTAObjDaily, 900, 640, true);
  const HQNewsRecord first = FirstHeadline();
  ASSERT_FALSE(first.symbols.empty());
  std::vector<HQNewsRecord> all;
  ASSERT_TRUE(HQGetNewsList(0, 0, &all));
  size_t expected = 0;
  for (const HQNewsRecord& n : all) expected += n.symbols == first.symbols && n.date == first.date ? 1 : 0;

  CTANewsWnd* news = chart->GetNewsWnd();
  ASSERT_NE(news, nullptr);
  news->SetCriteria(first.symbols, std::to_string(first.date), 1, CTANewsWnd::kModeOnDate);
  ASSERT_EQ(news->GetItems().size(), expected);
  for (const HQNewsRecord& item : news->GetItems()) {
    EXPECT_EQ(item.date, first.date);
    EXPECT_EQ(item.symbols, first.symbols);
  }
  // The day after holds none of that day's headlines unless the span reaches back to it.
  const int next = NextDay(first.date);
  news->SetCriteria(first.symbols, std::to_string(next), 1, CTANewsWnd::kModeOnDate);
  EXPECT_TRUE(news->GetItems().empty() || news->GetItems().back().date == next);
  news->SetCriteria(first.symbols, std::to_string(next), 2, CTANewsWnd::kModeSpan);
  EXPECT_EQ(news->GetFirstDate(), first.date);
  EXPECT_GE(news->GetItems().size(), expected);

  news->SetCriteria(first.symbols, std::to_string(first.date), 1, CTANewsWnd::kModeOnDate);
  int opened = -1;
  news->SetStoryHandler([&opened](int, int index) { opened = index; });
  EXPECT_EQ(news->GetSelected(), 0);
  EXPECT_TRUE(news->OnKey(VK_DOWN));
  EXPECT_EQ(news->GetSelected(), expected > 1 ? 1 : 0);
  EXPECT_TRUE(news->OnKey(VK_UP));
  EXPECT_EQ(news->GetSelected(), 0);
  EXPECT_TRUE(news->OnKey(VK_RETURN));
  EXPECT_EQ(opened, news->GetItems().front().index);
  EXPECT_FALSE(news->OnKey(VK_LEFT));

  EXPECT_FALSE(news->OnDataNotify(3)) << "not a news notification";
  EXPECT_TRUE(news->OnDataNotify(12));
}

TEST_F(TAChartNewsTest, TheChartHandsTheCriteriaOverOnlyWhenTheyChangeOrWhenForced) {
  Open(kTAObjDaily, 900, 640, true);
  CTANewsWnd* news = chart->GetNewsWnd();
  ASSERT_NE(news, nullptr);
  chart->UpdateNewsWindow(&key, &modeData, TRUE);
  EXPECT_EQ(news->GetSymbol(), kTAObjStock);
  EXPECT_GT(news->GetDate(), 0);
  const int date = news->GetDate();

  // Someone else's criteria stay while the chart's date and span are unchanged.
  news->SetCriteria("0050.TW", std::to_string(date), 1, CTANewsWnd::kModeOnDate);
  chart->UpdateNewsWindow(&key, &modeData, FALSE);
  EXPECT_EQ(news->GetSymbol(), "0050.TW");
  chart->UpdateNewsWindow(&key, &modeData, TRUE);
  EXPECT_EQ(news->GetSymbol(), kTAObjStock);
  EXPECT_EQ(news->GetDate(), date);
}

TEST_F(TAChartNewsTest, TheNewsWindowSitsInsideTheNewsArea) {
  Open(kTAObjDaily, 900, 640, true);
  chart->MoveNewsAndToolLabels();
  CRect placed;
  chart->GetNewsWnd()->GetWindowRect(&placed);
  CRect chartScreen;
  chart->GetWindowRect(&chartScreen);
  placed.OffsetRect(-chartScreen.left, -chartScreen.top);
  CRect expected = chart->GetNewsRect();
  expected.DeflateRect(2, 2);
  EXPECT_EQ(placed, expected);
}

}  // namespace
