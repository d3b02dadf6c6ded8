// A list id's list form, in which a user list travels whole: the manager hands a user list's name and rows to
// its id (a group only its name), the form keeps separators of the id and the name escaped and reads back to the
// same list, and a new id drops the rows of the list named before.
#include <gtest/gtest.h>

#include <string>

#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"

namespace {

TEST(ListIDFormTest, TheManagerGivesAUserListsNameAndRowsAndTheFormReadsBackTheSameList) {
  CKVSymbolListMgr lists;
  ASSERT_TRUE(lists.AddSymbolList("L1", kListUser, "Mine", "2330.TW,:Tech,2317.TW", 1));
  ASSERT_TRUE(lists.AddSymbolList("a,b|c%", kListUser, "x, y | 100%", "0050.TW", 1));
  ASSERT_TRUE(lists.AddSymbolList("Empty", kListUser, "Nothing", "", 1));
  lists.AddGroup(kGroupNormal, "TW", "Cement", {"1101.TW"});
  const struct {
    CListID id;
    bool known;
    const char* name;
    const char* rows;
    const char* form;
  } cases[] = {
      {CListID(kListUser, "L1"), true, "Mine", "2330.TW,:Tech,2317.TW", "1,L1,Mine|2330.TW,:Tech,2317.TW"},
      {CListID(kListUser, "a,b|c%"), true, "x, y | 100%", "0050.TW", "1,a%2Cb%7Cc%25,x%2C y %7C 100%25|0050.TW"},
      {CListID(kListUser, "Empty"), true, "Nothing", "", "1,Empty,Nothing|"},
      {CListID(kListGroup, "TW,Cement"), true, "Cement", "", nullptr},
      {CListID(kListUser, "Gone"), false, "", "", nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id.ToString());
    CListID id = c.id;
    ASSERT_EQ(id.SetNameAndList(&lists) != FALSE, c.known);
    EXPECT_EQ(id.GetName(), c.name);
    EXPECT_EQ(id.GetListText(), c.rows);
    if (c.form == nullptr) continue;
    EXPECT_EQ(id.ToStringForList(), c.form);
    CListID back;
    ASSERT_TRUE(back.FromStringForList(id.ToStringForList()));
    EXPECT_EQ(back, id);
    EXPECT_EQ(back.GetName(), id.GetName());
    EXPECT_EQ(back.GetListText(), id.GetListText());
  }

  CListID moved(kListUser, "L1");
  ASSERT_TRUE(moved.SetNameAndList(&lists));
  moved.SetData(kListUser, "L1", 1);
  EXPECT_EQ(moved.GetListText(), "2330.TW,:Tech,2317.TW") << "the same id keeps its rows";
  moved.SetData(kListUser, "Empty", 1);
  EXPECT_EQ(moved.GetListText(), "") << "another id's rows are not these";
  EXPECT_EQ(moved.GetName(), "Mine") << "kept as the flag asks";
  EXPECT_FALSE(moved.FromStringForList("2,TW%2CCement,Cement|1101.TW"));
  EXPECT_EQ(moved.GetText(), "Empty") << "a form that is no user list leaves the id as it was";
}

}  // namespace
