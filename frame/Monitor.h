#pragma once
// The display monitors the main frames are placed on. The list comes from the platform's screens unless a
// source was set (a test gives its own monitor layout, so the frame counts do not depend on the machine).

#include <functional>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CMonitor {
 public:
  using Source = std::function<std::vector<CRect>()>;

  // Enumerates the monitors; FALSE when there is none.
  static BOOL Init();
  static int GetMonitorCount();
  static const std::vector<CRect>& GetMonitors();
  // Replaces where Init takes the monitors from (an empty function: the platform's screens again). Init must run
  // again for the new source to count.
  static void SetSource(Source source);
};
