/*
 * Fits a screen picture to a printer page in whole numbers: one function picks the scale, the
 * other turns a scale into a centring offset.
 */
#include "pages/window/PagePrintLayout.h"

#include <algorithm>

#include "platform/ui/PrintDC.h"

int PagePrintScale(int horzRes, int vertRes, int w, int h) {
  if (w <= 0 || h <= 0) return 1;
  // An 800 x 600 window on 4800 x 6800: 11 < 6 fails, so (4800 - 300) / 800 gives 5.
  const int scale = vertRes / h < horzRes / w ? (vertRes - kPrintMarginVertical) / h
                                              : (horzRes - kPrintMarginHorizontal) / w;
  return std::max(scale, 1);
}

CPoint PagePrintOffset(int orientation, int horzRes, int scale, int w) {
  if (orientation != DMORIENT_PORTRAIT && orientation != DMORIENT_LANDSCAPE) return CPoint(0, 0);
  return CPoint((horzRes - w * scale) / 2, kPrintTopOffset);
}
