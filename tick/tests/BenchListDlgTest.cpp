// The benchmark list dialog on copies of the pane's lists: what OK hands back, what Cancel keeps, and the rule
// that something must show while benchmarks are on; its custom rows with symbols to resolve: a symbol typed into an
// empty row is resolved and checked when the focus leaves it, never when it goes to Cancel, nor when an emptied
// row goes to its own checked box, and a row left for another row's box that sends the focus back leaves the other
// row alone; OK validates the row that holds the focus; Enter resolves the row and the dialog stays; a symbol another row holds is refused; a symbol no longer known shows an empty row
// and is dropped on OK; the search buttons with their picture and tip.
#include <string>

#include <gtest/gtest.h>

#include "data/SymbolUtil.h"
#include "ext/base/RcFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "platform/ui/Accelerator.h"
#include "platform/ui/CheckListBox.h"
#include "platform/ui/DlgControls.h"
#include "platform/ui/Wait.h"
#include "platform/ui/testing/Spin.h"
#include "tick/tests/TickPageTestBase.h"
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

// ---- the custom rows, over a symbol table ------------------------------------------------------------------------

constexpr const char* kRowKnown = "2317.TW";
constexpr const char* kRowOther = "2330.TW";
constexpr const char* kRowGone = "9999.TW";

class BenchListDlgRowsTest : public TickPageTestBase {
 protected:
  void SetUp() override {
    TickPageTestBase::SetUp();
    AddPageSymbol(kRowKnown, 1, 1);
    AddPageSymbol(kRowOther, 1, 1);
    ASSERT_TRUE(stockMgr.Init());
    CSymbolTableMgr* table = stockMgr.GetSymbolTableMgr();
    table->AddSymbol(kRowKnown, "Hon Hai");
    table->AddSymbol(kRowOther, "TSMC");
    table->SetDefaultExchange("TW");
    stockMgr.GetSymbolListMgr()->SetDefaultExchange(1);
  }
  // Puts the focus into row 0's edit box, types the text and moves the focus to the control, then lets the posted
  // validation run.
  static void TypeAndLeave(CBenchListDlg& d, const std::string& text, int toId) {
    d.SetForegroundWindow();
    CWnd* edit = d.GetDlgItem(kBenchDlgEditFirst);
    edit->SetFocus();
    ASSERT_TRUE(SpinUntil([&] { return GetFocusWnd() == edit; }));
    d.SetDlgItemText(kBenchDlgEditFirst, text);
    d.GetDlgItem(toId)->SetFocus();
    PumpMessagesUntil([] { return false; }, 50);
  }
  CBenchList list0 = BenchDlgList(0, {{"TSE.TW", true}});
  CBenchList list1{1};
};

