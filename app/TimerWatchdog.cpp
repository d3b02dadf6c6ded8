#include "app/TimerWatchdog.h"

#include <utility>

#include "app/AppLogs.h"
#include "app/ShellConstants.h"
#include "ext/marketdata/HQObj.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Wnd.h"

CTimerWatchdog::CTimerWatchdog(LogSink log) : log_(std::move(log)) {
  if (!log_) log_ = [](const std::string& line) { MainLog().WriteText(kShellLogInfo, line); };
}

CTimerWatchdog::~CTimerWatchdog() { DetachDataService(); }

BOOL CTimerWatchdog::AttachDataService(HWND target) {
  DetachDataService();
  target_ = target;
  attached_ = HQAddTimerEvent(&CTimerWatchdog::DataServiceEvent, this) != FALSE;
  return attached_ ? TRUE : FALSE;
}

void CTimerWatchdog::DetachDataService() {
  if (attached_) HQRemoveTimerEvent(&CTimerWatchdog::DataServiceEvent, this);
  attached_ = false;
}

void CTimerWatchdog::DataServiceEvent(void* context) {
  auto* self = static_cast<CTimerWatchdog*>(context);
  self->OnServerTimerEvent(self->target_, HQGetServerDate(), HQGetServerTime());
}

void CTimerWatchdog::OnTick(DWORD now) {
  if (!haveTick_) {
    lastTick_ = now;
    haveTick_ = true;
  }
  ++ticks_;
  lastGap_ = now - lastTick_;
  if (lastGap_ > kLateTickMs) ++late_;
  lastTick_ = now;
}

bool CTimerWatchdog::Check() {
  bool logIt = false;
  if (ticks_ > 0 && static_cast<double>(late_) / static_cast<double>(ticks_) > kLateTickShare) {
    logIt = true;
  } else if (ticks_ < kMinTicksPerCheck) {
    logIt = true;
  }
  if (logIt) {
    log_(StrFormat("TimerShift WM_TIMER count : %u , WM_TIMER busy count : %u", ticks_, late_));
  }
  ticks_ = 0;
  late_ = 0;
  return logIt;
}

void CTimerWatchdog::OnServerTimerEvent(HWND target, int date, int time) {
  if (lastGap_ >= kTimerShiftLogMs) {
    log_(StrFormat("TimerShift equal %u s (record when more than 2 seconds)", static_cast<unsigned>(lastGap_ / 1000)));
    lastGap_ = 0;
  }
  if (++events_ >= kTimerEventsPerCheck) {
    Check();
    events_ = 0;
  }
  if (target != nullptr && ::IsWindow(target)) {
    ::PostMessage(target, WM_SERVER_TIME, static_cast<WPARAM>(date), static_cast<LPARAM>(time));
  }
}
