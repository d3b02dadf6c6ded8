#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "controls/SymbolGroupCombo.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/DlgControls.h"

namespace symbol_group_combo_test {

std::string Caption(UINT id) { return "S" + std::to_string(id); }

// Two real combo boxes on a window over a list manager filled as the feed and the list file fill it: groups of
// types 1, 3 and 101 (one type-1 group without sub-groups) and user lists.
class SymbolGroupComboTest : public ::testing::Test {
 protected:
  void SetUp() override {
    mgr.AddGroup(kGroupNormal, "TSE", "Cement", {"1101.TW"});
    mgr.AddGroup(kGroupNormal, "TSE", "Food", {"1201.TW"});
    mgr.AddGroup(kGroupNormal, "OTC", "Chips", {"3105.TWO"});
    mgr.AddGroup(kGroupNormal, "Lonely", "", {"2330.TW"});
    mgr.AddGroup(kGroupSpecial, "Limit", "Up", {"2330.TW"});
    mgr.AddGroup(kGroupSecond, "Second", "Banks", {"2881.TW"});
    ASSERT_TRUE(mgr.AddSymbolList("Mine", kListUser, "My stocks", "2330.TW", 1));
    ASSERT_TRUE(mgr.AddSymbolList("Other", kListUser, "Others", "2317.TW", 1));
    mgr.SetDefaultListID("Other");
    ASSERT_TRUE(owner.CreateEx(0, "ComboOwner", "combos", WS_OVERLAPPEDWINDOW, CRect(0, 0, 400, 200), nullptr, 0));
    for (auto [box, id] : {std::pair{&groupBox, 5003}, std::pair{&listBox, 5004}}) {
      DlgItemTemplate item;
      item.kind = DlgItemTemplate::Kind::ComboBox;
      item.id = id;
      item.rect = CRect(0, 0, 150, 24);
      item.style = CBS_DROPDOWNLIST;
      ASSERT_TRUE(box->CreateFromTemplate(item, &owner));
    }
    ASSERT_TRUE(combo.Init(&groupBox, &listBox));
  }
  void TearDown() override { owner.DestroyWindow(); }

  static std::vector<std::string> Texts(const CComboBox& box) {
    std::vector<std::string> out;
    for (int i = 0; i < box.GetCount(); ++i) out.push_back(box.GetLBText(i));
    return out;
  }
  CListID Chosen() const {
    CListID id;
    combo.GetListID(id);
    return id;
  }

