#pragma once
// The system metrics of Windows by their indexes (GetSystemMetrics), taken from the style the windows are
// drawn in, so a control sized to hold a scroll-bar part matches the scroll bars it shows.

constexpr int SM_CXVSCROLL = 2;  // the width of a vertical scroll bar
constexpr int SM_CXHTHUMB = 10;
constexpr int SM_CYSIZE = 31;    // the height of a caption button, which a self-drawn caption strip takes
constexpr int SM_CXFRAME = 32;   // the width and height of a sizing frame's edge
constexpr int SM_CYFRAME = 33;  // the width of the thumb of a horizontal scroll bar

// The metric of the index in pixels; 0 for an index not listed above, as Windows answers an unknown one.
int GetSystemMetrics(int index);
