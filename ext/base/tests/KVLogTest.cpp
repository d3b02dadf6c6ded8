/*
 * Drives the log library from start to shutdown: KVLogInit sets folder, line fields, level mask
 * and retention, storage binds a CKVLog to a file, and Write adds lines that KVLogReadFile gives
 * back. The tests cover plain and encrypted files, day changes, purging, damage, threads, batches
 * and a crash. Library state is shared by the whole process, so tests that start it more than once
 * or change its switches must leave it closed for the next.
 */
#include <sys/stat.h>

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include "ext/base/KVLog.h"
#include "platform/core/CrashHandler.h"
#include "platform/core/FileSystem.h"
#include "platform/core/StrFormat.h"
#include "testsupport/DistFolder.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// Uses local time, as the expected file names carry the local date.
std::string DayText(std::time_t t) {
  std::tm tm{};
  localtime_r(&t, &tm);
  return StrFormat("%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

// A read error is recorded without stopping the test, so callers check the number of lines before
// they index into them.
std::vector<std::string> ReadLines(const std::string& path, const std::string& keyFolder) {
  std::vector<std::string> lines;
  std::string error;
  EXPECT_TRUE(KVLogReadFile(path, keyFolder, lines, error)) << error;
  return lines;
}

// Every test starts and ends with the library closed and its switches off.
class KVLogTest : public ::testing::Test {
 protected:
  // Runs after a failed assertion too, so a fake clock or a forced failure cannot reach the next
  // test.
  void TearDown() override {
    KVLogFini();
    KVLogSetFailure(FALSE);
    KVLogSetTimeSource(nullptr);
  }
  std::string LogFolder() const { return m_temp / "Log"; }
  std::string KeyFolder() const { return m_temp / "Config"; }

  TempFolder m_temp;
};

TEST_F(KVLogTest, WritesOnlyTheLevelsInTheMask) {
  struct Row {
    DWORD mask;
    std::vector<DWORD> written;
  };
  // Each level is one bit. Mask 255 covers 8, 16, 64 and 128 but not 256, which needs 511; 8 | 16
  // lets just those two through.
  const Row kRows[] = {
      {255, {8, 16, 64, 128}},
      {64, {64}},
      {8 | 16, {8, 16}},
      {511, {8, 16, 64, 128, 256}},
      {0, {}},
  };
  for (const auto& row : kRows) {
    TempFolder temp;
    ASSERT_TRUE(KVLogInit(temp.Path(), KVLOG_OPT_ALL, row.mask, FALSE, TRUE, 30));
    CKVLog log;
    ASSERT_TRUE(log.storage(temp.Path(), "KV", "Kv", TRUE, FALSE));
    for (DWORD level : {8u, 16u, 64u, 128u, 256u}) log(level).Write("level %u", level);
    if (row.written.empty()) {
      // With nothing let through, no file may appear: the file is made by the first line written,
      // not by storage.
      EXPECT_FALSE(fs::exists(log.GetFilePath())) << row.mask;
    } else {
      auto lines = ReadLines(log.GetFilePath(), "");
      ASSERT_EQ(lines.size(), row.written.size()) << row.mask;
      for (size_t i = 0; i < lines.size(); ++i) {
        // Only the end of the line is compared, since its head holds a time and a thread id that
        // differ from run to run.
        std::string tail = StrFormat("level %u", row.written[i]);
        EXPECT_EQ(lines[i].substr(lines[i].size() - tail.size()), tail) << row.mask;
      }
    }
    for (DWORD level : {8u, 16u, 64u, 128u, 256u})
      EXPECT_EQ(log.IsEnabled(level) != FALSE, (level & row.mask) != 0) << row.mask << " " << level;
    // Closes the library while this round's folder still exists, before the next round starts it
    // with another mask.
    KVLogFini();
  }
}

TEST_F(KVLogTest, LineHeadCarriesTheFieldsAskedFor) {
  struct Row {
    int options;
    std::string pattern;  // the line, with # for any digit
  };
  const Row kRows[] = {
      {0, "hello #"},
      {KVLOG_OPT_LEVEL, "N hello #"},
      {KVLOG_OPT_DATE, "####-##-## hello #"},
      {KVLOG_OPT_TIME | KVLOG_OPT_LEVEL, "##:##:##.### N hello #"},
  };
  for (const auto& row : kRows) {
    TempFolder temp;
    ASSERT_TRUE(KVLogInit(temp.Path(), row.options, 255, FALSE, TRUE, 30));
    CKVLog log;
    ASSERT_TRUE(log.storage(temp.Path(), "KV", "Kv", TRUE, FALSE));
    log(KVLOG_NOTICE).Write("hello %d\n", 7);  // the line end of the text is not doubled
    auto lines = ReadLines(log.GetFilePath(), "");
    ASSERT_EQ(lines.size(), 1u);
    std::string masked = lines[0];
    // Digits become # so that a changing date or time fits a fixed pattern. The 7 in the text is
    // masked as well, which is why the patterns end in "hello #".
    std::replace_if(masked.begin(), masked.end(), [](char c) { return c >= '0' && c <= '9'; }, '#');
    EXPECT_EQ(masked, row.pattern) << row.options;
  }
  // With every field, the thread id sits in brackets before the level.
  TempFolder temp;
  ASSERT_TRUE(KVLogInit(temp.Path(), KVLOG_OPT_ALL, 255, FALSE, TRUE, 30));
  CKVLog log;
  ASSERT_TRUE(log.storage(temp.Path(), "KV", "Kv", TRUE, FALSE));
  log(KVLOG_FAILURE).Write("boom");
  auto lines = ReadLines(log.GetFilePath(), "");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("] F boom"), std::string::npos) << lines[0];
}

TEST_F(KVLogTest, AHiddenTextIsWrittenInItsShownFormWhereverALineHoldsIt) {
  TempFolder temp;
  ASSERT_TRUE(KVLogInit(temp.Path(), 0, 255, FALSE, TRUE, 30));
  CKVLog log;
  ASSERT_TRUE(log.storage(temp.Path(), "KV", "Kv", TRUE, FALSE));
  KVLogHideText("Q987654321@VESKA", "Q9876*****@VESKA");
  KVLogHideText("", "x");                     // nothing to hide
  // This pair must be ignored. Otherwise the second line below would gain an exclamation mark, and
  // the longer account text could be changed by the shorter entry.
  KVLogHideText("Q987654321", "Q987654321!");  // a shown form that would still show it
  log(KVLOG_NOTICE).Write("/u/User/Q987654321@VESKA/Data and Q987654321@VESKA again");
  log(KVLOG_NOTICE).Write("Q987654321 alone is another text");
  const auto lines = ReadLines(log.GetFilePath(), "");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], "/u/User/Q9876*****@VESKA/Data and Q9876*****@VESKA again");
  EXPECT_EQ(lines[1], "Q987654321 alone is another text");
}

