/*
 * Runs a report list in which marked columns hold colours, kept as hexadecimal text in the cells.
 * A click goes from OnLButtonDown to OpenColorPopup, which records the edited cell and shows the
 * pop-up; the answer arrives in WindowProc, which stores a choice through SetCellColor and tells
 * the parent. Painting goes the other way, from the text through TextToColor to DrawColorCell. A
 * palette and a colour column must be set before a click can open anything. The highlighted row is
 * kept apart from the edited cell and outlives the pop-up.
 */
#include "controls/ColorListCtrl.h"

#include <algorithm>
#include <cstdio>

#include "ext/base/KVLog.h"
#include "ext/ui/MyXTColorPopup.h"
#include "ext/ui/UiConstants.h"
#include "platform/ui/DC.h"
#include "platform/ui/DrawFunc.h"
#include "platform/ui/Gdi.h"
#include "platform/ui/Messages.h"
#include "platform/ui/SysColor.h"
#include "platform/ui/WindowPlacement.h"

namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Lower-case digits are digits too: "ff0000" is red, as a user who typed it means.
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return 0;
}

// Needs at + 1 inside the text; TextToColor checks the length first. "1F" gives 1 * 16 + 15 = 31.
int HexPair(const std::string& text, size_t at) { return HexDigit(text[at]) * 16 + HexDigit(text[at + 1]); }

// The two colours of a two-tone mark, left half first; false for a plain colour.
bool MarkColours(COLORREF mark, COLORREF* left, COLORREF* right) {
  if (mark == kColorMarkWhiteBlack) {
    *left = RGB(255, 255, 255);
    *right = RGB(0, 0, 0);
  } else if (mark == kColorMarkRedGreen) {
    *left = RGB(255, 0, 0);
    *right = RGB(0, 255, 0);
  } else if (mark == kColorMarkGreenRed) {
    *left = RGB(0, 255, 0);
    *right = RGB(255, 0, 0);
  } else {
    // The two outputs stay untouched here, so the caller must paint the plain colour instead.
    return false;
  }
  return true;
}

UINT AlignmentOf(int format) {
  // Only the two justification bits count; other format flags of the column are masked off.
  switch (format & 0x3) {
    case LVCFMT_RIGHT: return DT_RIGHT;
    case LVCFMT_CENTER: return DT_CENTER;
    default: return DT_LEFT;
  }
}

}  // namespace

CColorListCtrl::CColorListCtrl() = default;

// Defined here because the header only forward-declares CMyXTColorPopup, and the unique_ptr needs
// the complete type to delete it.
CColorListCtrl::~CColorListCtrl() = default;

BOOL CColorListCtrl::Create(DWORD style, const CRect& rect, CWnd* parent, UINT id) {
  // The type bits are cleared first because they are a number, not flags: LVS_SMALLICON (2) with
  // LVS_REPORT (1) added would read as LVS_LIST (3).
  style = (style & ~LVS_TYPEMASK) | LVS_REPORT | LVS_OWNERDRAWFIXED | LVS_SINGLESEL;
  return CListCtrl::Create(style, rect, parent, id);
}

BOOL CColorListCtrl::SetPalette(int count, const COLORREF* colors, COLORREF defaultColor) {
  m_palette.clear();
  if (count <= 0 || colors == nullptr) return FALSE;
  m_palette.assign(colors, colors + count);
  m_defaultColor = defaultColor;
  return TRUE;
}

BOOL CColorListCtrl::SetColorColumn(int column) {
  const int columns = GetColumnCount();
  if (column < 0 || column >= columns) return FALSE;
  // The flags only ever grow, so columns marked earlier keep their mark when the header has gained
  // columns.
  if (static_cast<int>(m_colorColumns.size()) < columns) m_colorColumns.resize(static_cast<size_t>(columns), false);
  m_colorColumns[static_cast<size_t>(column)] = true;
  return TRUE;
}

BOOL CColorListCtrl::IsColorColumn(int column) const {
  // Both bounds are needed: the flags are shorter than the header after columns were added, and
  // longer after some were removed.
  return column >= 0 && column < GetColumnCount() && column < static_cast<int>(m_colorColumns.size()) &&
         m_colorColumns[static_cast<size_t>(column)];
}

BOOL CColorListCtrl::GetCurCell(int* row, int* column) const {
  if (m_editRow < 0 || m_editColumn < 0) return FALSE;
  if (row != nullptr) *row = m_editRow;
  if (column != nullptr) *column = m_editColumn;
  return TRUE;
}

void CColorListCtrl::ResetSel() {
  // Only the fields change: nothing is repainted and an open pop-up stays, but a choice arriving
  // later finds no edited cell and is dropped.
  m_curRow = -1;
  m_editRow = -1;
  m_editColumn = -1;
}

void CColorListCtrl::RemeasureItems() {
  if (GetSafeHwnd() == nullptr) return;
  MeasureRows();
}

