#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <thread>

#include "ext/base/RequestTracker.h"
#include "platform/core/Event.h"
#include "platform/ui/Wnd.h"

namespace {

constexpr UINT kRun = WM_USER + 91;

// A window that runs a test's action when it handles kRun: the action runs only if the wait dispatches.
class ActionWnd : public CWnd {
 public:
  std::function<void()> action;
  int handled = 0;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == kRun) {
      ++handled;
      if (action) action();
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

// A request as the trade proxy keeps one: it completes once by setting the event of its notify parameter,
// unless it was cancelled first; Cancel is negative when it no longer runs.
class FakeRequest {
 public:
  explicit FakeRequest(const RequestNotifyParam* notify) : event_(notify->event) {}
  bool Complete() {
    std::lock_guard<std::mutex> lock(mutex_);
    if (state_ != Running) return false;
    state_ = Done;
    event_->SetEvent();
    return true;
  }
  int Cancel() {
    std::lock_guard<std::mutex> lock(mutex_);
    ++cancels;
    if (state_ != Running) return -1;
    state_ = Cancelled;
    return 0;
  }
  int cancels = 0;

 private:
  enum { Running, Done, Cancelled } state_ = Running;
  std::mutex mutex_;
  CEvent* event_;
};

class RequestTrackerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_wnd.CreateHidden("Tracker"));
    ASSERT_TRUE(m_tracker.Init(m_wnd.GetSafeHwnd(), 1));
    CRequestTracker::SetTimeUnitMs(10);
  }
  void TearDown() override {
    CRequestTracker::SetTimeUnitMs(1000);
    m_tracker.Fini();
    m_wnd.DestroyWindow();
  }
  ActionWnd m_wnd;
  CRequestTracker m_tracker;
};

TEST_F(RequestTrackerTest, CompletionAbortAndTimeOutEachEndTheWaitWithTheirCode) {
  enum class Ending { Complete, AbortByUser, AbortOther, TimeOut };
  struct Row {
    const char* name;
    Ending ending;
    int expected;
    int cancels;
  } rows[] = {
      {"the request completes", Ending::Complete, REQUEST_WAIT_COMPLETED, 0},
      {"a second click aborts with 1", Ending::AbortByUser, REQUEST_ABORT_BY_USER, 1},
      {"any other abort code is given back", Ending::AbortOther, 7, 1},
      {"nothing comes within the limit", Ending::TimeOut, REQUEST_WAIT_TIMED_OUT, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    FakeRequest request(m_tracker.GetNotifyParam());
    m_wnd.handled = 0;
    // The ending happens inside a window message, so it only happens when the wait keeps dispatching.
    m_wnd.action = [&] {
      if (row.ending == Ending::Complete) request.Complete();
      if (row.ending == Ending::AbortByUser) {
        EXPECT_TRUE(m_tracker.Abort(REQUEST_ABORT_BY_USER));
      }
      if (row.ending == Ending::AbortOther) {
        EXPECT_TRUE(m_tracker.Abort(7));
      }
    };
    m_wnd.PostMessage(kRun);
    int result = 99;
    auto start = std::chrono::steady_clock::now();
    ASSERT_TRUE(m_tracker.Wait(&request, 20, &result));
    auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(result, row.expected);
    EXPECT_EQ(m_wnd.handled, 1);
    EXPECT_EQ(request.cancels, row.cancels);
    if (row.ending == Ending::TimeOut) {
      EXPECT_GE(took, std::chrono::milliseconds(200));
    } else {
      EXPECT_LT(took, std::chrono::milliseconds(200));
    }
    // A cancelled request's late answer reaches nobody: the next wait is not ended by it.
    if (row.cancels == 1) {
      EXPECT_FALSE(request.Complete());
      FakeRequest next(m_tracker.GetNotifyParam());
      ASSERT_TRUE(m_tracker.Wait(&next, 3, &result));
      EXPECT_EQ(result, REQUEST_WAIT_TIMED_OUT);
    }
    EXPECT_FALSE(m_tracker.IsWaiting());
  }
}

TEST_F(RequestTrackerTest, AnAnswerThatRacedTheAbortDoesNotEndTheNextWait) {
  FakeRequest request(m_tracker.GetNotifyParam());
  // The answer is already there when the user's stop is handled: the wait still reports the stop.
  m_wnd.action = [&] {
    request.Complete();
    m_tracker.Abort(REQUEST_ABORT_BY_USER);
  };
  m_wnd.PostMessage(kRun);
  int result = 0;
  ASSERT_TRUE(m_tracker.Wait(&request, 50, &result));
  EXPECT_EQ(result, REQUEST_ABORT_BY_USER);
  FakeRequest next(m_tracker.GetNotifyParam());
  ASSERT_TRUE(m_tracker.Wait(&next, 3, &result));
  EXPECT_EQ(result, REQUEST_WAIT_TIMED_OUT);
}

TEST_F(RequestTrackerTest, AWaitFromAnotherThreadsCompletionAndWithoutARequest) {
  // A request answered on another thread, and a wait for whatever completes next.
  FakeRequest request(m_tracker.GetNotifyParam());
  std::thread answer([&] { request.Complete(); });
  int result = 99;
  ASSERT_TRUE(m_tracker.Wait<FakeRequest>(nullptr, 50, &result));
  answer.join();
  EXPECT_EQ(result, REQUEST_WAIT_COMPLETED);
}

TEST_F(RequestTrackerTest, AWaitThatCannotRunFails) {
  FakeRequest request(m_tracker.GetNotifyParam());
  int result = 0;
  EXPECT_FALSE(m_tracker.Wait(&request, 1, nullptr));
  // A handler that waits again while the first wait runs is refused; the first wait goes on.
  BOOL nested = TRUE;
  m_wnd.action = [&] {
    int inner = 0;
    nested = m_tracker.Wait(&request, 1, &inner);
    request.Complete();
  };
  m_wnd.PostMessage(kRun);
  ASSERT_TRUE(m_tracker.Wait(&request, 50, &result));
  EXPECT_FALSE(nested);
  EXPECT_EQ(result, REQUEST_WAIT_COMPLETED);
  EXPECT_FALSE(m_tracker.Abort(REQUEST_ABORT_BY_USER));  // nothing to abort

  CRequestTracker unbound;
  EXPECT_EQ(unbound.GetNotifyParam(), nullptr);
  EXPECT_FALSE(unbound.Wait(&request, 1, &result));
  EXPECT_FALSE(unbound.Init(nullptr, 1));
  ActionWnd gone;
  ASSERT_TRUE(gone.CreateHidden("Gone"));
  HWND handle = gone.GetSafeHwnd();
  gone.DestroyWindow();
  EXPECT_FALSE(unbound.Init(handle, 1));
}

}  // namespace
