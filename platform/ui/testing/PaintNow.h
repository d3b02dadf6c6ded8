#pragma once
// Paints a part of a visible window now, as the screen would after it was invalidated: the window's own paint
// handler runs with that part as its update box, into a picture nobody looks at. The offscreen platform never
// paints a window on its own, so tests and benchmarks of partial repaints paint through this.

#include "platform/ui/Rect.h"

class CWnd;

// rect: in client coordinates; null paints the whole client. False for a window without a widget.
bool PaintNow(CWnd* wnd, const CRect* rect);
