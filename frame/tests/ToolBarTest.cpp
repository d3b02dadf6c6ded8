/*
 * Checks the toolbar logic without creating a window: the command table, the list of commands
 * offered for customising, the record of the ids and groups a bar has created, and the model
 * behind the customise page. BuildCustomizableCommands feeds CToolBarCustomizeModel::Init, which
 * splits the commands between the available list and the bar. The model's tests run as sequences,
 * where each step starts from the lists and selections that the step before left.
 */
#include <gtest/gtest.h>

#include "frame/MainFrameIds.h"
#include "frame/ToolBarCommands.h"
#include "frame/ToolBarCustomizeModel.h"

TEST(ToolBarCommandsTest, TheTableAndTheCustomisableList) {
  EXPECT_EQ(GetToolCommandTable().size(), 105u);
  const auto list = BuildCustomizableCommands();
  EXPECT_EQ(list.front(), 0u);
  // The leading 0 is the separator, so the size is 1 + 105 - 13 = 93.
  EXPECT_EQ(list.size(), 1u + 105u - 13u) << "the 13 group members are not offered";
  EXPECT_EQ(std::count(list.begin(), list.end(), 5013u), 0);
  EXPECT_EQ(std::count(list.begin(), list.end(), 5011u), 1);
  ToolCommandKind kind;
  EXPECT_TRUE(FindToolCommand(25348, &kind));
  EXPECT_EQ(kind, ToolCommandKind::Member);
  EXPECT_FALSE(FindToolCommand(9999, &kind));
  // A group placeholder is replaced by its members: 5011 itself is gone from the result. 5013 is
  // given next to its group but comes out once, and 4242, which is not in the table, passes
  // through.
  EXPECT_EQ(ExpandCommandIds({6001, 5011, 5013, 5021, 25341, 4242}),
            (std::vector<UINT>{6001, 5012, 5013, 5014, 5015, 5016, 5017, 0, 5022, 5023, 25348, 4242}));
}

// The return value says whether the bar supplies the control; `created` says whether this call
// made the group, so the two must be read separately on a second load.
TEST(ToolBarCommandsTest, AGroupIsCreatedOnceAndCaptionsGiveStyleThree) {
  CToolBarCommandList bar;
  bar.SetCommandIds({6001, 5011});
  bool created = false;
  int style = 0;
  EXPECT_TRUE(bar.CreateControl(5011, false, &created, &style));
  EXPECT_TRUE(created);
  EXPECT_TRUE(bar.CreateControl(5011, false, &created, &style));
  EXPECT_FALSE(created) << "a bar loaded twice creates its group once";
  EXPECT_FALSE(bar.CreateControl(6001, false, &created, &style)) << "the kit's default control";
  EXPECT_TRUE(bar.CreateControl(6001, true, &created, &style));
  EXPECT_EQ(style, 3);
  EXPECT_FALSE(bar.CreateControl(4242, true, &created, &style)) << "not in the table";
  // 4242 is in the list although its call returned false: an id is noted even when no control is
  // supplied, and 5011 is noted once for its two calls.
  EXPECT_EQ(bar.GetCommandIds(), (std::vector<UINT>{6001, 5011, 4242}));
  EXPECT_EQ(bar.CreatedPlaceholders(), (std::vector<UINT>{5011}));
  bar.RemoveGroups();
  EXPECT_FALSE(bar.IsGroupCreated(5011));
}

// Cancelling takes back the group's created mark but not its command id, so a retry builds the
// group without listing the id twice.
TEST(ToolBarCommandsTest, ACancelledGroupIsNotCreatedAndIsTriedAgain) {
  CToolBarCommandList bar;
  bool created = false;
  int style = 0;
  EXPECT_TRUE(bar.CreateControl(5001, false, &created, &style));
  ASSERT_TRUE(created);
  bar.CancelGroup(5001);  // its controller did not attach
  EXPECT_FALSE(bar.IsGroupCreated(5001));
  EXPECT_TRUE(bar.CreatedPlaceholders().empty());
  EXPECT_TRUE(bar.CreateControl(5001, false, &created, &style));
  EXPECT_TRUE(created) << "a later load may create it";
  EXPECT_EQ(bar.GetCommandIds(), (std::vector<UINT>{5001})) << "the id is kept once";
}

TEST(ToolBarCommandsTest, TheModeListDependsOnTheOrderReturnAccountType) {
  struct Row {
    int type;
    bool has14;
  } rows[] = {{0, false}, {1, true}, {2, true}, {3, false}};
  for (const Row& row : rows) {
    const auto modes = ListedModes(row.type);
    // Mode 14 is listed for types 1 and 2 only; mode 17 is in none of the four lists.
    EXPECT_EQ(std::count(modes.begin(), modes.end(), 14), row.has14 ? 1 : 0) << row.type;
    EXPECT_EQ(std::count(modes.begin(), modes.end(), 17), 0);
    EXPECT_EQ(modes.front(), 1);
  }
}

