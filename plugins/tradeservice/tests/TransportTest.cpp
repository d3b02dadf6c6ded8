#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <string>
#include <thread>
#include <vector>

#include "plugins/tradeservice/tests/TestSupport.h"

namespace {
using Failure = CSimBroker::Failure;
using Mode = CSimBroker::AnswerMode;

const std::vector<SimAttrs> kRateRows = {
    {{"Currency", "HKD"}, {"CurrencyName", "港幣"}, {"TEXRATE", "4.01"}, {"RATE", "4.0"}, {"MDATE", "20240102"}},
    {{"Currency", "USD"}, {"CurrencyName", "美元"}, {"TEXRATE", "31.2"}, {"MTIME", "093000"}},
};

class TransportTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_sim.Start());
    m_sim.SetRows("eHKCurrencyRate.aspx", kRateRows);
  }
  ITSObj* Init(const std::map<std::string, std::string>& extra = {}, const std::string& server = "") {
    ITSObj* obj = m_loader.Obj();
    EXPECT_EQ(obj->Init(InitText(server.empty() ? m_sim.BaseUrl() : server, extra).c_str()), 1);
    obj->SetServiceMask(0x1F);
    return obj;
  }
  // Currency rates (Hong Kong command 26): a query any account may post.
  int Rates(ITSObj* obj, std::string& doc) {
    TSAccountList accounts = OneAccount("HK0001", "pw");
    std::string result;
    int outcome = obj->RequestAll(5, 26, &accounts, nullptr, nullptr, nullptr, &result, nullptr);
    doc = DocText(result);
    return outcome;
  }
  static void ExpectRates(const std::string& doc) {
    EXPECT_NE(doc.find("<Records><Record F0='HKD' F1='港幣' F2='4.01' F3='' F4='' F5='4.0' F6='20240102' F7=''  />"
                       "<Record F0='USD' F1='美元' F2='31.2' F3='' F4='' F5='' F6='' F7='093000'  /></Records>"),
              std::string::npos) << doc;
  }

  CSimBroker m_sim{TestSecretsPath()};
  PluginLoader m_loader;
};
}  // namespace

TEST_F(TransportTest, EncryptionOnWithEmptyMethodSendsM1) {
  ITSObj* obj = Init();
  std::string doc;
  ASSERT_EQ(Rates(obj, doc), 1) << doc;
  ExpectRates(doc);
  CSimBroker::Recorded rec = m_sim.LastRequest("eHKCurrencyRate.aspx");
  EXPECT_TRUE(rec.encrypted);
  EXPECT_EQ(rec.headers["X-YV-EncMethod"], "M1");
  EXPECT_TRUE(std::regex_match(rec.headers["X-YV-EncKey"], std::regex("[0-9]{8}-[0-9]{1,3}")));
  EXPECT_EQ(rec.headers["Accept-Encoding"], "gzip");
  EXPECT_EQ(rec.headers["Content-Type"], "application/x-www-form-urlencoded");
  EXPECT_EQ(rec.body.find("u0="), std::string::npos);
  EXPECT_TRUE(rec.signatureOk);
  EXPECT_EQ(rec.Field("u0"), "HK0001");
}

TEST_F(TransportTest, PlainBodyWhenTheMethodIsNotExactlyM1OrEncryptionIsOff) {
  for (const auto& extra : std::vector<std::map<std::string, std::string>>{{{"EncryptMethod", "m1"}},
                                                                           {{"Encrypt", "0"}}}) {
    PluginLoader loader;
    ASSERT_EQ(loader.Obj()->Init(InitText(m_sim.BaseUrl(), extra).c_str()), 1);
    loader.Obj()->SetServiceMask(0x10);
    std::string doc;
    ASSERT_EQ(Rates(loader.Obj(), doc), 1) << doc;
    CSimBroker::Recorded rec = m_sim.LastRequest("eHKCurrencyRate.aspx");
    EXPECT_FALSE(rec.encrypted);
    EXPECT_EQ(rec.headers.count("X-YV-EncMethod"), 0u);
    EXPECT_EQ(rec.body.rfind("u0=HK0001&", 0), 0u) << rec.body;
    EXPECT_EQ(rec.body.find('\0'), std::string::npos);
    EXPECT_TRUE(rec.signatureOk);
  }
}

TEST_F(TransportTest, AnswersArePlainGzippedOrEncrypted) {
  ITSObj* obj = Init();
  for (Mode mode : {Mode::Plain, Mode::Gzip, Mode::GzipUpperCase, Mode::M1, Mode::GzipM1}) {
    m_sim.SetAnswerMode(mode);
    std::string doc;
    EXPECT_EQ(Rates(obj, doc), 1) << static_cast<int>(mode) << doc;
    ExpectRates(doc);
  }
}

