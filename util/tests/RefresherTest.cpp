#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "testsupport/TempFolder.h"
#include "util/Refresher.h"
#include "util/UtilConstants.h"
#include "util/tests/WorkerGate.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/testing/RecordingWnd.h"

namespace {

// A worker that steps until its stop flag is set, telling the gate once it has begun.
class StopReadingWorker : public CRefresher {
 public:
  StopReadingWorker(CWorkerGate& started, DWORD stopWaitMs) : CRefresher(stopWaitMs), started_(started) {}
  ~StopReadingWorker() override { WaitForWorker(); }
  void Run() override {
    started_.MarkEntered();
    while (!IsStopping()) std::this_thread::yield();
  }

 private:
  CWorkerGate& started_;
};

TEST(Refresher, BaseRunPostsFinished) {
  CRecordingWnd wnd(WM_REFRESH_DONE);
  ASSERT_TRUE(wnd.CreateHidden("DoneWnd"));
  CRefresher refresher;
  ASSERT_TRUE(refresher.Start(&wnd));
  EXPECT_EQ(refresher.GetTarget(), wnd.GetSafeHwnd());
  ASSERT_TRUE(PumpMessagesUntil([&] { return !wnd.received.empty(); }, 5000));
  EXPECT_EQ(wnd.received, std::vector<WPARAM>{kRefreshFinished});
  // The ended worker can be started again.
  ASSERT_TRUE(PumpMessagesUntil([&] { return !refresher.IsRunning(); }, 5000));
  ASSERT_TRUE(refresher.Start(&wnd));
  ASSERT_TRUE(PumpMessagesUntil([&] { return wnd.received.size() == 2; }, 5000));
  wnd.DestroyWindow();
}

// A worker that ignores its stop: it waits at the gate, then works on its own members and reports its end.
class GatedWorker : public CRefresher {
 public:
  GatedWorker(CWorkerGate& gate, DWORD stopWaitMs) : CRefresher(stopWaitMs), gate_(gate) {}
  ~GatedWorker() override {
    WaitForWorker();
    gate_.MarkFreed();
  }
  void Run() override {
    gate_.EnterAndWait();
    result_.assign(4096, 'x');
    PostDone(kRefreshFinished);
  }

