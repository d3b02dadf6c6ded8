// The news settings' trees filled from the criteria on a real offscreen window: providers as roots, categories in
// two levels with the fall-back to the top level, the chosen codes marked without regard to case, partly chosen
// roots, and the codes read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/NewsTree.h"
#include "data/NewsCriteria.h"
#include "data/StockMgr.h"
#include "ext/marketdata/HQTestSwitch.h"

namespace {

// Runs each test on a tree that is a real child control of a real host window, so marks and
// nesting are read back from the control itself and not from the criteria that filled it.
class NewsCriteriaTreeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(host.Create(std::string(), "news", WS_VISIBLE, CRect(0, 0, 300, 300), nullptr, 0));
    ASSERT_TRUE(tree.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 280, 280), &host, 1226));
  }
  void TearDown() override {
    // The tree is a child of the host, so it goes first, while its parent window still exists.
    tree.DestroyWindow();
    host.DestroyWindow();
  }
  // Each item as "text:mark" with its children in brackets.
  std::string Shape() {
    // Marks print as 0 for not chosen, 1 for chosen and 2 for partly chosen. Every child and every
    // root ends with a space, so a root A with a1 unmarked and a2 marked gives "Ra:2[a1:0 a2:1 ]
    // ".
    std::string out;
    for (HTREEITEM root = tree.GetRootItem(); root != nullptr; root = tree.GetNextSiblingItem(root)) {
      out += tree.GetItemText(root) + ":" + std::to_string(tree.GetMark(root));
      if (HTREEITEM child = tree.GetChildItem(root)) {
        out += "[";
        for (; child != nullptr; child = tree.GetNextSiblingItem(child))
          out += tree.GetItemText(child) + ":" + std::to_string(tree.GetMark(child)) + " ";
        out += "]";
      }
      out += " ";
    }
    return out;
  }
  CWnd host;
  CNewsTree tree;
};

TEST_F(NewsCriteriaTreeTest, CategoriesNestUnderTheirParentsUntilOneIsNotFoundFromThePreviousParent) {
  struct Case {
    const char* name;
    std::vector<NewsCategoryRecord> records;
    std::vector<std::string> chosen;
    std::string shape;
    std::vector<std::string> chosenBack;       // marked 1
    std::vector<std::string> chosenOrPartly;  // marked 1 or 2
  };
  auto cat = CNewsCriteria::MakeCategory;
  // In the first case "a" matches root A, but a1 is not chosen, so A drops to 2 and only A2 reads
  // back as fully chosen; "zz" matches nothing and is ignored. In the second, B1 moves the current
  // parent on to B, and A is not found from there.
  const Case cases[] = {
      {"grouped, one child chosen in a different case: its root shows partly chosen",
       {cat("", "A", "Ra"), cat("", "B", "Rb"), cat("A", "A1", "a1"), cat("A", "A2", "a2"), cat("B", "B1", "b1")},
       {"a", "a2", "zz"},
       "Ra:2[a1:0 a2:1 ] Rb:0[b1:0 ] ",
       {"A2"},
       {"A", "A2"}},
      {"a child of an earlier parent after a later one's goes flat, and so does every later child",
       {cat("", "A", "Ra"), cat("", "B", "Rb"), cat("B", "B1", "b1"), cat("A", "A1", "a1"), cat("B", "B2", "b2")},
       {"B", "B1"},
       "Ra:0 Rb:1[b1:1 ] a1:0 b2:0 ",
       {"B", "B1"},
       {"B", "B1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CNewsCriteria criteria;
    criteria.SetTables({CNewsCriteria::MakeProvider("1", "p")}, c.records);
    std::vector<NewsCategoryRecord> buffer;
    // Both cases fill the same tree, so a fill has to replace the items of the one before. The
    // buffer stays in scope until the codes have been read back.
    criteria.FillCategoryTree(tree, buffer, c.chosen);
    EXPECT_EQ(Shape(), c.shape);
    EXPECT_EQ(CNewsCriteria::GetChosenCodes(tree, true, false), c.chosenBack);
    EXPECT_EQ(CNewsCriteria::GetChosenCodes(tree, true, true), c.chosenOrPartly);
  }
}

TEST_F(NewsCriteriaTreeTest, TheStockManagerFillsTheMarketsProvidersIntoTheTree) {
  HQTestReset(5);
  CStockMgr stockMgr;
  stockMgr.StartNews();
  CNewsCriteria criteria;
  EXPECT_FALSE(stockMgr.FillNewsCriteria(nullptr));
  ASSERT_TRUE(stockMgr.FillNewsCriteria(&criteria));
  std::vector<NewsProviderRecord> buffer;
  // No provider has the code 9, so it marks nothing and does not come back among the chosen codes.
  criteria.FillProviderTree(tree, buffer, {"3", "9"});
  EXPECT_EQ(Shape(), "模擬財經通訊社:0 模擬證券日報:0 模擬期貨快訊:1 ");
  EXPECT_EQ(CNewsCriteria::GetChosenCodes(tree, false, false), std::vector<std::string>{"3"});
  EXPECT_FALSE(tree.AnyChecked() == FALSE);
  tree.SetCheckAll(kNewsMarkNone);
  EXPECT_FALSE(tree.AnyChecked());
  // The fixture leaves the service alone, so this test, which seeds it, also puts the usual seed
  // back.
  HQTestReset(1);
}

}  // namespace
