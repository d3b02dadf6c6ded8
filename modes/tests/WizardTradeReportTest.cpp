// The mode wizard's step of a new quick report pane, on the real wizard: the column of the wizard's steps, the
// working orders' market row taken from the orders' row, Back and Finish on the mode's only step, and Finish
// writing the step's values into the wizard's copy of the pane's settings.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/KvMessage.h"
#include "ext/base/RcFile.h"
#include "modes/ModeDataClasses.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/wizard/WizardPP_TradeReport_1.h"
#include "pages/model/QuickReportModeData.h"
#include "pages/panes/ModeWizardSheet.h"
#include "pages/panes/WizardPage.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/WizardUser.h"

namespace wizard_trade_report_test {

class WizardTradeReportTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    // The wizard's copies are made from the mode-data classes, as at start-up.
    ASSERT_TRUE(RegisterModeDataClasses());
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    QuickReportModeHooks hooks;
    hooks.activeAccountSupport = [] {
      return CQuickReportModeData::kSupportStock | CQuickReportModeData::kSupportFutOpt |
             CQuickReportModeData::kSupportOverseas;
    };
    hooks.isEditSystemPage = [] { return true; };
    before_ = SetQuickReportModeHooks(std::move(hooks));
    // The mode's step, as start-up hands it down.
    SetWizardModePages(PM_QUICKREPORT, [this] {
      std::vector<std::unique_ptr<CPropertyPage>> pages;
      auto trade = std::make_unique<CWizardPP_TradeReport_1>();
      tradeStep_ = trade.get();
      pages.push_back(std::move(trade));
      return pages;
    });
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    SetWizardModePages(PM_QUICKREPORT, {});
    SetQuickReportModeHooks(std::move(before_));
    kvRCFileFini();
    ModeSheetTestBase::TearDown();
  }
  // Runs the wizard on mode 15's step, as the switch to the mode opens it, with the copy's layout; the body acts
  // inside it and returns its answer.
  INT_PTR Run(CWizardPropertySheet& sheet, int layout, const std::function<int()>& body) {
    choice_ = std::make_unique<CWizardPage>();
    sheet.AddPage(choice_.get());
    sheet.SetTarget(nullptr);
    choice_->AddModePages(PM_QUICKREPORT - 1);
    sheet.SetActivePage(1);
    auto* copy = dynamic_cast<CQuickReportModeData*>(sheet.GetModeData(PM_QUICKREPORT));
    if (copy == nullptr) {
      ADD_FAILURE() << "no copy of mode 15";
      return -1;
    }
    copy->SetLayout(layout);
    SetModalResponder([&](const ModalRequest& request) { return request.dialog == &sheet ? body() : IDCANCEL; });
    const INT_PTR result = kvDoModal(&sheet);
    SetModalResponder(nullptr);
    return result;
  }

  QuickReportModeHooks before_;
  CWizardPP_TradeReport_1* tradeStep_ = nullptr;
  // Made for each run: it takes the steps start-up handed down when it is made.
  std::unique_ptr<CWizardPage> choice_;
};

TEST_F(WizardTradeReportTest, TheStepsColumnHasTheModeTheStepAndTheFinishAndTheOnlyStepOffersBackAndFinish) {
  CWizardPropertySheet sheet("", nullptr);
  Run(sheet, QRL_STOCK_ORDERS, [&] {
    EXPECT_EQ(sheet.GetPageCount(), 2);
    EXPECT_EQ(sheet.GetActiveIndex(), 1) << "the mode's step shows";
    const CVerticalTab& strip = tradeStep_->GetStepStrip();
    std::vector<UINT> titles;
    for (int i = 0; i < strip.GetHeaderCount(); ++i) titles.push_back(strip.GetHeader(i).titleId);
    EXPECT_EQ(titles, (std::vector<UINT>{36016, 47143, 47100}));
    EXPECT_EQ(strip.GetHeader(1).description, LoadString(47242));
    EXPECT_EQ(strip.GetActiveTab(), 1);
    EXPECT_EQ(strip.GetFixedTab(), 1);
    EXPECT_EQ(strip.GetDlgCtrlID(), static_cast<int>(IDC_WIZARD_STEP_LIST));
    EXPECT_FALSE(tradeStep_->GetDlgItem(IDC_WIZARD_STEP_PLACE)->IsWindowVisible());
    SpinFor(0);
    EXPECT_FALSE(sheet.GetDlgItem(ID_WIZNEXT)->IsWindowVisible()) << "the last step hides Next";
    EXPECT_TRUE(sheet.GetDlgItem(ID_WIZBACK)->IsWindowEnabled());
    EXPECT_TRUE(sheet.GetDlgItem(ID_WIZFINISH)->IsWindowEnabled());
    return IDCANCEL;
  });
}

TEST_F(WizardTradeReportTest, TheWorkingOrdersRowIsTheOrdersRow) {
  CWizardPropertySheet sheet("wizard", nullptr);
  Run(sheet, QRL_OVERSEAS_WORKING_ORDERS, [&] {
    auto* orders = tradeStep_->GetDlgItemAs<CComboBox>(IDC_TRADE_REPORT_COMBO_ORDERS);
    auto* working = tradeStep_->GetDlgItemAs<CComboBox>(IDC_TRADE_REPORT_COMBO_WORKING);
    EXPECT_EQ(orders->GetCurSel(), 0) << "no orders row is layout 21";
    EXPECT_EQ(working->GetCurSel(), orders->GetCurSel()) << "not the overseas working-orders row";
    EXPECT_EQ(static_cast<int>(working->GetItemData(working->GetCurSel())), QRL_STOCK_WORKING_ORDERS);
    EXPECT_EQ(tradeStep_->IsDlgButtonChecked(IDC_TRADE_REPORT_RADIO_WORKING), BST_CHECKED);
    // The holdings radio has its own combo here, and the page no sync note.
    EXPECT_NE(tradeStep_->GetDlgItem(IDC_WIZARD_TRADE_REPORT_COMBO_HOLDINGS), nullptr);
    EXPECT_EQ(tradeStep_->GetDlgItem(IDC_TRADE_REPORT_COMBO_HOLDINGS), nullptr);
    EXPECT_EQ(tradeStep_->GetDlgItem(IDC_TRADE_REPORT_PAGE_NOTE), nullptr);
    return IDCANCEL;
  });
}

TEST_F(WizardTradeReportTest, FinishWritesTheStepsValuesIntoTheWizardsCopy) {
  CWizardPropertySheet sheet("", nullptr);
  const INT_PTR result = Run(sheet, QRL_STOCK_ORDERS, [&] {
    tradeStep_->GetDlgItemAs<CButton>(IDC_TRADE_REPORT_RADIO_FILLS)->Click();
    EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZFINISH));
    EXPECT_EQ(sheet.GetEndResult(), static_cast<int>(ID_WIZFINISH));
    return static_cast<int>(ID_WIZFINISH);
  });
  EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
  EXPECT_EQ(sheet.GetCurMode(), PM_QUICKREPORT - 1);
  EXPECT_EQ(dynamic_cast<CQuickReportModeData*>(sheet.GetModeData(PM_QUICKREPORT))->GetLayout(), QRL_STOCK_FILLS);
}

}  // namespace wizard_trade_report_test
