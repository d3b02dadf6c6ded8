// SendMessage and PostMessage within and across threads, owned payloads, timers.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <QEventLoop>

#include "platform/ui/LentMessage.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/MessageQueue.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

// Waits, without handling anything, until the calling thread's queue holds what pred asks for.
bool QueueReaches(const std::function<bool(const MessageQueueStatus&)>& pred) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (!pred(GetMessageQueueStatus())) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::yield();
  }
  return true;
}

// A payload that counts its lives, so a test sees every one freed exactly once.
struct Counted {
  static inline std::atomic<int> made{0};
  static inline std::atomic<int> freed{0};
  Counted() { ++made; }
  ~Counted() { ++freed; }
};

TEST(MessagingTest, SendMessageSameThreadIsADirectCall) {
  RecordingWnd wnd;
  ASSERT_TRUE(wnd.CreateHidden("Send"));
  EXPECT_EQ(SendMessage(wnd.GetSafeHwnd(), WM_USER + 7, 5, 0), 16);
  ASSERT_EQ(wnd.Log().size(), 1u);
  EXPECT_EQ(wnd.Log()[0].thread, std::this_thread::get_id());
}

TEST(MessagingTest, CrossThreadSendRunsOnTheWindowThreadAndBlocksTheCaller) {
  for (int workers : {1, 4}) {
    SCOPED_TRACE(workers);
    RecordingWnd wnd;
    ASSERT_TRUE(wnd.CreateHidden("CrossSend"));
    std::atomic<int> handled{0};
    wnd.onMessage = [&](UINT, WPARAM, LPARAM) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      ++handled;
    };
    const HWND h = wnd.GetSafeHwnd();
    std::atomic<int> wrong{0};
    std::atomic<int> done{0};
    std::vector<std::thread> threads;
    constexpr int kSends = 20;
    for (int t = 0; t < workers; ++t) {
      threads.emplace_back([&, t] {
        for (int i = 0; i < kSends; ++i) {
          const int before = handled.load();
          const WPARAM value = static_cast<WPARAM>(t * 1000 + i);
          if (SendMessage(h, WM_USER + 1, value, 0) != static_cast<LRESULT>(3 * value + 1)) ++wrong;
          // The handler ran before SendMessage returned.
          if (handled.load() <= before) ++wrong;
        }
        ++done;
      });
    }
    const bool finished = SpinUntil([&] { return done.load() == workers; });
    for (auto& th : threads) th.join();
    ASSERT_TRUE(finished);
    EXPECT_EQ(wrong.load(), 0);
    const auto log = wnd.Log();
    ASSERT_EQ(log.size(), static_cast<size_t>(workers * kSends));
    for (const Received& r : log) EXPECT_EQ(r.thread, std::this_thread::get_id());
  }
}

TEST(MessagingTest, SentMessagesGoAheadOfPostedOnesAndPostedKeepTheirOrder) {
  RecordingWnd wnd;
  ASSERT_TRUE(wnd.CreateHidden("Order"));
  const HWND h = wnd.GetSafeHwnd();
  LRESULT sent = 0;
  std::thread worker([&] {
    for (UINT i = 0; i < 50; ++i) PostMessage(h, WM_USER + 10, i, 0);
    sent = SendMessage(h, WM_USER + 20, 4, 0);
  });
  // The loop runs once the posted messages and the send both wait.
  const bool bothWait = QueueReaches([](const MessageQueueStatus& q) { return q.posted == 50 && q.sentWaiting == 1; });
  ASSERT_TRUE(SpinUntil([&] { return wnd.Log().size() == 51; }));
  worker.join();
  ASSERT_TRUE(bothWait);
  EXPECT_EQ(sent, 13);
  const auto log = wnd.Log();
  EXPECT_EQ(log[0].msg, WM_USER + 20);
  for (UINT i = 0; i < 50; ++i) {
    EXPECT_EQ(log[i + 1].msg, WM_USER + 10);
    EXPECT_EQ(log[i + 1].wp, i);
  }
}