TEST_F(KVLogTest, NamesFilesPerDayAndPerLog) {
  ASSERT_TRUE(KVLogInit(LogFolder(), KVLOG_OPT_ALL, 255, FALSE, TRUE, 30));
  std::string today = DayText(std::time(nullptr));
  struct Row {
    const char* name;
    const char* prefix;
    BOOL daily;
    BOOL nameInFile;
    std::string file;
  };
  const Row kRows[] = {
      {"KV", "Kv", TRUE, FALSE, "Kv_" + today + ".log"},
      {"TS", "Kv", TRUE, TRUE, "Kv_TS_" + today + ".log"},
      {"REvoru", "WT", TRUE, TRUE, "WT_REvoru_" + today + ".log"},
      {"Flat", "FL", FALSE, FALSE, "FL.log"},
  };
  // The file exists beforehand with mode 0644, so the permission check further down proves that
  // opening an existing log narrows its mode. It is empty, so the count of one line still holds.
  const std::string older = LogFolder() + "/FL.log";
  ASSERT_TRUE(WriteFileAtomic(older, "", 0644));
  for (const auto& row : kRows) {
    CKVLog log;
    ASSERT_TRUE(log.storage(LogFolder(), row.name, row.prefix, row.daily, row.nameInFile));
    log(KVLOG_INFO).Write("from %s", row.name);
    EXPECT_EQ(log.GetFilePath(), LogFolder() + "/" + row.file);
    auto lines = ReadLines(LogFolder() + "/" + row.file, "");
    ASSERT_EQ(lines.size(), 1u) << row.file;
    EXPECT_NE(lines[0].find(std::string("from ") + row.name), std::string::npos);
  }
  // Every log is its owner's alone, a file that an older run left readable by others too (FL.log, below).
  for (const auto& row : kRows) {
    struct stat st {};
    ASSERT_EQ(::stat((LogFolder() + "/" + row.file).c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u) << row.file;
  }
}

// Kept outside the test so that the plain function FakeNow can read it; the test moves the clock
// by assigning to it.
std::time_t g_fakeNow = 0;
std::time_t FakeNow() { return g_fakeNow; }

TEST_F(KVLogTest, StartsANewFileWhenTheDayChanges) {
  std::tm tm{};
  tm.tm_year = 2026 - 1900;
  tm.tm_mon = 11;
  tm.tm_mday = 16;
  tm.tm_hour = 23;
  tm.tm_min = 59;
  tm.tm_sec = 59;
  // A negative value lets mktime work out whether daylight saving applies, so the local hour stays
  // 23 in any time zone.
  tm.tm_isdst = -1;
  g_fakeNow = std::mktime(&tm);
  KVLogSetTimeSource(&FakeNow);
  ASSERT_TRUE(KVLogInit(LogFolder(), KVLOG_OPT_ALL, 255, FALSE, TRUE, 30));
  CKVLog log;
  ASSERT_TRUE(log.storage(LogFolder(), "KV", "Kv", TRUE, FALSE));
  log(KVLOG_INFO).Write("before midnight");
  // Two seconds turn 23:59:59 into 00:00:01 of the next day. The same CKVLog object must move to
  // the new file by itself, without another call of storage.
  g_fakeNow += 2;
  log(KVLOG_INFO).Write("after midnight");
  auto first = ReadLines(LogFolder() + "/Kv_20261216.log", "");
  auto second = ReadLines(LogFolder() + "/Kv_20261217.log", "");
  ASSERT_EQ(first.size(), 1u);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_NE(first[0].find("before midnight"), std::string::npos);
  EXPECT_NE(second[0].find("after midnight"), std::string::npos);
  EXPECT_NE(second[0].find("2026-12-17"), std::string::npos) << second[0];
}

TEST_F(KVLogTest, PurgesDatedFilesOlderThanThePeriodAtInit) {
  fs::create_directories(LogFolder());
  std::time_t now = std::time(nullptr);
  struct Row {
    std::string name;
    bool kept;
  };
  // With a period of 10 days, the file dated 9 days back stays and the one dated 11 days back
  // goes. The encrypted extension is purged as well, and names with an inner part such as TS count
  // as dated.
  const Row kRows[] = {
      {"Kv_" + DayText(now) + ".log", true},
      {"Kv_TS_" + DayText(now - 9 * 86400) + ".log", true},
      {"Kv_" + DayText(now - 11 * 86400) + ".log", false},
      {"WT_REvoru_" + DayText(now - 40 * 86400) + ".elog", false},
      {"notes.txt", true},                                // not a log file of ours
      {"Kv_" + DayText(now - 40 * 86400) + ".txt", true},  // other extension
  };
  // These files are all written just now, so their modification time is fresh. Only the date in
  // the name can make one old.
  for (const auto& row : kRows) std::ofstream(LogFolder() + "/" + row.name) << "x\n";
  fs::create_directories(LogFolder() + "/unhanded_exception_logs");
  std::string nested = LogFolder() + "/unhanded_exception_logs/Kv_" + DayText(now - 40 * 86400) + ".log";
  std::ofstream(nested) << "x\n";

  ASSERT_TRUE(KVLogInit(LogFolder(), KVLOG_OPT_ALL, 255, FALSE, TRUE, 10));
  for (const auto& row : kRows) EXPECT_EQ(fs::exists(LogFolder() + "/" + row.name), row.kept) << row.name;
  EXPECT_TRUE(fs::exists(nested)) << "sub-folders are not the log library's";

  // A period of 0 keeps everything.
  std::string old = LogFolder() + "/Kv_" + DayText(now - 400 * 86400) + ".log";
  std::ofstream(old) << "x\n";
  // Starts the library again without closing it first, and the 400-day-old file must survive this
  // second purge.
  ASSERT_TRUE(KVLogInit(LogFolder(), KVLOG_OPT_ALL, 255, FALSE, TRUE, 0));
  EXPECT_TRUE(fs::exists(old));
}

TEST_F(KVLogTest, EncryptedLogIsUnreadableAsTextAndTheReaderGivesItBack) {
  ASSERT_TRUE(KVLogInit(LogFolder(), KVLOG_OPT_ALL, 255, TRUE, TRUE, 30, KeyFolder()));
  CKVLog log;
  ASSERT_TRUE(log.storage(LogFolder(), "KV", "Kv", TRUE, FALSE));
  // The texts cover plain words, multi-byte characters, a tab and a line of 5000 bytes, so neither
  // content nor length may upset the sealing or the reading back.
  const std::vector<std::string> kTexts = {"login user alpha ready", "第二行 中文", "third\tline with tab",
                                           std::string(5000, 'x')};
  for (const auto& text : kTexts) log(KVLOG_INFO).Write("%s", text.c_str());
  std::string path = log.GetFilePath();
  EXPECT_EQ(path.substr(path.size() - 5), ".elog");

  std::string raw = ReadWholeFile(path);
  ASSERT_FALSE(raw.empty());
  // Looking for the first ten bytes is enough to show a leak, even if a long text were split in
  // the file.
  for (const auto& text : kTexts) EXPECT_EQ(raw.find(text.substr(0, 10)), std::string::npos) << text;
  EXPECT_EQ(raw.find("alpha"), std::string::npos);

  auto lines = ReadLines(path, KeyFolder());
  ASSERT_EQ(lines.size(), kTexts.size());
  for (size_t i = 0; i < kTexts.size(); ++i) {
    EXPECT_EQ(lines[i].substr(lines[i].size() - kTexts[i].size()), kTexts[i]);
    EXPECT_NE(lines[i].find(" I "), std::string::npos);
  }

  // The key file is the owner's alone.
  struct stat st {};
  ASSERT_EQ(::stat((KeyFolder() + "/kvlog.key").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u);
  EXPECT_EQ(st.st_size, 32);

  // A second start reuses the key: lines of both runs read back from the one file.
  KVLogFini();
  ASSERT_TRUE(KVLogInit(LogFolder(), KVLOG_OPT_ALL, 255, TRUE, TRUE, 30, KeyFolder()));
  CKVLog again;
  ASSERT_TRUE(again.storage(LogFolder(), "KV", "Kv", TRUE, FALSE));
  again(KVLOG_FAILURE).Write("after restart");
  // The path is that of the first run, so the new line must be added behind the four old ones and
  // be readable with the same key. A fresh key or a truncated file would break this.
  lines = ReadLines(path, KeyFolder());
  ASSERT_EQ(lines.size(), kTexts.size() + 1);
  EXPECT_NE(lines.back().find("F after restart"), std::string::npos);
}

TEST_F(KVLogTest, ReaderFailsCleanlyOnAWrongKeyMissingKeyOrDamage) {
  ASSERT_TRUE(KVLogInit(LogFolder(), KVLOG_OPT_ALL, 255, TRUE, TRUE, 30, KeyFolder()));
  CKVLog log;
  ASSERT_TRUE(log.storage(LogFolder(), "KV", "Kv", TRUE, FALSE));
  log(KVLOG_INFO).Write("secret-free line one");
  log(KVLOG_INFO).Write("secret-free line two");
  std::string path = log.GetFilePath();
  KVLogFini();
  std::string raw = ReadWholeFile(path);

  std::vector<std::string> lines;
  std::string error;
  // Another installation's key.
  TempFolder other;
  // Starting the library with encryption is enough to create a key in the other folder; no line
  // has to be written.
  ASSERT_TRUE(KVLogInit(other / "Log", KVLOG_OPT_ALL, 255, TRUE, TRUE, 30, other / "Config"));
  KVLogFini();
  EXPECT_FALSE(KVLogReadFile(path, other / "Config", lines, error));
  EXPECT_NE(error.find("another key"), std::string::npos) << error;
  EXPECT_TRUE(lines.empty());
  // No key at all.
  EXPECT_FALSE(KVLogReadFile(path, other / "Nothing", lines, error));
  EXPECT_FALSE(error.empty());
  EXPECT_FALSE(fs::exists(other / "Nothing/kvlog.key")) << "the reader never makes a key";
  // A flipped byte inside the second record.
  std::string damaged = raw;
  // Counting from the end places the changed bit in the last record, the second of two. The reader
  // must notice a single wrong bit and name the record by a number that starts at 1.
  damaged[damaged.size() - 20] ^= 0x01;
  std::ofstream(m_temp / "damaged.elog", std::ios::binary) << damaged;
  EXPECT_FALSE(KVLogReadFile(m_temp / "damaged.elog", KeyFolder(), lines, error));
  EXPECT_NE(error.find("record 2"), std::string::npos) << error;
  // A file cut inside its last record (a crash while writing) gives the whole lines before the cut.
  std::ofstream(m_temp / "cut.elog", std::ios::binary) << raw.substr(0, raw.size() - 7);
  // A cut tail counts as success, unlike damage: the call returns true with the first line, and
  // the error text still reports the cut. Callers that look at the result alone will miss that
  // lines are lacking.
  EXPECT_TRUE(KVLogReadFile(m_temp / "cut.elog", KeyFolder(), lines, error));
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("line one"), std::string::npos);
  EXPECT_NE(error.find("cut short"), std::string::npos);
  // A file cut inside its head, its first line too, has no lines to give and is no plain log.
  for (size_t cut : {1, 5, 9, 10, 12}) {
    std::ofstream(m_temp / "head.elog", std::ios::binary | std::ios::trunc) << raw.substr(0, cut);
    EXPECT_FALSE(KVLogReadFile(m_temp / "head.elog", KeyFolder(), lines, error)) << cut;
    EXPECT_TRUE(lines.empty()) << cut;
    EXPECT_NE(error.find("head is cut short"), std::string::npos) << cut << ": " << error;
  }
}

TEST_F(KVLogTest, PlainUnlessEncryptionIsAskedFor) {
  // The key folder is given although encryption is off, so the check for a missing key file below
  // means something.
  ASSERT_TRUE(KVLogInit(LogFolder(), KVLOG_OPT_ALL, 255, FALSE, TRUE, 30, KeyFolder()));
  CKVLog log;
  ASSERT_TRUE(log.storage(LogFolder(), "KV", "Kv", TRUE, FALSE));
  log(KVLOG_INFO).Write("plain %s", "words");
  EXPECT_NE(ReadWholeFile(log.GetFilePath()).find("plain words\n"), std::string::npos);
  EXPECT_FALSE(fs::exists(KeyFolder() + "/kvlog.key")) << "no key is made for plain logs";
}

TEST_F(KVLogTest, ConcurrentWritersLoseNoLine) {
  for (BOOL encrypt : {FALSE, TRUE}) {
    TempFolder temp;
    ASSERT_TRUE(KVLogInit(temp / "Log", KVLOG_OPT_ALL, 255, encrypt, TRUE, 30, temp / "Config"));
    CKVLog log;
    ASSERT_TRUE(log.storage(temp / "Log", "KV", "Kv", TRUE, FALSE));
    CKVLog sameFile;  // a second object on the same file shares its writer
    // The name KV2 is not part of the file name because the last argument is FALSE, so both
    // objects resolve to the same path.
    ASSERT_TRUE(sameFile.storage(temp / "Log", "KV2", "Kv", TRUE, FALSE));
    constexpr int kThreads = 8;
    constexpr int kLines = 400;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
      threads.emplace_back([&, t] {
        CKVLog& target = (t % 2 == 0) ? log : sameFile;
        // The level depends on the thread: 0, 3 and 6 write notices, the others information lines.
        // The text carries the thread and line number, which makes each of the 3200 lines unique.
        for (int i = 0; i < kLines; ++i) target(t % 3 == 0 ? KVLOG_NOTICE : KVLOG_INFO).Write("t%d-i%d end", t, i);
      });
    }
    for (auto& thread : threads) thread.join();
    auto lines = ReadLines(log.GetFilePath(), temp / "Config");
    ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kLines)) << encrypt;
    std::set<std::string> seen;
    for (const auto& line : lines) {
      // The last " t" marks where the text begins, whatever the head contains. A line torn or
      // mixed with another would fail here or at the check of its ending.
      size_t at = line.rfind(" t");
      ASSERT_NE(at, std::string::npos) << line;
      ASSERT_EQ(line.substr(line.size() - 4), " end") << line;
      seen.insert(line.substr(at + 1));
    }
    // The total alone could hide one line lost and another doubled. As many distinct texts as
    // lines rules that out.
    EXPECT_EQ(seen.size(), static_cast<size_t>(kThreads * kLines));
    // The level chosen on one thread never leaks into another thread's line.
    for (const auto& line : lines) {
      // The number parse stops at the dash, so "t3-i5 end" yields thread 3, whose lines must carry
      // N.
      int t = std::stoi(line.substr(line.rfind(" t") + 2));
      EXPECT_NE(line.find(t % 3 == 0 ? "] N t" : "] I t"), std::string::npos) << line;
    }
    KVLogFini();
  }
}

