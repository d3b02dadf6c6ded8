// The log watcher's reader on day files the log library really writes: the level filter, the row limit, lines
// without the library's head, growing files and the next day's file after midnight.

#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include "app/LogWatchReader.h"
#include "app/tests/MainLogCapture.h"
#include "ext/base/KVLog.h"
#include "platform/core/Time.h"
#include "testsupport/TempFolder.h"

namespace {

std::time_t g_now = 0;
std::time_t TestNow() { return g_now; }

std::time_t LocalTime(int year, int month, int day, int hour, int minute, int second) {
  return CTime(year, month, day, hour, minute, second).GetTime();
}

// The library open on a folder of its own, one log bound to a subfolder the watcher reads, and the shared clock.
class LogWatchReaderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(capture_.Opened());
    g_now = LocalTime(2026, 12, 31, 23, 50, 0);
    KVLogSetTimeSource(&TestNow);
    ASSERT_TRUE(log_.storage(folder_ / "watched", "W", "Kv", TRUE, FALSE));
  }
  void TearDown() override { KVLogSetTimeSource(nullptr); }

  CLogWatchReader MakeReader() { return CLogWatchReader(log_, "KV", [] { return g_now; }); }
  void Append(const std::string& text) {
    std::ofstream(log_.GetFilePath(), std::ios::app | std::ios::binary) << text;
  }
  static std::vector<std::string> Messages(const CLogWatchReader& reader) {
    std::vector<std::string> out;
    for (const LogWatchRow& row : reader.Rows()) out.push_back(row.message);
    return out;
  }

  TempFolder folder_{"logwatch"};
  MainLogCapture capture_{folder_ / "main"};
  CKVLog log_;
};

TEST_F(LogWatchReaderTest, TheLevelFilterShowsItsLevelAndAboveAndLinesOfOtherTagsAlways) {
  log_(KVLOG_FAILURE).Write("a failure");
  log_(KVLOG_NOTICE).Write("a notice");
  log_(KVLOG_INFO).Write("an information");
  log_(KVLOG_DEBUG).Write("a debug line");
  log_(KVLOG_TRACE).Write("a trace line");
  Append("2026-12-31 23:50:00.000 [7] X an odd tag\n");
  struct Case {
    int level;
    std::vector<std::string> messages;  // newest first
  };
  const Case cases[] = {
      {CLogWatchReader::kLevelError, {"an odd tag", "a failure"}},
      {CLogWatchReader::kLevelWarn, {"an odd tag", "a notice", "a failure"}},
      {CLogWatchReader::kLevelInfo, {"an odd tag", "an information", "a notice", "a failure"}},
      {CLogWatchReader::kLevelDebug,
       {"an odd tag", "a trace line", "a debug line", "an information", "a notice", "a failure"}},
  };
  CLogWatchReader reader = MakeReader();
  EXPECT_EQ(reader.GetLevel(), CLogWatchReader::kLevelInfo);
  for (const Case& c : cases) {
    reader.SetLevel(c.level);
    ASSERT_TRUE(reader.Reload());
    EXPECT_EQ(Messages(reader), c.messages) << "level " << c.level;
  }
  const LogWatchRow& failure = reader.Rows().back();
  EXPECT_EQ(failure.logName, "KV");
  EXPECT_EQ(failure.level, "error");
  EXPECT_EQ(failure.time.substr(0, 9), "23:50:00.");
  EXPECT_EQ(reader.Rows()[1].level, "debug");  // the trace tag counts as debug
  EXPECT_EQ(reader.Rows().front().level, "X");
}

TEST_F(LogWatchReaderTest, TheRowLimitKeepsTheNewestAndRefusesNone) {
  for (int i = 0; i < 8; ++i) log_(KVLOG_INFO).Write("line %d", i);
  CLogWatchReader reader = MakeReader();
  ASSERT_TRUE(reader.ReadNewLines());
  ASSERT_EQ(reader.Rows().size(), 8u);
  EXPECT_FALSE(reader.SetMaxRows(0));
  EXPECT_EQ(reader.GetMaxRows(), CLogWatchReader::kDefaultMaxRows);
  ASSERT_TRUE(reader.SetMaxRows(5));
  EXPECT_EQ(Messages(reader), (std::vector<std::string>{"line 7", "line 6", "line 5", "line 4", "line 3"}));
  log_(KVLOG_INFO).Write("line 8");
  ASSERT_TRUE(reader.ReadNewLines());
  EXPECT_EQ(Messages(reader), (std::vector<std::string>{"line 8", "line 7", "line 6", "line 5", "line 4"}));
}

TEST_F(LogWatchReaderTest, LinesWithoutTheHeadAreSkippedAndAnEmptyMessageShowsEmpty) {
  log_(KVLOG_INFO).Write("first");
  Append("two words\n");
  Append("2026-12-31 23:50:00.000 nothread I text\n");
  Append("2026-12-31 23:50:01.000 [9] I \t \r\n");
  log_(KVLOG_INFO).Write("last");
  CLogWatchReader reader = MakeReader();
  ASSERT_TRUE(reader.ReadNewLines());
  EXPECT_EQ(Messages(reader), (std::vector<std::string>{"last", "", "first"}));
  EXPECT_EQ(reader.SkippedLines(), 2);
}

TEST_F(LogWatchReaderTest, AGrowingFileGivesOnlyItsWholeNewLines) {
  CLogWatchReader reader = MakeReader();
  EXPECT_FALSE(reader.ReadNewLines());  // no file yet
  log_(KVLOG_INFO).Write("one");
  ASSERT_TRUE(reader.ReadNewLines());
  Append("2026-12-31 23:50:02.000 [9] I half");
  ASSERT_TRUE(reader.ReadNewLines());
  EXPECT_EQ(Messages(reader), (std::vector<std::string>{"one"}));
  Append(" done\n");
  ASSERT_TRUE(reader.ReadNewLines());
  EXPECT_EQ(Messages(reader), (std::vector<std::string>{"half done", "one"}));
}

TEST_F(LogWatchReaderTest, AfterMidnightTheNextDaysFileTakesOverFromItsStart) {
  log_(KVLOG_INFO).Write("old year");
  CLogWatchReader reader = MakeReader();
  ASSERT_TRUE(reader.ReadNewLines());
  const std::string before = reader.CurrentPath();
  EXPECT_FALSE(reader.FollowDay());
  g_now = LocalTime(2027, 1, 1, 0, 0, 5);
  log_(KVLOG_INFO).Write("new year");
  ASSERT_TRUE(reader.FollowDay());
  EXPECT_NE(reader.CurrentPath(), before);
  EXPECT_NE(reader.CurrentPath().find("20270101"), std::string::npos) << reader.CurrentPath();
  EXPECT_EQ(Messages(reader), (std::vector<std::string>{"new year"}));
  EXPECT_EQ(reader.Rows().front().time.substr(0, 9), "00:00:05.");
}

TEST_F(LogWatchReaderTest, ANameFilterKeepsOnlyItsLog) {
  log_(KVLOG_INFO).Write("shown");
  CLogWatchReader reader = MakeReader();
  for (const auto& [filter, rows] : std::vector<std::pair<std::string, size_t>>{{"", 1}, {"kv", 1}, {"TS", 0}}) {
    reader.SetNameFilter(filter);
    ASSERT_TRUE(reader.Reload());
    EXPECT_EQ(reader.Rows().size(), rows) << "filter '" << filter << "'";
  }
}

}  // namespace
