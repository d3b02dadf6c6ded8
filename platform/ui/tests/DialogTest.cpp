// Dialogs from a template laid out in code: controls by id, their notifications to the dialog, and the modal
// run driven through the modal seam or the real nested loop.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/tests/UiTestSupport.h"

namespace {

constexpr int kIdName = 100;
constexpr int kIdSecret = 101;
constexpr int kIdRemember = 102;
constexpr int kIdChoice = 103;
constexpr int kIdApply = 104;
constexpr int kIdNote = 105;

// A dialog with one control of each kind that records the WM_COMMAND notifications it receives.
class SampleDlg : public CDialog {
 public:
  SampleDlg() : CDialog(900) {}
  std::vector<std::pair<int, int>> commands;  // (id, code)
  bool postOkAtInit = false;
  bool endAtInit = false;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override {
    tpl.Caption("Sample").Size(300, 200);
    tpl.Edit(kIdName, CRect(10, 10, 200, 30));
    tpl.Edit(kIdSecret, CRect(10, 40, 200, 60), ES_PASSWORD);
    tpl.CheckBox(kIdRemember, "Remember", CRect(10, 70, 200, 90));
    tpl.ComboBox(kIdChoice, CRect(10, 100, 200, 120), CBS_DROPDOWNLIST);
    tpl.Static(kIdNote, "note", CRect(10, 130, 200, 150));
    tpl.Button(kIdApply, "Apply", CRect(10, 160, 80, 185));
    tpl.Button(IDOK, "OK", CRect(100, 160, 170, 185), BS_DEFPUSHBUTTON);
    tpl.Button(IDCANCEL, "Cancel", CRect(180, 160, 250, 185));
  }
  BOOL OnInitDialog() override {
    auto* combo = GetDlgItemAs<CComboBox>(kIdChoice);
    combo->SetItemData(combo->AddString("first"), 7);
    combo->SetItemData(combo->AddString("second"), 9);
    if (postOkAtInit) PostMessage(WM_COMMAND, IDOK, 0);
    if (endAtInit) EndDialog(55);
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
    return CDialog::OnCommand(wParam, lParam);
  }
};

// Installs a responder for one test and removes it afterwards.
class ResponderScope {
 public:
  explicit ResponderScope(ModalResponder responder) { SetModalResponder(std::move(responder)); }
  ~ResponderScope() { SetModalResponder(nullptr); }
};

TEST(DialogTest, ControlsByIdKeepWhatCodeSetsAndTellNothing) {
  SampleDlg dlg;
  bool asked = false;
  ResponderScope scope([&](const ModalRequest& request) {
    asked = true;
    EXPECT_EQ(request.kind, ModalRequest::Kind::Dialog);
    EXPECT_EQ(request.dialog, &dlg);
    EXPECT_TRUE(dlg.IsWindowVisible());
    // Every control of the template exists with its id; an id not in it gives nothing.
    for (int id : {kIdName, kIdSecret, kIdRemember, kIdChoice, kIdNote, kIdApply, IDOK, IDCANCEL}) {
      EXPECT_NE(dlg.GetDlgItem(id), nullptr) << id;
    }
    EXPECT_EQ(dlg.GetDlgItem(999), nullptr);
    EXPECT_EQ(dlg.GetDlgItemText(kIdNote), "note");
    dlg.SetDlgItemText(kIdName, "alice");
    dlg.SetDlgItemText(kIdSecret, "pw");
    EXPECT_EQ(dlg.GetDlgItemText(kIdName), "alice");
    EXPECT_EQ(dlg.GetDlgItemText(kIdSecret), "pw");  // hidden on screen, readable by the program
    EXPECT_EQ(dlg.IsDlgButtonChecked(kIdRemember), BST_UNCHECKED);
    dlg.CheckDlgButton(kIdRemember, BST_CHECKED);
    EXPECT_EQ(dlg.IsDlgButtonChecked(kIdRemember), BST_CHECKED);
    auto* combo = dlg.GetDlgItemAs<CComboBox>(kIdChoice);
    EXPECT_EQ(combo->GetCount(), 2);
    EXPECT_EQ(combo->GetCurSel(), CB_ERR);  // adding selects nothing
    EXPECT_EQ(combo->SetCurSel(1), 1);
    EXPECT_EQ(combo->GetItemData(combo->GetCurSel()), 9u);
    EXPECT_EQ(combo->GetLBText(0), "first");
    EXPECT_EQ(combo->SetCurSel(5), CB_ERR);
    EXPECT_EQ(combo->GetCurSel(), CB_ERR);
    // A text of a static control is no button: asking its check state gives unchecked.
    EXPECT_EQ(dlg.IsDlgButtonChecked(kIdNote), BST_UNCHECKED);
    // Nothing set from code reached the dialog as a notification.
    EXPECT_TRUE(dlg.commands.empty());
    return IDCANCEL;
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(asked);
  EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);  // the window is gone after the run
  EXPECT_EQ(dlg.GetDlgItem(kIdName), nullptr);
}

TEST(DialogTest, UserActionsReachTheDialogAsCommands) {
  SampleDlg dlg;
  ResponderScope scope([&](const ModalRequest&) {
    dlg.GetDlgItemAs<CButton>(kIdApply)->Click();
    dlg.GetDlgItemAs<CButton>(kIdRemember)->Click();
    EXPECT_EQ(dlg.IsDlgButtonChecked(kIdRemember), BST_CHECKED);  // a click toggles a check box
    dlg.GetDlgItemAs<CComboBox>(kIdChoice)->SelectAsUser(1);
    dlg.GetDlgItemAs<CEdit>(kIdName)->TypeText("bob");
    // A disabled or hidden button ignores clicks.
    dlg.GetDlgItem(kIdApply)->EnableWindow(FALSE);
    EXPECT_FALSE(dlg.GetDlgItem(kIdApply)->IsWindowEnabled());
    dlg.GetDlgItemAs<CButton>(kIdApply)->Click();
    dlg.GetDlgItem(kIdApply)->EnableWindow(TRUE);
    dlg.GetDlgItem(kIdApply)->ShowWindow(SW_HIDE);
    EXPECT_FALSE(dlg.GetDlgItem(kIdApply)->IsWindowVisible());
    dlg.GetDlgItemAs<CButton>(kIdApply)->Click();
    // The OK button ends the dialog through OnOK.
    dlg.GetDlgItemAs<CButton>(IDOK)->Click();
    EXPECT_FALSE(dlg.IsModalRunning());
    return IDCANCEL;  // too late: the dialog ended with IDOK already
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  const std::vector<std::pair<int, int>> expected = {{kIdApply, BN_CLICKED},
                                                     {kIdRemember, BN_CLICKED},
                                                     {kIdChoice, CBN_SELCHANGE},
                                                     {kIdName, EN_CHANGE},
                                                     {IDOK, BN_CLICKED}};
  EXPECT_EQ(dlg.commands, expected);
}

TEST(DialogTest, ResponderCanLetTheDialogRunUntilItEndsItself) {
  SampleDlg dlg;
  dlg.postOkAtInit = true;
  ResponderScope scope([&](const ModalRequest&) {
    // The command posted during the start is handled by the loop, as a person's wait would let it.
    EXPECT_TRUE(PumpMessagesUntil([&] { return !dlg.IsModalRunning(); }, 5000));
    return IDCANCEL;
  });
  EXPECT_EQ(dlg.DoModal(), IDOK);
  ASSERT_FALSE(dlg.commands.empty());
  EXPECT_EQ(dlg.commands.back(), std::make_pair(IDOK, static_cast<int>(BN_CLICKED)));
}

TEST(DialogTest, EndedDuringStartNeverShowsNorAsks) {
  SampleDlg dlg;
  dlg.endAtInit = true;
  bool asked = false;
  ResponderScope scope([&](const ModalRequest&) {
    asked = true;
    return IDCANCEL;
  });
  EXPECT_EQ(dlg.DoModal(), 55);
  EXPECT_FALSE(asked);
}

TEST(DialogTest, RealNestedLoopRunsPostedCommands) {
  // No responder: the dialog's own event loop runs and the command posted at the start ends it.
  SetModalResponderRequired(false);
  SampleDlg dlg;
  dlg.postOkAtInit = true;
  const INT_PTR result = dlg.DoModal();
  SetModalResponderRequired(true);
  EXPECT_EQ(result, IDOK);
}

TEST(DialogTest, ClosingTheWindowCancels) {
  SampleDlg dlg;
  ResponderScope scope([&](const ModalRequest&) {
    dlg.SendMessage(WM_CLOSE);
    EXPECT_FALSE(dlg.IsModalRunning());
    return IDOK;
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

}  // namespace
