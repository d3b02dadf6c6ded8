#pragma once
// A hidden window that tells when what the program posted has run.

#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "testsupport/DemoLoginSupport.h"

// Handles what windows posted before a mark: posted messages run in order, so once the last of a few marks
// posted one after another arrives, the follow-ups a command posted (and theirs) have run.
class PostedMarkWnd : public CWnd {
 public:
  static constexpr UINT kMark = WM_USER + 1;
  static constexpr int kRounds = 3;
  bool Drain() {
    received_ = 0;
    if (!PostMessage(kMark, 0, 0)) return false;
    return PumpMessagesUntil([this] { return received_ >= kRounds; }, kDemoWaitMs) != FALSE;
  }

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != kMark) return CWnd::WindowProc(message, wParam, lParam);
    if (++received_ < kRounds) PostMessage(kMark, 0, 0);
    return 0;
  }

 private:
  int received_ = 0;
};
