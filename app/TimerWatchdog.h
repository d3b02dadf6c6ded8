#pragma once
// Watches the main thread's timer messages: counts the frame manager's system-timer ticks and the late ones,
// logs when they come late too often or too seldom ("TimerShift"), and relays the data service's timer events
// to the frame manager as WM_SERVER_TIME.

#include <functional>
#include <string>

#include "platform/core/WinTypes.h"

class CTimerWatchdog {
 public:
  // Where the watchdog's lines go (default: the main log at the information level).
  using LogSink = std::function<void(const std::string&)>;
  explicit CTimerWatchdog(LogSink log = {});
  ~CTimerWatchdog();
  CTimerWatchdog(const CTimerWatchdog&) = delete;
  CTimerWatchdog& operator=(const CTimerWatchdog&) = delete;

  // Registers with the data service's timer events, which then reach OnServerTimerEvent with the service's date
  // and time and target; FALSE when the service refuses. DetachDataService (also run by the destructor) ends it.
  BOOL AttachDataService(HWND target);
  void DetachDataService();

  // One tick of the system timer (timer 4) at `now` (GetTickCount).
  void OnTick(DWORD now);
  // The data service's timer event with its date YYYYMMDD and time HHMMSS: logs a long gap between ticks,
  // counts the event, runs the check every 300 events and posts WM_SERVER_TIME(date, time) to target when it is
  // a window.
  void OnServerTimerEvent(HWND target, int date, int time);
  // Logs the tick counts when more than 30% of the ticks came late or fewer than 100 came; both counts then
  // restart. TRUE when it logged.
  bool Check();

  unsigned TickCount() const { return ticks_; }
  unsigned LateCount() const { return late_; }
  DWORD LastGap() const { return lastGap_; }
  unsigned EventCount() const { return events_; }

 private:
  static void DataServiceEvent(void* context);

  LogSink log_;
  bool attached_ = false;
  HWND target_ = nullptr;
  bool haveTick_ = false;
  DWORD lastTick_ = 0;
  DWORD lastGap_ = 0;
  unsigned ticks_ = 0;
  unsigned late_ = 0;
  unsigned events_ = 0;
};
