#pragma once
// What the page window of a main frame's active view is in the middle of, ended before the frame changes its
// bars (full screen, workspace layouts): a running link dialog ends, a drawing tool lets the mouse go.

class CMainFrame;

void LeaveActivePageTransientMode(CMainFrame& frame);
