#include "pages/panes/PaneHost.h"

#include <utility>

#include "platform/ui/Wnd.h"

namespace {
PaneServices g_services;
}  // namespace

IPaneMainFrame* GetPaneMainFrame(const CWnd* wnd) {
  if (wnd == nullptr) return nullptr;
  const CWnd* top = wnd;
  while (CWnd* parent = top->GetParent()) top = parent;
  return dynamic_cast<IPaneMainFrame*>(const_cast<CWnd*>(top));
}

CColorSet* GetWndColorSet(const CWnd* wnd) {
  IPaneMainFrame* frame = GetPaneMainFrame(wnd);
  return frame != nullptr ? frame->GetFrameColorSet() : nullptr;
}

void SetPaneServices(PaneServices services) { g_services = std::move(services); }
const PaneServices& GetPaneServices() { return g_services; }
