#include "ext/base/SingleDBChecker.h"

#include <atomic>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"

namespace {

std::atomic<int> g_refs{0};

}  // namespace

CSingleDBChecker::~CSingleDBChecker() {
  if (m_held) Release();
}

BOOL CSingleDBChecker::Check(CWnd* /*owner*/) {
  if (m_held) return TRUE;
  int expected = 0;
  if (!g_refs.compare_exchange_strong(expected, 1)) {
    KVLogLine(KVLOG_MAIN, KVLOG_TRACE, "CSingleDBChecker::Check refused: %d held", expected);
    return FALSE;
  }
  m_held = true;
  return TRUE;
}

void CSingleDBChecker::AddRef() { ++g_refs; }

void CSingleDBChecker::Release() {
  // A release without a reference (a dialog closed twice) must not let the count go below 0 and refuse every
  // later guard.
  int current = g_refs.load();
  while (current > 0 && !g_refs.compare_exchange_weak(current, current - 1)) {
  }
}

int CSingleDBChecker::GetRefCount() { return g_refs.load(); }
