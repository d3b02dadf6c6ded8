// The chart-style dialogs on the offscreen platform, answered through the modal responder: naming a new style,
// choosing one, and editing the list (checks, moves, deletion, renaming in place) over a store with real files.
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include <gtest/gtest.h>

#include "config/Config.h"
#include "ext/base/RcFile.h"
#include "platform/core/FileSystem.h"
#include "platform/core/TextTrim.h"
#include "platform/ui/DlgConstants.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WindowPlacement.h"
#include "platform/ui/testing/ResponderScope.h"
#include "ta/kchart/AddGraSetDlg.h"
#include "ta/kchart/KChartGraSetDlg.h"
#include "ta/kchart/KChartSelGraDlg.h"
#include "ta/kchart/KChartStyleStore.h"
#include "ta/kchart/tests/KChartStyleFolders.h"

namespace {

using namespace kchart;

class KChartStyleDlgTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folders_.Ready());
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
    // Three styles: A (daily, checked), B (weekly, unchecked), C (monthly, checked).
    for (const auto& [name, freq, check] : {std::tuple<const char*, int, int>{"A", 8, 1}, {"B", 9, 0}, {"C", 10, 1}}) {
      CKChartModeData data;
      data.SetFreq(freq);
      store_.AddStyle(name, data);
      store_.SetChecked(name, check);
    }
    ASSERT_TRUE(store_.Save());
  }
  void TearDown() override { kvRCFileFini(); }

  // Answers the dialog with the function and every message box with OK, keeping the boxes' texts.
  ResponderScope Answer(std::function<void(CDialog*)> onDialog) {
    return ResponderScope([this, onDialog](const ModalRequest& request) {
      if (request.kind == ModalRequest::Kind::MessageBox) {
        messages_.push_back(request.text);
        return IDOK;
      }
      onDialog(static_cast<CDialog*>(request.dialog));
      return IDCANCEL;  // a dialog the function left running is cancelled
    });
  }
  static void Press(CDialog* dialog, int id) {
    dialog->SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<WORD>(id), BN_CLICKED), 0);
  }
  static bool Enabled(CDialog* dialog, int id) { return dialog->GetDlgItem(id)->IsWindowEnabled() != FALSE; }
  static std::vector<std::string> Rows(CListBox& list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.GetCount(); ++i) rows.push_back(list.GetText(i));
    return rows;
  }
  std::string UserFile() const {
    std::string bytes;
    ReadFileContent(CKChartStyleStore::GetUserFilePath(), &bytes);
    return bytes;
  }

  KChartStyleFolders folders_;
  CKChartStyleStore store_;
  std::vector<std::string> messages_;
};

// The name a new style gets: refusals keep the dialog open with their message; a name reaching 60 characters is
// announced while typing and taken; the name is trimmed.
TEST_F(KChartStyleDlgTest, NamingANewStyle) {
  struct Row {
    const char* name;
    std::string typed;
    bool accepted;
    unsigned message;  // 0: none expected
  };
  const std::string sixty(60, 'x');
  const Row kRows[] = {
      {"empty", "   ", false, 63513},         {"taken, other case", "a", false, 62971},
      {"not a valid name", "a/b", false, 0}, {"61 characters", sixty + "y", false, 0},
      {"60 characters", sixty, true, 63514}, {"trimmed", "  新設定  ", true, 0},
  };
  for (const Row& row : kRows) {
    messages_.clear();
    CAddGraSetDlg dlg(&store_);
    bool stillOpen = false;
    {
      ResponderScope scope = Answer([&](CDialog* d) {
        d->GetDlgItemAs<CEdit>(IDC_GRA_NAME)->TypeText(row.typed);
        Press(d, IDOK);
        stillOpen = d->IsModalRunning() != FALSE;
      });
      const INT_PTR result = dlg.DoModal();
      EXPECT_EQ(result, row.accepted ? IDOK : IDCANCEL) << row.name;
    }
    EXPECT_EQ(stillOpen, !row.accepted) << row.name;
    if (row.accepted) {
      EXPECT_EQ(dlg.GetName(), TrimWhitespace(row.typed)) << row.name;
    } else {
      EXPECT_FALSE(messages_.empty()) << row.name << ": a refusal says why";
    }
    if (row.message != 0) {
      ASSERT_FALSE(messages_.empty()) << row.name;
      EXPECT_EQ(messages_.front(), LoadString(row.message)) << row.name;
    }
  }
}

