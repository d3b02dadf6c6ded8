// The name check every save dialog runs, the short captions of the status bar and the XML file reader.
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <pugixml.hpp>

#include "ext/base/BaseConstants.h"
#include "ext/base/CheckFileName.h"
#include "ext/base/StrUtil.h"
#include "ext/base/XMLHelper.h"
#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "platform/ui/testing/ResponderScope.h"
#include "testsupport/TempFolder.h"

namespace {

TEST(CheckFileNameTest, RefusesWhatNoFileCouldBeCalledAndSaysWhy) {
  const struct {
    const char* name;
    BOOL captionOnly;
    UINT why;
  } rows[] = {
      {"Index", FALSE, 0},
      {"台積電 日線", FALSE, 0},
      {"a.b", FALSE, 0},  // dots are the dialogs' own rule, not this check's
      {"", FALSE, IDS_NAME_EMPTY},
      {"a\tb", FALSE, IDS_NAME_CONTROL_CHAR},
      {"a/b", FALSE, IDS_NAME_FORBIDDEN_CHAR},
      {"a\\b", TRUE, IDS_NAME_FORBIDDEN_CHAR},
      {"what?", FALSE, IDS_NAME_FORBIDDEN_CHAR},
      {"a|b", FALSE, IDS_NAME_FORBIDDEN_CHAR},
      {"ends.", FALSE, IDS_NAME_BAD_END},
      {"ends ", TRUE, IDS_NAME_BAD_END},
      {"con", FALSE, IDS_NAME_DEVICE},
      {"NUL.txt", FALSE, IDS_NAME_DEVICE},
      {"com7", FALSE, IDS_NAME_DEVICE},
      {"com0", FALSE, 0},
      {"console", FALSE, 0},
      {"con", TRUE, 0},  // a caption never becomes a file
  };
  for (const auto& row : rows) {
    EXPECT_EQ(CCheckFileName::WhyInvalid(row.name, row.captionOnly), row.why) << '"' << row.name << '"';
    int boxes = 0;
    UINT icon = 0;
    ResponderScope scope([&](const ModalRequest& request) {
      ++boxes;
      icon = request.type & MB_ICONMASK;
      return IDOK;
    });
    const BOOL valid = CCheckFileName::IsValidName(nullptr, row.name, row.captionOnly);
    EXPECT_EQ(valid != FALSE, row.why == 0) << row.name;
    EXPECT_EQ(boxes, row.why == 0 ? 0 : 1) << row.name;
    if (row.why != 0) {
      EXPECT_EQ(icon, static_cast<UINT>(MB_ICONEXCLAMATION)) << row.name;
    }
  }
}

TEST(StrUtilTest, ShortTextFitsTheBytesWithoutSplittingACharacter) {
  const struct {
    const char* text;
    int maxBytes;
    const char* expected;
  } rows[] = {
      {"Workspace", 16, "Workspace"},
      {"0123456789abcdef", 16, "0123456789abcdef"},
      {"0123456789abcdefg", 16, "0123456789abcd.."},
      {"台積電鴻海聯發科中華電", 16, "台積電鴻海聯發.."},   // ten two-byte characters: seven fit before the dots
      {"台積電鴻海聯發科", 16, "台積電鴻海聯發科"},       // exactly 16 bytes
      {"a台積電鴻海聯發科", 16, "a台積電鴻海聯.."},       // the eighth character would split at byte 14
      {"abcdef", 2, "ab"},
      {"abcdef", 0, ""},
  };
  for (const auto& row : rows) {
    const std::string shortText = CStrUtil::GetShortText(row.text, row.maxBytes);
    EXPECT_EQ(shortText, row.expected) << row.text << " / " << row.maxBytes;
    EXPECT_LE(CodePageByteLength(shortText, CodePage::Big5), static_cast<size_t>(std::max(row.maxBytes, 0)));
  }
}

TEST(XMLHelperTest, ReadsDeclaredCodePagesAndRefusesBrokenFiles) {
  TempFolder temp;
  const std::string big5Text = "<?xml version='1.0' encoding='big5'?><Configuration Name='" +
                               FromUtf8("台積電", CodePage::Big5) + "'/>";
  const struct {
    const char* file;
    std::string content;
    bool parses;
    const char* name;
  } rows[] = {
      {"utf8.xml", "<?xml version='1.0' encoding='utf-8'?><Configuration Name='台積電'/>", true, "台積電"},
      {"big5.xml", big5Text, true, "台積電"},
      {"bare.xml", "<Configuration Name='x'/>", true, "x"},
      // Bytes that start no whole UTF-8 character become U+FFFD one by one, and what follows them stays.
      {"cut.xml", "<Configuration Name='Thi\xf2" "d'/>", true, "Thi\xef\xbf\xbd" "d"},
      {"nochar.xml", "<?xml version='1.0'?><Configuration Name='\xc0\xafx\xed\xa0\x80\xf4\x90\x80\x80'/>", true,
       "\xef\xbf\xbd\xef\xbf\xbdx\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd\xef\xbf\xbd"},
      {"broken.xml", "<Configuration Name='x'>", false, ""},
      {"empty.xml", "", false, ""},
      {"declonly.xml", "<?xml version='1.0'?>", false, ""},
  };
  for (const auto& row : rows) {
    ASSERT_TRUE(WriteFileAtomic(temp / row.file, row.content));
    pugi::xml_document doc;
    doc.append_child("Stale");
    EXPECT_EQ(CXMLHelper::ParseXMLFile(temp / row.file, doc) != FALSE, row.parses) << row.file;
    EXPECT_EQ(std::string(doc.document_element().attribute("Name").as_string()), row.name) << row.file;
    if (!row.parses) {
      EXPECT_FALSE(doc.first_child()) << row.file;
    }
  }
  pugi::xml_document doc;
  EXPECT_FALSE(CXMLHelper::ParseXMLFile(temp / "missing.xml", doc));
}

}  // namespace
