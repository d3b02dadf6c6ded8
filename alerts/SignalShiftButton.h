#pragma once
// One of the signal pane's two column-shift buttons beside the grid's header (1101 left, 1102 right), shown
// while the grid's columns do not fit: an arrow in the pane's colour set.

#include "controls/ArrowButton.h"

class CSignalShiftButton : public CArrowButton {
 protected:
  CColorSet* ArrowColorSet() override;
};
