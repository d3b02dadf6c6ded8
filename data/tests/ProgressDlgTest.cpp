/*
 * Runs a progress dialog modally with a scripted responder in place of a user: DoModal calls the
 * responder, which moves the position and checks label, bar and running state before DoModal
 * returns. A hidden recording window owns the dialog and collects the notices sent to it, so
 * completion, cancelling and a plain close can be told apart by the result of DoModal together
 * with what the owner received.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "data/ProgressDlg.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/testing/RecordingWnd.h"
#include "platform/ui/testing/ResponderScope.h"

namespace {

TEST(ProgressDlgTest, PercentTextsAndCompletion) {
  CRecordingWnd owner(kWmQuoteBufferNotify);
  ASSERT_TRUE(owner.CreateHidden("QuotePane"));
  CProgressDlg dlg(200, &owner);
  // A percentage already in the label is replaced, and a label without one gets it appended: of
  // 200, position 50 turns "Loading: 45%" into "Loading: 25%", and 101 is shown as 50%.
  struct Step {
    const char* before;
    int position;
    const char* after;
    int bar;
  } steps[] = {{"Loading: 45%", 50, "Loading: 25%", 25},
               {"Loading", 101, "Loading: 50%", 50},
               {":odd", 10, ":odd: 5%", 5},
               {"Back", 0, "Back: 0%", 0}};
  ResponderScope scope([&](const ModalRequest&) {
    // The bar exists while the dialog runs, over 0 to 100, starting at 0.
    EXPECT_NE(dlg.GetProgressCtrl().GetSafeHwnd(), nullptr);
    int lower = -1, upper = -1;
    dlg.GetProgressCtrl().GetRange(lower, upper);
    EXPECT_EQ(lower, 0);
    EXPECT_EQ(upper, 100);
    EXPECT_EQ(dlg.GetPos(), 0);
    for (const Step& s : steps) {
      dlg.SetDlgItemText(kIdProgressText, s.before);
      dlg.SetProgress(s.position);
      EXPECT_EQ(dlg.GetDlgItemText(kIdProgressText), s.after) << s.before;
      EXPECT_EQ(dlg.GetPos(), s.bar) << s.before;
      EXPECT_TRUE(dlg.IsModalRunning());
    }
    EXPECT_TRUE(owner.received.empty());
    dlg.SetProgress(200);  // the total: the owner hears of it once and the dialog ends
    EXPECT_FALSE(dlg.IsModalRunning());
    // The dialog has already ended with IDOK, so this answer must not become the result of
    // DoModal.
    return IDCANCEL;
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(owner.received, std::vector<WPARAM>{kProgressCompleted});
  EXPECT_EQ(dlg.GetPos(), 100);
}

TEST(ProgressDlgTest, CancelTellsTheOwner) {
  CRecordingWnd owner(kWmQuoteBufferNotify);
  ASSERT_TRUE(owner.CreateHidden("QuotePane"));
  CProgressDlg dlg(10, &owner);
  ResponderScope scope([&](const ModalRequest&) {
    // The cancel command decides the result before the responder returns its IDOK.
    dlg.SendMessage(WM_COMMAND, IDCANCEL, 0);
    return IDOK;
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(owner.received, std::vector<WPARAM>{kProgressCancelled});
}

TEST(ProgressDlgTest, WithoutATotalNothingMoves) {
  CRecordingWnd owner(kWmQuoteBufferNotify);
  ASSERT_TRUE(owner.CreateHidden("QuotePane"));
  CProgressDlg dlg(&owner);  // total 0 until the owner sets one
  ResponderScope scope([&](const ModalRequest&) {
    const std::string before = dlg.GetDlgItemText(kIdProgressText);
    // Position 0 equals the total of 0 here, yet it must not count as completion.
    dlg.SetProgress(0);
    dlg.SetProgress(5);
    EXPECT_EQ(dlg.GetDlgItemText(kIdProgressText), before);
    EXPECT_EQ(dlg.GetPos(), 0);
    EXPECT_TRUE(dlg.IsModalRunning());
    dlg.m_total = 4;
    dlg.SetProgress(1);
    EXPECT_EQ(dlg.GetPos(), 25);
    // An argument of 0 leaves the dialog running; 1 ends it with IDOK.
    dlg.CloseOK(0);
    EXPECT_TRUE(dlg.IsModalRunning());
    dlg.CloseOK(1);
    EXPECT_FALSE(dlg.IsModalRunning());
    return IDCANCEL;
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  EXPECT_TRUE(owner.received.empty()) << "closing with CloseOK tells the owner nothing";
}

}  // namespace
