#include "controls/MatchGrid.h"

#include <algorithm>
#include <string>

#include "config/ColorSet.h"
#include "controls/MatchGridShowBuffer.h"
#include "controls/MatchPriceState.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

namespace {

// Rows keep a readable height before the pane's fonts came.
constexpr int kFallbackFontHeight = 16;
constexpr int kCellMargin = 3;
// The shortest cut texts a narrow cell can show, and what it shows instead.
constexpr const char* kNarrowTextCut = "國8...";
constexpr const char* kNarrowValueCut = "8...";
constexpr const char* kDots = "...";
constexpr const char* kTitleCut = "國...";
// Header cells and data cells are drawn a pixel in from their edges.
constexpr int kCellInset = 1;

}  // namespace

bool CMatchGrid::IsTextField(int field) { return field == kFieldSymbolID || field == kFieldName; }

int CMatchGrid::Create(CWnd* parent, const CRect& rect, UINT id) {
  if (!CGrid::Create(parent, rect, id)) return -1;
  SetTimer(kTimerId, kTimerMs);
  EnableColumnResize(FALSE);
  return 0;
}

void CMatchGrid::SetupFonts(const CFontRef& text, const CFontRef& digit) {
  m_textFont = text;
  m_digitFont = digit;
}

void CMatchGrid::SetColumnWidths(const std::vector<int>& widths) {
  const int count = std::min(static_cast<int>(widths.size()), GetColumnCount());
  for (int column = 0; column < count; ++column) SetColumnWidth(column, widths[static_cast<size_t>(column)], FALSE);
  UpdateLayout();
  if (GetSafeHwnd() != nullptr) UpdateWindow();
}

void CMatchGrid::WidenColumn(int column, int width) {
  if (column >= 0 && column < GetColumnCount()) SetColumnWidth(column, width, FALSE);
}

void CMatchGrid::MarkNewestRow(int row) {
  UnmarkRow();
  m_marked = row;
  InvalidateRow(row, TRUE);
}

void CMatchGrid::UnmarkRow() {
  if (m_marked < 0) return;
  const int row = m_marked;
  m_marked = -1;
  InvalidateRow(row, TRUE);
}

void CMatchGrid::InvalidateRowsFrom(int row) {
  CRect first, last;
  if (row < 0 || !GetRowRect(row, &first) || !GetRowRect(GetVisibleRowCount(0) - 1, &last)) return;
  CRect client;
  GetClientRect(&client);
  const CRect rows(client.left, first.top, client.right, last.bottom);
  InvalidateRect(&rows, FALSE);
}

std::string CMatchGrid::FitCellText(CDC& dc, int field, const std::string& text, int cellWidth) const {
  if (text.empty() || !m_digitFont) return text;
  const int cut = static_cast<int>(m_digitFont->CalcTextSizeCached(&dc, IsTextField(field) ? kNarrowTextCut : kNarrowValueCut).cx);
  if (field == kFieldChange) return cellWidth < cut ? kDots : text;
  if (cellWidth > cut) return text;
  const CFontRef& font = IsTextField(field) && m_textFont ? m_textFont : m_digitFont;
  // Measured only in a narrow cell: the trades' ever-new texts are not worth a measurement per cell and paint.
  CFont* old = dc.SelectObject(&font->GetFont());
  const int width = static_cast<int>(dc.GetTextExtent(text).cx);
  dc.SelectObject(old);
  return width > cut ? kDots : text;
}

int CMatchGrid::SlotOfRow(int row) {
  if (m_slots == nullptr || row < 0) return -1;
  const size_t slot = static_cast<size_t>(row) + static_cast<size_t>(m_index) * static_cast<size_t>(GetVisibleRowCount(0));
  return slot < m_slots->size() ? static_cast<int>(slot) : -1;
}

COLORREF CMatchGrid::Colour(int index, COLORREF fallback) const {
  return GetColorSet() != nullptr ? GetColorSet()->GetColor(index) : fallback;
}

// Rows are as high as the text font's wide characters, which stand taller than its digits.
int CMatchGrid::GetFontHeight() {
  return m_textFont && m_textFont->GetHeight() > 0 ? m_textFont->GetHeight() : kFallbackFontHeight;
}

void CMatchGrid::DrawBackground(CDC& dc, const CRect& rect) {
  CRect header, part;
  if (GetHeaderRect(&header) && part.IntersectRect(header, rect)) dc.FillSolidRect(part, Colour(kClrHeaderFace, RGB(64, 64, 64)));
  // The rows fill their own ground (DrawRow): only what lies below them is filled here, so a repaint of a few
  // rows does not fill them twice.
  int top = header.IsRectEmpty() ? rect.top : header.bottom;
  CRect last;
  if (GetColumnCount() > 0 && GetRowRect(GetVisibleRowCount(0) - 1, &last)) top = last.bottom;
  CRect below = rect;
  below.top = std::max(rect.top, top);
  if (!below.IsRectEmpty()) dc.FillSolidRect(below, Colour(kClrBackground, RGB(0, 0, 0)));
}

