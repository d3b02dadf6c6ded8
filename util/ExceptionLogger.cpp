#include "util/ExceptionLogger.h"

#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <string.h>
#include <sys/ucontext.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <mutex>

#include "platform/core/FileSystem.h"
#include "platform/core/SignalSafeText.h"
#include "util/UtilConstants.h"

namespace {

const int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

// Everything the handler reads is set up in advance, in fixed storage.
struct LoggerState {
  char folder[SignalSafeText::kCapacity / 2] = {};
  char prefix[128] = {};
  std::atomic<bool> folderSet{false};
  std::atomic<long> utcOffset{0};
  struct sigaction previous[NSIG] = {};
  bool installed[NSIG] = {};
  std::atomic_flag reportLock = ATOMIC_FLAG_INIT;
  std::mutex settings;  // the setters and the installation, outside any handler
};

LoggerState g_state;
alignas(16) char g_altStack[1 << 16];
// A fault while this thread writes its report goes straight on to the previous handler.
thread_local bool t_reporting = false;

void AddHex(SignalSafeText& line, unsigned long long value, int digits) { line.AddUnsigned(value, 16, digits, true); }

void AddTwoDigits(SignalSafeText& line, int value) { line.AddUnsigned(static_cast<unsigned>(value), 10, 2); }

// folder/prefixYYYYMMDD.rpt, terminated; false without a folder or when it does not fit.
bool BuildReportPath(SignalSafeText& path) {
  if (!g_state.folderSet.load()) return false;
  path.Add(g_state.folder);
  if (path.Size() > 0 && path.Data()[path.Size() - 1] != '/') path.AddChar('/');
  path.Add(g_state.prefix);
  const CivilTime now = LocalCivilTimeNow(g_state.utcOffset.load());
  path.AddUnsigned(static_cast<unsigned>(now.year), 10, 4);
  AddTwoDigits(path, now.month);
  AddTwoDigits(path, now.day);
  path.Add(kReportSuffix);
  path.AddChar('\0');
  return path.Size() < SignalSafeText::kCapacity;
}

const void* FaultingInstruction(const siginfo_t* info, const void* context) {
  const auto* uc = static_cast<const ucontext_t*>(context);
#if defined(__x86_64__)
  if (uc != nullptr) return reinterpret_cast<const void*>(uc->uc_mcontext.gregs[REG_RIP]);
#elif defined(__aarch64__)
  if (uc != nullptr) return reinterpret_cast<const void*>(uc->uc_mcontext.pc);
#else
  (void)uc;
#endif
  return info != nullptr ? info->si_addr : nullptr;
}

// "module+0xoffset", or "?" when no loaded module holds the address.
void AddModuleOffset(SignalSafeText& line, const void* address) {
  char module[SignalSafeText::kCapacity / 2];
  std::uintptr_t offset = 0;
  if (!CExceptionLogger::GetLogicalAddress(address, module, sizeof module, &offset)) {
    line.Add("?");
    return;
  }
  line.Add(module);
  line.Add("+0x");
  AddHex(line, offset, 1);
}

void WriteRegisters(int fd, const void* context) {
  SignalSafeText line;
  line.Add("\nRegisters:\n");
  const auto* uc = static_cast<const ucontext_t*>(context);
  if (uc == nullptr) {
    line.Add("(none)\n");
    WriteAll(fd, line);
    return;
  }
#if defined(__x86_64__)
  const greg_t* r = uc->uc_mcontext.gregs;
  const struct {
    const char* name;
    int index;
  } general[] = {{"RAX", REG_RAX}, {"RBX", REG_RBX}, {"RCX", REG_RCX}, {"RDX", REG_RDX},
                 {"RSI", REG_RSI}, {"RDI", REG_RDI}, {"R8", REG_R8},   {"R9", REG_R9},
                 {"R10", REG_R10}, {"R11", REG_R11}, {"R12", REG_R12}, {"R13", REG_R13},
                 {"R14", REG_R14}, {"R15", REG_R15}};
  for (const auto& g : general) {
    line.Add(g.name);
    line.Add(":");
    AddHex(line, static_cast<unsigned long long>(r[g.index]), 16);
    line.Add("\n");
  }
  // Segment selectors: cs, gs, fs and ss from the low word up.
  const auto selectors = static_cast<unsigned long long>(r[REG_CSGSFS]);
  line.Add("CS:RIP:");
  AddHex(line, selectors & 0xFFFF, 4);
  line.Add(":");
  AddHex(line, static_cast<unsigned long long>(r[REG_RIP]), 16);
  line.Add("\nSS:RSP:");
  AddHex(line, (selectors >> 48) & 0xFFFF, 4);
  line.Add(":");
  AddHex(line, static_cast<unsigned long long>(r[REG_RSP]), 16);
  line.Add("  RBP:");
  AddHex(line, static_cast<unsigned long long>(r[REG_RBP]), 16);
  line.Add("\nFS:");
  AddHex(line, (selectors >> 32) & 0xFFFF, 4);
  line.Add("  GS:");
  AddHex(line, (selectors >> 16) & 0xFFFF, 4);
  line.Add("\nFlags:");
  AddHex(line, static_cast<unsigned long long>(r[REG_EFL]), 8);
  line.Add("\n");
#elif defined(__aarch64__)
  for (int i = 0; i < 31; ++i) {
    line.Add("X");
    line.AddUnsigned(static_cast<unsigned>(i), 10, 1);
    line.Add(":");
    AddHex(line, uc->uc_mcontext.regs[i], 16);
    line.Add(i % 4 == 3 ? "\n" : "  ");
  }
  line.Add("\nSP:");
  AddHex(line, uc->uc_mcontext.sp, 16);
  line.Add("  PC:");
  AddHex(line, uc->uc_mcontext.pc, 16);
  line.Add("\nPSTATE:");
  AddHex(line, uc->uc_mcontext.pstate, 8);
  line.Add("\n");
#else
  line.Add("(not known on this machine)\n");
#endif
  WriteAll(fd, line);
}

// The frames from the faulting one on (the handler's own frames are left out when the faulting one is found).
void WriteCallStack(int fd, const void* faulting) {
  SignalSafeText line;
  line.Add("\nCall stack:\nAddress           Module+Offset  Function\n");
  WriteAll(fd, line);
  void* frames[kReportMaxFrames];
  const int count = backtrace(frames, kReportMaxFrames);
  int first = 0;
  for (int i = 0; i < count; ++i)
    if (frames[i] == faulting) {
      first = i;
      break;
    }
  for (int i = first; i < count; ++i) {
    line.Clear();
    AddHex(line, reinterpret_cast<std::uintptr_t>(frames[i]), 16);
    line.Add("  ");
    AddModuleOffset(line, frames[i]);
    Dl_info symbol{};
    if (dladdr(frames[i], &symbol) != 0 && symbol.dli_sname != nullptr) {
      line.Add("  ");
      line.Add(symbol.dli_sname);
      line.Add("+0x");
      AddHex(line, reinterpret_cast<std::uintptr_t>(frames[i]) - reinterpret_cast<std::uintptr_t>(symbol.dli_saddr),
             1);
    }
    line.Add("\n");
    WriteAll(fd, line);
  }
}

void WriteReportTo(int fd, const char* source, int signal, const siginfo_t* info, const void* context) {
  SignalSafeText line;
  for (int i = 0; i < kReportSeparatorLength; ++i) line.AddChar('-');
  line.Add("\n[");
  const CivilTime now = LocalCivilTimeNow(g_state.utcOffset.load());
  AddTwoDigits(line, now.hour);
  line.Add(":");
  AddTwoDigits(line, now.minute);
  line.Add(":");
  AddTwoDigits(line, now.second);
  line.Add("] Exception from [");
  line.Add(source != nullptr ? source : "?");
  line.Add("]\nException code: ");
  AddHex(line, static_cast<unsigned>(signal), 8);
  line.Add(" ");
  line.Add(CExceptionLogger::ExceptionCodeName(signal));
  const void* faulting = FaultingInstruction(info, context);
  line.Add("\nFault address:  ");
  AddHex(line, reinterpret_cast<std::uintptr_t>(faulting), 16);
  line.Add(" ");
  AddModuleOffset(line, faulting);
  if (info != nullptr && (signal == SIGSEGV || signal == SIGBUS)) {
    line.Add("\nAccess address: ");
    AddHex(line, reinterpret_cast<std::uintptr_t>(info->si_addr), 16);
  }
  line.Add("\n");
  WriteAll(fd, line);
  WriteRegisters(fd, context);
  WriteCallStack(fd, faulting);
  WriteAll(fd, "\n", 1);
}

// After the report the signal goes where it went before the logger: to the previous handler, or to the
// default action (an ignored fatal signal would only come again).
void PassOn(int signal, siginfo_t* info, void* context) {
  const struct sigaction previous = g_state.previous[signal];
  sigaction(signal, &previous, nullptr);
  if ((previous.sa_flags & SA_SIGINFO) != 0 && previous.sa_sigaction != nullptr) {
    previous.sa_sigaction(signal, info, context);
    return;
  }
  if ((previous.sa_flags & SA_SIGINFO) == 0 && previous.sa_handler != SIG_DFL && previous.sa_handler != SIG_IGN) {
    previous.sa_handler(signal);
    return;
  }
  ::signal(signal, SIG_DFL);
  raise(signal);
}

void OnFatalSignal(int signal, siginfo_t* info, void* context) {
  if (!t_reporting) {
    t_reporting = true;
    CExceptionLogger::WriteReport(kReportSource, signal, info, context);
    t_reporting = false;
  }
  PassOn(signal, info, context);
}

bool IsOurs(const struct sigaction& action) {
  return (action.sa_flags & SA_SIGINFO) != 0 && action.sa_sigaction == OnFatalSignal;
}

}  // namespace

