// The history download scheduler on a driven clock: windows, rest days and holidays, the checking of groups,
// the queue, the workers' runs and what they leave in the user registry.
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "data/tests/HistScheduleFixture.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "util/tests/WorkerGate.h"

namespace {

using namespace histtest;
using HistScheduleTest = HistScheduleFixture<>;

TEST_F(HistScheduleTest, WindowTextsGiveTheNextWindowThatHasNotEnded) {
  struct Row {
    const char* exchAttrs;
    std::int64_t now;
    const char* text;
    bool parsed;
    std::int64_t start;
    std::int64_t duration;
  };
  const Row rows[] = {
      {"", At(4, 22, 0), "23:00-06:00", true, At(4, 23, 0), 7 * 3600},
      {"", At(4, 23, 0, 5), "23:00-06:00", true, At(4, 23, 0), 7 * 3600},  // inside the open window
      {"", At(5, 7, 0), "23:00-06:00", true, At(5, 23, 0), 7 * 3600},
      {"", At(5, 7, 0), "01:00-05:00", true, At(6, 1, 0), 4 * 3600},        // today's ended: tomorrow's
      {"WeekDay=\"1,7\"", At(7, 10, 0), "23:00-06:00", true, At(9, 23, 0), 7 * 3600},  // past the weekend
      {"WeekDay=\"1,7\" Holiday=\"20260309,20260310\"", At(7, 10, 0), "23:00-06:00", true, At(11, 23, 0), 7 * 3600},
      {"WeekDay=\"1,2,3,4,5,6,7\"", At(4, 10, 0), "23:00-06:00", true, -1, 7 * 3600},  // no day is open
      {"", At(4, 10, 0), "23:00", false, 0, 0},
      {"", At(4, 10, 0), "-06:00", false, 0, 0},
      {"", At(4, 10, 0), "", false, 0, 0},
      {"", At(4, 10, 0), "ab:cd-06:00", false, 0, 0},
  };
  for (const Row& row : rows) {
    now_ = row.now;
    Load(Config(row.exchAttrs, kNightGroup));
    CGroupSchedule* group = Group(1, 3, 2);
    ASSERT_NE(group, nullptr);
    std::int64_t start = 99, duration = 99;
    EXPECT_EQ(group->ParseTime(row.text, &start, &duration) != FALSE, row.parsed) << row.text << " " << row.exchAttrs;
    if (row.parsed) {
      EXPECT_EQ(start, row.start) << row.text << " " << row.exchAttrs;
      EXPECT_EQ(duration, row.duration) << row.text;
    } else {
      EXPECT_EQ(start, 99) << row.text;  // nothing changed
    }
  }
}

TEST_F(HistScheduleTest, TheNightGroupIsQueuedInItsWindowRunsOnceAndMovesPastTheRestDays) {
  // Friday 2026-03-06, the exchange rests on Sundays and Saturdays.
  ASSERT_TRUE(SetUserDword(kRegHistPolicy, "1,3,2", 1));
  now_ = At(6, 22, 0);
  Load(Config("WeekDay=\"1,7\"", kNightGroup));
  CGroupSchedule* group = Group(1, 3, 2);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->m_nextStart.Get(), At(6, 23, 0));
  EXPECT_EQ(group->m_duration.Get(), 7 * 3600);
  EXPECT_EQ(group->GetState(), kHistStatePending);
  Check();  // 22:00: before the window
  EXPECT_FALSE(group->IsQueued());
  EXPECT_EQ(group->GetUpdater(), nullptr);