TEST(MessagingTest, CrossThreadSendToAWindowDestroyedMeanwhileReturnsZero) {
  auto wnd = std::make_unique<RecordingWnd>();
  ASSERT_TRUE(wnd->CreateHidden("GoneSend"));
  const HWND h = wnd->GetSafeHwnd();
  std::atomic<bool> returned{false};
  LRESULT result = -1;
  std::thread worker([&] {
    result = SendMessage(h, WM_USER + 1, 9, 0);
    returned = true;
  });
  // The send waits for this thread, which handles nothing meanwhile.
  EXPECT_TRUE(QueueReaches([](const MessageQueueStatus& q) { return q.sentWaiting == 1; }));
  EXPECT_FALSE(returned.load());
  wnd->DestroyWindow();
  EXPECT_EQ(GetMessageQueueStatus().sentWaiting, 0);
  worker.join();
  EXPECT_EQ(result, 0);
  EXPECT_TRUE(wnd->Log().empty());
  // And a send from another thread to a handle already gone returns 0 at once.
  std::thread late([&] { result = SendMessage(h, WM_USER + 1, 9, 0); });
  late.join();
  EXPECT_EQ(result, 0);
}

TEST(MessagingTest, PostsFromManyThreadsToAWindowBeingDestroyedFreeEveryPayloadOnce) {
  Counted::made = 0;
  Counted::freed = 0;
  auto wnd = std::make_unique<RecordingWnd>();
  ASSERT_TRUE(wnd->CreateHidden("Payload"));
  std::atomic<int> delivered{0};
  wnd->onMessage = [&](UINT msg, WPARAM wp, LPARAM) {
    if (msg != WM_USER + 3) return;
    std::unique_ptr<Counted> owned(reinterpret_cast<Counted*>(wp));  // the handler owns it now
    ++delivered;
  };
  const HWND h = wnd->GetSafeHwnd();
  std::atomic<bool> gone{false};
  std::atomic<int> acceptedAfterGone{0};
  std::atomic<int> refused{0};
  constexpr int kThreads = 8;
  constexpr int kPostsAfterGone = 200;  // every worker keeps posting for a while after the window went
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&] {
      int afterGone = 0;
      while (afterGone < kPostsAfterGone) {
        const bool after = gone.load();
        const BOOL ok = PostOwnedMessage(h, WM_USER + 3, std::make_unique<Counted>());
        if (!ok) ++refused;
        if (ok && after) ++acceptedAfterGone;
        if (after) ++afterGone;
      }
    });
  }
  // Deliver some, then destroy the window while the workers are still posting.
  EXPECT_TRUE(SpinUntil([&] { return delivered.load() > 500; }, 10000));
  wnd->DestroyWindow();
  gone = true;
  for (auto& th : threads) th.join();
  SpinFor(20);
  EXPECT_EQ(acceptedAfterGone.load(), 0);
  EXPECT_GE(refused.load(), kThreads * kPostsAfterGone);
  EXPECT_GT(Counted::made.load(), 500);
  EXPECT_EQ(Counted::freed.load(), Counted::made.load());
}

TEST(MessagingTest, PostWithAFreeFunctionRunsItOnlyWhenUndelivered) {
  RecordingWnd wnd;
  ASSERT_TRUE(wnd.CreateHidden("FreeFn"));
  int freedDelivered = 0;
  int freedQueued = 0;
  int freedGone = 0;
  ASSERT_TRUE(PostMessage(wnd.GetSafeHwnd(), WM_USER + 1, 0, 0, [&] { ++freedDelivered; }));
  ASSERT_TRUE(SpinUntil([&] { return wnd.Log().size() == 1; }));
  EXPECT_EQ(freedDelivered, 0);
  // Still queued when the window goes: freed by the destroy, once.
  ASSERT_TRUE(PostMessage(wnd.GetSafeHwnd(), WM_USER + 2, 0, 0, [&] { ++freedQueued; }));
  const HWND h = wnd.GetSafeHwnd();
  wnd.DestroyWindow();
  EXPECT_EQ(freedQueued, 1);
  EXPECT_FALSE(PostMessage(h, WM_USER + 3, 0, 0, [&] { ++freedGone; }));
  EXPECT_EQ(freedGone, 1);
  SpinFor(10);
  EXPECT_EQ(freedQueued, 1);
  EXPECT_EQ(wnd.Log().size(), 1u);
}

