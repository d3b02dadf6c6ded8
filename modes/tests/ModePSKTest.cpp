// The K-chart sheet: the pages of each page set and of the ShowPan entries, clicks writing the sheet's own copy
// at once, and the refusal of a chart with neither a main chart nor a sub chart.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modes/ModeConstants.h"
#include "modes/ModePS_K.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "ta/kchart/KChartModeData.h"
#include "ta/kchart/KChartSubParam.h"

namespace {

using ModePSKTest = ModeSheetTestBase;

void Click(CWnd* page, int id) { page->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0); }

TEST_F(ModePSKTest, PageSetsAddTheBuiltPagesTheyName) {
  const struct {
    int pageSet;
    bool page1;
    bool page2;
  } rows[] = {{1, true, true}, {0, true, true}, {7, true, true}, {2, false, false}, {3, false, false}};
  for (const auto& row : rows) {
    CModePS_K sheet(nullptr, std::make_unique<CKChartModeData>(), row.pageSet);
    EXPECT_EQ(sheet.GetPageCount(), (row.page1 ? 1 : 0) + (row.page2 ? 1 : 0)) << row.pageSet;
    EXPECT_EQ(sheet.IsPagePresent(1) != FALSE, row.page1) << row.pageSet;
    EXPECT_EQ(sheet.IsPagePresent(2) != FALSE, row.page2) << row.pageSet;
    for (int page : {0, 3, 4, 5, 6}) EXPECT_FALSE(sheet.IsPagePresent(page)) << row.pageSet << " page " << page;
  }
}

TEST_F(ModePSKTest, AddPagesByShowPanFollowsTheEntriesOfTheCopy) {
  const struct {
    int kind;
    int showPan0;
    int showPan1;
    int result;
    bool page1;
    bool page2;
  } rows[] = {
      {0, 1, 0, 0, false, false},  // the main-chart page alone, switched off: no page, still 0
      {0, 1, 1, 0, false, true},   {1, 1, 1, 0, false, false},  // the indicator pages only
      {2, 1, 0, 0, true, false},   {2, 0, 0, 1, false, false},  {5, 0, 0, 4, false, false},
      {-1, 0, 1, 0, false, true},
  };
  for (const auto& row : rows) {
    auto copy = std::make_unique<CKChartModeData>();
    copy->SetShowPan(0, row.showPan0);
    copy->SetShowPan(1, row.showPan1);
    CModePS_K sheet(nullptr, std::move(copy));
    ASSERT_EQ(sheet.GetPageCount(), 0);
    EXPECT_EQ(sheet.AddPagesByShowPan(row.kind), row.result) << row.kind;
    EXPECT_EQ(sheet.IsPagePresent(1) != FALSE, row.page1) << row.kind;
    EXPECT_EQ(sheet.IsPagePresent(2) != FALSE, row.page2) << row.kind;
  }
}

TEST_F(ModePSKTest, ClicksWriteTheSheetsCopyAndTheMainTypeGoesToEveryFrequency) {
  auto copy = std::make_unique<CKChartModeData>();
  copy->SetShowGrid(TRUE);
  copy->SetShowTitle(TRUE);
  copy->SetLockSymbol(FALSE);
  CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetAll);
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
    CPropertyPage* page = sheet.GetActivePage();
    EXPECT_TRUE(page->IsDlgButtonChecked(IDC_K_SHOW_GRID));
    EXPECT_TRUE(page->IsDlgButtonChecked(IDC_K_LOCK_OFF));
    page->CheckDlgButton(IDC_K_SHOW_GRID, 0);
    Click(page, IDC_K_SHOW_GRID);
    page->CheckDlgButton(IDC_K_LOCK_ON, 1);
    Click(page, IDC_K_LOCK_ON);
    page->CheckDlgButton(IDC_K_SHOW_HIGH_LOW, 1);
    Click(page, IDC_K_SHOW_HIGH_LOW);
    EXPECT_FALSE(sheet.GetKData()->GetShowGrid());
    EXPECT_TRUE(sheet.GetKData()->GetLockSymbol());
    EXPECT_TRUE(sheet.GetKData()->GetShowHighLowPrice());
    sheet.SetActivePage(1);
    CPropertyPage* main = sheet.GetActivePage();
    EXPECT_TRUE(main->IsDlgButtonChecked(IDC_K_MAIN_TYPES[1])) << "the default K bars";
    Click(main, IDC_K_MAIN_TYPES[2]);
    Click(main, IDC_K_COORD_LOG);
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(boxes.empty());
  CKChartModeData* data = sheet.GetKData();
  for (int freq : {2, 8, 9, 10}) EXPECT_EQ(data->GetMainChartType(freq), 2) << freq;
  EXPECT_EQ(data->GetCoord(), kKChartCoordLog);
}

TEST_F(ModePSKTest, NoMainChartAndNoSubChartIsRefused) {
  auto copy = std::make_unique<CKChartModeData>();
  const int freq = copy->GetFreqType();
  for (int i = 0; i < 6; ++i) copy->GetSubParam(freq, i)->SetShown(FALSE);
  CModePS_K sheet(nullptr, std::move(copy), kKChartPageSetAll);
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDOK, [&] {
    sheet.SetActivePage(1);
    CPropertyPage* main = sheet.GetActivePage();
    Click(main, IDC_K_MAIN_TYPES[kKChartMainTypeNone]);
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    EXPECT_EQ(boxes.size(), 1u) << "message 43520";
    EXPECT_TRUE(sheet.GetSafeHwnd() != nullptr) << "the sheet stays open";
    Click(main, IDC_K_MAIN_TYPES[0]);
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_EQ(sheet.GetKData()->GetMainChartType(freq), 0);
}

}  // namespace
