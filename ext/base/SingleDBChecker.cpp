#include "ext/base/SingleDBChecker.h"

#include <atomic>

namespace {
std::atomic<int> g_holders{0};
}  // namespace

CSingleDBChecker::~CSingleDBChecker() { Release(); }

BOOL CSingleDBChecker::Check(CWnd*) {
  if (m_held) return TRUE;
  int expected = 0;
  if (!g_holders.compare_exchange_strong(expected, 1)) return FALSE;
  m_held = true;
  return TRUE;
}

void CSingleDBChecker::Release() {
  if (!m_held) return;
  m_held = false;
  g_holders.fetch_sub(1);
}

int CSingleDBChecker::GetRefCount() { return g_holders.load(); }
