// The mode wizard's steps of a new sector pane, on the real wizard over a sector table of two groups with sectors
// and a national index: a stale group, what a national index switches off on the next step and in what Finish
// saves, and the refusal of a step showing neither part.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/symbols/StockKey.h"
#include "market/sector/SectorConfig.h"
#include "modes/MarketModeConstants.h"
#include "modes/ModeDataClasses.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/wizard/WizardPP_Sector_1.h"
#include "modes/wizard/WizardPP_Sector_2.h"
#include "modes/wizard/WizardPP_Sector_3.h"
#include "pages/model/SectorModeData.h"
#include "pages/panes/ModeWizardSheet.h"
#include "pages/panes/WizardPage.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "testsupport/WizardUser.h"

namespace wizard_sector_steps_test {

// Drives the sector steps of the mode wizard as a user would, over a small sector table the
// fixture installs. SetUp registers a factory that builds the three step pages and keeps plain
// pointers to the first two, and Run opens the wizard, lets a test prepare the mode data copy,
// then runs its body inside the open wizard. Tests act on the pages through those pointers and
// read the outcome from the sheet's copy or from the recorded message boxes. The four rows form
// three groups, since the first two share group 1.
const CInfoArray kRows = {
    {"台灣", "1", "1", "上市", "1", "IX0001.TW"},
    {"台灣", "1", "1", "上櫃", "2", "IX0101.TW"},
    {"國際", "2", "0", "", "", "IX9001.TW"},
    {"概念", "3", "1", "電動車", "7", "IX7001.TW"},
};

class WizardSectorStepsTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    ASSERT_TRUE(RegisterModeDataClasses());
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    CStockKey::SetInfoArray(CSectorConfig::kInfoTable, kRows);
    // The returned vector owns the pages; step1_ and step2_ only observe them and are set again
    // each time the factory runs, so they are usable only once the steps exist.
    SetWizardModePages(PM_SECTOR, [this] {
      std::vector<std::unique_ptr<CPropertyPage>> pages;
      auto first = std::make_unique<CWizardPP_Sector_1>();
      auto second = std::make_unique<CWizardPP_Sector_2>();
      step1_ = first.get();
      step2_ = second.get();
      pages.push_back(std::move(first));
      pages.push_back(std::move(second));
      pages.push_back(std::make_unique<CWizardPP_Sector_3>());
      return pages;
    });
  }
  // The page factory captures this, so it is replaced with an empty one before the fixture goes
  // away; the shared sector table is emptied too, so that no later test sees these rows.
  void TearDown() override {
    SetModalResponder(nullptr);
    SetWizardModePages(PM_SECTOR, {});
    CStockKey::SetInfoArray(CSectorConfig::kInfoTable, {});
    kvRCFileFini();
    ModeSheetTestBase::TearDown();
  }
  INT_PTR Run(CWizardPropertySheet& sheet, const std::function<void(CSectorModeData&)>& prepare,
              const std::function<int()>& body) {
    // The reference cast throws std::bad_cast if the copy is not sector data, so a wrong mode
    // fails at once.
    return RunModeWizardSteps(
        sheet, choice_, PM_SECTOR, [&](CModeData* copy) { prepare(dynamic_cast<CSectorModeData&>(*copy)); }, boxes_,
        body);
  }
  CSectorModeData* Copy(CWizardPropertySheet& sheet) {
    return dynamic_cast<CSectorModeData*>(sheet.GetModeData(PM_SECTOR));
  }
  static BOOL Enabled(CDialog& page, int id) { return page.GetDlgItem(id)->IsWindowEnabled(); }

  CWizardPP_Sector_1* step1_ = nullptr;
  CWizardPP_Sector_2* step2_ = nullptr;
  std::unique_ptr<CWizardPage> choice_;
  std::vector<std::string> boxes_;
};

