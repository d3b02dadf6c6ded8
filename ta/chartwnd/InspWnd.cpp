#include "ta/chartwnd/InspWnd.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"

namespace {

// Pixels between a row's label and the column's edges, and the height of a row beyond its text.
constexpr int kInspectPadding = 3;

}  // namespace

BOOL CInspectWnd::CreateInspector(CWnd* parent) {
  return Create(std::string(), std::string(), WS_CHILD | WS_CLIPSIBLINGS, CRect(), parent, kCtrlId);
}

void CInspectWnd::SetShowHeader(BOOL show) {
  if (m_showHeader == show) return;
  m_showHeader = show;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CInspectWnd::SetItems(const std::vector<CRect>& areas) {
  m_items = areas;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CInspectWnd::UpdateValues(const KReadoutRows& rows) {
  m_rows = rows;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CInspectWnd::ClearValues() {
  m_rows.clear();
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CInspectWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  DrawTo(&dc, client, 1);
}

void CInspectWnd::DrawTo(CDC* dc, const CRect& place, int scale) {
  if (dc == nullptr || place.IsRectEmpty()) return;
  const CColorSet* colours = GetSafeHwnd() != nullptr ? GetWndColorSet(this) : nullptr;
  const COLORREF back = colours != nullptr ? colours->GetColor(kBackColor) : 0x000000;
  const COLORREF text = colours != nullptr ? colours->GetColor(kTextColor) : 0xFFFFFF;
  const COLORREF frame = colours != nullptr ? colours->GetColor(kFrameColor) : 0x808080;
  dc->FillSolidRect(place, back);
  dc->Draw3dRect(place, frame, frame);
  dc->SetBkMode(TRANSPARENT);
  const int factor = std::max(1, scale);
  const int rowHeight = dc->GetTextExtent("Ag").cy + kInspectPadding;
  int y = place.top + kInspectPadding * factor;
  if (!m_items.empty()) y = std::max(y, place.top + m_items.front().top * factor);
  for (const KReadoutRow& row : m_rows) {
    if (y + rowHeight > place.bottom) break;
    CRect line(place.left + kInspectPadding, y, place.right - kInspectPadding, y + rowHeight);
    dc->SetTextColor(text);
    dc->DrawText(row.label, line, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
    dc->SetTextColor(row.colour != 0 ? row.colour : text);
    dc->DrawText(row.value, line, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
    y += rowHeight;
  }
}
