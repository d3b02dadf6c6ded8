// The account trade queries over real https to the simulated broker on loopback, through the trade-service
// plug-in the entry names: the broker answers from its books for the asked account only, and each way a query
// can fail completes it with a non-zero code.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include <httplib.h>

#include "ext/base/RequestTracker.h"
#include "ext/marketdata/HQRecords.h"
#include "ext/marketdata/RUZiziz.h"
#include "ext/trade/DealMgr.h"
#include "ext/trade/TSResult.h"
#include "ext/trade/TSTradeQuery.h"
#include "ext/trade/tests/BrokerTestFixture.h"
#include "ext/trade/tests/TradeTestFixture.h"
#include "platform/core/StrFormat.h"
#include "platform/core/TextCompare.h"
#include "platform/ui/Wnd.h"
#include "plugins/interface/ITSObj.h"
#include "sim/broker/SimBroker.h"

namespace {

// Books orders at a simulated broker, moves its prices to make fills, then asks for the results
// through the trade proxy and compares them with the books. A query is made on the server's
// object, given an account record, started with the tracker's notify parameter, waited for and
// read from its result. The fixture holds the broker, the window and the tracker that these steps
// share. The broker's counts and last posted form show what was sent. The broker has to run before
// a server entry is written, because the entry carries its port.
constexpr const char* kQueryTsid = "SIMQ";
constexpr const char* kStockPage = "trade/eQueryTrade.aspx";
constexpr const char* kFuturesPage = "trade/efQueryTrade.aspx";

// Googletest builds a new fixture object for each test, so the broker's books, its request counts
// and started_ begin afresh and tests can assert absolute counts.
class TradeQueryTest : public TradeTest {
 protected:
  // The order matters: the base set-up comes before the use of dir, the broker starts before
  // WriteEntry reads its port, and the window exists before the tracker is given its handle.
  void SetUp() override {
    TradeTest::SetUp();
    InstallTradePlugin(dir.Path());
    ASSERT_TRUE(sim_.Start(true, VK_TEST_CERT, VK_TEST_KEY));
    // The broker's own certificate file serves as the CAFile, which lets the https check succeed
    // on loopback. The failure test drops this value to make the same check fail.
    WriteEntry("<Value Name=\"Plugin\">tsVELT</Value><Value Name=\"CAFile\">" + std::string(VK_TEST_CERT) +
               "</Value>");
    ASSERT_TRUE(wnd_.CreateHidden("TradeQuery"));
    ASSERT_TRUE(tracker_.Init(wnd_.GetSafeHwnd(), 1));
  }
  // Takes things down in the reverse order: the tracker ends while the window it was given still
  // exists, and the base goes last. A test may have stopped the broker itself, in which case Stop
  // runs a second time here.
  void TearDown() override {
    tracker_.Fini();
    wnd_.DestroyWindow();
    sim_.Stop();
    TradeTest::TearDown();
  }
  // The one entry, with the values given, started as the program starts the proxy.
  void WriteEntry(const std::string& values) {
    // The proxy is closed before the list changes, since it is HVPInit that reads the list. On the
    // call from SetUp this runs before the test has started anything.
    HVPFini();
    WriteServers(StrFormat("<TradeServers><Server TSID=\"%s\" Name=\"q\" Server=\"127.0.0.1:%d\" Path=\"trade\">",
                           kQueryTsid, sim_.Port()) +
                 values + "</Server></TradeServers>");
    // Start is used once in a test; a later rewrite of the entry only opens the proxy again. An
    // ASSERT that fails in here leaves this function alone, so the calling test runs on with the
    // failure recorded.
    if (!started_) {
      Start();
      started_ = true;
    } else {
      ASSERT_TRUE(HVPInit(nullptr, "trade proxy", 1));
    }
  }
  // Books at the broker as its order pages take them (over the same verified https).
  void Book(const std::string& page, const std::string& form) { BookAtBroker(sim_.Port(), page, form); }
  // The account record as the program builds it for a query.
  static HVP_ACCOUNT_INFO Account(const char* id) {
    // The record starts zeroed, and an empty id is expected to be refused, which leaves it empty.
    // The id must not be null, as its first character is read. "KEY-7" and '5' are the values the
    // first test looks for in the posted form.
    HVP_ACCOUNT_INFO account{};
    ITSObject* object = Object(kQueryTsid);
    EXPECT_EQ(CDealMgr::BuildRequestAccInfo(object, &account, id, "KEY-7", '5', -1), id[0] != '\0');
    if (object) object->Release();
    return account;
  }

