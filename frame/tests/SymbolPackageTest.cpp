// The symbol-list package between two stock managers, through a real package file: the chosen lists arrive
// with their names and rows, a list the taker has keeps the taker's rows, an empty entry is passed over, and a
// package cut short or holding what is no list adds nothing at all.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "data/StockMgr.h"
#include "ext/ssfile/PackageEntries.h"
#include "ext/ssfile/SSFile.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "frame/SymbolPackage.h"
#include "testsupport/TempFolder.h"

namespace {

// Each manager gets a control id of its own, because both are alive during a test; the
// damaged-package test adds a third manager at kTakerCtrlId + 1, that is 4723.
constexpr UINT kMakerCtrlId = 4721;
constexpr UINT kTakerCtrlId = 4722;

// The defaulted operator== compares the name and then the rows in order, so one EXPECT_EQ on two
// views also catches a lost, added or moved row.
struct ListView {
  std::string name;
  std::vector<std::string> rows;
  bool operator==(const ListView&) const = default;
};

// The list of that id as the manager holds it; an empty name and no rows when it has none.
ListView ListOf(CStockMgr& mgr, const std::string& id) {
  CKVSymbolListMgr* lists = mgr.GetSymbolListMgr();
  const int index = lists->FindSymbolList(kListUser, id);
  ListView view;
  SymbolListInfo info;
  // The index is tested first, so a negative one never reaches GetKVSymbolListInfo. A missing list
  // gives the same view as ListView{}, which is why the list without rows in SetUp still has a
  // name: "Nothing yet" tells it from a list that never arrived.
  if (index < 0 || !lists->GetKVSymbolListInfo(kListUser, index, info)) return view;
  view.name = info.GetName();
  lists->GetSymbolListIDs(kListUser, index, view.rows);
  return view;
}

class SymbolPackageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (auto [mgr, id] : {std::pair{&maker_, kMakerCtrlId}, std::pair{&taker_, kTakerCtrlId}}) {
      ASSERT_TRUE(mgr->Create(nullptr, id));
      ASSERT_TRUE(mgr->Init());
    }
    CKVSymbolListMgr* lists = maker_.GetSymbolListMgr();
    // The rows go in as one comma separated text and are read back as a vector by ListOf.
    ASSERT_TRUE(lists->AddSymbolList("L1", kListUser, "Mine", "2330.TW,:Tech,2317.TW", 1));
    // Id and name hold the comma, bar and percent sign that the entry form itself uses, so this
    // list arrives whole only if export escapes them and import restores them.
    ASSERT_TRUE(lists->AddSymbolList("a,b|c%", kListUser, "x, y | 100%", "0050.TW", 1));
    ASSERT_TRUE(lists->AddSymbolList("Empty", kListUser, "Nothing yet", "", 1));
    // The same id as the maker's first list but another name and row, so the import meets a clash
    // and the test can tell whose version was kept.
    ASSERT_TRUE(taker_.GetSymbolListMgr()->AddSymbolList("L1", kListUser, "Theirs", "2603.TW", 1));
  }

  // A package written as another program could write it: the count and the entries given.
  void WritePackage(const std::string& path, int count, const std::vector<std::string>& entries) {
    // The count is written as given and never compared with the entries, so a case can promise
    // more lists than it stores, or none at all.
    std::unique_ptr<CSSFile> package;
    ASSERT_EQ(ssFileOpen(path, kSSFilePackageStorage, 0, kSSFileModeCreateWrite, package), kSSFileOk);
    WritePackageInt("FileHead", "FileCount", count, package.get());
    for (int i = 0; i < static_cast<int>(entries.size()); ++i)
      WritePackageString("FileContent", "SymbolList_" + std::to_string(i), entries[i], package.get());
    // Closed and checked here, because the import opens the same path straight afterwards.
    ASSERT_TRUE(package->Close());
  }

  CStockMgr maker_;
  CStockMgr taker_;
  TempFolder folder_;
};