  CKVSymbolListMgr mgr;
  CWnd owner;
  CComboBox groupBox;
  CComboBox listBox;
  CSymbolGroupCombo combo{[this] { return &mgr; }, Caption};
};

// Mode 0 leaves the group box empty; the chart-like modes offer every group with sub-groups, the others leave out
// the groups of type 3, and the kind-6 entry shows only while there are such lists.
TEST_F(SymbolGroupComboTest, TheGroupBoxOffersWhatThePaneModeShows) {
  EXPECT_EQ(groupBox.GetCount(), 0);
  const std::vector<std::string> all = {"S46001", "TSE", "OTC", "Limit"};
  const std::vector<std::string> noType3 = {"S46001", "TSE", "OTC"};
  const struct {
    int mode;
    std::vector<std::string> entries;
  } cases[] = {{1, all}, {4, all}, {10, all}, {5, noType3}, {8, noType3}, {11, noType3},
               {12, noType3}, {16, noType3}, {0, {}}, {2, {}}, {7, {}}};
  for (const auto& c : cases) {
    combo.FillGroups(c.mode);
    EXPECT_EQ(Texts(groupBox), c.entries) << c.mode;
    EXPECT_EQ(combo.GetMode(), c.mode);
  }
  ASSERT_TRUE(mgr.AddSymbolList("H1", kListTrade, "Holdings", "2330.TW", 1));
  ASSERT_TRUE(combo.LoadKind6Lists(FALSE));
  combo.FillGroups(4);
  EXPECT_EQ(Texts(groupBox), (std::vector<std::string>{"S46001", "S46004", "TSE", "OTC", "Limit"}));
}

// Choosing an entry fills the list box with its lists or sub-groups and chooses the first; the same entry again
// refills nothing unless the list box is empty; the two selections give the list id.
TEST_F(SymbolGroupComboTest, TheChosenEntriesGiveTheListId) {
  combo.FillGroups(1);
  const struct {
    int group;
    int list;
    std::vector<std::string> lists;
    int kind;
    std::string text;
  } cases[] = {{0, 1, {"My stocks", "Others"}, kListUser, "Other"},
               {1, 1, {"Cement", "Food"}, kListGroup, "TSE,Food"},
               {2, 0, {"Chips"}, kListGroup, "OTC,Chips"},
               {3, 0, {"Up"}, kListSpecial, "Limit,Up"}};
  for (const auto& c : cases) {
    ASSERT_TRUE(combo.SetGroupSel(c.group));
    EXPECT_EQ(Texts(listBox), c.lists) << c.group;
    EXPECT_EQ(combo.GetListSel(), 0) << "the first entry is chosen";
    ASSERT_TRUE(combo.SetListSel(c.list));
    const CListID id = Chosen();
    EXPECT_EQ(id.GetType(), c.kind) << c.group;
    EXPECT_EQ(id.GetText(), c.text) << c.group;
  }
  EXPECT_FALSE(combo.SetGroupSel(4)) << "past the entries";
  EXPECT_FALSE(combo.SetListSel(1));
  // The same entry again keeps the list box as it is, chosen list included.
  combo.OnGroupSelChange(&groupBox, FALSE);
  EXPECT_EQ(Texts(listBox), (std::vector<std::string>{"Up"}));
  listBox.ResetContent();
  combo.OnGroupSelChange(&groupBox, FALSE);
  EXPECT_EQ(Texts(listBox), (std::vector<std::string>{"Up"})) << "an empty list box is refilled";
  EXPECT_TRUE(combo.OnGroupSelChange(&listBox, TRUE)) << "another box does nothing";
}

// A list id sets both selections back: the first group entry sits at index 1 without kind-6 lists and at 2 with
// them; kinds 5 and above 7 choose nothing, nor does a group whose sub-group is gone.
TEST_F(SymbolGroupComboTest, AListIdSetsTheSelectionsBack) {
  struct Row {
    CListID id;
    int group;
    int list;
  };
  auto check = [&](const std::vector<Row>& rows, int mode, const char* what) {
    for (const Row& row : rows) {
      combo.SelectListID(mode, &row.id);
      EXPECT_EQ(combo.GetGroupSel(), row.group) << what << " " << row.id.ToString();
      EXPECT_EQ(combo.GetListSel(), row.list) << what << " " << row.id.ToString();
    }
  };
  check({{CListID(kListGroup, "tse,FOOD"), 1, 1},
         {CListID(kListGroup, "OTC,Chips"), 2, 0},
         {CListID(kListUser, "mine"), 0, 0},
         {CListID(4, "Other"), 0, 1},
         {CListID(kListDefault, ""), 0, 1},
         {CListID(kListSpecial, "Limit,Up"), 3, 0},
         {CListID(kListGroup, "TSE,Gone"), -1, -1},
         {CListID(kListGroup, "Nowhere,Food"), -1, -1},
         {CListID(kListSymbols, "2330.TW"), -1, -1},
         {CListID(9, "x"), -1, -1},
         {CListID(kListUser, "Unknown"), 0, -1}},
        1, "without kind 6");
  combo.SelectListID(1, nullptr);
  EXPECT_EQ(combo.GetGroupSel(), -1);
  EXPECT_EQ(combo.GetListSel(), -1);
  ASSERT_TRUE(mgr.AddSymbolList("H1", kListTrade, "Holdings", "2330.TW", 1));
  ASSERT_TRUE(combo.LoadKind6Lists(FALSE));
  check({{CListID(kListGroup, "TSE,Cement"), 2, 0}, {CListID(kListTrade, "h1"), 1, 0}}, 4, "with kind 6");
  // Mode 5 has no type-3 groups: that id chooses nothing.
  check({{CListID(kListSpecial, "Limit,Up"), -1, -1}}, 5, "mode 5");
}

// Reloading keeps what was chosen while it still exists: a new group before it, a user list that moved.
TEST_F(SymbolGroupComboTest, ReloadsKeepTheChoiceWhileItExists) {
  const CListID food(kListGroup, "TSE,Food");
  combo.SelectListID(4, &food);
  mgr.AddGroup(kGroupNormal, "AAA", "New", {"6547.TWO"});
  // Lists left open over a reload would show entries that are gone: both close.
  groupBox.ShowDropDown(TRUE);
  listBox.ShowDropDown(TRUE);
  ASSERT_TRUE(groupBox.GetDroppedState());
  ASSERT_TRUE(listBox.GetDroppedState());
  ASSERT_TRUE(combo.LoadGroups(kGroupNormal, TRUE));
  EXPECT_FALSE(groupBox.GetDroppedState());
  EXPECT_FALSE(listBox.GetDroppedState());
  EXPECT_EQ(combo.GetGroupSel(), 1);
  EXPECT_EQ(Chosen(), food);
  // Another group closes an open list box as it refills it.
  listBox.ShowDropDown(TRUE);
  ASSERT_TRUE(combo.SetGroupSel(2));
  EXPECT_FALSE(listBox.GetDroppedState());
  ASSERT_TRUE(combo.SetGroupSel(1));
  ASSERT_TRUE(combo.SetListSel(1));
  EXPECT_EQ(Chosen(), food);
  mgr.AddGroup(kGroupNormal, "TSE", "Plastics", {"1301.TW"});
  ASSERT_TRUE(combo.LoadSubGroups(kGroupNormal, "TSE", TRUE));
  EXPECT_EQ(Texts(listBox), (std::vector<std::string>{"Cement", "Food", "Plastics"}));
  EXPECT_EQ(Chosen(), food);
  EXPECT_FALSE(combo.LoadSubGroups(kGroupNormal, "Missing", FALSE));
  const CListID other(kListUser, "Other");
  combo.SelectListID(4, &other);
  ASSERT_TRUE(mgr.RemoveSymbolList("Mine", kListUser));
  ASSERT_TRUE(mgr.AddSymbolList("Mine", kListUser, "My stocks", "2330.TW", 1));
  ASSERT_TRUE(combo.LoadUserLists(TRUE));
  EXPECT_EQ(Texts(listBox), (std::vector<std::string>{"Others", "My stocks"}));
  EXPECT_EQ(Chosen().GetText(), "Other");
}

}  // namespace symbol_group_combo_test