void CExceptionLogger::InstallFilter() {
  std::lock_guard<std::mutex> lock(g_state.settings);
  for (int signal : kFatalSignals)
    if (g_state.installed[signal]) return;
  g_state.utcOffset = CurrentUtcOffset();
  // The first stack walk loads the unwinder, which allocates: do it now, not in the handler.
  void* warmUp[4];
  backtrace(warmUp, 4);
  // A stack overflow of this thread is reported too when the handler has a stack of its own.
  stack_t current{};
  if (sigaltstack(nullptr, &current) == 0 && (current.ss_flags & SS_DISABLE) != 0) {
    stack_t stack{};
    stack.ss_sp = g_altStack;
    stack.ss_size = sizeof g_altStack;
    sigaltstack(&stack, nullptr);
  }
  struct sigaction action{};
  action.sa_sigaction = OnFatalSignal;
  action.sa_flags = SA_SIGINFO | SA_ONSTACK;
  sigemptyset(&action.sa_mask);
  for (int signal : kFatalSignals)
    g_state.installed[signal] = sigaction(signal, &action, &g_state.previous[signal]) == 0;
}

void CExceptionLogger::UninstallFilter() {
  std::lock_guard<std::mutex> lock(g_state.settings);
  for (int signal : kFatalSignals) {
    if (!g_state.installed[signal]) continue;
    struct sigaction current{};
    if (sigaction(signal, nullptr, &current) == 0 && IsOurs(current))
      sigaction(signal, &g_state.previous[signal], nullptr);
    g_state.installed[signal] = false;
  }
}

