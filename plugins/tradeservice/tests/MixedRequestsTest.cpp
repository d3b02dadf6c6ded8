/*
 * Exercises the commands that carry orders of several markets in one request, from the caller's
 * group map to the order blocks and typed rows that come back. In some tests the module posts to
 * the simulated broker itself. In another the work is split: PrepareRequestEx builds the request,
 * the test posts it, and FinishRequest reads the answer. Typed rows are begun from the caller's
 * parameters and completed from the answer, so the same TSResultData has to be passed to both
 * halves.
 */
#include <gtest/gtest.h>

#include <httplib.h>

#include <algorithm>
#include <chrono>
#include <regex>
#include <string>

#include "plugins/tradeservice/ResultOrder.h"
#include "plugins/tradeservice/hk/ResultHKOrder.h"
#include "plugins/tradeservice/tests/TestSupport.h"

namespace {
// SetUp starts the broker but does not initialise the plug-in, because the tests need different
// init texts; a test calls Init() here or loads a plug-in of its own.
class MixedRequestsTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(m_sim.Start()); }
  ITSObj* Init(const std::map<std::string, std::string>& extra = {}) {
    // A fatal gtest assertion cannot be used in a function that returns a value, so this is an
    // EXPECT.
    EXPECT_EQ(m_loader.Obj()->Init(InitText(m_sim.BaseUrl(), extra).c_str()), 1);
    return m_loader.Obj();
  }
  static TSGroupMap Groups() {
    TSGroupMap groups;
    // A group holds certificate texts, parameter sets, the caller's order records and a block id
    // with its market number. Market 1 is posted as S and 3 as HK. The second set has an empty
    // account on purpose, to get an error row beside a good one.
    groups["0"] = TSGroup{{"c0", "c1", "c2", "c3", "c4", "c5", "c6"},
                          {{"ACC1", "2330", "0", "R", "1", "2330", "1", "580", "L", "", "W"},
                           {"", "2317", "0", "R", "2", "2317", "2", "100", "L", "", "W"}},
                          {},
                          {{"G1", "1"}}};
    groups["1"] = TSGroup{{"h0", "h1", "h2", "h3", "h4", "h5", "h6"}, {{"HK01", "00700", "x", "", "2"}}, {}, {{"G2", "3"}}};
    return groups;
  }
  // Posts a prepared request on a channel of the test's own, as the trade library does, and fills in the answer.
  void SendOnOwnChannel(TSRequestData& request) {
    httplib::Client client("127.0.0.1", m_sim.Port());
    client.set_decompress(false);  // the answer goes to the plug-in exactly as it came
    httplib::Headers headers;
    // The headers are one flat list of names and values in turn, hence the step of two; the bound
    // skips a last name that has no value.
    for (size_t i = 0; i + 1 < request.headers.size(); i += 2) headers.emplace(request.headers[i], request.headers[i + 1]);
    auto start = std::chrono::steady_clock::now();
    auto res = client.Post(("/" + request.apiName + ".aspx").c_str(), headers,
                           std::string(request.bytes.begin(), request.bytes.end()), "application/x-www-form-urlencoded");
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    request.duration = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
        std::chrono::steady_clock::now() - start).count());
    // The request object now carries the answer: its headers and bytes are replaced, because
    // FinishRequest reads them from the same fields.
    request.headers.clear();
    for (const auto& [name, value] : res->headers) {
      request.headers.push_back(name);
      request.headers.push_back(value);
    }
    request.bytes.assign(res->body.begin(), res->body.end());
    request.length = static_cast<int>(res->body.size());
  }

  CSimBroker m_sim{TestSecretsPath()};
  PluginLoader m_loader;
};
}  // namespace

