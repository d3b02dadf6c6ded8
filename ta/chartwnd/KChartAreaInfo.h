#pragma once
// What the K chart tells a drawing tool about one of its areas: the area's rectangle, the x span of its bars
// and the frequency they are in.

#include "platform/ui/Rect.h"

struct KChartAreaInfo {
  CRect rect;
  CRect barSpan;
  int frequency = 0;
};
