#pragma once
// The display monitors the main frames are placed on.

#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CMonitor {
 public:
  // Enumerates the monitors; FALSE when there is none.
  static BOOL Init();
  static int GetMonitorCount();
  static const std::vector<CRect>& GetMonitors();
};
