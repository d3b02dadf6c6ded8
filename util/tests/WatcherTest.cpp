/*
 * Runs CWatcher on real temporary folders and checks which change filters it posts to a hidden
 * window. The posts arrive some time after the change, so a test follows its action with a fence,
 * a change with a different filter, and looks at what came before it. This lets a test see that
 * nothing was posted without sleeping for a fixed time. The window and folder are declared before
 * the watcher and so outlive it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <vector>

#include "platform/ui/testing/RecordingWnd.h"
#include "platform/ui/testing/Spin.h"
#include "testsupport/TempFolder.h"
#include "util/UtilConstants.h"
#include "util/Watcher.h"

namespace {

constexpr int kGenerousMs = 10000;

// Makes the file or replaces its content. The stream is a temporary, so the file is closed again
// when the statement ends.
void Touch(const std::string& path, const std::string& text = "") { std::ofstream(path, std::ios::binary) << text; }

// The filters the window received before `fence` arrived, repeats in a row counted once.
std::vector<WPARAM> ReceivedBefore(CRecordingWnd& wnd, WPARAM fence) {
  // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
  // value.
  EXPECT_TRUE(SpinUntil(
      [&] { return std::find(wnd.received.begin(), wnd.received.end(), fence) != wnd.received.end(); },
      kGenerousMs));
  std::vector<WPARAM> before;
  // One change may be posted more than once, so write, write, fence gives a single write. If the
  // fence never came, everything received is returned.
  for (WPARAM filter : wnd.received) {
    if (filter == fence) break;
    if (before.empty() || before.back() != filter) before.push_back(filter);
  }
  return before;
}

TEST(WatcherTest, PostsTheFilterOfEachChangeOfTheFolderAndNothingFromASubFolder) {
  struct Row {
    const char* what;
    // A plain function pointer: the lambdas capture nothing and get the folder as their argument.
    void (*action)(const TempFolder&);
    std::vector<WPARAM> expected;
  };
  const Row rows[] = {
      {"a file written", [](const TempFolder& d) { Touch(d / "a.txt", "longer text"); }, {kFolderChangedWrite}},
      {"a file made", [](const TempFolder& d) { Touch(d / "new.txt"); }, {kFolderChangedFileName}},
      {"a file deleted", [](const TempFolder& d) { std::filesystem::remove(d / "a.txt"); }, {kFolderChangedFileName}},
      {"a file renamed", [](const TempFolder& d) { std::filesystem::rename(d / "a.txt", d / "b.txt"); },
       {kFolderChangedFileName}},
      {"a folder made", [](const TempFolder& d) { std::filesystem::create_directory(d / "made"); },
       {kFolderChangedDirName}},
      {"a folder renamed", [](const TempFolder& d) { std::filesystem::rename(d / "sub", d / "sub2"); },
       {kFolderChangedDirName}},
      {"changes inside a sub-folder",
       [](const TempFolder& d) {
         // Tries a write, a new file, a rename and a new folder, so that each kind of filter would
         // show if the sub-folder were watched.
         Touch(d / "sub/s.txt", "more text");
         Touch(d / "sub/t.txt");
         std::filesystem::rename(d / "sub/t.txt", d / "sub/u.txt");
         std::filesystem::create_directory(d / "sub/deeper");
       },
       {}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    TempFolder dir;
    // These are put in place before the watcher starts, so that making them is not among the
    // reported changes.
    Touch(dir / "a.txt", "x");
    Touch(dir / "fence.txt", "x");
    std::filesystem::create_directory(dir / "sub");
    Touch(dir / "sub/s.txt", "x");
    CRecordingWnd wnd(WM_FOLDER_CHANGED);
    ASSERT_TRUE(wnd.CreateHidden("Watcher"));
    CWatcher watcher;
    watcher.SetTarget(wnd.GetSafeHwnd());
    watcher.SetFolder(dir.Path());
    watcher.Start();
    ASSERT_TRUE(watcher.IsRunning());
    row.action(dir);
    // A change of another kind marks the end of what the action caused.
    WPARAM fence = kFolderChangedFileName;
    // With the action's own filter as the fence, the search would stop at the action's post and
    // return an empty list. So a file-name change is fenced by a new folder, and the rest by a new
    // file.
    if (row.expected == std::vector<WPARAM>{kFolderChangedFileName}) {
      fence = kFolderChangedDirName;
      std::filesystem::create_directory(dir / "fence");
    } else {
      Touch(dir / "fence2.txt");
    }
    EXPECT_EQ(ReceivedBefore(wnd, fence), row.expected);
    watcher.Stop();
    EXPECT_FALSE(watcher.IsRunning());
  }
}

TEST(WatcherTest, RefreshFollowsTheFolderSetAndAStoppedWatcherPostsNothing) {
  TempFolder dir;
  CRecordingWnd wnd(WM_FOLDER_CHANGED);
  ASSERT_TRUE(wnd.CreateHidden("Watcher"));
  CWatcher watcher;
  watcher.SetTarget(wnd.GetSafeHwnd());
  watcher.SetFolder(dir / "later");  // missing: nothing to watch, yet the watcher runs and stops on request
  EXPECT_FALSE(CWatcher::IsDirectory(watcher.GetFolder()));
  watcher.Start();
  ASSERT_TRUE(watcher.IsRunning());
  std::filesystem::create_directory(dir / "later");
  EXPECT_TRUE(CWatcher::IsDirectory(dir / "later"));
  // Comes after the folder is made, so the watcher can take it up, and before the file, whose
  // change would otherwise go unseen.
  watcher.Refresh();
  Touch(dir / "later/x.txt");
  // The new file is its own fence here: its filter must arrive, with nothing ahead of it.
  EXPECT_EQ(ReceivedBefore(wnd, kFolderChangedFileName), std::vector<WPARAM>{});

  // After a stop, changes of the folder post nothing: a second watcher on it sees the change and its fence.
  watcher.Stop();
  CRecordingWnd other(WM_FOLDER_CHANGED);
  ASSERT_TRUE(other.CreateHidden("Watcher"));
  CWatcher second;
  second.SetTarget(other.GetSafeHwnd());
  second.SetFolder(dir / "later");
  second.Start();
  // Taken after the stop and before the changes, so a later post to the first window would raise
  // the count.
  const size_t before = wnd.received.size();
  Touch(dir / "later/x.txt", "text");
  std::filesystem::create_directory(dir / "later/fence");
  EXPECT_EQ(ReceivedBefore(other, kFolderChangedDirName), std::vector<WPARAM>{kFolderChangedWrite});
  EXPECT_EQ(wnd.received.size(), before);
}

}  // namespace