TEST_F(KVLogTest, UnusableFolderFailsAndLinesGoToTheDefaults) {
  // The stand-in's own switch.
  KVLogSetFailure(TRUE);
  EXPECT_FALSE(KVLogInit(LogFolder(), KVLOG_OPT_ALL, 255, FALSE, TRUE, 30));
  CKVLog log;
  EXPECT_FALSE(log.storage(LogFolder(), "KV", "Kv", TRUE, FALSE));
  EXPECT_TRUE(log.GetFilePath().empty());
  KVLogSetFailure(FALSE);
  // A real condition: the folder's place is taken by a file.
  std::ofstream(m_temp / "taken") << "x";
  EXPECT_FALSE(KVLogInit(m_temp / "taken", KVLOG_OPT_ALL, 255, FALSE, TRUE, 30));
  // A path below a regular file cannot be created as a folder, so binding fails and the log stays
  // unbound for the checks that follow.
  EXPECT_FALSE(log.storage(m_temp / "taken/Log", "KV", "Kv", TRUE, FALSE));
  // An unbound log writes failures to the standard error and drops trace lines.
  testing::internal::CaptureStderr();
  log(KVLOG_FAILURE).Write("unbound failure %d", 1);
  log(KVLOG_TRACE).Write("unbound trace");
  std::string err = testing::internal::GetCapturedStderr();
  EXPECT_NE(err.find("unbound failure 1"), std::string::npos);
  EXPECT_EQ(err.find("unbound trace"), std::string::npos);
}

