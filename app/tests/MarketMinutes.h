#pragma once
// Moves the simulated market on a clock the test drives, the program taking every notification after each step.

#include "ext/marketdata/HQTestSwitch.h"
#include "platform/ui/Wait.h"
#include "testsupport/DemoProgram.h"

inline void RunMarketMinutes(int minutes, int stepMs = 60 * 1000) {
  const int steps = minutes * (60 * 1000 / stepMs);
  for (int s = 0; s < steps; ++s) {
    HQTestAdvance(stepMs);
    PumpMessagesUntil([] { return HQTestPendingNotifies().empty(); }, kDemoWaitMs);
  }
}
