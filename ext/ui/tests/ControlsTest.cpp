// The busy progress bar and the edit with a balloon tip on the offscreen platform.

#include <gtest/gtest.h>

#include "ext/ui/BalloonEdit.h"
#include "ext/ui/DeltaSpinBox.h"
#include "ext/ui/ProgressCtrlEx.h"
#include "platform/ui/BalloonHelp.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"

namespace {

constexpr int kEditA = 6511;
constexpr int kEditB = 6512;

// The edits are members, so the test can set their tips before the dialog opens; their windows
// come into being in OnInitDialog, while DoModal runs.
class BalloonHost : public CDialog {
 public:
  BalloonHost() : CDialog(370) {}
  CBalloonEdit a;
  CBalloonEdit b;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override { tpl.Size(300, 160); }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    a.Create(this, kEditA, CRect(10, 10, 200, 34), ES_PASSWORD);
    b.Create(this, kEditB, CRect(10, 60, 200, 84));
    return TRUE;
  }
};

TEST(BalloonEditTest, TheTipOpensWithTheFocusBelowTheEditAndClosesWhenItLeavesOrTimesOut) {
  BalloonHost dlg;
  bool ran = false;
  // The tip of a has a time of 0 and is closed below by the focus moving on or by its owner; the
  // 200 of b lets its tip close while b still has the focus.
  dlg.a.SetBalloonTip("密碼規則", "請輸入英文字母與數字", 0);
  dlg.b.SetBalloonTip("確認", "再輸入一次", 200);
  // The checks need live windows, so they run inside the modal call. The flag ran proves that they
  // did: without it the test would pass even if the responder were never called.
  SetModalResponder([&](const ModalRequest&) {
    ran = true;
    EXPECT_EQ(dlg.GetDlgItem(kEditA), &dlg.a);
    dlg.SetForegroundWindow();
    dlg.b.SetFocus();
    EXPECT_TRUE(dlg.b.IsBalloonTipShown());
    // The offscreen platform activates every window it shows, the balloon too (a desktop does not): the
    // dialog takes the activation back before the focus moves on.
    dlg.SetForegroundWindow();
    dlg.a.SetFocus();
    EXPECT_TRUE(PumpMessagesUntil([&] { return dlg.a.IsBalloonTipShown() != FALSE; }, 5000));
    if (const CBalloonHelp* tip = dlg.a.GetBalloon()) {
      EXPECT_EQ(tip->GetTitle(), "密碼規則");
      EXPECT_EQ(tip->GetContent(), "請輸入英文字母與數字");
      CRect edit;
      dlg.a.GetWindowRect(&edit);
      EXPECT_EQ(tip->GetAnchorPoint().y, edit.bottom) << "the tail points at the edit's bottom edge";
      // The horizontal place of the tail is left open; it just has to lie strictly between the
      // edit's sides.
      EXPECT_GT(tip->GetAnchorPoint().x, edit.left);
      EXPECT_LT(tip->GetAnchorPoint().x, edit.right);
    }
    // The focus moves on: the first tip closes, the second opens and closes itself after its time.
    dlg.SetForegroundWindow();
    dlg.b.SetFocus();
    EXPECT_TRUE(PumpMessagesUntil([&] { return dlg.b.IsBalloonTipShown() != FALSE; }, 5000));
    // Checked without a further wait: once the tip of b shows, that of a must already be gone.
    EXPECT_FALSE(dlg.a.IsBalloonTipShown());
    EXPECT_TRUE(PumpMessagesUntil([&] { return dlg.b.IsBalloonTipShown() == FALSE; }, 5000));
    // The owner hides a tip (the dialog moved).
    EXPECT_TRUE(dlg.a.ShowBalloonTip());
    dlg.a.HideBalloonTip();
    EXPECT_FALSE(dlg.a.IsBalloonTipShown());
    return IDCANCEL;
  });
  dlg.DoModal();
  // The responder holds references to this test's locals, so it must not stay set after they go.
  SetModalResponder(nullptr);
  EXPECT_TRUE(ran);
  CBalloonEdit bare;
  bare.SetBalloonTip("t", "x", 0);
  EXPECT_FALSE(bare.ShowBalloonTip()) << "no window, no tip";
}

