#include "platform/ui/SystemMetrics.h"

#include <QApplication>
#include <QStyle>

namespace {
// Windows' own value, for a program without a window style (no application object yet).
constexpr int kClassicThumbWidth = 17;
// The frame and caption of the windows that draw their own: three pixels of edge and a caption strip that,
// with the top edge, is as high as the self-drawn captions of the other floating windows (22 pixels).
constexpr int kFrameEdge = 3;
constexpr int kCaptionButtonHeight = 19;
}  // namespace

int GetSystemMetrics(int index) {
  switch (index) {
    // A vertical bar is as wide as the style's scroll-bar extent.
    case SM_CXVSCROLL:
    case SM_CXHTHUMB:
      // Windows draws the thumb of a horizontal bar as wide as the bar is high (its arrow buttons are square);
      // the style's scroll-bar extent is that height.
      if (qobject_cast<QApplication*>(QCoreApplication::instance()) == nullptr) return kClassicThumbWidth;
      return QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    case SM_CXFRAME:
    case SM_CYFRAME:
      return kFrameEdge;
    case SM_CYSIZE:
      return kCaptionButtonHeight;
    default:
      return 0;
  }
}
