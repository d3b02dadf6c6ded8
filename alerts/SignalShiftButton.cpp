/*
 * Takes the arrow's colours from the colour set of the parent window.
 */
#include "alerts/SignalShiftButton.h"

#include "pages/panes/PaneHost.h"

CColorSet* CSignalShiftButton::ArrowColorSet() { return GetWndColorSet(GetParent()); }
