// The cloud list service without a trade login: the cloud's futures and options texts as month-letter codes,
// the upload document, the merge of a downloaded document into real user lists (a list file on disk), what an
// answer shows, the order-insurance values, the commands that send nothing, and the upload worker's stop.
#include "alerts/CloudeSvc.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/DataConstants.h"
#include "ext/base/RcFile.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/HQTestSwitch.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/symbols/KVSymbolListMgr.h"
#include "ext/symbols/ListID.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/GenAPIResult.h"
#include "ext/trade/ITSRequest.h"
#include "ext/trade/TradeProxy.h"
#include "platform/ui/Wait.h"
#include "testsupport/TempFolder.h"

namespace {

constexpr DWORD kWorkerWaitMs = 5000;

// The texts the service shows, in order.
class ShownTexts {
 public:
  ShownTexts() {
    CloudSvcHost host;
    host.showText = [this](const std::string& text) { texts.push_back(text); };
    host.accountOf = [](const std::string&, CloudAccount&) { return false; };
    SetCloudSvcHost(std::move(host));
  }
  ~ShownTexts() { SetCloudSvcHost({}); }
  std::vector<std::string> texts;
};

TEST(CloudeSvcTest, CloudFuturesAndOptionsBecomeMonthLetterCodes) {
  const struct {
    const char* cloud;
    const char* code;
  } cases[] = {
      {"TXF.202105", "TXFE1"},
      {"TXF.202012", "TXFL0"},
      {"TXO.202105.P.17000", "TXO17000Q1"},
      {"TXO.202101.C.17000", "TXO17000A1"},
      {"TXO.202112.P.9500", "TXO09500X1"},       // a strike as written, padded to five
      {"CAO.202112.C.45.5", "CAO00455L1"},       // a stock option's strike in tenths
      {"RHO.202103.P.1.25", "RHO00125O1"},       // in hundredths
      {"TXF.2021", ""},                          // no month
      {"TXF.202113", ""},                        // no such month
      {"TXO.202105.P", ""},                      // no strike
      {"CAO.202112.C.1e300", ""},                // a strike no contract has
      {"CAO.202112.C.-45", ""},
      {"TXF", ""},
  };
  for (const auto& c : cases) EXPECT_EQ(CCloudeSvc::CloudFutureCode(c.cloud), c.code) << c.cloud;
  // A code the market data does not know keeps the cloud's text, on the futures exchange.
  EXPECT_EQ(CCloudeSvc::CloudFutureToSymbol("TXF.202105"), "TXF.202105.TF");
  EXPECT_EQ(CCloudeSvc::CloudFutureToSymbol("TXF00"), "TXF00.TF");
}

// The contract of a month of the market's option chain, as its month and strike read from the market data,
// comes back from the cloud's text as that contract.
TEST(CloudeSvcTest, AMonthContractOfTheMarketComesBackAsItsSymbol) {
  for (const char* id : {"TXO23000C2.TF", "TXO22500P3.TF", "TXO23000C.TF"}) {
    HQExtAttr* records = nullptr;
    int count = 0;
    ASSERT_TRUE(HQGetExtendAttr(id, 3, &records, &count)) << id;
    ASSERT_EQ(count, 1);
    const std::string attrs = records[0].text;  // V1=<year>;V2=<month>;V3=<strike>;V4=<side>
    delete[] records;
    auto item = [&attrs](const char* name) {
      const std::size_t at = attrs.find(std::string(name) + "=");
      return at == std::string::npos ? std::string() : attrs.substr(at + 3, attrs.find(';', at) - at - 3);
    };
    const std::string cloud = "TXO." + item("V1") + item("V2") + "." + item("V4") + "." + item("V3");
    EXPECT_EQ(CCloudeSvc::CloudFutureToSymbol(cloud), id) << cloud;
  }
}

// A futures of the market comes back from the cloud's text of its month: the near and next months as the
// futures the orders trade (TXF00, MXF01), any other month as that calendar month's own contract; a month of
// another year stays the cloud's text.
TEST(CloudeSvcTest, AMonthFuturesOfTheMarketComesBackAsItsSymbol) {
  // A Monday in March: the listed months expire 30, 65 and 100 days on (April, May, June); the others run to the
  // same calendar month within the next year.
  HQTestSetStartDate(20210315);
  HQTestReset();
  const struct {
    const char* cloud;
    const char* symbol;
  } cases[] = {
      {"TXF.202104", "TXF00.TF"},     // the near month
      {"MXF.202105", "MXF01.TF"},     // the mini contract's next month
      {"EXF.202104", "EXF00.TF"},     // a product without calendar months of its own
      {"TXF.202106", "FITXN06.TF"},   // a listed month further on
      {"TXF.202112", "FITXN12.TF"},   // a month not listed yet
      {"TXF.202202", "FITXN02.TF"},   // next year's February: this year's has expired
      {"MXF.202112", "FIMTXN12.TF"},  // the mini contract's
      {"TXF.202002", "TXF.202002.TF"},  // a year the market has no contract of
      {"TXF.202102", "TXF.202102.TF"},  // this year's February, expired before the market's first day
  };
  for (const auto& c : cases) EXPECT_EQ(CCloudeSvc::CloudFutureToSymbol(c.cloud), c.symbol) << c.cloud;
  HQTestSetStartDate(0);
  HQTestReset();
}

TEST(CloudeSvcTest, TheUploadDocumentWritesEachListWithItsRowsAndEscapedTexts) {
  auto list = [](const char* id, const char* name, std::vector<std::string> rows) {
    auto made = std::make_unique<CSymbolListStruct>();
    made->listId = id;
    made->listName = name;
    made->symbols = std::move(rows);
    return made;
  };
  CSymbolTask task;
  task.lists.push_back(list("A1", "Core", {"2330.TW", "Futures:"}));
  EXPECT_EQ(CSymbolTransfer::BuildListXml(task),
            "<Result><Data gid='001' gname='Core' zrid='A1' ><Row sno='2330' mkt='S' subtitle='no' />"
            "<Row sno='Futures:' mkt='' subtitle='yes' /></Data></Result>");

  CSymbolTask second;
  second.lists.push_back(list("ID_1", "Tom's A&B", {"XYZ", "ZZZ9.TF", "AB*1.TF", "1101.TW.X"}));
  second.lists.push_back(list("ID_2", "<only>", {"Heads:"}));
  EXPECT_EQ(CSymbolTransfer::BuildListXml(second),
            "<Result><Data gid='001' gname='Tom&apos;s A&amp;B' zrid='ID_1' >"
            "<Row sno='XYZ' mkt='' subtitle='no' />"           // no market at all
            "<Row sno='ZZZ9' mkt='F' subtitle='no' />"         // a futures code the market does not know
            "<Row sno='AB*1' mkt='F' subtitle='no' />"         // an alias stays as it is
            "<Row sno='1101' mkt='S' subtitle='no' /></Data>"  // the market is the second part only
            "<Data gid='002' gname='&lt;only&gt;' zrid='ID_2' ><Row sno='Heads:' mkt='' subtitle='yes' /></Data>"
            "</Result>");
  EXPECT_EQ(CSymbolTransfer::BuildListXml(CSymbolTask()), "<Result></Result>");
}

// Three user lists in a list file of a temporary folder, and the service over them.
class CloudMergeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string file = folder_.Write(
        "SymbolList.xml",
        "<SymbolLists><List ID='L0' Name='zero' Type='1'>1101.TW</List><List ID='L1' Name='one' Type='1'>1102.TW</List>"
        "<List ID='L2' Name='two' Type='1'>1103.TW</List></SymbolLists>");
    ASSERT_TRUE(lists_.LoadFile(file));
    ASSERT_TRUE(svc_.Init(&lists_));
  }
  std::vector<std::string> Rows(int index) const {
    std::vector<std::string> rows;
    lists_.GetSymbolListIDs(kListUser, index, rows);
    return rows;
  }
  std::string Name(int index) const {
    SymbolListInfo info;
    return lists_.GetKVSymbolListInfo(kListUser, index, info) ? info.GetName() : std::string("(none)");
  }
  std::string Id(int index) const {
    SymbolListInfo info;
    return lists_.GetKVSymbolListInfo(kListUser, index, info) ? info.GetID() : std::string("(none)");
  }
  static std::string Answer(const std::string& groups) {
    return "<Info><Data><custsel>" + groups + "</custsel></Data></Info>";
  }

  TempFolder folder_{"cloudmerge"};
  CKVSymbolListMgr lists_;
  CCloudeSvc svc_;
};

