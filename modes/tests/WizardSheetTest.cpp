// The mode wizard as its openers run it: the choice page's column of modes, its description, preview and
// wizard buttons, and the conventions of the step pages behind it (loading from the copy, the buttons of a
// middle and of the last step, the accelerators, the Finish loop and the step-list clicks).
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/RcFile.h"
#include "modes/ModeDataClasses.h"
#include "modes/tests/ModeSheetFixture.h"
#include "modes/wizard/WizardStepPage.h"
#include "pages/model/ModeAvailability.h"
#include "pages/panes/ModeWizardSheet.h"
#include "pages/panes/WizardPage.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/WizardUser.h"

namespace wizard_sheet_test {

constexpr int kStepMode = PM_NEWS;
constexpr int kSteps = 3;

// A step of the test's mode on the real step base: it counts what the wizard asks of it and refuses its check
// when told to.
class ProbeStep : public CWizardStepPage {
 public:
  explicit ProbeStep(int step)
      : CWizardStepPage(9100 + static_cast<UINT>(step), kStepMode, {{47101, 47200}, {47102, 47201}, {47103, 47202}}, step,
                        step == 1) {}
  void ReadModeData(CModeData*) override { ++reads; }
  void WriteModeData(CModeData*) override { ++writes; }
  BOOL SaveData() override {
    ++checks;
    return refuse ? FALSE : CWizardStepPage::SaveData();
  }
  int reads = 0;
  int writes = 0;
  int checks = 0;
  bool refuse = false;

