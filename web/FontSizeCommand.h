#pragma once
// The web views' font commands (larger, smaller, the default size) on a view's own font size.

#include "config/FontSize.h"
#include "web/WebConstants.h"

// Steps the size by the command; TRUE when the size changed. Another command changes nothing.
inline BOOL StepFontSize(CFontSize& size, UINT command) {
  switch (command) {
    case kCmdFontLarger:
      return size.Enlarge();
    case kCmdFontSmaller:
      return size.Shrink();
    case kCmdFontDefault:
      return size.ResetSize();
    default:
      return FALSE;
  }
}
