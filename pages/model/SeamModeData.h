#pragma once
// Start-up's rows of the mode-data table for the time-and-sales settings (mode 5) and the quick report's (mode 15).

#include "pages/model/ZIVModeData.h"

// Start-up: the time-and-sales settings take mode 5's row and the quick report's settings mode 15's.
bool RegisterSeamModeDataClasses();
