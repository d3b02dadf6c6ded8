#pragma once
// The rectangles of one cell of the multi-chart grid, in the grid window's client coordinates: the cell, the
// quote-status icon, the two caption lines, the time axis, the price chart and its lower half for the volumes.

#include "platform/ui/Rect.h"

class CMChartRectData {
 public:
  virtual ~CMChartRectData() = default;

  // Everything but the cell itself emptied.
  void ClearParts() {
    StatusIconRect = CaptionRect = Caption2Rect = TimeAxisRect = PriceRect = VolumeRect = CRect();
  }

  CRect CellRect;
  CRect StatusIconRect;
  CRect CaptionRect;
  CRect Caption2Rect;
  CRect TimeAxisRect;
  CRect PriceRect;
  CRect VolumeRect;
  bool HasStatusIcon = false;
};
