#include "app/AppLogs.h"

#include "app/AppConstants.h"
#include "app/ShellConstants.h"
#include "platform/core/CrashHandler.h"
#include "platform/core/RegistryStore.h"
#include "platform/ui/Wnd.h"

namespace {

// The library's line-head options the program asks for: date, time, thread and level.
constexpr int kLogOptions = 15;

struct NamedLog {
  const char* name;
  const char* prefix;
  BOOL daily;
  BOOL nameInFile;
};

constexpr NamedLog kLogs[] = {
    {"KV", "Kv", TRUE, FALSE},
    {"TS", "Kv", TRUE, TRUE},
    {"REvoru", "WT", TRUE, TRUE},
    {"ZAZarav", "MIT", TRUE, TRUE},
};

CKVLog& LogAt(size_t index) {
  static CKVLog logs[std::size(kLogs)];
  return logs[index];
}

}  // namespace

CKVLog& MainLog() { return LogAt(0); }
CKVLog& TradeServiceLog() { return LogAt(1); }
CKVLog& WebTradeLog() { return LogAt(2); }
CKVLog& MitLog() { return LogAt(3); }

bool OpenProgramLogs(const std::string& folder, DWORD levelMask, bool encrypt, int periodDays) {
  bool ok = KVLogInit(folder, kLogOptions, levelMask, encrypt ? TRUE : FALSE, TRUE, periodDays) != FALSE;
  for (size_t i = 0; i < std::size(kLogs); ++i) {
    const NamedLog& log = kLogs[i];
    if (!LogAt(i).storage(folder, log.name, log.prefix, log.daily, log.nameInFile)) ok = false;
  }
  return ok;
}

void RouteLibraryLogLines() {
  auto toMainLog = [](const std::string& line) { MainLog()(kLogFailure).Write("%s", line.c_str()); };
  CRegistryStore::SetLogHook(toMainLog);
  SetMessageQueueLogHook(toMainLog);
}

bool InstallProgramCrashHandler(const std::string& logFolder) {
  return InstallCrashHandler(logFolder + "/" + kCrashLogFolder, kCrashLogPrefix);
}
