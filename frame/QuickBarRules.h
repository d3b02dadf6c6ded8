#pragma once
// The quick bar's optional button for updating the data service's pending symbols: the stock manager decides
// whether a frame shows it, and each frame adds or removes it on its quick bar.

#include <string>

#include "platform/core/WinTypes.h"

class CToolBar;

// With show set, the button of command 6294 is inserted before command 6264 (at the end when the bar lacks
// 6264) unless it is there; without, it is removed. Returns the button's index afterwards, -1 when it is not
// on the bar (removed, or the insertion failed).
int ShowQuoteManagerCommand(CToolBar& quickBar, BOOL show, const std::string& caption, int style = 2);
