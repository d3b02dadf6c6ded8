#pragma once
// The up and down arrows of the number boxes, drawn as the system's spin buttons: two halves on the button face,
// a shadow line between them and a small triangle in each. The upper half steps up.

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;

void DrawSpinArrows(CDC& dc, const CRect& arrows, BOOL enabled);
// +1 for a point in the upper half of the arrows, -1 in the lower.
int SpinArrowStep(const CRect& arrows, CPoint point);
