// The mode wizard's steps of new bar and market-breadth panes, on the real wizard: what the first steps show of
// the wizard's copy and what Finish writes back (kinds without a category dropped, a kept market not offered),
// the refusals that keep the wizard on the bar step, and the font step's missing face.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/FontMgr2.h"
#include "ext/base/RcFile.h"
#include "modes/MarketModeConstants.h"
#include "modes/ModeDataClasses.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/wizard/WizardPP_Adv_1.h"
#include "modes/wizard/WizardPP_Adv_2.h"
#include "modes/wizard/WizardPP_Bar_1.h"
#include "modes/wizard/WizardPP_Bar_2.h"
#include "pages/model/AdvModeData.h"
#include "pages/model/BarModeData.h"
#include "pages/panes/ModeWizardSheet.h"
#include "pages/panes/WizardPage.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "testsupport/WizardUser.h"

namespace wizard_market_steps_test {

// Drives a bar or market-breadth wizard from prepared mode data to the data its sheet holds after
// the run. SetUp registers a page factory for each of the two modes; when a wizard builds its
// steps, the factory hands over the pages and leaves a plain pointer to the first one in the
// fixture. Each test gives Run two callbacks: one changes the wizard's copy, the other presses
// buttons and reads controls through that pointer. So bar1_ and adv1_ are meant for use inside the
// second callback, and the sheet must outlive Run where its data is read afterwards.
class WizardMarketStepsTest : public ModeSheetTestBase {
 protected:
  // A failed ASSERT_TRUE leaves SetUp at once; gtest then skips the test body but still calls
  // TearDown.
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    ASSERT_TRUE(RegisterModeDataClasses());
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    SetWizardModePages(PM_BAR, [this] {
      std::vector<std::unique_ptr<CPropertyPage>> pages;
      auto first = std::make_unique<CWizardPP_Bar_1>();
      // The pointer is taken before the move, which leaves first empty; from then on the page
      // belongs to the vector.
      bar1_ = first.get();
      pages.push_back(std::move(first));
      pages.push_back(std::make_unique<CWizardPP_Bar_2>());
      return pages;
    });
    SetWizardModePages(PM_ADV, [this] {
      std::vector<std::unique_ptr<CPropertyPage>> pages;
      auto first = std::make_unique<CWizardPP_Adv_1>();
      adv1_ = first.get();
      pages.push_back(std::move(first));
      pages.push_back(std::make_unique<CWizardPP_Adv_2>());
      return pages;
    });
  }
  // The factories capture this fixture, so they are emptied before it goes away; the resources
  // loaded after the base SetUp are released before the base TearDown.
  void TearDown() override {
    SetModalResponder(nullptr);
    SetWizardModePages(PM_BAR, {});
    SetWizardModePages(PM_ADV, {});
    kvRCFileFini();
    ModeSheetTestBase::TearDown();
  }
  INT_PTR Run(CWizardPropertySheet& sheet, int mode, const std::function<void(CModeData*)>& prepare,
              const std::function<int()>& body) {
    return RunModeWizardSteps(sheet, choice_, mode, prepare, boxes_, body);
  }
  // Reads the kind numbers from the item data in list order, so a test can compare both kinds and
  // order without relying on the displayed names.
  static std::vector<UINT> Kinds(CCheckListBox& list) {
    std::vector<UINT> kinds;
    for (int i = 0; i < list.GetCount(); ++i) kinds.push_back(static_cast<UINT>(list.GetItemData(i)));
    return kinds;
  }

  CWizardPP_Bar_1* bar1_ = nullptr;
  CWizardPP_Adv_1* adv1_ = nullptr;
  std::unique_ptr<CWizardPage> choice_;
  // Texts of the message boxes shown during a run; a test that loops over rows and expects an
  // exact list empties it before each row.
  std::vector<std::string> boxes_;
};

