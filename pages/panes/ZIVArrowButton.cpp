/*
 * Colours the arrow by its parent window, or itself without one.
 */
#include "pages/panes/ZIVArrowButton.h"

#include "pages/panes/PaneHost.h"

CColorSet* ZIVArrowButton::ArrowColorSet() { return GetWndColorSet(GetParent() != nullptr ? GetParent() : this); }
