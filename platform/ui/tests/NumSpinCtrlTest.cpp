// The decimal number entry of the dialogs: the edit that refuses what is not a number of its decimals as it is
// typed, and the spin arrows that step its number within a range.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <QLineEdit>
#include <QTest>

#include "platform/ui/Dialog.h"
#include "platform/ui/NumEdit.h"
#include "platform/ui/NumSpinCtrl.h"
#include "platform/ui/WndInternal.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace num_entry_test {

constexpr int kEditId = 1121;
constexpr int kSpinId = 1245;

// A dialog with the pair, recording the edit's notifications in order.
class NumHostDlg : public CDialog {
 public:
  NumHostDlg() : CDialog(901) {}
  CNumEdit edit;
  CNumSpinCtrl spin;
  std::vector<int> codes;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override { tpl.Caption("Numbers").Size(240, 80); }
  BOOL OnInitDialog() override {
    edit.Create(0, CRect(10, 10, 90, 32), this, kEditId);
    spin.Create(WS_VISIBLE, CRect(90, 10, 106, 32), this, kSpinId);
    spin.SetBuddy(&edit);
    spin.SetRange(0.5, 20);
    spin.SetDelta(0.5);
    spin.SetDecimals(1);
    spin.SetPos(2);
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == kEditId) codes.push_back(HIWORD(wParam));
    return CDialog::OnCommand(wParam, lParam);
  }
};

// Answers the modal runs of one test.
class AnswerScope {
 public:
  explicit AnswerScope(ModalResponder responder) { SetModalResponder(std::move(responder)); }
  ~AnswerScope() { SetModalResponder(nullptr); }
};

QLineEdit* LineOf(CWnd* edit) { return wndlayer::WidgetOf(edit)->findChild<QLineEdit*>(); }

TEST(NumEditTest, OnlyNumbersOfItsDecimalsAreTaken) {
  struct Case {
    const char* text;
    int decimals;
    bool taken;
  };
  for (const Case& c : {Case{"", 1, true}, Case{"20", 1, true}, Case{"2.", 1, true}, Case{".5", 1, true},
                        Case{"2.5", 1, true}, Case{"2.55", 1, false}, Case{"2.55", 2, true}, Case{"2.555", 2, false},
                        Case{"2.5", 0, false}, Case{"1.2.3", 3, false}, Case{"-1", 2, false}, Case{"1e3", 2, false},
                        Case{"1,5", 2, false}, Case{" 1", 2, false}})
    EXPECT_EQ(CNumEdit::IsNumberText(c.text, c.decimals), c.taken) << c.text << " with " << c.decimals;
}

TEST(NumEditTest, TypingThatMakesNoNumberIsRefusedAsItIsTypedAndTellsNothing) {
  NumHostDlg dlg;
  AnswerScope scope([&](const ModalRequest&) {
    QLineEdit* line = LineOf(&dlg.edit);
    EXPECT_EQ(dlg.edit.GetText(), "2.0") << "the spin's number with its one decimal";
    line->clear();
    dlg.codes.clear();
    // A second decimal, a letter and a second point are refused at once; the rest is taken.
    QTest::keyClicks(line, "12.55x.");
    EXPECT_EQ(dlg.edit.GetText(), "12.5");
    EXPECT_EQ(dlg.codes, (std::vector<int>{EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE, EN_UPDATE, EN_CHANGE,
                                           EN_UPDATE, EN_CHANGE}))
        << "each taken key tells the change before it tells it happened";
    dlg.codes.clear();
    EXPECT_FALSE(dlg.edit.TypeText("abc"));
    EXPECT_FALSE(dlg.edit.TypeText("3.25"));
    EXPECT_EQ(dlg.edit.GetText(), "12.5");
    EXPECT_TRUE(dlg.codes.empty());
    EXPECT_TRUE(dlg.edit.TypeText("7.5"));
    BOOL valid = FALSE;
    EXPECT_DOUBLE_EQ(dlg.edit.GetValue(&valid), 7.5);
    EXPECT_TRUE(valid);
    // Text the program sets is not checked, but a text that is no number never reads as one.
    dlg.edit.SetText("7,5");
    EXPECT_DOUBLE_EQ(dlg.edit.GetValue(&valid), 0);
    EXPECT_FALSE(valid);
    return IDCANCEL;
  });
  dlg.DoModal();
}

TEST(NumSpinCtrlTest, TheArrowsStepOnTheDeltasGridWithinTheRange) {
  NumHostDlg dlg;
  AnswerScope scope([&](const ModalRequest&) {
    struct Case {
      const char* start;
      int direction;
      const char* after;
    };
    for (const Case& c : {Case{"2.0", 1, "2.5"}, Case{"2.0", -1, "1.5"}, Case{"2.3", 1, "2.5"}, Case{"2.3", -1, "2.0"},
                          Case{"19.5", 1, "20.0"}, Case{"20.0", 1, "20.0"}, Case{"0.5", -1, "0.5"},
                          Case{"35", -1, "20.0"}, Case{"", 1, "0.5"}, Case{"0.1", -1, "0.5"}}) {
      dlg.edit.SetText(c.start);
      dlg.codes.clear();
      EXPECT_TRUE(dlg.spin.StepAsUser(c.direction)) << c.start;
      EXPECT_EQ(dlg.edit.GetText(), c.after) << c.start << " by " << c.direction;
      EXPECT_EQ(dlg.codes, (std::vector<int>{EN_UPDATE, EN_CHANGE})) << "a step is the user's change";
    }
    // SetPos brings the number into the range and tells nothing; GetPos reads what is typed, out of range too.
    dlg.codes.clear();
    dlg.spin.SetPos(25);
    EXPECT_EQ(dlg.edit.GetText(), "20.0");
    dlg.spin.SetPos(0.2);
    EXPECT_EQ(dlg.edit.GetText(), "0.5");
    EXPECT_TRUE(dlg.codes.empty());
    dlg.edit.TypeText("20.5");
    BOOL valid = FALSE;
    EXPECT_DOUBLE_EQ(dlg.spin.GetPos(&valid), 20.5);
    EXPECT_TRUE(valid);
    dlg.edit.SetText("");
    dlg.spin.GetPos(&valid);
    EXPECT_FALSE(valid);
    // A disabled spin does not step.
    dlg.spin.EnableWindow(FALSE);
    EXPECT_FALSE(dlg.spin.StepAsUser(1));
    return IDCANCEL;
  });
  dlg.DoModal();
}

TEST(NumSpinCtrlTest, AClickOnTheUpperArrowStepsUpAndOnTheLowerDown) {
  NumHostDlg dlg;
  AnswerScope scope([&](const ModalRequest&) {
    QWidget* arrows = wndlayer::WidgetOf(&dlg.spin);
    QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier, QPoint(8, 3));
    EXPECT_EQ(dlg.edit.GetText(), "2.5");
    QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier, QPoint(8, 19));
    QTest::mouseClick(arrows, Qt::LeftButton, Qt::NoModifier, QPoint(8, 19));
    EXPECT_EQ(dlg.edit.GetText(), "1.5");
    return IDCANCEL;
  });
  dlg.DoModal();
}

}  // namespace num_entry_test