TEST_F(MixedRequestsTest, MultiOrderFillsOrderBlocksAndTypedRows) {
  ITSObj* obj = Init();
  TSGroupMap groups = Groups();
  TSAccountList accounts = OneAccount("ACC1", "pw");
  TSResultData data;
  std::string result;
  // The outcome is 1 although the broker refuses one of the orders; that error is found in its own
  // record and row.
  ASSERT_EQ(obj->RequestAllDefault(6, 1, "", &accounts, nullptr, &groups, &result, &data), 1) << DocText(result);
  std::string doc = DocText(result);
  CSimBroker::Recorded rec = m_sim.LastRequest("eXMultiOrder.aspx");
  // The first text of a set becomes aid and the others move down by one, so the side at index 4 is
  // posted as p3, with 1 written as B.
  EXPECT_EQ(rec.Field("p0").rfind("<Result><Data id='G1' mk='S'><Row aid='ACC1'  p0='2330' p1='0' p2='R' p3='B' ", 0),
            0u) << rec.Field("p0");
  EXPECT_NE(rec.Field("p0").find("<Data id='G2' mk='HK'><Row aid='HK01'  p0='00700' p1='x' p2='' p3='S' />"),
            std::string::npos);
  size_t g1 = doc.find("<OrderBlock id='G1' mk='S'>");
  size_t g2 = doc.find("<OrderBlock id='G2' mk='HK'>");
  ASSERT_NE(g1, std::string::npos) << doc;
  ASSERT_NE(g2, std::string::npos) << doc;
  EXPECT_LT(g1, g2);
  EXPECT_NE(doc.find("<Record  F0='0'  F1=''  F2=''  F3='0'  F4='M0001'  F5='20240102'  F6='X000001'  F7='1'  F8='1'"),
            std::string::npos) << doc;
  EXPECT_NE(doc.find("<Record  F0='8200'  F1='E_AID'  F2='no account'"), std::string::npos) << doc;
  ASSERT_EQ(data.blocks.size(), 2u);
  EXPECT_EQ(data.blocks[0].id, "G1");
  EXPECT_EQ(data.blocks[1].market, "HK");
  ASSERT_EQ(data.blocks[0].rows.size(), 2u);
  auto* first = dynamic_cast<CResultOrder*>(data.blocks[0].rows[0].get());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Text(1), "ACC1");
  EXPECT_EQ(first->Text(7), "2330");
  EXPECT_EQ(first->Text(12), "1000");   // one lot of 1000 without a lot-size callback
  EXPECT_EQ(first->Text(13), "M0001");  // completed from the answer
  EXPECT_EQ(first->Text(35), "1");
  EXPECT_EQ(first->Text(33), "20240102");
  EXPECT_EQ(first->Text(45), "093000.456");
  EXPECT_EQ(data.blocks[0].rows[1]->Text(2), "E_AID");
  EXPECT_EQ(data.blocks[0].rows[1]->Text(13), "");  // an error row gets nothing more
  // The class of a typed row follows the market of its group: CResultOrder for market 1,
  // CResultHKOrder for market 3.
  auto* hk = dynamic_cast<CResultHKOrder*>(data.blocks[1].rows[0].get());
  ASSERT_NE(hk, nullptr);
  EXPECT_EQ(hk->Text(5), "00700");
}

