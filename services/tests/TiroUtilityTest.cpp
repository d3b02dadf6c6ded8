// The account review's rules: which answer opens the page, the time in UTC+8, the check value, the branch of
// the user's account and the two queries, and what of an address the log keeps.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "ext/trade/TradeRecords.h"
#include "services/TiroUtility.h"
#include "services/TradeSvcAccount.h"

namespace {

// The record starts zeroed and each copy stops one byte short of its field, so the text stays
// terminated even when the input is too long.
AccInfo Account(int kind, const char* uid, const char* tradeId) {
  AccInfo record{};
  record.kind = kind;
  std::strncpy(record.uid, uid, sizeof record.uid - 1);
  std::strncpy(record.dispUid, uid, sizeof record.dispUid - 1);
  std::strncpy(record.tradeId, tradeId, sizeof record.tradeId - 1);
  return record;
}

// Leading blanks are skipped and the next character alone decides, case included: "Yes" passes on
// its first letter, while a Y inside a page's markup does not count.
TEST(TiroUtilityTest, OnlyAnUpperCaseYFirstAsksForTheReview) {
  const struct {
    const char* answer;
    bool asks;
  } cases[] = {{"Y", true}, {"  Y\r\n", true}, {"Yes", true}, {"y", false}, {"N", false},
               {"", false}, {"   ", false}, {"<html>Y</html>", false}};
  for (const auto& c : cases) EXPECT_EQ(CTiroUtility::AnswerAsksReview(c.answer), c.asks) << c.answer;
}

// The bound is inclusive: an answer after 120000 ms still counts, one after 120001 ms does not. A
// timely answer must also pass the letter test, so "y" at 10 ms is refused.
TEST(TiroUtilityTest, AnAnswerAfterTheBoundOpensNothing) {
  EXPECT_TRUE(CTiroUtility::AnswerOpensReview("Y", 0));
  EXPECT_TRUE(CTiroUtility::AnswerOpensReview("Y", CTiroUtility::kCheckTimeoutMs));
  EXPECT_FALSE(CTiroUtility::AnswerOpensReview("Y", CTiroUtility::kCheckTimeoutMs + 1));
  EXPECT_FALSE(CTiroUtility::AnswerOpensReview("y", 10));
  EXPECT_EQ(CTiroUtility::kCheckTimeoutMs, 120000u);
}

TEST(TiroUtilityTest, TheTimeIsInUtcPlusEightWithTheDateFollowingTheHour) {
  // 17:30:00.123 UTC on 31 January 2027.
  const std::int64_t evening = 1801416600LL * 1000 + 123;
  // The hour carries into the date: 17:30 plus 8 hours is 01:30 on 1 February. The 17 digits run
  // from year to millisecond, zero-padded.
  EXPECT_EQ(CTiroUtility::ReviewTime(evening), "20270201013000123");
  EXPECT_EQ(CTiroUtility::ReviewTime(0), "19700101080000000");
  // The last millisecond of a year in UTC+8.
  EXPECT_EQ(CTiroUtility::ReviewTime(1798761600LL * 1000 - 8 * 3600 * 1000 - 1), "20261231235959999");
}

TEST(TiroUtilityTest, TheCheckValueAndTheQueries) {
  EXPECT_EQ(CTiroUtility::SysKey("A123456789", "10.0.0.5", "20270201013000123", "VeskaReview"),
            "f275b6fcefe0f4eaaa91f8434afc36d9");
  EXPECT_EQ(CTiroUtility::CheckQuery("A1", "9A95"), "CUST_ID=A1&SYS_TYPE=14&BRANCH_NO=9A95");
  // An empty branch keeps its BRANCH_NO key, so the fields and their order stay the same.
  EXPECT_EQ(CTiroUtility::ReviewQuery("A1", "", "10.0.0.5", "20270201013000123", "k"),
            "CUST_ID=A1&SYS_TYPE=14&BRANCH_NO=&LOCAL_IP=10.0.0.5&FUNC=CDD&TIME=20270201013000123&SYS_KEY=k");
  EXPECT_EQ(CTiroUtility::WithoutQuery("https://b.example/check?CUST_ID=A1&BRANCH_NO=9"), "https://b.example/check");
}

TEST(TiroUtilityTest, TheBranchIsTheFirstStockAccountOfTheUserUpToItsDash) {
  CTradeSvcAccount service("SVC");
  // This record has the user's uid and comes first, so a result of F020 would mean the kind was
  // ignored.
  service.AddAccInfo(Account(2, "a123", "F020-1234"));   // futures: not a branch
  service.AddAccInfo(Account(1, "B999", "9A96-0000"));   // another user
  service.AddAccInfo(Account(1, "A123", "9A95-9801234"));
  // The uid is matched without regard to case: a123 finds A123.
  EXPECT_EQ(CTiroUtility::BranchOf(service, "a123"), "9A95");
  EXPECT_EQ(CTiroUtility::BranchOf(service, "C000"), "") << "no account of the user: an empty branch";
  // A trade id without a dash is returned whole.
  CTradeSvcAccount plain("SVC");
  plain.AddAccInfo(Account(1, "A123", "9801234"));
  EXPECT_EQ(CTiroUtility::BranchOf(plain, "A123"), "9801234");
}

}  // namespace
