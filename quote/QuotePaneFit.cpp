// The quote pane's column fitting: every column as wide as its header and the widest value its shown rows hold,
// on the width timer while the login service keeps it running and the settings ask for automatic widths.

#include <algorithm>
#include <string>
#include <vector>

#include "config/ColorRules.h"
#include "config/FontRef.h"
#include "data/QuoteDataBuf.h"
#include "data/StockList.h"
#include "ext/symbols/FieldNumbers.h"
#include "pages/model/QuoteModeData.h"
#include "platform/ui/DC.h"
#include "quote/QuoteConstants.h"
#include "quote/QuoteGrid.h"
#include "quote/QuotePaneWnd.h"
#include "util/TitleList.h"

int CQuotePaneWnd::MeasureColumn(int fieldRow, int column, CDC& dc) {
  if (!m_pTitleList || !m_textFont || !m_digitFont) return 0;
  const int titled = m_pTitleList->GetCount();
  const int field = column < titled ? m_pTitleList->GetFieldID(fieldRow, column) : kQuoteFieldAlert;
  if (field <= 0) return 0;
  int widest = 0;
  if (column < titled) {
    std::string title;
    m_pTitleList->GetFieldText(fieldRow, column, title);
    widest = m_textFont->CalcTextSizeCached(&dc, title).cx;
  }
  CFontRef font = IsTextField(field) || field == kFieldUnderlying || field == kQuoteFieldAlert ? m_textFont
                                                                                                     : m_digitFont;
  ForEachSymbolRow(TRUE, [&](const QuoteRow& row) {
    std::string text;
    if (field == kQuoteFieldAlert) {
      COLORREF colour = 0;
      if (!GetAlertText(row.entry, text, colour)) return;
    } else if (m_pQuoteData == nullptr || m_pQuoteData->GetFieldValue(row.entry, field, text) == kQuoteMissing) {
      return;
    }
    if (!text.empty()) widest = std::max(widest, static_cast<int>(font->CalcTextSizeCached(&dc, text).cx));
  });
  return widest > 0 ? widest + kQuoteFitMargin : 0;
}

int CQuotePaneWnd::MeasureFieldRows(int column, CDC& dc) {
  if (!m_pTitleList) return 0;
  if (column >= m_pTitleList->GetCount()) return MeasureColumn(0, column, dc);
  const int fieldRows = std::min(kQuoteFitFieldRows, std::max(1, m_pTitleList->GetFieldRowCount()));
  int width = 0;
  // A field row that repeats the field of the row before measures nothing new.
  for (int row = 0; row < fieldRows; ++row)
    if (row == 0 || m_pTitleList->GetFieldID(row, column) != m_pTitleList->GetFieldID(row - 1, column))
      width = std::max(width, MeasureColumn(row, column, dc));
  return width;
}

BOOL CQuotePaneWnd::FitOneColumn(int column) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || !m_pTitleList || column < 0) return FALSE;
  const int columns = m_pTitleList->GetCount() + (data->GetShowMessageField() ? 1 : 0);
  if (column >= columns) return FALSE;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int width = MeasureFieldRows(column, dc);
  if (width <= 0) return FALSE;
  // The border's double click asks for this column's own width, so a narrower fit is kept too.
  std::vector<UINT>& widths = data->GetColumnWidths();
  if (static_cast<int>(widths.size()) <= column) widths.resize(static_cast<size_t>(column) + 1, 0);
  widths[static_cast<size_t>(column)] = static_cast<UINT>(width);
  for (auto& grid : m_grids) {
    if (column < grid->GetColumnCount()) grid->SetColumnWidth(column, width, FALSE);
    grid->CalcColumnRects();
    if (grid->GetSafeHwnd() != nullptr) grid->Invalidate(FALSE);
  }
  return TRUE;
}

BOOL CQuotePaneWnd::FitColumns(BOOL force) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || !m_pTitleList) return FALSE;
  CDC dc;
  dc.CreateCompatibleDC(nullptr);
  const int titled = m_pTitleList->GetCount();
  const int columns = titled + (data->GetShowMessageField() ? 1 : 0);
  std::vector<UINT>& widths = data->GetColumnWidths();
  // Settings without stored widths start from what the grids show, so an unmeasured column keeps its width.
  if (static_cast<int>(widths.size()) < columns && !m_grids.empty()) {
    std::vector<UINT> shown;
    m_grids.front()->GetColumnWidths(shown);
    for (size_t c = widths.size(); c < static_cast<size_t>(columns); ++c)
      widths.push_back(c < shown.size() ? shown[c] : 0);
  }
  bool found = false;
  for (int column = 0; column < columns; ++column) {
    const int width = MeasureFieldRows(column, dc);
    if (width <= 0) continue;
    found = true;
    if (static_cast<int>(widths.size()) <= column)
      widths.resize(static_cast<size_t>(column) + 1, 0);
    if (force || static_cast<int>(widths[static_cast<size_t>(column)]) < width)
      widths[static_cast<size_t>(column)] = static_cast<UINT>(width);
  }
  if (!found) return FALSE;
  for (auto& grid : m_grids) {
    for (int column = 0; column < static_cast<int>(widths.size()) && column < grid->GetColumnCount(); ++column)
      grid->SetColumnWidth(column, static_cast<int>(widths[static_cast<size_t>(column)]), FALSE);
    grid->CalcColumnRects();
    if (grid->GetSafeHwnd() != nullptr) grid->Invalidate(FALSE);
  }
  return TRUE;
}

BOOL CQuotePaneWnd::RefitColumns(BOOL force) {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr) return FALSE;
  data->SetGridAlign(kQuoteGridAlignFit);
  for (auto& grid : m_grids) grid->SetLayoutMode(kQuoteGridAlignFit);
  return FitColumns(force);
}

void CQuotePaneWnd::OnWidthTimer() {
  CQuoteModeData* data = GetQuoteModeData();
  if (data == nullptr || !data->GetAutoColumnWidth() || !m_bWidthsDirty) return;
  // One pass every third tick.
  if (++m_nRefreshTicks % kQuoteWidthTicksPerFit != 0) return;
  const std::vector<UINT> before = data->GetColumnWidths();
  // No width calculator collects the drawn texts here: the plain refit measures the buffer's values.
  RefitColumns(FALSE);
  if (data->GetColumnWidths() != before) {
    const CRect area = GridArea();
    Relayout(area.Width(), area.Height(), FALSE);
  }
  m_bWidthsDirty = FALSE;
}