TEST_F(SymbolPackageTest, ChosenListsArriveWithTheirNamesAndRowsAndTheTakersOwnListStays) {
  ASSERT_TRUE(CSymbolPackage(&maker_).ExportSymbolLists(folder_.Path(), "lists.ksl", {"a,b|c%", "Empty", "L1"}));
  // The count is taken just before the import, so the test does not depend on what a new manager
  // holds. Three lists are sent, L1 is already there, and the other two make before + 2.
  const int before = taker_.GetSymbolListMgr()->GetKVSymbolListCount(kListUser);
  ASSERT_TRUE(CSymbolPackage(&taker_).ImportSymbolLists(folder_ / "lists.ksl"));
  EXPECT_EQ(taker_.GetSymbolListMgr()->GetKVSymbolListCount(kListUser), before + 2);
  EXPECT_EQ(ListOf(taker_, "a,b|c%"), (ListView{"x, y | 100%", {"0050.TW"}}));
  EXPECT_EQ(ListOf(taker_, "Empty"), (ListView{"Nothing yet", {}}));
  EXPECT_EQ(ListOf(taker_, "L1"), (ListView{"Theirs", {"2603.TW"}})) << "a list the taker has keeps its rows";
  EXPECT_EQ(ListOf(taker_, "L1").rows.size(), 1u);
}

TEST_F(SymbolPackageTest, AnExportWithoutANameListsOrAKnownListWritesNothing) {
  const struct {
    const char* what;
    std::string name;
    std::vector<std::string> ids;
  } cases[] = {
      {"no file name", "", {"L1"}},
      {"no lists", "lists.ksl", {}},
      {"a list the user does not have", "lists.ksl", {"L1", "Gone"}},
  };
  for (const auto& c : cases) {
    EXPECT_FALSE(CSymbolPackage(&maker_).ExportSymbolLists(folder_.Path(), c.name, c.ids)) << c.what;
    // In the last case "L1" is a known list and comes first, yet no file may remain: one unknown
    // id refuses the whole export.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "lists.ksl")) << c.what;
  }
  EXPECT_FALSE(CSymbolPackage(nullptr).ExportSymbolLists(folder_.Path(), "lists.ksl", {"L1"}));
}

TEST_F(SymbolPackageTest, AnEmptyEntryIsPassedOverAndADamagedPackageAddsNothing) {
  // Read by the import as id New, name Fresh and the rows 2330.TW and :Top, which is what the
  // check at the end of the loop expects.
  const std::string good = "1,New,Fresh|2330.TW,:Top";
  // The result and the added list are separate columns because they can differ: with a count of 0
  // no entry is read, so the import succeeds and New is still absent. With a count of 3 and two
  // entries, SymbolList_2 is missing, and the good list in entry 0 must not be added either.
  const struct {
    const char* what;
    int count;
    std::vector<std::string> entries;
    bool imported;
    bool added;
  } cases[] = {
      {"an empty entry before a list", 2, {"", good}, true, true},
      {"a count beyond its entries", 3, {good, ""}, false, false},
      {"an entry that is no list form", 2, {good, "2,TW%2CCement,Cement|1101.TW"}, false, false},
      {"a broken escape", 2, {good, "1,L%zz,Bad|a"}, false, false},
      {"no count", 0, {good}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // A new manager for each case: the first case adds New, and in a shared manager it would still
    // be there when later cases expect it to be absent.
    CStockMgr taker;
    ASSERT_TRUE(taker.Create(nullptr, kTakerCtrlId + 1));
    ASSERT_TRUE(taker.Init());
    const std::string path = folder_ / "case.ksl";
    WritePackage(path, c.count, c.entries);
    EXPECT_EQ(CSymbolPackage(&taker).ImportSymbolLists(path), c.imported);
    EXPECT_EQ(ListOf(taker, "New"), c.added ? (ListView{"Fresh", {"2330.TW", ":Top"}}) : ListView{});
  }
  EXPECT_FALSE(CSymbolPackage(&taker_).ImportSymbolLists(folder_.Write("text.ksl", "no package")));
  EXPECT_FALSE(CSymbolPackage(&taker_).ImportSymbolLists(folder_ / "missing.ksl"));
}

}  // namespace