// A lent payload lives through the handler's call and is freed right after it; undelivered it is freed once.
TEST(MessagingTest, ALentPayloadIsFreedAfterTheHandlerReadIt) {
  RecordingWnd wnd;
  ASSERT_TRUE(wnd.CreateHidden("Lent"));
  std::vector<std::string> read;
  int freed = 0;
  int freedWhileReading = -1;
  wnd.onMessage = [&](UINT, WPARAM, LPARAM lParam) {
    freedWhileReading = freed;
    read.push_back(*reinterpret_cast<const std::string*>(lParam));
  };
  auto* text = new std::string("booked");
  ASSERT_TRUE(PostLentMessage(wnd.GetSafeHwnd(), WM_USER + 1, 0, reinterpret_cast<LPARAM>(text), [&freed, text] {
    ++freed;
    delete text;
  }));
  EXPECT_EQ(freed, 0) << "nothing runs inside the post";
  ASSERT_TRUE(SpinUntil([&] { return freed == 1; }));
  EXPECT_EQ(read, std::vector<std::string>{"booked"});
  EXPECT_EQ(freedWhileReading, 0) << "the payload was still there during the call";
  // Queued when the window goes, and posted to a gone window: freed once each, never read.
  int freedQueued = 0;
  ASSERT_TRUE(PostLentMessage(wnd.GetSafeHwnd(), WM_USER + 2, 0, 0, [&] { ++freedQueued; }));
  const HWND h = wnd.GetSafeHwnd();
  wnd.DestroyWindow();
  EXPECT_EQ(freedQueued, 1);
  int freedGone = 0;
  EXPECT_FALSE(PostLentMessage(h, WM_USER + 3, 0, 0, [&] { ++freedGone; }));
  EXPECT_EQ(freedGone, 1);
  SpinFor(10);
  EXPECT_EQ(read.size(), 1u);
}

// Removing one id's further messages of one window leaves the other ids and the other window's messages in their
// order, and frees the removed owned payloads once.
TEST(MessagingTest, RemovingQueuedMessagesOfOneIdKeepsEverythingElse) {
  RecordingWnd wnd;
  RecordingWnd other;
  ASSERT_TRUE(wnd.CreateHidden("Merge"));
  ASSERT_TRUE(other.CreateHidden("MergeOther"));
  int freed = 0;
  for (UINT i = 0; i < 5; ++i) {
    ASSERT_TRUE(PostMessage(wnd.GetSafeHwnd(), WM_USER + 3, i, 0, [&] { ++freed; }));
    ASSERT_TRUE(PostMessage(wnd.GetSafeHwnd(), WM_USER + 4, i, 0));
    ASSERT_TRUE(PostMessage(other.GetSafeHwnd(), WM_USER + 3, i, 0));
  }
  EXPECT_EQ(RemoveQueuedMessages(wnd.GetSafeHwnd(), WM_USER + 3), 5);
  EXPECT_EQ(freed, 5);
  EXPECT_EQ(RemoveQueuedMessages(wnd.GetSafeHwnd(), WM_USER + 3), 0);
  ASSERT_TRUE(SpinUntil([&] { return wnd.Log().size() == 5 && other.Log().size() == 5; }));
  for (UINT i = 0; i < 5; ++i) {
    EXPECT_EQ(wnd.Log()[i].msg, WM_USER + 4);
    EXPECT_EQ(wnd.Log()[i].wp, i);
    EXPECT_EQ(other.Log()[i].msg, WM_USER + 3);
  }
  EXPECT_EQ(freed, 5);
  EXPECT_EQ(RemoveQueuedMessages(nullptr, WM_USER + 3), 0);
}

TEST(MessagingTest, TimersFireWithTheirIdsAndStopAfterKillTimer) {
  RecordingWnd wnd;
  ASSERT_TRUE(wnd.CreateHidden("Timers"));
  const HWND h = wnd.GetSafeHwnd();
  auto ticks = [&](UINT_PTR id) {
    int n = 0;
    for (const Received& r : wnd.Log()) n += (r.msg == WM_TIMER && r.wp == id) ? 1 : 0;
    return n;
  };
  EXPECT_EQ(SetTimer(h, 1001, 10), 1001u);
  EXPECT_EQ(wnd.SetTimer(2002, 15), 2002u);
  ASSERT_TRUE(SpinUntil([&] { return ticks(1001) >= 3 && ticks(2002) >= 2; }));
  for (const Received& r : wnd.Log()) EXPECT_TRUE(r.wp == 1001 || r.wp == 2002);

  EXPECT_TRUE(KillTimer(h, 1001));
  EXPECT_FALSE(KillTimer(h, 1001));  // already gone: harmless
  EXPECT_FALSE(KillTimer(h, 4242));  // never set: harmless
  const int before = ticks(1001);
  const int other = ticks(2002);
  SpinFor(80);
  EXPECT_EQ(ticks(1001), before);
  EXPECT_GT(ticks(2002), other);

  // Another thread cannot set a timer on this window.
  UINT_PTR fromWorker = 1;
  std::thread([&] { fromWorker = SetTimer(h, 5, 10); }).join();
  EXPECT_EQ(fromWorker, 0u);
  wnd.DestroyWindow();
  EXPECT_FALSE(KillTimer(h, 2002));
}