BOOL CColorListCtrl::SetCellColor(int row, int column, COLORREF color) {
  if (!IsColorColumn(column)) return FALSE;
  return SetItemText(row, column, ColorToText(color));
}

BOOL CColorListCtrl::GetCellColor(int row, int column, COLORREF* color) {
  if (!IsColorColumn(column) || color == nullptr) return FALSE;
  const std::string text = GetItemText(row, column);
  if (text.empty()) return FALSE;
  *color = TextToColor(text);
  // The output is written even when the answer is FALSE: a text such as "FFF" leaves
  // kColorMarkWhiteBlack in it. An empty text returns earlier and leaves it alone.
  return *color != kColorMarkWhiteBlack ? TRUE : FALSE;
}

BOOL CColorListCtrl::GetPalette(int /*row*/, int /*column*/, int* count, const COLORREF** colors,
                                COLORREF* defaultColor) {
  if (m_palette.empty()) return FALSE;
  if (count != nullptr) *count = static_cast<int>(m_palette.size());
  // Lends the list's own storage; the pointer is good only until the next SetPalette.
  if (colors != nullptr) *colors = m_palette.data();
  if (defaultColor != nullptr) *defaultColor = m_defaultColor;
  return TRUE;
}

BOOL CColorListCtrl::OpenColorPopup(int row, int column) {
  if (!IsColorColumn(column)) return FALSE;
  int count = 0;
  const COLORREF* colors = nullptr;
  COLORREF defaultColor = 0;
  if (!GetPalette(row, column, &count, &colors, &defaultColor) || count <= 0 || colors == nullptr) return FALSE;
  CRect cell;
  if (!GetSubItemRect(row, column, LVIR_LABEL, cell)) return FALSE;
  cell.DeflateRect(1, 1);
  // The pop-up is placed in screen coordinates, while GetSubItemRect answers in the list's client
  // coordinates.
  ClientToScreen(GetSafeHwnd(), &cell);
  COLORREF current = 0;
  // The result is ignored on purpose: an empty cell simply starts the pop-up at 0, black.
  GetCellColor(row, column, &current);
  auto popup = std::make_unique<CMyXTColorPopup>();
  // The cell is the edited one before the pop-up shows: a choice may come at once.
  m_editRow = row;
  m_editColumn = column;
  SetCurRow(row);
  if (!popup->Create(cell, this, count, colors, current, defaultColor, 1)) {
    KVLogLine(KVLOG_MAIN, KVLOG_FAILURE, "CColorListCtrl::OpenColorPopup the colour pop-up cannot be made");
    // Undoes the edited cell so that GetCurCell does not report a pop-up that never opened; the
    // row stays highlighted.
    m_editRow = m_editColumn = -1;
    return FALSE;
  }
  // Ownership passes to the list only after success; a pop-up object left from an earlier cell is
  // deleted here.
  m_popup = std::move(popup);
  return TRUE;
}

std::string CColorListCtrl::HexColorText(COLORREF color) {
  // Six digits and the terminating zero need seven bytes; each component is a byte and so never
  // prints more than two digits.
  char text[8];
  std::snprintf(text, sizeof text, "%02X%02X%02X", GetRValue(color), GetGValue(color), GetBValue(color));
  return text;
}

std::string CColorListCtrl::ColorToText(COLORREF color) { return HexColorText(color); }

COLORREF CColorListCtrl::TextToColor(const std::string& text) {
  // The length check protects the fixed offsets below. Text past the sixth character is ignored:
  // "FF8000" and "FF8000xx" both give red 255, green 128, blue 0.
  if (text.size() < 6) return kColorMarkWhiteBlack;
  return RGB(HexPair(text, 0), HexPair(text, 2), HexPair(text, 4));
}

// Adds to the height already in the structure instead of setting one, so the row follows the font.
void CColorListCtrl::MeasureItem(LPMEASUREITEMSTRUCT measure) { measure->itemHeight += kExtraRowHeight; }

