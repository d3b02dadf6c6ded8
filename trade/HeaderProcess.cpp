/*
 * Lays out and paints a heading band. The constructor forces the margin and cell count to at least
 * 0 and the rows to at least 1, which the layout's divisions rely on. Draw measures the caption,
 * hands that width to CaptionRect and CellRect, and paints the stored texts into the rectangles
 * they return.
 */
#include "trade/HeaderProcess.h"

#include <algorithm>
#include <utility>

#include "ext/base/RcFile.h"
#include "platform/ui/DC.h"

namespace {

// DT_NOPREFIX keeps an ampersand in a text as it is, and text too long for its cell ends in an
// ellipsis.
constexpr UINT kCellFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;

}  // namespace

CHeaderProcess::CHeaderProcess(int margin, int cells, int rows)
    : m_margin(std::max(0, margin)), m_cells(std::max(0, cells)), m_rows(std::max(1, rows)) {}

void CHeaderProcess::SetCells(std::vector<Cell> cells) {
  m_texts = std::move(cells);
  m_texts.resize(static_cast<size_t>(m_cells));
}

CRect CHeaderProcess::CaptionRect(const CRect& rect, int captionWidth) const {
  return CRect(rect.left, rect.top, std::min(rect.right, rect.left + captionWidth), rect.bottom);
}

CRect CHeaderProcess::CellRect(const CRect& rect, int captionWidth, int cell) const {
  // Past this test there is at least one cell, so perRow below cannot be 0.
  if (cell < 0 || cell >= m_cells) return CRect();
  // Rounded up: 5 cells over 2 rows give 3 per row, and the second row's last place stays empty.
  const int perRow = (m_cells + m_rows - 1) / m_rows;
  const int left = std::min(rect.right, rect.left + captionWidth);
  const int width = rect.right - left;
  const int row = cell / perRow;
  const int column = cell % perRow;
  // The remainder pixels go to the last column and the last row, so the cells tile the band.
  const int x0 = left + width * column / perRow;
  // The right edge uses the next cell's left-edge formula, so neighbours meet without gaps: a
  // width of 100 with 3 per row has edges at 0, 33, 66 and 100.
  const int x1 = left + width * (column + 1) / perRow;
  const int y0 = rect.top + rect.Height() * row / m_rows;
  const int y1 = rect.top + rect.Height() * (row + 1) / m_rows;
  return CRect(x0, y0, x1, y1);
}

void CHeaderProcess::Draw(CDC& dc, const CRect& rect, const CFontRef& textFont, const CFontRef& digitFont,
                          UINT captionId, BOOL emphasis) const {
  if (!textFont || !digitFont || rect.IsRectEmpty()) return;
  const std::string caption = LoadString(captionId);
  // An empty caption takes no width, not even its margins, so the cells get the whole band.
  const int captionWidth = caption.empty() ? 0 : textFont->CalcTextSize(&dc, caption).cx + 2 * m_margin;
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF oldColor = dc.GetTextColor();
  CFont* oldFont = dc.SelectObject(&textFont->GetFont());
  const COLORREF first = m_texts.empty() ? oldColor : m_texts.front().color;
  if (!caption.empty()) {
    CRect area = CaptionRect(rect, captionWidth);
    area.DeflateRect(m_margin, 0);
    dc.SetTextColor(first);
    dc.DrawText(caption, &area, kCellFormat);
  }
  dc.SelectObject(&digitFont->GetFont());
  for (int i = 0; i < m_cells && i < static_cast<int>(m_texts.size()); ++i) {
    CRect area = CellRect(rect, captionWidth, i);
    area.DeflateRect(m_margin, 0);
    if (area.Width() <= 0 || m_texts[static_cast<size_t>(i)].text.empty()) continue;
    dc.SetTextColor(m_texts[static_cast<size_t>(i)].color);
    dc.DrawText(m_texts[static_cast<size_t>(i)].text, &area, kCellFormat);
  }
  if (emphasis) dc.Draw3dRect(rect, first, first);
  // The caller's font, colour and background mode are put back, so later drawing on the same
  // context is unaffected.
  dc.SelectObject(oldFont);
  dc.SetTextColor(oldColor);
  dc.SetBkMode(oldMode);
}
