// Dialogs from a template laid out in code: controls by id, their notifications to the dialog, and the modal
// run driven through the modal seam or the real nested loop.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "platform/ui/Bitmap.h"
#include "platform/ui/DC.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/Wait.h"
#include "platform/ui/WndInternal.h"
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
  explicit SampleDlg(CWnd* owner = nullptr) : CDialog(900, owner) {}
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
class DialogResponderScope {
 public:
  explicit DialogResponderScope(ModalResponder responder) { SetModalResponder(std::move(responder)); }
  ~DialogResponderScope() { SetModalResponder(nullptr); }
};

TEST(DialogTest, ControlsByIdKeepWhatCodeSetsAndTellNothing) {
  SampleDlg dlg;
  bool asked = false;
  DialogResponderScope scope([&](const ModalRequest& request) {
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

TEST(DialogTest, AControlsWindowTextIsTheTextItShows) {
  // As on Windows: SetWindowText on a control shows the text in it, and GetWindowText reads what it holds now,
  // the user's typing included; neither is told to the dialog as a user action.
  SampleDlg dlg;
  DialogResponderScope scope([&](const ModalRequest&) {
    struct Row {
      int id;
      const char* text;
    };
    for (const Row& row : {Row{kIdName, "600.00"}, Row{kIdSecret, "pw"}, Row{kIdNote, "note 2"},
                           Row{kIdApply, "Go"}, Row{kIdRemember, "Keep"}}) {
      CWnd* control = dlg.GetDlgItem(row.id);
      control->SetWindowText(row.text);
      QWidget* widget = wndlayer::WidgetOf(control);
      QString shown;
      if (auto* edit = widget->findChild<QLineEdit*>()) shown = edit->text();
      else if (auto* label = widget->findChild<QLabel*>()) shown = label->text();
      else if (auto* button = widget->findChild<QAbstractButton*>()) shown = button->text();
      EXPECT_EQ(shown.toStdString(), row.text) << row.id;
      EXPECT_EQ(control->GetWindowText(), row.text) << row.id;
      EXPECT_EQ(dlg.GetDlgItemText(row.id), row.text) << row.id;
    }
    auto* edit = wndlayer::WidgetOf(dlg.GetDlgItem(kIdName))->findChild<QLineEdit*>();
    edit->clear();
    QTest::keyClicks(edit, "25");
    EXPECT_EQ(dlg.GetDlgItem(kIdName)->GetWindowText(), "25") << "what the user typed";
    const auto changes = std::count(dlg.commands.begin(), dlg.commands.end(), std::make_pair(kIdName, int{EN_CHANGE}));
    EXPECT_EQ(changes, 2) << "only the user's two keys are told";
    return IDCANCEL;
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}

TEST(DialogTest, UserActionsReachTheDialogAsCommands) {
  SampleDlg dlg;
  DialogResponderScope scope([&](const ModalRequest&) {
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
  DialogResponderScope scope([&](const ModalRequest&) {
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
  DialogResponderScope scope([&](const ModalRequest&) {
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
  DialogResponderScope scope([&](const ModalRequest&) {
    dlg.SendMessage(WM_CLOSE);
    EXPECT_FALSE(dlg.IsModalRunning());
    return IDOK;
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
}


// A window that destroys itself when told to, as a main frame goes when the program ends under an open dialog.
class GoingOwnerWnd : public CWnd {
 public:
  static constexpr UINT kGo = WM_USER + 7;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message != kGo) return CWnd::WindowProc(message, wParam, lParam);
    DestroyWindow();
    return 0;
  }
};

TEST(DialogTest, AModalRunEndsCancelledWhenItsOwnerGoes) {
  // The real nested loop: the owner goes while the dialog runs (the program ending under it), and the run ends
  // instead of keeping the program in a loop whose windows are gone.
  SetModalResponderRequired(false);
  GoingOwnerWnd owner;
  ASSERT_TRUE(owner.CreateEx(0, "GoingOwner", "owner", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 300), nullptr, 0));
  owner.ShowWindow(SW_SHOW);
  SampleDlg dlg(&owner);
  owner.PostMessage(GoingOwnerWnd::kGo, 0, 0);
  const INT_PTR result = dlg.DoModal();
  SetModalResponderRequired(true);
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(owner.GetSafeHwnd(), nullptr);
  EXPECT_EQ(dlg.GetSafeHwnd(), nullptr);
}

// The keys of a Windows dialog, pressed on the real Qt controls of a running dialog.
enum class KeyTarget { LineEdit, MultiLine, CheckBox, ApplyButton, OkButton, OwnWindow, OwnList };

// A window of the dialog's own making (not of its template) that keeps the keys it hears.
class KeyTakingWnd : public CWnd {
 public:
  std::vector<UINT> keys;

 protected:
  void OnKeyDown(UINT ch, UINT, UINT) override { keys.push_back(ch); }
};

class KeysDlg : public SampleDlg {
 public:
  bool okDisabled = false;
  KeyTakingWnd own;
  CListBox ownList;  // a standard control made at run time, not in the template

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override {
    SampleDlg::BuildTemplate(tpl);
    tpl.Caption("Keys");
    tpl.Edit(kIdMemo, CRect(210, 10, 290, 120), ES_MULTILINE);
  }
  BOOL OnInitDialog() override {
    if (okDisabled) GetDlgItem(IDOK)->EnableWindow(FALSE);
    own.Create("KeysOwn", "own window", WS_CHILD | WS_VISIBLE, CRect(210, 130, 290, 150), this, 107);
    ownList.CreateListBox(this, 108, CRect(210, 152, 290, 190));
    ownList.AddString("row");
    return SampleDlg::OnInitDialog();
  }

 public:
  static constexpr int kIdMemo = 106;
};

QWidget* KeyTargetWidget(KeyTarget target) {
  QWidget* top = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->windowTitle() == "Keys" && w->isVisible()) top = w;
  if (top == nullptr) return nullptr;
  switch (target) {
    case KeyTarget::LineEdit:
      for (QLineEdit* edit : top->findChildren<QLineEdit*>())
        if (edit->echoMode() == QLineEdit::Normal) return edit;
      return nullptr;
    case KeyTarget::MultiLine: return top->findChild<QPlainTextEdit*>();
    case KeyTarget::CheckBox: return top->findChild<QCheckBox*>();
    case KeyTarget::OwnList: return top->findChild<QListWidget*>();
    case KeyTarget::OwnWindow:
      for (QWidget* child : top->findChildren<QWidget*>())
        if (child->windowTitle() == "own window") return child;
      return nullptr;
    case KeyTarget::ApplyButton:
    case KeyTarget::OkButton:
      for (QPushButton* button : top->findChildren<QPushButton*>())
        if (button->text() == (target == KeyTarget::OkButton ? "OK" : "Apply")) return button;
      return nullptr;
  }
  return nullptr;
}

TEST(DialogKeysTest, EnterRunsOkAndEscRunsCancelUnlessTheFocusTakesTheKey) {
  constexpr int kStillRunning = 77;  // the responder's answer: the key did not end the dialog
  struct Row {
    const char* what;
    KeyTarget target;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    bool okDisabled;
    int expected;
    std::vector<std::pair<int, int>> commands;
  };
  const std::vector<Row> rows = {
      {"Enter in an edit", KeyTarget::LineEdit, Qt::Key_Return, Qt::NoModifier, false, IDOK, {{IDOK, BN_CLICKED}}},
      {"keypad Enter in an edit", KeyTarget::LineEdit, Qt::Key_Enter, Qt::KeypadModifier, false, IDOK,
       {{IDOK, BN_CLICKED}}},
      {"Enter on a check box", KeyTarget::CheckBox, Qt::Key_Return, Qt::NoModifier, false, IDOK,
       {{IDOK, BN_CLICKED}}},
      {"Enter on the OK button", KeyTarget::OkButton, Qt::Key_Return, Qt::NoModifier, false, IDOK,
       {{IDOK, BN_CLICKED}}},
      {"Enter on another button presses it", KeyTarget::ApplyButton, Qt::Key_Return, Qt::NoModifier, false,
       kStillRunning, {{kIdApply, BN_CLICKED}}},
      {"Enter in a multi-line edit", KeyTarget::MultiLine, Qt::Key_Return, Qt::NoModifier, false, kStillRunning, {}},
      {"Enter with OK disabled", KeyTarget::LineEdit, Qt::Key_Return, Qt::NoModifier, true, kStillRunning, {}},
      {"Ctrl+Enter is no dialog key", KeyTarget::LineEdit, Qt::Key_Return, Qt::ControlModifier, false,
       kStillRunning, {}},
      {"Enter in a window of the dialog's own", KeyTarget::OwnWindow, Qt::Key_Return, Qt::NoModifier, false,
       kStillRunning, {}},
      {"Esc in a window of the dialog's own", KeyTarget::OwnWindow, Qt::Key_Escape, Qt::NoModifier, false,
       kStillRunning, {}},
      {"Esc in an edit", KeyTarget::LineEdit, Qt::Key_Escape, Qt::NoModifier, false, IDCANCEL,
       {{IDCANCEL, BN_CLICKED}}},
      {"Esc in a multi-line edit", KeyTarget::MultiLine, Qt::Key_Escape, Qt::NoModifier, false, IDCANCEL,
       {{IDCANCEL, BN_CLICKED}}},
      {"Esc on a button", KeyTarget::ApplyButton, Qt::Key_Escape, Qt::NoModifier, false, IDCANCEL,
       {{IDCANCEL, BN_CLICKED}}},
      {"Esc in a list the dialog made", KeyTarget::OwnList, Qt::Key_Escape, Qt::NoModifier, false, IDCANCEL,
       {{IDCANCEL, BN_CLICKED}}},
      {"Enter in a list the dialog made", KeyTarget::OwnList, Qt::Key_Return, Qt::NoModifier, false, kStillRunning,
       {}},
  };
  for (const Row& row : rows) {
    KeysDlg dlg;
    dlg.okDisabled = row.okDisabled;
    bool sent = false;
    DialogResponderScope scope([&](const ModalRequest&) {
      QWidget* target = KeyTargetWidget(row.target);
      EXPECT_NE(target, nullptr) << row.what;
      if (target == nullptr) return -2;
      QTest::keyClick(target, row.key, row.modifiers);
      sent = true;
      return kStillRunning;
    });
    EXPECT_EQ(dlg.DoModal(), row.expected) << row.what;
    EXPECT_TRUE(sent) << row.what;
    EXPECT_EQ(dlg.commands, row.commands) << row.what;
    if (row.target == KeyTarget::OwnWindow) {
      const UINT vk = row.key == Qt::Key_Escape ? VK_ESCAPE : VK_RETURN;
      EXPECT_EQ(dlg.own.keys, std::vector<UINT>{vk}) << row.what;
    }
  }
}

TEST(DialogKeysTest, AMultiLineEditKeepsEnterAsANewLine) {
  KeysDlg dlg;
  std::string text;
  DialogResponderScope scope([&](const ModalRequest&) {
    QWidget* memo = KeyTargetWidget(KeyTarget::MultiLine);
    EXPECT_NE(memo, nullptr);
    if (memo == nullptr) return -2;
    QTest::keyClicks(memo, "ab");
    QTest::keyClick(memo, Qt::Key_Return);
    QTest::keyClicks(memo, "c");
    text = dlg.GetDlgItemText(KeysDlg::kIdMemo);
    return IDCANCEL;
  });
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(text.find('\n'), 2u) << text;
  EXPECT_NE(text.find('c'), std::string::npos) << text;
}

}  // namespace

namespace {

// A dialog that takes Enter and Esc before dispatch while its name edit has the focus, as a page catching Enter
// in a field does, and notes every key offered to it with the window that had the focus.
class PreTranslatingDlg : public KeysDlg {
 public:
  bool takeKeys = true;
  std::vector<std::pair<HWND, UINT>> offered;

  BOOL PreTranslateMessage(MSG* msg) override {
    if (msg->message != WM_KEYDOWN) return KeysDlg::PreTranslateMessage(msg);
    offered.emplace_back(msg->hwnd, static_cast<UINT>(msg->wParam));
    CWnd* name = GetDlgItem(kIdName);
    return takeKeys && name != nullptr && msg->hwnd == name->GetSafeHwnd() ? TRUE : FALSE;
  }
};

TEST(DialogKeysTest, TheFocusedControlsParentsSeeEnterAndEscFirst) {
  constexpr int kStillRunning = 78;
  struct Row {
    const char* what;
    Qt::Key key;
    bool takeKeys;
    int expected;
    std::vector<std::pair<int, int>> commands;
  };
  const Row rows[] = {
      {"Enter taken by the dialog", Qt::Key_Return, true, kStillRunning, {}},
      {"Esc taken by the dialog", Qt::Key_Escape, true, kStillRunning, {}},
      {"Enter left alone runs OK", Qt::Key_Return, false, IDOK, {{IDOK, BN_CLICKED}}},
      {"Esc left alone runs Cancel", Qt::Key_Escape, false, IDCANCEL, {{IDCANCEL, BN_CLICKED}}},
  };
  for (const Row& row : rows) {
    PreTranslatingDlg dlg;
    dlg.takeKeys = row.takeKeys;
    HWND edit = nullptr;
    DialogResponderScope scope([&](const ModalRequest&) {
      QWidget* target = KeyTargetWidget(KeyTarget::LineEdit);
      EXPECT_NE(target, nullptr) << row.what;
      if (target == nullptr) return -2;
      edit = dlg.GetDlgItem(kIdName)->GetSafeHwnd();
      QTest::keyClick(target, row.key);
      return kStillRunning;
    });
    EXPECT_EQ(dlg.DoModal(), row.expected) << row.what;
    EXPECT_EQ(dlg.commands, row.commands) << row.what;
    const UINT vk = row.key == Qt::Key_Escape ? VK_ESCAPE : VK_RETURN;
    // Offered once, with the edit that had the focus, whether the dialog took it or not.
    EXPECT_EQ(dlg.offered, (std::vector<std::pair<HWND, UINT>>{{edit, vk}})) << row.what;
  }
}

// A check box drawn as a push button: it is a push button that a click checks and a second click clears, and
// the dialog reads and sets its check as any check box's.
TEST(DialogTest, APushLikeCheckBoxIsAPushButtonThatStaysDownWhileChecked) {
  constexpr int kIdFilter = 110;
  class FilterDlg : public CDialog {
   public:
    FilterDlg() : CDialog(901) {}

   protected:
    void BuildTemplate(CDialogTemplate& tpl) override {
      tpl.Caption("Filter").Size(200, 80);
      tpl.Button(kIdFilter, "Orders", CRect(10, 10, 90, 35), BS_AUTOCHECKBOX | BS_PUSHLIKE);
    }
  } dlg;
  ASSERT_TRUE(dlg.Create(901, nullptr));
  auto* face = wndlayer::WidgetOf(dlg.GetDlgItem(kIdFilter))->findChild<QPushButton*>();
  ASSERT_NE(face, nullptr) << "drawn as a push button";
  EXPECT_TRUE(face->isCheckable());
  EXPECT_EQ(dlg.IsDlgButtonChecked(kIdFilter), BST_UNCHECKED);
  dlg.GetDlgItemAs<CButton>(kIdFilter)->Click();
  EXPECT_EQ(dlg.IsDlgButtonChecked(kIdFilter), BST_CHECKED);
  EXPECT_TRUE(face->isChecked()) << "down while checked";
  dlg.GetDlgItemAs<CButton>(kIdFilter)->Click();
  EXPECT_EQ(dlg.IsDlgButtonChecked(kIdFilter), BST_UNCHECKED);
  dlg.CheckDlgButton(kIdFilter, BST_CHECKED);
  EXPECT_TRUE(face->isChecked());
  dlg.DestroyWindow();
}

// A push button's picture stands before its caption at the size asked and goes again with a null one.
TEST(DialogTest, APushButtonsPictureIsDrawnAtItsSizeUntilTakenAway) {
  constexpr int kIdWarn = 111;
  class WarnDlg : public CDialog {
   public:
    WarnDlg() : CDialog(902) {}

   protected:
    void BuildTemplate(CDialogTemplate& tpl) override {
      tpl.Caption("Warn").Size(200, 80);
      tpl.Button(kIdWarn, "Warn", CRect(10, 10, 150, 40));
    }
  } dlg;
  ASSERT_TRUE(dlg.Create(902, nullptr));
  auto* button = dlg.GetDlgItemAs<CButton>(kIdWarn);
  ASSERT_NE(button, nullptr);
  auto* face = wndlayer::WidgetOf(button)->findChild<QPushButton*>();
  ASSERT_NE(face, nullptr);
  CBitmap picture;
  ASSERT_TRUE(picture.CreateScreenBitmap(15, 15));
  {
    CDC dc;
    ASSERT_TRUE(dc.CreateCompatibleDC(nullptr));
    dc.SelectObject(&picture);
    dc.FillSolidRect(CRect(0, 0, 15, 15), RGB(255, 0, 0));
  }
  auto redPixels = [&] {
    const QImage shot = face->grab().toImage();
    int red = 0;
    for (int y = 0; y < shot.height(); ++y)
      for (int x = 0; x < shot.width(); ++x)
        if (shot.pixel(x, y) == qRgb(255, 0, 0)) ++red;
    return red;
  };
  EXPECT_EQ(button->GetImageSize(), CSize(0, 0));
  EXPECT_EQ(redPixels(), 0);
  ASSERT_TRUE(button->SetImage(&picture, CSize(15, 15)));
  EXPECT_EQ(button->GetImageSize(), CSize(15, 15));
  EXPECT_GE(redPixels(), 15 * 15 / 2) << "the picture is drawn";
  ASSERT_TRUE(button->SetImage(nullptr, CSize(15, 15)));
  EXPECT_EQ(button->GetImageSize(), CSize(0, 0));
  EXPECT_EQ(redPixels(), 0);
  dlg.DestroyWindow();
}

}  // namespace
