/*
 * Derives row heights from cell fonts: GetRowsHeight measures the standard height once and passes
 * it to GetRowHeight for each row, which falls back to it when no visible cell has a font.
 */
#include "trade/quicktrade/QTPaintMgr4.h"

#include <cstdlib>

#include "platform/ui/ReportControl.h"
#include "trade/quicktrade/CustomRecordItem4.h"

int CQTPaintMgr4::GetRowHeight(const CReportControl& table, int row, int standardHeight) const {
  const CReportRecord* record = table.GetRowRecord(row);
  if (record == nullptr) return standardHeight;
  int largest = 0;
  for (int c = 0; c < table.GetColumnCount(); ++c) {
    const CReportColumn* column = table.GetColumn(c);
    if (column == nullptr || !column->IsVisible()) continue;
    const auto* cell = dynamic_cast<const CCustomRecordItem4*>(record->GetItem(column->GetItemIndex()));
    if (cell == nullptr || !cell->HasFont()) continue;
    // lfHeight is negative when it gives a character height, so only its size counts.
    const int height = std::abs(static_cast<int>(cell->GetFont().lfHeight));
    if (height > largest) largest = height;
  }
  if (largest == 0) return standardHeight;
  // Fonts of -16 and -20 with grid lines on give 20 + 1 + 5 = 26.
  return largest + (m_horizontalGrid ? kGridLine : 0) + kRowMargin;
}

int CQTPaintMgr4::GetRowsHeight(const CReportControl& table) const {
  const int standard = StandardRowHeight();
  int sum = 0;
  for (int r = 0; r < table.GetRowCount(); ++r) sum += GetRowHeight(table, r, standard);
  return sum;
}

int CQTPaintMgr4::StandardRowHeight() const {
  const int line = MeasureLine(GetTextFont());
  return line > 0 ? line + kRowMargin : kRowMargin;
}
