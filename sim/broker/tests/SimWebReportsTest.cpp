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
  std::string item = "1";
  bool withE = true;
  std::string Query() const {
    const std::string d = Moment(at);
    std::string q = "a=" + UrlEncode(a) + "&b=" + UrlEncode(b) + "&c=" + Hmac(key, a + "\n" + d + "\n" + c) +
                    "&d=" + d;
    if (withE) q += "&e=" + Hmac(key, a + "\n" + d + "\n" + b);
    return q + "&item=" + item;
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
    ASSERT_TRUE(Post("trade/TradeLogin.aspx", "Flag=0&Kind=0&LoginID=A123456789&Password=pw1"));
    ASSERT_TRUE(Post("trade/TradeLogin.aspx", "Flag=0&Kind=0&LoginID=B223456789&Password=pw1"));
    // Each user's order of 2330; the market fills the first user's 2 of 3 lots.
    ASSERT_TRUE(Post("trade/eOrder.aspx", "p0=A001&p1=0&p3=B&p4=2330&p5=3&p6=L&p7=600"));
    ASSERT_TRUE(Post("trade/eOrder.aspx", "p0=B002&p1=0&p3=B&p4=2317&p5=1&p6=L&p7=150"));
    m_sim.MarketTrade("2330", 598, 2000);
  }
  static SimLoginUser User(const std::string& uid, const std::string& account) {
    SimLoginUser user;
    user.loginId = user.uid = uid;
    user.password = "pw1";
    user.accounts = {{1, account, "", "王小明", "", 0, 0, false, ""}};
    return user;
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
