#pragma once
// Where a Hong Kong module chart finds the tick pane it belongs to, and how it shares that pane's drawing tools: the
// page that holds its tab container is a tick pane of its own, one level deeper than the pane the user works in, so
// the walk goes past the page, its module view and the tick window of kind 38 to the pane above them.

#include "platform/core/WinTypes.h"

class CTickChildWnd;
class CWnd;

// From the parent of the window's owner one level up, past a module view and a kind-38 window, the tick pane
// reached; the owner's parent when the walk reaches none.
CWnd* FindPaneAboveHKPage(const CTickChildWnd& wnd);

// Whether the main frame of the chart has an active document whose view holds its window: the module charts
// stand outside any page's panes, so this is their test for taking drawing tools where a page's chart asks
// whether its pane is the active page's.
BOOL IsHKModuleFrameWithPage(const CWnd& chart);

// The module charts' share of the drawing tools, the same for the intraday and the K-line module chart:
// The pane is the one the walk reaches (the pane above the page), else the one that owns the chart.
// - a button press makes the chart that pane's tool host; with the inspector current the former host lets go
//   of the tool (repainted when the tool was its) and the chart takes the inspector up again. FALSE without a
//   tool manager (the press then does nothing more);
BOOL OnHKModuleChartPress(CTickChildWnd& chart);
// - a move reaches the tools only while the chart is its pane's tool host (or has no pane);
BOOL HKModuleChartTakesMoves(const CTickChildWnd& chart);
// - a chart shown or hidden becomes the tool host of the pane above the page while that pane's host is not the
//   page's (of its own pane when no page lies between), a shown one tells the pane that holds its container, and
//   it lets go of the tool when that pane is left without a host.
void OnHKModuleChartShown(CTickChildWnd& chart, BOOL shown);