TEST_F(MixedRequestsTest, CancellationsOfEveryMarket) {
  ITSObj* obj = Init();
  TSGroupMap groups;
  // Stock: side at 8, condition at 16; futures: condition 14, sides 16 and 18; Hong Kong: side at 8.
  groups["0"] = TSGroup{{"c0", "c1", "c2", "c3", "c4", "c5", "c6"},
                        {{"ACC1", "", "O1", "2", "20240102", "0", "1", "2330", "1", "3", "4", "1", "L", "", "", "", "1"}},
                        {},
                        {{"S1", "1"}}};
  groups["1"] = TSGroup{{"f0", "f1", "f2", "f3", "f4", "f5", "f6"},
                        {{"FUT1", "", "O2", "T", "20240102", "", "P", "", "", "q", "", "", "", "", "2", "", "1", "", "2"}},
                        {{"ord", "TXF", "1"}},
                        {{"F1", "2"}}};
  groups["2"] = TSGroup{{"h0", "h1", "h2", "h3", "h4", "h5", "h6"},
                        {{"HK01", "", "O3", "20240102", "", "W", "", "", "6", "", "", "S7"}},
                        {},
                        {{"H1", "3"}}};
  TSAccountList accounts = OneAccount("ACC1", "pw");
  TSResultData data;
  std::string result;
  ASSERT_EQ(obj->RequestAllDefault(6, 2, "", &accounts, nullptr, &groups, &result, &data), 1) << DocText(result);
  std::string p0 = m_sim.LastRequest("eXMultiCancelOrder.aspx").Field("p0");
  // Posted numbers are one below the index in the set, as the account comes first: the side at 8
  // becomes p7, and the condition at 16 becomes p15, with 1 written as F.
  EXPECT_NE(p0.find("p7='B' p8='3' p9='4' p10='1' p11='L' p12='' p13='' p14='' p15='F'"), std::string::npos) << p0;
  EXPECT_NE(p0.find("p13='I' p14='' p15='B' p16='' p17='S'"), std::string::npos) << p0;
  EXPECT_NE(p0.find("<Row aid='HK01'  p0='' p1='O3' p2='20240102' p3='' p4='W' p5='' p6='' p7='OS'"), std::string::npos) << p0;
  std::string doc = DocText(result);
  EXPECT_NE(doc.find("<OrderBlock id='S1' mk='S'>\r\n<Record  F0='0'"), std::string::npos) << doc;
  EXPECT_NE(doc.find("F8='1'  F9='000000'"), std::string::npos) << doc;  // "000000" is no error code here
  ASSERT_EQ(data.blocks.size(), 3u);
  CResultCache* stock = data.blocks[0].rows[0].get();
  EXPECT_EQ(stock->Text(5), "O1");
  EXPECT_EQ(stock->Text(6), "2");
  EXPECT_EQ(stock->Text(12), "3000");  // 3 lots of 1000 for kind 2
  EXPECT_EQ(stock->Text(14), "L");
  EXPECT_EQ(stock->Text(35), "1");
  EXPECT_EQ(stock->Text(18), "20240102");
  EXPECT_EQ(stock->Text(44), "093000.123");
  EXPECT_EQ(stock->Text(29), "1000000");  // the current 1000 lots of kind 2, times the lot size
  // Position numbers belong to the class of the row: 18 holds the date in the stock row but the
  // text q in this one, whose date is at 35.
  CResultCache* future = data.blocks[1].rows[0].get();
  EXPECT_EQ(future->Text(28), "T");
  EXPECT_EQ(future->Text(18), "q");
  EXPECT_EQ(future->Text(37), "1");
  EXPECT_EQ(future->Text(7), "O2");  // the answer's contract replaces the one of the caller's order record
  EXPECT_EQ(future->Text(35), "20240102");
  EXPECT_EQ(data.blocks[2].rows[0]->Text(29), "S7");
  EXPECT_NE(doc.find("<OrderBlock id='H1' mk='HK'>\r\n<Record  F0='0'  F1=''  F2=''  F3='0'  F4='M0003'  F5='20240102'  "
                     "F6='X000003'  F7='1'  F8=''"), std::string::npos) << doc;
}

