/*
 * Checks the frame's layout rules as plain function calls, with no window: the names of settings
 * sections and account files, the page a workspace starts on, and the text form of a list of
 * command ids. The start-page test runs a table of rows through one call, and its file check is
 * answered from a set of paths.
 */
#include "frame/FrameLayoutRules.h"

#include <set>

#include <gtest/gtest.h>

TEST(FrameLayoutRulesTest, SectionsAndAccountFiles) {
  EXPECT_EQ(FrameSettingsSection("alice", TRUE), "alice-Setting");
  EXPECT_EQ(FrameSettingsSection("alice", FALSE), "Setting");
  // With no account name the prefix is dropped, dash included.
  EXPECT_EQ(FrameSettingsSection("", TRUE), "Setting");
  EXPECT_EQ(MatchReportAccountsFile(1), "Accounts0.xml");
  // The number counts from one, the file name from zero: 2 gives Accounts1.xml.
  EXPECT_EQ(MatchReportAccountsFile(2), "Accounts1.xml");
}

TEST(FrameLayoutRulesTest, TheStartPageOfAWorkspace) {
  CKVMap home;
  CNode n0;
  n0.Set("Home", "page://home.kvp");
  home.Add(n0);
  // The set compares case, so C:/User/Mine.kvp is found only if its path arrives in lower case.
  const std::set<std::string> files = {"c:/user/mine.kvp"};
  struct Row {
    const char* name;
    int key;
    UINT type;
    const char* url;
    std::vector<std::string> last;
    const char* caption;
    const char* link;
  } rows[] = {
      {"default, map shorter than the key", 1, 0, "", {}, "Home", "page://home.kvp"},
      {"last page", 1, 1, "", {"a", "page://a", "b", "http://b"}, "b", "http://b"},
      {"last page list too short", 1, 1, "", {"a", "page://a"}, "Home", "page://home.kvp"},
      {"user url with caption", 0, 2, "Mine@page://C:/User/Mine.kvp", {}, "Mine", "page://C:/User/Mine.kvp"},
      {"user url without at-sign", 0, 2, "http://x", {}, "", "http://x"},
      {"user page file that is gone", 0, 2, "Old@page://c:/old.kvp", {}, "Home", "page://home.kvp"},
      {"empty user url", 0, 2, "", {}, "Home", "page://home.kvp"},
  };
  for (const Row& row : rows) {
    HomePageSources s;
    s.homeMap = &home;
    s.homePageType = row.type;
    s.homePageUrl = row.url;
    s.lastUrls = row.last;
    s.pageExt = "kvp";
    s.fileExists = [&files](const std::string& p) { return files.count(p) != 0; };
    std::string caption;
    std::string link;
    GetWorkspaceHomePage(row.key, s, caption, link);
    EXPECT_EQ(caption, row.caption) << row.name;
    EXPECT_EQ(link, row.link) << row.name;
  }
}

TEST(FrameLayoutRulesTest, CustomBarIdsRoundTrip) {
  const std::vector<UINT> ids = {6001, 0, 5011, 25348};
  EXPECT_EQ(CommandIdsToString(ids), "6001,0,5011,25348");
  EXPECT_EQ(CommandIdsFromString("6001,0,5011,25348"), ids);
  EXPECT_EQ(CommandIdsFromString(""), std::vector<UINT>{});
  // Empty and non-numeric pieces are dropped, while a written 0 stays an id.
  EXPECT_EQ(CommandIdsFromString("6001,,x,7"), (std::vector<UINT>{6001, 7}));
}
