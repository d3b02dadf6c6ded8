/*
 * Checks the INI functions for reading numbers, reading text and writing. The reading tests share
 * one text that holds an odd line for each rule; the writing tests build small files, read them
 * back through the getters and compare the whole file, so that a stray change to another line
 * shows as well.
 */
#include "platform/core/Profile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/FileSystem.h"
#include "platform/core/WinError.h"
#include "testsupport/TempFolder.h"

namespace {

// The order of lines matters: the second Lang and the second [App] stand behind the first of their
// name, because the cases expect the earlier one to win.
const char* const kIni =
    "; settings set by hand\r\n"
    "[App]\r\n"
    "Lang=2\r\n"
    "  LogLevel =  64  \r\n"
    "AddAP=7abc\r\n"
    "Neg=-3\r\n"
    "Plus=+12\r\n"
    "Blanks=   - 5\r\n"
    "Hex=0x10\r\n"
    "Word=abc\r\n"
    "Empty=\r\n"
    "Big=99999999999\r\n"
    "Quoted=\"  two words  \"\r\n"
    "Inline=5 ; not a comment on Windows\r\n"
    "NoEquals\r\n"
    "Lang=9\r\n"
    "[ rt ]\r\n"
    "Monitor =  2330.TW , 0050.TW \r\n"
    "Echo=0\r\n"
    "[App]\r\n"
    "Late=1\r\n";

struct IntCase {
  const char* section;
  const char* key;
  // Chosen to tell a default from a parsed zero: Word has default 9 and expects 0, so text without
  // digits does not fall back to the default.
  int def;
  int expected;
};

// Reading stops at the first character that is no digit, so 7abc gives 7 and 0x10 gives 0. A
// number too large for an int is held at 2147483647.
TEST(Profile, IntegerValuesFollowWindowsRules) {
  TempFolder dir;
  std::string file = dir.Write("kv.ini", kIni);
  const std::vector<IntCase> cases = {
      {"App", "Lang", 0, 2},            // the first of two keys wins
      {"app", "LANG", 0, 2},            // names without case
      {"App", "LogLevel", 255, 64},     // blanks around name and value
      {"App", "AddAP", 0, 7},           // digits then text
      {"App", "Neg", 0, -3},
      {"App", "Plus", 0, 12},
      {"App", "Blanks", 9, 0},          // a sign not followed by digits
      {"App", "Hex", 9, 0},             // hexadecimal is not read
      {"App", "Word", 9, 0},            // text without digits reads 0
      {"App", "Empty", 9, 9},           // an empty value gives the default
      {"App", "Big", 0, 2147483647},
      {"App", "Inline", 0, 5},
      {"App", "NoEquals", 4, 4},
      {"App", "Missing", 30, 30},
      {"App", "Late", 8, 8},            // only the first section of a name is read
      {" RT ", "echo", 1, 0},
      {"User", "UserLevel", -1, -1},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetPrivateProfileIntA(c.section, c.key, c.def, file), c.expected) << c.section << "/" << c.key;
  EXPECT_EQ(GetPrivateProfileIntA("App", "Lang", 17, dir / "missing.ini"), 17);
}

struct StringCase {
  const char* section;
  const char* key;
  const char* def;
  std::string expected;
};

// Text differs from numbers on empty values: a key that is present with nothing after it, or
// without an equals sign, gives empty text here, while the integer getter gives the default. One
// pair of outer quotes is taken off and the blanks inside it stay.
TEST(Profile, StringValuesFollowWindowsRules) {
  TempFolder dir;
  std::string file = dir.Write("kv.ini", kIni);
  const std::vector<StringCase> cases = {
      {"RT", "Monitor", "", "2330.TW , 0050.TW"},
      {"App", "Quoted", "", "  two words  "},
      {"App", "Inline", "", "5 ; not a comment on Windows"},
      {"App", "Empty", "dflt", ""},  // a present empty value is not the default
      {"App", "NoEquals", "dflt", ""},
      {"App", "Missing", "dflt", "dflt"},
      {"Nope", "Lang", "dflt", "dflt"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(GetPrivateProfileStringA(c.section, c.key, c.def, file), c.expected) << c.section << "/" << c.key;
  EXPECT_EQ(GetPrivateProfileStringA("App", "Lang", "x", dir / "missing.ini"), "x");
}

TEST(Profile, ReadsUtf8WithByteOrderMarkAndLfLines) {
  TempFolder dir;
  // The three mark bytes stand before the first bracket and must be skipped, or [App] would not be
  // recognised. The last line has no line end and still counts.
  std::string file = dir.Write("a.ini", "\xEF\xBB\xBF[App]\nName=臺灣\nCount=3");
  EXPECT_EQ(GetPrivateProfileStringA("App", "Name", "", file), "臺灣");
  EXPECT_EQ(GetPrivateProfileIntA("App", "Count", 0, file), 3);
}

TEST(Profile, WriteCreatesReplacesAndDeletes) {
  TempFolder dir;
  std::string file = dir / "settings.ini";
  ASSERT_TRUE(WritePrivateProfileStringA("App", "Lang", "1", file));
  ASSERT_TRUE(WritePrivateProfileStringA("RT", "Echo", "0", file));
  ASSERT_TRUE(WritePrivateProfileStringA("app", "LogLevel", "64", file));  // joins the existing section
  ASSERT_TRUE(WritePrivateProfileStringA("APP", "lang", "2", file));       // replaces without case
  EXPECT_EQ(GetPrivateProfileIntA("App", "Lang", 0, file), 2);
  EXPECT_EQ(GetPrivateProfileIntA("App", "LogLevel", 0, file), 64);
  EXPECT_EQ(GetPrivateProfileIntA("RT", "Echo", 1, file), 0);
  // LogLevel joined [App] although [RT] was already behind it, and Lang kept its first spelling
  // when it was set as lang.
  EXPECT_EQ(ReadWholeFile(file), "[App]\nLang=2\nLogLevel=64\n\n[RT]\nEcho=0\n");

  // A null value deletes the key; a null key, as below, deletes the section with its header.
  ASSERT_TRUE(WritePrivateProfileStringA("App", "Lang", nullptr, file));
  EXPECT_EQ(GetPrivateProfileIntA("App", "Lang", -1, file), -1);
  ASSERT_TRUE(WritePrivateProfileStringA("RT", nullptr, nullptr, file));
  EXPECT_EQ(GetPrivateProfileIntA("RT", "Echo", 7, file), 7);
  EXPECT_EQ(ReadWholeFile(file), "[App]\nLogLevel=64\n\n");
}

TEST(Profile, WriteKeepsCommentsAndOtherLines) {
  TempFolder dir;
  std::string file = dir.Write("kv.ini", "; keep me\r\n[App]\r\nLang=1\r\n; and me\r\n\r\n[RT]\r\nEcho=1\r\n");
  ASSERT_TRUE(WritePrivateProfileStringA("App", "ShowSplash", "2", file));
  // The new key goes after the section's last line that is not blank, so the empty line still
  // parts the sections. The rewrite also turns CRLF line ends into LF.
  EXPECT_EQ(ReadWholeFile(file), "; keep me\n[App]\nLang=1\n; and me\nShowSplash=2\n\n[RT]\nEcho=1\n");
  EXPECT_EQ(GetPrivateProfileIntA("App", "ShowSplash", 1, file), 2);
}

TEST(Profile, WriteRefusesTextThatWouldBreakLines) {
  TempFolder dir;
  std::string file = dir / "x.ini";
  ASSERT_TRUE(WritePrivateProfileStringA("App", "A", "1", file));
  // Written as it is, this value would add a section of its own. The next rows would split at the
  // wrong equals sign or close the section name early.
  EXPECT_FALSE(WritePrivateProfileStringA("App", "B", "1\n[Evil]\nC=2", file));
  EXPECT_FALSE(WritePrivateProfileStringA("App", "B=C", "1", file));
  EXPECT_FALSE(WritePrivateProfileStringA("App]", "B", "1", file));
  EXPECT_FALSE(WritePrivateProfileStringA(nullptr, "B", "1", file));
  // A key line starting with '[' reads back as a section, one starting with ';' as a comment.
  EXPECT_FALSE(WritePrivateProfileStringA("App", "[Evil]", "1", file));
  // Blanks before a name are dropped on reading, so the semicolon would come first and the key
  // would be lost as a comment.
  EXPECT_FALSE(WritePrivateProfileStringA("App", " ;B", "1", file));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  EXPECT_EQ(GetPrivateProfileStringA("Evil", "C", "none", file), "none");
  EXPECT_EQ(ReadWholeFile(file), "[App]\nA=1\n");
}

TEST(Profile, WriteIntoMissingFolderFails) {
  TempFolder dir;
  // The write does not create missing folders.
  EXPECT_FALSE(WritePrivateProfileStringA("App", "A", "1", dir / "no/such/folder/x.ini"));
}

}  // namespace