TEST_F(CloudMergeTest, GroupsReplaceTheListsAtTheirPositionsAndTheRestAreAdded) {
  ASSERT_TRUE(svc_.MergeCloudLists(Answer(
      "<group gid='1' gname='A'><e sno='2330' mkt='S' subtitle='no'/><e sno='2330' mkt='s'/><e sno='Heads:'/>"
      "<e sno='TXF.202105' mkt='F'/><e mkt='S'/><e sno='0700' mkt='HK'/></group>"
      "<group gid='2' gname='B'><e sno='2317' mkt='S'/></group>")));
  EXPECT_EQ(lists_.GetKVSymbolListCount(kListUser), 3);
  EXPECT_EQ(Name(0), "A");
  EXPECT_EQ(Id(0), "L0") << "a replaced list keeps its id";
  // The same symbol twice is kept once; a subtitle line becomes a label row; an entry without sno is skipped.
  EXPECT_EQ(Rows(0), (std::vector<std::string>{"2330.TW", ":Heads", "TXF.202105.TF", "0700.HK"}));
  EXPECT_EQ(Name(1), "B");
  EXPECT_EQ(Rows(1), (std::vector<std::string>{"2317.TW"}));
  EXPECT_EQ(Name(2), "two");
  EXPECT_EQ(Rows(2), (std::vector<std::string>{"1103.TW"})) << "a list beyond the groups stays";

  // Four groups over three lists: the three replaced and one added with an id of its own; the merge is saved.
  std::string four;
  for (const char* name : {"w", "x", "y", "z"})
    four += std::string("<group gid='1' gname='") + name + "'><e sno='2454' mkt='S'/></group>";
  ASSERT_TRUE(svc_.MergeCloudLists(Answer(four)));
  ASSERT_EQ(lists_.GetKVSymbolListCount(kListUser), 4);
  EXPECT_EQ(Name(3), "z");
  EXPECT_EQ(Id(3), "ID_1");
  CKVSymbolListMgr reread;
  ASSERT_TRUE(reread.LoadFile(folder_ / "SymbolList.xml"));
  EXPECT_EQ(reread.GetKVSymbolListCount(kListUser), 4);
}

