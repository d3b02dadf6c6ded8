// The system resource store over real folders: shipped files, user copies that win until reset, and names that
// would reach a file outside the store refused.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ext/base/BaseConstants.h"
#include "ext/base/ErrorSlot.h"
#include "ext/base/RcFile.h"
#include "platform/core/MemFile.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

class RcSysFileTest : public ::testing::Test {
 protected:
  // System plays the shipped folder and Data the user's. def.xml exists only in Data, so it is no
  // store name, and secret.txt lies beside both folders as the target for names that climb out.
  void SetUp() override {
    fs::create_directories(m_temp / "System");
    fs::create_directories(m_temp / "Data");
    Write(m_temp / "System/Stock.kvp", "shipped stock");
    Write(m_temp / "System/Grid.kvl", "shipped grid");
    Write(m_temp / "Data/def.xml", "user defaults");
    Write(m_temp / "secret.txt", "outside");
    kvRcSetSysFilePath(m_temp / "System");
    kvRcSetUserPath(m_temp / "Data");
    _kvClearErr();
  }
  // The two paths and the error slot are global; clearing them keeps a later test from looking
  // into a folder that is about to be deleted.
  void TearDown() override {
    kvRcSetSysFilePath("");
    kvRcSetUserPath("");
    _kvClearErr();
  }
  static void Write(const std::string& path, const std::string& text) { std::ofstream(path, std::ios::binary) << text; }
  // The loaded text, or "<none>" when the store refuses.
  static std::string Load(const std::string& name) {
    CMemFile file;
    if (!kvRcLoadFile(name, file)) return "<none>";
    return std::string(file.GetContent());
  }
  std::vector<std::string> UserFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_temp / "Data")) names.push_back(entry.path().filename());
    // Directory order is unspecified, so the names are sorted. The comparison is by byte:
    // "Stock.kvp" comes before "def.xml" because capitals sort first.
    std::sort(names.begin(), names.end());
    return names;
  }

  TempFolder m_temp;
};

TEST_F(RcSysFileTest, AUserCopyWinsOverTheShippedFileUntilItIsReset) {
  EXPECT_EQ(Load("Stock.kvp"), "shipped stock");
  EXPECT_EQ(Load("stock.KVP"), "shipped stock") << "names match without case";
  ASSERT_TRUE(kvRcSaveSysFile("Stock.kvp", "changed"));
  EXPECT_EQ(Load("Stock.kvp"), "changed");
  EXPECT_EQ(ReadWholeFile(m_temp / "System/Stock.kvp"), "shipped stock") << "the shipped file is never written";
  // A save under another case has to find the existing user copy; otherwise a case-sensitive file
  // system would end up with both Stock.kvp and STOCK.kvp.
  ASSERT_TRUE(kvRcSaveSysFile("STOCK.kvp", "again"));
  EXPECT_EQ(UserFiles(), (std::vector<std::string>{"Stock.kvp", "def.xml"})) << "one copy, spelled as it was";
  EXPECT_EQ(Load("Stock.kvp"), "again");

  EXPECT_TRUE(kvRcDoResetSysFileByName("Stock.kvp"));
  EXPECT_EQ(Load("Stock.kvp"), "shipped stock");
  // Resetting a shipped name that has no user copy still succeeds, so callers need not check for
  // one first.
  EXPECT_TRUE(kvRcDoResetSysFileByName("Stock.kvp")) << "nothing left to drop";
  EXPECT_EQ(UserFiles(), std::vector<std::string>{"def.xml"});
}

TEST_F(RcSysFileTest, ResetAllDropsTheCopiesOfShippedFilesOnly) {
  ASSERT_TRUE(kvRcSaveSysFile("Stock.kvp", "a"));
  ASSERT_TRUE(kvRcSaveSysFile("Grid.kvl", "b"));
  EXPECT_TRUE(kvRcDoResetSysFileAll());
  // def.xml has no shipped counterpart and survives: the reset goes by shipped names and does not
  // empty the folder.
  EXPECT_EQ(UserFiles(), std::vector<std::string>{"def.xml"});
  EXPECT_EQ(Load("Grid.kvl"), "shipped grid");
}

TEST_F(RcSysFileTest, NamesThatLeaveTheStoreOrAreNotShippedAreRefusedWith35059) {
  // The names cover empty and dot names, climbing with either slash, paths that would resolve back
  // to a shipped file ("x/../Stock.kvp"), a subfolder, an absolute path, a file only the user
  // folder has, an unknown name and a trailing newline. Even a path that ends at a shipped file is
  // refused, because the store takes bare names.
  const std::string kNames[] = {"",
                                ".",
                                "..",
                                "../secret.txt",
                                "..\\secret.txt",
                                "..\\Data\\def.xml",
                                "Stock.kvp/..",
                                "x/../Stock.kvp",
                                "sub\\Stock.kvp",
                                m_temp / "System/Stock.kvp",
                                "def.xml",
                                "Missing.kvp",
                                "Stock.kvp\n"};
  for (const std::string& name : kNames) {
    _kvClearErr();
    EXPECT_EQ(Load(name), "<none>") << name;
    EXPECT_EQ(_kvGetErrCode(), KVERR_SYSFILE_NOT_FOUND) << name;
    // Cleared again so that the code seen after the save was set by the save and is not left over
    // from the load.
    _kvClearErr();
    EXPECT_FALSE(kvRcSaveSysFile(name, "overwritten")) << name;
    EXPECT_EQ(_kvGetErrCode(), KVERR_SYSFILE_NOT_FOUND) << name;
    EXPECT_FALSE(kvRcDoResetSysFileByName(name)) << name;
  }
  // Return values alone would not show a stray write, so the files the names point at are read
  // back and the user folder is listed.
  EXPECT_EQ(ReadWholeFile(m_temp / "secret.txt"), "outside");
  EXPECT_EQ(ReadWholeFile(m_temp / "Data/def.xml"), "user defaults");
  EXPECT_EQ(ReadWholeFile(m_temp / "System/Stock.kvp"), "shipped stock");
  EXPECT_EQ(UserFiles(), std::vector<std::string>{"def.xml"});
}

TEST_F(RcSysFileTest, WithoutAUserFolderNothingIsSavedAndWithoutTheShippedFolderNothingLoads) {
  kvRcSetUserPath("");
  EXPECT_FALSE(kvRcSaveSysFile("Stock.kvp", "changed"));
  // Loading needs only the shipped folder; the user folder adds copies on top and may be unset.
  EXPECT_EQ(Load("Stock.kvp"), "shipped stock");
  EXPECT_TRUE(kvRcIsLoadFromRC());

  // The user path is still empty here, so no copy can stand in for the missing shipped folder.
  kvRcSetSysFilePath(m_temp / "NoSuchFolder");
  EXPECT_FALSE(kvRcIsLoadFromRC());
  EXPECT_EQ(Load("Stock.kvp"), "<none>");
}

}  // namespace
