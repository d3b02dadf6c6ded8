#include "ta/objects/InspWnd.h"

#include <algorithm>

#include "config/ColorSet.h"
#include "config/FontMgr2.h"
#include "controls/PaneNotifyMessages.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Messages.h"

namespace {

// Pixels between the bands and the strip's lines, and around each block's rows.
constexpr int kBandGap = 2;
// Group 0: item 0 is the title, items 1 to 4 the header, items from 5 on the bottom block.
constexpr size_t kHeaderFirst = 1;
constexpr size_t kHeaderLast = 4;
constexpr size_t kBottomFirst = 5;
// The groups before the per-area ones.
constexpr size_t kLeadGroups = 2;

// One line's row and its three cells.
struct RowCells {
  CRect row;
  CRect name;
  CRect value;
  CRect mark;
};

CRect Scaled(const CRect& r, const CRect& place, int scale) {
  return CRect(place.left + r.left * scale, place.top + r.top * scale, place.left + r.right * scale,
               place.top + r.bottom * scale);
}

CRect Inset(const CRect& r, int dx, int dy) {
  CRect inner = r;
  inner.DeflateRect(dx, dy);
  return inner;
}

class Painter {
 public:
  Painter(CDC* dc, CFontRefObject* font, const CColorSet* colours) : m_dc(dc), m_font(font), m_colours(colours) {}

  CSize Measure(const std::string& text) { return text.empty() ? CSize(0, 0) : m_font->CalcTextSizeCached(m_dc, text); }
  COLORREF Colour(int index) const { return m_colours->GetColor(index); }

  // A line's row at the top (or the bottom) of the rectangle, its name at the left, its value right-aligned
  // before its mark.
  RowCells Layout(const CRect& r, bool bottomAligned, const CInspectItem& item) {
    RowCells cells;
    if (r.IsRectEmpty()) return cells;
    const CSize name = Measure(item.name);
    const CSize value = Measure(item.value);
    const CSize mark = Measure(item.mark);
    const int height = std::min(std::max({name.cy, value.cy, mark.cy, m_font->GetHeight()}), r.Height());
    cells.row = bottomAligned ? CRect(r.left, r.bottom - height, r.right, r.bottom)
                              : CRect(r.left, r.top, r.right, r.top + height);
    const CRect& row = cells.row;
    if (name.cx > 0 && value.cx > 0) {
      cells.name = CRect(row.left + kBandGap, row.top, std::min(row.left + kBandGap + name.cx, row.right - kBandGap),
                         row.bottom);
      const int d = item.mark.empty() ? 0 : Measure("9").cx / 4;
      const int start = std::max(cells.name.right, row.right - kBandGap - value.cx - mark.cx - d);
      cells.value = CRect(start, row.top, std::min(start + value.cx, row.right - kBandGap), row.bottom);
      cells.mark = CRect(cells.value.right + d, row.top, row.right, row.bottom);
    } else if (name.cx > 0) {
      cells.name = CRect(row.left + kBandGap, row.top, row.right - kBandGap, row.bottom);
    }
    return cells;
  }

  // A text only when it fits its cell (or, forced, whatever its room).
  void Text(const std::string& text, const CRect& cell, UINT format, COLORREF colour, bool force = false) {
    if (text.empty()) return;
    const CSize size = Measure(text);
    if (!force && (cell.Width() < size.cx || cell.Height() < size.cy)) return;
    CRect box = cell;
    m_dc->SetTextColor(colour);
    m_dc->DrawText(text, &box, format);
  }

  void Line(const RowCells& cells, const CInspectItem& item, bool withMark, bool force = false) {
    Text(item.name, cells.name, DT_SINGLELINE | DT_VCENTER, item.colour, force);
    Text(item.value, cells.value, DT_SINGLELINE | DT_VCENTER | DT_RIGHT, item.colour, force);
    if (!withMark || cells.mark.IsRectEmpty()) return;
    if (item.mark == "U" || item.mark == "D") {
      CDrawFunc::DrawArrow(m_dc, cells.mark, item.mark == "U" ? TRUE : FALSE,
                           Colour(item.mark == "U" ? CInspectWnd::kUpColor : CInspectWnd::kDownColor));
    } else if (item.mark == "N") {
      Text("=", cells.mark, DT_SINGLELINE | DT_VCENTER, Colour(CInspectWnd::kTextColor));
    }
  }

