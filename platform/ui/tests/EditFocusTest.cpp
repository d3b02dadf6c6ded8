// An edit of a dialog tells the dialog when it gains and loses the keyboard focus, and while it loses it the
// window taking the focus is already the focus window.

#include <gtest/gtest.h>

#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

// Opens a modal dialog, moves the focus through its controls from the modal responder, and
// compares what the dialog heard with an expected list. OnCommand records each edit notification
// together with the focus window of that moment, so the order of events and the state during them
// are both checked.
constexpr int kFocusEditA = 110;
constexpr int kFocusEditB = 111;
constexpr int kFocusNotes = 112;
constexpr int kFocusButton = 113;

class FocusDlg : public CDialog {
 public:
  FocusDlg() : CDialog(901) {}
  struct Heard {
    int id;
    int code;
    CWnd* focus;  // the focus window when the notification came
  };
  std::vector<Heard> heard;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override {
    tpl.Caption("Focus").Size(300, 200);
    tpl.Edit(kFocusEditA, CRect(10, 10, 200, 30));
    tpl.Edit(kFocusEditB, CRect(10, 40, 200, 60));
    tpl.Edit(kFocusNotes, CRect(10, 70, 200, 120), ES_MULTILINE);
    tpl.Button(kFocusButton, "Other", CRect(10, 160, 80, 185));
    tpl.Button(IDCANCEL, "Cancel", CRect(180, 160, 250, 185));
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    const int code = HIWORD(wParam);
    // The control's id is in the low word of wParam and the notification code in the high word.
    // The focus window must be read here, since it may change again later.
    if (code == EN_SETFOCUS || code == EN_KILLFOCUS) heard.push_back({LOWORD(wParam), code, GetFocusWnd()});
    return CDialog::OnCommand(wParam, lParam);
  }
};

TEST(EditFocusTest, AnEditTellsItsDialogOfGainingAndLosingTheFocus) {
  FocusDlg dlg;
  bool ran = false;
  SetModalResponder([&](const ModalRequest&) {
    dlg.SetForegroundWindow();
    CWnd* a = dlg.GetDlgItem(kFocusEditA);
    CWnd* b = dlg.GetDlgItem(kFocusEditB);
    CWnd* notes = dlg.GetDlgItem(kFocusNotes);
    CWnd* button = dlg.GetDlgItem(kFocusButton);
    a->SetFocus();
    EXPECT_TRUE(SpinUntil([&] { return GetFocusWnd() == a; }));
    // Drops what was heard while the dialog opened and the first edit took the focus.
    dlg.heard.clear();
    b->SetFocus();
    notes->SetFocus();
    button->SetFocus();
    // The button is not an edit, so the list ends with the notes losing the focus.
    const std::vector<FocusDlg::Heard> expected = {
        {kFocusEditA, EN_KILLFOCUS, b},      {kFocusEditB, EN_SETFOCUS, b},
        {kFocusEditB, EN_KILLFOCUS, notes},  {kFocusNotes, EN_SETFOCUS, notes},
        {kFocusNotes, EN_KILLFOCUS, button},
    };
    EXPECT_EQ(dlg.heard.size(), expected.size());
    // EXPECT_EQ does not stop the test, so the loop is bounded by both sizes.
    for (size_t i = 0; i < expected.size() && i < dlg.heard.size(); ++i) {
      EXPECT_EQ(dlg.heard[i].id, expected[i].id) << i;
      EXPECT_EQ(dlg.heard[i].code, expected[i].code) << i;
      EXPECT_EQ(dlg.heard[i].focus, expected[i].focus) << i;
    }
    ran = true;
    return IDCANCEL;
  });
  dlg.DoModal();
  SetModalResponder(nullptr);
  EXPECT_TRUE(ran);
}

}  // namespace
