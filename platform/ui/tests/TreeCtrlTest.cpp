// The tree view and the spin box in a dialog: items under branches as the user sees them, selection and double
// clicks told to the parent, deletions that take everything under them; a spin box that keeps to its range.

#include "platform/ui/TreeCtrl.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include <QSpinBox>
#include <QTreeWidget>

#include "platform/ui/CommCtrl.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/SpinBox.h"
#include "platform/ui/WndInternal.h"

namespace {

constexpr int kIdTree = 6650;
constexpr int kIdSpin = 6651;

class TreeHostDlg : public CDialog {
 public:
  TreeHostDlg() : CDialog(901) {}
  CTreeCtrl tree;
  CSpinBox spin;
  std::vector<UINT> heard;
  std::vector<int> spinChanges;
  std::function<void(TreeHostDlg&)> use;

 protected:
  void BuildTemplate(CDialogTemplate& tpl) override { tpl.Caption("Trees").Size(300, 260); }
  BOOL OnInitDialog() override {
    tree.Create(WS_BORDER, CRect(10, 10, 290, 200), this, kIdTree);
    spin.CreateSpinBox(this, kIdSpin, CRect(10, 210, 90, 236));
    return TRUE;
  }
  BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override {
    if (static_cast<int>(wParam) != kIdTree) return CDialog::OnNotify(wParam, lParam, result);
    heard.push_back(reinterpret_cast<NMHDR*>(lParam)->code);
    return TRUE;
  }
  BOOL OnCommand(WPARAM wParam, LPARAM lParam) override {
    if (LOWORD(wParam) == kIdSpin && HIWORD(wParam) == EN_CHANGE) {
      spinChanges.push_back(spin.GetPos());
      return TRUE;
    }
    return CDialog::OnCommand(wParam, lParam);
  }
};

void RunTreeHost(const std::function<void(TreeHostDlg&)>& use) {
  SetModalResponder([&](const ModalRequest& request) {
    auto* dialog = dynamic_cast<TreeHostDlg*>(request.dialog);
    EXPECT_NE(dialog, nullptr);
    if (dialog != nullptr) use(*dialog);
    return IDCANCEL;
  });
  TreeHostDlg dialog;
  dialog.DoModal();
  SetModalResponder({});
}

TEST(TreeCtrlTest, ItemsBranchesSelectionAndDeletion) {
  RunTreeHost([](TreeHostDlg& dlg) {
    CTreeCtrl& tree = dlg.tree;
    HTREEITEM folder = tree.InsertItem("folder");
    HTREEITEM a = tree.InsertItem("a", folder);
    HTREEITEM c = tree.InsertItem("c", folder);
    HTREEITEM b = tree.InsertItem("b", folder, a);
    HTREEITEM top = tree.InsertItem("top");
    tree.SetItemData(b, 42);
    EXPECT_EQ(tree.GetCount(), 5u);
    std::vector<std::string> order;
    for (HTREEITEM at = tree.GetRootItem(); at != nullptr; at = tree.GetNextItemInOrder(at)) order.push_back(tree.GetItemText(at));
    EXPECT_EQ(order, (std::vector<std::string>{"folder", "a", "b", "c", "top"}));
    EXPECT_TRUE(tree.ItemHasChildren(folder));
    EXPECT_FALSE(tree.ItemHasChildren(b));
    EXPECT_EQ(tree.GetParentItem(c), folder);
    EXPECT_EQ(tree.GetParentItem(top), nullptr);
    EXPECT_EQ(tree.GetItemData(b), 42u);

    auto* face = dynamic_cast<QTreeWidget*>(wndlayer::WidgetOf(&tree)->findChild<QTreeWidget*>());
    ASSERT_NE(face, nullptr);
    ASSERT_EQ(face->topLevelItemCount(), 2);
    EXPECT_EQ(face->topLevelItem(0)->child(1)->text(0), "b") << "the face shows the items in their places";

    EXPECT_TRUE(tree.SelectItem(c));
    EXPECT_TRUE(dlg.heard.empty()) << "a selection from code tells nobody";
    EXPECT_TRUE(tree.SelectAsUser(b));
    EXPECT_TRUE(tree.DoubleClickAsUser(top));
    EXPECT_EQ(dlg.heard, (std::vector<UINT>{TVN_SELCHANGED, NM_DBLCLK}));
    EXPECT_EQ(tree.GetSelectedItem(), top);

    tree.SelectItem(a);
    EXPECT_TRUE(tree.DeleteItem(folder));
    EXPECT_EQ(tree.GetSelectedItem(), nullptr) << "the selection goes with its branch";
    EXPECT_FALSE(tree.DeleteItem(b)) << "a handle of a deleted item finds nothing";
    EXPECT_EQ(tree.GetItemText(a), "");
    EXPECT_EQ(tree.GetCount(), 1u);
    EXPECT_EQ(face->topLevelItemCount(), 1);
    tree.DeleteAllItems();
    EXPECT_EQ(tree.GetRootItem(), nullptr);
  });
}

TEST(TreeCtrlTest, TheSpinBoxKeepsToItsRange) {
  RunTreeHost([](TreeHostDlg& dlg) {
    CSpinBox& spin = dlg.spin;
    spin.SetRange(5, 120);
    struct Row {
      int set;
      int kept;
    };
    for (const Row& row : std::vector<Row>{{30, 30}, {4, 5}, {121, 120}, {-7, 5}}) {
      spin.SetPos(row.set);
      EXPECT_EQ(spin.GetPos(), row.kept) << row.set;
    }
    EXPECT_TRUE(dlg.spinChanges.empty()) << "a value from code tells nobody";
    auto* face = wndlayer::WidgetOf(&spin)->findChild<QSpinBox*>();
    ASSERT_NE(face, nullptr);
    face->setValue(77);
    EXPECT_EQ(spin.GetPos(), 77);
    EXPECT_EQ(dlg.spinChanges, std::vector<int>{77});
    spin.SetRange(100, 90);
    EXPECT_EQ(spin.GetPos(), 90) << "the value follows a new range";
  });
}

}  // namespace
