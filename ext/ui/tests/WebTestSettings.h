#pragma once
// The browser engine in a test run: no sandbox (tests may run as root) and no GPU; set before it starts.

#include <cstdlib>

#include "platform/core/WinTypes.h"

// How long the engine may take to start or load on a loaded machine; each wait ends at its event.
constexpr DWORD kUiWebWaitMs = 60000;

inline bool PrepareUiWebTests() {
  static const bool prepared = [] {
    setenv("QTWEBENGINE_DISABLE_SANDBOX", "1", 1);
    setenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu", 1);
    return true;
  }();
  return prepared;
}