 private:
  CDC* m_dc;
  CFontRefObject* m_font;
  const CColorSet* m_colours;
};

}  // namespace

BOOL CInspectWnd::CreateInspector(CWnd* parent, ColorSource colours, BareSource bare) {
  m_colours = std::move(colours);
  m_bare = std::move(bare);
  return Create(std::string(), std::string(), WS_CHILD | WS_CLIPSIBLINGS, CRect(), parent, kCtrlId);
}

void CInspectWnd::SetShowHeader(BOOL show) {
  if (m_showHeader == show) return;
  m_showHeader = show;
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CInspectWnd::SetItems(const std::vector<CRect>& areas) {
  if (areas.empty()) return;
  CRect client;
  if (GetSafeHwnd() != nullptr) GetClientRect(&client);
  // The chart hands its areas on every update: the same areas in the same width change nothing.
  if (areas == m_items && !m_areaRects.empty() && m_areaRects.front().Width() == client.Width()) return;
  m_items = areas;
  m_titleRect = CRect(client.left, client.top, client.right, areas.front().top - kBandGap);
  m_areaRects.clear();
  for (const CRect& area : areas) m_areaRects.emplace_back(client.left, area.top, client.right, area.bottom);
  m_bottomRect =
      CRect(client.left, areas.back().bottom + (IsBare() ? 0 : kBandGap), client.right, client.bottom);
  if (GetSafeHwnd() != nullptr) Invalidate(TRUE);
}

void CInspectWnd::OnSize(UINT type, int cx, int cy) {
  CWnd::OnSize(type, cx, cy);
  // A minimised window keeps the layout it had.
  if (type == SIZE_MINIMIZED || cx <= 0 || cy <= 0) return;
  const std::vector<CRect> areas = m_items;
  SetItems(areas);
}

void CInspectWnd::SetGroups(const Groups& groups) {
  m_groups = groups;
  m_rows.clear();
  for (const Rows& group : m_groups) m_rows.insert(m_rows.end(), group.begin(), group.end());
  if (GetSafeHwnd() != nullptr) Invalidate(FALSE);
}

void CInspectWnd::UpdateValues(const Rows& rows) { SetGroups(Groups{rows}); }

void CInspectWnd::UpdateValueGroups(const Groups& groups, BOOL showHeader) {
  SetShowHeader(showHeader);
  SetGroups(groups);
}

void CInspectWnd::ClearValues() {
  m_groups.clear();
  m_rows.clear();
  if (GetSafeHwnd() == nullptr) return;
  Invalidate(TRUE);
  UpdateWindow();
}

LRESULT CInspectWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  switch (message) {
    case WM_PANE_COLORS_CHANGED:
      Invalidate(FALSE);
      return 1;
    case WM_PANE_RELOAD:
      ClearValues();
      return 1;
    case WM_SECTOR_NOTIFY:
      Invalidate(FALSE);
      return 0;
    default:
      return CWnd::WindowProc(message, wParam, lParam);
  }
}

void CInspectWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  if (client.IsRectEmpty()) return;
  // Drawn off the screen first, so a repaint as the cursor moves never flickers.
  CDC memory;
  CBitmap bitmap;
  if (!memory.CreateCompatibleDC(&dc) || !bitmap.CreateCompatibleBitmap(&dc, client.Width(), client.Height())) {
    DrawTo(&dc, client, 1);
    return;
  }
  CBitmap* old = memory.SelectObject(&bitmap);
  DrawTo(&memory, client, 1);
  dc.BitBlt(0, 0, client.Width(), client.Height(), &memory, 0, 0, SRCCOPY);
  memory.SelectObject(old);
}

