#pragma once
// Numbers of the drawing-tool seams: the tool types the pane framework tells apart.

// No drawing tool is current.
constexpr int kToolTypeNone = 0;
// The inspector: a tool whose end also clears the docked inspector bar.
constexpr int kToolTypeInspector = 13;
