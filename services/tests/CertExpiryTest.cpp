// What the bridge makes of a certificate's expiry: the state of the plug-in's expiry text against the warning
// days, the notice each state shows, and which certificate records ask for a sign check.
#include <gtest/gtest.h>

#include <cstring>
#include <ctime>
#include <string>

#include "ext/base/RcFile.h"
#include "ext/trade/TradeRecords.h"
#include "platform/core/StrFormat.h"
#include "services/CASignCheck.h"
#include "services/MgrHV2.h"

namespace {

// The plug-in's text of a moment days (and hours) away from now, local time.
std::string ExpiryText(std::time_t now, int days, int hours = 0) {
  // The days are widened to time_t before the multiplication, so a large count cannot overflow
  // int. Both offsets may be negative: -3 days and -1 hour lie 73 hours before now.
  const std::time_t at = now + static_cast<std::time_t>(days) * 86400 + hours * 3600;
  std::tm t{};
  localtime_r(&at, &t);
  // tm_year counts from 1900 and tm_mon from 0, hence the two offsets. The text is 14 digits: half
  // past nine on 5 January 2030 gives 20300105093000.
  return StrFormat("%04d%02d%02d%02d%02d%02d", t.tm_year + 1900, t.tm_mon + 1, t.tm_mday, t.tm_hour, t.tm_min, t.tm_sec);
}

TEST(CertExpiryTest, TheStateOfAnExpiryTextAgainstTheWarningDays) {
  // One moment serves both for building the texts and for judging them, so time passing during the
  // test cannot move a row over a day boundary.
  const std::time_t now = std::time(nullptr);
  struct Row {
    const char* name;
    std::string text;
    int warnDays;
    int state;
    // Whole days, cut towards zero: 10 days and 1 hour give 10, 5 hours give 0, and 73 hours ago
    // gives -3 where rounding down would give -4. Rows without a readable date expect 0.
    int daysLeft;
  } rows[] = {
      {"no text", "", 14, CertExpiry::kNoDate, 0},
      {"expired by name", "CAExpired", 14, CertExpiry::kExpired, 0},
      {"expired by name, any case, whatever the days", "caexpired", 100000, CertExpiry::kExpired, 0},
      {"beyond the warning days", ExpiryText(now, 30, 1), 14, CertExpiry::kValid, 30},
      {"within the warning days", ExpiryText(now, 10, 1), 14, CertExpiry::kExpiring, 10},
      {"on the last warning day", ExpiryText(now, 14, 1), 14, CertExpiry::kExpiring, 14},
      {"later today counts as no whole day", ExpiryText(now, 0, 5), 14, CertExpiry::kExpiring, 0},
      {"days ago", ExpiryText(now, -3, -1), 14, CertExpiry::kExpired, -3},
      {"not a date", "soon", 14, CertExpiry::kNoDate, 0},
  };
  for (const Row& row : rows) {
    const CertExpiry expiry = CMgrHV2::ExpiryOfText(row.text, now, row.warnDays);
    EXPECT_EQ(expiry.state, row.state) << row.name;
    EXPECT_EQ(expiry.daysLeft, row.daysLeft) << row.name;
  }
  // The shown date drops the leading zeros of month and day. Only the date is checked, because the
  // state of a fixed moment depends on the day the test runs.
  const CertExpiry dated = CMgrHV2::ExpiryOfText("20300105093000", now, 14);
  EXPECT_EQ(dated.date, "2030/1/5");
}

TEST(CertExpiryTest, EachStateShowsItsNotice) {
  // One record goes through all the states, so the days and date set for the expiring notice are
  // still there for the expired one, which shows the date but no count of days.
  CertExpiry expiry;
  expiry.state = CertExpiry::kValid;
  EXPECT_EQ(CMgrHV2::CertNoticeText(expiry, "王小明", "A123456789"), "");
  expiry.state = CertExpiry::kAskFailed;
  EXPECT_EQ(CMgrHV2::CertNoticeText(expiry, "王小明", "A123456789"), "");
  expiry.state = CertExpiry::kNoDate;
  // The expected texts are built from the same string resources by number, so the test pins their
  // order and line breaks, not their wording.
  EXPECT_EQ(CMgrHV2::CertNoticeText(expiry, "王小明", "A123456789"),
            LoadString(38236) + "\n\n" + LoadString(47802) + ": 王小明(A123456789)");
  expiry.state = CertExpiry::kExpiring;
  expiry.daysLeft = 9;
  expiry.date = "2030/1/5";
  EXPECT_EQ(CMgrHV2::CertNoticeText(expiry, "王小明", "A123456789"),
            LoadString(38237) + "\n\n" + LoadString(47802) + ": 王小明(A123456789)\n" +
                FormatResource(LoadString(51294), {"9"}) + "\n" + LoadString(37104) + ": 2030/1/5\n");
  expiry.state = CertExpiry::kExpired;
  EXPECT_EQ(CMgrHV2::CertNoticeText(expiry, "王小明", "A123456789"),
            LoadString(38238) + "\n\n" + LoadString(47802) + ": 王小明(A123456789)\n" + LoadString(51295) + "\n" +
                LoadString(37104) + ": 2030/1/5\n");
}

TEST(CertExpiryTest, ARecordAsksForASignCheckOnlyWhenItCanBeSigned) {
  auto record = [](int require, const char* signString, const char* plugin, const char* signer, int method) {
    // Zeroed first, so the fields not set below are the same in each row. The strings are copied
    // unchecked and must fit their arrays with the terminator.
    HVP_CAINFO r{};
    r.require = require;
    std::strcpy(r.initSignString, signString);
    std::strcpy(r.plugin, plugin);
    std::strcpy(r.signer, signer);
    r.signMethod = method;
    return r;
  };
  struct Row {
    const char* name;
    HVP_CAINFO record;
    bool checkable;
  } rows[] = {
      {"everything", record(1, "SC01", "caORK", "A123456789", 0), true},
      {"sign method 1", record(1, "SC01", "caORK", "A123456789", 1), true},
      {"not required", record(0, "SC01", "caORK", "A123456789", 0), false},
      {"nothing to sign", record(1, "", "caORK", "A123456789", 0), false},
      {"no plug-in", record(1, "SC01", "", "A123456789", 0), false},
      {"no signer", record(1, "SC01", "caORK", "", 0), false},
      {"another sign method", record(1, "SC01", "caORK", "A123456789", 2), false},
  };
  // Each refused row differs from the first row in one field, so a failure points at the condition
  // that broke.
  for (const Row& row : rows) EXPECT_EQ(CCASignCheck::IsCheckable(row.record), row.checkable) << row.name;
}

}  // namespace
