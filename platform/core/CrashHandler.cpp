/*
 * Writes a crash report from inside a signal handler, where allocating, locking and most library
 * calls are not allowed. InstallCrashHandler does such work ahead, under g_installMutex: it opens
 * the log, notes the UTC offset, loads the unwinder and sets the alternate stack before it points
 * the crash signals at OnCrash. OnCrash reads the prepared globals without the mutex, appends the
 * report and raises the signal again. ReassertCrashHandler can take the signals back later, and
 * RemoveEmptyLog deletes an unused log at exit.
 */
#include "platform/core/CrashHandler.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>

#include "platform/core/FileSystem.h"
#include "platform/core/SignalSafeText.h"
#include "platform/core/StrFormat.h"

namespace {

const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kMaxFrames = 128;

// Everything the handler touches is prepared before a crash; the handler itself only formats into fixed
// buffers and calls async-signal-safe functions.
int g_fd = -1;
long g_utcOffsetSeconds = 0;
// Set by the first crash and never cleared, so the process writes at most one report.
std::atomic<bool> g_handling{false};
std::atomic<void (*)()> g_writeHook{nullptr};
// On the installing thread the handler runs here, so the array must hold the handler's frame list
// and text buffers and the stack of whatever it calls.
alignas(16) char g_altStack[1 << 16];
std::mutex g_installMutex;
std::string g_logPath;
bool g_atExitRegistered = false;

const char* SignalName(int sig) {
  switch (sig) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    default: return "signal";
  }
}

// Local date and time from the epoch with the offset taken at install, since localtime_r is not
// async-signal-safe.
void AddTimestamp(SignalSafeText& line) {
  const CivilTime t = LocalCivilTimeNow(g_utcOffsetSeconds);
  line.AddUnsigned(static_cast<unsigned>(t.year), 10, 4);
  line.Add("-");
  line.AddUnsigned(static_cast<unsigned>(t.month), 10, 2);
  line.Add("-");
  line.AddUnsigned(static_cast<unsigned>(t.day), 10, 2);
  line.Add(" ");
  line.AddUnsigned(static_cast<unsigned>(t.hour), 10, 2);
  line.Add(":");
  line.AddUnsigned(static_cast<unsigned>(t.minute), 10, 2);
  line.Add(":");
  line.AddUnsigned(static_cast<unsigned>(t.second), 10, 2);
}

void OnCrash(int sig, siginfo_t* info, void*) {
  // A second crash while the first is being written (another thread, or the writing itself) goes straight
  // to the default action.
  if (!g_handling.exchange(true) && g_fd >= 0) {
    // Loaded once, so the pointer tested is the one called even if SetCrashWriteHook swaps it
    // meanwhile.
    if (auto hook = g_writeHook.load()) hook();
    SignalSafeText line;
    AddTimestamp(line);
    line.Add(" *** Unhandled ");
    line.Add(SignalName(sig));
    line.Add(" (signal ");
    line.AddUnsigned(static_cast<unsigned>(sig), 10, 1);
    line.Add(") at address 0x");
    line.AddUnsigned(reinterpret_cast<unsigned long long>(info ? info->si_addr : nullptr), 16, 1);
    line.Add(", code ");
    line.AddUnsigned(static_cast<unsigned>(info ? info->si_code : 0), 10, 1);
    line.Add(", pid ");
    line.AddUnsigned(static_cast<unsigned>(getpid()), 10, 1);
    line.Add(", thread ");
    line.AddUnsigned(static_cast<unsigned>(gettid()), 10, 1);
    line.Add(" ***\n");
    WriteAll(g_fd, line);
    void* frames[kMaxFrames];
    int n = backtrace(frames, kMaxFrames);
    // Writes straight to the descriptor; backtrace_symbols would allocate its result, which can
    // deadlock when the crash struck inside malloc.
    backtrace_symbols_fd(frames, n, g_fd);
    WriteAll(g_fd, "*** end of stack ***\n", 21);
    // The closing notice, in the log and on the standard error, for whoever watches the program end.
    SignalSafeText notice;
    notice.Add("*** Unhandled Exception! See console output for more infos!\n   ExpCode: 0x");
    notice.AddUnsigned(static_cast<unsigned>(sig), 16, 8, true);
    notice.Add("\n   ExpFlags: ");
    int code = info ? info->si_code : 0;
    // si_code is negative for a signal sent by a thread, for example -6 (SI_TKILL) after abort(),
    // so the sign is written apart from the digits.
    if (code < 0) notice.Add("-");
    notice.AddUnsigned(static_cast<unsigned>(code < 0 ? -code : code), 10, 1);
    notice.Add("\n   ExpAddress: 0x");
    notice.AddUnsigned(reinterpret_cast<unsigned long long>(info ? info->si_addr : nullptr), 16, 8, true);
    notice.Add("\n   Please report!\n");
    WriteAll(g_fd, notice);
    WriteAll(STDERR_FILENO, notice);
    fsync(g_fd);
  }
  // The handler was installed with SA_RESETHAND, so the default action is back: raise it again.
  signal(sig, SIG_DFL);
  // The signal is blocked while its own handler runs, so this one stays pending and ends the
  // process when OnCrash returns.
  raise(sig);
}

}  // namespace

