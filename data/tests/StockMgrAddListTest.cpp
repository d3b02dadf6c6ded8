// Adding a user list through the stock manager: a missing list is created empty, an existing one keeps its rows.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/StockMgr.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"

namespace {

constexpr UINT kAddListMgrCtrlId = 4711;

// AddSymbolList reports success in both cases, so the return value doesn't tell whether a list was
// created.
TEST(StockMgrAddListTest, AnExistingUserListKeepsItsRowsAndAMissingOneIsCreatedEmpty) {
  CStockMgr mgr;
  ASSERT_TRUE(mgr.Create(nullptr, kAddListMgrCtrlId));
  ASSERT_TRUE(mgr.Init());
  CKVSymbolListMgr* lists = mgr.GetSymbolListMgr();
  ASSERT_TRUE(lists->AddSymbolList("L1", kListUser, "Mine", "2330.TW,:Tech,2317.TW", 1));
  struct Case {
    const char* id;
    const char* name;
    std::vector<std::string> rows;
    const char* expectedName;
  };
  // L1 is already there, so the name in the id is ignored: it stays "Mine" with its three rows,
  // label included. L2 is new and takes its name from the id, with no rows.
  const Case cases[] = {
      {"L1", "Renamed", {"2330.TW", ":Tech", "2317.TW"}, "Mine"},
      {"L2", "Fresh", {}, "Fresh"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    CListID id(kListUser, c.id);
    id.SetName(c.name);
    EXPECT_TRUE(mgr.AddSymbolList(&id));
    // The list is looked up by id, so the test doesn't depend on where a new one is placed.
    const int index = lists->FindSymbolList(kListUser, c.id);
    ASSERT_GE(index, 0);
    std::vector<std::string> rows;
    lists->GetSymbolListIDs(kListUser, index, rows);
    EXPECT_EQ(rows, c.rows);
    SymbolListInfo info;
    ASSERT_TRUE(lists->GetKVSymbolListInfo(kListUser, index, info));
    EXPECT_EQ(info.GetName(), c.expectedName);
  }
  // One list from the setup and one created make 2; a second L1 would make it 3.
  EXPECT_EQ(lists->GetKVSymbolListCount(kListUser), 2);
  mgr.Fini();
}

}  // namespace
