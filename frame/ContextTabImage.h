#pragma once
// The pictures of the tab look's context tabs, drawn by our own code: "CONTEXTTAB" followed by a colour name
// ("BLUE", "YELLOW", "GREEN", "RED", "PURPLE", "CYAN", "ORANGE") is a tab face with a rounded top in five
// states (0 to 4: resting, faint, pressed, under the mouse, chosen), and "CONTEXTTABSEPARATOR" the one-pixel
// line between groups of tabs.

#include <string>

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;

class CContextTabImage {
 public:
  static constexpr int kStateCount = 5;
  // The edge of a face that keeps its shape however the face is stretched.
  static constexpr int kBorder = 5;
  static constexpr const char* kTabPrefix = "CONTEXTTAB";
  static constexpr const char* kSeparatorName = "CONTEXTTABSEPARATOR";

  // The colour of a tab picture's name; FALSE for a name that is no tab picture.
  static BOOL ColourOfName(const std::string& name, COLORREF* colour);
  // The face's fill at the top and bottom, and its frame, in a state of a colour.
  static COLORREF FaceTop(COLORREF colour, int state);
  static COLORREF FaceBottom(COLORREF colour, int state);
  static COLORREF FrameColour(COLORREF colour);
  // Draws the state of the named tab picture over the rectangle; FALSE (nothing drawn) for an unknown name,
  // a state outside 0 to 4 or an empty rectangle.
  static BOOL Draw(CDC& dc, const std::string& name, const CRect& rect, int state);
  // The separator over a one-pixel column from top to bottom at x.
  static void DrawSeparator(CDC& dc, int x, int top, int bottom);
  static COLORREF SeparatorColour();
};
