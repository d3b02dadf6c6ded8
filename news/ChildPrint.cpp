#include "news/ChildPrint.h"

#include "platform/ui/DC.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/Wnd.h"

void PrintChildAtPlace(const CWnd& window, const CWnd& child, CDC& dc, int scale, const std::function<void()>& print) {
  CRect rect;
  child.GetWindowRect(&rect);
  ::ScreenToClient(window.GetSafeHwnd(), &rect);
  const CPoint origin = dc.OffsetViewportOrg(rect.left * scale, rect.top * scale);
  print();
  dc.SetViewportOrg(origin.x, origin.y);
}
