#include <gtest/gtest.h>

#include "frame/MapMgr.h"
#include "frame/MenuBarRules.h"
#include "frame/WorkspaceValueStore.h"
#include "platform/ui/Menu.h"

TEST(WorkspaceValueStoreTest, EachWorkspaceKeepsItsOwnValues) {
  CWorkspaceValueStore store;
  store.SetWorkspaceValue('n', "tab", "zero");
  store.SetCurrentWorkspace(1);
  EXPECT_EQ(store.GetWorkspaceValue('n', "tab"), "");
  store.SetWorkspaceValue('n', "tab", "one");
  store.SetWorkspaceSlot(2, "slot");
  store.SetCurrentWorkspace(0);
  EXPECT_EQ(store.GetWorkspaceValue('n', "tab"), "zero");
  EXPECT_EQ(store.GetWorkspaceSlot(2), "");
  store.SetCurrentWorkspace(1);
  EXPECT_EQ(store.GetWorkspaceValue('n', "tab"), "one");
  EXPECT_EQ(store.GetWorkspaceValue('s', "2"), "slot") << "slots are letter s with the number as name";
  store.ClearWorkspaceValues();
  EXPECT_EQ(store.GetWorkspaceSlot(2), "");
  int value = 0;
  EXPECT_FALSE(store.GetViewValue("1_2", &value));
  store.SetViewValue("1_2", 7);
  EXPECT_TRUE(store.GetViewValue("1_2", &value));
  EXPECT_EQ(value, 7);
}

TEST(MenuBarRulesTest, PlaceholdersTakeTheMainMenuCaptionsAndTheRestAreRemoved) {
  struct Row {
    std::vector<std::string> controls;
    std::vector<std::string> captions;
    std::vector<std::string> result;
  } rows[] = {
      {{"@@", "@@", "@@", "Help"}, {"Quotes", "News"}, {"Quotes", "News", "Help"}},
      // The first placeholder at index s: control c takes entry c + s.
      {{"File", "@@", "@@"}, {"A", "B", "C", "D"}, {"File", "C", "D"}},
      {{"File", "@@", "@@"}, {"A", "B"}, {"File"}},
      {{"File", "Help"}, {"A"}, {"File", "Help"}},
  };
  for (const Row& row : rows) {
    CMenu bar;
    bar.CreateMenu();
    for (const auto& c : row.controls) {
      auto popup = std::make_unique<CMenu>();
      popup->CreatePopupMenu();
      bar.AppendPopup(std::move(popup), c);
    }
    ApplyMainMenuEntries(bar, "@@", row.captions);
    std::vector<std::string> got;
    for (int i = 0; i < bar.GetMenuItemCount(); ++i) got.push_back(bar.GetMenuString(i, MF_BYPOSITION));
    EXPECT_EQ(got, row.result) << row.controls.size();
  }
}

TEST(MenuBarRulesTest, ShortcutsCommandsAndTheSalesMap) {
  EXPECT_EQ(HotKeyShortcutText("F%d", 0), "");
  EXPECT_EQ(HotKeyShortcutText("F%d", 113), "F2");
  struct Row {
    UINT id;
    BOOL available;
  } rows[] = {{9450, TRUE}, {9459, TRUE}, {9460, FALSE}, {6460, TRUE}, {6471, TRUE}, {6472, FALSE}, {6203, TRUE},
              {57665, TRUE}, {57616, TRUE}, {57631, TRUE}, {57632, FALSE}, {1912, FALSE}, {0, FALSE}};
  for (const Row& row : rows) EXPECT_EQ(IsAlwaysAvailableCommand(row.id), row.available) << row.id;
  EXPECT_EQ(GetModuleMapKey("<ChangePwd>0</ChangePwd>"), kMapSalesNoPwdChange);
  EXPECT_EQ(GetModuleMapKey("<ChangePwd>1</ChangePwd>"), kMapSales);
  EXPECT_EQ(GetModuleMapKey(""), kMapSales);
}
