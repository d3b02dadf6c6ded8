// The broker's signed web report pages over real HTTP: only the values the terminal signs with the web key,
// within minutes of their moment, for a login in session, open the page, and it lists only that login's
// orders and fills. The test signs as a terminal would, with its own HMAC.

#include <gtest/gtest.h>

#include <httplib.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>

#include <ctime>
#include <string>

#include "platform/core/StrFormat.h"
#include "platform/core/WebAddress.h"
#include "sim/broker/SimBroker.h"
#include "testsupport/BrokerLoginKey.h"

namespace simwebreports_test {

const std::string kWebKey(32, 'k');

std::string Hmac(const std::string& key, const std::string& text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int size = 0;
  HMAC(EVP_sha256(), key.data(), static_cast<int>(key.size()), reinterpret_cast<const unsigned char*>(text.data()),
       text.size(), digest, &size);
  std::string hex;
  for (unsigned int i = 0; i < size; ++i) hex += StrFormat("%02x", digest[i]);
  return hex;
}

std::string Moment(std::time_t at) {
  std::tm utc{};
  gmtime_r(&at, &utc);
  char text[16];
  std::strftime(text, sizeof text, "%Y%m%d%H%M%S", &utc);
  return text;
}

// What a terminal signs: its login name, the web-login values it holds, the moment and the key.
struct Signing {
  std::string a = "A123456789", b, c, key = kWebKey;
  std::time_t at = std::time(nullptr);
  std::string item = "1";  // empty: none
  bool withE = true;
  std::string userField = "a";  // the page's field that names the user
  std::string Query() const {
    const std::string d = Moment(at);
    std::string q = userField + "=" + UrlEncode(a) + "&b=" + UrlEncode(b) +
                    "&c=" + Hmac(key, a + "\n" + d + "\n" + c) + "&d=" + d;
    if (withE) q += "&e=" + Hmac(key, a + "\n" + d + "\n" + b);
    return item.empty() ? q : q + "&item=" + item;
  }
};

class SimWebReportsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_sim.LoginDesk().AddUser(User("A123456789", "A001"));
    m_sim.LoginDesk().AddUser(User("B223456789", "B002"));
    ASSERT_TRUE(m_sim.WebReports().SetMessageKey(kWebKey));
    ASSERT_TRUE(m_sim.Start());
    m_client = std::make_unique<httplib::Client>("127.0.0.1", m_sim.Port());
    const std::string first = Login("A123456789"), second = Login("B223456789");
    // Each user's order of 2330; the market fills the first user's 2 of 3 lots.
    ASSERT_TRUE(Post("trade/eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=3&p6=L&p7=600&u1=" + first));
    ASSERT_TRUE(Post("trade/eOrder.aspx", "p0=B002&p1=0&p3=B&p4=2317&p5=1&p6=L&p7=150&u1=" + second));
    ASSERT_EQ(m_sim.StockOrders().size(), 2u);
    m_sim.MarketTrade("2330", 598, 2000);
  }
  static SimLoginUser User(const std::string& uid, const std::string& account) {
    SimLoginUser user;
    user.loginId = user.uid = uid;
    user.password = "pw1";
    user.accounts = {{1, account, "", "王小明", "", 0, 0, false, ""}};
    return user;
  }
  // The login's trade key.
  std::string Login(const std::string& id) {
    auto res = m_client->Post("/trade/TradeLogin.aspx", "Flag=0&Kind=0&LoginID=" + id + "&Password=pw1",
                              "application/x-www-form-urlencoded");
    return res ? TradeKeyOf(res->body) : std::string();
  }
  bool Post(const std::string& page, const std::string& body) {
    auto res = m_client->Post(("/" + page).c_str(), body, "application/x-www-form-urlencoded");
    return res && res->status == 200;
  }
  httplib::Result Get(const std::string& page, const std::string& query) {
    return m_client->Get(("/" + page + "?" + query).c_str());
  }
  CSimBroker m_sim{""};
  std::unique_ptr<httplib::Client> m_client;
};

