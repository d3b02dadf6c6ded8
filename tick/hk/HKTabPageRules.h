#pragma once
// What the windows of the Hong Kong page's tab containers share beyond their bases: no drawing-tool input, the
// page as their parent pane, and a background of their own.

#include "platform/core/WinTypes.h"

class CDC;
class CTickChildWnd;
class CWnd;

namespace hktabpage {

// The first pane found walking up the parents from the window's owner: the Hong Kong page.
CWnd* ParentPane(const CTickChildWnd& window);
// The clip box filled with colour 20 through the pane's memory DC.
void PaintBackground(CTickChildWnd& window, CDC* dc);
// The mouse messages that would reach the drawing tools take the default processing (the arrow over the window),
// and a symbol sync does nothing; TRUE (and the result) when the message was one of them.
BOOL WindowProc(CTickChildWnd& window, UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

}  // namespace hktabpage
