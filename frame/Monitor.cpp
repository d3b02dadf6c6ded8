#include "frame/Monitor.h"

#include "frame/MonitorPlacement.h"
#include "platform/ui/Monitors.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Wnd.h"

namespace {
std::vector<CRect>& Monitors() {
  static std::vector<CRect> monitors;
  return monitors;
}
std::vector<CRect>& WorkAreas() {
  static std::vector<CRect> works;
  return works;
}
std::vector<MonitorFrame>& Frames() {
  static std::vector<MonitorFrame> frames;
  return frames;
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

std::vector<CRect> CMonitor::GetWorkRects() { return WorkAreas(); }

int CMonitor::MonitorFromWindow(HWND hwnd) {
  CWnd* wnd = CWnd::FromHandle(hwnd);
  if (wnd == nullptr) return -1;
  CRect rect;
  wnd->GetWindowRect(&rect);
  return MonitorFromWindowRect(WorkAreas(), rect, wnd->IsIconic() != FALSE);
}

int CMonitor::ScanFrames(const std::string& className, const std::function<int(HWND)>& frameNumberOf) {
  Frames().clear();
  for (HWND hwnd : FindWindowsOfClass(className)) {
    const int number = frameNumberOf ? frameNumberOf(hwnd) : 0;
    if (number < 1 || number > kMaxFrameNumber || Frames().size() >= static_cast<size_t>(kMaxFrameNumber)) continue;
    Frames().push_back({number, MonitorFromWindow(hwnd)});
  }
  return static_cast<int>(Frames().size());
}

const std::vector<MonitorFrame>& CMonitor::GetFrames() { return Frames(); }

int CMonitor::ChooseMonitorFor(int frameNumber, const CRect& rect) {
  return ::ChooseMonitorFor(WorkAreas(), Frames(), frameNumber, rect);
}