TEST_F(KVLogTest, NamedLinesReachTheBoundLog) {
  ASSERT_TRUE(KVLogInit(LogFolder(), KVLOG_OPT_ALL, 255, FALSE, TRUE, 30));
  CKVLog main;
  ASSERT_TRUE(main.storage(LogFolder(), "KV", "Kv", TRUE, FALSE));
  CKVLog ts;
  ASSERT_TRUE(ts.storage(LogFolder(), "TS", "Kv", TRUE, TRUE));
  // The line finds its file by the name given to storage, not by an object. The trace line is
  // dropped by mask 255, which leaves one line in the TS file.
  KVLogLine("KV", KVLOG_INFO, "to main %d", 1);
  KVLogLine("TS", KVLOG_NOTICE, "to trade %d", 2);
  KVLogLine("TS", KVLOG_TRACE, "trace is masked");
  auto mainLines = ReadLines(main.GetFilePath(), "");
  auto tsLines = ReadLines(ts.GetFilePath(), "");
  ASSERT_EQ(mainLines.size(), 1u);
  ASSERT_EQ(tsLines.size(), 1u);
  EXPECT_NE(mainLines[0].find("to main 1"), std::string::npos);
  EXPECT_NE(tsLines[0].find("to trade 2"), std::string::npos);
}

}  // namespace

