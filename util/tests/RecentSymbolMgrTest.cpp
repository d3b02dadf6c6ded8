/*
 * Exercises the recent-symbol list end to end: adding, capping, saving, loading and the stored
 * window height. The tests run against a registry kept in a temporary folder, which the fixture
 * sets up together with the program key before a test body starts. The symbol lookup is static
 * state shared by all managers, so the fixture clears it on both sides of a test. A manager also
 * saves its list when it is destroyed, so the scopes around managers decide what later ones load.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include <unistd.h>

#include "ext/base/RegConfig.h"
#include "platform/core/Registry.h"
#include "platform/core/StrFormat.h"
#include "testsupport/TempFolder.h"
#include "util/RecentSymbolMgr.h"

namespace {

class RecentSymbolTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetRegistryFolder(dir_.Path());
    CRegConfig::SetProgramKey("Maker", "Product", "APP");
    CRecentSymbolMgr::SetSymbolLookup(nullptr);
  }
  // Runs before dir_ is destroyed, so the registry is turned away from the folder while the folder
  // object still exists.
  void TearDown() override {
    CRecentSymbolMgr::SetSymbolLookup(nullptr);
    SetRegistryFolder("");
  }
  TempFolder dir_{"vkrecent"};
};

TEST_F(RecentSymbolTest, MostRecentFirstWithoutDuplicates) {
  struct Case {
    std::vector<std::string> added;
    std::vector<std::string> expected;
  };
  // Matching ignores case: "A.TW" replaces the earlier "a.tw". In the last row the list is C, B, A
  // before B is added again and moves to the front, giving B, C, A.
  for (const Case& c : {Case{{"A.TW", "B.TW", "A.TW"}, {"A.TW", "B.TW"}},
                        Case{{"a.tw", "B.TW", "A.TW"}, {"A.TW", "B.TW"}},
                        Case{{"A.TW", "B.TW", "C.TW", "B.TW"}, {"B.TW", "C.TW", "A.TW"}}}) {
    CRecentSymbolMgr mgr;
    for (const std::string& id : c.added) EXPECT_TRUE(mgr.AddSymbol(id));
    EXPECT_EQ(mgr.GetSymbols(), c.expected);
  }
  CRecentSymbolMgr mgr;
  EXPECT_FALSE(mgr.AddSymbol(""));
}

TEST_F(RecentSymbolTest, FiftyOneSymbolsKeepTheLastFifty) {
  CRecentSymbolMgr mgr;
  // Adds 1000.TW to 1050.TW; the 51st addition pushes out 1000.TW, the oldest.
  for (int i = 0; i < 51; ++i) mgr.AddSymbol(StrFormat("%d.TW", 1000 + i));
  std::vector<std::string> symbols = mgr.GetSymbols();
  ASSERT_EQ(symbols.size(), 50u);
  EXPECT_EQ(symbols.front(), "1050.TW");
  EXPECT_EQ(symbols.back(), "1001.TW");
  // Re-adding the oldest kept one moves it to the front without losing another.
  mgr.AddSymbol("1001.TW");
  EXPECT_EQ(mgr.GetSymbols().front(), "1001.TW");
  EXPECT_EQ(mgr.GetSymbols().size(), 50u);
  EXPECT_EQ(mgr.GetSymbols().back(), "1002.TW");
}

TEST_F(RecentSymbolTest, SavedListLoadsBackAndDropsBadEntries) {
  {
    CRecentSymbolMgr mgr;
    for (const char* id : {"2330.TW", "X.HK", "0050.TW"}) mgr.AddSymbol(id);
    ASSERT_TRUE(mgr.SaveList());
  }
  CRegConfig config;
  ASSERT_TRUE(config.Open(REGCONFIG_ROOT_USER));
  std::string stored;
  // Numbering starts at 1 with the most recent symbol. Three symbols were saved, so the entries
  // written by hand below take #4 and #5.
  ASSERT_TRUE(config.GetString("VeskaSymbolEntry", "VeskaSymbol #1", stored));
  EXPECT_EQ(stored, "0050.TW");
  // Entries without an exchange part are dropped; so is one the symbol table does not know.
  config.SaveString("VeskaSymbolEntry", "VeskaSymbol #4", "NOEXCH");
  config.SaveString("VeskaSymbolEntry", "VeskaSymbol #5", ".TW");
  CRecentSymbolMgr::SetSymbolLookup([](const std::string& symbol, const std::string&) { return symbol != "X"; });
  CRecentSymbolMgr mgr;
  ASSERT_TRUE(mgr.LoadList());
  EXPECT_EQ(mgr.GetSymbols(), (std::vector<std::string>{"0050.TW", "2330.TW"}));
  // A shorter list saved later leaves no old entries behind.
  mgr.Clear();
  mgr.AddSymbol("1101.TW");
  ASSERT_TRUE(mgr.SaveList());
  CRecentSymbolMgr::SetSymbolLookup(nullptr);
  CRecentSymbolMgr again;
  // The lookup is cleared, so it cannot hide an old entry such as X.HK if one had stayed in the
  // registry.
  again.LoadList();
  EXPECT_EQ(again.GetSymbols(), (std::vector<std::string>{"1101.TW"}));
}

TEST_F(RecentSymbolTest, DestructorSavesTheList) {
  {
    CRecentSymbolMgr mgr;
    mgr.AddSymbol("9999.TW");
  }
  CRecentSymbolMgr mgr;
  mgr.LoadList();
  EXPECT_EQ(mgr.GetSymbols(), (std::vector<std::string>{"9999.TW"}));
  // An empty list has nothing to save, which is reported as FALSE.
  EXPECT_FALSE(CRecentSymbolMgr().SaveList());
}

TEST_F(RecentSymbolTest, SymbolWindowHeight) {
  CRecentSymbolMgr mgr;
  EXPECT_EQ(mgr.GetSymbolWindowHeight(), -1);
  mgr.SetSymbolWindowHeight(240);
  EXPECT_EQ(mgr.GetSymbolWindowHeight(), 240);
  // Without a program key the height reads as -1 again, although 240 was set before.
  CRegConfig::SetProgramKey("", "", "");
  EXPECT_EQ(mgr.GetSymbolWindowHeight(), -1);
  CRegConfig::SetProgramKey("Maker", "Product", "APP");
}

}  // namespace
