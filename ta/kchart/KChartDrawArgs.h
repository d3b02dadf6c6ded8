#pragma once
// What a chart window hands the chart object for one drawing of the main chart: the device context, the symbol,
// the rectangles, the visible bars, the colours, font and line width, and the display switches. One set per
// call, so that each drawing step reads the same picture of the window.

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;
class CFont;
class CStockAttr;
class CStockKey;
struct KBar;

namespace kchart {
// Chart styles of the main chart: a close line, candles, high-low bars with a close tick, and candles whose
// highest and lowest marks sit at the close.
inline constexpr int kStyleCloseLine = 0;
inline constexpr int kStyleCandles = 1;
inline constexpr int kStyleHighLowBars = 2;
inline constexpr int kStyleCandlesAtClose = 4;
}  // namespace kchart

struct KChartDrawArgs {
  CDC* dc = nullptr;
  const CStockAttr* attr = nullptr;
  CStockKey* key = nullptr;  // the symbol; the K signals read its database items (none drawn without it)
  CRect main;   // the main chart's rectangle
  CRect scale;  // the price scale beside it
  CRect clip;   // the part to repaint
  int gap = 0;  // pixels between bar slots
  int first = -1;
  int last = -1;
  COLORREF frameColor = 0;
  CFont* font = nullptr;
  int lineWidth = 1;
  bool timeGrid = true;
  bool priceGrid = true;
  bool logScale = false;
  bool valueLabels = false;
  bool allOverlayLabels = false;
  int modeValue = 0;
  bool maBackMarkers = false;
  int chartStyle = kchart::kStyleCandles;
};

// What a window hands the chart object for one indicator area: the area and its scale, the indicator's id and
// place in the sub-chart list, the visible bars, colours and switches.
struct KIndicatorAreaArgs {
  CDC* dc = nullptr;
  const CStockAttr* attr = nullptr;
  CRect area;
  CRect scale;
  CRect clip;
  int gap = 0;
  int indicatorId = 0;
  int index = -1;  // in the sub-chart list
  int first = -1;
  int last = -1;
  COLORREF frameColor = 0;
  int lineWidth = 1;
  CRect scaleUpdate;  // a scale meeting this redraws its texts even when they did not change
  CFont* font = nullptr;
  bool timeGrid = true;
  bool grid = true;
  bool valueLabels = false;
};

// What the chart window hands the chart object for the quote line: the symbol's key (its attributes and quote
// fields), the three newest bars oldest first (empty records all zero), the line, the rectangle whose left is
// the earliest column of the frequency text, the switches of the name and the colour of the date texts.
struct KTitleLineArgs {
  CDC* dc = nullptr;
  const CStockKey* key = nullptr;
  const KBar* bars = nullptr;  // three records, or null
  CRect line;
  CRect second;
  bool nameAsLink = false;
  bool underline = false;
  bool wideBox = false;
  COLORREF colour = 0;
};