void CMatchGrid::DrawRow(int row, const CRect& rect, CDC& dc) {
  const int slot = SlotOfRow(row);
  if (slot < 0) {
    dc.FillSolidRect(rect, Colour(kClrBackground, RGB(0, 0, 0)));
    return;
  }
  const int ground = row == m_marked ? kClrNewestRow : row % 2 == 0 ? kClrEvenRow : kClrBackground;
  dc.FillSolidRect(rect, Colour(ground, ground == kClrNewestRow ? RGB(0, 0, 96) : ground == kClrEvenRow ? RGB(16, 16, 16) : RGB(0, 0, 0)));
  if ((*m_slots)[static_cast<size_t>(slot)] < 0 || m_ring == nullptr) return;
  CGrid::DrawRow(row, rect, dc);
}

std::string CMatchGrid::FitTitle(CDC& dc, const std::string& title, int cellWidth) const {
  if (!m_textFont || title.empty()) return title;
  return cellWidth - 2 * kCellInset <= static_cast<int>(m_textFont->CalcTextSizeCached(&dc, kTitleCut).cx) ? kDots : title;
}

void CMatchGrid::DrawHeaderCell(int column, const CRect& rect, CDC& dc) {
  CGridColumn info;
  if (!GetColumnInfo(column, &info)) return;
  CRect face = rect;
  face.DeflateRect(kCellInset, kCellInset);
  dc.FillSolidRect(face, Colour(kClrHeaderFace, RGB(64, 64, 64)));
  dc.Draw3dRect(rect, Colour(kClrHeaderLight, RGB(128, 128, 128)), Colour(kClrHeaderDark, RGB(32, 32, 32)));
  CFont* old = m_textFont ? dc.SelectObject(&m_textFont->GetFont()) : nullptr;
  const int mode = dc.SetBkMode(TRANSPARENT);
  const COLORREF colour = dc.SetTextColor(Colour(kClrHeaderText, RGB(255, 255, 255)));
  const int field = column < static_cast<int>(m_fields.size()) ? m_fields[static_cast<size_t>(column)] : kMissingInt;
  // The texts' titles stand over their left-aligned texts, the values' over their right-aligned ones.
  const UINT align = IsTextField(field) || field == kSymAttrExchange ? DT_LEFT : DT_RIGHT;
  dc.DrawText(FitTitle(dc, info.title, rect.Width()), face,
              align | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  dc.SetTextColor(colour);
  dc.SetBkMode(mode);
  if (old != nullptr) dc.SelectObject(old);
}

void CMatchGrid::DrawCell(int row, int column, const CRect& rect, CDC& dc) {
  const int slot = SlotOfRow(row);
  if (slot < 0 || m_ring == nullptr || column < 0 || column >= static_cast<int>(m_fields.size())) return;
  const int position = (*m_slots)[static_cast<size_t>(slot)];
  const CMatchRecord* record = m_ring->GetEntry(position);
  if (record == nullptr) return;
  const int field = m_fields[static_cast<size_t>(column)];
  std::string text;
  m_ring->GetFieldText(position, field, text, -1);
  // Prices, changes and the time take the trade's direction against the day's reference; a price at a limit
  // stands on the limit's block in the limit's text colour.
  const CMatchRecord::Field* change = record->Find(kFieldChange);
  int colour = kClrText;
  if (!IsTextField(field) && change != nullptr && change->value != kMissingInt && change->value != 0)
    colour = change->value > 0 ? kClrUp : kClrDown;
  if (field == kFieldLast) {
    const CMatchRecord::Field* price = record->Find(kFieldLast);
    const int changed = change != nullptr && change->value != kMissingInt ? change->value : 0;
    const int state = price != nullptr && price->value != kMissingInt
                          ? MatchPriceStateOf(price->value, changed, record->limitUp, record->limitDown)
                          : kPricePlain;
    if (const int back = MatchPriceBackColor(state); back >= 0) {
      dc.FillSolidRect(rect, Colour(back, RGB(255, 0, 0)));
      colour = MatchPriceTextColor(state);
    }
  }
  const CFontRef& font = IsTextField(field) ? m_textFont : m_digitFont;
  CFont* old = font ? dc.SelectObject(&font->GetFont()) : nullptr;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(Colour(colour, RGB(255, 255, 255)));
  CRect box = rect;
  box.DeflateRect(kCellMargin, 0);
  text = FitCellText(dc, field, text, box.Width());
  dc.DrawText(text, box,
              (IsTextField(field) ? DT_LEFT : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
  if (old != nullptr) dc.SelectObject(old);
}

void CMatchGrid::OnSize(UINT type, int cx, int cy) {
  m_sizedRows = GetVisibleRowCount(0);
  CQuoteDraw::OnSize(type, cx, cy);
}