  // The value -99 means "never set": wait keeps it when the request was not started, code when no
  // result was had. Since -99 is non-zero as well, tests that expect a failed but completed query
  // check wait besides code.
  struct Outcome {
    int wait = -99;
    int code = -99;
    std::string description;
  };
  // A query as the program sends it: made, given its account, started with the tracker's notify parameter and
  // waited for.
  Outcome Query(BOOL (*make)(ITSObject*, ITSRequest**), const char* account) {
    // The maker is passed in so that the securities and futures queries take the same path. The
    // object, request and result are references this function holds, and it releases them once the
    // code and description are copied out.
    Outcome out;
    ITSObject* object = Object(kQueryTsid);
    EXPECT_NE(object, nullptr);
    ITSRequest* request = nullptr;
    if (object == nullptr || !make(object, &request)) return out;
    HVP_ACCOUNT_INFO info = Account(account);
    // An empty account leaves SetAccInfo uncalled, which is how a test starts a query without an
    // account.
    if (account[0] != '\0') {
      EXPECT_TRUE(request->SetAccInfo(&info));
    }
    if (request->Call(tracker_.GetNotifyParam()) == HVP_CALL_OK) {
      EXPECT_TRUE(tracker_.Wait(request, REQUEST_WAIT_LIMIT, &out.wait));
    }
    ITSResult* result = nullptr;
    // The result is asked for even when Call did not accept the request, because a refusal is also
    // read from the result's code.
    if (request->GetResult(&result)) {
      out.code = result->GetResultCode();
      out.description = result->GetDescription();
      result->Release();
    }
    request->Release();
    object->Release();
    return out;
  }
  // The answer's entries of a query run directly, by kind (the plug-in's entry type text).
  std::map<std::string, int> Entries(TSRequestKind kind, const char* account) {
    // Runs the query without a request object or the tracker, to reach the raw rows. It is a query
    // of its own, so the tests check the broker's request counts before calling it.
    ITSObject* object = Object(kQueryTsid);
    TSResultData rows;
    std::map<std::string, int> kinds;
    CTSResult* result = CTSTradeQuery::Run(kind, object, Account(account), &rows);
    EXPECT_EQ(result->GetResultCode(), 0) << result->GetDescription();
    result->Release();
    object->Release();
    // A kind not seen before starts at 0 in the map, so three rows of kinds "0", "0" and "1" give
    // {"0": 2, "1": 1}. No rows give an empty map.
    for (const auto& row : rows.rows) ++kinds[row->Text(4)];
    return kinds;
  }

  // The broker gets the same secrets file that InstallTradePlugin copies beside the plug-in, so
  // both ends work from one set.
  CSimBroker sim_{VK_TEST_TS_SECRETS};
  CWnd wnd_;
  CRequestTracker tracker_;
  bool started_ = false;
};

}  // namespace

// Covers one account's view of shared books, first through the asynchronous request and then by
// the kinds of its rows.
TEST_F(TradeQueryTest, TheSecuritiesQueryAnswersTheAccountsOrdersFillsAndHoldingsFromTheBooks) {
  // In these forms p0 is the account, p3 the side, p4 the symbol, p5 the number of lots and p7 the
  // price. A lot is 1000 shares here, so a trade of 3000 covers the 2 lots of A001 and the 1 lot
  // of B002. The 2317 order sees no trade and stays an order without a fill.
  Book("eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=580");
  Book("eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2317&p5=1&p6=L&p7=100");
  Book("eOrder.aspx", "p0=B002&p1=0&p3=B&p4=2330&p5=1&p6=L&p7=590");
  sim_.MarketTrade("2330", 575, 3000);  // fills A001's two lots before B002's

  Outcome out = Query(HVPRequest_QueryTrade, "A001");
  EXPECT_EQ(out.wait, REQUEST_WAIT_COMPLETED);
  EXPECT_EQ(out.code, 0) << out.description;
  ASSERT_EQ(sim_.RequestCount(kStockPage), 1);
  CSimBroker::Recorded posted = sim_.LastRequest(kStockPage);
  // The id, the key and the '5' given in Account have to arrive unchanged in the posted form.
  EXPECT_EQ(posted.Field("u0"), "A001");
  EXPECT_EQ(posted.Field("u1"), "KEY-7");
  EXPECT_EQ(posted.Field("u6"), "5");

  // A001: two orders, the one fill, the one holding; nothing of B002.
  std::map<std::string, int> kinds = Entries(TSRequestKind::QueryTrade, "A001");
  // The whole map is compared, so a row of some unexpected kind would fail the test as well.
  EXPECT_EQ(kinds, (std::map<std::string, int>{{"0", 2}, {"1", 1}, {"2", 1}}));
  EXPECT_EQ(Entries(TSRequestKind::QueryTrade, "B002"), (std::map<std::string, int>{{"0", 1}, {"1", 1}, {"2", 1}}));
}

