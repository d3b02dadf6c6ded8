// The mode wizard's step of a new own web page pane, on the real wizard: the step list, and Finish writing what
// was typed as the address (even nothing) and the scroll bars' switch into the wizard's copy.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModeDataClasses.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/wizard/WizardPP_User_1.h"
#include "pages/panes/ModeWizardSheet.h"
#include "pages/panes/WizardPage.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/MessageBox.h"
#include "testsupport/WizardUser.h"
#include "web/UserPaneModeData.h"

namespace wizard_user_step_test {

// The test owns the sheet and passes it to Run, so the wizard's copy can still be read after the
// wizard has closed. The fixture keeps the choice page, and step_ only points at the page made
// last.
class WizardUserStepTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    ASSERT_TRUE(RegisterModeDataClasses());
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    // Makes a new page at each call and remembers it in step_. It captures the fixture, so
    // TearDown takes it back.
    SetWizardModePages(PM_USER, [this] {
      std::vector<std::unique_ptr<CPropertyPage>> pages;
      auto step = std::make_unique<CWizardPP_User_1>();
      step_ = step.get();
      pages.push_back(std::move(step));
      return pages;
    });
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    SetWizardModePages(PM_USER, {});
    // Undoes kvRCFileInitFromFolder, before the base fixture is torn down.
    kvRCFileFini();
    ModeSheetTestBase::TearDown();
  }
  INT_PTR Run(CWizardPropertySheet& sheet, const std::function<int()>& body) {
    return RunModeWizardSteps(sheet, choice_, PM_USER, {}, boxes_, body);
  }

  CWizardPP_User_1* step_ = nullptr;
  std::unique_ptr<CWizardPage> choice_;
  std::vector<std::string> boxes_;
};

// The first row types an address and leaves the scroll bars on, which saves 1. The second leaves
// the address empty and switches them off, which saves an empty address and 0.
TEST_F(WizardUserStepTest, FinishSavesTheTypedAddressEvenEmptyAndTheScrollSwitch) {
  struct Row {
    std::string typed;
    bool clearScroll;
    int scroll;
  };
  const Row rows[] = {{"http://intranet/quotes.htm", false, 1}, {"", true, 0}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.typed);
    // A new sheet for each row, so the second one starts from the defaults and not from the
    // address saved by the first.
    CWizardPropertySheet sheet("", nullptr);
    const INT_PTR result = Run(sheet, [&] {
      // The choice page and the mode's only step.
      EXPECT_EQ(sheet.GetPageCount(), 2);
      const CVerticalTab& steps = step_->GetStepList();
      std::vector<UINT> titles;
      for (int i = 0; i < steps.GetHeaderCount(); ++i) titles.push_back(steps.GetHeader(i).titleId);
      // The step list frames that step with the mode's own entry before it and the closing entry
      // after it.
      EXPECT_EQ(titles, (std::vector<UINT>{36014, 47140, 47100}));
      EXPECT_TRUE(step_->IsDlgButtonChecked(IDC_USER_SHOW_SCROLL)) << "a new pane shows scroll bars";
      step_->SetDlgItemText(IDC_USER_LINK_ADDR, row.typed);
      if (row.clearScroll) {
        step_->CheckDlgButton(IDC_USER_SHOW_SCROLL, 0);
        // CheckDlgButton changes only the box's state and sends no notice, so the click is
        // reported to the step by hand.
        step_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_USER_SHOW_SCROLL, BN_CLICKED), 0);
      }
      EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZFINISH));
      return static_cast<int>(ID_WIZFINISH);
    });
    EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
    auto* copy = dynamic_cast<CUserPaneModeData*>(sheet.GetModeData(PM_USER));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetLinkAddr(), row.typed);
    EXPECT_EQ(copy->GetShowScroll(), row.scroll);
  }
}

}  // namespace wizard_user_step_test
