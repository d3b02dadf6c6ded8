// The K-chart pane printed: its background, then each child drawn at its place (times the scale): the inspector,
// the chart, the two scroll bars and the six buttons.
#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/IconButton.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/objects/InspWnd.h"
#include "ta/chartwnd/KChartPaneWnd.h"
#include "ta/chartwnd/TABaseWnd.h"

namespace {

// A child's top-left corner in the pane's client coordinates.
CPoint KPrintOrigin(const CWnd* pane, const CWnd* child) {
  CRect rect;
  child->GetWindowRect(&rect);
  ::ScreenToClient(pane->GetSafeHwnd(), &rect);
  return rect.TopLeft();
}

bool KPrintShown(const CWnd* child) {
  return child != nullptr && child->GetSafeHwnd() != nullptr && child->IsWindowVisible();
}

}  // namespace

void CKChartPaneWnd::PrintContent(CDC* dc, int scale) {
  if (dc == nullptr || m_chartWnd == nullptr) return;
  if (scale < 1) scale = 1;
  CRect client;
  GetClientRect(&client);
  CColorSet* colours = GetWndColorSet(this);
  const CRect scaled(client.left * scale, client.top * scale, client.right * scale, client.bottom * scale);
  dc->FillSolidRect(scaled, colours != nullptr ? colours->GetColor(CLR_BACKGROUND) : RGB(0, 0, 0));
  if (auto* inspector = dynamic_cast<CInspectWnd*>(m_inspector.get()); KPrintShown(inspector)) {
    CRect place;
    inspector->GetClientRect(&place);
    const CPoint at = KPrintOrigin(this, inspector);
    dc->OffsetViewportOrg(at.x * scale, at.y * scale);
    inspector->DrawTo(dc, place, scale);
    dc->OffsetViewportOrg(-at.x * scale, -at.y * scale);
  }
  if (KPrintShown(m_chartWnd)) {
    const CPoint at = KPrintOrigin(this, m_chartWnd);
    dc->OffsetViewportOrg(at.x * scale, at.y * scale);
    // The chart draws at its own size; its news window goes at its plain offset.
    m_chartWnd->PrintTo(dc, 1);
    dc->OffsetViewportOrg(-at.x * scale, -at.y * scale);
  }
  for (CFlatScrollbar* bar : {&m_hScroll, &m_vScroll}) {
    if (!KPrintShown(bar)) continue;
    const CPoint at = KPrintOrigin(this, bar);
    bar->Printing(dc, scale, at.x * scale, at.y * scale);
  }
  for (int i = 0; i < kpane::kButtonCount; ++i) {
    CKVIconButton* button = GetButton(i);
    if (!KPrintShown(button)) continue;
    const CPoint at = KPrintOrigin(this, button);
    button->Printing(dc, scale, at.x * scale, at.y * scale);
  }
}
