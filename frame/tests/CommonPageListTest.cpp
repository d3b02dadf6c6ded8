#include "frame/CommonPageList.h"

#include <gtest/gtest.h>

#include "platform/core/CodePage.h"
#include "testsupport/TempFolder.h"

TEST(CommonPageListTest, AnIndexOutsideTheListIsIgnoredAndAnEntryWithoutNameEndsTheReading) {
  TempFolder dir;
  WriteWholeFile(dir / "CommonPage.xml",
             "<?xml version='1.0' encoding='big5' ?>\n<COMMONUSEPAGE>\n"
             "\t<PAGE Index='0' Url='page://a.kvp' Name='A'/>\n"
             "\t<PAGE Index='25' Url='page://z.kvp' Name='Z'/>\n"
             "\t<PAGE Url='page://noindex.kvp' Name='N'/>\n"
             "\t<PAGE Index='3' Url='page://c.kvp' Name='C'/>\n"
             "\t<PAGE Index='4' Url='page://d.kvp'/>\n"
             "\t<PAGE Index='5' Url='page://e.kvp' Name='E'/>\n"
             "</COMMONUSEPAGE>\n");
  CCommonPageList list;
  ASSERT_TRUE(list.Load(dir / "CommonPage.xml"));
  EXPECT_EQ(list.GetLink(0), "a.kvp");
  EXPECT_EQ(list.GetName(0), "A");
  EXPECT_EQ(list.GetName(3), "C");
  EXPECT_EQ(list.GetName(4), "");
  EXPECT_EQ(list.GetName(5), "") << "reading ends at the entry without Name";
  for (int i : {1, 2, 6, 19}) EXPECT_EQ(list.GetLink(i), "") << i;
  EXPECT_EQ(list.GetLink(25), "");
}

TEST(CommonPageListTest, AMissingOrBrokenFileLeavesTheEntries) {
  TempFolder dir;
  CCommonPageList list;
  list.Set(2, "keep.kvp", "Keep");
  EXPECT_FALSE(list.Load(dir / "none.xml"));
  WriteWholeFile(dir / "bad.xml", "<COMMONUSEPAGE><PAGE Index='2'");
  EXPECT_FALSE(list.Load(dir / "bad.xml"));
  EXPECT_EQ(list.GetName(2), "Keep");
}

TEST(CommonPageListTest, SaveWritesTheBig5FileInIndexOrderAndALoadGivesItBack) {
  TempFolder dir;
  CCommonPageList list;
  list.Set(7, "page://x.kvp", "\xE5\x8F\xB0\xE8\x82\xA1");  // 台股
  list.Set(1, "C:\\install\\a.kvp", "A");
  list.Set(2, "", "no link");
  list.Set(3, "only.kvp", "");
  auto collapse = [](const std::string& s) {
    std::string out = s;
    const std::string folder = "C:\\install";
    const size_t pos = out.find(folder);
    if (pos != std::string::npos) out.replace(pos, folder.size(), "[VESKA.INSTALLFOLDER]");
    return out;
  };
  ASSERT_TRUE(list.Save(dir / "CommonPage.xml", true, collapse));
  const std::string bytes = ReadWholeFile(dir / "CommonPage.xml");
  const std::string expected = std::string("<?xml version='1.0' encoding='big5' ?>\n") + "<COMMONUSEPAGE>\n" +
                               "\t<PAGE Index='1' Url='page://[VESKA.INSTALLFOLDER]\\a.kvp' Name='A'/>\n" +
                               "\t<PAGE Index='7' Url='page://x.kvp' Name='" +
                               FromUtf8("\xE5\x8F\xB0\xE8\x82\xA1", CodePage::Big5) + "'/>\n" +
                               "</COMMONUSEPAGE>\n";
  EXPECT_EQ(bytes, expected);
  EXPECT_EQ(list.GetName(2), "") << "incomplete entries are cleared";

  CCommonPageList again;
  ASSERT_TRUE(again.Load(dir / "CommonPage.xml"));
  EXPECT_EQ(again.GetName(7), "\xE5\x8F\xB0\xE8\x82\xA1");
  EXPECT_EQ(again.GetLink(7), "x.kvp");
  ASSERT_TRUE(again.Save(dir / "second.xml", true, collapse));
  EXPECT_EQ(ReadWholeFile(dir / "second.xml"), bytes) << "a load followed by a save writes every link unchanged";
}

TEST(CommonPageListTest, SimplifiedChineseIsWrittenAsGbkAndQuotesStayInsideTheAttribute) {
  TempFolder dir;
  CCommonPageList list;
  list.Set(0, "a.kvp", "it's <mine> & \xE5\x9B\xBD");  // 国
  ASSERT_TRUE(list.Save(dir / "c.xml", false, {}));
  const std::string bytes = ReadWholeFile(dir / "c.xml");
  EXPECT_EQ(bytes.rfind("<?xml version='1.0' encoding='gb2312' ?>\n", 0), 0u);
  CCommonPageList again;
  ASSERT_TRUE(again.Load(dir / "c.xml"));
  EXPECT_EQ(again.GetName(0), "it's <mine> & \xE5\x9B\xBD");
}

TEST(CommonPageListTest, AFileThatCannotBeWrittenFails) {
  TempFolder dir;
  CCommonPageList list;
  list.Set(0, "a.kvp", "A");
  EXPECT_FALSE(list.Save(dir / "missing/folder/CommonPage.xml", true, {}));
}
