/*
 * Climbs the parent chain to the topmost window and casts that one to the interface.
 */
#include "pages/document/PageFrameHost.h"

#include "platform/ui/Wnd.h"

IPageFrameHost* GetPageFrameHost(const CWnd* wnd) {
  if (wnd == nullptr) return nullptr;
  const CWnd* top = wnd;
  while (CWnd* parent = top->GetParent()) top = parent;
  return dynamic_cast<IPageFrameHost*>(const_cast<CWnd*>(top));
}
