// The program's crash log and its four logs: a faulting child leaves the stack under Log, and the logs are
// opened with the kv.ini values.
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/AppLogs.h"
#include "app/ShellConstants.h"
#include "ext/base/KVLog.h"
#include "platform/core/CrashHandler.h"
#include "platform/core/FileSystem.h"
#include "platform/core/Module.h"
#include "platform/core/StrFormat.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

volatile int* volatile g_nowhere = nullptr;
volatile int g_zero = 0;
volatile int g_result = 0;
volatile int g_never = -1;

// The faults are meant: the undefined-behaviour checks of a sanitized build must let them reach the handler.
__attribute__((noinline, no_sanitize("undefined"))) void WriteNowhere() { *g_nowhere = 1; }
__attribute__((noinline, no_sanitize("undefined"))) void DivideByZero() { g_result = 7 / g_zero; }

int Deep(int depth) {
  volatile char pad[2048];
  pad[0] = static_cast<char>(depth);
  if (depth == g_never) return pad[0];
  return Deep(depth + 1) + pad[0];
}

std::string Today() {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return StrFormat("%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

TEST(ProgramCrashLog, AFaultingChildLeavesItsStackUnderLog) {
  struct Row {
    const char* what;
    int signal;
    std::function<void()> crash;
  };
  const std::vector<Row> rows = {
      {"write through a null pointer", SIGSEGV, [] { WriteNowhere(); }},
      {"division by zero", SIGFPE, [] { DivideByZero(); }},
      {"stack overflow", SIGSEGV, [] { g_result = Deep(0); }},
      {"abort", SIGABRT, [] { std::abort(); }},
  };
  const std::string exeName = fs::path(GetModuleFileName(nullptr)).filename().string();
  for (const Row& r : rows) {
    TempFolder install("crashlog");
    const std::string logFolder = install.Path() + "/Log";
    pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      rlimit noCore{0, 0};
      setrlimit(RLIMIT_CORE, &noCore);
      if (!InstallProgramCrashHandler(logFolder)) _exit(2);
      r.crash();
      _exit(3);
    }
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status)) << r.what;
    EXPECT_EQ(WTERMSIG(status), r.signal) << r.what;

    const std::string path = StrFormat("%s/%s/%s_%s_%d.log", logFolder.c_str(), kCrashLogFolder, kCrashLogPrefix,
                                       Today().c_str(), static_cast<int>(pid));
    std::string log;
    ASSERT_TRUE(ReadFileContent(path, &log)) << r.what << ": no " << path;
    size_t frames = 0;
    for (size_t at = log.find(exeName); at != std::string::npos; at = log.find(exeName, at + 1)) ++frames;
    EXPECT_GE(frames, 2u) << r.what << "\n" << log;
    EXPECT_NE(log.find("*** Unhandled Exception! See console output for more infos!"), std::string::npos) << log;
    EXPECT_NE(log.find(StrFormat("   ExpCode: 0x%8.8X", static_cast<unsigned>(r.signal))), std::string::npos) << log;
    EXPECT_NE(log.find("   Please report!"), std::string::npos) << log;
  }
}

TEST(ProgramCrashLog, AHandlerReplacedByALibraryIsPutBack) {
  TempFolder install("crashlock");
  const std::string logFolder = install.Path() + "/Log";
  pid_t pid = fork();
  ASSERT_GE(pid, 0);
  if (pid == 0) {
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (ReassertCrashHandler()) _exit(4);  // nothing installed yet: nothing to put back
    if (!InstallProgramCrashHandler(logFolder)) _exit(2);
    if (ReassertCrashHandler()) _exit(5);  // still ours
    std::signal(SIGSEGV, SIG_DFL);          // what a library might do
    if (!ReassertCrashHandler()) _exit(6);
    WriteNowhere();
    _exit(3);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFSIGNALED(status)) << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
  EXPECT_EQ(WTERMSIG(status), SIGSEGV);
  std::string log;
  EXPECT_TRUE(ReadFileContent(StrFormat("%s/%s/%s_%s_%d.log", logFolder.c_str(), kCrashLogFolder, kCrashLogPrefix,
                                        Today().c_str(), static_cast<int>(pid)),
                              &log));
  EXPECT_NE(log.find("*** Unhandled SIGSEGV"), std::string::npos) << log;
}

TEST(ProgramLogs, OpenWithTheKvIniLevelAndEncryption) {
  struct Row {
    DWORD level;
    DWORD lineLevel;
    bool written;
  };
  const std::vector<Row> rows = {
      {64, 64, true}, {64, 256, false}, {64, 8, false}, {255, 8, true}, {511, 256, true},
  };
  for (const Row& r : rows) {
    TempFolder folder("programlogs");
    ASSERT_TRUE(OpenProgramLogs(folder.Path(), r.level, false, 30));
    const std::string marker = StrFormat("line-%u-of-%u", static_cast<unsigned>(r.lineLevel),
                                         static_cast<unsigned>(r.level));
    MainLog()(r.lineLevel).Write("%s", marker.c_str());
    std::string path = MainLog().GetFilePath();
    EXPECT_EQ(fs::path(path).parent_path(), fs::path(folder.Path()));
    EXPECT_EQ(fs::path(path).filename().string(), "Kv_" + Today() + ".log");
    std::string content;
    ReadFileContent(path, &content);
    EXPECT_EQ(content.find(marker) != std::string::npos, r.written) << marker << "\n" << content;
    KVLogFini();
  }
  // The four logs keep apart by prefix and name.
  TempFolder folder("programlogs4");
  ASSERT_TRUE(OpenProgramLogs(folder.Path(), 255, false, 30));
  const std::vector<std::pair<CKVLog*, std::string>> logs = {
      {&MainLog(), "Kv_" + Today() + ".log"},
      {&TradeServiceLog(), "Kv_TS_" + Today() + ".log"},
      {&WebTradeLog(), "WT_REvoru_" + Today() + ".log"},
      {&MitLog(), "MIT_ZAZarav_" + Today() + ".log"},
  };
  for (const auto& [log, name] : logs) EXPECT_EQ(fs::path(log->GetFilePath()).filename().string(), name);
  KVLogFini();
}

}  // namespace
