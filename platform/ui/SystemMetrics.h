#pragma once
// The system metrics of Windows by their indexes (GetSystemMetrics), taken from the style the windows are
// drawn in, so a control sized to hold a scroll-bar part matches the scroll bars it shows.

constexpr int SM_CXVSCROLL = 2;  // the width of a vertical scroll bar
constexpr int SM_CXHTHUMB = 10;  // the width of the thumb of a horizontal scroll bar

// The metric of the index in pixels; 0 for an index not listed above, as Windows answers an unknown one.
int GetSystemMetrics(int index);
