/*
 * Connects panes with the windows above them. GetPaneMainFrame climbs the parent chain to a main
 * frame, and the colour and alert-inspector queries build on it, answering null, black or FALSE
 * when there is none. Application services are kept in one shared object that is replaced as a
 * whole.
 */
#include "pages/panes/PaneHost.h"

#include <utility>

#include "ext/trade/Order.h"
#include "config/ColorSet.h"
#include "pages/model/MultiPageData.h"
#include "pages/panes/PaneConstants.h"
#include "pages/tools/ToolMgr.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Wnd.h"

namespace {
PaneServices g_services;
}  // namespace

// Constructor and destructor stand here because the header only declares CToolMgr, and the owning
// pointer needs the full type.
IPaneMainFrame::IPaneMainFrame() : m_toolMgr(std::make_unique<CToolMgr>()) {}
IPaneMainFrame::~IPaneMainFrame() = default;

BOOL IPaneMainFrame::OrderFromQuote(CStockKey*, int, const std::string&, BOOL, std::vector<std::unique_ptr<COrder>>) {
  return FALSE;
}

std::unique_ptr<CMenu> IPaneMainFrame::CreateSymbolMenuFor(const CStockAttr& /*attr*/) { return nullptr; }

std::unique_ptr<CMenu> IPaneMainFrame::CreateSymbolMenu(int /*symbolType*/, int /*subType*/,
                                                        const std::string& /*symbolId*/) {
  return nullptr;
}

void IPaneFrameSite::AdjustPageMenu(CMenu* menu) {
  CMultiPageData* set = GetSitePageSet();
  // A missing page set counts as one that is not a system set, so the item goes then too.
  if (menu != nullptr && (set == nullptr || !set->GetSystem())) menu->RemoveMenu(ID_PAGE_RELOAD_ITEM, MF_BYCOMMAND);
}

IPaneMainFrame* GetPaneMainFrame(const CWnd* wnd) {
  if (wnd == nullptr) return nullptr;
  const CWnd* top = wnd;
  while (CWnd* parent = top->GetParent()) top = parent;
  // The topmost window is asked first, so it wins over a nearer ancestor that is also a main
  // frame.
  if (auto* frame = dynamic_cast<IPaneMainFrame*>(const_cast<CWnd*>(top))) return frame;
  // A window that stands on its own under a window of no frame (the mini trade window under the frame manager)
  // is the frame of its own windows.
  for (const CWnd* up = wnd; up != top; up = up->GetParent())
    if (auto* frame = dynamic_cast<IPaneMainFrame*>(const_cast<CWnd*>(up))) return frame;
  return nullptr;
}

BOOL FrameHasAlertInspector(const CWnd* wnd) {
  IPaneMainFrame* frame = GetPaneMainFrame(wnd);
  CWnd* inspector = frame != nullptr ? frame->GetAlertInspector() : nullptr;
  return inspector != nullptr && inspector->GetSafeHwnd() != nullptr ? TRUE : FALSE;
}

CColorSet* GetWndColorSet(const CWnd* wnd) {
  IPaneMainFrame* frame = GetPaneMainFrame(wnd);
  return frame != nullptr ? frame->GetFrameColorSet() : nullptr;
}

COLORREF GetWndColor(const CWnd* wnd, int index) {
  const CColorSet* colours = GetWndColorSet(wnd);
  return colours != nullptr ? colours->GetColor(index) : 0;
}

void SetPaneServices(PaneServices services) { g_services = std::move(services); }
// The reference is to the shared object itself, so a holder sees the services of a later
// SetPaneServices.
const PaneServices& GetPaneServices() { return g_services; }
