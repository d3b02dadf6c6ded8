// The exception logger in child processes that fault: the day's report file after the folder and prefix are
// set, a second report appended after its line of hyphens, the standard error before a folder is set, the
// previous handler called after the report, and the crash handler of the start-up taking over.

#include "util/ExceptionLogger.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <stdlib.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <optional>
#include <cstdlib>
#include <string>

#include "platform/core/CrashHandler.h"
#include "platform/core/StrFormat.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

volatile int* volatile g_null = nullptr;
volatile int g_zero = 0;
volatile int g_result = 0;

__attribute__((noinline, no_sanitize("undefined"))) void WriteThroughNull() { *g_null = 1; }
__attribute__((noinline, no_sanitize("undefined"))) void DivideByZero() { g_result = 100 / g_zero; }

constexpr const char* kFolderVariable = "VK_EXCEPTION_LOGGER_TEST_FOLDER";

// A folder the test and its death-test children share: a child runs the test again from its start and finds
// the parent's folder in the environment.
class SharedFolder {
 public:
  SharedFolder() {
    if (const char* given = getenv(kFolderVariable)) {
      path_ = given;
      return;
    }
    owned_.emplace("vklogger");
    path_ = owned_->Path();
    setenv(kFolderVariable, path_.c_str(), 1);
  }
  ~SharedFolder() {
    if (owned_) unsetenv(kFolderVariable);
  }
  std::string operator/(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
  std::optional<TempFolder> owned_;  // made by the parent only; a child leaves it to the parent
};

std::string Today() {
  const std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  return StrFormat("%04d%02d%02d", tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday);
}

size_t Count(const std::string& text, const std::string& piece) {
  size_t n = 0;
  for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1)) ++n;
  return n;
}

const std::string kSeparator = std::string(72, '-') + "\n";

void ReportTo(const std::string& folder) {
  CExceptionLogger::SetLogFolder(folder);
  CExceptionLogger::SetLogPrefix("kv");
  CExceptionLogger::InstallFilter();
}

// Faults in child processes.
class ExceptionLoggerFaultTest : public ::testing::Test {
 protected:
  void SetUp() override {
#if defined(__SANITIZE_ADDRESS__)
    // The threadsafe style runs each fault in a fresh start of this program: there the address checker leaves
    // the fatal signals to the program, so the handler before ours is the system's as in a plain build.
    const char* options = std::getenv("ASAN_OPTIONS");
    setenv("ASAN_OPTIONS",
           (std::string(options ? options : "") +
            ":handle_segv=0:handle_sigbus=0:handle_sigfpe=0:handle_sigill=0:handle_abort=0")
               .c_str(),
           1);
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
  }
};

TEST_F(ExceptionLoggerFaultTest, FaultsAreReportedInTheDayFileOneAfterTheOther) {
  SharedFolder dir;
  const std::string report = dir / "Log" + "/kv" + Today() + ".rpt";
  EXPECT_EXIT((ReportTo(dir / "Log"), WriteThroughNull()), ::testing::KilledBySignal(SIGSEGV), "");
  std::string text = ReadWholeFile(report);
  ASSERT_FALSE(text.empty()) << report;
  EXPECT_EQ(text.rfind(kSeparator, 0), 0u) << "a report starts with its line of hyphens";
  EXPECT_NE(text.find("] Exception from [ExceptionLogger]\n"), std::string::npos) << text;
  EXPECT_NE(text.find("Exception code: 0000000B SIGSEGV\n"), std::string::npos) << text;
  // The faulting instruction lies in this program: its module and offset are named.
  const std::string program = fs::read_symlink("/proc/self/exe").filename().string();
  const size_t fault = text.find("Fault address:  ");
  ASSERT_NE(fault, std::string::npos);
  EXPECT_NE(text.substr(fault, text.find('\n', fault) - fault).find(program + "+0x"), std::string::npos) << text;
  EXPECT_NE(text.find("Access address: 0000000000000000"), std::string::npos) << "the null write";
  EXPECT_NE(text.find("\nRegisters:\n"), std::string::npos);
#if defined(__x86_64__)
  EXPECT_NE(text.find("CS:RIP:"), std::string::npos) << text;
#endif
  const size_t stack = text.find("\nCall stack:\n");
  ASSERT_NE(stack, std::string::npos);
  EXPECT_GE(Count(text.substr(stack), program + "+0x"), 2u) << "the faulting frame and its callers: " << text;

  // A second fault the same day is appended after a new line of hyphens.
  EXPECT_EXIT((ReportTo(dir / "Log"), abort()), ::testing::KilledBySignal(SIGABRT), "");
  text = ReadWholeFile(report);
  EXPECT_EQ(Count(text, kSeparator), 2u);
  const size_t second = text.find(kSeparator, kSeparator.size());
  EXPECT_NE(text.find("Exception code: 0000000B SIGSEGV"), std::string::npos);
  EXPECT_NE(text.find("Exception code: 00000006 SIGABRT", second), std::string::npos) << text;
  EXPECT_EQ(text.find("Access address", second), std::string::npos) << "an abort touched no address";
}

TEST_F(ExceptionLoggerFaultTest, EachFatalSignalIsReportedAndStillEndsTheProcess) {
  struct Case {
    const char* name;
    int signal;
    void (*crash)();
    const char* code;
  };
  const Case cases[] = {
      {"divide by zero", SIGFPE, [] { DivideByZero(); }, "Exception code: 00000008 SIGFPE"},
      {"trap", SIGILL, [] { __builtin_trap(); }, "Exception code: 00000004 SIGILL"},
      {"bus error", SIGBUS, [] { raise(SIGBUS); }, "Exception code: 00000007 SIGBUS"},
  };
  for (const Case& c : cases) {
    SharedFolder dir;
    EXPECT_EXIT((ReportTo(dir / "Log"), c.crash()), ::testing::KilledBySignal(c.signal), "") << c.name;
    EXPECT_NE(ReadWholeFile(dir / "Log" + "/kv" + Today() + ".rpt").find(c.code), std::string::npos) << c.name;
  }
}