TEST_F(CloudMergeTest, AGroupWithoutItsNameOrIdIsSkippedAndTheNextKeepsItsPosition) {
  ASSERT_TRUE(svc_.MergeCloudLists(Answer("<group gid='1'><e sno='2330' mkt='S'/></group>"
                                          "<group gname='noid'><e sno='2330' mkt='S'/></group>"
                                          "<group gid='3' gname='third'><e sno='2603' mkt='S'/></group>")));
  EXPECT_EQ(Name(0), "zero");
  EXPECT_EQ(Name(1), "one");
  EXPECT_EQ(Name(2), "third");
  EXPECT_EQ(Rows(2), (std::vector<std::string>{"2603.TW"}));
  // A text that does not parse changes nothing.
  EXPECT_FALSE(svc_.MergeCloudLists("<Info><Data>"));
  EXPECT_EQ(Name(2), "third");
}

TEST_F(CloudMergeTest, AnAnswerShowsItsOutcomeAndADownloadThatDoesNotParseShowsTheFailure) {
  ASSERT_TRUE(kvRCFileInitFromFolder(std::string(VK_SOURCE_DIR) + "/res", "TW"));
  ShownTexts shown;
  const struct {
    const char* api;
    int code;
    const char* text;
    UINT shown;  // 0: nothing
  } cases[] = {
      {"eSymbolList#D", 0, "<Info><Data><custsel><group gid='1' gname='n'/></custsel></Data></Info>", 51640},
      {"eSymbolList#d", 0, "not a document", 51641},
      {"eSymbolList#D", -1005, "no trade service", 51641},
      {"eSymbolList#U", 0, "<Info/>", 51638},
      {"eSymbolList#U", 7, "refused", 51639},
      {"eSymbolList#C", 7, "refused", 0},
      {"eOrderInsurance#U", 0, "<Info/>", 0},
      {"eOther#U", 0, "", 0},
  };
  for (const auto& c : cases) {
    shown.texts.clear();
    EXPECT_TRUE(svc_.ParseResult(new CGenAPIResult{c.code, 1, c.api, c.text})) << c.api;
    if (c.shown == 0) {
      EXPECT_TRUE(shown.texts.empty()) << c.api;
      continue;
    }
    ASSERT_FALSE(LoadString(c.shown).empty());
    EXPECT_EQ(shown.texts, std::vector<std::string>{LoadString(c.shown)}) << c.api << " " << c.text;
  }
  EXPECT_EQ(Name(0), "n") << "the good download merged";
  EXPECT_FALSE(svc_.ParseResult(nullptr));
  // The "C" answer queues nothing without a trade login's account.
  EXPECT_EQ(svc_.Transfer().QueuedCount(), 0);
}