  now_ = At(6, 23, 0, 5);
  Check();
  EXPECT_TRUE(group->IsQueued());
  ASSERT_NE(group->GetUpdater(), nullptr);  // the oldest queued group runs at once
  EXPECT_EQ(group->GetState(), kHistStateRunning);
  ASSERT_TRUE(WaitForEnd(group));
  EXPECT_FALSE(group->IsQueued());
  // The run finished at 23:00:05; its end moved the next start on, past Saturday and Sunday.
  EXPECT_EQ(group->GetLastDuty(), At(6, 23, 0, 5));
  EXPECT_EQ(group->m_nextStart.Get(), At(9, 23, 0));
  // The item's last run is kept under exchange, type, group, TA id and the frequencies written together.
  DWORD duty = 0;
  ASSERT_TRUE(GetUserDword(kRegHistLastDuty, "1,3,2,5,18", &duty));
  EXPECT_EQ(duty, static_cast<DWORD>(At(6, 23, 0, 5)));
  // Later in the same window the group, done for today, is not queued again.
  now_ = At(6, 23, 30);
  Check();
  EXPECT_FALSE(group->IsQueued());
  // On Saturday the timed check skips the exchange; on Monday morning nothing is due before 23:00.
  now_ = At(7, 7, 0);
  Check();
  EXPECT_EQ(group->m_nextStart.Get(), At(9, 23, 0));
  now_ = At(9, 7, 0);
  Check();
  EXPECT_EQ(group->m_nextStart.Get(), At(9, 23, 0));
  EXPECT_EQ(group->GetState(), kHistStatePending);

  // A fresh load reads the last run back: at Saturday 07:00 the next window is Monday's.
  now_ = At(7, 7, 0);
  dlg_.RestartScheduler("");
  dlg_.StopScheduler();
  group = Group(1, 3, 2);
  EXPECT_EQ(group->GetLastDuty(), At(6, 23, 0, 5));
  EXPECT_EQ(group->m_nextStart.Get(), At(9, 23, 0));
  EXPECT_EQ(group->m_policy.Get(), 1);
}

TEST_F(HistScheduleTest, AGroupWhoseWindowPassedWithoutARunMovesToTheNextDay) {
  ASSERT_TRUE(SetUserDword(kRegHistPolicy, "1,3,2", 1));
  now_ = At(4, 22, 0);
  Load(Config("", kNightGroup));
  CGroupSchedule* group = Group(1, 3, 2);
  now_ = At(5, 7, 0);  // the window went by unchecked
  Check();
  EXPECT_EQ(group->m_nextStart.Get(), At(5, 23, 0));
  EXPECT_FALSE(group->IsQueued());
}

TEST_F(HistScheduleTest, OnlyItemsWhoseObjectsWereMadeGetALastRun) {
  // Exchange 1 has nothing of type 3 (an object with no items: nothing to fetch, the item is done); the data
  // service knows no exchange 99 (no object: the item keeps no last run).
  const std::string xml =
      "<Configuration><HistData>"
      "<Exch ID=\"1\"><Symbol Type=\"3\" Name=\"Empty\"><SchGroup ID=\"2\" Time=\"23:00-06:00\"><TA ID=\"5\" FreqType=\"1,8\"/>"
      "</SchGroup></Symbol></Exch>"
      "<Exch ID=\"99\"><Symbol Type=\"1\" Name=\"Gone\"><SchGroup ID=\"4\" Time=\"23:00-06:00\"><TA ID=\"6\" FreqType=\"1\"/>"
      "</SchGroup></Symbol></Exch></HistData></Configuration>";
  Load(xml);
  struct Row {
    int exchange, type, group;
    const char* entry;
    bool written;
  };
  const Row rows[] = {{1, 3, 2, "1,3,2,5,18", true}, {99, 1, 4, "99,1,4,6,1", false}};
  now_ = At(4, 22, 30);
  for (const Row& row : rows) {
    CGroupSchedule* group = Group(row.exchange, row.type, row.group);
    ASSERT_NE(group, nullptr);
    ASSERT_TRUE(group->StartUpdate(&dlg_, 1));
    ASSERT_TRUE(WaitForEnd(group));
    DWORD duty = 0;
    EXPECT_EQ(GetUserDword(kRegHistLastDuty, row.entry, &duty) != FALSE, row.written) << row.entry;
    EXPECT_EQ(group->GetLastDuty(), row.written ? At(4, 22, 30) : -1) << row.entry;
  }
}