namespace {

// Runs a command and gives its standard output and exit status.
std::string RunCommand(const std::string& command, int& status) {
  std::string out;
  std::FILE* pipe = ::popen(command.c_str(), "r");
  if (pipe == nullptr) return out;
  char buffer[4096];
  size_t n = 0;
  while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) out.append(buffer, n);
  // This is the raw wait status, not the exit code: 0 means a normal exit with code 0, and other
  // values should only be compared with 0. When the pipe cannot be opened, the status keeps the
  // caller's value.
  status = ::pclose(pipe);
  return out;
}

TEST_F(KVLogTest, ReaderToolPrintsTheLinesOfAnEncryptedLog) {
  ASSERT_TRUE(KVLogInit(LogFolder(), KVLOG_OPT_LEVEL, 255, TRUE, TRUE, 30, KeyFolder()));
  CKVLog log;
  ASSERT_TRUE(log.storage(LogFolder(), "KV", "Kv", TRUE, FALSE));
  log(KVLOG_INFO).Write("first %d", 1);
  log(KVLOG_FAILURE).Write("second 中文");
  std::string path = log.GetFilePath();
  // The library is closed before the tool starts, so the tool reads a finished file from another
  // process with nothing but the key folder to go by.
  KVLogFini();
  std::string tool = DistFolder().string() + "/kvlogread";
  // Starting from -1 keeps a command that could not be started from looking like a success.
  int status = -1;
  std::string out = RunCommand("'" + tool + "' --key-folder '" + KeyFolder() + "' '" + path + "'", status);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out, "I first 1\nF second 中文\n");
  TempFolder other;
  std::filesystem::create_directories(other.Path());
  out = RunCommand("'" + tool + "' --key-folder '" + other.Path() + "' '" + path + "' 2>/dev/null", status);
  EXPECT_NE(status, 0) << "no key: the tool fails";
  EXPECT_EQ(out, "");
}