 protected:
  void BuildPage(CDialogTemplate& tpl) override {
    tpl.Caption("step").Size(580, 320);
    tpl.Static(IDC_WIZARD_STEP_PLACE, std::string(), CRect(420, 8, 572, 312));
    tpl.Static(IDC_WIZARD_SEPARATOR, std::string(), CRect(410, 8, 414, 312));
  }
};

class WizardSheetTest : public ModeSheetTestBase {
 protected:
  void SetUp() override {
    ModeSheetTestBase::SetUp();
    ASSERT_TRUE(RegisterModeDataClasses());
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    SetWizardModePages(kStepMode, [this] {
      std::vector<std::unique_ptr<CPropertyPage>> pages;
      for (int step = 1; step <= kSteps; ++step) {
        auto page = std::make_unique<ProbeStep>(step);
        steps_[step - 1] = page.get();
        pages.push_back(std::move(page));
      }
      return pages;
    });
  }
  void TearDown() override {
    SetModalResponder(nullptr);
    SetWizardModePages(kStepMode, {});
    SetTradeLoginStateSource({});
    kvRCFileFini();
    ModeSheetTestBase::TearDown();
  }
  // Runs the wizard as the mode-wizard command opens it (page 0, the index preset); the body acts inside it.
  INT_PTR Run(int presetIndex, const std::function<int(CWizardPropertySheet&)>& body) {
    CWizardPropertySheet sheet("", nullptr);
    choice_ = std::make_unique<CWizardPage>();
    sheet.AddPage(choice_.get());
    sheet.SetCurMode(presetIndex);
    sheet.SetTarget(nullptr);
    SetModalResponder([&](const ModalRequest& request) {
      if (request.dialog != &sheet) return IDCANCEL;
      SpinFor(0);
      return body(sheet);
    });
    const INT_PTR result = kvDoModal(&sheet);
    SetModalResponder(nullptr);
    return result;
  }
  static bool Enabled(CWizardPropertySheet& sheet, int id) { return sheet.GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  static CRect RectOf(CDialog* parent, int id) { return WizardChildRect(parent, parent->GetDlgItem(id)); }

  std::unique_ptr<CWizardPage> choice_;
  ProbeStep* steps_[kSteps] = {};
};

TEST_F(WizardSheetTest, TheChoicePageDescribesTheChosenModeAndOffersItsButtons) {
  const struct {
    int preset;        // the sheet's mode index when it opens
    int clickMode;     // a mode button clicked, 0 none
    UINT description;  // what 8463 says
    bool next;
    bool finish;
  } rows[] = {
      {-1, 0, 47054, false, false},                                 // nothing but Cancel
      {-1, kStepMode, 47055 + kStepMode - 1, true, true},           // mask 6
      {-1, PM_BAR, 47055 + PM_BAR - 1, false, true},                // no steps: Finish from page 0
      {kStepMode - 1, 0, 47055 + kStepMode - 1, true, false},       // preselected: Next only
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.description);
    Run(row.preset, [&](CWizardPropertySheet& sheet) {
      if (row.clickMode != 0) {
        EXPECT_TRUE(ChooseWizardMode(&sheet, row.clickMode));
        SpinFor(0);
      }
      EXPECT_EQ(choice_->GetDlgItemText(IDC_WIZARD_MODE_TEXT), LoadString(row.description));
      EXPECT_EQ(Enabled(sheet, ID_WIZNEXT), row.next);
      EXPECT_EQ(Enabled(sheet, ID_WIZFINISH), row.finish);
      EXPECT_TRUE(Enabled(sheet, IDCANCEL));
      EXPECT_FALSE(sheet.GetDlgItem(ID_WIZBACK)->IsWindowVisible()) << "page 0 hides Back";
      // The wizard's own title, with the preset mode's name; a click alone does not retitle it.
      const std::string title = LoadString(IDS_MODE_WIZARD);
      EXPECT_EQ(sheet.GetWindowText(), row.preset < 0 ? title : title + " - " + LoadString(36001 + kStepMode));
      const int chosen = row.clickMode != 0 ? row.clickMode - 1 : row.preset;
      for (int i = 0; i < PM_TRADE; ++i)
        EXPECT_EQ((choice_->GetModeButton(i)->SendMessage(BM_GETSTATE, 0, 0) & BST_PUSHED) != 0, i == chosen) << i;
      return IDCANCEL;
    });
  }
}

TEST_F(WizardSheetTest, ModeSeventeenIsNeverOfferedAndTheMatchReportOnlyWhileTheTradeLoginStands) {
  const struct {
    int loginState;
    bool matchReport;
  } rows[] = {{0, false}, {1, true}, {2, true}, {3, false}};
  // The quick report button's distance below the user page's button, with and without the match report's
  // between them.
  int apart[2] = {0, 0};
  int matchHeight = 0;
  for (const auto& row : rows) {
    SCOPED_TRACE(row.loginState);
    SetTradeLoginStateSource([&] { return row.loginState; });
    Run(-1, [&](CWizardPropertySheet&) {
      CWnd* match = choice_->GetDlgItem(IDC_WIZARD_MODE_FIRST + PM_MATCHREPORT - 1);
      EXPECT_EQ(match->IsWindowVisible() != FALSE, row.matchReport);
      EXPECT_EQ(match->IsWindowEnabled() != FALSE, row.matchReport);
      EXPECT_FALSE(choice_->GetDlgItem(IDC_WIZARD_MODE_LAST)->IsWindowVisible());
      matchHeight = RectOf(choice_.get(), IDC_WIZARD_MODE_FIRST + PM_MATCHREPORT - 1).Height();
      apart[row.matchReport ? 1 : 0] = RectOf(choice_.get(), IDC_WIZARD_MODE_FIRST + PM_QUICKREPORT - 1).top -
                                       RectOf(choice_.get(), IDC_WIZARD_MODE_FIRST + PM_USER - 1).top;
      return IDCANCEL;
    });
  }
  EXPECT_GT(matchHeight, 0);
  EXPECT_EQ(apart[1] - apart[0], matchHeight) << "the buttons below a removed one move up by its height";
}

TEST_F(WizardSheetTest, NextLoadsTheStepsFromTheCopyAndTheLastStepPutsBackInNextsPlace) {
  Run(-1, [&](CWizardPropertySheet& sheet) {
    EXPECT_TRUE(ChooseWizardMode(&sheet, kStepMode));
    const CRect next = RectOf(&sheet, ID_WIZNEXT);
    const CRect back = RectOf(&sheet, ID_WIZBACK);
    EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
    EXPECT_EQ(sheet.GetPageCount(), 1 + kSteps);
    EXPECT_EQ(sheet.GetActiveIndex(), 1);
    EXPECT_EQ(sheet.GetCurMode(), kStepMode - 1);
    EXPECT_EQ(sheet.GetWindowText(), LoadString(IDS_MODE_WIZARD) + " - " + LoadString(36001 + kStepMode))
        << "the steps' own captions do not title the wizard";
    for (ProbeStep* step : steps_) EXPECT_EQ(step->reads, 1) << "every step read the copy before it showed";
    // The step list: the mode, its steps, the closing entry; this page's entry marked.
    const CVerticalTab& list = steps_[0]->GetStepList();
    std::vector<UINT> titles;
    for (int i = 0; i < list.GetHeaderCount(); ++i) titles.push_back(list.GetHeader(i).titleId);
    EXPECT_EQ(titles, (std::vector<UINT>{36001 + kStepMode, 47101, 47102, 47103, 47100}));
    EXPECT_EQ(list.GetActiveTab(), 1);
    // The first step gives Finish and Cancel their letters, once however often it shows.
    EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
    EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZBACK));
    EXPECT_EQ(sheet.GetDlgItem(ID_WIZFINISH)->GetWindowText(), "完成(&K)");
    EXPECT_EQ(sheet.GetDlgItem(IDCANCEL)->GetWindowText(), "取消(&C)");
    // A middle step offers Back and Next; the last Back and Finish, Back standing where Next stood.
    SpinFor(0);
    EXPECT_TRUE(Enabled(sheet, ID_WIZBACK));
    EXPECT_TRUE(Enabled(sheet, ID_WIZNEXT));
    EXPECT_TRUE(sheet.SetActivePage(kSteps));
    SpinFor(0);
    EXPECT_FALSE(sheet.GetDlgItem(ID_WIZNEXT)->IsWindowVisible());
    EXPECT_EQ(RectOf(&sheet, ID_WIZBACK), next);
    EXPECT_TRUE(Enabled(sheet, ID_WIZFINISH));
    EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZBACK));
    EXPECT_TRUE(sheet.GetDlgItem(ID_WIZNEXT)->IsWindowVisible()) << "leaving the last step gives Next back";
    EXPECT_EQ(RectOf(&sheet, ID_WIZBACK), back);
    // Back to page 0 and Next again: the steps come afresh, loaded from the copy again, their windows gone.
    EXPECT_TRUE(sheet.SetActivePage(0));
    EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
    for (ProbeStep* step : steps_) EXPECT_EQ(step->reads, 2);
    EXPECT_FALSE(steps_[2]->IsInitialized()) << "a removed step's window was destroyed";
    for (ProbeStep* step : steps_) EXPECT_EQ(step->writes, 0) << "nothing saved before Finish";
    return IDCANCEL;
  });
}

