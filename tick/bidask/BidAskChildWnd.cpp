#include "tick/bidask/BidAskChildWnd.h"

// The derived chart draws; the base only takes the update region.
void CBidAskChildWnd::OnPaint(CDC&) {}
