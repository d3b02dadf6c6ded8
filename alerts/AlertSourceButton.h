#pragma once
// The alert list's title button, the caption in the pane's title row that opens the trigger-source dialog: drawn
// right-aligned as a link, underlined while hovered.

#include "config/FontRef.h"
#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;
class ZIVPaneWnd;

void DrawAlertSourceButton(ZIVPaneWnd* pane, CDC* dc, const CFontRef& font, const CRect& rect, BOOL hover);
