/*
 * Lays out and paints a captioned table by dividing whatever rectangle the caller passes. Texts
 * and colours are stored beforehand through SetColumn and SetRowColors, and Draw reads them back
 * through range-checked getters, so a partly filled table still paints. Draw measures the captions
 * first, because the width they need decides where the value columns start. No geometry is kept
 * between calls.
 */
#include "trade/SummaryProcess.h"

#include <algorithm>
#include <utility>

#include "ext/base/RcFile.h"
#include "platform/ui/DC.h"

namespace {

constexpr UINT kCaptionFormat = DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;
constexpr UINT kValueFormat = DT_RIGHT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX;
// GetValue returns a reference, so its answer for a cell outside the table has to be an object
// that outlives the call.
const std::string kNoValue;

}  // namespace

// Negative counts become 0. m_values is sized from m_columns, which works because the class
// declares m_columns before it.
CSummaryProcess::CSummaryProcess(int margin, int rows, int columns)
    : m_margin(std::max(0, margin)),
      m_rows(std::max(0, rows)),
      m_columns(std::max(0, columns)),
      m_values(static_cast<size_t>(m_columns)) {}

void CSummaryProcess::SetColumn(int column, std::vector<std::string> texts) {
  if (column < 0 || column >= m_columns) return;
  // Pads a short column with empty texts and cuts a long one, so a filled column has exactly
  // m_rows texts.
  texts.resize(static_cast<size_t>(m_rows));
  m_values[static_cast<size_t>(column)] = std::move(texts);
}

const std::string& CSummaryProcess::GetValue(int row, int column) const {
  if (column < 0 || column >= m_columns || row < 0) return kNoValue;
  const std::vector<std::string>& texts = m_values[static_cast<size_t>(column)];
  return row < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(row)] : kNoValue;
}

void CSummaryProcess::SetRowColors(std::vector<COLORREF> colors) { m_colors = std::move(colors); }

COLORREF CSummaryProcess::GetRowColor(int row) const {
  if (m_colors.empty()) return 0;
  return row >= 0 && row < static_cast<int>(m_colors.size()) ? m_colors[static_cast<size_t>(row)] : m_colors.front();
}

CRect CSummaryProcess::RowRect(const CRect& rect, int row) const {
  if (row < 0 || row >= m_rows) return CRect();
  // Multiplying before dividing spreads the remainder: three rows in a height of 100 have edges at
  // 0, 33, 66 and 100, so neighbours share an edge and the last row ends at the rectangle's
  // bottom.
  return CRect(rect.left, rect.top + rect.Height() * row / m_rows, rect.right,
               rect.top + rect.Height() * (row + 1) / m_rows);
}

CRect CSummaryProcess::ValueRect(const CRect& rect, int captionWidth, int row, int column) const {
  const CRect line = RowRect(rect, row);
  if (line.IsRectEmpty() || column < 0 || column >= m_columns) return CRect();
  // A caption wider than the row pushes left only as far as the right edge, which gives value
  // cells of width 0, not negative ones.
  const int left = std::min(line.right, line.left + captionWidth);
  const int width = line.right - left;
  return CRect(left + width * column / m_columns, line.top, left + width * (column + 1) / m_columns, line.bottom);
}

int CSummaryProcess::CaptionWidth(CDC& dc, const CFontRef& textFont, UINT captionId) const {
  if (!textFont) return 0;
  int width = 0;
  for (int row = 0; row < m_rows; ++row)
    width = std::max(width, static_cast<int>(textFont->CalcTextSize(&dc, LoadString(captionId + static_cast<UINT>(row))).cx));
  // With no caption text the margins are dropped too, and the values get the whole row.
  return width > 0 ? width + 2 * m_margin : 0;
}

void CSummaryProcess::Draw(CDC& dc, const CRect& rect, const CFontRef& textFont, const CFontRef& digitFont,
                           UINT captionId, BOOL lines) const {
  if (!textFont || !digitFont || rect.IsRectEmpty() || m_rows == 0) return;
  std::vector<std::string> captions;
  for (int row = 0; row < m_rows; ++row) captions.push_back(LoadString(captionId + static_cast<UINT>(row)));
  const int captionWidth = CaptionWidth(dc, textFont, captionId);
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF oldColor = dc.GetTextColor();
  // The font, text colour and background mode found here are put back at the end, so the caller's
  // device context keeps its settings.
  CFont* oldFont = dc.SelectObject(&textFont->GetFont());
  for (int row = 0; row < m_rows; ++row) {
    const COLORREF color = GetRowColor(row);
    dc.SetTextColor(color);
    CRect caption = RowRect(rect, row);
    caption.right = std::min(caption.right, caption.left + captionWidth);
    caption.DeflateRect(m_margin, 0);
    dc.SelectObject(&textFont->GetFont());
    dc.DrawText(captions[static_cast<size_t>(row)], &caption, kCaptionFormat);
    dc.SelectObject(&digitFont->GetFont());
    for (int column = 0; column < m_columns; ++column) {
      CRect value = ValueRect(rect, captionWidth, row, column);
      value.DeflateRect(m_margin, 0);
      const std::string& text = GetValue(row, column);
      // Taking the margin off both sides can leave a narrow cell with no width or a negative one;
      // its text is skipped.
      if (!text.empty() && value.Width() > 0) dc.DrawText(text, &value, kValueFormat);
    }
    if (lines) {
      // The line covers the row's last pixel line: a row with its bottom at 33 is marked from 32
      // to 33, inside its own area.
      const CRect line = RowRect(rect, row);
      dc.FillSolidRect(CRect(line.left, line.bottom - 1, line.right, line.bottom), color);
    }
  }
  dc.SelectObject(oldFont);
  dc.SetTextColor(oldColor);
  dc.SetBkMode(oldMode);
}
