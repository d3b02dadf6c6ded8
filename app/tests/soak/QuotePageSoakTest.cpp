// A trading day's memory on the installed program: the demo with the quote page open, its market at ten times the
// default rate, watched for ten minutes. What the program keeps of the day grows with the trades only as far as
// its bounds let it: over the last five minutes the resident memory may not grow by more than a few megabytes.
// The figures go to the test's output folder (rss.csv) and to the test's output.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "app/tests/installed/InstalledProgramTest.h"
#include "platform/core/Profile.h"
#include "sim/market/SimDemoDay.h"
#include "sim/market/SimMarket.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kQuotePage = "501";
constexpr int kRateFactor = 10;
constexpr auto kWatch = 10min;
constexpr auto kSettled = 5min;  // the growth counts from here
constexpr auto kSampleStep = 10s;
constexpr auto kDayReadyWait = 10min;
constexpr long kAllowedGrowthKb = 5 * 1024;
// The quote table trades: a few cells change between two pictures this far apart.
constexpr auto kTradingWatch = 3s;
constexpr int kChangedPixels = 20;

// The resident memory of a process in KB (VmRSS of /proc/<pid>/status); -1 when it is gone.
long ResidentKb(int pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

struct Sample {
  long seconds;
  long rssKb;
};

class QuotePageSoakTest : public InstalledProgramTest {
 protected:
  // Opens the quote page when no box is up, and tells whether its table changes as the market trades.
  bool QuotePageTrades() {
    if (!Dialogs().empty()) return false;
    OpenPage(kQuotePage);
    const ScreenPicture first = Capture("quote-page");
    const CRect page = FindPageArea(first, frame_.client);
    if (page.IsRectEmpty()) return false;
    Pause(kTradingWatch);
    return ChangedPixels(first, Capture("quote-page-later"), page) >= kChangedPixels;
  }
};

TEST_F(QuotePageSoakTest, ResidentMemoryStaysFlatThroughTenMinutesAtTenTimesTheDefaultRate) {
  const int rate = static_cast<int>(kRateFactor * CSimMarket::kDefaultRate);
  ASSERT_TRUE(WritePrivateProfileStringA(kSimDemoMarketSection, kSimDemoRateKey, std::to_string(rate).c_str(),
                                         (program_.Folder() / kSimDemoSettingsFile).string()));
  ASSERT_TRUE(StartProgram());
  ASSERT_TRUE(LogIn());
  // The login's data update shows a progress box while the market trades its day up to the start point, at ten
  // times the trades of a normal start: the quote page is opened once it has gone, and again until it trades.
  ASSERT_TRUE(WaitUntil([&] { return QuotePageTrades(); }, kDayReadyWait))
      << "no trading quote page within " << kDayReadyWait.count() << " min of the login";
  std::vector<Sample> samples;
  const auto start = std::chrono::steady_clock::now();
  std::ofstream csv(output_ / "rss.csv");
  csv << "seconds,rss_kb\n";
  for (auto at = 0s; at <= kWatch; at += kSampleStep) {
    std::this_thread::sleep_until(start + at);
    const long rss = ResidentKb(program_.Pid());
    ASSERT_TRUE(program_.Running() && rss > 0) << "the program ended after " << at.count() << " s";
    samples.push_back({static_cast<long>(at.count()), rss});
    csv << at.count() << "," << rss << "\n" << std::flush;
  }
  Capture("quote-page-end");

  const long settledSeconds = std::chrono::duration_cast<std::chrono::seconds>(kSettled).count();
  const auto settled = std::find_if(samples.begin(), samples.end(),
                                    [&](const Sample& s) { return s.seconds >= settledSeconds; });
  ASSERT_NE(settled, samples.end());
  const long highest =
      std::max_element(settled, samples.end(), [](const Sample& a, const Sample& b) { return a.rssKb < b.rssKb; })
          ->rssKb;
  const long growth = highest - settled->rssKb;
  std::cout << "RSS at the quote page's start " << samples.front().rssKb << " KB, at " << settledSeconds << " s "
            << settled->rssKb << " KB, at " << samples.back().seconds << " s " << samples.back().rssKb
            << " KB; highest of the last five minutes " << highest << " KB, growth " << growth << " KB\n"
            << std::flush;
  EXPECT_LE(growth, kAllowedGrowthKb) << "resident memory over the last five minutes (" << output_ / "rss.csv"
                                      << ")";
  StopProgram();
}

}  // namespace