TEST_F(TransportTest, FailuresEndInTheDocument) {
  struct Case { Failure failure; std::string errCode, desc; int clientError; } cases[] = {
      {Failure::BadKeyHeader, "8200", "(E008)讀取資料錯誤：解密模組。 ", 1},
      {Failure::BadGzip, "8200", "(E007)讀取資料錯誤：壓縮模組。 ", 1},
      {Failure::Status404, "8200", "(E002)伺服器回傳錯誤: HTTP狀態碼=[404]。", 1},
      {Failure::Status500, "8200", "(E002)伺服器回傳錯誤: HTTP狀態碼=[500]。", 1},
      {Failure::ErrorElement, "E900", "帳號錯誤 &amp; 停用", 0},
      {Failure::NonXml, "8200", "(E003)處理錯誤：不正確的資料格式。", 0},
  };
  ITSObj* obj = Init();
  for (const auto& c : cases) {
    m_sim.SetFailure("eHKCurrencyRate.aspx", c.failure);
    std::string doc;
    EXPECT_EQ(Rates(obj, doc), 0);
    EXPECT_NE(doc.find("<Result Code='8200'>"), std::string::npos) << doc;
    EXPECT_NE(doc.find("<ErrCode>" + c.errCode + "</ErrCode>"), std::string::npos) << doc;
    EXPECT_NE(doc.find("<Desc>" + c.desc + "</Desc>"), std::string::npos) << doc;
    EXPECT_NE(doc.find("<ClientError>" + std::to_string(c.clientError) + "</ClientError>"), std::string::npos);
  }
  // Every failure left its level-8 line in the request log.
  std::string log = m_loader.LogText("TS");
  EXPECT_NE(log.find("[8] Dur=["), std::string::npos);
  EXPECT_NE(log.find("Url=[" + m_sim.BaseUrl() + "eHKCurrencyRate.aspx?u0=HK0001"), std::string::npos);
}

// An answer larger than the limit, as received or once inflated, is an unreadable answer: the request ends with
// its error, and memory never grows past the limit.
TEST_F(TransportTest, AnswersOverTheLimitAreUnreadable) {
  std::string rows;
  while (rows.size() < 200 * 1024) rows += "<Row Currency='HKD' CurrencyName='HK' TEXRATE='4.01' RATE='4.0' />";
  m_sim.SetRawAnswer("eHKCurrencyRate.aspx", "<Result><Data>" + rows + "</Data></Result>");
  const struct {
    Mode mode;
    std::map<std::string, std::string> extra;
    int outcome;
    std::string logLine;
  } kCases[] = {
      {Mode::Plain, {{"MaxAnswerSize", "65536"}}, 0, "Answer over 65536 bytes URL="},
      // Compressed it fits; inflated it does not.
      {Mode::Gzip, {{"MaxAnswerSize", "65536"}}, 0, "Inflated answer over 65536 bytes"},
      {Mode::Gzip, {}, 1, ""},
      {Mode::Plain, {{"MaxAnswerSize", "0"}}, 1, ""},
  };
  for (const auto& c : kCases) {
    PluginLoader loader;
    ASSERT_EQ(loader.Obj()->Init(InitText(m_sim.BaseUrl(), c.extra).c_str()), 1);
    loader.Obj()->SetServiceMask(0x10);
    m_sim.SetAnswerMode(c.mode);
    std::string doc;
    EXPECT_EQ(Rates(loader.Obj(), doc), c.outcome) << c.logLine;
    if (c.outcome == 1) {
      EXPECT_NE(doc.find("<Record F0='HKD'"), std::string::npos);
      continue;
    }
    EXPECT_NE(doc.find("<ErrCode>8200</ErrCode>"), std::string::npos) << doc;
    EXPECT_NE(doc.find("<Desc>(E003)處理錯誤：不正確的資料格式。</Desc>"), std::string::npos) << doc;
    EXPECT_NE(doc.find("<ClientError>1</ClientError>"), std::string::npos) << doc;
    EXPECT_NE(loader.LogText("KV").find(c.logLine), std::string::npos) << c.logLine;
  }
}

