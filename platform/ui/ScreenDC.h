#pragma once
// CScreenDC: the drawing context of the whole screen, in screen coordinates, as GetDC(NULL) gives on Windows.
// Only inversions reach it (PatBlt with PATINVERT or DSTINVERT): each lies over every window under its
// rectangle, shown over the window's own painting, until the same inversion is done again, so a splitter
// tracker drawn twice is gone and the windows are as they were.

#include "platform/ui/DC.h"

class CScreenDC : public CDC {
 public:
  CScreenDC();
  ~CScreenDC() override;
};

// How many inversions the screen shows now (a tracker left behind shows here).
int GetScreenInversionCount();
