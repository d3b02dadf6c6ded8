// The quote table sheet: the page shows the copy's matrix, cycling seconds and switches, takes them back into the
// copy on OK, and keeps the sheet open with a message for a number outside its range.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modes/ModeConstants.h"
#include "modes/ModePS_Quote.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "pages/model/QuoteModeData.h"

namespace {

using ModePSQuoteTest = ModeSheetTestBase;

TEST_F(ModePSQuoteTest, ThePageEditsTheCopyAndRefusesNumbersOutOfRange) {
  struct Row {
    const char* name;
    const char* rows;
    const char* columns;
    const char* cycle;
    bool closes;
  };
  const Row kRows[] = {{"in range", "3", "5", "20", true},
                       {"too many grids side by side", "2", "6", "20", false},
                       {"no rows", "0", "2", "20", false},
                       {"cycling faster than a second", "2", "2", "0", false}};
  for (const Row& row : kRows) {
    SCOPED_TRACE(row.name);
    auto copy = std::make_unique<CQuoteModeData>();
    copy->SetRow(2);
    copy->SetColumn(1);
    copy->SetCycleTime(10);
    copy->SetShowHeader(1);
    CModePS_Quote sheet(nullptr, std::move(copy));
    std::vector<std::string> boxes;
    const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
      CPropertyPage* page = sheet.GetActivePage();
      EXPECT_EQ(page->GetDlgItemText(IDC_QUOTE_GRID_ROWS), "2");
      EXPECT_EQ(page->GetDlgItemText(IDC_QUOTE_GRID_COLUMNS), "1");
      EXPECT_EQ(page->GetDlgItemText(IDC_QUOTE_CYCLE_TIME), "10");
      EXPECT_TRUE(page->IsDlgButtonChecked(IDC_QUOTE_SHOW_HEADER));
      page->SetDlgItemText(IDC_QUOTE_GRID_ROWS, row.rows);
      page->SetDlgItemText(IDC_QUOTE_GRID_COLUMNS, row.columns);
      page->SetDlgItemText(IDC_QUOTE_CYCLE_TIME, row.cycle);
      page->CheckDlgButton(IDC_QUOTE_SHOW_HEADER, 0);
      sheet.SendMessage(WM_COMMAND, IDOK, 0);
      return IDCANCEL;
    });
    EXPECT_EQ(result, row.closes ? IDOK : IDCANCEL);
    EXPECT_EQ(boxes.size(), row.closes ? 0u : 1u) << "a refusal says why";
    CQuoteModeData* data = sheet.GetQuoteData();
    EXPECT_EQ(data->GetRow(), row.closes ? 3 : 2);
    EXPECT_EQ(data->GetColumn(), row.closes ? 5 : 1);
    EXPECT_EQ(data->GetCycleTime(), row.closes ? 20 : 10);
    EXPECT_EQ(data->GetShowHeader(), row.closes ? 0 : 1);
  }
}

}  // namespace