void CInspectWnd::DrawTo(CDC* dc, const CRect& place, int scale) {
  const CColorSet* colours = m_colours ? m_colours() : nullptr;
  CFontRef font;
  if (dc == nullptr || colours == nullptr || place.IsRectEmpty() || !CFontMgr2::GetTextFontRef(kFontSize, &font) ||
      font == nullptr)
    return;
  const int factor = std::max(1, scale);
  const bool bare = IsBare();
  CFont* oldFont = dc->SelectObject(&font->GetFont());
  const int oldMode = dc->SetBkMode(TRANSPARENT);
  Painter paint(dc, font.get(), colours);
  const COLORREF frame = colours->GetColor(kFrameColor);
  dc->FillSolidRect(place, colours->GetColor(kBackColor));
  const CRect title = Scaled(m_titleRect, place, factor);
  const CRect bottom = Scaled(m_bottomRect, place, factor);
  std::vector<CRect> areas;
  for (const CRect& r : m_areaRects) areas.push_back(Scaled(r, place, factor));
  CDrawFunc::DrawChartBorder(dc, place, frame);
  CDrawFunc::DrawChartBorder(dc, title, frame);
  for (const CRect& area : areas) CDrawFunc::DrawChartBorder(dc, area, frame);
  if (!bare) CDrawFunc::DrawChartBorder(dc, bottom, frame);

  const Rows none;
  const Rows& lead = m_groups.empty() ? none : m_groups[0];
  // The title: the bar's first line's value, centred above the first area.
  if (!lead.empty())
    paint.Text(lead[0].value, Inset(title, kBandGap, kBandGap), DT_SINGLELINE | DT_VCENTER | DT_CENTER,
               lead[0].colour);

  // The header: the bar's price lines stacked up from the first area's bottom, a line over them, and the first
  // area's values down from its top.
  if (m_showHeader && !areas.empty()) {
    CRect room = Inset(areas.front(), kBandGap, kBandGap);
    for (size_t i = std::min(kHeaderLast, lead.size() > 0 ? lead.size() - 1 : 0); i >= kHeaderFirst && !room.IsRectEmpty();
         --i) {
      const RowCells cells = paint.Layout(room, true, lead[i]);
      paint.Line(cells, lead[i], false);
      room.bottom -= cells.row.Height() + kBandGap;
    }
    if (!room.IsRectEmpty()) dc->FillSolidRect(CRect(room.left, room.bottom, room.right, room.bottom + 1), frame);
    if (m_groups.size() > 1) {
      for (const CInspectItem& item : m_groups[1]) {
        if (room.IsRectEmpty()) break;
        const RowCells cells = paint.Layout(room, false, item);
        paint.Line(cells, item, true);
        room.top += cells.row.Height() + kBandGap;
      }
    }
  }

  // One block per further group, in the area after the header's (or in the first when there is no header).
  const size_t offset = m_showHeader ? 1 : 0;
  if (m_groups.size() > kLeadGroups && areas.size() >= m_groups.size() - kLeadGroups + offset) {
    for (size_t g = kLeadGroups; g < m_groups.size(); ++g) {
      CRect room = Inset(areas[g - kLeadGroups + offset], kBandGap, kBandGap);
      for (size_t i = 0; i < m_groups[g].size() && !room.IsRectEmpty(); ++i) {
        const CInspectItem& item = m_groups[g][i];
        RowCells cells = paint.Layout(room, false, item);
        if (i == 0) {
          // The area's title: its name on the title colour across the row, centred.
          const CRect cell = Inset(cells.row, kBandGap, 0);
          dc->FillSolidRect(cell, colours->GetColor(kAreaTitleColor));
          paint.Text(item.name, cell, DT_SINGLELINE | DT_VCENTER | DT_CENTER, item.colour);
        } else {
          paint.Line(cells, item, true);
        }
        room.top += cells.row.Height() + kBandGap;
      }
    }
  }

  // The bottom block: the bar's lines after the header's, under the last area. Bare, they are drawn whatever room
  // they have.
  if (lead.size() > kBottomFirst) {
    CRect room = Inset(bottom, kBandGap, bare ? 0 : kBandGap);
    for (size_t i = kBottomFirst; i < lead.size() && !room.IsRectEmpty(); ++i) {
      const RowCells cells = paint.Layout(room, false, lead[i]);
      paint.Line(cells, lead[i], false, bare);
      room.top += cells.row.Height() + (bare ? 0 : kBandGap);
    }
  }
  dc->SetBkMode(oldMode);
  dc->SelectObject(oldFont);
}
