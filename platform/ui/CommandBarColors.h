#pragma once
// The command bars' colour table: the colours tool bars, menus and their buttons are painted with, by the
// indexes the bars' looks name them (30 the bar face ... 47 a pressed button's text), taken from the system
// colours so the bars match the controls around them; and the blend the looks mix colours with.

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;

constexpr int kBarColorToolBarFace = 30;
constexpr int kBarColorHighlight = 31;         // the face of a button under the mouse
constexpr int kBarColorHighlightBorder = 32;
constexpr int kBarColorHighlightPushed = 33;   // the face of a pressed button
constexpr int kBarColorHighlightChecked = 34;  // the face of a checked button
constexpr int kBarColorHighlightCheckedBorder = 35;
constexpr int kBarColorIconShadow = 36;
constexpr int kBarColorGrayText = 37;
constexpr int kBarColorToolBarGripper = 38;
constexpr int kBarColorSeparator = 39;
constexpr int kBarColorDisabled = 40;          // the text of a disabled button
constexpr int kBarColorMenuBarFace = 41;
constexpr int kBarColorMenuBarExpanded = 42;
constexpr int kBarColorMenuBarBorder = 43;     // the frame of a pop-up bar
constexpr int kBarColorMenuBarText = 44;       // the text of a button on a pop-up bar
constexpr int kBarColorHighlightText = 45;     // the text of a button under the mouse or checked
constexpr int kBarColorToolBarText = 46;       // the text of a button on a tool bar
constexpr int kBarColorPushedText = 47;        // the text of a pressed button

// The colour of an index; black for an index outside 30 to 47.
COLORREF GetCommandBarColor(int index);
// factor 1 gives the first colour, 0 the second, between them each channel in proportion (rounded); factors
// outside 0 to 1 are taken as the nearer end.
COLORREF BlendColors(COLORREF first, COLORREF second, double factor);
// A vertical gradient over the rectangle: its top row the first colour, its bottom row the second.
void FillVerticalGradient(CDC& dc, const CRect& rect, COLORREF top, COLORREF bottom);