// A thread's queue logs each new high from 256 on as it doubles, and a burst far beyond it loses nothing.
TEST(MessagingTest, TheQueueLogsItsNewHighsAndLosesNothing) {
  std::mutex mu;
  std::vector<std::string> lines;
  SetMessageQueueLogHook([&](const std::string& line) {
    std::lock_guard<std::mutex> lock(mu);
    lines.push_back(line);
  });
  // The receiving window lives on a thread of its own, so its queue starts empty and the test decides when
  // that thread's loop runs.
  constexpr UINT kPosts = 1100;
  std::atomic<HWND> h{nullptr};
  std::atomic<bool> posted{false};
  std::vector<WPARAM> got;
  MessageQueueStatus before, after;
  std::thread receiver([&] {
    QEventLoop loop;
    RecordingWnd w;
    w.onMessage = [&](UINT, WPARAM wp, LPARAM) { got.push_back(wp); };
    w.CreateHidden("QueueHigh");
    h = w.GetSafeHwnd();
    while (!posted) std::this_thread::yield();
    before = GetMessageQueueStatus();
    while (got.size() < kPosts) loop.processEvents(QEventLoop::AllEvents, 5);
    after = GetMessageQueueStatus();
    w.DestroyWindow();
  });
  while (!h.load()) std::this_thread::yield();
  int refused = 0;
  for (UINT i = 0; i < kPosts; ++i) refused += PostMessage(h.load(), WM_USER + 1, i, 0) ? 0 : 1;
  std::ostringstream receiverId;
  receiverId << receiver.get_id();
  posted = true;
  receiver.join();
  SetMessageQueueLogHook(nullptr);
  EXPECT_EQ(refused, 0);
  // 256, 512 and 1024, each once, naming the receiving thread.
  ASSERT_EQ(lines.size(), 3u);
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string high = "thread " + receiverId.str() + " reached a new high of " + std::to_string(256 << i) + " ";
    EXPECT_NE(lines[i].find(high), std::string::npos) << lines[i];
  }
  EXPECT_EQ(before.posted, kPosts);
  EXPECT_EQ(before.postedHighWater, kPosts);
  EXPECT_EQ(after.posted, 0u);
  EXPECT_EQ(after.postedHighWater, kPosts);
  ASSERT_EQ(got.size(), kPosts);
  for (UINT i = 0; i < kPosts; ++i) ASSERT_EQ(got[i], i);
}

// A window of another thread (with its own loop) whose handler sends back to the main thread while the main
// thread waits for its own send: the main thread handles the send meanwhile, as Windows does.
TEST(MessagingTest, SendingBackToTheMainThreadDuringItsSendDoesNotDeadlock) {
  RecordingWnd mainWnd;
  ASSERT_TRUE(mainWnd.CreateHidden("MainSide"));
  const HWND mainH = mainWnd.GetSafeHwnd();
  std::atomic<HWND> workerH{nullptr};
  std::atomic<bool> stop{false};
  std::atomic<bool> workerMessageOnly{false};
  std::atomic<LRESULT> inner{0};
  std::thread worker([&] {
    QEventLoop loop;  // gives this thread its event dispatcher
    RecordingWnd w;
    w.onMessage = [&](UINT msg, WPARAM wp, LPARAM) {
      if (msg == WM_USER + 1) inner = SendMessage(mainH, WM_USER + 2, wp, 0);
    };
    // Widgets live on the main thread only: whatever is asked, a worker's window is message-only.
    w.Create("WorkerSide", "", WS_OVERLAPPEDWINDOW, CRect(0, 0, 50, 50), nullptr, 0);
    workerMessageOnly = w.IsMessageOnly();
    workerH = w.GetSafeHwnd();
    while (!stop) loop.processEvents(QEventLoop::AllEvents, 5);
    w.DestroyWindow();
  });
  while (!workerH.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  const LRESULT r = SendMessage(workerH.load(), WM_USER + 1, 7, 0);
  stop = true;
  worker.join();
  EXPECT_TRUE(workerMessageOnly.load());
  EXPECT_EQ(r, 22);
  EXPECT_EQ(inner.load(), 22);
  ASSERT_EQ(mainWnd.Log().size(), 1u);
  EXPECT_EQ(mainWnd.Log()[0].thread, std::this_thread::get_id());
}

}  // namespace
