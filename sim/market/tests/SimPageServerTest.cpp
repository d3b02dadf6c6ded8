#include <gtest/gtest.h>

#include <string>

#include <httplib.h>

#include "sim/market/SimPageServer.h"

namespace {

class SimPageServerTest : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(server_.Start()); }

  httplib::Result Get(const std::string& target) {
    httplib::Client client("127.0.0.1", server_.Port());
    return client.Get(target);
  }

  CSimPageServer server_;
};

TEST_F(SimPageServerTest, ServesTheBrokersPagesFromTheSimulatedUniverse) {
  struct Case {
    const char* target;
    int status;
    const char* holds;     // a text the page must hold
    const char* lacks;     // and one it must not ("" for none)
  } cases[] = {
      {"/VESKAWeb/profile.htm?@symbolid=2330.TW|1,自選一;SetSymbolToDoc", 200, "台積電 公司資料", "自選一"},
      {"/VESKAWeb/profile.htm?b=2317.TW|1,x", 200, "鴻海", ""},
      // The first day's reference price in the symbol's decimals, not in the universe's fixed scale.
      {"/VESKAWeb/profile.htm?@symbolid=2330.TW", 200, "<td class=\"t\">1045.00</td>", "104500"},
      {"/VESKAWeb/profile.htm?@symbolid=NOPE.TW", 404, "", ""},
      {"/VESKAWeb/quote.htm", 200, "var vkIds = \"", "沒有符合的商品"},
      {"/VESKAWeb/quote.htm?ids=2330.TW,NOPE,2317.TW", 200, "var vkIds = \"2330.TW,2317.TW\";", ""},
      {"/VESKAWeb/quote.htm?ids=NOPE", 200, "沒有符合的商品", ""},
      {"/VESKAWeb/baseinfo.htm?a=TW&s=2330.TW&m=0001", 200, "SetNeighbourSymbols", "查無此商品"},
      {"/VESKAWeb/industry.htm?s=2330.TW", 200, "半導體業 同類股", ""},
      {"/VESKAWeb/industry.htm?s=NOPE", 404, "", ""},
      {"/VESKAWeb/warrant.htm?s=2330.TW", 200, "台積電 相關權證", "沒有符合的商品"},
      {"/z/xz/pagemapjsonzr.xwnhtm?App=1&sFilter=Demo&sFeatures=", 200, "function getPageJSON(a, b, c)", ""},
      // A page's own text never leaves its element: markup is escaped, and a script string cannot be ended.
      {"/VESKAWeb/template.htm?t=%3C/script%3E%3Cb%3E%22", 200, "&lt;/script&gt;&lt;b&gt;&quot;", "<b>"},
      // A tick pane's page of a known symbol by its number: the basic information (11), the margin trading (12);
      // no page for another number.
      {"/VESKAWeb/ticksub.htm?p=11&t=1&st=0&s=2330.TW", 200, "台積電 (2330) 基本資料", "<body><table"},
      {"/VESKAWeb/ticksub.htm?p=12&t=1&st=0&s=2330.TW", 200, "台積電 (2330) 融資融券", "<body><table"},
      // Each page reads its symbol's quote through the terminal's bridge.
      {"/VESKAWeb/ticksub.htm?p=3&t=1&st=0&s=2317.TW", 200, "var vkId = \"2317.TW\";", "2330.TW"},
      {"/VESKAWeb/ticksub.htm?p=99&t=1&st=0&s=2330.TW", 404, "", ""},
      {"/VESKAWeb/ticksub.htm?p=1x&t=1&st=0&s=2330.TW", 404, "", ""},
      {"/VESKAWeb/ticksub.htm?p=11&t=1&st=0&s=NOPE", 404, "", ""},
      // A symbol's period page between two dates; no page for a date that is not one or an unknown symbol.
      {"/VESKAWeb/period.htm?s=2330.TW&from=2026-11-02&to=2026-12-15", 200, "<td id=\"to\">2026-12-15</td>",
       "<body><table"},
      {"/VESKAWeb/period.htm?s=2330.TW&from=2026-11-02&to=%3Cb%3E", 404, "", ""},
      {"/VESKAWeb/period.htm?s=NOPE&from=2026-11-02&to=2026-12-15", 404, "", ""},
      {"/veskaweb/kvv1.aspx?a=S&c=10", 200, "window.external.HostCallA(", ""},
      {"/veskaweb/kvv1.aspx?a=S&c=12", 200, "name=\"cls\" value=\"2\"", ""},
      {"/veskaweb/kvv1.aspx?a=S&c=11", 404, "", ""},
      {"/veskaweb/kvv1.aspx?a=T&c=12", 404, "", ""},
      {"/VESKAWeb/other.htm", 404, "", ""},
  };
  for (const Case& c : cases) {
    httplib::Result result = Get(c.target);
    ASSERT_TRUE(result) << c.target;
    EXPECT_EQ(result->status, c.status) << c.target;
    if (c.status != 200) continue;
    EXPECT_EQ(result->get_header_value("Content-Type"), "text/html; charset=utf-8") << c.target;
    EXPECT_NE(result->body.find(c.holds), std::string::npos) << c.target;
    if (*c.lacks != '\0') {
      EXPECT_EQ(result->body.find(c.lacks), std::string::npos) << c.target;
    }
  }
}

TEST_F(SimPageServerTest, TheSymbolPageCarriesItsContextAndTheServerStopsCleanly) {
  httplib::Result base = Get("/VESKAWeb/baseinfo.htm?a=TW&s=2330.TW&m=");
  ASSERT_TRUE(base);
  // The page hands the terminal its area, symbol and mode as the address gave them.
  EXPECT_NE(base->body.find("var vkContext = [\"TW\", \"2330.TW\", \"\"]"), std::string::npos);
  const std::string address = server_.HostAndPort();
  EXPECT_EQ(address, "127.0.0.1:" + std::to_string(server_.Port()));
  server_.Stop();
  EXPECT_EQ(server_.Port(), 0);
  httplib::Client client(address.substr(0, address.find(':')), std::stoi(address.substr(address.find(':') + 1)));
  EXPECT_FALSE(client.Get("/VESKAWeb/quote.htm")) << "nothing listens after Stop";
}

}  // namespace
