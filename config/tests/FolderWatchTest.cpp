#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <vector>

#include "config/FolderWatch.h"
#include "testsupport/TempFolder.h"

namespace {

constexpr auto kGenerous = std::chrono::seconds(10);

void Touch(const std::string& path, const std::string& text = "") { std::ofstream(path, std::ios::binary) << text; }

// Counts the notices it receives on the watch's thread, and notes whether the path it waits for existed at
// one of them (so a test waits for the notice of one change, whatever other notices came before).
class CountingListener : public IFolderWatchListener {
 public:
  void OnFolderChange() override {
    std::lock_guard<std::mutex> lock(mutex_);
    ++count_;
    if (!awaited_.empty() && std::filesystem::exists(awaited_)) seen_ = true;
    changed_.notify_all();
  }
  // Waits for a notice given once `path` exists (the change that makes it is made after this is set up).
  void Await(const std::string& path) {
    std::lock_guard<std::mutex> lock(mutex_);
    awaited_ = path;
    seen_ = false;
  }
  bool WaitForAwaited() {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kGenerous, [&] { return seen_; });
  }
  bool WaitForCount(int n) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kGenerous, [&] { return count_ >= n; });
  }
  int Count() {
    std::lock_guard<std::mutex> lock(mutex_);
    return count_;
  }

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  int count_ = 0;
  std::string awaited_;
  bool seen_ = false;
};

TEST(FolderWatchTest, NamesChangedAnywhereBelowTheFolderReachTheListener) {
  TempFolder dir;
  std::filesystem::create_directories(dir / "Favorites/Deep");
  Touch(dir / "Favorites/Deep/page.xml", "x");
  CountingListener listener;
  CFolderWatch watch;
  watch.SetListener(&listener);
  watch.SetFolder(dir / "Favorites");
  ASSERT_TRUE(watch.Start());
  ASSERT_TRUE(watch.IsRunning());

  struct Step {
    const char* what;
    void (*change)(const TempFolder&);
    const char* awaited;
  };
  const Step steps[] = {
      {"a file renamed in a sub-folder",
       [](const TempFolder& d) { std::filesystem::rename(d / "Favorites/Deep/page.xml", d / "Favorites/Deep/p2.xml"); },
       "Favorites/Deep/p2.xml"},
      {"a folder made", [](const TempFolder& d) { std::filesystem::create_directory(d / "Favorites/New"); },
       "Favorites/New"},
      {"a file made in the new folder", [](const TempFolder& d) { Touch(d / "Favorites/New/n.xml"); },
       "Favorites/New/n.xml"},
      {"a folder made two levels down",
       [](const TempFolder& d) { std::filesystem::create_directory(d / "Favorites/Deep/x"); }, "Favorites/Deep/x"},
      {"a folder renamed two levels down",
       [](const TempFolder& d) { std::filesystem::rename(d / "Favorites/Deep/x", d / "Favorites/Deep/y"); },
       "Favorites/Deep/y"},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.what);
    listener.Await(dir / step.awaited);
    step.change(dir);
    EXPECT_TRUE(listener.WaitForAwaited());
  }
  watch.Stop();
  EXPECT_FALSE(watch.IsRunning());
}

// At each notice, on the watch's thread, notes how many of the marks (files the test makes one after the other)
// exist. At the first notice it writes the contents of the given files before it lets the watch go on: the
// writes are then the only change pending when the watch looks again.
class WritingListener : public IFolderWatchListener {
 public:
  WritingListener(std::vector<std::string> marks, std::vector<std::string> written)
      : marks_(std::move(marks)), written_(std::move(written)) {}
  void OnFolderChange() override {
    std::lock_guard<std::mutex> lock(mutex_);
    int existing = 0;
    for (const std::string& mark : marks_) existing += std::filesystem::exists(mark) ? 1 : 0;
    if (seen_.empty())
      for (const std::string& file : written_) Touch(file, "longer contents");
    seen_.push_back(existing);
    changed_.notify_all();
  }
  bool WaitForMarks(int n) {
    std::unique_lock<std::mutex> lock(mutex_);
    return changed_.wait_for(lock, kGenerous, [&] { return !seen_.empty() && seen_.back() >= n; });
  }
  std::vector<int> Seen() {
    std::lock_guard<std::mutex> lock(mutex_);
    return seen_;
  }

 private:
  std::vector<std::string> marks_;
  std::vector<std::string> written_;
  std::mutex mutex_;
  std::condition_variable changed_;
  std::vector<int> seen_;
};

TEST(FolderWatchTest, WritingOnlyAFilesContentsCallsNoListener) {
  TempFolder dir;
  std::filesystem::create_directories(dir / "Favorites/Deep");
  Touch(dir / "Favorites/top.xml", "x");
  Touch(dir / "Favorites/Deep/page.xml", "x");
  WritingListener listener({dir / "Favorites/first.xml", dir / "Favorites/second.xml"},
                           {dir / "Favorites/top.xml", dir / "Favorites/Deep/page.xml"});
  CFolderWatch watch;
  watch.SetListener(&listener);
  watch.SetFolder(dir / "Favorites");
  ASSERT_TRUE(watch.Start());
  Touch(dir / "Favorites/first.xml");
  ASSERT_TRUE(listener.WaitForMarks(1));
  Touch(dir / "Favorites/second.xml");
  ASSERT_TRUE(listener.WaitForMarks(2));
  watch.Stop();
  // One notice per new name; the writes between them gave none.
  EXPECT_EQ(listener.Seen(), (std::vector<int>{1, 2}));
}

TEST(FolderWatchTest, StartNeedsAPathAndAMissingFolderEndsTheThreadAtOnce) {
  TempFolder dir;
  CFolderWatch watch;
  watch.Stop();  // never started: nothing happens
  EXPECT_FALSE(watch.Start());
  EXPECT_FALSE(watch.IsRunning());
  watch.SetFolder(dir / "missing");
  EXPECT_TRUE(watch.Start());
  EXPECT_FALSE(watch.IsWatching()) << "a missing folder is not watched";
  watch.Stop();
  EXPECT_FALSE(watch.IsRunning());
  // Once the folder is there, a new start watches it, until the watch stops.
  std::filesystem::create_directories(dir / "missing");
  ASSERT_TRUE(watch.Start());
  EXPECT_TRUE(watch.IsWatching());
  watch.Stop();
  EXPECT_FALSE(watch.IsWatching());
}

TEST(FolderWatchTest, SettingAnotherFolderStopsTheWatchOfTheFirst) {
  TempFolder dir;
  std::filesystem::create_directories(dir / "one");
  std::filesystem::create_directories(dir / "two");
  CountingListener listener;
  CFolderWatch watch;
  watch.SetListener(&listener);
  watch.SetFolder(dir / "one");
  ASSERT_TRUE(watch.Start());
  watch.SetFolder(dir / "two");
  EXPECT_FALSE(watch.IsRunning());
  ASSERT_TRUE(watch.Start());
  Touch(dir / "one/a.txt");
  Touch(dir / "two/b.txt");
  ASSERT_TRUE(listener.WaitForCount(1));
  watch.Stop();
  EXPECT_EQ(listener.Count(), 1);
}

}  // namespace