TEST_F(TransportTest, OnlyHttpAndHttpsAreAllowed) {
  ITSObj* obj = Init({}, "ftp://127.0.0.1/");
  std::string doc;
  EXPECT_EQ(Rates(obj, doc), 0);
  EXPECT_NE(doc.find("<Desc>(E001)網路錯誤：代碼=["), std::string::npos) << doc;
  EXPECT_NE(m_loader.LogText("KV").find("CrackUrl not http protocol"), std::string::npos);
  EXPECT_EQ(m_sim.RequestCount("eHKCurrencyRate.aspx"), 0);
}

TEST_F(TransportTest, ARefusedConnectionIsANetworkError) {
  CSimBroker closed(TestSecretsPath());
  ASSERT_TRUE(closed.Start());
  std::string url = closed.BaseUrl();
  closed.Stop();  // nothing listens on that port any more
  ITSObj* obj = Init({}, url);
  std::string doc;
  EXPECT_EQ(Rates(obj, doc), 0);
  EXPECT_NE(doc.find("<Desc>(E001)網路錯誤：代碼=[7]。</Desc>"), std::string::npos) << doc;
  EXPECT_NE(m_loader.LogText("KV").find("InternetConnect Host=127.0.0.1"), std::string::npos);
}

TEST_F(TransportTest, HttpsVerifiesTheServerCertificate) {
  CSimBroker tls(TestSecretsPath());
  ASSERT_TRUE(tls.Start(true, TS_TEST_CERT, TS_TEST_KEY));
  tls.SetRows("eHKCurrencyRate.aspx", kRateRows);
  {
    PluginLoader trusted;
    ASSERT_EQ(trusted.Obj()->Init(InitText(tls.BaseUrl(), {{"CAFile", TS_TEST_CERT}}).c_str()), 1);
    trusted.Obj()->SetServiceMask(0x10);
    std::string doc;
    EXPECT_EQ(Rates(trusted.Obj(), doc), 1) << doc;
    ExpectRates(doc);
  }
  PluginLoader untrusted;
  ASSERT_EQ(untrusted.Obj()->Init(InitText(tls.BaseUrl()).c_str()), 1);
  untrusted.Obj()->SetServiceMask(0x10);
  std::string doc;
  EXPECT_EQ(Rates(untrusted.Obj(), doc), 0);
  EXPECT_NE(doc.find("(E001)"), std::string::npos) << doc;
  EXPECT_EQ(tls.RequestCount("eHKCurrencyRate.aspx"), 1);
}

TEST_F(TransportTest, LogsMaskPasswordsSignaturesAndCertificates) {
  ITSObj* obj = Init({{"HKPwdLevel", "0"}});
  m_sim.SetMarketPrice("00700", 300);
  TSAccountList accounts = OneAccount("HK0001", "pw");
  TSTextList cert = {"CERT-SERIAL-0", "CN=Tester", "c2", "SIGNATURE-3", "c4", "c5", "c6"};
  TSParamSets sets = {{"00700", "310", "100", "1"}};
  std::string result;
  ASSERT_EQ(obj->RequestAll(5, 1, &accounts, &cert, &sets, nullptr, &result, nullptr), 1) << DocText(result);
  CSimBroker::Recorded rec = m_sim.LastRequest("eHKOrder.aspx");
  ASSERT_TRUE(rec.passwordOk);
  std::string log = m_loader.LogText("TS") + m_loader.LogText("KV");
  EXPECT_NE(log.find("u4=***"), std::string::npos);
  EXPECT_NE(log.find("t1=***"), std::string::npos);
  EXPECT_NE(log.find("ca0=***"), std::string::npos);
  for (const std::string& secret : {rec.Field("u4"), rec.Field("t1"), std::string("SIGNATURE-3"),
                                    std::string("CERT-SERIAL-0"), std::string("CN=Tester")}) {
    EXPECT_EQ(log.find(secret), std::string::npos) << secret;
  }
  // Log bit 1 writes a trade request's answer whole.
  EXPECT_NE(log.find("<Row TDate="), std::string::npos);
}

TEST_F(TransportTest, ConnectionCheckFollowsThePeriod) {
  // The check puts "/" between the server and its page: a server named without a trailing slash.
  std::string server = m_sim.BaseUrl();
  server.pop_back();
  ITSObj* obj = Init({{"HKStockTradeCheckPeriod", "60"}}, server);
  obj->CheckTradeConnection(2);  // the stock period is 0: never checked
  EXPECT_EQ(m_sim.RequestCount("check.aspx"), 0);
  obj->CheckTradeConnection(5);
  ASSERT_EQ(m_sim.RequestCount("check.aspx"), 1);
  CSimBroker::Recorded rec = m_sim.LastRequest("check.aspx");
  EXPECT_EQ(rec.body, "");
  EXPECT_EQ(rec.headers["Content-Length"], "0");
  obj->CheckTradeConnection(5);  // within the period of the last check
  EXPECT_EQ(m_sim.RequestCount("check.aspx"), 1);
}

