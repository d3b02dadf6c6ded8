#pragma once
// A one-pixel frame in two colours, as GDI's Draw3dRect draws it: raised or sunken by which colour goes where.

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;

// The top and left edges in one colour, the bottom and right edges in the other.
void Draw3dRect(CDC* dc, const CRect& r, COLORREF topLeft, COLORREF bottomRight);
