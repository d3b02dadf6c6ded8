#pragma once
// The volume axis of the intraday chart: volumes to y and back over a linear scale or one by decades, the scale's
// top and step for the day's largest volume, and the labels of a separate volume area, free of the window.

#include <array>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CTickChartVolumeAxis {
 public:
  // top: the scale's top volume (on the decade scale a power of ten).
  CTickChartVolumeAxis(const CRect& area, BOOL linear, int top) : m_area(area), m_linear(linear), m_top(top) {}

  // y of a volume, never above the area's top; 0 (and on the decade scale anything up to 1) at the bottom row.
  int VolumeToY(double value) const;
  // The volume a y stands for; 0 at and below the bottom row.
  double YToVolume(int y) const;
  // The labels of a separate volume area rows of rowHeight apart (stepOrPower: the linear step or the decade
  // scale's power); the number written.
  int SeparateLabels(int stepOrPower, int rowHeight, std::array<int, 4>& labels) const;

  // The linear step of a scale of this top: a round step from 1, 2, 3, 5, 10, 15, 20, 25 times a power of ten.
  static int LinearStep(int top);
  // Raises value to the decade at or above it (at least 10); the decade's power.
  static int LogScaleTop(int& value);
  // The scale for the day's largest volume: the top and the linear step or the decade power; overlay: the volume
  // lies over the price line; areaHeight, rowHeight: the decade scale is stretched so its top label fits. false
  // when a linear scale has no volume to show.
  static bool ScaleFor(int largest, BOOL linear, BOOL overlay, int areaHeight, int rowHeight, int& top,
                       int& stepOrPower);

 private:
  CRect m_area;
  BOOL m_linear;
  int m_top;
};
