// Where the login server list comes from when Kvs.cfg cannot be read (the older registry values, then the
// default resource strings), and the file written afterwards.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "config/AppRegConfig.h"
#include "ext/base/RcFile.h"
#include "ext/base/RegConfig.h"
#include "platform/core/CodePage.h"
#include "platform/core/Registry.h"
#include "testsupport/TempFolder.h"
#include "trade/LoginInfo.h"

namespace {

// The registry and the configuration file both live in a temporary folder, so each test chooses
// which sources of the server list exist: file, registry values or resource strings.
class LoginInfoFallbackTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The registry is redirected before anything opens it, so values written by the tests stay in
    // the temporary folder.
    SetRegistryFolder(dir.Path() + "/reg");
    CRegConfig::SetProgramKey("TestMaker", "TestProduct", "VK");
    // Resource strings loaded by an earlier test would count as a source, so they are dropped; a
    // test that wants them loads them itself.
    kvRCFileFini();
    info.SetPath(dir.Path());
  }
  void TearDown() override {
    kvRCFileFini();
    SetRegistryFolder(std::string());
  }
  // Binary mode keeps the \r\n pairs, which the exact comparison needs. A file that cannot be
  // opened gives an empty text.
  std::string ReadFile() const {
    std::ifstream in(dir / "Kvs.cfg", std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // A failed ASSERT leaves this helper but not the calling test, which goes on with the value
  // unset.
  static void SetMachineValue(const char* name, const std::string& value) {
    CAppRegConfig reg;
    ASSERT_TRUE(reg.Open(-2));
    ASSERT_TRUE(reg.RegConfigSaveString("Kvs", name, value));
  }
  // The two markers keep a value that is gone apart from a key that could not be opened, so a
  // failed open cannot pass for a removed value.
  static std::string MachineValue(const char* name) {
    CAppRegConfig reg;
    return reg.Open(-2) ? reg.RegConfigLoadString("Kvs", name, "<absent>") : "<closed>";
  }

  TempFolder dir;
  CLoginInfo info;
};

TEST_F(LoginInfoFallbackTest, AddServerSplitsAtTheFirstSlash) {
  struct Row {
    const char* text;
    BOOL primary;
    BOOL result;
    const char* address;  // null: nothing added
    const char* path;
  };
  const Row rows[] = {
      {"10.0.0.1/a/b", TRUE, TRUE, "10.0.0.1", "a/b"},
      {"10.0.0.2/kvs", FALSE, TRUE, "10.0.0.2", "kvs"},
      {"noslash", TRUE, TRUE, nullptr, nullptr},
      {"", TRUE, FALSE, nullptr, nullptr},
  };
  for (const Row& row : rows) {
    CLoginInfo list;
    EXPECT_EQ(list.AddServer(row.text, row.primary), row.result) << row.text;
    if (row.address == nullptr) {
      EXPECT_TRUE(list.GetServers().empty()) << row.text;
      // Nothing was added, so the checks below, which read entry 0, must be skipped.
      continue;
    }
    ASSERT_EQ(list.GetServers().size(), 1u) << row.text;
    EXPECT_EQ(list.GetServers()[0]->address, row.address);
    EXPECT_EQ(list.GetServers()[0]->path, row.path);
    EXPECT_EQ(list.GetServers()[0]->backup, row.primary ? 0 : 1);
    EXPECT_TRUE(list.GetServers()[0]->name.empty());
  }
}

TEST_F(LoginInfoFallbackTest, RegistryValuesAreMigratedIntoTheFileAndRetired) {
  SetMachineValue("Primary", "10.0.0.1/a/b");
  SetMachineValue("Backup", "10.0.0.2/c");
  // An unrelated value beside the two server values shows that the migration removes single values
  // and not the whole section.
  SetMachineValue("Other", "kept");
  ASSERT_TRUE(info.Init());
  ASSERT_EQ(info.GetServers().size(), 2u);
  EXPECT_EQ(info.GetServers()[1]->backup, 1);
  // The whole text is compared, so attribute order, quotes, line ends and the missing line end
  // after the last tag are all fixed.
  EXPECT_EQ(ReadFile(),
            "<?xml version='1.0' encoding='big5' ?>\r\n<Config>\r\n<Server EnableHostSel='0' >\r\n"
            "<Kvs Name='' IP='10.0.0.1' Path='a/b' Backup='0' />\r\n"
            "<Kvs Name='' IP='10.0.0.2' Path='c' Backup='1' />\r\n</Server>\r\n</Config>");
  EXPECT_EQ(MachineValue("Primary"), "<absent>");
  EXPECT_EQ(MachineValue("Backup"), "<absent>");
  EXPECT_EQ(MachineValue("Other"), "kept");  // only the two values of the old location go
  // The next start reads the file.
  CLoginInfo again;
  // LoadFile reads just the file, so the two servers cannot have come from another source.
  again.SetPath(dir.Path());
  ASSERT_TRUE(again.LoadFile());
  EXPECT_EQ(again.GetServers().size(), 2u);
}

TEST_F(LoginInfoFallbackTest, ResourceStringsWhenNothingElseHasServers) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/trade/tests/res", "TW"));
  // The file exists but does not parse, and the registry holds no servers, so Init goes on to the
  // resource strings and then replaces the broken file.
  dir.Write("Kvs.cfg", "<Config><Broken>");
  ASSERT_TRUE(info.Init());
  ASSERT_EQ(info.GetServers().size(), 2u);
  EXPECT_EQ(info.GetServers()[0]->address, "10.9.9.1");
  EXPECT_EQ(info.GetServers()[0]->path, "kvs/main");
  EXPECT_EQ(info.GetServers()[1]->backup, 1);
  EXPECT_NE(ReadFile().find("IP='10.9.9.2' Path='kvs/spare' Backup='1'"), std::string::npos);
}

