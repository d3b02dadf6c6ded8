// Editing a report-view row's label in place: the parent may refuse the start, hears the text the user typed at
// the end and decides whether the row takes it; Escape cancels.

#include "platform/ui/ListCtrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "platform/ui/CommCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/WndInternal.h"

namespace {

// Runs in-place label edits on a report list inside a modal dialog and checks both the row's text
// and what the parent was told. RunLabelHost opens the dialog and passes it to the test body
// through the modal responder. Each edit then reaches the dialog's OnNotify, which rules on its
// start and its end and logs the ends in order. One test ends edits through the list's own call,
// the other sends keys to the Qt editor.
constexpr int kIdLabelList = 6660;

class LabelHostDlg : public CDialog {
 public:
  LabelHostDlg() : CDialog(902) {}
  CListCtrl list;
  bool refuseStart = false;
  std::vector<std::string> ended;  // "<row>:<text>" or "<row>:(cancelled)"

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override { tpl.Caption("Labels").Size(300, 200); }
  BOOL OnInitDialog() override {
    list.Create(LVS_REPORT, CRect(10, 10, 290, 190), this, kIdLabelList);
    list.InsertColumn(0, "Name", LVCFMT_LEFT, 200);
    list.InsertItem(0, "first");
    list.InsertItem(1, "second");
    return TRUE;
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    if (static_cast<int>(wParam) != kIdLabelList) return CDialog::OnNotify(wParam, lParam, result);
    auto* info = reinterpret_cast<NMLVDISPINFO*>(lParam);
    // The return value only says the notification was handled; the verdict travels in *result. Its
    // sense flips between the two codes: TRUE refuses a start but accepts the text at the end.
    if (info->hdr.code == LVN_BEGINLABELEDIT) {
      *result = refuseStart ? TRUE : FALSE;
      return TRUE;
    }
    if (info->hdr.code == LVN_ENDLABELEDIT) {
      // A null pszText means the edit was cancelled, so it is tested before a string is built from
      // it.
      const std::string text = info->item.pszText != nullptr ? info->item.pszText : "(cancelled)";
      // Logged before the verdict, so a refused text such as "1:has blank" is recorded too.
      ended.push_back(std::to_string(info->item.iItem) + ":" + text);
      // Names with a blank are refused, as a dialog that checks names does.
      *result = info->item.pszText != nullptr && text.find(' ') == std::string::npos;
      return TRUE;
    }
    return FALSE;
  }
};

void RunLabelHost(const std::function<void(LabelHostDlg&)>& use) {
  SetModalResponder([&](const ModalRequest& request) {
    auto* dialog = dynamic_cast<LabelHostDlg*>(request.dialog);
    // EXPECT rather than ASSERT: this lambda returns a value, and ASSERT's bare return would not
    // compile in it.
    EXPECT_NE(dialog, nullptr);
    if (dialog != nullptr) use(*dialog);
    return IDCANCEL;
  });
  LabelHostDlg dialog;
  dialog.DoModal();
  // The responder holds references to this call's argument, so it must not outlive the call.
  SetModalResponder({});
}

// The editor open over the row's label.
QLineEdit* OpenEditor(CListCtrl& list, int item) {
  auto* table = wndlayer::WidgetOf(&list)->findChild<QTableWidget*>();
  return table != nullptr ? qobject_cast<QLineEdit*>(table->indexWidget(table->model()->index(item, 0))) : nullptr;
}

TEST(ListCtrlLabelEditTest, TheParentDecidesWhatTheRowTakes) {
  RunLabelHost([](LabelHostDlg& dlg) {
    struct Row {
      int item;
      const char* typed;  // null: cancelled
      std::string shown;
    };
    // Row 1 is still "second" in the third case because the blank in "has blank" made the parent
    // refuse it.
    const std::vector<Row> rows = {{0, "renamed", "renamed"}, {1, "has blank", "second"}, {1, nullptr, "second"}};
    for (const Row& row : rows) {
      ASSERT_TRUE(dlg.list.EditLabel(row.item));
      EXPECT_EQ(dlg.list.GetEditLabelItem(), row.item);
      std::string typed = row.typed != nullptr ? row.typed : "";
      // A null pointer cancels; an empty string would be typed text.
      ASSERT_TRUE(dlg.list.EndLabelEditAsUser(row.typed != nullptr ? &typed : nullptr));
      EXPECT_EQ(dlg.list.GetItemText(row.item, 0), row.shown);
      EXPECT_EQ(dlg.list.GetEditLabelItem(), -1);
    }
    EXPECT_EQ(dlg.ended, (std::vector<std::string>{"0:renamed", "1:has blank", "1:(cancelled)"}));
    dlg.refuseStart = true;
    EXPECT_FALSE(dlg.list.EditLabel(0));
    EXPECT_EQ(dlg.list.GetEditLabelItem(), -1);
    EXPECT_FALSE(dlg.list.EndLabelEditAsUser(nullptr)) << "no edit to end";
  });
}

TEST(ListCtrlLabelEditTest, TypingAndEnterOrEscapeInTheEditor) {
  RunLabelHost([](LabelHostDlg& dlg) {
    ASSERT_TRUE(dlg.list.EditLabel(1));
    QLineEdit* editor = OpenEditor(dlg.list, 1);
    ASSERT_NE(editor, nullptr) << "an editor opens over the row";
    // With the old label selected, the keys replace it instead of adding to it.
    editor->selectAll();
    QTest::keyClicks(editor, "typed");
    QTest::keyClick(editor, Qt::Key_Return);
    EXPECT_EQ(dlg.list.GetItemText(1, 0), "typed");
    EXPECT_EQ(dlg.list.GetEditLabelItem(), -1);

    ASSERT_TRUE(dlg.list.EditLabel(0));
    editor = OpenEditor(dlg.list, 0);
    ASSERT_NE(editor, nullptr);
    QTest::keyClicks(editor, "zzz");
    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(dlg.list.GetItemText(0, 0), "first");
    EXPECT_EQ(dlg.ended, (std::vector<std::string>{"1:typed", "0:(cancelled)"}));
  });
}

}  // namespace
