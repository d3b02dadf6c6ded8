/*
 * These tests drive a string-table parser and the process-wide text lookup built on it, with small
 * tables written to a temporary folder and with the shipped TW and CN tables. A table is parsed
 * from `id<TAB>text` lines; once one is loaded, LoadString answers from it by number, and without
 * one it answers from a version module. The loaded table, the failure switch and the module
 * outlive a single call, so the order of load, lookup and kvRCFileFini matters throughout.
 */
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <gtest/gtest.h>

#include "ext/base/BaseConstants.h"
#include "ext/base/RcFile.h"
#include "ext/base/RcStringTable.h"
#include "platform/core/Module.h"
#include "testsupport/DistFolder.h"
#include "testsupport/TempFolder.h"

namespace fs = std::filesystem;

namespace {

std::string SourceResFolder() { return std::string(VK_SOURCE_DIR) + "/res"; }

// Writes resFolder/strings/lang.txt, the layout the loader expects. Binary mode keeps the bytes as
// given, and the temporary stream closes at the end of its statement, so the file is complete
// before a load reads it. A second call for the same language replaces the file.
void WriteTable(const std::string& resFolder, const std::string& lang, const std::string& content) {
  fs::create_directories(resFolder + "/strings");
  std::ofstream(resFolder + "/strings/" + lang + ".txt", std::ios::binary) << content;
}

// Counts the printf conversions of a text, as a list of their letters ("%%" is no conversion).
std::string Conversions(const std::string& text) {
  std::string letters;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '%') continue;
    // Flags, width, precision and the length letter l are skipped to reach the conversion letter:
    // "%-5d of %s, 100%%" gives "ds". Space is a flag too, so an unescaped "5% done" counts as a
    // d.
    size_t j = i + 1;
    while (j < text.size() && std::string("-+ #0123456789.l").find(text[j]) != std::string::npos) ++j;
    if (j < text.size() && text[j] != '%') letters += text[j];
    // Jumping to j consumes the second sign of "%%", which would otherwise start a conversion of
    // its own.
    i = j;
  }
  return letters;
}

class RcFileTest : public ::testing::Test {
 protected:
  // Failure switch, version strings and loaded table belong to the library and not to the fixture,
  // so without this they would carry over into the next test. m_temp is removed only afterwards,
  // when the fixture is destroyed.
  void TearDown() override {
    kvRCFileSetFailure(FALSE);
    kvRCFileSetVersionStrings(nullptr);
    kvRCFileFini();
  }
  TempFolder m_temp;
};

TEST(RcStringTableTest, ParsesEscapesCommentsAndLineEnds) {
  CRcStringTable table;
  std::string error;
  // One input covers the byte order mark, a comment, CRLF and LF ends, a blank line and the
  // escapes. Only the first tab separates, so 13 keeps "a\tb", and 12 is present with an empty
  // text.
  ASSERT_TRUE(table.Parse("\xEF\xBB\xBF# note\r\n10\tplain\r\n\n11\ttwo\\nlines\\tand\\\\slash\n12\t\n13\ta\tb\n",
                          error))
      << error;
  struct Row {
    UINT id;
    std::string text;
  };
  const Row kRows[] = {{10, "plain"}, {11, "two\nlines\tand\\slash"}, {12, ""}, {13, "a\tb"}, {99, ""}};
  for (const auto& row : kRows) EXPECT_EQ(table.Get(row.id), row.text) << row.id;
  EXPECT_TRUE(table.Has(12));
  // Get answers "" for both 12 and 99; only Has tells an empty text from an absent one.
  EXPECT_FALSE(table.Has(99));
  EXPECT_EQ(table.GetCount(), 4u);
}

TEST(RcStringTableTest, RejectsMalformedTablesNamingTheLine) {
  struct Row {
    std::string content;
    std::string error;
  };
  const Row kRows[] = {
      {"10\tok\nno tab here\n", "line 2"},
      {"abc\ttext\n", "bad string id"},
      {"\ttext\n", "line 1"},
      {"-5\ttext\n", "bad string id"},
      {"10\tone\n10\ttwo\n", "defined twice"},
      {"10\tbad \\q escape\n", "bad escape"},
      {"10\ttrailing backslash\\\n", "bad escape"},
  };
  for (const auto& row : kRows) {
    CRcStringTable table;
    std::string error;
    // A good table goes in first, so that each rejected parse has something it could damage.
    ASSERT_TRUE(table.Parse("1\tkept\n", error));
    EXPECT_FALSE(table.Parse(row.content, error)) << row.content;
    EXPECT_NE(error.find(row.error), std::string::npos) << row.content << " -> " << error;
    EXPECT_EQ(table.Get(1), "kept") << "a failed parse leaves the table as it was";
  }
}

