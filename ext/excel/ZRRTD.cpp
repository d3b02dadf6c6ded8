/*
 * Keeps the state of one process-wide server behind a mutex. ZRRTDInit must succeed before a class
 * registration is accepted or a notification is counted, and ZRRTDFini returns everything to the
 * unstarted state.
 */
#include "ext/excel/ZRRTD.h"

#include <mutex>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/base/ServerRegistration.h"

namespace {
std::mutex g_rtdMutex;
RTDServerState& Rtd() {
  static RTDServerState state;
  return state;
}
bool Empty(const char* text) { return text == nullptr || *text == '\0'; }
}  // namespace

BOOL ZRRTDInit(HINSTANCE, const char* folder, const char* name, const char* key, const char* edition) {
  // Checked before the state is touched, so a refused start leaves a running server as it was.
  if (Empty(name) || Empty(key)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "ZRRTDInit without its name or key");
    return FALSE;
  }
  std::lock_guard<std::mutex> lock(g_rtdMutex);
  // The reset also clears the registration and the counts, so the class must be registered again
  // after each start.
  Rtd() = RTDServerState();
  Rtd().started = true;
  Rtd().folder = folder != nullptr ? folder : "";
  Rtd().edition = edition != nullptr ? edition : "";
  return TRUE;
}

int ZRRTDProcessCmdLine(const char* commandLine, int* keepRunning, int* out) {
  const int result = ProcessServerRegistrationCmdLine("ZRRTD", commandLine, keepRunning);
  // The reverse of the result: 0 gives 1, and anything else gives 0. No lock is needed because the
  // shared state is not used.
  if (out != nullptr) *out = result == 0 ? 1 : 0;
  return result;
}

BOOL ZRRTDRegisterClassFactory() {
  std::lock_guard<std::mutex> lock(g_rtdMutex);
  if (!Rtd().started) return FALSE;
  Rtd().registered = true;
  return TRUE;
}

BOOL ZRRTDFini() {
  std::lock_guard<std::mutex> lock(g_rtdMutex);
  Rtd() = RTDServerState();
  return TRUE;
}

void OnZRRTDNotify(UINT type, LPARAM) {
  std::lock_guard<std::mutex> lock(g_rtdMutex);
  // A type seen for the first time starts from zero in the map, so its first notification makes
  // the count 1.
  if (Rtd().started) ++Rtd().notifies[type];
}

RTDServerState ZRRTDGetState() {
  std::lock_guard<std::mutex> lock(g_rtdMutex);
  return Rtd();
}
