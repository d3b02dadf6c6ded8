/*
 * Checks the symbol list manager against a small quote store of three known symbols, and then the
 * store's own keys and subscriptions. Lists and groups are given plain ids, and the manager looks
 * the records up in the store when a row is asked for. The store is static and shared by the whole
 * process, so the fixture empties it around each test. Tests of saving write into a temporary
 * folder and read back through a second manager, so that what they see can only have come from the
 * file.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <unistd.h>
#include <string>
#include <vector>

#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/StockKey.h"
#include "ext/symbols/SymbolConstants.h"
#include "testsupport/TempFolder.h"

namespace {

// Each test gets a new manager and folder but the same static store, which is why the store alone
// needs clearing by hand.
class SymbolListMgrTest : public testing::Test {
 protected:
  void SetUp() override {
    CQuoteStore::Clear();
    // The leading number is the exchange's: 1 for the two .TW symbols and 7 for 0700.HK. Tests
    // below filter and match on it, so these values must agree with their exchange tables.
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, "2330.TW", "2330", "TSMC"), CStockAttr("2330.TW", 1, 1));
    CQuoteStore::AddSymbol(SymbolRecord::Make(1, "2317.TW", "2317", "Hon Hai"), CStockAttr("2317.TW", 1, 1));
    CQuoteStore::AddSymbol(SymbolRecord::Make(7, "0700.HK", "0700", "Tencent"), CStockAttr("0700.HK", 7, 16, 2));
  }
  void TearDown() override {
    CQuoteStore::Clear();
  }
  // Declared before dir, which is initialised from it; members are built in the order of
  // declaration, so swapping the two would read a folder not yet made.
  TempFolder temp_{"vk_symlists"};  // removed with what the test left in it
  const std::filesystem::path dir = temp_.Path();
  CKVSymbolListMgr mgr;
};

TEST_F(SymbolListMgrTest, ListsKeepRowsLabelsAndRecords) {
  ASSERT_TRUE(mgr.AddSymbolList("ID_1", kListUser, "Mine", "2330.TW,:Tech,2317.TW", 1));
  ASSERT_EQ(mgr.GetKVSymbolListCount(kListUser), 1);
  EXPECT_EQ(mgr.FindSymbolList(kListUser, "ID_1"), 0);
  EXPECT_EQ(mgr.FindSymbolList(kListUser, "id_1"), -1);  // exact comparison
  // The label ":Tech" counts as a row of its own, so two symbols and one label make three.
  EXPECT_EQ(mgr.GetKVSymbolCount(kListUser, 0), 3);
  SymbolRecord info;
  // The list was given only the id 2330.TW; the name TSMC has to come from the quote store.
  ASSERT_TRUE(mgr.GetKVSymbolInfo(kListUser, 0, 0, info));
  EXPECT_EQ(info.GetName(), "TSMC");
  // A label has no record in the store, yet the call succeeds and gives back the label, colon
  // included, as the id.
  ASSERT_TRUE(mgr.GetKVSymbolInfo(kListUser, 0, 1, info));
  EXPECT_EQ(info.GetID(), ":Tech");
  // Rows count from 0, so 3 is the first index past the end.
  EXPECT_FALSE(mgr.GetKVSymbolInfo(kListUser, 0, 3, info));
  SymbolListInfo listInfo;
  ASSERT_TRUE(mgr.GetKVSymbolListInfo(kListUser, 0, listInfo));
  EXPECT_EQ(listInfo.GetID(), "ID_1");
  EXPECT_EQ(listInfo.GetName(), "Mine");
}

TEST_F(SymbolListMgrTest, EditsChangeTheRows) {
  mgr.AddSymbolList("ID_1", kListUser, "Mine", "2330.TW,2317.TW", 1);
  struct Step {
    const char* what;
    std::function<BOOL()> edit;
    std::vector<std::string> rows;
  };
  // The edits are kept as functions so that they run one by one in the loop, each on the rows the
  // one before it left. The last argument of the insert picks the side: FALSE puts 0700.HK behind
  // row 0, TRUE puts 1101.TW in front of it. Reordering the table means working out every later
  // row again.
  const std::vector<Step> steps = {
      {"insert after row 0", [&] { return mgr.InsertSymbolList("ID_1", 0, "0700.HK", FALSE); },
       {"2330.TW", "0700.HK", "2317.TW"}},
      {"insert before row 0", [&] { return mgr.InsertSymbolList("ID_1", 0, "1101.TW", TRUE); },
       {"1101.TW", "2330.TW", "0700.HK", "2317.TW"}},
      {"swap", [&] { return mgr.SwapSymbolList("ID_1", 0, 3); }, {"2317.TW", "2330.TW", "0700.HK", "1101.TW"}},
      {"replace", [&] { return mgr.ReplaceSymbolList("ID_1", 1, "2454.TW"); },
       {"2317.TW", "2454.TW", "0700.HK", "1101.TW"}},
      {"delete", [&] { return mgr.DeleteSymbolList("ID_1", 2); }, {"2317.TW", "2454.TW", "1101.TW"}},
  };
  for (const Step& step : steps) {
    ASSERT_TRUE(step.edit()) << step.what;
    std::vector<std::string> rows;
    ASSERT_TRUE(mgr.GetSymbolListIDs(kListUser, 0, rows));
    EXPECT_EQ(rows, step.rows) << step.what;
  }
  // Three rows are left by now, so index 9 is out of range for both the delete and the swap; the
  // insert after them fails because no list has that id.
  EXPECT_FALSE(mgr.DeleteSymbolList("ID_1", 9));
  EXPECT_FALSE(mgr.SwapSymbolList("ID_1", 0, 9));
  EXPECT_FALSE(mgr.InsertSymbolList("ID_9", 0, "2330.TW", TRUE));
}

// A pane's settings without a list ask for one with an empty id: nothing is added. A list the broker hands down
// without an id of the user's gets the next free one.
TEST_F(SymbolListMgrTest, AnEmptyIdAddsNoListAndAFreeIdIsTheNextUnused) {
  EXPECT_FALSE(mgr.AddSymbolList("", kListUser, "", "", 1));
  EXPECT_EQ(mgr.GetKVSymbolListCount(kListUser), 0);
  ASSERT_TRUE(mgr.AddSymbolList("ID_1", kListUser, "Mine", "2330.TW", 1));
  // ID_1 is taken, so the first free id is ID_2 and the next call gets ID_3. The id is returned so
  // that the caller can refer to the new list.
  EXPECT_EQ(mgr.AddUserListWithFreeID("券商精選", "2317.TW"), "ID_2");
  EXPECT_EQ(mgr.AddUserListWithFreeID("Next", "2454.TW"), "ID_3");
  EXPECT_EQ(mgr.GetKVSymbolListCount(kListUser), 3);
  // Indexes follow the order in which lists were added, so the second list is at 1.
  EXPECT_EQ(mgr.FindSymbolList(kListUser, "ID_2"), 1);
}

TEST_F(SymbolListMgrTest, AListTheFileMarksSystemStaysSoThroughAChangeAndASave) {
  const std::string path = (dir / "System.xml").string();
  // The stream is a temporary that closes at the end of this statement, so the text is on disk
  // before LoadFile opens it.
  std::ofstream(path) << "<SymbolLists Default=\"S\"><List ID=\"S\" Name=\"s\" Type=\"1\" System=\"1\">2330.TW</List>"
                         "<List ID=\"U\" Name=\"u\" Type=\"1\" System=\"0\">2317.TW</List></SymbolLists>";
  ASSERT_TRUE(mgr.LoadFile(path));
  EXPECT_TRUE(mgr.IsSystemList("S", kListUser));
  EXPECT_FALSE(mgr.IsSystemList("U", kListUser));
  // The mark belongs to an id within one list type: the same id asked for among the trade lists is
  // not a system list.
  EXPECT_FALSE(mgr.IsSystemList("S", kListTrade));
  EXPECT_FALSE(mgr.IsSystemList("missing", kListUser));
  // Adding under an id that exists replaces that list's name and rows. The caller passes no system
  // mark, so the manager has to carry the old one over.
  ASSERT_TRUE(mgr.AddSymbolList("S", kListUser, "s2", "2454.TW", 1));
  ASSERT_TRUE(mgr.AddSymbolList("N", kListUser, "n", "2454.TW", 1));
  ASSERT_TRUE(mgr.SaveFile(path));
  CKVSymbolListMgr loaded;
  ASSERT_TRUE(loaded.LoadFile(path));
  EXPECT_TRUE(loaded.IsSystemList("S", kListUser)) << "new rows keep what the list is";
  EXPECT_FALSE(loaded.IsSystemList("U", kListUser));
  EXPECT_FALSE(loaded.IsSystemList("N", kListUser)) << "a list added here is the user's";
}

TEST_F(SymbolListMgrTest, TheListFileSurvivesARoundTrip) {
  // The ampersand and apostrophes are chosen because XML gives them a meaning; the save has to
  // escape them for the name to come back intact.
  mgr.AddSymbolList("ID_1", kListUser, "A & 'B'", "2330.TW,:L1,2317.TW", 1);
  mgr.AddSymbolList("TS_1", kListTrade, "Holdings", "0700.HK", 1);
  mgr.SetDefaultListID("ID_1");
  const std::string path = (dir / "SymbolList.xml").string();
  ASSERT_TRUE(mgr.SaveFile(path));
  // No file with the .tmp ending may be left beside the list once the save is done.
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
  CKVSymbolListMgr loaded;
  ASSERT_TRUE(loaded.LoadFile(path));
  // The default was set by id and is read back as an index, here the first user list.
  EXPECT_EQ(loaded.GetDefaultListIndex(), 0);
  std::string name;
  ASSERT_TRUE(loaded.GetListName(CListID(kListUser, "ID_1"), name));
  EXPECT_EQ(name, "A & 'B'");
  std::vector<std::string> rows;
  ASSERT_TRUE(loaded.GetSymbolListIDs(kListUser, 0, rows));
  EXPECT_EQ(rows, (std::vector<std::string>{"2330.TW", ":L1", "2317.TW"}));
  // Trade lists are saved in the same file as the user's, each keeping its type.
  EXPECT_EQ(loaded.GetKVSymbolListCount(kListTrade), 1);
  // A broken file leaves the loaded lists alone.
  std::ofstream(path) << "<SymbolLists><List";
  // The element is never closed, so parsing fails. The load must not have dropped the old lists by
  // then, which the count after it confirms.
  EXPECT_FALSE(loaded.LoadFile(path));
  EXPECT_EQ(loaded.GetKVSymbolListCount(kListUser), 1);
}

// Four calls make two normal groups and one special one: the calls for TSE share a group name, so
// the second adds a sub-group to the first. Sub-groups are listed in the order they were added,
// and an empty one still counts.
TEST_F(SymbolListMgrTest, GroupsGiveHandlesAndRecords) {
  mgr.AddGroup(kGroupNormal, "TSE", "Semis", {"2330.TW"});
  mgr.AddGroup(kGroupNormal, "TSE", "Empty", {});
  mgr.AddGroup(kGroupNormal, "HK", "Main", {"0700.HK", "2330.TW"});
  mgr.AddGroup(kGroupSpecial, "RANK.TW", "", {"RANK.TW"});
  EXPECT_EQ(mgr.GetGroupCount(kGroupNormal), 2);
  std::string name;
  ASSERT_TRUE(mgr.GetGroupInfo(kGroupNormal, 1, name));
  EXPECT_EQ(name, "HK");
  EXPECT_EQ(mgr.GetSubGroups(kGroupNormal, "TSE"), (std::vector<std::string>{"Semis", "Empty"}));
  int handle = 0;
  // The path is the group and sub-group joined by a comma, and the handle it yields is what the
  // symbol calls take.
  ASSERT_TRUE(mgr.GetGroupHandle(kGroupNormal, "HK,Main", handle, 0));
  EXPECT_EQ(mgr.GetGroupSymbolCount(handle), 2);
  SymbolRecord info;
  ASSERT_TRUE(mgr.GetGroupSymbolInfo(handle, 0, info));
  EXPECT_EQ(info.GetName(), "Tencent");
  std::string ids;
  ASSERT_TRUE(mgr.GetGroupListIDs(handle, ids));
  EXPECT_EQ(ids, "0700.HK,2330.TW") << "the group's ids in order, comma-separated";
  ASSERT_TRUE(mgr.GetGroupHandle(kGroupNormal, "TSE,Empty", handle, 0));
  // The string still holds the ids of the previous group, so the empty result shows that the call
  // overwrites it for a group without symbols.
  ASSERT_TRUE(mgr.GetGroupListIDs(handle, ids));
  EXPECT_EQ(ids, "");
  // Neither 0 nor a number that was never handed out is a handle, and both are refused.
  EXPECT_FALSE(mgr.GetGroupListIDs(0, ids));
  EXPECT_FALSE(mgr.GetGroupListIDs(99, ids));
  EXPECT_FALSE(mgr.GetGroupHandle(kGroupNormal, "HK,Other", handle, 0));
  EXPECT_TRUE(mgr.GetGroupName(kGroupSpecial, "RANK.TW", 1));
  // A -1 stands for no filter and gives all three stored symbols; exchange 7 leaves only 0700.HK.
  EXPECT_EQ(mgr.GetSymbolInfos(-1, -1).size(), 3u);
  EXPECT_EQ(mgr.GetSymbolInfos(7, -1).size(), 1u);
}

// Titles are what a person reads for a group and its sub-groups; without one the names stand in, a title of
// another type or group is not taken, and clearing the groups clears their titles.
TEST_F(SymbolListMgrTest, GroupsAndSubGroupsReadByTheirTitles) {
  mgr.AddGroup(kGroupNormal, "WRT", "2330", {"031201.TW"});
  mgr.AddGroup(kGroupNormal, "WRT", "2317", {});
  mgr.SetGroupTitle(kGroupNormal, "WRT", "Warrant stocks");
  mgr.SetSubGroupTitle(kGroupNormal, "WRT", "2330", "2330 TSMC");
  // This title names a sub-group that was never added, so the table below expects the plain name
  // 9999 back.
  mgr.SetSubGroupTitle(kGroupNormal, "WRT", "9999", "no such sub-group");
  const struct {
    int type;
    const char* name;
    const char* sub;
    const char* title;
  } cases[] = {{kGroupNormal, "WRT", "", "Warrant stocks"}, {kGroupSpecial, "WRT", "", "WRT"},
               {kGroupNormal, "TSE", "", "TSE"},           {kGroupNormal, "WRT", "2330", "2330 TSMC"},
               {kGroupNormal, "WRT", "2317", "2317"},      {kGroupNormal, "WRT", "9999", "9999"},
               {kGroupSpecial, "WRT", "2330", "2330"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.type << " " << c.name << " " << c.sub);
    // An empty sub-group in a row asks for the title of the group itself.
    if (*c.sub == '\0')
      EXPECT_EQ(mgr.GetGroupTitle(c.type, c.name), c.title);
    else
      EXPECT_EQ(mgr.GetSubGroupTitle(c.type, c.name, c.sub), c.title);
  }
  mgr.ClearGroups();
  EXPECT_EQ(mgr.GetGroupTitle(kGroupNormal, "WRT"), "WRT");
}

TEST_F(SymbolListMgrTest, AnExchangeTablePlacesSymbolsOnlyOnTheExchangesItLists) {
  const std::vector<CExchInfo> none;
  const std::vector<CExchInfo> taiwan = {{1, "TW", "Taiwan", 1}};
  const std::vector<CExchInfo> hongKongFirst = {{7, "HK", "Hong Kong", 1}, {1, "TW", "Taiwan", 1}};
  // A row passes only if the symbol is in the store and its exchange is in the table. The bare
  // 2330 becomes 2330.TW under the Taiwan table; 0700 finds nothing there but becomes 0700.HK once
  // Hong Kong is listed.
  struct Row {
    const char* id;
    const std::vector<CExchInfo>* table;
    const char* found;  // the record's id; empty when the symbol is not known there
  } rows[] = {
      {"0700.HK", &none, "0700.HK"},       // no table yet: the store's records as they are
      {"2330.TW", &taiwan, "2330.TW"},
      {"0700.HK", &taiwan, ""},            // an exchange the table does not list
      {"2330", &taiwan, "2330.TW"},        // a bare code takes the table's exchange
      {"0700", &taiwan, ""},
      {"0700", &hongKongFirst, "0700.HK"},
      {"9999.TW", &taiwan, ""},
      {"", &taiwan, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.id) + " among " + std::to_string(row.table->size()));
    // The record starts with contents no row expects, so a lookup that failed after partly filling
    // it would show.
    SymbolRecord record = SymbolRecord::Make(9, "KEPT", "KEPT", "kept");
    const bool known = *row.found != '\0';
    EXPECT_EQ(mgr.GetSymbolInfo(row.id, *row.table, record) != FALSE, known);
    EXPECT_EQ(record.GetID(), known ? row.found : "KEPT") << "a miss leaves the record as it was";
  }
}

TEST(SymbolTableMgrDefaultExchTest, DefaultExchangeSymbolsLoseTheirSuffix) {
  CSymbolTableMgr table;
  table.SetDefaultExchange("TW");
  // Only the default exchange's suffix is cut. TSE has no suffix to cut, and .TW stays whole
  // because cutting it would leave an empty code.
  struct Row {
    const char* id;
    const char* code;
  } rows[] = {{"2330.TW", "2330"}, {"0700.HK", "0700.HK"}, {"TSE", "TSE"}, {".TW", ".TW"}};
  for (const Row& row : rows) EXPECT_EQ(table.HandleDefaultExchangeSymbol(row.id), row.code) << row.id;
}

TEST_F(SymbolListMgrTest, StockKeysBindToTheStoreAndJudgeNotifications) {
  // The number is the price in hundredths and the text is what is shown, so the two are stored and
  // read back separately.
  CQuoteStore::SetField("2330.TW", kFieldLast, 60000, "600.00");
  CQuoteStore::AddTick("2330.TW", kSpecialListFrequency, {{kTickFieldMember, QuoteValue{0, "2317.TW", true}}});
  CStockKey key;
  // A symbol the store does not know fails the setup, and the same key can then be set up again
  // with a known one.
  EXPECT_FALSE(key.Setup("9999.TW", 0, nullptr, "", 1, 0));
  ASSERT_TRUE(key.Setup("2330.TW", 0, nullptr, "", 1, 0));
  EXPECT_TRUE(key.IsQuoteValid());
  std::string text;
  EXPECT_EQ(key.GetFieldString(kFieldLast, text, 0), 60000);
  EXPECT_EQ(text, "600.00");
  EXPECT_EQ(key.GetTickCurrentIndex(kSpecialListFrequency), 0);  // ticks come with UpdateTick
  // The tick was in the store before the key was set up, but the key's own count stays 0 until
  // this call, then becomes 1.
  ASSERT_TRUE(key.UpdateTick(kSpecialListFrequency, 0, 0));
  EXPECT_EQ(key.GetTickCurrentIndex(kSpecialListFrequency), 1);
  key.GetTickFieldString(kSpecialListFrequency, 0, kTickFieldMember, text);
  EXPECT_EQ(text, "2317.TW");
  struct Row {
    int type;
    const char* payload;
    int expected;
  } rows[] = {{kHqsQuote, "2330.TW", 1}, {kHqsTick, "2330.TW", 1}, {kHqsQuote, "2317.TW", 0}, {2, "2330.TW", 0}};
  // A quote or tick notice concerns the key only when its payload is the key's own symbol, so
  // 2317.TW gives 0; type 2 gives 0 even with the right symbol.
  for (const Row& row : rows) EXPECT_EQ(key.OnHQSDataNotify(row.type, row.payload), row.expected) << row.type;
  const std::int16_t exch = 1;
  // For this type the payload is a pointer to a 16-bit exchange number and not text, so type and
  // payload must be changed together. Exchange 1 is that of 2330.TW.
  EXPECT_EQ(key.OnHQSDataNotify(kHqsSymbolTable, &exch), 1);
}

TEST_F(SymbolListMgrTest, SubscriptionsHoldTheirSymbols) {
  const int handle = CQuoteStore::AddSubscription("2330.TW,2317.TW", 1);
  // Zero means that no subscription was made, as the empty list at the end shows; any real handle
  // differs from it.
  ASSERT_NE(handle, 0);
  EXPECT_TRUE(CQuoteStore::IsSubscribed("2317.TW"));
  // An update replaces the whole set of symbols under the same handle and does not add to it, so
  // 2317.TW is let go.
  ASSERT_TRUE(CQuoteStore::UpdateSubscription(handle, "0700.HK", 1));
  EXPECT_FALSE(CQuoteStore::IsSubscribed("2317.TW"));
  EXPECT_TRUE(CQuoteStore::IsSubscribed("0700.HK"));
  EXPECT_TRUE(CQuoteStore::RemoveSubscription(handle));
  // A handle is spent once removed, and a second removal reports FALSE.
  EXPECT_FALSE(CQuoteStore::RemoveSubscription(handle));
  EXPECT_EQ(CQuoteStore::AddSubscription("", 1), 0);
}

}  // namespace
