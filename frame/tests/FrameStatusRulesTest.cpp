// The status-bar rules of the frame: the indicators a login state sets, the login-state text, the clock pane
// and the clock's tip, and the relogin symbol list.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "frame/FrameStatusRules.h"

namespace {

struct IndicatorCase {
  int state;
  int login;
  int data;
};

TEST(FrameStatusRulesTest, LoginStatesSetTheirIndicator) {
  const IndicatorCase cases[] = {
      {0, 2, -1}, {1, 3, -1}, {2, 1, -1}, {3, 0, 4}, {4, 0, 6}, {5, 0, 5}, {6, 0, 0}, {-1, 0, 0},
  };
  for (const IndicatorCase& c : cases) {
    const IndicatorStates states = IndicatorsForLoginState(c.state);
    EXPECT_EQ(states.login, c.login) << c.state;
    EXPECT_EQ(states.data, c.data) << c.state;
  }
}

struct ParseCase {
  const char* text;
  bool ok;
  int state;
  const char* server;
};

TEST(FrameStatusRulesTest, LoginStateTextIsStateThenServer) {
  const ParseCase cases[] = {
      {"2 VELT", true, 2, "VELT"},
      {"0 ", true, 0, ""},
      {"3", true, 3, ""},
      {"2 Trade Server A", true, 2, "Trade Server A"},
      {"", false, 0, ""},
      {"x 2", false, 0, ""},
  };
  for (const ParseCase& c : cases) {
    int state = -7;
    std::string server = "unchanged";
    EXPECT_EQ(ParseLoginStateText(c.text, &state, &server) != FALSE, c.ok) << c.text;
    if (!c.ok) continue;
    EXPECT_EQ(state, c.state) << c.text;
    EXPECT_EQ(server, c.server) << c.text;
  }
}

long long LocalEpoch(int year, int month, int day, int hour, int minute, int second) {
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = hour;
  local.tm_min = minute;
  local.tm_sec = second;
  local.tm_isdst = -1;
  return static_cast<long long>(std::mktime(&local));
}

TEST(FrameStatusRulesTest, ClockPaneAndTip) {
  const long long when = LocalEpoch(2026, 12, 17, 9, 5, 7);  // a Thursday
  EXPECT_EQ(ClockPaneText(when), " 09:05:07 ");
  EXPECT_EQ(ClockTipText("伺服器時間 %s（星期%s）", when, 80), "伺服器時間 2026/12/17 09:05:07（星期四）");
  EXPECT_EQ(ClockTipText("%s|%s|%d|%d|%02d:%02d", when, 80), "2026/12/17 09:05:07|四|12|17|09:05");
  // A resource text is never a printf format: an unknown conversion stays as it is.
  EXPECT_EQ(ClockTipText("%x %s", when, 80), "%x 2026/12/17 09:05:07");
  // Time 0 is now: the pane still has the fixed form.
  EXPECT_EQ(ClockPaneText(0).size(), std::string(" 00:00:00 ").size());
}

TEST(FrameStatusRulesTest, ClockTipIsCutByCharactersNeverInsideOne) {
  const long long when = LocalEpoch(2026, 1, 4, 12, 0, 0);
  std::string pattern(78, 'a');
  pattern += "國國國%s";
  const std::string tip = ClockTipText(pattern, when, 80);
  EXPECT_EQ(tip, std::string(78, 'a') + "國國");
  EXPECT_EQ(ClockTipText("國%s", when, 3), "國20");
}

TEST(FrameStatusRulesTest, RelogInSymbolIdsSplitAtCommas) {
  EXPECT_EQ(SplitReloginSymbols("2330.TW,0700.HK"), (std::vector<std::string>{"2330.TW", "0700.HK"}));
  EXPECT_EQ(SplitReloginSymbols(",2330.TW,,"), (std::vector<std::string>{"2330.TW"}));
  EXPECT_TRUE(SplitReloginSymbols("").empty());
}

}  // namespace
