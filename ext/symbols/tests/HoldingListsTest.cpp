// An account's holdings, as the login service keeps them, become its holdings list among the symbol lists.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "ext/login/KvsTrade.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/SymbolTableMgr.h"
#include "testsupport/TempFolder.h"

namespace {

class HoldingListsTest : public ::testing::Test {
 protected:
  // KVSSetAccountHolding and KVSSetTSStatus write to state outside mgr_, which a new fixture
  // object does not clear. The reset before and after each test keeps one test's holdings from
  // turning up in the next.
  void SetUp() override { KVSTradeReset(); }
  void TearDown() override { KVSTradeReset(); }

  // The rows of the holdings list, or {"none"} when there is no such list.
  std::vector<std::string> Rows(const std::string& tsid, const std::string& tradeId, int kind) {
    // The id comes from the manager's own HoldingListID, so these checks follow its format; the
    // test of the list's name is where the literal text is pinned.
    const int index = mgr_.FindSymbolList(kListTrade, CKVSymbolListMgr::HoldingListID(tsid, tradeId, kind));
    if (index < 0) return {"none"};
    std::vector<std::string> ids;
    mgr_.GetSymbolListIDs(kListTrade, index, ids);
    return ids;
  }
  CKVSymbolListMgr mgr_;
};

TEST_F(HoldingListsTest, TheListFollowsTheKeptHoldings) {
  const struct {
    const char* symbols;
    std::vector<std::string> rows;
  } steps[] = {
      {"2330.TW", {"2330.TW"}},
      {"2330.TW,2317.TW", {"2330.TW", "2317.TW"}},
      {"2317.TW", {"2317.TW"}},
      {"", {"none"}},  // nothing held: no list
  };
  // The steps share one manager, so each update has to replace the rows of the step before: after
  // "2330.TW,2317.TW", the step "2317.TW" must drop 2330.TW and not merely add.
  for (const auto& step : steps) {
    // The holding is stored first because the update gets the service, account and kind but no
    // symbols; it reads them from what was stored.
    ASSERT_TRUE(KVSSetAccountHolding("VELTSIM", "0012345", 1, step.symbols));
    // The last step expects TRUE as well. An empty holding is still one the service keeps, so the
    // update succeeds and takes the list away, whereas a holding never stored gives FALSE below.
    EXPECT_TRUE(mgr_.UpDataTSAccHodling("VELTSIM", "0012345", 1)) << step.symbols;
    EXPECT_EQ(Rows("VELTSIM", "0012345", 1), step.rows) << step.symbols;
  }
  // Another kind of the account, or an account the service keeps nothing for, has no list.
  EXPECT_FALSE(mgr_.UpDataTSAccHodling("VELTSIM", "0012345", 2));
  EXPECT_FALSE(mgr_.UpDataTSAccHodling("OTHER", "0012345", 1));
  EXPECT_EQ(Rows("VELTSIM", "0012345", 2), std::vector<std::string>{"none"});
}

TEST_F(HoldingListsTest, BareCodesTakeTheExchangeOfTheirAccountKind) {
  // The symbol table knows one over-the-counter stock; a bare code of it is found there.
  mgr_.GetSymbolTable().AddSymbol("6547.TWO", "高端疫苗");
  // In the first row 2330 is not in the symbol table and falls to .TW, 6547 is found there as
  // 6547.TWO, and 2317.TW already has its suffix and stays. The third row also shows that the
  // empty item between two commas makes no row.
  const struct {
    int kind;
    const char* symbols;
    std::vector<std::string> rows;
  } cases[] = {
      {1, "2330,6547,2317.TW", {"2330.TW", "6547.TWO", "2317.TW"}},
      {2, "TXF00", {"TXF00.TF"}},
      {3, "0700,,0005", {"0700.HK", "0005.HK"}},
      {7, "AAPL", {"AAPL"}},  // a kind without exchanges keeps the code
  };
  for (const auto& c : cases) {
    // Each case uses its own kind, and the kind is part of the list id, so the lists stand side by
    // side and no case overwrites another.
    ASSERT_TRUE(KVSSetAccountHolding("VELTSIM", "0012345", c.kind, c.symbols));
    ASSERT_TRUE(mgr_.UpDataTSAccHodling("VELTSIM", "0012345", c.kind)) << c.symbols;
    EXPECT_EQ(Rows("VELTSIM", "0012345", c.kind), c.rows) << c.symbols;
  }
}

TEST_F(HoldingListsTest, TheListIsNamedAfterItsAccount) {
  ASSERT_TRUE(KVSSetAccountHolding("VELTSIM", "0012345", 1, "2330.TW"));
  ASSERT_TRUE(mgr_.UpDataTSAccHodling("VELTSIM", "0012345", 1));
  SymbolListInfo info;
  // Index 0 is enough here, since this is the only trade list the manager has been given.
  ASSERT_TRUE(mgr_.GetKVSymbolListInfo(kListTrade, 0, info));
  EXPECT_EQ(info.GetID(), "TS:VELTSIM:0012345:1");
  const std::string name = info.GetName();
  // Seven is the length of 0012345. Only the end of the name is compared, so the wording in front
  // of the account number may change without breaking the test.
  EXPECT_EQ(name.substr(name.size() - 7), "0012345");
}

TEST_F(HoldingListsTest, ALogoutOfTheServiceTakesItsListsAway) {
  ASSERT_TRUE(KVSSetAccountHolding("VELTSIM", "0012345", 1, "2330.TW"));
  // The second service is there to show that the logout below is matched by service and does not
  // empty the whole trade group.
  ASSERT_TRUE(KVSSetAccountHolding("OTHER", "0099999", 1, "2317.TW"));
  ASSERT_TRUE(mgr_.UpDataTSAccHodling("VELTSIM", "0012345", 1));
  ASSERT_TRUE(mgr_.UpDataTSAccHodling("OTHER", "0099999", 1));
  // The status is set before UpdateTSLogin because that call gets only the service's name and has
  // to look up whether it is logged in.
  ASSERT_TRUE(KVSSetTSStatus("VELTSIM", KVS_TS_STATUS_LOGGED_IN));
  mgr_.UpdateTSLogin("VELTSIM");
  EXPECT_EQ(Rows("VELTSIM", "0012345", 1), std::vector<std::string>{"2330.TW"}) << "a login keeps them";
  ASSERT_TRUE(KVSSetTSStatus("VELTSIM", 0));
  mgr_.UpdateTSLogin("VELTSIM");
  EXPECT_EQ(Rows("VELTSIM", "0012345", 1), std::vector<std::string>{"none"});
  EXPECT_EQ(Rows("OTHER", "0099999", 1), std::vector<std::string>{"2317.TW"});
}

TEST_F(HoldingListsTest, AnotherUsersFileReplacesTheUserListsButNotTheTableOrTheHoldings) {
  TempFolder folder;
  folder.Write("a.xml", "<SymbolLists Default=\"A\"><List ID=\"A\" Name=\"a\" Type=\"1\">2330.TW</List></SymbolLists>");
  folder.Write("b.xml", "<SymbolLists Default=\"B\"><List ID=\"B\" Name=\"b\" Type=\"1\">2317.TW</List></SymbolLists>");
  folder.Write("bad.xml", "not a list file");
  // The first user's list A is loaded as the state the later files must replace or leave alone.
  ASSERT_TRUE(mgr_.LoadFile(folder.Path() + "/a.xml"));
  mgr_.GetSymbolTable().AddSymbol("2330.TW", "台積電");
  ASSERT_TRUE(KVSSetAccountHolding("VELTSIM", "0012345", 1, "2330.TW"));
  ASSERT_TRUE(mgr_.UpDataTSAccHodling("VELTSIM", "0012345", 1));
  // The order of the cases matters, as they run on one manager: the unreadable file must still
  // find A from a.xml, b.xml then puts B in its place, and the missing file empties the user lists
  // yet counts as a success.
  const struct {
    const char* file;
    bool loads;
    int userLists;
    const char* list;  // the user list there (empty: none)
  } cases[] = {
      {"bad.xml", false, 1, "A"},  // nothing changes
      {"b.xml", true, 1, "B"},
      {"missing.xml", true, 0, ""},  // the user has no lists yet
  };
  for (const auto& c : cases) {
    EXPECT_EQ(mgr_.LoadUserFile(folder.Path() + "/" + c.file) != FALSE, c.loads) << c.file;
    EXPECT_EQ(mgr_.GetKVSymbolListCount(kListUser), c.userLists) << c.file;
    if (*c.list != '\0') { EXPECT_GE(mgr_.FindSymbolList(kListUser, c.list), 0) << c.file; }
    // Checked after each file, because holdings lists sit in the trade group of the same manager
    // and a reload that cleared every group would lose them.
    EXPECT_EQ(Rows("VELTSIM", "0012345", 1), std::vector<std::string>{"2330.TW"}) << c.file;
    std::string name;
    EXPECT_EQ(mgr_.GetSymbolTable().LookUpSymbolGetString(kSymLookUpName, "2330.TW", "", name), 1) << c.file;
  }
  // Later saves go to the new user's file.
  ASSERT_TRUE(mgr_.SaveSymbolList());
  EXPECT_TRUE(std::filesystem::exists(folder.Path() + "/missing.xml"));
}

}  // namespace