// Every style is offered, checked or not, with the first selected; OK answers the chosen row and its name.
TEST_F(KChartStyleDlgTest, ChoosingAStyle) {
  CKChartSelGraDlg dlg(&store_);
  {
    ResponderScope scope = Answer([&](CDialog*) {
      EXPECT_EQ(Rows(dlg.GetList()), (std::vector<std::string>{"A", "B", "C"}));
      EXPECT_EQ(dlg.GetList().GetCurSel(), 0);
      dlg.GetList().SelectAsUser(1);
      Press(&dlg, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
  }
  EXPECT_EQ(dlg.GetSelIndex(), 1);
  EXPECT_EQ(dlg.GetSelName(), "B");
}

// Checks, moves, a deletion and a rename exist only in the list until OK, which writes the store and its file.
TEST_F(KChartStyleDlgTest, EditingTheStylesReachesTheStoreAtOK) {
  CKChartGraSetDlg dlg(&store_, 0);
  {
    ResponderScope scope = Answer([&](CDialog*) {
      CGraCheckListBox& list = dlg.GetList();
      EXPECT_EQ(Rows(list), (std::vector<std::string>{"A", "B", "C"}));
      EXPECT_EQ(list.GetCheck(1), 0);
      EXPECT_FALSE(Enabled(&dlg, IDC_GRA_MOVE_UP));
      EXPECT_TRUE(Enabled(&dlg, IDC_GRA_MOVE_DOWN));
      list.ClickCheckAsUser(1);                  // B checked
      list.SelectAsUser(0);
      Press(&dlg, IDC_GRA_MOVE_DOWN);            // B, A, C with A selected
      EXPECT_EQ(Rows(list), (std::vector<std::string>{"B", "A", "C"}));
      EXPECT_EQ(list.GetCurSel(), 1);
      list.SelectAsUser(2);
      EXPECT_FALSE(Enabled(&dlg, IDC_GRA_MOVE_DOWN));
      Press(&dlg, IDC_GRA_DELETE);               // C goes, A selected
      EXPECT_EQ(Rows(list), (std::vector<std::string>{"B", "A"}));
      EXPECT_EQ(list.GetCurSel(), 1);
      list.SelectAsUser(0);
      Press(&dlg, IDC_GRA_RENAME);
      CGraListBoxEdit* edit = list.GetEdit();
      ASSERT_NE(edit, nullptr);
      EXPECT_TRUE(edit->IsWindowVisible());
      EXPECT_EQ(edit->GetText(), "B");
      edit->TypeText(" a ");                    // A's name in another case: refused, the edit stays on B
      edit->Finish(TRUE);
      EXPECT_EQ(messages_, std::vector<std::string>{LoadString(62971)});
      EXPECT_TRUE(edit->IsWindowVisible());
      EXPECT_EQ(edit->GetText(), "B");
      edit->TypeText("b");                      // its own name in another case is no duplicate
      edit->Finish(TRUE);
      EXPECT_EQ(Rows(list), (std::vector<std::string>{"b", "A"}));
      Press(&dlg, IDC_GRA_RENAME);
      edit->TypeText("  週設定 ");
      edit->Finish(TRUE);
      EXPECT_FALSE(edit->IsWindowVisible());
      EXPECT_EQ(Rows(list), (std::vector<std::string>{"週設定", "A"}));
      EXPECT_EQ(list.GetCheck(0), 1) << "the renamed row keeps its check";
      EXPECT_EQ(UserFile().find("週設定"), std::string::npos) << "nothing is saved before OK";
      Press(&dlg, IDOK);
    });
    EXPECT_EQ(dlg.DoModal(), IDOK);
  }
  CKChartStyleStore again;
  CKChartModeData scratch;
  ASSERT_TRUE(again.Load(&scratch));
  ASSERT_EQ(again.GetCount(), 2);
  EXPECT_EQ(again.GetName(0), "週設定");
  EXPECT_EQ(again.GetName(1), "A");
  ASSERT_NE(again.GetStyle("週設定"), nullptr);
  EXPECT_EQ(again.GetStyle("週設定")->GetFreqType(), 9) << "the renamed row keeps B's settings";
  EXPECT_EQ(again.GetChecked("週設定"), 1);
  EXPECT_EQ(again.GetChecked("A"), 1);
  EXPECT_FALSE(again.HasStyle("C"));
}

// Cancel leaves store and file as they were; deleting the last row leaves nothing to rename, delete or move.
TEST_F(KChartStyleDlgTest, CancelChangesNothing) {
  const std::string before = UserFile();
  CKChartGraSetDlg dlg(&store_, 0);
  {
    ResponderScope scope = Answer([&](CDialog*) {
      for (int i = 0; i < 3; ++i) Press(&dlg, IDC_GRA_DELETE);
      EXPECT_EQ(dlg.GetList().GetCount(), 0);
      for (int id : {IDC_GRA_DELETE, IDC_GRA_RENAME, IDC_GRA_MOVE_UP, IDC_GRA_MOVE_DOWN})
        EXPECT_FALSE(Enabled(&dlg, id)) << id;
      Press(&dlg, IDCANCEL);
    });
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
  EXPECT_EQ(store_.GetCount(), 3);
  EXPECT_TRUE(store_.HasStyle("B"));
  EXPECT_EQ(UserFile(), before);
}

// The editing list's rows are taller than the font by four pixels; the rename edit opens over the selected row
// and takes at most 65 characters while typing; both lists show a row's whole name in a tip over it.
TEST_F(KChartStyleDlgTest, RowsTipsAndTheRenameEditSitWhereTheirRowsAre) {
  std::string tip1;
  std::string tipOff;
  CRect rowRect;
  CRect editRect;
  int rowHeight = 0;
  int nextTop = 0;
  size_t typed = 0;
  {
    auto scope = Answer([&](CDialog* dialog) {
      auto* dlg = dynamic_cast<CKChartGraSetDlg*>(dialog);
      if (dlg == nullptr) return;
      CGraCheckListBox& list = dlg->GetList();
      ASSERT_EQ(list.GetCount(), 3);
      CRect row0;
      CRect row1;
      ASSERT_TRUE(list.GetItemRect(0, &row0));
      ASSERT_TRUE(list.GetItemRect(1, &row1));
      rowHeight = row0.Height();
      nextTop = row1.top - row0.bottom;
      EXPECT_EQ(rowHeight, list.GetItemHeight(0));
      list.SetCurSel(1);
      Press(dialog, IDC_GRA_RENAME);
      rowRect = row1;
      list.GetEdit()->GetWindowRect(&editRect);
      ScreenToClient(list.GetSafeHwnd(), &editRect);
      list.GetEdit()->TypeText(std::string(70, 'x'));
      typed = list.GetEdit()->GetText().size();
      list.HideEdit();
      // The tip at the middle of the second row, in the dialog's client area.
      CRect inDialog = row1;
      ClientToScreen(list.GetSafeHwnd(), &inDialog);
      ScreenToClient(dialog->GetSafeHwnd(), &inDialog);
      tip1 = dlg->GetTip().GetTextAt(inDialog.CenterPoint());
      tipOff = dlg->GetTip().GetTextAt(CPoint(1, 1));
    });
    CKChartGraSetDlg dialog(&store_, 0);
    dialog.DoModal();
  }
  EXPECT_GT(rowHeight, kGraItemExtraHeight);
  EXPECT_EQ(nextTop, 0);
  EXPECT_EQ(editRect.top, rowRect.top);
  EXPECT_EQ(editRect.bottom, rowRect.bottom);
  EXPECT_EQ(typed, kMaxRenameChars);
  EXPECT_EQ(tip1, "B");
  EXPECT_EQ(tipOff, "");

  std::string selTip;
  {
    auto scope = Answer([&](CDialog* dialog) {
      auto* dlg = dynamic_cast<CKChartSelGraDlg*>(dialog);
      if (dlg == nullptr) return;
      CRect row2;
      ASSERT_TRUE(dlg->GetList().GetItemRect(2, &row2));
      ClientToScreen(dlg->GetList().GetSafeHwnd(), &row2);
      ScreenToClient(dialog->GetSafeHwnd(), &row2);
      selTip = dlg->GetTip().GetTextAt(row2.CenterPoint());
    });
    CKChartSelGraDlg dialog(&store_);
    dialog.DoModal();
  }
  EXPECT_EQ(selTip, "C");
}

}  // namespace
