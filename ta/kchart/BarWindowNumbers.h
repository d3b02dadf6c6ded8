#pragma once
// The five numbers that place a K chart's bar window, as the chart window asks for them and the main data set
// keeps them: bar slots of the chart's width, slots filled with bars, bars kept before the first shown one,
// slots that lines shifted back may use, and bars kept after the last shown one.

#include "data/HistData.h"

struct BarWindowNumbers {
  int slotCount = 0;
  int shownCount = 0;
  int leadCount = 0;
  int backShiftCount = 0;
  int forwardCount = 0;

  // R: the records the window holds (lead + shown + the larger of the empty slots and the forward bars).
  int RecordCount() const { return CHistData::CalcCapacity(slotCount, shownCount, leadCount, forwardCount); }
  // D: the records that hold bars (lead + shown + forward).
  int DataCount() const { return CHistData::CalcFilledCount(shownCount, leadCount, forwardCount); }

  // The numbers a data set keeps (its total, count, start, forward and trail).
  static BarWindowNumbers Of(const CHistData& set) {
    return {set.GetTotal(), set.GetCount(), set.GetStart(), set.GetForward(), set.GetTrail()};
  }
  bool operator==(const BarWindowNumbers&) const = default;
};
