#include "platform/ui/ColorPopup.h"

#include <algorithm>
#include <utility>

#include "platform/ui/DC.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WndInternal.h"

namespace {
// Each cell is framed in the shadow colour; the marked cell gets a second frame in the highlight colour, the one
// under the mouse in the text colour.
constexpr int kMarkFrame = 2;
// The default row's swatch is as wide as a cell, at the row's left, with the text beside it.
constexpr int kTextGap = 6;
}  // namespace

CColorPopup::CColorPopup() = default;
CColorPopup::~CColorPopup() {
  // Gone with its owner, the pop-up was not cancelled by the user: nobody is told.
  m_open = false;
  if (GetSafeHwnd() != nullptr) DestroyWindow();
}

CSize CColorPopup::SizeFor(int colors) {
  const int count = std::clamp(colors, 0, kMaxColors);
  const int rows = (count + kColumns - 1) / kColumns;
  const int width = 2 * kMargin + kColumns * kCell + (kColumns - 1) * kGap;
  const int height = 2 * kMargin + kDefaultRowHeight + (rows > 0 ? kGap + rows * kCell + (rows - 1) * kGap : 0);
  return CSize(width, height);
}

BOOL CColorPopup::Create(const CRect& below, CWnd* parent, const std::vector<COLORREF>& colors, COLORREF current,
                         COLORREF defaultColor, const std::string& defaultText, ChooseHandler handler) {
  m_colors.assign(colors.begin(), colors.begin() + std::min<size_t>(colors.size(), kMaxColors));
  m_default = defaultColor;
  m_defaultText = defaultText;
  m_handler = std::move(handler);
  m_marked = kNoCell;
  for (int i = 0; i < GetCellCount(); ++i)
    if (m_colors[static_cast<size_t>(i)] == current) {
      m_marked = i;
      break;
    }
  const CSize size = SizeFor(GetCellCount());
  if (!CreateEx(0, "ColorPopup", std::string(), WS_POPUP,
                CRect(below.left, below.bottom, below.left + size.cx, below.bottom + size.cy), parent, 0))
    return FALSE;
  // A pop-up as menus are: a click outside closes it and the keys come to it while it is open.
  wndlayer::MakePopupWindow(this, [this] { Closed(); });
  MoveWindow(below.left, below.bottom, size.cx, size.cy, FALSE);
  ShowWindow(SW_SHOW);
  m_open = true;
  SetFocus();
  return TRUE;
}

COLORREF CColorPopup::GetCellColor(int index) const {
  if (index == kDefaultCell) return m_default;
  return index >= 0 && index < GetCellCount() ? m_colors[static_cast<size_t>(index)] : 0;
}

CRect CColorPopup::GetCellRect(int index) const {
  const int gridWidth = kColumns * kCell + (kColumns - 1) * kGap;
  if (index == kDefaultCell) return CRect(kMargin, kMargin, kMargin + gridWidth, kMargin + kDefaultRowHeight);
  if (index < 0 || index >= GetCellCount()) return CRect();
  const int left = kMargin + (index % kColumns) * (kCell + kGap);
  const int top = kMargin + kDefaultRowHeight + kGap + (index / kColumns) * (kCell + kGap);
  return CRect(left, top, left + kCell, top + kCell);
}

int CColorPopup::CellFromPoint(CPoint point) const {
  if (GetCellRect(kDefaultCell).PtInRect(point)) return kDefaultCell;
  for (int i = 0; i < GetCellCount(); ++i)
    if (GetCellRect(i).PtInRect(point)) return i;
  return kNoCell;
}

void CColorPopup::DrawPopup(CDC& dc) {
  const CSize size = SizeFor(GetCellCount());
  const CRect whole(0, 0, size.cx, size.cy);
  dc.FillSolidRect(whole, GetSysColor(COLOR_BTNFACE));
  dc.Draw3dRect(whole, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
  const auto drawSwatch = [&](const CRect& cell, COLORREF color, bool marked) {
    dc.FillSolidRect(cell, GetSysColor(COLOR_BTNSHADOW));
    CRect inner = cell;
    inner.DeflateRect(1, 1);
    dc.FillSolidRect(inner, color);
    if (!marked) return;
    CRect mark = cell;
    mark.InflateRect(kMarkFrame, kMarkFrame);
    dc.Draw3dRect(mark, GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHT));
  };
  const CRect row = GetCellRect(kDefaultCell);
  if (m_marked == kDefaultCell) dc.Draw3dRect(row, GetSysColor(COLOR_HIGHLIGHT), GetSysColor(COLOR_HIGHLIGHT));
  const int swatchTop = row.top + (row.Height() - kCell) / 2;
  drawSwatch(CRect(row.left + kGap, swatchTop, row.left + kGap + kCell, swatchTop + kCell), m_default, false);
  CRect text(row.left + kGap + kCell + kTextGap, row.top, row.right, row.bottom);
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(GetSysColor(COLOR_BTNTEXT));
  dc.DrawText(m_defaultText, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
  for (int i = 0; i < GetCellCount(); ++i) drawSwatch(GetCellRect(i), m_colors[static_cast<size_t>(i)], i == m_marked);
}

void CColorPopup::OnPaint(CDC& dc) { DrawPopup(dc); }

void CColorPopup::OnMouseMove(UINT /*flags*/, CPoint point) {
  const int cell = CellFromPoint(point);
  if (cell != kNoCell) Mark(cell);
}

void CColorPopup::OnLButtonUp(UINT /*flags*/, CPoint point) {
  const int cell = CellFromPoint(point);
  if (cell != kNoCell) Choose(cell);
}

void CColorPopup::OnKeyDown(UINT ch, UINT /*repeat*/, UINT /*flags*/) {
  const int count = GetCellCount();
  // From the default row the keys enter the grid at its first cell; up from the first grid row leaves it.
  const int at = m_marked;
  switch (ch) {
    case VK_ESCAPE:
      ShowWindow(SW_HIDE);
      return;
    case VK_RETURN:
    case VK_SPACE:
      if (at != kNoCell) Choose(at);
      return;
    case VK_LEFT:
      if (at > 0) Mark(at - 1);
      return;
    case VK_RIGHT:
      if (at < 0 && count > 0) Mark(0);
      else if (at >= 0 && at + 1 < count) Mark(at + 1);
      return;
    case VK_UP:
      Mark(at >= kColumns ? at - kColumns : kDefaultCell);
      return;
    case VK_DOWN:
      if (at < 0 && count > 0) Mark(0);
      else if (at >= 0 && at + kColumns < count) Mark(at + kColumns);
      return;
    default:
      return;
  }
}

void CColorPopup::Mark(int cell) {
  if (cell == m_marked) return;
  m_marked = cell;
  Invalidate(FALSE);
}

void CColorPopup::Closed() {
  if (!std::exchange(m_open, false)) return;
  if (m_cancel) m_cancel();
}

void CColorPopup::Choose(int cell) {
  const COLORREF color = GetCellColor(cell);
  // The handler may close the owner; the pop-up hides first so nothing of it stays on screen.
  m_open = false;
  ShowWindow(SW_HIDE);
  if (m_handler) m_handler(color);
}
