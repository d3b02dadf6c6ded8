#include "platform/ui/ListBox.h"

#include <gtest/gtest.h>

#include "platform/ui/tests/UiTestSupport.h"

namespace {
class ParentWnd : public CWnd {
 public:
  std::vector<std::pair<int, int>> notes;  // (control id, code)

 protected:
  BOOL OnCommand(WPARAM wParam, LPARAM) override {
    notes.emplace_back(static_cast<int>(wParam & 0xFFFF), static_cast<int>((wParam >> 16) & 0xFFFF));
    return TRUE;
  }
};
}  // namespace

TEST(ListBoxTest, RowsDataSelectionAndNotifications) {
  ParentWnd parent;
  ASSERT_TRUE(parent.Create("Dlg", "dlg", WS_OVERLAPPEDWINDOW, CRect(0, 0, 300, 300), nullptr, 0));
  CListBox list;
  ASSERT_TRUE(list.CreateListBox(&parent, 1225, CRect(0, 0, 200, 200)));
  EXPECT_EQ(list.AddString("b"), 0);
  EXPECT_EQ(list.InsertString(0, "a"), 0);
  EXPECT_EQ(list.AddString("c"), 2);
  EXPECT_EQ(list.SetItemData(2, 335), 0);
  EXPECT_EQ(list.GetItemData(2), 335u);
  EXPECT_EQ(list.SetItemData(3, 1), LB_ERR);
  EXPECT_EQ(list.GetCurSel(), LB_ERR);
  EXPECT_EQ(list.SetCurSel(1), 1);
  EXPECT_EQ(list.InsertString(0, "first"), 0);
  EXPECT_EQ(list.GetCurSel(), 2) << "the selection follows its row";
  EXPECT_EQ(list.DeleteString(2), 3);
  EXPECT_EQ(list.GetCurSel(), LB_ERR);
  EXPECT_EQ(list.GetText(2), "c");
  EXPECT_TRUE(list.SelectAsUser(1));
  EXPECT_TRUE(list.DoubleClickAsUser(2));
  EXPECT_FALSE(list.SelectAsUser(7));
  EXPECT_EQ(parent.notes, (std::vector<std::pair<int, int>>{{1225, LBN_SELCHANGE}, {1225, LBN_DBLCLK}}));
  list.ResetContent();
  EXPECT_EQ(list.GetCount(), 0);
  list.DestroyWindow();
  parent.DestroyWindow();
}
