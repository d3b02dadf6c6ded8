#include <gtest/gtest.h>

#include <httplib.h>
#include <zlib.h>

#include <ctime>
#include <string>

#include "platform/core/CodePage.h"
#include "platform/core/StrFormat.h"
#include "sim/broker/BrokerCrypto.h"
#include "sim/broker/SimBroker.h"

namespace {
// The form encoding of a Base64 text.
std::string Encode(const std::string& text) {
  std::string out;
  for (char c : text) {
    if (c == '+') out += "%2B";
    else if (c == '/') out += "%2F";
    else if (c == '=') out += "%3D";
    else out += c;
  }
  return out;
}

class SimBrokerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_sim.Start());
    ASSERT_TRUE(LoadBrokerSecrets(SIM_TEST_SECRETS, m_secrets));
    m_crypto.SetSecrets(m_secrets);
    m_client = std::make_unique<httplib::Client>("127.0.0.1", m_sim.Port());
    m_client->set_decompress(false);
  }
  httplib::Result Post(const std::string& page, const std::string& body, const httplib::Headers& headers = {}) {
    return m_client->Post(("/" + page).c_str(), headers, body, "application/x-www-form-urlencoded");
  }
  static std::string Gunzip(const std::string& data) {
    z_stream zs{};
    inflateInit2(&zs, 16 + MAX_WBITS);
    std::string out(1 << 20, '\0');
    zs.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    zs.avail_in = static_cast<uInt>(data.size());
    zs.next_out = reinterpret_cast<Bytef*>(out.data());
    zs.avail_out = static_cast<uInt>(out.size());
    EXPECT_EQ(inflate(&zs, Z_FINISH), Z_STREAM_END);
    out.resize(zs.total_out);
    inflateEnd(&zs);
    return out;
  }
  CSimBroker m_sim{SIM_TEST_SECRETS};
  BrokerSecrets m_secrets;
  CBrokerCrypto m_crypto;
  std::unique_ptr<httplib::Client> m_client;
};
}  // namespace

TEST_F(SimBrokerTest, RecordsFormsAndAnswersRowsInBig5) {
  m_sim.SetRows("ePage.aspx", {{{"A", "1"}, {"Name", "騰訊"}}, {{"A", "2"}}});
  auto res = Post("ePage.aspx", "p0=a+b&p1=%B6R&p2=x%7Cy");
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_EQ(res->get_header_value("Content-Type"), "application/octet-stream");
  std::string text = ToUtf8(res->body, CodePage::Big5);
  EXPECT_NE(text.find("<Data><Row A='1' Name='騰訊' /><Row A='2' /></Data>"), std::string::npos) << text;
  CSimBroker::Recorded rec = m_sim.LastRequest("ePage.aspx");
  EXPECT_EQ(rec.Field("p0"), "a b");
  EXPECT_EQ(rec.Field("p1"), "買");
  EXPECT_EQ(rec.Field("p2"), "x|y");
  EXPECT_FALSE(rec.signatureChecked);
}

TEST_F(SimBrokerTest, DecryptsM1BodiesAndAnswersInTheChosenForm) {
  std::time_t now = std::time(nullptr);
  std::tm t{};
  localtime_r(&now, &t);
  int date = (t.tm_year + 1900) * 10000 + (t.tm_mon + 1) * 100 + t.tm_mday;
  std::string form = "p0=secret&Enc=M1";
  std::vector<unsigned char> plain(form.begin(), form.end());
  plain.push_back(0);
  std::vector<unsigned char> body = m_crypto.Rc4(m_crypto.DailyKey(date, 7), plain);
  httplib::Headers headers = {{"X-YV-EncMethod", "M1"}, {"X-YV-EncKey", StrFormat("%d-7", date)}};
  m_sim.SetAnswerMode(CSimBroker::AnswerMode::GzipM1);
  auto res = Post("ePage.aspx", std::string(body.begin(), body.end()), headers);
  ASSERT_TRUE(res);
  CSimBroker::Recorded rec = m_sim.LastRequest("ePage.aspx");
  EXPECT_TRUE(rec.encrypted);
  EXPECT_EQ(rec.Field("p0"), "secret");
  EXPECT_EQ(res->get_header_value("Content-Encoding"), "gzip");
  std::string key = res->get_header_value("X-YV-EncKey");
  size_t dash = key.find('-');
  ASSERT_NE(dash, std::string::npos);
  std::string zipped = Gunzip(res->body);
  std::vector<unsigned char> answer =
      m_crypto.Rc4(m_crypto.DailyKey(std::stoi(key.substr(0, dash)), std::stoi(key.substr(dash + 1))),
                   std::vector<unsigned char>(zipped.begin(), zipped.end()));
  std::string text(answer.begin(), answer.end());
  EXPECT_EQ(text.rfind("<?xml version='1.0' encoding='big5' ?><Result ServerTime=", 0), 0u) << text;
}

