// What the demo's own logs say of a start and a trade login through the program's start-up: a state the demo is
// in (no saved parameters yet, no system file or sales file on this system, the login service's own connection
// steps, an account whose kind needs no certificate) is no failure line, and is told once at its normal level.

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
      {"no saved system parameters (the shared and the user's folder)", "CSysParam::LoadFile",
       "SysParam.xml is not saved yet", 2},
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

}  // namespace
