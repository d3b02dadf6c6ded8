// The named chart styles over real files in a temporary install folder: the user's ChartStyle.xml, the system copy
// taken over when the user has none, the order, the checks and the names without regard to case.
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "config/Config.h"
#include "ext/base/ErrorSlot.h"
#include "platform/core/FileSystem.h"
#include "ta/kchart/KChartStyleStore.h"
#include "ta/kchart/tests/KChartStyleFolders.h"

namespace {

class KChartStyleStoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(folders_.Ready());
  }
  static void WriteStyleFile(const std::string& path, const std::string& body) {
    ASSERT_TRUE(WriteFileAtomic(path, "<?xml version=\"1.0\" encoding=\"utf-8\"?>" + body));
  }
  static std::string StyleElement(int index, const std::string& name, int check, int freq) {
    std::string attrs = "Index=\"" + std::to_string(index) + "\" BCheck=\"" + std::to_string(check) + "\" Freq=\"" +
                        std::to_string(freq) + "\"";
    if (!name.empty()) attrs += " StrKey=\"" + name + "\"";
    return "<Modes " + attrs + "/>";
  }
  static std::vector<std::string> Names(const CKChartStyleStore& store) {
    std::vector<std::string> names;
    for (int i = 0; i < store.GetCount(); ++i) names.push_back(store.GetName(i));
    return names;
  }

  KChartStyleFolders folders_;
};

// Without a user file the system copy is copied into the user's data folder and read from there.
TEST_F(KChartStyleStoreTest, TheSystemCopyStandsInForAMissingUserFile) {
  WriteStyleFile(CKChartStyleStore::GetSystemFilePath(),
                 "<Mode ModeNo=\"2\">" + StyleElement(1, "週線", 0, 9) + StyleElement(0, "Day", 1, 8) + "</Mode>");
  ASSERT_FALSE(PathExists(CKChartStyleStore::GetUserFilePath()));
  CKChartStyleStore store;
  CKChartModeData scratch;
  ASSERT_TRUE(store.Load(&scratch));
  EXPECT_TRUE(PathExists(CKChartStyleStore::GetUserFilePath()));
  EXPECT_EQ(Names(store), (std::vector<std::string>{"Day", "週線"}));
  ASSERT_NE(store.GetStyle("day"), nullptr);
  EXPECT_EQ(store.GetStyle("DAY")->GetFreqType(), 8);
  EXPECT_EQ(store.GetStyle("週線")->GetFreqType(), 9);
  EXPECT_EQ(store.GetChecked("Day"), 1);
  EXPECT_EQ(store.CountChecked(), 1);
  // The user's copy is read from now on: a changed system copy is not looked at.
  WriteStyleFile(CKChartStyleStore::GetSystemFilePath(), "<Mode ModeNo=\"0\"/>");
  ASSERT_TRUE(store.Load(&scratch));
  EXPECT_EQ(store.GetCount(), 2);
}

// The files the reading meets: what it answers and what the store holds after it.
TEST_F(KChartStyleStoreTest, ReadingTheFilesEdgeCases) {
  struct Row {
    const char* name;
    std::string body;  // empty: no file at all
    BOOL loaded;
    std::vector<std::string> names;
    int freqOfFirst;
  };
  const Row kRows[] = {
      {"no ModeNo", "<Mode/>", TRUE, {}, 0},
      {"ModeNo 0", "<Mode ModeNo=\"0\">" + StyleElement(0, "A", 1, 9) + "</Mode>", TRUE, {}, 0},
      {"an index missing", "<Mode ModeNo=\"3\">" + StyleElement(0, "A", 1, 9) + StyleElement(1, "B", 0, 10) + "</Mode>",
       FALSE, {"A", "B"}, 9},
      {"no StrKey", "<Mode ModeNo=\"1\">" + StyleElement(0, "", 1, 10) + "</Mode>", TRUE, {""}, 10},
      {"one name twice", "<Mode ModeNo=\"2\">" + StyleElement(0, "A", 1, 9) + StyleElement(1, "A", 0, 10) + "</Mode>",
       TRUE, {"A", "A"}, 10},
      {"no document", "<Mode ModeNo=\"1\"><Modes", FALSE, {}, 0},
      {"no file", "", FALSE, {}, 0},
  };
  for (const Row& row : kRows) {
    for (const std::string& path : {CKChartStyleStore::GetUserFilePath(), CKChartStyleStore::GetSystemFilePath()})
      std::remove(path.c_str());
    if (!row.body.empty()) WriteStyleFile(CKChartStyleStore::GetUserFilePath(), row.body);
    _kvClearErr();
    CKChartStyleStore store;
    CKChartModeData scratch;
    EXPECT_EQ(store.Load(&scratch), row.loaded) << row.name;
    EXPECT_EQ(Names(store), row.names) << row.name;
    if (!row.names.empty()) {
      ASSERT_NE(store.GetStyle(row.names[0]), nullptr) << row.name;
      EXPECT_EQ(store.GetStyle(row.names[0])->GetFreqType(), row.freqOfFirst) << row.name;
    }
    if (std::string(row.name) == "no document") {
      EXPECT_EQ(_kvGetErrCode(), 35052u);
    }
  }
}

