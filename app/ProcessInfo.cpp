/*
 * Gathers facts about the machine and the running process from /proc and system calls, and adjusts
 * or starts processes through the same interface. The functions keep no state between calls, so
 * they can run in any order. Failures are not thrown on purpose but show in the result: a left-out
 * line, a zero, false or -1.
 */
#include "app/ProcessInfo.h"

#include <spawn.h>
#include <sys/resource.h>
#include <sys/sysinfo.h>
#include <sys/utsname.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <strings.h>

#include "app/AppConstants.h"
#include "app/AppLogs.h"
#include "ext/base/KvcUtil.h"
#include "platform/core/StrFormat.h"

extern char** environ;

namespace {

// The nice value the start-up asks for: above normal, well below real-time.
constexpr int kRaisedNice = -5;

std::string CpuName() {
  std::ifstream in("/proc/cpuinfo");
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("model name", 0) == 0) {
      size_t colon = line.find(':');
      if (colon != std::string::npos) return line.substr(line.find_first_not_of(' ', colon + 1));
    }
  }
  // Without a "model name" line the result is empty, and SystemInfoLines then leaves out the CPU
  // line.
  return std::string();
}

}  // namespace

std::vector<std::string> SystemInfoLines() {
  std::vector<std::string> lines;
  std::string cpu = CpuName();
  if (!cpu.empty()) lines.push_back(StrFormat("CPU: %s", cpu.c_str()));
  struct sysinfo info {};
  long long totalMb = 0;
  // totalram counts units of mem_unit bytes, so it is widened before the multiplication: 4194304
  // units of 4096 bytes give 16384 MB. If the call fails, the line still appears with 0MB.
  if (sysinfo(&info) == 0) totalMb = static_cast<long long>(info.totalram) * info.mem_unit / (1024 * 1024);
  lines.push_back(StrFormat("Total Physical Mem: %lldMB", totalMb));
  struct utsname uts {};
  if (uname(&uts) == 0) lines.push_back(StrFormat("OS Version: %s %s", uts.sysname, uts.release));
  lines.push_back(StrFormat("MACAddr & IP Info: %s", CKvcUtil::GetLocalIP().c_str()));
  return lines;
}

void RaiseProcessPriority() {
  if (setpriority(PRIO_PROCESS, 0, kRaisedNice) != 0)
    MainLog()(kLogNotice).Write("SetPriorityClass refused: %s", std::strerror(errno));
}

DWORD GetProcessPriority() {
  // getpriority may return -1 as a real nice value, so only errno, cleared beforehand, tells that
  // from a failure. A nice of -1 with errno 0 counts as high; a failure counts as normal.
  errno = 0;
  int nice = getpriority(PRIO_PROCESS, 0);
  return (errno == 0 && nice < 0) ? HIGH_PRIORITY_CLASS : NORMAL_PRIORITY_CLASS;
}

bool StartDetachedProcess(const std::string& program, const std::vector<std::string>& args) {
  std::vector<char*> argv;
  // The pointers borrow the callers' strings, which outlive the spawn call; the list has to end
  // with a null pointer.
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  // A session of its own separates the child from this process's controlling terminal.
  posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSID);
  pid_t pid = 0;
  // No PATH search takes place, so program must be a path. The error comes back as the return
  // value, not through errno.
  int rc = posix_spawn(&pid, program.c_str(), nullptr, &attr, argv.data(), environ);
  posix_spawnattr_destroy(&attr);
  return rc == 0;
}

std::string MaskSecret(const std::string& secret) {
  return StrFormat("<hidden, %zu characters>", secret.size());
}

long long MillisecondsSinceProcessStart() {
  // Field 22 of /proc/self/stat is the start in clock ticks since boot; the name before it is in parentheses
  // and may hold blanks, so the fields are counted from the last ')'.
  std::ifstream in("/proc/self/stat");
  std::string stat;
  if (!std::getline(in, stat)) return -1;
  size_t close = stat.rfind(')');
  if (close == std::string::npos) return -1;
  std::istringstream fields(stat.substr(close + 1));
  std::string field;
  constexpr int kStartTimeAfterName = 20;  // fields 3 to 22
  // Each pass overwrites field, so after 20 reads it holds field 22.
  for (int i = 0; i < kStartTimeAfterName; ++i)
    if (!(fields >> field)) return -1;
  long ticksPerSecond = sysconf(_SC_CLK_TCK);
  // CLOCK_BOOTTIME counts from boot, suspend included, as the start ticks do; wall-clock time
  // could not be subtracted from them.
  timespec now{};
  if (ticksPerSecond <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
  unsigned long long startTicks = std::strtoull(field.c_str(), nullptr, 10);
  long long nowMs = static_cast<long long>(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
  // Multiplying before dividing keeps the fraction of a second: 12345 ticks at 100 per second give
  // 123450 ms.
  long long startMs = static_cast<long long>(startTicks * 1000 / static_cast<unsigned long long>(ticksPerSecond));
  return nowMs >= startMs ? nowMs - startMs : -1;
}
