// The mode wizard's step of a new quick report pane: the column of the wizard's steps, the working orders'
// market row taken from the orders' row, the step title in the step text's place while the step shows, and
// finishing: a step that fails its check is shown and the wizard stays open; otherwise every step writes its
// values into the wizard's copy of the pane's settings.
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
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WindowPlacement.h"

namespace wizard_trade_report_test {

// A further step whose check the test decides; it writes nothing.
class CheckedStep : public CModePropertyPage, public IWizardModePage {
 public:
  explicit CheckedStep(bool* valid) : CModePropertyPage(9001), valid_(valid) {}
  BOOL IsPageReady() const override { return IsInitialized(); }
  BOOL ValidatePage() override { return *valid_ ? TRUE : FALSE; }
  void WriteModeData(CModeData*) override { ++writes; }
  int writes = 0;

 protected:
  void BuildPage(CDialogTemplate& tpl) override { tpl.Caption("step").Size(200, 100); }

 private:
  bool* valid_;
};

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
    // The trade report step and two further steps.
    SetWizardModePages(PM_QUICKREPORT, [this] {
      std::vector<std::unique_ptr<CPropertyPage>> pages;
      auto trade = std::make_unique<CWizardPP_TradeReport_1>();
      tradeStep_ = trade.get();
      pages.push_back(std::move(trade));
      for (int i = 0; i < 2; ++i) {
        auto step = std::make_unique<CheckedStep>(&valid_[i]);
        steps_[i] = step.get();
        pages.push_back(std::move(step));
      }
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
  // Runs the wizard on mode 15 with the copy's layout; the body acts inside it and returns its answer.
  INT_PTR Run(CWizardPropertySheet& sheet, int layout, const std::function<int()>& body) {
    sheet.SetTarget(nullptr);
    sheet.SetMode(PM_QUICKREPORT);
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
  CheckedStep* steps_[2] = {nullptr, nullptr};
  bool valid_[2] = {true, true};
};

TEST_F(WizardTradeReportTest, TheStepsColumnHasTheWizardsTitleAStepAfterTheFirstEachAndTheFinish) {
  CWizardPropertySheet sheet("wizard", nullptr);
  Run(sheet, QRL_STOCK_ORDERS, [&] {
    EXPECT_EQ(sheet.GetPageCount(), 4);
    EXPECT_EQ(sheet.GetActiveIndex(), 1) << "the mode's first step shows";
    const CVerticalTab& strip = tradeStep_->GetStepStrip();
    std::vector<UINT> titles;
    for (int i = 0; i < strip.GetHeaderCount(); ++i) titles.push_back(strip.GetHeader(i).titleId);
    EXPECT_EQ(titles, (std::vector<UINT>{36016, 47143, 47144, 47145, 47100}));
    EXPECT_EQ(strip.GetHeader(1).description, LoadString(47242));
    EXPECT_EQ(strip.GetActiveTab(), 1);
    EXPECT_EQ(strip.GetFixedTab(), 1);
    EXPECT_EQ(strip.GetDlgCtrlID(), IDC_WIZARD_STEP_STRIP);
    EXPECT_FALSE(tradeStep_->GetDlgItem(IDC_WIZARD_STEP_PLACE)->IsWindowVisible());
    // While the step shows, the step title stands where the step text was, which is hidden.
    PumpMessagesUntil([&] { return sheet.GetActivatedKind() == 5; }, 2000);
    EXPECT_EQ(sheet.GetActivatedKind(), 5);
    CWnd* title = sheet.GetDlgItem(IDC_WIZARD_STEP_TITLE);
    CWnd* text = sheet.GetDlgItem(IDC_WIZARD_STEP_TEXT);
    CRect titleRect, textRect;
    title->GetWindowRect(&titleRect);
    text->GetWindowRect(&textRect);
    EXPECT_FALSE(text->IsWindowVisible());
    EXPECT_EQ(titleRect.left, textRect.left);
    EXPECT_TRUE(sheet.SetActivePage(2));
    EXPECT_TRUE(text->IsWindowVisible()) << "leaving the step gives the text back";
    CRect movedBack;
    title->GetWindowRect(&movedBack);
    EXPECT_NE(movedBack.left, textRect.left);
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

TEST_F(WizardTradeReportTest, AStepThatFailsIsShownAndTheWizardStaysOpenElseEveryStepIsWritten) {
  CWizardPropertySheet sheet("wizard", nullptr);
  const INT_PTR result = Run(sheet, QRL_STOCK_ORDERS, [&] {
    // The second further step was made (shown once); it now fails its check.
    EXPECT_TRUE(sheet.SetActivePage(3));
    EXPECT_TRUE(sheet.SetActivePage(1));
    tradeStep_->GetDlgItemAs<CButton>(IDC_TRADE_REPORT_RADIO_FILLS)->Click();
    valid_[1] = false;
    sheet.SendMessage(WM_COMMAND, static_cast<WPARAM>(ID_WIZFINISH), 0);
    EXPECT_EQ(sheet.GetEndResult(), -1) << "the wizard stays open";
    EXPECT_EQ(sheet.GetActiveIndex(), 3) << "the failing step is shown";
    EXPECT_EQ(steps_[1]->writes, 0);
    // Finished from the further step, the wizard checks and writes every step after it.
    valid_[1] = true;
    sheet.SendMessage(WM_COMMAND, static_cast<WPARAM>(ID_WIZFINISH), 0);
    EXPECT_EQ(sheet.GetEndResult(), static_cast<int>(ID_WIZFINISH));
    EXPECT_EQ(steps_[1]->writes, 1);
    EXPECT_EQ(steps_[0]->writes, 0) << "a step never shown is not written";
    return static_cast<int>(ID_WIZFINISH);
  });
  EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
  EXPECT_EQ(sheet.GetMode(), PM_QUICKREPORT);
  EXPECT_EQ(dynamic_cast<CQuickReportModeData*>(sheet.GetModeData(PM_QUICKREPORT))->GetLayout(), QRL_STOCK_FILLS);
}

}  // namespace wizard_trade_report_test