// A trade at 16990 is under the buy's limit of 17000 and fills it, but does not reach the sell's
// limit of 17500. Its quantity of 5 is more than the 2 bought, so the buy fills completely, giving
// one fill and one position beside the two orders.
TEST_F(TradeQueryTest, TheFuturesQueryAnswersTheAccountsOrdersFillsAndPositionsFromTheBooks) {
  Book("efOrder.aspx", "u0=F001&p1=0&p2=TXF&p3=B&p4=L&p5=17000&p6=2&p8=R");
  Book("efOrder.aspx", "u0=F001&p1=0&p2=TXF&p3=S&p4=L&p5=17500&p6=1&p8=R");
  sim_.FutureTrade("TXF", 16990, 5);

  Outcome out = Query(HVPRequest_TFX_QueryTrade, "F001");
  EXPECT_EQ(out.wait, REQUEST_WAIT_COMPLETED);
  EXPECT_EQ(out.code, 0) << out.description;
  ASSERT_EQ(sim_.RequestCount(kFuturesPage), 1);
  EXPECT_EQ(sim_.LastRequest(kFuturesPage).Field("u0"), "F001");
  // The stock page must see nothing, which shows that the futures request goes to its own page.
  EXPECT_EQ(sim_.RequestCount(kStockPage), 0);

  std::map<std::string, int> kinds = Entries(TSRequestKind::TfxQueryTrade, "F001");
  EXPECT_EQ(kinds["0"], 2);  // both orders
  EXPECT_EQ(kinds["1"], 1);  // the buy's fill
  EXPECT_EQ(kinds["2"], 1);  // the long position
  // An account without bookings is an empty answer and not a failure: Entries also expects the
  // code 0.
  EXPECT_TRUE(Entries(TSRequestKind::TfxQueryTrade, "F999").empty());
}

// The cases run one after another on one broker, so each one first puts right what the case before
// it had broken.
TEST_F(TradeQueryTest, EveryWayAQueryFailsCompletesItWithANonZeroCode) {
  // The server refuses the query.
  sim_.SetFailure(kStockPage, CSimBroker::Failure::ErrorElement);
  Outcome refused = Query(HVPRequest_QueryTrade, "A001");
  EXPECT_EQ(refused.wait, REQUEST_WAIT_COMPLETED);
  EXPECT_NE(refused.code, 0);
  // The broker's own text comes through to the caller, with the ampersand as a plain character.
  EXPECT_EQ(refused.description, "帳號錯誤 & 停用");
  sim_.SetFailure(kStockPage, CSimBroker::Failure::None);

  // A query started without its account is not sent.
  const int before = sim_.RequestCount(kStockPage);
  Outcome bare = Query(HVPRequest_QueryTrade, "");
  EXPECT_EQ(bare.code, HVP_RESULT_NOT_SUPPORTED);
  EXPECT_EQ(sim_.RequestCount(kStockPage), before);

  // The server's certificate is not trusted.
  WriteEntry("<Value Name=\"Plugin\">tsVELT</Value>");
  Outcome untrusted = Query(HVPRequest_QueryTrade, "A001");
  EXPECT_EQ(untrusted.wait, REQUEST_WAIT_COMPLETED);
  EXPECT_NE(untrusted.code, 0);
  // The certificate check fails while the connection is being set up, before a form is posted, so
  // the page's count stays as it was.
  EXPECT_EQ(sim_.RequestCount(kStockPage), before);

  // The entry names no plug-in.
  WriteEntry("<Value Name=\"CAFile\">" + std::string(VK_TEST_CERT) + "</Value>");
  EXPECT_EQ(Query(HVPRequest_QueryTrade, "A001").code, HVP_RESULT_NOT_SUPPORTED);

  // The server is gone.
  WriteEntry("<Value Name=\"Plugin\">tsVELT</Value><Value Name=\"CAFile\">" + std::string(VK_TEST_CERT) + "</Value>");
  sim_.Stop();
  Outcome gone = Query(HVPRequest_TFX_QueryTrade, "F001");
  EXPECT_EQ(gone.wait, REQUEST_WAIT_COMPLETED);
  EXPECT_NE(gone.code, 0);
}