TEST(ProgressCtrlExTest, BusyModeRunsBetweenStartAndEndAndPositionModeNever) {
  CWnd host;
  ASSERT_TRUE(host.Create("BarHost", "bar", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 80), nullptr, 0));
  CProgressCtrlEx bar(16, 0);
  EXPECT_FALSE(bar.Start()) << "no window yet";
  ASSERT_TRUE(bar.Create(&host, 1152, CRect(10, 34, 290, 50)));
  struct Case {
    int mode;
    bool runs;
  };
  for (const Case c : {Case{CProgressCtrlEx::kModeBusy, true}, Case{CProgressCtrlEx::kModePosition, false}}) {
    bar.SetMode(c.mode);
    // Start succeeds in both modes, so its result does not tell whether the bar moves; IsRunning
    // does. Position mode comes second, on the same bar, which also shows that nothing of the busy
    // run is left over.
    EXPECT_TRUE(bar.Start());
    EXPECT_EQ(bar.IsRunning() != FALSE, c.runs) << c.mode;
    bar.End();
    EXPECT_FALSE(bar.IsRunning());
    bar.End();  // a second end is harmless
  }
  host.DestroyWindow();
}

constexpr int kThresholdSpin = 1121;

class ThresholdHost : public CDialog {
 public:
  ThresholdHost() : CDialog(371) {}
  CDeltaSpinBox spin;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override { tpl.Size(200, 80); }
  BOOL OnInitDialog() override {
    CDialog::OnInitDialog();
    spin.Create(WS_CHILD | WS_VISIBLE, CRect(10, 10, 120, 34), this, kThresholdSpin);
    return TRUE;
  }
};

TEST(DeltaSpinBoxTest, ArrowsStepByTheDeltaWithinTheRangeAndTheExchangeIsTheNumberBoxs) {
  ThresholdHost dlg;
  bool ran = false;
  SetModalResponder([&](const ModalRequest& request) {
    // A message box raised during the checks comes to this same responder. Answering it at once
    // keeps the checks from starting again inside themselves.
    if (request.kind == ModalRequest::Kind::MessageBox) return IDOK;
    ran = true;
    struct Row {
      int delta;
      int decimals;
      int start;
      int up;
      int down;
    };
    // Range 0..10000 throughout; a delta below one steps by one.
    const Row rows[] = {{50, 0, 100, 150, 50}, {500, 0, 9800, 10000, 9300}, {5, 2, 20, 25, 15},
                        {0, 0, 7, 8, 6},       {-3, 0, 7, 8, 6},            {50, 0, 30, 80, 0}};
    // The second row meets the upper end: 9800 + 500 = 10300 becomes 10000. The last meets the
    // lower end: 30 - 50 = -20 becomes 0. The third shows that two decimals do not scale the
    // delta: 20 goes to 25 and 15. Deltas of 0 and -3 both move 7 to 8 and 6.
    for (const Row& row : rows) {
      SCOPED_TRACE(row.delta);
      int value = row.start;
      CDataExchange fill(&dlg, FALSE);
      // Filling comes before the steps, as it hands the box the range, the decimals and the start
      // value they work from.
      DDX_DeltaSpinBox(&fill, kThresholdSpin, dlg.spin, 0, 10000, row.decimals, value);
      dlg.spin.SetDelta(row.delta);
      EXPECT_EQ(dlg.spin.GetDelta(), row.delta < 1 ? 1 : row.delta);
      EXPECT_TRUE(dlg.spin.StepAsUser(1));
      EXPECT_EQ(dlg.spin.GetValue(), row.up);
      // Back to the start, so that the down step is not taken from the stepped-up number: the
      // second row expects 9800 - 500 = 9300, not 10000 - 500 = 9500.
      dlg.spin.SetValue(row.start);
      EXPECT_TRUE(dlg.spin.StepAsUser(-1));
      EXPECT_EQ(dlg.spin.GetValue(), row.down);
      CDataExchange save(&dlg, TRUE);
      DDX_DeltaSpinBox(&save, kThresholdSpin, dlg.spin, 0, 10000, row.decimals, value);
      // The check follows the transfer, and the end of the range itself passes: the last row saves
      // 0 without failing.
      DDV_MinMaxDeltaSpinBox(&save, kThresholdSpin, dlg.spin, 0, 10000, row.decimals, value);
      EXPECT_FALSE(save.Failed());
      EXPECT_EQ(value, row.down) << "saving takes the stepped number";
    }
    // A threshold typed outside the range the page checks is refused and the field kept.
    dlg.spin.SetDP(0);
    dlg.spin.TypeAsUser("20000");
    // 400 differs from both the typed 20000 and the range's end of 10000, so a refused number
    // written back, whole or cut to the range, would show.
    int value = 400;
    CDataExchange save(&dlg, TRUE);
    DDX_DeltaSpinBox(&save, kThresholdSpin, dlg.spin, 0, 10000, 0, value);
    DDV_MinMaxDeltaSpinBox(&save, kThresholdSpin, dlg.spin, 0, 10000, 0, value);
    EXPECT_TRUE(save.Failed());
    EXPECT_EQ(value, 400);
    return IDCANCEL;
  });
  dlg.DoModal();
  SetModalResponder(nullptr);
  EXPECT_TRUE(ran);
}

}  // namespace
