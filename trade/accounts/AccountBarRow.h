#pragma once
// The bar above an account view's table laid out along the view's width: the account box gives up width, down to
// the least that still shows an account's name, so that the buttons beside it stay whole; a button the row can no
// longer hold starts a row of its own below, so every button stays in sight and can be pressed in a narrow pane.

#include <vector>

#include "platform/core/WinTypes.h"

class CDialog;

struct AccountBarButton {
  UINT id;
  int width;
};

// Moves the account box (boxId, boxWidth wide at most, boxMinWidth at least) and the buttons, in order, and
// returns the bar's height: the rows used, each rowHeight high, 2 pixels apart. A control the view lacks is left out.
int LayoutAccountBar(CDialog& view, int cx, UINT boxId, int boxWidth, int boxMinWidth,
                     const std::vector<AccountBarButton>& buttons, int rowHeight);
