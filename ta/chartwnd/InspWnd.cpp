/*
 * Holds the inspector's rows and draws them. Rows arrive as one block through UpdateValues or as
 * one block per chart area through UpdateValueGroups, and SetItems brings the areas the blocks
 * line up with. LayoutBlocks and DrawTo read m_blocks; m_rows keeps the same rows as one flat
 * list. Painting and printing share DrawTo, the window at scale 1.
 */
#include "ta/chartwnd/InspWnd.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"

namespace {

// Pixels between a row's label and the column's edges, and the height of a row beyond its text.
constexpr int kInspectPadding = 3;
// The cursor's first two groups (the bar, the overlays) belong to the main chart.
constexpr size_t kMainChartGroups = 2;

}  // namespace

// WS_VISIBLE is left out and the rectangle is empty, so the column stays unseen until it is sized
// and shown.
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
  m_blocks.assign(1, rows);
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CInspectWnd::UpdateValueGroups(const KReadoutGroups& groups, BOOL hasMainChart) {
  m_blocks.clear();
  m_rows.clear();
  for (size_t g = 0; g < groups.size(); ++g) {
    // The bar's and the overlays' groups belong to the main chart: one block with it, none without it.
    if (g < kMainChartGroups && !hasMainChart) continue;
    // With a main chart, groups 0 to 3 give three blocks, {0, 1}, {2} and {3}; without one, groups
    // 2 and 3 give two. LayoutBlocks pairs blocks and areas by position, so the two lists must
    // follow the same order.
    if (g == 0 || g >= kMainChartGroups || m_blocks.empty()) m_blocks.emplace_back();
    m_blocks.back().insert(m_blocks.back().end(), groups[g].begin(), groups[g].end());
  }
  for (const KReadoutRows& block : m_blocks) m_rows.insert(m_rows.end(), block.begin(), block.end());
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CInspectWnd::ClearValues() {
  m_rows.clear();
  m_blocks.clear();
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

std::vector<int> CInspectWnd::LayoutBlocks(const CRect& place, int rowHeight, int scale) const {
  const int factor = std::max(1, scale);
  std::vector<int> tops;
  int y = place.top + kInspectPadding * factor;
  for (size_t b = 0; b < m_blocks.size(); ++b) {
    // A long block pushes the next one down. At scale 1 with place.top 0, rows 15 high and areas
    // at 0 and 200, 20 rows starting at 3 end at 303, so the second block starts at 303. Blocks
    // beyond the last area follow on directly.
    if (b < m_items.size()) y = std::max(y, place.top + m_items[b].top * factor);
    tops.push_back(y);
    y += static_cast<int>(m_blocks[b].size()) * rowHeight;
  }
  return tops;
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
  const int rowHeight = dc->GetTextExtent("Ag").cy + kInspectPadding;
  const std::vector<int> tops = LayoutBlocks(place, rowHeight, scale);
  for (size_t b = 0; b < m_blocks.size(); ++b) {
    int y = tops[b];
    for (const KReadoutRow& row : m_blocks[b]) {
      // The tops never decrease, so once a row would cross the bottom edge no row of a later block
      // fits either.
      if (y + rowHeight > place.bottom) return;
      CRect line(place.left + kInspectPadding, y, place.right - kInspectPadding, y + rowHeight);
      dc->SetTextColor(text);
      dc->DrawText(row.name, line, DT_LEFT | DT_SINGLELINE | DT_VCENTER);
      // Colour 0 means the row has none of its own.
      dc->SetTextColor(row.colour != 0 ? row.colour : text);
      dc->DrawText(row.value, line, DT_RIGHT | DT_SINGLELINE | DT_VCENTER);
      y += rowHeight;
    }
  }
}
