#pragma once
// The bars a chart's scroll bar moves it by on a line or a page, the step every chart of the K-chart pane takes.

#include "platform/ui/Messages.h"

// The bars a line or page code moves a chart that shows visible bars: one to the left or the right, or a page
// of all but one. FALSE for any other code (the thumb's codes are each chart's own).
inline bool LineOrPageScrollStep(UINT code, int visible, int& bars) {
  switch (code) {
    case SB_LINELEFT:
    case SB_LEFT:
      bars = -1;
      return true;
    case SB_LINERIGHT:
    case SB_RIGHT:
      bars = 1;
      return true;
    case SB_PAGELEFT:
      bars = 1 - visible;
      return true;
    case SB_PAGERIGHT:
      bars = visible - 1;
      return true;
    default:
      return false;
  }
}