// The plug-in is started for a server once (it reads its secrets and opens its logs then), not for every
// request; a server entry whose certificate file changed starts it again.
TEST_F(TradeQueryTest, ThePluginStartsOnceForAServerAndAgainForAnotherCertificateFile) {
  namespace fs = std::filesystem;
  // Counts the plug-in's start messages in the log files below the program folder. A name counts
  // when it begins with KV_, and the search goes on one character after each hit, so several
  // starts in one file are all counted.
  auto starts = [this] {
    int count = 0;
    for (const auto& entry : fs::recursive_directory_iterator(dir.Path())) {
      if (!entry.is_regular_file() || entry.path().filename().string().rfind("KV_", 0) != 0) continue;
      const std::string text = ReadWholeFile(entry.path().string());
      for (size_t at = text.find("TSDLL Init OK"); at != std::string::npos; at = text.find("TSDLL Init OK", at + 1)) {
        ++count;
      }
    }
    return count;
  };
  // The installation's Log folder, where a module loaded from the program folder writes its logs.
  fs::create_directories(dir.Path() + "/Log");
  // Three successful queries must leave one start message in the logs.
  for (int i = 0; i < 3; ++i) EXPECT_EQ(Query(HVPRequest_QueryTrade, "A001").code, 0) << i;
  EXPECT_EQ(starts(), 1);
  const std::string otherCert = dir.Path() + "/other-broker.crt";
  // The copy holds the same certificate under another path, so the connection is still accepted
  // and just the configured file name differs. The two queries that follow add a single start, 1 +
  // 1 = 2.
  fs::copy_file(VK_TEST_CERT, otherCert);
  WriteEntry("<Value Name=\"Plugin\">tsVELT</Value><Value Name=\"CAFile\">" + otherCert + "</Value>");
  for (int i = 0; i < 2; ++i) EXPECT_EQ(Query(HVPRequest_QueryTrade, "A001").code, 0) << i;
  EXPECT_EQ(starts(), 2);
}

// SetAccInfo is refused in three cases: on a request that is not an account query, for a null
// record, and once the query has been started.
TEST_F(TradeQueryTest, OnlyAQueryNotYetStartedTakesAnAccount) {
  ITSObject* object = Object(kQueryTsid);
  ASSERT_NE(object, nullptr);
  HVP_ACCOUNT_INFO info = Account("A001");
  HVP_TDATE_REQUEST dates{1};
  ITSRequest* other = nullptr;
  ASSERT_TRUE(HVPRequest_TDate(object, &other, &dates));
  EXPECT_FALSE(other->SetAccInfo(&info));
  other->Release();
  ITSRequest* query = nullptr;
  ASSERT_TRUE(HVPRequest_QueryTrade(object, &query));
  // The refused null does no harm to the request, which takes a proper record right after.
  EXPECT_FALSE(query->SetAccInfo(nullptr));
  ASSERT_TRUE(query->SetAccInfo(&info));
  ASSERT_EQ(query->Call(tracker_.GetNotifyParam()), HVP_CALL_OK);
  EXPECT_FALSE(query->SetAccInfo(&info));
  int wait = -1;
  // The started query is waited for before it is released, so it does not outlast the test that
  // tracks it.
  EXPECT_TRUE(tracker_.Wait(query, REQUEST_WAIT_LIMIT, &wait));
  query->Release();
  object->Release();
}

// Goes through the inputs the builder must refuse, then the longest id it must accept.
TEST_F(TradeQueryTest, AnAccountRecordThatCannotHoldTheAccountIsNotBuilt) {
  ITSObject* object = Object(kQueryTsid);
  ASSERT_NE(object, nullptr);
  // Both texts are exactly as long as their arrays, which leaves no room for the terminating null.
  // Without its first character the id is one shorter and just fits, as the last part of the test
  // shows.
  const std::string longId(sizeof(HVP_ACCOUNT_INFO::tradeId), '9');
  const std::string longText(sizeof(HVP_ACCOUNT_INFO::tradeKey), 'k');
  const struct {
    ITSObject* service;
    const char* id;
    const char* second;
  } kRefused[] = {{nullptr, "A001", "k"}, {object, nullptr, "k"}, {object, "", "k"},
                  {object, longId.c_str(), "k"}, {object, "A001", longText.c_str()}};
  for (const auto& c : kRefused) {
    HVP_ACCOUNT_INFO info{};
    // A non-zero mark is set beforehand, so the check below proves that the refusal cleared the
    // record and did not merely leave it alone.
    info.cid = 'x';
    EXPECT_FALSE(CDealMgr::BuildRequestAccInfo(c.service, &info, c.id, c.second, '5', -1));
    EXPECT_EQ(info.cid, '\0') << "a refused record is left empty";
  }
  EXPECT_FALSE(CDealMgr::BuildRequestAccInfo(object, nullptr, "A001", "k", '5', -1));
  HVP_ACCOUNT_INFO info{};
  // A null second text is allowed and gives an empty tradeKey, while the last argument ends up in
  // type.
  ASSERT_TRUE(CDealMgr::BuildRequestAccInfo(object, &info, longId.substr(1).c_str(), nullptr, '5', 2));
  EXPECT_EQ(std::string(info.tradeId), longId.substr(1));
  EXPECT_EQ(info.tradeKey[0], '\0');
  EXPECT_EQ(info.cid, '5');
  EXPECT_EQ(info.type, 2);
  object->Release();
}

