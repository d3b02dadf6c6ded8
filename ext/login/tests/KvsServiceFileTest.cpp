// The login service's file at its size limit: a file up to the limit loads, a larger one is refused with a
// logged line (by the login and by a password change, which leaves it as it is), and a large file of many
// accounts loads in a few times its size.

#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/login/KvsServiceFile.h"
#include "platform/core/StrFormat.h"
#include "testsupport/TempFolder.h"

namespace {

std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// A service file of exactly size bytes: one account, then a comment that pads it.
std::string ServiceTextOfSize(std::uintmax_t size) {
  const std::string head = "<KvsService><Account Name=\"edge\"/><!--";
  const std::string tail = "--></KvsService>";
  return head + std::string(size - head.size() - tail.size(), 'x') + tail;
}

// The peak resident memory a child process adds by running work, in bytes: the child's peak against that of a
// child that runs nothing (both start as copies of this process).
template <class Work>
long PeakBytesOf(Work work) {
  auto childPeak = [](auto&& run) -> long {
    const pid_t pid = fork();
    if (pid == 0) _exit(run() ? 0 : 1);
    int status = 0;
    rusage usage{};
    if (pid < 0 || wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
      return -1;
    }
    return usage.ru_maxrss * 1024L;
  };
  const long idle = childPeak([] { return true; });
  const long busy = childPeak(work);
  return idle < 0 || busy < 0 ? -1 : busy - idle;
}

}  // namespace

TEST(KvsServiceFileTest, AFileOverTheLimitIsRefusedWithALoggedLineAndAPasswordChangeLeavesItAsItIs) {
  TempFolder dir;
  const std::string logs = dir / "Log";
  ASSERT_TRUE(KVLogInit(logs, KVLOG_OPT_ALL, 255, FALSE, TRUE, 0));
  CKVLog mainLog;
  ASSERT_TRUE(mainLog.storage(logs, KVLOG_MAIN, "Kv", FALSE, FALSE));
  const struct {
    std::uintmax_t size;
    bool loads;
  } kCases[] = {{CKvsServiceFile::kMaxFileBytes, true}, {CKvsServiceFile::kMaxFileBytes + 1, false}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.size);
    const std::string file = dir.Write(CKvsServiceFile::kFileName, ServiceTextOfSize(c.size));
    ASSERT_EQ(std::filesystem::file_size(file), c.size);
    CKvsServiceFile service;
    std::string error;
    EXPECT_EQ(service.Load(file, &error) != FALSE, c.loads) << error;
    EXPECT_EQ(service.FindAccount("edge") != nullptr, c.loads);
    const bool changed = CKvsServiceFile::SetPassword(file, "edge", "Pass-Word-1", &error, 1) != FALSE;
    EXPECT_EQ(changed, c.loads) << error;
    if (c.loads) continue;
    EXPECT_NE(error.find("larger than"), std::string::npos) << error;
    EXPECT_EQ(std::filesystem::file_size(file), c.size) << "the refused file is left as it is";
    const std::string log = ReadAll(mainLog.GetFilePath());
    EXPECT_NE(log.find("KVS service file refused: " + file), std::string::npos) << log;
  }
  KVLogFini();
}

TEST(KvsServiceFileTest, AFileOfManyAccountsLoadsInAFewTimesItsSize) {
  TempFolder dir;
  // The smallest account an entry can be, which costs the most per byte; as many as the limit holds.
  std::string text = "<KvsService>\n";
  int accounts = 0;
  while (text.size() + 64 < CKvsServiceFile::kMaxFileBytes) {
    text += StrFormat("<Account Name=\"u%d\"/>\n", accounts++);
  }
  text += "</KvsService>\n";
  const std::string file = dir.Write(CKvsServiceFile::kFileName, text);
  const std::string last = StrFormat("u%d", accounts - 1);
  const long peak = PeakBytesOf([&] {
    CKvsServiceFile service;
    std::string error;
    return service.Load(file, &error) && service.FindAccount(last) != nullptr && service.GetMessages().empty();
  });
  // Against what holding the file's bytes takes in the same build (a checker's shadow memory grows both alike).
  const long bytes = PeakBytesOf([&] { return ReadAll(file).size() == text.size(); });
  ASSERT_GT(peak, 0) << "the load in the child failed";
  ASSERT_GT(bytes, 0) << "the read in the child failed";
  // The parsed document is a node and an attribute per entry, some four times the entry's bytes, beside the
  // file's bytes; a record's maps and lists per entry took twenty-five times and more.
  EXPECT_LT(peak, 8 * bytes) << peak << " bytes for a file of " << text.size() << " (" << bytes << " to hold it)";
}
