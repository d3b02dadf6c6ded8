// The mode wizard's steps of the bar, market-breadth, sector, news, multi-chart, own web page, fills and
// performance modes in the program's own main frame after the demo's trade login: the new-page wizard of each mode
// has its steps, Finish on the last one with the defaults, and the new page's pane takes the mode.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/messaging/NEBVerify.h"
#include "frame/MainFrame.h"
#include "frame/MainFrameIds.h"
#include "modes/ModeConstants.h"
#include "modes/wizard/WizardPP_MatchReport_2.h"
#include "pages/document/kvView.h"
#include "pages/model/MatchReportModeData.h"
#include "pages/model/PaneData.h"
#include "pages/model/PageModelConstants.h"
#include "pages/panes/ModeWizardSheet.h"
#include "pages/panes/PaneConstants.h"
#include "pages/panes/PaneFrame.h"
#include "pages/window/PageViewWnd.h"
#include "pages/panes/PaneWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/DemoMarketClock.h"
#include "testsupport/DemoOrders.h"
#include "testsupport/DemoProgram.h"
#include "testsupport/DemoTradeStart.h"
#include "testsupport/PreTranslateKey.h"
#include "testsupport/WizardUser.h"

namespace demo_wizard_steps {

TEST(DemoWizardStepsTest, EachModesWizardReachesFinishWithTheDefaultsAndThePaneTakesTheMode) {
  DemoProgram program{"demo-wizard-steps"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  const struct {
    int mode;
    int steps;
  } rows[] = {{PM_BAR, 2}, {PM_ADV, 2}, {PM_SECTOR, 3}, {PM_NEWS, 2}, {PM_MULTICHART, 2}, {PM_USER, 1}, {PM_MATCHREPORT, 2}, {PM_EFFECT, 3}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mode);
    int wizards = 0;
    SetModalResponder([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
      if (sheet == nullptr) return AnswerDemoStart(request);
      ++wizards;
      EXPECT_EQ(sheet->GetPageCount() - 1, row.steps) << "the choice page and the mode's steps";
      // Through every step with Next, Finish on the last.
      for (int step = 1; step < row.steps; ++step) EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT)) << step;
      EXPECT_EQ(sheet->GetActiveIndex(), row.steps);
      EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH));
      return sheet->GetEndResult();
    });
    frame->SendMessage(WM_NEW_PAGE_WIZARD, static_cast<WPARAM>(row.mode), 0);
    SetModalResponder(AnswerDemoStart);
    EXPECT_EQ(wizards, 1);
    CPaneWnd* pane = frame->GetActivePagePane();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->GetPaneData()->GetModeNo(), row.mode);
  }
}

// A blank page's unassigned pane, double-clicked, opens the wizard on its choice page; each mode from 1 to 16 picked
// there (the fills mode offered after the trade login) adds its steps, Finish with the defaults on the last one,
// and the pane takes the mode. Mode index 16 has no steps.
TEST(DemoWizardStepsTest, EveryModeReachesFinishOnAnUnassignedPaneWithItsCountOfSteps) {
  DemoProgram program{"demo-wizard-every-mode"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  // The steps of mode index 0 (pane mode 1) to 15 (pane mode 16).
  constexpr int kSteps[] = {5, 2, 2, 5, 2, 3, 4, 4, 3, 6, 2, 2, 1, 2, 1, 3};
  constexpr int kNoStepsIndex = 16;
  for (int mode = 1; mode <= 16; ++mode) {
    SCOPED_TRACE(mode);
    ASSERT_NE(frame->OpenLayout(kBlankLayoutName, FALSE), nullptr);
    CkvView* view = frame->GetActiveView();
    auto* page = view != nullptr ? dynamic_cast<CPageViewWnd*>(view->GetContentWnd()) : nullptr;
    ASSERT_NE(page, nullptr);
    CPaneFrame* pane = page->GetActivePaneFrame();
    ASSERT_NE(pane, nullptr);
    ASSERT_EQ(pane->GetCurPaneData()->GetModeNo(), PM_NONE);
    int steps = -1;
    int wizards = 0;
    SetModalResponder([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
      if (sheet == nullptr) return AnswerDemoStart(request);
      ++wizards;
      SpinFor(0);
      CWizardPage* choice = WizardChoicePage(sheet);
      EXPECT_TRUE(choice->GetModePages(kNoStepsIndex).empty());
      EXPECT_TRUE(ChooseWizardMode(sheet, mode));
      EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
      steps = sheet->GetPageCount() - 1;
      for (int step = 1; step < steps; ++step) EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT)) << step;
      EXPECT_EQ(sheet->GetActiveIndex(), steps);
      EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH));
      return sheet->GetEndResult();
    });
    // The pane opens the wizard from its queue.
    pane->GetCurPane()->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, 0);
    EXPECT_TRUE(PumpMessagesUntil([&] { return pane->GetCurPaneData()->GetModeNo() == mode; }, kDemoWaitMs));
    SetModalResponder(AnswerDemoStart);
    EXPECT_EQ(wizards, 1);
    EXPECT_EQ(steps, kSteps[mode - 1]);
  }
}

