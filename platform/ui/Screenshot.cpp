#include "platform/ui/Screenshot.h"

#include <QPixmap>

#include "platform/ui/ImageFile.h"
#include "platform/ui/WndInternal.h"

bool RenderToPng(CWnd* wnd, const std::string& path) {
  QWidget* widget = wndlayer::WidgetOf(wnd);
  if (!widget) return false;
  return SaveImageFile(widget->grab().toImage(), path, "PNG");
}