void SetCrashWriteHook(void (*hook)()) { g_writeHook.store(hook); }

namespace {

struct sigaction CrashAction() {
  struct sigaction action {};
  action.sa_sigaction = OnCrash;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
  // No further signals are blocked: a different crash signal during the writing still enters
  // OnCrash, where g_handling sends it past the report.
  sigemptyset(&action.sa_mask);
  return action;
}

void InstallHandlers() {
  struct sigaction action = CrashAction();
  for (int sig : kSignals) sigaction(sig, &action, nullptr);
}

// Runs from exit(), which a fatal signal bypasses, so a crash report is not touched here.
void RemoveEmptyLog() {
  std::lock_guard<std::mutex> lock(g_installMutex);
  struct stat st {};
  if (g_fd >= 0 && fstat(g_fd, &st) == 0 && st.st_size == 0) unlink(g_logPath.c_str());
}

}  // namespace

// The steps that can fail come before the globals change, so a failed second call leaves the
// earlier log and handlers in use.
bool InstallCrashHandler(const std::string& logFolder, const std::string& prefix) {
  std::lock_guard<std::mutex> lock(g_installMutex);
  if (!CreateFolderTree(logFolder)) return false;
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  std::string path = StrFormat("%s/%s_%04d%02d%02d_%d.log", logFolder.c_str(), prefix.c_str(), tm.tm_year + 1900,
                               tm.tm_mon + 1, tm.tm_mday, static_cast<int>(getpid()));
  int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  if (fd < 0) return false;

  // The first backtrace loads the unwinder (which allocates): do it now, not in the handler.
  void* warmUp[4];
  backtrace(warmUp, 4);

  stack_t stack{};
  stack.ss_sp = g_altStack;
  stack.ss_size = sizeof g_altStack;
  stack.ss_flags = 0;
  if (sigaltstack(&stack, nullptr) != 0) {
    close(fd);
    return false;
  }

  int oldFd = g_fd;
  struct stat st {};
  if (oldFd >= 0 && fstat(oldFd, &st) == 0 && st.st_size == 0) unlink(g_logPath.c_str());
  g_utcOffsetSeconds = tm.tm_gmtoff;
  g_logPath = path;
  g_fd = fd;
  // g_fd already names the new log, so a crash from here on does not pick up the closed
  // descriptor.
  if (oldFd >= 0) close(oldFd);

  InstallHandlers();
  if (!g_atExitRegistered) {
    std::atexit(RemoveEmptyLog);
    g_atExitRegistered = true;
  }
  return true;
}

std::string GetCrashLogPath() {
  std::lock_guard<std::mutex> lock(g_installMutex);
  return g_logPath;
}

bool ReassertCrashHandler() {
  std::lock_guard<std::mutex> lock(g_installMutex);
  if (g_fd < 0) return false;
  bool restored = false;
  struct sigaction action = CrashAction();
  for (int sig : kSignals) {
    struct sigaction current {};
    if (sigaction(sig, nullptr, &current) != 0) continue;
    // sa_sigaction may share storage with sa_handler, so the flag is tested first to know which of
    // the two is set.
    if ((current.sa_flags & SA_SIGINFO) != 0 && current.sa_sigaction == OnCrash) continue;
    sigaction(sig, &action, nullptr);
    restored = true;
  }
  return restored;
}