namespace {

// The symbols a holdings query answers for an account, "symbol" or "symbol/second leg" per row, and its code.
struct Held {
  // Keeps -99 when the request could not be made or gave no result.
  int code = -99;
  std::vector<std::string> symbols;
};

// Makes the request that fits the kind, runs it through the tracker and reads the symbols from the
// typed view of the result. A kind other than QueryHolding and HKQueryHolding is taken as the
// futures positions query.
Held QueryHeld(ITSObject* object, CRequestTracker& tracker, TSRequestKind kind, const HVP_ACCOUNT_INFO& account) {
  Held out;
  ITSRequest* request = nullptr;
  const HVP_QUERY_INFO2 query{20240102, 1};
  const HVP_TFX_QUERYOI_INFO positions{20240102, {1, 8, 1, 0, 0}};
  BOOL made = kind == TSRequestKind::QueryHolding     ? HVPRequest_QueryMyHolding(object, &request, &query)
              : kind == TSRequestKind::HKQueryHolding ? HVPRequest_QueryHKMyHolding(object, &request, &query)
                                                      : HVPRequest_TFXQueryMyOI(object, &request, &positions);
  if (!made) return out;
  EXPECT_TRUE(request->SetAccInfo(&account));
  int wait = -1;
  if (request->Call(tracker.GetNotifyParam()) == HVP_CALL_OK) {
    EXPECT_TRUE(tracker.Wait(request, REQUEST_WAIT_LIMIT, &wait));
  }
  ITSResult* result = nullptr;
  if (request->GetResult(&result)) {
    out.code = result->GetResultCode();
    ITSResultHolding* rows = nullptr;
    BOOL typed = kind == TSRequestKind::QueryHolding     ? HVPResult_QueryMyHolding(result, &rows)
                 : kind == TSRequestKind::HKQueryHolding ? HVPResult_QueryHKMyHolding(result, &rows)
                                                         : HVPResult_TFXQueryMyOI(result, &rows);
    // The typed view of another market's holdings is refused.
    ITSResultHolding* other = nullptr;
    // Asks for a view that does not belong to the result: the securities view for a Hong Kong
    // answer, the Hong Kong view for the other two.
    EXPECT_FALSE(kind == TSRequestKind::HKQueryHolding ? HVPResult_QueryMyHolding(result, &other)
                                                       : HVPResult_QueryHKMyHolding(result, &other));
    // The typed view must be given exactly when the code is 0, so a failed query cannot pass for
    // an account that holds nothing.
    EXPECT_EQ(typed != FALSE, out.code == 0);
    // Testing typed first keeps rows from being used while it is still null.
    for (int i = 0; typed && i < rows->GetRowCount(); ++i) {
      HVP_HOLDING_ROW row{};
      EXPECT_TRUE(rows->GetRow(i, &row));
      std::string text = row.symbol;
      // A spread joins its two legs, so MXF with the second leg TXF becomes "MXF/TXF"; a single
      // contract stays "TXF".
      if (row.symbol2[0] != '\0') text += "/" + std::string(row.symbol2);
      out.symbols.push_back(text);
    }
    // The view is a reference besides the result itself, and each is released on its own.
    if (typed) rows->Release();
    result->Release();
  }
  request->Release();
  return out;
}

}  // namespace

