// The strategy history store over real files in a temporary folder: the file's exact text, what a load skips,
// and what is never lost (an unreadable file, a second login's changes, products that need escaping).
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "platform/core/CodePage.h"
#include "platform/core/FileSystem.h"
#include "testsupport/TempFolder.h"
#include "trade/strategy/StrategyMgr.h"

namespace strategy_store_test {

std::string Read(const std::string& path) {
  std::string text;
  EXPECT_TRUE(ReadFileContent(path, &text)) << path;
  return text;
}

void Write(const std::string& path, const std::string& text) { ASSERT_TRUE(WriteFileAtomic(path, text)); }

const char* const kBig5Declaration = "<?xml version='1.0' encoding='big5' ?>\n";

TEST(StrategyMgrTest, AnEmptyStoreWritesTheDeclarationAndTheRootOnly) {
  TempFolder dir("vk-strategy");
  CStrategyMgr store;
  EXPECT_EQ(store.Save(""), 0) << "no path before the first load";
  EXPECT_EQ(store.Load(dir.Path()), 0) << "no file yet";
  EXPECT_EQ(store.GetPath(), dir / kStrategyHistoryFile);
  ASSERT_EQ(store.Save(""), 1);
  EXPECT_EQ(Read(dir / kStrategyHistoryFile), std::string(kBig5Declaration) + "<V3Strategys>\n</V3Strategys>");
  store.SetTraditionalChinese(false);
  ASSERT_EQ(store.Save(""), 1);
  EXPECT_EQ(Read(dir / kStrategyHistoryFile), "<?xml version='1.0' encoding='gb2312' ?>\n<V3Strategys>\n</V3Strategys>");
}

TEST(StrategyMgrTest, StrategiesAreWrittenLineByLineAndReadBack) {
  TempFolder dir("vk-strategy");
  CStrategyMgr store;
  store.Load(dir.Path());
  auto* strategy = new CStrategyRecord(20261220, 12.3456, 5);
  ASSERT_EQ(strategy->AddUnit("TXO17500C.TF", 1, 85.5), 1);
  ASSERT_EQ(strategy->AddUnit("TXO17600C.TF", -3, 42.25), 1);
  const std::string key = store.AddStrategy(strategy);
  EXPECT_TRUE(std::regex_match(key, std::regex("[0-9A-F]{8}-[0-9A-F]{4}-[0-9a-f]{4}-[0-9A-F]{4}-[0-9A-F]{12}"))) << key;
  EXPECT_EQ(store.AddStrategy(nullptr), "");
  EXPECT_NE(NewStrategyKey(), NewStrategyKey());
  ASSERT_EQ(store.Save(""), 1);
  EXPECT_EQ(Read(dir / kStrategyHistoryFile),
            std::string(kBig5Declaration) + "<V3Strategys>\n" + "<V3Strategy Key='" + key +
                "' CreateDate='20261220' Profit='12.346' Loss='5.000' >\r\n"
                "<Unit ProdID='TXO17500C.TF' Vol='1'  Price='85.500' />\r\n"
                "<Unit ProdID='TXO17600C.TF' Vol='-3'  Price='42.250' />\r\n"
                "</V3Strategy>\r\n</V3Strategys>");
  CStrategyMgr again;
  ASSERT_EQ(again.Load(dir.Path()), 1);
  ASSERT_EQ(again.GetCount(), 1);
  const CStrategyRecord* read = again.FindByKey(key);
  ASSERT_NE(read, nullptr);
  EXPECT_DOUBLE_EQ(read->GetProfitLoss().first, 12.346);
  EXPECT_EQ(read->GetCreateDate(), 20261220);
  ASSERT_EQ(read->GetUnitCount(), 2);
  EXPECT_EQ(read->GetUnit(1)->m_nVol, -3);
  EXPECT_EQ(read->GetUnit(2), nullptr);
}

TEST(StrategyMgrTest, AStrategyThatDoesNotReadIsSkippedAndTheOthersLoad) {
  TempFolder dir("vk-strategy");
  Write(dir / kStrategyHistoryFile,
        std::string(kBig5Declaration) +
            "<V3Strategys>\n"
            "<V3Strategy Key='A' CreateDate='20261201' Profit='1' Loss='2' ><Unit ProdID='X' Vol='1' Price='3'/></V3Strategy>\n"
            "<V3Strategy Key='B' CreateDate='20261202' Profit='1' ><Unit ProdID='X' Vol='1' Price='3'/></V3Strategy>\n"
            "<V3Strategy Key='C' CreateDate='20261203' Profit='1' Loss='2' ><Unit ProdID='X' Price='3'/></V3Strategy>\n"
            "<!-- a note -->\n"
            "<V3Strategy Key='A' CreateDate='20261204' Profit='x' Loss='2' ></V3Strategy>\n"
            "<V3Strategy Key='D' CreateDate='20261205' Profit='0' Loss='0' ><Unit ProdID='Y' Vol='-2' Price='4'/></V3Strategy>\n"
            "</V3Strategys>");
  CStrategyMgr store;
  ASSERT_EQ(store.Load(dir.Path()), 1);
  ASSERT_EQ(store.GetCount(), 3);
  EXPECT_EQ(store.GetAt(0)->GetKey(), "A");
  EXPECT_EQ(store.GetAt(1)->GetKey(), "A") << "a second strategy of the same key loads too";
  EXPECT_EQ(store.GetAt(1)->GetUnitCount(), 0) << "no units";
  EXPECT_DOUBLE_EQ(store.GetAt(1)->GetProfitLoss().first, 0) << "no number reads as 0";
  EXPECT_EQ(store.GetAt(2)->GetKey(), "D");
  EXPECT_EQ(store.FindByKey("A")->GetCreateDate(), 20261201);
  EXPECT_EQ(store.FindByKey(""), nullptr);
  EXPECT_EQ(store.RemoveByKey("A"), 1);
  EXPECT_EQ(store.FindByKey("A")->GetCreateDate(), 20261204);
  EXPECT_EQ(store.RemoveAt(5), 0);
  EXPECT_EQ(store.RemoveAt(0), 1);
  EXPECT_EQ(store.GetCount(), 1);
  EXPECT_EQ(store.GetAt(1), nullptr);
}

// An id with the characters that end or break an attribute reads back as written; a name the code page lacks is
// a numeric reference and also reads back.
TEST(StrategyMgrTest, ProductsThatNeedEscapingRoundTrip) {
  TempFolder dir("vk-strategy");
  CStrategyMgr store;
  store.Load(dir.Path());
  auto* strategy = new CStrategyRecord(20261220, 0, 0);
  const std::string odd = "O'N&<\"x>.TF", emoji = "\xF0\x9F\x98\x80.TF";
  strategy->AddUnit(odd, 2, 1);
  strategy->AddUnit(emoji, 1, 1);
  const std::string key = store.AddStrategy(strategy);
  ASSERT_EQ(store.Save(""), 1);
  CStrategyMgr again;
  ASSERT_EQ(again.Load(dir.Path()), 1);
  ASSERT_EQ(again.GetCount(), 1);
  EXPECT_EQ(again.GetAt(0)->GetUnit(0)->m_strProdID, odd);
  EXPECT_EQ(again.GetAt(0)->GetUnit(1)->m_strProdID, emoji);
  EXPECT_NE(Read(dir / kStrategyHistoryFile).find("&#128512;"), std::string::npos);
}

// A file declared in no code page the store knows is read as it stands: bytes that make no UTF-8 character read
// as '?', and what is written of it reads back the same (found by the fuzz target).
TEST(StrategyMgrTest, BytesOfAnUnknownCodePageReadAsQuestionMarksAndRoundTrip) {
  TempFolder dir("vk-strategy");
  Write(dir / kStrategyHistoryFile, "<?xml version='1.0' encoding='big0' ?>\n<V3Strategys>\n"
                                    "<V3Strategy Key='6F$\xd1\xff-\xb8\xcb-96\xe2" "F' CreateDate='1' Profit='0' Loss='0' >"
                                    "<Unit ProdID='T\xa4X' Vol='1' Price='2'/></V3Strategy>\n</V3Strategys>");
  CStrategyMgr store;
  ASSERT_EQ(store.Load(dir.Path()), 1);
  ASSERT_EQ(store.GetCount(), 1);
  EXPECT_EQ(store.GetAt(0)->GetKey(), "6F$?\?-?\?-96?F");
  EXPECT_EQ(store.GetAt(0)->GetUnit(0)->m_strProdID, "T?X");
  const std::string written = store.Compose();
  ASSERT_EQ(store.Save(""), 1);
  CStrategyMgr again;
  ASSERT_EQ(again.Load(dir.Path()), 1);
  EXPECT_EQ(again.Compose(), written);
}

// A file that is there but does not read is kept under another name before the store can write over it, and
// the store then saves beside it.
TEST(StrategyMgrTest, ACorruptFileSurvivesALoadAndASave) {
  TempFolder dir("vk-strategy");
  const std::string corrupt = std::string(kBig5Declaration) + "<V3Strategys><V3Strategy Key='A' ";
  for (const std::string& text : {corrupt, std::string(kBig5Declaration) + "<Other/>"}) {
    Write(dir / kStrategyHistoryFile, text);
    CStrategyMgr store;
    EXPECT_EQ(store.Load(dir.Path()), 0);
    EXPECT_EQ(store.GetCount(), 0);
    ASSERT_EQ(store.Save(""), 1);
    EXPECT_EQ(Read(dir / kStrategyHistoryFile), std::string(kBig5Declaration) + "<V3Strategys>\n</V3Strategys>");
  }
  EXPECT_EQ(Read(dir / (std::string(kStrategyHistoryFile) + ".unreadable")), corrupt);
  EXPECT_EQ(Read(dir / (std::string(kStrategyHistoryFile) + ".unreadable.1")), std::string(kBig5Declaration) + "<Other/>");
}

// Logging in again first writes what changed since the last save, so nothing made meanwhile is lost.
TEST(StrategyMgrTest, ALoginAgainKeepsTheChanges) {
  TempFolder dir("vk-strategy");
  CStrategyMgr store;
  store.Load(dir.Path());
  auto* strategy = new CStrategyRecord(20261220, 0, 0);
  strategy->AddUnit("TXO17500C.TF", 1, 85);
  const std::string key = store.AddStrategy(strategy);
  ASSERT_EQ(store.Load(dir.Path()), 1);
  ASSERT_NE(store.FindByKey(key), nullptr);
  store.RemoveByKey(key);
  TempFolder other("vk-strategy");
  EXPECT_EQ(store.Load(other.Path()), 0) << "another user's folder, empty";
  CStrategyMgr first;
  EXPECT_EQ(first.Load(dir.Path()), 1);
  EXPECT_EQ(first.GetCount(), 0) << "the removal was saved when the next user logged in";
}

}  // namespace strategy_store_test
