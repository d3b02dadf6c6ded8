#pragma once
// The font commands of the panes' menus: 6105 a size larger, 6106 a size smaller, 6107 (or any other) the
// default size, applied to a pane's settings.

#include "config/FontSize.h"
#include "pages/model/ModeData.h"

// TRUE when the size changed.
inline BOOL ApplyFontCommand(CModeData& data, UINT id) {
  if (id == ID_FONT_LARGER) return data.EnlargeFont();
  if (id == ID_FONT_SMALLER) return data.ShrinkFont();
  return data.ResetFontSize();
}
