#pragma once
// Where a page lands on paper: the scale that makes the screen picture fill the printer's page less its
// margins, and the offset that centres it below the top margin when the paper has an orientation.

#include "platform/ui/Point.h"

// Device units of the printer.
constexpr int kPrintMarginVertical = 400;
constexpr int kPrintMarginHorizontal = 300;
constexpr int kPrintTopOffset = 200;
// The printable rectangle when a pane counts its pages: top and bottom, left and right margins.
constexpr int kPrintCountMarginTop = 200;
constexpr int kPrintCountMarginSide = 150;

// The scale of a window of w x h on a device of horzRes x vertRes: the smaller side ratio (integer divisions)
// decides which margin applies; at least 1.
int PagePrintScale(int horzRes, int vertRes, int w, int h);
// With orientation 1 or 2 the picture is centred horizontally 200 below the top; otherwise at (0, 0).
CPoint PagePrintOffset(int orientation, int horzRes, int scale, int w);
