// The tests' temporary folder: each one is a new folder of its own, and whatever a test leaves in it (read-only
// or closed folders too) goes with it.
#include <sys/stat.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <thread>

#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

TEST(TempFolderTest, EachIsNewEmptyAndPrivateUnderItsPrefix) {
  TempFolder first("vktest");
  TempFolder second("vktest");
  EXPECT_NE(first.Path(), second.Path());
  for (const TempFolder* folder : {&first, &second}) {
    SCOPED_TRACE(folder->Path());
    EXPECT_TRUE(fs::is_directory(folder->Path()));
    EXPECT_TRUE(fs::is_empty(folder->Path()));
    EXPECT_EQ(fs::path(folder->Path()).parent_path(), fs::temp_directory_path());
    EXPECT_EQ(fs::path(folder->Path()).filename().string().rfind("vktest-", 0), 0u);
    EXPECT_EQ(fs::status(folder->Path()).permissions() & fs::perms::all, fs::perms::owner_all);
  }
  EXPECT_EQ(first / "a.txt", first.Path() + "/a.txt");
}

TEST(TempFolderTest, WriteMakesTheParentsAndReadGivesTheBytesBack) {
  struct Row {
    const char* name;
    std::string content;
  };
  const std::vector<Row> rows = {
      {"plain.txt", "one line\n"},
      {"deep/er/folder/file.bin", std::string("\0\x01\xff\r\n", 5)},
      {"empty", ""},
      {"plain.txt", "written over"},
  };
  TempFolder folder;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string full = folder.Write(row.name, row.content);
    EXPECT_EQ(full, folder / row.name);
    EXPECT_EQ(ReadWholeFile(full), row.content);
  }
  EXPECT_EQ(ReadWholeFile(folder / "missing"), "");
}

TEST(TempFolderTest, TheEndRemovesWhatTheTestLeftEvenReadOnly) {
  struct Row {
    const char* what;
    std::function<void(const TempFolder&)> leave;
  };
  const std::vector<Row> rows = {
      {"nothing", [](const TempFolder&) {}},
      {"files in folders",
       [](const TempFolder& f) {
         f.Write("a/b/c.txt", "x");
         f.Write("d.txt", "y");
       }},
      {"a read-only file", [](const TempFolder& f) { ::chmod(f.Write("ro.txt", "x").c_str(), 0400); }},
      {"a read-only folder with a file",
       [](const TempFolder& f) {
         f.Write("locked/inner/file.txt", "x");
         ::chmod((f / "locked/inner").c_str(), 0500);
         ::chmod((f / "locked").c_str(), 0500);
       }},
      {"a closed folder", [](const TempFolder& f) {
         f.Write("closed/file.txt", "x");
         ::chmod((f / "closed").c_str(), 0);
       }},
      {"the folder itself read-only", [](const TempFolder& f) {
         f.Write("file.txt", "x");
         ::chmod(f.Path().c_str(), 0500);
       }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    auto folder = std::make_unique<TempFolder>("vktest");
    const std::string path = folder->Path();
    row.leave(*folder);
    folder.reset();
    std::error_code ec;
    EXPECT_FALSE(fs::exists(path, ec));
  }
  std::string kept;
  {
    TempFolder folder("vktest");
    kept = folder.Write("left/for/a/person.txt", "look");
    folder.Keep();
  }
  EXPECT_EQ(ReadWholeFile(kept), "look") << "a kept folder stays";
  fs::remove_all(fs::path(kept).parent_path().parent_path().parent_path().parent_path());
}

// A test process that dies without running its destructors (killed at a time-out, aborted, ended at once) still
// leaves nothing behind: its folders go as it ends. Each way of dying runs in a child process (a death test), which
// makes a folder, writes into it, tells its path and dies; the parent then waits for the folder to go.
TEST(TempFolderDeathTest, AFolderGoesWhenItsProcessDiesWithoutItsDestructor) {
  struct Row {
    const char* how;
    std::function<void()> die;
    std::function<bool(int)> ended;
  };
  const std::vector<Row> rows = {
      {"killed", [] { ::raise(SIGKILL); }, ::testing::KilledBySignal(SIGKILL)},
      {"aborted", [] { std::abort(); }, ::testing::KilledBySignal(SIGABRT)},
      {"ended at once", [] { std::_Exit(3); }, ::testing::ExitedWithCode(3)},
  };
  TempFolder parent("vktest");
  const std::string told = parent / "child-folder.txt";
  for (const Row& row : rows) {
    SCOPED_TRACE(row.how);
    fs::remove(told);
    EXPECT_EXIT(
        {
          auto* folder = new TempFolder("vktest-child");  // never deleted: the process dies holding it
          folder->Write("install/a/big/copy.bin", std::string(4096, 'x'));
          WriteWholeFile(told, folder->Path());
          row.die();
        },
        row.ended, "");
    const std::string path = ReadWholeFile(told);
    ASSERT_FALSE(path.empty()) << "the child told no folder";
    bool gone = false;
    for (int i = 0; i < 500 && !gone; ++i) {
      std::error_code ec;
      gone = !fs::exists(path, ec);
      if (!gone) std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    EXPECT_TRUE(gone) << path << " is still there";
    if (!gone) fs::remove_all(path);
  }
}
