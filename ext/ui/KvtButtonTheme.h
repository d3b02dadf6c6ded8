#pragma once
// The face of the maker's command-bar buttons, drawn into a rectangle for a button's state: warm faces under the
// mouse, pressed or checked, and a plain raised face for a resting button of a pop-up bar (a gallery's), while
// a resting button of a tool bar leaves the bar's own background showing.

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;

struct KvtButtonState {
  BOOL selected = FALSE;  // under the mouse
  BOOL pressed = FALSE;
  BOOL enabled = TRUE;
  BOOL checked = FALSE;
  BOOL poppedUp = FALSE;  // its pop-up is open
  int barPosition = 0;    // where the bar stands (5: a pop-up)
};

class CKvtButtonTheme {
 public:
  // The corner of a face's rounded frame.
  static constexpr int kCorner = 3;

  // What a face looks like in a state.
  enum class Face { kNone, kResting, kHot, kPressed, kChecked };
  static Face FaceOf(const KvtButtonState& state);
  // Draws the face; nothing for an empty rectangle or a state without a face.
  static void DrawKvtButton(CDC& dc, const CRect& rect, const KvtButtonState& state);
};
