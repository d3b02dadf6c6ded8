/*
 * Supplies the command bars' colours and the arithmetic for mixing them. The faces and borders of
 * hot, pressed and checked buttons are fixed here, and the rest is read from the system colours at
 * each call, with nothing cached. FillVerticalGradient paints row by row through BlendColors,
 * which mixes each channel separately.
 */
#include "platform/ui/CommandBarColors.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/DC.h"
#include "platform/ui/SysColor.h"

namespace {

// The warm faces of a button under the mouse, pressed or checked, as the command bars have always shown them.
constexpr COLORREF kHotFace = RGB(255, 238, 194);
constexpr COLORREF kHotBorder = RGB(229, 195, 101);
constexpr COLORREF kPushedFace = RGB(251, 200, 121);
constexpr COLORREF kCheckedFace = RGB(255, 221, 160);
constexpr COLORREF kCheckedBorder = RGB(194, 138, 48);

// Rounds to nearest, halves upwards: 255 and 0 at factor 0.5 give 127.5, so 128.
int Mix(int first, int second, double factor) {
  return std::clamp(static_cast<int>(std::lround(first * factor + second * (1.0 - factor))), 0, 255);
}

}  // namespace

COLORREF GetCommandBarColor(int index) {
  switch (index) {
    case kBarColorToolBarFace: return GetSysColor(COLOR_WINDOW);
    case kBarColorHighlight: return kHotFace;
    case kBarColorHighlightBorder: return kHotBorder;
    case kBarColorHighlightPushed: return kPushedFace;
    case kBarColorHighlightChecked: return kCheckedFace;
    case kBarColorHighlightCheckedBorder: return kCheckedBorder;
    case kBarColorIconShadow: return GetSysColor(COLOR_BTNSHADOW);
    case kBarColorGrayText: return GetSysColor(COLOR_GRAYTEXT);
    case kBarColorToolBarGripper: return GetSysColor(COLOR_BTNSHADOW);
    case kBarColorSeparator: return GetSysColor(COLOR_BTNSHADOW);
    case kBarColorDisabled: return GetSysColor(COLOR_GRAYTEXT);
    case kBarColorMenuBarFace: return GetSysColor(COLOR_BTNFACE);
    case kBarColorMenuBarExpanded: return GetSysColor(COLOR_BTNFACE);
    case kBarColorMenuBarBorder: return GetSysColor(COLOR_BTNSHADOW);
    case kBarColorMenuBarText: return GetSysColor(COLOR_WINDOWTEXT);
    case kBarColorHighlightText: return GetSysColor(COLOR_BTNTEXT);
    case kBarColorToolBarText: return GetSysColor(COLOR_BTNTEXT);
    case kBarColorPushedText: return GetSysColor(COLOR_BTNTEXT);
    // Black is also a possible system colour, so a caller cannot tell an unknown index from the
    // result.
    default: return RGB(0, 0, 0);
  }
}

COLORREF BlendColors(COLORREF first, COLORREF second, double factor) {
  factor = std::clamp(factor, 0.0, 1.0);
  return RGB(Mix(GetRValue(first), GetRValue(second), factor), Mix(GetGValue(first), GetGValue(second), factor),
             Mix(GetBValue(first), GetBValue(second), factor));
}

void FillVerticalGradient(CDC& dc, const CRect& rect, COLORREF top, COLORREF bottom) {
  // The last row's offset is the height less one; the minimum of 1 avoids dividing by zero for a
  // single row, which gets the top colour.
  const double span = std::max(1, rect.Height() - 1);
  // The factor is the share of bottom, hence its place as first colour: with 5 rows the second row
  // has 1 / 4, a quarter bottom and three quarters top. An empty rectangle paints nothing.
  for (int y = rect.top; y < rect.bottom; ++y)
    dc.FillSolidRect(rect.left, y, rect.Width(), 1, BlendColors(bottom, top, (y - rect.top) / span));
}
