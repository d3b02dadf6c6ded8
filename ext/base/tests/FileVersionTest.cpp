/*
 * Loads version modules from the build tree and compares their record with the build's own macros,
 * then formats a hand-made record into each version text. The last test feeds paths that cannot
 * give a record and uses the failure switch on a module that can. The switch belongs to the class,
 * not to an object, so the fixture clears it after every test.
 */
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "ext/base/FileVersion.h"
#include "platform/core/FileSystem.h"
#include "testsupport/DistFolder.h"
#include "testsupport/TempFolder.h"

namespace {

class FileVersionTest : public ::testing::Test {
 protected:
  void TearDown() override { CFileVersion::SetFailure(FALSE); }
};

TEST_F(FileVersionTest, BothModulesGiveTheirRecord) {
  struct Row {
    std::string file;
    const char* language;
    const char* tradeService;
  };
  // The demo installation's modules are a trade edition's; the tests' quote edition trades through no bridge.
  const Row kRows[] = {{DistFolder().string() + "/libkvVersion.so", "CHT", "VELTSIM"},
                       {DistFolder().string() + "/libkvVersionTWCN.so", "CHS", "VELTSIM"},
                       {std::string(VK_BINARY_DIR) + "/editions/quote/libkvVersion.so", "CHT", ""}};
  for (const auto& row : kRows) {
    CVerInfo info;
    ASSERT_TRUE(CFileVersion::VersionInfo(info, row.file, nullptr)) << row.file;
    EXPECT_EQ(info.editionCode, "VELT");
    EXPECT_EQ(info.companyKey, "Veska");
    EXPECT_EQ(info.productKey, "Terminal");
    EXPECT_EQ(info.displayName, "Veska Terminal");
    EXPECT_EQ(info.executableName, "veskavelt");
    EXPECT_EQ(info.configFileName, "kv.ini");
    EXPECT_EQ(info.tradeService, row.tradeService) << row.file;
    EXPECT_FALSE(info.aboutText.empty());
    EXPECT_EQ(info.languageText, row.language);
    EXPECT_EQ(info.major, VK_VERSION_MAJOR);
    // The numbers come from the build's macros, so a version change needs no edit here, while a
    // module left over from an earlier build with other numbers fails.
    EXPECT_EQ(info.minor, VK_VERSION_MINOR);
    EXPECT_EQ(info.patch, VK_VERSION_PATCH);
    EXPECT_EQ(info.build, VK_BUILD_NUMBER);
  }
}

TEST_F(FileVersionTest, VersionTextsFollowTheRecord) {
  CVerInfo info;
  info.displayName = "Veska Terminal";
  info.major = 3;
  info.minor = 12;
  info.patch = 0;
  info.build = 456;
  info.languageText = "CHT";
  struct Row {
    const char* what;
    // Lambdas without captures convert to this plain pointer, so the formatter that takes a third
    // argument fits the same table as the two-argument ones.
    BOOL (*make)(const CVerInfo&, std::string&);
    std::string text;
  };
  const Row kRows[] = {
      {"long", [](const CVerInfo& r, std::string& t) { return CFileVersion::KvVerString(r, t, 1); }, "3.12.0.456"},
      {"short", [](const CVerInfo& r, std::string& t) { return CFileVersion::KvVerString(r, t, 0); }, "3.12"},
      {"build", &CFileVersion::KvBuildNumberString, "456"},
      {"language", &CFileVersion::KvLangString, "CHT"},
      {"full", &CFileVersion::KvFullVerString, "Veska Terminal 3.12.0.456 (CHT)"},
  };
  for (const auto& row : kRows) {
    // The old content shows that a formatter replaces the text rather than appending to it.
    std::string text = "stale";
    EXPECT_TRUE(row.make(info, text)) << row.what;
    EXPECT_EQ(text, row.text) << row.what;
  }
}

TEST_F(FileVersionTest, MissingOrForeignModuleGivesFalse) {
  TempFolder temp;
  std::ofstream(temp / "libkvVersion.so") << "not a module";
  struct Row {
    const char* what;
    std::string path;
  };
  // The rows fail at different stages: no file to open, a file that is no library, a real library
  // without the record, and no path at all. The address of strlen serves to find such a real
  // library.
  const Row kRows[] = {
      {"missing file", temp / "libkvVersionNone.so"},
      {"not a module", temp / "libkvVersion.so"},
      {"module without a record", GetModulePathOf(reinterpret_cast<const void*>(&std::strlen))},
      {"empty path", ""},
  };
  for (const auto& row : kRows) {
    CVerInfo info;
    // A failed read must leave the caller's record as it was, so a marker is set first and looked
    // for afterwards.
    info.editionCode = "untouched";
    EXPECT_FALSE(CFileVersion::VersionInfo(info, row.path, nullptr)) << row.what;
    EXPECT_EQ(info.editionCode, "untouched") << row.what;
  }
  // The stand-in's own switch fails a module that exists.
  CFileVersion::SetFailure(TRUE);
  CVerInfo info;
  EXPECT_FALSE(CFileVersion::VersionInfo(info, DistFolder().string() + "/libkvVersion.so", nullptr));
  CFileVersion::SetFailure(FALSE);
  // The same path succeeds once the switch is off, which shows that the switch alone caused the
  // failure above.
  EXPECT_TRUE(CFileVersion::VersionInfo(info, DistFolder().string() + "/libkvVersion.so", nullptr));
}

}  // namespace
