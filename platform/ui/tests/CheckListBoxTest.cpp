// Check list boxes: lines with item data and check boxes; the user's change of a box reaches the parent,
// checking from code does not.

#include "platform/ui/CheckListBox.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QTest>

#include "platform/ui/tests/UiTestSupport.h"

namespace {

// Drives a three-line check list inside a dialog and compares the state the control reports, the
// state its Qt list shows and the commands the parent dialog receives. LinesDlg fills the list in
// OnInitDialog and records commands in OnCommand; the first two tests act on it from the callback
// given to RunDriven. The last test needs no dialog and puts the list straight on a hidden parent
// window.
constexpr int kIdLines = 6670;

class LinesDlg : public CDialog {
 public:
  LinesDlg() : CDialog(381) {}
  CCheckListBox lines;
  // Filled from the moment the dialog is created, so an empty list later also shows that the
  // SetCheck in OnInitDialog sent nothing.
  std::vector<std::pair<int, int>> commands;  // (id, code)

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override {
    tpl.Caption("Lines").Size(260, 200);
    tpl.Button(IDOK, "OK", CRect(170, 165, 250, 190));
  }
  BOOL OnInitDialog() override {
    lines.Create(0, CRect(10, 10, 250, 150), this, kIdLines);
    for (const char* text : {"TSE Stock 1", "TSE Stock 2", "OTC Stock 1"}) {
      const int line = lines.AddString(text);
      // The data is 100 plus the index AddString returned, so the three lines carry 100, 101 and
      // 102.
      lines.SetItemData(line, static_cast<UINT_PTR>(100 + line));
    }
    lines.SetCheck(1, 1);
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    commands.emplace_back(LOWORD(wParam), HIWORD(wParam));
    return CDialog::OnCommand(wParam, lParam);
  }
};

// Reads the Qt items rather than GetCheck, so a control whose stored state and display differ is
// caught.
std::vector<Qt::CheckState> Shown(QListWidget* list) {
  std::vector<Qt::CheckState> states;
  for (int i = 0; i < list->count(); ++i) states.push_back(list->item(i)->checkState());
  return states;
}

TEST(CheckListBoxTest, TheUsersBoxesReachTheParentAndTheCodesDoNot) {
  LinesDlg dlg;
  RunDriven(dlg, [&](CDialog& d) {
    auto& host = static_cast<LinesDlg&>(d);
    auto* lines = d.GetDlgItemAs<CCheckListBox>(kIdLines);
    ASSERT_NE(lines, nullptr);
    QListWidget* list = VisibleTopLevel("Lines")->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Shown(list), (std::vector<Qt::CheckState>{Qt::Unchecked, Qt::Checked, Qt::Unchecked}));
    EXPECT_EQ(list->item(2)->text().toStdString(), "OTC Stock 1");
    EXPECT_EQ(lines->GetItemData(2), 102u);

    // Checking every line from code, as a "check all" button does, tells nobody.
    for (int i = 0; i < lines->GetCount(); ++i) lines->SetCheck(i, 1);
    EXPECT_EQ(Shown(list), (std::vector<Qt::CheckState>{Qt::Checked, Qt::Checked, Qt::Checked}));
    EXPECT_TRUE(host.commands.empty());

    // The user clears the first line's box with the space bar, and the last with a click on it.
    list->setFocus();
    // The space key acts on the current row, so row 0 has to be made current first.
    list->setCurrentRow(0);
    QTest::keyClick(list, Qt::Key_Space);
    EXPECT_EQ(lines->GetCheck(0), 0);
    EXPECT_TRUE(lines->ClickCheckAsUser(2));
    EXPECT_EQ(lines->GetCheck(2), 0);
    EXPECT_EQ(Shown(list), (std::vector<Qt::CheckState>{Qt::Unchecked, Qt::Checked, Qt::Unchecked}));
    // One notice per changed box, and both look alike: the command carries the control's id and
    // the code, not the line, so a parent has to ask GetCheck.
    EXPECT_EQ(host.commands,
              (std::vector<std::pair<int, int>>{{kIdLines, CLBN_CHKCHANGE}, {kIdLines, CLBN_CHKCHANGE}}));
    // Valid lines are 0 to 2; an index past the end gives an error value and changes nothing.
    EXPECT_EQ(lines->GetCheck(7), LB_ERR);
    EXPECT_FALSE(lines->ClickCheckAsUser(7));
  });
}

TEST(CheckListBoxTest, ADisabledLineIsShownGreyedAndItsBoxStaysAsItIs) {
  LinesDlg dlg;
  RunDriven(dlg, [&](CDialog& d) {
    auto& host = static_cast<LinesDlg&>(d);
    auto* lines = d.GetDlgItemAs<CCheckListBox>(kIdLines);
    ASSERT_NE(lines, nullptr);
    QListWidget* list = VisibleTopLevel("Lines")->findChild<QListWidget*>();
    ASSERT_NE(list, nullptr);
    lines->Enable(1, FALSE);
    EXPECT_FALSE(lines->IsEnabled(1));
    EXPECT_TRUE(lines->IsEnabled(0));
    EXPECT_FALSE(lines->IsEnabled(7));
    EXPECT_FALSE(list->item(1)->flags() & Qt::ItemIsEnabled) << "greyed on screen";
    EXPECT_EQ(list->item(1)->checkState(), Qt::Checked) << "its check mark still shown";
    EXPECT_FALSE(lines->ClickCheckAsUser(1));
    EXPECT_EQ(lines->GetCheck(1), 1);
    EXPECT_TRUE(host.commands.empty()) << "the user changed nothing";
    lines->Enable(1);
    EXPECT_TRUE(list->item(1)->flags() & Qt::ItemIsEnabled);
    EXPECT_TRUE(lines->ClickCheckAsUser(1));
    EXPECT_EQ(lines->GetCheck(1), 0);
  });
}

TEST(CheckListBoxTest, ALineInsertedKeepsTheOtherBoxes) {
  CWnd parent;
  ASSERT_TRUE(parent.CreateHidden("Hidden"));
  CCheckListBox lines;
  ASSERT_TRUE(lines.Create(0, CRect(0, 0, 100, 100), &parent, kIdLines));
  lines.AddString("a");
  lines.AddString("c");
  // The mark belongs to "c", not to index 1: inserting "b" moves it to index 2, and deleting "a"
  // brings it back to 1.
  lines.SetCheck(1, 1);
  lines.InsertString(1, "b");
  EXPECT_EQ(lines.GetCheck(0), 0);
  EXPECT_EQ(lines.GetCheck(1), 0);
  EXPECT_EQ(lines.GetCheck(2), 1);
  lines.DeleteString(0);
  EXPECT_EQ(lines.GetCheck(1), 1);
  lines.DestroyWindow();
  parent.DestroyWindow();
}

}  // namespace
