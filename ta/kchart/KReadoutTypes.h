#pragma once
// The records the chart object's read-outs, drawing-tool services and export hand back: the read-out rows, the
// export table of texts and the in/out block of a keyboard move of a tool point.

#include <array>
#include <string>
#include <vector>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"
#include "ta/objects/InspItem.h"

// The rows of the data window or the inspector, each the inspector bar's own line: its mark slot carries an
// indicator's trend mark (U, D or N) and stays empty for the bar's own rows.
using KReadoutRows = std::vector<CInspectItem>;
// The cursor's rows by group: the bar, the overlays, then one group per sub chart.
using KReadoutGroups = std::vector<KReadoutRows>;

// The chart as a table of texts for a spreadsheet: row 0 the titles, then one row per loaded bar. Every row holds
// as many columns as the indicators return, however many that is.
using KExportTable = std::vector<std::vector<std::string>>;

// A keyboard move of a tool point: the steps in, what the move met out.
constexpr int kToolNudgeMoved = 2;
struct ToolNudge {
  int barStep = 0;    // bars to the right (negative: left)
  int pixelStep = 0;  // pixels down (negative: up)
  BOOL atEnd = FALSE;
  int status = 0;      // 0 no move at the left edge, 1 no move at the right end, 2 moved
  int nextArea = -1;   // the area to continue in after hitting an edge, -1 none
  BOOL hitBottom = FALSE;
  BOOL hitTop = FALSE;
};

// A mouse drag of a tool point: what the drag met.
struct ToolDrag {
  BOOL atEnd = FALSE;
  int status = 2;  // 0 pushed past the right end, 1 past the left edge, 2 moved
  int nextArea = -1;
  BOOL hitBottom = FALSE;
  BOOL hitTop = FALSE;
};

// What the window hands CalcCursorLabels: the cursor's bar offset and value, its area and the area's rectangle,
// where the value label goes (x) and the date label's base y, two integers kept for the window, and the log flag.
struct KCursorLabelArgs {
  int barOffset = 0;
  double value = 0;
  int area = 0;
  CRect areaRect;
  int valueX = 0;
  int dateBaseY = 0;
  std::array<int, 2> pass{};
  BOOL logScale = FALSE;
};

// What CalcCursorLabels gives back: the two texts and where they go.
struct KCursorLabels {
  std::string valueText;
  std::string dateText;
  CPoint valuePos;
  CPoint datePos;
};
