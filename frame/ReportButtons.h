#pragma once
// The report buttons of the fills-report tool bar: the sales-menu map names further maps whose nodes give the
// report kinds 8-14, each shown as one of the commands 6275-6281.

#include <vector>

#include "platform/core/WinTypes.h"

class CMapMgr;

struct ReportButtonPlan {
  // Commands in list order.
  std::vector<UINT> commands;
  // FALSE when a kind outside 8-14 stopped the building: the buttons found so far stay, no pop-up 6290.
  BOOL complete = TRUE;
};

// mapId: 1500, or 1505 when the user may not change the password (GetModuleMapKey).
ReportButtonPlan BuildReportButtons(const CMapMgr& maps, int mapId);