TEST_F(SimWebReportsTest, OnlyTheValuesSignedWithTheWebKeyOpenTheLoginsOwnPage) {
  using V = CSimWebReports::Verdict;
  const std::time_t now = std::time(nullptr);
  const auto with = [](auto change) {
    Signing s;
    change(s);
    return s;
  };
  const struct {
    const char* name;
    const char* page;
    Signing signing;
    V verdict;
  } cases[] = {
      {"orders", CSimWebReports::kOrdersPage, Signing{}, V::Shown},
      {"matches", CSimWebReports::kMatchesPage, with([](Signing& s) { s.item = "2"; }), V::Shown},
      {"a moment four minutes ago", CSimWebReports::kOrdersPage, with([&](Signing& s) { s.at = now - 240; }), V::Shown},
      {"a moment ten minutes ago", CSimWebReports::kOrdersPage, with([&](Signing& s) { s.at = now - 600; }), V::Stale},
      {"a moment ten minutes ahead", CSimWebReports::kOrdersPage, with([&](Signing& s) { s.at = now + 600; }), V::Stale},
      {"another key", CSimWebReports::kOrdersPage, with([](Signing& s) { s.key = std::string(32, 'x'); }),
       V::BadSignature},
      {"a value b the broker never gave", CSimWebReports::kOrdersPage, with([](Signing& s) { s.b = "forged"; }),
       V::BadSignature},
      {"a value c the broker never gave", CSimWebReports::kOrdersPage, with([](Signing& s) { s.c = "forged"; }),
       V::BadSignature},
      {"no value e", CSimWebReports::kOrdersPage, with([](Signing& s) { s.withE = false; }), V::MissingValue},
      {"no user", CSimWebReports::kOrdersPage, with([](Signing& s) { s.a = ""; }), V::MissingValue},
      {"the match item on the order page", CSimWebReports::kOrdersPage, with([](Signing& s) { s.item = "2"; }),
       V::WrongItem},
      {"a user without a login", CSimWebReports::kOrdersPage, with([](Signing& s) { s.a = "C323456789"; }),
       V::NotInSession},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const int before = m_sim.WebReports().Count(c.page, c.verdict);
    auto res = Get(c.page, c.signing.Query());
    ASSERT_TRUE(res);
    EXPECT_EQ(m_sim.WebReports().Count(c.page, c.verdict), before + 1);
    EXPECT_EQ(res->status, c.verdict == V::Shown ? 200 : 403);
    EXPECT_NE(res->get_header_value("Content-Type").find("text/html"), std::string::npos);
    // Only the user's own account ever shows, and only on a page that opened.
    EXPECT_EQ(res->body.find("A001") != std::string::npos, c.verdict == V::Shown) << res->body;
    EXPECT_EQ(res->body.find("B002"), std::string::npos);
  }
}

TEST_F(SimWebReportsTest, ThePagesListTheLoginsOrdersAndFillsAndTheLogoutPageNeedsNoValues) {
  Signing orders;
  auto res = Get(CSimWebReports::kOrdersPage, orders.Query());
  ASSERT_TRUE(res);
  EXPECT_NE(res->body.find("<h2>帳號 A001</h2>"), std::string::npos);
  EXPECT_NE(res->body.find("<td>2330</td><td>買</td><td>600.00</td><td>3</td><td>2</td><td>部分成交</td>"),
            std::string::npos)
      << res->body;
  Signing matches;
  matches.item = "2";
  res = Get(CSimWebReports::kMatchesPage, matches.Query());
  ASSERT_TRUE(res);
  EXPECT_NE(res->body.find("<td>2330</td><td>買</td><td>598.00</td><td>2</td></tr>"), std::string::npos)
      << res->body;
  // The other user's page lists its own order and, without fills, says so.
  Signing other;
  other.a = "B223456789";
  other.item = "2";
  res = Get(CSimWebReports::kMatchesPage, other.Query());
  ASSERT_TRUE(res);
  EXPECT_NE(res->body.find("id=\"empty\""), std::string::npos);
  EXPECT_EQ(res->body.find("2330"), std::string::npos);

  // Web-login values the broker gave the user sign the page; what needs encoding in them arrives whole.
  m_sim.WebReports().SetWebLogin("A123456789", "b/1+2 &x", "c 3");
  Signing web;
  web.b = "b/1+2 &x";
  web.c = "c 3";
  res = Get(CSimWebReports::kOrdersPage, web.Query());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  res = Get(CSimWebReports::kOrdersPage, orders.Query());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 403) << "the values given replace the empty ones";

  // A logged-out login's page is refused; the logout page answers anyone and lists nothing.
  ASSERT_TRUE(Post("trade/TradeLogout.aspx", "UID=A123456789&Flag=0"));
  res = Get(CSimWebReports::kOrdersPage, web.Query());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 403);
  res = m_client->Get((std::string("/") + CSimWebReports::kLogoutPage).c_str());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 200);
  EXPECT_NE(res->body.find("id=\"logout\""), std::string::npos);
  EXPECT_EQ(res->body.find("A001"), std::string::npos);

  // Without a key of the right size the broker opens no signed page.
  EXPECT_FALSE(m_sim.WebReports().SetMessageKey("short"));
  res = Get(CSimWebReports::kOrdersPage, web.Query());
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 403);
  EXPECT_EQ(m_sim.WebReports().Count(CSimWebReports::kOrdersPage, CSimWebReports::Verdict::NoKey), 1);
}

