#pragma once
// How a window of the Hong Kong page hands on a symbol the user picked in it: the page has no link group of its
// own, so the symbol goes to the page view above the pane that holds it, or to the main frame's symbol box.

#include <string>

#include "platform/core/WinTypes.h"

class CWnd;

// To the page view above the window (as chosen in the first pane on the way up that has one; flag: the user
// double-clicked, which makes it the active symbol); without a page view into the main frame's symbol box and,
// with flag, as the frame's active symbol. Nothing for an empty symbol.
void SendSymbolFromHKPage(CWnd* window, const std::string& symbol, BOOL flag);
