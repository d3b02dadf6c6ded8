/*
 * Drives CFolderChanges with real file operations in temporary folders. After an action a fence
 * file is made, and CollectUntil gathers the kinds reported before the fence's own kind, so a test
 * can show that nothing was reported without sleeping for a fixed time. The table rows open a
 * fresh watch each, and the last test covers refused opens and the order in which waiting events
 * are returned.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/core/FolderChanges.h"
#include "testsupport/TempFolder.h"

namespace {

constexpr unsigned kAll = FOLDER_CHANGE_WRITE | FOLDER_CHANGE_FILE_NAME | FOLDER_CHANGE_DIR_NAME;
// An upper bound for a wait that is expected to succeed; the wait ends when a change arrives, so
// the length costs time only in a failing run.
constexpr DWORD kGenerousMs = 10000;

// Collects the kinds reported until `fence` is seen (the fence's own kind is not kept).
std::vector<unsigned> CollectUntil(CFolderChanges& changes, unsigned fence) {
  std::vector<unsigned> seen;
  for (;;) {
    // With no events passed, the changes are the only source and take index 0. Another result is a
    // time-out or an error, and leaving here keeps a lost report from hanging the test.
    if (WaitForEventsOrChanges({}, &changes, kGenerousMs) != 0) {
      ADD_FAILURE() << "no change reported within the bound";
      return seen;
    }
    std::vector<unsigned> kinds;
    EXPECT_TRUE(changes.Read(&kinds));
    for (unsigned kind : kinds) {
      if (kind == fence) return seen;
      // Neighbouring reports of one kind count once, because one action may raise several. Write,
      // write, folder name gives two entries; write, folder name, write gives three.
      if (seen.empty() || seen.back() != kind) seen.push_back(kind);
    }
  }
}

// Waits for one kind to be reported (reading, and so following new folders, on the way).
void WaitFor(CFolderChanges& changes, unsigned kind) { EXPECT_TRUE(CollectUntil(changes, kind).empty()); }

void Touch(const std::string& path, const std::string& text = "") { std::ofstream(path, std::ios::binary) << text; }

TEST(FolderChangesTest, FollowsFoldersThatAppearAndDropsFoldersMovedAway) {
  TempFolder root;
  TempFolder outside;
  std::filesystem::create_directories(root / "old/deep");
  CFolderChanges changes;
  ASSERT_TRUE(changes.Open(root.Path(), TRUE, kAll));

  // A name change two levels down is reported.
  Touch(root / "old/deep/a.txt");
  WaitFor(changes, FOLDER_CHANGE_FILE_NAME);

  // A folder made after the watch began is followed once its creation was read.
  std::filesystem::create_directory(root / "new");
  WaitFor(changes, FOLDER_CHANGE_DIR_NAME);
  std::filesystem::rename(root / "old/deep/a.txt", root / "new/b.txt");
  WaitFor(changes, FOLDER_CHANGE_FILE_NAME);

  // A folder moved out of the tree is no longer reported on.
  std::filesystem::rename(root / "old", outside / "old");
  WaitFor(changes, FOLDER_CHANGE_DIR_NAME);
  Touch(outside / "old/deep/c.txt", "x");
  Touch(root / "fence.txt");
  EXPECT_EQ(CollectUntil(changes, FOLDER_CHANGE_FILE_NAME), std::vector<unsigned>{});
}

TEST(FolderChangesTest, ReportsOnlyTheKindsAskedForAndOnlyTheFolderItselfWithoutSubFolders) {
  struct Row {
    const char* what;
    BOOL subFolders;
    unsigned kinds;
    void (*action)(const TempFolder&);
    // The kind that ends the collecting; 0 means the action's own write ends it and no fence file
    // is made.
    unsigned fence;
    std::vector<unsigned> expected;
  };
  const Row rows[] = {
      {"a write inside a sub-folder", FALSE, kAll, [](const TempFolder& d) { Touch(d / "sub/f.txt", "more"); },
       FOLDER_CHANGE_FILE_NAME, {}},
      {"a folder made inside a sub-folder", FALSE, kAll,
       [](const TempFolder& d) { std::filesystem::create_directory(d / "sub/x"); }, FOLDER_CHANGE_FILE_NAME, {}},
      {"names only: a write is not reported", FALSE, FOLDER_CHANGE_FILE_NAME | FOLDER_CHANGE_DIR_NAME,
       [](const TempFolder& d) { Touch(d / "f.txt", "more"); }, FOLDER_CHANGE_FILE_NAME, {}},
      {"names only with sub-folders: writes are not reported", TRUE,
       FOLDER_CHANGE_FILE_NAME | FOLDER_CHANGE_DIR_NAME,
       [](const TempFolder& d) {
         Touch(d / "f.txt", "more");
         Touch(d / "sub/f.txt", "more");
       },
       FOLDER_CHANGE_FILE_NAME, {}},
      {"names only: a folder renamed", FALSE, FOLDER_CHANGE_FILE_NAME | FOLDER_CHANGE_DIR_NAME,
       [](const TempFolder& d) { std::filesystem::rename(d / "sub", d / "sub2"); }, FOLDER_CHANGE_FILE_NAME,
       {FOLDER_CHANGE_DIR_NAME}},
      {"writes only: a file made and written", FALSE, FOLDER_CHANGE_WRITE,
       [](const TempFolder& d) { Touch(d / "g.txt", "text"); }, 0, {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempFolder dir;
    // The starting content is made before Open, so its creation is not among the reports.
    std::filesystem::create_directory(dir / "sub");
    Touch(dir / "sub/f.txt", "x");
    Touch(dir / "f.txt", "x");
    CFolderChanges changes;
    ASSERT_TRUE(changes.Open(dir.Path(), row.subFolders, row.kinds));
    row.action(dir);
    // This watch asks for writes only, so the name of a fence file would not be reported. The new
    // file's name change comes before its write, so one wrongly let through would land in the
    // result.
    if (row.fence == 0) {
      // The write of the new file is the only thing that may show.
      EXPECT_EQ(CollectUntil(changes, FOLDER_CHANGE_WRITE), std::vector<unsigned>{});
      continue;
    }
    // The fence is made directly in the watched folder, so it is reported with and without
    // sub-folders.
    Touch(dir / "fence.txt");
    EXPECT_EQ(CollectUntil(changes, row.fence), row.expected);
  }
}

TEST(FolderChangesTest, AMissingFolderCannotBeWatchedAndEventsWinInOrder) {
  TempFolder dir;
  CFolderChanges changes;
  EXPECT_FALSE(changes.Open(dir / "missing", FALSE, kAll));
  EXPECT_FALSE(changes.Open(dir.Write("file.txt", "x"), FALSE, kAll));
  EXPECT_FALSE(changes.IsOpen());

  CWaitEvent stop;
  CWaitEvent refresh;
  CWaitEvent* events[] = {&stop, &refresh};
  EXPECT_EQ(WaitForEventsOrChanges(events, &changes, 0), WAIT_TIMEOUT);
  refresh.Set();
  stop.Set();
  stop.Set();  // two signals before a wait count as one
  // The event at the lower index wins although refresh was set first. Each wait uses up the signal
  // it returns, so the next gives 1 and the last times out.
  EXPECT_EQ(WaitForEventsOrChanges(events, &changes, kGenerousMs), 0u);
  EXPECT_EQ(WaitForEventsOrChanges(events, &changes, kGenerousMs), 1u);
  EXPECT_EQ(WaitForEventsOrChanges(events, &changes, 0), WAIT_TIMEOUT);
}

}  // namespace
