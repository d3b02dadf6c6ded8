// A page's download target: the last path piece of the address inside the program's own folder, which is made
// and kept for the user alone; addresses that name no file, and a folder that is a link, give none.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "web/DownloadTarget.h"

namespace {

class DownloadTargetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string pattern = (std::filesystem::temp_directory_path() / "vk-download-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    root_ = pattern;
    own_ = (root_ / "PageDownloads").string();
  }
  void TearDown() override { std::filesystem::remove_all(root_); }

  std::filesystem::path root_;
  std::string own_;
};

TEST_F(DownloadTargetTest, TheAddressesLastPieceInTheProgramsOwnFolder) {
  const struct {
    std::string url;
    std::string name;  // empty: no target
  } cases[] = {
      {"http://broker.example/docs/report.pdf", "report.pdf"},
      {"http://broker.example/docs/report.pdf?u=1&x=/etc/passwd#p", "report.pdf"},
      {"https://broker.example/a%2F..%2Fb.zip", "a%2F..%2Fb.zip"},
      {"http://broker.example/docs/", ""},
      {"http://broker.example", ""},
      {"http://broker.example/docs/..", ""},
      {"http://broker.example/.", ""},
      {"http://broker.example/a\\..\\b", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    const std::string target = PageDownloadTarget(c.url, own_);
    EXPECT_EQ(target, c.name.empty() ? std::string() : own_ + "/" + c.name) << c.url;
  }
  struct stat info {};
  ASSERT_EQ(::stat(own_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  // A folder left open to others is narrowed again; a link in the folder's place is refused.
  ASSERT_EQ(::chmod(own_.c_str(), 0777), 0);
  EXPECT_FALSE(PageDownloadTarget("http://b/x.pdf", own_).empty());
  ASSERT_EQ(::stat(own_.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0700u);
  std::filesystem::create_directory(root_ / "elsewhere");
  std::filesystem::create_directory_symlink(root_ / "elsewhere", root_ / "linked");
  EXPECT_EQ(PageDownloadTarget("http://b/x.pdf", (root_ / "linked").string()), "");
}

}  // namespace
