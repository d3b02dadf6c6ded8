#pragma once
// Copying a picture between device contexts in 50 x 50 tiles, which printer and picture targets take where one
// large copy fails, and the device-independent stretched copy each tile goes through.

#include "platform/core/WinTypes.h"

class CDC;

// Copies the rectangle from the source to the same place in the target: in one copy with `direct`, else tile
// by tile through a 50 x 50 memory bitmap. The number of copies made into the target (0 on failure).
int BlitInTiles(CDC* target, CDC* source, int left, int top, int right, int bottom, BOOL direct);

// The bit depth of a device-independent copy of a bitmap whose planes x bits per pixel is `bits`: below 2 one
// bit, up to 4 four, up to 8 eight, above that 24.
WORD DibBitCountFor(int bits);

// Draws the source DC's bitmap, read as a device-independent copy of the depth above, from the source rectangle
// (rows counted from the bitmap's bottom) stretched into the target rectangle. Nothing without a source DC or
// bitmap; a copy that cannot be made or drawn draws nothing. TRUE when it drew.
BOOL StretchDCBitmap(CDC* target, CDC* source, int targetLeft, int targetTop, int targetRight, int targetBottom,
                     int sourceLeft, int sourceTop, int sourceRight, int sourceBottom);