// A batch holds its thread's lines and writes them together; a line another thread writes meanwhile goes after
// them, and the file keeps the order the lines were written in, plain or sealed.
TEST_F(KVLogTest, ABatchWritesItsLinesTogetherInTheOrderTheyWereWritten) {
  for (BOOL encrypt : {FALSE, TRUE}) {
    TempFolder temp;
    ASSERT_TRUE(KVLogInit(temp / "Log", KVLOG_OPT_LEVEL, 255, encrypt, TRUE, 30, temp / "Config"));
    CKVLog log;
    ASSERT_TRUE(log.storage(temp / "Log", "KV", "Kv", TRUE, FALSE));
    // Reads the file afresh on each call, so it shows what has really been written and not what a
    // batch still holds.
    auto lines = [&] { return ReadLines(log.GetFilePath(), temp / "Config"); };
    log(KVLOG_INFO).Write("before");
    {
      CKVLogLineBatch batch;
      log(KVLOG_INFO).Write("held 1");
      log(KVLOG_NOTICE).Write("held 2");
      EXPECT_EQ(lines(), std::vector<std::string>({"I before"})) << "held lines wait for the batch: " << encrypt;
      // Joining at once fixes the order: the other thread has written before the next check. Its
      // line forces out the two held ones first, although their batch is still open.
      std::thread([&] { log(KVLOG_INFO).Write("other thread"); }).join();
      EXPECT_EQ(lines(), std::vector<std::string>({"I before", "I held 1", "N held 2", "I other thread"}))
          << "another thread's line goes after the held ones: " << encrypt;
      log(KVLOG_INFO).Write("held 3");
      {
        CKVLogLineBatch inner;
        log(KVLOG_INFO).Write("held 4");
      }
      // Held 3 and held 4 are both still waiting here, so the file keeps its four lines. If the
      // inner batch wrote at its end, there would be six.
      EXPECT_EQ(lines().size(), 4u) << "an inner batch leaves the writing to the outer one: " << encrypt;
      batch.Flush();
      EXPECT_EQ(lines().size(), 6u) << encrypt;
      // No flush follows, so this line depends on the outer batch writing what it holds when its
      // scope ends, ahead of "after".
      log(KVLOG_INFO).Write("held 5");
    }
    log(KVLOG_INFO).Write("after");
    EXPECT_EQ(lines(), std::vector<std::string>({"I before", "I held 1", "N held 2", "I other thread", "I held 3",
                                                 "I held 4", "I held 5", "I after"}))
        << encrypt;
    KVLogFini();
  }
}