TEST_F(LoginInfoFallbackTest, NoSourceLeavesAnEmptyListAndNoFile) {
  // With no servers found Init returns FALSE and writes nothing, so an empty list does not become
  // a file that the next start would read.
  EXPECT_FALSE(info.Init());
  EXPECT_TRUE(info.GetServers().empty());
  EXPECT_FALSE(std::filesystem::exists(dir / "Kvs.cfg"));
}

TEST_F(LoginInfoFallbackTest, RewriteKeepsOnlyTheValueOneAndEscapesQuotes) {
  // The writer puts attributes in single quotes, so the apostrophe in the name would end the
  // attribute early if it were not escaped. The setting 2 stays in memory but is saved as 0.
  dir.Write("Kvs.cfg", "<Config><Server EnableHostSel='2'><Kvs Name=\"O'Neil &amp; Co\" IP='h' Path='p'/>"
                       "</Server></Config>");
  ASSERT_TRUE(info.LoadFile());
  EXPECT_EQ(info.GetEnableHostSel(), 2);
  ASSERT_TRUE(info.SaveFile());
  const std::string text = ReadFile();
  EXPECT_NE(text.find("EnableHostSel='0'"), std::string::npos);
  // The name survives the round trip instead of breaking the file.
  CLoginInfo again;
  again.SetPath(dir.Path());
  ASSERT_TRUE(again.LoadFile());
  ASSERT_EQ(again.GetServers().size(), 1u);
  EXPECT_EQ(again.GetServers()[0]->name, "O'Neil & Co");
  // The entries are lent, in order, to callers.
  std::vector<const KvsServerEntry*> copy{nullptr};
  again.CopyServers(&copy);
  ASSERT_EQ(copy.size(), 2u);
  // The pointer is the list's own entry and not a copy, so it is valid only as long as the
  // CLoginInfo keeps that entry.
  EXPECT_EQ(copy[1], again.GetServers()[0]);
  again.CopyServers(nullptr);
}

TEST_F(LoginInfoFallbackTest, CharactersOutsideTheCodePageAreWrittenAsCharacterReferences) {
  struct Row {
    const char* lang;
    CodePage cp;
    std::string mapped;    // characters the code page has
    std::string unmapped;  // and some it lacks, as references
    const char* references;
  };
  // The loaded language decides the code page. Big5 lacks both characters of the first row; GBK
  // has the first of them, so its row uses the emoji alone. Each character becomes one decimal
  // reference: U+1F600 is 128512, not two surrogate halves.
  const Row rows[] = {
      {"TW", CodePage::Big5, "台灣", "边😀", "&#36793;&#128512;"},
      {"CN", CodePage::Gbk, "台湾", "😀", "&#128512;"},
  };
  for (const Row& row : rows) {
    ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/trade/tests/res", row.lang));
    dir.Write("Kvs.cfg", "<Config><Server><Kvs Name='" + row.mapped + row.unmapped + "' IP='h' Path='p'/></Server></Config>");
    ASSERT_TRUE(info.LoadFile()) << row.lang;
    ASSERT_TRUE(info.SaveFile()) << row.lang;
    // Mapped characters appear as bytes of the code page, followed by the references in plain
    // ASCII.
    EXPECT_NE(ReadFile().find("Name='" + FromUtf8(row.mapped, row.cp) + row.references + "'"), std::string::npos)
        << row.lang << ": " << ReadFile();
    CLoginInfo again;
    again.SetPath(dir.Path());
    ASSERT_TRUE(again.LoadFile()) << row.lang;
    ASSERT_EQ(again.GetServers().size(), 1u) << row.lang;
    EXPECT_EQ(again.GetServers()[0]->name, row.mapped + row.unmapped) << row.lang;
    // info is shared by the rows, so its entries are dropped before the next language is loaded.
    info.Clear();
  }
}

TEST_F(LoginInfoFallbackTest, UnwritableFileKeepsTheListInMemory) {
  SetMachineValue("Primary", "10.0.0.1/a");
  info.SetPath(dir.Path() + "/missing-folder");
  // Init succeeds as soon as it has servers, even if saving fails. The registry values may be
  // removed only after the file is written, or the list would be lost at the next start.
  EXPECT_TRUE(info.Init());
  EXPECT_EQ(info.GetServers().size(), 1u);
  EXPECT_FALSE(info.SaveFile());
  // The registry still holds the server, so the next start finds it again.
  EXPECT_EQ(MachineValue("Primary"), "10.0.0.1/a");
}

}  // namespace
