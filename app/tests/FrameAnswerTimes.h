#pragma once
// How quickly the program's window thread answers while something slow runs: a thread of its own asks the main
// frame a message again and again and keeps the longest round trip, the time the window thread took to come to
// the message and answer it. The end-to-end tests of a slow broker read it.

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "testsupport/DemoLoginSupport.h"

// A slow broker: its day's order and fill lists and its position pages answer this late. A step of the quick-trade
// window waits on several answers one after the other, so each second here is several seconds of the test.
constexpr int kLateBrokerMs = 1000;
// The longest the main frame may take to answer a message while the broker is slow: under a third of the broker's
// delay, so any wait on the broker shows, while a loaded machine or a sanitized build that takes a hundred
// milliseconds now and then to come to the message does not fail the test (idle it answers in a few).
constexpr long long kFrameAnswerMs = 300;
static_assert(kFrameAnswerMs * 3 < kLateBrokerMs, "a wait on the broker must be longer than the frame may take");
// How often the frame is asked, in milliseconds.
constexpr int kFrameAskEveryMs = 5;

class FrameAnswerTimes {
 public:
  explicit FrameAnswerTimes(HWND frame) : thread_([this, frame] {
    while (!stop_.load()) {
      const auto start = std::chrono::steady_clock::now();
      ::SendMessage(frame, WM_NULL);
      const long long ms =
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
      longest_.store(std::max(longest_.load(), ms));
      ++asked_;
      std::this_thread::sleep_for(std::chrono::milliseconds(kFrameAskEveryMs));
    }
    ended_.store(true);
  }) {}
  ~FrameAnswerTimes() { Stop(); }
  FrameAnswerTimes(const FrameAnswerTimes&) = delete;
  FrameAnswerTimes& operator=(const FrameAnswerTimes&) = delete;
  // Ends the asking on the frame's thread: a message under way is answered first.
  void Stop() {
    stop_.store(true);
    PumpMessagesUntil([this] { return ended_.load(); }, kDemoWaitMs);
    if (thread_.joinable()) thread_.join();
  }
  long long LongestMs() const { return longest_.load(); }
  int Asked() const { return asked_.load(); }

 private:
  std::atomic<bool> stop_{false};
  std::atomic<bool> ended_{false};
  std::atomic<long long> longest_{0};
  std::atomic<int> asked_{0};
  std::thread thread_;
};