// A batch never holds more than a bounded amount: a long burst reaches the file while it is still written.
TEST_F(KVLogTest, ABatchWritesOnceItHoldsEightKilobytes) {
  ASSERT_TRUE(KVLogInit(LogFolder(), KVLOG_OPT_LEVEL, 255, FALSE, TRUE, 30, KeyFolder()));
  CKVLog log;
  ASSERT_TRUE(log.storage(LogFolder(), "KV", "Kv", TRUE, FALSE));
  const std::string text(99, 'x');  // 102 bytes a line with its head and end
  CKVLogLineBatch batch;
  size_t written = 0;
  int line = 0;
  // The count rises after each write, so it equals the number of lines written when the loop
  // stops. Eighty lines make 8160 bytes and stay held; the next makes 8262 and releases them. The
  // limit of 200 ends the loop if nothing is ever written.
  for (; line < 200 && written == 0; ++line) {
    log(KVLOG_INFO).Write("%s", text.c_str());
    written = ReadWholeFile(log.GetFilePath()).size();
  }
  EXPECT_EQ(line, 81) << "the 81st line passes 8192 bytes";
  EXPECT_EQ(written, 81u * 102u);
}

// Lines a batch holds when the program crashes are in the file afterwards: the crash handler writes them.
TEST_F(KVLogTest, LinesHeldByABatchAreWrittenWhenTheProgramCrashes) {
  const std::string folder = LogFolder();
  // The crash happens in a child process, so the test program survives and can look at the file
  // left behind.
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    // A core size of 0 keeps the intended crash from leaving a core file.
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    // _exit skips destructors and exit handlers, so the child does not remove the temporary folder
    // the parent still needs. Code 2 stands for a failed setup.
    if (!KVLogInit(folder, KVLOG_OPT_LEVEL, 255, FALSE, TRUE, 30)) _exit(2);
    CKVLog log;
    if (!log.storage(folder, "KV", "Kv", TRUE, FALSE)) _exit(2);
    if (!InstallCrashHandler(folder + "/crash", "crash")) _exit(2);
    CKVLogLineBatch batch;
    log(KVLOG_INFO).Write("held 1");
    log(KVLOG_INFO).Write("held 2");
    if (fs::exists(log.GetFilePath()) && fs::file_size(log.GetFilePath()) != 0) _exit(4);  // not held
    // Abort runs no destructors, so the batch cannot write its lines in the usual way at the end
    // of its scope. Only the crash handler is left to do it.
    std::abort();
  }
  int status = 0;
  waitpid(pid, &status, 0);
  // If the child ended by itself, the message shows its code: 2 for setup, 4 for lines that were
  // not held.
  ASSERT_TRUE(WIFSIGNALED(status)) << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  // The handler must let the process die of the original signal after writing, or the parent would
  // not see SIGABRT.
  EXPECT_EQ(WTERMSIG(status), SIGABRT);
  // The child's log object is out of reach in the parent, so the path is put together from the
  // naming rule.
  const std::string path = folder + "/Kv_" + DayText(std::time(nullptr)) + ".log";
  EXPECT_EQ(ReadWholeFile(path), "I held 1\nI held 2\n");
}

}  // namespace