void CExceptionLogger::SetLogFolder(const std::string& folder) {
  // One separator for each backslash or run of separators, as the folder may be written either way.
  std::string path;
  for (char c : folder) {
    const char separator = c == '\\' ? '/' : c;
    if (separator == '/' && !path.empty() && path.back() == '/') continue;
    path += separator;
  }
  CreateFolderTree(path);
  std::lock_guard<std::mutex> lock(g_state.settings);
  g_state.folderSet = false;
  g_state.utcOffset = CurrentUtcOffset();
  if (path.empty() || path.size() >= sizeof g_state.folder) return;
  memcpy(g_state.folder, path.c_str(), path.size() + 1);
  g_state.folderSet = true;
}

void CExceptionLogger::SetLogPrefix(const std::string& prefix) {
  std::lock_guard<std::mutex> lock(g_state.settings);
  const size_t length = std::min(prefix.size(), sizeof g_state.prefix - 1);
  memcpy(g_state.prefix, prefix.data(), length);
  g_state.prefix[length] = '\0';
}

std::string CExceptionLogger::GetReportPath() {
  SignalSafeText path;
  return BuildReportPath(path) ? std::string(path.Data()) : std::string();
}

BOOL CExceptionLogger::WriteReport(const char* source, int signal, const siginfo_t* info, const void* context) {
  // One report at a time: a second thread waits for the first to finish.
  while (g_state.reportLock.test_and_set(std::memory_order_acquire)) {
    const timespec pause{0, 1000000};
    nanosleep(&pause, nullptr);
  }
  SignalSafeText path;
  if (BuildReportPath(path)) {
    const int fd = open(path.Data(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (fd >= 0) {
      WriteReportTo(fd, source, signal, info, context);
      fsync(fd);
      close(fd);
    }
  } else {
    WriteReportTo(STDERR_FILENO, source, signal, info, context);
  }
  g_state.reportLock.clear(std::memory_order_release);
  return TRUE;
}

const char* CExceptionLogger::ExceptionCodeName(int signal) {
  switch (signal) {
    case SIGSEGV: return "SIGSEGV";
    case SIGBUS: return "SIGBUS";
    case SIGFPE: return "SIGFPE";
    case SIGILL: return "SIGILL";
    case SIGABRT: return "SIGABRT";
    case SIGTRAP: return "SIGTRAP";
    default: break;
  }
  const char* text = signal > 0 && signal < NSIG ? sigdescr_np(signal) : nullptr;
  return text != nullptr ? text : "";
}

BOOL CExceptionLogger::GetLogicalAddress(const void* address, char* module, size_t moduleSize,
                                         std::uintptr_t* offset) {
  Dl_info where{};
  if (address == nullptr || dladdr(address, &where) == 0 || where.dli_fbase == nullptr) return FALSE;
  if (module != nullptr && moduleSize > 0) {
    const char* name = where.dli_fname != nullptr ? where.dli_fname : "";
    size_t length = 0;
    while (name[length] != '\0' && length + 1 < moduleSize) ++length;
    memcpy(module, name, length);
    module[length] = '\0';
  }
  if (offset != nullptr)
    *offset = reinterpret_cast<std::uintptr_t>(address) - reinterpret_cast<std::uintptr_t>(where.dli_fbase);
  return TRUE;
}
