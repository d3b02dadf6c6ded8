// The sheets' own controls: the line-width combos of the tick chart page and the multi-chart page show the
// stored width and store the chosen one, and the tick pages register the tips of their picture buttons.
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/LineWidthComboBox.h"
#include "ext/base/RcFile.h"
#include "modes/ModeConstants.h"
#include "modes/ModePP_Tick_1.h"
#include "modes/ModePP_Tick_3.h"
#include "modes/MarketModeConstants.h"
#include "modes/ModeDataClasses.h"
#include "modes/ModePS_Bar.h"
#include "modes/ModePS_MultiChart.h"
#include "modes/ModePS_Performance.h"
#include "modes/ModePS_Tick.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/tests/ModeSheetRun.h"
#include "modes/wizard/WizardPP_Bar_1.h"
#include "modes/wizard/WizardPP_Bar_2.h"
#include "pages/model/BarModeData.h"
#include "pages/panes/ModeWizardSheet.h"
#include "platform/ui/ToolTip.h"
#include "platform/ui/WindowPlacement.h"
#include "ta/compare/EffectModeData.h"
#include "ta/kchart/MultiChartModeData.h"
#include "testsupport/WizardUser.h"
#include "tick/TickModeData.h"

namespace {

class ModeSheetControlsTest : public ModeSheetTestBase {
 protected:
  // The sheet runs append the text of each message box here, so one check at the end of a test
  // covers all its runs.
  std::vector<std::string> boxes;
};

// The stored width is shown; the user's choice is the width stored on OK (the tick page) or at once (the
// multi-chart page, where Cancel then drops the copy).
TEST_F(ModeSheetControlsTest, TheLineWidthCombosShowAndStoreTheWidth) {
  struct Row {
    int stored;
    // Zero-based position in the combo; the widths start at 1, so index 4 is width 5.
    int chosenIndex;
  };
  // Each choice differs from the stored width: 1 becomes 5, 3 becomes 1 and 5 becomes 3. A choice
  // that was never stored would therefore fail.
  for (const Row row : {Row{1, 4}, Row{3, 0}, Row{5, 2}}) {
    SCOPED_TRACE(row.stored);
    auto tickCopy = std::make_unique<CTickModeData>();
    tickCopy->SetLineWidth(row.stored);
    CModePS_Tick tick(nullptr, std::move(tickCopy));
    RunSettingsSheet(tick, boxes, IDOK, [&] {
      tick.SetActivePage(1);
      auto* combo = tick.GetPage(1)->GetDlgItemAs<CKvLineWidthComboBox>(IDC_TICK2_LINE_WIDTH);
      EXPECT_NE(combo, nullptr) << "the chart page's combo draws lines";
      // The body returns an int, so gtest's ASSERT macros, which return without a value, cannot be
      // used in it; the null case is left by hand.
      if (combo == nullptr) return IDCANCEL;
      EXPECT_EQ(combo->GetCount(), CKvLineWidthComboBox::kWidthCount);
      EXPECT_EQ(combo->GetSelWidth(), row.stored);
      combo->SelectAsUser(row.chosenIndex);
      EXPECT_EQ(tick.GetTickData()->GetLineWidth(), row.stored) << "the tick page stores it on OK";
      // OK goes to the sheet while it is still running, which makes the page write its width; the
      // check after the run reads it from the sheet's data.
      tick.SendMessage(WM_COMMAND, IDOK, 0);
      return IDOK;
    });
    EXPECT_EQ(tick.GetTickData()->GetLineWidth(), row.chosenIndex + 1);

    auto multiCopy = std::make_unique<CMultiChartModeData>();
    multiCopy->SetLineWidth(row.stored);
    CModePS_MultiChart multi(nullptr, std::move(multiCopy));
    RunSettingsSheet(multi, boxes, IDOK, [&] {
      auto* combo = multi.GetPage1().GetDlgItemAs<CKvLineWidthComboBox>(IDC_MULTI_LINE_WIDTH);
      EXPECT_NE(combo, nullptr);
      if (combo == nullptr) return IDCANCEL;
      EXPECT_EQ(combo->GetSelWidth(), row.stored);
      combo->SelectAsUser(row.chosenIndex);
      // Checked inside the body with no OK sent, so the new width can only have come from the
      // choice itself.
      EXPECT_EQ(multi.GetMultiChartData()->GetLineWidth(), row.chosenIndex + 1) << "written at once";
      return IDCANCEL;
    });
  }
  EXPECT_TRUE(boxes.empty());
}

TEST_F(ModeSheetControlsTest, TheTickPagesRegisterTheTipsOfTheirPictureButtons) {
  CModePS_Tick sheet(nullptr, std::make_unique<CTickModeData>());
  RunSettingsSheet(sheet, boxes, IDOK, [&] {
    auto* first = dynamic_cast<CModePP_Tick_1*>(sheet.GetPage(0));
    EXPECT_NE(first, nullptr);
    if (first == nullptr || first->GetToolTip() == nullptr) {
      ADD_FAILURE() << "no tips on the first page";
      return IDCANCEL;
    }
    struct Tip {
      int control;
      UINT text;
    };
    std::vector<Tip> tips = {{IDC_TICK_SEARCH, IDS_TICK_SEARCH_TIP}};
    // The layout buttons and their texts are numbered in step: button i has the text
    // IDS_TICK_LAYOUT_TIP_FIRST + i. A layout inserted in one range has to be inserted at the same
    // place in the other.
    for (int i = 0; i < kTickLayoutCount; ++i)
      tips.push_back({IDC_TICK_LAYOUT_FIRST + i, IDS_TICK_LAYOUT_TIP_FIRST + static_cast<UINT>(i)});
    for (const Tip& tip : tips) {
      SCOPED_TRACE(tip.control);
      // If the text were empty, a button without a tip would pass the comparison below, since its
      // tip text is empty as well.
      EXPECT_FALSE(LoadString(tip.text).empty());
      EXPECT_EQ(first->GetToolTip()->GetTipTextAt(CentreOf(*first, tip.control)), LoadString(tip.text));
    }
    EXPECT_EQ(first->GetToolTip()->GetTipTextAt(CentreOf(*first, IDC_TICK_SYMBOL)), "") << "the edit has none";

    // The move buttons are on the third page, which is made the active one before its tips are
    // asked for.
    sheet.SetActivePage(2);
    auto* third = dynamic_cast<CModePP_Tick_3*>(sheet.GetPage(2));
    EXPECT_NE(third, nullptr);
    if (third == nullptr || third->GetToolTip() == nullptr) {
      ADD_FAILURE() << "no tips on the third page";
      return IDCANCEL;
    }
    EXPECT_EQ(third->GetToolTip()->GetTipTextAt(CentreOf(*third, IDC_TICK3_UP)), LoadString(IDS_TICK_MOVE_UP_TIP));
    EXPECT_EQ(third->GetToolTip()->GetTipTextAt(CentreOf(*third, IDC_TICK3_DOWN)), LoadString(IDS_TICK_MOVE_DOWN_TIP));
    EXPECT_EQ(third->GetToolTip()->GetTipTextAt(CentreOf(*third, IDC_TICK3_ADD)), "");
    return IDCANCEL;
  });
}

// The bar page's and the bar step's move buttons and the performance page's search button tell what they do.
TEST_F(ModeSheetControlsTest, TheBarAndPerformancePagesShowTheTipsOfTheirPictureButtons) {
  struct Tip {
    int control;
    UINT text;
  };
  // Tips are looked up by position: CentreOf gives the control's centre in the client area of
  // page, so page has to be the window in which the tips' points are measured.
  const auto check = [](CDialog& page, const CToolTipCtrl* tips, const std::vector<Tip>& wanted) {
    EXPECT_NE(tips, nullptr);
    if (tips == nullptr) return;
    for (const Tip& tip : wanted) EXPECT_EQ(tips->GetTipTextAt(CentreOf(page, tip.control)), LoadString(tip.text));
  };
  // Shared by the bar page and the bar step, which use the same control numbers and texts for
  // their move buttons.
  const std::vector<Tip> moves = {{IDC_BAR_UP, IDS_TICK_MOVE_UP_TIP}, {IDC_BAR_DOWN, IDS_TICK_MOVE_DOWN_TIP}};
  CModePS_Bar bar(nullptr, std::make_unique<CBarModeData>());
  RunSettingsSheet(bar, boxes, IDOK, [&] {
    auto* page = dynamic_cast<CModePP_Bar_1*>(bar.GetPage(0));
    EXPECT_NE(page, nullptr);
    if (page != nullptr) check(*page, page->GetToolTip(), moves);
    return IDCANCEL;
  });
  CModePS_Performance performance(nullptr, std::make_unique<CEffectModeData>());
  RunSettingsSheet(performance, boxes, IDOK, [&] {
    CModePP_Performance_1& page = performance.GetPage1();
    check(page, page.GetToolTip(), {{IDC_PERF_SEARCH, IDS_PERF_SEARCH_TIP}});
    return IDCANCEL;
  });
  ASSERT_TRUE(RegisterModeDataClasses());
  CWizardPP_Bar_1* barStep = nullptr;
  // The returned vector owns the steps; barStep only points to the first one and is taken before
  // the move empties the local pointer.
  SetWizardModePages(PM_BAR, [&barStep] {
    std::vector<std::unique_ptr<CPropertyPage>> pages;
    auto first = std::make_unique<CWizardPP_Bar_1>();
    barStep = first.get();
    pages.push_back(std::move(first));
    pages.push_back(std::make_unique<CWizardPP_Bar_2>());
    return pages;
  });
  CWizardPropertySheet wizard("", nullptr);
  std::unique_ptr<CWizardPage> choice;
  RunModeWizardSteps(wizard, choice, PM_BAR, {}, boxes, [&] {
    // The step's tips are reached through its bar list, while the points are still those of the
    // step's own client area. barStep is null until the page maker above has run.
    check(*barStep, barStep->GetBars().GetToolTip(), moves);
    return IDCANCEL;
  });
  // The page maker refers to the local barStep, so it is removed before the test returns.
  SetWizardModePages(PM_BAR, {});
  EXPECT_TRUE(boxes.empty());
}

}  // namespace
