#pragma once
// The display monitors, as EnumDisplayMonitors reports them: one rectangle per screen in desktop coordinates,
// the primary screen first.

#include <vector>

#include "platform/ui/Rect.h"

// Empty when there is no screen (or no Qt application yet).
std::vector<CRect> EnumDisplayMonitorRects();
// The work area (without panels) of each screen, in the same order.
std::vector<CRect> EnumDisplayMonitorWorkAreas();
// The primary screen's colour depth in bits per pixel; 0 when there is no screen.
int GetPrimaryScreenDepth();
