// The mode wizard's steps of a new multi-chart pane, on the real wizard: the mark symbol's checks (none typed with
// the mark on refuses Finish, an unresolved text keeps the user on the step, the mark off leaves the stored mark).
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/symbols/FieldNumbers.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "modes/ModeConstants.h"
#include "modes/ModeDataClasses.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/wizard/WizardPP_MultiChart_1.h"
#include "modes/wizard/WizardPP_MultiChart_2.h"
#include "pages/panes/ModeWizardSheet.h"
#include "platform/ui/DlgConstants.h"
#include "ta/kchart/MultiChartModeData.h"
#include "testsupport/WizardUser.h"

namespace wizard_multi_chart_steps_test {

class WizardMultiChartStepsTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    ASSERT_TRUE(RegisterModeDataClasses());
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    SetWizardModePages(PM_MULTICHART, [this] {
      std::vector<std::unique_ptr<CPropertyPage>> pages;
      pages.push_back(std::make_unique<CWizardPP_MultiChart_1>());
      auto second = std::make_unique<CWizardPP_MultiChart_2>();
      step2_ = second.get();
      pages.push_back(std::move(second));
      return pages;
    });
  }
  void TearDown() override {
    SetWizardModePages(PM_MULTICHART, {});
    kvRCFileFini();
    ModeSheetTestBase::TearDown();
  }
  CWizardPP_MultiChart_2* step2_ = nullptr;
  std::unique_ptr<CWizardPage> choice_;
  std::vector<std::string> boxes_;
};

TEST_F(WizardMultiChartStepsTest, TheMarkOnNeedsASymbolAndAnUnresolvedTextKeepsTheUserOnTheStep) {
  CWizardPropertySheet sheet("", nullptr);
  RunModeWizardSteps(sheet, choice_, PM_MULTICHART, {}, boxes_, [&] {
    EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
    step2_->CheckDlgButton(IDC_MULTI_MARK, 1);
    step2_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MULTI_MARK, BN_CLICKED), 0);
    PressWizardButton(&sheet, ID_WIZFINISH);
    EXPECT_EQ(boxes_, std::vector<std::string>{LoadString(43519)});
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    // Mark off with a text that does not resolve: Back is refused until the edit is emptied.
    step2_->CheckDlgButton(IDC_MULTI_MARK, 0);
    step2_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_MULTI_MARK, BN_CLICKED), 0);
    step2_->SetDlgItemText(IDC_MULTI_MARK_SYMBOL, "NOSUCH");
    PressWizardButton(&sheet, ID_WIZBACK);
    EXPECT_EQ(sheet.GetActiveIndex(), 2) << "an unresolved mark keeps the step";
    step2_->SetDlgItemText(IDC_MULTI_MARK_SYMBOL, "");
    EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZBACK));
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    return IDCANCEL;
  });
}

TEST_F(WizardMultiChartStepsTest, TheMarkOffLeavesTheStoredMarkAndCyclingOffItsTime) {
  CWizardPropertySheet sheet("", nullptr);
  const INT_PTR result = RunModeWizardSteps(
      sheet, choice_, PM_MULTICHART,
      [](CModeData* copy) {
        auto& multi = dynamic_cast<CMultiChartModeData&>(*copy);
        multi.SetMark(0);
        multi.SetMarkID("KEPT.TW");
        multi.SetCycleMode(0);
        multi.SetCycleTime(500);
      },
      boxes_, [&] {
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZFINISH));
        return static_cast<int>(ID_WIZFINISH);
      });
  EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
  EXPECT_TRUE(boxes_.empty()) << "a cycle time nobody uses is not checked";
  auto* copy = dynamic_cast<CMultiChartModeData*>(sheet.GetModeData(PM_MULTICHART));
  EXPECT_EQ(copy->GetMark(), 0);
  EXPECT_EQ(copy->GetMarkID(), "KEPT.TW");
  EXPECT_EQ(copy->GetCycleTime(), 500);
}

// The mark step shows the mark's symbol only when it trades on an exchange of the feed's exchange table; otherwise
// the mark's symbol is let go (no table yet: as the symbol library knows it).
TEST_F(WizardMultiChartStepsTest, TheMarkShowsOnlyASymbolOfAnExchangeTheTableLists) {
  ASSERT_TRUE(stockMgr.Init(std::string(), std::string()));
  CSymbolTableMgr* table = stockMgr.GetSymbolTableMgr();
  ASSERT_NE(table, nullptr);
  AddPageSymbol("2330.TW", 1, 1);
  table->AddSymbol("2330.TW", "2330.TW");
  table->SetValue("2330.TW", kSymbolFieldType, 1);
  ExpectShownOnlyOnListedExchanges("2330", [&] {
    std::string shown = "unread";
    CWizardPropertySheet sheet("", nullptr);
    RunModeWizardSteps(
        sheet, choice_, PM_MULTICHART,
        [](CModeData* copy) {
          auto& multi = dynamic_cast<CMultiChartModeData&>(*copy);
          multi.SetMark(1);
          multi.SetMarkID("2330.TW");
        },
        boxes_, [&] {
          EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
          shown = step2_->GetDlgItemText(IDC_MULTI_MARK_SYMBOL);
          return IDCANCEL;
        });
    return shown;
  });
}

}  // namespace wizard_multi_chart_steps_test
