// The fills pane's settings sheet over a copy of its settings: what the pages show of the copy and what OK leaves
// in it (view, title, speed, display types and the listed accounts), and an account added while not logged in.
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
#include "ext/base/RcFile.h"
#include "platform/ui/CommCtrl.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/ListCtrl.h"

namespace {

// Each test runs with the match report's own entry in the mode data class table and puts the
// earlier entry back afterwards, so the registration doesn't carry over into other tests in the
// same process.
class ModePSMatchReportTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    // Read before registering: taken afterwards, this would be the new entry, and TearDown would
    // restore nothing.
    m_before = GetModeDataClass(GetModeDataClassTable(), PM_MATCHREPORT);
    // A fatal failure here skips the test body, but TearDown still runs, so m_before has to be set
    // by now.
    ASSERT_TRUE(RegisterMatchReportModeDataClass());
  }
  void TearDown() override {
    RegisterModeDataClass(PM_MATCHREPORT, m_before);
    ModeSheetTestBase::TearDown();
  }
  const CModeDataClass* m_before = nullptr;
};

TEST_F(ModePSMatchReportTest, ThePagesShowTheCopyAndOkLeavesTheChoiceInIt) {
  auto copy = std::make_unique<CMatchReportModeData>();
  copy->SetShowType(0);
  copy->SetShowTitle(1);
  // Speed counts from 1 and the combo box from 0: the stored 2 shows as index 1, and picking index
  // 2 below is stored as 3.
  copy->Speed = 2;
  std::vector<UINT> types = {1};
  copy->SetDisTypes(&types);
  std::vector<std::string> accounts = {"1234567", "7654321"};
  copy->SetAccounts(&accounts);
  CModePS_MatchReport sheet(nullptr, std::move(copy));
  std::vector<std::string> boxes;
  // The lambda plays the user while the sheet runs. It returns IDCANCEL on purpose, so a result of
  // IDOK can only come from the OK command sent inside it.
  const INT_PTR result = RunSettingsSheet(sheet, boxes, IDYES, [&] {
    CPropertyPage* page = &sheet.GetPage1();
    EXPECT_TRUE(page->IsDlgButtonChecked(IDC_MR_VIEW_GRID));
    EXPECT_FALSE(page->GetDlgItem(IDC_MR_SPEED)->IsWindowEnabled()) << "the speed is the marquee's";
    EXPECT_TRUE(page->IsDlgButtonChecked(IDC_MR_SHOW_TITLE));
    EXPECT_EQ(page->GetDlgItemAs<CComboBox>(IDC_MR_SPEED)->GetCurSel(), 1);
    EXPECT_TRUE(page->IsDlgButtonChecked(IDC_MR_TYPE_1));
    EXPECT_FALSE(page->IsDlgButtonChecked(IDC_MR_TYPE_2));
    page->CheckDlgButton(IDC_MR_VIEW_MARQUEE, 1);
    // CheckDlgButton only sets the mark and sends no notification, so the click is sent separately
    // to make the page react and enable the speed box.
    page->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MR_VIEW_MARQUEE, BN_CLICKED), 0);
    EXPECT_TRUE(page->GetDlgItem(IDC_MR_SPEED)->IsWindowEnabled());
    EXPECT_FALSE(page->IsDlgButtonChecked(IDC_MR_VIEW_GRID));
    page->CheckDlgButton(IDC_MR_SHOW_TITLE, 0);
    page->GetDlgItemAs<CComboBox>(IDC_MR_SPEED)->SelectAsUser(2);
    page->CheckDlgButton(IDC_MR_TYPE_2, 1);
    // Page 2 is activated before its controls are used, since a property page normally gets its
    // window when it is first shown.
    sheet.SetActivePage(1);
    CModePP_MatchReport_2& accountsPage = sheet.GetPage2();
    CListCtrl& list = accountsPage.GetAccountList();
    EXPECT_EQ(list.GetItemCount(), 2);
    EXPECT_EQ(list.GetItemText(0, 0), "1234567");
    // Remove works on the selected row. Row 0 is "1234567", so "7654321" is the one account left
    // after OK.
    list.SetItemState(0, LVIS_SELECTED, LVIS_SELECTED);
    accountsPage.SendMessage(WM_COMMAND, IDC_MR_REMOVE, 0);
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  EXPECT_EQ(result, IDOK);
  EXPECT_TRUE(boxes.empty());
  // The unique_ptr was moved into the sheet, so the edited settings are reached through the sheet
  // from here on.
  CMatchReportModeData* data = sheet.GetMatchReportData();
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->GetShowType(), 1);
  EXPECT_EQ(data->GetShowTitle(), 0);
  EXPECT_EQ(data->Speed, 3);
  std::vector<UINT> storedTypes;
  data->GetDisTypes(&storedTypes);
  // Type 1 came with the copy and box 2 was ticked on the page, hence both.
  EXPECT_EQ(storedTypes, (std::vector<UINT>{1, 2}));
  std::vector<std::string> stored;
  data->GetAccounts(&stored);
  EXPECT_EQ(stored, (std::vector<std::string>{"7654321"}));
}

TEST_F(ModePSMatchReportTest, WithoutALoginAnAccountIsNotSentAndBothKindsClearedStoreNone) {
  CModePS_MatchReport sheet(nullptr, std::make_unique<CMatchReportModeData>());
  std::vector<std::string> boxes;
  RunSettingsSheet(sheet, boxes, IDOK, [&] {
    sheet.GetPage1().CheckDlgButton(IDC_MR_TYPE_1, 0);
    sheet.GetPage1().CheckDlgButton(IDC_MR_TYPE_2, 0);
    sheet.SetActivePage(1);
    CModePP_MatchReport_2& page = sheet.GetPage2();
    page.SetDlgItemText(IDC_MR_ACCOUNT, "12345");
    page.SendMessage(WM_COMMAND, IDC_MR_ADD, 0);
    // Nothing pending and an empty list together show that the typed account was neither sent for
    // checking nor added unchecked.
    EXPECT_FALSE(page.GetVerifier().IsPending());
    EXPECT_EQ(page.GetAccountList().GetItemCount(), 0);
    sheet.SendMessage(WM_COMMAND, IDOK, 0);
    return IDCANCEL;
  });
  // The comparison covers the whole run, so the add and the OK together may raise just this one
  // box.
  EXPECT_EQ(boxes, std::vector<std::string>{LoadString(57602)});
  std::vector<UINT> types;
  sheet.GetMatchReportData()->GetDisTypes(&types);
  EXPECT_EQ(types, (std::vector<UINT>{1, 2})) << "an empty list reads as both kinds";
}

}  // namespace