// Books for three markets and several accounts, then checks that each query goes to its own page
// and lists the asked account's symbols alone.
TEST_F(TradeQueryTest, TheHoldingsQueriesAnswerEachMarketsHeldSymbolsOfTheAskedAccountOnly) {
  Book("eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=580");
  Book("eOrder.aspx", "p0=A001&p1=0&p3=B&p4=1101&p5=1&p6=L&p7=50");
  Book("eOrder.aspx", "p0=B002&p1=0&p3=B&p4=2317&p5=1&p6=L&p7=100");
  sim_.MarketTrade("2330", 575, 2000);
  sim_.MarketTrade("1101", 49, 1000);
  sim_.MarketTrade("2317", 99, 1000);
  // With the market at 300, a buy at 310 can fill as soon as it is booked, so no separate trade
  // follows for this symbol.
  sim_.SetMarketPrice("00700", 300);
  Book("eHKOrder.aspx", "u0=H001&p0=00700&p1=310&p2=100&p3=B");
  Book("efOrder.aspx", "u0=F001&p1=0&p2=TXF&p3=B&p4=L&p5=17000&p6=2&p8=R");
  // The fields p9 and p10 add a second leg, which makes this order a spread of MXF against TXF.
  Book("efOrder.aspx", "u0=F001&p1=0&p2=MXF&p3=B&p4=L&p5=17000&p6=1&p8=R&p9=TXF&p10=S");
  sim_.FutureTrade("TXF", 16990, 5);
  sim_.FutureTrade("MXF", 16990, 5);

  const struct {
    TSRequestKind kind;
    const char* account;
    const char* page;
    // The vectors are compared in order. A001 booked 2330 before 1101 and F001 booked TXF before
    // the spread, yet the expected rows run by symbol. Z999 has no bookings and expects the code 0
    // with no rows.
    std::vector<std::string> symbols;
  } kCases[] = {
      {TSRequestKind::QueryHolding, "A001", "trade/eRtPosition.aspx", {"1101", "2330"}},
      {TSRequestKind::QueryHolding, "B002", "trade/eRtPosition.aspx", {"2317"}},
      {TSRequestKind::QueryHolding, "Z999", "trade/eRtPosition.aspx", {}},
      {TSRequestKind::HKQueryHolding, "H001", "trade/eHKRtPosition.aspx", {"00700"}},
      {TSRequestKind::TfxQueryOI, "F001", "trade/efPosition.aspx", {"MXF/TXF", "TXF"}},
  };
  ITSObject* object = Object(kQueryTsid);
  ASSERT_NE(object, nullptr);
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.account);
    const int before = sim_.RequestCount(c.page);
    Held held = QueryHeld(object, tracker_, c.kind, Account(c.account));
    EXPECT_EQ(held.code, 0);
    EXPECT_EQ(held.symbols, c.symbols);
    // Checked before the form is read, so that LastRequest is known to be the request of this
    // case.
    ASSERT_EQ(sim_.RequestCount(c.page), before + 1);
    EXPECT_EQ(sim_.LastRequest(c.page).Field("u0"), c.account);
  }
  // A refused query completes with the server's code and no rows.
  sim_.SetFailure("trade/eRtPosition.aspx", CSimBroker::Failure::ErrorElement);
  Held refused = QueryHeld(object, tracker_, TSRequestKind::QueryHolding, Account("A001"));
  EXPECT_NE(refused.code, 0);
  EXPECT_TRUE(refused.symbols.empty());
  object->Release();
}

namespace {

// One position of an open-interest answer as the test compares it.
struct PositionSeen {
  // The texts are copied into strings, so an entry stays valid after the rows it came from are
  // released. The defaulted comparison covers all the fields, including the price, which is exact
  // for whole numbers such as 16990.
  std::string symbol, symbol2;
  char side;
  int quantity;
  int tradeType;
  double avgPrice;
  std::string currency;
  bool operator==(const PositionSeen&) const = default;
};

// Null rows give an empty list. The record is zeroed for each row, so nothing carries over from
// the one before.
std::vector<PositionSeen> Positions(ITSResultTFXQueryOI* rows) {
  std::vector<PositionSeen> out;
  for (int i = 0; rows != nullptr && i < rows->GetCount(); ++i) {
    HVP_TFX_QUERYOI_RECORD r{};
    EXPECT_TRUE(rows->GetRecord(i, &r));
    out.push_back({r.symbol, r.symbol2, r.side, r.quantity, r.tradeType, std::atof(r.avgPrice), r.currency});
  }
  return out;
}

}  // namespace

