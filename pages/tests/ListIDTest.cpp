#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "pages/model/AdvModeData.h"
#include "pages/model/EmbeddedSymbolList.h"
#include "pages/tests/ListFixtures.h"

namespace {

// The user's lists of the list-id cases: two user lists, a trade list, and one group of every group type.
void FillLists(CKVSymbolListMgr& lists, bool withDefault) {
  lists.AddSymbolList("L1", kListUser, "Mine", "2330.TW,2317.TW", 1);
  lists.AddSymbolList("L2", kListUser, "Second", "0050.TW", 1);
  lists.AddSymbolList("T1", kListTrade, "Holdings", "2603.TW", 1);
  lists.AddGroup(kGroupNormal, "TW", "Cement", {"1101.TW", "1102.TW"});
  lists.AddGroup(kGroupSpecial, "2330.TW", "", {"2330.TW"});
  lists.AddGroup(kGroupSecond, "US", "Tech", {"AAPL.US"});
  if (withDefault) lists.SetDefaultListID("L1");
}

struct ParseCase {
  const char* text;
  bool ok;
  const char* id;
  const char* name;
  const char* rows;
};

TEST(EmbeddedSymbolListTest, ParsesOnlyUserListTexts) {
  const ParseCase cases[] = {
      {"1,L1,Mine|2330.TW,2317.TW", true, "L1", "Mine", "2330.TW,2317.TW"},
      {"1,L%2C1,M%7Cine%25|:Top,2330.TW", true, "L,1", "M|ine%", ":Top,2330.TW"},
      {"1,L1,m%c3%a9|", true, "L1", "m\xC3\xA9", ""},
      {"1,L1,|", true, "L1", "", ""},
      {"1,L1,Mine", true, "L1", "Mine", ""},
      {"", false, "", "", ""},
      {"2,TW%2CCement,Cement|1101.TW", false, "", "", ""},
      {"6,T1,Holdings|2603.TW", false, "", "", ""},
      {"x,L1,Mine|a", false, "", "", ""},
      {"1,,Mine|a", false, "", "", ""},
      {"1,L1|a", false, "", "", ""},
      {"1,L1,Mine,more|a", false, "", "", ""},
      {"1,L%2,Mine|a", false, "", "", ""},
      {"1,L1,Mine%", false, "", "", ""},
      {"1,L%zz,Mine|a", false, "", "", ""},
  };
  for (const ParseCase& c : cases) {
    SCOPED_TRACE(c.text);
    CEmbeddedSymbolList list;
    ASSERT_EQ(CEmbeddedSymbolList::Parse(c.text, list) != FALSE, c.ok);
    if (!c.ok) continue;
    EXPECT_EQ(list.GetListID().GetType(), kListUser);
    EXPECT_EQ(list.GetListID().GetText(), c.id);
    EXPECT_EQ(list.GetListID().GetName(), c.name);
    EXPECT_EQ(list.GetRows(), c.rows);
  }
}

TEST(EmbeddedSymbolListTest, DescribeAndParseRoundTripUserListsOnly) {
  CKVSymbolListMgr lists;
  FillLists(lists, true);
  lists.AddSymbolList("a,b|c%", kListUser, "x, y | 100% & 'q'", "2330.TW,:Label,2317.TW", 1);
  CKVSymbolListMgr other;

  struct Case {
    CListID id;
    bool described;
    const char* rows;
  };
  const Case cases[] = {
      {CListID(kListUser, "L1"), true, "2330.TW,2317.TW"},
      {CListID(kListUser, "a,b|c%"), true, "2330.TW,:Label,2317.TW"},
      {CListID(kListUser, "Gone"), false, ""},
      {CListID(kListDefault, ""), false, ""},
      {CListID(kListGroup, "TW,Cement"), false, ""},
      {CListID(kListSymbols, "2330.TW"), false, ""},
      {CListID(kListTrade, "T1"), false, ""},
      {CListID(kListAll, ""), false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id.GetText());
    std::string key;
    std::string text;
    ASSERT_EQ(CEmbeddedSymbolList::Describe(lists, c.id, key, text) != FALSE, c.described);
    if (!c.described) continue;
    EXPECT_EQ(key, CEmbeddedSymbolList::KeyOf(c.id));
    CEmbeddedSymbolList parsed;
    ASSERT_TRUE(CEmbeddedSymbolList::Parse(text, parsed)) << text;
    EXPECT_EQ(parsed.GetListID().GetText(), c.id.GetText());
    EXPECT_EQ(parsed.GetRows(), c.rows);
    EXPECT_TRUE(parsed.IsKnownTo(lists));
    EXPECT_FALSE(parsed.IsKnownTo(other));
    ASSERT_TRUE(parsed.AddTo(other));
    EXPECT_TRUE(parsed.IsKnownTo(other));
    std::string again;
    ASSERT_TRUE(CEmbeddedSymbolList::Describe(other, c.id, key, again));
    EXPECT_EQ(again, text) << "the list arrives whole: id, name and every row";
  }
}

class ListIDTest : public ::testing::Test {
 protected:
  CAdvModeData mode;
};

struct InitCase {
  int type;
  const char* name;
  bool withDefault;
  const char* expectedName;
};

TEST_F(ListIDTest, InitListIDTakesTheNameOfWhatTheIdNames) {
  const InitCase cases[] = {
      {kListUser, "L1", false, "Mine"},
      {kListUser, "Gone", true, ""},
      {kListGroup, "TW,Cement", false, "Cement"},
      {kListGroup, "TW,Steel", true, ""},
      {kListSpecial, "2330.TW", false, "2330.TW"},
      {kListTrade, "T1", false, "Holdings"},
      {kListGroup2, "US,Tech", false, "Tech"},
      {kListAll, "", true, "Mine"},
      {kListAll, "", false, ""},
      {kListSymbols, "2330.TW,2317.TW", true, "Mine"},
      {kListDefault, "", true, "Mine"},
      {kListDefault, "", false, ""},
  };
  for (const InitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "," + c.name + (c.withDefault ? " with default" : ""));
    TempStockMgr stock;
    ASSERT_TRUE(stock.ok);
    FillLists(stock.Lists(), c.withDefault);
    CListID id(kListUser, "old");
    id.SetName("Old name");
    mode.InitListID(id, c.type, c.name);
    EXPECT_EQ(id.GetType(), c.type);
    EXPECT_EQ(id.GetText(), c.name);
    EXPECT_EQ(id.GetName(), c.expectedName);
  }
}

