#pragma once
// A window for tests that keeps the wParam and lParam of every message of one kind it receives, in order.

#include <vector>

#include "platform/ui/Wnd.h"

class CRecordingWnd : public CWnd {
 public:
  explicit CRecordingWnd(UINT watched) : m_watched(watched) {}

  std::vector<WPARAM> received;
  std::vector<LPARAM> receivedLParams;

  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == m_watched) {
      received.push_back(wParam);
      receivedLParams.push_back(lParam);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }

 private:
  UINT m_watched;
};
