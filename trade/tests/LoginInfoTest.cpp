/*
 * Writes small Kvs.cfg files into a temporary folder and checks what CLoginInfo makes of them. The
 * fixture points the object at the folder, and each test writes its bytes before calling Init or
 * LoadFile. LoadFile is used where failure is expected, because Init could go on to other sources.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/CodePage.h"
#include "testsupport/TempFolder.h"
#include "trade/LoginInfo.h"

namespace {

class LoginInfoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    info_.SetPath(dir_.string());
  }
  void TearDown() override { std::filesystem::remove_all(dir_); }
  // The stream is a temporary, so the file is closed and complete when the statement ends.
  void WriteBytes(const std::string& bytes) { std::ofstream(dir_ / "Kvs.cfg", std::ios::binary) << bytes; }

  TempFolder temp_{"kvscfg"};  // removed with what the test left in it
  // Initialised from temp_, so it must stay declared after it.
  const std::filesystem::path dir_ = temp_.Path();
  CLoginInfo info_;
};

TEST_F(LoginInfoTest, ReadsEntriesOfAnyElementNameInOrder) {
  std::string name = "主機一";
  WriteBytes("<?xml version='1.0' encoding='big5' ?>\r\n<Config>\r\n<Server EnableHostSel='2' >\r\n" +
             FromUtf8("<Kvs Name='" + name + "' IP='10.0.0.1' Path='kvs/a' Backup='0' />\r\n", CodePage::Big5) +
             "<Other IP='10.0.0.2' Path='p' Backup='1x' />\r\n"
             "<Kvs IP='10.0.0.3' Path='' Backup='1' />\r\n"
             "<Kvs IP='10.0.0.4' Path='q' Backup='yes' />\r\n"
             "</Server>\r\n</Config>");
  ASSERT_TRUE(info_.Init());
  const auto& servers = info_.GetServers();
  ASSERT_EQ(servers.size(), 3u);  // the entry without a path is dropped
  EXPECT_EQ(servers[0]->name, name);
  EXPECT_EQ(servers[0]->address, "10.0.0.1");
  EXPECT_EQ(servers[0]->backup, 0);
  EXPECT_EQ(servers[1]->address, "10.0.0.2");
  // The leading number counts: '1x' gives 1, and 'yes', which has none, gives 0.
  EXPECT_EQ(servers[1]->backup, 1);
  EXPECT_EQ(servers[2]->backup, 0);
  EXPECT_EQ(info_.GetEnableHostSel(), 2);
}

TEST_F(LoginInfoTest, CutsTextsToTheirByteLimitsWithoutSplittingACharacter) {
  std::string longName(35, 'x');
  std::string chinese;
  for (int i = 0; i < 40; ++i) chinese += "台";  // 80 bytes in Big5
  WriteBytes("<?xml version='1.0' encoding='big5' ?><Config><Server>" +
             FromUtf8("<Kvs Name='" + chinese + "' IP='" + std::string(200, 'a') + "' Path='p'/>", CodePage::Big5) +
             "</Server></Config>");
  ASSERT_TRUE(info_.Init());
  ASSERT_EQ(info_.GetServers().size(), 1u);
  // The limit counts bytes of the code page: 64 bytes are 32 of the 40 characters, though they
  // take 96 bytes in UTF-8.
  EXPECT_EQ(CodePageByteLength(info_.GetServers()[0]->name, CodePage::Big5), 64u);
  EXPECT_EQ(info_.GetServers()[0]->address.size(), 128u);
}

TEST_F(LoginInfoTest, AServerElementWithoutChildrenIsAnEmptyList) {
  WriteBytes("<Config><Server/></Config>");
  // A Server element without entries is a valid list; a missing element is a failure.
  EXPECT_TRUE(info_.Init());
  EXPECT_TRUE(info_.GetServers().empty());
}

TEST_F(LoginInfoTest, MissingServerOrBrokenXmlFails) {
  WriteBytes("<Config></Config>");
  EXPECT_FALSE(info_.LoadFile());
  WriteBytes("<Config><Server>");
  EXPECT_FALSE(info_.LoadFile());
  std::filesystem::remove(dir_ / "Kvs.cfg");
  EXPECT_FALSE(info_.LoadFile());
}

}  // namespace
