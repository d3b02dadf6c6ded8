// The tool bars' context menu as the frame's state makes it: which menu resource, the fills report bar's
// commands only with their module, none while the workspace's tab is of kind 3, and the commands' texts.

#include "frame/KVBarsMgr.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Menu.h"

namespace kv_bars_mgr_test {

std::vector<UINT> Ids(const CMenu& menu) {
  std::vector<UINT> ids;
  for (int i = 0; i < menu.GetMenuItemCount(); ++i) ids.push_back(menu.GetMenuItemID(i));
  return ids;
}

std::string Prompt(UINT id) {
  switch (id) {
    case 59393: return "顯示或隱藏狀態列\n狀態列";
    case 6262: return "成交回報列";  // a prompt without its long form
    default: return std::string();
  }
}

TEST(KVBarsMgrTest, TheContextMenuFollowsTheTradeBarTheModuleAndTheWorkspacesTab) {
  EXPECT_EQ(CKVBarsMgr::ContextMenuResource(1), 21u);
  EXPECT_EQ(CKVBarsMgr::ContextMenuResource(0), 10u);
  EXPECT_EQ(CKVBarsMgr::ContextMenuResource(2), 10u);
  const struct {
    int tabKind;
    int tradeBarState;
    bool module;
    bool shows;
    std::vector<UINT> ids;
  } cases[] = {
      {0, 0, true, true, {59393, 6256, 6251, 0, 6262, 6263, 0, 6220}},
      {0, 1, true, true, {6262, 6263, 0, 59393, 6256, 6251, 0, 6220}},
      // Without the module the fills report bar's commands go, and no separator is left loose.
      {0, 0, false, true, {59393, 6256, 6251, 0, 6220}},
      {2, 1, false, true, {59393, 6256, 6251, 0, 6220}},
      {3, 0, true, false, {}},
      {3, 1, false, false, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.tabKind << "," << c.tradeBarState << "," << c.module);
    const std::unique_ptr<CMenu> menu =
        CKVBarsMgr::BuildContextMenu({c.tabKind, c.tradeBarState, c.module}, Prompt);
    ASSERT_EQ(menu != nullptr, c.shows);
    if (menu) { EXPECT_EQ(Ids(*menu), c.ids); }
  }
}

TEST(KVBarsMgrTest, TheMenuResourcesHoldOnePopUpNamedByTheCommandsPrompts) {
  const std::unique_ptr<CMenu> resource = CKVBarsMgr::LoadMenuResource(10, Prompt);
  ASSERT_NE(resource, nullptr);
  ASSERT_EQ(resource->GetMenuItemCount(), 1);
  CMenu* items = resource->GetSubMenu(0);
  ASSERT_NE(items, nullptr);
  EXPECT_EQ(items->GetMenuString(59393, MF_BYCOMMAND), "狀態列") << "the prompt's short form";
  EXPECT_EQ(items->GetMenuString(6262, MF_BYCOMMAND), "成交回報列");
  EXPECT_EQ(items->GetMenuString(6256, MF_BYCOMMAND), "6256") << "a command without a string keeps its number";
  EXPECT_EQ(CKVBarsMgr::LoadMenuResource(11, Prompt), nullptr);
}

}  // namespace kv_bars_mgr_test
