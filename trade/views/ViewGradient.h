#pragma once
// The vertical gradient the titled report views and the multi-order lists paint their ground with.

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;

// Fills the rectangle one line at a time from the top colour to the bottom colour.
void FillViewGradient(CDC& dc, const CRect& rect, COLORREF top, COLORREF bottom);
