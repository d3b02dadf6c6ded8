// The day files of the pushed notices: one file per local day holding its notices in the order they came, in the
// code page of the language, read back whole; a file that does not load is skipped.
#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "platform/core/FileSystem.h"
#include "platform/core/Time.h"
#include "services/MsgRecords.h"
#include "testsupport/TempFolder.h"

namespace {

MsgRecordData Record(const std::string& title, std::time_t time) {
  MsgRecordData r;
  r.title = title;
  r.content = "內容 " + title;
  r.link = "https://example.test/" + title;
  r.source = "DESK";
  r.seqNo = "7";
  r.time = time;
  r.id = "";
  r.idType = "1";
  r.appId = "VELT";
  return r;
}

TEST(MsgRecordsTest, NoticesOfADayShareItsFileInTheOrderTheyCame) {
  TempFolder dir;
  const std::time_t evening = CTime(2026, 12, 15, 23, 59, 0).GetTime();
  const std::time_t night = CTime(2026, 12, 16, 0, 0, 30).GetTime();
  std::vector<MsgRecordData> first = {Record("一", evening)};
  std::vector<MsgRecordData> later = {Record("二", evening + 30), Record("三", night)};
  ASSERT_TRUE(SaveMsgRecords(dir.Path(), first, "TW"));
  ASSERT_TRUE(SaveMsgRecords(dir.Path(), later, ""));
  EXPECT_EQ(MsgRecordFileName(evening), "MSGREC20261215.xml");
  EXPECT_TRUE(PathExists(dir.Path() + "/MSGREC20261215.xml"));
  EXPECT_TRUE(PathExists(dir.Path() + "/MSGREC20261216.xml")) << "after midnight a new file";
  const std::vector<MsgRecordData> loaded = LoadMsgRecords(dir.Path());
  ASSERT_EQ(loaded.size(), 3u);
  const char* titles[] = {"一", "二", "三"};
  for (size_t i = 0; i < loaded.size(); ++i) EXPECT_EQ(loaded[i].title, titles[i]);
  const MsgRecordData& r = loaded[1];
  EXPECT_EQ(r.content, "內容 二");
  EXPECT_EQ(r.link, "https://example.test/二");
  EXPECT_EQ(r.source, "DESK");
  EXPECT_EQ(r.seqNo, "7");
  EXPECT_EQ(r.time, evening + 30);
  EXPECT_EQ(r.idType, "1");
  EXPECT_EQ(r.appId, "VELT");
}

TEST(MsgRecordsTest, TheLanguageDecidesTheCodePageAndABrokenFileIsSkipped) {
  const struct {
    const char* lang;
    const char* declared;
  } rows[] = {{"TW", "encoding=\"big5\""}, {"", "encoding=\"big5\""}, {"CN", "encoding=\"gb2312\""}};
  for (const auto& row : rows) {
    TempFolder dir;
    std::vector<MsgRecordData> records = {Record("公告", CTime(2026, 12, 15, 9, 0, 0).GetTime())};
    ASSERT_TRUE(SaveMsgRecords(dir.Path(), records, row.lang));
    std::string bytes;
    ASSERT_TRUE(ReadFileContent(dir.Path() + "/MSGREC20261215.xml", &bytes));
    EXPECT_NE(bytes.find(row.declared), std::string::npos) << row.lang;
    EXPECT_EQ(bytes.find("公告"), std::string::npos) << "not UTF-8: " << row.lang;
    dir.Write("MSGREC20261214.xml", "<MsgRec><Msg>");
    const std::vector<MsgRecordData> loaded = LoadMsgRecords(dir.Path());
    ASSERT_EQ(loaded.size(), 1u) << row.lang;
    EXPECT_EQ(loaded[0].title, "公告") << row.lang;
  }
}

}  // namespace
