// The shell's file operations on real folders: copies into folders or to new names (making missing folders and
// replacing what is there), wildcards, moves, renames and deletes, and the refusals.

#include "util/ShellFileOperation.h"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/WinError.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

// A temporary folder holding a small source tree and a target that already has Data/a.dat. Paths
// given to its methods are relative to the root, and each file has its own text, so a check can
// tell which file ended up where.
class Tree {
 public:
  Tree() {
    Write("from/kv.ini", "ini");
    Write("from/Data/a.dat", "a");
    Write("from/Data/b.dat", "b");
    Write("from/Data/notes.txt", "n");
    // Differs from the "a" in from/Data/a.dat, so a copy that failed to replace it would show.
    Write("to/Data/a.dat", "old");
  }
  std::string operator/(const std::string& relative) const { return root_ / relative; }
  void Write(const std::string& relative, const std::string& text) const { root_.Write(relative, text); }
  std::string Read(const std::string& relative) const { return ReadWholeFile(*this / relative); }
  bool Exists(const std::string& relative) const { return fs::exists(*this / relative); }

 private:
  TempFolder root_{"vkshell"};
};

// Each case runs one operation on a tree of its own, compares the returned code and then looks at
// the files themselves, since a code of 0 alone would not show what was moved or replaced.
TEST(ShellFileOperationTest, OperationsOnRealFolders) {
  struct Case {
    const char* what;
    std::string from, to;  // relative to the tree; "" stays empty
    UINT operation;
    int result;
    // Runs after the operation, in the refused cases too, where it shows that nothing was created
    // or taken away.
    std::function<void(const Tree&)> check;
  };
  const std::vector<Case> cases = {
      {"a file to a new name in missing folders", "from/kv.ini", "new/deep/kv2.ini", FO_COPY, 0,
       [](const Tree& t) {
         EXPECT_EQ(t.Read("new/deep/kv2.ini"), "ini");
         EXPECT_TRUE(t.Exists("from/kv.ini"));
       }},
      {"a file into an existing folder, replacing the old copy", "from/Data/a.dat", "to/Data", FO_COPY, 0,
       [](const Tree& t) { EXPECT_EQ(t.Read("to/Data/a.dat"), "a"); }},
      {"a folder into an existing folder", "from/Data", "to", FO_COPY, 0,
       [](const Tree& t) {
         // The target exists, so the folder goes inside it as to/Data and merges with the one
         // there: b.dat is added and a.dat replaced. In the next case to/Backup does not exist, so
         // that path becomes the copy's own name.
         EXPECT_EQ(t.Read("to/Data/b.dat"), "b");
         EXPECT_EQ(t.Read("to/Data/a.dat"), "a");
       }},
      {"a folder to a new name", "from/Data", "to/Backup", FO_COPY, 0,
       [](const Tree& t) { EXPECT_EQ(t.Read("to/Backup/notes.txt"), "n"); }},
      {"wildcards copy their matches into a folder made for them", "from/Data/*.dat", "picked", FO_COPY, 0,
       [](const Tree& t) {
         EXPECT_EQ(t.Read("picked/a.dat"), "a");
         EXPECT_EQ(t.Read("picked/b.dat"), "b");
         // Only names matching the pattern are copied. When nothing matches, as in a later case,
         // the target folder is not even made.
         EXPECT_FALSE(t.Exists("picked/notes.txt"));
       }},
      {"a move takes the source away", "from/Data", "to/Moved", FO_MOVE, 0,
       [](const Tree& t) {
         EXPECT_EQ(t.Read("to/Moved/a.dat"), "a");
         EXPECT_FALSE(t.Exists("from/Data"));
       }},
      {"a moved file replaces a file in the way", "from/Data/a.dat", "to/Data/a.dat", FO_MOVE, 0,
       [](const Tree& t) {
         EXPECT_EQ(t.Read("to/Data/a.dat"), "a");
         EXPECT_FALSE(t.Exists("from/Data/a.dat"));
       }},
      {"a rename", "from/kv.ini", "from/kv.bak", FO_RENAME, 0,
       [](const Tree& t) {
         EXPECT_EQ(t.Read("from/kv.bak"), "ini");
         EXPECT_FALSE(t.Exists("from/kv.ini"));
       }},
      {"a delete takes a folder with everything in it", "from/Data", "unused", FO_DELETE, 0,
       [](const Tree& t) {
         // A delete has no use for its target but still needs one that is not empty: with "" the
         // call returns 0 and deletes nothing, as a case below shows.
         EXPECT_FALSE(t.Exists("from/Data"));
         EXPECT_TRUE(t.Exists("from/kv.ini"));
       }},
      {"a missing source", "from/none.ini", "to", FO_COPY, ERROR_FILE_NOT_FOUND,
       [](const Tree& t) { EXPECT_FALSE(t.Exists("to/none.ini")); }},
      {"wildcards matching nothing", "from/Data/*.xyz", "picked", FO_COPY, ERROR_FILE_NOT_FOUND,
       [](const Tree& t) { EXPECT_FALSE(t.Exists("picked")); }},
      {"an empty target does nothing", "from/kv.ini", "", FO_DELETE, 0,
       [](const Tree& t) { EXPECT_TRUE(t.Exists("from/kv.ini")); }},
      {"an empty source does nothing", "", "to", FO_COPY, 0, [](const Tree&) {}},
      {"an unknown operation", "from/kv.ini", "to", 9, ERROR_INVALID_PARAMETER,
       [](const Tree& t) { EXPECT_TRUE(t.Exists("from/kv.ini")); }},
  };
  for (const Case& c : cases) {
    // Made anew for each case, because moves and deletes would otherwise take away the files later
    // cases start from.
    Tree tree;
    // An empty path is passed on as it is; joined to the root it would no longer be empty, and the
    // cases about empty paths would test something else.
    const std::string from = c.from.empty() ? std::string() : tree / c.from;
    const std::string to = c.to.empty() ? std::string() : tree / c.to;
    // EXPECT rather than ASSERT, so a wrong code still lets the check and the remaining cases run.
    EXPECT_EQ(ShellFileOperation(from, to, c.operation), c.result) << c.what;
    c.check(tree);
  }
}

}  // namespace
