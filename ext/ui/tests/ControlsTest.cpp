// The busy progress bar and the edit with a balloon tip on the offscreen platform.

#include <gtest/gtest.h>

#include "ext/ui/BalloonEdit.h"
#include "ext/ui/ProgressCtrlEx.h"
#include "platform/ui/BalloonHelp.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"

namespace {

constexpr int kEditA = 6511;
constexpr int kEditB = 6512;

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
  dlg.a.SetBalloonTip("密碼規則", "請輸入英文字母與數字", 0);
  dlg.b.SetBalloonTip("確認", "再輸入一次", 200);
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
      EXPECT_GT(tip->GetAnchorPoint().x, edit.left);
      EXPECT_LT(tip->GetAnchorPoint().x, edit.right);
    }
    // The focus moves on: the first tip closes, the second opens and closes itself after its time.
    dlg.SetForegroundWindow();
    dlg.b.SetFocus();
    EXPECT_TRUE(PumpMessagesUntil([&] { return dlg.b.IsBalloonTipShown() != FALSE; }, 5000));
    EXPECT_FALSE(dlg.a.IsBalloonTipShown());
    EXPECT_TRUE(PumpMessagesUntil([&] { return dlg.b.IsBalloonTipShown() == FALSE; }, 5000));
    // The owner hides a tip (the dialog moved).
    EXPECT_TRUE(dlg.a.ShowBalloonTip());
    dlg.a.HideBalloonTip();
    EXPECT_FALSE(dlg.a.IsBalloonTipShown());
    return IDCANCEL;
  });
  dlg.DoModal();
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
    EXPECT_TRUE(bar.Start());
    EXPECT_EQ(bar.IsRunning() != FALSE, c.runs) << c.mode;
    bar.End();
    EXPECT_FALSE(bar.IsRunning());
    bar.End();  // a second end is harmless
  }
  host.DestroyWindow();
}

}  // namespace