TEST_F(HistScheduleTest, GroupsOpeningTogetherRunOneAfterTheOther) {
  CGroupSchedule* first = nullptr;
  CGroupSchedule* second = nullptr;
  ASSERT_NO_FATAL_FAILURE(QueueTwoGroups(&first, &second));
  EXPECT_TRUE(first->IsQueued());
  EXPECT_TRUE(second->IsQueued());
  ASSERT_NE(first->GetUpdater(), nullptr);
  EXPECT_EQ(second->GetUpdater(), nullptr);
  EXPECT_EQ(second->GetState(), kHistStateQueued);
  // The first one's end, handled by the window, starts the second.
  ASSERT_TRUE(PumpMessagesUntil([&] { return !first->IsQueued(); }, 30000));
  ASSERT_TRUE(WaitForEnd(second));
  EXPECT_EQ(dlg_.GetScheduler()->GetQueue().Size(), 0u);
  EXPECT_EQ(first->GetLastDuty(), At(4, 23, 0, 5));
  EXPECT_EQ(second->GetLastDuty(), At(4, 23, 0, 5));
}

TEST_F(HistScheduleTest, AFinishedManualRunOfAQueuedGroupLeavesTheQueue) {
  CGroupSchedule* first = nullptr;
  CGroupSchedule* second = nullptr;
  ASSERT_NO_FATAL_FAILURE(QueueTwoGroups(&first, &second));
  ASSERT_TRUE(second->IsQueued());
  ASSERT_EQ(second->GetUpdater(), nullptr);  // waiting behind the first
  // The user starts the waiting group by hand; its end is handled before anything else is checked.
  ASSERT_TRUE(second->StartUpdate(&dlg_, 1));
  EXPECT_TRUE(second->IsManualRun());
  ASSERT_TRUE(WaitForEnd(second));
  EXPECT_FALSE(second->IsQueued());
  EXPECT_EQ(second->GetLastDuty(), At(4, 23, 0, 5));
  ASSERT_TRUE(WaitForEnd(first));
  EXPECT_EQ(dlg_.GetScheduler()->GetQueue().Size(), 0u);
}

TEST_F(HistScheduleTest, OutsideItsWindowOrUnderAManualPolicyAQueuedGroupLeavesTheQueue) {
  CGroupSchedule* first = nullptr;
  CGroupSchedule* second = nullptr;
  ASSERT_NO_FATAL_FAILURE(QueueTwoGroups(&first, &second));
  ASSERT_TRUE(second->IsQueued());
  ASSERT_EQ(second->GetUpdater(), nullptr);
  // Switched to manual, the waiting group leaves the queue at the next check and shows the manual state.
  second->SetPolicy(0);
  Check();
  EXPECT_FALSE(second->IsQueued());
  EXPECT_EQ(second->GetState(), kHistStateManual);
  DWORD policy = 1;
  ASSERT_TRUE(GetUserDword(kRegHistPolicy, "1,3,3", &policy));
  EXPECT_EQ(policy, 0u);
  ASSERT_TRUE(WaitForEnd(first));
  EXPECT_EQ(dlg_.GetScheduler()->GetQueue().Size(), 0u);
  EXPECT_EQ(second->GetLastDuty(), -1);  // it never ran
}

// A download worker that ignores its stop: it waits at the gate before it does the group's work.
class GatedUpdater : public CHistDataUpdater {
 public:
  GatedUpdater(CGroupSchedule* group, CWorkerGate& gate) : CHistDataUpdater(group, 20), gate_(gate) {}
  ~GatedUpdater() override {
    WaitForWorker();
    gate_.MarkFreed();
  }
  void Run() override {
    gate_.EnterAndWait();
    CHistDataUpdater::Run();
  }

 private:
  CWorkerGate& gate_;
};

