#include "frame/Monitor.h"

#include "platform/ui/Monitors.h"

namespace {
std::vector<CRect>& Monitors() {
  static std::vector<CRect> monitors;
  return monitors;
}
}  // namespace

BOOL CMonitor::Init() {
  Monitors() = EnumDisplayMonitorRects();
  return Monitors().empty() ? FALSE : TRUE;
}

int CMonitor::GetMonitorCount() { return static_cast<int>(Monitors().size()); }

const std::vector<CRect>& CMonitor::GetMonitors() { return Monitors(); }
