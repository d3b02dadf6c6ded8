// The mode wizard's steps of a new performance pane, on the real wizard: the period step's typed dates against the
// frequency's periods, its picker reopened for a date in today's period, its removal of repeated comparison
// symbols, and a picture of the period step for a person to look at (in the test's temporary folder).
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "ext/ui/SelectDateDlg.h"
#include "market/MarketConstants.h"
#include "modes/MarketModeConstants.h"
#include "modes/ModeDataClasses.h"
#include "modes/PerformanceDates.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/wizard/WizardPP_Performance_1.h"
#include "modes/wizard/WizardPP_Performance_2.h"
#include "modes/wizard/WizardPP_Performance_3.h"
#include "pages/panes/ModeWizardSheet.h"
#include "platform/core/StrFormat.h"
#include "platform/ui/Bitmap.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/Screenshot.h"
#include "ta/compare/EffectModeData.h"
#include "testsupport/WizardUser.h"

namespace wizard_performance_steps_test {

// The fixture installs a page factory for the PM_EFFECT mode, and a test's wizard sheet takes its
// steps from there, so typing and clicking reach the real controls. A test's body runs inside the
// sheet's modal call and its return value stands for the user's way out. Message texts gather in
// boxes_ and are compared with strings loaded from the resources, so the resource file has to be
// open before an expected text is built.
constexpr int kWeeks = 1;
constexpr int kMonths = 2;
constexpr int IDC_HIST_DATE = 1127;
constexpr int IDC_START_DATE = 1128;
constexpr int IDC_END_DATE = 1129;
constexpr int IDC_HIST_PICK = 1101;

// step2_ is borrowed: the factory sets it when the steps are made, so it means something only once
// a sheet has its pages and while that sheet's steps live. choice_ stays owned here because the
// sheet is handed a bare pointer to it.
class WizardPerformanceStepsTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    ASSERT_TRUE(RegisterModeDataClasses());
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    SetWizardModePages(PM_EFFECT, [this] {
      std::vector<std::unique_ptr<CPropertyPage>> pages;
      pages.push_back(std::make_unique<CWizardPP_Performance_1>());
      auto second = std::make_unique<CWizardPP_Performance_2>();
      // Taken before the move below, which leaves second empty.
      step2_ = second.get();
      pages.push_back(std::move(second));
      pages.push_back(std::make_unique<CWizardPP_Performance_3>());
      return pages;
    });
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    // The factory captured this fixture, so it is replaced before the fixture goes; a later sheet
    // would otherwise call into a dead object.
    SetWizardModePages(PM_EFFECT, {});
    kvRCFileFini();
    ModeSheetTestBase::TearDown();
  }
  // Puts the period's name into the refusal's template, both from the resources, so the expected
  // text follows the loaded language.
  static std::string Refusal(UINT period) {
    return FormatResource(LoadString(IDS_PERF_PERIOD_REFUSED), {LoadString(period)});
  }

  CWizardPP_Performance_2* step2_ = nullptr;
  std::unique_ptr<CWizardPage> choice_;
  std::vector<std::string> boxes_;
};

TEST_F(WizardPerformanceStepsTest, ThePeriodStepChecksTypedDatesAgainstTheFrequencysPeriods) {
  struct Row {
    int mode;
    int freq;
    const char* first;
    const char* second;
    std::string message;  // empty: the step is left
  };
  // What counts is whether the two dates fall into different periods, not the days between them.
  // March 5 and 28 share a month and are refused, while March 31 and April 1 pass though one day
  // apart. Weeks turn on Sunday: March 3, 2024 is a Sunday and March 9 the Saturday of the same
  // week, so only March 9 and 10 differ. In mode 0 even unreadable dates pass.
  const Row rows[] = {
      {2, kMonths, "2024/03/05", "2024/03/28", Refusal(IDS_PERF_PERIOD_MONTHS)},
      {2, kMonths, "2024/03/31", "2024/04/01", ""},
      {2, kWeeks, "2024/03/03", "2024/03/09", Refusal(IDS_PERF_PERIOD_WEEKS)},
      {2, kWeeks, "2024/03/09", "2024/03/10", ""},
      {1, kWeeks, "2024-02-10", "", LoadString(IDS_PERF_DATE_FORMAT)},
      {1, kWeeks, "1969/12/31", "", LoadString(IDS_PERF_DATE_RANGE)},
      {0, kWeeks, "not a date", "2023/13/01", ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.first) + " " + row.second);
    // The rows share the fixture's list, so an earlier refusal would count against the next row.
    boxes_.clear();
    CWizardPropertySheet sheet("", nullptr);
    RunModeWizardSteps(
        sheet, choice_, PM_EFFECT,
        [&](CModeData* copy) {
          auto& effect = dynamic_cast<CEffectModeData&>(*copy);
          effect.SetRangeMode(row.mode);
          effect.SetFreqTypeCode(row.freq);
        },
        boxes_, [&] {
          EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
          // Mode 1 has a single date, typed into the history box; its empty second text goes to
          // the start box. The other modes fill start and end.
          step2_->SetDlgItemText(row.mode == 1 ? IDC_HIST_DATE : IDC_START_DATE, row.first);
          step2_->SetDlgItemText(row.mode == 1 ? IDC_START_DATE : IDC_END_DATE, row.second);
          PressWizardButton(&sheet, ID_WIZNEXT);
          EXPECT_EQ(boxes_, row.message.empty() ? std::vector<std::string>{} : std::vector<std::string>{row.message});
          // The choice page is 0, so the period step is 2 and the step after it 3.
          EXPECT_EQ(sheet.GetActiveIndex(), row.message.empty() ? 3 : 2);
          return IDCANCEL;
        });
  }
}