 private:
  CWorkerGate& gate_;
  std::string result_;
};

std::string LogText(const std::string& path) {
  std::vector<std::string> lines;
  std::string error;
  EXPECT_TRUE(KVLogReadFile(path, "", lines, error)) << error;
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  return all;
}

// An owner that goes while its worker ignores the stop no longer waits for the worker: past the stop bound the
// worker is let go, and when it ends it frees its object, which nobody else holds by then.
TEST(Refresher, AnOwnerLetsAWorkerThatIgnoresItsStopGo) {
  const struct {
    const char* name;
    bool stopFirst;          // the owner stops the run before it goes
    const char* waitedBy;    // who waited out the bound
  } rows[] = {
      {"deleted while running", false, "CRefresher::Deleter: the worker did not end within 20 ms"},
      {"stopped, then deleted", true, "CRefresher::Stop: the worker did not end within 20 ms"},
  };
  for (const auto& row : rows) {
    TempFolder dir;
    ASSERT_TRUE(KVLogInit(dir.Path(), KVLOG_OPT_ALL, 511, FALSE, TRUE, 0));
    CKVLog log;
    ASSERT_TRUE(log.storage(dir.Path(), KVLOG_MAIN, "Kv", TRUE, FALSE));
    CWorkerGate gate;
    CRecordingWnd wnd(WM_REFRESH_DONE);
    ASSERT_TRUE(wnd.CreateHidden("DoneWnd"));
    {
      CRefresher::Ptr<GatedWorker> owner(new GatedWorker(gate, 20));
      ASSERT_TRUE(owner->Start(&wnd));
      ASSERT_TRUE(gate.WaitEntered());
      if (row.stopFirst) owner->Stop();
    }  // returns with the gate still shut: the owner did not wait for the worker
    EXPECT_FALSE(gate.Freed()) << row.name;
    const std::string text = LogText(log.GetFilePath());
    EXPECT_NE(text.find(row.waitedBy), std::string::npos) << row.name << "\n" << text;
    EXPECT_NE(text.find("CRefresher::Deleter: a worker still running is let go"), std::string::npos) << row.name;
    // The bound is waited out once: a Stop that waited it makes the deleter let go at once.
    EXPECT_EQ(text.find("did not end"), text.rfind("did not end")) << row.name << "\n" << text;
    // The program's exit sees the worker that still runs, and sees it end.
    EXPECT_FALSE(CRefresher::WaitForLetGoWorkers(10)) << row.name;

    gate.Open();
    ASSERT_TRUE(gate.WaitFreed()) << row.name;
    EXPECT_TRUE(CRefresher::WaitForLetGoWorkers(5000)) << row.name;
    // Only a Stop reports the run; the worker's own end message, posted before it freed itself, is dropped.
    PumpMessagesUntil([] { return false; }, 0);
    EXPECT_EQ(wnd.received, row.stopFirst ? std::vector<WPARAM>{kRefreshStopped} : std::vector<WPARAM>{}) << row.name;
    wnd.DestroyWindow();
    KVLogFini();
  }
}

// A worker that ended is deleted by its owner at once, and one that is not running is never waited for.
TEST(Refresher, AnOwnerDeletesAnEndedWorkerAtOnce) {
  CWorkerGate gate;
  {
    CRefresher::Ptr<GatedWorker> owner(new GatedWorker(gate, 20));
    ASSERT_TRUE(owner->Start(nullptr));
    ASSERT_TRUE(gate.WaitEntered());
    gate.Open();
    ASSERT_TRUE(PumpMessagesUntil([&] { return !owner->IsRunning(); }, 30000));
  }
  EXPECT_TRUE(gate.Freed());
  CWorkerGate idle;
  { CRefresher::Ptr<GatedWorker> never(new GatedWorker(idle, 20)); }
  EXPECT_TRUE(idle.Freed());
}

// Stop posts the run's one end message. A worker that reads the flag has ended when Stop returns (its bound is
// long, so only the flag can have ended it); one that ignores it is waited for within the bound, not killed,
// goes on to its end, and its late end message is dropped.
TEST(Refresher, StopEndsTheRunOnceForTheTarget) {
  for (const bool readsFlag : {true, false}) {
    SCOPED_TRACE(readsFlag ? "reads the flag" : "ignores the flag");
    CRecordingWnd wnd(WM_REFRESH_DONE);
    ASSERT_TRUE(wnd.CreateHidden("DoneWnd"));
    CWorkerGate gate;
    std::unique_ptr<CRefresher> worker;
    if (readsFlag) {
      worker = std::make_unique<StopReadingWorker>(gate, 30000);
    } else {
      worker = std::make_unique<GatedWorker>(gate, 20);
    }
    ASSERT_TRUE(worker->Start(&wnd));
    EXPECT_FALSE(worker->Start(&wnd));  // one worker at a time
    ASSERT_TRUE(gate.WaitEntered());
    worker->Stop();
    EXPECT_EQ(worker->IsRunning(), !readsFlag);  // the ignoring one is held at the shut gate
    ASSERT_TRUE(PumpMessagesUntil([&] { return !wnd.received.empty(); }, 5000));
    EXPECT_EQ(wnd.received, std::vector<WPARAM>{kRefreshStopped});
    gate.Open();
    ASSERT_TRUE(PumpMessagesUntil([&] { return !worker->IsRunning(); }, 30000));
    PumpMessagesUntil([] { return false; }, 0);
    EXPECT_EQ(wnd.received, std::vector<WPARAM>{kRefreshStopped});
    worker.reset();
    wnd.DestroyWindow();
  }
}

TEST(Refresher, WithoutTargetNothingIsPosted) {
  CWorkerGate started;
  StopReadingWorker worker(started, 30000);
  ASSERT_TRUE(worker.Start(nullptr));
  EXPECT_EQ(worker.GetTarget(), nullptr);
  ASSERT_TRUE(started.WaitEntered());
  worker.Stop();
  EXPECT_FALSE(worker.IsRunning());
}

}  // namespace
