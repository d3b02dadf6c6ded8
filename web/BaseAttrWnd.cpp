#include "web/BaseAttrWnd.h"

#include <string>

#include "config/ColorIndex.h"
#include "config/ColorSet.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "pages/panes/PaneHost.h"
#include "platform/ui/DC.h"
#include "platform/ui/Font.h"

namespace {

// The string id of the first label; the label of cell n is this plus n / 2.
constexpr UINT kStrFirstLabelBase = 42060;
// The unit behind the two volume values.
constexpr UINT kStrVolumeUnit = 42066;
constexpr const char* kBaseAttrWndClass = "BaseAttrWnd";
constexpr COLORREF kStripBackFallback = 0x00000000;
constexpr COLORREF kStripTextFallback = 0x00FFFFFF;

}  // namespace

const std::array<int, CBaseAttrWnd::kCellCount>& CBaseAttrWnd::CellFields() {
  static const std::array<int, kCellCount> fields = {
      0, 0, 0, kFieldLast, 0, kFieldChange, 0, kFieldChangeRatio, 0, kTickFieldVolume, 0, kFieldTotalVolume};
  return fields;
}

BOOL CBaseAttrWnd::Create(CWnd* parent, UINT id, const CRect& rect) {
  return CWnd::Create(kBaseAttrWndClass, std::string(), WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN, rect, parent, id);
}

CBaseAttrWnd::Cells CBaseAttrWnd::FillCells() {
  Cells cells;
  const CColorSet* colours = GetWndColorSet(this);
  const COLORREF text = colours != nullptr ? colours->GetColor(CLR_TEXT) : kStripTextFallback;
  cells[0].text = GetCaption();
  cells[0].color = colours != nullptr ? colours->GetColor(CLR_SYMBOL_NAME) : text;
  CStockKey* key = GetStockKey();
  std::string name;
  if (key != nullptr) key->GetFieldString(kFieldName, name, 0);
  cells[1].text = name;
  cells[1].color = cells[0].color;
  // The change's sign colours the price values.
  const int change = key != nullptr ? key->GetField(kFieldChange) : kMissingInt;
  COLORREF valueColour = text;
  if (colours != nullptr && !IsMissingOrZero(change)) valueColour = colours->GetColor(change > 0 ? CLR_UP : CLR_DOWN);
  for (int i = 2; i < kCellCount; ++i) {
    Cell& cell = cells[static_cast<std::size_t>(i)];
    if (i % 2 == 0) {
      cell.text = LoadString(kStrFirstLabelBase + static_cast<UINT>(i / 2));
      cell.color = text;
      continue;
    }
    const int field = CellFields()[static_cast<std::size_t>(i)];
    cell.fontKind = 1;
    if (key != nullptr) key->GetFieldString(field, cell.text, 0);
    const bool volume = field == kTickFieldVolume || field == kFieldTotalVolume;
    if (volume && !cell.text.empty()) cell.text += LoadString(kStrVolumeUnit);
    cell.color = volume ? text : valueColour;
  }
  return cells;
}

void CBaseAttrWnd::LayoutCells(CDC* dc, Cells& cells) {
  if (dc == nullptr) return;
  CRect client;
  GetClientRect(&client);
  int x = client.left + kCellGap / 2;
  for (Cell& cell : cells) {
    const int width = cell.text.empty() ? 0 : dc->GetTextExtent(cell.text).cx;
    cell.rect = CRect(x, client.top, x + width, client.bottom);
    if (width > 0) x += width + kCellGap;
  }
}

void CBaseAttrWnd::OnPaint(CDC& dc) {
  CRect client;
  GetClientRect(&client);
  const CColorSet* colours = GetWndColorSet(this);
  dc.FillSolidRect(client, colours != nullptr ? colours->GetColor(CLR_BACKGROUND) : kStripBackFallback);
  m_cells = FillCells();
  LayoutCells(&dc, m_cells);
  const CRect caption = GetCaptionRect(&dc);
  if (!caption.IsRectEmpty()) m_cells[0].rect = caption;
  dc.SetBkMode(TRANSPARENT);
  for (Cell& cell : m_cells) {
    if (cell.text.empty()) continue;
    dc.SetTextColor(cell.color);
    CFont* old = cell.font != nullptr ? dc.SelectObject(cell.font) : nullptr;
    CRect rect = cell.rect;
    dc.DrawText(cell.text, &rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (cell.font != nullptr) dc.SelectObject(old);
  }
}