TEST_F(TransportTest, NoRequestObjectGives8003) {
  ITSObj* obj = Init();
  obj->SetServiceMask(0x0F);
  struct Case { int market, command; } cases[] = {{5, 1}, {5, 3}, {7, 1}, {0, 1}};
  for (const auto& c : cases) {
    std::string result;
    EXPECT_EQ(obj->RequestAll(c.market, c.command, nullptr, nullptr, nullptr, nullptr, &result, nullptr), 0);
    std::string doc = DocText(result);
    EXPECT_NE(doc.find("<Result Code='8003'>"), std::string::npos) << doc;
    EXPECT_NE(doc.find("<ClientError>1</ClientError>"), std::string::npos);
  }
  TSRequestData request;
  std::string result;
  EXPECT_EQ(obj->FinishRequest(5, 3, &request, &result, nullptr), 0);
  EXPECT_NE(DocText(result).find("<ClientError>0</ClientError>"), std::string::npos);
}

TEST_F(TransportTest, PrepareRequestServesOneTradeRequestOnly) {
  ITSObj* obj = Init();
  TSAccountList accounts = OneAccount("HK0001", "pw");
  struct Case { int command; int outcome; int code; } cases[] = {{26, 0, 8001}, {3, 0, 8003}};
  for (const auto& c : cases) {
    TSRequestData request;
    std::string result;
    EXPECT_EQ(obj->PrepareRequest(5, c.command, &accounts, nullptr, nullptr, nullptr, &request, &result, nullptr),
              c.outcome);
    EXPECT_NE(DocText(result).find("<Result Code='" + std::to_string(c.code) + "'>"), std::string::npos);
  }
  TSParamSets sets = {{"00700", "310", "100", "1"}};
  TSRequestData request;
  std::string result = "untouched";
  ASSERT_EQ(obj->PrepareRequest(5, 1, &accounts, nullptr, &sets, nullptr, &request, &result, nullptr), 1);
  EXPECT_EQ(result, "untouched");
  EXPECT_EQ(request.timeout, 120);
  std::string body(request.bytes.begin(), request.bytes.end());
  EXPECT_EQ(body, request.params);  // channel encryption is off by default: the form text without a NUL
  EXPECT_EQ(request.length, static_cast<int>(body.size()));
  ASSERT_GE(request.headers.size(), 2u);
  EXPECT_EQ(request.headers[request.headers.size() - 2], "Accept-Encoding");
  EXPECT_EQ(request.headers.back(), "gzip");
  EXPECT_NE(request.decodedParams.find("p3=B"), std::string::npos);
}

TEST_F(TransportTest, ChannelEncryptionEncryptsThePreparedBody) {
  ITSObj* obj = Init({{"SocketEncrypt", "1"}, {"TradeSocketTimeout", "15"}});
  TSAccountList accounts = OneAccount("HK0001", "pw");
  TSParamSets sets = {{"00700", "310", "100", "1"}};
  TSRequestData request;
  ASSERT_EQ(obj->PrepareRequest(5, 1, &accounts, nullptr, &sets, nullptr, &request, nullptr, nullptr), 1);
  EXPECT_EQ(request.timeout, 15);
  ASSERT_EQ(request.headers.size(), 6u);
  EXPECT_EQ(request.headers[0], "X-YV-EncMethod");
  EXPECT_EQ(request.headers[1], "M1");
  EXPECT_EQ(request.headers[2], "X-YV-EncKey");
  EXPECT_EQ(static_cast<size_t>(request.length), request.params.size() + std::string("&Enc=M1").size() + 1);
}

TEST_F(TransportTest, RequestsRunOnSeveralThreadsAtOnce) {
  ITSObj* obj = Init();
  m_sim.SetAnswerMode(Mode::GzipM1);
  constexpr int kThreads = 4;
  constexpr int kEach = 8;
  std::vector<int> ok(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i) {
        std::string doc;
        if (Rates(obj, doc) == 1 && doc.find("F0='USD'") != std::string::npos) ++ok[t];
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(ok[t], kEach) << t;
  EXPECT_EQ(m_sim.RequestCount("eHKCurrencyRate.aspx"), kThreads * kEach);
  for (const CSimBroker::Recorded& rec : m_sim.Requests()) {
    EXPECT_TRUE(rec.encrypted);
    EXPECT_TRUE(rec.signatureOk);
  }
}