TEST_F(RcFileTest, ShippedTablesHoldEveryStartUpTextInBothLanguages) {
  const UINT kStartUpIds[] = {10010, 10011, 10050, 10051, 35001, 35002, 36021, 36022, 36034, 36035, 36036,
                              36075, 36076, 36077, 37105, 37171, 37194, 43800, 44320, 57344, 60108,
                              IDS_FILE_ERROR, IDS_UNKNOWN_ERROR};
  CRcStringTable tables[2];
  const char* kLangs[] = {"TW", "CN"};
  for (int i = 0; i < 2; ++i) {
    std::string error;
    // Nothing below means anything without the table, so a failed load ends the test here.
    ASSERT_TRUE(tables[i].LoadFile(SourceResFolder() + "/strings/" + kLangs[i] + ".txt", error)) << error;
    for (UINT id : kStartUpIds) EXPECT_FALSE(tables[i].Get(id).empty()) << kLangs[i] << " " << id;
    for (UINT id = 36001; id <= 36018; ++id) EXPECT_FALSE(tables[i].Get(id).empty()) << kLangs[i] << " " << id;
    EXPECT_EQ(tables[i].Get(IDS_BUILD_LANGUAGE), kLangs[i]);
    // Texts the program formats carry exactly the conversions it passes.
    struct Format {
      UINT id;
      std::string conversions;
    };
    const Format kFormats[] = {{37171, "s"}, {36075, "s"}, {35006, "ds"}, {IDS_FILE_ERROR, "ss"},
                               {IDS_UNKNOWN_ERROR, "d"}, {57344, ""}, {44320, ""}, {35001, ""},
                               {35043, "s"}, {35045, "s"}, {61443, "d"}, {61699, "s"}};
    for (const auto& f : kFormats) EXPECT_EQ(Conversions(tables[i].Get(f.id)), f.conversions) << f.id;
    // The extensions of page, link and layout files are bare (the program puts the dot in front).
    EXPECT_EQ(tables[i].Get(36031), "kvp");
    EXPECT_EQ(tables[i].Get(36032), "kvl");
    EXPECT_EQ(tables[i].Get(36033), "kvs");
    // Splash positions are "x,y".
    for (UINT id : {10050u, 10051u}) {
      int x = -1, y = -1;
      // sscanf returns 2 only when both numbers and the comma between them were read; "120" alone
      // would give 1.
      EXPECT_EQ(std::sscanf(tables[i].Get(id).c_str(), "%d,%d", &x, &y), 2) << id;
    }
  }
  // Both languages define the same ids, so no text is missing in one of them.
  EXPECT_EQ(tables[0].GetCount(), tables[1].GetCount());
  // Equal counts could still hide different ids, such as {1, 2} against {1, 3}, so every id below
  // 70000 is compared as well.
  for (UINT id = 0; id < 70000; ++id) EXPECT_EQ(tables[0].Has(id), tables[1].Has(id)) << id;
  // The pane-mode names of one language are all different.
  std::set<std::string> names;
  for (UINT id = 36001; id <= 36018; ++id) names.insert(tables[0].Get(id));
  // The set drops repeats, so 18 names for the 18 ids 36001 to 36018 means that no two are equal.
  EXPECT_EQ(names.size(), 18u);
}

TEST_F(RcFileTest, BuildCopiesTheTablesIntoTheReadyTree) {
  for (const char* lang : {"TW", "CN"}) {
    std::string copied = ReadWholeFile(DistFolder().string() + "/res/strings/" + lang + ".txt");
    // Checked on its own because two missing files would both read as "" and compare equal.
    EXPECT_FALSE(copied.empty()) << lang;
    EXPECT_EQ(copied, ReadWholeFile(SourceResFolder() + "/strings/" + lang + ".txt")) << lang;
  }
}

