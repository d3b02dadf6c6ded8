/*
 * Covers the symbol table, the lists the stock manager creates, and the manager's own lookups for
 * symbols, exchanges, accounts and trade sources. Most tests fill the static quote store and the
 * manager's list manager in the fixture, ask the manager for a list by id, and then drive that
 * list with edits, quote requests or notifications. An id can come back changed, because a list
 * that can't be loaded is replaced by a group list. Lists are reference counted, so a test
 * releases each one it created.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "data/GroupList.h"
#include "data/RankingList.h"
#include "data/StockList.h"
#include "data/StockMgr.h"
#include "data/StockTable.h"
#include "ext/symbols/QuoteStore.h"
#include "ext/symbols/SymbolConstants.h"
#include "testsupport/TempFolder.h"

namespace {

TEST(StockTableTest, DuplicatesKeepTheFirstIndexAndAppendAll) {
  CStockTable table;
  EXPECT_FALSE(table.Add("", 1));
  // The pair {"2330.TW", 2} is added twice. Add accepts it both times, but the values read back
  // are 0, 2, 5, so an equal pair is kept once.
  const std::pair<const char*, int> adds[] = {{"2330.TW", 0}, {"2317.TW", 1}, {"2330.TW", 2}, {"2330.TW", 2},
                                              {"2330.TW", 5}};
  for (const auto& [id, value] : adds) EXPECT_TRUE(table.Add(id, value));
  struct Row {
    const char* id;
    bool found;
    int first;
    std::vector<int> all;
  } rows[] = {{"2330.TW", true, 0, {0, 2, 5}}, {"2317.TW", true, 1, {1}}, {"0700.HK", false, -1, {}}};
  for (const Row& row : rows) {
    // Starts at -1 because a failed lookup is expected to end with that value.
    int value = -1;
    EXPECT_EQ(table.Lookup(row.id, value), row.found) << row.id;
    EXPECT_EQ(value, row.first) << row.id;
    std::vector<int> values;
    EXPECT_EQ(table.AppendValues(row.id, values), row.found) << row.id;
    EXPECT_EQ(values, row.all) << row.id;
  }
  table.RemoveAll();
  std::vector<int> values;
  EXPECT_FALSE(table.AppendValues("2330.TW", values));
}

// A stock manager over a small universe: three symbols, a user list with a label row, two groups.
class StockListTest : public testing::Test {
 protected:
  // The quote store is static and outlives a test, so it is cleared before filling and again in
  // TearDown. The empty group is added ahead of "Semis" on purpose: a fallback that took simply
  // the first group would find no symbol. RANK.TW serves as the source of the special list.
  void SetUp() override {
    CQuoteStore::Clear();
    AddSymbol(1, "2330.TW", "TSMC");
    AddSymbol(1, "2317.TW", "Hon Hai");
    AddSymbol(3, "0700.HK", "Tencent");
    AddSymbol(1, "RANK.TW", "Ranking");
    ASSERT_TRUE(mgr.Create(nullptr, kStockMgrCtrlId));
    ASSERT_TRUE(mgr.Init());
    lists = mgr.GetSymbolListMgr();
    lists->AddSymbolList("ID_1", kListUser, "Mine", "2330.TW,:Tech,2317.TW,2330.TW", 1);
    lists->AddGroup(kGroupNormal, "TSE", "Empty", {});
    lists->AddGroup(kGroupNormal, "TSE", "Semis", {"2330.TW", "2317.TW"});
  }
  void TearDown() override {
    mgr.Fini();
    CQuoteStore::Clear();
  }
  // The short code is the id up to the dot, so "2330.TW" gives "2330"; an id without a dot would
  // be used whole.
  static void AddSymbol(int exch, const std::string& id, const std::string& name) {
    CQuoteStore::AddSymbol(SymbolRecord::Make(exch, id, id.substr(0, id.find('.')), name), CStockAttr(id, exch, 1));
  }
  // The manager may rewrite the id to the list it really loaded, so the caller passes a variable
  // and can inspect it afterwards. The returned list carries one reference that the caller must
  // release.
  CStockList* Create(CListID& id) {
    CStockList* list = nullptr;
    if (!mgr.CreateStockList(&id, &list, 0)) return nullptr;
    return list;
  }
  CStockMgr mgr;
  CKVSymbolListMgr* lists = nullptr;
};

// Rows and entries are counted separately. The text has four rows, but the label ":Tech" is no
// entry, so GetCount is 3 and row 2 is entry 1.
TEST_F(StockListTest, AUserListWithLabelsAndADuplicate) {
  CListID id(kListUser, "ID_1");
  CStockList* list = Create(id);
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list->GetClassName(), "CStockList");
  EXPECT_EQ(list->GetCount(), 3);
  EXPECT_EQ(list->GetName(), "Mine");
  EXPECT_TRUE(list->IsLabelRow(1));
  EXPECT_FALSE(list->IsLabelRow(2));
  ASSERT_EQ(list->GetLabels().size(), 1u);
  EXPECT_EQ(list->GetLabels()[0].second, "Tech");
  struct Row {
    int index;
    BOOL strip;
    const char* id;
  } rows[] = {{0, TRUE, "2330"}, {0, FALSE, "2330.TW"}, {1, TRUE, "2317"}, {3, FALSE, ""}};
  for (const Row& row : rows) {
    std::string out = "stale";
    list->GetSymbolID(row.index, out, row.strip);
    EXPECT_EQ(out, row.id) << row.index;
  }
  list->RebuildTable();
  int first = -1;
  ASSERT_TRUE(list->GetTable().Lookup("2330.TW", first));
  EXPECT_EQ(first, 0);
  std::vector<int> both;
  // The result packs the first matching index into the high word and 1 into the low word: 2317.TW
  // at entry 1 gives 65537, and 0 means no match. The 1 is needed because a match at entry 0 would
  // otherwise look the same as none. The LPARAM is the address of the id text, and the optional
  // vector gets every matching entry, here 0 and 2.
  EXPECT_EQ(list->CheckNotify(kHqsQuote, reinterpret_cast<LPARAM>("2330.TW"), &both, nullptr), (0 << 16) | 1);
  EXPECT_EQ(both, (std::vector<int>{0, 2}));
  EXPECT_EQ(list->CheckNotify(kHqsTick, reinterpret_cast<LPARAM>("2317.TW"), nullptr, nullptr), (1 << 16) | 1);
  EXPECT_EQ(list->CheckNotify(kHqsQuote, reinterpret_cast<LPARAM>("0700.HK"), nullptr, nullptr), 0);
  EXPECT_EQ(list->JoinSymbolIDs(), "2330.TW,2317.TW,2330.TW");
  EXPECT_TRUE(list->IsUpToDate());
  // The change goes to the list manager behind the list's back, and IsUpToDate notices it.
  lists->ReplaceSymbolList("ID_1", 3, "0700.HK");
  EXPECT_FALSE(list->IsUpToDate());
  list->Release();
}

TEST_F(StockListTest, ADeletedUserListFallsBackToAGroupList) {
  // ID_9 was never added, which to the manager is the same as a deleted list.
  CListID id(kListUser, "ID_9");
  CStockList* list = Create(id);
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list->GetClassName(), "CGroupList");
  EXPECT_EQ(id.GetType(), kListGroup);
  EXPECT_EQ(id.GetText(), "TSE,Semis");  // the first sub-group that holds symbols
  EXPECT_EQ(list->GetCount(), 2);
  // The id a pane reads of the list it shows is the one the list resolved to.
  CListID shown;
  EXPECT_EQ(list->GetListID(&shown), &shown);
  EXPECT_EQ(shown.GetType(), kListGroup);
  EXPECT_EQ(shown.GetText(), "TSE,Semis");
  list->Release();
}

TEST_F(StockListTest, NoListAndNoGroupGivesTheFallbackSymbol) {
  // A second manager is used because the fixture's one already has a list and groups.
  // GetFirstSymbol still yields a symbol here, while CreateStockList has nothing to fall back on
  // and leaves the pointer null.
  CStockMgr empty;
  ASSERT_TRUE(empty.Create(nullptr, kStockMgrCtrlId));
  ASSERT_TRUE(empty.Init());
  std::string symbol;
  empty.GetFirstSymbol(symbol, nullptr);
  EXPECT_EQ(symbol, "TSE.TW");
  CListID gone(kListUser, "ID_5");
  CStockList* list = nullptr;
  EXPECT_FALSE(empty.CreateStockList(&gone, &list, 0));
  EXPECT_EQ(list, nullptr);
  empty.Fini();
}

TEST_F(StockListTest, FirstSymbolComesFromTheDefaultListThenTheGroups) {
  std::string symbol;
  mgr.GetFirstSymbol(symbol, nullptr);
  EXPECT_EQ(symbol, "2330.TW");  // no default list: the first group
  lists->AddSymbolList("ID_2", kListUser, "Second", "0700.HK", 1);
  lists->SetDefaultListID("ID_2");
  mgr.GetFirstSymbol(symbol, nullptr);
  EXPECT_EQ(symbol, "0700.HK");
  // In id order 0700.HK comes before 2317.TW, 2330.TW and RANK.TW.
  CListID given(kListAll, "");
  mgr.GetFirstSymbol(symbol, &given);
  EXPECT_EQ(given.GetType(), kListAll);
  EXPECT_EQ(symbol, "0700.HK");  // every symbol, in ID order
}

// Unlike GetFirstSymbol, an empty group gives an empty symbol here and the search doesn't go on to
// another list. A missing user list is different: it is first resolved to the group "TSE,Semis",
// and the symbol is taken from there.
TEST_F(StockListTest, FirstSymbolOfAListHasNoFallback) {
  struct Row {
    const char* name;
    bool null;
    CListID id;
    const char* symbol;
  };
  lists->SetDefaultListID("ID_1");
  const Row rows[] = {
      {"null: the default list", true, CListID(), "2330.TW"},
      {"a user list", false, CListID(kListUser, "ID_1"), "2330.TW"},
      {"a group", false, CListID(kListGroup, "TSE,Semis"), "2330.TW"},
      {"an empty group", false, CListID(kListGroup, "TSE,Empty"), ""},
      {"a user list that is gone resolves as the manager resolves lists", false, CListID(kListUser, "ID_9"), "2330.TW"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::string symbol = "stale";
    // A copy is passed so that it can be compared with the row afterwards; CreateStockList would
    // have changed the id for the missing list.
    CListID given = row.id;
    mgr.GetFirstSymbolOfList(symbol, row.null ? nullptr : &given);
    EXPECT_EQ(symbol, row.symbol);
    EXPECT_EQ(given, row.id) << "the caller's id is left as it was";
  }
}

TEST_F(StockListTest, SymbolTextsAndArraysFillLists) {
  // For this kind the id's text is itself the comma-separated content, so no stored list is
  // needed.
  CListID text(kListSymbols, "0700.HK,2317.TW");
  CStockList* list = Create(text);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->JoinSymbolIDs(), "0700.HK,2317.TW");
  std::string name;
  ASSERT_TRUE(list->GetSymbolName(0, name));
  EXPECT_EQ(name, "Tencent");
  // SetEntries replaces the content: two symbols become one, with the value 42 attached. An index
  // without an entry reads as 0.
  std::vector<StockEntryItem> items = {{SymbolRecord::Make(1, "2330.TW", "2330", "TSMC"), 42}};
  ASSERT_TRUE(list->SetEntries(items));
  EXPECT_EQ(list->GetCount(), 1);
  EXPECT_EQ(list->GetEntryValue(0), 42);
  EXPECT_EQ(list->GetEntryValue(5), 0);
  list->Release();
}

TEST_F(StockListTest, SubscriptionsFollowTheText) {
  CListID id(kListUser, "ID_1");
  CStockList* list = Create(id);
  ASSERT_NE(list, nullptr);
  ASSERT_TRUE(list->SubscribeQuotes(nullptr, 1));
  const int first = list->GetSubscription();
  EXPECT_NE(first, 0);
  EXPECT_TRUE(CQuoteStore::IsSubscribed("2317.TW"));
  // An empty text ends the subscription and still counts as success, with 0 as the handle. The
  // next text gets a new handle, and it may name a symbol that isn't in the list, as 0700.HK here.
  ASSERT_TRUE(list->UpdateSubscription("", 1));
  EXPECT_EQ(list->GetSubscription(), 0);
  EXPECT_FALSE(CQuoteStore::IsSubscribed("2317.TW"));
  ASSERT_TRUE(list->UpdateSubscription("0700.HK", 1));
  EXPECT_NE(list->GetSubscription(), 0);
  EXPECT_NE(list->GetSubscription(), first);
  // The last release removes the list and its subscription.
  list->AddRef();
  list->Release();
  EXPECT_EQ(CQuoteStore::GetSubscriptionCount(), 1);
  list->Release();
  EXPECT_EQ(CQuoteStore::GetSubscriptionCount(), 0);
}

TEST_F(StockListTest, RequestQuotesGivesKeysWithTheirQuotes) {
  // The number is the price times 100, so 600.00 is stored as 60000.
  CQuoteStore::SetField("2330.TW", kFieldLast, 60000, "600.00");
  CListID id(kListUser, "ID_1");
  CStockList* list = Create(id);
  ASSERT_NE(list, nullptr);
  // Entries have no key until quotes are requested for the first time.
  EXPECT_EQ(list->GetStockKey(0), nullptr);
  ASSERT_TRUE(list->RequestQuotes(nullptr, FALSE));
  ASSERT_NE(list->GetStockKey(0), nullptr);
  EXPECT_EQ(list->GetStockKey(0)->GetField(kFieldLast), 60000);
  EXPECT_FALSE(list->GetStockKey(1)->IsQuoteValid());
  // Both symbols change in the store, but a key keeps the value it was filled with. The request
  // with FALSE fills only 2317.TW, which had no quote; 2330.TW stays at 60000 until the request
  // with TRUE reads it again as 61000.
  CQuoteStore::SetField("2317.TW", kFieldLast, 10000, "100.00");
  CQuoteStore::SetField("2330.TW", kFieldLast, 61000, "610.00");
  ASSERT_TRUE(list->RequestQuotes(nullptr, FALSE));  // only the keys without a quote
  EXPECT_EQ(list->GetStockKey(1)->GetField(kFieldLast), 10000);
  EXPECT_EQ(list->GetStockKey(0)->GetField(kFieldLast), 60000);
  ASSERT_TRUE(list->RequestQuotes(nullptr, TRUE));
  EXPECT_EQ(list->GetStockKey(0)->GetField(kFieldLast), 61000);
  list->Release();
}

TEST_F(StockListTest, SymbolChangeNotifications) {
  CListID id(kListUser, "ID_1");
  CStockList* list = Create(id);
  ASSERT_NE(list, nullptr);
  list->RebuildTable();
  list->RequestQuotes(nullptr, FALSE);
  HqsSymbolChangePayload change;
  change.exchId = 1;
  // Both counts are refused before the ids matter: with 0 there is nothing to look at, and 11 is
  // more than is accepted.
  for (int count : {0, 11}) {
    change.count = count;
    EXPECT_EQ(list->CheckNotify(kHqsSymbolChange, reinterpret_cast<LPARAM>(&change), nullptr, nullptr), 0) << count;
  }
  change.count = 1;
  std::memcpy(change.ids[0], "2317.TW", 7);
  std::vector<int> indexes;
  // The result here is a plain 1, without the index in the high word that a quote gives; the
  // vector tells which entries are affected.
  EXPECT_EQ(list->CheckNotify(kHqsSymbolChange, reinterpret_cast<LPARAM>(&change), &indexes, nullptr), 1);
  EXPECT_EQ(indexes, (std::vector<int>{1}));
  EXPECT_NE(list->GetStockKey(1), nullptr);  // refreshed with a new key
  // The same id under another exchange is no match, since the list's symbols belong to exchange 1.
  change.exchId = 3;
  EXPECT_EQ(list->CheckNotify(kHqsSymbolChange, reinterpret_cast<LPARAM>(&change), nullptr, nullptr), 0);
  // Trade data carries the exchange as the value itself.
  EXPECT_EQ(list->CheckNotify(kHqsTradeData32, 1, nullptr, nullptr), 1);
  EXPECT_EQ(list->CheckNotify(kHqsTradeData34, 3, nullptr, nullptr), 0);
  // An exchange of 0 concerns the list whatever its exchanges are.
  EXPECT_EQ(list->CheckNotify(kHqsTradeData33, 0, nullptr, nullptr), 1);
  list->Release();
}

TEST_F(StockListTest, EditingAUserListKeepsEntriesAndRowsInStep) {
  CListID id(kListUser, "ID_1");
  CStockList* list = Create(id);
  ASSERT_NE(list, nullptr);
  // Rows: 0 2330, 1 :Tech, 2 2317, 3 2330. Entries: 0 2330, 1 2317, 2 2330.
  ASSERT_TRUE(list->InsertSymbol(id, 2, 1, "0700.HK", FALSE));  // after row 2 / entry 1
  EXPECT_EQ(list->JoinSymbolIDs(), "2330.TW,2317.TW,0700.HK,2330.TW");
  // Calls take the row first and the entry second. Deleting row 0 removes only the first 2330.TW;
  // its duplicate at the end stays.
  ASSERT_TRUE(list->DeleteSymbol(id, 0, 0));
  EXPECT_EQ(list->JoinSymbolIDs(), "2317.TW,0700.HK,2330.TW");
  EXPECT_TRUE(list->IsLabelRow(0));  // the label moved up with the rows
  // Rows are now :Tech, 2317, 0700, 2330, so with one label in front each row number is one above
  // its entry number. Rows 1 and 3 are entries 0 and 2, and exchanging them puts 2330.TW first.
  ASSERT_TRUE(list->SwapSymbols(id, 1, 3, 0, 2));
  EXPECT_EQ(list->JoinSymbolIDs(), "2330.TW,0700.HK,2317.TW");
  // A row can't be exchanged with itself.
  EXPECT_FALSE(list->SwapSymbols(id, 1, 1, 0, 0));
  std::string rows;
  ASSERT_TRUE(list->GetListIDs(rows));
  EXPECT_EQ(rows, ":Tech,2330.TW,0700.HK,2317.TW");
  list->Release();
}

TEST_F(StockListTest, ASpecialListFollowsItsSourceTicks) {
  lists->AddGroup(kGroupSpecial, "RANK.TW", "", {"RANK.TW"});
  CQuoteStore::SetField("RANK.TW", kFieldSpecialTitle, 0, "Top gainers");
  // Builds a tick that names one member of the ranking. The list is made of these ticks in the
  // order they were added.
  auto member = [](const std::string& id) { return QuoteFields{{kTickFieldMember, QuoteValue{0, id, true}}}; };
  CQuoteStore::AddTick("RANK.TW", kSpecialListFrequency, member("2317.TW"));
  CQuoteStore::AddTick("RANK.TW", kSpecialListFrequency, member(""));
  // One member that can't be resolved is enough to reject the whole list, although 2317.TW alone
  // would be fine.
  CListID id(kListSpecial, "RANK.TW");
  CStockList* list = Create(id);
  // A member "--" is unknown to the records, so the refresh fails and the load falls back to a group.
  ASSERT_NE(list, nullptr);
  EXPECT_STREQ(list->GetClassName(), "CGroupList");
  list->Release();

  // Without this the bad tick would stay in the store and make the second attempt fail as well.
  CQuoteStore::ClearTicks("RANK.TW", kSpecialListFrequency);
  CQuoteStore::AddTick("RANK.TW", kSpecialListFrequency, member("2317.TW"));
  CQuoteStore::AddTick("RANK.TW", kSpecialListFrequency, member("0700.HK"));
  CListID again(kListSpecial, "RANK.TW");
  list = Create(again);
  ASSERT_NE(list, nullptr);
  // This has to stop the test on a mismatch, because the cast below is valid only for this class.
  ASSERT_STREQ(list->GetClassName(), "CSpecialList");
  auto* special = static_cast<CSpecialList*>(list);
  EXPECT_EQ(special->GetSourceTitle(), "Top gainers");
  EXPECT_EQ(list->JoinSymbolIDs(), "2317.TW,0700.HK");
  std::string name;
  ASSERT_TRUE(list->GetSymbolName(1, name));
  EXPECT_EQ(name, "Tencent");
  // A quote of the source symbol rebuilds the members from the new ticks.
  CQuoteStore::AddTick("RANK.TW", kSpecialListFrequency, member("2330.TW"));
  EXPECT_EQ(list->CheckNotify(kHqsQuote, reinterpret_cast<LPARAM>("RANK.TW"), nullptr, nullptr), 1);
  EXPECT_EQ(list->JoinSymbolIDs(), "2317.TW,0700.HK,2330.TW");
  // A member the records do not know empties the list and drops the source.
  CQuoteStore::AddTick("RANK.TW", kSpecialListFrequency, member("9999.TW"));
  // The call reports a change even though the refresh failed, as the list went from three members
  // to none. With the source gone, the next quote of RANK.TW no longer concerns the list.
  EXPECT_EQ(list->CheckNotify(kHqsListQuote, reinterpret_cast<LPARAM>("RANK.TW"), nullptr, nullptr), 1);
  EXPECT_EQ(list->GetCount(), 0);
  EXPECT_EQ(special->GetSourceKey(), nullptr);
  EXPECT_EQ(list->CheckNotify(kHqsQuote, reinterpret_cast<LPARAM>("RANK.TW"), nullptr, nullptr), 0);
  list->Release();
}

TEST_F(StockListTest, ExchangeAuthorisationNarrowsTheSymbolTable) {
  CSymbolTableMgr* table = mgr.GetSymbolTableMgr();
  table->SetString("2330.TW", kLookupExchangeCode, "TW");
  table->SetString("0700.HK", kLookupExchangeCode, "HK");
  table->SetAuthorizedExch("TW", TRUE);
  table->SetAuthorizedExch("HK", TRUE);
  // Both exchanges start out authorised, and the all-zero record then takes HK away. 9999.TW is
  // refused although TW is authorised, so the suffix of an id isn't enough.
  std::vector<BYTE> record(kExchAuthRecordSize, 0);
  mgr.SetExchangeAuth("HK", record);  // enabled value 0
  struct Row {
    const char* id;
    int authorised;
  } rows[] = {{"2330.TW", 1}, {"0700.HK", 0}, {"9999.TW", 0}};  // a symbol neither the table nor the market knows
  for (const Row& row : rows) {
    int out = -1;
    mgr.IsAuthorizedSymbol(row.id, &out);
    EXPECT_EQ(out, row.authorised) << row.id;
  }
  int any = -1;
  // One authorised exchange in the text suffices, here TW. An empty text names none and gives 0.
  EXPECT_TRUE(mgr.IsAnyExchangeAuthorized("HK,TW", &any));
  EXPECT_EQ(any, 1);
  EXPECT_FALSE(mgr.IsAnyExchangeAuthorized("", &any));
  EXPECT_EQ(any, 0);
}

TEST_F(StockListTest, SalesAccountsNameTheSameAccountWithOrWithoutZeros) {
  EXPECT_TRUE(mgr.IsSubscribedSymbol("0000123"));  // no set: every account
  // Leading zeros don't count: "123" in the set matches "0000123". Refusing accounts differs from
  // having no set, because no set lets every account through.
  mgr.SetSalesAccounts({"123", "0004567"});
  EXPECT_TRUE(mgr.IsSubscribedSymbol("0000123"));
  EXPECT_TRUE(mgr.IsSubscribedSymbol("0004567"));
  EXPECT_FALSE(mgr.IsSubscribedSymbol("0000124"));
  mgr.RefuseSalesAccounts();
  EXPECT_FALSE(mgr.IsSubscribedSymbol("0000123"));
}

TEST_F(StockListTest, TradeSourcesAreReadFromTheSourceDocument) {
  // Source kind 0 reads the Stock part and 1 the Future part, so F1 isn't found under 0. S2 is
  // present but has no name, which also counts as not found.
  ASSERT_TRUE(mgr.LoadTradeSources(
      "<Source><Stock><T TradeID='S1' TradeName='Securities'/><T TradeID='S2'/></Stock>"
      "<Future><T TradeID='F1' TradeName='Futures'/></Future></Source>"));
  std::string name;
  EXPECT_TRUE(mgr.GetTradeSourceName(0, "S1", name));
  EXPECT_EQ(name, "Securities");
  EXPECT_FALSE(mgr.GetTradeSourceName(0, "S2", name));
  EXPECT_TRUE(mgr.GetTradeSourceName(1, "F1", name));
  EXPECT_FALSE(mgr.GetTradeSourceName(0, "F1", name));
  EXPECT_FALSE(mgr.LoadTradeSources("<Source"));
}

}  // namespace

namespace {

TEST(StockMgrListFileTest, AListChangeReadsTheListFileAgain) {
  TempFolder folder("vk_stockmgr_lists");
  const std::filesystem::path dir = folder.Path();
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before the manager reads it.
  auto write = [&dir](const char* rows) {
    std::ofstream(dir / "SymbolList.xml") << "<SymbolLists Default='ID_1'><List ID='ID_1' Name='Mine' Type='1'>"
                                          << rows << "</List></SymbolLists>";
  };
  write("2330.TW");
  CStockMgr mgr;
  ASSERT_TRUE(mgr.Create(nullptr, kStockMgrCtrlId));
  ASSERT_TRUE(mgr.Init(dir.string()));
  std::vector<std::string> rows;
  ASSERT_TRUE(mgr.GetSymbolListMgr()->GetSymbolListIDs(kListUser, 0, rows));
  EXPECT_EQ(rows, std::vector<std::string>{"2330.TW"});
  // Changing the file alone has no effect; the rows in memory stay until a message with a list
  // kind arrives. SendMessage returns only after the message was handled, so the rows can be
  // checked right away.
  write("2330.TW,2317.TW");
  ::SendMessage(mgr.GetSafeHwnd(), kWmSymbolListChanged, 3, 5);  // not a list kind: nothing is read
  mgr.GetSymbolListMgr()->GetSymbolListIDs(kListUser, 0, rows);
  EXPECT_EQ(rows.size(), 1u);
  ::SendMessage(mgr.GetSafeHwnd(), kWmSymbolListChanged, 3, 4);
  mgr.GetSymbolListMgr()->GetSymbolListIDs(kListUser, 0, rows);
  EXPECT_EQ(rows, (std::vector<std::string>{"2330.TW", "2317.TW"}));
  mgr.Fini();
}

}  // namespace
