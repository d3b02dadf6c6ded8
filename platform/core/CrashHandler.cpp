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
#include "platform/core/StrFormat.h"

namespace {

const int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr int kMaxFrames = 128;

// Everything the handler touches is prepared before a crash; the handler itself only formats into fixed
// buffers and calls async-signal-safe functions.
int g_fd = -1;
long g_utcOffsetSeconds = 0;
std::atomic<bool> g_handling{false};
alignas(16) char g_altStack[1 << 16];
std::mutex g_installMutex;
std::string g_logPath;
bool g_atExitRegistered = false;

// A fixed buffer with append-only formatting that never allocates.
struct LineBuffer {
  char text[512];
  size_t len = 0;
  void Add(const char* s) {
    while (*s && len < sizeof text - 1) text[len++] = *s++;
  }
  void AddUnsigned(unsigned long long v, unsigned base, int minDigits, bool upper = false) {
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char digits[32];
    int n = 0;
    do {
      digits[n++] = set[v % base];
      v /= base;
    } while (v != 0 && n < 32);
    while (n < minDigits && n < 32) digits[n++] = '0';
    while (n > 0 && len < sizeof text - 1) text[len++] = digits[--n];
  }
};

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
void AddTimestamp(LineBuffer& line) {
  long long t = static_cast<long long>(time(nullptr)) + g_utcOffsetSeconds;
  long long days = t / 86400;
  long long secs = t % 86400;
  if (secs < 0) {
    secs += 86400;
    --days;
  }
  // Civil date from a day count (proleptic Gregorian calendar).
  long long z = days + 719468;
  long long era = (z >= 0 ? z : z - 146096) / 146097;
  long long doe = z - era * 146097;
  long long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  long long y = yoe + era * 400;
  long long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  long long mp = (5 * doy + 2) / 153;
  long long d = doy - (153 * mp + 2) / 5 + 1;
  long long m = mp < 10 ? mp + 3 : mp - 9;
  if (m <= 2) ++y;
  line.AddUnsigned(static_cast<unsigned long long>(y), 10, 4);
  line.Add("-");
  line.AddUnsigned(static_cast<unsigned long long>(m), 10, 2);
  line.Add("-");
  line.AddUnsigned(static_cast<unsigned long long>(d), 10, 2);
  line.Add(" ");
  line.AddUnsigned(static_cast<unsigned long long>(secs / 3600), 10, 2);
  line.Add(":");
  line.AddUnsigned(static_cast<unsigned long long>(secs / 60 % 60), 10, 2);
  line.Add(":");
  line.AddUnsigned(static_cast<unsigned long long>(secs % 60), 10, 2);
}

void WriteAll(int fd, const char* data, size_t len) {
  while (len > 0) {
    ssize_t n = write(fd, data, len);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return;
    data += n;
    len -= static_cast<size_t>(n);
  }
}

void OnCrash(int sig, siginfo_t* info, void*) {
  // A second crash while the first is being written (another thread, or the writing itself) goes straight
  // to the default action.
  if (!g_handling.exchange(true) && g_fd >= 0) {
    LineBuffer line;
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
    WriteAll(g_fd, line.text, line.len);
    void* frames[kMaxFrames];
    int n = backtrace(frames, kMaxFrames);
    backtrace_symbols_fd(frames, n, g_fd);
    WriteAll(g_fd, "*** end of stack ***\n", 21);
    // The closing notice, in the log and on the standard error, for whoever watches the program end.
    LineBuffer notice;
    notice.Add("*** Unhandled Exception! See console output for more infos!\n   ExpCode: 0x");
    notice.AddUnsigned(static_cast<unsigned>(sig), 16, 8, true);
    notice.Add("\n   ExpFlags: ");
    int code = info ? info->si_code : 0;
    if (code < 0) notice.Add("-");
    notice.AddUnsigned(static_cast<unsigned>(code < 0 ? -code : code), 10, 1);
    notice.Add("\n   ExpAddress: 0x");
    notice.AddUnsigned(reinterpret_cast<unsigned long long>(info ? info->si_addr : nullptr), 16, 8, true);
    notice.Add("\n   Please report!\n");
    WriteAll(g_fd, notice.text, notice.len);
    WriteAll(STDERR_FILENO, notice.text, notice.len);
    fsync(g_fd);
  }
  // The handler was installed with SA_RESETHAND, so the default action is back: raise it again.
  signal(sig, SIG_DFL);
  raise(sig);
}

struct sigaction CrashAction() {
  struct sigaction action {};
  action.sa_sigaction = OnCrash;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK | SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  return action;
}

void InstallHandlers() {
  struct sigaction action = CrashAction();
  for (int sig : kSignals) sigaction(sig, &action, nullptr);
}

void RemoveEmptyLog() {
  std::lock_guard<std::mutex> lock(g_installMutex);
  struct stat st {};
  if (g_fd >= 0 && fstat(g_fd, &st) == 0 && st.st_size == 0) unlink(g_logPath.c_str());
}

}  // namespace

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
    if ((current.sa_flags & SA_SIGINFO) != 0 && current.sa_sigaction == OnCrash) continue;
    sigaction(sig, &action, nullptr);
    restored = true;
  }
  return restored;
}
