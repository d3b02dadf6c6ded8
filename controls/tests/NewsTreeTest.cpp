// The news tree on a real offscreen window: what a click on an item or the space bar does to its mark, its
// children's and its parent's, the notice its parent window gets, and what toggles nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "controls/NewsTree.h"
#include "platform/ui/Messages.h"

namespace {

constexpr UINT kNewsTreeTestId = 1225;

// The dialog side: records the tree's change notices.
class NewsTreeNoticeWnd : public CWnd {
 public:
  std::vector<std::pair<WPARAM, LPARAM>> notices;

 protected:
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
    if (message == WM_LBUTTONDOWN) {
      notices.emplace_back(wParam, lParam);
      return 0;
    }
    return CWnd::WindowProc(message, wParam, lParam);
  }
};

class NewsTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(parent.Create(std::string(), "news", WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 280), &parent, kNewsTreeTestId));
    items["R1"] = tree.InsertItem("R1", kNewsMarkNone, kNewsMarkNone);
    items["A"] = tree.InsertItem("A", kNewsMarkNone, kNewsMarkNone, items["R1"]);
    items["B"] = tree.InsertItem("B", kNewsMarkNone, kNewsMarkNone, items["R1"]);
    items["R2"] = tree.InsertItem("R2", kNewsMarkNone, kNewsMarkNone);
    tree.Expand(items["R1"], CTreeCtrl::TVE_EXPAND);
  }
  void TearDown() override {
    tree.DestroyWindow();
    parent.DestroyWindow();
  }
  // A mouse press where the user would put it: on the item's label, or `dx` pixels right of its right edge.
  void Press(const std::string& name, int dx = -1) {
    CRect label;
    ASSERT_TRUE(tree.GetItemRect(items[name], &label, TRUE)) << name;
    const int x = dx < 0 ? label.left + 1 : label.right + dx;
    tree.SendMessage(WM_LBUTTONDOWN, 0, MAKELPARAM(x, label.top + label.Height() / 2));
  }
  std::string Marks() {
    std::string out;
    for (const char* name : {"R1", "A", "B", "R2"})
      out += std::to_string(tree.GetMark(items[name])) + (tree.GetCheck(items[name]) ? "+" : "-");
    return out;
  }

  NewsTreeNoticeWnd parent;
  CNewsTree tree;
  std::map<std::string, HTREEITEM> items;
};

TEST_F(NewsTreeTest, AClickCarriesTheMarkToChildrenAndParent) {
  struct Row {
    std::vector<std::string> clicks;
    std::string marks;  // mark and check of R1, A, B, R2
    LPARAM lastNotice;
  };
  const std::vector<Row> rows = {
      {{"A"}, "2+1+0-0-", 1},
      {{"A", "B"}, "1+1+1+0-", 1},
      {{"A", "B", "A"}, "2+0-1+0-", 1},
      {{"A", "A"}, "0-0-0-0-", 0},
      {{"R1"}, "1+1+1+0-", 1},
      {{"A", "R1"}, "0-0-0-0-", 0},           // a partly marked root is unmarked with its children
      {{"R2", "A", "R1"}, "0-0-0-1+", 1},     // the notice still counts the other root
      {{"R2"}, "0-0-0-1+", 1},
  };
  for (const Row& row : rows) {
    tree.SetCheckAll(kNewsMarkNone);
    parent.notices.clear();
    for (const std::string& name : row.clicks) Press(name);
    EXPECT_EQ(Marks(), row.marks) << row.clicks.size() << " clicks, first " << row.clicks.front();
    ASSERT_EQ(parent.notices.size(), row.clicks.size());
    EXPECT_EQ(parent.notices.back().first, kNewsTreeTestId);
    EXPECT_EQ(parent.notices.back().second, row.lastNotice);
  }
}

TEST_F(NewsTreeTest, OnlyTheItemItselfOrTheSpaceBarOnASelectedItemToggles) {
  Press("A", 20);  // right of the label
  EXPECT_EQ(Marks(), "0-0-0-0-");
  EXPECT_TRUE(parent.notices.empty());

  tree.SelectItem(nullptr);
  tree.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_TRUE(parent.notices.empty()) << "no selected item, no toggle";

  tree.SelectItem(items["B"]);
  tree.SendMessage(WM_KEYDOWN, VK_SPACE, 0);
  EXPECT_EQ(Marks(), "2+0-1+0-");
  ASSERT_EQ(parent.notices.size(), 1u);

  Press("R1");
  Press("R2");
  parent.notices.clear();
  tree.SetCheckAll(kNewsMarkNone);
  EXPECT_EQ(Marks(), "0-0-0-0-");
  EXPECT_TRUE(parent.notices.empty()) << "SetCheckAll tells nobody";
}

}  // namespace
