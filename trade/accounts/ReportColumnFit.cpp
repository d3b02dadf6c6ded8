#include "trade/accounts/ReportColumnFit.h"

#include <algorithm>

#include "platform/core/CodePage.h"
#include "platform/ui/ReportControl.h"
#include "trade/accounts/AccountReportConstants.h"

namespace {
constexpr int kCellPadding = 12;

int TextWidth(const std::string& text, int padding) {
  return static_cast<int>(CodePageByteLength(text, CodePage::Big5)) * kAccountTitleBytePixels + padding;
}
}  // namespace

void FitReportColumns(CReportControl& report) {
  for (int c = 0; c < report.GetColumnCount(); ++c) {
    CReportColumn* column = report.GetColumn(c);
    int width = std::max(kAccountColumnWidth, TextWidth(column->GetCaption(), kAccountTitlePadding));
    // A cell's text as the rows' font draws it: a width reckoned from its bytes alone cut "TXO23000C" short.
    for (int row = 0; row < report.GetRowCount(); ++row) {
      const std::string text = report.GetCellText(row, column);
      width = std::max({width, TextWidth(text, kCellPadding), report.GetCellTextWidth(text)});
    }
    column->SetWidth(width);
  }
  // The control lays its columns out afresh when one's visibility is set: the new widths take effect at once.
  if (report.GetColumnCount() > 0) report.GetColumn(0)->SetVisible(report.GetColumn(0)->IsVisible());
}
