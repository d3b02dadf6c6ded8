#pragma once
// Keeping a pane's stored drawing figures on their bars when a chart's bars change: after a load the points not
// yet placed find their bars, after the history shifted under the chart every point moves by the history's
// bars unless the chart finds its bar again. The K-line chart and the line-break chart place points their own
// way and share this walk.

#include <functional>
#include <string>

#include "platform/core/WinTypes.h"

class CPaneData;
struct ToolPoint;

struct ToolAnchorRules {
  int freq = 0;         // figures of other frequencies stay as stored
  int bars = 0;         // the chart's bars, ...
  int historyBars = 0;  // ... of which the history's
  int limit = -1;       // the largest bar index a shifted point takes; -1 none
  // Places a point on its bar; true with its bar index set (or when the chart leaves the point as it is).
  std::function<bool(ToolPoint&)> place;
  // After a load, run over every point of a figure whose points all had bar indexes; may be empty.
  std::function<void(ToolPoint&)> settle;
};

// Re-anchors the pane's figures; the pane's tool data is saved when any moved. A figure as the page stored it
// stays where the page put it after a shift.
void SyncStoredToolAnchors(CPaneData* paneData, BOOL afterShift, const ToolAnchorRules& rules);

// Whether the pane stores a figure of the tool type on the area key under the frequency: such figures (a
// regression channel runs to the newest bar) are repainted with every live update of the chart.
bool HasStoredFigureOn(const CPaneData* paneData, int type, int freq, const std::string& areaKey);
