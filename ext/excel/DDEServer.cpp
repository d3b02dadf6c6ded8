/*
 * Keeps one process-wide server state behind a mutex: a start fills it, notifications count into
 * it while it runs, and readers get a copy taken under the lock.
 */
#include "ext/excel/DDEServer.h"

#include <mutex>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"

namespace {
std::mutex g_ddeMutex;
DDEServerState& Dde() {
  static DDEServerState state;
  return state;
}
}  // namespace

BOOL InitDDEServer(const char* edition, const char* topic, DWORD flags) {
  std::lock_guard<std::mutex> lock(g_ddeMutex);
  if (topic == nullptr) {
    // A refused start returns before the reset, so a server already running keeps its topic and
    // counts.
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "InitDDEServer without a topic");
    return FALSE;
  }
  // A start over a running server begins it anew (the program started again in one process).
  if (Dde().started) KVLogLine(KVLOG_MAIN, KVLOG_INFO, "InitDDEServer: the running server starts anew");
  Dde() = DDEServerState();
  Dde().started = true;
  Dde().edition = edition != nullptr ? edition : "";
  Dde().topic = topic;
  Dde().flags = flags;
  KVLogLine(KVLOG_MAIN, KVLOG_INFO, "InitDDEServer %s: no spreadsheet links on this system", Dde().topic.c_str());
  return TRUE;
}

void FiniDDEServer() {
  std::lock_guard<std::mutex> lock(g_ddeMutex);
  // Only the running mark is cleared: topic and counts stay readable after the end, until the next
  // start resets them.
  Dde().started = false;
}

void OnDDEDSNotify(UINT type, LPARAM) {
  std::lock_guard<std::mutex> lock(g_ddeMutex);
  if (Dde().started) ++Dde().notifies[type];
}

DDEServerState DDEGetServerState() {
  std::lock_guard<std::mutex> lock(g_ddeMutex);
  return Dde();
}
