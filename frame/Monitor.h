#pragma once
// The display monitors the main frames are placed on: at most the first 16 the enumeration reports. The list
// comes from the platform's screens unless a source was set (a test gives its own monitor layout, so the frame
// counts do not depend on the machine).

#include <functional>
#include <string>
#include <vector>

#include "frame/MonitorPlacement.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CMonitor {
 public:
  // The most monitors the list keeps; further ones are skipped.
  static constexpr int kMaxMonitors = 16;
  // Main frames are numbered from 1 to this.
  static constexpr int kMaxFrameNumber = 15;
  using Source = std::function<std::vector<CRect>()>;

  // Enumerates the monitors and keeps the first kMaxMonitors; FALSE when there is none.
  static BOOL Init();
  static int GetMonitorCount();
  static const std::vector<CRect>& GetMonitors();
  // FALSE for an index outside the list. An injected source gives one rectangle per monitor, which serves as
  // both its monitor and its work rectangle.
  static BOOL GetMonitorRect(int index, CRect* rect);
  static BOOL GetWorkRect(int index, CRect* rect);
  // Fits rect into the work area of the monitor (MonitorPlacement.h's rule); nothing for an index outside the
  // list.
  static void FitRect(int index, const CRect& reference, CRect& rect);
  // The work rectangles of the list, by monitor index.
  static std::vector<CRect> GetWorkRects();
  // The monitor a window lies on (MonitorPlacement.h's rule); -1 for a minimised or gone window.
  static int MonitorFromWindow(HWND hwnd);
  // Lists this program's windows of the main-frame class whose frame number (as frameNumberOf tells) is 1 to
  // kMaxFrameNumber, each with the monitor it lies on; returns how many.
  static int ScanFrames(const std::string& className, const std::function<int(HWND)>& frameNumberOf);
  static const std::vector<MonitorFrame>& GetFrames();
  // Among the monitors no listed frame but frameNumber lies on, the one rect meets most (MonitorPlacement.h).
  static int ChooseMonitorFor(int frameNumber, const CRect& rect);
  // The test seam: replaces where Init takes the monitors from, so a test lays out screens of its choice (an
  // empty function: the platform's screens again, which is what the program uses). Init must run again for the
  // new source to count.
  static void SetSource(Source source);
};
