#include "quote/QuoteArrowButton.h"

#include "pages/panes/PaneHost.h"

CColorSet* CQuoteArrowButton::ArrowColorSet() { return GetWndColorSet(GetParent() != nullptr ? GetParent() : this); }
