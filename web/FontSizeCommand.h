#pragma once
// The web views' font commands (larger, smaller, the default size) on a view's own font size.

#include "config/FontSize.h"
#include "web/WebConstants.h"

// Steps the size by the command; TRUE when the size changed. Another command changes nothing.
inline BOOL StepFontSize(CFontSize& size, UINT command) {
  switch (command) {
    case ID_FONT_LARGER:
      return size.Enlarge();
    case ID_FONT_SMALLER:
      return size.Shrink();
    case ID_FONT_DEFAULT:
      return size.ResetSize();
    default:
      return FALSE;
  }
}