TEST_F(MixedRequestsTest, PreparedOnTheCallersChannelAndFinished) {
  for (bool encrypted : {false, true}) {
    // Encryption is chosen in the init text, so each pass loads and initialises a plug-in of its
    // own.
    PluginLoader loader;
    ASSERT_EQ(loader.Obj()->Init(InitText(m_sim.BaseUrl(), {{"SocketEncrypt", encrypted ? "1" : "0"}}).c_str()), 1);
    // The broker's answer mode must suit the pass; in the encrypted one FinishRequest has to undo
    // both the packing and the encryption.
    m_sim.SetAnswerMode(encrypted ? CSimBroker::AnswerMode::GzipM1 : CSimBroker::AnswerMode::Plain);
    TSGroupMap groups = Groups();
    TSAccountList accounts = OneAccount("ACC1", "pw");
    TSRequestData request;
    TSResultData data;  // the typed blocks are made while the request is built
    std::string result = "untouched";
    ASSERT_EQ(loader.Obj()->PrepareRequestEx(6, 1, "", &accounts, nullptr, &groups, &request, &result, &data), 1);
    // A successful preparation leaves the result text alone; the document is written when the
    // request is finished.
    EXPECT_EQ(result, "untouched");
    // The name comes without its extension, which SendOnOwnChannel adds to form the path.
    EXPECT_EQ(request.apiName, "eXMultiOrder");
    EXPECT_EQ(request.timeout, 120);
    ASSERT_GE(request.headers.size(), 2u);
    EXPECT_EQ(request.headers[request.headers.size() - 2], "Accept-Encoding");
    EXPECT_EQ(request.headers.back(), "gzip");
    if (!encrypted) {
      EXPECT_EQ(std::string(request.bytes.begin(), request.bytes.end()), request.params);
      // A terminating zero counted into the bytes would be posted as part of the form.
      EXPECT_EQ(std::find(request.bytes.begin(), request.bytes.end(), '\0'), request.bytes.end());
    }
    SendOnOwnChannel(request);
    EXPECT_EQ(m_sim.LastRequest("eXMultiOrder.aspx").encrypted, encrypted);
    // This is the same data object that PrepareRequestEx filled, now completed with the order
    // numbers.
    ASSERT_EQ(loader.Obj()->FinishRequest(6, 1, &request, &result, &data), 1) << DocText(result);
    EXPECT_NE(DocText(result).find("<OrderBlock id='G1' mk='S'>"), std::string::npos);
    ASSERT_EQ(data.blocks.size(), 2u);
    EXPECT_EQ(data.blocks[0].id, "G1");
    // Both passes go to one broker, whose numbering may have moved on by the second, so the
    // pattern is checked and not a fixed number.
    EXPECT_TRUE(std::regex_match(data.blocks[0].rows[0]->Text(13).str(), std::regex("M[0-9]{4}")));  // the order number
  }
}

TEST_F(MixedRequestsTest, FinishKeepsTheDecodingTexts) {
  ITSObj* obj = Init();
  // The headers claim an encoding that the body does not have: the first case fails in unpacking
  // with E007, the second in decryption with E008. The blank at the end of each text is part of
  // what is expected.
  struct Case { TSTextList headers; std::string bytes, desc; } cases[] = {
      {{"Content-Encoding", "gzip"}, "junk", "(E007)讀取資料錯誤：壓縮模組。 "},
      {{"X-YV-EncMethod", "M1", "X-YV-EncKey", "20240102--3"}, "junk", "(E008)讀取資料錯誤：解密模組。 "},
  };
  for (const auto& c : cases) {
    // No preparation comes first: the page name, headers, bytes and length are enough for
    // FinishRequest to report the failure.
    TSRequestData request;
    request.apiName = "eXMultiOrder";
    request.headers = c.headers;
    request.bytes.assign(c.bytes.begin(), c.bytes.end());
    request.length = static_cast<int>(c.bytes.size());
    std::string result;
    EXPECT_EQ(obj->FinishRequest(6, 1, &request, &result, nullptr), 0);
    std::string doc = DocText(result);
    EXPECT_NE(doc.find("<Desc>" + c.desc + "</Desc>"), std::string::npos) << doc;
    EXPECT_NE(doc.find("<ClientError>0</ClientError>"), std::string::npos);
  }
  // The timing line is logged even though both answers failed to decode.
  EXPECT_NE(m_loader.LogText("TS").find("[8] Dur=["), std::string::npos);
}