TEST_F(BenchListDlgRowsTest, LeavingARowResolvesItUnlessTheFocusWentToCancel) {
  std::string known;
  ASSERT_TRUE(FormatSymbolInfo(kRowKnown, known));
  const struct {
    const char* what;
    int to;
    bool resolved;
  } cases[] = {{"to another row's box", kBenchDlgEditFirst + 1, true}, {"to Cancel", IDCANCEL, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    CBenchListDlg dlg(TRUE, 0, list0, list1, nullptr);
    RunBenchDlg(dlg, [&](CBenchListDlg& d) {
      TypeAndLeave(d, "2317", c.to);
      EXPECT_EQ(d.GetDlgItemText(kBenchDlgEditFirst), c.resolved ? known : std::string("2317"));
      EXPECT_EQ(d.IsDlgButtonChecked(kBenchDlgCheckFirst) == BST_CHECKED, c.resolved) << "a filled row shows";
    }, !c.resolved);
    if (c.resolved) {
      EXPECT_EQ(dlg.GetResultList(0).GetExtraSymbol(0), kRowKnown);
      EXPECT_TRUE(dlg.GetResultList(0).IsExtraShown(0));
    }
  }
}

TEST_F(BenchListDlgRowsTest, LeavingForTheRowsOwnCheckedBoxOrAnotherRowKeepsTheOtherRowsAlone) {
  std::string known, other;
  ASSERT_TRUE(FormatSymbolInfo(kRowKnown, known));
  ASSERT_TRUE(FormatSymbolInfo(kRowOther, other));
  CBenchList withCustom = list0;
  withCustom.SetExtraSymbol(2, kRowKnown);
  withCustom.SetExtraShown(2, TRUE);
  {
    SCOPED_TRACE("emptied, then to its own checked box");
    CBenchListDlg dlg(TRUE, 0, withCustom, list1, nullptr);
    const BenchDlgRun run = RunBenchDlg(dlg, [&](CBenchListDlg& d) {
      d.SetForegroundWindow();
      CWnd* edit = d.GetDlgItem(kBenchDlgEditFirst + 2);
      edit->SetFocus();
      ASSERT_TRUE(SpinUntil([&] { return GetFocusWnd() == edit; }));
      d.SetDlgItemText(kBenchDlgEditFirst + 2, "");
      CWnd* box = d.GetDlgItem(kBenchDlgCheckFirst + 2);
      box->SetFocus();
      PumpMessagesUntil([] { return false; }, 50);
      // The user is about to uncheck it: nothing is resolved, so the focus stays on the box.
      EXPECT_EQ(GetFocusWnd(), box);
      EXPECT_EQ(d.IsDlgButtonChecked(kBenchDlgCheckFirst + 2), BST_CHECKED);
      d.CheckDlgButton(kBenchDlgCheckFirst + 2, BST_UNCHECKED);
      d.SendMessage(WM_COMMAND, MAKEWPARAM(kBenchDlgCheckFirst + 2, BN_CLICKED), 0);
    }, false);
    EXPECT_EQ(run.boxes, 0);
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(dlg.GetResultList(0).GetExtraSymbol(2), "") << "unchecked and empty: the row is cleared";
  }
  {
    SCOPED_TRACE("refused while the focus went to another row's box");
    CBenchListDlg dlg(TRUE, 0, withCustom, list1, nullptr);
    const BenchDlgRun run = RunBenchDlg(dlg, [&](CBenchListDlg& d) {
      // Row 1 holds a text not accepted yet; row 0 repeats row 2's symbol.
      d.SetDlgItemText(kBenchDlgEditFirst + 1, "2330");
      TypeAndLeave(d, "2317", kBenchDlgEditFirst + 1);
      // The duplicate sent the focus back to row 0: leaving row 1 on the way validated nothing.
      EXPECT_EQ(GetFocusWnd(), d.GetDlgItem(kBenchDlgEditFirst));
      EXPECT_EQ(d.GetDlgItemText(kBenchDlgEditFirst + 1), "2330");
      // OK validates the row that holds the focus, and only that one: a symbol of its own closes the dialog.
      d.SetDlgItemText(kBenchDlgEditFirst, "2330");
    }, false);
    EXPECT_EQ(run.boxes, 1) << "the duplicate's message";
    EXPECT_EQ(run.result, IDOK);
    EXPECT_EQ(dlg.GetResultList(0).GetExtraSymbol(0), kRowOther);
    EXPECT_EQ(dlg.GetResultList(0).GetExtraSymbol(1), "") << "never left, never accepted";
    EXPECT_EQ(dlg.GetResultList(0).GetExtraSymbol(2), kRowKnown);
  }
}

TEST_F(BenchListDlgRowsTest, EnterResolvesTheRowAndADuplicateIsRefused) {
  std::string known;
  ASSERT_TRUE(FormatSymbolInfo(kRowKnown, known));
  CBenchList withCustom = list0;
  withCustom.SetExtraSymbol(1, kRowKnown);
  withCustom.SetExtraShown(1, TRUE);
  CBenchListDlg dlg(TRUE, 0, withCustom, list1, nullptr);
  const BenchDlgRun run = RunBenchDlg(dlg, [&](CBenchListDlg& d) {
    // A custom symbol of the default exchange shows its code without the exchange, then its name.
    EXPECT_EQ(d.GetDlgItemText(kBenchDlgEditFirst + 1), known);
    EXPECT_EQ(known.rfind("2317 ", 0), 0u) << known;
    d.SetForegroundWindow();
    CWnd* edit = d.GetDlgItem(kBenchDlgEditFirst);
    edit->SetFocus();
    ASSERT_TRUE(SpinUntil([&] { return GetFocusWnd() == edit; }));
    // Row 1 holds the symbol already: refused with 63723, the focus back in the box.
    d.SetDlgItemText(kBenchDlgEditFirst, "2317");
    EXPECT_TRUE(SendKeyToWindow(edit, VK_RETURN));
    EXPECT_EQ(d.GetDlgItemText(kBenchDlgEditFirst), "2317");
    EXPECT_EQ(GetFocusWnd(), edit);
    // Another symbol: resolved, and the dialog is still open.
    d.SetDlgItemText(kBenchDlgEditFirst, "2330");
    EXPECT_TRUE(SendKeyToWindow(edit, VK_RETURN));
    std::string other;
    ASSERT_TRUE(FormatSymbolInfo(kRowOther, other));
    EXPECT_EQ(d.GetDlgItemText(kBenchDlgEditFirst), other);
    EXPECT_TRUE(d.IsModalRunning()) << "Enter was the row's";
  }, false);
  EXPECT_EQ(run.boxes, 1) << "the duplicate's message";
  EXPECT_EQ(run.result, IDOK);
  EXPECT_EQ(dlg.GetResultList(0).GetExtraSymbol(0), kRowOther);
  EXPECT_EQ(dlg.GetResultList(0).GetExtraSymbol(1), kRowKnown);
}

TEST_F(BenchListDlgRowsTest, ASymbolNoLongerKnownShowsAnEmptyRowAndIsDroppedOnOk) {
  CBenchList withGone = list0;
  withGone.SetExtraSymbol(0, kRowGone);
  withGone.SetExtraShown(0, TRUE);
  CBenchListDlg dlg(TRUE, 0, withGone, list1, nullptr);
  RunBenchDlg(dlg, [&](CBenchListDlg& d) {
    EXPECT_EQ(d.GetDlgItemText(kBenchDlgEditFirst), "");
    // The search buttons carry the search tip.
    for (int row = 0; row < kBenchExtraSlots; ++row) {
      ASSERT_NE(d.GetSearchButton(row), nullptr) << row;
      EXPECT_EQ(d.GetSearchButton(row)->GetToolTipText(), LoadString(kBenchDlgTextSearchTip)) << row;
      EXPECT_EQ(d.GetSearchButton(row)->GetDlgCtrlID(), kBenchDlgSearchFirst + row);
    }
  }, false);
  EXPECT_EQ(dlg.GetResultList(0).GetExtraSymbol(0), "");
}

}  // namespace
