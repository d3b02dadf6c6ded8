// The time-and-sales wizard's two steps on the real wizard: what the first step shows of a stored layout, speed
// and column count and keeps of them when they are not picked; the second step's fields without the limit-up
// price, a field added with nothing selected going to the end, and both symbol columns off refused on Finish.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModeDataClasses.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/wizard/WizardPP_TS_1.h"
#include "modes/wizard/WizardPP_TS_2.h"
#include "pages/model/ZIVModeData.h"
#include "pages/panes/ModeWizardSheet.h"
#include "pages/panes/WizardPage.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "testsupport/WizardUser.h"

namespace wizard_ts_steps_test {

class WizardTSStepsTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    ASSERT_TRUE(RegisterModeDataClasses());
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    SetWizardModePages(PM_TS, [this] {
      std::vector<std::unique_ptr<CPropertyPage>> pages;
      auto first = std::make_unique<CWizardPP_TS_1>();
      first_ = first.get();
      pages.push_back(std::move(first));
      auto second = std::make_unique<CWizardPP_TS_2>();
      second_ = second.get();
      pages.push_back(std::move(second));
      return pages;
    });
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    SetWizardModePages(PM_TS, {});
    kvRCFileFini();
    ModeSheetTestBase::TearDown();
  }
  INT_PTR Run(CWizardPropertySheet& sheet, const std::function<void(CModeData*)>& prepare,
              const std::function<int()>& body) {
    return RunModeWizardSteps(sheet, choice_, PM_TS, prepare, boxes_, body);
  }
  // Finish from the step list's closing entry, as the user may from any step.
  static int FinishFromStepList(CWizardPropertySheet& sheet) {
    sheet.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(sheet.GetPageCount(), 0));
    SpinFor(0);
    return static_cast<int>(sheet.GetEndResult());
  }
  static ZIVModeData* Copy(CWizardPropertySheet& sheet) { return dynamic_cast<ZIVModeData*>(sheet.GetModeData(PM_TS)); }

  CWizardPP_TS_1* first_ = nullptr;
  CWizardPP_TS_2* second_ = nullptr;
  std::unique_ptr<CWizardPage> choice_;
  std::vector<std::string> boxes_;
};

// "Type" 0 or 3 checks neither radio and greys both the table's and the marquee's controls; speed 4 shows the
// second speed and stays 4; a column count of 7 selects none and stays 7. Finish keeps what was not picked.
TEST_F(WizardTSStepsTest, TheFirstStepShowsAndKeepsWhatWasNotPicked) {
  struct Row {
    int type, speed, column;
    bool table, marquee;  // radios checked
    bool columnOn, speedOn;
    int speedShown, columnShown;
  };
  const Row rows[] = {{0, 0, 1, false, false, false, false, 0, 0}, {3, 0, 1, false, false, false, false, 0, 0},
                      {2, 4, 1, false, true, false, true, 1, 0},   {1, 0, 7, true, false, true, false, 0, -1}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.type * 100 + row.speed * 10 + row.column);
    CWizardPropertySheet sheet("", nullptr);
    std::vector<int> shown;
    const INT_PTR result = Run(
        sheet,
        [&](CModeData* copy) {
          auto& ts = dynamic_cast<ZIVModeData&>(*copy);
          ts.SetType(row.type);
          ts.SetMarqueeData(row.speed);
          ts.SetColumn(row.column);
        },
        [&] {
          shown = {static_cast<int>(first_->IsDlgButtonChecked(IDC_WIZARD_TS_TABLE)),
                   static_cast<int>(first_->IsDlgButtonChecked(IDC_WIZARD_TS_MARQUEE)),
                   first_->GetDlgItem(IDC_WIZARD_TS_COLUMN)->IsWindowEnabled() != FALSE ? 1 : 0,
                   first_->GetDlgItem(IDC_WIZARD_TS_SPEED)->IsWindowEnabled() != FALSE ? 1 : 0,
                   first_->GetDlgItemAs<CComboBox>(IDC_WIZARD_TS_SPEED)->GetCurSel(),
                   first_->GetDlgItemAs<CComboBox>(IDC_WIZARD_TS_COLUMN)->GetCurSel()};
          return FinishFromStepList(sheet);
        });
    EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
    EXPECT_EQ(shown, (std::vector<int>{row.table, row.marquee, row.columnOn, row.speedOn, row.speedShown, row.columnShown}));
    EXPECT_EQ(Copy(sheet)->GetType(), row.type);
    EXPECT_EQ(Copy(sheet)->GetMarqueeData(), row.speed);
    EXPECT_EQ(Copy(sheet)->GetColumn(), row.column);
  }
}

// A stored 10 (the limit-up price) is not listed and leaves on Finish; a field added while no chosen field is
// selected goes to the end, ticked.
TEST_F(WizardTSStepsTest, TheFieldsStepDropsTheLimitUpPriceAndAddsAtTheEndWithoutASelection) {
  CWizardPropertySheet sheet("", nullptr);
  std::vector<UINT_PTR> listed;
  UINT_PTR added = 0;
  const INT_PTR result = Run(
      sheet,
      [](CModeData* copy) {
        auto& ts = dynamic_cast<ZIVModeData&>(*copy);
        ts.SetUIType(0);
        ts.SetSelectFields({"2", "10", "3"});
        ts.SetCheckFields({"2", "10", "3"});
      },
      [&] {
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
        for (int i = 0; i < second_->GetChosen().GetCount(); ++i) listed.push_back(second_->GetChosen().GetItemData(i));
        second_->GetChosen().SetCurSel(-1);
        second_->GetOffered().SelectAsUser(0);
        added = second_->GetOffered().GetItemData(0);
        second_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_WIZARD_TS_ADD, BN_CLICKED), 0);
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZFINISH));
        return static_cast<int>(sheet.GetEndResult());
      });
  EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
  EXPECT_TRUE(boxes_.empty());
  EXPECT_EQ(listed, (std::vector<UINT_PTR>{2, 3}));
  const std::vector<std::string> stored = {"2", "3", std::to_string(added)};
  EXPECT_EQ(Copy(sheet)->GetSelectFields(), stored);
  EXPECT_EQ(Copy(sheet)->GetCheckFields(), stored);
}

// Both symbol columns switched off on the fields step: Finish, pressed from the first step's place in the step
// list, is refused with 43521 and shows the fields step again.
TEST_F(WizardTSStepsTest, BothSymbolColumnsOffAreRefusedAndTheFieldsStepShows) {
  CWizardPropertySheet sheet("", nullptr);
  int shownAfter = -1;
  const INT_PTR result = Run(sheet, nullptr, [&] {
    EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
    for (int id : {IDC_WIZARD_TS_SHOW_SYMBOL_ID, IDC_WIZARD_TS_SHOW_SYMBOL_NAME}) {
      second_->CheckDlgButton(id, BST_UNCHECKED);
      second_->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
    }
    EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZBACK));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    FinishFromStepList(sheet);
    shownAfter = sheet.GetActiveIndex();
    return IDCANCEL;
  });
  EXPECT_EQ(result, static_cast<INT_PTR>(IDCANCEL));
  EXPECT_EQ(boxes_, std::vector<std::string>{LoadString(IDS_TS_NO_SYMBOL_COLUMN)});
  EXPECT_EQ(shownAfter, 2) << "the fields step shows again";
}

}  // namespace wizard_ts_steps_test