// A page's holdings: the lists of the user's accounts, their symbols once each in account order; another
// service's or another account's list stays out.
TEST_F(HoldingListsTest, TheHoldingsOfAUsersAccountsAreTheirListsSymbolsOnceEach) {
  // 2317.TW is held in two of the accounts to exercise the removal of duplicates.
  ASSERT_TRUE(KVSSetAccountHolding("VELTSIM", "0012345", 1, "2330.TW,2317.TW"));
  ASSERT_TRUE(KVSSetAccountHolding("VELTSIM", "0012345", 2, "TXF00.TF"));
  ASSERT_TRUE(KVSSetAccountHolding("VELTSIM", "0077777", 1, "2317.TW,1101.TW"));
  ASSERT_TRUE(KVSSetAccountHolding("OTHER", "0012345", 1, "2603.TW"));
  ASSERT_TRUE(mgr_.UpDataTSAccHodling("VELTSIM", "0012345", 1));
  ASSERT_TRUE(mgr_.UpDataTSAccHodling("VELTSIM", "0012345", 2));
  ASSERT_TRUE(mgr_.UpDataTSAccHodling("VELTSIM", "0077777", 1));
  ASSERT_TRUE(mgr_.UpDataTSAccHodling("OTHER", "0012345", 1));
  // In the first case the lists give 2330.TW and 2317.TW, then TXF00.TF, then 2317.TW again, which
  // is skipped, and 1101.TW. The third asks for a kind with no list and the fourth for no accounts
  // at all; both are misses.
  const struct {
    std::vector<std::pair<std::string, int>> accounts;
    bool found;
    const char* holdings;
  } cases[] = {
      {{{"0012345", 1}, {"0012345", 2}, {"0077777", 1}}, true, "2330.TW,2317.TW,TXF00.TF,1101.TW"},
      {{{"0077777", 1}}, true, "2317.TW,1101.TW"},
      {{{"0012345", 3}}, false, "unchanged"},
      {{}, false, "unchanged"},
  };
  for (const auto& c : cases) {
    // The starting text is a marker: on a miss the call must return FALSE and leave the caller's
    // string as it was.
    std::string out = "unchanged";
    EXPECT_EQ(mgr_.GetTSAccHodling("VELTSIM", c.accounts, out), c.found ? TRUE : FALSE) << c.holdings;
    EXPECT_EQ(out, c.holdings);
  }
}
