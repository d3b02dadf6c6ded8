#pragma once
// The names of the eighteen pane modes, in mode order, loaded from the language resources at start-up.

#include <array>
#include <string>

#include "platform/core/WinTypes.h"

constexpr int kPaneModeCount = 18;

// Loads the names from strings firstId .. firstId + 17.
void LoadModeNames(UINT firstId);
// The name of mode n (empty outside 0..17).
std::string GetModeName(int mode);
