// The rotation settings of the pages (6148) and of a frame's tabs (6135) through the rotation dialog, with the
// timers they start and stop, and one symbol for all pages (6146) with its questions, on real offscreen windows.
// Their item states are in the page commands' table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ext/base/RcFile.h"
#include "pages/dialogs/PageDlgConstants.h"
#include "pages/dialogs/SetMultiPageRotateDlg.h"
#include "pages/document/kvDoc.h"
#include "pages/panes/PaneConstants.h"
#include "pages/tests/PageDocWindowFixture.h"
#include "pages/window/PageViewWnd.h"
#include "pages/window/PageWindowConstants.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

class RotationSettingsTest : public PageDocWindowTest {
 protected:
  // Answers the rotation dialog: the option button (-1: none), the seconds typed (empty: none), then OK or
  // Cancel. Keeps what the dialog opened with.
  void AnswerRotation(int option, const std::string& seconds, int button) {
    responder.reset();  // the old scope's end would remove the new responder
    responder = std::make_unique<ResponderScope>([this, option, seconds, button](const ModalRequest& request) {
      auto* rotate = dynamic_cast<CSetMultiPageRotateDlg*>(request.dialog);
      if (rotate == nullptr) return IDCANCEL;
      openedOn = rotate->GetDlgItemAs<CButton>(IDC_ROTATE_OPTION1)->GetCheck() != 0 ? 1 : 0;
      openedWith = rotate->GetSpin().GetEdit()->GetText();
      if (option >= 0) rotate->GetDlgItemAs<CButton>(option == 0 ? IDC_ROTATE_OPTION0 : IDC_ROTATE_OPTION1)->Click();
      if (!seconds.empty()) rotate->GetSpin().TypeAsUser(seconds);
      rotate->GetDlgItemAs<CButton>(button)->Click();
      return IDCANCEL;
    });
  }
  std::unique_ptr<ResponderScope> responder;
  int openedOn = -1;
  std::string openedWith;
};

TEST_F(RotationSettingsTest, ThePagesRotationDialogSetsThePageSetAndItsTimer) {
  OpenPages({"A", "B", "C"});
  CMultiPageData* set = doc.GetMultiPageData();
  set->SetRotateTimer(3);
  AnswerRotation(1, "7", IDOK);
  view->SendMessage(WM_COMMAND, kCmdPageRotation, 0);
  EXPECT_EQ(openedOn, 0);
  EXPECT_EQ(openedWith, "3");
  EXPECT_TRUE(set->GetRotate());
  EXPECT_EQ(set->GetRotateTimer(), 7);
  EXPECT_EQ(view->GetPageRotationPeriod(), 7000u);

  AnswerRotation(0, "9", IDCANCEL);
  view->SendMessage(WM_COMMAND, kCmdPageRotation, 0);
  EXPECT_EQ(openedOn, 1);
  EXPECT_TRUE(set->GetRotate()) << "Cancel changes nothing";
  EXPECT_EQ(view->GetPageRotationPeriod(), 7000u);

  AnswerRotation(0, "", IDOK);
  view->SendMessage(WM_COMMAND, kCmdPageRotation, 0);
  EXPECT_FALSE(set->GetRotate());
  EXPECT_EQ(view->GetPageRotationPeriod(), 0u) << "off stops the timer";
}

TEST_F(RotationSettingsTest, OneSymbolForAllPagesAsksAndCancelStillDropsTheCurrentSymbol) {
  OpenPages({"A", "B"});
  CMultiPageData* set = doc.GetMultiPageData();
  std::vector<std::string> asked;
  int answer = IDCANCEL;
  ResponderScope scope([&](const ModalRequest& request) {
    asked.push_back(request.caption + "|" + request.text);
    return answer;
  });
  view->SendMessage(WM_COMMAND, kCmdPageSyncSymbol, 0);
  EXPECT_FALSE(set->GetSyncSymbol());
  answer = IDOK;
  view->SendMessage(WM_COMMAND, kCmdPageSyncSymbol, 0);
  EXPECT_TRUE(set->GetSyncSymbol());
  CCmdUI ui;
  ui.m_nID = kCmdPageSyncSymbol;
  view->UpdateCommand(ui);
  EXPECT_TRUE(ui.m_checked);
  set->SetCurrentSymbol("2330");
  answer = IDCANCEL;
  view->SendMessage(WM_COMMAND, kCmdPageSyncSymbol, 0);
  EXPECT_TRUE(set->GetSyncSymbol());
  EXPECT_EQ(set->GetCurrentSymbol(), "") << "cleared although the answer was Cancel";
  answer = IDOK;
  view->SendMessage(WM_COMMAND, kCmdPageSyncSymbol, 0);
  EXPECT_FALSE(set->GetSyncSymbol());
  const std::string on = LoadString(IDS_SYNC_SYMBOL_ON_CAPTION) + "|" + LoadString(IDS_SYNC_SYMBOL_ON_ASK);
  const std::string off = LoadString(IDS_SYNC_SYMBOL_OFF_CAPTION) + "|" + LoadString(IDS_SYNC_SYMBOL_OFF_ASK);
  EXPECT_EQ(asked, (std::vector<std::string>{on, on, off, off}));
  EXPECT_NE(on, off);
}

TEST_F(RotationSettingsTest, AFramesTabRotationDialogSetsItsPaneSetTimerAndModifiedLevel) {
  CMultiPageData pages;
  pages.InsertPage(-1, NamedPage("A", {PM_TICK, PM_NEWS}));
  OpenSet(pages);
  CPaneFrame* frame = view->GetActivePaneFrame();
  ASSERT_NE(frame, nullptr);
  EXPECT_TRUE(Enabled(ID_TAB_ROTATION));
  AnswerRotation(1, "4", IDOK);
  frame->SendMessage(WM_COMMAND, ID_TAB_ROTATION, 0);
  EXPECT_TRUE(frame->IsRotating());
  EXPECT_EQ(frame->GetRotateTime(), 4);
  EXPECT_EQ(frame->GetRotationPeriod(), 4000u);
  EXPECT_EQ(doc.GetModifiedLevel(), 2);
  AnswerRotation(0, "", IDOK);
  frame->SendMessage(WM_COMMAND, ID_TAB_ROTATION, 0);
  EXPECT_FALSE(frame->IsRotating());
  EXPECT_EQ(frame->GetRotationPeriod(), 0u);
  // Grey on a rotating page set and on a frame of one tab.
  doc.GetMultiPageData()->SetRotate(TRUE);
  EXPECT_FALSE(Enabled(ID_TAB_ROTATION));
  CloseView();
  OpenPages({"B"});
  EXPECT_FALSE(Enabled(ID_TAB_ROTATION));
}

}  // namespace
