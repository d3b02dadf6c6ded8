#pragma once
// Copying a picture between device contexts in 50 x 50 tiles, which printer and picture targets take where one
// large copy fails.

#include "platform/core/WinTypes.h"

class CDC;

// Copies the rectangle from the source to the same place in the target: in one copy with `direct`, else tile
// by tile through a 50 x 50 memory bitmap. The number of copies made into the target (0 on failure).
int BlitInTiles(CDC* target, CDC* source, int left, int top, int right, int bottom, BOOL direct);