TEST_F(WizardSectorStepsTest, ANationalIndexSwitchesOffWhatNeedsSectorsOnTheNextStepAndInWhatIsSaved) {
  CWizardPropertySheet sheet("", nullptr);
  const INT_PTR result = Run(
      sheet,
      [](CSectorModeData& d) {
        // Starts on an ordinary group with all options and fields on, so each one found off
        // afterwards was switched off by the wizard.
        d.SetGroupIdx("1");
        d.SetShowChart(TRUE);
        d.SetType(3);
        d.SetChartRotate(TRUE);
        d.SetShowIdxInfo(TRUE);
        d.SetShowScatter(TRUE);
        d.SetCycleMode(FALSE);
        d.SetCycleSec(9);
        for (int f = 0; f < kSectorFieldCount; ++f) d.SetShowField(f, 1);
      },
      [&] {
        // Entry 1 is the second group, not the second row: the two rows of group 1 share entry 0,
        // so this picks group 2.
        step1_->GetDlgItemAs<CComboBox>(IDC_WIZARD_SECTOR_GROUP)->SelectAsUser(1);
        EXPECT_FALSE(Enabled(*step1_, IDC_WIZARD_SECTOR_SUB));
        EXPECT_EQ(step1_->GetDlgItemAs<CComboBox>(IDC_WIZARD_SECTOR_SUB)->GetCount(), 1);
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
        for (int id : {1179, 1180, 1201, 1214, 1203, 1122, 1210, 1213}) EXPECT_FALSE(Enabled(*step2_, id)) << id;
        EXPECT_TRUE(Enabled(*step2_, 1209)) << "field 3 stays";
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZFINISH));
        return static_cast<int>(ID_WIZFINISH);
      });
  EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
  EXPECT_TRUE(boxes_.empty());
  // The sheet outlives Run, so its copy can still be read after the wizard has closed.
  CSectorModeData& data = *Copy(sheet);
  EXPECT_EQ(data.GetGroupIdx(), "2");
  EXPECT_EQ(data.GetGroupSubIdx(), "2,");
  EXPECT_EQ(data.GetNationalIndex(), TRUE);
  EXPECT_EQ(data.GetType(), 1);
  EXPECT_EQ(data.GetChartRotate(), FALSE);
  EXPECT_EQ(data.GetShowIdxInfo(), FALSE);
  EXPECT_EQ(data.GetShowScatter(), FALSE);
  // Fields 0 to 3 keep their 1 and those from 4 on become 0, so field 3 is the last one kept.
  for (int f = 0; f < kSectorFieldCount; ++f) EXPECT_EQ(data.GetShowField(f), f < 4 ? 1 : 0) << f;
  EXPECT_EQ(data.GetCycleSec(), 9) << "cycling off keeps the stored time";
}

TEST_F(WizardSectorStepsTest, AStaleGroupSelectsTheFirstAndNeitherPartKeepsTheWizardOpen) {
  CWizardPropertySheet sheet("", nullptr);
  // No row has group 8; the table knows only 1, 2 and 3.
  Run(
      sheet, [](CSectorModeData& d) { d.SetGroupIdx("8"); },
      [&] {
        EXPECT_EQ(step1_->GetDlgItemAs<CComboBox>(IDC_WIZARD_SECTOR_GROUP)->GetCurSel(), 0);
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
        for (int id : {1199, 1200}) {
          step2_->CheckDlgButton(id, 0);
          // CheckDlgButton changes the tick without notifying the page, so the click message is
          // sent by hand for the page to react.
          step2_->SendMessage(WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), 0);
        }
        // Next still succeeds with both parts off; the refusal comes only at Finish.
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
        PressWizardButton(&sheet, ID_WIZFINISH);
        EXPECT_EQ(boxes_, std::vector<std::string>{LoadString(IDS_SECTOR_NOTHING_SHOWN)});
        // The choice page is index 0, so index 2 is the second step.
        EXPECT_EQ(sheet.GetActiveIndex(), 2) << "the parts step shows again";
        // The refused Finish left the wizard open, so the body ends it with Cancel.
        return IDCANCEL;
      });
}

}  // namespace wizard_sector_steps_test