void CColorListCtrl::DrawItem(LPDRAWITEMSTRUCT draw) {
  CDC& dc = *draw->pDC;
  const int row = static_cast<int>(draw->itemID);
  const bool disabled = (draw->itemState & ODS_DISABLED) != 0;
  // The whole row is cleared first, which also wipes the highlight of a row that is no longer
  // current.
  dc.FillSolidRect(draw->rcItem, GetSysColor(COLOR_WINDOW));
  dc.SetTextColor(GetSysColor(COLOR_WINDOWTEXT));
  dc.SetBkColor(GetSysColor(COLOR_WINDOW));
  dc.SetBkMode(TRANSPARENT);
  for (int column = 0; column < GetColumnCount(); ++column) {
    CRect cell;
    if (!IsColumnShown(column) || !GetSubItemRect(row, column, LVIR_LABEL, cell)) continue;
    cell.left += kCellInset;
    cell.right -= kCellInset;
    // The highlight follows m_curRow, not the list's selection state, and covers just the inset
    // cell, so gaps of window colour remain between columns.
    if (row == m_curRow) dc.FillSolidRect(cell, GetSysColor(COLOR_BTNFACE));
    const std::string text = GetItemText(row, column);
    if (IsColorColumn(column)) {
      // With the TextToColor above, an empty cell comes out as the white and black mark.
      DrawColorCell(dc, cell, TextToColor(text), disabled);
    } else {
      dc.DrawText(text, &cell,
                  AlignmentOf(GetColumnFormat(column)) | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
  }
}

void CColorListCtrl::DrawColorCell(CDC& dc, CRect rect, COLORREF color, bool disabled) {
  // For a cell of 60 by 20 at the origin the frame spans 1 to 59 across, the arrow area 43 to 59,
  // and the swatch, after its own deflation, 3 to 41 across and 4 to 16 down.
  rect.DeflateRect(1, 1);
  dc.Draw3dRect(rect, GetSysColor(COLOR_BTNHIGHLIGHT), GetSysColor(COLOR_BTNSHADOW));
  rect.top += 1;
  rect.bottom -= 1;
  // The arrow area at the right, a small filled triangle in its middle.
  const CRect arrow(rect.right - kArrowWidth, rect.top, rect.right, rect.bottom);
  const CPoint centre = arrow.CenterPoint();
  // Nine pixels wide and five high, its tip under the centre; the cached picture keeps the paint of many cells cheap.
  CDrawFunc::DrawTriangle(&dc, CRect(centre.x - 4, centre.y - 2, centre.x + 5, centre.y + 3), FALSE,
                          GetSysColor(disabled ? COLOR_BTNSHADOW : COLOR_BTNTEXT));
  CRect swatch(rect.left, rect.top, arrow.left, rect.bottom);
  swatch.DeflateRect(2, 2);
  // A narrow column leaves no room for the swatch; the frame and arrow are already drawn.
  if (swatch.IsRectEmpty()) return;
  COLORREF left = 0, right = 0;
  if (MarkColours(color, &left, &right)) {
    // An odd width gives its spare pixel to the right half: 15 splits into 7 and 8.
    const int middle = swatch.left + swatch.Width() / 2;
    dc.FillSolidRect(CRect(swatch.left, swatch.top, middle, swatch.bottom), left);
    dc.FillSolidRect(CRect(middle, swatch.top, swatch.right, swatch.bottom), right);
  } else {
    dc.FillSolidRect(swatch, color);
  }
  swatch.InflateRect(1, 1);
  dc.Draw3dRect(swatch, RGB(0, 0, 0), RGB(0, 0, 0));
}

void CColorListCtrl::SetCurRow(int row) {
  if (row == m_curRow) return;
  // The field changes before the redraws because DrawItem compares each row with it. The old row
  // is checked against the count since it may have been deleted meanwhile.
  const int old = std::exchange(m_curRow, row);
  if (old >= 0 && old < GetItemCount()) RedrawItems(old, old);
  if (row >= 0) RedrawItems(row, row);
}

void CColorListCtrl::OnLButtonDown(UINT flags, CPoint point) {
  CListCtrl::OnLButtonDown(flags, point);
  int column = -1;
  const int row = SubItemHitTest(point, &column);
  // A click beside the rows keeps the current row.
  if (row < 0) return;
  SetCurRow(row);
  CRect cell;
  if (!IsColorColumn(column) || !GetSubItemRect(row, column, LVIR_LABEL, cell)) return;
  // The same one-pixel shrink as in OpenColorPopup: a click on the cell's rim makes the row
  // current but opens nothing.
  cell.DeflateRect(1, 1);
  if (cell.PtInRect(point)) OpenColorPopup(row, column);
}

void CColorListCtrl::TellParent(WORD code) {
  // SendMessage returns only after the parent has handled the notification, so the parent's code
  // runs inside this call.
  if (CWnd* parent = GetParent())
    parent->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(GetDlgCtrlID()), code),
                        reinterpret_cast<LPARAM>(GetSafeHwnd()));
}

LRESULT CColorListCtrl::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_XTCOLORPOPUP_SELENDOK) {
    if (m_editRow >= 0 && m_editColumn >= 0) {
      // The edited cell is taken and cleared before anything else, so a repeated message does
      // nothing and GetCurCell already answers FALSE while the parent is being told.
      const int row = std::exchange(m_editRow, -1);
      const int column = std::exchange(m_editColumn, -1);
      SetCellColor(row, column, static_cast<COLORREF>(wParam));
      RedrawItems(row, row);
      // Paints the new colour now, before the parent's handler can take time or open a window.
      UpdateWindow();
      TellParent(kColorListColorChosen);
    }
    return 0;
  }
  if (message == WM_XTCOLORPOPUP_SELENDCANCEL) {
    m_editRow = m_editColumn = -1;
    // Unlike a choice, a cancel is passed on even when no cell was being edited.
    TellParent(kColorListPopupCancelled);
    return 0;
  }
  return CListCtrl::WindowProc(message, wParam, lParam);
}
