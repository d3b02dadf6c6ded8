#pragma once
// ZIVArrowButton: one of the time-and-sales pane's two column arrows of the monitor grid (8068 left, 8069
// right), drawn as every pane's column arrow is, in the colours of the pane's colour set.

#include "controls/ArrowButton.h"

class ZIVArrowButton : public CArrowButton {
  DECLARE_DYNCREATE(ZIVArrowButton, CArrowButton)
  ZIVArrowButton() = default;

 protected:
  CColorSet* ArrowColorSet() override;
};
