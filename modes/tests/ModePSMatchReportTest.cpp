// The fills pane's settings sheet over a copy of its settings: what the page shows of the copy and what OK
// leaves in it (view, title, speed, display types and the accounts as typed, blanks and empty entries dropped).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "modes/ModeConstants.h"
#include "modes/ModePS_MatchReport.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "pages/model/MatchReportModeData.h"
#include "pages/model/ModeDataClass.h"
#include "pages/model/PageModelConstants.h"
#include "platform/ui/DlgControls.h"

namespace {

class ModePSMatchReportTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    m_before = GetModeDataClass(GetModeDataClassTable(), PM_MATCHREPORT);
    ASSERT_TRUE(RegisterMatchReportModeDataClass());
  }
  void TearDown() override {
    RegisterModeDataClass(PM_MATCHREPORT, m_before);
    ModeSheetTestBase::TearDown();
  }
  const CModeDataClass* m_before = nullptr;
};

TEST_F(ModePSMatchReportTest, ThePageShowsTheCopyAndOkLeavesTheChoiceInIt) {
  auto copy = std::make_unique<CMatchReportModeData>();
  copy->SetShowType(0);
  copy->SetShowTitle(1);
  copy->Speed = 2;
  std::vector<UINT> types = {1};
  copy->SetDisTypes(&types);
  std::vector<std::string> accounts = {"1234567", "7654321"};
  copy->SetAccounts(&accounts);
  CModePS_MatchReport sheet(nullptr, std::move(copy));
  std::vector<std::string> boxes;
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDYES, [&] {
    CPropertyPage* page = sheet.GetActivePage();
    EXPECT_EQ(page->GetDlgItemAs<CComboBox>(IDC_MR_VIEW)->GetCurSel(), 0);
    EXPECT_TRUE(page->IsDlgButtonChecked(IDC_MR_SHOW_TITLE));
    EXPECT_EQ(page->GetDlgItemAs<CComboBox>(IDC_MR_SPEED)->GetCurSel(), 1);
    EXPECT_TRUE(page->IsDlgButtonChecked(IDC_MR_TYPE_1));
    EXPECT_FALSE(page->IsDlgButtonChecked(IDC_MR_TYPE_2));
    EXPECT_EQ(page->GetDlgItemText(IDC_MR_ACCOUNTS), "1234567,7654321");
    page->GetDlgItemAs<CComboBox>(IDC_MR_VIEW)->SelectAsUser(1);
    page->CheckDlgButton(IDC_MR_SHOW_TITLE, 0);
    page->GetDlgItemAs<CComboBox>(IDC_MR_SPEED)->SelectAsUser(2);
    page->CheckDlgButton(IDC_MR_TYPE_2, 1);
    page->SetDlgItemText(IDC_MR_ACCOUNTS, " 7654321 ,, 1111111");
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(boxes.empty());
  CMatchReportModeData* data = sheet.GetMatchReportData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetShowType(), 1);
  EXPECT_EQ(data->GetShowTitle(), 0);
  EXPECT_EQ(data->Speed, 3);
  std::vector<UINT> storedTypes;
  data->GetDisTypes(&storedTypes);
  EXPECT_EQ(storedTypes, (std::vector<UINT>{1, 2}));
  std::vector<std::string> stored;
  data->GetAccounts(&stored);
  EXPECT_EQ(stored, (std::vector<std::string>{"7654321", "1111111"}));
}

}  // namespace
