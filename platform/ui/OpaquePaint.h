#pragma once
// Windows whose paint covers every pixel of the part they repaint. Such a window has nothing painted under it any
// more: the window system no longer fills the part with the background first only for the paint to cover it again.

class CWnd;

// Nothing for a null window or one without a face (message-only, gone).
void SetPaintsEveryPixel(CWnd* wnd);
