// The mini trade window's quote settings file: what a quote tab finds (no file, a file too old, one that does
// not parse, one without a setting) and what it leaves on disk, and the changes it saves whole.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include <pugixml.hpp>

#include "config/Config.h"
#include "config/FontMgr2.h"
#include "platform/core/FileSystem.h"
#include "testsupport/ScopedBaseFolder.h"
#include "testsupport/TempFolder.h"
#include "trade/minitrade/MiniTradeQuoteTab.h"
#include "trade/minitrade/MiniTradeQuoteXml.h"

namespace mini_trade_quote_xml_test {

// A file that cannot be opened gives an empty string, the same as an empty file. Binary mode keeps
// line ends as they are, so whole-file comparisons are exact.
std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Points the base folder and the data folder at one temporary folder, so the settings path falls
// inside it and each test starts without a file.
class MiniTradeQuoteXmlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(CConfig::SetBaseFolder(folder_.Path()));
    // Taken before the switch on the next line, because TearDown puts this value back for later
    // tests.
    previousData_ = GetDataFolder();
    SetDataFolder(folder_.Path());
    ASSERT_TRUE(CreateFolderTree(CConfig::GetUserDataPath()));
    // A search limited to position 0 is a starts-with test. It fails the setup, and so skips the
    // test body, before a settings file outside the temporary folder could be overwritten or
    // removed.
    ASSERT_EQ(MiniTradeQuoteXml::GetPath().rfind(folder_.Path(), 0), 0u) << MiniTradeQuoteXml::GetPath();
  }
  void TearDown() override { SetDataFolder(previousData_); }
  // Replaces the whole file. The stream closes when the method returns, so a tab built afterwards
  // reads the complete text.
  void Write(const std::string& text) {
    std::ofstream out(MiniTradeQuoteXml::GetPath(), std::ios::binary);
    out << text;
  }
  // The file's Mode element as read back.
  static int RootInt(const char* name) {
    pugi::xml_document document;
    pugi::xml_node root;
    // The root is a handle into the document, so both must stay alive until the attribute is read.
    // A result of -1 means the file was not read, and -2 is the fallback for the attribute.
    if (!MiniTradeQuoteXml::Read(document, root)) return -1;
    return MiniTradeQuoteXml::GetIntAttr(root, name, -2);
  }

  ScopedBaseFolder base_;
  TempFolder folder_{"minitradequote"};
  std::string previousData_;
};

TEST_F(MiniTradeQuoteXmlTest, AMissingTooOldOrBrokenFileIsReplacedByTheDefault) {
  const int screenSize = CFontMgr2::GetDefaultFontSize();
  struct Row {
    const char* what;
    const char* file;  // null: none
  };
  // The settings in these rows differ from the defaults, so a kept value would show: the 109 row
  // would give size 9 and sync off.
  const Row rows[] = {
      {"no file", nullptr},
      {"version 109", "<Mode Version='109' MiniTradeFontSize='9'><TickQuote MiniTradeSyn='0'/></Mode>"},
      {"no version", "<Mode MiniTradeFontSize='9'/>"},
      {"a version that is no number", "<Mode Version='new' MiniTradeFontSize='9'/>"},
      {"no Mode root", "<Other Version='116'/>"},
      {"text that does not parse", "<Mode Version='116'"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    // The row before leaves a default file on disk, and without this the "no file" row would find
    // it.
    RemoveFile(MiniTradeQuoteXml::GetPath());
    if (row.file != nullptr) Write(row.file);
    CMiniTradeQuoteTab tab;
    EXPECT_TRUE(tab.IsDocumentLoaded());
    EXPECT_EQ(tab.GetFontSize(), screenSize);
    EXPECT_TRUE(tab.GetSyncSetting());
    const std::string text = ReadText(MiniTradeQuoteXml::GetPath());
    EXPECT_EQ(text, CConfig::GetXmlDeclaration() + MiniTradeQuoteXml::DefaultElement());
    EXPECT_EQ(RootInt("Version"), 116);
    EXPECT_NE(text.find("Value= '1,2,47,49,50,48,78,79,51,52,101,102,8,9,6,77,80,13,103'"), std::string::npos);
  }
  // The default element's font size follows the screen: 14 below 1024 pixels, 15 at 1024, 16 above.
  EXPECT_EQ(CFontMgr2::DefaultSizeForScreenWidth(1023), 14);
  EXPECT_EQ(CFontMgr2::DefaultSizeForScreenWidth(1024), 15);
  EXPECT_EQ(CFontMgr2::DefaultSizeForScreenWidth(1280), 16);
}

// 110 is still accepted where 109 is replaced, so size 12 survives.
TEST_F(MiniTradeQuoteXmlTest, AFileOf110WithoutTheSyncElementLoadsWithSyncOnAndASwitchWritesNothing) {
  const std::string file = "<?xml version='1.0'?><Mode Version='110' MiniTradeFontSize='12'><Optional/></Mode>";
  Write(file);
  CMiniTradeQuoteTab tab;
  ASSERT_TRUE(tab.IsDocumentLoaded());
  EXPECT_EQ(tab.GetFontSize(), 12);
  EXPECT_TRUE(tab.GetSyncSetting());
  tab.SetSyncSetting(FALSE);
  EXPECT_TRUE(tab.GetSyncSetting()) << "no element holds the switch";
  // A save would at least turn the single quotes into double ones, so equal text shows that
  // nothing was written.
  EXPECT_EQ(ReadText(MiniTradeQuoteXml::GetPath()), file) << "the file is as it was";
}

TEST_F(MiniTradeQuoteXmlTest, AFileWithoutTheFontSizeTakesTheScreensAndChangesAreSavedWhole) {
  Write("<?xml version='1.0'?><Mode Version='116'><tickquote MiniTradeSyn='1'/><Treasury ID='x' Value='1,2'/></Mode>");
  CMiniTradeQuoteTab tab;
  ASSERT_TRUE(tab.IsDocumentLoaded());
  EXPECT_EQ(tab.GetFontSize(), CFontMgr2::GetDefaultFontSize());
  // The element is found without regard to case; the switch and the size are saved at once, the rest kept.
  tab.SetSyncSetting(FALSE);
  tab.SetFontSize(18);
  EXPECT_EQ(tab.GetFontSize(), 18);
  EXPECT_EQ(RootInt("MiniTradeFontSize"), 18);
  const std::string text = ReadText(MiniTradeQuoteXml::GetPath());
  EXPECT_EQ(text.rfind(CConfig::GetXmlDeclaration(), 0), 0u) << text;
  // The lower-case name shows that the existing element was changed in place, from 1 to 0.
  EXPECT_NE(text.find("<tickquote MiniTradeSyn=\"0\""), std::string::npos) << text;
  EXPECT_NE(text.find("<Treasury ID=\"x\" Value=\"1,2\""), std::string::npos) << text;
  // Built while the first tab still exists, so the changes must already be on disk.
  CMiniTradeQuoteTab again;
  EXPECT_EQ(again.GetFontSize(), 18);
  EXPECT_FALSE(again.GetSyncSetting());
}

}  // namespace mini_trade_quote_xml_test
