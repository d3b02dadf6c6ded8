// The menus the frame builds from module maps: the application menu's links and pop-ups on their registry,
// the service menu's display modes, and a menu-bar control swapped for a built pop-up.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "frame/CmdMgr.h"
#include "frame/KVMap.h"
#include "frame/MainFrameIds.h"
#include "frame/RuntimeMenus.h"
#include "frame/tests/LinkTestSupport.h"
#include "platform/ui/Menu.h"

namespace {

// Keeps module maps in memory and hands them to the menu builders through the same kind of lookup
// function they take as a parameter.
class RuntimeMenusTest : public ::testing::Test {
 protected:
  ModuleMapSource Source() {
    // The lookup reads maps_ when it is called, so maps added after Source() are found too. An
    // unknown id gives false and leaves out untouched.
    return [this](int id, CKVMap& out) {
      auto it = maps_.find(id);
      if (it == maps_.end()) return false;
      out = it->second;
      return true;
    };
  }
  // Stored under the map's own id; a second map with the same id replaces the first.
  void Add(const CKVMap& map) { maps_[map.id] = map; }

  std::map<int, CKVMap> maps_;
};

TEST_F(RuntimeMenusTest, LinkMenuRegistersItemsAndPopups) {
  // The node without a link is dropped, and the popup link turns into a sub-menu filled from map
  // 1878.
  Add(MakeMap(1877, {{"Web", "http://web.example/"}, {"Empty", ""}, {"More", "module/popup://1878"},
                     {"Quotes", "page://q.kvp"}}));
  Add(MakeMap(1878, {{"One", "page://one.kvp"}, {"Skip", ""}, {"Two", "http://two.example/"}}));
  CCmdMgr registry;
  registry.SetRange(kAppMenuFirstId, kAppMenuLastId);
  registry.AddCommand("page://old.kvp", "Old", "Old");  // emptied by the build

  CMenu menu;
  menu.CreatePopupMenu();
  ASSERT_TRUE(BuildLinkMenu(menu, 1877, Source(), registry));
  ASSERT_EQ(menu.GetMenuItemCount(), 3);
  EXPECT_EQ(menu.GetMenuString(0, MF_BYPOSITION), "Web");
  EXPECT_EQ(menu.GetMenuString(1, MF_BYPOSITION), "More");
  CMenu* popup = menu.GetSubMenu(1);
  ASSERT_NE(popup, nullptr);
  ASSERT_EQ(popup->GetMenuItemCount(), 2);
  // Web, Quotes, One and Two are registered. The pop-up "More" takes no entry, and the old command
  // added above is gone, or the count would be five.
  EXPECT_EQ(registry.GetCount(), 4);

  // Every item leads back to its link, caption and tip through the registry.
  CCmdMgr::Entry entry;
  ASSERT_TRUE(registry.Lookup(popup->GetMenuItemID(1), entry));
  EXPECT_EQ(entry.link, "http://two.example/");
  EXPECT_EQ(entry.caption, "Two");
  EXPECT_EQ(entry.description, "Two");
  ASSERT_TRUE(registry.Lookup(menu.GetMenuItemID(2), entry));
  EXPECT_EQ(entry.link, "page://q.kvp");
  EXPECT_EQ(menu.GetMenuItemID(0), kAppMenuFirstId + 1) << "the first id after the range start";
}

TEST_F(RuntimeMenusTest, LinkMenuWithoutTheMapOrNodes) {
  CCmdMgr registry;
  registry.SetRange(kAppMenuFirstId, kAppMenuLastId);
  CMenu menu;
  menu.CreatePopupMenu();
  EXPECT_FALSE(BuildLinkMenu(menu, 1877, Source(), registry));
  Add(MakeMap(1877, {}));
  // A map that exists but has no nodes fails just like a missing one, and the menu stays empty in
  // both cases.
  EXPECT_FALSE(BuildLinkMenu(menu, 1877, Source(), registry));
  EXPECT_EQ(menu.GetMenuItemCount(), 0);
}

TEST_F(RuntimeMenusTest, ModeMenuMapsQueriesEightToFourteenOnCommands) {
  // The nodes here lead to further maps, whose items all land in one flat menu; the node without a
  // link adds nothing.
  Add(MakeMap(1500, {{"Modes", "module://1501"}, {"No link", ""}, {"More", "module://1502"}}));
  Add(MakeMap(1501, {{"Full & wide", "module://x?8"}, {"Compact", "module://x?14"}}));
  Add(MakeMap(1502, {{"Third", "module://x?10"}}));
  CMenu menu;
  menu.CreatePopupMenu();
  ASSERT_TRUE(BuildModeMenu(menu, 1500, Source()));
  ASSERT_EQ(menu.GetMenuItemCount(), 3);
  // The command is the base plus the query number less 8: query 8 gives the base itself, 14 gives
  // base + 6 and 10 gives base + 2.
  EXPECT_EQ(menu.GetMenuItemID(0), kCmdModulePage981);
  // A single ampersand would mark the next character as a mnemonic, so it is doubled to be shown
  // as text.
  EXPECT_EQ(menu.GetMenuString(0, MF_BYPOSITION), "Full && wide");
  EXPECT_EQ(menu.GetMenuItemID(1), kCmdModulePage981 + 6);
  EXPECT_EQ(menu.GetMenuItemID(2), kCmdModulePage981 + 2);
}

TEST_F(RuntimeMenusTest, ModeMenuStopsAtAnUnknownMode) {
  Add(MakeMap(1505, {{"Modes", "module://1506"}}));
  Add(MakeMap(1506, {{"Good", "module://x?9"}, {"Bad", "module://x?15"}, {"Late", "module://x?11"}}));
  CMenu menu;
  menu.CreatePopupMenu();
  EXPECT_FALSE(BuildModeMenu(menu, 1505, Source()));
  // Query 9 was added before 15 stopped the build. That item stays in the menu although the result
  // is FALSE, and "Late" is never reached.
  EXPECT_EQ(menu.GetMenuItemCount(), 1);
  EXPECT_FALSE(BuildModeMenu(menu, 1777, Source()));
}

TEST_F(RuntimeMenusTest, ReplacingABarControlKeepsTheOthersInPlace) {
  CMenu bar;
  bar.CreateMenu();
  auto first = std::make_unique<CMenu>();
  first->CreatePopupMenu();
  first->AppendMenu(MF_STRING, 6001, "Quotes");
  bar.AppendPopup(std::move(first), "File", MF_STRING, 6450);
  auto holder = std::make_unique<CMenu>();
  holder->CreatePopupMenu();
  bar.AppendPopup(std::move(holder), "App", MF_STRING, kAppMenuPlaceholder);
  bar.AppendMenu(MF_STRING, 7006, "Service");

  EXPECT_EQ(FindMenuBarControl(bar, kAppMenuPlaceholder), 1);
  // A plain item is found by its command id, a pop-up by its control id; the result is a position
  // in the bar.
  EXPECT_EQ(FindMenuBarControl(bar, 7006), 2);
  EXPECT_EQ(FindMenuBarControl(bar, 9999), -1);

  auto built = std::make_unique<CMenu>();
  built->CreatePopupMenu();
  built->AppendMenu(MF_STRING, kAppMenuFirstId, "Web");
  // The built pop-up is moved into the bar, which owns it from here on. It takes the old position
  // but a new control id, so the placeholder id finds nothing afterwards.
  ASSERT_TRUE(ReplaceMenuBarControl(bar, 1, std::move(built), "Applications", kAppMenuCmdFirstId));
  ASSERT_EQ(bar.GetMenuItemCount(), 3);
  EXPECT_EQ(FindMenuBarControl(bar, kAppMenuPlaceholder), -1);
  EXPECT_EQ(FindMenuBarControl(bar, kAppMenuCmdFirstId), 1);
  EXPECT_EQ(bar.GetMenuString(1, MF_BYPOSITION), "Applications");
  EXPECT_TRUE(bar.ContainsCommand(kAppMenuFirstId));
  EXPECT_TRUE(bar.ContainsCommand(6001));
  EXPECT_EQ(bar.GetItem(0)->controlId, 6450u);
  EXPECT_EQ(bar.GetMenuItemID(2), 7006u);

  // With three items the last valid position is 2, so 3 is refused, as is a null pop-up.
  EXPECT_FALSE(ReplaceMenuBarControl(bar, 3, std::make_unique<CMenu>(), "x", 1));
  EXPECT_FALSE(ReplaceMenuBarControl(bar, 0, nullptr, "x", 1));
}

}  // namespace