TEST_F(RcFileTest, LoadsTheAskedLanguageAndAnswersByNumber) {
  WriteTable(m_temp.Path(), "TW", "1\t繁體\n2\t共用\n");
  WriteTable(m_temp.Path(), "CN", "1\t简体\n");
  struct Row {
    std::string lang;
    std::string loadedLang;
    std::string text1;
  };
  // An empty language loads TW. CN stays last: each load replaces the table before it, and the
  // check after the loop relies on CN being in force.
  const Row kRows[] = {{"TW", "TW", "繁體"}, {"", "TW", "繁體"}, {"CN", "CN", "简体"}};
  for (const auto& row : kRows) {
    ASSERT_TRUE(kvRCFileInitFromFolder(m_temp.Path(), row.lang)) << row.lang;
    EXPECT_TRUE(kvRCFileIsLoaded());
    EXPECT_EQ(kvRCFileGetLang(), row.loadedLang);
    EXPECT_EQ(LoadString(1), row.text1);
    EXPECT_EQ(LoadString(77), "");
  }
  EXPECT_EQ(LoadString(2), "") << "the CN table has no string 2";
}

TEST_F(RcFileTest, FailedLoadsKeepTheTextsInForce) {
  WriteTable(m_temp.Path(), "TW", "1\tgood\n");
  ASSERT_TRUE(kvRCFileInitFromFolder(m_temp.Path(), "TW"));
  TempFolder broken;
  WriteTable(broken.Path(), "TW", "1\tgood\nnot a line\n");
  struct Row {
    const char* what;
    std::string folder;
    std::string lang;
    bool useSwitch;
  };
  // Each row fails for one reason. The last names a folder and language that loaded a moment ago,
  // so only the switch can make it fail.
  const Row kRows[] = {
      {"missing file", m_temp / "nowhere", "TW", false},
      {"malformed file", broken.Path(), "TW", false},
      {"unknown language", m_temp.Path(), "EN", false},
      {"failure switch", m_temp.Path(), "TW", true},
  };
  for (const auto& row : kRows) {
    kvRCFileSetFailure(row.useSwitch ? TRUE : FALSE);
    EXPECT_FALSE(kvRCFileInitFromFolder(row.folder, row.lang)) << row.what;
    EXPECT_EQ(LoadString(1), "good") << row.what;
  }
  kvRCFileSetFailure(FALSE);
  kvRCFileFini();
  EXPECT_FALSE(kvRCFileIsLoaded());
  // With the table dropped, lookup goes back to the version module, which has no string 1.
  EXPECT_EQ(LoadString(1), "");
}

TEST_F(RcFileTest, BeforeATableLoadsTextsComeFromTheVersionModule) {
  kvRCFileFini();
  EXPECT_EQ(LoadString(IDS_BUILD_LANGUAGE), VK_RESOURCE_LANG) << "the program's own language string";
  EXPECT_EQ(LoadString(57344), "");
  struct Row {
    const char* file;
    const char* lang;
  };
  const Row kRows[] = {{"libkvVersion.so", "TW"}, {"libkvVersionTWCN.so", "CN"}};
  for (const auto& row : kRows) {
    HMODULE module = LoadLibraryA(DistFolder().string() + "/" + row.file);
    ASSERT_NE(module, nullptr) << GetModuleErrorText();
    ASSERT_TRUE(kvRCFileSetResourceModule(module));
    EXPECT_EQ(LoadString(IDS_BUILD_LANGUAGE), row.lang) << row.file;
    EXPECT_EQ(LoadString(57344), "") << "a version module holds no user-interface text";
    // A loaded table takes over.
    WriteTable(m_temp.Path(), "TW", "60108\tTABLE\n");
    ASSERT_TRUE(kvRCFileInitFromFolder(m_temp.Path(), "TW"));
    EXPECT_EQ(LoadString(IDS_BUILD_LANGUAGE), "TABLE");
    // Dropping the table lets the next row read its module again instead of "TABLE". The module is
    // then detached before FreeLibrary, so no lookup can reach into an unloaded library.
    kvRCFileFini();
    kvRCFileSetResourceModule(nullptr);
    FreeLibrary(module);
  }
}

}  // namespace