TEST_F(WizardSheetTest, FinishChecksAndSavesOnlyTheShownStepsAndARefusingStepKeepsTheWizard) {
  const INT_PTR result = Run(-1, [&](CWizardPropertySheet& sheet) {
    EXPECT_TRUE(ChooseWizardMode(&sheet, kStepMode));
    EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
    EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZNEXT));
    // Step 2 refuses: a click on the list's closing entry from step 1 lands on it and the wizard stays.
    EXPECT_TRUE(sheet.SetActivePage(1));
    steps_[1]->refuse = true;
    steps_[0]->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(1 + kSteps, 0));
    SpinFor(0);
    EXPECT_EQ(sheet.GetEndResult(), -1) << "the wizard stays open";
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    EXPECT_EQ(steps_[0]->writes, 1) << "the step before it was saved";
    EXPECT_EQ(steps_[1]->writes, 0);
    // Entry 0 goes back to the choice page; the active page's own entry does nothing.
    steps_[1]->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(2, 0));
    EXPECT_EQ(sheet.GetActiveIndex(), 2);
    steps_[1]->refuse = false;
    steps_[1]->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(0, 0));
    EXPECT_EQ(sheet.GetActiveIndex(), 0);
    // The closing entry, from a middle step (which offers no Finish button), finishes as Finish does.
    EXPECT_TRUE(sheet.SetActivePage(2));
    SpinFor(0);
    EXPECT_FALSE(Enabled(sheet, ID_WIZFINISH));
    steps_[1]->SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(1 + kSteps, 0));
    EXPECT_TRUE(SpinUntil([&] { return sheet.GetEndResult() == static_cast<int>(ID_WIZFINISH); }));
    EXPECT_EQ(steps_[1]->writes, 1);
    EXPECT_EQ(steps_[2]->checks, 0) << "a step never shown is neither checked";
    EXPECT_EQ(steps_[2]->writes, 0) << "nor saved";
    return static_cast<int>(ID_WIZFINISH);
  });
  EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
}

TEST_F(WizardSheetTest, FinishOnTheChoicePageSavesNoStepAndAMissingPreviewLeavesItEmpty) {
  // The tick mode has a moving preview here; the others none.
  const std::string folder = m_folder + "/res/anigif";
  std::filesystem::create_directories(folder);
  std::filesystem::copy_file(std::string(VK_SOURCE_DIR) + "/res/anigif/1000.gif", folder + "/9512.gif");
  const INT_PTR result = Run(kStepMode - 1, [&](CWizardPropertySheet& sheet) {
    EXPECT_FALSE(choice_->GetPreview().IsOpen()) << "no preview of this mode";
    EXPECT_TRUE(ChooseWizardMode(&sheet, PM_TICK));
    EXPECT_TRUE(choice_->GetPreview().IsOpen());
    EXPECT_TRUE(choice_->GetPreview().IsWindowVisible());
    EXPECT_FALSE(choice_->GetDlgItem(IDC_WIZARD_PREVIEW_PLACE)->IsWindowVisible());
    EXPECT_TRUE(ChooseWizardMode(&sheet, kStepMode));
    EXPECT_FALSE(choice_->GetPreview().IsOpen());
    EXPECT_TRUE(PressWizardButton(&sheet, ID_WIZFINISH));
    return static_cast<int>(ID_WIZFINISH);
  });
  EXPECT_EQ(result, static_cast<INT_PTR>(ID_WIZFINISH));
  for (ProbeStep* step : steps_) {
    EXPECT_EQ(step->checks, 0);
    EXPECT_EQ(step->writes, 0);
  }
}

}  // namespace wizard_sheet_test