TEST_F(ExceptionLoggerFaultTest, BeforeAFolderIsSetTheReportGoesToStandardError) {
  SharedFolder dir;
  EXPECT_EXIT((CExceptionLogger::InstallFilter(), WriteThroughNull()), ::testing::KilledBySignal(SIGSEGV),
              "(^|\n)-{72}\n\\[[0-9]{2}:[0-9]{2}:[0-9]{2}\\] Exception from \\[ExceptionLogger\\]\n"
              "Exception code: 0000000B SIGSEGV\nFault address:  [0-9A-F]{16} .*Call stack:");
  EXPECT_TRUE(fs::is_empty(dir / "")) << "no file anywhere of the test's";
}

TEST_F(ExceptionLoggerFaultTest, ThePreviousHandlerRunsAfterTheReport) {
  SharedFolder dir;
  auto install = [&] {
    struct sigaction previous{};
    previous.sa_handler = [](int) { _exit(42); };
    sigemptyset(&previous.sa_mask);
    sigaction(SIGSEGV, &previous, nullptr);
    ReportTo(dir / "Log");
  };
  EXPECT_EXIT((install(), WriteThroughNull()), ::testing::ExitedWithCode(42), "");
  EXPECT_NE(ReadWholeFile(dir / "Log" + "/kv" + Today() + ".rpt").find("SIGSEGV"), std::string::npos);
}

TEST_F(ExceptionLoggerFaultTest, TheStartUpsCrashHandlerTakesOver) {
  SharedFolder dir;
  auto install = [&] {
    ReportTo(dir / "Log");
    InstallCrashHandler(dir / "Crash", "UnhandledException");
  };
  EXPECT_EXIT((install(), WriteThroughNull()), ::testing::KilledBySignal(SIGSEGV), "Unhandled Exception");
  EXPECT_FALSE(fs::exists(dir / "Log" + "/kv" + Today() + ".rpt"));
  EXPECT_FALSE(fs::is_empty(dir / "Crash"));
}

TEST(ExceptionLoggerTest, FoldersNamesAndModules) {
  SharedFolder dir;
  // Separators written twice or as backslashes read as one; the missing folders are made.
  CExceptionLogger::SetLogFolder(dir / "" + "/LOG//day\\reports");
  CExceptionLogger::SetLogPrefix("kv");
  EXPECT_TRUE(fs::is_directory(dir / "LOG/day/reports"));
  EXPECT_EQ(CExceptionLogger::GetReportPath(), dir / "LOG/day/reports/kv" + Today() + ".rpt");
  // A report written without a signal: the source null reads "?".
  EXPECT_TRUE(CExceptionLogger::WriteReport(nullptr, SIGUSR1, nullptr, nullptr));
  const std::string text = ReadWholeFile(CExceptionLogger::GetReportPath());
  EXPECT_NE(text.find("] Exception from [?]\nException code: 0000000A User defined signal 1\n"), std::string::npos)
      << text;
  CExceptionLogger::SetLogFolder("");
  EXPECT_EQ(CExceptionLogger::GetReportPath(), "");

  struct Name {
    int signal;
    const char* name;
  };
  for (const Name& n : {Name{SIGSEGV, "SIGSEGV"}, Name{SIGABRT, "SIGABRT"}, Name{SIGTRAP, "SIGTRAP"},
                        Name{SIGUSR1, "User defined signal 1"}, Name{0, ""}, Name{999, ""}}) {
    EXPECT_STREQ(CExceptionLogger::ExceptionCodeName(n.signal), n.name) << n.signal;
  }

  char module[256];
  std::uintptr_t offset = 0;
  ASSERT_TRUE(CExceptionLogger::GetLogicalAddress(reinterpret_cast<const void*>(&Today), module, sizeof module,
                                                  &offset));
  EXPECT_EQ(fs::path(module).filename(), fs::read_symlink("/proc/self/exe").filename());
  EXPECT_GT(offset, 0u);
  int onTheStack = 0;
  EXPECT_FALSE(CExceptionLogger::GetLogicalAddress(&onTheStack, module, sizeof module, &offset));
  EXPECT_FALSE(CExceptionLogger::GetLogicalAddress(nullptr, module, sizeof module, &offset));
}

TEST(ExceptionLoggerTest, UninstallingLeavesALaterHandlerInPlace) {
  auto current = [] {
    struct sigaction now{};
    sigaction(SIGBUS, nullptr, &now);
    return now.sa_handler;
  };
  struct sigaction saved{};
  sigaction(SIGBUS, nullptr, &saved);
  void (*first)(int) = [](int) {};
  void (*later)(int) = [](int) { _exit(3); };
  signal(SIGBUS, first);
  CExceptionLogger::InstallFilter();
  EXPECT_NE(current(), first);
  CExceptionLogger::UninstallFilter();
  EXPECT_EQ(current(), first) << "the replaced handler is back";
  CExceptionLogger::InstallFilter();
  signal(SIGBUS, later);
  CExceptionLogger::UninstallFilter();
  EXPECT_EQ(current(), later) << "a handler installed after the logger stays";
  sigaction(SIGBUS, &saved, nullptr);
}

}  // namespace