TEST(ToolBarCustomizeModelTest, ExcludedCommandsAreNeverOffered) {
  CToolBarCustomizeModel page;
  page.Init(BuildCustomizableCommands(), {6001}, 0);
  // 6001 is missing because it is already on the bar; the other ids are not offered at all.
  for (UINT id : {6017u, 5031u, 5032u, 5033u, 5034u, 5035u, 5036u, 5037u, 25341u, 25342u, 25343u, 6001u})
    EXPECT_EQ(std::count(page.Available().begin(), page.Available().end(), id), 0) << id;
  EXPECT_EQ(page.Available().front(), 0u);
  EXPECT_EQ(std::count(page.Available().begin(), page.Available().end(), 5041u), 1);
}

TEST(ToolBarCustomizeModelTest, AddRemoveAndMoves) {
  const std::vector<UINT> order = {0, 10, 20, 30, 40};
  CToolBarCustomizeModel page;
  page.Init(order, {}, 2);
  EXPECT_FALSE(page.CanRemove());
  page.SelectAvailable(2);  // 20
  ASSERT_TRUE(page.Add());
  EXPECT_EQ(page.Bar(), (std::vector<UINT>{20}));
  EXPECT_EQ(page.GetBarSel(), 0);
  EXPECT_FALSE(page.CanMoveUp());
  EXPECT_FALSE(page.CanMoveDown()) << "one item: up and down disabled";
  EXPECT_EQ(page.Available(), (std::vector<UINT>{0, 10, 30, 40}));
  // 20 stood at index 2; with it gone, index 2 holds 30.
  EXPECT_EQ(page.GetAvailableSel(), 2) << "the selection stays on the position";

  page.SelectAvailable(0);  // separator
  // Two calls without a new selection: the separator stays selected and each copy goes in behind
  // the selected bar item.
  ASSERT_TRUE(page.Add());
  ASSERT_TRUE(page.Add());
  EXPECT_EQ(page.Bar(), (std::vector<UINT>{20, 0, 0}));
  EXPECT_EQ(page.Available().front(), 0u) << "the separator is never removed from the available list";

  page.SelectAvailable(3);  // 40
  page.SelectBar(0);
  ASSERT_TRUE(page.Add());
  EXPECT_EQ(page.Bar(), (std::vector<UINT>{20, 40, 0, 0})) << "inserted after the selected bar command";
  // 40 stood at index 3, but the three items left end at index 2.
  EXPECT_EQ(page.GetAvailableSel(), 2) << "the last item when the position is gone";

  page.SelectBar(0);
  ASSERT_TRUE(page.Remove());
  EXPECT_EQ(page.Available(), (std::vector<UINT>{0, 10, 20, 30})) << "back between its neighbours of the order";
  EXPECT_EQ(page.Bar(), (std::vector<UINT>{40, 0, 0}));
  ASSERT_TRUE(page.MoveDown());
  EXPECT_EQ(page.Bar(), (std::vector<UINT>{0, 40, 0}));
  // The selection moves along with the command, so MoveUp straight afterwards undoes the move.
  EXPECT_EQ(page.GetBarSel(), 1);
  ASSERT_TRUE(page.MoveUp());
  EXPECT_EQ(page.SaveIds(), (std::vector<UINT>{40, 0, 0}));
  EXPECT_EQ(page.GetTextOption(), 2);

  CToolBarCustomizeModel foreign;
  // The pseudo id is held as 0 in the bar. Remove works below without a SelectBar call, so Init
  // leaves an item selected.
  foreign.Init(order, {99, kSeparatorPseudoId}, 0);
  EXPECT_EQ(foreign.Bar(), (std::vector<UINT>{99, 0}));
  ASSERT_TRUE(foreign.Remove());
  EXPECT_EQ(std::count(foreign.Available().begin(), foreign.Available().end(), 99u), 0)
      << "a command outside the customisable list does not come back";
}

// Both forms of the separator take the whole separator text. Any other command needs a line break
// in its string; without one the result is empty, not the prompt.
TEST(ToolBarCustomizeModelTest, ItemTextIsTheSecondLineOfTheCommandString) {
  auto load = [](UINT id) -> std::string {
    if (id == IDS_SEPARATOR_TEXT) return "Separator";
    if (id == 6001) return "Prompt\nTool tip";
    if (id == 6002) return "No tip";
    return "";
  };
  EXPECT_EQ(CToolBarCustomizeModel::ItemText(0, load), "Separator");
  EXPECT_EQ(CToolBarCustomizeModel::ItemText(kSeparatorPseudoId, load), "Separator");
  EXPECT_EQ(CToolBarCustomizeModel::ItemText(6001, load), "Tool tip");
  EXPECT_EQ(CToolBarCustomizeModel::ItemText(6002, load), "");
  EXPECT_EQ(CToolBarCustomizeModel::ItemText(7777, load), "");
}