// Both open-interest layouts list the account's positions with their figures, the filter keeps one contract,
// the synchronous read gives what the asynchronous one gives, and a refused answer gives no rows.
TEST_F(TradeQueryTest, TheOpenInterestQueriesListTheAccountsPositionsWithTheirFigures) {
  // The trades at 16990 fill the TXF buy at 17000 and both sells at 16000, each at the traded
  // price and not at its limit. The TXF quantity of 10 covers the 2 of F001 and the 4 of F002, so
  // F002 holds a position too, which must not show up in the answer.
  Book("efOrder.aspx", "u0=F001&p1=0&p2=TXF&p3=B&p4=L&p5=17000&p6=2&p8=R");
  Book("efOrder.aspx", "u0=F001&p1=0&p2=MXF&p3=S&p4=L&p5=16000&p6=1&p8=R&p9=TXF&p10=B");
  Book("efOrder.aspx", "u0=F002&p1=0&p2=TXF&p3=S&p4=L&p5=16000&p6=4&p8=R");
  sim_.FutureTrade("TXF", 16990, 10);
  sim_.FutureTrade("MXF", 16990, 10);
  const std::vector<PositionSeen> mine = {{"MXF", "TXF", 'S', 1, HVP_TT_FUTURES_SPREAD, 16990, "NTD"},
                                          {"TXF", "", 'B', 2, HVP_TT_FUTURES, 16990, "NTD"}};
  ITSObject* object = Object(kQueryTsid);
  ASSERT_NE(object, nullptr);
  const HVP_ACCOUNT_INFO account = Account("F001");
  const HVP_TFX_QUERYOI_INFO query{20240102, {0, HVP_TT_FUTOPT, 1, 0, 0}};
  // Pairs each request maker with the result view of the same layout, so that one loop body tests
  // both.
  const struct {
    BOOL (*request)(ITSObject*, ITSRequest**, const HVP_TFX_QUERYOI_INFO*);
    BOOL (*result)(ITSResult*, ITSResultTFXQueryOI**, const char*);
  } kLayouts[] = {{HVPRequest_TFXQueryOI, HVPResult_TFXQueryOI}, {HVPRequest_TFXQueryOI2, HVPResult_TFXQueryOI2}};
  for (const auto& layout : kLayouts) {
    const int before = sim_.RequestCount("trade/efPosition.aspx");
    ITSRequest* request = nullptr;
    ASSERT_TRUE(layout.request(object, &request, &query));
    ASSERT_TRUE(request->SetAccInfo(&account));
    ASSERT_EQ(request->Call(tracker_.GetNotifyParam()), HVP_CALL_OK);
    int wait = -1;
    ASSERT_TRUE(tracker_.Wait(request, REQUEST_WAIT_LIMIT, &wait));
    ITSResult* result = nullptr;
    ASSERT_TRUE(request->GetResult(&result));
    EXPECT_EQ(result->GetResultCode(), 0);
    ITSResultTFXQueryOI* rows = nullptr;
    ASSERT_TRUE(layout.result(result, &rows, nullptr));
    EXPECT_EQ(Positions(rows), mine);
    rows->Release();
    // The filter goes by the first symbol: the MXF spread has TXF as its second leg and is still
    // left out. Null as the filter, above, keeps both positions.
    ASSERT_TRUE(layout.result(result, &rows, "TXF"));
    EXPECT_EQ(Positions(rows), std::vector<PositionSeen>{mine[1]});
    rows->Release();
    // A securities holdings view of it is refused.
    ITSResultQueryHolding* holdings = nullptr;
    EXPECT_FALSE(HVPResult_QueryHolding(result, &holdings));
    result->Release();
    request->Release();
    // The full and the filtered view were both read from one answer, so the broker saw a single
    // request.
    EXPECT_EQ(sim_.RequestCount("trade/efPosition.aspx"), before + 1);
    EXPECT_EQ(sim_.LastRequest("trade/efPosition.aspx").Field("u0"), "F001");
  }
  ITSResultTFXQueryOI* got = nullptr;
  ASSERT_TRUE(HVPGet_TFXQueryOI(object, &account, &query, &got, nullptr));
  EXPECT_EQ(Positions(got), mine);
  got->Release();
  // A refused answer: the synchronous read fails and leaves nothing.
  sim_.SetFailure("trade/efPosition.aspx", CSimBroker::Failure::ErrorElement);
  // Cleared because the earlier rows are already released; the null check below then shows that
  // the failed call left nothing behind.
  got = nullptr;
  EXPECT_FALSE(HVPGet_TFXQueryOI(object, &account, &query, &got, nullptr));
  EXPECT_EQ(got, nullptr);
  object->Release();
}

