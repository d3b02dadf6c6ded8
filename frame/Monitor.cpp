#include "frame/Monitor.h"

#include "frame/MonitorPlacement.h"
#include "platform/ui/Monitors.h"

namespace {
std::vector<CRect>& Monitors() {
  static std::vector<CRect> monitors;
  return monitors;
}
std::vector<CRect>& WorkAreas() {
  static std::vector<CRect> works;
  return works;
}
CMonitor::Source& MonitorSource() {
  static CMonitor::Source source;
  return source;
}
bool ValidIndex(int index) { return index >= 0 && index < CMonitor::GetMonitorCount(); }
}  // namespace

BOOL CMonitor::Init() {
  if (MonitorSource()) {
    Monitors() = CapMonitorList(MonitorSource()());
    WorkAreas() = Monitors();
  } else {
    Monitors() = CapMonitorList(EnumDisplayMonitorRects());
    WorkAreas() = CapMonitorList(EnumDisplayMonitorWorkAreas());
    // A platform that reports no work areas (or fewer than screens) leaves the whole screen to work on.
    if (WorkAreas().size() != Monitors().size()) WorkAreas() = Monitors();
  }
  return Monitors().empty() ? FALSE : TRUE;
}

int CMonitor::GetMonitorCount() { return static_cast<int>(Monitors().size()); }

const std::vector<CRect>& CMonitor::GetMonitors() { return Monitors(); }

BOOL CMonitor::GetMonitorRect(int index, CRect* rect) {
  if (!ValidIndex(index) || rect == nullptr) return FALSE;
  *rect = Monitors()[static_cast<size_t>(index)];
  return TRUE;
}

BOOL CMonitor::GetWorkRect(int index, CRect* rect) {
  if (!ValidIndex(index) || rect == nullptr) return FALSE;
  *rect = WorkAreas()[static_cast<size_t>(index)];
  return TRUE;
}

void CMonitor::FitRect(int index, const CRect& reference, CRect& rect) {
  CRect work;
  if (!GetWorkRect(index, &work)) return;
  ::FitRect(work, reference, rect);
}

void CMonitor::SetSource(Source source) { MonitorSource() = std::move(source); }
