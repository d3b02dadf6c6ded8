#pragma once
// The two looks of the trade workspace's group-view bar. The plain look (CGroupDocBarTheme) paints a vertical
// gradient from the trade colour 4 at the top to the trade colour 6 at the bottom, crossed on every third row
// from the second by a one-pixel line that fades from one stripe colour at the top to the other at the bottom,
// with 5 pixels above and below the buttons. The tab look (CGroupDocBarTabTheme), the bar's look when its stored
// "BmpBar" is 2, keeps the plain bar face with 3 pixels on the left, top and right.

#include "platform/core/WinTypes.h"
#include "platform/ui/Rect.h"

class CDC;

// The bar's stored "BmpBar" setting that selects the tab look.
constexpr int kGroupDocBarTabLook = 2;

class CGroupDocBarTheme {
 public:
  static constexpr int kTopColorIndex = 4;
  static constexpr int kBottomColorIndex = 6;
  static constexpr COLORREF kStripeFirst = RGB(122, 149, 187);
  static constexpr COLORREF kStripeSecond = RGB(74, 111, 165);
  // A stripe every third row, from the second.
  static constexpr int kStripeStart = 1;
  static constexpr int kStripeStep = 3;

  // The room between the bar's edges and its buttons, by bar type: 2 (a pop-up) 1 on every side, 1 (a tool
  // bar) 5 above and below, others none.
  static CRect GetCommandBarBorders(int barType);
  // The striped gradient over the client rectangle.
  static void FillCommandBar(CDC& dc, const CRect& client);
  // The colour of the gradient at a row, and of a stripe there.
  static COLORREF GradientColor(int row, const CRect& client);
  static COLORREF StripeColor(int row, const CRect& client);
  // The kit's blend: factor 1 gives the first colour, 0 the second.
  static COLORREF BlendColors(COLORREF first, COLORREF second, double factor);
};

class CGroupDocBarTabTheme {
 public:
  static CRect GetCommandBarBorders();
  // The plain bar face.
  static void FillCommandBar(CDC& dc, const CRect& client);
};