// Follows the day query from the accounts on the server object to the records kept in the trade
// centre, before login, after login and on a repeated pass.
TEST_F(TradeQueryTest, TheTradeCentresDayQueryKeepsTheLoggedInAccountsOrdersAndFillsWhereTheChartReadsThem) {
  Book("eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=2&p6=L&p7=580");
  Book("eOrder.aspx", "p0=A001&p1=0&p3=S&p4=2317&p5=1&p6=L&p7=120");
  sim_.MarketTrade("2330", 575, 1000);  // one of the two lots
  Book("efOrder.aspx", "u0=F001&p1=0&p2=TXF00&p3=S&p4=L&p5=17000&p6=1&p8=R");
  sim_.FutureTrade("TXF00", 17010, 1);

  ITSObject* object = Object(kQueryTsid);
  ASSERT_NE(object, nullptr);
  const struct {
    int kind;
    const char* id;
  } kAccounts[] = {{HVP_MARKET_STOCK, "A001"}, {HVP_MARKET_FUTURES, "F001"}, {HVP_MARKET_HK, "H001"}};
  for (const auto& a : kAccounts) {
    // Zeroed first, so the fields not set here stay empty. The server object is given one account
    // for each of three markets.
    AccInfo account{};
    account.kind = a.kind;
    CopyText(account.tradeId, sizeof account.tradeId, a.id);
    CopyText(account.tradeKey, sizeof account.tradeKey, "KEY-7");
    ASSERT_TRUE(object->AddAccount(&account));
  }
  CTradeCenter* centre = StartDealMgr()->GetTradeCenter();

  // Not logged in: nobody is asked.
  centre->SetQueryData(1);
  // SetQueryData only sets the pass going, so its end has to be awaited before counts or records
  // are read.
  ASSERT_TRUE(centre->WaitQueryData(10000));
  EXPECT_EQ(sim_.RequestCount(kStockPage) + sim_.RequestCount(kFuturesPage), 0);

  ASSERT_TRUE(object->SetState(HVP_STATE_CONNECTED));
  centre->SetQueryData(1);
  ASSERT_TRUE(centre->WaitQueryData(10000));
  EXPECT_EQ(sim_.RequestCount(kStockPage), 1);
  EXPECT_EQ(sim_.RequestCount(kFuturesPage), 1);

  std::vector<std::unique_ptr<COrder>> records;
  // The records are found by the quote symbol 2330.TW although the order was booked as 2330. An
  // empty account id is accepted and still finds A001's order.
  ASSERT_EQ(centre->GetQueryData("", kDealTypeStock, kTradeQueryOrders, "2330.TW", records), 1);
  EXPECT_EQ(records[0]->account, "A001");
  EXPECT_EQ(records[0]->side, 'B');
  EXPECT_DOUBLE_EQ(records[0]->price, 580);
  EXPECT_EQ(records[0]->quantity, 2);
  // One lot of two is filled, so the order is still working; the futures order further down has
  // its single contract filled and counts as filled.
  EXPECT_EQ(records[0]->filled, 1);
  EXPECT_EQ(records[0]->status, kOrderStatusWorking);
  EXPECT_GT(records[0]->time, 0);
  // Copied out because the next call fills the same vector anew.
  const std::string orderNo = records[0]->orderNo;
  ASSERT_EQ(centre->GetQueryData("", kDealTypeStock, kTradeQueryFills, "2330.TW", records), 1);
  EXPECT_EQ(records[0]->orderNo, orderNo) << "a fill names its order";
  EXPECT_EQ(records[0]->quantity, 1);
  EXPECT_DOUBLE_EQ(records[0]->price, 575);
  ASSERT_EQ(centre->GetQueryData("", kDealTypeStock, kTradeQueryOrders, "2317.TW", records), 1);
  EXPECT_EQ(records[0]->side, 'S');
  EXPECT_EQ(centre->GetQueryData("", kDealTypeStock, kTradeQueryFills, "2317.TW", records), 0);
  ASSERT_EQ(centre->GetQueryData("F001", kDealTypeFutures, kTradeQueryOrders, "TXF00.TF", records), 1);
  EXPECT_EQ(records[0]->status, kOrderStatusFilled);
  ASSERT_EQ(centre->GetQueryData("F001", kDealTypeFutures, kTradeQueryFills, "TXF00.TF", records), 1);
  EXPECT_EQ(records[0]->side, 'S');

  // A second pass replaces what the first kept: nothing doubles.
  centre->SetQueryData(1);
  ASSERT_TRUE(centre->WaitQueryData(10000));
  // An empty symbol takes in every symbol of the market: the orders for 2330 and 2317 make 2, and
  // the one partial fill makes 1. Appending on the second pass would have given 4 and 2.
  EXPECT_EQ(centre->GetQueryData("", kDealTypeStock, kTradeQueryOrders, "", records), 2);
  EXPECT_EQ(centre->GetQueryData("", kDealTypeStock, kTradeQueryFills, "", records), 1);
  StopDealMgr();
  object->Release();
}

// Needs no broker or server entry, as the lot sizes come from the quote side. Each trade id must
// give the lot size of its quote symbol, and an unknown id gives 0.
TEST(DealLotSizeTest, TheTradeLibrarysLotSizesComeFromTheMarketsSymbolsByTheirTradeIds) {
  CDealMgr* deal = StartDealMgr();
  IHVLotSize* lots = deal->GetLotSizeIF();
  const struct {
    const char* tradeId;
    const char* quoteId;  // the symbol whose lot it is; empty: none
  } kCases[] = {{"2330", "2330.TW"}, {"TXF00", "TXF00.TF"}, {"NOPE", ""}};
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.tradeId);
    int expected = 0;
    if (c.quoteId[0] != '\0') {
      HQBaseAttr* attrs = nullptr;
      int count = 0;
      ASSERT_TRUE(HQGetBaseAttrs(c.quoteId, &attrs, &count, 0));
      // One symbol was asked for, so there must be one element before the first is read. The array
      // belongs to the caller, who frees it with delete[].
      ASSERT_EQ(count, 1);
      expected = attrs[0].lotSize;
      delete[] attrs;
      // Rules out 0, which is also the answer for an unknown id and would let a failed lookup pass
      // as a match.
      EXPECT_GT(expected, 0);
    }
    EXPECT_EQ(lots->GetLotSize(c.tradeId), expected);
  }
  // Handed to the proxy, the plug-in's requests ask it.
  SetIHVLotSize(lots);
  EXPECT_EQ(HVGetIHVLotSize(), lots);
  // The lot-size interface comes from the deal manager, so the proxy has to let go of it before
  // the manager stops.
  SetIHVLotSize(nullptr);
  StopDealMgr();
}
