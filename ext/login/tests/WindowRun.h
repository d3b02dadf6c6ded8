#pragma once
// Runs a step of a test inside a real application run on Qt's offscreen platform: a hidden window of the
// window layer receives what the service libraries post, and the run ends once the test has what it waits
// for (or after a time-out, which fails the test).

#include <functional>
#include <vector>

#include "platform/ui/Messages.h"
#include "platform/ui/WinApp.h"
#include "platform/ui/Wnd.h"

struct ReceivedMessage {
  UINT message;
  WPARAM wParam;
  LPARAM lParam;
};

// A hidden window that records every program message and hands it to onMessage.
class CUserMessageWnd : public CWnd {
 public:
  std::vector<ReceivedMessage> received;
  std::function<void(UINT, WPARAM, LPARAM)> onMessage;
  std::function<void()> afterMessage;

  static constexpr UINT_PTR kGuardTimer = 77;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message >= WM_USER) {
      received.push_back({message, wParam, lParam});
      if (onMessage) onMessage(message, wParam, lParam);
      if (afterMessage) afterMessage();
      return 0;
    }
    if (message == WM_TIMER && wParam == kGuardTimer) {
      PostQuitMessage(1);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// Creates the window, calls start with it, then handles messages in a nested run of the application's loop
// until done() holds (checked at the start and after each program message) or timeoutMs passed (generous: a
// sanitized build on a busy machine is many times slower). TRUE when done() held. The test program's main runs
// every test inside the application (WindowTestMain.cpp).
inline bool RunWithWindow(const std::function<void(CUserMessageWnd&)>& start,
                          const std::function<bool(CUserMessageWnd&)>& done, UINT timeoutMs = 60000) {
  CWinApp* app = AfxGetApp();
  if (app == nullptr) return false;
  CUserMessageWnd wnd;
  if (!wnd.CreateHidden("VkExtTestWnd")) return false;
  bool quitting = false;
  bool held = false;
  wnd.afterMessage = [&] {
    if (!quitting && done(wnd)) {
      quitting = true;
      held = true;
      PostQuitMessage(0);
    }
  };
  start(wnd);
  wnd.afterMessage();
  wnd.SetTimer(CUserMessageWnd::kGuardTimer, timeoutMs);
  app->Run();
  wnd.KillTimer(CUserMessageWnd::kGuardTimer);
  wnd.DestroyWindow();
  return held;
}
