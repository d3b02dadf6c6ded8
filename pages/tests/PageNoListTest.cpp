#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "pages/PageNoList.h"

namespace {

class PageNoListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("pageno-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  void Write(const std::string& text) { std::ofstream(dir_ / "PageNo.xml") << text; }

  std::filesystem::path dir_;
};

TEST_F(PageNoListTest, LoadsOnlyUserNumbersAndDerivesTheirNames) {
  Write(
      "<?xml version='1.0'?><Configuration>"
      "<Page ID='12' URL='C:\\\\sys\\\\a.kvp'/>"
      "<Page ID='1000' URL='C:\\\\x\\\\b.kvp'/>"
      "<Page ID='501' URL='D:\\\\boards\\\\My Board.v2.kvp'/>"
      "<Page ID='999' URL='plain'/>"
      "</Configuration>");
  ASSERT_TRUE(CPageNoList::Load(dir_.string()));
  std::string address, name;
  EXPECT_FALSE(CPageNoList::Get(12, address, name));
  EXPECT_FALSE(CPageNoList::Get(1000, address, name));
  ASSERT_TRUE(CPageNoList::Get(501, address, name));
  EXPECT_EQ(name, "My Board");
  ASSERT_TRUE(CPageNoList::Get(999, address, name));
  EXPECT_EQ(address, "plain");
  EXPECT_EQ(name, "plain");
}

TEST_F(PageNoListTest, AMissingFileEmptiesTheUserNumbers) {
  CPageNoList::SetUser(600, "x\\y.kvp");
  std::string address, name;
  ASSERT_TRUE(CPageNoList::Get(600, address, name));
  EXPECT_FALSE(CPageNoList::Load(dir_.string()));
  EXPECT_FALSE(CPageNoList::Get(600, address, name));
  EXPECT_EQ(CPageNoList::GetFolder(), dir_.string());
}

}  // namespace
