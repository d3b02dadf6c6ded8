// The service's past trading days: the trading dates of item 47 a row per month (newest first), a past day's fields,
// trades and minutes on request, each announced (item 47 with notification 8, a day with notification 42 naming
// item 1 and its date); no day for a date the symbol did not trade on.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "ext/marketdata/HQConstants.h"
#include "ext/marketdata/HQDBData.h"
#include "ext/marketdata/HQHistDaily.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/FieldNumbers.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"

namespace hqhistdaily_test {

// Asks the service for a symbol's trading dates and for one past day, checks the day's parts
// against each other, then checks which requests were announced. The requests return their data
// directly; the notices go separately to the hidden DayNoticeWnd, which keeps the two kinds of
// interest in arrival order. The fixture therefore creates the window before HQSInit, and the test
// drains the waiting notices before it reads wnd.got.
struct DayNotice {
  int type = 0;
  std::string id;
  int item = 0;
  int date = 0;
};

class DayNoticeWnd : public CWnd {
 public:
  std::vector<DayNotice> got;

 protected:
  // Notices of other types are still pulled with HQGetNotify and then dropped, so they do not
  // disturb the counts. The item is two bytes in the payload and goes through a 16-bit variable;
  // copying a whole int would take in the bytes behind it. The date is copied for both types,
  // though the test reads it for the day's notice alone.
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != WM_HQ_DATA_NOTIFY) return CWnd::WindowProc(message, wParam, lParam);
    std::vector<BYTE> payload(HQ_NOTIFY_SIZE);
    DayNotice n;
    if (!HQGetNotify(lParam, payload.data(), &n.type, wParam)) return 0;
    if (n.type != HQ_NOTIFY_DB_ITEM && n.type != HQ_NOTIFY_HIST_DAILY) return 0;
    n.id = reinterpret_cast<const char*>(payload.data());
    std::uint16_t item = 0;
    std::memcpy(&item, payload.data() + HQ_OFS_NOTIFY_ITEM, sizeof item);
    n.item = item;
    std::memcpy(&n.date, payload.data() + HQ_OFS_NOTIFY_DATE, sizeof n.date);
    got.push_back(n);
    return 0;
  }
};

class HQHistDailyTest : public ::testing::Test {
 protected:
  // The reset comes first so that each test starts from the same seeded state, and the window must
  // exist before HQSInit is given its handle.
  void SetUp() override {
    HQTestReset(11);
    HQServerOK();
    ASSERT_TRUE(wnd.CreateHidden("HQHistDailyTest"));
    ASSERT_TRUE(HQSInit(wnd.GetSafeHwnd(), 1, "TEST", "identity", 3));
  }
  // The session ends before the window whose handle it was given is destroyed.
  void TearDown() override {
    HQSFini();
    if (wnd.GetSafeHwnd()) wnd.DestroyWindow();
    HQTestReset(11);
  }
  // Waits up to five seconds for the queue to empty. A timeout is not reported here; it shows in
  // the caller's check of the notices.
  void Drain() { PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, 5000); }
  DayNoticeWnd wnd;
};

TEST_F(HQHistDailyTest, TheDatesAndADayComeAndAreAnnounced) {
  HQTextRows rows;
  ASSERT_TRUE(HQGetDBItems("2330.TW", HQ_DB_TRADING_DATES, "202601,202612", &rows));
  ASSERT_GE(rows.size(), 11u);
  std::vector<int> dates;
  for (const auto& row : rows) {
    ASSERT_EQ(row.size(), 1u);
    const std::string& text = row[0];
    // Splits the row at its commas. In "20261218,20261217" the first date ends at 8 and the next
    // starts at 9; after the last date start passes the size and the loop ends.
    for (size_t start = 0; start < text.size();) {
      size_t end = text.find(',', start);
      if (end == std::string::npos) end = text.size();
      dates.push_back(std::atoi(text.substr(start, end - start).c_str()));
      // Reading the whole row stops at its first comma, so each date is compared with the row's
      // first one: 20261217 / 100 gives 202612.
      EXPECT_EQ(dates.back() / 100, std::atoi(text.c_str()) / 100) << "one month a row";
      start = end + 1;
    }
  }
  // Runs over the dates of all rows joined, so the order must also hold from one month to the
  // next, and no date may come twice.
  for (size_t i = 1; i < dates.size(); ++i) ASSERT_GT(dates[i - 1], dates[i]);

  HQHistDaily day;
  ASSERT_TRUE(HQGetHistDaily("2330.TW", dates[2], &day));
  EXPECT_EQ(day.date, dates[2]);
  ASSERT_FALSE(day.ticks.empty());
  EXPECT_EQ(day.ticks.size(), day.minutes.size());
  EXPECT_EQ(day.ticks.back().at(kFieldLast).value, day.fields.at(kFieldLast).value);
  EXPECT_EQ(day.minutes.front().at(kMinuteFieldOpen).value, day.fields.at(kFieldOpen).value);
  EXPECT_EQ(day.fields.at(kFieldChange).value, day.fields.at(kFieldLast).value - day.fields.at(kFieldReference).value);
  // The day's volume in shares keeps every digit in its text.
  long long volume = 0;
  for (const HQHistFields& m : day.minutes) volume += m.at(kMinuteFieldVolume).value;
  // Minute volumes count thousands of shares: a sum of 1234 must appear as "1234000".
  EXPECT_EQ(day.fields.at(kFieldTotalVolume).text, std::to_string(volume * 1000));

  EXPECT_FALSE(HQGetHistDaily("2330.TW", 20261219, &day)) << "a Saturday";
  EXPECT_FALSE(HQGetHistDaily("NOPE.TW", dates[2], &day));
  // The same request succeeded above, so the refusal comes from the switch. It is turned off again
  // afterwards.
  HQTestSetFail(HQOp::GetHistory, true);
  EXPECT_FALSE(HQGetHistDaily("2330.TW", dates[2], &day));
  HQTestSetFail(HQOp::GetHistory, false);

  Drain();
  // Five requests were made but three were refused, and a refused request announces nothing. The
  // two notices stand in the order of their requests.
  ASSERT_EQ(wnd.got.size(), 2u);
  EXPECT_EQ(wnd.got[0].type, HQ_NOTIFY_DB_ITEM);
  EXPECT_EQ(wnd.got[0].id, "2330.TW");
  EXPECT_EQ(wnd.got[0].item, HQ_DB_TRADING_DATES);
  EXPECT_EQ(wnd.got[1].type, HQ_NOTIFY_HIST_DAILY);
  EXPECT_EQ(wnd.got[1].item, HQ_HIST_DAILY_TICKS);
  EXPECT_EQ(wnd.got[1].date, dates[2]);
}

}  // namespace hqhistdaily_test
