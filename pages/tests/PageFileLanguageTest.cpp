// Page files between the two languages: the Traditional Chinese program writes them in Big5, the Simplified
// Chinese one in GB2312, and each opens what the other wrote, Chinese page names included, with its check sum.

#include <string>

#include <gtest/gtest.h>

#include "pages/tests/DocTestSupport.h"
#include "platform/core/CodePage.h"

namespace {

struct Language {
  const char* name;
  UINT encodingText;
  CodePage codePage;
};
constexpr Language kTraditional{"TW", 36076, CodePage::Big5};
constexpr Language kSimplified{"CN", 36077, CodePage::Gbk};

class PageFileLanguageTest : public DocTestBase {
 protected:
  void TearDown() override {
    Use(kTraditional);
    DocTestBase::TearDown();
  }
  // What the start-up sets for a language: the declaration the document writes and the page files' code page.
  static void Use(const Language& language) {
    CConfig::SetXmlDeclaration(FormatResource(LoadString(36075), {LoadString(language.encodingText)}));
    CMultiPageData::SetFileCodePage(language.codePage);
  }
};

TEST_F(PageFileLanguageTest, APageWrittenInOneLanguageOpensInTheOther) {
  struct Row {
    Language writer;
    Language reader;
    const char* name;
    const char* declared;
  };
  // The last name holds a character Big5 lacks: Simplified Chinese users name their pages so.
  const Row kRows[] = {
      {kTraditional, kSimplified, "台股看盤", "big5"},
      {kSimplified, kTraditional, "台股看盤", "gb2312"},
      {kSimplified, kSimplified, "简体页", "gb2312"},
      {kSimplified, kTraditional, "简体页", "gb2312"},
  };
  for (const Row& row : kRows) {
    SCOPED_TRACE(std::string(row.writer.name) + " to " + row.reader.name + ": " + row.name);
    Use(row.writer);
    const std::string path = dir_.path() + "/User/" + row.writer.name + ".kvp";
    {
      CkvDoc writer;
      ASSERT_TRUE(writer.OnNewDocument());
      writer.GetActivePageData()->SetName(row.name);
      ASSERT_TRUE(writer.OnSaveDocument(path));
    }
    const std::string bytes = ReadBytes(path);
    EXPECT_NE(bytes.find(std::string("encoding='") + row.declared + "'"), std::string::npos) << bytes;
    EXPECT_EQ(bytes.find(row.name), std::string::npos) << "the name is written in the language's code page";

    Use(row.reader);
    CkvDoc reader;
    ASSERT_TRUE(reader.OnOpenDocument("page://" + path)) << _kvGetErrText();
    EXPECT_EQ(PageName(reader), row.name);
  }
}

}  // namespace
