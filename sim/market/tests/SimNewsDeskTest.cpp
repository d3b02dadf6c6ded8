/*
 * Runs the simulated market's news desk from a fixed Wednesday, 06:55 local time, five minutes
 * before the first headline slot. Archive checks read past weekdays straight from a new market,
 * while live checks advance its clock and collect headlines through a listener. Both sides are
 * held to the same rules: the slot's time decides the provider, and serials restart at 1 for each
 * provider and day. The day list joins the two, since the running day enters it only through the
 * live news passed in.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "sim/market/SimMarket.h"
#include "sim/market/SimNewsDesk.h"

namespace {

class NoListener : public ISimMarketListener {
 public:
  void OnTrade(const SimSymbol&, const SimTick&) override {}
  void OnNews(const SimNews& n) override { live.push_back(n); }
  std::vector<SimNews> live;
};

const std::int64_t kWednesdayEarly = CSimClock::FromLocal(20261216, 65500);

TEST(SimNewsDeskTest, ArchiveDaysAreWeekdaysBeforeTheStartWithTheirSerialsAndFlags) {
  CSimMarket m(7, kWednesdayEarly);
  const std::vector<SimNewsDay> days = m.NewsDesk().Days(1, {});
  ASSERT_EQ(days.size(), static_cast<size_t>(CSimNewsDesk::kArchiveDays));
  EXPECT_EQ(days.back().date, 20261215);
  for (size_t i = 0; i < days.size(); ++i) {
    const int weekday = CSimClock::WeekdayOf(CSimClock::FromLocal(days[i].date, 120000));
    EXPECT_TRUE(weekday >= 1 && weekday <= 5) << days[i].date;
    if (i > 0) { EXPECT_LT(days[i - 1].date, days[i].date); }
    // The flag marks the newest kRecentDays entries: the list is oldest first, so i + kRecentDays
    // reaches the size only in its tail.
    EXPECT_EQ(days[i].dayFlag, i + CSimNewsDesk::kRecentDays >= days.size() ? 1 : 0) << i;
    // 07:00 to 22:00 in five-minute steps, one provider in three.
    EXPECT_EQ(days[i].highest, 60);
  }
  const std::vector<SimNews>& day = m.NewsDesk().ArchiveDay(2, days.front().date);
  // 07:00 to 22:00 holds 180 five-minute slots, and a third of them is 60.
  ASSERT_EQ(day.size(), 60u);
  for (size_t i = 0; i < day.size(); ++i) {
    EXPECT_EQ(day[i].serial, static_cast<int>(i) + 1);
    EXPECT_EQ(day[i].provider, 2);
    EXPECT_EQ(CSimNewsDesk::ProviderAt(day[i].time), 2);
    ASSERT_GE(day[i].codes.size(), 3u);
    // The first code carries a market suffix after a dot and the second is written without one.
    EXPECT_NE(day[i].codes[0].find('.'), std::string::npos);
    EXPECT_EQ(day[i].codes[1].find('.'), std::string::npos);
  }
  EXPECT_TRUE(m.NewsDesk().ArchiveDay(2, 20261216).empty());  // the first day is live, not archived
  EXPECT_TRUE(m.NewsDesk().ArchiveDay(4, days.front().date).empty());
}

// One provider lists only its recent days; its older days are still in the archive, for the news history.
TEST(SimNewsDeskTest, TheRecentOnlyProviderListsItsLastWeekAndKeepsItsArchive) {
  CSimMarket m(7, kWednesdayEarly);
  const std::vector<SimNewsDay> full = m.NewsDesk().Days(1, {});
  const std::vector<SimNewsDay> recent = m.NewsDesk().Days(CSimNewsDesk::kRecentOnlyProvider, {});
  ASSERT_EQ(full.size(), static_cast<size_t>(CSimNewsDesk::kArchiveDays));
  ASSERT_EQ(recent.size(), static_cast<size_t>(CSimNewsDesk::kRecentDays));
  for (size_t i = 0; i < recent.size(); ++i) {
    // Both lists end on the same day, so the short one is matched against the tail of the full
    // one.
    const SimNewsDay& listed = full[full.size() - recent.size() + i];
    EXPECT_EQ(recent[i].date, listed.date) << i;
    EXPECT_EQ(recent[i].dayFlag, 1) << "every listed day is a recent one";
  }
  EXPECT_FALSE(m.NewsDesk().ArchiveDay(CSimNewsDesk::kRecentOnlyProvider, full.front().date).empty())
      << "an older day's headlines stay in the archive";
}

TEST(SimNewsDeskTest, TheArchiveFollowsTheSeedAlone) {
  // b shares a's seed but starts an hour later, and c differs in the seed alone, so a start time
  // leaking into the archive would part a from b.
  CSimMarket a(7, kWednesdayEarly), b(7, kWednesdayEarly + 3600 * 1000), c(8, kWednesdayEarly);
  auto titles = [](CSimMarket& m) {
    std::vector<std::string> out;
    for (const SimNews& n : m.NewsDesk().ArchiveDay(1, 20261210)) out.push_back(n.title + n.body);
    return out;
  };
  ASSERT_FALSE(titles(a).empty());
  EXPECT_EQ(titles(a), titles(b));
  EXPECT_NE(titles(a), titles(c));
}

TEST(SimNewsDeskTest, LiveHeadlinesTakeTheProvidersInTurnAndCountTheirSerialsPerDay) {
  CSimMarket m(7, kWednesdayEarly);
  m.SetRate(0);
  NoListener l;
  m.Advance(3 * 3600 * 1000, &l);  // 07:00 to 09:55
  // From 06:55 three hours reach 09:55 inclusive: 36 slots, 12 for each of three providers.
  ASSERT_EQ(l.live.size(), 36u);
  std::map<int, int> last;
  for (const SimNews& n : l.live) {
    EXPECT_EQ(n.provider, CSimNewsDesk::ProviderAt(n.time));
    // A provider's counter starts at zero in the map, so its first serial must be 1 and a gap or
    // repeat fails.
    EXPECT_EQ(n.serial, ++last[n.provider]);
  }
  EXPECT_EQ(last.size(), 3u);
  const std::vector<SimNewsDay> days = m.NewsDesk().Days(1, m.News());
  ASSERT_EQ(days.size(), static_cast<size_t>(CSimNewsDesk::kArchiveDays) + 1);
  EXPECT_EQ(days.back().date, 20261216);
  // The live day's highest serial is the last one provider 1 has sent so far, not a full day's 60.
  EXPECT_EQ(days.back().highest, last[1]);
  EXPECT_EQ(days.back().dayFlag, 1);
}

TEST(SimNewsDeskTest, StoriesComeInEveryKindAndSomeArriveLate) {
  CSimMarket m(7, kWednesdayEarly);
  m.SetRate(0);
  NoListener l;
  m.Advance(15 * 3600 * 1000, &l);
  std::set<std::string> kinds;
  int late = 0;
  for (const SimNews& n : l.live) {
    // The order matters: a body matching none of the earlier forms counts as plain.
    if (n.body == CSimNewsDesk::kEmptyStory) kinds.insert("empty");
    else if (n.body.rfind("<DIV id=z-sjn>", 0) == 0) kinds.insert("div");
    else if (n.body.rfind("<P>", 0) == 0) kinds.insert("p");
    else kinds.insert("plain");
    late += n.lateStory ? 1 : 0;
  }
  EXPECT_EQ(kinds, (std::set<std::string>{"div", "empty", "p", "plain"}));
  EXPECT_GT(late, 0);
  // Fifteen hours give 180 headlines, so fewer than 45 may be late.
  EXPECT_LT(late, static_cast<int>(l.live.size()) / 4);
}

}  // namespace