TEST_F(WizardPerformanceStepsTest, AHistoryDateOfTodayReopensThePickerAndRepeatedSymbolsAreClearedOnce) {
  CWizardPropertySheet sheet("", nullptr);
  int pickers = 0;
  choice_ = std::make_unique<CWizardPage>();
  sheet.AddPage(choice_.get());
  sheet.SetTarget(nullptr);
  // Refers to the sheet's own copy, not to a duplicate, so the expectations after the modal call
  // see what Finish wrote.
  auto& effect = dynamic_cast<CEffectModeData&>(*sheet.GetModeData(PM_EFFECT));
  effect.SetFreqTypeCode(kWeeks);
  effect.SetSymbolID("B", TRUE, 0);
  effect.SetOthersID({"A", "B", "A", "a", "", ""});
  choice_->AddModePages(PM_EFFECT - 1);
  sheet.SetActivePage(1);
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      boxes_.push_back(request.text);
      return IDOK;
    }
    // The first picker is accepted and the second cancelled. Accepting each one would go on for
    // ever, since today stays in the current week and is refused again.
    if (dynamic_cast<CSelectDateDlg*>(request.dialog) != nullptr) return ++pickers == 1 ? IDOK : IDCANCEL;
    if (request.dialog != &sheet) return IDCANCEL;
    EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
    step2_->SetDlgItemText(IDC_HIST_DATE, FormatPerformanceDate(CTime::GetCurrentTime()));
    step2_->SendMessage(WM_COMMAND, MAKEWPARAM(IDC_HIST_PICK, BN_CLICKED), 0);
    EXPECT_EQ(pickers, 2) << "today refused, the picker opened again";
    EXPECT_EQ(boxes_, std::vector<std::string>{Refusal(IDS_PERF_PERIOD_WEEKS)});
    const std::string png =
        (std::filesystem::path(::testing::TempDir()) / "vk_wizard_performance_period.png").string();
    EXPECT_TRUE(RenderToPng(&sheet, png));
    // Reading the picture back shows that a usable image was written, not merely a file.
    CBitmap picture;
    EXPECT_TRUE(picture.LoadFromFile(png));
    // Back to a recent period: the dates are not read, the repeats are.
    step2_->CheckDlgButton(1178, 1);
    // CheckDlgButton changes the mark without notifying the page, so the click is sent separately.
    step2_->SendMessage(WM_COMMAND, MAKEWPARAM(1178, BN_CLICKED), 0);
    boxes_.clear();
    PressWizardButton(&sheet, ID_WIZNEXT);
    EXPECT_EQ(boxes_, std::vector<std::string>{LoadString(IDS_EFFECT_DUPLICATES_REMOVED)});
    // Repeats are emptied in place and the other symbols keep their slots: with B as the main
    // symbol, slot 1 (B) and slot 2 (the second A) become empty, and "a" stays in slot 3.
    EXPECT_EQ(step2_->GetOthers(), (std::vector<std::string>{"A", "", "", "a", "", ""}))
        << "the main symbol's repeat and the second A go; equality is case-sensitive";
    EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT)) << "a second try passes";
    EXPECT_EQ(sheet.GetActiveIndex(), 3);
    EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZFINISH));
    return static_cast<int>(ID_WIZFINISH);
  });
  const INT_PTR result = kvDoModal(&sheet);
  SetModalResponder(nullptr);
  EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
  EXPECT_EQ(effect.GetOthersID(), (std::vector<std::string>{"A", "", "", "a", "", ""}));
  EXPECT_EQ(effect.GetRangeMode(), 0);
}

// The symbol step's search button and the period step's date and search buttons tell what they do.
TEST_F(WizardPerformanceStepsTest, TheStepsPictureButtonsShowTheirTips) {
  CWizardPropertySheet sheet("", nullptr);
  RunModeWizardSteps(sheet, choice_, PM_EFFECT, {}, boxes_, [&] {
    auto* first = dynamic_cast<CWizardPP_Performance_1*>(sheet.GetActivePage());
    EXPECT_NE(first, nullptr);
    // EXPECT does not stop the body, and ASSERT cannot be used in a lambda that returns a value,
    // so a missing page or tip control leaves by hand before it is dereferenced.
    if (first == nullptr || first->GetToolTip() == nullptr) return IDCANCEL;
    EXPECT_EQ(first->GetToolTip()->GetTipTextAt(CentreOf(*first, IDC_PERF_SEARCH)), LoadString(IDS_PERF_SEARCH_TIP));
    EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
    EXPECT_NE(step2_->GetToolTip(), nullptr);
    if (step2_->GetToolTip() == nullptr) return IDCANCEL;
    for (const int pick : {IDC_HIST_PICK, IDC_HIST_PICK + 1, IDC_HIST_PICK + 2})
      EXPECT_EQ(step2_->GetToolTip()->GetTipTextAt(CentreOf(*step2_, pick)), LoadString(IDS_PERF_DATE_TIP)) << pick;
    for (int search = 1104; search <= 1109; ++search)
      EXPECT_EQ(step2_->GetToolTip()->GetTipTextAt(CentreOf(*step2_, search)), LoadString(IDS_PERF_SEARCH_TIP)) << search;
    EXPECT_EQ(step2_->GetToolTip()->GetTipTextAt(CentreOf(*step2_, IDC_HIST_DATE)), "") << "a date edit has none";
    return IDCANCEL;
  });
  // Without this a missing string would pass unseen, as an empty tip equals an empty text.
  EXPECT_FALSE(LoadString(IDS_PERF_DATE_TIP).empty());
}

}  // namespace wizard_performance_steps_test