// The second row, traced: of kinds 0, 550, 5 and 7 the step shows 5 and 7, which leaves 13 - 2 =
// 11 available. Adding kind 1 stores 5, 7, 1. Of the switched-on 7 and 99, 99 is not a chosen bar
// and falls away, while the added bar comes switched on, so 7 and 1 are stored as on.
TEST_F(WizardMarketStepsTest, TheBarStepDropsKindsWithoutACategoryAndAddsAtTheEnd) {
  struct Row {
    std::vector<UINT> kinds, on;
    std::vector<UINT> shown;
    std::vector<UINT> stored, storedOn;
  };
  // The add puts category 0's first available bar (kind 1) after the chosen selection, at the end without one.
  const Row rows[] = {{{3}, {3}, {3}, {3, 1}, {3, 1}}, {{0, 550, 5, 7}, {7, 99}, {5, 7}, {5, 7, 1}, {7, 1}}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.shown.size());
    CWizardPropertySheet sheet("", nullptr);
    const INT_PTR result = Run(
        sheet, PM_BAR,
        [&](CModeData* copy) {
          auto& bar = dynamic_cast<CBarModeData&>(*copy);
          bar.SetBarIDs(row.kinds);
          bar.SetSelection(row.on);
        },
        [&] {
          CBarKindLists& bars = bar1_->GetBars();
          EXPECT_EQ(Kinds(bars.Chosen()), row.shown);
          // In both rows the last shown kind is also in the row's on list, so the last item must
          // be checked.
          EXPECT_EQ(bars.Chosen().GetCheck(static_cast<int>(row.shown.size()) - 1), 1);
          EXPECT_EQ(bars.Available().GetCount(), 13 - static_cast<int>(row.shown.size()));
          // Without a selection the new bar goes to the end; with 5 selected in the second row it
          // would land between 5 and 7.
          bars.Chosen().SetCurSel(-1);
          bar1_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BAR_ADD, BN_CLICKED), 0);
          EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
          EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZFINISH));
          return static_cast<int>(ID_WIZFINISH);
        });
    EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
    EXPECT_TRUE(boxes_.empty());
    auto* copy = dynamic_cast<CBarModeData*>(sheet.GetModeData(PM_BAR));
    EXPECT_EQ(copy->GetBarIDs(), row.stored);
    EXPECT_EQ(copy->GetSelection(), row.storedOn);
  }
}

// In the first row the bar is switched on but then removed, so none is chosen; in the second it
// stays chosen and the empty selection leaves it off. The two cases have different messages.
TEST_F(WizardMarketStepsTest, FinishWithoutABarOrWithoutOneSwitchedOnStaysOnTheBarStep) {
  struct Row {
    std::vector<UINT> on;
    bool removeAll;
    UINT message;
  };
  for (const Row& row : {Row{{3}, true, IDS_BAR_NONE_CHOSEN}, Row{{}, false, IDS_BAR_NONE_SELECTED}}) {
    SCOPED_TRACE(row.message);
    boxes_.clear();
    CWizardPropertySheet sheet("", nullptr);
    Run(
        sheet, PM_BAR, [&](CModeData* copy) { dynamic_cast<CBarModeData&>(*copy).SetSelection(row.on); },
        [&] {
          if (row.removeAll) bar1_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_BAR_REMOVE, BN_CLICKED), 0);
          // Next is accepted even in these states: the bars are checked at Finish, which then
          // returns from index 2 to the bar step at index 1.
          EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
          PressWizardButton(&sheet, ID_WIZFINISH);
          EXPECT_EQ(boxes_, std::vector<std::string>{LoadString(row.message)});
          EXPECT_EQ(sheet.GetActiveIndex(), 1) << "the bar step shows again";
          return IDCANCEL;
        });
  }
}

// Market 11 is not among the entries, so the combo box shows its first one, yet Finish must not
// write that entry over 11. The other settings do change: type 1 with overlap is shown, and saved,
// as type 2 without overlap.
TEST_F(WizardMarketStepsTest, AKeptMarketNotOfferedDrawsBarsWithoutOverlapAndIsKept) {
  CWizardPropertySheet sheet("", nullptr);
  const INT_PTR result = Run(
      sheet, PM_ADV,
      [](CModeData* copy) {
        auto& adv = dynamic_cast<CAdvModeData&>(*copy);
        adv.SetAdvID(11);
        adv.SetType(1);
        adv.SetOverlap(TRUE);
        adv.SetLineWidth(6);
        adv.SetTextFontFace("No Such Face");
      },
      [&] {
        EXPECT_EQ(adv1_->GetDlgItemAs<CComboBox>(IDC_ADV_MARKET)->GetCurSel(), 0);
        EXPECT_FALSE(adv1_->GetDlgItem(IDC_ADV_KIND_1)->IsWindowEnabled());
        EXPECT_TRUE(adv1_->IsDlgButtonChecked(IDC_ADV_KIND_2));
        EXPECT_FALSE(adv1_->IsDlgButtonChecked(IDC_ADV_OVERLAP));
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
        EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZFINISH));
        return static_cast<int>(ID_WIZFINISH);
      });
  EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
  auto* copy = dynamic_cast<CAdvModeData*>(sheet.GetModeData(PM_ADV));
  EXPECT_EQ(copy->GetAdvID(), 11);
  EXPECT_EQ(copy->GetType(), 2);
  EXPECT_EQ(copy->GetOverlap(), FALSE);
  EXPECT_EQ(copy->GetLineWidth(), 6) << "a width outside the five is saved back";
  EXPECT_EQ(copy->GetTextFontFace(), LoadString(IDS_DEFAULT_TEXT_FACE)) << "a face the machine lacks";
}

}  // namespace wizard_market_steps_test