TEST_F(ListIDTest, WithoutAStockManagerTheListOperationsChangeNoList) {
  ASSERT_EQ(g_pStockMgr, nullptr);
  CListID id(kListUser, "old");
  id.SetName("Old name");
  mode.InitListID(id, kListUser, "L1");
  EXPECT_EQ(id.GetText(), "L1");
  EXPECT_EQ(id.GetName(), "");
  mode.AttachListID(id);
  EXPECT_EQ(id.GetName(), "");
  EXPECT_TRUE(mode.CheckListID(id, 0));
  EXPECT_EQ(id.GetText(), "L1");
  EXPECT_FALSE(mode.AddSymbolList(id));
}

TEST_F(ListIDTest, AttachListIDKeepsAnOwnName) {
  TempStockMgr stock;
  ASSERT_TRUE(stock.ok);
  FillLists(stock.Lists(), true);
  struct Case {
    CListID id;
    const char* ownName;
    const char* expected;
  };
  const Case cases[] = {
      {CListID(kListUser, "L1"), "", "Mine"},
      {CListID(kListUser, "L1"), "Kept", "Kept"},
      {CListID(kListGroup, "TW,Cement"), "", "Cement"},
      {CListID(kListUser, "Gone"), "", ""},
  };
  for (Case c : cases) {
    SCOPED_TRACE(c.id.GetText() + "/" + c.ownName);
    c.id.SetName(c.ownName);
    mode.AttachListID(c.id);
    EXPECT_EQ(c.id.GetName(), c.expected);
  }
}

struct CheckCase {
  int type;
  const char* text;
  bool withDefault;
  int expectedType;
  const char* expectedText;
};

TEST_F(ListIDTest, CheckListIDLetsTheStockManagerCorrectTheId) {
  const CheckCase cases[] = {
      {kListSymbols, "2330.TW,9999.TW", true, kListSymbols, "2330.TW,9999.TW"},
      {kListUser, "L2", true, kListUser, "L2"},
      {kListUser, "Gone", true, kListUser, "L1"},
      {kListUser, "Gone", false, kListGroup, "TW,Cement"},
      {kListDefault, "", true, kListUser, "L1"},
      {kListTrade, "Gone", true, kListTrade, "T1"},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + "," + c.text + (c.withDefault ? " with default" : ""));
    TempStockMgr stock;
    ASSERT_TRUE(stock.ok);
    FillLists(stock.Lists(), c.withDefault);
    CListID id(c.type, c.text);
    EXPECT_TRUE(mode.CheckListID(id, 0));
    EXPECT_EQ(id.GetType(), c.expectedType);
    EXPECT_EQ(id.GetText(), c.expectedText);
  }
}

TEST_F(ListIDTest, AddSymbolListReachesTheUserLists) {
  TempStockMgr stock;
  ASSERT_TRUE(stock.ok);
  CListID id(kListUser, "N1");
  id.SetName("New");
  EXPECT_TRUE(mode.AddSymbolList(id));
  EXPECT_EQ(stock.Name("N1"), "New");
  CListID group(kListGroup, "TW,Cement");
  EXPECT_FALSE(mode.AddSymbolList(group)) << "groups are the server's, not the user's";
  EXPECT_EQ(stock.Lists().GetKVSymbolListCount(kListUser), 1);
}

TEST_F(ListIDTest, ValidateListIDAfterARename) {
  TempStockMgr stock;
  ASSERT_TRUE(stock.ok);
  FillLists(stock.Lists(), true);

  ListedMode without;
  without.ValidateListID(kListUser);
  ASSERT_NE(without.GetListID(0), nullptr) << "a mode without a list takes a validated one";
  EXPECT_EQ(without.GetListID(0)->GetText(), "L1");
  EXPECT_EQ(without.GetListID(0)->GetName(), "Mine");

  stock.Lists().AddSymbolList("L2", kListUser, "Renamed", "0050.TW", 1);
  ListedMode renamed(kListUser, "L2", "Second");
  renamed.ValidateListID(kListUser);
  EXPECT_EQ(renamed.GetListID(0)->GetType(), kListUser);
  EXPECT_EQ(renamed.GetListID(0)->GetText(), "L2") << "the pane keeps its list";
  EXPECT_EQ(renamed.GetListID(0)->GetName(), "Renamed");

  ListedMode removed(kListUser, "Gone", "Old");
  removed.ValidateListID(kListUser);
  EXPECT_EQ(removed.GetListID(0)->GetText(), "L1") << "a list that is gone gives way to the default list";
  EXPECT_EQ(removed.GetListID(0)->GetName(), "Mine");

  ListedMode group(kListGroup, "TW,Cement", "Old");
  group.ValidateListID(kListGroup);
  EXPECT_EQ(group.GetListID(0)->GetText(), "TW,Cement");
  EXPECT_EQ(group.GetListID(0)->GetName(), "Cement");
}

}  // namespace
