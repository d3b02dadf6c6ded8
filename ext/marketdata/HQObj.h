#pragma once
// The market-data service library: so far the start-up's report that every service manager is up.

#include "platform/core/WinTypes.h"

// Told once every service manager has its window: the library may deliver notifications from now on.
void HQServerOK();
// TRUE after HQServerOK, until HQServerReset.
BOOL HQIsServerOK();
void HQServerReset();
