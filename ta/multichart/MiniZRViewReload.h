#pragma once
// The reload both windows of the floating mini chart run on WM_PANE_RELOAD: the symbol's key drops what it
// holds and asks for its quote and data again, and the window shows them at once.

class CTickChildWnd;

void ReloadMiniZRView(CTickChildWnd& view);
