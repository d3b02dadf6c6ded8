// What the demo's own logs say of a start and a trade login through the program's start-up: a state the demo is
// in (no saved parameters yet, no system file or sales file on this system, the login service's own connection
// steps, an account whose kind needs no certificate) is no failure line, and is told once at its normal level;
// every time the logs a user reads give (the main log, the communication logs, the trade-service log) is the
// market's, Taipei time, as the status clock's is, on a machine in any zone.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "frame/MainFrameIds.h"
#include "platform/ui/ToolBar.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoTradeStart.h"

namespace {

namespace fs = std::filesystem;

constexpr std::uint64_t kLogLinesMarketSeed = 104;
constexpr int kLogLinesMarketRate = 40;
// Taipei keeps UTC+8 all year: the reference the test reckons the market's time with.
constexpr std::time_t kTaipeiOffsetSeconds = 8 * 3600;
constexpr std::time_t kSecondsPerDay = 24 * 3600;

std::vector<std::string> Lines(const fs::path& file) {
  std::vector<std::string> lines;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Every line of the log files of the folder whose name starts so.
std::vector<std::string> LogLines(const fs::path& folder, const std::string& prefix) {
  std::vector<std::string> lines;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(folder, ec)) {
    if (entry.path().filename().string().rfind(prefix, 0) != 0) continue;
    for (std::string& line : Lines(entry.path())) lines.push_back(std::move(line));
  }
  return lines;
}

// The main log's line head: "YYYY-MM-DD HH:MM:SS.mmm [thread] L text".
char LevelOf(const std::string& line) {
  const size_t close = line.find("] ");
  return close != std::string::npos && close + 2 < line.size() ? line[close + 2] : '?';
}

int Count(const std::vector<std::string>& lines, char level, const std::string& text) {
  int count = 0;
  for (const std::string& line : lines)
    if (LevelOf(line) == level && line.find(text) != std::string::npos) ++count;
  return count;
}

// "YYYY-MM-DD HH:MM:SS" read as Taipei time; nothing when the text is not one.
std::optional<std::time_t> TaipeiMoment(const std::string& text) {
  std::tm t{};
  std::istringstream in(text.substr(0, 19));
  in >> std::get_time(&t, "%Y-%m-%d %H:%M:%S");
  if (in.fail()) return std::nullopt;
  return timegm(&t) - kTaipeiOffsetSeconds;
}

// The second of the day of "HH:MM:SS" at the start of a text, or -1.
int SecondOfDay(const std::string& text) {
  std::tm t{};
  std::istringstream in(text.substr(0, 8));
  in >> std::get_time(&t, "%H:%M:%S");
  return in.fail() ? -1 : t.tm_hour * 3600 + t.tm_min * 60 + t.tm_sec;
}

// Whether a Taipei second of the day lies between two moments (a run may pass midnight).
bool TaipeiSecondWithin(int second, std::time_t from, std::time_t to) {
  for (std::time_t t = from; t <= to; ++t)
    if (static_cast<int>((t + kTaipeiOffsetSeconds) % kSecondsPerDay) == second) return true;
  return false;
}

std::string TaipeiDate(std::time_t t) {
  const std::time_t shifted = t + kTaipeiOffsetSeconds;
  std::tm utc{};
  gmtime_r(&shifted, &utc);
  char text[16];
  std::strftime(text, sizeof text, "%Y%m%d", &utc);
  return text;
}

class DemoLogLinesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* zone = std::getenv("TZ");
    machineZone_ = zone != nullptr ? std::optional<std::string>(zone) : std::nullopt;
    // A machine far from Taipei makes a log in the machine's zone stand out at any hour.
    setenv("TZ", "UTC+5", 1);
    tzset();
  }
  void TearDown() override {
    if (machineZone_) setenv("TZ", machineZone_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

  std::optional<std::string> machineZone_;
};

TEST_F(DemoLogLinesTest, TheStatesOfADemoLoginAreNoFailureLinesAndAreToldOnce) {
  DemoMarketClock market(kLogLinesMarketSeed, kLogLinesMarketRate);
  DemoProgram program("demo-log-lines");
  ASSERT_NE(StartTradeDemo(program), nullptr);
  market.Run(5, 1000);
  const std::vector<std::string> log = LogLines(program.Install() / "Log", "Kv_");
  ASSERT_FALSE(log.empty());

  const struct {
    const char* state;
    const char* unit;       // no failure line of it
    const char* told;       // the information line that tells the state, null: none
    int times;              // how many such lines
  } states[] = {
      {"the demo's own system parameters (the shared folder's and the user's copy of them)", "CSysParam::LoadFile",
       "SysParam.xml is not saved yet", 0},
      {"no system file, as this system names it", "CSystemFileStore", "has no libreZididu.so", 1},
      {"no sales file", "NEBGetSalesAuth", "has no sales file", 1},
      {"no saved certificate settings", "CCAMgr::LoadXMLContent", "CCAMgr::LoadXMLContent !FileEnc.Open", 1},
      {"the login service's own connection steps", "bad login state", nullptr, 0},
      {"the order-return workspace's sales-menu map", "no module map", nullptr, 0},
      {"an account without a certificate, after the set-up said so", "PromptCertRenewal()", nullptr, 0},
  };
  for (const auto& s : states) {
    SCOPED_TRACE(s.state);
    EXPECT_EQ(Count(log, 'F', s.unit), 0) << program.MainLogTail(200);
    if (s.told != nullptr) {
      EXPECT_EQ(Count(log, 'I', s.told), s.times);
    }
  }
  for (const std::string& line : log) EXPECT_EQ(line.find(".dll"), std::string::npos) << line;
}

TEST_F(DemoLogLinesTest, TheLogsAUserReadsTellTheMarketsTimeAsTheStatusClockDoes) {
  // The demo's own market, whose server clock tells the wall-clock time (a test's driven market would not).
  DemoProgram program("demo-log-times");
  const std::time_t from = std::time(nullptr);
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CStatusBar* bar = frame->GetStatusBar();
  ASSERT_NE(bar, nullptr);
  // The pane shows " HH:MM:SS ". The trade log gets its first line as the login's requests are answered, which on a
  // loaded machine comes after the clock: the logs are read once each holds the login's lines.
  std::string clock;
  std::vector<std::string> mainLog;
  std::vector<std::string> tradeLog;
  std::vector<std::string> commTimes;
  const auto readLogs = [&] {
    mainLog = LogLines(program.Install() / "Log", "Kv_");
    tradeLog = LogLines(program.Install() / "Log", "TS_");
    commTimes.clear();
    for (const char* day : {"CommRT", "CommActRpt"}) {
      for (const std::string& line : Lines(program.Install() / "CommLog" / (day + TaipeiDate(from) + ".xml"))) {
        const size_t at = line.find("Time=\"");
        if (at != std::string::npos) commTimes.push_back(line.substr(at + 6, 19));
      }
    }
    return !mainLog.empty() && !tradeLog.empty() && commTimes.size() >= 2;
  };
  ASSERT_TRUE(PumpMessagesUntil([&] {
    clock = bar->GetPaneText(bar->CommandToIndex(kPaneClock));
    return clock.size() > 1 && SecondOfDay(clock.substr(1)) >= 0 && readLogs();
  }, kDemoWaitMs)) << clock << ", " << tradeLog.size() << " lines of the trade log, " << commTimes.size()
                   << " times of the communication logs";
  const std::time_t to = std::time(nullptr);

  EXPECT_TRUE(TaipeiSecondWithin(SecondOfDay(clock.substr(1)), from - 1, to + 1)) << "the clock shows " << clock;
  EXPECT_TRUE(fs::exists(program.Install() / "Log" / ("Kv_" + TaipeiDate(from) + ".log")))
      << "the main log's file is named by the market's day";
  ASSERT_FALSE(mainLog.empty());
  ASSERT_FALSE(tradeLog.empty());
  ASSERT_GE(commTimes.size(), 2u) << "both communication logs of the market's day";
  for (const std::string& line : mainLog) {
    const std::optional<std::time_t> at = TaipeiMoment(line);
    ASSERT_TRUE(at.has_value()) << line;
    EXPECT_TRUE(*at >= from - 1 && *at <= to + 1) << line;
  }
  for (const std::string& time : commTimes) {
    const std::optional<std::time_t> at = TaipeiMoment(time);
    ASSERT_TRUE(at.has_value()) << time;
    EXPECT_TRUE(*at >= from - 1 && *at <= to + 1) << time;
  }
  int stamped = 0;
  for (const std::string& line : tradeLog) {
    // The lines of a request's whole answer follow its stamped line.
    const int second = SecondOfDay(line);
    if (second < 0) continue;
    ++stamped;
    EXPECT_TRUE(TaipeiSecondWithin(second, from - 1, to + 1)) << line;
  }
  EXPECT_GT(stamped, 0);

  // The program's end gives the process back the machine's zone.
  program.Stop();
  ASSERT_NE(std::getenv("TZ"), nullptr);
  EXPECT_STREQ(std::getenv("TZ"), "UTC+5");
}

}  // namespace
