// The benchmark list dialog on copies of the pane's lists: what OK hands back, what Cancel keeps, and the rule
// that something must show while benchmarks are on.
#include <string>

#include <gtest/gtest.h>

#include "platform/ui/CheckListBox.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/MessageBox.h"
#include "tick/BenchListDlg.h"
#include "tick/TickConstants.h"

namespace {

CBenchList BenchDlgList(int type, std::initializer_list<CBenchList::Entry> items) {
  CBenchList list(type);
  list.GetItems() = items;
  return list;
}

struct BenchDlgRun {
  int result = 0;
  int boxes = 0;
};

// Runs the dialog; act works on it as the user would and then presses OK (or Cancel with cancel set).
template <class Act>
BenchDlgRun RunBenchDlg(CBenchListDlg& dlg, Act act, bool cancel) {
  BenchDlgRun run;
  SetModalResponder([&](const ModalRequest& request) {
    if (request.kind == ModalRequest::Kind::MessageBox) {
      ++run.boxes;
      return IDOK;
    }
    act(dlg);
    dlg.SendMessage(WM_COMMAND, cancel ? IDCANCEL : IDOK, 0);
    // A dialog that refused OK is closed with Cancel.
    return IDCANCEL;
  });
  run.result = static_cast<int>(dlg.DoModal());
  SetModalResponder(nullptr);
  return run;
}

TEST(BenchListDlgTest, OkHandsBackTheUsersChoicesAndCancelTheInput) {
  const CBenchList list0 = BenchDlgList(0, {{"TSE.TW", true}, {"OTC.TW", false}});
  const CBenchList list1 = BenchDlgList(1, {{"2317.TW", true}});
  {
    CBenchListDlg dlg(TRUE, 0, list0, list1, nullptr);
    const BenchDlgRun run = RunBenchDlg(dlg, [](CBenchListDlg& d) {
      auto* combo = d.GetDlgItemAs<CComboBox>(kBenchDlgListChooser);
      ASSERT_NE(combo, nullptr);
      // Both lists have entries: both are offered, list 0 first and chosen.
      ASSERT_EQ(combo->GetCount(), 2);
      EXPECT_EQ(combo->GetItemData(combo->GetCurSel()), 0u);
      auto* entries = dynamic_cast<CCheckListBox*>(d.GetDlgItem(kBenchDlgEntries));
      ASSERT_NE(entries, nullptr);
      ASSERT_EQ(entries->GetCount(), 2);
      EXPECT_EQ(entries->GetCheck(0), 1);
      EXPECT_EQ(entries->GetCheck(1), 0);
      // The custom rows show for list 0.
      EXPECT_TRUE(d.GetDlgItem(kBenchDlgEditFirst)->IsWindowVisible());
      entries->SetCheck(0, 0);
      entries->SetCheck(1, 1);
      // Moving to list 1 keeps list 0's marks and hides the custom rows.
      combo->SelectAsUser(1);
      EXPECT_FALSE(d.GetDlgItem(kBenchDlgEditFirst)->IsWindowVisible());
      ASSERT_EQ(entries->GetCount(), 1);
      entries->SetCheck(0, 0);
      d.CheckDlgButton(kBenchDlgCheckFirst + 2, BST_CHECKED);
    }, false);
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(run.boxes, 0);
    EXPECT_TRUE(dlg.GetShowBenchmark());
    EXPECT_EQ(dlg.GetListIndex(), 1);
    EXPECT_FALSE(dlg.GetResultList(0).IsShown(0));
    EXPECT_TRUE(dlg.GetResultList(0).IsShown(1));
    EXPECT_FALSE(dlg.GetResultList(1).IsShown(0));
    // The custom row's flag comes back even without a symbol (an empty slot).
    EXPECT_TRUE(dlg.GetResultList(0).IsExtraShown(2));
    EXPECT_EQ(dlg.GetResultList(0).GetExtraSymbol(2), "");
  }
  {
    CBenchListDlg dlg(TRUE, 0, list0, list1, nullptr);
    const BenchDlgRun run = RunBenchDlg(dlg, [](CBenchListDlg& d) {
      dynamic_cast<CCheckListBox*>(d.GetDlgItem(kBenchDlgEntries))->SetCheck(0, 0);
    }, true);
    EXPECT_EQ(run.result, IDCANCEL);
    EXPECT_EQ(dlg.GetResultList(0), list0);
    EXPECT_EQ(dlg.GetResultList(1), list1);
  }
}

TEST(BenchListDlgTest, BenchmarksOnWithNothingShownKeepTheDialogOpen) {
  const CBenchList list0 = BenchDlgList(0, {{"TSE.TW", true}});
  const CBenchList list1(1);
  struct Case {
    bool show;
    int result;
    int boxes;
  };
  for (const Case& c : {Case{true, IDCANCEL, 1}, Case{false, IDOK, 0}}) {
    CBenchListDlg dlg(TRUE, 0, list0, list1, nullptr);
    const BenchDlgRun run = RunBenchDlg(dlg, [&](CBenchListDlg& d) {
      // Only list 0 has entries: the chooser offers one list and stays disabled.
      auto* combo = d.GetDlgItemAs<CComboBox>(kBenchDlgListChooser);
      EXPECT_EQ(combo->GetCount(), 1);
      EXPECT_FALSE(combo->IsWindowEnabled());
      dynamic_cast<CCheckListBox*>(d.GetDlgItem(kBenchDlgEntries))->SetCheck(0, 0);
      d.CheckDlgButton(kBenchDlgShow, c.show ? BST_CHECKED : BST_UNCHECKED);
    }, false);
    EXPECT_EQ(run.result, c.result) << c.show;
    EXPECT_EQ(run.boxes, c.boxes) << c.show;
    EXPECT_EQ(dlg.GetShowBenchmark() != FALSE, c.result == IDOK ? c.show : true) << c.show;
  }
}

}  // namespace