// The account report page a fill's link opens shows an account's orders and fills only to its user's terminal:
// the link carries the user's signed values (the user named by u), and the user's login in session holds the
// account. Anyone else gets the broker's refusal, and the broker logs it.
TEST_F(SimWebReportsTest, TheAccountReportPageOpensOnlyForTheSignedUserOfTheAccountsLogin) {
  std::vector<std::string> logged;
  m_sim.SetProblemLog([&](const std::string& line) { logged.push_back(line); });
  const auto signing = [](const std::string& user, auto change) {
    Signing s;
    s.a = user;
    s.userField = "u";
    s.item.clear();
    change(s);
    return "&" + s.Query();
  };
  const auto same = [](Signing&) {};
  const struct {
    const char* name;
    std::string query;
    bool shown;
  } cases[] = {
      {"the account's user", "a=A001" + signing("A123456789", same), true},
      {"no signed values", "a=A001", false},
      {"another user's signed values", "a=A001" + signing("B223456789", same), false},
      {"the user named as the account field", signing("A123456789", [](Signing& s) { s.userField = "a"; }), false},
      {"another key", "a=A001" + signing("A123456789", [](Signing& s) { s.key = std::string(32, 'x'); }), false},
      {"a moment ten minutes ago",
       "a=A001" + signing("A123456789", [](Signing& s) { s.at = std::time(nullptr) - 600; }), false},
      {"an account of no login", "a=%3Cb%3E0000000" + signing("A123456789", same), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    logged.clear();
    auto res = Get("report.htm", c.query);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, c.shown ? 200 : 403);
    EXPECT_NE(res->get_header_value("Content-Type").find("text/html"), std::string::npos);
    EXPECT_EQ(res->body.find("<td>2330</td>") != std::string::npos, c.shown) << res->body;
    EXPECT_EQ(res->body.find("id=\"refused\"") != std::string::npos, !c.shown) << res->body;
    EXPECT_EQ(res->body.find("<b>"), std::string::npos) << "the account text is escaped";
    EXPECT_EQ(logged.size(), c.shown ? 0u : 1u);
    if (!logged.empty()) {
      EXPECT_NE(logged[0].find("report.htm"), std::string::npos) << logged[0];
    }
  }
  // A logged-out login's page is refused.
  ASSERT_TRUE(Post("trade/TradeLogout.aspx", "UID=A123456789&Flag=0"));
  auto res = Get("report.htm", "a=A001" + signing("A123456789", same));
  ASSERT_TRUE(res);
  EXPECT_EQ(res->status, 403);
}

// A day of page visits keeps the broker's record of them bounded: the newest visits only, yet every one counted.
TEST_F(SimWebReportsTest, KeepsTheNewestVisitsAndCountsEveryOne) {
  const int visits = static_cast<int>(simbroker::kKeptRequests) + 1;
  for (int i = 0; i < visits; ++i)
    ASSERT_TRUE(m_client->Get((std::string("/") + CSimWebReports::kLogoutPage).c_str()));
  const std::vector<CSimWebReports::Seen> seen = m_sim.WebReports().SeenPages();
  EXPECT_EQ(seen.size(), simbroker::kKeptRequests);
  EXPECT_EQ(seen.back().page, CSimWebReports::kLogoutPage);
  EXPECT_EQ(m_sim.WebReports().Count(CSimWebReports::kLogoutPage, CSimWebReports::Verdict::LoggedOutPage), visits);
}

}  // namespace simwebreports_test
