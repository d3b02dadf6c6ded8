#include "controls/MatchGrid.h"

#include <algorithm>
#include <string>

#include "config/ColorSet.h"
#include "controls/MatchGridShowBuffer.h"
#include "controls/MatchPriceState.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "platform/ui/DC.h"
#include "platform/ui/Gdi.h"

namespace {

// Rows keep a readable height before the pane's fonts came.
constexpr int kFallbackFontHeight = 14;
constexpr int kCellMargin = 3;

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

int CMatchGrid::SlotOfRow(int row) {
  if (m_slots == nullptr || row < 0) return -1;
  const size_t slot = static_cast<size_t>(row) + static_cast<size_t>(m_index) * static_cast<size_t>(GetVisibleRowCount(0));
  return slot < m_slots->size() ? static_cast<int>(slot) : -1;
}

COLORREF CMatchGrid::Colour(int index, COLORREF fallback) const {
  return GetColorSet() != nullptr ? GetColorSet()->GetColor(index) : fallback;
}

int CMatchGrid::GetFontHeight() {
  return m_digitFont && m_digitFont->GetHeight() > 0 ? m_digitFont->GetHeight() : kFallbackFontHeight;
}

void CMatchGrid::DrawBackground(CDC& dc, const CRect& rect) { dc.FillSolidRect(rect, Colour(kClrBackground, RGB(0, 0, 0))); }

void CMatchGrid::DrawRow(int row, const CRect& rect, CDC& dc) {
  const int slot = SlotOfRow(row);
  if (slot < 0) {
    dc.FillSolidRect(rect, Colour(kClrBackground, RGB(0, 0, 0)));
    return;
  }
  if (row == m_marked) dc.FillSolidRect(rect, Colour(kClrNewestRow, RGB(0, 0, 96)));
  else if (row % 2 == 0) dc.FillSolidRect(rect, Colour(kClrEvenRow, RGB(16, 16, 16)));
  if ((*m_slots)[static_cast<size_t>(slot)] < 0 || m_ring == nullptr) return;
  CGrid::DrawRow(row, rect, dc);
}

void CMatchGrid::DrawHeaderCell(int column, const CRect& rect, CDC& dc) {
  CGridColumn info;
  if (!GetColumnInfo(column, &info)) return;
  CFont* old = m_textFont ? dc.SelectObject(&m_textFont->GetFont()) : nullptr;
  dc.SetBkMode(TRANSPARENT);
  dc.SetTextColor(Colour(kClrText, RGB(255, 255, 255)));
  CRect box = rect;
  dc.DrawText(info.title, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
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
  dc.DrawText(text, box, (IsTextField(field) ? DT_LEFT : DT_RIGHT) | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
  if (old != nullptr) dc.SelectObject(old);
}

void CMatchGrid::OnSize(UINT type, int cx, int cy) {
  m_sizedRows = GetVisibleRowCount(0);
  CQuoteDraw::OnSize(type, cx, cy);
}
