// The login's authorisation expiry against the server clock: it passes at the first second after the expiry,
// once per expiry text; an empty or malformed expiry never passes.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/AuthExpiryCheck.h"
#include "app/ServerClock.h"

namespace {

TEST(AuthExpiryCheckTest, AnExpiryPassesOnceAtTheSecondAfterIt) {
  const struct {
    const char* name;
    std::string expiry;
    std::vector<int> times;          // server times HHMMSS of 20240102, in order
    std::vector<bool> passed;        // what each answers
  } rows[] = {
      {"at and after the expiry", "20240102-093000", {92959, 93000, 93001, 93002, 100000}, {false, false, true, false, false}},
      {"no expiry", "", {93001, 235959}, {false, false}},
      {"a malformed expiry", "2024010-093000", {93001}, {false}},
      {"an expiry of a later day", "20240103-000000", {235959}, {false}},
  };
  for (const auto& row : rows) {
    CAuthExpiryCheck check;
    for (size_t i = 0; i < row.times.size(); ++i)
      EXPECT_EQ(check.Passed(row.expiry, CServerClock::FromDateTime(20240102, row.times[i])), row.passed[i])
          << row.name << " at " << row.times[i];
  }
  // A new expiry (the next login's) passes again.
  CAuthExpiryCheck check;
  EXPECT_TRUE(check.Passed("20240102-093000", CServerClock::FromDateTime(20240102, 93001)));
  EXPECT_TRUE(check.Passed("20240102-100000", CServerClock::FromDateTime(20240102, 100001)));
}

}  // namespace
