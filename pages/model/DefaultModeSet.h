#pragma once
// The default mode-data set of def.xml: one pane data holding a settings object of every mode 1..17, from
// which new panes take their first settings. The configuration reads and writes the file; this set gives it
// the pane's whole-mode form (LoadAll and SaveAll).

#include "pages/model/PaneData.h"

class CDefaultModeSet {
 public:
  // The set of the running program.
  static CPaneData& Get();
  // Hands the reset, load and save of def.xml's root element to the configuration (once, at start-up).
  static void Install();
};