TEST_F(MixedRequestsTest, QueryDataOnTheCallersPage) {
  ITSObj* obj = Init();
  // In the returned attributes the escaped greater-than sign comes back plain, which XML allows
  // there, while the less-than sign stays escaped. In the text of the third Data element the
  // closing sequence has to stay escaped.
  m_sim.SetRawAnswer("eMixQuery.aspx", "<Result><Data id='1'><Row A='x]]&gt;y' B='&lt;'/></Data>"
                                       "<Data id='2'><![CDATA[raw <text>]]></Data><Data id='3'>a]]&gt;b</Data></Result>");
  TSAccountList accounts = OneAccount("ACC1", "pw");
  TSParamSets sets = {{"2024", "a b"}};
  std::string result;
  ASSERT_EQ(obj->RequestAllDefault(6, 5, "eMixQuery", &accounts, &sets, nullptr, &result, nullptr), 1);
  std::string doc = DocText(result);
  // The Data elements come back well-formed: a "]]>" in a text block cannot end a section it is not in.
  EXPECT_NE(doc.find("<Info><Data id=\"1\"><Row A=\"x]]>y\" B=\"&lt;\"/></Data><Data id=\"2\"><![CDATA[raw <text>]]>"
                     "</Data><Data id=\"3\">a]]&gt;b</Data></Info>"), std::string::npos) << doc;
  CSimBroker::Recorded rec = m_sim.LastRequest("eMixQuery.aspx");
  EXPECT_EQ(rec.Field("p1"), "a b");
  EXPECT_FALSE(rec.Has("ca0"));
  TSTextList cert = {"k0", "k1", "k2", "k3", "k4", "k5", "k6"};
  // RequestAllEx takes a certificate as its last argument, and its first text arrives as ca1; the
  // call above gave none, so no certificate field was posted.
  ASSERT_EQ(obj->RequestAllEx(6, 5, "eMixQuery", &accounts, &sets, nullptr, &result, nullptr, &cert), 1);
  EXPECT_EQ(m_sim.LastRequest("eMixQuery.aspx").Field("ca1"), "k0");
  m_sim.SetRawAnswer("eEmpty.aspx", "<Result/>");
  m_sim.SetRawAnswer("eNoData.aspx", "<Result><Other/></Result>");
  // An answer without Data elements is still a success and gives an empty Info element.
  ASSERT_EQ(obj->RequestAllDefault(6, 6, "eNoData", &accounts, &sets, nullptr, &result, nullptr), 1);
  EXPECT_NE(DocText(result).find("<Info></Info>"), std::string::npos);
  // A page name containing a path is refused with the same code as a parameter set that is too
  // short.
  EXPECT_EQ(obj->RequestAllDefault(6, 5, "../eMixQuery", &accounts, &sets, nullptr, &result, nullptr), 0);
  EXPECT_NE(DocText(result).find("<Result Code='8001'>"), std::string::npos);
}

TEST_F(MixedRequestsTest, HongKongCommandsOfTheExFormUseTheHongKongSide) {
  // Both servers are folders of one broker with different password levels, so a request shows
  // which side it used by its path and by whether u4 is present.
  std::string text = "<TSInitData><StockServer>" + m_sim.BaseUrl() + "s/</StockServer><HKStockServer>" +
                     m_sim.BaseUrl() + "h/</HKStockServer><StockPwdLevel>2</StockPwdLevel><HKPwdLevel>1</HKPwdLevel>"
                     "</TSInitData>";
  ASSERT_EQ(m_loader.Obj()->Init(text.c_str()), 1);
  TSAccountList accounts = OneAccount("ACC1", "pw");
  TSGroupMap groups = Groups();
  std::string result;
  // The outcomes are not checked in this test, which rests on the request counts. With a group
  // map, command 3 goes to the Hong Kong server and posts u4.
  m_loader.Obj()->RequestAllDefault(6, 3, "", &accounts, nullptr, &groups, &result, nullptr);
  ASSERT_EQ(m_sim.RequestCount("h/eXMultiOrder.aspx"), 1);
  EXPECT_TRUE(m_sim.LastRequest("h/eXMultiOrder.aspx").Has("u4"));
  // The same command number through RequestAll goes to the stock server, where level 2 posts no
  // u4.
  m_loader.Obj()->RequestAll(6, 3, &accounts, nullptr, nullptr, nullptr, &result, nullptr);
  ASSERT_EQ(m_sim.RequestCount("s/eXMultiOrder.aspx"), 1);
  EXPECT_FALSE(m_sim.LastRequest("s/eXMultiOrder.aspx").Has("u4"));
}