TEST(CloudeSvcTest, WithoutATradeAccountNoCommandSendsAndTheNoOpKindsAnswerTrue) {
  ShownTexts shown;
  CCloudeSvc svc;
  ASSERT_TRUE(svc.CreateSvcWnd(nullptr, kCloudSvcCtrlId));
  CKVSymbolListMgr lists;
  ASSERT_TRUE(svc.Init(&lists));
  EXPECT_FALSE(svc.Init(nullptr));
  for (int kind : {0, 1, 4}) EXPECT_FALSE(svc.DoCommand(kind)) << kind;
  for (int kind : {2, 3, 5}) EXPECT_TRUE(svc.DoCommand(kind)) << kind;
  for (int kind : {-1, 6}) EXPECT_FALSE(svc.DoCommand(kind)) << kind;
  EXPECT_EQ(svc.PendingCount(), 0);
  EXPECT_TRUE(shown.texts.empty());
}

TEST(CloudeSvcTest, TheOrderInsuranceValuesFollowTheSwitchesOfTheSafetySettings) {
  CTradeSafeSetting safe;
  safe.stockLimit1 = 120;
  safe.stockLimit2 = 800;
  safe.futuresLimit = 30;
  safe.SetArUseProd({"2330.TW", "NOSUCH.TW"});
  safe.SetArNoProd({"2603.TW"});
  const struct {
    int stock, options, futures;
    std::vector<std::string> values;
  } cases[] = {
      {0, 0, 0, {"", "", "0", "Y", "Y", "0", "0", "", "0", "", "S", "0", "U"}},
      {CTradeSafeSetting::kStockLotLimit | CTradeSafeSetting::kStockOddLimit | CTradeSafeSetting::kStockNoProducts |
           CTradeSafeSetting::kStockUseProducts,
       CTradeSafeSetting::kStockOptionCashDayTrade | CTradeSafeSetting::kStockOptionCreditDayTrade,
       CTradeSafeSetting::kFuturesLotLimit,
       {"2330.TW@2330 ,NOSUCH.TW@NOSUCH ", "2603.TW@2603 ", "120", "N", "N", "800", "0", "", "30", "", "S", "0",
        "U"}},
      {0, CTradeSafeSetting::kStockOptionMargin, CTradeSafeSetting::kFuturesNoMarket,
       {"", "", "0", "Y", "Y", "0", "0", "", "0", "", "S", "0", "U"}},
  };
  for (const auto& c : cases) {
    safe.stockChecks = c.stock;
    safe.stockOptions = c.options;
    safe.futuresChecks = c.futures;
    ITSParam* params = nullptr;
    ASSERT_TRUE(HVPCreateTSParam(&params));
    ASSERT_TRUE(CCloudeSvc::FillOrderInsuranceParams(params, safe, "U"));
    std::vector<std::string> values;
    for (int i = 0; i < params->GetCount(); ++i) values.push_back(params->GetField(i));
    params->Release();
    EXPECT_EQ(values, c.values) << c.stock << "/" << c.options << "/" << c.futures;
  }
  EXPECT_EQ(CCloudeSvc::FormatProductList({}), "");
}

TEST(SymbolTransferTest, AStoppedWorkerKeepsItsTasksAndABlockedWorkerStopsAtOnce) {
  CSymbolTransfer transfer;
  EXPECT_FALSE(transfer.AddTask(nullptr));
  // Queued while no worker runs: they wait for one.
  ASSERT_TRUE(transfer.AddTask(std::make_unique<CSymbolTask>()));
  ASSERT_TRUE(transfer.AddTask(std::make_unique<CSymbolTask>()));
  EXPECT_EQ(transfer.QueuedCount(), 2);
  EXPECT_FALSE(transfer.IsRunning());
  // A worker without a trade centre takes them and drops them: there is nothing to send them through.
  ASSERT_TRUE(transfer.StartThread());
  EXPECT_TRUE(transfer.IsRunning());
  EXPECT_TRUE(PumpMessagesUntil([&] { return transfer.QueuedCount() == 0; }, kWorkerWaitMs));
  // Now it waits for its wake-up: the stop wakes it and it ends.
  EXPECT_TRUE(transfer.StopThread());
  EXPECT_FALSE(transfer.IsRunning());
  ASSERT_TRUE(transfer.AddTask(std::make_unique<CSymbolTask>()));
  transfer.Enable(true);
  transfer.Enable(true);  // a second start stops the first worker before its own
  EXPECT_TRUE(transfer.IsRunning());
  EXPECT_TRUE(transfer.Clear());
  EXPECT_FALSE(transfer.IsRunning());
  EXPECT_EQ(transfer.QueuedCount(), 0);
}

}  // namespace
