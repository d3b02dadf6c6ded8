#include "ext/ui/GridButtonCtrl.h"

#include <algorithm>

#include "platform/ui/CommCtrl.h"
#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"

namespace {

// A sample of the tallest glyphs the cells show, measured for the rows' height.
constexpr const char* kGridHeightSample = "國Ag";
constexpr int kGridCellInset = 2;

}  // namespace

CGridButtonCtrl::CGridButtonCtrl() = default;

CGridButtonCtrl::~CGridButtonCtrl() = default;

BOOL CGridButtonCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  style = (style & ~LVS_TYPEMASK) | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_NOCOLUMNHEADER | LVS_SINGLESEL;
  return CListCtrl::Create(style, rect, parent, id);
}

BOOL CGridButtonCtrl::Init(int flat, int cellWidth) {
  if (GetSafeHwnd() == nullptr || cellWidth <= 0) return FALSE;
  Term();
  m_flat = flat != 0;
  CRect client;
  GetClientRect(&client);
  m_columns = std::max(1, client.Width() / cellWidth);
  const int width = std::max(1, client.Width() / m_columns);
  for (int c = 0; c < m_columns; ++c) InsertColumn(c, std::string(), LVCFMT_CENTER, width);
  MeasureRows();
  return TRUE;
}

void CGridButtonCtrl::Term() {
  m_cells.clear();
  DeleteAllItems();
  while (GetColumnCount() > 0) DeleteColumn(0);
  m_columns = 0;
}

BOOL CGridButtonCtrl::SetGridInfo(int index, const std::string& text, DWORD_PTR data, int marked) {
  if (index < 0 || m_columns <= 0) return FALSE;
  if (static_cast<int>(m_cells.size()) <= index) m_cells.resize(static_cast<size_t>(index) + 1);
  m_cells[static_cast<size_t>(index)] = Cell{text, data, marked != 0, true};
  const int row = index / m_columns;
  while (GetItemCount() <= row) InsertItem(GetItemCount(), std::string());
  SetItemText(row, index % m_columns, text);
  RedrawItems(row, row);
  return TRUE;
}

BOOL CGridButtonCtrl::IsValidGrid(int index) const {
  return index >= 0 && index < static_cast<int>(m_cells.size()) && m_cells[static_cast<size_t>(index)].set;
}

std::string CGridButtonCtrl::GetGridText(int index) const {
  return IsValidGrid(index) ? m_cells[static_cast<size_t>(index)].text : std::string();
}

DWORD_PTR CGridButtonCtrl::GetGridData(int index) const {
  return IsValidGrid(index) ? m_cells[static_cast<size_t>(index)].data : 0;
}

bool CGridButtonCtrl::IsMarked(int index) const {
  return IsValidGrid(index) && m_cells[static_cast<size_t>(index)].marked;
}

void CGridButtonCtrl::SetHeiRatio(float ratio) {
  m_heightRatio = ratio;
  MeasureRows();
}

int CGridButtonCtrl::GetStringLineCount(const std::string& text) {
  if (text.empty()) return 0;
  return 1 + static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

int CGridButtonCtrl::LineHeight() const {
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  return dc.GetTextExtent(kGridHeightSample).cy;
}

void CGridButtonCtrl::MeasureItem(LPMEASUREITEMSTRUCT measure) {
  if (m_heightRatio == 0) return;
  measure->itemHeight = static_cast<UINT>(static_cast<float>(LineHeight()) * m_heightRatio + 1);
}

void CGridButtonCtrl::DrawItem(LPDRAWITEMSTRUCT draw) {
  CDC& dc = *draw->pDC;
  const int row = static_cast<int>(draw->itemID);
  dc.FillSolidRect(draw->rcItem, m_backColor);
  for (int column = 0; column < m_columns; ++column) {
    CRect cell;
    if (GetSubItemRect(row, column, LVIR_LABEL, cell)) DrawCell(row, column, cell, dc);
  }
}

void CGridButtonCtrl::DrawCell(int row, int column, const CRect& cell, CDC& dc) {
  const int index = column + row * m_columns;
  if (!IsValidGrid(index)) return;
  CRect inner = cell;
  const bool marked = IsMarked(index);
  if (!marked) {
    inner.DeflateRect(kGridCellInset, kGridCellInset);
    dc.FillSolidRect(inner, m_backColor);
    if (m_frame) dc.Draw3dRect(inner, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
  }
  std::string text = GetItemText(row, column);
  // Leading line breaks would push the text out of its cell.
  while (!text.empty() && text.front() == '\n') text.erase(0, 1);
  while (!text.empty() && text.front() == '\r') text.erase(0, 1);
  if (text.empty()) return;
  dc.SetBkMode(TRANSPARENT);
  dc.SetBkColor(m_backColor);
  dc.SetTextColor(marked ? m_markedTextColor : m_textColor);
  CRect area = inner;
  area.left += 1;
  area.top += 1;
  const int lines = GetStringLineCount(text);
  const int lineHeight = dc.GetTextExtent(text.substr(0, text.find('\n'))).cy;
  if (lines * lineHeight < area.Height()) area.top += (area.Height() - lines * lineHeight) / 2;
  const UINT single = lines > 1 ? 0 : DT_SINGLELINE | DT_VCENTER;
  if (single != 0) area = CRect(inner.left + 1, inner.top + 1, inner.right, inner.bottom);
  dc.DrawText(text, &area, m_textFormat | DT_END_ELLIPSIS | DT_NOPREFIX | single);
}

void CGridButtonCtrl::NotifyParentOf(WORD event, int index) {
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_GRIDBUTTON_NOTIFY, MAKEWPARAM(event, static_cast<WORD>(index)),
                        reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

void CGridButtonCtrl::OnLButtonDown(UINT flags, CPoint point) {
  CListCtrl::OnLButtonDown(flags, point);
  int column = -1;
  const int row = SubItemHitTest(point, &column);
  if (row < 0 || column < 0) return;
  const int index = column + row * m_columns;
  if (IsValidGrid(index)) NotifyParentOf(kGridEventClick, index);
}

BOOL CGridButtonCtrl::ClickCellAsUser(int index) {
  if (!IsValidGrid(index) || !IsWindowEnabled()) return FALSE;
  CRect cell;
  if (!GetSubItemRect(index / m_columns, index % m_columns, LVIR_LABEL, cell)) return FALSE;
  const CPoint centre = cell.CenterPoint();
  SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(centre.x, centre.y));
  return TRUE;
}
