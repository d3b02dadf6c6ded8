#pragma once
// The back marker of a moving-average overlay: where the main chart puts the small caret under the oldest bar the
// average still holds (the bar that drops out when the next one arrives), in the average's own colour.

#include "platform/core/WinTypes.h"

struct MABackInfo {
  int indicatorId = 0;
  int period = 0;  // the overlay's first parameter
  int x = 0;       // centre of the marked bar
  int leftX = 0;   // x less half the bar body
  int rightX = 0;  // x plus half the bar body
  COLORREF colour = 0;
};
