#include "pages/modules/ChildPaneSplitWnd.h"

CChildPaneSplitWnd::CChildPaneSplitWnd() = default;
CChildPaneSplitWnd::~CChildPaneSplitWnd() = default;

// Derived windows draw their content in their own children; the paint only takes the update region.
void CChildPaneSplitWnd::OnPaint(CDC&) {}

void CChildPaneSplitWnd::PostNcDestroy() { delete this; }
