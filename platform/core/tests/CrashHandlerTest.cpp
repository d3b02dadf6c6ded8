#include "platform/core/CrashHandler.h"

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
#include <thread>
#include <vector>

#include "platform/core/FileSystem.h"
#include "platform/core/Module.h"
#include "platform/core/StrFormat.h"
#include "testsupport/TempFolder.h"

namespace {

volatile int g_zero = 0;
volatile int g_hundred = 100;
volatile int* volatile g_null = nullptr;
volatile int g_stopDepth = -1;

// The meant faults are kept out of the undefined-behaviour checks, so a sanitized build lets them reach the
// crash handler as the plain one does.
__attribute__((noinline, no_sanitize("undefined"))) void WriteNull(int value) { *g_null = value; }
__attribute__((noinline, no_sanitize("undefined"))) void DivideByZero() { g_stopDepth = g_hundred / g_zero; }

int Recurse(int depth) {
  volatile char pad[1024];
  pad[0] = static_cast<char>(depth);
  if (depth == g_stopDepth) return pad[0];
  return Recurse(depth + 1) + pad[0];
}

struct CrashCase {
  const char* name;
  int signal;
  const char* signalName;
  std::function<void()> crash;
};

// Runs the crash in a forked child with the handler installed; returns the child's wait status.
int CrashInChild(const std::string& folder, const std::function<void()>& crash, pid_t* childPid) {
  pid_t pid = fork();
  if (pid == 0) {
    rlimit noCore{0, 0};
    setrlimit(RLIMIT_CORE, &noCore);
    if (!InstallCrashHandler(folder, "UnhandledException")) _exit(2);
    crash();
    _exit(3);  // the crash did not happen
  }
  *childPid = pid;
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

std::string ExpectedLog(const std::string& folder, pid_t pid) {
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return StrFormat("%s/UnhandledException_%04d%02d%02d_%d.log", folder.c_str(), tm.tm_year + 1900, tm.tm_mon + 1,
                   tm.tm_mday, static_cast<int>(pid));
}

TEST(CrashHandler, WritesHeaderAndStackThenDiesOfTheSignal) {
  const std::vector<CrashCase> cases = {
      {"null write", SIGSEGV, "SIGSEGV", [] { WriteNull(1); }},
      {"abort", SIGABRT, "SIGABRT", [] { std::abort(); }},
      {"divide by zero", SIGFPE, "SIGFPE", [] { DivideByZero(); }},
      {"trap", SIGILL, "SIGILL", [] { __builtin_trap(); }},
      {"bus error", SIGBUS, "SIGBUS", [] { raise(SIGBUS); }},
      {"stack overflow", SIGSEGV, "SIGSEGV", [] { Recurse(0); }},
      {"crash on another thread", SIGSEGV, "SIGSEGV", [] { std::thread([] { WriteNull(2); }).join(); }},
  };
  const std::string exeName = std::filesystem::path(GetModuleFileName(nullptr)).filename().string();
  for (const auto& c : cases) {
    TempFolder dir;
    std::string folder = dir / "Log";
    pid_t pid = 0;
    int status = CrashInChild(folder, c.crash, &pid);
    ASSERT_TRUE(WIFSIGNALED(status)) << c.name << " exit " << (WIFEXITED(status) ? WEXITSTATUS(status) : -1);
    EXPECT_EQ(WTERMSIG(status), c.signal) << c.name;

    std::string log;
    ASSERT_TRUE(ReadFileContent(ExpectedLog(folder, pid), &log)) << c.name;
    EXPECT_NE(log.find(StrFormat("*** Unhandled %s (signal %d)", c.signalName, c.signal)), std::string::npos)
        << c.name << "\n" << log;
    EXPECT_NE(log.find(StrFormat("pid %d", static_cast<int>(pid))), std::string::npos) << log;
    // The header starts with the local date.
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    EXPECT_EQ(log.substr(0, 10), StrFormat("%04d-%02d-%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday)) << log;
    // The stack: the handler's and the crashing code's frames in this program at least, then the end marker.
    size_t frames = 0;
    for (size_t at = log.find(exeName); at != std::string::npos; at = log.find(exeName, at + 1)) ++frames;
    EXPECT_GE(frames, 2u) << c.name << "\n" << log;
    size_t lines = 0;
    for (char ch : log) lines += ch == '\n';
    EXPECT_GE(lines, 5u) << c.name << "\n" << log;
    EXPECT_NE(log.find("*** end of stack ***"), std::string::npos) << c.name;
  }
}

TEST(CrashHandler, NormalExitLeavesNoEmptyLog) {
  TempFolder dir;
  pid_t pid = fork();
  if (pid == 0) {
    bool ok = InstallCrashHandler(dir / "Log", "UnhandledException") && PathExists(GetCrashLogPath());
    std::exit(ok ? 0 : 1);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
  EXPECT_TRUE(FolderExists(dir / "Log"));
  EXPECT_TRUE(FindFiles(dir / "Log", "*.*").empty());
}

TEST(CrashHandler, UnusableFolderIsReported) {
  TempFolder dir;
  dir.Write("file", "x");
  pid_t pid = fork();
  if (pid == 0) _exit(InstallCrashHandler(dir / "file/Log", "X") ? 1 : 0);
  int status = 0;
  waitpid(pid, &status, 0);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
