// The pushed messages as CreatePushMsg makes them: the class of each push type, the strategy-store message's
// type, values and record with the line it logs, the market message's type, what malformed texts give, and
// SortSymbolIDs without a symbol table.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "alerts/AlertConstants.h"
#include "alerts/PushMsgData.h"
#include "alerts/SortSymbolIDs.h"
#include "ext/base/BaseConstants.h"
#include "ext/base/KVLog.h"
#include "testsupport/TempFolder.h"

namespace {

// The main log at trace level in a folder of its own, read back by line.
class TraceLog {
 public:
  TraceLog() : folder_("push-msg-log") {
    opened_ = KVLogInit(folder_.Path(), 15, KVLOG_FAILURE | KVLOG_INFO | KVLOG_TRACE, FALSE, TRUE, 0) &&
              log_.storage(folder_.Path(), KVLOG_MAIN, "KV", FALSE, FALSE);
  }
  ~TraceLog() { KVLogFini(); }
  bool Opened() const { return opened_; }
  std::vector<std::string> LinesWith(const std::string& text) {
    std::vector<std::string> lines, out;
    std::string error;
    KVLogReadFile(log_.GetFilePath(), "", lines, error);
    for (const std::string& line : lines)
      if (line.find(text) != std::string::npos) out.push_back(line);
    return out;
  }

 private:
  TempFolder folder_;
  CKVLog log_;
  bool opened_ = false;
};

TEST(PushMsgDataTest, EachPushTypeMakesItsClassAndOnlyTwoAndThreeAnswerMoreThanZero) {
  struct Row {
    int pushType;
    bool store, market;
  };
  for (const Row& row : {Row{1, false, false}, Row{2, true, false}, Row{3, false, true}, Row{7, false, false}}) {
    SCOPED_TRACE(row.pushType);
    std::shared_ptr<PushMsgData> message = CreatePushMsg("<XSMsg Type=\"3\"/><XSMarketMsg Type=\"1\"/>", row.pushType);
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(dynamic_cast<StrategyStoreData*>(message.get()) != nullptr, row.store);
    EXPECT_EQ(dynamic_cast<CXSMarketData*>(message.get()) != nullptr, row.market);
    EXPECT_EQ(dynamic_cast<CloudUserData*>(message.get()) != nullptr, row.pushType == 1);
    const std::any result = message->GetResult();
    if (row.store) {
      EXPECT_EQ(std::any_cast<StrategyStoreData::Result>(result).first, 3);
    } else if (row.market) {
      EXPECT_EQ(std::any_cast<int>(result), kMarketTypeRefresh);
    } else {
      EXPECT_EQ(std::any_cast<int>(result), 0);
      EXPECT_FALSE(message->Parse());
    }
  }
}

TEST(PushMsgDataTest, AStrategyStoreMessageReadsItsValuesOnlyForTypeOneAndLogsTheFirstFour) {
  TraceLog log;
  ASSERT_TRUE(log.Opened());
  struct Row {
    std::string text;
    int type;
    bool record;
    std::vector<std::string> values;  // the first five
    std::string logged;
  };
  const std::string full =
      "<XSMsg Type=\"1\"><SensorID val=\"SN0101\"/><SensorName val=\"量增價漲\"/><Symbol val=\"2330.TW\"/>"
      "<Time val=\"20261216-093005\"/><Price val=\"612.5\"/><WS val=\"1\"/></XSMsg>";
  const std::vector<Row> rows = {
      {full, 1, true, {"SN0101", "量增價漲", "2330.TW", "20261216-093005", "612.5"},
       "SensorID = SN0101, SensorName = 量增價漲, Symbol = 2330.TW, Time = 20261216-093005, "},
      {"<XSMsg Type=\"1\"/>", 1, true, {"", "", "", "", ""},
       "SensorID = , SensorName = , Symbol = , Time = , "},
      // Type 3 is passed on whole: nothing is read and the record goes.
      {"<XSMsg Type=\"3\"><Symbol val=\"2330.TW\"/></XSMsg>", 3, false, {"", "", "", "", ""}, ""},
      {"<XSMsg Type=\"x\"/>", 0, false, {"", "", "", "", ""}, ""},
      {"<XSMsg Type=\"1\"", 0, false, {"", "", "", "", ""}, ""},
      {"", 0, false, {"", "", "", "", ""}, ""},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    StrategyStoreData message(row.text);
    EXPECT_NE(message.GetAlertRecord(), nullptr) << "made with the library's defaults";
    const auto result = std::any_cast<StrategyStoreData::Result>(message.GetResult());
    EXPECT_EQ(result.first, row.type);
    EXPECT_EQ(result.second != nullptr, row.record);
    EXPECT_EQ(message.GetText(), row.text);
    for (size_t i = 0; i < row.values.size(); ++i) EXPECT_EQ(message.GetValues()[i], row.values[i]) << i;
    if (row.type == 1) {
      EXPECT_EQ(message.GetValues()[19], row.text == full ? "1" : "");
    }
  }
  // Every parse logs its line: the full message its four values, every other one four empty values.
  EXPECT_EQ(log.LinesWith("StragegyStoreData: " + rows[0].logged).size(), 1u);
  EXPECT_EQ(log.LinesWith("StragegyStoreData: " + rows[1].logged).size(), rows.size() - 1);
}

TEST(PushMsgDataTest, AMarketMessageAnswersItsType) {
  struct Row {
    std::string text;
    int type;
  };
  for (const Row& row : {Row{"<XSMarketMsg Type=\"1\"/>", 1}, Row{"<XSMarketMsg Type=\"2\"/>", 2},
                         Row{"<XSMarketMsg/>", 0}, Row{"<XSMsg Type=\"1\"/>", 0}, Row{"not xml", 0},
                         Row{"<XSMarketMsg Type=\"12abc\"/>", 12}}) {
    SCOPED_TRACE(row.text);
    CXSMarketData message(row.text);
    EXPECT_EQ(std::any_cast<int>(message.GetResult()), row.type);
    EXPECT_EQ(message.GetMarketType(), row.type);
  }
}

TEST(PushMsgDataTest, SortSymbolIDsOrdersBySymbolPartWithoutATable) {
  struct Row {
    std::vector<std::string> in;
    BOOL ok;
    std::vector<std::string> out;
  };
  const std::vector<Row> rows = {
      {{}, FALSE, {"kept"}},
      {{"2330.TW"}, TRUE, {"kept", "2330.TW"}},
      {{"2330.TW", "1101.TW"}, TRUE, {"kept", "1101.TW", "2330.TW"}},
      // Without a '.' (or with it first) the whole id is the key; case does not count.
      {{"b", "A.TW", ".a", "c.X"}, TRUE, {"kept", ".a", "A.TW", "b", "c.X"}},
      {{"0700.HK", "00700.HK", "1.2.TW"}, TRUE, {"kept", "00700.HK", "0700.HK", "1.2.TW"}},
  };
  for (const Row& row : rows) {
    std::vector<std::string> out = {"kept"};
    EXPECT_EQ(SortSymbolIDs(row.in, out), row.ok);
    EXPECT_EQ(out, row.out);
  }
}

}  // namespace
