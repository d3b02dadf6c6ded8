#include "ext/messaging/NEBProxy.h"

#include <mutex>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "ext/messaging/NEBConstants.h"
#include "platform/ui/Wnd.h"

namespace {
std::mutex g_proxyMutex;
HWND g_proxyWindow = nullptr;
}  // namespace

BOOL NEBProxyInit(HWND window, int mode, const char* edition, const char* key) {
  if (window == nullptr || !::IsWindow(window) || mode != 1 || edition == nullptr || key == nullptr || *key == '\0') {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "NEBProxyInit refused (mode %d)", mode);
    return FALSE;
  }
  std::lock_guard<std::mutex> lock(g_proxyMutex);
  g_proxyWindow = window;
  return TRUE;
}

void NEBProxyFini() {
  std::lock_guard<std::mutex> lock(g_proxyMutex);
  g_proxyWindow = nullptr;
}

BOOL NEBProxyPost(WPARAM kind, LPARAM value) {
  HWND window;
  {
    std::lock_guard<std::mutex> lock(g_proxyMutex);
    window = g_proxyWindow;
  }
  if (window == nullptr) return FALSE;
  if (!::PostMessage(window, WM_NEB_NOTIFY, kind, value)) {
    KVLogLine(KVLOG_MAIN, KVLOG_INFO, "NEBProxy notice %d not delivered: the window is gone", static_cast<int>(kind));
    return FALSE;
  }
  return TRUE;
}
