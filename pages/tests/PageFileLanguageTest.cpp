// Page files between the two languages: the Traditional Chinese program writes them in Big5, the Simplified
// Chinese one in GB2312, and each opens what the other wrote, Chinese page names included, with its check sum.

#include <string>

#include <gtest/gtest.h>

#include "pages/tests/DocTestSupport.h"
#include "pages/tests/PageXml.h"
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
    const std::string path = dir_.Path() + "/User/" + row.writer.name + ".kvp";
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

// Each language's file stores the check sum of its text's Big5 form, whatever code page the file is in: the sum
// the saver made as it converted is the one the whole Big5 copy of the text gives, also for characters Big5
// lacks.
TEST_F(PageFileLanguageTest, TheStoredCheckSumIsTheSumOfTheTextsWholeBig5Form) {
  for (const Language& language : {kTraditional, kSimplified}) {
    SCOPED_TRACE(language.name);
    Use(language);
    const std::string path = dir_.Path() + "/User/sum-" + language.name + ".kvp";
    {
      CkvDoc writer;
      ASSERT_TRUE(writer.OnNewDocument());
      writer.GetActivePageData()->SetName("台股看盤 简体页");
      ASSERT_TRUE(writer.OnSaveDocument(path));
    }
    XmlDoc file(ToUtf8(ReadBytes(path), language.codePage));
    ASSERT_TRUE(file.ok);
    const std::string stored = file.doc.document_element().attribute("CheckSum").value();
    ASSERT_FALSE(stored.empty());
    const std::string text = file.RawText();
    EXPECT_NE(text.find("简体页"), std::string::npos) << text;
    EXPECT_EQ(CMultiPageData::ComputeCheckSum(FromUtf8(text, CodePage::Big5, Unmappable::XmlReference)), stored);
    EXPECT_EQ(CMultiPageData::CheckSumOfXml(text), stored);
  }
}

}  // namespace
