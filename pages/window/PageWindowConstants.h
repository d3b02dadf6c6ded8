#pragma once
// Numbers of the page window and its split windows.

// Colour-set entries of the background between a page's frames: in bare full screen, and otherwise.
constexpr int kColorSplitBareBack = 2;
constexpr int kColorSplitBack = 0;