TEST_F(SimBrokerTest, FailureSwitchesAndSignatureCheck) {
  struct Case { CSimBroker::Failure failure; int status; std::string contains; } cases[] = {
      {CSimBroker::Failure::Status404, 404, "not served"},
      {CSimBroker::Failure::Status500, 500, "not served"},
      {CSimBroker::Failure::NonXml, 200, "this is not xml"},
      {CSimBroker::Failure::ErrorElement, 200, "<Error Code='E900'"},
  };
  for (const auto& c : cases) {
    m_sim.SetFailure("eFail.aspx", c.failure);
    auto res = Post("eFail.aspx", "p0=1");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, c.status);
    EXPECT_NE(res->body.find(c.contains), std::string::npos);
  }
  std::string stamp = "202401020930-05";
  std::string good = "u0=A1&t0=" + stamp + "&t1=" + Encode(m_crypto.Signature("A1", stamp));
  auto res = Post("eSigned.aspx", good);
  ASSERT_TRUE(res);
  EXPECT_TRUE(m_sim.LastRequest("eSigned.aspx").signatureOk);
  res = Post("eSigned.aspx", "u0=A1&t0=" + stamp + "&t1=forged");
  ASSERT_TRUE(res);
  EXPECT_FALSE(m_sim.LastRequest("eSigned.aspx").signatureOk);
  EXPECT_NE(res->body.find("E_SIGN"), std::string::npos);
}

TEST_F(SimBrokerTest, MarketableHongKongOrdersFillAtOnce) {
  m_sim.SetMarketPrice("00700", 300);
  struct Case { std::string form; int matched; } cases[] = {
      {"u0=A1&p0=00700&p1=310&p2=100&p3=B", 100},
      {"u0=A1&p0=00700&p1=290&p2=100&p3=B", 0},
      {"u0=A1&p0=00700&p1=290&p2=100&p3=S", 100},
      {"u0=A1&p0=00005&p1=1&p2=100&p3=S", 0},
  };
  for (const auto& c : cases) ASSERT_TRUE(Post("eHKOrder.aspx", c.form));
  std::vector<CSimBroker::Order> orders = m_sim.Orders();
  ASSERT_EQ(orders.size(), 4u);
  for (size_t i = 0; i < orders.size(); ++i) EXPECT_EQ(orders[i].matched, cases[i].matched) << i;
  auto res = Post("eHKOrder.aspx", "u0=A1&p0=00700&p1=1&p2=100&p3=");
  ASSERT_TRUE(res);
  EXPECT_NE(res->body.find("E_ORDER"), std::string::npos);
  EXPECT_EQ(m_sim.Orders().size(), 4u);
}

// A simulated session runs on the market's clock, not the wall clock: once the market has traded, fills and the
// orders placed after them carry the market's time of day, so they fall inside that session.
TEST_F(SimBrokerTest, BooksTakeTheMarketsTimeOfDayOnceItTrades) {
  const std::string order = "p0=A001&p1=0&p3=B&p4=2330&p5=3&p6=L&p7=600";
  ASSERT_TRUE(Post("eOrder.aspx", order));
  m_sim.MarketTrade("2330", 590, 1000, 91502);  // one lot of three
  m_sim.MarketTrade("2330", 590, 1000, 91731);  // the second lot
  ASSERT_TRUE(Post("eOrder.aspx", order));
  m_sim.MarketTrade("2330", 590, 1000);  // without a time the market's latest time stands
  const std::vector<CSimStockBook::Order> book = m_sim.StockOrders();
  ASSERT_EQ(book.size(), 2u);
  ASSERT_EQ(book[0].actions.size(), 4u);  // placed, then three fills
  EXPECT_EQ(book[0].state, CSimStockBook::kStateFilled);
  const char* const matchTimes[] = {"091502", "091731", "091731"};
  for (size_t i = 0; i < 3; ++i) {
    const CSimStockBook::Action& fill = book[0].actions[i + 1];
    EXPECT_EQ(fill.matchTime.substr(0, 6), matchTimes[i]) << i;
    EXPECT_EQ(fill.time.substr(9, 6), matchTimes[i]) << i;
  }
  EXPECT_EQ(book[1].createTime.substr(9, 6), "091731");
  EXPECT_EQ(book[1].createTime.substr(0, 8), book[1].tdate);
  EXPECT_EQ(book[1].matched, 0);
}