// The pane menu's switch to a mode (8475 + the mode) on a new pane of page 500 runs the mode's steps, and the pane
// takes the mode after Finish.
TEST(DemoWizardStepsTest, ThePaneMenusSwitchToAModeRunsItsStepsOnANewPane) {
  DemoProgram program{"demo-wizard-switch"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  CPageViewWnd* page = OpenDemoPage(frame, "500");
  ASSERT_NE(page, nullptr);
  const struct {
    int mode;
    int steps;
  } rows[] = {{PM_BAR, 2}, {PM_ADV, 2}, {PM_MATCHREPORT, 2}, {PM_EFFECT, 3}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.mode);
    page->SendMessage(WM_COMMAND, kCmdPageSplitFirst, 0);
    CPaneFrame* fresh = page->GetActivePaneFrame();
    ASSERT_NE(fresh, nullptr);
    ASSERT_EQ(fresh->GetCurPaneData()->GetModeNo(), PM_NONE);
    int steps = 0;
    SetModalResponder([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
      if (sheet == nullptr) return AnswerDemoStart(request);
      steps = sheet->GetPageCount() - 1;
      EXPECT_TRUE(sheet->SetActivePage(sheet->GetPageCount() - 1));
      EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH));
      return sheet->GetEndResult();
    });
    fresh->SendMessage(WM_COMMAND, IDR_PANE_MENU + static_cast<UINT>(row.mode), 0);
    SetModalResponder(AnswerDemoStart);
    EXPECT_EQ(steps, row.steps);
    EXPECT_TRUE(PumpMessagesUntil([&] { return fresh->GetCurPaneData()->GetModeNo() == row.mode; }, kDemoWaitMs));
  }
}

// The fills mode's account step verifies at the in-program broker and lists the account sent; Finish gives the new
// pane that account; Escape releases a pending request and keeps the wizard, and a request still pending when the
// wizard is cancelled is released with the step's window.
TEST(DemoWizardStepsTest, TheFillsAccountStepVerifiesAtTheBrokerAndReleasesWhatIsPendingWhenItGoes) {
  DemoProgram program{"demo-wizard-fills"};
  CMainFrame* frame = StartTradeDemo(program);
  ASSERT_NE(frame, nullptr);
  DWORD pending = 0;
  for (const bool finish : {true, false}) {
    SCOPED_TRACE(finish ? "finish" : "cancel");
    SetModalResponder([&](const ModalRequest& request) {
      auto* sheet = dynamic_cast<CWizardPropertySheet*>(request.dialog);
      if (sheet == nullptr) return AnswerDemoStart(request);
      EXPECT_TRUE(PressWizardButton(sheet, ID_WIZNEXT));
      auto* accounts = dynamic_cast<CWizardPP_MatchReport_2*>(sheet->GetActivePage());
      EXPECT_NE(accounts, nullptr);
      if (accounts == nullptr) return IDCANCEL;
      accounts->SetDlgItemText(IDC_MR_VERIFY_TEXT, "1234");
      if (finish) {
        accounts->SetDlgItemText(IDC_MR_ACCOUNT, kDemoStockAccount);
        accounts->SendMessage(WM_COMMAND, IDC_MR_ADD, 0);
        // The user types on while the broker answers: the account sent is the one listed.
        accounts->SetDlgItemText(IDC_MR_ACCOUNT, "7777777");
        EXPECT_TRUE(PumpMessagesUntil([&] { return !accounts->GetVerifier().IsPending(); }, kDemoWaitMs));
        EXPECT_EQ(accounts->GetAccountList().GetItemCount(), 1);
        EXPECT_EQ(accounts->GetAccountList().GetItemText(0, 0), kDemoStockAccount);
        EXPECT_TRUE(PressWizardButton(sheet, ID_WIZFINISH));
        return sheet->GetEndResult();
      }
      NEBTestHoldVerify(TRUE);
      accounts->SetDlgItemText(IDC_MR_ACCOUNT, "1234567");
      // Escape while pending: released, and the wizard stays on the step.
      accounts->SendMessage(WM_COMMAND, IDC_MR_ADD, 0);
      const DWORD escaped = accounts->GetVerifier().GetPendingHandle();
      EXPECT_NE(escaped, 0u);
      EXPECT_TRUE(PreTranslateKey(accounts->GetDlgItem(IDC_MR_ACCOUNT), WM_KEYDOWN, VK_ESCAPE));
      EXPECT_FALSE(accounts->GetVerifier().IsPending());
      EXPECT_FALSE(NEBRelease(escaped)) << "Escape released it";
      EXPECT_TRUE(sheet->IsModalRunning());
      EXPECT_EQ(sheet->GetActivePage(), accounts);
      accounts->SendMessage(WM_COMMAND, IDC_MR_ADD, 0);
      pending = accounts->GetVerifier().GetPendingHandle();
      EXPECT_NE(pending, 0u);
      return IDCANCEL;
    });
    frame->SendMessage(WM_NEW_PAGE_WIZARD, static_cast<WPARAM>(PM_MATCHREPORT), 0);
    SetModalResponder(AnswerDemoStart);
    if (finish) {
      CPaneWnd* pane = frame->GetActivePagePane();
      ASSERT_NE(pane, nullptr);
      std::vector<std::string> stored;
      auto* data = dynamic_cast<CMatchReportModeData*>(pane->GetModeData(PM_MATCHREPORT));
      ASSERT_NE(data, nullptr);
      data->GetAccounts(&stored);
      EXPECT_EQ(stored, std::vector<std::string>{kDemoStockAccount});
    }
  }
  NEBTestHoldVerify(FALSE);
  EXPECT_FALSE(NEBRelease(pending)) << "released once, with the step's window";
}

}  // namespace demo_wizard_steps
