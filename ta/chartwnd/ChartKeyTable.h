#pragma once
// What a key does to the K chart under each keyboard type: scroll by a number of bars, maximise or restore the
// selected area, or select the next area; and whether the chart reports the key as handled. Keyboard type 0
// leaves the arrow keys to single bars and reports nothing as handled (the page's own keys stay in force);
// type 1 moves by pages and to either end, and reports what it did.

#include "platform/core/WinTypes.h"

namespace chartwnd {

enum class ChartKeyCommand { Scroll, MagnifyArea, NextArea };

struct ChartKeyAction {
  ChartKeyCommand command = ChartKeyCommand::Scroll;
  int scroll = 0;  // bars to scroll for ChartKeyCommand::Scroll; 0 scrolls nothing
  BOOL handled = FALSE;
  bool operator==(const ChartKeyAction&) const = default;
};

// keyboardType: the system parameter (positive counts as 1); visibleBars: the bar slots in view; barCount: the
// chart's bars; shiftReserve: the slots the indicators shift back beyond the bars.
ChartKeyAction LookUpChartKey(int keyboardType, UINT key, BOOL ctrl, int visibleBars, int barCount,
                              int shiftReserve);

}  // namespace chartwnd
