#include "frame/Monitor.h"

#include "platform/ui/Monitors.h"

namespace {
std::vector<CRect>& Monitors() {
  static std::vector<CRect> monitors;
  return monitors;
}
CMonitor::Source& MonitorSource() {
  static CMonitor::Source source;
  return source;
}
}  // namespace

BOOL CMonitor::Init() {
  Monitors() = MonitorSource() ? MonitorSource()() : EnumDisplayMonitorRects();
  return Monitors().empty() ? FALSE : TRUE;
}

int CMonitor::GetMonitorCount() { return static_cast<int>(Monitors().size()); }

const std::vector<CRect>& CMonitor::GetMonitors() { return Monitors(); }

void CMonitor::SetSource(Source source) { MonitorSource() = std::move(source); }