// The tree is rebuilt while a group's worker ignores its stop: the rebuild does not wait for the worker, the old
// group goes, and the worker, once it goes on, works without touching the freed group and frees itself.
TEST_F(HistScheduleTest, ARebuiltTreeLetsAWorkerThatIgnoresItsStopGo) {
  const std::string logDir = dir_ + "/Log";
  ASSERT_TRUE(KVLogInit(logDir, KVLOG_OPT_ALL, 511, FALSE, TRUE, 0));
  CKVLog log;
  ASSERT_TRUE(log.storage(logDir, KVLOG_MAIN, "Kv", TRUE, FALSE));
  CWorkerGate gate;
  SetHistUpdaterFactory([&](CGroupSchedule* group) { return new GatedUpdater(group, gate); });
  // Type 1 of exchange 1 has symbols: once the gate opens the worker has items to report on.
  Load("<Configuration><HistData><Exch ID=\"1\"><Symbol Type=\"1\" Name=\"Stocks\">" + std::string(kNightGroup) +
       "</Symbol></Exch></HistData></Configuration>");
  CGroupSchedule* group = Group(1, 1, 2);
  ASSERT_NE(group, nullptr);
  now_ = At(4, 22, 30);
  ASSERT_TRUE(group->StartUpdate(&dlg_, 1));
  ASSERT_TRUE(gate.WaitEntered());

  dlg_.RestartScheduler("");  // clears the old tree: its group stops its worker and lets it go
  EXPECT_FALSE(gate.Freed());
  CGroupSchedule* rebuilt = Group(1, 1, 2);
  ASSERT_NE(rebuilt, nullptr);
  EXPECT_EQ(rebuilt->GetUpdater(), nullptr);
  std::vector<std::string> lines;
  std::string error;
  ASSERT_TRUE(KVLogReadFile(log.GetFilePath(), "", lines, error)) << error;
  std::string text;
  for (const std::string& line : lines) text += line + "\n";
  EXPECT_NE(text.find("CRefresher::Stop: the worker did not end within 20 ms"), std::string::npos) << text;
  EXPECT_NE(text.find("a worker still running is let go"), std::string::npos) << text;

  gate.Open();
  EXPECT_TRUE(gate.WaitFreed());
  // The stopped run recorded no last run.
  DWORD duty = 0;
  EXPECT_FALSE(GetUserDword(kRegHistLastDuty, "1,1,2,5,18", &duty));
  EXPECT_EQ(rebuilt->GetLastDuty(), -1);
  SetHistUpdaterFactory(nullptr);
  KVLogFini();
}

// The checking thread asks a group's state while the window's thread starts and lets go its workers: each reader
// holds the worker it read, so none reads one already freed (the address checker's run catches the old fault).
TEST_F(HistScheduleTest, TheStateIsReadSafelyWhileWorkersComeAndGo) {
  Load(Config("", kNightGroup));
  CGroupSchedule* group = Group(1, 3, 2);
  ASSERT_NE(group, nullptr);
  {
    ASSERT_TRUE(group->StartUpdate(nullptr, 1));
    const auto held = group->GetUpdater();
    ASSERT_NE(held, nullptr);
    group->DeleteUpdater();
    EXPECT_EQ(group->GetUpdater(), nullptr);
    EXPECT_EQ(held->m_manual.Get(), 1);  // still the reader's to read
  }
  std::atomic<bool> done{false};
  std::atomic<int> reads{0};
  std::thread checker([&] {
    while (!done) {
      const int state = group->GetState();
      const BOOL manual = group->IsManualRun();
      if (state >= 0 && manual >= 0) ++reads;
    }
  });
  for (int i = 0; i < 200; ++i) {
    ASSERT_TRUE(group->StartUpdate(nullptr, i % 2));
    group->DeleteUpdater();
  }
  done = true;
  checker.join();
  EXPECT_GT(reads.load(), 0);
  EXPECT_EQ(group->GetUpdater(), nullptr);
}

}  // namespace
