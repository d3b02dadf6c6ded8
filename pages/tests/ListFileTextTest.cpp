// The folder rewrites of the user's page lists take whole folder names only: a folder that merely starts like the
// user's (User/Page2 beside User/Page, /a/UserPane.htm beside /a/User) or ends like it (/b/a/User) is another folder.
#include <gtest/gtest.h>

#include <string>

#include "pages/ListFileText.h"

namespace {

TEST(ListFileTextTest, AFolderIsReplacedWhereItsNameIsWholeAtBothEnds) {
  struct Row {
    std::string text, from, to, expected;
  };
  const Row rows[] = {
      {"page://[I]/User/Page/Demo.kvp", "[I]/User", "[I]/User/u1", "page://[I]/User/u1/Page/Demo.kvp"},
      {"<a Url='/a/User'/><b Url=\"/a/User/x\"/>", "/a/User", "/n", "<a Url='/n'/><b Url=\"/n/x\"/>"},
      {"C:\\a\\User\\x.kvp", "C:\\a\\User", "C:\\b", "C:\\b\\x.kvp"},
      // Names that only start or end like the folder.
      {"'/a/UserPane.htm' '/a/Users/x'", "/a/User", "/n", "'/a/UserPane.htm' '/a/Users/x'"},
      {"/b/a/User/x", "/a/User", "/n", "/b/a/User/x"},
      {"/a/User/Page2/x.kvp", "/a/User/Page", "/n", "/a/User/Page2/x.kvp"},
      // A folder given with its final separator needs nothing after it; the replacement is not looked at again.
      {"'/old/x.kvp' '/old/old/y'", "/old/", "/old/new/", "'/old/new/x.kvp' '/old/new/old/y'"},
      {"/x/old/y.kvp", "/old/", "/new/", "/x/old/y.kvp"},
      {"/a/User", "", "/n", "/a/User"},
  };
  for (const Row& row : rows) EXPECT_EQ(ReplaceFolderText(row.text, row.from, row.to), row.expected) << row.text;
}

TEST(ListFileTextTest, APathMovesIntoTheNewFolderOnlyFromInsideTheOldOne) {
  struct Row {
    std::string path, oldFolder, newFolder;
    bool inOld;
    std::string expected;
  };
  const Row rows[] = {
      {"/i/User/Page/Demo.kvp", "/i/User", "/i/User/u1", true, "/i/User/u1/Page/Demo.kvp"},
      {"/i/User/Page/Demo.kvp", "/i/User/", "/i/User/u1/", true, "/i/User/u1/Page/Demo.kvp"},
      // Already in the new folder, which lies inside the old one: it stays.
      {"/i/User/u1/Page/Demo.kvp", "/i/User", "/i/User/u1", true, ""},
      // Not inside the old folder: a name that starts like it, the folder itself, another folder.
      {"/i/User/Page2/Demo.kvp", "/i/User/Page", "/i/User/u1/Page", false, ""},
      {"/i/UserPage/Demo.kvp", "/i/User", "/i/User/u1", false, ""},
      {"/i/User", "/i/User", "/i/User/u1", false, ""},
      {"/j/User/Page/Demo.kvp", "/i/User", "/i/User/u1", false, ""},
      {"/i/User/Page/Demo.kvp", "", "/i/User/u1", false, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path + " from " + row.oldFolder);
    // Rebasing takes any path inside the old folder, one already inside the new folder too.
    const std::string rebased = RebasePath(row.path, row.oldFolder, row.newFolder);
    EXPECT_EQ(rebased.empty(), !row.inOld);
    if (!row.expected.empty()) {
      EXPECT_EQ(rebased, row.expected);
    }
    EXPECT_EQ(IsInFolder(row.path, row.oldFolder) != FALSE, row.inOld);
    EXPECT_EQ(MoveIntoFolder(row.path, row.oldFolder, row.newFolder), row.expected);
  }
  // Back out of an account's folder into the shared one it lies in.
  EXPECT_EQ(RebasePath("/i/User/u1/Page/Demo.kvp", "/i/User/u1/", "/i/User"), "/i/User/Page/Demo.kvp");
}

}  // namespace
