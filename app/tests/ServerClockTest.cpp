/*
 * Drives the program's time helpers with hand-set clocks and counted callbacks, so that almost
 * nothing here waits for real time. The clock tests feed a CServerClock from a fake data service
 * and a fake local clock, then compare the server time, the offset and the number of reads. The
 * watchdog tests pass tick times in milliseconds and read back the log lines, while server times
 * travel as window messages and need the message loop to be pumped. The last test swaps the fakes
 * for the simulated data service, whose state is global, so it resets that state at its start and
 * end.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "app/CpuUse.h"
#include "app/DailyAlertTimer.h"
#include "app/ServerClock.h"
#include "app/ShellConstants.h"
#include "app/TimerWatchdog.h"
#include "ext/marketdata/HQObj.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "platform/ui/Wait.h"
#include "platform/ui/Wnd.h"

namespace {

// The data service's answer, as the clock asks for it.
struct DataService {
  int date = 0;
  int time = -1;
  bool has = true;
  int reads = 0;
  // The returned function holds a pointer to this object: a field changed later shows in the
  // clock's next read, and the object has to outlive the clock.
  CServerClock::Reader Reader() {
    return [this](int& d, int& t) {
      ++reads;
      d = date;
      t = time;
      return has;
    };
  }
};

// Local seconds that move only when a test sets them, which lets a step jump five minutes ahead or
// an hour back at no cost.
struct LocalClock {
  std::int64_t now = 0;
  CServerClock::LocalClock Source() {
    return [this] { return now; };
  }
};

TEST(ServerClock, DateAndTimeConvertBothWays) {
  struct Row {
    int date, time;
  };
  // Times are HHMMSS written as plain integers, so 93000 is 09:30:00 and 0 is midnight, a valid
  // time. The rows also cover a leap day, the last second of a year and a date before 2000.
  const std::vector<Row> rows = {{20240102, 93000}, {20241231, 235959}, {20240229, 0}, {19991231, 120000}};
  for (const Row& r : rows) {
    std::int64_t t = CServerClock::FromDateTime(r.date, r.time);
    ASSERT_GT(t, 0) << r.date;
    int date = 0, time = 0;
    CServerClock::ToDateTime(t, date, time);
    EXPECT_EQ(date, r.date);
    EXPECT_EQ(time, r.time);
  }
  // Date 0 and time -1 stand for unknown; the conversion answers -1 for them, which no valid row
  // above can give.
  EXPECT_EQ(CServerClock::FromDateTime(0, 93000), -1);
  EXPECT_EQ(CServerClock::FromDateTime(20240102, -1), -1);
}

TEST(ServerClock, RereadsAndRunsOnTheOffset) {
  DataService service{20240102, 93000};
  LocalClock local;
  const std::int64_t server = CServerClock::FromDateTime(20240102, 93000);
  local.now = server - 100;  // the local clock is 100 s behind
  CServerClock clock(service.Reader(), local.Source());

  // First update re-reads.
  EXPECT_EQ(clock.Read(false), server);
  EXPECT_EQ(service.reads, 1);
  EXPECT_EQ(clock.Offset(), 100);

  struct Step {
    const char* what;
    std::int64_t advance;  // local seconds since the previous step
    bool force;
    int readsAfter;
    std::int64_t serverAfter;  // relative to the first server time
  };
  // The steps build on one another, so their order matters. The first read left the offset at 100.
  // After 10 s and 289 s the clock still adds 100 and shows 299 s past the start. At 300 s it
  // reads again, gets 09:30:00 once more, and the offset drops to -200, which brings the result
  // back to 0.
  const std::vector<Step> steps = {
      {"local time plus offset", 10, false, 1, 10},
      {"still on the offset at 299 s", 289, false, 1, 299},
      {"re-read at 300 s", 1, false, 2, 0},  // the data service still says 09:30:00
      {"forced re-read", 5, true, 3, 0},
      {"local clock set back one hour re-reads", -3600, false, 4, 0},
  };
  for (const Step& s : steps) {
    local.now += s.advance;
    clock.Update(s.force);
    EXPECT_EQ(service.reads, s.readsAfter) << s.what;
    EXPECT_EQ(clock.ServerTime(), server + s.serverAfter) << s.what;
  }
}

TEST(ServerClock, NoServerTimeGivesLocalTimeAndKeepsTheOffset) {
  DataService service{20240102, 93000};
  LocalClock local;
  local.now = CServerClock::FromDateTime(20240102, 93000) - 50;
  CServerClock clock(service.Reader(), local.Source());
  clock.Update(true);
  EXPECT_EQ(clock.Offset(), 50);

  // One row each for an unknown date, an unknown time and a service that refuses to answer
  // although its values look good.
  const std::vector<DataService> bad = {{0, 93000}, {20240102, -1}, {20240102, 93000, false}};
  for (const DataService& b : bad) {
    service.date = b.date;
    service.time = b.time;
    service.has = b.has;
    // Read falls back to the local time, unshifted, while ServerTime reports 0 for unknown. The
    // offset of 50 from the last good read survives.
    EXPECT_EQ(clock.Read(true), local.now) << b.date << " " << b.time;
    EXPECT_EQ(clock.ServerTime(), 0);
    EXPECT_EQ(clock.Offset(), 50);
    // Without a server time the clock stays unknown until the next re-read.
    local.now += 1;
    clock.Update(false);
    EXPECT_EQ(clock.ServerTime(), 0);
  }
}

struct WatchdogCase {
  const char* what;
  unsigned ticks;
  unsigned late;
  bool logged;
};

TEST(TimerWatchdog, ChecksTheShareOfLateTicks) {
  const std::vector<WatchdogCase> cases = {
      {"1000 ticks, 400 late", 1000, 400, true},
      {"1000 ticks, 200 late", 1000, 200, false},
      {"1000 ticks, 300 late (not above the share)", 1000, 300, false},
      {"50 ticks on time", 50, 0, true},
      {"no tick", 0, 0, true},
      {"100 ticks on time", 100, 0, false},
  };
  for (const WatchdogCase& c : cases) {
    std::vector<std::string> lines;
    CTimerWatchdog watchdog([&lines](const std::string& line) { lines.push_back(line); });
    DWORD now = 1000;
    for (unsigned i = 0; i < c.ticks; ++i) {
      // Ticks 200 ms apart are on time and 400 ms apart are late. The late ones come first, so the
      // uncounted first tick takes one of them: 400 late ticks give a count of 399.
      now += i < c.late ? 400 : 200;
      watchdog.OnTick(now);
    }
    // The first tick counts with a gap of 0, so it is never late.
    unsigned expectedLate = c.late > 0 ? c.late - 1 : 0;
    EXPECT_EQ(watchdog.LateCount(), expectedLate) << c.what;
    EXPECT_EQ(watchdog.Check(), c.logged) << c.what;
    if (c.logged) {
      ASSERT_EQ(lines.size(), 1u) << c.what;
      EXPECT_EQ(lines[0], "TimerShift WM_TIMER count : " + std::to_string(c.ticks) +
                              " , WM_TIMER busy count : " + std::to_string(expectedLate));
    } else {
      EXPECT_TRUE(lines.empty()) << c.what;
    }
    // A check starts a new counting period whether or not it logged.
    EXPECT_EQ(watchdog.TickCount(), 0u);
    EXPECT_EQ(watchdog.LateCount(), 0u);
  }
}

// Keeps the date (wParam) and time (lParam) of the server time messages it receives, in order of
// arrival.
class ServerTimeWnd : public CWnd {
 public:
  std::vector<std::pair<WPARAM, LPARAM>> got;
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_SERVER_TIME) {
      got.emplace_back(wParam, lParam);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

TEST(TimerWatchdog, RelaysServerTimeAndLogsLongGaps) {
  ServerTimeWnd wnd;
  ASSERT_TRUE(wnd.CreateHidden("ServerTimeWnd"));
  std::vector<std::string> lines;
  CTimerWatchdog watchdog([&lines](const std::string& line) { lines.push_back(line); });
  watchdog.OnTick(10000);
  watchdog.OnTick(13500);  // a 3.5 s gap
  watchdog.OnServerTimerEvent(wnd.GetSafeHwnd(), 20240102, 93000);
  ASSERT_TRUE(PumpMessagesUntil([&] { return !wnd.got.empty(); }, 5000));
  EXPECT_EQ(wnd.got[0], (std::pair<WPARAM, LPARAM>{20240102, 93000}));
  ASSERT_EQ(lines.size(), 1u);
  // The 3500 ms gap is logged in whole seconds, rounded down to 3.
  EXPECT_EQ(lines[0], "TimerShift equal 3 s (record when more than 2 seconds)");
  // The gap was reset: the next event logs nothing.
  watchdog.OnServerTimerEvent(wnd.GetSafeHwnd(), 20240102, 93001);
  EXPECT_EQ(lines.size(), 1u);
  // Every 300th event runs the check (here: too few ticks, so it logs).
  for (unsigned i = 2; i < kTimerEventsPerCheck; ++i) watchdog.OnServerTimerEvent(nullptr, 0, 0);
  // The two events above and those of the loop add up to one full period. Events sent to a null
  // window count too. The busy count of 1 is the 3.5 s gap: logging it cleared the gap but not the
  // late count.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1], "TimerShift WM_TIMER count : 2 , WM_TIMER busy count : 1");
  EXPECT_EQ(watchdog.EventCount(), 0u);
  wnd.DestroyWindow();
  // A gone window gets nothing and nothing breaks.
  watchdog.OnServerTimerEvent(wnd.GetSafeHwnd(), 20240102, 93002);
}

TEST(DailyAlertTimer, RunsOnceADay) {
  int runs = 0;
  bool haveHandle = true;
  // The callback's result tells the timer whether the day's run took place; false leaves the day
  // open for another try.
  CDailyAlertTimer timer([&] {
    if (!haveHandle) return false;
    ++runs;
    return true;
  });
  struct Tick {
    int date, time;
    int runsAfter;
  };
  // 04:59:59 is too early and 05:00:00 already runs, as the last row shows. Later ticks of the
  // same day add nothing, and a new date allows the next run.
  const std::vector<Tick> ticks = {
      {20240102, 45959, 0},  {20240102, 50300, 1}, {20240102, 50600, 1}, {20240102, 51200, 1},
      {20240102, 52000, 1},  {20240103, 50300, 2}, {20240103, 50959, 2}, {20240103, 51959, 2},
      {20240104, 50000, 3},
  };
  for (const Tick& t : ticks) {
    timer.OnTimer(CServerClock::FromDateTime(t.date, t.time));
    EXPECT_EQ(runs, t.runsAfter) << t.date << " " << t.time;
  }
  // An unknown time does nothing.
  EXPECT_FALSE(timer.OnTimer(0));

  // Without a handle nothing runs and the flag stays clear, so a later tick in the window still runs.
  CDailyAlertTimer late([&] {
    if (!haveHandle) return false;
    ++runs;
    return true;
  });
  haveHandle = false;
  EXPECT_FALSE(late.OnTimer(CServerClock::FromDateTime(20240105, 50100)));
  EXPECT_FALSE(late.DoneToday());
  haveHandle = true;
  EXPECT_TRUE(late.OnTimer(CServerClock::FromDateTime(20240105, 50400)));
  EXPECT_TRUE(late.DoneToday());
}

}  // namespace

namespace {

TEST(CpuUse, MeasuresAShareOfBusyTime) {
  std::atomic<bool> stop{false};
  std::thread busy([&stop] {
    // volatile makes the additions real memory accesses, so the loop keeps the processor busy.
    volatile unsigned long long n = 0;
    while (!stop) n = n + 1;
  });
  // Starts at -1 so that a result never filled in fails the check for more than 0.
  int percent = -1;
  ASSERT_TRUE(MeasureCpuUse(percent, 200));
  stop = true;
  busy.join();
  EXPECT_GT(percent, 0);  // one thread spun the whole sample
  EXPECT_LE(percent, 100);
  // Only the shape of the line is checked, as the load at that moment is not predictable.
  EXPECT_TRUE(std::regex_match(CpuUseLine(20), std::regex("CPU Used:[0-9]{1,3}%"))) << CpuUseLine(20);
}

}  // namespace

namespace {

TEST(ServerClockWithDataService, ReadsTheServiceAndRelaysItsTimerEvents) {
  HQTestReset();
  HQSetServerTime(20240102, 93000);
  CServerClock clock;  // the data service's clock
  EXPECT_EQ(clock.Read(true), CServerClock::FromDateTime(20240102, 93000));
  int date = 0, time = 0;
  CServerClock::ToDateTime(clock.ServerTime(), date, time);
  EXPECT_EQ(date, 20240102);
  EXPECT_EQ(time, 93000);

  ServerTimeWnd wnd;
  ASSERT_TRUE(wnd.CreateHidden("ServerTimeWnd"));
  {
    CTimerWatchdog watchdog([](const std::string&) {});
    ASSERT_TRUE(watchdog.AttachDataService(wnd.GetSafeHwnd()));
    // One simulated second moves the service from 09:30:00 to 09:30:01 and raises one timer event.
    HQTestAdvance(1000);
    ASSERT_TRUE(PumpMessagesUntil([&] { return !wnd.got.empty(); }, 5000));
    EXPECT_EQ(wnd.got.front(), (std::pair<WPARAM, LPARAM>{20240102, 93001}));
    EXPECT_EQ(watchdog.EventCount(), 1u);
  }
  // Detached with the watchdog: later events reach nobody.
  size_t got = wnd.got.size();
  HQTestAdvance(1000);
  // The condition never holds, so this pumps for the full 50 ms and gives a stray message time to
  // arrive.
  PumpMessagesUntil([] { return false; }, 50);
  EXPECT_EQ(wnd.got.size(), got);

  // A data service without a time: the clock gives the local time.
  HQTestSetFail(HQOp::ServerTime, true);
  // A new clock is needed here: the one above already carries an offset, which would shift later
  // times.
  CServerClock unknown;
  // Taken before the read, so the clock's answer can't be smaller.
  std::int64_t before = std::time(nullptr);
  EXPECT_GE(unknown.Read(true), before);
  EXPECT_EQ(unknown.ServerTime(), 0);
  HQTestResetAsNew();
  wnd.DestroyWindow();
}

}  // namespace