// Saved styles come back equal, in their order with their checks, in the code page the header names; an empty
// store writes a root that counts none.
TEST_F(KChartStyleStoreTest, SavedStylesReadBackEqual) {
  CConfig::SetXmlDeclaration("<?xml version='1.0' encoding='big5' ?>");
  CKChartStyleStore store;
  ASSERT_TRUE(store.Save());
  std::string bytes;
  ASSERT_TRUE(ReadFileContent(CKChartStyleStore::GetUserFilePath(), &bytes));
  EXPECT_EQ(bytes, "<?xml version='1.0' encoding='big5' ?><Mode ModeNo=\"0\"/>");

  CKChartModeData weekly;
  weekly.SetFreq(9);
  weekly.GetMainParam(9)->SetMAParam(0, 13);
  CKChartModeData minutes;
  minutes.SetFreq(3);
  minutes.GetSubParam(3, 1)->SetID(1, 1003);
  store.AddStyle("週線設定", weekly);
  store.SetChecked("週線設定", 1);
  store.AddStyle("Minutes", minutes);
  store.SetChecked("Minutes", 0);
  ASSERT_TRUE(store.Save());
  ASSERT_TRUE(ReadFileContent(CKChartStyleStore::GetUserFilePath(), &bytes));
  EXPECT_EQ(bytes.find("週線設定"), std::string::npos) << "the name is written in Big5";

  CKChartStyleStore again;
  CKChartModeData scratch;
  ASSERT_TRUE(again.Load(&scratch));
  EXPECT_EQ(Names(again), (std::vector<std::string>{"週線設定", "Minutes"}));
  EXPECT_EQ(again.GetChecked("週線設定"), 1);
  EXPECT_EQ(again.GetChecked("Minutes"), 0);
  ASSERT_NE(again.GetStyle("週線設定"), nullptr);
  ASSERT_NE(again.GetStyle("minutes"), nullptr);
  EXPECT_EQ(again.GetStyle("週線設定")->GetFreqType(), 9);
  EXPECT_EQ(again.GetStyle("週線設定")->GetMainParam(9)->GetMAParam(0), 13);
  EXPECT_EQ(again.GetStyle("minutes")->GetFreqType(), 3);
  EXPECT_EQ(again.GetStyle("minutes")->GetSubParam(3, 1)->GetID(1), 1003);
}

// Names that differ only in case meet the first of them in the map's order; checks may outlive their styles and
// only styles are counted; a rebuilt order with a name that has no style cannot be saved.
TEST_F(KChartStyleStoreTest, NamesChecksAndOrder) {
  CKChartStyleStore store;
  CKChartModeData daily;
  CKChartModeData weekly;
  weekly.SetFreq(9);
  store.AddStyle("abc", daily);
  store.AddStyle("ABC", weekly);
  store.SetChecked("abc", 0);
  store.SetChecked("ABC", 1);
  store.SetChecked("gone", 1);
  EXPECT_EQ(store.GetStyle("Abc")->GetFreqType(), 9) << "\"ABC\" comes before \"abc\"";
  EXPECT_EQ(store.GetChecked("aBc"), 1);
  EXPECT_EQ(store.CountChecked(), 2) << "both styles answer the first check, \"ABC\"'s";
  EXPECT_FALSE(store.HasStyle("gone"));

  std::map<std::string, CKChartModeData> kept;
  kept.emplace("Kept", weekly);
  store.ReplaceStyles(kept);
  store.ClearNames();
  store.AppendName("Kept");
  EXPECT_TRUE(store.Save());
  store.AppendName("abc");
  EXPECT_FALSE(store.Save()) << "a name whose style was dropped";
  EXPECT_EQ(store.GetName(5), "");
}

// The demo ships four styles in its system folder, in the code page its header names, so a new user's style
// menu is not empty.
TEST_F(KChartStyleStoreTest, TheShippedSystemCopyGivesANewUserFourStyles) {
  std::string shipped;
  ASSERT_TRUE(ReadFileContent(std::string(VK_SOURCE_DIR) + "/install/System/ChartStyle.xml", &shipped));
  EXPECT_EQ(shipped.rfind("<?xml version='1.0' encoding='big5' ?>", 0), 0u);
  ASSERT_TRUE(WriteFileAtomic(CKChartStyleStore::GetSystemFilePath(), shipped));
  CKChartStyleStore store;
  CKChartModeData scratch;
  ASSERT_TRUE(store.Load(&scratch));
  EXPECT_EQ(Names(store), (std::vector<std::string>{"日線 KD 與 MACD", "週線 RSI", "月線趨勢 DMI", "日線布林與威廉"}));
  const struct {
    const char* name;
    int freq;
    int checked;
    int sub;
    int indicator;
  } rows[] = {{"日線 KD 與 MACD", 8, 1, 2, 1004}, {"週線 RSI", 9, 1, 1, 1001}, {"月線趨勢 DMI", 10, 1, 0, 1013},
              {"日線布林與威廉", 8, 0, 0, 1033}};
  for (const auto& row : rows) {
    CKChartModeData* style = store.GetStyle(row.name);
    ASSERT_NE(style, nullptr) << row.name;
    EXPECT_EQ(style->GetFreqType(), row.freq) << row.name;
    EXPECT_EQ(store.GetChecked(row.name), row.checked) << row.name;
    EXPECT_TRUE(style->IsSubChartShown(row.freq, row.sub)) << row.name;
    EXPECT_EQ(style->GetSubParam(row.freq, row.sub)->GetID(1), row.indicator) << row.name;
  }
  EXPECT_EQ(store.CountChecked(), 3);
}

}  // namespace
